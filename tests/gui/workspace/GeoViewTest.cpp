/*
 * Tests the physical side of the workspace by driving it as a user would and then reading back the
 * place tree, the map view and the toolbar texts. The tests built on a bare workspace place
 * devices in the logical view, switch to a level of the tree and click, drag or rename its icons;
 * those built on a main window add shortcuts, dialogs, tool box and files. The place tree is the
 * shared state: an icon's size and position come from its place in metres and from the scale of
 * the level shown. A level has to be shown before its icons can be asked for, and answers for
 * dialogs and menus are queued before the call that opens them.
 */
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/ModeBars.h"
#include "gui/shell/ToolBox.h"
#include "gui/shell/WorkspaceDialogs.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/GeoView.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalRack.h"
#include "gui/workspace/RackView.h"
#include "gui/workspace/Workspace.h"
#include "documents/Options.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/gui/support/ShownWorkspace.h"

#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

namespace GeoViewCases {

namespace {

// Helpers for a workspace without a main window. They read the tree anew at each call, so they
// follow it when places are added, moved or deleted.
class GeoViewTest : public GuiKit::CShownWorkspaceTest
{
protected:
    // Taken by index, so it relies on the first city staying child 0 of the root; places added
    // later come after it.
    CPhysicalObject* city() const { return workspace->getPhysicalRoot()->getChildObjectAt(0); }
    // Child 0 of the city, whatever that is now. Once the office is deleted and its closet has
    // moved up, this would return the closet.
    CPhysicalObject* building() const { return city()->getChildObjectAt(0); }
    CGeoView* geo() const { return workspace->getGeoView(); }
    // Goes through the logical view even while a physical one is shown. A test that needs the
    // device's place in the tree looks it up with findDeviceNode on the root.
    Device::CDevice* place(int type, const QPointF& at)
    {
        return view->placeDevice(at, QPixmap(), GuiKit::firstModel(type));
    }
    // A press, moves by the offsets and a release on the icon, as the mouse does it.
    void drag(CGeoIcon* icon, const std::vector<QPoint>& offsets)
    {
        // The centre is inside the icon at any size, from the smallest of 16 pixels to a zoomed
        // one.
        const QPoint start(icon->width() / 2, icon->height() / 2);
        QTest::mousePress(icon, Qt::LeftButton, {}, start);
        // Fixed once, before the icon begins to move. Offsets count from this point and not from
        // the previous move, so 30, 0 followed by 60, 20 ends 60, 20 away from the press.
        QPoint global = icon->mapToGlobal(start);
        for (const QPoint& offset : offsets) {
            const QPoint to = global + offset;
            // The local position is worked out anew for each move, because the icon may have moved
            // under the pointer since the last one. A move names no button of its own but carries
            // the left one as held; without that it would be plain hovering.
            QMouseEvent move(QEvent::MouseMove, icon->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(icon, &move);
        }
        // Without offsets the release falls on the press point, which makes a plain click.
        const QPoint last = offsets.empty() ? global : global + offsets.back();
        // On a release the left button is the cause and is no longer among the held ones, the
        // reverse of the moves above.
        QMouseEvent release(QEvent::MouseButtonRelease, icon->mapFromGlobal(last), last, Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(icon, &release);
    }
    // One row of city, building and closet for each signal, in the order in which they came.
    std::vector<QStringList> toolbar;
    void recordToolbar()
    {
        // The workspace is also the context object, so the connection ends with it. The texts are
        // copied into the row at the time of the signal, so later changes of level do not alter
        // them.
        QObject::connect(workspace.get(), &CWorkspace::updateToolbar, workspace.get(),
            [this](QString& city, QString& building, QString& closet) { toolbar.push_back({ city, building, closet }); });
    }
};

// Helpers for the tests that need the whole main window. The answers put into these two stand
// ready before the action that asks for them.
class GeoWindowTest : public GuiKit::CShownWindowTest
{
protected:
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

} // namespace

TEST_F(GeoViewTest, ThePhysicalViewGoesFromTheIntercityDownToTheClosetAndBack)
{
    // Connected before the first switch, because the row that switch sends is the first one
    // expected below.
    recordToolbar();
    CPhysicalObject* root = workspace->getPhysicalRoot();
    EXPECT_EQ(root->getName(), QStringLiteral("Intercity"));
    EXPECT_EQ(workspace->getCurrentLocation(), root);

    workspace->switchToPhysical();
    EXPECT_FALSE(workspace->isLogicalShown());
    EXPECT_TRUE(geo()->isVisible());
    EXPECT_EQ(geo()->object(), root);
    ASSERT_EQ(geo()->icons().size(), 1u);
    EXPECT_EQ(geo()->icons()[0]->object(), city());
    EXPECT_EQ(geo()->icons()[0]->label()->toPlainText(), QStringLiteral("Home City"));

    // Clicking the city enters it; a rack or table shows its closet, a device node nothing.
    QTest::mouseClick(geo()->icons()[0], Qt::LeftButton);
    EXPECT_EQ(workspace->getCurrentLocation(), city());
    EXPECT_EQ(geo()->object(), city());
    workspace->switchToHomeCloset();
    EXPECT_TRUE(workspace->isRackViewShown());
    // The new device lands in the home closet, on a table, which is why its parent serves below as
    // a way into the closet.
    Device::CDevice* pc = place(Device::ePc, QPointF(200, 200));
    ASSERT_NE(pc, nullptr);
    // The node belongs to the tree and not to a view, so it stays usable while the levels change.
    CPhysicalObject* node = root->findDeviceNode(pc);
    workspace->switchToInterCity();
    // The rack view exists only while a closet is shown; a pointer kept from before would be of no
    // use here.
    EXPECT_EQ(workspace->rackView(), nullptr);
    workspace->switchTo(node->getParentObject());
    EXPECT_EQ(workspace->getCurrentLocation(), workspace->homeCloset());
    EXPECT_TRUE(workspace->isRackViewShown());
    // A device node is no place to enter, so the location stays and no toolbar row is sent.
    workspace->switchTo(node);
    EXPECT_EQ(workspace->getCurrentLocation(), workspace->homeCloset());
    workspace->switchTo(QStringLiteral("Intercity,Home City,Corporate Office"));
    EXPECT_EQ(workspace->getCurrentLocation(), building());
    // A path that does not resolve leaves the location alone instead of stopping at the last part
    // that was found.
    workspace->switchTo(QStringLiteral("Intercity,Nowhere"));
    EXPECT_EQ(workspace->getCurrentLocation(), building());
    workspace->upLevel();
    EXPECT_EQ(workspace->getCurrentLocation(), city());

    // Seven rows for seven real changes: to the physical view, into the city, to the home closet,
    // to the Intercity, to the closet by its table, to the office by path, and up. The switches to
    // the device node and to the unknown path add none.
    const std::vector<QStringList> expected {
        { "", "", "" },
        { "Home City", "", "" },
        { "Home City", "Corporate Office", "Main Wiring Closet" },
        { "", "", "" },
        { "Home City", "Corporate Office", "Main Wiring Closet" },
        { "Home City", "Corporate Office", "" },
        { "Home City", "", "" },
    };
    EXPECT_EQ(toolbar, expected);

    // Back to the logical view: the physical view is left where it was for the next switch.
    workspace->switchToLogical();
    EXPECT_TRUE(workspace->isLogicalShown());
    workspace->switchToPhysical();
    EXPECT_EQ(geo()->object(), city());
}

TEST_F(GeoViewTest, IconsTakeTheirPlacesSizeOnTheMapAndClosetsStandOnTheirCentre)
{
    workspace->switchTo(city());
    // The drawn maps are 1000 pixels wide: the Intercity at 20 m, a city at 2 m, a building at 0.2 m a pixel.
    EXPECT_EQ(geo()->contents()->size(), QSize(1000, 1000));
    // 1000 pixels of 20 m make the Intercity 20000 m wide; a city of 2000 m is therefore 100
    // pixels on it.
    EXPECT_DOUBLE_EQ(workspace->getPhysicalRoot()->getScaleX(), 20.0);
    CGeoIcon* office = geo()->iconOf(building());
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->size(), QSize(100, 100));
    // A building's position is its top left corner, unlike a closet's below, which is its centre.
    EXPECT_EQ(office->pos(), QPoint(100, 100));
    // The label starts at the icon's left edge and directly under it: 100 + 100 = 200.
    EXPECT_EQ(office->label()->pos(), QPoint(100, 200));

    workspace->switchTo(building());
    CGeoIcon* closet = geo()->iconOf(workspace->homeCloset());
    ASSERT_NE(closet, nullptr);
    EXPECT_EQ(closet->size(), QSize(100, 100));
    EXPECT_EQ(closet->pos(), QPoint(0, 0)); // centred on 50, 50

    // A place too small for the map still gets 16 pixels.
    workspace->switchToInterCity();
    // Added to the level shown, behind the city, hence child 1.
    workspace->addBuilding();
    CPhysicalObject* small = workspace->getPhysicalRoot()->getChildObjectAt(1);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getName(), QStringLiteral("Office Building"));
    // A building map of 1000 pixels at 0.2 m is 200 m wide, which at 20 m a pixel would give 10
    // pixels; the lower limit raises it to 16.
    EXPECT_EQ(geo()->iconOf(small)->size(), QSize(16, 16));

