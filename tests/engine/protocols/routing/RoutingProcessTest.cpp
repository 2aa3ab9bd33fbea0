#include "engine/catalogue/steps/Routing.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "tests/engine/protocols/routing/RecordingProtocol.h"
#include "tests/engine/protocols/routing/RouterFixture.h"
#include "tests/support/WindowProbe.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace RoutingProcessCases {

using namespace Routing;
using Test::ip;

namespace {

// Shared set-up for the cases below. fixture must be declared before protocol, because the
// recording protocol is built from the routing process and its table, and it is therefore also
// destroyed after it.
class RoutingProcess : public ::testing::Test
{
protected:
    // The protocol is registered here once, so each test starts with one registration. Output
    // logged during set-up is thrown away, which lets tests compare debug text exactly.
    RoutingProcess()
        : protocol(fixture.routing->getRoutingTable(), fixture.routing.get())
    {
        fixture.routing->addRoutingProtocol(&protocol);
        fixture.takeOutput();
    }
    CRoutingProcess& routing() { return *fixture.routing; }
    CRoutingTable& table() { return *fixture.routing->getRoutingTable(); }
    ::Test::CCaptureProcess& out(int index) { return fixture.capture(index); }
    // Hands a new route with a next hop and no exit port to the routing process. Callers do not
    // delete it. Being configured does not mean being in the table, so tests check
    // getStaticRouteCount() and hasNetwork() separately.
    void addStatic(const char* network, const char* mask, const char* hop, int distance = 1)
    {
        routing().addStaticRoute(new CStaticRoute(ip(network), ip(mask), ip(hop), nullptr, distance));
    }
    bool hasNetwork(const char* network, const char* mask) { return table().findNetwork(ip(network), ip(mask)); }
    // A frame instance of a traffic record of the test's own.
    Traffic::CFrameInstance* openFrame()
    {
        return Traffic::openOwnEvent(fixture.router.get(), 0, 0x0000FF, QStringLiteral("test"));
    }
    // Lists the decision steps recorded in the frame, in the order they were taken. The names have
    // to be read before closeOwnEvent() is called on the frame.
    static std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame)
    {
        std::vector<std::string> names;
        for (int i = 0; i < frame->getDecisionCount(); ++i)
            names.push_back(frame->getDecisionAt(i)->getNode()->getName());
        return names;
    }
    // Null when the sent item is not an IP packet or its payload is not ICMP, so a failed cast
    // shows up as a null pointer at the caller.
    const Icmp::CIcmpMessage* icmpOf(const ::Test::CSent& sent)
    {
        return sent.ip() ? dynamic_cast<const Icmp::CIcmpMessage*>(sent.ip()->getPayload()) : nullptr;
    }

    ::Test::CRouterFixture fixture;
    ::Test::CRecordingProtocol protocol;
};



} // namespace

TEST_F(RoutingProcess, TheTableWindowIsToldOfChangesAndClosedAtOnceOnResetAndDeletion)
{
    ::Test::ensureCoreApplication();
    ::Test::CWindowProbe window(CRoutingProcess::kRefreshTableEvent, CRoutingProcess::kCloseTableEvent);
    // The receiver is a QObject reached by events: a refresh is posted and waits to be taken,
    // while a close arrives before the call that causes it returns.
    routing().setGuiReceiver(&window);
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2");
    // Changes are posted, never delivered on the spot.
    EXPECT_EQ(window.refreshes, 0);
    EXPECT_GE(window.takeRefreshes(), 1);
    routing().reset();
    EXPECT_EQ(window.closes, 1) << "a reset closes the window before it returns";
    // No refresh is left over after the close, although the reset also emptied the table.
    EXPECT_EQ(window.takeRefreshes(), 0);

    // A second process on the same router, so that deleting it leaves the fixture's own process
    // alone.
    auto second = std::make_unique<CRoutingProcess>(fixture.router.get());
    ::Test::CWindowProbe other(CRoutingProcess::kRefreshTableEvent, CRoutingProcess::kCloseTableEvent);
    second->setGuiReceiver(&other);
    second.reset();
    EXPECT_EQ(other.closes, 1) << "a deleted routing process closes its window";

    // A window that went first is never reached.
    auto third = std::make_unique<CRoutingProcess>(fixture.router.get());
    {
        ::Test::CWindowProbe gone(CRoutingProcess::kRefreshTableEvent, CRoutingProcess::kCloseTableEvent);
        third->setGuiReceiver(&gone);
    }
    // The inner scope has destroyed the window without telling the process, so the receiver must
    // have become null by itself. Deleting the process then has no window to close.
    EXPECT_EQ(third->getGuiReceiver(), nullptr);
    EXPECT_NO_FATAL_FAILURE(third.reset());
    // window is a local and dies before the fixture, so the link is cut first.
    routing().setGuiReceiver(nullptr);
}

TEST_F(RoutingProcess, ConnectedRoutesFollowLineProtocol)
{
    // Both interfaces are up after set-up, so each contributes one connected route.
    ASSERT_EQ(routing().getConnectedRouteCount(), 2);
    ASSERT_EQ(table().getNetworkCount(), 2);
    const CRoutingEntry* route = table().getNetworkAt(0)->getEntryAt(0);
    EXPECT_EQ(route->getNetwork(), ip("10.0.0.0"));
    EXPECT_EQ(route->getSubnetMask(), ip("255.255.255.0"));
    EXPECT_EQ(route->getAdminDistance(), 0u);
    EXPECT_EQ(route->getMetric(), 0u);
    EXPECT_EQ(route->getPort(), fixture.ports[0]);
}

