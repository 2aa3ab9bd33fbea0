/*
 * Tests the number, text and address pools of an activity, alone and through the variables that
 * take values from them. Drawing tests seed the random source first, then check which values came
 * out and what an exhausted pool gives back. The other cases cover membership, positions outside a
 * pool, the display of a whole range, and XML, where a refused element must leave the pool
 * unchanged.
 */
#include "activity/Pool.h"
#include "activity/Variable.h"
#include "activity/VariableManager.h"
#include "engine/core/Random.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace PoolCases {

namespace {

using namespace Activity;

QDomElement parse(QDomDocument& doc, const char* xml)
{
    EXPECT_TRUE(doc.setContent(QByteArray(xml)));
    return doc.documentElement();
}

// The cast is unchecked, so every variable in the manager has to be a number variable. Values come
// in the manager's own variable order, which the test relies on when it looks at the fourth.
std::vector<std::int32_t> drawFour(CVariableManager& manager)
{
    manager.drawValues();
    std::vector<std::int32_t> values;
    for (const auto& variable : manager.getVariables())
        values.push_back(static_cast<const CNumberVariable&>(*variable).getValue());
    return values;
}

// Four variables share three values: the first three take 1, 2 and 3 in some order and the fourth
// finds nothing left.
TEST(Pools, RandomVariablesOnOnePoolTakeDistinctValuesThenTheFailureValueAndRepeatUnderASeed)
{
    Util::seedRandom(11);
    CVariableManager manager;
    ASSERT_TRUE(manager.addNumberPool("N", 1, 3));
    for (const char* name : { "A", "B", "C", "D" })
        ASSERT_TRUE(manager.setVariable(name, eRandom, "N", ""));
    // Seeded again here, so random numbers used while setting up cannot shift the sequence
    // compared below.
    Util::seedRandom(5);
    const std::vector<std::int32_t> first = drawFour(manager);
    std::vector<std::int32_t> sorted(first.begin(), first.begin() + 3);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t> { 1, 2, 3 }));
    EXPECT_EQ(first[3], -1);
    Util::seedRandom(5);
    // Equal results also show that drawValues starts from a full pool again; otherwise the second
    // round would hold nothing but -1.
    EXPECT_EQ(drawFour(manager), first);
}

TEST(Pools, ATextListedTwiceIsHandedOutOnceAndAnExhaustedPoolFailsAtOnce)
{
    Util::seedRandom(3);
    CStringPool pool("S", { "a", "a", "b" });
    QStringList drawn { pool.drawValue(), pool.drawValue() };
    drawn.sort();
    EXPECT_EQ(drawn, QStringList({ "a", "b" }));
    // The three entries hold two distinct texts, so the third draw fails; resetDraws makes both
    // available again.
    EXPECT_EQ(pool.drawValue(), "-1");
    pool.resetDraws();
    EXPECT_NE(pool.drawValue(), "-1");
}

