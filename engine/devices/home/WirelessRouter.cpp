#include "engine/devices/home/WirelessRouter.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/home/ZantrixPages.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/wireless/CsmaCaProcess.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "engine/protocols/wireless/WirelessEncap.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcWirelessRouter, "cx.devices.home", QtWarningMsg)

namespace Device {
namespace {

constexpr std::uint32_t kTcp = 6;
constexpr std::uint32_t kUdp = 17;

QString& factoryPasswordSetting()
{
    static QString password = QStringLiteral("wexol");
    return password;
}

CIpAddress anyAddress()
{
    return CIpAddress::broadcastAddress();
}

Nat::CNatProcess* natOf(const CRouter& router)
{
    return dynamic_cast<Nat::CNatProcess*>(router.getNatProcess());
}

Acl::CAclProcess* aclOf(const CRouter& router)
{
    return dynamic_cast<Acl::CAclProcess*>(router.getAclProcess());
}

// Entered unless an equal translation is there; the process keeps what it takes.
void addStatic(Nat::CNatProcess* nat, std::unique_ptr<Nat::CExtNatEntry> entry)
{
    if (nat && !nat->hasStaticEntry(*entry) && nat->addStaticEntry(entry.get()))
        entry.release();
}

std::unique_ptr<Nat::CExtNatEntry> translation(std::uint32_t protocol, const CIpAddress& local,
    std::uint32_t localPort, const CIpAddress& global, std::uint32_t globalPort)
{
    return std::make_unique<Nat::CExtNatEntry>(
        protocol, local, localPort, global, globalPort, CIpAddress(), 0, CIpAddress(), 0);
}

} // namespace

const char* const CWirelessRouter::kPageNames[11] = { "index.asp", "Wireless_Basic.asp", "WL_WPATable.asp",
    "Wireless_MAC.asp", "SingleForward.asp", "Management.asp", "Diagnostics.asp", "Status_Router.asp",
    "Status_Wireless.asp", "Status_Lan.asp", "apply.cgi" };

void CWirelessRouter::setFactoryPassword(const QString& password)
{
    factoryPasswordSetting() = password;
}

QString CWirelessRouter::factoryPassword()
{
    return factoryPasswordSetting();
}

CWirelessRouter::CWirelessRouter()
    : CRouter(QString())
{
    setCurrentImage(nullptr);
    m_hostName.clear();
    // The LAN is the switching part's VLAN 1.
    enableSwitching();

    m_wirelessServer = std::make_unique<Wireless::CWirelessServerProcess>(this);
    addProcess(m_wirelessServer.get());
    static_cast<Wireless::CWirelessServerProcess*>(m_wirelessServer.get())
        ->setSsid(QStringLiteral("Default"));

    // The web server keeps the management login.
    CProcess* web = createProcess("Http::CHttpServer", this);
    m_webServer.reset(web);
    if (!dynamic_cast<CStandInProcess*>(web))
        addProcess(web);
    web->addLowerProcess(getTcpProcess());
    web->init();
    if (auto* service = dynamic_cast<CServiceSwitch*>(web))
        service->setEnabled(true);
    if (auto* login = dynamic_cast<CWebLogin*>(web)) {
        login->setUserName(QString::fromLatin1(kLoginUser));
        login->setPassword(factoryPassword());
    }

    m_eventHandler = std::make_unique<Zantrix::CZantrixRouterEventHandler>(this);
    addEventListener(m_eventHandler.get());

    if (auto* flash = dynamic_cast<File::CFileFlashStore*>(getFlash())) {
        File::CFileManager& files = flash->getFileManager();
        files.addFileSystem(std::string("http:"), kHttpCapacity);
        try {
            File::CDirectory* root = files.getDirectory("http:");
            for (const char* name : kPageNames) {
                Zantrix::CZantrixConfigPage page(name);
                page.setCgi(std::string(name) == "apply.cgi");
                if (root)
                    root->addNewFile(name, &page);
            }
        } catch (const File::CFileException& error) {
            qCWarning(lcWirelessRouter) << "the web pages were not placed:" << error.what();
        }
    }
}

CWirelessRouter::~CWirelessRouter()
{
    setPower(false);
    // The ports leave while this kind can still take its own stacks apart.
    delete m_moduleTree;
    m_moduleTree = nullptr;
    removeEventListener(m_eventHandler.get());
    for (CProcess* process : { m_wirelessServer.get(), m_webServer.get() }) {
        for (auto it = m_processes.begin(); it != m_processes.end(); ++it) {
            if (it->second == process) {
                m_processes.erase(it);
                break;
            }
        }
    }
    m_forwarding.clear();
    m_eventHandler.reset();
    m_webServer.reset();
    m_wirelessServer.reset();
}

QString CWirelessRouter::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kWirelessRouter);
}

