/*
 * Exercises notes, shapes, clusters, keyboard focus, pasting and interface locks by sending mouse
 * and key events to a shown logical view, then reading its items and the network back. Questions,
 * menus and boxes are answered from queues filled before the click that raises them, and checked
 * from what the prompt and the seam recorded. A new cluster lands in the cluster shown at that
 * moment, so tests that nest them enter one before making the next. The paste tests feed XML
 * elements to the view, where the paste flag separates a paste from a restore.
 */
#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWorkspace.h"
#include "tests/support/SimTime.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsScene>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace ClustersNotesCases {

namespace {

// Adds to the shown workspace the gestures these tests share. Points are scene coordinates, turned
// into viewport ones by at(), so expected positions can be written as they stand on the canvas.
class AnnotationsTest : public GuiKit::CShownWorkspaceTest
{
protected:
    void drag(const QPointF& from, const QPointF& to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at(from));
        // Built by hand so that the move carries the left button as held. With no button in its
        // state the event would be a plain hover between press and release, not a drag.
        QMouseEvent move(QEvent::MouseMove, at(to), view->viewport()->mapToGlobal(at(to)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at(to));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Keys go to the view itself, while the mouse helpers aim at its viewport.
        QTest::keyClick(view, static_cast<Qt::Key>(key), modifiers);
    }
    Device::CDevice* place(int type, const QPointF& point)
    {
        // Uses the first registered model of the type, so a test relies on the kind of device and
        // not on a certain model. The empty pixmap leaves the tests without a picture of their own
        // to supply.
        return view->placeDevice(point, QPixmap(), GuiKit::firstModel(type));
    }
    CComponentItem* icon(Device::CDevice* device) const { return view->findComponentItem(device); }
    void select(std::initializer_list<QGraphicsItem*> items)
    {
        // Cleared first, so that the selection is exactly the given items whatever an earlier step
        // left selected. No mouse event is sent, so the current tool does not react.
        view->clearSelectedItems();
        for (QGraphicsItem* item : items)
            view->getSelectedItems()->addItem(item);
    }
    CClusterItem* newestCluster() const
    {
        // Walks from the back because the newest icon is expected last in the list. The result is
        // null when no cluster is left, and a later createCluster changes what it returns, so
        // tests keep the pointer they need.
        for (auto it = view->icons().rbegin(); it != view->icons().rend(); ++it)
            if ((*it)->type() == CClusterItem::Type)
                return static_cast<CClusterItem*>(*it);
        return nullptr;
    }
};

TEST_F(AnnotationsTest, NoteToolPlacesANoteThatIsTypedInPlaceAndAnEmptyNoteGoes)
{
    view->doNote();
    click(QPointF(200, 150));
    CCanvasNote* note = view->editedNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(view->noteFrame()->isVisible());
    // The note tool serves for one note: placing it brings the select tool back, which is why
    // doNote is called again for the second note below.
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
    EXPECT_EQ(note->pos(), QPointF(200, 150));
    // This is the id of the root cluster, the top level of the canvas.
    EXPECT_EQ(note->getClusterId(), QStringLiteral("1-1"));
    // The first note of a fresh view gets this height. The second one is expected at 40001, so the
    // count goes up by one for a note and is not moved by reopening the first.
    EXPECT_EQ(note->zValue(), 40000.0);
    QTest::keyClicks(view->noteEditor(), QStringLiteral("Core"));
    QTest::keyClick(view->noteEditor(), Qt::Key_Return);
    // The note keeps the empty last line with a space; the editor holds what was typed.
    EXPECT_EQ(note->text(), QStringLiteral("Core\n "));
    EXPECT_EQ(view->noteEditor()->toPlainText(), QStringLiteral("Core\n"));
    EXPECT_GE(view->noteFrame()->width(), static_cast<int>(note->sceneBoundingRect().width()));

    // Losing the focus closes the editor; the typed note stays.
    view->setEditHidden();
    EXPECT_FALSE(view->noteFrame()->isVisible());
    EXPECT_EQ(view->editedNote(), nullptr);
    // The count is taken after the editor closed, since closing is the moment at which an empty
    // note would be removed.
    ASSERT_EQ(view->itemsOfType(CCanvasNote::Type).size(), 1u);

    // A click on the note opens the editor with its text again.
    click(note->sceneBoundingRect().center());
    EXPECT_EQ(view->editedNote(), note);
    EXPECT_TRUE(view->noteFrame()->isVisible());
    view->setEditHidden();

    // A note left empty goes when the editor closes; the next one is one step higher.
    view->doNote();
    click(QPointF(400, 300));
    ASSERT_NE(view->editedNote(), nullptr);
    EXPECT_EQ(view->editedNote()->zValue(), 40001.0);
    view->setEditHidden();
    // Still one: the first note kept its text, and the second was never typed into.
    EXPECT_EQ(view->itemsOfType(CCanvasNote::Type).size(), 1u);
}

TEST_F(AnnotationsTest, ShapesAreDrawnByDraggingInThePalettesColourAndFill)
{
    // The sizes fit (d + 1) * 2.75 with the fraction cut, d being the drag along one axis. A drag
    // of 10 and 0 gives 11 * 2.75 = 30.25 and 2.75, so 30 and 2; a drag of -10 and -20 gives
    // -24.75 and -52.25, so 24 and 52 without the sign.
    struct Case {
        QPointF to;
        double width;
        double height;
    };
    // An ellipse stands centred on the press point, 2.75 times the dragged span.
    for (const Case& row : { Case { QPointF(110, 100), 30, 2 }, Case { QPointF(90, 80), 24, 52 } }) {
        // Chosen again in each round, because a finished shape sets the draw mode back to 0.
        view->setDrawMode(3);
        drag(QPointF(100, 100), row.to);
        EXPECT_EQ(view->getDrawMode(), 0);
        // The newest ellipse is expected last in the list, so back() is the one just drawn and the
        // first round's stays at the front.
        auto* ellipse = static_cast<CCanvasEllipse*>(view->itemsOfType(CCanvasEllipse::Type).back());
        EXPECT_EQ(ellipse->pos(), QPointF(100, 100));
        // Compared without the sign, as the second drag runs left and up and only the extent
        // matters here.
        EXPECT_EQ(std::fabs(ellipse->width()), row.width);
        EXPECT_EQ(std::fabs(ellipse->height()), row.height);
        EXPECT_TRUE(ellipse->isSelected());
        EXPECT_EQ(ellipse->getClusterId(), QStringLiteral("1-1"));
    }
    EXPECT_EQ(view->itemsOfType(CCanvasEllipse::Type).size(), 2u) << "each step replaces the shape of the last";

    // A rectangle dragged up and to the left spans the same two points; the palette's fill decides.
    view->setDrawColor(QColor(0, 128, 255));
    // Colour and fill are set before the drag, as the shape takes both from the palette when it is
    // drawn.
    view->setFillChoice(1);
    view->setDrawMode(2);
    drag(QPointF(300, 300), QPointF(250, 260));
    auto* rectangle = static_cast<CCanvasRectangle*>(view->itemsOfType(CCanvasRectangle::Type).front());
    // Both end points count as part of the rectangle: from 250 to 300 is 51 wide and from 260 to
    // 300 is 41 high. The corner is the upper left one although the drag began at the lower right.
    EXPECT_EQ(rectangle->sceneRectangle(), QRectF(250, 260, 51, 41));
    EXPECT_TRUE(rectangle->isFilled());
    EXPECT_EQ(rectangle->pen().color(), QColor(0, 128, 255));
    // A shape from a file takes its own fill whatever the palette says.
    EXPECT_FALSE(view->addRectangle(QPoint(1, 1), QPoint(5, 5), Qt::red, true, false)->isFilled());

    view->setDrawMode(1);
    drag(QPointF(500, 100), QPointF(600, 150));
    auto* line = static_cast<CCanvasLine*>(view->itemsOfType(CCanvasLine::Type).front());
    // A line keeps its two points exactly and in the order drawn, without the extra unit a
    // rectangle gains.
    EXPECT_EQ(line->sceneStart(), QPointF(500, 100));
    EXPECT_EQ(line->sceneEnd(), QPointF(600, 150));
}

// Follows one network of a switch and three PCs through all levels of nesting. Each part builds on
// the one before, so the shown cluster and the selection carry over from step to step.
TEST_F(AnnotationsTest, ClustersFoldTheSelectionAndOpenWithTheirLinksDrawnToTheirIcons)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 200));
    Device::CDevice* pc0 = place(Device::ePc, QPointF(200, 400));
    Device::CDevice* pc1 = place(Device::ePc, QPointF(400, 400));
    Device::CDevice* outside = place(Device::ePc, QPointF(700, 400));
    // Each PC is clicked first and the switch second. That gives two links that will lie inside
    // the cluster and one, from the outside PC, that will cross its border.
    for (Device::CDevice* pc : { pc0, pc1, outside }) {
        view->addItem(QStringLiteral("Auto"), nullptr, false);
        click(icon(pc)->centrePoint());
        click(icon(sw)->centrePoint());
    }
    ASSERT_EQ(view->linkItems().size(), 3u);

    // Nothing selected: nothing to cluster.
    view->clearSelectedItems();
    view->createCluster();
    // The recorded box is its caption, a colon and its text. back() is used because earlier steps
    // may have left boxes of their own.
    EXPECT_EQ(seam.informations.back(), QStringLiteral("Cluster Info: Select Component(s) to cluster."));

    select({ icon(sw), icon(pc0), icon(pc1) });
    view->createCluster();
    CClusterItem* cluster = newestCluster();
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(cluster->getName(), QStringLiteral("Cluster0"));
    // An id is the level, a dash, the digits of the holding cluster's id after its own dash, and
    // the number among its siblings. Below 1-1 comes 2-1#1, below that 3-11#1, and below that
    // 4-111#1.
    EXPECT_EQ(cluster->getCluster()->getId(), QStringLiteral("2-1#1"));
    EXPECT_EQ(cluster->getHolderId(), QStringLiteral("1-1"));
    // The icon stands at the mean of the folded devices, not at the middle of the area they cover:
    // x is (300 + 200 + 400) / 3 = 300 and y is (200 + 400 + 400) / 3 = 333 with the fraction cut,
    // where the middle would be 300.
    EXPECT_EQ(cluster->centrePoint(), QPointF(300, 333));
    for (Device::CDevice* device : { sw, pc0, pc1 }) {
        // Folding keeps the devices' icons in the view. They are only hidden and given the
        // cluster's id, so icon() still finds them.
        EXPECT_FALSE(icon(device)->isVisible());
        EXPECT_EQ(icon(device)->clusterId(), QStringLiteral("2-1#1"));
    }
    // Links inside the cluster are hidden; the one leaving it is drawn to the icon.
    int shown = 0;
    for (CConnectionItem* link : view->linkItems())
        if (link->isVisible()) {
            ++shown;
            // Either end may be the one at the cluster's icon, so the test does not depend on the
            // direction in which the cable was drawn.
            EXPECT_TRUE(link->getStartPoint() == cluster->centrePoint() || link->getEndPoint() == cluster->centrePoint());
        }
    EXPECT_EQ(shown, 1);

    // A click opens the cluster: its devices show, the link to the outside runs off beyond the far device.
    click(cluster->centrePoint() + QPointF(0, -10));
    EXPECT_EQ(view->getParentCluster()->getId(), QStringLiteral("2-1#1"));
    EXPECT_TRUE(icon(sw)->isVisible());
    EXPECT_FALSE(icon(outside)->isVisible());
    EXPECT_FALSE(cluster->isVisible());
    int visible = 0;
    for (CConnectionItem* link : view->linkItems())
        visible += link->isVisible();
    // The two inner links show again, and the one to the outside PC still shows although that PC
    // itself is hidden.
    EXPECT_EQ(visible, 3);
    EXPECT_TRUE(view->isDeviceInCurrentCluster(sw));
    EXPECT_FALSE(view->isDeviceInCurrentCluster(outside));

    // Inside it, a second cluster of the switch and one PC is level 3; the next one made beside is Cluster1.
    select({ icon(sw), icon(pc0) });
    view->createCluster();
    CClusterItem* inner = newestCluster();
    EXPECT_EQ(inner->getCluster()->getId(), QStringLiteral("3-11#1"));
    // The name Cluster0 is used again although the holding cluster bears it too: the numbering
    // starts anew inside a cluster, so a name alone does not identify one.
    EXPECT_EQ(inner->getName(), QStringLiteral("Cluster0"));
    select({ icon(pc1) });
    view->createCluster();
    EXPECT_EQ(newestCluster()->getName(), QStringLiteral("Cluster1"));
    EXPECT_EQ(newestCluster()->getCluster()->getId(), QStringLiteral("3-11#2"));

    // The cluster icon that stands for a device two levels down, seen from the root.
    EXPECT_EQ(view->getCurrentClusterItem(icon(sw), view->rootCluster()), cluster);
    // This PC lies directly in the root, where its own icon is shown, so no cluster icon stands
    // for it.
    EXPECT_EQ(view->getCurrentClusterItem(icon(outside), view->rootCluster()), nullptr);

    // Level 4 is the last: a cluster inside a level-4 cluster without sub-clusters is refused.
    view->showClusterContents(inner->getCluster()->getId());
    select({ icon(sw) });
    view->createCluster();
    CClusterItem* deepest = newestCluster();
    EXPECT_EQ(deepest->getCluster()->getId(), QStringLiteral("4-111#1"));
    view->showClusterContents(deepest->getCluster()->getId());
    select({ icon(sw) });
    view->createCluster();
    EXPECT_EQ(seam.informations.back(),
        QStringLiteral("Cluster Info: The cluster cannot be created.  Clustering is limited to 4 levels only."));
    // The newest cluster is unchanged, so the refusal left nothing half made behind.
    EXPECT_EQ(newestCluster(), deepest);
}

