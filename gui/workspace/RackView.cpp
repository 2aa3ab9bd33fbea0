// The wiring closet view: racks and tables drawn by the program, the device pictures on them with a light per
// port and the cables hanging from the cabled ports.
#include "gui/workspace/RackView.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/PhysicalCable.h"
#include "gui/workspace/PhysicalRack.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// The view that light events go to. The QPointer turns null when the view is destroyed;
// g_rackShown repeats as an atomic whether a view is set, so a poster can give up without touching
// the pointer. setCurrentRackView sets both.
QPointer<CRackView> g_rackView;
std::atomic<bool> g_physicalShown { false };
std::atomic<bool> g_rackShown { false };

// Rack measures are in the closet's own units and are multiplied by the scale: 250 + 900 + 250 =
// 1400 centres a device between the sides, and servers start further left at 180. kCableDrop is in
// pixels and is not scaled.
constexpr double kRackWidth = 1400.0;
constexpr double kDeviceX = 250.0;
constexpr double kServerX = 180.0;
constexpr double kDeviceWidth = 900.0;
constexpr int kCableDrop = 26;

int scaled(double value, double scale)
{
    return static_cast<int>(std::trunc(value * scale));
}

QColor bodyColour(int type)
{
    switch (type) {
    case Device::eRouter:
        return QColor(70, 92, 120);
    case Device::eSwitch:
        return QColor(96, 110, 124);
    case Device::ePc:
    case Device::eServer:
        return QColor(214, 206, 186);
    default:
        return QColor(150, 150, 150);
    }
}

// Both pointers may be stale, so they are only compared as addresses until the network turns out
// to hold the device; then its port list is read. Ports outside that list give false, and
// CDevicePicture makes lights only for ports in it.
bool isLiveDevicePort(const Device::CDevice* device, const Port::CPort* port)
{
    const CNetwork* net = CNetwork::currentNetwork();
    if (!net || !device || !port)
        return false;
    bool found = false;
    for (unsigned i = 0; i < net->getNumberOfDevices() && !found; ++i)
        found = net->getDeviceByIndex(i) == device;
    if (!found)
        return false;
    for (int i = 0; i < device->getPortCount(); ++i)
        if (device->getPortAt(i) == port)
            return true;
    return false;
}

} // namespace

CRackView* currentRackView()
{
    return g_rackView.data();
}

void setCurrentRackView(CRackView* view)
{
    g_rackView = view;
    g_rackShown = view != nullptr;
}

bool isPhysicalViewShown()
{
    return g_physicalShown.load();
}

void setPhysicalViewShown(bool shown)
{
    g_physicalShown = shown;
}

bool isRackViewPosting()
{
    return g_rackShown.load();
}

// A posted event lets the view handle the light later in its own thread, and Qt takes over the
// event object. handleLight reads the light number back from the event type, so only 0 to 3 may
// pass: event() accepts just those four types.
void postRackLight(Device::CDevice* device, Port::CPort* port, int light)
{
    if (light < 0 || light > 3 || !g_rackShown.load())
        return;
    CRackView* view = g_rackView.data();
    if (view)
        QCoreApplication::postEvent(view, new CRackLightEvent(light, port, device));
}

// --- Device picture --------------------------------------------------------------------------------------

QColor CDevicePicture::lightColour(int light)
{
    switch (light) {
    case 1:
        return QColor(250, 180, 85);
    case 2:
        return QColor(0, 255, 0);
    case 3:
        return QColor(0, 150, 0);
    default:
        return QColor(0, 0, 0);
    }
}

