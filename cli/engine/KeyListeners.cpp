#include "cli/engine/KeyListeners.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/CustomCallBack.h"
#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/Exception.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/TerminalLineDevice.h"

namespace CommandSet {
namespace {

constexpr int kCtrlA = 1;
constexpr int kCtrlB = 2;
constexpr int kCtrlC = 3;
constexpr int kCtrlE = 5;
constexpr int kCtrlF = 6;
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kEnter = 13;
constexpr int kCtrlN = 14;
constexpr int kCtrlP = 16;
constexpr int kCtrlU = 21;
constexpr int kCtrlZ = 26;
constexpr int kCtrlCaret = 30;
constexpr int kQuestion = 63;

bool isArrow(int key, int code, int arrow)
{
    return key == 0 && code == arrow;
}

Device::CHalvoLineServices* halvoServices(CLine& line)
{
    return dynamic_cast<Device::CHalvoLineServices*>(line.getDevice());
}

void logLine(CLine& line, const std::string& typed)
{
    const QString device = line.getDevice() ? line.getDevice()->getName() : QString();
    CCommandLog::instance().add(CCommandLogEntry(QDateTime::currentDateTime(), device, line.getPrompt(), typed));
}

// Runs the typed text in the line's current mode; returns the result.
CParseResult runTyped(CLine& line, const std::string& typed, int kind, bool exactOnly)
{
    CParseResult result;
    CWords words;
    CCommandMode* mode = line.getCurrentMode();
    if (!mode) {
        result.setCode(CParseResult::eNotSupported);
        return result;
    }
    try {
        mode->parse(result, typed, 0, words, line, kind, false, exactOnly);
    } catch (const Util::CEngineException& error) {
        // A handler that fails shows its message; the line goes on.
        line.println(error.what());
        result.setCode(CParseResult::eDone);
    }
    return result;
}

void moveCursorLeftOne(CLine& line, bool display)
{
    std::string& text = line.getInput();
    int& cursor = line.getCursorPosition();
    if (cursor == 0 || text.empty())
        return;
    cursor = cursor == -1 ? static_cast<int>(text.size()) - 1 : cursor - 1;
    if (display)
        line.moveCursorLeft(1);
}

void moveCursorRightOne(CLine& line, bool display)
{
    const std::string& text = line.getInput();
    int& cursor = line.getCursorPosition();
    if (cursor == -1)
        return;
    ++cursor;
    if (cursor >= static_cast<int>(text.size()))
        cursor = -1;
    if (display)
        line.moveCursorRight(1);
}

void insertAtCursor(CLine& line, char c)
{
    std::string& text = line.getInput();
    int& cursor = line.getCursorPosition();
    if (cursor < 0 || cursor >= static_cast<int>(text.size())) {
        text += c;
        cursor = -1;
    } else {
        text.insert(text.begin() + cursor, c);
        ++cursor;
    }
}

void browseHistory(CLine& line, bool back)
{
    CCommandHistory* history = line.getHistory();
    if (!history)
        return;
    line.getInput() = back ? history->previous(line.getInput()) : history->next();
    line.eraseLine();
    line.write(line.getPrompt() + line.getInput());
    line.getCursorPosition() = -1;
}

void finishEntry(CLine& line)
{
    line.clearInput();
    line.getCursorPosition() = -1;
}

} // namespace

void CInputKeyListener::keyPressed(CLine& line, int key, int code)
{
    std::string& text = line.getInput();
    int& cursor = line.getCursorPosition();
    // Handlers may change the typed text directly; a cursor past it stands at the end.
    if (cursor >= static_cast<int>(text.size()) || cursor < -1)
        cursor = -1;
    if (key == kBackspace) {
        if (cursor > 0) {
            text.erase(static_cast<std::size_t>(cursor - 1), 1);
            line.moveCursorBack(1);
            --cursor;
        } else if (cursor == -1 && !text.empty()) {
            text.pop_back();
            line.moveCursorBack(1);
        }
    } else if (key == kCtrlB || isArrow(key, code, Key::kArrowLeft)) {
        moveCursorLeftOne(line, true);
    } else if (key == kCtrlF || isArrow(key, code, Key::kArrowRight)) {
        moveCursorRightOne(line, true);
    } else if (key == kCtrlP || isArrow(key, code, Key::kArrowUp)) {
        browseHistory(line, true);
    } else if (key == kCtrlN || isArrow(key, code, Key::kArrowDown)) {
        browseHistory(line, false);
    } else if (key == kCtrlA) {
        if (cursor != 0 && !text.empty()) {
            cursor = 0;
            line.moveCursorToEnd();
            line.moveCursorLeft(static_cast<int>(text.size()));
        }
    } else if (key == kCtrlE) {
        while (cursor != -1)
            moveCursorRightOne(line, true);
    } else if (key == kCtrlU) {
        if (cursor > 0) {
            text.erase(0, static_cast<std::size_t>(cursor));
            line.moveCursorBack(cursor);
            cursor = 0;
        } else if (cursor == -1) {
            line.moveCursorBack(static_cast<int>(text.size()));
            text.clear();
        }
    } else if (key >= 32 && key <= 126) {
        if (text.size() >= static_cast<std::size_t>(CLine::kMaxTypedLength))
            return;
        insertAtCursor(line, static_cast<char>(key));
        line.write(std::string(1, static_cast<char>(key)));
    }
}

void CCommandLineKeyListener::keyPressed(CLine& line, int key, int code)
{
    switch (key) {
    case kCtrlC:
        pressCtrlC(line);
        return;
    case kTab:
        complete(line);
        return;
    case kLineFeed:
    case kEnter:
        executeLine(line);
        return;
    case kCtrlZ:
        pressCtrlZ(line);
        return;
    case kQuestion:
        showHelp(line);
        return;
    default:
        CInputKeyListener::keyPressed(line, key, code);
    }
}

void CCommandLineKeyListener::executeLine(CLine& line)
{
    line.moveCursorToEnd();
    line.writeLine("");
    const std::string typed = line.getInput();
    const std::string trimmed = trim(typed);
    if (!trimmed.empty()) {
        logLine(line, typed);
        if (CCommandHistory* history = line.getHistory())
            history->add(typed);
        if (trimmed.front() != '!') {
            const CParseResult result = runTyped(line, typed, eExecute, false);
            if (result.m_code != CParseResult::eDone)
                printError(line, typed, result);
        }
        line.flushOutput(-1);
    }
    finishEntry(line);
    if (dynamic_cast<CCommandLineKeyListener*>(line.getKeyListener()))
        line.showPrompt();
    if (trimmed.empty() && line.countOpenSessions() > 0) {
        if (CLineSession* session = line.getLastSession()) {
            line.println("\n[Resuming connection " + std::to_string(line.findSession(session)) + " to "
                + session->getRemoteAddress().toString() + " ... ]");
            line.flushOutput(-1);
            session->start(&line);
        }
    }
}

void CCommandLineKeyListener::showHelp(CLine& line)
{
    line.moveCursorToEnd();
    line.writeLine("?");
    const std::string typed = line.getInput();
    const int kind = trim(typed).empty() || typed.back() == ' ' ? eHelp : eWordHelp;
    const CParseResult result = runTyped(line, typed, kind, false);
    if (result.m_code == CParseResult::eInvalid)
        line.println("% Unrecognized command");
    else if (result.m_code != CParseResult::eDone)
        printError(line, typed, result);
    line.flushOutput(-1);
    line.getCursorPosition() = -1;
    if (dynamic_cast<CCommandLineKeyListener*>(line.getKeyListener()))
        line.showPrompt();
}

void CCommandLineKeyListener::complete(CLine& line)
{
    line.moveCursorToEnd();
    line.writeLine("");
    runTyped(line, line.getInput(), eComplete, false);
    line.getCursorPosition() = -1;
    line.showPrompt();
}

void CCommandLineKeyListener::pressCtrlC(CLine& line)
{
    line.moveCursorToEnd();
    const std::string mode = line.getCurrentModeName();
    if (mode != "user" && mode != "enable") {
        line.writeLine("\n%SYS-5-CONFIG_I: Configured from console by console");
        line.setMode("enable", false);
    } else {
        line.writeLine("");
    }
    finishEntry(line);
    line.showPrompt();
}

void CCommandLineKeyListener::pressCtrlZ(CLine& line)
{
    line.moveCursorToEnd();
    line.write("^Z");
    pressCtrlC(line);
}

void CCommandLineKeyListener::printError(CLine& line, const std::string& typed, const CParseResult& result)
{
    switch (result.m_code) {
    case CParseResult::eAmbiguous:
        line.println("% Ambiguous command: \"" + typed + "\"");
        break;
    case CParseResult::eInvalid:
        line.println(spaces(line.getPrompt().size() + static_cast<std::size_t>(std::max(result.m_errorColumn, 0))) + "^");
        line.println("% Invalid input detected at '^' marker.\n\t");
        break;
    case CParseResult::eIncomplete:
        line.println("% Incomplete command.");
        break;
    case CParseResult::eNotSupported:
        line.println("% This command is not supported by Corvalumenix.");
        break;
    default:
        break;
    }
}

void CCommandPromptKeyListener::keyPressed(CLine& line, int key, int code)
{
    if (key == kEnter)
        executeLine(line);
    else if (key == kCtrlC)
        pressCtrlC(line);
    else
        CInputKeyListener::keyPressed(line, key, code);
}

void CCommandPromptKeyListener::executeLine(CLine& line)
{
    line.moveCursorToEnd();
    line.writeLine("");
    const std::string typed = line.getInput();
    if (!trim(typed).empty()) {
        logLine(line, typed);
        if (CCommandHistory* history = line.getHistory())
            history->add(typed);
        const CParseResult result = runTyped(line, typed, eExecute, true);
        if (result.m_code != CParseResult::eDone)
            printError(line, typed, result);
        line.flushOutput(-1);
    }
    finishEntry(line);
    if (dynamic_cast<CCommandPromptKeyListener*>(line.getKeyListener()))
        line.showPrompt();
}

void CCommandPromptKeyListener::pressCtrlC(CLine& line)
{
    line.moveCursorToEnd();
    line.writeLine("");
    finishEntry(line);
    line.showPrompt();
}

void CCommandPromptKeyListener::printError(CLine& line, const std::string&, const CParseResult& result)
{
    if (result.m_code == CParseResult::eNotSupported)
        line.println("% This command is not supported by Corvalumenix.");
    else if (result.m_code == CParseResult::eInvalid || result.m_code == CParseResult::eIncomplete)
        line.println("Invalid Command.\n");
}

CBootKeyListener* CBootKeyListener::getInstance()
{
    static CBootKeyListener instance;
    return &instance;
}

void CBootKeyListener::keyPressed(CLine& line, int key, int)
{
    if (key != kCtrlC)
        return;
    if (Device::CHalvoLineServices* services = halvoServices(line))
        services->abortBoot();
}

CBusyKeyListener* CBusyKeyListener::getInstance()
{
    static CBusyKeyListener instance;
    return &instance;
}

void CBusyKeyListener::keyPressed(CLine& line, int key, int)
{
    if (key != kCtrlCaret && key != kCtrlC)
        return;
    if (CJob* job = line.getJob())
        job->finish();
}

CMoreKeyListener* CMoreKeyListener::getInstance()
{
    static CMoreKeyListener instance;
    return &instance;
}

void CMoreKeyListener::keyPressed(CLine& line, int key, int)
{
    line.eraseLine();
    if (key == kEnter) {
        line.flushOutput(1);
        if (line.getOutputQueue().size() == 1)
            line.eraseLine();
    } else if (key == ' ') {
        line.flushOutput(-1);
    } else {
        line.discardOutput();
        line.writeLine("");
    }
    if (line.getOutputQueue().size() == 1) {
        CCommandMode* mode = line.getCurrentMode();
        line.setKeyListener(mode ? mode->getKeyListener() : nullptr);
        line.showPrompt();
    }
}

CConfirmKeyListener* CConfirmKeyListener::getInstance()
{
    static CConfirmKeyListener instance;
    return &instance;
}

void CConfirmKeyListener::keyPressed(CLine& line, int key, int)
{
    CCustomCallBack* callBack = line.getCustomCallBack();
    if (key == kEnter || key == 'y' || key == 'Y') {
        if (key == kEnter)
            line.println("");
        else
            line.print(std::string(1, static_cast<char>(key)));
        if (callBack)
            callBack->handleInput();
        return;
    }
    if (key >= 32 && key <= 126)
        line.print(std::string(1, static_cast<char>(key)));
    if (callBack)
        callBack->cancel();
}

CCustomCommandLineKeyListener* CCustomCommandLineKeyListener::getInstance()
{
    static CCustomCommandLineKeyListener instance;
    return &instance;
}

void CCustomCommandLineKeyListener::keyPressed(CLine& line, int key, int code)
{
    if (key == kEnter) {
        line.moveCursorToEnd();
        line.writeLine("");
        if (CCustomCallBack* callBack = line.getCustomCallBack())
            callBack->handleInput();
        finishEntry(line);
    } else if (key == kCtrlC) {
        if (CCustomCallBack* callBack = line.getCustomCallBack())
            callBack->cancel();
    } else {
        CInputKeyListener::keyPressed(line, key, code);
    }
}

CPasswordKeyListener* CPasswordKeyListener::getInstance()
{
    static CPasswordKeyListener instance;
    return &instance;
}

void CPasswordKeyListener::keyPressed(CLine& line, int key, int code)
{
    std::string& text = line.getInput();
    int& cursor = line.getCursorPosition();
    if (cursor >= static_cast<int>(text.size()) || cursor < -1)
        cursor = -1;
    if (key == kEnter) {
        line.moveCursorToEnd();
        line.writeLine("");
        if (CCustomCallBack* callBack = line.getCustomCallBack())
            callBack->handleInput();
        finishEntry(line);
    } else if (key == kBackspace) {
        if (cursor > 0) {
            text.erase(static_cast<std::size_t>(cursor - 1), 1);
            --cursor;
        } else if (cursor == -1 && !text.empty()) {
            text.pop_back();
        }
    } else if (key == kCtrlB || isArrow(key, code, Key::kArrowLeft)) {
        moveCursorLeftOne(line, false);
    } else if (key == kCtrlF || isArrow(key, code, Key::kArrowRight)) {
        moveCursorRightOne(line, false);
    } else if (key > 0 && key <= 255) {
        if (text.size() < static_cast<std::size_t>(CLine::kMaxTypedLength))
            insertAtCursor(line, static_cast<char>(key));
    }
}

CRommonKeyListener* CRommonKeyListener::getInstance()
{
    static CRommonKeyListener instance;
    return &instance;
}

void CRommonKeyListener::keyPressed(CLine& line, int key, int code)
{
    if (key == kEnter) {
        executeLine(line);
    } else if (key == kCtrlC) {
        line.moveCursorToEnd();
        line.writeLine("");
        finishEntry(line);
        line.showPrompt();
    } else {
        CInputKeyListener::keyPressed(line, key, code);
    }
}

void CRommonKeyListener::executeLine(CLine& line)
{
    line.moveCursorToEnd();
    line.writeLine("");
    const std::string typed = line.getInput();
    Device::CHalvoLineServices* services = halvoServices(line);
    if (!trim(typed).empty()) {
        logLine(line, typed);
        const CParseResult result = runTyped(line, typed, eExecute, true);
        if (result.m_code == CParseResult::eNotSupported)
            line.println("% This command is not supported by Corvalumenix.");
        else if (result.m_code == CParseResult::eInvalid || result.m_code == CParseResult::eIncomplete)
            line.println("monitor: command \"" + typed + "\" not found");
        line.flushOutput(-1);
        if (services)
            services->incrementRommonCommandCount();
    }
    finishEntry(line);
    if (!dynamic_cast<CRommonKeyListener*>(line.getKeyListener()))
        return;
    if (services) {
        const std::string ps1 = services->getRommonVariable("PS1");
        line.setPrompt(
            ps1.empty() ? std::string("$$ ") : replaceAll(ps1, "!", std::to_string(services->getRommonCommandCount())));
    }
    line.showPrompt();
}

void CTelnetKeyListener::keyPressed(CLine& line, int key, int code)
{
    if (key == 0) {
        static const int arrows[] = { 0, kCtrlF, kCtrlB, kCtrlP, kCtrlN };
        if (code < Key::kArrowRight || code > Key::kArrowDown)
            return;
        key = arrows[code];
    }
    if (key == kCtrlCaret) {
        m_escapePending = true;
        return;
    }
    if (key >= 32 && key <= 126) {
        if (m_escapePending && (key == 'x' || key == 'X')) {
            m_escapePending = false;
            if (line.getDevice() && line.getDevice()->isHalvoDevice()) {
                if (CJob* job = line.getJob())
                    job->finish();
                return;
            }
        }
        if (line.getInput().size() < static_cast<std::size_t>(CLine::kMaxTypedLength))
            insertAtCursor(line, static_cast<char>(key));
    }
    m_escapePending = false;
    if (m_session)
        m_session->sendKey(static_cast<char>(key));
}

void CLogoutKeyListener::keyPressed(CLine& line, int key, int)
{
    if (key != kEnter)
        return;
    if (dynamic_cast<CConsoleLine*>(&line)) {
        Device::CHalvoLineServices* services = halvoServices(line);
        if (line.isMotdBannerEnabled() && services && services->isPlainRouterOrSwitch()) {
            std::string banner = services->getBannerMotd();
            if (banner.size() > 1)
                banner = banner.substr(1, banner.size() - 2);
            std::size_t start = 0;
            std::size_t cr;
            while ((cr = banner.find('\r', start)) != std::string::npos) {
                line.println(banner.substr(start, cr + 1 - start));
                start = cr + 1;
            }
            line.println(banner.substr(start));
            line.flushOutput(-1);
        }
        line.setLoginStarted(true);
        line.setLoginAttempts(1);
        if (line.getLoginMode() == 1 && !line.getPassword().empty()) {
            line.write("\nUser Access Verification\n\n");
            line.setLoginState(1);
            auto* dialogue = new CConsoleAuthenticationCallBack(line);
            dialogue->prompt();
            line.setCustomCallBack(dialogue);
            line.setKeyListener(CPasswordKeyListener::getInstance());
            line.startTimer();
            return;
        }
        if (line.getLoginMode() == 2) {
            line.write("\nUser Access Verification\n\n");
            line.setLoginState(0);
            auto* dialogue = new CConsoleAuthenticationCallBack(line);
            dialogue->promptUserName();
            dialogue->prompt();
            line.setCustomCallBack(dialogue);
            line.setKeyListener(CCustomCommandLineKeyListener::getInstance());
            line.startTimer();
            return;
        }
    }
    line.println("");
    line.setMode("user", false);
    line.showPrompt();
}

} // namespace CommandSet
