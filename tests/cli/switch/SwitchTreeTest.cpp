/*
 * Types text at the console of a booted switch and compares the screen, the current mode name and,
 * in places, the device state with what is expected. A test starts from a CBootedSwitch that has
 * to report itself booted, mostly jumps to a mode with enter(), and sends keys through type(),
 * which returns what the screen printed in answer, next prompt included. Help answers are cut down
 * to their keywords by listedKeywords(), so whole modes can be compared as lists. Where a loop
 * runs many cases on one switch, console state carries over, so those loops re-enter the mode and
 * drop a half-typed line or open dialogue between cases.
 */
#include "cli/engine/CommandSet.h"
#include "cli/switch/SwitchHandlers.h"
#include "tests/cli/switch/SwitchKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SwitchTreeCases {
namespace {

using SwitchKit::CBootedSwitch;
using SwitchKit::splitLines;

// The first word of each listed command of a "?" answer, after its header line.
std::vector<std::string> listedKeywords(const std::string& screen)
{
    std::vector<std::string> words;
    for (const std::string& line : splitLines(screen)) {
        // Exactly two leading spaces mark a command row, which passes over the echo, the header,
        // the blank line and the prompt. The keyword runs from column 2 to the next space: for "
        // ping        Send" find() gives 6 and substr takes 6 - 2 = 4 characters. If no space
        // follows, the huge count is clipped to the end of the line.
        if (line.size() > 2 && line[0] == ' ' && line[1] == ' ' && line[2] != ' ')
            words.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return words;
}

TEST(SwitchConsole, ReturnAtTheLogoutScreenGivesTheUserPromptAndItsHelpHidesTheHostWord)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // No console password is set here, so RETURN leads straight to the user prompt. The key itself
    // is not echoed.
    EXPECT_EQ(s.type("\r"), "\n\nSwitch>");
    EXPECT_EQ(s.console().getCurrentModeName(), "user");
    // "?" acts at once, without RETURN, and the prompt is printed again after the listing.
    EXPECT_EQ(s.type("?"),
        "?\n"
        "Exec commands:\n"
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
        "\n"
        "Switch>");
    // A privileged command is no host name here once it goes on: invalid at its second word.
    EXPECT_NE(
        s.type("show running-config\r").find("% Invalid input detected at '^' marker."), std::string::npos);
    // Without a destination, ping has no handler in user mode.
    EXPECT_EQ(s.type("ping\r"), "ping\n% Incomplete command.\nSwitch>");
    // "e" is a prefix of both enable and exit in the listing above, so it cannot be completed to
    // one command.
    EXPECT_EQ(s.type("e\r"), "e\n% Ambiguous command: \"e\"\nSwitch>");
}

TEST(SwitchConsole, ReturnShowsTheBannerAndAsksForTheConsolePasswordWhenOneIsSet)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // A line feed does not wake the logout screen, and the letters typed before it must not turn
    // up in the answer to the RETURN below.
    EXPECT_EQ(s.type("abc\n"), "") << "only RETURN counts";
    // The text is handed over with its # delimiters, while the screen shows it without them.
    s.sw->setBannerMotd("#Authorised users only#");
    s.console().setPassword("letmein", 0);
    s.console().setLoginMode(1);
    EXPECT_EQ(s.type("\r"), "Authorised users only\n\nUser Access Verification\n\nPassword: ");
    // The password is not echoed: the answer holds only line ends and the prompt.
    EXPECT_EQ(s.type("letmein\r"), "\n\nSwitch>");
    EXPECT_EQ(s.console().getCurrentModeName(), "user");
}

