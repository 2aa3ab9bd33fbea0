/*
 * Decides what happens to each IP packet on a device and keeps the routing table in step with
 * static routes, interfaces and routing protocols. Packets from a port or from the process itself
 * meet in processReceive, which delivers them upwards, forwards them to the lower process or drops
 * them; processSend builds the header for higher processes and feeds unicast into the same path.
 * Changes to the table pass through addRoute, removeRoute and the static route functions, which
 * notify the registered protocols, retry the configured static routes and refresh the window. The
 * table owns connected routes and static copies, the process owns the configured static routes,
 * and learned routes stay with their protocols. Both timers and the local queue belong to this
 * object and are cleared in reset.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include "engine/catalogue/steps/Routing.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProtocol.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <iostream>
#include <set>
#include <stdexcept>

namespace Routing {

using namespace Catalogue::Routing;
using Traffic::addStep;

namespace {

constexpr std::uint32_t kErrorColor = 0xFF0000;
// For this long after a host-unreachable error, unroutable sends no further one. With two
// unroutable packets 300 ms apart, the first is answered and the second is only dropped.
constexpr std::int64_t kUnreachableHoldMs = 1000;

Port::CRouterPort* routerPort(Port::CPort* port)
{
    return port ? port->asRouterPort() : nullptr;
}

Port::CHostPort* hostPort(Port::CPort* port)
{
    return port ? port->asHostPort() : nullptr;
}

std::string nameOf(const Port::CPort* port)
{
    return port ? port->getName() : std::string();
}

std::string len(const Ip::CIpHeader* packet)
{
    return std::to_string(packet->getSize());
}

// Recognises a DHCP client's message by its UDP ports, 68 to 67. processSend lets such a message
// leave without a source address, since the client is still asking for one.
bool isDhcpClientMessage(const Traffic::CSignal* signal)
{
    const auto* segment = Util::typeCast<const Traffic::CSegmentHeader>(signal);
    return segment && segment->getClassName() == QLatin1String("CUdpHeader") && segment->getSourcePort() == 68
        && segment->getDestinationPort() == 67;
}

void dropped(Traffic::CFrameInstance* frame, const Traffic::CSignal* packet = nullptr)
{
    if (frame)
        frame->setDropped(true, packet);
}

} // namespace

// Gives 0 for a null port and for a port that is not a router port.
int CRoutingProcess::CArpLookups::getNatSide(const Port::CPort* port) const
{
    const auto* routed = port ? port->asRouterPort() : nullptr;
    return routed ? routed->getNatSide() : 0;
}

// On false the caller's port is left untouched. True does not promise a port: a static route with
// a next hop carries none, so the result can be true with a null port.
bool CRoutingProcess::CArpLookups::findBestRoutePort(const CIpAddress& address, Port::CPort*& port) const
{
    CRoutingEntry* route = m_owner->getRoutingTable()->getBestRoute(address);
    if (!route)
        return false;
    port = route->getPort();
    return true;
}

CRoutingProcess::CRoutingProcess(Device::CDevice* router)
    : CProcess(router)
    , m_table(std::make_unique<CRoutingTable>(this))
    , m_defaultNetworks(std::make_unique<CDefaultNetworks>(this))
{
}

// The reset runs first because it still needs the table, the default networks and the window's
// receiver. Only then are the table and the default networks destroyed, while the other members
// still exist.
CRoutingProcess::~CRoutingProcess()
{
    CRoutingProcess::reset();
    m_table.reset();
    m_defaultNetworks.reset();
}

// Must run after the process is linked into the stack. It wants at least one higher process and
// exactly one lower one, so having no lower process throws just as having two does.
void CRoutingProcess::init()
{
    if (m_higherProcesses.empty()) {
        std::cerr << "Exception in CRoutingProcess:init() :: no higher process connection.\n";
        throw Util::CEngineException("Exception in CRoutingProcess::init() :: no higher process connection.");
    }
    if (m_lowerProcesses.size() != 1) {
        const char* text = "Exception in CRoutingProcess::init() :: There is more than one lower process.";
        std::cerr << text << "\n";
        throw Util::CEngineException(text);
    }
}

void CRoutingProcess::printRoutingDebug(const std::string& text) const
{
    if (auto* device = dynamic_cast<Device::CTerminalLineDevice*>(m_device))
        device->printDebug(m_debugRouting, text);
}

// The flag is tested before the cast, so with debugging off a call costs no type look-up. Callers
// on the packet path test it themselves too, which saves building the text.
void CRoutingProcess::printPacketDebug(const std::string& text) const
{
    if (!m_debugPacket)
        return;
    if (auto* device = dynamic_cast<Device::CTerminalLineDevice*>(m_device))
        device->printDebug(m_debugPacket, text);
}

// The event is posted, so the window redraws later from its event loop and a route change can ask
// for a refresh halfway through its work. Qt takes ownership of the posted event, hence the plain
// new.
void CRoutingProcess::refreshNotice()
{
    if (QObject* receiver = m_guiReceiver.data())
        QCoreApplication::postEvent(receiver, new Simulation::CEngineEvent(kRefreshTableEvent));
}

// ---- protocol map and registry ----

void CRoutingProcess::addEntryToMapTable(CProcess* process, int protocol)
{
    // The process must already be attached as a higher process; otherwise the maps would route
    // packets to something outside the stack.
    if (!hasHigherProcess(process))
        throw Util::CEngineException("Exception in CRoutingProcess::addEntryToMapTable() : the process is not "
                                     "found in the higher process vector.");
    m_protocolOfProcess[process] = protocol;
    // The two maps are filled separately. A second process registered for the same number takes
    // over reception of it, while the first still sends under that number.
    m_processOfProtocol[protocol] = process;
}

// An unregistered process yields 0, and processSend then writes 0 into the header as the protocol.
int CRoutingProcess::getProtocolOfProcess(const CProcess* process) const
{
    auto it = m_protocolOfProcess.find(process);
    return it == m_protocolOfProcess.end() ? 0 : it->second;
}

CProcess* CRoutingProcess::getProcessOfProtocol(int protocol) const
{
    auto it = m_processOfProtocol.find(protocol);
    return it == m_processOfProtocol.end() ? nullptr : it->second;
}

// Registration order is the order of notification. Duplicates are not filtered: a protocol added
// twice is told everything twice, and removeRoutingProtocol takes out one registration per call.
void CRoutingProcess::addRoutingProtocol(CRoutingProtocol* protocol)
{
    m_protocols.push_back(protocol);
}

void CRoutingProcess::removeRoutingProtocol(CRoutingProtocol* protocol)
{
    auto it = std::find(m_protocols.begin(), m_protocols.end(), protocol);
    if (it != m_protocols.end())
        m_protocols.erase(it);
}

void CRoutingProcess::notifyRouteChanged(CRoutingEntry* route, bool defaultCandidate)
{
    // The loop walks a copy because a protocol's reaction may register or remove protocols, which
    // would invalidate iterators into m_protocols. A protocol removed during the loop is still
    // called, so it has to stay alive until the loop ends.
    const std::vector<CRoutingProtocol*> protocols = m_protocols;
    for (CRoutingProtocol* protocol : protocols)
        protocol->onRouteChanged(route, defaultCandidate);
}

// Tells the protocols that a network is gone, not that one route is. While another path to the
// same network and mask remains in the table, the call does nothing.
void CRoutingProcess::notifyRouteRemoved(const CIpAddress& address, const CIpAddress& mask)
{
    if (m_table->findNetwork(address, mask))
        return;
    const std::vector<CRoutingProtocol*> protocols = m_protocols;
    for (CRoutingProtocol* protocol : protocols)
        protocol->onRouteRemoved(address, mask);
}

// Returns the process to an empty state without telling the protocols. The connected list holds
// bare pointers to routes the table owns, so it is emptied before the table deletes them.
void CRoutingProcess::reset()
{
    m_staticRoutes.clear();
    m_connectedRoutes.clear();
    if (m_table)
        m_table->removeAllNetworks();
    // Sent, not posted: the window forgets this process before it goes on (or goes).
    if (QObject* receiver = m_guiReceiver.data()) {
        Simulation::CEngineEvent close(kCloseTableEvent);
        QCoreApplication::sendEvent(receiver, &close);
    }
    // The timers stop before the queue is drained, so no delivery is left scheduled for packets
    // dropped here.
    m_unreachableTimer.cancel();
    m_localTimer.cancel();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    while (!m_localQueue.empty()) {
        CQueued entry = std::move(m_localQueue.front());
        m_localQueue.pop_front();
        // Each queued packet with traffic holds one reference taken in deliverLocally. It has to
        // be given back here, because localDeliveryTimerExpired will not see the entry any more.
        if (simulation && entry.traffic)
            simulation->releaseReference(entry.traffic);
    }
    m_debugPacket = false;
    m_debugRouting = false;
    if (m_defaultNetworks)
        m_defaultNetworks->clear();
}

// ---- IP input and forwarding ----

bool CRoutingProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess* caller, Traffic::CFrameInstance* frame)
{
    auto* packet = Util::typeCast<Ip::CIpHeader>(signal);
    if (!packet)
        return false;
    // The process names itself as caller for packets it originates, from processSend and
    // sendIcmpError. Such packets skip the own-source and TTL checks, keep their TTL, and are
    // queued instead of being handed straight up.
    const bool local = caller == this;
    CIpAddress source = packet->getSourceAddress();
    const CIpAddress destination = packet->getDestinationAddress();
    unsigned int ttl = packet->getTtl();
    // The debug texts are built only while "debug ip packet" is on.
    const bool debug = m_debugPacket;
    const std::string d = debug ? destination.toString() : std::string();
    const std::string in = !debug ? std::string() : port ? port->getName() : std::string("local");

    // What the higher process learns about the packet: source, destination and, as the value, the
    // TTL. The TTL is the one that arrived, as delivery happens before any decrement.
    Param::CIpParam delivery;
    delivery.setSource(source);
    delivery.setDestination(destination);
    delivery.setValue(static_cast<int>(ttl));
    Param::CArpParam nextHop;
    if (!local)
        nextHop.setArrivalPort(port);

    // Broadcast and multicast go up whatever their TTL.
    if (destination.isBroadcast() || destination.isMulticast()) {
        addStep(frame, local ? CRoutingProcess_broadcast_multicast_check_ps : CRoutingProcess_broadcast_multicast_check_pr);
        if (debug)
            printPacketDebug("\nIP: s=" + source.toString() + " (" + in + "), d=" + d + " len " + len(packet) + ", rcvd 2");
        return deliverLocally(packet, port, local, delivery, frame);
    }

    // One of the router's own addresses.
    for (int i = 0; i < m_device->getPortCount(); ++i) {
        Port::CPort* candidate = m_device->getPortAt(i);
        Port::CRouterPort* own = routerPort(candidate);
        // For packets the router sends itself, its own serial addresses are passed over. Such a
        // packet goes on to the table look-up and leaves through the link instead of being
        // delivered here.
        if (!own || !own->isProtocolUp() || (own->isSerial() && local))
            continue;
        const CIpAddress address = own->getIpAddress();
        if (!address.isValid())
            continue;
        const CIpAddress mask = own->getSubnetMask();
        const bool match = destination == address
            || (!local
                && (destination == address.getNetworkAddress(mask) || destination == address.getBroadcastAddress(mask)));
        if (!match)
            continue;
        addStep(frame, local ? CRoutingProcess_check_port_ip_ps : CRoutingProcess_check_port_ip_pr);
        // A packet the router sends to itself may still have no source, since that is normally
        // filled in once the exit port is known. The destination stands in for it, in the delivery
        // record and the debug text only; the header stays as it is.
        if (!source.isValid()) {
            source = destination;
            delivery.setSource(destination);
        }
        const std::string s = debug ? source.toString() : std::string();
        const std::string p = debug ? own->getName() : std::string();
        const std::string in2 = !debug ? std::string() : port ? port->getName() : p;
        if (debug && local) {
            printPacketDebug("\nIP: tableid=0, s=" + s + " (" + in + "), d=" + d + " (" + p + "), routed via RIB");
            printPacketDebug("\nIP: s=" + s + " (" + in + "), d=" + d + " (" + p + "), len " + len(packet) + ", sending");
        }
        if (debug) {
            printPacketDebug("\nIP: tableid=0, s=" + s + " (" + in2 + "), d=" + d + " (" + p + "), routed via RIB");
            printPacketDebug("\nIP: s=" + s + " (" + in2 + "), d=" + d + " (" + p + "), len " + len(packet) + ", rcvd 3");
        }
        return deliverLocally(packet, port, local, delivery, frame);
    }

    if (!local) {
        // A packet from one of our own addresses came back, or arrived on a loopback interface.
        Port::CPort* ownSource = nullptr;
        for (int i = 0; i < m_device->getPortCount() && !ownSource; ++i) {
            Port::CRouterPort* own = routerPort(m_device->getPortAt(i));
            if (own && own->isProtocolUp() && own->getIpAddress().isValid() && own->getIpAddress() == source)
                ownSource = own;
        }
        if (ownSource || (port && port->getType() == Port::eLoopback)) {
            const std::string s = debug ? source.toString() : std::string();
            const std::string p = !debug ? std::string() : ownSource ? ownSource->getName() : in;
            if (debug) {
                printPacketDebug("\nIP: tableid=0, s=" + s + " (" + in + "), d=" + d + " (" + p + "), routed via RIB");
                printPacketDebug(
                    "\nIP: s=" + s + " (" + in + "), d=" + d + " (" + p + "), len " + len(packet) + ", rcvd local pkt");
            }
            addStep(frame, CRoutingProcess_receive_local_packet);
            dropped(frame);
            return false;
        }
        // The check comes after the own-address loop, so a packet with TTL 1 addressed to this
        // router is still delivered. One that needs forwarding with TTL 1 is dropped and answered
        // with time exceeded; with TTL 2 it goes on and leaves with 1.
        if (ttl <= 1) {
            addStep(frame, CRoutingProcess_invalid_ttl);
            dropped(frame);
            return sendIcmpError(Icmp::CIcmpMessage::eTimeExceeded, 0, CRoutingProcess_send_ttl_expired, packet,
                nullptr, frame);
        }
    }

    addStep(frame, local ? CRoutingProcess_lookup_table_out : CRoutingProcess_lookup_table_in);
    CRoutingEntry* route = m_table->getBestRoute(destination);
    // The last-resort route is asked for only when no entry matches the destination.
    if (!route)
        route = m_table->getLastResortRoute();
    if (!route)
        return unroutable(packet, port, local, in, frame);

    addStep(frame, CRoutingProcess_matching_entry_ps);
    CIpAddress hop;
    Port::CPort* out = nullptr;
    if (route->getType() == CRoutingEntry::kStatic) {
        // Follow the chain of static next hops; a hop without a route, or one that leads back to a route
        // already followed, leaves the packet unroutable.
        hop = destination;
        // The starting route is in the set from the beginning, so a next hop that resolves to that
        // same route ends the walk at once. As each pass must add a new route, the loop is bounded
        // by the size of the table.
        std::set<const CRoutingEntry*> followed { route };
        while (route->getType() == CRoutingEntry::kStatic && route->hasNextHop()) {
            hop = route->getNextHop();
            route = m_table->getBestRoute(hop);
            if (!route || !followed.insert(route).second)
                return unroutable(packet, port, local, in, frame);
        }
        nextHop.setAddress(hop);
        out = route->getPort();
    }
    if (route->isConnected()) {
        // A valid hop means a static chain ended on this connected route and has already set the
        // next hop and port. Setting them again would aim at the final destination, which is not
        // on this link.
        if (!hop.isValid()) {
            addStep(frame, CRoutingProcess_connectedroute_set_port_ps);
            nextHop.setAddress(destination);
            out = route->getPort();
        }
    } else if (route->getType() == CRoutingEntry::kStatic && !route->hasNextHop()) {
        addStep(frame, CRoutingProcess_static_route_set_port_ps);
    } else {
        // A learned route supplies its own next hop and port. When a static chain led here, they
        // replace the static hop set above, because the neighbour to address is the learned
        // route's.
        nextHop.setAddress(route->getNextHop());
        out = route->getPort();
        if (Traffic::CDecision* step = addStep(frame, CRoutingProcess_nonstatic_notconnected_ps))
            step->addReplacement(QStringLiteral("[[NEXT_HOP]]"), QString::fromStdString(route->getNextHop().toString()));
    }

    // Only now is the exit known, so a packet without a source takes the address of the interface
    // it leaves by. The ICMP errors built in sendIcmpError rely on this.
    if (!packet->getSourceAddress().isValid()) {
        if (Port::CRouterPort* exit = routerPort(out))
            packet->setSourceAddress(exit->getIpAddress());
    }
    source = packet->getSourceAddress();
    const std::string s = debug ? source.toString() : std::string();
    const std::string o = debug ? nameOf(out) : std::string();
    if (debug)
        printPacketDebug("\nIP: tableid=0, s=" + s + " (" + in + "), d=" + d + " (" + o + "), routed via RIB");

    // A route to the null interface discards the packet without an ICMP error, and before the TTL
    // is touched.
    if (out && out->getType() == Port::eNullInterface) {
        addStep(frame, CRoutingProcess_nullport);
        dropped(frame, packet);
        return false;
    }
    // Only forwarded packets lose a hop. The earlier check guarantees a TTL of at least 2 here, so
    // the decrement cannot reach 0.
    if (!local) {
        addStep(frame, CRoutingProcess_decrement_ttl_ps);
        --ttl;
    }
    packet->setTtl(static_cast<std::uint16_t>(ttl));
    if (debug && !local)
        printPacketDebug("\nIP: s=" + s + " (" + in + "), d=" + d + " (" + o + "), g=" + nextHop.getAddress().toString()
            + ", len " + len(packet) + ", forward");
    else if (debug)
        printPacketDebug("\nIP: s=" + s + " (local), d=" + d + " (" + o + "), len " + len(packet) + ", sending");

    bool result = false;
    // The lower process gets the packet, the exit port and the next-hop record. Its answer is the
    // result of the whole call, and false is what the debug text reports as an encapsulation
    // failure.
    if (!m_lowerProcesses.empty())
        result = m_lowerProcesses.front()->processSend(packet, out, &nextHop, this, frame);
    if (!result && debug)
        printPacketDebug(
            "\nIP: s=" + s + " (" + in + "), d=" + d + " (" + o + "), len " + len(packet) + ", encapsulation failed");
    return result;
}

// The common end for a packet with no usable route, whether the table had none or the static chain
// broke. It always returns false unless an ICMP error is sent, in which case the result is that of
// sending the error.
bool CRoutingProcess::unroutable(
    Ip::CIpHeader* packet, Port::CPort* port, bool local, const std::string& in, Traffic::CFrameInstance* frame)
{
    addStep(frame, CRoutingProcess_no_matching_entry_ps);
    dropped(frame, local ? packet : nullptr);
    if (m_debugPacket)
        printPacketDebug("\nIP: s=" + packet->getSourceAddress().toString() + " (" + in + "), d="
            + packet->getDestinationAddress().toString() + " len " + len(packet) + ", unroutable");
    // No error answers a destination-unreachable message, which keeps two routers from reporting
    // each other's reports. The router's own packets get none either, nor does a packet arriving
    // while the hold timer runs.
    const auto* carried = dynamic_cast<const Icmp::CIcmpMessage*>(packet->getPayload());
    if ((carried && carried->getType() == Icmp::CIcmpMessage::eDestinationUnreachable) || local
        || m_unreachableTimer.isPending())
        return false;
    addStep(frame, CRoutingProcess_icmp_host_unreachable);
    return sendIcmpError(Icmp::CIcmpMessage::eDestinationUnreachable, Icmp::CIcmpMessage::eHostUnreachable,
        CRoutingProcess_icmp_host_unreachable, packet, port, frame);
}

// Hands a packet addressed to this device to the process registered for its protocol number. An
// arriving packet is passed up within the call and returns that process's answer; a local one is
// queued, so true then means accepted for delivery, not yet processed.
bool CRoutingProcess::deliverLocally(Ip::CIpHeader* packet, Port::CPort* port, bool local, Param::CIpParam& delivery,
    Traffic::CFrameInstance* frame)
{
    if (local && frame)
        frame->setOutboundPdu(packet);
    CProcess* higher = getProcessOfProtocol(packet->getProtocol());
    if (!higher) {
        const bool result = sendIcmpError(Icmp::CIcmpMessage::eDestinationUnreachable,
            Icmp::CIcmpMessage::eProtocolUnreachable, CRoutingProcess_protocol_unreachable, packet, port, frame);
        addStep(frame, local ? CRoutingProcess_higherprocess_notset_ps : CRoutingProcess_higherprocess_notset_pr);
        dropped(frame, local ? packet : nullptr);
        return result;
    }
    if (local) {
        Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
        // The queued entry outlives this call, so it keeps its own reference to the traffic.
        // Without a simulation no reference can be taken, and the pointer is dropped rather than
        // stored unprotected.
        if (traffic) {
            if (Simulation::CSimulation* simulation = Simulation::getSimulation())
                simulation->addReference(traffic);
            else
                traffic = nullptr;
        }
        // The clone is needed because the packet may be a local variable of processSend or
        // sendIcmpError, gone before the timer fires.
        m_localQueue.push_back(CQueued { std::unique_ptr<Ip::CIpHeader>(packet->clone()), traffic });
        // One timer serves the whole queue. While localDeliveryTimerExpired is draining it, new
        // packets need no timer, as that loop runs until the queue is empty. The delay of 0 lets
        // the sender's call finish before the packet is received.
        if (!m_delivering && !m_localTimer.isPending())
            m_localTimer.start(new CTimer(0, this, &CRoutingProcess::localDeliveryTimerExpired, true));
        return true;
    }
    if (!delivery.getSenderAddress().isValid())
        delivery.setSource(delivery.getDestination());
    return higher->processReceive(packet->getPayload(), port, &delivery, this, frame);
}

// Answers the offending packet's sender with an ICMP error, shown as an event of its own. The
// error takes the same path as any packet the router originates: processReceive is called with
// this process as the caller, so the route look-up, source address and debug texts need no second
// version.
bool CRoutingProcess::sendIcmpError(std::uint8_t type, std::uint8_t code, const Traffic::CFlowChartNode& firstStep,
    Ip::CIpHeader* offending, Port::CPort* port, Traffic::CFrameInstance* frame)
{
    const CIpAddress offender = offending->getSourceAddress();
    Traffic::CFrameInstance* event
        = Traffic::openOwnEvent(getDevice(), 0, kErrorColor, QString::fromStdString(offender.toString()));
    if (event && event->getUserTraffic())
        event->getUserTraffic()->setDestinationDevice(
            frame && frame->getUserTraffic() ? frame->getUserTraffic()->getSourceDevice() : nullptr);
    addStep(event, firstStep);

    auto* message = new Icmp::CIcmpMessage(type, code, 0);
    // The error carries a clone, as the offending packet belongs to the caller and may go away
    // while the error is still queued or travelling.
    message->setPayload(offending->clone());
    // When the offending packet carried ICMP itself, such as an echo request, its identifier is
    // copied so that the sender can match the error to its request.
    if (const auto* carried = dynamic_cast<const Icmp::CIcmpMessage*>(offending->getPayload()))
        message->setIdentifier(carried->getIdentifier());
    // Protocol number 1 is ICMP. The source stays empty because the exit interface is not known
    // yet; processReceive fills it in after the look-up.
    Ip::CIpHeader error(1, CIpAddress(), offender, message);

    // Only host-unreachable errors start the hold. Time-exceeded and protocol-unreachable errors
    // are sent for each packet that causes one.
    if (type == Icmp::CIcmpMessage::eDestinationUnreachable && code == Icmp::CIcmpMessage::eHostUnreachable)
        m_unreachableTimer.start(new CTimer(kUnreachableHoldMs, this, &CRoutingProcess::unreachableTimerExpired, true));

    const bool result = processReceive(&error, port, nullptr, this, event);
    Traffic::closeOwnEvent(event);
    return result;
}

void CRoutingProcess::localDeliveryTimerExpired()
{
    // Set for the whole drain so that packets queued by the higher processes join this loop
    // instead of starting a timer. It has to be cleared on every way out, or later local packets
    // would wait in the queue with no timer to deliver them.
    m_delivering = true;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    while (!m_localQueue.empty()) {
        // The entry leaves the queue before it is delivered, since the higher process may queue
        // further packets or reset this process while it runs.
        CQueued entry = std::move(m_localQueue.front());
        m_localQueue.pop_front();
        Traffic::CFrameInstance* frame = entry.traffic ? Ip::openFrame(entry.traffic, m_device) : nullptr;
        if (frame)
            frame->setInboundPdu(entry.packet.get());
        Param::CIpParam delivery;
        delivery.setSource(entry.packet->getSourceAddress());
        delivery.setDestination(entry.packet->getDestinationAddress());
        delivery.setValue(entry.packet->getTtl());
        if (!delivery.getSenderAddress().isValid())
            delivery.setSource(delivery.getDestination());
        if (CProcess* higher = getProcessOfProtocol(entry.packet->getProtocol())) {
            // An exception must not leave the frame open, the traffic reference held or
            // m_delivering set, so all three are undone before it is passed on.
            try {
                higher->processReceive(entry.packet->getPayload(), nullptr, &delivery, this, frame);
            } catch (...) {
                Ip::closeFrame(frame);
                if (simulation && entry.traffic)
                    simulation->releaseReference(entry.traffic);
                m_delivering = false;
                throw;
            }
        }
        Ip::closeFrame(frame);
        if (simulation && entry.traffic)
            simulation->releaseReference(entry.traffic);
    }
    m_delivering = false;
}

void CRoutingProcess::unreachableTimerExpired()
{
    // The handle has already let go of the fired timer.
}

// ---- IP output ----

bool CRoutingProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    // The caller is needed to find the protocol number, and only a PDU can become a payload.
    if (!caller)
        return false;
    Traffic::CPdu* pdu = signal ? signal->asPdu() : nullptr;
    if (!pdu)
        return false;
    const int protocol = getProtocolOfProcess(caller);
    auto* record = Util::typeCast<Param::CIpParam>(param);
    const CIpAddress destination = record ? record->getDestination() : CIpAddress();
    CIpAddress source = record ? record->getSenderAddress() : CIpAddress();
    Port::CRouterPort* named = routerPort(port);
    // The source comes from the parameter record first and then from the named port. With no port
    // named it may stay empty, and processReceive then takes it from the exit interface.
    if (!source.isValid() && named)
        source = named->getIpAddress();
    if (!source.isValid() && named) {
        // A named port without an address cannot source a packet, except for a DHCP client
        // request, which goes out with the null address.
        if (isDhcpClientMessage(signal)) {
            source = CIpAddress::nullAddress();
        } else {
            addStep(frame, CRoutingProcess_no_valid_sourceip);
            dropped(frame, signal);
            return false;
        }
    }

    addStep(frame, CRoutingProcess_encap_to_packet);
    Ip::CIpHeader packet(static_cast<std::uint16_t>(protocol), source, destination, pdu);
    // The header lives on the stack while its payload belongs to the caller. Being declared after
    // the packet, this guard is destroyed first and releases the payload on each return path, also
    // when an exception passes through.
    struct CDetach
    {
        Ip::CIpHeader& packet;
        ~CDetach() { packet.detachPayload(); }
    } detach { packet };
    // A value of 0, like a missing record, means the caller has no wish and the header keeps the
    // TTL it was built with.
    if (record && record->getValue() != 0) {
        addStep(frame, CRoutingProcess_check_ttl_zero);
        packet.setTtl(static_cast<std::uint16_t>(record->getValue()));
    }

    // Broadcast and multicast have no route to look up, so they skip processReceive and go
    // directly to the lower process. The caller therefore has to name the exit port; without one
    // the packet is dropped.
    if (destination.isBroadcast() || destination.isMulticast()) {
        addStep(frame, CRoutingProcess_check_multicast_broadcast);
        if (m_debugPacket)
            printPacketDebug("\nIP: s=" + source.toString() + " (local), d=" + destination.toString() + " ("
                + nameOf(port) + "), len " + len(&packet) + ", sending broad/multicast");
        if (!port) {
            addStep(frame, CRoutingProcess_no_out_port);
            dropped(frame, &packet);
            return false;
        }
        // A loopback interface has no neighbours to hear a broadcast. Multicast is let through to
        // the lower process.
        if (destination.isBroadcast() && port->getType() == Port::eLoopback) {
            if (m_debugPacket)
                printPacketDebug("\nIP: s=" + source.toString() + " (" + port->getName() + "), d="
                    + destination.toString() + " len " + len(&packet) + ", unroutable");
            addStep(frame, CRoutingProcess_no_matching_entry_ps);
            dropped(frame, &packet);
            return false;
        }
        Param::CArpParam nextHop;
        nextHop.setAddress(destination);
        if (m_lowerProcesses.empty())
            return false;
        return m_lowerProcesses.front()->processSend(&packet, port, &nextHop, this, frame);
    }
    // Passing this process as caller marks the packet as local. The port does not choose the exit
    // here; the table does.
    return processReceive(&packet, port, param, this, frame);
}

// ---- static routes ----

CStaticRoute* CRoutingProcess::getStaticRouteAt(int index) const
{
    if (index < 0 || index >= getStaticRouteCount())
        throw std::out_of_range("CRoutingProcess::getStaticRouteAt: index out of range");
    return m_staticRoutes[static_cast<std::size_t>(index)].get();
}

namespace {

// The distance is left out on purpose: addStaticRoute uses this to find the same route configured
// with another distance, and removeStaticRoute compares the distance itself.
bool sameRoute(const CRoutingEntry& a, const CRoutingEntry& b)
{
    return a.getNetwork() == b.getNetwork() && a.getSubnetMask() == b.getSubnetMask()
        && a.getNextHop() == b.getNextHop() && a.getPort() == b.getPort();
}

} // namespace

// Takes ownership at once. An exact repeat, distance included, is deleted on return, so the caller
// must not use the pointer afterwards. The same route with a new distance, say 5 instead of 1,
// replaces the old one in both the configured list and the table.
void CRoutingProcess::addStaticRoute(CStaticRoute* route)
{
    std::unique_ptr<CStaticRoute> added(route);
    for (auto it = m_staticRoutes.begin(); it != m_staticRoutes.end(); ++it) {
        if (!sameRoute(**it, *added))
            continue;
        if ((*it)->getAdminDistance() == added->getAdminDistance())
            return;
        std::unique_ptr<CStaticRoute> old = std::move(*it);
        // Erasing invalidates the iterator, which is why this branch ends the loop with a break.
        m_staticRoutes.erase(it);
        if (!old->hasNextHop()) {
            old->setMetric(CRoutingEntry::kUnreachableMetric);
            notifyRouteChanged(old.get(), false);
        }
        m_table->removeEntry(old.get());
        refreshNotice();
        break;
    }
    m_staticRoutes.push_back(std::move(added));
    // Installation is retried for the whole list, as the new route may make the next hop of
    // another static route reachable.
    installStaticRoutes();
}

// The argument only describes the route, by value, and is not itself removed. False means no
// configured route matches in network, mask, next hop, port and distance.
bool CRoutingProcess::removeStaticRoute(const CStaticRoute& description)
{
    auto it = std::find_if(m_staticRoutes.begin(), m_staticRoutes.end(), [&](const auto& held) {
        return sameRoute(*held, description) && held->getAdminDistance() == description.getAdminDistance();
    });
    if (it == m_staticRoutes.end())
        return false;
    std::unique_ptr<CStaticRoute> route = std::move(*it);
    // Taken off the list before the table changes, so that the installStaticRoutes call at the end
    // cannot put it straight back.
    m_staticRoutes.erase(it);
    const bool viaNextHop = route->hasNextHop();
    if (!viaNextHop) {
        // Protocols hear of the withdrawal of an exit-port route as a change to the unreachable
        // metric. For a route with a next hop they get onStaticRouteRemoved further down instead.
        route->setMetric(CRoutingEntry::kUnreachableMetric);
        notifyRouteChanged(route.get(), false);
    }
    const CIpAddress network = route->getNetwork();
    const CIpAddress mask = route->getSubnetMask();
    m_table->removeEntry(route.get());
    notifyRouteRemoved(network, mask);
    if (viaNextHop) {
        const std::vector<CRoutingProtocol*> protocols = m_protocols;
        for (CRoutingProtocol* protocol : protocols)
            protocol->onStaticRouteRemoved();
    }
    route.reset();
    refreshNotice();
    if (!m_table->findNetwork(network, mask))
        withdrawDependentStaticRoutes(network, mask);
    // A route waiting with a larger distance can now move in. With distances 1 and 5 configured
    // for one network, removing the first lets the second enter the table.
    installStaticRoutes();
    return true;
}

// Searches by value, since the table holds plain copies and not the configured objects. The lock
// covers the whole walk so that the count and the indexes stay in agreement.
bool CRoutingProcess::tableHoldsCopyOf(const CStaticRoute* route) const
{
    std::lock_guard<CRoutingTable> guard(*m_table);
    for (int i = 0; i < m_table->getNetworkCount(); ++i) {
        const CRoutingNetwork* network = m_table->getNetworkAt(i);
        if (network->containsEntry(route))
            return true;
    }
    return false;
}

// Tells whether a static route could carry traffic now; installStaticRoutes asks before entering
// it.
bool CRoutingProcess::isUsable(const CStaticRoute* route) const
{
    if (route->hasNextHop()) {
        const CRoutingEntry* best = m_table->getBestRoute(route->getNextHop());
        if (!best
            || (best->getNetwork() == route->getNetwork() && best->getSubnetMask() == route->getSubnetMask()))
            return false;
    } else {
        const Port::CHostPort* exit = hostPort(route->getPort());
        if (!exit || !exit->isProtocolUp() || !exit->getIpAddress().isValid())
            return false;
    }
    // A route whose network equals one of the router's own interface addresses is refused,
    // whatever its next hop or port.
    for (int i = 0; i < m_device->getPortCount(); ++i) {
        const Port::CRouterPort* own = routerPort(m_device->getPortAt(i));
        if (own && own->getIpAddress().isValid() && own->getIpAddress() == route->getNetwork())
            return false;
    }
    return true;
}

// Enters each configured static route that is usable and not beaten by what the table holds.
// Returns true when at least one went in; the default networks and the window have then been
// refreshed already, so callers refresh the defaults only on false.
bool CRoutingProcess::installStaticRoutes()
{
    bool installedAny = false;
    bool again = true;
    // A route into a network the table did not have may make another route's next hop reachable,
    // so the list is walked again. The walk ends because copies already in the table are skipped.
    while (again) {
        again = false;
        for (std::size_t i = 0; i < m_staticRoutes.size(); ++i) {
            CStaticRoute* configured = m_staticRoutes[i].get();
            configured->setInstalled(tableHoldsCopyOf(configured));
            // Distance 255 means configured but not to be used, so such a route never enters the
            // table.
            if (configured->getAdminDistance() == 255 || configured->isInstalled())
                continue;
            CRoutingNetwork* existing = m_table->findNetwork(configured->getNetwork(), configured->getSubnetMask());
            const CRoutingEntry* best
                = existing && existing->getEntryCount() > 0 ? existing->getEntryAt(0) : nullptr;
            // The first entry speaks for the network, as its routes are equal-cost. A static route
            // with distance 1 replaces a RIP route with distance 120 and loses to a connected one
            // with 0; with equal distance and metric it is added beside it as another path.
            const bool replaces = !best || configured->getAdminDistance() < best->getAdminDistance()
                || (configured->getAdminDistance() == best->getAdminDistance()
                    && configured->getMetric() < best->getMetric());
            const bool beside = best && configured->getAdminDistance() == best->getAdminDistance()
                && configured->getMetric() == best->getMetric();
            if (!replaces && !beside)
                continue;
            if (!isUsable(configured))
                continue;
            if (replaces && existing) {
                // Protocols must hear that the exit-port static routes are unreachable while the
                // entries still exist, before removeNetwork takes them out.
                for (int r = 0; r < existing->getEntryCount(); ++r) {
                    CRoutingEntry* held = existing->getEntryAt(r);
                    if (held->getType() == CRoutingEntry::kStatic && !held->hasNextHop()) {
                        held->setMetric(CRoutingEntry::kUnreachableMetric);
                        notifyRouteChanged(held, false);
                    }
                }
                // From here on existing may only be tested for null, not followed, because its
                // network has left the table.
                m_table->removeNetwork(existing);
            }
            // The table owns what it holds of this kind, so it gets a plain copy. The configured
            // object stays in m_staticRoutes and can be installed again after a withdrawal.
            auto* copy = new CRoutingEntry(CRoutingEntry::kStatic, configured->getNetwork(),
                configured->getSubnetMask(), 0, configured->getNextHop(), configured->getPort(),
                static_cast<int>(configured->getAdminDistance()));
            configured->setInstalled(true);
            // A refused copy never came under the table's ownership and is deleted here.
            if (!m_table->addEntry(copy)) {
                delete copy;
                continue;
            }
            installedAny = true;
            if (!existing)
                again = true;
            if (!copy->hasNextHop()) {
                notifyRouteChanged(copy, false);
            } else {
                const std::vector<CRoutingProtocol*> protocols = m_protocols;
                for (CRoutingProtocol* protocol : protocols)
                    protocol->onStaticRouteAdded();
            }
        }
    }
    if (installedAny) {
        m_defaultNetworks->refresh();
        refreshNotice();
    }
    return installedAny;
}

// Takes out of the table the static routes whose next hop was reached through the given network.
// They stay configured, so a later installStaticRoutes can bring them back.
void CRoutingProcess::withdrawDependentStaticRoutes(const CIpAddress& network, const CIpAddress& mask)
{
    const bool all = network.toInt() == 0 && mask.toInt() == 0;
    bool withdrawn = false;
    std::vector<CStaticRoute*> configured;
    for (const auto& route : m_staticRoutes)
        configured.push_back(route.get());
    for (CStaticRoute* route : configured) {
        if (!route->hasNextHop())
            continue;
        if (!all && (route->getNextHop().toInt() & mask.toInt()) != (network.toInt() & mask.toInt()))
            continue;
        const CRoutingEntry* best = m_table->getBestRoute(route->getNextHop());
        // A next hop counts as lost when nothing reaches it, when only the default route does, or
        // when the best route is the static route's own network.
        const bool lost = !best || (best->getNetwork().toInt() == 0 && best->getSubnetMask().toInt() == 0)
            || (best->getNetwork() == route->getNetwork() && best->getSubnetMask() == route->getSubnetMask());
        if (!lost || !tableHoldsCopyOf(route))
            continue;
        m_table->removeEntry(route);
        route->setInstalled(false);
        notifyRouteRemoved(route->getNetwork(), route->getSubnetMask());
        withdrawn = true;
    }
    if (withdrawn)
        refreshNotice();
}

// ---- route changes ----

bool CRoutingProcess::addRoute(CRoutingEntry* route)
{
    const bool entered = m_table->addEntry(route);
    // A new route may make static next hops reachable. When that installs something, the default
    // networks are refreshed in there, so the refresh below covers only the other case.
    const bool installed = installStaticRoutes();
    if (entered && !installed)
        m_defaultNetworks->refresh();
    refreshNotice();
    // The result is true even when the table refused the route. A caller that must know asks
    // holdsEntry, as handlePortEvent does.
    return true;
}

void CRoutingProcess::removeRoute(CRoutingEntry* route)
{
    // Copied first, because the route may be deleted by removeEntry and must not be read after it.
    const CIpAddress network = route->getNetwork();
    const CIpAddress mask = route->getSubnetMask();
    if (auto* configured = dynamic_cast<CStaticRoute*>(route); configured && !configured->hasNextHop()) {
        configured->setMetric(CRoutingEntry::kUnreachableMetric);
        notifyRouteChanged(configured, false);
    }
    m_table->removeEntry(route); // a connected route or static copy is deleted here
    if (!m_table->findNetwork(network, mask)) {
        notifyRouteRemoved(network, mask);
        // Asked again because a protocol may have answered the notification by entering another
        // route to the network, in which case the dependent static routes keep their footing.
        if (!m_table->findNetwork(network, mask))
            withdrawDependentStaticRoutes(network, mask);
    }
    if (!installStaticRoutes())
        m_defaultNetworks->refresh();
    refreshNotice();
}

// Drops the learned routes and lets the protocols enter them afresh. Connected routes and static
// copies have metric 0 and are left alone.
void CRoutingProcess::clearRoutes()
{
    for (int i = 0; i < m_table->getNetworkCount();) {
        CRoutingNetwork* network = m_table->getNetworkAt(i);
        if (network->getEntryCount() > 0 && network->getEntryAt(0)->getMetric() != 0)
            clearNetworkRoutes(network);
        else
            ++i;
    }
    const std::vector<CRoutingProtocol*> protocols = m_protocols;
    for (CRoutingProtocol* protocol : protocols)
        protocol->reinstallRoutes();
}

void CRoutingProcess::clearRoute(const CIpAddress& address, const CIpAddress& mask)
{
    for (int i = 0; i < m_table->getNetworkCount();) {
        CRoutingNetwork* network = m_table->getNetworkAt(i);
        const bool inside
            = (network->getNetworkAddress().toInt() & mask.toInt()) == (address.toInt() & mask.toInt());
        if (inside && network->getEntryCount() > 0 && network->getEntryAt(0)->getMetric() != 0)
            clearNetworkRoutes(network);
        else
            ++i;
    }
    const std::vector<CRoutingProtocol*> protocols = m_protocols;
    for (CRoutingProtocol* protocol : protocols)
        protocol->reinstallRoute(address, mask);
}

void CRoutingProcess::clearNetworkRoutes(CRoutingNetwork* network)
{
    // The getters return by value, so clearNetwork works on copies that remain valid after it
    // removes the network object they came from.
    clearNetwork(network->getNetworkAddress(), network->getSubnetMask());
}

void CRoutingProcess::clearNetwork(const CIpAddress& address, const CIpAddress& mask)
{
    withdrawDependentStaticRoutes(address, mask);
    m_table->removeNetwork(address, mask);
    // With the network gone, a static route of larger distance can take its place, for example one
    // with 200 behind a RIP route with 120.
    installStaticRoutes();
    refreshNotice();
}

// Rebuilds the live table from a saved one, which is only read. Connected routes and static copies
// are cloned; the configured static routes in m_staticRoutes are not touched.
void CRoutingProcess::replaceTable(const CRoutingTable& saved)
{
    m_table->removeAllNetworks();
    m_connectedRoutes.clear();
    // Locking changes the table's mutex state, so the const has to be cast away; the routes
    // themselves are not modified.
    std::lock_guard<CRoutingTable> guard(const_cast<CRoutingTable&>(saved));
    for (int n = 0; n < saved.getNetworkCount(); ++n) {
        const CRoutingNetwork* network = saved.getNetworkAt(n);
        for (int r = 0; r < network->getEntryCount(); ++r) {
            const CRoutingEntry* route = network->getEntryAt(r);
            if (route->isTableOwned()) {
                CRoutingEntry* copy = route->clone();
                copy->restartTimers();
                if (!m_table->addEntry(copy)) {
                    delete copy;
                    continue;
                }
                // The connected list was emptied above and must point at the new clones, as the
                // old objects went with the old table.
                if (copy->isConnected())
                    m_connectedRoutes.push_back(copy);
                continue;
            }
            // A learned route belongs to its protocol: enter the protocol's own object, so that the protocol
            // can still withdraw it; a route no protocol has any more is left out.
            for (CRoutingProtocol* protocol : m_protocols) {
                if (CRoutingEntry* live = protocol->findOwnRoute(*route)) {
                    // Two saved routes may lead to the same live object, which must not be entered
                    // twice. The first protocol that recognises the route settles the search.
                    if (!m_table->holdsEntry(live))
                        m_table->addEntry(live);
                    break;
                }
            }
        }
    }
}

// ---- interface events ----

void CRoutingProcess::addConnectedRoute(CRoutingEntry* route)
{
    m_connectedRoutes.push_back(route);
}

// Forgets the pointer without deleting the route, which belongs to the table. It must be called
// before removeRoute, which deletes a connected route.
void CRoutingProcess::removeConnectedRoute(CRoutingEntry* route)
{
    auto it = std::find(m_connectedRoutes.begin(), m_connectedRoutes.end(), route);
    if (it != m_connectedRoutes.end())
        m_connectedRoutes.erase(it);
}

CRoutingEntry* CRoutingProcess::getConnectedRouteAt(int index) const
{
    if (index < 0 || index >= getConnectedRouteCount())
        throw std::out_of_range("CRoutingProcess::getConnectedRouteAt: index out of range");
    return m_connectedRoutes[static_cast<std::size_t>(index)];
}

void CRoutingProcess::processEvent(Device::CDeviceEvent* event)
{
    if (!event)
        return;
    // The exact type is compared, so events of derived classes are ignored, and the static_cast is
    // valid because the type has just been established.
    if (typeid(*event) == typeid(Port::CPortEvent)) {
        auto* portEvent = static_cast<Port::CPortEvent*>(event);
        handlePortEvent(portEvent->getPort(), portEvent->getKind());
        return;
    }
    if (typeid(*event) != typeid(Port::CPortIpChangedEvent))
        return;
    auto* changed = static_cast<Port::CPortIpChangedEvent*>(event);
    Port::CPort* port = changed->getPort();
    // A port that is down has no connected route to replace; the later eProtocolUp event enters
    // the route with the new address.
    if (!port || !port->isProtocolUp())
        return;
    Port::CRouterPort* routed = routerPort(port);
    if (routed && !routed->getIpAddress().isValid()) {
        const CIpAddress previous = changed->getPreviousAddress().getNetworkAddress(changed->getPreviousMask());
        const std::string net = previous.toString();
        printRoutingDebug("RT: Pruning routes for " + port->getName());
        printRoutingDebug("\nRT: delete route to " + net + " via 0.0.0.0, " + port->getName());
        printRoutingDebug(
            "\nRT: NET-RED " + net + "/" + std::to_string(changed->getPreviousMask().getMaskBits()) + "\n");
    }
    // An address change is played as down and then up: the first removes what used the port, the
    // second enters a connected route for the new address. If the address was taken away, the
    // second does nothing.
    handlePortEvent(port, Port::eProtocolDown);
    handlePortEvent(port, Port::eProtocolUp);
    if (routed && routed->getIpAddress().isValid())
        printRoutingDebug("\nRT: interface " + port->getName() + " added to routing table\n");
}

void CRoutingProcess::handlePortEvent(Port::CPort* port, int kind)
{
    if (!port)
        return;
    Port::CRouterPort* routed = routerPort(port);
    switch (kind) {
    case Port::eProtocolDown: {
        if (!hostPort(port))
            return;
        // The routes are gathered under the lock and removed afterwards, because each removal
        // changes the lists being walked. Learned routes through the port are collected as well as
        // connected and static ones.
        std::vector<CRoutingEntry*> collected;
        {
            std::lock_guard<CRoutingTable> guard(*m_table);
            for (int n = 0; n < m_table->getNetworkCount(); ++n) {
                const CRoutingNetwork* network = m_table->getNetworkAt(n);
                for (int r = 0; r < network->getEntryCount(); ++r)
                    if (network->getEntryAt(r)->getPort() == port)
                        collected.push_back(network->getEntryAt(r));
            }
        }
        for (CRoutingEntry* route : collected) {
            // An earlier removal may have taken this one with it.
            if (!m_table->holdsEntry(route) || route->getPort() != port)
                continue;
            if (route->isConnected())
                removeConnectedRoute(route);
            // Static routes that reach their next hop through this port have no port of their own
            // and are not in the list; removeRoute withdraws them once the network is gone.
            removeRoute(route);
        }
        return;
    }
    case Port::eProtocolUp: {
        if (!routed || !routed->getIpAddress().isValid())
            return;
        auto* route = new CRoutingEntry(
            CRoutingEntry::kConnected, routed->getIpAddress(), routed->getSubnetMask(), 0, port);
        addConnectedRoute(route);
        addRoute(route);
        // Asked by identity, since addRoute returns true in either case.
        if (!m_table->holdsEntry(route)) {
            // Refused (the interface's route is there already): nobody else holds it.
            removeConnectedRoute(route);
            delete route;
        }
        return;
    }
    case Port::eLinkDown:
        if (routed && routed->getIpAddress().isValid())
            printRoutingDebug("\nRT: interface " + port->getName() + " removed from routing table");
        return;
    case Port::eLinkUp:
        if (routed && routed->getIpAddress().isValid())
            printRoutingDebug("\nRT: interface " + port->getName() + " added to routing table");
        return;
    case Port::ePortRemoved:
        for (auto it = m_staticRoutes.begin(); it != m_staticRoutes.end();) {
            // Drops the configured routes that exit through the port, so that none keeps a pointer
            // to it. Routes with a next hop have no port and stay.
            if ((*it)->getPort() == port)
                it = m_staticRoutes.erase(it);
            else
                ++it;
        }
        return;
    default:
        return;
    }
}

} // namespace Routing
