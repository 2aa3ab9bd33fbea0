#include "engine/protocols/ip/ArpProcess.h"

#include "engine/catalogue/steps/Arp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/ip/ArpLookUp.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/HostPortAccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <stdexcept>
#include <vector>

namespace Arp {

namespace {

using namespace Catalogue::Arp;
using Traffic::addStep;

const CMacAddress& zeroMac()
{
    static const CMacAddress mac("0000.0000.0000");
    return mac;
}

bool isArpPort(const Port::CPort* port)
{
    return Ip::isHostPort(port) && (port->isEthernet() || port->getType() == Port::eVlan);
}

Traffic::CFrameInstance* openArpEvent(Device::CDevice* device)
{
    return Traffic::openOwnEvent(
        device, CArpProcess::kTrafficType, CArpProcess::kTrafficColor, QStringLiteral("Broadcast"));
}

} // namespace

CArpPendingRequest::CArpPendingRequest(Port::CPort* port, const CIpAddress& address, CArpLookUp* requester)
    : m_port(port)
    , m_address(address)
    , m_requester(requester)
{
}

CArpPendingRequest::~CArpPendingRequest()
{
    m_timer.cancel();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    for (CPacket& packet : m_packets) {
        delete packet.first;
        if (simulation)
            simulation->releaseReference(packet.second);
    }
}

void CArpPendingRequest::addPacket(Traffic::CSignal* packet, Traffic::CUserTraffic* traffic)
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // A record the controller does not count is not kept: it could go before the packet leaves.
    if (!simulation || !simulation->addReference(traffic))
        traffic = nullptr;
    m_packets.emplace_back(packet, traffic);
}

CArpProcess::CArpProcess(Device::CDevice* device)
    : CPortMappedProcess(device)
{
}

CArpProcess::~CArpProcess()
{
    m_table.removeAllEntries();
    if (m_guiReceiver) {
        Simulation::CEngineEvent close(kGuiCloseEvent);
        QCoreApplication::sendEvent(m_guiReceiver.data(), &close);
    }
    m_pending.clear();
}

void CArpProcess::setGuiReceiver(QObject* receiver)
{
    m_guiReceiver = receiver;
}

void CArpProcess::postRefresh()
{
    if (m_guiReceiver)
        QCoreApplication::postEvent(m_guiReceiver.data(), new Simulation::CEngineEvent(kGuiRefreshEvent));
}

void CArpProcess::reset()
{
    m_table.removeAllEntries();
    postRefresh();
    while (!m_pending.empty())
        m_pending.pop_front();
}

void CArpProcess::addPort(Port::CPort* port, CProcess* sendProcess)
{
    m_ports.emplace(port, sendProcess);
}

void CArpProcess::removePort(Port::CPort* port)
{
    m_ports.erase(port);
    // Nothing may keep the port (or its stack's look-up, which goes with it) once it has left the device.
    removeEntriesOfPort(port);
    m_pending.remove_if([port](const std::unique_ptr<CArpPendingRequest>& request) {
        return request->getPort() == port;
    });
    postRefresh();
}

CProcess* CArpProcess::getPortProcess(Port::CPort* port) const
{
    const auto it = m_ports.find(port);
    if (it != m_ports.end())
        return it->second;
    if (CProcess* mapped = getProcessForPort(port))
        return mapped;
    // A switch runs ARP over its one encapsulation, whichever VLAN interface is active.
    if (Ip::isSwitch(getDevice()) && m_lowerProcesses.size() == 1)
        return m_lowerProcesses.front();
    return nullptr;
}

