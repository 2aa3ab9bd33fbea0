#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/IpNetwork.h"
#include "engine/core/Process.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Port {
class CPort;
class CRouterNullPort;
class CRouterPort;
} // namespace Port
namespace Routing {
class CRoutingProcess;
}
namespace Traffic {
class CDecision;
class CFrameInstance;
class CFlowChartNode;
} // namespace Traffic

namespace Eigrp {

// Fills a placeholder of an explanation step, when the step is being recorded.
void fillIn(Traffic::CDecision* decision, const char* token, const std::string& value);
// The same with an address or a port's name, written only when the step is being recorded.
void fillInAddress(Traffic::CDecision* decision, const char* token, const CIpAddress& address);
void fillInPortName(Traffic::CDecision* decision, const char* token, const Port::CPort* port);

class CEigrpHelloProtocol;
class CEigrpInternal;
class CEigrpNeighbor;
class CEigrpNeighborTable;
class CEigrpPacket;
class CEigrpRoutingEntry;
class CEigrpTopologyEntry;
class CEigrpTopologyTable;
class CSummaryAddress;

// The EIGRP process of one autonomous system: its settings, the ports it runs on with their hello senders,
// its neighbours and its topology table, and DUAL, which keeps the routing table's EIGRP routes.
class CEigrpProcess : public CProcess,
                      public Routing::CRoutingProtocol,
                      public Activity::CComparable,
                      public Activity::CInitialPopulator
{
public:
    static constexpr std::uint32_t kInfinity = 0xFFFFFFFFu;
    static constexpr int kTrafficType = 9;
    static constexpr std::uint32_t kTrafficColor = 0xE1DC88; // 225, 220, 136

    enum ECounter : int { eHellosSent = 0, eHellosReceived, eUpdatesSent, eUpdatesReceived, eQueriesSent,
        eQueriesReceived, eRepliesSent, eRepliesReceived, eAcksSent, eAcksReceived, eCounterCount };

    CEigrpProcess(Device::CDevice* device, std::uint32_t asNumber, Routing::CRoutingProcess* routingProcess);
    ~CEigrpProcess() override;

    // CProcess.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;

    // Routing protocol.
    int getProtocolType() const override { return 1; }
    void reinstallRoutes() override;
    void reinstallRoute(const CIpAddress& address, const CIpAddress& mask) override;
    void onRouteChanged(Routing::CRoutingEntry* route, bool defaultCandidate) override;
    void onRouteRemoved(const CIpAddress& address, const CIpAddress& mask) override;
    Routing::CRoutingEntry* findOwnRoute(const Routing::CRoutingEntry& copy) const override;

    // Check tree.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    static const CIpAddress& getMulticastAddress();
    bool runsOnPort(Port::CPort* port) const;

    // Adjacencies.
    bool processHello(Port::CRouterPort* port, CEigrpPacket* hello, const CIpAddress& source,
        Traffic::CFrameInstance* frame);
    void onHoldTimerExpired(CEigrpNeighbor* neighbor);
    void linkDown(CEigrpNeighbor* neighbor);
    // The reliable transport gave up on the neighbour.
    void onRetryLimitExceeded(CEigrpNeighbor* neighbor);

    // DUAL.
    bool findFeasibleSuccessor(CEigrpRoutingEntry* path, CEigrpNeighbor* neighbor, bool afterActive, bool local,
        Traffic::CFrameInstance* frame);
    void addLocalInformation(CEigrpRoutingEntry* path);
    bool processUpdate(Port::CRouterPort* port, CEigrpPacket* update, CEigrpNeighbor* neighbor,
        Traffic::CFrameInstance* frame);
    bool processQuery(Port::CRouterPort* port, CEigrpPacket* query, CEigrpNeighbor* neighbor,
        Traffic::CFrameInstance* frame);
    bool processReply(Port::CRouterPort* port, CEigrpPacket* reply, CEigrpNeighbor* neighbor,
        Traffic::CFrameInstance* frame);
    // `announced` is the distance the query tells, the best path's when null.
    bool queryNeighbors(CEigrpTopologyEntry* entry, CEigrpNeighbor* origin, Traffic::CFrameInstance* frame,
        const CEigrpInternal* announced = nullptr);
    void finishActive(CEigrpTopologyEntry* entry, Traffic::CFrameInstance* frame);

    // Update propagation.
    void sendUpdate(CEigrpRoutingEntry* route, Traffic::CFrameInstance* frame);
    void sendFullUpdate(CEigrpNeighbor* neighbor);
    void multicastPacket(CEigrpPacket* packet, std::span<Port::CPort* const> excludedPorts,
        Traffic::CFrameInstance* frame);
    void multicastPacketOnPort(CEigrpPacket* packet, Port::CPort* port, Traffic::CFrameInstance* frame);

    // Interfaces, network statements and summaries.
    void addNetwork(const CIpNetwork& statement);
    void removeNetwork(const CIpNetwork& statement);
    int getNetworkCount() const { return static_cast<int>(m_networks.size()); }
    // The statement as address and wildcard; std::out_of_range outside the list.
    CIpNetwork getNetworkAt(int index) const;
    bool isCoveredByNetwork(const CIpAddress& address, const CIpAddress& mask) const;
    void setPassiveInterface(Port::CRouterPort* port, bool passive);
    void startEigrpOnPorts();
    void startHelloOnPort(Port::CRouterPort* port);
    void addEigrpPort(Port::CRouterPort* port);
    bool addInterfaceRoutes(Port::CRouterPort* port);
    void deleteInterface(Port::CRouterPort* port, const CIpAddress& address, const CIpAddress& mask);
    void updateAutoSummary(const CIpAddress& network, const CIpAddress& mask, CEigrpNeighbor* neighbor,
        bool ignored, Traffic::CFrameInstance* frame, bool withdraw);
    bool isEigrpPort(const Port::CPort* port) const;
    int getEigrpPortCount() const { return static_cast<int>(m_ports.size()); }
    Port::CRouterPort* getEigrpPortAt(int index) const { return m_ports.at(static_cast<std::size_t>(index)); }
    int getHelloSenderCount() const { return static_cast<int>(m_helloSenders.size()); }
    CEigrpHelloProtocol* findHelloSender(const Port::CPort* port) const;

    // Configuration.
    void setVariance(int variance);
    void setMetricWeights(std::uint8_t k1, std::uint8_t k2, std::uint8_t k3, std::uint8_t k4, std::uint8_t k5);
    void setAutoSummary(bool on);
    // The port takes a summary it keeps over; the caller keeps one that was refused.
    bool addSummaryAddress(Port::CRouterPort* port, CSummaryAddress* summary);
    void removeSummaryAddress(Port::CRouterPort* port, const CSummaryAddress& summary);
    bool hasDefaultMetricWeights() const;
    void resetNeighbors();
    void setPassiveDefault(bool on) { m_passiveDefault = on; }

    void setDebugFsm(bool on) { m_debugFsm = on; }
    void setDebugPackets(bool on) { m_debugPackets = on; }
    bool isDebugFsm() const { return m_debugFsm; }
    bool isDebugPackets() const { return m_debugPackets; }

    std::uint32_t getAsNumber() const { return m_asNumber; }
    std::uint8_t getK1() const { return m_k[0]; }
    std::uint8_t getK2() const { return m_k[1]; }
    std::uint8_t getK3() const { return m_k[2]; }
    std::uint8_t getK4() const { return m_k[3]; }
    std::uint8_t getK5() const { return m_k[4]; }
    std::uint32_t getVariance() const { return m_variance; }
    bool getAutoSummary() const { return m_autoSummary; }
    bool getPassiveDefault() const { return m_passiveDefault; }
    std::uint32_t getInternalDistance() const { return m_internalDistance; }
    std::uint32_t getExternalDistance() const { return m_externalDistance; }
    std::uint32_t getNextSequenceNumber() const { return m_nextSequence; }
    void incrementSequenceNumber() { ++m_nextSequence; }
    std::uint32_t getCounter(int which) const { return m_counters.at(static_cast<std::size_t>(which)); }
    void addToCounter(int which) { ++m_counters.at(static_cast<std::size_t>(which)); }
    bool hasSeveralMajorNetworks() const { return m_severalMajorNetworks; }
    bool isWithdrawing() const { return m_withdrawing; }
    // Takes the path out of the routing table when the table holds it (the entry is marked changing meanwhile).
    void unlinkPath(CEigrpTopologyEntry* entry, CEigrpRoutingEntry* path);
    CEigrpNeighborTable* getNeighborTable() const { return m_neighbors.get(); }
    CEigrpTopologyTable* getTopologyTable() const { return m_topology.get(); }
    Port::CRouterPort* getNullPort() const;

    // The composite metric of a TLV with this process's weights.
    std::uint32_t metricOf(const class CEigrpInternal& tlv) const;

    // Helpers of the neighbours and hello senders: the router's terminal lines, and events of this process's own.
    void print(bool enabled, const std::string& text) const;
    Traffic::CFrameInstance* openEvent(const std::string& text) const;
    // An event to the address, written only when the event is being recorded.
    Traffic::CFrameInstance* openEventTo(const CIpAddress& destination) const;
    static void closeEvent(Traffic::CFrameInstance* frame);
    static void refreshEventList();

private:
    Routing::CRoutingProcess* routing() const { return m_routingProcess; }
    void withdrawAllRoutes();
    void offerSuccessors(CEigrpTopologyEntry* entry);
    // Takes every path through the next hop out of the routing table and the entry.
    void removePathsVia(CEigrpTopologyEntry* entry, const CIpAddress& nextHop);
    // After an active phase: the other paths heard join the entry, those that tie with the best as successors.
    void addHeardPaths(CEigrpTopologyEntry* entry, std::vector<std::unique_ptr<CEigrpRoutingEntry>>& heard);
    void removeSuccessors(CEigrpTopologyEntry* entry);
    CEigrpRoutingEntry* routeFromTlv(const class CEigrpInternal& tlv, Port::CPort* port);
    void unicastPacket(CEigrpPacket* packet, CEigrpNeighbor* neighbor);
    void nbrChange(const CEigrpNeighbor* neighbor, const char* closing) const;
    // The port's name fills the step's placeholder when one is given.
    bool dropped(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& step, const Port::CPort* port);
    bool portCoveredBySummary(Port::CRouterPort* port, const CIpAddress& network) const;
    bool portHasExactSummary(Port::CRouterPort* port, const CIpAddress& network, const CIpAddress& mask) const;
    void recheckMajorNetworks();
    std::vector<Port::CRouterPort*> routerPorts() const;

    std::uint8_t m_k[5] = { 1, 0, 1, 0, 0 };
    std::uint32_t m_asNumber;
    std::uint32_t m_nextSequence = 1;
    std::uint32_t m_variance = 1;
    bool m_autoSummary = true;
    bool m_passiveDefault = false;
    std::uint32_t m_internalDistance = 90;
    std::uint32_t m_externalDistance = 170;
    std::vector<CIpNetwork> m_networks;
    std::vector<Port::CRouterPort*> m_ports; // not owned
    std::vector<std::unique_ptr<CEigrpHelloProtocol>> m_helloSenders;
    std::unique_ptr<CEigrpNeighborTable> m_neighbors;
    std::unique_ptr<CEigrpTopologyTable> m_topology;
    Port::CRouterPort* m_nullPort = nullptr; // the router's
    bool m_severalMajorNetworks = false;
    bool m_withdrawing = false;
    bool m_debugFsm = false;
    bool m_debugPackets = false;
    std::vector<std::uint32_t> m_counters = std::vector<std::uint32_t>(eCounterCount, 0);
};

} // namespace Eigrp
