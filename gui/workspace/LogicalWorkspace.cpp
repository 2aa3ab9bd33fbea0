/*
 * Turns mouse, keyboard and drag input on the logical topology canvas into devices, cables,
 * clusters and notes, and keeps the engine's network in step with what is drawn. The input
 * handlers branch on one tool state, m_state, which the tool buttons arm and which placing,
 * wiring, dragging and deleting carry onward. News from the engine's threads arrives as posted
 * events, which event() unpacks on the GUI thread, while changes made here to the network or a
 * cable's ends are wrapped in the engine lock. Several members hold raw pointers to canvas items;
 * forgetItem and clearItems empty them around a deletion.
 */
#include "gui/workspace/LogicalWorkspace.h"

#include "documents/Prompt.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortServices.h"
#include "engine/ports/PortType.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/GuiSeam.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/CursorBank.h"
#include "gui/workspace/PduPicture.h"
#include "gui/workspace/RackView.h"
#include "gui/workspace/SelectedItems.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QScrollBar>
#include <QtXml/QDomDocument>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Recorded events point at devices and links: in simulation mode the event list starts again (as a reloading
// device asks) before one of them goes or a cable joins.
void restartSimulationEvents()
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    if (!simulation || !simulation->isSimulationMode())
        return;
    if (QObject* panel = Simulation::getEventReceiver(Simulation::eResetSimulationEvent)) {
        // sendEvent runs the receiver before it returns, so the event can live on the stack and
        // the panel has dropped its list by the time the caller starts to remove or add something.
        Simulation::CEngineEvent reset(Simulation::eResetSimulationEvent);
        QCoreApplication::sendEvent(panel, &reset);
    }
}

} // namespace

namespace {

// The QPointer turns null by itself when the view is destroyed, so the destructor has nothing to
// reset here, but readers have to be ready for null.
QPointer<CLogicalWorkspace> g_currentView;
// Written through setWorkspaceClosing and read by the notifier on the scheduler thread, hence
// atomic.
std::atomic<bool> g_closing { false };

// Reaches the shown logical view only by posted events: it is called on the scheduler thread.
class CPostingNotifier : public Port::CWorkspaceNotifier
{
public:
    bool isClosing() const override { return g_closing.load(); }
    // The controller's mode is readable on any thread; in simulation mode link lights do not flash.
    bool isSimulationToolbarShown() const override
    {
        const Simulation::CSimulation* simulation = Simulation::getSimulation();
        return simulation && simulation->isSimulationMode();
    }
    bool isLogicalShown() const override { return !isPhysicalViewShown(); }
    bool isRackViewShown() const override { return isRackViewPosting(); }
    // Only the link's address travels with the event. The link may be gone by the time the event
    // is delivered, so event() asks the network whether it still has it before looking for its
    // item.
    void updateCanvas(Link::CLink* link) override { post(new CLinkLightEvent(link)); }
    void postRackViewUpdate(Device::CDevice* device, Port::CPort* port, int light) override
    {
        postRackLight(device, port, light);
    }
    void disconnection(Device::CDevice* first, Device::CDevice* second) override
    {
        // The handler only compares these two addresses with the devices of the drawn items, so a
        // device whose icon went before delivery simply matches nothing.
        post(new CDisconnectionEvent(first, second));
    }
    void connection(Device::CDevice* first, Device::CDevice* second, int type) override
    {
        // The type has to be a value of CONNECT_TYPES, as it is cast without a check. No cable is
        // passed, so connection() cannot tell a repeat by its cable; of these items it refuses a
        // second one for a pair only when the type is wireless.
        post(new CConnectionEvent(first, second, static_cast<CConnectionItem::CONNECT_TYPES>(type), nullptr));
    }

private:
    // Takes ownership of the event: Qt deletes a posted event after delivery, and with no view it
    // is deleted here. Callers pass a fresh heap object and leave it alone afterwards.
    static void post(QEvent* event)
    {
        // The pointer is read on this thread; a view deleted meanwhile drops the event with it.
        CLogicalWorkspace* view = g_currentView.data();
        if (view)
            QCoreApplication::postEvent(view, event);
        else
            delete event;
    }
};

CNetwork* network()
{
    return CNetwork::currentNetwork();
}

bool isCopper(int type)
{
    // Covers the three copper Ethernet speeds only. Console, RS-232 and coaxial ports have their
    // own rules in findCableType and must not match here, or they would be offered
    // straight-through and crossover cables.
    return type == Port::eCopperEthernet || type == Port::eCopperFastEthernet || type == Port::eCopperGigabitEthernet;
}

} // namespace

CLogicalWorkspace* currentLogicalView()
{
    return g_currentView.data();
}

// Null is a valid argument: posts made while no view is set are then deleted instead of delivered.
void setCurrentLogicalView(CLogicalWorkspace* view)
{
    g_currentView = view;
}

void installWorkspaceNotifier()
{
    // The static object outlives this call, so the pointer handed to the engine stays valid until
    // the program ends. Calling again installs the same object.
    static CPostingNotifier notifier;
    Port::setWorkspaceNotifier(&notifier);
}

void setWorkspaceClosing(bool closing)
{
    g_closing.store(closing);
}

// The selection is either borrowed from the caller or, when none is given, created and owned here;
// m_selectedItems points at the one in use in both cases. Its initialiser reads m_ownSelection, so
// m_ownSelection has to be declared first in the class, as members are initialised in order of
// declaration.
CLogicalWorkspace::CLogicalWorkspace(QWidget* parent, CSelectedItems* selection)
    : QGraphicsView(parent)
    , m_scene(new QGraphicsScene(this))
    , m_ownSelection(selection ? nullptr : std::make_unique<CSelectedItems>())
    , m_selectedItems(selection ? selection : m_ownSelection.get())
    , m_cursors(std::make_unique<CCursorBank>())
{
    setObjectName(QStringLiteral("LogicalWorkspace"));
    // The canvas starts at 0,0, and moveSelection relies on that: it uses the scene's width and
    // height directly as the right and bottom limits. Another origin would need changes there.
    m_scene->setSceneRect(0, 0, 1600, 1200);
    m_scene->setBackgroundBrush(Qt::white);
    setScene(m_scene);
    // A scene smaller than the view is then kept in the top-left corner; by default Qt would
    // centre it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The rubber band and the focus frame are made once, hidden, and reused. At this height they
    // lie above icons, links and the line of a cable being drawn (1e8), which is why topItemAt has
    // to skip them.
    m_selectRect = m_scene->addRect(QRectF(), QPen(Qt::black, 2, Qt::DashDotDotLine), Qt::NoBrush);
    m_selectRect->setZValue(1e9);
    m_selectRect->hide();
    m_focusRect = m_scene->addRect(QRectF(), QPen(Qt::black, 2, Qt::DashDotDotLine), Qt::NoBrush);
    m_focusRect->setZValue(1e9);
    m_focusRect->hide();
    // The root has no parent and is the cluster in which the view starts. Devices placed while it
    // is current are filed under its id, and clearItems returns to it, so it has to exist as long
    // as the view does.
    m_rootCluster = new CClusterObject(nullptr);
    m_rootCluster->setId(QStringLiteral("1-1"));
    m_rootCluster->setName(QStringLiteral("Root"));
    m_currentCluster = m_rootCluster;
    buildEditors();
}

CLogicalWorkspace::~CLogicalWorkspace()
{
    // The editors' closing reaches the view's slots while its items go: they are quiet from here on.
    m_noteEditor->blockSignals(true);
    m_nameEditor->blockSignals(true);
    // The drawn line and the link highlight sit in the scene but are owned by smart pointers. A
    // QGraphicsItem takes itself out of its scene when destroyed, so resetting them here keeps the
    // scene from deleting them a second time.
    m_connectLine.reset();
    m_pendingCable.reset();
    m_linkHighlight.reset();
    // The overview shows this canvas: it goes first.
    delete m_overviewDock.data();
    m_overviewView = nullptr;
    clearItems();
    // The root goes after clearItems, which makes it the current cluster again.
    delete m_rootCluster;
}

void CLogicalWorkspace::clearItems()
{
    // Everything held goes: nothing is left to deselect.
    m_selectedItems->forgetAll();
    m_linkHighlight.reset();
    m_linkCycle.clear();
    m_keyLink = nullptr;
    m_keyLinkChosen = false;
    // Links go before the icons at their ends, so no link item is left pointing at a deleted icon.
    // linkItems() returns a separate list, which makes deleting during the walk possible.
    for (CConnectionItem* item : linkItems())
        delete item;
    deleteClusterTree();
    for (CComponentItem* icon : m_icons)
        delete icon;
    m_icons.clear();
    // Only the four annotation types are deleted in this pass. The rubber band and the focus frame
    // are plain rectangle items of another type, so they stay in the scene for further use.
    for (QGraphicsItem* item : m_scene->items())
        if (item->type() == CCanvasNote::Type || item->type() == CCanvasLine::Type
            || item->type() == CCanvasRectangle::Type || item->type() == CCanvasEllipse::Type)
            delete item;
    m_editedNote = nullptr;
    m_tempShape = nullptr;
    m_renamedCluster = nullptr;
    m_pressedItem = nullptr;
    m_autoConnectFirst = nullptr;
    m_focusItem = nullptr;
    m_lastPlacedItem = nullptr;
    m_undoItem = nullptr;
    m_undoNote = nullptr;
    m_unclusterRecords.clear();
    m_undoAction = eUndoNone;
    m_currentCluster = m_rootCluster;
}

