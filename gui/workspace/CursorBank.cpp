#include "gui/workspace/CursorBank.h"

#include "gui/shell/PixmapStore.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

QPixmap canvas()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Our own drawings, outlined in white so that they show on any background.
QPixmap drawn(int index)
{
    QPixmap pixmap = canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    auto stroke = [&p](const QPainterPath& path, const QColor& colour) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
    QPainterPath path;
    switch (index) {
    case 0: // an open hand: four fingers and a thumb spread over the palm
    case 1: { // a closed hand: the fingers folded over the palm
        const bool open = index == 0;
        QPainterPath hand;
        hand.addRoundedRect(6, 11, 12, 10, 3, 3);
        for (int finger = 0; finger < 4; ++finger) {
            const qreal x = 6.5 + finger * 3;
            hand.addRoundedRect(x, open ? 3 + (finger == 0 || finger == 3 ? 2 : 0) : 9, 2.6, open ? 10 : 4, 1.3, 1.3);
        }
        if (open) {
            hand.moveTo(6, 17);
            hand.lineTo(2.5, 12.5);
        } else {
            hand.moveTo(6, 15);
            hand.lineTo(4, 13.5);
        }
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hand);
        p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 226, 190));
        p.drawPath(hand);
        break;
    }
    case 2: // a plug on a lead, its tip at the hot spot
        path.moveTo(2, 2);
        path.lineTo(9, 9);
        path.addRect(8, 8, 7, 7);
        path.moveTo(15, 15);
        path.cubicTo(20, 18, 16, 22, 22, 22);
        stroke(path, Qt::black);
        break;
    case 3: // a target with a cross
        path.addEllipse(QPointF(12, 12), 9, 9);
        path.moveTo(7, 7);
        path.lineTo(17, 17);
        path.moveTo(17, 7);
        path.lineTo(7, 17);
        stroke(path, Qt::red);
        break;
    case 4: // a plus
        path.moveTo(12, 3);
        path.lineTo(12, 21);
        path.moveTo(3, 12);
        path.lineTo(21, 12);
        stroke(path, QColor(0, 110, 0));
        break;
    case 5: // a magnifying glass
        path.addEllipse(QPointF(10, 10), 6, 6);
        path.moveTo(14.5, 14.5);
        path.lineTo(21, 21);
        stroke(path, Qt::black);
        break;
    default: // an envelope for a packet
        path.addRect(5, 7, 16, 11);
        path.moveTo(5, 7);
        path.lineTo(13, 13);
        path.lineTo(21, 7);
        stroke(path, QColor(0, 60, 160));
        break;
    }
    p.end();
    return pixmap;
}

} // namespace

CCursorBank::CCursorBank()
{
    struct Row {
        const char* art;
        int hotX;
        int hotY;
    };
    const Row rows[] = { { "../art/Cursors/cOpenHand.xpm", -1, -1 }, { "../art/Cursors/cClosedHand.xpm", -1, -1 },
        { "../art/Cursors/cConnect.xpm", 1, 1 }, { "../art/Cursors/cTargetX.xpm", -1, -1 },
        { "../art/Cursors/cAddDevice.xpm", -1, -1 }, { "../art/Cursors/cInspect.xpm", -1, -1 },
        { "../art/Cursors/cAddPacket.xpm", 5, 5 } };
    int index = 0;
    for (const Row& row : rows) {
        QPixmap picture = Art::cachedPixmap(QString::fromLatin1(row.art));
        if (Art::isPlaceholder(picture))
            picture = drawn(index);
        m_cursors.emplace_back(picture, row.hotX, row.hotY);
        ++index;
    }
}

const QCursor* CCursorBank::getCursor(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_cursors.size()))
        return nullptr;
    return &m_cursors[index];
}
