/*
 * Checks that text with control characters, which XML cannot carry as they are, survives a
 * document that is written and parsed again. escapeXmlText has to run before the text node is
 * made, and unescapeXmlText after parsing.
 */
#include "engine/core/XmlText.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace XmlTextCases {

namespace {

TEST(XmlText, EveryTextComesBackThroughAParsedDocument)
{
    // Characters around U+F700 to U+F721 must come back as themselves too. A null QString returns
    // as an empty one, which compares as equal.
    const QString texts[] = {
        QString(),
        QStringLiteral("plain text & <markup>"),
        QStringLiteral("\x03" "banner\x03"),
        QString(QChar(0)) + QStringLiteral("\x01\x1f\t\n\r"),
        QString(QChar(0xF700)) + QChar(0xF703) + QChar(0xF71F) + QChar(0xF720) + QChar(0xF721),
        QString(QChar(0xF720)),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QString escaped = Util::escapeXmlText(text);
        QDomDocument doc;
        QDomElement element = doc.createElement("T");
        element.appendChild(doc.createTextNode(escaped));
        doc.appendChild(element);
        QDomDocument back;
        ASSERT_TRUE(back.setContent(doc.toByteArray()));
        EXPECT_EQ(Util::unescapeXmlText(back.documentElement().text()), text);
    }
    // Texts without those characters are written as they stand.
    EXPECT_EQ(Util::escapeXmlText("interface FastEthernet0/1"), "interface FastEthernet0/1");
}

} // namespace

} // namespace XmlTextCases
