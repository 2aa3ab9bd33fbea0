// The geographic view: a place's map with its child places as icons that are dragged, clicked and renamed.
#include "gui/workspace/GeoView.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Port.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/shell/PixmapStore.h"
#include "gui/workspace/PhysicalObject.h"
#include "gui/workspace/SelectedItems.h"
#include "gui/workspace/Workspace.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>
#include <QtGui/QTransform>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The map itself: it paints what the view draws and hands the view its mouse.
class CGeoContents : public QWidget
{
public:
    // Made without a parent: the view passes it to setWidget, and the scroll area owns it from
    // then on.
    CGeoContents(CGeoView* view) : m_view(view) { setObjectName(QStringLiteral("GeoViewContents")); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        m_view->drawContents(&painter, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override { m_view->contentsMousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_view->contentsMouseMoveEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_view->contentsMouseReleaseEvent(event); }

private:
    CGeoView* m_view;
};

// The level's grid pair and its extent in metres; extent 0 for levels without a grid.
std::pair<std::pair<QSize, bool>, int> gridOfLevel(const CWorkspace* workspace, int type)
{
    // The flag beside each grid size tells whether that grid is shown; gridSpacing gives up when
    // it is false.
    switch (type) {
    case CPhysicalObject::eIntercity:
        return { workspace->getInterCityGrid(), 20000 };
    case CPhysicalObject::eCity:
        return { workspace->getCityGrid(), 2000 };
    case CPhysicalObject::eBuilding:
        return { workspace->getBuildingGrid(), 200 };
    default:
        return { { QSize(), false }, 0 };
    }
}

// The omnidirectional antenna of the device's first access-point port, when its link is up.
Link::COmniDirectional* coverageAntenna(Device::CDevice* device)
{
    const int type = device->getDeviceType();
    if (type != Device::eAccessPoint && type != Device::eWirelessRouter)
        return nullptr;
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!port || !port->isAccessPointWireless())
            continue;
        auto* antenna = dynamic_cast<Link::COmniDirectional*>(port->getLink());
        // The first access-point port decides alone: if its link is down or not omnidirectional
        // the result is null, even if a later port would qualify.
        return antenna && port->isLinkUp() ? antenna : nullptr;
    }
    return nullptr;
}

} // namespace

// --- Label -----------------------------------------------------------------------------------------------