// Takes an item out of the members that refer to it, and is meant to run before the item is
// deleted. It neither deletes the item nor removes it from the scene; the caller does that. A new
// member that holds an item pointer needs a line here, or it dangles after a deletion.
void CLogicalWorkspace::forgetItem(QGraphicsItem* item)
{
    if (!item)
        return;
    if (m_selectedItems->contains(item))
        m_selectedItems->removeItem(item);
    // Once out of m_icons the device can no longer be found by findComponentItem, so a late
    // connection event naming it draws nothing.
    m_icons.erase(std::remove(m_icons.begin(), m_icons.end(), item), m_icons.end());
    // The keyboard's link state is dropped whichever item goes, because a device takes its links
    // with it and the highlighted one may be among them.
    m_linkCycle.clear();
    m_linkHighlight.reset();
    m_keyLink = nullptr;
    m_keyLinkChosen = false;
    if (m_pressedItem == item)
        m_pressedItem = nullptr;
    if (m_autoConnectFirst == item)
        m_autoConnectFirst = nullptr;
    if (m_focusItem == item) {
        m_focusItem = nullptr;
        m_focusRect->hide();
    }
    if (m_lastPlacedItem == item)
        m_lastPlacedItem = nullptr;
    if (m_undoItem == item)
        m_undoItem = nullptr;
    if (m_undoNote == item)
        m_undoNote = nullptr;
    // Uncluster records list members by pointer, so a member deleted later has to leave them, or
    // taking back the uncluster would reach a deleted item.
    for (CUnclusterRecord& record : m_unclusterRecords)
        record.members.erase(std::remove(record.members.begin(), record.members.end(), item), record.members.end());
    m_pastedItems.erase(std::remove(m_pastedItems.begin(), m_pastedItems.end(), item), m_pastedItems.end());
    if (m_renamedCluster == item) {
        m_renamedCluster = nullptr;
        setEditHidden();
    }
    if (m_editedNote == item)
        m_editedNote = nullptr;
}

// Collects the links from the scene at each call, lowest in the stack first, so there is no second
// list to keep in step. The line that follows the mouse while wiring is of the same type but
// stands for no finished link, and is left out. Callers may delete items while walking the
// returned list.
std::vector<CConnectionItem*> CLogicalWorkspace::linkItems() const
{
    std::vector<CConnectionItem*> links;
    for (QGraphicsItem* item : m_scene->items(Qt::AscendingOrder))
        if (item->type() == CConnectionItem::Type && item != m_connectLine.get())
            links.push_back(static_cast<CConnectionItem*>(item));
    return links;
}

std::vector<QGraphicsItem*> CLogicalWorkspace::selectedItems() const
{
    return m_selectedItems->items();
}

void CLogicalWorkspace::clearSelectedItems()
{
    m_selectedItems->clear();
}

CComponentItem* CLogicalWorkspace::findComponentItem(const Device::CDevice* device) const
{
    // Null is refused before the search, as it would otherwise match an icon that has no device
    // behind it.
    if (!device)
        return nullptr;
    for (CComponentItem* icon : m_icons)
        if (icon->getDevice() == device)
            return icon;
    return nullptr;
}

CConnectionItem* CLogicalWorkspace::findLinkItem(const Link::CLink* link) const
{
    // Items drawn from a posted connection event are created without a cable, so a search for null
    // could return one of them instead of finding nothing.
    if (!link)
        return nullptr;
    for (CConnectionItem* item : linkItems())
        if (item->getLink() == link)
            return item;
    return nullptr;
}

QPixmap CLogicalWorkspace::workspacePicture(const Device::CDeviceDescriptor* model, int typeCode)
{
    // The model's own icon is preferred. If it loads only as a placeholder, or there is no model,
    // the general picture for the type code is used, so the caller gets a picture either way.
    if (model) {
        const QPixmap picture = Art::cachedPixmap(QString::fromStdString(model->getWorkspaceIcon()));
        if (!Art::isPlaceholder(picture))
            return picture;
    }
    return Art::devicePicture(typeCode, 50);
}

// --- Tools -----------------------------------------------------------------------------------------------

void CLogicalWorkspace::addItem(const QString& text, Device::CDeviceDescriptor* model, bool keep)
{
    // With a model this arms placing, and the text is ignored. Without one the first letter of the
    // text picks the cable. For "s" with keep set, 'S' is stored and finishLink arms another
    // straight cable after each one; without keep, 0 is stored and the tool ends after one cable.
    // An unknown letter ends in doSelect, which sets the stored letter back to 0.
    if (model) {
        m_state = keep ? ePlaceRepeat : ePlaceOnce;
        m_placeDescriptor = model;
        m_placeImage = workspacePicture(model, model->getTypeCode());
        setToolCursor(4);
        emit changePLToolBoxState(8);
        return;
    }
    if (!text.isEmpty() && text.at(0) != QChar(0)) {
        const char letter = text.at(0).toUpper().toLatin1();
        m_repeatCableLetter = keep ? letter : 0;
        connection(letter);
    }
}

// Common way out of a tool. It destroys a half-wired cable with its line and puts m_state back to
// eSelect. The methods that arm a tool therefore call it first and set their own state afterwards;
// the other way round their state would be lost.
void CLogicalWorkspace::cancelItem()
{
    m_pendingCable.reset();
    m_connectLine.reset();
    m_autoConnectFirst = nullptr;
    viewport()->unsetCursor();
    m_state = eSelect;
    unsetCursor();
    emit reset();
    m_repeatCableLetter = 0;
}

void CLogicalWorkspace::setToolCursor(int index)
{
    // If the bank has no cursor under that index, the cursor shown at the moment stays.
    if (const QCursor* cursor = m_cursors->getCursor(index))
        viewport()->setCursor(*cursor);
}

void CLogicalWorkspace::doSelect()
{
    cancelItem();
    emit changePLToolBoxState(0);
}

void CLogicalWorkspace::doHand()
{
    cancelItem();
    m_state = eHand;
    setToolCursor(0);
    emit changePLToolBoxState(1);
}

// The note, inspect and PDU tools arm their states; what they do on the canvas comes with their windows.
void CLogicalWorkspace::doNote()
{
    cancelItem();
    m_state = eNote;
    viewport()->setCursor(Qt::IBeamCursor);
    emit changePLToolBoxState(2);
}

void CLogicalWorkspace::doInspect()
{
    cancelItem();
    m_state = eInspect;
    setToolCursor(5);
    emit changePLToolBoxState(4);
}

void CLogicalWorkspace::doAddPdu()
{
    cancelItem();
    m_state = eAddPdu;
    setToolCursor(6);
}

void CLogicalWorkspace::doDelete()
{
    // Deletion at once is offered only for two or more selected items; with one or none the delete
    // tool is armed and the next click picks what goes. The answer is the button's position: 0
    // deletes, 2 drops the selection and leaves the tool, and 1 drops the selection and goes on to
    // arm the tool.
    const std::vector<QGraphicsItem*> selected = selectedItems();
    if (selected.size() > 1) {
        const int answer = prompt()->questionBox(CPrompt::EBoxKind::eQuestion, tr("Confirm Delete"),
            tr("Do you want to delete the %1 selected items?").arg(selected.size()),
            { tr("Yes"), tr("No"), tr("Cancel") }, 0, 2);
        if (answer == 2) {
            m_selectedItems->clear();
            doSelect();
            return;
        }
        if (answer == 0) {
            deleteSelection();
            doSelect();
            return;
        }
        m_selectedItems->clear();
    }
    cancelItem();
    setToolCursor(3);
    m_state = eDeleteTool;
    emit changePLToolBoxState(3);
    // A link chosen with the keyboard goes at once.
    if (m_keyLinkChosen && m_keyLink && m_linkHighlight
        && m_keyLink->getConnectType() != CConnectionItem::CONNECT_WIRELESS) {
        // Copied to a local because removeLinkItem calls forgetItem, which sets m_keyLink to null
        // while the link is still being removed.
        CConnectionItem* link = m_keyLink;
        // A locked end keeps the link, with the delete tool armed.
        if (removeLinkItem(link))
            doSelect();
    }
}

// Zooming goes in steps of 10 per cent between 60 and 140, and only while nothing else is under way.
void CLogicalWorkspace::zoomIn()
{
    if (m_state != eSelect || m_zoomPercent >= 140)
        return;
    // Has to run before the percentage changes, because it records the scroll position only while
    // the view still stands at 100.
    keepUnzoomedScroll();
    // A step made by hand becomes the user's own zoom. Without this reset, turning
    // keepDevicesInView off would jump back to the zoom from before the fit.
    m_zoomBeforeFit.reset();
    m_zoomPercent += 10;
    setTransform(QTransform::fromScale(zoomScale(), zoomScale()));
}

void CLogicalWorkspace::zoomOut()
{
    if (m_state != eSelect || m_zoomPercent <= 60)
        return;
    keepUnzoomedScroll();
    m_zoomBeforeFit.reset();
    m_zoomPercent -= 10;
    setTransform(QTransform::fromScale(zoomScale(), zoomScale()));
}

// Unlike the single steps this works from any tool, because it first cancels whatever is under
// way. The scroll bars are set after the transform, since their range follows the scale.
void CLogicalWorkspace::zoomReset()
{
    cancelItem();
    const bool zoomed = m_zoomPercent != 100;
    m_zoomBeforeFit.reset();
    m_zoomPercent = 100;
    setTransform(QTransform());
    // Scaling keeps the view's centre, which a scene smaller than the view had moved: the view goes back to
    // where it stood at 100 per cent.
    if (zoomed) {
        horizontalScrollBar()->setValue(m_unzoomedScroll.x());
        verticalScrollBar()->setValue(m_unzoomedScroll.y());
    }
}

