/*
 * Runs the client side of DHCP for a device's host ports. A port with a record in m_ports uses
 * DHCP; when its protocol is up and it has no valid address and mask, a Discover goes out, an
 * Offer is answered with a Request, and the Ack fills the record, the port, the name client and
 * the gateway. The record's one timer drives this: replies count only while it is pending, and its
 * expiry leads to a pause and a new Discover. Port events start, suspend or end the work, and on
 * PCs a waiting terminal line gets the result.
 */
#include "engine/protocols/dhcp/DhcpClient.h"

#include "engine/catalogue/steps/Dhcp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/TerminalLine.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/dhcp/DhcpPacket.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <algorithm>
#include <typeinfo>

namespace Dhcp {

using namespace Catalogue::Dhcp;

namespace {

// The device's name client, when it has one: PCs and their kinds, routers and switches with theirs.
Device::CDnsClientService* dnsClientOf(Device::CDevice* device)
{
    CProcess* client = nullptr;
    if (auto* pc = dynamic_cast<Device::CPc*>(device))
        client = pc->getDnsClient();
    else if (auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device))
        client = halvo->getDnsClient();
    // A device of neither kind leaves client null, and the cast passes null on, so callers have to
    // test the result.
    return dynamic_cast<Device::CDnsClientService*>(client);
}

constexpr std::uint32_t kColor = (255u << 16) | (236u << 8) | 124u;
constexpr int kClientPort = 68;
constexpr int kServerPort = 67;
// Of two routes to the same destination the lower distance wins, so a default route configured
// with the usual distance of 1 is preferred to the learned one.
constexpr int kDefaultRouteDistance = 254;
constexpr int kWindowEvent = 4001;
constexpr int kEventListEvent = 6002;

// Accepts a null frame, so callers need no check. handleOffer and handleAck may call it again with
// false after processReceive has already marked the packet accepted.
void mark(Traffic::CFrameInstance* frame, bool accepted)
{
    if (!frame)
        return;
    if (accepted)
        frame->setAccepted(true);
    else
        frame->setDropped(true);
}

} // namespace

CDhcpClientProcess::CDhcpClientProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CDhcpClientProcess::~CDhcpClientProcess()
{
    // The device's ports may be gone already: forget the records without sending.
    m_ports.clear();
}

bool CDhcpClientProcess::isPcKind() const
{
    return dynamic_cast<const Device::CPc*>(m_device) != nullptr;
}

// Null for routers and other kinds without a host IP layer; callers take that as the sign to look
// for the gateway elsewhere.
Device::CDefaultGatewayHolder* CDhcpClientProcess::hostGateway() const
{
    // PCs and switches (bridges and phones too) keep their gateway in their host IP layer; routers route.
    CProcess* hostIp = nullptr;
    if (auto* pc = dynamic_cast<Device::CPc*>(m_device))
        hostIp = pc->getHostIp();
    else if (auto* sw = dynamic_cast<Device::CSwitch*>(m_device))
        hostIp = sw->getHostIp();
    return dynamic_cast<Device::CDefaultGatewayHolder*>(hostIp);
}

CDhcpPortData* CDhcpClientProcess::getPortData(Port::CPort* port) const
{
    // A null port or one that is no host port casts to null. startOnPort stores no null key, so
    // the lookup misses and the caller gets null.
    auto it = m_ports.find(dynamic_cast<Port::CHostPort*>(port));
    return it == m_ports.end() ? nullptr : it->second.get();
}

void CDhcpClientProcess::startOnPort(Port::CPort* anyPort, CommandSet::CTerminalLine* line)
{
    auto* port = dynamic_cast<Port::CHostPort*>(anyPort);
    if (!port)
        return;
    CDhcpPortData* data = getPortData(port);
    // A repeated call keeps the existing record, so what was learned and any running timer survive
    // it.
    if (!data) {
        data = (m_ports[port] = std::make_unique<CDhcpPortData>()).get();
        port->setDhcpEnabled(true);
    }
    // With the protocol down nothing is sent now; the record alone is enough, because the later
    // eProtocolUp event finds no valid address in it and begins the request.
    if (port->isProtocolUp() && (!data->ipAddress.isValid() || !data->subnetMask.isValidMask()))
        beginRequest(port, line);
}

// Empties the record only; the port's own address stays. The next startOnPort or protocol-up then
// sees no valid address and asks again, which it would not do while the old values stood.
// dnsServer is kept, since releasePort compares it with the name client's server.
void CDhcpClientProcess::clearLearnedSettings(Port::CPort* port)
{
    if (CDhcpPortData* data = getPortData(port)) {
        data->ipAddress = CIpAddress();
        data->subnetMask = CIpAddress();
        data->defaultGateway = CIpAddress();
        data->suspendedGateway = CIpAddress();
    }
}

