/*
 * Holds an area's link-state records in one list per LSA type: it installs received LSAs,
 * originates the router's own, ages them and schedules route calculation after installing or
 * originating. Records are found by type, advertising router and link state ID. A replaced record
 * leaves the retransmission lists and is erased before its successor is appended, as appending
 * does no duplicate check. Erasing leaves a hole, so positions hold until the list is compacted.
 * Withdrawal goes through age: a record is flooded on reaching kMaxAge and erased once the
 * neighbours have released it.
 */
#include "engine/protocols/ospf/OspfDatabase.h"

#include "engine/core/TypeCast.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <cstdio>
#include <stdexcept>

namespace Ospf {

namespace {

// Sequence numbers are signed and print as their bit pattern: -2147483647 becomes 80000001. Eight
// digits and the terminator fit the buffer.
std::string hex8(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<std::uint32_t>(value));
    return text;
}

// An own AS-external or network LSA on its way out: treated as absent when the router advertises it again.
bool isFlushed(const COspfLSA& lsa)
{
    // The age kMaxAge - 1 counts as well, because flushAsExternalLsas() sets that age and leaves
    // the flood to the next ageing pass.
    return lsa.getAge() >= kMaxAge - 1;
}

} // namespace

COspfDatabase::COspfDatabase(COspfProcess* process, COspfArea* area)
    : m_process(process)
    , m_area(area)
{
    // The lists are empty at this point, so the call does no more than start the ageing timer; the
    // area, which may still be under construction, is not used.
    onAgeingTimer();
}

// Both timers call back into this object, so they must not outlive it.
COspfDatabase::~COspfDatabase()
{
    m_ageingTimer.cancel();
    m_routeTimer.cancel();
}

std::uint64_t COspfDatabase::now() const
{
    Device::CDevice* device = m_process->getDevice();
    return device ? device->getUpTime() : 0;
}

void COspfDatabase::debug(const std::string& text) const
{
    m_process->debug(m_process->isAdjacencyDebugOn(), text);
}

// Null marks an unsupported type; callers that take the type from outside have to test for it.
COspfDatabase::CList* COspfDatabase::listOf(std::uint8_t type)
{
    switch (type) {
    case kRouterLsa:
        return &m_router;
    case kNetworkLsa:
        return &m_network;
    case kAsExternalLsa:
        return &m_external;
    default:
        return nullptr;
    }
}

const COspfDatabase::CList* COspfDatabase::listOf(std::uint8_t type) const
{
    // The cast lets both overloads share one switch; the result goes out as const again.
    return const_cast<COspfDatabase*>(this)->listOf(type);
}

// ---- the lists ----

int COspfDatabase::CList::find(std::uint32_t advertisingRouter, std::uint32_t linkStateId) const
{
    // The result is a position that counts holes. It is good for at() until the next compaction
    // and is not an index for live().
    const auto it = m_positions.find(keyOf(advertisingRouter, linkStateId));
    return it == m_positions.end() ? -1 : static_cast<int>(it->second);
}

const COspfDatabase::CEntry& COspfDatabase::CList::live(std::size_t index) const
{
    // Closing the holes first makes the index equal to the position. It also invalidates positions
    // obtained earlier.
    compact();
    return m_entries.at(index);
}

void COspfDatabase::CList::append(CEntry entry)
{
    // Compaction waits until the holes exceed 16 and outnumber the live entries, which spreads its
    // cost: 17 holes beside 10 entries trigger it, 17 beside 30 do not.
    if (m_holes > 16 && m_holes > size())
        compact();
    // The size before the push is the position the new entry gets. An older entry with the same
    // key would lose its place in the map and could no longer be found, so it must be erased
    // beforehand.
    m_positions[entry.key] = m_entries.size();
    m_entries.push_back(std::move(entry));
}

void COspfDatabase::CList::eraseAt(std::size_t position)
{
    CEntry& entry = m_entries[position];
    // Erasing a hole again has no effect; otherwise it would be counted twice.
    if (!entry.lsa)
        return;
    m_positions.erase(entry.key);
    // The LSA is destroyed when the function ends, after the map and the hole count are up to
    // date. The slot stays, so later entries keep their positions while a caller loops over the
    // list.
    std::unique_ptr<COspfLSA> gone = std::move(entry.lsa);
    ++m_holes;
}

