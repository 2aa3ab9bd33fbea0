/*
 * Serves telnet callers by pairing TCP connections with free virtual lines, one CTelnetBinding per
 * pair in m_bindings. TCP events drive this: a request is accepted if a line is free,
 * establishment binds the line and starts its login, and a time-out, reset or close by the peer
 * unbinds it. Received packets find their line by connection; the line's output comes back through
 * the binding to processSend(). A connection to be closed waits in m_closing until its send queue
 * is empty. TCP owns the connections, so it is asked whether it still has a stored one before that
 * one is dereferenced.
 */
#include "engine/protocols/telnet/TelnetServer.h"

#include "engine/catalogue/steps/Telnet.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLine.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/telnet/TelnetLines.h"
#include "engine/protocols/telnet/TelnetPacket.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"

#include <algorithm>
#include <vector>

namespace Telnet {

using namespace Catalogue::Telnet;

namespace {

constexpr std::uint32_t kDataColour = 0x917DEC;

} // namespace

// What a virtual line sees of its telnet session.
class CTelnetBinding : public CommandSet::CLineConnection
{
public:
    CTelnetBinding(CTelnetServerProcess& server, Tcp::CTcpConnection* connection,
        CommandSet::CTerminalLine* terminal, CServerLine* line)
        : m_server(server)
        , m_connection(connection)
        , m_terminal(terminal)
        , m_line(line)
    {
    }

    CommandSet::CTerminalLine* terminal() const { return m_terminal; }
    CServerLine* line() const { return m_line; }

    void sendText(const std::string& text) override { m_server.sendText(m_connection, text, true); }
    void sendToLine(const std::string& text) override
    {
        const std::string prompt = m_line->getCallerPrompt();
        // The client needs the prompt's length to tell it from the typed text: with the prompt
        // "Router>", the text "Router>sh" goes out as prompt length 7 and typed "sh". Text that
        // doesn't start with the prompt, or is shorter than it, goes as plain text.
        if (text.compare(0, prompt.size(), prompt) == 0)
            m_server.sendToLine(m_connection, prompt, text.substr(prompt.size()));
        else
            m_server.sendText(m_connection, text, true);
    }
    void sendControl(const std::string& bytes) override
    {
        // One packet per byte, because a non-printable packet carries its control character as the
        // first character of its text.
        for (const char byte : bytes)
            m_server.sendText(m_connection, std::string(1, byte), false);
    }
    // This destroys the binding itself, since the server erases it from m_bindings. Nothing may
    // touch its members after the call.
    void closeConnection() override { m_server.closeConnection(m_connection); }
    void startLogin() override { m_line->startCallerLogin(); }

private:
    CTelnetServerProcess& m_server;
    Tcp::CTcpConnection* m_connection; // owned by the TCP process
    CommandSet::CTerminalLine* m_terminal; // owned by the device
    CServerLine* m_line; // the same line
};

CTelnetServerProcess::CTelnetServerProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CTelnetServerProcess::~CTelnetServerProcess()
{
    reset();
}

void CTelnetServerProcess::init()
{
    if (getDevice())
        m_tcp = getDevice()->getProcess<Tcp::CTcpProcess>();
    if (!m_tcp)
        return;
    // TCP is asked about the listener before isListening() reads it, as the pointer may be stale.
    // A listener that still works is kept, so calling init() again doesn't open a second one.
    if (m_listener && m_tcp->hasConnection(m_listener) && m_listener->isListening())
        return;
    m_listener = m_tcp->listen(kPort, this, true, nullptr);
}

void CTelnetServerProcess::reset()
{
    // The lines must let go of their bindings before clear() destroys them. Passing false marks
    // the callers as forgotten rather than closed.
    for (auto& [connection, binding] : m_bindings)
        binding->line()->unbindCaller(binding.get(), false);
    m_bindings.clear();
    m_closing.clear();
    m_closeTimer.cancel();
    m_listener = nullptr;
}

bool CTelnetServerProcess::isLive(const Tcp::CTcpConnection* connection) const
{
    // Only the pointer's value is handed to TCP here, so this can be asked about a connection that
    // has already been deleted.
    return connection && m_tcp && m_tcp->hasConnection(connection);
}

CServerLine* CTelnetServerProcess::lineOf(const Tcp::CTcpConnection* connection) const
{
    // The cast only matches the map's key type; the connection is not changed.
    const auto it = m_bindings.find(const_cast<Tcp::CTcpConnection*>(connection));
    return it == m_bindings.end() ? nullptr : it->second->line();
}

std::string CTelnetServerProcess::getRemoteAddress(const CommandSet::CTerminalLine* line) const
{
    for (const auto& [connection, binding] : m_bindings) {
        if (binding->terminal() == line && isLive(connection))
            return connection->getSocketPair().remoteAddress.toString();
    }
    return "0.0.0.0";
}

bool CTelnetServerProcess::checkAccessClass(const CServerLine& line, const Tcp::CTcpConnection* connection) const
{
    const std::string name = line.getCallerAccessList();
    if (name.empty())
        return true;
    auto* router = dynamic_cast<Device::CRouter*>(getDevice());
    auto* acl = router ? router->getProcess<Acl::CAclProcess>() : nullptr;
    const Acl::CAccessList* list = acl ? acl->findAccessList(name) : nullptr;
    // A name without a list, or a list without statements, admits the caller. Once a list has
    // statements, a caller that matches none of them is refused, because match() then gives null.
    if (!list || list->getStatementCount() == 0)
        return true;
    // The caller's segment as it reached this device: to its own address, port 23.
    const Tcp::CSocketPair pair = connection->getSocketPair();
    const Ip::CIpHeader segment(6, pair.remoteAddress, pair.localAddress,
        new Tcp::CTcpHeader(nullptr, pair.remotePort, kPort, 0, 0, Tcp::CTcpHeader::eSyn));
    const Acl::CAclStatement* statement = list->match(&segment);
    return statement && statement->isPermit();
}

CommandSet::CTerminalLine* CTelnetServerProcess::findFreeLine(const Tcp::CTcpConnection* connection) const
{
    auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice());
    if (!device)
        return nullptr;
    for (int i = 0; i < device->getLineCount(); ++i) {
        CommandSet::CTerminalLine* terminal = device->getLineAt(i);
        auto* line = dynamic_cast<CServerLine*>(terminal);
        if (!line || line->hasCaller())
            continue;
        bool taken = false;
        for (const auto& [bound, binding] : m_bindings)
            taken = taken || binding->line() == line;
        if (!taken && checkAccessClass(*line, connection))
            return terminal;
    }
    return nullptr;
}

void CTelnetServerProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* tcp = dynamic_cast<Tcp::CTcpEvent*>(event);
    Tcp::CTcpConnection* connection = tcp ? tcp->getConnection() : nullptr;
    // Only connections to the server's own port matter here; events without a connection are
    // ignored too.
    if (!connection || connection->getSocketPair().localPort != kPort)
        return;
    switch (tcp->getCode()) {
    case Tcp::CTcpEvent::eConnectionRequest:
        // Refused by TCP unless accepted here.
        if (findFreeLine(connection))
            connection->setAccepted(true);
        break;
    case Tcp::CTcpEvent::eEstablished: {
        // Searched again because the line seen at the request may be gone: with one free line, two
        // callers can both be accepted, the first to be established gets it and the second is
        // closed here.
        CommandSet::CTerminalLine* terminal = findFreeLine(connection);
        if (!terminal) {
            connection->close(nullptr);
            return;
        }
        auto* line = dynamic_cast<CServerLine*>(terminal);
        auto binding = std::make_unique<CTelnetBinding>(*this, connection, terminal, line);
        CTelnetBinding* bound = binding.get();
        // Stored before bindCaller(), which starts the login: if the line closes the connection
        // during that call, unbind() must find the entry. The raw pointer is needed because the
        // unique_ptr has been moved from.
        m_bindings[connection] = std::move(binding);
        line->bindCaller(bound);
        break;
    }
    case Tcp::CTcpEvent::eTimedOut:
    case Tcp::CTcpEvent::eClosedByPeer:
    case Tcp::CTcpEvent::eReset:
        closeConnection(connection);
        break;
    default:
        break;
    }
}

