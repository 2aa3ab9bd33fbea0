#pragma once

#include "engine/core/IpAddress.h"

namespace Routing {

class CRoutingEntry;
class CRoutingProcess;
class CRoutingTable;

// What the routing process knows of a dynamic routing protocol (RIP, EIGRP, OSPF): the distance it gives
// its routes and the notifications it is sent when the table changes. Every notification does nothing here.
class CRoutingProtocol
{
public:
    CRoutingProtocol(CRoutingTable* table, CRoutingProcess* routingProcess);
    CRoutingProtocol(const CRoutingProtocol&) = delete;
    CRoutingProtocol& operator=(const CRoutingProtocol&) = delete;
    virtual ~CRoutingProtocol();

    virtual void setAdminDistance(int distance) { m_adminDistance = distance; }
    virtual int getProtocolType() const = 0; // 0 RIP, 1 EIGRP, 2 OSPF
    // After "clear ip route *": enter the current routes again.
    virtual void reinstallRoutes() { }
    // After "clear ip route" for one prefix.
    virtual void reinstallRoute(const CIpAddress& address, const CIpAddress& mask) { }
    // A route to redistribute came or went (metric all ones); the route is only lent for the call.
    virtual void onRouteChanged(CRoutingEntry* route, bool defaultCandidate) { }
    virtual void onStaticRouteAdded() { }
    virtual void onStaticRouteRemoved() { }
    // The table holds no network with this address and mask any more.
    virtual void onRouteRemoved(const CIpAddress& address, const CIpAddress& mask) { }
    // The protocol's own live route that a saved copy stands for, or null when it has none any more. A table
    // restored from a snapshot enters these objects, so that the protocol can still withdraw them.
    virtual CRoutingEntry* findOwnRoute(const CRoutingEntry& copy) const { return nullptr; }

    int getAdminDistance() const { return m_adminDistance; }
    CRoutingTable* getRoutingTable() const { return m_routingTable; }
    CRoutingProcess* getRoutingProcess() const { return m_routingProcess; }

protected:
    CRoutingTable* m_routingTable; // not owned
    CRoutingProcess* m_routingProcess; // not owned
    int m_adminDistance = 0;
};

} // namespace Routing
