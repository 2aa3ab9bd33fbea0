/*
 * Checks the ROM monitor of routers and switches, from its registered command sets to the console
 * text it prints. The first two tests look only at the command tables. The fixture's tests type
 * lines at a router held in the monitor and compare echo, answer and numbered prompt with the
 * exact screen text. The last two reach the monitor by a break during boot, and compare a running
 * image with the monitor for "show version". Screen reads empty the screen, so each check sees
 * just what was printed since the read before it.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/sets/ShowCommands.h"
#include "engine/devices/OsImage.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RommonCases {

namespace {

using CommandSet::CCommandSet;

TEST(RomMonitorSets, EachKindHasItsOwnPlainSetUnderRomWithOneMode)
{
    // No CBootedRouter is built in this test, so the registration that its constructor would do
    // has to be asked for here.
    RouterKit::registerOnce();
    struct CRow
    {
        int type;
        const char* prompt;
        bool routerListener;
    };
    for (const CRow& row : { CRow { Device::eRouter, "rommon 1 > ", true }, CRow { Device::eSwitch, "switch: ", false } }) {
        SCOPED_TRACE(row.prompt);
        CCommandSet* set = CCommandSet::getCommandSet(row.type, "rom");
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(dynamic_cast<CommandSet::CQelCommandSet*>(set), nullptr) << "no image of its own";
        EXPECT_EQ(set->getName(), "rom");
        ASSERT_EQ(set->getModes().size(), 1u);
        CommandSet::CCommandMode* mode = set->getModes().front();
        EXPECT_EQ(mode->getKeyword(), "rommon");
        EXPECT_EQ(mode->getPrompt(), row.prompt);
        EXPECT_EQ(mode->getCommandSet(), set);
        EXPECT_EQ(mode->getParentMode(), nullptr);
        EXPECT_EQ(mode->getHelpHeader(), "");
        // Both kinds must have a CCommandPromptKeyListener, but only the router's may also be a
        // CRommonKeyListener; the cast gives null for the switch.
        EXPECT_EQ(dynamic_cast<CommandSet::CRommonKeyListener*>(mode->getKeyListener()) != nullptr, row.routerListener);
        EXPECT_NE(dynamic_cast<CommandSet::CCommandPromptKeyListener*>(mode->getKeyListener()), nullptr);
        Device::COsImage* image = Device::findOsImage(row.type, "rom");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getCommandSet(), set);
        EXPECT_FALSE(image->isImage());
    }
    EXPECT_NE(CCommandSet::getCommandSet(Device::eRouter, "rom"), CCommandSet::getCommandSet(Device::eSwitch, "rom"));
    // The whole table: seven router images and five switch images after their monitors, and the PC prompt.
    EXPECT_EQ(CCommandSet::getCommandSets().size(), 15u);
    // The PC set is found by its bare version only: "PC1.0" finds nothing, "1.0" does.
    EXPECT_EQ(CCommandSet::getCommandSet(Device::ePc, "PC1.0"), nullptr);
    EXPECT_NE(CCommandSet::getCommandSet(Device::ePc, "1.0"), nullptr);
}

TEST(RomMonitorSets, TheTreesHoldTheMonitorsCommandsInOrder)
{
    RouterKit::registerOnce();
    // Builds one string per top-level command from keyword and help text, and marks a command that
    // has no handler. As no expected string below carries that mark, a command that lost its
    // handler fails the comparison.
    auto names = [](int type) {
        std::vector<std::string> list;
        for (const CommandSet::CCommand* node : CCommandSet::getCommandSet(type, "rom")->getModes().front()->getChildren())
            list.push_back(node->getKeyword() + " " + node->getHelp() + (node->hasHandler() ? "" : " (no handler)"));
        return list;
    };
    const std::vector<std::string> router = { "? help", "boot boot up an external process",
        "confreg configuration register utility", "dir list files in file system",
        "help monitor builtin command help", "reset system reset", "set display the monitor variables",
        "tftpdnld tftp image download", "unset unset a monitor variable", "LINE set variable" };
    const std::vector<std::string> sw = { "? help", "boot boot up an external process",
        "dir list files in file system", "flash_init Initialize flash filesystem(s)",
        "help monitor builtin command help", "reset system reset", "set display the monitor variables",
        "unset unset a monitor variable", "WORD set variable" };
    // Both sides are sorted before they are compared, so a missing, extra or doubled command shows
    // up whatever place it has in the tree.
    auto sorted = [](std::vector<std::string> list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(sorted(names(Device::eRouter)), sorted(router));
    EXPECT_EQ(sorted(names(Device::eSwitch)), sorted(sw));
    const CommandSet::CCommandMode& mode = *CCommandSet::getCommandSet(Device::eRouter, "rom")->getModes().front();
    // These commands work alone and with an argument, so the command's node and its first child
    // both need a handler: "confreg" prints its usage, "confreg 2142" sets the register.
    for (const char* path : { "boot", "confreg", "dir", "unset" })
        EXPECT_TRUE(mode[path].hasHandler() && mode[path].getChildren().front()->hasHandler()) << path;
    EXPECT_EQ(mode["dir"].getChildren().front()->getKeyword(), "flash:");
}

// A catalogue router whose register's boot field is 0: it stops in the ROM monitor at power-on.
class RouterRomMonitor : public ::testing::Test
{
protected:
    RouterRomMonitor()
    {
        // The register has to be set before power-on, because the boot decides by it where to
        // stop. The boot field is the lowest four bits: 0 in 0x2100, but 2 in the 0x2102 of a
        // router that loads its image.
        r.router->setNextConfigRegister(0x2100);
        r.powerOnAndBoot();
    }
    // The returned text begins with the echo of the typed line and ends with the next prompt, as
    // the screen is emptied on each call. Output left from before the first call would be returned
    // too, which is why the tests take the screen first.
    std::string run(const std::string& line)
    {
        r.type(line + "\r");
        return r.screen.take();
    }

    // The false keeps the kit from booting the router at once; the fixture's constructor still has
    // to set the register.
    RouterKit::CBootedRouter r { "4375", false };
};

TEST_F(RouterRomMonitor, AssignsListsAndRemovesVariablesWithTheCountingPrompt)
{
    ASSERT_EQ(r.console().getCurrentModeName(), "rommon");
    r.screen.take();
    // An empty line runs nothing and does not count.
    EXPECT_EQ(run(""), "\nrommon 1 > ");
    EXPECT_EQ(run("IP_ADDRESS=10.0.0.1"), "IP_ADDRESS=10.0.0.1\nrommon 2 > ");
    EXPECT_EQ(r.router->getRommonVariable("IP_ADDRESS"), "10.0.0.1");
    EXPECT_EQ(run("A=B C"), "A=B C\nrommon 3 > ");
    EXPECT_EQ(run("x="), "x=\nrommon 4 > ");
    // The list is sorted by name with capitals before small letters, so x comes last. The value of
    // A keeps its blank, and x is listed although its value is empty. PS1 holds the prompt's
    // pattern, where "!" stands for the count: "rommon ! > " shows as "rommon 5 > ".
    EXPECT_EQ(run("set"), "set\nA=B C\nIP_ADDRESS=10.0.0.1\nPS1=rommon ! > \nx=\nrommon 5 > ");
    struct CCase
    {
        const char* typed;
        const char* answer;
    };
    // "=abc" has no name before the sign, so it is taken for a command and not for an assignment.
    // Removing x succeeds silently, hence the empty answer.
    const std::vector<CCase> cases = {
        { "=abc", "monitor: command \"=abc\" not found\n" },
        { "hello", "monitor: command \"hello\" not found\n" },
        { "unset FOO", "unset: \"FOO\" does not exist\n" },
        { "unset", "usage: unset name\n" },
        { "unset x", "" },
    };
    // The prompt after "set" showed 5. Each case raises it by one, failed commands included, so
    // the five cases end at "rommon 10 > ".
    int count = 5;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ++count;
        EXPECT_EQ(run(c.typed), std::string(c.typed) + "\n" + c.answer + "rommon " + std::to_string(count) + " > ");
    }
    EXPECT_EQ(r.router->getRommonVariable("x"), "");
    // An empty value and a missing variable both read as "", so the count is what proves the
    // removal: A, IP_ADDRESS and PS1 are left of the four.
    EXPECT_EQ(r.router->getRommonVariableCount(), 3);
    // Without PS1 the prompt falls back to its bare form.
    EXPECT_EQ(run("unset PS1"), "unset PS1\n$$ ");
    EXPECT_EQ(run(""), "\n$$ ") << "an empty line runs nothing";
}

TEST_F(RouterRomMonitor, ConfregSetsBothRegistersFromAHexNumber)
{
    r.screen.take();
    // The digits are read as hexadecimal without a prefix. Unlike "config-register" in
    // configuration mode, which sets the value for the next boot, this changes the current
    // register as well.
    EXPECT_EQ(run("confreg 2142"), "confreg 2142\nrommon 2 > ");
    EXPECT_EQ(r.router->getConfigRegister(), 0x2142);
    EXPECT_EQ(r.router->getNextConfigRegister(), 0x2142);
    // "xyz" has no hexadecimal digits, and 12345 has one digit too many for a 16-bit register,
    // whose largest value is FFFF.
    for (const char* wrong : { "confreg xyz", "confreg 12345" }) {
        SCOPED_TRACE(wrong);
        EXPECT_NE(run(wrong).find(std::string(wrong) + "\nillegal argument\nusage: [<hexval>]\n"), std::string::npos);
    }
    EXPECT_NE(run("confreg").find("confreg\nusage: confreg number\n"), std::string::npos);
    EXPECT_EQ(r.router->getConfigRegister(), 0x2142) << "a wrong number changes nothing";
    EXPECT_EQ(r.router->getNextConfigRegister(), 0x2142);
}

TEST_F(RouterRomMonitor, HelpAndTheQuestionMarkListTheMonitorsCommands)
{
    r.screen.take();
    // Keywords are padded to 20 columns. "?" and the entry for setting a variable are in the
    // command tree but not in this list.
    const std::string list = "boot                boot up an external process\n"
                             "confreg             configuration register utility\n"
                             "dir                 list files in file system\n"
                             "help                monitor builtin command help\n"
                             "reset               system reset\n"
                             "set                 display the monitor variables\n"
                             "tftpdnld            tftp image download\n"
                             "unset               unset a monitor variable\n";
    EXPECT_EQ(run("help"), "help\n" + list + "rommon 2 > ");
    EXPECT_EQ(run("?"), "?\n" + list + "rommon 3 > ");
    // The monitor takes its keywords typed in full only: a beginning is a word of its own.
    EXPECT_EQ(run("h"), "h\nmonitor: command \"h\" not found\nrommon 4 > ");
}

TEST_F(RouterRomMonitor, ResetObeysTheBootFieldAndBootLoadsTheImageDespiteIt)
{
    r.screen.take();
    // FOO serves as a marker: once it is gone, a boot has really started and cleared the
    // variables.
    run("FOO=1");
    // A power cycle from the monitor boots as power-on does: the boot field keeps it in the monitor.
    const std::string reset = run("reset");
    EXPECT_EQ(r.console().getCurrentModeName(), "rommon");
    EXPECT_FALSE(r.router->isBooting());
    // The bootstrap text proves that the router started again, and the missing "Press RETURN" that
    // no image was loaded.
    EXPECT_NE(reset.find("Bootstrap"), std::string::npos) << reset;
    EXPECT_EQ(reset.find("Press RETURN"), std::string::npos) << reset;
    EXPECT_EQ(r.router->getRommonVariable("FOO"), "") << "the boot clears the variables";
    EXPECT_EQ(r.router->getRommonVariable("PS1"), "rommon ! > ");

    run("FOO=1");
    // The register still holds 0x2100 here, so only the explicit command can bring the router past
    // the monitor. The variables are gone as soon as the boot begins, before any time is run.
    r.type("boot\r");
    EXPECT_TRUE(r.router->isBooting());
    EXPECT_EQ(r.router->getRommonVariable("FOO"), "");
    r.time.runFor(15000);
    EXPECT_NE(r.screen.take().find("Continue with configuration dialog? [yes/no]: "), std::string::npos);
    ASSERT_NE(r.router->getCurrentImage(), nullptr);
    EXPECT_EQ(r.router->getCurrentImage()->getName(), "4370_31.8");
}

TEST_F(RouterRomMonitor, BootOfAMissingFileFailsBackIntoTheMonitor)
{
    r.screen.take();
    r.type("boot nothing.bin\r");
    r.time.runFor(15000);
    // The named file is tried first; the image in flash loads after it, into the setup dialogue.
    const std::string text = r.screen.take();
    EXPECT_NE(text.find("boot of \"nothing.bin\" failed"), std::string::npos) << text;
    EXPECT_NE(text.find("Continue with configuration dialog? [yes/no]: "), std::string::npos) << text;
}

TEST(RouterBreak, CtrlCWhileBootingLandsInAWorkingMonitor)
{
    RouterKit::CBootedRouter r("4375", false);
    // The power is switched on by hand, since powerOnAndBoot would run the boot to its end. After
    // 1000 of the 15000 units the kit allows, the boot is still under way and can be interrupted.
    r.router->setPower(true);
    r.time.runFor(1000);
    ASSERT_TRUE(r.router->isBooting());
    r.type("\x03");
    EXPECT_FALSE(r.router->isBooting());
    const std::string text = r.screen.take();
    EXPECT_NE(text.find("\nmonitor: command \"boot\" aborted due to user interrupt\nrommon 1 > "), std::string::npos)
        << text;
    // The interrupted router must have a complete monitor: PS1 is set, the count starts at 1, and
    // "boot" still loads the image.
    r.type("set\r");
    EXPECT_EQ(r.screen.take(), "set\nPS1=rommon ! > \nrommon 2 > ");
    r.type("boot\r");
    r.time.runFor(15000);
    EXPECT_NE(r.screen.take().find("Continue with configuration dialog? [yes/no]: "), std::string::npos);
}

TEST(ShowVersionHandler, PrintsTheRunningImagesTextAndNothingInTheMonitor)
{
    RouterKit::CBootedRouter r("4375");
    auto* set = dynamic_cast<CommandSet::CQelCommandSet*>(r.console().getCommandSet());
    ASSERT_NE(set, nullptr);
    r.screen.take();
    // The image's own callback gives the reference text. It is called directly and not through
    // typed keys, so the test flushes the console itself before it reads the screen.
    set->getShowVersionCallBack()(r.console());
    r.console().flushOutput(1000);
    const std::string expected = r.screen.take();
    // Without this check two empty texts would compare as equal and the test would pass with
    // nothing printed.
    ASSERT_NE(expected.find("Configuration register is 0x2102"), std::string::npos) << expected;
    CommandSet::showVersionCallBack({ "show", "version" }, r.console());
    r.console().flushOutput(1000);
    EXPECT_EQ(r.screen.take(), expected);

    // The second router makes its own simulation current while the first one still exists. They
    // are destroyed in reverse order, so each puts back the simulation it found.
    RouterKit::CBootedRouter rom("4375", false);
    rom.router->setNextConfigRegister(0x2100);
    rom.powerOnAndBoot();
    ASSERT_EQ(rom.console().getCommandSet(), CCommandSet::getCommandSet(Device::eRouter, "rom"));
    rom.screen.take();
    // The monitor's set is not a CQelCommandSet, so it has no version text to offer; the handler
    // must cope with that and print nothing.
    CommandSet::showVersionCallBack({ "show", "version" }, rom.console());
    rom.console().flushOutput(1000);
    EXPECT_EQ(rom.screen.take(), "");
}

} // namespace

} // namespace RommonCases
