#pragma once

#include "engine/core/IpAddress.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Routing {

class CRoutingEntry;
class CRoutingNetwork;
class CRoutingProcess;

// A router's routing table: per destination network the routes that currently win for it, sorted by
// network address and then mask. Offered routes replace, join (equal cost) or lose against what is held;
// look-ups take the longest prefix and rotate over equal-cost paths. Changes are written as "RT:" lines
// while the owner's "debug ip routing" is on. Every operation holds the table's recursive mutex.
class CRoutingTable
{
public:
    // A null owner makes a detached copy: no debug output, no default networks, and it owns every route.
    explicit CRoutingTable(CRoutingProcess* owner);
    CRoutingTable(const CRoutingTable&) = delete;
    CRoutingTable& operator=(const CRoutingTable&) = delete;
    virtual ~CRoutingTable();

    virtual void removeAllNetworks();

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }

    // True when the route was entered; the table then keeps the pointer (and owns connected and static
    // routes). A refused route stays with the caller.
    bool addEntry(CRoutingEntry* route);
    void removeEntry(const CRoutingEntry* route);
    void removeNetwork(CRoutingNetwork* network);
    void removeNetwork(const CIpAddress& address, const CIpAddress& mask);

    int getNetworkCount() const;
    // Every network in order, for a caller that holds the table's lock across its walk.
    const std::vector<CRoutingNetwork*>& networksLocked() const { return m_networks; }
    // The networks of this address, whatever their masks, for a caller that holds the table's lock.
    std::span<CRoutingNetwork* const> networksAtLocked(const CIpAddress& address) const;
    // Throws std::out_of_range past the end.
    CRoutingNetwork* getNetworkAt(int index) const;
    // Longest prefix; advances that network's rotation.
    CRoutingEntry* getBestRoute(const CIpAddress& destination);
    CRoutingNetwork* getBestNetwork(const CIpAddress& destination) const;
    CRoutingNetwork* findNetwork(const CIpAddress& address, const CIpAddress& mask) const;
    bool getGatewayOfLastResort(CIpAddress& gateway, CIpAddress& network) const;
    CRoutingEntry* getLastResortRoute();
    // Whether some network holds this very object.
    bool holdsEntry(const CRoutingEntry* route) const;
    // The same for a route known to be alive (it reads the route's own record first); holdsEntry only compares
    // addresses, so it also answers for a pointer whose route may be gone.
    bool holdsLiveEntry(const CRoutingEntry* route) const;

    // A detached copy holding clones of every route (the simulation keeps one per step).
    std::unique_ptr<CRoutingTable> snapshot() const;
    CRoutingProcess* getOwner() const { return m_owner; }

private:
    void debug(const std::string& text) const;
    CRoutingNetwork* createNetwork(const CRoutingEntry* route, bool exterior);
    void writeAddition(const CRoutingEntry* route, const std::string& prefix, const std::string& kind,
        const std::string& metric, bool wasExterior, bool isExterior, const CIpAddress& network) const;

    void insertKey(std::size_t at, std::uint64_t key);
    void eraseKey(std::size_t at);

    std::vector<CRoutingNetwork*> m_networks; // owned
    // Address and mask of each network, in the same order, so that searches walk one small array.
    std::vector<std::uint64_t> m_keys;
    // Each mask in use with its count, and how many addresses have bits outside their mask: while there are
    // none, a destination's best network is one binary search per mask instead of a walk of every network.
    std::vector<std::pair<std::uint32_t, int>> m_masks;
    int m_looseKeys = 0;
    CRoutingProcess* m_owner; // not owned; null for a detached copy
    mutable std::recursive_mutex m_mutex;
};

} // namespace Routing
