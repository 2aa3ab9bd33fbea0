/*
 * Drives the key listeners that take over a line while it is not reading ordinary commands:
 * paging, confirmation, dialogues, passwords, the ROM monitor, telnet, a busy line and booting. A
 * test puts the line in a mode, attaches a listener and, where needed, a callback or a job, and
 * then types keys. Results are read from the screen, from the answers a dialogue recorded, or from
 * the counters of a fake session. When an exchange ends, the line must be back with the key
 * listener of its mode.
 */
#include "cli/engine/CustomCallBack.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "tests/cli/engine/CliTestSupport.h"

#include <gtest/gtest.h>

namespace InteractiveCases {

using CommandSet::CCustomCallBack;
using CommandSet::CLine;

namespace {

class InteractiveTest : public ::testing::Test, public CliTest::CCliFixture
{
protected:
    // Leaves the line with empty input and a new prompt. take() hands over the output since the
    // last take, while text() keeps the whole screen, so the prompt still shows up in checks on
    // text().
    void at(const std::string& mode)
    {
        enterMode(mode);
        console().getInput().clear();
        console().showPrompt();
        screen.take();
    }
};

// Builds the text of the numbered lines from first to last, both included, which is the form "show
// many" prints them in.
std::string lines(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// "Proceed? [confirm]": reports the answer and gives the line back to its mode.
class CQuestion : public CCustomCallBack
{
public:
    using CCustomCallBack::CCustomCallBack;
    void prompt() override { getLine().write("Proceed? [confirm]"); }
    void handleInput() override { done("confirmed"); }
    void cancel() override { done("cancelled"); }

private:
    void done(const std::string& answer)
    {
        CLine& line = getLine();
        line.println("");
        line.println(answer);
        // Setting the mode the line is already in hands the keys back to that mode's own listener,
        // which the table test checks after each answer.
        line.setCommandMode(line.getCurrentMode(), true);
        line.showPrompt();
    }
};

// A dialogue of several steps; each step installs its successor from its own input handler and goes on
// using itself afterwards.
class CSteps : public CCustomCallBack
{
public:
    CSteps(CLine& line, int step, std::vector<std::string>& answers)
        : CCustomCallBack(line)
        , m_step(step)
        , m_answers(answers)
    {
    }
    void prompt() override
    {
        getLine().setPrompt("Step " + std::to_string(m_step) + ": ");
        getLine().getInput().clear();
        getLine().showPrompt();
    }
    void handleInput() override
    {
        // The line and a copy of the entry are taken first, because the next step's prompt()
        // clears the input before this handler has finished.
        CLine& line = getLine();
        const std::string entry = line.getInput();
        if (m_step < 3) {
            auto* next = new CSteps(line, m_step + 1, m_answers);
            // The successor is installed before it prompts, so that the next key typed already
            // belongs to it. The key listener stays the same for all steps.
            line.setCustomCallBack(next);
            next->prompt();
        } else {
            // Step 3 is the last. It removes the callback and gives the line back to its mode
            // before showing the ordinary prompt.
            line.setCustomCallBack(nullptr);
            line.setCommandMode(line.getCurrentMode(), true);
            line.getInput().clear();
            line.showPrompt();
        }
        // Still this step's own members, after it was replaced.
        m_answers.push_back(std::to_string(m_step) + "=" + entry);
    }
    // Records the key but leaves the step installed, so the dialogue goes on: Ctrl-C at step 3
    // gives "cancel 3", and the same step then still takes its entry.
    void cancel() override { m_answers.push_back("cancel " + std::to_string(m_step)); }

private:
    int m_step;
    // Refers to the test's own vector, which therefore has to outlive the dialogue.
    std::vector<std::string>& m_answers;
};

} // namespace

TEST_F(InteractiveTest, MoreWaitsForSpaceEnterOrAnyOtherKey)
{
    at("enable");
    type("show many\r");
    // The command prints 30 lines, of which 22 fit before the line stops and waits.
    EXPECT_EQ(screen.text(), "R1#show many\n" + lines(1, 22) + " --More-- ");
    EXPECT_EQ(console().getKeyListener(), CommandSet::CMoreKeyListener::getInstance());
    type("\r");
    EXPECT_EQ(screen.text(), "R1#show many\n" + lines(1, 23) + " --More-- ");
    // The "a" ends the paging and is used up by it. The remaining "bc" already goes to the command
    // prompt as typed text.
    type("abc");
    EXPECT_EQ(screen.text(), "R1#show many\n" + lines(1, 23) + "\nR1#bc");
    EXPECT_EQ(console().getKeyListener(), console().getCurrentMode()->getKeyListener());
    EXPECT_EQ(console().getInput(), "bc");

    console().getInput().clear();
    at("enable");
    screen.take();
    // A space shows the next page. With 22 lines printed, the last 8 fit, so the prompt follows
    // without another stop.
    type("show many\r ");
    EXPECT_EQ(screen.take(), "show many\n" + lines(1, 30) + "R1#");
    EXPECT_EQ(console().getKeyListener(), console().getCurrentMode()->getKeyListener());
}

TEST_F(InteractiveTest, ConfirmTakesEnterAndYesAndCancelsOnAnythingElse)
{
    struct CRow
    {
        const char* key;
        const char* screen;
    };
    // The answer is echoed before the newline that done() prints. Enter echoes as a newline of its
    // own, which gives the empty line in the third row, and Ctrl-C echoes nothing.
    const CRow rows[] = {
        { "Y", "Proceed? [confirm]Y\nconfirmed\nR1#" },
        { "y", "Proceed? [confirm]y\nconfirmed\nR1#" },
        { "\r", "Proceed? [confirm]\n\nconfirmed\nR1#" },
        { "n", "Proceed? [confirm]n\ncancelled\nR1#" },
        { "\x03", "Proceed? [confirm]\ncancelled\nR1#" },
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.key);
        at("enable");
        auto* question = new CQuestion(console());
        console().setCustomCallBack(question);
        question->prompt();
        console().setKeyListener(CommandSet::CConfirmKeyListener::getInstance());
        type(row.key);
        EXPECT_EQ(screen.take(), row.screen);
        EXPECT_EQ(console().getKeyListener(), console().getCurrentMode()->getKeyListener());
    }
    // Without a callback the key has nothing to answer.
    console().setCustomCallBack(nullptr);
    console().setKeyListener(CommandSet::CConfirmKeyListener::getInstance());
    // Nothing is compared here: the test passes if both keys are handled without a callback.
    type("y\r");
}

TEST_F(InteractiveTest, ADialogueMayInstallItsSuccessorFromItsOwnInputHandler)
{
    at("enable");
    std::vector<std::string> answers;
    auto* first = new CSteps(console(), 1, answers);
    console().setCustomCallBack(first);
    console().setKeyListener(CommandSet::CCustomCommandLineKeyListener::getInstance());
    first->prompt();
    type("alpha\rbeta\r\x03gamma\r");
    EXPECT_EQ(answers, (std::vector<std::string> { "1=alpha", "2=beta", "cancel 3", "3=gamma" }));
    EXPECT_EQ(screen.take(), "Step 1: alpha\nStep 2: beta\nStep 3: gamma\nR1#");
    EXPECT_EQ(console().getCustomCallBack(), nullptr);
}

TEST_F(InteractiveTest, PasswordsAreTypedWithoutEcho)
{
    at("enable");
    std::vector<std::string> answers;
    // Starting at step 3 makes this a dialogue with a single entry, which ends on the first Enter.
    auto* dialogue = new CSteps(console(), 3, answers);
    console().setCustomCallBack(dialogue);
    console().setKeyListener(CommandSet::CPasswordKeyListener::getInstance());
    dialogue->prompt();
    screen.take();
    // Ctrl-C does not cancel here and the history keys bring nothing in: the one answer recorded
    // comes from Enter. The screen receives just the newline of that Enter, although characters
    // were inserted and deleted.
    type("ab\bc{up}{down}\x03{left}{left}Z{right}{right}{right}\b\r");
    EXPECT_EQ(answers, (std::vector<std::string> { "3=aZc" }));
    EXPECT_EQ(screen.take(), "\nR1#");
}

TEST_F(InteractiveTest, TheRomMonitorRunsFullKeywordsAndCountsItsCommands)
{
    // The "!" in the prompt text stands for the command count, so a count of 4 prints as "rommon 4
    // > ".
    router.rommon["PS1"] = "rommon ! > ";
    router.rommonCount = 3;
    at("rommon");
    // A command that is not found still raises the count, here from 3 to 4, whereas the empty
    // Enter that follows does not.
    type("xyz\r");
    EXPECT_EQ(screen.take(), "xyz\nmonitor: command \"xyz\" not found\nrommon 4 > ");
    type("\r");
    EXPECT_EQ(screen.take(), "\nrommon 4 > ");
    EXPECT_EQ(router.rommonCount, 4u);
    // The monitor does not complete abbreviations, so "bo" is not taken for "boot". "confreg" is
    // known but unsupported, and both attempts are counted.
    type("bo\rconfreg\r");
    EXPECT_EQ(screen.take(),
        "bo\nmonitor: command \"bo\" not found\nrommon 5 > confreg\n% This command is not supported by "
        "Corvalumenix.\nrommon 6 > ");
    type("boot\r");
    EXPECT_EQ(CliTest::calls().words.size(), 1u);
    // The question mark is plain text here and brings up no help. Ctrl-C drops the entry and
    // repeats the prompt with the same number.
    type("a b?\x03");
    EXPECT_EQ(screen.take(), "boot\nrommon 7 > a b?\nrommon 7 > ");
    // The prompt text is looked up each time it is shown, so removing the variables changes the
    // very next prompt.
    router.rommon.clear();
    type("reset\r");
    EXPECT_EQ(screen.take(), "reset\n$$ ");
}

TEST_F(InteractiveTest, TelnetKeysGoToTheFarEndAndCtrlCaretXSuspends)
{
    at("enable");
    CliTest::CFakeSession session;
    // Unlike the listeners fetched with getInstance(), this one is created for a particular
    // session.
    CommandSet::CTelnetKeyListener listener(&session);
    console().setJob(&session);
    console().setKeyListener(&listener);
    // Ctrl-^ followed by "x" ends the session's turn on the line, and neither key is sent to the
    // far end.
    type("\x1ex");
    EXPECT_EQ(session.finishes, 1);
    EXPECT_EQ(session.sent, "");
    // The literal is split because "\x1ea" would be read as one longer hexadecimal escape. After
    // the escape key an "a" has no special meaning and is sent alone. The arrows become the
    // control keys 0x02 and 0x10.
    type("\x1e" "a{left}{up}\r");
    EXPECT_EQ(session.sent, std::string("a\x02\x10\r"));
    EXPECT_FALSE(listener.isEscapePending());

    // From a device that does not run the operating system, "x" after the escape is sent.
    ::Test::CTestLineDevice pc(Device::ePc, QStringLiteral("PC0"), false);
    auto& pcLine = *dynamic_cast<CLine*>(pc.getLineAt(0));
    CliTest::CFakeSession pcSession;
    CommandSet::CTelnetKeyListener pcListener(&pcSession);
    pcLine.setJob(&pcSession);
    pcLine.setKeyListener(&pcListener);
    CliTest::type(pcLine, "\x1ex");
    EXPECT_EQ(pcSession.sent, "x");
    EXPECT_EQ(pcSession.finishes, 0);
}

TEST_F(InteractiveTest, BusyAndBootListenersTakeOnlyTheirKeys)
{
    at("enable");
    CliTest::CFakeSession job;
    console().setKeyListener(CommandSet::CBusyKeyListener::getInstance());
    // No job is attached to the line yet, so even Ctrl-C has nothing to finish.
    type("a\r\x03");
    EXPECT_EQ(job.finishes, 0);
    console().setJob(&job);
    type("a\r");
    EXPECT_EQ(job.finishes, 0);
    // Ctrl-^ and Ctrl-C each finish the job, hence 2. Neither they nor the letters before them are
    // echoed.
    type("\x1e\x03");
    EXPECT_EQ(job.finishes, 2);
    EXPECT_EQ(screen.take(), "");
    console().setJob(nullptr);

    console().setKeyListener(CommandSet::CBootKeyListener::getInstance());
    // Ordinary keys and Enter are swallowed while booting, and Ctrl-C alone aborts.
    type("abc\r");
    EXPECT_EQ(router.abortedBoots, 0);
    type("\x03");
    EXPECT_EQ(router.abortedBoots, 1);

    ::Test::CTestLineDevice pc(Device::ePc, QStringLiteral("PC0"), false);
    auto& pcLine = *dynamic_cast<CLine*>(pc.getLineAt(0));
    pcLine.setKeyListener(CommandSet::CBootKeyListener::getInstance());
    // Again nothing is compared: the key must simply be harmless on a device other than a router.
    CliTest::type(pcLine, "\x03");
}

} // namespace InteractiveCases
