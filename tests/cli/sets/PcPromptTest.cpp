/*
 * Checks the PC command prompt from the outside: registration of its command set, the banner at
 * power-on, the text each command line prints, and how the console treats blank and cancelled
 * lines. The fixture registers the set, powers a PC and attaches a screen before a test body
 * starts, so the banner is already waiting there. Tests then send keys and compare the exact
 * screen text. The command set registry is shared by the whole process, so a test that empties it
 * has to fill it again before it ends.
 */
#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/sets/PcPrompt.h"
#include "cli/sets/Startup.h"
#include "engine/core/Engine.h"
#include "engine/core/Exception.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Pc.h"
#include "tests/cli/sets/PcTestNet.h"

#include <gtest/gtest.h>

namespace PcPromptCases {

namespace {

using PcTest::CPcFixture;

// CPcFixture is a base class, so its constructor and destructor run around every single test and
// no console state carries over from one test to the next.
class PcPromptTest : public ::testing::Test, public CPcFixture
{
};

// The closing empty line belongs to the help output, and the prompt follows it directly. Help and
// "?" must both give this text byte for byte, padding included.
const char kHelp[] = "Available Commands:\n"
                     "  ?         Display the list of available commands\n"
                     "  arp       Display the arp table\n"
                     "  help      Display the list of available commands\n"
                     "  ipconfig  Display network configuration for each network adapter\n"
                     "  netstat   Displays protocol statistics and current TCP/IP network connections\n"
                     "  ping      Send echo messages\n"
                     "  telnet    Telnet client\n"
                     "  tracert   Trace route to destination\n"
                     "\n";

} // namespace

TEST_F(PcPromptTest, TheSetIsRegisteredOnceAndEveryPcFindsIt)
{
    CommandSet::CCommandSet* set = CommandSet::CCommandSet::getCommandSet(Device::ePc, "1.0");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getName(), "PC1.0");
    ASSERT_EQ(set->getModes().size(), 1u);
    CommandSet::CCommandMode* mode = set->getMode("user");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->getPrompt(), "PC>");
    EXPECT_EQ(mode->getCommandSet(), set);
    EXPECT_NE(dynamic_cast<CommandSet::CCommandPromptKeyListener*>(mode->getKeyListener()), nullptr);
    // A second registration throws instead of replacing the set. Devices keep a pointer to the set
    // they took, so the pointer compared below must still be the first one.
    EXPECT_THROW(CommandSet::registerPcCommandSet(), Util::CEngineException);
    EXPECT_EQ(CommandSet::CCommandSet::getCommandSet(Device::ePc, "1.0"), set) << "the first stays";

    // A PC of the catalogue's kind takes the set when it is made, and its prompt comes up at power-on,
    // whatever the PC is called.
    Device::CPc real(QStringLiteral("Office"));
    EXPECT_EQ(real.getCurrentCommandSet(), set);
    auto& line = dynamic_cast<CommandSet::CConsoleLine&>(*real.getLineAt(0));
    CliTest::CScreen realScreen;
    // The screen has to be attached before power-on, because the banner is written at that moment.
    line.setDisplay(&realScreen);
    real.setPower(true);
    EXPECT_EQ(realScreen.take(), "\nCorvalumenix PC Command Line 1.0\nPC>");
    EXPECT_EQ(line.getHistory(), &line.getExecHistory());
    // realScreen is declared after the PC and so is destroyed before it; the line must let go of
    // the screen first.
    line.setDisplay(nullptr);
}

TEST_F(PcPromptTest, TheEngineStartRegistersThePromptAndTheStopForgetsIt)
{
    // The fixture has already registered the set, and registering twice throws, so both the image
    // and the sets go before the start-up hooks run.
    CommandSet::unregisterPcCommandSet();
    CommandSet::CCommandSet::deleteCommandSets();
    Simulation::CEngineStartup startup;
    CommandSet::addCommandSetStartupHooks(startup);
    startup.runStartup(1);
    EXPECT_NE(CommandSet::CCommandSet::getCommandSet(Device::ePc, "1.0"), nullptr);
    EXPECT_NE(Device::findOsImage(Device::ePc, "1.0"), nullptr);
    startup.runShutdown();
    EXPECT_EQ(Device::findOsImage(Device::ePc, "1.0"), nullptr);
    // Left registered for the fixture, which takes it down again.
    CommandSet::CCommandSet::deleteCommandSets();
    // The sets were deleted just above, so this registration meets no duplicate. The fixture's
    // destructor then finds the state it expects.
    CommandSet::registerPcCommandSet();
}

