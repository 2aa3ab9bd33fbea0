/*
 * Holds the networks in a sorted vector beside a parallel vector of 64-bit keys, so a search reads
 * the keys and visits a network only after a hit. Whatever adds or drops a network must change
 * both vectors at the same index, using insertKey and eraseKey, which also maintain the counts
 * getBestNetwork relies on. Routes come in through addEntry, which keeps only the best for a
 * destination; lookups go from getBestNetwork to that network's next entry. The mutex is recursive
 * because locked methods call one another. A table without an owner, such as a snapshot, prints no
 * debug text.
 */
#include "engine/protocols/routing/RoutingTable.h"

#include "engine/core/Scheduler.h"

#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Routing {

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

std::string prefixText(const CIpAddress& network, const CIpAddress& mask)
{
    return network.toString() + "/" + std::to_string(mask.getMaskBits());
}

std::string kindText(char code)
{
    std::string name;
    switch (code) {
    case CRoutingEntry::kStatic:
        name = "static";
        break;
    case CRoutingEntry::kConnected:
        name = "connected";
        break;
    case CRoutingEntry::kRip:
        name = "rip";
        break;
    case CRoutingEntry::kOspf:
        name = "ospf";
        break;
    case CRoutingEntry::kEigrp:
        name = "eigrp";
        break;
    // An unlisted type code leaves the name empty; the rest of the text is still produced.
    default:
        break;
    }
    return ", " + name + " metric ";
}

// Distance comes first: a route with distance 120 and metric 2 reads [120/2].
std::string metricText(const CRoutingEntry* route)
{
    return "[" + std::to_string(route->getAdminDistance()) + "/" + std::to_string(route->getMetric()) + "]";
}

// The address fills the high half and the mask the low half, so plain integer order is address
// first, then mask. Address 0x0A000000 with mask 0xFF000000 gives 0x0A000000FF000000, which sorts
// before the same address with mask 0xFFFF0000.
std::uint64_t keyOf(const CIpAddress& address, const CIpAddress& mask)
{
    return (static_cast<std::uint64_t>(address.toInt()) << 32) | mask.toInt();
}

// The networks are kept sorted by address and then mask, so a destination is found by a binary search.
std::size_t lowerBound(const std::vector<std::uint64_t>& keys, const CIpAddress& address, const CIpAddress& mask)
{
    // Without an exact match this is the index at which the key has to be inserted to keep the
    // order.
    return static_cast<std::size_t>(
        std::lower_bound(keys.begin(), keys.end(), keyOf(address, mask)) - keys.begin());
}

// Whether the network at this index has this destination: read from the keys, without visiting the network.
bool keyAt(const std::vector<std::uint64_t>& keys, std::size_t at, const CIpAddress& address, const CIpAddress& mask)
{
    return at < keys.size() && keys[at] == keyOf(address, mask);
}

} // namespace

CRoutingTable::CRoutingTable(CRoutingProcess* owner)
    : m_owner(owner)
{
}

CRoutingTable::~CRoutingTable()
{
    Guard guard(m_mutex);
    CRoutingTable::removeAllNetworks();
}

void CRoutingTable::debug(const std::string& text) const
{
    if (m_owner)
        m_owner->printRoutingDebug(text);
}

CRoutingNetwork* CRoutingTable::createNetwork(const CRoutingEntry* route, bool exterior)
{
    auto* network = new CRoutingNetwork(route->getNetwork(), route->getSubnetMask());
    network->setTable(this);
    network->setExterior(exterior);
    // Networks of an ownerless table are marked as owning all their routes, as snapshot marks its
    // twins.
    network->setOwnsAllRoutes(m_owner == nullptr);
    return network;
}

