/*
 * Powers on a switch that stays in its boot loader and types loader commands at it, comparing the
 * answers with the exact screen text. The fixture makes its own simulation current for the life of
 * the switch and puts the earlier one back afterwards. Tests drop the power-on text first and then
 * type; the last one lets simulated time run until the image has come up.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/core/Simulation.h"
#include "engine/devices/OsImage.h"
#include "engine/devices/Switch.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/SimTime.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SwitchRommonCases {

namespace {

// A catalogue switch whose register's boot field is 0: it stops in its boot loader at power-on.
class SwitchBootLoader : public ::testing::Test
{
protected:
    // The engine is started and the simulation made current before the switch is created. The
    // register has to be 0 before the power goes on, because the boot that follows acts on it. The
    // run of simulated time then brings the loader to its prompt.
    SwitchBootLoader()
        : m_previous(Simulation::getSimulation())
    {
        ::Test::startWiredEngine();
        Simulation::setSimulation(&simulation);
        sw.reset(dynamic_cast<Device::CSwitch*>(Device::createDevice(Device::eSwitch, "7134-86")));
        console = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
        console->setDisplay(&screen);
        sw->setConfigRegister(0);
        sw->setPower(true);
        time.runFor(15000);
    }
    ~SwitchBootLoader() override
    {
        // The console lets go of the screen first. The switch is then destroyed by hand, while its
        // own simulation is still the current one; left to the members' own destruction, it would
        // go only after the switch back.
        console->setDisplay(nullptr);
        sw.reset();
        Simulation::setSimulation(m_previous);
    }
    // Returns the echo of the line, the answer and the next prompt as one string.
    std::string run(const std::string& line)
    {
        CliTest::type(*console, line + "\r");
        return screen.take();
    }

    ::Test::CSimTime time;
    Simulation::CSimulation simulation;
    CliTest::CScreen screen;
    std::unique_ptr<Device::CSwitch> sw;
    // Points into the switch that sw owns, so it is valid only until sw is reset.
    CommandSet::CConsoleLine* console = nullptr;

private:
    Simulation::CSimulation* m_previous;
};

TEST_F(SwitchBootLoader, TakesOneWordCommandsAtItsFixedPrompt)
{
    ASSERT_EQ(console->getCurrentModeName(), "rommon");
    screen.take();
    // An empty line is no error: it just brings the prompt again.
    EXPECT_EQ(run(""), "\nswitch: ");
    // A word of the form name=value stores a variable and answers nothing; "set" alone then lists
    // what is stored.
    EXPECT_EQ(run("IP_ADDRESS=10.0.0.1"), "IP_ADDRESS=10.0.0.1\nswitch: ");
    EXPECT_EQ(sw->getRommonVariable("IP_ADDRESS"), "10.0.0.1");
    EXPECT_EQ(run("set"), "set\nIP_ADDRESS=10.0.0.1\nswitch: ");
    struct CCase
    {
        const char* typed;
        const char* answer;
    };
    const std::vector<CCase> cases = {
        // The switch has no configuration register utility nor TFTP download: the words are unknown commands.
        { "confreg", "monitor: command \"confreg\" not found\n" },
        { "tftpdnld", "monitor: command \"tftpdnld\" not found\n" },
        { "=5", "monitor: command \"=5\" not found\n" },
        // The catch-all takes one word: a second one is no command at all.
        { "A=B C", "Invalid Command.\n\n" },
        { "unset FOO", "unset: \"FOO\" does not exist\n" },
        { "unset", "usage: unset name\n" },
        { "unset IP_ADDRESS", "" },
    };
    // The cases share one loader and run in order. The last one removes the IP_ADDRESS set above,
    // which the count after the loop relies on.
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(run(c.typed), std::string(c.typed) + "\n" + c.answer + "switch: ");
    }
    // Zero also proves that the refused "=5" and "A=B C" stored nothing.
    EXPECT_EQ(sw->getRommonVariableCount(), 0);
    EXPECT_EQ(sw->getRommonVariable("A"), "");
}

TEST_F(SwitchBootLoader, HelpListsTheLoadersCommands)
{
    screen.take();
    // The names are right-aligned in 12 columns, the two leading blanks of flash_init included.
    const std::string list = "           ? -- Present list of available commands\n"
                             "        boot -- Load and boot an executable image\n"
                             "         dir -- List files in directories\n"
                             "  flash_init -- Initialize flash filesystem(s)\n"
                             "        help -- Present list of available commands\n"
                             "       reset -- Reset the system\n"
                             "         set -- Set or display environment variables\n"
                             "       unset -- Unset one or more environment variables\n";
    EXPECT_EQ(run("help"), "help\n" + list + "switch: ");
    EXPECT_EQ(run("?"), "?\n" + list + "switch: ");
}

TEST_F(SwitchBootLoader, BootLoadsTheSwitchsImage)
{
    screen.take();
    // The keys are typed without taking the screen, so that the text printed while time runs
    // collects in one piece.
    CliTest::type(*console, "boot\r");
    time.runFor(20000);
    // Only the closing invitation is searched for, as it stands among other boot messages.
    EXPECT_NE(screen.take().find("Press RETURN to get started!"), std::string::npos);
    ASSERT_NE(sw->getCurrentImage(), nullptr);
    EXPECT_TRUE(sw->getCurrentImage()->isImage());
}

} // namespace

} // namespace SwitchRommonCases
