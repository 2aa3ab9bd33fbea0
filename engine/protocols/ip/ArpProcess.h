#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Process.h"
#include "engine/core/Timer.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/ArpTable.h"

#include <QtCore/QPointer>

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QObject;

namespace Arp {

class CArpLookUp;
class CArpPacket;

// What the ARP process asks of a router's other engines (NAT, the routing table) when it decides whether to
// answer for an address that is not the receiving port's own. The router sets it; other devices have none.
class IRouterLookups
{
public:
    virtual ~IRouterLookups() = default;
    // 0 none, 1 inside, 2 outside.
    virtual int getNatSide(const Port::CPort* port) const = 0;
    virtual bool hasInsideGlobal(const CIpAddress& address) const = 0;
    // The port of the best route to the address (null for a route without one); false without a route.
    virtual bool findBestRoutePort(const CIpAddress& address, Port::CPort*& port) const = 0;
};

// One unanswered request and, on end hosts, the packets waiting for its answer.
class CArpPendingRequest
{
public:
    using CPacket = std::pair<Traffic::CSignal*, Traffic::CUserTraffic*>;

    CArpPendingRequest(Port::CPort* port, const CIpAddress& address, CArpLookUp* requester);
    // Cancels the time-out, deletes the kept packets and releases their records.
    ~CArpPendingRequest();
    CArpPendingRequest(const CArpPendingRequest&) = delete;
    CArpPendingRequest& operator=(const CArpPendingRequest&) = delete;

    // Keeps the packet (a copy the caller made) and counts a reference on its record.
    void addPacket(Traffic::CSignal* packet, Traffic::CUserTraffic* traffic);
    unsigned getPacketCount() const { return static_cast<unsigned>(m_packets.size()); }
    // std::out_of_range past the end.
    CPacket getPacketAt(unsigned index) const { return m_packets.at(index); }

    const CIpAddress& getAddress() const { return m_address; }
    Port::CPort* getPort() const { return m_port; }
    CArpLookUp* getRequester() const { return m_requester; }
    CTimerHandle& getTimer() { return m_timer; }

private:
    Port::CPort* m_port;
    CIpAddress m_address;
    CArpLookUp* m_requester; // may be null
    CTimerHandle m_timer;
    std::vector<CPacket> m_packets; // packets owned, records counted
};

// The device's one ARP engine: its table, its unanswered requests, the answers for its addresses (and on
// routers by proxy), learning and ageing, and the announcements of its own addresses. Everything it sends
// leaves through the process registered for the port (the port's frame encapsulation), or the one the
// device builders mapped to it (mapPort).
class CArpProcess : public CPortMappedProcess, public Port::CArpAgeing
{
public:
    static constexpr int kRequestTimeout = 2000; // ms
    static constexpr int kGuiRefreshEvent = 3345;
    static constexpr int kGuiCloseEvent = 3346;
    static constexpr int kTrafficType = 5;
    static constexpr std::uint32_t kTrafficColor = (115u << 16) | (183u << 8) | 105u;

    explicit CArpProcess(Device::CDevice* device);
    ~CArpProcess() override;

    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame) override;
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent* event) override;
    void reset() override;
    void setGuiReceiver(QObject* receiver);
    void setRouterLookups(const IRouterLookups* lookups) { m_routerLookups = lookups; }

    // A port keeps its first registration.
    void addPort(Port::CPort* port, CProcess* sendProcess);
    // Also forgets the port's entries and its unanswered requests; a port that leaves the device (its
    // removal event) is forgotten so.
    void removePort(Port::CPort* port);
    CProcess* getPortProcess(Port::CPort* port) const;
    CArpTable* getTable() { return &m_table; }

    void updateEntry(const CIpAddress& address, const CMacAddress& mac, Port::CPort* port);
    void entryExpired(CArpEntry* entry);
    // The port's time-out changed: its learned entries age anew with it (0: they stop ageing).
    void restartAgeing(Port::CHostPort* port, std::int32_t timeoutMs) override;
    void clearCache();
    void replaceTable(const CArpTable& source);

    void resolveAddress(Port::CPort* port, const CIpAddress& address, CArpLookUp* requester,
        Traffic::CSignal* packet, Traffic::CFrameInstance* frame, const CMacAddress& targetMac);
    void sendGratuitousArp(const CArpEntry& entry);
    void addPendingRequest(CArpPendingRequest* request);
    void removePendingRequest(CArpPendingRequest* request);
    CArpPendingRequest* findPendingRequest(const CIpAddress& address) const;
    unsigned getPendingRequestCount() const { return static_cast<unsigned>(m_pending.size()); }
    // std::out_of_range past the end.
    CArpPendingRequest* getPendingRequestAt(unsigned index) const;
    void requestTimedOut(CArpPendingRequest* request);

    bool processRequest(CArpPacket* packet, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame);
    bool processReply(CArpPacket* packet, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame);
    bool processGratuitousArp(CArpPacket* packet, Port::CPort* port, Param::CParam* param, CProcess* caller,
        Traffic::CFrameInstance* frame);

private:
    void startAgeing(CArpEntry* entry, Port::CPort* port);
    void releaseBufferedPackets(CArpPendingRequest* request, const CMacAddress& destination);
    void postRefresh();
    void removeEntriesOfPort(Port::CPort* port);

    std::map<Port::CPort*, CProcess*> m_ports; // not owned
    std::list<std::unique_ptr<CArpPendingRequest>> m_pending; // oldest first
    CArpTable m_table;
    QPointer<QObject> m_guiReceiver;
    const IRouterLookups* m_routerLookups = nullptr; // not owned
};

} // namespace Arp
