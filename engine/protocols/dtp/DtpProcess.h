#pragma once

#include "engine/core/MacAddress.h"
#include "engine/core/Pdu.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Port {
class CSwitchPort;
}

namespace Dtp {

// A trunk negotiation hello: the sender's VTP domain, its port's operational state (1 access, 0 trunk),
// configured mode and MAC address.
class CDtpFrame : public Traffic::CPdu
{
public:
    CDtpFrame() = default;
    CDtpFrame(const CDtpFrame&) = default;

    CDtpFrame* clone() const override { return new CDtpFrame(*this); }
    QString getClassName() const override { return QStringLiteral("CDtpFrame"); }
    int getSize() const override { return 2; }

    std::uint8_t getVersion() const { return m_version; }
    void setVersion(std::uint8_t version) { m_version = version; }
    const std::string& getDomain() const { return m_domain; }
    void setDomain(const std::string& domain) { m_domain = domain; }
    std::uint8_t getStatus() const { return m_status; }
    void setStatus(std::uint8_t status) { m_status = status; }
    std::int32_t getMode() const { return m_mode; }
    void setMode(std::int32_t mode) { m_mode = mode; }
    const CMacAddress& getNeighbor() const { return m_neighbor; }
    void setNeighbor(const CMacAddress& address) { m_neighbor = address; }

private:
    std::uint8_t m_version = 1;
    std::string m_domain;
    std::uint8_t m_status = 1;
    std::int32_t m_mode = 0;
    CMacAddress m_neighbor { std::string() };
};

// A neighbour heard on one port; it goes 300 s after its last hello.
class CDtpNeighbor
{
public:
    CDtpNeighbor(const CMacAddress& address, Port::CSwitchPort* port)
        : m_address(address)
        , m_port(port)
    {
    }
    CDtpNeighbor(const CDtpNeighbor&) = delete;
    CDtpNeighbor& operator=(const CDtpNeighbor&) = delete;

    const CMacAddress& getMacAddress() const { return m_address; }
    Port::CSwitchPort* getPort() const { return m_port; }
    std::int32_t getMode() const { return m_mode; }
    void setMode(std::int32_t mode) { m_mode = mode; }
    std::uint8_t getStatus() const { return m_status; }
    void setStatus(std::uint8_t status) { m_status = status; }
    const std::string& getDomain() const { return m_domain; }
    void setDomain(const std::string& domain) { m_domain = domain; }
    CTimerHandle& getTimeoutTimer() { return m_timeout; }

private:
    CMacAddress m_address;
    Port::CSwitchPort* m_port; // not owned
    std::int32_t m_mode = 0;
    std::uint8_t m_status = 1;
    std::string m_domain;
    CTimerHandle m_timeout; // destroying it cancels the timer
};

// What the process keeps of one port taking part: its neighbours (one per MAC address) and its hello timer.
class CDtpPortRecord
{
public:
    explicit CDtpPortRecord(Port::CSwitchPort* port)
        : m_port(port)
    {
    }
    CDtpPortRecord(const CDtpPortRecord&) = delete;
    CDtpPortRecord& operator=(const CDtpPortRecord&) = delete;

    // Takes ownership.
    void addNeighbor(CDtpNeighbor* neighbor) { m_neighbors.emplace_back(neighbor); }
    CDtpNeighbor* findNeighbor(const CMacAddress& address) const;
    // Deletes it; one not held is ignored.
    void removeNeighbor(CDtpNeighbor* neighbor);
    int getNeighborCount() const { return static_cast<int>(m_neighbors.size()); }
    CDtpNeighbor* getNeighborAt(int index) const
    {
        return m_neighbors.at(static_cast<std::size_t>(index)).get();
    }
    CTimerHandle& getHelloTimer() { return m_hello; }
    Port::CSwitchPort* getPort() const { return m_port; }

private:
    Port::CSwitchPort* m_port; // not owned
    std::vector<std::unique_ptr<CDtpNeighbor>> m_neighbors;
    CTimerHandle m_hello;
};

// Trunk negotiation of a switch: ports in a dynamic mode send hellos every 30 s and become trunks or access
// ports by their own mode and their one neighbour's.
class CDtpProcess : public CProcess
{
public:
    static constexpr std::int64_t kHelloInterval = 30000;
    static constexpr std::int64_t kNeighborTimeout = 300000;
    static constexpr int kTrafficType = 13;
    static constexpr std::uint32_t kColour = 0xFF0000;
    static constexpr const char* kMulticastAddress = "0100.0CCC.CCCC";

    explicit CDtpProcess(Device::CDevice* device);
    ~CDtpProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* step) override;
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // A negotiating port's line protocol coming up sends a hello; a removed port's record goes.
    void processEvent(Device::CDeviceEvent* event) override;
    // Every record goes, with its timers and neighbours.
    void reset() override;

    // Also the hello timer's callback.
    void sendHello(Port::CSwitchPort* port);
    // Decides the port's operational mode from its neighbours; false for a port in mode trunk or access.
    bool updatePortStatus(Port::CSwitchPort* port, Traffic::CFrameInstance* step);
    void onNeighborTimeout(CDtpNeighbor* neighbor);

    CDtpPortRecord* getPortRecord(const Port::CSwitchPort* port) const;
    CDtpPortRecord* addPortRecord(Port::CSwitchPort* port);
    void removePortRecord(const Port::CSwitchPort* port);
    int getPortRecordCount() const { return static_cast<int>(m_records.size()); }
    bool hasNeighbor(const Port::CSwitchPort* port) const;

private:
    std::string localDomain() const;

    CProcess* m_lower = nullptr; // not owned
    std::map<const Port::CSwitchPort*, std::unique_ptr<CDtpPortRecord>> m_records;
};

} // namespace Dtp
