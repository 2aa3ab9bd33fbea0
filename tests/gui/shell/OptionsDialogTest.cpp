/*
 * Drives the options dialog with simulated keys and clicks and checks what reaches the options
 * store, the options file, the command log and the main window. Each test gets the dialog through
 * withPreferences(), which opens it with Ctrl+R and runs the test's checks inside the dialog's
 * modal loop. Answers to password, file and confirmation questions are queued beforehand in two
 * recorders, which also keep what was said to the user. The store and the log are shared by the
 * whole process, so a test has to set its starting state and undo its changes. Text helpers turn
 * the dialog and the help page into lists of names that can be compared.
 */
#include "gui/shell/OptionsDialog.h"

#include "cli/engine/History.h"
#include "documents/Options.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CommandLogView.h"
#include "gui/shell/InterfaceLocks.h"
#include "tests/gui/support/GuiKit.h"
#include "tests/gui/support/ShownWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtGui/QTextDocumentFragment>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtXml/QDomDocument>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace OptionsDialogCases {

namespace {

// Answers lock questions from a plain set of names while an object of it is alive. Construction
// registers it and destruction registers null, not the query that was there before, so two of them
// must not be nested. Declare it before the dialog opens and let it outlive the dialog.
class CLocks : public CInterfaceLockQuery
{
public:
    CLocks() { setInterfaceLockQuery(this); }
    ~CLocks() override { setInterfaceLockQuery(nullptr); }
    // The item's name is written to *text whether or not it is locked, so text must point at a
    // string. The name comes back in the message, as in "Toggling Sound is locked." The other two
    // arguments play no part in the answer.
    bool isLocked(const QString& item, const QString&, const QString&, QString* text) const override
    {
        *text = item;
        return locked.count(item) > 0;
    }
    // Names are matched exactly, and an empty set locks nothing. It may be filled after
    // construction, since isLocked() reads it at every call.
    std::set<QString> locked;
};

// Gives every test the same start: no password, sound on, link lights shown and no options file.
// Settings beyond these three are not reset here by hand, so a test that changes another one puts
// it back itself.
class OptionsDialogTest : public GuiKit::CShownWindowTest
{
protected:
    void SetUp() override
    {
        CShownWindowTest::SetUp();
        options().setPassword(QString());
        options().setSoundOn(true);
        options().setLinkLightsShown(true);
        // With the old file gone, a file found later in a test was written during that test. When
        // there is none, remove() just returns false, which is no failure here.
        QFile::remove(CAdministrativeOptions::optionsFilePath());
    }
    void TearDown() override
    {
        // Restored before the base class tears down, so that a test which stopped early at an
        // ASSERT does not hand a password or a muted sound to the next one.
        options().setPassword(QString());
        options().setSoundOn(true);
        options().setLinkLightsShown(true);
        CShownWindowTest::TearDown();
    }
    static COptions& options() { return COptions::instance(); }

    // Ctrl+R on the main window; `inside` runs on the open dialog, which it must end.
    void withPreferences(const std::function<void(CAdministrativeOptions*)>& inside)
    {
        bool ran = false;
        // The key press below does not return until the dialog closes, because the dialog runs its
        // own event loop. The timer is therefore queued first and fires inside that loop, where
        // the dialog is the active modal widget.
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<CAdministrativeOptions*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda. `ran` then stays false, and the check after
            // the key press fails as well.
            ASSERT_NE(dialog, nullptr);
            ran = true;
            inside(dialog);
            // Without this a check that leaves the dialog open, or returns early from a failed
            // ASSERT, would keep the modal loop running and the test would hang. A dialog that was
            // already closed is left alone.
            if (dialog->isVisible())
                dialog->reject();
        });
        // Shortcuts are matched against the active window, so the main window has to be active
        // before Ctrl+R is sent.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(view(), Qt::Key_R, Qt::ControlModifier);
        // Guards against a test that passes because its checks were not run at all.
        EXPECT_TRUE(ran);
    }
    // Clicks the middle of the tab as a user does, so the password question can come up and refuse
    // the change. The indices follow the order of the tabs: 0 Interface, 1 Administrative, 2 Hide,
    // 3 Font.
    static void clickTab(CAdministrativeOptions* dialog, int index)
    {
        QTabBar* bar = dialog->m_mainOptionsTabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // The options file as the decoder reads it back.
    static bool soundInFile()
    {
        // A separate object reads the file, so the answer comes from what is on disk and the
        // running program's store is not touched.
        COptions reader(QString(), GuiKit::scratchFolder());
        EXPECT_TRUE(reader.load(CAdministrativeOptions::optionsFilePath()));
        return reader.isSoundOn();
    }

    // Both recorders gather entries over the whole test, across several openings of the dialog. A
    // test that counts messages in a later opening has to clear the earlier ones first.
    GuiKit::CRecordingPrompt prompt;
    GuiKit::CRecordingSeam seam;
    // Apply writes the fonts, the tool tips' among them, and the options file.
    GuiKit::CKeptProgramState kept;
};

