/*
 * Writes text elements into a saved document and reads them back, refusing malformed numbers and
 * unexpected children. Writing and reading mirror each other: text is escaped on its way into a
 * node and unescaped on its way out. The child reader keeps a cursor on the next child and a
 * 1-based position for its messages. Its first failure latches, after which next, nextText and
 * skip take nothing more, so a caller can chain reads and test failed() at the end.
 */
#include "engine/ports/SavedElement.h"

#include "engine/core/XmlText.h"

#include <charconv>
#include <limits>
#include <string>

namespace Util {

void setReadError(QString* error, const QString& text)
{
    // A message already in the string wins, even one set by another reader that shares it; with a
    // null pointer the message is dropped.
    if (error && error->isEmpty())
        *error = text;
}

QDomElement appendTextChild(QDomDocument& doc, QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement child = createTextElement(doc, name, text);
    parent.appendChild(child);
    return child;
}

QDomElement createTextElement(QDomDocument& doc, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(escapeXmlText(text)));
    return element;
}

QString elementText(const QDomElement& element)
{
    QString text;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isCDATASection())
            text += child.toText().data();
    }
    return unescapeXmlText(text);
}

std::optional<std::int64_t> readInteger(const QString& text)
{
    const std::string digits = text.toStdString();
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character it cannot use, so "12a" leaves stop short of end and
    // is refused. It takes a minus sign but no plus and no leading blank; a number beyond 64 bits
    // comes back as an error status.
    const auto [stop, status] = std::from_chars(digits.data(), end, value, 10);
    if (digits.empty() || status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> readUnsigned(const QString& text)
{
    // A leading digit is required because readInteger would take "-0" as 0. It also rules out
    // negative values, so only the upper bound is left to test below.
    if (text.isEmpty() || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('9'))
        return std::nullopt;
    const std::optional<std::int64_t> value = readInteger(text);
    if (!value || *value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

CChildReader::CChildReader(const QDomElement& parent, EMode mode, QString* error)
    : m_parent(parent)
    , m_next(parent.firstChildElement())
    , m_mode(mode)
    , m_error(error)
{
}

void CChildReader::fail(const QString& text)
{
    if (m_failed)
        return;
    m_failed = true;
    setReadError(m_error, text);
}

QDomElement CChildReader::next(const char* name)
{
    if (m_failed)
        return QDomElement();
    const QString expected = QString::fromLatin1(name);
    if (m_next.isNull()) {
        fail(QStringLiteral("%1 element: child %2 (%3) is missing.")
                 .arg(m_parent.tagName())
                 .arg(m_position)
                 .arg(expected));
        return QDomElement();
    }
    if (m_mode == eByName && m_next.tagName() != expected) {
        fail(QStringLiteral("%1 element: child %2 should be %3, not %4.")
                 .arg(m_parent.tagName())
                 .arg(m_position)
                 .arg(expected, m_next.tagName()));
        return QDomElement();
    }
    // The cursor and the position move only on success, so after a failure position() still points
    // at the child that caused it.
    QDomElement taken = m_next;
    m_next = m_next.nextSiblingElement();
    ++m_position;
    return taken;
}

std::optional<QString> CChildReader::nextText(const char* name)
{
    const QDomElement child = next(name);
    if (child.isNull())
        return std::nullopt;
    return elementText(child);
}

bool CChildReader::skip(int count)
{
    // A count of zero or less takes nothing and just answers whether the reader had failed before.
    for (int i = 0; i < count && !m_failed; ++i) {
        if (m_next.isNull()) {
            fail(QStringLiteral("%1 element: child %2 is missing.").arg(m_parent.tagName()).arg(m_position));
            break;
        }
        m_next = m_next.nextSiblingElement();
        ++m_position;
    }
    return !m_failed;
}

} // namespace Util
