#include "engine/protocols/telnet/TelnetServer.h"

#include "cli/engine/VirtualLine.h"
#include "engine/catalogue/steps/Telnet.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/ip/IpHeader.h"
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
    CTelnetBinding(CTelnetServerProcess& server, Tcp::CTcpConnection* connection, CommandSet::CVirtualLine* line)
        : m_server(server)
        , m_connection(connection)
        , m_line(line)
    {
    }

    CommandSet::CVirtualLine* line() const { return m_line; }

    void sendText(const std::string& text) override { m_server.sendText(m_connection, text, true); }
    void sendToLine(const std::string& text) override
    {
        const std::string& prompt = m_line->getPrompt();
        if (text.compare(0, prompt.size(), prompt) == 0)
            m_server.sendToLine(m_connection, prompt, text.substr(prompt.size()));
        else
            m_server.sendText(m_connection, text, true);
    }
    void sendControl(const std::string& bytes) override
    {
        for (const char byte : bytes)
            m_server.sendText(m_connection, std::string(1, byte), false);
    }
    void closeConnection() override { m_server.closeConnection(m_connection); }
    void startLogin() override { m_server.startLogin(m_connection); }

private:
    CTelnetServerProcess& m_server;
    Tcp::CTcpConnection* m_connection; // owned by the TCP process
    CommandSet::CVirtualLine* m_line; // owned by the device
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
    if (m_listener && m_tcp->hasConnection(m_listener) && m_listener->isListening())
        return;
    m_listener = m_tcp->listen(kPort, this, true, nullptr);
}

void CTelnetServerProcess::reset()
{
    for (auto& [connection, binding] : m_bindings) {
        CommandSet::CVirtualLine* line = binding->line();
        if (line->getConnection() == binding.get())
            line->clearSession();
    }
    m_bindings.clear();
    m_closing.clear();
    m_closeTimer.cancel();
    m_listener = nullptr;
}

bool CTelnetServerProcess::isLive(const Tcp::CTcpConnection* connection) const
{
    return connection && m_tcp && m_tcp->hasConnection(connection);
}

CommandSet::CVirtualLine* CTelnetServerProcess::lineOf(const Tcp::CTcpConnection* connection) const
{
    const auto it = m_bindings.find(const_cast<Tcp::CTcpConnection*>(connection));
    return it == m_bindings.end() ? nullptr : it->second->line();
}

std::string CTelnetServerProcess::getRemoteAddress(const CommandSet::CVirtualLine* line) const
{
    for (const auto& [connection, binding] : m_bindings) {
        if (binding->line() == line && isLive(connection))
            return connection->getSocketPair().remoteAddress.toString();
    }
    return "0.0.0.0";
}

bool CTelnetServerProcess::checkAccessClass(
    const CommandSet::CVirtualLine& line, const Tcp::CTcpConnection* connection) const
{
    const std::string name
        = line.getAccessClassIn() != 0 ? std::to_string(line.getAccessClassIn()) : line.getAccessClassInName();
    if (name.empty())
        return true;
    auto* router = dynamic_cast<Device::CRouter*>(getDevice());
    auto* acl = router ? router->getProcess<Acl::CAclProcess>() : nullptr;
    const Acl::CAccessList* list = acl ? acl->findAccessList(name) : nullptr;
    if (!list || list->getStatementCount() == 0)
        return true;
    // The caller's segment as it reached this device: to its own address, port 23.
    const Tcp::CSocketPair pair = connection->getSocketPair();
    const Ip::CIpHeader segment(6, pair.remoteAddress, pair.localAddress,
        new Tcp::CTcpHeader(nullptr, pair.remotePort, kPort, 0, 0, Tcp::CTcpHeader::eSyn));
    const Acl::CAclStatement* statement = list->match(&segment);
    return statement && statement->isPermit();
}

