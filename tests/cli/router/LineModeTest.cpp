/*
 * Drives a booted router's console by typing line configuration commands, then checks both the
 * printed reply and the state read back from the line objects. The fixture starts in global
 * configuration, and its helpers enter a console or virtual line section before a test types
 * settings through answer(). An empty reply stands for an accepted command, so the tests pair it
 * with a getter to prove that the value changed. The last test also compares the written
 * configuration, where lines with equal settings are grouped into sections. State lives in the
 * fixture's router, so within a test the order of the commands matters.
 */
#include "cli/engine/Type7.h"
#include "cli/engine/VirtualLine.h"
#include "cli/sets/LineConfig.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace LineModeCases {

namespace {

using CLines = std::vector<std::string>;

class LineModeTest : public ::testing::Test
{
protected:
    LineModeTest() { r.enter("global"); }

    // Types the line in the mode the console is in and gives back what it printed, without the echo and prompt.
    std::string answer(const std::string& typed)
    {
        // The carriage return is what submits the line. The text taken from the screen then holds
        // the echo, the command's output and the next prompt, in that order.
        r.type(typed + "\r");
        std::string screen = r.screen.take();
        const std::string echo = typed + "\n";
        // rfind with position 0 matches only at the start, so output that repeats the command
        // further on is left alone.
        if (screen.rfind(echo, 0) == 0)
            screen.erase(0, echo.size());
        // The prompt is read after the command has run, because the command may change it: after
        // "line console 0" the text to cut off is the line mode's prompt, not the global one.
        const std::string prompt = r.console().getPrompt();
        if (screen.size() >= prompt.size() && screen.compare(screen.size() - prompt.size(), prompt.size(), prompt) == 0)
            screen.erase(screen.size() - prompt.size());
        return screen;
    }

    CommandSet::CLine& console() { return r.console(); }
    CommandSet::CLine& vty(int number) { return *dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(number)); }

    void enterConsole()
    {
        // Going back to global first lets a test call this while it is still in another line
        // section. The ASSERT below ends only this helper, not the test that called it.
        r.enter("global");
        ASSERT_EQ(answer("line console 0"), "");
    }
    void enterVty(const std::string& range)
    {
        // The range is pasted in as typed, so it can be a pair such as "0 4" or a single number
        // such as "3".
        r.enter("global");
        ASSERT_EQ(answer("line vty " + range), "");
    }

    RouterKit::CBootedRouter r;
};

