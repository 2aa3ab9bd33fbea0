/*
 * Puts simulated switches, and the bridge and IP phone that share their device class, through
 * switching, addressing, checking and saving. The SwitchStack fixture cables two PCs to one switch
 * and gives a ping recorder the same simulated clock, so its tests begin with ports that do not
 * forward yet. How long a test runs the clock decides which spanning-tree state it meets. The
 * later tests build their own networks: one pair follows a phone's voice VLAN and neighbour
 * discovery, one compares and populates a check tree, and one saves a device, loads it into a
 * second network and saves it again.
 */
#include "engine/core/Assessment.h"
#include "engine/devices/Bridge.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace SwitchStackCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

// Two PCs (10.0.0.1 and 10.0.0.2) on the first two switch ports of a catalogue switch.
class SwitchStack : public ::testing::Test
{
protected:
    // Members are initialised in this order, and the order matters: the device initialisers call
    // net.add and the recorder takes net.time, so net has to be first. Destruction runs backwards,
    // so the recorder goes before the clock it uses.
    CWiredNetwork net;
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CSwitch* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    CPingRecorder ping { net.time };

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // the three devices without checking them again.
        ASSERT_NE(pc0, nullptr);
        ASSERT_NE(pc1, nullptr);
        ASSERT_NE(sw, nullptr);
        ASSERT_TRUE(net.settle(sw));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "10.0.0.2", "255.255.255.0"));
        ASSERT_NE(net.cable(pc0->getPort("FastEthernet"), switchPort(0)), nullptr);
        ASSERT_NE(net.cable(pc1->getPort("FastEthernet"), switchPort(1)), nullptr);
        // Long enough for the line protocol of the switch ports to come up, but far short of the
        // spanning tree's delay, so the tests start with ports that are still listening.
        net.time.runFor(100);
    }

    // The n-th switch port in module order.
    Port::CSwitchPort* switchPort(int n) const
    {
        // n counts down only on switch ports, because the cast is tested before n-- is evaluated.
        // With n = 1 the first switch port sees 1 and leaves 0, and the second sees 0 and is
        // returned; ports of other types use up no count.
        for (int i = 0; i < sw->getOrderedPortCount(); ++i) {
            if (auto* port = dynamic_cast<Port::CSwitchPort*>(sw->getOrderedPortAt(i)); port && n-- == 0)
                return port;
        }
        // Reached when the switch has no more than n switch ports, so the callers that dereference
        // the result rely on the catalogue model having at least two.
        return nullptr;
    }
};

TEST_F(SwitchStack, TheOrderedPortListEndsWithTheVlanInterfaces)
{
    // Reads the device again on each call, so the same lambda shows the order before and after
    // interfaces come and go.
    const auto names = [this] {
        std::vector<std::string> list;
        for (int i = 0; i < sw->getOrderedPortCount(); ++i)
            list.push_back(sw->getOrderedPortAt(i)->getName());
        return list;
    };
    std::vector<std::string> modulePorts = names();
    ASSERT_FALSE(modulePorts.empty());
    ASSERT_EQ(modulePorts.back(), "Vlan1");
    EXPECT_EQ(sw->getOrderedPortAt(sw->getOrderedPortCount() - 1)->getType(), Port::eVlan);
    // With the last entry taken off, a count of 0 shows that Vlan1 was listed once only, and what
    // remains is the part of the list that must stay unchanged.
    modulePorts.pop_back();
    EXPECT_EQ(std::count(modulePorts.begin(), modulePorts.end(), "Vlan1"), 0);

    auto* vlans = dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager());
    ASSERT_NE(vlans, nullptr);
    // 20 goes in before 10, so the expected Vlan1, Vlan10, Vlan20 shows that the list is ordered
    // by VLAN and not by insertion.
    ASSERT_TRUE(vlans->addVlanInterface(20));
    ASSERT_TRUE(vlans->addVlanInterface(10));
    std::vector<std::string> expected = modulePorts;
    expected.insert(expected.end(), { "Vlan1", "Vlan10", "Vlan20" });
    EXPECT_EQ(names(), expected);
    ASSERT_TRUE(vlans->removeVlanInterface(10));
    // end() - 2 is Vlan10, the middle one of the three interfaces, which leaves the module ports
    // followed by Vlan1 and Vlan20.
    expected.erase(expected.end() - 2);
    EXPECT_EQ(names(), expected);
}

