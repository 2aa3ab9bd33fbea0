// A cable picture on a port of the wiring closet: plug, then one line of the body (or column of the tail)
// repeated for the cable's length, then shrunk to the closet view's scale.
#include "gui/workspace/PhysicalCable.h"

#include "engine/devices/Device.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "gui/shell/PixmapStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtGui/QBitmap>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcCable, "cx.workspace.cable", QtWarningMsg)

const QString kCableArt = QStringLiteral("../art/PhysicalView/Cables/");

// Pictures by plug direction: 0 head down, 1 head up, anything else sideways (or up where there is no side).
QString byDirection(int direction, const char* down, const char* up, const char* side = nullptr)
{
    const char* name = direction == 0 ? down : direction == 1 || !side ? up : side;
    return kCableArt + QString::fromLatin1(name);
}

} // namespace

// The outputs are cleared before anything else, so a port without a link, or a link or copper kind
// with no pictures, leaves the names and the tip empty. buildImage takes three empty names as its
// cue to hide the widget.
void CPhysicalCable::loadImage(const Port::CPort* port, int direction, bool horizontal, QString* head, QString* body,
    QString* tail, QPoint* offset, QString* tip)
{
    head->clear();
    body->clear();
    tail->clear();
    *offset = QPoint(0, 0);
    tip->clear();
    const Link::CLink* link = port ? port->getLink() : nullptr;
    if (!link)
        return;
    const auto art = [](const char* name) { return kCableArt + QString::fromLatin1(name); };
    switch (link->getLinkType()) {
    case Link::eCopper: {
        const int kind = static_cast<const Link::CCopper*>(link)->getCopperType();
        const char* code = kind == Link::CCopper::eStraightThrough ? "ST"
            : kind == Link::CCopper::eCrossOver                    ? "XO"
            : kind == Link::CCopper::eRollOver                     ? "CN"
                                                                   : nullptr;
        if (!code)
            return;
        // A crossover cable with its head down gives gRealCopperXO_HeadDown.xpm for the plug and
        // gRealCopperXO_Vert.xpm for the body.
        const QString base = QStringLiteral("gRealCopper") + QLatin1String(code);
        // A horizontal cable gets a plug and a tail, a vertical one a plug and a body, and the
        // unused name stays empty. buildImage chooses the strip to repeat by the same flag, so
        // both must see the same value.
        if (horizontal) {
            *head = kCableArt + base + QStringLiteral("_TABLE.xpm");
            *tail = kCableArt + base + QStringLiteral("_TABLE_Horiz.xpm");
        } else {
            *head = kCableArt + base + (direction == 0 ? QStringLiteral("_HeadDown.xpm") : QStringLiteral("_HeadUp.xpm"));
            *body = kCableArt + base + QStringLiteral("_Vert.xpm");
        }
        break;
    }
    case Link::eFiber:
        if (horizontal) {
            *head = art("gRealFiber_TABLE.xpm");
            *tail = art("gRealFiber_TABLE_Horiz.xpm");
        } else {
            *head = byDirection(direction, "gRealFiber_HeadDown.xpm", "gRealFiber_HeadUp.xpm", "gRealFiber_HeadSide.xpm");
            *body = direction == 2 ? art("gRealFiber_HeadSide_vert.xpm") : art("gRealFiber_vert.xpm");
        }
        break;
    case Link::eSerial:
    case Link::eSmartSerial: {
        const auto* serial = dynamic_cast<const Link::CSerial*>(link);
        // The end is judged by port, so one serial cable shows the DCE plug on one device and the
        // DTE plug on the other. A link that is no CSerial counts as DTE.
        const bool dce = serial && serial->getDcePort() == port;
        // The plug's shape follows the type of this port and not the kind of link, so the two ends
        // of one cable can look different.
        if (port->getType() == Port::eSmartSerial) {
            if (dce) {
                *head = byDirection(direction, "gRealSmartSerialDCE_HeadDown.xpm", "gRealSmartSerialDCE_HeadUp.xpm",
                    "gRealSmartSerialDCE_HeadSide.xpm");
                *body = direction == 0 ? art("gRealSmartSerialDCE_Vert_HeadDown.xpm")
                                       : art("gRealSmartSerialDCE_Vert_HeadSide.xpm");
            } else {
                *head = byDirection(direction, "gRealSmartSerialDTE_HeadDown.xpm", "gRealSmartSerialDTE_HeadUp.xpm",
                    "gRealSmartSerialDTE_HeadSide.xpm");
                *body = direction == 0 ? art("gRealSmartSerialDTE_Vert_HeadDown.xpm")
                                       : art("gRealSmartSerialDTE_Vert_HeadSide.xpm");
            }
        } else {
            *head = dce ? byDirection(direction, "gRealSerialDCE_HeadDown.xpm", "gRealSerialDCE_HeadUp.xpm",
                              "gRealSerialDCE_HeadDownSide.xpm")
                        : byDirection(direction, "gRealSerialDTE_HeadDown.xpm", "gRealSerialDTE_HeadUp.xpm",
                              "gRealSerialDTE_HeadDownSide.xpm");
            *body = dce ? art("gRealSerialDCE_Vert.xpm") : art("gRealSerialDTE_Vert.xpm");
            if (direction == 2)
                *offset = QPoint(-42, 0);
        }
        break;
    }
    case Link::ePhoneLine:
        if (horizontal) {
            *head = art("gRealPhone_TABLE.xpm");
            *tail = art("gRealPhone_TABLE_Horiz.xpm");
        } else {
            *head = art(direction == 0 ? "gRealPhone_HeadDown.xpm" : "gRealPhone_HeadUp.xpm");
            *body = art("gRealPhone_Vert.xpm");
        }
        break;
    default:
        return;
    }
    // The far port is asked of a CCable; for any other link the destination device and port in the
    // tip stay blank.
    const auto* cable = dynamic_cast<const Link::CCable*>(link);
    const Port::CPort* other = cable ? cable->getOtherPort(port) : nullptr;
    const auto deviceName = [](const Port::CPort* end) {
        return end && end->getDevice() ? end->getDevice()->getName() : QString();
    };
    *tip = QCoreApplication::translate("CPhysicalCable",
        "Source Device: %1 \nSource Port: %2 \nDest. Device: %3 \nDest. Port: %4")
               .arg(deviceName(port), QString::fromStdString(port->getName()), deviceName(other),
                   other ? QString::fromStdString(other->getName()) : QString());
}

