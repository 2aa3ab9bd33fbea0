/*
 * Checks XML text with a streaming reader before the DOM parser gets it, so that oversized, too
 * deeply nested or malformed input is refused without building a tree. parseXmlDocument calls
 * setContent only once scanXmlDocument has passed the text. Trees that already exist are measured
 * by nestsDeeperThan, which follows child, sibling and parent links and keeps just one depth
 * counter.
 */
#include "engine/core/XmlInput.h"

#include <QtCore/QByteArray>
#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomDocument>

namespace Util {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

bool scanXmlDocument(const QByteArray& text, QString* error, qsizetype maxBytes, int maxNesting)
{
    if (text.size() > maxBytes) {
        setError(error, QStringLiteral("The document is larger than %1 bytes.").arg(static_cast<qint64>(maxBytes)));
        return false;
    }
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root is level 1: with a limit of 64, the 64th nested start tag passes and the
            // 65th is refused.
            if (++depth > maxNesting) {
                setError(error,
                    QStringLiteral("Line %1: elements nest deeper than %2 levels.")
                        .arg(reader.lineNumber())
                        .arg(maxNesting));
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd() is true after an error too, so this test tells a faulty text from a finished one.
    if (reader.hasError()) {
        setError(error,
            QStringLiteral("Line %1, column %2: %3")
                .arg(reader.lineNumber())
                .arg(reader.columnNumber())
                .arg(reader.errorString()));
        return false;
    }
    return true;
}

bool parseXmlDocument(const QByteArray& text, QDomDocument& doc, QString* error, qsizetype maxBytes, int maxNesting)
{
    doc.clear();
    if (!scanXmlDocument(text, error, maxBytes, maxNesting))
        return false;
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(text, &message, &line, &column)) {
        doc.clear();
        setError(error, QStringLiteral("Line %1, column %2: %3").arg(line).arg(column).arg(message));
        return false;
    }
    return true;
}

bool nestsDeeperThan(const QDomNode& node, int levels)
{
    if (node.isNull())
        return false;
    int depth = 0;
    QDomNode current = node.firstChild();
    if (!current.isNull())
        depth = 1;
    while (!current.isNull() && depth > 0) {
        // With levels 1, a start node holding b, and b holding a text: b is at depth 1 and passes,
        // the text at depth 2 returns true.
        if (depth > levels)
            return true;
        const QDomNode child = current.firstChild();
        if (!child.isNull()) {
            current = child;
            ++depth;
            continue;
        }
        // Up until a node with a next sibling, never above the start.
        while (depth > 0 && current.nextSibling().isNull()) {
            current = current.parentNode();
            --depth;
        }
        // At depth 0 the climb is back at the start node, whose own siblings must not be walked.
        if (depth > 0)
            current = current.nextSibling();
    }
    return false;
}

QString nestingError(const QString& what)
{
    return QStringLiteral("%1 elements nest deeper than %2 levels.").arg(what).arg(kMaxXmlNesting);
}

} // namespace Util
