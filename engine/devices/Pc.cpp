/*
 * Builds a host's protocol stack and keeps it in step with its ports, its saved state and the
 * activity tree. The constructor creates and links the processes that all ports share; addPort
 * then hangs a chain of its own below IP for an Ethernet, host wireless or modem port, and
 * unwirePort takes that chain apart from the port upwards. Data goes down along the lower-process
 * links and comes up by the keys given to mapHigherProcess. Services are asked for by
 * dynamic_cast, so a process that lacks one is passed over or answered with a default.
 */
#include "engine/devices/Pc.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Network.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/TerminalLine.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Console.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <algorithm>

namespace Device {
namespace {

constexpr std::uint64_t kIcmpProtocol = 1;
constexpr std::uint64_t kTcpProtocol = 6;
constexpr std::uint64_t kUdpProtocol = 17;
constexpr std::uint64_t kDhcpClientPort = 68;
constexpr std::uint64_t kPppIpProtocol = 0x0021;

// Paired by index with the processes array in deserialize, so the order of the two must stay the
// same.
const char* const kSavedElements[] = { "DNS_CLIENT", "WIRELESS_CLIENT", "DHCP_CLIENT" };

// Empty or malformed text gives a default-constructed address and no error, so callers that take
// empty as "not set" have to test for it first.
CIpAddress addressFrom(const QString& text)
{
    const std::string address = text.trimmed().toStdString();
    return CIpAddress::isValidAddress(address) ? CIpAddress(address) : CIpAddress();
}

// Answers null for null and at the top of a chain, which is what ends the walk in unwirePort.
CProcess* firstHigher(const CProcess* process)
{
    return process && process->getHigherProcessCount() > 0 ? process->getHigherProcessAt(0) : nullptr;
}

} // namespace

CPc::CPc(const QString& name)
    : CTerminalLineDevice(name)
    , m_rs232(std::make_unique<Port::CRs232>(Port::eRs232))
{
    m_hostName = "PC";
    // The command prompt's set, registered at start-up; a PC made before (or without) it has no commands.
    if (COsImage* image = findOsImage(ePc, kPcImageId))
        setCurrentCommandSet(image->getCommandSet());
    m_rs232->setDevice(this);
    m_rs232->setTerminalLine(getLineAt(0));

    m_icmp.reset(createHostProcess("Icmp::CIcmpProcess", this));
    m_arp.reset(createHostProcess("Arp::CArpProcess", this));
    m_tcp.reset(createHostProcess("Tcp::CTcpProcess", this));
    m_udp.reset(createHostProcess("Udp::CUdpProcess", this));
    m_hostIp.reset(createHostProcess("Ip::CHostIp", this));
    // The ports' ARP look-ups find the device's ARP process here.
    registerProcess(m_arp.get());
    registerProcess(m_icmp.get());
    registerProcess(m_hostIp.get());
    registerProcess(m_tcp.get());
    registerProcess(m_udp.get());

    m_dhcpClient.reset(createHostProcess("Dhcp::CDhcpClientProcess", this));
    registerProcess(m_dhcpClient.get());
    m_wirelessClient.reset(createHostProcess("Wireless::CWirelessClientProcess", this));
    if (auto* wireless = dynamic_cast<CWirelessClientService*>(m_wirelessClient.get()))
        wireless->addCurrentProfile(QStringLiteral("Default"), QStringLiteral("Default"));
    registerProcess(m_wirelessClient.get());
    addEventListener(m_wirelessClient.get());

    // The two directions are linked separately: addLowerProcess gives the way down,
    // mapHigherProcess the way up. A DHCP answer, for example, climbs from IP to UDP by protocol
    // 17 and from UDP to the DHCP client by port 68.
    m_icmp->addLowerProcess(m_hostIp.get());
    m_tcp->addLowerProcess(m_hostIp.get());
    m_udp->addLowerProcess(m_hostIp.get());
    m_dhcpClient->addLowerProcess(m_udp.get());
    mapHigherProcess(m_udp.get(), kDhcpClientPort, m_dhcpClient.get());
    mapHigherProcess(m_hostIp.get(), kIcmpProtocol, m_icmp.get());
    mapHigherProcess(m_hostIp.get(), kTcpProtocol, m_tcp.get());
    mapHigherProcess(m_hostIp.get(), kUdpProtocol, m_udp.get());

    m_httpClient.reset(createHostProcess("Http::CHttpClient", this));
    registerProcess(m_httpClient.get());
    m_httpClient->addLowerProcess(m_tcp.get());
    m_dnsClient.reset(createHostProcess("Dns::CDnsClient", this));
    registerProcess(m_dnsClient.get());
    m_dnsClient->addLowerProcess(m_udp.get());

    // Runs once the links above stand. The wireless client is not in the list because addPort
    // initialises it when a host wireless port arrives.
    for (CProcess* process : { m_hostIp.get(), m_icmp.get(), m_arp.get(), m_tcp.get(), m_udp.get(),
             m_dhcpClient.get(), m_dnsClient.get() })
        process->init();
    setUserTrafficProcess(0, m_icmp.get());
    setUserTrafficProcess(1, m_tcp.get());
    setUserTrafficProcess(2, m_udp.get());
    addEventListener(m_arp.get());
    addEventListener(m_dhcpClient.get());
}

CPc::~CPc()
{
    // The power goes off first, while the processes that the switch-off may reach still exist.
    setPower(false);
    delete m_moduleTree;
    // Listeners are taken off before they are destroyed, or a later event would be sent to a
    // deleted process.
    for (CProcess* listener : { m_wirelessClient.get(), m_arp.get(), m_dhcpClient.get() })
        removeEventListener(listener);
    // These lists refer to processes they do not own, so they are emptied before the owners below
    // release them.
    m_processes.clear();
    m_userTrafficProcesses.clear();
    m_dhcpClient.reset();
    m_wirelessClient.reset();
    m_httpClient.reset();
    m_dnsClient.reset();
    m_hostIp.reset();
    m_icmp.reset();
    m_arp.reset();
    m_tcp.reset();
    m_udp.reset();
    m_rs232.reset();
}

void CPc::registerProcess(CProcess* process)
{
    // A stand-in is no process of the class it stands for: getProcess must not find it.
    if (!dynamic_cast<CStandInProcess*>(process))
        addProcess(process);
}

QString CPc::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kPc);
}

