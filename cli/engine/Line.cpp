/*
 * Passes keys under the engine lock to the line's current listener, collects the text that
 * commands print, and pages it to the screen. A mode supplies the prompt and the listener; paging,
 * questions, boot and running commands put in listeners of their own. The output queue is never
 * empty: its last element is the line still open, and printing, markers and flushing rely on that.
 * Objects that may still be running are deleted late: replaced callbacks after the outermost key,
 * closed sessions by a timer. The settings are also written to, compared with and loaded from an
 * activity's check tree.
 */
#include "cli/engine/Line.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/CustomCallBack.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "engine/catalogue/steps/TerminalLine.h"
#include "engine/core/Assessment.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/LineServices.h"
#include "engine/devices/TerminalLineDevice.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <iterator>
#include <typeinfo>

namespace CommandSet {
namespace {

Q_LOGGING_CATEGORY(lcLine, "cx.cli.line", QtWarningMsg)

constexpr char kNameToken[] = "[[NAME]]";
// Limits only prompts that contain the name token; a pattern without it is returned at any length.
constexpr std::size_t kMaxPrompt = 30;

// Shortens the host name, never the fixed text. For "[[NAME]](config)#" the pattern has 17
// characters and the token 8, so the name gets 30 + 8 - 17 = 21 characters and the prompt at most
// 30. Only the first token is replaced.
std::string buildPrompt(const std::string& pattern, const std::string& hostName)
{
    const std::size_t at = pattern.find(kNameToken);
    if (at == std::string::npos)
        return pattern;
    // sizeof counts the terminating zero, hence the 1 taken off.
    const std::size_t token = sizeof(kNameToken) - 1;
    std::string host = hostName;
    if (pattern.size() - token + host.size() > kMaxPrompt) {
        // The sizes are unsigned, so they are compared before subtracting. When the fixed text
        // alone fills the limit, the name is dropped altogether.
        const std::size_t room = kMaxPrompt + token > pattern.size() ? kMaxPrompt + token - pattern.size() : 0;
        host = host.substr(0, room);
    }
    std::string prompt = pattern;
    prompt.replace(at, token, host);
    return prompt;
}

} // namespace

CLine::CLine(EKind kind, int number, Device::CTerminalLineDevice* device)
    : CTerminalLine(kind, number)
    , m_device(device)
{
    // Only the virtual line's name carries its number: number 3 gives "vty3", while a console is
    // "con0" whatever its number.
    m_name = kind == EKind::eConsole ? "con0" : "vty" + std::to_string(number);
    m_lastKeyTime = now();
}

// The timers hold a pointer to this line, so they are cancelled before the line is gone. The
// recent list holds plain pointers into the slots and is emptied before the slots delete their
// sessions.
CLine::~CLine()
{
    m_lineTimer.cancel();
    m_customCallBack.reset();
    m_retiredCallBacks.clear();
    m_recentSessions.clear();
    m_sessionSlots.clear();
    m_closedSessionsTimer.cancel();
    m_closedSessions.clear();
}

// Gives 0 when no scheduler is current, so a line can be built and reset outside a running
// simulation.
std::uint64_t CLine::now() const
{
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    return scheduler ? scheduler->currentTime() : 0;
}

// Asked of the device on each call and not kept, so a change of the device's command set takes
// effect at the next lookup. Null without a device.
CCommandSet* CLine::getCommandSet() const
{
    return m_device ? m_device->getCurrentCommandSet() : nullptr;
}

void CLine::keyPressed(int key, int code)
{
    Simulation::CEngineLock lock;
    // Noted before the listener check, so even a key that nobody handles ends the idle time.
    m_lastKeyTime = now();
    if (!m_keyListener)
        return;
    // A depth and not a flag, because handling one key may lead to another call of keyPressed;
    // only the outermost one may free the retired callbacks.
    ++m_dispatchDepth;
    try {
        m_keyListener->keyPressed(*this, key, code);
    } catch (const std::exception& error) {
        // A failing command must not take the line (or the window) down with it.
        qCWarning(lcLine).noquote() << QString::fromStdString(m_name) << "key" << key << "failed:" << error.what();
        // The half-handled input is dropped after the message, so the prompt returns empty and the
        // next Enter does not repeat the failing command.
        println(error.what());
        m_typedText.clear();
        m_cursorPosition = -1;
        showPrompt();
    }
    // By now no listener or callback of this line is on the stack from a key, so those set aside
    // by retire can be deleted.
    if (--m_dispatchDepth == 0)
        m_retiredCallBacks.clear();
}

// Puts back the same values as the member initialisers in the class. The current mode and the
// queued output are left alone, but with no listener the line ignores keys until a mode or a
// listener is set.
void CLine::resetFields()
{
    m_prompt.clear();
    m_typedText.clear();
    m_cursorPosition = -1;
    m_execHistory.clear();
    m_configHistory.clear();
    // Both sizes are set again because setHistoryEnabled may have brought them down to 0.
    m_execHistory.setSize(10);
    m_configHistory.setSize(10);
    m_currentHistory = nullptr;
    m_historySize = 10;
    m_historyEnabled = true;
    m_keyListener = nullptr;
    // Not deleted outright, since the reset may have been started from this very callback while it
    // handles a key.
    retire(std::move(m_customCallBack));
    m_currentJob = nullptr;
    m_directory = "flash:";
    m_currentAccessList.clear();
    m_currentRoutingProcess.clear();
    m_currentDhcpPool.clear();
    m_currentVlan = 0;
    m_configuresConsole = false;
    m_loginMode = 0;
    m_password.clear();
    m_passwordType = 0;
    m_speed = 9600;
    m_dataBits = 8;
    m_parity = 2;
    m_stopBits = "1";
    m_flowControl = 0;
    m_sessionLimit = 0;
    m_accessClassIn = 0;
    m_accessClassOut = 0;
    m_accessClassInName.clear();
    m_accessClassOutName.clear();
    m_motdBanner = true;
    m_screenLength = 24;
    m_screenWidth = 80;
    // Device messages go to the console by default; a virtual line has to ask for them.
    setLogOutput(getKind() == EKind::eConsole);
    m_outputSuppressed = false;
    m_loginAttempts = 0;
}

void CLine::reset()
{
    resetFields();
    stopTimer();
    m_lastKeyTime = now();
    closeAllSessions(false);
}

// Takes over a callback that is no longer installed. While a key is being handled it is parked in
// the list that keyPressed empties; otherwise it is deleted when this function returns.
void CLine::retire(std::unique_ptr<CCustomCallBack> callBack)
{
    if (!callBack)
        return;
    if (m_dispatchDepth > 0)
        m_retiredCallBacks.push_back(std::move(callBack));
}

// Null just removes the current callback. Do not pass the one already installed, as it would then
// have two owners. The new one is in place before the old one can be destroyed.
void CLine::setCustomCallBack(CCustomCallBack* callBack)
{
    std::unique_ptr<CCustomCallBack> previous = std::move(m_customCallBack);
    m_customCallBack.reset(callBack);
    retire(std::move(previous));
}

// Extends the open line at the back of the queue; nothing reaches the screen before a flush.
void CLine::print(const std::string& text)
{
    if (!m_outputSuppressed)
        m_outputQueue.back() += text;
}

// Closes the open line and starts an empty one: print("a") and then println("b") leave "ab" and ""
// in the queue.
void CLine::println(const std::string& text)
{
    if (m_outputSuppressed)
        return;
    m_outputQueue.back() += text;
    m_outputQueue.emplace_back();
}

namespace {
// A marker must be an element of its own, because flushOutput compares whole elements. An empty
// open line is replaced, so no blank line appears; an open line with text, such as "ab", stays
// before the marker and is therefore written with a line end.
void queueMarker(std::deque<std::string>& queue, const char* marker)
{
    if (queue.back().empty())
        queue.pop_back();
    queue.emplace_back(marker);
    queue.emplace_back();
}
} // namespace

void CLine::printStop()
{
    if (!m_outputSuppressed)
        queueMarker(m_outputQueue, kMoreMarker);
}

void CLine::printNormalColor()
{
    if (!m_outputSuppressed)
        queueMarker(m_outputQueue, kBlackMarker);
}

void CLine::printHighlightColor()
{
    if (!m_outputSuppressed)
        queueMarker(m_outputQueue, kGrayMarker);
}

// Writes up to count closed lines, then either the open line or " --More-- ". The default of -1
// means the screen length less 2, so 22 lines on a screen of 24. What does not fit stays queued
// for a later flush.
void CLine::flushOutput(int count)
{
    if (m_outputSuppressed)
        return;
    if (count == -1)
        count = m_screenLength - 2;
    int taken = 0;
    // The last element is the open line and must stay in the queue, hence the test for more than
    // one.
    while (taken < count && m_outputQueue.size() > 1) {
        std::string element = std::move(m_outputQueue.front());
        m_outputQueue.pop_front();
        ++taken;
        // Ends the page early. If only the open line is left after the marker, there is no pause
        // and that line is written at once.
        if (element == kMoreMarker)
            break;
        // Colour markers put nothing on the screen, so count grows by one to keep them from using
        // up a line of the page.
        if (element == kBlackMarker) {
            setTextColor(0, 0, 0);
            ++count;
        } else if (element == kGrayMarker) {
            setTextColor(200, 20, 20);
            ++count;
        } else {
            write(element + "\n");
        }
    }
    // Everything closed is out. The open line is written without a line end and emptied but kept
    // as an element, so later prints continue on the same screen line.
    if (m_outputQueue.size() == 1) {
        const std::string open = std::move(m_outputQueue.front());
        m_outputQueue.front().clear();
        if (!open.empty())
            write(open);
        return;
    }
    // The previous listener is not remembered here; whatever ends the paging has to set the next
    // one.
    write(" --More-- ");
    m_keyListener = CMoreKeyListener::getInstance();
}

// Adds a line end only when text is open in the queue or the screen stands in mid-line, so
// repeated calls with a flush between them do not pile up blank lines.
void CLine::endScreenLine()
{
    if (!m_outputSuppressed && (!m_outputQueue.back().empty() || !isScreenAtLineStart()))
        println("");
}

void CLine::showPrompt()
{
    if (m_outputSuppressed)
        return;
    // The prompt is written straight to the screen, past the queue, so queued output has to go
    // first or it would appear after the prompt.
    flushOutput(-1);
    // A page waiting at " --More-- " shows the prompt when the paging ends.
    if (m_keyListener == CMoreKeyListener::getInstance())
        return;
    write(m_prompt + m_typedText);
}

std::string CLine::getCurrentModeName() const
{
    return m_currentMode ? m_currentMode->getKeyword() : std::string();
}

// Looks the name up in the device's command set and switches to that mode. Leaving for "logout"
// with telnet sessions open only asks a question: the mode stays, and the confirm listener takes
// the answer.
void CLine::setMode(const std::string& name, bool skipEntryCallBack)
{
    if (name == "logout" && countOpenSessions() > 0) {
        auto* question = new CTerminateTelnetConnectionCallBack(*this);
        question->prompt();
        setCustomCallBack(question);
        setKeyListener(CConfirmKeyListener::getInstance());
        return;
    }
    CCommandSet* set = getCommandSet();
    CCommandMode* mode = set && !name.empty() ? set->getMode(name) : nullptr;
    if (!mode) {
        // The line keeps its mode and keys rather than going deaf.
        qCWarning(lcLine).noquote() << QString::fromStdString(m_name) << "has no mode"
                                    << QString::fromStdString(name) << "in its command set; it stays in"
                                    << QString::fromStdString(getCurrentModeName());
        return;
    }
    // Stopped before the switch, because startTimer ignores a request while a timer is pending; an
    // entry callback that starts it thus gets the full time.
    stopTimer();
    setCommandMode(mode, skipEntryCallBack);
}

// The exit callback runs while the old mode is still current, and skipEntryCallBack does not hold
// it back. The prompt is set before the entry callback, which may thus change it; the listener is
// assigned last, so one set by that callback does not last. Null leaves the line without mode and
// keys.
void CLine::setCommandMode(CCommandMode* mode, bool skipEntryCallBack)
{
    if (m_currentMode && m_currentMode->getExitCallBack())
        m_currentMode->getExitCallBack()(*this);
    m_currentMode = mode;
    if (!mode) {
        m_keyListener = nullptr;
        return;
    }
    // The host name is copied in here, so a later change of name shows only once the prompt is
    // built or set again.
    m_prompt = buildPrompt(mode->getPrompt(), m_device ? m_device->getHostName() : std::string());
    if (mode->getEnterCallBack() && !skipEntryCallBack)
        mode->getEnterCallBack()(*this);
    m_keyListener = mode->getKeyListener();
}

void CLine::setBootKeyListener()
{
    m_keyListener = CBootKeyListener::getInstance();
}

void CLine::setBusyKeyListener()
{
    m_keyListener = CBusyKeyListener::getInstance();
}

void CLine::printLoginPrompt()
{
    println("");
    println("Press RETURN to get started!");
    println("");
    flushOutput(-1);
    setMode("logout", true);
}

namespace {

using Activity::CCheckItem;
namespace Items = Catalogue::TerminalLine;

// The settings an activity checks, in the order of the line's subtree; the first five every line has.
const CCheckItem* const kSettingItems[] = { &Items::itemSpeed, &Items::itemDataBits, &Items::itemParity,
    &Items::itemStopBits, &Items::itemFlowControl, &Items::itemHistorySize, &Items::itemMotdBanner,
    &Items::itemLogin, &Items::itemPassword, &Items::itemSessionLimit, &Items::itemAccessClassIn,
    &Items::itemAccessClassOut };
// compare counts on the order of the array above: moving an entry across this boundary changes
// what lines of other devices record.
constexpr int kSerialSettings = 5;

// A setting's value as the check tree writes it; empty for a key that is no setting.
QString settingValue(const CLine& line, const QString& key)
{
    const auto number = [](long long value) { return QString::number(value); };
    if (key == Items::itemSpeed.key())
        return number(line.getSpeed());
    if (key == Items::itemDataBits.key())
        return number(line.getDataBits());
    if (key == Items::itemParity.key())
        return number(line.getParity());
    if (key == Items::itemStopBits.key())
        return QString::fromStdString(line.getStopBits());
    if (key == Items::itemFlowControl.key())
        return number(line.getFlowControl());
    if (key == Items::itemHistorySize.key())
        return number(line.getHistorySize());
    if (key == Items::itemMotdBanner.key())
        return line.isMotdBannerEnabled() ? QStringLiteral("1") : QStringLiteral("0");
    if (key == Items::itemLogin.key())
        return number(line.getLoginMode());
    if (key == Items::itemPassword.key())
        return QString::fromStdString(line.getPassword());
    if (key == Items::itemSessionLimit.key())
        return number(line.getSessionLimit());
    // Only named classes are recorded; a class given by number is none here.
    if (key == Items::itemAccessClassIn.key())
        return QString::fromStdString(line.getAccessClassInName());
    if (key == Items::itemAccessClassOut.key())
        return QString::fromStdString(line.getAccessClassOutName());
    return QString();
}

// Keeps compareWith and populate off nodes that are no settings. Without it an unknown key would
// give an empty value for both lines, and the node would count as a match.
bool isSetting(const QString& key)
{
    return std::any_of(std::begin(kSettingItems), std::end(kSettingItems),
        [&key](const CCheckItem* item) { return item->key() == key; });
}

} // namespace

Activity::CTreeNode* CLine::compare()
{
    QString name = Items::itemConsoleLine.label();
    QString key = Items::itemConsoleLine.key();
    const bool pcLine = m_device && m_device->getDeviceType() == Device::ePc;
    if (pcLine) {
        name = Items::itemRs232.label();
        key = Items::itemRs232.key();
    } else if (typeid(*this) == typeid(CVirtualLine)) {
        key = QString::number(static_cast<const CVirtualLine*>(this)->getLineNumber());
        name = Items::itemVtyLine.label();
        name.replace(QLatin1String("[[NUM]]"), key);
    }
    auto* root = new Activity::CTreeNode(Activity::ePhysicalClass, name, key, QString(), false);
    // The cast gives null for a null device too, so a line without a device records just the
    // serial settings.
    const bool halvo = dynamic_cast<const Device::CHalvoDevice*>(m_device) != nullptr;
    const int count = halvo ? static_cast<int>(std::size(kSettingItems)) : kSerialSettings;
    for (int i = 0; i < count; ++i) {
        const CCheckItem& item = *kSettingItems[i];
        root->addChild(new Activity::CTreeNode(
            Activity::ePhysicalClass, item.label(), item.key(), settingValue(*this, item.key()), true));
    }
    return root;
}

// Marks each setting in the node as matched or not. A value held by the node itself goes before
// the answer line's and is tested by compareWithVariable; with none, the two lines' values must be
// the same text. If other is not a line, the node stays as it was.
void CLine::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    const auto* answer = dynamic_cast<const CLine*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (!isSetting(child->getText()))
            continue;
        const QString mine = settingValue(*this, child->getText());
        const QString expected = child->getResolvedValue();
        child->setChecked(expected.isEmpty() ? mine == settingValue(*answer, child->getText())
                                             : Activity::compareWithVariable(expected, mine));
    }
}