void CLogicalWorkspace::keepUnzoomedScroll()
{
    // Saves the position only at 100 per cent. Going 100, 110, 120 stores it once, at the first
    // step; the second leaves it alone, so zoomReset returns to where the view stood before
    // zooming began.
    if (m_zoomPercent == 100)
        m_unzoomedScroll = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CLogicalWorkspace::bringDevicesIntoView()
{
    // Joins the bounds of visible icons and of their visible child items, so parts that reach
    // beyond the picture count too. Icons hidden at the moment, such as those not shown in the
    // current cluster, do not influence the fit.
    QRectF devices;
    for (CComponentItem* icon : m_icons) {
        if (!icon->isVisible())
            continue;
        devices |= icon->sceneBoundingRect();
        for (QGraphicsItem* part : icon->childItems())
            if (part->isVisible())
                devices |= part->sceneBoundingRect();
    }
    if (devices.isEmpty())
        return;
    devices.adjust(-10, -10, 10, 10);
    // From the zoom the student chose, so that a view that grew again zooms back in as far as it can.
    const int own = m_zoomBeforeFit.value_or(m_zoomPercent);
    const QSize room = viewport()->size();
    int zoom = own;
    // Steps down by 10 until the devices fit or 60 is reached, comparing in hundredths to stay
    // clear of division. With devices 1000 wide in a view 750 wide, 100, 90 and 80 give 100000,
    // 90000 and 80000, all above 75000; 70 gives 70000 and is taken. At 60 the loop stops even if
    // the devices still do not fit.
    while (zoom > 60 && (devices.width() * zoom > room.width() * 100 || devices.height() * zoom > room.height() * 100))
        zoom -= 10;
    // The user's zoom and scroll are saved once, at the first fit that differs from them. Later
    // resizes start from that saved zoom, so a series of them cannot replace it with a fitted
    // value.
    if (zoom != own && !m_zoomBeforeFit) {
        m_zoomBeforeFit = own;
        m_scrollBeforeFit = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    }
    if (zoom != m_zoomPercent) {
        keepUnzoomedScroll();
        m_zoomPercent = zoom;
        setTransform(QTransform::fromScale(zoomScale(), zoomScale()));
    }
    // The margins are zero because the rectangle was already widened by 10 on each side.
    ensureVisible(devices, 0, 0);
}

void CLogicalWorkspace::keepDevicesInView(bool on)
{
    m_keepDevicesInView = on;
    if (on) {
        bringDevicesIntoView();
        return;
    }
    // No saved zoom means that no fit changed the view, or that the user has zoomed since; in both
    // cases the view is left as it is.
    if (!m_zoomBeforeFit)
        return;
    m_zoomPercent = *m_zoomBeforeFit;
    m_zoomBeforeFit.reset();
    setTransform(QTransform::fromScale(zoomScale(), zoomScale()));
    horizontalScrollBar()->setValue(m_scrollBeforeFit.x());
    verticalScrollBar()->setValue(m_scrollBeforeFit.y());
}

// --- Placing ---------------------------------------------------------------------------------------------

Device::CDevice* CLogicalWorkspace::placeDevice(const QPointF& point, const QPixmap& picture,
    Device::CDeviceDescriptor* model)
{
    playOptionSound(QStringLiteral("/../Sounds/devicePlacement.wav"));
    if (!model)
        return nullptr;
    // Looks the model up by type and name and compares the pointers, so a descriptor other than
    // the one registered under that name places no device.
    Device::CDeviceDescriptor* registered = Device::findDeviceDescriptor(model->getTypeCode(), model->getModel());
    CNetwork* net = network();
    // A device template's own model is kept by the palette, not the catalogue.
    if ((registered != model && !ComponentDrag::isTemplateModel(model)) || !net)
        return nullptr;
    Device::CDevice* device = nullptr;
    {
        // The scheduler thread runs the network meanwhile: joining it and switching on hold the engine lock.
        Simulation::CEngineLock lock;
        device = model->createDevice();
        if (!device)
            return nullptr;
        net->addDevice(device);
    }
    auto* icon = new CComponentItem(picture.isNull() ? workspacePicture(model, model->getTypeCode()) : picture, device);
    m_scene->addItem(icon);
    m_icons.push_back(icon);
    {
        // The engine lock is taken twice and briefly: once to create the device and add it to the
        // network, once to switch it on. The scene work in between does not hold up the scheduler,
        // and the device is powered only after its icon exists.
        Simulation::CEngineLock lock;
        device->setPower(true);
    }
    emit deviceCreated(device);
    icon->setZValue(m_nextIconZ);
    m_nextIconZ += 1.0;
    // The icon's centre is rounded down to whole units, while the key point keeps the exact
    // position: a click at 120.7, 80.2 centres the icon on 120, 80.
    icon->centreOn(QPointF(std::floor(point.x()), std::floor(point.y())));
    icon->setClusterId(m_currentCluster->getId());
    icon->setKeyPoint(point);
    m_lastPlacedItem = icon;
    // Undo remembers one action, so placing a device replaces what was recorded before. m_undoItem
    // is a raw pointer and is cleared by forgetItem when the icon goes.
    m_undoAction = eUndoDeviceAdded;
    m_undoItem = icon;
    if (offersMove(m_currentCluster))
        emit clusterCreated();
    return device;
}

// Makes an icon for a device that already exists. In contrast to placeDevice it does not touch the
// network or the power, records no undo, sends no signal and uses the point unrounded; the caller
// also names the cluster, which need not be the current one.
CComponentItem* CLogicalWorkspace::addDeviceIcon(const QPointF& point, const QPixmap& picture, Device::CDevice* device,
    const QString& clusterId)
{
    auto* icon = new CComponentItem(picture, device);
    m_scene->addItem(icon);
    m_icons.push_back(icon);
    icon->setZValue(m_nextIconZ);
    m_nextIconZ += 1.0;
    icon->centreOn(point);
    icon->setClusterId(clusterId);
    icon->setKeyPoint(point);
    return icon;
}

void CLogicalWorkspace::dragEnterEvent(QDragEnterEvent* event)
{
    // The copy format is accepted only while this view is itself in eCopyDrag, so data of that
    // format arriving at another moment is turned away. dragMoveEvent repeats the same test,
    // because Qt asks again while the drag moves.
    if (ComponentDrag::canDecode(event->mimeData())
        || (m_state == eCopyDrag && event->mimeData()->hasFormat(copyDragType())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CLogicalWorkspace::dragMoveEvent(QDragMoveEvent* event)
{
    if (ComponentDrag::canDecode(event->mimeData())
        || (m_state == eCopyDrag && event->mimeData()->hasFormat(copyDragType())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CLogicalWorkspace::dropEvent(QDropEvent* event)
{
    // During a copy drag the data is not tried as a palette component: without the copy format the
    // drop is refused outright.
    if (m_state == eCopyDrag) {
        if (event->mimeData()->hasFormat(copyDragType())) {
            dropCopy(mapToScene(event->position().toPoint()));
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
        return;
    }
    Device::CDeviceDescriptor* model = ComponentDrag::decode(event->mimeData());
    if (!model) {
        event->ignore();
        return;
    }
    // The drop position is in view pixels; mapToScene takes scrolling and zoom into account, so
    // the device lands under the mouse at any scale.
    placeDevice(mapToScene(event->position().toPoint()), workspacePicture(model, model->getTypeCode()), model);
    event->acceptProposedAction();
}

// --- Wiring ----------------------------------------------------------------------------------------------

void CLogicalWorkspace::connection(char letter)
{
    // Creates the cable before its ends are known; releaseInWiring attaches the ports click by
    // click. m_dceEnd says which click gives a serial cable its clock end: 0 the first, for 'C', 1
    // the second, for 'T'. It is -1 for the rest, so setDcePort is not called on a cable that is
    // no CSerial.
    setToolCursor(2);
    m_pendingCable.reset();
    m_dceEnd = -1;
    // The cast keeps a char with a negative value from reaching std::toupper, whose behaviour is
    // undefined for such arguments.
    switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'A':
        // No cable is created yet: its kind depends on both devices, so autoConnect chooses it at
        // the second click.
        m_state = eAutoFirst;
        return;
    case 'C':
        m_pendingCable = std::make_unique<Link::CSerial>(0);
        m_dceEnd = 0;
        m_connectType = CConnectionItem::CONNECT_SERIAL;
        break;
    case 'F':
        m_pendingCable = std::make_unique<Link::CFiber>(0);
        m_connectType = CConnectionItem::CONNECT_FIBER;
        break;
    case 'P':
        m_pendingCable = std::make_unique<Link::CPhoneLine>(0);
        m_connectType = CConnectionItem::CONNECT_PHONE;
        break;
    case 'R':
        m_pendingCable = std::make_unique<Link::CCopper>(Link::CCopper::eRollOver, 0);
        m_connectType = CConnectionItem::CONNECT_CONSOLE;
        break;
    case 'S':
        m_pendingCable = std::make_unique<Link::CCopper>(Link::CCopper::eStraightThrough, 0);
        m_connectType = CConnectionItem::CONNECT_STRAIGHT;
        break;
    case 'T':
        m_pendingCable = std::make_unique<Link::CSerial>(0);
        m_dceEnd = 1;
        m_connectType = CConnectionItem::CONNECT_SERIAL;
        break;
    case 'X':
        m_pendingCable = std::make_unique<Link::CCopper>(Link::CCopper::eCrossOver, 0);
        m_connectType = CConnectionItem::CONNECT_CROSS;
        break;
    case 'Y':
        m_pendingCable = std::make_unique<Link::CCoaxialLine>(0);
        m_connectType = CConnectionItem::CONNECT_COAXIAL;
        break;
    default:
        // An unknown letter arms nothing: there is no cable to attach a port to.
        doSelect();
        return;
    }
    m_state = eCableFirst;
}

// Lists ports without a link, the console port first for routers, switches and PCs. The order
// matters, because autoConnect takes the first pair that fits. The loop checks for duplicates, as
// the console port may also turn up among the numbered ports.
std::vector<Port::CPort*> CLogicalWorkspace::freePorts(Device::CDevice* device)
{
    std::vector<Port::CPort*> ports;
    if (!device)
        return ports;
    const int type = device->getDeviceType();
    if (type == Device::eRouter || type == Device::eSwitch || type == Device::ePc) {
        if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device)) {
            Port::CPort* console = halvo->getConsolePort();
            if (console && !console->getLink())
                ports.push_back(console);
        }
    }
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port || !port->isPhysical() || port->getLink())
            continue;
        if (std::find(ports.begin(), ports.end(), port) == ports.end())
            ports.push_back(port);
    }
    return ports;
}

// Describes the port menu by ids instead of pointers: kConsoleEntry or a port's index. With a free
// console, ports 0 and 2 free and port 1 wired, the result is kConsoleEntry, 0, 2. When nothing is
// free the list holds the single entry kNoPortEntry, so the menu is not empty. portOfMenuId turns
// an id back into a port.
std::vector<int> CLogicalWorkspace::portMenuIds(Device::CDevice* device)
{
    std::vector<int> ids;
    if (!device)
        return { kNoPortEntry };
    Port::CPort* console = portOfMenuId(device, kConsoleEntry);
    if (console && !console->getLink())
        ids.push_back(kConsoleEntry);
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (port && port != console && port->isPhysical() && !port->getLink())
            ids.push_back(i);
    }
    if (ids.empty())
        ids.push_back(kNoPortEntry);
    return ids;
}

Port::CPort* CLogicalWorkspace::portOfMenuId(Device::CDevice* device, int id)
{
    // The inverse of portMenuIds. A null device, a console entry on a device that has none, and an
    // index outside the port range give null.
    if (!device)
        return nullptr;
    if (id == kConsoleEntry) {
        // Routers and switches have their console port; a PC offers its RS-232 port in that place.
        const int type = device->getDeviceType();
        if (type == Device::eRouter || type == Device::eSwitch)
            if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device))
                return halvo->getConsolePort();
        if (type == Device::ePc)
            if (auto* pc = dynamic_cast<Device::CPc*>(device))
                return pc->getRs232();
        return nullptr;
    }
    return id >= 0 && id < device->getPortCount() ? device->getPortAt(id) : nullptr;
}

