#include "engine/devices/Pc.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "tests/cli/switch/SwitchKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SwitchMiscCases {
namespace {

using SwitchKit::CBootedSwitch;

Stp::CStpMainProcess& stp(CBootedSwitch& s)
{
    return *dynamic_cast<Stp::CStpMainProcess*>(s.sw->getSpanningTree());
}

Switching::CVlanManager& vlans(CBootedSwitch& s)
{
    return *dynamic_cast<Switching::CVlanManager*>(s.sw->getVlanManager());
}

bool holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const char kIncrements[] = "% Bridge Priority must be in increments of 4096.\n"
                           "% Allowed values are:\n"
                           "  0     4096  8192  12288 16384 20480 24576 28672\n"
                           "  32768 36864 40960 45056 49152 53248 57344 61440\n";

TEST(SwitchSpanningTree, PrioritiesAreSetPerVlanInIncrementsOf4096)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    EXPECT_EQ(s.type("spanning-tree vlan 1 priority 100\r"),
        std::string("spanning-tree vlan 1 priority 100\n") + kIncrements + "Switch(config)#");
    EXPECT_EQ(stp(s).getVlanPriority(1), -1);
    EXPECT_EQ(s.type("spanning-tree vlan 1-3,5 priority 8192\r"),
        "spanning-tree vlan 1-3,5 priority 8192\nSwitch(config)#");
    for (int vlan : { 1, 2, 3, 5 })
        EXPECT_EQ(stp(s).getVlanPriority(vlan), 8192) << vlan;
    EXPECT_EQ(stp(s).getVlanPriority(4), -1);
    EXPECT_NE(
        s.type("spanning-tree vlan 1 priority 61441\r").find("% Invalid input detected"), std::string::npos);
    s.type("spanning-tree vlan 1 priority 4096\r");
    s.type("no spanning-tree vlan 2 priority\r");
    EXPECT_EQ(stp(s).getVlanPriority(2), 32768);
    const std::vector<std::string> running = s.runningConfig();
    EXPECT_TRUE(holds(running, "spanning-tree vlan 1 priority 4096"));
    EXPECT_TRUE(holds(running, "spanning-tree vlan 2 priority 32768"));
    EXPECT_TRUE(holds(running, "spanning-tree vlan 5 priority 8192"));
    // A port that comes up gives VLAN 1 its instance.
    auto* pc = s.net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    ASSERT_TRUE(pc && s.net.cable(pc->getPort("FastEthernet"), ::Test::switchPortAt(s.sw, 0)));
    s.net.time.runFor(1000);
    s.enter("enable");
    s.console().setScreenLength(200);
    const std::string shown = s.type("show spanning-tree vlan 1\r");
    EXPECT_NE(shown.find("\nVLAN0001\n  Spanning tree enabled protocol ieee\n"), std::string::npos) << shown;
    EXPECT_NE(
        shown.find("\n  Bridge ID  Priority    4097  (priority 4096 sys-id-ext 1)\n"), std::string::npos)
        << shown;
    EXPECT_EQ(s.type("show spanning-tree vlan 30\r"),
        "show spanning-tree vlan 30\n\nNo spanning tree instance exists.\n\nSwitch#");
}

// A word that is no VLAN list is refused with the invalid-input text and changes nothing.
TEST(SwitchSpanningTree, AWordThatIsNoVlanListChangesNothing)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    for (const char* typed : { "spanning-tree vlan abc priority 4096", "spanning-tree vlan 3-1 priority 4096",
             "spanning-tree vlan 0 priority 4096", "no spanning-tree vlan abc priority" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(s.type(std::string(typed) + "\r"),
            std::string(typed) + "\n% Invalid input detected at '^' marker.\nSwitch(config)#");
    }
    for (int vlan = 1; vlan <= 4; ++vlan)
        EXPECT_EQ(stp(s).getVlanPriority(vlan), -1);
    s.enter("enable");
    EXPECT_EQ(s.type("show spanning-tree vlan abc\r"),
        "show spanning-tree vlan abc\n% Invalid input detected at '^' marker.\nSwitch#");
}

