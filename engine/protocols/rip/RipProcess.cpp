/*
 * Runs RIP on a router: configured networks, port events and routing-table changes become entries
 * in a database, which periodic and triggered updates announce. Metric 0 marks a local network,
 * which is left alone when routes are withdrawn from the routing process; a learnt route must be
 * withdrawn there before it is deleted. init() finds UDP and comes before start(), which listens
 * for port events and claims the RIP port; stop() undoes both and forgets the configuration.
 * Networks added while idle wait for start(), and a port joins only when its address lies in a
 * configured network.
 */
#include "engine/protocols/rip/RipProcess.h"

#include "engine/catalogue/steps/Rip.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Random.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Router.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "engine/protocols/transport/UdpProcess.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <memory>

namespace Rip {

using namespace Catalogue::Rip;
using Routing::CNetworkRoutes;
using Routing::CRoutingEntry;

namespace {

Port::CRouterPort* routerPort(Port::CPort* port)
{
    return port ? port->asRouterPort() : nullptr;
}

// The cast is unchecked, so it may be given only routes held by the database, not the one lent to
// onRouteChanged(), which can be of another type.
CRipRoutingEntry* ripRoute(CRoutingEntry* route)
{
    return static_cast<CRipRoutingEntry*>(route);
}

const CIpAddress& ripMulticast()
{
    static const CIpAddress address(std::string("224.0.0.9"));
    return address;
}

} // namespace

// m_router is null when the device is not a router; the methods below then skip their port work.
CRipProcess::CRipProcess(Routing::CRoutingTable* table, Routing::CRoutingProcess* routing, Device::CDevice* router)
    : CProcess(router)
    , CRoutingProtocol(table, routing)
    , m_router(dynamic_cast<Device::CRouter*>(router))
{
    // The database and the interface list are still empty, so these calls set starting values and
    // touch no route or port.
    CRipProcess::setAdminDistance(120);
    applyVersion(0, nullptr);
    setTimers(30000, 180000, 180000, 240000);
    if (m_routingProcess)
        m_routingProcess->addRoutingProtocol(this);
}

CRipProcess::~CRipProcess()
{
    // Learnt routes are withdrawn while this protocol is still registered with the routing
    // process; it signs off last.
    if (m_running)
        stop();
    m_updateTimer.cancel();
    // stop() leaves the database empty; this loop is for entries that a process which is not
    // running still holds.
    for (CNetworkRoutes* entry : m_database)
        delete entry;
    m_database.clear();
    m_databaseKeys.clear();
    if (m_routingProcess)
        m_routingProcess->removeRoutingProtocol(this);
}

void CRipProcess::init()
{
    if (!m_higherProcesses.empty()) {
        const char* text = "Exception in CRipProcess::init(): RIP does not have any higher processes";
        qWarning("%s", text);
        throw Util::CEngineException(text);
    }
    if (m_lowerProcesses.size() != 1) {
        const char* text = "Exception in CRipProcess::init(): There is none or more than one lower process.";
        qWarning("%s", text);
        throw Util::CEngineException(text);
    }
    // Anything but UDP below leaves m_udp null, and start() and stop() then skip the port mapping
    // without an error.
    m_udp = dynamic_cast<Udp::CUdpProcess*>(m_lowerProcesses.front());
}

// ---- configuration ----

void CRipProcess::start()
{
    // Remembered so that a second start() re-arms the timer without joining the networks and
    // sending requests again.
    const bool wasRunning = m_running;
    m_running = true;
    if (m_router)
        m_router->addEventListener(this);
    if (m_udp)
        m_udp->addEntryToMapTable(this, kRipPort);
    m_updateTimer.cancel();
    startUpdateTimer();
    // Networks given while idle (a configuration or an activity may set them first) are announced now.
    if (wasRunning || m_networks.empty())
        return;
    for (const CIpAddress& network : m_networks)
        joinNetwork(network);
    announceJoined();
}

void CRipProcess::stop()
{
    if (!m_running)
        return;
    // Cleared before the teardown, so that processEvent() ignores port events from here on.
    m_running = false;
    m_updateTimer.cancel();
    if (m_router)
        m_router->removeEventListener(this);
    if (m_udp)
        m_udp->removeEntryFromMapTable(this, kRipPort);
    while (!m_database.empty()) {
        CNetworkRoutes* entry = m_database.front();
        // Out of the database before its routes are withdrawn, so that a lookup made meanwhile
        // cannot reach an entry about to be deleted.
        eraseDatabaseEntryAt(0);
        for (int i = 0; i < entry->getRouteCount(); ++i) {
            CRoutingEntry* route = entry->getRouteAt(i);
            // A timer left running would fire for a route that no longer exists once the entry is
            // deleted below.
            ripRoute(route)->stopTimers();
            if (route->getMetric() != 0 && m_routingProcess)
                m_routingProcess->removeRoute(route);
        }
        delete entry;
    }
    clearInterfaces();
    // This clears the configured networks too: a later start() joins nothing until networks are
    // added again.
    restoreDefaults();
}

void CRipProcess::reset()
{
    // stop() itself ends in restoreDefaults(), so both branches leave the same settings.
    if (m_running)
        stop();
    else
        restoreDefaults();
}

void CRipProcess::restoreDefaults()
{
    m_version = 0;
    applyVersion(0, nullptr);
    m_autoSummary = true;
    m_originate = false;
    setAdminDistance(120);
    m_timersSet = false;
    m_updateInterval = 30000;
    m_invalidInterval = 180000;
    m_holdDownInterval = 180000;
    m_flushInterval = 240000;
    m_passiveDefault = false;
    m_debug = m_debugEvents = m_debugDatabase = m_debugTrigger = false;
    if (m_router) {
        // The passive setting is kept on the port, not here, so all router ports are visited, even
        // those outside the configured networks.
        for (int i = 0; i < m_router->getPortCount(); ++i) {
            if (Port::CRouterPort* port = routerPort(m_router->getPortAt(i)))
                port->setRipPassive(false);
        }
    }
    m_networks.clear();
}

void CRipProcess::setVersion(std::uint8_t version)
{
    // Kept as well as applied, because a port that joins later takes its versions from m_version.
    m_version = version;
    applyVersion(version, nullptr);
}

void CRipProcess::setTimers(std::uint64_t update, std::uint64_t invalid, std::uint64_t holdDown, std::uint64_t flush)
{
    m_updateInterval = update;
    m_invalidInterval = invalid;
    m_holdDownInterval = holdDown;
    m_flushInterval = flush;
    for (CNetworkRoutes* entry : m_database) {
        // Routes already held get the new periods too. The call passes flush second and hold-down
        // last, unlike this method's own parameter order.
        for (int i = 0; i < entry->getRouteCount(); ++i)
            ripRoute(entry->getRouteAt(i))->setIntervals(invalid, flush, holdDown);
    }
}

void CRipProcess::setAdminDistance(int distance)
{
    CRoutingProtocol::setAdminDistance(distance);
    for (CNetworkRoutes* entry : m_database) {
        for (int i = 0; i < entry->getRouteCount(); ++i) {
            CRoutingEntry* route = entry->getRouteAt(i);
            if (route->getMetric() == 0 || !m_routingProcess)
                continue;
            // Withdrawn under the old distance and added again under the new one, so that the
            // routing process weighs the route afresh; changing it in place would leave an order
            // based on the old value. Local networks (metric 0) keep their distance.
            m_routingProcess->removeRoute(route);
            route->setAdminDistance(static_cast<unsigned int>(distance));
            m_routingProcess->addRoute(route);
        }
    }
}

void CRipProcess::setDefaultInformationOriginate(bool on)
{
    m_originate = on;
    CRoutingEntry route(CRoutingEntry::kTransient, CIpAddress(0u), CIpAddress(0u), 0, CIpAddress(0u), nullptr, 0);
    route.setMetric(on ? 0 : CRoutingEntry::kUnreachableMetric);
    onRouteChanged(&route, true);
}

CIpAddress CRipProcess::getNetworkAt(int index) const
{
    return index >= 0 && index < getNetworkCount() ? m_networks[static_cast<std::size_t>(index)] : CIpAddress();
}

bool CRipProcess::isNetworkConfigured(const CIpAddress& address) const
{
    const CIpAddress network = address.getClassfulNetwork();
    return std::find(m_networks.begin(), m_networks.end(), network) != m_networks.end();
}

CIpAddress CRipProcess::getUpdateDestination() const
{
    // Only an explicit version 2 uses the multicast group. Version 0, the default, sends version 1
    // messages and so broadcasts, as version 1 does.
    return m_version == 2 ? ripMulticast() : CIpAddress::broadcastAddress();
}

std::vector<std::pair<CIpAddress, int>> CRipProcess::getInformationSources(bool includeLocal) const
{
    std::vector<std::pair<CIpAddress, int>> sources;
    for (const CNetworkRoutes* entry : m_database) {
        // The first route stands for the entry: metric 0 there means a local network, left out
        // unless asked for.
        if (entry->getRouteCount() == 0 || (!includeLocal && entry->getRouteAt(0)->getMetric() == 0))
            continue;
        for (int i = 0; i < entry->getRouteCount(); ++i) {
            const CRoutingEntry* route = entry->getRouteAt(i);
            // Each next hop is listed once, with the distance of the first route found through it.
            const bool known = std::any_of(sources.begin(), sources.end(),
                [&](const auto& source) { return source.first == route->getNextHop(); });
            if (!known)
                sources.emplace_back(route->getNextHop(), static_cast<int>(route->getAdminDistance()));
        }
    }
    return sources;
}

void CRipProcess::addNetwork(const CIpAddress& address)
{
    const CIpAddress network = address.getClassfulNetwork();
    if (std::find(m_networks.begin(), m_networks.end(), network) != m_networks.end())
        return;
    // Inserting at the upper bound keeps the list sorted without a separate sort.
    m_networks.insert(std::upper_bound(m_networks.begin(), m_networks.end(), network), network);
    // An idle process only remembers the network.
    if (!m_running)
        return;
    joinNetwork(network);
    announceJoined();
}

void CRipProcess::joinNetwork(const CIpAddress& network)
{
    // Interface static routes inside the network are announced as local networks.
    if (Routing::CRoutingTable* table = m_routingTable) {
        // Held for the whole walk, because the entry pointers read below belong to the table and
        // another thread could change it.
        std::lock_guard<Routing::CRoutingTable> guard(*table);
        for (int n = 0; n < table->getNetworkCount(); ++n) {
            const Routing::CRoutingNetwork* entry = table->getNetworkAt(n);
            if (entry->getEntryCount() == 0)
                continue;
            const CRoutingEntry* first = entry->getEntryAt(0);
            // Without a next hop the route leads straight out of a port, so its network is treated
            // as local. Only the first entry of each network is looked at.
            if (first->getType() == CRoutingEntry::kStatic && !first->hasNextHop()
                && first->getNetwork().isSameNetwork(network, network.getClassfulMask()))
                addLocalNetwork(first->getNetwork(), first->getSubnetMask(), first->getPort(),
                    first->getAdminDistance());
        }
    }
    if (m_router) {
        for (int i = 0; i < m_router->getPortCount(); ++i) {
            Port::CRouterPort* port = routerPort(m_router->getPortAt(i));
            const CIpAddress own = port ? Ip::portAddress(port) : CIpAddress();
            // The test is against all configured networks, not just the one joining, so a port can
            // pass here once for each call from start(); addInterface() ignores the repeat.
            if (!port || !port->isProtocolUp() || !own.isValid() || !isNetworkConfigured(own))
                continue;
            addConnectedNetwork(port);
            addInterface(port);
            applyVersion(m_version, port);
            if (!port->isRipPassive() && own.getClassfulNetwork() == network)
                sendRequest(port);
        }
    }
}

void CRipProcess::announceJoined()
{
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    m_reschedule = false;
    sendPeriodicUpdate();
}

void CRipProcess::removeNetwork(const CIpAddress& address)
{
    const CIpAddress network = address.getClassfulNetwork();
    const CIpAddress mask = network.getClassfulMask();
    // Off the list first, so isNetworkConfigured() already refuses the network's ports while the
    // entries are cleared.
    m_networks.erase(std::remove(m_networks.begin(), m_networks.end(), network), m_networks.end());
    for (std::size_t i = 0; i < m_database.size();) {
        CNetworkRoutes* entry = m_database[i];
        if (entry->getRouteCount() > 0 && entry->getNetworkAddress().isSameNetwork(network, mask)) {
            const CRoutingEntry* first = entry->getRouteAt(0);
            // Distance 0 marks a connected network, whose port stops being a RIP interface. This
            // has to precede the removal below, since first points into the entry being removed.
            if (first->getAdminDistance() == 0)
                removeInterface(routerPort(first->getPort()));
            if (first->getMetric() == 0) {
                removeDatabaseNetwork(entry->getNetworkAddress(), entry->getSubnetMask());
                // The next entry has moved into this place, so the index stays. Learnt routes
                // inside the network are not removed here.
                continue;
            }
        }
        ++i;
    }
}

// ---- interfaces ----

Port::CRouterPort* CRipProcess::getInterfaceAt(int index) const
{
    return index >= 0 && index < getInterfaceCount() ? m_interfaces[static_cast<std::size_t>(index)] : nullptr;
}

bool CRipProcess::hasInterface(const Port::CRouterPort* port) const
{
    return std::find(m_interfaces.begin(), m_interfaces.end(), port) != m_interfaces.end();
}

void CRipProcess::addInterface(Port::CRouterPort* port)
{
    if (port && !hasInterface(port))
        m_interfaces.push_back(port);
}

void CRipProcess::removeInterface(const Port::CRouterPort* port)
{
    m_interfaces.erase(std::remove(m_interfaces.begin(), m_interfaces.end(), port), m_interfaces.end());
}

void CRipProcess::applyVersion(std::uint8_t version, Port::CRouterPort* port)
{
    // Versions 1 and 2 are used for both sending and receiving. With any other value a port sends
    // version 1 and receives both; single changes only the order in which the two receive versions
    // are added.
    const auto rewrite = [version](Port::CRouterPort* target, bool single) {
        target->clearRipVersions();
        if (version == 1 || version == 2) {
            target->addRipSendVersion(version);
            target->addRipReceiveVersion(version);
            return;
        }
        target->addRipSendVersion(1);
        target->addRipReceiveVersion(single ? 2 : 1);
        target->addRipReceiveVersion(single ? 1 : 2);
    };
    // A port in a configured network is rewritten alone; a null port, or one outside them, leads
    // to all interfaces being rewritten.
    if (port && isNetworkConfigured(Ip::portAddress(port))) {
        rewrite(port, true);
        return;
    }
    for (Port::CRouterPort* each : m_interfaces)
        rewrite(each, false);
}

// ---- port events ----

void CRipProcess::processEvent(Device::CDeviceEvent* event)
{
    const auto* portEvent = dynamic_cast<const Port::CPortEvent*>(event);
    Port::CRouterPort* port = portEvent ? routerPort(portEvent->getPort()) : nullptr;
    if (!port || !m_running)
        return;
    if (const auto* changed = dynamic_cast<const Port::CPortIpChangedEvent*>(portEvent)) {
        // An address change is a leave followed by a join. The leave needs the previous address
        // and mask, because the port already carries the new ones and the database entry is filed
        // under the old.
        const CIpAddress old = changed->getPreviousAddress();
        if (old.isValid() && isNetworkConfigured(old))
            leavePort(port, old, changed->getPreviousMask());
        // The new address joins only on a running line: a down port has no route of its own to announce.
        if (port->isProtocolUp())
            joinPort(port, true);
        return;
    }
    if (portEvent->getKind() == Port::eProtocolUp)
        joinPort(port, true);
    else if (portEvent->getKind() == Port::eProtocolDown)
        leavePort(port, Ip::portAddress(port), Ip::portMask(port));
}

void CRipProcess::joinPort(Port::CRouterPort* port, bool request)
{
    const CIpAddress own = Ip::portAddress(port);
    if (!own.isValid() || !isNetworkConfigured(own))
        return;
    // The network goes in before the update at the end, so that the update can already announce
    // it.
    addConnectedNetwork(port);
    addInterface(port);
    applyVersion(m_version, port);
    if (request && !port->isRipPassive()) {
        sendRequest(port);
        Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    }
    m_reschedule = false;
    sendPeriodicUpdate();
}

void CRipProcess::leavePort(Port::CRouterPort* port, const CIpAddress& address, const CIpAddress& mask)
{
    // The port's own network is gone as well: its neighbours hear it unreachable now, not when their routes
    // to it age out, which would leave them time to learn it back from one another.
    std::unique_ptr<CRipRoutingEntry> lost;
    if (address.isValid() && mask.isValid()) {
        const CIpAddress network = address.getNetworkAddress(mask);
        const CNetworkRoutes* own = findDatabaseEntry(network, mask);
        if (own && own->getRouteCount() > 0 && own->getRouteAt(0)->getMetric() == 0)
            lost.reset(newRoute(network, mask, kInfinity, CIpAddress(), port));
        removeDatabaseNetwork(network, mask);
    }
    removeInterface(port);
    port->clearRipVersions();
    RouteList poisoned;
    if (lost)
        poisoned.push_back(lost.get());
    for (CNetworkRoutes* entry : m_database) {
        // Routes through the lost port do not count, so the answer holds while they are removed or
        // poisoned in the loop.
        const bool otherPath = keepsAnotherPath(entry, port, nullptr);
        for (int i = 0; i < entry->getRouteCount();) {
            CRipRoutingEntry* route = ripRoute(entry->getRouteAt(i));
            if (route->getPort() != port) {
                ++i;
            } else if (otherPath) {
                // The index stays, as the next route moves up. Another usable route is known to
                // remain, so the entry is not emptied while m_database is being walked.
                removeRoute(route, true);
            } else {
                // With no other way left the route is kept but marked unreachable. For example,
                // routes of metric 3 on this port and 5 on another lose only the first; if the
                // other is at kInfinity, the first is poisoned instead.
                poisonRoute(route);
                poisoned.push_back(route);
                ++i;
            }
        }
    }
    // One update carries all the lost routes, with the lost port passed as the one to leave out.
    if (!poisoned.empty())
        sendTriggeredUpdate(poisoned, port);
}

bool CRipProcess::keepsAnotherPath(
    const CNetworkRoutes* entry, const Port::CPort* lostPort, const CRipRoutingEntry* lostRoute)
{
    // A null entry has no path. A null lostPort excludes only lostRoute, and a null lostRoute
    // excludes by port alone; a route at kInfinity is not a path.
    for (int i = 0; entry && i < entry->getRouteCount(); ++i) {
        const CRoutingEntry* route = entry->getRouteAt(i);
        if (route != lostRoute && (!lostPort || route->getPort() != lostPort) && route->getMetric() < kInfinity)
            return true;
    }
    return false;
}

void CRipProcess::poisonRoute(CRipRoutingEntry* route)
{
    route->setPossiblyDown(true);
    route->setMetric(kInfinity);
    route->setHoldDown(true);
    // Unreachable from now on: it leaves when its flush timer ends, however long its invalid timer had left.
    route->stopInvalidTimer();
    route->startFlushTimer(this);
}

// ---- routing-core notifications ----

void CRipProcess::reinstallRoutes()
{
    for (std::size_t i = 0; i < m_database.size();) {
        CNetworkRoutes* entry = m_database[i];
        // Learnt entries are dropped, not put back: they return when neighbours announce them
        // again. Local networks stay, and the index moves on only past an entry that is kept.
        if (entry->getRouteCount() > 0 && entry->getRouteAt(0)->getMetric() != 0) {
            removeDatabaseEntry(entry);
            continue;
        }
        ++i;
    }
}

void CRipProcess::reinstallRoute(const CIpAddress& address, const CIpAddress& mask)
{
    CNetworkRoutes* entry = findDatabaseEntry(address, mask);
    // As in reinstallRoutes(), the learnt entry is forgotten whole, with all its routes; a local
    // or unknown network is left as it is.
    const CRipRoutingEntry* route = entry ? findRouteInEntry(address, mask, entry) : nullptr;
    if (route && route->getMetric() != 0)
        removeDatabaseEntry(entry);
}

void CRipProcess::onRouteChanged(CRoutingEntry* route, bool defaultCandidate)
{
    if (!route)
        return;
    // The caller's route is only lent: work on a copy of its fields.
    CRoutingEntry work(*route);
    if (defaultCandidate) {
        if (work.getNetwork().toInt() != 0) {
            const CRoutingEntry* best = m_routingTable ? m_routingTable->getBestRoute(work.getNetwork()) : nullptr;
            if (!best
                || !(best->getAdminDistance() == 0
                    || (best->getType() == CRoutingEntry::kStatic && !best->hasNextHop())))
                return;
        }
        // A default is not withdrawn while another directly connected candidate can still supply
        // it; metric 0, an announcement, skips this test.
        if (work.getMetric() != 0 && m_routingProcess && m_routingProcess->getDefaultNetworks()
            && m_routingProcess->getDefaultNetworks()->hasDirectlyConnectedCandidate(m_originate))
            return;
        work.setNetwork(CIpAddress(0u));
        work.setSubnetMask(CIpAddress(0u));
        work.setNextHop(CIpAddress(0u));
        work.setAdminDistance(120);
    }
    if (!defaultCandidate && !isNetworkConfigured(work.getNetwork()))
        return;
    Port::CRouterPort* port = routerPort(work.getPort());
    // A changed network is not announced out of the port it lies on, while a default goes out of
    // all of them, so no port is left out.
    const Port::CPort* leaveOut = defaultCandidate ? nullptr : port;
    // Metric 0 adds and the unreachable metric withdraws; a change with any other metric is
    // ignored.
    if (work.getMetric() == 0) {
        CRipRoutingEntry* local
            = addLocalNetwork(work.getNetwork(), work.getSubnetMask(), port, work.getAdminDistance());
        local->setHoldDown(true);
        sendTriggeredUpdate({ local }, leaveOut);
    } else if (work.getMetric() == CRoutingEntry::kUnreachableMetric) {
        // Made before the removal, because the update still needs a route to announce once the
        // database has dropped its own.
        std::unique_ptr<CRipRoutingEntry> withdrawn(
            newRoute(work.getNetwork(), work.getSubnetMask(), 15, work.getNextHop(), port));
        removeRouteOf(work.getNetwork(), work.getSubnetMask(), false);
        sendTriggeredUpdate({ withdrawn.get() }, leaveOut);
    }
}

// The argument is a copy, so its address is no use for finding the original: the database route is
// matched by network, mask, next hop and port. Metric 0 is skipped, so a local network is not
// returned.
CRoutingEntry* CRipProcess::findOwnRoute(const CRoutingEntry& copy) const
{
    if (copy.getType() != CRoutingEntry::kRip)
        return nullptr;
    const CNetworkRoutes* entry = findDatabaseEntry(copy.getNetwork(), copy.getSubnetMask());
    for (int i = 0; entry && i < entry->getRouteCount(); ++i) {
        CRoutingEntry* route = entry->getRouteAt(i);
        if (route->getMetric() != 0 && route->getNextHop() == copy.getNextHop() && route->getPort() == copy.getPort())
            return route;
    }
    return nullptr;
}

// ---- the update timer ----

void CRipProcess::startUpdateTimer()
{
    // 85 % to 100 % of the interval, in 64-bit arithmetic so that a large interval cannot wrap.
    const std::uint64_t jitter = m_updateInterval * 15 / 100 * static_cast<std::uint64_t>(Util::random()) / 32767;
    // An interval of 30000 gives at most 4500 of jitter: a draw of 0 waits 30000, 16384 waits
    // 27750 and 32767 waits 25500. The division by 32767 comes last, since dividing the draw first
    // would round it to 0. The spread keeps routers started together from sending in step.
    m_updateTimer.start(
        new CTimer(static_cast<std::int64_t>(m_updateInterval - jitter), this, &CRipProcess::onUpdateTimer, true));
}

void CRipProcess::onUpdateTimer()
{
    sendPeriodicUpdate();
}

} // namespace Rip