// Loads initial settings from the tree. An empty value means not given and leaves the setting as
// it is.
void CLine::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        const QString key = child->getText();
        const QString value = child->getResolvedValue();
        if (value.isEmpty() || !isSetting(key))
            continue;
        if (key == Items::itemStopBits.key()) {
            setStopBits(value.toStdString());
        } else if (key == Items::itemPassword.key()) {
            // Type 0 marks the text as clear, so getClearPassword returns it undecoded.
            setPassword(value.toStdString(), 0);
        } else if (key == Items::itemAccessClassIn.key()) {
            setAccessClassInName(value.toStdString());
        } else if (key == Items::itemAccessClassOut.key()) {
            setAccessClassOutName(value.toStdString());
        } else {
            // A value that is no number is applied as 0; a number no command would take leaves the setting.
            bool ok = false;
            const unsigned number = value.toUInt(&ok, 10);
            // For data bits, "9" is a number outside 5 to 8, so it matches no branch and ends in
            // the warning; "x" does not parse, passes the test and is applied as 0.
            const auto within = [ok, number](unsigned low, unsigned high) {
                return !ok || (number >= low && number <= high);
            };
            if (key == Items::itemSpeed.key() && within(1, 4294967295u))
                setSpeed(number);
            else if (key == Items::itemDataBits.key() && within(5, 8))
                setDataBits(static_cast<std::uint8_t>(number));
            else if (key == Items::itemParity.key() && within(0, 4))
                setParity(static_cast<int>(number));
            else if (key == Items::itemFlowControl.key() && within(0, 2))
                setFlowControl(static_cast<int>(number));
            else if (key == Items::itemHistorySize.key() && within(0, 256))
                setHistorySize(static_cast<int>(number));
            else if (key == Items::itemMotdBanner.key() && within(0, 1))
                setMotdBannerEnabled(number == 1);
            else if (key == Items::itemLogin.key() && within(0, 2))
                setLoginMode(static_cast<int>(number));
            else if (key == Items::itemSessionLimit.key())
                setSessionLimit(number);
            else
                qCWarning(lcLine).noquote() << QString::fromStdString(m_name) << "ignores the initial" << key
                                            << "value" << value;
        }
    }
}