    // The icon zoom goes in steps of 20 up to 80: 1.8 times the size.
    for (int i = 0; i < 5; ++i)
        geo()->doZoomIn();
    // Five steps of 20 would make 100, so the last one has to stop at the limit. The step is a
    // percentage added to the size: 100 * 1.8 = 180.
    EXPECT_EQ(geo()->zoomStep(), 80);
    EXPECT_EQ(geo()->iconOf(city())->size(), QSize(180, 180));
    geo()->doZoomReset();
    EXPECT_EQ(geo()->iconOf(city())->size(), QSize(100, 100));
    // The main window's zoom does not reach the map.
    const int logicalZoom = view->zoomPercent();
    // With a map on show this call changes neither the logical view nor the icon zoom, which has
    // its own doZoomIn.
    workspace->zoomIn();
    EXPECT_EQ(view->zoomPercent(), logicalZoom);
    EXPECT_EQ(geo()->zoomStep(), 0);
}

TEST_F(GeoViewTest, DraggingAnIconMovesThePlaceAndAShortDragIsAClick)
{
    // New places go to the current location, which is the root from the start, even before the
    // physical view is first shown.
    workspace->addBuilding(); // at the Intercity, beside the city
    workspace->switchToInterCity();
    CPhysicalObject* tower = workspace->getPhysicalRoot()->getChildObjectAt(1);
    CGeoIcon* icon = geo()->iconOf(tower);
    ASSERT_NE(icon, nullptr);
    // Kept to prove that the short drag leaves the place itself untouched and not just its icon.
    const QPoint before(tower->getX(), tower->getY());

    // Eight pixels are not yet a drag; the release is a click and enters the building.
    drag(icon, { QPoint(4, 4) });
    EXPECT_EQ(QPoint(tower->getX(), tower->getY()), before);
    // The level changed, so the release was handled as a click, in the same way as mouseClick on
    // an icon.
    EXPECT_EQ(workspace->getCurrentLocation(), tower);

    workspace->switchToInterCity();
    icon = geo()->iconOf(city());
    drag(icon, { QPoint(30, 0), QPoint(60, 20) });
    EXPECT_EQ(workspace->getCurrentLocation(), workspace->getPhysicalRoot());
    // The city started at 200, 200 and the last offset is 60, 20. The location above is still the
    // root, since the release of a real drag must not enter the city.
    EXPECT_EQ(QPoint(city()->getX(), city()->getY()), QPoint(260, 220));
    // The devices below follow in the world: the closet's world position moved by 60 pixels of 20 m.
    double x = 0;
    double y = 0;
    // The position is asked of the closet's parent and comes back in metres of the whole world,
    // summed over the levels above.
    workspace->homeCloset()->getParentObject()->getAbsolutePosition(workspace->homeCloset(), &x, &y);
    // 260 * 20 + 100 * 2 + 50 * 0.2 = 5200 + 200 + 10 = 5410 m. Before the drag it was 4210 m, and
    // 60 pixels of 20 m are the 1200 m between them.
    EXPECT_DOUBLE_EQ(x, 260 * 20.0 + 100 * 2.0 + 50 * 0.2);

    // Towards the edge the centre stops 3 pixels inside the map.
    icon = geo()->iconOf(city());
    drag(icon, { QPoint(-2000, -2000) });
    // Half of the 100 pixel icon is 50, so a centre at 3 puts the corner at -47. Negative
    // coordinates are therefore valid for a place.
    EXPECT_EQ(icon->pos() + QPoint(50, 50), QPoint(3, 3));
    EXPECT_EQ(QPoint(city()->getX(), city()->getY()), QPoint(-47, -47));
}

TEST_F(GeoViewTest, TheGridIsDrawnFromTheLevelsSettingsAndOnlyWhenWideEnough)
{
    workspace->switchToInterCity();
    // An invalid size stands for no grid, and the grid is off until it is set.
    EXPECT_FALSE(geo()->gridSpacing().isValid());
    // The sizes are in metres and go from the Intercity through the city to the building, each
    // with its own switch.
    workspace->setGridSizes({ QSize(2000, 2000), true }, { QSize(500, 250), true }, { QSize(20, 20), false });
    // 2000 m at 20 m a pixel are 100 pixels.
    EXPECT_EQ(geo()->gridSpacing(), QSize(100, 100));
    workspace->switchTo(city());
    // 500 by 250 m at 2 m a pixel; width and height are converted separately, so the cells need
    // not be square.
    EXPECT_EQ(geo()->gridSpacing(), QSize(250, 125));
    workspace->switchTo(building());
    EXPECT_FALSE(geo()->gridSpacing().isValid());
    // 100 m at the Intercity would be 5 pixels: no grid.
    workspace->setGridSizes({ QSize(100, 100), true }, { QSize(500, 250), true }, { QSize(20, 20), true });
    // The building is still the level shown, and its grid is now on: 20 m at 0.2 m a pixel are 100
    // pixels.
    EXPECT_EQ(geo()->gridSpacing(), QSize(100, 100));
    workspace->switchToInterCity();
    EXPECT_FALSE(geo()->gridSpacing().isValid());
    workspace->setGridColor(QColor(255, 0, 0));
    workspace->setGridSizes({ QSize(2000, 2000), true }, { QSize(500, 250), false }, { QSize(20, 20), false });
    const QImage map = geo()->contents()->grab().toImage();
    EXPECT_EQ(map.pixelColor(100, 700), QColor(255, 0, 0));
    EXPECT_NE(map.pixelColor(150, 750), QColor(255, 0, 0));
}

// In a view larger than its picture the Intercity map fills the view: the map goes on past its edge as its
// mirror image, and the grid keeps the map's spacing.
TEST_F(GeoViewTest, TheIntercityMapFillsAViewLargerThanItsPicture)
{
    // The grids are off so that no line hides a pixel in the comparison with the bare picture.
    workspace->setGridSizes({ QSize(2000, 2000), false }, { QSize(500, 250), false }, { QSize(20, 20), false });
    workspace->switchToInterCity();
    workspace->resize(1900, 1400);
    // The new size reaches the viewport only with the layout events, so they have to run before it
    // is read.
    QCoreApplication::processEvents();
    const QSize shown = geo()->viewport()->size();
    // Without a viewport larger than the picture in both directions there would be no area beyond
    // the edge to look at, so the test stops here.
    ASSERT_GT(shown.width(), 1000);
    ASSERT_GT(shown.height(), 1000);
    EXPECT_EQ(geo()->mapSize(), QSize(1000, 1000));
    // The contents widget grows to fill the view while the map size above stays that of the
    // picture.
    EXPECT_TRUE(geo()->contents()->width() >= shown.width() && geo()->contents()->height() >= shown.height());
    const QImage map = geo()->contents()->grab().toImage();
    const QImage picture = geo()->background().toImage();
    // The colour that would show where the map does not reach.
    const QColor backdrop = geo()->palette().color(QPalette::Window);
    // One point to the right, one to the right near the top, one below and one past both edges,
    // where the picture is mirrored twice.
    for (const QPoint& at : { QPoint(1400, 500), QPoint(1050, 20), QPoint(300, 1300), QPoint(1800, 1350) }) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        EXPECT_NE(map.pixelColor(at), backdrop);
        // Pixel 1000 repeats pixel 999 and the count then runs backwards, so 1800, 1350 has to
        // look like 199, 649. A coordinate below 1000 stays as it is.
        const QPoint mirrored(at.x() < 1000 ? at.x() : 1999 - at.x(), at.y() < 1000 ? at.y() : 1999 - at.y());
        EXPECT_EQ(map.pixelColor(at), picture.pixelColor(mirrored));
    }
    workspace->setGridSizes({ QSize(2000, 2000), true }, { QSize(500, 250), false }, { QSize(20, 20), false });
    // Still 2000 / 20 = 100, because the scale comes from the map and not from the enlarged
    // contents.
    EXPECT_EQ(geo()->gridSpacing(), QSize(100, 100));

