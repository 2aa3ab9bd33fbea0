/*
 * Runs one side of a TFTP transfer in lock step, and keeps the table that owns such sessions. Each
 * message sent starts the resend timer, and the next block or acknowledgement is accepted just
 * when its number equals m_expectedBlock, which then moves on. The whole content travels with data
 * block 1, while later blocks carry a length alone. Ending a session frees its port and queues it
 * with the manager, which deletes it from a timer, so handlers and callbacks can finish their work
 * on a closed session.
 */
#include "engine/protocols/tftp/TftpSession.h"

#include "engine/catalogue/steps/Tftp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/tftp/TftpMessages.h"
#include "engine/protocols/transport/UdpProcess.h"

#include <algorithm>

namespace Tftp {

using namespace Catalogue::Tftp;

CTftpSession::CTftpSession(Device::CDevice* device, CTftpSessionManager* manager, bool client,
    const CIpAddress& peerAddress, std::uint32_t peerPort, CTftpCallback* callback)
    : CProcess(device)
    , m_manager(manager)
    , m_client(client)
    , m_peerAddress(peerAddress)
    , m_peerPort(peerPort)
    , m_callback(callback)
{
    if (m_callback)
        m_callback->setSession(this);
}

CTftpSession::~CTftpSession()
{
    // A timer left pending would call onTimer on a deleted session.
    m_retransmissionTimer.cancel();
    // close sets m_localPort to 0, so this part serves sessions destroyed while still bound and
    // does not release a port twice.
    if (m_localPort != 0 && m_udp) {
        m_udp->removeEntryFromMapTable(this, m_localPort);
        removeLowerProcess(m_udp);
    }
}

void CTftpSession::init()
{
    if (m_localPort != 0 || !m_peerAddress.isValid() || m_peerPort == 0 || !getDevice())
        return;
    m_udp = getDevice()->getProcess<Udp::CUdpProcess>();
    if (!m_udp)
        return;
    const std::uint32_t port = m_udp->allocatePort(0);
    if (port == 0)
        return;
    addLowerProcess(m_udp);
    m_udp->addEntryToMapTable(this, port);
    // Set after the map table entry exists: a non-zero port is what isBound, close and the
    // destructor take as proof that there is something to use or release.
    m_localPort = port;
    m_udpParam = Param::CUdpParam(CIpAddress(), m_peerAddress, static_cast<int>(port), static_cast<int>(m_peerPort));
}

void CTftpSession::failUnbound()
{
    // Nothing can be sent: say so at once rather than leave the caller waiting.
    if (m_closed)
        return;
    if (m_callback)
        m_callback->onError(0);
    close();
}

// A client opens with the read request; a server answers the write request it was created for with
// acknowledgement 0. Either way data block 1 comes next, and the opening message is kept for
// resending.
bool CTftpSession::startReceiving(const std::string& fileName, Traffic::CFrameInstance* frame)
{
    if (m_closed)
        return false;
    if (!isBound()) {
        failUnbound();
        return false;
    }
    m_fileName = fileName;
    m_startTime = getDevice()->getUpTime();
    m_receiving = true;
    m_expectedBlock = 1;
    if (m_client) {
        Traffic::addStep(frame, CTftpSession_send_request);
        sendPdu(CTftpRequest(CTftpHeader::eReadRequest, fileName), frame, true);
    } else {
        Traffic::addStep(frame, CTftpSession_send_ack);
        sendPdu(CTftpResponse(0), frame, true);
    }
    return true;
}

bool CTftpSession::startSending(
    const std::string& fileName, const File::CFileContent* content, Traffic::CFrameInstance* frame)
{
    if (m_closed)
        return false;
    // Missing content ends the session in the same way as a missing port, with onError(0).
    if (!content || !isBound()) {
        failUnbound();
        return false;
    }
    m_fileName = fileName;
    m_startTime = getDevice()->getUpTime();
    m_receiving = false;
    // A copy of its own keeps the transfer independent of later changes to the source file.
    m_content.reset(content->clone());
    if (m_client) {
        // The write request is answered by acknowledgement 0, which must come before block 1 is
        // sent. A server session has its request already, so it sends block 1 at once and waits
        // for acknowledgement 1.
        m_expectedBlock = 0;
        Traffic::addStep(frame, CTftpSession_send_request);
        sendPdu(CTftpRequest(CTftpHeader::eWriteRequest, fileName), frame, true);
    } else {
        m_expectedBlock = 1;
        Traffic::addStep(frame, CTftpSession_send_data_out);
        sendPdu(CTftpData(1, m_content.get(), dataLengthOf(1)), frame, true);
    }
    return true;
}

// Length of a block counted from 1. For 120000 bytes, blocks 1 and 2 hold 51200 each and block 3
// holds 120000 - 102400 = 17600. For exactly 102400 bytes, block 3 has length 0, and that short
// block marks the end.
int CTftpSession::dataLengthOf(std::uint32_t block) const
{
    const std::int64_t size = m_content ? m_content->getSize() : 0;
    // Widened before multiplying, because a 32-bit product would wrap from block 83887 on.
    const std::int64_t end = static_cast<std::int64_t>(block) * kBlockSize;
    if (end <= size)
        return kBlockSize;
    return static_cast<int>(std::max<std::int64_t>(0, size - (end - kBlockSize)));
}

// Sends to the current peer port and starts the resend timer. With keep, a clone becomes the
// message that onTimer repeats; without it, the earlier one stays.
void CTftpSession::sendPdu(const CTftpHeader& message, Traffic::CFrameInstance* frame, bool keep)
{
    if (keep)
        m_lastMessage.reset(message.clone());
    m_retransmissionTimer.start(new CTimer<CTftpSession>(m_timeout, this, &CTftpSession::onTimer, true));
    if (m_udp)
        m_udp->processSend(const_cast<CTftpHeader*>(&message), nullptr, &m_udpParam, this, frame);
}

void CTftpSession::onTimer()
{
    if (m_closed)
        return;
    // The first wait is 3000 ms and the five resends wait 4000, 5000, 6000, 7000 and 8000 ms, so
    // an unanswered message ends the session after 33000 ms.
    if (m_retryCount >= kMaxResends) {
        recordElapsed();
        // The session still owns the callback after close, since deletion waits for the manager's
        // timer. Closing first means the callback finds a session that has ended.
        CTftpCallback* callback = m_callback.get();
        close();
        if (callback)
            callback->onError(0);
        return;
    }
    ++m_retryCount;
    m_timeout += kTimeoutStep;
    if (m_callback)
        m_callback->onTimeout();
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(getDevice(), Traffic::eTftpTraffic, kTrafficColour,
        QString::fromStdString(m_peerAddress.toString()));
    Traffic::addStep(frame, CTftpSession_timeout_resend);
    if (m_lastMessage) {
        // A clone goes out, so the kept message stays here for a further resend.
        const std::unique_ptr<CTftpHeader> again(m_lastMessage->clone());
        sendPdu(*again, frame, false);
    }
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

// Called for each accepted block or acknowledgement, so the resend limit applies to one message
// and not to the whole transfer.
void CTftpSession::resetRetransmission()
{
    m_retransmissionTimer.cancel();
    m_timeout = kFirstTimeout;
    m_retryCount = 0;
}

void CTftpSession::recordElapsed()
{
    if (getDevice())
        m_elapsed = getDevice()->getUpTime() - m_startTime;
}

// A server answers from the port of its new session, not from 69. The client takes that port from
// the first answer, and m_udpParam must change too because sendPdu addresses messages with it.
void CTftpSession::takePeerPort(const Param::CUdpParam* udp)
{
    if (!udp)
        return;
    m_peerPort = static_cast<std::uint32_t>(udp->getSourcePort());
    m_udpParam.setDestinationPort(udp->getSourcePort());
}

bool CTftpSession::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* header = dynamic_cast<const CTftpHeader*>(signal);
    if (!header) {
        Traffic::dropWithStep(frame, CTftpSession_invalid_segment, signal);
        return false;
    }
    const auto* udp = dynamic_cast<const Param::CUdpParam*>(param);
    switch (header->getOpcode()) {
    case CTftpHeader::eReadRequest:
    case CTftpHeader::eWriteRequest:
        Traffic::dropWithStep(frame, CTftpSession_unexpected_request, signal);
        return false;
    case CTftpHeader::eData:
        return receiveData(signal, udp, frame);
    case CTftpHeader::eAck:
        return receiveAck(signal, udp, frame);
    case CTftpHeader::eError: {
        Traffic::addStep(frame, CTftpSession_receive_error);
        if (frame)
            frame->setUnexpected(true);
        const auto* error = dynamic_cast<const CTftpError*>(signal);
        recordElapsed();
        CTftpCallback* callback = m_callback.get();
        close();
        // The code is read from the signal, with 0 standing in if it is not a CTftpError.
        if (callback)
            callback->onError(error ? error->getCode() : 0);
        return true;
    }
    default:
        return false;
    }
}

bool CTftpSession::receiveData(
    const Traffic::CSignal* signal, const Param::CUdpParam* udp, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CTftpSession_send_data_in);
    const auto* data = dynamic_cast<const CTftpData*>(signal);
    // A repeated block is dropped without a new acknowledgement. While the transfer runs, the
    // timer started with the last acknowledgement sends that one again.
    if (m_closed || !data || !m_receiving || data->getBlock() != m_expectedBlock) {
        Traffic::dropWithStep(frame, CTftpSession_unexpected_segment, signal);
        return false;
    }
    resetRetransmission();
    if (m_client && m_expectedBlock == 1)
        takePeerPort(udp);
    // Block 1 brings the complete content and later blocks bring none, so m_content must not be
    // cleared when a block has no content.
    if (data->getContent())
        m_content.reset(data->getContent()->clone());
    if (m_callback) {
        if (m_expectedBlock == 1)
            m_callback->onStart();
        m_callback->onBlockReceived();
    }
    // A full block means more will follow, even if that is an empty one.
    const bool last = data->getDataLength() != kBlockSize;
    if (last && m_callback) {
        std::string text;
        const int refusal = m_callback->checkReceived(m_content.get(), &text);
        if (refusal != 0) {
            // The file was not taken: the sender must not believe it was.
            sendPdu(CTftpError(refusal, text), frame, false);
            recordElapsed();
            // Also cancels the timer that sendPdu has just started, so the ERROR is sent once. No
            // further callback is made, as checkReceived gave the refusal itself.
            close();
            return true;
        }
    }
    Traffic::addStep(frame, CTftpSession_send_ack);
    // Must come before close, which gives up the port this acknowledgement is sent from.
    sendPdu(CTftpResponse(m_expectedBlock), frame, true);
    ++m_expectedBlock;
    if (last) {
        Traffic::addStep(frame, CTftpSession_last_segment);
        recordElapsed();
        CTftpCallback* callback = m_callback.get();
        close();
        if (callback)
            callback->onComplete(m_content.get());
    }
    return true;
}

