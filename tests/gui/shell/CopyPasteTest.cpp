/*
 * Drives the logical workspace in a shown window and checks what copy, paste and Ctrl-drag do to
 * the network, the icons and the copied XML. A copy is written as a COPY document held by the
 * network file, and paste rebuilds devices, notes, cables and clusters from it under new names.
 * The main window also keeps a copy, which is how one survives File > New. A selection has to be
 * made before a copy, and expected counts build up within a test, because pasted devices stay in
 * the network for the steps after them.
 */
#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/PortType.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DevicePalette.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtXml/QDomDocument>

#include <memory>

namespace CopyPasteCases {

namespace {

// Fixture shared by the copy and paste tests. The lookups below return null when nothing matches,
// so the tests assert on a result before they use it where a miss would crash the run.
class CopyPasteTest : public GuiKit::CShownWindowTest
{
protected:
    void TearDown() override
    {
        // The runner a test installs is a lambda that holds references to that test's locals. It
        // is cleared here, before the window is torn down, so that no later drag calls into a
        // stack frame that is gone.
        ComponentDrag::setDragRunner({});
        CShownWindowTest::TearDown();
    }

    CNetworkFile* document() const { return window->getNetworkFile(); }
    CComponentItem* icon(const Device::CDevice* device) const { return view()->findComponentItem(device); }

    Device::CDevice* place(int type, const QPointF& point)
    {
        return view()->placeDevice(point, QPixmap(), GuiKit::firstModel(type));
    }
    Device::CDevice* named(const QString& name) const { return network()->getDevice(name); }

    // Shift-clicks on the icons add them to the selection.
    void select(std::initializer_list<const Device::CDevice*> devices)
    {
        // Shift-clicks add to what is already selected, so clearing first makes the selection
        // exactly the listed devices. The clicks go to icon centres, so an icon must be showing
        // and not covered there.
        view()->clearSelectedItems();
        for (const Device::CDevice* device : devices)
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(icon(device)->centrePoint()));
    }
    // Drags from one scene point to another with the left button. The start has to be empty
    // canvas, otherwise the press lands on an item. The move event names no changed button but
    // lists the left one as held, which is how Qt describes a move during a drag.
    void rubberBand(const QPointF& from, const QPointF& to)
    {
        QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, at(from));
        QMouseEvent move(QEvent::MouseMove, at(to), view()->viewport()->mapToGlobal(at(to)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &move);
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, at(to));
    }
    // Tells whether a cable joins the two devices, in either direction, since which end is "from"
    // depends on how the link was made. The first connection found between them decides: if its
    // link is not a CCable the answer is false, even if another connection follows.
    bool linked(const Device::CDevice* a, const Device::CDevice* b) const
    {
        for (CConnectionItem* item : view()->linkItems()) {
            const Device::CDevice* from = item->fromItem()->getDevice();
            const Device::CDevice* to = item->toItem()->getDevice();
            if ((from == a && to == b) || (from == b && to == a))
                return dynamic_cast<Link::CCable*>(item->getLink()) != nullptr;
        }
        return false;
    }
    // Returns the first host port in port order, or null for a device that has none. The tests use
    // the result without a check, so pass PCs and routers here rather than a device with switch
    // ports alone.
    static Port::CHostPort* hostPort(Device::CDevice* device)
    {
        for (int i = 0; i < device->getPortCount(); ++i)
            if (auto* port = dynamic_cast<Port::CHostPort*>(device->getPortAt(i)))
                return port;
        return nullptr;
    }
    // Clusters sit among the device icons, so the type is compared before the cast. The first
    // cluster with the name wins, which is enough here because pasted clusters are renamed.
    CClusterItem* clusterNamed(const QString& name) const
    {
        for (CComponentItem* item : view()->icons())
            if (item->type() == CClusterItem::Type && static_cast<CClusterItem*>(item)->getName() == name)
                return static_cast<CClusterItem*>(item);
        return nullptr;
    }
    // File > New without saving what is shown.
    void newDocument()
    {
        // The answer has to be in place before fileNew runs, because the question is put during
        // that call. A failed assertion leaves this helper but not the test that called it.
        prompt.answers = { 1 };
        ASSERT_TRUE(window->fileNew());
    }

    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
};