void COspfDatabase::CList::compact() const
{
    if (m_holes == 0)
        return;
    // Live entries slide down in order. With A, hole, C, D: A stays at 0, C moves to 1, D to 2,
    // and the list shrinks to 3. The LSAs sit behind pointers and do not move, so pointers to them
    // remain valid.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_entries[i].lsa)
            continue;
        if (kept != i)
            m_entries[kept] = std::move(m_entries[i]);
        m_positions[m_entries[kept].key] = kept;
        ++kept;
    }
    m_entries.resize(kept);
    m_holes = 0;
}

// ---- look-ups ----

int COspfDatabase::getLsaCount() const
{
    return static_cast<int>(m_router.size() + m_network.size() + m_external.size());
}

std::uint32_t COspfDatabase::getChecksumSum() const
{
    std::uint32_t sum = 0;
    // AS-external LSAs are left out of this sum.
    for (const CList* list : { &m_router, &m_network }) {
        for (std::size_t i = 0; i < list->positions(); ++i) {
            if (const COspfLSA* lsa = list->at(i).lsa.get())
                sum += lsa->getChecksum();
        }
    }
    return sum;
}

// One index runs through the three lists in turn. With 3 router and 2 network LSAs, index 4
// becomes 1 after the router list and picks the second network LSA. A negative index or one past
// the end yields a default header.
COspfLSAHeader COspfDatabase::getLsaHeaderAt(int index) const
{
    for (const CList* list : { &m_router, &m_network, &m_external }) {
        if (index >= 0 && index < static_cast<int>(list->size()))
            return list->live(static_cast<std::size_t>(index)).lsa->getHeader();
        index -= static_cast<int>(list->size());
    }
    return COspfLSAHeader();
}

int COspfDatabase::findPosition(
    std::uint8_t type, const CIpAddress& advertisingRouter, const CIpAddress& linkStateId) const
{
    // Router and AS-external LSAs are told apart by their advertising router alone.
    const CList* list = listOf(type);
    return list ? list->find(advertisingRouter.toInt(), linkStateId.toInt()) : -1;
}

int COspfDatabase::findLsaIndex(
    std::uint8_t type, const CIpAddress& advertisingRouter, const CIpAddress& linkStateId) const
{
    const CList* list = listOf(type);
    if (!list || findPosition(type, advertisingRouter, linkStateId) < 0)
        return -1;
    // Compaction may move the entry just found, so it is looked up again; the result then fits the
    // functions that take an index. A miss returns before this work.
    list->compact();
    return findPosition(type, advertisingRouter, linkStateId);
}

// The pointer leads to the stored record, not to a copy, and is dead once that record is erased.
COspfLSA* COspfDatabase::find(const COspfLSA& lsa) const
{
    const int position = findPosition(lsa.getType(), lsa.getAdvertisingRouter(), lsa.getLinkStateId());
    return position < 0 ? nullptr : listOf(lsa.getType())->at(static_cast<std::size_t>(position)).lsa.get();
}

const COspfLSA* COspfDatabase::findLsaByRequest(const COspfLSR& request) const
{
    // The request's type is wider than the stored one. Without this test 0x101 would be cut to 1
    // and could match a record that was not asked for.
    if (request.getType() > 0xFF)
        return nullptr;
    const auto type = static_cast<std::uint8_t>(request.getType());
    const int position = findPosition(type, request.getAdvertisingRouter(), request.getLinkStateId());
    return position < 0 ? nullptr : listOf(type)->at(static_cast<std::size_t>(position)).lsa.get();
}

const COspfLSA* COspfDatabase::findLsaByHeader(const COspfLSAHeader& header) const
{
    const int position = findPosition(header.getType(), header.getAdvertisingRouter(), header.getLinkStateId());
    return position < 0 ? nullptr : listOf(header.getType())->at(static_cast<std::size_t>(position)).lsa.get();
}

const COspfLSA* COspfDatabase::findLsa(const COspfLSA& lsa) const
{
    return find(lsa);
}

const COspfLSA* COspfDatabase::findLsaWithArrival(
    const COspfLSA& lsa, std::uint64_t& installed, std::uint8_t& arrival) const
{
    // Cleared first, so that a miss does not leave the caller's old values behind.
    installed = 0;
    arrival = 0;
    const int position = findPosition(lsa.getType(), lsa.getAdvertisingRouter(), lsa.getLinkStateId());
    if (position < 0)
        return nullptr;
    const CEntry& entry = listOf(lsa.getType())->at(static_cast<std::size_t>(position));
    installed = entry.installed;
    arrival = entry.arrival;
    return entry.lsa.get();
}

