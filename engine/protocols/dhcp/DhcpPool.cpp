#include "engine/protocols/dhcp/DhcpPool.h"

namespace Dhcp {

void CDhcpPool::setStartIp(const CIpAddress& address)
{
    m_startIp = address;
    m_nextIp = address;
}

} // namespace Dhcp
