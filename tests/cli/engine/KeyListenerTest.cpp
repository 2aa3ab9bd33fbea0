/*
 * Covers ordinary typing on a line: editing in place, recalling earlier commands, leaving
 * configuration with control keys, and recording executed lines in the command log. Keys are sent
 * through the line's listener, and both the input buffer and the screen are checked, since the two
 * have to stay in step. The log is a single shared instance that keeps its entries between tests,
 * so each test that uses it clears and enables it first, then clears and disables it at the end.
 */
#include "cli/engine/History.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace KeyListenerCases {

using CommandSet::CCommandHistory;
using CommandSet::CCommandLog;

namespace {

class KeyListenerTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    // Starts from empty input and a new prompt. The prompt is gone from the next take() but
    // remains in text(), which is why lastScreenLine() includes it.
    void at(const std::string& mode)
    {
        enterMode(mode);
        console().getInput().clear();
        console().showPrompt();
        screen.take();
    }
    std::string lastScreenLine() const
    {
        const std::string all = screen.text();
        // Without a newline on the screen rfind gives npos, and adding 1 wraps to 0, so the whole
        // text is returned.
        return all.substr(all.rfind('\n') + 1);
    }
};

} // namespace

TEST_F(KeyListenerTest, EditingKeysMoveTheCursorAndEditInPlace)
{
    at("enable");
    // Two steps left from the end of "show" put the cursor at 2. The "x" goes in there and moves
    // it to 3, which is screen column 6 after the three characters of "R1#".
    type("show{left}{left}x");
    EXPECT_EQ(console().getInput(), "shxow");
    EXPECT_EQ(console().getCursorPosition(), 3);
    EXPECT_EQ(lastScreenLine(), "R1#shxow");
    EXPECT_EQ(screen.column(), 6);
    type("\b");
    EXPECT_EQ(console().getInput(), "show");
    EXPECT_EQ(lastScreenLine(), "R1#show");
    EXPECT_EQ(screen.column(), 5);

    // Ctrl-A moves to the start, leaving the screen cursor just after the prompt, at column 3.
    type("\x01");
    EXPECT_EQ(console().getCursorPosition(), 0);
    EXPECT_EQ(screen.column(), 3);
    // Backspace, Ctrl-B, Ctrl-U and left act on what lies before the cursor, so at the start they
    // change nothing.
    type("\b\x02\x15{left}");
    EXPECT_EQ(console().getInput(), "show");
    EXPECT_EQ(console().getCursorPosition(), 0);
    type("\x05");
    // The end of the line is reported as -1, not as the length 4. On the screen that is column 3 +
    // 4 = 7.
    EXPECT_EQ(console().getCursorPosition(), -1);
    EXPECT_EQ(screen.column(), 7);
    type("{right}\x06");
    EXPECT_EQ(console().getCursorPosition(), -1);

    // Ctrl-U deletes just the part before the cursor: with the cursor at 2 in "show", "ow"
    // remains. From the end it empties the line.
    type("{left}{left}\x15");
    EXPECT_EQ(console().getInput(), "ow");
    EXPECT_EQ(console().getCursorPosition(), 0);
    EXPECT_EQ(lastScreenLine(), "R1#ow");
    type("\x05\x15");
    EXPECT_EQ(console().getInput(), "");
    EXPECT_EQ(lastScreenLine(), "R1#");

    // Control keys without a meaning and bytes above 126 are ignored; a line holds at most 256 characters.
    type("\x07\x7f\x80\xff");
    EXPECT_EQ(console().getInput(), "");
    type(std::string(300, 'a'));
    EXPECT_EQ(console().getInput().size(), 256u);
}

TEST_F(KeyListenerTest, HistoryRecallsEarlierLinesAndWhatWasBeingTyped)
{
    at("enable");
    // Lines that start with "!" are kept in the history too. The second "!b" in a row is not
    // stored again, so going up gives "!c", "!b", "!a". The unfinished "xy" is set aside while
    // recalling.
    type("!a\r!b\r!b\r!c\rxy");
    type("{up}");
    EXPECT_EQ(console().getInput(), "!c");
    EXPECT_EQ(lastScreenLine(), "R1#!c");
    // Ctrl-P works like the up key, and Ctrl-N further down like the down key.
    type("\x10");
    EXPECT_EQ(console().getInput(), "!b");
    type("{up}");
    EXPECT_EQ(console().getInput(), "!a");
    // At the oldest line another step up stays where it is.
    type("{up}");
    EXPECT_EQ(console().getInput(), "!a");
    type("{down}");
    EXPECT_EQ(console().getInput(), "!b");
    type("\x0e");
    EXPECT_EQ(console().getInput(), "!c");
    // Going down past the newest line brings back the text that was being typed.
    type("{down}");
    EXPECT_EQ(console().getInput(), "xy");
    EXPECT_EQ(lastScreenLine(), "R1#xy");

    // Configuration modes keep their own history.
    console().getInput().clear();
    type("conf t\r");
    type("{up}");
    EXPECT_EQ(console().getInput(), "");
}

