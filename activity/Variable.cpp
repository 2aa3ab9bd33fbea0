/*
 * Turns a pool into the value of a named variable, and saves and loads that variable as XML. The
 * base class handles the shared fields and the element layout; number, text and address variables
 * supply the value's own text form and the redraw by type. set stores the fields first and then
 * calls redraw, which reads them. Loading takes the saved value instead of drawing, so the pool
 * must already be known to the manager but is not drawn from.
 */
#include "activity/Variable.h"

#include "activity/Pool.h"
#include "activity/VariableManager.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <limits>

namespace Activity {

namespace {

std::optional<std::int32_t> readVariableNumber(const QString& text)
{
    // An empty child has no text node once saved and read back; it stands for 0.
    if (text.trimmed().isEmpty())
        return 0;
    // Parsed as 64 bits and range-checked before the cast, so a number beyond 32 bits is refused
    // instead of wrapping.
    const std::optional<std::int64_t> value = Util::readInteger(text.trimmed());
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

} // namespace

void CVariable::store(const QString& name, CPool* pool, std::int32_t type, std::int32_t index)
{
    m_name = name;
    m_pool = pool;
    m_type = type;
    m_index = index;
}

QDomElement CVariable::serialize(QDomDocument& doc) const
{
    QDomElement variable = doc.createElement(elementName());
    Util::appendTextChild(doc, variable, QStringLiteral("NAME"), m_name);
    // The pool is saved by name only, and deserialize looks it up again. The order of these five
    // children matters because they are read back by position.
    Util::appendTextChild(doc, variable, QStringLiteral("POOL_NAME"), m_pool ? m_pool->getName() : QString());
    Util::appendTextChild(doc, variable, QStringLiteral("TYPE"), QString::number(m_type));
    Util::appendTextChild(doc, variable, QStringLiteral("VALUE"), savedValue());
    Util::appendTextChild(doc, variable, QStringLiteral("INDEX"), QString::number(m_index));
    return variable;
}

bool CVariable::deserialize(const QDomElement& element, const CVariableManager& manager, QString* error)
{
    QString texts[5];
    int count = 0;
    // Tag names are not looked at, and children after the fifth are ignored.
    for (QDomElement child = element.firstChildElement(); !child.isNull() && count < 5; child = child.nextSiblingElement())
        texts[count++] = Util::elementText(child);
    if (count < 5) {
        Util::setReadError(error, QStringLiteral("The variable element %1 has %2 of its 5 elements.").arg(element.tagName()).arg(count));
        return false;
    }
    const std::optional<std::int32_t> type = readVariableNumber(texts[2]);
    const std::optional<std::int32_t> index = readVariableNumber(texts[4]);
    if (!type || *type < eEntireRange || *type > eElementPosition || !index) {
        Util::setReadError(error, QStringLiteral("The variable \"%1\" has a bad type \"%2\" or index \"%3\".").arg(texts[0], texts[2], texts[4]));
        return false;
    }
    CPool* pool = manager.findPool(kind(), texts[1]);
    if (!pool) {
        Util::setReadError(error, QStringLiteral("The variable \"%1\" names the pool \"%2\", which is not there.").arg(texts[0], texts[1]));
        return false;
    }
    // readValue is the last step that can fail and changes the value only on success, so a false
    // return leaves the whole variable as it was.
    if (!readValue(texts[3])) {
        Util::setReadError(error, QStringLiteral("The variable \"%1\" has a bad value \"%2\".").arg(texts[0], texts[3]));
        return false;
    }
    store(texts[0], pool, *type, *index);
    return true;
}

// set calls redraw, which is virtual; during construction the call reaches this class's version,
// not one of a derived class.
CNumberVariable::CNumberVariable(const QString& name, CNumberPool* pool, std::int32_t type, std::int32_t index)
{
    set(name, pool, type, index);
}

void CNumberVariable::set(const QString& name, CNumberPool* pool, std::int32_t type, std::int32_t index)
{
    store(name, pool, type, index);
    redraw();
}

CNumberPool* CNumberVariable::pool() const
{
    // The cast holds because set accepts only a number pool and deserialize asks the manager for a
    // pool of this kind.
    return static_cast<CNumberPool*>(getPool());
}

QString CNumberVariable::getValueText() const
{
    if (getType() == eEntireRange)
        return pool() ? QStringLiteral("%1 - %2").arg(pool()->getStart()).arg(pool()->getEnd()) : QString();
    return QString::number(m_value);
}

bool CNumberVariable::redraw()
{
    if (!pool())
        return false;
    // For a variable read by position, an index below 0 reads position 0. In a pool from 10 to 20,
    // index 3 gives 13, while index 11 lies past the end, yields empty text and so becomes 0.
    if (getType() == eRandom)
        m_value = pool()->drawValue();
    else if (getType() == eElementPosition)
        m_value = readVariableNumber(pool()->getValueAt(std::max(getIndex(), 0))).value_or(0);
    else
        m_value = -1;
    return true;
}

bool CNumberVariable::readValue(const QString& text)
{
    const std::optional<std::int32_t> value = readVariableNumber(text);
    if (value)
        m_value = *value;
    return value.has_value();
}

CStringVariable::CStringVariable(const QString& name, CStringPool* pool, std::int32_t type, std::int32_t index)
{
    set(name, pool, type, index);
}

void CStringVariable::set(const QString& name, CStringPool* pool, std::int32_t type, std::int32_t index)
{
    store(name, pool, type, index);
    redraw();
}

CStringPool* CStringVariable::pool() const
{
    return static_cast<CStringPool*>(getPool());
}

QString CStringVariable::getValueText() const
{
    if (getType() == eEntireRange)
        return pool() ? pool()->getValues().join(QLatin1Char(';')) : QString();
    return m_value;
}

bool CStringVariable::redraw()
{
    if (!pool())
        return false;
    // For the pool a;b;c, index 1 gives "b" and index 3 an empty text; an entire-range variable
    // holds no text of its own.
    if (getType() == eRandom)
        m_value = pool()->drawValue();
    else if (getType() == eElementPosition)
        m_value = pool()->getValueAt(std::max(getIndex(), 0));
    else
        m_value.clear();
    return true;
}

bool CStringVariable::readValue(const QString& text)
{
    m_value = text;
    return true;
}

CIpVariable::CIpVariable(const QString& name, CIpPool* pool, std::int32_t type, std::int32_t index)
{
    set(name, pool, type, index);
}

void CIpVariable::set(const QString& name, CIpPool* pool, std::int32_t type, std::int32_t index)
{
    store(name, pool, type, index);
    redraw();
}

CIpPool* CIpVariable::pool() const
{
    return static_cast<CIpPool*>(getPool());
}

QString CIpVariable::getValueText() const
{
    if (getType() == eEntireRange)
        return pool() ? addressText(pool()->getFirst()) + QStringLiteral(" - ") + addressText(pool()->getLast()) : QString();
    return addressText(m_value);
}

bool CIpVariable::redraw()
{
    if (!pool())
        return false;
    if (getType() == eRandom) {
        m_value = pool()->drawValue();
    } else if (getType() == eElementPosition) {
        const CIpAddress address(pool()->getValueAt(std::max(getIndex(), 0)).toStdString());
        // Text that does not parse as an address leaves the empty address as the value.
        m_value = address.isValid() ? address : CIpAddress();
    } else {
        m_value = CIpAddress();
    }
    return true;
}

bool CIpVariable::readValue(const QString& text)
{
    // A blank text is accepted as the empty address; other text must parse, or the old value stays
    // and the load fails.
    if (text.trimmed().isEmpty()) {
        m_value = CIpAddress();
        return true;
    }
    const CIpAddress address(text.trimmed().toStdString());
    if (!address.isValid())
        return false;
    m_value = address;
    return true;
}

QString CIpVariable::savedValue() const
{
    return addressText(m_value);
}

} // namespace Activity
