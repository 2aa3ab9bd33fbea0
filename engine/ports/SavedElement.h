#pragma once

#include "engine/core/XmlInput.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <cstdint>
#include <optional>

namespace Util {

// How deep the elements of one saved object may nest; deeper ones are refused as hostile.
inline constexpr int kMaxElementNesting = kMaxXmlNesting;

// Keeps the first failure of a file read; later ones are consequences of it.
void setReadError(QString* error, const QString& text);

// Appends <name>text</name> to `parent`; an empty text gives an empty element. Characters that XML cannot
// carry are escaped (Util::escapeXmlText), and elementText restores them.
QDomElement appendTextChild(QDomDocument& doc, QDomElement& parent, const QString& name, const QString& text);
// The same element, not yet in the tree.
QDomElement createTextElement(QDomDocument& doc, const QString& name, const QString& text);
inline QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The element's own text: its direct text and CDATA children, never the text of nested elements, so that a
// hostile element cannot make the reader recurse.
QString elementText(const QDomElement& element);

// A decimal whole number that fills the whole text (no sign for unsigned, no blanks), within the type's
// range.
std::optional<std::int64_t> readInteger(const QString& text);
std::optional<std::uint32_t> readUnsigned(const QString& text);

// Walks the child elements of a saved element in their order. In the current layout every child has a fixed
// name, and a missing child or one of another name fails the read; the older layouts are read by position,
// whatever the names.
class CChildReader
{
public:
    enum EMode { eByName, eByPosition };

    CChildReader(const QDomElement& parent, EMode mode, QString* error);

    // The next child, which in eByName mode must be named `name`. A null element, with the error set, when it
    // is missing or named otherwise; the reader then stays failed.
    QDomElement next(const char* name);
    // The same, answering the child's own text.
    std::optional<QString> nextText(const char* name);
    // The next child without taking it (null at the end).
    QDomElement peek() const { return m_next; }
    bool atEnd() const { return m_next.isNull(); }
    // Takes `count` children, whatever their names; false, with the error set, when there are fewer.
    bool skip(int count);

    bool failed() const { return m_failed; }
    // Fails the read with this text unless it has failed already.
    void fail(const QString& text);
    // 1-based position of the child that next() takes next.
    int position() const { return m_position; }
    EMode mode() const { return m_mode; }
    QString* error() const { return m_error; }

private:
    QDomElement m_parent;
    QDomElement m_next;
    EMode m_mode;
    QString* m_error;
    int m_position = 1;
    bool m_failed = false;
};

} // namespace Util
