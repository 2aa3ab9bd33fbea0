/*
 * Drives the window of a PC as a user would: each test places devices on a network, clicks the
 * PC's icon, works in the tabs and Desktop programs, and compares the widgets with the addressing
 * kept on the device itself. Control goes from a click or typed key to the dialog, from there to
 * the port, gateway, DNS client or DHCP client, and comes back once scheduler timers have fired
 * and posted Qt events have been delivered. The tests therefore move simulated time themselves and
 * flush posted events before they look at a result. The shared fixture opens windows, starts
 * programs and reads addresses; a fixture derived from it adds the ways of setting the addressing
 * of a wireless PC for the tests that save a network and open it again.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/ports/Link.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/shell/ModeBars.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <functional>

namespace WorkstationDialogCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;
using DeviceWindowKit::typeAndTab;

// The helpers answer null through a failed cast and do not stop the test themselves, so a test
// that goes on to use the pointer asserts it first. Device state is read and written directly on
// the port, which lets a test tell what the PC holds from what the window shows.
class WorkstationDialogTest : public CDeviceWindowTest
{
protected:
    Device::CPc* placePc(const QPointF& at)
    {
        return dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", at));
    }
    // Clicks the device's icon and then looks the window up by device, so the result is null when
    // no window came up or it is of another class. Calling it for a PC whose window was closed is
    // how the tests check what a newly opened window shows.
    CWorkstationDialog* open(Device::CDevice* pc)
    {
        clickIcon(pc);
        auto* dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        // Qt gives keyboard focus only within the active window, and typing into a field and
        // leaving it with Tab depends on that focus.
        if (dialog)
            QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // Port 0 is the PC's network port, wired or wireless. The cast gives null for a port that is
    // no host port, and the callers here use the result unchecked, so they hand in PCs only.
    static Port::CHostPort* portOf(Device::CDevice* pc)
    {
        return dynamic_cast<Port::CHostPort*>(pc->getPortAt(0));
    }
    // Only asks for the tab. On a PC that is off the window goes back to Physical, so a caller
    // that needs the Desktop must have the PC on.
    void toDesktop(CWorkstationDialog* dialog)
    {
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
    }
    // Finds the icon by its object name, clicks it and answers the program the dialog then holds,
    // cast to T. The result is null when nothing is open or the open program is of another class.
    // Tests of a launcher that refuses pass QWidget and ignore the result.
    template <class T> T* clickDesktop(CWorkstationDialog* dialog, const char* button)
    {
        toDesktop(dialog);
        auto* icon = dialog->desktopFrame()->findChild<QPushButton*>(QString::fromLatin1(button));
        EXPECT_NE(icon, nullptr) << button;
        if (icon)
            QTest::mouseClick(icon, Qt::LeftButton);
        return qobject_cast<T*>(dialog->application());
    }
    static std::string addressOf(Device::CDevice* pc)
    {
        Port::CHostPort* port = portOf(pc);
        return port->getIpAddress().isValid() ? port->getIpAddress().toString() + "/" + port->getSubnetMask().toString()
                                              : std::string("unset");
    }
    // Writes to the port under the engine lock and goes round the window's own checks. Tests use
    // it for a starting state, or to give the port a good address that a later refusal has to take
    // away.
    void setAddress(Device::CDevice* pc, const char* address, const char* mask)
    {
        Simulation::CEngineLock lock;
        portOf(pc)->setIpAddress(CIpAddress(address), CIpAddress(mask));
    }
    // Reads the state from the console's key listener: with the command prompt's own listener in
    // place the console takes a new command, while a running command shows as another listener. It
    // works without an open Command Prompt window, as the console belongs to the device.
    bool promptIdle(Device::CDevice* pc)
    {
        return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(consoleOf(pc)->getKeyListener()) != nullptr;
    }
    // The base class must be named here, because this overload without arguments hides the one
    // that takes a position.
    Device::CPc* wirelessPc() { return CDeviceWindowTest::wirelessPc(QPointF(200, 200)); }
};

} // namespace

// Covers the first look of the window: tabs, Config column, pages and Desktop icons. The order of
// the lists matters, since rows are later picked by their index.
TEST_F(WorkstationDialogTest, APcOpensOnPhysicalConfigAndDesktopWithItsPagesAndIcons)
{
    Device::CPc* pc = placePc(QPointF(200, 200));
    ASSERT_NE(pc, nullptr);
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    QStringList tabs;
    for (int i = 0; i < dialog->c_physicalTab->count(); ++i)
        tabs << dialog->c_physicalTab->tabText(i);
    EXPECT_EQ(tabs, (QStringList { "Physical", "Config", "Desktop" }));
    // A PC is worked from its Command Prompt program, so its window has no CLI tab.
    EXPECT_EQ(dialog->m_cliTab, nullptr);

    QStringList rows;
    // The tree's records include the two headings, which makes Settings index 1 and the port's row
    // index 3 in the clicks further down.
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    EXPECT_EQ(rows, (QStringList { "GLOBAL", "Settings", "INTERFACE", "FastEthernet" }));
    ASSERT_NE(dialog->globalSettingsPage(), nullptr);
    EXPECT_EQ(dialog->globalSettingsPage()->objectName(), "m_workstationGlobalCfg");
    EXPECT_EQ(dialog->globalSettingsPage()->m_hostNameEdit->text(), pc->getName());
    EXPECT_TRUE(dialog->globalSettingsPage()->radioStatic->isChecked());

    // The interface entry shows the port's page; Settings brings the kept Global page back.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    // Set behind the window's back before the port's page is asked for, so the page has to read
    // the address from the port when it is shown.
    setAddress(pc, "10.0.0.7", "255.0.0.0");
    QTreeWidget* column = dialog->configColumn();
    QTreeWidgetItem* portRow = dialog->pageTree()[3]->item;
    // Mouse events of an item view go to its viewport, and visualItemRect answers in the
    // viewport's coordinates. A click sent to the tree widget itself would not select the row.
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(portRow).center());
    auto* page = qobject_cast<CPcFastEth*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_ipAddrEdit->text(), "10.0.0.7");
    EXPECT_EQ(page->m_subnetEdit->text(), "255.0.0.0");
    QTreeWidgetItem* settingsRow = dialog->pageTree()[1]->item;
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(settingsRow).center());
    // The same object is expected, not just an equal page: the Global page lives on while an
    // interface page is shown, which is why tests can read its fields at any time.
    EXPECT_EQ(dialog->currentPage(), dialog->globalSettingsPage());

    // Six icons with their labels, no FTP client.
    toDesktop(dialog);
    for (const char* name : { "m_ipconfigButton", "m_dialupButton", "m_terminalButton", "m_commandPromptButton",
             "m_webBrowserButton", "m_PCWirelessButton" }) {
        auto* button = dialog->desktopFrame()->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_EQ(button->size(), QSize(100, 100));
    }
    EXPECT_EQ(dialog->desktopFrame()->findChild<QLabel*>("m_ipConfigLbl")->text(), "IP\nConfiguration");
    // Looked up by object name, so this also fails if the button is present but hidden.
    EXPECT_EQ(dialog->desktopFrame()->findChild<QPushButton*>("m_ftpClientButton"), nullptr);
}

// Switching off has to close the open program, disable Config and Desktop and refuse both with a
// message; switching on has to undo the lock.
TEST_F(WorkstationDialogTest, APcThatIsOffRefusesConfigAndDesktopAndPowerOffClosesTheProgram)
{
    Device::CPc* pc = placePc(QPointF(200, 200));
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    auto* prompt = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(prompt, nullptr);
    // A QPointer turns null when its widget is destroyed, which a plain pointer could not show.
    QPointer<QWidget> watched = prompt;
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    dialog->powerStateChanged(false);
    // The program is destroyed through a deferred delete, which waits for the event loop. The test
    // runs no such loop, so it has to flush these events by type before it checks the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "switching off closes the open program";
    EXPECT_EQ(dialog->application(), nullptr);
    EXPECT_FALSE(dialog->m_DeskTopTab->isEnabled());
    EXPECT_FALSE(dialog->m_menuCfgTab->isEnabled());
    EXPECT_FALSE(pc->isPowerOn());
    for (QWidget* tab : { dialog->m_menuCfgTab, dialog->m_DeskTopTab }) {
        // Disabling a tab does not stop setCurrentWidget from choosing it, so the window itself
        // must go back to Physical. Each attempt has to give exactly one message; the second pass
        // would see two if the first one's had not been taken.
        dialog->c_physicalTab->setCurrentWidget(tab);
        EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
        EXPECT_EQ(takeErrors(), std::vector<QString> { "Device must be powered on." });
    }
    dialog->powerStateChanged(true);
    EXPECT_TRUE(dialog->m_DeskTopTab->isEnabled());
    toDesktop(dialog);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_DeskTopTab);
}

// The Command Prompt opened for the first time shows the banner and the prompt once, however the PC came on:
// placed from the device box, switched off and on (also to fit the wireless card, and with the program still
// open), by Power Cycle Devices, or saved and opened again.
TEST_F(WorkstationDialogTest, TheCommandPromptShowsTheBannerAndPromptOnceHoweverThePcCameOn)
{
    // Compared with the whole screen and not searched for in it: a banner or prompt printed twice,
    // or a line left over from an earlier start, makes the strings differ.
    const std::string once = "\nCorvalumenix PC Command Line 1.0\nPC>";
    // The process id keeps test runs that share a temporary directory from writing to the same
    // file.
    const QString path = QDir::temp().filePath(
        QStringLiteral("cx-pc-banner-%1.cxn").arg(QCoreApplication::applicationPid()));
    // Shows the Physical tab first, since the switch is part of the picture there and must be
    // visible to be clicked. A failed ASSERT in this lambda leaves only the lambda; the test
    // itself goes on.
    const auto flipPowerSwitch = [](CWorkstationDialog* dialog) {
        dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
        CModuleTarget* powerSwitch = dialog->moduleContainer() ? dialog->moduleContainer()->powerSwitch() : nullptr;
        ASSERT_NE(powerSwitch, nullptr);
        QTest::mouseClick(powerSwitch, Qt::LeftButton);
    };
    // One row for each way of bringing the PC up. The function may answer another object than it
    // was given, as opening a saved file does, so the test goes on with the answer only.
    struct CWay
    {
        const char* name;
        // Does it to the PC just placed and answers the PC to look at.
        std::function<Device::CPc*(Device::CPc*)> bring;
    } ways[] = {
        { "placed from the device box", [](Device::CPc* pc) { return pc; } },
        { "switched off and on with the power switch",
            [&](Device::CPc* pc) {
                CWorkstationDialog* dialog = open(pc);
                flipPowerSwitch(dialog);
                flipPowerSwitch(dialog);
                return pc;
            } },
        { "the wireless card fitted while it was off",
            [&](Device::CPc* pc) {
                CWorkstationDialog* dialog = open(pc);
                flipPowerSwitch(dialog);
                {
                    // The lock covers just the exchange of the module and ends with this block,
                    // before the power switch is clicked again.
                    Simulation::CEngineLock lock;
                    Port::CModule* root = pc->getModuleTree();
                    // Slot 0 has to be emptied first, because the wireless card goes into the same
                    // slot.
                    root->removeModule(0);
                    EXPECT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "Zantrix-HJB857V"), 0));
                }
                flipPowerSwitch(dialog);
                return pc;
            } },
        // The program closes with the power, but is not gone yet when the power comes back.
        { "switched off and on with its Command Prompt open",
            [&](Device::CPc* pc) {
                CWorkstationDialog* dialog = open(pc);
                EXPECT_NE(clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton"), nullptr);
                flipPowerSwitch(dialog);
                flipPowerSwitch(dialog);
                return pc;
            } },
        { "Power Cycle Devices",
            [this](Device::CPc* pc) {
                // The answer must be queued before the click: the question is asked while the
                // click is being handled, and nothing could answer it afterwards.
                prompt.answers.push_back(0);
                QTest::mouseClick(window->getRealtimeToolbar()->m_resetNetwork, Qt::LeftButton);
                EXPECT_EQ(prompt.calls.back().caption, QStringLiteral("Reset Network? -- Corvalumenix 4.11"));
                return pc;
            } },
        { "saved, new and opened",
            [&](Device::CPc* pc) -> Device::CPc* {
                // The name is kept because the reopened network has a PC object of its own, and
                // the name is what finds it.
                const QString name = pc->getName();
                QFile::remove(path);
                // Save As asks for a file name, which the seam supplies; fileOpen below is given
                // the path directly.
                seam.fileNames = { path };
                EXPECT_TRUE(window->fileSaveAs());
                EXPECT_TRUE(window->fileNew());
                EXPECT_TRUE(window->fileOpen(path));
                return dynamic_cast<Device::CPc*>(network()->getDevice(name));
            } },
    };
    for (const CWay& way : ways) {
        SCOPED_TRACE(way.name);
        // Answers and calls left from the row before would otherwise be used up or counted in this
        // one.
        prompt.answers.clear();
        prompt.calls.clear();
        // Gives each row an empty network. This comes before the PC is placed, so nothing from the
        // row before can affect the screen.
        ASSERT_TRUE(window->fileNew());
        Device::CPc* pc = way.bring(placePc(QPointF(200, 200)));
        ASSERT_NE(pc, nullptr);
        EXPECT_TRUE(pc->isPowerOn());
        runSeconds(1);
        CWorkstationDialog* dialog = open(pc);
        ASSERT_NE(dialog, nullptr);
        auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(screen(cmd->console()).toStdString(), once);
        // Closed and opened again, it shows the same screen.
        QTest::mouseClick(cmd->m_closeButton, Qt::LeftButton);
        // Destroys the closed program before the icon is clicked again, so the second screen is
        // drawn by a new view from what the console has kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(screen(cmd->console()).toStdString(), once);
        // Checked in each row, so a message raised on the way up is reported under that row's
        // name.
        EXPECT_TRUE(takeErrors().empty());
    }
    QFile::remove(path);
}

// The dialog holds at most one program. Changing tabs only hides it, starting another replaces it,
// and each launcher decides for itself whether it checks its needs before or after closing what is
// open.
TEST_F(WorkstationDialogTest, OneProgramAtATimeHiddenOffTheDesktopAndTheLaunchersChecks)
{
    Device::CPc* pc = placePc(QPointF(200, 200));
    CWorkstationDialog* dialog = open(pc);
    auto* settings = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->objectName(), "ip settings");
    EXPECT_EQ(settings->pos(), QPoint(18, 50));
    QPointer<QWidget> first = settings;

    // Another tab hides the program without closing it.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_FALSE(settings->isVisible());
    toDesktop(dialog);
    EXPECT_TRUE(settings->isVisible());
    // The same object is back after the change of tabs, so what the user had typed is still there.
    EXPECT_EQ(dialog->application(), settings);

    // The Command Prompt replaces it, sized to the window, and follows the window's size.
    auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    // The replaced program is only marked for deletion until this flush, so the check on the
    // QPointer needs it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The program takes the window's width less 40 and its height less 75: a window of 760 by 580
    // leaves 720 by 505.
    EXPECT_EQ(cmd->size(), QSize(dialog->width() - 40, dialog->height() - 75));
    // Compared again with the dialog's new size. A size worked out only once, when the program
    // opened, would now be 60 too narrow and 30 too low.
    dialog->resize(dialog->width() + 60, dialog->height() + 30);
    EXPECT_EQ(cmd->size(), QSize(dialog->width() - 40, dialog->height() - 75));
    EXPECT_EQ(cmd->findChild<QTextEdit*>("m_cmdPromptEdit"), nullptr) << "the form's own box is gone";

    // PC Wireless wants the wireless card: refused, the open program stays.
    prompt.calls.clear();
    clickDesktop<QWidget>(dialog, "m_PCWirelessButton");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "A ZanTrix PC Wireless Interface is required to connect." });
    // The wireless launcher checks for the card before it touches the open program, so the same
    // Command Prompt is still there.
    EXPECT_EQ(dialog->application(), cmd);

    // Dial-up wants a modem on port 0: the program closes first, then the warning.
    QPointer<QWidget> watched = cmd;
    // Here the order is the other way round: the open program is gone although the new one never
    // starts. The null pointer and the warning checked below belong to this one click.
    clickDesktop<QWidget>(dialog, "m_dialupButton");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].kind, "warning");
    EXPECT_EQ(prompt.calls[0].caption, "No Modem");
    EXPECT_EQ(prompt.calls[0].text, "A modem interface is required to dial out.");
}


// The road of a ping typed on the Desktop: two PCs on a switch, PC0 addressed field by field in IP
// Configuration, its Command Prompt closed while the ping runs and opened again.
TEST_F(WorkstationDialogTest, IpConfigurationAddressesThePcAndItsPromptPingsInSimulatedTime)
{
    // Only the second PC is addressed in advance. The first has to get everything through the
    // window, so a successful ping proves that the typed values reached the device.
    Device::CPc* pc0 = placePc(QPointF(150, 300));
    Device::CPc* pc1 = placePc(QPointF(450, 300));
    Device::CDevice* sw = place(Device::eSwitch, "Switch-CX", QPointF(300, 150));
    ASSERT_NE(sw, nullptr);
    autoCable(pc0, sw);
    autoCable(pc1, sw);
    setAddress(pc1, "10.0.0.1", "255.255.255.0");
    // The switch ports forward once spanning tree has settled.
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    // The scheduler counts milliseconds, so this runs up to 60 seconds of simulated time. The
    // second condition ends the loop when no timer is left, as the clock would then stand still.
    while (scheduler->currentTime() < 60000 && !scheduler->isEmpty())
        scheduler->fireNextTimer();
    // Delivers what the fired timers posted before the window is opened, so that no old event
    // arrives in the middle of the typing.
    QCoreApplication::sendPostedEvents();

    CWorkstationDialog* dialog = open(pc0);
    ASSERT_NE(dialog, nullptr);
    auto* settings = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->radioStatic->isChecked());
    typeAndTab(settings->m_ipAddressEdit, "10.0.0.2");
    EXPECT_EQ(settings->m_subnetEdit->text(), "255.0.0.0") << "an empty mask takes the classful one";
    // Replaces the mask just filled in. Typed after the address, since leaving the address is what
    // stores the pair on the port.
    typeAndTab(settings->m_subnetEdit, "255.255.255.0");
    typeAndTab(settings->m_gatewayEdit, "10.0.0.254");
    typeAndTab(settings->m_dnsServeredit, "10.0.0.10");
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(addressOf(pc0), "10.0.0.2/255.255.255.0");
    EXPECT_EQ(pc0->getDefaultGateway().toString(), "10.0.0.254");
    EXPECT_EQ(pc0->getProcess<Dns::CDnsClient>()->getServerAddress().toString(), "10.0.0.10");
    // The Global page shows the same gateway and DNS server, so what is typed in one place has to
    // appear in the other without the page being opened.
    EXPECT_EQ(dialog->globalSettingsPage()->m_gatewayEdit->text(), "10.0.0.254");
    EXPECT_EQ(dialog->globalSettingsPage()->m_DNSServerEdit->text(), "10.0.0.10");

    auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(screen(cmd->console()).endsWith("PC>")) << screen(cmd->console()).toStdString();
    QTest::keyClicks(cmd->console(), "ping 10.0.0.1");
    QTest::keyClick(cmd->console(), Qt::Key_Return);
    // Two replies in, the prompt is closed; the ping goes on without a view.
    // One timer at a time: the clock moves only to the timers fired.
    for (int i = 0; i < 3000 && screen(cmd->console()).count("Reply from") < 2; ++i)
        scheduler->fireNextTimer();
    // Needs exactly two replies, so that the ping is certainly still running when its window is
    // closed.
    ASSERT_EQ(screen(cmd->console()).count("Reply from"), 2) << screen(cmd->console()).toStdString() ;
    // Taken before closing, to be compared with the start of the screen that the reopened program
    // shows.
    const QString atClosing = screen(cmd->console());
    QTest::mouseClick(cmd->m_closeButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog->application(), nullptr);
    // No view is left to read from, so the wait looks at the device's console. The limit of 60
    // rounds turns a ping that never ends into a failure instead of a hang.
    for (int i = 0; i < 60 && !promptIdle(pc0); ++i)
        runSeconds(1);
    ASSERT_TRUE(promptIdle(pc0));

    cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    const QString text = screen(cmd->console());
    // The old text must come first and unchanged: output printed while no view was open is added
    // to the same history.
    EXPECT_TRUE(text.startsWith(atClosing)) << text.toStdString();
    EXPECT_TRUE(text.contains("PC>ping 10.0.0.1\n\nPinging 10.0.0.1 with 32 bytes of data:\n\n")) << text.toStdString();
    // MultilineOption lets ^ and $ match at each line, so a reply counts only if its whole line
    // has this form. The time is left open, as it depends on the simulation.
    const QRegularExpression reply(QStringLiteral("^Reply from 10\\.0\\.0\\.1: bytes=32 time=\\d+ms TTL=128$"),
        QRegularExpression::MultilineOption);
    // Two of the four were on the screen before the program was closed and the other two arrived
    // without a view. A lost or repeated line changes the count.
    EXPECT_EQ(text.count(reply), 4) << text.toStdString();
    EXPECT_TRUE(text.contains("    Packets: Sent = 4, Received = 4, Lost = 0 (0% loss),\n")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\nPC>")) << text.toStdString();
}

// ipconfig's dot leaders line up: the console keeps its fixed-pitch font and wraps at column 80, whatever
// the panel's width.
TEST_F(WorkstationDialogTest, TheCommandPromptShowsOutputInColumnsOfAFixedPitchFontWrappedAtEighty)
{
    // The address is set first, so that ipconfig has real values to print after its leaders.
    Device::CPc* pc = placePc(QPointF(200, 200));
    setAddress(pc, "10.0.0.7", "255.0.0.0");
    CWorkstationDialog* dialog = open(pc);
    auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    CCommandLine* console = cmd->console();
    // An "i" and a "W" differ clearly in width in a proportional font, so equal widths show that
    // the font found really has a fixed pitch, whatever family the platform chose.
    const QFontMetrics metrics(console->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("i")), metrics.horizontalAdvance(QStringLiteral("W")))
        << QFontInfo(console->font()).family().toStdString();
    EXPECT_FALSE(console->font().bold());
    // The wrap is counted in characters. Wrapping at the widget's edge would break the columns in
    // a narrow panel.
    EXPECT_EQ(console->lineWrapMode(), QTextEdit::FixedColumnWidth);
    EXPECT_EQ(console->lineWrapColumnOrWidth(), 80);

    QTest::keyClicks(console, "ipconfig");
    QTest::keyClick(console, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Keeps just the lines with a dot leader that ends in a colon and a space. Three or more are
    // needed, since a single line would always agree with itself.
    const QStringList lines = screen(console).split(QLatin1Char('\n')).filter(QStringLiteral(".....: "));
    ASSERT_GE(lines.size(), 3) << screen(console).toStdString();
    // Every leader ends in its colon at the same distance from the left, in pixels as drawn.
    const int colon = metrics.horizontalAdvance(lines[0].left(lines[0].indexOf(QLatin1Char(':')) + 1));
    // Measures each line from its start up to and including the first colon. In the fixed-pitch
    // font equal widths mean an equal number of characters, so one dot too many or too few shows
    // here.
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(metrics.horizontalAdvance(line.left(line.indexOf(QLatin1Char(':')) + 1)), colon);
    }
}

// The address checks of IP Configuration: each refusal says why, clears the port and empties its fields.
// Every field emptied and the program closed: the PC keeps no address, gateway or DNS server, so that an
// author can strip them from a network; the window opened again shows them all empty.
TEST_F(WorkstationDialogTest, EmptyingEveryIpConfigurationFieldClearsTheDnsServerToo)
{
    // Starts from a PC with all values set directly, so that each of them has to be taken away by
    // the window.
    Device::CPc* pc = placePc(QPointF(150, 150));
    ASSERT_NE(pc, nullptr);
    setAddress(pc, "10.0.0.2", "255.0.0.0");
    {
        Simulation::CEngineLock lock;
        pc->setDefaultGateway(CIpAddress("10.0.0.254"));
        pc->getProcess<Dns::CDnsClient>()->setServerAddress(CIpAddress("10.0.0.10"));
    }
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    auto* settings = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(settings, nullptr);
    // Makes sure the field shows the server before it is emptied; an empty field at the start
    // would prove nothing.
    ASSERT_EQ(settings->m_dnsServeredit->text(), "10.0.0.10");
    // The casts give the braced list one element type, which the loop needs. The order is that of
    // the form, and the address comes first, so the mask is left when there is no longer an
    // address to go with it.
    for (QLineEdit* edit : { static_cast<QLineEdit*>(settings->m_ipAddressEdit), static_cast<QLineEdit*>(settings->m_subnetEdit),
             static_cast<QLineEdit*>(settings->m_gatewayEdit), static_cast<QLineEdit*>(settings->m_dnsServeredit) })
        typeAndTab(edit, "");
    EXPECT_TRUE(takeErrors().empty());
    QTest::mouseClick(settings->m_closeButton, Qt::LeftButton);
    EXPECT_EQ(addressOf(pc), "unset");
    EXPECT_FALSE(pc->getDefaultGateway().isValid());
    EXPECT_FALSE(pc->getProcess<Dns::CDnsClient>()->getServerAddress().isValid());
    EXPECT_EQ(dialog->globalSettingsPage()->m_DNSServerEdit->text(), "");
    // Closing the window must not write an old value back, so the DNS client is asked once more
    // after the dialog is destroyed.
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pc->getProcess<Dns::CDnsClient>()->getServerAddress().isValid());

    dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    settings = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(settings, nullptr);
    // The new window reads its fields from the device, so an unset value has to appear as an empty
    // field and not as 0.0.0.0.
    for (QLineEdit* edit : { static_cast<QLineEdit*>(settings->m_ipAddressEdit), static_cast<QLineEdit*>(settings->m_subnetEdit),
             static_cast<QLineEdit*>(settings->m_gatewayEdit), static_cast<QLineEdit*>(settings->m_dnsServeredit) })
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    EXPECT_EQ(dialog->globalSettingsPage()->m_DNSServerEdit->text(), "");
}

// Runs the address checks as a table and then looks at the cases that need a sequence: the PC's
// own address, a broken mask, an emptied address, a bad gateway and a bad DNS server.
TEST_F(WorkstationDialogTest, IpConfigurationRefusesBadAddressesAndClearsThePort)
{
    Device::CPc* pc0 = placePc(QPointF(150, 300));
    Device::CPc* other = placePc(QPointF(450, 300));
    // Holds the address that the last row of the table tries to use a second time.
    setAddress(other, "10.9.9.9", "255.0.0.0");
    CWorkstationDialog* dialog = open(pc0);
    auto* ip = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(ip, nullptr);
    // One attempt: what stands in the two fields, the message expected, then the port as addressOf
    // tells it and the text left in the mask field.
    struct CCase {
        const char* address;
        const char* mask;
        const char* error; // empty: accepted
        const char* stored;
        const char* maskLeft; // the mask field afterwards
    };
    const CCase cases[] = {
        { "10.1.1.1", "", "", "10.1.1.1/255.0.0.0", "255.0.0.0" },
        { "172.16.0.9", "", "", "172.16.0.9/255.255.0.0", "255.255.0.0" },
        { "200.1.1.1", "", "", "200.1.1.1/255.255.255.0", "255.255.255.0" },
        { "127.0.0.1", "", "This is an invalid IP address.", "unset", "" },
        { "0.1.2.3", "", "This is an invalid IP address.", "unset", "" },
        { "230.1.1.1", "", "This is an invalid IP address.", "unset", "" },
        { "1.2.3", "255.0.0.0", "Invalid IP address entered.", "unset", "255.0.0.0" },
        { "300.1.1.1", "", "Invalid IP address entered.", "unset", "" },
        { "192.168.1.5", "255.255.0.0", "Invalid subnet mask entered.", "unset", "" },
        { "192.168.1.5", "255.255.255.0", "", "192.168.1.5/255.255.255.0", "255.255.255.0" },
        { "192.168.1.0", "255.255.255.0", "Invalid IP for this subnet mask entered.", "unset", "" },
        { "192.168.1.255", "255.255.255.0", "Invalid IP for this subnet mask entered.", "unset", "" },
        { "10.9.9.9", "255.0.0.0", "IP Address is already used on another port entered.", "unset", "" },
    };
    for (const CCase& c : cases) {
        // Each row starts from a good address on the port. Without it, "unset" could be left over
        // from the row before instead of being the work of this refusal.
        setAddress(pc0, "10.200.0.1", "255.0.0.0");
        // setText does not count as editing finished, so the mask is only put in place here and is
        // judged together with the address when that field is left.
        ip->m_subnetEdit->setText(QString::fromLatin1(c.mask));
        typeAndTab(ip->m_ipAddressEdit, QString::fromLatin1(c.address));
        const std::vector<QString> errors = takeErrors();
        if (*c.error)
            EXPECT_EQ(errors, std::vector<QString> { c.error }) << c.address;
        else
            EXPECT_TRUE(errors.empty()) << c.address;
        EXPECT_EQ(addressOf(pc0), c.stored) << c.address;
        EXPECT_EQ(ip->m_subnetEdit->text(), c.maskLeft) << c.address;
        // The address field is empty exactly when the row expects an error; an accepted address
        // stays as typed.
        EXPECT_EQ(ip->m_ipAddressEdit->text().isEmpty(), *c.error != 0) << c.address;
    }

    // Its own address is accepted again; a mask with a gap empties the mask field only.
    setAddress(pc0, "10.1.1.1", "255.0.0.0");
    ip->m_subnetEdit->setText("255.0.0.0");
    // The search for an address already in use must leave out the PC's own port, or leaving the
    // field unchanged would be refused.
    typeAndTab(ip->m_ipAddressEdit, "10.1.1.1");
    EXPECT_TRUE(takeErrors().empty());
    typeAndTab(ip->m_subnetEdit, "255.0.255.0");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid subnet address entered." });
    EXPECT_EQ(ip->m_ipAddressEdit->text(), "10.1.1.1");
    EXPECT_EQ(ip->m_subnetEdit->text(), "");
    EXPECT_EQ(addressOf(pc0), "unset");

    // Emptying the address leaves the port unset; a bad gateway is cleared here and on the Global page.
    setAddress(pc0, "10.1.1.1", "255.0.0.0");
    // Emptying the address is no error and raises no message, yet it clears the port and the mask
    // field just as a refusal does.
    typeAndTab(ip->m_ipAddressEdit, "");
    EXPECT_EQ(addressOf(pc0), "unset");
    EXPECT_EQ(ip->m_subnetEdit->text(), "");
    // The gateway is checked on its own, here with an octet missing, and is judged even though the
    // port has no address at this point.
    typeAndTab(ip->m_gatewayEdit, "10.0.0");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid gateway entered." });
    EXPECT_FALSE(pc0->getDefaultGateway().isValid());
    EXPECT_EQ(dialog->globalSettingsPage()->m_gatewayEdit->text(), "");
    typeAndTab(ip->m_dnsServeredit, "1.2.3");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid DNS entered." });
}

// DHCP from the home router's LAN: the IP Configuration asks, the result fills every view; Static afterwards
// releases the lease, and that release is not reported as a failed request.
TEST_F(WorkstationDialogTest, DhcpFromIpConfigurationFillsTheViewsAndStaticIsNoFailure)
{
    // Follows one lease from the request to its release, and compares the program, the Global page
    // and the device at both ends.
    Device::CPc* pc = placePc(QPointF(150, 300));
    Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(400, 200));
    ASSERT_NE(home, nullptr);
    {
        Simulation::CEngineLock lock;
        // The cable is made by hand, as it has to go to a LAN port of the router chosen by name.
        // Both ends are connected before the link is added to the network, all under one lock.
        auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        ASSERT_TRUE(copper->connectPorts(pc->getPortAt(0), home->getPort("Ethernet 1")));
        network()->addLink(copper);
    }
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    // Fires timers until the clock has moved by the given number of milliseconds or none are left.
    // Posted events are delivered after each timer, so the window sees the steps in the order they
    // happen. The clock jumps from timer to timer and can end a little beyond the span.
    const auto runFor = [&](std::uint64_t span) {
        const std::uint64_t end = scheduler->currentTime() + span;
        while (!scheduler->isEmpty() && scheduler->currentTime() < end) {
            scheduler->fireNextTimer();
            QCoreApplication::sendPostedEvents();
        }
    };
    // Gives the link and the router a minute to settle before the window is opened and asks for an
    // address.
    runFor(60000);
    CWorkstationDialog* dialog = open(pc);
    auto* ip = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(ip, nullptr);
    QTest::mouseClick(ip->radioDHCP, Qt::LeftButton);
    // Shown at once by the click, before any simulated time has passed. The loop below relies on
    // it, since it waits for this very text to go away.
    EXPECT_EQ(ip->m_statusMessage->text(), "Requesting IP Address");
    EXPECT_FALSE(ip->m_ipAddressEdit->isEnabled());
    for (int i = 0; i < 60 && ip->m_statusMessage->text() == "Requesting IP Address"; ++i)
        runFor(1000);
    EXPECT_EQ(ip->m_statusMessage->text(), "DHCP request successful.");
    const CIpAddress address(ip->m_ipAddressEdit->text().toStdString());
    EXPECT_TRUE(address.isInNetwork("192.168.1.0", "255.255.255.0")) << ip->m_ipAddressEdit->text().toStdString();
    // The last octet has to lie between 100 and 149, the range the router hands out by default;
    // any address in it will do.
    EXPECT_GE(address.getOctet(3), 100);
    EXPECT_LE(address.getOctet(3), 149);
    EXPECT_EQ(ip->m_subnetEdit->text(), "255.255.255.0");
    EXPECT_EQ(ip->m_gatewayEdit->text(), "192.168.1.1");
    // Ties the text in the fields to what the port really holds, so a window that only displays
    // the answer would fail.
    EXPECT_EQ(addressOf(pc), ip->m_ipAddressEdit->text().toStdString() + "/255.255.255.0");
    EXPECT_TRUE(dialog->globalSettingsPage()->radioDHCP->isChecked());
    EXPECT_EQ(dialog->globalSettingsPage()->m_gatewayEdit->text(), "192.168.1.1");

    QTest::mouseClick(ip->radioStatic, Qt::LeftButton);
    // Long enough for the event of the release to reach the window, where it could wrongly be
    // shown as a failed request.
    runFor(2000);
    EXPECT_EQ(ip->m_statusMessage->text(), "") << "the release answers no request";
    EXPECT_EQ(addressOf(pc), "unset");
    EXPECT_TRUE(ip->radioStatic->isChecked());
    EXPECT_TRUE(dialog->globalSettingsPage()->radioStatic->isChecked());
    // Choosing Static must also switch the client off on the port; otherwise it could ask again
    // and overwrite what the user types.
    EXPECT_FALSE(pc->getProcess<Dhcp::CDhcpClientProcess>()->isEnabledOnPort(pc->getPortAt(0)));
    // The four fields are emptied for the student to type: the PC window page says so.
    for (const QLineEdit* edit : { static_cast<QLineEdit*>(ip->m_ipAddressEdit),
             static_cast<QLineEdit*>(ip->m_subnetEdit), static_cast<QLineEdit*>(ip->m_gatewayEdit),
             static_cast<QLineEdit*>(ip->m_dnsServeredit) })
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    EXPECT_FALSE(pc->getDefaultGateway().isValid());
    // Binds the help text to the behaviour just tested: if either is changed alone, the test
    // fails. CX_HELP_DIR is a string literal set by the build and joined to the file name.
    QFile file(QStringLiteral(CX_HELP_DIR "/pc-window.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // simplified() turns each run of white space into one blank, so line breaks in the page do not
    // matter. Markup inside the sentence would still break the match.
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).simplified().contains(QLatin1String(
        "Going from DHCP back to Static empties the four fields: type the address, mask, gateway and DNS server after "
        "choosing Static.")));
}

// "ipconfig /release" at the prompt after a DHCP answer: its 4001 answers no request of the window, also when
// IP Configuration asks again before that event is delivered.
TEST_F(WorkstationDialogTest, AReleaseAtThePromptIsNoFailedRequest)
{
    // Has two parts: a release whose event is delivered before IP Configuration opens again, and
    // one whose event is still waiting in the queue when the new request is made.
    Device::CPc* pc = placePc(QPointF(150, 300));
    Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(400, 200));
    ASSERT_NE(home, nullptr);
    {
        Simulation::CEngineLock lock;
        auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        ASSERT_TRUE(copper->connectPorts(pc->getPortAt(0), home->getPort("Ethernet 1")));
        network()->addLink(copper);
    }
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    const auto runFor = [&](std::uint64_t span) {
        const std::uint64_t end = scheduler->currentTime() + span;
        while (!scheduler->isEmpty() && scheduler->currentTime() < end) {
            scheduler->fireNextTimer();
            QCoreApplication::sendPostedEvents();
        }
    };
    runFor(60000);
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    auto* ip = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(ip, nullptr);
    QTest::mouseClick(ip->radioDHCP, Qt::LeftButton);
    for (int i = 0; i < 60 && ip->m_statusMessage->text() == "Requesting IP Address"; ++i)
        runFor(1000);
    ASSERT_EQ(ip->m_statusMessage->text(), "DHCP request successful.");
    // Kept for the later requests, which are expected to get the same address back.
    const std::string learned = addressOf(pc);

    // Types the command without running any simulated time. The caller decides whether the
    // release's event is delivered now or left in the queue.
    const auto release = [&](CWorkstationCommandPrompt* cmd) {
        QTest::keyClicks(cmd->console(), "ipconfig /release");
        QTest::keyClick(cmd->console(), Qt::Key_Return);
    };
    // Searches all labels of the dialog, so a failure text counts wherever it stands, even when IP
    // Configuration is not the open program.
    const auto failedShown = [&] {
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == "DHCP request failed.")
                return true;
        return false;
    };
    auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    release(cmd);
    runFor(2000);
    EXPECT_TRUE(screen(cmd->console()).contains("0.0.0.0")) << screen(cmd->console()).toStdString();
    EXPECT_EQ(addressOf(pc), "unset");
    EXPECT_FALSE(failedShown());
    // The Global page keeps the DHCP choice the port still has; nothing reads as a failure.
    EXPECT_TRUE(dialog->globalSettingsPage()->radioDHCP->isChecked());

    // Opened again on the released port, IP Configuration asks again and the answer comes.
    ip = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->m_statusMessage->text(), "") << "opening empties the status line";
    // Waits for the status line to become something other than empty: a request made by opening
    // the program does not show "Requesting IP Address", so the earlier loop condition would end
    // at once.
    for (int i = 0; i < 60 && ip->m_statusMessage->text().isEmpty(); ++i)
        runFor(1000);
    EXPECT_EQ(ip->m_statusMessage->text(), "DHCP request successful.");
    EXPECT_EQ(addressOf(pc), learned);

    // The release's event still queued when IP Configuration asks: it is not the new request's answer.
    cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    release(cmd);
    EXPECT_EQ(addressOf(pc), "unset") << "released at once, its event still queued";
    // Called directly instead of through the icon, so that the new request is made while the event
    // of the release is still in the queue.
    dialog->displayIPSettings();
    ip = qobject_cast<CWorkstationIPSettings*>(dialog->application());
    ASSERT_NE(ip, nullptr);
    // Delivers the old event with no timer fired in between. No answer to the new request can have
    // come yet, so any text in the status line would stem from the release.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ip->m_statusMessage->text(), "");
    EXPECT_FALSE(failedShown());
    for (int i = 0; i < 60 && ip->m_statusMessage->text().isEmpty(); ++i)
        runFor(1000);
    // The ignored event must not have ended the new request either: its own answer still has to
    // arrive and be shown.
    EXPECT_EQ(ip->m_statusMessage->text(), "DHCP request successful.");
    EXPECT_EQ(addressOf(pc), learned);
    EXPECT_TRUE(takeErrors().empty());
}

// DHCP chosen on the port's page: the answer fills it and the Global page; a PC whose port is
// already on DHCP hands it to the client again when its window opens, and nothing is asked twice.
TEST_F(WorkstationDialogTest, DhcpFromThePortPageFillsItAndTheGlobalPage)
{
    // The same LAN as in the tests of IP Configuration, but the choice is made on the Config tab,
    // with no Desktop program open.
    Device::CPc* pc = placePc(QPointF(150, 300));
    Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(400, 200));
    ASSERT_NE(home, nullptr);
    {
        Simulation::CEngineLock lock;
        auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        ASSERT_TRUE(copper->connectPorts(pc->getPortAt(0), home->getPort("Ethernet 1")));
        network()->addLink(copper);
    }
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    const auto runFor = [&](std::uint64_t span) {
        const std::uint64_t end = scheduler->currentTime() + span;
        while (!scheduler->isEmpty() && scheduler->currentTime() < end) {
            scheduler->fireNextTimer();
            QCoreApplication::sendPostedEvents();
        }
    };
    runFor(60000);
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    dialog->showInterfacePage(pc->getPortAt(0));
    auto* page = qobject_cast<CPcFastEth*>(dialog->interfacePage());
    ASSERT_NE(page, nullptr);
    CWorkstationGlobal* global = dialog->globalSettingsPage();
    // A radio button reacts only on its indicator and label, and the widget may be stretched well
    // beyond them. The point 6 pixels from the left at half height hits the indicator at any
    // width.
    QTest::mouseClick(page->radioDHCP, Qt::LeftButton, {}, QPoint(6, page->radioDHCP->height() / 2));
    EXPECT_TRUE(page->radioDHCP->isChecked());
    EXPECT_FALSE(page->m_ipAddrEdit->isEnabled());
    // Waits on the Global page, because the gateway appears there and the port's page has no such
    // field. At most 30 seconds pass.
    for (int i = 0; i < 30 && global->m_gatewayEdit->text().isEmpty(); ++i)
        runFor(1000);
    EXPECT_EQ(global->m_gatewayEdit->text(), "192.168.1.1");
    EXPECT_TRUE(global->radioDHCP->isChecked());
    // With DHCP chosen the gateway belongs to the lease, so the field on the Global page is locked
    // as well.
    EXPECT_FALSE(global->m_gatewayEdit->isEnabled());
    EXPECT_EQ(page->m_subnetEdit->text(), "255.255.255.0");
    const CIpAddress learned = portOf(pc)->getIpAddress();
    EXPECT_EQ(page->m_ipAddrEdit->text().toStdString(), learned.toString());

    // Closed and opened again: DHCP is chosen, and the learned address is kept (no new request).
    closeDeviceDialog(pc);
    // The new window finds a port already on DHCP with an address. It has to show the choice
    // without starting over.
    dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->globalSettingsPage()->radioDHCP->isChecked());
    // Ten seconds is twice the 5000 ms after which an unanswered request fails, so a second
    // request would have had time to change the address.
    runFor(10000);
    EXPECT_EQ(portOf(pc)->getIpAddress(), learned);
}

// Without a server the request ends after 5000 ms as failed, fields empty; closing the program forgets it.
TEST_F(WorkstationDialogTest, ADhcpRequestWithoutServerFailsAfterFiveSeconds)
{
    Device::CPc* pc = placePc(QPointF(150, 300));
    Device::CPc* peer = placePc(QPointF(450, 300));
    // A cable to a second PC brings the link up, so the request is really sent; there is just
    // nobody who answers it.
    autoCable(pc, peer);
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    scheduler->advance(100);
    CWorkstationDialog* dialog = open(pc);
    auto* ip = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(ip, nullptr);
    const std::uint64_t start = scheduler->currentTime();
    QTest::mouseClick(ip->radioDHCP, Qt::LeftButton);
    EXPECT_EQ(ip->m_statusMessage->text(), "Requesting IP Address");
    // The second condition ends the loop after 10000 ms if the text never changes, and the checks
    // below then report it.
    while (ip->m_statusMessage->text() == "Requesting IP Address" && scheduler->currentTime() < start + 10000) {
        scheduler->fireNextTimer();
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_EQ(ip->m_statusMessage->text(), "DHCP request failed.");
    // Allows a result from 5000 to 5099 ms after the click: not before the timer can have expired,
    // and with little room for anything else.
    EXPECT_GE(scheduler->currentTime() - start, 5000u);
    EXPECT_LT(scheduler->currentTime() - start, 5100u) << "the reply timer is 5000 ms";
    EXPECT_EQ(ip->m_ipAddressEdit->text(), "");
    // A failed request does not change the choice: the PC stays on DHCP until the user picks
    // Static.
    EXPECT_TRUE(dialog->globalSettingsPage()->radioDHCP->isChecked());
}

// What a wireless PC shows of its addressing: the port's address and mask, the gateway, the DNS server and
// the choice IP Configuration offers.
struct CShownAddressing
{
    // In the form addressOf gives, address and mask together or "unset".
    std::string address;
    std::string gateway;
    std::string dns;
    // The choice the window offers, read from its radio buttons and not from the device.
    bool dhcp = false;
    // Compares all four members, and a member added later is included without further work.
    bool operator==(const CShownAddressing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CShownAddressing& a)
{
    return out << (a.dhcp ? "DHCP " : "Static ") << a.address << " gw " << a.gateway << " dns " << a.dns;
}

// The helpers are public because the tables below call them through a reference to this class,
// which protected members would not allow from a test class derived from it.
class WirelessPcFileTest : public WorkstationDialogTest
{
public:
    // Reads the addressing from the device under the lock, then opens IP Configuration to see
    // which choice is offered. It leaves that program open, so it replaces whatever was on the
    // Desktop.
    CShownAddressing shown(Device::CPc* pc)
    {
        CShownAddressing seen;
        {
            // The lock ends with this block, before the window is opened and clicked.
            Simulation::CEngineLock lock;
            seen.address = addressOf(pc);
            seen.gateway = pc->getDefaultGateway().toString();
            seen.dns = pc->getProcess<Dns::CDnsClient>()->getServerAddress().toString();
        }
        CWorkstationDialog* dialog = open(pc);
        auto* ip = dialog ? clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton") : nullptr;
        EXPECT_NE(ip, nullptr);
        if (ip) {
            // Exactly one of the two may be chosen; both or neither would make the value read next
            // meaningless.
            EXPECT_NE(ip->radioDHCP->isChecked(), ip->radioStatic->isChecked());
            seen.dhcp = ip->radioDHCP->isChecked();
        }
        // On DHCP the gateway and DNS server are the lease's, and no server answers here.
        if (seen.dhcp)
            seen.gateway = seen.dns = std::string();
        return seen;
    }
    // Runs one command to its end: up to 30 seconds may pass until the console is back at the
    // prompt. A failed ASSERT leaves only this helper, so the calling test finds out through its
    // later checks.
    void typeAtPrompt(CWorkstationDialog* dialog, const char* command)
    {
        auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
        ASSERT_NE(cmd, nullptr);
        QTest::keyClicks(cmd->console(), command);
        QTest::keyClick(cmd->console(), Qt::Key_Return);
        for (int i = 0; i < 30 && !promptIdle(dialog->getDevice()); ++i)
            runSeconds(1);
        ASSERT_TRUE(promptIdle(dialog->getDevice())) << command;
        QTest::mouseClick(cmd->m_closeButton, Qt::LeftButton);
    }
    // Makes the choice by a click and, for Static, fills in the four fields the tests compare with
    // later.
    void ipConfiguration(CWorkstationDialog* dialog, bool dhcp)
    {
        auto* ip = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
        ASSERT_NE(ip, nullptr);
        QTest::mouseClick(dhcp ? ip->radioDHCP : ip->radioStatic, Qt::LeftButton);
        if (dhcp) {
            // No server is within reach here, and an unanswered request ends after 5000 ms. Ten
            // seconds therefore cover the whole failed attempt.
            runSeconds(10);
            return;
        }
        // Address first: leaving it fills in the class mask and stores both, and the lines after
        // it replace or complete what is there.
        typeAndTab(ip->m_ipAddressEdit, "192.168.1.30");
        typeAndTab(ip->m_subnetEdit, "255.255.255.0");
        typeAndTab(ip->m_gatewayEdit, "192.168.1.1");
        typeAndTab(ip->m_dnsServeredit, "192.168.1.2");
    }
};

// Each way the PC offers of setting its addressing, then File > Save As, New and Open: the reopened PC has
// what was set last, and IP Configuration offers the same choice.
TEST_F(WirelessPcFileTest, AWirelessPcKeepsTheAddressingSetLastThroughSaveNewAndOpen)
{
    // The ipconfig command carries an address, a mask and a gateway but no DNS server. On a PC
    // that never had one the unset server reads as 0.0.0.0.
    const CShownAddressing typed { "192.168.1.30/255.255.255.0", "192.168.1.1", "0.0.0.0", false };
    const CShownAddressing full { "192.168.1.30/255.255.255.0", "192.168.1.1", "192.168.1.2", false };
    // Gateway and DNS server are empty because shown() blanks them for a PC on DHCP.
    const CShownAddressing dhcp { "unset", "", "", true };
    struct CWay
    {
        const char* name;
        // Receives the fixture as an argument, so the lambdas need no capture to use its helpers.
        std::function<void(WirelessPcFileTest&, CWorkstationDialog*)> set;
        CShownAddressing expected;
    } ways[] = {
        { "IP Configuration, Static",
            [](WirelessPcFileTest& t, CWorkstationDialog* d) { t.ipConfiguration(d, false); }, full },
        { "IP Configuration, DHCP after Static",
            [](WirelessPcFileTest& t, CWorkstationDialog* d) {
                t.ipConfiguration(d, false);
                t.ipConfiguration(d, true);
            },
            dhcp },
        { "ipconfig at the Command Prompt",
            [](WirelessPcFileTest& t, CWorkstationDialog* d) {
                t.typeAtPrompt(d, "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1");
            },
            typed },
        { "ipconfig at the Command Prompt after IP Configuration",
            [](WirelessPcFileTest& t, CWorkstationDialog* d) {
                // The DNS server set here has to outlive the command after it, which names none;
                // that is why this row expects the full set and the row before it does not.
                t.ipConfiguration(d, false);
                t.typeAtPrompt(d, "ipconfig 192.168.1.30 255.255.255.0 192.168.1.1");
            },
            full },
        { "ipconfig /renew at the Command Prompt after IP Configuration",
            [](WirelessPcFileTest& t, CWorkstationDialog* d) {
                // Starts from Static on purpose: /renew has to turn the port over to DHCP and take
                // the typed address away, not just repeat a request.
                t.ipConfiguration(d, false);
                t.typeAtPrompt(d, "ipconfig /renew");
            },
            dhcp },
        { "the Config tab's wireless page and Settings",
            [](WirelessPcFileTest& t, CWorkstationDialog* d) {
                d->c_physicalTab->setCurrentWidget(d->m_menuCfgTab);
                d->showInterfacePage(d->getDevice()->getPortAt(0));
                auto* page = qobject_cast<CWirelessIp*>(d->interfacePage());
                ASSERT_NE(page, nullptr);
                // Clicked near the left edge, where the indicator is, because the button may be
                // wider than its label.
                QTest::mouseClick(
                    page->radioStatic, Qt::LeftButton, {}, QPoint(6, page->radioStatic->height() / 2));
                typeAndTab(page->m_ipAddrEdit, "192.168.1.30");
                typeAndTab(page->m_subnetEdit, "255.255.255.0");
                // Gateway and DNS server are fields of the Global page, so it has to be in front
                // before they can take the keyboard.
                d->showGlobalSettings();
                typeAndTab(d->globalSettingsPage()->m_gatewayEdit, "192.168.1.1");
                typeAndTab(d->globalSettingsPage()->m_DNSServerEdit, "192.168.1.2");
            },
            full },
    };
    const QString path = QDir::temp().filePath(
        QStringLiteral("cx-wireless-pc-%1.cxn").arg(QCoreApplication::applicationPid()));
    for (const CWay& way : ways) {
        SCOPED_TRACE(way.name);
        prompt.answers.clear();
        // Starts each row with an empty network, without the PC and the file contents of the row
        // before.
        ASSERT_TRUE(window->fileNew());
        Device::CPc* pc = wirelessPc();
        ASSERT_NE(pc, nullptr);
        const QString name = pc->getName();
        CWorkstationDialog* dialog = open(pc);
        ASSERT_NE(dialog, nullptr);
        way.set(*this, dialog);
        EXPECT_TRUE(takeErrors().empty());
        // Checked before saving and with ASSERT, so that a value which was never set is not
        // mistaken for one lost in the file.
        ASSERT_EQ(shown(pc), way.expected) << "as set";

        // Removes a file left by the row before, so that what is opened below can only come from
        // this Save As.
        QFile::remove(path);
        seam.fileNames = { path };
        ASSERT_TRUE(window->fileSaveAs());
        ASSERT_TRUE(window->fileNew());
        ASSERT_TRUE(window->fileOpen(path));
        auto* reopened = dynamic_cast<Device::CPc*>(network()->getDevice(name));
        ASSERT_NE(reopened, nullptr);
        // Gives a PC on DHCP time to ask and fail after loading; a typed address must still be
        // there after the same time.
        runSeconds(10);
        EXPECT_EQ(shown(reopened), way.expected) << "reopened";
    }
    QFile::remove(path);
}

// A wireless PC on DHCP through an access point: Static chosen on its Wireless page takes the addressing away
// from the PC, and the Settings page empties its Gateway and DNS Server; the Wireless page empties its address
// too. The PC window page says so.
TEST_F(WirelessPcFileTest, StaticOnTheWirelessPageAfterDhcpEmptiesTheSettingsPagesGatewayAndDnsServer)
{
    // The help page is checked first, for the sentences that promise what the rest of the test
    // then shows.
    QFile file(QStringLiteral(CX_HELP_DIR "/pc-window.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll()).simplified();
    // Each entry is one C++ literal in pieces, compared with the page after its white space has
    // been reduced to single blanks.
    for (const char* said : { "takes the address, the subnet mask, the gateway and the DNS server away from the PC: "
                              "type them after the choice.",
             "Settings empties its Gateway and DNS Server then, also when you choose Static on the port's page "
             "(FastEthernet, or Wireless on a PC with the wireless card).",
             "That page itself empties its IP Address and Subnet Mask too, since the PC no longer has them" })
        EXPECT_TRUE(text.contains(QLatin1String(said))) << said;

    Device::CPc* pc = wirelessPc();
    ASSERT_NE(pc, nullptr);
    Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 100));
    Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(500, 100));
    ASSERT_TRUE(ap && home);
    // Only the access point is cabled to the router. The PC has to reach the DHCP server over the
    // air, so the radio link is part of the test.
    autoCable(ap, home);
    // The association and the cabled link need time before a DHCP request can get through.
    runSeconds(40);
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    dialog->showInterfacePage(pc->getPortAt(0));
    auto* page = qobject_cast<CWirelessIp*>(dialog->interfacePage());
    ASSERT_NE(page, nullptr);
    CWorkstationGlobal* global = dialog->globalSettingsPage();
    QTest::mouseClick(page->radioDHCP, Qt::LeftButton, {}, QPoint(6, page->radioDHCP->height() / 2));
    for (int i = 0; i < 60 && global->m_gatewayEdit->text().isEmpty(); ++i)
        runSeconds(1);
    // Must hold before Static is chosen: fields that were never filled would also be empty at the
    // end and prove nothing.
    ASSERT_FALSE(global->m_gatewayEdit->text().isEmpty());
    const QString leased = page->m_ipAddrEdit->text();
    ASSERT_FALSE(leased.isEmpty());

    QTest::mouseClick(page->radioStatic, Qt::LeftButton, {}, QPoint(6, page->radioStatic->height() / 2));
    // The release reaches the pages through posted events, so some time has to pass before they
    // are read.
    runSeconds(2);
    EXPECT_TRUE(global->radioStatic->isChecked());
    EXPECT_EQ(global->m_gatewayEdit->text(), "");
    EXPECT_EQ(global->m_DNSServerEdit->text(), "");
    // The device is checked beside the pages, so the test tells an emptied field from addressing
    // really taken away.
    EXPECT_EQ(addressOf(pc), "unset");
    EXPECT_FALSE(pc->getDefaultGateway().isValid());
    EXPECT_FALSE(pc->getProcess<Dns::CDnsClient>()->getServerAddress().isValid());
    EXPECT_EQ(page->m_ipAddrEdit->text().toStdString(), "") << "the page shows what the PC has";
}

// DHCP, then Static, on the port's own page: the page empties its address and mask, as the PC has none.
TEST_F(WorkstationDialogTest, StaticAfterDhcpOnThePortPageShowsThePcsAddressAndMask)
{
    // Runs the same steps for the wired and the wireless page, which are different forms with
    // common fields.
    struct CPortPage
    {
        const char* name;
        // Places the PC with a DHCP server within reach and answers it.
        std::function<Device::CPc*()> network;
    } pages[] = {
        { "FastEthernet on a home router's LAN",
            [this] {
                Device::CPc* pc = placePc(QPointF(150, 300));
                Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(400, 200));
                // The cast gives both return statements the type CPc*, without which the lambda's
                // return type could not be deduced.
                if (!pc || !home)
                    return static_cast<Device::CPc*>(nullptr);
                // Taken only after both devices are placed, and held until the cable is part of
                // the network.
                Simulation::CEngineLock lock;
                auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
                EXPECT_TRUE(copper->connectPorts(pc->getPortAt(0), home->getPort("Ethernet 1")));
                network()->addLink(copper);
                return pc;
            } },
        { "Wireless behind an access point",
            [this] {
                Device::CPc* pc = wirelessPc();
                Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 100));
                Device::CDevice* home = place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(500, 100));
                if (!pc || !ap || !home)
                    return static_cast<Device::CPc*>(nullptr);
                autoCable(ap, home);
                return pc;
            } },
    };
    for (const CPortPage& row : pages) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(window->fileNew());
        Device::CPc* pc = row.network();
        ASSERT_NE(pc, nullptr);
        // A minute covers both rows: the wired link as well as the wireless association behind the
        // access point.
        runSeconds(60);
        CWorkstationDialog* dialog = open(pc);
        ASSERT_NE(dialog, nullptr);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        // The row is found by the port's own name, so the same line works for FastEthernet and for
        // Wireless.
        clickConfigRow(dialog, QString::fromStdString(pc->getPortAt(0)->getName()));
        // Answers the part the two port pages have in common, so the fields can be used without
        // knowing which form is shown.
        CPcInterfacePage* page = CPcInterfacePage::of(dialog->interfacePage());
        ASSERT_NE(page, nullptr);
        // Clicking the row must bring the port's form to the front, not merely create it.
        ASSERT_EQ(dialog->currentPage(), page->form());
        QTest::mouseClick(page->radioDHCP, Qt::LeftButton, {}, QPoint(6, page->radioDHCP->height() / 2));
        for (int i = 0; i < 60 && page->m_ipAddrEdit->text().isEmpty(); ++i)
            runSeconds(1);
        ASSERT_NE(addressOf(pc), "unset");
        // Page and port have to agree while the lease holds; only then does their being empty
        // afterwards mean something.
        ASSERT_EQ(page->m_ipAddrEdit->text().toStdString() + "/" + page->m_subnetEdit->text().toStdString(),
            addressOf(pc));

        QTest::mouseClick(page->radioStatic, Qt::LeftButton, {}, QPoint(6, page->radioStatic->height() / 2));
        runSeconds(2);
        EXPECT_EQ(addressOf(pc), "unset");
        EXPECT_EQ(page->m_ipAddrEdit->text().toStdString(), "");
        EXPECT_EQ(page->m_subnetEdit->text().toStdString(), "");
        // Static leaves the address empty but open for typing, whereas DHCP locks it.
        EXPECT_TRUE(page->m_ipAddrEdit->isEnabled());
        EXPECT_TRUE(takeErrors().empty());
        // Closes the window before the next row replaces the network, as the window belongs to a
        // PC of the old one.
        closeDeviceDialog(pc);
    }
}

// The picture of the PC's Desktop with the Command Prompt open after a ping, under Xvfb in test.sh.
TEST_F(WorkstationDialogTest, PictureOfThePcDesktopWithAPingInItsCommandPromptIsNotBlank)
{
    // Two PCs joined directly are enough for a ping, with no switch to wait for.
    Device::CPc* pc0 = placePc(QPointF(150, 300));
    Device::CPc* pc1 = placePc(QPointF(450, 300));
    autoCable(pc0, pc1);
    setAddress(pc0, "10.0.0.2", "255.255.255.0");
    setAddress(pc1, "10.0.0.1", "255.255.255.0");
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    scheduler->advance(100);
    CWorkstationDialog* dialog = open(pc0);
    ASSERT_NE(dialog, nullptr);
    // A fixed size keeps the picture the same from run to run and leaves the console 720 by 505 to
    // draw in.
    dialog->resize(760, 580);
    auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    QTest::keyClicks(cmd->console(), "ping 10.0.0.1");
    QTest::keyClick(cmd->console(), Qt::Key_Return);
    // Fires single timers until the command has ended, with a limit so that a ping which never
    // finishes fails instead of hanging.
    for (int i = 0; i < 3000 && !promptIdle(pc0); ++i)
        scheduler->fireNextTimer();
    ASSERT_TRUE(screen(cmd->console()).contains("Packets: Sent = 4, Received = 4")) << screen(cmd->console()).toStdString();
    // Lets the console's pending updates and layout finish, so the picture shows the output that
    // has just been checked.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QSet<QRgb> colours;
    // Looks at every second pixel in both directions, about a quarter of the picture. A blank
    // window would give one colour or a few, while icons, frames and smoothed text give many more
    // than 20.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    // The picture is written only when the variable names a file, so an ordinary run leaves
    // nothing behind. When it is set, failing to save counts as a failure.
    const QString target = qEnvironmentVariable("CX_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }
}

} // namespace WorkstationDialogCases
