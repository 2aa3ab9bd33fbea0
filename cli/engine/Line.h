#pragma once

#include "cli/engine/History.h"
#include "engine/core/Timer.h"
#include "engine/devices/TerminalLine.h"
#include "engine/protocols/telnet/TelnetLines.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class CJob;

namespace Device {
class CTerminalLineDevice;
}

namespace CommandSet {

class CCommandMode;
class CCommandSet;
class CCustomCallBack;
class CKeyListener;
class CLineSession;
class CTelnetKeyListener;

// Key codes as a line receives them: the character, and as second code 512 with Ctrl held, or character 0
// with an arrow code.
namespace Key {
inline constexpr int kCtrl = 512;
inline constexpr int kArrowRight = 1;
inline constexpr int kArrowLeft = 2;
inline constexpr int kArrowUp = 3;
inline constexpr int kArrowDown = 4;
} // namespace Key

// The terminal line of the command-line engine: a console line, a virtual terminal line or a PC prompt. Keys
// arrive through keyPressed and go to the line's current key listener; commands queue their output with
// print and println, and flushOutput pages it to the screen with " --More-- ". The line keeps its mode and
// prompt, the typed text, two histories, its line settings, the login state, its outgoing sessions and its
// login timer. This base writes to no screen; the console and virtual lines do.
//
// What a configuration sub-mode works on is kept here by key (port names, list names, process ids, line
// numbers), never by pointer, and looked up again on each use.
//
// A telnet session started on the line prints on it and takes its keys through Telnet::CClientLine.
class CLine : public CTerminalLine, public Telnet::CClientLine
{
public:
    static constexpr int kMaxTypedLength = 256;
    static constexpr std::uint64_t kLineTimeout = 30000;
    // Output markers: whole elements of the output queue. They begin with a control character that no
    // printed text holds, so a user's text such as a banner line "[{MORE}]" prints as it is.
    static constexpr char kMoreMarker[] = "\x01[{MORE}]";
    static constexpr char kBlackMarker[] = "\x01[{COLOR}]BLACK";
    static constexpr char kGrayMarker[] = "\x01[{COLOR}]GRAY";

    CLine(EKind kind, int number, Device::CTerminalLineDevice* device);
    ~CLine() override;

    // Hands the key to the current listener under the engine lock.
    void keyPressed(int key, int code);

    const std::string& getName() const { return m_name; }
    Device::CTerminalLineDevice* getDevice() const { return m_device; }
    CCommandSet* getCommandSet() const;

    // CTerminalLine
    void reset() override;
    void print(const std::string& text) override;
    void println(const std::string& text) override;
    void flushOutput(int count = -1) override;
    void endScreenLine() override;
    std::string getCurrentModeName() const override;
    void setMode(const std::string& name, bool skipEntryCallBack) override;
    using CTerminalLine::setMode;
    void clearCommandMode() override { setCommandMode(nullptr, true); }
    void setBootKeyListener() override;
    void setBusyKeyListener() override;
    void printLoginPrompt() override;
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    // The screen. Empty here; the console and virtual lines write.
    void write(const std::string& text) override { }
    virtual void writeLine(const std::string& text) { }
    virtual void moveCursorBack(int count) { }
    virtual void moveCursorLeft(int count) { }
    virtual void moveCursorRight(int count) { }
    virtual void eraseLine() { }
    virtual void setTextColor(int red, int green, int blue) { }
    virtual void moveCursorToEnd() { }
    // Whether the last text written to the screen ended its line; a line without a screen always has.
    virtual bool isScreenAtLineStart() const { return true; }
    // Flushes one page, then writes the prompt and the typed text (unless the page stopped at " --More-- ").
    void showPrompt() override;
    virtual void startTimer();
    virtual void stopTimer();
    // The login timer's expiry.
    virtual void checkTimeout() { }

    void printStop();
    void printNormalColor();
    void printHighlightColor();
    const std::deque<std::string>& getOutputQueue() const { return m_outputQueue; }
    // Drops everything queued.
    void discardOutput() { m_outputQueue.assign(1, std::string()); }
    void setOutputSuppressed(bool on) { m_outputSuppressed = on; }
    bool isOutputSuppressed() const { return m_outputSuppressed; }

    void setCommandMode(CCommandMode* mode, bool skipEntryCallBack);
    CCommandMode* getCurrentMode() const { return m_currentMode; }
    const std::string& getPrompt() const { return m_prompt; }
    void setPrompt(const std::string& prompt) { m_prompt = prompt; }
    void setPromptText(const std::string& prompt) { m_prompt = prompt; }
    std::string& getInput() { return m_typedText; }
    // Empties the typed text and puts the cursor at its end.
    void clearInput()
    {
        m_typedText.clear();
        m_cursorPosition = -1;
    }
    int& getCursorPosition() { return m_cursorPosition; }

