/*
 * Checks a routing table by what it answers and what it writes: routes enter through addEntry,
 * leave through removeEntry or are pushed out by better ones, and lookups and debug text show the
 * result. The fixture turns route debugging on and empties the output, so exact comparisons see
 * just the steps since the last takeOutput. RIP routes stay owned by the test in a unique_ptr,
 * while static and connected ones are made with new and handed over. A test's locals die before
 * the fixture, so RIP routes must be out of the table before the test returns.
 */
#include "engine/protocols/routing/DefaultNetworks.h"
#include "tests/engine/protocols/routing/RouterFixture.h"

#include <gtest/gtest.h>

namespace RoutingTableCases {

using namespace Routing;
using Test::ip;

namespace {

class RoutingTable : public ::testing::Test
{
protected:
    RoutingTable()
        : fixture(0)
    {
        fixture.routing->setDebugRouting(true);
        // Drops whatever building the router may have written, so that the first takeOutput of a
        // test starts from nothing.
        fixture.takeOutput();
    }
    CRoutingTable& table() { return *fixture.routing->getRoutingTable(); }

    // The last constructor argument, 120, is the administrative distance; the debug text prints it
    // before the metric, as in [120/1]. The caller owns the result and gives the table a raw
    // pointer, so the unique_ptr has to outlive the route's stay there.
    std::unique_ptr<CRoutingEntry> rip(const char* network, const char* mask, const char* hop, int metric = 1)
    {
        return std::make_unique<CRoutingEntry>('R', ip(network), ip(mask), metric, ip(hop), nullptr, 120);
    }