// A class is held by number or by name, never both: each setter clears the other form. A class set
// by number therefore shows as empty in the check tree, which reads the name.
void CLine::setAccessClassIn(unsigned number)
{
    m_accessClassIn = number;
    m_accessClassInName.clear();
}

void CLine::setAccessClassOut(unsigned number)
{
    m_accessClassOut = number;
    m_accessClassOutName.clear();
}

// The reverse of the setter by number: the number goes back to 0, so a reader can tell which form
// is in force.
void CLine::setAccessClassInName(const std::string& name)
{
    m_accessClassInName = name;
    m_accessClassIn = 0;
}

void CLine::setAccessClassOutName(const std::string& name)
{
    m_accessClassOutName = name;
    m_accessClassOut = 0;
}

void CLine::setPassword(const std::string& text, int type)
{
    m_password = text;
    m_passwordType = type;
}

// Every type other than 0 is decoded as type 7; the stored text itself is not changed.
std::string CLine::getClearPassword() const
{
    if (m_passwordType == 0)
        return m_password;
    std::string clear;
    decodeType7Password(m_password, clear);
    return clear;
}

void CLine::setHistorySize(int size)
{
    m_historySize = size;
    m_execHistory.setSize(size);
    m_configHistory.setSize(size);
}

// Off sets both histories to size 0 but keeps m_historySize, so a size of 20 comes back when
// history is turned on again.
void CLine::setHistoryEnabled(bool on)
{
    if (on == m_historyEnabled)
        return;
    m_historyEnabled = on;
    m_execHistory.setSize(on ? m_historySize : 0);
    m_configHistory.setSize(on ? m_historySize : 0);
}