// Lists the tags of the direct child elements in document order, passing over text and comments.
// Comparing the result with a list therefore checks the order of the sections as well as their
// presence.
QStringList childNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// Follows one copy from the menu action through the XML to the pasted devices, then pastes it
// repeatedly, copies a copy, and ends with an empty selection.
TEST_F(CopyPasteTest, CopiedPcsAndTheirCablePasteAsNewRenamedDevicesWithFreshAddresses)
{
    EXPECT_TRUE(window->action("editCopyAction")->isEnabled());
    EXPECT_TRUE(window->action("editPasteAction")->isEnabled());
    EXPECT_EQ(window->action("editCopyAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(window->action("editPasteAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));

    Device::CDevice* pc0 = place(Device::ePc, QPointF(200, 300));
    Device::CDevice* pc1 = place(Device::ePc, QPointF(400, 300));
    Device::CDevice* router = place(Device::eRouter, QPointF(600, 150));
    Device::CDevice* sw = place(Device::eSwitch, QPointF(600, 400));
    // Two cables: one has both ends inside the later selection, the other runs from the selected
    // router to the unselected switch. The second shows that a cable with one end outside is left
    // behind.
    autoCable(pc0, pc1);
    autoCable(router, sw);
    ASSERT_EQ(network()->getNumberOfLinks(), 2u);
    // Addresses are set before the copy so that their absence on the pasted ports proves the paste
    // dropped them. Without this the later checks would pass on ports that never had an address.
    hostPort(pc0)->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    hostPort(router)->setIpAddress(CIpAddress("10.0.0.254"), CIpAddress("255.0.0.0"));
    const QString routerBase = QString::fromStdString(static_cast<Device::CHalvoDevice*>(router)->getBaseMacAddress().toString());

    // The router goes with the PCs, its switch does not: only the PCs' cable is copied.
    select({ pc0, pc1, router });
    ASSERT_EQ(view()->getSelectedItems()->count(), 3);
    window->action("editCopyAction")->trigger();
    const QDomDocument* copy = document()->getCopyDocument();
    ASSERT_NE(copy, nullptr);
    const QDomElement root = copy->documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("COPY"));
    EXPECT_EQ(childNames(root), (QStringList { "DEVICES", "NOTES", "LINKS", "CLUSTERS" }));
    EXPECT_EQ(root.firstChildElement(QStringLiteral("DEVICES")).childNodes().count(), 3);
    const QDomElement links = root.firstChildElement(QStringLiteral("LINKS"));
    ASSERT_EQ(links.childNodes().count(), 1);
    const QDomElement cable = links.firstChildElement().firstChildElement(QStringLiteral("CABLE"));
    // FROM and TO hold the save order numbers of the devices. A set is compared because either PC
    // may be the FROM end.
    QSet<int> ends { cable.firstChildElement(QStringLiteral("FROM")).text().toInt(),
        cable.firstChildElement(QStringLiteral("TO")).text().toInt() };
    EXPECT_EQ(ends, (QSet<int> { pc0->getSaveOrder(), pc1->getSaveOrder() }));
    EXPECT_EQ(document()->getCopiedDeviceCount(), 3);

    window->action("editPasteAction")->trigger();
    // Four devices were placed and three copied, giving seven. The links go from two to three, as
    // one cable came along.
    ASSERT_EQ(network()->getNumberOfDevices(), 7u);
    Device::CDevice* copy0 = named(QStringLiteral("CopyPC0"));
    Device::CDevice* copy1 = named(QStringLiteral("CopyPC1"));
    Device::CDevice* copyRouter = named(QStringLiteral("CopyRouter0"));
    ASSERT_TRUE(copy0 && copy1 && copyRouter);
    EXPECT_EQ(network()->getNumberOfLinks(), 3u);
    EXPECT_TRUE(linked(copy0, copy1));
    EXPECT_TRUE(linked(pc0, pc1));
    // Each copy lies 5 left and 50 up of its original and is selected; the originals are not.
    for (const auto& [original, pasted] : { std::pair { pc0, copy0 }, { pc1, copy1 }, { router, copyRouter } }) {
        SCOPED_TRACE(pasted->getName().toStdString());
        ASSERT_NE(icon(pasted), nullptr);
        // For example, pc0 was placed at (200, 300), so its copy is centred at (195, 250).
        EXPECT_EQ(icon(pasted)->centrePoint(), icon(original)->centrePoint() + QPointF(-5, -50));
        EXPECT_TRUE(icon(pasted)->isSelected());
        EXPECT_FALSE(icon(original)->isSelected());
        EXPECT_EQ(pasted->getDescriptor(), original->getDescriptor());
        // Ports are compared index by index, which works because the copy has the same descriptor
        // and so the same port layout. MAC addresses must differ from the original's, or two
        // devices in one network would share an address.
        for (int i = 0; i < pasted->getPortCount(); ++i) {
            const Port::CPort* port = pasted->getPortAt(i);
            EXPECT_NE(port->getMacAddress(), original->getPortAt(i)->getMacAddress());
            // A VLAN interface burns in its device's base address.
            const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(pasted);
            EXPECT_EQ(port->getBurnedInAddress(),
                halvo && port->getType() == Port::eVlan ? halvo->getBaseMacAddress() : port->getMacAddress());
            // Other kinds of port carry no IP settings to check, so they are passed over.
            if (auto* host = dynamic_cast<const Port::CHostPort*>(port)) {
                EXPECT_FALSE(host->getIpAddress().isValid());
                EXPECT_FALSE(host->getSubnetMask().isValid());
            }
        }
    }
    // The paste replaces the selection instead of adding to it: three items, not six. The paste
    // flag has to be down again once the paste is done.
    EXPECT_EQ(view()->getSelectedItems()->count(), 3);
    EXPECT_FALSE(view()->getPasteFlag());
    EXPECT_EQ(hostPort(pc0)->getIpAddress(), CIpAddress("10.0.0.1"));
    EXPECT_EQ(hostPort(router)->getIpAddress(), CIpAddress("10.0.0.254"));
    EXPECT_NE(QString::fromStdString(static_cast<Device::CHalvoDevice*>(copyRouter)->getBaseMacAddress().toString()),
        routerBase);

    // The same copy again, and again; then a copy of a copy.
    window->action("editPasteAction")->trigger();
    // Names already taken get a number: the first paste made CopyPC0, this one and the one before
    // it make CopyPC0(1) and CopyPC0(2). Two more pastes with one cable each bring the links from
    // three to five.
    window->action("editPasteAction")->trigger();
    for (const char* name : { "CopyPC0(1)", "CopyPC1(1)", "CopyRouter0(1)", "CopyPC0(2)", "CopyRouter0(2)" })
        EXPECT_NE(named(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(linked(named(QStringLiteral("CopyPC0(2)")), named(QStringLiteral("CopyPC1(2)"))));
    EXPECT_EQ(network()->getNumberOfLinks(), 5u);
    view()->clearSelectedItems();
    view()->getSelectedItems()->addItem(icon(copy0));
    ASSERT_TRUE(document()->copySelection());
    ASSERT_TRUE(document()->pasteSelection());
    // The prefix goes in front of whatever the name is now, so a copy of CopyPC0 becomes
    // CopyCopyPC0 and does not continue the CopyPC0(n) series.
    EXPECT_NE(named(QStringLiteral("CopyCopyPC0")), nullptr);
    // An IP phone writes its type as "IpPhone"; its copy pastes all the same.
    Device::CDevice* phone = place(Device::eIpPhone, QPointF(800, 500));
    ASSERT_NE(phone, nullptr);
    select({ phone });
    ASSERT_TRUE(document()->copySelection());
    ASSERT_TRUE(document()->pasteSelection());
    Device::CDevice* phoneCopy = named(QStringLiteral("Copy") + phone->getName());
    ASSERT_NE(phoneCopy, nullptr);
    EXPECT_EQ(phoneCopy->getDeviceType(), Device::eIpPhone);

    // An empty selection copies four empty lists; pasting them adds nothing.
    view()->clearSelectedItems();
    // Copying nothing succeeds and replaces the document's earlier copy, here the phone, so the
    // count falls to zero and the paste below has nothing to add.
    ASSERT_TRUE(document()->copySelection());
    EXPECT_EQ(document()->getCopiedDeviceCount(), 0);
    EXPECT_EQ(childNames(document()->getCopyDocument()->documentElement()),
        (QStringList { "DEVICES", "NOTES", "LINKS", "CLUSTERS" }));
    const unsigned devices = network()->getNumberOfDevices();
    EXPECT_TRUE(document()->pasteSelection());
    EXPECT_EQ(network()->getNumberOfDevices(), devices);
    EXPECT_TRUE(view()->getSelectedItems()->isEmpty());
}

// Builds a cluster inside a cluster, copies it together with a loose PC, and checks where the
// pasted items land and which cluster ids change.
TEST_F(CopyPasteTest, ClustersAreCopiedWithTheirContentsAndOnlyCablesBetweenCopiedDevices)
{
    Device::CDevice* sw = place(Device::eSwitch, QPointF(300, 200));
    Device::CDevice* inner = place(Device::ePc, QPointF(400, 200));
    Device::CDevice* deep = place(Device::ePc, QPointF(500, 200));
    Device::CDevice* outside = place(Device::ePc, QPointF(300, 450));
    Device::CDevice* beside = place(Device::ePc, QPointF(650, 450));
    // The switch is one end of all four cables, so whether a cable is copied depends on its PC
    // alone.
    autoCable(inner, sw);
    autoCable(deep, sw);
    autoCable(outside, sw);
    autoCable(beside, sw);
    CCanvasNote* note = view()->placeNote(QPointF(350, 260));
    note->setText(QStringLiteral("Core room"));
    view()->doSelect();
    // Core holds the switch, a PC, the note and Desk, which holds the other PC.
    view()->clearSelectedItems();
    // Desk has to be made first because its icon is one of the items that Core then takes in.
    view()->getSelectedItems()->addItem(icon(deep));
    view()->createCluster();
    // The new cluster's icon is the last in the list, so it must be fetched before another icon is
    // added. The cast relies on that.
    CClusterItem* desk = static_cast<CClusterItem*>(view()->icons().back());
    desk->setName(QStringLiteral("Desk"));
    view()->clearSelectedItems();
    for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*> { icon(sw), icon(inner), note, desk })
        view()->getSelectedItems()->addItem(item);
    view()->createCluster();
    CClusterItem* core = static_cast<CClusterItem*>(view()->icons().back());
    core->setName(QStringLiteral("Core"));
    // Kept as values because the paste gives this id to the copy and moves Core to another one.
    const QString coreId = core->getCluster()->getId();
    const QPointF coreCentre = core->centrePoint();

    // The rubber band takes the cluster icon and the PC beside it.
    view()->clearSelectedItems();
    // The band starts up and left of Core and ends at (690, 490), just past the PC at (650, 450).
    // The PC at (300, 450) has to stay out of it, and the assertions below confirm that.
    rubberBand(coreCentre - QPointF(30, 30), icon(beside)->centrePoint() + QPointF(40, 40));
    ASSERT_TRUE(view()->getSelectedItems()->contains(core));
    ASSERT_TRUE(view()->getSelectedItems()->contains(icon(beside)));
    ASSERT_FALSE(view()->getSelectedItems()->contains(icon(outside)));
    ASSERT_TRUE(document()->copySelection());
    // The switch, the PC beside it in Core, the PC down in Desk and the loose PC make four.
    // Clusters and the note are not counted as devices.
    EXPECT_EQ(document()->getCopiedDeviceCount(), 4);
    const QDomElement root = document()->getCopyDocument()->documentElement();
    EXPECT_EQ(root.firstChildElement(QStringLiteral("NOTES")).childNodes().count(), 1);
    // Core is the one entry at this level. Desk is copied too, as its pasted copy shows further
    // down, but it does not appear here as a second entry.
    EXPECT_EQ(root.firstChildElement(QStringLiteral("CLUSTERS")).childNodes().count(), 1);
    // inner-switch, deep-switch and beside-switch; not outside-switch.
    EXPECT_EQ(root.firstChildElement(QStringLiteral("LINKS")).childNodes().count(), 3);

    const unsigned links = network()->getNumberOfLinks();
    ASSERT_TRUE(document()->pasteSelection());
    EXPECT_EQ(network()->getNumberOfLinks(), links + 3);
    CClusterItem* pasted = clusterNamed(QStringLiteral("CopyCore"));
    ASSERT_NE(pasted, nullptr);
    // The copy takes the copied id; the original moves to the lowest free number from (children + its own).
    EXPECT_EQ(pasted->getCluster()->getId(), coreId);
    // Core is the root's single child cluster before the paste, so the search starts at one plus
    // Core's own number. With number 2, for instance, Core would move to 3.
    EXPECT_EQ(core->getCluster()->getId(), CClusterObject::childId(QStringLiteral("1-1"), 1 + CClusterObject::numberOf(coreId)));
    EXPECT_EQ(core->getName(), QStringLiteral("Core"));
    // What Core holds must follow it to the new id. If the switch kept the old one, it would end
    // up belonging to the pasted cluster.
    EXPECT_EQ(icon(sw)->clusterId(), core->getCluster()->getId());
    EXPECT_EQ(pasted->centrePoint(), coreCentre + QPointF(-5, -50));
    EXPECT_TRUE(pasted->isSelected());
    Device::CDevice* swCopy = named(QStringLiteral("CopySwitch0"));
    Device::CDevice* innerCopy = named(QStringLiteral("Copy") + inner->getName());
    Device::CDevice* deepCopy = named(QStringLiteral("Copy") + deep->getName());
    Device::CDevice* besideCopy = named(QStringLiteral("Copy") + beside->getName());
    ASSERT_TRUE(swCopy && innerCopy && deepCopy && besideCopy);
    EXPECT_EQ(icon(swCopy)->clusterId(), coreId);
    // The top level is showing, so the switch inside the pasted cluster is hidden while the loose
    // PC's copy can be seen.
    EXPECT_FALSE(icon(swCopy)->isVisible());
    EXPECT_TRUE(icon(besideCopy)->isVisible());
    CClusterItem* deskCopy = clusterNamed(QStringLiteral("CopyDesk"));
    ASSERT_NE(deskCopy, nullptr);
    EXPECT_EQ(deskCopy->getHolderId(), coreId);
    EXPECT_EQ(icon(deepCopy)->clusterId(), deskCopy->getCluster()->getId());
    EXPECT_TRUE(linked(innerCopy, swCopy));
    EXPECT_TRUE(linked(deepCopy, swCopy));
    EXPECT_TRUE(linked(besideCopy, swCopy));
    EXPECT_FALSE(linked(named(QStringLiteral("Copy") + outside->getName()), swCopy));
    int notes = 0;
    for (QGraphicsItem* item : view()->itemsOfType(CCanvasNote::Type)) {
        auto* each = static_cast<CCanvasNote*>(item);
        if (each->text() == QLatin1String("Core room")) {
            ++notes;
            // A note with this text is either the original or a copy inside the pasted cluster.
            // Counting two in total shows that the note was pasted once.
            EXPECT_TRUE(each == note || each->getClusterId() == coreId);
        }
    }
    EXPECT_EQ(notes, 2);

    // A cluster copied from inside another and pasted at the top goes back beside the original (the cluster
    // that held it), and what it holds goes with the copy, although the copy needs an id of its own.
    view()->showClusterContents(core->getCluster()->getId());
    // Finds Desk by way of the PC it holds, while Core's contents are showing.
    CClusterItem* originalDesk = view()->getCurrentClusterItem(icon(deep), core->getCluster());
    ASSERT_NE(originalDesk, nullptr);
    view()->clearSelectedItems();
    view()->getSelectedItems()->addItem(originalDesk);
    ASSERT_TRUE(document()->copySelection());
    // Going back to the root before the paste makes the place of pasting differ from the place of
    // copying.
    view()->showClusterContents(QStringLiteral("1-1"));
    ASSERT_TRUE(document()->pasteSelection());
    // CopyDesk was taken by the first paste, so this one is numbered. The same goes for the PC
    // inside it.
    CClusterItem* topDesk = clusterNamed(QStringLiteral("CopyDesk(1)"));
    ASSERT_NE(topDesk, nullptr);
    EXPECT_EQ(topDesk->getHolderId(), core->getCluster()->getId());
    EXPECT_NE(topDesk->getCluster()->getId(), originalDesk->getCluster()->getId());
    Device::CDevice* deepAgain = named(QStringLiteral("Copy") + deep->getName() + QStringLiteral("(1)"));
    ASSERT_NE(deepAgain, nullptr);
    EXPECT_EQ(icon(deepAgain)->clusterId(), topDesk->getCluster()->getId());
    EXPECT_EQ(icon(deep)->clusterId(), originalDesk->getCluster()->getId());
}

