#include "engine/core/XmlInput.h"

#include <QtCore/QByteArray>
#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace XmlInputCases {

namespace {

QByteArray nested(int depth)
{
    return QByteArray("<A>").repeated(depth) + QByteArray("x") + QByteArray("</A>").repeated(depth);
}

TEST(XmlInput, ParsesADocumentThatNestsToTheBound)
{
    QDomDocument doc;
    QString error;
    ASSERT_TRUE(Util::parseXmlDocument(nested(Util::kMaxXmlNesting), doc, &error)) << error.toStdString();
    EXPECT_EQ(doc.documentElement().tagName(), "A");
    EXPECT_TRUE(error.isEmpty());
}

TEST(XmlInput, RefusesDeeperNestingBeforeAnyDomIsBuilt)
{
    for (const int depth : { Util::kMaxXmlNesting + 1, 40000 }) {
        SCOPED_TRACE(depth);
        QDomDocument doc;
        doc.setContent(QByteArray("<OLD/>"));
        QString error;
        EXPECT_FALSE(Util::parseXmlDocument(nested(depth), doc, &error));
        EXPECT_EQ(error, "Line 1: elements nest deeper than 64 levels.");
        EXPECT_TRUE(doc.documentElement().isNull()) << "a refused document leaves nothing behind";
    }
    // A whole document may be given a few levels more than one saved object.
    QDomDocument doc;
    QString error;
    EXPECT_TRUE(Util::parseXmlDocument(nested(70), doc, &error, Util::kMaxXmlDocumentBytes, 70));
    EXPECT_FALSE(Util::parseXmlDocument(nested(71), doc, &error, Util::kMaxXmlDocumentBytes, 70));
    EXPECT_EQ(error, "Line 1: elements nest deeper than 70 levels.");
    // Siblings do not add up: only the depth counts.
    EXPECT_TRUE(Util::scanXmlDocument("<R>" + QByteArray("<A><B/></A>").repeated(1000) + "</R>"));
}

TEST(XmlInput, RefusesTextAboveTheCapAndTextThatIsNoXml)
{
    const struct
    {
        const char* what;
        QByteArray text;
        const char* error;
    } rows[] = {
        { "unclosed", "<A><B></A>", "Line 1, column 10: Opening and ending tag mismatch." },
        { "empty", "", "Line 1, column 0: Premature end of document." },
        { "two roots", "<A/><B/>", "Line 1, column 8: Extra content at end of document." },
        { "text only", "network", "Line 1, column 1: Start tag expected." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QDomDocument doc;
        QString error;
        EXPECT_FALSE(Util::parseXmlDocument(row.text, doc, &error));
        EXPECT_EQ(error.toStdString(), row.error);
    }
    QString error;
    EXPECT_TRUE(Util::scanXmlDocument("<A>12345</A>", &error, 12));
    EXPECT_FALSE(Util::scanXmlDocument("<A>123456</A>", &error, 12));
    EXPECT_EQ(error, "The document is larger than 12 bytes.");
    EXPECT_GE(Util::kMaxXmlDocumentBytes, qsizetype(64) * 1024 * 1024);
}

TEST(XmlInput, MeasuresTheDepthOfADomBelowItsNode)
{
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(nested(10)));
    // Ten elements and the text below the deepest: ten levels below the outermost.
    EXPECT_FALSE(Util::nestsDeeperThan(doc.documentElement(), 10));
    EXPECT_TRUE(Util::nestsDeeperThan(doc.documentElement(), 9));
    EXPECT_FALSE(Util::nestsDeeperThan(QDomNode(), 0));
    EXPECT_EQ(Util::nestingError("NODE"), "NODE elements nest deeper than 64 levels.");
}

} // namespace

} // namespace XmlInputCases
