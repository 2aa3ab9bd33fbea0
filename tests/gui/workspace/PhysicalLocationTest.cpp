/*
 * Checks the location list against the tree of places and devices behind it, mostly by dragging
 * items with synthetic mouse and drag events. The fixture places four devices and one cable in the
 * logical view, switches to the physical view and refreshes the list, which gives the tests a
 * known starting tree. A drag begins with a press and a move on the list; the list hands its QDrag
 * to a replaceable runner, and the runner sends the enter, move, drop or leave events itself.
 * Results are read from three sides: the list's lines, the objects' parents and cable records, and
 * the warnings collected by the seam.
 */
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalLocationDialog.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/PhysicalToolbar.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtCore/QSet>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace PhysicalLocationCases {

namespace {

// The list as indented "name (type)" lines, each item's children below it.
void listLines(QTreeWidgetItem* item, int depth, QStringList& lines)
{
    // Two spaces per level, so depth 2 gives "    Corporate Office (Building)". The " closed" mark
    // goes only on an item that has children and is not expanded, so a leaf never carries it.
    lines << QString(depth * 2, QLatin1Char(' ')) + item->text(0) + QStringLiteral(" (") + item->text(1)
            + QStringLiteral(")") + (item->childCount() && !item->isExpanded() ? QStringLiteral(" closed") : QString());
    for (int i = 0; i < item->childCount(); ++i)
        listLines(item->child(i), depth + 1, lines);
}

// Holds the small network and the helpers that turn a path into an object, an item or a point in
// the list.
class PhysicalLocationTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        // The order of placing matters: it gives the names Router0, Switch0, PC0 and PC1 and puts
        // the router ahead of the switch in the rack.
        router = place(Device::eRouter, "Router-CX", QPointF(100, 100));
        sw = place(Device::eSwitch, "7134-86", QPointF(300, 100));
        pc0 = place(Device::ePc, "PC-CX", QPointF(100, 300));
        pc1 = place(Device::ePc, "PC-CX", QPointF(300, 300));
        // The only cable of the network; the cable test relies on there being exactly one.
        autoCable(pc1, sw);
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ShiftModifier);
        // Brings the list up to date with the devices placed above before a test looks for their
        // items.
        dialog()->refreshTree();
    }
    void TearDown() override
    {
        // The runner is static and its lambdas capture the fixture or a test's locals, so it has
        // to be cleared before those are gone and another test starts a drag.
        CPhysicalLocationListView::setDragRunner({});
        CShownWindowTest::TearDown();
    }
    Device::CDevice* place(int type, const char* model, const QPointF& point)
    {
        return view()->placeDevice(point, QPixmap(), Device::findDeviceDescriptor(type, model));
    }
    CPhysicalLocationDialog* dialog() const { return window->getLocationDialog(); }
    CPhysicalLocationListView* list() const { return dialog()->listView(); }
    CWorkspace* workspace() const { return window->currentWorkspace(); }
    CPhysicalObject* root() const { return workspace()->physicalRoot(); }
    CPhysicalObject* find(const QString& path) const { return root()->findByPath(path); }
    QTreeWidgetItem* item(const QString& path) const { return dialog()->itemForObject(find(path)); }
    QStringList lines() const
    {
        QStringList all;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            listLines(list()->topLevelItem(i), 0, all);
        return all;
    }
    QPoint centre(QTreeWidgetItem* of) const
    {
        // Scrolling comes first because visualItemRect() is in viewport coordinates, which change
        // when the list scrolls.
        list()->scrollToItem(of);
        return list()->visualItemRect(of).center();
    }
    // Presses on the item, moves past the drag distance and drops the drag on the target.
    void drag(QTreeWidgetItem* from, QTreeWidgetItem* to)
    {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
        const QString target = to->text(0);
        const QPoint start = centre(from);
        const QPoint end = centre(to);
        // Stands in for QDrag::exec(), which would wait for a real pointer. The lambda gets the
        // drag the list has built and plays it through at once, using that drag's own data.
        CPhysicalLocationListView::setDragRunner([this, end](QDrag* running) {
            // Written only when a drag really starts, so a test can clear it first and read an
            // empty text as "no drag".
            dragged = running->mimeData()->text();
            // The events go to the viewport, where Qt's item views receive their drag and drop
            // events, and in the order of a real drag: enter, move, drop.
            QDragEnterEvent enter(end, Qt::MoveAction, running->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list()->viewport(), &enter);
            QDragMoveEvent over(end, Qt::MoveAction, running->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list()->viewport(), &over);
            QDropEvent drop(end, Qt::MoveAction, running->mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(list()->viewport(), &drop);
        });
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, start);
        // Qt measures the distance as |dx| + |dy|. With a start distance of 10 this move is 15 + 3
        // = 18, enough to count as a drag and not a click.
        const QPointF moved = start + QPoint(QApplication::startDragDistance() + 5, 3);
        // A move is caused by no button, hence NoButton, but the left one must be reported as held
        // or the list sees plain hovering.
        QMouseEvent move(QEvent::MouseMove, moved, list()->viewport()->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &move);
        // Ends the press in every case, also when no drag came of it.
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, moved.toPoint());
    }
    QString refusal(const QString& text) const { return QStringLiteral("Cannot Move Object -- Corvalumenix 4.11: ") + text; }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    Device::CDevice* router = nullptr;
    Device::CDevice* sw = nullptr;
    Device::CDevice* pc0 = nullptr;
    Device::CDevice* pc1 = nullptr;
    QString dragged;
};