TEST(Pools, AnAddressRangeIsSizedInSixtyFourBitsAndDrawsAmongTheAddressesLeft)
{
    Util::seedRandom(9);
    // The range covers 4294967296 addresses, one more than the largest 32-bit number. The last
    // valid index is 4294967295, and index 4294967296 lies just past the end.
    CIpPool all("ALL", CIpAddress("0.0.0.0"), CIpAddress("0.0.0.0"), CIpAddress("0.0.0.0"), CIpAddress("255.255.255.255"));
    EXPECT_EQ(all.size(), std::uint64_t(1) << 32);
    EXPECT_TRUE(all.drawValue().isValid());
    EXPECT_EQ(all.getValueAt((std::int64_t(1) << 32) - 1), "255.255.255.255");
    EXPECT_EQ(all.getValueAt(std::int64_t(1) << 32), "");

    CIpPool three("T", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.1"), CIpAddress("10.0.0.3"));
    std::vector<unsigned int> drawn;
    // Draws do not repeat, so three of them use up the three addresses and a fourth is invalid.
    for (int i = 0; i < 3; ++i)
        drawn.push_back(three.drawValue().toInt());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<unsigned int> { CIpAddress("10.0.0.1").toInt(), CIpAddress("10.0.0.2").toInt(), CIpAddress("10.0.0.3").toInt() }));
    EXPECT_FALSE(three.drawValue().isValid());

    CVariableManager manager;
    EXPECT_FALSE(manager.addIpPool("BACK", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.9"), CIpAddress("10.0.0.1")));
    EXPECT_EQ(manager.findPool("BACK"), nullptr);
}

TEST(Pools, MembershipAndPositions)
{
    CIpPool ips("IP", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.1"), CIpAddress("10.0.0.9"));
    EXPECT_TRUE(ips.contains("10.0.0.9"));
    EXPECT_FALSE(ips.contains("10.0.0.10"));
    EXPECT_FALSE(ips.contains("10.0.0"));
    CNumberPool numbers("N", -2, 2);
    EXPECT_TRUE(numbers.contains("-2"));
    EXPECT_FALSE(numbers.contains("3"));
    EXPECT_TRUE(numbers.contains("zero")); // a text that is no number counts as 0

    CStringPool letters("L", { "a", "b" });
    CNumberPool range("R", 5, 9);
    // Position 5 lies outside both pools: the letters end at position 1 and the range 5 to 9 at
    // position 4. The number variable then shows 0, not 10, while position -1 falls back to the
    // first value.
    CStringVariable beyondText("X", &letters, eElementPosition, 5);
    CNumberVariable beyondNumber("Y", &range, eElementPosition, 5);
    CStringVariable first("Z", &letters, eElementPosition, -1);
    EXPECT_EQ(beyondText.getValueText(), "");
    EXPECT_EQ(beyondNumber.getValueText(), "0");
    EXPECT_EQ(first.getValueText(), "a");
}

TEST(Pools, AnEntireRangeVariableShowsItsWholePool)
{
    CNumberPool numbers("N", 10, 20);
    CIpPool ips("IP", CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("10.0.0.1"), CIpAddress("10.0.0.9"));
    CStringPool letters("L", { "a", "b", "c" });
    EXPECT_EQ(CNumberVariable("A", &numbers, eEntireRange, -1).getValueText(), "10 - 20");
    EXPECT_EQ(CIpVariable("B", &ips, eEntireRange, -1).getValueText(), "10.0.0.1 - 10.0.0.9");
    EXPECT_EQ(CStringVariable("C", &letters, eEntireRange, -1).getValueText(), "a;b;c");
}

TEST(Pools, SavedPoolsReadBackWithSignedBoundsAndWithoutEmptyValues)
{
    QDomDocument doc;
    CNumberPool numbers;
    ASSERT_TRUE(numbers.deserialize(parse(doc, "<NUMBER_POOL><NAME>N</NAME><START>-5</START><END>5</END></NUMBER_POOL>")));
    EXPECT_EQ(numbers.getStart(), -5);
    EXPECT_EQ(numbers.getEnd(), 5);
    // Both bounds count, so the size is 5 - (-5) + 1 = 11.
    EXPECT_EQ(numbers.size(), 11u);

    CStringPool letters;
    // Splitting at the leading, doubled and trailing semicolons would give three empty texts; just
    // a and b are kept.
    ASSERT_TRUE(letters.deserialize(parse(doc, "<STRING_POOL><NAME>L</NAME><VALUES>;a;;b;</VALUES></STRING_POOL>")));
    EXPECT_EQ(letters.getValues(), QStringList({ "a", "b" }));

    QDomDocument out;
    CNumberPool back;
    ASSERT_TRUE(back.deserialize(numbers.serialize(out)));
    EXPECT_EQ(back.getStart(), -5);
}

TEST(Pools, MalformedPoolElementsAreRefusedAndLeaveThePoolAsItWas)
{
    struct Case
    {
        const char* xml;
        bool ip;
    };
    // In turn: a start that is no number, an end too large for 32 bits, reversed bounds, a missing
    // end, then reversed, unreadable and missing addresses. Address pools use the STRING_POOL tag
    // too, so the flag picks the class to test.
    const Case cases[] = {
        { "<NUMBER_POOL><NAME>N</NAME><START>x</START><END>5</END></NUMBER_POOL>", false },
        { "<NUMBER_POOL><NAME>N</NAME><START>1</START><END>99999999999</END></NUMBER_POOL>", false },
        { "<NUMBER_POOL><NAME>N</NAME><START>9</START><END>1</END></NUMBER_POOL>", false },
        { "<NUMBER_POOL><NAME>N</NAME><START>1</START></NUMBER_POOL>", false },
        { "<STRING_POOL><NAME>I</NAME><NETWORK_IP>10.0.0.0</NETWORK_IP><MASK_IP>255.0.0.0</MASK_IP>"
          "<FIRST_IP>10.0.0.9</FIRST_IP><LAST_IP>10.0.0.1</LAST_IP></STRING_POOL>",
            true },
        { "<STRING_POOL><NAME>I</NAME><NETWORK_IP>10.0.0.0</NETWORK_IP><MASK_IP>255.0.0.0</MASK_IP>"
          "<FIRST_IP>ten</FIRST_IP><LAST_IP>10.0.0.1</LAST_IP></STRING_POOL>",
            true },
        { "<STRING_POOL><NAME>I</NAME></STRING_POOL>", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        QDomDocument doc;
        QString error;
        if (c.ip) {
            // The name and bounds differ from those in the XML, so a pool that took over even the
            // name before failing would show.
            CIpPool pool("kept", CIpAddress("1.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("1.0.0.1"), CIpAddress("1.0.0.2"));
            EXPECT_FALSE(pool.deserialize(parse(doc, c.xml), &error));
            EXPECT_EQ(pool.getName(), "kept");
            EXPECT_EQ(pool.size(), 2u);
        } else {
            CNumberPool pool("kept", 1, 2);
            EXPECT_FALSE(pool.deserialize(parse(doc, c.xml), &error));
            EXPECT_EQ(pool.getName(), "kept");
            EXPECT_EQ(pool.getEnd(), 2);
        }
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace

} // namespace PoolCases
