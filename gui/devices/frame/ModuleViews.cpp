/*
 * Shows a device as nested widgets: a chassis picture holding targets for its bays and power
 * switch, with further targets inside a plugged module for that module's own bays. Modules travel
 * by drag and drop: a card sends a model's type and name, and an empty bay turns them back into a
 * catalogue entry, creates the module and plugs it into its parent's slot; a filled bay sends a
 * handle that names it while its drag runs. Bay rectangles stay in full-size pixels and are
 * divided by the zoom divisor whenever a target is placed, so a larger divisor means a smaller
 * picture. Zoom steps pass from the chassis to its targets, and from them to nested targets, by
 * signals. A target needs its rectangle, kind, module and divisor before it is placed.
 */
#include "gui/devices/frame/ModuleViews.h"
#include "gui/devices/frame/ModulePictures.h"

#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/ports/Port.h"
#include "gui/devices/frame/DeviceDialog.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/ComponentDrag.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMimeData>
#include <QtCore/QRandomGenerator>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcModuleViews, "cx.gui.devices.modules", QtWarningMsg)
} // namespace

// --- Drag data -------------------------------------------------------------------------------------------

namespace ModuleDrag {
namespace {

// This process's mark on its bay handles, and the bays whose drags are running.
quint64 processMark()
{
    // Handles count up from 1 in every process, so a number alone could match a bay of another
    // running instance. The mark is drawn once per process and lets decodeDropModule tell its own
    // data from foreign data.
    static const quint64 mark = QRandomGenerator::system()->generate64() ^ quint64(QCoreApplication::applicationPid());
    return mark;
}

// The map holds QPointers, so a bay deleted during its drag reads back as null and not as a
// dangling pointer.
std::map<quint32, QPointer<CModuleTarget>>& runningDrags()
{
    static std::map<quint32, QPointer<CModuleTarget>> drags;
    return drags;
}

} // namespace

QString moduleMimeType()
{
    return QStringLiteral("Halvo/Module");
}

QString dropModuleMimeType()
{
    return QStringLiteral("Halvo/DropModule");
}

QMimeData* encodeModule(const Port::CModuleDescriptor& model)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The type goes first as 32 bits, then the name. decodeModule reads the same order and insists
    // on the end of the data, so a field added here must be added there too.
    out << qint32(model.getType()) << QString::fromStdString(model.getModelName());
    auto* data = new QMimeData;
    data->setData(moduleMimeType(), bytes);
    return data;
}

// The data merely names a model: the result is looked up by type and name, so no pointer crosses
// the drag. Null means no data, another format or malformed content, and callers have to test for
// it.
Port::CModuleDescriptor* decodeModule(const QMimeData* data)
{
    if (!data || !data->hasFormat(moduleMimeType()))
        return nullptr;
    const QByteArray bytes = data->data(moduleMimeType());
    QDataStream in(bytes);
    qint32 type = -1;
    QString name;
    in >> type >> name;
    // The status catches data that is too short, atEnd catches bytes left over, and the type is
    // tested before it is used for the lookup.
    if (in.status() != QDataStream::Ok || !in.atEnd() || name.isEmpty() || !Port::isModuleType(type))
        return nullptr;
    return Port::findModuleDescriptor(type, name.toStdString());
}

// A running drag of the bay: its data, and the handle that decodes to it until the drag ends.
struct CBayDrag {
    // Registers the bay under a fresh number. The increment comes first, so the first drag gets 1,
    // and the 0 that decodeDropModule starts from is not a handle in use.
    explicit CBayDrag(CModuleTarget* bay)
    {
        static quint32 next = 0;
        handle = ++next;
        runningDrags()[handle] = bay;
    }
    // After this, data that outlived its drag decodes to null, even if the bay itself still
    // exists.
    ~CBayDrag() { runningDrags().erase(handle); }
    QMimeData* data() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Mark and handle are written in the order decodeDropModule reads them. The bay's address
        // is never put into the data.
        out << processMark() << handle;
        auto* mime = new QMimeData;
        mime->setData(dropModuleMimeType(), bytes);
        return mime;
    }
    quint32 handle;
};

