#include "engine/devices/Network.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"

#include <algorithm>
#include <utility>
#include <atomic>
#include <stdexcept>

namespace {

std::atomic<CNetwork*> g_currentNetwork { nullptr };

template <class T> bool eraseFirst(std::vector<T*>& list, const T* item)
{
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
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
    while (!m_devices.empty()) {
        Device::CDevice* device = m_devices.front();
        removeDevice(device);
        // Only a device the network could not remove is still first; it is not ours to delete then.
        if (!m_devices.empty() && m_devices.front() == device)
            m_devices.erase(m_devices.begin());
    }
    // The network owns its cables: one left with no end on any device (drawn, then unplugged) is still ours.
    for (Link::CLink* link : std::exchange(m_links, {}))
        if (!isWirelessMedium(link))
            delete link;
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
    std::vector<Device::CDevice*>& sameType = typed->second;
    if (std::find(sameType.begin(), sameType.end(), device) != sameType.end())
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    m_devices.push_back(device);
    sameType.push_back(device);
    // A device made while another network was current (reading an activity's answer network) registered
    // its antennas there: they belong to the medium of the network that holds the device.
    for (int i = 0; i < device->getPortCount(); ++i) {
        Link::CAntenna* antenna = device->getPortAt(i)->getAntenna();
        if (antenna && antenna->getNetwork() && antenna->getNetwork() != this)
            antenna->joinNetwork(this, device->getPosition());
    }
    if (!device->getName().isEmpty())
        return;
    std::int32_t& counter = m_nameCounters[typed->first];
    const QString stem = device->getTranslatedTypeName();
    QString candidate;
    do {
        const auto number = static_cast<std::uint32_t>(counter++);
        candidate = stem + QString::number(number);
    } while (getDevice(candidate));
    device->setName(candidate);
}

void CNetwork::removeDevice(Device::CDevice* device)
{
    if (!device)
        return;
    const auto typed = m_devicesByType.find(device->getDeviceType());
    if (typed == m_devicesByType.end())
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    for (std::size_t i = m_links.size(); i-- > 0;) {
        if (i >= m_links.size())
            continue; // a cable's removal took others with it
        auto* cable = dynamic_cast<Link::CCable*>(m_links[i]);
        if (!cable)
            continue;
        const Port::CPort* a = cable->getFromPort();
        const Port::CPort* b = cable->getToPort();
        if ((a && a->getDevice() == device) || (b && b->getDevice() == device))
            removeLink(cable);
    }
    const bool listed = eraseFirst(m_devices, device);
    eraseFirst(typed->second, device);
    // A device this network does not list belongs elsewhere.
    if (listed)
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
    for (Device::CDevice* device : m_devices) {
        if (device->getName() == name)
            return device;
    }
    return nullptr;
}

void CNetwork::clearDevices()
{
    m_devices.clear();
}

void CNetwork::addLink(Link::CLink* link)
{
    if (!link || std::find(m_links.begin(), m_links.end(), link) != m_links.end())
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    m_links.push_back(link);
}

void CNetwork::removeLink(Link::CLink* link)
{
    if (!link)
        return;
    Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
    if (!eraseFirst(m_links, link))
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
    if (antenna && !hasAntenna(antenna))
        m_antennas.push_back(antenna);
}

bool CNetwork::hasAntenna(const Link::CAntenna* antenna) const
{
    return std::find(m_antennas.begin(), m_antennas.end(), antenna) != m_antennas.end();
}

void CNetwork::removeAntenna(Link::CAntenna* antenna)
{
    eraseFirst(m_antennas, antenna);
}

void CNetwork::removeAntennaAt(unsigned int index)
{
    if (index < m_antennas.size())
        m_antennas.erase(m_antennas.begin() + index);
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
