/*
 * Drives the configuration-file commands of a booted router (write, copy, erase, show, configure
 * and reload) by typing keys at its console and comparing the printed text. The fixture moves the
 * console to enable mode and discards what has been printed so far, so each later reading holds
 * just the echo, the output and the next prompt. Commands that ask a question are tested in two
 * steps: the first reading ends at the question, the second holds the answer's result. Startup
 * configurations are mostly planted directly on the router, and the result is read back from the
 * router as well as from the screen.
 */
#include "cli/engine/Line.h"
#include "cli/sets/ExecCommands.h"
#include "engine/core/EngineEvents.h"
#include "tests/cli/router/RouterKit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ConfigFilesCases {
namespace {

class ConfigFiles : public ::testing::Test
{
protected:
    ConfigFiles()
    {
        r.enter("enable");
        // The prompt is printed and taken away here, so the first text a test reads starts with
        // the echo of its own command.
        r.console().showPrompt();
        r.screen.take();
    }
    // Types the keys and returns what the console printed since the last take. Keys without a
    // final "\r" are enough where a single key answers, as with "n" at a [confirm] question.
    std::string run(const std::string& keys)
    {
        r.type(keys);
        return r.screen.take();
    }
    const std::vector<std::string>& startup() const { return r.router->getStartupConfig(); }

