/*
 * These tests cover the console in user and privileged mode: help, incomplete commands, resuming
 * by number, the enable password dialogue, leaving the EXEC and the command history. Keys go to a
 * booted router's console and the screen is taken after each batch, so every comparison sees just
 * the output since the last take. One test instead uses a virtual line with a fake connection,
 * since enabling there follows a different rule when no password is set.
 */
#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "engine/core/Md5.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ExecModeCases {
namespace {

// The telnet server's side of a virtual line, keeping what the line sends.
class CFakeConnection : public CommandSet::CLineConnection
{
public:
    // Both text paths collect into one string, so a test can search the output without knowing
    // which path the line used.
    void sendText(const std::string& text) override { sent += text; }
    void sendToLine(const std::string& text) override { sent += text; }
    void sendControl(const std::string&) override { }
    void closeConnection() override { }
    void startLogin() override { }
    std::string sent;
};

class ExecMode : public ::testing::Test
{
protected:
    // Keys typed at the console, and what the screen shows for them.
    std::string run(const std::string& keys)
    {
        r.type(keys);
        return r.screen.take();
    }
    // Puts the console in a mode and discards the prompt it draws, so the next batch of keys
    // starts with an empty screen. Tests also call it between rows to leave whatever state the
    // previous row ended in.
    void at(const std::string& mode)
    {
        r.enter(mode);
        r.console().showPrompt();
        r.screen.take();
    }

    RouterKit::CBootedRouter r;
};

TEST_F(ExecMode, QuestionMarkListsTheUserCommandsWithoutTheHiddenWord)
{
    at("user");
    // The question mark acts without Enter, and the prompt is drawn again after the list.
    EXPECT_EQ(run("?"),
        "?\nExec commands:\n"
        "  <1-99>      Session number to resume\n"
        "  connect     Open a terminal connection\n"
        "  disconnect  Disconnect an existing network connection\n"
        "  enable      Turn on privileged commands\n"
        "  exit        Exit from the EXEC\n"
        "  logout      Exit from the EXEC\n"
        "  ping        Send echo messages\n"
        "  resume      Resume an active network connection\n"
        "  show        Show running system information\n"
        "  telnet      Open a telnet connection\n"
        "  traceroute  Trace route to destination\n"
        "\nRouter>");
    // TAB never completes to the hidden word.
    EXPECT_EQ(run("W\t"), "W\nRouter>W");
}

TEST_F(ExecMode, ACommandWithoutItsArgumentIsIncompleteInUserMode)
{
    at("user");
    for (const char* typed : { "ping", "traceroute", "disconnect", "show" }) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(run(std::string(typed) + "\r"),
            std::string(typed) + "\n% Incomplete command.\nRouter>");
    }
}

TEST_F(ExecMode, ANumberAloneResumesAndAnUnknownWordIsAHost)
{
    at("user");
    // 5 lies within 1-99, so it is taken as a session number and refused because no such session
    // is open.
    EXPECT_EQ(run("5\r"), "5\n% 5 is not an open connection\nRouter>");
    // 100 is no session number: a host name, looked up through the unset name server.
    r.type("100\r");
    EXPECT_EQ(r.screen.take(), "100\nTranslating \"100\"...domain server (255.255.255.255)");
    // The lookup is still running as a job, which is why the screen above ends without a prompt.
    EXPECT_EQ(r.console().getJob() != nullptr, true);
}

TEST_F(ExecMode, EnableWithoutPasswordsEntersAtOnceAndDisableLeaves)
{
    at("user");
    EXPECT_EQ(run("enable\r"), "enable\nRouter#");
    EXPECT_EQ(r.console().getCurrentModeName(), "enable");
    // "enable" in "enable" changes nothing.
    EXPECT_EQ(run("enable\r"), "enable\nRouter#");
    EXPECT_EQ(run("disable\r"), "disable\nRouter>");
    EXPECT_EQ(r.console().getCurrentModeName(), "user");
}

