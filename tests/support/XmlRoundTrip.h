#pragma once

#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

#include <gtest/gtest.h>

#include <memory>

namespace Test
{

// The element as indented text with its attributes in name order (Qt writes
// them in hash order), so that equal elements give equal texts.
void canonicalXml(const QDomNode& node, int depth, QString& out);
QString xmlText(const QDomElement& element);
// Parses one element from text; a null element when the text is not XML.
QDomElement parseElement(QDomDocument& doc, const QString& text);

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
