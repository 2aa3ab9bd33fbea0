/*
 * Sends and receives RIP messages over UDP and records the steps taken in a frame, which may be
 * null when nothing is recorded. Periodic updates and answers to requests are built from the
 * database through collectUpdateEntries and buildUpdatePackets, while triggered updates carry just
 * the changed routes; both kinds get their wire entries from entryFor. Incoming messages pass the
 * port, source and version checks of processReceive, which splits requests from responses.
 * processResponse then normalises the entries, updates the database, and announces the collected
 * changes in one go on the other ports.
 */
#include "engine/catalogue/steps/Rip.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/TypeCast.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "engine/protocols/transport/UdpProcess.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Rip {

using namespace Catalogue::Rip;
using Routing::CNetworkRoutes;
using Routing::CRoutingEntry;

namespace {

QString portName(const Port::CPort* port)
{
    return port ? QString::fromStdString(port->getName()) : QString();
}

// A null result is normal, so code that uses the frame directly has to test it first.
Traffic::CFrameInstance* openRipEvent(Device::CDevice* router, std::uint8_t version, const CIpAddress& destination)
{
    // In real-time mode nothing shows the event, so the update travels without one.
    if (!Traffic::isRecordingFrames())
        return nullptr;
    return Traffic::openOwnEvent(router, version == 2 ? Traffic::eRipV2Traffic : Traffic::eRipV1Traffic,
        CRipProcess::kColor, QString::fromStdString(destination.toString()));
}

void addPortStep(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const Port::CPort* port)
{
    // The port name is filled in only when a step was really recorded.
    if (Traffic::CDecision* decision = Traffic::addStep(frame, node))
        decision->addReplacement(QStringLiteral("[[PORT_NAME]]"), portName(port));
}

// Accepts null, so the receiving code can mark a frame without knowing whether frames are being
// recorded.
void dropped(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setDropped(true);
}

void accepted(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setAccepted(true);
}

// An address as == compares it: every address that is not valid is the same one.
std::uint64_t canonical(const CIpAddress& address)
{
    return address.isValid() ? address.toInt() : std::uint64_t(1) << 32;
}

// The routes of one update, at most one per destination and mask: a lower metric replaces the one listed,
// which leaves its place, and the new one goes to the end.
class CUpdateList
{
public:
    explicit CUpdateList(std::size_t expected)
    {
        m_list.reserve(expected);
        m_at.reserve(expected);
    }

    void add(const CIpAddress& network, const CIpAddress& mask, unsigned int metric)
    {
        // As a route keeps it: the network address under its mask.
        CRipProcess::CUpdateRoute route { network.getNetworkAddress(mask), mask, metric };
        const auto key = std::make_pair(canonical(route.network), canonical(route.mask));
        // m_at is sorted by key, so the position found is either the matching key or the place
        // where a new one keeps the order.
        auto found = std::lower_bound(
            m_at.begin(), m_at.end(), key, [](const Position& at, const Key& wanted) { return at.first < wanted; });
        if (found != m_at.end() && found->first == key) {
            std::optional<CRipProcess::CUpdateRoute>& other = m_list[found->second];
            // On equal metrics the route listed first keeps its place.
            if (route.metric >= other->metric)
                return;
            // The old slot is emptied, not erased, so the positions stored in m_at stay true. If
            // slots 0 and 1 are taken and the route in slot 0 comes again with a lower metric,
            // slot 0 is cleared, its key points to slot 2, and take() returns slot 1 before slot
            // 2.
            other.reset();
            found->second = m_list.size();
        } else {
            // The present size is the index the emplace_back below will fill.
            m_at.emplace(found, key, m_list.size());
        }
        m_list.emplace_back(route);
    }

