#include "gui/shell/PixmapStore.h"

#include <QtCore/QFileInfo>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace Art {
namespace {

constexpr int kToolSize = 32;

void drawEnvelope(QPainter& p, const QRectF& r, const QColor& paper)
{
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    p.setBrush(paper);
    p.drawRect(r);
    const QPointF flap[] = { r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.55), r.topRight() };
    p.drawPolyline(flap, 3);
}

} // namespace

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
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(s * (0.3 + 0.12 * i), s * tops[i], s * 0.11, s * 0.5), s * 0.05, s * 0.05);
        p.save();
        p.translate(s * 0.34, s * 0.62);
        p.rotate(-35);
        p.drawRoundedRect(QRectF(-s * 0.28, -s * 0.06, s * 0.3, s * 0.12), s * 0.05, s * 0.05);
        p.restore();
        p.drawRoundedRect(QRectF(s * 0.3, s * 0.45, s * 0.47, s * 0.43), s * 0.12, s * 0.12);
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
        const QPointF corner[] = { { s * 0.85, s * 0.68 }, { s * 0.65, s * 0.68 }, { s * 0.65, s * 0.88 } };
        p.drawPolygon(corner, 3);
        p.setPen(QPen(QColor(90, 90, 90), 1.2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(s * 0.25, s * (0.3 + 0.14 * i)), QPointF(s * 0.75, s * (0.3 + 0.14 * i)));
        break;
    }
    case eToolDelete:
        // A red cross.
        p.setPen(QPen(QColor(120, 0, 0), s * 0.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        p.setPen(QPen(QColor(225, 30, 30), s * 0.13, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
        break;
    case eToolInspect:
        // A magnifying glass.
        p.setPen(QPen(QColor(90, 60, 20), s * 0.14, Qt::SolidLine, Qt::RoundCap));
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
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(s * 0.72, s * 0.72);
            p.rotate(45.0 * i);
            p.drawRect(QRectF(-s * 0.04, -s * 0.22, s * 0.08, s * 0.08));
            p.restore();
        }
        p.drawEllipse(QPointF(s * 0.72, s * 0.72), s * 0.16, s * 0.16);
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
            for (int i = 0; i < 10; ++i) {
                const double radius = (i % 2 ? 0.1 : 0.24) * s;
                const double angle = (i * 36.0 - 90.0) * 3.14159265358979 / 180.0;
                star << QPointF(s * 0.5 + radius * std::cos(angle), s * 0.3 + radius * std::sin(angle));
            }
            p.drawPolygon(star);
        }
        break;
    }
    p.end();
    return pixmap;
}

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
    if (path.endsWith(QLatin1String("/Common/gVerticalGradient.png"), Qt::CaseInsensitive))
        return verticalGradient(80, 640);
    return QPixmap();
}

} // namespace Art
