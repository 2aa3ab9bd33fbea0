/*
 * Converts between the XML of saved PDUs and values: writers build elements with textElement,
 * while readers fetch a child by position with childAt and pass it to textOf or readNumber.
 * readPayloadInto turns a nested payload element into a PDU and hands it to the header.
 */
#include "engine/protocols/ip/PduXml.h"

#include "engine/core/Pdu.h"
#include "engine/core/PduTable.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomText>

namespace Ip::Xml {

QDomElement textElement(QDomDocument& doc, const QString& tag, const QString& text)
{
    QDomElement element = doc.createElement(tag);
    // An empty text adds no node, and textOf gives an empty string back for such an element.
    if (!text.isEmpty())
        element.appendChild(doc.createTextNode(text));
    return element;
}

QDomElement childAt(const QDomElement& element, int index)
{
    QDomElement child = element.firstChildElement();
    // Running past the last child ends the loop with a null element, which textOf and readNumber
    // accept as missing text.
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child;
}

QString textOf(const QDomElement& child)
{
    if (child.isNull() || !child.firstChild().isText())
        return QString();
    return child.firstChild().toText().data();
}

bool readNumber(const QDomElement& child, std::uint32_t max, std::uint32_t& value)
{
    const QString text = textOf(child);
    if (text.isEmpty())
        return true;
    bool ok = false;
    const qulonglong parsed = text.toULongLong(&ok, 10);
    // The signs are refused by hand because Qt's conversion would accept "+5". With max 255, "255"
    // is stored and "256" fails, leaving the value untouched.
    if (!ok || parsed > max || text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        return false;
    value = static_cast<std::uint32_t>(parsed);
    return true;
}

bool readPayloadInto(Traffic::CHeader& header, const QDomElement& payload)
{
    // An empty element names no class: a saved chain always says what it holds.
    if (payload.firstChildElement().isNull())
        return false;
    Traffic::CPdu* pdu = Traffic::createPduFromXml(payload);
    if (!pdu)
        return false;
    header.setPayload(pdu);
    return true;
}

} // namespace Ip::Xml