TEST_F(SwitchStack, TheSwitchRunsTheRealSwitchingProcesses)
{
    // The getters hand out base types; a cast that succeeds is what shows the concrete process
    // behind them.
    EXPECT_NE(dynamic_cast<Switching::CMacSwitcher*>(sw->getSwitcher()), nullptr);
    EXPECT_NE(dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager()), nullptr);
    EXPECT_NE(dynamic_cast<Stp::CStpMainProcess*>(sw->getSpanningTree()), nullptr);
    // The VLAN database and the VLAN manager are one object reached through two interfaces. The
    // cast brings the manager to the database type so that the two pointers can be compared.
    EXPECT_EQ(sw->getVlanDatabase(), dynamic_cast<Port::CVlanDatabase*>(sw->getVlanManager()));
    auto* switcher = dynamic_cast<Switching::CMacSwitcher*>(sw->getSwitcher());
    // Switcher and device must hand out the same process for a port. Two null pointers would also
    // be equal, which the next check rules out.
    EXPECT_EQ(switcher->getProcessForPort(switchPort(0)), sw->getPortAccess(switchPort(0)));
    EXPECT_NE(sw->getPortAccess(switchPort(0)), nullptr);
    EXPECT_TRUE(switchPort(0)->isProtocolUp());
    // Named by type, module and a count from 1.
    EXPECT_EQ(switchPort(0)->getName(), "FastEthernet0/1");
    EXPECT_EQ(switchPort(1)->getName(), "FastEthernet0/2");
    EXPECT_EQ(sw->getPort("FastEthernet0/2"), switchPort(1));
}

TEST_F(SwitchStack, NothingCrossesUntilTheSpanningTreeForwards)
{
    EXPECT_EQ(switchPort(0)->getStpPortState(1), Port::CSwitchPort::eStpListening);
    ASSERT_TRUE(ping.start(pc0, "10.0.0.2", 1));
    ASSERT_TRUE(ping.runToEnd());
    // One echo gives two lines, its result and the closing summary. The size is asserted before
    // the indexing, which would otherwise run past the end of a shorter list.
    ASSERT_EQ(ping.lines.size(), 2u);
    EXPECT_NE(ping.lines[0].find("timeout"), std::string::npos) << ping.lines[0];
    // Listening, then learning: still nothing forwarded.
    net.time.runFor(16000);
    // Spanning tree spends 15 s listening and 15 s learning by default. Setup, the first ping and
    // these 16 s put the port in the second phase.
    EXPECT_EQ(switchPort(0)->getStpPortState(1), Port::CSwitchPort::eStpLearning);
    ASSERT_TRUE(ping.start(pc0, "10.0.0.2", 1));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_NE(ping.lines[0].find("timeout"), std::string::npos) << ping.lines[0];
    // After 30 s of listening and learning the ports forward.
    net.time.runFor(15000);
    // 16 s and 15 s make 31 s even without the pings, which is past the 30 s mark.
    EXPECT_EQ(switchPort(0)->getStpPortState(1), Port::CSwitchPort::eStpForwarding);
    ASSERT_TRUE(ping.start(pc0, "10.0.0.2", 2));
    ASSERT_TRUE(ping.runToEnd());
    // Two echoes and the summary. The recorder starts each run with an empty list, so the timeouts
    // of the earlier runs are not counted.
    ASSERT_EQ(ping.lines.size(), 3u);
    EXPECT_NE(ping.lines[0].find("reply 10.0.0.2"), std::string::npos) << ping.lines[0];
    EXPECT_NE(ping.lines[1].find("reply 10.0.0.2"), std::string::npos) << ping.lines[1];
    // The reply still carries the 128 that PC1 sent it with, since switching a frame does not
    // lower the TTL as routing would.
    EXPECT_NE(ping.lines[1].find("TTL=128"), std::string::npos) << ping.lines[1];
    EXPECT_NE(ping.lines[2].find("finished sent=2 received=2"), std::string::npos);
    // The switch learned both PCs on VLAN 1.
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager());
    // A MAC table learns from the source of the frames it sees, so the lookups come after the
    // pings, when both PCs have sent something.
    Switching::CMacTable* table = vlans->getVlan(1)->getMacTable();
    EXPECT_NE(table->findEntry(pc0->getPort("FastEthernet")->getMacAddress()), nullptr);
    EXPECT_NE(table->findEntry(pc1->getPort("FastEthernet")->getMacAddress()), nullptr);
}

