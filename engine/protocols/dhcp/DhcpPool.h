#pragma once

#include "engine/core/IpAddress.h"

#include <string>

namespace Dhcp {

// One address pool of a DHCP server: the network it hands addresses out of, the settings it gives with each
// lease, and the next address to offer. Unset addresses are invalid.
class CDhcpPool
{
public:
    explicit CDhcpPool(const std::string& name)
        : m_name(name)
    {
    }

    const std::string& getName() const { return m_name; }
    const CIpAddress& getNetwork() const { return m_network; }
    void setNetwork(const CIpAddress& network) { m_network = network; }
    const CIpAddress& getSubnetMask() const { return m_mask; }
    void setMask(const CIpAddress& mask) { m_mask = mask; }
    const CIpAddress& getDefaultRouter() const { return m_defaultRouter; }
    void setDefaultRouter(const CIpAddress& router) { m_defaultRouter = router; }
    const CIpAddress& getDnsServer() const { return m_dnsServer; }
    void setDnsServer(const CIpAddress& server) { m_dnsServer = server; }
    const CIpAddress& getStartIp() const { return m_startIp; }
    // Also the next address to hand out.
    void setStartIp(const CIpAddress& address);
    const CIpAddress& getEndIp() const { return m_endIp; }
    void setEndIp(const CIpAddress& address) { m_endIp = address; }
    const CIpAddress& getNextIp() const { return m_nextIp; }
    void setNextIp(const CIpAddress& address) { m_nextIp = address; }

private:
    std::string m_name;
    CIpAddress m_network;
    CIpAddress m_mask;
    CIpAddress m_defaultRouter;
    CIpAddress m_dnsServer;
    CIpAddress m_startIp;
    CIpAddress m_endIp { 0xFFFFFFFFu };
    CIpAddress m_nextIp;
};

} // namespace Dhcp