CDevicePicture::CDevicePicture(Device::CDevice* device, const QSize& size, double scale, QWidget* parent)
    : QWidget(parent), m_device(device)
{
    // The size passed in is the body alone; the widget is made kCableDrop pixels taller so that
    // cables have room below it. The device must not be null, and CRackView holds the engine lock
    // around this constructor because ports and links are read here.
    setObjectName(device->getName());
    setFixedSize(size.width(), size.height() + kCableDrop);
    const int body = size.height();
    std::vector<Port::CPort*> ports;
    for (int i = 0; i < device->getPortCount(); ++i)
        if (Port::CPort* port = device->getPortAt(i))
            ports.push_back(port);
    // Two rows of lights along the front, as many columns as it takes.
    const int columns = std::max(1, static_cast<int>((ports.size() + 1) / 2));
    // Column pitch in pixels, held between 9 and 22 so that neighbouring lights, 7 wide, do not
    // touch. 24 ports on a 450 pixel body need 12 columns: 434 / 12 = 36, cut to 22. 48 ports on
    // 225 pixels give 209 / 24 = 8, raised to 9.
    const int step = std::max(9, std::min(22, (size.width() - 16) / columns));
    for (std::size_t i = 0; i < ports.size(); ++i) {
        Port::CPort* port = ports[i];
        auto* light = new QWidget(this);
        light->setObjectName(QString::fromStdString(port->getName()));
        light->setAutoFillBackground(true);
        // Even indexes form the upper row and odd ones the lower, 9 pixels down. Index 5 lands in
        // column 2 of the lower row; with a body of 60 its y is 60 - 20 + 9 - 4 = 45.
        const int x = 8 + static_cast<int>(i / 2) * step;
        const int y = body - 20 + static_cast<int>(i % 2) * 9 - (body > 40 ? 4 : 0);
        light->setGeometry(x, std::max(2, y), 7, 6);
        QPalette palette = light->palette();
        palette.setColor(QPalette::Window, lightColour(port->getLinkLight()));
        light->setPalette(palette);
        light->setToolTip(QString::fromStdString(port->getName()));
        m_lights[port] = light;
        // The port is handed a raw pointer, so ~CRackView has to take it back before the widget
        // dies.
        port->setLightWidget(light);
    }
    // The cables are plugged in below each cabled port (beside it on table devices that run them sideways),
    // drawn at the closet's scale: their pictures are shrunk by 1 / (2 x scale).
    const double factor = 1.0 / (2.0 * std::max(0.05, scale));
    for (const auto& [port, light] : m_lights) {
        if (!dynamic_cast<Link::CCable*>(port->getLink()))
            continue;
        const QRect at = light->geometry();
        // The free room right of the light and below it is converted from pixels to the cable
        // picture's unshrunk size: at scale 0.25 the factor is 1 / 0.5 = 2, so 40 pixels become
        // 80.
        auto* cable = new CPhysicalCable(this, port, 0, at.x(), at.bottom() + 1,
            static_cast<int>((width() - at.right()) * factor), static_cast<int>((height() - at.bottom() - 1) * factor),
            factor);
        if (cable->isHorizontal())
            cable->move(at.right() + 1, at.y());
        if (cable->picture().isNull())
            delete cable;
        else
            m_cables.push_back(cable);
    }
}

void CDevicePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect body(0, 0, width() - 1, height() - kCableDrop - 1);
    const QColor colour = bodyColour(m_device->getDeviceType());
    painter.setPen(colour.darker(160));
    painter.setBrush(colour);
    painter.drawRoundedRect(body, 3, 3);
    // Black text on light bodies, white on dark ones: a PC's colour has lightness (214 + 186) / 2
    // = 200 and gets black, a router's has (120 + 70) / 2 = 95 and gets white.
    painter.setPen(colour.lightness() > 128 ? Qt::black : Qt::white);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(body.height() > 40 ? 8 : 7);
    painter.setFont(font);
    const QString model = m_device->getDescriptor() ? QString::fromStdString(m_device->getDescriptor()->getModel())
                                                    : QString();
    painter.drawText(body.adjusted(8, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop, m_device->getName() + QStringLiteral("  ") + model);
}

// --- Racks and tables ------------------------------------------------------------------------------------