void CGeoLabel::keyPressEvent(QKeyEvent* event)
{
    // Enter ends the editing by dropping the focus and never reaches the editor, so no line break
    // is typed. Pasted breaks are taken out in CGeoIcon::nameChanged.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// --- Icon ------------------------------------------------------------------------------------------------

CGeoIcon::CGeoIcon(QWidget* parent, CGeoView* view, CPhysicalObject* object)
    : QWidget(parent), m_view(view), m_object(object)
{
    setObjectName(QStringLiteral("GeoIcon"));
    // The label is a child of the map, not of the icon, because it lies below the icon's rectangle
    // and would be clipped there. It therefore has to be moved, hidden and deleted separately.
    m_label = new CGeoLabel(parent);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_label->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_label->setAcceptRichText(false);
    m_label->setWordWrapMode(QTextOption::NoWrap);
    Device::CDevice* device = object->getDevice();
    // A device's name belongs to the device: it is copied to the node and the label is read-only.
    // The names of other places are edited in the label.
    if (object->getType() == CPhysicalObject::eDevice && device) {
        object->setName(device->getName());
        m_label->setPlainText(device->getName());
        m_label->setReadOnly(true);
        m_label->setFrameStyle(QFrame::NoFrame);
    } else {
        m_label->setPlainText(object->getName());
    }
    // Connected after the first text is set, so filling the label does not count as a rename.
    connect(m_label, &QTextEdit::textChanged, this, &CGeoIcon::nameChanged);
    updatePixmap();
}

CGeoIcon::~CGeoIcon()
{
    // As the map's child the label normally goes with the map; it is deleted here only when the
    // flag was set, as the view's destructor does.
    if (m_deleteLabel && m_label)
        delete m_label.data();
}

bool CGeoIcon::isCentred() const
{
    // Relies on the order of the type values: from the wiring closet up, a node's X and Y mean the
    // icon's centre, below that its top left corner.
    return m_object && m_object->getType() >= CPhysicalObject::eWiringCloset;
}

// Retires the icon without deleting it at once, so it can be called while one of the icon's own
// mouse handlers is still running. Until the event loop deletes it, the null object makes the
// other handlers return early.
void CGeoIcon::discard()
{
    // Its node may go before the icon does: nothing of it is read again.
    m_object = nullptr;
    m_dragState = 0;
    hide();
    if (m_label) {
        // A late text change must not reach an icon that has given up its node.
        m_label->disconnect(this);
        m_label->hide();
        m_label->deleteLater();
    }
    deleteLater();
}

void CGeoIcon::setZoom(double zoom)
{
    // The view passes -0.8 to 0.8, which scales the picture by 0.2 to 1.8.
    m_zoom = zoom;
    updatePixmap();
}

// Works out size, picture, tooltip, place and label again from the node. It runs at construction
// and at each zoom change.
void CGeoIcon::updatePixmap()
{
    if (!m_object)
        return;
    int width = 32;
    int height = 32;
    if (const CPhysicalObject* parent = m_object->getParentObject()) {
        // The parent's scale turns the node's extent into pixels, rounded to the nearest and at
        // least 16. A width of 100 at scale 2.5 gives 40, and a zoom of 0.2 then makes it 48. The
        // minimum applies before the zoom, so a 16 pixel icon at -0.8 shrinks to 3.
        width = std::max(16, static_cast<int>(std::floor(m_object->getWidth() / parent->getScaleX() + 0.5)));
        height = std::max(16, static_cast<int>(std::floor(m_object->getHeight() / parent->getScaleY() + 0.5)));
    }
    width = static_cast<int>(width * (1 + m_zoom));
    height = static_cast<int>(height * (1 + m_zoom));
    QString art;
    if (m_object->getType() == CPhysicalObject::eWiringCloset)
        art = QStringLiteral("../art/Workspace/GeoIcons/rack.png");
    else if (m_object->getType() == CPhysicalObject::eDevice) {
        const Device::CDevice* device = m_object->getDevice();
        if (device && device->getDescriptor())
            art = QString::fromStdString(device->getDescriptor()->getWorkspaceIcon());
    } else
        art = m_object->getBackgroundPath();
    // With no art the picture stays null and paintEvent draws a plain grey box.
    m_picture = art.isEmpty() ? QPixmap() : Art::loadPixmap(art, width, height);
    // The size must be set before moveTo, which uses width and height to find the centre.
    setFixedSize(width, height);
    setToolTip(m_object->getName());
    QPoint at(m_object->getX(), m_object->getY());
    // A centred node at X 100 with a 48 pixel icon goes to left edge 76; keepPlaceInStep adds the
    // same 24 back, so the node still reads 100 after a zoom.
    if (isCentred())
        at -= QPoint(width / 2, height / 2);
    moveTo(at);
    if (m_label) {
        // The label is as wide as the icon or as its text plus a margin, whichever is more.
        const int labelWidth = std::max(width, m_label->fontMetrics().horizontalAdvance(m_label->toPlainText()) + 14);
        m_label->setFixedSize(labelWidth, m_label->fontMetrics().height() + 10);
        m_label->move(x(), y() + height);
        m_label->show();
    }
    update();
}

// Every placing and dragging of an icon comes through here. The point is the icon's top left
// corner in map pixels, and the place after clamping is what the node keeps.
void CGeoIcon::moveTo(const QPoint& point)
{
    QPoint target = point;
    if (const QWidget* map = parentWidget()) {
        // The centre stays at least 3 pixels inside the map.
        QPoint centre = target + QPoint(width() / 2, height() / 2);
        // On a map 200 pixels wide the centre stays between 3 and 197. The inner max keeps the
        // upper bound from falling below 3 on a tiny map, which std::clamp does not allow.
        centre.setX(std::clamp(centre.x(), 3, std::max(3, map->width() - 3)));
        centre.setY(std::clamp(centre.y(), 3, std::max(3, map->height() - 3)));
        target = centre - QPoint(width() / 2, height() / 2);
    }
    QWidget::move(target);
    // Called directly as well as from moveEvent, because Qt holds back the move event of a hidden
    // widget until it is shown.
    keepPlaceInStep();
    if (parentWidget())
        parentWidget()->update();
}

// Writes the icon's place back to its node, as centre or corner to match isCentred, and brings the
// label along. The setters are called only for a coordinate that really changed.
void CGeoIcon::keepPlaceInStep()
{
    if (!m_object)
        return;
    QPoint at = pos();
    if (isCentred())
        at += QPoint(width() / 2, height() / 2);
    if (at.x() != m_object->getX())
        m_object->setX(at.x());
    if (at.y() != m_object->getY())
        m_object->setY(at.y());
    if (m_label)
        m_label->move(x(), y() + height());
}

void CGeoIcon::moveEvent(QMoveEvent* event)
{
    // Catches moves that did not go through moveTo, so node and label follow those too.
    QWidget::moveEvent(event);
    keepPlaceInStep();
}

void CGeoIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        painter.drawPixmap(0, 0, m_picture);
        // A city or building is a piece of its own map: a frame sets it off from the map around it.
        if (m_object && m_object->getType() < CPhysicalObject::eWiringCloset) {
            painter.setPen(QColor(60, 60, 70));
            painter.setBrush(Qt::NoBrush);
            // drawRect's outline reaches one pixel past the rectangle's size, hence the smaller
            // rectangle.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        return;
    }
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(QColor(220, 220, 220));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CGeoIcon::deviceNameChanged(const QString& name)
{
    // Setting the text fires nameChanged, which returns at once because a device's label is
    // read-only; the node's name is set by the view.
    if (m_label)
        m_label->setPlainText(name);
}

void CGeoIcon::nameChanged()
{
    if (!m_object || !m_label || m_label->isReadOnly())
        return;
    QString text = m_label->toPlainText();
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
        text.remove(QLatin1Char('\n'));
        text.remove(QLatin1Char('\r'));
        // Without the blocker, setting the cleaned text would call this slot again from within
        // itself.
        const QSignalBlocker blocker(m_label.data());
        m_label->setPlainText(text);
        // Setting the text puts the cursor at the start, so it is moved back to the end for
        // further typing.
        m_label->moveCursor(QTextCursor::End);
    }
    // A place needs a name to be found by its path: an emptied label keeps the old one until text comes.
    if (!text.trimmed().isEmpty())
        m_object->setName(text);
    setToolTip(m_object->getName());
}