Port::CPort* CLogicalWorkspace::choosePort(CComponentItem* icon)
{
    // A cluster's icon stands for many devices, so the choice of device and port is made elsewhere
    // and returned the same way.
    if (icon->type() == CClusterItem::Type)
        return chooseClusterPort(static_cast<CClusterItem*>(icon));
    Device::CDevice* device = icon->getDevice();
    const std::vector<int> ids = portMenuIds(device);
    QStringList entries;
    QList<QPixmap> pictures;
    for (const int id : ids) {
        Port::CPort* port = id == kNoPortEntry ? nullptr : portOfMenuId(device, id);
        entries << (port ? QString::fromStdString(port->getName()) : tr("No Available Ports"));
        pictures << (port ? Art::portPicture(port->getType()) : QPixmap());
    }
    const QPoint screen = viewport()->mapToGlobal(mapFromScene(icon->pos()));
    // The menu answers with a row, not an id, and a negative row means that nothing was chosen.
    // With the ids kConsoleEntry, 0, 2, row 1 stands for port 0. The port is looked up anew after
    // the menu closes, because the network goes on running while it is open.
    const int chosen = guiSeam()->popupMenu(entries, screen, pictures, QStringLiteral("PortMenu"));
    if (chosen < 0 || chosen >= static_cast<int>(ids.size()) || ids[chosen] == kNoPortEntry)
        return nullptr;
    Port::CPort* port = portOfMenuId(device, ids[chosen]);
    // The menu was made of free ports; one taken meanwhile is not offered.
    return port && !port->getLink() ? port : nullptr;
}

// Decides which cable joins two ports, looking at their types only, not at whether they are free.
// linkType is written only when the answer is true, and copperKind stays -1 for anything but
// copper, so callers have to test the result before using either.
bool CLogicalWorkspace::findCableType(const Port::CPort* a, const Port::CPort* b, int* linkType, int* copperKind)
{
    if (!a || !b)
        return false;
    const int ta = a->getType();
    const int tb = b->getType();
    *copperKind = -1;
    if ((ta == Port::eConsole && tb == Port::eRs232) || (ta == Port::eRs232 && tb == Port::eConsole)) {
        *linkType = Link::eCopper;
        *copperKind = Link::CCopper::eRollOver;
        return true;
    }
    // Two ports of the same wiring class need a crossover cable and two of different classes a
    // straight-through one. The speeds may differ: a 10 Mbit port and a gigabit port still match.
    if (isCopper(ta) && isCopper(tb)) {
        *linkType = Link::eCopper;
        *copperKind = a->getWiringClass() == b->getWiringClass() ? Link::CCopper::eCrossOver
                                                                 : Link::CCopper::eStraightThrough;
        return true;
    }
    auto among = [](int t, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), t) != set.end(); };
    if (among(ta, { Port::eFiberFastEthernet, Port::eFiberGigabitEthernet })
        && among(tb, { Port::eFiberFastEthernet, Port::eFiberGigabitEthernet })) {
        *linkType = Link::eFiber;
        return true;
    }
    if (among(ta, { Port::eSerial, Port::eSmartSerial }) && among(tb, { Port::eSerial, Port::eSmartSerial })) {
        *linkType = Link::eSerial;
        return true;
    }
    if (ta == Port::eModem && tb == Port::eModem) {
        *linkType = Link::ePhoneLine;
        return true;
    }
    if (ta == Port::eCopperCoaxial && tb == Port::eCopperCoaxial) {
        *linkType = Link::eCoaxial;
        return true;
    }
    return false;
}

bool CLogicalWorkspace::isPortLocked(const char* item, const Port::CPort* port, bool quiet, QWidget* parent)
{
    // Locks are looked up by the names of device and port, so a port without a device has nothing
    // to look up and counts as unlocked. With quiet set, a token is added to the lock's id, which
    // autoConnect uses while it tries many ports.
    if (!port || !port->getDevice())
        return false;
    const QString id = QLatin1String(item) + (quiet ? messageSuppressionToken() : QString());
    return isInterfaceLocked(id, port->getDevice()->getName(), QString::fromStdString(port->getName()), parent);
}

std::unique_ptr<Link::CCable> CLogicalWorkspace::autoConnect(Device::CDevice* a, Device::CDevice* b,
    CConnectionItem::CONNECT_TYPES* type, Port::CPort** locked)
{
    // Searches for a pair of free ports and returns a cable already attached to both, or null with
    // the type untouched. As attaching changes the ports, the caller has to hold the engine lock;
    // releaseInWiring does so.
    if (!a || !b || a == b)
        return nullptr;
    // Locked ports are left out quietly: the caller tells of one when nothing else fits.
    const auto unlocked = [locked](std::vector<Port::CPort*> ports) {
        // The list is taken by value, so filtering does not affect the caller's. Only the first
        // locked port met is reported, since later ones find the pointer already set.
        std::erase_if(ports, [locked](Port::CPort* port) {
            if (!isPortLocked("Port_Connect", port, true))
                return false;
            if (locked && !*locked)
                *locked = port;
            return true;
        });
        return ports;
    };
    const std::vector<Port::CPort*> portsA = unlocked(freePorts(a));
    const std::vector<Port::CPort*> portsB = unlocked(freePorts(b));
    auto isSerial = [](const Port::CPort* p) { return p->getType() == Port::eSerial || p->getType() == Port::eSmartSerial; };
    // Between two routers a serial pair is tried before anything else, even where Ethernet ports
    // come earlier in the lists. If no serial pair accepts the cable, the general search below
    // still runs. The first device's port becomes the clock end.
    if (a->getDeviceType() == Device::eRouter && b->getDeviceType() == Device::eRouter) {
        for (Port::CPort* pa : portsA) {
            if (!isSerial(pa))
                continue;
            for (Port::CPort* pb : portsB) {
                if (!isSerial(pb))
                    continue;
                auto serial = std::make_unique<Link::CSerial>(0);
                // The clock end can only be one of the cable's ports once they are attached.
                if (serial->setFromPort(pa) && serial->setToPort(pb)) {
                    serial->setDcePort(pa);
                    *type = CConnectionItem::CONNECT_SERIAL;
                    return serial;
                }
            }
        }
    }
    // Tries a's ports in order against all of b's, and the first pair that suits a cable and whose
    // two ends accept it wins. A refused attempt destroys its cable at the end of the round, so
    // the next pair starts with a new one.
    for (Port::CPort* pa : portsA) {
        for (Port::CPort* pb : portsB) {
            int linkType = -1;
            int copperKind = -1;
            if (!findCableType(pa, pb, &linkType, &copperKind))
                continue;
            std::unique_ptr<Link::CCable> cable;
            switch (linkType) {
            case Link::eCopper:
                cable = std::make_unique<Link::CCopper>(copperKind, 0);
                break;
            case Link::eFiber:
                cable = std::make_unique<Link::CFiber>(0);
                break;
            case Link::ePhoneLine:
                cable = std::make_unique<Link::CPhoneLine>(0);
                break;
            case Link::eCoaxial:
                cable = std::make_unique<Link::CCoaxialLine>(0);
                break;
            // findCableType has no other link type left at this point than serial, so the default
            // case makes that cable. A link type added there needs its own case here.
            default:
                cable = std::make_unique<Link::CSerial>(0);
                break;
            }
            if (cable->setFromPort(pa) && cable->setToPort(pb)) {
                if (auto* serial = dynamic_cast<Link::CSerial*>(cable.get()))
                    serial->setDcePort(pa);
                *type = CConnectionItem::connectTypeOf(cable.get());
                return cable;
            }
        }
    }
    return nullptr;
}