// Finds the bay a running drag started from. Null comes back for foreign or malformed data, for a
// drag that has ended and for a bay deleted meanwhile.
CModuleTarget* decodeDropModule(const QMimeData* data)
{
    if (!data || !data->hasFormat(dropModuleMimeType()))
        return nullptr;
    const QByteArray bytes = data->data(dropModuleMimeType());
    QDataStream in(bytes);
    quint64 mark = 0;
    quint32 handle = 0;
    in >> mark >> handle;
    if (in.status() != QDataStream::Ok || !in.atEnd() || mark != processMark())
        return nullptr;
    const auto it = runningDrags().find(handle);
    return it == runningDrags().end() ? nullptr : it->second.data();
}

} // namespace ModuleDrag

// --- Drawn art -------------------------------------------------------------------------------------------

namespace ModuleArt {

namespace {

// Art files of our own beside the program, when there are any.
QPixmap fileArt(const QString& art, double divisor)
{
    // Existence is tested before loading, so missing art gives a null pixmap and the callers draw
    // a picture instead.
    if (art.isEmpty() || !QFileInfo::exists(QDir(COptions::applicationDirectory()).filePath(art)))
        return QPixmap();
    // The loader wants a scale, not a divisor: 2 becomes 0.5. A divisor of zero or less counts as
    // full size.
    const QPixmap file = Art::loadScaledPixmap(art, divisor > 0 ? 1.0 / divisor : 1.0);
    // The store's placeholder counts as no art, otherwise it would hide the drawn picture.
    return file.isNull() || Art::isPlaceholder(file) ? QPixmap() : file;
}

// The empty bay and the power switch.
QPixmap drawn(QSize size, int kind)
{
    // A size of zero would give a null pixmap, which a painter cannot open. Small bays at a high
    // divisor can truncate that far.
    size = size.expandedTo(QSize(4, 4));
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on pixel centres, inside the pixmap's edge.
    const QRectF box = QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind) {
    case 2: // empty bay: a dark opening
        painter.setBrush(QColor(30, 32, 36));
        painter.setPen(QColor(180, 184, 190));
        painter.drawRect(box);
        break;
    case 3:
    case 4: { // power switch, on (3) or off (4)
        painter.setBrush(QColor(40, 40, 44));
        painter.setPen(QColor(20, 20, 20));
        painter.drawRoundedRect(box, 2, 2);
        const bool on = kind == 3;
        QRectF rocker = box.adjusted(2, 2, -2, -2);
        // The rocker fills half of the switch: the upper half when on, moved down to start at the
        // centre when off.
        rocker.setHeight(rocker.height() / 2);
        if (!on)
            rocker.moveTop(box.center().y());
        painter.setBrush(on ? QColor(80, 200, 90) : QColor(200, 70, 60));
        painter.drawRect(rocker);
        break;
    }
    default:
        break;
    }
    painter.end();
    return pixmap;
}

} // namespace

// Art from a file keeps its own scaled size; fullSize and kind matter only for the drawn
// substitute. Its sides are truncated, so 101 pixels at divisor 2 become 50.
QPixmap picture(const QString& art, const QSize& fullSize, double divisor, int kind)
{
    const double factor = divisor > 0 ? 1.0 / divisor : 1.0;
    const QPixmap file = fileArt(art, divisor);
    return !file.isNull() ? file : drawn(QSize(int(fullSize.width() * factor), int(fullSize.height() * factor)), kind);
}

QPixmap modulePicture(const QString& art, const Port::CModuleDescriptor& model, const QSize& fullSize, double divisor)
{
    const QPixmap file = fileArt(art, divisor);
    return file.isNull() ? ModulePictures::module(model, fullSize, divisor) : file;
}

QPixmap chassisPicture(const QString& art, const Device::CDeviceDescriptor& device, const QSize& fullSize, double divisor)
{
    const QPixmap file = fileArt(art, divisor);
    return file.isNull() ? ModulePictures::chassis(device, fullSize, divisor) : file;
}

} // namespace ModuleArt

