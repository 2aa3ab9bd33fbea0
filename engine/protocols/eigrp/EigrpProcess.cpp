/*
 * Runs one EIGRP autonomous system on a simulated router, turning hellos, updates, queries and
 * replies into neighbours, topology paths and offered routes. Frames enter at processReceive and
 * go to the handler for their opcode; port events, configuration and routing table notices have
 * entry points of their own. Route changes from these sources meet in findFeasibleSuccessor, which
 * stores a path and then installs, announces, queries or removes the destination. A query makes an
 * entry active until finishActive settles it. The routing table holds the topology's own path
 * objects, so paths are unlinked there before the topology drops them.
 */
#include "engine/protocols/eigrp/EigrpProcess.h"

#include "engine/catalogue/steps/Eigrp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/TypeCast.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SummaryAddress.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpNeighbor.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <iostream>
#include <sstream>
#include <typeinfo>

namespace Eigrp {

using namespace Catalogue::Eigrp;

// A null decision is accepted, so callers can pass the result of addStep straight in, even when no
// event is being recorded.
void fillIn(Traffic::CDecision* decision, const char* token, const std::string& value)
{
    if (decision)
        decision->addReplacement(QString::fromLatin1(token), QString::fromStdString(value));
}

// Takes the address instead of its text so that the conversion runs only when there is a decision
// to fill.
void fillInAddress(Traffic::CDecision* decision, const char* token, const CIpAddress& address)
{
    if (decision)
        fillIn(decision, token, address.toString());
}

// A null port gives an empty name, so the placeholder is still replaced in the shown text.
void fillInPortName(Traffic::CDecision* decision, const char* token, const Port::CPort* port)
{
    if (decision)
        fillIn(decision, token, port ? port->getName() : std::string());
}

namespace {

// The early return spares both conversions to text for a step that is not recorded, which matters
// because DUAL calls this for each path it works through.
void replaceNetwork(Traffic::CDecision* decision, const CIpAddress& network, int bits)
{
    if (!decision)
        return;
    fillIn(decision, "[[NETWORK]]", network.toString());
    fillIn(decision, "[[MASK_BITS]]", std::to_string(bits));
}

// Orders routes by administrative distance first and looks at the metric only on equal distance. A
// route with distance 5 and metric 9000 beats one with distance 90 and metric 5000. Equal pairs
// beat each other in neither direction, and finishActive relies on that to recognise ties.
bool beats(const Routing::CRoutingEntry* a, const Routing::CRoutingEntry* b)
{
    return a->getAdminDistance() < b->getAdminDistance()
        || (a->getAdminDistance() == b->getAdminDistance() && a->getMetric() < b->getMetric());
}

// Gives lower-case digits without a prefix, so 10 becomes "a"; the debug lines put the 0x in front
// themselves.
std::string hex(std::uint32_t value)
{
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

std::string prefixText(const CIpAddress& network, const CIpAddress& mask)
{
    return network.toString() + "/" + std::to_string(mask.getMaskBits());
}

// Passed to deleteInterface in place of a former address or mask; an invalid value there means
// that the port's present one is to be used.
CIpAddress invalid()
{
    return CIpAddress();
}

// The route's port as a router port, or null.
Port::CRouterPort* routerPortOf(Port::CPort* port)
{
    return port ? port->asRouterPort() : nullptr;
}

// A short list for one call, on the stack while it holds few items (a router has few neighbours and ports,
// an update mostly one route).
template <class T, std::size_t kInline> class CFewList
{
public:
    // The expected count is only a hint for the first allocation. With room for 2 items inside, an
    // expected 5 goes to the heap at once, while an expected 1 stays on the stack and can still
    // grow later.
    explicit CFewList(int expected)
    {
        if (expected > static_cast<int>(kInline))
            grow(static_cast<std::size_t>(expected));
    }
    // m_items may point into this object's own m_inline. A memberwise copy would point into the
    // array of the list it was copied from, so copying is ruled out.
    CFewList(const CFewList&) = delete;
    CFewList& operator=(const CFewList&) = delete;

    // A full list doubles before the item is stored: with a capacity of 2, the third item raises
    // it to 4. Growing moves the items to new storage, so pointers taken from begin() or end()
    // earlier no longer hold.
    void push_back(T item)
    {
        if (m_size == m_capacity)
            grow(2 * m_capacity);
        m_items[m_size++] = std::move(item);
    }
    T* begin() { return m_items; }
    T* end() { return m_items + m_size; }
    bool empty() const { return m_size == 0; }

private:
    // Works from the inline array and from an earlier heap block alike, since both are reached
    // through m_items. The items move out before m_heap is replaced, because that assignment frees
    // the block they may be living in; m_items is set afterwards to the new block.
    void grow(std::size_t capacity)
    {
        std::vector<T> larger(capacity);
        std::move(m_items, m_items + m_size, larger.begin());
        m_heap = std::move(larger);
        m_items = m_heap.data();
        m_capacity = capacity;
    }

    T m_inline[kInline] {};
    std::vector<T> m_heap;
    // Points at the storage in use: m_inline at first, the data of m_heap once grow has run. It
    // must follow m_heap whenever that is replaced.
    T* m_items = m_inline;
    std::size_t m_capacity = kInline;
    std::size_t m_size = 0;
};

// Copies the port's own metric components into the TLV, as for a network that starts at this
// router. With no router port the TLV keeps the values it was built with.
void fillFromPort(CEigrpInternal& tlv, const Port::CRouterPort* port)
{
    if (!port)
        return;
    tlv.setBandwidth(port->getMetricBandwidth());
    tlv.setMtu(static_cast<std::uint32_t>(port->getMtu()));
    tlv.setReliability(port->getReliability());
    tlv.setLoad(port->getLoad());
    tlv.setDelay(port->getDelay());
}

} // namespace

// ---- life cycle ----

CEigrpProcess::CEigrpProcess(Device::CDevice* device, std::uint32_t asNumber, Routing::CRoutingProcess* routingProcess)
    : CProcess(device)
    , Routing::CRoutingProtocol(routingProcess ? routingProcess->getRoutingTable() : nullptr, routingProcess)
    , m_asNumber(asNumber)
{
    // The base classes accept a missing routing process by taking a null table. unlinkPath and
    // offerSuccessors test for that, so without a routing process paths are kept in the topology
    // but not offered as routes.
    m_adminDistance = 90;
    if (auto* router = dynamic_cast<Device::CRouter*>(device))
        m_nullPort = router->getNullPort();
    m_neighbors = std::make_unique<CEigrpNeighborTable>();
    m_topology = std::make_unique<CEigrpTopologyTable>();
}

// Takes the process apart in the order of its dependencies. The routes leave the routing table
// while the topology still exists, because the table holds pointers to the topology's paths;
// resetting the topology first would leave those pointers dangling.
CEigrpProcess::~CEigrpProcess()
{
    m_helloSenders.clear();
    withdrawAllRoutes();
    m_neighbors.reset();
    m_topology.reset();
    const auto as = static_cast<std::uint16_t>(m_asNumber);
    // Passive flags, timers and summary addresses are stored on the ports under the AS number and
    // outlive this object. Left there, they would apply to a later process with the same number.
    for (Port::CRouterPort* port : routerPorts()) {
        port->removeEigrpPassive(static_cast<std::int32_t>(m_asNumber));
        port->resetEigrpHelloInterval(as);
        port->resetEigrpHoldTime(as);
        // Removes the first summary again and again, since the rest move up after each removal and
        // a rising index would skip some.
        while (port->getEigrpSummaryAddressCount(as) > 0)
            port->removeEigrpSummaryAddress(as, port->getEigrpSummaryAddressAt(as, 0));
    }
}

// Checks the wiring below this process: there must be exactly one lower process and it must be the
// main EIGRP process. Otherwise it writes the reason to standard error and throws
// CEngineException. processSend later relies on this when it hands packets to the first lower
// process.
void CEigrpProcess::init()
{
    if (getLowerProcessCount() != 1) {
        static const char* const text = "There is more than one lower process.";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
    if (!dynamic_cast<CEigrpMainProcess*>(getLowerProcessAt(0))) {
        static const char* const text = "The process at location 0 is not a CEigrpMainProcess";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
}

// Returns to the defaults and empties the tables. Network statements, ports, hello senders and
// neighbours go first, so nothing is left to announce to while the routes are withdrawn; the
// topology is cleared last because the routing table still points at its paths until
// withdrawAllRoutes has run.
void CEigrpProcess::reset()
{
    CProcess::reset();
    m_adminDistance = 90;
    // Weights 1, 0, 1, 0, 0 are the protocol's usual defaults. hasDefaultMetricWeights tests for
    // the same five values, so the two places must change together.
    m_k[0] = 1;
    m_k[1] = 0;
    m_k[2] = 1;
    m_k[3] = 0;
    m_k[4] = 0;
    m_nextSequence = 1;
    m_variance = 1;
    m_autoSummary = true;
    // Internal routes get 90 and external ones 170, the customary EIGRP distances. The lower
    // number wins in beats.
    m_internalDistance = 90;
    m_externalDistance = 170;
    m_debugFsm = false;
    m_debugPackets = false;
    std::fill(m_counters.begin(), m_counters.end(), 0u);
    m_severalMajorNetworks = false;
    m_networks.clear();
    m_ports.clear();
    m_helloSenders.clear();
    m_neighbors->clear();
    withdrawAllRoutes();
    m_topology->clear();
}

// Takes the paths out of the routing table but leaves them in the topology, whose clearing is up
// to the caller. No neighbour is told.
void CEigrpProcess::withdrawAllRoutes()
{
    if (!m_topology)
        return;
    // Silences onRouteRemoved for the whole pass. The flag on the entry covers one destination
    // only; without this one, a removal here could make another destination be offered again.
    m_withdrawing = true;
    for (int i = 0; i < m_topology->getEntryCount(); ++i) {
        CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
        entry->setChanging(true);
        for (int j = 0; j < entry->getEigrpRoutingEntryCount(); ++j)
            unlinkPath(entry, entry->getEigrpRoutingEntryAt(j));
        entry->setChanging(false);
    }
    m_withdrawing = false;
}

// Collects the device's router ports whether or not EIGRP runs on them; the ports in use are in
// m_ports. The list is a snapshot, empty without a device, so callers may add or delete EIGRP
// interfaces while they walk it.
std::vector<Port::CRouterPort*> CEigrpProcess::routerPorts() const
{
    std::vector<Port::CRouterPort*> ports;
    if (Device::CDevice* device = getDevice()) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            if (auto* port = routerPortOf(device->getPortAt(i)))
                ports.push_back(port);
        }
    }
    return ports;
}

Port::CRouterPort* CEigrpProcess::getNullPort() const
{
    return m_nullPort;
}

// ---- helpers ----

std::uint32_t CEigrpProcess::metricOf(const CEigrpInternal& tlv) const
{
    return tlv.computeMetric(m_k[0], m_k[1], m_k[2], m_k[3], m_k[4]);
}

// Devices without terminal lines print nothing. The flag says whether the text is wanted; callers
// test it themselves as well, before they build a long string.
void CEigrpProcess::print(bool enabled, const std::string& text) const
{
    if (auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice()))
        device->printDebug(enabled, text);
}

Traffic::CFrameInstance* CEigrpProcess::openEvent(const std::string& text) const
{
    // In real-time mode nothing shows the event, so the packet travels without one, as OSPF's do.
    if (!Traffic::isRecordingFrames())
        return nullptr;
    return Traffic::openOwnEvent(getDevice(), kTrafficType, kTrafficColor, QString::fromStdString(text));
}

// Labels the event with the destination. The recording test comes first so that the address is not
// turned into text for nothing.
Traffic::CFrameInstance* CEigrpProcess::openEventTo(const CIpAddress& destination) const
{
    if (!Traffic::isRecordingFrames())
        return nullptr;
    return Traffic::openOwnEvent(
        getDevice(), kTrafficType, kTrafficColor, QString::fromStdString(destination.toString()));
}

void CEigrpProcess::closeEvent(Traffic::CFrameInstance* frame)
{
    Traffic::closeOwnEvent(frame);
}

void CEigrpProcess::refreshEventList()
{
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

// The caller owns the new path until it hands it on, normally to findFeasibleSuccessor, which
// takes it over.
CEigrpRoutingEntry* CEigrpProcess::routeFromTlv(const CEigrpInternal& tlv, Port::CPort* port)
{
    return new CEigrpRoutingEntry(tlv, port, this);
}

// Writes the adjacency message regardless of the debug switches. The text opens a bracket before
// the port name, so each closing text has to begin with ")", as in ") is up: new adjacency".
void CEigrpProcess::nbrChange(const CEigrpNeighbor* neighbor, const char* closing) const
{
    print(true, "\n%DUAL-5-NBRCHANGE: IP-EIGRP " + std::to_string(m_asNumber) + ": Neighbor "
            + neighbor->getAddress().toString() + " (" + (neighbor->getPort() ? neighbor->getPort()->getName() : "")
            + closing);
}

// Records why a frame is discarded and marks it as dropped. The result is false in every case,
// which lets processReceive end a check with a single return statement. The port is needed only
// for steps that name one.
bool CEigrpProcess::dropped(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& step, const Port::CPort* port)
{
    if (Traffic::CDecision* decision = Traffic::addStep(frame, step); decision && port)
        decision->addReplacement(QStringLiteral("[[PORT_NAME]]"), QString::fromStdString(port->getName()));
    if (frame)
        frame->setDropped(true);
    return false;
}

// Takes a path out of the routing table and leaves the topology alone. Nothing happens when the
// table does not hold this very path object, so it may be called for paths that were never
// installed.
void CEigrpProcess::unlinkPath(CEigrpTopologyEntry* entry, CEigrpRoutingEntry* path)
{
    Routing::CRoutingTable* table = m_routingTable;
    if (!table || !path || !m_routingProcess)
        return;
    Routing::CRoutingNetwork* network = table->findNetwork(path->getNetwork(), path->getSubnetMask());
    if (!network || !network->holds(path))
        return;
    // Marks the entry as changing while the route goes, because onRouteRemoved would otherwise
    // offer the same successors again. The earlier state is restored instead of cleared, since a
    // caller may have set the mark for a longer run of removals.
    const bool wasChanging = entry && entry->isChanging();
    if (entry)
        entry->setChanging(true);
    m_routingProcess->removeRoute(path);
    if (entry)
        entry->setChanging(wasChanging);
}

// Drops the paths learned from one next hop, so that a newer statement from it replaces the older
// one. Local paths share the null next hop and therefore replace one another too.
void CEigrpProcess::removePathsVia(CEigrpTopologyEntry* entry, const CIpAddress& nextHop)
{
    entry->setChanging(true);
    // The index advances only when the path stays. After a removal the next path has moved into
    // the same place, so stepping on would miss it.
    for (int i = 0; i < entry->getEigrpRoutingEntryCount();) {
        CEigrpRoutingEntry* old = entry->getEigrpRoutingEntryAt(i);
        if (old->getNextHop() == nextHop) {
            unlinkPath(entry, old);
            entry->removeEigrpRoutingEntry(old);
        } else {
            ++i;
        }
    }
    entry->setChanging(false);
}

// Offers the leading paths of an entry to the routing process, which decides what to install. The
// successors are the first paths of the entry, and the count is capped by the paths present: 3
// successors with 2 paths gives 2 offers.
void CEigrpProcess::offerSuccessors(CEigrpTopologyEntry* entry)
{
    if (!entry || !m_routingProcess)
        return;
    const int count = std::min<int>(static_cast<int>(entry->getSuccessorCount()), entry->getEigrpRoutingEntryCount());
    for (int i = 0; i < count; ++i)
        m_routingProcess->addRoute(entry->getEigrpRoutingEntryAt(i));
}

// Takes the successors out of the routing table but keeps them in the topology as candidates. It
// uses the same capped count as offerSuccessors.
void CEigrpProcess::removeSuccessors(CEigrpTopologyEntry* entry)
{
    const int count = std::min<int>(static_cast<int>(entry->getSuccessorCount()), entry->getEigrpRoutingEntryCount());
    for (int i = 0; i < count; ++i)
        unlinkPath(entry, entry->getEigrpRoutingEntryAt(i));
}

const CIpAddress& CEigrpProcess::getMulticastAddress()
{
    static const CIpAddress address(std::string("224.0.0.10"));
    return address;
}

// Tells whether a port is fit for EIGRP: it needs a valid address, a protocol that is up and a
// network statement covering the address. Whether it has actually been added is a separate matter,
// answered by isEigrpPort.
bool CEigrpProcess::runsOnPort(Port::CPort* port) const
{
    auto* routerPort = routerPortOf(port);
    return routerPort && routerPort->getIpAddress().isValid() && routerPort->isProtocolUp()
        && isCoveredByNetwork(routerPort->getIpAddress(), routerPort->getSubnetMask());
}

bool CEigrpProcess::isEigrpPort(const Port::CPort* port) const
{
    return std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end();
}

// Returns a pointer that the list still owns; it ends when the port is made passive or deleted.
CEigrpHelloProtocol* CEigrpProcess::findHelloSender(const Port::CPort* port) const
{
    for (const auto& sender : m_helloSenders) {
        if (sender->getPort() == port)
            return sender.get();
    }
    return nullptr;
}

// ---- reception and sending ----

bool CEigrpProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CEigrpProcess_eigrp_packet_received);
    auto* routerPort = routerPortOf(port);
    if (!routerPort) {
        if (frame)
            frame->setDropped(true);
        return false;
    }
    auto* record = Util::typeCast<Param::CIpParam>(param);
    // Without an IP parameter the source stays a default address and is put through the subnet
    // checks below like a real one.
    const CIpAddress source = record ? record->getSenderAddress() : CIpAddress();
    const CIpAddress address = routerPort->getIpAddress();
    const CIpAddress mask = routerPort->getSubnetMask();

