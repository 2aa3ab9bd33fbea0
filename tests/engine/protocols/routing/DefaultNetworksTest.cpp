/*
 * Checks what configuring a default network does to the routing table, the debug output and the
 * notified routing protocols. The fixture registers a recording protocol with the router's routing
 * process and turns routing debug on, so one addNetwork or removeNetwork call can be judged by the
 * exterior flag of the table entry, the "RT:" lines on the console and the recorded calls. Console
 * text and recorded calls pile up, so they are emptied before a step whose exact effect is
 * compared.
 */
#include "engine/protocols/routing/DefaultNetworks.h"
#include "tests/engine/protocols/routing/RecordingProtocol.h"
#include "tests/engine/protocols/routing/RouterFixture.h"

#include <gtest/gtest.h>

namespace DefaultNetworksCases {

using namespace Routing;
using Test::ip;

namespace {

class DefaultNetworks : public ::testing::Test
{
protected:
    DefaultNetworks()
        : protocol(fixture.routing->getRoutingTable(), fixture.routing.get())
    {
        fixture.routing->addRoutingProtocol(&protocol);
        fixture.routing->setDebugRouting(true);
        // Drops whatever the set-up printed, so that a test comparing with an empty string or one
        // exact line sees its own output alone.
        fixture.takeOutput();
    }
    // Empties the table while the routes in learned are still alive. Members are destroyed after
    // this body, learned first, so the table must let go of those pointers here.
    ~DefaultNetworks() override { fixture.routing->getRoutingTable()->removeAllNetworks(); }
    CDefaultNetworks& defaults() { return *fixture.routing->getDefaultNetworks(); }
    CRoutingEntry* learn(const char* network, const char* mask, const char* hop)
    {
        auto* route = new CRoutingEntry('R', ip(network), ip(mask), 1, ip(hop), fixture.ports[1], 120);
        // The fixture owns the route and the routing process gets the bare pointer, so the
        // returned pointer stays valid until the test ends.
        learned.emplace_back(route);
        fixture.routing->addRoute(route);
        return route;
    }

