/*
 * Draws values at random without repeats from number ranges, text lists and address ranges, and
 * saves and loads those pools as XML. Number and address pools turn their earlier draws into
 * ascending positions, let drawPosition pick a free one, and turn it back into a value; the text
 * pool gathers its open entries itself. Each draw is added to m_drawn, which is emptied only by
 * resetDraws or a successful deserialize, so a range or list can change without forgetting what
 * was handed out. Loading reads child elements by position, so the order written by serialize is
 * the file format.
 */
#include "activity/Pool.h"

#include "engine/core/Random.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <algorithm>
#include <limits>

namespace Activity {

namespace {

// The child elements in order, whatever their names: pool elements are read by position.
QList<QDomElement> childElements(const QDomElement& element)
{
    QList<QDomElement> children;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.append(child);
    return children;
}

// True means too few children, with the reason written to `error`; callers run it before indexing
// the list and ignore surplus children.
bool missing(const QList<QDomElement>& children, qsizetype count, const QString& what, QString* error)
{
    if (children.size() >= count)
        return false;
    Util::setReadError(error, QStringLiteral("The %1 has %2 of its %3 elements.").arg(what).arg(children.size()).arg(count));
    return true;
}

std::optional<std::int32_t> readSigned32(const QString& text)
{
    const std::optional<std::int64_t> value = Util::readInteger(text.trimmed());
    // Compared in 64 bits before the cast, so 2147483648 is refused instead of wrapping to a
    // negative number.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// Uniform over 0..n-1 for any n up to 2^32 from the project's 15-bit source; the bias of the 45 bits is far
// below anything a class could see.
std::uint64_t randomBelow(std::uint64_t n)
{
    // Each round shifts 15 fresh bits in, 45 in all, which covers the largest n of 2^32. n must
    // not be 0, since the modulo divides by it; both callers return early when nothing is left.
    std::uint64_t bits = 0;
    for (int i = 0; i < 3; ++i)
        bits = (bits << 15) | static_cast<std::uint64_t>(Util::random());
    return bits % n;
}

} // namespace

QString addressText(const CIpAddress& address)
{
    return QString::fromStdString(CIpAddress(address.toInt()).toString());
}

// Takes a random rank among the free positions and shifts it past the drawn ones, so one random
// number is enough however full the pool is. The list must be ascending, without duplicates and
// within 0..size-1; otherwise the count of free positions or the shift comes out wrong.
std::int64_t CPool::drawPosition(std::uint64_t size, std::vector<std::uint64_t> drawnAscending)
{
    // The min keeps the unsigned subtraction from wrapping when more positions are listed than the
    // pool has.
    const std::uint64_t left = size - std::min<std::uint64_t>(size, drawnAscending.size());
    if (left == 0)
        return -1;
    // The k-th position that was not drawn: step over every drawn one at or below it.
    std::uint64_t position = randomBelow(left);
    // With size 5 and positions 1 and 2 drawn, the free ones are 0, 3 and 4. Rank 1 moves to 2
    // past the drawn 1, then to 3 past the drawn 2. The first drawn position above the current one
    // ends the walk, as the later ones are higher still.
    for (std::uint64_t drawn : drawnAscending) {
        if (drawn <= position)
            ++position;
        else
            break;
    }
    return static_cast<std::int64_t>(position);
}

CNumberPool::CNumberPool(const QString& name, std::int32_t start, std::int32_t end)
    : CPool(name)
    , m_start(start)
    , m_end(end)
{
}

// Earlier draws stay recorded; drawValue skips those outside the new range.
void CNumberPool::setRange(std::int32_t start, std::int32_t end)
{
    m_start = start;
    m_end = end;
}

std::uint64_t CNumberPool::size() const
{
    // Widened before subtracting: from -2147483648 to 2147483647 there are 2^32 values, which 32
    // bits cannot hold. Both ends count, so 10 to 20 gives 11.
    return m_end < m_start ? 0 : static_cast<std::uint64_t>(std::int64_t(m_end) - m_start + 1);
}

QString CNumberPool::getValueAt(std::int64_t position) const
{
    if (position < 0 || static_cast<std::uint64_t>(position) >= size())
        return QString();
    return QString::number(std::int64_t(m_start) + position);
}

bool CNumberPool::contains(const QString& text) const
{
    const std::int32_t value = readSigned32(text).value_or(0);
    return m_start <= value && value <= m_end;
}

std::int32_t CNumberPool::drawValue()
{
    std::vector<std::uint64_t> drawn;
    for (std::int32_t value : m_drawn) {
        // Draws made under an earlier range are left out. With a start of 10, a drawn 12 becomes
        // position 2.
        if (m_start <= value && value <= m_end)
            drawn.push_back(static_cast<std::uint64_t>(std::int64_t(value) - m_start));
    }
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    const std::int64_t position = drawPosition(size(), std::move(drawn));
    if (position < 0)
        return -1;
    const auto value = static_cast<std::int32_t>(std::int64_t(m_start) + position);
    m_drawn.append(value);
    return value;
}

QDomElement CNumberPool::serialize(QDomDocument& doc) const
{
    QDomElement pool = doc.createElement(QStringLiteral("NUMBER_POOL"));
    Util::appendTextChild(doc, pool, QStringLiteral("NAME"), getName());
    Util::appendTextChild(doc, pool, QStringLiteral("START"), QString::number(m_start));
    Util::appendTextChild(doc, pool, QStringLiteral("END"), QString::number(m_end));
    return pool;
}

bool CNumberPool::deserialize(const QDomElement& element, QString* error)
{
    const QList<QDomElement> children = childElements(element);
    if (missing(children, 3, QStringLiteral("number pool"), error))
        return false;
    const QString name = Util::elementText(children[0]);
    const std::optional<std::int32_t> start = readSigned32(Util::elementText(children[1]));
    const std::optional<std::int32_t> end = readSigned32(Util::elementText(children[2]));
    if (!start || !end || *end < *start) {
        Util::setReadError(error, QStringLiteral("The number pool \"%1\" has no valid range (\"%2\" to \"%3\").")
                                      .arg(name, Util::elementText(children[1]), Util::elementText(children[2])));
        return false;
    }
    // The name and range are set only after both bounds have parsed and are in order, so a failed
    // load keeps the old pool and its draws.
    setName(name);
    setRange(*start, *end);
    m_drawn.clear();
    return true;
}

CStringPool::CStringPool(const QString& name, const QStringList& values)
    : CPool(name)
    , m_values(values)
{
}

QString CStringPool::getValueAt(std::int64_t position) const
{
    if (position < 0 || position >= m_values.size())
        return QString();
    return m_values.at(static_cast<qsizetype>(position));
}

QString CStringPool::drawValue()
{
    // Positions whose text is still to be handed out; a text listed twice goes once.
    std::vector<qsizetype> open;
    for (qsizetype i = 0; i < m_values.size(); ++i) {
        // The indexOf test keeps only the first place of a repeated text. For a, b, a with b
        // already drawn, just position 0 stays open.
        if (!m_drawn.contains(m_values[i]) && m_values.indexOf(m_values[i]) == i)
            open.push_back(i);
    }
    if (open.empty())
        return QStringLiteral("-1");
    const QString value = m_values[open[static_cast<std::size_t>(randomBelow(open.size()))]];
    m_drawn.append(value);
    return value;
}

QDomElement CStringPool::serialize(QDomDocument& doc) const
{
    QDomElement pool = doc.createElement(QStringLiteral("STRING_POOL"));
    Util::appendTextChild(doc, pool, QStringLiteral("NAME"), getName());
    Util::appendTextChild(doc, pool, QStringLiteral("VALUES"), m_values.join(QLatin1Char(';')));
    return pool;
}

bool CStringPool::deserialize(const QDomElement& element, QString* error)
{
    const QList<QDomElement> children = childElements(element);
    if (missing(children, 2, QStringLiteral("text pool"), error))
        return false;
    setName(Util::elementText(children[0]));
    // Empty parts are dropped, so "a;;b" loads as two texts.
    m_values = Util::elementText(children[1]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    m_drawn.clear();
    return true;
}

CIpPool::CIpPool(const QString& name, const CIpAddress& network, const CIpAddress& mask, const CIpAddress& first,
    const CIpAddress& last)
    : CPool(name)
    , m_network(network)
    , m_mask(mask)
    , m_first(first)
    , m_last(last)
{
}

void CIpPool::setAddresses(const CIpAddress& network, const CIpAddress& mask, const CIpAddress& first,
    const CIpAddress& last)
{
    m_network = network;
    m_mask = mask;
    m_first = first;
    m_last = last;
}

std::uint64_t CIpPool::size() const
{
    if (m_last.toInt() < m_first.toInt())
        return 0;
    return std::uint64_t(m_last.toInt()) - m_first.toInt() + 1;
}

QString CIpPool::getValueAt(std::int64_t position) const
{
    if (position < 0 || static_cast<std::uint64_t>(position) >= size())
        return QString();
    return addressText(CIpAddress(static_cast<unsigned int>(m_first.toInt() + static_cast<std::uint64_t>(position))));
}

bool CIpPool::contains(const QString& text) const
{
    const CIpAddress address(text.toStdString());
    return address.isValid() && m_first.toInt() <= address.toInt() && address.toInt() <= m_last.toInt();
}

CIpAddress CIpPool::drawValue()
{
    std::vector<std::uint64_t> drawn;
    for (const CIpAddress& address : m_drawn) {
        // Recorded addresses outlive setAddresses, so those outside the current range are skipped
        // before offsets from the first address are taken.
        if (m_first.toInt() <= address.toInt() && address.toInt() <= m_last.toInt())
            drawn.push_back(address.toInt() - m_first.toInt());
    }
    std::sort(drawn.begin(), drawn.end());
    drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
    const std::int64_t position = drawPosition(size(), std::move(drawn));
    if (position < 0)
        return CIpAddress();
    const CIpAddress value(static_cast<unsigned int>(m_first.toInt() + static_cast<std::uint64_t>(position)));
    m_drawn.append(value);
    return value;
}

QDomElement CIpPool::serialize(QDomDocument& doc) const
{
    QDomElement pool = doc.createElement(QStringLiteral("STRING_POOL"));
    Util::appendTextChild(doc, pool, QStringLiteral("NAME"), getName());
    Util::appendTextChild(doc, pool, QStringLiteral("NETWORK_IP"), addressText(m_network));
    Util::appendTextChild(doc, pool, QStringLiteral("MASK_IP"), addressText(m_mask));
    Util::appendTextChild(doc, pool, QStringLiteral("FIRST_IP"), addressText(m_first));
    Util::appendTextChild(doc, pool, QStringLiteral("LAST_IP"), addressText(m_last));
    return pool;
}

bool CIpPool::deserialize(const QDomElement& element, QString* error)
{
    const QList<QDomElement> children = childElements(element);
    if (missing(children, 5, QStringLiteral("address pool"), error))
        return false;
    const QString name = Util::elementText(children[0]);
    CIpAddress addresses[4];
    for (int i = 0; i < 4; ++i) {
        const CIpAddress read(Util::elementText(children[i + 1]).trimmed().toStdString());
        // A text that does not parse becomes the empty address. That is accepted for the network
        // and the mask, indexes 0 and 1, while the check below refuses it for the first and last
        // address.
        addresses[i] = read.isValid() ? read : CIpAddress();
    }
    if (!addresses[2].isValid() || !addresses[3].isValid() || addresses[3].toInt() < addresses[2].toInt()) {
        Util::setReadError(error, QStringLiteral("The address pool \"%1\" has no valid range (\"%2\" to \"%3\").")
                                      .arg(name, Util::elementText(children[3]), Util::elementText(children[4])));
        return false;
    }
    setName(name);
    setAddresses(addresses[0], addresses[1], addresses[2], addresses[3]);
    m_drawn.clear();
    return true;
}

} // namespace Activity