COspfRouterLSA COspfDatabase::getRouterLsaAt(int index) const
{
    // The cast relies on this list holding router LSAs of the proper class, which installLsa()
    // ensures through isSupported(). The caller gets a copy; an index out of range makes at()
    // throw.
    return static_cast<const COspfRouterLSA&>(*m_router.live(static_cast<std::size_t>(index)).lsa);
}

COspfNetworkLSA COspfDatabase::getNetworkLsaAt(int index) const
{
    return static_cast<const COspfNetworkLSA&>(*m_network.live(static_cast<std::size_t>(index)).lsa);
}

COspfAsExternalLSA COspfDatabase::getAsExternalLsaAt(int index) const
{
    return static_cast<const COspfAsExternalLSA&>(*m_external.live(static_cast<std::size_t>(index)).lsa);
}

const COspfLSA& COspfDatabase::getLsaAt(std::uint8_t type, int index) const
{
    const CList* list = listOf(type);
    // An unknown type and a bad index both end in std::out_of_range, since a reference cannot
    // express absence.
    if (!list)
        throw std::out_of_range("no LSA list of this type");
    return *list->live(static_cast<std::size_t>(index)).lsa;
}

// ---- installation ----

void COspfDatabase::eraseAt(CList& list, std::size_t position)
{
    list.eraseAt(position);
}

// Stores a clone, so the caller keeps its own object. The entry is stamped with the device's up
// time, or 0 without a device.
void COspfDatabase::append(CList& list, const COspfLSA& lsa, std::uint8_t arrival)
{
    list.append({ std::unique_ptr<COspfLSA>(lsa.clone()), arrival, now(),
        list.keyOf(lsa.getAdvertisingRouter().toInt(), lsa.getLinkStateId().toInt()) });
}

bool COspfDatabase::isSupported(const COspfLSA& lsa)
{
    // Only the records' own classes are kept: a bare header of a supported type is refused too.
    return (lsa.getType() == kRouterLsa && Util::typeCast<const COspfRouterLSA>(&lsa))
        || (lsa.getType() == kNetworkLsa && Util::typeCast<const COspfNetworkLSA>(&lsa))
        || (lsa.getType() == kAsExternalLsa && Util::typeCast<const COspfAsExternalLSA>(&lsa));
}

// Replaces an instance with the same key without comparing the two: whether the new one is more
// recent is for the caller to settle. The argument must not be the stored record itself, which is
// destroyed before the argument is cloned.
bool COspfDatabase::installLsa(const COspfLSA& lsa, std::uint8_t arrival)
{
    CList* list = listOf(lsa.getType());
    if (!list || !isSupported(lsa))
        return false;
    const int index = findPosition(lsa.getType(), lsa.getAdvertisingRouter(), lsa.getLinkStateId());
    if (index >= 0) {
        // The received LSA was flooded before it is installed; only the replaced instance leaves the
        // retransmission lists, or the new one would never be retransmitted.
        m_area->removeOtherInstancesFromRetransmitLists(lsa);
        eraseAt(*list, static_cast<std::size_t>(index));
    }
    append(*list, lsa, arrival);
    scheduleRouteCalculation();
    return true;
}

// Callers erase the previous instance first and pass a type that has a list. The LSA takes the
// counter's present value and the counter moves on: at 7, this LSA gets 7 and the next one 8. The
// maximum is followed by the initial value.
void COspfDatabase::originate(COspfLSA& lsa, std::int32_t& counter)
{
    lsa.setSequenceNumber(counter);
    counter = counter == kMaxSequenceNumber ? kInitialSequenceNumber : counter + 1;
    lsa.header().setAge(0);
    // Has to come after the sequence number is set, because the checksum covers it.
    lsa.updateChecksum();
    CList* list = listOf(lsa.getType());
    append(*list, lsa, 0);
    m_area->floodLsa(nullptr, lsa);
    scheduleRouteCalculation();
}

bool COspfDatabase::ownsAddress(const CIpAddress& address) const
{
    Device::CDevice* device = m_process->getDevice();
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        const Port::CPort* each = device->getPortAt(i);
        const Port::CRouterPort* port = each ? each->asRouterPort() : nullptr;
        if (port && port->getIpAddress() == address)
            return true;
    }
    return false;
}

bool COspfDatabase::isSelfOriginated(const COspfLSA& lsa) const
{
    if (lsa.getAdvertisingRouter() == m_process->getRouterId())
        return true;
    // A network LSA has the designated router's interface address as its ID, so one that names an
    // address of this router counts as its own even under a different router ID.
    return lsa.getType() == kNetworkLsa && ownsAddress(lsa.getLinkStateId());
}

