/*
 * Types interface configuration commands at a booted router's console and checks the exact text
 * printed back, the state left on the port and the configuration written from it. The fixture
 * starts in global configuration; typed() sends one line and returns what follows the echo, so
 * expected strings end with the next prompt. Port state is read from the router itself, not
 * through the console, which shows whether a refused command left something behind. Three of the
 * tests also call expectRoundTrip(), which loads the serialized router into a second one and
 * compares the two configuration texts.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/Router.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "tests/cli/router/RouterKit.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace InterfaceConfigCases {

namespace {

using CLines = std::vector<std::string>;

// A Router-CX at "Router(config)#".
class InterfaceConfig : public ::testing::Test
{
protected:
    void SetUp() override { r.enter("global"); }

    // Types the line; what the screen shows after the echo.
    std::string typed(const std::string& text)
    {
        r.type(text + "\r");
        const std::string screen = r.screen.take();
        // The echo is the text plus one line break: for "shutdown" the first 9 characters are
        // dropped. The min() keeps substr() from throwing when the screen holds less than that;
        // the result is then empty.
        return screen.substr(std::min(screen.size(), text.size() + 1));
    }
    void typeAll(const CLines& lines)
    {
        for (const std::string& line : lines)
            typed(line);
    }
    // Null when the port is missing or is not a host port. The tests dereference the result
    // directly, so the name must be one the router has.
    Port::CHostPort* host(const char* name) { return dynamic_cast<Port::CHostPort*>(r.router->getPort(name)); }
    std::string mode() { return r.console().getCurrentModeName(); }

    RouterKit::CBootedRouter r { "Router-CX" };
};

// The lines from the first that begins with the text, up to (without) the next "!".
CLines block(const CLines& lines, const std::string& start)
{
    // rfind() from position 0 can match at the start of the line alone, so this is a prefix test.
    // "interface FastEthernet0/0" would also match "interface FastEthernet0/0.5"; the first hit
    // wins, and no hit gives an empty block.
    auto it = std::find_if(
        lines.begin(), lines.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    CLines found;
    for (; it != lines.end() && *it != "!"; ++it)
        found.push_back(*it);
    return found;
}

// Configured, saved and opened again as a fresh router, which boots on the saved running configuration: it
// writes the same text.
void expectRoundTrip(RouterKit::CBootedRouter& from)
{
    // Taken before serializing, so that the text and the saved element describe the same state.
    const CLines text = CommandSet::writeRouterRunningConfig(*from.router);
    QDomDocument doc;
    const QDomElement element = from.router->serialize(doc);
    RouterKit::CBootedRouter to("Router-CX", false);
    QString error;
    // A failed ASSERT leaves this helper, not the test that called it; the caller carries on with
    // its next line.
    ASSERT_TRUE(to.router->deserialize(element, &error)) << error.toStdString();
    // The second router needs simulated time after loading, because it applies the saved
    // configuration while it boots.
    to.time.runFor(15000);
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*to.router), text);
}

TEST_F(InterfaceConfig, IpAddressChecksTheAddressTheMaskAndOverlapsAndChangesNothingWhenRefused)
{
    typeAll({ "interface FastEthernet0/0", "ip address 10.0.0.1 255.0.0.0", "interface Loopback0" });
    r.screen.take();
    EXPECT_EQ(typed("ip address 1.1.1.1 255.255.255.255"), "Router(config-if)#") << "a loopback takes a /32";
    typed("interface FastEthernet4/0");
    struct CCase
    {
        const char* line;
        const char* output;
    };
    const std::vector<CCase> refused = {
        { "ip address 172.16.1.1 255.0.0.0", "Bad mask 0xFF000000 for address 172.16.1.1" },
        { "ip address 192.168.1.1 255.255.0.0", "Bad mask 0xFFFF0000 for address 192.168.1.1" },
        { "ip address 20.1.1.1 255.0.255.0", "Bad mask 0xFF00FF00 for address 20.1.1.1" },
        { "ip address 20.1.1.1 0.0.0.0", "Bad mask 0x for address 20.1.1.1" },
        { "ip address 192.168.1.0 255.255.255.0", "Bad mask /24 for address 192.168.1.0" },
        { "ip address 192.168.1.255 255.255.255.0", "Bad mask /24 for address 192.168.1.255" },
        { "ip address 2.2.2.2 255.255.255.255", "Bad mask /32 for address 2.2.2.2" },
        { "ip address 127.0.0.1 255.0.0.0", "Not a valid host address - 127.0.0.1" },
        { "ip address 224.1.1.1 255.255.255.0", "Not a valid host address - 224.1.1.1" },
        { "ip address 10.1.1.1 255.255.0.0", "% 10.1.0.0 overlaps with FastEthernet0/0" },
        { "ip address 1.1.1.2 255.0.0.0", "% 1.0.0.0 overlaps with Loopback0" },
    };
    for (const CCase& c : refused) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(typed(c.line), std::string(c.output) + "\nRouter(config-if)#");
        // The port has no address yet, so a valid one here would mean that the refused line was
        // partly applied.
        EXPECT_FALSE(host("FastEthernet4/0")->getIpAddress().isValid());
    }
    EXPECT_EQ(typed("ip address 192.168.1.1 255.255.255.0"), "Router(config-if)#");
    EXPECT_EQ(host("FastEthernet4/0")->getIpAddress().toString(), "192.168.1.1");
    EXPECT_EQ(typed("ip address 172.16.1.1 255.255.255.128"), "Router(config-if)#") << "a longer mask than the class";
    // A /32 is refused here though Loopback0 took one; the next check shows that the earlier /25
    // mask survives the refusal.
    EXPECT_EQ(typed("ip address 172.16.1.1 255.255.255.255"), "Bad mask /32 for address 172.16.1.1\nRouter(config-if)#");
    EXPECT_EQ(host("FastEthernet4/0")->getSubnetMask().toString(), "255.255.255.128") << "kept";
    // The negated form ignores what follows it.
    EXPECT_EQ(typed("no ip address 172.16.1.1 255.255.255.128"), "Router(config-if)#");
    EXPECT_FALSE(host("FastEthernet4/0")->getIpAddress().isValid());
    expectRoundTrip(r);
}

TEST_F(InterfaceConfig, ShutdownAndNoShutdownReportTheLinkAsItChanges)
{
    typed("interface Serial2/0");
    // The port starts shut down and has no cable: its link stays down.
    EXPECT_EQ(typed("no shutdown"), "\n%LINK-5-CHANGED: Interface Serial2/0, changed state to down\nRouter(config-if)#");
    // getPower() is the administrative switch, not the link: it is true here although the link was
    // just reported down.
    EXPECT_TRUE(r.router->getPort("Serial2/0")->getPower());
    EXPECT_EQ(typed("no shutdown"), "Router(config-if)#") << "already on";
    EXPECT_EQ(typed("shutdown"),
        "\n%LINK-5-CHANGED: Interface Serial2/0, changed state to administratively down\nRouter(config-if)#");
    EXPECT_EQ(typed("shutdown"), "Router(config-if)#") << "already off";
    EXPECT_FALSE(r.router->getPort("Serial2/0")->getPower());
    // The positive form parses its whole line and rejects the extra word, so the port stays off
    // for the next command.
    EXPECT_NE(typed("shutdown now").find("% Invalid input detected at '^' marker."), std::string::npos);
    EXPECT_EQ(typed("no shutdown now"), "\n%LINK-5-CHANGED: Interface Serial2/0, changed state to down\nRouter(config-if)#")
        << "a negated line ignores its further words";

    // A router's copper Ethernet port is up once switched on, cable or not: the state line comes first, then
    // the empty line that ends it; switched off, the state line and then the handler's own.
    typed("interface FastEthernet0/0");
    EXPECT_EQ(typed("no shutdown"), "\n%LINK-5-CHANGED: Interface FastEthernet0/0, changed state to up\nRouter(config-if)#");
    EXPECT_EQ(typed("shutdown"),
        "\n%LINK-5-CHANGED: Interface FastEthernet0/0, changed state to administratively down\n"
        "%LINK-5-CHANGED: Interface FastEthernet0/0, changed state to administratively down\n\nRouter(config-if)#");
    typed("no shutdown");
    typed("interface Loopback1");
    EXPECT_EQ(typed("shutdown"),
        "\n%LINK-5-CHANGED: Interface Loopback1, changed state to administratively down\n"
        "%LINEPROTO-5-UPDOWN: Line protocol on Interface Loopback1, changed state to down\n"
        "%LINK-5-CHANGED: Interface Loopback1, changed state to administratively down\n\nRouter(config-if)#");
    // The saved state mixes both settings: Serial2/0 and FastEthernet0/0 are on, Loopback1 is off.
    expectRoundTrip(r);
}

TEST_F(InterfaceConfig, SpeedDuplexMacDescriptionAndArpTimeoutAreKeptAndWritten)
{
    // Speed 10 is kept as 10000, and ARP timeouts typed in seconds are kept in milliseconds.
    // 2147483 gives 2147483000, which still fits a signed 32-bit number; one second more would
    // not.
    typeAll({ "interface FastEthernet0/0", "speed 10", "duplex half", "mac-address 1.2.3", "description Link to the core",
        "arp timeout 300", "interface FastEthernet4/0", "duplex full", "speed auto", "arp timeout 2147483" });
    Port::CPort* fa0 = r.router->getPort("FastEthernet0/0");
    EXPECT_FALSE(fa0->isAutoNegotiateBandwidth());
    EXPECT_EQ(fa0->getBandwidth(), 10000u);
    EXPECT_FALSE(fa0->isAutoNegotiateDuplex());
    EXPECT_FALSE(fa0->isFullDuplex());
    EXPECT_EQ(fa0->getMacAddress().toString(), "0001.0002.0003");
    EXPECT_EQ(fa0->getDescription().toStdString(), "Link to the core");
    EXPECT_EQ(host("FastEthernet0/0")->getArpTimeout(), 300000);
    EXPECT_EQ(host("FastEthernet4/0")->getArpTimeout(), 2147483000);
    // The writer's order is fixed and not the order of typing: the description comes first and
    // speed follows duplex. " shutdown" is there because the port was not switched on.
    EXPECT_EQ(block(CommandSet::writeRouterRunningConfig(*r.router), "interface FastEthernet0/0"),
        (CLines { "interface FastEthernet0/0", " description Link to the core", " mac-address 0001.0002.0003",
            " no ip address", " arp timeout 300", " duplex half", " speed 10", " shutdown" }));
    expectRoundTrip(r);

    typed("interface FastEthernet0/0");
    // The first address has the group bit set (the low bit of its first byte, 01), the second is
    // all zeros. Neither may replace the address set before.
    for (const char* line : { "mac-address 0100.0000.0001", "mac-address 0.0.0" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(typed(line), "% Malformed hex mac address\nRouter(config-if)#");
        EXPECT_EQ(fa0->getMacAddress().toString(), "0001.0002.0003");
    }
    // "arp timeout 0" comes after "no arp timeout" to show that zero is stored as a value of its
    // own and not taken for the default.
    typeAll({ "no speed", "no duplex", "no mac-address", "no description", "no arp timeout", "arp timeout 0" });
    EXPECT_TRUE(fa0->isAutoNegotiateBandwidth());
    EXPECT_TRUE(fa0->isAutoNegotiateDuplex());
    EXPECT_EQ(fa0->getMacAddress(), fa0->getBurnedInAddress());
    EXPECT_TRUE(fa0->getDescription().isEmpty());
    EXPECT_EQ(host("FastEthernet0/0")->getArpTimeout(), 0);
    typed("no arp timeout");
    EXPECT_EQ(host("FastEthernet0/0")->getArpTimeout(), Port::CHostPort::kDefaultArpTimeout);
}

TEST_F(InterfaceConfig, SpeedAndDuplexRefuseAFibrePort)
{
    // The test keeps ownership and lends the router a raw pointer. The port must be removed again
    // before the test body ends, because the fixture's router outlives this pointer.
    auto owned = std::make_unique<Port::CRouterPort>(Port::eFiberFastEthernet);
    Port::CRouterPort* fibre = owned.get();
    fibre->setName("FastEthernet7/0");
    r.router->addPort(fibre);
    typed("interface FastEthernet7/0");
    for (const char* line : { "speed 100", "duplex full", "no speed" }) {
        SCOPED_TRACE(line);
        EXPECT_EQ(typed(line), "%Command not available for fiber interfaces.\nRouter(config-if)#");
    }
    // Shows that the refused "duplex full" left the setting on auto.
    EXPECT_TRUE(fibre->isAutoNegotiateDuplex());
    r.router->removePort(fibre);
}

// A typed address, even one that is refused, ends DHCP addressing on the port.
TEST_F(InterfaceConfig, AnAddressTypedByHandEndsDhcpOnThePort)
{
    typeAll({ "interface FastEthernet0/0", "ip address dhcp" });
    ASSERT_TRUE(host("FastEthernet0/0")->isDhcpEnabled());
    EXPECT_EQ(typed("ip address 127.0.0.1 255.0.0.0"), "Not a valid host address - 127.0.0.1\nRouter(config-if)#");
    EXPECT_FALSE(host("FastEthernet0/0")->isDhcpEnabled());
    // DHCP is switched on again, so that the negated form is also tested from the enabled state.
    typed("ip address dhcp");
    ASSERT_TRUE(host("FastEthernet0/0")->isDhcpEnabled());
    typed("no ip address");
    EXPECT_FALSE(host("FastEthernet0/0")->isDhcpEnabled());
    EXPECT_FALSE(host("FastEthernet0/0")->getIpAddress().isValid());
}

} // namespace

} // namespace InterfaceConfigCases
