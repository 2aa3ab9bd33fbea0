#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace SessionCases {

using CliTest::CFakeSession;
using CommandSet::CLine;

namespace {

class SessionTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    void at(const std::string& mode)
    {
        enterMode(mode);
        console().getInput().clear();
        console().showPrompt();
        screen.take();
    }
    int destroyed = 0;
};

// A line that counts the expiries of its login timer.
class CCountingLine : public CLine
{
public:
    using CLine::CLine;
    void checkTimeout() override { ++expiries; }
    int expiries = 0;
};

} // namespace

TEST_F(SessionTest, SessionsAreNumberedBySlotAndTheLastUsedIsResumed)
{
    CLine& line = console();
    EXPECT_EQ(line.getLastSession(), nullptr);
    EXPECT_EQ(line.findSession(nullptr), 0);
    EXPECT_EQ(line.countOpenSessions(), 0);

    auto* a = new CFakeSession("10.0.0.1", &destroyed);
    auto* b = new CFakeSession("10.0.0.2", &destroyed);
    auto* c = new CFakeSession("10.0.0.3", &destroyed);
    line.addSession(a);
    line.addSession(a);
    EXPECT_EQ(line.getSessionSlotCount(), 1);
    line.addSession(b);
    line.addSession(c);
    EXPECT_EQ(line.findSession(c), 3);
    line.setLastSession(a);
    EXPECT_EQ(line.getLastSession(), a);
    line.closeSession(a);
    EXPECT_EQ(destroyed, 0);
    time.runFor(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(line.getLastSession(), c);
    EXPECT_EQ(line.getSessionAt(0), nullptr);
    EXPECT_EQ(line.countOpenSessions(), 2);

    // The lowest free number is taken again; then the list grows.
    auto* d = new CFakeSession("10.0.0.4", &destroyed);
    auto* e = new CFakeSession("10.0.0.5", &destroyed);
    line.addSession(d);
    line.addSession(e);
    EXPECT_EQ(line.findSession(d), 1);
    EXPECT_EQ(line.findSession(b), 2);
    EXPECT_EQ(line.findSession(e), 4);

    CFakeSession stranger;
    line.closeSession(&stranger);
    EXPECT_EQ(line.countOpenSessions(), 4);

    line.reset();
    EXPECT_EQ(destroyed, 5);
    EXPECT_EQ(line.countOpenSessions(), 0);
    EXPECT_EQ(line.getLastSession(), nullptr);
    EXPECT_EQ(screen.take(), "");
}

namespace {

// A session that closes itself when it ends, and goes on using itself afterwards.
class CSelfClosingSession : public CFakeSession
{
public:
    using CFakeSession::CFakeSession;
    void finish() override
    {
        line->closeSession(this);
        ++finishes;
    }
    CLine* line = nullptr;
};

} // namespace

TEST_F(SessionTest, ASessionMayCloseItselfFromItsOwnCode)
{
    auto* session = new CSelfClosingSession("10.0.0.1", &destroyed);
    session->line = &console();
    console().addSession(session);
    console().setJob(session);
    console().setKeyListener(CommandSet::CBusyKeyListener::getInstance());
    type("\x03");
    EXPECT_EQ(console().getJob(), nullptr);
    EXPECT_EQ(console().countOpenSessions(), 0);
    EXPECT_EQ(destroyed, 0);
    time.runFor(1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SessionTest, ClosingAllSessionsAnnouncesEachInSlotOrder)
{
    console().addSession(new CFakeSession("10.0.0.1", &destroyed));
    console().addSession(new CFakeSession("10.0.0.2", &destroyed));
    console().addSession(new CFakeSession("", &destroyed));
    console().closeAllSessions(true);
    EXPECT_EQ(screen.take(), "\nClosing: 10.0.0.1 !\nClosing: 10.0.0.2 !\nClosing: 0.0.0.0 !");
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(console().getSessionSlotCount(), 0);
}

TEST_F(SessionTest, LoggingOutWithOpenSessionsAsksFirst)
{
    at("user");
    console().addSession(new CFakeSession("10.0.0.2", &destroyed));
    type("exit\r");
    EXPECT_EQ(screen.take(), "exit\n (You have open connections) [confirm]");
    EXPECT_EQ(console().getCurrentModeName(), "user");
    type("n");
    EXPECT_EQ(screen.take(), "n\nR1>");
    EXPECT_EQ(console().getKeyListener(), console().getCurrentMode()->getKeyListener());
    EXPECT_EQ(destroyed, 0);

    type("exit\r\r");
    EXPECT_EQ(screen.take(), "exit\n (You have open connections) [confirm]\nClosing: 10.0.0.2 !");
    EXPECT_EQ(console().getCurrentModeName(), "logout");
    EXPECT_EQ(destroyed, 1);
}

TEST_F(SessionTest, AnEmptyLineResumesTheLastSession)
{
    at("user");
    auto* first = new CFakeSession("10.0.0.1");
    auto* second = new CFakeSession("10.0.0.2");
    console().addSession(first);
    console().addSession(second);
    type("   \r");
    EXPECT_EQ(screen.take(), "   \nR1>\n[Resuming connection 2 to 10.0.0.2 ... ]\n");
    ASSERT_EQ(second->starts.size(), 1u);
    EXPECT_EQ(second->starts[0], &console());
    EXPECT_TRUE(first->starts.empty());
    // Without sessions an empty line only shows the prompt again.
    console().closeAllSessions(false);
    type("\r");
    EXPECT_EQ(screen.take(), "\nR1>");
}

TEST_F(SessionTest, TheLoginTimerExpiresOnceAfterThirtySeconds)
{
    CCountingLine line(CommandSet::CTerminalLine::EKind::eVirtual, 9, &router);
    line.startTimer();
    time.runFor(10000);
    line.startTimer();
    time.runFor(19990);
    EXPECT_EQ(line.expiries, 0);
    time.runFor(20);
    EXPECT_EQ(line.expiries, 1);
    time.runFor(60000);
    EXPECT_EQ(line.expiries, 1);

    line.startTimer();
    time.runFor(29000);
    line.stopTimer();
    time.runFor(5000);
    EXPECT_EQ(line.expiries, 1);

    // A mode change stops it too.
    line.startTimer();
    line.setMode("user", false);
    time.runFor(31000);
    EXPECT_EQ(line.expiries, 1);

    // A line that goes away takes its timer with it.
    {
        CCountingLine gone(CommandSet::CTerminalLine::EKind::eVirtual, 10, &router);
        gone.startTimer();
    }
    time.runFor(31000);
}

TEST_F(SessionTest, IdleTimeCountsWholeSecondsSinceTheLastKeyWithoutTimers)
{
    // No line keeps a timer running just to count its idle seconds.
    EXPECT_TRUE(time.isIdle());
    at("user");
    EXPECT_EQ(console().getIdleSeconds(), 0u);
    time.runFor(2500);
    EXPECT_EQ(console().getIdleSeconds(), 2u);
    EXPECT_EQ(vty(0).getIdleSeconds(), 2u);
    type("s");
    EXPECT_EQ(console().getIdleSeconds(), 0u);
    time.runFor(999);
    EXPECT_EQ(console().getIdleSeconds(), 0u);
    time.runFor(1);
    EXPECT_EQ(console().getIdleSeconds(), 1u);
    console().reset();
    EXPECT_EQ(console().getIdleSeconds(), 0u);
    EXPECT_TRUE(time.isIdle());
}

} // namespace SessionCases