void CLogicalWorkspace::connectionError()
{
    guiSeam()->information(this, tr("Connection Error"), tr("The cable cannot be connected to that port."));
}

void CLogicalWorkspace::finishLink(Device::CDevice* a, Device::CDevice* b)
{
    // Common end of manual and automatic wiring. It expects m_pendingCable to have both ends
    // attached, gives it to the network, draws it, records the undo step and then arms or leaves
    // the tool.
    restartSimulationEvents();
    // release() leaves the member empty. Otherwise the doSelect or connection call at the end
    // would reset it and destroy a cable that the network is using.
    Link::CCable* cable = m_pendingCable.release();
    {
        // Attached ends start the link's timers at once: the network takes the cable under the engine lock.
        Simulation::CEngineLock lock;
        if (CNetwork* net = network())
            net->addLink(cable);
    }
    playOptionSound(QStringLiteral("/../Sounds/connect2.wav"));
    connection(a, b, m_connectType, cable);
    relayoutLinks();
    // The record of a deleted link or of a paste is kept; in other cases the new cable becomes
    // what undo takes back.
    if (m_undoAction != eUndoLinkDeleted && m_undoAction != eUndoPaste) {
        m_undoAction = eUndoLinkAdded;
        m_undoItem = findLinkItem(cable);
    }
    emit connectionCreated(cable);
    m_connectLine.reset();
    // The repeat path arms the tool again directly, because doSelect would clear the stored
    // letter. This holds for 'A' as well, which goes back to choosing the first device.
    if (m_repeatCableLetter) {
        const char letter = m_repeatCableLetter;
        connection(letter);
    } else {
        doSelect();
    }
}

void CLogicalWorkspace::letGoOfGoneEnd()
{
    // Only the two states that wait for a second end are of interest. For a chosen cable the first
    // end is its from port; for automatic wiring it is m_autoConnectFirst, which forgetItem
    // clears. If that end is still there, nothing changes.
    if (m_state == eCableSecond) {
        // The cable's end is cleared when its port goes, on whichever thread that happens.
        Simulation::CEngineLock lock;
        if (m_pendingCable && m_pendingCable->getFromPort())
            return;
    } else if (m_state != eAutoSecond || m_autoConnectFirst) {
        return;
    }
    m_connectLine.reset();
    m_autoConnectFirst = nullptr;
    // Goes back one step instead of ending the tool: the cable stays pending, and the next click
    // chooses a new first end.
    m_state = m_state == eCableSecond ? eCableFirst : eAutoFirst;
}

void CLogicalWorkspace::releaseInWiring(CComponentItem* icon, const QPointF& point)
{
    // A release on empty canvas leaves the state, the cable and the drawn line as they are, so the
    // user can simply try again.
    if (!icon)
        return;
    // A first end that went meanwhile is not offered a second one.
    letGoOfGoneEnd();
    switch (m_state) {
    case eCableFirst: {
        Port::CPort* port = choosePort(icon);
        if (!port || !m_pendingCable || isPortLocked("Port_Connect", port, false, this))
            return;
        bool accepted = false;
        {
            // The lock is taken only after the menu and the lock question are done. Holding it
            // while a menu waits for the user would stop the scheduler thread for that time.
            Simulation::CEngineLock lock;
            accepted = m_pendingCable->setFromPort(port);
            if (accepted && m_dceEnd == 0)
                static_cast<Link::CSerial*>(m_pendingCable.get())->setDcePort(port);
        }
        if (!accepted) {
            connectionError();
            return;
        }
        playOptionSound(QStringLiteral("/../Sounds/connect1.wav"));
        // The line is a connection item without icons or cable, given its two points by hand. It
        // lies above the finished links, and mouseMoveEvent moves its free end along with the
        // mouse.
        m_connectLine = std::make_unique<CConnectionItem>(nullptr, nullptr, m_connectType, nullptr);
        m_scene->addItem(m_connectLine.get());
        m_connectLine->setZValue(1e8);
        m_connectLine->setEndPoints(icon->centrePoint(), point);
        m_state = eCableSecond;
        return;
    }
    case eCableSecond: {
        Port::CPort* port = choosePort(icon);
        if (!port || !m_pendingCable || isPortLocked("Port_Connect", port, false, this))
            return;
        bool accepted = false;
        Device::CDevice* first = nullptr;
        {
            Simulation::CEngineLock lock;
            accepted = m_pendingCable->setToPort(port);
            if (accepted && m_dceEnd == 1)
                static_cast<Link::CSerial*>(m_pendingCable.get())->setDcePort(port);
            // The second end is taken only while the first is there.
            if (accepted)
                first = m_pendingCable->getFromPort()->getDevice();
        }
        // The state stays eCableSecond and the first end stays attached, so another port or device
        // can be tried without starting over.
        if (!accepted) {
            connectionError();
            return;
        }
        finishLink(first, port->getDevice());
        return;
    }
    case eAutoFirst:
        // A cluster's icon offers the devices folded into it.
        if (icon->type() == CClusterItem::Type) {
            CComponentItem* inside = chooseClusterDevice(static_cast<CClusterItem*>(icon));
            if (!inside)
                return;
            m_autoConnectFirst = inside;
        } else {
            m_autoConnectFirst = icon;
        }
        playOptionSound(QStringLiteral("/../Sounds/connect1.wav"));
        m_connectLine = std::make_unique<CConnectionItem>(nullptr, nullptr, CConnectionItem::CONNECT_AUTOMATIC, nullptr);
        m_scene->addItem(m_connectLine.get());
        m_connectLine->setZValue(1e8);
        m_connectLine->setEndPoints(icon->centrePoint(), point);
        m_state = eAutoSecond;
        return;
    case eAutoSecond: {
        if (icon->type() == CClusterItem::Type) {
            icon = chooseClusterDevice(static_cast<CClusterItem*>(icon));
            if (!icon)
                return;
        }
        CConnectionItem::CONNECT_TYPES type = CConnectionItem::CONNECT_STRAIGHT;
        std::unique_ptr<Link::CCable> cable;
        Port::CPort* locked = nullptr;
        {
            // Search and attaching share one lock, so a port found free cannot be taken by the
            // scheduler thread before the cable has it.
            Simulation::CEngineLock lock;
            cable = autoConnect(
                m_autoConnectFirst ? m_autoConnectFirst->getDevice() : nullptr, icon->getDevice(), &type, &locked);
        }
        if (!cable) {
            // Nothing fits because the activity keeps ports unconnected: its lock says so.
            if (!locked || !isPortLocked("Port_Connect", locked, false, this))
                connectionError();
            return;
        }
        // The found cable is put where a hand-picked one would be, so finishLink serves both ways.
        // m_autoConnectFirst cannot be null at this point, because autoConnect returns no cable
        // for a null device.
        m_pendingCable = std::move(cable);
        m_connectType = type;
        finishLink(m_autoConnectFirst->getDevice(), icon->getDevice());
        return;
    }
    default:
        return;
    }
}

void CLogicalWorkspace::connection(Device::CDevice* a, Device::CDevice* b, CConnectionItem::CONNECT_TYPES type,
    Link::CCable* cable)
{
    // Only draws; the network is not changed. Both devices need an icon, otherwise there is
    // nothing to draw between. A cable that already has an item is refused, so repeating the call
    // with the same cable changes nothing.
    CComponentItem* iconA = findComponentItem(a);
    CComponentItem* iconB = findComponentItem(b);
    if (!iconA || !iconB)
        return;
    if (cable && findLinkItem(cable))
        return;
    // A pair with a wireless association still gets an item for a cable, so that the cable can be seen and
    // deleted; only a second association item is refused.
    if (type == CConnectionItem::CONNECT_WIRELESS) {
        for (CConnectionItem* item : linkItems())
            if (item->getConnectType() == CConnectionItem::CONNECT_WIRELESS
                && ((item->fromItem() == iconA && item->toItem() == iconB)
                    || (item->fromItem() == iconB && item->toItem() == iconA)))
                return;
    }
    auto* item = new CConnectionItem(iconA, iconB, type, cable);
    m_scene->addItem(item);
    item->setZValue(m_nextLinkZ);
    m_nextLinkZ += 1.0;
    item->layoutEnds();
    m_linkCycle.clear();
    // A link to a device folded into a cluster is drawn to the cluster's icon.
    if (iconA->clusterId() != m_currentCluster->getId() || iconB->clusterId() != m_currentCluster->getId())
        relayoutLinks();
    emit linksChanged();
}

void CLogicalWorkspace::connection(Link::CCable* cable)
{
    // Draws a cable that is already attached. One with an open end is skipped, since its devices
    // cannot be read.
    if (!cable || !cable->getFromPort() || !cable->getToPort())
        return;
    connection(cable->getFromPort()->getDevice(), cable->getToPort()->getDevice(), CConnectionItem::connectTypeOf(cable),
        cable);
}

void CLogicalWorkspace::disconnection(Device::CDevice* a, Device::CDevice* b)
{
    CNetwork* net = network();
    // The notice names two devices, not a cable, and a pair may be joined by several cables. So
    // each item between them, in either direction, is judged by itself: a cable the network still
    // has keeps its item, while dropped cables and wireless associations lose theirs.
    for (CConnectionItem* item : linkItems()) {
        const bool pair = (item->fromItem() && item->toItem())
            && ((item->fromItem()->getDevice() == a && item->toItem()->getDevice() == b)
                || (item->fromItem()->getDevice() == b && item->toItem()->getDevice() == a));
        if (!pair)
            continue;
        // A cable the engine took away leaves an item over a deleted link: it goes with it.
        if (item->getConnectType() == CConnectionItem::CONNECT_WIRELESS || !net || !net->hasLink(item->getLink())) {
            if (item->getConnectType() == CConnectionItem::CONNECT_WIRELESS && net && item->getLink()
                && net->hasLink(item->getLink())) {
                Simulation::CEngineLock lock(Simulation::CEngineLock::Pause);
                net->removeLink(item->getLink());
            }
            delete item;
            emit linksChanged();
        }
    }
}

