// The device pictures of racks and tables: port areas with the port's name, link lights that the closet view
// recolours through the ports, and the cables that hang from the cabled ports.
#include "gui/devices/ModuleViews.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/PhysicalCable.h"
#include "gui/workspace/RackPictures.h"
#include "gui/workspace/Workspace.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QMouseEvent>

#include <cmath>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcRackPorts, "cx.gui.devices.rack", QtWarningMsg)

// Each corner divided and truncated toward zero.
QRect scaledCorners(int left, int top, int right, int bottom, double divisor)
{
    // The QRect is built from two corner points and its right and bottom edges are inclusive: left
    // 10 and right 25 at divisor 2 give 5 and 12, which is 8 pixels wide.
    return QRect(QPoint(int(left / divisor), int(top / divisor)), QPoint(int(right / divisor), int(bottom / divisor)));
}

// Port i of a module is drawn by view i of its model. Null comes back for a missing module or
// model and for an index past the model's views, so such a port gets no area, light or cable.
const Port::CPortView* portViewAt(const Port::CModule* module, int index)
{
    const Port::CModuleDescriptor* model = module ? module->getModel() : nullptr;
    return model && index >= 0 && index < model->getPortViewCount() ? model->getPortViewAt(index) : nullptr;
}

// The first fixed port view of a model is taken as the place of the console port; null when the
// model has none.
const Port::CPortView* consoleViewOf(const Port::CModule* module)
{
    const Port::CModuleDescriptor* model = module ? module->getModel() : nullptr;
    return model && model->getFixedPortViewCount() > 0 ? model->getFixedPortViewAt(0) : nullptr;
}

// Empty without a descriptor, so the comparisons with a model name simply fail.
std::string modelOf(const Device::CDevice* device)
{
    return device->getDescriptor() ? device->getDescriptor()->getModel() : std::string();
}

// Routers and the generic switch show their console port.
bool showsConsole(const Device::CDevice* device)
{
    return device->getDeviceType() == Device::eRouter || modelOf(device) == "Switch-CX";
}

// Null for a device that is no CHalvoDevice, so callers must check the result even after
// showsConsole said yes.
Port::CPort* consolePortOf(const Device::CDevice* device)
{
    const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(device);
    return halvo ? halvo->getConsolePort() : nullptr;
}

// Only a cable with a port at its far end hangs from a picture.
bool hasHangingCable(const Port::CPort* port)
{
    // The cast turns both a missing link and a link that is no cable into null, so one test covers
    // them.
    const auto* cable = port ? dynamic_cast<const Link::CCable*>(port->getLink()) : nullptr;
    return cable && cable->getOtherPort(port);
}

using CLights = std::vector<std::pair<Port::CPort*, QPointer<QWidget>>>;

// A plain widget over the port's light in the colour of its state, registered with the port.
void addLight(QWidget* picture, Port::CPort* port, const Port::CPortView* view, double divisor, CLights& lights)
{
    // A port without a link gets no widget at all, and neither does one whose view has no light.
    // The port itself must not be null here.
    const Port::CLightView* light = view ? view->getLinkLight() : nullptr;
    if (!light || !port->getLink())
        return;
    auto* widget = new QWidget(picture);
    widget->setObjectName(QString::fromStdString(port->getName()));
    widget->setAutoFillBackground(true);
    // The light may lie over a port area; letting the mouse through keeps the area's tooltip and
    // clicks working beneath it.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setGeometry(scaledCorners(light->getLeft(), light->getTop(), light->getRight(), light->getBottom(), divisor));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, RackPictures::lightColour(port->getLinkLight()));
    widget->setPalette(palette);
    widget->show();
    // From here the port refers to a widget that the picture owns. The entry in `lights` is what
    // lets releaseLights undo this before the widget is deleted.
    port->setLightWidget(widget);
    lights.emplace_back(port, widget);
}

