#include "gui/workspace/SelectedItems.h"

#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWorkspace.h"
#include "tests/support/SimTime.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>
#include <functional>
#include <memory>

namespace SelectedItemsCases {

namespace {

// Counts the paint events a widget receives.
class CPaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

class SelectionTest : public GuiKit::CShownWorkspaceTest
{
protected:
    void SetUp() override
    {
        CShownWorkspaceTest::SetUp();
        selection = view->getSelectedItems();
    }

    void band(const QPointF& from, const QPointF& to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
        QTest::mouseMove(view->viewport(), at((from + to) / 2));
        QTest::mouseMove(view->viewport(), at(to));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to));
    }
    CComponentItem* place(int type, const QPointF& point)
    {
        return view->findComponentItem(view->placeDevice(point, QPixmap(), GuiKit::firstModel(type)));
    }
    CCanvasNote* note(const QPointF& point, const QString& text)
    {
        CCanvasNote* made = view->placeNote(point);
        made->setText(text);
        view->setEditHidden();
        return made;
    }

    CSelectedItems* selection = nullptr;
};

TEST_F(SelectionTest, SetHoldsEachDeviceOnceAndWalksInKeyOrder)
{
    EXPECT_EQ(selection, workspace->getSelectedItems());
    CComponentItem* pc = place(Device::ePc, QPointF(100, 100));
    CComponentItem* sw = place(Device::eSwitch, QPointF(300, 100));
    CComponentItem* router = place(Device::eRouter, QPointF(500, 100));
    CCanvasLine* line = view->addLine(QPoint(100, 400), QPoint(200, 450), Qt::blue, true);
    CCanvasNote* text = note(QPointF(300, 400), QStringLiteral("Core"));

    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*> { router, line, pc, text, sw })
        selection->addItem(item);
    // A second icon of the same device replaces the entry: still one entry for it.
    selection->addItem(pc);
    ASSERT_EQ(selection->count(), 5);
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*> { pc, sw, router, line, text }) {
        EXPECT_TRUE(item->isSelected());
        EXPECT_TRUE(selection->contains(item));
    }

    // The order is that of the keys (devices for icons, the items themselves for the rest), not of adding.
    std::vector<std::pair<const void*, QGraphicsItem*>> keyed { { pc->getDevice(), pc }, { sw->getDevice(), sw },
        { router->getDevice(), router }, { line, line }, { text, text } };
    std::sort(keyed.begin(), keyed.end(),
        [](const auto& a, const auto& b) { return std::less<const void*>()(a.first, b.first); });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(selection->getAt(i), keyed[static_cast<std::size_t>(i)].second) << i;
    EXPECT_EQ(selection->getAt(5), nullptr);
    EXPECT_EQ(selection->getAt(-1), nullptr);
    EXPECT_EQ(view->selectedItems(), selection->items());
    EXPECT_EQ(workspace->getSelectedItemCount(), 5);

    // Links and labels are never held.
    selection->addItem(view->linkItems().empty() ? nullptr : view->linkItems().front());
    CCanvasNote label(Qt::white, true);
    view->canvas()->addItem(&label);
    selection->addItem(&label);
    EXPECT_EQ(selection->count(), 5);
    EXPECT_FALSE(label.isSelected());
    view->canvas()->removeItem(&label);

    // A geographic icon's entry has no canvas item; a canvas entry has no geographic icon.
    QWidget geoIcon;
    CSelectedItems geo;
    geo.addItem(pc);
    geo.addGeoIcon(&geoIcon);
    ASSERT_EQ(geo.count(), 2);
    const int geoIndex = geo.getGeoIconAt(0) == &geoIcon ? 0 : 1;
    EXPECT_EQ(geo.getAt(geoIndex), nullptr);
    EXPECT_EQ(geo.getGeoIconAt(1 - geoIndex), nullptr);
    EXPECT_EQ(geo.getAt(1 - geoIndex), pc);
    EXPECT_EQ(geo.getGeoIconAt(2), nullptr);
    geo.forgetAll();

    // Removing an item drops its entry and deselects it; an item not held is only deselected.
    selection->removeItem(sw);
    EXPECT_FALSE(sw->isSelected());
    EXPECT_EQ(selection->count(), 4);
    selection->removeItem(sw);
    EXPECT_EQ(selection->count(), 4);
}