    ::Test::CRouterFixture fixture;
    ::Test::CRecordingProtocol protocol;
    // Declared after fixture and protocol, so these routes are freed while the routing process
    // still exists.
    std::vector<std::unique_ptr<CRoutingEntry>> learned;
};

} // namespace

TEST_F(DefaultNetworks, ZeroNetworkIsRememberedSilently)
{
    EXPECT_TRUE(defaults().isDefaultNetwork(ip("0.0.0.0")));
    defaults().addNetwork(ip("0.0.0.0"));
    EXPECT_EQ(defaults().getConfiguredNetworks().size(), 1u);
    EXPECT_EQ(fixture.takeOutput(), "");
    EXPECT_TRUE(protocol.calls.empty());
    defaults().removeNetwork(ip("0.0.0.0"));
    EXPECT_TRUE(defaults().getConfiguredNetworks().empty());
}

TEST_F(DefaultNetworks, ClassfulNetworkInTheTableBecomesExterior)
{
    learn("30.0.0.0", "255.0.0.0", "20.0.0.2");
    fixture.takeOutput();
    protocol.calls.clear();
    defaults().addNetwork(ip("30.0.0.0"));
    EXPECT_EQ(fixture.takeOutput(), "RT: 30.0.0.0 is now exterior\n");
    EXPECT_TRUE(fixture.routing->getRoutingTable()->findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->isExterior());
    // The notified route is not the learned one: it names the network itself as next hop and
    // carries distance 1 and metric 0, while the port is the one the learned route leaves by.
    EXPECT_EQ(protocol.calls,
        (std::vector<std::string> { "changed 30.0.0.0/8 via 30.0.0.0 [1/0] default FastEthernet0/1" }));
    EXPECT_TRUE(defaults().isDefaultNetwork(ip("30.0.0.0")));

    defaults().addNetwork(ip("30.0.0.0")); // again: nothing
    EXPECT_EQ(fixture.takeOutput(), "");
    EXPECT_EQ(protocol.calls.size(), 1u);

    defaults().removeNetwork(ip("30.0.0.0"));
    EXPECT_EQ(fixture.takeOutput(), "RT: 30.0.0.0 is now interior\n");
    // Withdrawal is announced as a change too, with metric 4294967295, the largest unsigned 32-bit
    // value, in place of 0.
    EXPECT_EQ(protocol.calls.back(), "changed 30.0.0.0/8 via 30.0.0.0 [1/4294967295] default FastEthernet0/1");
    EXPECT_FALSE(fixture.routing->getRoutingTable()->findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->isExterior());
}

TEST_F(DefaultNetworks, SubnetOnlyRemembersAndLaterRouteIsMarkedOnRefresh)
{
    learn("30.1.0.0", "255.255.0.0", "20.0.0.2");
    defaults().addNetwork(ip("30.0.0.0"));
    EXPECT_TRUE(defaults().isDefaultNetwork(ip("30.0.0.0")));
    EXPECT_FALSE(fixture.routing->getRoutingTable()->getNetworkAt(0)->isExterior());
    EXPECT_FALSE(defaults().isDefaultNetwork(ip("30.1.0.0")));

    defaults().addNetwork(ip("172.16.0.0"));
    fixture.takeOutput();
    learn("172.16.0.0", "255.255.0.0", "20.0.0.2"); // a default network now: exterior on entry
    const std::string text = fixture.takeOutput();
    // The expected ending is 31 characters long: the newline, "RT: ", ten for the address and
    // sixteen for " is now exterior". Comparing the tail skips the lines printed for adding the
    // route itself.
    EXPECT_EQ(text.substr(text.size() - 31), "\nRT: 172.16.0.0 is now exterior") << text;
    EXPECT_TRUE(
        fixture.routing->getRoutingTable()->findNetwork(ip("172.16.0.0"), ip("255.255.0.0"))->isExterior());
}

TEST_F(DefaultNetworks, SubnetAddressCreatesAndRemovesAnAutomaticStaticRoute)
{
    learn("30.1.0.0", "255.255.0.0", "20.0.0.2");
    defaults().addNetwork(ip("30.1.0.0"));
    ASSERT_EQ(fixture.routing->getStaticRouteCount(), 1);
    const CStaticRoute* route = fixture.routing->getStaticRouteAt(0);
    EXPECT_TRUE(route->isAutomatic());
    EXPECT_EQ(route->getNetwork(), ip("30.0.0.0"));
    EXPECT_EQ(route->getSubnetMask(), ip("255.0.0.0"));
    EXPECT_EQ(route->getNextHop(), ip("30.1.0.0"));
    EXPECT_EQ(route->getAdminDistance(), 1u);
    EXPECT_TRUE(route->isInstalled());
    EXPECT_EQ(defaults().getSubnetDefaults().size(), 1u);

    defaults().removeNetwork(ip("30.1.0.0"));
    EXPECT_EQ(fixture.routing->getStaticRouteCount(), 0);
    EXPECT_EQ(fixture.routing->getRoutingTable()->findNetwork(ip("30.0.0.0"), ip("255.0.0.0")), nullptr);
    EXPECT_TRUE(defaults().getSubnetDefaults().empty());
}

TEST_F(DefaultNetworks, ResolvePortEndsOnALoop)
{
    CRoutingTable& table = *fixture.routing->getRoutingTable();
    ASSERT_TRUE(table.addEntry(new CRoutingEntry('S', ip("30.0.0.0"), ip("255.0.0.0"), 0, ip("40.0.0.1"), nullptr, 1)));
    ASSERT_TRUE(table.addEntry(new CRoutingEntry('S', ip("40.0.0.0"), ip("255.0.0.0"), 0, ip("30.0.0.1"), nullptr, 1)));
    EXPECT_EQ(defaults().resolvePort(ip("30.0.0.5")), nullptr);
    EXPECT_EQ(defaults().resolvePort(ip("50.0.0.5")), nullptr);
    ASSERT_TRUE(table.addEntry(new CRoutingEntry('S', ip("50.0.0.0"), ip("255.0.0.0"), 0, ip("20.0.0.2"), nullptr, 1)));
    EXPECT_EQ(defaults().resolvePort(ip("50.0.0.5")), fixture.ports[1]);

    // A candidate that resolves to no port is remembered and marked, but no protocol is told.
    protocol.calls.clear();
    defaults().addNetwork(ip("30.0.0.0"));
    EXPECT_TRUE(table.findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->isExterior());
    EXPECT_TRUE(protocol.calls.empty());
}

TEST_F(DefaultNetworks, DirectlyConnectedCandidate)
{
    EXPECT_FALSE(defaults().hasDirectlyConnectedCandidate(true));
    defaults().addNetwork(ip("10.0.0.0")); // the connected 10.0.0.0/24
    EXPECT_TRUE(defaults().hasDirectlyConnectedCandidate(false));
    defaults().clear();
    EXPECT_TRUE(defaults().getConfiguredNetworks().empty());
}

} // namespace DefaultNetworksCases