bool CTftpSession::receiveAck(
    const Traffic::CSignal* signal, const Param::CUdpParam* udp, Traffic::CFrameInstance* frame)
{
    Traffic::addStep(frame, CTftpSession_receive_ack);
    const auto* ack = dynamic_cast<const CTftpResponse*>(signal);
    // m_expectedBlock is here the number of the block last sent, or 0 while a client waits for its
    // write request to be accepted.
    if (m_closed || !ack || m_receiving || ack->getBlock() != m_expectedBlock) {
        Traffic::dropWithStep(frame, CTftpSession_unexpected_segment, signal);
        return false;
    }
    resetRetransmission();
    if (m_client && m_expectedBlock == 0)
        takePeerPort(udp);
    if (m_callback) {
        if (m_expectedBlock == 1)
            m_callback->onStart();
        m_callback->onBlockSent();
    }
    const std::int64_t size = m_content ? m_content->getSize() : 0;
    // The strict comparison makes a file of exact multiples end with an empty block: at 102400
    // bytes, acknowledgement 2 still leads to block 3, and acknowledgement 3 ends the transfer. An
    // empty file likewise sends one block of length 0.
    if (size < static_cast<std::int64_t>(m_expectedBlock) * kBlockSize) {
        Traffic::addStep(frame, CTftpSession_last_segment);
        if (frame)
            frame->setAccepted(true);
        recordElapsed();
        CTftpCallback* callback = m_callback.get();
        close();
        if (callback)
            callback->onComplete(m_content.get());
        return true;
    }
    ++m_expectedBlock;
    Traffic::addStep(frame, CTftpSession_send_data_out);
    // The receiver keeps the content from block 1, so later blocks need just their number and
    // length.
    sendPdu(CTftpData(m_expectedBlock, m_expectedBlock == 1 ? m_content.get() : nullptr, dataLengthOf(m_expectedBlock)),
        frame, true);
    return true;
}