namespace {

// QRect's right and bottom belong to the rectangle. Corners (10,10) and (109,49), a 100 by 40 bay,
// become (5,5) and (54,24) at divisor 2, which is 50 by 20.
QRect scaled(const QRect& bay, double divisor)
{
    // Each corner divided and truncated toward zero.
    const int left = int(bay.left() / divisor);
    const int top = int(bay.top() / divisor);
    const int right = int(bay.right() / divisor);
    const int bottom = int(bay.bottom() / divisor);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Built from two corners, so the view's right and bottom count as inside: left 10 and right 109
// make a width of 100.
QRect bayOf(const Port::CPhysicalView* view)
{
    return QRect(QPoint(view->getLeft(), view->getTop()), QPoint(view->getRight(), view->getBottom()));
}

// The orientation matters only for types without a case of their own, and the wireless router has
// one picture for both states.
const char* powerArt(bool on, bool horizontal, int type)
{
    switch (type) {
    case Device::ePc:
    case Device::eServer:
    case Device::ePrinter:
    case Device::eIpPhone:
        return on ? "../art/PhysicalView/devices/PowerOnPC.png" : "../art/PhysicalView/devices/PowerOffPC.png";
    case Device::eWirelessRouter:
        return "../art/PhysicalView/devices/ZanTrixPowerReset.png";
    default:
        if (horizontal)
            return on ? "../art/PhysicalView/devices/PowerOnHor.png" : "../art/PhysicalView/devices/PowerOffHor.png";
        return on ? "../art/PhysicalView/devices/PowerOn.png" : "../art/PhysicalView/devices/PowerOff.png";
    }
}

// An empty bay, or a module without a model, gives an empty string, so callers need no test of
// their own. modelArt follows the same rule.
QString modelLabel(Port::CModule* module)
{
    return module && module->getModel() ? QString::fromStdString(module->getModel()->getModelName()) : QString();
}

QString modelArt(Port::CModule* module)
{
    return module && module->getModel() ? QString::fromStdString(module->getModel()->getPicturePath()) : QString();
}

// A template because chassis and target are separate classes with signals of the same names. A
// target emits these signals again after its own step, which carries a zoom down to bays nested at
// any depth.
template <class Source> void connectZoom(Source* source, CModuleTarget* target)
{
    QObject::connect(source, &Source::zoomedIn, target, &CModuleTarget::zoomIn);
    QObject::connect(source, &Source::zoomedOut, target, &CModuleTarget::zoomOut);
    QObject::connect(source, &Source::reset, target, &CModuleTarget::home);
}

} // namespace

// --- Bays ------------------------------------------------------------------------------------------------

CModuleTarget::CModuleTarget(Device::CDevice* device, const QString& picturePath, QWidget* parent, double divisor,
    Port::CModule* module, const char* name, int mode, QWidget* owner)
    : QWidget(parent)
    , m_device(device)
    , m_picturePath(picturePath)
    , m_divisor(divisor)
    , m_module(module)
    , m_mode(mode)
    , m_owner(owner)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Without tracking, moves would arrive only with a button held, and mouseMoveEvent could not
    // set the tooltips.
    setMouseTracking(true);
}

// The picture is loaded before the geometry because its size wins over the scaled bay: art from a
// file may not match the bay exactly. A port has no picture and takes the scaled rectangle.
void CModuleTarget::place()
{
    const QRect rect = scaled(m_bayRect, m_divisor);
    loadPicture();
    setGeometry(QRect(rect.topLeft(), m_picture.isNull() ? rect.size() : m_picture.size()));
    setFixedSize(geometry().size());
}

void CModuleTarget::loadPicture()
{
    const QSize full = m_bayRect.size();
    // The kind is tested before the module, so a port or switch is never painted as a module. What
    // falls through to the end is drawn as an empty bay.
    if (m_kind == ePort)
        m_picture = QPixmap(); // the port shows through
    else if (m_kind == ePowerSwitch)
        m_picture = ModuleArt::picture(m_picturePath, full, m_divisor, m_powerOn ? 3 : 4);
    else if (m_module && m_module->getModel())
        m_picture = ModuleArt::modulePicture(m_picturePath, *m_module->getModel(), full, m_divisor);
    else
        m_picture = ModuleArt::picture(QString(), full, m_divisor, 2);
    update();
}

void CModuleTarget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

// Turns the target into a power switch and changes only what is shown, not the device's power. The
// geometry is left alone, so a new target still needs place() afterwards.
void CModuleTarget::setPowerImage(bool on, bool horizontal, int deviceType)
{
    m_powerOn = on;
    m_horizontal = horizontal;
    m_picturePath = QString::fromLatin1(powerArt(on, horizontal, deviceType));
    m_kind = ePowerSwitch;
    setFocusPolicy(Qt::StrongFocus);
    loadPicture();
}

