/*
 * Types routing commands into a booted router and checks both the screen text and the state of the
 * routing processes behind it. Each test has a CRoutingConsole of its own, so no router state
 * carries over. Its run() returns echo, output and next prompt, so an expected text ending in
 * kGlobal or kRouter also pins down the mode the line is left in. OSPF and EIGRP processes are
 * found by number in their main process, while RIP is one object that is started and stopped.
 */
#include "cli/engine/Line.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RoutingKit.h"

#include <gtest/gtest.h>

#include <string>

namespace RoutingEntryCases {

namespace {

using RoutingKit::CLines;
using RoutingKit::CRoutingConsole;

const std::string kGlobal = "Router(config)#";
// The OSPF, EIGRP and RIP modes share this prompt, so it cannot tell which of them the line is in;
// the mode name can.
const std::string kRouter = "Router(config-router)#";

// A start needs a router ID, taken from an address on a powered port that no other process uses as
// its ID. A refusal makes no process and leaves the line in global configuration.
TEST(RoutingEntry, OspfStartsOnlyWithARouterIdFromAnAddressedPortThatIsSwitchedOn)
{
    CRoutingConsole c;
    const std::string refused1
        = "router ospf 1\nOSPF process 1 cannot start. There must be at least one \"up\" IP interface\n"
        + kGlobal;
    EXPECT_EQ(c.run("router ospf 1"), refused1);
    // An address on a port that is shut down does not count.
    c.address("FastEthernet0/0", "10.0.0.1", "255.255.255.0")->setPower(false);
    EXPECT_EQ(c.run("router ospf 1"), refused1);
    EXPECT_EQ(c.ospfMain().getProcessCount(), 0);
    // Switched on it does, whether or not a cable brings its line up.
    c.port("FastEthernet0/0")->setPower(true);
    EXPECT_EQ(c.run("router ospf 1"), "router ospf 1\n" + kRouter);
    EXPECT_EQ(c.r.console().getCurrentModeName(), "routerOspf");
    // The only address is process 1's router ID already; a loopback's address gives process 2 its own.
    // (Typed in the OSPF mode, the global command moves the line to global configuration before it runs.)
    EXPECT_EQ(c.run("router ospf 2"),
        "router ospf 2\nOSPF process 2 cannot start. There must be at least one \"up\" IP interface\n"
            + kGlobal);
    EXPECT_EQ(c.ospfMain().getProcessCount(), 1);
    ASSERT_TRUE(c.r.router->getLoopbackManager()->addLoopback(0));
    c.address("Loopback0", "172.31.0.1", "255.255.255.255");
    EXPECT_EQ(c.run("router ospf 2"), "router ospf 2\n" + kRouter);
    ASSERT_NE(c.ospfMain().findProcess(2), nullptr);
    EXPECT_EQ(c.ospfMain().findProcess(2)->getRouterId().toString(), "172.31.0.1");
    // Typed in the OSPF mode, the global command runs in global configuration and leaves the line there.
    EXPECT_EQ(c.run("no router ospf 1"), "no router ospf 1\n" + kGlobal);
    EXPECT_EQ(c.ospfMain().findProcess(1), nullptr);
    // Removing a number that has no process prints nothing and touches nothing: process 2 is still
    // the one counted.
    EXPECT_EQ(c.run("no router ospf 9"), "no router ospf 9\n" + kGlobal);
    EXPECT_EQ(c.ospfMain().getProcessCount(), 1);
}

// Unlike OSPF, EIGRP starts here without an addressed port. The process count goes from 1 (number
// 10) to 2 (with 20), back to 1 when 10 is removed, and to 2 when 10 is made again.
TEST(RoutingEntry, EigrpHasOneProcessPerNumberAndItsNoFormRemovesItSilently)
{
    CRoutingConsole c;
    EXPECT_EQ(c.run("router eigrp 10"), "router eigrp 10\n" + kRouter);
    c.run("network 10.0.0.0");
    c.run("exit");
    EXPECT_EQ(c.run("router eigrp 10"), "router eigrp 10\n" + kRouter);
    EXPECT_EQ(c.eigrpMain().getProcessCount(), 1);
    EXPECT_EQ(c.eigrpMain().findProcess(10)->getNetworkCount(), 1) << "entering again changes nothing";
    c.run("router eigrp 20");
    EXPECT_EQ(c.eigrpMain().getProcessCount(), 2);
    EXPECT_EQ(c.run("no router eigrp 30"), "no router eigrp 30\n" + kGlobal);
    EXPECT_EQ(c.eigrpMain().getProcessCount(), 2);
    c.run("no router eigrp 10");
    ASSERT_EQ(c.eigrpMain().getProcessCount(), 1);
    // A later process of the same number starts from scratch.
    c.run("router eigrp 10");
    EXPECT_EQ(c.eigrpMain().findProcess(10)->getNetworkCount(), 0);
    // Neither these nor the number just past 65535 may make or remove a process, so the count at
    // the end is still 2, for 10 and 20.
    for (const char* incomplete : { "router eigrp", "router ospf", "no router eigrp" }) {
        const std::string screen = c.run(incomplete);
        EXPECT_NE(screen.find("% Incomplete command."), std::string::npos) << screen;
    }
    const std::string range = c.run("router eigrp 65536");
    EXPECT_NE(range.find("% Invalid input detected at '^' marker."), std::string::npos) << range;
    EXPECT_EQ(c.eigrpMain().getProcessCount(), 2);
}

// The RIP object can be read whether or not RIP runs, so the checks look at the same settings
// before the stop and after the restart.
TEST(RoutingEntry, RipStartsWithRouterRipAndNoRouterRipPutsItsSettingsBack)
{
    CRoutingConsole c;
    EXPECT_FALSE(c.rip().isRunning());
    EXPECT_EQ(c.run("no router rip"), "no router rip\n" + kGlobal) << "nothing to stop";
    EXPECT_EQ(c.run("router rip"), "router rip\n" + kRouter);
    EXPECT_TRUE(c.rip().isRunning());
    c.runAll({ "version 2", "network 10.0.0.0", "timers basic 5 15 15 30", "exit", "router rip" });
    EXPECT_EQ(c.rip().getVersion(), 2) << "entering a running RIP changes nothing";
    EXPECT_EQ(c.run("no router rip"), "no router rip\n" + kGlobal);
    EXPECT_FALSE(c.rip().isRunning());
    c.run("router rip");
    EXPECT_TRUE(c.rip().isRunning());
    EXPECT_EQ(c.rip().getNetworkCount(), 0);
    // Version 0 is what is read with no version command in force, and 30000 ms is RIP's usual
    // 30-second update, in place of the 5 seconds typed above.
    EXPECT_EQ(c.rip().getVersion(), 0);
    EXPECT_EQ(c.rip().getUpdateInterval(), 30000u);
    EXPECT_FALSE(c.rip().isTimersBasicSet());
}

// Another line removes the process this line configures: the next command here reaches nothing and the line
// is back in global configuration mode; a process of the same number made meanwhile is the one it finds.
TEST(RoutingEntry, ALineWhoseProcessWasRemovedElsewhereGoesBackToGlobalConfiguration)
{
    CRoutingConsole c;
    // OSPF further down needs this address for its router ID; without it process 1 would be
    // refused.
    c.address("FastEthernet0/0", "10.0.0.1", "255.255.255.0");
    auto& other = *dynamic_cast<CommandSet::CLine*>(c.r.router->getLineAt(1));
    other.setMode("global", true);
    // Lines typed here change the router's processes but not the console's mode, which is how the
    // console comes to sit in a mode whose process is gone.
    const auto typeOnOther = [&other](const std::string& line) { CliTest::type(other, line + "\r"); };

    c.run("router eigrp 10");
    typeOnOther("no router eigrp 10");
    ASSERT_EQ(c.eigrpMain().findProcess(10), nullptr);
    for (const char* command : { "network 10.0.0.0", "variance 4", "no auto-summary",
             "metric weights 0 2 0 1 0 0", "passive-interface default" }) {
        SCOPED_TRACE(command);
        // From the second command on, the one before has sent the line back to global
        // configuration. The mode is set directly, because typing "router eigrp 10" would make the
        // process again and undo the case.
        c.r.console().setMode("routerEigrp", true);
        EXPECT_EQ(c.run(command), std::string(command) + "\n" + kGlobal);
        EXPECT_EQ(c.eigrpMain().getProcessCount(), 0) << "nothing is made again";
    }

    c.run("router ospf 1");
    typeOnOther("no router ospf 1");
    for (const char* command : { "network 10.0.0.0 0.0.0.255 area 0", "area 0 authentication",
             "log-adjacency-changes detail", "default-information originate", "no area 0" }) {
        SCOPED_TRACE(command);
        c.r.console().setMode("routerOspf", true);
        EXPECT_EQ(c.run(command), std::string(command) + "\n" + kGlobal);
        EXPECT_EQ(c.ospfMain().getProcessCount(), 0);
    }

    // RIP's one process is stopped, not removed: nothing typed here reaches it while it is.
    c.run("router rip");
    typeOnOther("no router rip");
    for (const char* command : { "network 10.0.0.0", "version 2", "auto-summary", "default-information originate",
             "distance 90", "passive-interface default", "timers basic 10 20 30 40" }) {
        SCOPED_TRACE(command);
        c.r.console().setMode("routerRip", true);
        EXPECT_EQ(c.run(command), std::string(command) + "\n" + kGlobal);
        EXPECT_FALSE(c.rip().isRunning());
        // The stopped RIP object must not pick up settings either: "version 2" leaves the version
        // at 0.
        EXPECT_EQ(c.rip().getNetworkCount(), 0);
        EXPECT_EQ(c.rip().getVersion(), 0);
    }

    // Nothing is typed on the console between the removal and the new start, so it is still in
    // EIGRP mode. The network count of 1 shows that the command reached the new process 10, not
    // the removed one.
    c.run("router eigrp 10");
    typeOnOther("no router eigrp 10");
    typeOnOther("router eigrp 10");
    EXPECT_EQ(c.run("network 10.0.0.0"), "network 10.0.0.0\n" + kRouter);
    EXPECT_EQ(c.eigrpMain().findProcess(10)->getNetworkCount(), 1);
}

// "?" lists what the global routing commands take, in the tree's order and with its help texts.
TEST(RoutingEntry, HelpListsTheRoutingCommandsWithTheirTexts)
{
    CRoutingConsole c;
    // After the mask, the no form of ip route may end or take a distance, while the plain form
    // needs a next hop or an interface first, so its listing has no <cr>.
    const struct
    {
        const char* typed;
        const char* listing;
    } cases[] = {
        { "router ?",
            "  eigrp  Enhanced Interior Gateway Routing Protocol (EIGRP)\n"
            "  ospf   Open Shortest Path First (OSPF)\n  rip    Routing Information Protocol (RIP)\n" },
        { "no router ?",
            "  eigrp  Enhanced Interior Routing Protocol (EIGRP)\n  ospf   Open Shortest Path First (OSPF)\n"
            "  rip    Routing Information Protocol (RIP)\n" },
        { "router ospf ?", "  <1-65535>  Process ID\n" },
        { "ip route 10.0.0.0 255.0.0.0 ?",
            "  A.B.C.D          Forwarding router's address\n  Ethernet         IEEE 802.3\n"
            "  FastEthernet     FastEthernet IEEE 802.3\n  GigabitEthernet  GigabitEthernet IEEE 802.3z\n"
            "  Loopback         Loopback interface\n  Serial           Serial\n" },
        { "no ip route 10.0.0.0 255.0.0.0 ?",
            "  <1-255>          Distance metric for this route\n  A.B.C.D          Forwarding router's "
            "address\n"
            "  Ethernet         IEEE 802.3\n  FastEthernet     FastEthernet IEEE 802.3\n"
            "  GigabitEthernet  GigabitEthernet IEEE 802.3z\n  Loopback         Loopback interface\n"
            "  Serial           Serial\n  <cr>\n" },
        { "ip route 10.0.0.0 255.0.0.0 Serial2/0 ?", "  <1-255>  Distance metric for this route\n  <cr>\n" },
        { "ip default-network ?", "  A.B.C.D  IP address of default network\n" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        c.r.screen.take();
        c.r.type(row.typed);
        const std::string typed(row.typed);
        // After the listing the prompt comes back with the unfinished input: "router ?" ends in
        // "Router(config)#router ", the typed text without its question mark.
        EXPECT_EQ(c.r.screen.take(),
            typed + "\n" + row.listing + "\n" + kGlobal + typed.substr(0, typed.size() - 1));
        // Without this the next case would be typed behind the input still waiting on the line.
        c.r.console().clearInput();
    }
}

} // namespace

} // namespace RoutingEntryCases