TEST_F(SwitchStack, TheSwitchAnswersPingsOnItsManagementAddress)
{
    EXPECT_EQ(Ip::activeVlanInterface(sw), nullptr) << "no address yet";
    Switching::CVlanManager* vlans = dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager());
    Port::CVlanInterface* vlan1 = vlans->getVlanInterface(1);
    ASSERT_NE(vlan1, nullptr);
    vlan1->setIpAddress(CIpAddress("10.0.0.254"), CIpAddress("255.255.255.0"));
    vlan1->setPower(true);
    // The VLAN interface is of use to PC0 only once the switch ports forward, so the wait covers
    // the 30 s of listening and learning before the interface is asserted up.
    net.time.runFor(31000);
    ASSERT_TRUE(vlan1->isProtocolUp());
    EXPECT_EQ(Ip::activeVlanInterface(sw), vlan1);
    ASSERT_TRUE(ping.start(pc0, "10.0.0.254", 2));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 3u);
    // The second reply is the one examined, so a first echo that is slow to resolve addresses does
    // not decide the result. Its TTL of 255 comes from the switch's own IP stack, where a PC
    // answers with 128.
    EXPECT_NE(ping.lines[1].find("reply 10.0.0.254"), std::string::npos) << ping.lines[1];
    EXPECT_NE(ping.lines[1].find("TTL=255"), std::string::npos) << ping.lines[1];
}

} // namespace

namespace {

// The phone's management interface follows the advertised voice VLAN and takes its address along.
TEST(IpPhoneVoiceVlan, TheManagementInterfaceMovesIntoTheVoiceVlanWithItsAddress)
{
    CWiredNetwork net;
    auto* phone = net.add<Device::CIPPhone>(Device::eIpPhone, "3815", "Phone0");
    ASSERT_NE(phone, nullptr);
    phone->setPower(true);
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(phone->getVlanManager());
    ASSERT_NE(vlans, nullptr);

    // This one call creates both VLAN 10 and its interface; the test adds neither itself.
    phone->setVoiceVlan(10);
    EXPECT_EQ(phone->getVoiceVlan(), 10);
    ASSERT_NE(vlans->getVlan(10), nullptr);
    Port::CVlanInterface* voice = vlans->getVlanInterface(10);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->isLinkUp());
    EXPECT_TRUE(voice->isProtocolUp());
    auto* pcPort = dynamic_cast<Port::CSwitchPort*>(phone->getPort("PC"));
    ASSERT_NE(pcPort, nullptr);
    EXPECT_TRUE(pcPort->isVlanAllowed(10));
    // Vlan1 stands first in the phone's port list: the roles go by the switch ports, not the list.
    auto* uplink = dynamic_cast<Port::CSwitchPort*>(phone->getPort("Switch"));
    ASSERT_NE(uplink, nullptr);
    // The two ports must come out opposite in access mode and in wiring class, so exchanging their
    // roles would fail all four of these checks.
    EXPECT_FALSE(pcPort->isAccessMode());
    EXPECT_FALSE(pcPort->getWiringClass()) << "the host class";
    EXPECT_TRUE(uplink->isAccessMode());
    EXPECT_TRUE(uplink->getWiringClass());

    // The address is set before the second move because there has to be something to carry over;
    // without it the comparison after the move to VLAN 20 would prove nothing.
    voice->setPower(true);
    voice->setIpAddress(CIpAddress("10.1.1.5"), CIpAddress("255.255.255.0"));
    ASSERT_EQ(vlans->getActiveVlanInterface(), voice);
    phone->setVoiceVlan(20);
    // The move takes away the old interface and VLAN 10 itself, so the pointer in voice must not
    // be used from here on and the interface is looked up again under 20.
    EXPECT_EQ(vlans->getVlanInterface(10), nullptr);
    EXPECT_EQ(vlans->getVlan(10), nullptr);
    Port::CVlanInterface* moved = vlans->getVlanInterface(20);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->getIpAddress(), CIpAddress("10.1.1.5"));
    EXPECT_EQ(moved->getSubnetMask(), CIpAddress("255.255.255.0"));
    EXPECT_EQ(phone->getVoiceVlan(), 20);
}

