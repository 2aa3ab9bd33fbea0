/*
 * Implements a switch without a boot phase and, on top of it, a phone that lives in a voice VLAN.
 * The bridge saves its management address, mask, gateway and DHCP state in an element of its own
 * and hands them on reading to the virtual restoreManagement, where the phone steps in. The phone
 * enters a VLAN through joinVoiceVlan, whether the number comes from setVoiceVlan or from a saved
 * file. That path either carries a known address over or starts the DHCP client on the joined
 * interface. The interfaces themselves belong to the VLAN database, so pointers to them end when
 * it removes them.
 */
#include "engine/devices/Bridge.h"

#include "engine/catalogue/Names.h"
#include "engine/catalogue/TranslationDB.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

namespace Device {

CBridge::CBridge(const QString& name)
    : CSwitch(name)
{
}

CBridge::~CBridge()
{
    setPower(false);
    delete m_moduleTree;
}

QString CBridge::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kBridge);
}

// Calls CDevice directly, so whatever CSwitch adds to the comparison is left out; compareWith must
// skip the same level to stay in step.
Activity::CTreeNode* CBridge::compare()
{
    return CDevice::compare();
}

void CBridge::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CDevice::compareWith(node, other);
}

void CBridge::setPower(bool on)
{
    Simulation::CEngineLock lock;
    // The state is compared under the lock, and a repeated call with the same value has no effect.
    if (on == m_power)
        return;
    CDevice::setPower(on);
}

namespace {

QString savedAddress(const CIpAddress& address)
{
    const QString text = QString::fromStdString(address.toString());
    return address.isValid() && text != QLatin1String("0.0.0.0") ? text : QString();
}

// Text that is missing or no address gives a default-constructed address; callers test isValid
// before they use the result.
CIpAddress readAddress(const QDomElement& parent, const char* name)
{
    const std::string text = Util::elementText(parent.firstChildElement(QString::fromLatin1(name))).trimmed().toStdString();
    return CIpAddress::isValidAddress(text) ? CIpAddress(text) : CIpAddress();
}

// The interface the management address stands on: the active VLAN interface, else Vlan1.
Port::CVlanInterface* managementInterface(const Port::CVlanDatabase* vlans)
{
    if (!vlans)
        return nullptr;
    Port::CVlanInterface* active = vlans->getActiveVlanInterface();
    return active ? active : vlans->getVlanInterface(1);
}

// Searches by dynamic_cast and not by the map's key, so a client registered under a derived type
// is found too. Returns null when the device runs none.
CDhcpClientService* dhcpClientOf(const std::map<std::type_index, CProcess*>& processes)
{
    for (const auto& [type, process] : processes) {
        if (auto* dhcp = dynamic_cast<CDhcpClientService*>(process))
            return dhcp;
    }
    return nullptr;
}

} // namespace

QDomElement CBridge::serialize(QDomDocument& doc) const
{
    QDomElement engine = CSwitch::serialize(doc);
    Port::CVlanInterface* active = managementInterface(getVlanDatabase());
    const CDhcpClientService* dhcp = dhcpClientOf(m_processes);
    // DHCP counts only if the client serves this very interface; one that works on another
    // interface leaves the static settings to be saved.
    const bool byDhcp = active && dhcp && dhcp->usesDhcp(active);
    const auto* holder = dynamic_cast<const CDefaultGatewayHolder*>(getHostIp());
    QDomElement management = doc.createElement(QStringLiteral("MANAGEMENT"));
    Util::appendTextChild(doc, management, QStringLiteral("VOICE_VLAN"), QString::number(savedVoiceVlan()));
    Util::appendTextChild(doc, management, QStringLiteral("DHCP"), Util::boolText(byDhcp));
    // What DHCP gave is asked for again, not kept.
    Util::appendTextChild(doc, management, QStringLiteral("IP"),
        active && !byDhcp ? savedAddress(active->getIpAddress()) : QString());
    Util::appendTextChild(doc, management, QStringLiteral("SUBNET"),
        active && !byDhcp ? savedAddress(active->getSubnetMask()) : QString());
    Util::appendTextChild(doc, management, QStringLiteral("GATEWAY"),
        holder && !byDhcp ? savedAddress(holder->getDefaultGateway()) : QString());
    engine.appendChild(management);
    return engine;
}

