/*
 * Pulls an XML text through QXmlStreamReader in pieces and builds DOM nodes only for the elements
 * a caller asks for. Every advance goes through step(), which feeds the reader, counts the depth
 * in the document and records the fault that stops the stream. build() and walk() read on from a
 * start tag to the matching end tag and measure how deep the content goes; take, skip and outline
 * rest on them. A caller moves with nextChild and then consumes that child to its end before
 * asking for the next one.
 */
#include "engine/core/XmlStream.h"

#include "engine/core/XmlInput.h"

#include <QtXml/QDomDocument>

#include <algorithm>

namespace Util {

CXmlStream::CXmlStream(const QByteArray& text, qsizetype piece)
    : m_text(text)
    , m_piece(std::max<qsizetype>(piece, 1))
    , m_maxNesting(kMaxXmlNesting)
{
    // Namespaces are processed as the scan processes them, so that the same texts are refused; the elements
    // built take their declarations back as the plain attributes the DOM parser makes of them.
    feed();
}

CXmlStream::CXmlStream(const CXmlStream& other)
    : CXmlStream(other.m_text, other.m_piece)
{
    // Set before the replay, because step() checks the limit on each start tag. The same text in
    // the same pieces gives the same tokens, so counting up to m_tokens reaches the same place;
    // the cost grows with the text already passed.
    m_maxNesting = other.m_maxNesting;
    while (m_tokens < other.m_tokens && !failed())
        step();
}

bool CXmlStream::feed()
{
    if (m_fed >= m_text.size())
        return false;
    // A piece ends before a '<', which no text or attribute value holds: a text is never cut in two, which
    // could split it into two nodes.
    qsizetype end = m_fed + m_piece;
    if (end >= m_text.size()) {
        end = m_text.size();
    } else {
        // The search starts at least one byte past the '<' a piece begins with, so a piece is
        // never empty. With a piece size of 1, a root holding one empty child is handed over as
        // three pieces: start tag, child, end tag.
        const qsizetype mark = m_text.indexOf('<', end);
        end = mark < 0 ? m_text.size() : mark;
    }
    m_reader.addData(QByteArrayView(m_text).sliced(m_fed, end - m_fed).toByteArray());
    m_fed = end;
    return true;
}

QXmlStreamReader::TokenType CXmlStream::step()
{
    if (failed())
        return QXmlStreamReader::Invalid;
    for (;;) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        // Running out of data is an error the reader recovers from once more is added, so it is
        // neither counted nor reported while feed() still has text. When feed() returns false, the
        // same error falls through and becomes the stream's fault.
        if (token == QXmlStreamReader::Invalid && m_reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
            && feed())
            continue;
        ++m_tokens;
        // The depth goes up only for start tags, as the right side of the && is not evaluated for
        // other tokens. It counts from the root of the document, unlike the local depth in
        // build().
        if (token == QXmlStreamReader::StartElement && ++m_depth > m_maxNesting) {
            m_error = QStringLiteral("Line %1: elements nest deeper than %2 levels.")
                          .arg(m_reader.lineNumber())
                          .arg(m_maxNesting);
            return QXmlStreamReader::Invalid;
        }
        if (token == QXmlStreamReader::EndElement)
            --m_depth;
        if (token == QXmlStreamReader::EndDocument && m_fed < m_text.size()) {
            // The reader ends the document with the root when its data ends there: markup after the root is
            // left to the scan of the whole text, as rare as it is.
            QString why;
            // The text's own size as the limit means the size check cannot fail here; only nesting
            // and form are judged.
            if (!scanXmlDocument(m_text, &why, m_text.size(), m_maxNesting))
                m_error = why;
            m_fed = m_text.size();
            return failed() ? QXmlStreamReader::Invalid : token;
        }
        if (token == QXmlStreamReader::Invalid) {
            m_error = QStringLiteral("Line %1, column %2: %3")
                          .arg(m_reader.lineNumber())
                          .arg(m_reader.columnNumber())
                          .arg(m_reader.errorString());
        }
        return token;
    }
}

bool CXmlStream::finish()
{
    while (!failed() && step() != QXmlStreamReader::EndDocument) { }
    return !failed();
}

