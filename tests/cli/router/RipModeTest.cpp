/*
 * Drives the RIP configuration mode through typed console commands and compares the outcome in
 * three places: the text on the console, the state held by the RIP process and the router's ports,
 * and the "router rip" section of the written configuration. The fixture gives two ports an
 * address and enters the mode, so the tests start at its prompt. Within a test the commands share
 * one console and one router, so what a command sets stays in force for the commands after it.
 */
#include "cli/engine/Line.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/rip/RipProcess.h"
#include "tests/cli/router/RoutingKit.h"

#include <gtest/gtest.h>

#include <string>

namespace RipModeCases {

namespace {

using RoutingKit::CLines;
using RoutingKit::CRoutingConsole;
using RoutingKit::section;

const std::string kRouter = "Router(config-router)#";

// The whole console answer to a command that is accepted without a message: the echoed line, then
// the prompt again. It holds only while the router has its default host name.
std::string quiet(const std::string& command)
{
    return command + "\n" + kRouter;
}

// Router-CX with FastEthernet0/0 10.1.2.3/16 and FastEthernet1/0 192.168.1.77/24, in "routerRip".
class RipModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c.address("FastEthernet0/0", "10.1.2.3", "255.255.0.0", true);
        c.address("FastEthernet1/0", "192.168.1.77", "255.255.255.0", true);
        // A fatal failure here keeps the test body from running, so no test types RIP commands
        // into another mode.
        ASSERT_EQ(c.run("router rip"), "router rip\n" + kRouter);
    }
    // The settings as one line: version, distance, the four intervals, whether timers basic set them,
    // auto-summary, default-information originate, then the networks.
    std::string settings()
    {
        Rip::CRipProcess& rip = c.rip();
        // The commands take seconds and the getters give milliseconds: "timers basic 5 15 15 30"
        // reads back as t5000/15000/15000/30000. Version 0 stands for no version chosen, which is
        // what "no version" returns to.
        std::string text = "v" + std::to_string(rip.getVersion()) + " d"
            + std::to_string(rip.getAdminDistance()) + " t" + std::to_string(rip.getUpdateInterval()) + "/"
            + std::to_string(rip.getInvalidInterval()) + "/" + std::to_string(rip.getHolddownInterval()) + "/"
            + std::to_string(rip.getFlushInterval()) + (rip.isTimersBasicSet() ? " set" : "")
            + (rip.isAutoSummary() ? " auto" : " noauto")
            + (rip.isDefaultInformationOriginate() ? " originate" : "");
        // Networks are listed in the order the process holds them, so the expected texts depend on
        // the order of the network commands.
        for (int i = 0; i < rip.getNetworkCount(); ++i)
            text += " " + rip.getNetworkAt(i).toString();
        return text;
    }

    CRoutingConsole c;
};