// Checks that the main window keeps a copy when its document is replaced, and that the next
// document can paste it until it makes one of its own.
TEST_F(CopyPasteTest, ACopyOutlivesItsDocumentAndPastesIntoTheNextOne)
{
    // Nothing was ever copied: Paste does nothing and says so.
    Device::CDevice* pc = place(Device::ePc, QPointF(300, 300));
    EXPECT_FALSE(document()->pasteSelection());
    window->action("editPasteAction")->trigger();
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);
    EXPECT_EQ(window->getCopyDocument(nullptr), nullptr);

    hostPort(pc)->setIpAddress(CIpAddress("192.168.1.2"), CIpAddress("255.255.255.0"));
    select({ pc });
    // Qt delivers shortcuts to the active window, so without this the Ctrl+C and Ctrl+V key
    // presses might not reach the actions.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(document()->getCopyDocument(), nullptr);
    newDocument();
    EXPECT_EQ(network()->getNumberOfDevices(), 0u);
    // Starts at a value no copy can have, so a count that was not written would show.
    int count = -1;
    ASSERT_NE(window->getCopyDocument(&count), nullptr);
    EXPECT_EQ(count, 1);

    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(network()->getNumberOfDevices(), 1u);
    Device::CDevice* copy = named(QStringLiteral("CopyPC0"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(icon(copy)->centrePoint(), QPointF(295, 250));
    EXPECT_FALSE(hostPort(copy)->getIpAddress().isValid());
    // A copy made here leaves the kept one as it was.
    view()->clearSelectedItems();
    ASSERT_TRUE(document()->copySelection());
    // The document now has an empty copy of its own, yet the window's copy still lists one device
    // and reports a count of one.
    EXPECT_EQ(window->getCopyDocument(&count)->documentElement().firstChildElement().childNodes().count(), 1);
    EXPECT_EQ(count, 1);
}

// Exercises Ctrl-drag with the real press, move and release, while the drag itself is replaced by
// a runner that delivers the drop directly.
TEST_F(CopyPasteTest, CtrlDragCopiesThePressedItemOrTheSelectionToTheDropPoint)
{
    Device::CDevice* pc0 = place(Device::ePc, QPointF(200, 200));
    Device::CDevice* pc1 = place(Device::ePc, QPointF(300, 260));
    autoCable(pc0, pc1);
    view()->doSelect();
    // The drag runs to its drop on the view, at the point the test names.
    QPointF dropAt;
    int drags = 0;
    ComponentDrag::setDragRunner([&](QDrag* drag) {
        ++drags;
        EXPECT_FALSE(drag->pixmap().isNull());
        // The enter event comes before the drop, as in a real drag, and both carry the drag's own
        // data. The view has to accept both.
        QDragEnterEvent enter(at(dropAt), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(view()->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at(dropAt), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::ControlModifier);
        QApplication::sendEvent(view()->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
    });
    auto ctrlDrag = [&](const QPointF& from, const QPointF& to) {
        dropAt = to;
        QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, at(from));
        EXPECT_EQ(view()->getState(), CLogicalWorkspace::eCopyDrag);
        // A short move away from the press is enough to begin the drag. Where it ends is taken
        // from dropAt, not from this position.
        QMouseEvent move(QEvent::MouseMove, at(from + QPointF(10, 10)),
            view()->viewport()->mapToGlobal(at(from + QPointF(10, 10))), Qt::NoButton, Qt::LeftButton,
            Qt::ControlModifier);
        QApplication::sendEvent(view()->viewport(), &move);
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, at(to));
    };

    // One unselected PC: only it is copied, centred on the drop point.
    view()->clearSelectedItems();
    ctrlDrag(icon(pc0)->centrePoint(), QPointF(500, 500));
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    ASSERT_EQ(network()->getNumberOfDevices(), 3u);
    Device::CDevice* copy = named(QStringLiteral("CopyPC0"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(icon(copy)->centrePoint(), QPointF(500, 500));
    EXPECT_EQ(icon(pc0)->centrePoint(), QPointF(200, 200));

    // Both PCs selected, dragged by the second: both copied with their cable, moved by the drag distance.
    select({ pc0, pc1 });
    // The second PC goes from (300, 260) to (700, 300), a distance of (400, 40). The first moves
    // by the same amount, from (200, 200) to (600, 240), so the pair keeps its layout.
    ctrlDrag(icon(pc1)->centrePoint(), QPointF(700, 300));
    ASSERT_EQ(network()->getNumberOfDevices(), 5u);
    Device::CDevice* copy0 = named(QStringLiteral("CopyPC0(1)"));
    Device::CDevice* copy1 = named(QStringLiteral("CopyPC1"));
    ASSERT_TRUE(copy0 && copy1);
    EXPECT_EQ(icon(copy1)->centrePoint(), QPointF(700, 300));
    EXPECT_EQ(icon(copy0)->centrePoint(), QPointF(600, 240));
    EXPECT_TRUE(linked(copy0, copy1));
    EXPECT_TRUE(icon(copy0)->isSelected() && icon(copy1)->isSelected());

    // Ctrl and a click, or a press on empty canvas, copy nothing and leave the view as it was.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, at(icon(pc0)->centrePoint()));
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, at(QPointF(900, 50)));
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, at(QPointF(900, 50)));
    EXPECT_EQ(drags, 2);
    EXPECT_EQ(network()->getNumberOfDevices(), 5u);
    // Escape leaves the copy by dragging before it starts.
    QTest::mousePress(view()->viewport(), Qt::LeftButton, Qt::ControlModifier, at(icon(pc0)->centrePoint()));
    ASSERT_EQ(view()->getState(), CLogicalWorkspace::eCopyDrag);
    // Escape also clears the selection. The release after it arrives in the select state and must
    // not start a copy.
    QTest::keyClick(view(), Qt::Key_Escape);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    EXPECT_TRUE(view()->getSelectedItems()->isEmpty());
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, at(icon(pc0)->centrePoint()));
    // A drag dropped nowhere copies nothing, and the view takes presses as usual afterwards.
    ComponentDrag::setDragRunner([&](QDrag*) { ++drags; });
    ctrlDrag(icon(pc0)->centrePoint(), QPointF(100, 500));
    EXPECT_EQ(drags, 3);
    EXPECT_EQ(view()->getState(), CLogicalWorkspace::eSelect);
    EXPECT_EQ(network()->getNumberOfDevices(), 5u);
}