// The gateway is stored in the host IP process, not in the PC. If that process cannot hold one,
// this answers a default-constructed address and setDefaultGateway does nothing.
CIpAddress CPc::getDefaultGateway() const
{
    const auto* holder = dynamic_cast<const CDefaultGatewayHolder*>(m_hostIp.get());
    return holder ? holder->getDefaultGateway() : CIpAddress();
}

void CPc::setDefaultGateway(const CIpAddress& gateway)
{
    if (auto* holder = dynamic_cast<CDefaultGatewayHolder*>(m_hostIp.get()))
        holder->setDefaultGateway(gateway);
}

CIpAddress CPc::getDnsServer() const
{
    const auto* dns = dynamic_cast<const CDnsClientService*>(m_dnsClient.get());
    return dns ? dns->getServerAddress() : CIpAddress();
}

void CPc::setDefaults()
{
    CTerminalLineDevice::setDefaults();
    for (CProcess* process : { m_icmp.get(), m_arp.get(), m_tcp.get(), m_udp.get(), m_hostIp.get() })
        process->reset();
    auto* dhcp = dynamic_cast<CDhcpClientService*>(m_dhcpClient.get());
    auto* dns = dynamic_cast<CDnsClientService*>(m_dnsClient.get());
    // The DHCP state and the DNS server are read before the resets below can wipe them. A server
    // address is put back afterwards unless a DHCP restart is pending, in which case it stays as
    // the reset left it.
    const bool dhcpInUse = dhcp && dhcp->getPortDataCount() > 0;
    const CIpAddress dnsServer = dns ? dns->getServerAddress() : CIpAddress();
    m_dhcpClient->reset();
    m_dnsClient->reset();
    // The new request waits for the power: sent now, it would leave before the ports are re-evaluated, on a
    // PC that is going off.
    if (dhcpInUse && !m_ports.empty())
        m_restartDhcp = true;
    else if (dns)
        dns->setServerAddress(dnsServer);
    m_httpClient->reset();
}