CRackWidget::CRackWidget(CPhysicalObject* node, double scale, QWidget* parent)
    : QWidget(parent), m_node(node), m_scale(scale)
{
    setObjectName(isTable() ? QStringLiteral("Table Object") : QStringLiteral("Rack Object"));
    if (isTable())
        setFixedSize(scaled(CPhysicalTableObject::kWidth + 100, scale), scaled(1400, scale));
    else
        setFixedSize(scaled(kRackWidth, scale), slotY(CPhysicalRackObject::kSlotCount) + scaled(120, scale));
    int tableX = scaled(50, scale);
    for (unsigned i = 0; i < node->getChildCount(); ++i) {
        CPhysicalObject* child = node->getChildObjectAt(i);
        Device::CDevice* device = child ? child->getDevice() : nullptr;
        if (!device)
            continue;
        CDevicePicture* picture = nullptr;
        if (isTable()) {
            const int width = CPhysicalTableObject::tableWidthOfDeviceType(device->getDeviceType());
            picture = new CDevicePicture(device, QSize(scaled(width, scale), scaled(700, scale)), scale, this);
            // Stands the body on the table top that paintEvent draws at 1000. The cable strip is
            // added back because it hangs below the body: at scale 0.5 the y is 500 - (350 + 26) +
            // 26 = 150, and 150 + 350 = 500.
            picture->move(tableX, scaled(1000, scale) - picture->height() + kCableDrop);
            tableX += scaled(width + CPhysicalTableObject::kGap, scale);
        } else {
            const int units = PhysicalPlaces::rackUnitsOf(device);
            const int first = child->getX();
            // In a rack the child's x is its first slot, not a pixel position. The height is the
            // distance between two slot edges, so its rounding agrees with where the next device
            // starts, less 2 pixels for a gap. Three slots from slot 0 at scale 0.5 give 215 - 119
            // - 2 = 94.
            const int height = slotY(first + CPhysicalRackObject::slotsFor(units)) - slotY(first) - 2;
            const double left = device->getDeviceType() == Device::eServer ? kServerX : kDeviceX;
            picture = new CDevicePicture(device, QSize(scaled(kDeviceWidth, scale), std::max(8, height)), scale, this);
            picture->move(scaled(left, scale), slotY(first));
        }
        m_pictures.push_back(picture);
    }
}

bool CRackWidget::isTable() const
{
    return m_node->getType() == CPhysicalObject::eTable;
}

// Top edge of a slot in pixels. The slot count itself is a legal argument and gives the bottom
// edge of the last slot, which the rack's height is built on.
int CRackWidget::slotY(int slot) const
{
    return scaled(238 + 64 * slot, m_scale);
}

void CRackWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isTable()) {
        const int top = scaled(1000, m_scale);
        painter.setPen(QColor(92, 62, 36));
        painter.setBrush(QColor(160, 112, 66));
        painter.drawRect(0, top, width() - 1, scaled(80, m_scale));
        painter.setBrush(QColor(120, 82, 48));
        for (int x : { scaled(60, m_scale), width() - scaled(140, m_scale) })
            painter.drawRect(x, top + scaled(80, m_scale), scaled(80, m_scale), height() - top);
        return;
    }
    // The frame and its two rails with a screw hole per slot.
    painter.setPen(QColor(30, 30, 30));
    painter.setBrush(QColor(58, 58, 62));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.setBrush(QColor(38, 38, 40));
    painter.drawRect(scaled(120, m_scale), scaled(200, m_scale), width() - scaled(240, m_scale),
        height() - scaled(280, m_scale));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 156));
    // Holes go to every third slot, 0, 3, 6 and so on, 3 x 64 = 192 units apart.
    for (int slot = 0; slot < CPhysicalRackObject::kSlotCount; slot += 3) {
        const int y = slotY(slot) + scaled(20, m_scale);
        painter.drawRect(scaled(150, m_scale), y, 3, 3);
        painter.drawRect(width() - scaled(150, m_scale) - 3, y, 3, 3);
    }
}

// --- The closet view -------------------------------------------------------------------------------------

