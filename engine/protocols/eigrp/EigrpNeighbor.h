#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/eigrp/EigrpPacket.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Port {
class CRouterPort;
}
namespace Traffic {
class CFrameInstance;
}

namespace Eigrp {

class CEigrpProcess;

// One packet waiting for the neighbour's acknowledgement; it owns its copy.
class CEigrpQueueEntry
{
public:
    explicit CEigrpQueueEntry(const CEigrpPacket& packet);
    ~CEigrpQueueEntry();
    CEigrpQueueEntry(const CEigrpQueueEntry&) = delete;
    CEigrpQueueEntry& operator=(const CEigrpQueueEntry&) = delete;

    CEigrpPacket* getPacket() { return &m_packet; }
    const CEigrpPacket* getPacket() const { return &m_packet; }
    std::uint32_t getRetryCount() const { return m_retries; }
    void incrementRetryCount() { ++m_retries; }

private:
    CEigrpPacket m_packet;
    std::uint32_t m_retries = 0;
};

// One adjacency with its reliable output queue: one packet is on the wire at a time, retransmitted every
// retransmission interval until acknowledged; after 16 retransmissions the neighbour is given up.
class CEigrpNeighbor
{
public:
    static constexpr std::uint32_t kRetryLimit = 16;

    CEigrpNeighbor(const CIpAddress& address, Port::CRouterPort* port, std::uint32_t holdTime, int srtt,
        int retransmissionInterval, CEigrpProcess* process);
    ~CEigrpNeighbor();
    CEigrpNeighbor(const CEigrpNeighbor&) = delete;
    CEigrpNeighbor& operator=(const CEigrpNeighbor&) = delete;

    void enqueuePacket(const CEigrpPacket* packet, Traffic::CFrameInstance* frame);
    void sendReliable(const CEigrpPacket* packet, Traffic::CFrameInstance* frame);
    void sendNextQueued(Traffic::CFrameInstance* frame);
    void sendAck();
    void processAck(std::uint32_t ack, Traffic::CFrameInstance* frame);
    void onRetransmitTimer();

    int getPacketInQueueCount() const { return static_cast<int>(m_queue.size()); }
    // Throws "CEigrpNeighbor::getPacketInQueueAt(): out of bound" at or past the count.
    CEigrpQueueEntry* getPacketInQueueAt(int index) const;
    std::uint64_t getHoldTimeRemaining() const { return m_holdTimer.getRemainingTime(); }
    bool isRetransmitPending() const { return m_retransmitTimer.isPending(); }

    const CIpAddress& getAddress() const { return m_address; }
    Port::CRouterPort* getPort() const { return m_port; }
    CEigrpProcess* getProcess() const { return m_process; }
    std::uint32_t getHoldTime() const { return m_holdTime; }
    void setHoldTime(std::uint32_t holdTime) { m_holdTime = holdTime; }
    std::uint64_t getUpSince() const { return m_upSince; }
    std::uint64_t getLastHeard() const { return m_lastHeard; }
    void setLastHeard(std::uint64_t time) { m_lastHeard = time; }
    std::uint32_t getLastSequence() const { return m_lastSequence; }
    void setLastSequence(std::uint32_t sequence) { m_lastSequence = sequence; }
    int getSmoothRoundTripTime() const { return m_srtt; }
    int getRetransmissionInterval() const { return m_retransmissionInterval; }
    bool isInitPending() const { return m_initPending; }
    void setInitPending(bool pending) { m_initPending = pending; }
    // The hold timer runs while the neighbour is in the table; the handle cancels it with the neighbour.
    CTimerHandle& getHoldTimer() { return m_holdTimer; }

private:
    void startRetransmitTimer();

    std::deque<std::unique_ptr<CEigrpQueueEntry>> m_queue;
    CTimerHandle m_retransmitTimer;
    CTimerHandle m_holdTimer;
    CEigrpProcess* m_process;
    CIpAddress m_address;
    Port::CRouterPort* m_port;
    std::uint32_t m_holdTime;
    std::uint64_t m_upSince = 0;
    std::uint64_t m_lastHeard = 0;
    std::uint32_t m_lastSequence = 0;
    int m_srtt;
    int m_retransmissionInterval;
    bool m_initPending = true;
};

// The neighbours of one process, in the order they came; it owns them.
class CEigrpNeighborTable
{
public:
    CEigrpNeighborTable() = default;
    ~CEigrpNeighborTable() { clear(); }
    CEigrpNeighborTable(const CEigrpNeighborTable&) = delete;
    CEigrpNeighborTable& operator=(const CEigrpNeighborTable&) = delete;

    void addNeighbor(CEigrpNeighbor* neighbor);
    int getNeighborCount() const { return static_cast<int>(m_neighbors.size()); }
    // Throws "CEigrpNeighborTable::getNeighborAt(): out of bound" at or past the count.
    CEigrpNeighbor* getNeighborAt(int index) const;
    // Throws "CEigrpNeighborTable::removeNeighborAt(): out of bound" at or past the count.
    void removeNeighborAt(int index);
    void removeNeighbor(CEigrpNeighbor* neighbor);
    CEigrpNeighbor* findNeighbor(const CIpAddress& address) const;
    void removeNeighborByAddress(const CIpAddress& address);
    void removeNeighborsOnPort(const Port::CRouterPort* port);
    bool contains(const CEigrpNeighbor* neighbor) const;
    void clear();

private:
    std::vector<CEigrpNeighbor*> m_neighbors; // owned
};

// The hello sender of one interface: a hello at once, then one every 85 to 100 % of the hello interval.
class CEigrpHelloProtocol
{
public:
    CEigrpHelloProtocol(CEigrpProcess* process, Port::CRouterPort* port);
    ~CEigrpHelloProtocol() { stop(); }
    CEigrpHelloProtocol(const CEigrpHelloProtocol&) = delete;
    CEigrpHelloProtocol& operator=(const CEigrpHelloProtocol&) = delete;

    void restart();
    void stop() { m_timer.cancel(); }
    void onHelloTimer();
    void sendHello();
    // The delay before the next hello for an interval and a random draw (0..32767).
    static std::int64_t nextDelay(std::uint32_t interval, int draw);

    Port::CRouterPort* getPort() const { return m_port; }
    bool isPending() const { return m_timer.isPending(); }

private:
    Port::CRouterPort* m_port;
    CEigrpProcess* m_process;
    CTimerHandle m_timer;
};

} // namespace Eigrp
