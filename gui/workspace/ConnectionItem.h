#pragma once

#include <QtGui/QPen>
#include <QtGui/QPolygonF>
#include <QtWidgets/QGraphicsItem>

class CComponentItem;
namespace Link {
class CLink;
class CCable;
}
namespace Port {
class CPort;
}

// A link on the logical view between two device icons, in the shape and pen of its cable kind, with a light
// near each end in the colour of the port's light. Built without ends it is the line that follows the mouse
// while wiring. It never owns its link.
class CConnectionItem : public QGraphicsItem
{
public:
    enum { Type = 1101 };
    enum CONNECT_TYPES {
        CONNECT_STRAIGHT = 8100,
        CONNECT_CROSS = 8101,
        CONNECT_FIBER = 8103,
        CONNECT_PHONE = 8104,
        CONNECT_SERIAL = 8106,
        CONNECT_AUTOMATIC = 8107,
        CONNECT_CONSOLE = 8108,
        CONNECT_WIRELESS = 8109,
        CONNECT_COAXIAL = 8110
    };

    CConnectionItem(CComponentItem* from, CComponentItem* to, CONNECT_TYPES type, Link::CLink* link);
    ~CConnectionItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void setEndPoints(const QPointF& start, const QPointF& end);
    // Follows the end icons (and spreads links between the same two icons side by side).
    void layoutEnds();
    QPointF getStartPoint() const { return m_start; }
    QPointF getEndPoint() const { return m_end; }
    CONNECT_TYPES getConnectType() const { return m_type; }
    Link::CLink* getLink() const { return m_link; }
    CComponentItem* fromItem() const { return m_from; }
    CComponentItem* toItem() const { return m_to; }
    // The end icons are going: forget them without touching their lists.
    void detachEnds();
    bool hasLights() const { return m_lightsShown; }
    QPointF lightPoint(int end) const { return end == 0 ? m_light1 : m_light2; }
    // The colour a port's light value is drawn in.
    static QColor lightColour(int light);
    static QPen penOf(CONNECT_TYPES type);
    // The connect type a cable's kind decides.
    static CONNECT_TYPES connectTypeOf(const Link::CCable* cable);
    void invalidateLights();
    // The port labels show for the next 200 drawings (the mouse rests on the link), or always when the
    // preferences say so.
    void showPortLabels();
    bool labelsShown() const;
    // A port's label: the short type and number for routers, switches, clouds and bridges, else its name.
    static QString portLabel(const Port::CPort* port);
    // Whether the port is the clock (DCE) end of a serial cable: its label shows the clock picture first.
    static bool isClockEnd(const Port::CPort* port);
    QRectF labelRect(int end) const;
    // The keyboard's highlight: the shape of another link, drawn over it.
    void setHighlightShape(const QPointF& start, const QPointF& end, CONNECT_TYPES type)
    {
        m_type = type;
        m_highlight = true;
        setEndPoints(start, end);
    }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;

private:
    Port::CPort* endPort(int end) const;

    CComponentItem* m_from;
    CComponentItem* m_to;
    CONNECT_TYPES m_type;
    Link::CLink* m_link;
    QPointF m_start;
    QPointF m_end;
    QPolygonF m_path;
    QPolygonF m_area;
    QPointF m_light1;
    QPointF m_light2;
    bool m_lightsShown = false;
    unsigned m_labelCountdown = 0;
    bool m_highlight = false;
};
