#pragma once

#include "engine/core/Assessment.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Device {
class CRouter;
}
namespace Param {
class CUdpParam;
}
namespace Port {
class CRouterPort;
}
namespace Routing {
class CNetworkRoutes;
}
namespace Traffic {
class CFrameInstance;
}
namespace Udp {
class CUdpProcess;
}

namespace Rip {

class CRipPacket;
class CRipRoutePacket;
class CRipRoutingEntry;

// RIP versions 1 and 2 on one router: idle until started, then on the ports of its classful networks,
// above UDP port 520. It keeps its own database of local and learned routes and enters the learned ones
// into the routing table.
class CRipProcess : public CProcess,
                    public Routing::CRoutingProtocol,
                    public Activity::CComparable,
                    public Activity::CInitialPopulator
{
public:
    static constexpr std::uint32_t kRipPort = 520;
    static constexpr unsigned int kInfinity = 16;
    static constexpr std::uint32_t kColor = 0xFFA57C;

    using RouteList = std::vector<CRipRoutingEntry*>;

    CRipProcess(Routing::CRoutingTable* table, Routing::CRoutingProcess* routing, Device::CDevice* router);
    ~CRipProcess() override;

    // Exactly one lower process (UDP) and none above.
    void init() override;
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;
    virtual bool sendUdp(Traffic::CSignal* message, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame);
    virtual void processRequest(CRipPacket* message, Port::CRouterPort* port, Param::CUdpParam* param,
        CProcess* caller, Traffic::CFrameInstance* frame);
    virtual void processResponse(CRipPacket* message, Port::CRouterPort* port, Param::CUdpParam* param,
        CProcess* caller, Traffic::CFrameInstance* frame);

    // Routing-protocol side.
    void setAdminDistance(int distance) override;
    int getProtocolType() const override { return 0; }
    void reinstallRoutes() override;
    void reinstallRoute(const CIpAddress& address, const CIpAddress& mask) override;
    void onRouteChanged(Routing::CRoutingEntry* route, bool defaultCandidate) override;
    Routing::CRoutingEntry* findOwnRoute(const Routing::CRoutingEntry& copy) const override;

    // Check tree and initial setup.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // Configuration.
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    void setVersion(std::uint8_t version);
    std::uint8_t getVersion() const { return m_version; }
    void setAutoSummary(bool on) { m_autoSummary = on; }
    bool isAutoSummary() const { return m_autoSummary; }
    // Milliseconds, 64-bit all the way down: a large "timers basic" never wraps into a short delay.
    void setTimers(std::uint64_t update, std::uint64_t invalid, std::uint64_t holdDown, std::uint64_t flush);
    void setTimersBasicSet(bool on) { m_timersSet = on; }
    bool isTimersBasicSet() const { return m_timersSet; }
    std::uint64_t getUpdateInterval() const { return m_updateInterval; }
    std::uint64_t getInvalidInterval() const { return m_invalidInterval; }
    std::uint64_t getHolddownInterval() const { return m_holdDownInterval; }
    std::uint64_t getFlushInterval() const { return m_flushInterval; }
    void setDefaultInformationOriginate(bool on);
    bool isDefaultInformationOriginate() const { return m_originate; }
    void setPassiveInterfaceDefault(bool on) { m_passiveDefault = on; }
    bool isPassiveInterfaceDefault() const { return m_passiveDefault; }
    void setDebug(bool on) { m_debug = on; }
    bool isDebug() const { return m_debug; }
    void setDebugEvents(bool on) { m_debugEvents = on; }
    bool isDebugEvents() const { return m_debugEvents; }
    void setDebugDatabase(bool on) { m_debugDatabase = on; }
    bool isDebugDatabase() const { return m_debugDatabase; }
    void setDebugTrigger(bool on) { m_debugTrigger = on; }
    bool isDebugTrigger() const { return m_debugTrigger; }
    int getMaximumPaths() const { return m_maximumPaths; }
    void addNetwork(const CIpAddress& address);
    void removeNetwork(const CIpAddress& address);
    int getNetworkCount() const { return static_cast<int>(m_networks.size()); }
    CIpAddress getNetworkAt(int index) const;
    bool isNetworkConfigured(const CIpAddress& address) const;
    bool hasNetwork(const CIpAddress& address) const { return isNetworkConfigured(address); }
    CIpAddress getUpdateDestination() const;
    // (gateway, distance) per distinct next hop of the database.
    std::vector<std::pair<CIpAddress, int>> getInformationSources(bool includeLocal) const;

    // Interfaces and their versions.
    int getInterfaceCount() const { return static_cast<int>(m_interfaces.size()); }
    Port::CRouterPort* getInterfaceAt(int index) const;
    bool hasInterface(const Port::CRouterPort* port) const;
    void addInterface(Port::CRouterPort* port);
    void removeInterface(const Port::CRouterPort* port);
    void clearInterfaces() { m_interfaces.clear(); }
    void applyVersion(std::uint8_t version, Port::CRouterPort* port);

    // The database.
    int getDatabaseEntryCount() const { return static_cast<int>(m_database.size()); }
    Routing::CNetworkRoutes* getDatabaseEntryAt(int index) const;
    Routing::CNetworkRoutes* findDatabaseEntry(const CIpAddress& network, const CIpAddress& mask) const;
    void insertDatabaseEntry(Routing::CNetworkRoutes* entry);
    static CRipRoutingEntry* findRouteInEntry(
        const CIpAddress& network, const CIpAddress& mask, const Routing::CNetworkRoutes* entry);
    void removeDatabaseEntry(Routing::CNetworkRoutes* entry);
    void removeDatabaseNetwork(const CIpAddress& network, const CIpAddress& mask);
    void removeRoute(CRipRoutingEntry* route, bool fromTable);
    void removeRouteOf(const CIpAddress& network, const CIpAddress& mask, bool fromTable);
    CRipRoutingEntry* addConnectedNetwork(Port::CRouterPort* port);
    CRipRoutingEntry* addLocalNetwork(
        const CIpAddress& network, const CIpAddress& mask, Port::CPort* port, unsigned int distance);
    void addLearnedRoute(const CRipRoutePacket& received, Routing::CNetworkRoutes* entry, Port::CRouterPort* port,
        RouteList& changes, bool toTable);
    void updateLearnedRoute(const CRipRoutePacket& received, Routing::CNetworkRoutes* entry,
        Port::CRouterPort* port, RouteList& changes);
    // The flush timer's callback.
    void onFlushTimer(CRipRoutingEntry* route);
    // An expired path of a network that another path still reaches leaves the database and the table (the
    // route is deleted); true when so.
    bool dropExpiredPath(CRipRoutingEntry* route);

    // Sending.
    void sendPeriodicUpdate();
    void sendTriggeredUpdate(const RouteList& changes, const Port::CPort* leaveOut);
    // Owned by the caller; none for a request that does not ask for the whole table.
    std::vector<CRipPacket*> buildUpdatePackets(
        const CRipPacket* request, Port::CRouterPort* port, Traffic::CFrameInstance* frame);
    // One destination of an update, as its message entry gives it.
    struct CUpdateRoute
    {
        CIpAddress network;
        CIpAddress mask;
        unsigned int metric = 0;
    };
    std::vector<CUpdateRoute> collectUpdateEntries(bool summarise, std::uint8_t sendVersion, Port::CRouterPort* port);
    bool isUpdateTimerRunning() const { return m_updateTimer.isPending(); }
    std::uint64_t getUpdateRemaining() const { return m_updateTimer.getRemainingTime(); }

private:
    std::uint8_t messageVersion() const { return m_version == 0 ? 1 : m_version; }
    bool debugging() const { return m_debug || m_debugEvents; }
    void restoreDefaults();
    void startUpdateTimer();
    // Takes in the ports and interface static routes inside a configured network, asking its neighbours.
    void joinNetwork(const CIpAddress& network);
    // Tells the event list and the neighbours what the networks just joined hold.
    void announceJoined();
    void onUpdateTimer();
    void joinPort(Port::CRouterPort* port, bool sendRequest);
    void leavePort(Port::CRouterPort* port, const CIpAddress& address, const CIpAddress& mask);
    // Metric 16, possibly down and in hold-down, its flush timer running.
    void poisonRoute(CRipRoutingEntry* route);
    // True when a path of the entry other than the lost one (or those through the lost port) still reaches
    // the network. Such a network only loses the path: a path left at metric 16 beside the good ones would
    // take traffic to a neighbour that is gone, and stay at 16 when the neighbour is heard again.
    static bool keepsAnotherPath(
        const Routing::CNetworkRoutes* entry, const Port::CPort* lostPort, const CRipRoutingEntry* lostRoute);
    void sendRequest(Port::CRouterPort* port);
    // Asks the caches for the database entries a received update names, their first routes and those routes'
    // ageing timers, all at once: in a large network each is a miss, and fetched together they overlap.
    void prefetchDatabaseEntries(const CRipPacket& message) const;
    void sendResponses(const CRipPacket* request, Port::CRouterPort* port, Param::CUdpParam* reply,
        Traffic::CFrameInstance* frame);
    void printDebug(const std::string& text) const;
    void printSendDebug(const CIpAddress& destination, const Port::CRouterPort* port, const CRipPacket& message,
        bool update) const;
    void printReceiveDebug(const CIpAddress& source, const Port::CRouterPort* port, const CRipPacket& message,
        bool update) const;
    void printIgnoredDebug(
        const CIpAddress& source, const Port::CRouterPort* port, std::uint8_t version, int reason) const;
    CRipRoutePacket entryFor(const CIpAddress& network, const CIpAddress& mask, unsigned int metric,
        const Port::CRouterPort* port, bool triggered) const;
    CRipRoutingEntry* newRoute(const CIpAddress& network, const CIpAddress& mask, unsigned int metric,
        const CIpAddress& nextHop, Port::CPort* port) const;

    std::uint8_t m_version = 0;
    Device::CRouter* m_router;
    Udp::CUdpProcess* m_udp = nullptr;
    CTimerHandle m_updateTimer;
    bool m_running = false;
    bool m_reschedule = true;
    std::vector<Port::CRouterPort*> m_interfaces;
    bool m_autoSummary = true;
    bool m_timersSet = false;
    std::uint64_t m_updateInterval = 30000;
    std::uint64_t m_invalidInterval = 180000;
    std::uint64_t m_holdDownInterval = 180000;
    std::uint64_t m_flushInterval = 240000;
    bool m_originate = false;
    bool m_passiveDefault = false;
    bool m_debugDatabase = false;
    bool m_debugEvents = false;
    bool m_debugTrigger = false;
    bool m_debug = false;
    int m_maximumPaths = 4;
    std::vector<CIpAddress> m_networks;
    std::vector<Routing::CNetworkRoutes*> m_database; // owned
    // Each database entry's network and mask, in the same order: a received route entry is found without
    // visiting an entry per step of the search.
    struct CDatabaseKey
    {
        unsigned int network;
        unsigned int mask;
    };
    std::vector<CDatabaseKey> m_databaseKeys;
    void eraseDatabaseEntryAt(std::size_t index);
};

} // namespace Rip