// The texts are fragments of one running output with their line breaks inside, so their order
// matters. The earlier exterior state is a parameter because addEntry has already overwritten the
// network's flag by the time it calls this.
void CRoutingTable::writeAddition(const CRoutingEntry* route, const std::string& prefix, const std::string& kind,
    const std::string& metric, bool wasExterior, bool isExterior, const CIpAddress& network) const
{
    debug("RT: SET_LAST_RDB for " + prefix);
    if (!route->hasNextHop()) {
        debug("\n    NEW rdb: is directly connected\n");
        debug("\nRT: add " + prefix + " via 0.0.0.0" + kind + metric);
    } else {
        const std::string hop = route->getNextHop().toString();
        debug("\n    NEW rdb: via " + hop);
        debug("\n\nRT: add " + prefix + " via " + hop + kind + metric);
    }
    debug("\nRT: NET-RED " + prefix);
    if (!wasExterior && isExterior)
        debug("\nRT: " + network.toString() + " is now exterior");
    else if (wasExterior && !isExterior)
        debug("\nRT: " + network.toString() + " is now interior");
}

// Returns true only when the route was entered. A null route, one already present and one worse
// than those present give false.
bool CRoutingTable::addEntry(CRoutingEntry* route)
{
    Guard guard(m_mutex);
    if (!route)
        return false;
    // The "RT:" texts are built only while "debug ip routing" is on.
    const bool debugging = m_owner && m_owner->isDebugRouting();
    const std::string prefix = debugging ? prefixText(route->getNetwork(), route->getSubnetMask()) : std::string();
    const std::string kind = debugging ? kindText(route->getType()) : std::string();
    const std::string metric = debugging ? metricText(route) : std::string();
    // Without an owner there are no default networks to ask, so only the route's own candidate
    // flag counts.
    const bool isDefault = m_owner && m_owner->getDefaultNetworks()->isDefaultNetwork(route->getNetwork());
    const bool exterior = route->isCandidateDefault() || isDefault;

    const std::size_t at = lowerBound(m_keys, route->getNetwork(), route->getSubnetMask());
    CRoutingNetwork* existing
        = keyAt(m_keys, at, route->getNetwork(), route->getSubnetMask())
        ? m_networks[at]
        : nullptr;

    if (!existing) {
        CRoutingNetwork* network = createNetwork(route, exterior);
        if (debugging)
            writeAddition(route, prefix, kind, metric, false, exterior, route->getNetwork());
        network->addEntry(route);
        // Both insertions use the index found before either vector changed, which keeps networks
        // and keys aligned and sorted.
        m_networks.insert(m_networks.begin() + static_cast<std::ptrdiff_t>(at), network);
        insertKey(at, keyOf(route->getNetwork(), route->getSubnetMask()));
        return true;
    }

    // Read before the flag is overwritten, so that the debug text can report a change between
    // interior and exterior.
    const bool wasExterior = existing->isExterior();
    existing->setExterior(exterior);
    if (existing->containsEntry(route))
        return false;
    // Only routes that compare equal share a network, so the first entry stands for all of them. A
    // positive result keeps the present routes, a negative one lets the new route displace them,
    // and zero adds it beside them. An empty network counts as -1, so the new route goes in.
    const int c = existing->getEntryCount() > 0 ? existing->getEntryAt(0)->compare(route) : -1;
    if (c > 0)
        return false;
    if (c < 0)
        existing->removeAllEntries();
    if (debugging)
        writeAddition(route, prefix, kind, metric, wasExterior, exterior, route->getNetwork());
    existing->addEntry(route);
    return true;
}

