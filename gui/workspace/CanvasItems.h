#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QGraphicsEllipseItem>
#include <QtWidgets/QGraphicsLineItem>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsSimpleTextItem>
#include <QtWidgets/QTextEdit>

// What notes and drawn shapes all carry: a colour, the cluster they belong to, and the flag the selection sets
// hand them (while on, a note repaints at once when its selection changes; a shape is drawn with the next update).
class CAnnotationFields
{
public:
    explicit CAnnotationFields(const QColor& colour) : m_color(colour) {}
    QColor& getColor() { return m_color; }
    void setColor(const QColor& colour) { m_color = colour; }
    QString getClusterId() const { return m_clusterId; }
    void setClusterId(const QString& id) { m_clusterId = id; }
    bool immediateRepaint() const { return m_immediateRepaint; }
    void setImmediateRepaint(bool on) { m_immediateRepaint = on; }

protected:
    QColor m_color;
    QString m_clusterId;
    bool m_immediateRepaint = true;
};

// A note: free text on the logical canvas over a filled background. Labels (port labels, activity texts) are
// notes the system places; they are never saved, picked or edited.
class CCanvasNote : public QGraphicsSimpleTextItem, public CAnnotationFields
{
public:
    enum { Type = 1102 };

    CCanvasNote(const QColor& background, bool label);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setFillBackground(bool fill) { m_fillBackground = fill; }
    bool isLabel() const { return m_label; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool m_fillBackground = true;
    bool m_label;
};

// The drawn shapes; each belongs to a cluster like every item of the view.
class CCanvasLine : public QGraphicsLineItem, public CAnnotationFields
{
public:
    enum { Type = 1106 };
    explicit CCanvasLine(const QColor& colour);
    int type() const override { return Type; }
    bool isLabel() const { return false; }
    // The two ends on the canvas, with any move of the line included.
    QPointF sceneStart() const { return mapToScene(line().p1()); }
    QPointF sceneEnd() const { return mapToScene(line().p2()); }
};

class CCanvasRectangle : public QGraphicsRectItem, public CAnnotationFields
{
public:
    enum { Type = 1105 };
    CCanvasRectangle(const QColor& colour, bool filled);
    int type() const override { return Type; }
    bool isLabel() const { return false; }
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled) { m_filled = filled; }
    // The rectangle on the canvas: its top-left corner and size, with any move included.
    QRectF sceneRectangle() const { return rect().translated(pos()); }

private:
    bool m_filled;
};

// Stands centred on its position; its size is width by height.
class CCanvasEllipse : public QGraphicsEllipseItem, public CAnnotationFields
{
public:
    enum { Type = 1107 };
    CCanvasEllipse(const QColor& colour, const QPen& pen, bool outlineOnly, bool filled);
    int type() const override { return Type; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    bool isLabel() const { return false; }
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled) { m_filled = filled; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setSize(double width, double height);

private:
    bool m_outlineOnly;
    bool m_filled;
    double m_width = 32;
    double m_height = 32;
};

// The editor that floats over a note (or a cluster's name) while it is typed.
class CNoteEdit : public QTextEdit
{
    Q_OBJECT
public:
    CNoteEdit(QWidget* parent, const QString& name);

signals:
    void textChanged(const QString& text);
    void closed();
    void lostFocus();
    void returnPressed();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void redirectSignal();
};

// Repaints the item's area in every view now rather than with the next update.
void repaintItemAtOnce(QGraphicsItem* item);

// The cluster id an item of the view records (a cluster icon's holder id); empty for other items.
QString itemClusterId(const QGraphicsItem* item);
void setItemClusterId(QGraphicsItem* item, const QString& id);
