/*
 * Drives two simulated routers through typed console input and compares the screen text with exact
 * expectations. The fixture joins R1 and R2 by a FastEthernet cable and a serial link and gives
 * each router its own console. A test puts a console into global configuration mode, types
 * commands and takes the screen; each take removes what it returns, so every expectation covers
 * just the output since the previous one. Where an effect needs simulated time, such as a ping or
 * the serial line protocol, the test runs the network's clock before reading the screen.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/Router.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/TypedConsole.h"
#include "tests/support/WiredNetwork.h"

#include <QDomDocument>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InterfaceRoadCases {

namespace {

// A device's console as the student types at it: keys in, the screen read back.
class CConsole : public ::Test::CTypedConsole
{
public:
    using CTypedConsole::CTypedConsole;
    // At "Router(config)#": the EXEC commands that lead there belong to the EXEC modes.
    void configure()
    {
        type("\r");
        m_line->setMode("global", false);
        m_line->showPrompt();
        // Discards the prompt just shown, so the next take() begins with the echo of the first
        // command a test types.
        take();
    }
};

// Member order matters: the routers are created in net and the consoles are built on the routers,
// so net has to come first. Destruction runs the other way, and the consoles go before the network
// they type into.
class InterfaceRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests use r1, r2 and
        // the links without checking them again.
        ASSERT_TRUE(r1 && r2);
        ASSERT_TRUE(net.settle(r1) && net.settle(r2));
        ASSERT_NE(net.cable(r1, "FastEthernet0/0", r2, "FastEthernet0/0", true), nullptr);
        auto* serial = new Link::CSerial(0);
        ASSERT_TRUE(serial->connectPorts(r1->getPort("Serial2/0"), r2->getPort("Serial2/0")));
        net.network.addLink(serial);
        // R1 holds the DCE end, which is why the clock rate is later typed on R1 and not on R2.
        serial->setDcePort(r1->getPort("Serial2/0"));
        ASSERT_TRUE(c1.valid() && c2.valid());
    }

    ::Test::CWiredNetwork net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    CConsole c1 { r1 };
    CConsole c2 { r2 };
};

// The pings after the first (which waits for ARP) all come back.
void expectPings(CConsole& console, ::Test::CWiredNetwork& net, const std::string& target)
{
    console.type("ping " + target + "\r");
    net.time.runFor(12000);
    console.take();
    // The second round is the one judged; the first round's screen was taken away above, so its
    // output cannot mix into this match.
    console.type("ping " + target + "\r");
    net.time.runFor(12000);
    const std::string screen = console.take();
    // Five exclamation marks mean that all five echoes were answered. The text stops at the comma,
    // so whatever follows the success rate is not pinned.
    EXPECT_NE(screen.find("\n!!!!!\nSuccess rate is 100 percent (5/5), "), std::string::npos) << screen;
}

TEST_F(InterfaceRoad, TwoRoutersAreAddressedBroughtUpAndPingEachOtherBeforeAndAfterASave)
{
    c1.configure();
    c2.configure();
    c1.type("hostname R1\r");
    c2.type("hostname R2\r");
    c1.take();
    c2.take();

    // A router's copper Ethernet port is up once switched on; its line protocol waits for the far end.
    c1.type("interface FastEthernet0/0\rip address 10.0.0.1 255.255.255.0\rno shutdown\r");
    EXPECT_EQ(c1.take(),
        "interface FastEthernet0/0\nR1(config-if)#ip address 10.0.0.1 255.255.255.0\nR1(config-if)#no shutdown\n\n"
        "%LINK-5-CHANGED: Interface FastEthernet0/0, changed state to up\nR1(config-if)#");
    c2.type("interface FastEthernet0/0\rip address 10.0.0.2 255.255.255.0\rno shutdown\r");
    EXPECT_EQ(c2.take(),
        "interface FastEthernet0/0\nR2(config-if)#ip address 10.0.0.2 255.255.255.0\nR2(config-if)#no shutdown\n\n"
        "%LINK-5-CHANGED: Interface FastEthernet0/0, changed state to up\n"
        "%LINEPROTO-5-UPDOWN: Line protocol on Interface FastEthernet0/0, changed state to up\nR2(config-if)#");
    // R1 printed nothing about its line protocol until R2's port was switched on. No time is run
    // between the two takes, so the message must already be waiting here.
    EXPECT_EQ(c1.take(), "\n%LINEPROTO-5-UPDOWN: Line protocol on Interface FastEthernet0/0, changed state to up")
        << "at the same simulated millisecond";

    // The serial link comes up at both ends at once, its line protocol only once the DCE end clocks it.
    c1.type("interface Serial2/0\rip address 10.0.1.1 255.255.255.0\rno shutdown\r");
    // R2's serial port is still shut, so switching on R1's end alone reports down; both ends
    // report up once R2 follows.
    EXPECT_EQ(c1.take(),
        "interface Serial2/0\nR1(config-if)#ip address 10.0.1.1 255.255.255.0\nR1(config-if)#no shutdown\n\n"
        "%LINK-5-CHANGED: Interface Serial2/0, changed state to down\nR1(config-if)#");
    c2.type("interface Serial2/0\rip address 10.0.1.2 255.255.255.0\rno shutdown\r");
    EXPECT_EQ(c2.take(),
        "interface Serial2/0\nR2(config-if)#ip address 10.0.1.2 255.255.255.0\nR2(config-if)#no shutdown\n\n"
        "%LINK-5-CHANGED: Interface Serial2/0, changed state to up\nR2(config-if)#");
    EXPECT_EQ(c1.take(), "\n%LINK-5-CHANGED: Interface Serial2/0, changed state to up");
    // A long run with no clock rate set must leave both screens empty, which shows that waiting
    // alone does not raise the line protocol.
    net.time.runFor(20000);
    EXPECT_EQ(c1.take(), "");
    EXPECT_EQ(c2.take(), "");
    c1.type("clock rate 64000\r");
    net.time.runFor(5005);
    // The leading newline separates the message from the prompt already on screen. R1 shows it
    // after the command's echo and prompt, R2 shows it alone.
    const std::string up = "\n%LINEPROTO-5-UPDOWN: Line protocol on Interface Serial2/0, changed state to up";
    EXPECT_EQ(c1.take(), "clock rate 64000\nR1(config-if)#" + up);
    EXPECT_EQ(c2.take(), up);

    c1.type("interface FastEthernet1/0.10\r");
    EXPECT_EQ(c1.take(), "interface FastEthernet1/0.10\nR1(config-subif)#");
    // The same address is typed twice: refused while the subinterface has no encapsulation,
    // accepted once dot1Q 10 is set.
    c1.type("ip address 10.1.0.1 255.255.255.0\r");
    EXPECT_EQ(c1.take(),
        "ip address 10.1.0.1 255.255.255.0\n\n"
        "% Configuring IP routing on a LAN subinterface is only allowed if that\n"
        "subinterface is already configured as part of an IEEE 802.10, IEEE 802.1Q,\n"
        "or ISL vLAN.\n\nR1(config-subif)#");
    c1.type("encapsulation dot1Q 10\rip address 10.1.0.1 255.255.255.0\r");
    EXPECT_EQ(c1.take(), "encapsulation dot1Q 10\nR1(config-subif)#ip address 10.1.0.1 255.255.255.0\nR1(config-subif)#");
    c1.type("interface Loopback0\rip address 1.1.1.1 255.255.255.255\r");
    // Only the tail of the screen is matched, so anything printed while the loopback is created
    // does not matter.
    EXPECT_NE(c1.take().find("\nR1(config-if)#ip address 1.1.1.1 255.255.255.255\nR1(config-if)#"), std::string::npos);
    c1.type("interface FastEthernet4/0\rip address 10.0.5.1 255.0.0.0\rend\r");
    EXPECT_EQ(c1.take(),
        "interface FastEthernet4/0\nR1(config-if)#ip address 10.0.5.1 255.0.0.0\n"
        "% 10.0.0.0 overlaps with FastEthernet0/0\nR1(config-if)#end\n"
        "%SYS-5-CONFIG_I: Configured from console by console\nR1#");
    expectPings(c1, net, "10.0.0.2");
    expectPings(c1, net, "10.0.1.2");

    // Saved and opened again.
    const std::vector<std::string> written1 = CommandSet::writeRouterRunningConfig(*r1);
    const std::vector<std::string> written2 = CommandSet::writeRouterRunningConfig(*r2);
    QDomDocument doc;
    const QDomElement saved = net.network.serialize(doc, nullptr);
    ::Test::CWiredNetwork opened(2);
    QString error;
    ASSERT_TRUE(opened.network.deserialize(saved, nullptr, &error)) << error.toStdString();
    // r1 and r2 still point into the first network, so the reopened routers are looked up by name.
    auto* o1 = dynamic_cast<Device::CRouter*>(opened.network.getDevice(QStringLiteral("R1")));
    auto* o2 = dynamic_cast<Device::CRouter*>(opened.network.getDevice(QStringLiteral("R2")));
    ASSERT_TRUE(o1 && o2);
    ASSERT_TRUE(opened.settle(o1) && opened.settle(o2));
    // No clock rate is typed again: the serial line protocol has to come up during this run from
    // the saved settings alone.
    opened.time.runFor(15000);
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*o1), written1);
    EXPECT_EQ(CommandSet::writeRouterRunningConfig(*o2), written2);
    EXPECT_TRUE(o1->getPort("Serial2/0")->isProtocolUp());
    EXPECT_TRUE(o1->getPort("FastEthernet0/0")->isProtocolUp());
    CConsole reopened(o1);
    reopened.type("\r");
    reopened.take();
    // The opened network is passed along because its clock, not that of net, has to run for these
    // pings.
    expectPings(reopened, opened, "10.0.0.2");
    expectPings(reopened, opened, "10.0.1.2");
}

// The duplicate check looks in the router's own network, whichever network the window shows.
TEST_F(InterfaceRoad, TheDuplicateAddressCheckSearchesTheRoutersOwnNetwork)
{
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(r2, "FastEthernet0/0", "10.0.0.2", "255.255.255.0"));
    CNetwork shown;
    // The current network is now an empty one, so a check that searched it would find no duplicate
    // and accept 10.0.0.2.
    CNetwork::setCurrentNetwork(&shown);
    c1.configure();
    c1.type("interface FastEthernet0/0\rip address 10.0.0.2 255.255.255.0\r");
    // No hostname is typed in this test, so the prompt still reads Router, while the message names
    // the other device R2.
    EXPECT_EQ(c1.take(),
        "interface FastEthernet0/0\nRouter(config-if)#ip address 10.0.0.2 255.255.255.0\n"
        "%Duplicate IP address on FastEthernet0/0 of R2\nRouter(config-if)#");
    // A refused address must leave the port with none at all.
    EXPECT_FALSE(dynamic_cast<Port::CHostPort*>(r1->getPort("FastEthernet0/0"))->getIpAddress().isValid());
    c1.type("ip address 10.0.0.1 255.255.255.0\r");
    EXPECT_EQ(c1.take(), "ip address 10.0.0.1 255.255.255.0\nRouter(config-if)#");
    // shown is a local variable, so the current network has to be set back before it goes out of
    // scope. The checks since the switch are non-fatal, so a mismatch in one still reaches this
    // line.
    CNetwork::setCurrentNetwork(&net.network);
}

} // namespace

} // namespace InterfaceRoadCases
