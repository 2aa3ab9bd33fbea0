/*
 * Drives the logical workspace through placing, linking, deleting, clustering and pasting, then
 * calls undo() and checks that the network model, the icons and the canvas items agree again. The
 * state shared by these steps is one undo record in the view, read through getUndoAction(): a
 * later action replaces it, and an undo that goes through leaves eUndoNone, so a second undo
 * changes nothing. Answers for the prompt and the locks have to be set before the call or click
 * that uses them. Deleted objects come back as new ones, so tests keep names, positions and port
 * names from before the deletion and look the objects up again.
 */
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"
#include "tests/gui/support/ShownWorkspace.h"

#include <QtTest/QTest>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QPushButton>
#include <QtXml/QDomDocument>

#include <set>

namespace UndoCases {

namespace {

using Undo = CLogicalWorkspace::UNDO_ACTION;

class UndoTest : public GuiKit::CShownWorkspaceTest
{
protected:
    Device::CDevice* place(int type, const QPointF& point)
    {
        return view->placeDevice(point, QPixmap(), GuiKit::firstModel(type));
    }
    CComponentItem* icon(Device::CDevice* device) const { return view->findComponentItem(device); }
    // Makes the cable as a user would: the Auto tool is chosen, then each icon is clicked at its
    // centre. Both devices must already have an icon, and nothing may cover those two points.
    void autoConnect(Device::CDevice* a, Device::CDevice* b)
    {
        view->addItem(QStringLiteral("Auto"), nullptr, false);
        click(icon(a)->centrePoint());
        click(icon(b)->centrePoint());
    }
    // Clears first, so the set ends up with exactly the listed items. It fills the set directly
    // instead of clicking, which keeps the current tool out of it.
    void select(std::initializer_list<QGraphicsItem*> items)
    {
        view->clearSelectedItems();
        for (QGraphicsItem* item : items)
            view->getSelectedItems()->addItem(item);
    }
    // The device at the far end of the device's only cable; null without one.
    Device::CDevice* peerOf(Device::CDevice* device) const
    {
        // Either end may be the device asked about, so both ports are compared and the opposite
        // one's device is returned. Links that are not cables, or lack a port at one end, are
        // passed over; with several cables the one with the lowest index decides.
        for (unsigned i = 0; i < network.getNumberOfLinks(); ++i) {
            auto* cable = dynamic_cast<Link::CCable*>(network.getLinkAt(i));
            if (!cable || !cable->getFromPort() || !cable->getToPort())
                continue;
            if (cable->getFromPort()->getDevice() == device)
                return cable->getToPort()->getDevice();
            if (cable->getToPort()->getDevice() == device)
                return cable->getFromPort()->getDevice();
        }
        return nullptr;
    }
    std::vector<CCanvasNote*> notes() const
    {
        std::vector<CCanvasNote*> found;
        // Labels have the same item type as notes, so the type filter alone would count them too.
        for (QGraphicsItem* item : view->itemsOfType(CCanvasNote::Type))
            if (!static_cast<CCanvasNote*>(item)->isLabel())
                found.push_back(static_cast<CCanvasNote*>(item));
        return found;
    }
    CClusterItem* newestCluster() const
    {
        // Searches from the back, so the result is the newest cluster as long as icons are
        // appended in the order they are made. Null when no cluster icon is present.
        for (auto it = view->icons().rbegin(); it != view->icons().rend(); ++it)
            if ((*it)->type() == CClusterItem::Type)
                return static_cast<CClusterItem*>(*it);
        return nullptr;
    }
};

// A lock source for one test: it registers itself when constructed and unregisters when it goes
// out of scope. The destructor sets the query to null instead of restoring an earlier one, so two
// of these should not overlap.
class CUndoLocks : public CInterfaceLockQuery
{
public:
    CUndoLocks() { setInterfaceLockQuery(this); }
    ~CUndoLocks() override { setInterfaceLockQuery(nullptr); }
    // Only the item name decides; the other two arguments are ignored. The text is written whether
    // or not the item is locked.
    bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
    {
        *text = item;
        return locked.count(item) > 0;
    }
    // Empty at first, so a test can place and connect freely and turn a lock on just before the
    // step it should stop.
    std::set<QString> locked;
};

} // namespace

TEST_F(UndoTest, APlacedDeviceIsTakenBackOnceAndASecondUndoDoesNothing)
{
    Device::CDevice* first = place(Device::ePc, QPointF(100, 100));
    place(Device::ePc, QPointF(300, 100));
    // The second placement has replaced the record of the first, so only the second device can be
    // taken back.
    ASSERT_EQ(view->getUndoAction(), Undo::eUndoDeviceAdded);
    view->undo();
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    EXPECT_EQ(network.getDeviceByIndex(0), first);
    EXPECT_EQ(view->icons().size(), 1u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoNone);
    view->undo();
    EXPECT_EQ(network.getNumberOfDevices(), 1u);
    EXPECT_EQ(view->icons().size(), 1u);
}

TEST_F(UndoTest, DeletedSelectionComesBackWithItsCablesToTheDevicesThatStayed)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* pc0 = place(Device::ePc, QPointF(100, 300));
    Device::CDevice* pc1 = place(Device::ePc, QPointF(500, 300));
    autoConnect(pc0, sw);
    autoConnect(pc1, sw);
    ASSERT_EQ(network.getNumberOfLinks(), 2u);
    // Taken now because both devices are about to be deleted, after which their pointers must not
    // be used.
    const QString switchName = sw->getName();
    const QString pcName = pc0->getName();
    const QPointF pcCentre = icon(pc0)->centrePoint();

