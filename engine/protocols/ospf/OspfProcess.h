#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/IpNetwork.h"
#include "engine/core/Process.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Port {
class CRouterPort;
}
namespace Routing {
class CRoutingProcess;
}
namespace Traffic {
class CFlowChartNode;
}

namespace Ospf {

class COspfArea;
class COspfMainProcess;
class COspfNeighbor;
class COspfPacket;
class COspfRoutingEntry;

// A network statement: the area and the address and wildcard as given.
struct COspfNetworkStatement
{
    CIpAddress areaId;
    CIpNetwork network;
};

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
    void processEvent(Device::CDeviceEvent* event) override;
    // Back to the settings of a new process; areas and routes go, the router ID and process ID stay.
    void reset() override;

    int getProtocolType() const override { return 2; }
    void reinstallRoutes() override;
    void reinstallRoute(const CIpAddress& address, const CIpAddress& mask) override;
    void onRouteChanged(Routing::CRoutingEntry* route, bool defaultCandidate) override;
    void onStaticRouteAdded() override;
    void onStaticRouteRemoved() override;
    void onRouteRemoved(const CIpAddress& address, const CIpAddress& mask) override;
    Routing::CRoutingEntry* findOwnRoute(const Routing::CRoutingEntry& copy) const override;

    COspfArea* findArea(const CIpAddress& areaId) const;
    COspfArea* findAreaByNumber(std::uint32_t number) const;
    void removeArea(const CIpAddress& areaId);
    bool setAreaAuthentication(const CIpAddress& areaId, std::uint32_t code);
    int getAreaCount() const { return static_cast<int>(m_areas.size()); }
    COspfArea* getAreaAt(int index) const { return m_areas.at(static_cast<std::size_t>(index)).get(); }
    std::pair<CIpAddress, std::uint32_t> getAreaSettingsAt(int index) const;
    void addNetwork(const COspfNetworkStatement& statement);
    void removeNetwork(const COspfNetworkStatement& statement);
    int getNetworkStatementCount() const;
    COspfNetworkStatement getNetworkStatementAt(int index) const;
    unsigned getNeighborCount() const;
    COspfNeighbor* getNeighborAt(unsigned index) const;

    bool isPortActive(const Port::CRouterPort* port) const;
    bool runsOnPort(const Port::CRouterPort* port) const;
    bool coversPort(const CIpAddress& address, const CIpAddress& mask) const;
    void onInterfaceUp(Port::CRouterPort* port);
    void resetInterface(Port::CRouterPort* port);
    void calculateRoutes(const CIpAddress& areaId);
    int getInstalledRouteCount() const { return static_cast<int>(m_routes.size()); }
    COspfRoutingEntry* getInstalledRouteAt(int index) const { return m_routes.at(static_cast<std::size_t>(index)).get(); }

    // Debug output: the OSPF time stamp, then the text, when enabled.
    void debug(bool enabled, const std::string& text) const;
    bool isEventsDebugOn() const;
    bool isAdjacencyDebugOn() const;
    // Sends a packet this router originates on the port, as its own event-list
    // entry: the steps (the second may be null), the send, event 6002.
    bool sendOwnPacket(COspfPacket& packet, Port::CRouterPort* port, const CIpAddress& destination,
        const Traffic::CFlowChartNode& step, const Traffic::CFlowChartNode* second);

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
    std::vector<std::unique_ptr<COspfArea>> m_areas;
    COspfMainProcess* m_main = nullptr; // the only lower process, not owned
    std::uint32_t m_cryptoSequence = 1;
    std::vector<std::unique_ptr<COspfRoutingEntry>> m_routes;

    void deleteAreas();
    void removeRoutes();
    // Withdraws the installed routes that match, e.g. those of a removed area or through a removed port.
    void removeRoutesWhere(const std::function<bool(const COspfRoutingEntry&)>& matches);
    void originateExternal(bool originate);
    void interfaceDownEverywhere(Port::CRouterPort* port);
};

} // namespace Ospf
