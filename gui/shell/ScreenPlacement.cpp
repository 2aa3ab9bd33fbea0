/*
 * Fits a window onto the free part of a screen, size first and position second. placeOnScreen()
 * gets the area from availableArea(), takes off the frame measured on the anchor, bounds the size
 * to what is left, and has placeInside() push the framed rectangle inside. No state is kept
 * between calls.
 */
#include "gui/shell/ScreenPlacement.h"

#include <QtCore/QMargins>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

// The size is bounded first, so the later moves cannot push one edge out while bringing the other
// in. In an area of 1000 x 800 at (0, 0), a wanted 300 x 900 at (900, -20) becomes 300 x 800 at
// (700, 0).
QRect placeInside(const QRect& wanted, const QRect& area)
{
    QRect placed(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    placed.moveLeft(qMax(placed.left(), area.left()));
    placed.moveTop(qMax(placed.top(), area.top()));
    return placed;
}

QRect availableArea(const QWidget* widget)
{
    // Without any screen the result is an empty rectangle, on which placeOnScreen() leaves the
    // window alone.
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// The frame that the window manager draws around the shown top-level widget; none before it is shown.
QMargins windowFrameMargins(const QWidget* window)
{
    if (!window || !window->isVisible())
        return {};
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
}

} // namespace

void placeOnScreen(QWidget* window, const QWidget* anchor, std::optional<QPoint> framePosition)
{
    if (!window)
        return;
    const QRect area = availableArea(anchor ? anchor : window);
    if (area.isEmpty())
        return;
    const QMargins frame = windowFrameMargins(anchor && anchor->isWindow() ? anchor : nullptr);
    const QSize room = area.marginsRemoved(frame).size();
    // A window whose least size is larger than the screen takes what there is and squeezes inside it.
    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    // Lowered before resize(), which does not go below the minimum size: a least size of 1200 x
    // 700 in a room of 1000 x 750 becomes 1000 x 700.
    if (least.width() > room.width() || least.height() > room.height())
        window->setMinimumSize(least.boundedTo(room));
    const QSize size = window->size().expandedTo(least).boundedTo(room);
    // The position is worked out with the frame included, as move() expects for a window, while
    // resize() takes the size without it.
    const QSize outer = size.grownBy(frame);
    QPoint corner;
    if (framePosition)
        corner = *framePosition;
    else if (anchor)
        corner = anchor->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2);
    else
        corner = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    const QRect placed = placeInside(QRect(corner, outer), area);
    window->resize(size);
    window->move(placed.topLeft());
}