TEST_F(ExecMode, EnablePasswordAndSecretAreCheckedThreeTimes)
{
    std::string encoded;
    ASSERT_TRUE(CommandSet::encodeType7Password("letmein", encoded));
    // Exactly the longest answer that is kept. With "extra" appended 30 characters are typed, and
    // the cut to 25 makes them match again.
    const std::string twentyFive(25, 'p');
    struct CRow
    {
        const char* what;
        std::string secret;
        std::string password;
        int type;
        std::string typed;
        bool entered;
    };
    // Each row sets both the secret and the password, then gives one answer. Type 0 is a password
    // in the clear and type 7 an encoded one. A secret, when set, is the only thing compared, so
    // "letmein" fails beside it.
    const std::vector<CRow> rows = {
        { "clear password", "", "letmein", 0, "letmein", true },
        { "clear password is case-sensitive", "", "letmein", 0, "LetMeIn", false },
        { "encoded password takes the clear text", "", encoded, 7, "letmein", true },
        { "encoded password refuses its encoding", "", encoded, 7, encoded, false },
        { "a long answer is cut to 25 characters", "", twentyFive, 0, twentyFive + "extra", true },
        { "a secret", Util::md5Crypt("s3cret", "abcdefgh"), "", 0, "s3cret", true },
        { "the secret wins over the password", Util::md5Crypt("s3cret", "abcdefgh"), "letmein", 0, "letmein",
            false },
        { "an encoding that does not decode lets nobody in", "", "07zz", 7, "", false },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Both are set in every row, even when empty, because the router is shared by all rows and
        // would otherwise keep the previous row's values.
        r.router->setEnableSecret(row.secret);
        r.router->setEnablePassword(row.password, row.type);
        at("user");
        EXPECT_EQ(run("enable\r"), "enable\nPassword: ");
        // Nothing typed is echoed.
        EXPECT_EQ(run(row.typed + "\r"), row.entered ? "\nRouter#" : "\nPassword: ");
        EXPECT_EQ(r.console().getCurrentModeName(), row.entered ? "enable" : "user");
    }
}

TEST_F(ExecMode, ThreeWrongAnswersReturnToUserModeWithTheMessage)
{
    r.router->setEnablePassword("letmein", 0);
    at("user");
    run("enable\r");
    // The first two wrong answers each bring a new question. The third, typed below, ends the
    // dialogue with the message and the user prompt.
    EXPECT_EQ(run("a\rb\r"), "\nPassword: \nPassword: ");
    EXPECT_EQ(run("c\r"), "\n% Bad passwords\n\nRouter>");

    // The clear password is still set, but the message now speaks of secrets, since the secret is
    // what was checked.
    r.router->setEnableSecret(Util::md5Crypt("s3cret", "abcdefgh"));
    run("enable\r");
    EXPECT_EQ(run("a\rb\rc\r"), "\nPassword: \nPassword: \n% Bad secrets\n\nRouter>");

    // Two wrong answers and a right one: in, without a message; a new "enable" counts again.
    run("enable\ra\rb\rs3cret\r");
    // Reaching "enable" on the third answer shows that the three failures of the previous attempt
    // were not carried over.
    EXPECT_EQ(r.console().getCurrentModeName(), "enable");
}

TEST_F(ExecMode, EnableOverTelnetWithoutPasswordsIsRefused)
{
    auto* vty = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(0));
    ASSERT_NE(vty, nullptr);
    CFakeConnection connection;
    auto* virtualLine = dynamic_cast<CommandSet::CVirtualLine*>(vty);
    ASSERT_NE(virtualLine, nullptr);
    // The line writes to this object, so it must be attached before any key is typed.
    virtualLine->setConnection(&connection);
    vty->setMode("user", true);
    // On the console the same command enters at once without a password; over a virtual line it is
    // refused and the mode does not change.
    CliTest::type(*vty, "enable\r");
    EXPECT_NE(connection.sent.find("% No password set"), std::string::npos) << connection.sent;
    EXPECT_EQ(vty->getCurrentModeName(), "user");
    // The connection is a local object that dies before the fixture's router, so it is detached to
    // leave the line no dangling pointer.
    virtualLine->setConnection(nullptr);
}

TEST_F(ExecMode, ExitAndLogoutLeaveBothExecModes)
{
    for (const char* mode : { "user", "enable" }) {
        for (const char* typed : { "exit\r", "logout\r" }) {
            SCOPED_TRACE(std::string(mode) + " " + typed);
            // The previous round ended in "logout", so the mode has to be set again for each
            // command.
            at(mode);
            run(typed);
            EXPECT_EQ(r.console().getCurrentModeName(), "logout");
        }
    }
}

TEST_F(ExecMode, TheExecHistoryLeavesOutWhatWasTypedInConfiguration)
{
    at("user");
    // Set directly instead of typing "enable", which would itself have entered the history.
    r.console().setMode("enable");
    run("configure terminal\rhostname R1\rend\r");
    // "hostname R1" and "end" were typed in configuration mode and are absent, while the new
    // prompt proves that the hostname command did run.
    EXPECT_EQ(run("show history\r"), "show history\n  configure terminal\n  show history\nR1#");
}

} // namespace
} // namespace ExecModeCases