TEST_F(RoutingProcess, ForwardsBetweenSubnetsDecrementingTtl)
{
    routing().setDebugPacket(true);
    fixture.takeOutput();
    // A frame instance is passed along so that the decisions can be read back. The test opened it
    // and has to close it once the steps are checked.
    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "20.0.0.2", 128, frame));
    ASSERT_EQ(out(1).sent.size(), 1u);
    const ::Test::CSent& sent = out(1).sent[0];
    EXPECT_EQ(sent.port, fixture.ports[1]);
    // The destination is on a connected network, so the next hop is the destination itself and no
    // gateway is involved.
    EXPECT_EQ(sent.nextHop, ip("20.0.0.2"));
    // The arrival port travels with a forwarded packet. A packet that the router originates
    // carries null there instead, as the time-exceeded test checks.
    EXPECT_EQ(sent.arrival, fixture.ports[0]);
    EXPECT_EQ(sent.ip()->getTtl(), 127);
    EXPECT_EQ(sent.ip()->getSourceAddress(), ip("10.0.0.2"));
    EXPECT_TRUE(out(0).sent.empty());
    // For a connected route the exit port is set between the match and the TTL step. The other
    // route kinds differ at that point.
    EXPECT_EQ(stepNames(frame),
        (std::vector<std::string> { "CRoutingProcess_lookup_table_in", "CRoutingProcess_matching_entry_ps",
            "CRoutingProcess_connectedroute_set_port_ps", "CRoutingProcess_decrement_ttl_ps" }));
    Traffic::closeOwnEvent(frame);
    EXPECT_EQ(fixture.takeOutput(),
        "\nIP: tableid=0, s=10.0.0.2 (FastEthernet0/0), d=20.0.0.2 (FastEthernet0/1), routed via RIB"
        "\nIP: s=10.0.0.2 (FastEthernet0/0), d=20.0.0.2 (FastEthernet0/1), g=20.0.0.2, len 40, forward");

    // TTL 2 still leaves, with 1.
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "20.0.0.2", 2));
    EXPECT_EQ(out(1).sent.back().ip()->getTtl(), 1);
}

// A packet arriving with TTL 1 would leave with 0, so it is dropped and an ICMP error goes back.
// The call still answers true, because the error was sent.
TEST_F(RoutingProcess, TtlExpiryAnswersTimeExceededFromTheLeavingInterface)
{
    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "20.0.0.2", 1, frame));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);
    EXPECT_TRUE(out(1).sent.empty());
    ASSERT_EQ(out(0).sent.size(), 1u);
    const ::Test::CSent& error = out(0).sent[0];
    EXPECT_EQ(error.ip()->getDestinationAddress(), ip("10.0.0.2"));
    EXPECT_EQ(error.ip()->getSourceAddress(), ip("10.0.0.1"));
    EXPECT_EQ(error.ip()->getProtocol(), 1);
    ASSERT_NE(icmpOf(error), nullptr);
    EXPECT_EQ(icmpOf(error)->getType(), Icmp::CIcmpMessage::eTimeExceeded);
    EXPECT_EQ(icmpOf(error)->getIdentifier(), 7); // the job waiting for the echo gets it
    // The error quotes the packet that expired, which lets the sender see which destination was
    // meant.
    const auto* offending = dynamic_cast<const Ip::CIpHeader*>(icmpOf(error)->getPayload());
    ASSERT_NE(offending, nullptr);
    EXPECT_EQ(offending->getDestinationAddress(), ip("20.0.0.2"));
    EXPECT_EQ(error.arrival, nullptr); // originated here, not forwarded

    // TTL 0 too.
    fixture.receive(0, "10.0.0.2", "20.0.0.2", 0);
    // No time passed since the first error, so the one-second hold on unreachables does not limit
    // time-exceeded messages.
    EXPECT_EQ(out(0).sent.size(), 2u);
}

// The first unroutable packet is answered and starts a hold. Packets that arrive during the hold
// are logged and dropped without an answer, and once it has run out the next one is answered
// again.
TEST_F(RoutingProcess, NoRouteAnswersHostUnreachableOncePerSecond)
{
    routing().setDebugPacket(true);
    fixture.takeOutput();
    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "99.0.0.1", 64, frame));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);
    const std::string text = fixture.takeOutput();
    // rfind with position 0 tests for a prefix. Sending the ICMP answer may log further lines
    // after this one, so the whole text is not compared.
    EXPECT_EQ(text.rfind("\nIP: s=10.0.0.2 (FastEthernet0/0), d=99.0.0.1 len 40, unroutable", 0), 0u) << text;
    ASSERT_EQ(out(0).sent.size(), 1u);
    EXPECT_EQ(icmpOf(out(0).sent[0])->getType(), Icmp::CIcmpMessage::eDestinationUnreachable);
    EXPECT_EQ(icmpOf(out(0).sent[0])->getCode(), Icmp::CIcmpMessage::eHostUnreachable);
    EXPECT_TRUE(routing().isUnreachableHoldRunning());

    // The hold is still running, so no error goes out and the result turns false. Now the
    // unroutable line is the complete output.
    EXPECT_FALSE(fixture.receive(0, "10.0.0.2", "99.0.0.1"));
    EXPECT_EQ(out(0).sent.size(), 1u);
    EXPECT_EQ(fixture.takeOutput(), "\nIP: s=10.0.0.2 (FastEthernet0/0), d=99.0.0.1 len 40, unroutable");

    // 1005 takes the simulated clock just past the one-second hold.
    fixture.time.runFor(1005);
    EXPECT_FALSE(routing().isUnreachableHoldRunning());
    fixture.receive(0, "10.0.0.2", "99.0.0.1");
    EXPECT_EQ(out(0).sent.size(), 2u);
}