void CPc::setPower(bool on)
{
    Simulation::CEngineLock lock;
    // A call that changes nothing stops here; otherwise a PC that is already on would lose its
    // screen and its current mode.
    if (on == m_power)
        return;
    CTerminalLineDevice::setPower(on);
    if (!on)
        return;
    if (CommandSet::CTerminalLine* line = getLineAt(0)) {
        // The prompt comes up on a fresh screen, as on a first power-on: what it showed went with the power.
        line->clearScreen();
        line->setMode("user");
    }
    // The exchange clears the flag even when there is no port, so one setDefaults leads to one
    // restart at most. This stands after the base class has switched the power on, since the
    // request is sent through the port.
    if (std::exchange(m_restartDhcp, false) && !m_ports.empty()) {
        if (auto* dhcp = dynamic_cast<CDhcpClientService*>(m_dhcpClient.get()))
            dhcp->startOnPort(m_ports.front());
    }
}

void CPc::addPort(Port::CPort* port)
{
    // A port that already belongs to this PC is left alone; wiring it again would give it a second
    // stack.
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CTerminalLineDevice::addPort(port);
    // Creates a process that belongs to this port's chain alone. m_stackProcesses owns it until
    // deleteStackProcess erases the entry, so the raw pointers used for linking stay valid until
    // then.
    auto own = [this, port](const char* className) {
        CProcess* process = createProcess(className, this, port);
        m_stackProcesses.emplace_back(process);
        return process;
    };
    // ARP is linked by port where it supports that, and by a plain lower link otherwise.
    // unwirePort undoes either form.
    auto mapPortOnArp = [this, port](CProcess* encapsulation) {
        if (auto* mapped = dynamic_cast<CPortMappedProcess*>(m_arp.get()))
            mapped->mapPort(encapsulation, port);
        else
            m_arp->addLowerProcess(encapsulation);
    };
    // From the top, the Ethernet chain is IP, ARP look-up, Ethernet encapsulation, CSMA/CD, port.
    // A host wireless port has the wireless encapsulation and CSMA/CA in place of CSMA/CD.
    if (port->isEthernet() || port->isHostWireless()) {
        CProcess* lookUp = own("Arp::CArpLookUp");
        CProcess* encapsulation = own("Ethernet::CEthernetEncapProcess");
        lookUp->addLowerProcess(encapsulation);
        // The IP layer picks the stack by the port it sends on.
        if (auto* mapped = dynamic_cast<CPortMappedProcess*>(m_hostIp.get()))
            mapped->mapPort(lookUp, port);
        else
            m_hostIp->addLowerProcess(lookUp);
        CProcess* wirelessEncapsulation = nullptr;
        CProcess* access = nullptr;
        if (port->isEthernet()) {
            access = own("Ethernet::CCsmaCdProcess");
            encapsulation->addLowerProcess(access);
        } else {
            if (auto* wireless = dynamic_cast<CWirelessClientService*>(m_wirelessClient.get()))
                wireless->setServedPort(port);
            wirelessEncapsulation = own("Wireless::CWirelessEncap");
            access = own("Wireless::CCsmaCaProcess");
            encapsulation->addLowerProcess(wirelessEncapsulation);
            // The client shares the wireless encapsulation with the Ethernet one above it, so this
            // process has two users and unwirePort must detach the client separately.
            m_wirelessClient->addLowerProcess(wirelessEncapsulation);
            wirelessEncapsulation->addLowerProcess(access);
        }
        access->addLowerProcess(port);
        // CSMA/CD runs the port's keepalives; CSMA/CA has none.
        port->setKeepAliveProcess(dynamic_cast<Port::CPortKeepAliveProcess*>(access));
        mapPortOnArp(encapsulation);
        // Incoming frames part by EtherType: IPv4 (0x0800) goes up through the look-up process of
        // this port, ARP (0x0806) straight to the ARP process shared by all ports.
        mapHigherProcess(encapsulation, ethernetTypeKey(1, 0x0800, 0, 0), lookUp);
        mapHigherProcess(encapsulation, ethernetTypeKey(1, 0x0806, 0, 0), m_arp.get());
        lookUp->init();
        encapsulation->init();
        if (wirelessEncapsulation) {
            m_wirelessClient->init();
            wirelessEncapsulation->init();
        }
        access->init();
    } else if (port->getType() == Port::eModem) {
        // The modem chain is IP, PPP, phone signaling, port. It has no ARP look-up, so IP is
        // linked to PPP directly.
        CProcess* ppp = own("Ppp::CPppProcess");
        CProcess* signaling = own("Ppp::CPhoneSignaling");
        if (auto* mapped = dynamic_cast<CPortMappedProcess*>(m_hostIp.get()))
            mapped->mapPort(ppp, port);
        else
            m_hostIp->addLowerProcess(ppp);
        ppp->addLowerProcess(signaling);
        signaling->addLowerProcess(port);
        mapHigherProcess(ppp, kPppIpProtocol, m_hostIp.get());
        // Besides serving the port, this is how unwirePort finds the PPP process again to take it
        // off the event listeners.
        port->setEncapsulationProcess(ppp);
        port->setKeepAliveProcess(dynamic_cast<Port::CPortKeepAliveProcess*>(ppp));
        addEventListener(ppp);
        signaling->init();
        ppp->init();
    } else {
        return; // no stack, so nothing for the port's wiring check
    }
    // The port is initialised after its chain, so that its wiring check meets a complete stack.
    port->init();
    if (Link::CAntenna* antenna = port->getAntenna())
        antenna->joinNetwork(CNetwork::currentNetwork(), m_position);
}