// A bridge never boots, so nothing starts its neighbour discovery; a phone starts its own when it is made.
TEST(IpPhoneVoiceVlan, OnlyThePhoneOfTheSwitchesWithoutABootRunsNeighbourDiscovery)
{
    CWiredNetwork net;
    auto* bridge = net.add<Device::CBridge>(Device::eBridge, "Bridge-CX", "Bridge0");
    auto* phone = net.add<Device::CIPPhone>(Device::eIpPhone, "3815", "Phone0");
    ASSERT_TRUE(bridge && phone);
    // Gives a delayed start time to show, so that a bridge found not running is more than a look
    // taken too early.
    net.time.runFor(70000);
    auto* bridgeLnq = dynamic_cast<Lnq::CLnqProcess*>(bridge->getLnq());
    auto* phoneLnq = dynamic_cast<Lnq::CLnqProcess*>(phone->getLnq());
    ASSERT_TRUE(bridgeLnq && phoneLnq);
    EXPECT_FALSE(bridgeLnq->isRunning());
    // The bridge does hold a process object, as the cast above shows. A null result here therefore
    // means that discovery is not running, not that the object is absent.
    EXPECT_EQ(bridge->getNeighbourDiscovery(), nullptr);
    EXPECT_TRUE(phoneLnq->isRunning());
}

// The switch's own items close its check tree: VLANS, Default Gateway, VTP and STP.
TEST(SwitchCheckTree, ItHoldsTheVlansTheGatewayVtpAndSpanningTree)
{
    CWiredNetwork net;
    auto* sw = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S1");
    auto* answer = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S2");
    ASSERT_NE(sw, nullptr);
    ASSERT_NE(answer, nullptr);
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(sw->getVlanManager());
    ASSERT_TRUE(vlans->addVlan(10, QStringLiteral("Office")));
    dynamic_cast<Ip::CHostIp*>(sw->getHostIp())->setDefaultGateway(CIpAddress("10.0.0.1"));

    // The caller owns the tree that compare returns. The node pointers taken from it below are
    // valid only while this unique_ptr lives.
    std::unique_ptr<Activity::CTreeNode> tree(sw->compare());
    // The four items are found from the end, because other items of varying number may stand
    // before them: VLANS is at count - 4 and STP at count - 1. The assertion keeps these indexes
    // from going negative.
    const int count = tree->getChildCount();
    ASSERT_GE(count, 4);
    EXPECT_EQ(tree->getChild(count - 4)->getText(), "VLANS");
    EXPECT_EQ(tree->getChild(count - 3)->getText(), "Default Gateway");
    EXPECT_EQ(tree->getChild(count - 3)->getNodeValue(), "10.0.0.1");
    EXPECT_EQ(tree->getChild(count - 2)->getText(), "VTP");
    EXPECT_EQ(tree->getChild(count - 1)->getText(), "STP");
    Activity::CTreeNode* items = tree->getChild(count - 4);
    Activity::CTreeNode* office = nullptr;
    for (int i = 0; i < items->getChildCount(); ++i) {
        if (items->getChild(i)->getText() == "10")
            office = items->getChild(i);
    }
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->getName(), "VLAN 10");
    ASSERT_EQ(office->getChildCount(), 1);
    EXPECT_EQ(office->getChild(0)->getNodeValue(), "Office");

    // S2 lacks VLAN 10 and the gateway.
    answer->compareWith(tree.get(), sw);
    // compareWith reports through the tree it is given, so the outcome is read from the node
    // pointers taken earlier.
    EXPECT_EQ(office->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(tree->getChild(count - 3)->getCheckType(), Activity::ECheckType::Off);
    // The roles are exchanged, with S2 now as the answer, and the check looks one level lower, at
    // the name node under VLAN 10.
    sw->compareWith(tree.get(), answer);
    EXPECT_EQ(office->getChild(0)->getCheckType(), Activity::ECheckType::Off) << "the answer has no VLAN 10";

    // Initial settings rename a VLAN that exists and set the gateway.
    ::Test::CFakeActivity activity;
    office->getChild(0)->setVariableName("Lab");
    tree->getChild(count - 3)->setVariableName("10.0.0.254");
    sw->populate(tree.get());
    EXPECT_EQ(vlans->getVlan(10)->getName(), "Lab");
    EXPECT_EQ(dynamic_cast<Ip::CHostIp*>(sw->getHostIp())->getDefaultGateway(), CIpAddress("10.0.0.254"));
    answer->populate(tree.get());
    EXPECT_EQ(dynamic_cast<Switching::CVlanManager*>(answer->getVlanManager())->getVlan(10), nullptr)
        << "not created";
}

} // namespace

