/*
 * Checks the nodes that make up a command tree: how a keyword in angle brackets becomes a numeric
 * range, how children are ordered, looked up and shared between parents, and which words pass as a
 * time or a month. The nodes are built directly, with no device or line, so each test stands
 * alone. Adding another node's children shares the nodes themselves, while assigning a node shares
 * the whole list.
 */
#include "cli/engine/Command.h"
#include "engine/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>

namespace CommandTreeCases {

using CommandSet::CCommand;

namespace {

// Lists the children's keywords in stored order, so that one comparison covers order, duplicates
// and missing entries.
std::vector<std::string> keywords(const CCommand& node)
{
    std::vector<std::string> result;
    for (const CCommand* child : node.getChildren())
        result.push_back(child->getKeyword());
    return result;
}

} // namespace

TEST(CommandTree, RangeBoundsAreReadFromTheKeyword)
{
    EXPECT_EQ(CCommand("<0-24>", "").getLow(), 0);
    EXPECT_EQ(CCommand("<0-24>", "").getHigh(), 24u);
    // The upper bound is unsigned and must hold the largest 32-bit value, while the lower bound is
    // signed so that it can be negative.
    EXPECT_EQ(CCommand("<0-4294967295>", "").getHigh(), 4294967295u);
    // A minus directly after the bracket is a sign, and the next one separates the bounds.
    EXPECT_EQ(CCommand("<-12-12>", "").getLow(), -12);
    EXPECT_EQ(CCommand("< 1 - 5 >", "").getHigh(), 5u);
    // A missing separator or bound is a format error. Conversion errors have their own catch ahead
    // of the general one, so that a bound that is absent is told apart from one that is not a
    // number.
    for (const char* bad : { "<5>", "<5->", "<", "<->" }) {
        SCOPED_TRACE(bad);
        try {
            CCommand node(bad, "");
            ADD_FAILURE() << "accepted";
        } catch (const Util::CInvalidConversion&) {
            ADD_FAILURE() << "conversion error instead of format error";
        } catch (const Util::CEngineException& error) {
            EXPECT_STREQ(error.what(), "CCommand::CCommand(): range command invalid format");
        }
    }
    // Here both bounds are present but one is not a number, which is reported as a failed
    // conversion.
    EXPECT_THROW(CCommand("<a-5>", ""), Util::CInvalidConversion);
    EXPECT_THROW(CCommand("<1-x>", ""), Util::CInvalidConversion);
}

TEST(CommandTree, RangesAcceptPlainDecimalNumbers)
{
    const CCommand range("<1-16>", "");
    std::string collected;
    // A leading zero does not mean octal: "010" is read as ten, and the collected text is the
    // number written anew, "10".
    EXPECT_TRUE(range.acceptsNumber("010", &collected));
    EXPECT_EQ(collected, "10");
    // Signs, hexadecimal, an empty word, a trailing space and a value too large for 32 bits are
    // refused, as is 17, one above the range. The second argument may be null when the text is not
    // wanted.
    for (const char* bad : { "+5", "-3", "17", "0x5", "", "1 ", "99999999999" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(range.acceptsNumber(bad, nullptr));
    }
    const CCommand negative("<-12-12>", "");
    EXPECT_TRUE(negative.acceptsNumber("-7", &collected));
    EXPECT_EQ(collected, "-7");
    EXPECT_FALSE(negative.acceptsNumber("-13", nullptr));
    const CCommand wide("<0-4294967295>", "");
    EXPECT_TRUE(wide.acceptsNumber("4294967295", &collected));
    EXPECT_EQ(collected, "4294967295");
}

TEST(CommandTree, SortedChildrenUseByteOrderAndKeepEqualKeywordsInOrder)
{
    CCommand root("root", "");
    root.addCommand("show", "first");
    root.addCommand("Show", "");
    root.addCommand("<0-24>", "");
    root.addCommand("WORD", "");
    root.addCommand("show", "second");
    // Byte order puts '<' before capitals and capitals before small letters, so "Show" and "show"
    // stand apart. The two equal keywords stay in the order they were added, which the help text
    // "first" at index 3 confirms.
    EXPECT_EQ(keywords(root), (std::vector<std::string> { "<0-24>", "Show", "WORD", "show", "show" }));
    EXPECT_EQ(root.getChildren()[3]->getHelp(), "first");
    EXPECT_EQ(root.getMaxChildLength(), 6u);

    CCommand unsorted("rate", "");
    // Sorting is turned off before the first child is added. In byte order "1200" would have come
    // ahead of "2400".
    unsorted.setSortChildren(false);
    unsorted.addCommand("2400", "");
    unsorted.addCommand("1200", "");
    EXPECT_EQ(keywords(unsorted), (std::vector<std::string> { "2400", "1200" }));
}

TEST(CommandTree, SharedChildrenAndLookups)
{
    CCommand debug("debug", "");
    CCommand undebug("undebug", "");
    CCommand* ip = debug.addCommand("ip", "");
    // Takes the children present at this moment, so "later" does not appear under undebug. The
    // node itself is shared, not copied: its count rises to 2, and hiding it through one parent
    // hides it under the other.
    undebug.addChildrenOf(debug);
    debug.addCommand("later", "");
    EXPECT_EQ(keywords(undebug), (std::vector<std::string> { "ip" }));
    EXPECT_EQ(ip->getRefCount(), 2);
    ip->setHiddenFromHelp(true);
    EXPECT_TRUE(undebug["ip"].isHidden());

    // The lookup is exact about case and gives null on a miss, whereas operator[] throws.
    EXPECT_EQ(debug.findChild("IP"), nullptr);
    EXPECT_EQ(debug.findChild("ip"), ip);
    try {
        debug["nothing"];
        ADD_FAILURE();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "CCommand[]: command not found");
    }

    // A copied node shares the children list: a child added under either shows under both.
    CCommand copy("x", "");
    copy = debug;
    copy.addCommand("extra", "");
    EXPECT_NE(debug.findChild("extra"), nullptr);
}

TEST(CommandTree, TimeAndMonthArguments)
{
    // Minutes and seconds may be left out, a trailing colon is allowed, and what follows the
    // seconds is ignored, as in "0:0:0:99". An empty part in the middle, as in "12::30", is
    // refused.
    for (const char* good : { "7", "7:30", "23:59:59", "12:30:", "0:0:0:99" })
        EXPECT_TRUE(CommandSet::isTimeArgument(good)) << good;
    for (const char* bad : { "24:00", "12:60", "12::30", "a", "7:3x" })
        EXPECT_FALSE(CommandSet::isTimeArgument(bad)) << bad;
    for (const char* good : { "Jan", "DECEM", "may" })
        EXPECT_TRUE(CommandSet::isMonthArgument(good)) << good;
    // "ju" would fit both June and July, and "mayday" runs on past the end of a month's name.
    for (const char* bad : { "ju", "mayday", "xyz" })
        EXPECT_FALSE(CommandSet::isMonthArgument(bad)) << bad;
}

} // namespace CommandTreeCases
