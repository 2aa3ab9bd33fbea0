/*
 * Wraps PDUs from higher processes in IP headers on the way down and hands up their payloads on
 * the way back. processSend chooses port, source, TTL and next hop, then calls the lower process;
 * packets for the device itself wait in m_loopback until the timer runs deliverLoopback.
 * processReceive filters by address and dispatches by protocol number, and answers an unregistered
 * number with an ICMP error sent through processSend. Processes must be registered first, since
 * both the number written on sending and the receiver chosen on delivery come from those maps.
 */
#include "engine/protocols/ip/HostIp.h"

#include "engine/catalogue/steps/Ip.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Pdu.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"

#include <iostream>

namespace Ip {

namespace {

using namespace Catalogue::Ip;
using Traffic::addStep;

constexpr std::uint16_t kPcTtl = 128;
constexpr std::uint32_t kErrorColor = 0xFF0000;

// A UDP datagram between the given ports (DHCP: client 68 to server 67, and back).
bool isUdpBetween(const Traffic::CSignal* signal, std::uint32_t source, std::uint32_t destination)
{
    // The cast gives null for a null signal or another kind of PDU, which counts as no match; the
    // class name then tells UDP from other segment headers.
    const auto* segment = dynamic_cast<const Traffic::CSegmentHeader*>(signal);
    return segment && segment->getClassName() == QLatin1String("CUdpHeader")
        && segment->getSourcePort() == source && segment->getDestinationPort() == destination;
}

bool isLoopbackAddress(const CIpAddress& address)
{
    return address.isValid() && (address.toInt() >> 24) == 127;
}

} // namespace

CHostIp::CHostIp(Device::CDevice* device)
    : CPortMappedProcess(device)
{
}

CProcess* CHostIp::lowerFor(Port::CPort* port) const
{
    if (CProcess* mapped = getProcessForPort(port))
        return mapped;
    if (!m_portMap.empty())
        return nullptr; // a mapped device has no stack for an unmapped port
    return m_lowerProcesses.empty() ? nullptr : m_lowerProcesses.front();
}

CHostIp::~CHostIp()
{
    // The timer calls back into this object, so it is cancelled before the queue goes. The traffic
    // references of undelivered packets are given back here because deliverLoopback will no longer
    // do it.
    m_loopbackTimer.cancel();
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    for (CQueued& queued : m_loopback) {
        if (simulation)
            simulation->releaseReference(queued.traffic);
    }
    m_loopback.clear();
}

void CHostIp::addEntryToMapTable(CProcess* process, int protocol)
{
    if (!hasHigherProcess(process)) {
        const char* text
            = "Exception in CHostIp::addEntryToMapTable() : the process is not found in the higher process vector.";
        std::cerr << text;
        throw Util::CEngineException(text);
    }
    // Either key may have been registered before: keep both maps one-to-one.
    if (auto old = m_processToProtocol.find(process); old != m_processToProtocol.end())
        m_protocolToProcess.erase(old->second);
    // For example, with A under 1 and B under 6, registering A under 6 first erases 1 and then B's
    // record, leaving only A and 6 paired. Without this, getProtocolOf(B) would still answer 6
    // while packets for 6 went to A.
    if (auto old = m_protocolToProcess.find(protocol); old != m_protocolToProcess.end())
        m_processToProtocol.erase(old->second);
    m_processToProtocol[process] = protocol;
    m_protocolToProcess[protocol] = process;
}

int CHostIp::getProtocolOf(const CProcess* process) const
{
    const auto it = m_processToProtocol.find(const_cast<CProcess*>(process));
    return it == m_processToProtocol.end() ? 0 : it->second;
}

CProcess* CHostIp::getProcessFor(int protocol) const
{
    const auto it = m_protocolToProcess.find(protocol);
    return it == m_protocolToProcess.end() ? nullptr : it->second;
}

void CHostIp::init()
{
    if (m_higherProcesses.empty()) {
        std::cerr << "Exception in CHostIp:init() :: no higher process connection." << std::endl;
        throw Util::CEngineException("Exception in CHostIp::init() :: no higher process connection.");
    }
}

bool CHostIp::processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    auto drop = [&] {
        if (frame)
            frame->setDropped(true, signal);
        return false;
    };
    Device::CDevice* device = getDevice();
    if (!device)
        return drop();

    // A port without an address view cannot supply a source, so a substitute is sought: on a
    // switch its usable active VLAN interface, then on any device the first port, if that has an
    // address view. With neither, the packet is dropped.
    Port::CPort* sendPort = isHostPort(port) ? port : nullptr;
    if (!sendPort) {
        if (device->getPortCount() == 0) {
            addStep(frame, CHostIp_port_count);
            return drop();
        }
        if (isSwitch(device))
            sendPort = activeVlanInterface(device);
        if (!sendPort && isHostPort(device->getPortAt(0)))
            sendPort = device->getPortAt(0);
        // No port with an address to send from.
        if (!sendPort)
            return drop();
    }
    if (!caller) {
        std::cout << "Source Process is not set \n\n";
        return false;
    }
    auto* pdu = dynamic_cast<Traffic::CPdu*>(signal);
    if (!pdu)
        return drop();