    // Back in a smaller view the contents are the map's own size again.
    workspace->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(geo()->contents()->size(), QSize(1000, 1000));
}

TEST_F(GeoViewTest, AnAccessPointShowsItsCoverageOnTheCityMap)
{
    Device::CDevice* ap = place(Device::eAccessPoint, QPointF(200, 200));
    ASSERT_NE(ap, nullptr);
    Port::CPort* wireless = nullptr;
    // Takes the first matching port and stops there; an index without a port is passed over.
    for (int i = 0; i < ap->getPortCount() && !wireless; ++i)
        if (ap->getPortAt(i) && ap->getPortAt(i)->isAccessPointWireless())
            wireless = ap->getPortAt(i);
    ASSERT_NE(wireless, nullptr);
    {
        // The engine lock is held for the change of the link alone and ends with the block, before
        // the view is asked for its circles.
        Simulation::CEngineLock lock;
        wireless->setLinkUp(true);
    }
    workspace->switchTo(city());
    ASSERT_EQ(geo()->coverageCircles().size(), 1u);
    const QRect circle = geo()->coverageCircles()[0];
    // 100 m around the access point at 2 m a pixel.
    EXPECT_EQ(circle.size(), QSize(100, 100));
    double x = 0;
    double y = 0;
    ASSERT_TRUE(city()->getDevicePosition(ap, &x, &y));
    // The left edge is at x - 100 in metres, halved into pixels. QRect counts its right edge as
    // left + width - 1, so the centre of a width of 100 is left + 49 and not left + 50.
    EXPECT_EQ(circle.center().x(), static_cast<int>((x - 100) / 2) + 49);
    {
        Simulation::CEngineLock lock;
        wireless->setLinkUp(false);
    }
    // The circles follow the link at once, without switching the level again.
    EXPECT_TRUE(geo()->coverageCircles().empty());
}

TEST_F(GeoViewTest, PlacesAreAddedOnlyWhereTheLevelAllowsThem)
{
    workspace->switchTo(city());
    workspace->addCity();
    // A city cannot stand in a city: nothing is added and the level shown stays.
    EXPECT_EQ(city()->getChildCount(), 1u);
    EXPECT_EQ(workspace->getCurrentLocation(), city());
    workspace->addBuilding();
    workspace->addCloset();
    // New children go to the end, so the office keeps index 0 and the two new places follow in the
    // order of the calls.
    ASSERT_EQ(city()->getChildCount(), 3u);
    EXPECT_EQ(city()->getChildObjectAt(1)->getName(), QStringLiteral("Office Building"));
    EXPECT_EQ(city()->getChildObjectAt(2)->getName(), QStringLiteral("Wiring Closet"));
    EXPECT_EQ(geo()->icons().size(), 3u);
    workspace->switchToInterCity();
    workspace->addCity();
    ASSERT_EQ(workspace->getPhysicalRoot()->getChildCount(), 2u);
    EXPECT_EQ(workspace->getPhysicalRoot()->getChildObjectAt(1)->getName(), QStringLiteral("City"));
    // The same width as a drawn city map, 1000 pixels of 2 m.
    EXPECT_DOUBLE_EQ(workspace->getPhysicalRoot()->getChildObjectAt(1)->getWidth(), 2000.0);
    workspace->switchToHomeCloset();
    workspace->addCity();
    // No device was placed in this test, so the closet has no table either and the refused city
    // leaves it at 0.
    EXPECT_EQ(workspace->homeCloset()->getChildCount(), 0u);
}

TEST_F(GeoViewTest, DeletingABuildingKeepsItsClosetOnTheMapAndTheWorkingClosetAndDevicesAreRefused)
{
    Device::CDevice* pc = place(Device::ePc, QPointF(200, 200));
    ASSERT_NE(pc, nullptr);
    CPhysicalObject* home = workspace->homeCloset();
    double beforeX = 0;
    double beforeY = 0;
    // The world position is noted while the closet still hangs below the office, to compare it
    // once it hangs below the city.
    home->getParentObject()->getAbsolutePosition(home, &beforeX, &beforeY);

    workspace->switchTo(building());
    workspace->deleteLocation(home);
    workspace->deleteLocation(workspace->getPhysicalRoot()->findDeviceNode(pc));
    // Each refusal gives exactly one warning, in the order of the two calls, and leaves the tree
    // as it was.
    EXPECT_EQ(seam.warnings, (std::vector<QString> {
        QStringLiteral("Cannot Delete Working Closet -- Corvalumenix 4.11: Deleting the current working closet is not allowed."),
        QStringLiteral("Cannot Delete Device -- Corvalumenix 4.11: Deleting devices and links in the Physical Workspace "
                       "is not allowed.\nPlease delete them in the Logical Workspace."),
    }));
    EXPECT_EQ(building()->getChildObjectAt(0), home);

    // Through the delete-location tool: a click on the building's icon in the city view.
    workspace->switchTo(city());
    workspace->doDelete();
    // While this tool is active a click on an icon deletes its place instead of entering it.
    EXPECT_EQ(workspace->getPhysicalTool(), 2);
    QTest::mouseClick(geo()->iconOf(building()), Qt::LeftButton);
    // The office is gone and its closet has taken its place in the city, so the count is still 1.
    ASSERT_EQ(city()->getChildCount(), 1u);
    EXPECT_EQ(city()->getChildObjectAt(0), home);
    EXPECT_EQ(workspace->homeCloset(), home);
    // The tool serves for one deletion and then falls back to the normal one, so the next click
    // enters a place again.
    EXPECT_EQ(workspace->getPhysicalTool(), 0);
    double afterX = 0;
    double afterY = 0;
    city()->getAbsolutePosition(home, &afterX, &afterY);
    // One pixel of the city map is 2 m, so the tolerance allows for a closet that had to land on a
    // whole pixel of its new map.
    EXPECT_NEAR(afterX, beforeX, 2.0);
    EXPECT_NEAR(afterY, beforeY, 2.0);
    // Only the building drops out of the path; the closet took its table and the device along.
    EXPECT_EQ(workspace->getPhysicalRoot()->getPath(pc),
        QStringLiteral("Intercity,Home City,Main Wiring Closet,Table,%1").arg(pc->getName()));
    EXPECT_EQ(geo()->icons().size(), 1u);

    // A closet that is not home gives its devices to the place shown.
    workspace->switchToHomeCloset();
    // Given a parent, the closet goes there whichever level is shown; here that is the home
    // closet, which could not hold it.
    CPhysicalObject* other = workspace->addCloset(city());
    CPhysicalObject* node = workspace->getPhysicalRoot()->findDeviceNode(pc);
    workspace->moveObject(node, other);
    ASSERT_NE(node, nullptr);
    // The node stands on a table in the closet, hence two steps up.
    EXPECT_EQ(node->getParentObject()->getParentObject(), other);
    workspace->switchTo(city());
    workspace->deleteLocation(other);
    // The home closet and the device, which has taken the place of the deleted closet.
    EXPECT_EQ(city()->getChildCount(), 2u);
    node = workspace->getPhysicalRoot()->findDeviceNode(pc);
    ASSERT_NE(node, nullptr);
    // In a city the device stands directly on the map, without a table between.
    EXPECT_EQ(node->getParentObject(), city());
    // Neither the place shown nor one above it can go.
    workspace->deleteLocation(city());
    workspace->deleteLocation(workspace->getPhysicalRoot());
    EXPECT_EQ(workspace->getPhysicalRoot()->getChildObjectAt(0), city());
}

TEST_F(GeoViewTest, TheMoveMenuMovesADeviceToAnotherClosetAndItsCableFollows)
{
    Device::CDevice* pc = place(Device::ePc, QPointF(200, 200));
    Device::CDevice* sw = place(Device::eSwitch, QPointF(400, 200));
    ASSERT_TRUE(pc && sw);
    // Picks the automatic cable; the next two clicks choose its ends, so they must hit the icons
    // and follow this call.
    view->addItem(QStringLiteral("Auto"), nullptr, false);
    click(view->findComponentItem(pc)->centrePoint());
    click(view->findComponentItem(sw)->centrePoint());
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    CPhysicalObject* other = workspace->addCloset(city());
    // Closets get the same default name, so a name of its own makes the menu entry and the path
    // below easy to tell apart.
    other->setName(QStringLiteral("Annex"));

    workspace->switchTo(city());
    // The choice has to match the entry with its indentation: four spaces a level, so eight for a
    // closet in a city.
    seam.menuChoices = { QStringLiteral("        Annex") };
    workspace->moveDevice(workspace->getPhysicalRoot()->findDeviceNode(pc));
    ASSERT_EQ(seam.menus.size(), 1u);
    // The menu offers only places that can hold a device, each under its parent.
    EXPECT_EQ(seam.menus[0], (QStringList { QStringLiteral("Move to Intercity"), QStringLiteral("    Home City"),
                                 QStringLiteral("        Corporate Office"), QStringLiteral("            Main Wiring Closet"),
                                 QStringLiteral("        Annex") }));
    EXPECT_EQ(workspace->getPhysicalRoot()->getPath(pc),
        QStringLiteral("Intercity,Home City,Annex,Table,%1").arg(pc->getName()));
    // The cable now leaves the building and crosses the city.
    EXPECT_EQ(city()->getCableCount(), 1);
    // The cable is counted once in each place it passes between the two closets: in the home
    // closet, in the office around it and in the city.
    EXPECT_EQ(building()->getCableCount(), 1);
    EXPECT_EQ(workspace->homeCloset()->getCableCount(), 1);

    // Without an object, the menu lists the devices too; the chosen one comes into the place shown.
    workspace->switchTo(building());
    // The device is indented by 12 spaces, one level below the Annex at 8. The table between them
    // gets no level of its own.
    seam.menuChoices = { QStringLiteral("            ") + pc->getName() };
    workspace->moveDevice();
    // The switch is still in the home closet, which is indented by 12, so its entry has 16.
    EXPECT_TRUE(seam.menus.back().contains(QStringLiteral("                ") + sw->getName()));
    CPhysicalObject* node = workspace->getPhysicalRoot()->findDeviceNode(pc);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParentObject(), building());

