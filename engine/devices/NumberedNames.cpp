/*
 * Keeps, for each stem, the set of numbers in use after it. insert and remove both go through
 * split, so a name that split refuses is ignored by both. Low numbers live in a bitmap, far ones
 * in a hash set.
 */
#include "engine/devices/NumberedNames.h"

#include <algorithm>

namespace Device {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

void CNumberedNames::CNumbers::insert(std::uint32_t number)
{
    // A duplicate must not raise m_count, because remove lowers it only once.
    if (contains(number))
        return;
    ++m_count;
    const std::size_t word = number / 64;
    // Bits for up to 64 numbers per number in use, 4,096 numbers at least.
    const std::size_t allowed = m_count + 64;
    // With no number stored yet, 4000 (word 62, below 65) goes to the bitmap and 5000 (word 78) to
    // the sparse set.
    if (word < m_bits.size() || word < allowed) {
        if (word >= m_bits.size())
            m_bits.resize(std::min(allowed, std::max(word + 1, m_bits.size() * 2)));
        m_bits[word] |= std::uint64_t(1) << (number % 64);
    } else {
        m_sparse.insert(number);
    }
}

void CNumberedNames::CNumbers::remove(std::uint32_t number)
{
    const std::size_t word = number / 64;
    const std::uint64_t bit = std::uint64_t(1) << (number % 64);
    // A sparse number stays there even when the bitmap later grows past it, so a clear bit still
    // needs the sparse look-up.
    if (word < m_bits.size() && (m_bits[word] & bit))
        m_bits[word] &= ~bit;
    else if (!m_sparse.erase(number))
        return;
    --m_count;
}

bool CNumberedNames::split(QStringView name, QStringView* stem, std::uint32_t* number)
{
    qsizetype start = name.size();
    while (start > 0 && isAsciiDigit(name[start - 1]))
        --start;
    const QStringView digits = name.mid(start);
    // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum below. A lone "0" is
    // accepted.
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == u'0'))
        return false;
    std::uint64_t value = 0;
    for (QChar c : digits)
        value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
    if (value > 0xffffffffULL)
        return false;
    *stem = name.first(start);
    *number = static_cast<std::uint32_t>(value);
    return true;
}

bool CNumberedNames::isPlainStem(QStringView stem)
{
    return stem.isEmpty() || !isAsciiDigit(stem.back());
}

void CNumberedNames::insert(const QString& name)
{
    QStringView stem;
    std::uint32_t number = 0;
    if (!split(name, &stem, &number))
        return;
    auto numbers = m_stems.find(stem);
    if (numbers == m_stems.end())
        numbers = m_stems.emplace(stem.toString(), CNumbers()).first;
    numbers->second.insert(number);
}

void CNumberedNames::remove(const QString& name)
{
    QStringView stem;
    std::uint32_t number = 0;
    if (!split(name, &stem, &number))
        return;
    const auto numbers = m_stems.find(stem);
    if (numbers == m_stems.end())
        return;
    numbers->second.remove(number);
    // Dropping the emptied stem lets find answer null for it.
    if (numbers->second.empty())
        m_stems.erase(numbers);
}

const CNumberedNames::CNumbers* CNumberedNames::find(QStringView stem) const
{
    const auto numbers = m_stems.find(stem);
    return numbers == m_stems.end() ? nullptr : &numbers->second;
}

} // namespace Device
