/*
 * Drives a PC's command prompt through ipconfig, arp and netstat and compares the printed text
 * with the state of the port, the IP process and the DHCP client. Most tests use the fixture's PC
 * and strip the echo and the prompt with output(). The DHCP test builds a separate PC with its own
 * screen, because it needs to start without a port and gain one later. Commands in a test build on
 * each other, since the address set by one is what the next one shows or must leave alone.
 */
#include "cli/engine/TextHelpers.h"
#include "cli/sets/PcPrompt.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortType.h"
#include "tests/cli/sets/PcTestNet.h"

#include <gtest/gtest.h>

#include <string>

namespace PcConfigCases {

namespace {

using IpTest::CHost;

class PcConfigTest : public ::testing::Test, public PcTest::CPcFixture
{
protected:
    // Drops whatever the setup printed, so that the text of the first command begins with its
    // echo.
    PcConfigTest() { screen.take(); }

    // The output of the command alone, without its echo and the prompt after it.
    std::string output(const std::string& command)
    {
        const std::string text = run(command);
        const std::string echo = command + "\n";
        EXPECT_EQ(text.substr(0, echo.size()), echo);
        EXPECT_EQ(text.substr(text.size() - 3), "PC>");
        return text.substr(echo.size(), text.size() - echo.size() - 3);
    }
};

// Begins and ends with an empty line. The DHCP test cuts one newline off both ends to reuse the
// three middle lines inside the longer "/all" listing.
const std::string kUnset = "\n"
                           "IP Address......................: 0.0.0.0\n"
                           "Subnet Mask.....................: 0.0.0.0\n"
                           "Default Gateway.................: 0.0.0.0\n"
                           "\n";

} // namespace

TEST_F(PcConfigTest, IpconfigShowsAndSetsTheFirstPort)
{
    EXPECT_EQ(output("ipconfig"), kUnset);
    EXPECT_EQ(output("ipconfig 10.0.0.1 255.0.0.0"), "");
    EXPECT_EQ(output("ipconfig"),
        "\n"
        "IP Address......................: 10.0.0.1\n"
        "Subnet Mask.....................: 255.0.0.0\n"
        "Default Gateway.................: 0.0.0.0\n"
        "\n");
    // A gateway is taken as typed, even outside the port's network.
    EXPECT_EQ(output("ipconfig 10.0.0.1 255.0.0.0 1.2.3.4"), "");
    const std::string mac = pc->port()->getMacAddress().toString();
    EXPECT_EQ(output("ipconfig /all"),
        "\n"
        "Physical Address............: " + mac + "\n"
        "IP Address......................: 10.0.0.1\n"
        "Subnet Mask.....................: 255.0.0.0\n"
        "Default Gateway.................: 1.2.3.4\n"
        "DNS Servers.....................: 0.0.0.0\n"
        "\n");
}

TEST_F(PcConfigTest, RefusedAddressesChangeNothing)
{
    // Gives the port known good values first, so a refused command that changed the address, the
    // mask or the gateway would show up below.
    EXPECT_EQ(output("ipconfig 10.0.0.1 255.0.0.0 10.0.0.254"), "");
    struct CRow
    {
        const char* command;
        const char* message;
    };
    const CRow rows[] = {
        { "ipconfig 127.0.0.1 255.0.0.0", "Not a valid host address - 127.0.0.1" },
        { "ipconfig 224.0.0.1 255.0.0.0", "Not a valid host address - 224.0.0.1" },
        { "ipconfig 0.0.0.1 255.0.0.0", "Not a valid host address - 0.0.0.1" },
        { "ipconfig 192.168.1.1 255.255.0.0", "Bad mask 0xFFFF0000 for address 192.168.1.1" },
        { "ipconfig 10.0.0.1 255.0.255.0", "Bad mask 0xFF00FF00 for address 10.0.0.1" },
        { "ipconfig 10.0.0.1 0.255.0.0", "Bad mask 0xFF0000 for address 10.0.0.1" },
        { "ipconfig 10.0.0.1 0.0.0.0", "Bad mask 0x for address 10.0.0.1" },
        { "ipconfig 10.0.0.1 255.255.255.255", "Bad mask /32 for address 10.0.0.1" },
        { "ipconfig 192.168.1.0 255.255.255.0", "Bad mask /24 for address 192.168.1.0" },
        { "ipconfig 192.168.1.255 255.255.255.0", "Bad mask /24 for address 192.168.1.255" },
        { "ipconfig 192.168.1.255 255.255.255.0 192.168.1.1", "Bad mask /24 for address 192.168.1.255" },
    };
    // The rows run on the same PC without a reset in between. The last row also carries a gateway,
    // so it shows that a refused address stops the whole command, not just its own part.
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(output(row.command), std::string(row.message) + "\n");
        EXPECT_EQ(pc->port()->getIpAddress(), CIpAddress("10.0.0.1"));
        EXPECT_EQ(pc->port()->getSubnetMask(), CIpAddress("255.0.0.0"));
        EXPECT_EQ(pc->ip->getDefaultGateway(), CIpAddress("10.0.0.254")) << "the gateway is not set either";
    }
}