    ::Test::CRouterFixture fixture;
};

} // namespace

TEST_F(RoutingTable, EntersJoinsAndReplacesWithExactDebugLines)
{
    auto first = rip("10.0.0.0", "255.0.0.0", "1.1.1.1");
    ASSERT_TRUE(table().addEntry(first.get()));
    EXPECT_EQ(fixture.takeOutput(),
        "RT: SET_LAST_RDB for 10.0.0.0/8\n    NEW rdb: via 1.1.1.1\n\nRT: add 10.0.0.0/8 via 1.1.1.1, rip metric "
        "[120/1]\nRT: NET-RED 10.0.0.0/8");
    // The same object entered again is refused and leaves no debug text.
    EXPECT_FALSE(table().addEntry(first.get()));
    EXPECT_EQ(fixture.takeOutput(), "");

    // Distance and metric equal those of the first route and just the next hop differs, so this
    // one joins the network as a second path instead of replacing the first.
    auto second = rip("10.0.0.0", "255.0.0.0", "2.2.2.2");
    ASSERT_TRUE(table().addEntry(second.get()));
    fixture.takeOutput();
    // A lookup changes state: with two equal paths, successive calls take turns. The order of
    // these three lines is part of the test, and one more lookup before them would swap the
    // expected routes.
    EXPECT_EQ(table().getBestRoute(ip("10.1.1.1")), first.get());
    EXPECT_EQ(table().getBestRoute(ip("10.1.1.1")), second.get());
    EXPECT_EQ(table().getBestRoute(ip("10.1.1.1")), first.get());

    // A static route wins: both RIP paths are unlinked, not deleted (ASan would see it).
    auto* fixed = new CRoutingEntry('S', ip("10.0.0.0"), ip("255.0.0.0"), 0, ip("3.3.3.3"), nullptr, 1);
    ASSERT_TRUE(table().addEntry(fixed));
    // Searching backwards from position 0 can match just at the start, which makes this a
    // starts-with check.
    EXPECT_EQ(fixture.takeOutput().rfind("RT: SET_LAST_RDB for 10.0.0.0/8", 0), 0u);
    EXPECT_EQ(first->getMetric(), 1u);
    // The route is a temporary that dies at the end of this statement. Its distance of 120 loses
    // to the static route's 1, so the table refuses it and must not keep the pointer.
    EXPECT_FALSE(table().addEntry(rip("10.0.0.0", "255.0.0.0", "4.4.4.4").get()));

    // A connected route replaces the static copy, which is deleted.
    auto* connected = new CRoutingEntry('C', ip("10.0.0.0"), ip("255.0.0.0"), 0, nullptr);
    // Distance 0 beats 1. The pointer to the static route must not be used after this call.
    ASSERT_TRUE(table().addEntry(connected));
    EXPECT_EQ(fixture.takeOutput(),
        "RT: SET_LAST_RDB for 10.0.0.0/8\n    NEW rdb: is directly connected\n\nRT: add 10.0.0.0/8 via 0.0.0.0, "
        "connected metric [0/0]\nRT: NET-RED 10.0.0.0/8");
    ASSERT_EQ(table().getNetworkCount(), 1);
    EXPECT_EQ(table().getNetworkAt(0)->getEntryCount(), 1);
    EXPECT_THROW(table().getNetworkAt(1), std::out_of_range);
}

// The best network of a destination is searched mask by mask; an address with bits outside its mask
// still matches as it always did, and a mask whose last network went no longer matches.
TEST_F(RoutingTable, LongestMatchOverEveryMaskLengthAndLooseAddresses)
{
    auto fallback = rip("0.0.0.0", "0.0.0.0", "9.9.9.9");
    auto major = rip("10.0.0.0", "255.0.0.0", "1.1.1.1");
    auto subnet = rip("10.5.0.0", "255.255.0.0", "1.1.1.1");
    auto lan = rip("10.5.5.0", "255.255.255.0", "1.1.1.1");
    auto host = rip("10.5.5.7", "255.255.255.255", "1.1.1.1");
    for (auto* route : { fallback.get(), major.get(), subnet.get(), lan.get(), host.get() })
        ASSERT_TRUE(table().addEntry(route));
    const struct
    {
        const char* destination;
        const CRoutingEntry* best;
    } rows[] = {
        { "10.5.5.7", host.get() },
        { "10.5.5.8", lan.get() },
        { "10.5.6.1", subnet.get() },
        { "10.6.0.1", major.get() },
        { "11.0.0.1", fallback.get() },
        { "255.255.255.255", fallback.get() },
    };
    for (const auto& row : rows)
        EXPECT_EQ(table().getBestRoute(ip(row.destination)), row.best) << row.destination;

    // Host bits outside the mask: the network still takes every address its mask covers.
    auto loose = rip("172.16.1.9", "255.255.255.0", "2.2.2.2");
    ASSERT_TRUE(table().addEntry(loose.get()));
    EXPECT_EQ(table().getBestRoute(ip("172.16.1.200")), loose.get());
    EXPECT_EQ(table().getBestRoute(ip("10.5.5.7")), host.get());
    table().removeEntry(loose.get());
    EXPECT_EQ(table().getBestRoute(ip("172.16.1.200")), fallback.get());

    table().removeEntry(host.get());
    EXPECT_EQ(table().getBestRoute(ip("10.5.5.7")), lan.get());
    table().removeEntry(fallback.get());
    // Without a default route an uncovered address yields null, while covered ones are still
    // found.
    EXPECT_EQ(table().getBestRoute(ip("11.0.0.1")), nullptr);
    EXPECT_EQ(table().getBestRoute(ip("10.5.5.7")), lan.get());
    for (auto* route : { major.get(), subnet.get(), lan.get() })
        table().removeEntry(route);
}

TEST_F(RoutingTable, SortedLongestPrefixAndWithdrawal)
{
    auto a = rip("10.0.0.0", "255.0.0.0", "1.1.1.1");
    auto b = rip("10.2.0.0", "255.255.0.0", "1.1.1.1");
    auto c = rip("10.1.0.0", "255.255.0.0", "1.1.1.1");
    auto d = rip("10.0.0.0", "255.255.0.0", "1.1.1.1");
    for (auto* route : { a.get(), b.get(), c.get(), d.get() })
        ASSERT_TRUE(table().addEntry(route));
    std::vector<std::string> order;
    for (int i = 0; i < table().getNetworkCount(); ++i)
        order.push_back(table().getNetworkAt(i)->getNetworkAddress().toString() + "/"
            + std::to_string(table().getNetworkAt(i)->getSubnetMask().getMaskBits()));
    EXPECT_EQ(order, (std::vector<std::string> { "10.0.0.0/8", "10.0.0.0/16", "10.1.0.0/16", "10.2.0.0/16" }));
    EXPECT_EQ(table().getBestRoute(ip("10.1.2.3")), c.get());
    EXPECT_EQ(table().getBestRoute(ip("10.9.2.3")), a.get());
    EXPECT_EQ(table().getBestRoute(ip("11.0.0.1")), nullptr);

    // Discards the text of the four adds, so that the next comparison holds the withdrawal alone.
    fixture.takeOutput();
    table().removeEntry(c.get());
    EXPECT_EQ(fixture.takeOutput(),
        "RT: del 10.1.0.0 via 1.1.1.1, rip metric [120/1]\nRT: delete network route to 10.1.0.0\nRT: NET-RED "
        "10.1.0.0/16\n");
    EXPECT_EQ(table().findNetwork(ip("10.1.0.0"), ip("255.255.0.0")), nullptr);
    // A network that is not there: nothing written.
    table().removeEntry(c.get());
    EXPECT_EQ(fixture.takeOutput(), "");

    // Debugging off: the same change, nothing written.
    fixture.routing->setDebugRouting(false);
    // Two of the four networks are gone after this, which shows that the change happens even
    // though nothing is written.
    table().removeEntry(b.get());
    EXPECT_EQ(fixture.takeOutput(), "");
    EXPECT_EQ(table().getNetworkCount(), 2);
    // Two routes owned by this test are still linked and have to leave the table before they are
    // destroyed.
    table().removeAllNetworks();
}

TEST_F(RoutingTable, DefaultRouteAndGatewayOfLastResort)
{
    CIpAddress gateway;
    CIpAddress network;
    // An empty table has neither a gateway nor a last resort route; the results are false and
    // null.
    EXPECT_FALSE(table().getGatewayOfLastResort(gateway, network));
    EXPECT_EQ(table().getLastResortRoute(), nullptr);

    auto exterior = rip("10.0.0.0", "255.0.0.0", "1.1.1.1");
    // The flag is set before the route is entered, because addEntry derives the network's exterior
    // mark from it.
    exterior->setCandidateDefault(true);
    ASSERT_TRUE(table().addEntry(exterior.get()));
    EXPECT_TRUE(table().getNetworkAt(0)->isExterior());
    auto* byDefault = new CRoutingEntry('S', ip("0.0.0.0"), ip("0.0.0.0"), 0, ip("2.2.2.2"), nullptr, 1);
    ASSERT_TRUE(table().addEntry(byDefault));
    ASSERT_TRUE(table().getGatewayOfLastResort(gateway, network));
    EXPECT_EQ(gateway, ip("2.2.2.2"));
    EXPECT_EQ(network, ip("0.0.0.0"));
    EXPECT_EQ(table().getBestRoute(ip("99.1.1.1")), byDefault);
    table().removeAllNetworks();

    ASSERT_TRUE(table().addEntry(new CRoutingEntry('S', ip("0.0.0.0"), ip("0.0.0.0"), 0, CIpAddress(), nullptr, 1)));
    gateway = ip("9.9.9.9");
    ASSERT_TRUE(table().getGatewayOfLastResort(gateway, network));
    EXPECT_EQ(gateway, ip("0.0.0.0"));
    EXPECT_EQ(network, ip("0.0.0.0"));
}

TEST_F(RoutingTable, CandidateFlagMarksAndClearsExterior)
{
    auto marked = rip("10.1.0.0", "255.255.0.0", "1.1.1.1");
    marked->setCandidateDefault(true);
    ASSERT_TRUE(table().addEntry(marked.get()));
    std::string text = fixture.takeOutput();
    // Compares just the end of the text, because the usual add lines come first. Were the text
    // shorter than the suffix, the unsigned subtraction would wrap and substr would throw, so the
    // test could not pass by accident.
    EXPECT_EQ(text.substr(text.size() - std::string("\nRT: 10.1.0.0 is now exterior").size()),
        "\nRT: 10.1.0.0 is now exterior");
    // An equal path without the flag turns the network interior again, even though the first route
    // was marked.
    auto plain = rip("10.1.0.0", "255.255.0.0", "2.2.2.2");
    ASSERT_TRUE(table().addEntry(plain.get()));
    text = fixture.takeOutput();
    EXPECT_EQ(text.substr(text.size() - std::string("\nRT: 10.1.0.0 is now interior").size()),
        "\nRT: 10.1.0.0 is now interior");
    EXPECT_FALSE(table().getNetworkAt(0)->isExterior());
    table().removeAllNetworks();

    // A classful exterior network stays exterior: it counts as a default network.
    auto classful = rip("10.0.0.0", "255.0.0.0", "1.1.1.1");
    classful->setCandidateDefault(true);
    ASSERT_TRUE(table().addEntry(classful.get()));
    auto later = rip("10.0.0.0", "255.0.0.0", "2.2.2.2");
    ASSERT_TRUE(table().addEntry(later.get()));
    EXPECT_TRUE(table().getNetworkAt(0)->isExterior());
    table().removeAllNetworks();
}

TEST_F(RoutingTable, SnapshotOwnsItsClonesAndWritesNothing)
{
    auto learned = rip("10.0.0.0", "255.0.0.0", "1.1.1.1");
    ASSERT_TRUE(table().addEntry(learned.get()));
    ASSERT_TRUE(table().addEntry(new CRoutingEntry('C', ip("20.0.0.0"), ip("255.0.0.0"), 0, nullptr)));
    std::unique_ptr<CRoutingTable> copy = table().snapshot();
    ASSERT_EQ(copy->getNetworkCount(), 2);
    EXPECT_NE(copy->getNetworkAt(0)->getEntryAt(0), learned.get());
    EXPECT_TRUE(copy->getNetworkAt(0)->getEntryAt(0)->equals(*learned));
    fixture.takeOutput();
    copy->removeEntry(copy->getNetworkAt(1)->getEntryAt(0));
    EXPECT_EQ(fixture.takeOutput(), "");
    copy.reset(); // the clones go with it (the leak check sees any that stay)
    table().removeEntry(learned.get());
    EXPECT_EQ(table().getNetworkCount(), 1);
}

TEST_F(RoutingTable, KnowsWhichRoutesItHoldsAsTheyComeAndGo)
{
    // Both questions, the one that reads the route's own record and the one that only compares addresses.
    const auto holds = [](const CRoutingTable& in, const CRoutingEntry* route) {
        // The two queries must agree at each step; a mismatch is reported here, and the caller
        // then checks the answer itself.
        const bool live = in.holdsLiveEntry(route);
        EXPECT_EQ(live, in.holdsEntry(route));
        return live;
    };
    // Metric 2 matters: the next route has metric 1 and so replaces this one, where an equal
    // metric would make them share the network.
    auto first = rip("10.0.0.0", "255.0.0.0", "1.1.1.1", 2);
    EXPECT_FALSE(holds(table(), first.get()));
    ASSERT_TRUE(table().addEntry(first.get()));
    EXPECT_TRUE(holds(table(), first.get()));

    // Unlinked by a better path.
    auto better = rip("10.0.0.0", "255.0.0.0", "2.2.2.2", 1);
    ASSERT_TRUE(table().addEntry(better.get()));
    EXPECT_FALSE(holds(table(), first.get()));
    EXPECT_TRUE(holds(table(), better.get()));

    // The same object in another table and out of it again: neither answer leaks into the other table.
    CRoutingTable other(fixture.routing.get());
    ASSERT_TRUE(other.addEntry(first.get()));
    EXPECT_TRUE(holds(other, first.get()));
    EXPECT_FALSE(holds(table(), first.get()));
    // This route is now linked in two tables at once, and removing it from one must not change the
    // answer of the other.
    ASSERT_TRUE(other.addEntry(better.get()));
    EXPECT_FALSE(holds(other, first.get()));
    EXPECT_TRUE(holds(other, better.get()));
    other.removeEntry(better.get());
    EXPECT_FALSE(holds(other, better.get()));
    EXPECT_TRUE(holds(table(), better.get()));
    ASSERT_TRUE(other.addEntry(first.get()));
    other.removeAllNetworks();
    EXPECT_FALSE(holds(other, first.get()));

    // A snapshot holds its clones, not the live objects, and the live table keeps what it held.
    std::unique_ptr<CRoutingTable> copy = table().snapshot();
    EXPECT_FALSE(holds(*copy, better.get()));
    EXPECT_TRUE(holds(*copy, copy->getNetworkAt(0)->getEntryAt(0)));
    EXPECT_FALSE(holds(table(), copy->getNetworkAt(0)->getEntryAt(0)));
    copy.reset();
    EXPECT_TRUE(holds(table(), better.get()));

    // A network taken out as a whole lets go of its routes; entered again, the route is held again.
    table().removeNetwork(ip("10.0.0.0"), ip("255.0.0.0"));
    EXPECT_FALSE(holds(table(), better.get()));
    ASSERT_TRUE(table().addEntry(better.get()));
    EXPECT_TRUE(holds(table(), better.get()));
    // Unlinks the route before its unique_ptr destroys it.
    table().removeEntry(better.get());
    EXPECT_FALSE(holds(table(), better.get()));
    fixture.takeOutput();
}

} // namespace RoutingTableCases
