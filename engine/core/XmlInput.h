#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QByteArray;
class QDomDocument;
class QDomNode;

namespace Util {

// How deep the elements of anything the program reads may nest: whole documents (network, activity, options,
// template) and the saved objects inside them (PDU chains, check trees, devices, module trees). Deeper input
// is refused as hostile: Qt's DOM parser takes far more than linear time in the depth.
inline constexpr int kMaxXmlNesting = 64;

// The largest document text, once unpacked, that is parsed at all.
inline constexpr qsizetype kMaxXmlDocumentBytes = qsizetype(256) * 1024 * 1024;

// One streaming pass over the text, before any DOM is built: false, with a message, when it is larger than
// `maxBytes`, nests elements deeper than `maxNesting`, or is not well-formed XML. A whole document may take a
// few levels more than kMaxXmlNesting: the saved objects inside it are bounded by that, below their root.
bool scanXmlDocument(const QByteArray& text, QString* error = nullptr, qsizetype maxBytes = kMaxXmlDocumentBytes,
    int maxNesting = kMaxXmlNesting);

// The scan above, then the DOM. Every reader of a document from outside goes through this, never through
// QDomDocument::setContent directly. False, with a message and `doc` left empty, on any fault.
bool parseXmlDocument(const QByteArray& text, QDomDocument& doc, QString* error = nullptr,
    qsizetype maxBytes = kMaxXmlDocumentBytes, int maxNesting = kMaxXmlNesting);

// Whether any node below `node` lies more than `levels` levels deep (text nodes count as a level). Walks
// without recursion; for readers handed a DOM that did not come through parseXmlDocument.
bool nestsDeeperThan(const QDomNode& node, int levels);

// "<what> elements nest deeper than 64 levels.": the message of the readers that count their own depth.
QString nestingError(const QString& what);

} // namespace Util
