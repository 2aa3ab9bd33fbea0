/*
 * Paints pictures of hardware modules and device chassis from their catalogue descriptors, with
 * vector drawing in place of stored images. A picture is built back to front: a clear pixmap, the
 * plate or body, the model's stripe and vents, then the connectors and their lights. Descriptor
 * coordinates are in full-size pixels and are divided by the caller's divisor on the way to the
 * painter. The drawing routines share one QPainter and leave their pen, brush and font on it, so a
 * routine sets the pen and brush it needs before it draws. The size functions supply full sizes in
 * the same undivided pixels that the picture functions take.
 */
#include "gui/devices/frame/ModulePictures.h"

#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/devices/catalogue/PhysicalView.h"
#include "engine/devices/catalogue/PortDescriptor.h"
#include "engine/ports/PortType.h"

#include <QtCore/QHash>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <algorithm>
#include <cmath>

namespace ModulePictures {

namespace {

// How a connector looks; one drawing routine each.
enum class EConnector { eRj45, eConsole, eFibre, eSerial, eSmartSerial, eModem, eCoax, eAntenna, eDb9, eNone };

// Several port types share one look, so this table is where a new type gets its drawing. A type
// not listed becomes eNone, which draws nothing and takes up no room when drawPorts sets out ports
// without a view.
EConnector connectorOf(int portType)
{
    switch (portType) {
    case Port::eCopperEthernet:
    case Port::eCopperFastEthernet:
    case Port::eCopperGigabitEthernet:
        return EConnector::eRj45;
    case Port::eConsole:
    case Port::eAux:
        return EConnector::eConsole;
    case Port::eFiberFastEthernet:
    case Port::eFiberGigabitEthernet:
        return EConnector::eFibre;
    case Port::eSerial:
    case Port::eFRSerial:
        return EConnector::eSerial;
    case Port::eSmartSerial:
        return EConnector::eSmartSerial;
    case Port::eModem:
        return EConnector::eModem;
    case Port::eCopperCoaxial:
        return EConnector::eCoax;
    case Port::eAccessPointWirelessG:
    case Port::eAccessPointWirelessN:
    case Port::eHostWirelessG:
    case Port::eHostWirelessN:
        return EConnector::eAntenna;
    case Port::eRs232:
        return EConnector::eDb9;
    default:
        return EConnector::eNone;
    }
}

// Takes edges, not a size, in full-size pixels. The offset is added after the division, so it is
// in picture pixels: left 10, right 50, divisor 2 and offset 3 give x = 8 and width 20. The
// divisor must not be zero; module() and chassis() see to that before they draw.
QRectF scaledRect(int left, int top, int right, int bottom, double divisor, QPointF offset = QPointF())
{
    return QRectF(offset.x() + left / divisor, offset.y() + top / divisor, (right - left) / divisor,
        (bottom - top) / divisor);
}

const QColor kOpening(22, 22, 26);
const QColor kShell(196, 198, 204);
const QColor kGold(214, 176, 70);

// All parts are fractions of the rectangle, so the jack keeps its look at any scale. The housing
// colour is a parameter because Ethernet and console ports share this drawing and differ in colour
// alone.
void drawRj45(QPainter& p, const QRectF& r, const QColor& housing)
{
    p.setPen(QPen(housing.darker(160), 1));
    p.setBrush(housing);
    p.drawRoundedRect(r, 1.5, 1.5);
    // The opening with the latch notch below it.
    const QRectF hole = r.adjusted(r.width() * 0.12, r.height() * 0.14, -r.width() * 0.12, -r.height() * 0.3);
    QPainterPath opening;
    opening.addRect(hole);
    const double notch = hole.width() * 0.36;
    opening.addRect(QRectF(hole.center().x() - notch / 2, hole.bottom() - 0.5, notch, r.height() * 0.16));
    p.setPen(Qt::NoPen);
    p.setBrush(kOpening);
    p.drawPath(opening.simplified());
    // Eight contacts along the top of the opening.
    p.setPen(QPen(kGold, std::max(0.6, hole.width() / 40)));
    for (int i = 0; i < 8; ++i) {
        // Each contact stands in the middle of its eighth of the opening: with an opening 40 wide
        // they fall at 2.5, 7.5 and so on up to 37.5 from its left edge.
        const double x = hole.left() + hole.width() * (i + 0.5) / 8;
        p.drawLine(QPointF(x, hole.top() + 0.5), QPointF(x, hole.top() + hole.height() * 0.3));
    }
}

void drawModemJack(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(90, 90, 96), 1));
    p.setBrush(QColor(220, 220, 214));
    p.drawRoundedRect(r, 1.5, 1.5);
    const QRectF hole = r.adjusted(r.width() * 0.22, r.height() * 0.28, -r.width() * 0.22, -r.height() * 0.28);
    p.setPen(Qt::NoPen);
    p.setBrush(kOpening);
    p.drawRect(hole);
    p.setPen(QPen(kGold, std::max(0.6, hole.width() / 30)));
    for (int i = 0; i < 4; ++i) {
        const double x = hole.left() + hole.width() * (i + 1.5) / 7;
        p.drawLine(QPointF(x, hole.top() + 0.5), QPointF(x, hole.top() + hole.height() * 0.35));
    }
}