// Removes the drawing only; the network and the undo record are not touched. With no item for the
// link nothing happens and no signal is sent.
void CLogicalWorkspace::disconnection(Link::CLink* link)
{
    CConnectionItem* item = findLinkItem(link);
    if (item)
        forgetItem(item);
    delete item;
    if (item)
        emit linksChanged();
}

// --- Deleting --------------------------------------------------------------------------------------------

bool CLogicalWorkspace::removeLinkItem(CConnectionItem* item)
{
    if (!item)
        return false;
    // The link is read now because the item is deleted before the link is. A wireless link is not
    // a CCable, so the cast gives null and the port locks are not asked; for a cable, one locked
    // end is enough to refuse the removal.
    Link::CLink* link = item->getLink();
    if (auto* cable = dynamic_cast<Link::CCable*>(link)) {
        for (const Port::CPort* end : { cable->getFromPort(), cable->getToPort() })
            if (isPortLocked("Port_Disconnect", end, false, this))
                return false;
    }
    restartSimulationEvents();
    // In a batch the caller has already recorded the whole set, and a record for this single link
    // would replace it.
    if (!m_undoBatch)
        recordUndoLink(item);
    playOptionSound(QStringLiteral("/../Sounds/removeLink.wav"));
    forgetItem(item);
    delete item;
    if (link) {
        // Receivers hear of the link while the object still exists; the network lets go of it
        // afterwards. hasLink is asked under the lock, because the engine may have dropped the
        // link in the meantime.
        emit connectionDeleted(link);
        Simulation::CEngineLock lock(Simulation::CEngineLock::Pause);
        if (CNetwork* net = network(); net && net->hasLink(link))
            net->removeLink(link);
    }
    emit linksChanged();
    return true;
}

// Takes a device away in a fixed order: its window, the signal to listeners, the link items, the
// icon and finally the device in the network. It asks no lock itself, so callers check
// Device_Remove first, as deleteSelection and deleteUnderTool do.
void CLogicalWorkspace::removeDevice(CComponentItem* icon)
{
    if (!icon)
        return;
    restartSimulationEvents();
    if (!m_undoBatch) {
        recordUndoItems({ icon });
        m_unclusterRecords.clear();
        m_undoAction = eUndoDevicesDeleted;
    }
    playOptionSound(QStringLiteral("/../Sounds/removeDevice.wav"));
    Device::CDevice* device = icon->getDevice();
    // Its window goes before the device does.
    deviceWindows()->closeDeviceDialog(device);
    emit deviceDeleted(device);
    forgetItem(icon);
    // The links' items go first, so that no item is left over a deleted cable.
    std::vector<CConnectionItem*> links = icon->startLinks();
    // Both lists are joined in a copy before the first link item goes, so the deletions cannot
    // disturb the walk.
    links.insert(links.end(), icon->endLinks().begin(), icon->endLinks().end());
    for (CConnectionItem* link : links) {
        // forgetItem was called for the icon, not for its links, so an undo record that points at
        // one of them is cleared here.
        if (m_undoItem == link)
            m_undoItem = nullptr;
        delete link;
    }
    if (m_pressedItem == icon)
        m_pressedItem = nullptr;
    if (m_autoConnectFirst == icon)
        m_autoConnectFirst = nullptr;
    delete icon;
    {
        Simulation::CEngineLock lock(Simulation::CEngineLock::Pause);
        if (CNetwork* net = network())
            net->removeDevice(device);
    }
    // What the restart recorded before the device went may name it.
    restartSimulationEvents();
    // The device may have held the first end of a cable still being drawn, in which case wiring
    // goes back to its first step.
    letGoOfGoneEnd();
}

void CLogicalWorkspace::dropIcon(Device::CDevice* device)
{
    // Takes the icon and its link items off the canvas and leaves the rest alone: no lock
    // question, no undo record, no signal and no change to the network. Without an icon for the
    // device it does nothing.
    CComponentItem* icon = findComponentItem(device);
    if (!icon)
        return;
    forgetItem(icon);
    std::vector<CConnectionItem*> links = icon->startLinks();
    links.insert(links.end(), icon->endLinks().begin(), icon->endLinks().end());
    for (CConnectionItem* link : links)
        delete link;
    if (m_pressedItem == icon)
        m_pressedItem = nullptr;
    if (m_autoConnectFirst == icon)
        m_autoConnectFirst = nullptr;
    delete icon;
}

void CLogicalWorkspace::deleteSelection()
{
    // A selected cluster is first offered to be dissolved, its members staying; one kept goes with all it
    // holds. Dissolving changes the selection, so what goes is listed first.
    std::vector<QGraphicsItem*> doomed;
    // These records belong to an earlier action; left in place, undoing this deletion would bring
    // back clusters dissolved before it.
    m_unclusterRecords.clear();
    for (QGraphicsItem* item : selectedItems()) {
        // A locked cluster stops the deletion; clusters already dissolved stay dissolved.
        if (item->type() == CClusterItem::Type
            && isInterfaceLocked(QStringLiteral("Remove Cluster"), QString(), QString(), this)) {
            showClusterContents(m_currentCluster->getId());
            return;
        }
        if (item->type() == CClusterItem::Type && askUncluster(static_cast<CClusterItem*>(item))) {
            // Recorded before it is dissolved, while the cluster and its members can still be read
            // from the item.
            recordUncluster(static_cast<CClusterItem*>(item));
            unclusterInPlace(static_cast<CClusterItem*>(item));
        } else
            doomed.push_back(item);
    }
    // A device the activity keeps stops the whole deletion, before anything goes.
    for (QGraphicsItem* item : doomed) {
        if (item->type() == CComponentItem::Type
            && isInterfaceLocked(QStringLiteral("Device_Remove"), static_cast<CComponentItem*>(item)->getDevice()->getName(),
                QString(), this)) {
            // What was dissolved can still be taken back; nothing was deleted.
            m_undoDocument.reset();
            m_undoDeviceCount = 0;
            m_undoAction = m_unclusterRecords.empty() ? m_undoAction : int(eUndoSelectionDeleted);
            return;
        }
    }
    // Only what goes now is recorded, after every lock said yes.
    recordUndoItems(doomed);
    m_undoAction = eUndoSelectionDeleted;
    // With the batch flag set, removeDevice keeps its hands off the undo record. Without it,
    // deleting three devices would record each in turn and only the last could be brought back.
    // The former value is restored instead of false, so an enclosing batch stays one.
    const bool batch = m_undoBatch;
    m_undoBatch = true;
    for (QGraphicsItem* item : doomed) {
        if (item->type() == CComponentItem::Type)
            removeDevice(static_cast<CComponentItem*>(item));
        else if (item->type() == CClusterItem::Type)
            deleteClusterItem(static_cast<CClusterItem*>(item));
        else
            removeAnnotation(item);
    }
    m_undoBatch = batch;
    // Dissolved and deleted items change what the current cluster holds, so its contents are shown
    // anew.
    showClusterContents(m_currentCluster->getId());
    if (!offersMove(m_currentCluster))
        emit clusterLastDeleted();
}

void CLogicalWorkspace::deleteUnderTool(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->type() == CClusterItem::Type) {
        auto* icon = static_cast<CClusterItem*>(item);
        if (isInterfaceLocked(QStringLiteral("Remove Cluster"), QString(), QString(), this)) {
            doSelect();
            return;
        }
        if (askUncluster(icon)) {
            // A single cluster is being dissolved, so records from an earlier action are dropped
            // before its own is added; undo then rebuilds this one alone.
            m_unclusterRecords.clear();
            recordUncluster(icon);
            m_undoAction = eUndoClusterDeleted;
            unclusterInPlace(icon);
        } else {
            // The records of an earlier uncluster would be re-created instead of this cluster.
            m_unclusterRecords.clear();
            recordUndoItems({ icon });
            m_undoAction = eUndoClusterDeleted;
            const bool batch = m_undoBatch;
            m_undoBatch = true;
            deleteClusterItem(icon);
            m_undoBatch = batch;
            showClusterContents(m_currentCluster->getId());
        }
    } else if (item->type() == CCanvasNote::Type || item->type() == CCanvasLine::Type
        || item->type() == CCanvasRectangle::Type || item->type() == CCanvasEllipse::Type) {
        // A note is small enough to be kept as text, cluster and position instead of a document.
        // The position is cut to whole units, so a note at 10.8 comes back at 10. In a batch the
        // caller's record stands and this is skipped.
        if (item->type() == CCanvasNote::Type && !m_undoBatch) {
            auto* note = static_cast<CCanvasNote*>(item);
            m_undoNoteText = note->text();
            m_undoNoteClusterId = note->getClusterId();
            m_undoNoteX = static_cast<int>(note->x());
            m_undoNoteY = static_cast<int>(note->y());
            m_undoAction = eUndoNoteDeleted;
        }
        removeAnnotation(item);
    } else if (item->type() == CComponentItem::Type) {
        if (isInterfaceLocked(QStringLiteral("Device_Remove"), static_cast<CComponentItem*>(item)->getDevice()->getName(),
                QString(), this)) {
            doSelect();
            return;
        }
        removeDevice(static_cast<CComponentItem*>(item));
    } else if (item->type() == CConnectionItem::Type
        && static_cast<CConnectionItem*>(item)->getConnectType() != CConnectionItem::CONNECT_WIRELESS) {
        // A locked end keeps the tool armed.
        if (!removeLinkItem(static_cast<CConnectionItem*>(item)))
            return;
    } else
        return;
    // One deletion ends the tool. A click on something it does not delete, such as a wireless
    // link, has returned earlier and leaves it armed.
    doSelect();
}