// Texts and comments on the way are passed over. If the previous child was not consumed, the next
// start tag found is one inside it. False also comes on a fault, so failed() has to be asked to
// tell that from the last child.
bool CXmlStream::nextChild()
{
    for (;;) {
        switch (step()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
}

// trimmed() goes by QChar::isSpace, so outside CDATA a text of no-break spaces alone is dropped as
// well.
bool CXmlStream::keptText() const
{
    // The DOM parser leaves out text of white space alone, unless it is a CDATA section.
    return !m_reader.isWhitespace() && (m_reader.isCDATA() || !m_reader.text().trimmed().isEmpty());
}

QDomNode CXmlStream::leaf(QDomDocument& doc) const
{
    switch (m_reader.tokenType()) {
    case QXmlStreamReader::Characters:
        if (m_reader.isCDATA())
            return doc.createCDATASection(m_reader.text().toString());
        return doc.createTextNode(m_reader.text().toString());
    case QXmlStreamReader::Comment:
        return doc.createComment(m_reader.text().toString());
    case QXmlStreamReader::ProcessingInstruction:
        return doc.createProcessingInstruction(
            m_reader.processingInstructionTarget().toString(), m_reader.processingInstructionData().toString());
    case QXmlStreamReader::EntityReference:
        return doc.createEntityReference(m_reader.name().toString());
    default:
        return QDomNode();
    }
}

// Reads the reader's current token, so it must run before the next step().
QDomElement CXmlStream::startElement(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(m_reader.qualifiedName().toString());
    // The reader reports declarations apart from attributes(), so both lists are needed. An empty
    // prefix is the default namespace and becomes "xmlns"; a prefix p becomes "xmlns:p".
    const QXmlStreamNamespaceDeclarations declarations = m_reader.namespaceDeclarations();
    for (const QXmlStreamNamespaceDeclaration& declaration : declarations) {
        const QStringView prefix = declaration.prefix();
        element.setAttribute(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix.toString(),
            declaration.namespaceUri().toString());
    }
    const QXmlStreamAttributes attributes = m_reader.attributes();
    for (const QXmlStreamAttribute& attribute : attributes)
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

int CXmlStream::build(QDomDocument* doc, QDomElement parent)
{
    int depth = 0;
    int deepest = 0;
    QDomNode current = parent;
    for (;;) {
        switch (step()) {
        case QXmlStreamReader::StartElement:
            deepest = std::max(deepest, ++depth);
            if (doc) {
                const QDomElement child = startElement(*doc);
                current.appendChild(child);
                // QDom handles share their node, so appending through `current` grows the tree
                // that the caller's `parent` refers to.
                current = child;
            }
            break;
        case QXmlStreamReader::EndElement:
            // At local depth 0 the end tag belongs to the element the stream stood in. For an
            // element holding b, which holds a text: b gives 1, the text 2, the end of b returns
            // depth to 0, and the next end tag returns 2.
            if (depth == 0)
                return deepest;
            --depth;
            if (doc)
                current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (!keptText())
                break;
            [[fallthrough]];
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            deepest = std::max(deepest, depth + 1);
            if (doc)
                current.appendChild(leaf(*doc));
            break;
        // On a fault the tree built so far stays incomplete, and the return value does not show
        // it; failed() does.
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return deepest;
        default:
            break;
        }
    }
}

QDomElement CXmlStream::take(QDomDocument& doc, int* depth)
{
    QDomElement element = startElement(doc);
    const int deepest = build(&doc, element);
    if (depth)
        *depth = deepest;
    return element;
}

int CXmlStream::skip()
{
    // Without a document no nodes are made, but the levels are counted as in take().
    return build(nullptr, QDomElement());
}

int CXmlStream::walk(
    const std::function<int()>& element, QDomDocument* doc, const std::function<void(const QDomNode&)>& other)
{
    int deepest = 0;
    for (;;) {
        switch (step()) {
        case QXmlStreamReader::StartElement:
            // The callback counts from the child, hence the 1: an empty child gives 1, a child
            // holding just a text gives 2. As it also consumes the child's end tag, the next end
            // tag seen in this loop is the element's own.
            deepest = std::max(deepest, 1 + element());
            break;
        case QXmlStreamReader::Characters:
            if (!keptText())
                break;
            [[fallthrough]];
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            deepest = std::max(deepest, 1);
            if (doc && other)
                other(leaf(*doc));
            break;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return deepest;
        default:
            break;
        }
    }
}

QDomElement CXmlStream::outline(
    QDomDocument& doc, const std::function<bool(const QString& tag)>& whole, int* depth)
{
    QDomElement element = startElement(doc);
    const int deepest = walk(
        [&] {
            const bool built = whole(tagName());
            // The tag and attributes are taken before build() moves the reader on. A child that is
            // not wanted whole gets neither attributes nor content, yet build() still runs without
            // a document to reach its end and measure it, so `depth` covers what was left out.
            QDomElement child = built ? startElement(doc) : doc.createElement(tagName());
            element.appendChild(child);
            return build(built ? &doc : nullptr, child);
        },
        &doc, [&element](const QDomNode& node) { element.appendChild(node); });
    if (depth)
        *depth = deepest;
    return element;
}

} // namespace Util