// ---- origination ----

void COspfDatabase::buildRouterLsa()
{
    // The LSA is built afresh from the present state of the ports and then compared with the
    // stored one, so this can be called on a mere suspicion of change.
    const CIpAddress routerId = m_process->getRouterId();
    debug(" OSPF: Build router LSA for area " + std::to_string(m_area->getAreaId().toInt()) + ", router ID "
        + routerId.toString() + ", seq 0x" + hex8(m_routerSequence));
    COspfRouterLSA lsa;
    lsa.setAsBoundaryRouter(m_process->getDefaultInformationOriginate() != COspfProcess::kDefaultOff);
    const CIpAddress hostMask(std::string("255.255.255.255"));
    for (int i = 0; i < m_area->getPortCount(); ++i) {
        Port::CRouterPort* port = m_area->getPortAt(i);
        if (!port->isProtocolUp())
            continue;
        const std::uint16_t cost = port->getOspfCost();
        const CIpAddress address = port->getIpAddress();
        const CIpAddress mask = port->getSubnetMask();
        const COspfNeighborTable* table = m_area->getNeighborTable(port);
        switch (port->getOspfNetworkType()) {
        case Port::CRouterPort::eOspfLoopback:
            lsa.addLink(COspfRouterLink(address, hostMask, COspfRouterLink::kStub, cost));
            break;
        case Port::CRouterPort::eOspfPointToPoint:
            // The link to the peer waits for full adjacency, while the stub link for the subnet is
            // added regardless. The first table entry is taken as the peer.
            if (table && table->getNeighborCount() > 0 && table->getNeighborAt(0)->getState() == COspfNeighbor::kFull) {
                lsa.addLink(COspfRouterLink(
                    table->getNeighborAt(0)->getRouterId(), address, COspfRouterLink::kPointToPoint, cost));
            }
            lsa.addLink(COspfRouterLink(address & mask, mask, COspfRouterLink::kStub, cost));
            break;
        case Port::CRouterPort::eOspfBroadcast:
        case Port::CRouterPort::eOspfNonBroadcast: {
            bool transit = false;
            if (table) {
                const bool isDr = port->getOspfInterfaceState() == Port::CRouterPort::eOspfDr;
                for (unsigned n = 0; n < table->getNeighborCount() && !transit; ++n) {
                    const COspfNeighbor* neighbor = table->getNeighborAt(n);
                    if (neighbor->getState() != COspfNeighbor::kFull)
                        continue;
                    transit = isDr || neighbor->getAddress() == port->getDesignatedRouter();
                }
            }
            if (transit)
                lsa.addLink(COspfRouterLink(port->getDesignatedRouter(), address, COspfRouterLink::kTransit, cost));
            else
                lsa.addLink(COspfRouterLink(address & mask, mask, COspfRouterLink::kStub, cost));
            break;
        }
        default:
            break;
        }
    }
    lsa.setLinkStateId(routerId);
    lsa.setAdvertisingRouter(routerId);
    const int index = findPosition(kRouterLsa, routerId, routerId);
    if (index >= 0) {
        const auto& stored = static_cast<const COspfRouterLSA&>(*m_router.at(static_cast<std::size_t>(index)).lsa);
        // Links are compared by position, so a changed order counts as a change. An unchanged LSA
        // is not flooded again and uses up no sequence number.
        bool same = stored.getLinkCount() == lsa.getLinkCount()
            && stored.isAsBoundaryRouter() == lsa.isAsBoundaryRouter();
        for (int i = 0; same && i < lsa.getLinkCount(); ++i)
            same = stored.getLink(i) == lsa.getLink(i);
        if (same)
            return;
        scheduleRouteCalculation();
        // The reference stored points at the record that eraseAt() destroys, so the retransmission
        // lists have to be cleaned first.
        m_area->removeFromRetransmitLists(stored);
        eraseAt(m_router, static_cast<std::size_t>(index));
    }
    originate(lsa, m_routerSequence);
}