void CModuleTarget::flipPowerSwitch()
{
    if (m_kind != ePowerSwitch)
        return;
    emit powerButClicked(false);
    m_powerOn = !m_powerOn;
}

// Creates a target for each usable bay of the shown module and descends into what is plugged
// there. It only adds children, so a second call for the same module would stack a second set on
// the first.
void CModuleTarget::layoutBays()
{
    if (!m_module || !m_module->getModel())
        return;
    Port::CModuleDescriptor* model = m_module->getModel();
    // shown may be null, which makes an empty bay that accepts drops. parentModule is the module
    // whose slot the bay stands for, and is where a drop will insert.
    auto addChild = [this](Port::CModule* shown, Port::CModule* parentModule, const Port::CPhysicalView* bay) {
        // Nested targets know the rack too: their cables hang in it.
        auto* child = new CModuleTarget(m_device, modelArt(shown), this, m_divisor, shown, nullptr, m_mode, m_owner);
        child->setBayRect(bayOf(bay));
        child->setParentModule(parentModule);
        child->setSlotIndex(bay->getSlotIndex());
        child->setKind(eBay);
        child->setAcceptDrops(true);
        child->place();
        connectZoom(this, child);
        child->show();
        // The recursion ends at empty bays and at modules without bays.
        if (shown)
            child->layoutBays();
        if (m_mode == 1)
            child->layoutPorts(shown);
    };
    for (int i = 0; i < model->getBayCount(); ++i) {
        const Port::CPhysicalView* bay = model->getBayAt(i);
        const int slot = bay->getSlotIndex();
        // The slot number comes from the catalogue's view, while the slots belong to the live
        // module, so the number is checked before it is used as an index.
        if (bay->isPowerSwitch() || slot < 0 || slot >= m_module->getSlotCount())
            continue;
        Port::CModule* plugged = m_module->getSlotModuleAt(slot);
        if (plugged && plugged->getType() == Port::eNonRemovableModule && plugged->getModel()) {
            // A fixed board's bays are drawn on this picture directly.
            Port::CModuleDescriptor* board = plugged->getModel();
            for (int j = 0; j < board->getBayCount(); ++j) {
                const Port::CPhysicalView* inner = board->getBayAt(j);
                const int innerSlot = inner->getSlotIndex();
                if (inner->isPowerSwitch() || innerSlot < 0 || innerSlot >= plugged->getSlotCount())
                    continue;
                // The parent is the board, not m_module: innerSlot counts the board's slots, and a
                // drop here has to insert into the board.
                addChild(plugged->getSlotModuleAt(innerSlot), plugged, inner);
            }
            continue;
        }
        // A hidden bay appears here only once something is plugged into it.
        if (bay->isHidden() && !plugged)
            continue;
        addChild(plugged, m_module, bay);
    }
}

// The module has to be stored first, since both loadPicture and layoutBays read it.
void CModuleTarget::showModule(Port::CModule* module)
{
    m_module = module;
    m_picturePath = modelArt(module);
    qCDebug(lcModuleViews).noquote() << "adding module " + modelLabel(module);
    loadPicture();
    layoutBays();
    show();
}

// Works from the stored full-size rectangle and not from the current geometry, so rounding does
// not build up over repeated zooming.
void CModuleTarget::rezoom(double divisor)
{
    m_divisor = divisor;
    place();
    show();
}

// Starting from 2.0, one step reaches 1.0, full size, and stops there. The signal goes out at the
// limit too; nested targets apply the same limit themselves.
void CModuleTarget::zoomIn()
{
    if (m_divisor > 1.0)
        rezoom(m_divisor - 1.0);
    emit zoomedIn();
}

// The far limit is 4.0, a quarter of full size.
void CModuleTarget::zoomOut()
{
    if (m_divisor < 4.0)
        rezoom(m_divisor + 1.0);
    emit zoomedOut();
}

// Home is divisor 2.0, half of full size, whatever the divisor was before.
void CModuleTarget::home()
{
    rezoom(2.0);
    emit reset();
}

