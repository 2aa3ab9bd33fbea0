#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Port {
class CRouterPort;
}
namespace Routing {
class CRoutingProcess;
}

namespace Ospf {

class COspfProcess;

// The router's OSPF demultiplexer: protocol 89 of the routing process, the
// "router ospf" processes above it, their router IDs and the debug flags.
class COspfMainProcess : public CProcess, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    COspfMainProcess(Device::CDevice* router, Routing::CRoutingProcess* routingProcess);
    ~COspfMainProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Passes a process's packet down to the routing process.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent*) override { }
    // Removes every process, first created first.
    void reset() override;

    // False when the ID is taken or no router ID can be chosen.
    bool addProcess(std::uint32_t processId);
    bool removeProcess(std::uint32_t processId);
    COspfProcess* findProcess(std::uint32_t processId) const;
    // The first process in one of whose areas the port runs; 0 when none.
    std::uint32_t findProcessIdForPort(const Port::CRouterPort* port) const;
    int getProcessCount() const { return static_cast<int>(m_processes.size()); }
    COspfProcess* getProcessAt(int index) const
    {
        return m_processes.at(static_cast<std::size_t>(index)).get();
    }

    // The highest address of a switched-on loopback, else of any switched-on
    // router port, that no other process uses; 0.0.0.0 when there is none.
    CIpAddress chooseRouterId();

    bool isAdjacencyDebugOn() const { return m_adjacencyDebug; }
    bool isEventsDebugOn() const { return m_eventsDebug; }
    bool isSpfDebugOn() const { return m_spfDebug; }
    void setAdjacencyDebug(bool on) { m_adjacencyDebug = on; }
    void setEventsDebug(bool on) { m_eventsDebug = on; }
    void setSpfDebug(bool on) { m_spfDebug = on; }

    Routing::CRoutingProcess* getRoutingProcess() const { return m_routingProcess; }

    // The "OSPF" check tree: one child per process, in creation order.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    // Applies each child to the existing process of its ID; creates none.
    void populate(Activity::CTreeNode* node) override;

private:
    CIpAddress bestAddress(bool loopbacksOnly) const;

    Routing::CRoutingProcess* m_routingProcess; // not owned
    CProcess* m_lower = nullptr; // not owned
    std::map<std::uint32_t, COspfProcess*> m_processMap;
    std::vector<std::unique_ptr<COspfProcess>> m_processes;
    std::vector<CIpAddress> m_routerIdsInUse;
    bool m_adjacencyDebug = false;
    bool m_eventsDebug = false;
    bool m_spfDebug = false;
};

} // namespace Ospf
