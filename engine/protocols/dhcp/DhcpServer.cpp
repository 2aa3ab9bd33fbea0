#include "engine/protocols/dhcp/DhcpServer.h"

#include <QtCore/QString>

namespace Dhcp {

CDhcpServerProcess::CDhcpServerProcess(Device::CDevice* device)
    : CStandInSavedProcess(kClassName, device, QStringLiteral("DHCP_SERVER"))
{
}

CDhcpServerProcess::~CDhcpServerProcess() = default;

CDhcpPool* CDhcpServerProcess::createPool(const std::string& name)
{
    if (CDhcpPool* pool = findPool(name))
        return pool;
    m_pools.push_back(std::make_unique<CDhcpPool>(name));
    return m_pools.back().get();
}

CDhcpPool* CDhcpServerProcess::findPool(const std::string& name) const
{
    for (const auto& pool : m_pools) {
        if (pool->getName() == name)
            return pool.get();
    }
    return nullptr;
}

bool CDhcpServerProcess::removePool(const std::string& name)
{
    for (auto it = m_pools.begin(); it != m_pools.end(); ++it) {
        if ((*it)->getName() == name) {
            m_pools.erase(it);
            return true;
        }
    }
    return false;
}

CDhcpPool* CDhcpServerProcess::getPoolAt(int index) const
{
    if (index < 0 || index >= getPoolCount())
        return nullptr;
    return m_pools[static_cast<std::size_t>(index)].get();
}

} // namespace Dhcp
