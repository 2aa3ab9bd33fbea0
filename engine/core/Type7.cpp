#include "engine/core/Type7.h"

#include <algorithm>

#include <cstddef>

namespace Util {
namespace {

constexpr char kKeyTable[] = "qZ3mW8rT1vK6pX0cN5bH9jL2fD7gS4yA-eU+oRiM";
constexpr std::size_t kKeyLength = sizeof(kKeyTable) - 1;
static_assert(kKeyLength == 40);
constexpr std::size_t kEncoderOffset = 8;
constexpr std::size_t kMaxEncoded = 25;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool encodeType7Password(const std::string& clear, std::string& encoded)
{
    if (clear.empty())
        return false;
    static const char hex[] = "0123456789ABCDEF";
    std::string result = "08";
    const std::size_t length = std::min(clear.size(), kMaxEncoded);
    for (std::size_t j = 0; j < length; ++j) {
        const auto v = static_cast<unsigned char>(
            static_cast<unsigned char>(clear[j]) ^ static_cast<unsigned char>(kKeyTable[kEncoderOffset + j]));
        result += hex[v >> 4];
        result += hex[v & 0xF];
    }
    encoded = result;
    return true;
}

bool decodeType7Password(const std::string& encoded, std::string& clear)
{
    if (encoded.size() < 2 || encoded.size() % 2 != 0)
        return false;
    if (encoded[0] < '0' || encoded[0] > '9' || encoded[1] < '0' || encoded[1] > '9')
        return false;
    const std::size_t offset = static_cast<std::size_t>((encoded[0] - '0') * 10 + (encoded[1] - '0'));
    if (offset > 15)
        return false;
    const std::size_t pairs = (encoded.size() - 2) / 2;
    if (offset + pairs > kKeyLength)
        return false;
    std::string result;
    bool ended = false;
    for (std::size_t k = 0; k < pairs; ++k) {
        const int high = hexValue(encoded[2 + 2 * k]);
        const int low = hexValue(encoded[3 + 2 * k]);
        if (high < 0 || low < 0)
            return false;
        const auto v = static_cast<unsigned char>((high << 4) | low);
        const auto c = static_cast<char>(v ^ static_cast<unsigned char>(kKeyTable[offset + k]));
        // A zero byte ends the clear text, as it ends a C string; the rest is still checked.
        if (c == '\0')
            ended = true;
        if (!ended)
            result += c;
    }
    clear = result;
    return true;
}

} // namespace Util