    // The order of the checks decides which reason is shown for a packet that fails several.
    // Coverage by a network statement comes first, then subnet, own address and passive state; the
    // payload is looked at only after these.
    if (!isCoveredByNetwork(address, mask))
        return dropped(frame, CEigrpProcess_drop_no_eigrp_on_the_port, routerPort);
    if (source.getNetworkAddress(mask).toInt() != address.getNetworkAddress(mask).toInt()) {
        if (m_debugPackets)
            print(m_debugPackets, "\nEIGRP: recv packet with wrong subnet on " + routerPort->getName());
        return dropped(frame, CEigrpProcess_drop_subnet_does_not_match, routerPort);
    }
    if (source.toInt() == address.toInt()) {
        if (m_debugPackets)
            print(m_debugPackets, "\nEIGRP: Packet from ourselves ignored");
        return dropped(frame, CEigrpProcess_receive_local_packet, nullptr);
    }
    // Packets are refused on a passive port, hellos included. No adjacency can form there, and an
    // existing one is no longer refreshed and runs out with its hold timer.
    if (routerPort->isEigrpPassive(static_cast<std::int32_t>(m_asNumber)))
        return dropped(frame, CEigrpProcess_drop_passive_interface, routerPort);
    auto* packet = Util::typeCast<CEigrpPacket>(signal);
    if (!packet)
        return false;

    if (m_debugPackets)
        print(m_debugPackets, "\nEIGRP: Received " + packet->getOpcodeName() + " on " + routerPort->getName() + " nbr "
            + source.toString() + "\n" + "  AS " + std::to_string(m_asNumber) + ", Flags 0x" + hex(packet->getFlags())
            + ", Seq " + std::to_string(packet->getSequence()) + "/" + std::to_string(packet->getAck())
            + " idbQ 0/0");
    const std::uint8_t opcode = packet->getOpcode();
    // EIGRP sends acks as hellos with an ack number, so a hello without one is a real hello. It is
    // handled before the neighbour lookup because it may come from a router that is not a
    // neighbour yet; other packets need an existing adjacency.
    if (opcode == CEigrpPacket::kHello && packet->getAck() == 0)
        return processHello(routerPort, packet, source, frame);

    CEigrpNeighbor* neighbor = m_neighbors->findNeighbor(source);
    if (!neighbor)
        return dropped(frame, CEigrpProcess_drop_eigrp_hello_packet_no_matched_neighbor, nullptr);
    if (m_debugPackets)
        print(m_debugPackets, " iidbQ un/rely 0/0 peerQ un/rely 0/0");

    if (opcode == CEigrpPacket::kHello) {
        Traffic::addStep(frame, CEigrpProcess_eigrp_ack_packet_received);
        if (frame)
            frame->setAccepted(true);
        addToCounter(eAcksReceived);
        neighbor->processAck(packet->getAck(), frame);
        return true;
    }

    // Compares the packet with the last number taken from this neighbour. If that was 7, then 8 is
    // new and is stored, 7 is a duplicate, and 6 is discarded without an ack.
    const std::uint32_t sequence = packet->getSequence();
    const std::uint32_t last = neighbor->getLastSequence();
    bool duplicate = false;
    if (sequence > last) {
        Traffic::addStep(frame, CEigrpProcess_update_seq_number);
        neighbor->setLastSequence(sequence);
    } else if (sequence == last) {
        duplicate = true;
    } else {
        if (m_debugPackets)
            print(m_debugPackets, "\nEIGRP: recv out of sequence packet, discarded");
        const bool restarted = opcode == CEigrpPacket::kUpdate && (packet->getFlags() & CEigrpPacket::kInitFlag);
        dropped(frame, CEigrpProcess_out_of_order_packet, nullptr);
        // A neighbour that came back within the hold time numbers from 1 again: forget the old adjacency so
        // that its next hello forms a new one.
        if (restarted)
            linkDown(neighbor);
        return false;
    }
    if (packet->getAck() != 0) {
        Traffic::addStep(frame, CEigrpProcess_eigrp_ack_piggyback_received);
        neighbor->processAck(packet->getAck(), frame);
    }
    // An ack of its own goes out when at most one packet is queued for the neighbour. This runs
    // for a duplicate too: the neighbour sends again when our first ack did not reach it, and it
    // would go on if the repeat stayed unanswered.
    if (neighbor->getPacketInQueueCount() <= 1) {
        Traffic::addStep(frame, CEigrpProcess_sends_ack_packet);
        neighbor->sendAck();
    } else {
        Traffic::addStep(frame, CEigrpProcess_sends_piggyback_ack_packet);
    }
    // Duplicates leave only now, after their ack, so that the routes in them are not worked
    // through twice.
    if (duplicate) {
        if (m_debugPackets)
            print(m_debugPackets, "\nEIGRP: recv duplicate packet from on " + routerPort->getName());
        return dropped(frame, CEigrpProcess_drop_duplicate_packet, nullptr);
    }
    switch (opcode) {
    case CEigrpPacket::kUpdate:
        return processUpdate(routerPort, packet, neighbor, frame);
    case CEigrpPacket::kQuery:
        return processQuery(routerPort, packet, neighbor, frame);
    case CEigrpPacket::kReply:
        return processReply(routerPort, packet, neighbor, frame);
    default:
        return false;
    }
}

// Counts and logs a packet, then passes it to the lower process with this process as the sender. A
// multicast comes through here once per port, so it counts once for each port.
bool CEigrpProcess::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    if (auto* packet = Util::typeCast<CEigrpPacket>(signal)) {
        switch (packet->getOpcode()) {
        case CEigrpPacket::kHello:
            // Acks travel as hellos with a non-zero ack number, so that number decides which
            // counter goes up.
            addToCounter(packet->getAck() != 0 ? eAcksSent : eHellosSent);
            break;
        case CEigrpPacket::kUpdate:
            addToCounter(eUpdatesSent);
            break;
        case CEigrpPacket::kQuery:
            addToCounter(eQueriesSent);
            break;
        case CEigrpPacket::kReply:
            addToCounter(eRepliesSent);
            break;
        default:
            break;
        }
        if (m_debugPackets) {
            auto* record = Util::typeCast<Param::CIpParam>(param);
            const CIpAddress destination = record ? record->getDestination() : CIpAddress();
            const std::string neighborPart
                = destination == getMulticastAddress() ? std::string() : " nbr " + destination.toString();
            print(true, "\nEIGRP: Sending " + packet->getOpcodeName() + " on " + (port ? port->getName() : "")
                    + neighborPart + "\n  AS " + std::to_string(m_asNumber) + ", Flags 0x" + hex(packet->getFlags())
                    + ", Seq " + std::to_string(packet->getSequence()) + "/" + std::to_string(packet->getAck())
                    + " idbQ 0/0 iidbQ un/rely 0/0");
        }
    }
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

// Turns port events into adding or deleting EIGRP interfaces; other device events are ignored.
void CEigrpProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    auto* port = routerPortOf(portEvent->getPort());
    if (!port)
        return;
    // Compares exact types. A dynamic_cast to CPortEvent would also accept the address and value
    // change events, which derive from it and need different treatment.
    const std::type_info& kind = typeid(*event);
    if (kind == typeid(Port::CPortEvent)) {
        if (portEvent->getKind() == Port::eProtocolUp) {
            if (runsOnPort(port)) {
                addEigrpPort(port);
                refreshEventList();
            }
        } else if (portEvent->getKind() == Port::eProtocolDown) {
            deleteInterface(port, invalid(), invalid());
            refreshEventList();
        } else if (portEvent->getKind() == Port::ePortRemoved) {
            // A port that goes away must leave no pointer behind.
            deleteInterface(port, invalid(), invalid());
        }
    } else if (kind == typeid(Port::CPortIpChangedEvent)) {
        const auto* changed = static_cast<Port::CPortIpChangedEvent*>(event);
        // By now the port carries its new address, so the former one is passed along to find the
        // connected network that has to be withdrawn. The port is then added again if the new
        // address is covered.
        deleteInterface(port, changed->getPreviousAddress(), changed->getPreviousMask());
        if (runsOnPort(port))
            addEigrpPort(port);
        refreshEventList();
    } else if (kind == typeid(Port::CPortUIValueChangedEvent)) {
        if (runsOnPort(port)) {
            // Deleting and adding the port again makes addInterfaceRoutes read its current
            // bandwidth, delay and other metric values into a new connected route.
            deleteInterface(port, invalid(), invalid());
            addEigrpPort(port);
        }
        refreshEventList();
    }
}

// ---- the routing process's notifications ----

void CEigrpProcess::reinstallRoutes()
{
    for (int i = 0; i < m_topology->getEntryCount(); ++i)
        offerSuccessors(m_topology->getEntryAt(i));
}

// Offers one destination again. An address and mask unknown to the topology give a null entry,
// which offerSuccessors ignores.
void CEigrpProcess::reinstallRoute(const CIpAddress& address, const CIpAddress& mask)
{
    offerSuccessors(m_topology->findEntry(address, mask));
}