// On the box's indicator: a check box takes clicks on its indicator and text only.
void tick(QCheckBox* box)
{
    // The indicator stands at the left edge, so half the height is used for both coordinates: a
    // box 20 px high is clicked at (10, 10). The middle of a wide box could lie beyond its text,
    // where a click does nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// The texts are in list order, so first() and last() on the result give the two ends of the
// offered range.
QStringList entries(const QComboBox* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

// Runs the check on the docked window at its first width, then widened by 500 px as a drag of its edge
// widens it (the check is told which), and gives the dock its first width back.
void atFirstWidthAndWidened(QDockWidget* dock, const std::function<void(bool widened)>& check)
{
    {
        SCOPED_TRACE("the first width");
        // An ASSERT that fails inside the check returns from the check only, so the widening and
        // the return to the first width still take place.
        check(false);
    }
    // resizeDocks() belongs to the main window, which must be the dock's direct parent. If it is
    // not, the helper stops here, after the check at the first width has run.
    auto* area = qobject_cast<QMainWindow*>(dock->parentWidget());
    ASSERT_NE(area, nullptr);
    const int first = dock->width();
    area->resizeDocks({ dock }, { first + 500 }, Qt::Horizontal);
    // The new width is applied through the layout, so pending events are handled before the width
    // is read.
    QApplication::processEvents();
    // The layout may grant less than was asked for, and up to 100 px are forgiven. A dock 300 px
    // wide is asked to become 800 and must end above 700; otherwise the second check would say
    // nothing about a wide dock.
    ASSERT_GT(dock->width(), first + 400);
    {
        SCOPED_TRACE("widened");
        check(true);
    }
    // Tests that call this in a loop need the first width again for their next row.
    area->resizeDocks({ dock }, { first }, Qt::Horizontal);
    QApplication::processEvents();
}

} // namespace

TEST_F(OptionsDialogTest, CtrlROpensTheDialogWithItsFourTabsAndFixedLists)
{
    withPreferences([](CAdministrativeOptions* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Admin_Opts"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
        EXPECT_GE(dialog->width(), 543);
        EXPECT_GE(dialog->height(), 515);
        QTabWidget* tabs = dialog->m_mainOptionsTabWidget;
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->tabText(i);
        // The order counts as well as the names, because clickTab() addresses the tabs by index.
        EXPECT_EQ(names, (QStringList { "Interface", "Administrative", "Hide", "Font" }));
        EXPECT_FALSE(dialog->m_configBox->isVisible());
        EXPECT_FALSE(dialog->m_autoDockBox->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->m_showDeviceModelBox->isVisibleTo(dialog));
        EXPECT_EQ(entries(dialog->m_comboBoxTabSwitch).last(), QStringLiteral("18"));
        EXPECT_EQ(entries(dialog->m_comboBoxCLI).last(), QStringLiteral("20"));
        EXPECT_EQ(entries(dialog->m_comboBoxTooltip).size(), 13);
        EXPECT_EQ(entries(dialog->m_comboCLI).first(), QStringLiteral("Courier New"));
        EXPECT_EQ(entries(dialog->m_comboTooltip).first(), QStringLiteral("Courier New"));
        EXPECT_EQ(entries(dialog->m_comboFile).first(), QStringLiteral("Tahoma"));
        EXPECT_EQ(entries(dialog->m_comboHeader).first(), QStringLiteral("Verdana"));
        // Filled from the store: the sound box shows the sound switch, the buffer choice its action.
        EXPECT_TRUE(dialog->m_soundBox->isChecked());
        // The button ids in the group are the action values themselves, so the checked id can be
        // compared with the store directly.
        EXPECT_EQ(dialog->m_bufferFullGroup->checkedId(), COptions::instance().getBufferFullAction());
    });
}

TEST_F(OptionsDialogTest, UntickingSoundIsWrittenToTheOptionsFileHoweverTheDialogEnds)
{
    // Both ways of ending the dialog go through the same steps, since each could bypass the saving
    // on its own.
    for (const bool byEscape : { false, true }) {
        SCOPED_TRACE(byEscape ? "Escape" : "close button");
        // The round before left the sound off and a file on disk. Both are undone, so that the
        // tick turns the sound off again and the file found afterwards comes from this round.
        options().setSoundOn(true);
        QFile::remove(CAdministrativeOptions::optionsFilePath());
        withPreferences([byEscape](CAdministrativeOptions* dialog) {
            tick(dialog->m_soundBox);
            EXPECT_FALSE(COptions::instance().isSoundOn()) << "each change goes into the store at once";
            if (byEscape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
            // The dialog must be gone by the key or the close call alone. If it were still open,
            // withPreferences() would reject it, and the file could come from that instead.
            EXPECT_FALSE(dialog->isVisible());
        });
        // Stops here when there is no file, as reading it back would only add a second failure.
        ASSERT_TRUE(QFile::exists(CAdministrativeOptions::optionsFilePath()));
        EXPECT_FALSE(soundInFile());
    }
}

TEST_F(OptionsDialogTest, TheAdministrativeTabAsksForTheOptionsPasswordOncePerOpening)
{
    // Without a password the tab opens at once; there the password is set.
    withPreferences([this](CAdministrativeOptions* dialog) {
        clickTab(dialog, 1);
        EXPECT_EQ(dialog->m_mainOptionsTabWidget->currentIndex(), 1);
        // Having no password means no question at all, not a question that accepts an empty
        // answer.
        EXPECT_TRUE(seam.textQuestions.empty());
        // The two entries differ in their last letter, so the button must refuse them, say so once
        // and leave the store without a password.
        dialog->m_passTF->setText(QStringLiteral("abc"));
        dialog->m_passConfirmTF->setText(QStringLiteral("abd"));
        QTest::mouseClick(dialog->m_setPasswordBtn, Qt::LeftButton);
        EXPECT_FALSE(COptions::instance().hasPassword());
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].text, QStringLiteral("The password entered does not match."));
        // Only the confirmation is typed again, so the first field must still hold "abc" after the
        // refusal.
        dialog->m_passConfirmTF->setText(QStringLiteral("abc"));
        QTest::mouseClick(dialog->m_setPasswordBtn, Qt::LeftButton);
        EXPECT_TRUE(COptions::instance().hasPassword());
        // The store keeps the password in another form than the typed text.
        EXPECT_NE(COptions::instance().getStoredPassword(), QStringLiteral("abc"));
    });
    // Drops the message about the mismatch, so that the counts in the next opening start from
    // zero.
    prompt.calls.clear();
    withPreferences([this](CAdministrativeOptions* dialog) {
        // One answer is queued, and it is wrong. The first question uses it up, so the question
        // after it finds no answer and counts as cancelled.
        seam.textAnswers = { QStringLiteral("xyz") };
        clickTab(dialog, 1);
        ASSERT_EQ(seam.textQuestions.size(), 1u);
        EXPECT_EQ(seam.textQuestions[0], QStringLiteral("Password? -- Corvalumenix 4.11: Please enter the password: "));
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].caption, QStringLiteral("Incorrect Password -- Corvalumenix 4.11"));
        EXPECT_EQ(prompt.calls[0].text, QStringLiteral("The password you entered is incorrect!"));
        // The refused tab must not stay on view: the dialog is back on Interface.
        EXPECT_EQ(dialog->m_mainOptionsTabWidget->currentIndex(), 0);
        // Cancelled from another tab: "Interface" is shown, nothing said.
        clickTab(dialog, 3);
        clickTab(dialog, 1);
        EXPECT_EQ(seam.textQuestions.size(), 2u);
        // Still the one message from the wrong password, as cancelling adds none.
        EXPECT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(dialog->m_mainOptionsTabWidget->currentIndex(), 0);
        seam.textAnswers = { QStringLiteral("abc") };
        clickTab(dialog, 1);
        EXPECT_EQ(dialog->m_mainOptionsTabWidget->currentIndex(), 1);
        EXPECT_TRUE(dialog->isTabUnlocked());
        // Leaves the tab and comes back, which shows that the unlocking lasts while this dialog is
        // open. The total stays at three questions: one wrong, one cancelled and one right.
        clickTab(dialog, 0);
        clickTab(dialog, 1);
        EXPECT_EQ(dialog->m_mainOptionsTabWidget->currentIndex(), 1);
        EXPECT_EQ(seam.textQuestions.size(), 3u) << "a second click asks nothing";
        // Takes the password away for the next opening, which then has to open the tab without
        // asking.
        QTest::mouseClick(dialog->m_disablePasswordBtn, Qt::LeftButton);
    });
    seam.textQuestions.clear();
    withPreferences([this](CAdministrativeOptions* dialog) {
        clickTab(dialog, 1);
        EXPECT_EQ(dialog->m_mainOptionsTabWidget->currentIndex(), 1);
        EXPECT_TRUE(seam.textQuestions.empty());
    });
}