// Builds an outer cluster with an inner one that holds the first PC, then tries to move the outer
// one into the inner. Such a move would cut both off from the root.
TEST_F(AnnotationsTest, AClusterNeverMovesIntoItsOwnSubtree)
{
    Device::CDevice* a = place(Device::ePc, QPointF(100, 100));
    // This PC is never selected. It stays at the top level to the end and shows that the moves and
    // the deletion touch just what they name.
    Device::CDevice* b = place(Device::ePc, QPointF(300, 100));
    Device::CDevice* c = place(Device::ePc, QPointF(500, 100));
    select({ icon(a) });
    view->createCluster();
    CClusterItem* outer = newestCluster();
    view->showClusterContents(outer->getCluster()->getId());
    select({ icon(a) });
    view->createCluster();
    CClusterItem* inner = newestCluster();
    // Back to the root, so that the outer cluster's icon and the third PC can be selected
    // together.
    view->showClusterContents(QStringLiteral("1-1"));

    // With the outer cluster and another device selected, the outer cluster's own subtree is no target.
    select({ outer, icon(c) });
    for (const auto& [target, depth] : view->moveTargets()) {
        EXPECT_NE(target, outer->getCluster());
        // Both are checked, because the ban covers the moved cluster itself and also what lies
        // below it.
        EXPECT_NE(target, inner->getCluster());
    }
    // A null target is answered with false, and the selection is still there for the real attempt
    // that follows.
    EXPECT_FALSE(view->addItemToCluster(nullptr));
    view->addItemToCluster(inner->getCluster());
    // Both clusters are called Cluster0 here, as each was the first one made in its holder, hence
    // the same name twice.
    EXPECT_EQ(seam.informations.back(), QStringLiteral("Logical Workspace: Cannot move Cluster0 to Cluster0"));
    EXPECT_EQ(outer->getCluster()->getParent(), view->rootCluster());
    EXPECT_EQ(inner->getCluster()->getParent(), outer->getCluster());
    // The move is judged item by item: the refused cluster does not hold back the PC selected with
    // it.
    EXPECT_EQ(icon(c)->clusterId(), inner->getCluster()->getId()) << "the other item of the move went";

    // Dissolving the outer cluster hands its sub-cluster to the root, renumbered.
    view->uncluster(outer);
    EXPECT_EQ(inner->getCluster()->getParent(), view->rootCluster());
    EXPECT_EQ(inner->getHolderId(), QStringLiteral("1-1"));
    // The level is read from the id, so this shows that the inner cluster was given a new id,
    // going from level 3 to level 2, and not just a new parent.
    EXPECT_EQ(CClusterObject::levelOf(inner->getCluster()->getId()), 2);
    // The devices inside must take over the new id as well, since a device knows its cluster by
    // that id.
    EXPECT_EQ(icon(c)->clusterId(), inner->getCluster()->getId());

    // Deleting a cluster with its contents takes its devices out of the network.
    const unsigned before = network.getNumberOfDevices();
    view->deleteClusterItem(inner);
    // The inner cluster holds the first PC from the start and the third one from the move, so
    // three devices become one.
    EXPECT_EQ(network.getNumberOfDevices(), before - 2);
    EXPECT_EQ(icon(b)->clusterId(), QStringLiteral("1-1"));
    EXPECT_EQ(view->rootCluster()->getChildCount(), 0);
}

