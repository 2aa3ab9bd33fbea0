#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "tests/engine/protocols/ethernet/EthernetPair.h"
#include "tests/engine/protocols/switching/SwitchTestbed.h"

#include <gtest/gtest.h>

namespace SwitchingCases {

using Port::CSwitchPort;

namespace {

const CMacAddress kMacA("000A.000A.000A");
const CMacAddress kMacB("000B.000B.000B");
const CMacAddress kMacC("000C.000C.000C");

// Three hosts on one switch, on simulated time with a controller of their own.
class SwitchFixture : public ::testing::Test
{
protected:
    SwitchFixture()
    {
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        sw = std::make_unique<::Test::CTestSwitch>(network, "Switch0", 3, CMacAddress("00D0.0000.0001"));
        hostA = std::make_unique<::Test::CTestHost>(network, "A", kMacA);
        hostB = std::make_unique<::Test::CTestHost>(network, "B", kMacB);
        hostC = std::make_unique<::Test::CTestHost>(network, "C", kMacC);
    }
    ~SwitchFixture() override
    {
        hostA.reset();
        hostB.reset();
        hostC.reset();
        sw.reset();
    }

    void connectAll()
    {
        ::Test::connect(network, hostA->port, sw->ports[0]);
        ::Test::connect(network, hostB->port, sw->ports[1]);
        ::Test::connect(network, hostC->port, sw->ports[2]);
        upTime = time.now();
    }

    ::Test::CSimTime time;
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
    CNetwork network;
    std::unique_ptr<::Test::CTestSwitch> sw;
    std::unique_ptr<::Test::CTestHost> hostA;
    std::unique_ptr<::Test::CTestHost> hostB;
    std::unique_ptr<::Test::CTestHost> hostC;
    std::uint64_t upTime = 0;