// Takes a local route, such as a static one or a default candidate, into the topology if a network
// statement covers it. A metric of kInfinity means that the route is being withdrawn, which is how
// removeNetwork uses this method.
void CEigrpProcess::onRouteChanged(Routing::CRoutingEntry* route, bool defaultCandidate)
{
    if (!route || !isCoveredByNetwork(route->getNetwork(), route->getSubnetMask()))
        return;
    // A default candidate is changed in place for the length of the call. The route belongs to the
    // caller, so both values are kept here and put back at the end.
    const CIpAddress savedNextHop = route->getNextHop();
    const unsigned int savedDistance = route->getAdminDistance();
    bool skip = false;
    if (defaultCandidate) {
        route->setNextHop(CIpAddress::nullAddress());
        route->setAdminDistance(90);
        // A default candidate only refreshes a destination the topology already knows; it does not
        // bring in a new one.
        skip = !m_topology->findEntry(route->getNetwork(), route->getSubnetMask());
    }
    if (!skip) {
        CEigrpInternal tlv(CIpAddress::nullAddress(), route->getNetwork(),
            static_cast<std::uint8_t>(route->getSubnetMask().getMaskBits()));
        fillFromPort(tlv, routerPortOf(route->getPort()));
        if (defaultCandidate)
            tlv.setFlags(route->getMetric() == 0 ? CEigrpInternal::kCandidateDefault : 0);
        CEigrpRoutingEntry* path = routeFromTlv(tlv, route->getPort());
        // A reported distance of 0 marks the path as originating here. The debug text and
        // removeNetwork both recognise local paths by it.
        path->setReportedDistance(0);
        if (route->getMetric() == kInfinity)
            path->makeUnreachable();
        path->setAdminDistance(route->getAdminDistance());
        findFeasibleSuccessor(path, nullptr, false, true, nullptr);
    }
    if (defaultCandidate) {
        route->setNextHop(savedNextHop);
        route->setAdminDistance(savedDistance);
    }
}

// When a route for a prefix leaves the routing table, EIGRP's own successors get another chance at
// the place. Removals that this process causes itself are filtered out by m_withdrawing and by the
// entry's changing mark.
void CEigrpProcess::onRouteRemoved(const CIpAddress& address, const CIpAddress& mask)
{
    if (m_withdrawing)
        return;
    CEigrpTopologyEntry* entry = m_topology->findEntry(address, mask);
    if (!entry || entry->isChanging() || entry->getFeasibleDistance() == kInfinity
        || entry->getEigrpRoutingEntryCount() == 0)
        return;
    // A path with reported distance 0 on a real port is local information, not something learned
    // to fall back on. A summary is local too but sits on the null port, so it is still offered.
    CEigrpRoutingEntry* best = entry->getEigrpRoutingEntryAt(0);
    if (best->getReportedDistance() == 0 && best->getPort() != m_nullPort)
        return;
    offerSuccessors(entry);
}

// Finds the topology's own path for a copy by prefix, next hop and port; metrics are not compared.
// The result stays owned by the topology and is null when no path fits.
Routing::CRoutingEntry* CEigrpProcess::findOwnRoute(const Routing::CRoutingEntry& copy) const
{
    CEigrpTopologyEntry* entry = m_topology->findEntry(copy.getNetwork(), copy.getSubnetMask());
    if (!entry)
        return nullptr;
    for (int i = 0; i < entry->getEigrpRoutingEntryCount(); ++i) {
        CEigrpRoutingEntry* path = entry->getEigrpRoutingEntryAt(i);
        if (path->getNextHop() == copy.getNextHop() && path->getPort() == copy.getPort())
            return path;
    }
    return nullptr;
}

// ---- adjacencies ----

bool CEigrpProcess::processHello(
    Port::CRouterPort* port, CEigrpPacket* hello, const CIpAddress& source, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CEigrpProcess_eigrp_hello_packet_received);
    // The first TLV has to hold the parameters. A null hello, an empty one or a different first
    // TLV ends as null here and drops the frame.
    const CEigrpParameters* parameters
        = hello && hello->getTlvCount() > 0 ? dynamic_cast<const CEigrpParameters*>(hello->getTlvAt(0)) : nullptr;
    if (!parameters) {
        // Nothing to check the weights or the hold time against.
        if (frame)
            frame->setDropped(true);
        return false;
    }
    if (frame)
        frame->setAccepted(true);
    addToCounter(eHellosReceived);
    CEigrpNeighbor* neighbor = m_neighbors->findNeighbor(source);
    const std::uint8_t theirs[5] = { parameters->getK1(), parameters->getK2(), parameters->getK3(),
        parameters->getK4(), parameters->getK5() };
    // All five weights must agree, as routers with different weights would compute metrics that
    // cannot be compared. The first difference ends an existing adjacency and keeps a new one from
    // forming. With our 1, 0, 1, 0, 0, the hello that resetNeighbors sends, with 255 in each
    // place, fails at the first weight.
    for (int i = 0; i < 5; ++i) {
        if (theirs[i] == m_k[i])
            continue;
        Traffic::addStep(frame, CEigrpProcess_k_not_match_received_hello_in);
        if (frame)
            frame->setDropped(true);
        if (neighbor) {
            nbrChange(neighbor, ") is down: K-value mismatch");
            linkDown(neighbor);
        }
        return true;
    }
    Device::CDevice* device = getDevice();
    const std::uint64_t now = device ? device->getUpTime() : 0;
    if (neighbor) {
        Traffic::addStep(frame, CEigrpProcess_hello_set_timers);
        neighbor->setLastHeard(now);
        // The hold time comes from the neighbour's hello, not from our own port, so each side
        // chooses how long the other waits for it. The running timer is cancelled and a full one
        // started, so the time counts from the latest hello.
        neighbor->setHoldTime(parameters->getHoldTime());
        neighbor->getHoldTimer().cancel();
        neighbor->getHoldTimer().start(new CTimer<CEigrpProcess, CEigrpNeighbor>(
            neighbor->getHoldTime(), this, &CEigrpProcess::onHoldTimerExpired, borrowedData(neighbor), true));
        return true;
    }
    Traffic::addStep(frame, CEigrpProcess_received_hello_add_neighbor);
    // Unknown senders become neighbours on their first matching hello. The neighbour enters the
    // table before its timer starts and before the full update goes out; onHoldTimerExpired
    // ignores a neighbour that is not in the table.
    neighbor = new CEigrpNeighbor(source, port, parameters->getHoldTime(), 40, 500, this);
    m_neighbors->addNeighbor(neighbor);
    nbrChange(neighbor, ") is up: new adjacency");
    neighbor->getHoldTimer().start(new CTimer<CEigrpProcess, CEigrpNeighbor>(
        neighbor->getHoldTime(), this, &CEigrpProcess::onHoldTimerExpired, borrowedData(neighbor), true));
    Traffic::addStep(frame, CEigrpProcess_send_init_update);
    sendFullUpdate(neighbor);
    return true;
}

// Checks the pointer against the table before using it, so a timer that fires after the adjacency
// has ended does nothing.
void CEigrpProcess::onHoldTimerExpired(CEigrpNeighbor* neighbor)
{
    if (!neighbor || !m_neighbors->contains(neighbor))
        return;
    nbrChange(neighbor, ") is down: holding time expired");
    linkDown(neighbor);
}

void CEigrpProcess::onRetryLimitExceeded(CEigrpNeighbor* neighbor)
{
    if (!neighbor || !m_neighbors->contains(neighbor))
        return;
    nbrChange(neighbor, ") is down: retry limit exceeded");
    // Routes through a neighbour that stopped answering must go as on any other loss.
    linkDown(neighbor);
}

// Ends an adjacency and runs DUAL for what was reached through it. Several causes lead here:
// expired hold time, retry limit, differing weights, a restarted neighbour, a deleted interface
// and a configuration reset. A neighbour that is no longer in the table is ignored, so a second
// call does no harm.
void CEigrpProcess::linkDown(CEigrpNeighbor* neighbor)
{
    if (!neighbor || !m_neighbors->contains(neighbor))
        return;
    const std::string portName = neighbor->getPort() ? neighbor->getPort()->getName() : std::string();
    if (m_debugFsm)
        print(m_debugFsm, "\nDUAL: linkdown: start - " + neighbor->getAddress().toString() + " via " + portName);
    // The address is copied because it is needed after the neighbour has left the table. From then
    // on key serves purely as an identity for the reply tables and is not dereferenced here.
    const CIpAddress address = neighbor->getAddress();
    const CEigrpNeighbor* key = neighbor;
    m_neighbors->removeNeighbor(neighbor);

    // Entries can disappear while this loop runs, since DUAL removes destinations that have no
    // path left. That is why the bounds and the entry at the index are checked again after each
    // step that may have removed one.
    for (int i = 0; i < m_topology->getEntryCount(); ++i) {
        CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
        // An active entry may be waiting for a reply from this neighbour, owe it one, or count on
        // what it said. All three are struck out, and if nobody else is expected the entry is
        // settled now, as no later reply would do it.
        if (entry->isActive()) {
            CEigrpReplyTable* replies = entry->getReplyTable();
            replies->removeExpectedReply(key);
            replies->removeQueryOrigin(key);
            replies->forgetPathsVia(address);
            if (replies->getExpectedReplies().empty()) {
                Traffic::CFrameInstance* frame = openEvent(std::string());
                fillInAddress(Traffic::addStep(frame, CEigrpProcess_last_neighbor_removed), "[[NEIGHBOR_IP]]",
                    address);
                finishActive(entry, frame);
                closeEvent(frame);
            }
            if (i >= m_topology->getEntryCount())
                break;
            // If another entry now stands at this index, the current one was removed and the next
            // one moved up. With A, B, C at 0 to 2 and A gone, B is at 0, so stepping back lets
            // the loop visit it.
            if (m_topology->getEntryAt(i) != entry) {
                --i;
                continue;
            }
        }
        CEigrpRoutingEntry* through = nullptr;
        for (int j = 0; j < entry->getEigrpRoutingEntryCount(); ++j) {
            if (entry->getEigrpRoutingEntryAt(j)->getNextHop() == address) {
                through = entry->getEigrpRoutingEntryAt(j);
                break;
            }
        }
        if (through) {
            // The loss is expressed as a clone of the path that can no longer be reached. With the
            // same next hop it replaces the original inside findFeasibleSuccessor, which then
            // judges what remains. The call there takes over the clone.
            CEigrpRoutingEntry* lost = through->cloneRoute();
            lost->makeUnreachable();
            if (m_debugFsm)
                print(m_debugFsm, "\nDUAL: Destination " + prefixText(through->getNetwork(), through->getSubnetMask()));
            findFeasibleSuccessor(lost, nullptr, false, true, nullptr);
        }
        if (i >= m_topology->getEntryCount())
            break;
        if (m_topology->getEntryAt(i) != entry)
            --i;
    }
    if (m_debugFsm)
        print(m_debugFsm, "\nDUAL: linkdown: finish");
}

// ---- DUAL ----

void CEigrpProcess::addLocalInformation(CEigrpRoutingEntry* path)
{
    // Turns a neighbour's view of a destination into ours. A null path, or one without a TLV, is
    // left alone.
    CEigrpInternal* tlv = path ? path->getTlv() : nullptr;
    if (!tlv)
        return;
    // The reported distance must be taken before the port's share is added, as it is the
    // neighbour's own distance and the feasibility test depends on it. For a TLV with delay 5 and
    // bandwidth 1000 on a port with delay 10 and bandwidth 500, it uses 5 and 1000, while the
    // metric below uses 15 and 500.
    path->setReportedDistance(metricOf(*tlv));
    if (const auto* port = routerPortOf(path->getPort())) {
        // The unreachable mark is kept in the delay field; adding to it would turn a lost
        // destination into one that seems reachable.
        if (tlv->getDelay() != CEigrpInternal::kUnreachable)
            tlv->setDelay(tlv->getDelay() + port->getDelay());
        // Bandwidth and MTU are limited by the narrowest link on the way, so the smaller value
        // wins, whereas delay adds up.
        if (port->getMetricBandwidth() < tlv->getBandwidth())
            tlv->setBandwidth(port->getMetricBandwidth());
        if (static_cast<std::uint32_t>(port->getMtu()) < tlv->getMtu())
            tlv->setMtu(static_cast<std::uint32_t>(port->getMtu()));
    }
    tlv->setHopCount(static_cast<std::uint8_t>(tlv->getHopCount() + 1));
    path->setMetric(metricOf(*tlv));
}