TEST_F(SelectionTest, ClearDeselectsWhileForgetAllAndCopiesLeaveTheItemsAsTheyAre)
{
    CComponentItem* pc = place(Device::ePc, QPointF(100, 100));
    CComponentItem* sw = place(Device::eSwitch, QPointF(300, 100));
    selection->addItem(pc);
    selection->addItem(sw);

    {
        // A copy holds the same entries and flag; making and dropping it selects and deselects nothing.
        selection->setImmediateRepaint(false);
        CSelectedItems copy(*selection);
        EXPECT_EQ(copy.count(), 2);
        EXPECT_FALSE(copy.immediateRepaint());
        EXPECT_EQ(copy.items(), selection->items());
        CSelectedItems assigned;
        assigned = copy;
        EXPECT_EQ(assigned.count(), 2);
        selection->setImmediateRepaint(true);
    }
    EXPECT_TRUE(pc->isSelected());
    EXPECT_TRUE(sw->isSelected());

    selection->clear();
    EXPECT_EQ(selection->count(), 0);
    EXPECT_FALSE(pc->isSelected());
    EXPECT_FALSE(sw->isSelected());

    selection->addItem(pc);
    selection->addItem(sw);
    selection->forgetAll();
    EXPECT_EQ(selection->count(), 0);
    EXPECT_TRUE(pc->isSelected()) << "forgetting leaves the items drawn as selected";
    EXPECT_TRUE(sw->isSelected());
}

TEST_F(SelectionTest, RepaintFlagGoesToTheItemsAndOnlyWhenOnRepaintsAtOnce)
{
    CComponentItem* pc = place(Device::ePc, QPointF(100, 100));
    CCanvasNote* text = note(QPointF(300, 300), QStringLiteral("Lab"));
    CCanvasRectangle* box = view->addRectangle(QPoint(500, 500), QPoint(560, 540), Qt::red, true, false);
    QApplication::processEvents();
    CPaintCounter counter;
    view->viewport()->installEventFilter(&counter);

    // Off: the items take the flag and wait for the next update of the canvas.
    selection->setImmediateRepaint(false);
    selection->addItem(pc);
    selection->addItem(text);
    selection->addItem(box);
    EXPECT_FALSE(pc->immediateRepaint());
    EXPECT_FALSE(text->immediateRepaint());
    EXPECT_FALSE(box->immediateRepaint());
    EXPECT_EQ(counter.paints, 0);

    // On: a change of selection paints the icon and the note before the event loop runs again.
    selection->setImmediateRepaint(true);
    selection->removeItem(pc);
    EXPECT_TRUE(pc->immediateRepaint());
    EXPECT_GE(counter.paints, 1);
    const int afterIcon = counter.paints;
    selection->removeItem(text);
    EXPECT_TRUE(text->immediateRepaint());
    EXPECT_GT(counter.paints, afterIcon);
    selection->removeItem(box);
    EXPECT_TRUE(box->immediateRepaint());

    // The rubber band switches it off while it selects and on again afterwards.
    band(QPointF(20, 20), QPointF(200, 200));
    ASSERT_EQ(selection->count(), 1);
    EXPECT_TRUE(selection->immediateRepaint());
    EXPECT_FALSE(pc->immediateRepaint()) << "the band adds with the flag off";
    view->viewport()->removeEventFilter(&counter);
}

