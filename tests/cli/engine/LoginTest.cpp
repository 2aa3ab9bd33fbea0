#include "cli/engine/KeyListeners.h"
#include "cli/engine/VirtualLine.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace LoginCases {

namespace {

class LoginTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    // The console waits at "Press RETURN to get started!".
    void waiting(int loginMode, const std::string& password)
    {
        console().setLoginMode(loginMode);
        console().setPassword(password, 0);
        console().printLoginPrompt();
        EXPECT_EQ(screen.take(), "\nPress RETURN to get started!\n\n");
    }
    std::string run(const std::string& keys)
    {
        type(keys);
        return screen.take();
    }
    static std::string giveUp() { return std::string(15, '\n') + "\nPress RETURN to get started!\n\n"; }
};

// The telnet server's side of a session, recording what the line sends.
class CFakeConnection : public CommandSet::CLineConnection
{
public:
    void sendText(const std::string& text) override { sent += text; }
    void sendToLine(const std::string& text) override { sent += "<line>" + text; }
    void sendControl(const std::string& bytes) override { sent += "<ctl " + std::to_string(bytes.size()) + ">"; }
    void closeConnection() override { ++closes; }
    void startLogin() override { ++logins; }
    std::string sent;
    int closes = 0;
    int logins = 0;
};

} // namespace

TEST_F(LoginTest, LinePasswordComparesEveryEntryTheThirdIncluded)
{
    waiting(1, "lantern");
    EXPECT_EQ(console().getCurrentModeName(), "logout");
    EXPECT_EQ(run("abc"), "");
    EXPECT_EQ(run("\r"), "\n\nUser Access Verification\n\nPassword: ");
    EXPECT_EQ(run("wrong\r"), "\nPassword: ");
    EXPECT_EQ(run("wrong\r"), "\nPassword: ");
    EXPECT_EQ(run("lantern\r"), "\n\nR1>");
    EXPECT_EQ(console().getCurrentModeName(), "user");

    console().setMode("logout", true);
    EXPECT_EQ(run("\r"), "\n\nUser Access Verification\n\nPassword: ");
    EXPECT_EQ(run("one\rtwo\r"), "\nPassword: \nPassword: ");
    EXPECT_EQ(run("three\r"), "\n% Bad passwords\n\n" + giveUp());
    EXPECT_EQ(console().getCurrentModeName(), "logout");
    // The dialogue is over: its timer does not run on.
    time.runFor(60000);
    EXPECT_EQ(screen.take(), "");
}

TEST_F(LoginTest, RightPasswordFirstAndNoLogin)
{
    waiting(1, "lantern");
    EXPECT_EQ(run("\rlantern\r"), "\n\nUser Access Verification\n\nPassword: \n\nR1>");
    waiting(1, "");
    EXPECT_EQ(run("\r"), "\n\nR1>");
    waiting(0, "lantern");
    console().setMotdBannerEnabled(false);
    EXPECT_EQ(run("\r"), "\nR1>");
}

TEST_F(LoginTest, TheMessageOfTheDayComesFirst)
{
    router.banner = "\x03Welcome\rto R1\x03";
    waiting(0, "");
    EXPECT_EQ(run("\r"), "Welcome\r\nto R1\n\nR1>");
    // Only plain routers and switches show it.
    router.plain = false;
    waiting(0, "");
    EXPECT_EQ(run("\r"), "\nR1>");
}

TEST_F(LoginTest, LocalUsersLogInWithNameAndPassword)
{
    router.users["admin"] = "pw";
    waiting(2, "");
    EXPECT_EQ(run("\r"), "\n\nUser Access Verification\n\nUsername: ");
    EXPECT_EQ(run("admin\r"), "admin\nPassword: ");
    EXPECT_EQ(console().getKeyListener(), CommandSet::CPasswordKeyListener::getInstance());
    EXPECT_EQ(run("bad\r"), "\n% Login invalid\n\nUsername: ");
    EXPECT_EQ(run("admin\rpw\r"), "admin\nPassword: \n\nR1>");
    EXPECT_EQ(console().getCurrentModeName(), "user");

    // Ctrl-C at "Username: " takes an empty name.
    waiting(2, "");
    run("\r");
    EXPECT_EQ(run("\x03"), "Password: ");
    EXPECT_EQ(console().getLoginState(), 1);
}

