/*
 * Assembles a router from its protocol processes, links them into one IP stack and keeps that
 * stack consistent while ports, power, boot and configuration change. The constructor links the
 * device-wide processes, addPort and removePort build and drop the per-port part, and
 * enableSwitching adds the switching part once. Optional processes stay null when their class is
 * not registered, so they are tested or cast before use. Powering on runs boot, which picks an
 * image and starts the boot ticks. Teardown depends on order, because processes, ports and
 * sub-interfaces point to one another.
 */
#include "engine/devices/Router.h"

#include "engine/catalogue/TranslationDB.h"
#include "engine/catalogue/steps/Acl.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/catalogue/steps/Dhcp.h"
#include "engine/catalogue/steps/Eigrp.h"
#include "engine/catalogue/steps/Nat.h"
#include "engine/catalogue/steps/Ospf.h"
#include "engine/catalogue/steps/Rip.h"
#include "engine/catalogue/steps/Routing.h"
#include "engine/catalogue/steps/Vtp.h"
#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Type7.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/RouterStacks.h"
#include "engine/devices/TerminalLine.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/SavedElement.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"

#include <QtCore/QStringList>
#include <QtXml/QDomDocument>

#include <array>
#include <cstring>
#include <iterator>
#include <set>

namespace Device {
namespace {

// Null when the device has no descriptor or one of another kind, so callers test the result.
const CHalvoDeviceDescriptor* halvoDescriptor(const CDevice& device)
{
    return dynamic_cast<const CHalvoDeviceDescriptor*>(device.getDescriptor());
}

// Gives an empty string both when the prefix is missing and when nothing follows it; callers treat
// the two alike. With prefix "interface ", the line "interface Serial0/0" gives "Serial0/0".
std::string textAfterPrefix(const std::string& line, const std::string& prefix)
{
    return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : std::string();
}

// The interfaces whose section of the configuration holds " shutdown": the head "interface <name>" (perhaps
// with a kind after the name), then the section's lines, each beginning with a blank.
std::set<std::string> shutDownInterfaces(const std::vector<std::string>& config)
{
    std::set<std::string> names;
    std::string current;
    for (const std::string& line : config) {
        if (line.empty() || line.front() != ' ') {
            // An unindented line of any kind ends the section: if it is no interface head, current
            // becomes empty and a later " shutdown" is not charged to the previous interface.
            // "interface Serial0/0.1 point-to-point" is cut at the blank and leaves "Serial0/0.1".
            const std::string head = textAfterPrefix(line, "interface ");
            current = head.substr(0, head.find(' '));
        } else if (!current.empty() && line == " shutdown") {
            names.insert(current);
        }
    }
    return names;
}

} // namespace

// On failure plain is left untouched. A null plain turns the call into a mere test of whether the
// text decodes.
bool CRouter::decodeType7Password(const std::string& encoded, std::string* plain)
{
    std::string text;
    if (!Util::decodeType7Password(encoded, text))
        return false;
    if (plain)
        *plain = text;
    return true;
}

// The int is ignored, so the value passed by a caller such as populate has no influence on the
// result.
std::string CRouter::encodeType7Password(const std::string& plain, int)
{
    std::string text;
    Util::encodeType7Password(plain, text);
    return text;
}

// Each process is created, registered, linked and only then initialised. The DHCP server is
// created early, but it is linked and initialised further down, once UDP exists.
CRouter::CRouter(const QString& name)
    : CHalvoDevice(name)
    , m_nullPort(std::make_unique<Port::CRouterNullPort>())
    , m_loopbackManager(std::make_unique<Loopback::CLoopbackManager>(this))
{
    m_hostName = "Router";
    setCurrentImage(nullptr);
    m_configRegister = kDefaultConfigRegister;
    m_nextConfigRegister = kDefaultConfigRegister;
    m_nullPort->setDevice(this);
    addProcess(m_loopbackManager.get());
    // Only the real server: a stand-in would take the stand-in class's place among the processes.
    if (isProcessClassRegistered("Dhcp::CDhcpServerProcess")) {
        m_dhcpServer.reset(createProcess("Dhcp::CDhcpServerProcess", this));
        addProcess(m_dhcpServer.get());
    }
    m_firstVirtualLine = 66;

    m_routing.reset(createProcess("Routing::CRoutingProcess", this));
    m_dispatcher.reset(createProcess("Routing::CPortDispatcher", this));
    m_icmp.reset(createProcess("Icmp::CIcmpProcess", this));
    m_arp.reset(createProcess("Arp::CArpProcess", this));
    m_tcp.reset(createProcess("Tcp::CTcpProcess", this));
    m_udp.reset(createProcess("Udp::CUdpProcess", this));
    m_eigrp.reset(createProcess("Eigrp::CEigrpMainProcess", this));
    // The port stacks find these by class; a stand-in is no process of the class it stands for.
    for (CProcess* process : { m_routing.get(), m_dispatcher.get(), m_icmp.get(), m_arp.get(), m_tcp.get(),
             m_udp.get(), m_eigrp.get() }) {
        if (!dynamic_cast<CStandInProcess*>(process))
            addProcess(process);
    }
    // Only real filters: a stand-in in the IP road would stop every packet.
    if (isProcessClassRegistered("Acl::CAclProcess") && isProcessClassRegistered("Nat::CNatProcess")) {
        m_acl.reset(createProcess("Acl::CAclProcess", this));
        m_nat.reset(createProcess("Nat::CNatProcess", this));
        addProcess(m_acl.get());
        addProcess(m_nat.get());
        // On the way down a packet passes routing, NAT, ACL and dispatcher in that order. Without
        // the filters, routing sits directly on the dispatcher.
        m_routing->addLowerProcess(m_nat.get());
        m_nat->addLowerProcess(m_acl.get());
        m_acl->addLowerProcess(m_dispatcher.get());
    } else {
        m_routing->addLowerProcess(m_dispatcher.get());
    }
    m_icmp->addLowerProcess(m_routing.get());
    m_tcp->addLowerProcess(m_routing.get());
    m_udp->addLowerProcess(m_routing.get());
    // The keys are IP protocol numbers: 1 for ICMP, 6 for TCP and 17 for UDP. EIGRP takes 88 and
    // OSPF 89 further down.
    mapHigherProcess(m_routing.get(), 1, m_icmp.get());
    mapHigherProcess(m_routing.get(), 6, m_tcp.get());
    mapHigherProcess(m_routing.get(), 17, m_udp.get());
    m_eigrp->addLowerProcess(m_routing.get());
    mapHigherProcess(m_routing.get(), 88, m_eigrp.get());
    m_dispatcher->init();
    m_routing->init();
    // NAT and ACL are created together or not at all, so testing one pointer covers both, here and
    // in setDefaults.
    if (m_nat) {
        m_acl->init();
        m_nat->init();
    }
    m_icmp->init();
    m_tcp->init();
    m_udp->init();
    m_eigrp->init();
    // RIP registers itself with the routing process; only the real one, idle until "router rip".
    if (isProcessClassRegistered("Rip::CRipProcess")) {
        m_rip.reset(createProcess("Rip::CRipProcess", this));
        addProcess(m_rip.get());
        m_rip->addLowerProcess(m_udp.get());
        m_rip->init();
    }
    // Neighbour discovery hears each port through its encapsulation, mapped as the port stacks are built.
    if (isProcessClassRegistered("Lnq::CLnqProcess")) {
        m_lnq.reset(createProcess("Lnq::CLnqProcess", this));
        addProcess(m_lnq.get());
        m_lnq->init();
    }
    if (m_dhcpServer) {
        m_dhcpServer->addLowerProcess(m_udp.get());
        // DHCP servers listen on UDP port 67 and clients on 68, so both can sit on the same UDP
        // process.
        mapHigherProcess(m_udp.get(), 67, m_dhcpServer.get());
        m_dhcpServer->init();
    }
    if (isProcessClassRegistered("Dhcp::CDhcpClientProcess")) {
        m_dhcpClient.reset(createProcess("Dhcp::CDhcpClientProcess", this));
        addProcess(m_dhcpClient.get());
        m_dhcpClient->addLowerProcess(m_udp.get());
        mapHigherProcess(m_udp.get(), 68, m_dhcpClient.get());
        m_dhcpClient->init();
        addEventListener(m_dhcpClient.get());
    }
    if (isProcessClassRegistered("Ospf::COspfMainProcess")) {
        m_ospf.reset(createProcess("Ospf::COspfMainProcess", this));
        addProcess(m_ospf.get());
        m_ospf->addLowerProcess(m_routing.get());
        mapHigherProcess(m_routing.get(), 89, m_ospf.get());
        m_ospf->init();
    }
    setUserTrafficProcess(0, m_icmp.get());
    // ARP, routing and NAT, like the DHCP client above, are taken off the listeners again in the
    // destructor. A listener added here needs the same counterpart there.
    addEventListener(m_arp.get());
    addEventListener(m_routing.get());
    if (m_nat)
        addEventListener(m_nat.get());
    createDnsClient(m_udp.get());
    buildApplicationServices();
}

// Takes ownership of the process. Call it in the order the stack is built, from the bottom up,
// because deletePortStack deletes from the back. With a null port nothing is stored and the
// process stays with the caller.
void CRouter::ownPortProcess(Port::CPort* port, CProcess* process)
{
    if (port && process)
        m_portStacks[port].emplace_back(process);
}

void CRouter::deletePortStack(Port::CPort* port)
{
    const auto it = m_portStacks.find(port);
    if (it == m_portStacks.end())
        return;
    // Each process unlinks itself as it goes; the last built (the top of the stack) goes first.
    std::vector<std::unique_ptr<CProcess>> stack = std::move(it->second);
    // The map entry goes before the processes do, so a look-up of this port made while one of them
    // is being destroyed finds no stack instead of a half-emptied one.
    m_portStacks.erase(it);
    while (!stack.empty())
        stack.pop_back();
}

// Null when the port owns no processes here, as with a loopback, whose process lives in
// m_loopbackProcesses. The pointer is borrowed and dies with deletePortStack.
const std::vector<std::unique_ptr<CProcess>>* CRouter::getPortStack(Port::CPort* port) const
{
    const auto it = m_portStacks.find(port);
    return it == m_portStacks.end() ? nullptr : &it->second;
}

CRouter::~CRouter()
{
    // Powering off comes first, while the processes and ports it may touch still exist. Within a
    // destructor the call reaches this class's setPower, not an override in a derived class.
    setPower(false);
    destroyApplicationServices();
    // It leaves the listeners before the ports go.
    m_lnq.reset();
    // EIGRP forgets its per-port settings while the ports are still there.
    m_eigrp->reset();
    if (m_ospf)
        m_ospf->reset();
    m_loopbackManager->reset();
    // Sub-interfaces go before their parents, which would otherwise hand them back to us half-destroyed.
    for (int i = getPortCount() - 1; i >= 0; --i) {
        if (Port::CPort* port = getPortAt(i); port && dynamic_cast<Port::CSubInterface*>(port))
            deletePort(port);
    }
    // The module tree and the ports it holds are ours.
    delete m_moduleTree;
    // The null port is a member and outlives this body, so its link to the router is cut here.
    m_nullPort->setDevice(nullptr);
    if (m_nat)
        removeEventListener(m_nat.get());
    if (m_dhcpClient)
        removeEventListener(m_dhcpClient.get());
    removeEventListener(m_routing.get());
    removeEventListener(m_arp.get());
    // These three exist only after enableSwitching, which also added them as listeners.
    if (m_switchingEnabled) {
        removeEventListener(m_switcher.get());
        removeEventListener(m_stp.get());
        removeEventListener(m_vtp.get());
    }
    // Both lists hold plain pointers to processes that members own. They are emptied before those
    // members are reset, so nothing finds a dying process through them.
    m_userTrafficProcesses.clear();
    m_processes.clear();
    // Its look-ups still hold UDP ports.
    m_dnsClient.reset();
    m_vtp.reset();
    // The VLAN interfaces leave with the VLAN database, before the processes above them.
    m_vlanManager.reset();
    // RIP withdraws its routes while the routing process and the ports still exist.
    m_rip.reset();
    m_portStacks.clear();
}

QString CRouter::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text("Router");
}

