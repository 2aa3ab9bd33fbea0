#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/dhcp/DhcpPool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Port {
class CHostPort;
}

namespace Dhcp {

class CDhcpPacket;

// A device's DHCP server, above UDP port 67: answers Discover with an Offer and Request with an Ack from the
// pool of the receiving port's network, and forgets a client on Release. Bindings live in the pools; there are
// no lease times.
class CDhcpServerProcess : public CProcess,
                           public Device::CSavedProcess,
                           public Device::CDhcpPoolHolder,
                           public Activity::CComparable,
                           public Activity::CInitialPopulator
{
public:
    static constexpr char kClassName[] = "Dhcp::CDhcpServerProcess";
    static constexpr std::uint32_t kServerPort = 67;
    static constexpr std::uint32_t kClientPort = 68;

    explicit CDhcpServerProcess(Device::CDevice* device);
    ~CDhcpServerProcess() override;

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // No pools and no excluded ranges; the enabled flag stays.
    void reset() override;

    // Registers at, or leaves, UDP port 67.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // The pool of that name, made when missing.
    CDhcpPool* createPool(const std::string& name);
    void addPool(const std::string& name) override { createPool(name); }
    // Null when there is none.
    CDhcpPool* findPool(const std::string& name) const;
    // False when there is none.
    bool removePool(const std::string& name);
    int getPoolCount() const { return static_cast<int>(m_pools.size()); }
    // Throws std::out_of_range outside the list.
    CDhcpPool* getPoolAt(int index) const;

    // Both ends included; a pair listed already is not added again.
    void addExcludedRange(const CIpAddress& low, const CIpAddress& high);
    void removeExcludedRange(const CIpAddress& low, const CIpAddress& high);
    int getExcludedRangeCount() const { return static_cast<int>(m_excluded.size()); }
    // Throws std::out_of_range outside the list.
    std::pair<CIpAddress, CIpAddress> getExcludedRangeAt(int index) const;

    // The address to give for a request (invalid for none): the requested one when it is in the pool's
    // network, else the pool's next; excluded addresses and those another device's port holds are passed by.
    CIpAddress chooseAddress(const CIpAddress& requested, CDhcpPool& pool, const std::string& clientMac);

    // DHCP_SERVER: the enabled flag and the pools.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error) override;

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

private:
    CDhcpPool* poolFor(const Port::CHostPort* port) const;
    bool isExcluded(const CIpAddress& address) const;
    bool isServerForm() const;
    void handleDiscover(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame);
    void handleRequest(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame);
    void handleRelease(CDhcpPacket* packet, Port::CHostPort* port, Traffic::CFrameInstance* frame);
    void reply(std::uint8_t op, const CDhcpPacket& received, const CIpAddress& address, const CDhcpPool& pool,
        Port::CHostPort* port, Traffic::CFrameInstance* frame);

    std::vector<std::pair<CIpAddress, CIpAddress>> m_excluded; // low, high
    std::vector<std::unique_ptr<CDhcpPool>> m_pools;
    bool m_enabled = true;
};

} // namespace Dhcp