bool CArpProcess::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param,
    CProcess* caller, Traffic::CFrameInstance* frame)
{
    addStep(frame, CArpProcess_arp_frame);
    Port::CPort* receiving = port;
    if (!Ip::isHostPort(port)) {
        receiving = Ip::activeVlanInterface(getDevice());
        if (!receiving || !receiving->isProtocolUp()) {
            addStep(frame, CArpProcess_active_vlan_int_down);
            return false;
        }
    }
    if (!signal || typeid(*signal) != typeid(CArpPacket))
        return false;
    auto* packet = static_cast<CArpPacket*>(signal);
    if (packet->getSourceIp() == packet->getTargetIp())
        return processGratuitousArp(packet, receiving, param, caller, frame);
    if (packet->getOperation() == CArpPacket::kRequest)
        return processRequest(packet, receiving, param, caller, frame);
    if (packet->getOperation() == CArpPacket::kReply)
        return processReply(packet, receiving, param, caller, frame);
    return false;
}

bool CArpProcess::processRequest(CArpPacket* packet, Port::CPort* port, Param::CParam*, CProcess*,
    Traffic::CFrameInstance* frame)
{
    Device::CDevice* device = getDevice();
    addStep(frame, CArpProcess_request);
    const CIpAddress address = Ip::portAddress(port);
    const CIpAddress mask = Ip::portMask(port);
    bool answer = false;
    if (!address.isValid()) {
        addStep(frame, CArpProcess_no_ip);
    } else if (!packet->getSourceIp().isSameNetwork(address, mask)) {
        addStep(frame, CArpProcess_different_network);
    } else if (packet->getTargetIp() == address) {
        answer = true;
        addStep(frame, CArpProcess_match_ip);
    } else {
        addStep(frame, CArpProcess_not_match);
        if (Ip::isRouter(device) && m_routerLookups) {
            if (m_routerLookups->getNatSide(port) == 2) {
                addStep(frame, CArpProcess_check_nat);
                if (m_routerLookups->hasInsideGlobal(packet->getTargetIp())) {
                    answer = true;
                    addStep(frame, CArpProcess_nat_found);
                } else {
                    addStep(frame, CArpProcess_nat_not_found);
                }
            }
            if (!answer) {
                addStep(frame, CArpProcess_check_routing_table);
                Port::CPort* routePort = nullptr;
                if (!m_routerLookups->findBestRoutePort(packet->getTargetIp(), routePort)) {
                    addStep(frame, CArpProcess_arp_routing_table_not_found);
                } else if (routePort == port) {
                    addStep(frame, CArpProcess_arp_found_on_receiving_port);
                } else {
                    answer = true;
                    addStep(frame, CArpProcess_arp_routing_table_found);
                }
            }
        }
    }

    if (answer) {
        if (!Ip::isSwitch(device)) {
            addStep(frame, CArpProcess_add_to_table);
            updateEntry(packet->getSourceIp(), packet->getSourceMac(), port);
        }
        CProcess* sender = getPortProcess(port);
        if (!sender) {
            // Nothing to answer through on this port.
            addStep(frame, CArpProcess_drop);
            if (frame)
                frame->setDropped(true);
            return false;
        }
        addStep(frame, CArpProcess_replying);
        CArpPacket reply(CArpPacket::kReply, port->getMacAddress(), packet->getSourceMac(),
            packet->getTargetIp(), packet->getSourceIp());
        Param::CEthernetEncapParam encap(packet->getSourceMac(), 0);
        return sender->processSend(&reply, port, &encap, this, frame);
    }
    if (m_table.findEntry(packet->getSourceIp())) {
        addStep(frame, CArpProcess_arp_source_in_table);
        updateEntry(packet->getSourceIp(), packet->getSourceMac(), port);
    }
    if (!Ip::isSwitch(device)) {
        addStep(frame, CArpProcess_drop);
        if (frame)
            frame->setDropped(true);
    }
    return false;
}