// Passwords are compared as stored, so the same password held once in clear and once encoded
// counts as different. Screen size, mode and login state play no part.
bool CLine::equals(const CLine& other) const
{
    return m_dataBits == other.m_dataBits && m_flowControl == other.m_flowControl && m_parity == other.m_parity
        && m_speed == other.m_speed && m_stopBits == other.m_stopBits && m_loginMode == other.m_loginMode
        && m_password == other.m_password && m_historySize == other.m_historySize
        && m_historyEnabled == other.m_historyEnabled && m_sessionLimit == other.m_sessionLimit
        && m_accessClassIn == other.m_accessClassIn && m_accessClassOut == other.m_accessClassOut
        && m_accessClassInName == other.m_accessClassInName && m_accessClassOutName == other.m_accessClassOutName
        && m_motdBanner == other.m_motdBanner;
}

CLine* CLine::getVtyLineToConfigure(int index) const
{
    if (index < 0 || index >= countVtyLinesToConfigure() || !m_device)
        return nullptr;
    return dynamic_cast<CLine*>(m_device->getVirtualLine(m_vtyLines[static_cast<std::size_t>(index)]));
}

// The clock counts milliseconds and the fraction is dropped, so 4999 gives 4. The comparison
// guards the unsigned subtraction when the clock reads less than the last key time, as it does
// with no scheduler.
std::uint64_t CLine::getIdleSeconds() const
{
    const std::uint64_t time = now();
    return time > m_lastKeyTime ? (time - m_lastKeyTime) / 1000 : 0;
}