// Answering an unreachable with another could go on without end, and a packet of the router's own
// has no arrival port to send an error back through. In both cases the hold must stay off, as no
// error was sent.
TEST_F(RoutingProcess, UnreachableCarryingUnreachableOrLocalGetsNoError)
{
    auto* inner = new Icmp::CIcmpMessage(Icmp::CIcmpMessage::eDestinationUnreachable, 1, 0);
    Ip::CIpHeader packet(1, ip("10.0.0.2"), ip("99.0.0.1"), inner);
    EXPECT_FALSE(fixture.dispatcher->processReceive(&packet, fixture.ports[0], nullptr, nullptr, nullptr));
    EXPECT_TRUE(out(0).sent.empty());

    Icmp::CIcmpMessage echo(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    Param::CIpParam param;
    param.setDestination(ip("99.0.0.1"));
    // The null port leaves the choice of exit to the look-up, which finds no route for 99.0.0.1.
    EXPECT_FALSE(routing().processSend(&echo, nullptr, &param, &fixture.icmp, nullptr));
    EXPECT_TRUE(out(0).sent.empty());
    EXPECT_FALSE(routing().isUnreachableHoldRunning());
}

TEST_F(RoutingProcess, RecursiveStaticRoutesResolveToTheConnectedNextHop)
{
    // Configured before the route its next hop depends on: a second pass installs it.
    addStatic("40.0.0.0", "255.0.0.0", "30.0.0.9");
    EXPECT_FALSE(hasNetwork("40.0.0.0", "255.0.0.0"));
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2");
    EXPECT_TRUE(hasNetwork("30.0.0.0", "255.0.0.0"));
    EXPECT_TRUE(hasNetwork("40.0.0.0", "255.0.0.0"));
    EXPECT_TRUE(routing().getStaticRouteAt(0)->isInstalled());

    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "40.0.0.1", 10, frame));
    ASSERT_EQ(out(1).sent.size(), 1u);
    EXPECT_EQ(out(1).sent[0].nextHop, ip("20.0.0.2"));
    // The TTL falls by one for the router, however many look-ups the chain took: 10 becomes 9.
    EXPECT_EQ(out(1).sent[0].ip()->getTtl(), 9);
    // Resolved to a connected network: no step between the match and the TTL.
    EXPECT_EQ(stepNames(frame),
        (std::vector<std::string> { "CRoutingProcess_lookup_table_in", "CRoutingProcess_matching_entry_ps",
            "CRoutingProcess_decrement_ttl_ps" }));
    Traffic::closeOwnEvent(frame);
}

TEST_F(RoutingProcess, StaticChainsThatLoopOrEndNowhereAreUnroutable)
{
    // Entered into the table directly: the installation checks would never let them in.
    ASSERT_TRUE(table().addEntry(new CRoutingEntry('S', ip("30.0.0.0"), ip("255.0.0.0"), 0, ip("40.0.0.1"), nullptr, 1)));
    ASSERT_TRUE(table().addEntry(new CRoutingEntry('S', ip("40.0.0.0"), ip("255.0.0.0"), 0, ip("30.0.0.1"), nullptr, 1)));
    ASSERT_TRUE(table().addEntry(new CRoutingEntry('S', ip("50.0.0.0"), ip("255.0.0.0"), 0, ip("60.0.0.1"), nullptr, 1)));
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "30.0.0.5"));
    EXPECT_TRUE(out(1).sent.empty());
    ASSERT_EQ(out(0).sent.size(), 1u);
    EXPECT_EQ(icmpOf(out(0).sent[0])->getCode(), Icmp::CIcmpMessage::eHostUnreachable);

    // Without this wait the hold from the first error would suppress the second one.
    fixture.time.runFor(1005);
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "50.0.0.5"));
    EXPECT_EQ(out(0).sent.size(), 2u);
    EXPECT_TRUE(out(1).sent.empty());
}

// Walks through what keeps a configured static route out of the table and how routes to one
// network compete. The steps build on each other, since each works on the list and table left by
// the ones before.
TEST_F(RoutingProcess, StaticInstallationRules)
{
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2", 255); // never installed
    EXPECT_FALSE(hasNetwork("30.0.0.0", "255.0.0.0"));
    addStatic("20.0.0.1", "255.255.255.255", "10.0.0.2"); // an own interface address
    EXPECT_FALSE(hasNetwork("20.0.0.1", "255.255.255.255"));
    addStatic("60.0.0.0", "255.0.0.0", "60.0.0.1"); // reachable only through itself
    EXPECT_FALSE(hasNetwork("60.0.0.0", "255.0.0.0"));
    // Routes that were refused by the table remain configured, so they can be installed later if
    // the situation changes.
    EXPECT_EQ(routing().getStaticRouteCount(), 3);

    // The same route with the same distance changes nothing; with another distance it replaces the old one.
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2", 255);
    EXPECT_EQ(routing().getStaticRouteCount(), 3);
    protocol.calls.clear();
    // Distance 5 can be installed where 255 could not. The old entry is replaced in the configured
    // list, so the count stays 3, and the protocol hears of a static route just once.
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2", 5);
    EXPECT_EQ(routing().getStaticRouteCount(), 3);
    ASSERT_TRUE(hasNetwork("30.0.0.0", "255.0.0.0"));
    EXPECT_EQ(table().findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->getEntryAt(0)->getAdminDistance(), 5u);
    EXPECT_EQ(protocol.calls, (std::vector<std::string> { "staticAdded" }));

    // An equal-cost static route joins it; a better one replaces the network.
    addStatic("30.0.0.0", "255.0.0.0", "10.0.0.2", 5);
    // Two routes with distance 5 and different next hops share the network entry.
    EXPECT_EQ(table().findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->getEntryCount(), 2);
    addStatic("30.0.0.0", "255.0.0.0", "10.0.0.3", 1);
    // Distance 1 beats 5, so both older routes give way and one entry is left.
    EXPECT_EQ(table().findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->getEntryCount(), 1);

    // Removing a route that is not configured answers false.
    EXPECT_FALSE(routing().removeStaticRoute(CStaticRoute(ip("31.0.0.0"), ip("255.0.0.0"), ip("1.1.1.1"), nullptr, 1)));
}