TEST_F(RipModeTest, EachCommandChangesItsSettingAndItsNoFormPutsItBack)
{
    const std::string initial = "v0 d120 t30000/180000/180000/240000 auto";
    EXPECT_EQ(settings(), initial);
    const struct
    {
        const char* command;
        const char* message;
        const char* after;
    } steps[] = {
        { "distance 90", "", "v0 d90 t30000/180000/180000/240000 auto" },
        { "no distance 45", "", "v0 d120 t30000/180000/180000/240000 auto" },
        { "timers basic 1 180 180 240",
            "% This version of Corvalumenix supports only intervals of value greater than 1 sec for optimal "
            "performance.",
            "v0 d120 t30000/180000/180000/240000 auto" },
        { "timers basic 0 5 5 5",
            "% This version of Corvalumenix supports only intervals of value greater than 1 sec for optimal "
            "performance.",
            "v0 d120 t30000/180000/180000/240000 auto" },
        { "timers basic 2 2 2 2", "", "v0 d120 t2000/2000/2000/2000 set auto" },
        // The intervals are not judged against one another.
        { "timers basic 30 10 5 30", "", "v0 d120 t30000/10000/5000/30000 set auto" },
        { "timers basic 5 15 15 30", "", "v0 d120 t5000/15000/15000/30000 set auto" },
        { "no timers basic", "", "v0 d120 t30000/180000/180000/240000 auto" },
        { "version 2", "", "v2 d120 t30000/180000/180000/240000 auto" },
        { "version 1", "", "v1 d120 t30000/180000/180000/240000 auto" },
        { "no version", "", "v0 d120 t30000/180000/180000/240000 auto" },
        { "no auto-summary", "", "v0 d120 t30000/180000/180000/240000 noauto" },
        { "auto-summary", "", "v0 d120 t30000/180000/180000/240000 auto" },
        { "default-information originate", "", "v0 d120 t30000/180000/180000/240000 auto originate" },
        { "no default-information originate", "", "v0 d120 t30000/180000/180000/240000 auto" },
        { "network 10.1.2.3", "", "v0 d120 t30000/180000/180000/240000 auto 10.0.0.0" },
        { "network 192.168.1.77", "", "v0 d120 t30000/180000/180000/240000 auto 10.0.0.0 192.168.1.0" },
        { "no network 192.168.1.1", "", "v0 d120 t30000/180000/180000/240000 auto 10.0.0.0" },
        { "no network 172.16.9.9", "", "v0 d120 t30000/180000/180000/240000 auto 10.0.0.0" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        // An empty message adds no line at all, so a silent command must print nothing between
        // echo and prompt.
        const std::string message = *step.message ? std::string(step.message) + "\n" : std::string();
        EXPECT_EQ(c.run(step.command), std::string(step.command) + "\n" + message + kRouter);
        EXPECT_EQ(settings(), step.after);
    }
}

TEST_F(RipModeTest, TheTreeRefusesWhatTheHandlersNeverSee)
{
    // These lines are turned down with a general syntax answer, unlike the timer values of the
    // previous test that draw a message of their own. An update interval of 0 gets that message,
    // while a 0 in the second or fourth place is invalid input here.
    const struct
    {
        const char* command;
        const char* answer;
    } cases[] = {
        { "no distance", "% Incomplete command." },
        { "distance 256", "% Invalid input detected at '^' marker." },
        { "timers basic 5 15 15", "% Incomplete command." },
        { "timers basic 5 0 15 30", "% Invalid input detected at '^' marker." },
        { "timers basic 5 15 15 0", "% Invalid input detected at '^' marker." },
        { "version", "% Incomplete command." },
        { "version 3", "% Invalid input detected at '^' marker." },
        { "network 10.0.0.0 255.0.0.0", "% Invalid input detected at '^' marker." },
        { "passive-interface FastEthernet", "% Incomplete command." },
        { "passive-interface GigabitEthernet 0", "% Invalid input detected at '^' marker." },
    };
    const std::string before = settings();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        const std::string screen = c.run(row.command);
        // The line breaks on both sides make the answer match as a whole line. The rest of the
        // screen is not compared, so the column of the marker is left open.
        EXPECT_NE(screen.find(std::string("\n") + row.answer + "\n"), std::string::npos) << screen;
        // The state is compared with the one taken before the loop, so a refused line that changed
        // anything shows up in its own row.
        EXPECT_EQ(settings(), before);
    }
    // The question mark acts without Enter: the help is printed and the prompt comes back with "no
    // " still typed.
    c.r.type("no ?");
    EXPECT_EQ(c.r.screen.take(),
        "no ?\n  auto-summary         Enter Address Family command mode\n"
        "  default-information  Control distribution of default information\n"
        "  distance             Define an administrative distance\n"
        "  network              Enable routing on an IP network\n"
        "  passive-interface    Suppress routing updates on an interface\n"
        "  timers               Adjust routing timers\n  version              Set routing protocol "
        "version\n\n"
            + kRouter + "no ");
    // The text left after the help would otherwise become the start of the next line typed.
    c.r.console().clearInput();
    c.r.type("passive-interface ?");
    EXPECT_EQ(c.r.screen.take(),
        "passive-interface ?\n  Ethernet         IEEE 802.3\n  FastEthernet     FastEthernet IEEE 802.3\n"
        "  GigabitEthernet  GigabitEthernet IEEE 802.3z\n  Loopback         Loopback interface\n"
        "  Serial           Serial\n  default          Suppress routing updates on all interfaces\n\n"
            + kRouter + "passive-interface ");
    c.r.console().clearInput();
}