    std::vector<CRipProcess::CUpdateRoute> take() const
    {
        std::vector<CRipProcess::CUpdateRoute> list;
        list.reserve(m_list.size());
        for (const auto& route : m_list) {
            if (route)
                list.push_back(*route);
        }
        return list;
    }

private:
    std::vector<std::optional<CRipProcess::CUpdateRoute>> m_list; // in order, empty where a route was replaced
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Position = std::pair<Key, std::size_t>;
    // Destination and mask to position, sorted: a few hundred at most, one allocation as they grow.
    std::vector<Position> m_at;
};

} // namespace

// ---- sending ----

bool CRipProcess::sendUdp(
    Traffic::CSignal* message, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    // False when there is no UDP process. The message stays the caller's property and is freed
    // soon after the call, so the pointer must not be kept beyond it.
    return m_udp && m_udp->processSend(message, port, param, caller, frame);
}

CRipRoutePacket CRipProcess::entryFor(const CIpAddress& network, const CIpAddress& routeMask,
    unsigned int routeMetric, const Port::CRouterPort* port, bool triggered) const
{
    const std::uint8_t version = messageVersion();
    // Version 1 entries carry no mask, so an empty address goes in its place; the receiver works
    // the mask out in processResponse.
    const CIpAddress mask = version == 2 ? routeMask : CIpAddress();
    CIpAddress nextHop(0u);
    if (!triggered && version == 2 && port)
        nextHop = Ip::portAddress(port);
    // Adds this router's own hop: a local route with metric 0 goes out as 1. The cap keeps an
    // unreachable route at exactly kInfinity, because processResponse skips entries above that and
    // the withdrawal would be lost.
    const unsigned int metric = routeMetric >= kInfinity ? kInfinity : routeMetric + 1;
    return CRipRoutePacket(CRipRoutePacket::kIpFamily, 0, network, mask, nextHop, metric);
}

void CRipProcess::sendRequest(Port::CRouterPort* port)
{
    const CIpAddress destination = getUpdateDestination();
    std::unique_ptr<CRipPacket> request(CRipPacket::wholeTableRequest(messageVersion()));
    Param::CUdpParam param(destination, static_cast<int>(kRipPort), static_cast<int>(kRipPort));
    Traffic::CFrameInstance* frame = openRipEvent(getDevice(), messageVersion(), destination);
    if (debugging())
        printSendDebug(destination, port, *request, false);
    addPortStep(frame, CRipProcess_rip_request_send, port);
    sendUdp(request.get(), port, &param, this, frame);
    Traffic::closeOwnEvent(frame);
}

void CRipProcess::sendPeriodicUpdate()
{
    const CIpAddress destination = getUpdateDestination();
    // Iterates over a copy, so a change to m_interfaces while sending does not invalidate the
    // loop. The hasInterface test then leaves out ports that are no longer listed.
    const std::vector<Port::CRouterPort*> ports = m_interfaces;
    for (Port::CRouterPort* port : ports) {
        if (port->isRipPassive() || !hasInterface(port))
            continue;
        // Any setting other than 2, including 0, is shown as version 1 traffic.
        Traffic::CFrameInstance* frame = openRipEvent(getDevice(), m_version == 2 ? 2 : 1, destination);
        addPortStep(frame, CRipProcess_rip_update_outport, port);
        Param::CUdpParam param(destination, static_cast<int>(kRipPort), static_cast<int>(kRipPort));
        for (CRipPacket* message : buildUpdatePackets(nullptr, port, frame)) {
            // buildUpdatePackets returns raw pointers, so ownership is taken at once and the
            // packet is freed at the end of the turn.
            std::unique_ptr<CRipPacket> owned(message);
            if (debugging())
                printSendDebug(destination, port, *message, true);
            sendUdp(message, port, &param, this, frame);
        }
        Traffic::closeOwnEvent(frame);
    }
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    // m_reschedule works for one call: if it was false, this update goes out without starting the
    // timer, and the line below sets it back to true for the next one.
    if (m_reschedule && m_running)
        startUpdateTimer();
    m_reschedule = true;
}

