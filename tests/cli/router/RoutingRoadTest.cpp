#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/cli/router/RoutingKit.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace RoutingRoadCases {

namespace {

using RoutingKit::CLines;
using RoutingKit::section;

// One router of the road with its console on a screen.
struct CRoadRouter
{
    Device::CRouter* router = nullptr;
    CliTest::CScreen screen;

    CommandSet::CConsoleLine& console()
    {
        return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
    }
    // Types the line in the console's current mode; what the screen showed for it.
    std::string type(const std::string& line)
    {
        screen.take();
        CliTest::type(console(), line + "\r");
        return screen.take();
    }
    void typeAll(const CLines& lines)
    {
        for (const std::string& line : lines)
            type(line);
    }
    Routing::CRoutingTable& table()
    {
        return *dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess())->getRoutingTable();
    }
    // Whether the table leads to the address by a route other than a connected one.
    bool routes(const char* address)
    {
        const Routing::CRoutingEntry* best = table().getBestRoute(CIpAddress(std::string(address)));
        return best && best->getType() != Routing::CRoutingEntry::kConnected;
    }
};

// Router-CX R1, R2 and R3 in a row: R1 FastEthernet0/0 10.0.0.1/24 to R2 FastEthernet0/0 10.0.0.2/24, R2
// FastEthernet1/0 10.0.1.1/24 to R3 FastEthernet0/0 10.0.1.2/24, and R3 Loopback0 192.168.3.1/24. The host
// names are typed; the interfaces are addressed from code.
class RoutingRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterKit::registerOnce();
        const char* names[] = { "R1", "R2", "R3" };
        for (int i = 0; i < 3; ++i) {
            r[i].router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", names[i]);
            ASSERT_NE(r[i].router, nullptr);
            ASSERT_TRUE(net.settle(r[i].router));
        }
        ASSERT_TRUE(r[2].router->getLoopbackManager()->addLoopback(0));
        const struct
        {
            int router;
            const char* port;
            const char* address;
        } addresses[] = { { 0, "FastEthernet0/0", "10.0.0.1" }, { 1, "FastEthernet0/0", "10.0.0.2" },
            { 1, "FastEthernet1/0", "10.0.1.1" }, { 2, "FastEthernet0/0", "10.0.1.2" },
            { 2, "Loopback0", "192.168.3.1" } };
        for (const auto& row : addresses) {
            ASSERT_TRUE(::Test::CWiredNetwork::setAddress(
                r[row.router].router, row.port, row.address, "255.255.255.0"));
            r[row.router].router->getPort(row.port)->setPower(true);
        }
        ASSERT_NE(net.cable(r[0].router, "FastEthernet0/0", r[1].router, "FastEthernet0/0", true), nullptr);
        ASSERT_NE(net.cable(r[1].router, "FastEthernet1/0", r[2].router, "FastEthernet0/0", true), nullptr);
        net.time.runFor(100);
        for (int i = 0; i < 3; ++i) {
            attach(r[i]);
            EXPECT_EQ(r[i].type(std::string("hostname ") + names[i]),
                std::string("hostname ") + names[i] + "\n" + names[i] + "(config)#");
        }
    }
    void TearDown() override
    {
        for (CRoadRouter& each : r)
            if (each.router)
                each.console().setDisplay(nullptr);
        if (back)
            CNetwork::setCurrentNetwork(&net.network);
    }

    void attach(CRoadRouter& each)
    {
        each.console().setDisplay(&each.screen);
        each.console().setMode("global", true);
        each.console().showPrompt();
        each.screen.take();
    }
    // R1's ping (of R3's loopback unless told) from privileged EXEC mode, run to its end; the line goes back
    // to global configuration afterwards.
    std::string ping(CRoadRouter& from, const std::string& target = "192.168.3.1")
    {
        from.console().setMode("enable", true);
        from.screen.take();
        CliTest::type(from.console(), "ping " + target + "\r");
        EXPECT_TRUE(net.time.runUntilDone([&] { return from.console().getJob() == nullptr; }, 20000));
        const std::string text = from.screen.take();
        from.console().setMode("global", true);
        return text;
    }
    static bool allEchoesCameBack(const std::string& text)
    {
        return text.find("\n!!!!!\nSuccess rate is 100 percent (5/5)") != std::string::npos;
    }
    // Simulated time until the table of R1 leads to the address, at most the span; whether it did.
    bool converge(std::uint64_t span, const char* address = "192.168.3.1")
    {
        const std::uint64_t end = net.time.now() + span;
        while (!r[0].routes(address) && net.time.now() < end)
            net.time.runFor(100);
        return r[0].routes(address);
    }

    void typeStaticRoutes()
    {
        EXPECT_EQ(r[0].type("ip route 192.168.3.0 255.255.255.0 10.0.0.2"),
            "ip route 192.168.3.0 255.255.255.0 10.0.0.2\nR1(config)#");
        r[1].type("ip route 192.168.3.0 255.255.255.0 10.0.1.2");
        r[2].type("ip route 10.0.0.0 255.255.255.0 10.0.1.1");
    }

    ::Test::CWiredNetwork net;
    std::array<CRoadRouter, 3> r;
    // The network opened from the saved one; its routers replace those of `net` in `r`.
    std::unique_ptr<CNetwork> back;
};

