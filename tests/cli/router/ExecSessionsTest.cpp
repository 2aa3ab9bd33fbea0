/*
 * These tests check how the console's EXEC commands handle outgoing sessions: resuming,
 * disconnecting, listing and asking for a host. The fixture opens two fake sessions, numbered 1
 * and 2 in the order they are added, and the last one added or resumed is the current one. The
 * fakes count their starts, so a test can tell which session a command reached as well as what it
 * printed.
 */
#include "cli/engine/Line.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace ExecSessionsCases {
namespace {

// A router's console in "enable" with two outgoing sessions that only record what they are asked.
class ExecSessions : public ::testing::Test
{
protected:
    ExecSessions()
    {
        // The tests never delete the sessions; once added they belong to the console. The pointers
        // are kept only for inspection and must not be used after the session is closed.
        first = new CliTest::CFakeSession("10.0.0.1");
        second = new CliTest::CFakeSession("10.0.0.2");
        r.console().addSession(first);
        r.console().addSession(second);
        r.enter("enable");
        r.console().showPrompt();
        r.screen.take();
    }
    std::string run(const std::string& keys)
    {
        r.type(keys);
        return r.screen.take();
    }

    RouterKit::CBootedRouter r;
    CliTest::CFakeSession* first;
    CliTest::CFakeSession* second;
};

// A fake session leaves the line at its prompt when resumed; a real one takes the line's keys.
TEST_F(ExecSessions, ResumeTakesTheCurrentTheNumberedOrTheNamedSession)
{
    // Without an argument the current session is resumed, which is number 2 because it was added
    // last.
    EXPECT_EQ(run("resume\r"), "resume\n[Resuming connection 2 to 10.0.0.2 ... ]\nRouter#");
    EXPECT_EQ(second->starts.size(), 1u);
    EXPECT_EQ(run("resume 1\r"), "resume 1\n[Resuming connection 1 to 10.0.0.1 ... ]\nRouter#");
    EXPECT_EQ(first->starts.size(), 1u);
    // Session 1 is the current one now.
    EXPECT_EQ(r.console().getLastSession(), first);
    EXPECT_EQ(run("2\r"), "2\n[Resuming connection 2 to 10.0.0.2 ... ]\nRouter#");
    EXPECT_EQ(run("resume 10.0.0.1\r"), "resume 10.0.0.1\n[Resuming connection 1 to 10.0.0.1 ... ]\nRouter#");
    EXPECT_EQ(first->starts.size(), 2u);
}

TEST_F(ExecSessions, ANumberOrNameOfNoSessionIsRefused)
{
    EXPECT_EQ(run("resume 3\r"), "resume 3\n?Invalid connection name\nRouter#");
    EXPECT_EQ(run("resume r9\r"), "resume r9\n?Invalid connection name\nRouter#");
    EXPECT_EQ(run("3\r"), "3\n% 3 is not an open connection\nRouter#");
    // 16 is an acceptable number with no session behind it, so the command answers. 17 is outside
    // the range and fails in parsing, with the marker under the number.
    EXPECT_EQ(run("disconnect 16\r"), "disconnect 16\n?Invalid connection name\nRouter#");
    EXPECT_EQ(run("disconnect 17\r"), "disconnect 17\n                  ^\n% Invalid input detected at '^' marker.\n\t\nRouter#");
    // No refused command may have started a session as a side effect.
    EXPECT_TRUE(first->starts.empty());
    EXPECT_TRUE(second->starts.empty());
}

TEST_F(ExecSessions, DisconnectClosesTheSessionOnlyWhenConfirmed)
{
    // Raised by the fake session when it is destroyed, so the test can check this without touching
    // the freed object.
    int destroyed = 0;
    auto* third = new CliTest::CFakeSession("10.0.0.3", &destroyed);
    r.console().addSession(third);
    EXPECT_EQ(run("disconnect 3\r"), "disconnect 3\nClosing connection to 10.0.0.3 [confirm]");
    // A single key answers the question without Enter, and "n" keeps all three sessions.
    EXPECT_EQ(run("n"), "n\nRouter#");
    EXPECT_EQ(r.console().countOpenSessions(), 3);
    run("disconnect 3\r");
    // Enter alone counts as confirmation.
    EXPECT_EQ(run("\r"), "\n\nRouter#");
    EXPECT_EQ(r.console().countOpenSessions(), 2);
    // The session leaves the open count at once, but its destruction is checked only after the
    // router's clock has run on.
    r.time.runFor(10);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(run("resume 3\r"), "resume 3\n?Invalid connection name\nRouter#");
}

TEST_F(ExecSessions, ShowSessionsMarksTheCurrentSessionAndNamesEachHostOnce)
{
    // A second session to the same host: the name already belongs to connection 1, so the last
    // column of connection 3 stays empty.
    r.console().addSession(new CliTest::CFakeSession("10.0.0.1"));
    EXPECT_EQ(run("show sessions\r"),
        "show sessions\n"
        "Conn Host                Address             Byte  Idle Conn Name\n"
        "   1 10.0.0.1            10.0.0.1               0     0 10.0.0.1\n"
        "   2 10.0.0.2            10.0.0.2               0     0 10.0.0.2\n"
        "*  3 10.0.0.1            10.0.0.1               0     0 \n"
        "Router#");
    r.console().closeAllSessions(false);
    EXPECT_EQ(run("show sessions\r"), "show sessions\n% No connections open\nRouter#");
    EXPECT_EQ(run("resume\r"), "resume\n% No open connections\nRouter#");
}

TEST_F(ExecSessions, ShowUsersListsTheLinesInUseWithTheirSessions)
{
    // The line's first session shares its row, and each further one gets a row with only the host
    // and idle time.
    EXPECT_EQ(run("show users\r"),
        "show users\n"
        "    Line       User       Host(s)              Idle       Location\n"
        "*  0 con 0                10.0.0.1             00:00:00 \n"
        "                          10.0.0.2             00:00:00 \n"
        "\n  Interface    User               Mode         Idle     Peer Address\n"
        "Router#");
}

TEST_F(ExecSessions, TheHostQuestionTakesATrimmedLowerCaseNameAndRefusesBlanks)
{
    EXPECT_EQ(run("telnet\r"), "telnet\nHost: ");
    EXPECT_EQ(run("   \r"),
        "   \n% Unknown command or computer name, or unable to find computer address\n\nRouter#");
    EXPECT_EQ(run("connect\r"), "connect\nHost: ");
    // Ctrl-C abandons the question and returns to the prompt without an error message.
    EXPECT_EQ(run("\x03"), "\nRouter#");
    run("telnet\r");
    // " R2 " is echoed as typed but looked up as "r2". No prompt follows, because the lookup is
    // still waiting.
    EXPECT_EQ(run(" R2 \r"), " R2 \nTranslating \"r2\"...domain server (255.255.255.255)");
}

} // namespace
} // namespace ExecSessionsCases
