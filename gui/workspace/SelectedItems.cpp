/*
 * Keeps the selected canvas items and geographic icons in one map and mirrors membership in each
 * canvas item's own selected state. A canvas item passes isHoldable first, which rejects null and
 * foreign kinds, and only then keyOf and handFlag, whose casts rely on that check. The map holds
 * raw item pointers, so an item must be removed before it is destroyed.
 */
#include "gui/workspace/SelectedItems.h"

#include "gui/workspace/CanvasItems.h"
#include "gui/workspace/ClusterItem.h"
#include "gui/workspace/ComponentItem.h"

#include <iterator>

bool CSelectedItems::isHoldable(const QGraphicsItem* item)
{
    if (!item)
        return false;
    switch (item->type()) {
    case CComponentItem::Type:
    case CClusterItem::Type:
    case CCanvasLine::Type:
    case CCanvasRectangle::Type:
    case CCanvasEllipse::Type:
        return true;
    case CCanvasNote::Type:
        // A link's port label or an activity's text is never selected.
        return !static_cast<const CCanvasNote*>(item)->isLabel();
    default:
        return false;
    }
}

// The item must not be null. An icon without a device or cluster falls back to its own address, so
// its key changes if it gains one while held.
const void* CSelectedItems::keyOf(const QGraphicsItem* item)
{
    if (item->type() == CComponentItem::Type)
        if (const void* device = static_cast<const CComponentItem*>(item)->getDevice())
            return device;
    if (item->type() == CClusterItem::Type)
        if (const void* cluster = static_cast<const CClusterItem*>(item)->getCluster())
            return cluster;
    return item;
}

void CSelectedItems::handFlag(QGraphicsItem* item) const
{
    switch (item->type()) {
    case CComponentItem::Type:
    case CClusterItem::Type:
        static_cast<CComponentItem*>(item)->setImmediateRepaint(m_immediateRepaint);
        break;
    case CCanvasNote::Type:
        static_cast<CCanvasNote*>(item)->setImmediateRepaint(m_immediateRepaint);
        break;
    case CCanvasLine::Type:
        static_cast<CCanvasLine*>(item)->setImmediateRepaint(m_immediateRepaint);
        break;
    case CCanvasRectangle::Type:
        static_cast<CCanvasRectangle*>(item)->setImmediateRepaint(m_immediateRepaint);
        break;
    case CCanvasEllipse::Type:
        static_cast<CCanvasEllipse*>(item)->setImmediateRepaint(m_immediateRepaint);
        break;
    default:
        break;
    }
}

void CSelectedItems::addItem(QGraphicsItem* item)
{
    if (!isHoldable(item))
        return;
    m_items[keyOf(item)] = { item, nullptr };
    // The flag goes first, so the item already has the current setting when its selection changes.
    handFlag(item);
    item->setSelected(true);
}

void CSelectedItems::removeItem(QGraphicsItem* item)
{
    if (!isHoldable(item))
        return;
    m_items.erase(keyOf(item));
    handFlag(item);
    item->setSelected(false);
}

void CSelectedItems::addGeoIcon(QWidget* icon)
{
    if (icon)
        m_items[icon] = { nullptr, icon };
}

void CSelectedItems::clearGeoIcons()
{
    // Icon entries are told by their null canvas item, so those whose widget has since been
    // destroyed go too.
    std::erase_if(m_items, [](const auto& entry) { return entry.second.first == nullptr; });
}

QGraphicsItem* CSelectedItems::getAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    // This steps through the map from its start, so a loop over indexes costs quadratic time;
    // items() walks it once.
    return std::next(m_items.begin(), index)->second.first;
}

QWidget* CSelectedItems::getGeoIconAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    // The guarded pointer turns null when the icon is destroyed, though its entry still counts.
    return std::next(m_items.begin(), index)->second.second.data();
}

bool CSelectedItems::contains(const QGraphicsItem* item) const
{
    if (!isHoldable(item))
        return false;
    const auto found = m_items.find(keyOf(item));
    // A matching key is not enough: a second icon of a held device shares the key but is not the
    // item held.
    return found != m_items.end() && found->second.first == item;
}

std::vector<QGraphicsItem*> CSelectedItems::items() const
{
    std::vector<QGraphicsItem*> held;
    held.reserve(m_items.size());
    for (const auto& [key, entry] : m_items)
        if (entry.first)
            held.push_back(entry.first);
    return held;
}

void CSelectedItems::clear()
{
    while (!m_items.empty()) {
        // The entry goes first, so that an item whose key no longer matches cannot keep the loop going.
        QGraphicsItem* item = m_items.begin()->second.first;
        m_items.erase(m_items.begin());
        if (item) {
            handFlag(item);
            item->setSelected(false);
        }
    }
}
