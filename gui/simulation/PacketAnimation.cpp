/*
 * Animates one frame instance on the logical canvas by counting canvas advances. The small items
 * paint a pixmap and move themselves in phase 1; the manager creates them, sets their velocities
 * and steps m_tick, which decides what is visible. Its constructor works out the part lengths,
 * makes the pictures and lays out both ends, going straight to the final state when there is no
 * hop to draw. On an advance it first follows moved icons and checks the progress; then phase 0
 * works the hop and phase 1 turns the status picture.
 */
#include "gui/simulation/PacketAnimation.h"

#include "documents/Options.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "gui/simulation/AnimationController.h"
#include "gui/simulation/PduArt.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>
#include <cmath>

// --- CImagedCanvasItem ---

CImagedCanvasItem::CImagedCanvasItem(const QPixmap& picture, QGraphicsScene* canvas, double z)
    : m_picture(picture)
{
    setZValue(z);
    // A null canvas is allowed: the item then belongs to no scene.
    if (canvas)
        canvas->addItem(this);
}

CImagedCanvasItem::~CImagedCanvasItem() = default;

QRectF CImagedCanvasItem::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_picture.size());
}

void CImagedCanvasItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->drawPixmap(0, 0, m_picture);
}

void CImagedCanvasItem::advance(int phase)
{
    // As the canvas moved its items: by the velocity, once per advance.
    if (phase == 1 && !m_velocity.isNull())
        moveBy(m_velocity.x(), m_velocity.y());
}

void CImagedCanvasItem::setPicture(const QPixmap& picture)
{
    // The scene must hear of a new bounding rectangle before it changes, or its index keeps the
    // old one.
    if (picture.size() != m_picture.size())
        prepareGeometryChange();
    m_picture = picture;
    update();
}

// --- CPacketItem ---

namespace {

// The colour goes down first and the picture over it, so the colour stays visible only where the
// picture is transparent.
QPixmap colouredUnder(const QPixmap& picture, const QColor& colour)
{
    QPixmap made(picture.size());
    made.fill(colour);
    QPainter painter(&made);
    painter.drawPixmap(0, 0, picture);
    return made;
}

} // namespace

// The base is built first, so m_full takes the already coloured picture from it. That copy stays
// whole, because setFill replaces the base's picture with a cut-down one.
CPacketItem::CPacketItem(const QPixmap& picture, QGraphicsScene* canvas, double z, Traffic::CFrameInstance* frame,
    const QColor& colour, bool fillFromTop)
    : CImagedCanvasItem(colouredUnder(picture, colour), canvas, z)
    , m_full(CImagedCanvasItem::picture())
    , m_colour(colour)
    , m_frame(frame)
    , m_fillFromTop(fillFromTop)
    , m_shownRows(m_full.height())
{
}

CPacketItem::~CPacketItem() = default;

// Cuts the shown band from m_full each time, so fills do not build on each other. With 20 rows and
// a fraction of 0.25, filling from the top shows rows 0 to 4; otherwise the bottom 15 rows stay,
// from row 5 down, and the picture drains from its top.
void CPacketItem::setFill(double fraction)
{
    if (fraction < 0 || fraction > 1)
        return;
    const int height = m_full.height();
    int rows = 0;
    int first = 0;
    if (m_fillFromTop) {
        rows = static_cast<int>(std::floor(fraction * height + 0.5));
    } else {
        rows = static_cast<int>(std::floor(height * (1 - fraction) + 0.5));
        first = height - rows;
    }
    rows = std::clamp(rows, 0, height);
    // The pixmap keeps the full size and leaves the other rows transparent, so the item's bounds
    // stay the same and the band stays in place.
    QPixmap shown(m_full.size());
    shown.fill(Qt::transparent);
    if (rows > 0) {
        QPainter painter(&shown);
        painter.drawPixmap(QPoint(0, first), m_full, QRect(0, first, m_full.width(), rows));
    }
    m_shownRows = rows;
    setPicture(shown);
}

// --- CSignalItem ---

namespace {

QPixmap dot(const QColor& colour)
{
    QPixmap picture(5, 5);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(colour);
    painter.setBrush(colour);
    // Qt counts these angles in sixteenths of a degree, so 5760 is a full circle. The outline adds
    // a pixel to the right and below, which is why a 4 x 4 rectangle fills the 5 x 5 picture.
    painter.drawPie(QRect(0, 0, 4, 4), 0, 5760);
    return picture;
}

} // namespace

