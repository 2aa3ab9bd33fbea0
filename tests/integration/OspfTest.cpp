/*
 * Runs OSPF between simulated routers and checks elections, adjacencies, routes and console
 * messages at chosen moments of simulated time. The hub fixture boots four routers, cables and
 * addresses them, and starts OSPF on all of them at one recorded instant, from which the test
 * measures the wait. Its helpers turn neighbour states, routes and roles into short strings to
 * compare. The serial fixture repeats the basic checks on a point-to-point link, once per
 * encapsulation, where no election takes place.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/core/IpNetwork.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/engine/protocols/hdlc/SerialPair.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OspfCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// R1 to R4 (loopbacks and router IDs 1.1.1.1 to 4.4.4.4) share a hub on 10.0.0.0/24; R1 and R4 also share a
// cable on 10.0.14.0/24 with OSPF cost 10 at both ends. Every port is in area 0 of process 1, and
// "debug ip ospf events" is on. The router's OSPF commands are set through the engine's own calls.
class OspfHub : public ::testing::Test
{
protected:
    CWiredNetwork net;
    // Index 0 is R1 and index 3 is R4, so an index is one less than the number in the name and
    // addresses.
    std::vector<Device::CRouter*> r;
    // Created by its initializer, before SetUp runs, which requires net to be declared above it.
    Device::CHub* hub = net.add<Device::CHub>(Device::eHub, "Hub-CX", "Hub0");
    // The cable from R4 to the hub, kept so that the test can remove it, and null once that is
    // done.
    Link::CLink* r4hub = nullptr;
    // The clock reading when OSPF was started on the routers; the end of the wait is measured from
    // it.
    std::uint64_t joined = 0;

    void SetUp() override
    {
        ASSERT_NE(hub, nullptr);
        for (int i = 1; i <= 4; ++i) {
            const std::string name = "R" + std::to_string(i);
            r.push_back(net.add<Device::CRouter>(Device::eRouter, "Router-CX", name.c_str()));
            ASSERT_NE(r.back(), nullptr);
        }
        // Configuration starts once no router is booting any more, and the setup fails if that
        // takes over 60000 ms.
        ASSERT_TRUE(net.time.runUntilDone([this] {
            for (Device::CRouter* router : r) {
                if (router->isBooting())
                    return false;
            }
            return true;
        }, 60000));
        for (int i = 1; i <= 4; ++i) {
            Device::CRouter* router = r[i - 1];
            const std::string n = std::to_string(i);
            address(router, "FastEthernet0/0", ("10.0.0." + n).c_str(), "255.255.255.0");
            // The loopback has to exist before the next line can find it by name and address it.
            ASSERT_TRUE(router->getLoopbackManager()->addLoopback(0));
            address(router, "Loopback0", (n + "." + n + "." + n + "." + n).c_str(), "255.255.255.255");
            // Hub ports count from 0, so R1 uses Port 0 and R4 uses Port 3.
            Link::CLink* link = net.cable(router, "FastEthernet0/0", hub, "Port " + std::to_string(i - 1));
            ASSERT_NE(link, nullptr);
            if (i == 4)
                r4hub = link;
        }
        address(r[0], "FastEthernet1/0", "10.0.14.1", "255.255.255.0");
        address(r[3], "FastEthernet1/0", "10.0.14.4", "255.255.255.0");
        ASSERT_NE(net.cable(r[0], "FastEthernet1/0", r[3], "FastEthernet1/0", true), nullptr);
        // Cost 10 makes the direct cable the second choice: R4's loopback costs 1 + 1 = 2 through
        // the hub and 10 + 1 = 11 over the cable.
        routerPort(r[0], "FastEthernet1/0")->setOspfCost(10);
        routerPort(r[3], "FastEthernet1/0")->setOspfCost(10);
        net.time.runFor(100);
        joined = net.time.now();
        for (Device::CRouter* router : r) {
            // Switched on before the process starts, because the test looks for the wait message
            // among the debug output.
            main(router)->setEventsDebug(true);
            ASSERT_TRUE(main(router)->addProcess(1));
            // A wildcard of all ones matches every address, so this one statement puts the hub
            // port, the cable port and the loopback into area 0.
            process(router)->addNetwork({ CIpAddress(0u), CIpNetwork(ip("0.0.0.0"), ip("255.255.255.255")) });
        }
    }

    // A fatal failure in here returns from this helper only, so the caller carries on. The port is
    // powered after it has its address.
    void address(Device::CRouter* router, const char* port, const char* text, const char* mask)
    {
        ASSERT_TRUE(CWiredNetwork::setAddress(router, port, text, mask)) << port;
        router->getPort(port)->setPower(true);
    }
    static Port::CRouterPort* routerPort(Device::CRouter* router, const char* name)
    {
        return dynamic_cast<Port::CRouterPort*>(router->getPort(name));
    }
    static Ospf::COspfMainProcess* main(Device::CRouter* router)
    {
        return dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
    }
    // Valid only after addProcess(1) on that router, as callers use the result without a null
    // check.
    static Ospf::COspfProcess* process(Device::CRouter* router) { return main(router)->findProcess(1); }
    // Output still waiting in the queue is added after the text on the screen, so a message is
    // found even if it has not been displayed yet.
    static std::string screen(Device::CRouter* router)
    {
        auto* console = dynamic_cast<CommandSet::CConsoleLine*>(router->getLineAt(0));
        std::string text = console ? console->getScreenText() : std::string();
        if (console) {
            for (const std::string& piece : console->getOutputQueue())
                text += piece;
        }
        return text;
    }
    // Tells that the text is there, not when it came. To pin down a moment, the test checks first
    // that it is absent and later that it is present.
    static bool shows(Device::CRouter* router, const std::string& text)
    {
        return screen(router).find(text) != std::string::npos;
    }
    // The state of the neighbour with that router ID, "none" when there is none.
    static std::string state(Device::CRouter* router, const char* routerId)
    {
        // Stops at the first neighbour with the ID. R1 and R4 meet both on the hub and over the
        // cable, so for that pair the answer does not tell which of the two links it describes.
        Ospf::COspfProcess* p = process(router);
        for (unsigned i = 0; i < p->getNeighborCount(); ++i) {
            if (p->getNeighborAt(i)->getRouterId() == ip(routerId))
                return p->getNeighborAt(i)->getStateName();
        }
        return "none";
    }
    // "O via <next hop> <port> [<distance>/<metric>]" of each route to the /32, joined by "; ".
    static std::string routes(Device::CRouter* router, const char* network)
    {
        // With no such network in the table the loop does not run and the result is an empty
        // string. A route without a port shows a dash in its place.
        auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
        Routing::CRoutingNetwork* held
            = routing->getRoutingTable()->findNetwork(ip(network), ip("255.255.255.255"));
        std::string text;
        for (int i = 0; held && i < held->getEntryCount(); ++i) {
            const Routing::CRoutingEntry* route = held->getEntryAt(i);
            text += (text.empty() ? "" : "; ") + std::string(1, route->getType()) + " via "
                + route->getNextHop().toString() + " " + (route->getPort() ? route->getPort()->getName() : "-")
                + " [" + std::to_string(route->getAdminDistance()) + "/" + std::to_string(route->getMetric()) + "]";
        }
        return text;
    }
    // The roles are given as router IDs and not as the addresses of the ports on the hub.
    static std::string roles(Device::CRouter* router)
    {
        Port::CRouterPort* port = routerPort(router, "FastEthernet0/0");
        return "DR " + port->getDesignatedRouterId().toString() + " BDR " + port->getBackupDesignatedRouterId().toString();
    }
};

TEST_F(OspfHub, ElectsFloodsAndRoutesThenRecoversFromALostHubCable)
{
    // The wait ends one dead interval after joining, on every router.
    net.time.runUntil(joined + 39990);
    // Ten milliseconds before and ten after the 40000 ms mark, the two checks fix the length of
    // the wait tightly.
    for (Device::CRouter* router : r)
        EXPECT_FALSE(shows(router, " OSPF: end of Wait on interface FastEthernet0/0")) << router->getName().toStdString();
    net.time.runUntil(joined + 40010);
    for (Device::CRouter* router : r)
        EXPECT_TRUE(shows(router, " OSPF: end of Wait on interface FastEthernet0/0")) << router->getName().toStdString();

    net.time.runFor(60000);
    // No priority is set, so the highest router ID decides: R4 is elected DR and R3 BDR.
    for (Device::CRouter* router : r)
        EXPECT_EQ(roles(router), "DR 4.4.4.4 BDR 3.3.3.3") << router->getName().toStdString();
    // R1 and R2 hold neither role, and on a shared segment such routers stay at 2WAY with each
    // other while going to FULL with the DR and BDR.
    EXPECT_EQ(state(r[0], "2.2.2.2"), "2WAY");
    EXPECT_EQ(state(r[1], "1.1.1.1"), "2WAY");
    for (const char* other : { "3.3.3.3", "4.4.4.4" }) {
        EXPECT_EQ(state(r[0], other), "FULL") << other;
        EXPECT_EQ(state(r[1], other), "FULL") << other;
    }
    EXPECT_EQ(state(r[2], "4.4.4.4"), "FULL");
    // R4 is a neighbour of R1 twice, so the change is reported once for each port.
    EXPECT_TRUE(shows(r[0], " %OSPF-5-ADJCHG: Process 1, Nbr 4.4.4.4 on FastEthernet0/0 from "));
    EXPECT_TRUE(shows(r[0], " %OSPF-5-ADJCHG: Process 1, Nbr 4.4.4.4 on FastEthernet1/0 from "));
    EXPECT_EQ(state(r[0], "4.4.4.4"), "FULL");
    // Metric 2 is 1 for the hub port plus 1 for the loopback, which beats the 11 of the cable.
    EXPECT_EQ(routes(r[0], "4.4.4.4"), "O via 10.0.0.4 FastEthernet0/0 [110/2]");
    EXPECT_EQ(routes(r[1], "1.1.1.1"), "O via 10.0.0.1 FastEthernet0/0 [110/2]");
    EXPECT_EQ(routes(r[3], "4.4.4.4"), "C via 0.0.0.0 Loopback0 [0/0]") << "an own loopback never becomes an OSPF route";

    // R4 loses the hub: its new router LSA reaches R1 over the cable at once.
    const std::uint64_t cut = net.time.now();
    // The pointer is cleared right after so that the removed link cannot be used again.
    net.network.removeLink(r4hub);
    r4hub = nullptr;
    // Half of the 40-second dead interval, so a route that has moved by now did so because of R4's
    // new LSA and not because a timer ran out.
    net.time.runFor(20000);
    EXPECT_EQ(routes(r[0], "4.4.4.4"), "O via 10.0.14.4 FastEthernet1/0 [110/11]");

    // The others keep R4 on the hub until its dead interval has passed: R1 floods the new LSA to the DR and
    // BDR only, and the BDR leaves the flooding onto the hub to the DR, which is gone.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(state(r[i], "4.4.4.4"), "FULL") << i;
    EXPECT_EQ(routes(r[1], "4.4.4.4"), "O via 10.0.0.4 FastEthernet0/0 [110/2]");
    // The last hello from R4 cannot be later than the cut, so 41 seconds after it the dead
    // interval is over on all three routers.
    net.time.runUntil(cut + 41000);
    for (int i = 0; i < 3; ++i) {
        Device::CRouter* router = r[i];
        const std::string name = router->getName().toStdString();
        EXPECT_TRUE(shows(router, " %OSPF-5-ADJCHG: Process 1, Nbr 4.4.4.4 on FastEthernet0/0 from FULL to DOWN, "
                                  "Neighbor Down: Dead timer expired"))
            << name;
        EXPECT_TRUE(shows(router, " %OSPF-5-ADJCHG: Process 1, Nbr 4.4.4.4 on FastEthernet0/0 from FULL to Down: "
                                  "Interface down or detached"))
            << name;
        // R3 moves up from BDR to DR, and of the remaining two R2 has the higher router ID and
        // becomes BDR.
        EXPECT_EQ(roles(router), "DR 3.3.3.3 BDR 2.2.2.2") << name;
    }
    net.time.runFor(30000);
    EXPECT_EQ(routes(r[0], "4.4.4.4"), "O via 10.0.14.4 FastEthernet1/0 [110/11]");
    // R3 now goes through R1: 1 for the hub, 10 for the cable and 1 for the loopback make 12.
    EXPECT_EQ(routes(r[2], "4.4.4.4"), "O via 10.0.0.1 FastEthernet0/0 [110/12]");
    EXPECT_EQ(state(r[0], "2.2.2.2"), "FULL") << "R2 became BDR, so R1 forms an adjacency with it";
}

} // namespace

namespace {

// R1 and R2 on a serial link (R1 clocks), HDLC or PPP, both in area 0 with their loopbacks.
class OspfSerial : public Test::CSerialPair, public ::testing::WithParamInterface<int>
{
protected:
    static Ospf::COspfMainProcess* main(Device::CRouter* router)
    {
        return dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
    }
};

// The parameter is the encapsulation, and the same expectations hold for both values.
TEST_P(OspfSerial, APointToPointLinkNeedsNoElection)
{
    int n = 1;
    for (Device::CRouter* router : { r1, r2 }) {
        // Set on both routers before they are joined, as the two ends of a serial link must use
        // the same encapsulation.
        ASSERT_TRUE(router->setSerialEncapsulation(router->getPort("Serial2/0"), GetParam()));
        ASSERT_TRUE(router->getLoopbackManager()->addLoopback(0));
        const std::string d = std::to_string(n++);
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "Loopback0", (d + "." + d + "." + d + "." + d).c_str(),
            "255.255.255.255"));
        router->getPort("Loopback0")->setPower(true);
    }
    join();
    net.time.runFor(30000);
    // The line has to be up before OSPF starts, or the time allowed for the adjacency below would
    // include bringing up the link.
    ASSERT_TRUE(s1()->isProtocolUp());
    for (Device::CRouter* router : { r1, r2 }) {
        ASSERT_TRUE(main(router)->addProcess(1));
        main(router)->findProcess(1)->addNetwork(
            { CIpAddress(0u), CIpNetwork(ip("0.0.0.0"), ip("255.255.255.255")) });
    }
    auto* serial = dynamic_cast<Port::CRouterPort*>(s1());
    EXPECT_EQ(serial->getOspfNetworkType(), Port::CRouterPort::eOspfPointToPoint);
    // Shorter than the 40 seconds the routers on the hub wait before electing, so FULL at this
    // point shows that no wait was involved.
    net.time.runFor(20000);
    Ospf::COspfProcess* p1 = main(r1)->findProcess(1);
    // Fatal because neighbour 0 is read on the next line.
    ASSERT_EQ(p1->getNeighborCount(), 1u);
    EXPECT_EQ(p1->getNeighborAt(0)->getStateName(), "FULL") << "adjacent at once, before any wait ends";
    EXPECT_EQ(serial->getOspfInterfaceStateName(), "POINT-TO-POINT");
    // Brings the total to 50 seconds, past the length of that wait, so a DR ID of 0 means that
    // none was elected and not that the election is still to come.
    net.time.runFor(30000);
    EXPECT_EQ(serial->getDesignatedRouterId().toInt(), 0u) << "no DR on a point-to-point link";
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(r1->getRoutingProcess());
    Routing::CRoutingNetwork* held = routing->getRoutingTable()->findNetwork(ip("2.2.2.2"), ip("255.255.255.255"));
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->getEntryCount(), 1);
    EXPECT_EQ(held->getEntryAt(0)->getNextHop().toString(), "10.0.0.2");
    // The expected metric is built from the port's own cost plus 1 for the loopback, so the check
    // does not depend on what a serial port costs.
    EXPECT_EQ(held->getEntryAt(0)->getMetric(), serial->getOspfCost() + 1u);
}

// The values are passed unchanged to setSerialEncapsulation, one run of the test for each.
INSTANTIATE_TEST_SUITE_P(HdlcAndPpp, OspfSerial, ::testing::Values(0, 1));

} // namespace

} // namespace OspfCases