// Does not tell the callback; each caller chooses the report that fits how the transfer ended. A
// second call does nothing, so the port is released and the session queued once.
void CTftpSession::close()
{
    if (m_closed)
        return;
    m_closed = true;
    resetRetransmission();
    if (m_localPort != 0 && m_udp) {
        m_udp->removeEntryFromMapTable(this, m_localPort);
        removeLowerProcess(m_udp);
    }
    m_localPort = 0;
    if (m_manager)
        m_manager->deleteSessionLater(this);
}

void CTftpSession::finish()
{
    if (m_closed)
        return;
    recordElapsed();
    close();
    if (m_callback)
        m_callback->onAbort();
}

CTftpSessionManager::CTftpSessionManager(Device::CDevice* device)
    : CProcess(device)
{
}

CTftpSessionManager::~CTftpSessionManager()
{
    clearSessions();
}

void CTftpSessionManager::reset()
{
    clearSessions();
}

void CTftpSessionManager::clearSessions()
{
    // A callback told of the abort may start a new transfer: the table is not walked while it can grow.
    std::vector<std::unique_ptr<CTftpSession>> sessions = std::move(m_sessions);
    // A moved-from vector has no promised content, so it is emptied before callbacks can add
    // sessions to it.
    m_sessions.clear();
    for (const auto& session : sessions)
        session->finish();
    // finish has queued these sessions for deletion, but they die with the local vector at the end
    // of this method. Their pointers must leave m_finished, while those of sessions that callbacks
    // started and that closed meanwhile stay.
    std::erase_if(m_finished, [&sessions](CTftpSession* finished) {
        return std::any_of(sessions.begin(), sessions.end(),
            [finished](const auto& owned) { return owned.get() == finished; });
    });
    // The timer keeps running if such newer sessions still wait for it.
    if (m_finished.empty())
        m_cleanupTimer.cancel();
}