void CRouter::setDefaults()
{
    Simulation::CEngineLock lock;
    // The base class runs first, so that the router's own host name is the one that remains.
    CHalvoDevice::setDefaults();
    m_hostName = "Router";
    // Every EIGRP and OSPF process goes, while the ports it ran on (loopbacks too) are still as it left them.
    m_eigrp->reset();
    if (m_ospf)
        m_ospf->reset();
    m_loopbackManager->reset();
    if (m_dhcpServer)
        m_dhcpServer->reset();
    if (m_nat) {
        m_nat->reset();
        m_acl->reset();
    }
    // The index does not advance after a deletion, because the list closes up: with ports A, A.1
    // and B, deleting index 1 moves B to index 1. The count is read again each round, since going
    // back to HDLC can delete sub-interfaces as well.
    for (int i = 0; i < getPortCount();) {
        Port::CPort* port = getPortAt(i);
        if (port->getType() == Port::eSubInterface || dynamic_cast<Port::CSubInterface*>(port)) {
            deletePort(port);
            continue;
        }
        if (port->getType() == Port::eSerial || port->getType() == Port::eSmartSerial) {
            // Back to HDLC, which takes the Frame Relay sub-interfaces with it, keep-alives on.
            setSerialEncapsulation(port, 0);
            if (Port::CPortKeepAliveProcess* keepAlive = port->getKeepAliveProcess())
                keepAlive->setKeepAliveEnabled(true);
        }
        port->setDefaultSettings();
        if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port); switchPort && m_switchingEnabled)
            switchPort->setAccessVlan(1);
        ++i;
    }
    m_nullPort->setDefaultSettings();
    m_users.clear();
    // These five exist in any router; the ones in the next loop are optional or belong to the
    // switching part and are tested for null.
    for (CProcess* process : { m_icmp.get(), m_arp.get(), m_routing.get(), m_tcp.get(), m_udp.get() })
        process->reset();
    // The VLANs are not in the running configuration: they live in the VLAN database and in vlan.dat.
    for (CProcess* process : { m_rip.get(), m_dhcpClient.get(), m_switcher.get(), m_stp.get() }) {
        if (process)
            process->reset();
    }
    // The switching part's VLANs and trunking settings come back from vlan.dat at the next boot.
    if (auto* keeper = dynamic_cast<CVlanDatabaseKeeper*>(m_vtp.get())) {
        // The guard spans both resets, so that they do not count as the user's changes to the VLAN
        // database. A keeper in m_vtp means that enableSwitching has run, so m_vlanManager is set
        // as well.
        CVlanDatabaseLoading loading(keeper);
        m_vlanManager->reset();
        m_vtp->reset();
    }
    restartApplicationServices();
}

