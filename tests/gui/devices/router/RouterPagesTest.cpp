/*
 * Works the pages of a router's window with clicks, keys and focus changes and compares up to
 * three views of each step: the commands typed into the console, the widgets of the page and the
 * router's own state. openRouter comes first in the tests of full routers, because it boots the
 * router and sets the pointer the helpers use. A test marks the end of the command view before an
 * action and then reads only what was added. File dialogs and message boxes take their answers
 * from queues that are filled before the click. Going to the command line tab and back makes the
 * page show the router's present state.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Router.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/router/RouterPages.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFocusEvent>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <string>
#include <vector>

namespace RouterPagesCases {

namespace {

// Also keeps the start names and filters the file dialogs were given.
class CDialogRecordingSeam : public GuiKit::CRecordingSeam
{
public:
    // The suggestions are recorded before the base class supplies the answer, so they are kept
    // even if the dialog is then cancelled.
    QString saveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter) override
    {
        starts.push_back(start);
        filters.push_back(filter);
        return CRecordingSeam::saveFileName(parent, caption, start, filter);
    }
    // Both lists grow by one with each save dialog, so entries with the same index belong
    // together.
    std::vector<QString> starts;
    std::vector<QString> filters;
};

// Holds the one router under test, the answers for its dialogs, the mark in the command view and a
// folder for files. Most helpers use the router unchecked, so they may run only after openRouter
// has succeeded.
class RouterPagesTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // A booted router named R1 with FastEthernet0/0 at 192.168.1.1/24, its console in user mode, no enable
    // secret, its window open on the Config tab.
    CFamilyDialog* openRouter(const char* model = "Router-CX", std::vector<std::string> extra = {})
    {
        router = dynamic_cast<Device::CRouter*>(place(Device::eRouter, model, QPointF(300, 200)));
        if (!router)
            return nullptr;
        // The host name Router differs from the display name R1 on purpose, so a test can tell
        // which of the two a page shows. Lines with a leading blank belong to the interface above
        // them; the extra lines are appended after these.
        std::vector<std::string> startup = { "hostname Router", "interface FastEthernet0/0",
            " ip address 192.168.1.1 255.255.255.0", " no shutdown" };
        startup.insert(startup.end(), extra.begin(), extra.end());
        {
            Simulation::CEngineLock lock;
            router->setName(QStringLiteral("R1"));
            // The configuration is stored while the router is off and takes effect as it starts
            // again. The screen is emptied in between, so nothing from the first start is left on
            // it.
            router->setPower(false);
            consoleOf(router)->setScreenText(std::string());
            router->setStartupConfig(startup);
            router->setPower(true);
        }
        // Runs one simulated second at a time and stops as soon as the start is over, with 180
        // seconds as the limit. A router still starting by then is not reported here; the checks
        // that follow would show it.
        for (int i = 0; i < 180 && router->isBooting(); ++i)
            runSeconds(1);
        runSeconds(2);
        clickIcon(router);
        CFamilyDialog* dialog = windowOf(router);
        if (!dialog)
            return nullptr;
        // Return at the console's greeting: user mode.
        dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
        QTest::keyClick(terminalOf(router), Qt::Key_Return);
        // Ends on the Config tab, where the tests expect to begin with the current page.
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        return dialog;
    }
    // Looks the row up in the dialog's own page list and reports a failure if it is missing. That
    // does not stop the calling test, which goes on with the old page.
    static void clickRow(CFamilyDialog* dialog, const QString& text)
    {
        QTreeWidget* column = dialog->findChild<QTreeWidget*>(QStringLiteral("scrollView"));
        for (const SDialogConfg* record : dialog->pageTree())
            if (record->item->text(0) == text) {
                // A row scrolled out of sight has its rectangle outside the viewport, where a
                // click would miss it.
                column->scrollToItem(record->item);
                QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(record->item).center());
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    // Leaves by way of the Config tab, and tests depend on that: showing the tab again is what
    // makes the page pick up the effect of the command. The command runs in whatever mode the
    // console is in at that moment.
    void typeInCli(CFamilyDialog* dialog, const QString& command)
    {
        dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
        QTest::keyClicks(terminalOf(router), command);
        QTest::keyClick(terminalOf(router), Qt::Key_Return);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    }
    // Remembers the length of the command text as an offset. It stays meaningful as long as text
    // is only added to the view.
    void markCommands(CFamilyDialog* dialog) { mark = screen(dialog->commandView()).size(); }
    // Gives an empty string when nothing was added, which is how tests show that an action typed
    // no command.
    QString commandsSinceMark(CFamilyDialog* dialog) const { return screen(dialog->commandView()).mid(mark); }
    // Reads top-level rows only, in the order shown. The VLAN test also asks for column 1, the
    // names.
    static QStringList rows(QTreeWidget* list, int column = 0)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(column);
        return texts;
    }
    // The name in the router's configuration, not the display name that getName returns. Pages can
    // change either one without the other.
    std::string hostName() const { return router->getHostName(); }
    std::string mode() const { return consoleOf(router)->getCurrentModeName(); }
    Routing::CRoutingProcess* routing() const
    {
        return dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    }
    // Null when the router has no such process. The RIP test asserts it after its page has been
    // opened.
    Rip::CRipProcess* rip() const { return dynamic_cast<Rip::CRipProcess*>(router->getRipProcess()); }
    Switching::CVlanManager* vlans() const { return router->getProcess<Switching::CVlanManager>(); }
    // Opened without text translation, so CR LF arrives as two bytes and can be counted. A file
    // that cannot be opened gives the same empty result as an empty one.
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& text)
    {
        // Opening for writing empties an existing file, so the same path can be used again for the
        // next content. The file is closed when the helper returns, which puts the bytes on disk
        // before a page reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Sends the field the event it gets when Tab leaves it, without moving the real focus. It
    // therefore works whether or not the window is active, but says nothing about where a Tab
    // leads.
    static void leave(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }

    CDialogRecordingSeam files;
    // Set by openRouter and null before that. The fixture does not delete it.
    Device::CRouter* router = nullptr;
    qsizetype mark = 0;
    // Removed with all its files when the test ends.
    QTemporaryDir folder;
};

TEST_F(RouterPagesTest, TheHostNameIsTypedFromUserModeWhenTheNvramLabelTakesTheFocus)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    // User mode is the precondition here: the page must first type enable and configure terminal
    // before the hostname command can be taken.
    ASSERT_EQ(mode(), "user");
    auto* page = qobject_cast<CRouterGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_routerGlobalCfg"));
    EXPECT_EQ(page->m_hostNameEdit->text(), QStringLiteral("R1"));
    EXPECT_EQ(page->m_QELHostnameEdit->text(), QStringLiteral("Router"));

    QApplication::setActiveWindow(dialog);
    // This test needs the real focus, because the click on the label has to take it away for the
    // name to be applied.
    page->m_QELHostnameEdit->setFocus();
    ASSERT_TRUE(page->m_QELHostnameEdit->hasFocus());
    markCommands(dialog);
    page->m_QELHostnameEdit->setText(QStringLiteral("R1"));
    QTest::mouseClick(page->m_nvramLabel, Qt::LeftButton);
    const QString typed = commandsSinceMark(dialog);
    const int enable = typed.indexOf(QStringLiteral("Router>enable\n"));
    const int configure = typed.indexOf(QStringLiteral("Router#configure terminal\n"));
    const int hostname = typed.indexOf(QStringLiteral("Router(config)#hostname R1\n"));
    // indexOf gives -1 for a missing text. With the first position at least 0 and each next one
    // larger, all three commands are there and in this order.
    EXPECT_TRUE(enable >= 0 && configure > enable && hostname > configure) << typed.toStdString();
    // The last prompt already carries the new name, so the command was carried out and not just
    // typed.
    EXPECT_TRUE(typed.endsWith(QStringLiteral("R1(config)#"))) << typed.toStdString();
    EXPECT_EQ(hostName(), "R1");
    EXPECT_EQ(mode(), "global");

    // Refused names type nothing; a name with a blank is typed quoted.
    for (const char* bad : { "what?", "a\"b", "a s/b", "" }) {
        SCOPED_TRACE(bad);
        markCommands(dialog);
        leave(page->m_QELHostnameEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This is an invalid hostname.") });
        // The refusal comes before anything is typed. A half typed command would otherwise stay on
        // the console line.
        EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
        EXPECT_EQ(hostName(), "R1");
    }
    leave(page->m_QELHostnameEdit, QStringLiteral("edge one"));
    EXPECT_EQ(hostName(), "edge one");

    // The display name: another device's name is refused in red; a free one names the icon and the window.
    Device::CDevice* other = place(Device::eRouter, "Router-CX", QPointF(500, 200));
    ASSERT_NE(other, nullptr);
    page->m_hostNameEdit->setText(other->getName());
    EXPECT_EQ(router->getName(), QStringLiteral("R1"));
    EXPECT_EQ(page->m_hostNameEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
    page->m_hostNameEdit->setText(QStringLiteral("Core"));
    EXPECT_EQ(router->getName(), QStringLiteral("Core"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Core"));
    // An accepted name must also take the red from the refusal before it away again.
    EXPECT_EQ(page->m_hostNameEdit->palette().color(QPalette::Text), QColor(0, 0, 0));

    // A host name set at the command line shows when the Config tab comes back.
    typeInCli(dialog, QStringLiteral("hostname Edge"));
    // The console is still in global configuration mode from the edits above, so the bare hostname
    // command was taken.
    EXPECT_EQ(page->m_QELHostnameEdit->text(), QStringLiteral("Edge"));
}

// One Tab from Display Name reaches Hostname, where the name typed next is the router's; the labels, which a
// click still uses to take the focus from the field, are no Tab stops that would swallow the keys.
TEST_F(RouterPagesTest, TabFromTheDisplayNameReachesTheHostnameWhereTheNameTypedIsTheRouters)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CRouterGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    QApplication::setActiveWindow(dialog);
    page->m_hostNameEdit->setFocus();
    ASSERT_TRUE(page->m_hostNameEdit->hasFocus());
    QTest::keyClick(page->m_hostNameEdit, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), page->m_QELHostnameEdit)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // The field holds the old name, so everything is selected for the typed keys to replace it.
    page->m_QELHostnameEdit->selectAll();
    QTest::keyClicks(page->m_QELHostnameEdit, QStringLiteral("R7"));
    QTest::keyClick(page->m_QELHostnameEdit, Qt::Key_Tab);
    // The next stop is the erase button: the labels between are passed over. The same Tab has also
    // applied R7.
    EXPECT_EQ(QApplication::focusWidget(), page->m_nvramEraseBtn);
    EXPECT_EQ(hostName(), "R7");

    // A click on a label still takes the keyboard from the field, which applies the name.
    page->m_QELHostnameEdit->setFocus();
    page->m_QELHostnameEdit->setText(QStringLiteral("R8"));
    QTest::mouseClick(page->m_hostNameLabel_2, Qt::LeftButton);
    EXPECT_FALSE(page->m_QELHostnameEdit->hasFocus());
    EXPECT_EQ(hostName(), "R8");
}

TEST_F(RouterPagesTest, ConfigurationsAreExportedMergedAndLoadedAndAFailedWriteSaysSo)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CRouterGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(folder.isValid());
    // The three commands leave the console in global configuration mode with R1 as host name,
    // which the exported text must then contain.
    typeInCli(dialog, QStringLiteral("enable"));
    typeInCli(dialog, QStringLiteral("configure terminal"));
    typeInCli(dialog, QStringLiteral("hostname R1"));

    const QString running = folder.filePath(QStringLiteral("run.txt"));
    // The answer is queued before the click, because the dialog asks for it as soon as the button
    // is pressed.
    files.fileNames.push_back(running);
    QTest::mouseClick(page->m_saveRunButton, Qt::LeftButton);
    ASSERT_EQ(files.starts.size(), 1u);
    EXPECT_EQ(files.starts.back(), QStringLiteral("R1_running-config.txt"));
    EXPECT_EQ(files.filters.back(), QStringLiteral("Config Files (*.txt)"));
    const QByteArray text = contents(running);
    EXPECT_TRUE(text.contains("hostname R1\r\n"));
    EXPECT_TRUE(text.contains("ip address 192.168.1.1 255.255.255.0\r\n"));
    // Each CR LF contains one LF, so equal counts mean that there is no bare LF anywhere in the
    // file.
    EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line ends with CR LF";
    ASSERT_FALSE(files.informations.empty());
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration saved successfully"));

    // A disk that takes nothing: the failure is said, never the success.
    files.informations.clear();
    // On Linux this device can be opened, but every write to it fails for want of space. The error
    // appears only when the data is written out, so checking the open alone would miss it.
    files.fileNames.push_back(QStringLiteral("/dev/full"));
    QTest::mouseClick(page->m_saveStartButton, Qt::LeftButton);
    EXPECT_EQ(files.starts.back(), QStringLiteral("R1_startup-config.txt"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Failed to save '/dev/full'") });
    EXPECT_TRUE(files.informations.empty());
    // Writing by way of a temporary file and a rename would put an ordinary file in the device's
    // place.
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile()) << "the device is written, never replaced";
    // A folder that is not there; the file written before stays whole.
    const QString missing = folder.filePath(QStringLiteral("missing/none.txt"));
    files.fileNames.push_back(missing);
    QTest::mouseClick(page->m_saveRunButton, Qt::LeftButton);
    // Here the opening already fails, as the folder does not exist. The message has the same form
    // and names the full path.
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Failed to save '%1'").arg(missing) });
    EXPECT_TRUE(files.informations.empty());
    EXPECT_EQ(contents(running), text);

    // Merging runs the file's lines and leaves the stored startup configuration as it was.
    const std::vector<std::string> startup = router->getStartupConfig();
    const QString merge = folder.filePath(QStringLiteral("merge.txt"));
    write(merge, "hostname X\r\n");
    files.fileNames.push_back(merge);
    QTest::mouseClick(page->m_loadRunButton, Qt::LeftButton);
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration merged successfully"));
    EXPECT_EQ(hostName(), "X");
    EXPECT_EQ(router->getStartupConfig(), startup);
    // One good line with a bare LF and one unknown command with CR LF. Both line ends are read,
    // the good line still takes effect, and the bad one is counted as one error.
    write(merge, "hostname Y\nbogus command\r\n");
    files.fileNames.push_back(merge);
    QTest::mouseClick(page->m_loadRunButton, Qt::LeftButton);
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration merged with 1 errors"));
    EXPECT_EQ(hostName(), "Y");

    // Loading only stores; an unreadable file changes neither configuration; a cancelled dialog nothing.
    files.fileNames.push_back(merge);
    // The same file is loaded with its unknown command in it. Loading does not run the lines, so
    // no error is counted, and the first stored line is the host name.
    QTest::mouseClick(page->m_loadStartButton, Qt::LeftButton);
    EXPECT_EQ(files.informations.back(), QStringLiteral("Corvalumenix 4.1: Configuration loaded successfully"));
    EXPECT_EQ(router->getStartupConfig().front(), "hostname Y");
    EXPECT_EQ(hostName(), "Y");
    const std::vector<std::string> loaded = router->getStartupConfig();
    const QString absent = folder.filePath(QStringLiteral("absent.txt"));
    // Both buttons get a path to a file that does not exist, so each must report it by name and
    // leave the configurations alone.
    for (QPushButton* button : { page->m_loadStartButton, page->m_loadRunButton }) {
        files.fileNames.push_back(absent);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Failed to load '%1'").arg(absent) });
    }
    const std::size_t shown = files.informations.size();
    // No file name is queued for this click, so the dialog comes back as cancelled. The number of
    // messages must stay as it was.
    QTest::mouseClick(page->m_loadRunButton, Qt::LeftButton);
    EXPECT_EQ(files.informations.size(), shown);
    EXPECT_EQ(router->getStartupConfig(), loaded);
    EXPECT_EQ(hostName(), "Y");
}

TEST_F(RouterPagesTest, NvramIsSavedAndErasedOnlyWhenTheUserSaysYes)
{
    // The enable secret would normally stop the way from user mode into privileged mode, which the
    // save command needs.
    CFamilyDialog* dialog = openRouter("Router-CX", { "enable secret class" });
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CRouterGlobal*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    {
        Simulation::CEngineLock lock;
        // Emptied first, so a stored configuration found after the click can only have come from
        // the save button.
        router->setStartupConfig({});
    }
    markCommands(dialog);
    QTest::mouseClick(page->m_nvramSaveBtn, Qt::LeftButton);
    // The secret's prompt is passed over: the window's owner configures the router.
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("Router#copy running-config startup-config\n")))
        << commandsSinceMark(dialog).toStdString();
    ASSERT_FALSE(router->getStartupConfig().empty());

    // Answers the question that the next click raises. The second erase further down queues Yes.
    files.boxAnswers.push_back(MessageButton::No);
    markCommands(dialog);
    QTest::mouseClick(page->m_nvramEraseBtn, Qt::LeftButton);
    ASSERT_FALSE(files.boxes.empty());
    EXPECT_EQ(files.boxes.back().icon, EMessageIcon::eWarning);
    EXPECT_EQ(files.boxes.back().caption, QStringLiteral("Erase the startup-config file?"));
    EXPECT_EQ(files.boxes.back().text, QStringLiteral("Erase the startup-config file?"));
    // No is both the default and the escape button, so Return and Escape each keep the
    // configuration.
    EXPECT_EQ(files.boxes.back().buttons,
        (QList<int> { MessageButton::Yes, MessageButton::No | MessageButton::Default | MessageButton::Escape }));
    const QString answered = commandsSinceMark(dialog);
    EXPECT_TRUE(answered.contains(QStringLiteral("erase startup-config\n"))) << answered.toStdString();
    // The choice in the box is passed on as the answer to the console's own question, so the
    // command is finished there and does not wait for input.
    EXPECT_TRUE(answered.contains(QStringLiteral("N\n"))) << answered.toStdString();
    EXPECT_FALSE(router->getStartupConfig().empty());
    files.boxAnswers.push_back(MessageButton::Yes);
    QTest::mouseClick(page->m_nvramEraseBtn, Qt::LeftButton);
    EXPECT_TRUE(router->getStartupConfig().empty());
    // The erase command belongs to privileged mode, and the console is left there.
    EXPECT_EQ(mode(), "enable");
}

TEST_F(RouterPagesTest, StaticRoutesAreTypedListedFromTheRoutingProcessAndRemoved)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    // Marked before the row is clicked, so the text that follows holds the walk into configuration
    // mode that opening the page causes.
    markCommands(dialog);
    clickRow(dialog, QStringLiteral("Static"));
    auto* page = qobject_cast<CRouterStaticCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_routerStaticCfg"));
    EXPECT_TRUE(page->m_gatewayEdit->isHidden());
    EXPECT_TRUE(commandsSinceMark(dialog).endsWith(QStringLiteral("Router(config)#")));

    markCommands(dialog);
    page->m_networkEdit->setText(QStringLiteral("10.0.0.0"));
    page->m_maskEdit->setText(QStringLiteral("255.0.0.0"));
    page->m_nextHopEdit->setText(QStringLiteral("192.168.1.2"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("ip route 10.0.0.0 255.0.0.0 192.168.1.2\n")));
    EXPECT_EQ(rows(page->m_networkListView), QStringList { QStringLiteral("10.0.0.0/8 via 192.168.1.2") });
    EXPECT_EQ(page->m_networkEdit->text(), QStringLiteral("10.0.0.0")) << "the fields keep their texts";

    const struct {
        const char* network;
        const char* mask;
        const char* nextHop;
        const char* refusal;
    } refused[] = {
        { "10.0.0.", "255.0.0.0", "192.168.1.2", "Invalid IP address entered." },
        { "10.0.0.0", "255.0.0.1", "192.168.1.2", "Invalid subnet address entered." },
        { "10.0.0.0", "255.0.0.0", "192.168.1.2999", "Invalid IP address entered." },
        { "127.0.0.0", "255.0.0.0", "192.168.1.2", "Invalid destination network address." },
        { "224.0.0.0", "255.0.0.0", "192.168.1.2", "Invalid destination network address." },
        { "0.0.0.0", "255.0.0.0", "192.168.1.2", "Invalid destination network address." },
        { "10.0.0.0", "255.0.255.0", "192.168.1.2", "Invalid subnet mask." },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.refusal);
        markCommands(dialog);
        page->m_networkEdit->setText(QString::fromLatin1(c.network));
        page->m_maskEdit->setText(QString::fromLatin1(c.mask));
        page->m_nextHopEdit->setText(QString::fromLatin1(c.nextHop));
        QTest::mouseClick(page->m_addButton, Qt::LeftButton);
        EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(c.refusal) });
        EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
        // Only the route added before is still listed, so a refusal leaves no row behind.
        EXPECT_EQ(rows(page->m_networkListView).size(), 1);
    }

    // The default route skips the network checks; a route typed at the console shows on the next Config tab.
    page->m_networkEdit->setText(QStringLiteral("0.0.0.0"));
    page->m_maskEdit->setText(QStringLiteral("0.0.0.0"));
    page->m_nextHopEdit->setText(QStringLiteral("192.168.1.3"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    typeInCli(dialog, QStringLiteral("ip route 172.16.0.0 255.255.0.0 FastEthernet0/0"));
    // The trip to the command line tab does not change the page; only its content is filled in
    // afresh.
    EXPECT_EQ(dialog->currentPage(), page);
    EXPECT_EQ(rows(page->m_networkListView),
        (QStringList { QStringLiteral("10.0.0.0/8 via 192.168.1.2"), QStringLiteral("0.0.0.0/0 via 192.168.1.3"),
            QStringLiteral("172.16.0.0/16 via FastEthernet0/0") }));

    // Remove: nothing current does nothing; the route's own command, and the routing process loses it.
    page->m_networkListView->setCurrentItem(nullptr);
    markCommands(dialog);
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    // The first row is the route to 10.0.0.0. Its command needs the mask written out again from
    // the /8 of the list.
    page->m_networkListView->setCurrentItem(page->m_networkListView->topLevelItem(0));
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no ip route 10.0.0.0 255.0.0.0 192.168.1.2\n")));
    // The count is asserted first: with an empty list the loop below would check nothing and still
    // pass.
    ASSERT_EQ(routing()->getStaticRouteCount(), 2);
    for (int i = 0; i < routing()->getStaticRouteCount(); ++i)
        EXPECT_NE(routing()->getStaticRouteAt(i)->getNetwork().toString(), "10.0.0.0");
    // The list has moved up after the first removal, so row 1 is now the route to 172.16.0.0. That
    // one names an interface in place of a next hop, and its command must do the same.
    page->m_networkListView->setCurrentItem(page->m_networkListView->topLevelItem(1));
    markCommands(dialog);
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no ip route 172.16.0.0 255.255.0.0 FastEthernet0/0\n")));
    EXPECT_EQ(routing()->getStaticRouteCount(), 1);
    EXPECT_EQ(rows(page->m_networkListView), QStringList { QStringLiteral("0.0.0.0/0 via 192.168.1.3") });

    // From an interface's mode the page's walk only leaves it.
    typeInCli(dialog, QStringLiteral("interface FastEthernet0/0"));
    // Opening the RIP page takes the console from the interface's mode into that of RIP, which is
    // where the walk below starts.
    clickRow(dialog, QStringLiteral("RIP"));
    markCommands(dialog);
    clickRow(dialog, QStringLiteral("Static"));
    EXPECT_EQ(mode(), "global");
    // One exit leads from the router's mode to the global one, so that is what the page has to
    // type.
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("(config-router)#exit\n")))
        << commandsSinceMark(dialog).toStdString();
}

TEST_F(RouterPagesTest, RipNetworksAreAddedAsTheirClassfulNetworkAndRemovedInTheProcessAndTyped)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    markCommands(dialog);
    clickRow(dialog, QStringLiteral("RIP"));
    auto* page = qobject_cast<CRouterRipCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_routerRipCfg"));
    const QString walk = commandsSinceMark(dialog);
    EXPECT_TRUE(walk.contains(QStringLiteral("Router(config)#router rip\n"))) << walk.toStdString();
    EXPECT_EQ(mode(), "routerRip") << walk.toStdString();
    EXPECT_EQ(page->m_widgetLabel->text(), QStringLiteral("RIP Routing"));
    ASSERT_NE(rip(), nullptr);

    markCommands(dialog);
    // The first part, 10, makes this a class A address, so the network is 10.0.0.0. That form goes
    // into the list, the command and the process, while the field keeps what was typed.
    page->m_networkEdit->setText(QStringLiteral("10.1.2.3"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(rows(page->m_networkListView), QStringList { QStringLiteral("10.0.0.0") });
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("network 10.0.0.0\n")));
    EXPECT_TRUE(rip()->hasNetwork(CIpAddress("10.0.0.0")));
    EXPECT_EQ(page->m_networkEdit->text(), QStringLiteral("10.1.2.3"));

    markCommands(dialog);
    page->m_networkEdit->setText(QStringLiteral("10.9.9.9"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(rows(page->m_networkListView).size(), 1);
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    EXPECT_TRUE(takeErrors().empty()) << "an address inside a listed network says nothing";

    // The first two are not complete addresses. The others are well formed but name no network to
    // announce: loopback, multicast, and a first part of 0.
    const struct {
        const char* text;
        const char* refusal;
    } refused[] = { { "", "Invalid IP address entered." }, { "10.1.2", "Invalid IP address entered." },
        { "127.0.0.1", "Invalid network address entered." }, { "224.0.0.5", "Invalid network address entered." },
        { "0.1.2.3", "Invalid network address entered." } };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        page->m_networkEdit->setText(QString::fromLatin1(c.text));
        QTest::mouseClick(page->m_addButton, Qt::LeftButton);
        EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(c.refusal) });
        EXPECT_EQ(rows(page->m_networkListView).size(), 1);
        // The process is counted besides the list, so an entry that went into one of them only
        // would be noticed.
        EXPECT_EQ(rip()->getNetworkCount(), 1);
    }
    page->m_networkEdit->setText(QStringLiteral("172.16.5.1"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    page->m_networkEdit->setText(QStringLiteral("192.168.1.77"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(rows(page->m_networkListView),
        (QStringList { QStringLiteral("10.0.0.0"), QStringLiteral("172.16.0.0"), QStringLiteral("192.168.1.0") }));

    // Remove: a host inside a listed network is no listed network; a selected row is.
    markCommands(dialog);
    page->m_networkEdit->setText(QStringLiteral("172.16.5.1"));
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    // Making a row current copies its network into the field, and that text is what Remove then
    // works with.
    page->m_networkListView->setCurrentItem(page->m_networkListView->topLevelItem(1));
    EXPECT_EQ(page->m_networkEdit->text(), QStringLiteral("172.16.0.0"));
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no network 172.16.0.0\n")));
    EXPECT_FALSE(rip()->hasNetwork(CIpAddress("172.16.0.0")));
    EXPECT_EQ(rows(page->m_networkListView), (QStringList { QStringLiteral("10.0.0.0"), QStringLiteral("192.168.1.0") }));

    // The version shows in the heading, once; networks typed at the console show on the next Config tab.
    typeInCli(dialog, QStringLiteral("version 2"));
    typeInCli(dialog, QStringLiteral("network 172.31.0.0"));
    // The console was still in the RIP mode the page had entered, so both commands were taken as
    // they are.
    EXPECT_EQ(page->m_widgetLabel->text(), QStringLiteral("RIP Routing (v2)"));
    clickRow(dialog, QStringLiteral("RIP"));
    // Opening the page again must build the heading anew and not append a second version to it.
    EXPECT_EQ(page->m_widgetLabel->text(), QStringLiteral("RIP Routing (v2)"));
    typeInCli(dialog, QStringLiteral("version 1"));
    // Version 1 set by command is named too, whereas the heading carried no version while none had
    // been set.
    EXPECT_EQ(page->m_widgetLabel->text(), QStringLiteral("RIP Routing (v1)"));
    EXPECT_EQ(rows(page->m_networkListView),
        (QStringList { QStringLiteral("10.0.0.0"), QStringLiteral("172.31.0.0"), QStringLiteral("192.168.1.0") }));
}

TEST_F(RouterPagesTest, VlansOfARouterWithASwitchModuleAreAddedRenamedWithoutLossAndDeleted)
{
    CFamilyDialog* dialog = openRouter("4375");
    ASSERT_NE(dialog, nullptr);
    // This model has a VLAN manager. The tests below use it without checking again, so its absence
    // stops the test here.
    ASSERT_NE(vlans(), nullptr);
    clickRow(dialog, QStringLiteral("VLAN Database"));
    auto* page = qobject_cast<CRouterVlanCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_routerVlanConfig"));
    EXPECT_TRUE(rows(page->m_vlanTable).contains(QStringLiteral("1")));
    EXPECT_EQ(rows(page->m_vlanTable, 1).front(), QStringLiteral("default"));

    markCommands(dialog);
    // Zeros in front are allowed in up to four digits. The number counts as 12, and the name made
    // for the empty field is VLAN12, while the command repeats 0012 as typed.
    page->m_vlanNumberEdit->setText(QStringLiteral("0012"));
    page->m_vlanNameEdit->clear();
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(page->m_vlanNameEdit->text(), QStringLiteral("VLAN12"));
    ASSERT_NE(vlans()->getVlan(12), nullptr);
    EXPECT_EQ(vlans()->getVlanName(12), QStringLiteral("VLAN12"));
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("vlan 0012 name VLAN12\n")))
        << commandsSinceMark(dialog).toStdString();
    EXPECT_TRUE(rows(page->m_vlanTable).contains(QStringLiteral("12")));

    // A rename to a name another VLAN holds loses nothing; a free name renames in place.
    page->m_vlanNumberEdit->setText(QStringLiteral("20"));
    // VLAN 20 takes the name first, so that the rename of VLAN 12 to the same name below meets a
    // clash.
    page->m_vlanNameEdit->setText(QStringLiteral("Sales"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    page->m_vlanNumberEdit->setText(QStringLiteral("12"));
    page->m_vlanNameEdit->setText(QStringLiteral("Sales"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    ASSERT_NE(vlans()->getVlan(12), nullptr) << "the VLAN is still there";
    // Both VLANs keep their names. A rename done by deleting and adding again would have lost VLAN
    // 12 at this point.
    EXPECT_EQ(vlans()->getVlanName(12), QStringLiteral("VLAN12"));
    EXPECT_EQ(vlans()->getVlanName(20), QStringLiteral("Sales"));
    // The number field still holds 12, so only the name has to change for the next click to be a
    // rename.
    page->m_vlanNameEdit->setText(QStringLiteral("Eng"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    EXPECT_EQ(vlans()->getVlanName(12), QStringLiteral("Eng"));
    // The position of the number and that of the name must agree, which shows that the new name
    // stands in the row of VLAN 12.
    EXPECT_EQ(rows(page->m_vlanTable).indexOf(QStringLiteral("12")),
        rows(page->m_vlanTable, 1).indexOf(QStringLiteral("Eng")));

    // Numbers must be digits only, from 1 to 1005, so 1006 is just too high. 000012 has the value
    // 12 but too many digits. In the last two rows the number is good and the name is refused for
    // the blank or the tab inside it.
    const struct {
        const char* number;
        const char* name;
    } refused[] = { { "", "x" }, { "1a", "" }, { "(3)", "" }, { "1006", "" }, { "000012", "" }, { "0", "" },
        { "30", "two words" }, { "30", "tab\there" } };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.number);
        // Cleared for each row, so the list can be compared with exactly one message.
        files.informations.clear();
        markCommands(dialog);
        page->m_vlanNumberEdit->setText(QString::fromLatin1(c.number));
        page->m_vlanNameEdit->setText(QString::fromLatin1(c.name));
        QTest::mouseClick(page->m_addButton, Qt::LeftButton);
        EXPECT_EQ(files.informations,
            std::vector<QString> { QStringLiteral("VLAN Database: Please enter a VLAN name and number.") });
        EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    }
    // 30 was a valid number in both refused rows, so its absence shows that a bad name stops the
    // whole entry.
    EXPECT_EQ(vlans()->getVlan(30), nullptr);

    // Deleting: a built-in VLAN stays and nothing is typed; VLAN 12 goes.
    auto select = [page](const QString& number) {
        // The answer tells whether the number was found. Callers assert it, as otherwise the row
        // selected before would be the one deleted. The lambda keeps the page pointer of this
        // moment, so it is not to be used once page is fetched again below.
        const QList<QTreeWidgetItem*> found = page->m_vlanTable->findItems(number, Qt::MatchExactly, 0);
        if (!found.isEmpty())
            page->m_vlanTable->setCurrentItem(found.front());
        return !found.isEmpty();
    };
    ASSERT_TRUE(select(QStringLiteral("1")));
    markCommands(dialog);
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());
    // VLAN 1 is built in, so the click on Remove leaves both the manager and the console alone.
    EXPECT_NE(vlans()->getVlan(1), nullptr);
    ASSERT_TRUE(select(QStringLiteral("12")));
    QTest::mouseClick(page->m_removeButton, Qt::LeftButton);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no vlan 12\n")));
    EXPECT_FALSE(rows(page->m_vlanTable).contains(QStringLiteral("12")));
    EXPECT_EQ(vlans()->getVlan(12), nullptr);

    // The page is found again on the Config tab, filled from the router.
    {
        Simulation::CEngineLock lock;
        // Added behind the window's back, directly in the manager. The row can only appear if the
        // page is filled again from the router.
        vlans()->addVlan(40, QStringLiteral("Forty"));
    }
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    // Fetched again and not taken from before, as the dialog decides which page object it shows
    // after the change of tabs.
    page = qobject_cast<CRouterVlanCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(rows(page->m_vlanTable, 1).contains(QStringLiteral("Forty")));
}

// This device does not go through openRouter, so the fixture's router stays null and the helpers
// that use it must not be called here.
TEST_F(RouterPagesTest, TheHomeWirelessRouterShowsOnlyItsDisplayName)
{
    Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(300, 200));
    ASSERT_NE(home, nullptr);
    clickIcon(home);
    CFamilyDialog* dialog = windowOf(home);
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CRouterGlobal*>(dialog->globalPage());
    ASSERT_NE(page, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_FALSE(page->m_hostNameEdit->isHidden());
    EXPECT_FALSE(page->m_widgetLabel->isHidden());
    // isHidden asks about the widget's own setting and not about its parents, so the result does
    // not depend on which tab is in front. The list type is written out because the widgets are of
    // different classes, from which no common type could be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*> { page->m_QELHostnameEdit, page->m_hostNameLabel_2,
             page->m_nvramLabel, page->m_widgetLabel_2_3, page->m_widgetLabel_2_2_2, page->m_loadRunButton,
             page->m_saveRunButton, page->m_loadStartButton, page->m_saveStartButton, page->m_nvramSaveBtn,
             page->m_nvramEraseBtn })
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

TEST_F(RouterPagesTest, AnAddressChangeOnAPortPageStartsTheEventListAgain)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet1/0"));
    auto* page = CPortPage::of(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // The keys are meant for the main window, which has to be active again after the router's
    // window was in use.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier);
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // Checked before going on: outside simulation mode the event list would prove nothing.
    ASSERT_TRUE(simulation && simulation->isSimulationMode());
    // Puts one event of the router itself into the simulation, by opening a frame, giving it an
    // inbound packet and closing it. No traffic and no simulated time are needed for the list to
    // have an entry.
    const auto record = [this] {
        const Traffic::CPdu packet;
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(router, Traffic::eIcmpTraffic, 0x00ff00);
        frame->setInboundPdu(&packet);
        Traffic::closeOwnEvent(frame);
    };
    record();
    // The list must hold something first, or finding it empty after the change would mean nothing.
    ASSERT_GT(simulation->getVisibleEvents().getCount(), 0);
    leave(page->m_ipAddrEdit, QStringLiteral("10.1.1.1"));
    // The address is in class A, so the command carries 255.0.0.0. The whole view is searched, and
    // one match means the command was typed a single time.
    EXPECT_EQ(screen(dialog->commandView()).count(QStringLiteral("ip address 10.1.1.1 255.0.0.0\n")), 1);
    EXPECT_EQ(simulation->getVisibleEvents().getCount(), 0);

    // The same address again changes nothing and keeps the list; a refused one takes the address off.
    record();
    leave(page->m_ipAddrEdit, QStringLiteral("10.1.1.1"));
    EXPECT_GT(simulation->getVisibleEvents().getCount(), 0);
    // A refused address is still a change, because the port loses the one it had. That is why the
    // list starts again here too.
    leave(page->m_ipAddrEdit, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This IP Address is not allowed for use on a port.") });
    EXPECT_EQ(simulation->getVisibleEvents().getCount(), 0);
    // Switched back so that simulation mode does not carry over into whatever runs next.
    simulation->setSimulationMode(false);
}

TEST_F(RouterPagesTest, TheConsolePageSetsTheLineAndTypesItsCommandsInTheLinesOwnMode)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->pageTree().back()->item->text(0), QStringLiteral("Console"));
    CommandSet::CConsoleLine* line = consoleOf(router);
    {
        Simulation::CEngineLock lock;
        // Values other than the ones chosen further down, so the page can only show them by
        // reading the line, and the later choices are real changes.
        line->setDataBits(7);
        line->setStopBits("1.5");
        line->setFlowControl(1);
    }
    markCommands(dialog);
    clickRow(dialog, QStringLiteral("Console"));
    auto* page = qobject_cast<CConsoleSettings*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // The designed page itself, filled by the window.
    EXPECT_STREQ(page->metaObject()->className(), "CConsoleSettings");
    EXPECT_EQ(page->objectName(), QStringLiteral("m_routerIfCfg"));
    EXPECT_EQ(page->m_widgetHeading->text(), QStringLiteral("Console"));
    EXPECT_EQ(page->m_speedCombo->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(page->m_databitsCombo->currentText(), QStringLiteral("7"));
    EXPECT_EQ(page->m_parityCombo->currentText(), QStringLiteral("None"));
    EXPECT_EQ(page->m_stopBitsCombo->currentText(), QStringLiteral("1.5"));
    EXPECT_EQ(page->m_flowCtrlCombo->currentText(), QStringLiteral("Hardware"));
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("Router(config)#line console 0\n")));
    // Opening the page takes the console into the mode of the line, where the commands below are
    // valid without another walk.
    EXPECT_EQ(mode(), "lineCon");

    // Each choice types only what differs, where the line takes it.
    const auto choose = [](QComboBox* box, const QString& item) {
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand afterwards.
        box->setCurrentIndex(box->findText(item));
        emit box->activated(box->currentIndex());
    };
    // Every item differs from what the line holds at that moment, since an equal one would type
    // nothing. For example, data bits go from 7 to 8 and stop bits from 1.5 to 2.
    const struct {
        QComboBox* box;
        const char* item;
        const char* typed;
    } choices[] = {
        { page->m_speedCombo, "115200", "speed 115200\n" },
        { page->m_parityCombo, "Odd", "parity odd\n" },
        { page->m_flowCtrlCombo, "None", "flowcontrol none\n" },
        { page->m_databitsCombo, "8", "databits 8\n" },
        { page->m_stopBitsCombo, "2", "stopbits 2\n" },
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.typed);
        markCommands(dialog);
        choose(c.box, QString::fromLatin1(c.item));
        const QString typed = commandsSinceMark(dialog);
        // The prompt was already on the screen at the mark, so the new text begins with the
        // command itself.
        EXPECT_TRUE(typed.startsWith(QStringLiteral("%1").arg(QLatin1String(c.typed)))) << typed.toStdString();
        EXPECT_FALSE(typed.contains(QLatin1Char('%'))) << "the line's mode takes the command: " << typed.toStdString();
        // A single line end means one command and no answer from the console, so no setting is
        // typed a second time.
        EXPECT_EQ(typed.count(QLatin1Char('\n')), 1);
    }
    // The line is asked last, after all five choices, which also shows that none of them undid an
    // earlier one.
    EXPECT_EQ(line->getSpeed(), 115200u);
    EXPECT_EQ(line->getParity(), 3);
    EXPECT_EQ(line->getFlowControl(), 0);
    EXPECT_EQ(line->getDataBits(), 8);
    EXPECT_EQ(line->getStopBits(), "2");
    markCommands(dialog);
    // The line already runs at this speed, so choosing it again must type nothing.
    choose(page->m_speedCombo, QStringLiteral("115200"));
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());

    // Shown again on the Config tab, the page is built again from the line.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    // The earlier pointer is not used again, because the page it named may be gone after the
    // rebuild.
    page = qobject_cast<CConsoleSettings*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_speedCombo->currentText(), QStringLiteral("115200"));
}

// The router window on its Static page with a route listed; under Xvfb the picture is kept.
TEST_F(RouterPagesTest, PictureOfTheRouterWindowOnItsStaticPageIsNotBlank)
{
    CFamilyDialog* dialog = openRouter();
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("Static"));
    auto* page = qobject_cast<CRouterStaticCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    page->m_networkEdit->setText(QStringLiteral("10.0.0.0"));
    page->m_maskEdit->setText(QStringLiteral("255.0.0.0"));
    page->m_nextHopEdit->setText(QStringLiteral("192.168.1.2"));
    QTest::mouseClick(page->m_addButton, Qt::LeftButton);
    // Asserted so that the picture is taken only with a route in the list.
    ASSERT_EQ(rows(page->m_networkListView), QStringList { QStringLiteral("10.0.0.0/8 via 192.168.1.2") });
    dialog->resize(760, 560);
    // The resize is handled before the grab, so the picture has the new layout.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // An empty window would show only a few colours; text, frames and buttons bring many more than
    // 20.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace RouterPagesCases