bool CArpProcess::processReply(CArpPacket* packet, Port::CPort* port, Param::CParam*, CProcess*,
    Traffic::CFrameInstance* frame)
{
    addStep(frame, CArpProcess_reply);
    CArpPendingRequest* request = findPendingRequest(packet->getSourceIp());
    if (!request) {
        addStep(frame, CArpProcess_no_request);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    addStep(frame, CArpProcess_add_to_table);
    if (frame)
        frame->setAccepted(true);
    updateEntry(packet->getSourceIp(), packet->getSourceMac(), port);
    if (request->getPacketCount() > 0) {
        addStep(frame, CArpProcess_take_out_from_buffer);
        releaseBufferedPackets(request, packet->getSourceMac());
    }
    removePendingRequest(request);
    return true;
}

bool CArpProcess::processGratuitousArp(CArpPacket* packet, Port::CPort* port, Param::CParam*, CProcess*,
    Traffic::CFrameInstance* frame)
{
    addStep(frame, CArpProcess_arp_gratuitous);
    if (m_table.findEntry(packet->getSourceIp())) {
        addStep(frame, CArpProcess_arp_source_in_table);
        if (frame)
            frame->setAccepted(true);
        updateEntry(packet->getSourceIp(), packet->getSourceMac(), port);
        return true;
    }
    addStep(frame, CArpProcess_arp_source_not_in_table);
    if (!Ip::isSwitch(getDevice())) {
        addStep(frame, CArpProcess_drop);
        if (frame)
            frame->setDropped(true);
    }
    return false;
}

void CArpProcess::startAgeing(CArpEntry* entry, Port::CPort* port)
{
    const std::uint64_t timeout = Ip::portArpTimeout(port);
    // A time-out of 0 keeps the entry until it is cleared, as router systems treat it.
    if (timeout == 0)
        return;
    entry->getTimer().start(new CTimer<CArpProcess, CArpEntry>(static_cast<std::int64_t>(timeout), this,
        &CArpProcess::entryExpired, borrowedData(entry), true));
}

void CArpProcess::updateEntry(const CIpAddress& address, const CMacAddress& mac, Port::CPort* port)
{
    Device::CDevice* device = getDevice();
    CArpEntry* entry = m_table.findEntry(address);
    if (!entry) {
        entry = new CArpEntry(address, mac, port);
        entry->setTimeStamp(device ? device->getUpTime() : 0);
        m_table.addEntry(entry);
        postRefresh();
        startAgeing(entry, port);
        return;
    }
    if (entry->getMacAddress() != mac) {
        // Learned entries age, own and permanent ones never do: the kind survives a new MAC address.
        const bool learned = entry->hasTimeStamp();
        m_table.removeEntry(entry);
        auto* renewed = new CArpEntry(address, mac, port);
        m_table.addEntry(renewed);
        if (learned) {
            renewed->setTimeStamp(device ? device->getUpTime() : 0);
            startAgeing(renewed, port);
        }
        return;
    }
    if (entry->hasTimer()) {
        entry->getTimer().cancel();
        startAgeing(entry, entry->getPort());
    }
}

void CArpProcess::entryExpired(CArpEntry* entry)
{
    if (!entry)
        return;
    m_table.removeEntry(entry);
    postRefresh();
}

void CArpProcess::restartAgeing(Port::CHostPort* port, std::int32_t timeoutMs)
{
    for (unsigned i = 0; i < m_table.getEntryCount(); ++i) {
        CArpEntry* entry = m_table.getEntryAt(i);
        if (entry->getPort() != port || !entry->hasTimeStamp())
            continue;
        entry->getTimer().cancel();
        if (timeoutMs > 0)
            entry->getTimer().start(new CTimer<CArpProcess, CArpEntry>(
                timeoutMs, this, &CArpProcess::entryExpired, borrowedData(entry), true));
    }
}

void CArpProcess::removeEntriesOfPort(Port::CPort* port)
{
    for (unsigned i = m_table.getEntryCount(); i-- > 0;) {
        if (m_table.getEntryAt(i)->getPort() == port)
            m_table.removeEntryAt(i);
    }
}

void CArpProcess::clearCache()
{
    Device::CDevice* device = getDevice();
    const bool endHost = Ip::isEndHost(device);
    if (!endHost) {
        std::vector<std::pair<Port::CPort*, std::pair<CIpAddress, CMacAddress>>> learned;
        for (unsigned i = 0; i < m_table.getEntryCount(); ++i) {
            const CArpEntry* entry = m_table.getEntryAt(i);
            if (entry->hasTimeStamp())
                learned.push_back({ entry->getPort(), { entry->getIpAddress(), entry->getMacAddress() } });
        }
        for (const auto& [port, values] : learned)
            resolveAddress(port, values.first, nullptr, nullptr, nullptr, values.second);
    }
    m_table.removeAllEntries();
    if (device) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            Port::CPort* port = device->getPortAt(i);
            if (!isArpPort(port) || !Ip::isUsableHostPort(port))
                continue;
            auto* own = new CArpEntry(Ip::portAddress(port), port->getMacAddress(), port);
            sendGratuitousArp(*own);
            if (endHost)
                delete own;
            else
                m_table.addEntry(own);
        }
    }
    postRefresh();
}