void CRouter::setPower(bool on)
{
    Simulation::CEngineLock lock;
    // Asking for the present state does nothing, so a second power-on does not restart a running
    // boot.
    if (on == m_power)
        return;
    if (on) {
        // The ports start switched off. During the boot loadVlanDatabase raises those that the
        // startup configuration does not shut down.
        for (Port::CPort* port : m_ports)
            port->setPower(false);
    } else if (m_lnq) {
        // It starts again when the next boot loads the VLAN database.
        m_lnq->reset();
    }
    CHalvoDevice::setPower(on);
    if (on)
        boot(false, std::string());
}

// Gives a new port what connects it to the IP stack: a loopback gets a process of its own, another
// port gets its stack from the registered builder. Without a builder the port is listed but has no
// stack.
void CRouter::addPort(Port::CPort* port)
{
    if (!port)
        return;
    Simulation::CEngineLock lock;
    CHalvoDevice::addPort(port);
    if (port->getType() == Port::eLoopback) {
        // Adding the same loopback again keeps its first process, to which the port already
        // points.
        if (!m_loopbackProcesses.count(port)) {
            auto loop = std::make_unique<Loopback::CLoopback>(this);
            loop->addLowerProcess(port);
            // The port gets only a plain pointer, while the map owns the process. That is why
            // removePort clears the pointer when it erases the map entry.
            port->setEncapsulationProcess(loop.get());
            m_loopbackProcesses.emplace(port, std::move(loop));
        }
    } else if (CRouterPortStacks* stacks = routerPortStacks()) {
        stacks->buildStack(*this, *port);
    }
}

