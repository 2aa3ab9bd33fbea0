#include "engine/devices/Network.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"

#include <algorithm>
#include <utility>
#include <atomic>
#include <charconv>
#include <stdexcept>

namespace {

std::atomic<CNetwork*> g_currentNetwork { nullptr };

// The stem followed by the number in decimal, built in one allocation.
QString numberedName(const QString& stem, std::uint32_t number)
{
    char digits[10];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto length = static_cast<qsizetype>(end - digits);
    QString name;
    name.reserve(stem.size() + length);
    name.append(stem);
    name.append(QLatin1String(digits, length));
    return name;
}

bool isWirelessMedium(const Link::CLink* link)
{
    return link->getLinkType() == Link::eOmnidirectional;
}

} // namespace

CNetwork::CNetwork()
{
    for (int type = 0; type < Device::kDeviceTypeCount; ++type) {
        m_devicesByType[type];
        m_nameCounters[type] = 0;
    }
}

CNetwork::~CNetwork()
{
    CNetwork* self = this;
    g_currentNetwork.compare_exchange_strong(self, nullptr);
    // One pause for the whole network, not one per device, and one pass: the indexes are dropped whole
    // instead of being kept up to date for a network that is going.
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    std::vector<Device::CDevice*> devices;
    devices.reserve(m_devices.size());
    m_devices.forEach([&](Device::CDevice* device) {
        // Only a device of a kind the network lists is ours to delete.
        if (m_devicesByType.count(device->getDeviceType()))
            devices.push_back(device);
    });
    const std::vector<Link::CLink*> links = m_links.items();
    m_devices.clear();
    m_devicesByType.clear();
    m_names.clear();
    m_numberedNames.clear();
    m_links.clear();
    // Cables go first, last added first, so no device is deleted with a cable still plugged in. The network
    // owns every cable, one left with no end on any device (drawn, then unplugged) too.
    for (auto link = links.rbegin(); link != links.rend(); ++link)
        if (!isWirelessMedium(*link))
            delete *link;
    for (Device::CDevice* device : devices) {
        device->m_network = nullptr;
        delete device;
    }
}

CNetwork* CNetwork::currentNetwork()
{
    return g_currentNetwork.load(std::memory_order_acquire);
}

void CNetwork::setCurrentNetwork(CNetwork* network)
{
    g_currentNetwork.store(network, std::memory_order_release);
}

void CNetwork::addDevice(Device::CDevice* device)
{
    if (!device)
        return;
    const auto typed = m_devicesByType.find(device->getDeviceType());
    if (typed == m_devicesByType.end())
        return;
    if (typed->second.contains(device))
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    m_devices.append(device);
    typed->second.append(device);
    // A device made while another network was current (reading an activity's answer network) registered
    // its antennas there: they belong to the medium of the network that holds the device.
    for (int i = 0; i < device->getPortCount(); ++i) {
        Link::CAntenna* antenna = device->getPortAt(i)->getAntenna();
        if (antenna && antenna->getNetwork() && antenna->getNetwork() != this)
            antenna->joinNetwork(this, device->getPosition());
    }
    if (device->getName().isEmpty()) {
        // Each number is tried once in the network's life, each try one bit test in the index of numbered
        // names: naming stays linear, and cheap, however many devices the file brought.
        std::int32_t& counter = m_nameCounters[typed->first];
        const auto next = [&counter] {
            const auto number = static_cast<std::uint32_t>(counter);
            counter = static_cast<std::int32_t>(number + 1);
            return number;
        };
        const QString stem = device->getTranslatedTypeName();
        if (Device::CNumberedNames::isPlainStem(stem)) {
            const Device::CNumberedNames::CNumbers* taken = m_numberedNames.find(stem);
            std::uint32_t number = next();
            while (taken && taken->contains(number))
                number = next();
            device->setName(numberedName(stem, number));
        } else {
            // A stem ending in a digit runs into its number ("X1" and 2 make "X12"): compare whole names.
            QString candidate;
            do
                candidate = numberedName(stem, next());
            while (m_names.contains(SNameKey(candidate)));
            device->setName(candidate);
        }
    }
    device->m_network = this;
    indexName(device);
}

