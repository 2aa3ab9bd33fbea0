/*
 * Checks what a router prints when it boots, for "?" in its configuration modes and for "show
 * version", and which command history each mode uses. Most tests start from a booted router with a
 * captured screen and compare whole texts, so a changed blank or line end fails them. The hardware
 * and memory texts are shared by the boot and version checks, because both outputs contain them.
 * showVersion() calls the command set's own callback, which leaves echo and prompt out of the
 * comparison.
 */
#include "cli/engine/CommandSet.h"
#include "cli/router/Router5450.h"
#include "engine/devices/OsImage.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VersionCases {

namespace {

using CommandSet::Legal::kAddress;
using CommandSet::Legal::kLegend;

// Ends every line with a line end, the last one too, so the expected texts add only the empty
// lines between blocks. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Stands apart from kMemory because the line with the number of interfaces is printed between the
// two.
const char kHardware5453[]
    = "halvo 5453 (MPC860) processor (revision 0x200) with 60416K/5120K bytes of memory\n"
      ".\n"
      "Processor board ID RUP38462KWB (7305316074)\n"
      "M860 processor: part number 0, mask 49\n"
      "Bridging software.\n"
      "X.25 software, Version 3.0.0.\n";
const char kMemory[] = "32K bytes of non-volatile configuration memory.\n"
                       "16384K bytes of processor board System flash (Read/Write)\n";

// Gives the version text of the image that the console is running, without typing a command.
// Anything already on the screen would come first in the result, so callers empty it beforehand or
// rely on a step that does.
std::string showVersion(RouterKit::CBootedRouter& r)
{
    auto* set = dynamic_cast<CommandSet::CQelCommandSet*>(r.console().getCommandSet());
    // Returns a readable marker instead of using a null pointer: the caller's comparison then
    // fails and shows this text.
    if (!set)
        return "<no image set>";
    set->getShowVersionCallBack()(r.console());
    // The whole text, past the pages a user would step through.
    r.console().flushOutput(1000);
    return r.screen.take();
}

// The screen is compared from the end of the image loading up to the request for RETURN, then once
// more after RETURN is typed.
TEST(RouterBoot, ACatalogueRouterBootsTheBaseImageWithItsBannerToTheLoginPrompt)
{
    RouterKit::CBootedRouter r;
    const std::string screen = r.screen.take();
    // The run of hash signs may be longer than this: the search finds the place where the last 23
    // of them are followed by the [OK]. What comes before is not checked.
    const std::size_t ok = screen.find("####################### [OK]\n");
    ASSERT_NE(ok, std::string::npos) << screen;
    // The banner is asked from the command set that is running, while the hardware, interface and
    // memory lines are written out here. The configuration dialogue already has its "no", which
    // nobody typed in this test.
    const std::string expected = "\n" + std::string(CommandSet::Legal::kLegendHeading) + "\n\n"
        + joined(kLegend) + "\n" + joined(kAddress) + "\n\n\n"
        + dynamic_cast<CommandSet::CQelCommandSet*>(r.console().getCommandSet())->getVersionBanner() + "\n\n"
        + kHardware5453 + "1 FastEthernet/IEEE 802.3 interface(s)\n" + kMemory
        + "\n\n         --- System Configuration Dialog ---\n\nContinue with configuration dialog? [yes/no]: no\n"
        + "\n\nPress RETURN to get started!\n\n";
    // 29 is the length of the marker searched for above: 23 hash signs, a blank, four characters
    // for [OK] and the line end. Both numbers must change together.
    EXPECT_EQ(screen.substr(ok + 29), expected);
    EXPECT_EQ(r.router->getCurrentImage()->getName(), "5450_31.6");
    // The console waits here after booting; the RETURN typed below takes it to "user".
    EXPECT_EQ(r.console().getCurrentModeName(), "logout");

    r.type("\r");
    // A plain router prints its message of the day first: without one set, an empty line.
    EXPECT_EQ(r.screen.take(), "\n\nRouter>");
    EXPECT_EQ(r.console().getCurrentModeName(), "user");
}

// Each listing is exact, so a command added to one of these modes has to be added here, in its
// alphabetical place. The descriptions start two blanks after the longest name: "config-register"
// has 15 letters, so in global mode they start after 17 characters, and a longer name would move
// the column for the whole listing.
TEST(RouterBoot, QuestionMarkListsWhatEachBaseModeHoldsSoFar)
{
    RouterKit::CBootedRouter r;
    // prompt may be a plain character pointer only because listing is a std::string: the sum of
    // prompt, listing and prompt below needs one string among its first two operands.
    struct CRow
    {
        const char* mode;
        const char* prompt;
        std::string listing;
    };
    // The two line modes share a prompt but not a listing: the virtual lines have their own
    // heading and no "default" command.
    const std::vector<CRow> rows = {
        { "global", "Router(config)#",
            "?\nConfigure commands:\n"
            "  access-list      Add an access list entry\n"
            "  banner           Define a login banner\n"
            "  boot             Modify system boot parameters\n"
            "  clock            Configure time-of-day clock\n"
            "  config-register  Define the configuration register\n"
            "  enable           Modify enable password parameters\n"
            "  end              Exit from configure mode\n"
            "  exit             Exit from configure mode\n"
            "  hostname         Set system's network name\n"
            "  interface        Select an interface to configure\n"
            "  ip               Global IP configuration subcommands\n"
            "  line             Configure a terminal line\n"
            "  lnq              Global LNQ configuration subcommands\n"
            "  no               Negate a command or set its defaults\n"
            "  router           Enable a routing process\n"
            "  service          Modify use of network based services\n"
            "  username         Establish User Name Authentication\n"
            "\n" },
        { "dhcp", "Router(dhcp-config)#",
            "?\n  default-router  Default routers\n  dns-server      Set name server\n"
            "  exit            Exit from DHCP pool configuration mode\n  network         Network number and "
            "mask\n"
            "  no              Negate a command or set its defaults\n\n" },
        { "lineCon", "Router(config-line)#",
            "?\nLine configuration commands:\n"
            "  access-class   Filter connections based on an IP access list\n"
            "  databits       Set number of data bits per character\n"
            "  default        Set a command to its defaults\n"
            "  exit           Exit from line configuration mode\n"
            "  flowcontrol    Set the flow control\n"
            "  history        Enable and control the command history function\n"
            "  login          Enable password checking\n"
            "  motd-banner    Enable the display of the MOTD banner\n"
            "  no             Negate a command or set its defaults\n"
            "  parity         Set terminal parity\n"
            "  password       Set a password\n"
            "  session-limit  Set maximum number of sessions\n"
            "  speed          Set the transmit and receive speeds\n"
            "  stopbits       Set async line stop bits\n"
            "\n" },
        { "lineVty", "Router(config-line)#",
            "?\nVirtual Line configuration commands:\n"
            "  access-class   Filter connections based on an IP access list\n"
            "  databits       Set number of data bits per character\n"
            "  exit           Exit from line configuration mode\n"
            "  flowcontrol    Set the flow control\n"
            "  history        Enable and control the command history function\n"
            "  login          Enable password checking\n"
            "  motd-banner    Enable the display of the MOTD banner\n"
            "  no             Negate a command or set its defaults\n"
            "  parity         Set terminal parity\n"
            "  password       Set a password\n"
            "  session-limit  Set maximum number of sessions\n"
            "  speed          Set the transmit and receive speeds\n"
            "  stopbits       Set async line stop bits\n"
            "\n" },
        { "routerRip", "Router(config-router)#",
            "?\n  auto-summary         Enter Address Family command mode\n"
            "  default-information  Control distribution of default information\n"
            "  distance             Define an administrative distance\n"
            "  exit                 Exit from routing protocol configuration mode\n"
            "  network              Enable routing on an IP network\n"
            "  no                   Negate a command or set its defaults\n"
            "  passive-interface    Suppress routing updates on an interface\n"
            "  timers               Adjust routing timers\n  version              Set routing protocol version\n\n" },
        { "routerEigrp", "Router(config-router)#",
            "?\n  auto-summary       Enable automatic network number summarization\n"
            "  exit               Exit from routing protocol configuration mode\n"
            "  metric             Modify IGRP routing metrics and parameters\n"
            "  network            Enable routing on an IP network\n"
            "  no                 Negate a command or set its defaults\n"
            "  passive-interface  Suppress routing updates on an interface\n"
            "  variance           Control load balancing variance\n\n" },
        { "routerOspf", "Router(config-router)#",
            "?\n  area                   OSPF area parameters\n"
            "  default-information    Control distribution of default information\n"
            "  exit                   Exit from routing protocol configuration mode\n"
            "  log-adjacency-changes  Log changes in adjacency state\n"
            "  network                Enable routing on an IP network\n"
            "  no                     Negate a command or set its defaults\n"
            "  passive-interface      Suppress routing updates on an interface\n\n" },
        { "stdNacl", "Router(config-std-nacl)#", "?\n  default  Set a command to its defaults\n  deny     Specify packets to reject\n"
            "  exit     Exit from access-list configuration mode\n  no       Negate a command or set its defaults\n"
            "  permit   Specify packets to forward\n  remark   Access list entry comment\n\n" },
        { "extNacl", "Router(config-ext-nacl)#", "?\n  default  Set a command to its defaults\n  deny     Specify packets to reject\n"
            "  exit     Exit from access-list configuration mode\n  no       Negate a command or set its defaults\n"
            "  permit   Specify packets to forward\n  remark   Access list entry comment\n\n" },
    };
    // One router serves all the rows, so each row has to leave the screen and the input line empty
    // for the next.
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.mode);
        r.enter(row.mode);
        // Printed by hand so that the expected text can begin with it. The "?" takes no RETURN:
        // the help appears at once and the prompt is printed again after it.
        r.console().showPrompt();
        r.type("?");
        EXPECT_EQ(r.screen.take(), row.prompt + row.listing + row.prompt);
        // Empties the input line, so that nothing typed for this mode is carried into the next
        // one.
        r.console().clearInput();
    }
}