TEST_F(AnnotationsTest, KeyboardFocusesMovesAndStepsThroughTheVisibleLinks)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* left = place(Device::ePc, QPointF(100, 300));
    Device::CDevice* right = place(Device::ePc, QPointF(500, 300));
    Device::CDevice* low = place(Device::ePc, QPointF(300, 500));
    // Cabled in an order that differs from the PCs' order from left to right, so that stepping
    // through the links by position cannot pass by following the order in which they were made.
    for (Device::CDevice* pc : { right, left, low }) {
        view->addItem(QStringLiteral("Auto"), nullptr, false);
        click(icon(pc)->centrePoint());
        click(icon(sw)->centrePoint());
    }
    // The view needs the keyboard focus before the first key, as the focus frame and the arrows
    // belong to it.
    view->setFocus();

    // Control+Space frames the last placed icon; the arrows go to the nearest icon that way.
    key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(view->isFocusShown());
    EXPECT_EQ(view->focusedItem(), icon(low));
    key(Qt::Key_Up);
    // The left and the right PC are equally near, each 200 across and 200 up from the low one. The
    // tie goes to the left one, which was placed first.
    EXPECT_EQ(view->focusedItem(), icon(left)) << "up goes to the nearest higher icon";
    key(Qt::Key_Up);
    EXPECT_EQ(view->focusedItem(), icon(sw));
    key(Qt::Key_Up);
    EXPECT_EQ(view->focusedItem(), icon(sw)) << "nothing higher: the focus stays";
    key(Qt::Key_Right);
    // From the switch the only icon further right is the right PC, 200 across and 200 down: the
    // way needs to lead right, not straight right.
    EXPECT_EQ(view->focusedItem(), icon(right));

    // Space selects the focused icon; Control+arrow moves the selection by 2 and hides the focus.
    key(Qt::Key_Space);
    EXPECT_TRUE(icon(right)->isSelected());
    const QPointF before = icon(right)->centrePoint();
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_FALSE(view->isFocusShown());
    EXPECT_EQ(icon(right)->centrePoint(), before + QPointF(-2, 0)) << "the focus moved first, then the selection";
    key(Qt::Key_Down, Qt::ControlModifier);
    // Both offsets are counted from the place before the first move, so the second step adds to
    // the first: 2 left, then 2 down.
    EXPECT_EQ(icon(right)->centrePoint(), before + QPointF(-2, 2));
    CConnectionItem* moved = view->findLinkItem(view->linkItems().front()->getLink());
    ASSERT_NE(moved, nullptr);

    // Alt+Up steps through the links by their first end's x, wrapping; Alt+Down goes back.
    std::vector<CConnectionItem*> order = view->linkItems();
    // Done after the moves, because they shift a link's first end. The three now start at x = 100,
    // 300 and 498, so the order is left, low, right. A stable sort keeps the view's own order
    // where two links start at the same x.
    std::stable_sort(order.begin(), order.end(),
        [](CConnectionItem* a, CConnectionItem* b) { return a->getStartPoint().x() < b->getStartPoint().x(); });
    // Four steps over three links visit 0, 1, 2 and 0 again, so the last one proves the wrap and
    // leaves the first link chosen for the step back.
    for (int step = 0; step < 4; ++step) {
        key(Qt::Key_Up, Qt::AltModifier);
        EXPECT_EQ(view->keyLink(), order[static_cast<std::size_t>(step % 3)]) << step;
        ASSERT_NE(view->linkHighlight(), nullptr);
        // The highlight is an item apart from the link, so its start is compared to show that it
        // follows the chosen link.
        EXPECT_EQ(view->linkHighlight()->getStartPoint(), view->keyLink()->getStartPoint());
    }
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(view->keyLink(), order[2]) << "back from the first wraps to the last";

    // Escape drops the highlight.
    key(Qt::Key_Escape);
    EXPECT_EQ(view->linkHighlight(), nullptr);

    // Delete takes a link chosen with the keyboard out at once.
    key(Qt::Key_Up, Qt::AltModifier);
    // Kept only to be looked up afterwards. The deletion may end the link's life, so the pointer
    // is compared and not followed.
    Link::CLink* chosen = view->keyLink()->getLink();
    key(Qt::Key_Delete);
    // No answer was queued, so a question would have been answered with its escape button; the
    // link goes without one.
    EXPECT_EQ(network.getNumberOfLinks(), 2u);
    EXPECT_FALSE(network.hasLink(chosen));
    EXPECT_EQ(view->keyLink(), nullptr);
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
}

