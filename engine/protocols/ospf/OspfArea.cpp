/*
 * Runs one OSPF area of a router process: its network statements decide which ports take part, and
 * each such port gets a neighbour table and, unless loopback or passive, a hello sender. Received
 * packets are matched to a neighbour through the port's table and handed on to it, with hellos
 * also creating neighbours and restarting their dead timers. The list of ports in the order they
 * came up is shared state that drives the walks over the tables, including flooding. Route
 * calculation is throttled by a hold timer that remembers requests arriving meanwhile.
 */
#include "engine/protocols/ospf/OspfArea.h"

#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/TypeCast.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfHelloProtocol.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/ospf/OspfSpf.h"

#include <algorithm>

namespace Ospf {

using namespace Catalogue::Ospf;

// The database receives a pointer to this area, so it is built in the body, once the area id and
// process are set.
COspfArea::COspfArea(const CIpAddress& areaId, COspfProcess* process)
    : m_areaId(areaId)
    , m_process(process)
{
    m_database = std::make_unique<COspfDatabase>(process, this);
}

// The order matters: interfaceDown rebuilds the router LSA through m_database, so the database
// must outlive the ports and is released last.
COspfArea::~COspfArea()
{
    // The timer's callback points at this object, so it must not fire once destruction has begun.
    m_spfHoldTimer.cancel();
    // Each pass ends because interfaceDown erases the front port from m_ports before doing
    // anything else.
    while (!m_ports.empty())
        interfaceDown(m_ports.front());
    while (!m_tables.empty()) {
        std::unique_ptr<COspfNeighborTable> table = std::move(m_tables.begin()->second);
        m_tables.erase(m_tables.begin());
    }
    m_helloSenders.clear();
    m_database.reset();
}

void COspfArea::debug(bool enabled, const std::string& text) const
{
    m_process->debug(enabled, text);
}

// ---- statements ----

namespace {

// The network keeps the form its area was typed in, which the running configuration writes back.
CIpNetwork normalForm(const CIpNetwork& statement)
{
    const CIpAddress mask = ~statement.getMask();
    CIpAddress network = statement.getAddress() & mask;
    network.setDecimalForm(statement.getAddress().isDecimalForm());
    return CIpNetwork(network, mask);
}

bool covers(const CIpNetwork& stored, const CIpAddress& address)
{
    return (address.toInt() & stored.getMask().toInt()) == (stored.getAddress().toInt() & stored.getMask().toInt());
}

} // namespace

void COspfArea::addNetwork(const CIpNetwork& statement)
{
    const CIpNetwork stored = normalForm(statement);
    for (const CIpNetwork& existing : m_networks) {
        if (existing.getAddress().toInt() == stored.getAddress().toInt()
            && existing.getMask().toInt() == stored.getMask().toInt())
            return;
    }
    // Stored before the ports are walked, because startHello asks isPortEligible, which looks
    // through m_networks; in the other order a newly covered port would get no hello sender.
    m_networks.push_back(stored);
    Device::CDevice* device = m_process->getDevice();
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        auto* port = dynamic_cast<Port::CRouterPort*>(device->getPortAt(i));
        if (port && port->getIpAddress().isValid() && port->isProtocolUp() && covers(stored, port->getIpAddress()))
            interfaceUp(port);
    }
}

// The statement must match a stored one in both address and mask after normalising; otherwise
// nothing changes.
void COspfArea::removeNetwork(const CIpNetwork& statement)
{
    const CIpNetwork stored = normalForm(statement);
    const auto it = std::find_if(m_networks.begin(), m_networks.end(), [&](const CIpNetwork& existing) {
        return existing.getAddress().toInt() == stored.getAddress().toInt()
            && existing.getMask().toInt() == stored.getMask().toInt();
    });
    if (it == m_networks.end())
        return;
    Device::CDevice* device = m_process->getDevice();
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        auto* port = dynamic_cast<Port::CRouterPort*>(device->getPortAt(i));
        if (port && port->getIpAddress().isValid() && port->isProtocolUp() && covers(stored, port->getIpAddress()))
            interfaceDown(port);
    }
    m_networks.erase(std::find(m_networks.begin(), m_networks.end(), stored));
}

