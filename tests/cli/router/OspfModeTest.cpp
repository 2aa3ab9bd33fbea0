/*
 * Types OSPF commands in the configuration mode of process 1 and checks the exact screen, the
 * state of the process and the section the running configuration then holds. Two tests are tables
 * handed to walk(), which runs a row, compares its message and compares the whole remaining
 * section. Rows share one process and build on each other, so they cannot be reordered or dropped
 * singly. Much of the checking concerns which spelling of area 0, plain or dotted, is written
 * back. The last test sends a full set of settings through a round trip.
 */
#include "cli/engine/Line.h"
#include "engine/core/IpNetwork.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "tests/cli/router/RoutingKit.h"

#include <gtest/gtest.h>

#include <string>

namespace OspfModeCases {

namespace {

using RoutingKit::CLines;
using RoutingKit::CRoutingConsole;
using RoutingKit::section;

// Each complete screen compared here is the echoed command, an optional message and this prompt,
// which also shows that the command did not leave the mode.
const std::string kRouter = "Router(config-router)#";

// Router-CX with FastEthernet0/0 192.168.1.1/24 up, in "routerOspf" for process 1.
class OspfModeTest : public ::testing::Test
{
protected:
    // The ASSERT macros return from the function they stand in, which a constructor does not
    // allow, so the preparation is done here. The address matters later: a network statement has
    // to cover it before OSPF runs on the port.
    void SetUp() override
    {
        c.address("FastEthernet0/0", "192.168.1.1", "255.255.255.0", true);
        ASSERT_EQ(c.run("router ospf 1"), "router ospf 1\n" + kRouter);
    }
    // Looked up anew on each call; process 1 must exist, which SetUp sees to.
    Ospf::COspfProcess& ospf() { return *c.ospfMain().findProcess(1); }
    // The written section without its first two lines (the process and the logging level).
    CLines body()
    {
        CLines lines = section(c.written(), "router ospf");
        // The size check keeps begin() + 2 within the section; a section of exactly two lines has
        // an empty body.
        return lines.size() > 2 ? CLines(lines.begin() + 2, lines.end()) : CLines {};
    }
    // Types each command and checks what it printed (nothing when empty) and the section written after it.
    struct CStep
    {
        const char* command;
        const char* message;
        // The whole body expected after the command, not the change, so a refused command repeats
        // the lines of the row before it.
        CLines body;
    };
    void walk(const std::vector<CStep>& steps)
    {
        for (const CStep& step : steps) {
            SCOPED_TRACE(step.command);
            // The table holds messages without their line end, which is added here. For "no area
            // 7" the screen is the echo, "OSPF: Specified area is not configured" and the prompt,
            // each starting a line; an empty message adds no blank line.
            const std::string message = *step.message ? std::string(step.message) + "\n" : std::string();
            EXPECT_EQ(c.run(step.command), std::string(step.command) + "\n" + message + kRouter);
            EXPECT_EQ(body(), step.body);
        }
    }

