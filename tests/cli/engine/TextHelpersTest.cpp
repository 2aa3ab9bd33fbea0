#include "cli/engine/TextHelpers.h"
#include "engine/core/Exception.h"

#include <gtest/gtest.h>

namespace TextHelpersCases {

using namespace CommandSet;

TEST(TextHelpers, SpacesTrimAndPadding)
{
    EXPECT_EQ(spaces(0), "");
    EXPECT_EQ(spaces(80), std::string(80, ' '));
    EXPECT_EQ(spaces(200), std::string(200, ' '));
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\tx "), "\tx");
    EXPECT_EQ(trimLeft("  x "), "x ");
    EXPECT_EQ(trimRight("  x "), "  x");
    EXPECT_EQ(padRight("123", 2), "123");
    EXPECT_EQ(padRight("123", 5), "123  ");
    EXPECT_EQ(padLeft("7", 2, '0'), "07");
    EXPECT_EQ(padLeft("7", 3), "  7");
}

TEST(TextHelpers, SearchCaseAndCompare)
{
    EXPECT_EQ(indexOfDigit("fa0/1", 0), 2u);
    EXPECT_EQ(indexOfDigit("fa0/1", 3), 4u);
    EXPECT_EQ(indexOfDigit("none", 0), kNoPosition);
    EXPECT_EQ(toLower("AbC-Z9"), "abc-z9");
    EXPECT_EQ(toUpper("aBc-z9"), "ABC-Z9");
    EXPECT_EQ(diff("asdf", "asdf"), kNoPosition);
    EXPECT_EQ(diff("asdf", "asdff"), 4u);
    EXPECT_EQ(diff("asdf", "asfd"), 2u);
    EXPECT_EQ(diff("", ""), kNoPosition);
    EXPECT_FALSE(isPrefixOf("", "yes"));
    EXPECT_TRUE(isPrefixOf("ye", "yes"));
    EXPECT_FALSE(isPrefixOf("yess", "yes"));
    EXPECT_EQ(quoteIfSpaced("a b"), "\"a b\"");
    EXPECT_EQ(quoteIfSpaced("ab"), "ab");
    EXPECT_EQ(replaceAll("rommon ! > !", "!", "4"), "rommon 4 > 4");
    EXPECT_EQ(replaceAll("aa", "a", "aa"), "aaaa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
}

TEST(TextHelpers, PairLists)
{
    EXPECT_EQ(stringToVectorOfPairs("1-5,7"), (CPairList { { 1, 5 }, { 7, 7 } }));
    EXPECT_EQ(stringToVectorOfPairs("1,2x3"), (CPairList { { 1, 1 } }));
    EXPECT_TRUE(stringToVectorOfPairs("5-").empty());
    for (const char* bad : { "5-1", "0", "1,,2", ",1", "1,", "1-2-3", "", "-4", "99999999999" }) {
        SCOPED_TRACE(bad);
        try {
            stringToVectorOfPairs(bad);
            ADD_FAILURE() << "accepted";
        } catch (const Util::CInvalidConversion& error) {
            EXPECT_EQ(std::string(error.what()), std::string("stringToVectorOfPairs(") + bad + ")");
        }
    }
    EXPECT_EQ(vectorOfPairsToString({}), "");
    EXPECT_EQ(vectorOfPairsToString({ { 1, 5 }, { 7, 7 } }), "1-5,7");
}

TEST(TextHelpers, NumbersAndDurations)
{
    EXPECT_EQ(toHexString(255, 4), "00ff");
    EXPECT_EQ(toHexString(4096, 0), "1000");
    EXPECT_EQ(toHexString(0, 0), "0");
    EXPECT_EQ(formatDuration(7384), "02:03:04, ");
    EXPECT_EQ(formatDuration2(0), "00:00:00 ");
    EXPECT_EQ(formatDuration2(360000), "100:00:00 ");
    EXPECT_EQ(joinWithTrailingSeparator({ "a", "b" }, ","), "a,b,");
    EXPECT_EQ(joinWithTrailingSeparator({}, ","), "");
}

} // namespace TextHelpersCases