void CGeoIcon::mousePressEvent(QMouseEvent* event)
{
    if (!m_object || event->button() != Qt::LeftButton)
        return;
    // Pressing an icon outside the selection drops the selection, so the drag moves that icon
    // alone; pressing a selected one keeps the group together.
    if (!m_view->isIconSelected(this))
        m_view->clearIconSelection();
    // Drag state 0 is idle, 1 is pressed but still a click, 2 is dragging.
    m_dragState = 1;
    m_pressPos = event->globalPosition().toPoint();
}

void CGeoIcon::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_dragState == 0)
        return;
    const QPoint global = event->globalPosition().toPoint();
    if (m_dragState == 1) {
        // Small shakes still count as a click: 5 pixels across and 3 down make 8 and do nothing, 5
        // and 4 make 9 and start the drag.
        if ((global - m_pressPos).manhattanLength() <= 8)
            return;
        m_dragState = 2;
    }
    // Measured in global coordinates, because the icon moves under the mouse and its local
    // coordinates move with it.
    const QPoint delta = global - m_pressPos;
    std::vector<CGeoIcon*> moving;
    for (CGeoIcon* icon : m_view->icons())
        if (m_view->isIconSelected(icon))
            moving.push_back(icon);
    // With no selection the pressed icon moves on its own.
    if (moving.empty())
        moving.push_back(this);
    for (CGeoIcon* icon : moving)
        icon->moveTo(icon->pos() + delta);
    // The next step counts from here; otherwise the whole distance would be added again at each
    // move.
    m_pressPos = global;
}

void CGeoIcon::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int state = m_dragState;
    // Reset before acting, since the actions below may discard this icon.
    m_dragState = 0;
    if (!m_object)
        return;
    // The end of a drag moves the icons by whatever the mouse covered since the last move event,
    // and never acts as a click.
    if (state == 2) {
        const QPoint global = event->globalPosition().toPoint();
        const QPoint delta = global - m_pressPos;
        bool any = false;
        for (CGeoIcon* icon : m_view->icons())
            if (m_view->isIconSelected(icon)) {
                icon->moveTo(icon->pos() + delta);
                any = true;
            }
        if (!any)
            moveTo(pos() + delta);
        return;
    }
    if (state != 1)
        return;
    CWorkspace* workspace = m_view->workspace();
    // Tool 1 asks to move the clicked place and tool 2 to delete it. With any other tool, or no
    // workspace, the click opens the device or the place.
    const int tool = workspace ? workspace->getPhysicalTool() : 0;
    if (tool == 1) {
        emit moveDevice(m_object);
        return;
    }
    if (tool == 2) {
        emit deleteLocation(m_object);
        return;
    }
    if (m_object->getType() == CPhysicalObject::eDevice) {
        // No second device dialog is opened while one is active.
        if (m_object->getDevice() && !deviceWindows()->hasActiveDeviceDialog())
            deviceWindows()->showDeviceDialog(m_object->getDevice(), window());
        return;
    }
    if (workspace)
        workspace->switchTo(m_object);
}

