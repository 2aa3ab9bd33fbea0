/*
 * Draws a link between two icons, with a light and an optional port label near each end.
 * layoutEnds takes the icons' centres, spreads parallel links apart and hands each its two points.
 * setEndPoints turns those into the drawn path, the hit area and the places of the lights, which
 * paint, shape and boundingRect then use. Port state is not kept here: each paint looks the ports
 * up again through endPort, after checking that the network still has the link. End 0 is the from
 * side and end 1 the to side throughout.
 */
#include "gui/workspace/ConnectionItem.h"

#include "gui/shell/PixmapStore.h"

#include "documents/Options.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/ComponentItem.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace {

constexpr double kLabelWidth = 64.0;
constexpr double kLabelHeight = 12.0;

// Steps u along the angle and v across it, then rounds to whole units. From (10, 10) at angle 0, u
// = 30 and v = 4 give (40, 14); as y grows downwards on the canvas, positive v is then below the
// line.
QPointF along(const QPointF& p, double angle, double u, double v)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return QPointF(std::floor(p.x() + u * c - v * s + 0.5), std::floor(p.y() + u * s + v * c + 0.5));
}

double angleOf(const QPointF& a, const QPointF& b)
{
    // Two equal points give angle 0, so a link of no length still gets a defined direction.
    return std::atan2(b.y() - a.y(), b.x() - a.x());
}

double catmullRom(double t, double p0, double p1, double p2, double p3)
{
    // The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 just bend it.
    return (2 * p1 + t * (p2 - p0) + t * t * (2 * p0 - 5 * p1 + 4 * p2 - p3) + t * t * t * (p3 + 3 * p1 - p0 - 3 * p2))
        / 2;
}

} // namespace

CConnectionItem::CConnectionItem(CComponentItem* from, CComponentItem* to, CONNECT_TYPES type, Link::CLink* link)
    : m_from(from)
    , m_to(to)
    , m_type(type)
    , m_link(link)
{
    // A link enters the icons' lists only when both ends exist. It has no path or hit area until
    // layoutEnds or setEndPoints is called.
    if (m_from && m_to) {
        m_from->addStartLink(this);
        m_to->addEndLink(this);
        setAcceptHoverEvents(true);
    }
}

CConnectionItem::~CConnectionItem()
{
    // The icons keep plain pointers to their links, so the link must leave both lists before it
    // goes. After detachEnds there is no icon left to tell.
    if (m_from)
        m_from->removeLink(this);
    if (m_to)
        m_to->removeLink(this);
}

void CConnectionItem::detachEnds()
{
    // Both ends are cleared even though one icon is going away, since a link with one end cannot
    // be laid out.
    m_from = nullptr;
    m_to = nullptr;
}

QPen CConnectionItem::penOf(CONNECT_TYPES type)
{
    switch (type) {
    case CONNECT_CROSS:
        return QPen(Qt::black, 3, Qt::DashLine);
    case CONNECT_FIBER:
        return QPen(Qt::red, 3, Qt::SolidLine);
    case CONNECT_PHONE:
        return QPen(Qt::black, 3, Qt::DashLine);
    case CONNECT_SERIAL:
        return QPen(Qt::red, 3, Qt::SolidLine);
    case CONNECT_CONSOLE:
        return QPen(Qt::cyan, 3, Qt::SolidLine);
    case CONNECT_WIRELESS:
        // Width 0 is Qt's cosmetic pen: one pixel wide at any zoom.
        return QPen(Qt::black, 0, Qt::SolidLine);
    case CONNECT_COAXIAL:
        return QPen(Qt::blue, 3, Qt::SolidLine);
    default:
        return QPen(Qt::black, 3, Qt::SolidLine);
    }
}

QColor CConnectionItem::lightColour(int light)
{
    switch (light) {
    case Port::CPort::eLightGreen:
        return Qt::green;
    case Port::CPort::eLightAmber:
        return QColor(255, 128, 64);
    case Port::CPort::eLightTraffic:
        return Qt::darkGreen;
    default:
        // Every value not named above is shown red.
        return Qt::red;
    }
}