// The network is found by the route's current address and mask, so these must be the ones it was
// entered under. Null, or a destination the table does not hold, changes nothing.
void CRoutingTable::removeEntry(const CRoutingEntry* route)
{
    Guard guard(m_mutex);
    if (!route)
        return;
    const bool debugging = m_owner && m_owner->isDebugRouting();
    // Copies, because the route may be destroyed before the last debug text needs them.
    const CIpAddress address = route->getNetwork();
    const CIpAddress mask = route->getSubnetMask();
    const std::size_t at = lowerBound(m_keys, address, mask);
    if (!keyAt(m_keys, at, address, mask))
        return;
    // Read before the route may be gone.
    const std::string kind = debugging ? kindText(route->getType()) : std::string();
    const std::string metric = debugging ? metricText(route) : std::string();
    const std::string networkText = debugging ? address.toString() : std::string();
    const std::string bits = debugging ? std::to_string(mask.getMaskBits()) : std::string();
    const std::string hop = !debugging ? std::string()
        : route->hasNextHop()          ? route->getNextHop().toString()
                                       : std::string("0.0.0.0");

    CRoutingNetwork* network = m_networks[at];
    if (debugging)
        debug("RT: del " + networkText + " via " + hop + kind + metric);
    network->removeEntry(route); // the route may be gone from here on
    if (network->getEntryCount() == 0) {
        if (debugging)
            debug("\nRT: delete network route to " + networkText);
        m_networks.erase(m_networks.begin() + static_cast<std::ptrdiff_t>(at));
        eraseKey(at);
        delete network;
    }
    if (debugging)
        debug("\nRT: NET-RED " + networkText + "/" + bits + "\n");
}

// Compares pointers without reading the network, so null or a network of another table matches
// nothing. On a match the network is deleted and the caller's pointer is dead.
void CRoutingTable::removeNetwork(CRoutingNetwork* network)
{
    Guard guard(m_mutex);
    for (std::size_t i = 0; i < m_networks.size(); ++i) {
        if (m_networks[i] == network) {
            m_networks.erase(m_networks.begin() + static_cast<std::ptrdiff_t>(i));
            eraseKey(i);
            delete network;
            return;
        }
    }
}

void CRoutingTable::removeNetwork(const CIpAddress& address, const CIpAddress& mask)
{
    Guard guard(m_mutex);
    // A destination that is not found gives null here, which the other overload ignores. The lock
    // is already held and is taken again inside.
    removeNetwork(findNetwork(address, mask));
}

void CRoutingTable::removeAllNetworks()
{
    Guard guard(m_mutex);
    while (!m_networks.empty()) {
        CRoutingNetwork* network = m_networks.front();
        // The network leaves both vectors before it is deleted, so the table never lists a
        // destroyed one.
        m_networks.erase(m_networks.begin());
        eraseKey(0);
        delete network;
    }
}

int CRoutingTable::getNetworkCount() const
{
    Guard guard(m_mutex);
    return static_cast<int>(m_networks.size());
}

// The lock ends with the return. Index and pointer therefore keep their meaning only while no
// network is added or removed; a caller walking the table has to ensure that.
CRoutingNetwork* CRoutingTable::getNetworkAt(int index) const
{
    Guard guard(m_mutex);
    if (index < 0 || index >= static_cast<int>(m_networks.size()))
        throw std::out_of_range("CRoutingTable::getNetworkAt: index out of range");
    return m_networks[static_cast<std::size_t>(index)];
}

// Takes no lock itself: the caller must hold the mutex for as long as it uses the span, which
// points into the network vector and is invalidated when networks are added or removed. An address
// without networks gives an empty span.
std::span<CRoutingNetwork* const> CRoutingTable::networksAtLocked(const CIpAddress& address) const
{
    const std::uint64_t first = keyOf(address, CIpAddress(0u));
    const auto begin = std::lower_bound(m_keys.begin(), m_keys.end(), first);
    const auto end = std::upper_bound(begin, m_keys.end(), first | 0xffffffffu);
    const auto at = static_cast<std::size_t>(begin - m_keys.begin());
    return { m_networks.data() + at, static_cast<std::size_t>(end - begin) };
}

