/*
 * Builds the small simulated networks on which the IP tests run. A host stacks its processes for
 * each port, ARP look-up over Ethernet encapsulation over CSMA/CD over the port, with one ARP
 * process shared by all ports. Above the look-ups sits either the host's IP and ICMP layer or, for
 * router types, a simple forwarder. The network object makes its own simulation and network
 * current and puts the earlier ones back at the end.
 */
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

CForwarder::CForwarder(Device::CDevice* device)
    : CProcess(device)
{
}

// Works on a clone, so the received signal stays as it was and stays with the caller. Returns
// false for anything but an IP packet, and when no attached network holds the destination.
bool CForwarder::processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*,
    Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<Ip::CIpHeader*>(signal);
    if (!header)
        return false;
    std::unique_ptr<Ip::CIpHeader> copy(header->clone());
    Port::CPort* out = nullptr;
    // A packet that arrives with TTL 1 is answered, not forwarded; one that arrives with 128
    // leaves with 127.
    if (copy->getTtl() <= 1) {
        // Time exceeded, back to the sender from the receiving port.
        auto* error = new Icmp::CIcmpMessage(Icmp::CIcmpMessage::eTimeExceeded, 0, 0);
        if (const auto* echo = dynamic_cast<const Icmp::CIcmpMessage*>(header->getPayload()))
            error->setIdentifier(echo->getIdentifier());
        // The quoted packet is cloned from the incoming header because the error owns its payload.
        // It still has the TTL it arrived with.
        error->setPayload(header->clone());
        copy = std::make_unique<Ip::CIpHeader>(1, Ip::portAddress(port), header->getSourceAddress(), error);
        out = port;
    } else {
        copy->setTtl(copy->getTtl() - 1);
        // The loop does not stop at a match, so with overlapping networks the last port in the
        // map's pointer order wins. Give the ports separate networks.
        for (const auto& [candidate, lookUp] : lookUps) {
            if (copy->getDestinationAddress().isSameNetwork(Ip::portAddress(candidate), Ip::portMask(candidate)))
                out = candidate;
        }
    }
    // The count() test also keeps lookUps[out] below from inserting a null entry for an unknown
    // port.
    if (!out || !lookUps.count(out))
        return false;
    // Counts time-exceeded answers too, and packets the look-up then drops because the next hop's
    // MAC address is not yet known.
    ++forwarded;
    Param::CArpParam next;
    // The destination itself is the next hop, as the forwarder knows attached networks but no
    // routes.
    next.setAddress(copy->getDestinationAddress());
    return lookUps[out]->processSend(copy.get(), out, &next, this, frame);
}

CHost::CHost(int type, const QString& name, int portCount)
    : CDevice(name)
    , m_type(type)
{
    // The ARP process comes first because each port's look-up is given a pointer to it.
    arp = std::make_unique<Arp::CArpProcess>(this);
    addEventListener(arp.get());
    if (Ip::isRouter(this)) {
        forwarder = std::make_unique<CForwarder>(this);
    } else {
        ip = std::make_unique<Ip::CHostIp>(this);
        icmp = std::make_unique<Icmp::CIcmpProcess>(this);
        icmp->addLowerProcess(ip.get());
        // Protocol number 1 sends arriving ICMP packets up to the ICMP process.
        ip->addEntryToMapTable(icmp.get(), 1);
    }
    for (int i = 0; i < portCount; ++i) {
        auto port = std::make_unique<Port::CHostPort>(Port::eCopperFastEthernet);
        port->setName("FastEthernet" + std::to_string(i));
        addPort(port.get());
        auto csma = std::make_unique<Ethernet::CCsmaCdProcess>(this);
        csma->addLowerProcess(port.get());
        auto encap = std::make_unique<Ethernet::CEthernetEncapProcess>(this);
        encap->addLowerProcess(csma.get());
        auto lookUp = std::make_unique<Arp::CArpLookUp>(this, arp.get());
        lookUp->addLowerProcess(encap.get());
        if (ip)
            ip->addLowerProcess(lookUp.get());
        else
            forwarder->addLowerProcess(lookUp.get());
        // ARP sits directly on the encapsulation, beside the look-up: its own packets must not
        // wait for an address to be resolved.
        arp->addLowerProcess(encap.get());
        encap->addEntryToMapTable(lookUp.get(), Ethernet::ipKey());
        encap->addEntryToMapTable(arp.get(), Ethernet::arpKey());
        arp->addPort(port.get(), encap.get());
        if (forwarder)
            forwarder->lookUps[port.get()] = lookUp.get();
        // Initialised from the port upwards, once the links between them are in place. Moving the
        // unique_ptrs afterwards leaves the objects where they are, so the raw pointers stay
        // valid.
        port->init();
        csma->init();
        encap->init();
        lookUp->init();
        m_ports.push_back(std::move(port));
        m_csmas.push_back(std::move(csma));
        m_encaps.push_back(std::move(encap));
        m_lookUps.push_back(std::move(lookUp));
    }
    if (ip) {
        ip->init();
        icmp->init();
    }
}

// Powers off, detaches the ports from the base class and then frees the processes from the top
// down, so that none outlives one it points to below. The look-ups must go before the ARP process
// they hold; the default order of member destruction would free ARP first.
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
    m_csmas.clear();
    m_ports.clear();
}

void CHost::setAddress(int index, const char* address, const char* mask)
{
    port(index)->setIpAddress(CIpAddress(address), CIpAddress(mask));
}

// m_restore is declared ahead of simulation and network, so it has already noted the earlier
// globals when they are replaced here.
CNet::CNet()
{
    Simulation::setSimulation(&simulation);
    CNetwork::setCurrentNetwork(&network);
}

CNet::~CNet() = default;

// Runs after the members declared below it are destroyed, so the network and its devices are torn
// down while they are still the current ones.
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
    // A crossover cable fits both pairings the tests use, host to host and host to router.
    auto* cable = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    cable->connectPorts(a, b);
    network.addLink(cable);
}

std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame)
{
    std::vector<std::string> names;
    // A null frame gives an empty list.
    for (int i = 0; frame && i < frame->getDecisionCount(); ++i)
        names.push_back(frame->getDecisionAt(i)->getNode()->getName());
    return names;
}

} // namespace IpTest