void CPc::deleteStackProcess(CProcess* process)
{
    // Erasing the entry destroys the process, so links to it must be gone by then. A process that
    // m_stackProcesses does not own is left alone.
    const auto it = std::find_if(m_stackProcesses.begin(), m_stackProcesses.end(),
        [process](const std::unique_ptr<CProcess>& own) { return own.get() == process; });
    if (it != m_stackProcesses.end())
        m_stackProcesses.erase(it);
}

// Climbs from the port to IP, cutting the link between two neighbours before deleting the lower
// one. For an Ethernet port it deletes CSMA/CD, then the encapsulation, and after the loop the ARP
// look-up. The shared processes and the port itself survive.
void CPc::unwirePort(Port::CPort* port)
{
    // The keepalive process is part of the chain about to be deleted, so the port has to let go of
    // it first.
    port->setKeepAliveProcess(nullptr);
    if (auto* mapped = dynamic_cast<CPortMappedProcess*>(m_arp.get())) {
        // A modem port was never mapped on ARP, hence the test.
        if (mapped->getProcessForPort(port))
            mapped->unmapPort(port);
    }
    if (port->getEncapsulationProcess()) {
        removeEventListener(port->getEncapsulationProcess());
        port->setEncapsulationProcess(nullptr);
    }
    CProcess* below = port;
    CProcess* above = firstHigher(port);
    while (above && above != m_hostIp.get()) {
        // ARP and the wireless client also sit on the encapsulations of this stack.
        for (CProcess* side : { m_arp.get(), m_wirelessClient.get() }) {
            // Detached before the climb reaches this process, so that neither keeps a link to it
            // once it is deleted and the next step up follows the chain itself.
            if (side != above && side->hasLowerProcess(above))
                side->removeLowerProcess(above);
        }
        above->removeLowerProcess(below);
        if (below != port)
            deleteStackProcess(below);
        below = above;
        above = firstHigher(below);
    }
    // Here below is the top of the port's own chain, the ARP look-up or PPP, and IP is still
    // linked to it. With null above, the climb ended without meeting IP and there is no link to
    // cut.
    if (above) {
        auto* mapped = dynamic_cast<CPortMappedProcess*>(m_hostIp.get());
        if (mapped && mapped->getProcessForPort(port) == below)
            mapped->unmapPort(port);
        else
            m_hostIp->removeLowerProcess(below);
    }
    // Deleted last, because the unlinking above still compares and passes it. When the port had no
    // chain, below is still the port, which this class must not delete here.
    if (below != port)
        deleteStackProcess(below);
}

void CPc::removePort(Port::CPort* port)
{
    if (!port || port->getDevice() != this)
        return;
    Simulation::CEngineLock lock;
    CTerminalLineDevice::removePort(port);
    // The name argument is empty because this class ignores it.
    assignModulePortNames(m_moduleTree, std::string());
    // The wireless client lets go of the port before the chain between them is deleted.
    if (port->isHostWireless()) {
        if (auto* wireless = dynamic_cast<CWirelessClientService*>(m_wirelessClient.get()))
            wireless->setServedPort(nullptr);
    }
    unwirePort(port);
    if (Link::CAntenna* antenna = port->getAntenna())
        antenna->leaveNetwork();
}