// Changes the encapsulation of a serial port or of a sub-interface of an Ethernet port, and
// returns false when kind and port do not match. Kind 0 is HDLC, which setDefaults uses.
bool CRouter::setSerialEncapsulation(Port::CPort* port, int kind)
{
    if (!port || kind < 0 || kind > 4)
        return false;
    const bool serial = port->getType() == Port::eSerial || port->getType() == Port::eSmartSerial;
    const auto* sub = dynamic_cast<const Port::CSubInterface*>(port);
    const bool ethernetSub = port->getType() == Port::eSubInterface && sub && sub->getParentPort()
        && sub->getParentPort()->isEthernet();
    // Kinds 0 to 2 need a serial port, kinds 3 and 4 an Ethernet sub-interface. Kind 3 on a serial
    // port and kind 1 on an Ethernet sub-interface are both refused.
    if (kind <= 2 ? !serial : !ethernetSub)
        return false;
    // The builder is looked up before any sub-interface is deleted, so a false result leaves the
    // port as it was.
    CRouterPortStacks* stacks = routerPortStacks();
    if (!stacks)
        return false;
    Simulation::CEngineLock lock;
    // Kind 2 is the one under which existing sub-interfaces are kept; for the others they go
    // before the stack below them is changed.
    if (kind != 2) {
        if (auto* parent = dynamic_cast<Port::CRouterPort*>(port)) {
            // Index 0 is taken each time because deletePort takes the sub-interface off its
            // parent, so the count falls until the loop ends.
            while (parent->getSubInterfaceCount() > 0)
                deletePort(parent->getSubInterfaceAt(0));
        }
    }
    stacks->setSerialEncapsulation(*this, *port, kind);
    return true;
}

// Takes the port out of the router but does not delete it; deletePort does both. The port's
// processes are destroyed here, so the port must not be used for traffic afterwards.
void CRouter::removePort(Port::CPort* port)
{
    if (!port)
        return;
    Simulation::CEngineLock lock;
    // Its sub-interfaces go through the router first: the port's own destructor no longer knows the router.
    if (auto* parent = dynamic_cast<Port::CRouterPort*>(port)) {
        while (parent->getSubInterfaceCount() > 0)
            deletePort(parent->getSubInterfaceAt(0));
    }
    CHalvoDevice::removePort(port);
    // The process goes with the port's place in the graph.
    if (m_loopbackProcesses.erase(port))
        port->setEncapsulationProcess(nullptr);
    else if (CRouterPortStacks* stacks = routerPortStacks())
        stacks->tearDownStack(*this, *port);
    // Runs after the builder's tear-down and frees the processes handed over through
    // ownPortProcess. A port that has none is simply not found.
    deletePortStack(port);
}

// Loopbacks follow the base class's ports and VLAN interfaces come last, which fixes the positions
// that getPortAt uses.
void CRouter::rebuildPortList()
{
    CHalvoDevice::rebuildPortList();
    appendOrderedPortsOfType(Port::eLoopback);
    if (m_switchingEnabled)
        appendOrderedPortsOfType(Port::eVlan);
}

namespace {

// Names the module's own ports, then descends into its slots. An interface card without a level of
// its own shares its parent's prefix and counters; another child adds its slot number and counts
// afresh. With prefix "0/" and FastEthernet0/0 on the module, a FastEthernet card continues with
// FastEthernet0/1, while a non-card module in slot 1 starts at FastEthernet0/1/0.
void nameModulePorts(Port::CModule* module, const std::string& prefix, std::map<std::string, int>& counters,
    bool cardLevels)
{
    for (int i = 0; i < module->getPortCount(); ++i) {
        Port::CPort* port = module->getPortAt(i);
        const std::string type = port->getTypeName();
        // Each port type has its own counter, which the map creates as 0, so the first Serial and
        // the first FastEthernet of a module both get number 0.
        const std::string number = prefix + std::to_string(counters[type]++);
        port->setNumberText(number);
        port->setName(type + number);
    }
    for (int slot = 0; slot < module->getSlotCount(); ++slot) {
        Port::CModule* child = module->getSlotModuleAt(slot);
        if (!child)
            continue;
        if (child->getType() == Port::eInterfaceCard && !cardLevels) {
            nameModulePorts(child, prefix, counters, cardLevels);
        } else {
            std::map<std::string, int> fresh;
            nameModulePorts(child, prefix + std::to_string(slot) + "/", fresh, cardLevels);
        }
    }
}

} // namespace

void CRouter::assignModulePortNames(Port::CModule* root, const std::string& prefix)
{
    if (!root)
        return;
    const auto* descriptor = dynamic_cast<const CRouterDescriptor*>(getDescriptor());
    std::map<std::string, int> counters;
    // Without a router descriptor, cards get no level of their own and continue their parent's
    // numbering.
    nameModulePorts(root, prefix, counters, descriptor && descriptor->hasCardLevelPortNames());
}

// Returns null when there is no parent or the number is already taken on it. The new port belongs
// to the router and is released with deletePort. The pointToPoint choice matters only under a
// serial parent that runs Frame Relay.
Port::CSubInterface* CRouter::createSubInterface(Port::CRouterPort* parent, std::int32_t number, bool pointToPoint)
{
    if (!parent || parent->getSubInterface(number))
        return nullptr;
    Simulation::CEngineLock lock;
    std::unique_ptr<Port::CSubInterface> sub;
    const auto* encapsulation = dynamic_cast<const Port::CSerialEncapsulation*>(parent->getEncapsulationProcess());
    if ((parent->getType() == Port::eSerial || parent->getType() == Port::eSmartSerial) && encapsulation
        && encapsulation->getSerialEncapsulationKind() == Port::CSerialEncapsulation::eFrameRelay) {
        auto frameRelay = std::make_unique<Port::CFRSubInterface>();
        // A Frame Relay sub-interface has no encapsulation of its own at this point but shares its
        // parent's process, so it must go before that process is replaced.
        frameRelay->setEncapsulationProcess(parent->getEncapsulationProcess());
        frameRelay->setSubInterfaceType(pointToPoint ? Port::CFRSubInterface::ePointToPoint
                                                     : Port::CFRSubInterface::eMultipoint);
        sub = std::move(frameRelay);
    } else {
        sub = std::make_unique<Port::CSubInterface>();
    }
    // Number, parent and name are in place before addPort hands the port to the stack builder.
    // Number 10 on FastEthernet0/0 gives "FastEthernet0/0.10".
    sub->setSubInterfaceNumber(number);
    sub->setParentPort(parent);
    sub->setName(parent->getName() + "." + std::to_string(number));
    parent->addSubInterface(sub.get());
    // From here on no smart pointer holds the sub-interface; deletePort is what frees it.
    Port::CSubInterface* added = sub.release();
    addPort(added);
    added->updateStatus();
    return added;
}