// The caller owns the packets returned. A null request stands for a periodic update and yields the
// full table, as a whole-table request does; for other requests the list stays empty.
std::vector<CRipPacket*> CRipProcess::buildUpdatePackets(
    const CRipPacket* request, Port::CRouterPort* port, Traffic::CFrameInstance* frame)
{
    std::vector<CRipPacket*> messages;
    if (!request || request->isWholeTableRequest()) {
        // Auto-summary makes a difference only when the configured version is 2, as versions 0 and
        // 1 summarise regardless.
        const bool summarise = m_autoSummary || m_version == 0 || m_version == 1;
        const std::vector<CUpdateRoute> routes = collectUpdateEntries(summarise, messageVersion(), port);
        for (std::size_t i = 0; i < routes.size(); ++i) {
            // Starts a new message whenever the last one is full. If the limit is 25 entries, 60
            // routes go out as 25, 25 and 10. An empty route list makes no message at all.
            if (i % CRipPacket::kMaxEntries == 0) {
                messages.push_back(new CRipPacket(messageVersion()));
                messages.back()->setCommand(CRipPacket::kResponse);
            }
            const CRipRoutePacket entry = entryFor(routes[i].network, routes[i].mask, routes[i].metric, port, false);
            if (Traffic::CDecision* decision = Traffic::addStep(frame, CRipProcess_rip_update_route)) {
                decision->addReplacement(QStringLiteral("[[ip]]"), QString::fromStdString(entry.getNetwork().toString()));
                decision->addReplacement(QStringLiteral("[[mask]]"),
                    messageVersion() == 2 ? QStringLiteral("/") + QString::number(entry.getSubnetMask().getMaskBits())
                                          : QString());
            }
            messages.back()->addRoute(entry);
        }
    }
    // Notes in the frame that nothing is to be sent; the callers simply get an empty list.
    if (messages.empty())
        Traffic::addStep(frame, CRipProcess_rip_update_null);
    return messages;
}

// Picks what neighbours on this port may hear and in which form. The metrics are still those of
// the database, since entryFor adds the hop later.
std::vector<CRipProcess::CUpdateRoute> CRipProcess::collectUpdateEntries(
    bool summarise, std::uint8_t sendVersion, Port::CRouterPort* port)
{
    // One place more than the database needs, for the default route that may be added at the end.
    CUpdateList update(m_database.size() + 1);
    const CIpAddress portNetwork = Ip::portAddress(port).getClassfulNetwork();
    const CIpAddress portMask = Ip::portMask(port);
    const auto add = [&update](const CRoutingEntry* route, const CIpAddress& network, const CIpAddress& mask) {
        update.add(network, mask, route->getMetric());
    };
    for (const CNetworkRoutes* entry : m_database) {
        if (entry->getRouteCount() == 0)
            continue;
        bool horizon = false;
        // Split horizon: if even one path of the network leaves through this port, the whole
        // network is kept from it, so that neighbours there do not learn it back from this router.
        for (int i = 0; i < entry->getRouteCount(); ++i)
            horizon = horizon || (entry->getRouteAt(i)->getPort() == port && port && port->getSplitHorizon());
        if (horizon)
            continue;
        // The first path speaks for the whole entry; further paths to the same network would add
        // nothing to the update.
        const CRoutingEntry* first = entry->getRouteAt(0);
        const CIpAddress routeNetwork = first->getNetwork().getClassfulNetwork();
        const bool otherMajor = portNetwork != routeNetwork;
        if (sendVersion == 1) {
            if (otherMajor)
                add(first, routeNetwork, first->getNetwork().getClassfulMask());
            else if (first->getSubnetMask() == portMask)
                add(first, first->getNetwork(), first->getSubnetMask());
        } else if (summarise && otherMajor) {
            add(first, routeNetwork, first->getNetwork().getClassfulMask());
        } else {
            add(first, first->getNetwork(), first->getSubnetMask());
        }
    }
    const Routing::CDefaultNetworks* defaults = m_routingProcess ? m_routingProcess->getDefaultNetworks() : nullptr;
    // The default route is added with metric 0, so it leaves as 1 and takes the place of a learned
    // default with a higher metric.
    if (defaults && defaults->hasDirectlyConnectedCandidate(m_originate))
        update.add(CIpAddress(0u), CIpAddress(0u), 0);
    return update.take();
}

