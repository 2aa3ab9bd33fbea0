/*
 * Runs per-VLAN spanning tree between two test switches and checks the roles and port states they
 * settle on, and how these change with priority, VLAN and port mode. Most tests cable the
 * switches, run the simulated clock long enough for the ports to reach forwarding, then read the
 * instance of a VLAN and the state kept on the port. Checks made without running the clock again
 * show what a configuration change does at once. The static MAC entries and the check tree are
 * tested on the same pair of switches.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "tests/engine/protocols/switching/SwitchTestbed.h"

#include <gtest/gtest.h>

namespace StpCases {

using Port::CSwitchPort;

namespace {

// Two switches on simulated time; Switch0 has the lower bridge identifier.
class TwoSwitches : public ::testing::Test
{
protected:
    // The globals are replaced before the switches are created, so both are built against this
    // simulation and network. With equal priorities the address decides, and 0001 is below 0002,
    // so Switch0 wins the root election.
    TwoSwitches()
    {
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        low = std::make_unique<::Test::CTestSwitch>(network, "Switch0", 3, CMacAddress("00D0.0000.0001"));
        high = std::make_unique<::Test::CTestSwitch>(network, "Switch1", 3, CMacAddress("00D0.0000.0002"));
    }
    // Takes the switches down while the fixture's network and simulation still exist and are still
    // the current ones.
    ~TwoSwitches() override
    {
        high.reset();
        low.reset();
    }

    ::Test::CSimTime time;
    // Its initialisers read the old globals before the constructor body above replaces them. As it
    // is declared before the simulation and network, it restores them after both are gone.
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
    std::unique_ptr<::Test::CTestSwitch> low;
    std::unique_ptr<::Test::CTestSwitch> high;
};

} // namespace

TEST_F(TwoSwitches, TheLowerBridgeStaysRootAndTheOtherFindsItsRootPort)
{
    ::Test::connect(network, low->ports[0], high->ports[0]);
    // A port spends one forward delay of 15 seconds listening and another learning, 30000 ms in
    // all. 40000 leaves room for the election as well.
    time.runFor(40000);
    Stp::CStpProcess* root = low->stp->getProcess(1);
    Stp::CStpProcess* other = high->stp->getProcess(1);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(root->isRoot());
    EXPECT_FALSE(other->isRoot());
    // The two switches agree on the root: the other one has learned Switch0's identifier from its
    // BPDUs.
    EXPECT_EQ(other->getRootId(), root->getBridgeId());
    EXPECT_EQ(other->getRootPort(), high->ports[0]);
    // The usual cost of one 100 Mb/s link, as the root is a single hop away.
    EXPECT_EQ(other->getRootPathCost(), 19u);
    EXPECT_EQ(other->formatPortLine(), "Fa0/1            Root FWD 19        128.3    Shr\n");
    EXPECT_EQ(high->ports[0]->getStpPortState(1), CSwitchPort::eStpForwarding);
    EXPECT_EQ(low->ports[0]->getStpPortState(1), CSwitchPort::eStpForwarding);
}

TEST_F(TwoSwitches, TwoLinksBetweenTheSameSwitchesBlockOneOnTheNonRootSide)
{
    ::Test::connect(network, low->ports[0], high->ports[0]);
    ::Test::connect(network, low->ports[1], high->ports[1]);
    time.runFor(60000);
    Stp::CStpProcess* other = high->stp->getProcess(1);
    ASSERT_NE(other, nullptr);
    // Both links cost the same; the lower designated port on the root's side wins.
    EXPECT_EQ(other->getRootPort(), high->ports[0]);
    // Only one end of the spare link blocks. The root's end keeps forwarding, checked below, and
    // the loop is still broken.
    EXPECT_EQ(high->ports[1]->getStpPortState(1), CSwitchPort::eStpBlocking);
    EXPECT_EQ(high->ports[1]->getLinkLight(), Port::CPort::eLightAmber);
    EXPECT_EQ(other->formatPortLine(),
        "Fa0/1            Root FWD 19        128.3    Shr\n"
        "Fa0/2            Altn BLK 19        128.3    Shr\n");
    EXPECT_EQ(low->ports[1]->getStpPortState(1), CSwitchPort::eStpForwarding);
}

// A lower value wins, so raising the priority gives the root away.
TEST_F(TwoSwitches, RaisingTheRootsPriorityHandsTheRootToTheOther)
{
    ::Test::connect(network, low->ports[0], high->ports[0]);
    time.runFor(40000);
    // Stores the configured value, while the next call applies it to the running instance of VLAN
    // 1.
    low->stp->setVlanPriority(1, 61440);
    EXPECT_TRUE(low->stp->getProcess(1)->setPriority(61440));
    EXPECT_TRUE(low->stp->getProcess(1)->setPriority(61440)); // the same again changes nothing
    time.runFor(40000);
    EXPECT_TRUE(high->stp->getProcess(1)->isRoot());
    EXPECT_FALSE(low->stp->getProcess(1)->isRoot());
    // The identifier's priority includes the VLAN: 61440 + 1 = 61441. Switch1 is still at 32768 +
    // 1 = 32769, which is lower, so it takes over as root.
    EXPECT_EQ(low->stp->getProcess(1)->getBridgeId().getPriority(), 61441u);
}

// Injects BPDUs directly into the main process, which finds the instance by the VLAN. The node
// name on the event tells the different refusals apart.
TEST_F(TwoSwitches, BpdusOfAVlanWithoutAnInstanceAreDropped)
{
    ::Test::connect(network, low->ports[0], high->ports[0]);
    // Made for VLAN 99, which has no instance on this switch.
    Stp::CStpFrame bpdu(Stp::CStpId(1, CMacAddress("0001.0001.0001")), 0, Stp::CStpId(1, CMacAddress("0001.0001.0001")),
        1, false, false, 0, 99);
    Param::CEthernetEncapParam param(Switching::CMacSwitcher::bpduAddress(), 99);
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(low->device, Traffic::eIcmpTraffic, 0);
    EXPECT_FALSE(low->stp->processReceive(&bpdu, low->ports[0], &param, low->encap.get(), frame));
    ASSERT_EQ(frame->getDecisionCount(), 1);
    EXPECT_EQ(frame->getDecisionAt(0)->getNode()->getName(), "CStpMainProcess_receive_unknown_vlan");
    EXPECT_TRUE(frame->isDropped());
    Traffic::closeOwnEvent(frame);

    // VLAN 1 does have an instance, but this BPDU comes in on port 2, which has no cable, with a
    // parameter still built for 99. It gets past the unknown VLAN check and is refused as a
    // mismatch.
    Stp::CStpFrame forVlan1(Stp::CStpId(1, CMacAddress("0001.0001.0001")), 0,
        Stp::CStpId(1, CMacAddress("0001.0001.0001")), 1, false, false, 0, 1);
    frame = Traffic::openOwnEvent(low->device, Traffic::eIcmpTraffic, 0);
    EXPECT_FALSE(low->stp->processReceive(&forVlan1, low->ports[2], &param, low->encap.get(), frame));
    EXPECT_EQ(frame->getDecisionAt(0)->getNode()->getName(), "CStpMainProcess_receive_mismatch_vlan");
    Traffic::closeOwnEvent(frame);
    // Without the encapsulation parameter the BPDU is refused too, and no event is needed for
    // that.
    EXPECT_FALSE(low->stp->processReceive(&forVlan1, low->ports[0], nullptr, low->encap.get(), nullptr));
}

TEST_F(TwoSwitches, APortThatChangesVlanShowsTheStateOfItsNewVlanOnly)
{
    ::Test::connect(network, low->ports[0], high->ports[0]);
    time.runFor(40000);
    // What the light shows between frames: green while a VLAN the port carries forwards.
    ASSERT_FALSE(low->ports[0]->isBlockedInAllVlans());
    // The VLAN is created first, so that it exists when the port is moved into it.
    low->vlans->addVlan(10, "");
    low->ports[0]->setAccessVlan(10);
    // The VLAN 1 state is gone with its record; in VLAN 10 the port starts again and is not forwarding.
    EXPECT_EQ(low->ports[0]->getStpPortState(1), CSwitchPort::eStpUnknown);
    EXPECT_EQ(low->ports[0]->getStpPortState(10), CSwitchPort::eStpListening);
    EXPECT_TRUE(low->ports[0]->isBlockedInAllVlans());
    // Port 0 was the only cabled port in VLAN 1, and the instance goes away when it leaves.
    EXPECT_EQ(low->stp->getProcess(1), nullptr);
    ASSERT_NE(low->stp->getProcess(10), nullptr);
    // The default of 32768 plus VLAN 10 gives 32778.
    EXPECT_EQ(low->stp->getProcess(10)->getBridgeId().getPriority(), 32778u);
}

// Compares learned entries, which the table drops with the link, and configured ones, which the
// switcher keeps in its own list.
TEST_F(TwoSwitches, ConfiguredStaticEntriesSurviveLinkDownAndBelongToTheSwitcher)
{
    ::Test::connect(network, low->ports[0], high->ports[0]);
    time.runFor(40000);
    Switching::CMacSwitcher& switcher = *low->switcher;
    Switching::CMacTable* table = low->table();
    table->addEntry(new Switching::CMacEntry(low->ports[0], true, CMacAddress("0001.0000.0001")));
    // A static entry for a learned address replaces it; one for a configured address replaces that one.
    EXPECT_TRUE(switcher.addStaticEntry(new Switching::CStaticMacEntry(CMacAddress("0001.0000.0001"), 1, low->ports[0])));
    EXPECT_FALSE(table->findEntry(CMacAddress("0001.0000.0001"))->isDynamic());
    EXPECT_TRUE(switcher.addStaticEntry(new Switching::CStaticMacEntry(CMacAddress("0001.0000.0001"), 1, low->ports[0])));
    // Configuring the same address twice leaves one entry, not two.
    EXPECT_EQ(switcher.getStaticEntryCount(), 1);
    // An entry for VLAN 99, which this switch was not given, is still accepted and counted.
    EXPECT_TRUE(switcher.addStaticEntry(new Switching::CStaticMacEntry(CMacAddress("0001.0000.0002"), 99, low->ports[0])));
    EXPECT_EQ(switcher.getStaticEntryCount(), 2);
    EXPECT_TRUE(switcher.hasStaticEntryOnPort(low->ports[0]));
    EXPECT_FALSE(switcher.hasStaticEntryOnPort(low->ports[1]));
    table->addEntry(new Switching::CMacEntry(low->ports[0], true, CMacAddress("0001.0000.0003")));

    // Link down: the learned entry goes, the configured one stays.
    high->ports[0]->setPower(false);
    // Switch1's port lost power, so the link is down for Switch0 as well and its learned entry is
    // removed.
    EXPECT_EQ(table->findEntry(CMacAddress("0001.0000.0003")), nullptr);
    ASSERT_NE(table->findEntry(CMacAddress("0001.0000.0001")), nullptr);
    EXPECT_EQ(switcher.getStaticEntryCount(), 2);

    // Removing with another port is refused; erasing takes it out of the list (and frees it).
    EXPECT_FALSE(switcher.removeStaticEntry(Switching::CStaticMacEntry(CMacAddress("0001.0000.0001"), 1, low->ports[1])));
    // Removal needs the port to match as well as the address and VLAN, and it also clears the
    // entry from the MAC table.
    EXPECT_TRUE(switcher.removeStaticEntry(Switching::CStaticMacEntry(CMacAddress("0001.0000.0001"), 1, low->ports[0])));
    EXPECT_EQ(table->findEntry(CMacAddress("0001.0000.0001")), nullptr);
    // Erasing succeeds with a null port although the entry was configured on port 0, so the port
    // plays no part in this match.
    EXPECT_TRUE(switcher.eraseStaticEntry(Switching::CStaticMacEntry(CMacAddress("0001.0000.0002"), 99, nullptr)));
    EXPECT_EQ(switcher.getStaticEntryCount(), 0);
    try {
        // The list is empty, so even index 0 is out of range and throws.
        switcher.getStaticEntryAt(0);
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Out of bound.");
    }
    // What is still configured when the switcher resets goes with it.
    switcher.addStaticEntry(new Switching::CStaticMacEntry(CMacAddress("0001.0000.0009"), 1, nullptr));
    switcher.reset();
    EXPECT_EQ(switcher.getStaticEntryCount(), 0);
}

// Needs no cable or clock, as it works on the configured priorities alone. The tree runs from STP
// to VLAN, then a node for each configured VLAN, with its priority below.
TEST_F(TwoSwitches, TheCheckTreeListsConfiguredPrioritiesAndComparesThem)
{
    low->stp->setVlanPriority(1, 4096);
    low->stp->setVlanPriority(10, 32768);
    // The caller owns the returned tree.
    std::unique_ptr<Activity::CTreeNode> tree(low->stp->compare());
    EXPECT_EQ(tree->getText(), "STP");
    ASSERT_EQ(tree->getChildCount(), 1);
    Activity::CTreeNode* vlans = tree->getChild(0);
    EXPECT_EQ(vlans->getText(), "VLAN");
    EXPECT_EQ(vlans->getName(), "VLANs");
    ASSERT_EQ(vlans->getChildCount(), 2);
    EXPECT_EQ(vlans->getChild(0)->getText(), "1");
    EXPECT_EQ(vlans->getChild(1)->getChild(0)->getText(), "Priority");

    high->stp->setVlanPriority(1, 4096);
    // Writes the result into the existing tree. VLAN 1 has 4096 on both switches and is marked On;
    // VLAN 10 has a priority on Switch0 only and is marked Off.
    low->stp->compareWith(tree.get(), high->stp.get());
    EXPECT_EQ(vlans->getChild(0)->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(vlans->getChild(1)->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(low->stp->getPopulateTree(), nullptr);
    // A removed priority leaves no node; a negated one stays at 32768.
    low->stp->removeVlanPriority(10);
    // -1 means that no priority is configured for the VLAN.
    EXPECT_EQ(low->stp->getVlanPriority(10), -1);
    low->stp->reset();
    EXPECT_EQ(low->stp->getVlanPriority(1), -1);
}

TEST_F(TwoSwitches, TaggedBpdusOnATrunkReachTheInstanceOfTheirVlan)
{
    // The BPDUs of VLAN 10 cross tagged and go up untagged; the hand-over keeps nothing behind.
    for (::Test::CTestSwitch* sw : { low.get(), high.get() }) {
        sw->vlans->addVlan(10, "");
        // Turns the port into a trunk before the cable goes in, so that VLANs 1 and 10 both run
        // over it from the start.
        sw->ports[0]->setAccessMode(false);
    }
    ::Test::connect(network, low->ports[0], high->ports[0]);
    time.runFor(40000);
    ASSERT_NE(high->stp->getProcess(10), nullptr);
    ASSERT_NE(high->stp->getProcess(1), nullptr);
    // Each VLAN elects its own root, so the identifier is compared with that of Switch0's instance
    // for VLAN 10, not VLAN 1.
    EXPECT_EQ(high->stp->getProcess(10)->getRootId(), low->stp->getProcess(10)->getBridgeId());
    EXPECT_EQ(high->stp->getProcess(10)->getRootPort(), high->ports[0]);
    EXPECT_EQ(high->stp->getProcess(1)->getRootPort(), high->ports[0]);
    EXPECT_EQ(high->ports[0]->getStpPortState(10), CSwitchPort::eStpForwarding);
}

// The clock stops once the trees have settled, so a port that started over would show up as
// listening in the checks that follow.
TEST_F(TwoSwitches, ChangingATrunksAccessVlanLeavesItsSpanningTreesForwarding)
{
    for (::Test::CTestSwitch* sw : { low.get(), high.get() }) {
        sw->vlans->addVlan(10, "");
        sw->vlans->addVlan(20, "");
        sw->ports[0]->setAccessMode(false);
    }
    ::Test::connect(network, low->ports[0], high->ports[0]);
    time.runFor(40000);
    for (int vlan : { 1, 10, 20 })
        ASSERT_EQ(high->ports[0]->getStpPortState(vlan), CSwitchPort::eStpForwarding) << vlan;
    // A trunk's access VLAN carries none of its frames: no instance starts the port over.
    high->ports[0]->setAccessVlan(20);
    // No time has passed since the change, so forwarding here means the states were left alone and
    // not that they recovered.
    for (int vlan : { 1, 10, 20 })
        EXPECT_EQ(high->ports[0]->getStpPortState(vlan), CSwitchPort::eStpForwarding) << vlan;
    EXPECT_NE(high->stp->getProcess(1), nullptr);
    // Back to access mode, the port joins its access VLAN's tree alone and starts there again.
    high->ports[0]->setAccessMode(true);
    // VLAN 20 was set as the access VLAN while the port was a trunk and takes effect only now. The
    // states for 1 and 10 are dropped, not kept as blocked.
    EXPECT_EQ(high->ports[0]->getStpPortState(20), CSwitchPort::eStpListening);
    EXPECT_EQ(high->ports[0]->getStpPortState(1), CSwitchPort::eStpUnknown);
    EXPECT_EQ(high->ports[0]->getStpPortState(10), CSwitchPort::eStpUnknown);
}

} // namespace StpCases