TEST_F(OptionsDialogTest, LockedBoxesKeepTheirStateAndTheStore)
{
    // Declared outside both openings, so the same locks hold for the second one too.
    CLocks locks;
    locks.locked = { QStringLiteral("Toggling Sound"), QStringLiteral("Hide Link Lights") };
    // The two locked boxes start in opposite states, sound on and link lights off, so one click
    // tries to clear a box and the other to set one.
    options().setLinkLightsShown(false);
    withPreferences([this](CAdministrativeOptions* dialog) {
        tick(dialog->m_soundBox);
        EXPECT_TRUE(dialog->m_soundBox->isChecked());
        EXPECT_TRUE(COptions::instance().isSoundOn());
        tick(dialog->m_showLinkLights);
        EXPECT_FALSE(dialog->m_showLinkLights->isChecked());
        EXPECT_FALSE(COptions::instance().isLinkLightsShown());
        // One message for each refused click. A count of two also shows that putting the box back
        // does not set off another message.
        ASSERT_EQ(seam.informations.size(), 2u);
        EXPECT_EQ(seam.informations[0], QStringLiteral("Interface Locked -- Corvalumenix 4.11: Toggling Sound is locked."));
        // An unlocked box still writes its change.
        tick(dialog->m_animationBox);
        // The starting value is not fixed by the test, so box and store are compared with each
        // other and not with true or false.
        EXPECT_EQ(COptions::instance().isAnimationOn(), dialog->m_animationBox->isChecked());
        // The second click puts the animation setting back, as the fixture does not reset it.
        tick(dialog->m_animationBox);
    });
    // Locked while shown, a click does not clear what the activity keeps on.
    options().setLinkLightsShown(true);
    // The opposite case to the first opening: now the link lights are on, and the refused click
    // must not turn them off.
    withPreferences([](CAdministrativeOptions* dialog) {
        tick(dialog->m_showLinkLights);
        EXPECT_TRUE(dialog->m_showLinkLights->isChecked());
        EXPECT_TRUE(COptions::instance().isLinkLightsShown());
    });
}

TEST_F(OptionsDialogTest, ExportLogWritesCrLfLinesAndSaysWhenItCannotWrite)
{
    CommandSet::CCommandLog& log = CommandSet::CCommandLog::instance();
    // The log belongs to the whole process and may hold rows of earlier tests, which would end up
    // in the exported file.
    log.clear();
    log.setEnabled(true);
    const QDateTime when(QDate(2026, 3, 4), QTime(10, 20, 30));
    log.add({ when, QStringLiteral("Router0"), "Router>", "enable" });
    log.add({ when, QStringLiteral("Router0"), "Router#", "show run" });
    const QString folder = GuiKit::scratchFolder();
    withPreferences([&](CAdministrativeOptions* dialog) {
        // The three clicks take one name each, in this order. "log" gets ".txt" added; "caps.TXT"
        // gets it too and becomes "caps.TXT.txt", so the ending is compared with regard to case;
        // the third lies in a folder that does not exist and cannot be written.
        seam.fileNames = { folder + QStringLiteral("/log"), folder + QStringLiteral("/caps.TXT"),
            folder + QStringLiteral("/missing/x.txt") };
        QTest::mouseClick(dialog->m_logExportButton, Qt::LeftButton);
        QTest::mouseClick(dialog->m_logExportButton, Qt::LeftButton);
        // The two exports that worked say nothing, so the single message counted below belongs to
        // the third.
        EXPECT_TRUE(prompt.calls.empty());
        QTest::mouseClick(dialog->m_logExportButton, Qt::LeftButton);
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].kind, "warning");
        EXPECT_TRUE(prompt.calls[0].text.contains(QStringLiteral("missing/x.txt")));
    });
    QFile file(folder + QStringLiteral("/log.txt"));
    // Opened without text mode, which on Windows would turn CR LF into LF and hide the line ends
    // being checked.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected stamp is made with the same toString() call on the same fixed time, so the
    // date's layout is not spelled out here.
    const QString stamp = when.toString();
    // A line holds the time, three spaces, the device and three spaces again; the prompt and the
    // command then follow each other without a gap. The last line ends in CR LF too.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), stamp + QStringLiteral("   Router0   Router>enable\r\n") + stamp
            + QStringLiteral("   Router0   Router#show run\r\n"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/caps.TXT.txt")));
    log.clear();
}

