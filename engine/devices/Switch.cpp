#include "engine/devices/Switch.h"

#include "engine/catalogue/TranslationDB.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/catalogue/steps/Stp.h"
#include "engine/catalogue/steps/Vtp.h"
#include "engine/core/Assessment.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/FlashStore.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/TerminalLine.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/SwitchPort.h"

#include <QtXml/QDomDocument>

namespace Device {

// Works in stages: create the processes, link each to the one below, map which traffic goes up to
// which process, initialise, then register listeners. A new process has to be entered in each
// stage that concerns it, and in the destructor and setDefaults() too.
CSwitch::CSwitch(const QString& name)
    : CHalvoDevice(name)
{
    m_hostName = "Switch";
    // The low four bits are 15, not 0, so boot() looks for an image instead of stopping in the ROM
    // monitor.
    m_configRegister = kDefaultConfigRegister;
    m_nextConfigRegister = kDefaultConfigRegister;
    m_firstVirtualLine = 1;
    if (CommandSet::CTerminalLineFactory* factory = CommandSet::terminalLineFactory()) {
        // Adds eleven virtual lines, 5 to 15, to those the base class makes; without a factory
        // there are none to add.
        for (int number = 5; number <= 15; ++number)
            addLine(factory->createVirtualLine(this, number));
    }

    // The switcher first: the VLAN database reports its tables' changes to it; ARP before its look-up.
    m_switcher.reset(createProcess("Switching::CMacSwitcher", this));
    m_encap.reset(createProcess("Ethernet::CEthernetEncapProcess", this));
    m_stp.reset(createProcess("Stp::CStpMainProcess", this));
    m_arp.reset(createProcess("Arp::CArpProcess", this));
    m_icmp.reset(createProcess("Icmp::CIcmpProcess", this));
    m_hostIp.reset(createProcess("Ip::CHostIp", this));
    m_tcp.reset(createProcess("Tcp::CTcpProcess", this));
    m_udp.reset(createProcess("Udp::CUdpProcess", this));
    m_lnq.reset(createProcess("Lnq::CLnqProcess", this));
    for (CProcess* process : { m_switcher.get(), m_encap.get(), m_stp.get(), m_arp.get(), m_icmp.get(),
             m_hostIp.get(), m_tcp.get(), m_udp.get(), m_lnq.get() }) {
        if (!dynamic_cast<CStandInProcess*>(process))
            addProcess(process);
    }
    m_vlanManager.reset(createProcess("Switching::CVlanManager", this));
    if (!dynamic_cast<CStandInProcess*>(m_vlanManager.get()))
        addProcess(m_vlanManager.get());
    // The look-up is linked and initialised like the others but not put in the process list.
    m_lookUp.reset(createProcess("Arp::CArpLookUp", this));
    m_dhcpClient.reset(createProcess("Dhcp::CDhcpClientProcess", this));
    if (!dynamic_cast<CStandInProcess*>(m_dhcpClient.get()))
        addProcess(m_dhcpClient.get());
    m_dtp.reset(createProcess("Dtp::CDtpProcess", this));
    m_vtp.reset(createProcess("Vtp::CVtpProcess", this));
    for (CProcess* process : { m_dtp.get(), m_vtp.get() }) {
        if (!dynamic_cast<CStandInProcess*>(process))
            addProcess(process);
    }

    // These links are the way down. A ping answer, for example, goes from ICMP to the host IP
    // layer, the ARP look-up, the encapsulation and the switcher; a DHCP request enters the same
    // path through UDP.
    m_encap->addLowerProcess(m_switcher.get());
    m_stp->addLowerProcess(m_encap.get());
    m_lookUp->addLowerProcess(m_encap.get());
    m_arp->addLowerProcess(m_encap.get());
    m_hostIp->addLowerProcess(m_lookUp.get());
    m_icmp->addLowerProcess(m_hostIp.get());
    m_tcp->addLowerProcess(m_hostIp.get());
    m_udp->addLowerProcess(m_hostIp.get());
    m_dhcpClient->addLowerProcess(m_udp.get());
    m_lnq->addLowerProcess(m_encap.get());
    m_vtp->addLowerProcess(m_encap.get());
    m_dtp->addLowerProcess(m_encap.get());
    // These keys are the way up. Kind 1 selects by EtherType, 0x0800 for IP and 0x0806 for ARP;
    // kind 2 selects by the LLC service points, 0x42 for spanning tree and 0xAA for SNAP, where
    // the protocol number then tells the three others apart.
    mapHigherProcess(m_encap.get(), ethernetTypeKey(2, 0, 0x42, 0x42), m_stp.get());
    mapHigherProcess(m_encap.get(), ethernetTypeKey(1, 0x0800, 0, 0), m_lookUp.get());
    mapHigherProcess(m_encap.get(), ethernetTypeKey(1, 0x0806, 0, 0), m_arp.get());
    mapHigherProcess(m_encap.get(), ethernetTypeKey(2, 0x2000, 0xAA, 0xAA), m_lnq.get());
    mapHigherProcess(m_encap.get(), ethernetTypeKey(2, 0x2003, 0xAA, 0xAA), m_vtp.get());
    mapHigherProcess(m_encap.get(), ethernetTypeKey(2, 0x2004, 0xAA, 0xAA), m_dtp.get());
    // IP protocol numbers choose the process above the host IP layer: 1 is ICMP, 6 TCP and 17 UDP.
    // UDP in turn gives port 68 to the DHCP client.
    mapHigherProcess(m_hostIp.get(), 1, m_icmp.get());
    mapHigherProcess(m_hostIp.get(), 6, m_tcp.get());
    mapHigherProcess(m_hostIp.get(), 17, m_udp.get());
    mapHigherProcess(m_udp.get(), 68, m_dhcpClient.get());
    // init() runs only after the links and mappings stand, so a process can already reach its
    // neighbours from it.
    for (CProcess* process : { m_encap.get(), m_switcher.get(), m_stp.get(), m_lookUp.get(), m_hostIp.get(),
             m_icmp.get(), m_tcp.get(), m_udp.get(), m_vlanManager.get(), m_lnq.get(), m_dhcpClient.get(),
             m_vtp.get(), m_dtp.get() })
        process->init();
    setUserTrafficProcess(0, m_icmp.get());
    // The destructor removes these same six listeners; the two lists must stay equal.
    for (CProcess* listener : { m_switcher.get(), m_stp.get(), m_arp.get(), m_dhcpClient.get(), m_vtp.get(),
             m_dtp.get() })
        addEventListener(listener);
    // The DNS client is built on UDP, so it comes after UDP has been created and initialised.
    createDnsClient(m_udp.get());
    buildApplicationServices();
}

CSwitch::~CSwitch()
{
    // Switching off comes first, while the processes it touches still exist. In a destructor the
    // call reaches this class's setPower(), which does nothing when the switch is already off.
    setPower(false);
    destroyApplicationServices();
    delete m_moduleTree;
    // The listeners leave before their processes are destroyed, so that no event is sent to a
    // deleted one.
    for (CProcess* listener : { m_switcher.get(), m_stp.get(), m_arp.get(), m_dhcpClient.get(), m_vtp.get(),
             m_dtp.get() })
        removeEventListener(listener);
    // Both containers refer to processes that the members own; they are emptied before those
    // processes go.
    m_userTrafficProcesses.clear();
    m_processes.clear();
    // Its timers borrow the VLAN interfaces, which leave with the VLAN database below.
    m_dhcpClient.reset();
    // Its look-ups still hold UDP ports.
    m_dnsClient.reset();
    m_dtp.reset();
    m_vtp.reset();
    // Stops the advertisements and leaves the listeners before the ports go.
    m_lnq.reset();
    // The VLAN interfaces leave with the VLAN database, before the processes above them.
    m_vlanManager.reset();
    // What remains is destroyed by the members' order in the class, last declared first: UDP, TCP
    // and ICMP before the host IP layer, then the look-up, ARP, spanning tree, the encapsulation
    // and finally the switcher. Upper processes thus go before the ones they stand on, so
    // reordering the members changes the teardown.
    m_portAccess.clear();
}

Port::CVlanDatabase* CSwitch::getVlanDatabase() const
{
    return dynamic_cast<Port::CVlanDatabase*>(m_vlanManager.get());
}

CProcess* CSwitch::getPortAccess(Port::CPort* port) const
{
    const auto it = m_portAccess.find(port);
    return it == m_portAccess.end() ? nullptr : it->second.get();
}

void CSwitch::addPort(Port::CPort* port)
{
    // A null port, or one this device already has, is ignored, so adding twice is harmless.
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    CHalvoDevice::addPort(port);
    // Other ports, such as VLAN interfaces, get no access process: the base class's work is enough
    // for them.
    if (!dynamic_cast<Port::CSwitchPort*>(port) || m_portAccess.count(port))
        return;
    CProcess* access = createProcess("Ethernet::CCsmaCdProcess", this, port);
    // The map takes ownership here, and erasing the entry in removePort() deletes the process.
    m_portAccess.emplace(port, access);
    access->addLowerProcess(port);
    if (auto* switcher = dynamic_cast<CPortMappedProcess*>(m_switcher.get()))
        switcher->mapPort(access, port);
    else
        m_switcher->addLowerProcess(access);
    // The port is initialised before the access process that stands on it.
    port->init();
    access->init();
}

void CSwitch::removePort(Port::CPort* port)
{
    if (!port || port->getDevice() != this)
        return;
    Simulation::CEngineLock lock;
    CHalvoDevice::removePort(port);
    // Deleting the process unlinks it and takes it out of the switcher's map.
    m_portAccess.erase(port);
}

void CSwitch::rebuildPortList()
{
    CHalvoDevice::rebuildPortList();
    appendOrderedPortsOfType(Port::eVlan);
}

namespace {

// Walks the module tree depth first and numbers ports per type. With the prefix "0/", two
// FastEthernet ports become FastEthernet0/1 and FastEthernet0/2, while the first GigabitEthernet
// port beside them starts its own count at GigabitEthernet0/1.
void nameSwitchPorts(Port::CModule* module, const std::string& prefix, std::map<std::string, int>& counters)
{
    for (int i = 0; i < module->getPortCount(); ++i) {
        Port::CPort* port = module->getPortAt(i);
        const std::string type = port->getTypeName();
        // try_emplace starts a type at 1 only when it is new; otherwise the running count is kept.
        // The reference lets the increment below write back into the map.
        int& counter = counters.try_emplace(type, 1).first->second;
        const std::string number = prefix + std::to_string(counter++);
        port->setNumberText(number);
        port->setName(type + number);
    }
    for (int slot = 0; slot < module->getSlotCount(); ++slot) {
        Port::CModule* child = module->getSlotModuleAt(slot);
        if (!child)
            continue;
        // An interface card continues its parent's numbering: after FastEthernet0/2 its first
        // FastEthernet port is 0/3. Another kind of module opens a level of its own with new
        // counts, so in slot 1 under "0/" its first port is 0/1/1. Empty slots are skipped but
        // still count towards the slot number.
        if (child->getType() == Port::eInterfaceCard) {
            nameSwitchPorts(child, prefix, counters);
        } else {
            std::map<std::string, int> fresh;
            nameSwitchPorts(child, prefix + std::to_string(slot) + "/", fresh);
        }
    }
}

} // namespace

void CSwitch::assignModulePortNames(Port::CModule* root, const std::string& prefix)
{
    if (!root)
        return;
    std::map<std::string, int> counters;
    nameSwitchPorts(root, prefix, counters);
}

QDomElement CSwitch::serialize(QDomDocument& doc) const
{
    QDomElement engine = CHalvoDevice::serialize(doc);
    // A process that cannot be saved adds no element, and deserialize() accepts a missing one.
    if (const auto* vlans = dynamic_cast<const CSavedProcess*>(m_vlanManager.get()))
        engine.appendChild(vlans->serialize(doc));
    if (const auto* vtp = dynamic_cast<const CSavedProcess*>(m_vtp.get()))
        engine.appendChild(vtp->serialize(doc));
    return engine;
}

bool CSwitch::deserialize(const QDomElement& engine, QString* error)
{
    // What the file holds is not a change of the user's.
    CVlanDatabaseLoading loading(getVlanDatabaseKeeper());
    // The VLANs are read first so that they exist while the base class reads its part. An error at
    // a later step returns false and leaves what was read before it in place.
    const QDomElement vlans = engine.firstChildElement(QStringLiteral("VLANS"));
    auto* database = dynamic_cast<CSavedProcess*>(m_vlanManager.get());
    if (database && !vlans.isNull() && !database->deserialize(vlans, error))
        return false;
    if (!CHalvoDevice::deserialize(engine, error))
        return false;
    // Once more after the configuration: applying it may have touched the VLANs.
    if (database && !vlans.isNull() && !database->deserialize(vlans, error))
        return false;
    const QDomElement vtp = engine.firstChildElement(QStringLiteral("VTP"));
    auto* settings = dynamic_cast<CSavedProcess*>(m_vtp.get());
    // A missing VTP element, or a trunking process without saved settings, counts as success.
    return vtp.isNull() || !settings || settings->deserialize(vtp, error);
}

CVlanDatabaseKeeper* CSwitch::getVlanDatabaseKeeper() const
{
    return dynamic_cast<CVlanDatabaseKeeper*>(m_vtp.get());
}

void CSwitch::baseMacAddressChanged()
{
    // The cast gives null both for an empty member and for a process that has no use for the
    // address, so either is skipped.
    for (CProcess* process : { m_vlanManager.get(), m_stp.get() }) {
        if (auto* user = dynamic_cast<CBaseMacAddressUser*>(process))
            user->setBaseMacAddress(getBaseMacAddress());
    }
}

QString CSwitch::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text("Switch");
}