CIpNetwork COspfArea::getNetworkAt(int index) const
{
    const CIpNetwork& stored = m_networks.at(static_cast<std::size_t>(index));
    return CIpNetwork(stored.getAddress(), ~stored.getMask());
}

bool COspfArea::coversAddress(const CIpAddress& address) const
{
    return std::any_of(
        m_networks.begin(), m_networks.end(), [&](const CIpNetwork& stored) { return covers(stored, address); });
}

// A port qualifies only with a valid address, its protocol up and at least one network statement
// covering it; a null port is simply not eligible.
bool COspfArea::isPortEligible(const Port::CRouterPort* port) const
{
    return port && port->getIpAddress().isValid() && port->isProtocolUp() && coversAddress(port->getIpAddress());
}

bool COspfArea::hasPort(const Port::CRouterPort* port) const
{
    return std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end();
}

// ---- interfaces ----

void COspfArea::interfaceUp(Port::CRouterPort* port)
{
    // A port already in the area is left alone, so a second statement covering it creates neither
    // a second table nor a second hello sender.
    if (!port || hasPort(port))
        return;
    // A port belongs to one OSPF process at a time. If process 1 holds it, process 2 stops here;
    // an owner of 0 means nobody has it yet.
    if (COspfMainProcess* main = m_process->getMainProcess()) {
        const std::uint32_t owner = main->findProcessIdForPort(port);
        if (owner != 0 && owner != m_process->getProcessId())
            return;
    }
    debug(m_process->isEventsDebugOn(), " OSPF: Interface " + port->getName() + " going Up");
    m_ports.push_back(port);
    // The table exists before hellos start, since processHello drops whatever arrives on a port
    // without one.
    m_tables[port] = std::make_unique<COspfNeighborTable>(m_process, this, port);
    // A loopback port has no hello sender and no neighbours to find, but its address still has to
    // appear in the router LSA.
    if (port->getType() == Port::eLoopback) {
        m_database->buildRouterLsa();
        return;
    }
    if (!port->isOspfPassive(static_cast<std::int32_t>(m_process->getProcessId())))
        startHello(port);
    // A passive port is still a stub network of the area, so it is advertised at once.
    m_database->buildRouterLsa();
}

// Undoes interfaceUp for one port; a port that is not in the area is ignored, so repeated calls do
// no harm.
void COspfArea::interfaceDown(Port::CRouterPort* port)
{
    const auto it = std::find(m_ports.begin(), m_ports.end(), port);
    if (it == m_ports.end())
        return;
    // Taken out of the list before the LSA is rebuilt, so hasPort and the walks over m_ports no
    // longer see the port from here on.
    m_ports.erase(it);
    m_database->buildRouterLsa();
    for (auto sender = m_helloSenders.begin(); sender != m_helloSenders.end(); ++sender) {
        if ((*sender)->getPort() == port) {
            // Moved out before the erase, so the sender is destroyed only when the list no longer
            // contains it. The break is required as well, because the erase invalidates the
            // iterator.
            std::unique_ptr<COspfHelloProtocol> gone = std::move(*sender);
            m_helloSenders.erase(sender);
            break;
        }
    }
    if (auto table = m_tables.find(port); table != m_tables.end()) {
        // Unlinked first: the neighbours' last events must not reach the table through the map.
        std::unique_ptr<COspfNeighborTable> gone = std::move(table->second);
        m_tables.erase(table);
    }
}

// Does nothing for a port that is not eligible or already has a sender, so each port has at most
// one.
void COspfArea::startHello(Port::CRouterPort* port)
{
    if (!isPortEligible(port) || findPort(port))
        return;
    m_helloSenders.push_back(std::make_unique<COspfHelloProtocol>(m_process, this, port));
    m_helloSenders.back()->start();
}

