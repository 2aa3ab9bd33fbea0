#pragma once

#include "gui/workspace/PduPicture.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsItem>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class CClusterObject;
class CComponentItem;
class CLogicalWorkspace;
class QGraphicsScene;
namespace Device {
class CDevice;
}

// A rectangle that draws a picture with its top-left corner at the item's position. It may move by a
// velocity of its own, once per canvas advance (in the second phase).
class CImagedCanvasItem : public QGraphicsItem, public CPduPicture
{
public:
    // Added to the canvas at the given z.
    CImagedCanvasItem(const QPixmap& picture, QGraphicsScene* canvas, double z);
    ~CImagedCanvasItem() override;

    int type() const override { return CPduPicture::Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void advance(int phase) override;

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    QPointF velocity() const { return m_velocity; }
    void setVelocity(const QPointF& velocity) { m_velocity = velocity; }

private:
    QPixmap m_picture;
    QPointF m_velocity;
};

// The PDU picture in its traffic's colour, of which only a band of rows is shown while it fills or empties.
class CPacketItem : public CImagedCanvasItem
{
public:
    CPacketItem(const QPixmap& picture, QGraphicsScene* canvas, double z, Traffic::CFrameInstance* frame,
        const QColor& colour, bool fillFromTop);
    ~CPacketItem() override;

    Traffic::CFrameInstance* frameInstance() const override { return m_frame; }
    const QColor& colour() const { return m_colour; }
    // Shows the top (from the top) or bottom rows for the fraction; a fraction outside 0..1 changes nothing.
    void setFill(double fraction);
    // The rows shown, as the last fill left them (all at first).
    int shownRows() const { return m_shownRows; }

private:
    QPixmap m_full;
    QColor m_colour;
    Traffic::CFrameInstance* m_frame;
    bool m_fillFromTop;
    int m_shownRows;
};

// One dot of the stream along the link.
class CSignalItem : public CImagedCanvasItem
{
public:
    CSignalItem(QGraphicsScene* canvas, double z, const QColor& colour);
    ~CSignalItem() override;
};

// The animated status picture: its frames turn one per advance once the PDU has arrived.
class CPacketStatusSprite : public CImagedCanvasItem
{
public:
    CPacketStatusSprite(const QList<QPixmap>& frames, QGraphicsScene* canvas, double z,
        Traffic::CFrameInstance* frame, int status);
    ~CPacketStatusSprite() override;

    Traffic::CFrameInstance* frameInstance() const override { return m_frame; }
    int status() const { return m_status; }
    int frame() const { return m_index; }
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    // The next frame, the first after the last.
    void nextFrame();

private:
    QList<QPixmap> m_frames;
    Traffic::CFrameInstance* m_frame;
    int m_status;
    int m_index = 0;
};

// Draws one frame instance on the logical view: for a PDU that came over a link the hop from the previous
// device (the picture there empties, dots run along the link, the picture at the device fills), then the
// status picture; for one created inside the device the final state at once. It counts canvas advances, never
// the clock, and owns every item it shows.
class CPacketAnimationManager : public QGraphicsItem
{
public:
    // The k-th (index) of the count PDUs drawn at the same device; the speed is read once, here.
    CPacketAnimationManager(CLogicalWorkspace* view, Traffic::CFrameInstance* frame, int index, int count,
        bool animated, double speed);
    ~CPacketAnimationManager() override;

    QRectF boundingRect() const override { return QRectF(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }
    void advance(int phase) override;

    void setHidden(bool hidden);
    void pause();
    void resume();
    // Deletes the pictures, the dots and the status picture; the manager itself is the caller's to delete.
    void deleteItems();

    Traffic::CFrameInstance* frameInstance() const { return m_frame; }
    unsigned tick() const { return m_tick; }
    unsigned partA() const { return m_a; }
    unsigned partB() const { return m_b; }
    unsigned partC() const { return m_c; }
    unsigned hop() const { return m_hop; }
    unsigned total() const { return m_total; }
    bool isPaused() const { return m_paused; }
    bool isHidden() const { return m_hidden; }
    bool isAnimated() const { return m_animated; }
    QPoint startPoint() const { return m_start; }
    QPoint endPoint() const { return m_end; }
    CPacketItem* leavingPicture() const { return m_leaving; }
    CPacketItem* arrivingPicture() const { return m_arriving; }
    CImagedCanvasItem* emptyPicture() const { return m_empty; }
    CPacketStatusSprite* statusPicture() const { return m_status; }
    const std::deque<CSignalItem*>& trail() const { return m_trail; }

    // The parts of a hop at a speed, in advances: A (the dots' travel), B (dots are sent), C (the status
    // shows); each at least 1, so that no speed divides by zero.
    static unsigned partsFor(double speed, unsigned* b, unsigned* c);
    // The offset of the k-th of n pictures in the 50 x 50 square they share.
    static QPoint gridOffset(int index, int count);
    // The status a frame instance's marks choose, or -1 for none.
    static int statusOf(const Traffic::CFrameInstance* frame);

protected:
    // How far the PDU has travelled at the current step, in percent.
    virtual std::uint64_t currentProgress() const;

private:
    Device::CDevice* device() const;
    Device::CDevice* previousDevice() const;
    // Where an end lies: the icon's centre, the centre of the cluster icon that holds it, or off the view.
    bool placeEnd(CComponentItem* icon, CComponentItem* otherIcon, QPoint* point) const;
    bool iconPoint(CComponentItem* icon, QPoint* point) const;
    void layoutEnds();
    void relayout();
    bool endMoved() const;
    bool startMoved() const;
    void showFinalState();
    void showStatus();
    void setTravelVelocity();
    void setItemsVisible(bool visible);
    QPointF travelVelocity() const;
    void retire(QGraphicsItem* item);
    void emptyGraveyard();

    CLogicalWorkspace* m_view;
    QGraphicsScene* m_canvas;
    Traffic::CFrameInstance* m_frame;
    int m_index;
    int m_count;
    bool m_animated;
    unsigned m_tick = 0;
    double m_speed;
    unsigned m_a = 1;
    unsigned m_b = 1;
    unsigned m_c = 1;
    unsigned m_hop = 2;
    unsigned m_total = 3;
    CPacketItem* m_leaving = nullptr;
    CPacketItem* m_arriving = nullptr;
    CImagedCanvasItem* m_empty = nullptr;
    CPacketStatusSprite* m_status = nullptr;
    std::deque<CSignalItem*> m_trail;
    // Items taken off the canvas during an advance; the canvas may still reach them in that advance.
    std::vector<QGraphicsItem*> m_graveyard;
    QPoint m_start;
    QPoint m_end;
    bool m_hasEnd = false;
    CComponentItem* m_deviceIcon = nullptr;
    CComponentItem* m_previousIcon = nullptr;
    CClusterObject* m_viewCluster = nullptr;
    QColor m_colour;
    bool m_paused = false;
    bool m_hidden = false;
};