Port::CPort* CPc::getPort(const std::string& name) const
{
    // The RS-232 port is a member created with the PC and never passes through addPort, so the
    // base class look-up does not find it and its name is tried second.
    if (Port::CPort* port = CTerminalLineDevice::getPort(name))
        return port;
    return m_rs232 && name == m_rs232->getName() ? m_rs232.get() : nullptr;
}

void CPc::setPosition(const CPoint3D& position)
{
    Simulation::CEngineLock lock;
    CTerminalLineDevice::setPosition(position);
    // The antenna follows the PC only when a host wireless port is its sole port.
    if (m_ports.size() == 1 && m_ports.front()->isHostWireless() && m_ports.front()->getAntenna())
        m_ports.front()->getAntenna()->setPosition(position);
}

void CPc::assignModulePortNames(Port::CModule* root, const std::string&)
{
    // Applies only to a root with exactly one slot whose module has exactly one port. That port is
    // named by its type alone, which stays unique because there is no second port to clash with.
    if (!root || root->getSlotCount() != 1)
        return;
    const Port::CModule* module = root->getSlotModuleAt(0);
    if (module && module->getPortCount() == 1)
        module->getPortAt(0)->setName(module->getPortAt(0)->getTypeName());
}

void CPc::appendOwnElements(QDomDocument& doc, QDomElement& engine) const
{
    const CIpAddress gateway = getDefaultGateway();
    const QString text = QString::fromStdString(gateway.toString());
    // GATEWAY is written even when there is no gateway, with empty text for an invalid address or
    // 0.0.0.0. deserialize takes empty text as "leave the gateway as it is".
    Util::appendTextChild(doc, engine, QStringLiteral("GATEWAY"),
        gateway.isValid() && text != QLatin1String("0.0.0.0") ? text : QString());
    for (const CProcess* process : { m_dnsClient.get(), m_wirelessClient.get(), m_dhcpClient.get() }) {
        if (const auto* saved = dynamic_cast<const CSavedProcess*>(process))
            engine.appendChild(saved->serialize(doc));
    }
}

QDomElement CPc::serialize(QDomDocument& doc) const
{
    QDomElement engine = CTerminalLineDevice::serialize(doc);
    appendOwnElements(doc, engine);
    return engine;
}

bool CPc::deserialize(const QDomElement& engine, QString* error)
{
    if (!CTerminalLineDevice::deserialize(engine, error))
        return false;
    const QDomElement gateway = engine.firstChildElement(QStringLiteral("GATEWAY"));
    const QString gatewayText = Util::elementText(gateway);
    if (!gatewayText.isEmpty())
        setDefaultGateway(addressFrom(gatewayText));
    CProcess* processes[] = { m_dnsClient.get(), m_wirelessClient.get(), m_dhcpClient.get() };
    for (int i = 0; i < 3; ++i) {
        const QDomElement element = engine.firstChildElement(QString::fromLatin1(kSavedElements[i]));
        auto* saved = dynamic_cast<CSavedProcess*>(processes[i]);
        // A missing element is skipped and its process keeps its state, whereas one that cannot be
        // read stops the load. What was applied before it is not rolled back.
        if (!element.isNull() && saved && !saved->deserialize(element, error))
            return false;
    }
    const auto* dhcp = dynamic_cast<const CDhcpClientService*>(m_dhcpClient.get());
    // When the loaded DHCP client holds port data, the DNS server just read is dropped again. This
    // has to follow the loop, which loads both.
    if (dhcp && dhcp->getPortDataCount() > 0) {
        if (auto* dns = dynamic_cast<CDnsClientService*>(m_dnsClient.get()))
            dns->setServerAddress(CIpAddress());
    }
    return true;
}

bool CPc::deserialize32(const QDomElement& element, QString* error)
{
    if (!CTerminalLineDevice::deserialize32(element, error))
        return false;
    // In this format the gateway is looked for by position, as the last child element but one, and
    // then checked by tag. With fewer than two child elements the result is a null element, whose
    // tag does not match.
    const QDomElement gateway = element.lastChildElement().previousSiblingElement();
    if (gateway.tagName() == QLatin1String("GATEWAY") && gateway.hasChildNodes())
        setDefaultGateway(addressFrom(gateway.firstChild().nodeValue()));
    return true;
}