void CWirelessRouter::setDefaults()
{
    CRouter::setDefaults();
    m_hostName.clear();
    if (m_dnsClient)
        m_dnsClient->reset();
}

Port::CRouterPort* CWirelessRouter::getInternetPort() const
{
    return dynamic_cast<Port::CRouterPort*>(getPort("Internet"));
}

Port::CVlanInterface* CWirelessRouter::getLanInterface() const
{
    return dynamic_cast<Port::CVlanInterface*>(getPort("Vlan1"));
}

std::uint32_t CWirelessRouter::getWebPort() const
{
    const auto* login = dynamic_cast<const CWebLogin*>(m_webServer.get());
    return login ? login->getPort() : 80;
}

// ---- ports ----

void CWirelessRouter::addPort(Port::CPort* port)
{
    if (!port)
        return;
    Simulation::CEngineLock lock;
    if (auto* vlan = dynamic_cast<Port::CVlanInterface*>(port)) {
        CDevice::addPort(port);
        addVlanInterface(vlan);
    } else if (dynamic_cast<Port::CSwitchPort*>(port) && port->isWireless()) {
        CDevice::addPort(port);
        addWirelessPort(port);
    } else if (dynamic_cast<Port::CSwitchPort*>(port) && port->isEthernet()) {
        CDevice::addPort(port);
        addSwitchPort(port);
    } else {
        CRouter::addPort(port);
    }
    joinAntenna(port);
}

void CWirelessRouter::addSwitchPort(Port::CPort* port)
{
    auto* switcher = dynamic_cast<CPortMappedProcess*>(getMacSwitcher());
    if (!switcher || getPortStack(port))
        return;
    static_cast<Port::CSwitchPort*>(port)->setAccessVlan(1);
    CProcess* csma = createProcess("Ethernet::CCsmaCdProcess", this, port);
    ownPortProcess(port, csma);
    switcher->mapPort(csma, port);
    csma->addLowerProcess(port);
    if (auto* arp = dynamic_cast<Arp::CArpProcess*>(getArp()))
        arp->addPort(port, getSwitchEncapsulation());
    csma->init();
    port->init();
}

void CWirelessRouter::addVlanInterface(Port::CVlanInterface* port)
{
    auto* dispatcher = dynamic_cast<CPortMappedProcess*>(getPortDispatcher());
    if (dispatcher && getSwitchArpLookUp() && !dispatcher->getProcessForPort(port))
        dispatcher->mapPort(getSwitchArpLookUp(), port);
    if (auto* arp = dynamic_cast<Arp::CArpProcess*>(getArp()))
        arp->addPort(port, getSwitchEncapsulation());
    port->updateStatus();
}

void CWirelessRouter::addWirelessPort(Port::CPort* port)
{
    auto* switcher = dynamic_cast<CPortMappedProcess*>(getMacSwitcher());
    auto* server = dynamic_cast<Wireless::CWirelessServerProcess*>(m_wirelessServer.get());
    if (!switcher || !server || getPortStack(port))
        return;
    static_cast<Port::CSwitchPort*>(port)->setAccessVlan(1);
    auto* csmaCa = new Wireless::CCsmaCaProcess(this);
    auto* encap = new Wireless::CWirelessEncap(this);
    ownPortProcess(port, csmaCa);
    ownPortProcess(port, encap);
    server->setServedPort(port);
    // The switcher is the encapsulation's first higher process (data), the server its second (management).
    switcher->mapPort(encap, port);
    if (auto* arp = dynamic_cast<Arp::CArpProcess*>(getArp()))
        arp->addPort(port, getSwitchEncapsulation());
    server->addLowerProcess(encap);
    csmaCa->addLowerProcess(port);
    encap->addLowerProcess(csmaCa);
    server->init();
    encap->init();
    csmaCa->init();
    port->init();
}

void CWirelessRouter::joinAntenna(Port::CPort* port)
{
    if (Link::CAntenna* antenna = port->getAntenna()) {
        CNetwork* network = getNetwork() ? getNetwork() : CNetwork::currentNetwork();
        antenna->joinNetwork(network, m_position);
    }
}

