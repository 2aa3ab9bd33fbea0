/*
 * Tests the DHCP side of the router's command line: pools and their mode, excluded ranges, the
 * configuration lines written for them, and the DHCP client on interfaces and subinterfaces.
 * Commands are typed at the console in global mode, and each result is checked both on the screen
 * and in the server or client process behind it. The console remembers its pool by name and its
 * interfaces by port name and looks them up when a command runs, so several tests remove the
 * target in between. Other tests type the written lines into a second router to show that they
 * rebuild the same server.
 */
#include "cli/router/DhcpMode.h"
#include "cli/router/InterfaceAddress.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/routing/RouterPortStacks.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DhcpModeCases {

namespace {

class DhcpModeTest : public ::testing::Test
{
protected:
    DhcpModeTest()
    {
        // The tests start in global mode, where the "ip dhcp" commands are typed. The prompt is
        // discarded so that the next reading starts with an echo.
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    // Looks the process up on every call and gives null if the router has no server of this type.
    Dhcp::CDhcpServerProcess* server()
    {
        return dynamic_cast<Dhcp::CDhcpServerProcess*>(r.router->getDhcpServerProcess());
    }

    RouterKit::CBootedRouter r;
};

TEST_F(DhcpModeTest, IpDhcpPoolMakesThePoolAndEntersItsMode)
{
    ASSERT_NE(server(), nullptr);
    r.type("ip dhcp pool LAN\r");
    EXPECT_EQ(r.screen.take(), "ip dhcp pool LAN\nRouter(dhcp-config)#");
    EXPECT_EQ(r.console().getCurrentModeName(), "dhcp");
    ASSERT_EQ(server()->getPoolCount(), 1);
    Dhcp::CDhcpPool* pool = server()->findPool("LAN");
    ASSERT_NE(pool, nullptr);
    // The pool found through the console must be the very object held by the server, not a copy.
    EXPECT_EQ(CommandSet::currentDhcpPool(r.console()), pool);
    EXPECT_FALSE(pool->getNetwork().isValid());
    EXPECT_FALSE(pool->getDefaultRouter().isValid());
    EXPECT_EQ(pool->getEndIp().toString(), "255.255.255.255");

    // Two commands in one call: every "\r" ends one, so they run in turn on the same pool.
    r.type("default-router 192.168.1.1\rdns-server 192.168.1.53\r");
    EXPECT_EQ(pool->getDefaultRouter().toString(), "192.168.1.1");
    EXPECT_EQ(pool->getDnsServer().toString(), "192.168.1.53");
    r.type("no dns-server\r");
    EXPECT_FALSE(pool->getDnsServer().isValid());
    r.screen.take();

    // The same name selects the same pool again; a global command typed here runs in global mode.
    r.type("ip dhcp pool LAN\rip dhcp pool WAN\r");
    // Typing LAN again added nothing and WAN added one, so there are two pools, not three.
    EXPECT_EQ(server()->getPoolCount(), 2);
    EXPECT_EQ(r.console().currentDhcpPool(), "WAN");
    r.type("exit\r");
    EXPECT_EQ(r.screen.take(),
        "ip dhcp pool LAN\nRouter(dhcp-config)#ip dhcp pool WAN\nRouter(dhcp-config)#exit\nRouter(config)#");
}

TEST_F(DhcpModeTest, NetworkTakesTheMaskedNetworkAndRefusesShortOrBrokenMasks)
{
    struct CRow
    {
        const char* typed;
        const char* output;
        const char* network; // empty: unchanged (unset)
        const char* mask;
    };
    const std::vector<CRow> rows = {
        { "network 192.168.1.0 255.255.255.0", "", "192.168.1.0", "255.255.255.0" },
        { "network 192.168.1.77 255.255.255.0", "", "192.168.1.0", "255.255.255.0" },
        { "network 192.168.0.0 255.255.0.0", "192.168.0.0 / 255.255.0.0 is an invalid network.\n", "", "" },
        { "network 192.168.1.0 255.0.255.0", "192.0.1.0 / 255.0.255.0 is an invalid network.\n", "", "" },
        { "network 10.0.0.0 255.254.0.0", "", "10.0.0.0", "255.254.0.0" },
        { "network 172.16.5.9 255.255.255.252", "", "172.16.5.8", "255.255.255.252" },
    };
    int number = 0;
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        // Every row gets its own pool, P0 to P5, so a refused network must leave the fields unset
        // rather than showing values from an earlier row.
        const std::string name = "P" + std::to_string(number++);
        r.type("ip dhcp pool " + name + "\r");
        r.screen.take();
        r.type(std::string(row.typed) + "\r");
        EXPECT_EQ(r.screen.take(), std::string(row.typed) + "\n" + row.output + "Router(dhcp-config)#");
        Dhcp::CDhcpPool* pool = server()->findPool(name);
        ASSERT_NE(pool, nullptr);
        // An empty string starts with its terminating zero, so this is false exactly for the
        // refused rows.
        if (*row.network) {
            EXPECT_EQ(pool->getNetwork().toString(), row.network);
            EXPECT_EQ(pool->getSubnetMask().toString(), row.mask);
            // The next address to give out starts at the network address itself.
            EXPECT_EQ(pool->getNextIp().toString(), row.network);
        } else {
            EXPECT_FALSE(pool->getNetwork().isValid());
            EXPECT_FALSE(pool->getSubnetMask().isValid());
        }
    }
}

TEST_F(DhcpModeTest, TheTreeRefusesWhatTheModeDoesNotHave)
{
    r.type("ip dhcp pool LAN\r");
    r.screen.take();
    // A command without its argument is refused, and the console stays in the pool's mode.
    r.type("default-router\r");
    EXPECT_EQ(r.screen.take(), "default-router\n% Incomplete command.\nRouter(dhcp-config)#");
    r.type("network 10.0.0.0\r");
    EXPECT_EQ(r.screen.take(), "network 10.0.0.0\n% Incomplete command.\nRouter(dhcp-config)#");
    r.type("no ?");
    // The help is shown as soon as "?" is typed, and the unfinished "no " is then put back after
    // the prompt.
    EXPECT_EQ(r.screen.take(), "no ?\n  dns-server  Unset Name Server\n\nRouter(dhcp-config)#no ");
    // Without this the next command would be added to the "no " still waiting on the input line.
    r.console().clearInput();
    // "no" knows just dns-server in this mode, as the help above shows, so the default router
    // cannot be unset this way.
    r.type("no default-router\r");
    const std::string refused = r.screen.take();
    EXPECT_NE(refused.find("% Invalid input detected at '^' marker."), std::string::npos) << refused;
    EXPECT_FALSE(server()->findPool("LAN")->getDefaultRouter().isValid());
}

TEST_F(DhcpModeTest, NoIpDhcpPoolRemovesThePoolAndALineStillOnItIsTold)
{
    r.type("ip dhcp pool LAN\r");
    // Leaves the mode without typing "exit". The console keeps the name LAN, which the second half
    // of the test relies on.
    r.console().setMode("global", false);
    r.type("no ip dhcp pool LAN\r");
    EXPECT_EQ(server()->findPool("LAN"), nullptr);
    EXPECT_EQ(server()->getPoolCount(), 0);
    // A pool another line removed is looked up by name and not found: nothing is changed and the line says
    // so.
    r.console().setMode("dhcp", false);
    r.screen.take();
    r.type("default-router 10.0.0.1\r");
    // The message takes the name from the console, since the pool itself is gone. The command must
    // not create the pool again, as the count below confirms.
    EXPECT_EQ(r.screen.take(),
        "default-router 10.0.0.1\n% DHCP pool LAN does not exist any more.\nRouter(dhcp-config)#");
    EXPECT_EQ(server()->getPoolCount(), 0);

    // Removing a pool that does not exist changes nothing.
    r.console().setMode("global", false);
    r.type("ip dhcp pool A\r");
    r.console().setMode("global", false);
    r.type("no ip dhcp pool B\r");
    // Pool A is still there: a name that does not match leaves the other pools alone.
    EXPECT_EQ(server()->getPoolCount(), 1);
}

TEST_F(DhcpModeTest, PowerOffForgetsThePools)
{
    r.type("ip dhcp pool LAN\r");
    ASSERT_EQ(server()->getPoolCount(), 1);
    r.router->setPower(false);
    // The pools live in the running process alone and are gone as soon as the power is off.
    EXPECT_EQ(server()->getPoolCount(), 0);
}

// The excluded ranges as "low-high" in list order.
std::string ranges(const Dhcp::CDhcpServerProcess& server)
{
    std::string text;
    for (int i = 0; i < server.getExcludedRangeCount(); ++i) {
        const auto [low, high] = server.getExcludedRangeAt(i);
        text += (text.empty() ? "" : " ") + low.toString() + "-" + high.toString();
    }
    return text;
}

TEST_F(DhcpModeTest, ExcludedAddressKeepsWholePairsAsTyped)
{
    struct CRow
    {
        const char* typed;
        const char* ranges; // afterwards
    };
    const std::vector<CRow> rows = {
        { "ip dhcp excluded-address 10.0.0.1", "10.0.0.1-10.0.0.1" },
        { "ip dhcp excluded-address 10.0.0.1 10.0.0.9", "10.0.0.1-10.0.0.1 10.0.0.1-10.0.0.9" },
        { "ip dhcp excluded-address 10.0.0.1 10.0.0.9", "10.0.0.1-10.0.0.1 10.0.0.1-10.0.0.9" },
        { "ip dhcp excluded-address 10.0.0.9 10.0.0.1", "10.0.0.1-10.0.0.1 10.0.0.1-10.0.0.9 10.0.0.9-10.0.0.1" },
        { "no ip dhcp excluded-address 10.0.0.9", "10.0.0.1-10.0.0.1 10.0.0.1-10.0.0.9 10.0.0.9-10.0.0.1" },
        { "no ip dhcp excluded-address 10.0.0.1 10.0.0.9", "10.0.0.1-10.0.0.1 10.0.0.9-10.0.0.1" },
        { "no ip dhcp excluded-address 10.0.0.1", "10.0.0.9-10.0.0.1" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        r.type(std::string(row.typed) + "\r");
        EXPECT_EQ(r.screen.take(), std::string(row.typed) + "\nRouter(config)#");
        EXPECT_EQ(ranges(*server()), row.ranges);
    }
    r.type("ip dhcp ?");
    EXPECT_EQ(r.screen.take(),
        "ip dhcp ?\n  excluded-address  Prevent DHCP from assigning certain addresses\n"
        "  pool              Configure DHCP address pools\n\nRouter(config)#ip dhcp ");
    // The text before "?" is still on the input line and has to go before the next command is
    // typed.
    r.console().clearInput();
    // After one address the help offers both a second address and <cr>, because the high end may
    // be left out.
    r.type("ip dhcp excluded-address 10.0.0.1 ?");
    EXPECT_EQ(r.screen.take(),
        "ip dhcp excluded-address 10.0.0.1 ?\n  A.B.C.D  High IP address\n  <cr>\n\n"
        "Router(config)#ip dhcp excluded-address 10.0.0.1 ");
    r.console().clearInput();
}

TEST_F(DhcpModeTest, TheServerWritesItsRangesAndPoolsAsConfigurationLines)
{
    // "ip dhcp pool EMPTY" is typed while the console is still in LAN's mode, so it runs as a
    // global command and switches to the new pool.
    r.type("ip dhcp excluded-address 10.0.0.1\rip dhcp excluded-address 10.0.0.1 10.0.0.10\r"
           "ip dhcp pool LAN\rnetwork 10.0.0.0 255.255.255.0\rdefault-router 10.0.0.1\rdns-server 10.0.0.53\r"
           "ip dhcp pool EMPTY\r");
    // A range with equal ends is written with one address. The pools follow each other without a
    // "!" between them, and a pool with nothing set is written as its heading alone.
    const std::vector<std::string> expected = { "!", "ip dhcp excluded-address 10.0.0.1",
        "ip dhcp excluded-address 10.0.0.1 10.0.0.10", "!", "ip dhcp pool LAN", " network 10.0.0.0 255.255.255.0",
        " default-router 10.0.0.1", " dns-server 10.0.0.53", "ip dhcp pool EMPTY" };
    EXPECT_EQ(CommandSet::dhcpServerConfigLines(*server()), expected);

    // The lines typed again on another router make the same server.
    RouterKit::CBootedRouter other;
    other.enter("global");
    // The order has to be kept, since an indented line applies to the pool named before it. The
    // "!" lines just separate and are not typed.
    for (const std::string& line : expected) {
        if (line != "!")
            other.type(line + "\r");
    }
    auto* copy = dynamic_cast<Dhcp::CDhcpServerProcess*>(other.router->getDhcpServerProcess());
    ASSERT_NE(copy, nullptr);
    // Comparing the lines written by both servers covers the ranges, the pools and their order in
    // one step.
    EXPECT_EQ(CommandSet::dhcpServerConfigLines(*copy), expected);
}

TEST_F(DhcpModeTest, IpAddressDhcpStartsAndStopsTheClientOnTheConfiguredInterface)
{
    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(r.router->getDhcpClientProcess());
    ASSERT_NE(client, nullptr);
    auto* port = dynamic_cast<Port::CHostPort*>(r.router->getPort("FastEthernet0/0"));
    ASSERT_NE(port, nullptr);
    // The starting state: neither a fixed address nor DHCP.
    EXPECT_EQ(CommandSet::interfaceAddressLine(*port), " no ip address");
    // The console is told which port to configure by name. "FastEthernet0/0.0" leads to the port
    // FastEthernet0/0 itself, as the checks on that port below show.
    r.console().interfacePorts().assign(1, "FastEthernet0/0.0");
    r.enter("intF");
    r.type("ip address ?");
    EXPECT_EQ(r.screen.take(),
        "ip address ?\n  A.B.C.D  IP address\n  dhcp     IP Address negotiated via DHCP\n\nRouter(config-if)#ip address ");
    // Removes the unfinished "ip address " so that the following command starts on an empty line.
    r.console().clearInput();
    r.type("ip address dhcp\r");
    EXPECT_EQ(r.screen.take(), "ip address dhcp\nRouter(config-if)#");
    // The setting is kept in two places, the port's flag and the client's list of ports. Both must
    // change together, here and when it is switched off.
    EXPECT_TRUE(port->isDhcpEnabled());
    EXPECT_TRUE(client->isEnabledOnPort(port));
    EXPECT_EQ(CommandSet::interfaceAddressLine(*port), " ip address dhcp");

    r.type("no ip address dhcp\r");
    EXPECT_EQ(r.screen.take(), "no ip address dhcp\nRouter(config-if)#");
    EXPECT_FALSE(port->isDhcpEnabled());
    EXPECT_EQ(client->getPortCount(), 0);
    // The address is set on the port directly, to check that the written line shows a fixed
    // address once DHCP is off.
    port->setIpAddress(CIpAddress(std::string("10.1.1.1")), CIpAddress(std::string("255.255.0.0")));
    EXPECT_EQ(CommandSet::interfaceAddressLine(*port), " ip address 10.1.1.1 255.255.0.0");

    // A port that has gone leaves the command nothing to do.
    r.console().interfacePorts().assign(1, "FastEthernet9/9");
    r.type("ip address dhcp\r");
    // The console still names a port that does not exist, so the lookup fails and the client takes
    // on nothing.
    EXPECT_EQ(client->getPortCount(), 0);
}

TEST_F(DhcpModeTest, ASubInterfaceTakesIpAddressDhcpOnlyOnceItHasItsVlan)
{
    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(r.router->getDhcpClientProcess());
    ASSERT_NE(client, nullptr);
    auto* parent = dynamic_cast<Port::CRouterPort*>(r.router->getPort("FastEthernet0/0"));
    ASSERT_NE(parent, nullptr);
    // Creating the subinterface with number 10 does not yet give it a VLAN, which is what the
    // first attempt below depends on.
    Port::CSubInterface* sub = r.router->createSubInterface(parent, 10, false);
    ASSERT_NE(sub, nullptr);
    r.console().interfacePorts().assign(1, sub->getName());
    r.enter("subIntF");
    r.type("ip address dhcp\r");
    EXPECT_EQ(r.screen.take(),
        "ip address dhcp\n\n"
        "% Configuring IP routing on a LAN subinterface is only allowed if that\n"
        "subinterface is already configured as part of an IEEE 802.10, IEEE 802.1Q,\n"
        "or ISL vLAN.\n\n"
        "Router(config-subif)#");
    // The refusal comes before the client is touched, so no port was added to it.
    EXPECT_EQ(client->getPortCount(), 0);

    // Gives the subinterface its VLAN through the routing code instead of a typed command. The
    // same "ip address dhcp" is then accepted without a message.
    ASSERT_TRUE(Routing::setSubInterfaceVlan(*r.router, *sub, 10, false));
    r.type("ip address dhcp\r");
    EXPECT_EQ(r.screen.take(), "ip address dhcp\nRouter(config-subif)#");
    EXPECT_TRUE(client->isEnabledOnPort(sub));
    r.type("no ip address dhcp\r");
    // Stopping must also clear both places on a subinterface: the client's list and the port's own
    // flag.
    EXPECT_FALSE(client->isEnabledOnPort(sub));
    EXPECT_FALSE(sub->isDhcpEnabled());
}

} // namespace

} // namespace DhcpModeCases
