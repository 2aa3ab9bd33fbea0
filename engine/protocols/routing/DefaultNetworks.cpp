/*
 * Keeps the addresses configured as default networks and applies them to the routing table. A
 * classful address marks its network exterior and is announced to the routing protocols; a subnet
 * address instead becomes an automatic static route for its major network. What happens depends on
 * what the table holds at that moment, so refresh() runs every remembered address through
 * addNetwork() again. The two queries at the end combine the remembered list with the table's
 * exterior marks. Table walks hold the table's lock, and protocols are told only after it is
 * released.
 */
#include "engine/protocols/routing/DefaultNetworks.h"

#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <algorithm>
#include <set>

namespace Routing {

namespace {

bool contains(const std::vector<CIpAddress>& list, const CIpAddress& address)
{
    return std::find(list.begin(), list.end(), address) != list.end();
}

void drop(std::vector<CIpAddress>& list, const CIpAddress& address)
{
    auto it = std::find(list.begin(), list.end(), address);
    if (it != list.end())
        list.erase(it);
}

bool isClassfulNetworkAddress(const CIpAddress& address)
{
    return address.getClassfulNetwork().toInt() == address.toInt();
}

// Direct means administrative distance 0, or a static route that names no next hop.
bool isDirect(const CRoutingEntry* route)
{
    return route->getAdminDistance() == 0 || (route->getType() == CRoutingEntry::kStatic && !route->hasNextHop());
}

} // namespace

CDefaultNetworks::CDefaultNetworks(CRoutingProcess* owner)
    : m_owner(owner)
{
}

CDefaultNetworks::~CDefaultNetworks() = default;

void CDefaultNetworks::debug(const std::string& text) const
{
    if (m_owner)
        m_owner->printRoutingDebug(text);
}

bool CDefaultNetworks::isConfigured(const CIpAddress& address) const
{
    return contains(m_configured, address) || contains(m_subnets, address);
}

void CDefaultNetworks::rememberNetwork(const CIpAddress& address)
{
    if (!contains(m_configured, address))
        m_configured.push_back(address);
}

Port::CPort* CDefaultNetworks::resolvePort(const CIpAddress& address) const
{
    CRoutingTable* table = m_owner ? m_owner->getRoutingTable() : nullptr;
    if (!table)
        return nullptr;
    // Two routes can resolve through each other; meeting a route a second time ends the search
    // instead of looping forever.
    std::set<const CRoutingEntry*> followed;
    CIpAddress target = address;
    for (;;) {
        const CRoutingEntry* route = table->getBestRoute(target);
        if (!route || !followed.insert(route).second)
            return nullptr;
        if (route->getPort())
            return route->getPort();
        if (!route->hasNextHop())
            return nullptr;
        target = route->getNextHop();
    }
}

// Describes the change to the protocols as a temporary route whose next hop is the address itself.
// It lives on the stack, so the pointer is good only during the call. Metric 0 announces a default
// network, kUnreachableMetric withdraws it.
void CDefaultNetworks::tellProtocols(const CIpAddress& address, unsigned int metric)
{
    CRoutingEntry route(CRoutingEntry::kTransient, address.getClassfulNetwork(), address.getClassfulMask(),
        static_cast<int>(metric), address, resolvePort(address), 1);
    if (!route.getPort() || !m_owner)
        return;
    // refresh() returns at once while this is set, so a table change made by a protocol during the
    // call does not start the whole pass again.
    m_notifying = true;
    m_owner->notifyRouteChanged(&route, true);
    m_notifying = false;
}

// The first table network that fits decides the outcome, and the walk ends there. With no fit the
// address is only remembered, even a subnet address, and waits in m_configured for a later
// refresh().
void CDefaultNetworks::addNetwork(const CIpAddress& address)
{
    if (isConfigured(address))
        return;
    if (address.getOctet(0) == 0) {
        rememberNetwork(address);
        return;
    }
    const bool classful = isClassfulNetworkAddress(address);
    CRoutingTable* table = m_owner ? m_owner->getRoutingTable() : nullptr;
    if (table) {
        // The lock is released by hand: every return inside the loop needs its own unlock(),
        // placed before protocols are told or static routes added.
        table->lock();
        for (int i = 0; i < table->getNetworkCount(); ++i) {
            CRoutingNetwork* network = table->getNetworkAt(i);
            const CIpAddress na = network->getNetworkAddress();
            if (classful && na.toInt() == address.toInt()) {
                rememberNetwork(address);
                if (!network->isExterior()) {
                    debug("RT: " + address.toString() + " is now exterior\n");
                    network->setExterior(true);
                }
                table->unlock();
                tellProtocols(address, 0);
                return;
            }
            if (classful && na.getClassfulNetwork().toInt() == address.toInt()) {
                rememberNetwork(address);
                table->unlock();
                tellProtocols(address, 0);
                return;
            }
            if (!classful && na.getClassfulNetwork().toInt() == address.getClassfulNetwork().toInt()) {
                table->unlock();
                addDefaultStaticRoute(address);
                return;
            }
        }
        table->unlock();
    }
    rememberNetwork(address);
}

void CDefaultNetworks::addDefaultStaticRoute(const CIpAddress& address)
{
    const CIpAddress network = address.getClassfulNetwork();
    const CIpAddress mask = address.getClassfulMask();
    // refresh() comes here again for the same address, so an equal automatic route is reused. A
    // matching route without the automatic flag does not count.
    bool found = false;
    for (int i = 0; i < m_owner->getStaticRouteCount(); ++i) {
        const CStaticRoute* route = m_owner->getStaticRouteAt(i);
        if (route->isAutomatic() && route->getNetwork() == network && route->getSubnetMask() == mask
            && route->getNextHop() == address) {
            found = true;
            break;
        }
    }
    if (!found) {
        auto* route = new CStaticRoute(network, mask, address, nullptr, 1);
        route->setAutomatic(true);
        m_owner->addStaticRoute(route);
    }
    if (!contains(m_subnets, address))
        m_subnets.push_back(address);
}

void CDefaultNetworks::removeDefaultStaticRoute(const CIpAddress& address)
{
    const CIpAddress network = address.getClassfulNetwork();
    const CIpAddress mask = address.getClassfulMask();
    if (m_owner) {
        for (int i = 0; i < m_owner->getStaticRouteCount();) {
            const CStaticRoute* route = m_owner->getStaticRouteAt(i);
            if (route->isAutomatic() && route->getNetwork() == network && route->getSubnetMask() == mask
                && route->getNextHop() == address) {
                CStaticRoute description(route->getNetwork(), route->getSubnetMask(), route->getNextHop(),
                    route->getPort(), static_cast<int>(route->getAdminDistance()));
                if (m_owner->removeStaticRoute(description))
                    continue; // the list shrank: look at the same index again
            }
            // Also reached when a removal fails, so the loop still ends.
            ++i;
        }
    }
    drop(m_subnets, address);
}

void CDefaultNetworks::removeNetwork(const CIpAddress& address)
{
    if (!isConfigured(address))
        return;
    if (address.getOctet(0) == 0) {
        drop(m_configured, address);
        return;
    }
    if (contains(m_configured, address)) {
        bool affected = false;
        CRoutingTable* table = m_owner ? m_owner->getRoutingTable() : nullptr;
        if (table) {
            table->lock();
            for (int i = 0; i < table->getNetworkCount(); ++i) {
                CRoutingNetwork* network = table->getNetworkAt(i);
                const CIpAddress na = network->getNetworkAddress();
                if (na.toInt() == address.toInt() && network->isExterior()) {
                    debug("RT: " + address.toString() + " is now interior\n");
                    network->setExterior(false);
                    affected = true;
                } else if (na.getClassfulNetwork().toInt() == address.toInt()) {
                    affected = true;
                }
            }
            table->unlock();
        }
        // Dropped before the protocols are told, so isDefaultNetwork() no longer finds the address
        // in the list if asked during the call.
        drop(m_configured, address);
        if (affected)
            tellProtocols(address, CRoutingEntry::kUnreachableMetric);
    }
    removeDefaultStaticRoute(address);
}

void CDefaultNetworks::refresh()
{
    if (m_notifying)
        return;
    // The list must be emptied first, because addNetwork() ignores an address that is still
    // configured.
    const std::vector<CIpAddress> configured = std::move(m_configured);
    m_configured.clear();
    for (const CIpAddress& address : configured)
        addNetwork(address);
    // Taken after the first loop, so it includes subnet addresses that had been waiting in
    // m_configured and have just found their major network.
    const std::vector<CIpAddress> subnets = std::move(m_subnets);
    m_subnets.clear();
    for (const CIpAddress& address : subnets)
        addNetwork(address);
    // An address missing from m_subnets now found no network of its major network and went back to
    // waiting in m_configured; its automatic route has to go.
    for (const CIpAddress& address : subnets)
        if (!contains(m_subnets, address))
            removeDefaultStaticRoute(address);
}

// Forgets the addresses only: exterior marks and automatic static routes stay, and no protocol is
// told.
void CDefaultNetworks::clear()
{
    m_configured.clear();
    m_subnets.clear();
}

bool CDefaultNetworks::isDefaultNetwork(const CIpAddress& network) const
{
    if (network.toInt() == 0)
        return true;
    if (!isClassfulNetworkAddress(network))
        return false;
    if (contains(m_configured, network))
        return true;
    CRoutingTable* table = m_owner ? m_owner->getRoutingTable() : nullptr;
    if (!table)
        return false;
    std::lock_guard<CRoutingTable> guard(*table);
    // Asked for the major network of every route EIGRP installs: only the networks of that address.
    for (const CRoutingNetwork* candidate : table->networksAtLocked(network)) {
        if (candidate->isExterior())
            return true;
    }
    return false;
}

bool CDefaultNetworks::hasDirectlyConnectedCandidate(bool countDefaultRoute) const
{
    CRoutingTable* table = m_owner ? m_owner->getRoutingTable() : nullptr;
    if (!table)
        return false;
    std::lock_guard<CRoutingTable> guard(*table);
    // Asked for every update a router sends: one walk under the lock taken once.
    const std::vector<CRoutingNetwork*>& networks = table->networksLocked();
    for (const CRoutingNetwork* network : networks) {
        if (!network->isExterior())
            continue;
        for (int j = 0; j < network->getEntryCount(); ++j) {
            const CRoutingEntry* route = network->getEntryAt(j);
            if (!isDirect(route))
                continue;
            if (route->getNetwork().toInt() != 0 || route->getSubnetMask().toInt() != 0)
                return true;
            if (countDefaultRoute)
                return true;
        }
    }
    for (const CIpAddress& address : m_configured) {
        for (const CRoutingNetwork* network : networks) {
            if (network->getNetworkAddress().getClassfulNetwork().toInt() != address.toInt())
                continue;
            for (int j = 0; j < network->getEntryCount(); ++j)
                if (isDirect(network->getEntryAt(j)))
                    return true;
        }
    }
    return false;
}

} // namespace Routing
