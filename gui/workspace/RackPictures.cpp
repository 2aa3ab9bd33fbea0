// What racks and tables need of the device pictures: the maker the device windows install, the light colours,
// the checks that a port named by an event still exists, and the hanging cables.
#include "gui/workspace/RackPictures.h"

#include "engine/devices/Device.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/ports/Console.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "gui/workspace/ConnectionItem.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

CRackPictureMaker* g_maker = nullptr;

} // namespace

CRackPictureMaker* rackPictureMaker()
{
    return g_maker;
}

void setRackPictureMaker(CRackPictureMaker* maker)
{
    g_maker = maker;
}

namespace RackPictures {

QColor lightColour(int light)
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

bool isLiveDevice(const Device::CDevice* device)
{
    const CNetwork* net = CNetwork::currentNetwork();
    return net && device && net->hasDevice(device);
}

bool isLivePort(const Device::CDevice* device, const Port::CPort* port)
{
    if (!port || !isLiveDevice(device))
        return false;
    for (int i = 0; i < device->getPortCount(); ++i)
        if (device->getPortAt(i) == port)
            return true;
    // The console and RS-232 ports are in no port list.
    if (const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(device))
        return halvo->getConsolePort() == port;
    if (const auto* pc = dynamic_cast<const Device::CPc*>(device))
        return pc->getRs232() == port;
    return false;
}

} // namespace RackPictures

CPhysicalCable::CPhysicalCable(QWidget* owner, Port::CPort* port, const Port::CPortView* view, const QRect& corners,
    double divisor, const char* name)
    : QWidget(owner), m_port(port)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Hovering goes through to the port area below the plug.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const double d = divisor > 0 ? divisor : 1.0;
    const int connectorWidth = view ? int((view->getRight() - view->getLeft()) / d) : 4;
    const int connectorHeight = view ? int((view->getBottom() - view->getTop()) / d) : 4;
    const int width = std::max(3, corners.width() < 0 ? connectorWidth : corners.width());
    const int height = std::max(2, int(std::abs(corners.height()) / d));
    m_plugHeight = std::clamp(connectorHeight, 2, height);
    m_colour = QColor(40, 40, 40);
    if (auto* cable = port ? dynamic_cast<Link::CCable*>(port->getLink()) : nullptr) {
        m_colour = CConnectionItem::penOf(CConnectionItem::connectTypeOf(cable)).color();
        // The clock end of a serial cable is drawn lighter.
        if (CConnectionItem::isClockEnd(port))
            m_colour = m_colour.lighter(150);
    }
    setGeometry(corners.x(), corners.y(), width, height);
}

void CPhysicalCable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    // The plug fills the connector; the cable, a third of its width, hangs from it.
    painter.setBrush(m_colour.darker(140));
    painter.drawRect(0, 0, width(), m_plugHeight);
    const int thickness = std::max(2, width() / 3);
    painter.setBrush(m_colour);
    painter.drawRect((width() - thickness) / 2, m_plugHeight, thickness, height() - m_plugHeight);
}
