#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QDomDocument;

namespace Documents {

// How deep the elements of a whole document may nest: what one saved object may nest, and the levels of the
// document around it.
inline constexpr int kMaxDocumentNesting = 64 + 8;

// Builds the DOM of a document the program reads, after one streaming pass that refuses a text above the
// unpacked-size cap, malformed XML and nesting deeper than the bound (the DOM parser is far worse than linear
// in depth). False, with the reason, when the text is refused.
bool parseDocument(const QByteArray& text, QDomDocument& doc, QString* error);

} // namespace Documents