// The ports let go of the widgets a picture made, unless the port is gone or another picture holds it now.
void releaseLights(const Device::CDevice* device, const CLights& lights)
{
    // A picture that made no lights does not take the engine lock.
    if (lights.empty())
        return;
    Simulation::CEngineLock lock;
    // The order of the tests matters: the stored port pointer may outlive its port, so it is
    // looked up in the device before it is followed. Comparing the widget last leaves alone a port
    // that a newer picture has lit since.
    for (const auto& [port, light] : lights)
        if (light && RackPictures::isLivePort(device, port) && port->getLightWidget() == light.data())
            port->setLightWidget(nullptr);
}

// A port area: no picture, only the port's rectangle, hovered for the port's name.
CModuleTarget* makePortArea(Device::CDevice* device, QWidget* parent, double divisor, int mode, Port::CPort* port,
    const Port::CPortView* view)
{
    // The area gets no module, only the port. Its rectangle is handed over in undivided picture
    // units, together with the divisor.
    auto* area = new CModuleTarget(device, QString(), parent, divisor, nullptr, nullptr, mode, nullptr);
    area->setKind(CModuleTarget::ePort);
    area->setPort(port);
    area->setBayRect(QRect(QPoint(view->getLeft(), view->getTop()), QPoint(view->getRight(), view->getBottom())));
    area->setAcceptDrops(false);
    area->place();
    area->setToolTip(QString::fromStdString(port->getName()));
    area->show();
    return area;
}

// `y` is in scaled pixels while `limit` is in undivided units, so y is multiplied back first:
// limit 500, y 100 and divisor 2 give 300. The sign is dropped, so a start below the limit gives a
// positive height too.
int cableHeight(int limit, int y, double divisor)
{
    return int(std::fabs(limit - y * divisor));
}

} // namespace

// --- Chassis ---------------------------------------------------------------------------------------------

CModuleContainer::~CModuleContainer()
{
    // Runs while the light widgets still exist, since QWidget deletes its children only after this
    // body. The guarded pointers are therefore still set and can be compared with what the ports
    // hold.
    releaseLights(m_device, m_lights);
}

void CModuleContainer::addPortArea(Port::CPort* port, const Port::CPortView* view)
{
    makePortArea(m_device, this, m_divisor, m_mode, port, view);
}

// Does nothing outside mode 1. Areas come first and lights last: Qt stacks later children on top,
// so the lights stay visible over the areas.
void CModuleContainer::layoutPorts(Port::CModule* module)
{
    if (!module || m_mode != 1)
        return;
    for (int i = 0; i < module->getPortCount(); ++i)
        if (Port::CPort* port = module->getPortAt(i))
            if (const Port::CPortView* view = portViewAt(module, i))
                addPortArea(port, view);
    // The console port is not reached by index like the others; it comes from the device, and its
    // place from the module's fixed views. If either is missing, no area is made.
    if (showsConsole(m_device))
        if (const Port::CPortView* view = consoleViewOf(module))
            if (Port::CPort* console = consolePortOf(m_device))
                addPortArea(console, view);
    setLinkLights(module);
    m_litModules.push_back(module);
}

// Makes new widgets on each call and adds them to m_lights; it does not recolour those already
// there.
void CModuleContainer::setLinkLights(Port::CModule* module)
{
    if (!module)
        return;
    for (int i = 0; i < module->getPortCount(); ++i) {
        Port::CPort* port = module->getPortAt(i);
        if (!port)
            continue;
        qCDebug(lcRackPorts).noquote() << "setting linklights for " + QString::fromStdString(port->getName());
        addLight(this, port, portViewAt(module, i), m_divisor, m_lights);
    }
}

// Works in two passes: the device's module tree for the console port and the ports of built-in
// modules, then the module pictures on this chassis, which hang the cables of their own modules.
void CModuleContainer::layoutAllCables(int limit)
{
    layoutCables(m_device->getModuleTree(), limit);
    for (CModuleTarget* target : m_targets)
        if (target->module())
            target->layoutCables(target->module(), limit, QPoint(0, 0));
}