void CDhcpClientProcess::beginRequest(Port::CHostPort* port, CommandSet::CTerminalLine* line)
{
    port->setIpAddress(CIpAddress(), CIpAddress());
    // The old gateway goes together with the old address. Hosts hold it in their IP layer; a
    // router has it as a default route, which can be found again only through the gateway in the
    // record.
    if (Device::CDefaultGatewayHolder* holder = hostGateway())
        holder->setDefaultGateway(CIpAddress());
    else if (CDhcpPortData* data = getPortData(port); data && data->defaultGateway.isValid())
        removeGatewayRoutes(data->defaultGateway);
    if (isPcKind()) {
        // Overwritten even with null, so a request begun by a port event prints nothing on a line
        // left from an earlier command.
        m_waitingLine = line;
        if (line)
            line->setBusyKeyListener();
    }
    sendDiscover(port);
}

void CDhcpClientProcess::armTimer(
    Port::CHostPort* port, std::uint64_t delay, void (CDhcpClientProcess::*callback)(Port::CHostPort*))
{
    // Without a record nothing is armed, so a port that has left DHCP can't start a new cycle.
    CDhcpPortData* data = getPortData(port);
    if (!data)
        return;
    // The timer borrows the port; the record's handle cancels it before the port or the record goes.
    data->timer.start(new CTimer<CDhcpClientProcess, Port::CHostPort>(
        static_cast<std::int64_t>(delay), this, callback, borrowedData(port), true));
}

// If the protocol is down by now, sendDiscover returns before arming a timer and the cycle ends
// here; eProtocolUp begins the next one.
void CDhcpClientProcess::onRetry(Port::CHostPort* port)
{
    sendDiscover(port);
}

void CDhcpClientProcess::send(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame)
{
    // This parameter block and the callers' packets are locals, so a lower layer that needs them
    // after the call returns must make its own copy.
    Param::CUdpParam param(CIpAddress::broadcastAddress(), kClientPort, kServerPort);
    processSend(packet, port, &param, this, frame);
}

void CDhcpClientProcess::sendDiscover(Port::CHostPort* port)
{
    if (!port || !port->isProtocolUp())
        return;
    Traffic::CFrameInstance* frame
        = Traffic::openOwnEvent(m_device, Traffic::eDhcpTraffic, kColor, QStringLiteral("255.255.255.255"));
    Traffic::addStep(frame, CDhcpClientProcess_send_discover);
    CDhcpPacket discover;
    discover.setOp(eDiscover);
    discover.setClientHardwareAddress(port->getMacAddress());
    // Armed before sending, because handleOffer drops an Offer unless the timer is pending; an
    // answer that arrives while send is still running would otherwise be lost.
    armTimer(port, kAnswerWait, &CDhcpClientProcess::onRequestTimeout);
    send(&discover, port, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(kEventListEvent);
}

bool CDhcpClientProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // send ignores this false. With no lower process the Discover goes nowhere, and the armed
    // timer reports the failure like any missing answer.
    if (m_lowerProcesses.empty())
        return false;
    m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
    return true;
}

bool CDhcpClientProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* anyPort, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* packet = dynamic_cast<CDhcpPacket*>(signal);
    if (!packet) {
        Traffic::addStep(frame, CDhcpClientProcess_not_dhcp);
        mark(frame, false);
        return false;
    }
    Traffic::addStep(frame, CDhcpClientProcess_dhcp_packet);
    auto* port = dynamic_cast<Port::CHostPort*>(anyPort);
    // Answers are broadcast, so a client can also receive those meant for others; the hardware
    // address picks out its own.
    if (!port || packet->getClientHardwareAddress().toString() != port->getMacAddress().toString()) {
        Traffic::addStep(frame, CDhcpClientProcess_not_mine);
        mark(frame, false);
        return false;
    }
    if (packet->getOp() == eOffer) {
        Traffic::addStep(frame, CDhcpClientProcess_dhcp_offer);
        mark(frame, true);
        handleOffer(port, packet, frame);
    } else if (packet->getOp() == eAck) {
        Traffic::addStep(frame, CDhcpClientProcess_dhcp_ack);
        mark(frame, true);
        handleAck(port, packet, frame);
    } else {
        Traffic::addStep(frame, CDhcpClientProcess_bad_dhcp_packet);
        mark(frame, false);
    }
    // True means that the packet was DHCP for this port, even if its operation was unknown or the
    // handler refused it.
    return true;
}

