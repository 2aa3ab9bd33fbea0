/*
 * Draws the canvas annotations (notes, lines, rectangles and ellipses), edits text in a box that
 * reports through signals, and reads or writes the cluster id of a canvas item. The shapes take
 * their colour through a shared base, and selection shows as red in the notes and ellipses. A note
 * can force its own repaint when its selection changes, through the free function that redraws an
 * item in the visible views. The two cluster id functions switch on the item's type, so callers
 * can handle mixed items through the plain graphics item pointer.
 */
#include "gui/workspace/CanvasItems.h"

#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <cmath>

CCanvasNote::CCanvasNote(const QColor& background, bool label)
    : CAnnotationFields(background)
    , m_label(label)
{
    // A label can't be selected, so it never takes the red selection colour.
    setFlag(ItemIsSelectable, !label);
    setSelected(false);
}

QRectF CCanvasNote::boundingRect() const
{
    const QRectF text = QGraphicsSimpleTextItem::boundingRect();
    // An empty note still has a place to click and to draw the editor over.
    return text.isEmpty() ? QRectF(0, 0, 8, 14) : text;
}

void CCanvasNote::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    if (m_fillBackground)
        painter->fillRect(boundingRect(), m_color);
    const QColor text = isSelected() ? QColor(255, 0, 0) : QColor(Qt::black);
    // Changing the brush schedules another paint, so it is set only when the colour differs;
    // otherwise painting would keep touching the item's state.
    if (brush().color() != text)
        setBrush(text);
    // The option is const and may be null, so the state is changed in a local copy.
    QStyleOptionGraphicsItem plain;
    if (option)
        plain = *option;
    // The base draws its own dashed selection frame; the red text marks the selection here.
    plain.state &= ~QStyle::State_Selected;
    QGraphicsSimpleTextItem::paint(painter, &plain, widget);
}

QVariant CCanvasNote::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // This change arrives after the selected state is stored, so the paint forced here already
    // sees the new value.
    if (change == ItemSelectedHasChanged && m_immediateRepaint)
        repaintItemAtOnce(this);
    return QGraphicsSimpleTextItem::itemChange(change, value);
}

void repaintItemAtOnce(QGraphicsItem* item)
{
    if (!item || !item->scene())
        return;
    const QRectF area = item->sceneBoundingRect().adjusted(-2, -2, 2, 2);
    // Unlike update(), repaint() draws before it returns. The scene area is mapped separately for
    // each view, since each may have its own scroll and zoom.
    for (QGraphicsView* view : item->scene()->views())
        if (view->isVisible())
            view->viewport()->repaint(view->mapFromScene(area).boundingRect());
}

CCanvasLine::CCanvasLine(const QColor& colour)
    : CAnnotationFields(colour)
{
    setFlag(ItemIsSelectable);
}

CCanvasRectangle::CCanvasRectangle(const QColor& colour, bool filled)
    : CAnnotationFields(colour)
    , m_filled(filled)
{
    setFlag(ItemIsSelectable);
}

CCanvasEllipse::CCanvasEllipse(const QColor& colour, const QPen& pen, bool outlineOnly, bool filled)
    : CAnnotationFields(colour)
    , m_outlineOnly(outlineOnly)
    , m_filled(filled)
{
    setFlag(ItemIsSelectable);
    setPen(pen);
    setSize(m_width, m_height);
}

// The members keep the signed sizes, while the rectangle uses their magnitudes. The corner is
// truncated towards zero: width 5 gives -2.5 + 0.5, so left is -2; width -10 gives -4.5, so left
// is -4 and the width is 10.
void CCanvasEllipse::setSize(double width, double height)
{
    m_width = width;
    m_height = height;
    const double w = std::fabs(width);
    const double h = std::fabs(height);
    setRect(QRectF(std::trunc(-w / 2 + 0.5), std::trunc(-h / 2 + 0.5), w, h));
}

void CCanvasEllipse::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(isSelected() ? QPen(Qt::red, pen().widthF(), Qt::DashLine) : pen());
    painter->setBrush(m_outlineOnly ? QBrush(Qt::NoBrush) : QBrush(m_color));
    painter->drawEllipse(rect());
}

CNoteEdit::CNoteEdit(QWidget* parent, const QString& name)
    : QTextEdit(parent)
{
    setObjectName(name);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptRichText(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTextEdit::textChanged, this, &CNoteEdit::redirectSignal);
}

void CNoteEdit::redirectSignal()
{
    // This is the overload that carries the text, not the base signal connected in the
    // constructor, so the slot doesn't trigger itself.
    emit textChanged(toPlainText());
    setFocus();
}

void CNoteEdit::focusOutEvent(QFocusEvent*)
{
    emit lostFocus();
}

void CNoteEdit::hideEvent(QHideEvent*)
{
    emit closed();
}

void CNoteEdit::keyPressEvent(QKeyEvent* event)
{
    // The base goes first, so a plain Return has already changed the text and sent textChanged
    // before returnPressed goes out.
    QTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit returnPressed();
}

QString itemClusterId(const QGraphicsItem* item)
{
    if (!item)
        return QString();
    // The casts rely on type() alone, so each class needs its own Type value. An unlisted type
    // gives an empty string, just as a null item does.
    switch (item->type()) {
    case CComponentItem::Type:
        return static_cast<const CComponentItem*>(item)->clusterId();
    case CClusterItem::Type:
        return static_cast<const CClusterItem*>(item)->getHolderId();
    case CCanvasNote::Type:
        return static_cast<const CCanvasNote*>(item)->getClusterId();
    case CCanvasLine::Type:
        return static_cast<const CCanvasLine*>(item)->getClusterId();
    case CCanvasRectangle::Type:
        return static_cast<const CCanvasRectangle*>(item)->getClusterId();
    case CCanvasEllipse::Type:
        return static_cast<const CCanvasEllipse*>(item)->getClusterId();
    default:
        return QString();
    }
}

void setItemClusterId(QGraphicsItem* item, const QString& id)
{
    if (!item)
        return;
    // Keep these cases in step with itemClusterId: an id set on an unlisted type is dropped
    // silently.
    switch (item->type()) {
    case CComponentItem::Type:
        static_cast<CComponentItem*>(item)->setClusterId(id);
        break;
    case CClusterItem::Type:
        static_cast<CClusterItem*>(item)->setHolderId(id);
        break;
    case CCanvasNote::Type:
        static_cast<CCanvasNote*>(item)->setClusterId(id);
        break;
    case CCanvasLine::Type:
        static_cast<CCanvasLine*>(item)->setClusterId(id);
        break;
    case CCanvasRectangle::Type:
        static_cast<CCanvasRectangle*>(item)->setClusterId(id);
        break;
    case CCanvasEllipse::Type:
        static_cast<CCanvasEllipse*>(item)->setClusterId(id);
        break;
    default:
        break;
    }
}