// The heart of DUAL: takes one new statement about a destination, stores it and decides what
// follows. It takes over the path on every route out, including early returns. local means the
// path already holds this router's metric; afterActive keeps a finished query round from starting
// another. True means that a query went out, so an answer owed to the asking neighbour has to
// wait.
bool CEigrpProcess::findFeasibleSuccessor(
    CEigrpRoutingEntry* path, CEigrpNeighbor* neighbor, bool afterActive, bool local, Traffic::CFrameInstance* frame)
{
    if (!path)
        return false;
    std::unique_ptr<CEigrpRoutingEntry> route(path);
    const CIpAddress network = route->getNetwork();
    const CIpAddress mask = route->getSubnetMask();
    const int bits = mask.getMaskBits();
    // Only the DUAL debug lines read it.
    const std::string prefix = m_debugFsm ? network.toString() + "/" + std::to_string(bits) : std::string();
    replaceNetwork(Traffic::addStep(frame, CEigrpProcess_process_update), network, bits);

    // Only for information of the router's own is the default candidate mark worked out afresh
    // from the routing process. Paths from neighbours keep the flags that came in their TLV.
    if (!neighbor && !afterActive && local) {
        const bool candidate = m_routingProcess && m_routingProcess->getDefaultNetworks()
            && m_routingProcess->getDefaultNetworks()->isDefaultNetwork(network);
        route->getTlv()->setFlags(candidate ? CEigrpInternal::kCandidateDefault : 0);
        route->setCandidateDefault(candidate);
    }
    if (!local) {
        Traffic::addStep(frame, CEigrpProcess_update_with_local_info);
        addLocalInformation(route.get());
    }
    if (m_debugFsm)
        print(m_debugFsm, "\nDUAL: rcvupdate: " + prefix + " via "
            + (route->getReportedDistance() == 0 ? std::string("Connected") : route->getNextHop().toString())
            + " metric " + std::to_string(route->getMetric()) + "/" + std::to_string(route->getReportedDistance()));

    // A pointer to the entry is good only until the topology changes; it is looked up again after
    // the new path has been added.
    CEigrpTopologyEntry* entry = m_topology->findEntry(network, mask);
    if (entry && entry->isActive()) {
        Traffic::addStep(frame, CEigrpProcess_active_ignore_update);
        // The successors stay as they are until the replies are in, but what the neighbour says now is
        // what it says at the end: an older reply of its no longer counts.
        entry->getReplyTable()->hearPath(route.get());
        return false;
    }
    // These describe the best path before the change. An unknown destination counts as kInfinity,
    // so its first reachable path, with a distance such as 90, passes the test below at once.
    std::uint32_t oldMetric = kInfinity;
    std::uint32_t oldDistance = kInfinity;
    std::uint32_t oldRd = kInfinity;
    std::uint16_t oldFlags = 0;
    if (entry && entry->getEigrpRoutingEntryCount() > 0) {
        const CEigrpRoutingEntry* best = entry->getEigrpRoutingEntryAt(0);
        oldMetric = best->getMetric();
        oldDistance = best->getAdminDistance();
        oldRd = best->getReportedDistance();
        oldFlags = best->getTlv()->getFlags();
    }
    if (entry) {
        // When the new path wins, the present successors leave the routing table first, so the
        // loser does not stay installed beside it. A learned path with distance 90 gives way in
        // this manner to a connected one with distance 0. They remain in the topology, except one
        // from the same next hop.
        if (entry->getEigrpRoutingEntryCount() > 0 && beats(route.get(), entry->getEigrpRoutingEntryAt(0))) {
            entry->setChanging(true);
            removeSuccessors(entry);
            entry->setChanging(false);
        }
        removePathsVia(entry, route->getNextHop());
    }
    if (m_debugFsm)
        print(m_debugFsm, "\nDUAL: Find FS for dest: " + prefix + ". FD is " + std::to_string(oldMetric) + ", RD is "
            + std::to_string(entry ? oldRd : oldMetric));
    // Read now because the path changes hands below and may not survive being added.
    const bool learned = route->isLearned();
    // The distance through the path's next hop, which a query tells the neighbours when no path is feasible.
    const std::unique_ptr<CEigrpRoutingEntry> announced(route->copyPath());
    // From here the path belongs to the topology table. The pointer is used again only if addRoute
    // reports that the path was kept.
    CEigrpRoutingEntry* added = route.release();
    // Only a path the topology keeps is stamped; nothing reads it before, and the clock stands still meanwhile.
    if (m_topology->addRoute(added)) {
        if (Device::CDevice* device = getDevice())
            added->setTimeStamp(device->getDateTime());
    }
    entry = m_topology->findEntry(network, mask);
    if (!entry || entry->getEigrpRoutingEntryCount() == 0)
        return false;
    // The best path stands first in its entry. Say the old best had metric 30720 and is lost. A
    // remaining path with equal distance and reported distance 28160 is feasible, as 28160 is
    // below 30720. One reporting 30720 is not, and the neighbours are queried. A rise in
    // administrative distance, such as from 0 to 90, also fails the test.
    CEigrpRoutingEntry* newBest = entry->getEigrpRoutingEntryAt(0);
    const std::uint32_t newMetric = newBest->getMetric();
    const std::uint32_t newDistance = newBest->getAdminDistance();
    const std::uint16_t newFlags = newBest->getTlv()->getFlags();
    // A neighbour that reports our own distance or more may be routing through us.
    const bool feasible = newMetric != kInfinity
        && (newDistance < oldDistance || (newDistance == oldDistance && newBest->getReportedDistance() < oldMetric));

    bool result = false;
    if (!feasible) {
        if (m_debugFsm)
            print(m_debugFsm, "\nDUAL:  \t0.0.0.0 metric 4294967295/4294967295 not found Dmin is 4294967295");
        Traffic::addStep(frame, CEigrpProcess_unreachable_or_no_feasible_successor);
        bool queried = false;
        // A destination that was out of reach already has nothing to ask about: asking would have every
        // neighbour without it ask all of theirs in turn.
        if (!afterActive && oldMetric != kInfinity && queryNeighbors(entry, neighbor, frame, announced->getTlv())) {
            entry->getReplyTable()->hearPath(announced.get());
            queried = true;
        }
        // Three outcomes are possible without a feasible path: a query is under way and the
        // decision waits, a path is left and is used although it failed the test, or nothing is
        // reachable and the destination goes.
        if (queried) {
            result = true;
        } else if (newMetric != kInfinity) {
            if (m_debugFsm)
                print(m_debugFsm, "\nDUAL: Send update about " + prefix + ".  Reason: metric chg");
            // Nobody to ask: the best path left is the one to use, so it goes into the routing table as well.
            offerSuccessors(entry);
            sendUpdate(newBest, frame);
        } else {
            if (m_debugFsm)
                print(m_debugFsm, "\nDUAL: Dest " + prefix + " (No peers) not entering active state." + "\nDUAL: Removing dest "
                    + prefix + ", nexthop 0.0.0.0" + "\nDUAL: No routes.  Flushing dest " + prefix);
            Traffic::addStep(frame, CEigrpProcess_remove_network);
            // The mark is not cleared again, because the entry itself is removed two steps later.
            // It must not be used after that; the code below works with the copied network and
            // mask.
            entry->setChanging(true);
            for (int i = 0; i < entry->getEigrpRoutingEntryCount(); ++i)
                unlinkPath(entry, entry->getEigrpRoutingEntryAt(i));
            m_topology->removeEntry(entry);
        }
    } else {
        const bool notWorse = newDistance < oldDistance || (newDistance == oldDistance && newMetric <= oldMetric);
        Traffic::addStep(frame, notWorse ? CEigrpProcess_better_or_equal_metric : CEigrpProcess_worse_metric);
        offerSuccessors(entry);
        // Neighbours hear about a change only if the metric or the flags differ. A further path
        // that leaves the best one as it was causes no update, which keeps routers from echoing
        // the same news to each other.
        if (newMetric != oldMetric || newFlags != oldFlags) {
            if (m_debugFsm)
                print(m_debugFsm, "\nDUAL: RT installed " + prefix + " via " + newBest->getNextHop().toString()
                    + "\nDUAL: Send update about " + prefix + ".  Reason: metric chg");
            sendUpdate(newBest, frame);
        }
    }

    // A learned subnet may change the classful summary. The check needs a second port, as there is
    // nobody to summarise for with one. The summary comes back through this method, but its mask
    // is the classful one, so it does not summarise itself again.
    if (m_autoSummary && mask != network.getClassfulMask() && m_ports.size() > 1 && learned)
        updateAutoSummary(network.getClassfulNetwork(), network.getClassfulMask(), neighbor, afterActive, frame, false);
    return result;
}

// Works through the routes of an update one after the other. Each is handed to DUAL as coming from
// this neighbour, with its address as the next hop regardless of what the TLV said.
bool CEigrpProcess::processUpdate(
    Port::CRouterPort* port, CEigrpPacket* update, CEigrpNeighbor* neighbor, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CEigrpProcess_eigrp_update_packet_received);
    if (frame)
        frame->setAccepted(true);
    addToCounter(eUpdatesReceived);
    // An init flag without an ack is a neighbour that is starting up and wants the full table.
    // sendFullUpdate returns early if such an update is already first in the queue, so the two
    // sides do not keep prompting each other.
    if ((update->getFlags() & CEigrpPacket::kInitFlag) && update->getAck() == 0) {
        Traffic::addStep(frame, CEigrpProcess_send_init_update);
        sendFullUpdate(neighbor);
    }
    Traffic::addStep(frame, CEigrpProcess_update_topology_table);
    const CIpAddress address = neighbor->getAddress();
    // The paths first: DUAL may take the neighbour down while the packet's routes are worked through.
    CFewList<std::unique_ptr<CEigrpRoutingEntry>, 2> routes(update->getTlvCount());
    for (int i = 0; i < update->getTlvCount(); ++i) {
        if (const auto* tlv = Util::typeCast<const CEigrpInternal>(update->getTlvAt(i))) {
            std::unique_ptr<CEigrpRoutingEntry> route(routeFromTlv(*tlv, port));
            route->getTlv()->setNextHop(address);
            route->setNextHop(address);
            routes.push_back(std::move(route));
        }
    }
    for (auto& route : routes) {
        // Looked up by address for each route, since the pointer may have died with the adjacency.
        // When the neighbour is gone the loop ends and the remaining paths are freed with the
        // list.
        CEigrpNeighbor* current = m_neighbors->findNeighbor(address);
        if (!current)
            break;
        findFeasibleSuccessor(route.release(), current, false, false, frame);
    }
    return true;
}