std::vector<COspfNeighborTable*> COspfArea::tablesInPortOrder() const
{
    // The order in which the interfaces came up, not their addresses: runs must not depend on the heap.
    std::vector<COspfNeighborTable*> tables;
    for (const Port::CRouterPort* port : m_ports)
        if (COspfNeighborTable* table = getNeighborTable(port))
            tables.push_back(table);
    return tables;
}

COspfNeighborTable* COspfArea::getNeighborTable(const Port::CRouterPort* port) const
{
    const auto it = m_tables.find(port);
    return it == m_tables.end() ? nullptr : it->second.get();
}

// Finds the hello sender of a port, not the port itself; null also for loopback and passive ports
// that are up in the area.
COspfHelloProtocol* COspfArea::findPort(const Port::CRouterPort* port) const
{
    for (const auto& sender : m_helloSenders) {
        if (sender->getPort() == port)
            return sender.get();
    }
    return nullptr;
}

// ---- hellos ----

void COspfArea::printMismatch(
    const CIpAddress& source, const COspfHelloPacket& hello, const Port::CRouterPort& port) const
{
    // In the output R marks the value received in the hello and C the one configured on this port.
    const bool on = m_process->isEventsDebugOn();
    debug(on, " OSPF: Mismatched hello parameters from " + source.toString());
    debug(on, " OSPF: Dead R " + std::to_string(hello.getRouterDeadInterval() & 0xFFFF) + " C "
            + std::to_string(port.getOspfDeadInterval()) + " Hello R " + std::to_string(hello.getHelloInterval())
            + " C " + std::to_string(port.getOspfHelloInterval()) + " Mask R " + hello.getNetworkMask().toString()
            + " C " + port.getSubnetMask().toString());
}

// Checks the hello against the port, finds or creates the neighbour, lets it absorb the hello,
// raises the interface events that follow and restarts the dead timer. It returns false, leaving
// the frame unaccepted, when a check fails or the neighbour disappears on the way.
bool COspfArea::processHello(
    Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source, Traffic::CFrameInstance* frame)
{
    auto* hello = Util::typeCast<COspfHelloPacket>(packet);
    if (!hello || !port)
        return false;
    // Both intervals must agree or no adjacency may form. Only the low 16 bits of the received
    // dead interval count, so 65576 compares as 40.
    if (hello->getHelloInterval() != port->getOspfHelloInterval()
        || (hello->getRouterDeadInterval() & 0xFFFF) != port->getOspfDeadInterval()) {
        printMismatch(source, *hello, *port);
        return false;
    }
    const CIpAddress mask = port->getSubnetMask();
    if ((source & mask).toInt() != (port->getIpAddress() & mask).toInt()) {
        debug(m_process->isEventsDebugOn() || m_process->isAdjacencyDebugOn(),
            " OSPF: Rcv pkt from  " + source.toString() + ", " + port->getName() + " area "
                + hello->getAreaId().toString() + " : src not on the same network");
        return false;
    }
    // Mask lengths must agree, except on point-to-point frame relay ports, where the received mask
    // is not compared.
    if (!port->isPointToPointFrameRelay() && hello->getNetworkMask().getMaskBits() != mask.getMaskBits()) {
        printMismatch(source, *hello, *port);
        return false;
    }
    COspfNeighborTable* table = getNeighborTable(port);
    if (!table)
        return false;
    COspfNeighbor* neighbor = table->findNeighbor(source);
    if (neighbor) {
        Traffic::addStep(frame, COspfArea_hello_set_timers);
        // Stopped while this hello is handled, and started again at the end with a full interval.
        neighbor->deadTimer().cancel();
    } else {
        Traffic::addStep(frame, COspfArea_received_hello_add_neighbor);
        neighbor = new COspfNeighbor(source, port, m_process, this);
        table->addNeighbor(neighbor);
        // Raised after the neighbour has been added, so the table already holds it when the event
        // is handled.
        table->interfaceEvent(COspfNeighborTable::kInterfaceUp);
        m_process->debug(m_process->getLogAdjacencyChanges() == COspfProcess::kLogDetail,
            " %OSPF-5-ADJCHG: Process " + std::to_string(m_process->getProcessId()) + ", Nbr "
                + hello->getRouterId().toString() + " on " + port->getName() + " from DOWN to INIT, Received Hello");
    }
    // While the interface is waiting, a hello that settles who is backup ends the wait early. The
    // neighbour absorbs the hello first, so that the event works with the values just received.
    if (isBackupSeen(source, *hello) && port->getOspfInterfaceState() == Port::CRouterPort::eOspfWaiting) {
        neighbor->processHello(*hello);
        debug(m_process->isEventsDebugOn() || m_process->isAdjacencyDebugOn(),
            " OSPF: Backup seen Event before WAIT timer on " + port->getName());
        table->interfaceEvent(COspfNeighborTable::kBackupSeen);
    }
    // The events above may have removed nobody, but the table is asked again to be safe.
    if (!table->hasNeighbor(neighbor))
        return false;
    // Asked before processHello, which takes over the hello's values; afterwards there would be no
    // difference left to detect.
    if (neighbor->isNeighborChange(*hello)) {
        neighbor->processHello(*hello);
        // Below two-way the change raises no event, since such a neighbour does not take part in
        // the designated router election.
        if (neighbor->getState() >= COspfNeighbor::kTwoWay) {
            debug(m_process->isEventsDebugOn(), " OSPF: Neighbor change Event on interface " + port->getName());
            table->interfaceEvent(COspfNeighborTable::kNeighborChange);
        }
    } else {
        neighbor->processHello(*hello);
    }
    // The neighbour-change event may have removed the neighbour, and a dead timer must not be
    // started on one that is gone.
    if (!table->hasNeighbor(neighbor))
        return false;
    // The interval is in seconds and the timer counts milliseconds, so 40 becomes 40000. Widening
    // before the multiplication keeps large intervals from overflowing 32 bits.
    neighbor->deadTimer().start(new CTimer<COspfArea, COspfNeighbor>(
        static_cast<std::int64_t>(port->getOspfDeadInterval()) * 1000, this, &COspfArea::onDeadTimer,
        borrowedData(neighbor), true));
    if (frame)
        frame->setAccepted(true);
    return true;
}