    auto* ipParam = dynamic_cast<Param::CIpParam*>(param);
    const CIpAddress destination = ipParam ? ipParam->getDestination() : CIpAddress();
    CIpAddress source = ipParam ? ipParam->getSenderAddress() : CIpAddress();
    const CIpAddress address = portAddress(sendPort);
    const CIpAddress mask = portMask(sendPort);

    // Without an address of its own the port may send nothing but a DHCP client datagram, UDP 68
    // to 67, which is how it can obtain one.
    if (!address.isValid()) {
        addStep(frame, CHostIp_src_address_not_valid);
        if (isUdpBetween(pdu, 68, 67)) {
            addStep(frame, CHostIp_dhcp_port_check);
            source = CIpAddress::nullAddress();
        } else {
            addStep(frame, CHostIp_dhcp_ports_invalid);
            return drop();
        }
    }
    if (!source.isValid()) {
        addStep(frame, CHostIp_src_address_invalid);
        source = address;
    }

    // This layer's own answers arrive as finished IP packets: they are sent as they are, never wrapped
    // again.
    CIpHeader* header = caller == this ? dynamic_cast<CIpHeader*>(pdu) : nullptr;
    std::unique_ptr<CIpHeader> own;
    // A finished header is borrowed from the caller, so own stays empty. Its source is filled in
    // only when it was left open, as answerProtocolUnreachable does.
    if (header) {
        if (!header->getSourceAddress().isValid())
            header->setSourceAddress(source);
    } else {
        own = std::make_unique<CIpHeader>(static_cast<std::uint16_t>(getProtocolOf(caller)), source,
            destination, pdu);
        header = own.get();
    }
    // The caller keeps its PDU whatever happens below.
    struct CDetach
    {
        // The detach object is declared after own and so destroyed before it: the payload is let
        // go before own deletes the header, on every return path. When own is empty there is
        // nothing to detach.
        std::unique_ptr<CIpHeader>& header;
        ~CDetach()
        {
            if (header)
                header->detachPayload();
        }
    } detach { own };

    // A non-zero value from the caller wins; zero means unset. End hosts then use 128, and other
    // devices keep what the header already holds.
    if (ipParam && ipParam->getValue() != 0) {
        addStep(frame, CHostIp_set_ttl);
        header->setTtl(static_cast<std::uint16_t>(ipParam->getValue()));
    } else if (isEndHost(device)) {
        header->setTtl(kPcTtl);
    }

    bool local = false;
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* candidate = device->getPortAt(i);
        // All ports are candidates, not just the sending one, so a packet to another interface of
        // the same device is also delivered internally.
        if (isUsableHostPort(candidate) && portAddress(candidate) == destination) {
            local = true;
            addStep(frame, caller == this ? CHostIp_check_port_ip_receive : CHostIp_check_port_ip_send);
            break;
        }
    }
    if (isEndHost(device) && isLoopbackAddress(destination)) {
        addStep(frame, CHostIp_check_loopback_ip);
        local = true;
        // With the source set to the same 127.x address, an answer sent to that source is
        // recognised as loopback too and stays inside the device.
        header->setSourceAddress(destination);
    }

    // Even this layer's own answers to the device itself wait for the delivery timer: nothing is delivered
    // inside the call that sends it.
    if (local) {
        if (frame)
            frame->setOutboundPdu(header);
        Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        // A clone is queued because the header may not outlive this call. The reference holds the
        // traffic for the later delivery; if it can't be counted, the packet is queued with null
        // and delivered without a frame.
        if (simulation && simulation->addReference(traffic))
            m_loopback.push_back({ std::unique_ptr<CIpHeader>(header->clone()), traffic });
        else
            m_loopback.push_back({ std::unique_ptr<CIpHeader>(header->clone()), nullptr });
        // One pending timer serves the whole queue. While deliverLoopback runs, its loop also
        // picks up packets appended now, so no timer is needed.
        if (!m_loopbackTimer.isPending() && !m_delivering)
            m_loopbackTimer.start(new CTimer<CHostIp>(0, this, &CHostIp::deliverLoopback, true));
        return true;
    }

    CIpAddress nextHop;
    if (destination.isSameNetwork(address, mask) || destination.isBroadcast()) {
        addStep(frame, CHostIp_set_next_hop);
        nextHop = destination;
    } else {
        addStep(frame, CHostIp_dest_address_check);
        if (!m_defaultGateway.isValid()) {
            addStep(frame, CHostIp_default_gateway_not_set);
            return drop();
        }
        addStep(frame, CHostIp_default_gateway);
        nextHop = m_defaultGateway;
    }
    CProcess* lower = lowerFor(sendPort);
    if (!lower)
        return drop();
    Param::CArpParam arp;
    arp.setAddress(nextHop);
    return lower->processSend(header, sendPort, &arp, this, frame);
}

