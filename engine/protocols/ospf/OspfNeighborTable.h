#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/ospf/OspfPacket.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Port {
class CRouterPort;
}

namespace Ospf {

class COspfArea;
class COspfLSA;
class COspfNeighbor;
class COspfProcess;

// The OSPF interface of one port in one area: its neighbours, the wait timer,
// the DR/BDR election, flooding and the delayed acknowledgement.
class COspfNeighborTable
{
public:
    enum Event : int { kInterfaceUp = 0, kWaitTimer = 1, kBackupSeen = 2, kNeighborChange = 3, kInterfaceDown = 6 };
    static constexpr std::uint64_t kDelayedAckMs = 2500;

    COspfNeighborTable(COspfProcess* process, COspfArea* area, Port::CRouterPort* port);
    ~COspfNeighborTable();
    COspfNeighborTable(const COspfNeighborTable&) = delete;
    COspfNeighborTable& operator=(const COspfNeighborTable&) = delete;

    unsigned getNeighborCount() const { return static_cast<unsigned>(m_neighbors.size()); }
    // Throws the engine's error past the end.
    COspfNeighbor* getNeighborAt(unsigned index) const;
    COspfNeighbor* findNeighbor(const CIpAddress& address) const;
    bool hasNeighbor(const COspfNeighbor* neighbor) const;
    void addNeighbor(COspfNeighbor* neighbor);
    void removeNeighbor(COspfNeighbor* neighbor);
    void removeNeighborByAddress(const CIpAddress& address);
    void removeNeighborAt(unsigned index);
    void removeAllNeighbors();

    void interfaceEvent(int event);
    void restartWaitTimer();
    bool isWaitTimerRunning() const { return m_waitTimer.isPending(); }
    void onWaitTimer();
    bool electDesignatedRouter();
    unsigned getAdjacentCount() const;
    CIpAddress getAdjacentNeighborAt(unsigned index) const;

    // copy is the flood's shared copy of the LSA, made here when still empty.
    bool floodLsa(COspfNeighbor* from, const COspfLSA& lsa, std::shared_ptr<const COspfLSA>& copy);
    void addDelayedAck(const COspfLSAHeader& header);
    void onDelayedAckTimer();
    void sendPacket(const CIpAddress& destination, COspfPacket& packet);
    bool isLsaReleasedByAllNeighbors(const COspfLSA& lsa) const;
    int getPendingAckCount() const { return static_cast<int>(m_pendingAck.size()); }

    Port::CRouterPort* getPort() const { return m_port; }
    COspfArea* getArea() const { return m_area; }
    std::uint32_t getFloodScanLength() const { return m_floodScanLength; }
    std::uint32_t getLastFloodScanTime() const { return m_lastFloodScanTime; }
    std::uint32_t getMaxFloodScanTime() const { return m_maxFloodScanTime; }
    bool isGoingDown() const { return m_goingDown; }

private:
    // One entry of the election: a neighbour or the router itself.
    struct CCandidate
    {
        CIpAddress address;
        CIpAddress routerId;
        unsigned priority = 0;
        CIpAddress declaredDr;
        CIpAddress declaredBdr;
    };
    static const CCandidate* better(const CCandidate* a, const CCandidate* b);
    static const CCandidate* selectBackup(const std::vector<CCandidate>& list);
    static const CCandidate* selectDesignated(const std::vector<CCandidate>& list);
    void startWaitTimer();
    void afterRoleChange(int stateBefore, const CIpAddress& drBefore);
    void debug(const std::string& text) const;
    // Takes the neighbour out of the list before it is deleted, so that its
    // last event never reaches it through the table.
    void destroy(std::unique_ptr<COspfNeighbor> neighbor);

    COspfProcess* m_process; // not owned
    COspfArea* m_area; // not owned
    CTimerHandle m_waitTimer;
    CTimerHandle m_delayedAckTimer;
    std::vector<std::unique_ptr<COspfNeighbor>> m_neighbors;
    Port::CRouterPort* m_port; // not owned
    std::vector<COspfLSAHeader> m_pendingAck; // the headers of the next delayed acknowledgement
    std::uint32_t m_floodScanLength = 0;
    std::uint32_t m_lastFloodScanTime = 0;
    std::uint32_t m_maxFloodScanTime = 0;
    bool m_goingDown = false;
};

} // namespace Ospf
