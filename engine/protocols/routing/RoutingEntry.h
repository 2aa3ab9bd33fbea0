#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/SmallBlocks.h"

#include <QtCore/QDateTime>

#include <vector>

namespace Port {
class CPort;
}

namespace Routing {

class CRoutingProtocol;
class CRoutingTable;

// One path to one destination network: its kind (code letter), where it leads, through which interface and
// next hop, and how good it is (administrative distance, then metric). The base of every route kind;
// connected routes are plain entries with the letter 'C'.
class CRoutingEntry
{
public:
    // Learned and dropped by the hundred as protocols converge.
    CX_SMALL_BLOCKS

    static constexpr char kConnected = 'C';
    static constexpr char kStatic = 'S';
    static constexpr char kRip = 'R';
    static constexpr char kEigrp = 'D';
    static constexpr char kOspf = 'O';
    // The candidate-default routes built for one notification; they never enter a table.
    static constexpr char kTransient = ' ';
    static constexpr unsigned int kUnreachableMetric = 0xFFFFFFFFu;

    CRoutingEntry();
    CRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask, int metric,
        const CIpAddress& nextHop, Port::CPort* port);
    CRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask, int metric,
        const CIpAddress& nextHop, Port::CPort* port, int distance);
    // A connected route: no next hop, distance 0.
    CRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask, int metric, Port::CPort* port);
    // Every field but the owner and the time stamp.
    CRoutingEntry(const CRoutingEntry& other);
    CRoutingEntry& operator=(const CRoutingEntry&) = delete;
    virtual ~CRoutingEntry();

    virtual void setType(char code) { m_type = code; }
    // 1 when this route is preferred to the other, -1 when the other is, 0 for an equal-cost pair: the lower
    // distance wins, then the lower metric (both unsigned).
    virtual int compare(const CRoutingEntry* other) const;
    // Route kinds with timers restart them here; a plain route has none.
    virtual void restartTimers() { }
    // A copy of the object's own class; a static route's clone is a plain entry with the letter 'S'.
    virtual CRoutingEntry* clone() const;

    // Every field, the owner and the time stamp included.
    void assign(const CRoutingEntry& other);

    char getType() const { return m_type; }
    CIpAddress getNetwork() const { return m_network; }
    // Masked with the route's mask when that is not 0.
    void setNetwork(const CIpAddress& address);
    CIpAddress getSubnetMask() const { return m_mask; }
    // Stores the mask and masks the network with it.
    void setSubnetMask(const CIpAddress& mask);
    Port::CPort* getPort() const { return m_port; }
    void setPort(Port::CPort* port) { m_port = port; }
    unsigned int getAdminDistance() const { return m_distance; }
    void setAdminDistance(unsigned int distance) { m_distance = distance; }
    CIpAddress getNextHop() const { return m_nextHop; }
    void setNextHop(const CIpAddress& nextHop) { m_nextHop = nextHop; }
    bool hasNextHop() const { return m_nextHop.isValid(); }
    unsigned int getMetric() const { return m_metric; }
    void setMetric(unsigned int metric) { m_metric = metric; }
    bool isConnected() const { return m_type == kConnected; }
    bool isPossiblyDown() const { return m_possiblyDown; }
    void setPossiblyDown(bool down) { m_possiblyDown = down; }
    CRoutingProtocol* getOwner() const { return m_owner; }
    void setOwner(CRoutingProtocol* owner) { m_owner = owner; }
    QDateTime getTimeStamp() const { return m_timeStamp; }
    void setTimeStamp(const QDateTime& time) { m_timeStamp = time; }
    bool isCandidateDefault() const { return m_candidateDefault; }
    void setCandidateDefault(bool candidate) { m_candidateDefault = candidate; }

    // Network, letter, mask, port, distance, next hop and metric.
    bool equals(const CRoutingEntry& other) const;
    // The kinds the table owns (connected routes and static copies); protocol routes stay their protocol's.
    bool isTableOwned() const { return m_type == kConnected || m_type == kStatic; }
    // The table a network of which entered this route last and holds it still, or null when unsure: a
    // route a protocol refreshes is found in its table without a search.
    const CRoutingTable* heldIn() const { return m_heldIn; }

private:
    friend class CRoutingNetwork;

    // What a route refresh reads sits together at the front; the owner and the stamp follow.
    CIpAddress m_network;
    CIpAddress m_mask;
    CIpAddress m_nextHop;
    Port::CPort* m_port = nullptr;
    const CRoutingTable* m_heldIn = nullptr; // never copied: it says where this object is
    unsigned int m_distance = 0;
    unsigned int m_metric = 0;
    char m_type = kConnected;
    bool m_possiblyDown = false;
    bool m_candidateDefault = false;
    CRoutingProtocol* m_owner = nullptr;
    QDateTime m_timeStamp;
};