// Adds to the base class tree the nodes that compareWith and populate later find by their key, so
// a key changed here must change there too.
Activity::CTreeNode* CPc::compare()
{
    Activity::CTreeNode* root = CTerminalLineDevice::compare();
    // Classes derived from this one inherit the method; the console subtree is added only for the
    // plain PC type.
    if (getDeviceType() == ePc) {
        if (CommandSet::CTerminalLine* line = getLineAt(0)) {
            if (Activity::CTreeNode* subtree = line->compare())
                root->addChild(subtree);
        }
    }
    const CIpAddress gateway = getDefaultGateway();
    auto* item = new Activity::CTreeNode(Activity::eIpClass, Catalogue::Device::itemDefaultGatewayPc.label(),
        Catalogue::Device::itemDefaultGatewayPc.key(), QString::fromStdString(gateway.toString()), true);
    item->setTranslate(true);
    root->addChild(item);
    if (getDeviceType() == eServer) {
        // The value is left empty: compareWith takes the addresses from the two devices and does
        // not read it from the node.
        root->addChild(new Activity::CTreeNode(Activity::eIpClass, Catalogue::Device::itemDnsServer.label(),
            Catalogue::Device::itemDnsServer.key(), QString(), true));
    }
    auto* wireless = dynamic_cast<Activity::CComparable*>(m_wirelessClient.get());
    if (wireless && !m_ports.empty() && m_ports.front()->isWireless()) {
        if (Activity::CTreeNode* subtree = wireless->compare())
            root->addChild(subtree);
    }
    return root;
}

void CPc::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CTerminalLineDevice::compareWith(node, other);
    // When the other side is not a PC, only the base class comparison takes place and the nodes
    // handled below keep their marks.
    const auto* answer = dynamic_cast<const CPc*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == Catalogue::Device::itemRs232.key()) {
            CommandSet::CTerminalLine* line = getLineAt(0);
            CommandSet::CTerminalLine* answerLine = answer->getLineAt(0);
            if (line && answerLine)
                line->compareWith(child, answerLine);
        } else if (key == Catalogue::Device::itemDefaultGatewayPc.key()) {
            // A value in the node takes precedence and may contain activity variables, so it is
            // compared as text with this PC's gateway. Only without one does the answer network's
            // gateway decide.
            const QString value = child->getResolvedValue();
            if (!value.isEmpty())
                child->setChecked(Activity::compareWithVariable(
                    value, QString::fromStdString(getDefaultGateway().toString())));
            else
                child->setChecked(getDefaultGateway() == answer->getDefaultGateway());
        } else if (key == Catalogue::Device::itemDnsServer.key()) {
            // Without a DNS service on both sides the mark stays as it was; otherwise two missing
            // services would compare as equal default addresses.
            if (dynamic_cast<const CDnsClientService*>(m_dnsClient.get())
                && dynamic_cast<const CDnsClientService*>(answer->m_dnsClient.get()))
                child->setChecked(getDnsServer() == answer->getDnsServer());
        } else if (key == QLatin1String("Wireless")) {
            auto* mine = dynamic_cast<Activity::CComparable*>(m_wirelessClient.get());
            auto* theirs = dynamic_cast<Activity::CComparable*>(answer->m_wirelessClient.get());
            if (mine && theirs)
                mine->compareWith(child, theirs);
        }
    }
}

void CPc::populate(Activity::CTreeNode* node)
{
    CTerminalLineDevice::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == Catalogue::Device::itemRs232.key()) {
            if (CommandSet::CTerminalLine* line = getLineAt(0))
                line->populate(child);
        } else if (key == Catalogue::Device::itemDefaultGatewayPc.key()) {
            // An empty value keeps the present gateway, while malformed text replaces it with a
            // default-constructed address, as addressFrom reports no error.
            const QString value = child->getResolvedValue();
            if (!value.isEmpty())
                setDefaultGateway(addressFrom(value));
        }
    }
}

// A printer has the whole PC set-up, including the command set, which the base constructor looks
// up under the PC's device type.
CPrinter::CPrinter(const QString& name)
    : CPc(name)
{
}

CPrinter::~CPrinter()
{
    setPower(false);
    delete m_moduleTree;
}

QString CPrinter::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kPrinter);
}

} // namespace Device
