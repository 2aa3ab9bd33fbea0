// The lines' side of telnet: a line running a client session, and a virtual line logging a caller in.

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/VirtualLine.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/Router.h"
#include "engine/protocols/telnet/TelnetClient.h"
#include "engine/protocols/telnet/TelnetPacket.h"

#include <algorithm>

namespace CommandSet {

void CLine::attachSession(Telnet::CTelnetClientProcess* session)
{
    // A resumed session keeps its listener, and with it a pending escape key.
    if (!m_sessionKeys || m_sessionKeysOwner != session) {
        m_sessionKeys = std::make_unique<CTelnetKeyListener>(session);
        m_sessionKeysOwner = session;
    }
    setKeyListener(m_sessionKeys.get());
    setJob(session);
}

void CLine::detachSession(const Telnet::CTelnetClientProcess* session)
{
    if (m_sessionKeysOwner == session) {
        if (getKeyListener() == m_sessionKeys.get())
            setKeyListener(nullptr);
        m_sessionKeys.reset();
        m_sessionKeysOwner = nullptr;
    }
    if (getJob() == session)
        setJob(nullptr);
}

bool CLine::isForegroundSession(const Telnet::CTelnetClientProcess* session) const
{
    return getJob() == session;
}

void CLine::returnFromSession(Telnet::CTelnetClientProcess* session)
{
    println("");
    clearInput();
    flushOutput(-1);
    if (getCurrentMode())
        setCommandMode(getCurrentMode(), true);
    if (getJob() == session)
        setJob(nullptr);
    showPrompt();
}

void CLine::endSession(Telnet::CTelnetClientProcess* session)
{
    closeSession(session);
}

void CLine::printSessionLine(const std::string& text, bool flush)
{
    println(text);
    if (flush)
        flushOutput(-1);
}

void CLine::showRemote(const Telnet::CTelnetPacket& packet)
{
    if (packet.getPromptLength() != 0) {
        eraseLine();
        const auto length = static_cast<std::size_t>(std::max(0, packet.getPromptLength()));
        getInput() = length < packet.getText().size() ? packet.getText().substr(length) : std::string();
        getCursorPosition() = -1;
    }
    if (packet.isPrintable()) {
        print(packet.getText());
        flushOutput(-1);
    } else if (!packet.getText().empty()) {
        applyRemoteControl(packet.getText()[0]);
    }
}

void CLine::applyRemoteControl(char code)
{
    std::string& text = getInput();
    int& cursor = getCursorPosition();
    const int length = static_cast<int>(text.size());
    const bool atEnd = cursor < 0 || cursor >= length;
    switch (code) {
    case 1: // Ctrl-A
        if (cursor != 0 && !text.empty()) {
            cursor = 0;
            moveCursorToEnd();
            moveCursorLeft(length);
        }
        break;
    case 2: // Ctrl-B
        if (cursor != 0 && !text.empty()) {
            cursor = atEnd ? length - 1 : cursor - 1;
            moveCursorLeft(1);
        }
        break;
    case 5: // Ctrl-E
        if (!text.empty() && !atEnd) {
            while (cursor < length) {
                ++cursor;
                moveCursorRight(1);
            }
            cursor = -1;
        }
        break;
    case 6: // Ctrl-F
        if (!atEnd) {
            ++cursor;
            if (cursor >= length)
                cursor = -1;
            moveCursorRight(1);
        }
        break;
    case 8: // backspace
        if (!atEnd && cursor > 0) {
            text.erase(static_cast<std::size_t>(cursor - 1), 1);
            moveCursorBack(1);
            --cursor;
        } else if (atEnd && !text.empty()) {
            text.pop_back();
            moveCursorBack(1);
        }
        break;
    case 13: // carriage return
        moveCursorToEnd();
        text.clear();
        cursor = -1;
        break;
    case 14: // Ctrl-N
    case 16: // Ctrl-P
        cursor = -1;
        break;
    case 21: // Ctrl-U
        if (!atEnd && cursor > 0) {
            text.erase(0, static_cast<std::size_t>(cursor));
            moveCursorBack(cursor);
            cursor = 0;
        } else if (atEnd && !text.empty()) {
            moveCursorBack(length);
            text.clear();
        }
        break;
    default:
        break;
    }
}

std::string CVirtualLine::getCallerAccessList() const
{
    return getAccessClassIn() != 0 ? std::to_string(getAccessClassIn()) : getAccessClassInName();
}

void CVirtualLine::bindCaller(CLineConnection* connection)
{
    // A fresh login: nothing of an earlier session carries over.
    clearSession();
    clearTypedLogin();
    clearInput();
    setLoginState(0);
    clearCommandMode();
    m_connection = connection;
    startCallerLogin();
}

void CVirtualLine::unbindCaller(const CLineConnection* connection, bool closed)
{
    if (!m_connection || m_connection != connection)
        return;
    if (!closed) {
        clearSession();
        return;
    }
    stopTimer();
    clearSession();
    clearTypedLogin();
    clearInput();
    // The next caller logs in again.
    setLoginState(0);
    clearCommandMode();
}

void CVirtualLine::startCallerLogin()
{
    CLineConnection* connection = m_connection;
    if (!connection)
        return;
    const int attempts = getLoginAttempts();
    setLoginAttempts(attempts + 1);
    const int mode = getLoginMode();
    auto loginWithoutPassword = [this] {
        // Straight in: the mode's entry text would go to a line that is not logged in yet.
        setMode("logout", true);
        setLoginState(3);
        receiveKey('\r');
    };
    if (attempts == 0) {
        if (isMotdBannerEnabled()) {
            auto* services = dynamic_cast<Device::CHalvoLineServices*>(getDevice());
            std::string banner = services ? services->getBannerMotd() : std::string();
            if (banner.size() > 1)
                banner = banner.substr(1, banner.size() - 2);
            banner += "\n";
            std::size_t start = 0;
            std::size_t cr;
            while ((cr = banner.find('\r', start)) != std::string::npos) {
                connection->sendText(banner.substr(start, cr + 1 - start) + "\n");
                start = cr + 1;
            }
            connection->sendText(banner.substr(start));
        }
        if (mode == 1) {
            if (getPassword().empty()) {
                connection->sendText("Password required, but none set");
                connection->closeConnection();
                return;
            }
            setLoginState(1);
            connection->sendText("User Access Verification\n\nPassword: ");
            startTimer();
        } else if (mode == 2) {
            setLoginState(0);
            connection->sendText("User Access Verification\n\nUsername: ");
            startTimer();
        } else {
            loginWithoutPassword();
        }
        return;
    }
    if (attempts <= 2) {
        if (mode == 1) {
            setLoginState(1);
            connection->sendText("\nPassword: ");
            startTimer();
        } else if (mode == 2) {
            setLoginState(0);
            connection->sendText("\nUsername: ");
            startTimer();
        } else {
            loginWithoutPassword();
        }
        return;
    }
    connection->sendText(mode == 1 ? "\n% Bad passwords\n\n" : "\n");
    connection->closeConnection();
}

void CVirtualLine::receiveFromCaller(const std::string& text)
{
    if (isCallerLoggedIn()) {
        if (!text.empty())
            receiveKey(text[0]);
        return;
    }
    checkCallerLogin(text);
}

void CVirtualLine::checkCallerLogin(const std::string& text)
{
    CLineConnection* connection = m_connection;
    if (!connection)
        return;
    if (getLoginState() == 0) {
        addUserNameText(text);
        if (getLoginState() == 1) {
            stopTimer();
            connection->sendControl("\r");
            connection->sendText("\nPassword: ");
            startTimer();
        } else if (!text.empty()) {
            // The user name is echoed; an erase goes back as a control for the caller's own line.
            if (text[0] != '\b')
                connection->sendText(text);
            else
                connection->sendControl(text);
        }
    } else if (getLoginState() == 1) {
        addPasswordText(text);
    }
    if (getLoginState() == 2) {
        bool accepted = false;
        switch (getLoginMode()) {
        case 0:
            accepted = true;
            break;
        case 1:
            accepted = !getPassword().empty() && getTypedPassword() == getClearPassword();
            break;
        case 2:
            if (dynamic_cast<Device::CRouter*>(getDevice())) {
                auto* services = dynamic_cast<Device::CHalvoLineServices*>(getDevice());
                accepted = services && services->acceptsLocalLogin(getTypedUserName(), getTypedPassword());
                if (!accepted)
                    connection->sendText("\n% Login invalid\n");
            }
            break;
        default:
            break;
        }
        if (accepted) {
            setLoginState(3);
            setLoggedInUser(getTypedUserName());
        } else {
            stopTimer();
            clearTypedLogin();
            setLoginState(getLoginMode() == 2 ? 0 : 1);
            connection->sendControl("\r");
            startCallerLogin();
            return;
        }
    }
    if (getLoginState() == 3) {
        stopTimer();
        setMode("logout", true);
        receiveKey('\r');
    }
}

} // namespace CommandSet