CSignalItem::CSignalItem(QGraphicsScene* canvas, double z, const QColor& colour)
    : CImagedCanvasItem(dot(colour), canvas, z)
{
}

CSignalItem::~CSignalItem() = default;

// --- CPacketStatusSprite ---

CPacketStatusSprite::CPacketStatusSprite(const QList<QPixmap>& frames, QGraphicsScene* canvas, double z,
    Traffic::CFrameInstance* frame, int status)
    : CImagedCanvasItem(frames.isEmpty() ? QPixmap() : frames.front(), canvas, z)
    , m_frames(frames)
    , m_frame(frame)
    , m_status(status)
{
}

CPacketStatusSprite::~CPacketStatusSprite() = default;

void CPacketStatusSprite::nextFrame()
{
    // Without frames the modulo below would divide by zero.
    if (m_frames.isEmpty())
        return;
    m_index = (m_index + 1) % static_cast<int>(m_frames.size());
    setPicture(m_frames[m_index]);
}

// --- CPacketAnimationManager ---

unsigned CPacketAnimationManager::partsFor(double speed, unsigned* b, unsigned* c)
{
    // Truncated as the speed's products are; at least one advance each, so that no speed divides by zero.
    const auto part = [speed](double advances) {
        const double value = speed * advances;
        return value < 1 ? 1u : static_cast<unsigned>(value);
    };
    if (b)
        *b = part(90);
    if (c)
        *c = part(40);
    return part(30);
}

// Lays the pictures out row by row in the smallest square grid that holds count. For count 5 the
// side is 3 and the cell 50 / 3 = 16, so index 4 lands at (16, 16). Above 2500 pictures the cell
// becomes 0 and they all share one point.
QPoint CPacketAnimationManager::gridOffset(int index, int count)
{
    if (count < 1 || index < 0)
        return QPoint();
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const int cell = 50 / side;
    return QPoint((index % side) * cell, (index / side) * cell);
}

// The first mark that matches wins, so the order of the tests is the priority: a frame both
// accepted and dropped shows as accepted.
int CPacketAnimationManager::statusOf(const Traffic::CFrameInstance* frame)
{
    if (!frame)
        return -1;
    if (frame->isAccepted())
        return PduArt::eAccepted;
    if (frame->isBuffered())
        return PduArt::eBuffered;
    if (frame->isCollided() || frame->isCollision())
        return PduArt::eCollided;
    if (frame->isUnexpected())
        return PduArt::eUnexpected;
    if (frame->isDropped())
        return PduArt::eDropped;
    if (frame->isNotForwarded())
        return PduArt::eNotForwarded;
    return -1;
}

CPacketAnimationManager::CPacketAnimationManager(CLogicalWorkspace* view, Traffic::CFrameInstance* frame, int index,
    int count, bool animated, double speed)
    : m_view(view)
    , m_canvas(view ? view->canvas() : nullptr)
    , m_frame(frame)
    , m_index(index)
    , m_count(count)
    , m_animated(animated)
    , m_speed(speed)
{
    // The lengths come before layoutEnds, whose velocity divides by m_a. At speed 1 they are 30,
    // 90 and 40, giving a hop of 120 and a total of 160.
    m_a = partsFor(m_speed, &m_b, &m_c);
    m_hop = m_a + m_b;
    m_total = m_hop + m_c;

    // Without a frame or its traffic the colour is mid grey; the mask keeps only the red, green
    // and blue bytes.
    const std::uint32_t rgb = frame && frame->getUserTraffic() ? frame->getUserTraffic()->getColor() : 0x808080u;
    m_colour = QColor::fromRgb(static_cast<QRgb>(rgb & 0xffffffu));
    const double z = (m_view ? m_view->getTopZ() : 0) + 1;
    m_leaving = new CPacketItem(PduArt::solidPacket(), m_canvas, z, frame, m_colour, false);
    m_arriving = new CPacketItem(PduArt::solidPacket(), m_canvas, z, frame, m_colour, true);
    m_empty = new CImagedCanvasItem(PduArt::emptyPacket(), m_canvas, z);
    m_leaving->hide();
    m_arriving->hide();
    m_empty->hide();
    m_viewCluster = m_view ? m_view->getParentCluster() : nullptr;

    // This positions the pictures, so they must exist by now. It may already have shown the final
    // state; doing so again below is harmless, as showStatus makes the status picture only once.
    layoutEnds();
    if (!COptions::instance().isAnimationOn() || !m_animated)
        showFinalState();
    // The manager paints nothing and has an empty rectangle; it joins the canvas to receive its
    // advances.
    if (m_canvas)
        m_canvas->addItem(this);
}

