#include "engine/protocols/lnq/LnqProcess.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Lnq.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Param.h"
#include "engine/devices/Bridge.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/TerminalLine.h"
#include "engine/devices/catalogue/HalvoDeviceDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"

#include <algorithm>
#include <typeinfo>

namespace Lnq {

namespace Steps = Catalogue::Lnq;

CLnqNeighbor::~CLnqNeighbor() = default;

void CLnqNeighborTable::addNeighbor(CLnqNeighbor* neighbor)
{
    if (neighbor)
        m_neighbors.emplace_back(neighbor);
}

void CLnqNeighborTable::removeNeighbor(CLnqNeighbor* neighbor)
{
    const auto it = std::find_if(m_neighbors.begin(), m_neighbors.end(),
        [neighbor](const std::unique_ptr<CLnqNeighbor>& held) { return held.get() == neighbor; });
    if (it != m_neighbors.end())
        m_neighbors.erase(it);
}

void CLnqNeighborTable::removeNeighborsOn(const Port::CPort* port)
{
    std::erase_if(m_neighbors,
        [port](const std::unique_ptr<CLnqNeighbor>& held) { return held->getLocalPort() == port; });
}

CLnqProcess::CLnqProcess(Device::CDevice* device)
    : CPortMappedProcess(device)
{
}

CLnqProcess::~CLnqProcess()
{
    if (m_running)
        stop();
    else if (m_listening && getDevice())
        getDevice()->removeEventListener(this);
}

void CLnqProcess::restartTimer(std::int64_t delay)
{
    m_timer.cancel();
    m_timer.start(new CTimer<CLnqProcess>(delay, this, &CLnqProcess::buildAdvertisement, true));
}

void CLnqProcess::start()
{
    if (m_running)
        return;
    m_running = true;
    if (getDevice() && !m_listening) {
        getDevice()->addEventListener(this);
        m_listening = true;
    }
    restartTimer(kStartDelay);
}

void CLnqProcess::stop()
{
    m_timer.cancel();
    m_running = false;
    if (getDevice() && m_listening)
        getDevice()->removeEventListener(this);
    m_listening = false;
    m_table.clear();
}

void CLnqProcess::reset()
{
    m_timer.cancel();
    m_running = false;
    m_table.clear();
}

void CLnqProcess::processEvent(Device::CDeviceEvent* event)
{
    const auto* portEvent = dynamic_cast<const Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    if (portEvent->getKind() == Port::ePortRemoved) {
        // The entries would keep a pointer to the port.
        m_table.removeNeighborsOn(portEvent->getPort());
        return;
    }
    if (portEvent->getKind() == Port::eProtocolUp && m_running)
        restartTimer(kStartDelay);
}

CProcess* CLnqProcess::lowerFor(Port::CPort* port) const
{
    if (CProcess* mapped = getProcessForPort(port))
        return mapped;
    // A switch's one encapsulation serves all its ports unmapped.
    if (m_portMap.empty() && m_lowerProcesses.size() == 1)
        return m_lowerProcesses.front();
    return nullptr;
}

bool CLnqProcess::isEligible(Port::CPort* port) const
{
    if (!port || !port->isLinkUp() || !port->isProtocolUp() || port->getType() == Port::eLoopback)
        return false;
    if (const auto* routerPort = port ? port->asRouterPort() : nullptr; routerPort && !routerPort->isLnqEnabled())
        return false;
    if (const auto* switchPort = dynamic_cast<const Port::CSwitchPort*>(port); switchPort && !switchPort->isLnqEnabled())
        return false;
    return lowerFor(port) != nullptr;
}

CLnqFrame* CLnqProcess::createAdvertisement(Port::CPort* port) const
{
    Device::CDevice* device = getDevice();
    const bool phone = device && typeid(*device) == typeid(Device::CIPPhone);
    auto* frame = new CLnqFrame;
    frame->setVersion(2);
    frame->setTimeToLive(static_cast<std::uint8_t>(m_holdTime / 1000));
    frame->setChecksum(0);
    frame->addTlv(new CLnqDeviceId(device ? device->getName().toStdString() : std::string()));

    auto* addresses = new CLnqAddress;
    const Port::CHostPort* source = dynamic_cast<const Port::CHostPort*>(port);
    if (!source) {
        if (const auto* holder = dynamic_cast<const Port::CVlanDatabaseHolder*>(device)) {
            if (const Port::CVlanDatabase* database = holder->getVlanDatabase())
                source = database->getActiveVlanInterface();
        }
    }
    if (source && source->isProtocolUp() && source->getIpAddress().isValid()) {
        addresses->addAddress(new CLnqAddressPacket(source->getIpAddress().toString()));
        addresses->setNumberOfAddresses(1);
    }
    frame->addTlv(addresses);
    frame->addTlv(new CLnqPortId(port->getName()));

    std::uint8_t capabilities = 0;
    if (device && typeid(*device) == typeid(Device::CRouter))
        capabilities = CLnqCapability::kRouter;
    else if (device && typeid(*device) == typeid(Device::CSwitch))
        capabilities = CLnqCapability::kSwitch;
    else if (phone)
        capabilities = CLnqCapability::kIpPhone;
    frame->addTlv(new CLnqCapability(capabilities));

    std::string version;
    std::string platform;
    if (phone) {
        version = "K71858697456";
        platform = "3815";
    } else {
        if (const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(device); halvo && halvo->getCurrentImage())
            version = halvo->getCurrentImage()->getVersionBanner();
        if (const auto* descriptor
            = device ? dynamic_cast<const Device::CHalvoDeviceDescriptor*>(device->getDescriptor()) : nullptr)
            platform = descriptor->getPlatform();
    }
    frame->addTlv(new CLnqSoftwareVersion(version));
    frame->addTlv(new CLnqPlatform(platform));

    if (const auto* switchPort = dynamic_cast<const Port::CSwitchPort*>(port); switchPort && !phone) {
        frame->addTlv(new CLnqNativeVlan(static_cast<std::uint16_t>(switchPort->getNativeVlan())));
        if (switchPort->getVoiceVlan() != 0)
            frame->addTlv(new CLnqVoipVlan(static_cast<std::uint32_t>(switchPort->getVoiceVlan())));
    }
    return frame;
}

void CLnqProcess::buildAdvertisement()
{
    Device::CDevice* device = getDevice();
    if (!m_running || !device)
        return;
    Param::CEthernetEncapParam encap(CMacAddress(std::string(kMulticastAddress)), 0);
    for (int i = 0; i < device->getPortCount(); ++i) {
        Port::CPort* port = device->getPortAt(i);
        if (!isEligible(port))
            continue;
        std::unique_ptr<CLnqFrame> frame(createAdvertisement(port));
        if (!port->isProtocolUp())
            continue;
        Traffic::CFrameInstance* instance = Traffic::openOwnEvent(device, kTrafficType, kColour);
        Traffic::addStep(instance, Steps::CLnqProcess_lnq_type_platform_send);
        if (CProcess* lower = lowerFor(port))
            lower->processSend(frame.get(), port, &encap, this, instance);
        Traffic::closeOwnEvent(instance);
    }
    m_timer.start(new CTimer<CLnqProcess>(m_interval, this, &CLnqProcess::buildAdvertisement, true));
}

void CLnqProcess::checkNativeVlan(Port::CPort* port, const CLnqNeighbor& neighbor) const
{
    const auto* switchPort = dynamic_cast<const Port::CSwitchPort*>(port);
    if (!switchPort || neighbor.getNativeVlan() == 0 || neighbor.getNativeVlan() == switchPort->getNativeVlan())
        return;
    const auto* halvo = dynamic_cast<const Device::CHalvoDevice*>(getDevice());
    CommandSet::CTerminalLine* line = halvo ? halvo->getConsoleLine() : nullptr;
    if (!line)
        return;
    line->println("");
    line->println("%LNQ-4-NATIVE_VLAN_MISMATCH: Native VLAN mismatch discovered on " + port->getName() + " ("
        + std::to_string(switchPort->getNativeVlan()) + "), with " + neighbor.getDeviceId() + " "
        + neighbor.getRemotePortId() + " (" + std::to_string(neighbor.getNativeVlan()) + ").");
    line->flushOutput();
}

void CLnqProcess::adoptNativeVlan(std::uint16_t vlan) const
{
    Device::CDevice* device = getDevice();
    if (const auto* holder = dynamic_cast<const Port::CVlanDatabaseHolder*>(device)) {
        if (auto* manager = dynamic_cast<Switching::CVlanManager*>(holder->getVlanDatabase()))
            manager->addVlan(vlan, QString());
    }
    if (auto* uplink = dynamic_cast<Port::CSwitchPort*>(device->getPort("Switch")))
        uplink->setNativeVlan(vlan);
    if (auto* pcPort = dynamic_cast<Port::CSwitchPort*>(device->getPort("PC")))
        pcPort->setAccessVlan(vlan);
}

bool CLnqProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* step)
{
    if (!m_running || !port)
        return false;
    if (const auto* routerPort = port ? port->asRouterPort() : nullptr; routerPort && !routerPort->isLnqEnabled())
        return false;
    if (const auto* switchPort = dynamic_cast<const Port::CSwitchPort*>(port); switchPort && !switchPort->isLnqEnabled())
        return false;
    const auto* frame = dynamic_cast<const CLnqFrame*>(signal);
    if (!frame) {
        Traffic::addStep(step, Steps::CLnqProcess_lnq_drop_frame);
        if (step)
            step->setDropped(true);
        return false;
    }
    Traffic::addStep(step, Steps::CLnqProcess_lnq_frame);
    if (step)
        step->setAccepted(true);

    Device::CDevice* device = getDevice();
    auto neighbor = std::make_unique<CLnqNeighbor>();
    neighbor->setVersion(frame->getVersion());
    neighbor->setTimeToLive(frame->getTimeToLive());
    neighbor->setChecksum(frame->getChecksum());
    neighbor->setLocalPort(port);
    for (int i = 0; i < frame->getTlvCount(); ++i) {
        const CLnqTypeLengthValue* tlv = frame->getTlvAt(i);
        switch (tlv->getType()) {
        case CLnqDeviceId::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_deviceid);
            if (const auto* id = dynamic_cast<const CLnqDeviceId*>(tlv))
                neighbor->setDeviceId(id->getText());
            break;
        case CLnqAddress::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_platform_address);
            if (const auto* addresses = dynamic_cast<const CLnqAddress*>(tlv)) {
                neighbor->setNumberOfAddresses(addresses->getNumberOfAddresses());
                // A count past the entries present gets the entries present.
                const int count = static_cast<int>(std::min<std::uint32_t>(
                    addresses->getNumberOfAddresses(), static_cast<std::uint32_t>(addresses->getEntryCount())));
                for (int entry = 0; entry < count; ++entry)
                    neighbor->addAddress(addresses->getEntryAt(entry)->clone());
            }
            break;
        case CLnqPortId::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_portid);
            if (const auto* id = dynamic_cast<const CLnqPortId*>(tlv))
                neighbor->setRemotePortId(id->getText());
            break;
        case CLnqCapability::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_capabilities);
            if (const auto* bits = dynamic_cast<const CLnqCapability*>(tlv))
                neighbor->setCapabilities(bits->getCapabilities());
            break;
        case CLnqSoftwareVersion::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_version);
            if (const auto* version = dynamic_cast<const CLnqSoftwareVersion*>(tlv))
                neighbor->setSoftwareVersion(version->getText());
            break;
        case CLnqPlatform::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_platform);
            if (const auto* platform = dynamic_cast<const CLnqPlatform*>(tlv))
                neighbor->setPlatform(platform->getText());
            break;
        case CLnqNativeVlan::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_native_vlan);
            if (const auto* vlan = dynamic_cast<const CLnqNativeVlan*>(tlv)) {
                neighbor->setNativeVlan(vlan->getVlan());
                if (dynamic_cast<Device::CIPPhone*>(device))
                    adoptNativeVlan(vlan->getVlan());
            }
            break;
        case CLnqVoipVlan::kType:
            Traffic::addStep(step, Steps::CLnqProcess_lnq_type_voip_vlan);
            if (const auto* vlan = dynamic_cast<const CLnqVoipVlan*>(tlv); vlan && device
                && typeid(*device) == typeid(Device::CIPPhone))
                static_cast<Device::CIPPhone*>(device)->setVoiceVlan(static_cast<std::int32_t>(vlan->getVlan()));
            break;
        default:
            break;
        }
    }
    checkNativeVlan(port, *neighbor);

    CLnqNeighbor* entry = nullptr;
    for (int i = 0; i < m_table.getNeighborCount(); ++i) {
        CLnqNeighbor* known = m_table.getNeighborAt(i);
        if (known->getDeviceId() == neighbor->getDeviceId() && known->getRemotePortId() == neighbor->getRemotePortId()
            && known->getLocalPort() == port) {
            entry = known;
            break;
        }
    }
    if (entry) {
        entry->setCapabilities(neighbor->getCapabilities());
        entry->setSoftwareVersion(neighbor->getSoftwareVersion());
        entry->setPlatform(neighbor->getPlatform());
        if (neighbor->getAddressCount() > 0) {
            entry->clearAddresses();
            for (int i = 0; i < neighbor->getAddressCount(); ++i)
                entry->addAddress(neighbor->getAddressAt(i)->clone());
        }
        Traffic::addStep(step, Steps::CLnqProcess_lnq_type_platform_known_neighbor);
        entry->getHoldTimer().cancel();
    } else {
        Traffic::addStep(step, Steps::CLnqProcess_lnq_type_platform_new_neighbor);
        entry = neighbor.release();
        m_table.addNeighbor(entry);
    }
    entry->getHoldTimer().start(new CTimer<CLnqNeighborTable, CLnqNeighbor>(
        kHoldTime, &m_table, &CLnqNeighborTable::onHoldTimer, CTimerData<CLnqNeighbor>::borrowed(entry), true));
    return true;
}

Activity::CTreeNode* CLnqProcess::compare()
{
    const Activity::CCheckItem& root = Catalogue::Lnq::itemLnq;
    const Activity::CCheckItem& enabled = Catalogue::Lnq::itemLnqEnabled;
    auto* node = new Activity::CTreeNode(Activity::eOtherClass, root.label(), root.key());
    node->addChild(new Activity::CTreeNode(Activity::eOtherClass, enabled.label(), enabled.key()));
    return node;
}

void CLnqProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    const auto* answer = dynamic_cast<const CLnqProcess*>(other);
    for (int i = 0; node && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != Catalogue::Lnq::itemLnqEnabled.key())
            continue;
        const QString expected = child->getResolvedValue();
        const QString mine = m_running ? QStringLiteral("1") : QStringLiteral("0");
        if (!expected.isEmpty())
            child->setChecked(Activity::compareWithVariable(expected, mine));
        else if (answer)
            child->setChecked(m_running == answer->m_running);
    }
}

} // namespace Lnq
