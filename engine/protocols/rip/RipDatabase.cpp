/*
 * Keeps the RIP route database and passes its changes on to the routing table. Two parallel
 * vectors hold it, m_database with the entries and m_databaseKeys with their address and mask, and
 * both must change together at the same index. Received routes come in through addLearnedRoute and
 * updateLearnedRoute, which collect what has to be announced in a list of raw route pointers.
 * Removal stops timers and withdraws routes from the table before the objects are freed, so
 * pointers held elsewhere, that list included, must be dropped in time.
 */
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <algorithm>
#include <array>

namespace Rip {

using Routing::CNetworkRoutes;
using Routing::CRoutingEntry;

namespace {

// The cast is unchecked: it relies on the database holding nothing but CRipRoutingEntry objects,
// which is what newRoute makes.
CRipRoutingEntry* databaseRipRoute(CRoutingEntry* route)
{
    return static_cast<CRipRoutingEntry*>(route);
}

// Compares destination and mask instead of pointers, so a second path to a network already listed
// does not list that network twice.
bool inChanges(const CRipProcess::RouteList& changes, const CRoutingEntry* route)
{
    return std::any_of(changes.begin(), changes.end(), [route](const CRipRoutingEntry* change) {
        return change->getNetwork() == route->getNetwork() && change->getSubnetMask() == route->getSubnetMask();
    });
}

} // namespace

// Returns a heap object that the caller has to hand to a database entry. The three intervals are
// read from the process at this moment, and the administrative distance set here may be replaced,
// as addLocalNetwork does.
CRipRoutingEntry* CRipProcess::newRoute(const CIpAddress& network, const CIpAddress& mask, unsigned int metric,
    const CIpAddress& nextHop, Port::CPort* port) const
{
    auto* route = new CRipRoutingEntry(CRoutingEntry::kRip, network, mask, metric, nextHop, port, m_invalidInterval,
        m_flushInterval, m_holdDownInterval);
    route->setAdminDistance(static_cast<unsigned int>(getAdminDistance()));
    route->setOwner(const_cast<CRipProcess*>(this));
    return route;
}

CNetworkRoutes* CRipProcess::getDatabaseEntryAt(int index) const
{
    // The range test precedes the cast to size_t, so a negative index yields null instead of a
    // huge position.
    return index >= 0 && index < getDatabaseEntryCount() ? m_database[static_cast<std::size_t>(index)] : nullptr;
}

CNetworkRoutes* CRipProcess::findDatabaseEntry(const CIpAddress& network, const CIpAddress& mask) const
{
    // The database is kept sorted by network address (insertDatabaseEntry), so each received route entry
    // is found by a binary search of the keys and a look at the few masks of that address.
    const unsigned int address = network.toInt();
    const unsigned int bits = mask.toInt();
    auto it = std::lower_bound(m_databaseKeys.begin(), m_databaseKeys.end(), address,
        [](const CDatabaseKey& key, unsigned int value) { return key.network < value; });
    for (; it != m_databaseKeys.end() && it->network == address; ++it) {
        if (it->mask == bits)
            return m_database[static_cast<std::size_t>(it - m_databaseKeys.begin())];
    }
    return nullptr;
}

// Works in three passes, entries first, then their first routes, then those routes' timers.
// Reading a pointer straight after prefetching its target would wait for the load, so each pass
// lets the whole batch get under way before the next one follows it.
void CRipProcess::prefetchDatabaseEntries(const CRipPacket& message) const
{
    // Only a hint: version 1 masks are worked out entry by entry, and an entry the hint misses is read as
    // it comes.
    if (message.getVersion() != 2)
        return;
    std::array<const CNetworkRoutes*, CRipPacket::kMaxEntries> known {};
    std::size_t found = 0;
    for (int i = 0; i < message.getRouteCount() && found < known.size(); ++i) {
        const CRipRoutePacket* entry = message.getRouteAt(i);
        const CIpAddress mask = entry->getSubnetMask();
        if (!mask.isValidMask())
            continue;
        if (const CNetworkRoutes* routes = findDatabaseEntry(entry->getNetwork().getNetworkAddress(mask), mask)) {
            __builtin_prefetch(routes);
            known[found++] = routes;
        }
    }
    std::array<const CRipRoutingEntry*, CRipPacket::kMaxEntries> first {};
    for (std::size_t i = 0; i < found; ++i) {
        if (known[i]->getRouteCount() > 0) {
            first[i] = databaseRipRoute(known[i]->getRouteAt(0));
            __builtin_prefetch(first[i]);
        }
    }
    for (std::size_t i = 0; i < found; ++i) {
        // The array starts out null, so entries without a route are passed over here.
        if (first[i])
            first[i]->prefetchInvalidTimer();
    }
}

// Does not look for a duplicate: the caller must know that the network and mask are absent, since
// findDatabaseEntry would stop at the older of two equal keys.
void CRipProcess::insertDatabaseEntry(CNetworkRoutes* entry)
{
    const CDatabaseKey key { entry->getNetworkAddress().toInt(), entry->getSubnetMask().toInt() };
    const auto it = std::upper_bound(m_databaseKeys.begin(), m_databaseKeys.end(), key.network,
        [](unsigned int value, const CDatabaseKey& other) { return value < other.network; });
    // The index is taken before the insert, because inserting into m_databaseKeys invalidates the
    // iterator.
    const auto index = it - m_databaseKeys.begin();
    m_databaseKeys.insert(it, key);
    m_database.insert(m_database.begin() + index, entry);
}

// Takes the entry out of both vectors but does not delete it; removeDatabaseEntry does that
// afterwards.
void CRipProcess::eraseDatabaseEntryAt(std::size_t index)
{
    m_database.erase(m_database.begin() + static_cast<std::ptrdiff_t>(index));
    m_databaseKeys.erase(m_databaseKeys.begin() + static_cast<std::ptrdiff_t>(index));
}

CRipRoutingEntry* CRipProcess::findRouteInEntry(
    const CIpAddress& network, const CIpAddress& mask, const CNetworkRoutes* entry)
{
    for (int i = 0; entry && i < entry->getRouteCount(); ++i) {
        CRoutingEntry* route = entry->getRouteAt(i);
        if (route->getNetwork() == network && route->getSubnetMask() == mask)
            return databaseRipRoute(route);
    }
    return nullptr;
}

void CRipProcess::removeDatabaseEntry(CNetworkRoutes* entry)
{
    // With no entry there is nothing to remove (a withdrawal of a network RIP never announced).
    if (!entry)
        return;
    // Searches by pointer, so exactly this object is unlisted. An entry that is not listed is
    // still stripped of its routes and deleted below.
    const auto it = std::find(m_database.begin(), m_database.end(), entry);
    if (it != m_database.end())
        eraseDatabaseEntryAt(static_cast<std::size_t>(it - m_database.begin()));
    for (int i = 0; i < entry->getRouteCount(); ++i) {
        CRoutingEntry* route = entry->getRouteAt(i);
        // Timers are stopped while the route still exists, so that none fires for a freed object.
        databaseRipRoute(route)->stopTimers();
        // Metric 0 marks the routes of addLocalNetwork, which this process does not put in the
        // routing table, so there is nothing to withdraw.
        if (route->getMetric() != 0 && m_routingProcess)
            m_routingProcess->removeRoute(route);
    }
    delete entry;
}

void CRipProcess::removeDatabaseNetwork(const CIpAddress& network, const CIpAddress& mask)
{
    removeDatabaseEntry(findDatabaseEntry(network, mask));
}

// While other paths remain, just this one goes and fromTable decides whether the routing table is
// told. The last path takes the whole entry with it through removeDatabaseEntry, which withdraws
// it from the table whatever fromTable says. The route must not be used afterwards.
void CRipProcess::removeRoute(CRipRoutingEntry* route, bool fromTable)
{
    if (!route)
        return;
    if (route->getMetric() != 0)
        route->stopTimers();
    CNetworkRoutes* entry = findDatabaseEntry(route->getNetwork(), route->getSubnetMask());
    if (!entry)
        return;
    if (entry->getRouteCount() > 1) {
        if (fromTable && route->getMetric() != 0 && m_routingProcess)
            m_routingProcess->removeRoute(route);
        entry->removeRoute(route); // deletes it
        return;
    }
    removeDatabaseEntry(entry);
}

void CRipProcess::removeRouteOf(const CIpAddress& network, const CIpAddress& mask, bool fromTable)
{
    CNetworkRoutes* entry = findDatabaseEntry(network, mask);
    if (!entry)
        return;
    if (entry->getRouteCount() > 1) {
        // With several paths to the network, the first match goes and the others stay in the
        // entry.
        if (CRipRoutingEntry* route = findRouteInEntry(network, mask, entry)) {
            if (route->getMetric() != 0) {
                route->stopTimers();
                if (fromTable && m_routingProcess)
                    m_routingProcess->removeRoute(route);
            }
            entry->removeRoute(route);
        }
        return;
    }
    removeDatabaseEntry(entry);
}

CRipRoutingEntry* CRipProcess::addConnectedNetwork(Port::CRouterPort* port)
{
    const CIpAddress mask = Ip::portMask(port);
    return addLocalNetwork(Ip::portAddress(port).getNetworkAddress(mask), mask, port, 0);
}

CRipRoutingEntry* CRipProcess::addLocalNetwork(
    const CIpAddress& network, const CIpAddress& mask, Port::CPort* port, unsigned int distance)
{
    // Whatever was known for this network and mask, learned paths included, is withdrawn and freed
    // first. This also keeps the new entry from becoming a duplicate key.
    removeDatabaseNetwork(network, mask);
    auto* entry = new CNetworkRoutes(network, mask);
    CRipRoutingEntry* route = newRoute(network, mask, 0, CIpAddress(), port);
    // Replaces the distance newRoute has set. With distance 0 and metric 0, as for a connected
    // network, updateLearnedRoute cannot find a received route better, since no unsigned value is
    // below 0.
    route->setAdminDistance(distance);
    entry->addRoute(route);
    insertDatabaseEntry(entry);
    return route;
}

// A null entry means the network is new and gets an entry of its own. With toTable false the path
// is kept in the database but not offered to the routing table.
void CRipProcess::addLearnedRoute(const CRipRoutePacket& received, CNetworkRoutes* entry, Port::CRouterPort* port,
    RouteList& changes, bool toTable)
{
    CRipRoutingEntry* route
        = newRoute(received.getNetwork(), received.getSubnetMask(), received.getMetric(), received.getNextHop(), port);
    if (!entry) {
        entry = new CNetworkRoutes(route->getNetwork(), route->getSubnetMask());
        insertDatabaseEntry(entry);
    }
    entry->addRoute(route);
    if (toTable && m_routingProcess)
        m_routingProcess->addRoute(route);
    if (m_router)
        route->setTimeStamp(m_router->getDateTime());
    route->startInvalidTimer(this);
    // The hold-down flag goes with the listing: sendTriggeredUpdate starts the hold-down timer for
    // the flagged routes it announces.
    if (!inChanges(changes, route)) {
        changes.push_back(route);
        route->setHoldDown(true);
    }
}

// Needs an entry with at least one route, because the first one is what the received route is
// measured against. The entry may be deleted on the way, so the caller must not use it afterwards.
void CRipProcess::updateLearnedRoute(
    const CRipRoutePacket& received, CNetworkRoutes* entry, Port::CRouterPort* port, RouteList& changes)
{
    CRoutingEntry* first = entry->getRouteAt(0);
    const unsigned int metric = received.getMetric();
    const auto distance = static_cast<unsigned int>(getAdminDistance());
    // Distance decides first and metric breaks the tie. At equal distance, a received 3 against a
    // stored 5 is better, 5 against 3 is worse, and 4 against 4 is neither and goes on to the
    // refresh or extra-path code below.
    const bool better
        = distance < first->getAdminDistance() || (distance == first->getAdminDistance() && metric < first->getMetric());
    const bool worse
        = distance > first->getAdminDistance() || (distance == first->getAdminDistance() && first->getMetric() < metric);
    if (better) {
        const CIpAddress network = first->getNetwork();
        // Listed changes for this network are dropped before the entry is deleted, or
        // sendTriggeredUpdate would follow pointers to freed routes.
        changes.erase(std::remove_if(changes.begin(), changes.end(),
                          [&](const CRipRoutingEntry* change) { return change->getNetwork() == network; }),
            changes.end());
        removeDatabaseEntry(entry);
        // The old entry is gone by now, so null is passed to have a new one made.
        addLearnedRoute(received, nullptr, port, changes, true);
        return;
    }
    CRipRoutingEntry* same = databaseRipRoute(entry->findRouteByNextHop(received.getNextHop()));
    if (worse) {
        // Worse news from a neighbour that no stored path goes through changes nothing.
        if (!same)
            return;
        if (metric == kInfinity && same->getNetwork().toInt() == 0 && same->getSubnetMask().toInt() == 0) {
            // The default route poisoned by its source goes at once.
            same->setHoldDown(false);
            same->setMetric(kInfinity);
            // The withdrawal is sent before removeRoute, which frees the route the message is
            // built from.
            sendTriggeredUpdate({ same }, port);
            removeRoute(same, true);
            return;
        }
        if (metric == kInfinity && entry->getRouteCount() == 1) {
            // The neighbour the route goes through has lost it: that is no worse news a hold-down may
            // ignore, and passing it on at once is what keeps the others from learning it back.
            poisonRoute(same);
            if (m_router)
                same->setTimeStamp(m_router->getDateTime());
            if (!inChanges(changes, same))
                changes.push_back(same);
            return;
        }
        if (same->isInHoldDown() && metric != kInfinity)
            return;
        // A path that got worse no longer ties with the others, so it is dropped while they carry
        // on. The network's metric stays the same, so nothing is announced.
        if (entry->getRouteCount() > 1) {
            removeRoute(same, true);
            return;
        }
        // This is the sole path, so it takes the worse metric in place, for example 3 becoming 5,
        // and is announced under hold-down.
        same->setMetric(metric);
        if (metric == kInfinity) {
            same->setPossiblyDown(true);
        } else {
            same->setPossiblyDown(false);
            same->startInvalidTimer(this);
        }
        if (m_router)
            same->setTimeStamp(m_router->getDateTime());
        if (!inChanges(changes, same)) {
            changes.push_back(same);
            same->setHoldDown(true);
        }
        return;
    }
    // Neither better nor worse at this point means the stored route is unreachable too, and there
    // is nothing to refresh.
    if (metric >= kInfinity)
        return;
    // The same neighbour repeating the same metric is a plain refresh: the route's invalid timer
    // starts afresh and no change is announced.
    if (same) {
        if (m_router)
            same->setTimeStamp(m_router->getDateTime());
        same->setPossiblyDown(false);
        same->startInvalidTimer(this);
        // Nearly every refresh is of a route the table holds already: nothing to look up then.
        if (!m_routingProcess || (m_routingTable && m_routingTable->holdsLiveEntry(same)))
            return;
        Routing::CRoutingNetwork* network = m_routingTable ? m_routingTable->getBestNetwork(same->getNetwork()) : nullptr;
        // The route is missing from the table. It is offered again unless the table's network
        // already has m_maximumPaths entries, none of them through this next hop.
        const bool full = network && !network->findEntryByNextHop(same->getNextHop())
            && network->getEntryCount() >= m_maximumPaths;
        if (!full)
            m_routingProcess->addRoute(same);
        return;
    }
    // An equally good route from another neighbour becomes an extra path. With a maximum of 4, the
    // fifth path is kept in the database alone, ready if another one drops out.
    addLearnedRoute(received, entry, port, changes, entry->getRouteCount() < m_maximumPaths);
}

// True means the route has been removed and must not be touched again; false means it was left as
// it was, and its expiry is still the caller's to handle.
bool CRipProcess::dropExpiredPath(CRipRoutingEntry* route)
{
    if (!keepsAnotherPath(findDatabaseEntry(route->getNetwork(), route->getSubnetMask()), nullptr, route))
        return false;
    removeRoute(route, true);
    return true;
}

void CRipProcess::onFlushTimer(CRipRoutingEntry* route)
{
    if (!route)
        return;
    // The timer is stopped before removeRoute, which may free the route.
    route->stopFlushTimer();
    removeRoute(route, true);
}

} // namespace Rip
