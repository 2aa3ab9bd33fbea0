#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Util {

// An ordered list of distinct pointers that stays cheap at any size: appending and finding an item take
// constant time (amortized), removing one and reading by position logarithmic time at worst, and constant
// time while items are only taken from the front. Removed items leave a hole that a count tree skips; the holes are squeezed out once they make up half the list. No operation that
// reads the list changes it, so readers on several threads need no lock among themselves. Positions are found
// through an open-addressed table held in one array: no allocation per item and one cache line per look-up,
// which is what keeps a list of tens of thousands of items as cheap per item as a small one.
template <class T> class CIndexedList
{
public:
    std::size_t size() const { return m_slots.size() - m_holes; }
    bool empty() const { return size() == 0; }
    bool contains(const T* item) const { return findEntry(item) != kNone; }

    // Appends the item unless it is null or listed; false then.
    bool append(T* item)
    {
        if (!item || contains(item))
            return false;
        insertEntry(item, m_slots.size());
        m_slots.push_back(item);
        m_tree.push_back(0);
        // The new node covers (i - lowbit(i), i]: the live items of the nodes below it, and itself.
        const std::size_t i = m_slots.size();
        std::size_t covered = 1;
        for (std::size_t child = i - 1, stop = i - (i & (~i + 1)); child > stop; child -= child & (~child + 1))
            covered += m_tree[child - 1];
        m_tree[i - 1] = static_cast<std::ptrdiff_t>(covered);
        return true;
    }

    // Unlists the item; false when it was not listed.
    bool remove(const T* item)
    {
        const std::size_t entry = findEntry(item);
        if (entry == kNone)
            return false;
        const std::size_t slot = m_table[entry].slot;
        eraseEntry(entry);
        m_slots[slot] = nullptr;
        ++m_holes;
        if (slot == m_front) {
            // Taking the first item, the way a whole list is emptied, leaves the count tree alone: positions
            // skip the removed front instead, which keeps that removal constant in time.
            ++m_frontCounted;
            while (++m_front < m_slots.size() && !m_slots[m_front]) { }
        } else {
            for (std::size_t i = slot + 1; i <= m_slots.size(); i += i & (~i + 1))
                --m_tree[i - 1];
        }
        if (m_holes * 2 > m_slots.size())
            squeeze();
        return true;
    }

    // The item at this position among the listed ones; throws std::out_of_range past the end.
    T* at(std::size_t index) const
    {
        if (index >= size())
            throw std::out_of_range("CIndexedList::at(): out of range");
        if (m_holes == m_front)
            return m_slots[m_front + index]; // no hole past the removed front
        // Descend the count tree to the slot holding the (index + 1)-th live item, past the removed front
        // slots that the tree still counts.
        std::size_t position = 0;
        std::size_t remaining = index + 1 + m_frontCounted;
        std::size_t step = 1;
        while (step * 2 <= m_slots.size())
            step *= 2;
        for (; step > 0; step /= 2) {
            const std::size_t next = position + step;
            if (next <= m_slots.size() && static_cast<std::size_t>(m_tree[next - 1]) < remaining) {
                position = next;
                remaining -= static_cast<std::size_t>(m_tree[next - 1]);
            }
        }
        return m_slots[position];
    }
    T* operator[](std::size_t index) const { return at(index); }
    T* front() const { return at(0); }

    // Walks the listed items in order; the list must not change meanwhile.
    class const_iterator
    {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        T* operator*() const { return *m_at; }
        const_iterator& operator++()
        {
            ++m_at;
            skip();
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        friend class CIndexedList;
        using slot_iterator = typename std::vector<T*>::const_iterator;
        const_iterator(slot_iterator at, slot_iterator end)
            : m_at(at)
            , m_end(end)
        {
            skip();
        }
        void skip()
        {
            while (m_at != m_end && !*m_at)
                ++m_at;
        }
        slot_iterator m_at;
        slot_iterator m_end;
    };
    const_iterator begin() const { return const_iterator(m_slots.begin(), m_slots.end()); }
    const_iterator end() const { return const_iterator(m_slots.end(), m_slots.end()); }

    void clear()
    {
        m_slots = {};
        m_tree = {};
        m_table = {};
        m_used = 0;
        m_holes = 0;
        m_front = 0;
        m_frontCounted = 0;
    }

    // The listed items in order.
    std::vector<T*> items() const
    {
        std::vector<T*> listed;
        listed.reserve(size());
        for (T* item : m_slots)
            if (item)
                listed.push_back(item);
        return listed;
    }

    // Calls f(item) for each listed item in order; f must not change the list.
    template <class F> void forEach(F f) const
    {
        for (T* item : m_slots)
            if (item)
                f(item);
    }

    // Whether `a` stands before `b`; both must be listed.
    bool before(const T* a, const T* b) const { return slotOf(a) < slotOf(b); }

private:
    struct SEntry
    {
        const T* item = nullptr; // null: free
        std::size_t slot = 0;
    };
    static constexpr std::size_t kNone = ~std::size_t(0);

    // Pointers share their low bits (alignment) and often their high ones: mix them all into the low ones.
    static std::size_t hashOf(const T* item)
    {
        auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(item));
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdULL;
        x ^= x >> 33;
        return static_cast<std::size_t>(x);
    }

    std::size_t findEntry(const T* item) const
    {
        if (!item || m_table.empty())
            return kNone;
        const std::size_t mask = m_table.size() - 1;
        for (std::size_t i = hashOf(item) & mask;; i = (i + 1) & mask) {
            if (m_table[i].item == item)
                return i;
            if (!m_table[i].item)
                return kNone;
        }
    }

    std::size_t slotOf(const T* item) const
    {
        const std::size_t entry = findEntry(item);
        if (entry == kNone)
            throw std::out_of_range("CIndexedList: item not listed");
        return m_table[entry].slot;
    }

    // The table is kept at most half full, so a probe ends within a few entries.
    void insertEntry(const T* item, std::size_t slot)
    {
        if ((m_used + 1) * 2 > m_table.size())
            rehash(m_table.empty() ? 16 : m_table.size() * 2);
        place(item, slot);
        ++m_used;
    }

    void place(const T* item, std::size_t slot)
    {
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = hashOf(item) & mask;
        while (m_table[i].item)
            i = (i + 1) & mask;
        m_table[i] = SEntry { item, slot };
    }

    void rehash(std::size_t capacity)
    {
        std::vector<SEntry> old(capacity);
        old.swap(m_table);
        for (const SEntry& entry : old)
            if (entry.item)
                place(entry.item, entry.slot);
    }

    // Linear probing without tombstones: the entries after the freed one move back where their probe allows.
    void eraseEntry(std::size_t entry)
    {
        const std::size_t mask = m_table.size() - 1;
        std::size_t hole = entry;
        for (std::size_t j = (entry + 1) & mask; m_table[j].item; j = (j + 1) & mask) {
            const std::size_t home = hashOf(m_table[j].item) & mask;
            if (((j - home) & mask) >= ((j - hole) & mask)) {
                m_table[hole] = m_table[j];
                hole = j;
            }
        }
        m_table[hole] = SEntry {};
        --m_used;
    }

    // Drops the holes in one pass. The table shrinks to what is left, so that a list emptied by halves
    // rewrites no more entries than it still holds.
    void squeeze()
    {
        std::size_t live = 0;
        for (T* item : m_slots)
            if (item)
                m_slots[live++] = item;
        m_slots.resize(live);
        m_holes = 0;
        m_front = 0;
        m_frontCounted = 0;
        // Without holes each node of the count tree covers as many items as its lowest bit says.
        m_tree.resize(live);
        for (std::size_t i = 1; i <= live; ++i)
            m_tree[i - 1] = static_cast<std::ptrdiff_t>(i & (~i + 1));
        std::size_t capacity = 16;
        while (capacity < live * 2)
            capacity *= 2;
        m_table.assign(capacity, SEntry {});
        m_used = live;
        for (std::size_t slot = 0; slot < live; ++slot)
            place(m_slots[slot], slot);
    }

    std::vector<T*> m_slots; // null where an item was removed
    std::vector<std::ptrdiff_t> m_tree; // live items per range of slots (a binary indexed tree)
    std::vector<SEntry> m_table; // item -> slot, open-addressed, a power of two in size
    std::size_t m_used = 0;
    std::size_t m_holes = 0;
    // Every slot before m_front is a hole; m_frontCounted of them were taken from the front and are still
    // counted by the tree.
    std::size_t m_front = 0;
    std::size_t m_frontCounted = 0;
};

} // namespace Util
