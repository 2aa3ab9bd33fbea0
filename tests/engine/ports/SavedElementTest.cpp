/*
 * Checks the helpers that read saved XML: strict number parsing, a limit on nesting depth and the
 * text directly inside an element. The XML cases parse a small document first and pass its root to
 * the helper.
 */
#include "engine/ports/SavedElement.h"
#include "tests/support/XmlRoundTrip.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

namespace SavedElementCases {

namespace {

TEST(SavedElement, NumbersMustFillTheWholeText)
{
    // An empty optional means the text is refused. 4294967296 fits the signed 64-bit reader but is
    // one too large for the unsigned 32-bit one.
    const struct
    {
        const char* text;
        std::optional<std::int64_t> integer;
        std::optional<std::uint32_t> unsignedValue;
    } rows[] = {
        { "0", 0, 0u }, { "42", 42, 42u }, { "-7", -7, std::nullopt },
        { "4294967295", 4294967295LL, 4294967295u }, { "4294967296", 4294967296LL, std::nullopt },
        { "9223372036854775808", std::nullopt, std::nullopt }, { "", std::nullopt, std::nullopt },
        { " 1", std::nullopt, std::nullopt }, { "1 ", std::nullopt, std::nullopt },
        { "+1", std::nullopt, std::nullopt }, { "1.0", std::nullopt, std::nullopt },
        { "0x10", std::nullopt, std::nullopt },
        { "١", std::nullopt, std::nullopt }, // an Arabic-Indic digit is no decimal digit here
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Util::readInteger(QString::fromUtf8(row.text)), row.integer);
        EXPECT_EQ(Util::readUnsigned(QString::fromUtf8(row.text)), row.unsignedValue);
    }
}

TEST(SavedElement, NestingIsMeasuredBelowTheElement)
{
    for (const int levels : { 0, 1, 5, 64, 65, 500 }) {
        SCOPED_TRACE(levels);
        QString xml = "x";
        // The empty sibling adds breadth at every level but no depth, so counting elements instead
        // of levels would fail.
        for (int i = 0; i < levels; ++i)
            xml = "<A>" + xml + "</A><B/>";
        QDomDocument doc;
        const QDomElement root = ::Test::parseElement(doc, "<ROOT>" + xml + "</ROOT>");
        ASSERT_FALSE(root.isNull());
        // Every <A> adds a level and the text below the deepest one another.
        const int depth = levels + 1;
        EXPECT_EQ(Util::nestsDeeperThan(root, 64), depth > 64);
        // The limit itself is still allowed: with 5 levels the depth is 6, which is not deeper
        // than 6 but deeper than 5.
        EXPECT_FALSE(Util::nestsDeeperThan(root, depth));
        EXPECT_TRUE(Util::nestsDeeperThan(root, depth - 1));
    }
}

TEST(SavedElement, OwnTextIgnoresNestedElements)
{
    QDomDocument doc;
    // CDATA counts as own text, so "one" and " two" are joined across the skipped element.
    const QDomElement element = ::Test::parseElement(doc, "<NAME>one<X>hidden</X><![CDATA[ two]]></NAME>");
    EXPECT_EQ(Util::elementText(element), "one two");
    EXPECT_EQ(Util::elementText(QDomElement()), "");
}

} // namespace

} // namespace SavedElementCases