CPacketAnimationManager::~CPacketAnimationManager()
{
    deleteItems();
    CAnimationController::instance()->forget(this);
}

Device::CDevice* CPacketAnimationManager::device() const
{
    return m_frame ? dynamic_cast<Device::CDevice*>(m_frame->getDevice()) : nullptr;
}

Device::CDevice* CPacketAnimationManager::previousDevice() const
{
    return m_frame ? dynamic_cast<Device::CDevice*>(m_frame->getPreviousDevice()) : nullptr;
}

// Without a frame nothing holds the hop back before its end.
std::uint64_t CPacketAnimationManager::currentProgress() const
{
    return m_frame ? m_frame->getProgressPercent() : 100;
}

// Writes the point only when it returns true; callers rely on the old value surviving a failure.
bool CPacketAnimationManager::iconPoint(CComponentItem* icon, QPoint* point) const
{
    if (!icon || !m_view)
        return false;
    if (m_view->isDeviceInCurrentCluster(icon->getDevice())) {
        *point = icon->centrePoint().toPoint();
        return true;
    }
    if (CClusterItem* holder = m_view->getCurrentClusterItem(icon, m_view->getParentCluster())) {
        *point = holder->centrePoint().toPoint();
        return true;
    }
    return false;
}

// Fails, leaving the point untouched, when the icon is missing, or when it is out of view and
// there is no other icon to give a direction.
bool CPacketAnimationManager::placeEnd(CComponentItem* icon, CComponentItem* otherIcon, QPoint* point) const
{
    if (iconPoint(icon, point))
        return true;
    if (!icon || !otherIcon)
        return false;
    // Off the view, in the direction of the link: its line through the hidden icon, 2000 pixels further on.
    QPoint other;
    if (!iconPoint(otherIcon, &other))
        other = otherIcon->centrePoint().toPoint();
    const QPointF here = icon->centrePoint();
    QPointF direction = here - QPointF(other);
    const double length = std::hypot(direction.x(), direction.y());
    // Two ends on the same spot give no direction, so the line then runs to the right. Otherwise
    // an icon at (100, 0) linked to one at (0, 0) is placed at (2100, 0).
    direction = length > 0 ? direction / length : QPointF(1, 0);
    *point = (here + direction * 2000).toPoint();
    return true;
}

// Sets m_hasEnd, which later visibility and movement checks depend on. A hop needs a previous
// device and both ends; lacking one of them, the PDU goes straight to its final state.
void CPacketAnimationManager::layoutEnds()
{
    CComponentItem* icon = m_view ? m_view->findComponentItem(device()) : nullptr;
    CComponentItem* previous = m_view ? m_view->findComponentItem(previousDevice()) : nullptr;
    m_hasEnd = placeEnd(icon, previous, &m_end);
    m_arriving->hide();
    m_arriving->setPos(m_end + gridOffset(m_index, m_count));
    if (!previousDevice() || !placeEnd(previous, icon, &m_start) || !m_hasEnd) {
        showFinalState();
        return;
    }
    m_empty->setPos(m_start);
    setTravelVelocity();
    m_empty->show();
    // The emptying picture stands to the left of the start, so it does not cover the point where
    // the dots set out.
    m_leaving->setPos(m_start.x() - m_leaving->picture().width(), m_start.y());
}

// The step that covers the whole way in m_a advances: a way of (300, 60) in 30 advances gives (10,
// 2). m_a is at least 1.
QPointF CPacketAnimationManager::travelVelocity() const
{
    return QPointF(m_end - m_start) / static_cast<double>(m_a);
}

void CPacketAnimationManager::setTravelVelocity()
{
    const QPointF velocity = travelVelocity();
    // From tick m_a on the outline has arrived, so a resume must not set it moving again.
    if (m_tick < m_a)
        m_empty->setVelocity(velocity);
    for (CSignalItem* dot : m_trail)
        dot->setVelocity(velocity);
}