// The duplicate check looked at the network shown in the main window; it looks at the PC's own network.
TEST_F(PcConfigTest, TheDuplicateCheckLooksAtThePcsOwnNetwork)
{
    CHost* peer = net.addHost(Device::ePc, "PC1");
    peer->setAddress(0, "10.0.0.2", "255.255.255.0");
    // The two PCs are not cabled together here and no simulated time runs, so the duplicate is
    // reported without any exchange between them.
    EXPECT_EQ(output("ipconfig 10.0.0.2 255.255.255.0"), "%Duplicate IP address on FastEthernet0 of PC1\n");
    EXPECT_FALSE(pc->port()->getIpAddress().isValid());

    EXPECT_EQ(output("ipconfig 10.0.0.1 255.255.255.0"), "");
    EXPECT_EQ(output("ipconfig 10.0.0.1 255.255.255.0"), "") << "the PC's own address again is accepted";

    // Another network shown in the window, holding 10.0.0.3: no business of this PC's.
    CNetwork shown;
    auto* other = new CHost(Device::ePc, QStringLiteral("Elsewhere"));
    shown.addDevice(other);
    other->setAddress(0, "10.0.0.3", "255.255.255.0");
    // The current network is a static setting that outlives this test's local network, so it is
    // set back to the fixture's network before the local one is destroyed.
    CNetwork::setCurrentNetwork(&shown);
    EXPECT_EQ(output("ipconfig 10.0.0.3 255.255.255.0"), "");
    EXPECT_EQ(output("ipconfig 10.0.0.2 255.255.255.0"), "%Duplicate IP address on FastEthernet0 of PC1\n");
    CNetwork::setCurrentNetwork(&net.network);
    EXPECT_EQ(pc->port()->getIpAddress(), CIpAddress("10.0.0.3"));
}

TEST_F(PcConfigTest, ArpShowsAndClearsTheCache)
{
    const std::string heading = "  Internet Address      Physical Address      Type\n";
    EXPECT_EQ(output("arp -a"), heading + "\n");
    CHost* peer = net.addHost(Device::ePc, "PC1");
    peer->setAddress(0, "10.0.0.2", "255.255.255.0");
    pc->setAddress("10.0.0.1", "255.255.255.0");
    net.connect(pc->port(), peer->port());
    net.time.runFor(100);
    type("ping -n 1 10.0.0.2\r");
    net.time.runFor(6000);
    // The listing prints the address in lower case. Its dotted form is three groups of four hex
    // digits and two dots, 14 characters, which the fixed spacing in the expected row relies on.
    const std::string mac = CommandSet::toLower(peer->port()->getMacAddress().toString());
    ASSERT_EQ(mac.size(), 14u);
    EXPECT_EQ(output("arp -a"), heading + "  10.0.0.2              " + mac + "        dynamic\n\n");
    EXPECT_EQ(output("arp -d"), "");
    EXPECT_EQ(output("arp -a"), heading + "\n");
}

TEST_F(PcConfigTest, NetstatAndTheRouteTable)
{
    // Without a TCP process there are no connections to list.
    EXPECT_EQ(output("netstat"), "");
    const std::string rule = std::string(75, '=') + "\n";
    const std::string head = "\nRoute Table\n" + rule + "Interface List\n";
    // The interface list is the same with and without an address; it is the routes that change.
    const std::string interfaces = "0x1 ........................... CX TCP Loopback interface\n"
                                   "0x2 ...00 16 6f 0d 88 ec ...... CX Ethernet interface\n";
    const std::string routesHead = rule + rule + "Active Routes:\n"
        + "Network Destination        Netmask          Gateway       Interface  Metric\n";
    const std::string tail = rule + "Persistent Routes:\n  None\n\n";
    EXPECT_EQ(output("netstat -r"), head + interfaces + routesHead + tail) << "no address, no route";
    EXPECT_EQ(output("ipconfig 192.168.1.2 255.255.255.0 192.168.1.1"), "");
    EXPECT_EQ(output("netstat -r"),
        head + interfaces + routesHead
            + "          0.0.0.0          0.0.0.0      192.168.1.1     192.168.1.2       1\n"
              "Default Gateway:      192.168.1.1\n"
            + tail);
}