    select({ icon(sw), icon(pc0) });
    prompt.answers = { 0 }; // Yes
    // With icons selected the deletion happens within this call; the tests that delete with the
    // tool need a click afterwards.
    view->doDelete();
    ASSERT_EQ(network.getNumberOfDevices(), 1u);
    ASSERT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoSelectionDeleted);
    // The record is a copy document of the form copy and paste use.
    ASSERT_NE(view->undoDocument(), nullptr);
    const QDomElement root = view->undoDocument()->documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("COPY"));
    QStringList parts;
    for (QDomElement part = root.firstChildElement(); !part.isNull(); part = part.nextSiblingElement())
        parts << part.tagName();
    // The list comparison also fixes the order. NOTES and CLUSTERS are expected although the
    // selection held only two devices, so empty sections are written as well.
    EXPECT_EQ(parts, (QStringList { "DEVICES", "NOTES", "LINKS", "CLUSTERS" }));

    view->undo();
    ASSERT_EQ(network.getNumberOfDevices(), 3u);
    Device::CDevice* backSwitch = network.getDevice(switchName);
    Device::CDevice* backPc = network.getDevice(pcName);
    ASSERT_NE(backSwitch, nullptr);
    ASSERT_NE(backPc, nullptr);
    EXPECT_EQ(network.getNumberOfLinks(), 2u);
    // pc1 was never deleted, so its pointer is still good, but its cable went with the switch.
    // Undo has to join this surviving device to the new switch object; the other cable had lost
    // both of its ends.
    EXPECT_EQ(peerOf(pc1), backSwitch);
    EXPECT_EQ(peerOf(backPc), backSwitch);
    EXPECT_EQ(view->linkItems().size(), 2u);
    ASSERT_NE(icon(backPc), nullptr);
    EXPECT_EQ(icon(backPc)->centrePoint(), pcCentre);
    // Both stand in the physical tree again.
    EXPECT_NE(workspace->physicalRoot()->findDeviceNode(backSwitch), nullptr);
    EXPECT_NE(workspace->physicalRoot()->findDeviceNode(backPc), nullptr);
    view->undo();
    EXPECT_EQ(network.getNumberOfDevices(), 3u);
}