TEST_F(RoutingProcess, RemovingAStaticRouteWithdrawsTheOnesThatDependedOnIt)
{
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2");
    addStatic("40.0.0.0", "255.0.0.0", "30.0.0.9");
    ASSERT_TRUE(hasNetwork("40.0.0.0", "255.0.0.0"));
    protocol.calls.clear();
    // The argument is a temporary used as a description. The configured route is found by value,
    // not by address.
    EXPECT_TRUE(routing().removeStaticRoute(CStaticRoute(ip("30.0.0.0"), ip("255.0.0.0"), ip("20.0.0.2"), nullptr, 1)));
    EXPECT_FALSE(hasNetwork("30.0.0.0", "255.0.0.0"));
    EXPECT_FALSE(hasNetwork("40.0.0.0", "255.0.0.0"));
    // The dependent route loses its place in the table but remains configured, marked as not
    // installed.
    EXPECT_EQ(routing().getStaticRouteCount(), 1);
    EXPECT_FALSE(routing().getStaticRouteAt(0)->isInstalled());
    // The order matters: the removed route and its static notice come first, and the dependent
    // route follows from the check made afterwards.
    EXPECT_EQ(protocol.calls,
        (std::vector<std::string> { "removed 30.0.0.0/8", "staticRemoved", "removed 40.0.0.0/8" }));

    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2"); // reinstates the waiting one
    EXPECT_TRUE(hasNetwork("40.0.0.0", "255.0.0.0"));
}

TEST_F(RoutingProcess, InterfaceStaticRouteIsAnnouncedAndFollowsTheInterface)
{
    // An invalid next hop with an exit port makes this a route through an interface. Protocols
    // hear of it by a change notice as well.
    routing().addStaticRoute(new CStaticRoute(ip("30.0.0.0"), ip("255.0.0.0"), CIpAddress(), fixture.ports[1], 1));
    ASSERT_TRUE(hasNetwork("30.0.0.0", "255.0.0.0"));
    // The brackets hold distance and metric, so [1/0] is distance 1 and metric 0. The invalid next
    // hop prints as 0.0.0.0.
    EXPECT_EQ(protocol.calls.back(), "changed 30.0.0.0/8 via 0.0.0.0 [1/0] FastEthernet0/1");

    Traffic::CFrameInstance* frame = openFrame();
    fixture.receive(0, "10.0.0.2", "30.0.0.7", 9, frame);
    ASSERT_EQ(out(1).sent.size(), 1u);
    // The route names no gateway, so the packet's own destination becomes the next hop.
    EXPECT_EQ(out(1).sent[0].nextHop, ip("30.0.0.7"));
    // Index 2 is the step after the look-up and the match. Here it sets the port from a static
    // route, where a connected route has its own step.
    EXPECT_EQ(stepNames(frame)[2], "CRoutingProcess_static_route_set_port_ps");
    Traffic::closeOwnEvent(frame);

    // Line protocol down: the connected route and the static route through the interface leave.
    fixture.ports[1]->setProtocolUp(false);
    EXPECT_FALSE(hasNetwork("30.0.0.0", "255.0.0.0"));
    EXPECT_FALSE(hasNetwork("20.0.0.0", "255.255.255.0"));
    EXPECT_EQ(routing().getConnectedRouteCount(), 1);
    // Losing the interface takes the route out of the table but not out of the configuration,
    // which is why bringing the line up again restores it.
    EXPECT_EQ(routing().getStaticRouteCount(), 1);
    fixture.ports[1]->setProtocolUp(true);
    EXPECT_TRUE(hasNetwork("20.0.0.0", "255.255.255.0"));
    EXPECT_TRUE(hasNetwork("30.0.0.0", "255.0.0.0"));

    // Removing it announces the withdrawal first.
    protocol.calls.clear();
    routing().removeStaticRoute(CStaticRoute(ip("30.0.0.0"), ip("255.0.0.0"), CIpAddress(), fixture.ports[1], 1));
    ASSERT_FALSE(protocol.calls.empty());
    // 4294967295 is 0xFFFFFFFF, the largest unsigned 32-bit metric. A change notice with it stands
    // for the withdrawal, and must reach the protocol before the removal notices.
    EXPECT_EQ(protocol.calls.front(), "changed 30.0.0.0/8 via 0.0.0.0 [1/4294967295] FastEthernet0/1");

    // A removed port takes its configured static routes with it.
    routing().addStaticRoute(new CStaticRoute(ip("31.0.0.0"), ip("255.0.0.0"), CIpAddress(), fixture.ports[1], 1));
    Port::CPortEvent removed(fixture.router.get(), fixture.ports[1], Port::ePortRemoved);
    // The event is handed over directly, so the port object itself still exists while its static
    // routes are dropped from the configuration.
    routing().processEvent(&removed);
    EXPECT_EQ(routing().getStaticRouteCount(), 0);
}

// Checks the debug lines and table changes for link events, a new address and a removed one. The
// first two events are built by hand and passed straight to processEvent(), without changing the
// state of the port.
TEST_F(RoutingProcess, InterfaceEventLines)
{
    routing().setDebugRouting(true);
    fixture.takeOutput();
    Port::CPortEvent down(fixture.router.get(), fixture.ports[0], Port::eLinkDown);
    routing().processEvent(&down);
    Port::CPortEvent up(fixture.router.get(), fixture.ports[0], Port::eLinkUp);
    routing().processEvent(&up);
    EXPECT_EQ(fixture.takeOutput(),
        "\nRT: interface FastEthernet0/0 removed from routing table\nRT: interface FastEthernet0/0 added to "
        "routing table");
    // The connected route went out and came back, so the table is the same size as before.
    EXPECT_EQ(table().getNetworkCount(), 2);

    // A new address replaces the connected route.
    fixture.ports[0]->setIpAddress(ip("10.2.2.1"), ip("255.255.255.0"));
    EXPECT_FALSE(hasNetwork("10.0.0.0", "255.255.255.0"));
    EXPECT_TRUE(hasNetwork("10.2.2.0", "255.255.255.0"));
    std::string text = fixture.takeOutput();
    const std::string added = "\nRT: interface FastEthernet0/0 added to routing table\n";
    ASSERT_GE(text.size(), added.size());
    // Pruning the old route may log lines first, so the end of the text is compared. Here the line
    // is followed by a newline, which the link-up line above does not have.
    EXPECT_EQ(text.substr(text.size() - added.size()), added) << text;

    // Removing the address prunes and enters nothing.
    fixture.ports[0]->setIpAddress(CIpAddress(), CIpAddress());
    text = fixture.takeOutput();
    // This text starts without a newline, unlike the link lines. Only its beginning is compared,
    // as for a prefix.
    EXPECT_EQ(text.rfind("RT: Pruning routes for FastEthernet0/0\nRT: delete route to 10.2.2.0 via 0.0.0.0, "
                         "FastEthernet0/0\nRT: NET-RED 10.2.2.0/24\n",
                  0),
        0u)
        << text;
    EXPECT_EQ(table().getNetworkCount(), 1);
    EXPECT_EQ(routing().getConnectedRouteCount(), 1);
}

