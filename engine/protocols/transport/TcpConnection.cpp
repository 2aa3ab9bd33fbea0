/*
 * Runs one end of a simulated TCP connection as a state machine driven by segments, application
 * calls and four timers. Arriving segments enter at receiveSegment, which checks the sequence
 * number, settles acknowledgements and answers, then lets processSegment choose the next state.
 * setState does what entering a state requires: timers, the SYN or FIN, the event to the higher
 * process. At most one segment is remembered for retransmission, as m_controlFlags or as the front
 * of m_sendQueue, and sendSegment rebuilds it from there. Closing leaves the object alive until
 * its close timer has the process delete it.
 */
#include "engine/protocols/transport/TcpConnection.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Tcp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Random.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ip/HostPortAccess.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"

namespace Tcp {

namespace {

using namespace Catalogue::Tcp;
using Traffic::addStep;

QString addressText(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// A step with the [[FLAGS]] of a segment.
void addFlagStep(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const CTcpHeader& header)
{
    if (Traffic::CDecision* decision = addStep(frame, node))
        decision->addReplacement(QStringLiteral("[[FLAGS]]"), header.getFlagText());
}

void connectionDropped(Traffic::CFrameInstance* frame, const Traffic::CSignal* pdu = nullptr)
{
    if (frame)
        frame->setDropped(true, pdu);
}

void accepted(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setAccepted(true);
}

} // namespace

bool CSocketPair::operator==(const CSocketPair& other) const
{
    return localAddress == other.localAddress && localPort == other.localPort
        && remoteAddress == other.remoteAddress && remotePort == other.remotePort;
}

bool CSocketPair::operator<(const CSocketPair& other) const
{
    // An end is less by its address; with equal addresses (value and flag) by its port. An unspecified
    // address orders with the value 0 but never equals a valid 0.0.0.0, so the flag breaks that tie.
    auto endLess = [](const CIpAddress& a, std::uint32_t aPort, const CIpAddress& b, std::uint32_t bPort) {
        if (a < b)
            return true;
        if (b < a)
            return false;
        if (a != b)
            return !a.isValid() && b.isValid();
        return aPort < bPort;
    };
    if (endLess(localAddress, localPort, other.localAddress, other.localPort))
        return true;
    // Keeps the order strict. With equal addresses, local ports 81 and 80 and remote ports 1024
    // and 1025, each pair would otherwise count as less than the other.
    if (endLess(other.localAddress, other.localPort, localAddress, localPort))
        return false;
    return endLess(remoteAddress, remotePort, other.remoteAddress, other.remotePort);
}

// A new connection is in eClosed with no timer running; its creator moves it on with setState.
CTcpConnection::CTcpConnection(const CSocketPair& pair, std::uint32_t connectTimeout, CTcpProcess* process,
    CProcess* higher, bool activeOpen)
    : m_pair(pair)
    , m_process(process)
    , m_higher(higher)
    , m_activeOpen(activeOpen)
    , m_connectTimeout(connectTimeout)
{
}

CTcpConnection::~CTcpConnection()
{
    // The timers call back through a plain pointer to this object, so none may outlive it.
    m_connectTimer.cancel();
    m_idleTimer.cancel();
    m_closeTimer.cancel();
    m_retransmissionTimer.cancel();
    dropSendQueue();
}

QString CTcpConnection::stateName(int state)
{
    // The number indexes the name table directly, so EState and the table must keep the same
    // order; a number outside it gives an empty string.
    if (state < 0 || state >= static_cast<int>(kStateNames.size()))
        return QString();
    return QString::fromLatin1(kStateNames[static_cast<std::size_t>(state)]);
}

QString CTcpConnection::getStateName() const
{
    return stateName(m_state);
}

void CTcpConnection::startTimer(CTimerHandle& handle, std::uint32_t duration, Callback callback)
{
    // 85 to 100 % of the duration; the timer's own jitter adds 0 to 4 ms.
    // Worked in whole numbers: duration x (1 - r x 0.15 / 32767), truncated, is the duration less the
    // rounded-up share.
    const std::uint64_t share = static_cast<std::uint64_t>(duration) * static_cast<std::uint64_t>(Util::random()) * 15;
    // A random value of 0 leaves the duration whole and the maximum takes the full 15 %, so 100 ms
    // becomes 85. The product needs 64 bits: 300000 x 32767 alone exceeds 32.
    const std::uint64_t scale = 100ULL * Util::kRandomMax;
    const auto delay = static_cast<std::int64_t>(duration - (share + scale - 1) / scale);
    handle.start(new CTimer<CTcpConnection>(delay, this, callback, true));
}

// Performs the entry actions of a state; whether the transition is allowed is up to the callers.
// States without a case, such as eListen and eFinWait2, only get the trace step at the end.
void CTcpConnection::setState(int state, Traffic::CFrameInstance* frame)
{
    // Stored before anything is sent or reported, so a higher process that calls back from within
    // its event already meets the new state.
    m_state = state;
    switch (state) {
    case eSynSent:
        // Both ends count from 0. The SYN takes number 0, and an expected 0 matches the peer's
        // SYN+ACK, which is number 0 of its own count.
        m_sendSequence = 0;
        m_expectedSequence = 0;
        startTimer(m_connectTimer, m_connectTimeout, &CTcpConnection::onConnectTimeout);
        sendSegment(CTcpHeader::eSyn, frame);
        break;
    case eSynReceived:
        sendSegment(CTcpHeader::eSyn | CTcpHeader::eAck, frame);
        break;
    case eEstablished:
        m_connectTimer.cancel();
        notifyHigherProcess(CTcpEvent::eEstablished);
        break;
    case eFinWait1:
        // This timer keeps running through eFinWait2, eClosing and eTimedWait, so the connection
        // is deleted even if the peer never answers.
        startTimer(m_closeTimer, kCloseTimeout, &CTcpConnection::onCloseTimeout);
        sendSegment(CTcpHeader::eFin, frame);
        break;
    case eCloseWait:
        startTimer(m_closeTimer, kCloseTimeout, &CTcpConnection::onCloseTimeout);
        notifyHigherProcess(CTcpEvent::eClosedByPeer);
        break;
    case eLastAck:
        sendSegment(CTcpHeader::eFin, frame);
        break;
    case eTimedWait:
        m_connectTimer.cancel();
        m_idleTimer.cancel();
        m_retransmissionTimer.cancel();
        break;
    case eClosed:
        m_connectTimer.cancel();
        m_idleTimer.cancel();
        m_retransmissionTimer.cancel();
        // A timer started by eFinWait1 or eCloseWait keeps its expiry. A connection that gets here
        // by reset, abort or refusal has none yet and would otherwise never be deleted.
        if (!m_closeTimer.isPending())
            startTimer(m_closeTimer, kCloseTimeout, &CTcpConnection::onCloseTimeout);
        break;
    default:
        break;
    }
    const bool outbound = state == eSynSent || state == eFinWait1;
    if (Traffic::CDecision* decision = addStep(frame, outbound ? CTcpConnection_set_state_out : CTcpConnection_set_state_in))
        decision->addReplacement(QStringLiteral("[[STATE]]"), stateName(state));
}

// Flags of 0 mean "send what is outstanding or next": the remembered control segment if there is
// one, otherwise the current piece of the front PDU. Any other value sends a segment with those
// flags and no payload. Counters and timers are updated before the header is handed down.
bool CTcpConnection::sendSegment(std::uint8_t flags, Traffic::CFrameInstance* frame)
{
    CTcpHeader header(nullptr, m_pair.localPort, m_pair.remotePort, m_sendSequence, m_expectedSequence, flags);
    // The queue keeps its PDU: the header only borrows it.
    struct CDetach
    {
        CTcpHeader& header;
        // Declared after the header and so destroyed before it: the payload is detached on every
        // way out, before the header itself goes.
        ~CDetach() { header.detachPayload(); }
    } detach { header };
    Traffic::CFrameInstance* own = nullptr;

    if (flags == 0) {
        if (m_controlFlags != 0) {
            header.setFlags(m_controlFlags, false);
        } else if (!m_sendQueue.empty()) {
            const CQueued& front = m_sendQueue.front();
            // Every piece carries the complete PDU; only the number of segments follows the size.
            // For 3000 bytes, 1380 and 2760 fall short and 3 x 1380 = 4140 does not, so the third
            // piece is the last and gets PSH.
            header.setPayload(front.pdu.get());
            const bool last = static_cast<std::uint64_t>(m_piecesSent) * m_maxSegmentSize
                >= static_cast<std::uint64_t>(front.pdu->getSize());
            if (last)
                header.setFlags(CTcpHeader::ePsh, false);
            // After an acknowledgement the next piece is sent without a frame; it is then recorded
            // under the user traffic the data was queued with.
            if (!frame && front.traffic) {
                own = Ip::openFrame(front.traffic, m_process->getDevice());
                addStep(own, CTcpConnection_take_from_buffer);
                frame = own;
            }
            if (!last)
                addStep(frame, CTcpConnection_data_too_large);
            addStep(frame, CTcpConnection_encap_data);
        }
    }
    // A SYN or RST gets no ACK here, so eSynReceived passes its ACK explicitly. Data and FIN do
    // get it, which is why processSegment tests for FIN before ACK.
    if (!(header.getFlags() & (CTcpHeader::eSyn | CTcpHeader::eRst)))
        header.setFlags(CTcpHeader::eAck, false);

    Param::CIpParam param;
    param.setSource(m_pair.localAddress);
    param.setDestination(m_pair.remoteAddress);

    // A pure ACK stays out of this block because the peer does not answer it: a retransmission
    // timer for it would run on until the connection is aborted.
    if (!header.isPureAck()) {
        // What a retransmission has to rebuild. Data leaves 0, which makes sendSegment(0) turn to
        // the queue. SYN+ACK must keep its ACK, since the rule above adds none to a SYN, while a
        // FIN gets its ACK back there.
        std::uint8_t remembered = header.getFlags() & ~(CTcpHeader::ePsh | CTcpHeader::eAck);
        if (header.isSyn() && header.isAck())
            remembered |= CTcpHeader::eAck;
        m_controlFlags = remembered;
        // Closing discards unsent data. The front piece already used the current number, so the
        // FIN takes the next: with data out as 5, the FIN goes out as 6. Repeats come in with
        // flags 0 and skip this, so the number moves only once.
        if (flags == CTcpHeader::eFin && !m_sendQueue.empty()) {
            ++m_sendSequence;
            header.setSequenceNumber(m_sendSequence);
            dropSendQueue();
        }
        startTimer(m_retransmissionTimer, m_retransmissionTimeout, &CTcpConnection::onRetransmissionTimeout);
    }
    startTimer(m_idleTimer, kIdleTimeout, &CTcpConnection::onIdleTimeout);

    if (!header.hasPayload()) {
        if (!frame) {
            own = createFrameInstance();
            frame = own;
        }
        addFlagStep(frame, CTcpConnection_send_segment, header);
    }
    const bool result = m_process->sendDown(&header, &param, frame);
    if (own)
        finishFrameInstance(own);
    return result;
}

// Answers a segment that reached a listener. The listener's own pair names no peer, so ports and
// addresses come from the received segment, swapped. The reset is sent once: neither
// m_controlFlags nor the retransmission timer is touched.
bool CTcpConnection::sendResetTo(const CTcpHeader& received, const Param::CIpParam& param,
    Traffic::CFrameInstance* frame)
{
    CTcpHeader header(nullptr, m_pair.localPort, received.getSourcePort(), m_sendSequence, m_expectedSequence,
        CTcpHeader::eRst);
    Param::CIpParam back;
    back.setSource(param.getDestination());
    back.setDestination(param.getSenderAddress());
    startTimer(m_idleTimer, kIdleTimeout, &CTcpConnection::onIdleTimeout);
    Traffic::CFrameInstance* own = frame ? nullptr : createFrameInstance();
    addFlagStep(frame ? frame : own, CTcpConnection_send_segment, header);
    const bool result = m_process->sendDown(&header, &back, frame ? frame : own);
    if (own)
        finishFrameInstance(own);
    return result;
}

void CTcpConnection::onRetransmissionTimeout()
{
    ++m_retransmissionCount;
    Traffic::CFrameInstance* frame = createFrameInstance();
    if (Traffic::CDecision* decision = addStep(frame, CTcpConnection_retransmission_timeout)) {
        decision->addReplacement(QStringLiteral("[[IP]]"), addressText(m_pair.remoteAddress));
        decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(m_pair.remotePort));
    }
    // The first transmission and nine repeats may go unanswered; the tenth expiry gives up.
    // segmentAcknowledged sets the count back to 0, so the limit applies to each segment
    // separately.
    if (m_retransmissionCount >= kMaxTransmissions) {
        addStep(frame, CTcpConnection_max_retransmissions);
        abort(frame);
    } else {
        addStep(frame, CTcpConnection_retransmit);
        // Rebuilds the outstanding segment with its old sequence number but the current
        // acknowledgement number, and starts the timer again.
        sendSegment(0, frame);
    }
    finishFrameInstance(frame);
}

void CTcpConnection::onConnectTimeout()
{
    abort(nullptr);
}

// On a listener this has no effect, because abort returns at once for one.
void CTcpConnection::onIdleTimeout()
{
    abort(nullptr);
}

void CTcpConnection::onCloseTimeout()
{
    // The process deletes this connection: nothing may touch it afterwards.
    m_process->deleteConnection(this);
}

// The RST has to go before the change to eClosed: sending starts the idle and retransmission
// timers, and entering eClosed cancels them. The higher process hears of it last, when the
// connection is already closed.
bool CTcpConnection::abort(Traffic::CFrameInstance* frame)
{
    if (isListening())
        return false;
    sendSegment(CTcpHeader::eRst, frame);
    setState(eClosed, frame);
    notifyHigherProcess(CTcpEvent::eTimedOut);
    return true;
}

// Used when the peer ended or refused the connection. Unlike abort it sends nothing, and it
// reports eReset instead of eTimedOut.
bool CTcpConnection::resetConnection(Traffic::CFrameInstance* frame)
{
    if (isListening())
        return false;
    if (frame)
        frame->setUnexpected(true);
    setState(eClosed, frame);
    notifyHigherProcess(CTcpEvent::eReset);
    return true;
}

// There is no half-closed phase: the higher process is told in eCloseWait, and the FIN follows at
// once in eLastAck. A close() made from within that event finds eCloseWait and does nothing.
bool CTcpConnection::peerClosed(Traffic::CFrameInstance* frame)
{
    setState(eCloseWait, frame);
    setState(eLastAck, frame);
    return true;
}

// The caller keeps its PDU, as a clone is queued. A false result covers two cases: without an
// established connection the data is refused, but behind an outstanding segment it is only
// buffered and goes out later.
bool CTcpConnection::sendData(const Traffic::CPdu* pdu, Traffic::CFrameInstance* frame)
{
    if (!pdu)
        return false;
    if (m_state != eEstablished) {
        addStep(frame, CTcpConnection_not_established);
        connectionDropped(frame, pdu);
        return false;
    }
    Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // Only traffic whose reference was really counted is stored, so that each later release
    // matches an addReference.
    if (!simulation || !simulation->addReference(traffic))
        traffic = nullptr;
    m_sendQueue.push_back({ std::unique_ptr<Traffic::CPdu>(pdu->clone()), traffic });
    // Stop and wait: this PDU may go now only if it is alone in the queue and no control segment
    // awaits its acknowledgement. Otherwise segmentAcknowledged sends it in turn.
    if (m_sendQueue.size() == 1 && m_controlFlags == 0) {
        m_piecesSent = 1;
        return sendSegment(0, frame);
    }
    addStep(frame, CTcpConnection_wait_ack_buffer);
    if (frame)
        frame->setBuffered(true, pdu);
    return false;
}

// Called when the current piece has been acknowledged. With 3000 bytes, m_piecesSent goes from 1
// to 2 to 3, and the third acknowledgement, at 4140 bytes, removes the PDU.
void CTcpConnection::advanceSendQueue()
{
    if (m_sendQueue.empty())
        return;
    const CQueued& front = m_sendQueue.front();
    if (static_cast<std::uint64_t>(m_piecesSent) * m_maxSegmentSize < static_cast<std::uint64_t>(front.pdu->getSize())) {
        ++m_piecesSent;
        return;
    }
    // Released before the pop, because front refers into the queue and is gone afterwards.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        simulation->releaseReference(front.traffic);
    m_sendQueue.pop_front();
    m_piecesSent = 1;
}

void CTcpConnection::dropSendQueue()
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    for (CQueued& queued : m_sendQueue) {
        if (simulation)
            simulation->releaseReference(queued.traffic);
    }
    m_sendQueue.clear();
    m_piecesSent = 1;
}

