#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/protocols/switching/StpFrame.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>

namespace Ethernet {
class CEthernetEncapProcess;
}
namespace Port {
class CSwitchPort;
}
namespace Traffic {
class CFlowChartNode;
}

namespace Stp {

class CStpMainProcess;
class CStpProcess;

// What one spanning-tree instance keeps of one of its ports.
class CStpPortData
{
public:
    enum EState : int { eDisabled = 0, eBlocking = 1, eListening = 2, eLearning = 3, eForwarding = 4 };

    virtual ~CStpPortData() = default;

    static const char* stateText(int state);
    // "(FWD/Mycost:19/MyRPC:0/D-Root:.../D-Bridge:.../1/1)"
    QString toString() const;

    Port::CSwitchPort* port = nullptr; // not owned
    std::uint32_t portId = 0;
    int state = eBlocking;
    int pathCost = 0;
    CStpId designatedRoot;
    std::uint32_t designatedCost = 0;
    CStpId designatedBridge;
    std::uint32_t designatedPort = 0;
    bool topologyChangeAck = false;
    bool configPending = false;
    bool changeDetection = true;
    CTimerHandle messageAgeTimer;
    CTimerHandle forwardDelayTimer;
    CTimerHandle holdTimer;
};

// The spanning tree of one VLAN: elects the root, the root port and the designated ports, moves ports
// through listening and learning to forwarding on timers, runs topology change notification and writes each
// port's state for its VLAN into the switch port. The device's main process is its only lower process.
class CStpProcess : public CProcess
{
public:
    static constexpr std::int64_t kHelloTime = 2000;
    static constexpr std::int64_t kMaxAge = 20000;
    static constexpr std::int64_t kForwardDelay = 15000;
    static constexpr std::int64_t kHoldTime = 1000;
    static constexpr std::int64_t kTopologyChangeTime = 35000;
    static constexpr std::int64_t kShortAgeing = 15000;

    CStpProcess(Device::CDevice* device, int vlan);
    ~CStpProcess() override;

    // No higher and exactly one lower process; starts as root.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    // Line protocol up (2) joins a port, down (3) takes it out.
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    // The configured priority; the VLAN is added.
    bool setPriority(int priority);
    CStpId getBridgeId() const;
    CStpId getRootId() const { return m_rootId; }
    bool isRoot() const { return m_rootId == getBridgeId(); }
    bool hasPort(const Port::CPort* port) const;
    const CStpPortData* getPortData(const Port::CPort* port) const;
    Port::CSwitchPort* getRootPort() const { return m_rootPort; }
    std::uint32_t getRootPathCost() const { return m_rootPathCost; }
    int getVlan() const { return m_vlan; }
    int getBridgePriority() const { return m_bridgePriority; }
    bool isTopologyChange() const { return m_topologyChange; }
    QString formatPortLine() const;

    // 100 for 10 Mbit/s, 19 for 100, 4 for 1000, else 0.
    static int pathCostFor(std::uint32_t bandwidth);

private:
    CStpPortData* find(const Port::CPort* port) const;
    bool isDesignated(const CStpPortData& record) const;
    bool supersedes(const CStpFrame& bpdu, const CStpPortData& record) const;
    void recordConfiguration(const CStpFrame& bpdu, CStpPortData& record);
    void configurationUpdate();
    void rootSelection();
    void designatedPortSelection();
    void becomeDesignated(CStpPortData& record);
    void portStateSelection();
    void makeForwarding(CStpPortData& record);
    void makeBlocking(CStpPortData& record);
    void setState(CStpPortData& record, int state);
    void receivedConfiguration(const CStpFrame& bpdu, CStpPortData& record, Traffic::CFrameInstance* frame);
    void receivedTcn(CStpPortData& record, Traffic::CFrameInstance* frame);
    void topologyChangeDetection();
    void transmitTcn();
    void shortenAgeing();
    void transmitConfiguration(CStpPortData& record, Traffic::CFrameInstance* frame);
    void generateConfiguration(Traffic::CFrameInstance* frame);
    void becameRoot(Traffic::CFrameInstance* frame);
    void portJoins(Port::CSwitchPort* port);
    void portLeaves(Port::CSwitchPort* port);
    void stopTimers(CStpPortData& record);

    void startHello();
    void startTcnTimer();
    void onHello();
    void onMessageAge(CStpPortData* record);
    void onForwardDelay(CStpPortData* record);
    void onHold(CStpPortData* record);
    void onTcn();
    void onTopologyChange();

    Traffic::CFrameInstance* openEvent();
    void closeEvent(Traffic::CFrameInstance* frame);
    void addStep(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const Port::CPort* port = nullptr);

    CStpId m_rootId;
    std::uint32_t m_rootPathCost = 0;
    Port::CSwitchPort* m_rootPort = nullptr; // not owned
    bool m_topologyChangeDetected = false;
    bool m_topologyChange = false;
    CTimerHandle m_helloTimer;
    CTimerHandle m_tcnTimer;
    CTimerHandle m_topologyChangeTimer;
    CStpMainProcess* m_main = nullptr; // not owned
    int m_vlan;
    int m_bridgePriority;
    // By port index, so that walks and elections go in a stable order.
    std::map<int, std::unique_ptr<CStpPortData>> m_ports;
};

// One per switch: one spanning-tree instance per VLAN, created when the first port of the VLAN comes up and
// deleted when its last port leaves; BPDUs are handed to the instance of their VLAN and sent down with the
// spanning-tree group address and the instance's VLAN.
class CStpMainProcess : public CProcess, public Activity::CComparable, public Activity::CInitialPopulator,
                        public Device::CBaseMacAddressUser
{
public:
    explicit CStpMainProcess(Device::CDevice* device);
    ~CStpMainProcess() override;

    // Exactly one lower process, the switch's Ethernet encapsulation.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Deletes every instance and forgets the configured priorities.
    void reset() override;

    // "STP" with "VLAN" below it and one node per VLAN with a configured priority.
    Activity::CTreeNode* compare() override;
    // A VLAN's "Priority" item is right when both hold the same configured priority (none counts as 0).
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    // Spanning tree has no initial settings.
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode*) override { }

    CStpProcess* getProcess(int vlan) const;
    int getVlanOfProcess(const CStpProcess* process) const;
    int getProcessCount() const { return static_cast<int>(m_instances.size()); }
    void setVlanPriority(int vlan, int priority);
    // -1 when none is configured.
    int getVlanPriority(int vlan) const;
    void removeVlanPriority(int vlan);

    // The source of every bridge identifier: the switch's base MAC address. Until it is set, the burned-in
    // address of the device's first port.
    CMacAddress getBaseMacAddress() const;
    void setBaseMacAddress(const CMacAddress& address) override { m_baseMac = address; }

private:
    CStpProcess* getOrCreate(int vlan);
    void removeIfEmpty(int vlan);
    void passEvent(int vlan, Port::CSwitchPort* port, int kind, bool create);
    void portEvent(Port::CSwitchPort* port, int kind);

    Ethernet::CEthernetEncapProcess* m_encapsulation = nullptr; // not owned
    std::map<int, std::unique_ptr<CStpProcess>> m_instances;
    std::map<const CStpProcess*, int> m_vlanOf;
    std::map<int, int> m_priorities;
    CMacAddress m_baseMac { std::string() };
};

} // namespace Stp