// One deletion with four kinds of outcome: a cluster dissolved, a cluster deleted with its device,
// a single device and a shape. Of the three PCs only the one in the dissolved cluster is left.
TEST_F(AnnotationsTest, DeletingASelectionDissolvesTheClustersAnsweredYesAndDeletesTheRest)
{
    Device::CDevice* kept = place(Device::ePc, QPointF(100, 100));
    Device::CDevice* gone = place(Device::ePc, QPointF(300, 100));
    Device::CDevice* inner = place(Device::ePc, QPointF(500, 100));
    select({ icon(kept) });
    view->createCluster();
    CClusterItem* dissolved = newestCluster();
    select({ icon(inner) });
    view->createCluster();
    CClusterItem* deleted = newestCluster();
    view->setDrawMode(2);
    drag(QPointF(600, 300), QPointF(650, 340));
    // The rectangle selected itself when it was drawn. The selection is rebuilt here, so that it
    // holds these four items and no more.
    select({ dissolved, icon(gone), deleted, view->itemsOfType(CCanvasRectangle::Type).front() });
    // The selection asks about its clusters in an order of its own: each is answered by its name.
    const auto unclusterQuestion = [](const CClusterItem* cluster) {
        return QStringLiteral("Do you want to uncluster the components of %1?").arg(cluster->getName());
    };
    QStringList questions { unclusterQuestion(dissolved), unclusterQuestion(deleted) };
    // The answers are looked up by the text of the question. With equal names both clusters would
    // share one entry, and one answer would serve both.
    ASSERT_NE(questions[0], questions[1]);
    prompt.answers = { 0 }; // delete the four
    // Answer 0 dissolves a cluster and 1 deletes it with what it holds. Answers found here leave
    // the queue alone, so its single 0 is there for the question about the four items.
    prompt.answersTo = { { questions[0], 0 }, { questions[1], 1 } };
    view->doDelete();
    ASSERT_EQ(prompt.calls.size(), 3u);
    EXPECT_EQ(prompt.calls[0].text, QStringLiteral("Do you want to delete the 4 selected items?"));
    QStringList asked { prompt.calls[1].text, prompt.calls[2].text };
    asked.sort();
    // Sorted only now: above, position 0 means the cluster to dissolve and position 1 the one to
    // delete, and sorting may swap them.
    questions.sort();
    EXPECT_EQ(asked, questions) << "each cluster is asked about once";
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    ASSERT_NE(icon(kept), nullptr);
    // Dissolving hands the PC back to the holder of the cluster, which is the root.
    EXPECT_EQ(icon(kept)->clusterId(), QStringLiteral("1-1"));
    EXPECT_TRUE(icon(kept)->isVisible());
    EXPECT_TRUE(view->itemsOfType(CCanvasRectangle::Type).empty());
    EXPECT_EQ(view->rootCluster()->getChildCount(), 0);
}

TEST_F(AnnotationsTest, ALinkToADeviceStraightBelowAFoldedEndRunsOffVertically)
{
    Device::CDevice* top = place(Device::ePc, QPointF(300, 100));
    Device::CDevice* below = place(Device::eSwitch, QPointF(300, 400));
    view->addItem(QStringLiteral("Auto"), nullptr, false);
    click(icon(top)->centrePoint());
    click(icon(below)->centrePoint());
    select({ icon(top) });
    view->createCluster();
    view->showClusterContents(newestCluster()->getCluster()->getId());
    // The far device shares the shown device's x: the link runs 2000 beyond it, straight down.
    CConnectionItem* link = view->linkItems().front();
    EXPECT_TRUE(link->isVisible());
    // The link may have been stored in either direction, so the far end is the one that does not
    // lie on the shown PC.
    const QPointF far = link->getEndPoint() == icon(top)->centrePoint() ? link->getStartPoint() : link->getEndPoint();
    // Both devices have x = 300, so a slope taken as height over width would divide by zero. This
    // check tells such a result apart from a merely wrong distance.
    EXPECT_TRUE(std::isfinite(far.x()) && std::isfinite(far.y()));
    // The switch stands at y = 400, so the end lies at (300, 2400), well outside the shown area.
    EXPECT_EQ(far, icon(below)->centrePoint() + QPointF(0, 2000));
}

// Uses the cluster's icon as the target of one tool after another: the automatic cable, a hand
// cable, the name editor, the move tool and the delete tool. The switch folded inside and the
// cable to it stay the same until the last step.
TEST_F(AnnotationsTest, ClusterMenusWireMoveRenameAndDeleteWhatIsFoldedInside)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 200));
    Device::CDevice* pc = place(Device::ePc, QPointF(600, 200));
    Device::CDevice* other = place(Device::ePc, QPointF(600, 450));
    select({ icon(sw) });
    view->createCluster();
    CClusterItem* cluster = newestCluster();
    ASSERT_NE(cluster, nullptr);

    // The automatic cable to a cluster's icon asks which device inside it is meant.
    seam.menuChoices = { sw->getName() };
    view->addItem(QStringLiteral("Auto"), nullptr, false);
    click(icon(pc)->centrePoint());
    click(cluster->centrePoint());
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    CConnectionItem* link = view->linkItems().front();
    // The link itself is tied to the switch and only its drawing ends at the cluster, so it will
    // lead to the right device once the cluster is opened or dissolved.
    EXPECT_EQ(link->toItem(), icon(sw));
    EXPECT_EQ(link->getEndPoint(), cluster->centrePoint()) << "drawn to the icon standing for the switch";
    // A hand cable's port menu lists the free ports of the devices inside.
    view->connection('S');
    // Emptied so that the menu found below comes from this click and not from the automatic
    // cable's choice of a device.
    seam.menus.clear();
    click(cluster->centrePoint());
    ASSERT_FALSE(seam.menus.empty());
    EXPECT_TRUE(seam.menus.back().front().startsWith(sw->getName() + QLatin1Char(' ')));
    // Puts the cable tool away. The next click has to reach the name with the select tool, not
    // offer a cable's end.
    view->doSelect();

    // A click on the name opens the name editor; Return names the cluster without the line break.
    const QPointF label = cluster->getLabelRect().center();
    click(label);
    ASSERT_TRUE(view->nameFrame()->isVisible());
    // The old name is selected as a whole, so that the first letter typed replaces it instead of
    // being added to it.
    view->nameEditor()->selectAll();
    QTest::keyClicks(view->nameEditor(), QStringLiteral("Core"));
    EXPECT_EQ(cluster->getName(), QStringLiteral("Core")) << "the name changes as it is typed";
    QTest::keyClick(view->nameEditor(), Qt::Key_Return);
    EXPECT_EQ(cluster->getName(), QStringLiteral("Core"));
    // The icon and the cluster object behind it each give out a name, and both have to show the
    // new one.
    EXPECT_EQ(cluster->getCluster()->getName(), QStringLiteral("Core"));
    EXPECT_FALSE(view->nameFrame()->isVisible());

    // The move tool puts the pressed device into the cluster picked from the menu.
    view->moveItem();
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eMoveToCluster);
    // The queued text has to spell the menu entry as it is shown, with its two leading blanks.
    seam.menuChoices = { QStringLiteral("  Move to Core") };
    click(icon(other)->centrePoint());
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
    EXPECT_EQ(icon(other)->clusterId(), cluster->getCluster()->getId());
    // The target cluster is closed, so a device moved into it disappears from the shown canvas at
    // once.
    EXPECT_FALSE(icon(other)->isVisible());

    // The delete tool on the icon asks first: Yes dissolves it in place, keeping what it held.
    prompt.answers = { 0 };
    view->doDelete();
    click(cluster->centrePoint());
    EXPECT_EQ(prompt.calls.back().text, QStringLiteral("Do you want to uncluster the components of Core?"));
    EXPECT_EQ(prompt.calls.back().box, "question");
    EXPECT_EQ(view->rootCluster()->getChildCount(), 0);
    EXPECT_EQ(icon(sw)->clusterId(), QStringLiteral("1-1"));
    EXPECT_TRUE(icon(other)->isVisible());
    // Dissolving removes the cluster and no device: the switch and both PCs are still in the
    // network.
    EXPECT_EQ(network.getNumberOfDevices(), 3u);

    // No deletes it with everything inside.
    select({ icon(sw), icon(other) });
    view->createCluster();
    prompt.answers = { 1 };
    view->doDelete();
    // Looked up anew, as the earlier pointer belongs to the cluster that has just been dissolved.
    click(newestCluster()->centrePoint());
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    // The link between the first PC and the switch goes with the switch, although its other end is
    // still in the network.
    EXPECT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_EQ(view->rootCluster()->getChildCount(), 0);
}

} // namespace

