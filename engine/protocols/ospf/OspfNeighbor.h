/*
 * Declares the per-neighbour half of the OSPF engine: the adjacency state, the packet handlers
 * that act on it, and the lists and timers that keep an exchange going until it is acknowledged.
 * Hellos and numbered events move the state. Database description, request, update and
 * acknowledgement packets each have their own handler, and these work on the same request and
 * retransmission lists. The interface's neighbour table owns the objects and calls in for
 * elections and flooding.
 */
#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/Timer.h"
#include "engine/protocols/ospf/OspfLsaHeader.h"
#include "engine/protocols/ospf/OspfPacket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Port {
class CRouterPort;
}

namespace Ospf {

// Incomplete types are enough here, because the class holds only raw pointers to them and a
// shared_ptr, which fixes its deleter where the pointer is first made.
class COspfArea;
class COspfLSA;
class COspfProcess;

// One neighbour heard on one port of one area: the neighbour state machine,
// the database exchange, link-state receipt and the retransmission lists.
class COspfNeighbor
{
public:
    // The values rise with the progress of the adjacency, from Down to Full, so a numeric
    // comparison can ask whether a neighbour has got at least as far as a given state.
    enum State : int { kDown = 1, kAttempt = 2, kInit = 3, kTwoWay = 4, kExStart = 5, kExchange = 6, kLoading = 7,
        kFull = 8 };
    // The numbering has gaps (1 and 9 are absent), so the values cannot index a packed array.
    // processEvent takes a plain int, which leaves the compiler unable to check that a caller
    // passes one of these.
    enum Event : int { kTwoWayReceived = 2, kAdjOk = 3, kNegotiationDone = 4, kExchangeDone = 5, kBadLsReq = 6,
        kLoadingDone = 7, kSeqNumberMismatch = 8, kInterfaceDown = 10 };
    static constexpr std::uint64_t kRetransmitMs = 5000;

    COspfNeighbor(const CIpAddress& address, Port::CRouterPort* port, COspfProcess* process, COspfArea* area);
    ~COspfNeighbor();
    // Copying is ruled out because the table identifies a neighbour by its pointer and the object
    // holds its own running timers.
    COspfNeighbor(const COspfNeighbor&) = delete;
    COspfNeighbor& operator=(const COspfNeighbor&) = delete;

    void processEvent(int event);
    void processHello(const COspfHelloPacket& hello);
    void updateFromHello(const COspfHelloPacket& hello);
    bool isNeighborChange(const COspfHelloPacket& hello) const;
    void startExchange();
    bool processDbd(const COspfDDPacket& packet);
    void sendPacket(COspfPacket& packet);

    bool processLsr(const COspfLSRPacket& packet);
    bool processLsu(const CIpAddress& source, const COspfLSUPacket& packet);
    bool processLsa(const CIpAddress& source, const COspfLSA& lsa);
    bool processLsAck(const COspfLSAckPacket& packet);
    void sendAck(const COspfLSAHeader& header);
    void queueDelayedAck(const COspfLSAHeader& header);
    int findRequest(const COspfLSA& lsa) const;
    // copy is the flood's shared copy of the LSA, made here when still empty.
    bool prepareFlood(COspfNeighbor* from, const COspfLSA& lsa, std::shared_ptr<const COspfLSA>& copy);
    void removeFromRetransmissionList(const COspfLSA& lsa);
    // Drops the first entry of the LSA's identity that is another instance than this one.
    void removeOtherInstanceFromRetransmissionList(const COspfLSA& lsa);
    // The table asks this of its neighbours before it reports an LSA as released, so a single
    // false holds the LSA back.
    bool canRemoveMaxAgeLsa(const COspfLSA& lsa) const;
    void handleSelfOriginatedLsa(const COspfLSA& lsa);

    void startDbdRetransmitTimer();
    void stopDbdRetransmitTimer();
    void startLsrRetransmitTimer();
    void stopLsrRetransmitTimer();
    void startLsuRetransmitTimer();
    void stopLsuRetransmitTimer();
    void onDbdRetransmitTimer();
    void onLsrRetransmitTimer();
    void onLsuRetransmitTimer();
    void clearLinkStateLists();

    // The dead timer is the area's; the neighbour only holds it.
    CTimerHandle& deadTimer() { return m_deadTimer; }

