#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/protocols/lnq/LnqFrames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Lnq {

class CLnqNeighborTable;

// One neighbour heard on one local port.
class CLnqNeighbor
{
public:
    CLnqNeighbor() = default;
    CLnqNeighbor(const CLnqNeighbor&) = delete;
    CLnqNeighbor& operator=(const CLnqNeighbor&) = delete;
    // The hold timer goes with it.
    ~CLnqNeighbor();

    std::uint8_t getVersion() const { return m_version; }
    void setVersion(std::uint8_t version) { m_version = version; }
    std::uint8_t getTimeToLive() const { return m_timeToLive; }
    void setTimeToLive(std::uint8_t ttl) { m_timeToLive = ttl; }
    std::uint16_t getChecksum() const { return m_checksum; }
    void setChecksum(std::uint16_t checksum) { m_checksum = checksum; }
    const std::string& getDeviceId() const { return m_deviceId; }
    void setDeviceId(const std::string& id) { m_deviceId = id; }
    std::uint32_t getNumberOfAddresses() const { return m_addressCount; }
    void setNumberOfAddresses(std::uint32_t count) { m_addressCount = count; }
    int getAddressCount() const { return static_cast<int>(m_addresses.size()); }
    const CLnqAddressPacket* getAddressAt(int index) const { return m_addresses.at(static_cast<std::size_t>(index)).get(); }
    // Takes ownership.
    void addAddress(CLnqAddressPacket* entry) { m_addresses.emplace_back(entry); }
    void clearAddresses() { m_addresses.clear(); }
    const std::string& getRemotePortId() const { return m_remotePortId; }
    void setRemotePortId(const std::string& id) { m_remotePortId = id; }
    Port::CPort* getLocalPort() const { return m_localPort; }
    void setLocalPort(Port::CPort* port) { m_localPort = port; }
    std::uint8_t getCapabilities() const { return m_capabilities; }
    void setCapabilities(std::uint8_t bits) { m_capabilities = bits; }
    const std::string& getSoftwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const std::string& text) { m_softwareVersion = text; }
    const std::string& getPlatform() const { return m_platform; }
    void setPlatform(const std::string& text) { m_platform = text; }
    std::uint16_t getNativeVlan() const { return m_nativeVlan; }
    void setNativeVlan(std::uint16_t vlan) { m_nativeVlan = vlan; }
    CTimerHandle& getHoldTimer() { return m_holdTimer; }
    // Time left until the entry goes, in ms.
    std::uint64_t getRemainingHoldTime() const { return m_holdTimer.getRemainingTime(); }

private:
    std::uint8_t m_version = 0;
    std::uint8_t m_timeToLive = 0;
    std::uint16_t m_checksum = 0;
    std::string m_deviceId;
    std::uint32_t m_addressCount = 0;
    std::vector<std::unique_ptr<CLnqAddressPacket>> m_addresses;
    std::string m_remotePortId;
    Port::CPort* m_localPort = nullptr; // not owned
    std::uint8_t m_capabilities = 0;
    std::string m_softwareVersion;
    std::string m_platform;
    std::uint16_t m_nativeVlan = 0;
    CTimerHandle m_holdTimer; // destroying it cancels the timer
};

// The neighbours in the order they were first heard; it owns them.
class CLnqNeighborTable
{
public:
    CLnqNeighborTable() = default;
    CLnqNeighborTable(const CLnqNeighborTable&) = delete;
    CLnqNeighborTable& operator=(const CLnqNeighborTable&) = delete;

    // Takes ownership.
    void addNeighbor(CLnqNeighbor* neighbor);
    // Deletes it; one not held is ignored.
    void removeNeighbor(CLnqNeighbor* neighbor);
    void clear() { m_neighbors.clear(); }
    int getNeighborCount() const { return static_cast<int>(m_neighbors.size()); }
    CLnqNeighbor* getNeighborAt(int index) const { return m_neighbors.at(static_cast<std::size_t>(index)).get(); }
    // Forgets every neighbour heard on the port (the port is going away).
    void removeNeighborsOn(const Port::CPort* port);

    void onHoldTimer(CLnqNeighbor* neighbor) { removeNeighbor(neighbor); }

private:
    std::vector<std::unique_ptr<CLnqNeighbor>> m_neighbors;
};

// Neighbour discovery of a device that runs the operating system: it advertises the device out of each
// eligible port every minute and keeps the table of what it hears.
class CLnqProcess : public CPortMappedProcess,
                    public Device::CNeighbourDiscovery,
                    public Activity::CComparable,
                    public Activity::CInitialPopulator
{
public:
    static constexpr std::int64_t kAdvertisementInterval = 60000;
    static constexpr std::int64_t kHoldTime = 180000;
    static constexpr std::int64_t kStartDelay = 1;
    static constexpr int kTrafficType = 6;
    static constexpr std::uint32_t kColour = 0x28A3C2; // 40, 163, 194
    static constexpr const char* kMulticastAddress = "0100.0CCC.CCCC";

    explicit CLnqProcess(Device::CDevice* device);
    ~CLnqProcess() override;

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    void start();
    void stop();
    void startDiscovery() override { start(); }
    void stopDiscovery() override { stop(); }
    bool isRunning() const { return m_running; }

    // "LNQ" with "LNQ Enabled", whether the process runs; the initial set-up changes nothing.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode*) override { }

    // The advertisement timer's callback.
    void buildAdvertisement();
    // The advertisement this device sends on the port (owned by the caller).
    CLnqFrame* createAdvertisement(Port::CPort* port) const;

    CLnqNeighborTable& getNeighborTable() { return m_table; }
    const CLnqNeighborTable& getNeighborTable() const { return m_table; }
    std::int64_t getAdvertisementInterval() const { return m_interval; }
    std::int64_t getHoldTime() const { return m_holdTime; }
    bool isAdvertisementPending() const { return m_timer.isPending(); }

private:
    void restartTimer(std::int64_t delay);
    bool isEligible(Port::CPort* port) const;
    CProcess* lowerFor(Port::CPort* port) const;
    void checkNativeVlan(Port::CPort* port, const CLnqNeighbor& neighbor) const;
    void adoptNativeVlan(std::uint16_t vlan) const;

    std::int64_t m_interval = kAdvertisementInterval;
    std::int64_t m_holdTime = kHoldTime;
    CLnqNeighborTable m_table;
    CTimerHandle m_timer;
    bool m_running = false;
    bool m_listening = false;
};

} // namespace Lnq
