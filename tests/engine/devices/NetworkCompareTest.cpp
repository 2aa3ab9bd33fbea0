/*
 * Builds two equal small networks, a user's and an answer's, and checks how a network is turned
 * into a tree, compared through that tree and set up from it. The tree comes from one network's
 * compare or getPopulateTree; compareWith then writes check types into it, and populate applies
 * the variable names of its leaves to the devices. Both find a device by matching its name with a
 * child of the root, so names and list order decide the outcome. The fixture is built anew for
 * each test, so changes to either network do not carry over.
 */
#include "engine/core/Assessment.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestLineDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace NetworkCompareCases {

using Activity::CTreeNode;
using Activity::ECheckType;
using ::Test::CTestLineDevice;

namespace {

// One network: a router R1 and a switch S1 joined by a cable, both on.
struct CSmallNetwork
{
    // The router is added first, so it is child 0 of the network's tree and the switch is child 1;
    // the tests index the tree by these numbers. The ports are made before the cable that joins
    // them, and the cable is connected before the network gets it.
    CSmallNetwork()
    {
        router = new CTestLineDevice(Device::eRouter, QStringLiteral("R1"));
        lan = new CTestLineDevice(Device::eSwitch, QStringLiteral("S1"));
        network.addDevice(router);
        network.addDevice(lan);
        routerPort = router->addModulePort(Port::eCopperFastEthernet, "FastEthernet0/0");
        switchPort = lan->addModulePort(Port::eCopperFastEthernet, "FastEthernet0/1");
        router->setPower(true);
        lan->setPower(true);
        cable = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        cable->connectPorts(routerPort, switchPort);
        network.addLink(cable);
    }

    // The raw pointers below are kept only so that tests can reach the objects; those were handed
    // to the network, and nothing here deletes them.
    CNetwork network;
    CTestLineDevice* router;
    CTestLineDevice* lan;
    Port::CPort* routerPort;
    Port::CPort* switchPort;
    Link::CCopper* cable;
};

class NetworkCompareTest : public ::testing::Test
{
protected:
    // The assessed tree: the answer's whole tree with every leaf chosen.
    std::unique_ptr<CTreeNode> answerTree()
    {
        std::unique_ptr<CTreeNode> root(answer.network.compare());
        return root;
    }

    ::Test::CSimTime time;
    // Both networks are declared after the simulated time, so they are built while it exists and
    // are destroyed before it.
    CSmallNetwork user;
    CSmallNetwork answer;
};

TEST_F(NetworkCompareTest, EmptyNetworkGivesTheNetworkRootAlone)
{
    CNetwork empty;
    // The caller owns the tree that compare returns, even when it is only a bare root.
    std::unique_ptr<CTreeNode> root(empty.compare());
    EXPECT_EQ(root->getText(), "Network");
    EXPECT_EQ(root->getName(), "Network");
    EXPECT_EQ(root->getNodeClass(), Activity::eOtherClass);
    EXPECT_EQ(root->getNodeValue(), "");
    EXPECT_FALSE(root->isVariableEnabled());
    EXPECT_EQ(root->getChildCount(), 0);
}

TEST_F(NetworkCompareTest, TreeHoldsEveryDeviceInListOrder)
{
    std::unique_ptr<CTreeNode> root(user.network.compare());
    ASSERT_EQ(root->getChildCount(), 2);
    EXPECT_EQ(root->getChild(0)->getText(), "R1");
    EXPECT_EQ(root->getChild(1)->getText(), "S1");
    // A link hangs below its port and is named after the device at the far end, with the far port
    // as its child. Seen from R1's FastEthernet0/0, that is S1 and then FastEthernet0/1.
    const CTreeNode* port = root->getChild(0)->findChild("Ports")->findChild("FastEthernet0/0");
    ASSERT_NE(port, nullptr);
    const CTreeNode* link = port->findChild("Link to S1");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getName(), "Link to S1");
    EXPECT_NE(link->findChild("Connects to FastEthernet0/1"), nullptr);
}