    CRoutingConsole c;
};

TEST_F(OspfModeTest, NetworkStatementsTakeTheBackboneOnlyAndKeepTheFormOfTheirArea)
{
    walk({
        { "network 10.0.0.0 0.255.255.255 area 1", "Only AREA 0 is supported", {} },
        // The area is judged before the mask.
        { "network 10.0.0.0 0.255.0.255 area 1", "Only AREA 0 is supported", {} },
        { "network 10.0.0.0 0.255.0.255 area 0",
            "OSPF: Invalid address/mask combination (discontiguous mask)", {} },
        { "network 192.168.1.0 255.255.255.0 area 0", "", { " network 192.168.1.0 0.0.0.255 area 0" } },
        { "network 192.168.1.9 0.0.0.255 area 0", "", { " network 192.168.1.0 0.0.0.255 area 0" } },
        { "network 10.0.0.0 0.255.255.255 area 0.0.0.0", "",
            { " network 192.168.1.0 0.0.0.255 area 0", " network 10.0.0.0 0.255.255.255 area 0.0.0.0" } },
        { "no network 10.0.0.0 0.255.255.255 area 0.0.0.1", "Only AREA 0 is supported",
            { " network 192.168.1.0 0.0.0.255 area 0", " network 10.0.0.0 0.255.255.255 area 0.0.0.0" } },
        { "no network 10.0.0.0 255.0.0.0 area 0", "", { " network 192.168.1.0 0.0.0.255 area 0" } },
        { "no network 172.16.0.0 0.0.255.255 area 0", "", { " network 192.168.1.0 0.0.0.255 area 0" } },
    });
    // Both spellings lead to one area, and the assertion guards the getAreaAt(0) calls below.
    ASSERT_EQ(ospf().getAreaCount(), 1);
    EXPECT_EQ(ospf().getAreaAt(0)->getNetworkCount(), 1);
    EXPECT_TRUE(ospf().getAreaAt(0)->hasPort(c.port("FastEthernet0/0"))) << "OSPF runs on the covered port";
}

TEST_F(OspfModeTest, AreasAreMadeByTheirFirstCommandAndGoOnlyWhenEmpty)
{
    // Authentication alone does not hold an area, so "no area 0" succeeds in the sixth row, but a
    // network statement does. Removing the last statement leaves the area standing with nothing to
    // write: the final row is silent, where an area that is gone would answer "not configured" as
    // in the first row.
    walk({
        { "no area 0", "OSPF: Specified area is not configured", {} },
        { "no area 7", "OSPF: Specified area is not configured", {} },
        { "area 1 authentication", "Only AREA 0 is supported", {} },
        { "no area 0.0.0.2 authentication", "Only AREA 0 is supported", {} },
        { "area 0 authentication message-digest", "", { " area 0 authentication message-digest" } },
        { "no area 0", "", {} },
        // The area keeps the dotted ID it was made with; each statement keeps the form typed in its command.
        { "area 0.0.0.0 authentication", "", { " area 0.0.0.0 authentication" } },
        { "network 10.0.0.0 0.255.255.255 area 0", "",
            { " area 0.0.0.0 authentication", " network 10.0.0.0 0.255.255.255 area 0" } },
        { "no area 0", "OSPF: Area 0 cannot be deleted before its network command is removed",
            { " area 0.0.0.0 authentication", " network 10.0.0.0 0.255.255.255 area 0" } },
        { "no area 0.0.0.0", "OSPF: Area 0.0.0.0 cannot be deleted before its network command is removed",
            { " area 0.0.0.0 authentication", " network 10.0.0.0 0.255.255.255 area 0" } },
        { "area 0 authentication message-digest", "",
            { " area 0.0.0.0 authentication message-digest", " network 10.0.0.0 0.255.255.255 area 0" } },
        // The negative form sets no authentication, not back to the simple kind.
        { "no area 0 authentication message-digest", "", { " network 10.0.0.0 0.255.255.255 area 0" } },
        { "no network 10.0.0.0 0.255.255.255 area 0", "", {} },
        { "no area 0.0.0.0", "", {} },
    });
    EXPECT_EQ(ospf().getAreaCount(), 0);
    // An area number on its own does nothing, with or without "no" in front of the word, and a
    // network statement needs its area.
    for (const char* incomplete : { "area 0", "area 0.0.0.0", "no area", "network 10.0.0.0 0.255.255.255",
             "network 10.0.0.0 0.255.255.255 area" }) {
        const std::string screen = c.run(incomplete);
        EXPECT_NE(screen.find("% Incomplete command."), std::string::npos) << screen;
    }
}

TEST_F(OspfModeTest, AdjacencyLoggingOriginationAndPassiveInterfaces)
{
    // Level 0 is off, 1 is plain and 2 is detailed. Each row starts from the level the row before
    // left, so "no ... detail" steps from 2 down to 1 and only the short "no" form switches
    // logging off.
    const struct
    {
        const char* command;
        std::uint32_t level;
        const char* line;
    } logging[] = {
        { "log-adjacency-changes detail", 2, "router ospf 1\n log-adjacency-changes detail" },
        { "no log-adjacency-changes detail", 1, "router ospf 1\n log-adjacency-changes" },
        { "no log-adjacency-changes", 0, "router ospf 1\n no log-adjacency-changes" },
        { "log-adjacency-changes", 1, "router ospf 1\n log-adjacency-changes" },
    };
    for (const auto& row : logging) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(c.run(row.command), std::string(row.command) + "\n" + kRouter);
        EXPECT_EQ(ospf().getLogAdjacencyChanges(), row.level);
        // The logging level is the second line of the section, which body() leaves out, so the
        // section is read directly.
        const CLines lines = section(c.written(), "router ospf");
        EXPECT_EQ(lines[0] + "\n" + lines[1], row.line);
    }
    // Typed twice to show that a repeat neither raises the value nor writes a second line.
    c.run("default-information originate");
    c.run("default-information originate");
    EXPECT_EQ(ospf().getDefaultInformationOriginate(), 1u);
    EXPECT_EQ(body(), CLines { " default-information originate" });
    c.run("no default-information originate");
    EXPECT_EQ(ospf().getDefaultInformationOriginate(), 0u);
    // The "always" form the running configuration writes is read back by the same command.
    EXPECT_EQ(c.run("default-information originate always"), "default-information originate always\n" + kRouter);
    // The value is 0 for off, 1 for the plain form and 2 for "always"; the short "no" form below
    // clears 2 as well as 1.
    EXPECT_EQ(ospf().getDefaultInformationOriginate(), 2u);
    EXPECT_EQ(body(), CLines { " default-information originate always" });
    c.run("no default-information originate");
    EXPECT_EQ(ospf().getDefaultInformationOriginate(), 0u);

