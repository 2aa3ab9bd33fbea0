// The wiring closet view: racks and tables drawn by the program, the device pictures on them with a light per
// port and the cables hanging from the cabled ports.
#include "gui/workspace/RackView.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/workspace/PhysicalRack.h"
#include "gui/workspace/RackPictures.h"

#include <QtCore/QTimerEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

QPointer<CRackView> g_rackView;
std::atomic<bool> g_physicalShown { false };
std::atomic<bool> g_rackShown { false };

constexpr double kRackWidth = 1400.0;
constexpr double kDeviceX = 250.0;
constexpr double kServerX = 180.0;
constexpr double kTableTop = 1000.0;

int scaled(double value, double scale)
{
    return static_cast<int>(std::trunc(value * scale));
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

void postRackLight(Device::CDevice* device, Port::CPort* port, int light)
{
    if (light < 0 || light > 3 || !g_rackShown.load())
        return;
    CRackView* view = g_rackView.data();
    if (view)
        QCoreApplication::postEvent(view, new CRackLightEvent(light, port, device));
}

// --- Racks and tables ------------------------------------------------------------------------------------

CRackWidget::CRackWidget(CPhysicalObject* node, double scale, QWidget* parent)
    : QWidget(parent), m_node(node), m_scale(scale)
{
    setObjectName(isTable() ? QStringLiteral("Table Object") : QStringLiteral("Rack Object"));
    CRackPictureMaker* maker = rackPictureMaker();
    const double d = divisor();
    // The pictures come first: a rack or table grows to hold what its art needs.
    int tableX = scaled(50, scale);
    int right = 0;
    int tallest = 0;
    std::vector<int> limits;
    for (unsigned i = 0; maker && i < node->getChildCount(); ++i) {
        CPhysicalObject* child = node->getChildObjectAt(i);
        Device::CDevice* device = child ? child->getDevice() : nullptr;
        if (!device)
            continue;
        QWidget* picture = maker->makePicture(device, this, d);
        if (!picture)
            continue;
        if (isTable()) {
            const int width = CPhysicalTableObject::tableWidthOfDeviceType(device->getDeviceType());
            picture->move(tableX, 0);
            tableX += std::max(scaled(width, scale), picture->width()) + scaled(CPhysicalTableObject::kGap, scale);
            tallest = std::max(tallest, picture->height());
        } else {
            const int units = PhysicalPlaces::rackUnitsOf(device);
            const int first = child->getX();
            const double left = device->getDeviceType() == Device::eServer ? kServerX : kDeviceX;
            picture->move(scaled(left, scale), slotY(first));
            // Cables hang down to the end of the device's own slots.
            const int bottom = slotY(first + CPhysicalRackObject::slotsFor(units)) - 2;
            limits.push_back(std::max(bottom, picture->geometry().bottom() + scaled(60, scale)));
        }
        right = std::max(right, picture->geometry().right());
        picture->show();
        m_pictures.push_back(picture);
        m_devices.push_back(device);
    }
    if (isTable()) {
        // The devices stand on the table's top.
        const int top = std::max(scaled(kTableTop, scale), tallest + scaled(50, scale));
        for (QWidget* picture : m_pictures)
            picture->move(picture->x(), top - picture->height());
        setFixedSize(std::max(scaled(CPhysicalTableObject::kWidth + 100, scale), right + scaled(100, scale)),
            top + scaled(400, scale));
        return;
    }
    int bottom = slotY(CPhysicalRackObject::kSlotCount) + scaled(120, scale);
    for (int limit : limits)
        bottom = std::max(bottom, limit + scaled(120, scale));
    setFixedSize(std::max(scaled(kRackWidth, scale), right + scaled(250, scale)), bottom);
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        maker->layoutAllCables(m_pictures[i], static_cast<int>(std::trunc(limits[i] * d)));
}

bool CRackWidget::isTable() const
{
    return m_node->getType() == CPhysicalObject::eTable;
}

int CRackWidget::slotY(int slot) const
{
    return scaled(238 + 64 * slot, m_scale);
}

double CRackWidget::divisor() const
{
    return m_scale > 0 ? 1.0 / m_scale / 2.0 : 2.0;
}

void CRackWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isTable()) {
        const int top = m_pictures.empty() ? scaled(kTableTop, m_scale) : m_pictures.front()->geometry().bottom() + 1;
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
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("RackViewBox"));
    box->setAutoFillBackground(true);
    box->setPalette(palette);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(30);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        // The pictures read the ports' lights and cables and register their light widgets.
        Simulation::CEngineLock lock;
        for (unsigned i = 0; closet && i < closet->getChildCount(); ++i) {
            CPhysicalObject* child = closet->getChildObjectAt(i);
            if (!child || (child->getType() != CPhysicalObject::eRack && child->getType() != CPhysicalObject::eTable))
                continue;
            // Lights of an earlier picture of these devices are let go before new ones are made.
            for (unsigned j = 0; j < child->getChildCount(); ++j)
                if (Device::CDevice* device = child->getChildObjectAt(j) ? child->getChildObjectAt(j)->getDevice() : nullptr)
                    if (RackPictures::isLiveDevice(device))
                        for (int p = 0; p < device->getPortCount(); ++p)
                            if (Port::CPort* port = device->getPortAt(p))
                                port->setLightWidget(nullptr);
            auto* widget = new CRackWidget(child, scale, box);
            layout->addWidget(widget, 0, Qt::AlignTop);
            m_containers.push_back(widget);
        }
    }
    setWidget(box);
    startLightTimer();
}