// Updates the keys and counts only; the caller inserts the network at the same index.
void CRoutingTable::insertKey(std::size_t at, std::uint64_t key)
{
    m_keys.insert(m_keys.begin() + static_cast<std::ptrdiff_t>(at), key);
    const auto mask = static_cast<std::uint32_t>(key);
    if ((static_cast<std::uint32_t>(key >> 32) & ~mask) != 0)
        ++m_looseKeys;
    const auto it = std::find_if(m_masks.begin(), m_masks.end(), [mask](const auto& m) { return m.first == mask; });
    if (it != m_masks.end())
        ++it->second;
    else
        m_masks.emplace_back(mask, 1);
}

void CRoutingTable::eraseKey(std::size_t at)
{
    // Read before the erase, since the mask and the loose test below must undo exactly what
    // insertKey counted for this key.
    const std::uint64_t key = m_keys[at];
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(at));
    const auto mask = static_cast<std::uint32_t>(key);
    if ((static_cast<std::uint32_t>(key >> 32) & ~mask) != 0)
        --m_looseKeys;
    const auto it = std::find_if(m_masks.begin(), m_masks.end(), [mask](const auto& m) { return m.first == mask; });
    // A mask is dropped with its last network, so getBestNetwork does not search for a mask that
    // is no longer used.
    if (it != m_masks.end() && --it->second == 0)
        m_masks.erase(it);
}

CRoutingNetwork* CRoutingTable::getBestNetwork(const CIpAddress& destination) const
{
    Guard guard(m_mutex);
    CRoutingNetwork* best = nullptr;
    // Below zero, so that a default network with a mask of 0 bits still counts as a match.
    int bestBits = -1;
    const std::uint32_t wanted = destination.toInt();
    if (m_looseKeys == 0) {
        // Every address lies inside its mask: per mask only the destination's own network can match. Of
        // equally long masks the first in the table's order wins, as in the walk below.
        std::size_t bestAt = m_keys.size();
        for (const auto& [mask, count] : m_masks) {
            const std::uint64_t key = (static_cast<std::uint64_t>(wanted & mask) << 32) | mask;
            const auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key);
            if (it == m_keys.end() || *it != key)
                continue;
            const auto at = static_cast<std::size_t>(it - m_keys.begin());
            const int bits = m_networks[at]->getSubnetMask().getMaskBits();
            // The masks are listed in the order they first appeared, not in table order, so equal
            // lengths need the index comparison.
            if (bits > bestBits || (bits == bestBits && at < bestAt)) {
                best = m_networks[at];
                bestBits = bits;
                bestAt = at;
            }
        }
        return best;
    }
    // With loose keys the stored address must be masked too, which a key search cannot do. The
    // strict comparison below keeps the first of equally long matches.
    for (std::size_t i = 0; i < m_keys.size(); ++i) {
        const auto mask = static_cast<std::uint32_t>(m_keys[i]);
        const auto address = static_cast<std::uint32_t>(m_keys[i] >> 32);
        if ((wanted & mask) != (address & mask))
            continue;
        const int bits = m_networks[i]->getSubnetMask().getMaskBits();
        if (bits > bestBits) {
            best = m_networks[i];
            bestBits = bits;
        }
    }
    return best;
}

// The matched network decides which of its entries is handed out. Null means that no network
// covers the destination.
CRoutingEntry* CRoutingTable::getBestRoute(const CIpAddress& destination)
{
    Guard guard(m_mutex);
    CRoutingNetwork* network = getBestNetwork(destination);
    return network ? network->getNextEntry() : nullptr;
}

CRoutingNetwork* CRoutingTable::findNetwork(const CIpAddress& address, const CIpAddress& mask) const
{
    Guard guard(m_mutex);
    const std::size_t at = lowerBound(m_keys, address, mask);
    return keyAt(m_keys, at, address, mask) ? m_networks[at] : nullptr;
}