// Each console setting from its command, and back to the console's default from its "no" or "default" form.
TEST_F(LineModeTest, TheConsoleSettingsFollowTheirCommandsAndTheirDefaults)
{
    using CRead = std::function<std::string(CommandSet::CLine&)>;
    struct CRow
    {
        const char* typed;
        // Each getter is wrapped to return text, so numbers, the stop bits string and the banner
        // flag fit one table and one comparison.
        CRead read;
        std::string set;
        const char* back;
        std::string defaultValue;
    };
    const CRead speed = [](CommandSet::CLine& l) { return std::to_string(l.getSpeed()); };
    const CRead bits = [](CommandSet::CLine& l) { return std::to_string(l.getDataBits()); };
    const CRead parity = [](CommandSet::CLine& l) { return std::to_string(l.getParity()); };
    const CRead stop = [](CommandSet::CLine& l) { return l.getStopBits(); };
    const CRead flow = [](CommandSet::CLine& l) { return std::to_string(l.getFlowControl()); };
    const CRead history = [](CommandSet::CLine& l) { return std::to_string(l.getHistorySize()); };
    const CRead limit = [](CommandSet::CLine& l) { return std::to_string(l.getSessionLimit()); };
    const CRead banner = [](CommandSet::CLine& l) { return std::string(l.isMotdBannerEnabled() ? "on" : "off"); };
    // Each row ends with the setting back at its default, so the next row for the same setting
    // starts from there. The banner row runs the other way round: it is on by default, so the "no"
    // form sets it and the plain form restores it.
    const std::vector<CRow> rows = {
        { "speed 115200", speed, "115200", "no speed", "9600" },
        { "speed 19200", speed, "19200", "default speed", "9600" },
        { "databits 7", bits, "7", "no databits", "8" },
        { "databits 6", bits, "6", "default databits", "8" },
        { "parity odd", parity, "3", "no parity", "2" },
        { "parity space", parity, "4", "default parity", "2" },
        { "parity even", parity, "0", "no parity", "2" },
        { "parity mark", parity, "1", "no parity", "2" },
        { "stopbits 1.5", stop, "1.5", "no stopbits", "1" },
        { "stopbits 2", stop, "2", "default stopbits", "1" },
        { "flowcontrol hardware", flow, "1", "no flowcontrol", "0" },
        { "flowcontrol software", flow, "2", "default flowcontrol", "0" },
        { "history size 256", history, "256", "no history size", "10" },
        { "history size 0", history, "0", "default history size", "10" },
        { "session-limit 3", limit, "3", "no session-limit", "0" },
        { "no motd-banner", banner, "off", "motd-banner", "on" },
    };
    enterConsole();
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(answer(row.typed), "");
        EXPECT_EQ(row.read(console()), row.set);
        EXPECT_EQ(answer(row.back), "");
        EXPECT_EQ(row.read(console()), row.defaultValue);
        // A command unknown to the line mode would run in global configuration and leave the
        // section, so the mode name proves that the line mode itself handled both commands.
        EXPECT_EQ(console().getCurrentModeName(), "lineCon");
    }
}

TEST_F(LineModeTest, TheConsoleTakesOnlyTheEightUsualSpeeds)
{
    enterConsole();
    for (const char* accepted : { "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200" }) {
        EXPECT_EQ(answer(std::string("speed ") + accepted), "");
        EXPECT_EQ(std::to_string(console().getSpeed()), accepted);
    }
    // The loop above ends with 115200, which is why each refusal must leave that value. 9601 is
    // one off an accepted speed, so a check by range instead of by list would fail here, and
    // 4294967295 is the largest 32-bit unsigned value.
    for (const char* refused : { "300", "0", "4294967295", "9601" }) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(answer(std::string("speed ") + refused), "Failed to change line 0's speed\n");
        EXPECT_EQ(console().getSpeed(), 115200u);
    }
}

TEST_F(LineModeTest, AccessClassesByNumberOrNameReplaceEachOther)
{
    enterConsole();
    EXPECT_EQ(answer("access-class 1500 in"), "") << "the console takes expanded numbers";
    EXPECT_EQ(console().getAccessClassIn(), 1500u);
    EXPECT_EQ(answer("access-class ADMIN in"), "");
    // Number and name are two fields of one setting: setting either resets the other, with 0 and
    // the empty string standing for unset.
    EXPECT_EQ(console().getAccessClassIn(), 0u);
    EXPECT_EQ(console().getAccessClassInName(), "ADMIN");
    EXPECT_EQ(answer("access-class 10 in"), "");
    EXPECT_EQ(console().getAccessClassIn(), 10u);
    EXPECT_EQ(console().getAccessClassInName(), "");
    EXPECT_EQ(answer("access-class OUTSIDE out"), "");
    // "200x" is neither a number nor an accepted name, and the "no" form checks its argument
    // before it clears anything.
    EXPECT_EQ(answer("no access-class 200x out"), "% Invalid access list name.\n");
    EXPECT_EQ(console().getAccessClassOutName(), "OUTSIDE") << "refused, it clears nothing";
    EXPECT_EQ(answer("no access-class 99 out"), "");
    EXPECT_EQ(console().getAccessClassOutName(), "") << "any number clears a class set by name";
    // The class set is 10, yet "no access-class 5 in" clears it: the number has to be valid but
    // need not match.
    EXPECT_EQ(answer("no access-class 5 in"), "");
    EXPECT_EQ(console().getAccessClassIn(), 0u);

    enterVty("0 4");
    EXPECT_EQ(answer("access-class 1500 in"), "% Invalid access list name.\n")
        << "a virtual line has no expanded numbers: the number is taken as a name";
    EXPECT_EQ(answer("access-class 250 out"), "% Invalid access list name.\n");
    EXPECT_EQ(answer("access-class 23 in"), "");
    EXPECT_EQ(answer("access-class MGMT out"), "");
    // One command typed for the range "0 4" has to reach all five lines, not just the first.
    for (int number = 0; number <= 4; ++number) {
        EXPECT_EQ(vty(number).getAccessClassIn(), 23u);
        EXPECT_EQ(vty(number).getAccessClassOutName(), "MGMT");
    }
    // The console's class was cleared before the virtual section was entered, so 0 shows that 23
    // did not spill over to it.
    EXPECT_EQ(console().getAccessClassIn(), 0u);
}