void CDhcpClientProcess::handleOffer(Port::CHostPort* port, CDhcpPacket* offer, Traffic::CFrameInstance* frame)
{
    CDhcpPortData* data = getPortData(port);
    // Pending covers the retry pause as well as the answer wait, so a late Offer is still taken up
    // during the pause. Once an Ack has cancelled the timer, further Offers are dropped.
    if (!data || !data->timer.isPending()) {
        mark(frame, false);
        return;
    }
    CDhcpPacket request;
    request.setOp(eRequest);
    // The Discover sets no transaction id; the one in the Offer is passed back, along with the
    // offered addresses.
    request.setTransactionId(offer->getTransactionId());
    request.setClientAddress(offer->getClientAddress());
    request.setYourAddress(offer->getYourAddress());
    request.setServerAddress(offer->getServerAddress());
    request.setGatewayAddress(offer->getGatewayAddress());
    request.setClientHardwareAddress(offer->getClientHardwareAddress());
    request.setDnsServer(offer->getDnsServer());
    Traffic::addStep(frame, CDhcpClientProcess_send_request);
    // The Ack gets a full wait of its own: with an Offer 3 s after the Discover, the timeout moves
    // from 5 s to 8 s.
    armTimer(port, kAnswerWait, &CDhcpClientProcess::onRequestTimeout);
    send(&request, port, frame);
}

void CDhcpClientProcess::handleAck(Port::CHostPort* port, CDhcpPacket* ack, Traffic::CFrameInstance* frame)
{
    CDhcpPortData* data = getPortData(port);
    if (!data || !data->timer.isPending()) {
        mark(frame, false);
        return;
    }
    // Cancelled first, so that no failure is reported for an answered request and a duplicate Ack
    // fails the check above.
    data->timer.cancel();
    data->ipAddress = ack->getYourAddress();
    data->subnetMask = ack->getSubnetMask();
    data->dnsServer = ack->getDnsServer();
    data->defaultGateway = ack->getGatewayAddress();
    // A gateway may still be suspended here, for instance if the cable was pulled before the power
    // went off. Left in place, it would replace the new gateway at the next protocol-up.
    data->suspendedGateway = CIpAddress();
    if (auto* dns = dnsClientOf(m_device))
        dns->setServerAddress(ack->getDnsServer());
    // The name client takes whatever the Ack holds, even no server; the keeper retains its last
    // one when the Ack brings none.
    if (auto* keeper = dynamic_cast<Device::CGatewayKeeper*>(m_device); keeper && ack->getDnsServer().isValid())
        keeper->setLearnedDnsServer(ack->getDnsServer());
    Traffic::addStep(frame, CDhcpClientProcess_set_ip);
    port->setIpAddress(ack->getYourAddress(), ack->getSubnetMask());
    if (dynamic_cast<Device::CPc*>(m_device) && m_waitingLine) {
        m_waitingLine->println("");
        m_waitingLine->println("IP Address......................: " + ack->getYourAddress().toString());
        m_waitingLine->println("Subnet Mask.....................: " + ack->getSubnetMask().toString());
        m_waitingLine->println("Default Gateway.................: " + ack->getGatewayAddress().toString());
        m_waitingLine->println("DNS Server......................: " + ack->getDnsServer().toString());
        m_waitingLine->println("");
        finishLine();
    }
    applyGateway(ack->getGatewayAddress());
    Device::postToDeviceDialog(m_device, kWindowEvent);
}

void CDhcpClientProcess::applyGateway(const CIpAddress& gateway)
{
    // The null address stands for no gateway: hosts and keepers then get an empty CIpAddress, and
    // routers get no route.
    const bool none = gateway == CIpAddress::nullAddress();
    // The home router keeps its gateway as its one static route.
    if (auto* keeper = dynamic_cast<Device::CGatewayKeeper*>(m_device)) {
        keeper->setDefaultGateway(none ? CIpAddress() : gateway);
        return;
    }
    if (auto* router = dynamic_cast<Device::CRouter*>(m_device)) {
        auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
        if (!none && routing) {
            // Null destination and null mask make this the default route. It is learned rather
            // than configured, so it is marked to stay out of the running configuration.
            auto* route = new Routing::CStaticRoute(CIpAddress::nullAddress(), CIpAddress::nullAddress(), gateway,
                nullptr, kDefaultRouteDistance);
            route->setInRunningConfig(false);
            routing->addStaticRoute(route);
        }
        return;
    }
    if (Device::CDefaultGatewayHolder* holder = hostGateway())
        holder->setDefaultGateway(none ? CIpAddress() : gateway);
}