bool CBridge::deserialize(const QDomElement& engine, QString* error)
{
    if (!CSwitch::deserialize(engine, error))
        return false;
    // Older files have none: the management interface then stays as the switch's element left it.
    const QDomElement management = engine.firstChildElement(QStringLiteral("MANAGEMENT"));
    // A missing element is no error: the switch part has been read by then and the result stays
    // true.
    if (management.isNull())
        return true;
    Simulation::CEngineLock lock;
    const std::optional<std::uint32_t> voice
        = Util::readUnsigned(Util::elementText(management.firstChildElement(QStringLiteral("VOICE_VLAN"))));
    const bool dhcp = Util::elementText(management.firstChildElement(QStringLiteral("DHCP"))) == Util::boolText(true);
    // A voice VLAN that is unreadable or above 4094 becomes 0, which means none: 4094 is kept,
    // 4095 is dropped. The call is virtual, so a phone joins its VLAN here.
    restoreManagement(voice && *voice <= 4094 ? *voice : 0, dhcp, readAddress(management, "IP"),
        readAddress(management, "SUBNET"));
    const CIpAddress gateway = readAddress(management, "GATEWAY");
    // With DHCP the gateway was saved empty, so the validity test keeps an empty value from
    // replacing the present gateway.
    if (auto* holder = dynamic_cast<CDefaultGatewayHolder*>(getHostIp()); holder && gateway.isValid())
        holder->setDefaultGateway(gateway);
    return true;
}

// A plain bridge has no use for the voice VLAN and ignores it. A static address is set only
// together with a valid mask; otherwise the interface stays as it was.
void CBridge::restoreManagement(std::uint32_t, bool dhcp, const CIpAddress& address, const CIpAddress& mask)
{
    Port::CVlanInterface* active = managementInterface(getVlanDatabase());
    if (!active)
        return;
    if (dhcp) {
        if (CDhcpClientService* client = dhcpClientOf(m_processes))
            client->startOnPort(active);
    } else if (address.isValid() && mask.isValid()) {
        active->setIpAddress(address, mask);
    }
}

std::int64_t CBridge::processingDelayFor(int random)
{
    // The sum is formed in floating point and the cast cuts the fraction off: 16383 gives 1.99997
    // and so 1, 16384 gives 2.00003 and so 2.
    return static_cast<std::int64_t>(1.0 + 2.0 * random / 32767.0);
}

std::int64_t CBridge::getProcessingDelay()
{
    return processingDelayFor(Util::random());
}

CIPPhone::CIPPhone(const QString& name)
    : CBridge(name)
{
    m_hostName = "IP Phone";
    // The front entry is the Vlan1 interface when the list has the order described in
    // getSwitchPortAt, so the phone begins with that interface off.
    if (!m_ports.empty())
        m_ports.front()->setPower(false);
    if (auto* lnq = dynamic_cast<CNeighbourDiscovery*>(getLnq()))
        lnq->startDiscovery();
}

CIPPhone::~CIPPhone()
{
    setPower(false);
    delete m_moduleTree;
}

QString CIPPhone::getTranslatedTypeName() const
{
    return CTranslationDB::instance()->text(Names::kIpPhone);
}

Port::CSwitchPort* CIPPhone::getSwitchPortAt(int n) const
{
    // Counted among the switch ports: the VLAN interfaces stand in the same list, Vlan1 first.
    for (Port::CPort* port : m_ports) {
        // The count drops only for switch ports, because the cast is tested first. For n = 1 and
        // the list Vlan1, Switch, PC: Vlan1 is skipped, Switch lowers n to 0, PC is returned.
        if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(port); switchPort && n-- == 0)
            return switchPort;
    }
    return nullptr;
}

void CIPPhone::addPort(Port::CPort* port)
{
    if (!port || port->getDevice() == this)
        return;
    Simulation::CEngineLock lock;
    // The base class must list the port first, as getSwitchPortAt searches that list to tell
    // whether the new port is the second one.
    CBridge::addPort(port);
    // The second switch port, "PC", trunks the voice VLAN towards the computer.
    Port::CSwitchPort* pcPort = getSwitchPortAt(1);
    if (!pcPort || pcPort != port)
        return;
    pcPort->setAccessMode(false);
    port->setWiringClass(false);
}