bool COspfArea::isBackupSeen(const CIpAddress& source, const COspfHelloPacket& hello) const
{
    if (hello.getBackupDesignatedRouter() == source)
        return true;
    return hello.getDesignatedRouter() == source && hello.getBackupDesignatedRouter().toInt() == 0;
}

// The timer passes only the neighbour, so its table is found by searching the ports' tables; a
// neighbour held by none of them is ignored.
void COspfArea::onDeadTimer(COspfNeighbor* neighbor)
{
    if (!neighbor)
        return;
    for (COspfNeighborTable* table : tablesInPortOrder()) {
        if (!table->hasNeighbor(neighbor))
            continue;
        // Logged before the removal, because the message reads the neighbour's router id and its
        // last state.
        m_process->debug(m_process->getLogAdjacencyChanges() != COspfProcess::kLogOff,
            " %OSPF-5-ADJCHG: Process " + std::to_string(m_process->getProcessId()) + ", Nbr "
                + neighbor->getRouterId().toString() + " on " + table->getPort()->getName() + " from "
                + neighbor->getStateName() + " to DOWN, Neighbor Down: Dead timer expired");
        table->removeNeighbor(neighbor);
        return; // the neighbour is gone; no other table can hold it
    }
}

// ---- DBD, LSR, LSU, LSAck ----

COspfNeighbor* COspfArea::neighborFor(
    Port::CRouterPort* port, const CIpAddress& source, Traffic::CFrameInstance* frame) const
{
    COspfNeighborTable* table = getNeighborTable(port);
    COspfNeighbor* neighbor = table ? table->findNeighbor(source) : nullptr;
    // The frame counts as accepted once its sender is a known neighbour, even if that neighbour
    // then rejects the packet's contents.
    if (neighbor && frame)
        frame->setAccepted(true);
    return neighbor;
}

