#pragma once

#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/DisplaySink.h"
#include "cli/engine/LineFactory.h"
#include "engine/devices/LineServices.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestLineDevices.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CliTest {

// A terminal screen: text is inserted at the cursor, "\n" starts a new screen line, and the cursor
// operations act on the last screen line, as the device window's terminal does.
class CScreen : public CommandSet::CDisplaySink
{
public:
    void moveLeft() override;
    void moveRight() override;
    void backSpace() override;
    void deleteCurrent() override;
    void toEnd() override;
    void textColor(int red, int green, int blue) override;
    void output(const std::string& text) override;
    // Everything on the screen after a clear counts as written since the last take.
    void clear() override;

    // Every screen line joined with "\n".
    std::string text() const;
    // What was written since the last call.
    std::string take();
    int column() const { return m_column; }
    std::vector<std::string> colors;

private:
    std::vector<std::string> m_lines { std::string() };
    int m_column = 0;
    std::size_t m_taken = 0;
};

// Types keys into a line: characters as they are ("\r" is Enter, "\t" TAB, "\x03" Ctrl-C ...), and the arrow
// keys as {left}, {right}, {up}, {down}.
void type(CommandSet::CLine& line, const std::string& keys);

// A router-like test device with the services the login and the ROM monitor need.
class CTestRouter : public ::Test::CTestLineDevice, public Device::CHalvoLineServices
{
public:
    explicit CTestRouter(const QString& name, int type = Device::eRouter)
        : CTestLineDevice(type, name)
    {
        setHostName(name.toStdString());
    }

    bool isPlainRouterOrSwitch() const override { return plain; }
    std::string getBannerMotd() const override { return banner; }
    bool acceptsLocalLogin(const std::string& user, const std::string& password) const override
    {
        const auto found = users.find(user);
        return getDeviceType() == Device::eRouter && found != users.end() && found->second == password;
    }
    void abortBoot() override { ++abortedBoots; }
    std::string getRommonVariable(const std::string& name) const override
    {
        const auto found = rommon.find(name);
        return found == rommon.end() ? std::string() : found->second;
    }
    unsigned getRommonCommandCount() const override { return rommonCount; }
    void incrementRommonCommandCount() override { ++rommonCount; }

    bool plain = true;
    std::string banner;
    std::map<std::string, std::string> users;
    std::map<std::string, std::string> rommon;
    unsigned rommonCount = 0;
    int abortedBoots = 0;
};

// What the test handlers saw.
struct CCalls
{
    std::vector<CommandSet::CWords> words;
    void clear() { words.clear(); }
};
CCalls& calls();
// A handler that records its words.
CommandSet::Handler record();

// A small command set of its own: "logout", "user", "enable", "global" and "interface" (parent "global"),
// and a "rommon" mode on the simple-prompt listener. The set owns nothing; this object owns the modes.
class CTestCommandSet
{
public:
    CTestCommandSet();
    ~CTestCommandSet();

    CommandSet::CCommandSet& set() { return *m_set; }
    CommandSet::CCommandMode& mode(const std::string& name) { return *m_set->getMode(name); }

private:
    std::unique_ptr<CommandSet::CCommandSet> m_set;
    std::vector<std::unique_ptr<CommandSet::CCommandMode>> m_modes;
};

// A router R1 running the test set, its console on a screen, in simulated time.
class CCliFixture
{
public:
    CCliFixture();
    ~CCliFixture();

    CommandSet::CConsoleLine& console();
    CommandSet::CLine& vty(int number);
    // Puts the console into a mode without its entry callback and shows nothing.
    void enterMode(const std::string& name);
    void type(const std::string& keys) { CliTest::type(console(), keys); }

    ::Test::CSimTime time;
    CommandSet::CScopedLineFactory factory;
    CTestCommandSet commands;
    CTestRouter router { QStringLiteral("R1") };
    CScreen screen;
};

} // namespace CliTest

namespace CliTest {

// An outgoing telnet session that records what it is asked to do.
class CFakeSession : public CommandSet::CLineSession
{
public:
    explicit CFakeSession(const std::string& address = "0.0.0.0", int* destroyed = nullptr)
        : m_address(address)
        , m_destroyed(destroyed)
    {
    }
    ~CFakeSession() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }
    void start(CommandSet::CTerminalLine* line) override { starts.push_back(line); }
    void finish() override { ++finishes; }
    CIpAddress getRemoteAddress() const override { return CIpAddress(m_address); }
    void sendKey(char key) override { sent += key; }

    std::vector<CommandSet::CTerminalLine*> starts;
    int finishes = 0;
    std::string sent;

private:
    std::string m_address;
    int* m_destroyed;
};

} // namespace CliTest