CConnectionItem::CONNECT_TYPES CConnectionItem::connectTypeOf(const Link::CCable* cable)
{
    if (!cable)
        return CONNECT_WIRELESS;
    switch (cable->getLinkType()) {
    case Link::eCopper: {
        // The link type vouches for the class here; the cast itself checks nothing.
        const auto* copper = static_cast<const Link::CCopper*>(cable);
        if (copper->getCopperType() == Link::CCopper::eCrossOver)
            return CONNECT_CROSS;
        if (copper->getCopperType() == Link::CCopper::eRollOver)
            return CONNECT_CONSOLE;
        // A custom copper cable has no look of its own: it is drawn straight-through.
        return CONNECT_STRAIGHT;
    }
    case Link::eFiber:
        return CONNECT_FIBER;
    case Link::eSerial:
    case Link::eSmartSerial:
        return CONNECT_SERIAL;
    case Link::ePhoneLine:
        return CONNECT_PHONE;
    case Link::eCoaxial:
        return CONNECT_COAXIAL;
    default:
        return CONNECT_STRAIGHT;
    }
}

void CConnectionItem::setEndPoints(const QPointF& s, const QPointF& e)
{
    // Must come before the path, area or lights change, because boundingRect is computed from them
    // and the scene needs the old area first.
    prepareGeometryChange();
    m_start = s;
    m_end = e;
    m_path.clear();
    m_area.clear();
    const double a = angleOf(s, e);
    double lightAngle = a;
    switch (m_type) {
    case CONNECT_PHONE:
    case CONNECT_SERIAL:
    case CONNECT_COAXIAL: {
        // A zigzag: from (0, 0) to (100, 0) the path runs (0, 0), (52, 6), (48, -6), (100, 0). The
        // area is a slightly wider outline, up one side and back down the other.
        const QPointF m((s.x() + e.x()) / 2, (s.y() + e.y()) / 2);
        m_area << along(s, a, 0, 4) << along(m, a, 3, 8) << along(e, a, 0, 4) << along(e, a, 0, -4)
               << along(m, a, -3, -8) << along(s, a, 0, -4);
        m_path << s << along(m, a, 2, 6) << along(m, a, -2, -6) << e;
        // The first stretch leaves the start at a slant, so the first light has to follow it
        // rather than the straight line between the ends.
        lightAngle = angleOf(s, m_path[1]);
        break;
    }
    case CONNECT_CONSOLE: {
        // The outer control points are the ends moved by the link's length at a right angle, so
        // the curve bows to the other side. From (0, 0) to (100, 0) they are (0, 100) and (100,
        // 100), and the middle point comes out at (50, -12).
        const QPointF c0(s.x() + s.y() - e.y(), s.y() + e.x() - s.x());
        const QPointF c3(e.x() + s.y() - e.y(), e.y() + e.x() - s.x());
        m_path << s;
        for (int i = 1; i <= 9; ++i) {
            const double t = i / 10.0;
            m_path << QPointF(std::floor(catmullRom(t, c0.x(), s.x(), e.x(), c3.x()) + 0.5),
                std::floor(catmullRom(t, c0.y(), s.y(), e.y(), c3.y()) + 0.5));
        }
        m_path << e;
        for (const QPointF& p : m_path)
            m_area << along(p, a, 0, 5);
        // Runs backwards so that the outline returns along the other side without crossing itself.
        for (int i = m_path.size() - 1; i >= 0; --i)
            m_area << along(m_path[i], a, 0, -5);
        break;
    }
    case CONNECT_WIRELESS: {
        m_area << along(s, a, 0, 5) << along(e, a, 0, 5) << along(e, a, 0, -5) << along(s, a, 0, -5);
        QPointF p = s;
        const double c = std::cos(a);
        const double sn = std::sin(a);
        int guard = 0;
        // Sets a tick 8 units long across the line every 5 units and stops within 5 units of the
        // end. A level link 20 long gets ticks at 0, 5 and 10. The path holds pairs of points,
        // which paint draws as separate lines; the guard bounds the loop.
        while ((p.x() - e.x()) * (p.x() - e.x()) + (p.y() - e.y()) * (p.y() - e.y()) > 25 && guard++ < 100000) {
            m_path << along(p, a, 0, 4) << along(p, a, 0, -4);
            p += QPointF(5 * c, 5 * sn);
        }
        break;
    }
    default:
        m_area << along(s, a, 0, 5) << along(s, a, 0, -5) << along(e, a, 0, -5) << along(e, a, 0, 5);
        m_path << s << e;
        break;
    }
    const double length = std::hypot(e.x() - s.x(), e.y() - s.y());
    // The lights sit about 30 units in from each end, so on a link of 60 or less they would meet
    // or change places. Such a link shows no port labels either.
    m_lightsShown = length > 60.0;
    if (m_lightsShown) {
        if (m_type == CONNECT_CONSOLE && m_path.size() == 11) {
            // On the curve, about 30 units from each end.
            m_light1 = m_path[1];
            m_light2 = m_path[9];
            // Takes the first drawn point at least 30 from the end, so the light lies on the
            // curve. From (0, 0) to (100, 0) that is m_path[4] at (38, -12).
            for (int i = 1; i < 10; ++i)
                if (std::hypot(m_path[i].x() - s.x(), m_path[i].y() - s.y()) >= 30) {
                    m_light1 = m_path[i];
                    break;
                }
            for (int i = 9; i > 0; --i)
                if (std::hypot(m_path[i].x() - e.x(), m_path[i].y() - e.y()) >= 30) {
                    m_light2 = m_path[i];
                    break;
                }
        } else {
            m_light1 = along(s, lightAngle, 30, 0);
            // Goes back 30 from the end, along the last stretch for the zigzag types. A straight
            // link from (0, 0) to (100, 0) has its lights at (30, 0) and (70, 0).
            m_light2 = along(e, m_type == CONNECT_PHONE || m_type == CONNECT_SERIAL || m_type == CONNECT_COAXIAL
                    ? angleOf(m_path[m_path.size() - 2], e) : a, -30, 0);
        }
    }
    update();
}

