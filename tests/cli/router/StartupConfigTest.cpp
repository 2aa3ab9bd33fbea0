/*
 * Checks how a list of configuration lines is applied to a booted router, either directly through
 * applyStartupConfig or from the stored configuration during a boot. The tests look at three
 * results: the lines returned as failed, the DHCP pools that the accepted lines leave behind, and
 * the exact console text. They also check that the console ends in the expected mode.
 */
#include "cli/engine/CommandSet.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StartupConfigCases {

namespace {

Dhcp::CDhcpServerProcess* server(Device::CRouter& router)
{
    return dynamic_cast<Dhcp::CDhcpServerProcess*>(router.getDhcpServerProcess());
}

TEST(RouterStartupConfig, ATextWithoutALeadingBangRunsInGlobalModeFromAnyModeAndReportsWhatFailed)
{
    RouterKit::CBootedRouter r;
    for (const char* start : { "enable", "user", "logout" }) {
        SCOPED_TRACE(start);
        r.enter(start);
        // All three passes share one router, so a LAN pool left by the previous pass could satisfy
        // the checks below.
        server(*r.router)->reset();
        // A refused line must not end the pool's submode: default-router follows frobnicate and
        // still has to reach LAN. Comments, blank lines and removing the absent pool GONE must not
        // count as failures.
        const std::vector<std::string> failed = CommandSet::CQelCommandSet::applyStartupConfig(r.console(),
            { "ip dhcp pool LAN", " network 192.168.1.0 255.255.255.0", "frobnicate",
                " default-router 192.168.1.1", "! a comment", "!", "ip dhcp pool", "",
                "no ip dhcp pool GONE" });
        EXPECT_EQ(failed, (std::vector<std::string> { "frobnicate", "ip dhcp pool" }));
        Dhcp::CDhcpPool* pool = server(*r.router)->findPool("LAN");
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->getNetwork().toString(), "192.168.1.0");
        EXPECT_EQ(pool->getDefaultRouter().toString(), "192.168.1.1");
        EXPECT_EQ(r.console().getCurrentModeName(), start);
        EXPECT_FALSE(r.console().isOutputSuppressed());
        EXPECT_EQ(r.screen.take(), "frobnicate\n^\n% Invalid input detected at '^' marker.\n\t\nip dhcp pool\n% Incomplete command.\n")
            << "each refused line is reported on the line";
    }
}

TEST(RouterStartupConfig, ABootAppliesTheStoredConfigurationFromTheRomMonitorsPlace)
{
    RouterKit::CBootedRouter r("5453QV", false);
    // Stored before powerOnAndBoot, because the boot is what applies it.
    r.router->setStartupConfig({ "ip dhcp pool LAN", " network 10.1.0.0 255.255.0.0", "bad line", "" });
    r.powerOnAndBoot();
    Dhcp::CDhcpPool* pool = server(*r.router)->findPool("LAN");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getNetwork().toString(), "10.1.0.0");
    EXPECT_EQ(r.console().getCurrentModeName(), "logout");
    const std::string screen = r.screen.take();
    const std::string refused = "bad line\n^\n% Invalid input detected at '^' marker.\n\t\n";
    // 31 is the length of the closing prompt: one newline, 28 characters of text, two newlines.
    // Stepping back by that plus the refused text compares only the end of the screen, whatever
    // the boot printed earlier.
    EXPECT_EQ(screen.substr(screen.size() - 31 - refused.size()), refused + "\nPress RETURN to get started!\n\n")
        << "the refused line is reported on the console before the login prompt";
    EXPECT_EQ(screen.find("ip dhcp pool"), std::string::npos) << "the lines that apply are not shown";
}

// A banner that never closes is a failed line too, with everything it swallowed.
TEST(RouterStartupConfig, AnUnclosedBannerIsReported)
{
    RouterKit::CBootedRouter r;
    r.enter("enable");
    const std::vector<std::string> failed = CommandSet::CQelCommandSet::applyStartupConfig(
        r.console(), { "banner motd \x03 open", "ip dhcp pool X" });
    // The unclosed banner takes the next line as its text, so both come back as one entry joined
    // by a newline.
    EXPECT_EQ(failed, (std::vector<std::string> { "banner motd \x03 open\nip dhcp pool X" }));
    EXPECT_EQ(server(*r.router)->findPool("X"), nullptr);
}

} // namespace

} // namespace StartupConfigCases