TEST_F(RipModeTest, PassiveInterfacesByNameAndByDefault)
{
    // The passive flag is read from the ports, not from the RIP process. Names come in port order
    // whatever the order of the commands, and a port that is not a CRouterPort is skipped because
    // the cast gives null.
    const auto passive = [this] {
        std::string names;
        for (int i = 0; i < c.r.router->getPortCount(); ++i)
            if (auto* port = dynamic_cast<Port::CRouterPort*>(c.r.router->getPortAt(i));
                port && port->isRipPassive())
                names += (names.empty() ? "" : " ") + port->getName();
        return names;
    };
    EXPECT_EQ(c.run("passive-interface FastEthernet1/0"), quiet("passive-interface FastEthernet1/0"));
    EXPECT_EQ(c.run("passive-interface Serial 2/0"), quiet("passive-interface Serial 2/0"));
    EXPECT_EQ(passive(), "FastEthernet1/0 Serial2/0");
    // Settings at their default are not written: the section has no version, timers, distance or
    // auto-summary line. "Serial 2/0", typed with a space, is written without it.
    EXPECT_EQ(section(c.written(), "router rip"),
        (CLines { "router rip", " passive-interface FastEthernet1/0", " passive-interface Serial2/0" }));
    // The names are well formed, but the router has no such port or subinterface. They therefore
    // pass the syntax and get the message about the interface, in the no form as well.
    for (const char* missing : { "passive-interface Serial9/0", "no passive-interface FastEthernet0/0.7",
             "passive-interface Loopback3" }) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(c.run(missing), std::string(missing) + "\n%Invalid interface type and number\n" + kRouter);
    }
    c.run("no passive-interface Serial2/0");
    EXPECT_EQ(passive(), "FastEthernet1/0");

    c.runAll({ "passive-interface default", "no passive-interface FastEthernet0/0" });
    // The default marks the other ports too, including Serial2/0, which was cleared just before;
    // only FastEthernet0/0 is taken out again.
    EXPECT_EQ(passive(), "FastEthernet1/0 Serial2/0 Serial3/0 FastEthernet4/0 FastEthernet5/0");
    EXPECT_TRUE(c.rip().isPassiveInterfaceDefault());
    // With the default on, the configuration holds the default and its exceptions, not the five
    // passive ports one by one.
    EXPECT_EQ(section(c.written(), "router rip"),
        (CLines { "router rip", " passive-interface default", " no passive-interface FastEthernet0/0" }));
    // This clears FastEthernet1/0 as well, although it had been made passive by name before the
    // default was set.
    c.run("no passive-interface default");
    EXPECT_EQ(passive(), "");
    EXPECT_FALSE(c.rip().isPassiveInterfaceDefault());
    // Stopping RIP forgets them too.
    c.runAll({ "passive-interface FastEthernet1/0", "no router rip" });
    EXPECT_EQ(passive(), "");
}

TEST_F(RipModeTest, ExitGoesBackToGlobalConfigurationUnderTheHostName)
{
    // The console is already in the RIP mode here. The answer to hostname is not compared; the new
    // name is checked through the next two prompts.
    c.run("hostname R1");
    EXPECT_EQ(c.run("router rip"), "router rip\nR1(config-router)#");
    EXPECT_EQ(c.run("exit"), "exit\nR1(config)#");
}

TEST_F(RipModeTest, EverySettingComesBackTheSameFromTheRunningConfiguration)
{
    c.runAll({ "version 2", "timers basic 10 60 60 80", "passive-interface default",
        "no passive-interface FastEthernet0/0", "network 10.1.2.3", "network 192.168.1.0",
        "default-information originate", "distance 100", "no auto-summary" });
    // The console's configuration is the input, so all settings must be in place before this call.
    const RoutingKit::CRoundTrip trip = RoutingKit::roundTrip(c);
    EXPECT_EQ(section(trip.first, "router rip"),
        (CLines { "router rip", " version 2", " timers basic 10 60 60 80", " passive-interface default",
            " no passive-interface FastEthernet0/0", " network 10.0.0.0", " network 192.168.1.0",
            " default-information originate", " distance 100", " no auto-summary" }));
    EXPECT_EQ(RoutingKit::failedRoutingLines(trip), CLines {});
    // The comparison covers the whole configuration, not only the RIP section.
    EXPECT_EQ(trip.second, trip.first);
}

} // namespace

} // namespace RipModeCases
