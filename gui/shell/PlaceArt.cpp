// The pictures of the physical view's places, drawn by the program: the Intercity map, a city's streets, a
// building's floor plan, and the small icons of cities, buildings and wiring closets; and the logical view's
// cluster icon, the picture of several devices dragged at once and the palette's drawing tools.
#include "gui/shell/PixmapStore.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QTransform>

#include <utility>

namespace Art {
namespace {

// The side of the three square maps. The river, the roads and the corridor use fixed coordinates
// meant for 1000, so changing this value means placing them again.
constexpr int kMapSize = 1000;

// The picture comes out the same each time, because the patches are spread by arithmetic on their
// index and not by random numbers.
QPixmap intercityMap()
{
    QPixmap pixmap(kMapSize, kMapSize);
    pixmap.fill(QColor(196, 218, 168));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Fields in soft patches, a river across and the highways between the cities.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        // The multipliers scatter the centres over the map: patch 3 lies at x = 1119 % 1000 = 119
        // and y = 1851 % 1000 = 851, with radii of 60 + 21 = 81 and 40 + 19 = 59.
        const int x = (i * 373) % kMapSize;
        const int y = (i * 587 + 90) % kMapSize;
        p.setBrush(i % 2 ? QColor(182, 208, 150) : QColor(210, 226, 176));
        p.drawEllipse(QPoint(x, y), 60 + (i * 37) % 90, 40 + (i * 53) % 70);
    }
    QPainterPath river(QPointF(0, 690));
    river.cubicTo(QPointF(250, 610), QPointF(420, 820), QPointF(640, 700));
    // Starts where the first curve ended, at (640, 700), and leaves in nearly the same direction,
    // so the river has no visible kink there.
    river.cubicTo(QPointF(800, 610), QPointF(900, 660), QPointF(kMapSize, 560));
    // Without this the path would be filled with the brush of the last patch.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 170, 215), 16, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(river);
    // The roads are drawn after the river and so cross over it. The same three lines follow again
    // as thin dashes for the centre marking, so a road that moves must be changed in both places.
    p.setPen(QPen(QColor(236, 226, 200), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(0, 250, kMapSize, 330);
    p.drawLine(330, 0, 430, kMapSize);
    p.drawLine(780, 0, 660, kMapSize);
    p.setPen(QPen(QColor(170, 150, 120), 1, Qt::DashLine));
    p.drawLine(0, 250, kMapSize, 330);
    p.drawLine(330, 0, 430, kMapSize);
    p.drawLine(780, 0, 660, kMapSize);
    return pixmap;
}

QPixmap cityMap()
{
    QPixmap pixmap(kMapSize, kMapSize);
    pixmap.fill(QColor(222, 222, 216));
    QPainter p(&pixmap);
    // Blocks between the streets, a park among them.
    const int block = 125;
    // 125 divides 1000 exactly, which gives 8 by 8 blocks with none cut off at the edge.
    for (int bx = 0; bx < kMapSize; bx += block)
        for (int by = 0; by < kMapSize; by += block) {
            // Spreads the parks diagonally: column 3 of row 0, column 1 of row 1 and column 6 of
            // row 2 (6 + 4 = 10, and 10 % 7 = 3).
            const bool park = (bx / block + 2 * (by / block)) % 7 == 3;
            p.setPen(Qt::NoPen);
            p.setBrush(park ? QColor(170, 206, 140) : QColor(236, 232, 222));
            // A margin of 12 on each side leaves streets 24 wide between neighbouring blocks.
            p.drawRect(bx + 12, by + 12, block - 24, block - 24);
            if (!park) {
                p.setBrush(QColor(208, 198, 184));
                // Two houses of (125 - 44) / 2 = 40 pixels stand in opposite corners: one from 22
                // to 62 and the other from 66 to 106, both inside the block that ends at 113.
                p.drawRect(bx + 22, by + 22, (block - 44) / 2, (block - 44) / 2);
                p.drawRect(bx + block / 2 + 4, by + block / 2 + 4, (block - 44) / 2, (block - 44) / 2);
            }
        }
    // The lane marks lie on the block borders, which are the middle of the streets.
    p.setPen(QPen(QColor(255, 255, 255), 2, Qt::DashLine));
    for (int x = 0; x < kMapSize; x += block)
        p.drawLine(x, 0, x, kMapSize);
    for (int y = 0; y < kMapSize; y += block)
        p.drawLine(0, y, kMapSize, y);
    return pixmap;
}

QPixmap buildingPlan()
{
    QPixmap pixmap(kMapSize, kMapSize);
    pixmap.fill(QColor(244, 240, 230));
    QPainter p(&pixmap);
    // The outer walls, a corridor through the middle and rooms on both sides with their doors.
    p.setPen(QPen(QColor(90, 90, 96), 10));
    p.setBrush(Qt::NoBrush);
    p.drawRect(20, 20, kMapSize - 40, kMapSize - 40);
    p.setPen(QPen(QColor(110, 110, 116), 5));
    p.drawLine(20, 440, kMapSize - 20, 440);
    p.drawLine(20, 560, kMapSize - 20, 560);
    // Walls stand at 260, 500 and 740; the next, 980, is past the limit. With the outer walls at
    // 20 and 980 this makes four rooms 240 wide on each side of the corridor.
    for (int x = 260; x < kMapSize - 40; x += 240) {
        p.drawLine(x, 20, x, 440);
        p.drawLine(x, 560, x, kMapSize - 20);
    }
    // Doors are gaps painted over the wall in the floor colour. The pen is 7 wide against the
    // wall's 5 so that no edge of the wall remains. They start at 80, 320, 560 and 800, which is
    // 60 to the right of each room's left wall.
    p.setPen(QPen(QColor(244, 240, 230), 7));
    for (int x = 80; x < kMapSize - 40; x += 240) {
        p.drawLine(x, 440, x + 60, 440);
        p.drawLine(x, 560, x + 60, 560);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 220, 206));
    // Painted last, so it must stay clear of what is already there: 445 to 555 lies between the
    // corridor walls at 440 and 560, and 25 to 975 between the inner edges of the outer walls.
    p.drawRect(25, 445, kMapSize - 50, 110);
    return pixmap;
}

QPixmap cityIcon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(60, 70, 90));
    const int heights[] = { 22, 34, 18, 40, 26 };
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 ? QColor(110, 130, 170) : QColor(150, 165, 195));
        // The towers share a base line at 46 and grow upwards from it. A step of 9 with a width of
        // 8 puts the last one at 38 to 46, inside the 48 pixel icon.
        p.drawRect(2 + i * 9, 46 - heights[i], 8, heights[i]);
    }
    return pixmap;
}