// Numbers count segments, not bytes, so one acknowledgement moves the counter by exactly 1.
void CTcpConnection::segmentAcknowledged(Traffic::CFrameInstance* frame)
{
    m_retransmissionTimer.cancel();
    m_retransmissionCount = 0;
    ++m_sendSequence;
    addStep(frame, CTcpConnection_expected_ack);
    // An outstanding control segment takes precedence over the queue, just as in sendSegment. Data
    // queued behind it has not been sent yet, so the queue must not advance on this
    // acknowledgement.
    if (m_controlFlags != 0)
        m_controlFlags = 0;
    else
        advanceSendQueue();
    if (m_state == eEstablished && !m_sendQueue.empty()) {
        addStep(frame, CTcpConnection_send_next_segment);
        // No frame is passed, so the next piece is recorded under its own traffic and not under
        // the event of the received acknowledgement.
        sendSegment(0, nullptr);
    }
}

// In a handshake the SYN is number 0. The accepting end expects 1 and answers SYN+ACK with number
// 0 and acknowledgement 1. Here 0 is the expected number, which becomes 1, and 1 equals
// m_sendSequence + 1, so the SYN is settled. The ACK then goes out with number 1 and
// acknowledgement 1, before processSegment makes the connection established.
bool CTcpConnection::receiveSegment(const CTcpHeader& header, Port::CPort* port, const Param::CIpParam& param,
    Traffic::CFrameInstance* frame)
{
    startTimer(m_idleTimer, kIdleTimeout, &CTcpConnection::onIdleTimeout);
    // A listener has no sequence of its own to compare with; each request gets a separate
    // connection with its own counters.
    if (m_state == eListen) {
        if (Traffic::CDecision* decision = addStep(frame, CTcpConnection_receive_segment_server_port)) {
            decision->addReplacement(QStringLiteral("[[FLAGS]]"), header.getFlagText());
            decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(m_pair.localPort));
        }
        return processSegment(header, port, param, frame);
    }
    if (Traffic::CDecision* decision = addStep(frame, CTcpConnection_receive_segment_connection)) {
        decision->addReplacement(QStringLiteral("[[FLAGS]]"), header.getFlagText());
        decision->addReplacement(QStringLiteral("[[IP]]"), addressText(m_pair.remoteAddress));
        decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(m_pair.remotePort));
    }
    bool duplicate = false;
    const std::uint32_t sequence = header.getSequenceNumber();
    // One below the expected number is the segment received last, sent again because its
    // acknowledgement did not arrive in time, or a bare ACK sent while that segment was still
    // outstanding.
    if (sequence == m_expectedSequence - 1) {
        duplicate = true;
    } else if (sequence == m_expectedSequence) {
        // A pure ACK uses up no number: the peer's next real segment carries the same one.
        if (!header.isPureAck()) {
            addStep(frame, CTcpConnection_expected_sequence);
            ++m_expectedSequence;
        }
    } else {
        addStep(frame, CTcpConnection_unexpected_sequence);
        connectionDropped(frame);
        return false;
    }
    // Done for a duplicate as well, since a segment with an old number can still acknowledge
    // something new.
    if (header.getAcknowledgementNumber() == m_sendSequence + 1)
        segmentAcknowledged(frame);
    // A separate ACK is sent only when nothing is outstanding; otherwise the outstanding segment
    // carries the new acknowledgement number when it is sent or repeated. A duplicate is answered
    // again, or the peer would go on repeating it. For data the ACK gets its own event, because
    // the frame goes on to the application.
    if (!header.isPureAck() && !header.isRst() && m_sendQueue.empty() && m_controlFlags == 0)
        sendSegment(CTcpHeader::eAck, header.hasPayload() ? nullptr : frame);
    else
        accepted(frame);
    // Must return before processSegment: a repeated SYN would reset a connection in eSynReceived,
    // and repeated data would be delivered twice.
    if (duplicate) {
        addStep(frame, CTcpConnection_old_sequence);
        connectionDropped(frame);
        return false;
    }
    return processSegment(header, port, param, frame);
}