// Resets in dependency order: base state, leases, ports, protocol processes, VLANs and finally the
// services that use them.
void CSwitch::setDefaults()
{
    Simulation::CEngineLock lock;
    CHalvoDevice::setDefaults();
    m_hostName = "Switch";
    // Gives every lease back while the ports still hold their addresses.
    if (m_dhcpClient)
        m_dhcpClient->reset();
    for (Port::CPort* port : m_orderedPorts) {
        port->setDefaultSettings();
        if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port))
            switchPort->setAccessVlan(1);
    }
    // The VLAN manager and the trunking process are left out on purpose, as they may be reset only
    // together and under the condition below.
    for (CProcess* process : { m_switcher.get(), m_stp.get(), m_arp.get(), m_icmp.get(), m_tcp.get(), m_udp.get(),
             m_dtp.get() }) {
        if (process)
            process->reset();
    }
    // The VLAN database and the trunking settings come back from vlan.dat at the next boot; without a
    // trunking process to keep that file the VLANs stay where they are.
    if (CVlanDatabaseKeeper* keeper = getVlanDatabaseKeeper()) {
        // While this guard lives, the two resets do not count as VLAN changes made by the user.
        CVlanDatabaseLoading loading(keeper);
        m_vlanManager->reset();
        m_vtp->reset();
    }
    // Comes last, after TCP and UDP have been reset, so the services start on fresh transport
    // processes.
    restartApplicationServices();
}