void CConnectionItem::layoutEnds()
{
    // After detachEnds the link stays where it was last drawn.
    if (!m_from || !m_to) {
        setEndPoints(m_start, m_end);
        return;
    }
    // Links between the same two icons lie side by side across the pictures.
    std::vector<CConnectionItem*> sameWay;
    std::vector<CConnectionItem*> otherWay;
    // The first list has the links running the same way as this one, itself included; the second
    // has those drawn from the other icon to this one.
    for (CConnectionItem* link : m_from->startLinks())
        if (link->m_to == m_to)
            sameWay.push_back(link);
    for (CConnectionItem* link : m_from->endLinks())
        if (link->m_from == m_to)
            otherWay.push_back(link);
    const QPointF p = m_from->centrePoint();
    const QPointF q = m_to->centrePoint();
    const int n = static_cast<int>(sameWay.size() + otherWay.size());
    if (n <= 1) {
        setEndPoints(p, q);
        return;
    }
    const int h1 = m_from->getImageSize().height();
    const int w1 = m_from->getImageSize().width();
    const int h2 = m_to->getImageSize().height();
    const int w2 = m_to->getImageSize().width();
    const bool horizontal = std::abs(q.x() - p.x()) > std::abs(q.y() - p.y());
    // The links are spread across their main direction. For level links between pictures 40 high,
    // two links give a step of 20 and a first offset of 10 - 20 = -10, so they run at 10 above and
    // 10 below the centres.
    const int step1 = h1 / n;
    const int step2 = h2 / n;
    const int off1 = horizontal ? step1 / 2 - h1 / 2 : step1 / 2 - w1 / 4;
    const int off2 = horizontal ? step2 / 2 - h2 / 2 : step2 / 2 - w2 / 4;
    int i = 0;
    auto place = [&](CConnectionItem* link, bool reversed) {
        const QPointF a = horizontal ? QPointF(p.x(), p.y() + off1 + step1 * i) : QPointF(p.x() + off1 + step1 * i, p.y());
        const QPointF b = horizontal ? QPointF(q.x(), q.y() + off2 + step2 * i) : QPointF(q.x() + off2 + step2 * i, q.y());
        // A link running the other way starts at the other icon, so its points are swapped; its
        // end 0 then stays at its own from side.
        if (reversed)
            link->setEndPoints(b, a);
        else
            link->setEndPoints(a, b);
        ++i;
    };
    // Places the whole group, not just this link, since every offset depends on how many links
    // there are.
    for (CConnectionItem* link : sameWay)
        place(link, false);
    for (CConnectionItem* link : otherWay)
        place(link, true);
}