QPixmap buildingIcon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(70, 60, 50));
    p.setBrush(QColor(196, 170, 130));
    p.drawRect(8, 6, 32, 40);
    p.setBrush(QColor(150, 200, 230));
    // The last window starts at (32, 37) and ends at (38, 42), inside the house that reaches 40
    // and 46.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(12 + col * 10, 10 + row * 9, 6, 5);
    return pixmap;
}

QPixmap rackIcon()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QColor(20, 20, 24));
    p.setBrush(QColor(58, 58, 64));
    p.drawRect(10, 1, 28, 46);
    // Five units 8 apart fill the rack: the last runs from 37 to 43, and the frame ends at 47.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 ? QColor(96, 110, 124) : QColor(70, 92, 120));
        p.drawRect(13, 5 + i * 8, 22, 6);
        // The lamp is 2 x 2 pixels and an outline would swallow it, so the pen is off for it and
        // set again afterwards for the next unit.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 220, 0));
        p.drawRect(30, 7 + i * 8, 2, 2);
        p.setPen(QColor(20, 20, 24));
    }
    return pixmap;
}

// A small screen on its stand, as the logical view draws end devices, at the point.
void smallDevice(QPainter& p, const QPointF& at, const QColor& screen)
{
    // The point is the top left corner. Screen, foot and base add up to 13 + 3 + 2 = 18 pixels, so
    // the device takes 18 x 18. The painter's pen and brush are left changed.
    p.setPen(QPen(QColor(40, 48, 60), 1));
    p.setBrush(QColor(70, 80, 96));
    p.drawRoundedRect(QRectF(at.x(), at.y(), 18, 13), 2, 2);
    p.setBrush(screen);
    p.drawRect(QRectF(at.x() + 2, at.y() + 2, 14, 9));
    p.setBrush(QColor(70, 80, 96));
    p.drawRect(QRectF(at.x() + 7, at.y() + 13, 4, 3));
    p.drawRect(QRectF(at.x() + 4, at.y() + 16, 10, 2));
}