// --- Pasting and restoring ---

namespace {

// Gives the first icon with the name, or null. Names may repeat in different clusters, so it suits
// names that the test knows to be unique.
CClusterItem* clusterNamed(CLogicalWorkspace* view, const QString& name)
{
    for (CComponentItem* icon : view->icons())
        if (icon->type() == CClusterItem::Type && static_cast<CClusterItem*>(icon)->getName() == name)
            return static_cast<CClusterItem*>(icon);
    return nullptr;
}

void unselectAll(CLogicalWorkspace* view)
{
    view->clearSelectedItems();
}

// The element belongs to the document but has no parent yet; the caller appends it where it is
// wanted.
QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    return element;
}

} // namespace

// Copies a cluster with a sub-cluster once, then pastes the same XML several times. The copied id
// is the thread: the pasted devices name their cluster by it, so each paste first takes the id
// away from its present holder and gives it to the new copy.
TEST_F(AnnotationsTest, PastedClustersGetNewNamesAndIdsAndWhatTheyHoldLandsInTheCopy)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 200));
    Device::CDevice* pc = place(Device::ePc, QPointF(500, 200));
    select({ icon(sw), icon(pc) });
    view->createCluster();
    CClusterItem* core = newestCluster();
    core->setName(QStringLiteral("Core"));
    view->showClusterContents(core->getCluster()->getId());
    select({ icon(pc) });
    view->createCluster();
    newestCluster()->setName(QStringLiteral("Desk"));
    view->showClusterContents(QStringLiteral("1-1"));

    // The copy of the cluster icon (its sub-cluster inside) and of the switch's place in it.
    QDomDocument doc;
    QDomElement clusters = doc.createElement(QStringLiteral("CLUSTERS"));
    view->serializeCluster(core, clusters, doc);
    const QDomElement copied = clusters.firstChildElement();
    ASSERT_EQ(copied.tagName(), QStringLiteral("CLUSTER"));
    EXPECT_FALSE(copied.firstChildElement(QStringLiteral("NAME")).hasAttribute(QStringLiteral("translate")));
    // The sub-cluster is written as a CLUSTER element nested in its holder's, so serializing the
    // outer icon alone is enough.
    EXPECT_EQ(copied.firstChildElement(QStringLiteral("CLUSTER")).firstChildElement(QStringLiteral("NAME")).text(),
        QStringLiteral("Desk"));
    const QDomElement logical = view->serializeLogical(doc, sw);
    // Held by value from before the first paste, as the original cluster is renumbered as soon as
    // its id is freed.
    const QString copiedId = core->getCluster()->getId();
    const QPointF copiedCentre = core->centrePoint();

    const QStringList names = { QStringLiteral("CopyCore"), QStringLiteral("CopyCore(1)") };
    // Beyond collecting the id it tells the rounds apart: it is empty in the first round only,
    // which decides between CopyDesk and CopyDesk(1).
    std::set<QString> ids;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Without this the selection checks below could be met by what the round before had left
        // selected.
        unselectAll(view);
        view->setPasteFlag(true);
        // Starts the list of pasted items anew, so that its front is the cluster of this round.
        view->clearPrevPastedItems();
        // Has to come before the paste. Whichever cluster holds the id is given another, and the
        // copy can then take the id that the copied switch names.
        view->freeClusterId(copiedId);
        QString error;
        ASSERT_TRUE(view->deserializeCluster(copied, view->rootCluster(), true, &error)) << error.toStdString();
        // The copy of the switch, as the document pastes it after the clusters.
        Device::CDevice* copy = Device::createDevice(Device::eSwitch, GuiKit::firstModel(Device::eSwitch)->getModel());
        network.addDevice(copy);
        // Comes after the cluster, because the element names its cluster by id and would otherwise
        // find the original or none.
        ASSERT_TRUE(view->pasteLogical(logical, copy, &error)) << error.toStdString();
        view->setPasteFlag(false);

        CClusterItem* pasted = clusterNamed(view, name);
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->getCluster()->getId(), copiedId) << "the copy takes the id its items name";
        // The offset is counted from the written place and does not add up, so both copies land on
        // the same spot.
        EXPECT_EQ(pasted->centrePoint(), copiedCentre + QPointF(-5, -50));
        EXPECT_TRUE(pasted->isVisible());
        EXPECT_TRUE(pasted->isSelected());
        EXPECT_EQ(view->pastedItems().front(), pasted);
        EXPECT_EQ(icon(copy)->clusterId(), copiedId);
        EXPECT_FALSE(icon(copy)->isVisible());
        // The sub-cluster is pasted with it, renamed too, hidden inside the copy.
        CClusterItem* desk = nullptr;
        for (CComponentItem* item : view->icons())
            if (item->type() == CClusterItem::Type && static_cast<CClusterItem*>(item)->getHolderId() == copiedId)
                desk = static_cast<CClusterItem*>(item);
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(desk->getName(), QStringLiteral("CopyDesk") + (ids.empty() ? QString() : QStringLiteral("(1)")));
        EXPECT_FALSE(desk->isVisible());
        // The paste still counts as one created cluster for undo, even with a sub-cluster and a
        // device inside.
        EXPECT_EQ(view->getUndoAction(), CLogicalWorkspace::eUndoClusterCreated);
        ids.insert(copiedId);
    }
    // Three clusters at the top, each with its own id; the original kept its switch and its name.
    std::set<QString> top;
    for (CComponentItem* item : view->icons())
        if (item->type() == CClusterItem::Type && static_cast<CClusterItem*>(item)->getHolderId() == QStringLiteral("1-1"))
            top.insert(static_cast<CClusterItem*>(item)->getCluster()->getId());
    // The original and its two copies. The ids go into a set, so two clusters with the same id
    // would make it smaller.
    EXPECT_EQ(top.size(), 3u);
    EXPECT_EQ(core->getName(), QStringLiteral("Core"));
    // The switch's id is compared with the cluster's present one: the original was renumbered when
    // its id was freed, and its devices had to follow.
    EXPECT_EQ(icon(sw)->clusterId(), core->getCluster()->getId());
    EXPECT_NE(core->getCluster()->getId(), copiedId);
    // The PC lies one level deeper, so its own cluster's parent is compared to show that the
    // sub-cluster moved along with the original.
    EXPECT_EQ(view->getClusterByID(view->rootCluster(), icon(pc)->clusterId())->getParent(), core->getCluster());

    // A copy dropped by dragging lands by the drop's offset; restoring (the flag clear) keeps the written place.
    unselectAll(view);
    // The offset is the drop point less the second point. A cluster written at that second point
    // therefore lands on the drop point itself.
    view->beginCopyDrop(QPointF(700, 500), copiedCentre);
    view->setPasteFlag(true);
    view->freeClusterId(copiedId);
    ASSERT_TRUE(view->deserializeCluster(copied, view->rootCluster(), true));
    view->setPasteFlag(false);
    view->endCopyDrop();
    EXPECT_EQ(clusterNamed(view, QStringLiteral("CopyCore(2)"))->centrePoint(), QPointF(700, 500));
    // The dropped copy holds the id now, so it has to be freed once more before the restore.
    view->freeClusterId(copiedId);
    ASSERT_TRUE(view->deserializeCluster(copied, view->rootCluster(), false));
    // Found by its id, since the original is called Core as well and a search by name could return
    // that one.
    CClusterItem* restored = view->findClusterItem(view->getClusterByID(view->rootCluster(), copiedId));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->getName(), QStringLiteral("Core"));
    EXPECT_EQ(restored->centrePoint(), copiedCentre);
    EXPECT_FALSE(restored->isSelected());
}