    int getState() const { return m_state; }
    // Assigns the field and nothing else: no event runs, no timer starts or stops, and
    // m_stateChanges is not advanced.
    void setState(int state) { m_state = state; }
    std::string getStateName() const;
    static std::string stateName(int state);
    std::uint16_t getStateChangeCount() const { return m_stateChanges; }
    CIpAddress getRouterId() const { return m_routerId; }
    std::uint16_t getPriority() const { return m_priority; }
    std::uint8_t getOptions() const { return m_options; }
    CIpAddress getAddress() const { return m_address; }
    CIpAddress getDeclaredDr() const { return m_declaredDr; }
    CIpAddress getDeclaredBdr() const { return m_declaredBdr; }
    Port::CRouterPort* getPort() const { return m_port; }
    COspfArea* getArea() const { return m_area; }
    bool isSlave() const { return m_slave; }
    std::uint32_t getDdSequenceNumber() const { return m_ddSequence; }
    int getRequestCount() const { return static_cast<int>(m_requests.size()); }
    int getRetransmissionCount() const { return static_cast<int>(m_retransmissions.size()); }
    std::uint32_t getRetransmissionCounter() const { return m_retransmitCounter; }
    std::uint32_t getLsuRetransmissions() const { return m_lsuRetransmissions; }
    std::uint32_t getLastScanLength() const { return m_lastScanLength; }
    std::uint32_t getMaxScanLength() const { return m_maxScanLength; }
    std::uint64_t getLastScanTime() const { return m_lastScanTime; }
    std::uint64_t getMaxScanTime() const { return m_maxScanTime; }
    std::string getUpTimeText() const;
    std::string getDeadTimeText() const;
    std::string getLastUpdateText() const;

private:
    bool adjacencyWanted(bool useDeclared) const;
    void adjacency(bool always, const std::string& tail) const;
    // The text is built by the caller before the call, so its cost is paid even when enabled is
    // false.
    void debug(bool enabled, const std::string& text) const;
    bool eventsOn() const;
    bool adjacencyOn() const;
    std::string ddText(const char* verb, const COspfDDPacket& packet) const;
    COspfDDPacket newDd(bool init, bool more, bool master, std::uint32_t sequence) const;
    void addDatabaseHeaders(COspfDDPacket& packet) const;
    void resendLastDd();
    void restartExchange();
    void sendLsr();
    std::uint64_t upTime() const;

    // The defaults describe a neighbour that has already been heard: it begins in Init rather than
    // Down, with one state change counted.
    int m_state = kInit;
    std::uint16_t m_stateChanges = 1;
    std::uint16_t m_deadInterval = 0;
    CTimerHandle m_deadTimer;
    CIpAddress m_routerId;
    std::uint16_t m_priority = 0;
    CIpAddress m_address;
    std::uint8_t m_options = 0;
    CIpAddress m_declaredDr;
    CIpAddress m_declaredBdr;
    std::uint64_t m_upTimeStamp = 0;
    CIpAddress m_areaId;
    bool m_slave = false;
    std::uint32_t m_ddSequence = 0;
    bool m_finalDdSent = false;
    // Both slots default to an empty packet rather than null, so they can be dereferenced before
    // the first exchange.
    std::unique_ptr<COspfDDPacket> m_lastDdSent = std::make_unique<COspfDDPacket>();
    std::unique_ptr<COspfDDPacket> m_lastDdReceived = std::make_unique<COspfDDPacket>();
    // One handle per kind of retransmission, each with its own start, stop and expiry method
    // above, so stopping one leaves the other two running.
    CTimerHandle m_dbdTimer;
    CTimerHandle m_lsrTimer;
    CTimerHandle m_lsuTimer;
    std::uint32_t m_retransmitCounter = 1;
    std::uint32_t m_lsuRetransmissions = 0;
    std::uint32_t m_lastScanLength = 0;
    std::uint32_t m_maxScanLength = 0;
    std::uint64_t m_lastScanTime = 0;
    std::uint64_t m_maxScanTime = 0;
    std::uint64_t m_lastUpdate = 0;
    // Headers suffice here, since a request only has to identify an LSA. The retransmission list
    // below keeps whole LSAs because it must be able to send them again.
    std::vector<COspfLSAHeader> m_requests;
    // Shared with the updates that carried them; a retransmission ages its own copy.
    std::vector<std::shared_ptr<const COspfLSA>> m_retransmissions;
    // These three must outlive every use the neighbour makes of them, as nothing in this class is
    // told when they go away.
    Port::CRouterPort* m_port; // not owned
    COspfProcess* m_process; // not owned
    COspfArea* m_area; // not owned
};

} // namespace Ospf
