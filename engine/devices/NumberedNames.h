#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Device {

// The names in use that are a stem followed by a number in plain decimal ("Router12": "Router" and 12), by
// stem, so that whether a default name is taken is one bit test with no text built. A name splits at its
// trailing run of ASCII digits; a run with a leading zero ("Router05") or past 32 bits names no number.
class CNumberedNames
{
public:
    // The numbers in use after one stem.
    class CNumbers
    {
    public:
        bool contains(std::uint32_t number) const
        {
            const std::size_t word = number / 64;
            if (word < m_bits.size() && (m_bits[word] >> (number % 64) & 1))
                return true;
            return !m_sparse.empty() && m_sparse.count(number);
        }
        bool empty() const { return m_count == 0; }

    private:
        friend class CNumberedNames;
        void insert(std::uint32_t number);
        void remove(std::uint32_t number);

        // Low numbers as bits; the bitmap grows to at most one word per number in use (plus a margin), so a
        // name like "Router4000000000" lands in the sparse set instead of a huge bitmap.
        std::vector<std::uint64_t> m_bits;
        std::unordered_set<std::uint32_t> m_sparse;
        std::size_t m_count = 0;
    };

    // A name came into use (it was not in use before) or went out of use (no device holds it any more).
    void insert(const QString& name);
    void remove(const QString& name);
    void clear() { m_stems.clear(); }

    // The numbers in use after the stem; null when none is.
    const CNumbers* find(QStringView stem) const;

    // Splits a name into its stem and number; false when it does not end in a number in plain decimal.
    static bool split(QStringView name, QStringView* stem, std::uint32_t* number);
    // Whether a stem followed by a number always splits back into that stem: it must not end in a digit.
    static bool isPlainStem(QStringView stem);

private:
    struct SStemHash
    {
        using is_transparent = void;
        std::size_t operator()(QStringView stem) const { return qHash(stem); }
    };
    struct SStemEqual
    {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    std::unordered_map<QString, CNumbers, SStemHash, SStemEqual> m_stems;
};

} // namespace Device