// A pending timer keeps its first deadline; call stopTimer first to begin the 30 seconds again.
void CLine::startTimer()
{
    if (m_lineTimer.isPending())
        return;
    m_lineTimer.start(new CTimer<CLine>(static_cast<std::int64_t>(kLineTimeout), this, &CLine::callCheckTimeout, true));
}

void CLine::stopTimer()
{
    m_lineTimer.cancel();
}

void CLine::callCheckTimeout()
{
    checkTimeout();
}

// Takes ownership and makes the session the latest. One already held only moves up in the recent
// list. A new one fills the first empty slot: after session 2 of 3 closes, the next one becomes
// number 2.
void CLine::addSession(CLineSession* session)
{
    if (!session)
        return;
    m_recentSessions.push_back(session);
    if (findSession(session) != 0)
        return;
    for (auto& slot : m_sessionSlots) {
        if (!slot) {
            slot.reset(session);
            return;
        }
    }
    m_sessionSlots.emplace_back(session);
}

// Returns the number counted from 1, with 0 for not found, whereas getSessionAt counts slots from
// 0.
int CLine::findSession(const CLineSession* session) const
{
    for (std::size_t i = 0; i < m_sessionSlots.size(); ++i) {
        if (session && m_sessionSlots[i].get() == session)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int CLine::countOpenSessions() const
{
    return static_cast<int>(std::count_if(
        m_sessionSlots.begin(), m_sessionSlots.end(), [](const auto& slot) { return slot != nullptr; }));
}

CLineSession* CLine::getSessionAt(int slot) const
{
    if (slot < 0 || slot >= getSessionSlotCount())
        return nullptr;
    return m_sessionSlots[static_cast<std::size_t>(slot)].get();
}

// Closed sessions are erased from the recent list, so this falls back to the one used before.
CLineSession* CLine::getLastSession() const
{
    return m_recentSessions.empty() ? nullptr : m_recentSessions.back();
}

void CLine::setLastSession(CLineSession* session)
{
    if (session)
        m_recentSessions.push_back(session);
}

void CLine::closeSession(CLineSession* session)
{
    // Removes every entry, since a session is listed again each time it becomes the latest.
    std::erase(m_recentSessions, session);
    const int number = findSession(session);
    if (number == 0)
        return;
    // The job pointer does not own the session and would dangle once it is deleted.
    if (m_currentJob == session)
        m_currentJob = nullptr;
    // The move leaves the slot empty without removing it, so the other sessions keep their
    // numbers.
    m_closedSessions.push_back(std::move(m_sessionSlots[static_cast<std::size_t>(number - 1)]));
    // One pending timer serves all sessions closed before it fires.
    if (!m_closedSessionsTimer.isPending()
        && !m_closedSessionsTimer.start(new CTimer<CLine>(1, this, &CLine::deleteClosedSessions)))
        m_closedSessions.clear(); // no scheduler: nothing can be running
}

void CLine::deleteClosedSessions()
{
    m_closedSessions.clear();
}

// Deletes the sessions at once, unlike closeSession, so it must not be called from a session's own
// code. Slot numbers start again from 1 afterwards.
void CLine::closeAllSessions(bool announce)
{
    // Moved out first, so a session that calls back into the line while it is deleted finds no
    // slots, and closeSession returns without effect.
    std::vector<std::unique_ptr<CLineSession>> open = std::move(m_sessionSlots);
    m_sessionSlots.clear();
    m_recentSessions.clear();
    for (auto& session : open) {
        if (!session)
            continue;
        if (m_currentJob == session.get())
            m_currentJob = nullptr;
        // Goes straight to the screen, so neither the queue nor suppressed output holds it back.
        // The address must be read before the session is deleted below.
        if (announce)
            write("\nClosing: " + session->getRemoteAddress().toString() + " !");
        session.reset();
    }
}

} // namespace CommandSet