void CSwitch::setPower(bool on)
{
    // boot() takes the engine lock again while it is held here, so the lock has to allow nesting.
    Simulation::CEngineLock lock;
    if (on == m_power)
        return;
    if (on) {
        // Ports are put off before the device itself goes on, so none carries traffic until
        // loadVlanDatabase() powers the switch ports.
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

// Plays the boot loader on the console, then either stays in the ROM monitor or hands the chosen
// image to the timed part of the boot. It returns before the system is up.
void CSwitch::boot(bool explicitBoot, const std::string& imageName)
{
    Simulation::CEngineLock lock;
    // A boot still under way is dropped first, so that a restart does not leave two running.
    cancelBootTimer();
    m_bootCounter = 1;
    // The ROM image is current while the loader runs, and it stays so when the boot ends in the
    // ROM monitor.
    setCurrentImage(findOsImage(eSwitch, "rom"));
    consoleEndLine();
    const auto* descriptor = dynamic_cast<const CHalvoDeviceDescriptor*>(getDescriptor());
    if (descriptor) {
        consolePrintln(descriptor->getBootRomText());
        consolePrintln(descriptor->getProcessorLine());
        consolePrintln(descriptor->getModel() + " starting...");
    }
    consolePrintln("Base ethernet MAC Address: " + m_baseMacAddress.toString());
    consolePrintln("Xmodem file system is available.");
    // The boot loader's flash_init initialises it again.
    m_flash->setInitialized(false);
    // Only files that are known images add to the bytes used; other files appear in the file count
    // alone.
    std::uint64_t used = 0;
    for (int i = 0; i < m_flash->getFileCount(); ++i) {
        CImageFile file;
        if (m_flash->findImage(m_flash->getFileNameAt(i), &file) == CFlashStore::eFound) {
            if (const COsImage* image = findOsImage(file.deviceType, file.setName))
                used += image->getImageSize();
        }
    }
    // Both numbers are unsigned, so the test prevents a wrap-around. With 8,000,000 bytes used,
    // 24,514,048 remain; with 40,000,000 used, the result is 0.
    const std::uint64_t available = used < kFlashCapacity ? kFlashCapacity - used : 0;
    consolePrintln("Initializing Flash...\nflashfs[0]: " + std::to_string(m_flash->getFileCount())
        + " files, 0 directories\nflashfs[0]: 0 orphaned files, 0 orphaned directories\nflashfs[0]: Total bytes: "
        + std::to_string(kFlashCapacity) + "\nflashfs[0]: Bytes used: " + std::to_string(used)
        + "\nflashfs[0]: Bytes available: " + std::to_string(available)
        + "\nflashfs[0]: flashfs fsck took 1 seconds.\n...done Initializing Flash.\n");
    consolePrintln("Boot Sector Filesystem (bs:) installed, fsid: 3");
    consolePrintln("Parameter Block Filesystem (pb:) installed, fsid: 4");
    consolePrintln(std::string());
    consolePrintln(std::string());
    // Low four bits of zero mean waiting in the ROM monitor: 0x2100 stops here, 0x000F goes on. A
    // boot the user asked for ignores the register. The counter returns to 0, as on the failure
    // path below.
    if (!explicitBoot && (m_configRegister & 0xF) == 0) {
        consoleSetMode("rommon");
        m_bootCounter = 0;
        return;
    }
    COsImage* image = bootImage(explicitBoot, imageName);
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
    // There may be no console line, as lines exist only with a factory installed.
    if (CommandSet::CTerminalLine* line = getConsoleLine())
        line->clearCommandMode();
    startBootTicks(image);
}

// Looks for an image in three steps: the requested name, the configured boot entries, then the
// files in flash. Returns null when none fits, which boot() turns into the ROM monitor.
COsImage* CSwitch::bootImage(bool, const std::string& imageName)
{
    const auto* descriptor = dynamic_cast<const CHalvoDeviceDescriptor*>(getDescriptor());
    const std::string platform = descriptor ? descriptor->getPlatform() : std::string();
    // The requested name stands at the head of the list only during the search and is taken out
    // again after the loop. Nothing in between may return early, or the name would stay among the
    // configured entries.
    if (!imageName.empty())
        m_bootSystems.insert(m_bootSystems.begin(), imageName);
    COsImage* chosen = nullptr;
    std::string chosenPath;
    for (const std::string& entry : m_bootSystems) {
        // An entry that names its file system is used as it is; a bare "a.bin" becomes
        // "flash:/a.bin".
        const std::string path = entry.find(':') != std::string::npos ? entry : "flash:/" + entry;
        CImageFile file;
        const CFlashStore::ELookUp found = m_flash->findImage(path, &file);
        if (found == CFlashStore::eMissing) {
            consolePrintln("Loading \"" + path + "\"..." + path + ": no such file or directory");
        } else if (found == CFlashStore::eFound) {
            COsImage* image = findOsImage(file.deviceType, file.setName);
            // The file must be a known image for a switch and for this model's platform. Without a
            // descriptor the platform is empty, so only an image with an empty platform would
            // match.
            if (image && file.deviceType == eSwitch && image->getPlatform() == platform) {
                chosen = image;
                chosenPath = path;
                break;
            }
            consolePrintln("Loading \"" + path + "\"..." + path + ": magic number mismatch: bad mzip file");
        }
        // Reached for each entry that failed, since a match leaves the loop first. A result that
        // is neither missing nor found prints only this line.
        consolePrint("\nError loading \"" + path + "\"\n");
    }
    if (!imageName.empty() && !m_bootSystems.empty())
        m_bootSystems.erase(m_bootSystems.begin());
    // The fallback takes the first fitting file in the store's order and passes over the others
    // without a message. Setting `chosen` ends the loop.
    for (int i = 0; !chosen && i < m_flash->getFileCount(); ++i) {
        CImageFile file;
        const std::string name = m_flash->getFileNameAt(i);
        if (m_flash->findImage(name, &file) != CFlashStore::eFound || file.deviceType != eSwitch)
            continue;
        COsImage* image = findOsImage(file.deviceType, file.setName);
        if (image && image->getPlatform() == platform) {
            chosen = image;
            chosenPath = "flash:/" + name;
        }
    }
    if (chosen)
        consolePrint("Loading \"" + chosenPath + "\"...\n##");
    return chosen;
}

void CSwitch::abortBoot()
{
    stopBootIntoRomMonitor("Boot process terminated.");
}

CProcess* CSwitch::getNeighbourDiscovery() const
{
    // A bridge does not run it.
    return getDeviceType() == eBridge ? nullptr : m_lnq.get();
}

void CSwitch::loadVlanDatabase()
{
    // The VLANs from the file are in place before the first switch port is powered. Without a
    // keeper the VLANs stay as they are and the ports still come up.
    if (CVlanDatabaseKeeper* keeper = getVlanDatabaseKeeper())
        keeper->loadVlanDatabaseFile();
    for (Port::CPort* port : m_ports) {
        if (dynamic_cast<Port::CSwitchPort*>(port))
            port->setPower(true);
    }
    // A configured switch brings its management interface up with it.
    if (!ignoresStartupConfig() && !m_startupConfig.empty()) {
        if (Port::CPort* vlan1 = getPort("Vlan1"))
            vlan1->setPower(true);
    }
}

namespace {

// Gives empty text both for a process that holds no gateway and for an address that is not valid,
// so "no gateway" reads alike on the two switches being compared.
QString gatewayText(const CProcess* hostIp)
{
    const auto* holder = dynamic_cast<const CDefaultGatewayHolder*>(hostIp);
    const CIpAddress gateway = holder ? holder->getDefaultGateway() : CIpAddress();
    return gateway.isValid() ? QString::fromStdString(gateway.toString()) : QString();
}

} // namespace

Activity::CTreeNode* CSwitch::compare()
{
    using namespace Catalogue::Device;
    Activity::CTreeNode* root = CHalvoDevice::compare();
    if (auto* vlans = dynamic_cast<Activity::CComparable*>(m_vlanManager.get()))
        root->addChild(vlans->compare());
    else
        root->addChild(new Activity::CTreeNode(Activity::eSwitchingClass, itemVlans.label(), itemVlans.key()));
    auto* gateway = new Activity::CTreeNode(Activity::eIpClass, itemDefaultGatewaySwitch.label(),
        itemDefaultGatewaySwitch.key(), gatewayText(m_hostIp.get()));
    gateway->setTranslate(true);
    root->addChild(gateway);
    // Unlike the VLANs, these two get no placeholder: the item is left out when the process cannot
    // be compared.
    for (CProcess* process : { m_vtp.get(), m_stp.get() }) {
        if (auto* comparable = dynamic_cast<Activity::CComparable*>(process))
            root->addChild(comparable->compare());
    }
    return root;
}

// Goes through the tree that compare() laid out and marks each item by its key. Keys unknown here
// are left to the base class, which has run before.
void CSwitch::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CHalvoDevice::compareWith(node, other);
    // If the other side is not a switch, only the base class's marks are made.
    auto* answer = dynamic_cast<CSwitch*>(other);
    if (!node || !answer)
        return;
    using namespace Catalogue::Device;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == itemVlans.key()) {
            // Without a VLAN manager there is nothing to compare, so a node with no children
            // counts as correct; one with children keeps its mark.
            if (auto* vlans = dynamic_cast<Activity::CComparable*>(m_vlanManager.get()))
                vlans->compareWith(child, dynamic_cast<Activity::CComparable*>(answer->m_vlanManager.get()));
            else if (child->getChildCount() == 0)
                child->setChecked(true);
        } else if (key == itemDefaultGatewaySwitch.key()) {
            // A value stored in the node takes precedence and may contain variables. When it is
            // empty, the gateways of the two switches are compared directly, so two switches
            // without a gateway match.
            const QString expected = child->getResolvedValue();
            const QString mine = gatewayText(m_hostIp.get());
            child->setChecked(expected.isEmpty() ? mine == gatewayText(answer->m_hostIp.get())
                                                 : Activity::compareWithVariable(expected, mine));
        } else if (key == Catalogue::Vtp::kItemVtp.key() || key == Catalogue::Stp::kStpItem.key()) {
            const bool vtp = key == Catalogue::Vtp::kItemVtp.key();
            auto* process = dynamic_cast<Activity::CComparable*>(vtp ? m_vtp.get() : m_stp.get());
            auto* counterpart = dynamic_cast<Activity::CComparable*>(vtp ? answer->m_vtp.get() : answer->m_stp.get());
            if (process)
                process->compareWith(child, counterpart);
        }
    }
}

void CSwitch::populate(Activity::CTreeNode* node)
{
    Simulation::CEngineLock lock;
    CHalvoDevice::populate(node);
    if (!node)
        return;
    using namespace Catalogue::Device;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        // The gateway item and unknown keys select null, which makes the cast below fail and lets
        // the gateway branch have its turn.
        CProcess* process = key == itemVlans.key()  ? m_vlanManager.get()
            : key == Catalogue::Vtp::kItemVtp.key() ? m_vtp.get()
            : key == Catalogue::Stp::kStpItem.key() ? m_stp.get()
                                                    : nullptr;
        if (auto* populator = dynamic_cast<Activity::CInitialPopulator*>(process)) {
            populator->populate(child);
        } else if (key == itemDefaultGatewaySwitch.key()) {
            const std::string value = child->getResolvedValue().trimmed().toStdString();
            auto* holder = dynamic_cast<CDefaultGatewayHolder*>(m_hostIp.get());
            if (holder && CIpAddress::isValidAddress(value))
                holder->setDefaultGateway(CIpAddress(value));
        }
    }
}

} // namespace Device