    // A place is never moved into itself, below itself or into a place of its own level.
    CPhysicalObject* office = building();
    // The closet lies inside the office; hanging the office below it would cut both off from the
    // root in a ring.
    workspace->moveObject(office, workspace->homeCloset());
    workspace->moveObject(office, office);
    CPhysicalObject* homeCity = city();
    workspace->moveObject(homeCity, homeCity);
    EXPECT_EQ(city()->getChildObjectAt(0), office);
    EXPECT_EQ(office->getParentObject(), city());
}

TEST_F(GeoViewTest, ARenamedBuildingIsFoundAgainByItsPath)
{
    workspace->switchTo(city());
    QTextEdit* label = geo()->iconOf(building())->label();
    // The whole text is selected so that typing replaces the old name instead of adding to it.
    label->selectAll();
    QTest::keyClicks(label, QStringLiteral("North, East"));
    // Return ends the editing; the checks below show that it leaves no line break in the name or
    // the label.
    QTest::keyClick(label, Qt::Key_Return);
    EXPECT_EQ(building()->getName(), QStringLiteral("North, East"));
    EXPECT_EQ(label->toPlainText(), QStringLiteral("North, East"));
    // A pasted line break does not stay in the name; an emptied label keeps the old one.
    label->setPlainText(QStringLiteral("North, East\nWing"));
    // The break is removed with nothing put in its place, so the words join. The change arrives at
    // once, without Return.
    EXPECT_EQ(building()->getName(), QStringLiteral("North, EastWing"));
    label->clear();
    EXPECT_EQ(building()->getName(), QStringLiteral("North, EastWing"));
    // Puts back the name with a comma, which is what the lookup below is about.
    label->setPlainText(QStringLiteral("North, East"));
    // A comma separates the parts of a path, so one inside a name is written with a backslash
    // before it. Unescaped, this name would be read as two places.
    EXPECT_EQ(workspace->getPhysicalRoot()->findByPath(QStringLiteral("Intercity,Home City,North\\, East")), building());
}

