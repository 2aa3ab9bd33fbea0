/*
 * Checks that XML written element by element has the same bytes as a whole QDomDocument saved at
 * once. writeSample drives whatever Util::CElementSink it is given, so one sequence of open,
 * element and close calls goes into a CDomSink, which fills a document, and into a CTextSink,
 * which fills a QByteArray; the two texts are compared at several indents. Containers must be
 * closed in nested order, and an element is passed as a builder that receives the document to
 * create its nodes in. Further cases cover elements outside a container, a surplus close, and
 * builders that leave nodes behind, throw or build nothing.
 */
#include "engine/core/XmlSink.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <stdexcept>

namespace XmlSinkCases {

namespace {

// An empty text still gets a text node, so the element has a child although it holds no
// characters. DESCRIPTION in writeSample is built that way, while EMPTY and LEAF have no child at
// all.
QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    return element;
}

// Containers (one empty, one with nothing but containers) around elements of every kind of content: text that
// needs escaping, attributes, children nested deeper, mixed text and elements, an empty element.
void writeSample(Util::CElementSink& sink)
{
    sink.open(QStringLiteral("ROOT"));
    sink.element([](QDomDocument& doc) { return textElement(doc, QStringLiteral("VERSION"), QStringLiteral("7.0")); });
    sink.open(QStringLiteral("NETWORK"));
    sink.open(QStringLiteral("DEVICES"));
    for (int i = 0; i < 3; ++i) {
        sink.element([i](QDomDocument& doc) {
            QDomElement device = doc.createElement(QStringLiteral("DEVICE"));
            // The loop index replaces %1, so i = 2 gives a name starting with R2. The quotes,
            // ampersand, angle brackets and line break after it are what an attribute value may
            // need escaped.
            device.setAttribute(QStringLiteral("name"), QStringLiteral("R%1 \"a\" & <b>\n'c'").arg(i));
            device.setAttribute(QStringLiteral("kind"), QStringLiteral("router"));
            QDomElement config = doc.createElement(QStringLiteral("CONFIG"));
            config.appendChild(textElement(doc, QStringLiteral("LINE"), QStringLiteral("banner motd # <hi> & bye #")));
            config.appendChild(textElement(doc, QStringLiteral("LINE"), QStringLiteral("two\nlines\r\n\tand a tab")));
            config.appendChild(doc.createElement(QStringLiteral("EMPTY")));
            device.appendChild(config);
            // Text beside an element is where indentation could alter content, so the text sink
            // has to put its line breaks exactly where QDom does.
            QDomElement mixed = doc.createElement(QStringLiteral("NOTE"));
            mixed.appendChild(doc.createTextNode(QStringLiteral("before ")));
            mixed.appendChild(textElement(doc, QStringLiteral("B"), QStringLiteral("bold")));
            mixed.appendChild(doc.createTextNode(QStringLiteral(" after")));
            device.appendChild(mixed);
            // These characters take two, three and four bytes in UTF-8, and the last one is a
            // surrogate pair in a QString.
            device.appendChild(textElement(doc, QStringLiteral("UNICODE"), QString::fromUtf8("é € 𝄞")));
            return device;
        });
    }
    // A null element means that the builder has nothing to write; both sinks have to treat it
    // alike.
    sink.element([](QDomDocument&) { return QDomElement(); });
    sink.close();
    // Nothing comes between open and close, so how the start tag ends depends on the call that
    // follows it.
    sink.open(QStringLiteral("LINKS"));
    sink.close();
    sink.element([](QDomDocument& doc) { return textElement(doc, QStringLiteral("DESCRIPTION"), QString()); });
    sink.close();
    sink.open(QStringLiteral("OUTER"));
    sink.open(QStringLiteral("INNER"));
    sink.element([](QDomDocument& doc) { return doc.createElement(QStringLiteral("LEAF")); });
    // The last three closes end INNER, OUTER and ROOT, in that order.
    sink.close();
    sink.close();
    sink.close();
}

TEST(XmlSink, TextIsWhatTheDomWritesForTheSameTree)
{
    // With 0 QDom still breaks lines but does not indent, and with -1 it adds no white space
    // between elements, so the values differ in more than width.
    for (const int indent : { 1, 0, 4, -1 }) {
        SCOPED_TRACE(indent);
        QDomDocument doc;
        Util::CDomSink tree(doc);
        writeSample(tree);
        // Without this check two empty texts would compare as equal.
        ASSERT_EQ(doc.documentElement().tagName(), QStringLiteral("ROOT"));
        QByteArray text;
        Util::CTextSink stream(text, indent);
        writeSample(stream);
        EXPECT_EQ(text.toStdString(), doc.toByteArray(indent).toStdString());
        QDomDocument back;
        EXPECT_TRUE(back.setContent(text));
    }
}

TEST(XmlSink, ATopLevelElementAndAnEmptyTopLevelContainer)
{
    // No container surrounds the first element here, so the text starts and ends at the outermost
    // level.
    for (const int indent : { 1, -1 }) {
        SCOPED_TRACE(indent);
        QByteArray element;
        Util::CTextSink stream(element, indent);
        stream.element([](QDomDocument& doc) { return textElement(doc, QStringLiteral("OPTIONS"), QStringLiteral("x<y")); });
        QDomDocument doc;
        doc.appendChild(textElement(doc, QStringLiteral("OPTIONS"), QStringLiteral("x<y")));
        EXPECT_EQ(element.toStdString(), doc.toByteArray(indent).toStdString());

        QByteArray empty;
        Util::CTextSink emptyStream(empty, indent);
        emptyStream.open(QStringLiteral("ROOT"));
        emptyStream.close();
        emptyStream.close(); // one close too many writes nothing
        QDomDocument emptyDoc;
        emptyDoc.appendChild(emptyDoc.createElement(QStringLiteral("ROOT")));
        EXPECT_EQ(empty.toStdString(), emptyDoc.toByteArray(indent).toStdString());
    }
}

TEST(XmlSink, WhatABuilderLeftInTheDocumentIsNotWrittenWithTheNextElement)
{
    QByteArray text;
    Util::CTextSink stream(text, -1);
    // One builder leaves a node at the top of the document it was handed, one throws halfway, one builds
    // nothing: the element after each is written alone.
    stream.element([](QDomDocument& doc) {
        doc.appendChild(doc.createComment(QStringLiteral("stray")));
        return textElement(doc, QStringLiteral("A"), QStringLiteral("1"));
    });
    // The exception has to reach the caller, and HALF, already attached when it is thrown, must
    // not turn up in the text.
    EXPECT_THROW(stream.element([](QDomDocument& doc) -> QDomElement {
        doc.appendChild(doc.createElement(QStringLiteral("HALF")));
        throw std::runtime_error("cannot write");
    }),
        std::runtime_error);
    stream.element([](QDomDocument& doc) { return textElement(doc, QStringLiteral("B"), QStringLiteral("2")); });
    stream.element([](QDomDocument&) { return QDomElement(); });
    stream.open(QStringLiteral("C"));
    stream.element([](QDomDocument& doc) { return textElement(doc, QStringLiteral("D"), QStringLiteral("3")); });
    stream.close();
    // The comment went with its own element, as a document of its own per element wrote it (QDom ends its line).
    EXPECT_EQ(text.toStdString(), "<!--stray-->\n<A>1</A><B>2</B><C><D>3</D></C>");
}

} // namespace

} // namespace XmlSinkCases