// The list right after set-up. No line ends in " closed", so comparing with it also checks that
// every place is open.
const QStringList kNewNetwork = {
    "Intercity (Intercity)",
    "  Home City (City)",
    "    Corporate Office (Building)",
    "      Main Wiring Closet (Wiring Closet)",
    "        Rack (Rack)",
    "          Router0 (Device)",
    "          Switch0 (Device)",
    "        Table (Table)",
    "          PC0 (Device)",
    "          PC1 (Device)",
};

} // namespace

// Walks through the list's first state, then through what keeps the label, the Jump button and the
// dock in step with the workspace.
TEST_F(PhysicalLocationTest, TheListShowsTheWholeTreeOpenWithThePlaceShown)
{
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(window->getLocationDock()->widget(), dialog());
    EXPECT_EQ(dialog()->objectName(), "Physical Location");
    EXPECT_EQ(dialog()->windowTitle(), "Physical Locations");
    EXPECT_EQ(dialog()->findChild<QLabel*>(QStringLiteral("m_placeholder")), nullptr);
    EXPECT_EQ(list()->headerItem()->text(0), "Name");
    EXPECT_EQ(list()->headerItem()->text(1), "Type");
    EXPECT_EQ(lines(), kNewNetwork);
    // The root has nowhere to go, so its item lacks the drag flag that the places below it have.
    EXPECT_FALSE(list()->topLevelItem(0)->flags() & Qt::ItemIsDragEnabled);
    EXPECT_TRUE(item(QStringLiteral("Intercity,Home City"))->flags() & Qt::ItemIsDragEnabled);
    // The rack holds the router from slot 5 and the switch after it; the PC's place path ends at its table.
    CPhysicalObject* rack = find(QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet,Rack"));
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->getChildObjectAt(0)->getX(), 5);
    // The second run starts 11 slots after the first, 5 + 11 = 16, so the two devices do not
    // overlap.
    EXPECT_EQ(rack->getChildObjectAt(1)->getX(), 16);
    EXPECT_EQ(root()->getPath(pc0), "Intercity,Home City,Corporate Office,Main Wiring Closet,Table,PC0");
    EXPECT_EQ(dialog()->m_currentLocLbl->text(), "Current Location: Intercity");
    workspace()->switchToHomeCloset();
    EXPECT_EQ(dialog()->m_currentLocLbl->text(), "Current Location: Main Wiring Closet");
    // The label gives only the last name of the path; the tool tip gives all of it.
    EXPECT_EQ(dialog()->m_currentLocLbl->toolTip(), "Full Path: Intercity,Home City,Corporate Office,Main Wiring Closet");

    // The list follows the place shown; Jump with a device chosen shows the device's closet.
    workspace()->switchToInterCity();
    EXPECT_EQ(dialog()->m_currentLocLbl->text(), "Current Location: Intercity");
    list()->setCurrentItem(item(QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet,Table,PC1")));
    // A device is not a place that can be shown, so the jump ends at the closet around its table.
    QTest::mouseClick(dialog()->m_jumpBtn, Qt::LeftButton);
    EXPECT_EQ(workspace()->getCurrentLocation(), workspace()->homeCloset());
    EXPECT_EQ(dialog()->m_currentLocLbl->text(), "Current Location: Main Wiring Closet");

    // Type texts, and Shift+N shows the dock; hiding it releases the bar's button.
    EXPECT_EQ(CPhysicalLocationDialog::typeText(9), "Unknown");
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ShiftModifier);
    EXPECT_FALSE(window->getLocationDock()->isHidden());
    EXPECT_TRUE(window->getPhysicalToolbar()->m_navigationBtn->isDown());
    // Hidden directly and not by Shift+N, which shows that the button follows the dock however it
    // is closed.
    window->getLocationDock()->hide();
    EXPECT_FALSE(window->getPhysicalToolbar()->m_navigationBtn->isDown());
}

// Runs one table of forbidden drops, each of which must give exactly one message and leave the
// list as it was.
TEST_F(PhysicalLocationTest, MovesThePlacesDoNotAllowAreRefusedWithTheirMessage)
{
    const QString closet = QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet");
    // A second closet is needed as the target for dropping a closet on a closet. The list is
    // refreshed so that it has an item to drop on.
    workspace()->addCloset(find(QStringLiteral("Intercity,Home City")));
    dialog()->refreshTree();
    QStringList before = lines();
    struct Case {
        QString from;
        QString to;
        QString message;
    };
    // A rack or table may not be moved anywhere, so its message names no target. For the rest the
    // pair decides, and the message names both ends, even when they are the same object.
    const Case cases[] = {
        { closet + ",Rack", "Intercity,Home City", "Moving Rack is not allowed" },
        { closet + ",Table", closet, "Moving Table is not allowed" },
        // Onto itself: the same place twice.
        { "Intercity,Home City", "Intercity,Home City", "Moving Home City to Home City is not allowed" },
        { closet, "Intercity,Home City,Wiring Closet", "Moving Main Wiring Closet to Wiring Closet is not allowed" },
        { "Intercity,Home City,Corporate Office", closet, "Moving Corporate Office to Main Wiring Closet is not allowed" },
        { closet + ",Table,PC0", closet + ",Rack", "Moving PC0 to Rack is not allowed" },
        { closet + ",Rack,Router0", closet + ",Table", "Moving Router0 to Table is not allowed" },
        { closet + ",Rack,Router0", closet + ",Rack,Switch0", "Moving Router0 to Switch0 is not allowed" },
        { closet + ",Rack,Router0", closet + ",Rack,Router0", "Moving Router0 to Router0 is not allowed" },
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the single warning expected below can only come from this
        // drop.
        seam.warnings.clear();
        drag(item(c.from), item(c.to));
        // Stops the test on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(seam.warnings.size(), 1u) << c.from.toStdString();
        EXPECT_EQ(seam.warnings[0], refusal(c.message));
        // Compares names, types, order and open state together, so a refused drop may not even
        // close a branch.
        EXPECT_EQ(lines(), before) << c.from.toStdString();
    }
    // The Intercity is not dragged at all.
    seam.warnings.clear();
    // Emptied first: the text of the last refused drag would otherwise still be there.
    dragged.clear();
    drag(list()->topLevelItem(0), item(QStringLiteral("Intercity,Home City")));
    EXPECT_TRUE(dragged.isEmpty());
    EXPECT_TRUE(seam.warnings.empty());
}

// Makes four moves in a row, each starting from the tree the one before it left, so the paths
// change along the way.
TEST_F(PhysicalLocationTest, AllowedMovesRearrangeTheTreeAndTheList)
{
    const QString closet = QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet");
    // Kept as a pointer across the move: the object gets a new parent and is not created anew, so
    // it must still be the home closet afterwards.
    CPhysicalObject* home = workspace()->homeCloset();
    const int x = home->getX();
    // The closet into the city: its place on the map is kept.
    drag(item(closet), item(QStringLiteral("Intercity,Home City")));
    EXPECT_EQ(dragged, "Main Wiring Closet");
    EXPECT_TRUE(seam.warnings.empty());
    EXPECT_EQ(home->getParentObject(), find(QStringLiteral("Intercity,Home City")));
    EXPECT_EQ(home->getX(), x);
    EXPECT_EQ(workspace()->homeCloset(), home);
    const QString moved = QStringLiteral("Intercity,Home City,Main Wiring Closet");
    EXPECT_NE(item(moved), nullptr);
    EXPECT_EQ(item(moved)->parent(), item(QStringLiteral("Intercity,Home City")));

    // A PC dropped on the table stays on a table of that closet; a rack device dropped on a city stands there.
    drag(item(moved + ",Table,PC0"), item(moved + ",Table"));
    EXPECT_TRUE(seam.warnings.empty());
    EXPECT_NE(find(moved + ",Table,PC0"), nullptr);
    drag(item(moved + ",Rack,Router0"), item(QStringLiteral("Intercity,Home City")));
    // Looked up by its device, since its path has just changed.
    CPhysicalObject* routerNode = root()->findDeviceNode(router);
    ASSERT_NE(routerNode, nullptr);
    EXPECT_EQ(routerNode->getParentObject(), find(QStringLiteral("Intercity,Home City")));
    EXPECT_EQ(root()->getPath(router), "Intercity,Home City,Router0");
    // The switch keeps its run in the rack, and the router's run is free again.
    CPhysicalObject* rack = find(moved + ",Rack");
    ASSERT_NE(rack, nullptr);
    // Only Switch0 is left in the rack.
    EXPECT_EQ(rack->getChildCount(), 1u);
    // And back into the closet, where it takes the first free run.
    drag(item(QStringLiteral("Intercity,Home City,Router0")), item(moved));
    // The drop was on the closet, yet the router lands in the rack: the closet picks the furniture
    // that suits the device.
    EXPECT_EQ(root()->getPath(router), moved + ",Rack,Router0");
    // Switch0 still starts at 16, so the run from 5 is the first one free.
    EXPECT_EQ(root()->findDeviceNode(router)->getX(), 5);
    EXPECT_TRUE(seam.warnings.empty());
}

// Follows one cable while PC1 leaves the closet and returns. A cable is recorded at the place that
// contains both of its ends, between the two children of that place that lead to them.
TEST_F(PhysicalLocationTest, ACabledDeviceTakesItsCableRecordsAlongWhenItMoves)
{
    const QString closet = QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet");
    CPhysicalObject* city = find(QStringLiteral("Intercity,Home City"));
    CPhysicalObject* building = find(QStringLiteral("Intercity,Home City,Corporate Office"));
    CPhysicalObject* home = workspace()->homeCloset();
    // PC1 is cabled to Switch0: the closet records the cable between its table and its rack.
    ASSERT_EQ(home->getCableCount(), 1);
    // Remembered so that the record found later can be shown to be for the same link, not a new
    // one.
    Link::CLink* link = home->getCableInfo(0)->link;
    drag(item(closet + ",Table,PC1"), item(QStringLiteral("Intercity,Home City")));
    ASSERT_TRUE(seam.warnings.empty());
    CPhysicalObject* pcNode = root()->findDeviceNode(pc1);
    ASSERT_EQ(pcNode->getParentObject(), city);
    // Now the city holds the cable, between PC1's node and the building; the closet's table side is gone.
    ASSERT_EQ(city->getCableCount(), 1);
    const CPhysicalObject::CCableInfo* up = city->getCableInfo(0);
    EXPECT_EQ(up->link, link);
    // PC1 stands directly in the city, while Switch0 is further down inside the building, so these
    // two are the city's children on the cable's way. Which of them is childA is not fixed, so
    // both orders pass.
    EXPECT_TRUE((up->childA == pcNode && up->childB == building) || (up->childB == pcNode && up->childA == building));
    // The closet may have kept other records or none; what matters is that none still points to
    // the node that left.
    for (int i = 0; i < home->getCableCount(); ++i) {
        EXPECT_NE(home->getCableInfo(i)->childA, pcNode);
        EXPECT_NE(home->getCableInfo(i)->childB, pcNode);
    }
    // The closet view is drawn with what is left, and the PC comes back onto a table of the closet.
    workspace()->switchToHomeCloset();
    drag(item(QStringLiteral("Intercity,Home City,PC1")), item(closet));
    ASSERT_TRUE(seam.warnings.empty());
    EXPECT_EQ(root()->getPath(pc1), closet + ",Table,PC1");
    // Both ends are inside the closet again, so the record goes back there and the city keeps
    // none.
    EXPECT_EQ(city->getCableCount(), 0);
    ASSERT_EQ(home->getCableCount(), 1);
    // A record with an end missing would pass the count above, so both ends are checked.
    EXPECT_NE(home->getCableInfo(0)->childA, nullptr);
    EXPECT_NE(home->getCableInfo(0)->childB, nullptr);
    workspace()->switchToHomeCloset();
    EXPECT_NE(workspace()->rackView(), nullptr);
}

TEST_F(PhysicalLocationTest, APlaceIsNeverMovedIntoItsOwnSubtree)
{
    // A tree read from a file may nest a city inside a building.
    CPhysicalObject* building = find(QStringLiteral("Intercity,Home City,Corporate Office"));
    // By type alone a building may stand in a city, as Corporate Office does in Home City. Here
    // the target lies inside the dragged building, and moving it there would make a loop cut off
    // from the root.
    auto* inner = new CPhysicalObject(CPhysicalObject::eCity, QStringLiteral("Inner City"), building);
    dialog()->refreshTree();
    const QStringList before = lines();
    drag(item(QStringLiteral("Intercity,Home City,Corporate Office")), dialog()->itemForObject(inner));
    ASSERT_EQ(seam.warnings.size(), 1u);
    EXPECT_EQ(seam.warnings[0], refusal("Moving Corporate Office to Inner City is not allowed"));
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(building->getParentObject(), find(QStringLiteral("Intercity,Home City")));
    // The workspace refuses it too, whoever asks.
    CPhysicalObject* object = building;
    // Goes past the list and its check, straight to the workspace; an unchanged parent shows that
    // it refuses by itself.
    workspace()->moveObject(object, inner);
    EXPECT_EQ(building->getParentObject(), find(QStringLiteral("Intercity,Home City")));
}

// Covers the two ends of a hover: data the list must not take, and a drag of its own that waits
// over a closed place.
TEST_F(PhysicalLocationTest, ForeignDropsAreRefusedAndAHeldDragOpensAClosedPlace)
{
    QTreeWidgetItem* city = item(QStringLiteral("Intercity,Home City"));
    const QPoint spot = centre(city);
    // Text from elsewhere, and this list's type with a handle of no running drag.
    QMimeData text;
    text.setText(QStringLiteral("Main Wiring Closet"));
    QMimeData forged;
    // The type is right but the handle belongs to no drag in progress, so recognising the type
    // alone is not enough to accept it.
    forged.setData(CPhysicalLocationListView::dragType(), "12345");
    for (QMimeData* data : { &text, &forged }) {
        QDragEnterEvent enter(spot, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &enter);
        EXPECT_FALSE(enter.isAccepted());
        // Sent although the enter was refused, so the drop handler has to turn the data down
        // without relying on the earlier answer.
        QDropEvent drop(spot, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &drop);
    }
    EXPECT_EQ(lines(), kNewNetwork);
    EXPECT_TRUE(seam.warnings.empty());

    // Held over a closed place, the drag opens it when the timer fires.
    const QString closet = QStringLiteral("Intercity,Home City,Corporate Office,Main Wiring Closet");
    QTreeWidgetItem* table = item(closet + ",Table");
    QTreeWidgetItem* rack = item(closet + ",Rack");
    // The table must be closed for the drag to have something to open.
    table->setExpanded(false);
    const QPoint over = centre(table);
    bool timerArmed = false;
    bool opened = false;
    // Captures the test's locals by reference; they outlive the drag, which runs and ends inside
    // the mouse move sent below.
    CPhysicalLocationListView::setDragRunner([&](QDrag* running) {
        QDragEnterEvent enter(over, Qt::MoveAction, running->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list()->viewport(), &enter);
        // Read while the drag is still over the table, since leaving stops the timer.
        timerArmed = list()->autoOpenTimer()->isActive() && list()->autoOpenTimer()->interval() == 750
            && list()->dropItem() == table;
        // Called directly in place of waiting the 750 ms.
        list()->openFolder();
        opened = table->isExpanded();
        // Leaving instead of dropping ends the hover with nothing moved, so no message may appear.
        QDragLeaveEvent leave;
        QApplication::sendEvent(list()->viewport(), &leave);
    });
    const QPoint start = centre(rack);
    QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, start);
    const QPointF moved = start + QPoint(QApplication::startDragDistance() + 5, 0);
    QMouseEvent move(QEvent::MouseMove, moved, list()->viewport()->mapToGlobal(moved), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(list()->viewport(), &move);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, moved.toPoint());
    EXPECT_TRUE(timerArmed);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(list()->autoOpenTimer()->isActive());
    // Opening the table under the pointer must not take the selection away from the dragged rack.
    EXPECT_EQ(list()->currentItem(), rack);
    EXPECT_TRUE(seam.warnings.empty());
}

