#pragma once

#include "engine/core/IpAddress.h"

#include <vector>

namespace Port {
class CPort;
}

namespace Routing {

class CRoutingProcess;

// The router's "ip default-network" setting: remembers the addresses given, marks the matching table
// networks as candidate defaults (exterior), creates an automatic static route for an address given as a
// subnet, and tells the routing protocols of each usable candidate.
class CDefaultNetworks
{
public:
    explicit CDefaultNetworks(CRoutingProcess* owner);
    CDefaultNetworks(const CDefaultNetworks&) = delete;
    CDefaultNetworks& operator=(const CDefaultNetworks&) = delete;
    virtual ~CDefaultNetworks();

    void addNetwork(const CIpAddress& address);
    void removeNetwork(const CIpAddress& address);
    bool isDefaultNetwork(const CIpAddress& network) const;
    bool hasDirectlyConnectedCandidate(bool countDefaultRoute) const;
    void refresh();
    void clear();

    const std::vector<CIpAddress>& getConfiguredNetworks() const { return m_configured; }
    const std::vector<CIpAddress>& getSubnetDefaults() const { return m_subnets; }
    bool isConfigured(const CIpAddress& address) const;
    // The outgoing port of the best route for the address, following next hops; null without a route or
    // when the chain comes back to a route already followed.
    Port::CPort* resolvePort(const CIpAddress& address) const;

private:
    void rememberNetwork(const CIpAddress& address);
    void tellProtocols(const CIpAddress& address, unsigned int metric);
    void addDefaultStaticRoute(const CIpAddress& address);
    void removeDefaultStaticRoute(const CIpAddress& address);
    void debug(const std::string& text) const;

    CRoutingProcess* m_owner; // not owned
    std::vector<CIpAddress> m_configured;
    std::vector<CIpAddress> m_subnets;
    bool m_notifying = false;
};

} // namespace Routing
