/*
 * These tests type commands in the EIGRP router mode and check the echoed screen, the state of the
 * process and the lines written to the running configuration. The tables of steps are cumulative:
 * each row starts from the state the previous row left, so rows cannot be reordered or removed
 * alone. Whether a setting reset the neighbours is judged by the hello counter rising during the
 * command. The last test carries a full configuration through a round trip and expects the same
 * text back.
 */
#include "cli/engine/Line.h"
#include "engine/core/IpNetwork.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "tests/cli/router/RoutingKit.h"

#include <gtest/gtest.h>

#include <string>

namespace EigrpModeCases {

namespace {

using RoutingKit::CLines;
using RoutingKit::CRoutingConsole;
using RoutingKit::section;

const std::string kRouter = "Router(config-router)#";

// Router-CX with FastEthernet0/0 10.1.1.1/24 up, in "routerEigrp" for autonomous system 10.
class EigrpModeTest : public ::testing::Test
{
protected:
    // A successful command shows only its own echo and the next prompt, which is the form the
    // comparisons below build on. Asserting it here also ensures that the mode was entered before
    // a test looks up process 10.
    void SetUp() override
    {
        c.address("FastEthernet0/0", "10.1.1.1", "255.255.255.0", true);
        ASSERT_EQ(c.run("router eigrp 10"), "router eigrp 10\n" + kRouter);
    }
    // The lookup result is dereferenced unchecked, so process 10 must exist, as it does after
    // SetUp.
    Eigrp::CEigrpProcess& eigrp() { return *c.eigrpMain().findProcess(10); }
    // Each statement as network/mask.
    CLines statements()
    {
        CLines lines;
        for (int i = 0; i < eigrp().getNetworkCount(); ++i) {
            const CIpNetwork statement = eigrp().getNetworkAt(i);
            lines.push_back(statement.getAddress().toString() + "/" + (~statement.getMask()).toString());
        }
        return lines;
    }
    std::string weights()
    {
        return std::to_string(eigrp().getK1()) + " " + std::to_string(eigrp().getK2()) + " "
            + std::to_string(eigrp().getK3()) + " " + std::to_string(eigrp().getK4()) + " "
            + std::to_string(eigrp().getK5());
    }
    // Sampled before and after a command, this count tells whether the command caused hellos to be
    // sent.
    std::uint32_t hellos() { return eigrp().getCounter(Eigrp::CEigrpProcess::eHellosSent); }