void CWirelessRouter::removePort(Port::CPort* port)
{
    if (!port)
        return;
    Simulation::CEngineLock lock;
    const bool ownStack = dynamic_cast<Port::CSwitchPort*>(port) || dynamic_cast<Port::CVlanInterface*>(port);
    if (!ownStack) {
        CRouter::removePort(port);
    } else {
        CDevice::removePort(port);
        if (port->isWireless()) {
            if (auto* server = dynamic_cast<Wireless::CWirelessServerProcess*>(m_wirelessServer.get())) {
                if (const auto* stack = getPortStack(port); stack && stack->size() == 2)
                    server->removeLowerProcess((*stack)[1].get());
                server->setServedPort(nullptr);
            }
        }
        if (auto* switcher = dynamic_cast<CPortMappedProcess*>(getMacSwitcher());
            switcher && switcher->getProcessForPort(port))
            switcher->unmapPort(port);
        if (auto* dispatcher = dynamic_cast<CPortMappedProcess*>(getPortDispatcher());
            dispatcher && dispatcher->getProcessForPort(port))
            dispatcher->unmapPort(port);
        if (auto* arp = dynamic_cast<Arp::CArpProcess*>(getArp()))
            arp->removePort(port);
        deletePortStack(port);
    }
    if (Link::CAntenna* antenna = port->getAntenna())
        antenna->leaveNetwork();
}

void CWirelessRouter::setPosition(const CPoint3D& position)
{
    CDevice::setPosition(position);
    for (Port::CPort* port : m_ports) {
        if (port->isAccessPointWireless() && port->getAntenna())
            port->getAntenna()->setPosition(position);
    }
}

void CWirelessRouter::assignModulePortNames(Port::CModule* root, const std::string& prefix)
{
    CRouter::assignModulePortNames(root, prefix);
    // The ports sit on the built-in board when the chassis itself has none.
    Port::CModule* module = root;
    while (module && module->getPortCount() == 0 && module->getSlotCount() > 0)
        module = module->getSlotModuleAt(0);
    if (!module || module->getPortCount() == 0)
        return;
    module->getPortAt(0)->setName("Internet");
    for (int i = 1; i < module->getPortCount(); ++i) {
        Port::CPort* port = module->getPortAt(i);
        if (port->isEthernet())
            port->setName("Ethernet " + std::to_string(i));
        else if (port->isAccessPointWireless())
            port->setName("Wireless");
    }
}

// ---- power ----

CIpAddress CWirelessRouter::firstFreeLanAddress(const std::function<bool(const CIpAddress&)>& taken)
{
    // Never past 192.168.255.1, and never an address that is taken: none at all is better than a duplicate.
    for (std::uint32_t n = 1; n <= 255; ++n) {
        const CIpAddress candidate((192u << 24) | (168u << 16) | (n << 8) | 1u);
        if (!taken(candidate))
            return candidate;
    }
    return CIpAddress();
}

