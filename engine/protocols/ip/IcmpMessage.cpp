/*
 * Builds, copies, measures and saves the ICMP header. Saving writes the type name, five numbers
 * and then the payload as child elements in a fixed order, and loading reads them back by index,
 * so the two methods must change together.
 */
#include "engine/protocols/ip/IcmpMessage.h"

#include "engine/protocols/ip/PduXml.h"

#include <QtXml/QDomDocument>

namespace Icmp {

// The identifier and sequence number stay 0 here; the ICMP process fills them in when a job sends
// the message.
CIcmpMessage::CIcmpMessage(std::uint8_t type, std::uint8_t code, std::uint16_t checksum)
    : m_type(type)
    , m_code(code)
    , m_checksum(checksum)
{
}

CIcmpMessage* CIcmpMessage::clone() const
{
    return new CIcmpMessage(*this);
}

QString CIcmpMessage::getClassName() const
{
    return QStringLiteral("CIcmpMessage");
}

int CIcmpMessage::getSize() const
{
    return kHeaderSize + CHeader::getSize();
}

QDomElement CIcmpMessage::serialize(QDomDocument& doc) const
{
    QDomElement element = CPdu::serialize(doc);
    element.appendChild(Ip::Xml::textElement(doc, QStringLiteral("TYPE"), getClassName()));
    element.appendChild(Ip::Xml::textElement(doc, QStringLiteral("ICMPTYPE"), QString::number(m_type)));
    element.appendChild(Ip::Xml::textElement(doc, QStringLiteral("CODE"), QString::number(m_code)));
    element.appendChild(Ip::Xml::textElement(doc, QStringLiteral("ID"), QString::number(m_identifier)));
    element.appendChild(Ip::Xml::textElement(doc, QStringLiteral("SEQ"), QString::number(m_sequenceNumber)));
    element.appendChild(Ip::Xml::textElement(doc, QStringLiteral("CHK"), QString::number(m_checksum)));
    if (getPayload())
        element.appendChild(getPayload()->serialize(doc));
    return element;
}

bool CIcmpMessage::deserialize(const QDomElement& element)
{
    if (!CPdu::deserialize(element))
        return false;
    // Child 0 is the TYPE name, so value i sits at child i + 1: ICMPTYPE at 1, CHK at 5. The
    // fields are assigned only after all five reads succeed, so one bad number leaves them as they
    // were.
    std::uint32_t values[5] = { m_type, m_code, m_identifier, m_sequenceNumber, m_checksum };
    for (int i = 0; i < 5; ++i) {
        if (!Ip::Xml::readNumber(Ip::Xml::childAt(element, i + 1), 0xFFFF, values[i]))
            return false;
    }
    m_type = static_cast<std::uint8_t>(values[0]);
    m_code = static_cast<std::uint8_t>(values[1]);
    m_identifier = static_cast<std::uint16_t>(values[2]);
    m_sequenceNumber = static_cast<std::uint16_t>(values[3]);
    m_checksum = static_cast<std::uint16_t>(values[4]);
    // The payload follows the checksum, at index 6; a message saved without one still loads.
    const QDomElement payload = Ip::Xml::childAt(element, 6);
    if (payload.isNull() || payload.tagName() != QLatin1String("PDU"))
        return true;
    return Ip::Xml::readPayloadInto(*this, payload);
}

} // namespace Icmp
