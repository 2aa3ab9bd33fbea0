#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "engine/devices/Router.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace CommandLineCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// Stands in for the line's key listener and keeps what reached the line.
class CRecordingListener : public CommandSet::CKeyListener
{
public:
    void keyPressed(CommandSet::CLine&, int key, int code) override { keys.emplace_back(key, code); }
    std::vector<std::pair<int, int>> keys;
};

class CommandLineTest : public CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        router = bootedRouter();
        ASSERT_NE(router, nullptr);
        line = consoleOf(router);
    }
    void TearDown() override
    {
        views.clear();
        CDeviceWindowTest::TearDown();
    }
    CCommandLine* makeView()
    {
        views.push_back(std::make_unique<CCommandLine>(line, nullptr, "m_consoleText"));
        views.back()->resize(500, 300);
        views.back()->show();
        return views.back().get();
    }

    Device::CRouter* router = nullptr;
    CommandSet::CConsoleLine* line = nullptr;
    std::vector<std::unique_ptr<CCommandLine>> views;
};

// Every key goes to the line as the console has it: characters with 0x200 under Control, Control+letter as
// its control character, the arrows as key 0 with their codes; bare modifiers and keys without a character
// reach nothing.
TEST_F(CommandLineTest, KeysReachTheLineAsTheConsoleCodesThem)
{
    CCommandLine* view = makeView();
    CRecordingListener listener;
    CommandSet::CKeyListener* previous = line->getKeyListener();
    line->setKeyListener(&listener);
    QSignalSpy keys(view, &CCommandLine::keyPress);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::pair<int, int>> reached;
    } rows[] = {
        { Qt::Key_A, Qt::NoModifier, { { 'a', 0 } } },
        { Qt::Key_Return, Qt::NoModifier, { { 13, 0 } } },
        { Qt::Key_C, Qt::ControlModifier, { { 3, 0x200 } } },
        { Qt::Key_Z, Qt::ControlModifier, { { 26, 0x200 } } },
        { Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier, { { 30, 0x200 } } },
        { Qt::Key_Tab, Qt::NoModifier, { { 9, 0 } } },
        { Qt::Key_Backspace, Qt::NoModifier, { { 8, 0 } } },
        { Qt::Key_Right, Qt::NoModifier, { { 0, 1 } } },
        { Qt::Key_Left, Qt::NoModifier, { { 0, 2 } } },
        { Qt::Key_Up, Qt::NoModifier, { { 0, 3 } } },
        { Qt::Key_Down, Qt::NoModifier, { { 0, 4 } } },
        { Qt::Key_Control, Qt::ControlModifier, {} },
        { Qt::Key_Shift, Qt::ShiftModifier, {} },
        { Qt::Key_F1, Qt::NoModifier, {} },
    };
    const QString before = screen(view);
    for (const auto& row : rows) {
        SCOPED_TRACE(QKeySequence(row.key).toString().toStdString());
        listener.keys.clear();
        QTest::keyClick(view, row.key, row.modifiers);
        EXPECT_EQ(listener.keys, row.reached);
    }
    listener.keys.clear();
    QTest::keyClicks(view, QStringLiteral("A?"));
    EXPECT_EQ(listener.keys, (std::vector<std::pair<int, int>> { { 'A', 0 }, { '?', 0 } }));
    line->setKeyListener(previous);
    EXPECT_EQ(screen(view), before) << "the widget never edits its own text for a key";
    ASSERT_GE(keys.size(), 4);
    EXPECT_EQ(keys.at(2).at(0).value<char>(), 3);
    EXPECT_TRUE(keys.at(2).at(1).toBool()) << "Control+C is signalled with Control";
}