void CArpProcess::replaceTable(const CArpTable& source)
{
    m_table.removeAllEntries();
    for (unsigned i = 0; i < source.getEntryCount(); ++i) {
        CArpEntry* copy = source.getEntryAt(i)->clone();
        m_table.addEntry(copy);
        // A restored learned entry ages again from now.
        if (copy->hasTimeStamp())
            startAgeing(copy, copy->getPort());
    }
    postRefresh();
}

void CArpProcess::processEvent(Device::CDeviceEvent* event)
{
    if (!event)
        return;
    const std::string kind = event->getClassName();
    if (kind == "CPortIpChangedEvent") {
        Port::CPort* port = static_cast<Port::CPortEvent*>(event)->getPort();
        if (port && (port->isEthernet() || port->getType() == Port::eVlan) && port->isProtocolUp()
            && Ip::portAddress(port).isValid()) {
            clearCache();
            postRefresh();
        }
    } else if (kind == "CPortMacChangedEvent") {
        Port::CPort* port = static_cast<Port::CPortEvent*>(event)->getPort();
        if (port && isArpPort(port) && port->isProtocolUp()) {
            clearCache();
            postRefresh();
        }
    } else if (kind == "CPortEvent") {
        auto* portEvent = static_cast<Port::CPortEvent*>(event);
        Port::CPort* port = portEvent->getPort();
        if (portEvent->getKind() == Port::eProtocolUp) {
            if (port && isArpPort(port) && Ip::portAddress(port).isValid()) {
                if (!Ip::isEndHost(getDevice()))
                    m_table.addEntry(new CArpEntry(Ip::portAddress(port), port->getMacAddress(), port));
                postRefresh();
            }
        } else if (portEvent->getKind() == Port::eProtocolDown) {
            if (Ip::isHostPort(port)) {
                removeEntriesOfPort(port);
                postRefresh();
            }
        } else if (portEvent->getKind() == Port::ePortRemoved && port) {
            removePort(port);
        }
    }
}

void CArpProcess::resolveAddress(Port::CPort* port, const CIpAddress& address, CArpLookUp* requester,
    Traffic::CSignal* packet, Traffic::CFrameInstance* frame, const CMacAddress& targetMac)
{
    Device::CDevice* device = getDevice();
    Traffic::CFrameInstance* event = openArpEvent(device);
    const CMacAddress sourceMac = port ? port->getMacAddress() : zeroMac();
    CArpPacket request(CArpPacket::kRequest, sourceMac, targetMac, Ip::portAddress(port), address);
    auto keep = [&](CArpPendingRequest* pending) {
        if (packet && Ip::isEndHost(device))
            pending->addPacket(packet->clone(), frame ? frame->getUserTraffic() : nullptr);
    };
    CProcess* sender = getPortProcess(port);
    if (!port || !port->isProtocolUp() || !Ip::portAddress(port).isValid()) {
        addStep(event, CArpProcess_down);
        event->setDropped(true, &request);
    } else if (CArpPendingRequest* pending = findPendingRequest(address)) {
        addStep(event, CArpProcess_sent_already);
        event->setDropped(true, &request);
        keep(pending);
    } else if (!sender) {
        // ARP does not run on this port: nothing can be sent, nothing is kept.
        addStep(event, CArpProcess_drop);
        event->setDropped(true, &request);
    } else {
        addStep(event, CArpProcess_construct_request);
        auto* pending = new CArpPendingRequest(port, address, requester);
        keep(pending);
        addPendingRequest(pending);
        pending->getTimer().start(new CTimer<CArpProcess, CArpPendingRequest>(
            kRequestTimeout, this, &CArpProcess::requestTimedOut, borrowedData(pending), true));
        Param::CEthernetEncapParam encap(CMacAddress::broadcastAddress(), 0);
        sender->processSend(&request, port, &encap, this, event);
    }
    Traffic::closeOwnEvent(event);
}