void CWirelessRouter::setPower(bool on)
{
    Simulation::CEngineLock lock;
    if (on == m_power)
        return;
    auto* dns = dynamic_cast<Dns::CDnsClient*>(m_dnsClient.get());
    const CIpAddress dnsServer = dns ? dns->getServerAddress() : CIpAddress();
    CDevice::setPower(on);
    if (m_connectionType == eStatic && dns)
        dns->setServerAddress(dnsServer);
    Port::CRouterPort* internet = getInternetPort();
    Port::CVlanInterface* lan = getLanInterface();
    if (on) {
        if (auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(getDhcpServerProcess()))
            dhcp->addPool(kPoolName);
        if (lan && !lan->getIpAddress().isValid()) {
            const CNetwork* network = getNetwork() ? getNetwork() : CNetwork::currentNetwork();
            const CIpAddress address = firstFreeLanAddress([network](const CIpAddress& candidate) {
                return network && network->findHostPortByIp(candidate);
            });
            if (address.isValid())
                lan->setIpAddress(address, CIpAddress(std::string("255.255.255.0")));
            else
                qCWarning(lcWirelessRouter).noquote()
                    << getName() << ": every 192.168.n.1 of the network is taken; the LAN keeps no address.";
        }
        Acl::CAclProcess* acl = aclOf(*this);
        Nat::CNatProcess* nat = natOf(*this);
        if (acl) {
            auto list = std::make_unique<Acl::CAccessList>("1", false);
            list->addStatement(new Acl::CStdIpStatement(true, anyAddress(), anyAddress()));
            if (acl->addAccessList("1", list.get()))
                list.release();
        }
        if (nat && acl && internet && !nat->findRule("1")) {
            auto rule = std::make_unique<Nat::CNatListInterface>(nat, acl, "1", internet, true);
            if (nat->addRule(rule.get()))
                rule.release();
        }
        if (internet)
            internet->setNatSide(Port::CRouterPort::eNatOutside);
        if (lan) {
            lan->setNatSide(Port::CRouterPort::eNatInside);
            lan->setPower(true);
            if (Port::CVlanDatabase* vlans = getVlanDatabase())
                vlans->setPreferredVlanInterface(lan);
        }
        if (m_connectionType == eDhcp)
            setInternetConnectionType(eDhcp);
    } else {
        if (internet)
            internet->setNatSide(Port::CRouterPort::eNatNone);
        if (lan)
            lan->setNatSide(Port::CRouterPort::eNatNone);
    }
    for (Port::CPort* port : m_ports) {
        if (port->isAccessPointWireless() && port->getAntenna())
            port->getAntenna()->updateCoverage();
    }
}

// ---- settings ----

void CWirelessRouter::setInternetConnectionType(std::int32_t type)
{
    Simulation::CEngineLock lock;
    Port::CRouterPort* internet = getInternetPort();
    if (!internet)
        return;
    auto* client = dynamic_cast<CDhcpClientService*>(getDhcpClientProcess());
    const bool switching
        = (type == eDhcp && m_connectionType == eStatic) || (type == eStatic && m_connectionType == eDhcp);
    if (type == eDhcp) {
        if (switching) {
            internet->setIpAddress(CIpAddress(), CIpAddress());
            setDefaultGateway(CIpAddress());
        }
        m_connectionType = type;
        if (client)
            client->startOnPort(internet);
        return;
    }
    if (type == eStatic) {
        if (client)
            client->stopOnPort(internet);
        if (switching) {
            internet->setIpAddress(CIpAddress(), CIpAddress());
            setDefaultGateway(CIpAddress());
        }
    }
    m_connectionType = type;
}

void CWirelessRouter::setDefaultGateway(const CIpAddress& address)
{
    Simulation::CEngineLock lock;
    const CIpAddress gateway = address == CIpAddress::nullAddress() ? CIpAddress() : address;
    if (auto* routing = dynamic_cast<Routing::CRoutingProcess*>(getRoutingProcess())) {
        if (gateway.isValid()) {
            if (routing->getStaticRouteCount() == 1)
                routing->removeStaticRoute(*routing->getStaticRouteAt(0));
            routing->addStaticRoute(new Routing::CStaticRoute(
                CIpAddress::nullAddress(), CIpAddress::nullAddress(), gateway, nullptr, 1));
        } else {
            routing->clearRoutes();
        }
    }
    m_defaultGateway = gateway;
}

void CWirelessRouter::setLearnedDnsServer(const CIpAddress& server)
{
    if (auto* dns = dynamic_cast<Dns::CDnsClient*>(m_dnsClient.get()))
        dns->setServerAddress(server);
    auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(getDhcpServerProcess());
    if (Dhcp::CDhcpPool* pool = dhcp ? dhcp->findPool(kPoolName) : nullptr)
        pool->setDnsServer(server);
}

void CWirelessRouter::setRemoteManagement(bool enabled)
{
    Simulation::CEngineLock lock;
    const std::uint32_t webPort = getWebPort();
    Port::CRouterPort* internet = getInternetPort();
    if (!internet)
        return;
    Acl::CAclProcess* acl = aclOf(*this);
    Nat::CNatProcess* nat = natOf(*this);
    if (acl) {
        // Rebuilt from nothing each time, so that no earlier statement survives a change.
        acl->removeAccessList("100");
        auto list = std::make_unique<Acl::CAccessList>("100", true);
        const bool claimed = std::any_of(m_forwarding.begin(), m_forwarding.end(),
            [webPort](const auto& record) { return record->enabled && record->externalPort == webPort; });
        if (!claimed) {
            auto deny = std::make_unique<Acl::CExtTcpStatement>(
                false, anyAddress(), anyAddress(), anyAddress(), anyAddress());
            deny->setDestinationPortRange(1, webPort, webPort);
            if (list->addStatement(deny.get()))
                deny.release();
        }
        list->addStatement(
            new Acl::CExtIpStatement(true, anyAddress(), anyAddress(), anyAddress(), anyAddress()));
        if (acl->addAccessList("100", list.get()))
            list.release();
    }
    const CIpAddress address = internet->getIpAddress();
    if (nat) {
        auto remote = translation(kTcp, address, webPort, address, kRemoteManagementPort);
        if (enabled) {
            if (address.isValid())
                addStatic(nat, std::move(remote));
        } else {
            nat->removeStaticEntry(*remote);
        }
    }
    internet->setInboundAccessList("100");
    m_remoteManagement = enabled;
}