// Output from the scheduler thread goes to the end of the screen, wherever the user clicked; a second view on
// the line starts from the first one's screen and both show what is typed.
TEST_F(CommandLineTest, OutputFromAnotherThreadLandsAtTheEndOfEveryViewOfTheLine)
{
    CCommandLine* terminal = makeView();
    QTest::keyClick(terminal, Qt::Key_Return);
    const QString start = screen(terminal);
    ASSERT_TRUE(start.endsWith(QStringLiteral("Router>")));
    CCommandLine* second = makeView();
    EXPECT_EQ(screen(second), start);

    QTest::mouseClick(terminal->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_LT(terminal->textCursor().position(), start.size()) << "the click moved the cursor";
    std::thread scheduler([this] { line->writeLine("%LINK-3-UPDOWN: from the timer thread"); });
    scheduler.join();
    EXPECT_EQ(screen(terminal), start + QStringLiteral("%LINK-3-UPDOWN: from the timer thread\n"));
    EXPECT_EQ(screen(second), screen(terminal));

    QTest::keyClicks(terminal, QStringLiteral("pin"));
    QTest::keyClick(terminal, Qt::Key_Left);
    QTest::keyClick(terminal, Qt::Key_Backspace);
    QTest::keyClick(terminal, Qt::Key_Right);
    QTest::keyClicks(terminal, QStringLiteral("g"));
    EXPECT_TRUE(screen(terminal).endsWith(QStringLiteral("timer thread\npng"))) << screen(terminal).toStdString();
    EXPECT_EQ(screen(second), screen(terminal));
}

TEST_F(CommandLineTest, PastedLinesRunOneAfterTheOtherAndADisabledViewTakesNoKeys)
{
    CCommandLine* terminal = makeView();
    QTest::keyClick(terminal, Qt::Key_Return);
    const QString start = screen(terminal);
    QGuiApplication::clipboard()->setText(QStringLiteral("ping\nping\r\n"));
    terminal->paste();
    EXPECT_EQ(screen(terminal),
        start + QStringLiteral("ping\n% Incomplete command.\nRouter>ping\n% Incomplete command.\nRouter>"));

    CCommandLine* box = makeView();
    box->setInputEnabled(false);
    const QString shown = screen(box);
    QTest::keyClicks(box, QStringLiteral("ping"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(screen(box), shown);
    EXPECT_EQ(screen(terminal), shown);
    box->paste();
    EXPECT_EQ(screen(terminal), shown);

    // The menus: the terminal offers Copy and Paste, the read-only box Copy alone.
    auto texts = [](CCommandLine* view) {
        std::unique_ptr<QMenu> menu(view->createPopupMenu(QPoint()));
        QStringList names;
        for (QAction* action : menu->actions())
            names << action->text();
        return names;
    };
    EXPECT_EQ(texts(terminal), (QStringList { "Copy", "Paste" }));
    EXPECT_EQ(texts(box), (QStringList { "Copy" }));
}

// The CLI tab's Paste button types the clipboard into the line; Copy takes the selected screen text.
TEST_F(CommandLineTest, TheCliTabsButtonsCopyTheScreenAndPasteIntoTheLine)
{
    showDeviceDialog(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    QGuiApplication::clipboard()->setText(QStringLiteral("\rping\r"));
    QTest::mouseClick(dialog->m_CLIPasteBtn, Qt::LeftButton);
    const QString text = screen(terminalOf(router));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Router>ping\n% Incomplete command.\nRouter>"))) << text.toStdString();
    QTextCursor cursor = terminalOf(router)->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    terminalOf(router)->setTextCursor(cursor);
    QTest::mouseClick(dialog->m_CLICopyBtn, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Router>"));
}

// The last view to leave always gives the screen back and takes the display off the line, also when it was
// disabled (the window of a switched-off device): the next view starts from that screen and what came after.
TEST_F(CommandLineTest, TheLastViewToLeaveHandsTheScreenBackEvenWhenDisabled)
{
    CCommandLine* terminal = makeView();
    CCommandLine* box = makeView();
    box->setInputEnabled(false);
    terminal->setEnabled(false);
    QTest::keyClick(terminal, Qt::Key_Return);
    line->writeLine("queued, not yet shown");
    const QString last = terminal->toPlainText() + QStringLiteral("queued, not yet shown\n");
    views.clear();
    EXPECT_EQ(line->getDisplay(), nullptr);
    EXPECT_EQ(QString::fromStdString(line->getScreenText()), last);
    line->writeLine("while closed");
    CCommandLine* next = makeView();
    EXPECT_EQ(screen(next), last + QStringLiteral("while closed\n"));
}

} // namespace

} // namespace CommandLineCases
