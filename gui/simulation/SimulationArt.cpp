/*
 * Paints small pictures with QPainter instead of loading image files. The eye and the arrows are
 * painted on the first call and kept in function-local statics, while colour squares go into a map
 * keyed by their RGB value. Callers get QPixmap copies, which share their pixels until one of them
 * is changed.
 */
#include "gui/simulation/SimulationArt.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <unordered_map>

namespace SimulationArt {

namespace {

QPixmap blank(int width, int height)
{
    QPixmap pixmap(width, height);
    // A new pixmap starts with uninitialised pixels; without this fill, garbage could show around
    // the shape.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A thick arrow along the vertical (`down`) or horizontal axis of the box.
QPixmap arrow(int width, int height, int direction)
{
    QPixmap pixmap = blank(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (direction == 0 || direction == 1) {
        const qreal x = width / 2.0;
        const qreal shaft = width / 6.0;
        const qreal head = width / 2.5;
        // y grows downwards, so direction 0 has its tip at the top. In a 24 x 36 box the up arrow
        // runs from its tip at 1 over the head's base at 16.2 to the tail at 35, with the shaft 4
        // and the head 9.6 to either side of x = 12.
        const qreal tip = direction == 0 ? 1 : height - 1;
        const qreal base = direction == 0 ? height * 0.45 : height * 0.55;
        const qreal tail = direction == 0 ? height - 1 : 1;
        path.moveTo(x, tip);
        path.lineTo(x + head, base);
        path.lineTo(x + shaft, base);
        path.lineTo(x + shaft, tail);
        path.lineTo(x - shaft, tail);
        path.lineTo(x - shaft, base);
        path.lineTo(x - head, base);
        path.closeSubpath();
    } else {
        const qreal y = height / 2.0;
        const qreal shaft = height / 6.0;
        const qreal head = height / 2.5;
        path.moveTo(width - 1, y);
        path.lineTo(width * 0.55, y - head);
        path.lineTo(width * 0.55, y - shaft);
        path.lineTo(1, y - shaft);
        path.lineTo(1, y + shaft);
        path.lineTo(width * 0.55, y + shaft);
        path.lineTo(width * 0.55, y + head);
        path.closeSubpath();
    }
    QLinearGradient fill(0, 0, width, height);
    fill.setColorAt(0, QColor(90, 150, 230));
    fill.setColorAt(1, QColor(20, 70, 160));
    painter.setPen(QPen(QColor(10, 40, 100), 1));
    painter.setBrush(fill);
    painter.drawPath(path);
    return pixmap;
}

} // namespace

QPixmap eye()
{
    static const QPixmap picture = [] {
        QPixmap pixmap = blank(16, 16);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath lids;
        lids.moveTo(1, 8);
        // The curve goes only halfway to its control point: with the corners at y = 8 and the
        // control at y = 0 the upper lid peaks at y = 4, and the lower one reaches y = 12.
        lids.quadTo(8, 0, 15, 8);
        lids.quadTo(8, 16, 1, 8);
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        painter.setBrush(Qt::white);
        painter.drawPath(lids);
        painter.setBrush(QColor(30, 110, 200));
        painter.drawEllipse(QPointF(8, 8), 3.2, 3.2);
        painter.setBrush(Qt::black);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(8, 8), 1.4, 1.4);
        return pixmap;
    }();
    return picture;
}

QPixmap upArrow()
{
    static const QPixmap picture = arrow(24, 36, 0);
    return picture;
}

QPixmap downArrow()
{
    static const QPixmap picture = arrow(24, 36, 1);
    return picture;
}

QPixmap acrossArrow()
{
    static const QPixmap picture = arrow(40, 22, 2);
    return picture;
}

QPixmap swatch(unsigned int rgb)
{
    // A full list holds 2000 rows of a handful of colours.
    static std::unordered_map<unsigned int, QPixmap> drawn;
    // Dropping the top byte before the lookup gives 0xff0000ff and 0x000000ff the same entry.
    rgb &= 0xffffffu;
    if (const auto found = drawn.find(rgb); found != drawn.end())
        return found->second;
    QPixmap pixmap(20, 20);
    pixmap.fill(QColor::fromRgb(static_cast<QRgb>(rgb)));
    QPainter painter(&pixmap);
    painter.setPen(QColor(60, 60, 60));
    // A one-pixel outline of 19 x 19 touches pixels 0 to 19, so it lies on the edge of the 20 x 20
    // square.
    painter.drawRect(0, 0, 19, 19);
    painter.end();
    // Bounds the cache: once it holds more than 256 colours it is emptied and filled again on
    // demand.
    if (drawn.size() > 256)
        drawn.clear();
    drawn.emplace(rgb, pixmap);
    return pixmap;
}

} // namespace SimulationArt