// --- View ------------------------------------------------------------------------------------------------

CGeoView::CGeoView(CWorkspace* workspace, CSelectedItems* selectedItems)
    : QScrollArea(workspace), m_workspace(workspace), m_selectedItems(selectedItems)
{
    setObjectName(QStringLiteral("GeoView"));
    m_contents = new CGeoContents(this);
    // Qt no longer clears the background before painting, so drawContents has to cover the whole
    // exposed area itself.
    m_contents->setAttribute(Qt::WA_OpaquePaintEvent);
    setWidget(m_contents);
    setWidgetResizable(false);
}

CGeoView::~CGeoView()
{
    // The selection is emptied first so that it keeps no pointers to deleted icons. Here the icons
    // are deleted directly, together with their labels.
    clearIconSelection();
    for (CGeoIcon* icon : m_icons) {
        icon->setDeleteLabel(true);
        delete icon;
    }
    m_icons.clear();
}

CGeoIcon* CGeoView::iconOf(const CPhysicalObject* object) const
{
    for (CGeoIcon* icon : m_icons)
        if (icon->object() == object)
            return icon;
    return nullptr;
}

// Shows another place, or none when null: the old icons go first, then the map is sized, and then
// one icon is made per child.
void CGeoView::setObject(CPhysicalObject* object)
{
    m_object = object;
    clearIconSelection();
    // An icon may be discarding itself from its own click: it goes once the click is over.
    for (CGeoIcon* icon : m_icons)
        icon->discard();
    m_icons.clear();
    // Without a place the icons still go: their nodes may be gone.
    if (!object)
        return;
    m_background = object->getBackgroundPath().isEmpty() ? QPixmap() : Art::cachedPixmap(object->getBackgroundPath());
    // The picture sets the map size in pixels; without one the place's own width and height do, at
    // least 1 each.
    if (!m_background.isNull())
        m_mapSize = m_background.size();
    else
        m_mapSize = QSize(std::max(1, static_cast<int>(object->getWidth())),
            std::max(1, static_cast<int>(object->getHeight())));
    // Must come before the icons are made: each icon clamps itself to the map while being built
    // and writes the result to its node, so an old size could shift the stored places.
    m_contents->setFixedSize(m_mapSize);
    // New icons start unzoomed, so the view's zoom starts over with them.
    m_zoomStep = 0;
    m_zoom = 0;
    for (unsigned i = 0; i < object->getChildCount(); ++i) {
        CPhysicalObject* child = object->getChildObjectAt(i);
        if (!child)
            continue;
        auto* icon = new CGeoIcon(m_contents, this, child);
        if (m_workspace) {
            connect(icon, &CGeoIcon::moveDevice, m_workspace, qOverload<CPhysicalObject*>(&CWorkspace::moveDevice));
            connect(icon, &CGeoIcon::deleteLocation, m_workspace, &CWorkspace::deleteLocation);
        }
        icon->show();
        m_icons.push_back(icon);
    }
    fitContents();
    m_contents->update();
}

void CGeoView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitContents();
}

// Makes the contents as large as the map, the viewport or the farthest icon needs, whichever is
// greatest. The map size itself stays as it was, since gridSpacing is computed from it.
void CGeoView::fitContents()
{
    if (!m_object)
        return;
    QSize size = m_mapSize.expandedTo(viewport()->size());
    for (const CGeoIcon* icon : m_icons)
        size = size.expandedTo(QSize(icon->geometry().right() + 1, icon->geometry().bottom() + 1));
    // Resizing the contents can show or hide scroll bars and bring resizeEvent back here, so it is
    // done only on a real change.
    if (size != m_contents->size())
        m_contents->setFixedSize(size);
}

bool CGeoView::isIconSelected(const CGeoIcon* icon) const
{
    if (!m_selectedItems)
        return false;
    for (int i = 0; i < m_selectedItems->count(); ++i)
        if (m_selectedItems->getGeoIconAt(i) == icon)
            return true;
    return false;
}

void CGeoView::selectIcon(CGeoIcon* icon)
{
    if (m_selectedItems && icon)
        m_selectedItems->addGeoIcon(icon);
}