TEST_F(LoginTest, LocalLoginNeverSucceedsOffARouterAndEndsAfterThreePairs)
{
    CliTest::CTestRouter sw(QStringLiteral("S1"), Device::eSwitch);
    sw.setCurrentCommandSet(&commands.set());
    sw.users["admin"] = "pw";
    auto& line = *dynamic_cast<CommandSet::CConsoleLine*>(sw.getLineAt(0));
    CliTest::CScreen swScreen;
    line.setDisplay(&swScreen);
    line.setLoginMode(2);
    line.setMode("logout", true);
    CliTest::type(line, "\r");
    swScreen.take();
    for (int pair = 1; pair <= 3; ++pair) {
        CliTest::type(line, "admin\rpw\r");
        EXPECT_EQ(swScreen.take(), "admin\nPassword: \n% Login invalid\n\nUsername: ") << pair;
    }
    CliTest::type(line, "admin\rpw\r");
    EXPECT_EQ(swScreen.take(), "admin\nPassword: \n" + giveUp());
    line.setDisplay(nullptr);
}

TEST_F(LoginTest, PromptsTimeOutAfterThirtySecondsThreeTimes)
{
    waiting(1, "lantern");
    run("\r");
    time.runFor(29000);
    EXPECT_EQ(screen.take(), "");
    time.runFor(1010);
    EXPECT_EQ(screen.take(), "\n% Password:  timeout expired!\nPassword: ");
    time.runFor(30010);
    EXPECT_EQ(screen.take(), "\n% Password:  timeout expired!\nPassword: ");
    time.runFor(30010);
    EXPECT_EQ(screen.take(), "\n% Password:  timeout expired!\n% Bad passwords\n" + giveUp());
    EXPECT_EQ(console().getCurrentModeName(), "logout");

    // An entry restarts the 30 seconds; typing alone does not.
    waiting(2, "");
    run("\r");
    time.runFor(20000);
    EXPECT_EQ(run("admin\r"), "admin\nPassword: ");
    time.runFor(20000);
    EXPECT_EQ(screen.take(), "");
    time.runFor(10010);
    EXPECT_EQ(screen.take(), "\n% Password:  timeout expired!\n% Login invalid\n\nUsername: ");
    type("ad");
    time.runFor(30010);
    EXPECT_EQ(screen.take(), "ad\n% Username:  timeout expired!\nUsername: ");
    time.runFor(30010);
    EXPECT_EQ(screen.take(), "\n% Username:  timeout expired!\n" + giveUp());
}

TEST_F(LoginTest, AConsoleWithoutWindowKeepsItsText)
{
    console().setDisplay(nullptr);
    console().setScreenText("kept ");
    enterMode("user");
    console().showPrompt();
    type("show\r");
    EXPECT_EQ(console().getScreenText(), "kept R1>show\nR1>");
    console().setDisplay(&screen);
}

TEST_F(LoginTest, VirtualLinesWriteToTheirConnection)
{
    auto& line = *dynamic_cast<CommandSet::CVirtualLine*>(&vty(0));
    CFakeConnection connection;
    line.write("dropped");
    line.setConnection(&connection);
    line.write("no mode yet");
    EXPECT_EQ(connection.sent, "");

    line.setMode("logout", true);
    // RETURN on a virtual line goes straight to "user".
    line.receiveKey('\r');
    EXPECT_EQ(connection.sent, "<ctl 1>\n<line>R1>");
    connection.sent.clear();
    line.receiveKey('s');
    line.receiveKey('\b');
    line.eraseLine();
    EXPECT_EQ(connection.sent, "s<ctl 1><ctl 8>");

    connection.sent.clear();
    line.setMode("logout", true);
    line.println("bye");
    line.flushOutput(-1);
    EXPECT_EQ(connection.closes, 1);
    EXPECT_EQ(line.getConnection(), nullptr);
    EXPECT_EQ(connection.sent, "");

    line.addUserNameText("ab\bc");
    EXPECT_EQ(line.getLoginState(), 0);
    line.addUserNameText("\b\b\bd\rrest");
    EXPECT_EQ(line.getTypedUserName(), "d");
    EXPECT_EQ(line.getLoginState(), 1);
    line.addPasswordText("p\bw\r");
    EXPECT_EQ(line.getTypedPassword(), "p\bw");
    EXPECT_EQ(line.getLoginState(), 2);
}

TEST_F(LoginTest, VirtualLinesTimeOutThroughTheirServer)
{
    auto& line = *dynamic_cast<CommandSet::CVirtualLine*>(&vty(1));
    CFakeConnection connection;
    line.setConnection(&connection);
    line.setLoginState(0);
    line.startTimer();
    time.runFor(30010);
    EXPECT_EQ(connection.sent, "\n% Username:  timeout expired!");
    EXPECT_EQ(connection.logins, 1);
    connection.sent.clear();
    line.setLoginMode(2);
    line.setLoginState(1);
    line.addUserNameText("half");
    line.startTimer();
    time.runFor(30010);
    EXPECT_EQ(connection.sent, "\n% Password:  timeout expired!\n% Login invalid");
    EXPECT_EQ(line.getLoginState(), 0);
    EXPECT_EQ(line.getTypedUserName(), "");
    EXPECT_EQ(connection.logins, 2);
    line.clearSession();
}

} // namespace LoginCases
