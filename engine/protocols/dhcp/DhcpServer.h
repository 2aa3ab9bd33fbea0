#pragma once

#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/dhcp/DhcpPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Dhcp {

// A device's DHCP server, as far as its configuration goes: the pools by name, in the order made. It does not
// answer requests yet; what it reads from a file it keeps and writes back unchanged.
class CDhcpServerProcess : public Device::CStandInSavedProcess, public Device::CDhcpPoolHolder
{
public:
    static constexpr char kClassName[] = "Dhcp::CDhcpServerProcess";

    explicit CDhcpServerProcess(Device::CDevice* device);
    ~CDhcpServerProcess() override;

    // Power-off: the pools go with the running configuration.
    void reset() override { m_pools.clear(); }

    // The pool of that name, made when missing.
    CDhcpPool* createPool(const std::string& name);
    void addPool(const std::string& name) override { createPool(name); }
    // Null when there is none.
    CDhcpPool* findPool(const std::string& name) const;
    // False when there is none.
    bool removePool(const std::string& name);
    int getPoolCount() const { return static_cast<int>(m_pools.size()); }
    // Null outside the list.
    CDhcpPool* getPoolAt(int index) const;

private:
    std::vector<std::unique_ptr<CDhcpPool>> m_pools;
};

} // namespace Dhcp