TEST_F(LineModeTest, LoginWarnsForEachLineStillWithoutPassword)
{
    vty(1).setPassword("one", 0);
    vty(3).setPassword("three", 0);
    enterVty("0 4");
    // The login mode is forced to 0 first, because virtual lines start with login on; otherwise
    // the mode 1 checked below could be left from before the command.
    for (int number = 0; number <= 4; ++number)
        vty(number).setLoginMode(0);
    EXPECT_EQ(answer("login"),
        "% Login disabled on line 66, until 'password' is set\n"
        "% Login disabled on line 68, until 'password' is set\n"
        "% Login disabled on line 70, until 'password' is set\n");
    for (int number = 0; number <= 4; ++number)
        EXPECT_EQ(vty(number).getLoginMode(), 1) << "the setting stays";
    // "login local" gives mode 2 and prints no warning, even though three of the lines still have
    // no line password.
    EXPECT_EQ(answer("login local"), "");
    EXPECT_EQ(vty(0).getLoginMode(), 2);
    EXPECT_EQ(answer("no login local"), "");
    EXPECT_EQ(vty(4).getLoginMode(), 0);

    enterConsole();
    EXPECT_EQ(answer("login"), "% Login disabled on line 0, until 'password' is set\n");
    EXPECT_EQ(console().getLoginMode(), 1);
    EXPECT_EQ(answer("password cx"), "");
    EXPECT_EQ(answer("login"), "");
    EXPECT_EQ(answer("no login"), "");
    EXPECT_EQ(console().getLoginMode(), 0);
    EXPECT_EQ(answer("login local"), "");
    EXPECT_EQ(console().getLoginMode(), 2);
}

TEST_F(LineModeTest, PasswordsAreStoredPlainOrHiddenAndABadHiddenOneIsRefused)
{
    enterConsole();
    // The two blanks between the words must survive, so the password is the rest of the line as
    // typed, not words joined again.
    EXPECT_EQ(answer("password two  words"), "");
    EXPECT_EQ(console().getPassword(), "two  words");
    EXPECT_EQ(console().getPasswordType(), 0);
    std::string hidden;
    ASSERT_TRUE(CommandSet::encodeType7Password("secret", hidden));
    // The hidden text is stored unchanged with type 7, and getClearPassword() turns it back into
    // "secret".
    EXPECT_EQ(answer("password 7 " + hidden), "");
    EXPECT_EQ(console().getPassword(), hidden);
    EXPECT_EQ(console().getPasswordType(), 7);
    EXPECT_EQ(console().getClearPassword(), "secret");
    for (const char* bad : { "0822455", "1612", "0822455d" }) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(answer(std::string("password 7 ") + bad), std::string("Invalid encrypted password: ") + bad + "\n");
        EXPECT_EQ(console().getPassword(), hidden);
    }
    // A lone 7 is read as the type in front of a hidden password, not as a password of one digit.
    EXPECT_EQ(answer("password 7"), "% Incomplete command.\n");
    EXPECT_EQ(answer("no password"), "");
    EXPECT_EQ(console().getPassword(), "");

    r.router->setPasswordEncryption(true);
    enterVty("0 4");
    const std::string longPassword = "abcdefghijklmnopqrstuvwxyz0123";
    EXPECT_EQ(answer("password " + longPassword), "");
    // With encryption on, a plain password is stored hidden. Comparing it with a second encoding
    // works because the same input gives the same text each time.
    ASSERT_TRUE(CommandSet::encodeType7Password(longPassword, hidden));
    for (int number = 0; number <= 4; ++number) {
        EXPECT_EQ(vty(number).getPassword(), hidden);
        EXPECT_EQ(vty(number).getPasswordType(), 7);
    }
    // The typed password has 30 characters, 26 letters and 4 digits; the clear form holds the
    // first 25, ending in "y".
    EXPECT_EQ(vty(2).getClearPassword(), longPassword.substr(0, 25)) << "what a later login accepts";
    EXPECT_EQ(answer("password 7 99AB"), "Invalid encrypted password: 99AB\n");
}