void CTelnetServerProcess::unbind(Tcp::CTcpConnection* connection)
{
    const auto it = m_bindings.find(connection);
    if (it == m_bindings.end())
        return;
    // The line is told while the binding still exists, as erase() deletes it. A second call for
    // the same connection finds no entry and does nothing.
    it->second->line()->unbindCaller(it->second.get(), true);
    m_bindings.erase(it);
}

void CTelnetServerProcess::closeConnection(Tcp::CTcpConnection* connection)
{
    // Unbinding comes first, so the line is free for another caller while the old output drains.
    // Anything the old caller still sends finds no line and is dropped in processReceive().
    unbind(connection);
    if (!isLive(connection))
        return;
    // Closing now would drop what is still queued ("% Bad passwords" and the like).
    if (std::find(m_closing.begin(), m_closing.end(), connection) == m_closing.end())
        m_closing.push_back(connection);
    closeDrained();
}

void CTelnetServerProcess::closeDrained()
{
    // Returning true takes a connection off the list. One that is gone or no longer established is
    // dropped without a close, one with queued output stays, and one with an empty queue is closed
    // and dropped.
    std::erase_if(m_closing, [this](Tcp::CTcpConnection* connection) {
        if (!isLive(connection) || connection->getState() != Tcp::CTcpConnection::eEstablished)
            return true;
        if (connection->getSendQueueLength() != 0)
            return false;
        connection->close(nullptr);
        return true;
    });
    // One timer serves the whole list and is started only if none is pending. A connection with
    // output left is looked at again after kCloseCheckInterval, until its queue length is 0.
    if (!m_closing.empty() && !m_closeTimer.isPending())
        m_closeTimer.start(new CTimer<CTelnetServerProcess>(kCloseCheckInterval, this, &CTelnetServerProcess::closeDrained));
}

bool CTelnetServerProcess::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    // Unlike the client, the server has no connection of its own to fall back on, so the parameter
    // must name a live one; otherwise nothing is sent.
    const auto* target = dynamic_cast<const Tcp::CTcpConnectionParam*>(param);
    Tcp::CTcpConnection* connection = target ? target->getConnection() : nullptr;
    if (!isLive(connection))
        return false;
    Traffic::CFrameInstance* frame = Traffic::openOwnEvent(getDevice(), Traffic::eTelnetTraffic, kDataColour,
        QString::fromStdString(connection->getSocketPair().remoteAddress.toString()));
    Traffic::addStep(frame, CTelnetServerProcess_send_data);
    const bool sent = m_tcp->processSend(signal, nullptr, param, this, frame);
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
    return sent;
}

void CTelnetServerProcess::sendText(Tcp::CTcpConnection* connection, const std::string& text, bool printable)
{
    CTelnetPacket packet(text, printable);
    Tcp::CTcpConnectionParam param(connection);
    processSend(&packet, nullptr, &param, this, nullptr);
}

void CTelnetServerProcess::sendToLine(Tcp::CTcpConnection* connection, const std::string& prompt, const std::string& typed)
{
    // The prompt's length splits the joined text again at the far end. An empty prompt gives 0,
    // which marks ordinary text.
    CTelnetPacket packet(prompt + typed, true, static_cast<int>(prompt.size()));
    Tcp::CTcpConnectionParam param(connection);
    processSend(&packet, nullptr, &param, this, nullptr);
}

bool CTelnetServerProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* packet = dynamic_cast<const CTelnetPacket*>(signal);
    const auto* source = dynamic_cast<const Tcp::CTcpConnectionParam*>(param);
    if (!packet || !source)
        return false;
    CServerLine* line = lineOf(source->getConnection());
    if (!line) {
        Traffic::dropWithStep(frame, CTelnetServerProcess_unknown_connection, signal);
        return false;
    }
    // The step is chosen before the line gets the text, because that text may complete the login:
    // a correct password still counts as authentication data.
    Traffic::addStep(frame,
        line->isCallerLoggedIn() ? CTelnetServerProcess_recv_user_data : CTelnetServerProcess_recv_authentication_info);
    line->receiveFromCaller(packet->getText());
    return true;
}

} // namespace Telnet
