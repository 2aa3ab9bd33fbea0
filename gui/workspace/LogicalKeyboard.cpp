// Keyboard control of the logical view: the focus rectangle moved from icon to icon, the selection moved by
// 2 pixels and the visible links stepped through.
#include "gui/workspace/LogicalWorkspace.h"

#include "gui/shell/DeviceWindows.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/SelectedItems.h"

#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsScene>

#include <algorithm>

namespace {

// The whole-pixel position the arrow keys compare.
int keyOf(const CComponentItem* icon, bool vertical)
{
    // The cast drops the fraction, so icons at 100.2 and 100.9 both give 100 and count as level
    // with each other in moveFocus.
    return vertical ? static_cast<int>(icon->pos().y()) : static_cast<int>(icon->pos().x());
}

} // namespace

bool CLogicalWorkspace::isFocusShown() const
{
    return m_focusRect && m_focusRect->isVisible();
}

// Only the rectangle and m_focusItem change here. Callers that step from icon to icon set
// m_lastPlacedItem themselves, because moveFocus measures from that one.
void CLogicalWorkspace::focusItem(CComponentItem* icon)
{
    if (m_icons.empty() || !icon || !icon->isVisible())
        return;
    m_focusItem = icon;
    const QPointF centre = icon->centrePoint();
    const QSize image = icon->getImageSize();
    // The frame leaves 8 pixels at each side, 10 above and 36 below the image. A 40 by 40 image
    // centred on (100, 100) gives left 72, top 70, width 56 and height 86.
    m_focusRect->setRect(QRectF(centre.x() - image.width() / 2 - 8, centre.y() - image.height() / 2 - 10,
        image.width() + 16, image.height() + 46));
    m_focusRect->show();
}

// Focus returns to m_lastPlacedItem while that is visible, otherwise it goes to the first visible
// icon in m_icons order. With no visible icon, the rectangle stays as it was.
void CLogicalWorkspace::startKeyboardFocus()
{
    m_linkHighlight.reset();
    if (m_icons.empty())
        return;
    if (m_lastPlacedItem && m_lastPlacedItem->isVisible()) {
        focusItem(m_lastPlacedItem);
        return;
    }
    for (CComponentItem* icon : m_icons)
        if (icon->isVisible()) {
            focusItem(icon);
            m_lastPlacedItem = icon;
            return;
        }
}

// Works in two steps: the first call hides the rectangle and keeps the selection, and a call with
// the rectangle already hidden clears the selection.
void CLogicalWorkspace::cancelKeyboardFocus()
{
    if (isFocusShown()) {
        m_focusRect->hide();
        if (!m_icons.empty())
            m_pressedItem = m_icons.back();
    } else {
        m_selectedItems->clear();
    }
    m_linkHighlight.reset();
    // A copy drag ends in either case, and its selection goes too, even when the branch above only
    // hid the rectangle.
    if (m_state == eCopyDrag) {
        viewport()->unsetCursor();
        m_state = eSelect;
        m_selectedItems->clear();
    }
}

void CLogicalWorkspace::selectFocusedItem()
{
    if (m_icons.empty() || !isFocusShown() || !m_focusItem)
        return;
    m_selectedItems->addItem(m_focusItem);
}

// What opens is the single selected item, not m_focusItem, so selectFocusedItem has to come first.
// The rectangle only has to be showing.
void CLogicalWorkspace::openFocusedItem()
{
    if (!isFocusShown() || m_icons.empty())
        return;
    const std::vector<QGraphicsItem*> selected = selectedItems();
    if (selected.size() != 1)
        return;
    QGraphicsItem* item = selected.front();
    if (item->type() == CComponentItem::Type) {
        auto* icon = static_cast<CComponentItem*>(item);
        if (m_selectedItems->contains(icon) && icon->getDevice() && !deviceWindows()->hasActiveDeviceDialog())
            deviceWindows()->showDeviceDialog(icon->getDevice(), parentWidget());
    } else if (item->type() == CClusterItem::Type) {
        // The keyboard opens a cluster only where a click may.
        if (isInterfaceLocked(QStringLiteral("Enter Cluster"), QString(), QString(), this))
            return;
        auto* icon = static_cast<CClusterItem*>(item);
        m_selectedItems->clear();
        if (icon->getCluster())
            showClusterContents(icon->getCluster()->getId());
    }
}

