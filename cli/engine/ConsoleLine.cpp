#include "cli/engine/ConsoleLine.h"

#include "cli/engine/CustomCallBack.h"
#include "cli/engine/DisplaySink.h"
#include "cli/engine/KeyListeners.h"

namespace CommandSet {

CConsoleLine::CConsoleLine(Device::CTerminalLineDevice* device)
    : CLine(EKind::eConsole, 0, device)
{
}

void CConsoleLine::setDisplay(CDisplaySink* sink)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    m_display = sink;
}

CDisplaySink* CConsoleLine::getDisplay() const
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    return m_display;
}

void CConsoleLine::setScreenText(const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    m_screenText = text;
    m_atLineStart = text.empty() || text.back() == '\n';
}

std::string CConsoleLine::getScreenText() const
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    return m_screenText;
}

void CConsoleLine::write(const std::string& text)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    if (m_display)
        m_display->output(text);
    else
        m_screenText += text;
    if (!text.empty())
        m_atLineStart = text.back() == '\n';
}

void CConsoleLine::clearScreen()
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    m_screenText.clear();
    m_atLineStart = true;
    if (m_display)
        m_display->clear();
}

bool CConsoleLine::isScreenAtLineStart() const
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    return m_atLineStart;
}

void CConsoleLine::writeLine(const std::string& text)
{
    write(text + "\n");
}

void CConsoleLine::moveCursorBack(int count)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    for (int i = 0; m_display && i < count; ++i)
        m_display->backSpace();
}

void CConsoleLine::moveCursorLeft(int count)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    for (int i = 0; m_display && i < count; ++i)
        m_display->moveLeft();
}

void CConsoleLine::moveCursorRight(int count)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    for (int i = 0; m_display && i < count; ++i)
        m_display->moveRight();
}

void CConsoleLine::eraseLine()
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    if (m_display)
        m_display->deleteCurrent();
}

void CConsoleLine::setTextColor(int red, int green, int blue)
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    if (m_display)
        m_display->textColor(red, green, blue);
}

void CConsoleLine::moveCursorToEnd()
{
    std::lock_guard<std::mutex> guard(m_displayMutex);
    if (m_display)
        m_display->toEnd();
}

void CConsoleLine::restartLogin(bool askUserName)
{
    setLoginAttempts(getLoginAttempts() + 1);
    setLoginState(askUserName ? 0 : 1);
    auto* dialogue = new CConsoleAuthenticationCallBack(*this);
    if (askUserName)
        dialogue->promptUserName();
    dialogue->prompt();
    setCustomCallBack(dialogue);
    if (askUserName)
        setKeyListener(CCustomCommandLineKeyListener::getInstance());
    else
        setKeyListener(CPasswordKeyListener::getInstance());
    startTimer();
}

void CConsoleLine::giveUp()
{
    for (int i = 0; i < 15; ++i)
        writeLine("");
    printLoginPrompt();
}

void CConsoleLine::checkTimeout()
{
    if (getLoginState() == 0) {
        writeLine("\n% Username:  timeout expired!");
        if (getLoginAttempts() < 3)
            restartLogin(true);
        else
            giveUp();
        return;
    }
    if (getLoginState() != 1)
        return;
    writeLine("\n% Password:  timeout expired!");
    if (getLoginMode() == 1) {
        if (getLoginAttempts() < 3) {
            restartLogin(false);
        } else {
            writeLine("% Bad passwords");
            giveUp();
        }
    } else if (getLoginMode() == 2) {
        writeLine("% Login invalid\n");
        if (getLoginAttempts() < 3)
            restartLogin(true);
        else
            giveUp();
    }
}

} // namespace CommandSet