    RouterKit::CBootedRouter r;
};

TEST_F(ConfigFiles, EveryFormOfSavingAsksForTheDestinationAndStoresTheRunningConfiguration)
{
    for (const char* typed : { "write", "write memory", "copy running-config startup-config", "wr mem" }) {
        SCOPED_TRACE(typed);
        // Emptied in every round, so a form that saves nothing cannot pass on the configuration
        // stored by the form before it.
        r.router->setStartupConfig({});
        // No "Router#" follows the question: the line is still waiting, and the next run() is read
        // as the answer, not as a command.
        EXPECT_EQ(run(std::string(typed) + "\r"),
            std::string(typed) + "\nDestination filename [startup-config]? ");
        EXPECT_EQ(run("\r"), "\nBuilding configuration...\n[OK]\nRouter#");
        EXPECT_EQ(startup(), CommandSet::runningConfigOf(r.console()));
    }
    r.router->setStartupConfig({});
    run("write\r");
    // Spaces around the file name are echoed but do not count as part of the name.
    EXPECT_EQ(run(" startup-config \r"), " startup-config \nBuilding configuration...\n[OK]\nRouter#");
    EXPECT_FALSE(startup().empty());
}

TEST_F(ConfigFiles, AnotherDestinationOrCtrlCSavesNothing)
{
    run("write\r");
    // The typed answer is placed after "nvram:" in the message, which is why "flash:" comes out as
    // "nvram:flash:".
    EXPECT_EQ(run("flash:\r"), "flash:\n%Error copying nvram:flash: (Invalid argument)\nRouter#");
    run("write\r");
    // Ctrl-C ends the question without an Enter and is not echoed, so the text starts with the
    // line break.
    EXPECT_EQ(run("\x03"), "\n?Bad filename\n%Error parsing filename (Bad file number)\nRouter#");
    EXPECT_TRUE(startup().empty());
    EXPECT_EQ(r.console().getCurrentModeName(), "enable");
}

TEST_F(ConfigFiles, ShowStartupConfigCountsEachLineEndAndShowsBannersWithMarks)
{
    // Checked before anything is planted, because a freshly booted router has no startup
    // configuration.
    EXPECT_EQ(run("show startup-config\r"), "show startup-config\nstartup-config is not present\nRouter#");
    struct CRow
    {
        std::string entry;
        std::string shown;
    };
    const std::vector<CRow> rows = {
        { "hostname R", "hostname R" },
        { "banner motd ##", "banner motd ^C^C" },
        { "banner motd #x#", "banner motd ^Cx^C" },
        { "banner motd #two\nlines#", "banner motd ^Ctwo\nlines^C" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.entry);
        r.router->setStartupConfig({ row.entry });
        // The size is that of the stored entry plus one for its line end. For "banner motd
        // #two\nlines#" that is 23 + 1 = 24, the inner line break already being among the 23. The
        // marks are counted as the single stored "#", although each is shown as the two characters
        // "^C".
        EXPECT_EQ(run("show startup-config\r"), "show startup-config\nUsing "
                + std::to_string(row.entry.size() + 1) + " bytes\n" + row.shown + "\n\nRouter#");
    }
}

TEST_F(ConfigFiles, ShowRunningConfigHeadsTheWritersLinesWithTheirSize)
{
    // Taken before the command is typed, so the size and the lines are worked out independently of
    // what the screen shows.
    const std::vector<std::string> config = CommandSet::runningConfigOf(r.console());
    ASSERT_FALSE(config.empty());
    std::string expected = "Building configuration...\n\nCurrent configuration : "
        + std::to_string(CommandSet::configSize(config)) + " bytes\n";
    for (const std::string& line : config)
        expected += line + "\n";
    expected += "\n";
    // A space at " --More-- " shows the rest; the marker is erased.
    for (const std::string typed : { "show running-config", "write terminal" }) {
        run(typed + "\r ");
        // The whole screen text is used because the pager's marker is written and then erased. It
        // also holds earlier output, so just its tail is compared.
        const std::string screen = r.screen.text();
        const std::string tail = typed + "\n" + expected + "Router#";
        // Stops the test on a screen that is too short. Without it the unsigned subtraction below
        // would wrap around and substr would throw.
        ASSERT_GE(screen.size(), tail.size());
        EXPECT_EQ(screen.substr(screen.size() - tail.size()), tail);
    }
}

TEST_F(ConfigFiles, EraseEmptiesTheStartupConfigurationOnlyWhenConfirmed)
{
    r.router->setStartupConfig({ "hostname R9" });
    const std::string question
        = "Erasing the nvram filesystem will remove all configuration files! Continue? [confirm]";
    EXPECT_EQ(run("erase startup-config\r"), "erase startup-config\n" + question);
    // The single key "n" refuses at once, with no Enter, and the one planted line is still there
    // afterwards.
    EXPECT_EQ(run("n"), "n\nRouter#");
    EXPECT_EQ(startup().size(), 1u);
    EXPECT_EQ(run("write erase\r"), "write erase\n" + question);
    EXPECT_EQ(run("\r"),
        "\n[OK]\nErase of nvram: complete\n%SYS-7-NV_BLOCK_INIT: Initialized the geometry of nvram\nRouter#");
    EXPECT_TRUE(startup().empty());
    // With nothing stored, the copy is refused straight away and does not ask for a destination.
    EXPECT_EQ(run("copy startup-config running-config\r"),
        "copy startup-config running-config\n%% Non-volatile configuration memory invalid or not present\nRouter#");
}

TEST_F(ConfigFiles, CopyStartupToRunningAppliesTheLinesAndReportsTheirSize)
{
    // A good line followed by a bad one: the bad line prints its error during the copy, while the
    // good one still takes effect, as the new prompt shows.
    r.router->setStartupConfig({ "hostname R9", "no such command" });
    EXPECT_EQ(run("copy startup-config running-config\r"),
        "copy startup-config running-config\nDestination filename [running-config]? ");
    // 12 + 16 bytes; 28 / 0.416 = 67.3.
    EXPECT_EQ(run("\r"),
        "\nno such command\n    ^\n% Invalid input detected at '^' marker.\n\t\n\n28 bytes copied in 0.416 secs (67 bytes/sec)\nR9#");
    EXPECT_EQ(r.router->getHostName(), "R9");
    EXPECT_EQ(r.console().getCurrentModeName(), "enable");

    // R7 differs from the name now in force, so a copy that ran in spite of the refused answers
    // below would show up in the host name.
    r.router->setStartupConfig({ "hostname R7" });
    run("copy startup-config running-config\r");
    EXPECT_EQ(run("nvram:\r"), "nvram:\n%Error opening system:nvram: (No such file or directory)\nR9#");
    run("copy startup-config running-config\r");
    EXPECT_EQ(run("\x03"), "\n?Bad filename\n%Error parsing filename (Bad file number)\nR9#");
    EXPECT_EQ(r.router->getHostName(), "R9");
}

TEST_F(ConfigFiles, ConfigureAsksWhereFromAndOnlyTheTerminalEntersConfiguration)
{
    const std::string question = "Configuring from terminal, memory, or network [terminal]? ";
    const std::string entered = "Enter configuration commands, one per line.  End with CNTL/Z.\nRouter(config)#";
    struct CRow
    {
        std::string answer;
        std::string output;
        std::string mode;
    };
    // Enter and Ctrl-C both take the default, but Ctrl-C prints no line break first. "TERM", "m"
    // and "net" show that answers may be shortened and that case does not matter. The mode column
    // proves that a refused answer leaves the console where it was.
    const std::vector<CRow> rows = {
        { "\r", "\n" + entered, "global" },
        { "TERM\r", "TERM\n" + entered, "global" },
        { "\x03", entered, "global" },
        { "m\r", "m\n% This command is not supported by Corvalumenix.\nRouter#", "enable" },
        { "net\r", "net\n% This command is not supported by Corvalumenix.\nRouter#", "enable" },
        { "x\r", "x\n?Must be \"terminal\", \"memory\" or \"network\"\nRouter#", "enable" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.answer);
        // The rows that reach the terminal leave the console in global mode, so every row has to
        // go back to enable first.
        r.enter("enable");
        EXPECT_EQ(run("configure\r"), "configure\n" + question);
        EXPECT_EQ(run(row.answer), row.output);
        EXPECT_EQ(r.console().getCurrentModeName(), row.mode);
    }
    r.enter("enable");
    EXPECT_EQ(run("configure terminal\r"), "configure terminal\n" + entered);
}

// Counts the events the reload posts to the simulation panel.
class CPanel : public QObject
{
public:
    CPanel()
    {
        // QCoreApplication keeps using argc and argv for as long as it lives, so they are static
        // and outlast this constructor.
        static int argc = 1;
        static char name[] = "test_cli_router";
        static char* argv[] = { name, nullptr };
        // A process may have just one application object. An existing one is reused, and one made
        // here stays until the process ends.
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    bool event(QEvent* event) override
    {
        // The event type is compared as a number from the simulation's own enumeration, so other
        // events reach this object without changing the count.
        if (event->type() == static_cast<QEvent::Type>(Simulation::eResetSimulationEvent))
            ++resets;
        return true;
    }
    int resets = 0;
};

TEST_F(ConfigFiles, ReloadBootsAgainIntoTheStartupConfigurationOnlyWhenConfirmed)
{
    CPanel panel;
    // The receiver is a plain pointer to a local object. It is unhooked on the last line of the
    // test, so use EXPECT rather than ASSERT in between: an early return would leave it pointing
    // at a destroyed panel.
    Simulation::setEventReceiver(Simulation::eResetSimulationEvent, &panel);
    r.router->setStartupConfig({ "hostname R5" });
    EXPECT_EQ(run("reload\r"), "reload\nProceed with reload? [confirm]");
    EXPECT_EQ(run("n"), "n\nRouter#");
    EXPECT_EQ(r.router->getHostName(), "Router");

    run("reload\r");
    // The first 77 characters are exactly the two line breaks, the message and its line end. The
    // boot text that may follow is not compared.
    EXPECT_EQ(run("\r").substr(0, 77),
        "\n\n%SYS-5-RELOAD: Reload requested by console. Reload Reason: Reload Command.\n");
    // The event is posted, not delivered directly, so the queue has to be flushed before the count
    // can be read.
    QCoreApplication::sendPostedEvents(&panel);
    EXPECT_EQ(panel.resets, 1);
    // The startup configuration is applied by the boot, so simulated time must pass before the
    // host name becomes R5.
    r.time.runFor(15000);
    EXPECT_NE(r.screen.take().find("Press RETURN to get started!"), std::string::npos);
    EXPECT_EQ(r.router->getHostName(), "R5");
    EXPECT_EQ(run("\r"), "\n\nR5>");
    Simulation::setEventReceiver(Simulation::eResetSimulationEvent, nullptr);
}

} // namespace
} // namespace ConfigFilesCases
