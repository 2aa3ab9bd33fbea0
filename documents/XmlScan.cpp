/*
 * Parses document text into a DOM under fixed size and nesting limits, putting the reader's reason
 * for a refusal into one message.
 */
#include "documents/XmlScan.h"

#include "documents/Container.h"
#include "engine/core/XmlInput.h"

#include <QtXml/QDomDocument>

namespace Documents {

bool parseDocument(const QByteArray& text, QDomDocument& doc, QString* error)
{
    QString why;
    const qsizetype cap = static_cast<qsizetype>(kMaxUnpackedSize);
    if (Util::parseXmlDocument(text, doc, &why, cap, kMaxDocumentNesting))
        return true;
    // Callers that need only the verdict may pass null.
    if (error)
        *error = QStringLiteral("The document cannot be read: %1").arg(why);
    return false;
}

} // namespace Documents