// --- Mouse -----------------------------------------------------------------------------------------------

QGraphicsItem* CLogicalWorkspace::topItemAt(const QPointF& point) const
{
    // Walks from the top of the stack down and returns the first item that can be picked. Helper
    // items and invisible ones are passed over, as are types not listed, such as packet pictures,
    // so the click reaches what lies beneath. A new kind of canvas item has to be added to the
    // switch to become clickable.
    for (QGraphicsItem* item : m_scene->items(point, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item == m_selectRect || item == m_focusRect || item == m_connectLine.get()
            || item == m_linkHighlight.get() || !item->isVisible())
            continue;
        switch (item->type()) {
        case CCanvasNote::Type:
            // Labels are never picked.
            if (static_cast<CCanvasNote*>(item)->isLabel())
                continue;
            return item;
        case CComponentItem::Type:
        case CConnectionItem::Type:
        case CClusterItem::Type:
        case CCanvasLine::Type:
        case CCanvasRectangle::Type:
        case CCanvasEllipse::Type:
            return item;
        default:
            continue;
        }
    }
    return nullptr;
}

double CLogicalWorkspace::getTopZ() const
{
    return std::max(m_nextIconZ, m_nextNoteZ);
}

QGraphicsItem* CLogicalWorkspace::pduPictureAt(const QPointF& point) const
{
    // Tests the bounding rectangle instead of the shape, so the picture's whole rectangle takes
    // the click. Pictures without a frame instance are passed over, which lets showPduInfo be
    // called on the result directly.
    for (QGraphicsItem* item : m_scene->items(point, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        if (item->type() != CPduPicture::Type || !item->isVisible())
            continue;
        if (auto* picture = dynamic_cast<CPduPicture*>(item); picture && picture->frameInstance())
            return item;
    }
    return nullptr;
}

void CLogicalWorkspace::showPduInfo(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    // A frame with no decisions yet has nothing to display, so a message takes the place of the
    // signal.
    if (frame->getDecisionCount() > 0) {
        emit pduInfoRequested(frame);
        return;
    }
    guiSeam()->information(this, tr("No PDU Info") + QStringLiteral(" -- Corvalumenix 4.11"),
        tr("This PDU is on transit.\n No information is known at this point."));
}

CComponentItem* CLogicalWorkspace::iconAt(const QPointF& point) const
{
    // Cluster icons are returned as component items too, so callers have to check type() before
    // they treat the result as a device, as the wiring code does.
    QGraphicsItem* item = topItemAt(point);
    return item && (item->type() == CComponentItem::Type || item->type() == CClusterItem::Type)
        ? static_cast<CComponentItem*>(item)
        : nullptr;
}

void CLogicalWorkspace::mousePressEvent(QMouseEvent* event)
{
    // A right click acts only as a way out of an armed tool. The middle button does nothing.
    if (event->button() != Qt::LeftButton) {
        if (event->button() == Qt::RightButton && m_state != eSelect)
            doSelect();
        return;
    }
    const QPointF point = mapToScene(event->position().toPoint());
    m_pressPoint = point;
    m_lastPoint = point;
    // Remembered for the release, which for clicks, deleting and inspecting acts only if the mouse
    // is still over the same item.
    m_pressedItem = topItemAt(point);
    m_pressedPdu = nullptr;
    // A packet picture over an icon takes the click of the select and inspect tools.
    if ((m_state == eSelect || m_state == eInspect) && m_drawMode == 0
        && !(event->modifiers() & Qt::ControlModifier)) {
        if (QGraphicsItem* pdu = pduPictureAt(point)) {
            m_pressedPdu = pdu;
            m_pressedItem = nullptr;
            return;
        }
    }
    // An active drawing mode takes the press before Ctrl and the tools are considered; the shape
    // follows in mouseMoveEvent and is completed in finishDrawing.
    if (m_drawMode != 0) {
        m_drawPress = point.toPoint();
        m_drawPressed = true;
        return;
    }
    // Ctrl held starts a copy by dragging of a device, cluster or note, except while wiring.
    if ((event->modifiers() & Qt::ControlModifier) && (m_state < eCableFirst || m_state > eAutoSecond)) {
        // The range test above counts on the wiring states standing together in the enum, from
        // eCableFirst to eAutoSecond. A state inserted between them would lose copying with Ctrl,
        // and a wiring state put outside would gain it.
        const bool copyable = m_pressedItem
            && (m_pressedItem->type() == CComponentItem::Type || m_pressedItem->type() == CClusterItem::Type
                || m_pressedItem->type() == CCanvasNote::Type);
        m_state = copyable ? eCopyDrag : eSelect;
        if (!copyable)
            m_pressedItem = nullptr;
        return;
    }
    switch (m_state) {
    case eNote:
        placeNote(point);
        return;
    case eHand:
        setToolCursor(1);
        m_panFrom = event->position().toPoint();
        return;
    case ePlaceOnce:
    case ePlaceRepeat:
        placeDevice(point, m_placeImage, m_placeDescriptor);
        if (m_state == ePlaceOnce)
            doSelect();
        return;
    case eTemplate:
        if (m_pressedItem && m_pressedItem->type() == CComponentItem::Type)
            templateDevicePressed(static_cast<CComponentItem*>(m_pressedItem));
        return;
    case eSelect:
        // Pressing an item that is already selected keeps the group, so the whole selection can be
        // dragged; another item replaces the selection unless Shift is held. A link or empty
        // canvas starts the rubber band instead, and the null m_pressedItem is what tells
        // mouseMoveEvent to draw a band and not to move items.
        if (m_pressedItem && m_pressedItem->type() != CConnectionItem::Type) {
            if (!m_selectedItems->contains(m_pressedItem)) {
                if (!(event->modifiers() & Qt::ShiftModifier))
                    m_selectedItems->clear();
                m_selectedItems->addItem(m_pressedItem);
            }
        } else {
            m_pressedItem = nullptr;
            m_selectedItems->clear();
            // The rubber band starts at the press, with no size yet.
            m_selectRect->setRect(QRectF(point, point));
            m_selectRect->show();
        }
        // Whether this is a click or a drag is still open: a movement of 6 units turns it into a
        // drag, and a release before that counts as a click.
        m_state = eButtonDown;
        return;
    default:
        return;
    }
}

void CLogicalWorkspace::moveSelection(const QPointF& offset)
{
    // Every selected device keeps its centre on the canvas; the others stop with the first that would leave.
    const std::vector<QGraphicsItem*> items = selectedItems();
    // Each device can only narrow the offset further. With centres at x 1590 and 50 on a canvas
    // 1600 wide and an offset of 30, the first device cuts it to 10, and both then move by 10,
    // which keeps their distance. Clusters and notes move along but set no limit.
    const QRectF canvas = m_scene->sceneRect();
    QPointF allowed = offset;
    for (QGraphicsItem* item : items) {
        if (item->type() != CComponentItem::Type)
            continue;
        const QPointF centre = static_cast<CComponentItem*>(item)->centrePoint();
        if (centre.x() + allowed.x() < 0)
            allowed.setX(-centre.x());
        else if (centre.x() + allowed.x() > canvas.width())
            allowed.setX(canvas.width() - centre.x());
        if (centre.y() + allowed.y() < 0)
            allowed.setY(-centre.y());
        else if (centre.y() + allowed.y() > canvas.height())
            allowed.setY(canvas.height() - centre.y());
    }
    for (QGraphicsItem* item : items)
        item->moveBy(allowed.x(), allowed.y());
    relayoutLinks();
}

void CLogicalWorkspace::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = mapToScene(event->position().toPoint());
    if (m_drawMode > 0 && m_drawPressed) {
        switch (m_drawMode) {
        case 1:
            addLine(m_drawPress, point.toPoint(), m_drawColor, false);
            break;
        case 2:
            addRectangle(m_drawPress, point.toPoint(), m_drawColor, false, false);
            break;
        case 3:
            addEllipse(m_drawPress, point.toPoint(), m_drawColor, false, false);
            break;
        default:
            break;
        }
        return;
    }
    if (m_state == eHand && (event->buttons() & Qt::LeftButton)) {
        // Works in view pixels, because the scene point under the mouse shifts as the canvas
        // scrolls. Moving 15 pixels to the right lowers the scroll value by 15, so the canvas
        // follows the hand; m_panFrom is then advanced, so each step counts once.
        const QPoint now = event->position().toPoint();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (now.x() - m_panFrom.x()));
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (now.y() - m_panFrom.y()));
        m_panFrom = now;
        return;
    }
    if ((m_state == eCableSecond || m_state == eAutoSecond) && m_connectLine) {
        m_connectLine->setEndPoints(m_connectLine->getStartPoint(), point);
        return;
    }
    if (m_state == eCopyDrag) {
        if (event->buttons() & Qt::LeftButton)
            startCopyDrag();
        return;
    }
    if (m_state == eButtonDown) {
        // Horizontal and vertical distance are added: a shift of 3 and 2 makes 5 and is still a
        // click, 4 and 2 makes 6 and starts a drag. m_lastPoint stays at the press until then, so
        // the first move makes up the whole distance.
        if ((point - m_pressPoint).manhattanLength() < 6)
            return;
        m_state = eDragging;
        if (!m_pressedItem)
            m_selectRect->show();
        // A device the activity keeps in place stops the whole move before anything moves.
        for (QGraphicsItem* item : m_pressedItem ? selectedItems() : std::vector<QGraphicsItem*>()) {
            if (item->type() == CComponentItem::Type
                && isInterfaceLocked(QStringLiteral("Device Move"), static_cast<CComponentItem*>(item)->getDevice()->getName(),
                    QString(), this)) {
                // Back in eSelect with nothing pressed, the remaining moves and the release of
                // this gesture have no effect.
                m_pressedItem = nullptr;
                m_state = eSelect;
                return;
            }
        }
    }
    if (m_state != eDragging)
        return;
    if (m_pressedItem) {
        moveSelection(point - m_lastPoint);
    } else {
        // normalized() allows the band to be drawn up or to the left. The selection is rebuilt
        // from the band at each move, so an item drops out again when the band shrinks away from
        // it.
        const QRectF band = QRectF(m_pressPoint, point).normalized();
        m_selectRect->setRect(band);
        // Many items change at once: one update of the canvas instead of a repaint for each.
        m_selectedItems->setImmediateRepaint(false);
        m_selectedItems->clear();
        for (QGraphicsItem* item : m_scene->items(band, Qt::IntersectsItemBoundingRect)) {
            if (!item->isVisible() || !CSelectedItems::isHoldable(item))
                continue;
            // Notes filed in no cluster (link labels) stay out.
            if (item->type() == CCanvasNote::Type && static_cast<CCanvasNote*>(item)->getClusterId().isEmpty())
                continue;
            m_selectedItems->addItem(item);
        }
        m_selectedItems->setImmediateRepaint(true);
        m_scene->update();
    }
    m_lastPoint = point;
}