// Frees the port, so pointers to it are dead afterwards. A sub-interface leaves its parent first:
// the loops in removePort and setSerialEncapsulation wait for the parent's count to fall, and the
// parent would otherwise keep a pointer to freed memory.
void CRouter::deletePort(Port::CPort* port)
{
    if (!port)
        return;
    Simulation::CEngineLock lock;
    if (auto* sub = dynamic_cast<Port::CSubInterface*>(port)) {
        if (Port::CRouterPort* parent = sub->getParentPort())
            parent->removeSubInterface(sub);
        sub->setParentPort(nullptr);
    }
    removePort(port);
    delete port;
}

// Does nothing before enableSwitching, when both pointers are null, and the cast passes over a
// process that takes no base address. enableSwitching therefore calls it itself, to hand over an
// address set earlier.
void CRouter::baseMacAddressChanged()
{
    for (CProcess* process : { m_vlanManager.get(), m_stp.get() }) {
        if (auto* user = dynamic_cast<CBaseMacAddressUser*>(process))
            user->setBaseMacAddress(getBaseMacAddress());
    }
}

// Adds the switching part to the finished IP stack. It works once and cannot be undone: a second
// call returns at the flag, which the destructor, setDefaults and rebuildPortList also consult.
void CRouter::enableSwitching()
{
    Simulation::CEngineLock lock;
    if (m_switchingEnabled)
        return;
    m_switchingEnabled = true;
    // The switcher first: the VLAN database reports its tables' changes to it.
    m_switcher.reset(createProcess("Switching::CMacSwitcher", this));
    m_switchEncap.reset(createProcess("Ethernet::CEthernetEncapProcess", this));
    m_stp.reset(createProcess("Stp::CStpMainProcess", this));
    m_vlanManager.reset(createProcess("Switching::CVlanManager", this));
    m_switchLookUp.reset(createProcess("Arp::CArpLookUp", this));
    m_vtp.reset(createProcess("Vtp::CVtpProcess", this));
    // The per-port encapsulations and look-ups are never registered: a look-up by class finds these.
    for (CProcess* process : { m_switcher.get(), m_switchEncap.get(), m_stp.get(), m_vlanManager.get(),
             m_switchLookUp.get(), m_vtp.get() }) {
        if (!dynamic_cast<CStandInProcess*>(process))
            addProcess(process);
    }
    // One Ethernet encapsulation, sitting on the switcher, serves the whole switching part. STP,
    // the look-up, ARP and VTP all send through it, and the keys below decide which of them
    // receives an incoming frame.
    m_switchEncap->addLowerProcess(m_switcher.get());
    m_stp->addLowerProcess(m_switchEncap.get());
    m_switchLookUp->addLowerProcess(m_switchEncap.get());
    // The look-up's one process above; the dispatcher also maps each VLAN interface to it as it is added.
    m_dispatcher->addLowerProcess(m_switchLookUp.get());
    m_arp->addLowerProcess(m_switchEncap.get());
    m_vtp->addLowerProcess(m_switchEncap.get());
    // 0x42 is the LLC access point of spanning tree and 0xAA that of SNAP, where the type then
    // tells VTP (0x2003) from neighbour discovery (0x2000). 0x0800 and 0x0806 are the Ethernet
    // types of IPv4 and ARP.
    mapHigherProcess(m_switchEncap.get(), ethernetTypeKey(2, 0, 0x42, 0x42), m_stp.get());
    mapHigherProcess(m_switchEncap.get(), ethernetTypeKey(2, 0x2003, 0xAA, 0xAA), m_vtp.get());
    mapHigherProcess(m_switchEncap.get(), ethernetTypeKey(1, 0x0800, 0, 0), m_switchLookUp.get());
    mapHigherProcess(m_switchEncap.get(), ethernetTypeKey(1, 0x0806, 0, 0), m_arp.get());
    if (m_lnq)
        mapHigherProcess(m_switchEncap.get(), ethernetTypeKey(2, 0x2000, 0xAA, 0xAA), m_lnq.get());
    for (CProcess* process : { m_switchEncap.get(), m_switcher.get(), m_stp.get(), m_switchLookUp.get(),
             m_vlanManager.get(), m_vtp.get() })
        process->init();
    baseMacAddressChanged();
    addEventListener(m_switcher.get());
    addEventListener(m_stp.get());
    addEventListener(m_vtp.get());
}