TEST_F(RoutingRoad, StaticRoutesCarryAPingAcrossTheRouters)
{
    EXPECT_FALSE(allEchoesCameBack(ping(r[0]))) << "no route yet";
    typeStaticRoutes();
    ping(r[0]); // the first echoes may go while the addresses are resolved
    const std::string second = ping(r[0]);
    EXPECT_TRUE(allEchoesCameBack(second)) << second;
    EXPECT_EQ(r[0].type("ip route 10.0.0.0 255.0.255.0 10.0.0.2"),
        "ip route 10.0.0.0 255.0.255.0 10.0.0.2\n%Inconsistent address and mask\nR1(config)#");
    EXPECT_EQ(r[0].type("ip route 10.9.0.0 255.255.0.0 10.0.0.1"),
        "ip route 10.9.0.0 255.255.0.0 10.0.0.1\n%Invalid next hop address (it's this router)\nR1(config)#");
}

// The static routes give way to RIP version 2, whose routes reach R1 within one update interval.
TEST_F(RoutingRoad, RipTypedOnEachRouterCarriesThePingWithinThirtySeconds)
{
    typeStaticRoutes();
    r[0].type("no ip route 192.168.3.0 255.255.255.0 10.0.0.2");
    r[1].type("no ip route 192.168.3.0 255.255.255.0 10.0.1.2");
    r[2].type("no ip route 10.0.0.0 255.255.255.0 10.0.1.1");
    EXPECT_FALSE(r[0].routes("192.168.3.1"));
    for (int i = 0; i < 3; ++i) {
        const std::string name = "R" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        EXPECT_EQ(r[i].type("router rip"), "router rip\n" + name + "(config-router)#");
        EXPECT_EQ(r[i].type("version 2"), "version 2\n" + name + "(config-router)#");
        EXPECT_EQ(r[i].type("network 10.0.0.0"), "network 10.0.0.0\n" + name + "(config-router)#");
        if (i == 2)
            r[i].type("network 192.168.3.0");
        EXPECT_EQ(r[i].type("exit"), "exit\n" + name + "(config)#");
    }
    ASSERT_TRUE(converge(30000));
    ping(r[0]);
    const std::string text = ping(r[0]);
    EXPECT_TRUE(allEchoesCameBack(text)) << text;

    r[0].type("router rip");
    EXPECT_EQ(r[0].type("timers basic 1 180 180 240"),
        "timers basic 1 180 180 240\n% This version of Corvalumenix supports only intervals of value greater "
        "than 1 "
        "sec for optimal performance.\nR1(config-router)#");
    EXPECT_EQ(r[0].type("router eigrp 10"), "router eigrp 10\nR1(config-router)#");
    EXPECT_EQ(r[0].type("network 10.0.0.0 0.255.0.255"),
        "network 10.0.0.0 0.255.0.255\nEIGRP: Invalid address/mask combination (discontiguous mask)\n"
        "R1(config-router)#");
    EXPECT_EQ(r[0].type("no router eigrp 10"), "no router eigrp 10\nR1(config)#");
    EXPECT_EQ(section(CommandSet::writeRouterRunningConfig(*r[0].router), "router eigrp"), CLines {});
}