void CModuleTarget::mousePressEvent(QMouseEvent* event)
{
    if (m_kind != ePowerSwitch) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A locked toggle swallows the press: neither the picture nor the device changes.
    if (isInterfaceLocked(QStringLiteral("Device_Toggle"), m_device->getName()))
        return;
    // The switch of a rack or table picture works only while a device window is the active window.
    if (m_mode == 1 && !deviceWindows()->hasActiveDeviceDialog())
        return;
    bool on = !m_powerOn;
    // For a router that is on, the new state would be off. Power is cut directly here and the
    // state set back to on, so the picture stays lit and the signal asks for power on. A router
    // that is off takes the ordinary path.
    if (m_device->getDeviceType() == Device::eWirelessRouter && m_powerOn) {
        // The home router's switch resets it: off and on again at once.
        m_device->setPower(false);
        on = true;
    }
    // This also stores the new state, from which the next press works out its opposite.
    setPowerImage(on, m_horizontal, m_device->getDeviceType());
    // The last thing done here: what the signal reaches may rebuild the picture this switch belongs to.
    emit powerButClicked(on);
}

void CModuleTarget::mouseMoveEvent(QMouseEvent* event)
{
    // A move without a button only refreshes the tooltip; a move with one held may start a drag.
    if (event->buttons() == Qt::NoButton) {
        if (m_kind == ePort)
            setToolTip(portToolTip());
        else
            setToolTip(m_kind == eBay && m_module ? modelLabel(m_module) : QString());
        return;
    }
    // Only a filled bay in mode 0 can be dragged from, so in mode 1 modules stay where they are.
    if (m_kind == eBay && m_module && m_mode == 0)
        startDragOut();
}

void CModuleTarget::startDragOut()
{
    // One port locked against removal is enough to hold the whole module in its bay.
    for (int i = 0; i < m_module->getPortCount(); ++i)
        if (Port::CPort* port = m_module->getPortAt(i))
            if (isInterfaceLocked(QStringLiteral("Port_Remove"), m_device->getName(), QString::fromStdString(port->getName())))
                return;
    // Copied to a local because the members must not be read once the drag is over.
    Device::CDevice* device = m_device;
    if (CDeviceDialog* window = getDeviceDialog(device))
        window->setModuleListHighlight(true);
    {
        // Registered before the drag starts and removed at the closing brace, so the handle
        // resolves just while runDrag is running. Moving it out of this block would change how
        // long the bay can be found.
        ModuleDrag::CBayDrag running(this);
        auto* drag = new QDrag(this);
        drag->setMimeData(running.data());
        const QPixmap picture = m_picture;
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
        ComponentDrag::runDrag(drag, Qt::MoveAction);
    }
    // The bay may be on its way out now (it is deleted later, never inside its own drag): only the window is
    // asked again.
    if (CDeviceDialog* window = getDeviceDialog(device))
        window->setModuleListHighlight(false);
}

