/*
 * Runs one routing process over a list of areas. Received packets pass port, area and
 * authentication checks before the matching area handles them; outgoing packets get their
 * authentication data here and go down through m_main, which init must have set. Port events are
 * turned into calls on the areas and their neighbour tables. calculateRoutes compares fresh
 * results with m_routes, which owns the route objects, and passes the differences to the routing
 * process, which is given raw pointers to them.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/ospf/OspfProcess.h"

#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfDebug.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfSpf.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <typeinfo>
#include <vector>

namespace Ospf {

using namespace Catalogue::Ospf;

namespace {

constexpr int kTrafficType = 12;
constexpr std::uint32_t kTrafficColor = 0x60C0;

Port::CRouterPort* routerPortOf(Port::CPort* port)
{
    return port ? port->asRouterPort() : nullptr;
}

// Ends a check in processReceive or processSend: records the step, marks the frame as dropped and
// returns false, so the caller can return the result directly. The frame is null when nothing is
// recorded, and the port may be null when the step names none.
bool droppedWith(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& step, const Port::CPort* port)
{
    if (Traffic::CDecision* decision = Traffic::addStep(frame, step); decision && port)
        decision->addReplacement(QStringLiteral("[[PORT_NAME]]"), QString::fromStdString(port->getName()));
    if (frame)
        frame->setDropped(true);
    return false;
}

} // namespace

// The routing process may be null; the protocol then has no routing table, and each later use of
// m_routingProcess is guarded for that case.
COspfProcess::COspfProcess(
    Device::CDevice* device, std::uint32_t processId, Routing::CRoutingProcess* routingProcess)
    : CProcess(device)
    , Routing::CRoutingProtocol(routingProcess ? routingProcess->getRoutingTable() : nullptr, routingProcess)
    , m_processId(processId)
{
    m_adminDistance = kDistance;
}

COspfProcess::~COspfProcess()
{
    deleteAreas();
    removeRoutes();
}

// Exactly one lower process is required, so zero fails as well as two. Until this has succeeded
// m_main is null: the debug queries answer false and processSend returns false.
void COspfProcess::init()
{
    if (getLowerProcessCount() != 1) {
        std::cerr << "There is more than one lower process.\n";
        throw Util::CEngineException("There is more than one lower process.");
    }
    m_main = dynamic_cast<COspfMainProcess*>(getLowerProcessAt(0));
    if (!m_main) {
        std::cerr << "The process at location 0 is not a COspfMainProcess\n";
        throw Util::CEngineException("The process at location 0 is not a COspfMainProcess");
    }
}

void COspfProcess::deleteAreas()
{
    // Each area leaves the list before it goes, so that its neighbours' last
    // events never find it through the process.
    while (!m_areas.empty()) {
        std::unique_ptr<COspfArea> area = std::move(m_areas.front());
        m_areas.erase(m_areas.begin());
        area.reset();
    }
}

// Each route is taken off m_routes before the routing process hears of it. If that removal leads
// back to reinstallRoute, the leaving route can no longer be found and put back. The local pointer
// keeps the object alive during the call.
void COspfProcess::removeRoutes()
{
    while (!m_routes.empty()) {
        std::unique_ptr<COspfRoutingEntry> route = std::move(m_routes.front());
        m_routes.erase(m_routes.begin());
        if (m_routingProcess)
            m_routingProcess->removeRoute(route.get());
    }
}

// After an erase the next route moves into position i, so i advances only when a route stays. With
// routes A, B, C and a match on A, B is tested next at index 0. The predicate must not change
// m_routes itself.
void COspfProcess::removeRoutesWhere(const std::function<bool(const COspfRoutingEntry&)>& matches)
{
    for (std::size_t i = 0; i < m_routes.size();) {
        if (!matches(*m_routes[i])) {
            ++i;
            continue;
        }
        std::unique_ptr<COspfRoutingEntry> gone = std::move(m_routes[i]);
        m_routes.erase(m_routes.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_routingProcess)
            m_routingProcess->removeRoute(gone.get());
    }
}

// Puts the settings back to their defaults and drops areas and routes. The process ID, the router
// ID and m_main are not assigned here, so the process can be configured again without another
// init.
void COspfProcess::reset()
{
    m_adminDistance = kDistance;
    m_defaultInformation = kDefaultOff;
    m_logAdjacency = kLogOn;
    m_passiveDefault = false;
    deleteAreas();
    // Set after the areas are gone, so a packet sent during their teardown could not advance the
    // restarted counter.
    m_cryptoSequence = 1;
    removeRoutes();
}

// ---- debug and own packets ----

bool COspfProcess::isEventsDebugOn() const
{
    return m_main && m_main->isEventsDebugOn();
}

bool COspfProcess::isAdjacencyDebugOn() const
{
    return m_main && m_main->isAdjacencyDebugOn();
}

// The text is built by the caller even when the switch is off, which is why processReceive tests
// isEventsDebugOn before it joins long strings. Devices that are not terminal line devices print
// nothing.
void COspfProcess::debug(bool enabled, const std::string& text) const
{
    if (!enabled)
        return;
    if (auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice()))
        device->printDebug(enabled, formatDebugTimestamp(*device) + text);
}

// Sends a packet that this process made itself. The packet is changed on the way, since
// processSend fills in its authentication fields. The second step is optional and is recorded
// after the first.
bool COspfProcess::sendOwnPacket(COspfPacket& packet, Port::CRouterPort* port, const CIpAddress& destination,
    const Traffic::CFlowChartNode& step, const Traffic::CFlowChartNode* second)
{
    Param::CIpParam param;
    param.setDestination(destination);
    // In real-time mode nothing shows the event, so the packet travels without one.
    const bool recorded = Traffic::isRecordingFrames();
    Traffic::CFrameInstance* frame = recorded ? Traffic::openOwnEvent(getDevice(), kTrafficType, kTrafficColor,
        QString::fromStdString(destination.toString())) : nullptr;
    if (Traffic::CDecision* decision = Traffic::addStep(frame, step); decision && port)
        decision->addReplacement(QStringLiteral("[[PORT_NAME]]"), QString::fromStdString(port->getName()));
    if (second)
        Traffic::addStep(frame, *second);
    const bool sent = processSend(&packet, port, &param, nullptr, frame);
    // Closed only after processSend, because the same frame is handed down and lower processes may
    // still add to it.
    Traffic::closeOwnEvent(frame);
    // Without an event there is nothing new for an event list to show.
    if (frame)
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    return sent;
}

// ---- receiving and sending ----

bool COspfProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* anyPort, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    Port::CRouterPort* port = routerPortOf(anyPort);
    auto* packet = Util::typeCast<COspfPacket>(signal);
    Traffic::addStep(frame, COspfProcess_ospf_packet_received);
    CIpAddress source;
    CIpAddress destination;
    if (auto* ip = Util::typeCast<Param::CIpParam>(param)) {
        source = ip->getSenderAddress();
        destination = ip->getDestination();
    }
    // The port is reported as anyPort because the router port may be null here.
    if (!port || !coversPort(port->getIpAddress(), port->getSubnetMask()))
        return droppedWith(frame, COspfProcess_drop_no_ospf_on_the_port, anyPort);
    if (port->isOspfPassive(static_cast<std::int32_t>(m_processId)))
        return droppedWith(frame, COspfProcess_drop_passive_interface, port);
    const int state = port->getOspfInterfaceState();
    // Packets to this group address are meant for the designated and backup routers, so a port in
    // another state drops them.
    if (destination == allDRouters() && state != Port::CRouterPort::eOspfBdr && state != Port::CRouterPort::eOspfDr)
        return droppedWith(frame, COspfProcess_ospf_dr_packet_received, nullptr);
    if (!packet)
        return droppedWith(frame, COspfProcess_drop_unrecognized_ospf_packet, nullptr);

    COspfArea* area = findArea(packet->getAreaId());
    if (!area)
        return droppedWith(frame, COspfProcess_drop_ospf_hello_packet_no_matched_area, nullptr);

    // Port codes 1 and 2 are used as they are, and 3 takes the area's code if that is 1 or 2. With
    // the area at 2, a port at 3 expects 2, while a port at 0 expects 0 without asking the area.
    std::uint16_t expected = 0;
    switch (port->getOspfAuthenticationType()) {
    case 1:
        expected = 1;
        break;
    case 2:
        expected = 2;
        break;
    case 3:
        expected = (area->getAuthentication() == 1 || area->getAuthentication() == 2)
            ? static_cast<std::uint16_t>(area->getAuthentication())
            : 0;
        break;
    default:
        break;
    }
    // Written only for a debug line that is on.
    const auto rcvFrom = [&] { return " OSPF: Rcv pkt from  " + source.toString() + ", " + port->getName(); };
    if (packet->getAuthType() != expected) {
        if (isEventsDebugOn())
            debug(true, rcvFrom() + " : Mismatch Authentication type. Input packet specified type "
                    + std::to_string(packet->getAuthType()) + ", we use type " + std::to_string(expected));
        return droppedWith(frame, COspfProcess_drop_ospf_auth_mismatch, nullptr);
    }
    if (expected == 1) {
        if (!packet->isPasswordEqual(port->getOspfAuthenticationKey())) {
            if (isEventsDebugOn())
                debug(true, rcvFrom() + " : Mismatch Authentication Key - Clear Text");
            return droppedWith(frame, COspfProcess_drop_ospf_auth_mismatch, nullptr);
        }
    } else if (expected == 2) {
        // Only the first configured key is considered, as in processSend, so both ends need the
        // same key in first place. Without a key the expected ID is 0.
        const std::uint16_t keyId
            = port->getOspfMessageDigestKeyCount() > 0 ? port->getOspfMessageDigestKeyIdAt(0) : 0;
        if (packet->getKeyId() != keyId) {
            if (isEventsDebugOn())
                debug(true, rcvFrom() + " : Mismatch Authentication Key - No message digest key "
                        + std::to_string(packet->getKeyId()) + " on interface");
            return droppedWith(frame, COspfProcess_drop_ospf_auth_mismatch, nullptr);
        }
        // computeDigest overwrites the packet's own digest, so the received one is saved first and
        // then compared with the new result. Swapping these steps would compare the computed
        // digest with itself.
        COspfPacket::Digest received {};
        packet->getDigest(received.data());
        packet->computeDigest(port->getOspfMessageDigestKey(keyId));
        if (!packet->verifyDigest(received.data())) {
            if (isEventsDebugOn())
                debug(true, rcvFrom() + " : Mismatch Authentication Key - Message Digest Key " + std::to_string(keyId));
            return droppedWith(frame, COspfProcess_drop_ospf_auth_mismatch, nullptr);
        }
    }

    // The area gets the packet through its base type together with the sender's address, and its
    // answer becomes the result of the receive.
    switch (packet->getType()) {
    case COspfPacket::kHello:
        if (isEventsDebugOn())
            debug(true, " OSPF: Rcv hello from " + packet->getRouterId().toString() + " area "
                    + std::to_string(packet->getAreaId().toInt()) + " from " + port->getName() + " "
                    + source.toString());
        Traffic::addStep(frame, COspfProcess_ospf_hello_packet_received);
        return area->processHello(port, packet, source, frame);
    case COspfPacket::kDatabaseDescription:
        Traffic::addStep(frame, COspfProcess_ospf_dd_packet_received);
        return area->processDbd(port, packet, source, frame);
    case COspfPacket::kLinkStateRequest:
        Traffic::addStep(frame, COspfProcess_ospf_lsr_packet_received);
        return area->processLsr(port, packet, source, frame);
    case COspfPacket::kLinkStateUpdate:
        Traffic::addStep(frame, COspfProcess_ospf_lsu_packet_received);
        return area->processLsu(port, packet, source, frame);
    case COspfPacket::kLinkStateAck:
        Traffic::addStep(frame, COspfProcess_ospf_ack_packet_received);
        return area->processLsAck(port, packet, source, frame);
    default:
        return droppedWith(frame, COspfProcess_drop_unrecognized_ospf_packet, nullptr);
    }
}

// Last stop for authentication before the packet goes down. The passive test comes first, so a
// dropped packet uses up no sequence number. The type must already be set on the packet; only the
// matching data is filled in from the port.
bool COspfProcess::processSend(Traffic::CSignal* signal, Port::CPort* anyPort, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    Port::CRouterPort* port = routerPortOf(anyPort);
    if (port && port->isOspfPassive(static_cast<std::int32_t>(m_processId)))
        return droppedWith(frame, COspfProcess_drop_passive_interface, port);
    if (auto* packet = Util::typeCast<COspfPacket>(signal); packet && port) {
        if (packet->getAuthType() == COspfPacket::kAuthSimple) {
            packet->setPassword(port->getOspfAuthenticationKey());
        } else if (packet->getAuthType() == COspfPacket::kAuthNone) {
            // Null clears all 8 bytes, so data from an earlier send of the same object does not
            // remain.
            packet->setAuthenticationBytes(nullptr);
        } else {
            const bool keyed = port->getOspfMessageDigestKeyCount() > 0;
            const std::uint16_t keyId = keyed ? port->getOspfMessageDigestKeyIdAt(0) : 0;
            // The digest covers the header, and the header holds the key ID and sequence number,
            // so these are written before computeDigest. Each send takes a new sequence number,
            // which means a resent packet gets a new digest too.
            packet->setCryptoAuth(static_cast<std::uint8_t>(keyId), takeCryptoSequenceNumber());
            packet->computeDigest(keyed ? port->getOspfMessageDigestKey(keyId) : std::string());
        }
    }
    return m_main && m_main->processSend(signal, anyPort, param, this, frame);
}

// ---- areas and statements ----

COspfArea* COspfProcess::findArea(const CIpAddress& areaId) const
{
    for (const auto& area : m_areas) {
        if (area->hasAreaId(areaId))
            return area.get();
    }
    return nullptr;
}

COspfArea* COspfProcess::findAreaByNumber(std::uint32_t number) const
{
    return findArea(CIpAddress(number));
}

// The area leaves the list first, but the object lives until the return. The routes that point to
// it are thus removed while their pointer is still valid. The return is needed because erase has
// invalidated the iterator.
void COspfProcess::removeArea(const CIpAddress& areaId)
{
    for (auto it = m_areas.begin(); it != m_areas.end(); ++it) {
        if ((*it)->hasAreaId(areaId)) {
            std::unique_ptr<COspfArea> area = std::move(*it);
            m_areas.erase(it);
            // The area's routes go with it: no later calculation would reconcile them.
            const COspfArea* removed = area.get();
            removeRoutesWhere([removed](const COspfRoutingEntry& route) { return route.getArea() == removed; });
            return;
        }
    }
}

// Code 0 never creates an area and returns false for an unknown one. Any other code creates the
// area if needed; without network statements it covers no port, because coversPort skips areas
// whose count is 0.
bool COspfProcess::setAreaAuthentication(const CIpAddress& areaId, std::uint32_t code)
{
    COspfArea* area = findArea(areaId);
    if (code == 0) {
        if (!area)
            return false;
        area->setAuthentication(0);
        return true;
    }
    if (!area) {
        m_areas.push_back(std::make_unique<COspfArea>(areaId, this));
        area = m_areas.back().get();
    }
    area->setAuthentication(code);
    return true;
}

// The index must be valid, since the area is dereferenced without a test.
std::pair<CIpAddress, std::uint32_t> COspfProcess::getAreaSettingsAt(int index) const
{
    const COspfArea* area = getAreaAt(index);
    return { area->getAreaId(), area->getAuthentication() };
}

// The first statement for an area creates it. removeNetwork does not take the area off the list
// again; removeArea does that.
void COspfProcess::addNetwork(const COspfNetworkStatement& statement)
{
    COspfArea* area = findArea(statement.areaId);
    if (!area) {
        m_areas.push_back(std::make_unique<COspfArea>(statement.areaId, this));
        area = m_areas.back().get();
    }
    area->addNetwork(statement.network);
}

void COspfProcess::removeNetwork(const COspfNetworkStatement& statement)
{
    if (COspfArea* area = findArea(statement.areaId))
        area->removeNetwork(statement.network);
}

int COspfProcess::getNetworkStatementCount() const
{
    int count = 0;
    for (const auto& area : m_areas)
        count += area->getNetworkCount();
    return count;
}

// Treats the statements of all areas as one list. With areas of 2 and 3 statements, index 3 fails
// in the first, becomes 3 - 2 = 1 and picks the second statement of the second area. An index past
// the end gives an empty statement; a negative one is not allowed.
COspfNetworkStatement COspfProcess::getNetworkStatementAt(int index) const
{
    for (const auto& area : m_areas) {
        if (index < area->getNetworkCount())
            return { area->getAreaId(), area->getNetworkAt(index) };
        index -= area->getNetworkCount();
    }
    return {};
}

unsigned COspfProcess::getNeighborCount() const
{
    unsigned count = 0;
    for (const auto& area : m_areas)
        count += area->getNeighborCount();
    return count;
}

// The same walk as getNetworkStatementAt, but an index past the last neighbour returns null.
COspfNeighbor* COspfProcess::getNeighborAt(unsigned index) const
{
    for (const auto& area : m_areas) {
        if (index < area->getNeighborCount())
            return area->getNeighborAt(index);
        index -= area->getNeighborCount();
    }
    return nullptr;
}

// ---- ports ----

bool COspfProcess::isPortActive(const Port::CRouterPort* port) const
{
    return port && port->getIpAddress().isValid() && port->isProtocolUp()
        && coversPort(port->getIpAddress(), port->getSubnetMask());
}

// Asks whether an area has taken the port in, whereas coversPort asks whether a network statement
// matches its address. The two can differ, for example when a covered port has its protocol down.
bool COspfProcess::runsOnPort(const Port::CRouterPort* port) const
{
    for (const auto& area : m_areas) {
        if (area->hasPort(port))
            return true;
    }
    return false;
}

// The mask plays no part: one area whose statements match the address is enough.
bool COspfProcess::coversPort(const CIpAddress& address, const CIpAddress&) const
{
    for (const auto& area : m_areas) {
        if (area->getNetworkCount() > 0 && area->coversAddress(address))
            return true;
    }
    return false;
}

void COspfProcess::setPassiveInterface(Port::CRouterPort* port, bool passive)
{
    if (!port || port->isOspfPassive(static_cast<std::int32_t>(m_processId)) == passive)
        return;
    // The flag changes before the reset. When the port turns passive, processSend already drops
    // whatever the reset might send; when it turns active, the hellos started below are let
    // through.
    port->setOspfPassive(static_cast<std::int32_t>(m_processId), passive);
    resetInterface(port);
    // Written even for a port that runs in no area.
    debug(isEventsDebugOn(), " OSPF: Interface " + port->getName() + " going Up");
    if (passive)
        return;
    for (const auto& area : m_areas) {
        if (COspfNeighborTable* table = area->getNeighborTable(port)) {
            table->restartWaitTimer();
            // A port that joined while passive has no hello sender yet.
            area->startHello(port);
            area->getDatabase().buildRouterLsa();
        }
    }
}

// Takes the port down and up again in each area that has a neighbour table for it, which leaves
// the port joined but without neighbours. It does nothing for a port that no area runs on, so
// callers need not check.
void COspfProcess::resetInterface(Port::CRouterPort* port)
{
    if (!runsOnPort(port))
        return;
    debug(isEventsDebugOn(), " OSPF: Interface " + port->getName() + " going Down");
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        COspfArea* area = m_areas[i].get();
        if (COspfNeighborTable* table = area->getNeighborTable(port)) {
            table->interfaceEvent(COspfNeighborTable::kInterfaceDown);
            table->removeAllNeighbors();
            table->interfaceEvent(COspfNeighborTable::kInterfaceUp);
        }
        if (port->getDesignatedRouterId() == m_routerId)
            debug(isEventsDebugOn(), " OSPF: Flush network LSA immediately");
    }
    // Cleared last, because the loop still compares the old designated router with this router's
    // ID.
    port->resetDesignatedRouters();
}

void COspfProcess::onInterfaceUp(Port::CRouterPort* port)
{
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        COspfArea* area = m_areas[i].get();
        if (area->isPortEligible(port))
            area->interfaceUp(port);
    }
}

// Unlike resetInterface, this leaves the port down. Callers run resetInterface first, so the
// neighbours have already been removed when the areas let go of the port.
void COspfProcess::interfaceDownEverywhere(Port::CRouterPort* port)
{
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        COspfArea* area = m_areas[i].get();
        if (COspfNeighborTable* table = area->getNeighborTable(port))
            table->interfaceEvent(COspfNeighborTable::kInterfaceDown);
        area->interfaceDown(port);
    }
}

void COspfProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    Port::CRouterPort* port = routerPortOf(portEvent->getPort());
    if (!port)
        return;
    // The cast to CPortEvent also accepts derived events, so the exact type selects the branch. An
    // event of a further derived class would match none of them and be ignored.
    const std::type_info& kind = typeid(*event);
    if (kind == typeid(Port::CPortEvent)) {
        if (portEvent->getKind() == Port::eProtocolUp) {
            onInterfaceUp(port);
        } else if (portEvent->getKind() == Port::eProtocolDown) {
            resetInterface(port);
            interfaceDownEverywhere(port);
        } else if (portEvent->getKind() == Port::ePortRemoved) {
            // A port that goes away must leave no pointer behind, in an area or in a route.
            resetInterface(port);
            interfaceDownEverywhere(port);
            removeRoutesWhere([port](const COspfRoutingEntry& route) { return route.getPort() == port; });
            return;
        } else {
            return;
        }
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    } else if (kind == typeid(Port::CPortIpChangedEvent)) {
        const auto* changed = static_cast<Port::CPortIpChangedEvent*>(event);
        resetInterface(port);
        const CIpAddress oldMask = changed->getPreviousMask();
        const bool sameNetwork = changed->getPreviousAddress().isValid()
            && (port->getIpAddress() & oldMask) == (changed->getPreviousAddress() & oldMask);
        if (sameNetwork) {
            for (const auto& area : m_areas) {
                if (COspfNeighborTable* table = area->getNeighborTable(port)) {
                    debug(isEventsDebugOn(), " OSPF: Interface " + port->getName() + " going Up");
                    table->restartWaitTimer();
                }
            }
        } else {
            interfaceDownEverywhere(port);
        }
        // Runs in both cases, since the new address may match statements of an area that the port
        // was not in before.
        onInterfaceUp(port);
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    } else if (kind == typeid(Port::CPortUIValueChangedEvent)) {
        const int change = portEvent->getKind();
        // Both changes can alter the link cost that the router LSA carries; a bandwidth change on
        // a loopback port is left out.
        if (change == Port::eOspfCostChanged || (change == Port::eBandwidthChanged && port->getType() != Port::eLoopback)) {
            for (const auto& area : m_areas) {
                if (area->isPortEligible(port))
                    area->getDatabase().buildRouterLsa();
            }
        }
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    }
}

// ---- default information and the routing table ----

void COspfProcess::originateExternal(bool originate)
{
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        COspfDatabase& database = m_areas[i]->getDatabase();
        if (originate)
            database.buildAsExternalLsas();
        else
            database.flushAsExternalLsas();
    }
}

void COspfProcess::setDefaultInformationOriginate(std::uint32_t mode)
{
    if (mode == m_defaultInformation)
        return;
    // Stored before the loop, so code that reads the mode while the LSAs are rebuilt sees the new
    // one. An unchanged mode returns above and rebuilds nothing.
    m_defaultInformation = mode;
    for (std::size_t i = 0; i < m_areas.size(); ++i) {
        COspfDatabase& database = m_areas[i]->getDatabase();
        database.buildRouterLsa();
        if (mode == kDefaultOff)
            database.flushAsExternalLsas();
        else
            database.buildAsExternalLsas();
    }
}

void COspfProcess::onRouteChanged(Routing::CRoutingEntry* route, bool)
{
    if (!route)
        return;
    // Network 0 with mask 0 is the default route. Its metric tells whether it came or went, and
    // the external LSAs follow unless default origination is off.
    if (route->getNetwork().toInt() == 0 && route->getSubnetMask().toInt() == 0) {
        if (route->getMetric() == Routing::CRoutingEntry::kUnreachableMetric)
            onStaticRouteRemoved();
        else
            onStaticRouteAdded();
        return;
    }
    // The added flag is not passed here: a route that leaves the table comes with the unreachable metric.
    if (m_defaultInformation == kDefaultAlways && route->getMetric() != Routing::CRoutingEntry::kUnreachableMetric
        && coversPort(route->getNetwork(), route->getSubnetMask()))
        originateExternal(route->getMetric() == 0);
}

void COspfProcess::onStaticRouteAdded()
{
    if (m_defaultInformation != kDefaultOff)
        originateExternal(true);
}

void COspfProcess::onStaticRouteRemoved()
{
    if (m_defaultInformation != kDefaultOff)
        originateExternal(false);
}

// Offers all routes of this process to the routing process again, including any that it has
// dropped in the meantime. m_routes itself does not change.
void COspfProcess::reinstallRoutes()
{
    if (!m_routingProcess)
        return;
    for (const auto& route : m_routes)
        m_routingProcess->addRoute(route.get());
}

// Several routes can share a destination through different next hops, so the loop goes on after
// the first match.
void COspfProcess::reinstallRoute(const CIpAddress& address, const CIpAddress& mask)
{
    if (!m_routingProcess)
        return;
    for (const auto& route : m_routes) {
        if (route->getNetwork() == address && route->getSubnetMask() == mask)
            m_routingProcess->addRoute(route.get());
    }
}

// When a route to this destination leaves the table, this process offers its own routes for it
// again, so they can take its place.
void COspfProcess::onRouteRemoved(const CIpAddress& address, const CIpAddress& mask)
{
    reinstallRoute(address, mask);
}

// The argument may be a different object from the one in m_routes. Network, mask, next hop and
// port together identify the route; the metric is not compared. Null means that this process has
// no such route.
Routing::CRoutingEntry* COspfProcess::findOwnRoute(const Routing::CRoutingEntry& copy) const
{
    for (const auto& route : m_routes) {
        if (route->getNetwork() == copy.getNetwork() && route->getSubnetMask() == copy.getSubnetMask()
            && route->getNextHop() == copy.getNextHop() && route->getPort() == copy.getPort())
            return route.get();
    }
    return nullptr;
}

// Compares whole addresses, not networks, so a route to a subnet is not caught merely because a
// port lies inside it. A null device owns nothing.
static bool ownsHostAddress(Device::CDevice* device, const CIpAddress& address)
{
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        const Port::CPort* each = device->getPortAt(i);
        const Port::CHostPort* port = each ? each->asHostPort() : nullptr;
        if (port && port->getIpAddress() == address)
            return true;
    }
    return false;
}

// Equal destinations and masks give equal keys (an address that is not valid counts as 0).
static std::uint64_t destinationKey(const Routing::CRoutingEntry& route)
{
    const CIpAddress network = route.getNetwork();
    const CIpAddress mask = route.getSubnetMask();
    // The network fills the upper 32 bits and the mask the lower: values 5 and 3 give
    // 0x0000000500000003. The widening must come before the shift, as a 32-bit value cannot be
    // shifted by 32.
    return (static_cast<std::uint64_t>(network.isValid() ? network.toInt() : 0u) << 32)
        | (mask.isValid() ? mask.toInt() : 0u);
}

// Runs the calculation for one area and changes only what differs. Fresh routes are built first,
// installed ones that equal a fresh one stay, the remaining installed ones are removed, and the
// fresh ones left over are added. Removal comes before adding, so an outdated route is gone when
// its replacement arrives.
void COspfProcess::calculateRoutes(const CIpAddress& areaId)
{
    for (std::size_t a = 0; a < m_areas.size(); ++a) {
        COspfArea* area = m_areas[a].get();
        if (!area->hasAreaId(areaId))
            continue;
        COspfSpf spf(area);
        // When runSpf returns false, the installed routes stay as they are.
        if (!area->runSpf(spf))
            continue;
        std::vector<std::unique_ptr<COspfRoutingEntry>> fresh;
        for (int r = 0; r < spf.getResultCount(); ++r) {
            const COspfSpfResult& result = spf.resultAt(r);
            if (result.kind == 1)
                continue;
            // A result with three next hops becomes three entries, one for each path.
            for (int k = 0; k < result.getNextHopCount(); ++k)
                fresh.push_back(std::make_unique<COspfRoutingEntry>(this, area, result, k));
        }
        // Equal routes share a destination and mask: each installed route looks only at the fresh ones of
        // its own destination.
        std::vector<std::pair<std::uint64_t, std::size_t>> byDestination;
        byDestination.reserve(fresh.size());
        for (std::size_t f = 0; f < fresh.size(); ++f)
            byDestination.emplace_back(destinationKey(*fresh[f]), f);
        std::sort(byDestination.begin(), byDestination.end());
        // Only this area's routes are reconciled; the other areas keep theirs until they calculate.
        for (std::size_t i = 0; i < m_routes.size();) {
            COspfRoutingEntry* installed = m_routes[i].get();
            if (installed->getArea() != area) {
                ++i;
                continue;
            }
            bool kept = false;
            const std::uint64_t key = destinationKey(*installed);
            // Index 0 is the smallest, so the search lands on the first fresh route of the
            // destination. With sorted pairs (A,1), (B,0), (B,2), an installed route to B starts
            // at (B,0) and tests fresh routes 0 and 2.
            auto bucket = std::lower_bound(
                byDestination.begin(), byDestination.end(), std::pair<std::uint64_t, std::size_t>(key, 0));
            for (; bucket != byDestination.end() && bucket->first == key; ++bucket) {
                const std::size_t f = bucket->second;
                // A fresh route that an earlier match used up is null, so it is tested before the
                // comparison. Resetting it here keeps the loop below from adding it a second time.
                if (fresh[f] && installed->equals(*fresh[f])) {
                    fresh[f].reset();
                    kept = true;
                }
            }
            // The installed object stays in place, so its time stamp and the pointer held by
            // others remain valid.
            if (kept) {
                ++i;
                continue;
            }
            // Off the list before removeRoute, as in removeRoutes, so that onRouteRemoved cannot
            // bring it back. The index stays, because the next route has moved into this position.
            std::unique_ptr<COspfRoutingEntry> gone = std::move(m_routes[i]);
            m_routes.erase(m_routes.begin() + static_cast<std::ptrdiff_t>(i));
            if (m_routingProcess)
                m_routingProcess->removeRoute(gone.get());
        }
        for (auto& route : fresh) {
            if (!route)
                continue;
            if (getDevice())
                route->setTimeStamp(getDevice()->getDateTime());
            // Taken before the move, which leaves route null. The pointer stays good when m_routes
            // grows, since the vector moves the owners and not the entries.
            COspfRoutingEntry* added = route.get();
            m_routes.push_back(std::move(route));
            // A route to one of the device's own addresses is not installed, but it stays in
            // m_routes, so the next calculation recognises it instead of treating it as new.
            if (m_routingProcess && !ownsHostAddress(getDevice(), added->getNetwork()))
                m_routingProcess->addRoute(added);
        }
    }
}

} // namespace Ospf
