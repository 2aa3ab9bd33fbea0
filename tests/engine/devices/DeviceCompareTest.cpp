/*
 * Checks how a device builds its tree of assessment items, marks such a tree, and takes values
 * from it. compare() turns a device into CTreeNodes; compareWith() is called on the user's device
 * with the tree of the answer device and sets the check state of its items; populate() goes the
 * other way and applies item values to the device. An item's variable name, when set, holds the
 * value that replaces the answer device's state. Tests that rely on such values keep a
 * CFakeActivity alive, since populate changes nothing without one.
 */
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace DeviceCompareCases {

using Activity::CTreeNode;
using Activity::ECheckType;

namespace {

// compare() returns a raw pointer that the caller owns, so it is wrapped at once.
std::unique_ptr<CTreeNode> tree(Activity::CComparable& object)
{
    return std::unique_ptr<CTreeNode>(object.compare());
}

// The keys keep the order of the children, so comparing the result checks the sequence as well as
// the names.
std::vector<QString> keysOf(const CTreeNode& node)
{
    std::vector<QString> keys;
    for (int i = 0; i < node.getChildCount(); ++i)
        keys.push_back(node.getChild(i)->getText());
    return keys;
}

// A user's device and the same device of the answer network, each with two ports in its module tree and a
// console port outside it.
class DeviceCompareTest : public ::testing::Test
{
protected:
    DeviceCompareTest()
    {
        // Both devices start out the same, so an item that is marked wrong later stems from a
        // change made in the test itself.
        for (::Test::CTestLineDevice* device : { &user, &answer }) {
            device->addModulePort(Port::eCopperFastEthernet, "FastEthernet0/0");
            device->addLoosePort(Port::eConsole, "Console");
            device->addModulePort(Port::eSerial, "Serial0/0/0");
            device->setPower(true);
        }
    }

    ::Test::CSimTime time;
    ::Test::CTestLineDevice user { Device::eRouter, QStringLiteral("R1") };
    ::Test::CTestLineDevice answer { Device::eRouter, QStringLiteral("R1") };
};

TEST_F(DeviceCompareTest, TreeHoldsPowerThenPortsOfTheModuleTreeInOrder)
{
    const auto root = tree(user);
    EXPECT_EQ(root->getText(), "R1");
    EXPECT_EQ(root->getName(), "R1");
    EXPECT_EQ(root->getNodeClass(), Activity::eOtherClass);
    EXPECT_TRUE(root->isTranslate());
    EXPECT_EQ(keysOf(*root), (std::vector<QString> { "Power", "Ports", "Enable Secret" }));

    const CTreeNode* power = root->getChild(0);
    EXPECT_EQ(power->getName(), "Power");
    EXPECT_EQ(power->getNodeClass(), Activity::ePhysicalClass);
    EXPECT_EQ(power->getNodeValue(), "1");
    EXPECT_TRUE(power->isVariableEnabled());

    const CTreeNode* ports = root->getChild(1);
    EXPECT_EQ(ports->getName(), "Ports");
    EXPECT_EQ(ports->getNodeClass(), Activity::eOtherClass);
    // Ports merely groups the items below it and takes no value of its own, unlike Power.
    EXPECT_FALSE(ports->isVariableEnabled());
    // The console port is not part of the module tree.
    EXPECT_EQ(keysOf(*ports), (std::vector<QString> { "FastEthernet0/0", "Serial0/0/0" }));

    // The tree is built again after the change, and the power value is then 0 instead of 1.
    user.setPower(false);
    EXPECT_EQ(tree(user)->getChild(0)->getNodeValue(), "0");
}

TEST_F(DeviceCompareTest, DeviceWithoutModuleTreeHasAnEmptyPortsNode)
{
    ::Test::CTestLineDevice bare(Device::eHub, QStringLiteral("Hub0"), false);
    // The hub was created without a module tree, so this port is loose and must not be listed. The
    // Ports node is still there, but empty.
    bare.addLoosePort(Port::eCopperEthernet, "Port 0");
    const auto root = tree(bare);
    ASSERT_EQ(keysOf(*root), (std::vector<QString> { "Power", "Ports" }));
    EXPECT_EQ(root->getChild(1)->getChildCount(), 0);
}

TEST_F(DeviceCompareTest, PowerWithoutValueComparesBothDevices)
{
    struct Row
    {
        bool userOn, answerOn, correct;
    };
    // The item is right when both devices are in the same state, so off against off counts as
    // correct.
    for (const Row& row : { Row { true, true, true }, Row { false, false, true }, Row { true, false, false },
             Row { false, true, false } }) {
        SCOPED_TRACE(testing::Message() << row.userOn << " vs " << row.answerOn);
        user.setPower(row.userOn);
        answer.setPower(row.answerOn);
        const auto root = tree(answer);
        // The mark starts as the opposite of the expected one; a compareWith that left the item
        // alone would fail every row.
        root->getChild(0)->setChecked(!row.correct);
        user.compareWith(root.get(), &answer);
        EXPECT_EQ(root->getChild(0)->getCheckType(), row.correct ? ECheckType::On : ECheckType::Off);
    }
}

TEST_F(DeviceCompareTest, PowerWithValueComparesTheUsersDeviceWithIt)
{
    ::Test::CFakeActivity activity;
    struct Row
    {
        const char* value;
        bool userOn, correct;
    };
    // A value other than 1 can stand for on: 2 matches a device that is on, while 0 and off do
    // not.
    for (const Row& row : { Row { "1", true, true }, Row { "0", false, true }, Row { "0", true, false },
             Row { "2", true, true }, Row { "off", true, false } }) {
        SCOPED_TRACE(row.value);
        user.setPower(row.userOn);
        answer.setPower(!row.userOn); // ignored once the item has a value
        const auto root = tree(answer);
        // In spite of its name, the variable name carries the expected value itself here.
        root->getChild(0)->setVariableName(row.value);
        user.compareWith(root.get(), &answer);
        EXPECT_EQ(root->getChild(0)->getCheckType(), row.correct ? ECheckType::On : ECheckType::Off);
    }
}

TEST_F(DeviceCompareTest, PortsAreComparedByNameAndMissingOnesAreLeftAlone)
{
    // Just the answer device gets the description, and before its tree is built, so exactly this
    // item differs from the user's device.
    answer.getPort("FastEthernet0/0")->setDescription(QStringLiteral("uplink"));
    const auto root = tree(answer);
    CTreeNode* ports = root->getChild(1);
    // A port that the user's device lacks: neither compared nor marked.
    auto* missing = new CTreeNode(Activity::eOtherClass, "Serial9/9", "Serial9/9");
    missing->addChild(new CTreeNode(Activity::eOtherClass, "Description", "Description"));
    // NoChange is neither of the marks that a comparison leaves, so finding it afterwards proves
    // that the item was not touched.
    missing->getChild(0)->setCheckType(ECheckType::NoChange);
    ports->addChild(missing);

    user.compareWith(root.get(), &answer);

    const CTreeNode* description = ports->findChild("FastEthernet0/0")->findChild("Description");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getCheckType(), ECheckType::Off);
    EXPECT_EQ(ports->findChild("Serial0/0/0")->findChild("Description")->getCheckType(), ECheckType::On);
    EXPECT_EQ(missing->getChild(0)->getCheckType(), ECheckType::NoChange);

    // The user's device now matches. The second pass has to turn the same node from Off to On, so
    // an earlier mark does not stick.
    user.getPort("FastEthernet0/0")->setDescription(QStringLiteral("uplink"));
    user.compareWith(root.get(), &answer);
    EXPECT_EQ(description->getCheckType(), ECheckType::On);
}

TEST_F(DeviceCompareTest, PortsNodeWithoutChildrenIsCorrect)
{
    // A tree built by hand, with no port to compare: nothing in it can be wrong, so the node
    // itself is marked On.
    CTreeNode root(Activity::eOtherClass, "R1", "R1");
    root.addChild(new CTreeNode(Activity::eOtherClass, "Ports", "Ports"));
    user.compareWith(&root, &answer);
    EXPECT_EQ(root.getChild(0)->getCheckType(), ECheckType::On);
}

TEST_F(DeviceCompareTest, SomethingOtherThanADeviceIsNotCompared)
{
    ::Test::CFakeTerminalLine notADevice(CommandSet::CTerminalLine::EKind::eConsole, 0);
    CTreeNode root(Activity::eOtherClass, "R1", "R1");
    root.addChild(new CTreeNode(Activity::ePhysicalClass, "Power", "Power"));
    root.addChild(new CTreeNode(Activity::eOtherClass, "Ports", "Ports"));
    // compareWith accepts any comparable object, and a terminal line is one without being a
    // device. The Ports node is as empty as in the test before, where it came out On, so Off here
    // is down to the kind of object.
    user.compareWith(&root, &notADevice);
    EXPECT_EQ(root.getChild(0)->getCheckType(), ECheckType::Off);
    EXPECT_EQ(root.getChild(1)->getCheckType(), ECheckType::Off);
}

TEST_F(DeviceCompareTest, PopulateSwitchesPowerByValueAndOnlyWithOne)
{
    ::Test::CFakeActivity activity;
    auto root = tree(user);
    CTreeNode* power = root->getChild(0);

    // The device starts switched on, so off has to come first for both changes to be seen.
    power->setVariableName("0");
    user.populate(root.get());
    EXPECT_FALSE(user.isPowerOn());
    EXPECT_EQ(user.defaults, 1) << "switching off runs the factory defaults";

    power->setVariableName("1");
    user.populate(root.get());
    EXPECT_TRUE(user.isPowerOn());

    // No value: the item tells nothing, so the device stays as it is.
    power->setVariableName(QString());
    user.populate(root.get());
    EXPECT_TRUE(user.isPowerOn());
}

TEST_F(DeviceCompareTest, PopulateOutsideAnActivityChangesNothing)
{
    // No CFakeActivity exists in this test. Both the device and one of its ports are given the
    // value 0, and both must stay on.
    auto root = tree(user);
    root->getChild(0)->setVariableName("0");
    root->getChild(1)->findChild("FastEthernet0/0")->getChild(0)->setVariableName("0");
    user.populate(root.get());
    EXPECT_TRUE(user.isPowerOn());
    EXPECT_TRUE(user.getPort("FastEthernet0/0")->getPower());
}

TEST_F(DeviceCompareTest, PopulateHandsPortSubtreesToPortsOfThatName)
{
    ::Test::CFakeActivity activity;
    auto root = tree(user);
    CTreeNode* ports = root->getChild(1);
    // The value is text in the tree and reaches the port as the number 64000.
    ports->findChild("Serial0/0/0")->findChild("Clock Rate")->setVariableName("64000");
    // The user's device has no port of this name, so populate has to pass over the subtree.
    auto* missing = new CTreeNode(Activity::eOtherClass, "Serial9/9", "Serial9/9");
    missing->addChild(new CTreeNode(Activity::ePhysicalClass, "Power", "Power"));
    missing->getChild(0)->setVariableName("0");
    ports->addChild(missing);

    user.populate(root.get());
    EXPECT_EQ(user.getPort("Serial0/0/0")->getClockRate(), 64000u);
    // This port's items were given no value, and the 0 meant for Serial9/9 must not end up here
    // either.
    EXPECT_TRUE(user.getPort("FastEthernet0/0")->getPower());
}

} // namespace

} // namespace DeviceCompareCases
