/*
 * Drives the physical view of a shown window with key presses and button clicks, then reads back
 * the current location, the physical tool number and the texts of the buttons on show. The fixture
 * switches to the physical view before each test, so the cases start at the Intercity. Workspace
 * methods are called directly where the wanted place or command has no button on show. Since the
 * tree, the bar and the workspace belong to one window, a step leaves its state behind for the
 * next one, and the order of steps within a test matters.
 */
#include "gui/shell/AppWindow.h"
#include "gui/shell/ModeBars.h"
#include "gui/workspace/DeviceTemplateManager.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/PhysicalToolbar.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace PhysicalBarCases {

namespace {

class PhysicalBarTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        // Shortcuts with window context fire only in the active window, so activation has to come
        // before the key press.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ShiftModifier);
    }
    CPhysicalToolbar* bar() const { return window->getPhysicalToolbar(); }
    CWorkspace* workspace() const { return window->currentWorkspace(); }
    CPhysicalObject* root() const { return workspace()->physicalRoot(); }
    // A path is the comma-separated names from the root down, the root's own name included, as in
    // "Intercity,Home City".
    CPhysicalObject* find(const QString& path) const { return root()->findByPath(path); }
    // The shown path buttons' texts and the shown creating buttons, in the bar's order.
    QStringList shown() const
    {
        // Asks isHidden() rather than isVisible(), so a button counts as shown by its own state
        // even if some parent widget is not on screen.
        QStringList texts;
        for (QPushButton* button : { bar()->m_gotoTopBtn, bar()->m_gotoCityBtn, bar()->m_gotoBuildingBtn,
                 bar()->m_gotoClosetBtn, bar()->m_newCityBtn, bar()->m_newBuildingBtn, bar()->m_newRackBtn })
            if (!button->isHidden())
                texts << button->text();
        return texts;
    }
    void typeShift(Qt::Key key)
    {
        // Activated again for each key, since an earlier step may have left another window active.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key, Qt::ShiftModifier);
    }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

} // namespace

// Goes down to the closet and back up by the path buttons, comparing the whole row of texts at
// each stop so that a button left over from the previous level also fails the test.
TEST_F(PhysicalBarTest, ThePathBarNamesEachLevelAndLeadsBackUpIt)
{
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->objectName(), "Physical Toolbar");
    EXPECT_FALSE(bar()->isHidden());
    EXPECT_TRUE(window->getLogicalToolbar()->isHidden());
    // Shift+P shows the Intercity first.
    EXPECT_EQ(workspace()->getCurrentLocation(), root());
    // Brackets mark the place shown, while a level above it ends in an arrow. The button held in
    // m_newRackBtn reads "New Closet".
    EXPECT_EQ(shown(), (QStringList { "[ Intercity ]", "New City", "New Building", "New Closet" }));
    EXPECT_EQ(bar()->m_gridBtn->toolTip(), "Grid Preferences:\nGrid is off.\nTotal Area: 20000m x 20000m");
    // In the working closet every level above leads back, and nothing is created there.
    workspace()->switchToHomeCloset();
    EXPECT_EQ(workspace()->getCurrentLocation(), workspace()->homeCloset());
    // Levels count from 0 at the Intercity, so city, building and closet are 1, 2 and 3.
    EXPECT_EQ(bar()->level(), 3);
    EXPECT_EQ(shown(), (QStringList { "Intercity => ", "Home City => ", "Corporate Office => ", "[ Main Wiring Closet ]" }));
    EXPECT_FALSE(bar()->m_setBGImageBtn->isEnabled());
    EXPECT_EQ(bar()->m_gridBtn->toolTip(), "Grid Preferences:\nGrid is off.\nTotal Area: scaleless");

    QTest::mouseClick(bar()->m_gotoCityBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getCurrentLocation(), find(QStringLiteral("Intercity,Home City")));
    // The levels below the city leave the bar, and "New City" stays away because a city cannot
    // hold another one.
    EXPECT_EQ(shown(), (QStringList { "Intercity => ", "[ Home City ]", "New Building", "New Closet" }));
    EXPECT_TRUE(bar()->m_setBGImageBtn->isEnabled());
    EXPECT_EQ(bar()->m_gridBtn->toolTip(), "Grid Preferences:\nGrid is off.\nTotal Area: 2000m x 2000m");

    QTest::mouseClick(bar()->m_gotoTopBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getCurrentLocation(), root());
    EXPECT_EQ(bar()->level(), 0);
    EXPECT_EQ(shown(), (QStringList { "[ Intercity ]", "New City", "New Building", "New Closet" }));
    EXPECT_EQ(bar()->m_gridBtn->toolTip(), "Grid Preferences:\nGrid is off.\nTotal Area: 20000m x 20000m");

    QTest::mouseClick(bar()->m_homeBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getCurrentLocation(), workspace()->homeCloset());
    QTest::mouseClick(bar()->m_gotoBuildingBtn, Qt::LeftButton);
    EXPECT_EQ(shown(), (QStringList { "Intercity => ", "Home City => ", "[ Corporate Office ]", "New Closet" }));

    // Back to the logical view: the logical bar again.
    typeShift(Qt::Key_L);
    EXPECT_TRUE(bar()->isHidden());
    EXPECT_FALSE(window->getLogicalToolbar()->isHidden());
}

