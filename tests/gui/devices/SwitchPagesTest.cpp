/*
 * Drives the switch window through its own widgets and judges each step by what is typed in the
 * command view, what the engine holds afterwards and which messages and dialogs the window raised.
 * Every test starts with bootedSwitch, which boots a switch from given startup lines and returns
 * its window on the Config tab; the page under test is then cast from currentPage. Answers to file
 * and message boxes are queued in the recording seam before the click that asks for them.
 * markCommands and commandsSinceMark go around a step, so only the text that step typed is
 * examined.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/devices/CommandLine.h"
#include "gui/devices/FamilyDialogs.h"
#include "gui/devices/PortPages.h"
#include "gui/devices/SwitchPages.h"

#include "gui/shell/GuiSeam.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace SwitchPagesCases {

namespace {

// Also keeps the start names the save dialogs proposed.
class CStartRecordingSeam : public GuiKit::CRecordingSeam
{
public:
    // The proposal is noted before the base class gives the queued answer, so it is kept whatever
    // becomes of the save afterwards.
    QString saveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter) override
    {
        starts.push_back(start);
        return CRecordingSeam::saveFileName(parent, caption, start, filter);
    }
    // Oldest first: back() is the proposal of the latest save dialog.
    std::vector<QString> starts;
};

// Fixture with one switch and its window. Only leave, contents and write work on their own;
// hostName and vlans use sw, which is null until bootedSwitch has run.
class SwitchPagesTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // Returns null when the switch could not be placed or its window did not open, so callers
    // assert on the result before using it. The startup lines are read at boot, hence the order:
    // power off, store the lines, power on, let it boot, and only then open the window.
    CFamilyDialog* bootedSwitch(const std::vector<std::string>& startup)
    {
        sw = dynamic_cast<Device::CHalvoDevice*>(place(Device::eSwitch, "Switch-CX", QPointF(300, 200)));
        if (!sw)
            return nullptr;
        {
            // Held for the whole power cycle, and released at the end of this block, before time
            // is run on.
            Simulation::CEngineLock lock;
            sw->setPower(false);
            // Drops whatever the console already shows, so the screen begins with the boot from
            // the given lines.
            consoleOf(sw)->setScreenText(std::string());
            sw->setStartupConfig(startup);
            sw->setPower(true);
        }
        // Steps a second at a time and stops as soon as the boot is over; the limit of 120 steps
        // keeps a switch that never finishes from hanging the test.
        for (int i = 0; i < 120 && sw->isBooting(); ++i)
            runSeconds(1);
        runSeconds(2);
        clickIcon(sw);
        CFamilyDialog* dialog = windowOf(sw);
        if (dialog)
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        return dialog;
    }
    // setText alone does not count as finishing an edit. The focus-out event is sent straight to
    // the field, so no real focus or active window is needed. The Tab reason matters: QLineEdit
    // does not report editing as finished when focus goes to another window or a popup.
    static void leave(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    // The mark is the length of the text so far, so it is only good while the view appends to what
    // it shows. Take it anew before each step.
    void markCommands(CFamilyDialog* dialog) { mark = screen(dialog->commandView()).size(); }
    // Empty when nothing was added since the mark, which is how the tests prove that a refused
    // input typed no command.
    QString commandsSinceMark(CFamilyDialog* dialog) const { return screen(dialog->commandView()).mid(mark); }
    // The name set by the hostname command. It is separate from sw->getName(), the display name,
    // which the tests below change on its own.
    std::string hostName() const { return dynamic_cast<Device::CTerminalLineDevice*>(sw)->getHostName(); }
    Switching::CVlanManager* vlans() const { return sw->getProcess<Switching::CVlanManager>(); }
    // Opened without text mode, so CR LF arrives unchanged and line ends can be counted. A file
    // that cannot be opened reads as empty.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Bytes go out as given, with no translation of line ends. The assertion ends only this
    // helper, not the test that called it, and it needs the void return type.
    static void write(const QString& path, const QByteArray& text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    CStartRecordingSeam files;
    Device::CHalvoDevice* sw = nullptr;
    // Length of the command view's text at the last markCommands.
    qsizetype mark = 0;
    // A new directory for each test, deleted with its contents when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(SwitchPagesTest, TheHostNameIsTypedQuotedWhenItHasABlankAndBadNamesAreRefused)
{
    CFamilyDialog* dialog = bootedSwitch({ "hostname S1" });
    ASSERT_NE(dialog, nullptr);
    // Global is the page shown when the Config tab first opens; the cast gives null if another
    // page is there.
    auto* page = dynamic_cast<CSwitchGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_QELHostnameEdit->text(), QStringLiteral("S1"));

    markCommands(dialog);
    leave(page->m_QELHostnameEdit, QStringLiteral("my sw"));
    const QString typed = commandsSinceMark(dialog);
    EXPECT_TRUE(typed.contains(QStringLiteral("S1#configure terminal\n"))) << typed.toStdString();
    EXPECT_TRUE(typed.contains(QStringLiteral("hostname \"my sw\"\n"))) << typed.toStdString();
    EXPECT_EQ(hostName(), "my sw");
    EXPECT_TRUE(takeErrors().empty());

    // A double quote, a question mark and an empty text are each refused before any command is
    // typed, so the switch keeps "my sw" through all three rounds.
    for (const char* bad : { "a\"b", "what?", "" }) {
        SCOPED_TRACE(bad);
        markCommands(dialog);
        leave(page->m_QELHostnameEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This is an invalid hostname.") });
        EXPECT_TRUE(commandsSinceMark(dialog).isEmpty()) << "nothing is typed";
        EXPECT_EQ(hostName(), "my sw");
    }

    // A host name set at the command line shows when the Config tab comes back.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    // No "configure terminal" comes first: this counts on the console still being in configuration
    // mode after the page typed its own command there.
    QTest::keyClicks(terminalOf(sw), QStringLiteral("hostname Edge"));
    QTest::keyClick(terminalOf(sw), Qt::Key_Return);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_EQ(page->m_QELHostnameEdit->text(), QStringLiteral("Edge"));
}

TEST_F(SwitchPagesTest, TheDisplayNameIsRefusedWhenBlankOrTaken)
{
    CFamilyDialog* dialog = bootedSwitch({ "hostname S1" });
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<CSwitchGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // Needed only for its name, which is the taken one in the loop below.
    Device::CDevice* other = place(Device::eSwitch, "Switch-CX", QPointF(500, 200));
    ASSERT_NE(other, nullptr);
    // The display name follows each change of the text, so setText is enough here, while the host
    // name field has to be left first.
    page->m_hostNameEdit->setText(QStringLiteral("Core"));
    EXPECT_EQ(sw->getName(), QStringLiteral("Core"));
    EXPECT_EQ(page->m_hostNameEdit->palette().color(QPalette::Text), QColor(0, 0, 0));
    // A refused text stays in the field and turns red, while the switch keeps "Core", the last
    // name accepted.
    for (const QString& refused : { QStringLiteral("   "), other->getName() }) {
        SCOPED_TRACE(refused.toStdString());
        page->m_hostNameEdit->setText(refused);
        EXPECT_EQ(sw->getName(), QStringLiteral("Core"));
        EXPECT_EQ(page->m_hostNameEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
    }
}

TEST_F(SwitchPagesTest, ConfigurationsAreExportedWithCrLfAndMergedWithTheirErrorsCounted)
{
    CFamilyDialog* dialog = bootedSwitch({ "hostname S1" });
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<CSwitchGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(folder.isValid());
    {
        Simulation::CEngineLock lock;
        sw->setName(QStringLiteral("S1"));
    }

    const QString running = folder.filePath(QStringLiteral("out.txt"));
    // The queued path is what the save dialog returns, so it has to be in place before the click.
    files.fileNames.push_back(running);
    QTest::mouseClick(page->m_saveRunButton, Qt::LeftButton);
    ASSERT_EQ(files.starts.size(), 1u);
    EXPECT_EQ(files.starts.back(), QStringLiteral("S1_running-config.txt"));
    const QByteArray text = contents(running);
    EXPECT_TRUE(text.contains("hostname S1\r\n"));
    // A bare LF would raise only the second count: "a\r\nb\n" gives 1 and 2. An empty file would
    // pass with 0 and 0, which the hostname check above rules out.
    EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line ends with CR LF";
    ASSERT_FALSE(files.informations.empty());
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration saved successfully"));

    // The proposed name keeps nothing that leads out of the folder.
    {
        Simulation::CEngineLock lock;
        sw->setName(QStringLiteral("../up/S2"));
    }
    // The folder "missing" is never created, so the file cannot be opened and the save ends in an
    // error naming the full path.
    files.fileNames.push_back(folder.filePath(QStringLiteral("missing/none.txt")));
    QTest::mouseClick(page->m_saveStartButton, Qt::LeftButton);
    // Just the slash, the dots and the ending are checked; what takes the place of the removed
    // parts is left open.
    EXPECT_FALSE(files.starts.back().contains(QLatin1Char('/')));
    EXPECT_FALSE(files.starts.back().contains(QStringLiteral("..")));
    EXPECT_TRUE(files.starts.back().endsWith(QStringLiteral("_startup-config.txt")));
    EXPECT_EQ(takeErrors(),
        std::vector<QString> { QStringLiteral("Failed to save '%1'").arg(folder.filePath(QStringLiteral("missing/none.txt"))) });

    // A merge with two refused lines says so; the lines it took are configured.
    const QString merge = folder.filePath(QStringLiteral("merge.txt"));
    // The line ends are mixed on purpose, CR LF and a bare LF. Of the four lines, the first two
    // create and name VLAN 20, and the other two are no commands, which gives the count of 2.
    write(merge, "vlan 20\r\n name Twenty\nbogus command\r\nnonsense\r\n");
    files.fileNames.push_back(merge);
    QTest::mouseClick(page->m_loadRunButton, Qt::LeftButton);
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration merged with 2 errors"));
    ASSERT_NE(vlans()->getVlan(20), nullptr);
    EXPECT_EQ(vlans()->getVlanName(20), QStringLiteral("Twenty"));

    // Loading only stores the startup configuration; an unreadable file changes nothing.
    files.fileNames.push_back(merge);
    // The same file has two bad lines, yet no errors are reported: the lines are stored and not
    // run. The first stored line is now the file's "vlan 20".
    QTest::mouseClick(page->m_loadStartButton, Qt::LeftButton);
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration loaded successfully"));
    EXPECT_EQ(sw->getStartupConfig().front(), "vlan 20");
    files.fileNames.push_back(folder.filePath(QStringLiteral("absent.txt")));
    QTest::mouseClick(page->m_loadStartButton, Qt::LeftButton);
    EXPECT_EQ(takeErrors(),
        std::vector<QString> { QStringLiteral("Failed to load '%1'").arg(folder.filePath(QStringLiteral("absent.txt"))) });
    EXPECT_EQ(sw->getStartupConfig().front(), "vlan 20");
}

TEST_F(SwitchPagesTest, VlansAreAddedRenamedAndRemovedByTypedCommands)
{
    CFamilyDialog* dialog = bootedSwitch({ "hostname S1", "vlan 7", " name Seven" });
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* column = dialog->findChild<QTreeWidget*>(QStringLiteral("scrollView"));
    // The index depends on the order of the page tree. The text is asserted next, so a changed
    // order fails there and not on a wrong page.
    const SDialogConfg* entry = dialog->pageTree()[3];
    ASSERT_EQ(entry->item->text(0), QStringLiteral("VLAN Database"));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree widget itself.
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(entry->item).center());
    auto* page = dynamic_cast<CSwitchVlanCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // Opening the page is enough to bring the console to configuration mode, before any VLAN is
    // entered.
    EXPECT_TRUE(screen(dialog->commandView()).endsWith(QStringLiteral("S1(config)#")));
    auto rows = [page] {
        QStringList texts;
        for (int i = 0; i < page->m_vlanTable->topLevelItemCount(); ++i)
            texts << page->m_vlanTable->topLevelItem(i)->text(0) + QLatin1Char(' ')
                    + page->m_vlanTable->topLevelItem(i)->text(1);
        return texts;
    };
    EXPECT_TRUE(rows().contains(QStringLiteral("7 Seven")));
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(entry->item).center());
    EXPECT_EQ(dialog->currentPage(), page) << "pressed again, the same page stays";

    markCommands(dialog);
    page->m_vlanNumberEdit->setText(QStringLiteral("10"));
    page->m_vlanNameEdit->clear();
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    const QString typed = commandsSinceMark(dialog);
    // A missing text gives -1. As vlan must be at least 0 and each later position greater than the
    // one before, the single condition proves both that all three lines are there and that they
    // come in this order.
    const int vlan = typed.indexOf(QStringLiteral("vlan 10\n"));
    const int name = typed.indexOf(QStringLiteral("name VLAN10\n"));
    const int exit = typed.indexOf(QStringLiteral("exit\n"));
    EXPECT_TRUE(vlan >= 0 && name > vlan && exit > name) << typed.toStdString();
    EXPECT_EQ(vlans()->getVlanName(10), QStringLiteral("VLAN10"));
    EXPECT_TRUE(rows().contains(QStringLiteral("10 VLAN10")));

    // In turn: below the range, above its end of 1005, no number, a letter in the number, six
    // characters although the value is 10, and a name with a blank. All six get the same message.
    const struct {
        const char* number;
        const char* name;
    } refused[] = { { "0", "" }, { "1006", "" }, { "", "x" }, { "1a", "" }, { "000010", "" }, { "11", "two words" } };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.number);
        // Emptied in each round, so the comparison sees the message of this case alone.
        files.informations.clear();
        markCommands(dialog);
        page->m_vlanNumberEdit->setText(QString::fromLatin1(c.number));
        page->m_vlanNameEdit->setText(QString::fromLatin1(c.name));
        QTest::mouseClick(page->m_addButton, Qt::LeftButton);
        EXPECT_EQ(files.informations,
            std::vector<QString> { QStringLiteral("VLAN Database: Please enter a VLAN name and number.") });
        EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    }

    // A rename to a name another VLAN holds changes nothing; a free name renames it.
    page->m_vlanNumberEdit->setText(QStringLiteral("10"));
    page->m_vlanNameEdit->setText(QStringLiteral("Seven"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(vlans()->getVlanName(10), QStringLiteral("VLAN10"));
    ASSERT_NE(vlans()->getVlan(7), nullptr);
    // Only the name changes; the number field still holds 10 from the refused attempt.
    page->m_vlanNameEdit->setText(QStringLiteral("Ten"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(vlans()->getVlanName(10), QStringLiteral("Ten"));

    // Remove: an ordinary VLAN goes with "no vlan"; VLAN 1 stays.
    auto select = [page](const QString& number) {
        // The match has to be exact: a looser search for "1" could also find "10".
        const QList<QTreeWidgetItem*> found = page->m_vlanTable->findItems(number, Qt::MatchExactly, 0);
        if (!found.isEmpty())
            page->m_vlanTable->setCurrentItem(found.front());
        return !found.isEmpty();
    };
    ASSERT_TRUE(select(QStringLiteral("10")));
    markCommands(dialog);
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no vlan 10\n")));
    EXPECT_EQ(vlans()->getVlan(10), nullptr);
    EXPECT_FALSE(rows().join(QLatin1Char(',')).contains(QStringLiteral("10 Ten")));
    ASSERT_TRUE(select(QStringLiteral("1")));
    markCommands(dialog);
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    EXPECT_NE(vlans()->getVlan(1), nullptr);
}


TEST_F(SwitchPagesTest, NvramIsSavedFromAnyModeAndErasedOnlyWhenConfirmed)
{
    CFamilyDialog* dialog = bootedSwitch({ "hostname S1", "enable secret class" });
    ASSERT_NE(dialog, nullptr);
    auto* page = dynamic_cast<CSwitchGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    {
        // Emptied first, so the host name line found below can only come from the Save button.
        Simulation::CEngineLock lock;
        sw->setStartupConfig({});
    }
    markCommands(dialog);
    QTest::mouseClick(page->m_nvramSaveBtn, Qt::LeftButton);
    const QString typed = commandsSinceMark(dialog);
    // The enable secret's prompt is passed over: the window's owner configures the switch.
    EXPECT_TRUE(typed.contains(QStringLiteral("S1#copy running-config startup-config\n"))) << typed.toStdString();
    const auto& saved = sw->getStartupConfig();
    EXPECT_NE(std::find(saved.begin(), saved.end(), "hostname S1"), saved.end());

    files.boxAnswers.push_back(MessageButton::No);
    QTest::mouseClick(page->m_nvramEraseBtn, Qt::LeftButton);
    ASSERT_FALSE(files.boxes.empty());
    EXPECT_EQ(files.boxes.back().icon, EMessageIcon::eWarning);
    EXPECT_EQ(files.boxes.back().text, QStringLiteral("Erase the startup-config file?"));
    // No is both the default and the Escape answer, so pressing Enter or Esc leaves the
    // configuration alone.
    EXPECT_EQ(files.boxes.back().buttons,
        (QList<int> { MessageButton::Yes, MessageButton::No | MessageButton::Default | MessageButton::Escape }));
    EXPECT_FALSE(sw->getStartupConfig().empty());
    files.boxAnswers.push_back(MessageButton::Yes);
    QTest::mouseClick(page->m_nvramEraseBtn, Qt::LeftButton);
    EXPECT_TRUE(sw->getStartupConfig().empty()) << screen(dialog->commandView()).right(300).toStdString();
}


// The switch window on a trunk port's page; under Xvfb the picture is kept.
TEST_F(SwitchPagesTest, PictureOfTheSwitchWindowOnAPortPageIsNotBlank)
{
    CFamilyDialog* dialog = bootedSwitch({ "hostname S1", "interface FastEthernet0/1", " switchport mode trunk" });
    ASSERT_NE(dialog, nullptr);
    QTreeWidget* column = dialog->findChild<QTreeWidget*>(QStringLiteral("scrollView"));
    // The port test picks out the rows that stand for interfaces before their text is compared.
    for (const SDialogConfg* record : dialog->pageTree())
        if (record->port && record->item->text(0) == QStringLiteral("FastEthernet0/1"))
            QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(record->item).center());
    auto* page = CPortPage::of(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // The startup lines set trunk mode without a list of allowed VLANs, so the page shows the full
    // range.
    EXPECT_EQ(page->m_vlanSelectionText->text(), QStringLiteral("1-1005"));
    dialog->resize(760, 560);
    // Lets the resize and its layout take effect before the window is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank window would show very few colours; more than 20 means that widgets were really
    // painted.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace SwitchPagesCases
