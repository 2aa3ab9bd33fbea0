/*
 * Tests how an assessment tree turns into points and a percentage. The first case needs only a
 * tree and plain numbers. The second starts the engine and scores an answer network with a
 * [[HOST]] device against a user network whose comparison throws, then checks that the answer
 * network is as it was.
 */
#include "activity/Score.h"
#include "activity/VariableManager.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/Network.h"
#include "tests/activity/ActivityKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace ScoreCases {

namespace {

using Activity::CTreeNode;
using Activity::ECheckType;

// A user network whose comparison fails half-way.
class CFailingNetwork : public CNetwork
{
public:
    void compareWith(CTreeNode* node, Activity::CComparable* other) override
    {
        throw Util::CEngineException("comparison failed");
    }
};

// The device node carries the same [[HOST]] as the device in the answer network. Below it, child 0
// is Name and child 1 is Power, the positions by which the tests tick items.
std::unique_ptr<CTreeNode> tree()
{
    auto root = std::make_unique<CTreeNode>(Activity::eOtherClass, "Network", "Network");
    auto* device = new CTreeNode(Activity::eOtherClass, "[[HOST]]", "[[HOST]]");
    device->addChild(new CTreeNode(Activity::eIpClass, "Name", "Name"));
    device->addChild(new CTreeNode(Activity::eIpClass, "Power", "Power"));
    root->addChild(device);
    return root;
}

TEST(Score, OnlyTickedItemsCountAndNothingAssessedIsAFullScore)
{
    std::unique_ptr<CTreeNode> root = tree();
    EXPECT_EQ(Activity::pointsPossible(root.get()), 0);
    EXPECT_EQ(Activity::pointsPossible(nullptr), 0);
    // A partly ticked device with nothing ticked below it is no item of its own.
    root->getChild(0)->setCheckType(ECheckType::NoChange);
    EXPECT_EQ(Activity::pointsPossible(root.get()), 0);
    root->getChild(0)->getChild(1)->setChecked(true);
    EXPECT_EQ(Activity::pointsPossible(root.get()), 1);

    struct Case
    {
        double earned;
        double possible;
        double percent;
    };
    // Nothing possible gives 100 instead of a division by zero, 2 of 4 gives 50, and an earned
    // value of -1 comes back as -1 even when nothing is possible.
    const Case cases[] = { { 0, 0, 100 }, { 2, 4, 50 }, { 4, 4, 100 }, { -1, 4, -1 }, { -1, 0, -1 } };
    for (const Case& c : cases) {
        const double percent = Activity::scorePercent(c.earned, c.possible);
        EXPECT_FALSE(std::isnan(percent));
        EXPECT_DOUBLE_EQ(percent, c.percent) << c.earned << "/" << c.possible;
    }
}

TEST(Score, AFailedComparisonGivesTheAnswerNetworkItsNamesBack)
{
    ActivityKit::startEngine();
    CNetwork answer;
    Device::CDevice* device = Device::createDevice(Device::ePc, "PC-CX");
    ASSERT_TRUE(device);
    device->setName("[[HOST]]");
    answer.addDevice(device);
    Activity::CVariableManager variables;
    ASSERT_TRUE(variables.addStringPool("HOSTS", { "PC3" }));
    ASSERT_TRUE(variables.setVariable("HOST", Activity::eElementPosition, "HOSTS", "0"));
    std::unique_ptr<CTreeNode> root = tree();
    root->getChild(0)->setCheckType(ECheckType::NoChange);
    root->getChild(0)->getChild(0)->setChecked(true);

    CFailingNetwork user;
    // Position 0 of HOSTS makes [[HOST]] stand for PC3. The exception leaves pointsEarned in
    // mid-comparison, so any renaming must be undone on that path too.
    EXPECT_THROW(Activity::pointsEarned(root.get(), user, answer, variables), Util::CEngineException);
    EXPECT_EQ(device->getName(), "[[HOST]]");
    // The network's lookup is checked as well as the device's own name, since both have to agree
    // on the old name.
    EXPECT_EQ(answer.getDevice("[[HOST]]"), device);
    EXPECT_EQ(answer.getDevice("PC3"), nullptr);
}

} // namespace

} // namespace ScoreCases