void CGeoView::selectAllIcons()
{
    for (CGeoIcon* icon : m_icons)
        selectIcon(icon);
}

void CGeoView::clearIconSelection()
{
    if (m_selectedItems)
        m_selectedItems->clearGeoIcons();
}

// Bounding rectangles, in map pixels, of the areas covered by the wireless devices in this place.
// Devices without a working antenna or a known position are left out.
std::vector<QRect> CGeoView::coverageCircles() const
{
    std::vector<QRect> circles;
    if (!m_object)
        return circles;
    // Held for the whole walk, so devices, ports and links are read under the engine's lock. This
    // happens at each repaint, so the loop should stay short.
    Simulation::CEngineLock lock;
    for (int i = 0;; ++i) {
        Device::CDevice* device = m_object->getDeviceAt(i);
        if (!device)
            break;
        const Link::COmniDirectional* antenna = coverageAntenna(device);
        double x = 0;
        double y = 0;
        if (!antenna || !m_object->getDevicePosition(device, &x, &y))
            continue;
        const double r = antenna->getRange();
        const double sx = m_object->getScaleX();
        const double sy = m_object->getScaleY();
        // Scale is units per pixel: a device at x 100 with range 50 and scale 2 gets left edge 25
        // and width 50.
        circles.emplace_back(static_cast<int>((x - r) / sx), static_cast<int>((y - r) / sy),
            static_cast<int>(2 * r / sx), static_cast<int>(2 * r / sy));
    }
    return circles;
}

// The distance between grid lines in pixels, or an invalid size when no grid is to be drawn.
QSize CGeoView::gridSpacing() const
{
    if (!m_object || !m_workspace)
        return QSize();
    const auto [grid, extent] = gridOfLevel(m_workspace, m_object->getType());
    if (!grid.second || extent <= 0)
        return QSize();
    // Between cities, a grid of 1000 on a map 800 pixels wide gives 1000 * 800 / 20000 = 40.
    // Multiplying before dividing keeps the whole-number result from dropping to 0.
    const int dx = grid.first.width() * m_mapSize.width() / extent;
    const int dy = grid.first.height() * m_mapSize.height() / extent;
    // Lines closer than 10 pixels would hide the map: a grid of 200 on that same map gives 8 and
    // is not drawn.
    if (dx <= 9 || dy <= 9)
        return QSize();
    return QSize(dx, dy);
}

