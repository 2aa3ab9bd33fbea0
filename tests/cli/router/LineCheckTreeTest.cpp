/*
 * Checks how a console, virtual or PC line is turned into a tree of settings, graded against an
 * answer and filled from a tree. compare() builds the tree with one child per setting,
 * compareWith() marks each child On or Off for a line, and populate() carries values from a tree
 * back into a line. The first test pins the shape and default values of the trees, the second the
 * grading and the filling.
 */
#include "cli/engine/Line.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LineCheckTreeCases {

namespace {

// Values come out in child order, so an index here matches the same index in keys().
std::vector<std::string> values(const Activity::CTreeNode& node)
{
    std::vector<std::string> out;
    for (int i = 0; i < node.getChildCount(); ++i)
        out.push_back(node.getChild(i)->getNodeValue().toStdString());
    return out;
}

std::vector<std::string> keys(const Activity::CTreeNode& node)
{
    std::vector<std::string> out;
    for (int i = 0; i < node.getChildCount(); ++i)
        out.push_back(node.getChild(i)->getText().toStdString());
    return out;
}

// The cast result is dereferenced unchecked, so the router must have a console line that is a
// CLine; the tests pass booted routers.
CommandSet::CLine& consoleOf(Device::CRouter& router)
{
    return *dynamic_cast<CommandSet::CLine*>(router.getConsoleLine());
}

// The order of the children is pinned as well as their content, because the tests address settings
// by index.
TEST(LineCheckTree, ARouterConsoleAVirtualLineAndAPcLineBuildTheirSubtrees)
{
    RouterKit::CBootedRouter r;
    // The caller owns the tree that compare() returns, hence the unique_ptr.
    std::unique_ptr<Activity::CTreeNode> console(consoleOf(*r.router).compare());
    EXPECT_EQ(console->getText().toStdString(), "Console Line");
    EXPECT_EQ(console->getName().toStdString(), "Console Line");
    EXPECT_EQ(keys(*console),
        (std::vector<std::string> { "Speed", "Data Bits", "Parity", "Stop Bits", "Flow Control", "History Size",
            "MOTD Banner", "Login", "Password", "Session Limit", "Access Class In", "Access Class Out" }));
    EXPECT_EQ(values(*console),
        (std::vector<std::string> { "9600", "8", "2", "1", "0", "10", "1", "0", "", "0", "", "" }));
    // A child's text and name can differ: index 10 has the text Access Class In but the name
    // Access Control In.
    EXPECT_EQ(console->getChild(10)->getName().toStdString(), "Access Control In");

    auto* vty = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(3));
    ASSERT_NE(vty, nullptr);
    // Inbound gets a number and outbound a name, so the two ways of giving an access class can be
    // told apart at indexes 10 and 11.
    vty->setAccessClassIn(5);
    vty->setAccessClassOutName("OUTSIDE");
    std::unique_ptr<Activity::CTreeNode> three(vty->compare());
    EXPECT_EQ(three->getText().toStdString(), "3");
    EXPECT_EQ(three->getName().toStdString(), "VTY Line 3");
    EXPECT_EQ(values(*three)[10], "") << "a class given by number is not recorded";
    EXPECT_EQ(values(*three)[11], "OUTSIDE");

    ::Test::CWiredNetwork net;
    auto* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    ASSERT_NE(pc, nullptr);
    auto* line = dynamic_cast<CommandSet::CLine*>(pc->getLineAt(0));
    ASSERT_NE(line, nullptr);
    std::unique_ptr<Activity::CTreeNode> rs232(line->compare());
    EXPECT_EQ(rs232->getText().toStdString(), "RS232");
    // A PC's line has just the five serial settings, without the login, history, banner and access
    // class entries of a router line.
    EXPECT_EQ(keys(*rs232), (std::vector<std::string> { "Speed", "Data Bits", "Parity", "Stop Bits", "Flow Control" }));
}

