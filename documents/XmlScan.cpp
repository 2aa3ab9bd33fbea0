#include "documents/XmlScan.h"

#include "documents/Container.h"

#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomDocument>

namespace Documents {
namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool parseDocument(const QByteArray& text, QDomDocument& doc, QString* error)
{
    if (static_cast<quint64>(text.size()) > kMaxUnpackedSize)
        return fail(error, QStringLiteral("The document is larger than %1 bytes.").arg(kMaxUnpackedSize));
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > kMaxDocumentNesting) {
            return fail(error,
                QStringLiteral("Elements nest deeper than %1 levels (line %2).")
                    .arg(kMaxDocumentNesting)
                    .arg(reader.lineNumber()));
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (reader.hasError()) {
        return fail(error,
            QStringLiteral("The document is not well-formed XML: %1 (line %2, column %3).")
                .arg(reader.errorString())
                .arg(reader.lineNumber())
                .arg(reader.columnNumber()));
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!doc.setContent(text, &message, &line, &column)) {
        return fail(error,
            QStringLiteral("The document is not well-formed XML: %1 (line %2, column %3).")
                .arg(message)
                .arg(line)
                .arg(column));
    }
    return true;
}

} // namespace Documents