// The cable is placed in the owner's coordinates, not the picture's, so that it can reach beyond
// the picture. mapTo needs the owner to be an ancestor of this widget.
void CModuleContainer::hangCable(Port::CPort* port, const Port::CPortView* view, int limit)
{
    if (!m_owner || !view)
        return;
    const QPoint start = mapTo(m_owner, QPoint(int(view->getLeft() / m_divisor), int(view->getTop() / m_divisor)));
    auto* cable = new CPhysicalCable(m_owner, port, 0, start.x(), start.y(), 0, cableHeight(limit, start.y(), m_divisor), m_divisor);
    cable->show();
}

// Walks the module tree. A call hangs the console cable and the cables of the module's
// non-removable children; the ports of `module` itself, the console apart, are left to the caller
// one level up.
void CModuleContainer::layoutCables(Port::CModule* module, int limit)
{
    if (!module || m_mode != 1)
        return;
    if (const Port::CPortView* view = consoleViewOf(module)) {
        Port::CPort* console = nullptr;
        bool wanted = false;
        if (showsConsole(m_device)) {
            // `wanted` separates a device without a console picture, where the walk goes on, from
            // one whose console port could not be found.
            wanted = true;
            console = consolePortOf(m_device);
        } else if (modelOf(m_device) == "PC-CX") {
            wanted = true;
            if (auto* pc = dynamic_cast<Device::CPc*>(m_device))
                console = pc->getRs232();
        }
        // A device that should have a console port and has none hangs nothing more in this pass.
        if (wanted && !console)
            return;
        // An uncabled console port is only passed over; the slots below are still visited.
        if (console && hasHangingCable(console))
            hangCable(console, view, limit);
    }
    for (int s = 0; s < module->getSlotCount(); ++s) {
        Port::CModule* child = module->getSlotModuleAt(s);
        if (!child)
            continue;
        // Going down first reaches the built-in modules nested inside the child; the child's own
        // ports follow below, because the nested call does not hang them.
        layoutCables(child, limit);
        // Removable modules hang their cables from their own pictures.
        if (child->getType() != Port::eNonRemovableModule)
            break;
        for (int i = 0; i < child->getPortCount(); ++i)
            if (Port::CPort* port = child->getPortAt(i); port && hasHangingCable(port))
                hangCable(port, portViewAt(child, i), limit);
    }
}

namespace {

// The workspace a rack or table picture stands in, if any.
CWorkspace* workspaceOf(QWidget* widget)
{
    // Starts at the widget itself and climbs the parents until the first workspace.
    for (QWidget* up = widget; up; up = up->parentWidget())
        if (auto* workspace = qobject_cast<CWorkspace*>(up))
            return workspace;
    return nullptr;
}

} // namespace

