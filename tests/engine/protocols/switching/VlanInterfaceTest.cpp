/*
 * Checks the VLAN interfaces of a two-port switch with one host: which of them exist, when their
 * link and line protocol are up, which one is active, and how the switch's own traffic passes
 * through them. The fixture puts a recording process on the switch's encapsulation in the place of
 * an IP stack, so frames addressed to the switch end up in its receptions. Tests of interface
 * state read it right after a change, while the traffic test first lets simulated time pass until
 * the port forwards.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "tests/engine/protocols/switching/SwitchTestbed.h"

#include <gtest/gtest.h>

namespace VlanInterfaceCases {

namespace {

const CMacAddress kSwitchMac("00D0.0000.0001");
const CMacAddress kMacA("000A.000A.000A");

class SwitchVlanInterfaces : public ::testing::Test
{
protected:
    SwitchVlanInterfaces()
    {
        // The simulation and the network are made current before the switch and the host are
        // built, so both are set up under this test's own objects.
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        sw = std::make_unique<::Test::CTestSwitch>(network, "Switch0", 2, kSwitchMac);
        host = std::make_unique<::Test::CTestHost>(network, "A", kMacA);
        stack.addLowerProcess(sw->encap.get());
        // Without this entry the encapsulation would have no receiver for IP frames addressed to
        // the switch.
        sw->encap->addEntryToMapTable(&stack, Ethernet::ipKey());
    }
    ~SwitchVlanInterfaces() override
    {
        // Both go before the network does, since the switch's destructor still calls into the
        // device that the network holds.
        host.reset();
        sw.reset();
    }

    // Counts how often frames at one device took the named step. Only recorded events are seen, so
    // a test turns simulation mode on before the traffic it wants counted.
    int countSteps(Device::CDevice* device, const std::string& name) const
    {
        int count = 0;
        for (Traffic::CEvent* event : simulation.getAllEvents()) {
            auto* frame = dynamic_cast<Traffic::CFrameInstance*>(event);
            // The cast gives null for events that are not frames, and the loop condition then
            // skips them.
            for (int i = 0; frame && frame->getDevice() == device && i < frame->getDecisionCount(); ++i)
                count += frame->getDecisionAt(i)->getNode()->getName() == name ? 1 : 0;
        }
        return count;
    }

    ::Test::CSimTime time;
    // Its initializers read the current network and simulation before the constructor body
    // replaces them. Being declared ahead of simulation and network, it is destroyed after them
    // and puts the old pointers back last.
    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore()
        {
            CNetwork::setCurrentNetwork(network);
            Simulation::setSimulation(simulation);
        }
    } restore;
    Simulation::CSimulation simulation;
    ::Test::CRecordingProcess stack;
    CNetwork network;
    std::unique_ptr<::Test::CTestSwitch> sw;
    std::unique_ptr<::Test::CTestHost> host;
};

} // namespace

TEST_F(SwitchVlanInterfaces, TheDefaultInterfaceStaysAndOthersComeAndGo)
{
    Switching::CVlanManager& vlans = *sw->vlans;
    ASSERT_EQ(vlans.getVlanInterfaceCount(), 1);
    Port::CVlanInterface* vlan1 = vlans.getVlanInterface(1);
    ASSERT_NE(vlan1, nullptr);
    EXPECT_EQ(vlan1->getName(), "Vlan1");
    EXPECT_TRUE(vlan1->isDefault());
    EXPECT_EQ(vlan1->getMacAddress(), kSwitchMac);
    EXPECT_FALSE(vlans.removeVlanInterface(1));
    // VLAN 10 is not in the database here: an interface can be added before its VLAN exists.
    EXPECT_TRUE(vlans.addVlanInterface(10));
    EXPECT_FALSE(vlans.addVlanInterface(10));
    EXPECT_EQ(vlans.getVlanInterfaceAt(1)->getName(), "Vlan10");
    // Two interfaces take indexes 0 and 1, so index 2 is the first past the end and gives null.
    EXPECT_EQ(vlans.getVlanInterfaceAt(2), nullptr);
    EXPECT_TRUE(vlans.removeVlanInterface(10));
    EXPECT_FALSE(vlans.removeVlanInterface(10));
    // An extra interface is left in place so that reset has something to remove.
    vlans.addVlanInterface(20);
    vlans.reset();
    EXPECT_EQ(vlans.getVlanInterfaceCount(), 1);
}

TEST_F(SwitchVlanInterfaces, TheActiveInterfaceIsUpAndPrefersAnAddress)
{
    Switching::CVlanManager& vlans = *sw->vlans;
    vlans.addVlan(10, "");
    vlans.addVlanInterface(10);
    Port::CVlanInterface* vlan1 = vlans.getVlanInterface(1);
    Port::CVlanInterface* vlan10 = vlans.getVlanInterface(10);
    vlan1->updateStatus();
    vlan10->updateStatus();
    // Both links are up (their VLANs exist), no line protocol yet: the lowest VLAN wins.
    EXPECT_TRUE(vlan10->isLinkUp());
    EXPECT_EQ(vlans.getActiveVlanInterface(), vlan1);
    ::Test::connect(network, host->port, sw->ports[0]);
    EXPECT_TRUE(vlan1->isProtocolUp());
    EXPECT_EQ(vlans.getActiveVlanInterface(), vlan1);
    // Losing its only port takes Vlan1's line protocol down.
    host->port->setPower(false);
    EXPECT_FALSE(vlan1->isProtocolUp());
    sw->ports[1]->setAccessVlan(10);
    host->port->setPower(true);
    ::Test::connect(network, host->port, sw->ports[1]);
    EXPECT_TRUE(vlan10->isProtocolUp());
    // Vlan1 has the lower number, but its line protocol is down, so an interface with its protocol
    // up wins over a lower VLAN number.
    EXPECT_EQ(vlans.getActiveVlanInterface(), vlan10);
    // Removing VLAN 10 takes its interface down.
    vlans.removeVlan(10);
    // The interface itself stays after its VLAN is removed; only its link goes down.
    EXPECT_FALSE(vlan10->isLinkUp());
}

TEST_F(SwitchVlanInterfaces, TheInterfaceFollowsTheLineProtocolOfThePortsCarryingItsVlan)
{
    Switching::CVlanManager& vlans = *sw->vlans;
    vlans.addVlan(10, "");
    vlans.addVlanInterface(10);
    Port::CVlanInterface* vlan10 = vlans.getVlanInterface(10);
    vlan10->updateStatus();
    sw->ports[0]->setAccessVlan(10);
    ::Test::connect(network, host->port, sw->ports[0]);
    ASSERT_TRUE(vlan10->isProtocolUp());
    // The port's link stays up while its line protocol goes down: the interface follows the protocol.
    sw->ports[0]->setProtocolUp(false);
    EXPECT_TRUE(sw->ports[0]->isLinkUp());
    EXPECT_FALSE(vlan10->isProtocolUp());
    sw->ports[0]->setProtocolUp(true);
    EXPECT_TRUE(vlan10->isProtocolUp());
    // Moving the only port away from VLAN 10 takes it down; a trunk allowing VLAN 10 brings it back.
    sw->ports[0]->setAccessVlan(1);
    EXPECT_FALSE(vlan10->isProtocolUp());
    // The port now carries VLAN 1, so the same move that takes Vlan10 down brings Vlan1 up.
    EXPECT_TRUE(vlans.getVlanInterface(1)->isProtocolUp());
    // No allowed range is set in this test, so VLAN 10 must be among those a trunk carries from
    // the start.
    sw->ports[0]->setAccessMode(false);
    EXPECT_TRUE(vlan10->isProtocolUp());
}

TEST_F(SwitchVlanInterfaces, TheSwitchHearsFramesForItsInterfaceAndSendsThroughIt)
{
    ::Test::connect(network, host->port, sw->ports[0]);
    // The port listens for 15 s and learns for 15 s; 31000 ms is past both, so it forwards.
    time.runFor(31000);
    simulation.setSimulationMode(true);
    host->send(kSwitchMac);
    time.runFor(100);
    EXPECT_EQ(countSteps(sw->device, "CMacSwitcher_frame_match_vlan_int"), 1);
    ASSERT_EQ(stack.receptions.size(), 1u);
    // The receiver is told the VLAN interface as the incoming port, not the physical port the
    // frame came through.
    EXPECT_EQ(stack.receptions[0].port, sw->vlans->getVlanInterface(1));

    // The switch's own frame with no port given goes out in the active interface's VLAN.
    ::Test::CSizedPdu pdu(20);
    Param::CEthernetEncapParam param(kMacA, 0);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(sw->device, Traffic::eIcmpTraffic, 0);
    // Vlan1 is the only interface, so the active VLAN is 1, the one the host's port is in, and the
    // frame reaches the host.
    EXPECT_TRUE(stack.processSend(&pdu, nullptr, &param, nullptr, frame));
    Traffic::closeOwnEvent(frame);
    time.runFor(100);
    EXPECT_EQ(host->ip->receptions.size(), 1u);
    EXPECT_EQ(countSteps(sw->device, "CMacSwitcher_use_active_vlan_number_as_outgoing_vlan"), 1);
}

} // namespace VlanInterfaceCases
