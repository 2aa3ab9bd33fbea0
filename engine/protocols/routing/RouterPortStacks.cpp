#include "engine/protocols/routing/RouterPortStacks.h"

#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"
#include "engine/protocols/ip/ArpLookUp.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

namespace Routing {
namespace {

template <class T> T* stackProcess(const Device::CRouter& router, Port::CPort* port)
{
    if (const auto* stack = router.getPortStack(port)) {
        for (const auto& process : *stack) {
            if (auto* found = dynamic_cast<T*>(process.get()))
                return found;
        }
    }
    return nullptr;
}

Port::CPort* ethernetParent(const Port::CPort& port)
{
    const auto* sub = dynamic_cast<const Port::CSubInterface*>(&port);
    Port::CPort* parent = sub ? sub->getParentPort() : nullptr;
    return parent && parent->isEthernet() ? parent : nullptr;
}

// Above the encapsulation: the ARP look-up for IP (mapped in the port dispatcher) and the ARP process.
void joinAbove(Device::CRouter& router, Port::CPort& port, Ethernet::CEthernetEncapProcess* encap,
    CPortMappedProcess* dispatcher, Arp::CArpProcess* arp)
{
    auto* lookUp = new Arp::CArpLookUp(&router, arp);
    router.ownPortProcess(&port, lookUp);
    lookUp->addLowerProcess(encap);
    dispatcher->mapPort(lookUp, &port);
    arp->mapPort(encap, &port);
    encap->addEntryToMapTable(lookUp, Ethernet::ipKey());
    encap->addEntryToMapTable(arp, Ethernet::arpKey());
    if (auto* lnq = dynamic_cast<CPortMappedProcess*>(router.getLnq()); lnq && !lnq->getProcessForPort(&port)) {
        lnq->mapPort(encap, &port);
        encap->addEntryToMapTable(lnq, Ethernet::lnqKey());
    }
    port.setEncapsulationProcess(encap);
    encap->init();
    lookUp->init();
}

// The switching part serves the switch-module ports (through their own CSMA/CD) and the VLAN interfaces
// (the MAC switcher hands them their frames itself); ARP and neighbour discovery reach both through the
// switching encapsulation. False when the port is neither or the router has no switching part.
bool joinSwitchingPart(Device::CRouter& router, Port::CPort& port, CPortMappedProcess* dispatcher, Arp::CArpProcess* arp)
{
    auto* switcher = dynamic_cast<CPortMappedProcess*>(router.getMacSwitcher());
    CProcess* encap = router.getSwitchEncapsulation();
    const bool vlanInterface = port.getType() == Port::eVlan;
    auto* switchPort = dynamic_cast<Port::CSwitchPort*>(&port);
    if (!router.isSwitchingEnabled() || !switcher || !encap || (!vlanInterface && !(switchPort && port.isEthernet())))
        return false;
    if (switcher->getProcessForPort(&port))
        return true;
    if (vlanInterface) {
        switcher->mapPort(&port, &port);
        arp->addPort(&port, encap);
        if (CProcess* lookUp = router.getSwitchArpLookUp(); lookUp && !dispatcher->getProcessForPort(&port))
            dispatcher->mapPort(lookUp, &port);
        port.init();
        // Its link follows its VLAN.
        port.updateStatus();
        return true;
    }
    switchPort->setAccessVlan(1);
    auto* csma = new Ethernet::CCsmaCdProcess(&router);
    router.ownPortProcess(&port, csma);
    csma->addLowerProcess(&port);
    switcher->mapPort(csma, &port);
    arp->addPort(&port, encap);
    if (auto* lnq = dynamic_cast<CPortMappedProcess*>(router.getLnq()); lnq && !lnq->getProcessForPort(&port))
        lnq->mapPort(encap, &port);
    port.setKeepAliveProcess(csma);
    csma->init();
    port.init();
    return true;
}

} // namespace

void CEthernetPortStacks::buildStack(Device::CRouter& router, Port::CPort& port)
{
    auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
    auto* arp = dynamic_cast<Arp::CArpProcess*>(router.getArp());
    if (!dispatcher || !arp || router.getPortStack(&port))
        return;
    // A switch-module port without a switching part carries nothing.
    if (joinSwitchingPart(router, port, dispatcher, arp) || dynamic_cast<Port::CSwitchPort*>(&port))
        return;
    if (auto* routing = dynamic_cast<CRoutingProcess*>(router.getRoutingProcess()))
        arp->setRouterLookups(routing->getArpLookups());

    if (port.getType() == Port::eSubInterface) {
        Port::CPort* parent = ethernetParent(port);
        auto* parentDispatcher
            = parent ? stackProcess<Ethernet::CDot1QSubIntDispatcher>(router, parent) : nullptr;
        if (!parentDispatcher)
            return;
        auto* encap = new Ethernet::CDot1QEncap(&router, parentDispatcher);
        router.ownPortProcess(&port, encap);
        encap->addLowerProcess(&port);
        port.addLowerProcess(parentDispatcher);
        joinAbove(router, port, encap, dispatcher, arp);
        port.init();
        return;
    }
    if (!port.isEthernet())
        return;
    auto* csma = new Ethernet::CCsmaCdProcess(&router);
    auto* tags = new Ethernet::CDot1QSubIntDispatcher(&router);
    auto* encap = new Ethernet::CEthernetEncapProcess(&router);
    for (CProcess* process :
        { static_cast<CProcess*>(csma), static_cast<CProcess*>(tags), static_cast<CProcess*>(encap) })
        router.ownPortProcess(&port, process);
    csma->addLowerProcess(&port);
    tags->addLowerProcess(csma);
    encap->addLowerProcess(tags);
    joinAbove(router, port, encap, dispatcher, arp);
    // What the keepalive command and the sub-interfaces reach through the port.
    port.setKeepAliveProcess(csma);
    if (auto* routerPort = dynamic_cast<Port::CRouterPort*>(&port))
        routerPort->setSubInterfaceDispatcher(tags);
    port.init();
    csma->init();
    tags->init();
}

void CEthernetPortStacks::tearDownStack(Device::CRouter& router, Port::CPort& port)
{
    // The router deletes the stack's processes, which unlinks and unmaps them; a sub-interface also leaves
    // its parent's VLAN table.
    if (stackProcess<Ethernet::CDot1QEncap>(router, &port))
        setSubInterfaceVlan(router, port, 0, false);
    if (router.getPortStack(&port)) {
        port.setEncapsulationProcess(nullptr);
        port.setKeepAliveProcess(nullptr);
        if (auto* routerPort = dynamic_cast<Port::CRouterPort*>(&port))
            routerPort->setSubInterfaceDispatcher(nullptr);
    }
    if (auto* lnq = dynamic_cast<CPortMappedProcess*>(router.getLnq()); lnq && lnq->getProcessForPort(&port))
        lnq->unmapPort(&port);
    // A VLAN interface is its own process in the switcher; a switch-module port's CSMA/CD goes with its stack.
    if (auto* switcher = dynamic_cast<CPortMappedProcess*>(router.getMacSwitcher());
        switcher && switcher->getProcessForPort(&port) == &port)
        switcher->unmapPort(&port);
    if (auto* arp = dynamic_cast<Arp::CArpProcess*>(router.getArp())) {
        if (arp->getProcessForPort(&port))
            arp->unmapPort(&port);
        arp->removePort(&port);
    }
    if (auto* dispatcher = dynamic_cast<CPortMappedProcess*>(router.getPortDispatcher());
        dispatcher && dispatcher->getProcessForPort(&port))
        dispatcher->unmapPort(&port);
}

void CEthernetPortStacks::setSerialEncapsulation(Device::CRouter& router, Port::CPort& port, int kind)
{
    auto* encap = stackProcess<Ethernet::CDot1QEncap>(router, &port);
    if (!encap || (kind == 3) != (port.getEncapsulationProcess() != nullptr) || (kind != 3 && kind != 4))
        return;
    // Tagging off: the sub-interface keeps its stack and sends nothing until a VLAN is set again.
    if (kind == 3) {
        setSubInterfaceVlan(router, port, 0, false);
        port.setEncapsulationProcess(nullptr);
    } else {
        if (encap->getVlan() != 0)
            encap->getDispatcher()->addSubInterface(static_cast<std::uint16_t>(encap->getVlan()), &port);
        port.setEncapsulationProcess(encap);
    }
    port.init();
}

CEthernetPortStacks& ethernetPortStacks()
{
    static CEthernetPortStacks stacks;
    return stacks;
}

bool setSubInterfaceVlan(Device::CRouter& router, Port::CPort& subInterface, std::int32_t vlan, bool native)
{
    auto* encap = stackProcess<Ethernet::CDot1QEncap>(router, &subInterface);
    if (!encap || vlan < 0 || vlan > 4094)
        return false;
    Ethernet::CDot1QSubIntDispatcher* tags = encap->getDispatcher();
    const std::int32_t old = encap->getVlan();
    if (old != 0 && tags->getSubInterface(static_cast<std::uint16_t>(old)) == &subInterface) {
        tags->removeSubInterface(static_cast<std::uint16_t>(old));
        if (tags->getNativeVlan() == old)
            tags->setNativeVlan(0);
    }
    encap->setVlan(vlan);
    if (vlan != 0) {
        subInterface.setEncapsulationProcess(encap);
        tags->addSubInterface(static_cast<std::uint16_t>(vlan), &subInterface);
        if (native)
            tags->setNativeVlan(vlan);
    }
    return true;
}

} // namespace Routing