// Like the three handlers below, it returns false for a packet of another type or a source that is
// not a neighbour on this port; otherwise the neighbour's own result is returned.
bool COspfArea::processDbd(
    Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source, Traffic::CFrameInstance* frame)
{
    auto* dd = Util::typeCast<COspfDDPacket>(packet);
    COspfNeighbor* neighbor = dd ? neighborFor(port, source, frame) : nullptr;
    return neighbor && neighbor->processDbd(*dd);
}

bool COspfArea::processLsr(
    Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source, Traffic::CFrameInstance* frame)
{
    auto* lsr = Util::typeCast<COspfLSRPacket>(packet);
    COspfNeighbor* neighbor = lsr ? neighborFor(port, source, frame) : nullptr;
    return neighbor && neighbor->processLsr(*lsr);
}

bool COspfArea::processLsu(
    Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source, Traffic::CFrameInstance* frame)
{
    auto* lsu = Util::typeCast<COspfLSUPacket>(packet);
    COspfNeighbor* neighbor = lsu ? neighborFor(port, source, frame) : nullptr;
    return neighbor && neighbor->processLsu(source, *lsu);
}

bool COspfArea::processLsAck(
    Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source, Traffic::CFrameInstance* frame)
{
    auto* ack = Util::typeCast<COspfLSAckPacket>(packet);
    COspfNeighbor* neighbor = ack ? neighborFor(port, source, frame) : nullptr;
    return neighbor && neighbor->processLsAck(*ack);
}

// ---- neighbours ----

// The walks below read the tables in port order without a snapshot: nothing they call adds or removes a
// neighbour.
unsigned COspfArea::getNeighborCount() const
{
    unsigned count = 0;
    for (const Port::CRouterPort* port : m_ports)
        if (const COspfNeighborTable* table = getNeighborTable(port))
            count += table->getNeighborCount();
    return count;
}

// Treats the tables as one list in port order. With 2 neighbours on the first port and 3 on the
// second, index 3 skips the first table, becomes 1 and gives the second table's entry 1. An index
// past the end gives null.
COspfNeighbor* COspfArea::getNeighborAt(unsigned index) const
{
    for (const Port::CRouterPort* port : m_ports) {
        COspfNeighborTable* table = getNeighborTable(port);
        if (!table)
            continue;
        if (index < table->getNeighborCount())
            return table->getNeighborAt(index);
        index -= table->getNeighborCount();
    }
    return nullptr;
}

// Counts the neighbours whose databases are still being synchronised, that is those in Exchange or
// Loading; any other state is left out.
unsigned COspfArea::getExchangingNeighborCount() const
{
    unsigned count = 0;
    for (const Port::CRouterPort* port : m_ports) {
        const COspfNeighborTable* table = getNeighborTable(port);
        for (unsigned n = 0; table && n < table->getNeighborCount(); ++n) {
            const int state = table->getNeighborAt(n)->getState();
            if (state == COspfNeighbor::kExchange || state == COspfNeighbor::kLoading)
                ++count;
        }
    }
    return count;
}

// ---- route calculation hold-down ----

bool COspfArea::runSpf(COspfSpf& spf)
{
    // Requests during the hold time only set a flag, so however many arrive, they lead to a single
    // recalculation when the timer fires. False tells the caller that nothing was calculated.
    if (m_spfHoldTimer.isPending()) {
        m_spfPending = true;
        return false;
    }
    spf.prepare();
    spf.run();
    // Cleared only when a calculation really runs, which then starts the next hold period.
    m_spfPending = false;
    ++m_spfRunCount;
    m_spfHoldTimer.start(new CTimer(static_cast<std::int64_t>(kSpfHoldMs), this, &COspfArea::onSpfHoldTimer, true));
    return true;
}

// Goes back through the process instead of calling runSpf, which needs a COspfSpf that the area
// does not keep. Without a request during the hold time nothing is recalculated.
void COspfArea::onSpfHoldTimer()
{
    if (m_spfPending)
        m_process->calculateRoutes(m_areaId);
}

// ---- flooding ----

