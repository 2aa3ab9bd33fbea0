/*
 * Starts a DHCP message from null addresses and a zero hardware address, and computes its size
 * from a fixed part plus the text lengths: 10 characters give 44.
 */
#include "engine/protocols/dhcp/DhcpPacket.h"

namespace Dhcp {

CDhcpPacket::CDhcpPacket()
    : m_clientAddress(CIpAddress::nullAddress())
    , m_yourAddress(CIpAddress::nullAddress())
    , m_serverAddress(CIpAddress::nullAddress())
    , m_gatewayAddress(CIpAddress::nullAddress())
    , m_clientHardwareAddress(std::string("0000.0000.0000"))
    , m_dnsServer(CIpAddress::nullAddress())
{
}

int CDhcpPacket::getSize() const
{
    return 34 + static_cast<int>(m_serverName.size() + m_fileName.size() + m_options.size());
}

} // namespace Dhcp