// The leaveOut port gets nothing. processResponse passes the port the changes arrived on, so that
// news is not sent back to where it came from.
void CRipProcess::sendTriggeredUpdate(const RouteList& changes, const Port::CPort* leaveOut)
{
    const CIpAddress destination = getUpdateDestination();
    // Changes go out in blocks of kMaxEntries, and each block is sent to all eligible ports before
    // the next one is built.
    for (std::size_t start = 0; start < changes.size(); start += CRipPacket::kMaxEntries) {
        CRipPacket message(messageVersion());
        message.setCommand(CRipPacket::kResponse);
        for (std::size_t i = start; i < changes.size() && i < start + CRipPacket::kMaxEntries; ++i) {
            // No port is passed, so the entry does not depend on the outgoing interface and the
            // same message serves all of them.
            message.addRoute(
                entryFor(changes[i]->getNetwork(), changes[i]->getSubnetMask(), changes[i]->getMetric(), nullptr, true));
            // Hold-down counts from the moment the change is announced, and only for routes
            // flagged when they were listed.
            if (changes[i]->isInHoldDown())
                changes[i]->startHoldDownTimer();
        }
        const std::vector<Port::CRouterPort*> ports = m_interfaces;
        for (Port::CRouterPort* port : ports) {
            if (port == leaveOut || port->isRipPassive())
                continue;
            Traffic::CFrameInstance* frame = openRipEvent(getDevice(), messageVersion(), destination);
            addPortStep(frame, CRipProcess_rip_triggered_update, port);
            Param::CUdpParam param(destination, static_cast<int>(kRipPort), static_cast<int>(kRipPort));
            sendUdp(&message, port, &param, this, frame);
            Traffic::closeOwnEvent(frame);
        }
    }
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

// Builds the messages again from the request and sends each under an event of its own, whereas the
// steps of building them are recorded in the frame of the request.
void CRipProcess::sendResponses(
    const CRipPacket* request, Port::CRouterPort* port, Param::CUdpParam* reply, Traffic::CFrameInstance* frame)
{
    std::vector<CRipPacket*> messages = buildUpdatePackets(request, port, frame);
    for (CRipPacket* message : messages) {
        std::unique_ptr<CRipPacket> owned(message);
        Traffic::CFrameInstance* answer = openRipEvent(getDevice(), message->getVersion(), reply->getDestinationAddress());
        Traffic::addStep(answer, CRipProcess_rip_response_send_from_request);
        if (debugging())
            printSendDebug(reply->getDestinationAddress(), port, *message, true);
        sendUdp(message, port, reply, this, answer);
        Traffic::closeOwnEvent(answer);
    }
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

// ---- receiving ----

bool CRipProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    auto* message = Util::typeCast<CRipPacket>(signal);
    auto* udp = Util::typeCast<Param::CUdpParam>(param);
    Port::CRouterPort* routerPort = port ? port->asRouterPort() : nullptr;
    // The port's address is needed twice below: it must lie in a network configured for RIP, and
    // the sender must share its subnet.
    const CIpAddress own = Ip::portAddress(routerPort);
    if (!routerPort || !udp || !own.isValid() || !isNetworkConfigured(own)) {
        Traffic::addStep(frame, CRipProcess_rip_network_not_found);
        dropped(frame);
        return false;
    }
    const CIpAddress source = udp->getSourceAddress();
    // RIP neighbours are directly attached, so a source outside the port's subnet is refused. So
    // is the port's own address, which would have the router learning from itself.
    if (!source.isSameNetwork(own, Ip::portMask(routerPort)) || source == own) {
        Traffic::addStep(frame, CRipProcess_not_direct_connect);
        dropped(frame);
        return false;
    }
    // A datagram on port 520 that carries no RIP message (a user-created one carries an empty payload).
    if (!message) {
        if (Traffic::CDecision* decision = Traffic::addStep(frame, CRipProcess_wrong_version))
            decision->addReplacement(QStringLiteral("[[VERSION]]"), QStringLiteral("0"));
        dropped(frame);
        return false;
    }
    // A configured version of 0 accepts messages of either version; 1 or 2 demands an exact match.
    if (message->getVersion() != m_version && m_version != 0) {
        if (debugging())
            printIgnoredDebug(source, routerPort, message->getVersion(), 0);
        if (Traffic::CDecision* decision = Traffic::addStep(frame, CRipProcess_wrong_version))
            decision->addReplacement(QStringLiteral("[[VERSION]]"), QString::number(message->getVersion()));
        dropped(frame);
        return false;
    }
    if (message->getCommand() == CRipPacket::kRequest) {
        Traffic::addStep(frame, CRipProcess_rip_request_receive);
        accepted(frame);
        // A passive port leaves requests unanswered, yet responses arriving on it are still
        // processed below, so the router goes on learning there.
        if (!routerPort->isRipPassive()) {
            processRequest(message, routerPort, udp, caller, frame);
        } else {
            Traffic::addStep(frame, CRipProcess_rip_request_drop_by_passive_interf);
            dropped(frame);
        }
    } else if (message->getCommand() == CRipPacket::kResponse) {
        Traffic::addStep(frame, CRipProcess_rip_response_receive);
        accepted(frame);
        processResponse(message, routerPort, udp, caller, frame);
    }
    return true;
}

void CRipProcess::processRequest(
    CRipPacket* message, Port::CRouterPort* port, Param::CUdpParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const CIpAddress source = param->getSourceAddress();
    if (!source.isValid()) {
        Traffic::addStep(frame, CRipProcess_invalid_src_ip);
        dropped(frame);
        if (debugging())
            printIgnoredDebug(source, port, message->getVersion(), 1);
        return;
    }
    if (debugging())
        printReceiveDebug(source, port, *message, false);
    // The ports are taken from the request instead of being assumed to be kRipPort, and the
    // requester's address becomes the destination.
    Param::CUdpParam reply(source, param->getDestinationPort(), param->getSourcePort());
    // A trial build that tells whether there is anything to answer. It gets a null frame so that
    // its steps are not recorded twice; sendResponses builds the real messages afterwards.
    std::vector<CRipPacket*> probe = buildUpdatePackets(message, port, nullptr);
    const bool any = !probe.empty();
    for (CRipPacket* each : probe)
        delete each;
    if (!any) {
        // Having nothing to send is not an error, so the frame is marked as not forwarded instead
        // of dropped.
        Traffic::addStep(frame, CRipProcess_rip_response_create_unsuccess);
        if (frame)
            frame->setNotForwarded(true);
        return;
    }
    Traffic::addStep(frame, CRipProcess_rip_response_create_success);
    accepted(frame);
    sendResponses(message, port, &reply, frame);
}

void CRipProcess::processResponse(
    CRipPacket* message, Port::CRouterPort* port, Param::CUdpParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const CIpAddress source = param->getSourceAddress();
    if (!source.isValid()) {
        Traffic::addStep(frame, CRipProcess_invalid_src_ip);
        dropped(frame);
        return;
    }
    if (debugging())
        printReceiveDebug(source, port, *message, true);
    Traffic::addStep(frame, CRipProcess_rip_response_examined);
    // Runs ahead of the loop, so the database entries are on their way into the cache when the
    // lookups begin.
    prefetchDatabaseEntries(*message);
    // Gathers changes over the whole message, so they can be announced together instead of route
    // by route.
    RouteList changes;
    const CIpAddress portMajor = Ip::portAddress(port).getClassfulNetwork();
    for (int i = 0; i < message->getRouteCount(); ++i) {
        // Works on a copy, because mask, network and next hop are rewritten below and the received
        // message must stay as it came.
        CRipRoutePacket entry(*message->getRouteAt(i));
        if (Traffic::CDecision* decision = Traffic::addStep(frame, CRipProcess_rip_response_route_examined)) {
            decision->addReplacement(QStringLiteral("[[IP]]"), QString::fromStdString(entry.getNetwork().toString()));
            decision->addReplacement(QStringLiteral("[[MASK]]"),
                entry.getSubnetMask().toInt() == 0
                    ? QString()
                    : QStringLiteral("/") + QString::number(entry.getSubnetMask().getMaskBits()));
        }
        // Exactly kInfinity passes, since that is how a neighbour withdraws a route; anything
        // above it is not a usable metric.
        if (entry.getMetric() > kInfinity) {
            Traffic::addStep(frame, CRipProcess_rip_response_route_skipped_inf);
            continue;
        }
        if (entry.getAddressFamily() != CRipRoutePacket::kIpFamily) {
            if (Traffic::CDecision* decision = Traffic::addStep(frame, CRipProcess_rip_response_route_no_afi))
                decision->addReplacement(QStringLiteral("[[ip]]"), QString::fromStdString(entry.getNetwork().toString()));
            continue;
        }
        const CIpAddress network = entry.getNetwork();
        // A version 1 entry has no mask, so one is worked out: the longest mask this router uses
        // on its own ports within that classful network, or the class mask if it has none there.
        if (message->getVersion() == 1) {
            const CIpAddress major = network.getClassfulNetwork();
            int longest = 0;
            for (int p = 0; m_router && p < m_router->getPortCount(); ++p) {
                const auto* each = dynamic_cast<const Port::CRouterPort*>(m_router->getPortAt(p));
                const CIpAddress address = each ? Ip::portAddress(each) : CIpAddress();
                if (address.isValid() && address.getClassfulNetwork() == major)
                    longest = std::max(longest, Ip::portMask(each).getMaskBits());
            }
            CIpAddress mask = longest > 0 ? CIpAddress::fromMaskBits(longest) : network.getClassfulMask();
            bool skip = false;
            if (major == portMajor) {
                // Within the port's own classful network the port's mask applies, which matches
                // the sending side: collectUpdateEntries sends version 1 subnets only when their
                // mask equals the port's.
                mask = Ip::portMask(port);
            } else if (m_routingTable) {
                // The table is locked for the whole scan, so the networks cannot shift under the
                // index while it runs.
                std::lock_guard<Routing::CRoutingTable> guard(*m_routingTable);
                for (int n = 0; n < m_routingTable->getNetworkCount() && !skip; ++n) {
                    const Routing::CRoutingNetwork* known = m_routingTable->getNetworkAt(n);
                    skip = known->getNetworkAddress().getClassfulNetwork() == major
                        && known->getSubnetMask() != network.getClassfulMask() && known->getEntryCount() > 0
                        && !known->getEntryAt(0)->hasNextHop();
                }
            }
            if (skip)
                continue;
            entry.setSubnetMask(mask);
        }
        if ((network.isValid() && network.isBroadcast()) || network.toInt() >= 0xE0000000u) {
            if (Traffic::CDecision* decision = Traffic::addStep(frame, CRipProcess_rip_response_route_d_e_broadcast))
                decision->addReplacement(QStringLiteral("[[ip]]"), QString::fromStdString(network.toString()));
            continue;
        }
        // A malformed mask would make a route no table can hold.
        if (!entry.getSubnetMask().isValidMask())
            continue;
        entry.setNetwork(network.getNetworkAddress(entry.getSubnetMask()));
        const unsigned int metric = entry.getMetric();
        CNetworkRoutes* known = findDatabaseEntry(entry.getNetwork(), entry.getSubnetMask());
        // The sender replaces whatever next hop the entry carried. updateLearnedRoute recognises a
        // neighbour's path by this address.
        entry.setNextHop(source);
        // An unreachable route to an unknown network is ignored, as there is nothing to withdraw.
        if (!known && metric < kInfinity) {
            Traffic::addStep(frame, CRipProcess_rip_response_route_examined_new_add);
            addLearnedRoute(entry, nullptr, port, changes, true);
        } else if (known) {
            Traffic::addStep(frame, CRipProcess_rip_response_route_examined_modified);
            // updateLearnedRoute reads the first route without a test, so an entry with no routes
            // is filled through addLearnedRoute instead.
            if (known->getRouteCount() > 0)
                updateLearnedRoute(entry, known, port, changes);
            else
                addLearnedRoute(entry, known, port, changes, true);
        }
    }
    if (!changes.empty())
        sendTriggeredUpdate(changes, port);
}

// ---- debugging ----

void CRipProcess::printDebug(const std::string& text) const
{
    // Devices that are not terminal-line devices have nowhere to show the text, and it is dropped
    // silently.
    if (auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice()))
        device->printDebug(true, text);
}