// Begins a boot and returns before it is finished. It ends either at the ROM monitor prompt, with
// the boot counter back at 0, or with the boot ticks started for the chosen image. A name given by
// the caller is tried before the configured ones.
void CRouter::boot(bool fromRomMonitor, const std::string& imageName)
{
    Simulation::CEngineLock lock;
    // Stops the ticks of a boot that is still under way, so that they do not run on into this one.
    cancelBootTimer();
    m_bootCounter = 1;
    // The ROM image is current until a system image takes over, and it stays so when the boot ends
    // in the ROM monitor.
    setCurrentImage(findOsImage(eRouter, "rom"));
    consoleEndLine();
    if (const CHalvoDeviceDescriptor* descriptor = halvoDescriptor(*this)) {
        consolePrintln(descriptor->getBootRomText());
        consolePrintln(descriptor->getProcessorLine());
    }
    consolePrintln(std::string());
    // A register value set for the next boot takes effect here, before its low digit is tested
    // below and in bootImage.
    m_configRegister = m_nextConfigRegister;
    clearRommonVariables();
    setRommonVariable("PS1", "rommon ! > ");
    // The low four bits are the boot field, and 0 means staying in the ROM monitor: 0x2100 stops
    // here, 0x2102 goes on. A boot ordered from the monitor skips the test, or it would drop
    // straight back to the prompt.
    if (!fromRomMonitor && (m_configRegister & 0xF) == 0) {
        consoleSetMode("rommon");
        m_bootCounter = 0;
        return;
    }
    COsImage* image = bootImage(imageName);
    if (!image) {
        consolePrintln("Boot process failed...");
        consolePrintln(std::string());
        consolePrintln("The system is unable to boot automatically.  The BOOT");
        consolePrintln("environment variable needs to be set to a bootable");
        consolePrintln("image.");
        consoleSetMode("rommon");
        m_bootCounter = 0;
        return;
    }
    consolePrintln("Self decompressing the image :");
    consolePrint("##");
    // While the boot ticks run, the console has a key listener in place of a command mode.
    if (CommandSet::CTerminalLine* line = getConsoleLine()) {
        line->clearCommandMode();
        line->setBootKeyListener();
    }
    startBootTicks(image);
}

// Tries the caller's name, then the "boot system flash" lines of the startup configuration, then
// the files in flash. An image counts only if it is a router image for this router's platform;
// null means that none was found.
COsImage* CRouter::bootImage(const std::string& imageName)
{
    const CHalvoDeviceDescriptor* descriptor = halvoDescriptor(*this);
    const std::string platform = descriptor ? descriptor->getPlatform() : std::string();
    m_bootSystems.clear();
    if (!imageName.empty())
        m_bootSystems.push_back(imageName);
    // A boot field of 1 passes over the configured entries, as does a register that ignores the
    // startup configuration. The search through flash at the end still takes place.
    if (!ignoresStartupConfig() && (m_configRegister & 0xF) != 1) {
        for (const std::string& line : m_startupConfig) {
            const std::string file = textAfterPrefix(line, "boot system flash ");
            if (!file.empty())
                addBootSystem(file);
        }
    }
    COsImage* chosen = nullptr;
    for (const std::string& entry : m_bootSystems) {
        // An entry that names no file system is looked up in flash: "image.bin" becomes
        // "flash:/image.bin", while an entry with a colon is used as it stands.
        const std::string path = entry.find(':') != std::string::npos ? entry : "flash:/" + entry;
        CImageFile file;
        const CFlashStore::ELookUp found = m_flash->findImage(path, &file);
        if (found == CFlashStore::eMissing) {
            consolePrint("boot of \"" + entry + "\" failed\nerror returned: File boot failed -- File not "
                                                "accessible\nloadprog: error - on file open\n");
        } else if (found == CFlashStore::eFound) {
            // A file can hold an image and still not fit. One for another device type or another
            // platform gets the bad magic number message, and the next entry is tried.
            COsImage* image = file.deviceType == eRouter ? findOsImage(file.deviceType, file.setName) : nullptr;
            if (image && image->getPlatform() == platform) {
                chosen = image;
                break;
            }
            consolePrintln("loadprog: bad file magic number:      0x0");
        }
        // Printed for each entry that fails, whatever the reason; a fitting image leaves the loop
        // before this line.
        consolePrint("boot: cannot load \"" + entry + "\"\n");
    }
    // The caller's name was meant for this boot only, so it leaves the list again and does not
    // stay among the configured entries.
    if (!imageName.empty() && !m_bootSystems.empty() && m_bootSystems.front() == imageName)
        m_bootSystems.erase(m_bootSystems.begin());
    // The last resort takes the first fitting file in flash order. Files that do not fit are
    // passed over without a console message.
    for (int i = 0; !chosen && i < m_flash->getFileCount(); ++i) {
        CImageFile file;
        if (m_flash->findImage(m_flash->getFileNameAt(i), &file) != CFlashStore::eFound || file.deviceType != eRouter)
            continue;
        COsImage* image = findOsImage(file.deviceType, file.setName);
        if (image && image->getPlatform() == platform)
            chosen = image;
    }
    return chosen;
}

void CRouter::abortBoot()
{
    stopBootIntoRomMonitor("monitor: command \"boot\" aborted due to user interrupt");
}

// Reads the VLAN file when there is a switching part, then raises the ports. With an empty or
// ignored startup configuration no port is touched here.
void CRouter::loadVlanDatabase()
{
    if (auto* keeper = dynamic_cast<CVlanDatabaseKeeper*>(m_vtp.get()))
        keeper->loadVlanDatabaseFile();
    if (!ignoresStartupConfig() && !m_startupConfig.empty()) {
        // A configuration brings every interface up but those it shuts down.
        const std::set<std::string> shut = shutDownInterfaces(m_startupConfig);
        for (Port::CPort* port : m_ports) {
            // Ports are only switched on, never off: one named in the set keeps its present state.
            // The name in the configuration must equal the port's full name, such as
            // "FastEthernet0/0".
            if (dynamic_cast<Port::CRouterPort*>(port) && shut.count(port->getName()) == 0)
                port->setPower(true);
        }
    }
}

bool CRouter::acceptsLocalLogin(const std::string& user, const std::string& password) const
{
    // The hasUser test is needed because getUserPassword returns an empty string for an unknown
    // name, which would equal an empty password. A derived device that reports another type gets
    // false.
    return getDeviceType() == eRouter && hasUser(user) && getUserPassword(user) == password;
}

// Stores the text as it is given and replaces an existing entry of that name. With a type other
// than 0 the password must already be encoded, because getUserPassword decodes it.
void CRouter::setUserPassword(const std::string& name, const std::string& password, int type)
{
    Simulation::CEngineLock lock;
    m_users[name] = CUserEntry { password, type };
}