TEST(RouterVersion, ShowVersionNamesTheModelAndTheRegisters)
{
    RouterKit::CBootedRouter r;
    // A booted console would still wait for RETURN; this puts it straight into "enable".
    r.enter("enable");
    // Everything up to the interface count is the same in both checks below, so only the tail with
    // the register is written twice. The std::string around the first constant makes the "+" join
    // texts instead of adding pointers.
    const std::string head = "Halvo Quvok Exec Lambda Software\n"
                             "QEL (tm) K5450 Software (K5450-N-R), Version 31.6(40), RELEASE SOFTWARE (fc5)\n"
        + std::string(CommandSet::Legal::kTechnicalSupport) + "\n" + CommandSet::Legal::kCopyright1986To2005
        + "\nCompiled Wed 27-Apr-04 19:01 by relbuild\n"
          "Image text-base: 0x8000808C, data-base: 0x80A1FECC\n\n"
          "ROM: System Bootstrap, Version 31.5(6r)J2, RELEASE SOFTWARE (fc1)\n"
          "Copyright (c) 2000 by Halvo Systems, Inc.\n"
          "ROM: K5450 Software (K5450-N-R), Version 31.6(40), RELEASE SOFTWARE (fc5)\n\n"
          "System returned to ROM by reload\n"
          "System image file is \"flash:k5450-n-rv.316-40.bin\"\n\n"
        + kHardware5453;
    EXPECT_EQ(showVersion(r),
        head + "1 FastEthernet/IEEE 802.3 interface(s)\n" + kMemory
            + "\nConfiguration register is 0x2102\n\n");

    // A sub-interface is no interface of its own; the next reload's register shows when it differs.
    auto* fast = dynamic_cast<Port::CRouterPort*>(r.router->getPort("FastEthernet0/0"));
    ASSERT_NE(fast, nullptr);
    // The count of FastEthernet interfaces has to stay at 1 in the second text although the router
    // now has one more interface, numbered 7, under the first.
    ASSERT_NE(r.router->createSubInterface(fast, 7, false), nullptr);
    // Changes just the value for the next reload. The current 0x2102 is still printed first, and
    // the bracket appears because 0x2142 differs from it.
    r.router->setNextConfigRegister(0x2142);
    EXPECT_EQ(showVersion(r),
        head + "1 FastEthernet/IEEE 802.3 interface(s)\n" + kMemory
            + "\nConfiguration register is 0x2102 (will be 0x2142 at next reload)\n\n");
}

