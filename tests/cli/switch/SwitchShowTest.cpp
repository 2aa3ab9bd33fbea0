#include "engine/devices/Pc.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/cli/switch/SwitchKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SwitchShowCases {
namespace {

using SwitchKit::CBootedSwitch;
using SwitchKit::splitLines;

// A whole line has to match, so "Fa0/1       10" is not satisfied by a line that reads "Fa0/1
// 10,20".
bool shows(const std::string& screen, const std::string& line)
{
    const std::vector<std::string> lines = splitLines(screen);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A switch with a PC on Fa0/1, past the spanning-tree delay, its console in privileged EXEC mode on a long
// page.
class SwitchPortViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s.booted);
        auto* pc = s.net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
        // The cable is in before time runs, so the port comes up and passes its spanning-tree
        // delay during the wait below.
        ASSERT_TRUE(pc && s.net.cable(pc->getPort("FastEthernet"), ::Test::switchPortAt(s.sw, 0)));
        s.net.time.runFor(40000);
        s.console().setScreenLength(400);
        s.enter("enable");
    }
    // Returns only what the given keys printed. The console ends in privileged EXEC mode, ready
    // for a show command.
    std::string configure(const std::string& keys)
    {
        s.enter("global");
        const std::string screen = s.type(keys);
        s.enter("enable");
        return screen;
    }

    CBootedSwitch s;
};

TEST_F(SwitchPortViews, TheSwitchportListingFollowsTheAccessAndNativeVlans)
{
    // The administrative mode is what the port is set to, the operational mode what came of it:
    // dynamic auto facing a PC ends as static access.
    std::string screen = s.type("show interfaces fa0/1 switchport\r");
    for (const char* line : { "Name: Fa0/1", "Administrative Mode: dynamic auto",
             "Operational Mode: static access", "Operational Trunking Encapsulation: native",
             "Negotiation of Trunking: On", "Access Mode VLAN: 1 (default)",
             "Trunking Native Mode VLAN: 1 (default)", "Appliance trust: none" })
        EXPECT_TRUE(shows(screen, line)) << line << "\n" << screen;
    // Nothing is plugged into Fa0/2, so it is down; the command words may be shortened.
    EXPECT_TRUE(shows(s.type("sh int fa0/2 sw\r"), "Operational Mode: down"));
    // VLAN 10 is created without a name and is shown as VLAN0010. VLAN 99 is only named on the
    // port and never created, so it reads Inactive.
    configure("vlan 10\rinterface fa0/1\rswitchport access vlan 10\rswitchport native vlan 99\r");
    screen = s.type("show interfaces fa0/1 switchport\r");
    EXPECT_TRUE(shows(screen, "Access Mode VLAN: 10 (VLAN0010)")) << screen;
    EXPECT_TRUE(shows(screen, "Trunking Native Mode VLAN: 99 (Inactive)")) << screen;
    // Removing the VLAN does not move the port: it keeps number 10, and only the label changes to
    // Inactive.
    configure("no vlan 10\r");
    screen = s.type("show interfaces switchport\r");
    EXPECT_TRUE(shows(screen, "Access Mode VLAN: 10 (Inactive)")) << screen;
    EXPECT_FALSE(shows(screen, "Trunking Native Mode VLAN: 99 (Inactive)")) << "the listing of all ports";
    EXPECT_EQ(s.type("show interfaces vlan1 switchport\r").find("%Invalid interface"), std::string::npos);
}

TEST_F(SwitchPortViews, TheTrunkViewListsUpTrunksOnly)
{
    // The access port does not count as a trunk, so there are not even headings, just an empty
    // line.
    EXPECT_EQ(s.type("show interfaces trunk\r"), "show interfaces trunk\n\nSwitch#");
    configure("vlan 10\rinterface fa0/1\rswitchport mode trunk\r");
    // The mode change needs some simulated time before the trunk is up and listed.
    s.net.time.runFor(1000);
    // By default 1 to 1005 are allowed, but the active row names just the VLANs that exist: 1, the
    // new 10 and 1002 to 1005.
    EXPECT_EQ(s.type("show interfaces trunk\r"),
        "show interfaces trunk\n"
        "Port        Mode         Encapsulation  Status        Native vlan\n"
        "Fa0/1       on           802.1q         trunking      1\n"
        "\n"
        "Port        Vlans allowed on trunk\n"
        "Fa0/1       1-1005\n"
        "\n"
        "Port        Vlans allowed and active in management domain\n"
        "Fa0/1       1,10,1002,1003,1004,1005\n"
        "\n"
        "Port        Vlans in spanning tree forwarding state and not pruned\n"
        "Fa0/1       1,10,1002,1003,1004,1005\n"
        "Switch#");
    // VLAN 20 is allowed but does not exist. It therefore appears in the allowed row, "10,20", and
    // is left out of the active one, "10".
    configure("interface fa0/1\rswitchport trunk allowed vlan 10,20\r");
    const std::string screen = s.type("show interfaces trunk\r");
    EXPECT_TRUE(shows(screen, "Fa0/1       10,20")) << screen;
    EXPECT_TRUE(shows(screen, "Fa0/1       10")) << screen;
}