void CIPPhone::assignModulePortNames(Port::CModule* root, const std::string&)
{
    if (!root || root->getSlotCount() == 0)
        return;
    const Port::CModule* module = root->getSlotModuleAt(0);
    if (!module)
        return;
    if (module->getPortCount() >= 1)
        module->getPortAt(0)->setName("Switch");
    if (module->getPortCount() >= 2)
        module->getPortAt(1)->setName("PC");
}

namespace {

// The phone's interface counts as active only while it is up and has an address: one still waiting for DHCP
// asks again.
Port::CVlanInterface* addressedVlanInterface(const Port::CVlanDatabase& vlans)
{
    Port::CVlanInterface* active = vlans.getActiveVlanInterface();
    return active && active->isLinkUp() && active->getIpAddress().isValid() ? active : nullptr;
}

} // namespace

// Moving from voice VLAN 10 to 20 with an address: the address is copied, interface and VLAN 10
// are removed, and 20 is joined with the copy. The same number again changes nothing while the
// interface is addressed. An addressed interface outside the voice VLAN stays in use, and only the
// number is recorded.
void CIPPhone::setVoiceVlan(std::int32_t vlan)
{
    Simulation::CEngineLock lock;
    Port::CVlanDatabase* vlans = getVlanDatabase();
    if (vlans) {
        CIpAddress keptAddress;
        CIpAddress keptMask;
        // An addressed interface in the old voice VLAN hands its address over to the new one.
        Port::CVlanInterface* active = addressedVlanInterface(*vlans);
        if (active && active->getVlanNumber() == m_voiceVlan && vlan != m_voiceVlan) {
            // Both values are copied before the removal below, after which the old interface must
            // not be touched.
            keptAddress = active->getIpAddress();
            keptMask = active->getSubnetMask();
            active->setPower(false);
            // VLAN 1 is only powered down; its interface and its entry in the database stay.
            if (active->getVlanNumber() != 1) {
                const auto old = static_cast<std::uint32_t>(m_voiceVlan);
                vlans->removeVlanInterface(old);
                vlans->removeVlan(old);
            }
            vlans->setPreferredVlanInterface(nullptr);
        }
        // Asked afresh, since the interface found above may just have been removed.
        if (!addressedVlanInterface(*vlans))
            joinVoiceVlan(*vlans, static_cast<std::uint32_t>(vlan), keptAddress, keptMask);
    }
    // Stored last, because the handover above compares against the old number.
    m_voiceVlan = vlan;
}

// With DHCP the saved address is replaced by an empty one, which sends joinVoiceVlan to the DHCP
// client. Voice VLAN 0 means the phone had joined none, and the bridge's handling applies.
void CIPPhone::restoreManagement(
    std::uint32_t voiceVlan, bool dhcp, const CIpAddress& address, const CIpAddress& mask)
{
    Port::CVlanDatabase* vlans = getVlanDatabase();
    if (!vlans || voiceVlan == 0) {
        CBridge::restoreManagement(voiceVlan, dhcp, address, mask);
        return;
    }
    // Back in the voice VLAN it had joined, as the advertisement that put it there would leave it.
    m_voiceVlan = static_cast<std::int32_t>(voiceVlan);
    joinVoiceVlan(*vlans, voiceVlan, dhcp ? CIpAddress() : address, mask);
}

// The mask matters only with a valid address; without one, the first DHCP client found is started
// on the interface. Callers need not check whether the VLAN exists, since it is added here first.
void CIPPhone::joinVoiceVlan(
    Port::CVlanDatabase& vlans, std::uint32_t vlan, const CIpAddress& keptAddress, const CIpAddress& keptMask)
{
    vlans.addVlan(vlan, QString(), false);
    vlans.addVlanInterface(vlan, false);
    Port::CVlanInterface* joined = vlans.getVlanInterface(vlan);
    if (!joined)
        return;
    joined->setLinkUp(true);
    joined->setProtocolUp(true);
    vlans.setPreferredVlanInterface(joined);
    // The PC port trunks the voice VLAN; a phone without one skips it.
    if (Port::CSwitchPort* pcPort = getSwitchPortAt(1))
        pcPort->addTrunkVlanRange(vlan, vlan);
    if (keptAddress.isValid()) {
        joined->setIpAddress(keptAddress, keptMask);
        return;
    }
    for (const auto& [type, process] : m_processes) {
        if (auto* dhcp = dynamic_cast<CDhcpClientService*>(process)) {
            dhcp->startOnPort(joined);
            break;
        }
    }
}

} // namespace Device
