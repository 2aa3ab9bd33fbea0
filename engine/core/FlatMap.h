#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Util {

// A map of a few entries kept sorted in one array: the tables every packet consults on its way through a
// layer (port to process, protocol to process) hold a handful of entries, and one contiguous look-up costs less
// than a walk over tree nodes spread across the heap. It iterates in key order, as std::map does; inserting or
// erasing moves the entries after it, so iterators are valid only until the next change.
template <class K, class V, class Compare = std::less<K>> class CFlatMap
{
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

    iterator find(const K& key)
    {
        const iterator it = lowerBound(key);
        return it != m_entries.end() && !Compare()(key, it->first) ? it : m_entries.end();
    }
    const_iterator find(const K& key) const { return const_cast<CFlatMap*>(this)->find(key); }
    std::size_t count(const K& key) const { return find(key) != end() ? 1 : 0; }

    V& operator[](const K& key)
    {
        iterator it = lowerBound(key);
        if (it == m_entries.end() || Compare()(key, it->first))
            it = m_entries.emplace(it, key, V());
        return it->second;
    }
    void insert_or_assign(const K& key, V value)
    {
        const iterator it = lowerBound(key);
        if (it == m_entries.end() || Compare()(key, it->first))
            m_entries.emplace(it, key, std::move(value));
        else
            it->second = std::move(value);
    }

    iterator erase(const_iterator it) { return m_entries.erase(it); }
    std::size_t erase(const K& key)
    {
        const iterator it = find(key);
        if (it == m_entries.end())
            return 0;
        m_entries.erase(it);
        return 1;
    }
    // Erases every entry the predicate holds for; how many went.
    template <class Predicate> std::size_t eraseIf(Predicate predicate) { return std::erase_if(m_entries, predicate); }

private:
    iterator lowerBound(const K& key)
    {
        return std::lower_bound(m_entries.begin(), m_entries.end(), key,
            [](const value_type& entry, const K& wanted) { return Compare()(entry.first, wanted); });
    }

    std::vector<value_type> m_entries;
};

} // namespace Util