void CRipProcess::printSendDebug(
    const CIpAddress& destination, const Port::CRouterPort* port, const CRipPacket& message, bool update) const
{
    // The version shown follows the configured setting rather than the message, so a setting of 0
    // prints as v1.
    std::string text = std::string("RIP: sending  ") + (m_version == 2 ? "v2" : "v1") + " "
        + (update ? "update" : "request") + " to " + destination.toString() + " via " + port->getName() + " ("
        + Ip::portAddress(port).toString() + ")\n";
    // A request prints its heading line alone; the entries are listed for updates.
    if (update) {
        text += "RIP: build update entries\n";
        for (int i = 0; i < message.getRouteCount(); ++i) {
            const CRipRoutePacket* entry = message.getRouteAt(i);
            if (m_version == 2)
                text += "      " + entry->getNetwork().toString() + "/"
                    + std::to_string(entry->getSubnetMask().getMaskBits()) + " via 0.0.0.0, metric "
                    + std::to_string(entry->getMetric()) + ", tag " + std::to_string(entry->getRouteTag()) + "\n";
            else
                text += "      network " + entry->getNetwork().toString() + " metric "
                    + std::to_string(entry->getMetric()) + "\n";
        }
    }
    printDebug(text);
}

void CRipProcess::printReceiveDebug(
    const CIpAddress& source, const Port::CRouterPort* port, const CRipPacket& message, bool update) const
{
    // Here the version comes from the message itself, and one that is neither 1 nor 2 leaves the
    // field blank.
    const std::string version = message.getVersion() == 2 ? "v2" : message.getVersion() == 1 ? "v1" : "";
    std::string text = "RIP: received " + version + " " + (update ? "update" : "request") + " from "
        + source.toString() + " on " + port->getName() + "\n";
    if (update) {
        for (int i = 0; i < message.getRouteCount(); ++i) {
            const CRipRoutePacket* entry = message.getRouteAt(i);
            if (message.getVersion() == 1)
                text += "      " + entry->getNetwork().toString() + " in " + std::to_string(entry->getMetric())
                    + " hops\n";
            else
                text += "      " + entry->getNetwork().toString() + "/"
                    + std::to_string(entry->getSubnetMask().getMaskBits()) + " via 0.0.0.0 in "
                    + std::to_string(entry->getMetric()) + " hops\n";
        }
    }
    printDebug(text);
}

void CRipProcess::printIgnoredDebug(
    const CIpAddress& source, const Port::CRouterPort* port, std::uint8_t version, int reason) const
{
    const std::string v = version == 2 ? "v2 " : version == 1 ? "v1 " : "";
    std::string text = "RIP: ignored " + v + "packet";
    // Reason 0 reports a version mismatch, as processReceive passes it; other values report a bad
    // source address, which is what processRequest uses 1 for.
    if (reason == 0)
        text += " from " + source.toString() + " (illegal version)\n";
    else
        text += " bad source " + source.toString() + " on " + port->getName() + "\n";
    printDebug(text);
}

} // namespace Rip
