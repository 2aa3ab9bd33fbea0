#include "gui/workspace/ComponentItem.h"

#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/workspace/ConnectionItem.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>

namespace {

constexpr double kLabelHeight = 30.0;
constexpr double kLabelWidth = 120.0;
const QColor kSelectedColour(70, 40, 10);

} // namespace

CComponentItem::CComponentItem(const QPixmap& picture, Device::CDevice* device)
    : m_picture(picture)
    , m_device(device)
{
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(false);
    // The silhouette: every pixel the picture covers in one solid colour.
    QImage silhouette = m_picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&silhouette);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(silhouette.rect(), kSelectedColour);
    painter.end();
    m_selectedPicture = QPixmap::fromImage(silhouette);
    // Only the picture's opaque pixels hit the device: not its transparent corners, not the label lines.
    const QImage image = m_picture.toImage();
    if (!image.hasAlphaChannel()) {
        m_hitShape.addRect(0, 0, image.width(), image.height());
        return;
    }
    QRegion opaque;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            while (x < image.width() && qAlpha(image.pixel(x, y)) == 0)
                ++x;
            const int from = x;
            while (x < image.width() && qAlpha(image.pixel(x, y)) != 0)
                ++x;
            if (x > from)
                opaque += QRect(from, y, x - from, 1);
        }
    }
    m_hitShape.addRegion(opaque);
}

CComponentItem::~CComponentItem()
{
    for (CConnectionItem* link : m_startLinks)
        link->detachEnds();
    for (CConnectionItem* link : m_endLinks)
        link->detachEnds();
}

QRectF CComponentItem::labelRect() const
{
    const double w = m_picture.width();
    return QRectF(w / 2 - kLabelWidth / 2, m_picture.height(), kLabelWidth, kLabelHeight);
}

QRectF CComponentItem::boundingRect() const
{
    return QRectF(0, 0, m_picture.width(), m_picture.height()).united(labelRect()).adjusted(-2, -2, 2, 2);
}

QPainterPath CComponentItem::shape() const
{
    return m_hitShape;
}

QString CComponentItem::modelLine() const
{
    if (!m_device || !m_device->getDescriptor())
        return QString();
    return QString::fromStdString(m_device->getDescriptor()->getModel());
}

void CComponentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_picture);
    // Hidden labels keep their place: the item's size and hit area stay the same.
    if (!COptions::instance().isDeviceLabelHidden()) {
        painter->setPen(Qt::black);
        QFont font(QStringLiteral("Verdana"));
        font.setPointSize(8);
        painter->setFont(font);
        const QString name = m_device ? m_device->getName() : QString();
        painter->drawText(labelRect(), Qt::AlignHCenter | Qt::AlignTop, modelLine() + QLatin1Char('\n') + name);
    }
    if (isSelected())
        painter->drawPixmap(0, 0, m_selectedPicture);
}

QPointF CComponentItem::centrePoint() const
{
    return pos() + QPointF(m_picture.width() / 2, m_picture.height() / 2);
}

void CComponentItem::centreOn(const QPointF& point)
{
    setPos(point.x() - m_picture.width() / 2, point.y() - m_picture.height() / 2);
}

void CComponentItem::removeLink(CConnectionItem* link)
{
    m_startLinks.erase(std::remove(m_startLinks.begin(), m_startLinks.end(), link), m_startLinks.end());
    m_endLinks.erase(std::remove(m_endLinks.begin(), m_endLinks.end(), link), m_endLinks.end());
}

QVariant CComponentItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionHasChanged) {
        for (CConnectionItem* link : m_startLinks)
            link->layoutEnds();
        for (CConnectionItem* link : m_endLinks)
            link->layoutEnds();
    }
    return QGraphicsItem::itemChange(change, value);
}