TEST(SwitchTrees, HelpListsEachModesCommandsInKeywordOrder)
{
    struct CCase
    {
        const char* mode;
        // Expected second line of the answer, the first being the echoed "?". Empty when the rows
        // start right after the echo.
        const char* header;
        // In listing order: the vectors are compared element by element, so a swapped pair fails
        // just as a missing or extra word does.
        std::vector<std::string> keywords;
    };
    const std::vector<CCase> cases = {
        { "enable", "Exec commands:",
            { "<1-99>", "clear", "clock", "configure", "connect", "copy", "debug", "delete", "dir", "disable",
                "disconnect", "enable", "erase", "exit", "logout", "no", "ping", "reload", "resume", "setup",
                "show", "telnet", "traceroute", "undebug", "vlan", "write" } },
        { "global", "Configure commands:",
            { "banner", "boot", "clock", "enable", "end", "exit", "hostname", "interface", "ip", "line",
                "lnq", "mac-address-table", "no", "service", "spanning-tree", "vlan", "vtp" } },
        { "intF", "",
            { "description", "duplex", "exit", "lnq", "mac-address", "no", "shutdown", "speed",
                "switchport" } },
        { "intV", "Interface configuration commands:",
            { "arp", "description", "exit", "ip", "mac-address", "no", "shutdown" } },
        { "lineCon", "Line configuration commands:",
            { "access-class", "databits", "default", "exit", "flowcontrol", "history", "login", "motd-banner",
                "no", "parity", "password", "speed", "stopbits" } },
        { "lineVty", "Virtual Line configuration commands:",
            { "access-class", "databits", "exit", "flowcontrol", "history", "login", "motd-banner", "no",
                "parity", "password", "speed", "stopbits" } },
        { "vlan", "VLAN configuration commands:", { "exit", "name", "no" } },
        { "vlanDatabase",
            "VLAN database editing buffer manipulation commands:", { "exit", "no", "vlan", "vtp" } },
    };
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // The whole listing on one page.
    s.console().setScreenLength(200);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.mode);
        s.enter(c.mode);
        const std::string screen = s.type("?");
        const std::vector<std::string> lines = splitLines(screen);
        // lines[1] is read below, so a shorter answer has to end the test here instead of being
        // indexed past its end.
        ASSERT_GT(lines.size(), 1u);
        if (*c.header)
            EXPECT_EQ(lines[1], c.header);
        else
            EXPECT_EQ(lines[1].substr(0, 2), "  ") << "no header line";
        EXPECT_EQ(listedKeywords(screen), c.keywords);
        s.type("\x15");
    }
}

TEST(SwitchTrees, PortModesOfferTheSpeedsOfTheirPortKind)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // The lists differ only in the highest speeds: 100 joins for intF and 1000 for intG, with auto
    // last in each.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        { "intE", { "10", "auto" } },
        { "intF", { "10", "100", "auto" } },
        { "intG", { "10", "100", "1000", "auto" } },
    };
    for (const auto& [mode, speeds] : cases) {
        SCOPED_TRACE(mode);
        s.enter(mode);
        EXPECT_EQ(listedKeywords(s.type("speed ?")), speeds);
        // Help leaves the words typed so far at the prompt, here "speed ". Ctrl-U drops them;
        // otherwise they would be put in front of whatever is typed next.
        s.type("\x15");
    }
}

TEST(SwitchTrees, AnInterfaceIsNamedWholeSplitOrAbbreviated)
{
    struct CCase
    {
        const char* typed;
        const char* mode; // empty: refused
        // The full port name expected from interfacePorts(), however it was abbreviated or split
        // when typed. Empty for a refused line.
        const char* port;
    };
    // The refused rows differ in kind: the first two are malformed or unfinished names, while
    // FastEthernet0/25 and GigabitEthernet0/9 are well formed but not accepted as ports of this
    // switch.
    const std::vector<CCase> cases = {
        { "interface fa0/1", "intF", "FastEthernet0/1" },
        { "interface FastEthernet0/2", "intF", "FastEthernet0/2" },
        { "int FastEthernet 0/3", "intF", "FastEthernet0/3" },
        { "interface vlan1", "intV", "Vlan1" },
        { "interface Vlan 7", "intV", "Vlan7" },
        { "interface FastEthernet 0 1", "", "" },
        { "interface FastEthernet0/", "", "" },
        { "interface FastEthernet0/25", "", "" },
        { "interface GigabitEthernet0/9", "", "" },
    };
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        s.enter("global");
        // Emptied so that a port selected by the previous case can neither satisfy the check for
        // this one nor hide that a refused line selected nothing.
        s.console().interfacePorts().clear();
        const std::string screen = s.type(std::string(c.typed) + "\r");
        if (*c.mode) {
            EXPECT_EQ(s.console().getCurrentModeName(), c.mode);
            // front() below is undefined on an empty container, so the size check has to stop the
            // test.
            ASSERT_EQ(s.console().interfacePorts().size(), 1u);
            EXPECT_EQ(s.console().interfacePorts().front(), c.port);
            EXPECT_NE(screen.find("Switch(config-if)#"), std::string::npos);
        } else {
            EXPECT_EQ(s.console().getCurrentModeName(), "global");
            EXPECT_TRUE(s.console().interfacePorts().empty());
            // A refusal can come while the line is parsed or from the interface check itself, with
            // different wording. Which of the three appears is left open; that the mode and the
            // port list stay untouched is not.
            EXPECT_TRUE(screen.find("% Invalid input detected") != std::string::npos
                || screen.find("%Invalid interface type and number") != std::string::npos
                || screen.find("% Incomplete command.") != std::string::npos)
                << screen;
        }
    }
}