// Only a left press in mode 1 arms the click. Accepting the event keeps it from passing on to the
// parent widget, and Qt then sends the matching release here.
void CModuleContainer::mousePressEvent(QMouseEvent* event)
{
    if (m_mode != 1 || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void CModuleContainer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Cleared before any early return, so a release that leads to nothing cannot leave the picture
    // armed.
    m_pressed = false;
    // The device may have been removed between press and release, so it is checked before it is
    // used.
    if (m_mode != 1 || !RackPictures::isLiveDevice(m_device))
        return;
    CWorkspace* workspace = workspaceOf(this);
    // In the hand state a click moves the device; in other states, or with no workspace or logical
    // view above the picture, it opens the device's window instead.
    if (workspace && workspace->logicalView() && workspace->logicalView()->getState() == CLogicalWorkspace::eHand) {
        // Wired once the picture stands in its workspace; queued, since the move shows the place again, which
        // deletes the picture that asked.
        if (!m_moveWired)
            connect(this, &CModuleContainer::moveDevice, workspace, qOverload<Device::CDevice*>(&CWorkspace::moveDevice),
                Qt::QueuedConnection);
        // Without this flag each click would add a connection, and the second click would ask for
        // the move twice.
        m_moveWired = true;
        emit moveDevice(m_device);
        return;
    }
    // While a device dialog is active the click opens nothing.
    if (!deviceWindows()->hasActiveDeviceDialog())
        deviceWindows()->showDeviceDialog(m_device, parentWidget());
}

// --- Module pictures -------------------------------------------------------------------------------------

CModuleTarget::~CModuleTarget()
{
    // A module picture keeps its own list of lights, apart from the chassis's, and releases just
    // those.
    releaseLights(m_device, m_lights);
}

// The port is looked up in the device before its name is read, since the picture may outlive it; a
// port that is gone gives an empty tip.
QString CModuleTarget::portToolTip() const
{
    return RackPictures::isLivePort(m_device, m_port) ? QString::fromStdString(m_port->getName()) : QString();
}

// Like the chassis's method, but without a console port: that one is placed by the chassis alone.
void CModuleTarget::layoutPorts(Port::CModule* module)
{
    if (!module || m_mode != 1)
        return;
    for (int i = 0; i < module->getPortCount(); ++i)
        if (Port::CPort* port = module->getPortAt(i))
            if (const Port::CPortView* view = portViewAt(module, i))
                makePortArea(m_device, this, m_divisor, m_mode, port, view);
    setLinkLights(module);
}

void CModuleTarget::setLinkLights(Port::CModule* module)
{
    if (!module)
        return;
    for (int i = 0; i < module->getPortCount(); ++i)
        if (Port::CPort* port = module->getPortAt(i))
            addLight(this, port, portViewAt(module, i), m_divisor, m_lights);
}

// `offset` is in undivided picture units and is added before the division.
void CModuleTarget::layoutCables(Port::CModule* module, int limit, const QPoint& offset)
{
    if (!module || m_mode != 1 || !m_owner)
        return;
    for (int i = 0; i < module->getPortCount(); ++i) {
        Port::CPort* port = module->getPortAt(i);
        const Port::CPortView* view = portViewAt(module, i);
        if (!port || !view || !hasHangingCable(port))
            continue;
        // With offset 30, left 15 and divisor 2 this is 45 / 2, cut to 22. Adding after the
        // division would shift the cable's start at any divisor but 1.
        const QPoint corner(int((offset.x() + view->getLeft()) / m_divisor), int((offset.y() + view->getTop()) / m_divisor));
        const QPoint start = mapTo(m_owner, corner);
        auto* cable = new CPhysicalCable(m_owner, port, 0, start.x(), start.y(), 0, cableHeight(limit, start.y(), m_divisor),
            m_divisor);
        cable->show();
    }
    // The modules in this module's bays hang theirs from their own pictures, wherever those stand.
    for (QObject* object : children())
        if (auto* child = qobject_cast<CModuleTarget*>(object); child && child->module() && child->kind() == eBay)
            child->layoutCables(child->module(), limit, QPoint(0, 0));
}

// --- The pictures racks and tables ask for -------------------------------------------------------------------

namespace {

// Lets racks and tables get chassis pictures through the CRackPictureMaker interface without
// knowing CModuleContainer.
class CChassisPictures : public CRackPictureMaker
{
public:
    QWidget* makePicture(Device::CDevice* device, QWidget* owner, double divisor) override
    {
        // Mode 1 is what the port areas, the cables and the click handling above require. The
        // owner is passed twice, as the second and as the last argument.
        auto* picture = new CModuleContainer(device, owner, device->isPowerOn(), nullptr, divisor, 1, owner);
        // Named after the device, whatever letters its name has.
        picture->setObjectName(device->getName());
        return picture;
    }
    void layoutAllCables(QWidget* picture, int limit) override
    {
        // A widget that is not a CModuleContainer is ignored.
        if (auto* container = qobject_cast<CModuleContainer*>(picture))
            container->layoutAllCables(limit);
    }
};

} // namespace

void installRackPictures()
{
    // The static object lives until the program ends, so the pointer handed over stays valid, and
    // a repeated call installs the same object again.
    static CChassisPictures pictures;
    setRackPictureMaker(&pictures);
}