TEST_F(UndoTest, ALockedDeletionRecordsNothingSoUndoAddsNoCopies)
{
    CUndoLocks locks;
    Device::CDevice* a = place(Device::ePc, QPointF(100, 100));
    Device::CDevice* b = place(Device::ePc, QPointF(300, 100));
    locks.locked = { QStringLiteral("Device_Remove") };
    select({ icon(a), icon(b) });
    // The deletion is confirmed, so it is the lock and not the answer that keeps the devices. The
    // lock is still on when undo() runs.
    prompt.answers = { 0 };
    view->doDelete();
    ASSERT_EQ(network.getNumberOfDevices(), 2u);
    view->undo();
    // Had the refused deletion been recorded, undo would add copies of devices that never left,
    // for instance two more, making four.
    EXPECT_EQ(network.getNumberOfDevices(), 2u);
    EXPECT_EQ(view->icons().size(), 2u);
}

TEST_F(UndoTest, DeviceDeletedWithTheToolComesBackWithItsNameAndCable)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* pc = place(Device::ePc, QPointF(100, 300));
    autoConnect(pc, sw);
    const QString name = pc->getName();
    view->doDelete();
    click(icon(pc)->centrePoint());
    ASSERT_EQ(network.getNumberOfDevices(), 1u);
    // Deleting one device with the tool is recorded under a different action than deleting a
    // selection.
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoDevicesDeleted);
    view->undo();
    Device::CDevice* back = network.getDevice(name);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(peerOf(back), sw);
}

TEST_F(UndoTest, LinksAddedOrDeletedAreTakenBack)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* pc = place(Device::ePc, QPointF(100, 300));
    autoConnect(pc, sw);
    ASSERT_EQ(view->getUndoAction(), Undo::eUndoLinkAdded);
    view->undo();
    EXPECT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_TRUE(view->linkItems().empty());
    EXPECT_EQ(network.getNumberOfDevices(), 2u);

    autoConnect(pc, sw);
    auto* cable = dynamic_cast<Link::CCable*>(network.getLinkAt(0));
    ASSERT_NE(cable, nullptr);
    // Copied as strings because the cable is deleted before they are compared.
    const std::string pcPort = cable->getFromPort()->getName();
    const std::string swPort = cable->getToPort()->getName();
    view->doDelete();
    // The midpoint between the icons lies on the cable and away from both of them. With centres at
    // (300, 100) and (100, 300) it would be (200, 200).
    click((icon(pc)->centrePoint() + icon(sw)->centrePoint()) / 2);
    ASSERT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoLinkDeleted);
    view->undo();
    ASSERT_EQ(network.getNumberOfLinks(), 1u);
    cable = dynamic_cast<Link::CCable*>(network.getLinkAt(0));
    // The same port names show that the cable returns to the ports it had, not just to some free
    // port of each device.
    EXPECT_EQ(cable->getFromPort()->getName(), pcPort);
    EXPECT_EQ(cable->getToPort()->getName(), swPort);
    EXPECT_EQ(view->linkItems().size(), 1u);
    // Undo does not work as a redo: the restored cable stays when undo is called again.
    view->undo();
    EXPECT_EQ(network.getNumberOfLinks(), 1u);
}

TEST_F(UndoTest, ACableDeletedBetweenDevicesAssociatedMeanwhileDoesNotComeBack)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* pc = place(Device::ePc, QPointF(100, 300));
    autoConnect(pc, sw);
    view->removeLinkItem(view->linkItems().front());
    // The two devices become associated after the deletion was made, so the conditions at undo
    // time differ from those recorded. The association does not count as a link of the network,
    // hence the zero below.
    view->connection(pc, sw, CConnectionItem::CONNECT_WIRELESS, nullptr);
    view->undo();
    EXPECT_EQ(network.getNumberOfLinks(), 0u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoNone);
}

TEST_F(UndoTest, ALockedPortKeepsTheAddedLinkAndTheRecord)
{
    CUndoLocks locks;
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 100));
    Device::CDevice* pc = place(Device::ePc, QPointF(100, 300));
    autoConnect(pc, sw);
    locks.locked = { QStringLiteral("Port_Disconnect") };
    view->undo();
    EXPECT_EQ(network.getNumberOfLinks(), 1u);
    // A refused undo keeps its record, unlike one that goes through, so it can be tried again once
    // the port is unlocked.
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoLinkAdded);
    ASSERT_FALSE(seam.informations.empty());
    EXPECT_EQ(seam.informations.back(), QStringLiteral("Interface Locked -- Corvalumenix 4.11: Port_Disconnect is locked."));
}