void CArpProcess::sendGratuitousArp(const CArpEntry& entry)
{
    Device::CDevice* device = getDevice();
    Traffic::CFrameInstance* event = openArpEvent(device);
    if (Traffic::CDecision* decision = addStep(event, CArpProcess_arp_broadcast_reply))
        decision->addReplacement(
            QStringLiteral("[[DEVICE_TYPE]]"), device ? device->getTranslatedTypeName() : QString());
    const bool endHost = Ip::isEndHost(device);
    CArpPacket announcement(endHost ? CArpPacket::kRequest : CArpPacket::kReply, entry.getMacAddress(),
        endHost ? zeroMac() : CMacAddress::broadcastAddress(), entry.getIpAddress(), entry.getIpAddress());
    if (CProcess* sender = getPortProcess(entry.getPort())) {
        Param::CEthernetEncapParam encap(CMacAddress::broadcastAddress(), 0);
        sender->processSend(&announcement, entry.getPort(), &encap, this, event);
    } else {
        addStep(event, CArpProcess_drop);
        event->setDropped(true, &announcement);
    }
    Traffic::closeOwnEvent(event);
}

void CArpProcess::addPendingRequest(CArpPendingRequest* request)
{
    m_pending.emplace_back(request);
    postRefresh();
}

void CArpProcess::removePendingRequest(CArpPendingRequest* request)
{
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if ((*it)->getAddress() == request->getAddress()) {
            if (it->get() == request) {
                m_pending.erase(it);
            } else {
                delete request;
                m_pending.erase(it);
            }
            break;
        }
    }
    postRefresh();
}

CArpPendingRequest* CArpProcess::findPendingRequest(const CIpAddress& address) const
{
    for (const auto& request : m_pending) {
        if (request->getAddress() == address)
            return request.get();
    }
    return nullptr;
}

CArpPendingRequest* CArpProcess::getPendingRequestAt(unsigned index) const
{
    if (index >= m_pending.size())
        throw std::out_of_range("CArpProcess::getPendingRequestAt");
    return std::next(m_pending.begin(), index)->get();
}

void CArpProcess::requestTimedOut(CArpPendingRequest* request)
{
    if (!request)
        return;
    for (unsigned i = 0; i < request->getPacketCount(); ++i) {
        const auto [packet, traffic] = request->getPacketAt(i);
        Traffic::CFrameInstance* frame = Ip::openFrame(traffic, getDevice());
        addStep(frame, CArpProcess_drop_buffered);
        frame->setDropped(true, packet);
        Ip::closeFrame(frame);
    }
    removePendingRequest(request);
    postRefresh();
}

void CArpProcess::releaseBufferedPackets(CArpPendingRequest* request, const CMacAddress& destination)
{
    CProcess* sender = getPortProcess(request->getPort());
    Param::CEthernetEncapParam encap(destination, 0);
    for (unsigned i = 0; i < request->getPacketCount(); ++i) {
        const auto [packet, traffic] = request->getPacketAt(i);
        Traffic::CFrameInstance* frame = Ip::openFrame(traffic, getDevice());
        if (sender) {
            addStep(frame, CArpProcess_resend);
            sender->processSend(packet, request->getPort(), &encap, request->getRequester(), frame);
        } else {
            addStep(frame, CArpProcess_drop);
            frame->setDropped(true, packet);
        }
        Ip::closeFrame(frame);
    }
}

} // namespace Arp