void CModuleTarget::dragEnterEvent(QDragEnterEvent* event)
{
    // The workspace call is made for any drag that enters, before it is known whether the bay will
    // take it.
    if (CAppWindow* main = mainWindow())
        if (CWorkspace* workspace = main->currentWorkspace())
            workspace->logicalView()->doSelect();
    // The live slot is checked as well as m_module, since the slot may have been filled without
    // this target being told. Power is not looked at here; dropModule refuses that with a message.
    const bool free = m_kind == eBay && !m_module && m_parentModule && m_slotIndex >= 0
        && m_slotIndex < m_parentModule->getSlotCount() && !m_parentModule->getSlotModuleAt(m_slotIndex);
    if (free && event->mimeData()->hasFormat(ModuleDrag::moduleMimeType()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CModuleTarget::dropEvent(QDropEvent* event)
{
    dropModule(event);
}

// Refusals come first, then the data is decoded, and only then is the engine paused and a module
// created, so a refused drop leaves nothing to undo.
void CModuleTarget::dropModule(QDropEvent* event)
{
    if (m_kind != eBay || m_module || !m_parentModule)
        return;
    if (isInterfaceLocked(QStringLiteral("Change Interface"), m_device->getName()))
        return;
    // The bay's own device decides, whichever window is active.
    if (m_device->isPowerOn()) {
        prompt()->warning(QCoreApplication::translate("CModuleTarget", "Cannot Add Module -- Corvalumenix 4.11"),
            QCoreApplication::translate("CModuleTarget", "Cannot add a module when the power is on."));
        return;
    }
    Port::CModuleDescriptor* model = ModuleDrag::decodeModule(event->mimeData());
    if (!model)
        return;
    Port::CModule* module = nullptr;
    bool plugged = false;
    {
        // Ports join the device: the scheduler stands still meanwhile.
        Simulation::CEngineLock lock(Simulation::CEngineLock::Pause);
        // Both locks end with this block, before a warning can open and before the window is
        // refreshed.
        Simulation::CEngineLock held;
        module = model->createModule();
        // The slot range is checked again at the drop, and insertModule has the last word on
        // whether the module fits.
        plugged = module && m_slotIndex < m_parentModule->getSlotCount()
            && m_parentModule->insertModule(module, m_slotIndex);
        // A module that was not inserted still belongs to this method. After a successful insert
        // it must not be deleted here. If createModule gave null, the delete does nothing.
        if (!plugged)
            delete module;
    }
    if (!plugged) {
        prompt()->warning(QCoreApplication::translate("CModuleTarget", "Module Not Compatible -- Corvalumenix 4.11"),
            QCoreApplication::translate("CModuleTarget", "This module is not compatible."));
        return;
    }
    // Accepted only now that the module sits in its slot; the returns above leave without
    // accepting.
    event->acceptProposedAction();
    showModule(module);
    // The device may have no window open. If it has one, its interface section and list are
    // rebuilt to include the new module's ports.
    if (CDeviceDialog* window = getDeviceDialog(m_device)) {
        window->layoutInterfaceSection();
        window->createInterfaceList(m_device->getModuleTree());
    }
}

// --- The chassis -----------------------------------------------------------------------------------------

CModuleContainer::CModuleContainer(Device::CDevice* device, QWidget* parent, bool powerOn, const char* name,
    double divisor, int mode, QWidget* owner)
    : QWidget(parent)
    , m_device(device)
    , m_divisor(divisor)
    , m_mode(mode)
    , m_owner(owner)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setAcceptDrops(true);
    Device::CDeviceDescriptor* descriptor = device->getDescriptor();
    Port::CModuleDescriptor* chassis = descriptor ? descriptor->getChassisModel() : nullptr;
    Port::CModule* root = device->getModuleTree();
    qCDebug(lcModuleViews).noquote() << "router is " + QString::fromStdString(descriptor ? descriptor->getModel() : std::string());
    m_picturePath = descriptor ? QString::fromStdString(descriptor->getPhysicalPicture()) : QString();
    // Has to follow the picture path, which it reads, and precede the targets, which take over
    // m_divisor and lie on this picture.
    rezoom(divisor);
    // Without a chassis model or module tree the widget stays a bare picture with no targets.
    if (!chassis || !root)
        return;
    const int slotCount = root->getSlotCount();
    // Free bays and the switch of the chassis.
    for (int i = 0; i < chassis->getBayCount(); ++i) {
        const Port::CPhysicalView* bay = chassis->getBayAt(i);
        if (bay->isHidden() && !bay->isPowerSwitch())
            continue;
        const int slot = bay->getSlotIndex();
        // Filled slots are left to the second pass, which starts from the module and not from the
        // bay.
        if (!bay->isPowerSwitch() && slot >= 0 && slot < slotCount && root->getSlotModuleAt(slot))
            continue;
        // A bay whose slot the live chassis lacks could take no module, so it gets no target.
        // Switches are exempt, as they need no slot.
        if (!bay->isPowerSwitch() && (slot < 0 || slot >= slotCount))
            continue;
        addTarget(QString(), nullptr, root, bay, powerOn);
    }
    // The modules in the chassis, and the bays of fixed boards drawn on the chassis itself.
    for (int s = 0; s < slotCount; ++s) {
        Port::CModule* module = root->getSlotModuleAt(s);
        if (!module)
            continue;
        // The search does not stop at a match, so the last bay naming the slot is used. If there
        // is none this stays null, and a removable module then gets no target.
        const Port::CPhysicalView* bay = nullptr;
        for (int i = 0; i < chassis->getBayCount(); ++i)
            if (chassis->getBayAt(i)->getSlotIndex() == s && !chassis->getBayAt(i)->isPowerSwitch())
                bay = chassis->getBayAt(i);
        // A fixed board gets no target of its own. Its inner bays become direct targets of the
        // chassis, with the board as their parent module.
        if (module->getType() == Port::eNonRemovableModule && module->getModel()) {
            Port::CModuleDescriptor* board = module->getModel();
            for (int j = 0; j < board->getBayCount(); ++j) {
                const Port::CPhysicalView* inner = board->getBayAt(j);
                const int innerSlot = inner->getSlotIndex();
                // Tested before the slot range, because a switch is added whatever slot number its
                // view carries.
                if (inner->isPowerSwitch()) {
                    addTarget(QString(), nullptr, module, inner, powerOn);
                    continue;
                }
                if (innerSlot < 0 || innerSlot >= module->getSlotCount())
                    continue;
                Port::CModule* plugged = module->getSlotModuleAt(innerSlot);
                addTarget(modelArt(plugged), plugged, module, inner, powerOn);
            }
            if (m_mode == 1) {
                qCDebug(lcModuleViews).noquote() << "LayoutPort called for " + QString::fromStdString(module->getName());
                layoutPorts(module);
            }
            continue;
        }
        if (bay && !bay->isHidden())
            addTarget(modelArt(module), module, root, bay, powerOn);
    }
    // The generic models carry their console on the chassis itself.
    const std::string model = descriptor ? descriptor->getModel() : std::string();
    if (m_mode == 1 && (model == "Router-CX" || model == "Switch-CX"))
        layoutPorts(root);
}

// Kind, rectangle, parent and slot are set before place(), which picks the picture by kind and
// takes its size. The new target is a Qt child of the chassis and is deleted along with it.
CModuleTarget* CModuleContainer::addTarget(const QString& picture, Port::CModule* module, Port::CModule* parentModule,
    const Port::CPhysicalView* bay, bool powerOn)
{
    auto* target = new CModuleTarget(m_device, picture, this, m_divisor, module, nullptr, m_mode, m_owner);
    target->setBayRect(bayOf(bay));
    target->setParentModule(parentModule);
    target->setSlotIndex(bay->getSlotIndex());
    if (bay->isPowerSwitch()) {
        target->setAcceptDrops(false);
        // Sets the kind to power switch as well, which is why this branch has no setKind call.
        target->setPowerImage(powerOn, bay->isHorizontalSwitch(), m_device->getDeviceType());
        target->setObjectName(QStringLiteral("PowerSwitch"));
        connect(target, &CModuleTarget::powerButClicked, this, &CModuleContainer::powerChanged);
    } else {
        target->setAcceptDrops(true);
        target->setKind(CModuleTarget::eBay);
    }
    target->place();
    connectZoom(this, target);
    m_targets.push_back(target);
    // A child added to a parent that is already visible stays hidden until it is shown.
    target->show();
    if (module)
        target->layoutBays();
    if (m_mode == 1)
        target->layoutPorts(module);
    return target;
}

// Gives the first switch in the order the targets were added, or null when the device has none.
CModuleTarget* CModuleContainer::powerSwitch() const
{
    for (CModuleTarget* target : m_targets)
        if (target->kind() == CModuleTarget::ePowerSwitch)
            return target;
    return nullptr;
}

// Redraws the chassis alone. The targets follow through the signals that zoomIn, zoomOut and home
// emit, so a direct call on a chassis with targets would leave them at the old divisor.
void CModuleContainer::rezoom(double divisor)
{
    m_divisor = divisor;
    // The drawn chassis reaches past every bay of its model.
    QSize full(600, 120);
    if (Device::CDeviceDescriptor* descriptor = m_device->getDescriptor())
        if (Port::CModuleDescriptor* chassis = descriptor->getChassisModel()) {
            auto grow = [&full](const Port::CPhysicalView* bay) {
                // Twelve pixels are kept beyond the bay. From 600 by 120, a bay ending at 700 and
                // 90 gives 712 by 120: the width grows, while 102 is below the height already
                // there.
                full = full.expandedTo(QSize(bay->getRight() + 12, bay->getBottom() + 12));
            };
            for (int i = 0; i < chassis->getBayCount(); ++i) {
                grow(chassis->getBayAt(i));
                // Bays of fixed boards count too, because they are drawn in the chassis's own
                // coordinates.
                if (Port::CModule* root = m_device->getModuleTree()) {
                    const int slot = chassis->getBayAt(i)->getSlotIndex();
                    Port::CModule* board = slot >= 0 && slot < root->getSlotCount() ? root->getSlotModuleAt(slot) : nullptr;
                    if (board && board->getType() == Port::eNonRemovableModule && board->getModel())
                        for (int j = 0; j < board->getModel()->getBayCount(); ++j)
                            grow(board->getModel()->getBayAt(j));
                }
            }
        }
    // With a descriptor, the measured size is only the reach handed to chassisSize, which may
    // answer with more.
    if (Device::CDeviceDescriptor* descriptor = m_device->getDescriptor())
        m_picture = ModuleArt::chassisPicture(
            m_picturePath, *descriptor, ModulePictures::chassisSize(*descriptor, full), divisor);
    else
        m_picture = ModuleArt::picture(m_picturePath, full, divisor, 2);
    setFixedSize(m_picture.size());
    update();
}

void CModuleContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

// Leaves before the signal at the limit, so the targets, which begin with the same divisor, stay
// in step with the chassis.
void CModuleContainer::zoomIn()
{
    if (m_divisor <= 1.0)
        return;
    rezoom(m_divisor - 1.0);
    emit zoomedIn();
}

void CModuleContainer::zoomOut()
{
    if (m_divisor >= 4.0)
        return;
    rezoom(m_divisor + 1.0);
    emit zoomedOut();
}

void CModuleContainer::home()
{
    rezoom(2.0);
    emit reset();
}

// Relays the switch's request; the device's power is not set here.
void CModuleContainer::powerChanged(bool on)
{
    emit powerState(on);
}

void CModuleContainer::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // A bay's own handle is accepted on entering, although dropEvent then ignores it. A card's
    // module data is not among these formats: it is meant for the bay targets.
    if (data->hasFormat(ModuleDrag::dropModuleMimeType()) || data->hasText() || data->hasImage() || data->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CModuleContainer::dropEvent(QDropEvent* event)
{
    // A module dropped on the picture outside the list stays in its bay.
    event->ignore();
}

// --- Module cards ----------------------------------------------------------------------------------------

CModuleListButton::CModuleListButton(QWidget* parent, const char* name, bool draggable)
    : QToolButton(parent)
    , m_draggable(draggable)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setAcceptDrops(true);
}

void CModuleListButton::setModuleDescriptor(Port::CModuleDescriptor* model)
{
    // Stored before the null test, so a null model also stops mouseMoveEvent from starting a drag.
    // The earlier name and icon stay.
    m_model = model;
    if (!model)
        return;
    m_modelName = QString::fromStdString(model->getModelName());
    m_moduleType = model->getType();
    m_picturePath = QString::fromStdString(model->getPicturePath());
    // As it stands in a bay, reduced when a wide module would crowd the list.
    const QSize natural = ModulePictures::naturalSize(*model);
    QPixmap picture = ModuleArt::modulePicture(m_picturePath, *model, natural, 1.0);
    // The picture is made again with a divisor that brings it to about 250 pixels: one 500 wide
    // gets divisor 2. The height shrinks in the same proportion.
    if (picture.width() > 250)
        picture = ModuleArt::modulePicture(m_picturePath, *model, natural, double(picture.width()) / 250.0);
    setIcon(picture);
    setIconSize(picture.size());
}

void CModuleListButton::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_draggable || !m_model || event->buttons() == Qt::NoButton) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(ModuleDrag::encodeModule(*m_model));
    // Divisor 2.0 is also the home zoom, so the dragged picture matches a bay at that zoom.
    const QPixmap picture = ModuleArt::modulePicture(m_picturePath, *m_model, ModulePictures::naturalSize(*m_model), 2.0);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    // Events are handled while the drag runs and may delete this card, so it is tracked by a
    // QPointer, and the model is kept in a local for use afterwards.
    QPointer<CModuleListButton> self(this);
    Port::CModuleDescriptor* model = m_model;
    ComponentDrag::runDrag(drag, Qt::CopyAction);
    if (!self)
        return;
    // The drag takes the mouse release, so without this the button would stay drawn as pressed.
    setDown(false);
    if (auto* window = qobject_cast<CDeviceDialog*>(this->window()))
        window->showModuleInfo(model);
}

// The cards cover parts of the list, so they accept what may be dropped there, including a module
// dragged out of its bay.
void CModuleListButton::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(ModuleDrag::dropModuleMimeType()) || data->hasText() || data->hasImage() || data->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CModuleListButton::dropEvent(QDropEvent* event)
{
    // The drop is handed to the device window, which handles it for the whole list. In any other
    // window the cast gives null and nothing happens.
    if (auto* window = qobject_cast<CDeviceDialog*>(this->window()))
        window->handleDropEvent(event);
}
