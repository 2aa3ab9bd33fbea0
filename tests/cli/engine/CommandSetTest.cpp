/*
 * Exercises the table of registered command sets, the sharing of one mode by several sets, the
 * running of configuration text on a line, and the hooks that prepare the command line at startup.
 * The registry, the line factory and the command log are global state, so a test that changes them
 * puts them back before it ends. The line tests enter a mode, run text or type keys, then compare
 * what reached the handlers, recorded in CliTest::calls(), with what the screen received.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/Startup.h"
#include "cli/engine/VirtualLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace CommandSetCases {

using CommandSet::CCommandMode;
using CommandSet::CCommandSet;
using CommandSet::CQelCommandSet;

namespace {

class CommandSetTest : public ::testing::Test, public CliTest::CCliFixture
{
};

} // namespace

TEST(CommandSetRegistry, KeysAreDeviceTypeAndName)
{
    // The registry is shared by the whole process. A set left in it would upset the checks below
    // and would go with the final deletion, so the test stops here if one is found.
    ASSERT_TRUE(CCommandSet::getCommandSets().empty());
    CCommandSet::addCommandSet(0, "5450_31.6", new CCommandSet("5450_31.6"));
    try {
        // The key is checked before the set: even with a null pointer the error is about the
        // existing entry. Passing null also means there is no second object to clean up after the
        // throw.
        CCommandSet::addCommandSet(0, "5450_31.6", nullptr);
        ADD_FAILURE();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "This command set already exists.");
    }
    auto* qel = new CQelCommandSet("4370_31.8", "12.2(28)", "banner", "K5450", "K5450-N-R", 5571584);
    // The name is the one used above, but device type 1 makes it a different key, so nothing is
    // refused.
    CCommandSet::addCommandSet(1, "5450_31.6", qel);
    EXPECT_EQ(CCommandSet::getCommandSet(1, "5450_31.6"), qel);
    // An unknown key gives null, not an exception, so callers have to test the result.
    EXPECT_EQ(CCommandSet::getCommandSet(7, "5450_31.6"), nullptr);
    EXPECT_EQ(qel->getVersion(), "12.2(28)");
    EXPECT_EQ(qel->getImageSize(), 5571584u);
    EXPECT_EQ(qel->getPlatform(), "K5450");
    EXPECT_FALSE(qel->getShowVersionCallBack());
    // The registry is emptied here so that the next test to use it finds no entries.
    CCommandSet::deleteCommandSets();
    EXPECT_TRUE(CCommandSet::getCommandSets().empty());
}

TEST(CommandSetRegistry, ModesAreFoundByExactNameAndOutliveTheSetsThatShareThem)
{
    auto global = std::make_unique<CCommandMode>("global");
    global->setKeyListener(new CommandSet::CCommandLineKeyListener);
    global->addCommand("hostname", "");
    {
        CCommandSet base("base");
        CCommandSet derived("derived");
        base.addMode(global.get());
        derived.addMode(global.get());
        // A shared mode reports the set that added it last, so the order of the two addMode calls
        // decides this answer.
        EXPECT_EQ(global->getCommandSet(), &derived);
        // The count starts at 1 for the creator, and each of the two sets adds one: 1 + 1 + 1 = 3.
        EXPECT_EQ(global->getHolders(), 3);
        EXPECT_EQ(base.getMode("global"), global.get());
        EXPECT_EQ(base.getMode("Global"), nullptr);
        try {
            base.addMode(nullptr);
            ADD_FAILURE();
        } catch (const Util::CEngineException& error) {
            EXPECT_STREQ(error.what(), "Command mode is NULL.");
        }
    }
    // Both sets have been destroyed and gave up their holds, 3 - 2 = 1. The unique_ptr still owns
    // the mode, so a set that deleted it on the way out would leave the next line reading freed
    // memory.
    EXPECT_EQ(global->getHolders(), 1);
    EXPECT_NE(global->findChild("hostname"), nullptr);

    // A mode copied from another shares its tree and takes its fields, but not its listener.
    CCommandMode variant("variant");
    variant = *global;
    EXPECT_EQ(variant.getKeyword(), "global");
    EXPECT_NE(variant.findChild("hostname"), nullptr);
    EXPECT_EQ(variant.getKeyListener(), nullptr);
}

TEST_F(CommandSetTest, ConfigurationTextRunsLineByLineAndReportsOnlyTheRefusedLines)
{
    enterMode("enable");
    console().showPrompt();
    // Drops the prompt just shown, so that the later take() returns nothing but the output of the
    // configuration.
    screen.take();
    // The separators, the empty line and the version line are passed over without a report. The
    // banner runs over three entries, because its text goes on until the second \x03. The last
    // entry is refused because "show" is not a command of the mode the text runs in.
    const std::vector<std::string> failed = CQelCommandSet::applyStartupConfig(console(),
        { "!", "version 31.5", "hostname R9", "interface FastEthernet0/0", "ip address 10.0.0.1 255.0.0.0", "!", "line vty 0",
            "", "no such command", "interface Serial0/1", "!", "banner motd \x03", "Hello", "there\x03", "show" });
    EXPECT_EQ(failed, (std::vector<std::string> { "no such command", "show" }));
    EXPECT_EQ(router.getHostName(), "R9");
    // An interface name reaches the handler in pieces: "FastEthernet0/0" arrives as
    // "FastEthernet", "0/", "0." and "0". The banner arrives as a single word, its entries joined
    // by newlines and both delimiters kept.
    const std::vector<CommandSet::CWords> expected = {
        { "hostname", "R9" },
        { "interface", "FastEthernet", "0/", "0.", "0" },
        { "ip", "address", "10.0.0.1", "255.0.0.0" },
        { "line", "vty", "0" },
        { "interface", "Serial", "0/", "1.", "0" },
        { "banner", "motd", "\x03\nHello\nthere\x03" },
    };
    EXPECT_EQ(CliTest::calls().words, expected);
    EXPECT_EQ(console().getCurrentModeName(), "enable");
    EXPECT_EQ(console().getPrompt(), "R9#");
    // Accepted lines leave nothing on the screen. A refused one is echoed with a caret under the
    // first character that did not fit: column 3 for "no such command", since "no" was accepted
    // and "such" was not.
    EXPECT_EQ(screen.take(),
        "no such command\n   ^\n% Invalid input detected at '^' marker.\n\t\n"
        "show\n^\n% Invalid input detected at '^' marker.\n\t\n");
    EXPECT_FALSE(console().isOutputSuppressed());

    // A banner whose closing delimiter never comes swallows the rest without running it.
    CliTest::calls().clear();
    CQelCommandSet::applyStartupConfig(console(), { "!", "banner motd \x03 open", "hostname R7" });
    EXPECT_TRUE(CliTest::calls().words.empty());
    EXPECT_EQ(router.getHostName(), "R9");
}

TEST_F(CommandSetTest, ConfigurationTextRunsInGlobalModeWhateverTheLineIsIn)
{
    // At boot the line is in the ROM monitor, for a copy in enable mode; the text need not open with "!".
    for (const char* start : { "rommon", "enable", "interface" }) {
        SCOPED_TRACE(start);
        enterMode(start);
        // The calls of the previous pass must go, or the count of two below would grow with each
        // starting mode.
        CliTest::calls().clear();
        const std::vector<std::string> failed
            = CQelCommandSet::applyStartupConfig(console(), { "hostname R4", "interface FastEthernet0/0" });
        EXPECT_TRUE(failed.empty());
        EXPECT_EQ(router.getHostName(), "R4");
        EXPECT_EQ(CliTest::calls().words.size(), 2u);
        EXPECT_EQ(console().getCurrentModeName(), start);
        // Puts the old name back, so that finding "R4" in the next pass proves that the pass set
        // it.
        router.setHostName("R1");
    }
}

TEST_F(CommandSetTest, AHandlerThatThrowsDoesNotStopTheConfigurationOrTheLine)
{
    commands.mode("global").addCommand("explode", "")->setEnterHandler(
        [](const CommandSet::CWords&, CommandSet::CLine&) { throw Util::CEngineException("% boom"); });
    enterMode("global");
    // The line whose handler threw is returned as failed, yet the line after it still runs and
    // renames the router.
    EXPECT_EQ(CQelCommandSet::applyStartupConfig(console(), { "explode", "hostname R5" }),
        std::vector<std::string> { "explode" });
    EXPECT_EQ(router.getHostName(), "R5");
    EXPECT_FALSE(console().isOutputSuppressed());
    EXPECT_EQ(screen.take(), "explode\n% boom\n") << "reported as a typed line is";
    console().showPrompt();
    screen.take();
    type("explode\r");
    // A typed line prints the same error text and is followed by a new prompt, which already
    // carries the name R5 set by the configuration.
    EXPECT_EQ(screen.take(), "explode\n% boom\nR5(config)#");
    type("hostname R6\r");
    EXPECT_EQ(router.getHostName(), "R6");
}

TEST(CommandLineStartup, RegistersTheLinesAndTheLogAndDeletesTheSetsAtShutdown)
{
    Simulation::CEngineStartup startup;
    CommandSet::addCommandLineStartupHooks(startup);
    EXPECT_EQ(startup.startupOrder(), (std::vector<std::string> { "terminal lines", "command log" }));
    // The factory is global, so the previous one is kept here and restored at the end for the
    // tests that follow.
    CommandSet::CTerminalLineFactory* previous = CommandSet::terminalLineFactory();
    // Switched off first, so that finding the log enabled afterwards can only be the work of the
    // startup hook.
    CommandSet::CCommandLog::instance().setEnabled(false);
    startup.runStartup(1);
    EXPECT_EQ(CommandSet::terminalLineFactory(), &CommandSet::commandLineLineFactory());
    EXPECT_TRUE(CommandSet::CCommandLog::instance().isEnabled());
    {
        ::Test::CSimTime time;
        // The router is built after startup because its lines have to come from the factory that
        // was just installed. Index 0 is the console and index 5 a virtual line.
        CliTest::CTestRouter router(QStringLiteral("R1"));
        EXPECT_NE(dynamic_cast<CommandSet::CConsoleLine*>(router.getLineAt(0)), nullptr);
        EXPECT_NE(dynamic_cast<CommandSet::CVirtualLine*>(router.getLineAt(5)), nullptr);
    }
    // Puts something in the registry, so that finding it empty after shutdown proves that the hook
    // cleared it.
    CCommandSet::addCommandSet(0, "shut", new CCommandSet("shut"));
    startup.runShutdown();
    EXPECT_TRUE(CCommandSet::getCommandSets().empty());
    CommandSet::setTerminalLineFactory(previous);
    CommandSet::CCommandLog::instance().setEnabled(false);
}

} // namespace CommandSetCases
