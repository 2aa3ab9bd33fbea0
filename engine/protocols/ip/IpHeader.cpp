/*
 * Builds, copies, measures and saves the IP header. Only the two addresses, the protocol, the TTL
 * and the payload are saved; the other header fields are not written. Loading goes by child index,
 * so the order of the writes is the file format.
 */
#include "engine/protocols/ip/IpHeader.h"

#include "engine/protocols/ip/PduXml.h"

#include <QtXml/QDomDocument>

namespace Ip {

CIpHeader::CIpHeader(
    std::uint16_t protocol, const CIpAddress& source, const CIpAddress& destination, Traffic::CPdu* payload)
    : CHeader(payload)
    , m_protocol(protocol)
    , m_source(source)
    , m_destination(destination)
{
}

CIpHeader* CIpHeader::clone() const
{
    return new CIpHeader(*this);
}

int CIpHeader::getSize() const
{
    return kHeaderSize + CHeader::getSize();
}

QDomElement CIpHeader::serialize(QDomDocument& doc) const
{
    // The plain header already writes "PDU" with TYPE "CIpHeader".
    QDomElement element = CHeader::serialize(doc);
    // An invalid address is saved as empty text, which loading takes as "leave the address alone".
    auto address = [](const CIpAddress& a) {
        return a.isValid() ? QString::fromStdString(a.toString()) : QString();
    };
    element.appendChild(Xml::textElement(doc, QStringLiteral("SRCADDR"), address(m_source)));
    element.appendChild(Xml::textElement(doc, QStringLiteral("DSTADDR"), address(m_destination)));
    element.appendChild(Xml::textElement(
        doc, QStringLiteral("PROTOCOL"), m_protocol ? QString::number(m_protocol) : QString()));
    element.appendChild(Xml::textElement(doc, QStringLiteral("TTL"), QString::number(m_ttl)));
    if (getPayload())
        element.appendChild(getPayload()->serialize(doc));
    return element;
}

bool CIpHeader::deserialize(const QDomElement& element)
{
    if (!CPdu::deserialize(element))
        return false;
    const QString source = Xml::textOf(Xml::childAt(element, 1));
    const QString destination = Xml::textOf(Xml::childAt(element, 2));
    std::uint32_t protocol = m_protocol;
    std::uint32_t ttl = m_ttl;
    // Both numbers are read into locals before any field changes, so a bad TTL does not leave a
    // new address or protocol behind.
    if (!Xml::readNumber(Xml::childAt(element, 3), 0xFFFF, protocol)
        || !Xml::readNumber(Xml::childAt(element, 4), 0xFFFF, ttl))
        return false;
    if (!source.isEmpty())
        m_source = CIpAddress(source.toStdString());
    if (!destination.isEmpty())
        m_destination = CIpAddress(destination.toStdString());
    m_protocol = static_cast<std::uint16_t>(protocol);
    m_ttl = static_cast<std::uint16_t>(ttl);
    // TYPE, the two addresses, PROTOCOL and TTL take indexes 0 to 4, which puts the payload at 5.
    // A header saved without a payload still loads.
    const QDomElement payload = Xml::childAt(element, 5);
    if (payload.isNull() || payload.tagName() != QLatin1String("PDU"))
        return true;
    return Xml::readPayloadInto(*this, payload);
}

} // namespace Ip