CommandSet::CVirtualLine* CTelnetServerProcess::findFreeLine(const Tcp::CTcpConnection* connection) const
{
    auto* device = dynamic_cast<Device::CTerminalLineDevice*>(getDevice());
    if (!device)
        return nullptr;
    for (int i = 0; i < device->getLineCount(); ++i) {
        auto* line = dynamic_cast<CommandSet::CVirtualLine*>(device->getLineAt(i));
        if (!line || line->getConnection())
            continue;
        bool taken = false;
        for (const auto& [bound, binding] : m_bindings)
            taken = taken || binding->line()->getNumber() == line->getNumber();
        if (!taken && checkAccessClass(*line, connection))
            return line;
    }
    return nullptr;
}

void CTelnetServerProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* tcp = dynamic_cast<Tcp::CTcpEvent*>(event);
    Tcp::CTcpConnection* connection = tcp ? tcp->getConnection() : nullptr;
    if (!connection || connection->getSocketPair().localPort != kPort)
        return;
    switch (tcp->getCode()) {
    case Tcp::CTcpEvent::eConnectionRequest:
        // Refused by TCP unless accepted here.
        if (findFreeLine(connection))
            connection->setAccepted(true);
        break;
    case Tcp::CTcpEvent::eEstablished: {
        CommandSet::CVirtualLine* line = findFreeLine(connection);
        if (!line) {
            connection->close(nullptr);
            return;
        }
        auto binding = std::make_unique<CTelnetBinding>(*this, connection, line);
        // A fresh login: nothing of an earlier session carries over.
        line->clearSession();
        line->clearTypedLogin();
        line->clearInput();
        line->setLoginState(0);
        line->clearCommandMode();
        line->setConnection(binding.get());
        m_bindings[connection] = std::move(binding);
        startLogin(connection);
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
    CommandSet::CVirtualLine* line = it->second->line();
    if (line->getConnection() == it->second.get()) {
        line->stopTimer();
        line->clearSession();
        line->clearTypedLogin();
        line->clearInput();
        // The next caller logs in again.
        line->setLoginState(0);
        line->clearCommandMode();
    }
    m_bindings.erase(it);
}

void CTelnetServerProcess::closeConnection(Tcp::CTcpConnection* connection)
{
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
    std::erase_if(m_closing, [this](Tcp::CTcpConnection* connection) {
        if (!isLive(connection) || connection->getState() != Tcp::CTcpConnection::eEstablished)
            return true;
        if (connection->getSendQueueLength() != 0)
            return false;
        connection->close(nullptr);
        return true;
    });
    if (!m_closing.empty() && !m_closeTimer.isPending())
        m_closeTimer.start(new CTimer<CTelnetServerProcess>(kCloseCheckInterval, this, &CTelnetServerProcess::closeDrained));
}

bool CTelnetServerProcess::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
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
    CTelnetPacket packet(prompt + typed, true, static_cast<int>(prompt.size()));
    Tcp::CTcpConnectionParam param(connection);
    processSend(&packet, nullptr, &param, this, nullptr);
}

