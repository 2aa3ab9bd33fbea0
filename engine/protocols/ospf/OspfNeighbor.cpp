/*
 * Runs the conversation with one OSPF neighbour on one port, from first hello to full adjacency.
 * Hellos and database descriptions feed processEvent, which makes most of the state changes and
 * has our LSAs rebuilt around the full state. Two lists carry the work: m_requests holds headers
 * we lack, filled by processDbd and emptied as LSAs arrive; m_retransmissions holds LSAs queued by
 * prepareFlood until they are acknowledged. Outgoing packets pass through sendPacket, which stamps
 * them and keeps the last description for resending. Comparisons such as m_state <= kTwoWay need
 * the states numbered in order of progress.
 */
#include "engine/protocols/ospf/OspfNeighbor.h"

#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/Random.h"
#include "engine/core/TypeCast.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfDebug.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfProcess.h"

#include <algorithm>
#include <cstdio>

namespace Ospf {

using namespace Catalogue::Ospf;

namespace {

// Sequence number, checksum and age are left out on purpose, so two instances of one LSA match
// here.
bool sameIdentity(const COspfLSAHeader& a, const COspfLSAHeader& b)
{
    return a.getType() == b.getType() && a.getLinkStateId() == b.getLinkStateId()
        && a.getAdvertisingRouter() == b.getAdvertisingRouter();
}

// The width is a minimum, filled with zeros: 2 with width 2 gives 02, while 0x1a2b with width 0
// gives 1a2b.
std::string hexField(std::uint32_t value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*x", width, value);
    return text;
}

} // namespace

COspfNeighbor::COspfNeighbor(const CIpAddress& address, Port::CRouterPort* port, COspfProcess* process, COspfArea* area)
    : m_address(address)
    , m_port(port)
    , m_process(process)
    , m_area(area)
{
    if (port && port->isSerial() && !port->isPointToPointFrameRelay())
        m_stateChanges = 2;
    m_upTimeStamp = upTime();
    // This is only our opening offer; if we become the slave, processDbd replaces it with the
    // master's number.
    m_ddSequence = static_cast<std::uint32_t>(Util::random());
}

COspfNeighbor::~COspfNeighbor()
{
    // The event still uses the port and the process, and the area too if the neighbour was full,
    // so all three must outlive this object.
    if (m_state != 0)
        processEvent(kInterfaceDown);
    m_deadTimer.cancel();
    clearLinkStateLists();
    // These timers call back into this object, so none of them may fire once it is gone.
    stopDbdRetransmitTimer();
    stopLsuRetransmitTimer();
    stopLsrRetransmitTimer();
}

std::uint64_t COspfNeighbor::upTime() const
{
    Device::CDevice* device = m_process->getDevice();
    return device ? device->getUpTime() : 0;
}

// ---- texts ----

std::string COspfNeighbor::stateName(int state)
{
    switch (state) {
    case kAttempt:
        return "ATTEMPT";
    case kInit:
        return "INIT";
    case kTwoWay:
        return "2WAY";
    case kExStart:
        return "EXSTART";
    case kExchange:
        return "EXCHANGE";
    case kLoading:
        return "LOADING";
    case kFull:
        return "FULL";
    // kDown has no case of its own and ends up here with any value not listed.
    default:
        return "DOWN";
    }
}

std::string COspfNeighbor::getStateName() const
{
    return stateName(m_state);
}

std::string COspfNeighbor::getUpTimeText() const
{
    // The division drops the remainder: 61500 elapsed is passed on as 61.
    return formatDuration(static_cast<long long>((upTime() - m_upTimeStamp) / 1000));
}

std::string COspfNeighbor::getDeadTimeText() const
{
    return formatDuration(static_cast<long long>(m_deadTimer.getRemainingTime() / 1000));
}

std::string COspfNeighbor::getLastUpdateText() const
{
    return formatDuration(static_cast<long long>((upTime() - m_lastUpdate) / 1000));
}

bool COspfNeighbor::eventsOn() const
{
    return m_process->isEventsDebugOn();
}

bool COspfNeighbor::adjacencyOn() const
{
    return m_process->isAdjacencyDebugOn();
}

void COspfNeighbor::debug(bool enabled, const std::string& text) const
{
    m_process->debug(enabled, text);
}

void COspfNeighbor::adjacency(bool always, const std::string& tail) const
{
    // Detail mode enables the message for each change reported here, plain mode only for those
    // marked always, which are the moves to full and to down. Any other mode enables none.
    const std::uint32_t mode = m_process->getLogAdjacencyChanges();
    debug(mode == COspfProcess::kLogDetail || (always && mode == COspfProcess::kLogOn),
        " %OSPF-5-ADJCHG: Process " + std::to_string(m_process->getProcessId()) + ", Nbr " + m_routerId.toString()
            + " on " + m_port->getName() + tail);
}

std::string COspfNeighbor::ddText(const char* verb, const COspfDDPacket& packet) const
{
    return std::string(verb) + m_routerId.toString() + " on " + m_port->getName() + " seq 0x"
        + hexField(packet.getSequenceNumber(), 0) + " opt 0x" + hexField(packet.getOptions(), 2) + " flag 0x"
        + hexField(packet.getFlags(), 0) + " len " + std::to_string(packet.getSize());
}

// ---- hellos ----

void COspfNeighbor::updateFromHello(const COspfHelloPacket& hello)
{
    m_routerId = hello.getRouterId();
    m_areaId = hello.getAreaId();
    m_priority = hello.getRouterPriority();
    m_deadInterval = static_cast<std::uint16_t>(hello.getRouterDeadInterval() & 0xFFFF);
    m_options = hello.getOptions();
    m_declaredDr = hello.getDesignatedRouter();
    m_declaredBdr = hello.getBackupDesignatedRouter();
}

// Must be asked before processHello sees the same hello: that call overwrites the stored priority
// and declared routers, after which the answer would be false.
bool COspfNeighbor::isNeighborChange(const COspfHelloPacket& hello) const
{
    return hello.getRouterPriority() != m_priority || hello.getDesignatedRouter() != m_declaredDr
        || hello.getBackupDesignatedRouter() != m_declaredBdr;
}

void COspfNeighbor::processHello(const COspfHelloPacket& hello)
{
    updateFromHello(hello);
    // Once the neighbour is past INIT a hello only refreshes the stored fields, and the neighbour
    // list is not looked at again.
    if (m_state <= kInit) {
        bool listed = false;
        for (int i = 0; i < hello.getNeighborCount() && !listed; ++i)
            listed = hello.getNeighbor(i) == m_process->getRouterId();
        // Our own router ID in the neighbour's list proves that it hears us, so traffic passes
        // both ways.
        if (listed) {
            debug(eventsOn(), " OSPF: 2 Way Communication to " + m_routerId.toString() + " on " + m_port->getName()
                    + ", state 2WAY");
            // The state is set before the event is raised, so the event finds 2WAY and either
            // starts an exchange or changes nothing; the move to 2WAY is thus counted once.
            m_state = kTwoWay;
            ++m_stateChanges;
            adjacency(false, " from INIT to 2WAY, 2-Way Received");
            processEvent(kTwoWayReceived);
        }
    }
    debug(eventsOn(), " OSPF: End of hello processing");
}

// ---- the state machine ----

bool COspfNeighbor::adjacencyWanted(bool useDeclared) const
{
    const CIpAddress own = m_port->getIpAddress();
    const CIpAddress dr = m_port->getDesignatedRouter();
    const CIpAddress bdr = m_port->getBackupDesignatedRouter();
    // On a shared network, two routers that are neither designated nor backup stay in 2WAY. An
    // exchange is wanted if we hold one of the roles, the neighbour does, or the link is
    // point-to-point.
    if (dr == own || bdr == own || m_port->getOspfNetworkType() == Port::CRouterPort::eOspfPointToPoint)
        return true;
    // The declared roles come from the neighbour's last hello, the others from our port.
    // kTwoWayReceived asks with the declared ones and startExchange asks again with the port's, so
    // both views must agree before the first description goes out.
    if (useDeclared)
        return m_address == m_declaredDr || m_address == m_declaredBdr;
    return dr == m_address || bdr == m_address;
}

void COspfNeighbor::processEvent(int event)
{
    // Kept from before the switch, because the rebuild at the end also depends on whether full was
    // left.
    const int old = m_state;
    switch (event) {
    case kTwoWayReceived:
        if (m_state <= kTwoWay) {
            if (adjacencyWanted(true)) {
                startExchange();
            } else if (m_state != kTwoWay) {
                m_state = kTwoWay;
                ++m_stateChanges;
                adjacency(false, " from INIT to 2WAY, 2-Way Received");
            }
        }
        break;
    case kAdjOk:
        startExchange();
        break;
    case kNegotiationDone:
        if (m_state == kExStart) {
            m_state = kExchange;
            ++m_stateChanges;
            adjacency(false, " from EXSTART to EXCHANGE, Negotiation Done");
            // Cleared for each new exchange, or the master would skip its closing description the
            // second time.
            m_finalDdSent = false;
        }
        break;
    case kExchangeDone:
        debug(eventsOn() || adjacencyOn(), " Exchange Done with " + m_routerId.toString() + " on " + m_port->getName());
        if (m_state == kExchange || m_state == kLoading) {
            // With nothing left to request, LOADING is skipped and the neighbour is full at once.
            if (m_requests.empty()) {
                adjacency(true, m_state == kExchange ? " from EXCHANGE to FULL, Exchange Done"
                                                     : " from LOADING to FULL, Loading Done");
                m_state = kFull;
                // Two changes are added so that the direct way to full counts the same as the one
                // through LOADING, which adds one on entering and one on leaving.
                m_stateChanges = static_cast<std::uint16_t>(m_stateChanges + 2);
            } else {
                // Stopping the timer also sets the resend counter back to 1 for this round of
                // requests.
                stopLsrRetransmitTimer();
                m_state = kLoading;
                adjacency(false, " from EXCHANGE to LOADING, Exchange Done");
                sendLsr();
                startLsrRetransmitTimer();
                ++m_stateChanges;
            }
        }
        break;
    case kBadLsReq:
    case kSeqNumberMismatch:
        // Before EXCHANGE there is no negotiated session to throw away, so the event is ignored.
        if (m_state == kExchange || m_state == kLoading || m_state == kFull)
            restartExchange();
        break;
    case kLoadingDone:
        if (m_state == kLoading) {
            debug(eventsOn() || adjacencyOn(), " Synchronized with with " + m_routerId.toString() + " on "
                    + m_port->getName() + ", state FULL");
            adjacency(true, " from LOADING to FULL, Loading Done");
            m_state = kFull;
            ++m_stateChanges;
        }
        break;
    case kInterfaceDown:
        debug(eventsOn(), " OSPF: Neighbor change Event on interface " + m_port->getName());
        adjacency(true, " from " + getStateName() + " to Down: Interface down or detached");
        m_state = kDown;
        break;
    default:
        break;
    }
    // Gaining or losing a full adjacency changes what we advertise, so the router LSA is rebuilt,
    // and the network LSA as well where our port is the designated router. An event that leaves a
    // full neighbour full passes this test too.
    if (old == kFull || m_state == kFull) {
        COspfDatabase& database = m_area->getDatabase();
        database.buildRouterLsa();
        if (m_port->getOspfInterfaceState() == Port::CRouterPort::eOspfDr)
            database.buildNetworkLsa(m_port);
    }
}

void COspfNeighbor::restartExchange()
{
    // startExchange sends an opening description only from 2WAY or below, so the state has to go
    // back first. If the adjacency is no longer wanted, the neighbour simply stays in 2WAY.
    m_state = kTwoWay;
    // The new number keeps packets of the abandoned exchange from matching the new one.
    ++m_ddSequence;
    m_slave = false;
    clearLinkStateLists();
    stopDbdRetransmitTimer();
    stopLsuRetransmitTimer();
    startExchange();
}

COspfDDPacket COspfNeighbor::newDd(bool init, bool more, bool master, std::uint32_t sequence) const
{
    COspfDDPacket packet;
    packet.setInterfaceMtu(static_cast<std::uint16_t>(m_port->getMtu()));
    packet.setInit(init);
    packet.setMore(more);
    packet.setMaster(master);
    packet.setSequenceNumber(sequence);
    return packet;
}

// The whole database goes into one packet, so a single description carries our complete summary
// and the later ones can be empty.
void COspfNeighbor::addDatabaseHeaders(COspfDDPacket& packet) const
{
    const COspfDatabase& database = m_area->getDatabase();
    for (int i = 0; i < database.getLsaCount(); ++i)
        packet.addHeader(database.getLsaHeaderAt(i));
}

// Works in both directions: from 2WAY or below it opens an exchange if the port's current roles
// call for one, and from a later state it falls back to 2WAY once they no longer do. A later state
// that still wants the adjacency is left alone.
void COspfNeighbor::startExchange()
{
    if (m_state <= kTwoWay) {
        if (!adjacencyWanted(false))
            return;
        // Init, more and master with no headers is exactly the opening form that processDbd looks
        // for in EXSTART.
        COspfDDPacket first = newDd(true, true, true, m_ddSequence);
        adjacency(false, " from 2WAY to EXSTART, AdjOK?");
        m_state = kExStart;
        ++m_stateChanges;
        sendPacket(first);
        startDbdRetransmitTimer();
        return;
    }
    if (!adjacencyWanted(false)) {
        m_state = kTwoWay;
        ++m_stateChanges;
        clearLinkStateLists();
        stopDbdRetransmitTimer();
        stopLsuRetransmitTimer();
    }
}

// Only the slave answers a repeated description, by sending its last reply again. The master does
// nothing here, since its own timer does its resending.
void COspfNeighbor::resendLastDd()
{
    if (m_slave && m_lastDdSent->getInterfaceMtu() != 0) {
        // The copy is needed because sendPacket replaces m_lastDdSent, which would destroy the
        // packet while it is still being sent.
        COspfDDPacket again(*m_lastDdSent);
        sendPacket(again);
        startDbdRetransmitTimer();
    }
}

// False means that the packet did not fit and the exchange was restarted; repeats and packets
// ignored in an early state give true. The state tests are separate ifs rather than a chain,
// because one packet can carry the neighbour through several states in a single call.
bool COspfNeighbor::processDbd(const COspfDDPacket& packet)
{
    m_lastUpdate = upTime();
    debug(eventsOn() || adjacencyOn(), ddText(" OSPF: Rcv DBD from ", packet) + "  mtu "
            + std::to_string(packet.getInterfaceMtu()) + " state " + getStateName());
    // A description from a neighbour still in INIT shows that it already knows us, so it counts as
    // two-way contact. If that opens an exchange, the same packet is then judged in EXSTART.
    if (m_state == kInit)
        processEvent(kTwoWayReceived);
    if (m_state == kTwoWay) {
        debug(adjacencyOn(), " OSPF: Nbr state is 2WAY");
        return true;
    }
    if (m_state < kTwoWay)
        return true;
    if (m_state == kExStart) {
        bool negotiated = false;
        if (packet.isInit() && packet.isMore() && packet.isMaster() && packet.getHeaderCount() == 0) {
            if (m_process->getRouterId().toInt() < packet.getRouterId().toInt()) {
                m_slave = true;
                m_ddSequence = packet.getSequenceNumber();
                debug(eventsOn() || adjacencyOn(), " OSPF: NBR Negotiation Done. We are the SLAVE");
                negotiated = true;
            } else {
                m_slave = false;
                debug(eventsOn() || adjacencyOn(), " OSPF: First DBD and we are not SLAVE");
            }
        } else if (!packet.isInit() && !packet.isMaster() && packet.getSequenceNumber() == m_ddSequence) {
            // A reply without init and master that repeats our own number shows that the neighbour
            // has accepted the slave role.
            m_slave = false;
            debug(eventsOn() || adjacencyOn(), " OSPF: NBR Negotiation Done. We are the MASTER");
            negotiated = true;
        }
        if (!negotiated)
            return true;
        stopDbdRetransmitTimer();
        processEvent(kNegotiationDone);
        // The slave answers at once with all its headers under the master's number. The master
        // goes on into the EXCHANGE block instead, because the packet in hand is already the
        // slave's first reply.
        if (m_slave && m_state == kExchange) {
            m_lastDdReceived = std::make_unique<COspfDDPacket>(packet);
            COspfDDPacket reply = newDd(false, true, false, packet.getSequenceNumber());
            addDatabaseHeaders(reply);
            sendPacket(reply);
            startDbdRetransmitTimer();
            return true;
        }
    }
    if (m_state == kExchange) {
        // Repeats have to be caught before the sequence test: they carry a number already dealt
        // with, which would count as a mismatch and restart the exchange.
        if (packet.isDuplicateOf(*m_lastDdReceived)) {
            resendLastDd();
            return true;
        }
        // The master numbers each round and the slave echoes it. A slave that has answered 100
        // expects 101 next, while a master that has sent 101 expects 101 back.
        const bool badSequence = m_slave ? packet.getSequenceNumber() != m_ddSequence + 1
                                         : packet.getSequenceNumber() != m_ddSequence;
        // Just one end may be master, so the packet's master flag must be set when we are the
        // slave and clear when we are not.
        if (packet.isMaster() != m_slave || packet.isInit() || badSequence) {
            processEvent(kSeqNumberMismatch);
            return false;
        }
        stopDbdRetransmitTimer();
        m_lastDdReceived = std::make_unique<COspfDDPacket>(packet);
        const COspfDatabase& database = m_area->getDatabase();
        for (int i = 0; i < packet.getHeaderCount(); ++i) {
            const COspfLSAHeader header = packet.getHeader(i);
            // Headers without a match in the area database are only noted here; they are requested
            // when the exchange is done.
            if (!database.findLsaByHeader(header))
                m_requests.push_back(header);
        }
        if (m_slave) {
            m_ddSequence = packet.getSequenceNumber();
            // The slave listed its whole database in its first reply, so the later ones are empty
            // and say that no more follows.
            COspfDDPacket reply = newDd(false, false, false, m_ddSequence);
            sendPacket(reply);
            startDbdRetransmitTimer();
        } else {
            // With 100 negotiated, the slave's headers arrive under 100 and ours go out under 101.
            // Its empty reply to that brings our closing packet under 102, and the answer to 102
            // ends the exchange.
            ++m_ddSequence;
            if (packet.isMore()) {
                COspfDDPacket reply = newDd(false, true, true, m_ddSequence);
                addDatabaseHeaders(reply);
                sendPacket(reply);
                startDbdRetransmitTimer();
            } else if (!m_finalDdSent) {
                COspfDDPacket reply = newDd(false, false, true, m_ddSequence);
                sendPacket(reply);
                startDbdRetransmitTimer();
                m_finalDdSent = true;
                // Leaves before kExchangeDone is raised, because the slave has yet to answer the
                // closing packet. With m_finalDdSent set, that answer passes on to the event.
                return true;
            }
        }
        if (!packet.isMore())
            processEvent(kExchangeDone);
    }
    // The packet that has just ended the exchange reaches this test too and is compared with the
    // copy of itself stored above. Any other new description means that the neighbour has started
    // over, so we do the same.
    if (m_state == kLoading || m_state == kFull) {
        if (packet.isDuplicateOf(*m_lastDdReceived)) {
            resendLastDd();
            return true;
        }
        processEvent(kSeqNumberMismatch);
        return false;
    }
    return true;
}

// ---- sending ----

void COspfNeighbor::sendLsr()
{
    COspfLSRPacket request;
    // The list stays untouched until the LSAs arrive, so a resend asks only for what is still
    // lacking.
    for (const COspfLSAHeader& header : m_requests)
        request.addRequest(COspfLSR(header));
    sendPacket(request);
}

void COspfNeighbor::sendPacket(COspfPacket& packet)
{
    // Stamped first, so that the copy kept for resending and the debug texts show the packet as it
    // is sent.
    stampPacketHeader(*m_process, *m_area, *m_port, packet);
    const Traffic::CFlowChartNode* second = nullptr;
    switch (packet.getType()) {
    case COspfPacket::kDatabaseDescription:
        if (auto* dd = Util::typeCast<COspfDDPacket>(&packet)) {
            m_lastDdSent = std::make_unique<COspfDDPacket>(*dd);
            debug(eventsOn() || adjacencyOn(), ddText(" OSPF: Send DBD to ", *dd));
        }
        second = &COspfNeighbor_send_dd_packet;
        break;
    case COspfPacket::kLinkStateRequest:
        debug(adjacencyOn(), " OSPF: Database request to " + m_routerId.toString());
        debug(eventsOn() || adjacencyOn(), " OSPF: sent LS REQ packet to " + m_address.toString() + ", length "
                + std::to_string(packet.getSize() - COspfPacket::kHeaderSize));
        second = &COspfNeighbor_send_lsr_packet;
        break;
    case COspfPacket::kLinkStateUpdate:
        second = &COspfNeighbor_send_lsu_packet;
        break;
    case COspfPacket::kLinkStateAck:
        second = &COspfNeighbor_send_ack_packet;
        break;
    default:
        break;
    }
    m_process->sendOwnPacket(packet, m_port, m_address, COspfNeighbor_send_packet, second);
}

// ---- retransmission timers ----

void COspfNeighbor::startDbdRetransmitTimer()
{
    // Moving a pending timer later gives what a new one would, without making one.
    if (!m_dbdTimer.restart(static_cast<std::int64_t>(kRetransmitMs)))
        m_dbdTimer.start(new CTimer(static_cast<std::int64_t>(kRetransmitMs), this, &COspfNeighbor::onDbdRetransmitTimer, true));
}

void COspfNeighbor::stopDbdRetransmitTimer()
{
    m_dbdTimer.cancel();
    // The DBD and LSR timers share this counter, which only numbers the resends in the debug text;
    // LSU resends are counted in m_lsuRetransmissions.
    m_retransmitCounter = 1;
}

void COspfNeighbor::startLsrRetransmitTimer()
{
    // Moving a pending timer later gives what a new one would, without making one.
    if (!m_lsrTimer.restart(static_cast<std::int64_t>(kRetransmitMs)))
        m_lsrTimer.start(new CTimer(static_cast<std::int64_t>(kRetransmitMs), this, &COspfNeighbor::onLsrRetransmitTimer, true));
}

void COspfNeighbor::stopLsrRetransmitTimer()
{
    m_lsrTimer.cancel();
    m_retransmitCounter = 1;
}

void COspfNeighbor::startLsuRetransmitTimer()
{
    // Moving a pending timer later gives what a new one would, without making one.
    if (!m_lsuTimer.restart(static_cast<std::int64_t>(kRetransmitMs)))
        m_lsuTimer.start(new CTimer(static_cast<std::int64_t>(kRetransmitMs), this, &COspfNeighbor::onLsuRetransmitTimer, true));
}

void COspfNeighbor::stopLsuRetransmitTimer()
{
    m_lsuTimer.cancel();
}

void COspfNeighbor::onDbdRetransmitTimer()
{
    // A timer left running after the exchange ends does nothing here and is not started again.
    if (m_state != kExStart && m_state != kExchange)
        return;
    debug(eventsOn(), " OSPF: Retransmitting DBD to " + m_routerId.toString() + " on " + m_port->getName() + " ["
            + std::to_string(m_retransmitCounter) + "]");
    ++m_retransmitCounter;
    COspfDDPacket again(*m_lastDdSent);
    sendPacket(again);
    startDbdRetransmitTimer();
}

void COspfNeighbor::onLsrRetransmitTimer()
{
    // The resending ends by itself when the last request is met or the state has moved on.
    if (m_state != kLoading || m_requests.empty())
        return;
    debug(eventsOn(), " OSPF: Retransmitting LSR to " + m_routerId.toString() + " on " + m_port->getName() + " ["
            + std::to_string(m_retransmitCounter) + "]");
    ++m_retransmitCounter;
    sendLsr();
    startLsrRetransmitTimer();
}

void COspfNeighbor::onLsuRetransmitTimer()
{
    m_lastScanLength = static_cast<std::uint32_t>(m_retransmissions.size());
    m_lastScanTime = 0;
    // An empty list ends the cycle: the timer stays off until prepareFlood queues another LSA.
    if (m_retransmissions.empty()) {
        m_lsuRetransmissions = 0;
        return;
    }
    const std::uint64_t started = upTime();
    ++m_lsuRetransmissions;
    m_maxScanLength = std::max(m_maxScanLength, m_lastScanLength);
    COspfLSUPacket update;
    for (auto& lsa : m_retransmissions) {
        // The held LSA may sit in several neighbours' lists at once, so it is replaced by an aged
        // clone and not changed in place. Each resend adds 5 to the age up to kMaxAge, so 3598
        // becomes 3600.
        std::unique_ptr<COspfLSA> aged(lsa->clone());
        aged->header().setAge(static_cast<std::uint16_t>(std::min<int>(lsa->getAge() + 5, kMaxAge)));
        lsa = std::move(aged);
        update.addLsa(lsa);
    }
    sendPacket(update);
    startLsuRetransmitTimer();
    m_lastScanTime = (upTime() - started) / 10;
    m_maxScanTime = std::max(m_maxScanTime, m_lastScanTime);
}

void COspfNeighbor::clearLinkStateLists()
{
    m_requests.clear();
    m_retransmissions.clear();
}

// ---- link-state receipt ----

bool COspfNeighbor::processLsr(const COspfLSRPacket& packet)
{
    m_lastUpdate = upTime();
    // Until EXCHANGE the neighbour has not been shown our headers, so a request is ignored.
    if (m_state < kExchange)
        return true;
    COspfLSUPacket update;
    const COspfDatabase& database = m_area->getDatabase();
    for (int i = 0; i < packet.getRequestCount(); ++i) {
        const COspfLSA* lsa = database.findLsaByRequest(packet.getRequest(i));
        // One request we cannot meet fails the whole packet: the event restarts the exchange, and
        // the LSAs gathered so far are not sent.
        if (!lsa) {
            processEvent(kBadLsReq);
            return false;
        }
        update.addLsa(*lsa);
    }
    if (update.getLsaCount() > 0)
        sendPacket(update);
    return true;
}

bool COspfNeighbor::processLsu(const CIpAddress& source, const COspfLSUPacket& packet)
{
    m_lastUpdate = upTime();
    if (m_state <= kExStart)
        return true;
    for (int i = 0; i < packet.getLsaCount(); ++i) {
        const COspfLSA& lsa = *packet.getLsa(i);
        // processLsa behaves differently for a requested LSA, so the request may be taken off the
        // list only afterwards.
        processLsa(source, lsa);
        const auto it = std::find_if(m_requests.begin(), m_requests.end(),
            [&](const COspfLSAHeader& request) { return sameIdentity(request, lsa.getHeader()); });
        // prepareFlood may have removed the request already, so finding none is normal.
        if (it != m_requests.end())
            m_requests.erase(it);
    }
    // During EXCHANGE an empty list proves nothing, as more headers may follow; only in LOADING
    // does it mean that the databases agree.
    if (m_requests.empty() && m_state == kLoading)
        processEvent(kLoadingDone);
    return true;
}

int COspfNeighbor::findRequest(const COspfLSA& lsa) const
{
    for (std::size_t i = 0; i < m_requests.size(); ++i) {
        if (sameIdentity(m_requests[i], lsa.getHeader()))
            return static_cast<int>(i);
    }
    return -1;
}

// Compares the LSA with our copy in a fixed order. A newer one is flooded and installed, one that
// we requested but that is not newer restarts the exchange, the same instance is acknowledged, and
// an older one is answered with our copy.
bool COspfNeighbor::processLsa(const CIpAddress& source, const COspfLSA& lsa)
{
    // Refused before it is flooded: an LSA no database here can hold would only circle unacknowledged.
    if (!COspfDatabase::isSupported(lsa))
        return false;
    // Read before flooding, since prepareFlood can take the request off the list while installLsa
    // still needs the answer.
    const bool requested = findRequest(lsa) != -1;
    COspfDatabase& database = m_area->getDatabase();
    // An LSA at kMaxAge is on its way out. If we hold no copy and no neighbour is exchanging,
    // there is nothing to remove, so an acknowledgement is enough.
    if (lsa.getAge() == kMaxAge && !database.findLsa(lsa) && m_area->getExchangingNeighborCount() == 0) {
        sendAck(lsa.getHeader());
        return true;
    }
    std::uint64_t installed = 0;
    std::uint8_t arrival = 0;
    const COspfLSA* copy = database.findLsaWithArrival(lsa, installed, arrival);
    const int interfaceState = m_port->getOspfInterfaceState();
    if (!copy || lsa.isNewerThan(*copy)) {
        // A newer instance arriving less than 1000 ms after a flooded copy was installed is
        // dropped without an acknowledgement, so the sender keeps it queued and can offer it
        // again.
        if (copy && arrival == 1 && upTime() - installed < 1000)
            return true;
        const bool floodedBack = m_area->floodLsa(this, lsa);
        if (!database.installLsa(lsa, requested ? 0 : 1))
            return false;
        // An LSA flooded back out of the port it came from serves as its own acknowledgement.
        // Otherwise one is queued, except that a backup designated router does so only for LSAs
        // that come from the designated router.
        if (!floodedBack) {
            if (interfaceState == Port::CRouterPort::eOspfBdr) {
                if (source == m_port->getDesignatedRouter())
                    queueDelayedAck(lsa.getHeader());
            } else {
                queueDelayedAck(lsa.getHeader());
            }
        }
        if (database.isSelfOriginated(lsa))
            handleSelfOriginatedLsa(lsa);
        return true;
    }
    // We asked for this because the neighbour's description listed something we lacked; getting
    // nothing newer means that the exchange went wrong.
    if (requested) {
        processEvent(kBadLsReq);
        return false;
    }
    if (copy->isSameInstance(lsa)) {
        bool implied = false;
        for (auto it = m_retransmissions.begin(); it != m_retransmissions.end();) {
            // If we were waiting for this neighbour to acknowledge the same instance, its arrival
            // is the acknowledgement.
            if ((*it)->isSameInstance(*copy)) {
                it = m_retransmissions.erase(it);
                implied = true;
            } else {
                ++it;
            }
        }
        if (implied && interfaceState == Port::CRouterPort::eOspfBdr && source == m_port->getDesignatedRouter()) {
            queueDelayedAck(lsa.getHeader());
            return true;
        }
        sendAck(lsa.getHeader());
        return true;
    }
    if (copy->isNewerThan(lsa)) {
        // A copy at both limits is being flushed so that its sequence numbers can start again, and
        // the older LSA is therefore dropped without an answer.
        if (!(copy->getAge() == kMaxAge && copy->getSequenceNumber() == kMaxSequenceNumber)) {
            COspfLSUPacket update;
            update.addLsa(*copy);
            sendPacket(update);
        }
        return true;
    }
    return true;
}

// Called when one of our own LSAs comes back newer than the copy we hold, as can happen after a
// restart. We go past its sequence number and issue the LSA again, or withdraw it if we should no
// longer originate it.
void COspfNeighbor::handleSelfOriginatedLsa(const COspfLSA& lsa)
{
    COspfDatabase& database = m_area->getDatabase();
    // The sum is made unsigned because signed overflow is undefined; 0x80000001 becomes
    // 0x80000002.
    const std::int32_t next = static_cast<std::int32_t>(static_cast<std::uint32_t>(lsa.getSequenceNumber()) + 1u);
    switch (lsa.getType()) {
    case kRouterLsa:
        database.removeOwnRouterLsa();
        // Set before the rebuild, so that the new LSA outranks the instance just received.
        database.setRouterSequence(next);
        database.buildRouterLsa();
        break;
    case kAsExternalLsa:
        database.flushAsExternalLsas();
        database.setAsExternalSequence(next);
        database.buildAsExternalLsas();
        break;
    case kNetworkLsa: {
        database.setNetworkSequence(next);
        bool ownAddress = false;
        Device::CDevice* device = m_process->getDevice();
        for (int i = 0; device && i < device->getPortCount() && !ownAddress; ++i) {
            auto* port = dynamic_cast<Port::CRouterPort*>(device->getPortAt(i));
            ownAddress = port && port->getIpAddress() == lsa.getLinkStateId();
        }
        const bool notDr = m_port->getDesignatedRouter() != m_port->getIpAddress();
        // Withdrawn by premature ageing if our port is not the designated router, or if the LSA
        // names one of our addresses but carries another router ID, as after a change of ID. In
        // the remaining cases it is built anew.
        if (notDr || (lsa.getAdvertisingRouter() != m_process->getRouterId() && ownAddress)) {
            std::unique_ptr<COspfLSA> flushed(lsa.clone());
            database.removeNetworkLsa(lsa);
            m_area->prematureAgeLsa(*flushed);
        } else {
            database.removeNetworkLsa(lsa);
            database.buildNetworkLsa(m_port);
        }
        break;
    }
    default:
        break;
    }
}

bool COspfNeighbor::processLsAck(const COspfLSAckPacket& packet)
{
    m_lastUpdate = upTime();
    if (m_state <= kExStart)
        return true;
    for (int i = 0; i < packet.getHeaderCount(); ++i) {
        const COspfLSAHeader header = packet.getHeader(i);
        // Matching the instance matters: an acknowledgement of an older one must leave the newer
        // LSA queued for resending.
        const auto it = std::find_if(m_retransmissions.begin(), m_retransmissions.end(),
            [&](const auto& lsa) { return sameIdentity(lsa->getHeader(), header) && lsa->getHeader().isSameInstance(header); });
        if (it != m_retransmissions.end())
            m_retransmissions.erase(it);
    }
    return true;
}

void COspfNeighbor::sendAck(const COspfLSAHeader& header)
{
    COspfLSAckPacket ack;
    ack.addHeader(header);
    sendPacket(ack);
}

void COspfNeighbor::queueDelayedAck(const COspfLSAHeader& header)
{
    m_area->scheduleDelayedAck(m_port, header);
}

// Returns true only if the LSA was put on this neighbour's retransmission list; the sending itself
// is left to the caller.
bool COspfNeighbor::prepareFlood(COspfNeighbor* from, const COspfLSA& lsa, std::shared_ptr<const COspfLSA>& copy)
{
    if (m_state < kExchange)
        return false;
    if (m_state == kExchange || m_state == kLoading) {
        const int index = findRequest(lsa);
        if (index != -1) {
            COspfLSAHeader& request = m_requests[static_cast<std::size_t>(index)];
            // The neighbour listed this very instance, so it already has it and our request is
            // met.
            if (request.isSameInstance(lsa.getHeader())) {
                m_requests.erase(m_requests.begin() + index);
                return false;
            }
            // The neighbour holds something newer than this LSA, so the request stands and nothing
            // is queued.
            if (!lsa.getHeader().isNewerThan(request))
                return false;
            m_requests.erase(m_requests.begin() + index);
        }
    }
    // Tested only now because the request list must be brought up to date for the sender as well,
    // although it needs no copy back.
    if (from == this)
        return false;
    // The first neighbour that needs the LSA makes the clone and later calls given the same
    // pointer share it.
    if (!copy)
        copy.reset(lsa.clone());
    m_retransmissions.push_back(copy);
    startLsuRetransmitTimer();
    return true;
}

void COspfNeighbor::removeFromRetransmissionList(const COspfLSA& lsa)
{
    // Any instance matches, because only the identity is compared.
    const auto it = std::find_if(m_retransmissions.begin(), m_retransmissions.end(),
        [&](const auto& held) { return sameIdentity(held->getHeader(), lsa.getHeader()); });
    if (it != m_retransmissions.end())
        m_retransmissions.erase(it);
}

void COspfNeighbor::removeOtherInstanceFromRetransmissionList(const COspfLSA& lsa)
{
    // The instance passed in stays queued; only a different instance of the same LSA is dropped.
    const auto it = std::find_if(m_retransmissions.begin(), m_retransmissions.end(), [&](const auto& held) {
        return sameIdentity(held->getHeader(), lsa.getHeader()) && !held->isSameInstance(lsa);
    });
    if (it != m_retransmissions.end())
        m_retransmissions.erase(it);
}

bool COspfNeighbor::canRemoveMaxAgeLsa(const COspfLSA& lsa) const
{
    // A neighbour still exchanging may yet request the LSA from the headers it was shown, and a
    // missing one would restart the exchange through kBadLsReq.
    if (m_state == kExchange || m_state == kLoading)
        return false;
    return std::none_of(m_retransmissions.begin(), m_retransmissions.end(),
        [&](const auto& held) { return sameIdentity(held->getHeader(), lsa.getHeader()) && held->isSameInstance(lsa); });
}

} // namespace Ospf