// Outside an activity each setting is compared with the answer's line; set from a tree, a line keeps what
// the tree gives, a password in the clear, and leaves a setting alone whose value is no number it takes.
TEST(LineCheckTree, SettingsAreComparedWithTheAnswerAndSetFromATree)
{
    RouterKit::CBootedRouter mine;
    RouterKit::CBootedRouter answer;
    // Speed is the one setting that differs between the two routers: 19200 in the answer against
    // the default 9600 in mine.
    consoleOf(*answer.router).setSpeed(19200);
    std::unique_ptr<Activity::CTreeNode> tree(consoleOf(*answer.router).compare());
    consoleOf(*mine.router).compareWith(tree.get(), &consoleOf(*answer.router));
    for (int i = 0; i < tree->getChildCount(); ++i) {
        SCOPED_TRACE(tree->getChild(i)->getText().toStdString());
        // Child 0 is Speed, so it alone turns Off; the other settings still hold equal defaults
        // and turn On.
        EXPECT_EQ(tree->getChild(i)->getCheckType(),
            i == 0 ? Activity::ECheckType::Off : Activity::ECheckType::On);
    }

    // Inside an activity a value naming a variable is compared through it, not with the answer.
    ::Test::CFakeActivity activity;
    // The pool holds 9600, the speed of the line being graded. Neither router changes before the
    // second comparison, so Speed can turn from Off to On only through the variable, since the
    // answer still says 19200.
    activity.addPool(QStringLiteral("speeds"), { QStringLiteral("9600") });
    tree->getChild(0)->setVariableName(QStringLiteral("[[speeds]]"));
    consoleOf(*mine.router).compareWith(tree.get(), &consoleOf(*answer.router));
    EXPECT_EQ(tree->getChild(0)->getCheckType(), Activity::ECheckType::On);

    Activity::CTreeNode initial(Activity::ePhysicalClass, "Console Line", "Console Line");
    // The list mixes values that fit with ones that do not: fast is no number, 9 is out of range
    // for Parity, and Unknown names none of the line's settings.
    const std::vector<std::pair<const char*, const char*>> settings = { { "Speed", "fast" }, { "Data Bits", "7" },
        { "Parity", "9" }, { "Stop Bits", "2" }, { "Password", "letmein" }, { "Login", "1" }, { "Unknown", "1" },
        { "History Size", "20" }, { "MOTD Banner", "0" }, { "Access Class In", "INSIDE" } };
    for (const auto& [key, value] : settings) {
        auto* child = new Activity::CTreeNode(Activity::ePhysicalClass, key, key, value, true);
        child->setVariableName(value); // an initial tree carries its values as resolved texts
        initial.addChild(child);
    }
    CommandSet::CLine& line = consoleOf(*mine.router);
    line.populate(&initial);
    // A value that is no number is applied as 0; a number out of the command's range leaves the setting.
    EXPECT_EQ(line.getSpeed(), 0u);
    EXPECT_EQ(line.getDataBits(), 7);
    // Parity keeps its default of 2, because the 9 in the tree was not taken.
    EXPECT_EQ(line.getParity(), 2);
    EXPECT_EQ(line.getStopBits(), "2");
    EXPECT_EQ(line.getPassword(), "letmein");
    EXPECT_EQ(line.getPasswordType(), 0);
    EXPECT_EQ(line.getLoginMode(), 1);
    EXPECT_EQ(line.getHistorySize(), 20);
    EXPECT_FALSE(line.isMotdBannerEnabled());
    EXPECT_EQ(line.getAccessClassInName(), "INSIDE");
    // A second tree with a single child shows that the zero rule is not special to Speed: Data
    // Bits was 7 after the first fill, and the text x turns it into 0.
    Activity::CTreeNode dataBits(Activity::ePhysicalClass, "Console Line", "Console Line");
    auto* bits = new Activity::CTreeNode(Activity::ePhysicalClass, "Data Bits", "Data Bits", "x", true);
    bits->setVariableName(QStringLiteral("x"));
    dataBits.addChild(bits);
    line.populate(&dataBits);
    EXPECT_EQ(line.getDataBits(), 0);
}

} // namespace

} // namespace LineCheckTreeCases
