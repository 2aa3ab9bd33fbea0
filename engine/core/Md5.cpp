#include "engine/core/Md5.h"

#include "engine/core/Exception.h"

#include <algorithm>
#include <cstring>

namespace Util {
namespace {

// Zeroes memory in a way the optimiser cannot drop, since password material
// lies in the buffers being cleared.
void wipe(void* memory, std::size_t length)
{
    volatile std::uint8_t* bytes = static_cast<volatile std::uint8_t*>(memory);
    while (length--)
        *bytes++ = 0;
}

inline std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return (x & y) | (~x & z);
}
inline std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return (x & z) | (y & ~z);
}
inline std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return x ^ y ^ z;
}
inline std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return y ^ (x | ~z);
}

inline std::uint32_t rotateLeft(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

template <std::uint32_t (*Fn)(std::uint32_t, std::uint32_t, std::uint32_t)>
inline void step(std::uint32_t& a, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::uint32_t x, int s,
    std::uint32_t ac)
{
    a += Fn(b, c, d) + x + ac;
    a = rotateLeft(a, s) + b;
}

void Decode(std::uint32_t* output, const std::uint8_t* input, std::size_t length)
{
    for (std::size_t i = 0, j = 0; j < length; ++i, j += 4)
        output[i] = std::uint32_t(input[j]) | (std::uint32_t(input[j + 1]) << 8)
            | (std::uint32_t(input[j + 2]) << 16) | (std::uint32_t(input[j + 3]) << 24);
}

void Encode(std::uint8_t* output, const std::uint32_t* input, std::size_t length)
{
    for (std::size_t i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = std::uint8_t(input[i] & 0xff);
        output[j + 1] = std::uint8_t((input[i] >> 8) & 0xff);
        output[j + 2] = std::uint8_t((input[i] >> 16) & 0xff);
        output[j + 3] = std::uint8_t((input[i] >> 24) & 0xff);
    }
}

void MD5Transform(std::uint32_t state[4], const std::uint8_t block[64])
{
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    std::uint32_t x[16];
    Decode(x, block, 64);

    // Round 1
    step<F>(a, b, c, d, x[0], 7, 0xd76aa478);
    step<F>(d, a, b, c, x[1], 12, 0xe8c7b756);
    step<F>(c, d, a, b, x[2], 17, 0x242070db);
    step<F>(b, c, d, a, x[3], 22, 0xc1bdceee);
    step<F>(a, b, c, d, x[4], 7, 0xf57c0faf);
    step<F>(d, a, b, c, x[5], 12, 0x4787c62a);
    step<F>(c, d, a, b, x[6], 17, 0xa8304613);
    step<F>(b, c, d, a, x[7], 22, 0xfd469501);
    step<F>(a, b, c, d, x[8], 7, 0x698098d8);
    step<F>(d, a, b, c, x[9], 12, 0x8b44f7af);
    step<F>(c, d, a, b, x[10], 17, 0xffff5bb1);
    step<F>(b, c, d, a, x[11], 22, 0x895cd7be);
    step<F>(a, b, c, d, x[12], 7, 0x6b901122);
    step<F>(d, a, b, c, x[13], 12, 0xfd987193);
    step<F>(c, d, a, b, x[14], 17, 0xa679438e);
    step<F>(b, c, d, a, x[15], 22, 0x49b40821);

    // Round 2
    step<G>(a, b, c, d, x[1], 5, 0xf61e2562);
    step<G>(d, a, b, c, x[6], 9, 0xc040b340);
    step<G>(c, d, a, b, x[11], 14, 0x265e5a51);
    step<G>(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    step<G>(a, b, c, d, x[5], 5, 0xd62f105d);
    step<G>(d, a, b, c, x[10], 9, 0x02441453);
    step<G>(c, d, a, b, x[15], 14, 0xd8a1e681);
    step<G>(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    step<G>(a, b, c, d, x[9], 5, 0x21e1cde6);
    step<G>(d, a, b, c, x[14], 9, 0xc33707d6);
    step<G>(c, d, a, b, x[3], 14, 0xf4d50d87);
    step<G>(b, c, d, a, x[8], 20, 0x455a14ed);
    step<G>(a, b, c, d, x[13], 5, 0xa9e3e905);
    step<G>(d, a, b, c, x[2], 9, 0xfcefa3f8);
    step<G>(c, d, a, b, x[7], 14, 0x676f02d9);
    step<G>(b, c, d, a, x[12], 20, 0x8d2a4c8a);

    // Round 3
    step<H>(a, b, c, d, x[5], 4, 0xfffa3942);
    step<H>(d, a, b, c, x[8], 11, 0x8771f681);
    step<H>(c, d, a, b, x[11], 16, 0x6d9d6122);
    step<H>(b, c, d, a, x[14], 23, 0xfde5380c);
    step<H>(a, b, c, d, x[1], 4, 0xa4beea44);
    step<H>(d, a, b, c, x[4], 11, 0x4bdecfa9);
    step<H>(c, d, a, b, x[7], 16, 0xf6bb4b60);
    step<H>(b, c, d, a, x[10], 23, 0xbebfbc70);
    step<H>(a, b, c, d, x[13], 4, 0x289b7ec6);
    step<H>(d, a, b, c, x[0], 11, 0xeaa127fa);
    step<H>(c, d, a, b, x[3], 16, 0xd4ef3085);
    step<H>(b, c, d, a, x[6], 23, 0x04881d05);
    step<H>(a, b, c, d, x[9], 4, 0xd9d4d039);
    step<H>(d, a, b, c, x[12], 11, 0xe6db99e5);
    step<H>(c, d, a, b, x[15], 16, 0x1fa27cf8);
    step<H>(b, c, d, a, x[2], 23, 0xc4ac5665);

    // Round 4
    step<I>(a, b, c, d, x[0], 6, 0xf4292244);
    step<I>(d, a, b, c, x[7], 10, 0x432aff97);
    step<I>(c, d, a, b, x[14], 15, 0xab9423a7);
    step<I>(b, c, d, a, x[5], 21, 0xfc93a039);
    step<I>(a, b, c, d, x[12], 6, 0x655b59c3);
    step<I>(d, a, b, c, x[3], 10, 0x8f0ccc92);
    step<I>(c, d, a, b, x[10], 15, 0xffeff47d);
    step<I>(b, c, d, a, x[1], 21, 0x85845dd1);
    step<I>(a, b, c, d, x[8], 6, 0x6fa87e4f);
    step<I>(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    step<I>(c, d, a, b, x[6], 15, 0xa3014314);
    step<I>(b, c, d, a, x[13], 21, 0x4e0811a1);
    step<I>(a, b, c, d, x[4], 6, 0xf7537e82);
    step<I>(d, a, b, c, x[11], 10, 0xbd3af235);
    step<I>(c, d, a, b, x[2], 15, 0x2ad7d2bb);
    step<I>(b, c, d, a, x[9], 21, 0xeb86d391);

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;

    wipe(x, sizeof x);
}

// Any fixed value serves: a stored hash is always checked with its own salt.
constexpr unsigned long kDefaultSaltSeed = 0x5a3c91UL;
constexpr char kMagic[] = "$1$";
constexpr std::size_t kMagicLength = 3;
constexpr std::size_t kMaxSaltLength = 8;

void update(CMd5Context& context, const std::string& text)
{
    MD5Update(context, text.data(), text.size());
}

void update(CMd5Context& context, const Md5Digest& digest, std::size_t length)
{
    MD5Update(context, digest.data(), std::min(length, digest.size()));
}

} // namespace

void MD5Init(CMd5Context& context)
{
    context.count[0] = context.count[1] = 0;
    context.state[0] = 0x67452301;
    context.state[1] = 0xefcdab89;
    context.state[2] = 0x98badcfe;
    context.state[3] = 0x10325476;
    std::memset(context.buffer, 0, sizeof context.buffer);
}

void MD5Update(CMd5Context& context, const void* input, std::size_t length)
{
    if (length == 0)
        return;
    if (!input)
        throw CEngineException("MD5Update: null input with a non-zero length.");
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(input);

    // Bytes already waiting in the buffer.
    std::size_t index = (context.count[0] >> 3) & 0x3f;

    // The bit count is kept modulo 2^64, carried into the high word.
    const std::uint64_t bits
        = (std::uint64_t(context.count[1]) << 32 | context.count[0]) + (std::uint64_t(length) << 3);
    context.count[0] = std::uint32_t(bits);
    context.count[1] = std::uint32_t(bits >> 32);

    const std::size_t partLength = 64 - index;
    std::size_t i = 0;
    if (length >= partLength) {
        std::memcpy(&context.buffer[index], bytes, partLength);
        MD5Transform(context.state, context.buffer);
        for (i = partLength; i + 63 < length; i += 64)
            MD5Transform(context.state, &bytes[i]);
        index = 0;
    }
    std::memcpy(&context.buffer[index], &bytes[i], length - i);
}

void MD5Final(Md5Digest& digest, CMd5Context& context)
{
    static constexpr std::uint8_t kPadding[64] = { 0x80 };

    std::uint8_t bits[8];
    Encode(bits, context.count, 8);

    // Pad to 56 bytes modulo 64, then append the length before padding.
    const std::size_t index = (context.count[0] >> 3) & 0x3f;
    const std::size_t padLength = index < 56 ? 56 - index : 120 - index;
    MD5Update(context, kPadding, padLength);
    MD5Update(context, bits, 8);

    Encode(digest.data(), context.state, 16);
    wipe(&context, sizeof context);
}

void to64(char* buffer, unsigned long value, int n)
{
    if (n <= 0)
        return;
    if (!buffer)
        throw CEngineException("to64: null buffer.");
    while (n-- > 0) {
        *buffer++ = kCryptAlphabet[value & 0x3f];
        value >>= 6;
    }
}

std::string md5Crypt(const char* password, const char* salt)
{
    if (!password)
        throw CEngineException("md5Crypt: null password.");
    std::string pw(password);

    std::string saltText;
    if (!salt) {
        char fallback[4];
        to64(fallback, kDefaultSaltSeed, 4);
        saltText.assign(fallback, 4);
    } else {
        if (std::strncmp(salt, kMagic, kMagicLength) == 0)
            salt += kMagicLength;
        for (std::size_t i = 0; i < kMaxSaltLength && salt[i] != '\0' && salt[i] != '$'; ++i)
            saltText += salt[i];
    }

    CMd5Context context;
    MD5Init(context);
    update(context, pw);
    update(context, kMagic);
    update(context, saltText);

    Md5Digest final;
    CMd5Context alternate;
    MD5Init(alternate);
    update(alternate, pw);
    update(alternate, saltText);
    update(alternate, pw);
    MD5Final(final, alternate);

    for (std::ptrdiff_t left = std::ptrdiff_t(pw.size()); left > 0; left -= 16)
        update(context, final, std::size_t(std::min<std::ptrdiff_t>(left, 16)));

    wipe(final.data(), final.size());

    // A quirk of the scheme that every implementation keeps: a set bit adds a
    // zero byte, a clear bit the first character of the password.
    for (std::size_t i = pw.size(); i; i >>= 1) {
        if (i & 1)
            MD5Update(context, final.data(), 1);
        else
            MD5Update(context, pw.data(), 1);
    }

    std::string result = kMagic + saltText + "$";

    MD5Final(final, context);

    // Slows down brute force.
    for (int i = 0; i < 1000; ++i) {
        MD5Init(alternate);
        if (i & 1)
            update(alternate, pw);
        else
            update(alternate, final, 16);
        if (i % 3)
            update(alternate, saltText);
        if (i % 7)
            update(alternate, pw);
        if (i & 1)
            update(alternate, final, 16);
        else
            update(alternate, pw);
        MD5Final(final, alternate);
    }

    char tail[22];
    auto group = [&final](int a, int b, int c) {
        return (unsigned long) final[a] << 16 | (unsigned long) final[b] << 8 | final[c];
    };
    to64(tail, group(0, 6, 12), 4);
    to64(tail + 4, group(1, 7, 13), 4);
    to64(tail + 8, group(2, 8, 14), 4);
    to64(tail + 12, group(3, 9, 15), 4);
    to64(tail + 16, group(4, 10, 5), 4);
    to64(tail + 20, final[11], 2);
    result.append(tail, sizeof tail);

    wipe(final.data(), final.size());
    wipe(tail, sizeof tail);
    wipe(pw.data(), pw.size());
    return result;
}

} // namespace Util