    CRoutingConsole c;
};

TEST_F(EigrpModeTest, ANetworkStatementTakesAWildcardAMaskOrTheClassfulNetwork)
{
    const struct
    {
        const char* command;
        const char* message;
        CLines after;
    } steps[] = {
        { "network 172.16.4.1", "", { "172.16.0.0/255.255.0.0" } },
        { "network 10.1.1.0 0.0.0.255", "", { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0" } },
        { "network 10.1.1.0 255.255.255.0", "", { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0" } },
        { "network 10.2.2.2 0.0.0.0", "",
            { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0", "10.2.2.2/255.255.255.255" } },
        { "network 10.2.2.2 255.255.255.255", "",
            { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0", "10.2.2.2/255.255.255.255" } },
        { "network 10.0.0.0 0.255.0.255", "EIGRP: Invalid address/mask combination (discontiguous mask)",
            { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0", "10.2.2.2/255.255.255.255" } },
        { "network 10.0.0.0 255.0.255.0", "EIGRP: Invalid address/mask combination (discontiguous mask)",
            { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0", "10.2.2.2/255.255.255.255" } },
        { "no network 192.168.5.0", "",
            { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0", "10.2.2.2/255.255.255.255" } },
        { "no network 10.2.2.2 255.255.255.255", "", { "172.16.0.0/255.255.0.0", "10.1.1.0/255.255.255.0" } },
        { "no network 172.16.0.0", "", { "10.1.1.0/255.255.255.0" } },
        { "network 0.0.0.0", "", { "10.1.1.0/255.255.255.0", "0.0.0.0/0.0.0.0" } },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        // An empty message adds no line at all, not even a newline, between the echo and the
        // prompt.
        const std::string message = *step.message ? std::string(step.message) + "\n" : std::string();
        EXPECT_EQ(c.run(step.command), std::string(step.command) + "\n" + message + kRouter);
        EXPECT_EQ(statements(), step.after);
    }
    EXPECT_TRUE(eigrp().isEigrpPort(c.port("FastEthernet0/0")));
    EXPECT_EQ(section(c.written(), "router eigrp"),
        (CLines { "router eigrp 10", " network 10.1.1.0 0.0.0.255", " network 0.0.0.0", " auto-summary" }));
}

TEST_F(EigrpModeTest, WeightsVarianceAndSummarisationResetTheNeighboursOnlyWhenTheyChange)
{
    c.run("network 10.0.0.0");
    const struct
    {
        const char* command;
        const char* message;
        const char* weights;
        std::uint32_t variance;
        bool autoSummary;
        // True when the row must trigger hellos. Repeating the current value must not: the first
        // row changes the weights to 1 1 1 0 0 and expects hellos, while the identical second row
        // expects none.
        bool hello;
    } steps[] = {
        { "metric weights 0 1 1 1 0 0", "", "1 1 1 0 0", 1, true, true },
        { "metric weights 0 1 1 1 0 0", "", "1 1 1 0 0", 1, true, false },
        { "no metric weights", "", "1 0 1 0 0", 1, true, true },
        // The type of service is not used.
        { "metric weights 5 1 0 1 0 0", "", "1 0 1 0 0", 1, true, false },
        // The weights are 8-bit: 256 is refused, not stored as 0.
        { "metric weights 0 256 0 1 0 0", "%Invalid metric weights: each K value is a number from 0 to 255",
            "1 0 1 0 0", 1, true, false },
        { "metric weights 0 1 0 1 0 256", "%Invalid metric weights: each K value is a number from 0 to 255",
            "1 0 1 0 0", 1, true, false },
        { "metric weights 0 255 0 1 0 0", "", "255 0 1 0 0", 1, true, true },
        { "variance 1", "", "255 0 1 0 0", 1, true, false },
        { "variance 4", "", "255 0 1 0 0", 4, true, true },
        { "no variance", "", "255 0 1 0 0", 1, true, true },
        { "no auto-summary", "", "255 0 1 0 0", 1, false, true },
        { "no auto-summary", "", "255 0 1 0 0", 1, false, false },
        { "auto-summary", "", "255 0 1 0 0", 1, true, true },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        const std::uint32_t before = hellos();
        const std::string message = *step.message ? std::string(step.message) + "\n" : std::string();
        EXPECT_EQ(c.run(step.command), std::string(step.command) + "\n" + message + kRouter);
        EXPECT_EQ(weights(), step.weights);
        EXPECT_EQ(eigrp().getVariance(), step.variance);
        EXPECT_EQ(eigrp().getAutoSummary(), step.autoSummary);
        // Compares for a rise rather than an exact number, so a row does not depend on how many
        // hellos one reset sends.
        EXPECT_EQ(hellos() > before, step.hello);
    }
    // These values fail while the line is parsed, giving the marker message. This differs from 256
    // in the table, which the parser takes and the command itself refuses; 257 does not get that
    // far. Likewise a type of service of 5 is accepted but 9 is not.
    for (const char* refused :
        { "variance 0", "variance 129", "metric weights 9 1 0 1 0 0", "metric weights 0 1 0 1 0 257" }) {
        const std::string screen = c.run(refused);
        EXPECT_NE(screen.find("% Invalid input detected at '^' marker."), std::string::npos) << screen;
    }
    // Here the words are valid but something is still missing, such as the interface number after
    // "FastEthernet".
    for (const char* incomplete :
        { "metric", "metric weights", "no network", "passive-interface FastEthernet" }) {
        const std::string screen = c.run(incomplete);
        EXPECT_NE(screen.find("% Incomplete command."), std::string::npos) << screen;
    }
    // None of the refused or incomplete lines changed the weights left by the table.
    EXPECT_EQ(weights(), "255 0 1 0 0");
}

TEST_F(EigrpModeTest, PassiveInterfacesBelongToTheirAutonomousSystemOnly)
{
    c.run("network 10.0.0.0");
    // A second process covers the same interface, so the checks can tell a per-system setting from
    // one stored for the whole port. The sequence ends back in system 10.
    c.runAll({ "exit", "router eigrp 20", "network 10.0.0.0", "exit", "router eigrp 10" });
    Port::CRouterPort* port = c.port("FastEthernet0/0");
    EXPECT_EQ(c.run("passive-interface default"), "passive-interface default\n" + kRouter);
    EXPECT_TRUE(eigrp().getPassiveDefault());
    EXPECT_TRUE(port->isEigrpPassive(10));
    EXPECT_FALSE(port->isEigrpPassive(20));
    // The default reaches Serial2/0 too, although no command has named it.
    EXPECT_TRUE(c.port("Serial2/0")->isEigrpPassive(10));
    // Under the passive default, the "no" form makes an exception for one interface; the next
    // command withdraws that exception, and also shows that a space before the number is accepted.
    EXPECT_EQ(c.run("no passive-interface fa0/0"), "no passive-interface fa0/0\n" + kRouter);
    EXPECT_FALSE(port->isEigrpPassive(10));
    EXPECT_EQ(c.run("passive-interface FastEthernet 0/0"), "passive-interface FastEthernet 0/0\n" + kRouter);
    EXPECT_TRUE(port->isEigrpPassive(10));
    EXPECT_EQ(c.run("passive-interface Serial9/0"),
        "passive-interface Serial9/0\n%Invalid interface type and number\n" + kRouter);
    // Clearing the default makes FastEthernet0/0 active again even though it was just named as
    // passive: that command only withdrew the exception and left no entry of its own.
    c.run("no passive-interface default");
    EXPECT_FALSE(port->isEigrpPassive(10));
    EXPECT_FALSE(c.port("Serial2/0")->isEigrpPassive(10));
    c.run("passive-interface Serial2/0");
    // Only the interface named after the default was cleared appears, with no remains of the
    // earlier commands.
    EXPECT_EQ(section(c.written(), "router eigrp 10"),
        (CLines { "router eigrp 10", " passive-interface Serial2/0", " network 10.0.0.0", " auto-summary" }));
}

TEST_F(EigrpModeTest, EverySettingComesBackTheSameFromTheRunningConfiguration)
{
    // Nearly every value differs from its default, so a line lost on the way would show up in the
    // comparison.
    c.runAll({ "network 10.0.0.0", "network 172.16.0.0 0.0.3.255", "metric weights 0 2 0 1 0 0", "variance 3",
        "no auto-summary", "passive-interface default", "no passive-interface FastEthernet0/0", "exit",
        "router eigrp 20", "network 192.168.1.0 255.255.255.0" });
    const RoutingKit::CRoundTrip trip = RoutingKit::roundTrip(c);
    EXPECT_EQ(section(trip.first, "router eigrp 10"),
        (CLines { "router eigrp 10", " variance 3", " passive-interface default",
            " no passive-interface FastEthernet0/0", " network 10.0.0.0", " network 172.16.0.0 0.0.3.255",
            " metric weights 0 2 0 1 0 0", " no auto-summary" }));
    EXPECT_EQ(section(trip.first, "router eigrp 20"),
        (CLines { "router eigrp 20", " network 192.168.1.0", " auto-summary" }));
    // Checked besides the text, so that a routing line refused while being applied is reported by
    // itself.
    EXPECT_EQ(RoutingKit::failedRoutingLines(trip), CLines {});
    EXPECT_EQ(trip.second, trip.first);
}

} // namespace

} // namespace EigrpModeCases