TEST_F(UndoTest, NotesAddedOrDeletedAreTakenBack)
{
    view->doNote();
    click(QPointF(200, 150));
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoNoteAdded);
    view->undo();
    EXPECT_TRUE(notes().empty());

    view->doNote();
    click(QPointF(250, 180));
    ASSERT_EQ(notes().size(), 1u);
    notes().front()->setText(QStringLiteral("Core floor"));
    view->doSelect();
    view->doDelete();
    // The centre of the bounding rectangle hits the note whatever size its text gives it.
    click(notes().front()->sceneBoundingRect().center());
    ASSERT_TRUE(notes().empty());
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoNoteDeleted);
    view->undo();
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes().front()->text(), QStringLiteral("Core floor"));
    // A note's position is the point that was clicked to place it, and undo must restore it
    // exactly.
    EXPECT_EQ(notes().front()->pos(), QPointF(250, 180));
    EXPECT_TRUE(notes().front()->isVisible());
}

TEST_F(UndoTest, ClusterCreationAndDeletionAreTakenBack)
{
    Device::CDevice* a = place(Device::ePc, QPointF(100, 100));
    Device::CDevice* b = place(Device::eSwitch, QPointF(300, 100));
    autoConnect(a, b);
    select({ icon(a), icon(b) });
    view->createCluster();
    ASSERT_EQ(view->rootCluster()->getChildCount(), 1);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoClusterCreated);
    view->undo();
    EXPECT_EQ(view->rootCluster()->getChildCount(), 0);
    // Icons held by a cluster are hidden on the top level, so being visible with the id 1-1 means
    // the device is back there.
    EXPECT_TRUE(icon(a)->isVisible());
    EXPECT_EQ(icon(a)->clusterId(), QStringLiteral("1-1"));

    // Deleted with all it holds (No to dissolving): the cluster, its devices and their cable come back.
    select({ icon(a), icon(b) });
    view->createCluster();
    const QString name = newestCluster()->getName();
    const QString pcName = a->getName();
    prompt.answers = { 1 };
    view->doDelete();
    click(newestCluster()->centrePoint());
    ASSERT_EQ(network.getNumberOfDevices(), 0u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoClusterDeleted);
    view->undo();
    EXPECT_EQ(network.getNumberOfDevices(), 2u);
    EXPECT_EQ(network.getNumberOfLinks(), 1u);
    ASSERT_EQ(view->rootCluster()->getChildCount(), 1);
    ASSERT_NE(newestCluster(), nullptr);
    EXPECT_EQ(newestCluster()->getName(), name);
    Device::CDevice* back = network.getDevice(pcName);
    ASSERT_NE(back, nullptr);
    // Compared with the restored cluster's own id, not with one saved earlier; only the name is
    // expected to be the same as before.
    EXPECT_EQ(icon(back)->clusterId(), newestCluster()->getCluster()->getId());
}

TEST_F(UndoTest, ADissolvedClusterIsMadeAgainButALaterDeletedClusterIsNotMistakenForIt)
{
    Device::CDevice* a = place(Device::ePc, QPointF(100, 100));
    Device::CDevice* b = place(Device::ePc, QPointF(300, 100));
    Device::CDevice* c = place(Device::ePc, QPointF(100, 400));
    select({ icon(a), icon(b) });
    view->createCluster();
    newestCluster()->setName(QStringLiteral("Left"));
    prompt.answers = { 0 }; // dissolve
    view->doDelete();
    click(newestCluster()->centrePoint());
    ASSERT_EQ(view->rootCluster()->getChildCount(), 0);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoClusterDeleted);
    view->undo();
    ASSERT_EQ(view->rootCluster()->getChildCount(), 1);
    EXPECT_EQ(newestCluster()->getName(), QStringLiteral("Left"));
    // Dissolving left the devices in place, so the old pointers still work and undo only has to
    // gather them into a cluster again.
    EXPECT_EQ(icon(a)->clusterId(), newestCluster()->getCluster()->getId());
    EXPECT_FALSE(icon(a)->isVisible());

    // Dissolve it again, then delete another cluster whole: undo brings back the deleted one's device.
    prompt.answers = { 0 };
    view->doDelete();
    click(newestCluster()->centrePoint());
    select({ icon(c) });
    view->createCluster();
    const QString cName = c->getName();
    prompt.answers = { 1 };
    view->doDelete();
    click(newestCluster()->centrePoint());
    ASSERT_EQ(network.getNumberOfDevices(), 2u);
    view->undo();
    EXPECT_EQ(network.getNumberOfDevices(), 3u);
    EXPECT_NE(network.getDevice(cName), nullptr);
    // One child is the cluster of the third device. If the dissolved one were made again too,
    // there would be two.
    EXPECT_EQ(view->rootCluster()->getChildCount(), 1);
}

