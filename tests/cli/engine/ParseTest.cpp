#include "cli/engine/KeyListeners.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace ParseCases {

using CliTest::calls;
using CommandSet::CWords;

namespace {

class ParseTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    // Enters the mode, shows its prompt and forgets the screen so far.
    void at(const std::string& mode)
    {
        enterMode(mode);
        console().getInput().clear();
        console().showPrompt();
        screen.take();
        calls().clear();
    }
    std::string run(const std::string& keys)
    {
        type(keys);
        return screen.take();
    }
};

struct CTranscript
{
    const char* mode;
    const char* keys;
    const char* screen;
};

} // namespace

TEST_F(ParseTest, TranscriptsOfTypedLines)
{
    const CTranscript cases[] = {
        { "enable", "c\r", "c\n% Ambiguous command: \"c\"\nR1#" },
        { "enable", " c  \r", " c  \n% Ambiguous command: \" c  \"\nR1#" },
        { "enable", "shwo\r", "shwo\n     ^\n% Invalid input detected at '^' marker.\n\t\nR1#" },
        { "enable", "zzz\r", "zzz\n   ^\n% Invalid input detected at '^' marker.\n\t\nR1#" },
        { "enable", "clock set\r", "clock set\n% Incomplete command.\nR1#" },
        { "enable", "show flash:\r", "show flash:\n% This command is not supported by Corvalumenix.\nR1#" },
        { "enable", "   \r", "   \nR1#" },
        { "enable", "! just a note\r", "! just a note\nR1#" },
        { "enable", "conf\t", "conf\nR1#configure " },
        { "enable", "CONF\t", "CONF\nR1#CONFigure " },
        { "enable", "c\t", "c\nR1#c" },
        { "enable", "zz\t", "zz\nR1#zz" },
        { "user", "sh?", "sh?\nshow  \nR1>sh" },
        { "user", "xyz?", "xyz?\n% Unrecognized command\nR1>xyz" },
        { "user", "show cl?", "show cl?\nclock  \nR1>show cl" },
        { "global", "int fa0/ 1\r", "int fa0/ 1\n                   ^\n% Invalid input detected at '^' marker.\n\t\nR1(config)#" },
        { "global", "interface fa0/?", "interface fa0/?\n  <0-24>  Port number\n\nR1(config)#interface fa0/" },
        { "global", "interface f?", "interface f?\nFastEthernet  \nR1(config)#interface f" },
        { "global", "ip route 10.0.0.0 255.0.0.0?", "ip route 10.0.0.0 255.0.0.0?\nA.B.C.D  \nR1(config)#ip route 10.0.0.0 255.0.0.0" },
        { "global", "ip route 10.0.0.0 255.0.0.?", "ip route 10.0.0.0 255.0.0.?\n% Unrecognized command\nR1(config)#ip route 10.0.0.0 255.0.0." },
        { "user", "ping \"\"\r", "ping \"\"\n         ^\n% Invalid input detected at '^' marker.\n\t\nR1>" },
        { "interface", "shutdown now\r", "shutdown now\n                       ^\n% Invalid input detected at '^' marker.\n\t\nR1(config-if)#" },
        { "interface", "hostnam xyz abc\r", "hostnam xyz abc\n              ^\n% Invalid input detected at '^' marker.\n\t\nR1(config-if)#" },
        { "interface", "hostname\r", "hostname\n% Incomplete command.\nR1(config)#" },
        { "pc", "ipconf\r", "ipconf\nInvalid Command.\n\nPC>" },
        { "pc", "arp\r", "arp\n% This command is not supported by Corvalumenix.\nPC>" },
        { "pc", "ip\tconfig\x1a\n\r", "ipconfig\nPC>" },
    };
    for (const CTranscript& row : cases) {
        SCOPED_TRACE(std::string(row.mode) + ": " + row.keys);
        at(row.mode);
        EXPECT_EQ(run(row.keys), row.screen);
        console().getInput().clear();
    }
}

