/*
 * Runs EIGRP on small simulated networks and compares routes, topology entries, packet counters
 * and console messages with exact values. The square fixture boots, addresses and cables four
 * routers and starts AS 100 on each; its tests then let the network converge and pull a cable. Two
 * single-router tests follow summary routes through the null interface as they come and go. The
 * expected metrics are 256 * (10^7 / lowest bandwidth in kbit/s + total delay in tens of
 * microseconds), where each router on the path adds the delay of its outgoing port and Fast
 * Ethernet counts as 100000 kbit/s and 100 us.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/core/IpNetwork.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SummaryAddress.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpNeighbor.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace EigrpCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// The square R1-R2-R4-R3-R1, Fast Ethernet but R1-R3 (10000 kbit/s and 1000 us at both ends), with a PC on
// 10.1.1.0/24 at R1 and on 10.4.4.0/24 at R4, all four running AS 100 on 10.0.0.0/8.
class EigrpSquare : public ::testing::Test
{
protected:
    // Must stay the first member: the initializers below run in declaration order and add their
    // devices to it.
    CWiredNetwork net;
    Device::CRouter* r1 = router("R1");
    Device::CRouter* r2 = router("R2");
    Device::CRouter* r3 = router("R3");
    Device::CRouter* r4 = router("R4");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CPc* pc4 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC4");
    Link::CLink* r1r2 = nullptr;

    Device::CRouter* router(const char* name) { return net.add<Device::CRouter>(Device::eRouter, "Router-CX", name); }

    // The order matters to the tests: the routers finish booting, then get addresses and the slow
    // link's metrics, then the cables, and EIGRP starts last. Its first metrics are thus already
    // computed from the final bandwidths and delays.
    void SetUp() override
    {
        for (Device::CRouter* r : { r1, r2, r3, r4 })
            ASSERT_NE(r, nullptr);
        ASSERT_TRUE(net.time.runUntilDone(
            [this] { return !r1->isBooting() && !r2->isBooting() && !r3->isBooting() && !r4->isBooting(); }, 60000));
        address(r1, "FastEthernet0/0", "10.1.1.1");
        address(r1, "FastEthernet1/0", "10.0.12.1");
        address(r1, "FastEthernet4/0", "10.0.13.1");
        address(r2, "FastEthernet0/0", "10.0.12.2");
        address(r2, "FastEthernet1/0", "10.0.24.2");
        address(r4, "FastEthernet0/0", "10.4.4.1");
        address(r4, "FastEthernet1/0", "10.0.24.4");
        address(r4, "FastEthernet4/0", "10.0.34.4");
        address(r3, "FastEthernet4/0", "10.0.13.3");
        address(r3, "FastEthernet5/0", "10.0.34.3");
        // A router counts its own outgoing port, so both ends need the slow values for the link to
        // cost the same each way. With them the bandwidth term rises from 100 to 1000 and the
        // link's delay term from 10 to 100.
        for (Device::CRouter* r : { r1, r3 }) {
            auto* slow = dynamic_cast<Port::CRouterPort*>(r->getPort("FastEthernet4/0"));
            ASSERT_NE(slow, nullptr);
            slow->setMetricBandwidth(10000);
            slow->setDelay(1000);
        }
        ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "10.1.1.2", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc4, "FastEthernet", "10.4.4.2", "255.255.255.0"));
        ASSERT_NE(net.cable(pc1, "FastEthernet", r1, "FastEthernet0/0", true), nullptr);
        ASSERT_NE(net.cable(pc4, "FastEthernet", r4, "FastEthernet0/0", true), nullptr);
        r1r2 = net.cable(r1, "FastEthernet1/0", r2, "FastEthernet0/0", true);
        ASSERT_NE(r1r2, nullptr);
        ASSERT_NE(net.cable(r2, "FastEthernet1/0", r4, "FastEthernet1/0", true), nullptr);
        fiber(r1, "FastEthernet4/0", r3, "FastEthernet4/0");
        fiber(r4, "FastEthernet4/0", r3, "FastEthernet5/0");
        net.time.runFor(100);
        for (Device::CRouter* r : { r1, r2, r3, r4 }) {
            ASSERT_TRUE(main(r)->addProcess(100));
            process(r)->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
        }
    }

    // A fatal assertion here ends only this helper and SetUp goes on, but GoogleTest still skips
    // the test body because the failure is recorded. The same holds for fiber().
    void address(Device::CRouter* r, const char* port, const char* text)
    {
        ASSERT_TRUE(CWiredNetwork::setAddress(r, port, text, "255.255.255.0")) << port;
        r->getPort(port)->setPower(true);
    }
    void fiber(Device::CRouter* a, const char* portA, Device::CRouter* b, const char* portB)
    {
        auto* link = new Link::CFiber(0);
        ASSERT_TRUE(link->connectPorts(a->getPort(portA), b->getPort(portB)));
        net.network.addLink(link);
    }
    static Eigrp::CEigrpMainProcess* main(Device::CRouter* r)
    {
        return dynamic_cast<Eigrp::CEigrpMainProcess*>(r->getEigrpMainProcess());
    }
    // Needs the process that SetUp adds, as the callers use the result without a null check.
    static Eigrp::CEigrpProcess* process(Device::CRouter* r) { return main(r)->findProcess(100); }
    // Joins the text already on the console with the pieces still queued for output, so a message
    // is found whether or not it has been drawn. Without a console line the result is empty.
    static std::string screen(Device::CRouter* r)
    {
        auto* console = dynamic_cast<CommandSet::CConsoleLine*>(r->getLineAt(0));
        std::string text = console ? console->getScreenText() : std::string();
        if (console) {
            for (const std::string& piece : console->getOutputQueue())
                text += piece;
        }
        return text;
    }
    // "via <next hop> [<distance>/<metric>]" of each route the table holds for the /24, joined by "; ".
    static std::string routes(Device::CRouter* r, const char* network)
    {
        auto* routing = dynamic_cast<Routing::CRoutingProcess*>(r->getRoutingProcess());
        Routing::CRoutingNetwork* held = routing->getRoutingTable()->findNetwork(ip(network), ip("255.255.255.0"));
        std::string text;
        // An unknown network gives an empty string. Since every route is listed, comparing the
        // whole string also proves that there is no second, equal-cost route.
        for (int i = 0; held && i < held->getEntryCount(); ++i) {
            const Routing::CRoutingEntry* route = held->getEntryAt(i);
            text += (text.empty() ? "" : "; ") + std::string(1, route->getType()) + " via "
                + route->getNextHop().toString() + " [" + std::to_string(route->getAdminDistance()) + "/"
                + std::to_string(route->getMetric()) + "]";
        }
        return text;
    }
    static Eigrp::CEigrpTopologyEntry* entry(Device::CRouter* r, const char* network)
    {
        return process(r)->getTopologyTable()->findEntry(ip(network), ip("255.255.255.0"));
    }
};

TEST_F(EigrpSquare, ConvergesWithTheSlowLinkAsFeasibleSuccessor)
{
    net.time.runFor(15000);
    // Each router touches two others in the square; the PCs do not count as neighbors.
    for (Device::CRouter* r : { r1, r2, r3, r4 })
        EXPECT_EQ(process(r)->getNeighborTable()->getNeighborCount(), 2) << r->getName().toStdString();
    EXPECT_NE(screen(r1).find("\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.12.2 (FastEthernet1/0) is up: new adjacency"),
        std::string::npos);
    EXPECT_NE(screen(r2).find("\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.12.1 (FastEthernet0/0) is up: new adjacency"),
        std::string::npos);

    // Three Fast Ethernet ports lie on the way (R1, R2, R4): 256 * (100 + 30) = 33280.
    EXPECT_EQ(routes(r1, "10.4.4.0"), "D via 10.0.12.2 [90/33280]");
    Eigrp::CEigrpTopologyEntry* toLan4 = entry(r1, "10.4.4.0");
    ASSERT_NE(toLan4, nullptr);
    EXPECT_EQ(toLan4->getFeasibleDistance(), 33280u);
    EXPECT_EQ(toLan4->getSuccessorCount(), 1u);
    ASSERT_EQ(toLan4->getEigrpRoutingEntryCount(), 2);
    EXPECT_EQ(toLan4->getEigrpRoutingEntryAt(1)->getNextHop(), ip("10.0.13.3"));
    // Through R3 the slow port sets the bandwidth term, and the delays are 1000 + 100 + 100 us:
    // 256 * (1000 + 120) = 286720.
    EXPECT_EQ(toLan4->getEigrpRoutingEntryAt(1)->getMetric(), 286720u);
    // R3's own distance is 256 * (100 + 20) = 30720. That is below R1's feasible distance of
    // 33280, so the path is known to be loop-free and R3 qualifies as feasible successor despite
    // its much higher total.
    EXPECT_EQ(toLan4->getEigrpRoutingEntryAt(1)->getReportedDistance(), 30720u);
    EXPECT_EQ(routes(r4, "10.1.1.0"), "D via 10.0.24.2 [90/33280]");
}

TEST_F(EigrpSquare, PullingACableMovesToTheFeasibleSuccessorOrGoesActive)
{
    net.time.runFor(15000);
    ASSERT_EQ(routes(r1, "10.4.4.0"), "D via 10.0.12.2 [90/33280]");
    // Converging may already have sent queries and replies, so the checks below compare against
    // these counts and not against zero.
    const std::uint32_t r1Queries = process(r1)->getCounter(Eigrp::CEigrpProcess::eQueriesSent);
    const std::uint32_t r2Queries = process(r2)->getCounter(Eigrp::CEigrpProcess::eQueriesSent);
    const std::uint32_t r4Queries = process(r4)->getCounter(Eigrp::CEigrpProcess::eQueriesSent);
    const std::uint32_t r3Replies = process(r3)->getCounter(Eigrp::CEigrpProcess::eRepliesSent);

    net.network.removeLink(r1r2);
    // The feasible successor is taken at once: no query for the LAN behind R4, so nothing waits on a reply.
    ASSERT_NE(entry(r1, "10.4.4.0"), nullptr);
    // The clock has not moved since the cable was pulled, so the switch to R3 must happen within
    // removeLink itself.
    EXPECT_FALSE(entry(r1, "10.4.4.0")->isActive());
    EXPECT_EQ(routes(r1, "10.4.4.0"), "D via 10.0.13.3 [90/286720]");
    net.time.runFor(100);
    EXPECT_NE(screen(r1).find("Neighbor 10.0.12.2 (FastEthernet1/0) is down: interface down"), std::string::npos);
    EXPECT_NE(screen(r2).find("Neighbor 10.0.12.1 (FastEthernet0/0) is down: interface down"), std::string::npos);
    EXPECT_EQ(routes(r1, "10.4.4.0"), "D via 10.0.13.3 [90/286720]");
    // The only query R1 makes is for the network of the port it lost.
    EXPECT_EQ(process(r1)->getCounter(Eigrp::CEigrpProcess::eQueriesSent), r1Queries + 1);

    net.time.runFor(5000);
    EXPECT_GT(process(r2)->getCounter(Eigrp::CEigrpProcess::eQueriesSent), r2Queries);
    EXPECT_GT(process(r4)->getCounter(Eigrp::CEigrpProcess::eQueriesSent), r4Queries);
    EXPECT_GT(process(r3)->getCounter(Eigrp::CEigrpProcess::eRepliesSent), r3Replies);
    for (Device::CRouter* r : { r2, r3, r4 }) {
        ASSERT_NE(entry(r, "10.1.1.0"), nullptr) << r->getName().toStdString();
        EXPECT_FALSE(entry(r, "10.1.1.0")->isActive()) << r->getName().toStdString();
    }
    // All three now cross the slow link, so the bandwidth term is 1000. The delays are 1200 us
    // from R4, 1300 us from R2 and 1100 us from R3: 256 * 1120 = 286720, 256 * 1130 = 289280 and
    // 256 * 1110 = 284160.
    EXPECT_EQ(routes(r4, "10.1.1.0"), "D via 10.0.34.3 [90/286720]");
    EXPECT_EQ(routes(r2, "10.1.1.0"), "D via 10.0.24.4 [90/289280]");
    EXPECT_EQ(routes(r3, "10.1.1.0"), "D via 10.0.13.1 [90/284160]");
}

// One router between 10.1.1.0/24 and 192.168.1.0/24: with auto-summary on, the second major network makes it
// summarise 10.0.0.0/8 through its null interface, and losing that network withdraws the summary.
TEST(EigrpSummary, TwoMajorNetworksMakeAnAutomaticSummary)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    auto* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    auto* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    ASSERT_TRUE(net.time.runUntilDone([router] { return !router->isBooting(); }, 60000));
    ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.1.1.1", "255.255.255.0"));
    ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet1/0", "192.168.1.1", "255.255.255.0"));
    router->getPort("FastEthernet0/0")->setPower(true);
    router->getPort("FastEthernet1/0")->setPower(true);
    ASSERT_NE(net.cable(pc0, "FastEthernet", router, "FastEthernet0/0", true), nullptr);
    Link::CLink* toPc1 = net.cable(pc1, "FastEthernet", router, "FastEthernet1/0", true);
    ASSERT_NE(toPc1, nullptr);
    net.time.runFor(100);

    auto* main = dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->addProcess(100));
    EXPECT_FALSE(main->addProcess(100));
    Eigrp::CEigrpProcess* process = main->findProcess(100);
    process->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
    // With only one major network in the process there is no boundary to summarise at, so no /8
    // entry may exist yet.
    EXPECT_EQ(process->getTopologyTable()->findEntry(ip("10.0.0.0"), ip("255.0.0.0")), nullptr);
    process->addNetwork(CIpNetwork(ip("192.168.1.0"), ip("0.0.0.255")));
    Eigrp::CEigrpTopologyEntry* summary = process->getTopologyTable()->findEntry(ip("10.0.0.0"), ip("255.0.0.0"));
    ASSERT_NE(summary, nullptr);
    Eigrp::CEigrpRoutingEntry* viaNull = summary->getEigrpRoutingEntryAt(0);
    EXPECT_EQ(viaNull->getPort(), router->getNullPort());
    EXPECT_EQ(viaNull->getAdminDistance(), 5u);
    EXPECT_EQ(viaNull->getMetric(), 28160u);
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    Routing::CRoutingNetwork* installed = routing->getRoutingTable()->findNetwork(ip("10.0.0.0"), ip("255.0.0.0"));
    ASSERT_NE(installed, nullptr);
    EXPECT_TRUE(installed->holds(viaNull));

    net.network.removeLink(toPc1);
    net.time.runFor(100);
    // Both tables are searched again instead of reusing summary and installed, whose entries are
    // expected to be gone.
    EXPECT_EQ(process->getTopologyTable()->findEntry(ip("10.0.0.0"), ip("255.0.0.0")), nullptr);
    EXPECT_EQ(routing->getRoutingTable()->findNetwork(ip("10.0.0.0"), ip("255.0.0.0")), nullptr);

    // Removing the process withdraws what it installed and leaves no registration behind.
    const int protocols = routing->getRoutingProtocolCount();
    EXPECT_TRUE(main->removeProcess(100));
    EXPECT_FALSE(main->removeProcess(200));
    EXPECT_EQ(routing->getRoutingProtocolCount(), protocols - 1);

    // The router's reset to its defaults takes every process with it.
    ASSERT_TRUE(main->addProcess(100));
    main->findProcess(100)->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
    // The count must fall back to the value it had without AS 100, so the reset has to unregister
    // the process as well as drop it.
    router->setDefaults();
    EXPECT_EQ(main->getProcessCount(), 0);
    EXPECT_EQ(routing->getRoutingProtocolCount(), protocols - 1);
}

// An interface summary enters its route through the null interface when its port starts, and is taken out
// again when the port stops.
TEST(EigrpSummary, AnInterfaceSummaryFollowsItsPort)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    auto* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    ASSERT_TRUE(net.time.runUntilDone([router] { return !router->isBooting(); }, 60000));
    ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.1.1.1", "255.255.255.0"));
    auto* port = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    ASSERT_NE(port, nullptr);
    port->setPower(true);
    Link::CLink* toPc = net.cable(pc0, "FastEthernet", router, "FastEthernet0/0", true);
    ASSERT_NE(toPc, nullptr);
    net.time.runFor(100);
    // The summary is set on the port before any process exists, so AS 100 has to pick it up when
    // addNetwork starts the port. Distance 7 tells this route from an automatic summary, which has
    // 5 in the test above.
    ASSERT_TRUE(port->addEigrpSummaryAddress(100, new Eigrp::CSummaryAddress(ip("10.0.0.0"), ip("255.0.0.0"), 7)));

    auto* main = dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess());
    ASSERT_TRUE(main->addProcess(100));
    Eigrp::CEigrpProcess* process = main->findProcess(100);
    process->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
    Eigrp::CEigrpTopologyEntry* summary = process->getTopologyTable()->findEntry(ip("10.0.0.0"), ip("255.0.0.0"));
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->getEigrpRoutingEntryAt(0)->getPort(), router->getNullPort());
    EXPECT_EQ(summary->getEigrpRoutingEntryAt(0)->getAdminDistance(), 7u);
    // The router makes this route itself, so no neighbor's distance lies behind it.
    EXPECT_EQ(summary->getEigrpRoutingEntryAt(0)->getReportedDistance(), 0u);
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    EXPECT_NE(routing->getRoutingTable()->findNetwork(ip("10.0.0.0"), ip("255.0.0.0")), nullptr);

    net.network.removeLink(toPc);
    net.time.runFor(100);
    EXPECT_EQ(process->getTopologyTable()->findEntry(ip("10.0.0.0"), ip("255.0.0.0")), nullptr);
    EXPECT_EQ(routing->getRoutingTable()->findNetwork(ip("10.0.0.0"), ip("255.0.0.0")), nullptr);
}

} // namespace

} // namespace EigrpCases