TEST_F(NetworkCompareTest, CompareMarksEveryItemOfEqualNetworksCorrect)
{
    const auto root = answerTree();
    // The network called on is the one being judged, the second argument is the reference, and the
    // results go into the tree passed in.
    user.network.compareWith(root.get(), &answer.network);
    root->updateCheckStates();
    // The MAC addresses differ (each port drew its own), every other item matches.
    EXPECT_EQ(root->countChecked(), root->countLeaves() - 2);
    EXPECT_EQ(root->getChild(0)->findChild("Power")->getCheckType(), ECheckType::On);
    EXPECT_EQ(root->getChild(1)->findChild("Enable Secret")->getCheckType(), ECheckType::On);

    // Only the user's port is switched off. The same tree is compared again, so the item that
    // matched before must be overwritten with Off.
    user.switchPort->setPower(false);
    user.network.compareWith(root.get(), &answer.network);
    const CTreeNode* ports = root->getChild(1)->findChild("Ports");
    EXPECT_EQ(ports->findChild("FastEthernet0/1")->findChild("Power")->getCheckType(), ECheckType::Off);
}

TEST_F(NetworkCompareTest, DevicesOfOneNameButDifferentClassesAreNotCompared)
{
    CNetwork other;
    // Same name and same device type as S1, but another C++ class than the line devices of the
    // fixture.
    auto* impostor = new ::Test::CTestDevice(Device::eSwitch, QStringLiteral("S1"));
    other.addDevice(impostor);
    const auto root = answerTree();
    // NoChange is set beforehand to tell an item that was skipped from one that was compared and
    // failed. S1 must keep it, while R1, which has no partner at all, must be turned to Off.
    root->getChild(1)->findChild("Power")->setCheckType(ECheckType::NoChange);
    user.network.compareWith(root.get(), &other);
    EXPECT_EQ(root->getChild(1)->findChild("Power")->getCheckType(), ECheckType::NoChange);
    EXPECT_EQ(root->getChild(0)->findChild("Power")->getCheckType(), ECheckType::Off)
        << "R1 is not in the other";
}

TEST_F(NetworkCompareTest, RenamedDeviceMatchesNothing)
{
    const auto root = answerTree();
    // The tree was built from the answer and still says S1, so after the rename the user's network
    // has no device for that child. R1 is unaffected and keeps its matches.
    user.lan->setName(QStringLiteral("S2"));
    user.network.compareWith(root.get(), &answer.network);
    EXPECT_EQ(root->getChild(1)->countChecked(), 0);
    EXPECT_GT(root->getChild(0)->countChecked(), 0);
}

TEST_F(NetworkCompareTest, RootWithoutChildrenIsCorrectAndOtherObjectsAreNotCompared)
{
    CTreeNode empty(Activity::eOtherClass, "Network", "Network");
    // With nothing to check, the root itself is marked correct.
    user.network.compareWith(&empty, &answer.network);
    EXPECT_EQ(empty.getCheckType(), ECheckType::On);

    const auto root = answerTree();
    // The second argument may be an object that is not a network; here it is a router, and then no
    // item may count as correct.
    user.network.compareWith(root.get(), user.router);
    EXPECT_EQ(root->countChecked(), 0);
}

TEST_F(NetworkCompareTest, PopulateTreeIsANewTreeOfTheNetwork)
{
    std::unique_ptr<CTreeNode> built(user.network.compare());
    std::unique_ptr<CTreeNode> setup(user.network.getPopulateTree());
    ASSERT_NE(setup, nullptr);
    EXPECT_NE(setup.get(), built.get());
    EXPECT_EQ(setup->getText(), "Network");
    EXPECT_EQ(setup->countLeaves(), built->countLeaves());
    EXPECT_EQ(setup->getChild(1)->getText(), "S1");
    // Deleting it is all the caller has to do: the sanitizer's leak check holds the rest.
}

