/*
 * Gives a UDP header its size, copy and XML form, leaving the shared segment fields to the base
 * class and Transport::Xml.
 */
#include "engine/protocols/transport/UdpHeader.h"

#include "engine/protocols/transport/SegmentXml.h"

#include <limits>

namespace Udp {

CUdpHeader::CUdpHeader(Traffic::CPdu* payload, std::uint32_t sourcePort, std::uint32_t destinationPort)
    : CSegmentHeader(payload, sourcePort, destinationPort)
{
    // Taken after the base has the payload, so the length covers header and payload; later payload
    // changes do not alter it.
    m_length = static_cast<std::uint32_t>(getSize());
}

CUdpHeader* CUdpHeader::clone() const
{
    return new CUdpHeader(*this);
}

QString CUdpHeader::getClassName() const
{
    return QStringLiteral("CUdpHeader");
}

int CUdpHeader::getSize() const
{
    return CSegmentHeader::getSize() + kOwnSize;
}

QDomElement CUdpHeader::serialize(QDomDocument& doc) const
{
    return Transport::Xml::writeSegment(*this, doc, m_length);
}

bool CUdpHeader::deserialize(const QDomElement& element)
{
    // Read into a local first, so a failed read keeps m_length.
    std::uint32_t length = m_length;
    if (!Transport::Xml::readSegment(*this, element, std::numeric_limits<std::uint32_t>::max(), length))
        return false;
    m_length = length;
    return true;
}

} // namespace Udp
