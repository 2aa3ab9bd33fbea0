/*
 * Paints the shell's tool icons, bar gradient and cursors in code instead of loading them.
 * drawnToolArt takes an art path, matches its end against fixed names and hands the work to
 * toolPicture, verticalGradient or cursorPicture. Each of these paints on a new pixmap and shares
 * no state with the others. A null pixmap tells the caller that the path names none of these
 * drawings.
 */
#include "gui/shell/PixmapStore.h"

#include <QtCore/QFileInfo>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>
#include <iterator>

namespace Art {
namespace {

// Side of a tool picture in pixels. Shapes are given as fractions of it, but the thin outlines and
// the device box's corners are in fixed pixels and would not grow with it.
constexpr int kToolSize = 32;

// The flap's point lies 55% of the way down: a letter 16 high with its top at 8 has it at 16.8.
// The painter keeps this pen and brush afterwards, so a caller that draws on must set its own.
void drawEnvelope(QPainter& p, const QRectF& r, const QColor& paper)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    p.setBrush(paper);
    p.drawRect(r);
    const QPointF flap[] = { r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.55), r.topRight() };
    p.drawPolyline(flap, 3);
}

} // namespace

// A value outside the listed tools gets the custom device's picture, so the result is never blank.
QPixmap toolPicture(int tool)
{
    QPixmap pixmap(kToolSize, kToolSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = kToolSize;
    const QPen outline(QColor(30, 30, 30), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (tool) {
    case eToolSelect: {
        // The pointer's arrow.
        const QPointF arrow[] = { { s * 0.3, s * 0.1 }, { s * 0.3, s * 0.8 }, { s * 0.46, s * 0.64 },
            { s * 0.58, s * 0.9 }, { s * 0.68, s * 0.85 }, { s * 0.56, s * 0.6 }, { s * 0.78, s * 0.6 } };
        p.setPen(outline);
        p.setBrush(Qt::white);
        p.drawPolygon(arrow, 7);
        break;
    }
    case eToolMove: {
        // An open hand: the fingers and the thumb first, the palm over their roots.
        p.setPen(outline);
        p.setBrush(QColor(250, 215, 170));
        const double tops[] = { 0.2, 0.1, 0.12, 0.22 };
        // Fingers are 0.11 wide at steps of 0.12, which leaves a thin gap. Their lower ends fall
        // between 0.6 and 0.72, where the palm, from 0.45 to 0.88, covers them.
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(s * (0.3 + 0.12 * i), s * tops[i], s * 0.11, s * 0.5), s * 0.05, s * 0.05);
        // The thumb is turned about its root; without the restore the palm would be drawn shifted
        // and tilted too.
        p.save();
        p.translate(s * 0.34, s * 0.62);
        p.rotate(-35);
        p.drawRoundedRect(QRectF(-s * 0.28, -s * 0.06, s * 0.3, s * 0.12), s * 0.05, s * 0.05);
        p.restore();
        p.drawRoundedRect(QRectF(s * 0.3, s * 0.45, s * 0.47, s * 0.43), s * 0.12, s * 0.12);
        // A patch without an outline wipes out the palm's top edge, so that the fingers run into
        // the palm.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(s * 0.31, s * 0.44, s * 0.45, s * 0.08));
        break;
    }
    case eToolNote: {
        // A yellow note with its corner turned and lines of writing.
        const QPointF sheet[] = { { s * 0.15, s * 0.12 }, { s * 0.85, s * 0.12 }, { s * 0.85, s * 0.68 },
            { s * 0.65, s * 0.88 }, { s * 0.15, s * 0.88 } };
        p.setPen(outline);
        p.setBrush(QColor(255, 240, 120));
        p.drawPolygon(sheet, 5);
        p.setBrush(QColor(230, 205, 70));
        // The fold shares the sheet's two cut points, (0.85, 0.68) and (0.65, 0.88), so it fits
        // the slanted edge exactly.
        const QPointF corner[] = { { s * 0.85, s * 0.68 }, { s * 0.65, s * 0.68 }, { s * 0.65, s * 0.88 } };
        p.drawPolygon(corner, 3);
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        // The lines lie at 0.3, 0.44 and 0.58 of the height, all above the fold, which starts at
        // 0.68.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(s * 0.25, s * (0.3 + 0.14 * i)), QPointF(s * 0.75, s * (0.3 + 0.14 * i)));
        break;
    }
    case eToolDelete:
        // A red cross.
        p.setPen(QPen(QColor(120, 0, 0), s * 0.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        // The same strokes again with a thinner pen: (0.2 - 0.13) / 2 of 32 pixels leaves a dark
        // rim of about 1.1 pixels on each side.
        p.setPen(QPen(QColor(225, 30, 30), s * 0.13, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        break;
    case eToolInspect:
        // A magnifying glass.
        p.setPen(QPen(QColor(90, 60, 20), s * 0.14, Qt::SolidLine, Qt::RoundCap));
        // The handle goes first, so that the lens's rim covers its inner end.
        p.drawLine(QPointF(s * 0.6, s * 0.6), QPointF(s * 0.88, s * 0.88));
        p.setPen(QPen(QColor(40, 40, 40), s * 0.08));
        p.setBrush(QColor(190, 225, 250, 200));
        p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.52, s * 0.52));
        break;
    case eToolSimplePdu:
        // A closed letter.
        drawEnvelope(p, QRectF(s * 0.1, s * 0.25, s * 0.8, s * 0.5), QColor(255, 250, 230));
        break;
    case eToolComplexPdu:
        // A letter with a gear on it: a PDU whose fields are set by hand.
        drawEnvelope(p, QRectF(s * 0.06, s * 0.18, s * 0.72, s * 0.48), QColor(235, 240, 255));
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.setBrush(QColor(120, 140, 170));
        // Eight teeth, 45 degrees apart. Save and restore keep the turns from adding up, and the
        // disc of radius 0.16 drawn next hides the teeth's inner ends at 0.14.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(s * 0.72, s * 0.72);
            p.rotate(45.0 * i);
            p.drawRect(QRectF(-s * 0.04, -s * 0.22, s * 0.08, s * 0.08));
            p.restore();
        }
        p.drawEllipse(QPointF(s * 0.72, s * 0.72), s * 0.16, s * 0.16);
        // The gear's hole is painted in the letter's paper colour, not cut out.
        p.setBrush(QColor(235, 240, 255));
        p.drawEllipse(QPointF(s * 0.72, s * 0.72), s * 0.06, s * 0.06);
        break;
    case eToolCustomDevice:
    default:
        // A device box with a star: a device of the user's own.
        p.setPen(outline);
        p.setBrush(QColor(120, 170, 220));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.45, s * 0.8, s * 0.35), 3, 3);
        p.setBrush(QColor(255, 205, 40));
        {
            QPolygonF star;
            // Ten corners 36 degrees apart, alternately far out and near in, make five points. The
            // -90 puts the first at the top: 0.3 - 0.24 = 0.06 of the height, about 2 pixels down.
            for (int i = 0; i < 10; ++i) {
                const double radius = (i % 2 ? 0.1 : 0.24) * s;
                const double angle = (i * 36.0 - 90.0) * 3.14159265358979 / 180.0;
                star << QPointF(s * 0.5 + radius * std::cos(angle), s * 0.3 + radius * std::sin(angle));
            }
            p.drawPolygon(star);
        }
        break;
    }
    // The painter has to let go of the pixmap before it is handed out.
    p.end();
    return pixmap;
}

