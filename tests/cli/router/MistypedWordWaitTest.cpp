#include "cli/engine/ConsoleLine.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/devices/TerminalLineDevice.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/support/WiredNetwork.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <string>

// A word that is no command at an EXEC prompt is taken for a host name to telnet to: the console looks it up
// through the unset name server until the look-up gives up, and only then prints the error. The guide's
// command line page tells a student so, and that "no ip domain-lookup" turns the wait off.
namespace MistypedWordWaitCases {

namespace {

const struct {
    int type;
    const char* model;
    const char* name;
    // The keys from the boot to the user prompt, and what they show.
    const char* start;
    const char* opening;
} kDevices[] = {
    { Device::eRouter, "Router-CX", "Router", "\rno\r\r",
        "\n% Please answer 'yes' or 'no'.\nContinue with configuration dialog? [yes/no]: no\n\n\n"
        "Press RETURN to get started!\n\n\n\nRouter>" },
    { Device::eSwitch, "Switch-CX", "Switch", "\r", "\n\nSwitch>" },
};

TEST(MistypedWordWait, TheLookUpHoldsTheConsoleUntilItGivesUpAndNoIpDomainLookupAnswersAtOnce)
{
    ::Test::startWiredEngine();
    for (const auto& kind : kDevices) {
        SCOPED_TRACE(kind.model);
        ::Test::CWiredNetwork network;
        Device::CDevice* device = network.add(kind.type, kind.model, kind.name);
        ASSERT_TRUE(device && network.settle(device));
        auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
        ASSERT_NE(lines, nullptr);
        auto* line = dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0));
        ASSERT_NE(line, nullptr);
        CliTest::CScreen screen;
        line->setDisplay(&screen);
        const std::string host = kind.name;
        CliTest::type(*line, kind.start);
        CliTest::type(*line, "enable\r");
        ASSERT_EQ(screen.take(), std::string(kind.opening) + "enable\n" + host + "#");

        CliTest::type(*line, "shwo\r");
        const std::string asked = screen.take();
        EXPECT_EQ(asked, "shwo\nTranslating \"shwo\"...domain server (255.255.255.255)");
        EXPECT_NE(line->getJob(), nullptr);
        network.time.runFor(9000);
        CliTest::type(*line, "abc");
        network.time.runFor(9000);
        EXPECT_EQ(screen.take(), "") << "still looking after 18 s, the keys not taken";
        EXPECT_NE(line->getJob(), nullptr);
        network.time.runFor(1000);
        const std::string failed = screen.take();
        EXPECT_EQ(failed, "\n% Unknown command or computer name, or unable to find computer address\n\n" + host + "#");
        EXPECT_EQ(line->getJob(), nullptr);

        std::string aborted;
        // Ctrl+C and Ctrl+Shift+6 break off the wait, the prompt on a line of its own.
        for (const char* key : { "\x03", "\x1e" }) {
            CliTest::type(*line, "shwo\r");
            screen.take();
            network.time.runFor(2000);
            CliTest::type(*line, key);
            aborted = screen.take();
            EXPECT_EQ(aborted, " % Name lookup aborted\n" + host + "#");
            EXPECT_EQ(line->getJob(), nullptr);
            network.time.runFor(20000);
            EXPECT_EQ(screen.take(), "") << "nothing of the look-up follows";
        }

        CliTest::type(*line, "configure terminal\r");
        std::string configured = host + "#" + screen.take();
        CliTest::type(*line, "no ip domain-lookup\r");
        const std::string off = screen.take();
        EXPECT_EQ(off, "no ip domain-lookup\n" + host + "(config)#");
        CliTest::type(*line, "end\r");
        configured += off + screen.take();
        CliTest::type(*line, "shwo\r");
        EXPECT_EQ(screen.take(),
            "shwo\nTranslating \"shwo\"\n% Unknown command or computer name, or unable to find computer address\n\n"
                + host + "#")
            << "at once";
        EXPECT_EQ(line->getJob(), nullptr);
        // Names are no longer looked up: a ping to a name fails at once.
        CliTest::type(*line, "ping web\r");
        EXPECT_EQ(screen.take(),
            "ping web\nTranslating \"web\"\n% Unrecognized host or address or protocol not running.\n\n" + host + "#");

        // The command line's page shows the router's screens as they are.
        if (kind.type != Device::eRouter)
            continue;
        QFile file(QStringLiteral(CX_HELP_DIR "/cli.htm"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        const std::string lookup = asked.substr(asked.find('\n') + 1);
        const std::string screens[] = { host + "#" + asked, failed.substr(1), lookup + aborted,
            configured.substr(0, configured.rfind('\n')), "about 18 seconds", "no ip domain-lookup" };
        for (const std::string& shown : screens)
            EXPECT_TRUE(page.contains(QString::fromStdString(shown).toHtmlEscaped())) << "cli.htm lacks: " << shown;
    }
}

} // namespace

} // namespace MistypedWordWaitCases