// Does not check that this router is the designated router on the port; that rests with the
// caller.
void COspfDatabase::buildNetworkLsa(Port::CRouterPort* port)
{
    if (!port)
        return;
    const CIpAddress routerId = m_process->getRouterId();
    COspfNetworkLSA lsa;
    if (const COspfNeighborTable* table = m_area->getNeighborTable(port)) {
        for (unsigned n = 0; n < table->getNeighborCount(); ++n) {
            if (table->getNeighborAt(n)->getState() == COspfNeighbor::kFull)
                lsa.addAttachedRouter(table->getNeighborAt(n)->getRouterId());
        }
    }
    // Tested before this router adds itself, or the count could not be zero. With two full
    // neighbours the LSA lists three routers. With none, a stored LSA is left as it is.
    if (lsa.getAttachedRouterCount() == 0) {
        debug(" OSPF: No full nbrs to build Net Lsa for interface " + port->getName());
        return;
    }
    debug(" OSPF: Build net LSA for area " + std::to_string(m_area->getAreaId().toInt()) + ", router ID "
        + routerId.toString() + ", seq 0x" + hex8(m_networkSequence));
    lsa.addAttachedRouter(routerId);
    lsa.setLinkStateId(port->getDesignatedRouter());
    lsa.setAdvertisingRouter(routerId);
    lsa.setNetworkMask(port->getSubnetMask());
    const int index = findPosition(kNetworkLsa, routerId, lsa.getLinkStateId());
    if (index >= 0) {
        const auto& stored = static_cast<const COspfNetworkLSA&>(*m_network.at(static_cast<std::size_t>(index)).lsa);
        // A copy on its way out does not count as the same, so the network is advertised anew even
        // if its routers are unchanged.
        bool same = !isFlushed(stored) && stored.getAttachedRouterCount() == lsa.getAttachedRouterCount();
        for (int i = 0; same && i < lsa.getAttachedRouterCount(); ++i)
            same = stored.getAttachedRouter(i) == lsa.getAttachedRouter(i);
        if (same)
            return;
        scheduleRouteCalculation();
        m_area->removeFromRetransmitLists(stored);
        eraseAt(m_network, static_cast<std::size_t>(index));
    }
    originate(lsa, m_networkSequence);
}

bool COspfDatabase::hasDefaultToAdvertise() const
{
    const std::uint32_t mode = m_process->getDefaultInformationOriginate();
    if (mode == COspfProcess::kDefaultOff)
        return false;
    Routing::CRoutingProcess* routing = m_process->getRoutingProcess();
    if (routing && routing->getRoutingTable()) {
        const CIpAddress zero(0u);
        const Routing::CRoutingNetwork* network = routing->getRoutingTable()->findNetwork(zero, zero);
        // A network without entries offers no route and does not count.
        if (network && network->getEntryCount() > 0)
            return true;
    }
    // No default route was found by this point. kDefaultOriginate depends on one and gives up; a
    // remaining mode also accepts a network statement whose address is marked as a default
    // network.
    if (mode == COspfProcess::kDefaultOriginate || !routing || !routing->getDefaultNetworks())
        return false;
    for (int i = 0; i < m_process->getNetworkStatementCount(); ++i) {
        if (routing->getDefaultNetworks()->isDefaultNetwork(m_process->getNetworkStatementAt(i).network.getAddress()))
            return true;
    }
    return false;
}

void COspfDatabase::buildAsExternalLsas()
{
    // With nothing to advertise, a stored copy is left alone; withdrawing it is the job of
    // flushAsExternalLsas().
    if (!hasDefaultToAdvertise())
        return;
    const CIpAddress routerId = m_process->getRouterId();
    debug(" OSPF: Build AS External LSA router ID " + routerId.toString() + ", seq 0x" + hex8(m_asExternalSequence));
    COspfAsExternalLSA lsa;
    lsa.setAdvertisingRouter(routerId);
    lsa.setMetric(1);
    const int index = findPosition(kAsExternalLsa, routerId, CIpAddress());
    if (index >= 0) {
        const COspfLSA& stored = *m_external.at(static_cast<std::size_t>(index)).lsa;
        // A copy that is being flushed is no advertisement: the route came back, so it is advertised anew.
        if (!isFlushed(stored))
            return;
        m_area->removeFromRetransmitLists(stored);
        eraseAt(m_external, static_cast<std::size_t>(index));
    }
    originate(lsa, m_asExternalSequence);
}

// Drops the record from this database without flooding and without touching the retransmission
// lists.
void COspfDatabase::removeOwnRouterLsa()
{
    const int index = findPosition(kRouterLsa, m_process->getRouterId(), CIpAddress());
    if (index >= 0)
        eraseAt(m_router, static_cast<std::size_t>(index));
}

void COspfDatabase::removeNetworkLsa(const COspfLSA& lsa)
{
    const int index = findPosition(kNetworkLsa, lsa.getAdvertisingRouter(), lsa.getLinkStateId());
    if (index >= 0)
        eraseAt(m_network, static_cast<std::size_t>(index));
}

