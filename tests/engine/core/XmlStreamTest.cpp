#include "engine/core/XmlStream.h"

#include "engine/core/XmlInput.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace XmlStreamCases {

namespace {

// Every kind of node the DOM parser keeps or leaves out: attributes needing escapes, prefixed names and xmlns
// attributes, CDATA (one of white space alone), text of white space alone between elements and inside one,
// mixed content, character and predefined entities, comments and processing instructions.
const char* const kSamples[] = {
    "<A/>",
    "<A x=\"1 &amp; &lt;2&gt;\" y='&quot;q&quot;'><B>text</B><C/></A>",
    "<A>\n  <B>  padded  </B>\n  <C>   </C>\n</A>",
    "<A><![CDATA[<raw> & ]]><![CDATA[   ]]>tail</A>",
    "<p:A xmlns:p=\"urn:x\" p:k=\"v\"><p:B/></p:A>",
    "<A>before <B>bold</B> after &#233;&#x20AC;</A>",
    "<A><!-- note --><?step go?><B><!--x--></B></A>",
    "<A><B><C><D>deep</D></C></B><E/></A>",
};

QString domText(const QByteArray& text)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(text));
    return doc.documentElement().isNull() ? QString() : doc.toString(-1);
}

TEST(XmlStream, AnElementIsBuiltAsTheDomParserBuildsIt)
{
    // Pieces of one byte on up: the reader is handed the text a piece at a time.
    for (const qsizetype piece : { 1, 2, 5, 64 * 1024 })
    for (const char* sample : kSamples) {
        SCOPED_TRACE(std::string(sample) + ", pieces of " + std::to_string(piece));
        const QByteArray text = QByteArray("<?xml version=\"1.0\"?>\n<!-- first -->\n<ROOT>") + sample + "</ROOT>";
        Util::CXmlStream stream(text, piece);
        ASSERT_TRUE(stream.nextChild());
        ASSERT_TRUE(stream.nextChild());
        QDomDocument doc;
        doc.appendChild(stream.take(doc));
        EXPECT_EQ(doc.toString(-1), domText(sample));
        // It stood at the end of the element; ROOT ends there.
        EXPECT_FALSE(stream.nextChild());
        EXPECT_EQ(stream.tagName(), "ROOT");
        EXPECT_FALSE(stream.failed());
    }
}

TEST(XmlStream, ChildrenOneAtATimeAndAReaderStandingWhereAnotherStands)
{
    const QByteArray text = "<R>x<A>1</A><!--c--><B><B1/></B>y<C/></R>";
    Util::CXmlStream stream(text, 3);
    ASSERT_TRUE(stream.nextChild());
    ASSERT_TRUE(stream.nextChild());
    EXPECT_EQ(stream.tagName(), "A");
    stream.skip();
    ASSERT_TRUE(stream.nextChild());
    EXPECT_EQ(stream.tagName(), "B");
    Util::CXmlStream again(stream);
    stream.skip();
    ASSERT_TRUE(stream.nextChild());
    EXPECT_EQ(stream.tagName(), "C");
    stream.skip();
    EXPECT_FALSE(stream.nextChild());

    // The copy goes on from B by itself.
    EXPECT_EQ(again.tagName(), "B");
    QDomDocument doc;
    doc.appendChild(again.take(doc));
    EXPECT_EQ(doc.toString(-1), "<B><B1/></B>");
    ASSERT_TRUE(again.nextChild());
    EXPECT_EQ(again.tagName(), "C");
}

TEST(XmlStream, AnOutlineKeepsTheChosenChildrenAndMeasuresTheDepth)
{
    struct CRow {
        const char* text;
        const char* outline;
        int depth;
    };
    const CRow rows[] = {
        { "<N/>", "<N/>", 0 },
        { "<N>  </N>", "<N/>", 0 },
        { "<N>t</N>", "<N>t</N>", 1 },
        { "<N><L a=\"1\"><X>deep</X></L><D k=\"v\">kept<E/></D>tail</N>", "<N><L/><D k=\"v\">kept<E/></D>tail</N>",
            3 },
        // QDom ends a comment's line even without indentation.
        { "<N><L><X><Y/></X></L><!--last--></N>", "<N><L/><!--last-->\n</N>", 3 },
        { "<N><D><![CDATA[ ]]></D></N>", "<N><D><![CDATA[ ]]></D></N>", 2 },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.text);
        const QByteArray text = row.text;
        Util::CXmlStream stream(text);
        ASSERT_TRUE(stream.nextChild());
        QDomDocument doc;
        int depth = -1;
        const QDomElement outline
            = stream.outline(doc, [](const QString& tag) { return tag == QLatin1String("D"); }, &depth);
        doc.appendChild(outline);
        EXPECT_EQ(doc.toString(-1), row.outline);
        EXPECT_EQ(depth, row.depth);
        EXPECT_FALSE(stream.nextChild());
    }
}

TEST(XmlStream, ATextThatIsNotWellFormedEndsTheStreamAsFailed)
{
    for (const char* text : { "", "<A><B></A>", "<A>", "not xml" }) {
        SCOPED_TRACE(text);
        const QByteArray bytes = text;
        Util::CXmlStream stream(bytes);
        if (stream.nextChild()) {
            QDomDocument doc;
            stream.take(doc);
            EXPECT_FALSE(stream.nextChild());
        }
        EXPECT_TRUE(stream.failed());
    }
}

TEST(XmlStream, APassToTheEndRefusesWhatTheScanRefusesWithItsMessage)
{
    QByteArray deep;
    for (int i = 0; i < 6; ++i)
        deep = "<L>" + deep + "</L>";
    const QByteArray texts[] = {
        "<A><B/></A>",
        "<A><B></A>",
        "<A>\n<B x='1' x='2'/></A>",
        "<A>&undefined;</A>",
        "<p:A/>",
        "<A/><B/>",
        "<A/>trailing",
        "<A><!-- open",
        "",
        "<R>" + deep + "</R>",
        "<R>\n<S>" + deep + "</S></R>",
    };
    for (const qsizetype piece : { 1, 3, 64 * 1024 })
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString() + ", pieces of " + std::to_string(piece));
        QString scanned;
        const bool accepted = Util::scanXmlDocument(text, &scanned, 1024, 7);
        Util::CXmlStream stream(text, piece);
        stream.setMaxNesting(7);
        // Into the root and its first child, as a reader of a document goes, then on to the end.
        if (stream.nextChild() && stream.nextChild()) {
            QDomDocument doc;
            stream.take(doc);
        }
        EXPECT_EQ(stream.finish(), accepted);
        EXPECT_EQ(stream.error(), accepted ? QString() : scanned);
    }
}

} // namespace

} // namespace XmlStreamCases