QRectF CConnectionItem::labelRect(int end) const
{
    // The label sits off the light on the side away from the link's direction.
    const QPointF light = end == 0 ? m_light1 : m_light2;
    const QPointF other = end == 0 ? m_end : m_start;
    const double dx = other.x() - light.x();
    const double dy = other.y() - light.y();
    const QSizeF size(kLabelWidth, kLabelHeight);
    // With the light at (30, 0) and the other end at (100, 0) the corner is (30 - 64 - 6, 0 + 2) =
    // (-40, 2), so the label lies back towards its own icon.
    QPointF corner(light.x() + (dx > 0 ? -size.width() - 6 : 6), light.y() + (dy > 0 ? -size.height() - 2 : 2));
    return QRectF(corner, size);
}

QRectF CConnectionItem::boundingRect() const
{
    QRectF r = m_area.boundingRect().united(m_path.boundingRect());
    // The label boxes count even while labels are hidden, so showing them needs a repaint but no
    // change of geometry.
    if (m_lightsShown)
        r = r.united(QRectF(m_light1 - QPointF(6, 6), QSizeF(15, 15)))
                .united(QRectF(m_light2 - QPointF(6, 6), QSizeF(15, 15)))
                .united(labelRect(0))
                .united(labelRect(1));
    // The margin of 3 covers half of the widest pen, the highlighted one of 3 + 3 = 6.
    return r.adjusted(-3, -3, 3, 3);
}

QString CConnectionItem::portLabel(const Port::CPort* port)
{
    if (!port)
        return QString();
    const Device::CDevice* device = port->getDevice();
    const int type = device ? device->getDeviceType() : -1;
    // This range test relies on the order of the device type values. Devices inside it get the
    // short type name with the port number; others, and ports without number text, get the full
    // name.
    if (type >= Device::eRouter && type <= Device::eBridge && !port->getNumberText().empty())
        return QString::fromStdString(port->getShortTypeName() + port->getNumberText());
    return QString::fromStdString(port->getName());
}

bool CConnectionItem::isClockEnd(const Port::CPort* port)
{
    if (!port || (port->getType() != Port::eSerial && port->getType() != Port::eSmartSerial))
        return false;
    // Only the DCE end of a serial link carries the clock; a port with no link or another kind of
    // link gives false.
    const auto* serial = dynamic_cast<const Link::CSerial*>(port->getLink());
    return serial && serial->getDcePort() == port;
}

void CConnectionItem::showPortLabels()
{
    // Counted in paintings, not in time: paint takes one off each time it gets as far as the
    // lights and labels.
    m_labelCountdown = 200;
    update();
}

bool CConnectionItem::labelsShown() const
{
    return m_labelCountdown > 0 || COptions::instance().isPortShown();
}

void CConnectionItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    showPortLabels();
    QGraphicsItem::hoverEnterEvent(event);
}

QPainterPath CConnectionItem::shape() const
{
    QPainterPath path;
    if (!m_area.isEmpty())
        path.addPolygon(m_area);
    // addPolygon leaves the outline open, so it is closed here.
    path.closeSubpath();
    return path;
}

