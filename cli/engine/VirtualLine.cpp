#include "cli/engine/VirtualLine.h"

#include "cli/engine/KeyListeners.h"
#include "engine/devices/LineServices.h"

namespace CommandSet {

CVirtualLine::CVirtualLine(Device::CTerminalLineDevice* device, int number)
    : CLine(EKind::eVirtual, number, device)
{
    applyDefaults();
}

CVirtualLine::~CVirtualLine()
{
    clearSession();
}

void CVirtualLine::applyDefaults()
{
    setStopBits("2");
    setLoginMode(1);
    setShowDeviceMessages(false);
}

void CVirtualLine::clearSession()
{
    setLoginAttempts(0);
    m_typedUserName.clear();
    m_typedPassword.clear();
    m_connection = nullptr;
}

void CVirtualLine::reset()
{
    CLine::reset();
    applyDefaults();
    clearSession();
}

void CVirtualLine::write(const std::string& text)
{
    if (!m_connection || !getCurrentMode())
        return;
    if (getCurrentModeName() == "logout") {
        CLineConnection* connection = m_connection;
        clearSession();
        connection->closeConnection();
        return;
    }
    m_connection->sendText(text);
}

void CVirtualLine::writeLine(const std::string& text)
{
    write(text + "\n");
}

void CVirtualLine::eraseLine()
{
    if (m_connection)
        m_connection->sendControl(std::string(8, '\b'));
}

void CVirtualLine::showPrompt()
{
    if (isOutputSuppressed())
        return;
    flushOutput(-1);
    if (m_connection && getKeyListener() != CMoreKeyListener::getInstance())
        m_connection->sendToLine(getPrompt() + getInput());
}

void CVirtualLine::checkTimeout()
{
    m_typedUserName.clear();
    m_typedPassword.clear();
    if (!m_connection)
        return;
    if (getLoginState() == 0) {
        m_connection->sendText("\n% Username:  timeout expired!");
        m_connection->startLogin();
    } else if (getLoginState() == 1) {
        m_connection->sendText("\n% Password:  timeout expired!");
        if (getLoginMode() == 2) {
            setLoginState(0);
            m_connection->sendText("\n% Login invalid");
        }
        m_connection->startLogin();
    }
}

void CVirtualLine::receiveKey(char key)
{
    relayKey(key);
    keyPressed(static_cast<unsigned char>(key), 0);
}

void CVirtualLine::relayKey(char key)
{
    static const std::string relayed = { 2, 6, 16, 14, 1, 5, 21, 8, 13 };
    if (m_connection && relayed.find(key) != std::string::npos)
        m_connection->sendControl(std::string(1, key));
}

void CVirtualLine::addUserNameText(const std::string& text)
{
    m_typedUserName += text;
    std::size_t backspace;
    while ((backspace = m_typedUserName.find('\b')) != std::string::npos) {
        if (backspace == 0)
            m_typedUserName.erase(0, 1);
        else
            m_typedUserName.erase(backspace - 1, 2);
    }
    const std::size_t enter = m_typedUserName.find('\r');
    if (enter != std::string::npos) {
        m_typedUserName.erase(enter);
        setLoginState(1);
    }
}

void CVirtualLine::addPasswordText(const std::string& text)
{
    m_typedPassword += text;
    const std::size_t enter = m_typedPassword.find('\r');
    if (enter != std::string::npos) {
        m_typedPassword.erase(enter);
        setLoginState(2);
    }
}

} // namespace CommandSet