namespace {

using Test::CWiredNetwork;

// Neither boots, so no running configuration carries what the window or DHCP gave a bridge or a phone: its
// management address, default gateway, voice VLAN and DHCP go through the file themselves.
TEST(BridgeFile, TheManagementAddressGatewayAndVoiceVlanOfABridgeOrPhoneSurviveTheFile)
{
    // A null address or gateway is left unset and must read as "none" after loading. A voice VLAN
    // of 0 sets none, which keeps the management port on VLAN 1.
    const struct {
        const char* name;
        int type;
        const char* model;
        std::uint32_t voiceVlan;
        bool dhcp;
        const char* address;
        const char* gateway;
    } rows[] = {
        { "a phone's address and gateway", Device::eIpPhone, "3815", 0, false, "10.1.1.5", "10.1.1.1" },
        { "a bridge's", Device::eBridge, "Bridge-CX", 0, false, "192.168.5.2", "192.168.5.254" },
        { "a phone in its voice VLAN", Device::eIpPhone, "3815", 10, false, "10.1.10.5", "10.1.10.1" },
        { "a phone by DHCP", Device::eIpPhone, "3815", 0, true, nullptr, nullptr },
        { "a phone with nothing set", Device::eIpPhone, "3815", 0, false, nullptr, nullptr },
    };
    // Takes the active VLAN interface, or that of VLAN 1 when none is active. The same rule picks
    // the port before saving and after loading, so the two can be compared.
    const auto management = [](Device::CSwitch* device) {
        auto* vlans = device->getVlanDatabase();
        Port::CVlanInterface* active = vlans->getActiveVlanInterface();
        return active ? active : vlans->getVlanInterface(1);
    };
    const auto dhcpClient = [](Device::CDevice* device) { return device->getProcess<Dhcp::CDhcpClientProcess>(); };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both are declared outside the inner block because the saved element is read after the
        // first network has been destroyed. The second network thus has nothing but the XML to
        // restore from.
        QDomDocument doc;
        QDomElement saved;
        {
            CWiredNetwork net;
            auto* device = dynamic_cast<Device::CSwitch*>(net.add(row.type, row.model, "D0"));
            ASSERT_NE(device, nullptr);
            // Only a phone row has a voice VLAN other than 0, so the cast succeeds whenever this
            // runs. It has to come before the port lookup, since it moves the management
            // interface.
            if (row.voiceVlan)
                dynamic_cast<Device::CIPPhone*>(device)->setVoiceVlan(static_cast<std::int32_t>(row.voiceVlan));
            Port::CVlanInterface* port = management(device);
            ASSERT_NE(port, nullptr);
            ASSERT_EQ(port->getVlanNumber(), row.voiceVlan ? row.voiceVlan : 1u);
            // As the window does: a typed address ends DHCP on the port.
            if (row.address) {
                dhcpClient(device)->stopOnPort(port);
                port->setIpAddress(CIpAddress(row.address), CIpAddress("255.255.255.0"));
            }
            if (row.gateway)
                dynamic_cast<Ip::CHostIp*>(device->getHostIp())->setDefaultGateway(CIpAddress(row.gateway));
            // No DHCP server exists in this network, so no lease arrives: the row checks that the
            // setting itself is kept, with the address still "none".
            if (row.dhcp)
                dhcpClient(device)->startOnPort(port);
            saved = net.network.serialize(doc, nullptr);
        }
        CWiredNetwork net;
        QString error;
        ASSERT_TRUE(net.network.deserialize(saved, nullptr, &error)) << error.toStdString();
        auto* read = dynamic_cast<Device::CSwitch*>(net.network.getDeviceByIndex(0));
        ASSERT_NE(read, nullptr);
        Port::CVlanInterface* port = management(read);
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->getVlanNumber(), row.voiceVlan ? row.voiceVlan : 1u);
        // A bridge fails this cast, so the voice VLAN is compared for phones alone, where 0 must
        // come back as 0.
        if (auto* phone = dynamic_cast<Device::CIPPhone*>(read)) {
            EXPECT_EQ(phone->getVoiceVlan(), static_cast<std::int32_t>(row.voiceVlan));
        }
        EXPECT_EQ(dhcpClient(read)->usesDhcp(port), row.dhcp);
        const CIpAddress gateway = dynamic_cast<Ip::CHostIp*>(read->getHostIp())->getDefaultGateway();
        // Both sides turn a missing value into "none", so a null row entry is never compared as a
        // string.
        EXPECT_EQ(gateway.isValid() ? gateway.toString() : "none", row.gateway ? row.gateway : "none");
        const CIpAddress address = port->getIpAddress();
        EXPECT_EQ(address.isValid() ? address.toString() : "none", row.address ? row.address : "none");
        QDomDocument again;
        // Saving the loaded network must give the same XML, which catches a lost or changed
        // setting that no check above names.
        EXPECT_EQ(::Test::xmlText(net.network.serialize(again, nullptr)), ::Test::xmlText(saved));
    }
}

} // namespace

} // namespace SwitchStackCases
