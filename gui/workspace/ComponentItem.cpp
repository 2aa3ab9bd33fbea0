/*
 * Draws a device as a picture with its model and name below it, and keeps the attached links in
 * step with it. The constructor works out the label lines, the selection silhouette and the hit
 * shape once; later only the name line is laid out again. A rename is noticed while painting,
 * which queues updateLabels, and that in turn tells the device windows and the logical views.
 * Links are listed here but not owned: they add and remove themselves, and moving the icon lays
 * them out again.
 */
#include "gui/workspace/ComponentItem.h"

#include "documents/Options.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ConnectionItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtCore/QMetaObject>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace {

const QColor kSelectedColour(70, 40, 10);

} // namespace

CComponentItem::CComponentItem(const QPixmap& picture, Device::CDevice* device)
    : m_picture(picture)
    , m_device(device)
{
    // Without this flag Qt does not report position changes to itemChange, and the links would
    // stay behind when the icon moves.
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(false);
    // The model line is laid out once; the name line again whenever the name changes. Without a device the
    // item is its picture alone.
    m_width = m_picture.width();
    if (m_device) {
        const QFontMetrics metrics(labelFont());
        const double modelWidth = metrics.horizontalAdvance(modelLine()) + 6;
        m_modelRect = QRectF(std::floor(m_picture.width() / 2.0 - modelWidth / 2), m_picture.height(),
            modelWidth, metrics.height() - 1);
        layoutName(shownName());
    } else {
        m_modelRect = m_nameRect = QRectF(0, m_picture.height(), 0, 0);
        // Empty but not null, since null marks a name line that was never laid out.
        m_shownName = QStringLiteral("");
    }
    // The silhouette: every pixel the picture covers in one solid colour.
    QImage silhouette = m_picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QPainter painter(&silhouette);
    // SourceIn keeps the alpha already in the image and replaces just the colour, so
    // half-transparent edges stay half transparent.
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
    // Each row is cut into runs of pixels whose alpha is not 0. A row with alphas 0 0 255 255 0
    // gives one rectangle at x = 2, two wide and one high.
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
    if (m_device)
        deviceWindows()->forgetDeviceDialogPage(m_device);
    // Detaching clears the link's pointers to its icons, so a link that outlives this icon no
    // longer calls it. It leaves these lists alone, so looping over them is fine.
    for (CConnectionItem* link : m_startLinks)
        link->detachEnds();
    for (CConnectionItem* link : m_endLinks)
        link->detachEnds();
}

QFont CComponentItem::labelFont()
{
    // Built on the first call rather than at program start, because Qt wants fonts made after the
    // application object exists.
    static const QFont font = [] {
        QFont f(QStringLiteral("Verdana"));
        f.setPointSize(8);
        return f;
    }();
    return font;
}

QString CComponentItem::shownName() const
{
    return m_device ? m_device->getName() : QString();
}

void CComponentItem::layoutName(const QString& name)
{
    const QFontMetrics metrics(labelFont());
    const double nameWidth = metrics.horizontalAdvance(name) + 6;
    // The first layout adds the line under the model line; later ones keep its top and the item's height.
    const double top = m_shownName.isNull() ? m_modelRect.bottom() + 1 : m_nameRect.top();
    m_shownName = name.isNull() ? QStringLiteral("") : name;
    m_nameRect
        = QRectF(std::floor(m_picture.width() / 2.0 - nameWidth / 2), top, nameWidth, metrics.height() - 1);
    // The width can shrink again after a shorter name, but not below the picture or the model
    // line.
    m_width = std::max({ double(m_picture.width()), m_modelRect.width(), nameWidth });
}

void CComponentItem::updateLabels()
{
    // Cleared before the early return, so a later paint can queue again even when there was
    // nothing to do now.
    m_relayoutQueued = false;
    const QString name = shownName();
    if (!m_device || name == m_shownName)
        return;
    // The scene must hear of the change while boundingRect still gives the old area, or parts of
    // the old label could stay on screen.
    prepareGeometryChange();
    layoutName(name);
    update();
    deviceWindows()->deviceRenamed(m_device);
    if (QGraphicsScene* canvas = scene())
        for (QGraphicsView* view : canvas->views())
            if (auto* logical = qobject_cast<CLogicalWorkspace*>(view))
                emit logical->deviceRenamed(m_device);
}

QRectF CComponentItem::boundingRect() const
{
    // For a picture 50 wide and a widest line of 70 the left edge is floor(25 - 35) = -10, before
    // the margin of 2.
    const double left = std::floor(m_picture.width() / 2.0 - m_width / 2);
    const double height = m_device ? m_nameRect.bottom() + 1 : m_picture.height();
    return QRectF(left, 0, m_width, height).adjusted(-2, -2, 2, 2);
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
    const QString name = shownName();
    // The geometry cannot change while the scene paints: lay the new name out once this paint is over.
    if (m_device && name != m_shownName && !m_relayoutQueued && scene()) {
        m_relayoutQueued = true;
        QGraphicsScene* canvas = scene();
        QMetaObject::invokeMethod(
            canvas,
            [canvas, item = static_cast<QGraphicsItem*>(this)] {
                // The icon may be deleted before the queued call runs, so its pointer is just
                // compared with the scene's items before it is used. With the canvas as context,
                // Qt drops the call if the scene itself goes.
                if (canvas->items().contains(item))
                    if (auto* icon = qgraphicsitem_cast<CComponentItem*>(item))
                        icon->updateLabels();
            },
            Qt::QueuedConnection);
    }
    painter->drawPixmap(0, 0, m_picture);
    // Hidden labels keep their place: the item's size and hit area stay the same.
    if (m_device && !COptions::instance().isDeviceLabelHidden()) {
        painter->setPen(Qt::black);
        painter->setFont(labelFont());
        painter->drawText(m_modelRect, Qt::AlignCenter, modelLine());
        painter->drawText(m_nameRect, Qt::AlignCenter, name);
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
    // Uses the same integer halves as centrePoint, so centring an icon on its own centre does not
    // move it, even with an odd picture size such as 33 (half is 16).
    setPos(point.x() - m_picture.width() / 2, point.y() - m_picture.height() / 2);
}

void CComponentItem::removeLink(CConnectionItem* link)
{
    // Looks in both lists, as the caller does not say which end it is; a link in neither changes
    // nothing.
    m_startLinks.erase(std::remove(m_startLinks.begin(), m_startLinks.end(), link), m_startLinks.end());
    m_endLinks.erase(std::remove(m_endLinks.begin(), m_endLinks.end(), link), m_endLinks.end());
}

QVariant CComponentItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Sent after the move, so centrePoint already gives the new place when the links read it.
    if (change == ItemPositionHasChanged) {
        for (CConnectionItem* link : m_startLinks)
            link->layoutEnds();
        for (CConnectionItem* link : m_endLinks)
            link->layoutEnds();
    }
    if (change == ItemSelectedHasChanged && m_immediateRepaint)
        repaintItemAtOnce(this);
    return QGraphicsItem::itemChange(change, value);
}