TEST(SwitchMacTable, StaticEntriesNeedTheirVlanAndAPortWithoutPortSecurity)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    const std::string add = "mac-address-table static 0001.4A2B.3C4D vlan 10 interface fa0/3";
    EXPECT_EQ(s.type(add + "\r"), add + "\n%The Vlan does not exist\nSwitch(config)#");
    s.type("vlan 10\rexit\r");
    EXPECT_EQ(s.type(add + "\r"), add + "\nSwitch(config)#");
    EXPECT_EQ(s.type("no mac-address-table static 0001.4a2b.3c4d vlan 10 interface fa0/4\r"),
        "no mac-address-table static 0001.4a2b.3c4d vlan 10 interface fa0/4\n"
        "MAC address could not be removed\nAddress not found\n\nSwitch(config)#");
    dynamic_cast<Port::CSwitchPort*>(s.sw->getPortByName("FastEthernet0/5"))
        ->getPortSecurity()
        ->setEnabled(true);
    EXPECT_EQ(s.type("mac-address-table static 0001.0000.0001 vlan 10 interface fa0/5\r"),
        "mac-address-table static 0001.0000.0001 vlan 10 interface fa0/5\n"
        "Cannot add static address on Fa because port security is enabled\nSwitch(config)#");
    EXPECT_TRUE(holds(
        s.runningConfig(), "mac-address-table static 0001.4a2b.3c4d vlan 10 interface FastEthernet0/3"));
    // A learnt entry goes with "clear"; the static one stays.
    vlans(s).getVlan(1)->getMacTable()->addEntry(
        new Switching::CMacEntry(s.sw->getPortByName("FastEthernet0/7")
                ? dynamic_cast<Port::CPort*>(s.sw->getPortByName("FastEthernet0/7"))
                : nullptr,
            true, CMacAddress(std::string("0002.0000.0007"))));
    s.enter("enable");
    const std::string head = "          Mac Address Table\n"
                             "-------------------------------------------\n"
                             "\n"
                             "Vlan    Mac Address       Type        Ports\n"
                             "----    -----------       --------    -----\n";
    EXPECT_EQ(s.type("show mac-address-table\r"),
        "show mac-address-table\n" + head
            + "   1    0002.0000.0007    DYNAMIC     Fa0/7\n"
              "  10    0001.4a2b.3c4d    STATIC      Fa0/3\n"
              "Switch#");
    EXPECT_EQ(s.type("show mac-address-table static\r"),
        "show mac-address-table static\n" + head
            + "  10    0001.4a2b.3c4d    STATIC      Fa0/3\n"
              "Switch#");
    s.type("clear mac-address-table dynamic\r");
    EXPECT_EQ(vlans(s).getVlan(1)->getMacTable()->getEntryCount(), 0);
    EXPECT_EQ(vlans(s).getVlan(10)->getMacTable()->getEntryCount(), 1);
    s.enter("global");
    EXPECT_EQ(s.type("no " + add + "\r"), "no " + add + "\nSwitch(config)#");
    EXPECT_EQ(vlans(s).getVlan(10)->getMacTable()->getEntryCount(), 0);
}

TEST(SwitchMisc, DebuggingGatewayAndNeighbourDiscovery)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    auto& vtp = *dynamic_cast<Vtp::CVtpProcess*>(s.sw->getVtp());
    s.enter("enable");
    s.type("debug sw-vlan packets\rdebug sw-vlan vtp events\r");
    EXPECT_TRUE(vtp.isPacketDebugging());
    EXPECT_TRUE(vtp.isEventDebugging());
    s.type("undebug sw-vlan packets\r");
    EXPECT_FALSE(vtp.isPacketDebugging());
    EXPECT_TRUE(vtp.isEventDebugging());
    s.type("no debug all\r");
    EXPECT_FALSE(vtp.isEventDebugging());
    s.enter("global");
    s.type("ip default-gateway 10.0.0.1\rno lnq run\r");
    auto& lnq = *dynamic_cast<Lnq::CLnqProcess*>(s.sw->getLnq());
    EXPECT_FALSE(lnq.isRunning());
    std::vector<std::string> running = s.runningConfig();
    EXPECT_TRUE(holds(running, "ip default-gateway 10.0.0.1"));
    EXPECT_TRUE(holds(running, "no lnq run"));
    s.type("no ip default-gateway\rlnq run\r");
    EXPECT_TRUE(lnq.isRunning());
    running = s.runningConfig();
    EXPECT_FALSE(holds(running, "ip default-gateway 10.0.0.1"));
    EXPECT_FALSE(holds(running, "no lnq run"));
}

} // namespace
} // namespace SwitchMiscCases