void CTftpSessionManager::addSession(CTftpSession* session)
{
    if (session)
        m_sessions.emplace_back(session);
}

void CTftpSessionManager::deleteSessionLater(CTftpSession* session)
{
    if (std::find(m_finished.begin(), m_finished.end(), session) == m_finished.end())
        m_finished.push_back(session);
    // One pending timer serves all sessions that close before it fires.
    if (!m_cleanupTimer.isPending())
        m_cleanupTimer.start(
            new CTimer<CTftpSessionManager>(1, this, &CTftpSessionManager::deleteFinishedSessions, false));
}

void CTftpSessionManager::deleteFinishedSessions()
{
    // The list is taken over first, so the loop works on a copy that nothing else changes. Erasing
    // the owning pointer from m_sessions is what deletes the session.
    const std::vector<CTftpSession*> finished = std::move(m_finished);
    m_finished.clear();
    for (CTftpSession* session : finished) {
        std::erase_if(m_sessions, [session](const auto& owned) { return owned.get() == session; });
    }
}

// Closed sessions count until the cleanup removes them, and a removal shifts the indexes after it,
// so an index is not a lasting handle.
CTftpSession* CTftpSessionManager::getSessionAt(int index) const
{
    if (index < 0 || index >= getSessionCount())
        return nullptr;
    return m_sessions[static_cast<std::size_t>(index)].get();
}

} // namespace Tftp