TEST_F(OptionsDialogTest, BackgroundImagesComeOnlyFromABackgroundsFolder)
{
    // The store writes image paths relative to the application's directory, as
    // "../backgrounds/...", so the accepted files have to lie beside that directory.
    const QString base = QDir(COptions::applicationDirectory() + QStringLiteral("/..")).absolutePath();
    QDir().mkpath(base + QStringLiteral("/backgrounds/city"));
    QDir().mkpath(base + QStringLiteral("/backgrounds/trees"));
    const QString city = base + QStringLiteral("/backgrounds/city/a.png");
    const QString trees = base + QStringLiteral("/backgrounds/trees/b.png");
    const QString outside = GuiKit::scratchFolder() + QStringLiteral("/c.png");
    for (const QString& path : { city, trees, outside }) {
        // Opening for writing creates an empty file, which is enough, because adding an image goes
        // by where the file is and whether it exists.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const int before = options().getBackgrounds().size();
    withPreferences([&](CAdministrativeOptions* dialog) {
        // One name for each of the five clicks. The first city image is added and its repetition
        // is passed over in silence, the trees image is added, the one outside is refused for its
        // path, and the last lies in the right place but does not exist. That makes two new
        // entries and one message of each kind.
        seam.fileNames = { city, city, trees, outside, base + QStringLiteral("/backgrounds/none.png") };
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(dialog->m_addBackgroundButton, Qt::LeftButton);
        const QList<COptions::Background> all = COptions::instance().getBackgrounds();
        ASSERT_EQ(all.size(), before + 2);
        // The entry is a pair of category and relative path. The folder "city" gives the category
        // "City", while "trees" is not recognised and gives "Unknown".
        EXPECT_EQ(all[before], COptions::Background(QStringLiteral("City"), QStringLiteral("../backgrounds/city/a.png")));
        EXPECT_EQ(all[before + 1].first, QStringLiteral("Unknown"));
        EXPECT_EQ(dialog->m_imagesListView->topLevelItemCount(), before + 2);
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_TRUE(seam.informations[0].startsWith(QStringLiteral("Incorrect Path -- Corvalumenix 4.11")));
        ASSERT_EQ(prompt.calls.size(), 1u);
        EXPECT_EQ(prompt.calls[0].text, QStringLiteral("This file does not exist."));
        // Removing the selected row takes its entry out of the store.
        QTreeWidgetItem* last = dialog->m_imagesListView->topLevelItem(before + 1);
        dialog->m_imagesListView->setCurrentItem(last);
        QTest::mouseClick(dialog->m_removeBackgroundButton, Qt::LeftButton);
        dialog->m_imagesListView->setCurrentItem(dialog->m_imagesListView->topLevelItem(before));
        QTest::mouseClick(dialog->m_removeBackgroundButton, Qt::LeftButton);
        EXPECT_EQ(COptions::instance().getBackgrounds().size(), before);
    });
}

TEST_F(OptionsDialogTest, ResetThenApplyKeepsTheTenPointFontsAndTheListsShowTheStore)
{
    const COptions::CFont cli = options().getCliFont();
    // A font that differs from the one after Reset in both family and size, so an unchanged value
    // cannot pass for a reset one.
    options().setCliFont(12, QStringLiteral("Verdana"));
    withPreferences([](CAdministrativeOptions* dialog) {
        EXPECT_EQ(dialog->m_comboCLI->currentText(), QStringLiteral("Verdana"));
        EXPECT_EQ(dialog->m_comboBoxCLI->currentText(), QStringLiteral("12"));
        QTest::mouseClick(dialog->m_ResetButton, Qt::LeftButton);
        QTest::mouseClick(dialog->m_applyButton, Qt::LeftButton);
        // Checked after Apply in the store itself. The tab and tooltip fonts come out at 10 points
        // and the command line font at 8.
        EXPECT_EQ(COptions::instance().getTabSwitchFont(), (COptions::CFont { QStringLiteral("Verdana"), 10 }));
        EXPECT_EQ(COptions::instance().getTooltipFont(), (COptions::CFont { QStringLiteral("Courier New"), 10 }));
        EXPECT_EQ(COptions::instance().getCliFont(), (COptions::CFont { QStringLiteral("Courier New"), 8 }));
        EXPECT_EQ(dialog->m_comboCLI->currentText(), QStringLiteral("Courier New"));
    });
    // The setter takes the size first and the family second, the reverse of the order in CFont.
    options().setCliFont(cli.pointSize, cli.family);
}

TEST_F(OptionsDialogTest, ChangeLanguageWithoutARowOnlySaysWhenItTakesEffect)
{
    const QString language = options().getLanguage();
    withPreferences([this](CAdministrativeOptions* dialog) {
        // Clears the current row, so the button is pressed with no language chosen. It must still
        // show its message but leave the stored language as it was.
        dialog->m_langListView->setCurrentItem(nullptr);
        QTest::mouseClick(dialog->m_changeLangBtn, Qt::LeftButton);
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations[0], QStringLiteral("Change Language -- Corvalumenix 4.11: The language will be "
                                                       "changed the next time you start this application."));
    });
    EXPECT_EQ(options().getLanguage(), language);
}

TEST_F(OptionsDialogTest, ViewLogShowsTheLogAsOfItsLastUpdateInOneView)
{
    CommandSet::CCommandLog& log = CommandSet::CCommandLog::instance();
    log.clear();
    log.setEnabled(true);
    log.add({ QDateTime::currentDateTime(), QStringLiteral("Router0"), "Router>", "enable" });
    withPreferences([](CAdministrativeOptions* dialog) {
        QTest::mouseClick(dialog->m_logViewButton, Qt::LeftButton);
        // The second click must reuse the view of the first; the findChildren() count below would
        // be 2 if each click made its own.
        QTest::mouseClick(dialog->m_logViewButton, Qt::LeftButton);
    });
    QDockWidget* dock = window->getCommandLogDock();
    ASSERT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->findChildren<CCommandLogListView*>().size(), 1);
    auto* view = qobject_cast<CCommandLogListView*>(dock->widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->objectName(), QStringLiteral("Command Log List View"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("QEL Command Log"));
    ASSERT_EQ(view->m_listView->topLevelItemCount(), 1);
    EXPECT_EQ(view->m_listView->topLevelItem(0)->text(1), QStringLiteral("Router0"));
    // Added behind the view's back: the list still has one row until Update is pressed, and then
    // has two.
    log.add({ QDateTime::currentDateTime(), QStringLiteral("Router0"), "Router#", "show run" });
    EXPECT_EQ(view->m_listView->topLevelItemCount(), 1) << "the view does not follow the log";
    QTest::mouseClick(view->m_updateBtn, Qt::LeftButton);
    EXPECT_EQ(view->m_listView->topLevelItemCount(), 2);
    // A new document resets the panels: the log is emptied and the dock hidden.
    prompt.answers = { 1 };
    window->fileNew();
    EXPECT_FALSE(dock->isVisible());
    EXPECT_EQ(log.size(), 0u);
}