// A cluster: three devices on a pale cloud.
QPixmap clusterIcon()
{
    QPixmap pixmap(50, 50);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath cloud;
    for (const QRectF& puff : { QRectF(3, 14, 24, 22), QRectF(14, 6, 24, 24), QRectF(24, 14, 23, 22),
             QRectF(8, 22, 34, 22) })
        cloud.addEllipse(puff);
    p.setPen(QPen(QColor(90, 120, 170), 1.5));
    p.setBrush(QColor(214, 228, 248));
    // The puffs are merged into one outline; otherwise their inner arcs would show and overlaps
    // would stay unfilled.
    p.drawPath(cloud.simplified());
    smallDevice(p, QPointF(6, 20), QColor(120, 190, 240));
    smallDevice(p, QPointF(26, 20), QColor(120, 190, 240));
    // Drawn last because it overlaps the two devices below it and should lie in front.
    smallDevice(p, QPointF(16, 8), QColor(140, 220, 150));
    return pixmap;
}

// Several devices dragged at once: three screens stacked.
QPixmap multiDeviceIcon()
{
    QPixmap pixmap(40, 36);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Each screen is 9 to the right and 7 below the one before and partly covers it. The third
    // starts at (20, 16) and ends at (38, 34), which just fits 40 x 36.
    for (int i = 0; i < 3; ++i)
        smallDevice(p, QPointF(2 + i * 9, 2 + i * 7), QColor(120 + i * 30, 190, 240));
    return pixmap;
}

// The palette's drawing tools: a line, a rectangle and an ellipse.
QPixmap drawingToolIcon(const QString& name)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 60, 140), 2));
    p.setBrush(Qt::NoBrush);
    // The name's ending decides, and a name that is neither the line nor the rectangle gets the
    // ellipse.
    if (name.endsWith(QLatin1String("line.png")))
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
    else if (name.endsWith(QLatin1String("rectangle.png")))
        p.drawRect(QRectF(3, 6, 18, 12));
    else
        p.drawEllipse(QRectF(3, 6, 18, 12));
    return pixmap;
}

// headWidth is the width of the plug and also of the transparent strip that holds the cable line,
// so both pictures have the same width and line up when joined. The coloured cable is thickness
// wide in the middle of it.
struct CCableLook {
    QColor colour;
    int headWidth;
    int thickness;
};

// The cable's colour and sizes by the kind in its art name ("gRealCopperST_HeadDown.xpm"); false for others.
bool cableLook(const QString& kind, CCableLook* look)
{
    // The kind must match a code in full, so the order of the rows does not matter, although
    // "SmartSerialDCE" contains "SerialDCE".
    static const std::pair<const char*, CCableLook> looks[] = {
        { "CopperST", { QColor(30, 110, 210), 12, 5 } },
        { "CopperXO", { QColor(220, 190, 30), 12, 5 } },
        { "CopperCN", { QColor(120, 200, 235), 12, 5 } },
        { "Fiber", { QColor(240, 140, 20), 12, 3 } },
        { "SmartSerialDCE", { QColor(215, 70, 70), 16, 7 } },
        { "SmartSerialDTE", { QColor(140, 40, 40), 16, 7 } },
        { "SerialDCE", { QColor(215, 50, 50), 20, 7 } },
        { "SerialDTE", { QColor(140, 30, 30), 20, 7 } },
        { "Phone", { QColor(236, 236, 236), 10, 4 } },
    };
    for (const auto& [code, entry] : looks)
        if (kind == QLatin1String(code)) {
            *look = entry;
            // Written only on a match; the caller's look stays as it was when false is returned.
            return true;
        }
    return false;
}

// One line of the cable across `width`, its edges darker.
QPixmap cableLine(const CCableLook& look, bool vertical)
{
    // One pixel long in the cable's direction, so it can be repeated or stretched to the length
    // needed.
    QPixmap pixmap = vertical ? QPixmap(look.headWidth, 1) : QPixmap(1, look.headWidth);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Centres the cable in the strip: for a width of 12 and a thickness of 5 it starts at (12 - 5)
    // / 2 = 3 and fills pixels 3 to 7, with 3 and 7 in the darker shade.
    const int first = (look.headWidth - look.thickness) / 2;
    for (int i = 0; i < look.thickness; ++i) {
        const QColor colour = i == 0 || i == look.thickness - 1 ? look.colour.darker(150) : look.colour;
        if (vertical)
            p.fillRect(first + i, 0, 1, 1, colour);
        else
            p.fillRect(0, first + i, 1, 1, colour);
    }
    return pixmap;
}