// Sizes are divided by the factor later, so zero or a negative value becomes 1.0. m_horizontal
// must be set before buildImage reads it. As the call comes from a constructor, a subclass's
// override of buildImage does not run here.
CPhysicalCable::CPhysicalCable(QWidget* parent, Port::CPort* port, int direction, int x, int y, int width, int height,
    double factor, const QString& name)
    : QWidget(parent)
    , m_box(x, y, width, height)
    , m_port(port)
    , m_direction(direction)
    , m_factor(factor > 0 ? factor : 1.0)
{
    setObjectName(name);
    qCDebug(lcCable).noquote() << "CABLE PARENTS NAME" << (parent ? parent->objectName() : QString());
    const int type = port && port->getDevice() ? port->getDevice()->getDeviceType() : -1;
    m_horizontal = type == Device::ePc || type == Device::ePrinter || type == Device::eWirelessRouter;
    buildImage();
}

void CPhysicalCable::buildImage()
{
    QPoint offset;
    loadImage(m_port, m_direction, m_horizontal, &m_head, &m_body, &m_tail, &offset, &m_tipText);
    // m_picture stays null on this path, and paintEvent relies on that to draw nothing should the
    // widget be shown again.
    if (m_head.isEmpty() && m_body.isEmpty() && m_tail.isEmpty()) {
        hide();
        return;
    }
    const QPixmap head = m_head.isEmpty() ? QPixmap() : Art::cachedPixmap(m_head);
    const QPixmap body = m_body.isEmpty() ? QPixmap() : Art::cachedPixmap(m_body);
    const QPixmap tail = m_tail.isEmpty() ? QPixmap() : Art::cachedPixmap(m_tail);
    if (offset != QPoint(0, 0))
        offset = QPoint(static_cast<int>(offset.x() / m_factor), static_cast<int>(offset.y() / m_factor));
    int shift = 0;
    QPixmap picture;
    if (!m_horizontal) {
        // A pixmap with no height is null and cannot be painted on, so at least one row is kept.
        picture = QPixmap(head.width(), std::max(1, m_box.height()));
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // With the head up the plug sits at the bottom and the cable rises from it. For a box 100
        // high and a plug 30 high, the shift is 30 - 100 = -70: the widget moves up so that the
        // plug, not the top of the cable, lands on the box's y.
        if (m_direction == 1) {
            int row = 0;
            for (; row <= m_box.height() - head.height(); ++row)
                painter.drawPixmap(0, row, body, 0, 0, body.width(), 1);
            painter.drawPixmap(0, row, head);
            shift = head.height() - picture.height();
        } else {
            painter.drawPixmap(0, 0, head);
            for (int row = head.height(); row <= m_box.height(); ++row)
                painter.drawPixmap(offset.x(), offset.y() + row, body, 0, 0, body.width(), 1);
        }
    } else {
        // The width is multiplied here and divided again when the picture shrinks, so 60 at factor
        // 2 is drawn as 120 and ends as 60. A vertical cable's height is not multiplied: 60 ends
        // as 30.
        const int width = std::max(1, static_cast<int>(std::trunc(m_box.width() * m_factor)));
        picture = QPixmap(width, head.height());
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, head);
        for (int column = head.width(); column <= width; ++column)
            painter.drawPixmap(column, 0, tail, 0, 0, 1, tail.height());
    }
    // The shift was counted in art pixels and has to shrink with the picture, or the plug would
    // miss its port: -70 at factor 2 becomes -35.
    shift = static_cast<int>(shift / m_factor);
    m_picture = picture.scaled(std::max(1, static_cast<int>(picture.width() / m_factor)),
        std::max(1, static_cast<int>(picture.height() / m_factor)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    setFixedSize(m_picture.size());
    // The mask cuts the widget to the visible cable, so clicks on the transparent parts reach
    // whatever lies beneath.
    if (m_picture.hasAlphaChannel())
        setMask(m_picture.mask());
    m_offset = QPoint(0, shift);
    move(m_box.x(), m_box.y() + shift);
    raise();
    setToolTip(m_tipText);
}

void CPhysicalCable::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}