    // Recorded events at the device that took the step (simulation mode).
    int countSteps(Device::CDevice* device, const std::string& stepName) const
    {
        int count = 0;
        for (Traffic::CEvent* event : simulation.getAllEvents()) {
            auto* frame = dynamic_cast<Traffic::CFrameInstance*>(event);
            if (!frame || frame->getDevice() != device)
                continue;
            for (int i = 0; i < frame->getDecisionCount(); ++i) {
                if (frame->getDecisionAt(i)->getNode()->getName() == stepName)
                    ++count;
            }
        }
        return count;
    }
};

} // namespace

TEST_F(SwitchFixture, FramesCrossTheSwitchLearnedAndFloodedAfterTheSpanningTreeDelay)
{
    connectAll();
    ASSERT_TRUE(sw->ports[0]->isProtocolUp());
    ASSERT_NE(sw->stp->getProcess(1), nullptr);
    EXPECT_EQ(sw->ports[0]->getStpPortState(1), CSwitchPort::eStpListening);

    // Listening: nothing crosses, nothing is learned.
    time.runFor(1000);
    hostA->send(kMacB);
    time.runFor(1000);
    EXPECT_EQ(hostB->ip->receptions.size(), 0u);
    EXPECT_EQ(sw->table()->getEntryCount(), 0);

    // Learning, after 15 s: the source is learned, the frame still goes nowhere.
    time.runUntil(upTime + 15010);
    EXPECT_EQ(sw->ports[0]->getStpPortState(1), CSwitchPort::eStpLearning);
    hostA->send(kMacB);
    time.runFor(100);
    EXPECT_EQ(hostB->ip->receptions.size(), 0u);
    EXPECT_EQ(sw->table()->findPort(kMacA), sw->ports[0]);

    // Forwarding, after 30 s: an unknown destination is flooded to every other port.
    time.runUntil(upTime + 30010);
    EXPECT_EQ(sw->ports[0]->getStpPortState(1), CSwitchPort::eStpForwarding);
    EXPECT_EQ(sw->ports[0]->getLinkLight(), Port::CPort::eLightGreen);
    sw->table()->clearEntries();
    hostA->send(kMacB);
    time.runFor(100);
    EXPECT_EQ(hostB->ip->receptions.size(), 1u);
    EXPECT_EQ(hostC->ip->receptions.size(), 0u); // flooded to C too, but C's encapsulation refuses another's address
    EXPECT_EQ(sw->table()->findPort(kMacA), sw->ports[0]);

    // The answer goes to A only, as a known unicast; B is learned.
    hostB->send(kMacA);
    time.runFor(100);
    EXPECT_EQ(hostA->ip->receptions.size(), 1u);
    EXPECT_EQ(sw->table()->findPort(kMacB), sw->ports[1]);

    // A broadcast reaches both others.
    hostA->send(CMacAddress::broadcastAddress());
    time.runFor(100);
    EXPECT_EQ(hostB->ip->receptions.size(), 2u);
    EXPECT_EQ(hostC->ip->receptions.size(), 1u);
}

TEST_F(SwitchFixture, KnownUnicastsLeaveOnlyThroughTheirPort)
{
    connectAll();
    time.runUntil(upTime + 31000);
    hostB->send(kMacA);
    hostC->send(kMacA);
    time.runFor(100);
    simulation.setSimulationMode(true);
    // Seen at the hosts whatever their encapsulation makes of it: a flood reaches C, a known unicast not.
    hostA->send(kMacB);
    time.runFor(100);
    EXPECT_EQ(countSteps(hostB->device, "CEthernetEncapProcess_mac_match"), 1);
    EXPECT_EQ(countSteps(hostC->device, "CEthernetEncapProcess_mac_not_match"), 0);
    hostA->send(CMacAddress("000F.000F.000F"));
    time.runFor(100);
    EXPECT_EQ(countSteps(hostC->device, "CEthernetEncapProcess_mac_not_match"), 1);
    EXPECT_EQ(countSteps(sw->device, "CMacSwitcher_dst_not_in_table"), 1);
    EXPECT_EQ(countSteps(sw->device, "CMacSwitcher_unicast_to_the_access_port"), 1);
}

TEST_F(SwitchFixture, ASingleSwitchStaysRootAndSendsBpdusOnEveryDesignatedPort)
{
    connectAll();
    Stp::CStpProcess* tree = sw->stp->getProcess(1);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->isRoot());
    EXPECT_EQ(tree->getBridgeId().getPriority(), 32769u);
    time.runUntil(upTime + 31000);
    EXPECT_TRUE(tree->isRoot());
    EXPECT_EQ(tree->formatPortLine(),
        "Fa0/1            Desg FWD 19        128.3    Shr\n"
        "Fa0/2            Desg FWD 19        128.3    Shr\n"
        "Fa0/3            Desg FWD 19        128.3    Shr\n");
    // When the last port leaves, the instance goes and the port keeps no stale state.
    hostA->port->setPower(false);
    hostB->port->setPower(false);
    EXPECT_EQ(sw->ports[0]->getStpPortState(1), CSwitchPort::eStpUnknown);
    EXPECT_NE(sw->stp->getProcess(1), nullptr);
    hostC->port->setPower(false);
    EXPECT_EQ(sw->stp->getProcess(1), nullptr);
}

TEST_F(SwitchFixture, BadFramesAreDroppedWithTheirSteps)
{
    connectAll();
    time.runUntil(upTime + 31000);
    auto names = [](Traffic::CFrameInstance* frame) {
        std::vector<std::string> result;
        for (int i = 0; i < frame->getDecisionCount(); ++i)
            result.push_back(frame->getDecisionAt(i)->getNode()->getName());
        return result;
    };
    // A tagged frame on an access port.
    Switching::CDot1qHeader tagged(new ::Test::CSizedPdu(10), kMacA, kMacB, 1, 0x0800);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(sw->device, Traffic::eIcmpTraffic, 0);
    EXPECT_FALSE(sw->switcher->processReceive(&tagged, sw->ports[0], nullptr, sw->csma[0].get(), frame));
    EXPECT_EQ(names(frame),
        (std::vector<std::string> { "CMacSwitcher_dot1q_on_access", "CMacSwitcher_drop_invalid_frame" }));
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);

    // An untagged frame on a trunk whose native VLAN is not allowed.
    sw->ports[1]->setAccessMode(false);
    sw->ports[1]->removeTrunkVlanRange(1, 1);
    Ethernet::CEthernetIIHeader plain(new ::Test::CSizedPdu(10), kMacB, kMacA, 0x0800, 0);
    frame = Traffic::openOwnEvent(sw->device, Traffic::eIcmpTraffic, 0);
    EXPECT_FALSE(sw->switcher->processReceive(&plain, sw->ports[1], nullptr, sw->csma[1].get(), frame));
    EXPECT_EQ(names(frame),
        (std::vector<std::string> { "CMacSwitcher_ethernet_on_trunk", "CMacSwitcher_drop_invalid_frame" }));
    Traffic::closeOwnEvent(frame);

    // A frame on an access port whose VLAN is gone.
    sw->ports[2]->setAccessVlan(30);
    frame = Traffic::openOwnEvent(sw->device, Traffic::eIcmpTraffic, 0);
    EXPECT_FALSE(sw->switcher->processReceive(&plain, sw->ports[2], nullptr, sw->csma[2].get(), frame));
    EXPECT_EQ(names(frame), (std::vector<std::string> { "CMacSwitcher_no_access_vlan" }));
    Traffic::closeOwnEvent(frame);

    // A frame whose destination is learned on the port it came in on.
    sw->table()->addEntry(new Switching::CMacEntry(sw->ports[0], true, kMacB));
    frame = Traffic::openOwnEvent(sw->device, Traffic::eIcmpTraffic, 0);
    Ethernet::CEthernetIIHeader back(new ::Test::CSizedPdu(10), kMacA, kMacB, 0x0800, 0);
    EXPECT_FALSE(sw->switcher->processReceive(&back, sw->ports[0], nullptr, sw->csma[0].get(), frame));
    EXPECT_EQ(names(frame).back(), "CMacSwitcher_drop_frame_going_and_coming_port_same");
    Traffic::closeOwnEvent(frame);

    // Not a frame at all.
    ::Test::CSizedPdu junk(3);
    EXPECT_FALSE(sw->switcher->processReceive(&junk, sw->ports[0], nullptr, sw->csma[0].get(), nullptr));
}

