#pragma once

#include <QtCore/QString>
#include <QtXml/QDomElement>

#include <cstdint>

class QDomDocument;
class CIpAddress;

namespace Traffic {
class CHeader;
}

// Small helpers shared by the readers and writers of the IP stack's saved PDUs.
namespace Ip::Xml {

QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text);
// The n-th child element (0 = first), or a null element.
QDomElement childAt(const QDomElement& element, int index);
// The child's text, empty without one.
QString textOf(const QDomElement& child);
// An optional unsigned decimal up to `max`: no text keeps the value; any other text fails.
bool readNumber(const QDomElement& child, std::uint32_t max, std::uint32_t& value);
// A saved payload: the element's text in its first child names one of the saved classes. Null and false on
// an unknown class or a payload that does not read; the header is left alone then.
bool readPayloadInto(Traffic::CHeader& header, const QDomElement& payload);

} // namespace Ip::Xml