// EIGRP in one autonomous system, its statements in the wildcard, mask and classful forms.
// The R2 - R3 link is shut at both ends under RIP version 2 and brought back: R1 hears both networks behind
// it unreachable at once, shows them possibly down until their flush timers end 240 s later, and learns them
// again as soon as the link is up.
TEST_F(RoutingRoad, RipPoisonsACutLinkAtOnceFlushesItAndLearnsItBack)
{
    for (int i = 0; i < 3; ++i) {
        r[i].typeAll({ "router rip", "version 2", "network 10.0.0.0", "exit" });
        if (i == 2)
            r[i].typeAll({ "router rip", "network 192.168.3.0", "exit" });
    }
    ASSERT_TRUE(converge(30000));
    net.time.runFor(200000);
    const auto show = [&]() {
        r[0].type("end");
        const std::string text = r[0].type("show ip route");
        r[0].type("configure terminal");
        return text;
    };
    r[0].type("end");
    r[0].type("debug ip rip");
    r[0].type("configure terminal");
    r[1].typeAll({ "interface FastEthernet1/0", "shutdown", "exit" });
    r[2].typeAll({ "interface FastEthernet0/0", "shutdown", "exit" });
    net.time.runFor(50);
    EXPECT_EQ(r[0].screen.take(),
        "RIP: received v2 update from 10.0.0.2 on FastEthernet0/0\n"
        "      10.0.1.0/24 via 0.0.0.0 in 16 hops\n"
        "      192.168.3.0/24 via 0.0.0.0 in 16 hops\n");
    const std::string legend = "show ip route\n"
                               "Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP\n"
                               "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\n"
                               "       N1 - OSPF NSSA external type 1, N2 - OSPF NSSA external type 2\n"
                               "       E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP\n"
                               "       i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, ia - IS-IS inter area\n"
                               "       * - candidate default, U - per-user static route, o - ODR\n"
                               "       P - periodic downloaded static route\n\n"
                               "Gateway of last resort is not set\n\n";
    const std::string poisoned = legend
        + "     10.0.0.0/24 is subnetted, 2 subnets\n"
          "C       10.0.0.0 is directly connected, FastEthernet0/0\n"
          "R       10.0.1.0 is possibly down, routing via 10.0.0.2, FastEthernet0/0\n"
          "R    192.168.3.0/24 is possibly down, routing via 10.0.0.2, FastEthernet0/0\n"
          "R1#";
    EXPECT_EQ(show(), poisoned);
    // R2's periodic updates carry both with metric 16 meanwhile; the flush timers end 240 s after the cut.
    net.time.runFor(239000);
    EXPECT_EQ(show(), poisoned);
    net.time.runFor(1000);
    EXPECT_EQ(show(),
        legend
            + "     10.0.0.0/24 is subnetted, 1 subnets\n"
              "C       10.0.0.0 is directly connected, FastEthernet0/0\n"
              "R1#");
    r[0].screen.take();
    r[1].typeAll({ "interface FastEthernet1/0", "no shutdown", "exit" });
    r[2].typeAll({ "interface FastEthernet0/0", "no shutdown", "exit" });
    net.time.runFor(1000);
    EXPECT_EQ(r[0].screen.take(),
        "RIP: received v2 update from 10.0.0.2 on FastEthernet0/0\n"
        "      10.0.1.0/24 via 0.0.0.0 in 1 hops\n"
        "RIP: received v2 update from 10.0.0.2 on FastEthernet0/0\n"
        "      192.168.3.0/24 via 0.0.0.0 in 2 hops\n");
    EXPECT_EQ(show(),
        legend
            + "     10.0.0.0/24 is subnetted, 2 subnets\n"
              "C       10.0.0.0 is directly connected, FastEthernet0/0\n"
              "R       10.0.1.0 [120/1] via 10.0.0.2, 00:00:01, FastEthernet0/0\n"
              "R    192.168.3.0/24 [120/2] via 10.0.0.2, 00:00:01, FastEthernet0/0\n"
              "R1#");
}

TEST_F(RoutingRoad, EigrpTypedOnEachRouterCarriesThePing)
{
    r[0].typeAll({ "router eigrp 10", "network 10.0.0.0 0.0.0.255", "exit" });
    r[1].typeAll({ "router eigrp 10", "network 10.0.0.0", "exit" });
    r[2].typeAll({ "router eigrp 10", "network 10.0.1.0 255.255.255.0", "network 192.168.3.0",
        "no auto-summary", "exit" });
    ASSERT_TRUE(converge(30000));
    ping(r[0]);
    const std::string text = ping(r[0]);
    EXPECT_TRUE(allEchoesCameBack(text)) << text;
    // Passive on R2's side towards R1, EIGRP drops that neighbour and its routes.
    r[1].typeAll({ "router eigrp 10", "passive-interface FastEthernet0/0", "exit" });
    const std::uint64_t end = net.time.now() + 20000;
    while (r[0].routes("192.168.3.1") && net.time.now() < end)
        net.time.runFor(100);
    EXPECT_FALSE(r[0].routes("192.168.3.1"));
}