TEST_F(ParseTest, HandlersReceiveTheCollectedWords)
{
    struct CRow
    {
        const char* mode;
        const char* keys;
        CWords words;
    };
    const CRow rows[] = {
        { "enable", "sho\r", { "show" } },
        { "enable", "SHOW CL\r", { "show", "clock" } },
        { "enable", "   show    clock   \r", { "show", "clock" } },
        { "enable", "clock set 10:30 5 JAN 2020\r", { "clock", "set", "10:30", "5", "JAN", "2020" } },
        { "enable", "undebug ip rip\r", { "undebug", "ip", "rip" } },
        { "global", "interface fa0/1.5\r", { "interface", "FastEthernet", "0/", "1.", "5" } },
        { "global", "interface fa0/1\r", { "interface", "FastEthernet", "0/", "1.", "0" } },
        { "global", "int Serial 0/0\r", { "interface", "Serial", "0/", "0.", "0" } },
        { "global", "interface lo3\r", { "interface", "Loopback", "3" } },
        { "global", "ip route 10.0.0.0 255.0.0.0 10.0.0.1\r", { "ip", "route", "10.0.0.0", "255.0.0.0", "10.0.0.1" } },
        { "global", "mac static 00d0.BA.1\r", { "mac-address-table", "static", "00d0.BA.1" } },
        { "global", "line vty 007\r", { "line", "vty", "7" } },
        { "user", "ping w\r", { "ping", "w" } },
        { "user", "ping \"a b\"\r", { "ping", "a b" } },
        { "user", "ping \"a b\r", { "ping", "a b" } },
        { "interface", "description   two  words  \r", { "description", "two  words" } },
        { "interface", "no shutdown now\r", { "no", "shutdown" } },
        { "interface", "clock rate 1200\r", { "clock", "rate", "1200" } },
        { "interface", "ip address 10.0.0.1 255.0.0.0\r", { "ip", "address", "10.0.0.1", "255.0.0.0" } },
        { "pc", "ping a?b\r", { "ping", "a?b" } },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + ": " + row.keys);
        at(row.mode);
        type(row.keys);
        ASSERT_EQ(calls().words.size(), 1u) << screen.take();
        EXPECT_EQ(calls().words[0], row.words);
    }
}

TEST_F(ParseTest, ARetriedCommandRunsInTheParentModeAndStaysThere)
{
    at("interface");
    EXPECT_EQ(run("hostname R2\r"), "hostname R2\nR2(config)#");
    EXPECT_EQ(console().getCurrentModeName(), "global");
    EXPECT_EQ(router.getHostName(), "R2");

    at("global");
    EXPECT_EQ(run("interface fa0/1\r"), "interface fa0/1\nR2(config-if)#");
    EXPECT_EQ(console().interfacePorts(), std::vector<std::string> { "FastEthernet0/1.0" });
    EXPECT_EQ(run("exit\r"), "exit\nR2(config)#");
}

TEST_F(ParseTest, HelpListsTheChildrenWithHeaderColumnsAndHighlight)
{
    at("user");
    EXPECT_EQ(run("?"),
        "?\n"
        "Exec commands:\n"
        "  enable      Turn on privileged commands\n"
        "  exit        Exit from the EXEC\n"
        "  logout      Exit from the EXEC\n"
        "  ping        Send echo messages\n"
        "  show        Show running system information\n"
        "  telnet      Open a telnet connection\n"
        "  traceroute  Trace route to destination\n"
        "\n"
        "R1>");
    // The command without handler and children is drawn in the highlight colour.
    EXPECT_EQ(screen.colors, (std::vector<std::string> { "200,20,20", "0,0,0" }));

    at("enable");
    EXPECT_EQ(run("show ?"),
        "show ?\n"
        "  clock       Display the system clock\n"
        "  flash:      display information about flash: file system\n"
        "  history     Display the session command history\n"
        "  interfaces  Interface status and configuration\n"
        "  many        Thirty lines of output\n"
        "  <cr>\n"
        "\n"
        "R1#show ");

    at("interface");
    EXPECT_EQ(run("clock rate ?"),
        "clock rate ?\n"
        "Speed (bits per second\n"
        "  1200           \n"
        "  2400           \n"
        "  <300-4000000>  Choose clockrate from list above\n"
        "\n"
        "R1(config-if)#clock rate ");
}

TEST_F(ParseTest, LongHelpTextsWrapUnderTheirColumn)
{
    at("enable");
    console().setScreenWidth(40);
    EXPECT_EQ(run("debug ip ?"),
        "debug ip ?\n"
        "  rip  RIP protocol transactions\n"
        "\n"
        "R1#debug ip ");
    console().getInput().clear();
    console().setScreenWidth(30);
    screen.take();
    EXPECT_EQ(run("debug ip ?"),
        "debug ip ?\n"
        "  rip  RIP protocol\n"
        "       transactions\n"
        "\n"
        "R1#debug ip ");
    console().getInput().clear();
    console().setScreenWidth(12);
    screen.take();
    // A piece without a blank that does not fit is cut where the room ends.
    EXPECT_EQ(run("debug ip ?"),
        "debug ip ?\n"
        "  rip  RIP\n"
        "       proto\n"
        "       col\n"
        "       trans\n"
        "       actio\n"
        "       ns\n"
        "\n"
        "R1#debug ip ");
}

TEST_F(ParseTest, HiddenCommandsRunButAreNeitherListedNorCompleted)
{
    at("enable");
    const std::string help = run("?");
    EXPECT_EQ(help.find("undebug"), std::string::npos);
    EXPECT_EQ(run("und\t"), "und\nR1#und");
    console().getInput().clear();
    at("enable");
    EXPECT_EQ(run("und?"), "und?\n% Unrecognized command\nR1#und");
}

} // namespace ParseCases