void CNetwork::removeCablesOf(Device::CDevice* device)
{
    // The device's ports lead to its cables; the far ends of those are compared as well, as a cable may hold
    // the device at either end.
    std::vector<Link::CLink*> cables;
    for (int i = 0; i < device->getPortCount(); ++i) {
        const Port::CPort* port = device->getPortAt(i);
        Link::CLink* link = port ? port->getLink() : nullptr;
        if (!link || !m_links.contains(link) || std::find(cables.begin(), cables.end(), link) != cables.end())
            continue;
        const auto* cable = dynamic_cast<const Link::CCable*>(link);
        if (!cable)
            continue;
        const Port::CPort* a = cable->getFromPort();
        const Port::CPort* b = cable->getToPort();
        if ((a && a->getDevice() == device) || (b && b->getDevice() == device))
            cables.push_back(link);
    }
    std::sort(cables.begin(), cables.end(),
        [this](const Link::CLink* x, const Link::CLink* y) { return m_links.before(y, x); });
    for (Link::CLink* cable : cables)
        removeLink(cable); // a cable's removal may have taken another with it: removeLink ignores that one
}

void CNetwork::removeDevice(Device::CDevice* device)
{
    if (!device)
        return;
    const auto typed = m_devicesByType.find(device->getDeviceType());
    if (typed == m_devicesByType.end())
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    removeCablesOf(device);
    const bool listed = m_devices.remove(device);
    typed->second.remove(device);
    // A device this network does not list belongs elsewhere.
    if (!listed)
        return;
    unindexName(device, device->getName());
    device->m_network = nullptr;
    delete device;
}

Device::CDevice* CNetwork::getDeviceByIndex(unsigned int index) const
{
    return m_devices.at(index);
}

unsigned int CNetwork::getDeviceCount(int type) const
{
    const auto typed = m_devicesByType.find(type);
    return typed == m_devicesByType.end() ? 0 : static_cast<unsigned int>(typed->second.size());
}

Device::CDevice* CNetwork::getDeviceAt(int type, unsigned int index) const
{
    const auto typed = m_devicesByType.find(type);
    if (typed == m_devicesByType.end() || index >= typed->second.size())
        return nullptr;
    return typed->second[index];
}

Device::CDevice* CNetwork::getDevice(const QString& name) const
{
    const auto named = m_names.find(SNameKey(name));
    if (named == m_names.end() || named->second.empty())
        return nullptr;
    Device::CDevice* first = named->second.front();
    for (Device::CDevice* device : named->second)
        if (m_devices.before(device, first))
            first = device;
    return first;
}

Port::CHostPort* CNetwork::findHostPortByIp(const CIpAddress& address) const
{
    for (Device::CDevice* device : m_devices) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            auto* port = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            if (port && port->getIpAddress() == address)
                return port;
        }
    }
    return nullptr;
}

void CNetwork::clearDevices()
{
    for (Device::CDevice* device : m_devices)
        if (device->m_network == this)
            device->m_network = nullptr;
    m_devices.clear();
    m_names.clear();
    m_numberedNames.clear();
}

void CNetwork::indexName(Device::CDevice* device)
{
    auto& devices = m_names[SNameKey(device->getName())];
    devices.push_back(device);
    if (devices.size() == 1)
        m_numberedNames.insert(device->getName());
}

void CNetwork::unindexName(Device::CDevice* device, const QString& name)
{
    const auto named = m_names.find(SNameKey(name));
    if (named == m_names.end())
        return;
    auto& devices = named->second;
    const auto it = std::find(devices.begin(), devices.end(), device);
    if (it != devices.end())
        devices.erase(it);
    if (devices.empty()) {
        m_numberedNames.remove(name);
        m_names.erase(named);
    }
}

void CNetwork::deviceRenamed(Device::CDevice* device, const QString& former)
{
    if (!m_devices.contains(device))
        return;
    unindexName(device, former);
    indexName(device);
}

void CNetwork::addLink(Link::CLink* link)
{
    if (!link || m_links.contains(link))
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    m_links.append(link);
}

void CNetwork::removeLink(Link::CLink* link)
{
    if (!link)
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    if (!m_links.remove(link))
        return;
    if (!isWirelessMedium(link))
        delete link;
}

Link::CLink* CNetwork::getLinkAt(unsigned int index) const
{
    return m_links.at(index);
}

void CNetwork::addAntenna(Link::CAntenna* antenna)
{
    m_antennas.append(antenna);
}

bool CNetwork::hasAntenna(const Link::CAntenna* antenna) const
{
    return m_antennas.contains(antenna);
}

void CNetwork::removeAntenna(Link::CAntenna* antenna)
{
    m_antennas.remove(antenna);
}

void CNetwork::removeAntennaAt(unsigned int index)
{
    if (index < m_antennas.size())
        m_antennas.remove(m_antennas.at(index));
}

Link::CAntenna* CNetwork::getAntennaAt(unsigned int index) const
{
    return m_antennas.at(index);
}

std::int32_t CNetwork::getNameCounter(int type) const
{
    const auto it = m_nameCounters.find(type);
    return it == m_nameCounters.end() ? 0 : it->second;
}
