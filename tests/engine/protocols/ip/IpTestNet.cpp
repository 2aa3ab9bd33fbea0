#include "tests/engine/protocols/ip/IpTestNet.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ip/ArpPacket.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"

namespace IpTest {

CEncap::CEncap(Device::CDevice* device, Port::CPort* port)
    : CProcess(device)
    , m_port(port)
{
}

bool CEncap::processSend(Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess* caller,
    Traffic::CFrameInstance* frame)
{
    auto* encap = dynamic_cast<Param::CEthernetEncapParam*>(param);
    auto* pdu = dynamic_cast<Traffic::CPdu*>(signal);
    if (!encap || !pdu)
        return false;
    const int type = caller == arpProcess ? 0x0806 : 0x0800;
    auto framed = std::make_unique<CFrame>(encap->getDestination(), m_port->getMacAddress(), type, pdu->clone());
    sent.emplace_back(framed->clone());
    m_queue.emplace_back(std::move(framed), frame);
    pump();
    // A frame instance lives only as long as the call that brought it: a queued frame travels without one.
    for (auto& queued : m_queue)
        queued.second = nullptr;
    return true;
}

void CEncap::pump()
{
    while (!m_queue.empty() && m_port->isReadyToSend()) {
        auto& [framed, frame] = m_queue.front();
        if (!m_port->processSend(framed.get(), m_port, nullptr, this, frame))
            return;
        m_queue.pop_front();
        return; // the next one when this transmission is over
    }
}

bool CEncap::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
    Traffic::CFrameInstance* frame)
{
    auto* framed = dynamic_cast<CFrame*>(signal);
    if (!framed)
        return false;
    if (framed->destination != m_port->getMacAddress() && framed->destination != CMacAddress::broadcastAddress())
        return false;
    const auto it = byType.find(framed->type);
    if (it == byType.end() || !framed->getPayload())
        return false;
    return it->second->processReceive(framed->getPayload(), port, param, this, frame);
}

void CEncap::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    if (portEvent->getKind() == Port::eMediumUp)
        m_port->setProtocolUp(true);
    else if (portEvent->getKind() == Port::eTransmissionOver)
        pump();
}

CForwarder::CForwarder(Device::CDevice* device)
    : CProcess(device)
{
}

bool CForwarder::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*,
    Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<Ip::CIpHeader*>(signal);
    if (!header)
        return false;
    std::unique_ptr<Ip::CIpHeader> copy(header->clone());
    Port::CPort* out = nullptr;
    if (copy->getTtl() <= 1) {
        // Time exceeded, back to the sender from the receiving port.
        auto* error = new Icmp::CIcmpMessage(Icmp::CIcmpMessage::eTimeExceeded, 0, 0);
        if (const auto* echo = dynamic_cast<const Icmp::CIcmpMessage*>(header->getPayload()))
            error->setIdentifier(echo->getIdentifier());
        error->setPayload(header->clone());
        copy = std::make_unique<Ip::CIpHeader>(1, Ip::portAddress(port), header->getSourceAddress(), error);
        out = port;
    } else {
        copy->setTtl(copy->getTtl() - 1);
        for (const auto& [candidate, lookUp] : lookUps) {
            if (copy->getDestinationAddress().isSameNetwork(Ip::portAddress(candidate), Ip::portMask(candidate)))
                out = candidate;
        }
    }
    if (!out || !lookUps.count(out))
        return false;
    ++forwarded;
    Param::CArpParam next;
    next.setAddress(copy->getDestinationAddress());
    return lookUps[out]->processSend(copy.get(), out, &next, this, frame);
}

CHost::CHost(int type, const QString& name, int portCount)
    : CDevice(name)
    , m_type(type)
{
    arp = std::make_unique<Arp::CArpProcess>(this);
    addEventListener(arp.get());
    if (Ip::isRouter(this)) {
        forwarder = std::make_unique<CForwarder>(this);
    } else {
        ip = std::make_unique<Ip::CHostIp>(this);
        icmp = std::make_unique<Icmp::CIcmpProcess>(this);
        icmp->addLowerProcess(ip.get());
        ip->addEntryToMapTable(icmp.get(), 1);
    }
    for (int i = 0; i < portCount; ++i) {
        auto port = std::make_unique<Port::CHostPort>(Port::eCopperFastEthernet);
        port->setName("FastEthernet" + std::to_string(i));
        addPort(port.get());
        auto encap = std::make_unique<CEncap>(this, port.get());
        encap->addLowerProcess(port.get());
        auto lookUp = std::make_unique<Arp::CArpLookUp>(this, arp.get());
        lookUp->addLowerProcess(encap.get());
        if (ip)
            ip->addLowerProcess(lookUp.get());
        else
            forwarder->addLowerProcess(lookUp.get());
        arp->addLowerProcess(encap.get());
        encap->arpProcess = arp.get();
        encap->byType[0x0800] = lookUp.get();
        encap->byType[0x0806] = arp.get();
        arp->addPort(port.get(), encap.get());
        if (forwarder)
            forwarder->lookUps[port.get()] = lookUp.get();
        port->init();
        lookUp->init();
        m_ports.push_back(std::move(port));
        m_encaps.push_back(std::move(encap));
        m_lookUps.push_back(std::move(lookUp));
    }
    if (ip) {
        ip->init();
        icmp->init();
    }
}

CHost::~CHost()
{
    setPower(false);
    for (auto& port : m_ports)
        removePort(port.get());
    icmp.reset();
    ip.reset();
    forwarder.reset();
    m_lookUps.clear();
    arp.reset();
    m_encaps.clear();
    m_ports.clear();
}

void CHost::setAddress(int index, const char* address, const char* mask)
{
    port(index)->setIpAddress(CIpAddress(address), CIpAddress(mask));
}

CNet::CNet()
{
    Simulation::setSimulation(&simulation);
    CNetwork::setCurrentNetwork(&network);
}

CNet::~CNet() = default;

CNet::CRestore::~CRestore()
{
    CNetwork::setCurrentNetwork(network);
    Simulation::setSimulation(simulation);
}

CHost* CNet::addHost(int type, const char* name, int portCount)
{
    auto* host = new CHost(type, QString::fromLatin1(name), portCount);
    network.addDevice(host);
    host->setPower(true);
    return host;
}

void CNet::connect(Port::CPort* a, Port::CPort* b)
{
    auto* cable = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    cable->connectPorts(a, b);
    network.addLink(cable);
}

std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame)
{
    std::vector<std::string> names;
    for (int i = 0; frame && i < frame->getDecisionCount(); ++i)
        names.push_back(frame->getDecisionAt(i)->getNode()->getName());
    return names;
}

} // namespace IpTest