void CWirelessRouter::enterTranslations(const CZantrixPortRecord& record, const CIpAddress& internet)
{
    Nat::CNatProcess* nat = natOf(*this);
    if (!nat)
        return;
    if (record.protocol != CZantrixPortRecord::eUdp)
        addStatic(nat, translation(kTcp, record.address, record.internalPort, internet, record.externalPort));
    if (record.protocol != CZantrixPortRecord::eTcp)
        addStatic(nat, translation(kUdp, record.address, record.internalPort, internet, record.externalPort));
}

void CWirelessRouter::addPortForwardingEntry(CZantrixPortRecord* record)
{
    if (!record)
        return;
    Simulation::CEngineLock lock;
    m_forwarding.emplace_back(record);
    Port::CRouterPort* internet = getInternetPort();
    const CIpAddress address = internet ? internet->getIpAddress() : CIpAddress();
    if (record->enabled && address.isValid() && record->address.isValid()) {
        enterTranslations(*record, address);
        if (record->externalPort == getWebPort())
            setRemoteManagement(m_remoteManagement);
    }
}

void CWirelessRouter::removePortForwardingEntry(CZantrixPortRecord* record)
{
    Simulation::CEngineLock lock;
    const auto it = std::find_if(
        m_forwarding.begin(), m_forwarding.end(), [record](const auto& own) { return own.get() == record; });
    if (it == m_forwarding.end())
        return;
    const bool claimedWebPort = record->enabled && record->externalPort == getWebPort();
    m_forwarding.erase(it);
    if (claimedWebPort)
        setRemoteManagement(m_remoteManagement);
}

bool CWirelessRouter::hasPortForwardingEntry(const CZantrixPortRecord* record) const
{
    return std::any_of(
        m_forwarding.begin(), m_forwarding.end(), [record](const auto& own) { return own.get() == record; });
}

CZantrixPortRecord* CWirelessRouter::getPortForwardingEntryAt(int index) const
{
    if (index < 0 || index >= getPortForwardingCount())
        throw std::out_of_range("CWirelessRouter::getPortForwardingEntryAt(): out of range");
    return m_forwarding[static_cast<std::size_t>(index)].get();
}

void CWirelessRouter::clearStaticTranslations()
{
    Nat::CNatProcess* nat = natOf(*this);
    if (!nat)
        return;
    while (nat->getStaticEntryCount() > 0) {
        if (!nat->removeStaticEntry(*nat->getStaticEntryAt(0)))
            break;
    }
    nat->clearTranslations();
}

void CWirelessRouter::clearPortForwarding()
{
    Simulation::CEngineLock lock;
    m_forwarding.clear();
    clearStaticTranslations();
    setRemoteManagement(m_remoteManagement);
}

void CWirelessRouter::refreshPortForwarding()
{
    Simulation::CEngineLock lock;
    clearStaticTranslations();
    Port::CVlanInterface* lan = getLanInterface();
    Port::CRouterPort* internet = getInternetPort();
    const CIpAddress lanAddress = lan ? lan->getIpAddress() : CIpAddress();
    const CIpAddress internetAddress = internet ? internet->getIpAddress() : CIpAddress();
    for (const auto& record : m_forwarding) {
        const std::uint32_t host = record->address.isValid() ? record->address.getOctet(3) : 0;
        record->address = CIpAddress((lanAddress.toInt() & 0xFFFFFF00u) + host);
        if (record->enabled && record->address.isValid() && internetAddress.isValid())
            enterTranslations(*record, internetAddress);
    }
    setRemoteManagement(m_remoteManagement);
}

} // namespace Device