Port::CPort* CConnectionItem::endPort(int end) const
{
    // The link may have been removed by the engine; a removed link is never read.
    CNetwork* network = CNetwork::currentNetwork();
    // The pointer is only looked up in the network until it is known to be there; the cast below
    // already reads the object.
    if (!m_link || !network || !network->hasLink(m_link))
        return nullptr;
    auto* cable = dynamic_cast<Link::CCable*>(m_link);
    if (!cable)
        return nullptr;
    Port::CPort* port = end == 0 ? cable->getFromPort() : cable->getToPort();
    // Console and RS-232 ends count as no port, so paint gives them neither light nor label.
    if (!port || port->getType() == Port::eConsole || port->getType() == Port::eRs232)
        return nullptr;
    return port;
}

void CConnectionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen = penOf(m_type);
    if (m_highlight) {
        // Drawn over a link chosen with the keyboard.
        pen.setColor(QColor(255, 180, 0));
        pen.setWidthF(pen.widthF() + 3);
    }
    painter->setPen(pen);
    if (m_type == CONNECT_WIRELESS) {
        // The path is a list of separate ticks here; a polyline would join them into a zigzag.
        for (int i = 0; i + 1 < m_path.size(); i += 2)
            painter->drawLine(m_path[i], m_path[i + 1]);
    } else {
        painter->drawPolyline(m_path);
    }
    if (!m_link || !m_lightsShown)
        return;
    const bool lights = COptions::instance().isLinkLightsShown();
    // Read before the countdown drops, so a count of 1 still shows the labels once more.
    const bool labels = labelsShown();
    if (m_labelCountdown > 0)
        --m_labelCountdown;
    for (int end = 0; end < 2; ++end) {
        Port::CPort* port = endPort(end);
        if (!port)
            continue;
        if (labels) {
            const QRectF box = labelRect(end);
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawRect(box);
            painter->setPen(Qt::black);
            QFont font = painter->font();
            font.setPointSizeF(7);
            painter->setFont(font);
            QRectF textBox = box;
            if (isClockEnd(port)) {
                const QPixmap clock = Art::cachedPixmap(QStringLiteral("../art/Workspace/clock.png"));
                // In a box 12 high the face is 10 by 10, set in by 1. The text then starts 12 from
                // the left edge and has 52 of the 64 units.
                const QRectF face(box.left() + 1, box.top() + 1, box.height() - 2, box.height() - 2);
                if (!Art::isPlaceholder(clock)) {
                    painter->drawPixmap(face, clock, QRectF(clock.rect()));
                } else {
                    // Without the art: a small clock face of our own.
                    painter->setBrush(Qt::white);
                    painter->setPen(QPen(Qt::black, 1));
                    painter->drawEllipse(face);
                    painter->drawLine(face.center(), face.center() - QPointF(0, face.height() / 2 - 1));
                    painter->drawLine(face.center(), face.center() + QPointF(face.width() / 2 - 2, 0));
                }
                textBox.setLeft(face.right() + 1);
                painter->setPen(Qt::black);
            }
            painter->drawText(textBox, Qt::AlignCenter, portLabel(port));
        }
        // Checked after the label, so port labels still show when the link lights are switched
        // off.
        if (!lights)
            continue;
        painter->setPen(Qt::NoPen);
        int light = 0;
        {
            // The lock is held just while the light is read and reset, not while drawing. Reading
            // and restoring under one lock keeps the engine from changing the light in between.
            Simulation::CEngineLock lock;
            light = port->getLinkLight();
            // A traffic flash is shown for one drawing.
            if (light == Port::CPort::eLightTraffic)
                port->restoreLinkLight();
        }
        painter->setBrush(lightColour(light));
        const QPointF c = end == 0 ? m_light1 : m_light2;
        painter->drawEllipse(QRectF(c.x() - 4, c.y() - 4, 9, 9));
    }
}

void CConnectionItem::invalidateLights()
{
    // No colour is stored in the item, so a repaint is enough: paint reads each port's light
    // afresh.
    update();
}