// OSPF in the backbone area replaces RIP; saved and opened again, every router writes what it wrote before
// and the routers converge once more.
TEST_F(RoutingRoad, OspfInTheBackboneCarriesThePingAndComesBackFromTheSavedNetwork)
{
    for (int i = 0; i < 3; ++i)
        r[i].typeAll({ "router rip", "version 2", "network 10.0.0.0", "exit" });
    r[2].typeAll({ "router rip", "network 192.168.3.0", "exit" });
    ASSERT_TRUE(converge(30000));
    for (CRoadRouter& each : r)
        EXPECT_EQ(each.type("no router rip").find("%"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "R" + std::to_string(i + 1);
        SCOPED_TRACE(name);
        EXPECT_EQ(r[i].type("router ospf 1"), "router ospf 1\n" + name + "(config-router)#");
        EXPECT_EQ(r[i].type("network 10.0.0.0 0.255.255.255 area 0"),
            "network 10.0.0.0 0.255.255.255 area 0\n" + name + "(config-router)#");
        if (i == 2)
            r[i].type("network 192.168.3.0 0.0.0.255 area 0.0.0.0");
        EXPECT_EQ(r[i].type("network 10.0.0.0 0.255.255.255 area 1"),
            "network 10.0.0.0 0.255.255.255 area 1\nOnly AREA 0 is supported\n" + name + "(config-router)#");
        r[i].type("exit");
    }
    // The RIP routes went with RIP; OSPF's come once the adjacencies are full and the paths computed.
    EXPECT_FALSE(r[0].routes("192.168.3.1"));
    ASSERT_TRUE(converge(120000));
    ping(r[0]);
    const std::string text = ping(r[0]);
    EXPECT_TRUE(allEchoesCameBack(text)) << text;

    std::vector<CLines> before;
    for (CRoadRouter& each : r)
        before.push_back(CommandSet::writeRouterRunningConfig(*each.router));
    EXPECT_EQ(section(before[0], "router ospf"),
        (CLines { "router ospf 1", " log-adjacency-changes", " network 10.0.0.0 0.255.255.255 area 0" }));
    EXPECT_EQ(section(before[2], "router ospf"),
        (CLines { "router ospf 1", " log-adjacency-changes", " network 10.0.0.0 0.255.255.255 area 0",
            " network 192.168.3.0 0.0.0.255 area 0.0.0.0" }));
    // No routing line fails when the text is read back as commands.
    for (int i = 0; i < 3; ++i) {
        RouterKit::CBootedRouter fresh("Router-CX");
        fresh.router->getLoopbackManager()->addLoopback(0);
        for (const char* port : { "FastEthernet0/0", "FastEthernet1/0", "Loopback0" }) {
            const auto* source = dynamic_cast<Port::CRouterPort*>(r[i].router->getPort(port));
            auto* target = dynamic_cast<Port::CRouterPort*>(fresh.router->getPort(port));
            if (!source || !target)
                continue;
            target->setIpAddress(source->getIpAddress(), source->getSubnetMask());
            target->setPower(source->getPower());
        }
        for (const std::string& failed :
            CommandSet::CQelCommandSet::applyStartupConfig(fresh.console(), before[i]))
            EXPECT_TRUE(failed.rfind("router", 0) != 0 && failed.rfind(" network", 0) != 0
                && failed.rfind("ip route", 0) != 0)
                << failed;
    }

    QDomDocument doc;
    const QDomElement saved = net.network.serialize(doc, nullptr);
    for (CRoadRouter& each : r)
        each.console().setDisplay(nullptr);
    back = std::make_unique<CNetwork>();
    CNetwork::setCurrentNetwork(back.get());
    QString error;
    ASSERT_TRUE(back->deserialize(saved, nullptr, &error)) << error.toStdString();
    ASSERT_EQ(back->getNumberOfDevices(), 3u);
    for (unsigned int i = 0; i < 3; ++i) {
        r[i].router = dynamic_cast<Device::CRouter*>(back->getDeviceByIndex(i));
        ASSERT_NE(r[i].router, nullptr);
        EXPECT_EQ(CommandSet::writeRouterRunningConfig(*r[i].router), before[i]) << "R" << i + 1;
        attach(r[i]);
    }
    // R3's loopback comes back with its section, and OSPF brings its route back to R1.
    ASSERT_NE(r[2].router->getPort("Loopback0"), nullptr);
    ASSERT_TRUE(converge(120000));
    ping(r[0]);
    const std::string again = ping(r[0]);
    EXPECT_TRUE(allEchoesCameBack(again)) << again;
}

} // namespace

} // namespace RoutingRoadCases