bool CTcpConnection::processSegment(const CTcpHeader& header, Port::CPort* port, const Param::CIpParam& param,
    Traffic::CFrameInstance* frame)
{
    const std::uint8_t flags = header.getFlags();
    const bool synOrRst = header.isSyn() || header.isRst();
    switch (m_state) {
    case eListen:
        if (flags == CTcpHeader::eSyn)
            return acceptConnectionRequest(header, param, frame);
        addStep(frame, CTcpConnection_server_port_syn_only);
        connectionDropped(frame);
        // A reset is never answered with a reset: two listeners would answer each other for ever.
        if (!header.isRst())
            sendResetTo(header, param, frame);
        return false;
    case eSynSent:
        if (flags == (CTcpHeader::eSyn | CTcpHeader::eAck)) {
            addStep(frame, CTcpConnection_connected);
            // The local address may have been unspecified until now; the destination of the
            // SYN+ACK supplies it. The process files connections by pair, so this one is taken out
            // under the old pair and put back under the new. If the new pair is taken, the old one
            // is restored. This happens before setState, so the higher process sees the final
            // pair.
            m_process->removeConnection(this);
            CSocketPair established = m_pair;
            established.localAddress = param.getDestination();
            const CSocketPair before = m_pair;
            m_pair = established;
            if (!m_process->addConnection(established, this)) {
                m_pair = before;
                m_process->addConnection(before, this);
            }
            setState(eEstablished, frame);
            accepted(frame);
            return true;
        }
        if (header.isFin()) {
            addStep(frame, CTcpConnection_refused);
            return peerClosed(frame);
        }
        if (header.isRst()) {
            addStep(frame, CTcpConnection_refused);
            resetConnection(frame);
            return false;
        }
        return false;
    case eSynReceived:
        if (synOrRst) {
            addStep(frame, CTcpConnection_reset);
            resetConnection(frame);
            return false;
        }
        if (header.isFin())
            return peerClosed(frame);
        if (flags == CTcpHeader::eAck) {
            addStep(frame, CTcpConnection_connected);
            setState(eEstablished, frame);
            return true;
        }
        return false;
    case eEstablished:
        if (synOrRst) {
            addStep(frame, CTcpConnection_reset);
            resetConnection(frame);
            return false;
        }
        if (header.isFin()) {
            addStep(frame, CTcpConnection_disconnected);
            return peerClosed(frame);
        }
        if (header.isAck() && header.hasPayload())
            return deliverData(header, port, frame);
        // A pure ACK ends here. Its work was already done in receiveSegment, so false does not
        // mean that the segment was dropped.
        return false;
    case eFinWait1:
        if (synOrRst) {
            addStep(frame, CTcpConnection_reset);
            resetConnection(frame);
            return false;
        }
        // FIN is tested first because it carries ACK too. Usually the peer's bare ACK comes first
        // and leads to eFinWait2; a FIN that overtakes it leads to eClosing, where an ACK is still
        // awaited.
        if (header.isFin()) {
            setState(eClosing, frame);
            return true;
        }
        if (header.isAck()) {
            setState(eFinWait2, frame);
            return true;
        }
        return false;
    case eFinWait2:
        if (synOrRst) {
            addStep(frame, CTcpConnection_reset);
            resetConnection(frame);
            return false;
        }
        if (header.isFin()) {
            setState(eTimedWait, frame);
            return true;
        }
        return false;
    case eLastAck:
    case eClosing:
        if (synOrRst) {
            addStep(frame, CTcpConnection_reset);
            resetConnection(frame);
            return false;
        }
        if (header.isAck()) {
            // The end that was closed by its peer is finished now, while the end in eClosing goes
            // to eTimedWait and waits there for its close timer.
            if (m_state == eLastAck) {
                setState(eClosed, frame);
                accepted(frame);
            } else {
                setState(eTimedWait, frame);
            }
            return true;
        }
        return false;
    // In eTimedWait, eCloseWait and eClosed no segment changes the state, though receiveSegment
    // has already acknowledged it where needed.
    default:
        return false;
    }
}