TEST(RouterVersion, TheTextsTakeThePlatformFromTheModelAndNeedARouterModel)
{
    // The generic router's own image is not registered yet: its line runs the base set to show its text.
    RouterKit::CBootedRouter cx("Router-CX", false);
    // The router was made without booting, so no image has given its line a command set. The one
    // of the base image is set by hand, and the text must still name CX1000 rather than 5450.
    cx.router->setCurrentCommandSet(CommandSet::CCommandSet::getCommandSet(Device::eRouter, "5450_31.6"));
    const std::string text = showVersion(cx);
    EXPECT_NE(text.find("QEL (tm) CX1000 Software (CX1000-N-R), Version 31.6(40)"), std::string::npos)
        << text;
    EXPECT_NE(text.find("System image file is \"flash:cx1000-n-rv.316-40.bin\"\n"), std::string::npos)
        << text;
    // "Ethernet/IEEE" is also found inside "FastEthernet/IEEE", four letters in. If the first hit
    // is exactly there, no plain Ethernet line stands before it. With neither text present the
    // test fails too, because npos + 4 wraps round to 3.
    EXPECT_EQ(text.find("Ethernet/IEEE"), text.find("FastEthernet/IEEE") + 4) << "no line with a count of 0";

    // A device that is not a router from a router model prints nothing.
    ::Test::CSimTime time;
    CliTest::CTestRouter plain(QStringLiteral("R1"));
    CliTest::CScreen screen;
    auto* console = dynamic_cast<CommandSet::CConsoleLine*>(plain.getLineAt(0));
    console->setDisplay(&screen);
    // Both functions are called directly because this device has no image that would lead to them.
    // Output is flushed before the check, so text still waiting in the console would be noticed.
    CommandSet::showVersionRouter5450(*console);
    CommandSet::bootBannerRouter5450(*console);
    console->flushOutput();
    EXPECT_EQ(screen.take(), "");
    // screen was declared after plain and is destroyed before it, so the console must let go of it
    // first.
    console->setDisplay(nullptr);
}

} // namespace