TEST_F(PhysicalLocationTest, PictureOfTheIntercityWithItsBarAndTheLocationsIsNotBlank)
{
    // Wide enough for the whole bar beside the view switch.
    window->resize(1240, 760);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ShiftModifier);
    QDockWidget* dock = window->getLocationDock();
    ASSERT_FALSE(dock->isHidden());
    dock->resize(300, 420);
    // Lets the pending layout and show events run, so that the pictures have the new sizes.
    QCoreApplication::processEvents();
    // The locations window floats beside the main window: the picture holds both side by side.
    const QImage main = window->grab().toImage();
    const QImage side = dock->grab().toImage();
    ASSERT_FALSE(main.isNull());
    ASSERT_FALSE(side.isNull());
    // The 8 extra pixels are the gap between the two pictures. With widths of 1240 and 300 and
    // heights of 760 and 420, the result is 1548 x 760.
    QImage shot(main.width() + side.width() + 8, qMax(main.height(), side.height()), QImage::Format_RGB32);
    shot.fill(QColor(200, 200, 200));
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&shot);
        painter.drawImage(0, 0, main);
        painter.drawImage(main.width() + 8, 0, side);
    }
    // Each picture is judged alone, so a good one cannot cover for a blank one and the grey gap
    // adds no colour.
    for (const QImage* part : { &main, &side }) {
        // Samples every third pixel both ways, about one in nine. A blank picture has a single
        // colour; at least 9 different ones are asked for.
        QSet<QRgb> colours;
        for (int y = 0; y < part->height(); y += 3)
            for (int x = 0; x < part->width(); x += 3)
                colours.insert(part->pixel(x, y));
        EXPECT_GT(colours.size(), 8);
    }
    // The picture is written only when the variable names a file; a failed save then fails the
    // test.
    const QString target = qEnvironmentVariable("CX_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }
}

} // namespace PhysicalLocationCases