TEST_F(AnnotationsTest, PastedNotesAndDevicesAreOffsetAndSelectedWhileRestoredOnesComeBackInPlace)
{
    QDomDocument doc;
    // The fields are written out by hand, so the test fixes what the view accepts and does not
    // depend on how it saves a note.
    QDomElement note = doc.createElement(QStringLiteral("NOTE"));
    for (const auto& [tag, text] : { std::pair { "X", "120.5" }, { "Y", "300" }, { "Z", "40007" }, { "TEXT", "Server room" },
             { "NOTECLUSTERID", "1-1" } })
        note.appendChild(textElement(doc, QString::fromLatin1(tag), QString::fromLatin1(text)));

    // Restoring: where it was, unselected, nothing recorded as pasted.
    CCanvasNote* back = view->pasteNote(note);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pos(), QPointF(120.5, 300));
    EXPECT_EQ(back->text(), QStringLiteral("Server room"));
    EXPECT_EQ(back->zValue(), 40007.0);
    EXPECT_FALSE(back->isSelected());
    EXPECT_TRUE(view->pastedItems().empty());

    // Pasting: 5 left and 50 up, selected and listed; one item is a note added, a second makes it a paste.
    view->setPasteFlag(true);
    view->clearPrevPastedItems();
    CCanvasNote* copy = view->pasteNote(note);
    ASSERT_NE(copy, nullptr);
    // Written at (120.5, 300), so 120.5 - 5 = 115.5 and 300 - 50 = 250.
    EXPECT_EQ(copy->pos(), QPointF(115.5, 250));
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(view->getUndoAction(), CLogicalWorkspace::eUndoNoteAdded);
    QDomElement logical = doc.createElement(QStringLiteral("LOGICAL"));
    logical.appendChild(textElement(doc, QStringLiteral("X"), QStringLiteral("400")));
    logical.appendChild(textElement(doc, QStringLiteral("Y"), QStringLiteral("250")));
    logical.appendChild(textElement(doc, QStringLiteral("DEVCLUSTERID"), QStringLiteral("1-1")));
    Device::CDevice* pc = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    // The device has to be part of the network first; pasteLogical then gives it an icon at the
    // written place.
    network.addDevice(pc);
    ASSERT_TRUE(view->pasteLogical(logical, pc));
    // The same offset as for the note: 400 - 5 = 395 and 250 - 50 = 200.
    EXPECT_EQ(icon(pc)->centrePoint(), QPointF(395, 200));
    EXPECT_TRUE(icon(pc)->isSelected());
    EXPECT_EQ(view->getUndoAction(), CLogicalWorkspace::eUndoPaste);
    EXPECT_EQ(view->pastedItems().size(), 2u);
    view->setPasteFlag(false);

    // A dragged copy: items of the shown cluster move by the drop's offset.
    unselectAll(view);
    // The offset is (220.5 - 120.5, 380 - 300) = (100, 80). The paste flag is clear here, so the
    // drop alone moves the items.
    view->beginCopyDrop(QPointF(220.5, 380), QPointF(120.5, 300));
    EXPECT_EQ(view->pasteNote(note)->pos(), QPointF(220.5, 380));
    Device::CDevice* dragged = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    network.addDevice(dragged);
    ASSERT_TRUE(view->pasteLogical(logical, dragged));
    // The device is moved by the same (100, 80) as the note, from (400, 250) to (500, 330), so
    // items dropped together keep their places to each other.
    EXPECT_EQ(icon(dragged)->centrePoint(), QPointF(500, 330));
    view->endCopyDrop();
    EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);

    // A pasted item that is deleted leaves the list of pasted items.
    view->setPasteFlag(true);
    view->clearPrevPastedItems();
    view->pasteNote(note);
    view->setPasteFlag(false);
    // Stops the test when the list is not as expected, since front() is read from it below.
    ASSERT_EQ(view->pastedItems().size(), 1u);
    view->doDelete();
    click(view->pastedItems().front()->sceneBoundingRect().center());
    // The list holds pointers, so an item that is deleted must not stay in it.
    EXPECT_TRUE(view->pastedItems().empty());
}