// A D-shaped shell with its rows of pins: the serial, smart-serial and RS-232 plugs.
void drawDShell(QPainter& p, const QRectF& r, int rows, int pinsPerRow, const QColor& shell)
{
    // Both lower corners move in by this much, so a shell 100 wide is 84 wide at the bottom.
    const double slant = r.width() * 0.08;
    const QPolygonF outer({ r.topLeft(), r.topRight(), QPointF(r.right() - slant, r.bottom()),
        QPointF(r.left() + slant, r.bottom()) });
    p.setPen(QPen(shell.darker(170), 1));
    p.setBrush(shell);
    p.drawPolygon(outer);
    const QRectF in = r.adjusted(r.width() * 0.1, r.height() * 0.2, -r.width() * 0.1, -r.height() * 0.2);
    const double s2 = slant * 0.7;
    const QPolygonF inner({ in.topLeft(), in.topRight(), QPointF(in.right() - s2, in.bottom()),
        QPointF(in.left() + s2, in.bottom()) });
    p.setBrush(kOpening);
    p.setPen(Qt::NoPen);
    p.drawPolygon(inner);
    p.setBrush(kGold);
    // The pin radius is the tighter of what the width and the height allow, but at least 0.8 so
    // that pins still show in small pictures. For a 100 by 40 shell with 2 rows of 10, the opening
    // is 80 by 24, the limits are 80 / 22 = 3.6 and 24 / 4.8 = 5, and 3.6 wins.
    const double dot = std::max(0.8, std::min(in.width() / (pinsPerRow * 2.2), in.height() / (rows * 2.4)));
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < pinsPerRow; ++i) {
            // The pins are spread over the opening's narrow bottom width in both rows, which keeps
            // the lower row's centres inside the slanted sides and the rows in line.
            const double x = in.left() + s2 + (in.width() - 2 * s2) * (i + 0.5) / pinsPerRow;
            const double y = in.top() + in.height() * (row + 0.5) / rows;
            p.drawEllipse(QPointF(x, y), dot, dot);
        }
}

void drawFibre(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(40, 70, 120), 1));
    p.setBrush(QColor(90, 140, 205));
    p.drawRoundedRect(r, 1.5, 1.5);
    // Two square receptacles, each with its ferrule.
    const double gap = r.width() * 0.08;
    // Two receptacles and three equal gaps fill the width exactly: for 100 the gap is 8, each
    // receptacle is 38 wide, and they start at 8 and 54.
    const double w = (r.width() - 3 * gap) / 2;
    for (int i = 0; i < 2; ++i) {
        const QRectF hole(r.left() + gap + i * (w + gap), r.top() + r.height() * 0.15, w, r.height() * 0.7);
        p.setPen(Qt::NoPen);
        p.setBrush(kOpening);
        p.drawRect(hole);
        p.setBrush(QColor(235, 235, 225));
        const double ferrule = std::max(0.8, std::min(hole.width(), hole.height()) * 0.18);
        p.drawEllipse(hole.center(), ferrule, ferrule);
    }
}