// Works the end out afresh and compares it with the stored one, so a dragged icon or a changed
// cluster view is noticed at the next advance.
bool CPacketAnimationManager::endMoved() const
{
    QPoint now;
    CComponentItem* icon = m_view ? m_view->findComponentItem(device()) : nullptr;
    CComponentItem* previous = m_view ? m_view->findComponentItem(previousDevice()) : nullptr;
    return placeEnd(icon, previous, &now) && m_hasEnd && now != m_end;
}

bool CPacketAnimationManager::startMoved() const
{
    // Without a previous device m_start was never laid out, so there is nothing to compare.
    if (!previousDevice() || !m_hasEnd)
        return false;
    QPoint now;
    CComponentItem* icon = m_view ? m_view->findComponentItem(device()) : nullptr;
    CComponentItem* previous = m_view ? m_view->findComponentItem(previousDevice()) : nullptr;
    return placeEnd(previous, icon, &now) && now != m_start;
}

// Called from advance only, with a view and a known end, so neither is checked here. If an end can
// no longer be placed, its stored point stays as it was.
void CPacketAnimationManager::relayout()
{
    const QPoint oldStart = m_start;
    const QPoint oldEnd = m_end;
    CComponentItem* icon = m_view->findComponentItem(device());
    CComponentItem* previous = m_view->findComponentItem(previousDevice());
    placeEnd(icon, previous, &m_end);
    m_arriving->setPos(m_end + gridOffset(m_index, m_count));
    if (!previousDevice() || !placeEnd(previous, icon, &m_start)) {
        showFinalState();
        return;
    }
    m_leaving->setPos(m_start.x() - m_leaving->picture().width(), m_start.y());
    if (m_status)
        m_status->setPos(m_arriving->pos());
    // The outline and the dots keep their share of the way on the new line.
    const double length = std::hypot(oldEnd.x() - oldStart.x(), oldEnd.y() - oldStart.y());
    const auto remap = [&](QGraphicsItem* item) {
        const QPointF at = item->pos() - QPointF(oldStart);
        // A dot 25 pixels along an old line of 100 has the share 0.25 and goes to a quarter of the
        // new line. An old line of no length puts everything at the start.
        const double share = length > 0 ? std::hypot(at.x(), at.y()) / length : 0;
        item->setPos(QPointF(m_start) + share * QPointF(m_end - m_start));
    };
    remap(m_empty);
    for (CSignalItem* dot : m_trail)
        remap(dot);
}

// The canvas calls this twice per advance. At speed 1, phase 0 sends a dot at ticks 0 to 89 and
// retires one at ticks 30 to 119, so the last dot, sent at 89, is gone just as the hop ends.
void CPacketAnimationManager::advance(int phase)
{
    // A null m_leaving is the sign that deleteItems has run.
    if (!m_leaving)
        return;
    if (phase == 0)
        emptyGraveyard();
    // Hiding runs out once the status has had its time: at speed 1, with a total of 160, from tick
    // 162. A hop paused midway stays hidden, since its tick stands still.
    if (m_hidden && m_tick >= m_total + 2) {
        m_hidden = false;
        setItemsVisible(true);
    }
    if (m_view && (endMoved() || startMoved()))
        relayout();
    // Widened before the multiplication so that it cannot overflow. With a hop of 120 and a
    // progress of 50, the pause comes at tick 60.
    const std::uint64_t percent = m_hop ? static_cast<std::uint64_t>(m_tick) * 100 / m_hop : 100;
    if (!m_paused && percent >= currentProgress())
        pause();

    if (phase == 0) {
        if (m_paused || m_tick > m_hop)
            return;
        const double fraction = static_cast<double>(m_tick) / m_hop;
        if (previousDevice()) {
            // A PDU with no progress is paused at tick 0 and so makes no sound.
            if (m_tick == 1)
                CAnimationController::playMoveSound();
            if (m_tick < m_b) {
                auto* made = new CSignalItem(m_canvas, m_empty->zValue(), m_colour);
                made->setVelocity(travelVelocity());
                made->setPos(m_start);
                made->setVisible(m_hasEnd && !m_hidden);
                m_trail.push_back(made);
                m_leaving->setFill(fraction);
                m_leaving->setVisible(!m_hidden);
            }
            // The front dot is the oldest and has now made its m_a moves, so it stands at the end.
            if (m_tick >= m_a && !m_trail.empty()) {
                retire(m_trail.front());
                m_trail.pop_front();
            }
            if (m_tick == m_a) {
                m_empty->setVelocity(QPointF());
                m_empty->hide();
            }
        }
        if (m_tick == m_b)
            m_leaving->hide();
        if (m_tick > m_a) {
            m_arriving->setFill(fraction);
            m_arriving->setVisible(m_hasEnd && !m_hidden);
        }
        // The last step of the hop. showFinalState sets m_tick to m_hop and the increment below
        // takes it past, so the hop branch does not run again.
        if (m_tick + 1 == m_hop) {
            showFinalState();
            if (m_frame && m_frame->isCollided())
                CAnimationController::playCrashSound();
        }
        ++m_tick;
        return;
    }
    // Pausing is not checked here: the status picture keeps turning after arrival, and the tick
    // keeps counting towards the end of hiding.
    if (m_tick >= m_hop) {
        if (m_status)
            m_status->nextFrame();
        ++m_tick;
    }
}