// Gives the view elements that no saving would write: wrong ids, huge or unreadable numbers, a
// hundred levels and missing parts. Each is either refused with a reason and nothing added, or
// taken in with harmless values.
TEST_F(AnnotationsTest, HostilePastedDataIsRefusedWithAReasonAndBreaksNothing)
{
    QDomDocument doc;
    QString error;
    // Not a cluster, or a receiver that is no part of the view.
    EXPECT_FALSE(view->deserializeCluster(QDomElement(), view->rootCluster(), true, &error));
    EXPECT_FALSE(error.isEmpty());
    QDomElement cluster = doc.createElement(QStringLiteral("CLUSTER"));
    cluster.appendChild(textElement(doc, QStringLiteral("NAME"), QStringLiteral("Core")));
    cluster.appendChild(textElement(doc, QStringLiteral("X"), QStringLiteral("1e300")));
    cluster.appendChild(textElement(doc, QStringLiteral("Y"), QStringLiteral("-99999999999999")));
    cluster.appendChild(textElement(doc, QStringLiteral("CLOUDID"), QStringLiteral("7-nowhere#3")));
    cluster.appendChild(textElement(doc, QStringLiteral("CLUSTERID"), QStringLiteral("1-1")));
    CClusterObject stray(nullptr);
    // The object belongs to no view but carries an id that a real cluster could have, so the
    // refusal must rest on where the receiver lies and not on its id alone.
    stray.setId(QStringLiteral("2-1#1"));
    // Emptied before each refusal whose reason is checked, as a message left from the one before
    // would satisfy the check.
    error.clear();
    EXPECT_FALSE(view->deserializeCluster(cluster, &stray, true, &error));
    EXPECT_FALSE(error.isEmpty());
    // Neither refusal left an icon behind.
    EXPECT_TRUE(view->icons().empty());

    // The root's id, an unknown holder and absurd coordinates: the root keeps its id, the copy is numbered
    // apart and stays on the canvas.
    view->freeClusterId(QStringLiteral("1-1"));
    view->setPasteFlag(true);
    ASSERT_TRUE(view->deserializeCluster(cluster, view->rootCluster(), true, &error));
    view->setPasteFlag(false);
    EXPECT_EQ(view->rootCluster()->getId(), QStringLiteral("1-1"));
    CClusterItem* pasted = newestCluster();
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->getName(), QStringLiteral("CopyCore"));
    // The written id 7-nowhere#3 is not taken over. The copy is numbered as the first child of the
    // root instead.
    EXPECT_EQ(pasted->getCluster()->getId(), QStringLiteral("2-1#1"));
    EXPECT_EQ(pasted->getHolderId(), QStringLiteral("1-1"));
    // The written 1e300 has to be brought back into a bounded range: an item that far out could
    // not be reached on the canvas.
    EXPECT_LT(std::abs(pasted->pos().x()), 2.0e6);
    EXPECT_LT(std::abs(pasted->pos().y()), 2.0e6);
    EXPECT_FALSE(view->takeReadWarnings().isEmpty());

    // A hundred levels pasted: only the editor's four are made, and a paste into a level-4 cluster is refused.
    QDomElement deep = doc.createElement(QStringLiteral("CLUSTER"));
    // A QDomElement is a handle to a shared node, so moving this one downwards and appending to it
    // still builds the tree under deep.
    QDomElement at = deep;
    for (int i = 0; i < 100; ++i) {
        at.appendChild(textElement(doc, QStringLiteral("NAME"), QStringLiteral("L%1").arg(i)));
        QDomElement inner = doc.createElement(QStringLiteral("CLUSTER"));
        at.appendChild(inner);
        at = inner;
    }
    const std::size_t before = view->icons().size();
    ASSERT_TRUE(view->deserializeCluster(deep, view->rootCluster(), true, &error));
    // The root itself is level 1, so only the levels 2, 3 and 4 of the hundred become icons.
    EXPECT_EQ(view->icons().size(), before + 3);
    EXPECT_EQ(CLogicalWorkspace::deepestLevel(view->rootCluster()), CClusterObject::kMaxLevel);
    CClusterObject* levelFour = nullptr;
    for (CComponentItem* item : view->icons())
        if (item->type() == CClusterItem::Type
            && CClusterObject::levelOf(static_cast<CClusterItem*>(item)->getCluster()->getId()) == 4)
            levelFour = static_cast<CClusterItem*>(item)->getCluster();
    // A level 4 cluster must have been made by the paste above, as it is the receiver of the next
    // one.
    ASSERT_NE(levelFour, nullptr);
    error.clear();
    EXPECT_FALSE(view->deserializeCluster(cluster, levelFour, true, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("4 levels")));

    // Device positions that are no numbers paste nothing; a missing note pastes nothing.
    QDomElement logical = doc.createElement(QStringLiteral("LOGICAL"));
    logical.appendChild(textElement(doc, QStringLiteral("X"), QStringLiteral("left")));
    logical.appendChild(textElement(doc, QStringLiteral("Y"), QStringLiteral("12")));
    Device::CDevice* pc = Device::createDevice(Device::ePc, GuiKit::firstModel(Device::ePc)->getModel());
    network.addDevice(pc);
    error.clear();
    EXPECT_FALSE(view->pasteLogical(logical, pc, &error));
    // The reason quotes the text that could not be read as a number.
    EXPECT_TRUE(error.contains(QStringLiteral("left")));
    EXPECT_EQ(icon(pc), nullptr);
    EXPECT_FALSE(view->pasteLogical(QDomElement(), pc, &error));
    // A device pasted twice keeps its one icon.
    logical.firstChildElement().firstChild().setNodeValue(QStringLiteral("40"));
    // The same element is accepted once its X reads 40, so the refusal before it was about the
    // number alone.
    ASSERT_TRUE(view->pasteLogical(logical, pc, &error));
    CComponentItem* first = icon(pc);
    EXPECT_FALSE(view->pasteLogical(logical, pc, &error));
    EXPECT_TRUE(error.contains(pc->getName()));
    EXPECT_EQ(icon(pc), first);
    // The icon is counted in the list as well, since a lookup by device would not show a second
    // entry for it.
    EXPECT_EQ(std::count(view->icons().begin(), view->icons().end(), first), 1);
    EXPECT_EQ(view->pasteNote(QDomElement()), nullptr);
    // A note naming a cluster that does not exist is kept, at the top level.
    QDomElement note = doc.createElement(QStringLiteral("NOTE"));
    // The values stand in the order X, Y, Z, TEXT and NOTECLUSTERID used for the other note, here
    // under one tag, so only their order could tell them apart.
    for (const char* text : { "nan", "inf", "1", "x", "9-9#9" })
        note.appendChild(textElement(doc, QStringLiteral("F"), QString::fromLatin1(text)));
    CCanvasNote* kept = view->pasteNote(note);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getClusterId(), QStringLiteral("1-1"));
    EXPECT_EQ(kept->pos(), QPointF(0, 0));
}

TEST_F(AnnotationsTest, AClusterIconsNameLineIsAsWideAsItsTextAndARenameKeepsItsHeight)
{
    Device::CDevice* pc = place(Device::ePc, QPointF(300, 300));
    select({ icon(pc) });
    view->createCluster();
    CClusterItem* cluster = newestCluster();
    ASSERT_NE(cluster, nullptr);
    const QSize image = cluster->getImageSize();
    // Measured with the font that the labels use, so the expected sizes hold whatever font the
    // machine supplies.
    const QFontMetrics metrics(CComponentItem::labelFont());
    // One line under the picture, centred on it, as wide as the text and 6 more.
    const QRectF name = cluster->nameRect();
    EXPECT_EQ(name.top(), image.height());
    EXPECT_EQ(name.height(), metrics.height() - 1);
    EXPECT_EQ(name.width(), metrics.horizontalAdvance(QStringLiteral("Cluster0")) + 6);
    EXPECT_NEAR(name.center().x(), image.width() / 2.0, 1);
    const QRectF before = cluster->boundingRect();
    // This is 5 more than the picture and the name line together, whose heights add up to the
    // picture's plus the font's less 1.
    EXPECT_EQ(before.height(), image.height() + metrics.height() + 4);
    // The label is the name line in scene coordinates: the icon's position is added with its
    // fraction cut, and x gets 1 more.
    EXPECT_EQ(cluster->getLabelRect(), name.translated(std::trunc(cluster->x() + 1), std::trunc(cluster->y())));

    // A wider name widens the icon about the picture's centre; the height, the centre and the line's top stay.
    const QPointF centre = cluster->centrePoint();
    const QString wide = QStringLiteral("Second floor teaching laboratory");
    cluster->setName(wide);
    const double wideWidth = metrics.horizontalAdvance(wide) + 6;
    // Makes sure that the name is wider than the picture, as otherwise the icon would have no
    // reason to grow and the checks below would show nothing.
    ASSERT_GT(wideWidth, image.width());
    EXPECT_EQ(cluster->nameRect().width(), wideWidth);
    EXPECT_EQ(cluster->nameRect().top(), name.top());
    EXPECT_NEAR(cluster->boundingRect().width(), wideWidth + 4, 1);
    // The icon grows equally to both sides, so its left edge goes below zero. A picture 50 wide
    // with a box 200 wide, for example, would span -75 to 125.
    EXPECT_NEAR(cluster->boundingRect().center().x(), image.width() / 2.0, 1);
    EXPECT_EQ(cluster->boundingRect().height(), before.height());
    // The centre is that of the picture, where links end, so a rename must not shift them.
    EXPECT_EQ(cluster->centrePoint(), centre);
    cluster->setName(QStringLiteral("A"));
    EXPECT_EQ(cluster->boundingRect().height(), before.height());

    // Hidden labels keep their size and their click area.
    COptions::instance().setDeviceLabelHidden(true, false);
    EXPECT_EQ(cluster->boundingRect().height(), before.height());
    EXPECT_TRUE(cluster->isOnLabel(cluster->getLabelRect().center()));
    // The options are shared by the whole process, so the setting is put back for the tests that
    // follow. The checks above do not end the test when they fail, so this line is still reached.
    COptions::instance().setDeviceLabelHidden(false, false);
}