TEST(SwitchTrees, ALineASubModeDoesNotKnowRunsInGlobalConfiguration)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("global");
    s.type("interface fa0/1\r");
    // Typed in interface mode, whose own commands hold no "vlan", so the line is run as a global
    // one and moves the console on to VLAN mode.
    EXPECT_EQ(s.type("vlan 20\r"), "vlan 20\nSwitch(config-vlan)#");
    // The line leaves VLAN mode even though the interface is refused: the prompt is that of global
    // configuration, not config-vlan.
    EXPECT_EQ(
        s.type("interface gi0/1\r"), "interface gi0/1\n%Invalid interface type and number\nSwitch(config)#");
    EXPECT_EQ(s.type("exit\r"), "exit\n%SYS-5-CONFIG_I: Configured from console by console\nSwitch#");
    // The VLAN database mode has no parent: a global command is invalid there.
    s.enter("vlanDatabase");
    EXPECT_NE(s.type("hostname X\r").find("% Invalid input detected"), std::string::npos);
    // The message alone would not prove that the line had no effect, so the host name is checked
    // as well.
    EXPECT_EQ(s.sw->getHostName(), "Switch");
}

TEST(SwitchTrees, SharedNodesReachOneHandlerFromEachPath)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    EXPECT_EQ(listedKeywords(s.type("undebug ?")), (std::vector<std::string> { "all", "sw-vlan" }));
    s.type("\x15");
    EXPECT_EQ(listedKeywords(s.type("no debug sw-vlan ?")), (std::vector<std::string> { "packets", "vtp" }));
    s.type("\x15");
    // These paths stop at words that need more after them. The expected echo is the typed text
    // without its RETURN: "no debug\r" has 9 characters, of which substr keeps 8.
    for (const char* typed : { "no debug\r", "copy running-config\r", "show vtp\r" })
        EXPECT_EQ(s.type(typed),
            std::string(typed).substr(0, std::string(typed).size() - 1) + "\n% Incomplete command.\nSwitch#");
    s.enter("intF");
    // After the listing the prompt comes back with the typed words and their trailing space, ready
    // to be continued.
    EXPECT_EQ(s.type("switchport trunk native ?"),
        "switchport trunk native ?\n"
        "  vlan  Set native VLAN when interface is in trunking mode\n"
        "\n"
        "Switch(config-if)#switchport trunk native ");
}

// The EXEC handlers the routers share run on the switch with their own answers.
TEST(SwitchTrees, TheSharedClockAndFlashHandlersAnswerOnTheSwitch)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    s.type("clock set 10:00:00 1 March 2000\r");
    const std::string clock = s.type("show clock\r");
    // Only the date is compared, with the month shortened from March to Mar. The time of day may
    // have moved on since it was set.
    EXPECT_NE(clock.find("Mar 1 2000"), std::string::npos) << clock;
    const std::string dir = s.type("dir\r");
    EXPECT_NE(dir.find("Directory of flash:/"), std::string::npos) << dir;
}