// A PC of the catalogue's kind, with its own DHCP client and no port, then one Ethernet port.
TEST_F(PcConfigTest, ReleaseAndRenewOnAPc)
{
    Device::CPc real(QStringLiteral("Office"));
    auto& line = dynamic_cast<CommandSet::CConsoleLine&>(*real.getLineAt(0));
    CliTest::CScreen realScreen;
    // The screen is declared after the PC and so is destroyed before it, which is why the display
    // is taken off again at the end.
    line.setDisplay(&realScreen);
    real.setPower(true);
    // Hides the fixture's function of the same name and types on this PC's line. The echo and the
    // prompt stay in the answer.
    auto run = [&](const std::string& command) {
        realScreen.take();
        CliTest::type(line, command + "\r");
        return realScreen.take();
    };
    EXPECT_EQ(run("ipconfig /release"), "ipconfig /release\nDevice has no ports.\nPC>");
    EXPECT_EQ(run("ipconfig /renew"), "ipconfig /renew\nDevice has no ports.\nPC>");
    EXPECT_EQ(run("ipconfig 10.0.0.1 255.0.0.0"), "ipconfig 10.0.0.1 255.0.0.0\nDevice has no ports.\nPC>");
    // Showing the settings works without a port and prints zeros, while setting, releasing and
    // renewing are refused.
    EXPECT_EQ(run("ipconfig"), "ipconfig\n" + kUnset + "PC>");
    EXPECT_EQ(run("ipconfig /all"),
        "ipconfig /all\n\nPhysical Address............: 0000.0000.0000\n" + kUnset.substr(1, kUnset.size() - 2)
            + "DNS Servers.....................: 0.0.0.0\n\nPC>");
    // With no port the interface list is empty, so the rule that closes it follows its heading
    // directly.
    EXPECT_EQ(run("netstat -r"),
        "netstat -r\n\nRoute Table\n" + std::string(75, '=') + "\nInterface List\n" + std::string(75, '=') + "\n"
            + std::string(75, '=') + "\nActive Routes:\n"
            + "Network Destination        Netmask          Gateway       Interface  Metric\n" + std::string(75, '=')
            + "\nPersistent Routes:\n  None\n\nPC>");

    Port::CHostPort port(Port::eCopperFastEthernet);
    port.setName("FastEthernet0");
    real.addPort(&port);
    auto* dhcp = dynamic_cast<Device::CDhcpClientService*>(real.getDhcpClient());
    ASSERT_NE(dhcp, nullptr);
    EXPECT_EQ(run("ipconfig 10.0.0.1 255.0.0.0 10.0.0.254"), "ipconfig 10.0.0.1 255.0.0.0 10.0.0.254\nPC>");
    // Releasing is refused while the port has a typed address, so it cannot wipe a static setting.
    EXPECT_EQ(run("ipconfig /release"), "ipconfig /release\nPort is not using DHCP.\nPC>");
    EXPECT_EQ(port.getIpAddress(), CIpAddress("10.0.0.1")) << "a static address stays";

    // Renewing switches the port to DHCP; releasing then drops the lease.
    EXPECT_EQ(run("ipconfig /renew"), "ipconfig /renew\nPC>");
    EXPECT_TRUE(dhcp->usesDhcp(&port));
    EXPECT_EQ(run("ipconfig /release"),
        "ipconfig /release\n"
        "\n"
        "IP Address......................: 0.0.0.0\n"
        "Subnet Mask.....................: 0.0.0.0\n"
        "Default Gateway.................: 0.0.0.0\n"
        "DNS Server......................: 0.0.0.0\n"
        "\n"
        "PC>");
    EXPECT_FALSE(port.getIpAddress().isValid());
    EXPECT_FALSE(real.getDefaultGateway().isValid());
    EXPECT_TRUE(dhcp->usesDhcp(&port)) << "the port still uses DHCP";
    // A static address ends DHCP on the port.
    EXPECT_EQ(run("ipconfig 10.0.0.1 255.0.0.0"), "ipconfig 10.0.0.1 255.0.0.0\nPC>");
    EXPECT_FALSE(dhcp->usesDhcp(&port));
    // The port is a local declared after the PC and is destroyed first, so it must leave the PC
    // before the test ends.
    real.removePort(&port);
    line.setDisplay(nullptr);
}

} // namespace PcConfigCases
