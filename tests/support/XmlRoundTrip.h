#pragma once

#include <QtCore/QStringList>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>
#include <QtXml/QDomNamedNodeMap>

#include <gtest/gtest.h>

#include <memory>

namespace Test
{

// The element as indented text with its attributes in name order (Qt writes
// them in hash order), so that equal elements give equal texts.
inline void canonicalXml(const QDomNode& node, int depth, QString& out)
{
    const QString indent(depth, QLatin1Char(' '));
    if (node.isText()) {
        out += indent + QLatin1Char('"') + node.toText().data() + QLatin1String("\"\n");
        return;
    }
    if (!node.isElement())
        return;
    const QDomElement element = node.toElement();
    QStringList attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        attributes << attribute.name() + QLatin1String("=\"") + attribute.value() + QLatin1Char('"');
    }
    attributes.sort();
    out += indent + QLatin1Char('<') + element.tagName();
    for (const QString& attribute : attributes)
        out += QLatin1Char(' ') + attribute;
    out += QLatin1String(">\n");
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
        canonicalXml(child, depth + 1, out);
}

inline QString xmlText(const QDomElement& element)
{
    QString out;
    canonicalXml(element, 0, out);
    return out;
}

// Parses one element from text; a null element when the text is not XML.
inline QDomElement parseElement(QDomDocument& doc, const QString& text)
{
    if (!doc.setContent(text))
        return QDomElement();
    return doc.documentElement();
}

// Writes `original`, reads the element into a fresh object with `read`
// (answering a std::unique_ptr, null on failure), writes that again and
// compares both texts. Works for any class with serialize(QDomDocument&).
template <class T, class Read>::testing::AssertionResult xmlRoundTrip(const T& original, Read read)
{
    QDomDocument doc;
    const QDomElement first = original.serialize(doc);
    const QString firstText = xmlText(first);
    auto fresh = read(first);
    if (!fresh)
        return ::testing::AssertionFailure() << "could not read back:\n" << firstText.toStdString();
    QDomDocument again;
    const QString secondText = xmlText(fresh->serialize(again));
    if (firstText != secondText)
        return ::testing::AssertionFailure() << "written:\n"
                                             << firstText.toStdString() << "read back and written:\n"
                                             << secondText.toStdString();
    return ::testing::AssertionSuccess();
}

// The round trip for a saved object that reads itself into a default-built
// object of its class (deserialize(const QDomElement&)); a clone must write the
// same text too.
template <class T>::testing::AssertionResult selfReadingRoundTrip(const T& original)
{
    auto result = xmlRoundTrip(original, [](const QDomElement& element) {
        auto fresh = std::make_unique<T>();
        return fresh->deserialize(element) ? std::move(fresh) : nullptr;
    });
    if (!result)
        return result;
    return xmlRoundTrip(
        original, [&original](const QDomElement&) { return std::unique_ptr<T>(original.clone()); });
}

} // namespace Test
