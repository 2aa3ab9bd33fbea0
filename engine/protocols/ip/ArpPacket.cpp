#include "engine/protocols/ip/ArpPacket.h"

namespace Arp {

CArpPacket::CArpPacket(std::uint16_t operation, const CMacAddress& sourceMac, const CMacAddress& targetMac,
    const CIpAddress& sourceIp, const CIpAddress& targetIp)
    : m_operation(operation)
    , m_sourceMac(sourceMac)
    , m_targetMac(targetMac)
    , m_sourceIp(sourceIp)
    , m_targetIp(targetIp)
{
}

CArpPacket::CArpPacket(const CArpPacket& other)
    : CPdu(other)
    , m_operation(other.m_operation)
    , m_sourceMac(other.m_sourceMac)
    , m_targetMac(other.m_targetMac)
    , m_sourceIp(other.m_sourceIp)
    , m_targetIp(other.m_targetIp)
{
}

CArpPacket* CArpPacket::clone() const
{
    return new CArpPacket(*this);
}

int CArpPacket::getSize() const
{
    return CPdu::getSize() + kSize;
}

} // namespace Arp