TEST_F(LineModeTest, TheVirtualLinesHaveTheirOwnDefaultsAndNoSpeed)
{
    enterVty("0 4");
    // The section covers five lines, so the refusal is printed five times, once per line in rising
    // order.
    EXPECT_EQ(answer("speed 9600"),
        "Failed to change line 66's speed\nFailed to change line 67's speed\nFailed to change line 68's speed\n"
        "Failed to change line 69's speed\nFailed to change line 70's speed\n");
    struct CRow
    {
        const char* typed;
        std::function<bool(CommandSet::CLine&)> holds;
    };
    // The rows run in order on the same lines, a setting followed by its way back. The stop bits
    // row sets 1 because the default here is 2, unlike the console's 1. "no speed" is accepted
    // although setting a speed is refused.
    const std::vector<CRow> rows = {
        { "stopbits 1", [](CommandSet::CLine& l) { return l.getStopBits() == "1"; } },
        { "no stopbits", [](CommandSet::CLine& l) { return l.getStopBits() == "2"; } },
        { "databits 5", [](CommandSet::CLine& l) { return l.getDataBits() == 5; } },
        { "no databits", [](CommandSet::CLine& l) { return l.getDataBits() == 8; } },
        { "parity mark", [](CommandSet::CLine& l) { return l.getParity() == 1; } },
        { "no parity", [](CommandSet::CLine& l) { return l.getParity() == 2; } },
        { "flowcontrol software", [](CommandSet::CLine& l) { return l.getFlowControl() == 2; } },
        { "no flowcontrol software", [](CommandSet::CLine& l) { return l.getFlowControl() == 0; } },
        { "history size 20", [](CommandSet::CLine& l) { return l.getHistorySize() == 20; } },
        { "no history size", [](CommandSet::CLine& l) { return l.getHistorySize() == 10; } },
        { "no history", [](CommandSet::CLine& l) { return !l.isHistoryEnabled(); } },
        { "history", [](CommandSet::CLine& l) { return l.isHistoryEnabled(); } },
        { "session-limit 2", [](CommandSet::CLine& l) { return l.getSessionLimit() == 2; } },
        { "no session-limit", [](CommandSet::CLine& l) { return l.getSessionLimit() == 0; } },
        { "no motd-banner", [](CommandSet::CLine& l) { return !l.isMotdBannerEnabled(); } },
        { "motd-banner", [](CommandSet::CLine& l) { return l.isMotdBannerEnabled(); } },
        { "no speed", [](CommandSet::CLine& l) { return l.getSpeed() == 9600; } },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(answer(row.typed), "");
        for (int number = 0; number <= 4; ++number)
            EXPECT_TRUE(row.holds(vty(number))) << number;
    }
    // The reply also holds the marker that points at the bad word, so the message is searched for
    // instead of compared whole.
    const std::string invalid = "% Invalid input detected at '^' marker.";
    EXPECT_NE(answer("flowcontrol hardware").find(invalid), std::string::npos);
    EXPECT_NE(answer("databits 9").find(invalid), std::string::npos);
    EXPECT_NE(answer("stopbits 3").find(invalid), std::string::npos);

    enterConsole();
    EXPECT_EQ(answer("history"), "% Incomplete command.\n") << "the console keeps its history on";
    EXPECT_EQ(answer("no history"), "% Incomplete command.\n");
    EXPECT_EQ(answer("stopbits 2"), "");
    EXPECT_EQ(answer("no stopbits"), "");
    EXPECT_EQ(console().getStopBits(), "1") << "each line its own default";
}

