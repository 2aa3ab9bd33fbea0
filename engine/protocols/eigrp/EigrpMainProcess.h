/*
 * Declares the parent of the per-AS EIGRP processes, which also takes part in activity comparison
 * and population. Callers add, find and remove autonomous systems by number, and the process
 * pointers they get back stay owned here. Such a pointer is therefore good only until
 * removeProcess or reset.
 */
#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Routing {
class CRoutingProcess;
}

namespace Eigrp {

class CEigrpProcess;

// The router's EIGRP demultiplexer: protocol 88 of the routing process, one EIGRP process per autonomous
// system above it.
class CEigrpMainProcess : public CProcess, public Activity::CComparable, public Activity::CInitialPopulator
{
public:
    CEigrpMainProcess(Device::CDevice* router, Routing::CRoutingProcess* routingProcess);
    ~CEigrpMainProcess() override;

    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    // Nothing to do here: addProcess registers each per-AS process as a device listener of its
    // own.
    void processEvent(Device::CDeviceEvent*) override { }
    void reset() override;

    bool addProcess(std::uint32_t asNumber);
    bool removeProcess(std::uint32_t asNumber);
    CEigrpProcess* findProcess(std::uint32_t asNumber) const;
    int getProcessCount() const { return static_cast<int>(m_processes.size()); }
    // An index outside the list throws std::out_of_range; a negative one turns into a huge
    // unsigned value and throws too.
    CEigrpProcess* getProcessAt(int index) const { return m_processes.at(static_cast<std::size_t>(index)).get(); }

    void setDebugFsm(bool on);
    void setDebugPackets(bool on);
    bool isDebugFsm() const { return m_debugFsm; }
    bool isDebugPackets() const { return m_debugPackets; }

    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    Routing::CRoutingProcess* getRoutingProcess() const { return m_routingProcess; }

private:
    Routing::CRoutingProcess* m_routingProcess; // not owned
    // Null until init, and processSend returns false while it is.
    CProcess* m_lower = nullptr; // not owned
    // Finds the receiver of a packet; its pointers lead into m_processes, so both must change
    // together.
    std::map<std::uint32_t, CEigrpProcess*> m_processMap;
    std::vector<std::unique_ptr<CEigrpProcess>> m_processes;
    bool m_debugFsm = false;
    bool m_debugPackets = false;
};

} // namespace Eigrp