namespace {

// Follows which of the console's two histories takes a typed line as the mode changes.
TEST(RouterModes, ExecModesShareOneHistoryAndConfigurationHasTheOther)
{
    RouterKit::CBootedRouter r;
    // The first RETURN only leaves the waiting state after the boot and is not kept as a line.
    r.type("\rping host1\r");
    r.console().setMode("global", false);
    // "exit" is typed in the pool's own mode, yet it joins "ip dhcp pool A" in the configuration
    // history, which makes two lines there.
    r.type("ip dhcp pool A\rexit\r");
    r.console().setMode("enable", false);
    // Typed in "enable", while the first ping was typed in "user": both are in the same history,
    // which makes two lines there as well.
    r.type("ping host2\r");
    CommandSet::CConsoleLine& line = r.console();
    ASSERT_EQ(line.getExecHistory().getLineCount(), 2);
    ASSERT_EQ(line.getConfigHistory().getLineCount(), 2);
    EXPECT_EQ(line.getHistory(), &line.getExecHistory());
    // Entered straight from "enable", the pool mode keeps the exec history. Earlier it was reached
    // through global mode and so used the configuration history.
    r.console().setMode("dhcp", false);
    EXPECT_EQ(line.getHistory(), &line.getExecHistory()) << "only global mode's entry chooses the other";
    r.console().setMode("global", false);
    EXPECT_EQ(line.getHistory(), &line.getConfigHistory());
}

} // namespace

} // namespace VersionCases