// Returns the plain text. Type 0 is returned as stored and other types are decoded as type 7. An
// unknown user and a text that does not decode both give an empty string, so use hasUser to tell
// whether the user exists.
std::string CRouter::getUserPassword(const std::string& name) const
{
    const auto it = m_users.find(name);
    if (it == m_users.end())
        return std::string();
    if (it->second.type == 0)
        return it->second.password;
    std::string plain;
    return decodeType7Password(it->second.password, &plain) ? plain : std::string();
}

std::string CRouter::getRawUserPassword(const std::string& name) const
{
    const auto it = m_users.find(name);
    return it == m_users.end() ? std::string() : it->second.password;
}

// An unknown user also gives 0, so populate stores a name it has not met before as plain text.
int CRouter::getUserPasswordType(const std::string& name) const
{
    const auto it = m_users.find(name);
    return it == m_users.end() ? 0 : it->second.type;
}

// Bounds check shared by the three index getters. The index is a position in the container and not
// a stable key, since adding or removing a user can shift it. The reference lasts only while that
// entry exists.
const std::pair<const std::string, CRouter::CUserEntry>& CRouter::userAt(int index) const
{
    if (index < 0 || index >= getUserCount())
        throw Util::CEngineException("CRouter::getUsePassEntryAt(): out of bound");
    return *std::next(m_users.begin(), index);
}

CRouter::CUserEntry CRouter::getUsePassEntryAt(int index) const
{
    return userAt(index).second;
}

// Decodes type 7 only; a password of another type is returned as stored.
std::string CRouter::getUsePassEntryTextAt(int index) const
{
    const CUserEntry& entry = userAt(index).second;
    if (entry.type != 7)
        return entry.password;
    std::string plain;
    return decodeType7Password(entry.password, &plain) ? plain : std::string();
}

std::string CRouter::getUserNameAt(int index) const
{
    return userAt(index).first;
}

} // namespace Device

namespace Device {
namespace {

// "user-password" as the users item writes it; only the parts up to the first and second "-" count.
std::pair<std::string, std::string> splitUserItem(const QString& text)
{
    // value() gives an empty string for a part that is not there, so "admin" alone becomes the
    // name "admin" with an empty password.
    const QStringList parts = text.split(QLatin1Char('-'));
    return { parts.value(0).toStdString(), parts.value(1).toStdString() };
}

} // namespace

QDomElement CRouter::serialize(QDomDocument& doc) const
{
    QDomElement engine = CHalvoDevice::serialize(doc);
    if (const auto* vlans = dynamic_cast<const CSavedProcess*>(m_vlanManager.get()))
        engine.appendChild(vlans->serialize(doc));
    if (const auto* vtp = dynamic_cast<const CSavedProcess*>(m_vtp.get()))
        engine.appendChild(vtp->serialize(doc));
    return engine;
}

// Reads the switching part before the base class applies the rest. A missing VLANS or VTP element
// is skipped, so a router saved without them loads too. The loading guard lasts until the return
// and so covers the base class's work as well.
bool CRouter::deserialize(const QDomElement& engine, QString* error)
{
    // What the file holds is not a change of the user's.
    CVlanDatabaseLoading loading(dynamic_cast<CVlanDatabaseKeeper*>(m_vtp.get()));
    const QDomElement vlans = engine.firstChildElement(QStringLiteral("VLANS"));
    auto* database = dynamic_cast<CSavedProcess*>(m_vlanManager.get());
    if (database && !vlans.isNull() && !database->deserialize(vlans, error))
        return false;
    const QDomElement vtp = engine.firstChildElement(QStringLiteral("VTP"));
    if (auto* settings = dynamic_cast<CSavedProcess*>(m_vtp.get()); settings && !vtp.isNull()
        && !settings->deserialize(vtp, error))
        return false;
    if (!CHalvoDevice::deserialize(engine, error))
        return false;
    // Once more after the configuration: applying it may have touched the VLANs.
    if (database && !vlans.isNull())
        return database->deserialize(vlans, error);
    return true;
}

namespace {

// The lines of a 3.x configuration element: each child whose first child is a text contributes that text.
std::vector<std::string> olderLines(const QDomElement& list)
{
    std::vector<std::string> lines;
    for (QDomElement line = list.firstChildElement(); !line.isNull(); line = line.nextSiblingElement()) {
        // An element without children gives a null node, which is no text, so it adds no line.
        const QDomNode first = line.firstChild();
        if (first.isText())
            lines.push_back(first.nodeValue().toLatin1().toStdString());
    }
    return lines;
}

} // namespace

// Rebuilds the state by replaying the saved running configuration through a boot that is completed
// at once. A router that is switched off only gets its startup configuration back.
bool CRouter::deserialize32(const QDomElement& element, QString* error)
{
    Simulation::CEngineLock lock;
    if (!CHalvoDevice::deserialize32(element, error))
        return false;
    QDomElement startupList;
    QDomElement runningList;
    int position = 0;
    // The lists are found by place and not by name: counting from 0, child 14 is the startup
    // configuration and child 15 the running one. A shorter element leaves the lists null and so
    // yields no lines.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement(), ++position) {
        if (position == 14)
            startupList = child;
        else if (position == 15)
            runningList = child;
    }
    std::vector<std::string> startup = olderLines(startupList);
    // The closing blank line is added only to a startup configuration that has content. An empty
    // one must stay empty, because loadVlanDatabase tests for that.
    if (!startup.empty())
        startup.emplace_back();
    std::vector<std::string> running = olderLines(runningList);
    running.emplace_back();
    // The running configuration stands in as the startup configuration while completeBoot applies
    // it; the real one is put back afterwards. Swapping these steps would boot with the wrong
    // lines.
    setStartupConfig(running);
    if (isPowerOn()) {
        // A boot still in progress is cut short: its image becomes current now, so that the
        // configuration can be applied without waiting for the ticks.
        if (isBooting() && m_bootingImage)
            setCurrentImage(m_bootingImage);
        if (COsImage* image = getCurrentImage(); image && image->isImage())
            completeBoot(image);
    }
    setStartupConfig(startup);
    return true;
}

