#include "cli/engine/CustomCallBack.h"

#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/TerminalLineDevice.h"

namespace CommandSet {
namespace {

constexpr int kGiveUpBlankLines = 15;

void blankLines(CLine& line)
{
    for (int i = 0; i < kGiveUpBlankLines; ++i)
        line.writeLine("");
}

} // namespace

void CTerminateTelnetConnectionCallBack::prompt()
{
    getLine().write(" (You have open connections) [confirm]");
}

void CTerminateTelnetConnectionCallBack::handleInput()
{
    CLine& line = getLine();
    line.closeAllSessions(true);
    line.stopTimer();
    // No session is open now, so this enters "logout" (or keeps the mode when the set has none).
    line.setMode("logout", false);
}

void CTerminateTelnetConnectionCallBack::cancel()
{
    CLine& line = getLine();
    line.println("");
    line.setCommandMode(line.getCurrentMode(), true);
    line.clearInput();
    line.showPrompt();
}

void CConsoleAuthenticationCallBack::prompt()
{
    CLine& line = getLine();
    if (!m_askUserName)
        line.setPrompt("Password: ");
    line.clearInput();
    line.showPrompt();
}

void CConsoleAuthenticationCallBack::promptUserName()
{
    getLine().setPrompt("Username: ");
    m_askUserName = true;
}

void CConsoleAuthenticationCallBack::handleInput()
{
    CLine& line = getLine();
    line.stopTimer();
    bool restartTimer = true;
    const std::string entry = line.getInput();
    if (m_askUserName) {
        if (line.getLoginState() == 0) {
            m_userName = entry;
            line.setLoginState(1);
            line.setKeyListener(CPasswordKeyListener::getInstance());
            line.setPrompt("Password: ");
        } else {
            line.setLoginState(0);
            line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
            const auto* services = dynamic_cast<const Device::CHalvoLineServices*>(line.getDevice());
            if (line.getLoginAttempts() > 3) {
                blankLines(line);
                line.printLoginPrompt();
                line.flushOutput(-1);
                restartTimer = false;
            } else if (services && services->acceptsLocalLogin(m_userName, entry)) {
                line.println("");
                line.setMode("user", false);
                restartTimer = false;
            } else {
                line.println("% Login invalid\n");
                line.setPrompt("Username: ");
            }
            line.setLoginAttempts(line.getLoginAttempts() + 1);
        }
    } else {
        // Every entry is compared, the third included; a third wrong one ends the dialogue.
        if (entry == line.getClearPassword()) {
            line.println("");
            line.setMode("user", false);
            restartTimer = false;
        } else if (line.getLoginAttempts() >= 3) {
            line.writeLine("% Bad passwords\n");
            blankLines(line);
            line.printLoginPrompt();
            line.flushOutput(-1);
            restartTimer = false;
        }
        line.setLoginAttempts(line.getLoginAttempts() + 1);
    }
    line.clearInput();
    line.showPrompt();
    if (restartTimer)
        line.startTimer();
}

void CConsoleAuthenticationCallBack::cancel()
{
    getLine().clearInput();
    handleInput();
}

} // namespace CommandSet