    void setKeyListener(CKeyListener* listener) { m_keyListener = listener; }
    CKeyListener* getKeyListener() const { return m_keyListener; }
    // The line owns the callback. One replaced while a key is being handled stays alive until that key's
    // handling returns, so that a dialogue may install its successor from its own input handler.
    void setCustomCallBack(CCustomCallBack* callBack);
    CCustomCallBack* getCustomCallBack() const { return m_customCallBack.get(); }
    void setJob(CJob* job) { m_currentJob = job; }
    CJob* getJob() const { return m_currentJob; }

    CCommandHistory& getExecHistory() { return m_execHistory; }
    CCommandHistory& getConfigHistory() { return m_configHistory; }
    CCommandHistory* getHistory() const { return m_currentHistory; }
    void setCurrentHistory(CCommandHistory* history) { m_currentHistory = history; }

    // Settings.
    unsigned getSpeed() const { return m_speed; }
    void setSpeed(unsigned speed) { m_speed = speed; }
    std::uint8_t getDataBits() const { return m_dataBits; }
    void setDataBits(std::uint8_t bits) { m_dataBits = bits; }
    int getParity() const { return m_parity; }
    void setParity(int parity) { m_parity = parity; }
    std::string getStopBits() const { return m_stopBits; }
    void setStopBits(const std::string& bits) { m_stopBits = bits; }
    int getFlowControl() const { return m_flowControl; }
    void setFlowControl(int flow) { m_flowControl = flow; }
    unsigned getSessionLimit() const { return m_sessionLimit; }
    void setSessionLimit(unsigned limit) { m_sessionLimit = limit; }
    unsigned getAccessClassIn() const { return m_accessClassIn; }
    unsigned getAccessClassOut() const { return m_accessClassOut; }
    std::string getAccessClassInName() const { return m_accessClassInName; }
    std::string getAccessClassOutName() const { return m_accessClassOutName; }
    void setAccessClassIn(unsigned number);
    void setAccessClassOut(unsigned number);
    void setAccessClassInName(const std::string& name);
    void setAccessClassOutName(const std::string& name);
    int getLoginMode() const { return m_loginMode; }
    void setLoginMode(int mode) { m_loginMode = mode; }
    std::string getPassword() const { return m_password; }
    int getPasswordType() const { return m_passwordType; }
    void setPassword(const std::string& text, int type);
    // The stored password in clear (decoded when stored encoded; empty when the encoded text is malformed).
    std::string getClearPassword() const;
    int getHistorySize() const { return m_historySize; }
    void setHistorySize(int size);
    bool isHistoryEnabled() const { return m_historyEnabled; }
    void setHistoryEnabled(bool on);
    bool isMotdBannerEnabled() const { return m_motdBanner; }
    void setMotdBannerEnabled(bool on) { m_motdBanner = on; }
    int getScreenLength() const { return m_screenLength; }
    void setScreenLength(int length) { m_screenLength = length; }
    int getScreenWidth() const { return m_screenWidth; }
    void setScreenWidth(int width) { m_screenWidth = width; }
    bool isShowDeviceMessages() const { return isLogOutput(); }
    void setShowDeviceMessages(bool on) { setLogOutput(on); }
    // The settings the line commands change, password type aside.
    bool equals(const CLine& other) const;

    int getLoginState() const { return m_loginState; }
    void setLoginState(int state) { m_loginState = state; }
    int getLoginAttempts() const { return m_loginAttempts; }
    void setLoginAttempts(int attempts) { m_loginAttempts = attempts; }
    bool isLoginStarted() const { return m_loginStarted; }
    void setLoginStarted(bool on) { m_loginStarted = on; }
    std::string getLoggedInUser() const { return m_loggedInUser; }
    void setLoggedInUser(const std::string& user) { m_loggedInUser = user; }
    const std::string& getDirectory() const { return m_directory; }
    void setDirectory(const std::string& directory) { m_directory = directory; }