// Treats a query first as news, because the neighbour that asks is telling its own new distance,
// and answers only afterwards. A query has to carry exactly one route; with none or several it is
// dropped.
bool CEigrpProcess::processQuery(
    Port::CRouterPort* port, CEigrpPacket* query, CEigrpNeighbor* neighbor, Traffic::CFrameInstance* frame)
{
    const auto* asked = query->getTlvCount() == 1 ? dynamic_cast<CEigrpInternal*>(query->getTlvAt(0)) : nullptr;
    if (!asked) {
        Traffic::addStep(frame, CEigrpProcess_drop_packet_more_than_one_query_entry);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    addToCounter(eQueriesReceived);
    replaceNetwork(Traffic::addStep(frame, CEigrpProcess_eigrp_query_packet_received), asked->getDestination(),
        asked->getPrefixLength());
    if (frame)
        frame->setAccepted(true);
    // The copy is used for the path and, further down, for an unreachable answer, so the packet's
    // own TLV is left as it came.
    std::unique_ptr<CEigrpInternal> tlv(static_cast<CEigrpInternal*>(asked->clone()));
    const CIpAddress address = neighbor->getAddress();
    tlv->setNextHop(address);
    CEigrpRoutingEntry* route = routeFromTlv(*tlv, port);
    route->setNextHop(address);
    // True means that this router went active itself. The neighbour has been noted as a query
    // origin and gets its reply from finishActive.
    if (findFeasibleSuccessor(route, neighbor, false, false, frame))
        return true;
    // The query may have cost us the neighbour.
    neighbor = m_neighbors->findNeighbor(address);
    if (!neighbor)
        return true;
    CEigrpTopologyEntry* entry
        = m_topology->findEntry(tlv->getDestination(), CIpAddress::fromMaskBits(tlv->getPrefixLength()));
    // The reply also carries the last sequence number received from this neighbour as its ack.
    CEigrpPacket reply(CEigrpPacket::kReply, m_nextSequence, neighbor->getLastSequence(), m_asNumber);
    incrementSequenceNumber();
    // An active destination has no distance to tell until its own replies are in.
    if (!entry || entry->getEigrpRoutingEntryCount() == 0 || entry->isActive()) {
        Traffic::addStep(frame, CEigrpProcess_no_entry_in_topology_table_infinity_reply);
        tlv->setNextHop(CIpAddress::nullAddress());
        tlv->makeUnreachable();
        reply.addTlv(tlv->clone());
    } else {
        Traffic::addStep(frame, CEigrpProcess_has_route_reply);
        const CEigrpRoutingEntry* best = entry->getEigrpRoutingEntryAt(0);
        auto* answer = static_cast<CEigrpInternal*>(best->getTlv()->clone());
        // A path through the asking neighbour is no path for it (split horizon).
        if (best->getNextHop() == address)
            answer->makeUnreachable();
        reply.addTlv(answer);
    }
    neighbor->sendReliable(&reply, frame);
    return true;
}

// Books one reply for an active destination. Replies for an unknown or passive destination, or
// from a neighbour that is not expected to answer, are dropped. The round ends when the last
// expected reply is in.
bool CEigrpProcess::processReply(
    Port::CRouterPort* port, CEigrpPacket* reply, CEigrpNeighbor* neighbor, Traffic::CFrameInstance* frame)
{
    addToCounter(eRepliesReceived);
    const auto* answer = reply->getTlvCount() > 0 ? dynamic_cast<CEigrpInternal*>(reply->getTlvAt(0)) : nullptr;
    if (!answer) {
        // A reply without a route answers nothing.
        Traffic::addStep(frame, CEigrpProcess_reply_no_route_drop);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    replaceNetwork(Traffic::addStep(frame, CEigrpProcess_sends_eigrp_packet_out_to_port), answer->getDestination(),
        answer->getPrefixLength());
    if (frame)
        frame->setAccepted(true);
    CEigrpTopologyEntry* entry
        = m_topology->findEntry(answer->getDestination(), CIpAddress::fromMaskBits(answer->getPrefixLength()));
    if (!entry) {
        Traffic::addStep(frame, CEigrpProcess_reply_no_route_drop);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    if (!entry->isActive()) {
        Traffic::addStep(frame, CEigrpProcess_drop_reply_for_not_active_route);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    CEigrpReplyTable* replies = entry->getReplyTable();
    // Removing the neighbour from the expected list doubles as the check that it was asked. A
    // second reply from it finds nothing to remove and is dropped.
    if (!replies->removeExpectedReply(neighbor)) {
        Traffic::addStep(frame, CEigrpProcess_drop_reply_is_not_expecting);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    std::unique_ptr<CEigrpInternal> tlv(static_cast<CEigrpInternal*>(answer->clone()));
    tlv->setNextHop(neighbor->getAddress());
    std::unique_ptr<CEigrpRoutingEntry> route(routeFromTlv(*tlv, port));
    route->setNextHop(neighbor->getAddress());
    // Reply paths get this router's share of the metric here, which is why finishActive later
    // passes them to findFeasibleSuccessor as local; otherwise the port would be counted twice.
    addLocalInformation(route.get());
    if (!replies->getBestReply() || beats(route.get(), replies->getBestReply())) {
        Traffic::addStep(frame, CEigrpProcess_better_reply_route);
        replies->setBestReply(route.get());
    }
    // The path is noted even if it is not the best, as finishActive adds the other reachable ones
    // to the entry as well.
    replies->hearPath(route.get());
    if (replies->getExpectedReplies().empty()) {
        Traffic::addStep(frame, CEigrpProcess_last_expected_reply);
        finishActive(entry, frame);
    }
    return true;
}

// Puts an entry into the active state and asks the neighbours about it. The result is true only if
// a query was sent; with nobody to ask, or an entry already active, the caller has to settle the
// destination itself. The origin is the neighbour whose packet caused this, null for a local
// change.
bool CEigrpProcess::queryNeighbors(CEigrpTopologyEntry* entry, CEigrpNeighbor* origin, Traffic::CFrameInstance* frame,
    const CEigrpInternal* announced)
{
    if (!entry)
        return false;
    // Without a frame to record under, the query gets an event of its own, which is then closed
    // here. A frame passed in stays the caller's to close.
    Traffic::CFrameInstance* own = nullptr;
    if (!frame) {
        own = openEvent(std::string());
        frame = own;
    }
    const bool inbound = frame && frame->getInboundPdu();
    replaceNetwork(Traffic::addStep(frame, inbound ? CEigrpProcess_query_neighbors_in : CEigrpProcess_query_neighbors_out),
        entry->getNetwork(), entry->getSubnetMask().getMaskBits());
    const auto noNeighbors = [&] {
        Traffic::addStep(frame, inbound ? CEigrpProcess_no_neighbors_to_query_in : CEigrpProcess_no_neighbors_to_query_out);
    };
    bool result = false;
    const int count = m_neighbors->getNeighborCount();
    // A single neighbour that is also the origin has just told us its side, so asking it would
    // lead nowhere.
    if (count == 0 || (count == 1 && origin)) {
        noNeighbors();
    } else if (entry->isActive()) {
        Traffic::addStep(frame, inbound ? CEigrpProcess_active_stop_query_in : CEigrpProcess_active_stop_query_out);
    } else {
        // Neighbours on the origin's port are left out, since the query is not sent on that port.
        // With A and B on one port and C on another, a query caused by A expects a reply from C
        // alone.
        std::vector<CEigrpNeighbor*> expected;
        for (int i = 0; i < count; ++i) {
            CEigrpNeighbor* candidate = m_neighbors->getNeighborAt(i);
            if (!origin || candidate->getPort() != origin->getPort())
                expected.push_back(candidate);
        }
        if (expected.empty()) {
            // Every other neighbour shares the origin's port: no reply could ever end an active phase.
            noNeighbors();
        } else {
            Traffic::addStep(frame, CEigrpProcess_set_active);
            // State and reply table are filled in before the query leaves. processReply drops
            // replies for an entry that is not active and from neighbours that are not expected,
            // so sending first could lose answers.
            entry->setState(CEigrpTopologyEntry::eActive);
            CEigrpReplyTable* replies = entry->getReplyTable();
            if (origin)
                replies->addQueryOrigin(origin);
            for (CEigrpNeighbor* neighbor : expected)
                replies->addExpectedReply(neighbor);
            // Neighbours that are not asked (on the origin's port) keep what they said last.
            for (int i = 0; i < entry->getEigrpRoutingEntryCount(); ++i)
                replies->hearPath(entry->getEigrpRoutingEntryAt(i));
            replies->setExpectedCount(static_cast<std::uint32_t>(expected.size()));
            replies->setActiveSince(getDevice() ? getDevice()->getUpTime() : 0);
            Traffic::addStep(frame, CEigrpProcess_create_query);
            CEigrpPacket query(CEigrpPacket::kQuery, m_nextSequence, 0, m_asNumber);
            incrementSequenceNumber();
            // The distance through the lost successor, not through a path that failed the feasibility test.
            auto* tlv = static_cast<CEigrpInternal*>(
                (announced ? announced : entry->getEigrpRoutingEntryAt(0)->getTlv())->clone());
            tlv->setNextHop(CIpAddress::nullAddress());
            query.addTlv(tlv);
            std::vector<Port::CPort*> excluded;
            if (origin)
                excluded.push_back(origin->getPort());
            multicastPacket(&query, excluded, frame);
            result = true;
        }
    }
    if (own) {
        closeEvent(own);
        refreshEventList();
    }
    return result;
}

// Ends an active phase: picks the best path heard, answers the neighbours that were waiting, makes
// the entry passive and feeds the result back into DUAL. Called when no reply is outstanding,
// either after the last one or because the last expected neighbour has gone.
void CEigrpProcess::finishActive(CEigrpTopologyEntry* entry, Traffic::CFrameInstance* frame)
{
    if (!entry || entry->getEigrpRoutingEntryCount() == 0)
        return;
    CEigrpReplyTable* replies = entry->getReplyTable();
    // The best of what the neighbours said last, replies and updates alike.
    const CEigrpRoutingEntry* best = replies->getBestHeardPath();
    CEigrpRoutingEntry* use = nullptr;
    std::unique_ptr<CEigrpInternal> reported;
    if (best) {
        // The path and its TLV are copied, since they are used after the entry has changed state
        // and has been emptied.
        Traffic::addStep(frame, CEigrpProcess_reply_table_best_route);
        use = best->copyPath();
        reported.reset(static_cast<CEigrpInternal*>(use->getTlv()->clone()));
    } else {
        Traffic::addStep(frame, CEigrpProcess_reply_table_no_best_route);
        reported = std::make_unique<CEigrpInternal>(CIpAddress::nullAddress(), entry->getNetwork(),
            static_cast<std::uint8_t>(entry->getSubnetMask().getMaskBits()));
        reported->makeUnreachable();
        // With nothing heard, an unreachable path stands in for the result. It leads
        // findFeasibleSuccessor to remove the destination.
        use = routeFromTlv(*reported, entry->getEigrpRoutingEntryAt(0)->getPort());
    }
    // Two paths tie when neither beats the other, that is when distance and metric are both equal.
    // Such paths become successors together, so each counts for the split horizon check below.
    const auto tiesWithBest = [best](const CEigrpRoutingEntry* path) {
        return best && best->getMetric() != kInfinity && !beats(best, path) && !beats(path, best);
    };
    const std::vector<CEigrpNeighbor*> origins = replies->getQueryOrigins();
    if (!origins.empty()) {
        Traffic::addStep(frame, CEigrpProcess_send_reply_to_queriers);
        // The list is a copy and each origin is looked for in the table again before use, as a
        // neighbour may have left since it asked.
        for (CEigrpNeighbor* origin : origins) {
            if (!m_neighbors->contains(origin))
                continue;
            Traffic::CFrameInstance* event = openEventTo(origin->getAddress());
            if (Traffic::CDecision* decision = Traffic::addStep(event, CEigrpProcess_send_reply_best_route)) {
                replaceNetwork(decision, reported->getDestination(), reported->getPrefixLength());
                fillInAddress(decision, "[[NEIGHBOR_IP]]", origin->getAddress());
            }
            // Each waiting neighbour gets a reply with its own sequence number, which also
            // acknowledges the last packet received from it.
            CEigrpPacket reply(CEigrpPacket::kReply, m_nextSequence, origin->getLastSequence(), m_asNumber);
            incrementSequenceNumber();
            auto* tlv = static_cast<CEigrpInternal*>(reported->clone());
            tlv->setNextHop(CIpAddress::nullAddress());
            // A successor through the origin itself is no path for it (split horizon).
            for (const CEigrpRoutingEntry* heard : replies->getHeardPaths()) {
                if (heard->getNextHop() == origin->getAddress() && tiesWithBest(heard))
                    tlv->makeUnreachable();
            }
            reply.addTlv(tlv);
            origin->sendReliable(&reply, event);
            closeEvent(event);
        }
        refreshEventList();
    }
    // Every other reachable path heard joins the entry: those that tie with the best become successors too.
    std::vector<std::unique_ptr<CEigrpRoutingEntry>> others;
    for (const CEigrpRoutingEntry* heard : replies->getHeardPaths()) {
        if (heard != best && heard->getMetric() != kInfinity)
            others.emplace_back(heard->copyPath());
    }
    // Kept as copies because the entry may be removed by findFeasibleSuccessor, after which it is
    // looked up again by these two values.
    const CIpAddress network = entry->getNetwork();
    const CIpAddress mask = entry->getSubnetMask();
    Traffic::addStep(frame, CEigrpProcess_set_route_to_passive);
    entry->setState(CEigrpTopologyEntry::ePassive);
    // The paths kept from before the active phase are stale (an unreachable connected network among them
    // would outrank every learned path): the entry starts again from what was heard.
    entry->setChanging(true);
    while (entry->getEigrpRoutingEntryCount() > 0) {
        CEigrpRoutingEntry* old = entry->getEigrpRoutingEntryAt(0);
        unlinkPath(entry, old);
        entry->removeEigrpRoutingEntry(old);
    }
    entry->setChanging(false);
    // The entry is empty now, so the old metric counts as kInfinity there. A reachable result is
    // therefore feasible and is installed and announced. An unreachable one starts no new query,
    // because the third argument says the active phase is over, and the entry is removed.
    findFeasibleSuccessor(use, nullptr, true, true, frame);
    addHeardPaths(m_topology->findEntry(network, mask), others);
}

// Adds the remaining paths that were heard beside the best one and offers the successors once
// more, so paths of equal cost get into the routing table too. Nothing is added if the destination
// is gone, active again or unreachable.
void CEigrpProcess::addHeardPaths(
    CEigrpTopologyEntry* entry, std::vector<std::unique_ptr<CEigrpRoutingEntry>>& heard)
{
    if (!entry || entry->isActive() || entry->getEigrpRoutingEntryCount() == 0)
        return;
    if (entry->getEigrpRoutingEntryAt(0)->getMetric() == CEigrpInternal::kUnreachable)
        return;
    for (std::unique_ptr<CEigrpRoutingEntry>& path : heard) {
        // Clears an earlier path from the same next hop first, so that one neighbour does not
        // appear twice in the entry.
        removePathsVia(entry, path->getNextHop());
        CEigrpRoutingEntry* added = path.release();
        if (entry->addEigrpRoutingEntry(added)) {
            if (Device::CDevice* device = getDevice())
                added->setTimeStamp(device->getDateTime());
        }
        if (entry->getEigrpRoutingEntryCount() == 0)
            return;
    }
    offerSuccessors(entry);
}

// ---- update propagation ----

bool CEigrpProcess::portCoveredBySummary(Port::CRouterPort* port, const CIpAddress& network) const
{
    if (!port)
        return false;
    const auto as = static_cast<std::uint16_t>(m_asNumber);
    for (int i = 0; i < port->getEigrpSummaryAddressCount(as); ++i) {
        const CSummaryAddress* summary = port->getEigrpSummaryAddressAt(as, i);
        if (network.getNetworkAddress(summary->getMask()).toInt()
            == summary->getNetwork().getNetworkAddress(summary->getMask()).toInt())
            return true;
    }
    return false;
}

bool CEigrpProcess::portHasExactSummary(Port::CRouterPort* port, const CIpAddress& network, const CIpAddress& mask) const
{
    if (!port)
        return false;
    const auto as = static_cast<std::uint16_t>(m_asNumber);
    for (int i = 0; i < port->getEigrpSummaryAddressCount(as); ++i) {
        const CSummaryAddress* summary = port->getEigrpSummaryAddressAt(as, i);
        if (summary->getNetwork().toInt() == network.toInt() && summary->getMask().toInt() == mask.toInt())
            return true;
    }
    return false;
}

// Announces the current best path of a destination. It collects the ports that must not hear it,
// multicasts on the others, and then tells the route's own port that the destination is
// unreachable through this router.
void CEigrpProcess::sendUpdate(CEigrpRoutingEntry* route, Traffic::CFrameInstance* frame)
{
    if (!route)
        return;
    Traffic::CFrameInstance* own = nullptr;
    if (!frame) {
        own = openEvent(std::string());
        frame = own;
    }
    const CIpAddress network = route->getNetwork();
    const CIpAddress mask = route->getSubnetMask();
    replaceNetwork(Traffic::addStep(frame, CEigrpProcess_update_neighbors), network, mask.getMaskBits());
    if (m_neighbors->getNeighborCount() == 0) {
        Traffic::addStep(frame, CEigrpProcess_no_neighbors_stop_update);
    } else {
        Traffic::addStep(frame, CEigrpProcess_create_update);
        // Sized for the EIGRP ports and one more, as the route's own port need not be among them.
        // The lambda below leaves out duplicates, so that is enough room.
        CFewList<Port::CPort*, 8> excluded(static_cast<int>(m_ports.size()) + 1);
        const auto exclude = [&excluded](Port::CPort* port) {
            if (std::find(excluded.begin(), excluded.end(), port) == excluded.end())
                excluded.push_back(port);
        };
        if (m_autoSummary) {
            const CIpAddress major = network.getClassfulNetwork();
            const CIpAddress classfulMask = major.getClassfulMask();
            for (Port::CRouterPort* port : m_ports) {
                const CIpAddress portMajor = port->getIpAddress().getClassfulNetwork();
                bool out = false;
                // A route on the null port is a summary. It is kept off a port that leads to one
                // of the subnets it stands for: each entry of that major network is searched for a
                // successor using the port.
                if (route->getPort() && route->getPort() == m_nullPort) {
                    for (int i = 0; i < m_topology->getEntryCount() && !out; ++i) {
                        const CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
                        if (entry->getNetwork().getClassfulNetwork().toInt() != network.toInt())
                            continue;
                        const int successors = std::min<int>(
                            static_cast<int>(entry->getSuccessorCount()), entry->getEigrpRoutingEntryCount());
                        for (int j = 0; j < successors; ++j) {
                            if (entry->getEigrpRoutingEntryAt(j)->getPort() == port)
                                out = true;
                        }
                    }
                }
                if (!out) {
                    if (portMajor.toInt() != major.toInt())
                        out = mask.toInt() != classfulMask.toInt();
                    else
                        out = network.toInt() == port->getIpAddress().getNetworkAddress(port->getSubnetMask()).toInt()
                            || mask.toInt() == classfulMask.toInt();
                }
                if (out)
                    exclude(port);
            }
        }
        if (route->getAdminDistance() == 0) {
            if (portCoveredBySummary(routerPortOf(route->getPort()), network)) {
                for (Port::CRouterPort* port : m_ports)
                    exclude(port);
            }
        } else if (route->getReportedDistance() == 0) {
            for (Port::CRouterPort* port : m_ports) {
                if (portHasExactSummary(port, network, mask))
                    exclude(port);
            }
        }
        if (excluded.empty() && route->getPort())
            exclude(route->getPort());

        CEigrpPacket update(CEigrpPacket::kUpdate, m_nextSequence, 0, m_asNumber);
        incrementSequenceNumber();
        update.addTlv(route->getTlv()->clone());
        multicastPacket(&update, std::span<Port::CPort* const>(excluded.begin(), excluded.end()), frame);

        // Poison reverse: neighbours on the route's port are told that the destination cannot be
        // reached through us, which keeps them from routing back. It goes out after the normal
        // update and with a later sequence number, so it is the last word they get. Summaries on
        // the null port have no such neighbours.
        if (route->getPort() != m_nullPort && route->getPort()) {
            Traffic::addStep(frame, CEigrpProcess_create_poison_reverse_update);
            CEigrpPacket poison(CEigrpPacket::kUpdate, m_nextSequence, 0, m_asNumber);
            incrementSequenceNumber();
            auto* tlv = static_cast<CEigrpInternal*>(route->getTlv()->clone());
            tlv->makeUnreachable();
            poison.addTlv(tlv);
            multicastPacketOnPort(&poison, route->getPort(), frame);
        }
    }
    if (own) {
        closeEvent(own);
        refreshEventList();
    }
}

// Sends one neighbour the whole table, less what summarisation and split horizon hold back. It is
// used for a new adjacency and to answer an init update. The update is sent even if no route
// qualifies, since it also carries the init flag.
void CEigrpProcess::sendFullUpdate(CEigrpNeighbor* neighbor)
{
    if (!neighbor)
        return;
    // An init update at the head of the queue is still on its way to this neighbour, so a second
    // one would only repeat it.
    if (neighbor->getPacketInQueueCount() > 0
        && (neighbor->getPacketInQueueAt(0)->getPacket()->getFlags() & CEigrpPacket::kInitFlag))
        return;
    Traffic::CFrameInstance* frame = openEventTo(neighbor->getAddress());
    fillInAddress(Traffic::addStep(frame, CEigrpProcess_build_full_update_packet), "[[NEIGHBOR_IP]]",
        neighbor->getAddress());
    CEigrpPacket update(CEigrpPacket::kUpdate, m_nextSequence, 0, m_asNumber);
    incrementSequenceNumber();
    if (neighbor->isInitPending())
        update.setFlags(CEigrpPacket::kInitFlag);
    Port::CRouterPort* port = neighbor->getPort();
    const CIpAddress portAddress = port ? port->getIpAddress() : CIpAddress();
    const CIpAddress major = portAddress.getClassfulNetwork();
    const CIpAddress ownSubnet = port ? portAddress.getNetworkAddress(port->getSubnetMask()) : CIpAddress();
    for (int i = 0; i < m_topology->getEntryCount(); ++i) {
        const CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
        if (entry->getEigrpRoutingEntryCount() == 0)
            continue;
        const CIpAddress network = entry->getNetwork();
        const CIpAddress mask = entry->getSubnetMask();
        bool candidate = true;
        if (m_autoSummary) {
            const CIpAddress classfulMask = network.getClassfulMask();
            if (network.getClassfulNetwork().toInt() != major.toInt())
                candidate = mask.getMaskBits() <= classfulMask.getMaskBits();
            else
                candidate = network.toInt() != ownSubnet.toInt() && mask.toInt() != classfulMask.toInt();
        }
        if (!candidate)
            continue;
        const int successors
            = std::min<int>(static_cast<int>(entry->getSuccessorCount()), entry->getEigrpRoutingEntryCount());
        bool drop = false;
        // One successor is enough to hold the route back. If it leads out of the neighbour's own
        // port, the neighbour should not hear the route from us (split horizon), and an
        // unreachable one has nothing to offer.
        for (int j = 0; j < successors && !drop; ++j) {
            const CEigrpRoutingEntry* path = entry->getEigrpRoutingEntryAt(j);
            if (path->getPort() == port || path->getMetric() == kInfinity)
                drop = true;
            else if (path->getAdminDistance() == 0)
                drop = portCoveredBySummary(routerPortOf(path->getPort()), network);
            else if (path->getReportedDistance() == 0)
                drop = portHasExactSummary(port, network, mask);
        }
        if (drop)
            continue;
        auto* tlv = static_cast<CEigrpInternal*>(entry->getEigrpRoutingEntryAt(0)->getTlv()->clone());
        // The neighbour fills in the sender as the next hop when it processes the update, so the
        // address of our own next hop is not passed on.
        tlv->setNextHop(CIpAddress::nullAddress());
        replaceNetwork(Traffic::addStep(frame, CEigrpProcess_add_route_to_packet), tlv->getDestination(),
            tlv->getPrefixLength());
        update.addTlv(tlv);
    }
    neighbor->sendReliable(&update, frame);
    closeEvent(frame);
    refreshEventList();
}

// Sends a packet reliably to the neighbours whose port is not excluded. If none of them has
// anything queued, it goes out as one multicast per port; otherwise each neighbour gets it by
// unicast, in its place in the queue.
void CEigrpProcess::multicastPacket(
    CEigrpPacket* packet, std::span<Port::CPort* const> excludedPorts, Traffic::CFrameInstance* frame)
{
    if (excludedPorts.empty()) {
        Traffic::addStep(frame, CEigrpProcess_multicast_all_interfaces);
    } else if (Traffic::CDecision* decision = Traffic::addStep(frame, CEigrpProcess_multicast_all_interfaces_except)) {
        std::string names;
        for (const Port::CPort* port : excludedPorts)
            names += (names.empty() ? "" : ", ") + (port ? port->getName() : std::string());
        fillIn(decision, "[[PORT_NAME]]", names);
    }
    if (m_neighbors->getNeighborCount() == 0) {
        Traffic::addStep(frame, CEigrpProcess_no_other_neighbors_stop_multicast);
        return;
    }
    CFewList<CEigrpNeighbor*, 16> concerned(m_neighbors->getNeighborCount());
    bool anyQueued = false;
    for (int i = 0; i < m_neighbors->getNeighborCount(); ++i) {
        CEigrpNeighbor* neighbor = m_neighbors->getNeighborAt(i);
        if (std::find(excludedPorts.begin(), excludedPorts.end(), neighbor->getPort()) != excludedPorts.end())
            continue;
        concerned.push_back(neighbor);
        // One busy neighbour decides for the whole group. With three neighbours concerned and a
        // packet waiting for one of them, all three are served by unicast.
        anyQueued = anyQueued || neighbor->getPacketInQueueCount() > 0;
    }
    if (!anyQueued) {
        Param::CIpParam destination;
        destination.setDestination(getMulticastAddress());
        std::vector<Port::CRouterPort*> ports;
        // The packet joins each neighbour's queue before it is multicast, so it is already waiting
        // there for its ack when it leaves. Each port is noted once, so two neighbours on one link
        // share a single transmission.
        for (CEigrpNeighbor* neighbor : concerned) {
            neighbor->enqueuePacket(packet, nullptr);
            if (std::find(ports.begin(), ports.end(), neighbor->getPort()) == ports.end())
                ports.push_back(neighbor->getPort());
        }
        if (ports.empty()) {
            Traffic::addStep(frame, CEigrpProcess_no_other_neighbors_stop_multicast);
        } else {
            Traffic::addStep(frame, CEigrpProcess_queues_empty_multicast);
            for (Port::CRouterPort* port : ports) {
                Traffic::CFrameInstance* event = openEvent("224.0.0.10");
                fillInPortName(Traffic::addStep(event, CEigrpProcess_multicast_on_port), "[[PORT_NAME]]",
                    port);
                processSend(packet, port, &destination, this, event);
                closeEvent(event);
            }
        }
    } else {
        Traffic::addStep(frame, CEigrpProcess_queues_not_empty_unicast);
        for (CEigrpNeighbor* neighbor : concerned)
            unicastPacket(packet, neighbor);
    }
    refreshEventList();
}

// The counterpart of multicastPacket for one port, used for poison reverse. The choice between
// multicast and unicast follows the same rule, but only the neighbours on this port count.
void CEigrpProcess::multicastPacketOnPort(CEigrpPacket* packet, Port::CPort* port, Traffic::CFrameInstance* frame)
{
    fillInPortName(Traffic::addStep(frame, CEigrpProcess_multicast_to_port), "[[PORT_NAME]]",
        port);
    if (m_neighbors->getNeighborCount() == 0) {
        Traffic::addStep(frame, CEigrpProcess_no_other_neighbors_stop_multicast);
        return;
    }
    CFewList<CEigrpNeighbor*, 16> concerned(m_neighbors->getNeighborCount());
    bool anyQueued = false;
    for (int i = 0; i < m_neighbors->getNeighborCount(); ++i) {
        CEigrpNeighbor* neighbor = m_neighbors->getNeighborAt(i);
        if (neighbor->getPort() != port)
            continue;
        concerned.push_back(neighbor);
        anyQueued = anyQueued || neighbor->getPacketInQueueCount() > 0;
    }
    if (!anyQueued) {
        Traffic::addStep(frame, CEigrpProcess_queues_empty_multicast);
        for (CEigrpNeighbor* neighbor : concerned)
            neighbor->enqueuePacket(packet, nullptr);
        Param::CIpParam destination;
        destination.setDestination(getMulticastAddress());
        Traffic::CFrameInstance* event = openEvent("224.0.0.10");
        fillInPortName(Traffic::addStep(event, CEigrpProcess_multicast_on_port), "[[PORT_NAME]]",
            port);
        processSend(packet, port, &destination, this, event);
        closeEvent(event);
    } else {
        for (CEigrpNeighbor* neighbor : concerned)
            unicastPacket(packet, neighbor);
    }
    refreshEventList();
}

void CEigrpProcess::unicastPacket(CEigrpPacket* packet, CEigrpNeighbor* neighbor)
{
    // Behind others in the queue, the packet goes out later under an event of its own: in real-time mode,
    // where nothing records this one, it only joins the queue.
    if (neighbor->getPacketInQueueCount() > 0 && !Traffic::isRecordingFrames()) {
        neighbor->sendReliable(packet, nullptr);
        return;
    }
    Traffic::CFrameInstance* event = openEventTo(neighbor->getAddress());
    fillInAddress(Traffic::addStep(event, CEigrpProcess_unicast_to_neighbor), "[[NEIGHBOR_IP]]", neighbor->getAddress());
    neighbor->sendReliable(packet, event);
    closeEvent(event);
}

// ---- interfaces, network statements and summaries ----

bool CEigrpProcess::isCoveredByNetwork(const CIpAddress& address, const CIpAddress&) const
{
    for (const CIpNetwork& statement : m_networks) {
        if (address.getNetworkAddress(statement.getMask()).toInt()
            == statement.getAddress().getNetworkAddress(statement.getMask()).toInt())
            return true;
    }
    return false;
}

CIpNetwork CEigrpProcess::getNetworkAt(int index) const
{
    const CIpNetwork& statement = m_networks.at(static_cast<std::size_t>(index));
    return CIpNetwork(statement.getAddress(), ~statement.getMask());
}

void CEigrpProcess::addNetwork(const CIpNetwork& typed)
{
    const CIpAddress mask = ~typed.getMask();
    const CIpNetwork statement(typed.getAddress().getNetworkAddress(mask), mask);
    for (const CIpNetwork& existing : m_networks) {
        if (existing.getAddress().toInt() == statement.getAddress().toInt()
            && existing.getMask().toInt() == statement.getMask().toInt())
            return;
    }
    // The statement must be in the list before the ports and routes are handled: startHelloOnPort
    // and onRouteChanged both ask isCoveredByNetwork and would do nothing otherwise.
    m_networks.push_back(statement);
    for (Port::CRouterPort* port : routerPorts()) {
        if (port->getIpAddress().isValid() && port->isProtocolUp()
            && port->getIpAddress().getNetworkAddress(mask).toInt() == statement.getAddress().toInt())
            addEigrpPort(port);
    }
    Routing::CRoutingTable* table = m_routingTable;
    if (!table)
        return;
    for (int i = 0; i < table->getNetworkCount(); ++i) {
        Routing::CRoutingNetwork* network = table->getNetworkAt(i);
        for (int j = 0; j < network->getEntryCount(); ++j) {
            Routing::CRoutingEntry* route = network->getEntryAt(j);
            // Static routes that name a port and no next hop are treated like connected networks
            // and taken into EIGRP when a statement covers them. onRouteChanged makes that check.
            if (route->getType() == Routing::CRoutingEntry::kStatic && !route->hasNextHop()) {
                onRouteChanged(route, false);
                break;
            }
        }
    }
}

// Undoes addNetwork, inverting and cutting the typed values in the same way so that they match the
// stored pair. An unknown statement changes nothing.
void CEigrpProcess::removeNetwork(const CIpNetwork& typed)
{
    const CIpAddress mask = ~typed.getMask();
    const CIpAddress address = typed.getAddress().getNetworkAddress(mask);
    auto found = m_networks.end();
    for (auto it = m_networks.begin(); it != m_networks.end(); ++it) {
        if (it->getAddress().toInt() == address.toInt() && it->getMask().toInt() == mask.toInt()) {
            found = it;
            break;
        }
    }
    if (found == m_networks.end())
        return;
    for (Port::CRouterPort* port : routerPorts()) {
        if (port->getIpAddress().isValid() && port->isProtocolUp()
            && port->getIpAddress().getNetworkAddress(mask).toInt() == address.toInt())
            deleteInterface(port, invalid(), invalid());
    }
    // Local routes other than connected networks (redistributed statics, summaries) are withdrawn. Copies
    // go to the handler, since it replaces the very paths it is given.
    std::vector<std::unique_ptr<Routing::CRoutingEntry>> withdrawn;
    for (int i = 0; i < m_topology->getEntryCount(); ++i) {
        const CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
        for (int j = 0; j < entry->getEigrpRoutingEntryCount(); ++j) {
            const CEigrpRoutingEntry* path = entry->getEigrpRoutingEntryAt(j);
            if (path->getNextHop() == CIpAddress::nullAddress() && path->getAdminDistance() != 0
                && path->getReportedDistance() == 0) {
                withdrawn.push_back(std::make_unique<Routing::CRoutingEntry>(*path));
                // An infinite metric tells onRouteChanged to treat the copy as a withdrawal.
                withdrawn.back()->setMetric(kInfinity);
            }
        }
    }
    // The statement is still in the list at this point, and has to be: onRouteChanged ignores
    // routes that no statement covers, so erasing it first would leave these paths in the
    // topology.
    for (const auto& route : withdrawn)
        onRouteChanged(route.get(), false);
    const auto it = std::find(m_networks.begin(), m_networks.end(), CIpNetwork(address, mask));
    if (it != m_networks.end())
        m_networks.erase(it);
}

void CEigrpProcess::startEigrpOnPorts()
{
    if (Device::CDevice* device = getDevice()) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            Port::CPort* port = device->getPortAt(i);
            if (runsOnPort(port))
                addEigrpPort(routerPortOf(port));
        }
    }
}

// Does nothing for a port that is unfit for EIGRP or already has a sender, so a port does not end
// up sending hellos twice.
void CEigrpProcess::startHelloOnPort(Port::CRouterPort* port)
{
    if (!runsOnPort(port) || findHelloSender(port))
        return;
    m_helloSenders.push_back(std::make_unique<CEigrpHelloProtocol>(this, port));
    m_helloSenders.back()->restart();
}

void CEigrpProcess::recheckMajorNetworks()
{
    m_severalMajorNetworks = false;
    if (m_ports.empty())
        return;
    const std::uint32_t first = m_ports.front()->getIpAddress().getClassfulNetwork().toInt();
    for (const Port::CRouterPort* port : m_ports) {
        if (port->getIpAddress().getClassfulNetwork().toInt() != first)
            m_severalMajorNetworks = true;
    }
}

// Brings a port into EIGRP: hellos unless it is passive, its connected route, then the summaries
// its arrival calls for. A null port or one already added is ignored. The port is listed first
// because addInterfaceRoutes works only for listed ports.
void CEigrpProcess::addEigrpPort(Port::CRouterPort* port)
{
    if (!port || isEigrpPort(port))
        return;
    m_ports.push_back(port);
    if (!port->isEigrpPassive(static_cast<std::int32_t>(m_asNumber)))
        startHelloOnPort(port);
    addInterfaceRoutes(port);

    const auto subnetted = [](const Port::CRouterPort* p) {
        return p->getSubnetMask().toInt() != p->getIpAddress().getClassfulMask().toInt();
    };
    const auto summarise = [this](const Port::CRouterPort* p) {
        const CIpAddress address = p->getIpAddress();
        updateAutoSummary(address.getClassfulNetwork(), address.getClassfulMask(), nullptr, true, nullptr, false);
    };
    // When this port makes the router a boundary for the first time, the summaries of all
    // subnetted ports are due. Once it is a boundary, the others already have theirs and the new
    // port alone is handled. The ports are copied, as the loop runs DUAL for each.
    if (!m_severalMajorNetworks) {
        recheckMajorNetworks();
        if (m_severalMajorNetworks && m_autoSummary) {
            const std::vector<Port::CRouterPort*> ports = m_ports;
            for (const Port::CRouterPort* p : ports) {
                if (subnetted(p))
                    summarise(p);
            }
        }
    } else if (m_autoSummary && subnetted(port)) {
        summarise(port);
    }
    // findFeasibleSuccessor summarises learned subnets only when there is more than one port.
    // Those learned while there was just one were passed over, so they are caught up on when the
    // second port arrives.
    if (m_ports.size() == 2 && m_autoSummary) {
        for (int i = 0; i < m_topology->getEntryCount(); ++i) {
            CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
            if (entry->getEigrpRoutingEntryCount() == 0 || !entry->getEigrpRoutingEntryAt(0)->isLearned()
                || entry->getSubnetMask().toInt() == entry->getNetwork().getClassfulMask().toInt())
                continue;
            const CIpAddress network = entry->getNetwork();
            updateAutoSummary(network.getClassfulNetwork(), network.getClassfulMask(), nullptr, true, nullptr, false);
        }
    }
}

// Enters the port's connected network with administrative and reported distance 0, which puts it
// ahead of learned paths. Then come the manual summaries on this port that cover the network,
// attached to the null port and carrying their configured distance.
bool CEigrpProcess::addInterfaceRoutes(Port::CRouterPort* port)
{
    if (!isEigrpPort(port))
        return false;
    const CIpAddress mask = port->getSubnetMask();
    const CIpAddress network = port->getIpAddress().getNetworkAddress(mask);
    CEigrpInternal tlv(CIpAddress::nullAddress(), network, static_cast<std::uint8_t>(mask.getMaskBits()));
    fillFromPort(tlv, port);
    CEigrpRoutingEntry* route = routeFromTlv(tlv, port);
    route->setAdminDistance(0);
    route->setReportedDistance(0);
    findFeasibleSuccessor(route, nullptr, false, true, nullptr);
    if (m_debugFsm)
        print(m_debugFsm, "\nDUAL: Send update about " + prefixText(network, mask) + ".  Reason: new if");
    const auto as = static_cast<std::uint16_t>(m_asNumber);
    for (int i = 0; i < port->getEigrpSummaryAddressCount(as); ++i) {
        const CSummaryAddress* summary = port->getEigrpSummaryAddressAt(as, i);
        if (network.getNetworkAddress(summary->getMask()).toInt()
            != summary->getNetwork().getNetworkAddress(summary->getMask()).toInt())
            continue;
        CEigrpInternal summaryTlv(CIpAddress::nullAddress(), summary->getNetwork(),
            static_cast<std::uint8_t>(summary->getMask().getMaskBits()));
        fillFromPort(summaryTlv, port);
        CEigrpRoutingEntry* summaryRoute = routeFromTlv(summaryTlv, m_nullPort);
        summaryRoute->setAdminDistance(summary->getDistance());
        summaryRoute->setReportedDistance(0);
        findFeasibleSuccessor(summaryRoute, nullptr, false, true, nullptr);
    }
    return true;
}

// Making a port active again starts its hellos. Making it passive only stops them: existing
// neighbours stay until their hold timers run out, because processReceive no longer accepts
// packets on the port.
void CEigrpProcess::setPassiveInterface(Port::CRouterPort* port, bool passive)
{
    if (!port)
        return;
    const auto as = static_cast<std::int32_t>(m_asNumber);
    if (port->isEigrpPassive(as) == passive)
        return;
    port->setEigrpPassive(as, passive);
    if (!passive) {
        startHelloOnPort(port);
        return;
    }
    for (auto it = m_helloSenders.begin(); it != m_helloSenders.end(); ++it) {
        if ((*it)->getPort() == port) {
            m_helloSenders.erase(it);
            break;
        }
    }
}

// Takes a port out of EIGRP together with its neighbours, its connected network and the summaries
// that depend on it. A valid address and mask describe what the port had before; invalid ones mean
// its present values. A port that was not added is ignored.
void CEigrpProcess::deleteInterface(Port::CRouterPort* port, const CIpAddress& address, const CIpAddress& mask)
{
    if (!port || !isEigrpPort(port))
        return;
    m_ports.erase(std::find(m_ports.begin(), m_ports.end(), port));
    for (auto it = m_helloSenders.begin(); it != m_helloSenders.end(); ++it) {
        if ((*it)->getPort() == port) {
            m_helloSenders.erase(it);
            break;
        }
    }
    // Collected first because linkDown removes neighbours from the table being walked. The check
    // in the loop covers a neighbour that went down as a result of handling an earlier one.
    std::vector<CEigrpNeighbor*> onPort;
    for (int i = 0; i < m_neighbors->getNeighborCount(); ++i) {
        if (m_neighbors->getNeighborAt(i)->getPort() == port)
            onPort.push_back(m_neighbors->getNeighborAt(i));
    }
    for (CEigrpNeighbor* neighbor : onPort) {
        if (!m_neighbors->contains(neighbor))
            continue;
        nbrChange(neighbor, ") is down: interface down");
        linkDown(neighbor);
    }
    const CIpAddress usedMask = mask.isValid() ? mask : port->getSubnetMask();
    const CIpAddress usedAddress = address.isValid() ? address : port->getIpAddress();
    const CIpAddress network = usedAddress.getNetworkAddress(usedMask);
    CEigrpTopologyEntry* entry = m_topology->findEntry(network, usedMask);
    if (!entry || entry->getEigrpRoutingEntryCount() == 0)
        return;
    CEigrpRoutingEntry* lost = entry->getEigrpRoutingEntryAt(0)->cloneRoute();
    lost->makeUnreachable();
    findFeasibleSuccessor(lost, nullptr, false, true, nullptr);
    if (m_debugFsm)
        print(m_debugFsm, "\nDUAL: ifdelete: " + port->getName() + " is being deleted\nDUAL: dual_ifdelete(): finish");

    const auto as = static_cast<std::uint16_t>(m_asNumber);
    for (int i = 0; i < port->getEigrpSummaryAddressCount(as); ++i) {
        const CSummaryAddress* summary = port->getEigrpSummaryAddressAt(as, i);
        if (network.getNetworkAddress(summary->getMask()).toInt()
            != summary->getNetwork().getNetworkAddress(summary->getMask()).toInt())
            continue;
        CEigrpInternal tlv(CIpAddress::nullAddress(), summary->getNetwork(),
            static_cast<std::uint8_t>(summary->getMask().getMaskBits()));
        // Manual summaries covering the lost network are announced as unreachable on the null
        // port, with the distance they were entered with by addInterfaceRoutes.
        tlv.makeUnreachable();
        CEigrpRoutingEntry* summaryRoute = routeFromTlv(tlv, m_nullPort);
        summaryRoute->setAdminDistance(summary->getDistance());
        summaryRoute->makeUnreachable();
        findFeasibleSuccessor(summaryRoute, nullptr, false, true, nullptr);
    }

    // Matters only if the router was a boundary before. The flag is then worked out again from the
    // ports that are left, and the summaries are adjusted to the result.
    if (m_severalMajorNetworks) {
        recheckMajorNetworks();
        if (m_autoSummary) {
            const CIpAddress classfulMask = network.getClassfulMask();
            if (usedMask.toInt() != classfulMask.toInt()) {
                bool sameMajor = false;
                for (const Port::CRouterPort* p : m_ports) {
                    if (p->getIpAddress().getClassfulNetwork().toInt() == network.getClassfulNetwork().toInt())
                        sameMajor = true;
                }
                // If another port still lies in the same major network, the summary is recomputed
                // from the remaining subnets; if not, it is withdrawn.
                updateAutoSummary(network.getClassfulNetwork(), classfulMask, nullptr, true, nullptr, !sameMajor);
            }
            // With a single major network left the router is no longer a boundary, so the
            // summaries made for its subnetted ports are withdrawn.
            if (!m_severalMajorNetworks) {
                const std::vector<Port::CRouterPort*> ports = m_ports;
                for (const Port::CRouterPort* p : ports) {
                    const CIpAddress a = p->getIpAddress();
                    if (p->getSubnetMask().toInt() != a.getClassfulMask().toInt())
                        updateAutoSummary(a.getClassfulNetwork(), a.getClassfulMask(), nullptr, true, nullptr, true);
                }
            }
        }
    }
    // The reverse of the step in addEigrpPort for the second port: with one port left, the
    // summaries of learned subnets are withdrawn. Withdrawing can shrink the topology during the
    // loop, which is why the count is compared before going on.
    if (m_ports.size() == 1 && m_autoSummary) {
        for (int i = 0; i < m_topology->getEntryCount(); ++i) {
            CEigrpTopologyEntry* e = m_topology->getEntryAt(i);
            if (e->getEigrpRoutingEntryCount() == 0 || !e->getEigrpRoutingEntryAt(0)->isLearned()
                || e->getSubnetMask().toInt() == e->getNetwork().getClassfulMask().toInt())
                continue;
            const CIpAddress n = e->getNetwork();
            const int before = m_topology->getEntryCount();
            updateAutoSummary(n.getClassfulNetwork(), n.getClassfulMask(), nullptr, true, nullptr, true);
            if (m_topology->getEntryCount() < before && i >= m_topology->getEntryCount())
                break;
        }
    }
}

// Recomputes or withdraws the automatic summary of one major network. The summary takes the metric
// values of its best subnet; with withdraw set, or no subnet left, it is announced as unreachable.
// It is passed to DUAL as a local route on the null port.
void CEigrpProcess::updateAutoSummary(const CIpAddress& network, const CIpAddress& mask, CEigrpNeighbor* neighbor,
    bool, Traffic::CFrameInstance* frame, bool withdraw)
{
    const CEigrpTopologyEntry* best = nullptr;
    if (!withdraw) {
        const auto inSummary = [&network, &mask](const CEigrpTopologyEntry* entry) {
            return entry->getNetwork().getClassfulNetwork().toInt() == network.toInt()
                && entry->getSubnetMask().toInt() != mask.toInt() && entry->getEigrpRoutingEntryCount() > 0;
        };
        // The summary of the one major network we sit in stays as it is while any subnet of it is reachable:
        // the first such subnet settles it, without looking over the whole topology for the best.
        if (!m_severalMajorNetworks && !m_ports.empty()
            && m_ports.front()->getIpAddress().getClassfulNetwork().toInt() == network.toInt()) {
            for (int i = 0; i < m_topology->getEntryCount(); ++i) {
                const CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
                if (inSummary(entry) && entry->getFeasibleDistance() != kInfinity)
                    return;
            }
        }
        for (int i = 0; i < m_topology->getEntryCount(); ++i) {
            const CEigrpTopologyEntry* entry = m_topology->getEntryAt(i);
            if (entry->getNetwork().getClassfulNetwork().toInt() != network.toInt()
                || entry->getSubnetMask().toInt() == mask.toInt() || entry->getEigrpRoutingEntryCount() == 0)
                continue;
            if (!best || entry->getFeasibleDistance() < best->getFeasibleDistance())
                best = entry;
        }
        if (!m_severalMajorNetworks && !m_ports.empty()
            && m_ports.front()->getIpAddress().getClassfulNetwork().toInt() == network.toInt() && best
            && best->getFeasibleDistance() != kInfinity)
            return;
    }
    CEigrpInternal tlv(CIpAddress::nullAddress(), network, static_cast<std::uint8_t>(mask.getMaskBits()));
    if (best) {
        const CEigrpInternal* from = best->getEigrpRoutingEntryAt(0)->getTlv();
        tlv.setBandwidth(from->getBandwidth());
        tlv.setMtu(from->getMtu());
        tlv.setReliability(from->getReliability());
        tlv.setLoad(from->getLoad());
        tlv.setDelay(from->getDelay());
    } else {
        tlv.makeUnreachable();
    }
    CEigrpRoutingEntry* route = routeFromTlv(tlv, m_nullPort);
    // Distance 5 places the summary behind a connected network, which has 0, and ahead of internal
    // EIGRP routes with 90.
    route->setAdminDistance(5);
    if (best)
        route->setReportedDistance(0);
    else
        route->makeUnreachable();
    findFeasibleSuccessor(route, neighbor, false, true, frame);
}

// ---- configuration ----

void CEigrpProcess::setVariance(int variance)
{
    if (static_cast<std::uint32_t>(variance) == m_variance)
        return;
    m_variance = static_cast<std::uint32_t>(variance);
    resetNeighbors();
}

// The weights go out in hellos and must match on both sides. After a change the neighbours are
// dropped, and an adjacency forms again only with routers that use the same five values.
void CEigrpProcess::setMetricWeights(std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5)
{
    if (m_k[0] == k1 && m_k[1] == k2 && m_k[2] == k3 && m_k[3] == k4 && m_k[4] == k5)
        return;
    m_k[0] = k1;
    m_k[1] = k2;
    m_k[2] = k3;
    m_k[3] = k4;
    m_k[4] = k5;
    resetNeighbors();
}

void CEigrpProcess::setAutoSummary(bool on)
{
    if (on == m_autoSummary)
        return;
    m_autoSummary = on;
    resetNeighbors();
}

// Adjacencies are reset only if the port reports a change, so entering the same summary again does
// not disturb them. The result tells the caller whether there was one.
bool CEigrpProcess::addSummaryAddress(Port::CRouterPort* port, CSummaryAddress* summary)
{
    if (!port || !summary)
        return false;
    const bool changed = port->addEigrpSummaryAddress(static_cast<std::uint16_t>(m_asNumber), summary);
    if (changed)
        resetNeighbors();
    return changed;
}

void CEigrpProcess::removeSummaryAddress(Port::CRouterPort* port, const CSummaryAddress& summary)
{
    if (port && port->removeEigrpSummaryAddress(static_cast<std::uint16_t>(m_asNumber), &summary))
        resetNeighbors();
}

bool CEigrpProcess::hasDefaultMetricWeights() const
{
    return m_k[0] == 1 && m_k[1] == 0 && m_k[2] == 1 && m_k[3] == 0 && m_k[4] == 0;
}

// Ends all adjacencies on both sides after a configuration change. A last hello with weights of
// 255 makes receivers using other weights drop us in processHello, instead of waiting for the hold
// time. Then our own side is cleared, and later hellos build the adjacencies anew.
void CEigrpProcess::resetNeighbors()
{
    const std::vector<Port::CRouterPort*> ports = m_ports;
    for (Port::CRouterPort* port : ports) {
        // The hello shows the next sequence number without using it up. Receivers handle hellos
        // before they look at sequence numbers, so no gap or duplicate arises.
        CEigrpPacket hello(CEigrpPacket::kHello, m_nextSequence, 0, m_asNumber);
        hello.addTlv(new CEigrpParameters(255, 255, 255, 255, 255,
            port->getEigrpHoldTime(static_cast<std::uint16_t>(m_asNumber))));
        hello.addTlv(new CEigrpSoftwareVersion());
        Param::CIpParam destination;
        destination.setDestination(getMulticastAddress());
        Traffic::CFrameInstance* frame = openEvent("224.0.0.10");
        fillInPortName(
            Traffic::addStep(frame, CEigrpProcess_k_value_mismatch_hello), "[[PORT_NAME]]", port);
        processSend(&hello, port, &destination, nullptr, frame);
        closeEvent(frame);
    }
    // Takes the first neighbour each time, since linkDown removes it from the table and the next
    // one moves up. The loop ends because each call removes one.
    while (m_neighbors->getNeighborCount() > 0)
        linkDown(m_neighbors->getNeighborAt(0));
    refreshEventList();
}

// ---- check tree ----

namespace {

Activity::CTreeNode* itemNode(const Activity::CCheckItem& item, const QString& value, bool translate)
{
    return new Activity::CTreeNode(Activity::eRoutingClass, item.label(), item.key(), value, translate);
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A value resolved on the node takes precedence and is compared with this process alone. Only when
// the node has none are the two processes compared with each other.
bool matches(const Activity::CTreeNode* child, const QString& mine, const QString& theirs)
{
    const QString resolved = child->getResolvedValue();
    if (!resolved.isEmpty())
        return Activity::compareWithVariable(resolved, mine);
    return mine == theirs;
}

// The address of a "network wildcard" text; false when it does not parse.
bool statementOf(const QString& text, CIpAddress& address, CIpAddress& wildcard)
{
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 2 || !CIpAddress::isValidAddress(fields[0].toStdString())
        || !CIpAddress::isValidAddress(fields[1].toStdString()))
        return false;
    address = CIpAddress(fields[0].toStdString());
    wildcard = CIpAddress(fields[1].toStdString());
    return true;
}

} // namespace

// Builds the tree of settings that can be checked: automatic summary, network statements, passive
// interfaces and variance. Networks appear with the wildcard the user typed, the form statementOf
// reads back. The process keeps no pointer to the tree it returns.
Activity::CTreeNode* CEigrpProcess::compare()
{
    QString label = itemAutonomousSystem.label();
    label.replace(QStringLiteral("[[AS]]"), QString::number(m_asNumber));
    auto* root = new Activity::CTreeNode(Activity::eRoutingClass, label, QString::number(m_asNumber), QString(), false);
    root->addChild(itemNode(itemAutoSummary, flagText(m_autoSummary), true));
    Activity::CTreeNode* networks = itemNode(itemNetworks, QString(), false);
    for (int i = 0; i < getNetworkCount(); ++i) {
        const CIpNetwork shown = getNetworkAt(i);
        const QString text = QString::fromStdString(shown.getAddress().toString() + " " + shown.getMask().toString());
        networks->addChild(new Activity::CTreeNode(Activity::eRoutingClass, text, text, text, true));
    }
    root->addChild(networks);
    Activity::CTreeNode* passive = itemNode(itemPassiveInterface, QString(), false);
    passive->addChild(itemNode(itemDefault, flagText(m_passiveDefault), true));
    for (const Port::CRouterPort* port : routerPorts()) {
        const QString name = QString::fromStdString(port->getName());
        passive->addChild(new Activity::CTreeNode(Activity::eRoutingClass, name, name, name, true));
    }
    root->addChild(passive);
    Activity::CTreeNode* metrics = itemNode(itemMetrics, QString(), false);
    metrics->addChild(itemNode(itemVariance, QString::number(m_variance), true));
    root->addChild(metrics);
    return root;
}

// Marks each known item as right or wrong for this process, measured against the node's own value
// or the other process. Items are recognised by their key, and unknown ones are left untouched.
// Without a node, or with something other than an EIGRP process, nothing is marked.
void CEigrpProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* otherComparable)
{
    auto* other = dynamic_cast<CEigrpProcess*>(otherComparable);
    if (!node || !other)
        return;
    const auto varianceItem = [&](Activity::CTreeNode* child) {
        child->setChecked(
            matches(child, QString::number(m_variance), QString::number(other->m_variance)));
    };
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& text = child->getText();
        if (text == itemAutoSummary.key()) {
            child->setChecked(matches(child, flagText(m_autoSummary), flagText(other->m_autoSummary)));
        } else if (text == itemPassiveInterface.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* item = child->getChild(j);
                if (item->getText() == itemDefault.key()) {
                    item->setChecked(matches(item, flagText(m_passiveDefault), flagText(other->m_passiveDefault)));
                    continue;
                }
                const std::string name = item->getText().toStdString();
                auto* mine = getDevice() ? routerPortOf(getDevice()->getPort(name)) : nullptr;
                auto* theirs = other->getDevice() ? routerPortOf(other->getDevice()->getPort(name)) : nullptr;
                const auto as = static_cast<std::int32_t>(m_asNumber);
                // The port has to exist as a router port on both devices; if it is missing on
                // either, the item counts as wrong. Passive state is read under this process's AS
                // number on both sides.
                item->setChecked(mine && theirs && mine->isEigrpPassive(as) == theirs->isEigrpPassive(as));
            }
        } else if (text == itemNetworks.key()) {
            // An empty list of statements asks for nothing and therefore counts as met.
            if (child->getChildCount() == 0) {
                child->setChecked(true);
                continue;
            }
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* item = child->getChild(j);
                const QString resolved = item->getResolvedValue();
                CIpAddress address;
                CIpAddress wildcard;
                if (!statementOf(resolved.isEmpty() ? item->getText() : resolved, address, wildcard))
                    continue;
                item->setChecked(isCoveredByNetwork(address, ~wildcard));
            }
        } else if (text == itemMetrics.key()) {
            child->setChecked(std::equal(std::begin(m_k), std::end(m_k), std::begin(other->m_k)));
            // The variance item sits under the weights.
            for (int j = 0; j < child->getChildCount(); ++j) {
                if (child->getChild(j)->getText() == itemVariance.key())
                    varianceItem(child->getChild(j));
            }
        } else if (text == itemVariance.key()) {
            varianceItem(child);
        }
    }
}