// Each typed path reaches its own handler: the first thing it prints shows where the path ended. The
// stand-ins name theirs. A dialogue a handler starts is broken off before the next case.
TEST(SwitchTrees, TypedPathsReachTheirHandlers)
{
    struct CCase
    {
        const char* typed;
        // Has to equal a complete line, leading spaces included; a line that merely contains it
        // does not count.
        const char* printed; // a line of the answer
    };
    // The clock rows give day and month in both orders, and have the years 1992 and 2036 refused.
    // A row that expects "Switch#" or "Switch>" looks for a line holding nothing but the prompt.
    const std::vector<CCase> cases = {
        { "5", "% 5 is not an open connection" },
        { "resume", "% No open connections" },
        { "resume 3", "?Invalid connection name" },
        { "resume lab", "?Invalid connection name" },
        { "clock set 10:00:00 1 March 2000", "Switch#" },
        { "clock set 10:00:00 March 1 2000", "Switch#" },
        { "clock set 10:00:00 1 March 1992", "% Invalid input detected at '^' marker." },
        { "clock set 10:00:00 1 March 2036", "% Invalid input detected at '^' marker." },
        { "show lnq neighbors", "Device ID    Local Intrfce   Holdtme    Capability   Platform    Port ID" },
        { "show lnq interface FastEthernet0/1", "  Holdtime is 180 seconds" },
        { "write", "Destination filename [startup-config]? " },
        { "write memory", "Destination filename [startup-config]? " },
        { "write terminal", "Building configuration..." },
        { "write erase",
            "Erasing the nvram filesystem will remove all configuration files! Continue? [confirm]" },
        { "show startup-config", "startup-config is not present" },
        { "copy startup-config running-config",
            "%% Non-volatile configuration memory invalid or not present" },
        { "show flash:", "Directory of flash:/" },
        { "configure", "Configuring from terminal, memory, or network [terminal]? " },
        { "configure terminal", "Enter configuration commands, one per line.  End with CNTL/Z." },
        { "disable", "Switch>" },
        { "show sessions", "% No connections open" },
        { "ping", "Protocol [ip]: " },
        { "show vlan id 1006", "% Invalid input detected at '^' marker." },
    };
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    // Keeps long answers such as the running configuration on one page, so that the expected line
    // is not held back by a pager stop.
    s.console().setScreenLength(200);
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Needed for each case, since some commands change the mode: "configure terminal" goes
        // down into global configuration and "disable" drops to the user prompt.
        s.enter("enable");
        const std::vector<std::string> lines = splitLines(s.type(std::string(c.typed) + "\r"));
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.printed), lines.end())
            << ::testing::PrintToString(lines);
        s.type("\x03");
    }
    s.enter("enable");
    EXPECT_EQ(s.type("copy startup-config ?"),
        "copy startup-config ?\n"
        "  running-config  Update (merge with) current system configuration\n"
        "  tftp:           Update (merge with) current system configuration\n"
        "\n"
        "Switch#copy startup-config ");
}

// A word that is no command is a host to telnet to; a number above 99 is one as well.
TEST(SwitchTrees, AWordThatIsNoCommandOpensATelnetConnection)
{
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    const std::vector<std::pair<const char*, const char*>> cases = {
        { "10.0.0.2", "Trying 10.0.0.2 ..." },
        { "100", "Translating \"100\"" },
    };
    for (const auto& [typed, answer] : cases) {
        SCOPED_TRACE(typed);
        const std::string screen = s.type(std::string(typed) + "\r");
        // The connection attempt goes on in simulated time. What is printed during the run is
        // fetched with screen.take() and joined to the direct answer, so it does not matter in
        // which part the expected text appears.
        s.net.time.runFor(10000);
        EXPECT_NE((screen + s.screen.take()).find(answer), std::string::npos) << screen;
        s.type("\x03");
        // After Ctrl-C more simulated time passes, so that the rest of one attempt does not print
        // into the next case.
        s.net.time.runFor(60000);
        s.enter("enable");
    }
    // A host word stands alone: with a second word after it the line is invalid instead of opening
    // a connection.
    EXPECT_NE(s.type("10.0.0.2 extra\r").find("% Invalid input detected at '^' marker."), std::string::npos);
}

// Every name the trees bind is a handler of the table; an unknown name is a fault of the trees' data.
TEST(SwitchTrees, TheTreesBindTheirHandlersByName)
{
    for (const char* shared : { "enableCallBack", "lineVtyCallBack", "showRunningConfigCallBack",
             "globalVlanCallBack", "showLnqCallBack" })
        EXPECT_TRUE(CommandSet::switchHandler(shared)) << shared;
    // An unknown name throws instead of yielding an empty handler, so a misspelt binding cannot go
    // unnoticed until its command is typed.
    EXPECT_THROW(CommandSet::switchHandler("noSuchCallBack"), std::exception);
    CBootedSwitch s;
    ASSERT_TRUE(s.booted);
    s.enter("enable");
    EXPECT_EQ(s.type("show lnq\r"), "show lnq\nGlobal LNQ information:\n    Sending LNQ packets every 60 seconds\n"
                                     "    Sending a holdtime value of 180 seconds\n"
                                     "    Sending LNQv2 advertisements is enabled\nSwitch#");
}

} // namespace
} // namespace SwitchTreeCases