CRackView::~CRackView()
{
    if (g_rackView == this)
        setCurrentRackView(nullptr);
    // Later light changes of the engine no longer reach these pictures.
    clearLightWidgets();
}

void CRackView::clearLightWidgets()
{
    Simulation::CEngineLock lock;
    for (CRackWidget* widget : m_containers)
        for (Device::CDevice* device : widget->devices())
            if (RackPictures::isLiveDevice(device))
                for (int i = 0; i < device->getPortCount(); ++i)
                    if (Port::CPort* port = device->getPortAt(i))
                        port->setLightWidget(nullptr);
}

bool CRackView::isShownPort(const Device::CDevice* device, const Port::CPort* port) const
{
    if (!RackPictures::isLivePort(device, port))
        return false;
    for (CRackWidget* widget : m_containers)
        for (Device::CDevice* shown : widget->devices())
            if (shown == device)
                return true;
    return false;
}

QWidget* CRackView::lightOf(const Port::CPort* port) const
{
    for (CRackWidget* widget : m_containers)
        for (Device::CDevice* device : widget->devices())
            if (RackPictures::isLivePort(device, port))
                return qobject_cast<QWidget*>(port->getLightWidget());
    return nullptr;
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
    std::deque<std::pair<Device::CDevice*, Port::CPort*>> queue;
    queue.swap(m_traffic);
    Simulation::CEngineLock lock;
    for (const auto& [device, port] : queue)
        // A port gone meanwhile is skipped: its device is looked up first.
        if (isShownPort(device, port))
            port->restoreLinkLight();
}

void CRackView::handleLight(CRackLightEvent* event)
{
    const int light = static_cast<int>(event->type()) - CRackLightEvent::kFirstType;
    // Both pointers may be freed before delivery: neither is used until the live network holds both.
    QWidget* widget = nullptr;
    {
        Simulation::CEngineLock lock;
        if (!isShownPort(event->device, event->port) || !m_closet || !m_closet->findDeviceNode(event->device))
            return;
        widget = qobject_cast<QWidget*>(event->port->getLightWidget());
    }
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, RackPictures::lightColour(light));
    widget->setPalette(palette);
    widget->update();
    if (light == 3)
        m_traffic.emplace_back(event->device, event->port);
}

bool CRackView::event(QEvent* event)
{
    if (event->type() == QEvent::Timer && static_cast<QTimerEvent*>(event)->timerId() == m_timer) {
        if (!m_traffic.empty())
            restoreTrafficLights();
        return true;
    }
    const int type = static_cast<int>(event->type());
    if (type >= CRackLightEvent::kFirstType && type <= CRackLightEvent::kFirstType + 3) {
        handleLight(static_cast<CRackLightEvent*>(event));
        return true;
    }
    return QScrollArea::event(event);
}
