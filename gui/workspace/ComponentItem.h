#pragma once

#include <QtGui/QPainterPath>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsItem>

#include <vector>

namespace Device {
class CDevice;
}
class CConnectionItem;

// A device on the logical view: its picture, its name and its model line below it. It moves its links with
// it. It does not own the device: the view removes the device from the network when the user deletes it.
class CComponentItem : public QGraphicsItem
{
public:
    enum { Type = 1100 };

    CComponentItem(const QPixmap& picture, Device::CDevice* device);
    ~CComponentItem() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    Device::CDevice* getDevice() const { return m_device; }
    QSize getImageSize() const { return m_picture.size(); }
    const QPixmap& getPicture() const { return m_picture; }
    // The centre of the picture, in scene coordinates.
    QPointF centrePoint() const;
    // Moves the icon so that the picture's centre lies on the point (integer halves).
    void centreOn(const QPointF& point);
    QString modelLine() const;
    // The picture with its opaque part painted over in the selection colour, shown while selected.
    const QPixmap& selectedPicture() const { return m_selectedPicture; }

    // The model and name lines under the picture, relative to the picture's top left corner; the item is as
    // wide as the widest of the picture and the lines, all centred on the picture.
    QRectF modelRect() const { return m_modelRect; }
    QRectF nameRect() const { return m_nameRect; }
    // Lays the name line out again when the device's name changed since it was last laid out; the item keeps
    // its height. Drawing calls it (deferred) on its own.
    void updateLabels();
    static QFont labelFont();

    const std::vector<CConnectionItem*>& startLinks() const { return m_startLinks; }
    const std::vector<CConnectionItem*>& endLinks() const { return m_endLinks; }
    void addStartLink(CConnectionItem* link) { m_startLinks.push_back(link); }
    void addEndLink(CConnectionItem* link) { m_endLinks.push_back(link); }
    void removeLink(CConnectionItem* link);

    QString clusterId() const { return m_clusterId; }
    void setClusterId(const QString& id) { m_clusterId = id; }
    // Set by the selection sets: while on, a change of selection repaints the icon at once.
    bool immediateRepaint() const { return m_immediateRepaint; }
    void setImmediateRepaint(bool on) { m_immediateRepaint = on; }
    QPointF keyPoint() const { return m_keyPoint; }
    void setKeyPoint(const QPointF& point) { m_keyPoint = point; }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    QString shownName() const;
    void layoutName(const QString& name);

    QPixmap m_picture;
    QPixmap m_selectedPicture;
    QPainterPath m_hitShape;
    Device::CDevice* m_device;
    std::vector<CConnectionItem*> m_startLinks;
    std::vector<CConnectionItem*> m_endLinks;
    QString m_clusterId = QStringLiteral("1-1");
    QPointF m_keyPoint;
    QRectF m_modelRect;
    QRectF m_nameRect;
    // The name the name line was laid out for; null until the first layout.
    QString m_shownName;
    double m_width = 0;
    bool m_relayoutQueued = false;
    bool m_immediateRepaint = true;
};