// Paints from the bottom up: map and surround, selection band, coverage, cables, grid. The icons
// are child widgets, so they appear above all of it.
void CGeoView::drawContents(QPainter* painter, const QRect& exposed)
{
    const QBrush backdrop = palette().brush(QPalette::Window);
    if (m_background.isNull()) {
        painter->fillRect(exposed, backdrop);
    } else {
        // Copies just the exposed part, one to one. Where the contents reach past the picture,
        // drawSurround fills the rest.
        painter->drawPixmap(exposed.topLeft(), m_background, exposed);
        drawSurround(painter, exposed);
    }
    if (m_mouseMode == 1) {
        painter->setPen(QPen(Qt::black, 2, Qt::DashDotDotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_selectRect);
    }
    const QBrush before = painter->brush();
    for (const QRect& circle : coverageCircles()) {
        if (!circle.intersects(exposed))
            continue;
        painter->setBrush(QBrush(Qt::darkBlue, Qt::DiagCrossPattern));
        // Qt counts angles in sixteenths of a degree, so 5760 is the full 360 degrees and the
        // chord is a whole ellipse.
        painter->drawChord(circle, 0, 5760);
    }
    painter->setBrush(before);
    if (m_object) {
        painter->setPen(QPen(Qt::black, 3, Qt::SolidLine));
        for (int i = 0; i < m_object->getCableCount(); ++i) {
            const int count = m_object->getCablePointCount(i);
            for (int p = 1; p < count; ++p)
                painter->drawLine(m_object->getCablePoint(i, p - 1), m_object->getCablePoint(i, p));
        }
    }
    const QSize spacing = gridSpacing();
    // An empty spacing would keep the loops below from ever advancing. A valid one also means the
    // workspace is set, as gridSpacing checks it.
    if (spacing.isValid() && !spacing.isEmpty()) {
        painter->setPen(QPen(m_workspace->getGridColor(), 1, Qt::SolidLine));
        const int w = m_contents->width();
        const int h = m_contents->height();
        for (int x = spacing.width(); x < w; x += spacing.width())
            painter->drawLine(x, 0, x, h);
        for (int y = spacing.height(); y < h; y += spacing.height())
            painter->drawLine(0, y, w, y);
    }
}

// Fills the exposed area outside the picture: with mirrored copies of the map on the intercity and
// city levels, with the plain window colour on the others or when no place is set.
void CGeoView::drawSurround(QPainter* painter, const QRect& exposed)
{
    const QRect picture(QPoint(0, 0), m_background.size());
    const QRegion rest = QRegion(exposed).subtracted(picture);
    if (rest.isEmpty())
        return;
    const int type = m_object ? m_object->getType() : -1;
    if (type != CPhysicalObject::eIntercity && type != CPhysicalObject::eCity) {
        for (const QRect& part : rest)
            painter->fillRect(part, palette().brush(QPalette::Window));
        return;
    }
    const int w = picture.width();
    const int h = picture.height();
    painter->save();
    // Set before the tile transforms, so the region is in map pixels and the tiles cannot paint
    // over the map itself.
    painter->setClipRegion(rest);
    // Only tiles that touch the exposed area are visited: with a picture 500 wide and 600 to 1100
    // exposed, these are columns 1 and 2.
    for (int column = exposed.left() / w; column * w <= exposed.right(); ++column)
        for (int row = exposed.top() / h; row * h <= exposed.bottom(); ++row) {
            if (column == 0 && row == 0)
                continue;
            // Each tile is its neighbour's mirror image, so the map meets itself at every edge.
            const bool flipX = column % 2 != 0;
            const bool flipY = row % 2 != 0;
            QTransform place;
            // A flipped tile is drawn backwards from its far edge: column 1 of a 500 pixel picture
            // starts at 1000 and runs left to 500.
            place.translate(column * w + (flipX ? w : 0), row * h + (flipY ? h : 0));
            place.scale(flipX ? -1 : 1, flipY ? -1 : 1);
            painter->setTransform(place);
            painter->drawPixmap(0, 0, m_background);
        }
    painter->restore();
}

void CGeoView::contentsMousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press on the bare map drops the whole selection and starts a new band.
    if (m_selectedItems)
        m_selectedItems->clear();
    m_pressPoint = event->position().toPoint();
    m_selectRect = QRect(m_pressPoint, QSize(0, 0));
    m_mouseMode = 1;
    m_contents->update();
}

void CGeoView::contentsMouseMoveEvent(QMouseEvent* event)
{
    if (m_mouseMode != 1)
        return;
    const QPoint at = event->position().toPoint();
    // The size may be negative when the mouse goes up or left of the press point, so it is
    // normalized before icons are tested against it.
    m_selectRect = QRect(m_pressPoint, QSize(at.x() - m_pressPoint.x(), at.y() - m_pressPoint.y()));
    m_contents->update();
    if (m_selectedItems)
        m_selectedItems->clear();
    // A band drawn up or left selects what it covers all the same.
    const QRect band = m_selectRect.normalized();
    for (CGeoIcon* icon : m_icons)
        if (icon->geometry().intersects(band))
            selectIcon(icon);
}

void CGeoView::contentsMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Only the band ends here; the icons it touched stay selected.
    m_selectRect.setSize(QSize(0, 0));
    m_mouseMode = 0;
    m_contents->update();
}

void CGeoView::rescaleIcons()
{
    // The step is a whole number of percent, so zooming in and out again comes back to exactly 0
    // without rounding drift.
    m_zoom = m_zoomStep / 100.0;
    for (CGeoIcon* icon : m_icons)
        icon->setZoom(m_zoom);
    m_contents->update();
}

void CGeoView::doZoomIn()
{
    if (m_zoomStep >= 80)
        return;
    m_zoomStep += 20;
    rescaleIcons();
}

void CGeoView::doZoomReset()
{
    m_zoomStep = 0;
    rescaleIcons();
}

void CGeoView::doZoomOut()
{
    // The lower limit keeps the factor at 0.2; at -100 the icons would have no size at all.
    if (m_zoomStep <= -80)
        return;
    m_zoomStep -= 20;
    rescaleIcons();
}

// Carries a device's new name to its node and label. Icons of places are passed over, since their
// names come from their own labels.
void CGeoView::nameChanged(Device::CDevice* device)
{
    for (CGeoIcon* icon : m_icons)
        if (icon->object() && icon->object()->getType() == CPhysicalObject::eDevice && icon->object()->getDevice() == device) {
            icon->object()->setName(device->getName());
            icon->deviceNameChanged(device->getName());
        }
}
