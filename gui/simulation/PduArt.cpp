/*
 * Draws the packet and status pictures in code, so no image files are needed. Each function starts
 * from a transparent pixmap and paints on it, later shapes covering earlier ones. The two
 * envelopes share one drawing routine and size, so they can stand in for each other on the link. A
 * status animation takes its length from statusFrameCount, and statusFrames spreads one full cycle
 * over that many frames.
 */
#include "gui/simulation/PduArt.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace PduArt {

namespace {

constexpr int kWidth = 28;
constexpr int kHeight = 20;

// A new pixmap's contents are undefined until filled.
QPixmap transparent(int width, int height)
{
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

void drawEnvelope(QPainter& painter, const QColor& body)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One less each way, because a one-pixel outline adds a pixel to the right and below: it then
    // covers exactly 28 x 20.
    const QRect outline(0, 0, kWidth - 1, kHeight - 1);
    if (body.alpha() > 0)
        painter.fillRect(outline, body);
    painter.setPen(QPen(QColor(30, 30, 30), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
    // The flap.
    painter.drawLine(0, 0, kWidth / 2, kHeight / 2 + 1);
    painter.drawLine(kWidth - 1, 0, kWidth / 2, kHeight / 2 + 1);
}

} // namespace

QPixmap solidPacket()
{
    QPixmap picture = transparent(kWidth, kHeight);
    QPainter painter(&picture);
    drawEnvelope(painter, Qt::transparent);
    return picture;
}

QPixmap emptyPacket()
{
    QPixmap picture = transparent(kWidth, kHeight);
    QPainter painter(&picture);
    drawEnvelope(painter, QColor(250, 250, 250));
    return picture;
}

QPixmap selectionFrame()
{
    QPixmap picture = transparent(26, 26);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // An arrow from the lower right into the top-left corner, which stands on the device.
    QPainterPath head;
    head.moveTo(1, 1);
    head.lineTo(14, 4);
    head.lineTo(4, 14);
    head.closeSubpath();
    painter.setPen(QPen(QColor(120, 0, 0), 1));
    painter.setBrush(QColor(230, 30, 30));
    painter.drawPath(head);
    painter.setPen(QPen(QColor(230, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // Drawn after the head and starting inside it, so the joint is hidden. The round end of the
    // 4-wide line reaches about 25, still within the 26 pixels.
    painter.drawLine(8, 8, 23, 23);
    return picture;
}

QPixmap firePicture()
{
    QPixmap picture = transparent(15, 15);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outer;
    outer.moveTo(7.5, 0.5);
    outer.cubicTo(12, 5, 14.5, 9, 12, 12.5);
    outer.cubicTo(10, 15, 5, 15, 3, 12.5);
    outer.cubicTo(0.5, 9, 4, 6, 5, 3);
    outer.cubicTo(6, 5, 6.5, 6, 7.5, 0.5);
    painter.setPen(QPen(QColor(150, 40, 0), 0.8));
    painter.setBrush(QColor(235, 80, 20));
    painter.drawPath(outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 210, 60));
    // Painted last, so the bright core lies on top of the flame.
    painter.drawEllipse(QRectF(5, 8, 5, 5.5));
    return picture;
}

// Any other value, such as the -1 for no status, has no frames. A new status needs both a count
// here and a drawing in statusFrames; with a count alone its frames would be blank.
int statusFrameCount(int status)
{
    switch (status) {
    case eBuffered:
        return 9;
    case eCollided:
        return 4;
    case eAccepted:
    case eUnexpected:
    case eDropped:
    case eNotForwarded:
        return 5;
    default:
        return 0;
    }
}

QList<QPixmap> statusFrames(int status)
{
    QList<QPixmap> frames;
    const int count = statusFrameCount(status);
    for (int i = 0; i < count; ++i) {
        QPixmap picture = transparent(16, 16);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each animation pulses or turns a little from frame to frame.
        const double phase = static_cast<double>(i) / count;
        // Runs between 0.5 and 1. As the phase divides by count, the last frame stops one step
        // short of the first and the loop has no doubled frame. With 4 frames the values are 0.75,
        // 1, 0.75 and 0.5.
        const double pulse = 0.75 + 0.25 * std::sin(phase * 2 * M_PI);
        switch (status) {
        case eAccepted: {
            painter.setBrush(QColor(20, 160, 40));
            painter.setPen(Qt::NoPen);
            // Corner and size shrink together, so the disc stays centred on (8, 8): at 0.75 it
            // starts at 2.75 and is 10.5 wide.
            painter.drawEllipse(QRectF(8 - 7 * pulse, 8 - 7 * pulse, 14 * pulse, 14 * pulse));
            painter.setPen(QPen(Qt::white, 2));
            painter.drawPolyline(QPolygonF({ QPointF(4.5, 8), QPointF(7, 11), QPointF(11.5, 5) }));
            break;
        }
        case eBuffered: {
            painter.setBrush(QColor(240, 200, 40));
            painter.setPen(QPen(QColor(120, 90, 0), 1));
            painter.drawEllipse(QRectF(1, 1, 14, 14));
            const double angle = phase * 2 * M_PI;
            painter.setPen(QPen(QColor(60, 40, 0), 2));
            // A clock hand that starts upright at (8, 3) and turns clockwise, 40 degrees for each
            // of the 9 frames. The cosine is subtracted because y grows downwards.
            painter.drawLine(QPointF(8, 8), QPointF(8 + 5 * std::sin(angle), 8 - 5 * std::cos(angle)));
            break;
        }
        case eCollided: {
            QPainterPath flame;
            // Only the tip flickers: it stands at 1 when the pulse is 1 and drops to 2.5 at 0.5,
            // while the base stays at 15.
            const double top = 1 + 3 * (1 - pulse);
            flame.moveTo(8, top);
            flame.cubicTo(14, 6, 15, 11, 8, 15);
            flame.cubicTo(1, 11, 2, 6, 8, top);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(240, 90, 10));
            painter.drawPath(flame);
            painter.setBrush(QColor(255, 220, 40));
            painter.drawEllipse(QRectF(5.5, 8, 5, 6));
            break;
        }
        case eUnexpected: {
            painter.setBrush(QColor(40, 90, 220));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QRectF(8 - 7 * pulse, 8 - 7 * pulse, 14 * pulse, 14 * pulse));
            painter.setPen(Qt::white);
            QFont font = painter.font();
            font.setPixelSize(11);
            font.setBold(true);
            painter.setFont(font);
            painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case eDropped: {
            // The cross keeps its place and pulses in thickness, from 2.5 to at most 3.5.
            painter.setPen(QPen(QColor(210, 20, 20), 2.0 + 1.5 * pulse, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(3, 3, 13, 13);
            painter.drawLine(13, 3, 3, 13);
            break;
        }
        case eNotForwarded: {
            painter.setPen(QPen(QColor(200, 40, 40), 2));
            // Only the opacity of the white disc changes: a pulse of 0.75 gives an alpha of 191.
            painter.setBrush(QColor(255, 255, 255, static_cast<int>(255 * pulse)));
            painter.drawEllipse(QRectF(2, 2, 12, 12));
            painter.drawLine(QPointF(4, 12), QPointF(12, 4));
            break;
        }
        default:
            break;
        }
        // Painting has to finish before the list takes its copy, which shares the pixmap's data.
        painter.end();
        frames.append(picture);
    }
    return frames;
}

} // namespace PduArt
