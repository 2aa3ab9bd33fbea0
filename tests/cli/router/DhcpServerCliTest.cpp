/*
 * These tests drive a booted router's console through the DHCP server commands and then check both
 * the screen and the server process behind it. Each line goes through the fixture's helper, which
 * leaves only the command's own message, so an accepted line gives an empty string. The second
 * test also writes the running configuration, applies it to a second router and compares the two
 * servers entry by entry.
 */
#include "cli/engine/CommandSet.h"
#include "cli/router/RunningConfig.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DhcpServerCliCases {

namespace {

using CLines = std::vector<std::string>;

class DhcpServerCliTest : public ::testing::Test
{
protected:
    DhcpServerCliTest()
    {
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    // Types one line and cuts the echo from the front of the screen and the prompt from the end.
    // Either part is cut only if it is really there, so unexpected output stays visible in a
    // failed comparison.
    std::string answer(const std::string& typed)
    {
        r.type(typed + "\r");
        std::string screen = r.screen.take();
        const std::string echo = typed + "\n";
        if (screen.rfind(echo, 0) == 0)
            screen.erase(0, echo.size());
        // The prompt is read after the command has run, because the command may change the mode:
        // after "exit" the screen ends in "Router(config)#", not in the pool's prompt.
        const std::string prompt = r.console().getPrompt();
        if (screen.size() >= prompt.size() && screen.compare(screen.size() - prompt.size(), prompt.size(), prompt) == 0)
            screen.erase(screen.size() - prompt.size());
        return screen;
    }

    Dhcp::CDhcpServerProcess& server()
    {
        return *dynamic_cast<Dhcp::CDhcpServerProcess*>(r.router->getDhcpServerProcess());
    }

    RouterKit::CBootedRouter r;
};

TEST_F(DhcpServerCliTest, PoolsAreNamedExactlyAndKeepTheirSettingsWhenEnteredAgain)
{
    answer("ip dhcp pool LAN");
    EXPECT_EQ(answer("network 172.16.0.0 255.255.0.0"), "");
    EXPECT_EQ(answer("network 10.0.0.0 255.0.255.0"), "10.0.0.0 / 255.0.255.0 is an invalid network.\n");
    EXPECT_EQ(answer("default-router 172.16.0.1"), "");
    EXPECT_EQ(answer("exit"), "");
    EXPECT_EQ(r.console().getPrompt(), "Router(config)#");
    answer("ip dhcp pool LAN");
    EXPECT_EQ(r.console().getCurrentModeName(), "dhcp");
    Dhcp::CDhcpPool* lan = server().findPool("LAN");
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->getNetwork().toString(), "172.16.0.0");
    EXPECT_EQ(lan->getDefaultRouter().toString(), "172.16.0.1");
    // Pool names are case-sensitive: "lan" makes a second pool beside "LAN", hence the count of 2.
    answer("ip dhcp pool lan");
    EXPECT_EQ(answer("network 0.0.0.0 0.0.0.0"), "");
    EXPECT_EQ(server().getPoolCount(), 2);
    answer("exit");
    // Removing a pool that does not exist prints nothing and leaves the count alone.
    EXPECT_EQ(answer("no ip dhcp pool GUEST"), "");
    EXPECT_EQ(server().getPoolCount(), 2);
}

TEST_F(DhcpServerCliTest, EveryServerLineReadsBackTheSame)
{
    for (const char* typed : { "ip dhcp excluded-address 192.168.1.1 192.168.1.9", "ip dhcp excluded-address 10.0.0.1",
             "ip dhcp pool LAN", "network 192.168.1.0 255.255.255.0", "default-router 192.168.1.1",
             "dns-server 192.168.1.53", "exit", "ip dhcp pool \"WIFI GUESTS\"", "network 10.9.0.0 255.255.0.0",
             "exit" })
        EXPECT_EQ(answer(typed), "") << typed;
    const CLines text = CommandSet::writeRouterRunningConfig(*r.router);

    RouterKit::CBootedRouter to;
    EXPECT_EQ(CommandSet::CQelCommandSet::applyStartupConfig(to.console(), text),
        CLines {});
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*to.router), text);
    auto* copy = dynamic_cast<Dhcp::CDhcpServerProcess*>(to.router->getDhcpServerProcess());
    // Equal counts are asserted first because the loops below use one router's count to index
    // both.
    ASSERT_EQ(copy->getPoolCount(), server().getPoolCount());
    ASSERT_EQ(copy->getExcludedRangeCount(), server().getExcludedRangeCount());
    for (int i = 0; i < copy->getPoolCount(); ++i) {
        const Dhcp::CDhcpPool* a = copy->getPoolAt(i);
        const Dhcp::CDhcpPool* b = server().getPoolAt(i);
        EXPECT_EQ(a->getName(), b->getName());
        EXPECT_EQ(a->getNetwork(), b->getNetwork());
        EXPECT_EQ(a->getSubnetMask(), b->getSubnetMask());
        EXPECT_EQ(a->getDefaultRouter(), b->getDefaultRouter());
        EXPECT_EQ(a->getDnsServer(), b->getDnsServer());
    }
    for (int i = 0; i < copy->getExcludedRangeCount(); ++i)
        EXPECT_EQ(copy->getExcludedRangeAt(i), server().getExcludedRangeAt(i));
}

} // namespace

} // namespace DhcpServerCliCases