CRackView::CRackView(CPhysicalObject* closet, double scale, QWidget* parent)
    : QScrollArea(parent), m_closet(closet), m_scale(scale)
{
    setObjectName(QStringLiteral("RackView"));
    setAccessibleName(closet ? closet->getName() : QString());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    setPalette(palette);
    setBackgroundRole(QPalette::Window);
    // The box has no parent until setWidget takes it over below; its layout is set before that, as
    // QScrollArea requires.
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("RackViewBox"));
    box->setAutoFillBackground(true);
    box->setPalette(palette);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(30);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        // The pictures read the ports' lights and cables.
        Simulation::CEngineLock lock;
        for (unsigned i = 0; closet && i < closet->getChildCount(); ++i) {
            CPhysicalObject* child = closet->getChildObjectAt(i);
            if (!child || (child->getType() != CPhysicalObject::eRack && child->getType() != CPhysicalObject::eTable))
                continue;
            auto* widget = new CRackWidget(child, scale, box);
            layout->addWidget(widget, 0, Qt::AlignTop);
            m_containers.push_back(widget);
            for (CDevicePicture* picture : widget->pictures())
                for (const auto& [port, light] : picture->lights())
                    m_lights[port] = light;
        }
    }
    setWidget(box);
    startLightTimer();
}

CRackView::~CRackView()
{
    // Only the current view clears the pointer; one already replaced must leave its successor in
    // place.
    if (g_rackView == this)
        setCurrentRackView(nullptr);
    // Later light changes of the engine no longer reach these pictures.
    Simulation::CEngineLock lock;
    // The child widgets are destroyed after this body, by the base classes, so the ports must let
    // go of their lights now. Ports that left the network in the meantime are not touched.
    for (CRackWidget* widget : m_containers)
        for (CDevicePicture* picture : widget->pictures())
            for (const auto& entry : picture->lights())
                if (isLiveDevicePort(picture->getDevice(), entry.first))
                    entry.first->setLightWidget(nullptr);
}

QWidget* CRackView::lightOf(const Port::CPort* port) const
{
    const auto found = m_lights.find(port);
    return found == m_lights.end() ? nullptr : found->second.data();
}

void CRackView::startLightTimer()
{
    stopLightTimer();
    m_timer = startTimer(100);
}

void CRackView::stopLightTimer()
{
    if (m_timer)
        killTimer(m_timer);
    m_timer = 0;
}

void CRackView::restoreTrafficLights()
{
    std::deque<Port::CPort*> queue;
    // Swapped out first, so that ports queued from here on wait for the next tick instead of
    // changing the queue being walked.
    queue.swap(m_traffic);
    Simulation::CEngineLock lock;
    for (Port::CPort* port : queue) {
        // A port gone meanwhile is skipped: its device is looked up first.
        for (CRackWidget* widget : m_containers)
            for (CDevicePicture* picture : widget->pictures())
                if (picture->lights().count(port) && isLiveDevicePort(picture->getDevice(), port))
                    port->restoreLinkLight();
    }
}

void CRackView::handleLight(CRackLightEvent* event)
{
    // The light number is the event type's distance from kFirstType. The event may arrive late, so
    // it is dropped if the device or port is gone by then, or if the device no longer stands in
    // this closet.
    const int light = static_cast<int>(event->type()) - CRackLightEvent::kFirstType;
    if (!event->port || !event->device)
        return;
    // Both pointers may be freed before delivery: neither is used until the live network holds both.
    if (!isLiveDevicePort(event->device, event->port) || !m_closet || !m_closet->findDeviceNode(event->device))
        return;
    QWidget* widget = lightOf(event->port);
    if (!widget)
        return;
    widget->hide();
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, CDevicePicture::lightColour(light));
    widget->setPalette(palette);
    // Only traffic lights are queued, to be put back at the next timer tick; the others stay until
    // something changes them.
    if (light == 3)
        m_traffic.push_back(event->port);
    widget->show();
}

bool CRackView::event(QEvent* event)
{
    // The id test leaves other timers of the scroll area to the base class.
    if (event->type() == QEvent::Timer && static_cast<QTimerEvent*>(event)->timerId() == m_timer) {
        if (!m_traffic.empty())
            restoreTrafficLights();
        return true;
    }
    const int type = static_cast<int>(event->type());
    // The cast below rests on this range: an event with one of the four types from kFirstType on
    // is taken to be a CRackLightEvent.
    if (type >= CRackLightEvent::kFirstType && type <= CRackLightEvent::kFirstType + 3) {
        handleLight(static_cast<CRackLightEvent*>(event));
        return true;
    }
    return QScrollArea::event(event);
}