// Edits a good copy in five ways and pastes each into a new document, to tell elements that are
// skipped from those that stop the paste.
TEST_F(CopyPasteTest, RefusedElementsStopThePasteKeepingWhatWasPastedAndSkippedDevicesMisjoinNothing)
{
    Device::CDevice* pc0 = place(Device::ePc, QPointF(200, 200));
    Device::CDevice* pc1 = place(Device::ePc, QPointF(300, 200));
    autoCable(pc0, pc1);
    select({ pc0, pc1 });
    ASSERT_TRUE(document()->copySelection());
    // A QDomDocument assigned plainly would share its nodes with the source. The deep clone gives
    // a separate tree, and each case clones it again so that its edits do not reach the next.
    const QDomDocument good = document()->getCopyDocument()->cloneNode(true).toDocument();

    enum class EEdit { eUnknownBetween, eUnknownModel, eBadPlace, eBadCable, eUnknownCable };
    struct Case {
        const char* what;
        EEdit edit;
        bool result;
        unsigned devices;
        unsigned links;
    };
    // An unknown device type, an unregistered model and an unknown cable kind are skipped and the
    // paste still succeeds. A bad icon place or a cable end that names no device makes it fail,
    // but what was pasted up to then stays: one device in the first instance, two in the second.
    const Case cases[] = {
        { "a device of an unknown type between the two", EEdit::eUnknownBetween, true, 2, 1 },
        { "a model that is not registered", EEdit::eUnknownModel, true, 1, 0 },
        { "an icon place that is no number", EEdit::eBadPlace, false, 1, 0 },
        { "a cable to a device that is not there", EEdit::eBadCable, false, 2, 0 },
        { "a cable of an unknown kind", EEdit::eUnknownCable, true, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDomDocument edited = good.cloneNode(true).toDocument();
        QDomElement devices = edited.documentElement().firstChildElement(QStringLiteral("DEVICES"));
        QDomElement cable = edited.documentElement().firstChildElement(QStringLiteral("LINKS")).firstChildElement();
        int count = 2;
        // The element is passed by value but still refers to the same node, so the tree itself
        // changes. It replaces existing text; an element without a text child is left as it was.
        auto setText = [](QDomElement element, const QString& text) { element.firstChild().setNodeValue(text); };
        switch (c.edit) {
        case EEdit::eUnknownBetween: {
            // The stranger is a clone of the first PC's entry with another type, put right behind
            // it. The entries are then the first PC at 0, the stranger at 1 and the second PC at
            // 2.
            QDomElement stranger = devices.firstChildElement().cloneNode(true).toElement();
            setText(stranger.firstChildElement().firstChildElement(QStringLiteral("TYPE")), QStringLiteral("Toaster"));
            devices.insertAfter(stranger, devices.firstChildElement());
            // The second PC comes after the stranger now; the offset of the pasted devices no longer tells
            // where the cable's ends went.
            for (const char* end : { "FROM", "TO" }) {
                QDomElement number = cable.firstChildElement(QStringLiteral("CABLE")).firstChildElement(QString::fromLatin1(end));
                if (number.text() == QLatin1String("1"))
                    setText(number, QStringLiteral("2"));
            }
            count = 3;
            break;
        }
        case EEdit::eUnknownModel:
            // The first PC cannot be made, so one device remains and the cable has lost an end.
            // That cable is dropped without failing the paste, unlike one whose number matches no
            // entry at all.
            devices.firstChildElement().firstChildElement().firstChildElement(QStringLiteral("TYPE"))
                .setAttribute(QStringLiteral("model"), QStringLiteral("PC-Nowhere"));
            break;
        case EEdit::eBadPlace:
            // The last device is the one spoiled, so the first is already in place when the paste
            // stops, and the cables are not reached.
            setText(devices.lastChildElement().firstChildElement(QStringLiteral("WORKSPACE")).firstChildElement()
                        .firstChildElement(QStringLiteral("X")),
                QStringLiteral("left"));
            break;
        case EEdit::eBadCable:
            // The copy lists two devices, so 7 refers to neither. Both are pasted before the cable
            // is refused.
            setText(cable.firstChildElement(QStringLiteral("CABLE")).firstChildElement(QStringLiteral("TO")),
                QStringLiteral("7"));
            break;
        case EEdit::eUnknownCable:
            setText(cable.firstChildElement(QStringLiteral("TYPE")), QStringLiteral("eString"));
            break;
        }
        // A new document has no copy of its own and pastes the one the main window keeps.
        newDocument();
        window->setCopyDocument(edited, count);
        EXPECT_EQ(document()->pasteSelection(), c.result);
        EXPECT_EQ(network()->getNumberOfDevices(), c.devices);
        EXPECT_EQ(network()->getNumberOfLinks(), c.links);
        // Icons and devices must agree in number even after a failed paste, so that no device is
        // left without an icon or the other way round.
        EXPECT_EQ(view()->icons().size(), c.devices);
        EXPECT_FALSE(view()->getPasteFlag());
        if (c.links == 1) {
            // The document was empty before the paste, so the first two devices are the pasted
            // PCs. With the stranger skipped, this shows that the cable still joins the right
            // pair.
            EXPECT_TRUE(linked(network()->getDeviceByIndex(0), network()->getDeviceByIndex(1)));
        }
    }
}

TEST(FreeClusterNumber, IsTheSmallestNumberFromTheStartThatNoChildCarries)
{
    CClusterObject root(nullptr);
    root.setId(QStringLiteral("1-1"));
    for (int number : { 3, 4, 6 })
        (new CClusterObject(&root))->setId(CClusterObject::childId(root.getId(), number));
    // With 3, 4 and 6 taken, a search from 3 passes 4 and gives 5, and one from 6 gives 7. A free
    // start is returned as it is, so 5 gives 5 and 1 gives 1.
    for (const auto& [start, expected] : { std::pair { 3, 5 }, { 5, 5 }, { 6, 7 }, { 1, 1 } })
        EXPECT_EQ(CLogicalWorkspace::findFreeClusterNumber(&root, start), expected) << start;
}

} // namespace

} // namespace CopyPasteCases