void CTelnetServerProcess::startLogin(Tcp::CTcpConnection* connection)
{
    CommandSet::CVirtualLine* line = lineOf(connection);
    if (!line)
        return;
    const int attempts = line->getLoginAttempts();
    line->setLoginAttempts(attempts + 1);
    const int mode = line->getLoginMode();
    auto loginWithoutPassword = [this, line] {
        // Straight in: the mode's entry text would go to a line that is not logged in yet.
        line->setMode("logout", true);
        line->setLoginState(3);
        line->receiveKey('\r');
    };
    if (attempts == 0) {
        if (line->isMotdBannerEnabled()) {
            auto* services = dynamic_cast<Device::CHalvoLineServices*>(getDevice());
            std::string banner = services ? services->getBannerMotd() : std::string();
            if (banner.size() > 1)
                banner = banner.substr(1, banner.size() - 2);
            banner += "\n";
            std::size_t start = 0;
            std::size_t cr;
            while ((cr = banner.find('\r', start)) != std::string::npos) {
                sendText(connection, banner.substr(start, cr + 1 - start) + "\n", true);
                start = cr + 1;
            }
            sendText(connection, banner.substr(start), true);
        }
        if (mode == 1) {
            if (line->getPassword().empty()) {
                sendText(connection, "Password required, but none set", true);
                closeConnection(connection);
                return;
            }
            line->setLoginState(1);
            sendText(connection, "User Access Verification\n\nPassword: ", true);
            line->startTimer();
        } else if (mode == 2) {
            line->setLoginState(0);
            sendText(connection, "User Access Verification\n\nUsername: ", true);
            line->startTimer();
        } else {
            loginWithoutPassword();
        }
        return;
    }
    if (attempts <= 2) {
        if (mode == 1) {
            line->setLoginState(1);
            sendText(connection, "\nPassword: ", true);
            line->startTimer();
        } else if (mode == 2) {
            line->setLoginState(0);
            sendText(connection, "\nUsername: ", true);
            line->startTimer();
        } else {
            loginWithoutPassword();
        }
        return;
    }
    sendText(connection, mode == 1 ? "\n% Bad passwords\n\n" : "\n", true);
    closeConnection(connection);
}

bool CTelnetServerProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const auto* packet = dynamic_cast<const CTelnetPacket*>(signal);
    const auto* source = dynamic_cast<const Tcp::CTcpConnectionParam*>(param);
    if (!packet || !source)
        return false;
    CommandSet::CVirtualLine* line = lineOf(source->getConnection());
    if (!line) {
        Traffic::dropWithStep(frame, CTelnetServerProcess_unknown_connection, signal);
        return false;
    }
    if (line->getLoginState() == 3) {
        Traffic::addStep(frame, CTelnetServerProcess_recv_user_data);
        if (!packet->getText().empty())
            line->receiveKey(packet->getText()[0]);
        return true;
    }
    Traffic::addStep(frame, CTelnetServerProcess_recv_authentication_info);
    checkLogin(source->getConnection(), packet->getText(), frame);
    return true;
}

void CTelnetServerProcess::checkLogin(Tcp::CTcpConnection* connection, const std::string& text, Traffic::CFrameInstance* frame)
{
    CommandSet::CVirtualLine* line = lineOf(connection);
    if (!line) {
        Traffic::dropWithStep(frame, CTelnetServerProcess_unknown_connection);
        closeConnection(connection);
        return;
    }
    if (line->getLoginState() == 0) {
        line->addUserNameText(text);
        if (line->getLoginState() == 1) {
            line->stopTimer();
            sendText(connection, "\r", false);
            sendText(connection, "\nPassword: ", true);
            line->startTimer();
        } else if (!text.empty()) {
            sendText(connection, text, text[0] != '\b');
        }
    } else if (line->getLoginState() == 1) {
        line->addPasswordText(text);
    }
    if (line->getLoginState() == 2) {
        bool accepted = false;
        switch (line->getLoginMode()) {
        case 0:
            accepted = true;
            break;
        case 1:
            accepted = !line->getPassword().empty() && line->getTypedPassword() == line->getClearPassword();
            break;
        case 2:
            if (dynamic_cast<Device::CRouter*>(getDevice())) {
                auto* services = dynamic_cast<Device::CHalvoLineServices*>(getDevice());
                accepted = services && services->acceptsLocalLogin(line->getTypedUserName(), line->getTypedPassword());
                if (!accepted)
                    sendText(connection, "\n% Login invalid\n", true);
            }
            break;
        default:
            break;
        }
        if (accepted) {
            line->setLoginState(3);
            line->setLoggedInUser(line->getTypedUserName());
        } else {
            line->stopTimer();
            line->clearTypedLogin();
            line->setLoginState(line->getLoginMode() == 2 ? 0 : 1);
            sendText(connection, "\r", false);
            startLogin(connection);
            return;
        }
    }
    if (line->getLoginState() == 3) {
        line->stopTimer();
        line->setMode("logout", true);
        line->receiveKey('\r');
    }
}

} // namespace Telnet