// Checks the rule twice: through the buttons offered at each level, and through direct calls that
// must leave the tree unchanged where the level does not allow the new place.
TEST_F(PhysicalBarTest, PlacesAreAddedOnlyWhereTheirLevelAllows)
{
    workspace()->switchToInterCity();
    QTest::mouseClick(bar()->m_newBuildingBtn, Qt::LeftButton);
    CPhysicalObject* building = find(QStringLiteral("Intercity,Office Building"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->getType(), CPhysicalObject::eBuilding);
    // Creating a place does not enter it; the view stays where it was.
    EXPECT_EQ(workspace()->getCurrentLocation(), root());
    // A building right under the Intercity has no city on its path.
    workspace()->switchTo(building);
    // The city button is hidden here, so the row goes straight from the Intercity to the building.
    EXPECT_EQ(shown(), (QStringList { "Intercity => ", "[ Office Building ]", "New Closet" }));
    QTest::mouseClick(bar()->m_newRackBtn, Qt::LeftButton);
    CPhysicalObject* closet = find(QStringLiteral("Intercity,Office Building,Wiring Closet"));
    ASSERT_NE(closet, nullptr);
    workspace()->switchTo(closet);
    EXPECT_EQ(shown(), (QStringList { "Intercity => ", "Office Building => ", "[ Wiring Closet ]" }));

    // A city only under the Intercity; a building not in a closet.
    CPhysicalObject* city = find(QStringLiteral("Intercity,Home City"));
    // Counted beforehand, so the check does not depend on how many children the city starts with.
    const unsigned children = city->getChildCount();
    workspace()->switchTo(city);
    // Called directly because the bar offers no "New City" inside a city.
    workspace()->addCity();
    EXPECT_EQ(city->getChildCount(), children);
    // The two are Home City and the Office Building added above; the new closet went under the
    // building and does not count here.
    EXPECT_EQ(root()->getChildCount(), 2u);
    EXPECT_EQ(workspace()->getCurrentLocation(), city);
    workspace()->switchToInterCity();
    QTest::mouseClick(bar()->m_newCityBtn, Qt::LeftButton);
    ASSERT_NE(find(QStringLiteral("Intercity,City")), nullptr);
    EXPECT_EQ(find(QStringLiteral("Intercity,City"))->getType(), CPhysicalObject::eCity);
    workspace()->switchTo(workspace()->homeCloset());
    const unsigned inCloset = workspace()->homeCloset()->getChildCount();
    workspace()->addBuilding();
    workspace()->addCity();
    workspace()->addCloset();
    EXPECT_EQ(workspace()->homeCloset()->getChildCount(), inCloset);
    // A rack or table shows its closet; a device node nothing.
    workspace()->switchToInterCity();
    // The constructor takes the parent and attaches the new object to it, so no addChild() is
    // needed.
    auto* rack = new CPhysicalObject(CPhysicalObject::eRack, QStringLiteral("Rack"), closet);
    workspace()->switchTo(rack);
    EXPECT_EQ(workspace()->getCurrentLocation(), closet);
    auto* node = new CPhysicalObject(CPhysicalObject::eDevice, QStringLiteral("Loose"), city);
    workspace()->switchTo(node);
    // The closet was already shown before this call, so an unchanged location is what shows that
    // the switch was ignored.
    EXPECT_EQ(workspace()->getCurrentLocation(), closet);
}

// Builds a path on which looking places up by name goes wrong in two ways, then checks by pointer
// where the buttons lead.
TEST_F(PhysicalBarTest, APathButtonGoesToThePlaceOnThePathNotAnotherOfItsName)
{
    // A building whose name starts the city's, and a second city of the same name before the home city.
    CPhysicalObject* building = find(QStringLiteral("Intercity,Home City,Corporate Office"));
    // The path becomes "Intercity,Home City,Home,Main Wiring Closet", where a text search for
    // "Home" would hit the city first.
    building->setName(QStringLiteral("Home"));
    CPhysicalObject* home = building->getParentObject();
    auto* twin = new CPhysicalObject(CPhysicalObject::eCity, QStringLiteral("Home City"), root());
    // Taking the home city out and adding it again puts it last: [home, twin] becomes [twin,
    // home]. A search for the first child of that name would now find the twin.
    root()->removeChild(home);
    root()->addChild(home);
    ASSERT_EQ(root()->getChildObjectAt(0), twin);
    workspace()->switchToHomeCloset();
    EXPECT_EQ(shown(), (QStringList { "Intercity => ", "Home City => ", "Home => ", "[ Main Wiring Closet ]" }));
    QTest::mouseClick(bar()->m_gotoBuildingBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getCurrentLocation(), building);
    QTest::mouseClick(bar()->m_gotoCityBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getCurrentLocation(), building->getParentObject());
    // Both cities have the same name and so the same button text; only the pointers tell them
    // apart.
    EXPECT_NE(workspace()->getCurrentLocation(), twin);
}

TEST_F(PhysicalBarTest, ShiftNTogglesTheLocationsAndShiftMTheMoveMode)
{
    QDockWidget* dock = window->getPhysicalLocationDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_TRUE(dock->isHidden());
    typeShift(Qt::Key_N);
    EXPECT_FALSE(dock->isHidden());
    // The button is held down by the dock's state, not by a click, so isDown() is what follows the
    // shortcut.
    EXPECT_TRUE(bar()->m_navigationBtn->isDown());
    typeShift(Qt::Key_N);
    EXPECT_TRUE(dock->isHidden());
    EXPECT_FALSE(bar()->m_navigationBtn->isDown());

    typeShift(Qt::Key_M);
    EXPECT_EQ(workspace()->getPhysicalTool(), 1);
    EXPECT_TRUE(bar()->m_moveObjBtn->isDown());
    // Entered by key and left by button: both act on the same mode, and 0 means no tool.
    QTest::mouseClick(bar()->m_moveObjBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getPhysicalTool(), 0);
    EXPECT_FALSE(bar()->m_moveObjBtn->isDown());
}

// Opening the template manager ends a mode of the physical view: the move button comes up and the cursor
// goes.
TEST_F(PhysicalBarTest, TheTemplateManagerEndsMoveAndDeleteLocationModes)
{
    // Each row carries its own way into the mode, because one is entered by a shortcut and the
    // other by a tool button.
    struct CRow
    {
        const char* mode;
        std::function<void()> enter;
        int tool;
    };
    const CRow rows[] = {
        { "move object", [this] { typeShift(Qt::Key_M); }, 1 },
        { "delete location",
            [this] {
                auto* remove = window->toolBox()->findChild<QToolButton*>(QStringLiteral("deleteButton"));
                // A failed assertion here returns from the lambda only; the tool check after
                // row.enter() then stops the test itself.
                ASSERT_NE(remove, nullptr);
                QTest::mouseClick(remove, Qt::LeftButton);
            },
            2 },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.mode);
        workspace()->switchToInterCity();
        row.enter();
        ASSERT_EQ(workspace()->getPhysicalTool(), row.tool);
        // Qt sets this attribute in setCursor() and clears it in unsetCursor(), so it tells
        // whether the widget has a cursor of its own without comparing shapes.
        EXPECT_TRUE(workspace()->testAttribute(Qt::WA_SetCursor));
        // Only move mode holds this button down; in the delete row it must be up.
        EXPECT_EQ(bar()->m_moveObjBtn->isDown(), row.tool == 1);

        window->action(QStringLiteral("Custom Devices Box Action"))->trigger();
        EXPECT_EQ(workspace()->getPhysicalTool(), 0);
        EXPECT_FALSE(bar()->m_moveObjBtn->isDown());
        EXPECT_FALSE(workspace()->testAttribute(Qt::WA_SetCursor));
        QDialog* manager = workspace()->logicalView()->templateManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->isVisible());
        // Hidden again so that the next row does not find it already visible.
        manager->hide();
    }
}

} // namespace PhysicalBarCases