bool COspfArea::floodLsa(COspfNeighbor* from, const COspfLSA& lsa)
{
    bool any = false;
    // A snapshot (on the stack for the usual few interfaces): flooding sends packets, and nothing it causes
    // may change the map under the walk.
    constexpr std::size_t kFew = 8;
    COspfNeighborTable* few[kFew];
    std::vector<COspfNeighborTable*> many;
    COspfNeighborTable** tables = few;
    std::size_t count = 0;
    // Up to 8 ports fit the stack array, as each adds at most one table; from 9 on the vector is
    // used, and it must stay alive while tables points into it.
    if (m_ports.size() > kFew) {
        many = tablesInPortOrder();
        tables = many.data();
        count = many.size();
    } else {
        for (const Port::CRouterPort* port : m_ports)
            if (COspfNeighborTable* table = getNeighborTable(port))
                few[count++] = table;
    }
    // One copy of the LSA, taken when a neighbour first needs it, is shared by every retransmission list
    // and update of this flood.
    std::shared_ptr<const COspfLSA> copy;
    // The call stands left of the || on purpose: the other way round, the first success would
    // short-circuit and the remaining interfaces would never be flooded.
    for (std::size_t i = 0; i < count; ++i)
        any = tables[i]->floodLsa(from, lsa, copy) || any;
    return any;
}

// Withdraws an LSA from the area: OSPF routers discard one that arrives at maximum age. The age is
// set in the caller's own object, and the null sender means that no neighbour is the origin of the
// flood.
void COspfArea::prematureAgeLsa(COspfLSA& lsa)
{
    lsa.header().setAge(kMaxAge);
    floodLsa(nullptr, lsa);
}

// Without a neighbour table for the port, the acknowledgement is silently dropped.
void COspfArea::scheduleDelayedAck(const Port::CRouterPort* port, const COspfLSAHeader& header)
{
    if (COspfNeighborTable* table = getNeighborTable(port))
        table->addDelayedAck(header);
}

// Walks every neighbour on every port, whatever its state; a port without a table is skipped by
// the loop condition.
void COspfArea::removeFromRetransmitLists(const COspfLSA& lsa)
{
    for (const Port::CRouterPort* port : m_ports) {
        const COspfNeighborTable* table = getNeighborTable(port);
        for (unsigned n = 0; table && n < table->getNeighborCount(); ++n)
            table->getNeighborAt(n)->removeFromRetransmissionList(lsa);
    }
}

void COspfArea::removeOtherInstancesFromRetransmitLists(const COspfLSA& lsa)
{
    for (const Port::CRouterPort* port : m_ports) {
        const COspfNeighborTable* table = getNeighborTable(port);
        for (unsigned n = 0; table && n < table->getNeighborCount(); ++n)
            table->getNeighborAt(n)->removeOtherInstanceFromRetransmissionList(lsa);
    }
}

// One table still holding the LSA is enough for false. An area without ports or tables answers
// true, as nobody is left to wait for.
bool COspfArea::isLsaReleasedByAllNeighbors(const COspfLSA& lsa) const
{
    for (const Port::CRouterPort* port : m_ports) {
        const COspfNeighborTable* table = getNeighborTable(port);
        if (table && !table->isLsaReleasedByAllNeighbors(lsa))
            return false;
    }
    return true;
}

// This and the two scan times below come from the port's neighbour table and read 0 for a port
// without one.
std::uint32_t COspfArea::getLastFloodScanLength(const Port::CRouterPort* port) const
{
    const COspfNeighborTable* table = getNeighborTable(port);
    return table ? table->getFloodScanLength() : 0;
}

std::uint32_t COspfArea::getLastFloodScanTime(const Port::CRouterPort* port) const
{
    const COspfNeighborTable* table = getNeighborTable(port);
    return table ? table->getLastFloodScanTime() : 0;
}

std::uint32_t COspfArea::getMaxFloodScanTime(const Port::CRouterPort* port) const
{
    const COspfNeighborTable* table = getNeighborTable(port);
    return table ? table->getMaxFloodScanTime() : 0;
}

} // namespace Ospf
