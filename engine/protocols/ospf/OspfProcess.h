#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <cstdint>

namespace Port {
class CRouterPort;
}
namespace Routing {
class CRoutingProcess;
}

namespace Ospf {

class COspfMainProcess;

// One "router ospf" process: its router ID and settings. It is a routing
// protocol of the router's routing process with distance 110.
class COspfProcess : public CProcess, public Routing::CRoutingProtocol, public Activity::CComparable
{
public:
    static constexpr int kDistance = 110;
    enum DefaultInformation : std::uint32_t { kDefaultOff = 0, kDefaultOriginate = 1, kDefaultAlways = 2 };
    enum LogAdjacency : std::uint32_t { kLogOff = 0, kLogOn = 1, kLogDetail = 2 };

    COspfProcess(Device::CDevice* device, std::uint32_t processId, Routing::CRoutingProcess* routingProcess);
    ~COspfProcess() override;

    // Exactly one lower process, the router's OSPF demultiplexer.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    // Back to the settings of a new process; the router ID and process ID stay.
    void reset() override;

    int getProtocolType() const override { return 2; }

    std::uint32_t getProcessId() const { return m_processId; }
    CIpAddress getRouterId() const { return m_routerId; }
    void setRouterId(const CIpAddress& id) { m_routerId = id; }
    COspfMainProcess* getMainProcess() const { return m_main; }

    void setDefaultInformationOriginate(std::uint32_t mode);
    std::uint32_t getDefaultInformationOriginate() const { return m_defaultInformation; }
    void setLogAdjacencyChanges(std::uint32_t mode) { m_logAdjacency = mode; }
    std::uint32_t getLogAdjacencyChanges() const { return m_logAdjacency; }
    void setPassiveInterfaceDefault(bool on) { m_passiveDefault = on; }
    bool isPassiveInterfaceDefault() const { return m_passiveDefault; }
    // Stores the port's passive flag for this process; an equal value changes nothing.
    void setPassiveInterface(Port::CRouterPort* port, bool passive);

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node);

    // The next sequence number of a message-digest packet; it only grows until reset.
    std::uint32_t takeCryptoSequenceNumber() { return m_cryptoSequence++; }
    std::uint32_t getCryptoSequenceNumber() const { return m_cryptoSequence; }

private:
    CIpAddress m_routerId;
    std::uint32_t m_processId;
    bool m_passiveDefault = false;
    std::uint32_t m_defaultInformation = kDefaultOff;
    std::uint32_t m_logAdjacency = kLogOn;
    COspfMainProcess* m_main = nullptr; // the only lower process, not owned
    std::uint32_t m_cryptoSequence = 1;
};

} // namespace Ospf