// Sizes below 1 are raised to 1, because a painter cannot draw on an empty pixmap.
QPixmap verticalGradient(int width, int height)
{
    QPixmap pixmap(qMax(1, width), qMax(1, height));
    QPainter p(&pixmap);
    QLinearGradient gradient(0, 0, 0, pixmap.height());
    gradient.setColorAt(0, QColor(250, 255, 252));
    gradient.setColorAt(1, QColor(199, 248, 218));
    p.fillRect(pixmap.rect(), gradient);
    p.end();
    return pixmap;
}

namespace {

// The fill matters: a new pixmap's content is undefined. The cursor shapes are given in pixels of
// this 24 by 24 square.
QPixmap cursorCanvas()
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

// Our own drawings, outlined in white so that they show on any background.
QPixmap cursorPicture(int index)
{
    QPixmap pixmap = cursorCanvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Draws the path twice: the coloured line, 2 wide, over a white one, 4 wide, leaves a white
    // rim of 1 pixel on each side.
    auto stroke = [&p](const QPainterPath& path, const QColor& colour) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
    QPainterPath path;
    // The numbers are places in the cursors table of drawnToolArt, so the two must change
    // together.
    switch (index) {
    case 0: // an open hand: four fingers and a thumb spread over the palm
    case 1: { // a closed hand: the fingers folded over the palm
        const bool open = index == 0;
        QPainterPath hand;
        hand.addRoundedRect(6, 11, 12, 10, 3, 3);
        // Fingers start at x 6.5, 9.5, 12.5 and 15.5. Open, they are 10 long, the outer two
        // starting 2 lower, at y 5; closed, they are all 4 long from y 9. Either way they reach
        // into the palm, which begins at y 11.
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
        // The hand does not use stroke because it needs a skin fill, set only for the second pass.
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
        // The lead starts a new line at the box's far corner, 8 + 7 = 15.
        path.moveTo(15, 15);
        path.cubicTo(20, 18, 16, 22, 22, 22);
        stroke(path, Qt::black);
        break;
    case 3: // a target with a cross
        path.addEllipse(QPointF(12, 12), 9, 9);
        // The cross's ends lie about 7 from the centre, inside the ring's radius of 9.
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
        // The ring's edge on the diagonal is at about 14.2, so the handle starts just outside it.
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

// Matching looks only at the path's end and ignores case, so "../art/PLToolbox/iHand.png" gives
// the hand. The slash put before each name demands a whole folder name, so a bare
// "PLToolbox/iHand.png" does not match.
QPixmap drawnToolArt(const QString& name)
{
    // Only the tool box's own art names: the folder and the file both count.
    struct Row {
        const char* suffix;
        int tool;
    };
    static const Row rows[] = { { "PLToolbox/iSelect.png", eToolSelect }, { "PLToolbox/iHand.png", eToolMove },
        { "PLToolbox/iNote.png", eToolNote }, { "PLToolbox/iDelete.png", eToolDelete },
        { "PLToolbox/iInspect.png", eToolInspect }, { "PLToolbox/iAddSimplePDU.png", eToolSimplePdu },
        { "userCreatedPDU/iAddComplexPacket.png", eToolComplexPdu },
        { "PLToolbox/Custom.png", eToolCustomDevice } };
    const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const Row& row : rows)
        if (path.endsWith(QLatin1Char('/') + QLatin1String(row.suffix), Qt::CaseInsensitive))
            return toolPicture(row.tool);
    // 80 is the tool box's fixed width.
    if (path.endsWith(QLatin1String("/Common/gVerticalGradient.png"), Qt::CaseInsensitive))
        return verticalGradient(80, 640);
    // The workspace tools' cursors, in the cursor bank's order.
    static const char* const cursors[] = { "Cursors/cOpenHand.xpm", "Cursors/cClosedHand.xpm",
        "Cursors/cConnect.xpm", "Cursors/cTargetX.xpm", "Cursors/cAddDevice.xpm", "Cursors/cInspect.xpm",
        "Cursors/cAddPacket.xpm" };
    // The place in the table is the picture's index: "Cursors/cConnect.xpm" is at 2 and gives the
    // plug.
    for (int i = 0; i < static_cast<int>(std::size(cursors)); ++i)
        if (path.endsWith(QLatin1Char('/') + QLatin1String(cursors[i]), Qt::CaseInsensitive))
            return cursorPicture(i);
    return QPixmap();
}

} // namespace Art