TEST_F(SwitchPortViews, ThePortTextNamesItsStateAndSpeed)
{
    const std::string screen = s.type("show interfaces FastEthernet0/1\r");
    const std::vector<std::string> lines = splitLines(screen);
    // The port text itself is 26 lines; the echo and the prompt make it 28. The fixed indexes
    // below depend on this count.
    ASSERT_EQ(lines.size(), 28u) << screen;
    EXPECT_EQ(lines[1], "FastEthernet0/1 is up, line protocol is up (connected)");
    // Only the start is compared, as the hardware address follows it.
    EXPECT_EQ(lines[2].rfind("  Hardware is Lance, address is ", 0), 0u);
    EXPECT_EQ(lines[3], "  MTU 1500 bytes, BW 100000 Kbit, DLY 1000 usec,");
    EXPECT_EQ(lines[7], "  Full-duplex, 100Mb/s");
    EXPECT_EQ(lines[26], "     0 output buffer failures, 0 output buffers swapped out");
    // A port shut down by command must read as administratively down, and disabled instead of
    // connected.
    configure("interface fa0/1\rshutdown\r");
    dynamic_cast<Port::CPort*>(s.sw->getPortByName("FastEthernet0/1"))->setPower(false);
    EXPECT_TRUE(shows(s.type("show interfaces fa0/1\r"),
        "FastEthernet0/1 is administratively down, line protocol is down (disabled)"));
    EXPECT_EQ(s.type("show interfaces fa0/30\r").find("%Invalid"), std::string::npos)
        << "refused by the tree";
}

TEST_F(SwitchPortViews, ShowInterfacesPausesBetweenPorts)
{
    // A port's text of 26 lines is longer than this page, so the first stop falls inside the first
    // port.
    s.console().setScreenLength(24);
    const std::string screen = s.type("show interfaces\r");
    EXPECT_EQ(splitLines(screen)[1], "FastEthernet0/1 is up, line protocol is up (connected)");
    EXPECT_NE(screen.find(" --More-- "), std::string::npos);
    EXPECT_EQ(screen.find("FastEthernet0/2 is"), std::string::npos) << screen;
    // The rest of the first port fits the page, and the output still stops before the next port.
    const std::string rest = s.type(" ");
    EXPECT_EQ(rest.find("FastEthernet0/2 is"), std::string::npos) << rest;
    // The page prompt is 10 characters long, blanks included, and must be the last thing on the
    // screen.
    EXPECT_EQ(rest.substr(rest.size() - 10), " --More-- ");
    // The second blank gets past the stop between the ports and brings up Fa0/2, which has no
    // cable.
    s.type(" ");
    EXPECT_NE(s.screen.text().find("\nFastEthernet0/2 is down, line protocol is down (disabled)\n"),
        std::string::npos);
}

TEST(SwitchVersionView, ShowVersionIsTypedInBothExecModes)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.console().setScreenLength(400);
    // The same switch goes from user to privileged mode, and the command has to work in both.
    for (const char* mode : { "user", "enable" }) {
        SCOPED_TRACE(mode);
        s.enter(mode);
        const std::string screen = s.type("show version\r");
        EXPECT_NE(
            screen.find("QEL (tm) K7134 Software (K7134-N3R7J5-R), Version 31.5(19)RK4"), std::string::npos)
            << screen;
        EXPECT_NE(screen.find("Model number: GB-K7134-86"), std::string::npos) << screen;
    }
}

TEST(SwitchVlanInterfaceViews, ShowTheAddressOrThatThereIsNone)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.console().setScreenLength(400);
    s.enter("enable");
    // A new switch already has its Vlan1, shut down and without an address.
    EXPECT_EQ(s.type("show ip interface\r"),
        "show ip interface\nVlan1 is administratively down, line protocol is down\n"
        "  Internet protocol processing disabled\nSwitch#");
    // An interface that was never created is named in the answer, and both show commands word it
    // alike.
    EXPECT_EQ(s.type("show ip interface vlan 20\r"),
        "show ip interface vlan 20\n%Interface Vlan20 does not exist.\nSwitch#");
    EXPECT_EQ(s.type("show interfaces vlan 20\r"),
        "show interfaces vlan 20\n%Interface Vlan20 does not exist.\nSwitch#");
    auto& vlans = *dynamic_cast<Switching::CVlanManager*>(s.sw->getVlanManager());
    Port::CVlanInterface* vlan1 = vlans.getVlanInterface(1);
    vlan1->setIpAddress(CIpAddress(std::string("10.0.0.1")), CIpAddress(std::string("255.255.255.0")));
    const std::vector<std::string> block = splitLines(s.type("show ip interface Vlan1\r"));
    // With the echo and the prompt counted, index 34 is the last line of the text.
    ASSERT_EQ(block.size(), 36u) << ::testing::PrintToString(block);
    EXPECT_EQ(block[2], "  Internet address is 10.0.0.1/24");
    EXPECT_EQ(block[34], "  BGP Policy Mapping is disabled ");
    const std::vector<std::string> text = splitLines(s.type("show interfaces vlan1\r"));
    ASSERT_GT(text.size(), 5u);
    EXPECT_EQ(text[2].rfind("  Hardware is CPU Interface, address is ", 0), 0u);
    EXPECT_EQ(text[3], "  Internet address is 10.0.0.1/24");
    const std::vector<std::string> brief = splitLines(s.type("show ip interface brief\r"));
    ASSERT_GT(brief.size(), 4u);
    EXPECT_EQ(brief[1], "Interface              IP-Address      OK? Method Status                Protocol");
    // A line of a single blank stands before each row of the table, so the rows are at indexes 3
    // and 5.
    EXPECT_EQ(brief[2], " ");
    // The device's port order, which holds Vlan1 first.
    EXPECT_EQ(brief[3], "Vlan1                  10.0.0.1        YES manual administratively down down");
    EXPECT_EQ(brief[4], " ");
    EXPECT_EQ(brief[5], "FastEthernet0/1        unassigned      YES manual down                  down");
    EXPECT_EQ(s.type("show dtp\r"),
        "show dtp\nGlobal DTP information\n    Sending DTP Hello packets every 30 seconds\n"
        "    Dynamic Trunk timeout is 300 seconds\n    0 interfaces using DTP\nSwitch#");
}

} // namespace
} // namespace SwitchShowCases