bool CRoutingTable::getGatewayOfLastResort(CIpAddress& gateway, CIpAddress& network) const
{
    Guard guard(m_mutex);
    unsigned int bestDistance = 0xFFFFFFFFu;
    bool directDefault = false;
    bool taken = false;
    for (CRoutingNetwork* candidate : m_networks) {
        const bool isDefault
            = candidate->getNetworkAddress().toInt() == 0 && candidate->getSubnetMask().toInt() == 0;
        if (!candidate->isExterior() && !isDefault)
            continue;
        for (int i = 0; i < candidate->getEntryCount(); ++i) {
            const CRoutingEntry* route = candidate->getEntryAt(i);
            // A directly connected default has no gateway to report, so it is only remembered and
            // used if no route with a next hop turns up.
            if (!route->hasNextHop()) {
                if (isDefault)
                    directDefault = true;
                continue;
            }
            if (route->getAdminDistance() < bestDistance) {
                bestDistance = route->getAdminDistance();
                gateway = route->getNextHop();
                network = candidate->getNetworkAddress();
                taken = true;
            } else if (route->getAdminDistance() == bestDistance && gateway == CIpAddress::nullAddress()
                && network == CIpAddress::nullAddress()) {
                gateway = route->getNextHop();
                network = candidate->getNetworkAddress();
                taken = true;
            }
        }
    }
    if (taken)
        return true;
    if (directDefault) {
        gateway = CIpAddress::nullAddress();
        network = CIpAddress::nullAddress();
        return true;
    }
    return false;
}

// Looks up the chosen network's address like any destination, so the route comes from the longest
// match on it.
CRoutingEntry* CRoutingTable::getLastResortRoute()
{
    Guard guard(m_mutex);
    CIpAddress gateway;
    CIpAddress network;
    if (!getGatewayOfLastResort(gateway, network))
        return nullptr;
    return getBestRoute(network);
}

// Reads the route's address and mask, so a non-null pointer must refer to a route that still
// exists.
bool CRoutingTable::holdsEntry(const CRoutingEntry* route) const
{
    Guard guard(m_mutex);
    if (!route)
        return false;
    // A route sits in the network of its own destination, unless it was changed after it was entered.
    const std::size_t at = lowerBound(m_keys, route->getNetwork(), route->getSubnetMask());
    if (keyAt(m_keys, at, route->getNetwork(), route->getSubnetMask())
        && m_networks[at]->holds(route))
        return true;
    for (const CRoutingNetwork* network : m_networks)
        if (network->holds(route))
            return true;
    return false;
}

bool CRoutingTable::holdsLiveEntry(const CRoutingEntry* route) const
{
    Guard guard(m_mutex);
    // The route's own record of its table answers without a search; null and routes recorded
    // elsewhere go on to holdsEntry.
    if (route && route->heldIn() == this)
        return true;
    return holdsEntry(route);
}

// The copy has no owner and holds clones, so later changes to the live routes do not reach it, and
// its entries are different objects from the live ones.
std::unique_ptr<CRoutingTable> CRoutingTable::snapshot() const
{
    // Cloning a learned route reads its timer under the engine lock, so that lock comes before the table's.
    Simulation::CEngineLock engine;
    Guard guard(m_mutex);
    auto copy = std::make_unique<CRoutingTable>(nullptr);
    for (const CRoutingNetwork* network : m_networks) {
        auto* twin = new CRoutingNetwork(network->getNetworkAddress(), network->getSubnetMask());
        twin->setExterior(network->isExterior());
        // Nothing else holds the clones, so the twin has to own them.
        twin->setOwnsAllRoutes(true);
        twin->setTable(copy.get());
        for (int i = 0; i < network->getEntryCount(); ++i)
            twin->addEntry(network->getEntryAt(i)->clone());
        copy->m_networks.push_back(twin);
        // Appending is enough: the source is walked in sorted order, so the copy's vectors end up
        // sorted and aligned as well.
        copy->insertKey(copy->m_keys.size(), keyOf(twin->getNetworkAddress(), twin->getSubnetMask()));
    }
    return copy;
}

} // namespace Routing
