/*
 * Types telnet commands on a PC's console line and compares what a simulated router sends back to
 * the screen. The fixture's constructor finds that line and gives the router's virtual lines a
 * password; type() then feeds keys while it advances the clock, and take() returns the screen text
 * and empties it. Tests alternate the two, usually with one take() first to drop what is already
 * on the screen. One test needs no network and hands packets straight to a telnet client, and the
 * last sends random keys through nested sessions.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/VirtualLine.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/telnet/TelnetClient.h"
#include "engine/protocols/telnet/TelnetPacket.h"
#include "engine/protocols/telnet/TelnetServer.h"
#include "tests/support/Mutator.h"
#include "tests/support/ServiceLan.h"

#include <gtest/gtest.h>

namespace TelnetRoadCases {

namespace {

using Test::CWiredNetwork;

// PC0's prompt telnets to R1, whose virtual lines are configured from code (the line commands are not built).
class TelnetRoad : public ::testing::Test
{
protected:
    // Fatal assertions cannot be used in a constructor, so a LAN that was not fully built is
    // passed over here with null checks, and the tests assert lan.complete() before anything else.
    TelnetRoad()
    {
        if (lan.pc0)
            m_line = dynamic_cast<CommandSet::CConsoleLine*>(lan.pc0->getLineAt(0));
        setVtyPasswords("cx");
    }

    void setVtyPasswords(const std::string& password)
    {
        // The router's list holds other kinds of line too; the cast picks out the virtual ones. An
        // empty password leaves them without one.
        for (int i = 0; lan.r1 && i < lan.r1->getLineCount(); ++i) {
            if (auto* vty = dynamic_cast<CommandSet::CVirtualLine*>(lan.r1->getLineAt(i)))
                vty->setPassword(password, 0);
        }
    }
    // The vty in use leaves its session as "exit" does, through the "logout" mode.
    void logOutVty()
    {
        // Idle vtys have no connection and are passed over, so their mode stays as it is.
        for (int i = 0; i < lan.r1->getLineCount(); ++i) {
            auto* vty = dynamic_cast<CommandSet::CVirtualLine*>(lan.r1->getLineAt(i));
            if (vty && vty->getConnection())
                vty->setMode("logout", false);
        }
        // The close has to cross the simulated network, so time must run before the PC's prompt
        // can return.
        net.time.runFor(15000);
    }
    Telnet::CTelnetServerProcess* server() const { return lan.r1->getProcess<Telnet::CTelnetServerProcess>(); }

    // Types the keys (Return as "\r") and runs simulated time for a while.
    void type(const std::string& keys, std::uint64_t ms = 2000)
    {
        for (const char key : keys) {
            const auto code = static_cast<unsigned char>(key);
            // Codes below 32 go with the Ctrl modifier: Return is 13 and gets it, the letter t is
            // 116 and gets 0. The cast to unsigned char keeps a code above 127 from turning
            // negative.
            m_line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
            // Lets a key reach the router and its echo return before the next one is typed.
            net.time.runFor(50);
        }
        net.time.runFor(ms);
    }
    // An open session puts another key listener on the line, so this is false during telnet even
    // when a prompt is on the screen.
    bool atPrompt() const { return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(m_line->getKeyListener()); }
    std::string take()
    {
        // Copied before the screen is emptied, so each call returns only what appeared since the
        // one before.
        const std::string text = m_line->getScreenText();
        m_line->setScreenText(std::string());
        return text;
    }

    // net has to be declared before lan, which is built from it; both are ready when the
    // constructor body reads lan.pc0.
    CWiredNetwork net;
    ::Test::CServiceLan lan { net };
    CommandSet::CConsoleLine* m_line = nullptr;
};

} // namespace

TEST_F(TelnetRoad, TheRightPasswordBringsTheUserPrompt)
{
    ASSERT_TRUE(lan.complete());
    ASSERT_NE(m_line, nullptr);
    ASSERT_NE(server(), nullptr);
    take();
    type("telnet 10.0.0.1\r");
    EXPECT_EQ(take(), "telnet 10.0.0.1\nTrying 10.0.0.1 ...\n\nUser Access Verification\n\nPassword: ");
    type("cx\r");
    // The password is not echoed: only the line break and the router's prompt appear.
    EXPECT_EQ(take(), "\nR1>");
    // The prompt on the screen is the router's, while the PC's line still hands its keys to the
    // session.
    EXPECT_FALSE(atPrompt());

    // Commands run on the vty; "exit" logs it out, which closes the session.
    type("exit\r");
    const std::string closed = take();
    EXPECT_NE(closed.find("[Connection to 10.0.0.1 closed by foreign host]"), std::string::npos) << closed;
    EXPECT_EQ(closed.substr(closed.size() - 3), "PC>") << closed;
    EXPECT_TRUE(atPrompt());
    // Both ends must let go: the PC counts no open session and the server holds no binding.
    EXPECT_EQ(m_line->countOpenSessions(), 0);
    EXPECT_EQ(server()->getBindingCount(), 0);

    // The line logs the next caller in afresh.
    type("telnet 10.0.0.1\r");
    EXPECT_NE(take().find("Password: "), std::string::npos);
}

TEST_F(TelnetRoad, ThreeWrongPasswordsCloseTheSession)
{
    ASSERT_TRUE(lan.complete());
    take();
    type("telnet 10.0.0.1\r");
    take();
    type("one\r");
    type("two\r");
    type("three\r", 15000);
    const std::string screen = take();
    // The first password prompt went with the take() above, so three wrong tries show only two
    // more prompts before the closing message.
    EXPECT_EQ(screen,
        "\nPassword: \nPassword: \n% Bad passwords\n\n\n[Connection to 10.0.0.1 closed by foreign host]\n\nPC>")
        << screen;
    EXPECT_TRUE(atPrompt());
    EXPECT_EQ(server()->getBindingCount(), 0);
}

TEST_F(TelnetRoad, AVtyWithoutPasswordRefusesTheLogin)
{
    ASSERT_TRUE(lan.complete());
    // Replaces the password that the constructor set on the vtys.
    setVtyPasswords("");
    take();
    type("telnet 10.0.0.1\r", 15000);
    const std::string screen = take();
    EXPECT_NE(screen.find("Password required, but none set"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[Connection to 10.0.0.1 closed by foreign host]"), std::string::npos) << screen;
    EXPECT_TRUE(atPrompt());
}

// Stands for a telnet session that holds a vty.
class CBusyConnection : public CommandSet::CLineConnection
{
public:
    // The callbacks do nothing because a line counts as taken by having a connection at all,
    // whatever that connection does.
    void sendText(const std::string&) override { }
    void sendToLine(const std::string&) override { }
    void sendControl(const std::string&) override { }
    void closeConnection() override { }
    void startLogin() override { }
};

TEST_F(TelnetRoad, WhenEveryVtyIsBusyTheNextCallerIsRefused)
{
    ASSERT_TRUE(lan.complete());
    auto* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    ASSERT_NE(pc1, nullptr);
    ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "10.0.0.4", "255.255.255.0"));
    ASSERT_TRUE(net.cable(pc1->getPort("FastEthernet"), ::Test::switchPortAt(lan.sw, 3)));
    // The newly cabled switch port spends 30 s listening and learning before it forwards, so PC1
    // could not reach the router sooner.
    net.time.runFor(31000);

    // Every vty but the last is taken; PC0 logs in on that one.
    static CBusyConnection busy; // outlives the lines that point to it
    std::vector<CommandSet::CVirtualLine*> vtys;
    for (int i = 0; i < lan.r1->getLineCount(); ++i) {
        if (auto* vty = dynamic_cast<CommandSet::CVirtualLine*>(lan.r1->getLineAt(i)))
            vtys.push_back(vty);
    }
    ASSERT_GE(vtys.size(), 2u);
    // Stops one short of the end: with five vtys, indexes 0 to 3 become busy and 4 stays free.
    for (std::size_t i = 0; i + 1 < vtys.size(); ++i)
        vtys[i]->setConnection(&busy);
    take();
    type("telnet 10.0.0.1\r");
    type("cx\r");
    EXPECT_NE(take().find("R1>"), std::string::npos);
    EXPECT_EQ(vtys.back()->getLoginState(), 3);
    // The busy connections were set on the lines directly and never passed through the server, so
    // PC0's session is the only binding.
    EXPECT_EQ(server()->getBindingCount(), 1);

    auto* other = dynamic_cast<CommandSet::CConsoleLine*>(pc1->getLineAt(0));
    ASSERT_NE(other, nullptr);
    other->setScreenText(std::string());
    for (const char key : std::string("telnet 10.0.0.1\r")) {
        // type() writes to PC0's line, so PC1's keys are fed here by hand, with a modifier of 0
        // even for Return.
        other->keyPressed(static_cast<unsigned char>(key), 0);
        net.time.runFor(50);
    }
    net.time.runFor(5000);
    EXPECT_EQ(other->getScreenText(),
        "telnet 10.0.0.1\nTrying 10.0.0.1 ...\n% Connection refused by remote host\n\nPC>");
    // Still 1: the refused call left no binding behind, and PC0's session stands.
    EXPECT_EQ(server()->getBindingCount(), 1);
    // Frees the lines before the fixture destroys the router. An assertion that ends the test
    // earlier skips this loop; the static lifetime of busy then keeps the pointers valid.
    for (std::size_t i = 0; i + 1 < vtys.size(); ++i)
        vtys[i]->setConnection(nullptr);
}

TEST_F(TelnetRoad, ANameWithTwoAddressesTriesTheSecondAfterTheFirstTimesOut)
{
    ASSERT_TRUE(lan.complete());
    auto* names = dynamic_cast<Dns::CDnsClient*>(lan.pc0->getDnsClient());
    ASSERT_NE(names, nullptr);
    ASSERT_TRUE(names->addHost("twice", CIpAddress(std::string("10.0.0.99"))));
    ASSERT_TRUE(names->addHost("twice", CIpAddress(std::string("10.0.0.1"))));
    take();
    // Covers the whole timeout of the first address and the connection to the second.
    type("telnet twice\r", 70000);
    const std::string screen = take();
    EXPECT_NE(screen.find("Trying 10.0.0.99 ...\n% Connection timed out; remote host not responding\n"
                          "Trying 10.0.0.1 ...\n"),
        std::string::npos)
        << screen;
    EXPECT_EQ(screen.substr(screen.size() - std::string("Password: ").size()), "Password: ") << screen;
    type("cx\r");
    EXPECT_EQ(take(), "\nR1>");
}

TEST_F(TelnetRoad, AHostWithoutServerRefuses)
{
    ASSERT_TRUE(lan.complete());
    take();
    // The server device listens on no port 23.
    type("telnet 10.0.0.3\r", 5000);
    // A refusal is an answer from the host, so 5 s are enough here, where an address that stays
    // silent needs a full timeout.
    EXPECT_EQ(take(), "telnet 10.0.0.3\nTrying 10.0.0.3 ...\n% Connection refused by remote host\n\nPC>");
    EXPECT_TRUE(atPrompt());
}

TEST_F(TelnetRoad, TheAccessClassSeesTheRoutersOwnAddress)
{
    ASSERT_TRUE(lan.complete());
    for (int i = 0; i < lan.r1->getLineCount(); ++i) {
        // The lines name list 99 before it exists, which does no harm as no call is made until the
        // list has been added.
        if (auto* vty = dynamic_cast<CommandSet::CVirtualLine*>(lan.r1->getLineAt(i)))
            vty->setAccessClassIn(99);
    }
    auto* acl = lan.r1->getProcess<Acl::CAclProcess>();
    ASSERT_NE(acl, nullptr);
    // These serve as address and wildcard pairs: any with all matches every address, since all
    // bits are ignored, while an address paired with host must match exactly.
    const CIpAddress any(std::string("0.0.0.0"));
    const CIpAddress all(std::string("255.255.255.255"));
    const CIpAddress host(std::string("0.0.0.0"));
    // Names the router's own address: it matches only when the check uses the connection's local address.
    auto* permit = new Acl::CAccessList("99", true);
    permit->addStatement(new Acl::CExtTcpStatement(true, any, all, CIpAddress(std::string("10.0.0.1")), host));
    ASSERT_TRUE(acl->addAccessList("99", permit));
    take();
    type("telnet 10.0.0.1\r");
    type("cx\r");
    EXPECT_NE(take().find("R1>"), std::string::npos);
    // PC0 has to be back at its own prompt, or the next telnet command would be typed into the
    // router.
    logOutVty();
    ASSERT_TRUE(atPrompt());

    // The old list goes first, so that the permit statement cannot take part in the second call.
    acl->removeAccessList("99");
    auto* deny = new Acl::CAccessList("99", true);
    deny->addStatement(new Acl::CExtTcpStatement(false, CIpAddress(std::string("10.0.0.2")), host, any, all));
    ASSERT_TRUE(acl->addAccessList("99", deny));
    take();
    type("telnet 10.0.0.1\r", 5000);
    EXPECT_EQ(take(), "telnet 10.0.0.1\nTrying 10.0.0.1 ...\n% Connection refused by remote host\n\nPC>");
    EXPECT_EQ(server()->getBindingCount(), 0);
}

TEST(TelnetClient, APromptPacketReplacesTheInputLineAndControlsEditIt)
{
    ::Test::CSimTime time;
    Device::CDevice* none = nullptr;
    Telnet::CTelnetClientProcess client(none);
    CommandSet::CLine line(CommandSet::CTerminalLine::EKind::eVirtual, 0, nullptr);
    client.setLine(&line);
    // 7 is the length of "Router>", which splits the text into that prompt and the input "sh ver".
    Telnet::CTelnetPacket prompt("Router>sh ver", true, 7);
    EXPECT_TRUE(client.processReceive(&prompt, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(line.getInput(), "sh ver");
    struct CCase
    {
        char code;
        const char* input;
        int cursor;
    };
    // The cases build on each other. 8 deletes the last character of "sh ver"; 1 moves the cursor
    // to 0 and 6 moves it on to 1; 21 deletes what stands before it, the s. 5 goes back to the
    // end, which reads as -1, and 2 steps left from there to 3 in the four characters of "h ve".
    // 13 empties the input.
    for (const CCase& c : { CCase { 8, "sh ve", -1 }, CCase { 1, "sh ve", 0 }, CCase { 6, "sh ve", 1 },
             CCase { 21, "h ve", 0 }, CCase { 5, "h ve", -1 }, CCase { 2, "h ve", 3 }, CCase { 13, "", -1 } }) {
        SCOPED_TRACE(static_cast<int>(c.code));
        Telnet::CTelnetPacket control(std::string(1, c.code), false);
        client.processReceive(&control, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(line.getInput(), c.input);
        EXPECT_EQ(line.getCursorPosition(), c.cursor);
    }
    // line is declared after client and so is destroyed first; detaching it keeps client from
    // holding a pointer to a line that is gone.
    client.setLine(nullptr);
}

TEST_F(TelnetRoad, AVtyWithoutLoginGoesStraightToThePrompt)
{
    ASSERT_TRUE(lan.complete());
    for (int i = 0; i < lan.r1->getLineCount(); ++i) {
        // Login mode 0 skips the password step, although the password from the constructor is
        // still set.
        if (auto* vty = dynamic_cast<CommandSet::CVirtualLine*>(lan.r1->getLineAt(i)))
            vty->setLoginMode(0);
    }
    take();
    type("telnet 10.0.0.1\r");
    EXPECT_EQ(take(), "telnet 10.0.0.1\nTrying 10.0.0.1 ...\n\n\nR1>");
}

TEST_F(TelnetRoad, AHostNameIsLookedUpFirst)
{
    ASSERT_TRUE(lan.complete());
    take();
    type("telnet web.lab\r", 5000);
    EXPECT_EQ(take(), "telnet web.lab\n\nTrying 10.0.0.3 ...\n% Connection refused by remote host\n\nPC>");
    type("telnet nosuch.lab\r", 5000);
    EXPECT_EQ(take(), "telnet nosuch.lab\nCould not open connection to the host, on port 23: Connect failed\nPC>");
    EXPECT_TRUE(atPrompt());
}

// A random key stream at PC0 while it telnets R1, nested sessions, suspends and resumes among it: never a crash,
// both lines within their bounds, and once the network is quiet the PC's prompt comes back and answers.
TEST_F(TelnetRoad, RandomKeysThroughSessionsNeverBreakEitherLine)
{
    ASSERT_TRUE(lan.complete());
    // Key sequences that lead into different states, from a single login to a telnet inside a
    // telnet, from which the random keys go on.
    static const std::vector<std::string> paths = { "\x03\r", "\x03\rtelnet 10.0.0.1\rcx\r",
        "\x03\rtelnet 10.0.0.1\rcx\renable\r", "\x03\rtelnet 10.0.0.1\rcx\rtelnet 10.0.0.1\rcx\r",
        "\x1e" "x", "\x1e" "xresume\r", "\x1e" "xdisconnect\r\r", "exit\r", "logout\r", "\x03\rtelnet web.lab\r" };
    static const std::vector<std::string> words = { "enable", "show", "show sessions", "show users", "show version",
        "configure terminal", "exit", "logout", "telnet", "10.0.0.1", "resume", "disconnect", "where", "1", "2",
        "ping 10.0.0.1", "traceroute", "terminal length 0", "cx", "?" };
    ::Test::CMutator random(::Test::fuzzSeed(107));
    const int rounds = ::Test::fuzzRounds(1);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        ::Test::typeRandomKeysFromModes(random, 400, CommandSet::Key::kCtrl, paths, words,
            [&](int key, int modifiers) {
                m_line->keyPressed(key, modifiers);
                ASSERT_LE(m_line->getInput().size(), static_cast<std::size_t>(CommandSet::CLine::kMaxTypedLength));
                // Uneven pauses change which packets are still on their way when the next key
                // comes.
                net.time.runFor(static_cast<std::uint64_t>(random.draw(60)));
            },
            [&](std::uint64_t ms) { net.time.runFor(ms); });
        // A fatal assertion inside the lambda returns from the lambda only, so the test has to ask
        // for it here to stop.
        if (HasFatalFailure())
            return;
        // Each "exit" leaves one session, however deep they nest.
        for (int i = 0; i < 30 && !atPrompt(); ++i) {
            // The \x03 and Return come first so that exit is not added to a half-typed command.
            // The 60 s that follow let a pending connection attempt or a close run its course
            // before the prompt is checked again.
            type("\x03\rexit\r", 3000);
            net.time.runFor(60000);
        }
        // Prints at most the last 3000 characters on failure. The comparison keeps the unsigned
        // subtraction from wrapping: 5000 characters start at 2000, and 1000 start at 0.
        ASSERT_TRUE(atPrompt()) << m_line->getScreenText().substr(m_line->getScreenText().size() > 3000 ? m_line->getScreenText().size() - 3000 : 0);
        // Random keys may have left text in the input, which would run together with the command
        // typed next.
        m_line->getInput().clear();
        take();
        type("ipconfig\r");
        EXPECT_NE(take().find("IP Address"), std::string::npos);
    }
}

} // namespace TelnetRoadCases