void CLogicalWorkspace::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = mapToScene(event->position().toPoint());
    if (m_drawMode > 0 && m_drawPressed) {
        finishDrawing(point);
        return;
    }
    if (m_pressedPdu) {
        // The picture may have gone between press and release, so the remembered pointer is only
        // compared. What is used is the picture found now under the mouse.
        QGraphicsItem* pressed = m_pressedPdu;
        m_pressedPdu = nullptr;
        if (QGraphicsItem* released = pduPictureAt(point); released && released == pressed)
            showPduInfo(dynamic_cast<CPduPicture*>(released)->frameInstance());
        return;
    }
    switch (m_state) {
    case eHand:
        setToolCursor(0);
        return;
    case eCopyDrag:
        // Ctrl and a click without a drag copy nothing.
        m_state = eSelect;
        m_pressedItem = nullptr;
        return;
    case eButtonDown: {
        // A click: a note opens its editor, a cluster's name its name editor, a cluster icon its cluster.
        m_selectRect->hide();
        m_state = eSelect;
        // Taken out of the member before anything is opened, so no later event meets an old press.
        QGraphicsItem* clicked = m_pressedItem;
        m_pressedItem = nullptr;
        if (clicked && clicked == topItemAt(point)) {
            if (clicked->type() == CCanvasNote::Type) {
                openNoteEditor(static_cast<CCanvasNote*>(clicked));
            } else if (clicked->type() == CClusterItem::Type) {
                auto* icon = static_cast<CClusterItem*>(clicked);
                if (isInterfaceLocked(QStringLiteral("Enter Cluster"), QString(), QString(), this)) {
                    m_selectedItems->clear();
                } else if (icon->isOnLabel(point)) {
                    openNameEditor(icon);
                } else if (icon->getCluster()) {
                    m_selectedItems->clear();
                    showClusterContents(icon->getCluster()->getId());
                }
            } else if (clicked->type() == CComponentItem::Type) {
                // A click on a device opens its window.
                if (Device::CDevice* device = static_cast<CComponentItem*>(clicked)->getDevice()) {
                    playOptionSound(QStringLiteral("/../Sounds/popUp.wav"));
                    deviceWindows()->showDeviceDialog(device, parentWidget());
                }
            }
        }
        return;
    }
    case eDragging:
        m_selectRect->hide();
        m_state = eSelect;
        m_pressedItem = nullptr;
        return;
    case eMoveToCluster: {
        m_state = eSelect;
        viewport()->unsetCursor();
        QGraphicsItem* pressed = m_pressedItem;
        if (pressed && pressed == topItemAt(point) && pressed->type() != CConnectionItem::Type) {
            // The menu has one row per target, in the same order, so the chosen row indexes
            // targets directly. Names are indented by two spaces per level: a cluster at depth 2
            // gets four. Picking the cluster already shown moves nothing.
            const std::vector<std::pair<CClusterObject*, int>> targets = moveTargets();
            QStringList entries;
            for (const auto& [cluster, depth] : targets)
                entries << QString(depth * 2, QLatin1Char(' ')) + tr("Move to ") + cluster->getName();
            const int chosen = guiSeam()->popupMenu(entries, viewport()->mapToGlobal(event->position().toPoint()));
            if (chosen >= 0 && chosen < static_cast<int>(targets.size())
                && targets[static_cast<std::size_t>(chosen)].first != m_currentCluster
                && addItemToCluster(targets[static_cast<std::size_t>(chosen)].first))
                showClusterContents(m_currentCluster->getId());
        }
        m_selectedItems->clear();
        m_pressedItem = nullptr;
        return;
    }
    case eCableFirst:
    case eCableSecond:
    case eAutoFirst:
    case eAutoSecond:
        // Wiring looks only at the icon under the release; the item that was pressed plays no
        // part.
        releaseInWiring(iconAt(point), point);
        return;
    case eDeleteTool: {
        // Press and release must meet the same item, so sliding off it before letting go deletes
        // nothing.
        QGraphicsItem* item = topItemAt(point);
        if (item && item == m_pressedItem)
            deleteUnderTool(item);
        return;
    }
    case eInspect: {
        QGraphicsItem* item = topItemAt(point);
        QGraphicsItem* pressed = m_pressedItem;
        m_pressedItem = nullptr;
        if (item && item == pressed && item->type() == CComponentItem::Type)
            inspectDevice(static_cast<CComponentItem*>(item));
        return;
    }
    case eAddPdu: {
        // A device is picked for the PDU tool; a cluster offers the devices folded into it.
        QGraphicsItem* item = topItemAt(point);
        if (!item || item != m_pressedItem)
            return;
        if (item->type() == CComponentItem::Type) {
            emit deviceSelected(static_cast<CComponentItem*>(item)->getDevice());
        } else if (item->type() == CClusterItem::Type) {
            if (CComponentItem* device = chooseClusterDevice(static_cast<CClusterItem*>(item)))
                emit deviceSelected(device->getDevice());
        }
        return;
    }
    default:
        return;
    }
}

void CLogicalWorkspace::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Delete and Ctrl+Space return at once. Ctrl+Space has to come before the plain Space test
    // below, which ignores modifiers and would select the focused item as well.
    if (key == Qt::Key_Delete) {
        doDelete();
        return;
    }
    if (key == Qt::Key_Space && (modifiers & Qt::ControlModifier)) {
        startKeyboardFocus();
        return;
    }
    bool handled = false;
    if (key == Qt::Key_Escape) {
        cancelKeyboardFocus();
        doSelect();
        handled = true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        openFocusedItem();
        handled = true;
    }
    if (key == Qt::Key_Space) {
        selectFocusedItem();
        handled = true;
    }
    // A plain arrow moves the focus whatever the modifiers; Control then moves the selection, Alt steps
    // through the links.
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) {
        handled = true;
        if (key == Qt::Key_Up)
            focusUp();
        else if (key == Qt::Key_Down)
            focusDown();
        else if (key == Qt::Key_Right)
            focusRight();
        else
            focusLeft();
        if (modifiers & Qt::ControlModifier) {
            if (key == Qt::Key_Up)
                moveSelectionUp();
            else if (key == Qt::Key_Down)
                moveSelectionDown();
            else if (key == Qt::Key_Right)
                moveSelectionRight();
            else
                moveSelectionLeft();
        }
        if (modifiers & Qt::AltModifier) {
            if (key == Qt::Key_Up)
                highlightNextLink();
            else if (key == Qt::Key_Down)
                highlightPreviousLink();
        }
    }
    // Handled keys are kept from the base class, which would scroll the canvas on an arrow key in
    // addition to moving the focus.
    if (!handled)
        QGraphicsView::keyPressEvent(event);
}

void CLogicalWorkspace::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so its scroll bars match the new size before the fit reads and
    // sets them.
    QGraphicsView::resizeEvent(event);
    if (m_keepDevicesInView)
        bringDevicesIntoView();
}

void CLogicalWorkspace::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // The canvas is shown from its top-left corner, where devices are placed first.
    if (!m_shownOnce) {
        // Done for the first showing only; when the view is hidden and shown later, it keeps the
        // scroll position the user left.
        m_shownOnce = true;
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

bool CLogicalWorkspace::event(QEvent* event)
{
    // Escape and Delete are the view's own while it has the focus, before the tool buttons' shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride makes Qt send the key to this widget as an ordinary key
        // press instead of firing a shortcut, so it arrives in keyPressEvent.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Delete) {
            event->accept();
            return true;
        }
    }
    if (event->type() == CLinkLightEvent::kType) {
        auto* lights = static_cast<CLinkLightEvent*>(event);
        // The link may have been deleted after the event was posted, so the network is asked first
        // and an unknown link is ignored.
        CNetwork* net = network();
        if (net && net->hasLink(lights->link))
            if (CConnectionItem* item = findLinkItem(lights->link))
                item->invalidateLights();
        return true;
    }
    if (event->type() == CConnectionEvent::kType) {
        auto* made = static_cast<CConnectionEvent*>(event);
        connection(made->first, made->second, made->type, made->cable);
        return true;
    }
    if (event->type() == CDisconnectionEvent::kType) {
        auto* gone = static_cast<CDisconnectionEvent*>(event);
        disconnection(gone->first, gone->second);
        // A port leaving its device gives up its cable with this notice, the cable being drawn too.
        letGoOfGoneEnd();
        return true;
    }
    return QGraphicsView::event(event);
}