// The plug: its metal or clear connector at the port, the boot in the cable's colour narrowing into the cable.
QPixmap cablePlug(const CCableLook& look, bool serial, bool clock)
{
    const int w = look.headWidth;
    const int h = 18;
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(80, 80, 86));
    p.setBrush(serial ? QColor(168, 170, 178) : QColor(214, 222, 228));
    p.drawRect(QRectF(0.5, 0.5, w - 1, 6));
    QPainterPath boot;
    // Kept as a fraction, 3.5 for 12 and 5, so that the boot narrows evenly from both sides to the
    // thickness of the cable at the lower edge.
    const double inset = (w - look.thickness) / 2.0;
    boot.moveTo(0.5, 7);
    boot.lineTo(w - 0.5, 7);
    boot.lineTo(w - inset, h);
    boot.lineTo(inset, h);
    boot.closeSubpath();
    p.setPen(look.colour.darker(150));
    p.setBrush(look.colour);
    p.drawPath(boot);
    if (clock) {
        // The DCE end, which gives the clock, carries a white band.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // As wide as the cable itself: a plug 20 wide with a thickness of 7 has an inset of 6.5
        // and a band of 7.
        p.drawRect(QRectF(inset, 11, w - 2 * inset, 2));
    }
    return pixmap;
}

// Splits a name such as "gRealCopperST_HeadDown.xpm" into the kind, "CopperST", and the part,
// "HeadDown". The kind picks the look and the part picks the shape. A name not built that way, or
// with an unknown kind, gives null.
QPixmap cableArt(const QString& name)
{
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    // Without a slash the index is -1, so mid starts at 0 and takes the whole name.
    QString file = name.mid(slash + 1);
    if (!file.startsWith(QLatin1String("gReal")) || !file.endsWith(QLatin1String(".xpm")))
        return QPixmap();
    // Removes the five characters in front and the four at the end: the example above has 26, so
    // 17 remain. "gReal.xpm" leaves nothing and fails at the underscore test.
    file = file.mid(5, file.size() - 9);
    // The first underscore is the border, since the part may contain one itself:
    // "Fiber_TABLE_Horiz" gives "Fiber" and "TABLE_Horiz".
    const int underscore = file.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return QPixmap();
    const QString kind = file.left(underscore);
    const QString part = file.mid(underscore + 1);
    CCableLook look;
    if (!cableLook(kind, &look))
        return QPixmap();
    // True for the smart serial kinds as well, which get the same metal connector.
    const bool serial = kind.contains(QLatin1String("Serial"));
    const bool clock = kind.endsWith(QLatin1String("DCE"));
    if (part == QLatin1String("TABLE_Horiz"))
        return cableLine(look, false);
    // The plug is drawn with its connector at the top; a quarter turn to the left puts the
    // connector at the left and makes the picture 18 wide.
    if (part == QLatin1String("TABLE"))
        return cablePlug(look, serial, clock).transformed(QTransform().rotate(-90));
    if (part.startsWith(QLatin1String("Head")) && !part.endsWith(QLatin1String("vert"))) {
        const QPixmap plug = cablePlug(look, serial, clock);
        // Mirrored top to bottom, so the connector of the "HeadUp" plug is at the lower edge.
        // Other heads keep it at the top.
        return part == QLatin1String("HeadUp") ? plug.transformed(QTransform().scale(1, -1)) : plug;
    }
    // What is left, the parts ending in "vert" and unknown ones included, is the upright cable
    // line.
    return cableLine(look, true);
}

} // namespace

// cachedPixmap asks here when a name has no file and no tool art, and keeps the result, so the
// large maps are not drawn for each request. Matching on the end of the name lets any directory
// stand in front.
QPixmap drawnPlaceArt(const QString& name)
{
    // Cable names are settled here: one that cableArt does not know returns null without trying
    // the names below.
    if (name.contains(QLatin1String("PhysicalView/Cables/")))
        return cableArt(name);
    if (name.endsWith(QLatin1String("Background/gGeoViewInterCity.png")))
        return intercityMap();
    if (name.endsWith(QLatin1String("Background/gGeoViewCity.png")))
        return cityMap();
    if (name.endsWith(QLatin1String("Background/gGeoViewBuilding.png")))
        return buildingPlan();
    if (name.endsWith(QLatin1String("GeoIcons/city.png")))
        return cityIcon();
    if (name.endsWith(QLatin1String("GeoIcons/building.png")))
        return buildingIcon();
    if (name.endsWith(QLatin1String("GeoIcons/rack.png")))
        return rackIcon();
    if (name.endsWith(QLatin1String("Workspace/Logical/iCluster.png")))
        return clusterIcon();
    if (name.endsWith(QLatin1String("Workspace/Logical/iMultiDevices.png")))
        return multiDeviceIcon();
    if (name.contains(QLatin1String("DrawingTools/")))
        return drawingToolIcon(name);
    // Null tells cachedPixmap to go on with the device pictures and the fallback art.
    return QPixmap();
}

} // namespace Art