void drawCoax(QPainter& p, const QRectF& r)
{
    const QPointF c = r.center();
    // The shorter side sets the radius, so the nut stays regular in an oblong rectangle. The half
    // pixel taken off leaves room for the outline's one-pixel pen.
    const double radius = std::min(r.width(), r.height()) / 2 - 0.5;
    QPolygonF nut;
    for (int i = 0; i < 6; ++i) {
        // Corners come every 60 degrees, starting at 30, which puts one corner straight up and one
        // straight down.
        const double a = M_PI / 6 + i * M_PI / 3;
        nut << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(205, 205, 200));
    p.drawPolygon(nut);
    p.setBrush(kOpening);
    p.drawEllipse(c, radius * 0.6, radius * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    p.drawEllipse(c, std::max(0.7, radius * 0.15), std::max(0.7, radius * 0.15));
}

void drawAntenna(QPainter& p, const QRectF& r)
{
    // A hinged stub antenna standing on its connector.
    const double w = std::max(2.0, std::min(r.width() * 0.35, r.height() * 0.18));
    // The connector is twice as wide as the stick and sits on the rectangle's bottom edge; the
    // stick then takes all the height left above it.
    const QRectF base(r.center().x() - w, r.bottom() - w * 1.6, w * 2, w * 1.6);
    p.setPen(QPen(QColor(150, 130, 60), 1));
    p.setBrush(kGold);
    p.drawRect(base);
    const QRectF stick(r.center().x() - w / 2, r.top(), w, base.top() - r.top());
    p.setPen(QPen(QColor(10, 10, 12), 1));
    p.setBrush(QColor(40, 40, 46));
    p.drawRoundedRect(stick, w / 2, w / 2);
}

// The D-shaped plugs differ only in pins per row and shell colour, and the Ethernet and console
// jacks only in housing colour, so those kinds share a routine.
void drawConnector(QPainter& p, EConnector kind, const QRectF& r)
{
    // Below one pixel there is nothing to see. The test also drops views with no area or with
    // their edges reversed, whose width or height comes out zero or negative.
    if (r.width() < 1 || r.height() < 1)
        return;
    switch (kind) {
    case EConnector::eRj45: drawRj45(p, r, QColor(150, 152, 160)); break;
    case EConnector::eConsole: drawRj45(p, r, QColor(120, 175, 215)); break;
    case EConnector::eFibre: drawFibre(p, r); break;
    case EConnector::eSerial: drawDShell(p, r, 2, 10, kShell); break;
    case EConnector::eSmartSerial: drawDShell(p, r, 2, 6, QColor(170, 172, 180)); break;
    case EConnector::eModem: drawModemJack(p, r); break;
    case EConnector::eCoax: drawCoax(p, r); break;
    case EConnector::eAntenna: drawAntenna(p, r); break;
    case EConnector::eDb9: drawDShell(p, r, 2, 5, kShell); break;
    case EConnector::eNone: break;
    }
}

// A view without a link light passes null, and nothing is drawn. The colour is a fixed dim green,
// as the picture comes from the catalogue and knows no link state.
void drawLight(QPainter& p, const Port::CLightView* light, double divisor, QPointF offset)
{
    if (!light)
        return;
    const QRectF r = scaledRect(light->getLeft(), light->getTop(), light->getRight(), light->getBottom(), divisor, offset);
    p.setPen(QPen(QColor(10, 30, 12), 0.8));
    p.setBrush(QColor(40, 70, 44));
    p.drawRoundedRect(r, 1, 1);
}

// Each connector where its view puts it; ports without a view are set out along the plate's right side.
void drawPorts(QPainter& p, const Port::CModuleDescriptor& model, double divisor, QPointF offset, const QSizeF& plate)
{
    // Views and port descriptors are paired by index: port i uses view i, and ports from this
    // count on have no place of their own.
    const int views = model.getPortViewCount();
    int unplaced = 0;
    for (int i = 0; i < model.getPortDescriptorCount(); ++i) {
        const Port::CPortDescriptor* port = model.getPortDescriptorAt(i);
        if (!port)
            continue;
        // A view may name its own port type, which then wins over the descriptor's; a negative
        // type in the view means that the descriptor's applies.
        const int type = i < views && model.getPortViewAt(i)->getPortType() >= 0 ? model.getPortViewAt(i)->getPortType()
                                                                                  : port->getPortType();
        if (i < views) {
            const Port::CPortView* view = model.getPortViewAt(i);
            drawConnector(p, connectorOf(type),
                scaledRect(view->getLeft(), view->getTop(), view->getRight(), view->getBottom(), divisor, offset));
            drawLight(p, view->getLinkLight(), divisor, offset);
            continue;
        }
        // An empty plate size is how chassis() turns off the layout below: it passes QSizeF(), so
        // there only ports with a view are drawn.
        if (plate.isEmpty() || connectorOf(type) == EConnector::eNone)
            continue;
        const double h = plate.height() * 0.6;
        const double w = connectorOf(type) == EConnector::eAntenna ? h * 0.35 : h * 1.1;
        // Ports fill up from the right edge leftwards. On a plate 200 by 40 a jack is 24 high and
        // 26.4 wide, so the first starts at 200 - 32.4 - 4 = 163.6 and the second at 131.2.
        const double x = plate.width() - (unplaced + 1) * (w + plate.height() * 0.15) - plate.height() * 0.1;
        // The plate is full once a connector would start left of it. Leaving the loop loses no
        // placed port, since those with views have the lowest indexes and are already drawn.
        if (x < 0)
            break;
        drawConnector(p, connectorOf(type), QRectF(offset.x() + x, offset.y() + plate.height() * 0.2, w, h));
        ++unplaced;
    }
    // Fixed views have no port descriptor to fall back on, so one without a type of its own is
    // drawn as a console port.
    for (int i = 0; i < model.getFixedPortViewCount(); ++i) {
        const Port::CPortView* view = model.getFixedPortViewAt(i);
        const int type = view->getPortType() >= 0 ? view->getPortType() : int(Port::eConsole);
        drawConnector(p, connectorOf(type),
            scaledRect(view->getLeft(), view->getTop(), view->getRight(), view->getBottom(), divisor, offset));
        drawLight(p, view->getLinkLight(), divisor, offset);
    }
}

// The colour tells the module families apart. Types without a case, eNonRemovableModule among
// them, get the neutral grey.
QColor plateColour(int moduleType)
{
    switch (moduleType) {
    case Port::eLineCard: return QColor(72, 80, 94);
    case Port::eNetworkModule: return QColor(142, 150, 162);
    case Port::eInterfaceCard: return QColor(78, 80, 88);
    case Port::eCxRouterModule: return QColor(96, 122, 152);
    case Port::eCxSwitchModule: return QColor(64, 124, 112);
    case Port::eCxCloudModule: return QColor(168, 178, 198);
    case Port::eCxRepeaterModule: return QColor(138, 138, 148);
    case Port::eCxHostModule: return QColor(44, 112, 72);
    case Port::eCxModemModule: return QColor(196, 186, 156);
    default: return QColor(128, 134, 144);
    }
}

// The model's own mark: a stripe in a colour of its own and a number of vent slots, so that no two models
// look alike.
void drawLivery(QPainter& p, const QRectF& plate, const QString& name, const QColor& face)
{
    // The mark is derived from the name alone, so pictures of one model match whatever their size.
    // A hash of 1000 gives hue 1000 % 360 = 280, saturation 120 + 2 = 122 and 3 + 142 % 5 = 5
    // vents.
    const uint hash = qHash(name);
    const QColor stripe = QColor::fromHsv(int(hash % 360), 120 + int(hash / 360 % 80), 200);
    const double band = std::max(1.0, plate.height() / 12);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    p.drawRect(QRectF(plate.left() + band, plate.top() + band * 0.6, plate.width() - 2 * band, band));
    const int vents = 3 + int(hash / 7 % 5);
    const double ventWidth = std::max(1.0, plate.height() / 14);
    p.setBrush(face.darker(185));
    for (int i = 0; i < vents; ++i) {
        const double x = plate.left() + band * 2 + i * ventWidth * 2.2;
        // The vents keep to the left 30 percent of the plate, away from the right side where
        // drawPorts sets out ports without a view. A plate 100 by 40 has room for four, even if
        // the hash asks for seven.
        if (x > plate.left() + plate.width() * 0.3)
            break;
        p.drawRoundedRect(QRectF(x, plate.top() + plate.height() * 0.35, ventWidth, plate.height() * 0.4), ventWidth / 2,
            ventWidth / 2);
    }
}

void drawScrew(QPainter& p, QPointF centre, double radius)
{
    p.setPen(QPen(QColor(70, 70, 76), 0.8));
    p.setBrush(QColor(210, 212, 216));
    p.drawEllipse(centre, radius, radius);
    p.drawLine(QPointF(centre.x() - radius * 0.6, centre.y()), QPointF(centre.x() + radius * 0.6, centre.y()));
}

// The two flags are independent: removable adds a screw at each side and bracket a metal strip
// along the left edge. The strip is drawn with the pen of the plate's outline.
void drawPlate(QPainter& p, const QRectF& plate, const QColor& face, bool removable, bool bracket)
{
    QLinearGradient metal(plate.topLeft(), plate.bottomLeft());
    metal.setColorAt(0, face.lighter(125));
    metal.setColorAt(0.5, face);
    metal.setColorAt(1, face.darker(130));
    p.setPen(QPen(face.darker(200), 1));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 2, 2);
    if (bracket) {
        // A card's metal bracket along its edge.
        p.setBrush(QColor(200, 202, 208));
        p.drawRect(QRectF(plate.left(), plate.top(), std::max(2.0, plate.width() * 0.06), plate.height()));
    }
    // On a tiny plate the screws would cover the face, so they are left out. Elsewhere their
    // radius follows the height within 1 to 4 pixels; a height of 28 gives 2.
    if (removable && plate.width() > 20 && plate.height() > 8) {
        const double r = std::clamp(plate.height() / 14, 1.0, 4.0);
        drawScrew(p, QPointF(plate.left() + r * 2.2, plate.center().y()), r);
        drawScrew(p, QPointF(plate.right() - r * 2.2, plate.center().y()), r);
    }
}