TEST_F(NetworkCompareTest, PopulateAppliesSubtreesToDevicesOfTheSameName)
{
    ::Test::CFakeActivity activity;
    // The tree is taken from the answer but applied to the user's network, which works because the
    // device and port names are equal in both.
    std::unique_ptr<CTreeNode> setup(answer.network.getPopulateTree());
    // A leaf's variable name holds the value that populate applies, so "0" switches S1 off.
    setup->getChild(1)->findChild("Power")->setVariableName("0");
    setup->getChild(0)
        ->findChild("Ports")
        ->findChild("FastEthernet0/0")
        ->findChild("Description")
        ->setVariableName("to S1");
    auto* ghost = new CTreeNode(Activity::eOtherClass, "Ghost", "Ghost");
    ghost->addChild(new CTreeNode(Activity::ePhysicalClass, "Power", "Power"));
    ghost->getChild(0)->setVariableName("0");
    setup->addChild(ghost);

    // A second device named R1, behind the first in the list, is never reached.
    auto* twin = new CTestLineDevice(Device::eRouter, QStringLiteral("R1"));
    // The twin is switched on so that a populate reaching it would show: its power would drop to
    // "0" along with that of the first R1.
    user.network.addDevice(twin);
    twin->setPower(true);
    setup->getChild(0)->findChild("Power")->setVariableName("0");

    // R1 is switched off and still ends with the new description, so the power value has to be
    // applied before the values of its ports.
    user.network.populate(setup.get());
    EXPECT_FALSE(user.lan->isPowerOn());
    EXPECT_FALSE(user.router->isPowerOn());
    EXPECT_TRUE(twin->isPowerOn());
    EXPECT_EQ(user.routerPort->getDescription(), "to S1")
        << "the ports follow the switch-off and its defaults";

    // The same tree is used again with one value changed: "1" switches R1 back on, and the
    // description must survive that as well.
    setup->getChild(0)->findChild("Power")->setVariableName("1");
    user.network.populate(setup.get());
    EXPECT_TRUE(user.router->isPowerOn());
    EXPECT_EQ(user.routerPort->getDescription(), "to S1");
}

TEST_F(NetworkCompareTest, NetworkSetUpFromTheAnswersValuesPassesTheCheck)
{
    ::Test::CFakeActivity activity;
    // The answer is changed before its tree is taken, so the node values copied below are the
    // changed ones.
    answer.lan->setPower(false);
    answer.routerPort->setDescription(QStringLiteral("to S1"));
    answer.switchPort->setAutoNegotiate(true);

    // The author chooses three items and gives each the answer's value.
    std::unique_ptr<CTreeNode> check(answer.network.getPopulateTree());
    CTreeNode* lanPower = check->getChild(1)->findChild("Power");
    CTreeNode* description
        = check->getChild(0)->findChild("Ports")->findChild("FastEthernet0/0")->findChild("Description");
    CTreeNode* negotiation = check->getChild(1)
                                 ->findChild("Ports")
                                 ->findChild("FastEthernet0/1")
                                 ->findChild("Bandwidth Auto Negotiate");
    for (CTreeNode* item : { lanPower, description, negotiation })
        item->setCheckType(ECheckType::On);
    lanPower->setVariableName(lanPower->getNodeValue());
    description->setVariableName(description->getNodeValue());
    negotiation->setVariableName("1");
    check->updateCheckStates();
    // Only the three chosen leaves survive the clone, which makes 3 the full score further down.
    std::unique_ptr<CTreeNode> assessed(check->cloneCheckedTree());
    ASSERT_EQ(assessed->countLeaves(), 3);

    // All three items must fail first; otherwise the later score of 3 would not show that populate
    // did anything.
    user.network.compareWith(assessed.get(), &answer.network);
    assessed->updateCheckStates();
    EXPECT_EQ(assessed->countChecked(), 0);

    // The switch goes off in the same run that sets its port to negotiate, and the port setting
    // must still hold afterwards.
    user.network.populate(assessed.get());
    EXPECT_FALSE(user.lan->isPowerOn());
    EXPECT_EQ(user.routerPort->getDescription(), "to S1");
    EXPECT_TRUE(user.switchPort->isAutoNegotiateBandwidth());

    user.network.compareWith(assessed.get(), &answer.network);
    assessed->updateCheckStates();
    EXPECT_EQ(assessed->countChecked(), 3);
    EXPECT_EQ(assessed->getCheckType(), ECheckType::On);
}

TEST_F(NetworkCompareTest, PopulateWithUnknownOrNoDevicesChangesNothing)
{
    ::Test::CFakeActivity activity;
    CTreeNode setup(Activity::eOtherClass, "Network", "Network");
    // A root without children leaves populate nothing to apply. The second call adds a child whose
    // name no device has, and its "0" must not reach R1 or S1.
    user.network.populate(&setup);
    auto* ghost = new CTreeNode(Activity::eOtherClass, "Ghost", "Ghost");
    ghost->addChild(new CTreeNode(Activity::ePhysicalClass, "Power", "Power"));
    ghost->getChild(0)->setVariableName("0");
    setup.addChild(ghost);
    user.network.populate(&setup);
    EXPECT_TRUE(user.router->isPowerOn());
    EXPECT_TRUE(user.lan->isPowerOn());
}

} // namespace

} // namespace NetworkCompareCases
