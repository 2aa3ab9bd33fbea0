/*
 * Checks the incremental MD5 functions and the "$1$" password hash built by md5Crypt against known
 * answers. Most digests go through digestInPieces, which keeps the required order of MD5Init, any
 * number of MD5Update calls and one MD5Final, so that the same messages can be replayed with other
 * splits. The password cases compare whole output strings, which have the form "$1$", salt, "$"
 * and 22 characters. Such a string can be passed back as the salt, and that is how a stored hash
 * is verified.
 */
#include "engine/core/Md5.h"
#include "engine/core/Exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace Md5Cases {

namespace {

// Writes the high half of each byte first, in lower case, to match the usual notation: the byte
// 0xd4 becomes "d4". The bytes are unsigned, so the shift stays within the 16 digits.
std::string hex(const Util::Md5Digest& digest)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

// Hashes the message in pieces of the given sizes (repeated until it is used up).
std::string digestInPieces(const std::string& message, const std::vector<std::size_t>& sizes)
{
    Util::CMd5Context context;
    Util::MD5Init(context);
    std::size_t offset = 0;
    // The list of sizes wraps around, so { 0, 3 } cuts seven bytes into 0, 3, 0, 3, 0 and 1. The
    // list must not be empty, and it needs at least one size above zero, or the loop would not end
    // for a non-empty message.
    for (std::size_t turn = 0; offset < message.size(); ++turn) {
        const std::size_t size = std::min(sizes[turn % sizes.size()], message.size() - offset);
        Util::MD5Update(context, message.data() + offset, size);
        offset += size;
    }
    // Ends with an empty update at the end of the data, which must not change the digest. For an
    // empty message it is the only update.
    Util::MD5Update(context, message.data() + offset, 0);
    Util::Md5Digest digest;
    Util::MD5Final(digest, context);
    return hex(digest);
}

std::string digestOf(const std::string& message)
{
    // A size beyond the message is clipped to its length, so the whole message goes in with one
    // update.
    return digestInPieces(message, { message.size() + 1 });
}

struct DigestCase {
    std::string message;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5, and two longer messages.
const std::vector<DigestCase>& digestCases()
{
    // Static, so the million-byte message is built once and the returned reference stays valid
    // after the call.
    static const std::vector<DigestCase> cases = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "a", "0cc175b9c0f1b6a831c399e269772661" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
        { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
        { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "d174ab98d277d9f5a5611c2c9f419d9f" },
        { "1234567890123456789012345678901234567890"
          "1234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a" },
        { std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21" },
        { [] {
             // Three runs of the 256 byte values give 768 bytes, or twelve full blocks. They
             // include zero bytes and bytes above 127, so the hash has to go by the given length
             // and treat the data as raw bytes.
             std::string s;
             for (int round = 0; round < 3; ++round)
                 for (int byte = 0; byte < 256; ++byte)
                     s += char(byte);
             return s;
         }(),
            "e6899eaaf06fd702f3ed3f988eb19362" },
    };
    return cases;
}

} // namespace

TEST(Md5, KnownAnswersInOneCall)
{
    for (const auto& c : digestCases()) {
        SCOPED_TRACE(c.message.substr(0, 40));
        EXPECT_EQ(digestOf(c.message), c.digest);
    }
}

TEST(Md5, PiecesOfAnySizeGiveTheSameDigest)
{
    // Sizes that stay inside a block, end on its boundary and cross it, with empty updates between.
    const std::vector<std::vector<std::size_t>> splits = {
        { 1 },
        { 0, 3 },
        { 63 },
        { 64 },
        { 65 },
        { 55, 1, 0, 8 },
        { 56 },
        { 127, 0, 129 },
        { 7, 64, 200 },
    };
    for (const auto& c : digestCases()) {
        // Leaves out the million-byte message, which the one-byte split alone would turn into a
        // million updates.
        if (c.message.size() > 10000)
            continue;
        // The list 55, 1, 0, 8 adds up to 64 and so ends each round exactly on a block boundary,
        // with a stop at byte 56 on the way. The list 127, 0, 129 crosses boundaries and meets one
        // again at 256.
        for (const auto& sizes : splits) {
            SCOPED_TRACE(c.message.substr(0, 40) + " in pieces of " + std::to_string(sizes.front()) + "...");
            EXPECT_EQ(digestInPieces(c.message, sizes), c.digest);
        }
    }
}

TEST(Md5, PaddingAroundTheLengthField)
{
    // 55 bytes leave room for the length in the last block; 56 to 64 need another one.
    // Reference values from python3 hashlib.
    const std::pair<std::size_t, const char*> cases[] = {
        { 55, "04364420e25c512fd958a70738aa8f72" },
        { 56, "668a72d5ba17f08e62dabcafad6db14b" },
        { 57, "693037871c4a9d3d8685018905cb530a" },
        { 63, "7dc2ca208106a2f703567bdff99d8981" },
        { 64, "c1bb4f81d892b2d57947682aeb252456" },
        { 119, "ab347a5f68c8a443cfcddc633f12c24f" },
        { 120, "fb98667f98096de92620b64f46e1c5b5" },
    };
    // The padding needs one marker byte and eight length bytes: 55 + 1 + 8 is exactly 64, while 56
    // spills into another block. 119 and 120 are the same two cases one block later, 64 + 55 and
    // 64 + 56.
    for (const auto& [length, digest] : cases) {
        SCOPED_TRACE(length);
        EXPECT_EQ(digestOf(std::string(length, 'x')), digest);
        EXPECT_EQ(digestInPieces(std::string(length, 'x'), { 1 }), digest);
    }
}

TEST(Md5, FinalLeavesOnlyZerosInTheContext)
{
    Util::CMd5Context context;
    Util::MD5Init(context);
    Util::MD5Update(context, "message digest", 14);
    Util::Md5Digest digest;
    Util::MD5Final(digest, context);
    const Util::CMd5Context zero {};
    // Compares the raw memory of the whole context, so neither message bytes nor intermediate
    // state may remain. A cleared context has also lost its starting values and needs MD5Init
    // before the next message.
    EXPECT_EQ(std::memcmp(&context, &zero, sizeof context), 0);
    EXPECT_EQ(hex(digest), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Md5, NullInputIsOnlyAcceptedWhenEmpty)
{
    Util::CMd5Context context;
    Util::MD5Init(context);
    Util::MD5Update(context, nullptr, 0);
    // The refused update must leave the context as it was: the final digest below is still that of
    // the empty message.
    EXPECT_THROW(Util::MD5Update(context, nullptr, 1), Util::CEngineException);
    Util::Md5Digest digest;
    Util::MD5Final(digest, context);
    EXPECT_EQ(hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(To64, WritesLowSixBitsFirstAndNoTerminator)
{
    char buffer[8];
    // The filler shows which characters were written, since to64 adds no terminator.
    std::memset(buffer, '#', sizeof buffer);
    Util::to64(buffer, 0, 2);
    // Packs the six-bit values 63, 1 and 12, lowest first. In the alphabet they are "z", "/" and
    // "A", which follow the two dots that the value 0 gave.
    Util::to64(buffer + 2, 63 | (1 << 6) | (12UL << 12), 3);
    EXPECT_EQ(std::string(buffer, sizeof buffer), "..z/A###");
    // A count of zero or less writes nothing. Otherwise the value 5 would have replaced the first
    // dot.
    Util::to64(buffer, 5, 0);
    Util::to64(buffer, 5, -1);
    EXPECT_EQ(buffer[0], '.');
    EXPECT_THROW(Util::to64(nullptr, 5, 1), Util::CEngineException);
    // Six bits give 64 values, so the alphabet needs exactly that many characters.
    EXPECT_EQ(std::strlen(Util::kCryptAlphabet), 64u);
}

// Reference values from `openssl passwd -1 -salt SALT PASSWORD`.
TEST(Md5Crypt, KnownAnswers)
{
    struct Case {
        const char* password;
        const char* salt;
        const char* hash;
    };
    const Case cases[] = {
        { "password", "saltsalt", "$1$saltsalt$qjXMvbEw8oaL.CzflDtaK/" },
        { "lantern", "abc", "$1$abc$BuEcXYGiTOIO64rLWiYn8/" },
        { "lantern123", "4eH.", "$1$4eH.$pWDXKZ.WjPfSTeUsGvIF80" },
        { "class", "sa", "$1$sa$Ja.l.2wpGa1drkZjKSnog/" },
        { "", "12345678", "$1$12345678$xek.CpjQUVgdf/P2N9KQf/" },
        { "lantern", "", "$1$$zjsf/pjJ1PkHZuJV3peSy1" },
        // Password lengths around the 16-byte digest that step 4 repeats.
        { "0123456789abcdef", "Zx9/", "$1$Zx9/$o4Gf0LMLpi05y0E6lwomQ0" },
        { "0123456789abcdefg", "Zx9/", "$1$Zx9/$CsGbeMjmisWWWRniefdBP/" },
        { "0123456789abcdef0123456789abcdef0", "Zx9/", "$1$Zx9/$CAeB4HEYAoszr4D32DmHf1" },
        { "thisisaverylongpasswordthatislongerthansixteenbytes0123456789", "mHiv",
            "$1$mHiv$Iu72X6O7GgX8yF6zWVSoM0" },
        { "caf\xe9", "ab.de/gh", "$1$ab.de/gh$oqUuFwswwVvXPEDepvoFW1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password) + " / " + c.salt);
        EXPECT_EQ(Util::md5Crypt(c.password, c.salt), c.hash);
    }
}

TEST(Md5Crypt, StoredHashAsSaltChecksThePassword)
{
    const std::string stored = "$1$saltsalt$qjXMvbEw8oaL.CzflDtaK/";
    // The magic is skipped and the salt ends at the next "$", so the digest part of the stored
    // text is ignored. Equality with the stored text is the password check.
    EXPECT_EQ(Util::md5Crypt("password", stored.c_str()), stored);
    for (const char* wrong : { "Password", "password ", "passwor", "", "lantern" }) {
        SCOPED_TRACE(wrong);
        EXPECT_NE(Util::md5Crypt(wrong, stored.c_str()), stored);
    }
}

TEST(Md5Crypt, SaltForms)
{
    const std::string full = "$1$abcdefgh$znAnv9M.XU2pRYfmSs46h/"; // openssl truncates "abcdefghijk" too
    struct Case {
        const char* salt;
        const char* sameAs;
    };
    const Case cases[] = {
        { "$1$abcdefgh", "abcdefgh" }, // leading "$1$" skipped
        { "abcdefghijk", "abcdefgh" }, // more than 8 characters: the first 8 count
        { "$1$abcdefghijk$zz", "abcdefgh" }, // both
        { "abc$def", "abc" }, // "$" ends the salt
        { "$1$abc$BuEcXYGiTOIO", "abc" }, // a malformed stored hash is still only a salt
        { "$1$", "" }, // nothing after the magic: empty salt
        { "$", "" }, { "$1", "" }, // not the magic: its "$" ends the salt at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salt);
        // Compares two results instead of fixed strings: salts that reduce to the same characters
        // must give the same hash. "$1" lacks the closing "$" of the magic, so it is read as a
        // salt that ends before its first character.
        EXPECT_EQ(Util::md5Crypt("x", c.salt), Util::md5Crypt("x", c.sameAs));
    }
    EXPECT_EQ(Util::md5Crypt("x", "abcdefghijk"), full);
    EXPECT_EQ(Util::md5Crypt("lantern", "$1$").substr(0, 4), "$1$$");
    EXPECT_EQ(Util::md5Crypt("lantern", "$1$"), "$1$$zjsf/pjJ1PkHZuJV3peSy1");
    // Three characters of magic, eight of salt, one "$" and 22 for the digest: 16 bytes are 128
    // bits, which take 22 characters of six bits.
    EXPECT_EQ(Util::md5Crypt("x", "abcdefghijk").size(), 34u);
}

TEST(Md5Crypt, DefaultSaltIsFixedAndFromTheAlphabet)
{
    const std::string first = Util::md5Crypt("lantern");
    EXPECT_EQ(first, Util::md5Crypt("lantern"));
    // A null salt selects the default one, unlike a null password, which is an error.
    EXPECT_EQ(first, Util::md5Crypt("lantern", nullptr));
    // A four-character salt gives 3 + 4 + 1 + 22 = 30. The check stops the test early because the
    // fixed positions below depend on it.
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.substr(0, 3), "$1$");
    EXPECT_EQ(first[7], '$');
    const std::string salt = first.substr(3, 4);
    EXPECT_EQ(salt.find_first_not_of(Util::kCryptAlphabet), std::string::npos);
    // The stored text verifies with its own salt, and the empty password hashes too.
    EXPECT_EQ(Util::md5Crypt("lantern", first.c_str()), first);
    const std::string empty = Util::md5Crypt("");
    EXPECT_EQ(empty.size(), 30u);
    EXPECT_EQ(Util::md5Crypt("", empty.c_str()), empty);
    EXPECT_NE(empty, first);
}

TEST(Md5Crypt, NullPasswordIsAnError)
{
    // The password is checked whether or not a salt is given.
    EXPECT_THROW(Util::md5Crypt(nullptr, "abc"), Util::CEngineException);
    EXPECT_THROW(Util::md5Crypt(nullptr), Util::CEngineException);
}

} // namespace Md5Cases