TEST_F(SelectionTest, RubberBandClicksAndShiftClicksFillTheSetAndDeleteEmptiesIt)
{
    CComponentItem* pc = place(Device::ePc, QPointF(100, 100));
    CComponentItem* sw = place(Device::eSwitch, QPointF(300, 100));
    CComponentItem* far = place(Device::ePc, QPointF(700, 600));
    CCanvasNote* text = note(QPointF(200, 180), QStringLiteral("Desk"));
    view->addItem(QStringLiteral("Auto"), nullptr, false);
    click(pc->centrePoint());
    click(sw->centrePoint());
    ASSERT_EQ(network.getNumberOfLinks(), 1u);

    // The band takes the icons and the note it touches, never the link between them.
    band(QPointF(20, 20), QPointF(400, 220));
    EXPECT_EQ(selection->count(), 3);
    EXPECT_TRUE(selection->contains(pc));
    EXPECT_TRUE(selection->contains(sw));
    EXPECT_TRUE(selection->contains(text));
    EXPECT_FALSE(selection->contains(far));

    // A click on an item not selected makes it the only one; Shift adds to the selection.
    click(far->centrePoint());
    EXPECT_EQ(selection->items(), std::vector<QGraphicsItem*> { far });
    EXPECT_FALSE(pc->isSelected());
    click(pc->centrePoint(), Qt::ShiftModifier);
    EXPECT_EQ(selection->count(), 2);
    // A click on empty canvas empties it.
    click(QPointF(900, 50));
    EXPECT_EQ(selection->count(), 0);

    // Deleting what the band took asks once and leaves nothing held.
    band(QPointF(20, 20), QPointF(400, 220));
    ASSERT_EQ(selection->count(), 3);
    prompt.answers = { 0 }; // Yes
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].text, QStringLiteral("Do you want to delete the 3 selected items?"));
    EXPECT_EQ(selection->count(), 0);
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    EXPECT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_TRUE(view->itemsOfType(CCanvasNote::Type).empty());

    // The delete tool on a selected device leaves no entry behind.
    selection->addItem(far);
    view->doDelete();
    click(far->centrePoint());
    EXPECT_EQ(network.getNumberOfDevices(), 0u);
    EXPECT_EQ(selection->count(), 0);
}

TEST_F(SelectionTest, ClusterIsMadeFromTheSetAndOnlyWhatIsShownStaysSelected)
{
    CComponentItem* pc = place(Device::ePc, QPointF(100, 100));
    CComponentItem* sw = place(Device::eSwitch, QPointF(300, 100));
    CComponentItem* other = place(Device::ePc, QPointF(600, 400));
    band(QPointF(20, 20), QPointF(400, 220));
    ASSERT_EQ(selection->count(), 2);
    view->createCluster();
    EXPECT_EQ(selection->count(), 0);
    EXPECT_FALSE(pc->isSelected());
    EXPECT_FALSE(sw->isSelected());
    CClusterItem* cluster = nullptr;
    for (CComponentItem* icon : view->icons())
        if (icon->type() == CClusterItem::Type)
            cluster = static_cast<CClusterItem*>(icon);
    ASSERT_NE(cluster, nullptr);

    // A cluster icon is held by its cluster; opening it drops what is no longer shown.
    selection->addItem(cluster);
    selection->addItem(cluster);
    selection->addItem(other);
    EXPECT_EQ(selection->count(), 2);
    view->showClusterContents(cluster->getCluster()->getId());
    EXPECT_EQ(selection->count(), 0);
    EXPECT_FALSE(other->isSelected());
    selection->addItem(pc);
    view->showClusterContents(QStringLiteral("1-1"));
    EXPECT_EQ(selection->count(), 0);
}

TEST_F(SelectionTest, KeyboardSelectsTheFocusedIconAndMovesWhatTheSetHolds)
{
    CComponentItem* pc = place(Device::ePc, QPointF(100, 100));
    CComponentItem* sw = place(Device::eSwitch, QPointF(300, 100));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(view->isFocusShown());
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(selection->items(), std::vector<QGraphicsItem*> { sw });

    // Control+Left moves the focus to the PC, and what the set holds (the switch) two pixels left.
    const QPointF pcBefore = pc->pos();
    const QPointF swBefore = sw->pos();
    QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(sw->pos(), swBefore - QPointF(2, 0));
    EXPECT_EQ(pc->pos(), pcBefore);
    EXPECT_EQ(selection->count(), 1);

    // Moving hid the focus: Escape now empties the set.
    EXPECT_FALSE(view->isFocusShown());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ(selection->count(), 0);
    EXPECT_FALSE(sw->isSelected());
}

} // namespace

} // namespace SelectedItemsCases
