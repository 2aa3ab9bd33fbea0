/*
 * Compares the text of a router's show commands with what a small OSPF network should yield. In
 * CShowRoadRouter, type() returns what one line put on the screen, and show() builds on it to
 * return a command's output alone. The test cables two such routers, types their configuration and
 * polls R1's table in simulated time until R2's LAN appears. Then it splits the listings into
 * lines and compares them.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Module.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RouterShowRoadCases {

namespace {

// The name has to equal the typed hostname, since show() finds the prompt by it.
struct CShowRoadRouter
{
    Device::CRouter* router = nullptr;
    CliTest::CScreen screen;
    std::string name;

    CommandSet::CConsoleLine& console() { return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine()); }
    std::string type(const std::string& line)
    {
        screen.take();
        CliTest::type(console(), line + "\r");
        return screen.take();
    }
    void typeAll(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            type(line);
    }
    // A privileged command's output, without its echo and the prompt after it.
    std::string show(const std::string& command)
    {
        // The command has to run at the "#" prompt, so the line leaves configuration first. It
        // ends in global configuration whatever mode it came from, so an interface or OSPF mode
        // must be entered again after a show.
        type("end");
        const std::string text = type(command);
        const std::string echo = command + "\n";
        const std::string prompt = name + "#";
        EXPECT_EQ(text.substr(0, echo.size()), echo) << text;
        EXPECT_EQ(text.substr(text.size() - prompt.size()), prompt) << text;
        type("configure terminal");
        // For "show ip route" on R1 this drops 14 characters in front (the command and its
        // newline) and the 3 of "R1#" at the end.
        return text.substr(echo.size(), text.size() - echo.size() - prompt.size());
    }
};

// Keeps empty lines but drops text after the last newline, so an empty text gives no lines and the
// sizes checked below count finished lines.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    return lines;
}

// Two 5457QV, each with a two-port serial card, joined by a serial cable (R1's end DCE) and configured only by
// typing: addresses, the clock rate, OSPF over the serial link and the LANs, and R1's default route to R2.
TEST(RouterShowRoad, TwoRoutersTypedIntoOspfShowTheirRoutesAndNeighbour)
{
    RouterKit::registerOnce();
    // The screens outlive the network, whose routers' consoles write to them until they go.
    CShowRoadRouter r[2];
    ::Test::CWiredNetwork net;
    const char* names[] = { "R1", "R2" };
    for (int i = 0; i < 2; ++i) {
        r[i].name = names[i];
        r[i].router = net.add<Device::CRouter>(Device::eRouter, "5457QV", names[i]);
        ASSERT_NE(r[i].router, nullptr);
        r[i].router->setPower(false);
        Port::CModule* board = r[i].router->getModuleTree()->getSlotModuleAt(0);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->insertModule(Port::createModule(Port::eInterfaceCard, "KRD-2G"), 0));
        r[i].router->setPower(true);
        ASSERT_TRUE(net.settle(r[i].router));
        r[i].console().setDisplay(&r[i].screen);
        // A listing longer than the screen would stop for a key, and the pause would end up in the
        // compared text.
        r[i].console().setScreenLength(1000);
        r[i].console().setMode("global", true);
        r[i].type(std::string("hostname ") + names[i]);
    }
    Port::CPort* serial1 = r[0].router->getPort("Serial0/0");
    Port::CPort* serial2 = r[1].router->getPort("Serial0/0");
    ASSERT_TRUE(serial1 && serial2);
    auto* cable = new Link::CSerial(0);
    ASSERT_TRUE(cable->connectPorts(serial1, serial2));
    net.network.addLink(cable);
    cable->setDcePort(serial1);
    // Each LAN port leads to a PC, so that it comes up.
    for (int i = 0; i < 2; ++i) {
        Device::CDevice* pc = net.add(Device::ePc, "PC-CX", i == 0 ? "PC0" : "PC1");
        ASSERT_NE(pc, nullptr);
        ASSERT_NE(net.cable(pc, "FastEthernet", r[i].router, "FastEthernet0/0", true), nullptr);
    }

    r[0].typeAll({ "interface FastEthernet0/0", "ip address 192.168.1.1 255.255.255.0", "no shutdown", "exit",
        "interface Serial0/0", "ip address 10.2.2.1 255.255.255.252", "clock rate 64000", "no shutdown", "exit" });
    r[1].typeAll({ "interface Serial0/0", "ip address 10.2.2.2 255.255.255.252", "no shutdown", "exit",
        "interface FastEthernet0/0", "ip address 172.16.5.1 255.255.255.0", "no shutdown", "exit",
        "interface Loopback0", "ip address 2.2.2.2 255.255.255.0", "exit" });
    r[0].typeAll({ "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0", "network 192.168.1.0 0.0.0.255 area 0",
        "exit", "ip route 0.0.0.0 0.0.0.0 10.2.2.2" });
    r[1].typeAll({ "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0", "network 172.16.5.0 0.0.0.255 area 0",
        "exit" });
    // Gives OSPF up to 180 simulated seconds, looking once a second. Running out of time is no
    // failure here; the checks below then catch the absent route.
    const std::uint64_t end = net.time.now() + 180000;
    while (net.time.now() < end && r[0].show("show ip route").find("O       172.16.5.0") == std::string::npos)
        net.time.runFor(1000);

    const std::vector<std::string> route = linesOf(r[0].show("show ip route"));
    ASSERT_EQ(route.size(), 16u) << r[0].show("show ip route");
    EXPECT_EQ(route[0], "Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP");
    EXPECT_EQ(route[7], "");
    EXPECT_EQ(route[8], "Gateway of last resort is 10.2.2.2 to network 0.0.0.0");
    EXPECT_EQ(route[9], "");
    EXPECT_EQ(route[10], "     10.0.0.0/30 is subnetted, 1 subnets");
    EXPECT_EQ(route[11], "C       10.2.2.0 is directly connected, Serial0/0");
    EXPECT_EQ(route[12], "     172.16.0.0/24 is subnetted, 1 subnets");
    // The usual OSPF costs of 64 for the serial link and 1 for FastEthernet add up to 65. The
    // seconds of the route's age vary, so the text is compared up to those two digits and again
    // after them.
    const std::string learned = "O       172.16.5.0 [110/65] via 10.2.2.2, 00:00:";
    EXPECT_EQ(route[13].substr(0, learned.size()), learned) << route[13];
    EXPECT_EQ(route[13].substr(learned.size() + 2), ", Serial0/0") << route[13];
    EXPECT_EQ(route[14], "C    192.168.1.0/24 is directly connected, FastEthernet0/0");
    EXPECT_EQ(route[15], "S*   0.0.0.0/0 [1/0] via 10.2.2.2");

    const std::vector<std::string> neighbour = linesOf(r[0].show("show ip ospf neighbor"));
    ASSERT_EQ(neighbour.size(), 2u) << r[0].show("show ip ospf neighbor");
    EXPECT_EQ(neighbour[0], "Neighbor ID     Pri   State           Dead Time   Address         Interface");
    const std::string& row = neighbour[1];
    // The first 45 characters stop before the last digit of the dead time, which varies. With the
    // usual 10-second hellos and 40-second dead interval it stays in the thirties. The dash after
    // FULL is there because a point-to-point link has no designated router.
    EXPECT_EQ(row.substr(0, 45), "2.2.2.2           1   FULL/-          00:00:3") << row;
    EXPECT_EQ(row.substr(46), "    10.2.2.2        Serial0/0") << row;

    const std::string detail = r[0].show("show ip route 172.16.5.0");
    EXPECT_EQ(detail.rfind("Routing entry for 172.16.5.0/24\n", 0), 0u) << detail;
    EXPECT_NE(detail.find("Known via \"ospf 1\", distance 110, metric 65, type intra area\n"), std::string::npos)
        << detail;
    EXPECT_EQ(r[0].show("show ip route 10.9.9.9"), "% Subnet not in table\n");
    EXPECT_EQ(r[0].show("show ip route 192.168.9.9"), "% Network not in table\n");
}

} // namespace

} // namespace RouterShowRoadCases