// A configured static route. The routing process keeps these; the table holds plain copies.
class CStaticRoute : public CRoutingEntry
{
public:
    CStaticRoute();
    // A valid next hop and no port, or no next hop and the exit port.
    CStaticRoute(const CIpAddress& network, const CIpAddress& mask, const CIpAddress& nextHop,
        Port::CPort* port, int distance);
    ~CStaticRoute() override;

    bool isInstalled() const { return m_installed; }
    void setInstalled(bool installed) { m_installed = installed; }
    bool isAutomatic() const { return m_automatic; }
    void setAutomatic(bool automatic) { m_automatic = automatic; }
    bool isInRunningConfig() const { return m_inRunningConfig; }
    void setInRunningConfig(bool in) { m_inRunningConfig = in; }

private:
    bool m_installed = false;
    bool m_automatic = false;
    bool m_inRunningConfig = true;
};

// The routes a table holds for one destination network; several are equal-cost paths that look-ups hand
// out in turn. It owns its connected routes and static copies; protocol routes are only unlinked (unless it
// belongs to a detached copy, which owns everything it holds).
class CRoutingNetwork
{
public:
    CRoutingNetwork(const CIpAddress& network, const CIpAddress& mask);
    CRoutingNetwork(const CRoutingNetwork&) = delete;
    CRoutingNetwork& operator=(const CRoutingNetwork&) = delete;
    virtual ~CRoutingNetwork();

    virtual void removeAllEntries();

    void addEntry(CRoutingEntry* route)
    {
        m_routes.push_back(route);
        route->m_heldIn = m_table;
    }
    // A static route matches by value, any other route by identity.
    void removeEntry(const CRoutingEntry* route);
    int getEntryCount() const { return static_cast<int>(m_routes.size()); }
    // Throws std::out_of_range outside the list.
    CRoutingEntry* getEntryAt(int index) const;
    // The next path in rotation, or null.
    CRoutingEntry* getNextEntry();
    CRoutingEntry* findEntryByNextHop(const CIpAddress& address) const;
    // Whether a held route has the same network, mask, distance, metric, next hop and port.
    bool containsEntry(const CRoutingEntry* route) const;
    bool holds(const CRoutingEntry* route) const;
    CIpAddress getNetworkAddress() const { return m_network; }
    CIpAddress getSubnetMask() const { return m_mask; }
    bool isExterior() const { return m_exterior; }
    void setExterior(bool exterior) { m_exterior = exterior; }
    void setOwnsAllRoutes(bool owns) { m_ownsAll = owns; }
    // The table this network is part of, set once when the table makes it.
    void setTable(const CRoutingTable* table) { m_table = table; }

private:
    std::vector<CRoutingEntry*> m_routes;
    const CRoutingTable* m_table = nullptr;
    CIpAddress m_mask;
    CIpAddress m_network;
    int m_nextRoute = 0;
    bool m_exterior = false;
    bool m_ownsAll = false;
};

// A network with routes the list owns: the RIP database keeps its routes in these.
class CNetworkRoutes
{
public:
    CNetworkRoutes(const CIpAddress& network, const CIpAddress& mask);
    CNetworkRoutes(const CNetworkRoutes&) = delete;
    CNetworkRoutes& operator=(const CNetworkRoutes&) = delete;
    ~CNetworkRoutes();

    void addRoute(CRoutingEntry* route);
    // By identity; a route that is not in the list is left alone.
    void removeRoute(CRoutingEntry* route);
    void removeAllRoutes();
    int getRouteCount() const { return m_count; }
    CRoutingEntry* getRouteAt(int index) const;
    CRoutingEntry* findRouteByNextHop(const CIpAddress& address) const;
    CIpAddress getNetworkAddress() const { return m_network; }
    CIpAddress getSubnetMask() const { return m_mask; }

private:
    // Up to this many routes (RIP's default number of paths) sit in the list itself, so that reading a
    // network's routes visits no other block; beyond it every route moves to m_more.
    static constexpr int kInline = 4;
    CRoutingEntry* const* routes() const { return m_count <= kInline ? m_inline : m_more.data(); }
    void removeAt(int index);

    CIpAddress m_network;
    CIpAddress m_mask;
    int m_count = 0;
    CRoutingEntry* m_inline[kInline] = {};
    std::vector<CRoutingEntry*> m_more;
};

} // namespace Routing
