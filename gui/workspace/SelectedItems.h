#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <map>
#include <utility>
#include <vector>

class QGraphicsItem;

// The selected items of a document's views, shared by them; the same class holds a cluster's members.
// Entries are keyed by identity: a device icon by its device (a device is never in twice), a cluster icon by
// its cluster, a note or shape by itself. Link items and other items are never held. Every walk and getAt
// follow the key order, which is not the order of adding.
class CSelectedItems
{
public:
    CSelectedItems() = default;
    virtual ~CSelectedItems() = default;
    // Copies hold the same entries and flag; copying selects nothing, nor does destroying.
    CSelectedItems(const CSelectedItems&) = default;
    CSelectedItems& operator=(const CSelectedItems&) = default;

    // Holds the item (replacing an entry of the same key), hands it the repaint flag and selects it.
    // Items of other kinds, and labels, are ignored.
    void addItem(QGraphicsItem* item);
    // Drops the entry of the item's key, hands the item the repaint flag and deselects it.
    void removeItem(QGraphicsItem* item);
    // A geographic icon is held under itself; its look is the geographic view's business.
    void addGeoIcon(QWidget* icon);
    // Drops the geographic icons' entries, leaving the canvas items selected.
    void clearGeoIcons();

    // The canvas item at the index in key order; null past the end and for a geographic icon's entry.
    QGraphicsItem* getAt(int index) const;
    QWidget* getGeoIconAt(int index) const;
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    bool contains(const QGraphicsItem* item) const;
    // The canvas items in key order.
    std::vector<QGraphicsItem*> items() const;

    // Deselects every item as it drops it; geographic entries are dropped as they are.
    void clear();
    // Drops every entry, leaving the items drawn as they are.
    void forgetAll() { m_items.clear(); }

    // Whether an item added or removed repaints its area at once (off while many change together).
    bool immediateRepaint() const { return m_immediateRepaint; }
    void setImmediateRepaint(bool on) { m_immediateRepaint = on; }

    // Whether the item is of a kind the set holds: the kinds a cluster folds too.
    static bool isHoldable(const QGraphicsItem* item);

private:
    static const void* keyOf(const QGraphicsItem* item);
    void handFlag(QGraphicsItem* item) const;

    std::map<const void*, std::pair<QGraphicsItem*, QPointer<QWidget>>> m_items;
    bool m_immediateRepaint = true;
};