// The destinations include addresses of the other interface: local delivery depends on the
// address, not on the port of arrival. TTL 1 is enough, as no forwarding takes place and the TTL
// is not checked.
TEST_F(RoutingProcess, OwnAddressesAreDeliveredLocally)
{
    // Received for the interface address, its network address and its directed broadcast.
    for (const char* destination : { "10.0.0.1", "20.0.0.0", "20.0.0.255", "255.255.255.255" })
        EXPECT_TRUE(fixture.receive(0, "10.0.0.2", destination, 1)) << destination;
    ASSERT_EQ(fixture.icmp.received.size(), 4u);
    EXPECT_EQ(fixture.icmp.sources[0], ip("10.0.0.2"));
    EXPECT_EQ(fixture.icmp.ports[0], fixture.ports[0]);

    // An unknown protocol gets a protocol-unreachable answer.
    EXPECT_TRUE(fixture.receive(0, "10.0.0.2", "10.0.0.1", 64, nullptr, 47));
    ASSERT_EQ(out(0).sent.size(), 1u);
    EXPECT_EQ(icmpOf(out(0).sent[0])->getCode(), Icmp::CIcmpMessage::eProtocolUnreachable);
}

TEST_F(RoutingProcess, PacketsFromOurselvesAreDropped)
{
    routing().setDebugPacket(true);
    fixture.takeOutput();
    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_FALSE(fixture.receive(0, "20.0.0.1", "20.0.0.9", 1, frame));
    EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CRoutingProcess_receive_local_packet" }));
    Traffic::closeOwnEvent(frame);
    // The look-up is logged before the packet is recognised as local, so both lines appear, while
    // the frame records just the one step.
    EXPECT_EQ(fixture.takeOutput(),
        "\nIP: tableid=0, s=20.0.0.1 (FastEthernet0/0), d=20.0.0.9 (FastEthernet0/1), routed via RIB"
        "\nIP: s=20.0.0.1 (FastEthernet0/0), d=20.0.0.9 (FastEthernet0/1), len 40, rcvd local pkt");
    EXPECT_TRUE(out(0).sent.empty());
    EXPECT_TRUE(out(1).sent.empty());
}