TEST_F(KeyListenerTest, HistoryHoldsItsSize)
{
    CCommandHistory history(2);
    for (const char* line : { "a", "b", "c" })
        history.add(line);
    // With room for two, adding "c" pushed out "a".
    EXPECT_EQ(history.getLineCount(), 2);
    EXPECT_EQ(history.previous(""), "c");
    EXPECT_EQ(history.previous(""), "b");
    EXPECT_EQ(history.previous(""), "b");
    // Shrinking drops the oldest lines, so "c" is the one that stays. With size 0 even new lines
    // are not kept.
    history.setSize(1);
    EXPECT_EQ(history.getLineCount(), 1);
    EXPECT_EQ(history.getLineAt(0), "c");
    history.setSize(0);
    history.add("d");
    EXPECT_EQ(history.getLineCount(), 0);
    history.setSize(3);
    history.add("e");
    // Clearing removes the lines but leaves the size at 3.
    history.clear();
    EXPECT_EQ(history.getLineCount(), 0);
    EXPECT_EQ(history.getSize(), 3);
}

TEST_F(KeyListenerTest, CtrlCAndCtrlZLeaveConfiguration)
{
    at("global");
    // In configuration Ctrl-C discards the typed text, reports the configuration and returns to
    // enable mode. In enable mode it just discards the text.
    type("conf\x03");
    EXPECT_EQ(screen.take(), "conf\n%SYS-5-CONFIG_I: Configured from console by console\nR1#");
    EXPECT_EQ(console().getCurrentModeName(), "enable");
    type("abc\x03");
    EXPECT_EQ(screen.take(), "abc\nR1#");
    EXPECT_EQ(console().getInput(), "");
    at("interface");
    // Ctrl-Z is echoed as "^Z" and leads from interface mode straight to enable mode, without a
    // stop in global mode.
    type("x\x1a");
    EXPECT_EQ(screen.take(), "x^Z\n%SYS-5-CONFIG_I: Configured from console by console\nR1#");
    at("user");
    // Outside configuration Ctrl-Z ends the entry without the configuration message, and the line
    // stays in user mode.
    type("ab\x1a");
    EXPECT_EQ(screen.take(), "ab^Z\nR1>");
}

TEST_F(KeyListenerTest, ExecutedLinesEnterTheCommandLog)
{
    CCommandLog& log = CCommandLog::instance();
    log.clear();
    log.setEnabled(true);
    at("enable");
    // Of the four lines, the one made of blanks is not logged. The remark and the unknown "zzz"
    // are, which makes three entries.
    type("show\r! a note\r   \rzzz\r");
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].m_device, QStringLiteral("R1"));
    EXPECT_EQ(entries[0].m_promptText, "R1#");
    EXPECT_EQ(entries[0].m_command, "show");
    EXPECT_EQ(entries[1].m_command, "! a note");
    EXPECT_EQ(entries[2].m_command, "zzz");
    at("pc");
    type("ipconfig\r");
    EXPECT_EQ(log.size(), 4u);

    log.setEnabled(false);
    at("enable");
    type("show\r");
    EXPECT_EQ(log.size(), 4u);

    // Lines typed in a window and lines arriving over telnet append from two threads.
    log.clear();
    log.setEnabled(true);
    const auto append = [&log] {
        for (int i = 0; i < 500; ++i) {
            // Each thread reads the list between its own additions, so reading overlaps with the
            // other thread's writing as well.
            log.add(CommandSet::CCommandLogEntry({}, QStringLiteral("R"), "R#", "x"));
            (void)log.entries().size();
        }
    };
    std::thread other(append);
    append();
    other.join();
    // The other thread has been joined by now, so the total must be 2 x 500 with no entry lost.
    EXPECT_EQ(log.size(), 1000u);
    log.clear();
    log.setEnabled(false);
}

TEST_F(KeyListenerTest, TheCommandLogKeepsTheMostRecentEntries)
{
    CCommandLog& log = CCommandLog::instance();
    log.clear();
    log.setEnabled(true);
    const std::size_t extra = 3;
    // Adds three entries more than fit. Numbers 0, 1 and 2 are pushed out, so the log runs from
    // "3" to "100002".
    for (std::size_t i = 0; i < CCommandLog::kMaxEntries + extra; ++i)
        log.add(CommandSet::CCommandLogEntry({}, QStringLiteral("R"), "R#", std::to_string(i)));
    EXPECT_EQ(CCommandLog::kMaxEntries, 100'000u);
    ASSERT_EQ(log.size(), CCommandLog::kMaxEntries);
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), CCommandLog::kMaxEntries);
    EXPECT_EQ(entries.front().m_command, std::to_string(extra)) << "the oldest entries went";
    EXPECT_EQ(entries.back().m_command, std::to_string(CCommandLog::kMaxEntries + extra - 1));
    at("enable");
    type("show\r");
    // On a full log a further command takes the place of the oldest entry, so the size stays the
    // same.
    EXPECT_EQ(log.size(), CCommandLog::kMaxEntries);
    EXPECT_EQ(log.entries().back().m_command, "show");
    log.clear();
    log.setEnabled(false);
}

} // namespace KeyListenerCases