TEST_F(UndoTest, APasteOfSeveralItemsIsTakenBackWhole)
{
    QDomDocument doc;
    // Builds a note by hand with one child element per field. The cluster id 1-1 puts it on the
    // top level, where notes() can be checked directly.
    auto noteElement = [&](int x, const QString& text) {
        QDomElement note = doc.createElement(QStringLiteral("NOTE"));
        for (const auto& [tag, value] : std::vector<std::pair<QString, QString>> { { "X", QString::number(x) },
                 { "Y", "100" }, { "Z", "40000" }, { "TEXT", text }, { "NOTECLUSTERID", "1-1" } }) {
            QDomElement field = doc.createElement(tag);
            field.appendChild(doc.createTextNode(value));
            note.appendChild(field);
        }
        return note;
    };
    // The flag and the emptied list bracket the pastes: both notes are gathered into one record,
    // so a single undo removes them together.
    view->setPasteFlag(true);
    view->clearPrevPastedItems();
    view->pasteNote(noteElement(100, QStringLiteral("one")));
    view->pasteNote(noteElement(300, QStringLiteral("two")));
    view->setPasteFlag(false);
    ASSERT_EQ(notes().size(), 2u);
    EXPECT_EQ(view->getUndoAction(), Undo::eUndoPaste);
    view->undo();
    EXPECT_TRUE(notes().empty());
    EXPECT_TRUE(view->pastedItems().empty());
}

// As members, both exist before SetUp() runs and last until after TearDown().
class UndoWindowTest : public GuiKit::CShownWindowTest
{
protected:
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

TEST_F(UndoWindowTest, EditUndoTakesBackThePlacementInTheShownWorkspace)
{
    QAction* undo = window->action(QStringLiteral("editUndoAction"));
    ASSERT_NE(undo, nullptr);
    // The action is enabled before anything has been placed, so triggering it with nothing to undo
    // must do no harm; the last trigger below covers that.
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    ASSERT_NE(view()->placeDevice(QPointF(200, 200), QPixmap(), GuiKit::firstModel(Device::ePc)), nullptr);
    undo->trigger();
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    EXPECT_TRUE(view()->icons().empty());
    undo->trigger();
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
}

TEST_F(UndoWindowTest, TheViewportButtonOpensOneOverviewOfTheWholeCanvas)
{
    auto* button = window->findChild<QPushButton*>(QStringLiteral("m_btnMiniCanvas"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QGraphicsView* overview = view()->overviewView();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->objectName(), QStringLiteral("MiniCanvas"));
    EXPECT_EQ(overview->scene(), view()->canvas());
    // At this scale 1000 canvas units take 300 pixels, so the 600 pixel limit on the dock leaves
    // room for at most 2000 units each way.
    EXPECT_DOUBLE_EQ(overview->transform().m11(), 0.3);
    QWidget* dock = view()->overviewDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Viewport"));
    EXPECT_EQ(dock->maximumSize(), QSize(600, 600));
    dock->hide();
    QTest::mouseClick(button, Qt::LeftButton);
    // The same pointer after hiding and clicking again shows that the button brings back the
    // existing overview instead of building a second one.
    EXPECT_EQ(view()->overviewView(), overview);
    EXPECT_TRUE(dock->isVisible());
}

} // namespace UndoCases