// A packet to an own address passes through the send path and then the receive path, but the
// hand-over to ICMP is queued. This keeps the receiver from running inside the sender's call.
TEST_F(RoutingProcess, RouterPingingItselfIsDeliveredAfterThePass)
{
    routing().setDebugPacket(true);
    fixture.takeOutput();
    Icmp::CIcmpMessage echo(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    Param::CIpParam param;
    param.setDestination(ip("10.0.0.1"));
    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_TRUE(routing().processSend(&echo, nullptr, &param, &fixture.icmp, frame));
    Traffic::closeOwnEvent(frame);
    // The call has returned true, yet ICMP has seen nothing: the packet waits in the queue until
    // simulated time moves.
    EXPECT_TRUE(fixture.icmp.received.empty());
    EXPECT_EQ(routing().getLocalDeliveryQueueLength(), 1u);
    // The first pair of lines comes from sending, with the source marked local. The second pair
    // comes from receiving, where the source shows the interface. Both are logged within the call,
    // before the delivery.
    EXPECT_EQ(fixture.takeOutput(),
        "\nIP: tableid=0, s=10.0.0.1 (local), d=10.0.0.1 (FastEthernet0/0), routed via RIB"
        "\nIP: s=10.0.0.1 (local), d=10.0.0.1 (FastEthernet0/0), len 40, sending"
        "\nIP: tableid=0, s=10.0.0.1 (FastEthernet0/0), d=10.0.0.1 (FastEthernet0/0), routed via RIB"
        "\nIP: s=10.0.0.1 (FastEthernet0/0), d=10.0.0.1 (FastEthernet0/0), len 40, rcvd 3");
    fixture.time.runFor(10);
    ASSERT_EQ(fixture.icmp.received.size(), 1u);
    EXPECT_EQ(fixture.icmp.sources[0], ip("10.0.0.1"));
    EXPECT_EQ(routing().getLocalDeliveryQueueLength(), 0u);
}

TEST_F(RoutingProcess, OutputChoosesSourceAndHandlesBroadcasts)
{
    Icmp::CIcmpMessage echo(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    Param::CIpParam param;
    param.setDestination(ip("20.0.0.7"));
    // The value ends up as the TTL, as checked below. With 0 the packet gets the default of 255
    // instead.
    param.setValue(9);
    EXPECT_TRUE(routing().processSend(&echo, nullptr, &param, &fixture.icmp, nullptr));
    ASSERT_EQ(out(1).sent.size(), 1u);
    // No source was given, so the address of the port that the route leads to is used.
    EXPECT_EQ(out(1).sent[0].ip()->getSourceAddress(), ip("20.0.0.1"));
    EXPECT_EQ(out(1).sent[0].ip()->getTtl(), 9); // a local packet keeps its TTL
    EXPECT_EQ(out(1).sent[0].ip()->getProtocol(), 1);

    // Broadcast through the named port only, without a look-up.
    param.setDestination(CIpAddress::broadcastAddress());
    param.setValue(0);
    EXPECT_TRUE(routing().processSend(&echo, fixture.ports[0], &param, &fixture.icmp, nullptr));
    ASSERT_EQ(out(0).sent.size(), 1u);
    EXPECT_EQ(out(0).sent[0].nextHop, CIpAddress::broadcastAddress());
    // With a named port the source is that port's address.
    EXPECT_EQ(out(0).sent[0].ip()->getSourceAddress(), ip("10.0.0.1"));
    EXPECT_EQ(out(0).sent[0].ip()->getTtl(), 255);
    // Without a port it is dropped; so is anything through a port without an address.
    EXPECT_FALSE(routing().processSend(&echo, nullptr, &param, &fixture.icmp, nullptr));
    // Clears the address of the port, which leaves no source address for a packet sent through it.
    fixture.ports[0]->setIpAddressValue(CIpAddress());
    Traffic::CFrameInstance* frame = openFrame();
    EXPECT_FALSE(routing().processSend(&echo, fixture.ports[0], &param, &fixture.icmp, frame));
    EXPECT_EQ(stepNames(frame), (std::vector<std::string> { "CRoutingProcess_no_valid_sourceip" }));
    Traffic::closeOwnEvent(frame);
    EXPECT_FALSE(routing().processSend(&echo, nullptr, &param, nullptr, nullptr));
    // Still just the first broadcast: the refused sends let nothing reach the port.
    EXPECT_EQ(out(0).sent.size(), 1u);
}

TEST_F(RoutingProcess, RefusedEncapsulationAndNullInterface)
{
    routing().setDebugPacket(true);
    // The layer below now refuses what it is given, which the routing process logs as a failed
    // encapsulation and passes on as false.
    out(1).accept = false;
    fixture.takeOutput();
    EXPECT_FALSE(fixture.receive(0, "10.0.0.2", "20.0.0.2"));
    std::string text = fixture.takeOutput();
    // The text is cut from the line sought to the end, so the comparison also shows that nothing
    // is logged after it. If the line is absent, find() returns npos and substr() throws, which
    // fails the test.
    EXPECT_EQ(text.substr(text.find("\nIP: s=10.0.0.2 (FastEthernet0/0), d=20.0.0.2 (FastEthernet0/1), len 40, "
                                    "encapsulation failed")),
        "\nIP: s=10.0.0.2 (FastEthernet0/0), d=20.0.0.2 (FastEthernet0/1), len 40, encapsulation failed");

    auto* null0 = fixture.router->addLoosePort<Port::CPort>(Port::eNullInterface, "Null0");
    // Entered into the table directly, with an exit port and no next hop.
    ASSERT_TRUE(table().addEntry(new CRoutingEntry('S', ip("70.0.0.0"), ip("255.0.0.0"), 0, CIpAddress(), null0, 1)));
    Traffic::CFrameInstance* frame = openFrame();
    // A route to the null interface discards the packet, so the result is false and the frame is
    // marked as dropped.
    EXPECT_FALSE(fixture.receive(0, "10.0.0.2", "70.0.0.1", 64, frame));
    EXPECT_TRUE(frame->isDropped());
    EXPECT_EQ(stepNames(frame).back(), "CRoutingProcess_nullport");
    Traffic::closeOwnEvent(frame);
    text = fixture.takeOutput();
    // Only the look-up is logged. The discard itself leaves no debug line.
    EXPECT_EQ(text, "\nIP: tableid=0, s=10.0.0.2 (FastEthernet0/0), d=70.0.0.1 (Null0), routed via RIB");
}

// The dispatcher needs exactly one process above it, and it passes on refusals from the processes
// below its ports.
TEST_F(RoutingProcess, DispatcherWiringAndCounters)
{
    Routing::CPortDispatcher lonely(fixture.router.get());
    EXPECT_THROW(lonely.init(), Util::CEngineException);
    EXPECT_NO_THROW(fixture.dispatcher->init());
    ::Test::CUpperProcess other;
    other.addLowerProcess(fixture.dispatcher.get());
    // A try block is used instead of EXPECT_THROW so that the message can be compared as well.
    try {
        fixture.dispatcher->init();
        FAIL() << "two higher processes";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "CPortDispatcher does not have one higher process.");
    }
    // other is a local and dies before the fixture, so it has to be unlinked. The dispatcher then
    // has one higher process again.
    other.removeLowerProcess(fixture.dispatcher.get());

    Icmp::CIcmpMessage echo(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    // This port was never given a process below it, so sending through it fails just as sending
    // without a port does.
    Port::CPort unmapped(Port::eCopperFastEthernet);
    EXPECT_FALSE(fixture.dispatcher->processSend(&echo, &unmapped, nullptr, nullptr, nullptr));
    EXPECT_FALSE(fixture.dispatcher->processSend(&echo, nullptr, nullptr, nullptr, nullptr));
    out(0).accept = false;
    EXPECT_FALSE(fixture.dispatcher->processSend(&echo, fixture.ports[0], nullptr, nullptr, nullptr));
    out(0).accept = true;
    EXPECT_TRUE(fixture.dispatcher->processSend(&echo, fixture.ports[0], nullptr, nullptr, nullptr));
}

// Packets and bytes are counted for whatever arrives on a port, while the broadcast counter takes
// IP packets to 255.255.255.255.
TEST_F(RoutingProcess, DispatcherCountsReceivedLimitedBroadcasts)
{
    Port::CPort* port = fixture.ports[0];
    Ip::CIpHeader broadcast(
        17, ip("10.0.0.2"), ip("255.255.255.255"), new Icmp::CIcmpMessage(Icmp::CIcmpMessage::eEchoRequest, 0, 0));
    Ip::CIpHeader directed(17, ip("10.0.0.2"), ip("10.0.0.255"), nullptr);
    Icmp::CIcmpMessage notIp(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    const std::uint32_t packets = port->getInputPackets();
    const std::uint32_t bytes = port->getInputBytes();
    fixture.dispatcher->processReceive(&broadcast, port, nullptr, nullptr, nullptr);
    EXPECT_EQ(port->getInputBroadcasts(), 1u);
    EXPECT_EQ(port->getInputPackets(), packets + 1);
    EXPECT_EQ(port->getInputBytes(), bytes + static_cast<std::uint32_t>(broadcast.getSize()));
    fixture.dispatcher->processReceive(&directed, port, nullptr, nullptr, nullptr);
    fixture.dispatcher->processReceive(&notIp, port, nullptr, nullptr, nullptr);
    EXPECT_EQ(port->getInputBroadcasts(), 1u);
    // Three arrivals, including the message without an IP header, raise the packet counter by
    // three, while the broadcast counter stays at one.
    EXPECT_EQ(port->getInputPackets(), packets + 3);
    // Without a port nothing is counted.
    fixture.dispatcher->processReceive(&broadcast, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(port->getInputBroadcasts(), 1u);
    // The qualified name calls the CPort version itself and bypasses virtual dispatch.
    port->Port::CPort::setDefaultSettings();
    EXPECT_EQ(port->getInputBroadcasts(), 0u);
}

TEST_F(RoutingProcess, RoutingProcessWiringAndRegistry)
{
    CRoutingProcess lonely(fixture.router.get());
    EXPECT_THROW(lonely.init(), Util::CEngineException);
    ::Test::CUpperProcess above;
    // With a process above but none below, init() gets past the first requirement and fails on the
    // second. This is also the message used when there is no lower process.
    above.addLowerProcess(&lonely);
    try {
        lonely.init();
        FAIL() << "no lower process";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Exception in CRoutingProcess::init() :: There is more than one lower process.");
    }
    ::Test::CUpperProcess stranger;
    // Only a process that is linked above may be given a protocol number; stranger is not.
    EXPECT_THROW(lonely.addEntryToMapTable(&stranger, 6), Util::CEngineException);
    lonely.addEntryToMapTable(&above, 6);
    EXPECT_EQ(lonely.getProtocolOfProcess(&above), 6);
    EXPECT_EQ(lonely.getProcessOfProtocol(6), &above);
    // 0 is the answer for a process that has no number.
    EXPECT_EQ(lonely.getProtocolOfProcess(&stranger), 0);
    // above is destroyed before lonely, so the link is cut while both still exist.
    above.removeLowerProcess(&lonely);

    // A protocol registered twice hears everything twice.
    routing().addRoutingProtocol(&protocol);
    protocol.calls.clear();
    routing().notifyRouteRemoved(ip("99.0.0.0"), ip("255.0.0.0"));
    // The constructor of the test class registered it once already, and the list does not filter
    // duplicates.
    EXPECT_EQ(protocol.calls.size(), 2u);
    // Takes out one of the two registrations, so the protocol still hears each notice once.
    routing().removeRoutingProtocol(&protocol);
    protocol.calls.clear();
    routing().notifyRouteRemoved(ip("99.0.0.0"), ip("255.0.0.0"));
    routing().notifyRouteRemoved(ip("10.0.0.0"), ip("255.255.255.0")); // still in the table
    EXPECT_EQ(protocol.calls.size(), 1u);
}

// Clearing takes routes learned from protocols out of the table and then asks the protocols to
// enter theirs again. The recording protocol puts nothing back, so the cleared routes stay away.
TEST_F(RoutingProcess, ClearingRemovesLearnedRoutesOnly)
{
    // These routes live on the stack, so the table may refer to them but must not delete them.
    CRoutingEntry learned('R', ip("30.1.0.0"), ip("255.255.0.0"), 1, ip("20.0.0.2"), fixture.ports[1], 120);
    CRoutingEntry other('R', ip("40.0.0.0"), ip("255.0.0.0"), 2, ip("20.0.0.2"), fixture.ports[1], 120);
    routing().addRoute(&learned);
    routing().addRoute(&other);
    addStatic("50.0.0.0", "255.0.0.0", "20.0.0.2");
    protocol.calls.clear();
    routing().clearRoute(ip("30.0.0.0"), ip("255.0.0.0"));
    EXPECT_FALSE(hasNetwork("30.1.0.0", "255.255.0.0"));
    EXPECT_TRUE(hasNetwork("40.0.0.0", "255.0.0.0"));
    EXPECT_EQ(protocol.calls, (std::vector<std::string> { "reinstallRoute 30.0.0.0/8" }));
    routing().clearRoutes();
    EXPECT_FALSE(hasNetwork("40.0.0.0", "255.0.0.0"));
    EXPECT_TRUE(hasNetwork("50.0.0.0", "255.0.0.0"));
    // Two connected networks and the static route are left.
    EXPECT_EQ(table().getNetworkCount(), 3);
    EXPECT_EQ(protocol.calls.back(), "reinstallRoutes");
}

// A restored table cannot use copies of protocol routes, because protocols remove routes by
// identity. Each saved protocol route is therefore matched to the protocol's own object, and
// dropped if the protocol has none.
TEST_F(RoutingProcess, RestoredTableRelinksProtocolRoutes)
{
    auto learned = std::make_unique<CRoutingEntry>('R', ip("30.0.0.0"), ip("255.0.0.0"), 1, ip("20.0.0.2"),
        fixture.ports[1], 120);
    auto gone = std::make_unique<CRoutingEntry>('R', ip("40.0.0.0"), ip("255.0.0.0"), 1, ip("20.0.0.2"),
        fixture.ports[1], 120);
    // The protocol claims learned but not gone, which decides what happens to each after the
    // restore.
    protocol.own = { learned.get() };
    routing().addRoute(learned.get());
    routing().addRoute(gone.get());
    addStatic("50.0.0.0", "255.0.0.0", "20.0.0.2");
    std::unique_ptr<CRoutingTable> saved = table().snapshot();
    routing().removeRoute(gone.get()); // the protocol forgot this one meanwhile

    routing().replaceTable(*saved);
    EXPECT_EQ(table().getNetworkCount(), 4);
    ASSERT_TRUE(hasNetwork("30.0.0.0", "255.0.0.0"));
    // Compares pointers: the entry is the protocol's object, not a copy equal to it.
    EXPECT_EQ(table().findNetwork(ip("30.0.0.0"), ip("255.0.0.0"))->getEntryAt(0), learned.get());
    EXPECT_FALSE(hasNetwork("40.0.0.0", "255.0.0.0"));
    EXPECT_TRUE(hasNetwork("50.0.0.0", "255.0.0.0"));
    // The connected routes are the table's new objects.
    ASSERT_EQ(routing().getConnectedRouteCount(), 2);
    EXPECT_TRUE(table().holdsEntry(routing().getConnectedRouteAt(0)));

    // The protocol can still withdraw its own route, and the interfaces still prune theirs.
    routing().removeRoute(learned.get());
    EXPECT_FALSE(hasNetwork("30.0.0.0", "255.0.0.0"));
    fixture.ports[0]->setProtocolUp(false);
    EXPECT_EQ(routing().getConnectedRouteCount(), 1);
    saved.reset();
}

// Sets up debug flags, routes, a queued local delivery and a running hold, then resets. Protocol
// numbers and registered protocols have to stay, as they belong to the wiring and not to the
// state.
TEST_F(RoutingProcess, ResetForgetsStateButKeepsRegistrations)
{
    routing().setDebugPacket(true);
    routing().setDebugRouting(true);
    addStatic("30.0.0.0", "255.0.0.0", "20.0.0.2");
    routing().getDefaultNetworks()->addNetwork(ip("30.0.0.0"));
    Icmp::CIcmpMessage echo(Icmp::CIcmpMessage::eEchoRequest, 0, 0);
    Param::CIpParam param;
    param.setDestination(ip("10.0.0.1"));
    Traffic::CFrameInstance* frame = openFrame();
    // Leaves one delivery in the queue, since no time is run before the reset.
    routing().processSend(&echo, nullptr, &param, &fixture.icmp, frame);
    Traffic::closeOwnEvent(frame);
    fixture.receive(0, "10.0.0.2", "99.0.0.1");
    routing().reset();
    EXPECT_EQ(table().getNetworkCount(), 0);
    EXPECT_EQ(routing().getStaticRouteCount(), 0);
    EXPECT_EQ(routing().getConnectedRouteCount(), 0);
    EXPECT_TRUE(routing().getDefaultNetworks()->getConfiguredNetworks().empty());
    EXPECT_FALSE(routing().isDebugPacket());
    EXPECT_FALSE(routing().isDebugRouting());
    EXPECT_FALSE(routing().isUnreachableHoldRunning());
    EXPECT_EQ(routing().getLocalDeliveryQueueLength(), 0u);
    EXPECT_EQ(routing().getProcessOfProtocol(1), &fixture.icmp);
    EXPECT_EQ(routing().getRoutingProtocolCount(), 1);
    // A delivery scheduled before the reset would come due in this time, and must not reach ICMP
    // any more.
    fixture.time.runFor(100);
    EXPECT_TRUE(fixture.icmp.received.empty());
}

TEST_F(RoutingProcess, ProxyArpLooksUpTheBestRoute)
{
    const Arp::IRouterLookups* lookups = routing().getArpLookups();
    // Filled in by the look-up when it finds a route. A false result means that no port was found.
    Port::CPort* port = nullptr;
    EXPECT_FALSE(lookups->findBestRoutePort(ip("99.0.0.1"), port));
    EXPECT_TRUE(lookups->findBestRoutePort(ip("20.0.0.9"), port));
    EXPECT_EQ(port, fixture.ports[1]);
    // No NAT side is set on this port, and the answer for that is 0.
    EXPECT_EQ(lookups->getNatSide(fixture.ports[0]), 0);
}

TEST_F(RoutingProcess, ASecondLineProtocolUpLeavesOneConnectedRoute)
{
    Port::CPortEvent up(fixture.router.get(), fixture.ports[0], Port::eProtocolUp);
    routing().processEvent(&up); // the table refuses the duplicate; nothing dangles or leaks
    EXPECT_EQ(routing().getConnectedRouteCount(), 2);
    EXPECT_EQ(table().findNetwork(ip("10.0.0.0"), ip("255.255.255.0"))->getEntryCount(), 1);
    // The refused duplicate must not stay in the list of connected routes, as it would refer to an
    // entry that the table does not hold.
    for (int i = 0; i < routing().getConnectedRouteCount(); ++i)
        EXPECT_TRUE(table().holdsEntry(routing().getConnectedRouteAt(i)));
    // One removal is enough to take the interface's route out, which shows that no second one was
    // kept.
    fixture.ports[0]->setProtocolUp(false);
    EXPECT_EQ(routing().getConnectedRouteCount(), 1);
}

TEST_F(RoutingProcess, AnAddressChangeWhileDownChangesNothing)
{
    fixture.ports[1]->setProtocolUp(false);
    // The address is stored while the line is down but enters no route. When the line comes up,
    // the route is built from the address the port has at that moment.
    fixture.ports[1]->setIpAddress(ip("20.5.5.1"), ip("255.255.255.0"));
    EXPECT_FALSE(hasNetwork("20.5.5.0", "255.255.255.0"));
    fixture.ports[1]->setProtocolUp(true);
    EXPECT_TRUE(hasNetwork("20.5.5.0", "255.255.255.0"));
}

} // namespace RoutingProcessCases
