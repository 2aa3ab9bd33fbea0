/*
 * Builds EIGRP routes by hand and checks how a topology entry, its reply table and the table of
 * entries treat them. An entry sorts its routes, cuts off those that fail the feasibility check
 * and derives its feasible distance and successor count from the rest. The table groups routes by
 * network and mask, and its indexed list and its lookup must agree after additions, removals and
 * changes of destination. Helpers turn entries and tables into strings, so one comparison covers
 * both content and order.
 */
#include "engine/core/Exception.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"

#include <gtest/gtest.h>

#include <string>

namespace TopologyCases {

namespace {

using namespace Eigrp;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// A path to 192.168.1.0/24 via the next hop whose metric and reported distance are as given.
CEigrpRoutingEntry* path(const char* nextHop, std::uint32_t metric, std::uint32_t rd, unsigned int distance = 90)
{
    // These TLV values alone would give a metric of 28160. The setters below override it, so a
    // test can choose sort order and feasibility directly.
    CEigrpInternal tlv(ip(nextHop), ip("192.168.1.0"), 24);
    tlv.setBandwidth(100000);
    tlv.setDelay(100);
    // The raw pointer has to end up with an owner: the tests hand it to an entry or a table, or
    // wrap it in a unique_ptr.
    auto* route = new CEigrpRoutingEntry(tlv, nullptr, nullptr);
    route->setMetric(metric);
    route->setReportedDistance(rd);
    route->setAdminDistance(distance);
    return route;
}

// Lists paths by index as "nextHop=metric", separated by single spaces, so a wrong order fails as
// well as a wrong path.
std::string order(const CEigrpTopologyEntry& entry)
{
    std::string text;
    for (int i = 0; i < entry.getEigrpRoutingEntryCount(); ++i)
        text += (i ? " " : "") + entry.getEigrpRoutingEntryAt(i)->getNextHop().toString() + "="
            + std::to_string(entry.getEigrpRoutingEntryAt(i)->getMetric());
    return text;
}

TEST(EigrpTopology, PathsSortBestFirstAndKeepOnlyFeasibleOnes)
{
    CEigrpTopologyEntry entry;
    // The worst path goes in first, so the expected order can only come from sorting. The two
    // paths of metric 200 end up in the order in which they were added.
    entry.addEigrpRoutingEntry(path("10.0.0.3", 300, 100));
    entry.addEigrpRoutingEntry(path("10.0.0.1", 200, 100));
    entry.addEigrpRoutingEntry(path("10.0.0.2", 200, 100));
    EXPECT_EQ(order(entry), "10.0.0.1=200 10.0.0.2=200 10.0.0.3=300");
    EXPECT_EQ(entry.getNetwork(), ip("192.168.1.0"));
    // The feasible distance is the metric of the best path, here 200.
    EXPECT_EQ(entry.getFeasibleDistance(), 200u);
    EXPECT_EQ(entry.getSuccessorCount(), 2u); // variance 1: only the equal-cost pair

    // A reported distance above FD cuts off that path and every one after it, even a feasible one.
    entry.addEigrpRoutingEntry(path("10.0.0.4", 250, 201));
    EXPECT_EQ(order(entry), "10.0.0.1=200 10.0.0.2=200");
    // RD equal to FD stays.
    entry.addEigrpRoutingEntry(path("10.0.0.5", 400, 200));
    EXPECT_EQ(entry.getEigrpRoutingEntryCount(), 3);
    // A lower distance wins over any metric and drops the paths of a higher one.
    entry.addEigrpRoutingEntry(path("0.0.0.0", 28160, 0, 0));
    // Distance 0 beats the helper's default of 90, although 28160 is far worse than 200.
    EXPECT_EQ(order(entry), "0.0.0.0=28160");
    // One path is left, so index 1 equals the count and is the first invalid index.
    EXPECT_THROW(entry.getEigrpRoutingEntryAt(1), Util::CEngineException);
    try {
        entry.removeEigrpRoutingEntryAt(5);
        FAIL();
    } catch (const Util::CEngineException& error) {
        // The text names the getter although a removal was asked for, so callers see the getter's
        // message for a bad removal index too.
        EXPECT_STREQ(error.what(), "CEigrpTopologyEntry::getEigrpRoutingEntryAt(): out of bound");
    }
}

TEST(EigrpTopology, UnreachableBestKeepsEveryPathWithoutSuccessors)
{
    CEigrpTopologyEntry entry;
    // This is the largest 32-bit value, used for both metric and reported distance. The two are
    // equal, so the feasibility check cuts nothing, yet paths with this metric do not count as
    // successors.
    entry.addEigrpRoutingEntry(path("10.0.0.1", 0xFFFFFFFFu, 0xFFFFFFFFu));
    entry.addEigrpRoutingEntry(path("10.0.0.2", 0xFFFFFFFFu, 0xFFFFFFFFu));
    EXPECT_EQ(entry.getEigrpRoutingEntryCount(), 2);
    EXPECT_EQ(entry.getSuccessorCount(), 0u);
}

TEST(EigrpTopology, StatesReplyTableAndTable)
{
    CEigrpTopologyEntry entry;
    // A new entry starts out passive.
    EXPECT_EQ(entry.getStateCode(), "P");
    // 7 matches no known state; code and name then come back as empty strings rather than as an
    // error.
    entry.setState(7);
    EXPECT_EQ(entry.getStateCode(), "");
    EXPECT_EQ(entry.getStateName(), "");
    entry.setState(CEigrpTopologyEntry::eActive);
    EXPECT_EQ(entry.getStateName(), "Active");
    // The pointer really refers to the entry, so this works only while the reply table merely
    // stores and compares it and does not dereference it.
    auto* someone = reinterpret_cast<CEigrpNeighbor*>(&entry);
    entry.getReplyTable()->addQueryOrigin(someone);
    entry.getReplyTable()->addExpectedReply(someone);
    // The unique_ptr goes on owning this route while the reply table refers to it.
    std::unique_ptr<CEigrpRoutingEntry> best(path("10.0.0.1", 200, 100));
    entry.getReplyTable()->setBestReply(best.get());
    // Turning from active to passive must reset all three parts of the reply table: origins,
    // expected replies and best reply.
    entry.setState(CEigrpTopologyEntry::ePassive);
    EXPECT_TRUE(entry.getReplyTable()->getQueryOrigins().empty());
    EXPECT_TRUE(entry.getReplyTable()->getExpectedReplies().empty());
    EXPECT_EQ(entry.getReplyTable()->getBestReply(), nullptr);
    // Removing a neighbor that is no longer expected returns false.
    EXPECT_FALSE(entry.getReplyTable()->removeExpectedReply(someone));

    CEigrpTopologyTable table;
    table.addRoute(path("10.0.0.1", 200, 100));
    table.addRoute(path("10.0.0.2", 300, 100));
    ASSERT_EQ(table.getEntryCount(), 1);
    // Both routes share one prefix and mask, so they become two paths of one entry.
    EXPECT_EQ(table.findEntry(ip("192.168.1.0"), ip("255.255.255.0"))->getEigrpRoutingEntryCount(), 2);
    EXPECT_EQ(table.findEntry(ip("192.168.1.0"), ip("255.255.0.0")), nullptr);
    try {
        table.removeEntryAt(1);
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "CEigrpTopologyTable::removeEntryAt(): out of bound");
    }
}

// The copy does not inherit the overridden metric of 200 but works it out from the TLV: 256 *
// (10000000 / 100000 + 100 / 10) = 256 * 110 = 28160. Its reported distance equals that metric
// instead of the original's 100.
TEST(EigrpTopology, ACopyReportsItsOwnMetric)
{
    std::unique_ptr<CEigrpRoutingEntry> original(path("10.0.0.1", 200, 100));
    std::unique_ptr<CEigrpRoutingEntry> copy(original->cloneRoute());
    EXPECT_EQ(copy->getMetric(), 28160u);
    EXPECT_EQ(copy->getReportedDistance(), copy->getMetric());
    EXPECT_EQ(copy->getType(), 'D');
    EXPECT_EQ(copy->getSubnetMask(), ip("255.255.255.0"));
}


// A path to the destination whose metric follows from its TLV.
CEigrpRoutingEntry* pathTo(const char* destination, int bits, const char* nextHop = "10.0.0.1")
{
    // No metric is set afterwards, so routes to one destination tie and can stay side by side in
    // an entry.
    CEigrpInternal tlv(ip(nextHop), ip(destination), static_cast<std::uint8_t>(bits));
    tlv.setBandwidth(100000);
    tlv.setDelay(100);
    return new CEigrpRoutingEntry(tlv, nullptr, nullptr);
}

// Lists destinations by index as "network/bits", which makes the table's order visible.
std::string listing(const CEigrpTopologyTable& table)
{
    std::string text;
    for (int i = 0; i < table.getEntryCount(); ++i)
        text += (i ? " " : "") + table.getEntryAt(i)->getNetwork().toString() + "/"
            + std::to_string(table.getEntryAt(i)->getSubnetMask().getMaskBits());
    return text;
}

// Looks a prefix up by its length instead of a dotted mask; the result is null when the table has
// no such entry.
const CEigrpTopologyEntry* found(const CEigrpTopologyTable& table, const char* network, int bits)
{
    return table.findEntry(ip(network), CIpAddress::fromMaskBits(bits));
}

TEST(EigrpTopology, TheTableFindsEachPrefixAndMaskAndListsThemInTheOrderTheyCame)
{
    CEigrpTopologyTable table;
    // The prefixes overlap on purpose: one network under two masks, two halves of one /24, and the
    // default route. A lookup that compared only address or only mask would mix them up.
    table.addRoute(pathTo("192.168.1.0", 24));
    table.addRoute(pathTo("10.0.0.0", 8));
    table.addRoute(pathTo("192.168.1.0", 25));
    table.addRoute(pathTo("192.168.1.128", 25));
    table.addRoute(pathTo("0.0.0.0", 0));
    // Updates to known destinations in another order move nothing.
    table.addRoute(pathTo("192.168.1.128", 25, "10.0.0.2"));
    table.addRoute(pathTo("192.168.1.0", 24, "10.0.0.2"));
    table.addRoute(pathTo("10.0.0.0", 8, "10.0.0.3"));
    EXPECT_EQ(listing(table), "192.168.1.0/24 10.0.0.0/8 192.168.1.0/25 192.168.1.128/25 0.0.0.0/0");
    ASSERT_NE(found(table, "192.168.1.0", 24), nullptr);
    EXPECT_EQ(found(table, "192.168.1.0", 24)->getEigrpRoutingEntryCount(), 2);
    // This prefix got no second route, so an update filed under the wrong mask would show here.
    EXPECT_EQ(found(table, "192.168.1.0", 25)->getEigrpRoutingEntryCount(), 1);
    EXPECT_EQ(found(table, "192.168.1.128", 25)->getEigrpRoutingEntryCount(), 2);
    EXPECT_EQ(found(table, "10.0.0.0", 8)->getEigrpRoutingEntryCount(), 2);
    EXPECT_EQ(found(table, "192.168.1.0", 26), nullptr);
    EXPECT_EQ(found(table, "192.168.0.0", 24), nullptr);
    // The default route is not the same as a destination without an address.
    EXPECT_NE(found(table, "0.0.0.0", 0), nullptr);
    EXPECT_EQ(table.findEntry(CIpAddress(), CIpAddress()), nullptr);

    // Taken out and learned again: found again, listed last.
    CEigrpTopologyEntry* gone = table.findEntry(ip("192.168.1.0"), ip("255.255.255.0"));
    table.removeEntry(gone);
    EXPECT_EQ(found(table, "192.168.1.0", 24), nullptr);
    EXPECT_NE(found(table, "192.168.1.0", 25), nullptr);
    table.addRoute(pathTo("192.168.1.0", 24, "10.0.0.9"));
    EXPECT_EQ(listing(table), "10.0.0.0/8 192.168.1.0/25 192.168.1.128/25 0.0.0.0/0 192.168.1.0/24");
    ASSERT_NE(found(table, "192.168.1.0", 24), nullptr);
    // Only the new next hop may appear: the paths held before the removal must not come back with
    // the entry.
    EXPECT_EQ(found(table, "192.168.1.0", 24)->getEigrpRoutingEntryAt(0)->getNextHop(), ip("10.0.0.9"));

    table.removeEntryAt(1);
    EXPECT_EQ(found(table, "192.168.1.0", 25), nullptr);
    EXPECT_EQ(listing(table), "10.0.0.0/8 192.168.1.128/25 0.0.0.0/0 192.168.1.0/24");
    // The default route moved from index 3 to 2 when an earlier entry left, and the lookup must
    // still reach the same object.
    EXPECT_EQ(table.getEntryAt(2), found(table, "0.0.0.0", 0));
    table.clear();
    EXPECT_EQ(table.getEntryCount(), 0);
    EXPECT_EQ(found(table, "10.0.0.0", 8), nullptr);
    // Learning after a clear shows that neither the list nor the lookup kept anything old.
    table.addRoute(pathTo("10.0.0.0", 8));
    EXPECT_EQ(table.getEntryAt(0), found(table, "10.0.0.0", 8));
}

TEST(EigrpTopology, AnEntryThatTakesAnotherDestinationIsFoundByItsNewOne)
{
    CEigrpTopologyTable table;
    auto* blank = new CEigrpTopologyEntry();
    table.addEntry(blank);
    // An entry without paths is found under a pair of empty addresses.
    EXPECT_EQ(table.findEntry(CIpAddress(), CIpAddress()), blank);
    EXPECT_TRUE(table.contains(blank));

    // An entry emptied of its paths takes the destination of the next one it is given.
    blank->addEigrpRoutingEntry(pathTo("172.16.0.0", 16));
    EXPECT_EQ(table.findEntry(CIpAddress(), CIpAddress()), nullptr);
    EXPECT_EQ(found(table, "172.16.0.0", 16), blank);
    blank->removeEigrpRoutingEntry(blank->getEigrpRoutingEntryAt(0));
    blank->addEigrpRoutingEntry(pathTo("172.16.4.0", 24));
    EXPECT_EQ(found(table, "172.16.0.0", 16), nullptr);
    EXPECT_EQ(found(table, "172.16.4.0", 24), blank);

    // Two entries of one destination: the one listed first is found, the other once it is gone.
    auto* second = new CEigrpTopologyEntry();
    // This entry gets its destination before it joins the table, the reverse of the order used for
    // blank.
    second->addEigrpRoutingEntry(pathTo("172.16.4.0", 24, "10.0.0.2"));
    table.addEntry(second);
    EXPECT_EQ(found(table, "172.16.4.0", 24), blank);
    table.removeEntry(blank);
    EXPECT_FALSE(table.contains(blank));
    EXPECT_EQ(found(table, "172.16.4.0", 24), second);
    table.removeEntry(second);
    EXPECT_EQ(found(table, "172.16.4.0", 24), nullptr);
    EXPECT_EQ(table.getEntryCount(), 0);
}

} // namespace

} // namespace TopologyCases