Activity::CTreeNode* CRouter::compare()
{
    Activity::CTreeNode* root = CHalvoDevice::compare();
    const Activity::CCheckItem& item = Catalogue::Device::itemUserNames;
    auto* users = new Activity::CTreeNode(Activity::eOtherClass, item.label(), item.key());
    users->setTranslate(false);
    int position = 0;
    for (const auto& [name, entry] : m_users) {
        // This is the form splitUserItem reads back: user "admin" with password "abc" gives
        // "admin-abc". The password is decoded first, so a plain and an encoded entry with the
        // same password compare as equal.
        const QString text = QString::fromStdString(name + "-" + getUserPassword(name));
        auto* user = new Activity::CTreeNode(Activity::eOtherClass, QString::number(position++), text, text);
        user->setTranslate(true);
        users->addChild(user);
    }
    root->addChild(users);
    // Each process brings its own subtree, in the order the activity editor lists them.
    for (CProcess* process : { m_routing.get(), m_rip.get(), m_eigrp.get(), m_acl.get(), m_nat.get(),
             m_dhcpServer.get(), m_ospf.get(), m_vtp.get() }) {
        if (auto* comparable = dynamic_cast<Activity::CComparable*>(process))
            root->addChild(comparable->compare());
    }
    return root;
}

// Null means either an unknown key or a known item whose process was not created. Callers pass the
// result through a dynamic_cast, which accepts null.
CProcess* CRouter::processOfCheckItem(const QString& key) const
{
    const std::pair<const Activity::CCheckItem*, CProcess*> items[] = {
        { &Catalogue::Routing::itemRoutes, m_routing.get() },
        { &Catalogue::Rip::itemRip, m_rip.get() },
        { &Catalogue::Eigrp::itemEigrp, m_eigrp.get() },
        { &Catalogue::Ospf::itemOspf, m_ospf.get() },
        { &Catalogue::Acl::itemAcl, m_acl.get() },
        { &Catalogue::Nat::kNatItem, m_nat.get() },
        { &Catalogue::Dhcp::itemDhcp, m_dhcpServer.get() },
        { &Catalogue::Vtp::kItemVtp, m_vtp.get() },
    };
    for (const auto& [item, process] : items) {
        if (item->key() == key)
            return process;
    }
    return nullptr;
}

void CRouter::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CHalvoDevice::compareWith(node, other);
    // When the other side is no router, the base class's items have been compared already and the
    // router's own are left as they are.
    auto* answer = dynamic_cast<CRouter*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() == Catalogue::Vtp::kItemVtp.key()) {
            // Only when both routers switch.
            auto* mine = dynamic_cast<Activity::CComparable*>(m_vtp.get());
            if (auto* theirs = dynamic_cast<Activity::CComparable*>(answer->m_vtp.get()); mine && theirs)
                mine->compareWith(child, theirs);
            continue;
        }
        if (auto* mine = dynamic_cast<Activity::CComparable*>(processOfCheckItem(child->getText()))) {
            // The counterpart can be null here when the other router lacks the process; the
            // comparing process is handed that null.
            mine->compareWith(child, dynamic_cast<Activity::CComparable*>(answer->processOfCheckItem(child->getText())));
            continue;
        }
        if (child->getText() != Catalogue::Device::itemUserNames.key())
            continue;
        // An item that lists no users demands nothing and so counts as met.
        if (child->getChildCount() == 0) {
            child->setChecked(true);
            continue;
        }
        for (int j = 0; j < child->getChildCount(); ++j) {
            Activity::CTreeNode* user = child->getChild(j);
            // The resolved value takes precedence, and the node's own text is used only when that
            // value is empty.
            QString text = user->getResolvedValue();
            if (text.isEmpty())
                text = user->getText();
            const auto [name, password] = splitUserItem(text);
            // hasUser keeps a missing user from matching an item whose password is empty.
            user->setChecked(hasUser(name) && getUserPassword(name) == password);
        }
    }
}

// Writes the tree's values into the router. Items that belong to a process are filled in by that
// process; the users are replaced here one by one.
void CRouter::populate(Activity::CTreeNode* node)
{
    Simulation::CEngineLock lock;
    CHalvoDevice::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (auto* process = dynamic_cast<Activity::CInitialPopulator*>(processOfCheckItem(child->getText()))) {
            process->populate(child);
            continue;
        }
        if (child->getText() != Catalogue::Device::itemUserNames.key())
            continue;
        for (int j = 0; j < child->getChildCount(); ++j) {
            Activity::CTreeNode* user = child->getChild(j);
            // An empty value leaves the user alone; unlike compareWith, there is no falling back
            // to the node's text.
            const QString value = user->getResolvedValue();
            if (value.isEmpty())
                continue;
            const auto [name, password] = splitUserItem(value);
            // The node's text holds the old name and the value the new one, so a rename replaces
            // the entry: text "admin-abc" with value "guest-xyz" removes "admin" and adds "guest"
            // with password "xyz".
            const std::string oldName = splitUserItem(user->getText()).first;
            // Must be read before the removal: afterwards the type would come back as 0 and an
            // encoded entry would turn into plain text.
            const int type = getUserPasswordType(oldName);
            removeUser(oldName);
            // The password comes as plain text: an entry that stays encrypted is encoded again, so that
            // logins, PAP and CHAP still find the password the item gives.
            if (type == 7 && !password.empty())
                setUserPassword(name, encodeType7Password(password, 0), 7);
            else
                setUserPassword(name, password, 0);
        }
    }
}

} // namespace Device
