#include "gui/activity/WorkspaceCorners.h"

#include "gui/shell/ScreenPlacement.h"

#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace {

// Room left between our windows and the edges of the canvas.
constexpr int kMargin = 8;

} // namespace

QRect freeWorkspaceArea(const QWidget* main)
{
    if (!main)
        return QRect();
    const auto* stack = main->findChild<const QWidget*>(QStringLiteral("m_viewStack"));
    if (!stack)
        return QRect();
    QRect area(stack->mapTo(main, QPoint(0, 0)), stack->size());
    // The canvas itself, without the scroll bars of its view.
    for (const QAbstractScrollArea* view : stack->findChildren<const QAbstractScrollArea*>()) {
        if (view->isVisibleTo(main) && view->viewport()) {
            area = QRect(view->viewport()->mapTo(main, QPoint(0, 0)), view->viewport()->size());
            break;
        }
    }
    // The realtime/simulation switch stands over the canvas's lower right corner.
    if (const auto* modes = main->findChild<const QWidget*>(QStringLiteral("Realtime/Simulation Switch"))) {
        const QRect taken(modes->mapTo(main, QPoint(0, 0)), modes->size());
        if (taken.intersects(area))
            area.setRight(std::min(area.right(), taken.left() - 1));
    }
    return area;
}

QPoint badgePosition(const QWidget* main, QSize size)
{
    const QRect area = freeWorkspaceArea(main);
    if (area.isEmpty())
        return QPoint(kMargin, kMargin);
    return QPoint(std::max(area.left(), area.right() + 1 - kMargin - size.width()), area.top() + kMargin);
}

QRect instructionWindowFrame(const QWidget* main, QSize frame)
{
    const QRect area = freeWorkspaceArea(main);
    QRect wanted(QPoint(0, 0), frame);
    if (!area.isEmpty()) {
        const QPoint corner = main->mapToGlobal(area.bottomRight()) - QPoint(kMargin, kMargin);
        wanted.moveBottomRight(corner);
        // Never above the canvas: a window taller than it keeps its top there and runs down instead.
        const int top = main->mapToGlobal(area.topLeft()).y() + kMargin;
        if (wanted.top() < top)
            wanted.moveTop(top);
    }
    return placeInside(wanted, availableArea(main));
}
