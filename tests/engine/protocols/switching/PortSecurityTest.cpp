/*
 * Runs port security on a simulated switch with a host on each of its two ports. Frames are handed
 * straight to the switch's receive step, and the tests then read the recorded decisions, the MAC
 * table, the port's state and the violation count. Further tests cover the configured address
 * list, the check tree with its comparison, the initial set-up from a tree, and the start-up hook
 * that makes new ports use this implementation. The creator of port security is global, so it has
 * to be set before a port is built and cleared afterwards.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/Startup.h"
#include "tests/engine/protocols/switching/SwitchTestbed.h"
#include "tests/support/FakeActivity.h"

#include <memory>

#include <gtest/gtest.h>

namespace PortSecurityCases {

using Switching::CPortSecurityProcess;

namespace {

const CMacAddress kMacA("000A.000A.000A");
const CMacAddress kMacB("000B.000B.000B");
const CMacAddress kStranger("000E.000E.000E");

class PortSecurity : public ::testing::Test
{
protected:
    PortSecurity()
    {
        // Has to come before the switch is made, because a port gets its security object from the
        // creator registered at that time. The current simulation and network are likewise set
        // before any device is built.
        Switching::registerPortSecurity();
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        sw = std::make_unique<::Test::CTestSwitch>(network, "Switch0", 2, CMacAddress("00D0.0000.0001"));
        hostA = std::make_unique<::Test::CTestHost>(network, "A", kMacA);
        hostB = std::make_unique<::Test::CTestHost>(network, "B", kMacB);
        ::Test::connect(network, hostA->port, sw->ports[0]);
        ::Test::connect(network, hostB->port, sw->ports[1]);
        // Lets 31 seconds of simulated time pass after the cables are connected, before a test
        // sends its first frame.
        time.runFor(31000);
        // The cast gives null if the port carries another kind of security object; the first test
        // asserts that it does not.
        security = dynamic_cast<CPortSecurityProcess*>(sw->ports[0]->getPortSecurity());
    }
    ~PortSecurity() override
    {
        // The devices go first, while the network and simulation are still alive. Clearing the
        // global creator last keeps ports built by later tests from picking it up.
        hostA.reset();
        hostB.reset();
        sw.reset();
        Switching::setPortSecurityCreator(nullptr);
    }

    // A frame from the address arriving on port 0, as if A's cable carried it.
    bool arrive(const CMacAddress& source, std::vector<std::string>* steps = nullptr)
    {
        // The destination is B's address throughout, so the source address is what varies between
        // calls.
        Ethernet::CEthernetIIHeader frame(new ::Test::CSizedPdu(10), source, kMacB, 0x0800, 0);
        Traffic::CFrameInstance* instance = Traffic::openOwnEvent(sw->device, Traffic::eIcmpTraffic, 0);
        const bool passed = sw->switcher->processReceive(&frame, sw->ports[0], nullptr, sw->csma[0].get(), instance);
        // The names are copied out before the event is closed. They are appended, so a caller that
        // reuses its vector clears it first.
        for (int i = 0; steps && i < instance->getDecisionCount(); ++i)
            steps->push_back(instance->getDecisionAt(i)->getNode()->getName());
        Traffic::closeOwnEvent(instance);
        return passed;
    }

    ::Test::CSimTime time;
    // Remembers the global network and simulation and puts them back. The member initialisers run
    // before the constructor body changes the globals, and because this member is declared before
    // the two objects, its destructor runs after theirs, so the globals do not go on pointing at
    // destroyed objects.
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
    CPortSecurityProcess* security = nullptr;
};

} // namespace

TEST_F(PortSecurity, TheFirstAddressPassesAsStaticAndTheSecondShutsThePortDown)
{
    ASSERT_NE(security, nullptr);
    // No maximum or mode is set here, so the test relies on the defaults: one address is allowed,
    // and a violation shuts the port down.
    security->setEnabled(true);
    std::vector<std::string> steps;
    arrive(kMacA, &steps);
    EXPECT_EQ(steps[0], "CMacSwitcher_check_port_security");
    EXPECT_EQ(steps[1], "CMacSwitcher_not_in_table");
    ASSERT_NE(sw->table()->findEntry(kMacA), nullptr);
    // The address was learned from a frame, yet it is entered as static and without a timer, so it
    // does not age out.
    EXPECT_FALSE(sw->table()->findEntry(kMacA)->isDynamic());
    EXPECT_FALSE(sw->table()->findEntry(kMacA)->isAgeing());
    steps.clear();
    arrive(kMacA, &steps);
    // The second frame from the same address finds its entry on this port and takes another branch
    // than the first.
    EXPECT_EQ(steps[1], "CMacSwitcher_port_has_mac");

    steps.clear();
    // The one allowed place is taken, so the frame is refused, the violation counted and the port
    // switched off as error-disabled.
    EXPECT_FALSE(arrive(kStranger, &steps));
    EXPECT_EQ(steps[1], "CMacSwitcher_max_mac_reached");
    EXPECT_EQ(security->getViolationCount(), 1u);
    EXPECT_FALSE(sw->ports[0]->getPower());
    EXPECT_TRUE(sw->ports[0]->isErrorDisabled());
    EXPECT_EQ(security->getLastSourceAddress().first, kStranger);

    // Bringing the line protocol back clears both.
    sw->ports[0]->setPower(true);
    EXPECT_TRUE(sw->ports[0]->isProtocolUp());
    EXPECT_FALSE(sw->ports[0]->isErrorDisabled());
    EXPECT_EQ(security->getViolationCount(), 0u);
}

TEST_F(PortSecurity, AnotherViolationModeOnlyCountsAndAStaticEntryElsewhereViolates)
{
    security->setEnabled(true);
    // In mode 1 the frame is still refused and counted, but the port keeps its power.
    security->setViolationMode(1);
    arrive(kMacA);
    EXPECT_FALSE(arrive(kStranger));
    EXPECT_TRUE(sw->ports[0]->getPower());
    EXPECT_EQ(security->getViolationCount(), 1u);
    // Raises the limit so that the next refusal cannot come from the number of addresses.
    EXPECT_TRUE(security->setMaximum(5));
    // B is now fixed to port 1, and the same address arriving on port 0 is a violation although
    // there is room for more addresses.
    sw->table()->addEntry(new Switching::CMacEntry(sw->ports[1], false, kMacB));
    std::vector<std::string> steps;
    EXPECT_FALSE(arrive(kMacB, &steps));
    EXPECT_EQ(steps[1], "CMacSwitcher_another_port_has_static");
    EXPECT_EQ(security->getViolationCount(), 2u);
}

TEST_F(PortSecurity, SecureAddressesAndTheirLimits)
{
    EXPECT_TRUE(security->addSecureAddress(kMacA, CPortSecurityProcess::eStatic));
    // An address can be listed once; asking for it again under the other kind is refused.
    EXPECT_FALSE(security->addSecureAddress(kMacA, CPortSecurityProcess::eSticky));
    EXPECT_TRUE(security->addSecureAddress(kStranger, CPortSecurityProcess::eSticky));
    EXPECT_EQ(security->getConfiguredAddressCount(), 2);
    // Switching on installs them as static entries of the port's VLAN.
    security->setEnabled(true);
    ASSERT_NE(sw->table()->findEntry(kMacA), nullptr);
    EXPECT_EQ(sw->table()->findPort(kStranger), sw->ports[0]);
    EXPECT_EQ(security->getTotalAddressCount(), 2);
    // Two addresses are configured, so a maximum of 1 is refused while 2 is just enough.
    EXPECT_FALSE(security->setMaximum(1));
    EXPECT_TRUE(security->setMaximum(2));
    // Sticky addresses leave the list and the MAC table together; the static one stays in both.
    security->removeStickyAddresses();
    EXPECT_EQ(sw->table()->findEntry(kStranger), nullptr);
    EXPECT_TRUE(security->hasSecureAddress(kMacA));
    // Off: learned entries of the port are flushed; the list stays.
    security->setEnabled(false);
    EXPECT_EQ(sw->table()->findEntry(kMacA), nullptr);
    EXPECT_EQ(security->getConfiguredAddressCount(), 1);
    // The list survived the switching off, so enabling again puts its remaining address back into
    // the MAC table.
    security->setEnabled(true);
    EXPECT_NE(sw->table()->findEntry(kMacA), nullptr);
    EXPECT_TRUE(security->removeSecureAddress(kMacA));
    // The second removal finds nothing and reports false.
    EXPECT_FALSE(security->removeSecureAddress(kMacA));
    EXPECT_EQ(sw->table()->findEntry(kMacA), nullptr);
}

TEST_F(PortSecurity, StickyLearningMakesLearnedAddressesSecure)
{
    security->setMaximum(3);
    // Stickiness is on before the frame arrives, so the learned address joins the secure list as
    // sticky as well as entering the MAC table as static.
    security->setStickyEnabled(true);
    security->setEnabled(true);
    arrive(kMacA);
    EXPECT_EQ(security->getSecureAddressKind(kMacA), CPortSecurityProcess::eSticky);
    EXPECT_FALSE(sw->table()->findEntry(kMacA)->isDynamic());
}

TEST_F(PortSecurity, TheCheckTreeListsSettingsAndAddressesAndComparesWithTheAnswer)
{
    security->setEnabled(true);
    security->setMaximum(4);
    security->setViolationMode(2);
    security->addSecureAddress(kMacB, CPortSecurityProcess::eStatic);
    security->addSecureAddress(kMacA, CPortSecurityProcess::eSticky);
    // The caller owns the tree that compare returns.
    std::unique_ptr<Activity::CTreeNode> tree(security->compare());
    ASSERT_EQ(tree->getText(), "Port Security");
    const std::vector<std::pair<QString, QString>> expected { { "Enabled", "1" }, { "MAC", "" }, { "Violation", "2" },
        { "Max Secure Mac", "4" }, { "Sticky Enabled", "0" }, { "Sticky MAC", "" } };
    ASSERT_EQ(tree->getChildCount(), static_cast<int>(expected.size()));
    // The order of the children counts as well as their texts and values. The two address nodes
    // have an empty value and carry their addresses as children.
    for (int i = 0; i < tree->getChildCount(); ++i) {
        EXPECT_EQ(tree->getChild(i)->getText(), expected[i].first);
        EXPECT_EQ(tree->getChild(i)->getNodeValue(), expected[i].second);
    }
    // A node's name can differ from its text. The lookups below use the text, as with "Max Secure
    // Mac" for the node named "Maximum Static MACs".
    EXPECT_EQ(tree->getChild(2)->getName(), "Port Security Violation");
    EXPECT_EQ(tree->getChild(3)->getName(), "Maximum Static MACs");
    ASSERT_EQ(tree->findChild("MAC")->getChildCount(), 1);
    EXPECT_EQ(tree->findChild("MAC")->getChild(0)->getName(), "000B.000B.000B");
    ASSERT_EQ(tree->findChild("Sticky MAC")->getChildCount(), 1);
    EXPECT_EQ(tree->findChild("Sticky MAC")->getChild(0)->getNodeValue(), "000A.000A.000A");

    EXPECT_EQ(tree->findChild("MAC")->getChild(0)->getText(), "000B.000B.000B");

    // The answer is port 1's security: the same mode, a maximum of 3 and no addresses; B is listed as sticky.
    auto* answer = dynamic_cast<CPortSecurityProcess*>(sw->ports[1]->getPortSecurity());
    ASSERT_NE(answer, nullptr);
    answer->setEnabled(true);
    answer->setMaximum(3);
    answer->setViolationMode(2);
    std::unique_ptr<Activity::CTreeNode> check(security->compare());
    // Changes the listed sticky address from A to B, so the tree now asks for a sticky B that this
    // port has as static.
    check->findChild("Sticky MAC")->getChild(0)->setText("000B.000B.000B");
    security->compareWith(check.get(), answer);
    EXPECT_EQ(check->findChild("Enabled")->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(check->findChild("Violation")->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(check->findChild("Sticky Enabled")->getCheckType(), Activity::ECheckType::On);
    // This port allows 4 addresses and the answer 3. The settings that agree, such as mode 2 on
    // both, are On.
    EXPECT_EQ(check->findChild("Max Secure Mac")->getCheckType(), Activity::ECheckType::Off);
    // Addresses are looked up in this port's own list: the answer has none, and B is still On.
    EXPECT_EQ(check->findChild("MAC")->getChild(0)->getCheckType(), Activity::ECheckType::On);
    // B is secure here, but static, not sticky.
    EXPECT_EQ(check->findChild("Sticky MAC")->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    // One failed child is enough to turn the parent Off.
    EXPECT_EQ(check->findChild("Sticky MAC")->getCheckType(), Activity::ECheckType::Off);
    // In an activity the author's value decides over the answer's own setting.
    ::Test::CFakeActivity activity;
    // This port's own 4 matches the variable and turns On despite the answer's 3. The mode goes
    // the other way: 2 equals the answer's but not the variable's 1, so it turns Off.
    check->findChild("Max Secure Mac")->setVariableName("4");
    check->findChild("Violation")->setVariableName("1");
    security->compareWith(check.get(), answer);
    EXPECT_EQ(check->findChild("Max Secure Mac")->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(check->findChild("Violation")->getCheckType(), Activity::ECheckType::Off);
}

TEST_F(PortSecurity, AnInitialSetUpSetsTheLimitsAndAddsStickyAddresses)
{
    ::Test::CFakeActivity activity;
    // Builds a node with the same name and text and puts the value where populate reads it, in the
    // variable name. The node is made with new and passes to the parent it is added to.
    const auto item = [](const char* key, const char* value) {
        auto* node = new Activity::CTreeNode(Activity::eSwitchingClass, key, key);
        node->setVariableName(value);
        return node;
    };
    Activity::CTreeNode node(Activity::eSwitchingClass, "Port Security", "Port Security");
    node.addChild(item("Max Secure Mac", "3"));
    node.addChild(item("Violation", "1"));
    node.addChild(item("Enabled", "1")); // not part of a set-up
    Activity::CTreeNode* macs = item("MAC", "");
    macs->addChild(item("a", "000A.000A.000A"));
    // A text that is no address is skipped without stopping the set-up, so one address is counted
    // below.
    macs->addChild(item("x", "not a mac"));
    node.addChild(macs);
    security->populate(&node);
    EXPECT_EQ(security->getMaximum(), 3u);
    EXPECT_EQ(security->getViolationMode(), 1);
    EXPECT_FALSE(security->isEnabled());
    EXPECT_EQ(security->getConfiguredAddressCount(), 1);
    // The address came from the plain "MAC" list, yet the set-up enters it as sticky.
    EXPECT_EQ(security->getSecureAddressKind(kMacA), CPortSecurityProcess::eSticky);
}

TEST(PortSecurityStartup, TheStartUpHookMakesSwitchPortsUseTheEnginesPortSecurity)
{
    Simulation::CEngineStartup startup;
    Switching::addSwitchingStartupHooks(startup);
    // Adding the hooks fixes the order of the steps; nothing has run until runStartup is called.
    EXPECT_EQ(startup.startupOrder(),
        (std::vector<std::string> { "vlan.dat content", "switching processes", "port security" }));
    startup.runStartup(1);
    for (const char* name : { "Repeating::CRepeaterProcess", "Repeating::CLoopBreaker", "Repeating::CForwardingProcess" })
        EXPECT_TRUE(Device::isProcessClassRegistered(name)) << name;
    // Built after the start-up, so it gets its security object from the creator the hook
    // installed.
    Port::CSwitchPort port(Port::eCopperFastEthernet);
    EXPECT_NE(dynamic_cast<CPortSecurityProcess*>(port.getPortSecurity()), nullptr);
    // Clearing the creator affects ports built from now on, as the next one shows, and also leaves
    // the global clear for other tests.
    Switching::setPortSecurityCreator(nullptr);
    Port::CSwitchPort plain(Port::eCopperFastEthernet);
    EXPECT_EQ(dynamic_cast<CPortSecurityProcess*>(plain.getPortSecurity()), nullptr);
}

} // namespace PortSecurityCases