    // The default makes ports passive and the second command exempts one of them, so the
    // configuration writes the default followed by its exception.
    c.runAll({ "passive-interface default", "no passive-interface FastEthernet0/0" });
    EXPECT_TRUE(ospf().isPassiveInterfaceDefault());
    EXPECT_FALSE(c.port("FastEthernet0/0")->isOspfPassive(1));
    EXPECT_TRUE(c.port("FastEthernet1/0")->isOspfPassive(1));
    EXPECT_EQ(body(), (CLines { " passive-interface default", " no passive-interface FastEthernet0/0" }));
    // A serial number without "/" is the engine's to refuse, marked after the number (the prompt counts).
    EXPECT_EQ(c.run("passive-interface Serial 0"),
        "passive-interface Serial 0\n" + std::string(kRouter.size() + 26, ' ')
            + "^\n% Invalid input detected at '^' marker.\n\t\n" + kRouter);
    // The interface name is well formed but the router has no such port, so the answer is a plain
    // message without a marker.
    EXPECT_EQ(c.run("no passive-interface Loopback1"),
        "no passive-interface Loopback1\n%Invalid interface type and number\n" + kRouter);
    // Dropping the default takes its exception along: the body is empty and FastEthernet1/0 is
    // active again.
    c.run("no passive-interface default");
    EXPECT_FALSE(c.port("FastEthernet1/0")->isOspfPassive(1));
    EXPECT_EQ(body(), CLines {});
}

TEST_F(OspfModeTest, EverySettingComesBackTheSameFromTheRunningConfiguration)
{
    // The commands are typed in another order than they are written, and one network uses a
    // netmask, so the expected text shows both the fixed order and the wildcard form.
    c.runAll({ "log-adjacency-changes detail", "area 0.0.0.0 authentication message-digest",
        "network 192.168.1.0 0.0.0.255 area 0", "network 10.0.0.0 255.0.0.0 area 0.0.0.0",
        "passive-interface Serial2/0", "default-information originate" });
    const RoutingKit::CRoundTrip trip = RoutingKit::roundTrip(c);
    EXPECT_EQ(section(trip.first, "router ospf"),
        (CLines { "router ospf 1", " log-adjacency-changes detail",
            " area 0.0.0.0 authentication message-digest", " passive-interface Serial2/0",
            " network 192.168.1.0 0.0.0.255 area 0", " network 10.0.0.0 0.255.255.255 area 0.0.0.0",
            " default-information originate" }));
    // The lines refused on reading back are checked before the texts, so a failure names the line
    // and not only a difference between two configurations.
    EXPECT_EQ(RoutingKit::failedRoutingLines(trip), CLines {});
    EXPECT_EQ(trip.second, trip.first);
}

} // namespace

} // namespace OspfModeCases
