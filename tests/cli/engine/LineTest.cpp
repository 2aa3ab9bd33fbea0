/*
 * Checks the line itself: the defaults of console and virtual lines, the output queue with its
 * paging and suppression, prompt building, mode changes, settings that override one another, and
 * reset. Output is queued first and reaches the screen when flushed, so these tests print, flush
 * and then take the screen text. Settings are judged mostly by comparing a changed virtual line
 * with an untouched one.
 */
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/engine/Type7.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace LineCases {

using CommandSet::CLine;

namespace {

class LineTest : public ::testing::Test, public CliTest::CCliFixture
{
};

} // namespace

TEST_F(LineTest, DevicesGetTheEngineLinesWithTheirDefaults)
{
    // One console and five virtual lines, numbered 0 to 4. The test stops if the count is off,
    // because the lines are then fetched by number.
    ASSERT_EQ(router.getLineCount(), 6);
    EXPECT_EQ(console().getName(), "con0");
    EXPECT_TRUE(console().isShowDeviceMessages());
    EXPECT_EQ(console().getStopBits(), "1");
    EXPECT_EQ(console().getLoginMode(), 0);
    auto& vty2 = vty(2);
    EXPECT_EQ(vty2.getName(), "vty2");
    EXPECT_EQ(vty2.getStopBits(), "2");
    EXPECT_EQ(vty2.getLoginMode(), 1);
    EXPECT_FALSE(vty2.isShowDeviceMessages());
    EXPECT_EQ(vty2.getSpeed(), 9600u);
    EXPECT_EQ(vty2.getDataBits(), 8);
    EXPECT_EQ(vty2.getParity(), 2);
    EXPECT_EQ(vty2.getHistorySize(), 10);
    EXPECT_EQ(vty2.getDirectory(), "flash:");
    // Equality is about settings, so two virtual lines at their defaults match, while the console
    // differs, for instance in stop bits and login mode.
    EXPECT_TRUE(vty(0).equals(vty(4)));
    EXPECT_FALSE(vty(0).equals(console()));
}

TEST_F(LineTest, QueuedOutputIsPagedWithMore)
{
    enterMode("enable");
    CLine& line = console();
    // The queue keeps an entry for the line being written, so it holds one empty entry even when
    // there is nothing to print.
    ASSERT_EQ(line.getOutputQueue().size(), 1u);
    line.println("a");
    line.flushOutput(-1);
    EXPECT_EQ(screen.take(), "a\n");
    ASSERT_EQ(line.getOutputQueue().size(), 1u);
    EXPECT_EQ(line.getOutputQueue().front(), "");

    for (int i = 1; i <= 30; ++i) {
        // The colour changes are queued among the text but do not count as lines: the page still
        // holds 22 of them. The screen records both changes separately.
        if (i == 5)
            line.printHighlightColor();
        if (i == 6)
            line.printNormalColor();
        line.println("line " + std::to_string(i));
    }
    line.flushOutput(-1);
    std::string expected;
    for (int i = 1; i <= 22; ++i)
        expected += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(screen.take(), expected + " --More-- ");
    EXPECT_EQ(line.getKeyListener(), CommandSet::CMoreKeyListener::getInstance());
    EXPECT_EQ(screen.colors.size(), 2u);

    // Throws away the 8 lines still waiting behind the first page.
    line.discardOutput();
    line.print("abc");
    line.printStop();
    // The three entries are "abc", the stop, and a new empty entry for what comes next.
    ASSERT_EQ(line.getOutputQueue().size(), 3u);
    line.println("after");
    // The flush above left the paging listener in place. It is removed so that this flush starts
    // on a line that is not waiting for a key.
    line.setKeyListener(nullptr);
    line.flushOutput(-1);
    // A requested stop holds back "after" although the page is far from full.
    EXPECT_EQ(screen.take(), "abc\n --More-- ");

    line.discardOutput();
    // Text without a line end is flushed as it stands, with no newline added.
    line.print("open");
    line.flushOutput(-1);
    EXPECT_EQ(screen.take(), "open");

    // A user's text that spells a marker, as a banner line may, is printed as text.
    line.discardOutput();
    for (const char* text : { "[{MORE}]", "[{COLOR}]GRAY", "after" })
        line.println(text);
    line.flushOutput(-1);
    EXPECT_EQ(screen.take(), "[{MORE}]\n[{COLOR}]GRAY\nafter\n");
}

TEST_F(LineTest, SuppressedOutputIsLost)
{
    enterMode("user");
    CLine& line = console();
    // Output is dropped at the moment it is written, not held back: flushing after suppression is
    // lifted still prints nothing.
    line.setOutputSuppressed(true);
    line.println("hidden");
    line.printStop();
    line.showPrompt();
    line.flushOutput(-1);
    line.setOutputSuppressed(false);
    line.flushOutput(-1);
    EXPECT_EQ(screen.take(), "");
}

TEST_F(LineTest, PromptsKeepTheirModeSuffixWithinThirtyCharacters)
{
    router.setHostName(std::string(40, 'h'));
    enterMode("interface");
    // The suffix "(config-if)#" takes 12 of the 30 characters, so the 40-letter host name is cut
    // to 18. "Router" needs 6 + 12 = 18 in all and is left whole.
    EXPECT_EQ(console().getPrompt(), std::string(18, 'h') + "(config-if)#");
    EXPECT_EQ(console().getPrompt().size(), 30u);
    router.setHostName("Router");
    enterMode("interface");
    EXPECT_EQ(console().getPrompt(), "Router(config-if)#");
    enterMode("rommon");
    EXPECT_EQ(console().getPrompt(), "rommon 1 > ");
}

TEST_F(LineTest, AnUnknownModeNameKeepsTheLineInItsMode)
{
    enterMode("enable");
    CommandSet::CKeyListener* listener = console().getKeyListener();
    // Mode names are matched with their case, so "Enable" is as unknown as the empty name. The
    // line keeps its mode and its listener and still runs commands.
    console().setMode("Enable", false);
    console().setMode("", false);
    EXPECT_EQ(console().getCurrentModeName(), "enable");
    EXPECT_EQ(console().getKeyListener(), listener);
    type("show\r");
    EXPECT_EQ(CliTest::calls().words.size(), 1u);
}

TEST_F(LineTest, SettingsThatExcludeEachOther)
{
    CLine& line = vty(0);
    line.setAccessClassIn(5);
    line.setAccessClassInName("guard");
    // An access list is given by number or by name, and setting one clears the other. A number of
    // 0 means none is set.
    EXPECT_EQ(line.getAccessClassIn(), 0u);
    EXPECT_EQ(line.getAccessClassInName(), "guard");
    line.setAccessClassIn(5);
    EXPECT_EQ(line.getAccessClassInName(), "");
    line.setAccessClassOutName("out");
    line.setAccessClassOut(7);
    EXPECT_EQ(line.getAccessClassOutName(), "");

    line.setHistorySize(4);
    // Turning history off shrinks both histories to 0, but the line remembers the 4 and gives it
    // back when history is turned on.
    line.setHistoryEnabled(false);
    EXPECT_EQ(line.getExecHistory().getSize(), 0);
    EXPECT_EQ(line.getConfigHistory().getSize(), 0);
    line.setHistoryEnabled(true);
    EXPECT_EQ(line.getExecHistory().getSize(), 4);
    EXPECT_EQ(line.getConfigHistory().getSize(), 4);

    std::string encoded;
    ASSERT_TRUE(CommandSet::encodeType7Password("secret", encoded));
    // The second argument tells how the text is stored: 7 for encoded, 0 for plain.
    line.setPassword(encoded, 7);
    EXPECT_EQ(line.getClearPassword(), "secret");
    line.setPassword("plain", 0);
    EXPECT_EQ(line.getClearPassword(), "plain");
    // A malformed or oversized encoded text decodes to nothing instead of running past the key table.
    line.setPassword("00" + std::string(2000, '4'), 7);
    EXPECT_EQ(line.getClearPassword(), "");
    EXPECT_FALSE(line.equals(vty(1)));

    line.reset();
    EXPECT_TRUE(line.equals(vty(1)));
    // Reset returns to the defaults of a virtual line, not to the console's value of "1".
    EXPECT_EQ(line.getStopBits(), "2");
}

TEST_F(LineTest, ResetKeepsModeAndQueueButDropsListenerAndTypedText)
{
    enterMode("enable");
    console().getInput() = "half typed";
    console().print("queued");
    // Login state is set to a value the test can recognise, because reset must leave it alone
    // along with the mode and the queue.
    console().setLoginState(1);
    console().reset();
    EXPECT_EQ(console().getCurrentModeName(), "enable");
    EXPECT_EQ(console().getInput(), "");
    EXPECT_EQ(console().getKeyListener(), nullptr);
    EXPECT_EQ(console().getOutputQueue().back(), "queued");
    EXPECT_EQ(console().getLoginState(), 1);
    // Without a listener nobody takes the key, so the input stays empty until a mode is set again.
    type("x");
    EXPECT_EQ(console().getInput(), "");
}

} // namespace LineCases