void CDhcpClientProcess::removeGatewayRoutes(const CIpAddress& gateway)
{
    auto* router = dynamic_cast<Device::CRouter*>(m_device);
    auto* routing = router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
    if (!routing || !gateway.isValid())
        return;
    // This local route was never added itself, so it can only serve as a pattern for the removal.
    // Its five arguments repeat those in applyGateway, and the two places should change together.
    const Routing::CStaticRoute route(
        CIpAddress::nullAddress(), CIpAddress::nullAddress(), gateway, nullptr, kDefaultRouteDistance);
    routing->removeStaticRoute(route);
}

// Uses m_waitingLine unchecked; callers test it first and print their text before the call, so
// that the prompt comes last.
void CDhcpClientProcess::finishLine()
{
    CommandSet::CTerminalLine* line = m_waitingLine;
    line->flushOutput(-1);
    line->setMode(line->getCurrentModeName(), true);
    line->showPrompt();
}

// Serves an unanswered Discover and an unanswered Request alike. The pause follows the wait: a
// Discover at 0 s fails at 5 s, and the next one goes out at 60 s.
void CDhcpClientProcess::onRequestTimeout(Port::CHostPort* port)
{
    armTimer(port, kRetryPause, &CDhcpClientProcess::onRetry);
    Device::postToDeviceDialog(m_device, kWindowEvent);
    if (m_waitingLine) {
        m_waitingLine->println("DHCP request failed. ");
        m_waitingLine->println("");
        finishLine();
    }
}

void CDhcpClientProcess::sendRelease(Port::CPort* anyPort)
{
    auto* port = dynamic_cast<Port::CHostPort*>(anyPort);
    if (!port)
        return;
    // The Release goes out before the address is wiped below. With the protocol down no packet is
    // sent, but the local settings are still cleared.
    if (port->isProtocolUp()) {
        Traffic::CFrameInstance* frame
            = Traffic::openOwnEvent(m_device, Traffic::eDhcpTraffic, kColor, QStringLiteral("255.255.255.255"));
        Traffic::addStep(frame, CDhcpClientProcess_send_release);
        CDhcpPacket release;
        release.setOp(eRelease);
        release.setClientHardwareAddress(port->getMacAddress());
        send(&release, port, frame);
        Traffic::closeOwnEvent(frame);
    }
    // Only the port loses its address; one in the record stays. Neither startOnPort nor
    // protocol-up asks again, then, until clearLearnedSettings or a protocol-down without power
    // empties it.
    port->setIpAddress(CIpAddress(), CIpAddress());
    // A port without a record learned no gateway, so the device's gateway is left alone.
    if (getPortData(port))
        forgetGateway(port);
    Device::postToDeviceDialog(m_device, kWindowEvent);
}

void CDhcpClientProcess::forgetGateway(Port::CHostPort* port)
{
    if (Device::CDefaultGatewayHolder* holder = hostGateway()) {
        holder->setDefaultGateway(CIpAddress());
        return;
    }
    if (auto* keeper = dynamic_cast<Device::CGatewayKeeper*>(m_device)) {
        keeper->setDefaultGateway(CIpAddress());
        return;
    }
    // On a router the route is found through the record, so this has to run before the record is
    // erased.
    if (CDhcpPortData* data = getPortData(port))
        removeGatewayRoutes(data->defaultGateway);
}

void CDhcpClientProcess::stopOnPort(Port::CPort* anyPort)
{
    auto* port = dynamic_cast<Port::CHostPort*>(anyPort);
    if (!getPortData(port))
        return;
    // The record is erased last because sendRelease needs it to forget the gateway; its timer goes
    // with it. The check above also turns away a null port.
    port->setDhcpEnabled(false);
    sendRelease(port);
    m_ports.erase(port);
}

void CDhcpClientProcess::releasePort(Port::CPort* anyPort)
{
    auto* port = dynamic_cast<Port::CHostPort*>(anyPort);
    CDhcpPortData* data = getPortData(port);
    if (!data)
        return;
    auto* dns = dnsClientOf(m_device);
    // Cleared only while it is still the server that DHCP supplied; one set since then by other
    // means stays.
    if (dns && dns->getServerAddress() == data->dnsServer)
        dns->setServerAddress(CIpAddress());
    forgetGateway(port);
    // Destroys the record, so data must not be used after this call.
    stopOnPort(port);
    port->setDhcpEnabled(false);
}