void COspfDatabase::flushAsExternalLsas()
{
    if (hasDefaultToAdvertise())
        return;
    for (std::size_t i = 0; i < m_external.positions(); ++i) {
        COspfLSA* lsa = m_external.at(i).lsa.get();
        // Stopping one step short of kMaxAge hands the flood to onAgeingTimer(): its next pass
        // raises the age and floods, and a later one erases the record when the neighbours have
        // released it. Records already that old are skipped, so one at kMaxAge is not set back and
        // flooded again.
        if (lsa && lsa->getAdvertisingRouter() == m_process->getRouterId() && lsa->getAge() < kMaxAge - 1) {
            lsa->header().setAge(kMaxAge - 1);
            lsa->updateChecksum();
        }
    }
}

void COspfDatabase::flushNetworkLsas(const CIpAddress& routerId, const CIpAddress& address)
{
    // The exact LSA is aged if it is stored. Failing that, the scan below ages network LSAs for
    // this router's addresses that carry another router ID, as can remain after the router ID has
    // changed.
    const int index = findPosition(kNetworkLsa, routerId, address);
    if (index >= 0) {
        COspfLSA& lsa = *m_network.at(static_cast<std::size_t>(index)).lsa;
        m_area->prematureAgeLsa(lsa);
        return;
    }
    for (std::size_t i = 0; i < m_network.positions(); ++i) {
        COspfLSA* lsa = m_network.at(i).lsa.get();
        if (lsa && lsa->getAdvertisingRouter() != routerId && ownsAddress(lsa->getLinkStateId()))
            m_area->prematureAgeLsa(*lsa);
    }
}

// ---- timers ----

void COspfDatabase::scheduleRouteCalculation()
{
    // One timer serves a burst of changes: a further change restarts it with the full delay, and a
    // new timer is made when there is none to restart.
    if (!m_routeTimer.restart(static_cast<std::int64_t>(kRouteCalculationMs))) {
        m_routeTimer.start(new CTimer(static_cast<std::int64_t>(kRouteCalculationMs), this,
            &COspfDatabase::onRouteCalculationTimer, true));
    }
}

void COspfDatabase::onRouteCalculationTimer()
{
    m_process->calculateRoutes(m_area->getAreaId());
}

void COspfDatabase::onAgeingTimer()
{
    // Each list is paired with the counter that originate() is given for its type, so refreshed
    // and newly built LSAs draw on the same run of numbers.
    for (auto [list, counter] : { std::pair { &m_router, &m_routerSequence },
             std::pair { &m_network, &m_networkSequence }, std::pair { &m_external, &m_asExternalSequence } }) {
        // Erasing leaves a hole at i instead of shifting the rest, so the loop misses no entry.
        for (std::size_t i = 0; i < list->positions(); ++i) {
            if (!list->at(i).lsa)
                continue;
            COspfLSA& lsa = *list->at(i).lsa;
            const std::uint16_t age = lsa.getAge();
            if (age >= kMaxAge) {
                // Until the neighbours have released it, the record stays at kMaxAge and is tested
                // again on the next pass.
                if (m_area->isLsaReleasedByAllNeighbors(lsa)) {
                    eraseAt(*list, i);
                    continue;
                }
            } else if (age == kMaxAge - 1) {
                // Other routers' LSAs are flooded here too when they expire. The record is kept
                // for now, as the branch above decides when it may go.
                lsa.header().setAge(kMaxAge);
                m_area->floodLsa(nullptr, lsa);
            } else if (age == kRefreshAge && isSelfOriginated(lsa)) {
                // A refresh alters the stored record in place: age 0, a new sequence number and a
                // new checksum, with the content unchanged. At this age an LSA from another router
                // just grows older by one.
                lsa.header().setAge(0);
                lsa.setSequenceNumber(*counter);
                *counter = *counter == kMaxSequenceNumber ? kInitialSequenceNumber : *counter + 1;
                lsa.updateChecksum();
                m_area->floodLsa(nullptr, lsa);
            } else {
                lsa.header().setAge(static_cast<std::uint16_t>(age + 1));
            }
        }
    }
    // Each pass arms the next one, starting with the pass that the constructor runs.
    m_ageingTimer.start(new CTimer(static_cast<std::int64_t>(kAgeingMs), this, &COspfDatabase::onAgeingTimer, true));
}

} // namespace Ospf
