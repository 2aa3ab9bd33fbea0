#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/IpNetwork.h"
#include "engine/core/Timer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Port {
class CRouterPort;
}
namespace Traffic {
class CFrameInstance;
}

namespace Ospf {

class COspfDatabase;
class COspfHelloPacket;
class COspfHelloProtocol;
class COspfLSA;
class COspfLSAHeader;
class COspfNeighbor;
class COspfNeighborTable;
class COspfPacket;
class COspfProcess;
class COspfSpf;

// One area of an OSPF process: its network statements, the ports that run in
// it with their interfaces (neighbour tables) and hello senders, and its
// link-state database.
class COspfArea
{
public:
    static constexpr std::uint64_t kSpfHoldMs = 10000;

    COspfArea(const CIpAddress& areaId, COspfProcess* process);
    ~COspfArea();
    COspfArea(const COspfArea&) = delete;
    COspfArea& operator=(const COspfArea&) = delete;

    bool hasAreaId(const CIpAddress& id) const { return id.toInt() == m_areaId.toInt(); }
    CIpAddress getAreaId() const { return m_areaId; }
    std::uint32_t getAuthentication() const { return m_authentication; }
    void setAuthentication(std::uint32_t code) { m_authentication = code; }
    COspfProcess* getProcess() const { return m_process; }

    // The statement as the user gave it: address and wildcard.
    void addNetwork(const CIpNetwork& statement);
    void removeNetwork(const CIpNetwork& statement);
    int getNetworkCount() const { return static_cast<int>(m_networks.size()); }
    // Network and wildcard.
    CIpNetwork getNetworkAt(int index) const;
    bool coversAddress(const CIpAddress& address) const;
    bool isPortEligible(const Port::CRouterPort* port) const;
    bool hasPort(const Port::CRouterPort* port) const;
    int getPortCount() const { return static_cast<int>(m_ports.size()); }
    Port::CRouterPort* getPortAt(int index) const { return m_ports.at(static_cast<std::size_t>(index)); }

    void interfaceUp(Port::CRouterPort* port);
    void interfaceDown(Port::CRouterPort* port);
    void startHello(Port::CRouterPort* port);
    COspfNeighborTable* getNeighborTable(const Port::CRouterPort* port) const;
    COspfHelloProtocol* findPort(const Port::CRouterPort* port) const;
    COspfDatabase& getDatabase() const { return *m_database; }

    bool processHello(Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source,
        Traffic::CFrameInstance* frame);
    bool processDbd(Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source,
        Traffic::CFrameInstance* frame);
    bool processLsr(Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source,
        Traffic::CFrameInstance* frame);
    bool processLsu(Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source,
        Traffic::CFrameInstance* frame);
    bool processLsAck(Port::CRouterPort* port, COspfPacket* packet, const CIpAddress& source,
        Traffic::CFrameInstance* frame);

    unsigned getNeighborCount() const;
    COspfNeighbor* getNeighborAt(unsigned index) const;
    unsigned getExchangingNeighborCount() const;
    bool isBackupSeen(const CIpAddress& source, const COspfHelloPacket& hello) const;
    void onDeadTimer(COspfNeighbor* neighbor);

    // False while the hold timer runs: the calculation is left pending.
    bool runSpf(COspfSpf& spf);
    void onSpfHoldTimer();
    unsigned getSpfRunCount() const { return m_spfRunCount; }
    bool isSpfPending() const { return m_spfPending; }

    // Flooding over every interface of the area.
    bool floodLsa(COspfNeighbor* from, const COspfLSA& lsa);
    void prematureAgeLsa(COspfLSA& lsa);
    void scheduleDelayedAck(const Port::CRouterPort* port, const COspfLSAHeader& header);
    void removeFromRetransmitLists(const COspfLSA& lsa);
    // The same for the older instance that a received LSA replaces: the copies its flood has just queued stay.
    void removeOtherInstancesFromRetransmitLists(const COspfLSA& lsa);
    bool isLsaReleasedByAllNeighbors(const COspfLSA& lsa) const;

    // For "show ip ospf interface"; 0 for a port without an interface here.
    std::uint32_t getFloodQueueLength(const Port::CRouterPort*) const { return 0; }
    std::uint32_t getLastFloodScanLength(const Port::CRouterPort* port) const;
    std::uint32_t getMaxFloodScanLength(const Port::CRouterPort* port) const { return getLastFloodScanLength(port); }
    std::uint32_t getLastFloodScanTime(const Port::CRouterPort* port) const;
    std::uint32_t getMaxFloodScanTime(const Port::CRouterPort* port) const;

private:
    COspfNeighbor* neighborFor(Port::CRouterPort* port, const CIpAddress& source, Traffic::CFrameInstance* frame) const;
    void debug(bool enabled, const std::string& text) const;
    void printMismatch(const CIpAddress& source, const COspfHelloPacket& hello, const Port::CRouterPort& port) const;

    CIpAddress m_areaId;
    std::uint32_t m_authentication = 0;
    COspfProcess* m_process; // not owned
    std::vector<COspfNeighborTable*> tablesInPortOrder() const;

    std::vector<Port::CRouterPort*> m_ports; // not owned
    std::vector<CIpNetwork> m_networks; // network and mask
    std::map<const Port::CRouterPort*, std::unique_ptr<COspfNeighborTable>> m_tables;
    std::vector<std::unique_ptr<COspfHelloProtocol>> m_helloSenders;
    CTimerHandle m_spfHoldTimer;
    bool m_spfPending = false;
    unsigned m_spfRunCount = 0;
    std::unique_ptr<COspfDatabase> m_database;
};

} // namespace Ospf
