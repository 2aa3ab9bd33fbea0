#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomElement>

#include <functional>

class QDomDocument;

namespace Util {

// Reads a document one element at a time: only the element being taken has a DOM tree, built node for node as
// QDomDocument::setContent builds it (whitespace-only text left out, prefixes and xmlns attributes as plain
// names), so that a large network is never in memory as one tree. As it goes it makes the checks of
// scanXmlDocument, with its messages: a pass to the end of the document is that scan.
class CXmlStream
{
public:
    // The reader is handed the text a piece at a time, each cut before a '<', so that it never holds the whole
    // text decoded; `piece` is the size of those pieces (small ones only for tests).
    explicit CXmlStream(const QByteArray& text, qsizetype piece = 64 * 1024);
    // Elements deeper than this fail the stream (kMaxXmlNesting unless set); set before the first step.
    void setMaxNesting(int levels) { m_maxNesting = levels; }
    // A reader of its own over the same text, standing where `other` stands; it passes the text before that
    // point again.
    CXmlStream(const CXmlStream& other);
    CXmlStream& operator=(const CXmlStream&) = delete;

    // Moves to the start of the next child element of the element the stream stands in (at first the document,
    // whose child is the root): true there. False at the end of that element, which the stream then stands at.
    bool nextChild();
    // The tag of the element the stream stands at.
    QString tagName() const { return m_reader.qualifiedName().toString(); }

    // The element the stream stands at with all below it, built in `doc` (not appended to anything); the stream
    // then stands at its end. `depth`, when given, becomes the deepest level of a node below it (as outline's).
    QDomElement take(QDomDocument& doc, int* depth = nullptr);
    // The same element with only the children for which `whole` answers true built whole; every other child
    // element is an empty element of its tag. `depth`, when given, becomes the deepest level of a node below
    // the element, whole or not, as its DOM would hold it (its children are level 1, a text is a level).
    QDomElement outline(QDomDocument& doc, const std::function<bool(const QString& tag)>& whole, int* depth);
    // Walks what the element the stream stands at holds, to its end: `element` is called at each child element's
    // start tag and must leave the stream at that child's end (take, skip or a walk of its own), answering the
    // deepest level of a node below the child; every other node the DOM keeps is built in `doc` and handed to
    // `other` when both are given. The deepest level of a node below the element.
    int walk(const std::function<int()>& element, QDomDocument* doc = nullptr,
        const std::function<void(const QDomNode&)>& other = {});
    // Passes over the element the stream stands at; it then stands at its end. The deepest level of a node
    // below it.
    int skip();

    // Reads on to the end of the document; false, as failed(), when the text up to there is faulty.
    bool finish();
    // True once the text proved not well-formed or nested too deep; the stream then stays at its end.
    bool failed() const { return !m_error.isEmpty(); }
    // The fault, worded as scanXmlDocument words it.
    const QString& error() const { return m_error; }

private:
    QXmlStreamReader::TokenType step();
    // Whether the characters the reader stands at are a node of the DOM.
    bool keptText() const;
    QDomNode leaf(QDomDocument& doc) const;
    QDomElement startElement(QDomDocument& doc) const;
    // Builds what the element the stream stands in holds under `parent` (only measures without `doc`), to its
    // end; the deepest level of a node below it.
    int build(QDomDocument* doc, QDomElement parent);

    // Hands the reader the next piece of the text; false when it has all of it.
    bool feed();

    QByteArray m_text;
    qsizetype m_piece;
    qsizetype m_fed = 0;
    QXmlStreamReader m_reader;
    qint64 m_tokens = 0;
    int m_depth = 0;
    int m_maxNesting;
    QString m_error;
};

} // namespace Util