// Finds the nearest visible icon strictly beyond the current one on one axis and ignores the other
// axis. With icons at x 10, 50 and 90, going right from 10 reaches 50. On a tie the earlier icon
// in m_icons wins, and at the end of the row the focus stays put.
void CLogicalWorkspace::moveFocus(bool vertical, bool forward)
{
    if (m_icons.size() < 2 || !isFocusShown() || !m_lastPlacedItem)
        return;
    const int key = keyOf(m_lastPlacedItem, vertical);
    CComponentItem* best = nullptr;
    for (CComponentItem* icon : m_icons) {
        if (!icon->isVisible())
            continue;
        const int k = keyOf(icon, vertical);
        if (forward ? k <= key : k >= key)
            continue;
        if (!best || (forward ? k < keyOf(best, vertical) : k > keyOf(best, vertical)))
            best = icon;
    }
    if (best) {
        focusItem(best);
        m_lastPlacedItem = best;
    }
}

void CLogicalWorkspace::focusUp() { moveFocus(true, false); }
void CLogicalWorkspace::focusDown() { moveFocus(true, true); }
void CLogicalWorkspace::focusRight() { moveFocus(false, true); }
void CLogicalWorkspace::focusLeft() { moveFocus(false, false); }

// Scene y grows downwards, so up is negative. The rectangle is hidden even when no move follows.
void CLogicalWorkspace::moveSelectionUp()
{
    m_focusRect->hide();
    if (m_lastPlacedItem)
        moveSelection(QPointF(0, -2));
}

void CLogicalWorkspace::moveSelectionDown()
{
    m_focusRect->hide();
    if (m_lastPlacedItem)
        moveSelection(QPointF(0, 2));
}

void CLogicalWorkspace::moveSelectionRight()
{
    m_focusRect->hide();
    if (m_lastPlacedItem)
        moveSelection(QPointF(2, 0));
}

void CLogicalWorkspace::moveSelectionLeft()
{
    m_focusRect->hide();
    if (m_lastPlacedItem)
        moveSelection(QPointF(-2, 0));
}

// Builds the list only when it is empty, so the order holds from one key press to the next. Links
// run from left to right by start point, and the stable sort keeps equal ones in linkItems order.
// Returns false when there is nothing to step through.
bool CLogicalWorkspace::fillLinkCycle()
{
    m_focusRect->hide();
    if (m_linkCycle.empty()) {
        for (CConnectionItem* link : linkItems())
            if (link->isVisible())
                m_linkCycle.push_back(link);
        std::stable_sort(m_linkCycle.begin(), m_linkCycle.end(),
            [](const CConnectionItem* a, const CConnectionItem* b) { return a->getStartPoint().x() < b->getStartPoint().x(); });
    }
    return !m_linkCycle.empty();
}

// Needs m_linkCycleIndex to be a valid index into m_linkCycle, which both callers ensure.
void CLogicalWorkspace::highlightCycleLink()
{
    CConnectionItem* link = m_linkCycle[static_cast<std::size_t>(m_linkCycleIndex)];
    m_keyLink = link;
    m_keyLinkChosen = true;
    // The highlight is a separate item without end devices, laid just above the link. Assigning it
    // destroys the previous one, and a graphics item leaves its scene when destroyed.
    m_linkHighlight = std::make_unique<CConnectionItem>(nullptr, nullptr, link->getConnectType(), nullptr);
    m_scene->addItem(m_linkHighlight.get());
    m_linkHighlight->setZValue(link->zValue() + 0.5);
    m_linkHighlight->setHighlightShape(link->getStartPoint(), link->getEndPoint(), link->getConnectType());
}

void CLogicalWorkspace::highlightNextLink()
{
    if (!fillLinkCycle())
        return;
    const int size = static_cast<int>(m_linkCycle.size());
    // With three links the index runs 0, 1, 2, 0. A start value of -1 gives 0, and so does one
    // past the end.
    m_linkCycleIndex = m_linkCycleIndex < size - 1 ? m_linkCycleIndex + 1 : 0;
    highlightCycleLink();
}

void CLogicalWorkspace::highlightPreviousLink()
{
    if (!fillLinkCycle())
        return;
    const int size = static_cast<int>(m_linkCycle.size());
    // With three links, 0 wraps to 2, a leftover 5 is cut to 2, and a negative index starts at 0.
    if (m_linkCycleIndex > 0)
        m_linkCycleIndex = std::min(m_linkCycleIndex - 1, size - 1);
    else
        m_linkCycleIndex = m_linkCycleIndex == 0 ? size - 1 : 0;
    highlightCycleLink();
}