// Runs on the listener, which stays in eListen. The new connection takes its addresses from the
// packet and inherits the listener's higher process and connect timeout.
bool CTcpConnection::acceptConnectionRequest(const CTcpHeader& header, const Param::CIpParam& param,
    Traffic::CFrameInstance* frame)
{
    const CSocketPair pair(param.getDestination(), m_pair.localPort, param.getSenderAddress(), header.getSourcePort());
    if (m_process->findConnection(pair)) {
        addStep(frame, CTcpConnection_already_exists);
        connectionDropped(frame);
        return false;
    }
    auto* connection = new CTcpConnection(pair, m_connectTimeout, m_process, m_higher, false);
    // From a successful call on, the process owns the connection; until then it has to be deleted
    // here.
    if (!m_process->addConnection(pair, connection)) {
        delete connection;
        connectionDropped(frame);
        return false;
    }
    // The peer's SYN uses one number. This must be set before any answer is sent, because the
    // answer's acknowledgement number is read from it.
    connection->m_expectedSequence = header.getSequenceNumber() + 1;
    if (m_askAccept) {
        // Refusal is the default: only a handler that sets the flag during the event accepts, and
        // without a higher process the request is refused. The connection is still eClosed at that
        // point, so sendData fails and close does nothing.
        connection->m_accepted = false;
        if (m_higher) {
            CTcpEvent event(m_process->getDevice(), connection, CTcpEvent::eConnectionRequest);
            m_higher->processEvent(&event);
        }
        if (!connection->m_accepted) {
            addStep(frame, CTcpConnection_process_refuses);
            connection->sendSegment(CTcpHeader::eRst, frame);
            // It stays in the tables until its close timer removes it.
            connection->setState(eClosed, frame);
            return false;
        }
    }
    addStep(frame, CTcpConnection_request_accepted);
    connection->setState(eSynReceived, frame);
    return true;
}

