#include "engine/core/Type7.h"

#include <gtest/gtest.h>

#include <vector>

namespace Type7Cases {

using namespace Util;

TEST(Type7, EncodesAndDecodesBack)
{
    std::string encoded = "kept";
    EXPECT_FALSE(encodeType7Password("", encoded));
    EXPECT_EQ(encoded, "kept");

    for (const std::string& password :
        std::vector<std::string> { "lantern", "a", "P@ss w0rd!", std::string(25, 'z'), "\xe9t\xe9" }) {
        SCOPED_TRACE(password);
        ASSERT_TRUE(encodeType7Password(password, encoded));
        EXPECT_EQ(encoded.substr(0, 2), "08");
        EXPECT_EQ(encoded.size(), 2 + 2 * password.size());
        EXPECT_EQ(encoded.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        std::string clear;
        ASSERT_TRUE(decodeType7Password(encoded, clear));
        EXPECT_EQ(clear, password);
    }

    const std::string thirty(30, 'q');
    ASSERT_TRUE(encodeType7Password(thirty, encoded));
    EXPECT_EQ(encoded.size(), 52u);
    std::string clear;
    ASSERT_TRUE(decodeType7Password(encoded, clear));
    EXPECT_EQ(clear, thirty.substr(0, 25));
}

TEST(Type7, DecoderRejectsMalformedTextsAndLeavesTheOutput)
{
    std::string clear = "kept";
    EXPECT_TRUE(decodeType7Password("08", clear));
    EXPECT_EQ(clear, "");
    for (const char* bad : { "", "0", "081", "16", "99", "A8", "0A", "08ab", "08G0", "08 0" }) {
        SCOPED_TRACE(bad);
        clear = "kept";
        EXPECT_FALSE(decodeType7Password(bad, clear));
        EXPECT_EQ(clear, "kept");
    }
    // Any offset up to 15 is accepted, but never one whose pairs run past the 40-entry table.
    std::string text = "15";
    for (int i = 0; i < 25; ++i)
        text += "41";
    EXPECT_TRUE(decodeType7Password(text, clear));
    text += "41";
    EXPECT_FALSE(decodeType7Password(text, clear));
    std::string longest = "00" + std::string(80, '4');
    EXPECT_TRUE(decodeType7Password(longest, clear));
    EXPECT_FALSE(decodeType7Password(longest + "44", clear));
    // A text far longer than any buffer the line ever had is refused, not overrun.
    EXPECT_FALSE(decodeType7Password("00" + std::string(4000, '4'), clear));
}

TEST(Type7, APairEqualToItsKeyEndsTheText)
{
    std::string encoded;
    ASSERT_TRUE(encodeType7Password("ab", encoded));
    // Replace the second pair with the key itself: "b" ^ key ^ "b" would be needed; 0 means the key entry.
    std::string withZero;
    ASSERT_TRUE(encodeType7Password(std::string("a\0c", 3), withZero));
    std::string clear;
    ASSERT_TRUE(decodeType7Password(withZero, clear));
    EXPECT_EQ(clear, "a");
}

} // namespace Type7Cases