TEST_F(GeoWindowTest, ShiftPShowsTheIntercityAndARenamedBuildingSurvivesSaveAndOpen)
{
    Device::CDevice* pc = view()->placeDevice(QPointF(200, 200), QPixmap(), GuiKit::firstModel(Device::ePc));
    ASSERT_NE(pc, nullptr);
    // Kept as text, because the device is not used again once another document has been opened.
    const QString pcName = pc->getName();
    CWorkspace* workspace = window->currentWorkspace();
    QAction* zoomIn = window->action(QStringLiteral("zoomInAction"));
    ASSERT_NE(zoomIn, nullptr);

    // Qt delivers a window's shortcuts only while that window is active, so without this the key
    // would go unnoticed.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ShiftModifier);
    EXPECT_FALSE(window->getPLSwitch()->isLogical());
    EXPECT_FALSE(workspace->isLogicalShown());
    EXPECT_EQ(workspace->getGeoView()->object(), workspace->getPhysicalRoot());
    EXPECT_TRUE(workspace->getGeoView()->isVisible());
    // What the bar's grid tool tip reads: the Intercity's grid is off over 20000 m.
    EXPECT_FALSE(workspace->getInterCityGrid().second);
    EXPECT_DOUBLE_EQ(workspace->getPhysicalRoot()->getWidth(), 20000.0);
    // The action is off on a map, which this zoom does not reach, and on again in a closet.
    EXPECT_FALSE(zoomIn->isEnabled());
    workspace->switchToHomeCloset();
    EXPECT_TRUE(zoomIn->isEnabled());

    workspace->switchTo(QStringLiteral("Intercity,Home City"));
    CPhysicalObject* office = workspace->getPhysicalRoot()->getChildObjectAt(0)->getChildObjectAt(0);
    QTextEdit* label = workspace->getGeoView()->iconOf(office)->label();
    label->selectAll();
    QTest::keyClicks(label, QStringLiteral("North, East"));
    QTest::keyClick(label, Qt::Key_Return);

    const QString path = GuiKit::scratchFolder() + QStringLiteral("/renamed.cxn");
    // The answer for the file dialog that saving opens.
    seam.fileNames = { path };
    ASSERT_TRUE(window->fileSaveAs());
    // The answer has to be there before the calls that may ask; a real message box would block the
    // test.
    prompt.answers = { 1 };
    // An empty document in between makes sure that what is found afterwards was read from the
    // file.
    ASSERT_TRUE(window->fileNew());
    ASSERT_TRUE(window->fileOpen(path));
    // Opening gives the window another workspace, so the pointer from the start of the test must
    // not be used any more.
    workspace = window->currentWorkspace();
    CPhysicalObject* root = workspace->getPhysicalRoot();
    ASSERT_NE(root->findByPath(QStringLiteral("Intercity,Home City,North\\, East")), nullptr);
    // Compares the objects and not just the names: the home closet is known again after reading,
    // although its path holds an escaped comma.
    EXPECT_EQ(workspace->homeCloset(), root->findByPath(QStringLiteral("Intercity,Home City,North\\, East,Main Wiring Closet")));
    // An empty list gives null, which the check below reports, since front() on an empty container
    // is undefined.
    Device::CDevice* opened = window->currentWorkspace()->logicalView()->icons().empty()
        ? nullptr
        : window->currentWorkspace()->logicalView()->icons().front()->getDevice();
    ASSERT_NE(opened, nullptr);
    // The device keeps its name and its table, and getPath escapes the comma in the same way as
    // findByPath expects it.
    EXPECT_EQ(root->getPath(opened),
        QStringLiteral("Intercity,Home City,North\\, East,Main Wiring Closet,Table,%1").arg(pcName));
    EXPECT_TRUE(workspace->takeReadWarnings().isEmpty());
}