bool CTcpConnection::deliverData(const CTcpHeader& header, Port::CPort* port, Traffic::CFrameInstance* frame)
{
    addStep(frame, CTcpConnection_receive_data);
    accepted(frame);
    // Nothing is really stored for the earlier pieces, since each carries the whole PDU. Only the
    // piece with PSH is passed up, so the application gets the data once.
    if (!header.isPsh()) {
        addStep(frame, CTcpConnection_store_segment);
        return true;
    }
    addStep(frame, CTcpConnection_decap_data);
    if (!m_higher || !header.getPayload())
        return false;
    // The record lives only for this call; it tells the application which connection the data
    // belongs to.
    CTcpConnectionParam param(this);
    return m_higher->processReceive(header.getPayload(), port, &param, m_process, frame);
}

// Starts the closing and returns true in every state; a connection that is already closing is left
// as it is. Nothing is deleted here, so the pointer stays valid until the close timer expires.
bool CTcpConnection::close(Traffic::CFrameInstance* frame)
{
    switch (m_state) {
    case eSynSent:
    case eSynReceived:
    case eEstablished:
        if (Traffic::CDecision* decision = addStep(frame, CTcpConnection_close_connection)) {
            decision->addReplacement(QStringLiteral("[[IP]]"), addressText(m_pair.remoteAddress));
            decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(m_pair.remotePort));
        }
        setState(eFinWait1, frame);
        break;
    case eListen: {
        if (Traffic::CDecision* decision = addStep(frame, CTcpConnection_close_server_port))
            decision->addReplacement(QStringLiteral("[[PORT]]"), QString::number(m_pair.localPort));
        for (CTcpConnection* other : m_process->getConnectionsOnPort(m_pair.localPort)) {
            // The listener is on the list itself and still in eListen, so without this test it
            // would call itself endlessly.
            if (other != this)
                other->close(nullptr);
        }
        setState(eClosed, frame);
        break;
    }
    default:
        break;
    }
    return true;
}

std::uint64_t CTcpConnection::getIdleTime() const
{
    if (!m_idleTimer.isPending())
        return 0;
    const std::uint64_t remaining = m_idleTimer.getRemainingTime();
    // The timer's jitter can leave more than the full timeout, and the unsigned subtraction would
    // then wrap: 300003 ms remaining gives 0, 299000 gives 1000.
    return remaining >= kIdleTimeout ? 0 : kIdleTimeout - remaining;
}

void CTcpConnection::notifyHigherProcess(int code)
{
    if (!m_higher)
        return;
    // The event lives on the stack for the length of the call, so a handler may not keep a pointer
    // to it.
    CTcpEvent event(m_process->getDevice(), this, code);
    m_higher->processEvent(&event);
}

Traffic::CFrameInstance* CTcpConnection::createFrameInstance()
{
    return Traffic::openOwnEvent(m_process->getDevice(), Traffic::eTcpTraffic, kTimerColor, addressText(m_pair.remoteAddress));
}

// Also ends the frames that sendSegment opens for queued user traffic, not only those from
// createFrameInstance.
void CTcpConnection::finishFrameInstance(Traffic::CFrameInstance* frame)
{
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

} // namespace Tcp
