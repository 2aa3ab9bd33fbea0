/*
 * Types keys into a router's console and compares the screen text to check the logout mode that
 * buildRouterLogoutMode creates, plus a few shared command handlers. The fixture puts that mode
 * and the CLI fixture's other modes into its own command set and makes it the router's current
 * one. The tests then switch lines between modes and type; taking the screen text also empties it,
 * so every comparison starts where the last one ended.
 */
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/sets/LogoutMode.h"
#include "cli/sets/Rommon.h"
#include "cli/sets/ShowCommands.h"
#include "cli/sets/SharedHandlers.h"
#include "engine/core/Random.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace LogoutModeCases {

namespace {

class LogoutModeTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    LogoutModeTest()
    {
        // The test set's own logout mode gives way to the shared one.
        logout.reset(CommandSet::buildRouterLogoutMode(&set));
        set.addMode(logout.get());
        // The shared logout mode is already in the set, so the fixture's mode with the same
        // keyword is skipped; adding it too would leave two modes answering to "logout".
        for (CommandSet::CCommandMode* mode : commands.set().getModes()) {
            if (mode->getKeyword() != "logout")
                set.addMode(mode);
        }
        router.setCurrentCommandSet(&set);
        commands.mode("user").addCommand("version", "")->setEnterHandler(&CommandSet::showVersionCallBack);
        commands.mode("interface").addCommand("leave", "")->setEnterHandler(&CommandSet::extNaclExitCallBack);
    }
    // The set and the logout mode are members and die right after this body, so the router must
    // stop pointing at them first.
    ~LogoutModeTest() override { router.setCurrentCommandSet(nullptr); }

    // Declared before the set, so it is destroyed after the set that was given a raw pointer to
    // it.
    std::unique_ptr<CommandSet::CCommandMode> logout;
    CommandSet::CCommandSet set { "shared" };
};

} // namespace

TEST_F(LogoutModeTest, ExitAnnouncesTheLineAndForgetsTheHistories)
{
    EXPECT_EQ(logout->getPrompt(), "");
    EXPECT_TRUE(logout->getChildren().empty());
    EXPECT_NE(dynamic_cast<CommandSet::CLogoutKeyListener*>(logout->getKeyListener()), nullptr);

    console().setMode("user", false);
    console().showPrompt();
    type("show\rexit\r");
    EXPECT_EQ(screen.take(),
        "R1>show\nR1>exit\n" + std::string(9, '\n') + "R1 con0 is now available\n\n" + std::string(5, '\n')
            + "Press RETURN to get started.\n\n" + std::string(10, '\n'));
    EXPECT_EQ(console().getCurrentModeName(), "logout");
    EXPECT_EQ(console().getExecHistory().getLineCount(), 0);
    EXPECT_EQ(console().getConfigHistory().getLineCount(), 0);
    // Letters, the up arrow and Ctrl-C print nothing while logged out; it takes Return to bring
    // the user prompt back.
    type("abc{up}\x03");
    EXPECT_EQ(screen.take(), "");
    type("\r");
    EXPECT_EQ(screen.take(), "\n\nR1>");
    type("{up}");
    EXPECT_EQ(console().getInput(), "");

    // After boot the login prompt skips the announcement.
    console().printLoginPrompt();
    EXPECT_EQ(screen.take(), "\nPress RETURN to get started!\n\n");
}

TEST_F(LogoutModeTest, TheSharedHandlersAnswerInTheSharedSet)
{
    console().setMode("user", false);
    // A set that is no image has no version text to show.
    type("version\r");
    EXPECT_EQ(screen.take(), "version\nR1>");
    console().setMode("interface", false);
    type("leave\r");
    EXPECT_EQ(screen.take(), "leave\nR1(config)#");
    CommandSet::rommonEnterCallBack(console());
    EXPECT_EQ(screen.take(), "");
}

TEST_F(LogoutModeTest, AnyKeysInEveryModeOfTheSharedSet)
{
    console().setLoginMode(2);
    for (CommandSet::CCommandMode* mode : set.getModes()) {
        SCOPED_TRACE(mode->getKeyword());
        for (CommandSet::CLine* line : { static_cast<CommandSet::CLine*>(&console()), &vty(1) }) {
            line->setCommandMode(mode, false);
            for (int i = 0; i < 800; ++i) {
                // One pick in six is Return, one is a key without a character, and the other four
                // are a random character with or without Ctrl.
                const int pick = Util::random() % 6;
                if (pick == 0)
                    line->keyPressed(13, 0);
                else if (pick == 1)
                    line->keyPressed(0, Util::random() % 6);
                else
                    line->keyPressed(Util::random() % 256, (Util::random() % 2) * CommandSet::Key::kCtrl);
                // Simulated time moves on at i = 0, 200, 400 and 600, so timed work can run
                // between the keys of a mode.
                if (i % 200 == 0)
                    time.runFor(31000);
                ASSERT_LE(line->getInput().size(), 256u);
                ASSERT_NE(line->getCurrentMode(), nullptr);
            }
        }
    }
}

} // namespace LogoutModeCases