// The desk phone, seen from above in full-art pixels: its body with the rear panel the cables plug into, the
// handset in its cradle on the left with its coiled cord, the display with its soft keys and the keypad.
constexpr QSize kPhoneSize(600, 420);

// Draws a key cap and, if given, its mark. A marked key leaves its bold font on the painter, so
// callers that draw text afterwards must set their own font.
void drawKey(QPainter& p, const QRectF& key, const QColor& cap, const QString& mark)
{
    QLinearGradient shade(key.topLeft(), key.bottomLeft());
    shade.setColorAt(0, cap.lighter(118));
    shade.setColorAt(1, cap.darker(112));
    p.setPen(QPen(cap.darker(170), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(key, key.height() * 0.25, key.height() * 0.25);
    if (mark.isEmpty())
        return;
    QFont font = p.font();
    // QFont needs a pixel size above zero, hence the lower bound of 1. A keypad key 32 high gets
    // int(19.84) = 19.
    font.setPixelSize(std::max(1, int(key.height() * 0.62)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 42, 48));
    p.drawText(key, Qt::AlignCenter, mark);
}

// All coordinates here are fixed in the kPhoneSize space, so the caller must scale the painter
// first and restore it afterwards. The parts are painted back to front and overlap, which makes
// their order matter. The connectors are not drawn here; chassis() adds them on top.
void drawIpPhone(QPainter& p)
{
    const QColor shell(52, 56, 64);
    const QColor handset(34, 36, 42);
    // The body: wider toward the user, as a desk phone on its stand.
    QPainterPath body;
    body.moveTo(40, 40);
    body.lineTo(560, 40);
    body.quadTo(574, 40, 576, 56);
    body.lineTo(594, 392);
    body.quadTo(596, 414, 574, 414);
    body.lineTo(26, 414);
    body.quadTo(4, 414, 6, 392);
    body.lineTo(24, 56);
    body.quadTo(26, 40, 40, 40);
    QLinearGradient plastic(0, 40, 0, 414);
    plastic.setColorAt(0, shell.lighter(135));
    plastic.setColorAt(1, shell);
    p.setPen(QPen(shell.darker(180), 3));
    p.setBrush(plastic);
    p.drawPath(body);

    // The rear panel, raised behind the body, where the network and PC cables plug in.
    const QRectF rear(240, 8, 336, 84);
    p.setPen(QPen(QColor(24, 26, 30), 2));
    p.setBrush(QColor(70, 74, 84));
    p.drawRoundedRect(rear, 10, 10);
    QFont label = p.font();
    label.setPixelSize(20);
    label.setBold(true);
    p.setFont(label);
    p.setPen(QColor(230, 232, 236));
    p.drawText(QRectF(268, 30, 56, 40), Qt::AlignCenter, QStringLiteral("SW"));
    p.drawText(QRectF(400, 30, 40, 40), Qt::AlignCenter, QStringLiteral("PC"));

    // The handset lying in its cradle, earpiece up, with the cord looping from its foot to the body.
    p.setPen(Qt::NoPen);
    p.setBrush(shell.darker(140));
    p.drawRoundedRect(QRectF(52, 104, 150, 290), 30, 30);
    QPainterPath grip;
    // The middle bar overlaps both end pieces. With the winding rule the overlaps count as solid,
    // where the default odd-even rule would cut holes there; simplified() then drops the inner
    // edges, so the pen follows the silhouette alone.
    grip.setFillRule(Qt::WindingFill);
    grip.addRoundedRect(QRectF(62, 112, 130, 78), 36, 36);
    grip.addRoundedRect(QRectF(94, 160, 66, 180), 24, 24);
    grip.addRoundedRect(QRectF(62, 310, 130, 76), 36, 36);
    QLinearGradient gloss(62, 0, 192, 0);
    gloss.setColorAt(0, handset.lighter(170));
    gloss.setColorAt(0.4, handset);
    gloss.setColorAt(1, handset.darker(130));
    p.setPen(QPen(QColor(12, 12, 14), 2));
    p.setBrush(gloss);
    p.drawPath(grip.simplified());
    p.setBrush(QColor(20, 20, 24));
    p.setPen(Qt::NoPen);
    // Two grids of three by three holes, one in each end of the handset. Their middle column, x =
    // 127, is the centre line of the grip.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            p.drawEllipse(QPointF(110 + 17 * j, 136 + 16 * i), 4, 4);
            p.drawEllipse(QPointF(110 + 17 * j, 332 + 16 * i), 3.5, 3.5);
        }
    // The coiled cord, from the handset's foot up the body's left margin.
    QPainterPath cord;
    const QPointF foot(64, 392);
    const QPointF entry(36, 120);
    const QPointF along = entry - foot;
    const double length = std::hypot(along.x(), along.y());
    // A vector of length 1 at right angles to the cord's line, so that the sine below swings the
    // cord sideways by real pixels.
    const QPointF across(-along.y() / length, along.x() / length);
    cord.moveTo(foot);
    for (int i = 1; i <= 180; ++i) {
        const double t = i / 180.0;
        // Sixteen full waves, 7 pixels to either side, along the straight line from foot to entry.
        // The 180 steps give about 11 points a wave, enough for the line to look curved.
        cord.lineTo(foot + along * t + across * (7 * std::sin(t * 2 * M_PI * 16)));
    }
    p.setPen(QPen(QColor(20, 20, 24), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);

    // The display in its bezel, with lines of text and the soft keys under it.
    p.setPen(QPen(QColor(20, 22, 26), 2));
    p.setBrush(QColor(28, 30, 36));
    p.drawRoundedRect(QRectF(222, 104, 346, 112), 8, 8);
    const QRectF screen(234, 114, 322, 92);
    QLinearGradient lit(screen.topLeft(), screen.bottomLeft());
    lit.setColorAt(0, QColor(196, 218, 200));
    lit.setColorAt(1, QColor(160, 186, 166));
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawRect(screen);
    p.setBrush(QColor(60, 80, 66));
    p.drawRect(QRectF(246, 124, 120, 10));
    p.drawRect(QRectF(476, 124, 68, 10));
    p.drawRect(QRectF(246, 150, 200, 8));
    p.drawRect(QRectF(246, 168, 160, 8));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(246 + i * 78, 188, 64, 10));
    for (int i = 0; i < 4; ++i)
        drawKey(p, QRectF(238 + i * 80, 224, 66, 20), QColor(176, 180, 188), QString());

    // The keypad, the navigation ring beside it and the line keys.
    static const char* const marks[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#" };
    // Row by row, three keys to a row: index 10, the "0", lands in column 1 of row 3, at x = 262 +
    // 64 = 326 and y = 258 + 114 = 372.
    for (int i = 0; i < 12; ++i)
        drawKey(p, QRectF(262 + (i % 3) * 64, 258 + (i / 3) * 38, 54, 32), QColor(214, 216, 222),
            QString::fromLatin1(marks[i]));
    p.setPen(QPen(QColor(22, 24, 28), 2));
    p.setBrush(QColor(150, 154, 164));
    p.drawEllipse(QPointF(500, 290), 36, 36);
    p.setBrush(QColor(196, 200, 208));
    p.drawEllipse(QPointF(500, 290), 15, 15);
    drawKey(p, QRectF(462, 340, 76, 24), QColor(80, 170, 96), QString());
    drawKey(p, QRectF(462, 372, 76, 24), QColor(200, 70, 60), QString());
    // The message light on the body, beside the rear panel.
    p.setPen(QPen(QColor(90, 10, 10), 1.5));
    p.setBrush(QColor(226, 40, 40));
    p.drawEllipse(QPointF(212, 70), 7, 7);
}

// A clear picture of the full size at the divisor, and the outline drawn on its pixel centres.
QPixmap blank(QSize full, double divisor)
{
    // The division is cut to whole pixels, and each side is at least 4. Even an empty full size
    // thus gives a pixmap that can be painted on and an outline with some area.
    QPixmap pixmap(QSize(std::max(4, int(full.width() / divisor)), std::max(4, int(full.height() / divisor))));
    // A new pixmap's contents are undefined until filled, and the parts the drawing leaves free
    // must stay see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QRectF outline(const QPixmap& pixmap)
{
    // Moving each edge in by half a pixel puts a one-pixel pen on whole pixels, so the edge is
    // sharp and not clipped: a 100 by 40 pixmap gives 0.5 to 99.5 and 0.5 to 39.5.
    return QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

// The size is the undivided one; the picture is that size over the divisor. A divisor of zero or
// less counts as 1, which also protects the divisions in scaledRect.
QPixmap module(const Port::CModuleDescriptor& model, QSize fullSize, double divisor)
{
    const double d = divisor > 0 ? divisor : 1.0;
    QPixmap pixmap = blank(fullSize, d);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate = outline(pixmap);
    const QColor face = plateColour(model.getType());
    const bool removable = model.getType() != Port::eNonRemovableModule;
    // A host card is held by its bracket and so gets no screws; the other removable kinds get
    // screws, and a fixed board neither.
    drawPlate(p, plate, face, removable && model.getType() != Port::eCxHostModule, model.getType() == Port::eCxHostModule);
    drawLivery(p, plate, QString::fromStdString(model.getModelName()), face);
    // Passing the plate's size lets drawPorts find room for ports that have no view.
    drawPorts(p, model, d, QPointF(), plate.size());
    // The painter must let go of the pixmap before it is returned, since at the return statement
    // the painter is still alive.
    p.end();
    return pixmap;
}

QPixmap chassis(const Device::CDeviceDescriptor& device, QSize fullSize, double divisor)
{
    const double d = divisor > 0 ? divisor : 1.0;
    QPixmap pixmap = blank(fullSize, d);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = outline(pixmap);
    QColor face;
    switch (device.getTypeCode()) {
    case Device::eRouter: face = QColor(92, 108, 132); break;
    case Device::eWirelessRouter: face = QColor(60, 66, 80); break;
    case Device::eSwitch: face = QColor(70, 112, 108); break;
    case Device::ePc:
    case Device::eServer:
    case Device::ePrinter: face = QColor(206, 204, 196); break;
    case Device::eCloud: face = QColor(176, 186, 206); break;
    case Device::eDslModem:
    case Device::eCableModem: face = QColor(214, 206, 178); break;
    case Device::eIpPhone: face = QColor(64, 64, 72); break;
    default: face = QColor(132, 136, 146); break;
    }
    if (device.getTypeCode() == Device::eIpPhone) {
        // A phone of its own shape; its ports, placed by its table, on the rear panel.
        p.save();
        // The phone is drawn in full-size pixels and shrunk by the painter. The scale must be
        // undone before drawPorts, which divides by the divisor itself and would otherwise shrink
        // the ports twice.
        p.scale(1.0 / d, 1.0 / d);
        drawIpPhone(p);
        p.restore();
        // Unlike the other devices below, the phone shows the ports of each slot's default board,
        // removable or not, and none from the chassis model itself.
        if (const Port::CModuleDescriptor* tree = device.getChassisModel())
            for (int slot = 0; slot < tree->getSlotCount(); ++slot)
                if (const Port::CModuleDescriptor* board = tree->getDefaultModule(slot))
                    drawPorts(p, *board, d, QPointF(), QSizeF());
        p.end();
        return pixmap;
    }
    drawPlate(p, body, face, false, false);
    // Rack ears with their holes on the boxes that stand in racks.
    if (device.getTypeCode() == Device::eRouter || device.getTypeCode() == Device::eSwitch) {
        // The holes stand one hole's width in from the sides, at a quarter of the height from top
        // and bottom. A body 140 high has holes 10 wide.
        const double ear = std::max(2.0, body.height() / 14);
        p.setPen(Qt::NoPen);
        p.setBrush(face.darker(150));
        for (const double x : { body.left() + ear, body.right() - ear * 2 })
            for (const double y : { body.top() + body.height() * 0.25, body.bottom() - body.height() * 0.25 - ear })
                p.drawEllipse(QRectF(x, y, ear, ear));
    }
    // The left edge moves in so that the stripe clears the ear holes: at a height of 140 they end
    // 20 from the left, and the stripe starts at 14 + 11.7 = 25.7.
    drawLivery(p, body.adjusted(body.height() * 0.1, 0, 0, 0), QString::fromStdString(device.getModel()), face);
    if (const Port::CModuleDescriptor* tree = device.getChassisModel()) {
        // The chassis's own connectors and those of the fixed boards in its slots, all in chassis places.
        drawPorts(p, *tree, d, QPointF(), QSizeF());
        for (int slot = 0; slot < tree->getSlotCount(); ++slot) {
            // Null for a slot without a default module. Removable defaults are left out too, so
            // the chassis shows those bays empty.
            const Port::CModuleDescriptor* board = tree->getDefaultModule(slot);
            if (board && board->getType() == Port::eNonRemovableModule)
                drawPorts(p, *board, d, QPointF(), QSizeF());
        }
    }
    p.end();
    return pixmap;
}

QSize chassisSize(const Device::CDeviceDescriptor& device, QSize reach)
{
    // The drawn phone needs its full canvas, so each side is raised to at least the phone's own: a
    // reach of 300 by 500 becomes 600 by 500.
    return device.getTypeCode() == Device::eIpPhone ? reach.expandedTo(kPhoneSize) : reach;
}

// Searches the catalogue for a bay that takes this type of module and returns the size of the
// first one found. Only if there is none is the size worked out from the module's own port views.
QSize naturalSize(const Port::CModuleDescriptor& model)
{
    // The first bay of the model's kind among the catalogue's chassis and boards.
    for (const auto& [type, byModel] : Device::getDeviceDescriptorRegistry())
        for (const auto& entry : byModel) {
            const Port::CModuleDescriptor* tree = entry.second->getChassisModel();
            if (!tree)
                continue;
            // Bays may belong to the chassis or to a default board in one of its slots, so both
            // are searched, the chassis first. The search goes one level deep.
            std::vector<const Port::CModuleDescriptor*> holders { tree };
            for (int slot = 0; slot < tree->getSlotCount(); ++slot)
                if (const Port::CModuleDescriptor* board = tree->getDefaultModule(slot))
                    holders.push_back(board);
            for (const Port::CModuleDescriptor* holder : holders)
                for (int i = 0; i < holder->getBayCount(); ++i) {
                    const Port::CPhysicalView* bay = holder->getBayAt(i);
                    const int slot = bay->getSlotIndex();
                    // The range tests must come before getSlotType, as a bay's slot index may lie
                    // outside its holder's slots. Power switches are listed among the bays too and
                    // take no module.
                    if (!bay->isPowerSwitch() && slot >= 0 && slot < holder->getSlotCount()
                        && holder->getSlotType(slot) == model.getType())
                        return QSize(bay->getRight() - bay->getLeft(), bay->getBottom() - bay->getTop());
                }
        }
    // The fallback starts at 120 by 40 and only grows, until each port view fits with a margin of
    // 8 on the right and 6 below: a view ending at 150, 30 gives 158 by 40.
    QSize size(120, 40);
    for (int i = 0; i < model.getPortViewCount(); ++i) {
        const Port::CPortView* view = model.getPortViewAt(i);
        size = size.expandedTo(QSize(view->getRight() + 8, view->getBottom() + 6));
    }
    return size;
}

} // namespace ModulePictures
