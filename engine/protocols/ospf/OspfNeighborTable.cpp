/*
 * Runs OSPF on one interface: it keeps the neighbours, elects the designated routers and sends
 * flooded LSAs and batched acknowledgements. Timer expiry and neighbour removal enter through
 * interfaceEvent, which may run the election; the result is written to the port and the area
 * database then rebuilds the LSAs that depend on it. A flood first offers the LSA to the
 * neighbours and sends one update for the whole link only if one of them takes it. The going-down
 * flag is shared by these paths: once kInterfaceDown is raised, the router is no candidate in its
 * own elections until kInterfaceUp, so that event belongs before the neighbours are removed.
 */
#include "engine/protocols/ospf/OspfNeighborTable.h"

#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfDebug.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfProcess.h"

#include <algorithm>

namespace Ospf {

COspfNeighborTable::COspfNeighborTable(COspfProcess* process, COspfArea* area, Port::CRouterPort* port)
    : m_process(process)
    , m_area(area)
    , m_port(port)
{
    // A loopback port has no neighbours to wait for, so no timed election is set up on it.
    if (port->getType() != Port::eLoopback)
        startWaitTimer();
}

COspfNeighborTable::~COspfNeighborTable()
{
    // Both timers call back into this object, so they are cancelled before anything is torn down.
    m_waitTimer.cancel();
    m_delayedAckTimer.cancel();
    // Neighbours are taken out one at a time, so the list stays consistent while each destructor
    // runs. Unlike removeAllNeighbors, this raises no event, so the destructor itself starts no
    // election.
    while (!m_neighbors.empty()) {
        std::unique_ptr<COspfNeighbor> neighbor = std::move(m_neighbors.front());
        m_neighbors.erase(m_neighbors.begin());
        destroy(std::move(neighbor));
    }
}

// The caller has already moved the pointer out and erased its slot; only the deletion is left to
// do here.
void COspfNeighborTable::destroy(std::unique_ptr<COspfNeighbor> neighbor)
{
    neighbor.reset();
}

void COspfNeighborTable::debug(const std::string& text) const
{
    m_process->debug(m_process->isEventsDebugOn() || m_process->isAdjacencyDebugOn(), text);
}

void COspfNeighborTable::startWaitTimer()
{
    // The dead interval is in seconds and the timer takes milliseconds. Widening comes before the
    // multiplication, so it is done in 64 bits: 40 becomes 40000.
    m_waitTimer.start(new CTimer(static_cast<std::int64_t>(m_port->getOspfDeadInterval()) * 1000, this,
        &COspfNeighborTable::onWaitTimer, true));
}

// ---- the neighbour list ----

COspfNeighbor* COspfNeighborTable::getNeighborAt(unsigned index) const
{
    // The check has to come first because operator[] on a vector does none. A negative index
    // converted to unsigned becomes very large and is caught too.
    if (index >= m_neighbors.size())
        throw Util::CEngineException("COspfNeighborTable::getNeighborAt(): out of bound");
    return m_neighbors[index].get();
}

COspfNeighbor* COspfNeighborTable::findNeighbor(const CIpAddress& address) const
{
    for (const auto& neighbor : m_neighbors) {
        if (neighbor->getAddress() == address)
            return neighbor.get();
    }
    return nullptr;
}

// Compares pointer values and never dereferences the argument, which lets the snapshot loops below
// ask whether a neighbour is still in the list.
bool COspfNeighborTable::hasNeighbor(const COspfNeighbor* neighbor) const
{
    return std::any_of(m_neighbors.begin(), m_neighbors.end(), [&](const auto& n) { return n.get() == neighbor; });
}

// Takes ownership of the raw pointer, so nothing else may delete it. There is no check for a
// duplicate address and, unlike the removals, no event is raised.
void COspfNeighborTable::addNeighbor(COspfNeighbor* neighbor)
{
    m_neighbors.emplace_back(neighbor);
}

void COspfNeighborTable::removeNeighbor(COspfNeighbor* neighbor)
{
    const auto it = std::find_if(
        m_neighbors.begin(), m_neighbors.end(), [&](const auto& n) { return n.get() == neighbor; });
    if (it != m_neighbors.end()) {
        std::unique_ptr<COspfNeighbor> gone = std::move(*it);
        m_neighbors.erase(it);
        destroy(std::move(gone));
    }
    // Raised even when the pointer was not found, so a call that removes nothing can still run an
    // election.
    interfaceEvent(kNeighborChange);
}

void COspfNeighborTable::removeNeighborByAddress(const CIpAddress& address)
{
    // Only the first neighbour with this address is removed.
    const auto it = std::find_if(
        m_neighbors.begin(), m_neighbors.end(), [&](const auto& n) { return n->getAddress() == address; });
    if (it != m_neighbors.end()) {
        std::unique_ptr<COspfNeighbor> gone = std::move(*it);
        m_neighbors.erase(it);
        destroy(std::move(gone));
    }
    interfaceEvent(kNeighborChange);
}

void COspfNeighborTable::removeNeighborAt(unsigned index)
{
    if (index >= m_neighbors.size())
        throw Util::CEngineException("COspfNeighborTable::removeNeighborAt(): out of bound");
    std::unique_ptr<COspfNeighbor> gone = std::move(m_neighbors[index]);
    m_neighbors.erase(m_neighbors.begin() + static_cast<std::ptrdiff_t>(index));
    destroy(std::move(gone));
    interfaceEvent(kNeighborChange);
}

void COspfNeighborTable::removeAllNeighbors()
{
    while (!m_neighbors.empty()) {
        std::unique_ptr<COspfNeighbor> gone = std::move(m_neighbors.front());
        m_neighbors.erase(m_neighbors.begin());
        destroy(std::move(gone));
    }
    // One event follows the whole removal instead of one per neighbour, so this election sees an
    // empty list plus, unless the interface is going down, the router itself.
    interfaceEvent(kNeighborChange);
}

// ---- interface events and the election ----

void COspfNeighborTable::interfaceEvent(int event)
{
    // Both values are read before the switch because an election overwrites them on the port, and
    // afterRoleChange needs the old ones.
    const int stateBefore = m_port->getOspfInterfaceState();
    const CIpAddress drBefore = m_port->getDesignatedRouter();
    bool elected = false;
    switch (event) {
    case kInterfaceUp:
        m_goingDown = false;
        break;
    case kWaitTimer:
    case kBackupSeen:
        elected = electDesignatedRouter();
        break;
    case kNeighborChange:
        // Before a role has been settled, a neighbour change must not force an election; that is
        // left to the wait timer or to kBackupSeen.
        if (stateBefore == Port::CRouterPort::eOspfDr || stateBefore == Port::CRouterPort::eOspfBdr
            || stateBefore == Port::CRouterPort::eOspfDrOther)
            elected = electDesignatedRouter();
        break;
    case kInterfaceDown:
        // From here on the router leaves itself out of elections, including those started by
        // removing the neighbours. The early return skips the LSA rebuild.
        m_goingDown = true;
        m_waitTimer.cancel();
        return;
    default:
        break;
    }
    // A true result means the election has already rebuilt the LSAs. What remains is a role change
    // under an unchanged DR, for example this router moving from DROther to BDR.
    if (!elected && m_port->getOspfInterfaceState() != stateBefore)
        afterRoleChange(stateBefore, drBefore);
}

// By now the port holds the new DR, so the old address has to be passed in to find the network LSA
// that this router originated while it was DR.
void COspfNeighborTable::afterRoleChange(int stateBefore, const CIpAddress& drBefore)
{
    COspfDatabase& database = m_area->getDatabase();
    database.buildRouterLsa();
    if (m_port->getOspfInterfaceState() == Port::CRouterPort::eOspfDr)
        database.buildNetworkLsa(m_port);
    else if (stateBefore == Port::CRouterPort::eOspfDr)
        database.flushNetworkLsas(m_process->getRouterId(), drBefore);
}

void COspfNeighborTable::restartWaitTimer()
{
    // Cancelling first makes the full wait count again from now.
    m_waitTimer.cancel();
    startWaitTimer();
}

void COspfNeighborTable::onWaitTimer()
{
    debug(" OSPF: end of Wait on interface " + m_port->getName());
    interfaceEvent(kWaitTimer);
}

// The higher priority wins and the router ID decides only a tie, so priority 5 beats priority 1
// whatever the IDs. The first argument may be null, meaning no candidate yet; the second must not
// be.
const COspfNeighborTable::CCandidate* COspfNeighborTable::better(const CCandidate* a, const CCandidate* b)
{
    if (!a)
        return b;
    if (b->priority != a->priority)
        return b->priority > a->priority ? b : a;
    return b->routerId.toInt() > a->routerId.toInt() ? b : a;
}

// Entries with priority 0 or that declare themselves DR cannot become backup. A router already
// declaring itself BDR beats a stronger one that does not: with A at priority 1 declaring itself
// BDR and B at priority 10 declaring nobody, A is returned. The result points into the list, so
// the list must not be resized while it is in use.
const COspfNeighborTable::CCandidate* COspfNeighborTable::selectBackup(const std::vector<CCandidate>& list)
{
    const CCandidate* declared = nullptr;
    const CCandidate* any = nullptr;
    for (const CCandidate& entry : list) {
        if (entry.priority == 0 || entry.declaredDr == entry.address)
            continue;
        if (entry.declaredBdr == entry.address)
            declared = better(declared, &entry);
        any = better(any, &entry);
    }
    return declared ? declared : any;
}

// Considers only routers that declare themselves DR and returns null when there are none.
const COspfNeighborTable::CCandidate* COspfNeighborTable::selectDesignated(const std::vector<CCandidate>& list)
{
    const CCandidate* best = nullptr;
    for (const CCandidate& entry : list) {
        if (entry.declaredDr == entry.address)
            best = better(best, &entry);
    }
    return best;
}

// Returns true only when the DR changed, in which case the LSAs have been rebuilt here. A change
// of BDR alone returns false and leaves the rebuild to interfaceEvent.
bool COspfNeighborTable::electDesignatedRouter()
{
    m_waitTimer.cancel();
    if (m_port->getOspfNetworkType() == Port::CRouterPort::eOspfPointToPoint)
        return false;
    // Copies are needed because the port is overwritten further down, while the old values still
    // decide who is told and what is flushed.
    const CIpAddress oldDr = m_port->getDesignatedRouter();
    const CIpAddress oldBdr = m_port->getBackupDesignatedRouter();
    const CIpAddress oldDrId = m_port->getDesignatedRouterId();
    const CIpAddress own = m_port->getIpAddress();

    std::vector<CCandidate> list;
    for (const auto& neighbor : m_neighbors) {
        list.push_back({ neighbor->getAddress(), neighbor->getRouterId(),
            static_cast<unsigned>(neighbor->getPriority() & 0xFF), neighbor->getDeclaredDr(),
            neighbor->getDeclaredBdr() });
    }
    const bool self = !m_goingDown;
    // The router votes with the roles its port currently holds. Its entry goes in last, which the
    // second pass relies on when it uses list.back().
    if (self) {
        list.push_back({ own, m_process->getRouterId(), static_cast<unsigned>(m_port->getOspfPriority() & 0xFF),
            oldDr, oldBdr });
    }

    const CCandidate* bdr = selectBackup(list);
    const CCandidate* dr = selectDesignated(list);
    // With no declared DR the backup is promoted, so the first pass can give one router both
    // roles.
    if (!dr)
        dr = bdr;
    CIpAddress newDr = dr ? dr->address : CIpAddress();
    CIpAddress newDrId = dr ? dr->routerId : CIpAddress();
    CIpAddress newBdr = bdr ? bdr->address : CIpAddress();
    CIpAddress newBdrId = bdr ? bdr->routerId : CIpAddress();
    debug(" OSPF: DR/BDR election on " + m_port->getName());
    debug(" OSPF: Elect BDR " + newBdrId.toString());
    debug(" OSPF: Elect DR " + newDrId.toString());

    const bool is = own == newDr || own == newBdr;
    const bool was = own == oldDr || own == oldBdr;
    // Gaining or losing a role changes what this router itself declares, so the vote is repeated.
    // Say this router and one neighbour both declare nobody and this router ranks higher: the
    // first pass makes it both BDR and DR. It then declares itself DR, selectBackup skips it, and
    // the second pass ends with this router as DR and the neighbour as BDR.
    if (is != was) {
        if (self) {
            list.back().declaredDr = newDr;
            list.back().declaredBdr = newBdr;
        }
        bdr = selectBackup(list);
        dr = selectDesignated(list);
        newDr = dr ? dr->address : CIpAddress(0u);
        newDrId = dr ? dr->routerId : CIpAddress(0u);
        newBdr = bdr ? bdr->address : CIpAddress(0u);
        newBdrId = bdr ? bdr->routerId : CIpAddress(0u);
        debug(" OSPF: Elect BDR " + newBdrId.toString());
        debug(" OSPF: Elect DR " + newDrId.toString());
    }
    m_port->setDesignatedRouter(newDrId, newDr);
    m_port->setBackupDesignatedRouter(newBdrId, newBdr);
    const CIpAddress drId = m_port->getDesignatedRouterId();
    const CIpAddress bdrId = m_port->getBackupDesignatedRouterId();
    debug(std::string("        DR: ") + (drId.toInt() == 0 ? std::string("none   BDR: ") : drId.toString() + " (Id)   BDR: ")
        + (bdrId.toInt() == 0 ? std::string("none") : bdrId.toString() + " (Id)"));

    // AdjOK? makes a neighbour reconsider whether it needs a full adjacency, which depends on the
    // roles, so it is raised only after the port has its new ones.
    if ((newDr.toInt() != 0 && newDr != oldDr) || (newBdr.toInt() != 0 && newBdr != oldBdr)) {
        // A snapshot: AdjOK? may not remove neighbours, but the list is not walked while it acts.
        std::vector<COspfNeighbor*> neighbors;
        for (const auto& neighbor : m_neighbors)
            neighbors.push_back(neighbor.get());
        for (COspfNeighbor* neighbor : neighbors) {
            if (hasNeighbor(neighbor))
                neighbor->processEvent(COspfNeighbor::kAdjOk);
        }
    }
    // The router LSA names the DR of the link, so a new DR makes it stale. The network LSA belongs
    // to the DR alone: it is built if this router now holds the role and flushed, under the old
    // address, if it just lost it.
    if (newDr != oldDr) {
        COspfDatabase& database = m_area->getDatabase();
        database.buildRouterLsa();
        if (m_port->getOspfInterfaceState() == Port::CRouterPort::eOspfDr)
            database.buildNetworkLsa(m_port);
        else if (oldDrId == m_process->getRouterId())
            database.flushNetworkLsas(m_process->getRouterId(), oldDr);
        return true;
    }
    return false;
}

// A DR or BDR pairs with every neighbour, while another router pairs only with those two, so with
// a DR and no BDR the count is 1. Point-to-point counts 1 even when the list is empty.
unsigned COspfNeighborTable::getAdjacentCount() const
{
    if (m_port->getOspfNetworkType() == Port::CRouterPort::eOspfPointToPoint)
        return 1;
    const CIpAddress own = m_port->getIpAddress();
    if (own == m_port->getDesignatedRouter() || own == m_port->getBackupDesignatedRouter())
        return getNeighborCount();
    return (m_port->getDesignatedRouter().toInt() != 0 ? 1u : 0u)
        + (m_port->getBackupDesignatedRouter().toInt() != 0 ? 1u : 0u);
}

CIpAddress COspfNeighborTable::getAdjacentNeighborAt(unsigned index) const
{
    if (m_port->getOspfNetworkType() == Port::CRouterPort::eOspfPointToPoint)
        return index == 0 && !m_neighbors.empty() ? m_neighbors.front()->getAddress() : CIpAddress();
    const CIpAddress own = m_port->getIpAddress();
    if (own == m_port->getDesignatedRouter() || own == m_port->getBackupDesignatedRouter())
        return index < m_neighbors.size() ? m_neighbors[index]->getAddress() : CIpAddress();
    // When there is only a BDR it moves up to index 0, matching the count of 1 from
    // getAdjacentCount.
    if (index == 0)
        return m_port->getDesignatedRouter().toInt() != 0 ? m_port->getDesignatedRouter()
                                                          : m_port->getBackupDesignatedRouter();
    if (index == 1)
        return m_port->getBackupDesignatedRouter();
    return CIpAddress();
}

// ---- flooding and acknowledgement ----

bool COspfNeighborTable::floodLsa(
    COspfNeighbor* from, const COspfLSA& lsa, std::shared_ptr<const COspfLSA>& copy)
{
    // Returns true only when the LSA arrived from a neighbour on this same port and passed the
    // checks for going back out. A flood on a different port returns false even though it was
    // sent.
    m_floodScanLength = 1;
    bool taken = false;
    // A snapshot of the list, on the stack for the usual few neighbours.
    constexpr std::size_t kFew = 8;
    COspfNeighbor* few[kFew];
    std::vector<COspfNeighbor*> many;
    COspfNeighbor** neighbors = few;
    const std::size_t count = m_neighbors.size();
    // Up to eight pointers stay in the stack array; a ninth neighbour moves the snapshot to the
    // heap.
    if (count > kFew) {
        many.resize(count);
        neighbors = many.data();
    }
    for (std::size_t i = 0; i < count; ++i)
        neighbors[i] = m_neighbors[i].get();
    for (std::size_t i = 0; i < count; ++i) {
        // The call stands to the left of the || on purpose: the other way round, the first
        // neighbour to take the LSA would short-circuit the rest, and they would never be offered
        // it.
        if (hasNeighbor(neighbors[i]))
            taken = neighbors[i]->prepareFlood(from, lsa, copy) || taken;
    }
    if (!taken)
        return false;
    // Read only for a flood that may send: the clock stands still while the engine works, so the list above
    // takes no time.
    Device::CDevice* device = m_process->getDevice();
    const std::uint64_t started = device ? device->getUpTime() : 0;
    // A null sender is allowed and simply counts as not from this port.
    const bool fromHere = from && from->getPort() == m_port;
    const CIpAddress own = m_port->getIpAddress();
    const bool isDr = own == m_port->getDesignatedRouter();
    const bool isBdr = own == m_port->getBackupDesignatedRouter();
    // An LSA from the DR or BDR has already been sent to the link by a router responsible for it,
    // and a BDR leaves the reflooding to the DR. This return leaves the scan times untouched.
    if (fromHere) {
        if (from->getAddress() == m_port->getDesignatedRouter()
            || from->getAddress() == m_port->getBackupDesignatedRouter() || isBdr)
            return false;
    }
    COspfLSUPacket update;
    // The LSA is cloned only if no copy exists yet. The caller's pointer then keeps it, so further
    // floods given the same pointer reuse it.
    if (!copy)
        copy.reset(lsa.clone());
    update.addLsa(copy);
    const int type = m_port->getOspfNetworkType();
    // The DR and BDR address all OSPF routers on the link; the others address only the DR and BDR,
    // and the DR passes the update on. A point-to-point link sends to its one neighbour directly.
    if (type == Port::CRouterPort::eOspfBroadcast)
        sendPacket(isDr || isBdr ? allSpfRouters() : allDRouters(), update);
    else if (type == Port::CRouterPort::eOspfPointToPoint && !m_neighbors.empty())
        sendPacket(m_neighbors.front()->getAddress(), update);
    const std::uint64_t ended = device ? device->getUpTime() : 0;
    // The difference is divided by ten before it is narrowed, so 250 is stored as 25.
    m_lastFloodScanTime = static_cast<std::uint32_t>((ended - started) / 10);
    m_maxFloodScanTime = std::max(m_maxFloodScanTime, m_lastFloodScanTime);
    return fromHere;
}

void COspfNeighborTable::addDelayedAck(const COspfLSAHeader& header)
{
    m_pendingAck.push_back(header);
    // Only the first header starts the timer, and later ones join its batch. Headers added at 0
    // and 1000 ms both leave at 2500 ms, so a steady stream cannot keep postponing the
    // acknowledgement.
    if (!m_delayedAckTimer.isPending()) {
        m_delayedAckTimer.start(new CTimer(static_cast<std::int64_t>(kDelayedAckMs), this,
            &COspfNeighborTable::onDelayedAckTimer, true));
    }
}

void COspfNeighborTable::onDelayedAckTimer()
{
    COspfLSAckPacket ack;
    ack.reserveHeaders(m_pendingAck.size());
    for (const COspfLSAHeader& header : m_pendingAck)
        ack.addHeader(header);
    const int type = m_port->getOspfNetworkType();
    const CIpAddress own = m_port->getIpAddress();
    if (type == Port::CRouterPort::eOspfBroadcast) {
        const bool elected = own == m_port->getDesignatedRouter() || own == m_port->getBackupDesignatedRouter();
        // The destination follows the same role rule as in floodLsa.
        sendPacket(elected ? allSpfRouters() : allDRouters(), ack);
    } else if (type == Port::CRouterPort::eOspfPointToPoint && !m_neighbors.empty()) {
        sendPacket(m_neighbors.front()->getAddress(), ack);
    }
    // Emptied whichever branch ran, so the next batch does not repeat these headers.
    m_pendingAck.clear();
}

void COspfNeighborTable::sendPacket(const CIpAddress& destination, COspfPacket& packet)
{
    // The header is filled from the process, area and port just before sending, which is why the
    // packet is taken by non-const reference.
    stampPacketHeader(*m_process, *m_area, *m_port, packet);
    m_process->sendOwnPacket(packet, m_port, destination, Catalogue::Ospf::COspfNeighborTable_send_packet, nullptr);
}

// With no neighbours the answer is true, as there is nobody left who could still need the LSA.
bool COspfNeighborTable::isLsaReleasedByAllNeighbors(const COspfLSA& lsa) const
{
    return std::all_of(m_neighbors.begin(), m_neighbors.end(),
        [&](const auto& neighbor) { return neighbor->canRemoveMaxAgeLsa(lsa); });
}

} // namespace Ospf
