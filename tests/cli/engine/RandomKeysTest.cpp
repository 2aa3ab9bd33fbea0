#include "cli/engine/CustomCallBack.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/core/Random.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace RandomKeysCases {

using CommandSet::CLine;

namespace {

class RandomKeysTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    int draw(int bound) { return Util::random() % bound; }

    void typeRandomKeys(CLine& line, int count)
    {
        static const std::string alphabet = "abcdefghijklmnopqrstuvwxyz ABCDEFGH 0123456789/.-:\"!?\t\r\r  sh int fa";
        for (int i = 0; i < count; ++i) {
            const int kind = draw(10);
            if (kind < 6) {
                const char c = alphabet[static_cast<std::size_t>(draw(static_cast<int>(alphabet.size())))];
                line.keyPressed(static_cast<unsigned char>(c), 0);
            } else if (kind == 6) {
                line.keyPressed(draw(32), CommandSet::Key::kCtrl);
            } else if (kind == 7) {
                line.keyPressed(0, draw(6));
            } else if (kind == 8) {
                line.keyPressed(draw(256), draw(1024));
            } else {
                line.keyPressed(draw(3) == 0 ? 13 : 32, 0);
                if (draw(20) == 0)
                    time.runFor(static_cast<std::uint64_t>(draw(40000)));
            }
            ASSERT_LE(line.getInput().size(), static_cast<std::size_t>(CLine::kMaxTypedLength));
            ASSERT_GE(line.getCursorPosition(), -1);
            ASSERT_LT(line.getCursorPosition(), static_cast<int>(line.getInput().size()) + (line.getInput().empty() ? 1 : 0));
            ASSERT_NE(line.getCurrentMode(), nullptr);
        }
    }
};

} // namespace

TEST_F(RandomKeysTest, AnyKeysInAnyModeNeverBreakTheLine)
{
    router.users["admin"] = "pw";
    console().setPassword("lantern", 0);
    std::vector<CommandSet::CCommandMode*> modes = commands.set().getModes();
    for (const auto& [key, set] : CommandSet::CCommandSet::getCommandSets())
        modes.insert(modes.end(), set->getModes().begin(), set->getModes().end());
    for (CLine* line : { static_cast<CLine*>(&console()), &vty(0) }) {
        for (int round = 0; round < 3; ++round) {
            line->setLoginMode(round);
            for (CommandSet::CCommandMode* mode : modes) {
                SCOPED_TRACE(line->getName() + " " + mode->getKeyword() + " " + std::to_string(round));
                line->setCommandMode(mode, round == 1);
                typeRandomKeys(*line, 1500);
                // The engine's interactive states too: paging, questions, passwords.
                line->setCommandMode(mode, false);
                for (int i = 0; i < 40; ++i)
                    line->println(std::string(static_cast<std::size_t>(draw(120)), 'x'));
                line->flushOutput(-1);
                typeRandomKeys(*line, 200);
                line->setCommandMode(mode, false);
                line->addSession(new CliTest::CFakeSession("10.0.0.9"));
                line->setMode("logout", false);
                typeRandomKeys(*line, 200);
                line->closeAllSessions(false);
            }
        }
    }
}

TEST_F(RandomKeysTest, NastyLinesGiveTheirErrorTexts)
{
    const char* lines[] = {
        "line vty 99999999999999999999",
        "line vty -1",
        "clock set 25:00:00 1 jan 2000",
        "interface fa99/99.99",
        "interface fa0//1",
        "interface fa/0",
        "interface fa0/1.",
        "interface fa0/1.4294967296",
        "ip route 1.2.3 4.5.6.7 8.9.10.11",
        "ip route 256.0.0.0 0.0.0.0 1.1.1.1",
        "hostname \"\"",
        "hostname \"unterminated",
        "\"\"\"\"\"\"",
        "////....----",
    };
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        enterMode("global");
        console().getInput().clear();
        type(std::string(text) + "\r");
        type(std::string(text) + "?");
        console().getInput().clear();
        type(std::string(text) + "\t");
        console().getInput().clear();
        EXPECT_NE(console().getCurrentMode(), nullptr);
    }
    router.setHostName("R1");
    enterMode("global");
    console().getInput().clear();
    screen.take();
    type("line vty 99999999999999999999\r");
    EXPECT_EQ(screen.take(),
        "line vty 99999999999999999999\n                    ^\n% Invalid input detected at '^' marker.\n\t\nR1(config)#");
    type(std::string(400, 'q') + "\r");
    EXPECT_NE(screen.take().find("% Invalid input detected at '^' marker."), std::string::npos);
}

// Inputs the seeded streams found, each reduced to its few keys.
TEST_F(RandomKeysTest, ReducedInputsFromTheRandomStreamsKeepTheLineWhole)
{
    struct CCase
    {
        const char* what;
        std::string keys;
        std::string input; // what the line holds after the keys
    };
    const std::string nearlyFull = std::string(249, ' ') + "interf";
    const CCase cases[] = {
        // Tab used to complete past the line's bound of 256 typed characters.
        { "Tab at a nearly full line", nearlyFull + "\t", nearlyFull },
        { "Tab that just fits", std::string(246, ' ') + "interf\t", std::string(246, ' ') + "interface " },
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        enterMode("global");
        console().getInput().clear();
        type(c.keys);
        EXPECT_EQ(console().getInput(), c.input);
        EXPECT_LE(console().getInput().size(), static_cast<std::size_t>(CLine::kMaxTypedLength));
        console().getInput().clear();
    }
}

} // namespace RandomKeysCases