    // What a sub-mode configures, by key.
    std::vector<std::string>& interfacePorts() { return m_interfacePorts; }
    std::string& currentAccessList() { return m_currentAccessList; }
    std::string& currentRoutingProcess() { return m_currentRoutingProcess; }
    std::string& currentDhcpPool() { return m_currentDhcpPool; }
    // The VLAN number that the VLAN configuration mode names (0 for none).
    int& currentVlan() { return m_currentVlan; }
    bool& configuresConsoleLine() { return m_configuresConsole; }
    // The numbers of the virtual lines that "line vty" selected.
    std::vector<int>& vtyLinesToConfigure() { return m_vtyLines; }
    int countVtyLinesToConfigure() const { return static_cast<int>(m_vtyLines.size()); }
    // The selected virtual line at the index, or null when it no longer exists.
    CLine* getVtyLineToConfigure(int index) const;

    // Whole seconds since the last key, on the simulated clock.
    std::uint64_t getIdleSeconds() const;

    // Outgoing telnet sessions; the line owns them.
    void addSession(CLineSession* session);
    int findSession(const CLineSession* session) const;
    int countOpenSessions() const;
    int getSessionSlotCount() const { return static_cast<int>(m_sessionSlots.size()); }
    CLineSession* getSessionAt(int slot) const;
    CLineSession* getLastSession() const;
    void setLastSession(CLineSession* session);
    // Forgets the session. It is deleted 1 ms later, so that a session may close itself from its own code.
    void closeSession(CLineSession* session);
    void closeAllSessions(bool announce);

    void attachSession(Telnet::CTelnetClientProcess* session) override;
    void detachSession(const Telnet::CTelnetClientProcess* session) override;
    bool isForegroundSession(const Telnet::CTelnetClientProcess* session) const override;
    void returnFromSession(Telnet::CTelnetClientProcess* session) override;
    void endSession(Telnet::CTelnetClientProcess* session) override;
    void printSessionLine(const std::string& text, bool flush) override;
    void showRemote(const Telnet::CTelnetPacket& packet) override;

protected:
    void setName(const std::string& name) { m_name = name; }
    void forgetLineTimer() { m_lineTimer.cancel(); }

private:
    void callCheckTimeout();
    void deleteClosedSessions();
    // A control key of the far end applied to the copy of the remote input line.
    void applyRemoteControl(char code);
    void resetFields();
    void retire(std::unique_ptr<CCustomCallBack> callBack);
    std::uint64_t now() const;

    std::string m_name;
    Device::CTerminalLineDevice* m_device;
    CCommandMode* m_currentMode = nullptr;
    std::string m_prompt;
    std::deque<std::string> m_outputQueue { std::string() };
    std::string m_typedText;
    int m_cursorPosition = -1;
    CCommandHistory m_execHistory { 10 };
    CCommandHistory m_configHistory { 10 };
    CCommandHistory* m_currentHistory = nullptr;
    int m_historySize = 10;
    bool m_historyEnabled = true;
    CKeyListener* m_keyListener = nullptr;
    std::unique_ptr<CCustomCallBack> m_customCallBack;
    std::vector<std::unique_ptr<CCustomCallBack>> m_retiredCallBacks;
    int m_dispatchDepth = 0;
    CJob* m_currentJob = nullptr;
    std::string m_directory = "flash:";
    std::vector<std::string> m_interfacePorts;
    std::string m_currentAccessList;
    std::string m_currentRoutingProcess;
    std::string m_currentDhcpPool;
    int m_currentVlan = 0;
    bool m_configuresConsole = false;
    std::vector<int> m_vtyLines;
    int m_loginMode = 0;
    std::string m_password;
    int m_passwordType = 0;
    unsigned m_speed = 9600;
    std::uint8_t m_dataBits = 8;
    int m_parity = 2;
    std::string m_stopBits = "1";
    int m_flowControl = 0;
    unsigned m_sessionLimit = 0;
    unsigned m_accessClassIn = 0;
    unsigned m_accessClassOut = 0;
    std::string m_accessClassInName;
    std::string m_accessClassOutName;
    CTimerHandle m_lineTimer;
    std::uint64_t m_lastKeyTime = 0;
    bool m_motdBanner = true;
    std::vector<std::unique_ptr<CLineSession>> m_sessionSlots;
    std::vector<CLineSession*> m_recentSessions;
    std::vector<std::unique_ptr<CLineSession>> m_closedSessions;
    CTimerHandle m_closedSessionsTimer;
    // The keys of the session in the foreground, kept while that session is the one attached.
    std::unique_ptr<CTelnetKeyListener> m_sessionKeys;
    const Telnet::CTelnetClientProcess* m_sessionKeysOwner = nullptr;
    int m_screenLength = 24;
    int m_screenWidth = 80;
    bool m_outputSuppressed = false;
    int m_loginState = 0;
    int m_loginAttempts = 0;
    bool m_loginStarted = false;
    std::string m_loggedInUser;
};

} // namespace CommandSet