TEST_F(PcPromptTest, BannerHelpAndUsageTexts)
{
    EXPECT_EQ(screen.take(), "\nCorvalumenix PC Command Line 1.0\nPC>");
    struct CRow
    {
        const char* command;
        std::string output;
    };
    const std::string ping = "Corvalumenix PC Ping\n\nUsage: ping [-n count] target\n\n";
    const std::string tracert = "Corvalumenix PC Tracert\n\nUsage: tracert target\n\n";
    const std::string telnet = "Corvalumenix PC Telnet\n\nUsage: telnet target\n\n";
    const std::string arp = "Corvalumenix PC ARP\nDisplay ARP entries: arp -a\nClear ARP table: arp -d\n\n";
    const std::string netstat = "Corvalumenix Netstat\n\nUsage:\nnetstat [ -? | -r ]\n\n";
    // The rows share one console and run in order, so each one also shows that the row before it
    // left a usable prompt. For the ping count both ends are tried: 0, and 2147483648, which is
    // one more than the largest signed 32-bit integer.
    const CRow rows[] = {
        { "help", kHelp },
        { "?", kHelp },
        { "ping", ping },
        { "ping -?", ping },
        { "ping /?", ping },
        { "tracert", tracert },
        { "tracert -?", tracert },
        { "tracert /?", tracert },
        { "telnet", telnet },
        { "telnet /?", telnet },
        { "telnet -?", telnet },
        { "arp", arp },
        { "arp -?", arp },
        { "arp /?", arp },
        { "ipconfig /?",
            "Corvalumenix PC IP Configuration\n\nUsage:\n"
            "ipconfig { /? | /renew | /release | <IP> <subnet mask> [<default gateway>] }\n\n" },
        { "netstat -?", netstat },
        { "netstat /?", netstat },
        // Refused by the tree: no target, no mask, a count out of range, unknown words, abbreviations.
        { "ping -n 3", "Invalid Command.\n\n" },
        { "ping -n 0 10.0.0.2", "Invalid Command.\n\n" },
        { "ping -n 2147483648 10.0.0.2", "Invalid Command.\n\n" },
        { "ipconfig 10.0.0.1", "Invalid Command.\n\n" },
        { "ipconfig /bogus", "Invalid Command.\n\n" },
        { "dir", "Invalid Command.\n\n" },
        { "t", "Invalid Command.\n\n" },
        { "arp -a -d", "Invalid Command.\n\n" },
        // A test host without TCP cannot open the connection.
        { "telnet 10.0.0.9", "Trying 10.0.0.9 ...\nCould not open connection to the host, on port 23: Connect failed\n" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.command);
        // The screen holds the echoed keys, a line break, the output and a new prompt. For "t"
        // that is "t\nInvalid Command.\n\nPC>".
        EXPECT_EQ(run(row.command), std::string(row.command) + "\n" + row.output + "PC>");
    }
}

TEST_F(PcPromptTest, BlankLinesAndCtrlC)
{
    screen.take();
    const int before = console().getExecHistory().getLineCount();
    type("   \r");
    EXPECT_EQ(screen.take(), "   \nPC>");
    EXPECT_EQ(console().getExecHistory().getLineCount(), before) << "a blank line is not recorded";
    // \x03 is the Ctrl+C character. It has to end the literal, as a hex digit right after it would
    // be read as part of the escape.
    type("ping 10\x03");
    EXPECT_EQ(screen.take(), "ping 10\nPC>");
    EXPECT_EQ(console().getInput(), "");
    type("arp\r");
    // Only "arp" adds a history line. The sum before + 1 also proves that the cancelled "ping 10"
    // was not recorded.
    EXPECT_EQ(console().getExecHistory().getLineCount(), before + 1);
}

} // namespace PcPromptCases