namespace {

// Takes the place of the device windows while it lives and removes itself when it goes. A test
// sees which windows were asked for, and sets `active` to act as if one were open.
class CRecordingWindows : public CDeviceWindows
{
public:
    CRecordingWindows() { setDeviceWindows(this); }
    ~CRecordingWindows() override { setDeviceWindows(nullptr); }
    void showDeviceDialog(Device::CDevice* device, QWidget*) override { shown.push_back(device); }
    bool hasActiveDeviceDialog() const override { return active; }
    std::vector<Device::CDevice*> shown;
    bool active = false;
};

// Answers the lock questions while it lives: an item is locked when its name is in `locked`. The
// list of questions is mutable because the query is const, and it shows the name in the form in
// which it arrives.
class CLocks : public CInterfaceLockQuery
{
public:
    CLocks() { setInterfaceLockQuery(this); }
    ~CLocks() override { setInterfaceLockQuery(nullptr); }
    bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
    {
        asked.push_back(item);
        *text = item;
        return locked.count(item) > 0;
    }
    std::set<QString> locked;
    mutable std::vector<QString> asked;
};

} // namespace

TEST_F(AnnotationsTest, ReturnOnTheFocusedDeviceOpensItsWindowUnlessAnotherIsActive)
{
    CRecordingWindows windows;
    Device::CDevice* pc = place(Device::ePc, QPointF(300, 300));
    view->setFocus();
    // Shows the focus frame on the icon, which is not yet a selection; the plain Space further
    // down selects.
    key(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(view->isFocusShown());
    // Not selected yet: nothing opens.
    key(Qt::Key_Return);
    EXPECT_TRUE(windows.shown.empty());
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown.front(), pc);
    windows.active = true;
    key(Qt::Key_Enter);
    // Still one: while a device window is active the key opens no second one, for the same device
    // or another.
    EXPECT_EQ(windows.shown.size(), 1u);
}

TEST_F(AnnotationsTest, LockedClustersNeitherOpenNorGoAndNothingIsLockedWithoutAnActivity)
{
    Device::CDevice* pc = place(Device::ePc, QPointF(300, 300));
    select({ icon(pc) });
    view->createCluster();
    CClusterItem* cluster = newestCluster();
    ASSERT_NE(cluster, nullptr);
    {
        // Lives in a block of its own, so that its end removes the locks and the last part runs
        // without any lock query.
        CLocks locks;
        locks.locked = { QStringLiteral("Enter Cluster"), QStringLiteral("Remove Cluster") };
        // A click, and Return on the focused cluster, leave it closed.
        click(cluster->centrePoint());
        EXPECT_EQ(view->getParentCluster()->getId(), QStringLiteral("1-1"));
        EXPECT_EQ(seam.informations.back(), QStringLiteral("Interface Locked -- Corvalumenix 4.11: Enter Cluster is locked."));
        view->setFocus();
        key(Qt::Key_Space, Qt::ControlModifier);
        key(Qt::Key_Space);
        // The keyboard way into a cluster has to meet the same lock as the click: frame it, select
        // it, then press Return.
        key(Qt::Key_Return);
        EXPECT_EQ(view->getParentCluster()->getId(), QStringLiteral("1-1"));
        // The delete tool and Delete with a selection leave it, without the uncluster question.
        view->doDelete();
        click(cluster->centrePoint());
        EXPECT_EQ(seam.informations.back(), QStringLiteral("Interface Locked -- Corvalumenix 4.11: Remove Cluster is locked."));
        EXPECT_EQ(view->getState(), CLogicalWorkspace::eSelect);
        Device::CDevice* other = place(Device::ePc, QPointF(600, 300));
        select({ cluster, icon(other) });
        // Answers the question about the selected items with yes, so that the deletion really
        // begins and comes to the lock.
        prompt.answers = { 0 };
        view->doDelete();
        EXPECT_EQ(newestCluster(), cluster);
        EXPECT_NE(icon(other), nullptr) << "the deletion stops at the locked cluster";
        // The marker keeps the box shut but the lock holds.
        const std::size_t boxes = seam.informations.size();
        // The marker put before the name only silences the box. It is taken off before the query
        // is asked, so the lock is found under its plain name.
        EXPECT_TRUE(isInterfaceLocked(messageSuppressionToken() + QStringLiteral("Enter Cluster")));
        EXPECT_EQ(seam.informations.size(), boxes);
        EXPECT_EQ(locks.asked.back(), QStringLiteral("Enter Cluster"));
    }
    // A plain network locks nothing: the click opens it.
    EXPECT_FALSE(isInterfaceLocked(QStringLiteral("Enter Cluster")));
    unselectAll(view);
    click(cluster->centrePoint());
    // The same click as at the start, now with no query in place, enters the cluster.
    EXPECT_EQ(view->getParentCluster(), cluster->getCluster());
}

TEST_F(AnnotationsTest, TheAddPduToolPicksADeviceOrOneFoldedIntoACluster)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 200));
    Device::CDevice* pc = place(Device::ePc, QPointF(600, 300));
    Device::CDevice* server = place(Device::eServer, QPointF(300, 400));
    select({ icon(sw), icon(server) });
    view->createCluster();
    CClusterItem* cluster = newestCluster();
    std::vector<Device::CDevice*> picked;
    // Collects the picks in the order in which they are signalled, so that the last check covers
    // all clicks at once.
    QObject::connect(workspace.get(), &CWorkspace::deviceSelected, [&](Device::CDevice* device) { picked.push_back(device); });

    view->doAddPdu();
    click(icon(pc)->centrePoint());
    seam.menuChoices = { server->getName() };
    // Emptied after the click on the PC, so that the single menu counted below is the cluster's.
    seam.menus.clear();
    click(cluster->centrePoint());
    ASSERT_EQ(seam.menus.size(), 1u);
    EXPECT_EQ(seam.menus.front(), QStringList({ sw->getName(), server->getName() }));
    // Dismissing the menu picks nothing.
    seam.menuChoices = { QString() };
    click(cluster->centrePoint());
    // Two picks from three clicks. The tool was chosen once and stayed in use, and the dismissed
    // menu signalled nothing.
    EXPECT_EQ(picked, (std::vector<Device::CDevice*> { pc, server }));
}

} // namespace ClustersNotesCases