// Serves both the end of a hop and a PDU that has none. In the second case the arriving picture
// was never cut by setFill and still shows all its rows.
void CPacketAnimationManager::showFinalState()
{
    showStatus();
    m_empty->setVelocity(QPointF());
    m_empty->hide();
    m_leaving->hide();
    m_tick = m_hop;
    m_arriving->setVisible(m_hasEnd && !m_hidden);
    if (m_status) {
        m_status->setPos(m_arriving->pos());
        m_status->setVisible(m_hasEnd && !m_hidden);
        // Well above the other pictures, so that the status is not covered by the envelope it
        // marks.
        m_status->setZValue((m_view ? m_view->getTopZ() : 0) + 100);
    }
}

void CPacketAnimationManager::showStatus()
{
    if (m_status)
        return;
    const int status = statusOf(m_frame);
    if (status < 0)
        return;
    m_status = new CPacketStatusSprite(
        PduArt::statusFrames(status), m_canvas, (m_view ? m_view->getTopZ() : 0) + 1, m_frame, status);
    m_status->hide();
}

// Clearing the flag shows nothing by itself; later steps read it when they set visibility.
void CPacketAnimationManager::setHidden(bool hidden)
{
    if (!m_leaving)
        return;
    m_hidden = hidden;
    if (hidden)
        setItemsVisible(false);
}

void CPacketAnimationManager::setItemsVisible(bool visible)
{
    if (!visible) {
        m_leaving->hide();
        m_arriving->hide();
        m_empty->hide();
        if (m_status)
            m_status->hide();
        for (CSignalItem* each : m_trail)
            each->hide();
        return;
    }
    // Showing again happens only after the hop, so the outline, the dots and the emptying picture
    // stay hidden.
    m_arriving->setVisible(m_hasEnd);
    if (m_status)
        m_status->setVisible(m_hasEnd);
}

void CPacketAnimationManager::pause()
{
    m_paused = true;
    m_empty->setVelocity(QPointF());
    for (CSignalItem* each : m_trail)
        each->setVelocity(QPointF());
}

// Lasts only if the progress has grown: otherwise the check in the next advance pauses it again.
void CPacketAnimationManager::resume()
{
    m_paused = false;
    setTravelVelocity();
}

void CPacketAnimationManager::retire(QGraphicsItem* item)
{
    // The canvas may still advance it in this advance: it leaves the canvas now and is deleted later.
    item->hide();
    // Removing an item from its scene hands ownership back, so the graveyard has to delete it.
    if (item->scene())
        item->scene()->removeItem(item);
    m_graveyard.push_back(item);
}

// Run at the start of phase 0, when the canvas has taken a new list of items without the retired
// ones.
void CPacketAnimationManager::emptyGraveyard()
{
    for (QGraphicsItem* item : m_graveyard)
        delete item;
    m_graveyard.clear();
}

// Unlike retire, this deletes at once, so it must not run while the canvas is advancing these
// items. The pointers are cleared, so the destructor can call it again after a caller has.
void CPacketAnimationManager::deleteItems()
{
    emptyGraveyard();
    for (CSignalItem* each : m_trail)
        delete each;
    m_trail.clear();
    delete m_leaving;
    m_leaving = nullptr;
    delete m_arriving;
    m_arriving = nullptr;
    delete m_empty;
    m_empty = nullptr;
    delete m_status;
    m_status = nullptr;
}
