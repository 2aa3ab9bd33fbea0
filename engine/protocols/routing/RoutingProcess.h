#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/FlatMap.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/devices/HostServices.h"
#include "engine/protocols/ip/ArpProcess.h"

#include <QtCore/QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace Ip {
class CIpHeader;
}
namespace Param {
class CIpParam;
}
namespace Traffic {
class CFlowChartNode;
}

namespace Routing {

class CDefaultNetworks;
class CRoutingEntry;
class CRoutingNetwork;
class CRoutingProtocol;
class CRoutingTable;
class CStaticRoute;

// The IP layer of a router. Every IP packet that reaches the router, and every unicast its own services
// send, passes through processReceive, which delivers it locally, forwards it by the routing table (with
// TTL handling and ICMP errors) or drops it. It owns the routing table, the configured static routes and
// the default networks, keeps the connected routes in step with the interfaces, and tells the registered
// routing protocols of table changes.
class CRoutingProcess : public CProcess,
                        public Device::CHigherProcessMap,
                        public Activity::CComparable,
                        public Activity::CInitialPopulator
{
public:
    static constexpr int kRefreshTableEvent = 3345;
    static constexpr int kCloseTableEvent = 3346;

    explicit CRoutingProcess(Device::CDevice* router);
    ~CRoutingProcess() override;

    // At least one higher process and exactly one lower process.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    void processEvent(Device::CDeviceEvent* event) override;
    // Also closes the table window at once (the table it showed is gone), as the deletion does.
    void reset() override;
    // The static routes and default networks of an activity's check tree; static-route set-up items.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;
    virtual QObject* getGuiReceiver() const { return m_guiReceiver.data(); }
    virtual void setGuiReceiver(QObject* receiver) { m_guiReceiver = receiver; }

    // Protocol numbers of the processes above (1 ICMP, 6 TCP, 17 UDP, 88 EIGRP, 89 OSPF).
    void addEntryToMapTable(CProcess* process, int protocol);
    // The device builders' form of the same: the key is the protocol number.
    void mapHigherProcess(std::uint64_t key, CProcess* higher) override
    {
        addEntryToMapTable(higher, static_cast<int>(key));
    }
    int getProtocolOfProcess(const CProcess* process) const;
    CProcess* getProcessOfProtocol(int protocol) const;

    // Registered routing protocols, in registration order; not owned.
    void addRoutingProtocol(CRoutingProtocol* protocol);
    void removeRoutingProtocol(CRoutingProtocol* protocol);
    int getRoutingProtocolCount() const { return static_cast<int>(m_protocols.size()); }
    CRoutingProtocol* getRoutingProtocolAt(int index) const { return m_protocols.at(index); }
    void notifyRouteChanged(CRoutingEntry* route, bool defaultCandidate);
    void notifyRouteRemoved(const CIpAddress& address, const CIpAddress& mask);

    void setDebugPacket(bool on) { m_debugPacket = on; }
    bool isDebugPacket() const { return m_debugPacket; }
    void setDebugRouting(bool on) { m_debugRouting = on; }
    bool isDebugRouting() const { return m_debugRouting; }
    // The router's terminal lines, while the matching debug switch is on.
    void printRoutingDebug(const std::string& text) const;
    void printPacketDebug(const std::string& text) const;

    CRoutingTable* getRoutingTable() const { return m_table.get(); }
    CDefaultNetworks* getDefaultNetworks() const { return m_defaultNetworks.get(); }

    // Configured static routes.
    void addStaticRoute(CStaticRoute* route);
    bool removeStaticRoute(const CStaticRoute& description);
    int getStaticRouteCount() const { return static_cast<int>(m_staticRoutes.size()); }
    // Throws std::out_of_range outside the list.
    CStaticRoute* getStaticRouteAt(int index) const;
    bool installStaticRoutes();
    void withdrawDependentStaticRoutes(const CIpAddress& network, const CIpAddress& mask);

    // Route changes from the protocols and the interface events.
    bool addRoute(CRoutingEntry* route);
    void removeRoute(CRoutingEntry* route);
    void clearRoutes();
    void clearRoute(const CIpAddress& address, const CIpAddress& mask);
    void clearNetworkRoutes(CRoutingNetwork* network);
    void clearNetwork(const CIpAddress& address, const CIpAddress& mask);
    // Enters copies of the connected and static routes of a saved table and the protocols' own live
    // objects for its learned routes.
    void replaceTable(const CRoutingTable& saved);

    void addConnectedRoute(CRoutingEntry* route);
    void removeConnectedRoute(CRoutingEntry* route);
    int getConnectedRouteCount() const { return static_cast<int>(m_connectedRoutes.size()); }
    CRoutingEntry* getConnectedRouteAt(int index) const;

    void localDeliveryTimerExpired();
    void unreachableTimerExpired();
    bool isUnreachableHoldRunning() const { return m_unreachableTimer.isPending(); }
    std::size_t getLocalDeliveryQueueLength() const { return m_localQueue.size(); }

    // The proxy-ARP view of this router's table for its ARP process.
    const Arp::IRouterLookups* getArpLookups() const { return &m_arpLookups; }
    // Whether an address is an inside global address of the router's translations; none without NAT.
    void setInsideGlobalLookup(std::function<bool(const CIpAddress&)> lookup) { m_insideGlobal = std::move(lookup); }

private:
    class CArpLookups : public Arp::IRouterLookups
    {
    public:
        explicit CArpLookups(CRoutingProcess* owner)
            : m_owner(owner)
        {
        }
        int getNatSide(const Port::CPort* port) const override;
        bool hasInsideGlobal(const CIpAddress& address) const override
        {
            return m_owner->m_insideGlobal && m_owner->m_insideGlobal(address);
        }
        bool findBestRoutePort(const CIpAddress& address, Port::CPort*& port) const override;

    private:
        CRoutingProcess* m_owner;
    };

    struct CQueued
    {
        std::unique_ptr<Ip::CIpHeader> packet;
        Traffic::CUserTraffic* traffic; // one reference counted with the simulation controller
    };

    bool deliverLocally(Ip::CIpHeader* packet, Port::CPort* port, bool local, Param::CIpParam& delivery,
        Traffic::CFrameInstance* frame);
    bool unroutable(Ip::CIpHeader* packet, Port::CPort* port, bool local, const std::string& in,
        Traffic::CFrameInstance* frame);
    bool sendIcmpError(std::uint8_t type, std::uint8_t code, const Traffic::CFlowChartNode& firstStep,
        Ip::CIpHeader* offending, Port::CPort* port, Traffic::CFrameInstance* frame);
    void refreshNotice();
    bool tableHoldsCopyOf(const CStaticRoute* route) const;
    bool isUsable(const CStaticRoute* route) const;
    void handlePortEvent(Port::CPort* port, int kind);

    std::unique_ptr<CRoutingTable> m_table;
    CTimerHandle m_unreachableTimer;
    std::vector<std::unique_ptr<CStaticRoute>> m_staticRoutes;
    std::vector<CRoutingEntry*> m_connectedRoutes; // held by the table
    Util::CFlatMap<const CProcess*, int> m_protocolOfProcess;
    Util::CFlatMap<int, CProcess*> m_processOfProtocol;
    QPointer<QObject> m_guiReceiver;
    std::deque<CQueued> m_localQueue;
    CTimerHandle m_localTimer;
    bool m_delivering = false;
    std::unique_ptr<CDefaultNetworks> m_defaultNetworks;
    bool m_debugPacket = false;
    bool m_debugRouting = false;
    std::vector<CRoutingProtocol*> m_protocols; // not owned
    std::function<bool(const CIpAddress&)> m_insideGlobal;
    CArpLookups m_arpLookups { this };
};

} // namespace Routing
