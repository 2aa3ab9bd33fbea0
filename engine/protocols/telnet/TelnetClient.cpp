/*
 * Runs one outgoing telnet session between a terminal line and a TCP connection.
 * connectToAddresses() opens the first address and keeps the rest; TCP events then decide whether
 * the session goes on, tries the next address after a time-out or ends. Keys go out through
 * sendKey() and processSend(), and received packets go from processReceive() to the line. TCP may
 * delete the connection at any time, so liveConnection() checks the stored pointer before it is
 * used for sending or closing. The flags m_registered, m_closedEarly and m_ended make sure that a
 * session ending inside open() is handed back to the line only after open() has returned.
 */
#include "engine/protocols/telnet/TelnetClient.h"

#include "engine/catalogue/steps/Telnet.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/protocols/telnet/TelnetLines.h"
#include "engine/protocols/telnet/TelnetPacket.h"
#include "engine/protocols/transport/TcpProcess.h"

namespace Telnet {

using namespace Catalogue::Telnet;

CTelnetClientProcess::CTelnetClientProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CTelnetClientProcess::~CTelnetClientProcess()
{
    // The connection is closed while m_tcp is still linked as the lower process; reset() undoes
    // that link afterwards.
    if (Tcp::CTcpConnection* connection = liveConnection())
        connection->close(nullptr);
    m_connection = nullptr;
    if (m_line)
        m_line->detachSession(this);
    reset();
    m_alternatives.clear();
}

void CTelnetClientProcess::init()
{
    // Without a lower process, or with one of another kind, m_tcp is null; connectTo() then gets
    // no connection and ends the session.
    m_tcp = getLowerProcessCount() > 0 ? dynamic_cast<Tcp::CTcpProcess*>(getLowerProcessAt(0)) : nullptr;
}

void CTelnetClientProcess::reset()
{
    if (getDevice())
        getDevice()->removeEventListener(this);
    // The check lets reset() run again, as it does from the destructor after an earlier call,
    // without removing the TCP process twice.
    if (m_tcp && hasLowerProcess(m_tcp))
        removeLowerProcess(m_tcp);
}

Tcp::CTcpConnection* CTelnetClientProcess::liveConnection() const
{
    // TCP deletes its connections on its own; use only one it still has.
    return m_connection && m_tcp && m_tcp->hasConnection(m_connection) ? m_connection : nullptr;
}

bool CTelnetClientProcess::isConnected() const
{
    const Tcp::CTcpConnection* connection = liveConnection();
    return connection && connection->getState() == Tcp::CTcpConnection::eEstablished;
}

void CTelnetClientProcess::start(CommandSet::CTerminalLine*)
{
    if (m_line)
        m_line->attachSession(this);
}

void CTelnetClientProcess::finish()
{
    if (m_line)
        m_line->returnFromSession(this);
}

void CTelnetClientProcess::connectToAddresses(const std::vector<CIpAddress>& addresses)
{
    if (addresses.empty()) {
        endSession();
        return;
    }
    // With addresses A, B and C, A is tried now and B and C wait here; a time-out of A takes B off
    // the front.
    m_alternatives.assign(addresses.begin() + 1, addresses.end());
    connectTo(addresses.front());
}

void CTelnetClientProcess::connectTo(const CIpAddress& address)
{
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(
        getDevice(), Traffic::eTcpTraffic, kConnectColour, QString::fromStdString(address.toString()));
    Traffic::addStep(frame, CTelnetClientProcess_connection_request);
    // Cleared before open() so that a null pointer afterwards means that this attempt gave no
    // connection, not that an earlier one is left over.
    m_connection = nullptr;
    if (m_tcp)
        m_tcp->open(address, kPort, kConnectTimeout, this, frame, m_connection);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    // Set when endSession() ran inside open(), before the session was registered. The line is told
    // only now, because its endSession() schedules the deletion of this object.
    if (m_closedEarly) {
        if (m_line)
            m_line->endSession(this);
        return;
    }
    if (!m_connection) {
        // No connection could even be tried: the line gets its prompt back now.
        m_registered = true;
        endSession();
        return;
    }
    m_registered = true;
}

void CTelnetClientProcess::endSession()
{
    if (m_ended)
        return;
    // Set before anything else so that a nested call returns at once and processEvent() ignores
    // events raised by the close() below.
    m_ended = true;
    if (m_line && m_line->isForegroundSession(this))
        finish();
    if (Tcp::CTcpConnection* connection = liveConnection())
        connection->close(nullptr);
    m_connection = nullptr;
    if (m_registered && m_line)
        m_line->endSession(this);
    else
        m_closedEarly = true;
}

void CTelnetClientProcess::processEvent(Device::CDeviceEvent* event)
{
    const auto* tcp = dynamic_cast<const Tcp::CTcpEvent*>(event);
    // After a move to the next address, late events of the earlier connection no longer match
    // m_connection and are ignored.
    if (!tcp || !m_connection || tcp->getConnection() != m_connection || m_ended)
        return;
    switch (tcp->getCode()) {
    case Tcp::CTcpEvent::eEstablished:
        // Once one address has answered, the others are dropped: a later time-out ends the session
        // instead of connecting elsewhere.
        m_alternatives.clear();
        break;
    case Tcp::CTcpEvent::eReset:
        m_alternatives.clear();
        if (m_line)
            m_line->printSessionLine("% Connection refused by remote host", false);
        endSession();
        break;
    case Tcp::CTcpEvent::eClosedByPeer:
        m_alternatives.clear();
        if (m_line)
            m_line->printSessionLine("\n[Connection to " + m_connection->getSocketPair().remoteAddress.toString()
                    + " closed by foreign host]",
                false);
        endSession();
        break;
    case Tcp::CTcpEvent::eTimedOut:
        if (m_line)
            m_line->printSessionLine("% Connection timed out; remote host not responding", false);
        if (!m_alternatives.empty()) {
            // Copied before the erase, which would leave a reference to the front element pointing
            // at the wrong address.
            const CIpAddress next = m_alternatives.front();
            m_alternatives.erase(m_alternatives.begin());
            if (m_line)
                m_line->printSessionLine("Trying " + next.toString() + " ...", true);
            connectTo(next);
        } else {
            endSession();
        }
        break;
    default:
        break;
    }
}

void CTelnetClientProcess::sendKey(char key)
{
    // Keys typed before the connection is established are dropped, not queued.
    if (!isConnected())
        return;
    CTelnetPacket packet(std::string(1, key));
    Tcp::CTcpConnectionParam param(m_connection);
    processSend(&packet, nullptr, &param, this, nullptr);
}

bool CTelnetClientProcess::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    Tcp::CTcpConnection* connection = liveConnection();
    if (!connection || !m_tcp)
        return false;
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(getDevice(), Traffic::eTelnetTraffic, kDataColour,
        QString::fromStdString(connection->getSocketPair().remoteAddress.toString()));
    Traffic::addStep(frame, CTelnetClientProcess_send_data);
    Tcp::CTcpConnectionParam own(connection);
    // A caller that passes no parameter gets the session's own connection.
    const bool sent = m_tcp->processSend(signal, nullptr, param ? param : &own, this, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    return sent;
}

bool CTelnetClientProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* packet = dynamic_cast<const CTelnetPacket*>(signal);
    if (!packet) {
        Traffic::dropWithStep(frame, CTelnetClientProcess_unknown_packet, signal);
        return false;
    }
    Traffic::addStep(frame, CTelnetClientProcess_recv_data);
    if (m_line)
        m_line->showRemote(*packet);
    return true;
}

CIpAddress CTelnetClientProcess::getRemoteAddress() const
{
    const Tcp::CTcpConnection* connection = liveConnection();
    return connection ? connection->getSocketPair().remoteAddress : CIpAddress(std::string("0.0.0.0"));
}

std::uint64_t CTelnetClientProcess::getIdleSeconds() const
{
    const Tcp::CTcpConnection* connection = liveConnection();
    // Milliseconds become whole seconds, rounded down: 2500 gives 2. Without a live connection the
    // result is 0.
    return connection ? connection->getIdleTime() / 1000 : 0;
}

} // namespace Telnet