// A line typed in a line mode that the mode lacks runs in global configuration; "exit" goes back there.
TEST_F(LineModeTest, GlobalCommandsAndExitLeaveTheLineModes)
{
    enterVty("0 4");
    // Typed without answer(), since the prompt itself is under test here: it must show the new
    // name and the global mode.
    r.type("hostname R1\r");
    EXPECT_EQ(r.screen.take(), "hostname R1\nR1(config)#");
    EXPECT_EQ(console().getCurrentModeName(), "global");
    r.type("line vty 0 4\rexit\r");
    EXPECT_EQ(r.screen.take(), "line vty 0 4\nR1(config-line)#exit\nR1(config)#");
    r.type("line 0\rend\r");
    EXPECT_EQ(r.screen.take(),
        "line 0\nR1(config-line)#end\n%SYS-5-CONFIG_I: Configured from console by console\nR1#");
}

// Typed through a telnet session, the console commands still change the console line.
TEST_F(LineModeTest, ConsoleCommandsTypedOnAVirtualLineChangeTheConsole)
{
    CommandSet::CLine& session = vty(0);
    // The session is put straight into global configuration, with no login or enable typed on it.
    session.setMode("global", true);
    CliTest::type(session, "line console 0\rparity odd\r");
    EXPECT_EQ(console().getParity(), 3);
    EXPECT_EQ(session.getParity(), 2);
}

TEST_F(LineModeTest, TheVirtualSectionsSplitAtLineFiveAndKeepEachSetting)
{
    enterVty("0 15");
    EXPECT_EQ(CommandSet::writeLineConfig(*r.router),
        (CLines { "line vty 0 4", " login", "line vty 5 15", " login" }));
    enterVty("3");
    ASSERT_EQ(answer("no login"), "");
    EXPECT_EQ(CommandSet::writeLineConfig(*r.router),
        (CLines { "line vty 0 2", " login", "line vty 3", " no login", "line vty 4", " login", "line vty 5 15",
            " login" }));
    enterVty("0 15");
    for (const char* typed : { "access-class 5 in", "access-class OUT out", "session-limit 4", "password cx",
             "no motd-banner", "login local", "history size 0", "databits 7", "parity even", "stopbits 1.5",
             "flowcontrol software" })
        ASSERT_EQ(answer(typed), "") << typed;
    const CLines settings = { " access-class 5 in", " access-class OUT out", " session-limit 4", " password cx",
        " no motd-banner", " login local", " history size 0", " databits 7", " parity even", " stopbits 1.5",
        " flowcontrol software" };
    CLines expected = { "line vty 0 4" };
    expected.insert(expected.end(), settings.begin(), settings.end());
    expected.push_back("line vty 5 15");
    expected.insert(expected.end(), settings.begin(), settings.end());
    EXPECT_EQ(CommandSet::writeLineConfig(*r.router), expected);
    ASSERT_EQ(answer("no history"), "");
    // Index 0 is the section's header and the history setting is the seventh below it, so " no
    // history" stands where " history size 0" was.
    EXPECT_EQ(CommandSet::writeLineConfig(*r.router)[7], " no history") << "and no size";
}

} // namespace

} // namespace LineModeCases