void CDhcpClientProcess::reset()
{
    // Each round erases the first entry through stopOnPort, so the loop starts from begin() again
    // instead of keeping an iterator that the erase would invalidate.
    while (!m_ports.empty())
        releasePort(m_ports.begin()->first);
}

void CDhcpClientProcess::processEvent(Device::CDeviceEvent* event)
{
    // The exact type is compared, so classes derived from CPortEvent are ignored too; the check is
    // what makes the static_cast below valid.
    if (!event || typeid(*event) != typeid(Port::CPortEvent))
        return;
    auto* portEvent = static_cast<Port::CPortEvent*>(event);
    auto* port = dynamic_cast<Port::CHostPort*>(portEvent->getPort());
    CDhcpPortData* data = getPortData(port);
    if (!data)
        return;
    switch (portEvent->getKind()) {
    case Port::eProtocolUp:
        if (!data->ipAddress.isValid() || !data->subnetMask.isValidMask()) {
            beginRequest(port, nullptr);
        } else if (data->suspendedGateway.isValid()) {
            // The address outlived the cable flap; so does the gateway learned with it.
            data->defaultGateway = std::exchange(data->suspendedGateway, CIpAddress());
            applyGateway(data->defaultGateway);
        }
        break;
    case Port::eProtocolDown: {
        // Without power the address is forgotten, and the next protocol-up sends a new Discover.
        // With power still on, as when a cable is pulled, the address stays.
        if (!port->getPower()) {
            data->ipAddress = CIpAddress();
            data->subnetMask = CIpAddress();
            port->setIpAddress(CIpAddress(), CIpAddress());
        }
        const CIpAddress gateway = std::exchange(data->defaultGateway, CIpAddress());
        if (gateway.isValid()) {
            if (port->getPower())
                data->suspendedGateway = gateway;
            if (dynamic_cast<Device::CRouter*>(m_device))
                removeGatewayRoutes(gateway);
            else if (Device::CDefaultGatewayHolder* holder = hostGateway())
                holder->setDefaultGateway(CIpAddress());
        }
        break;
    }
    case Port::ePortRemoved:
        // m_ports is keyed by plain port pointers, so the entry has to go before the port does.
        stopOnPort(port);
        break;
    default:
        break;
    }
}

// Saves port names but no addresses, so a loaded port has to ask again. The map is ordered by
// pointer, which means that the order of entries can differ between runs; deserialize doesn't
// depend on it.
QDomElement CDhcpClientProcess::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("DHCP_CLIENT"));
    QDomElement map = doc.createElement(QStringLiteral("PORT_DATA_MAP"));
    for (const auto& entry : m_ports) {
        QDomElement item = doc.createElement(QStringLiteral("PORT_DATA_ENTRY"));
        QDomElement name = doc.createElement(QStringLiteral("PORT"));
        name.appendChild(doc.createTextNode(QString::fromStdString(entry.first->getName())));
        item.appendChild(name);
        map.appendChild(item);
    }
    element.appendChild(map);
    return element;
}

bool CDhcpClientProcess::deserialize(const QDomElement& element, QString* error)
{
    // Every name is checked before any port starts, so that a bad element leaves the device as it was.
    std::vector<Port::CHostPort*> ports;
    // Children are read by position and their tag names are not checked: the map must be the first
    // child, and the port name the first child of its entry.
    const QDomElement map = element.firstChildElement();
    for (QDomElement entry = map.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        const QString name = entry.firstChildElement().text();
        auto* port = m_device ? dynamic_cast<Port::CHostPort*>(m_device->getPort(name.toStdString())) : nullptr;
        if (!port) {
            if (error)
                *error = QStringLiteral("DHCP_CLIENT names the port \"%1\", which the device does not have.").arg(name);
            return false;
        }
        ports.push_back(port);
    }
    // The list is whole: a port it leaves out kept a static address, which it was read with, even where a
    // wireless card fitted during the read asked DHCP for it. Forgotten quietly, with nothing sent.
    for (auto it = m_ports.begin(); it != m_ports.end();) {
        if (std::find(ports.begin(), ports.end(), it->first) != ports.end()) {
            ++it;
            continue;
        }
        it->first->setDhcpEnabled(false);
        it = m_ports.erase(it);
    }
    // A name listed twice still gives one record, since startOnPort reuses what it finds. No line
    // is passed, so nothing is printed.
    for (Port::CHostPort* port : ports)
        startOnPort(port, nullptr);
    return true;
}

} // namespace Dhcp