// Applies the values stored in a tree to this process. Items without a value leave the setting
// alone. The setters ignore unchanged values and addNetwork ignores known statements, so applying
// the same tree again does not reset the neighbours.
void CEigrpProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    const auto applyVariance = [this](const Activity::CTreeNode* child) {
        const QString value = child->getResolvedValue();
        bool ok = false;
        // A text that is not an unsigned number, such as "abc" or "-1", clears ok and leaves the
        // variance as it is.
        const unsigned int variance = value.toUInt(&ok);
        if (!value.isEmpty() && ok)
            setVariance(static_cast<int>(variance));
    };
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& text = child->getText();
        if (text == itemAutoSummary.key()) {
            const QString value = child->getResolvedValue();
            if (!value.isEmpty())
                setAutoSummary(value.toInt() > 0);
        } else if (text == itemNetworks.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString value = child->getChild(j)->getResolvedValue();
                CIpAddress address;
                CIpAddress wildcard;
                if (!value.isEmpty() && statementOf(value, address, wildcard))
                    addNetwork(CIpNetwork(address, wildcard));
            }
        } else if (text == itemVariance.key()) {
            applyVariance(child);
        } else if (text == itemMetrics.key()) {
            // Variance is accepted both here, beneath the metrics item, and directly under the
            // node, as in compareWith.
            for (int j = 0; j < child->getChildCount(); ++j) {
                if (child->getChild(j)->getText() == itemVariance.key())
                    applyVariance(child->getChild(j));
            }
        }
    }
}

} // namespace Eigrp