// The log is the program's, not a network's: File > New and File > Open close it, and empty it only while it is
// shown; with it closed its rows stay for the next View Log. The files page says so.
TEST_F(OptionsDialogTest, NewAndOpenEmptyTheLogOnlyWhileItIsShownAndCloseItEitherWay)
{
    QFile file(QStringLiteral(CX_HELP_DIR "/files.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // simplified() turns line breaks and runs of spaces into single spaces, so a phrase that wraps
    // in the page's source is still found. Entities are left as written, which is why the phrases
    // contain "&gt;".
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    for (const char* said : { "keeps the commands typed on every device until the log is emptied (below)",
             "File &gt; New and File &gt; Open close the log, and when it is shown they also empty it",
             "a network opened again comes without its earlier rows",
             "With the log closed, New and Open keep its rows" })
        EXPECT_TRUE(page.contains(QLatin1String(said))) << said;

    CommandSet::CCommandLog& log = CommandSet::CCommandLog::instance();
    log.setEnabled(true);
    QDockWidget* dock = window->getCommandLogDock();
    const QString lab = QStringLiteral(CX_HELP_DIR "/labs/first-lan.cxn");
    // Each row starts with one entry in the log. `kept` is how many remain after the action: 1 if
    // the log was closed, 0 if it was shown.
    const struct {
        const char* what;
        bool shown;
        std::function<bool()> act;
        std::size_t kept;
    } rows[] = {
        { "New with the log closed", false, [this] { return window->fileNew(); }, 1 },
        { "Open with the log closed", false, [&] { return window->fileOpen(lab); }, 1 },
        { "New with the log shown", true, [this] { return window->fileNew(); }, 0 },
        { "Open with the log shown", true, [&] { return window->fileOpen(lab); }, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Emptied and filled again for every row, so the result does not depend on what the row
        // before left.
        log.clear();
        log.add({ QDateTime::currentDateTime(), QStringLiteral("Router0"), "Router>", "enable" });
        // The log is brought up through the dialog's button, as a user does it, which also fills
        // the view.
        if (row.shown)
            withPreferences(
                [](CAdministrativeOptions* dialog) { QTest::mouseClick(dialog->m_logViewButton, Qt::LeftButton); });
        else
            dock->hide();
        ASSERT_EQ(dock->isVisible(), row.shown);
        // The answer is queued afresh for each row and dropped after the action, so one that was
        // not asked for cannot answer a question in the next row.
        prompt.answers = { 1 };
        // An action that was cancelled or failed would also leave the log as it was, so it has to
        // succeed before the count means anything.
        ASSERT_TRUE(row.act());
        prompt.answers.clear();
        EXPECT_FALSE(dock->isVisible());
        EXPECT_EQ(log.size(), row.kept);
    }
    log.clear();
}

// View Log shows the dock in the main window while the dialog stays open over it: the log is there to read, and
// the dialog, modal, keeps the clicks until it closes. The files page says so.
TEST_F(OptionsDialogTest, ViewLogShowsTheLogBesideTheOpenDialogWhichKeepsTheClicksUntilItCloses)
{
    QFile file(QStringLiteral(CX_HELP_DIR "/files.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("workspace, beside this dialog, which may cover part of it")));
    EXPECT_TRUE(page.contains(QStringLiteral("While the dialog is open the log can be read but takes no click")));
    // Keeps the opposite description from coming back into the page.
    EXPECT_FALSE(page.contains(QStringLiteral("behind this dialog")));

    CommandSet::CCommandLog& log = CommandSet::CCommandLog::instance();
    log.clear();
    log.setEnabled(true);
    log.add({ QDateTime::currentDateTime(), QStringLiteral("Router0"), "Router>", "enable" });
    QDockWidget* dock = window->getCommandLogDock();
    withPreferences([&](CAdministrativeOptions* dialog) {
        QTest::mouseClick(dialog->m_logViewButton, Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
        EXPECT_TRUE(dock->isVisible());
        // A docked widget reports the main window as its window, whereas a floating dock would be
        // a window of its own.
        EXPECT_EQ(dock->window(), window.get()) << "the log is the main window's, not the dialog's";
        auto* view = qobject_cast<CCommandLogListView*>(dock->widget());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_listView->topLevelItemCount(), 1) << "readable with the dialog open";
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog) << "the dialog keeps the clicks";
    });
    // With no modal widget left, the main window and the log in it take clicks again.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(dock->isVisible()) << "the log stays when the dialog closes";
    log.clear();
}

// The command is what a student opens the log for: at the dock's first width, and when the dock is widened,
// the four columns lie side by side in the list with no scrolling. A column is cut only where every other
// column is cut to the same width or needs no more than it has; with room for all, every text is whole.
TEST_F(OptionsDialogTest, ViewLogShowsTheCommandColumnBesideTheOthersWithoutScrolling)
{
    // One content of the log to lay out. The same device, prompt and command are repeated
    // `entries` times, one second apart, so the column widths depend on the row's texts and the
    // count decides whether a vertical scroll bar is needed.
    struct CRow
    {
        const char* what;
        QString device;
        std::string prompt;
        std::string command;
        int entries;
        // Whether the widened dock has room for every text.
        bool roomWhenWidened;
    };
    const std::vector<CRow> rows {
        { "an empty log", {}, {}, {}, 0, true },
        { "a few short commands", QStringLiteral("Router0"), "Router#", "show ip route", 3, true },
        { "one long command", QStringLiteral("R1"), "R1(config)#",
            "ip route 192.168.3.0 255.255.255.0 10.0.0.2", 1, true },
        { "long names and commands", QStringLiteral("Router-of-the-third-floor-lab"),
            "Router-of-the-third-floor-lab(config-if)#", "ip address 192.168.100.254 255.255.255.0", 2,
            false },
        { "more rows than the list holds", QStringLiteral("Switch0"), "Switch(config)#", "vlan 10", 60,
            true },
    };
    CommandSet::CCommandLog& log = CommandSet::CCommandLog::instance();
    log.setEnabled(true);
    const QDateTime when(QDate(2026, 3, 4), QTime(10, 20, 30));
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.what);
        log.clear();
        for (int i = 0; i < row.entries; ++i)
            log.add({ when.addSecs(i), row.device, row.prompt, row.command });
        // From the second row on, the dock is still shown from the row before. Pressing View Log
        // again has to refill the list, which the count of rows in the check confirms.
        withPreferences([](CAdministrativeOptions* dialog) {
            QTest::mouseClick(dialog->m_logViewButton, Qt::LeftButton);
        });
        QDockWidget* dock = window->getCommandLogDock();
        auto* view = qobject_cast<CCommandLogListView*>(dock->widget());
        ASSERT_NE(view, nullptr);
        const QTreeWidget* list = view->m_listView;
        // `allWhole` says that no column may be cut at this width. Without it a cut is allowed,
        // but it has to be shared fairly.
        const auto fitsSideBySide = [&](bool allWhole) {
            QApplication::processEvents();
            ASSERT_EQ(list->topLevelItemCount(), row.entries);
            // The viewport leaves out the frame and a vertical scroll bar, so with 60 rows the
            // columns have to fit in what the scroll bar leaves.
            const int inside = list->viewport()->width();
            ASSERT_GT(inside, 0);
            const QHeaderView* header = list->header();
            // Section 3 is the command. Its position is relative to the viewport, so a negative
            // value would mean that the list is scrolled or the column begins left of the visible
            // part.
            const int command = header->sectionViewportPosition(3);
            EXPECT_GE(command, 0);
            // Room for the heading, or a quarter of the list if that is less, must remain. With
            // 400 px inside and a heading of 90 px, min(90, 100) is 90, so the column may start at
            // 310 at the latest.
            EXPECT_LE(command + std::min(header->sectionSizeHint(3), inside / 4), inside)
                << "the command column starts at " << command << " of " << inside;
            EXPECT_LE(header->length(), inside);
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
            // The width a column needs for both its heading and its widest entry. The cast is
            // needed because QTreeView makes sizeHintForColumn() protected, while the base class
            // has it public.
            const auto wanted = [&](int column) {
                return std::max(header->sectionSizeHint(column),
                    static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column));
            };
            for (int cut = 0; cut < 4; ++cut) {
                if (header->sectionSize(cut) >= wanted(cut))
                    continue;
                EXPECT_FALSE(allWhole) << "column " << cut << " is cut";
                // No column may keep more than the cut one unless within 3 px. If one is cut to
                // 120 px, a column that needs 80 may have up to 83, and one that needs 200 may
                // have up to 123. For the cut column itself the test holds by itself.
                for (int other = 0; other < 4; ++other)
                    EXPECT_LE(
                        header->sectionSize(other), std::min(header->sectionSize(cut), wanted(other)) + 3)
                        << "column " << cut << " is cut to " << header->sectionSize(cut) << " while column "
                        << other << " has " << header->sectionSize(other);
            }
        };
        // At the first width cuts are always allowed. Once widened, the texts must be whole only
        // in the rows marked as having room.
        atFirstWidthAndWidened(dock, [&](bool widened) { fitsSideBySide(widened && row.roomWhenWidened); });
    }
    log.clear();
}

// The log's Update button lies wholly inside its dock at the right of the workspace, under none of the
// widgets laid over the main window (the Realtime/Simulation switch in its corner above all), and a click on
// its right half reaches it: at the dock's first width and widened.
TEST_F(OptionsDialogTest, TheLogsUpdateButtonIsWhollyVisibleAndTakesClicksAtEveryWidth)
{
    CommandSet::CCommandLog& log = CommandSet::CCommandLog::instance();
    log.setEnabled(true);
    log.clear();
    const QDateTime when(QDate(2026, 3, 4), QTime(10, 20, 30));
    log.add({ when, QStringLiteral("Router0"), "Router#", "show ip route" });
    withPreferences(
        [](CAdministrativeOptions* dialog) { QTest::mouseClick(dialog->m_logViewButton, Qt::LeftButton); });
    QDockWidget* dock = window->getCommandLogDock();
    auto* view = qobject_cast<CCommandLogListView*>(dock->widget());
    ASSERT_NE(view, nullptr);
    // Being docked is a condition for the rest: the points are looked up in the main window, which
    // would not find a button in a floating dock.
    ASSERT_FALSE(dock->isFloating());
    QPushButton* update = view->m_updateBtn;
    // Runs once at each width and adds one log entry each time, so it counts from the rows it
    // finds and not from a fixed number.
    const auto clearAndClicked = [&] {
        QApplication::processEvents();
        ASSERT_TRUE(update->isVisible());
        const QRect button = GuiKit::globalRect(update);
        // The whole rectangle has to be inside, so a button cut off at the dock's edge by a single
        // pixel fails.
        EXPECT_TRUE(GuiKit::globalRect(dock).contains(button));
        // Whatever stands over the main window beside the frames that hold the dock.
        std::vector<const QWidget*> over;
        // Widgets laid over the workspace are direct children of either the window or its central
        // widget, so both are searched, one level deep. Ancestors of the button are left out, as
        // they enclose it and would always overlap.
        const QWidget* holders[] = { window.get(), window->centralWidget() };
        for (const QWidget* parent : holders)
            for (const QWidget* child : parent->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && !child->isWindow() && !child->isAncestorOf(update))
                    over.push_back(child);
        // If the switch were not collected, the loop below could pass without having looked at the
        // widget that matters most.
        ASSERT_NE(std::find(over.begin(), over.end(), window->getRSSwitch()), over.end());
        for (const QWidget* widget : over)
            EXPECT_FALSE(GuiKit::globalRect(widget).intersects(button))
                << widget->objectName().toStdString() << " lies over the button";
        // The centre of its right half and its right edge: no other window stands there, and inside the main
        // window a click finds the button, as QApplication::widgetAt does on a screen that holds the window's
        // corner (the offscreen screen does not).
        const QPoint rightHalf(button.left() + button.width() * 3 / 4, button.center().y());
        // right() is the last pixel column inside the rectangle, so this point lies two pixels in
        // from the edge. On a button 80 px wide the other point is 60 px from the left.
        const QPoint rightEdge(button.right() - 2, button.center().y());
        for (const QPoint& point : { rightHalf, rightEdge }) {
            // frameGeometry() counts a window's title bar and borders too, since these would cover
            // the button as well.
            for (const QWidget* other : QApplication::topLevelWidgets()) {
                const bool covers = other->isVisible() && other->frameGeometry().contains(point);
                EXPECT_FALSE(other != window.get() && covers)
                    << other->objectName().toStdString() << " stands over the button";
            }
            // childAt() gives the innermost visible child at the point, or null, and takes window
            // coordinates. Anything but the button itself means that the click would go elsewhere.
            const QWidget* hit = window->childAt(window->mapFromGlobal(point));
            EXPECT_EQ(hit, update) << "a click at " << point.x() - button.left() << " of " << button.width()
                                   << " lands on " << (hit ? hit->objectName().toStdString() : "nothing");
        }
        // Read before the new entry is added. The view shows that entry only after Update, so
        // exactly one more row proves that the click arrived.
        const int listed = view->m_listView->topLevelItemCount();
        log.add({ when.addSecs(listed), QStringLiteral("Router0"), "Router#", "show running-config" });
        QWidget* hit = window->childAt(window->mapFromGlobal(rightHalf));
        ASSERT_NE(hit, nullptr);
        // The click goes to whatever the window finds at the point, not straight to the button. A
        // widget on top would swallow it and the list would not grow.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFromGlobal(rightHalf));
        EXPECT_EQ(view->m_listView->topLevelItemCount(), listed + 1);
    };
    atFirstWidthAndWidened(dock, [&](bool) { clearAndClicked(); });
    log.clear();
}

TEST_F(OptionsDialogTest, FillingTheDialogChangesNothingAndTheHiddenFileGroupSavesAndLoads)
{
    // The whole store as XML text, so one comparison covers every setting that serialize() writes,
    // without listing them.
    auto text = [](const COptions& options) {
        QDomDocument doc;
        doc.appendChild(options.serialize(doc));
        return doc.toString();
    };
    const QString before = text(options());
    const QString folder = GuiKit::scratchFolder();
    withPreferences([&](CAdministrativeOptions* dialog) {
        // Filling a widget could fire its change signal and write back into the store, so the text
        // is compared before anything has been clicked.
        EXPECT_EQ(text(COptions::instance()), before) << "filling the widgets calls no slot";
        // The screen-reader box says when it takes effect, checked and unchecked alike.
        tick(dialog->m_accessibleCB);
        // The second click returns the setting to where it was, and the message must appear for it
        // too.
        tick(dialog->m_accessibleCB);
        ASSERT_EQ(seam.informations.size(), 2u);
        EXPECT_EQ(seam.informations[1], QStringLiteral("Corvalumenix 4.11: This option will take effect the next "
                                                       "time you start this application."));
        EXPECT_FALSE(COptions::instance().isAccessible());
        seam.fileNames = { folder + QStringLiteral("/mine.conf") };
        // click() fires the button without needing it on screen, which matters because this file
        // group is hidden in the dialog.
        dialog->m_saveButton->click();
        tick(dialog->m_hideDeviceLabel);
        EXPECT_TRUE(COptions::instance().isDeviceLabelHidden());
        // The name was used up by the save, so it is queued again for the load.
        seam.fileNames = { folder + QStringLiteral("/mine.conf") };
        dialog->m_loadButton->click();
        // The file was saved before the label was hidden, so loading it must undo the tick both in
        // the store and in the box.
        EXPECT_FALSE(COptions::instance().isDeviceLabelHidden());
        EXPECT_FALSE(dialog->m_hideDeviceLabel->isChecked());
        // A cancelled or unreadable choice changes nothing.
        seam.fileNames = { folder + QStringLiteral("/none.conf") };
        // The first of these two loads is given a file that does not exist. The second finds no
        // name left and counts as cancelled.
        dialog->m_loadButton->click();
        dialog->m_loadButton->click();
    });
    EXPECT_EQ(text(options()), before);
}

namespace {

// A name as the dialog shows it and the page writes it: without the mnemonic and a closing ':' or "...".
QString shownName(QString text)
{
    // Matches an "&" that is not followed by another one. "&Open..." thus becomes "Open", and a
    // doubled "&&" loses its second sign and leaves a single "&".
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    text.remove(mnemonic);
    text = text.simplified();
    // A loop, because "..." is three characters and each pass removes one.
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

// The Preferences section of the files page: each list item names a tab in its first bold text and that tab's
// groups and boxes in the bold texts after it; bold text outside the items names something of the dialog.
struct CPreferencesPage
{
    // Names by tab. Two list items that begin with the same tab name are joined under one key.
    QMap<QString, QStringList> tabs;
    QStringList elsewhere;
};

CPreferencesPage readPreferencesSection(const QString& html)
{
    CPreferencesPage page;
    // Without this exact heading the result is empty, and mismatches() then reports every tab of
    // the dialog as not named.
    const qsizetype from = html.indexOf(QLatin1String("<h2 id=\"options\">"));
    if (from < 0)
        return page;
    static const QRegularExpression end(QStringLiteral("<h2|<p class=\"foot\">"));
    // The search starts one character on, so the section's own heading is not taken for its end.
    // If no end is found, the length -1 takes the rest of the page.
    const qsizetype to = html.indexOf(end, from + 1);
    QString section = html.mid(from, to < 0 ? -1 : to - from);
    // The shortest match ends at the first closing tag, so list items must not be nested, and the
    // opening tag has to be written without attributes. Dots match line breaks because an item may
    // span several lines.
    static const QRegularExpression item(
        QStringLiteral("<li>(.*?)</li>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression bold(
        QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    const auto boldNames = [](const QString& part) {
        QStringList names;
        // Each bold text goes through an HTML fragment, which resolves entities and inner tags,
        // and then through shownName(), so that it can be compared with the dialog's texts.
        for (auto match = bold.globalMatch(part); match.hasNext();)
            names << shownName(QTextDocumentFragment::fromHtml(match.next().captured(1)).toPlainText());
        return names;
    };
    for (auto match = item.globalMatch(section); match.hasNext();) {
        QStringList names = boldNames(match.next().captured(1));
        // The first bold text is the tab. An item without bold text is filed under an empty name,
        // which mismatches() reports as a tab that the dialog does not have.
        const QString tab = names.isEmpty() ? QString() : names.takeFirst();
        page.tabs[tab] += names;
    }
    // Done after the items have been read. What is left holds only the bold texts outside the
    // list.
    section.remove(item);
    page.elsewhere = boldNames(section);
    return page;
}

// Each tab of the dialog with the titles and texts of the groups, boxes, buttons and labels it shows.
using CDialogNames = QList<QPair<QString, QStringList>>;

CDialogNames dialogNames(const CAdministrativeOptions* dialog)
{
    CDialogNames tabs;
    const QTabWidget* widget = dialog->m_mainOptionsTabWidget;
    for (int i = 0; i < widget->count(); ++i) {
        QWidget* page = widget->widget(i);
        QStringList names;
        for (const QWidget* child : page->findChildren<QWidget*>()) {
            // Asked relative to the page, because the pages of the tabs not in front are hidden as
            // a whole. A widget inside a hidden group still counts as not shown.
            if (!child->isVisibleTo(page))
                continue;
            // Stays empty for widgets that are none of the three kinds, such as lists and text
            // fields, and these are skipped. QAbstractButton covers check boxes, radio buttons and
            // push buttons alike.
            QString text;
            if (const auto* group = qobject_cast<const QGroupBox*>(child))
                text = group->title();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
                text = button->text();
            else if (const auto* label = qobject_cast<const QLabel*>(child))
                text = label->text();
            if (!text.isEmpty())
                names << shownName(text);
        }
        tabs.push_back({ shownName(widget->tabText(i)), names });
    }
    return tabs;
}

// Every name one side gives that the other lacks, or has on another tab.
QStringList mismatches(const CPreferencesPage& page, const CDialogNames& dialog)
{
    // The dialog's names turned round, from a name to the tabs that show it. A name may be on
    // several tabs, and being on the expected one is enough.
    QMap<QString, QStringList> tabsOf;
    QStringList tabNames;
    for (const auto& [tab, names] : dialog) {
        tabNames << tab;
        for (const QString& name : names)
            tabsOf[name] << tab;
    }
    QStringList wrong;
    for (auto it = page.tabs.cbegin(); it != page.tabs.cend(); ++it) {
        const QString& tab = it.key();
        if (!tabNames.contains(tab)) {
            wrong << QStringLiteral("the page names the tab \"%1\", which the dialog does not have").arg(tab);
            // The names under an unknown tab are not compared, so one wrong tab name gives one
            // message here and not one for each of its boxes.
            continue;
        }
        for (const QString& name : it.value()) {
            const QStringList where = tabsOf.value(name);
            if (where.contains(tab))
                continue;
            // A name found nowhere and a name on another tab are told apart, so the message says
            // whether to delete it or to move it.
            if (where.isEmpty())
                wrong << QStringLiteral("the page names \"%1\" on \"%2\", which the dialog does not have")
                             .arg(name, tab);
            else
                wrong << QStringLiteral("the page puts \"%1\" on \"%2\"; the dialog has it on \"%3\"")
                             .arg(name, tab, where.join(QStringLiteral("\", \"")));
        }
    }
    // The other direction: what the dialog shows and the page leaves out. An empty result
    // therefore means that both sides agree.
    for (const auto& [tab, names] : dialog) {
        if (!page.tabs.contains(tab)) {
            wrong << QStringLiteral("the page does not name the dialog's tab \"%1\"").arg(tab);
            continue;
        }
        for (const QString& name : names)
            if (!page.tabs.value(tab).contains(name))
                wrong << QStringLiteral("the dialog has \"%1\" on \"%2\", which the page does not name there")
                             .arg(name, tab);
    }
    // Bold text outside the list may name a tab or anything shown on some tab. It does not count
    // as naming that thing under its tab, which the loop above requires.
    for (const QString& name : page.elsewhere)
        if (!tabNames.contains(name) && !tabsOf.contains(name))
            wrong << QStringLiteral("the page names \"%1\", which the dialog does not have").arg(name);
    return wrong;
}

} // namespace

// The guide's Preferences section names the dialog's tabs and, under each, the groups, boxes and buttons that
// tab shows, and nothing the dialog does not show.
TEST_F(OptionsDialogTest, TheFilesPageNamesTheTabsAndBoxesTheDialogShowsWhereItShowsThem)
{
    QFile file(QStringLiteral(CX_HELP_DIR "/files.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    withPreferences([&](CAdministrativeOptions* dialog) {
        // Read once from the open dialog and used for the real page and for every altered copy
        // below.
        const CDialogNames shown = dialogNames(dialog);
        ASSERT_EQ(shown.size(), 4);
        // What a student sees, and not what the dialog keeps hidden.
        EXPECT_TRUE(shown[0].second.contains(QStringLiteral("Enable Logging")));
        EXPECT_TRUE(shown[1].second.contains(QStringLiteral("Add Images")));
        EXPECT_FALSE(shown[0].second.contains(QStringLiteral("Show Device Model Numbers")));
        EXPECT_FALSE(shown[1].second.contains(QStringLiteral("Save")));
        // Joined into one text and compared with the empty one, so a failure prints all the
        // differences.
        EXPECT_EQ(mismatches(readPreferencesSection(html), shown).join(QLatin1Char('\n')).toStdString(), "");

        // Each kind of fault the page could hold is caught.
        struct CRow
        {
            const char* what;
            const char* from;
            const char* to;
            const char* caught;
        };
        const CRow rows[] = {
            { "a box the dialog does not show", "<b>Sound</b>,",
                "<b>Sound</b>, <b>Show Device Model Numbers</b>,",
                "the page names \"Show Device Model Numbers\" on \"Interface\", which the dialog does not "
                "have" },
            { "a box on the wrong tab", "<b>Animation</b>,", "<b>Animation</b>, <b>Tooltips</b>,",
                "the page puts \"Tooltips\" on \"Interface\"; the dialog has it on \"Font\"" },
            { "logging under Administrative",
                "<li><b>Administrative</b>:", "<li><b>Administrative</b>: <b>Enable Logging</b>,",
                "the page puts \"Enable Logging\" on \"Administrative\"; the dialog has it on "
                "\"Interface\"" },
            { "a box the page leaves out", "<b>Prompt</b>", "Prompt",
                "the dialog has \"Prompt\" on \"Interface\", which the page does not name there" },
            { "a tab the dialog does not have", "<li><b>Hide</b>", "<li><b>Hidden</b>",
                "the page names the tab \"Hidden\", which the dialog does not have" },
            { "a tab the page leaves out", "<li><b>Hide</b>", "<li>Hide",
                "the page does not name the dialog's tab \"Hide\"" },
            { "a hidden button named after the list", "click <b>Apply</b>", "click <b>Save</b>",
                "the page names \"Save\", which the dialog does not have" },
        };
        for (const CRow& row : rows) {
            SCOPED_TRACE(row.what);
            QString changed = html;
            // If the page's wording changes and `from` no longer occurs, the replacement would do
            // nothing. The row then fails here and has to be adapted to the new wording.
            ASSERT_TRUE(changed.contains(QLatin1String(row.from)));
            changed.replace(QLatin1String(row.from), QLatin1String(row.to));
            const QStringList found = mismatches(readPreferencesSection(changed), shown);
            // Only asks that the expected message is among those found, because one change can
            // cause several. Renaming "Hide" to "Hidden" reports both an unknown tab and a missing
            // one.
            EXPECT_TRUE(found.contains(QLatin1String(row.caught)))
                << found.join(QLatin1Char('\n')).toStdString();
        }
    });
}

// The dialog's picture; CI takes it under Xvfb (CX_OPTIONS_SCREENSHOT names the file to write).
TEST_F(OptionsDialogTest, PictureOfTheOptionsDialogIsNotBlank)
{
    withPreferences([](CAdministrativeOptions* dialog) {
        // Lets pending layout and paint events finish before the picture is taken.
        QCoreApplication::processEvents();
        const QImage shot = dialog->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // An evenly filled picture would have hardly any different colours, so more than ten show
        // that something was drawn.
        EXPECT_GT(GuiKit::colourCount(shot, 2), 10);
        const QString target = qEnvironmentVariable("CX_OPTIONS_SCREENSHOT");
        // With the variable unset the name is empty and no file is written; the checks on the
        // picture run either way.
        if (!target.isEmpty()) {
            EXPECT_TRUE(shot.save(target));
        }
    });
}

} // namespace OptionsDialogCases