TEST(MacSwitcherTags, TaggingSharesThePayloadAndUntaggingRestoresTheKind)
{
    Ethernet::CEthernetIIHeader frame(new ::Test::CSizedPdu(10), kMacA, kMacB, 0x0800, 0);
    auto* tagged = dynamic_cast<Switching::CDot1qHeader*>(Switching::CMacSwitcher::tagFrame(&frame, 10));
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->getVlan(), 10);
    EXPECT_EQ(tagged->getType(), 0x0800);
    EXPECT_EQ(tagged->getPayload(), frame.getPayload()); // shared, not copied
    auto* back = dynamic_cast<Ethernet::CEthernetIIHeader*>(Switching::CMacSwitcher::untagFrame(tagged));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getType(), 0x0800);
    back->detachPayload();
    delete back;
    tagged->detachPayload();
    delete tagged;

    Ethernet::CIEEE802Dot3Header dot3(
        new Ethernet::CLLCHeader(new ::Test::CSizedPdu(1), 0x42, 0x42, "3", ""), kMacA, kMacB, 3, 0);
    auto* taggedDot3 = dynamic_cast<Switching::CDot1qHeader*>(Switching::CMacSwitcher::tagFrame(&dot3, 20));
    ASSERT_NE(taggedDot3, nullptr);
    EXPECT_EQ(taggedDot3->getType(), 3);
    auto* dot3Back = dynamic_cast<Ethernet::CIEEE802Dot3Header*>(Switching::CMacSwitcher::untagFrame(taggedDot3));
    ASSERT_NE(dot3Back, nullptr);
    EXPECT_EQ(dot3Back->getLength(), 3);
    dot3Back->detachPayload();
    delete dot3Back;
    taggedDot3->detachPayload();
    delete taggedDot3;
}

TEST_F(SwitchFixture, AFrameOfAnotherVlanLeavesATrunkTaggedAndTheNativeVlanUntagged)
{
    sw->vlans->addVlan(10, "");
    sw->ports[1]->setAccessMode(false);
    connectAll();
    time.runUntil(upTime + 31000);
    // Native VLAN 1: untagged, so B takes it.
    hostA->send(CMacAddress::broadcastAddress());
    time.runFor(100);
    EXPECT_EQ(hostB->ip->receptions.size(), 1u);
    // VLAN 10 from A's new access VLAN: tagged on the trunk, which a plain host cannot read.
    sw->ports[0]->setAccessVlan(10);
    time.runUntil(time.now() + 31000);
    simulation.setSimulationMode(true);
    hostA->send(CMacAddress::broadcastAddress());
    time.runFor(100);
    // B's plain encapsulation has no key for a tagged frame.
    EXPECT_EQ(countSteps(hostB->device, "CHdlcProcess_no_higher_process"), 1);
    EXPECT_EQ(hostB->ip->receptions.size(), 1u);
    EXPECT_EQ(hostC->ip->receptions.size(), 1u); // C stays in VLAN 1
}

} // namespace SwitchingCases
