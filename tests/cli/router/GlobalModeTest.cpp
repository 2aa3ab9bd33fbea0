#include "cli/engine/CommandSet.h"
#include "cli/engine/Type7.h"
#include "cli/router/RunningConfig.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GlobalModeCases {

namespace {

using CLines = std::vector<std::string>;

class GlobalModeTest : public ::testing::Test
{
protected:
    GlobalModeTest()
    {
        r.enter("global");
        r.console().showPrompt();
        r.screen.take();
    }

    // The screen after the keys, without the echo of the typed line and the prompt that follows.
    std::string answer(const std::string& typed)
    {
        r.type(typed + "\r");
        std::string screen = r.screen.take();
        const std::string echo = typed + "\n";
        if (screen.rfind(echo, 0) == 0)
            screen.erase(0, echo.size());
        const std::string prompt = r.console().getPrompt();
        if (screen.size() >= prompt.size() && screen.compare(screen.size() - prompt.size(), prompt.size(), prompt) == 0)
            screen.erase(screen.size() - prompt.size());
        return screen;
    }

    std::string help(const std::string& typed)
    {
        r.type(typed + "?");
        std::string screen = r.screen.take();
        r.console().clearInput();
        return screen;
    }

    RouterKit::CBootedRouter r;
};

TEST_F(GlobalModeTest, TheQuestionMarkListsEachLevelInByteOrder)
{
    struct CRow
    {
        const char* typed;
        const char* listing;
    };
    const std::vector<CRow> rows = {
        { "no ",
            "  access-list      Add an access list entry\n"
            "  banner           Define a login banner\n"
            "  boot             Modify system boot parameters\n"
            "  clock            Configure time-of-day clock\n"
            "  config-register  Define the configuration register\n"
            "  enable           Modify enable password parameters\n"
            "  hostname         Set system's network name\n"
            "  interface        Select an interface to configure\n"
            "  ip               Global IP configuration subcommands\n"
            "  lnq              Global LNQ configuration subcommands\n"
            "  router           Enable a routing process\n"
            "  service          Modify use of network based services\n"
            "  username         Establish User Name Authentication\n" },
        { "enable password ",
            "  7     Specifies a HIDDEN password will follow\n"
            "  LINE  The UNENCRYPTED (cleartext) 'enable' password\n" },
        { "enable secret ",
            "  0     Specifies an UNENCRYPTED password will follow\n"
            "  5     Specifies an ENCRYPTED secret will follow\n"
            "  LINE  The UNENCRYPTED (cleartext) 'enable' secret\n" },
        { "line ",
            "  <0-81>   First Line number\n"
            "  console  Primary terminal line\n"
            "  vty      Virtual terminal\n" },
        { "lnq ", "  run  \n" },
        { "no lnq ", "  run  \n" },
        { "boot ", "  system  System image file\n" },
        { "no boot ", "  system  System image file\n" },
        { "no boot system flash ", "  WORD  System image filename\n" },
        { "ip ",
            "  access-list      Named access-list\n"
            "  default-network  Flags networks as candidates for default routes\n"
            "  dhcp             Configure DHCP server and relay parameters\n"
            "  domain-lookup    Enable IP Domain Name System hostname translation\n"
            "  host             Add an entry to the ip hostname table\n"
            "  name-server      Specify address of name server to use\n"
            "  nat              NAT configuration commands\n"
            "  route            Establish static routes\n" },
        { "no ip ",
            "  access-list      Named access-list\n"
            "  default-network  Flags networks as candidates for default routes\n"
            "  dhcp             Configure DHCP server and relay parameters\n"
            "  domain-lookup    Enable IP Domain Name System hostname translation\n"
            "  host             Add an entry to the ip hostname table\n"
            "  name-server      Specify address of name server to use\n"
            "  nat              NAT configuration commands\n"
            "  route            Establish static routes\n" },
        { "no ip dhcp ",
            "  excluded-address  Prevent DHCP from assigning certain addresses\n"
            "  pool              Configure DHCP address pools\n" },
        { "ip access-list extended ",
            "  <100-199>  Extended IP access-list number\n"
            "  WORD        name\n" },
        { "no ip access-list extended ",
            "  <100-199>  Extended IP access-list number\n"
            "  WORD       Access-list name\n" },
        { "clock timezone PST ", "  <-23 - 23>  Hours offset from UTC\n" },
        { "username bob password ",
            "  0     Specifies an UNENCRYPTED password will follow\n"
            "  7     Specifies a HIDDEN password will follow\n"
            "  LINE  The UNENCRYPTED (cleartext) user password\n" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(help(row.typed),
            std::string(row.typed) + "?\n" + row.listing + "\nRouter(config)#" + row.typed);
    }
}

// Which lines end at an executable node: the rest are incomplete, and a "no" line may carry the words of
// its positive form after its last executable node.
TEST_F(GlobalModeTest, EachPathIsCompleteWhereItsHandlerIs)
{
    const std::string incomplete = "% Incomplete command.\n";
    struct CRow
    {
        const char* typed;
        std::string output;
    };
    const std::vector<CRow> rows = {
        { "enable", incomplete },
        { "enable password 7", incomplete },
        { "no enable password 7", incomplete },
        { "clock timezone PST", incomplete },
        { "line vty", incomplete },
        { "line console", incomplete },
        { "banner motd", incomplete },
        { "username bob password 7", incomplete },
        { "config-register", incomplete },
        { "ip host srv", incomplete },
        { "ip name-server", incomplete },
        { "clock timezone PST -23 59", "" },
        { "no clock timezone PST -8", "" },
        { "no enable secret and more words", "" },
        { "no config-register 2102", "" },
        { "no ip name-server 10.0.0.1", "" },
        { "no username nobody password x", "" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(answer(row.typed), row.output);
        EXPECT_EQ(r.console().getCurrentModeName(), "global");
    }
    // Three addresses at most: the marker stands under the fourth, past the prompt's 15 characters.
    EXPECT_EQ(answer("ip host srv 10.0.0.1 10.0.0.2 10.0.0.3 10.0.0.4"),
        std::string(15 + 39, ' ') + "^\n% Invalid input detected at '^' marker.\n\t\n");
}

TEST_F(GlobalModeTest, EndAndExitLeaveForPrivilegedExec)
{
    for (const char* typed : { "end", "exit", "exi" }) {
        SCOPED_TRACE(typed);
        r.enter("global");
        r.type(std::string(typed) + "\r");
        EXPECT_EQ(r.screen.take(),
            std::string(typed) + "\n%SYS-5-CONFIG_I: Configured from console by console\nRouter#");
        EXPECT_EQ(r.console().getCurrentModeName(), "enable");
    }
}

TEST_F(GlobalModeTest, ConfigRegisterTakesSixteenBitsOfHexadecimalForTheNextReload)
{
    struct CRow
    {
        const char* typed;
        const char* output;
        std::uint16_t next;
    };
    const std::vector<CRow> rows = {
        { "config-register 2102", "", 0x2102 },
        { "config-register 0x2142", "", 0x2142 },
        { "config-register 12345", "%Invalid hex value\n", 0x2142 },
        { "config-register 21g2", "%Invalid hex value\n", 0x2142 },
        { "config-register 0x", "%Invalid hex value\n", 0x2142 },
        { "config-register -1", "%Invalid hex value\n", 0x2142 },
        { "config-register 0000ffff", "", 0xFFFF },
        { "no config-register", "", 0 },
        { "config-register F", "", 0x000F },
    };
    const std::uint16_t inUse = r.router->getConfigRegister();
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(answer(row.typed), row.output);
        EXPECT_EQ(r.router->getNextConfigRegister(), row.next);
    }
    EXPECT_EQ(r.router->getConfigRegister(), inUse) << "the register in use changes at the next reload";
}

TEST_F(GlobalModeTest, EnablePasswordsAndSecretsKeepTheirForms)
{
    EXPECT_EQ(answer("enable secret 5 $1$abcd$notchecked"), "");
    EXPECT_EQ(r.router->getEnableSecret(), "$1$abcd$notchecked");
    EXPECT_EQ(answer("enable secret 0 class"), "");
    const std::string hashed = r.router->getEnableSecret();
    EXPECT_EQ(hashed.rfind("$1$", 0), 0u);
    EXPECT_EQ(hashed.size(), 3u + 4u + 1u + 22u);
    EXPECT_EQ(answer("no enable secret"), "");
    EXPECT_EQ(r.router->getEnableSecret(), "");

    std::string hidden;
    ASSERT_TRUE(CommandSet::encodeType7Password("lantern", hidden));
    EXPECT_EQ(answer("enable password 7 " + hidden), "");
    EXPECT_EQ(r.router->getEnablePassword(), hidden);
    EXPECT_EQ(r.router->getEnablePasswordType(), 7);
    EXPECT_EQ(answer("no enable password 7 " + hidden), "");
    EXPECT_EQ(r.router->getEnablePassword(), "");
    EXPECT_EQ(r.router->getEnablePasswordType(), 0);

    EXPECT_EQ(answer("service password-encryption"), "");
    EXPECT_EQ(answer("enable password abcdefghijklmnopqrstuvwxyz"),
        "% Overly long Password truncated after 25 characters\n");
    ASSERT_TRUE(CommandSet::encodeType7Password("abcdefghijklmnopqrstuvwxy", hidden));
    EXPECT_EQ(r.router->getEnablePassword(), hidden);
    EXPECT_EQ(r.router->getEnablePasswordType(), 7);
    EXPECT_EQ(answer("no service password-encryption"), "");
    EXPECT_FALSE(r.router->isPasswordEncryption());
    EXPECT_EQ(r.router->getEnablePasswordType(), 7) << "switching it off never decodes";
}

// "line" counts lines absolutely: 0 the console, 1 to 4 asynchronous lines, 5 to 65 without hardware, and
// the virtual lines from 66. It selects only virtual lines that exist.
TEST_F(GlobalModeTest, LineSelectsTheConsoleOrExistingVirtualLinesByAbsoluteNumber)
{
    struct CRow
    {
        const char* typed;
        const char* output;
        const char* mode;
        std::vector<int> selected;
    };
    const std::vector<CRow> rows = {
        { "line 3", "%Error: Line 3 is not in async mode\n", "global", {} },
        { "line 1 5", "%Error: Line 1 is not in async mode\n", "global", {} },
        { "line 10", "No physical hardware support for line 10\n", "global", {} },
        { "line 65 70", "No physical hardware support for line 65\n", "global", {} },
        { "line 0 4", "%Error: Line 1 is not in async mode\n", "global", {} },
        { "line 70 66", "% Invalid input detected\n", "global", {} },
        { "line 66 71", "% Invalid input detected\n", "global", {} },
        { "line 81", "% Invalid input detected\n", "global", {} },
        { "line 66 70", "", "lineVty", { 0, 1, 2, 3, 4 } },
        { "line 68", "", "lineVty", { 2 } },
        { "line 0", "", "lineCon", {} },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.typed);
        r.enter("global");
        r.console().vtyLinesToConfigure() = { 9 };
        EXPECT_EQ(answer(row.typed), row.output);
        EXPECT_EQ(r.console().getCurrentModeName(), row.mode);
        EXPECT_EQ(r.console().vtyLinesToConfigure(), row.selected) << "\"line\" always empties the selection";
    }
    EXPECT_EQ(r.console().getPrompt(), "Router(config-line)#");
    EXPECT_EQ(r.router->getLineCount(), 6) << "\"line\" makes no virtual line";
}

TEST_F(GlobalModeTest, LineVtyCreatesTheMissingVirtualLinesWithoutGaps)
{
    EXPECT_EQ(answer("line vty 5 3"), "% Invalid input detected\n");
    EXPECT_EQ(r.router->getLineCount(), 6);
    EXPECT_EQ(answer("line vty 7"), "");
    EXPECT_EQ(r.console().getCurrentModeName(), "lineVty");
    EXPECT_EQ(r.console().vtyLinesToConfigure(), std::vector<int> { 7 });
    ASSERT_EQ(r.router->getLineCount(), 9);
    for (int number = 5; number <= 7; ++number)
        ASSERT_NE(r.router->getVirtualLine(number), nullptr) << number;
    auto* seven = dynamic_cast<CommandSet::CLine*>(r.router->getVirtualLine(7));
    EXPECT_EQ(seven->getLoginMode(), 1) << "a new virtual line asks for its password";
    EXPECT_EQ(seven->getStopBits(), "2");

    r.enter("global");
    EXPECT_EQ(answer("line vty 0 15"), "");
    EXPECT_EQ(r.router->getLineCount(), 17);
    EXPECT_EQ(r.console().vtyLinesToConfigure().size(), 16u);
    r.enter("global");
    EXPECT_EQ(answer("line vty 16"), std::string(15 + 9, ' ') + "^\n% Invalid input detected at '^' marker.\n\t\n");
    EXPECT_EQ(r.router->getLineCount(), 17);
    r.enter("global");
    EXPECT_EQ(answer("line console 0"), "");
    EXPECT_EQ(r.console().getCurrentModeName(), "lineCon");
    EXPECT_EQ(r.console().vtyLinesToConfigure().size(), 16u) << "the console leaves the virtual selection";
    r.enter("global");
    EXPECT_EQ(answer("line 66 81"), "");
    EXPECT_EQ(r.console().vtyLinesToConfigure().size(), 16u);
}

TEST_F(GlobalModeTest, ClockTimezoneTakesNegativeHoursAndMinutes)
{
    EXPECT_EQ(answer("clock timezone CET 1 30"), "");
    EXPECT_EQ(r.router->getTimeZoneName(), "CET");
    EXPECT_EQ(r.router->getTimeZoneHours(), 1);
    EXPECT_EQ(r.router->getTimeZoneMinutes(), 30);
    EXPECT_EQ(answer("clock timezone ABCDEFG -23"), "");
    EXPECT_EQ(r.router->getTimeZoneHours(), -23);
    EXPECT_EQ(r.router->getTimeZoneMinutes(), 0);
    EXPECT_EQ(answer("clock timezone ABCDEFGH 2"), "Time zone is limited to 7 characters\n");
    EXPECT_EQ(r.router->getTimeZoneName(), "ABCDEFG");
}

} // namespace

} // namespace GlobalModeCases
