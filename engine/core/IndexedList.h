#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Util {

// An ordered list of distinct pointers that stays cheap at any size: appending, finding and removing an item
// take constant time (amortized), reading by position logarithmic time at worst. Removed items leave a hole
// that a count tree skips; the holes are squeezed out once they make up half the list. No operation that
// reads the list changes it, so readers on several threads need no lock among themselves.
template <class T> class CIndexedList
{
public:
    std::size_t size() const { return m_slots.size() - m_holes; }
    bool empty() const { return size() == 0; }
    bool contains(const T* item) const { return m_slot.find(item) != m_slot.end(); }

    // Appends the item unless it is null or listed; false then.
    bool append(T* item)
    {
        if (!item || contains(item))
            return false;
        m_slot.emplace(item, m_slots.size());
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
        const auto it = m_slot.find(item);
        if (it == m_slot.end())
            return false;
        const std::size_t slot = it->second;
        m_slot.erase(it);
        m_slots[slot] = nullptr;
        ++m_holes;
        for (std::size_t i = slot + 1; i <= m_slots.size(); i += i & (~i + 1))
            --m_tree[i - 1];
        if (m_holes * 2 > m_slots.size())
            squeeze();
        return true;
    }

    // The item at this position among the listed ones; throws std::out_of_range past the end.
    T* at(std::size_t index) const
    {
        if (index >= size())
            throw std::out_of_range("CIndexedList::at(): out of range");
        if (m_holes == 0)
            return m_slots[index];
        // Descend the count tree to the slot holding the (index + 1)-th live item.
        std::size_t position = 0;
        std::size_t remaining = index + 1;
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
        m_slots.clear();
        m_tree.clear();
        m_slot.clear();
        m_holes = 0;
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
    bool before(const T* a, const T* b) const { return m_slot.at(a) < m_slot.at(b); }

private:
    void squeeze()
    {
        const std::vector<T*> listed = items();
        clear();
        m_slots.reserve(listed.size());
        for (T* item : listed)
            append(item);
    }

    std::vector<T*> m_slots; // null where an item was removed
    std::vector<std::ptrdiff_t> m_tree; // live items per range of slots (a binary indexed tree)
    std::unordered_map<const T*, std::size_t> m_slot;
    std::size_t m_holes = 0;
};

} // namespace Util