TEST_F(GeoWindowTest, PictureOfTheIntercityIsNotBlank)
{
    Device::CDevice* ap = view()->placeDevice(QPointF(200, 200), QPixmap(), GuiKit::firstModel(Device::eAccessPoint));
    ASSERT_NE(ap, nullptr);
    CWorkspace* workspace = window->currentWorkspace();
    workspace->setGridSizes({ QSize(2000, 2000), true }, { QSize(200, 200), false }, { QSize(20, 20), false });
    // The logical view is still on show, but the place goes to the current location, the root, and
    // becomes child 1.
    workspace->addCity();
    QTest::mouseClick(window->getPLSwitch()->secondButton(), Qt::LeftButton);
    workspace->switchToInterCity();
    workspace->addBuilding();
    CPhysicalObject* root = workspace->getPhysicalRoot();
    // The two new places are set apart so that their icons do not cover each other.
    root->getChildObjectAt(1)->setX(560);
    root->getChildObjectAt(1)->setY(90);
    root->getChildObjectAt(2)->setX(660);
    root->getChildObjectAt(2)->setY(330);
    // The positions were set on the places and not on the icons, so the level is shown once more
    // before the picture is taken.
    workspace->switchToInterCity();
    window->resize(1000, 720);
    QCoreApplication::processEvents();
    const QImage shot = window->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A window with an empty map would have only the few colours of its frame and buttons.
    EXPECT_GT(GuiKit::colourCount(shot, 3), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

TEST_F(GeoWindowTest, TheGridDialogShowsTheWorkspacesGridsAndHandsBackItsChoice)
{
    CWorkspace* workspace = window->currentWorkspace();
    {
        // The block ends the dialog's life before the workspace is read, so the values below can
        // only be those it handed over.
        CGridDlg dialog(window.get(), QStringLiteral("Grid Preferences Dialog"));
        // The title shown is the dialog's own and not the text given to the constructor.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Grid Preferences"));
        EXPECT_FALSE(dialog.m_interCB->isChecked() || dialog.m_cityCB->isChecked() || dialog.m_buildCB->isChecked());
        EXPECT_EQ(QSize(dialog.m_interXSpin->value(), dialog.m_interYSpin->value()), QSize(2000, 2000));
        EXPECT_EQ(QSize(dialog.m_cityXSpin->value(), dialog.m_cityYSpin->value()), QSize(200, 200));
        EXPECT_EQ(QSize(dialog.m_buildXSpin->value(), dialog.m_buildYSpin->value()), QSize(20, 20));
        // A cancelled colour dialog keeps the colour; a chosen one shows on the label.
        QTest::mouseClick(dialog.m_gridColorBtn, Qt::LeftButton);
        // No colour was queued for this click, which counts as a cancelled dialog, so the white
        // from the workspace stays.
        EXPECT_EQ(dialog.gridColor(), QColor(255, 255, 255));
        seam.colours = { QColor(0, 0, 255) };
        QTest::mouseClick(dialog.m_gridColorBtn, Qt::LeftButton);
        EXPECT_EQ(dialog.gridColor(), QColor(0, 0, 255));
        EXPECT_EQ(dialog.m_gridColorLbl->palette().color(QPalette::Window), QColor(0, 0, 255));
        dialog.m_cityCB->setChecked(true);
        dialog.m_cityXSpin->setValue(500);
        dialog.m_cityYSpin->setValue(250);
        // The grid's switch stays off, yet its size is taken over all the same, as the check after
        // the dialog shows.
        dialog.m_interXSpin->setValue(50000); // clamped to the form's range
        QTest::mouseClick(dialog.m_okBtn, Qt::LeftButton);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(workspace->getCityGrid(), std::make_pair(QSize(500, 250), true));
    // 50000 came back as 20000, and the height that was not touched is still 2000.
    EXPECT_EQ(workspace->getInterCityGrid(), std::make_pair(QSize(20000, 2000), false));
    EXPECT_EQ(workspace->getGridColor(), QColor(0, 0, 255));
    workspace->switchToPhysical();
    workspace->switchTo(QStringLiteral("Intercity,Home City"));
    // 500 by 250 m at the city's 2 m a pixel; the map drawn after the dialog uses its values.
    EXPECT_EQ(workspace->getGeoView()->gridSpacing(), QSize(250, 125));
}

TEST_F(GeoWindowTest, TheBackgroundDialogSetsTheVisibleViewsPictureAndNothingInACloset)
{
    COptions& options = COptions::instance();
    // The options are one object for the whole process, so the list is noted here and compared at
    // the end to leave other tests unaffected.
    const auto saved = options.getBackgrounds();
    // Added before the dialog is made, because its list is searched for this entry right after.
    options.addBackground(QStringLiteral("Logical"), QStringLiteral("../art/Background/gGeoViewCity.png"));
    CWorkspace* workspace = window->currentWorkspace();
    {
        CSetBGImageDlg dialog(window.get(), QStringLiteral("Set Background Image Dialog"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Background Image"));
        QTreeWidgetItem* entry = nullptr;
        // The second column holds the path by which the entry is recognised.
        for (int i = 0; i < dialog.m_BGImagesListView->topLevelItemCount(); ++i)
            if (dialog.m_BGImagesListView->topLevelItem(i)->text(1) == QStringLiteral("../art/Background/gGeoViewCity.png"))
                entry = dialog.m_BGImagesListView->topLevelItem(i);
        ASSERT_NE(entry, nullptr);
        // Reset with nothing chosen does nothing.
        workspace->setLogicalBackgroundPath(QStringLiteral("../art/Background/gGeoViewBuilding.png"));
        QTest::mouseClick(dialog.m_clearBtn, Qt::LeftButton);
        EXPECT_EQ(workspace->getLogicalBackgroundPath(), QStringLiteral("../art/Background/gGeoViewBuilding.png"));
        dialog.m_BGImagesListView->setCurrentItem(entry);
        // With an entry chosen, Reset takes the picture away: the path is empty and the canvas is
        // plain white.
        QTest::mouseClick(dialog.m_clearBtn, Qt::LeftButton);
        EXPECT_EQ(workspace->getLogicalBackgroundPath(), QString());
        EXPECT_EQ(workspace->getCanvas()->backgroundBrush().color(), QColor(Qt::white));
        QTest::mouseClick(dialog.m_applyBtn, Qt::LeftButton);
        EXPECT_EQ(workspace->getLogicalBackgroundPath(), QStringLiteral("../art/Background/gGeoViewCity.png"));
        EXPECT_FALSE(workspace->getCanvas()->backgroundBrush().texture().isNull());

        // On the map the shown place takes it; Reset gives the place its own picture back.
        workspace->switchToPhysical();
        // The dialog stays open while the view changes. Its buttons act on the view visible at the
        // click, with the same entry still chosen.
        QTest::mouseClick(dialog.m_applyBtn, Qt::LeftButton);
        EXPECT_EQ(workspace->getPhysicalRoot()->getBackgroundPath(), QStringLiteral("../art/Background/gGeoViewCity.png"));
        QTest::mouseClick(dialog.m_clearBtn, Qt::LeftButton);
        // The root goes back to the picture it came with, where the logical view above went back
        // to none.
        EXPECT_EQ(workspace->getPhysicalRoot()->getBackgroundPath(), QStringLiteral("../art/Background/gGeoViewInterCity.png"));
        workspace->switchToHomeCloset();
        QTest::mouseClick(dialog.m_applyBtn, Qt::LeftButton);
        // A closet has no map to put a picture on. The press must not fall through to the logical
        // view either, as the next check shows.
        EXPECT_EQ(workspace->homeCloset()->getBackgroundPath(), QString());
        EXPECT_EQ(workspace->getLogicalBackgroundPath(), QStringLiteral("../art/Background/gGeoViewCity.png"));
    }
    // Taken out again before the comparison, so that the shared list is as it was found.
    options.removeBackground(QStringLiteral("../art/Background/gGeoViewCity.png"));
    EXPECT_EQ(options.getBackgrounds(), saved);
}

TEST_F(GeoViewTest, TheBandSelectsTheIconsItCoversAndTheyAreDraggedTogether)
{
    workspace->switchToInterCity();
    workspace->addCity();
    CPhysicalObject* second = workspace->getPhysicalRoot()->getChildObjectAt(1);
    second->setX(400);
    second->setY(200);
    workspace->addBuilding();
    CPhysicalObject* far = workspace->getPhysicalRoot()->getChildObjectAt(2);
    far->setX(800);
    far->setY(800);
    // Shown again after the coordinates were set, so that the icons stand where the band expects
    // them.
    workspace->switchToInterCity();
    QWidget* map = geo()->contents();
    // The press has to hit bare map to start a band; the city's icon only begins at 200, 200.
    QTest::mousePress(map, Qt::LeftButton, {}, QPoint(150, 150));
    QMouseEvent move(QEvent::MouseMove, QPointF(450, 320), map->mapToGlobal(QPointF(450, 320)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(map, &move);
    // From 150, 150 to 450, 320, that is 300 wide and 170 high.
    EXPECT_EQ(geo()->selectRect(), QRect(QPoint(150, 150), QSize(300, 170)));
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(450, 320));
    // The band goes with the release, but the selection it made stays.
    EXPECT_TRUE(geo()->selectRect().isEmpty());
    EXPECT_TRUE(geo()->isIconSelected(geo()->iconOf(city())));
    // This icon runs from 400 to 500 and the band ends at 450, so touching it is enough; the icon
    // need not lie wholly inside.
    EXPECT_TRUE(geo()->isIconSelected(geo()->iconOf(second)));
    EXPECT_FALSE(geo()->isIconSelected(geo()->iconOf(far)));

    // Dragging one of them moves both; the building outside the band stays.
    drag(geo()->iconOf(second), { QPoint(20, 10) });
    // The city moves by the same 20, 10 although the mouse held only the other icon.
    EXPECT_EQ(QPoint(city()->getX(), city()->getY()), QPoint(220, 210));
    EXPECT_EQ(QPoint(second->getX(), second->getY()), QPoint(420, 210));
    EXPECT_EQ(QPoint(far->getX(), far->getY()), QPoint(800, 800));
    // A press on an icon outside the selection starts afresh.
    drag(geo()->iconOf(far), { QPoint(-20, 0) });
    // The selection is dropped at the press, so the city stays behind while the building goes from
    // 800 to 780.
    EXPECT_FALSE(geo()->isIconSelected(geo()->iconOf(city())));
    EXPECT_EQ(QPoint(city()->getX(), city()->getY()), QPoint(220, 210));
    EXPECT_EQ(far->getX(), 780);
}

TEST_F(GeoWindowTest, TheToolBoxDeleteDeletesPlacesOnTheMapAndTheSelectToolEndsIt)
{
    CWorkspace* workspace = window->currentWorkspace();
    workspace->switchToPhysical();
    workspace->addCity();
    ASSERT_EQ(workspace->getPhysicalRoot()->getChildCount(), 2u);
    // The tool box button has to reach the map's own tool and not only the logical view's.
    QTest::mouseClick(window->findChild<CPLToolBox_Impl*>()->button(CPLToolBox_Impl::eDelete), Qt::LeftButton);
    EXPECT_EQ(workspace->getPhysicalTool(), 2);
    QTest::mouseClick(window->findChild<CPLToolBox_Impl*>()->button(CPLToolBox_Impl::eSelect), Qt::LeftButton);
    // Choosing the select tool ends the deleting before a place is lost.
    EXPECT_EQ(workspace->getPhysicalTool(), 0);
    // Chosen once more, since the tool was just ended and a click on the icon would only enter the
    // city.
    QTest::mouseClick(window->findChild<CPLToolBox_Impl*>()->button(CPLToolBox_Impl::eDelete), Qt::LeftButton);
    CPhysicalObject* added = workspace->getPhysicalRoot()->getChildObjectAt(1);
    QTest::mouseClick(workspace->getGeoView()->iconOf(added), Qt::LeftButton);
    EXPECT_EQ(workspace->getPhysicalRoot()->getChildCount(), 1u);
    // In the logical view the tool is the logical view's own again.
    workspace->switchToLogical();
    QTest::mouseClick(window->findChild<CPLToolBox_Impl*>()->button(CPLToolBox_Impl::eDelete), Qt::LeftButton);
    // The same button leaves the map's tool at 0 here, so a later switch to the map does not start
    // out deleting.
    EXPECT_EQ(workspace->getPhysicalTool(), 0);
}

TEST_F(GeoWindowTest, TheOverviewHidesWithTheLogicalViewAndComesBackWithIt)
{
    CWorkspace* workspace = window->currentWorkspace();
    view()->showViewPort();
    QWidget* overview = view()->overviewDock();
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(overview->isVisible());
    workspace->switchToPhysical();
    EXPECT_FALSE(overview->isVisible());
    // A second physical switch while the overview is already hidden must not overwrite the note
    // that it was open before.
    workspace->switchToInterCity();
    workspace->switchToLogical();
    EXPECT_TRUE(overview->isVisible());
    // An overview the user closed stays closed.
    overview->hide();
    workspace->switchToPhysical();
    workspace->switchToLogical();
    // Coming back restores what was there on leaving and does not simply show the overview each
    // time.
    EXPECT_FALSE(overview->isVisible());
}

} // namespace GeoViewCases