void CHostIp::deliverLoopback()
{
    m_delivering = true;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    while (!m_loopback.empty()) {
        // The packet leaves the queue before it is handed up, because the receiver may send to the
        // device again and append to m_loopback. Its header lives in queued until the end of this
        // pass, so pointers to it hold while the receiver runs.
        CQueued queued = std::move(m_loopback.front());
        m_loopback.pop_front();
        Traffic::CFrameInstance* frame = nullptr;
        if (queued.traffic) {
            frame = openFrame(queued.traffic, getDevice());
            frame->setInboundPdu(queued.header.get());
        }
        const CIpHeader& header = *queued.header;
        Param::CIpParam param;
        param.setDestination(header.getDestinationAddress());
        param.setSource(
            header.getSourceAddress().isValid() ? header.getSourceAddress() : header.getDestinationAddress());
        param.setValue(header.getTtl());
        // Only registered processes send through this layer; a packet nobody takes is dropped.
        CProcess* higher = getProcessFor(header.getProtocol());
        if (higher && header.getPayload())
            higher->processReceive(header.getPayload(), nullptr, &param, this, frame);
        closeFrame(frame);
        if (simulation)
            simulation->releaseReference(queued.traffic);
    }
    m_delivering = false;
}

bool CHostIp::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<CIpHeader*>(signal);
    if (!header)
        return false;
    auto drop = [&] {
        if (frame)
            frame->setDropped(true);
        return false;
    };
    Device::CDevice* device = getDevice();
    Port::CPort* checkPort = port;
    // A switch is addressed through its VLAN interface, so that interface's address is checked,
    // not the one of the port the packet came in by. The original port is still what goes up to
    // the higher process.
    if (isSwitch(device)) {
        Port::CPort* vlan = receivingVlanInterface(device);
        if (!vlan) {
            addStep(frame, CHostIp_no_active_vlan_int_in);
            return drop();
        }
        checkPort = vlan;
    }
    // A port without an address view leaves nothing to check against.
    if (!isHostPort(checkPort))
        return drop();

    const CIpAddress address = portAddress(checkPort);
    const CIpAddress destination = header->getDestinationAddress();
    // An addressed port takes its own address or a broadcast. One without an address takes only a
    // DHCP server's datagram, UDP 67 to 68, whatever its destination, because there is no address
    // yet to compare with.
    if (address.isValid()) {
        if (!destination.isBroadcast() && destination != address) {
            addStep(frame, CHostIp_dest_add_valid);
            return drop();
        }
        addStep(frame, CHostIp_match_ip_broadcast);
    } else {
        if (!isUdpBetween(header->getPayload(), 67, 68)) {
            addStep(frame, CHostIp_dhcp_ip_address_check);
            return drop();
        }
        addStep(frame, CHostIp_receive_dhcp_packet);
    }

    Param::CIpParam up;
    up.setSource(header->getSourceAddress());
    up.setDestination(destination);
    up.setValue(header->getTtl());
    if (CProcess* higher = getProcessFor(header->getProtocol())) {
        // An IP packet that carries nothing has nothing to hand up.
        if (!header->getPayload())
            return drop();
        return higher->processReceive(header->getPayload(), port, &up, this, frame);
    }
    return answerProtocolUnreachable(header, port, frame);
}

// Builds an ICMP destination unreachable message around a clone of the packet, which still belongs
// to the caller, and sends it in an event of its own. The received frame is marked dropped, and
// the result is false whether or not the answer goes out.
bool CHostIp::answerProtocolUnreachable(CIpHeader* offending, Port::CPort* port, Traffic::CFrameInstance* frame)
{
    auto* message = new Icmp::CIcmpMessage(
        Icmp::CIcmpMessage::eDestinationUnreachable, Icmp::CIcmpMessage::eProtocolUnreachable, 0);
    message->setPayload(offending->clone());
    if (const auto* carried = dynamic_cast<const Icmp::CIcmpMessage*>(offending->getPayload()))
        message->setIdentifier(carried->getIdentifier());
    if (frame)
        frame->setDropped(true);

    const CIpAddress offender = offending->getSourceAddress();
    Traffic::CFrameInstance* answer = Traffic::openOwnEvent(
        getDevice(), 0, kErrorColor, QString::fromStdString(offender.toString()));
    if (frame && frame->getUserTraffic())
        answer->getUserTraffic()->setDestinationDevice(frame->getUserTraffic()->getSourceDevice());
    addStep(answer, CHostIp_no_active_vlan_int_out);

    CIpHeader reply(1, CIpAddress(), offender, message);
    Param::CIpParam param;
    param.setDestination(offender);
    if (portAddress(port).isValid())
        param.setSource(portAddress(port));
    // Passing this as the caller makes processSend fill in the empty source and send reply without
    // a second header. If the packet turns out to be for the device itself, a clone is queued, so
    // reply may live on the stack.
    processSend(&reply, port, &param, this, answer);
    Traffic::closeOwnEvent(answer);

    addStep(frame, CHostIp_no_higher_process);
    return false;
}

} // namespace Ip
