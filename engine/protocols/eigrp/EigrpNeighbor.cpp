/*
 * Runs a process's dealings with its neighbours: the reliable queue of each neighbour, the table
 * that owns them and the hello sender of an interface. A reliable packet is copied into the queue,
 * sent when it reaches the head and sent again by a timer until processAck sees its sequence
 * number, which removes it and sends the next. When the retries run out, the neighbour asks its
 * process to drop it. All sending goes through CEigrpProcess, inside a simulation event.
 */
#include "engine/protocols/eigrp/EigrpNeighbor.h"

#include "engine/catalogue/steps/Eigrp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Random.h"
#include "engine/devices/Device.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"

#include <algorithm>

namespace Eigrp {

using namespace Catalogue::Eigrp;

CEigrpQueueEntry::CEigrpQueueEntry(const CEigrpPacket& packet)
    : m_packet(packet)
{
}

CEigrpQueueEntry::~CEigrpQueueEntry() = default;

CEigrpNeighbor::CEigrpNeighbor(const CIpAddress& address, Port::CRouterPort* port, std::uint32_t holdTime,
    int srtt, int retransmissionInterval, CEigrpProcess* process)
    : m_process(process)
    , m_address(address)
    , m_port(port)
    , m_holdTime(holdTime)
    , m_srtt(srtt)
    , m_retransmissionInterval(retransmissionInterval)
{
    // Both times start at the device's uptime, or stay 0 when there is no process or device.
    if (process && process->getDevice())
        m_upSince = process->getDevice()->getUpTime();
    m_lastHeard = m_upSince;
}

CEigrpNeighbor::~CEigrpNeighbor()
{
    // The timer calls back into this object, so it must not outlive it.
    m_retransmitTimer.cancel();
    m_holdTimer.cancel();
}

CEigrpQueueEntry* CEigrpNeighbor::getPacketInQueueAt(int index) const
{
    if (index < 0 || index >= getPacketInQueueCount())
        throw Util::CEngineException("CEigrpNeighbor::getPacketInQueueAt(): out of bound");
    return m_queue[static_cast<std::size_t>(index)].get();
}

void CEigrpNeighbor::startRetransmitTimer()
{
    // Cancelling first keeps a single retransmission pending, counted from the latest send.
    m_retransmitTimer.cancel();
    m_retransmitTimer.start(new CTimer(m_retransmissionInterval, this, &CEigrpNeighbor::onRetransmitTimer, true));
}

void CEigrpNeighbor::enqueuePacket(const CEigrpPacket* packet, Traffic::CFrameInstance* frame)
{
    if (!packet)
        return;
    if (m_process && m_process->isDebugPackets()) {
        const std::string portName = m_port ? m_port->getName() : std::string();
        m_process->print(m_process->isDebugPackets(),
            "\nEIGRP: Enqueueing " + packet->getOpcodeName() + " on " + portName + " nbr " + m_address.toString()
                + " iidbQ un/rely 0/0 peerQ un/rely 0/0 serno 2-2" + "\nEIGRP: Requeued unicast on " + portName);
    }
    Traffic::addStep(frame, CEigrpNeighbor_add_packet_to_queue);
    // The queue keeps a copy, so the caller's packet stays its own and later changes to the ack
    // field do not reach it.
    m_queue.push_back(std::make_unique<CEigrpQueueEntry>(*packet));
    // With more entries the timer belongs to the packet at the head, and a newcomer must not push
    // it back.
    if (m_queue.size() == 1)
        startRetransmitTimer();
}

void CEigrpNeighbor::sendReliable(const CEigrpPacket* packet, Traffic::CFrameInstance* frame)
{
    enqueuePacket(packet, frame);
    // A size of 1 means the new packet is the head and nothing else awaits an acknowledgement, so
    // it goes out now. With 2, an earlier packet is still outstanding: the frame is marked
    // buffered and processAck sends the new one later.
    if (m_queue.size() == 1) {
        sendNextQueued(frame);
    } else {
        Traffic::addStep(frame, CEigrpNeighbor_queue_packet);
        if (frame)
            frame->setBuffered(true, packet);
    }
}

void CEigrpNeighbor::sendNextQueued(Traffic::CFrameInstance* frame)
{
    if (m_queue.empty() || !m_process)
        return;
    Traffic::CFrameInstance* own = nullptr;
    // Timers and processAck pass no frame, so an event is opened here and closed below. A caller's
    // frame is left open for the caller.
    if (!frame) {
        own = m_process->openEventTo(m_address);
        frame = own;
        fillInAddress(Traffic::addStep(frame, CEigrpNeighbor_send_first_packet), "[[NEIGHBOR_IP]]", m_address);
    }
    Traffic::addStep(frame, CEigrpNeighbor_piggyback_seq_number);
    CEigrpPacket* packet = m_queue.front()->getPacket();
    // Filled in at each send rather than when queued, so a retransmission carries the latest
    // sequence number received.
    packet->setAck(m_lastSequence);
    startRetransmitTimer();
    Param::CIpParam destination;
    destination.setDestination(m_address);
    m_process->processSend(packet, m_port, &destination, m_process, frame);
    if (own)
        CEigrpProcess::closeEvent(own);
}

void CEigrpNeighbor::sendAck()
{
    if (!m_process)
        return;
    // An acknowledgement is a hello with sequence 0. It bypasses the queue, so it is not
    // retransmitted.
    CEigrpPacket ack(CEigrpPacket::kHello, 0, m_lastSequence, m_process->getAsNumber());
    Traffic::CFrameInstance* frame = m_process->openEventTo(m_address);
    fillInAddress(Traffic::addStep(frame, CEigrpNeighbor_send_ack_packet), "[[NEIGHBOR_IP]]", m_address);
    Param::CIpParam destination;
    destination.setDestination(m_address);
    m_process->processSend(&ack, m_port, &destination, m_process, frame);
    CEigrpProcess::closeEvent(frame);
}

void CEigrpNeighbor::processAck(std::uint32_t ack, Traffic::CFrameInstance* frame)
{
    // Only the head can be acknowledged. With 7 and 8 queued, an ack of 8 changes nothing; after 7
    // is removed, a second ack of 7 no longer matches.
    if (m_queue.empty() || ack != m_queue.front()->getPacket()->getSequence()) {
        Traffic::addStep(frame, CEigrpNeighbor_ack_number_not_match);
        return;
    }
    Traffic::addStep(frame, CEigrpNeighbor_ack_removes_first_in_queue);
    // Read before the pop destroys the head. The flags must equal kInitFlag exactly, with no other
    // bit set.
    if (m_queue.front()->getPacket()->getFlags() == CEigrpPacket::kInitFlag)
        m_initPending = false;
    m_queue.pop_front();
    // This timer was for the removed packet; sendNextQueued starts a fresh one if another is
    // waiting.
    m_retransmitTimer.cancel();
    if (!m_queue.empty()) {
        Traffic::addStep(frame, CEigrpNeighbor_send_next_packet);
        sendNextQueued(nullptr);
    }
}

void CEigrpNeighbor::onRetransmitTimer()
{
    if (m_queue.empty())
        return;
    CEigrpQueueEntry* head = m_queue.front().get();
    // Counts 0 to 15 each allow one more send. A packet first sent by sendReliable thus goes out
    // 17 times in all, and the timeout that finds the count at 16 gives up.
    if (head->getRetryCount() < kRetryLimit) {
        head->incrementRetryCount();
        sendNextQueued(nullptr);
        return;
    }
    // Deletes this neighbour: nothing may touch it afterwards.
    if (m_process)
        m_process->onRetryLimitExceeded(this);
}

void CEigrpNeighborTable::addNeighbor(CEigrpNeighbor* neighbor)
{
    // Duplicates are not looked for: adding the same pointer twice would make clear delete it
    // twice.
    if (neighbor)
        m_neighbors.push_back(neighbor);
}

CEigrpNeighbor* CEigrpNeighborTable::getNeighborAt(int index) const
{
    if (index < 0 || index >= getNeighborCount())
        throw Util::CEngineException("CEigrpNeighborTable::getNeighborAt(): out of bound");
    return m_neighbors[static_cast<std::size_t>(index)];
}

void CEigrpNeighborTable::removeNeighborAt(int index)
{
    if (index < 0 || index >= getNeighborCount())
        throw Util::CEngineException("CEigrpNeighborTable::removeNeighborAt(): out of bound");
    CEigrpNeighbor* neighbor = m_neighbors[static_cast<std::size_t>(index)];
    m_neighbors.erase(m_neighbors.begin() + index);
    delete neighbor;
}

void CEigrpNeighborTable::removeNeighbor(CEigrpNeighbor* neighbor)
{
    const auto it = std::find(m_neighbors.begin(), m_neighbors.end(), neighbor);
    // A pointer that is not in the table, null included, is not deleted. removeNeighborByAddress
    // relies on this when its search finds nothing.
    if (it == m_neighbors.end())
        return;
    m_neighbors.erase(it);
    delete neighbor;
}

CEigrpNeighbor* CEigrpNeighborTable::findNeighbor(const CIpAddress& address) const
{
    for (CEigrpNeighbor* neighbor : m_neighbors) {
        if (neighbor->getAddress() == address)
            return neighbor;
    }
    return nullptr;
}

void CEigrpNeighborTable::removeNeighborByAddress(const CIpAddress& address)
{
    removeNeighbor(findNeighbor(address));
}

void CEigrpNeighborTable::removeNeighborsOnPort(const Port::CRouterPort* port)
{
    // Sorting into two lists avoids changing the table while walking it, keeps the order of those
    // that stay, and takes the others out before the first delete.
    std::vector<CEigrpNeighbor*> kept;
    std::vector<CEigrpNeighbor*> gone;
    for (CEigrpNeighbor* neighbor : m_neighbors)
        (neighbor->getPort() == port ? gone : kept).push_back(neighbor);
    m_neighbors = std::move(kept);
    for (CEigrpNeighbor* neighbor : gone)
        delete neighbor;
}

bool CEigrpNeighborTable::contains(const CEigrpNeighbor* neighbor) const
{
    return std::find(m_neighbors.begin(), m_neighbors.end(), neighbor) != m_neighbors.end();
}

void CEigrpNeighborTable::clear()
{
    // The table is already empty when the deletions start, so no lookup can return a neighbour
    // being destroyed.
    std::vector<CEigrpNeighbor*> gone = std::move(m_neighbors);
    m_neighbors.clear();
    for (CEigrpNeighbor* neighbor : gone)
        delete neighbor;
}

CEigrpHelloProtocol::CEigrpHelloProtocol(CEigrpProcess* process, Port::CRouterPort* port)
    : m_port(port)
    , m_process(process)
{
}

void CEigrpHelloProtocol::restart()
{
    m_timer.cancel();
    onHelloTimer();
}

std::int64_t CEigrpHelloProtocol::nextDelay(std::uint32_t interval, int draw)
{
    // The draw shortens the interval by up to 15 %, which keeps hellos from falling into step. For
    // an interval of 5000, draw 0 gives 5000 and draw 16384 gives 4624, the fraction being cut
    // off.
    return static_cast<std::int64_t>((1.0 - draw * 0.15 / 32767) * interval);
}

void CEigrpHelloProtocol::onHelloTimer()
{
    sendHello();
    // Asked for anew after each hello, so a changed interval counts from the next timer on. The
    // timer is restarted even if sendHello had nothing to send through.
    const std::uint32_t interval = m_port && m_process
        ? m_port->getEigrpHelloInterval(static_cast<std::uint16_t>(m_process->getAsNumber()))
        : 5000;
    m_timer.start(new CTimer(nextDelay(interval, Util::random()), this, &CEigrpHelloProtocol::onHelloTimer, true));
}

void CEigrpHelloProtocol::sendHello()
{
    if (!m_process || !m_port)
        return;
    const auto as = static_cast<std::uint16_t>(m_process->getAsNumber());
    CEigrpPacket hello(CEigrpPacket::kHello, m_process->getNextSequenceNumber(), 0, m_process->getAsNumber());
    // The packet takes over both TLVs and deletes them when it goes out of scope.
    hello.addTlv(new CEigrpParameters(m_process->getK1(), m_process->getK2(), m_process->getK3(),
        m_process->getK4(), m_process->getK5(), m_port->getEigrpHoldTime(as)));
    hello.addTlv(new CEigrpSoftwareVersion());
    Param::CIpParam destination;
    destination.setDestination(CEigrpProcess::getMulticastAddress());
    Traffic::CFrameInstance* frame = m_process->openEvent("224.0.0.10");
    fillInPortName(Traffic::addStep(frame, CEigrpProcess_k_not_match_received_hello_out), "[[PORT_NAME]]", m_port);
    m_process->processSend(&hello, m_port, &destination, nullptr, frame);
    CEigrpProcess::closeEvent(frame);
}

} // namespace Eigrp
