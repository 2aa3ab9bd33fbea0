/*
 * Checks a PC's window: its tabs and configuration pages, the desktop icons, and the single
 * program the desktop can hold. placePc puts the PC on the workspace, open clicks its icon and
 * fetches the window, and clickDesktop starts a program and returns it from application(). A
 * program that closes is deleted later, not at once, so the tests deliver the pending deletions
 * before they look whether it is gone.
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
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/CommandLine.h"
#include "gui/devices/DeviceWindowRegistry.h"
#include "gui/devices/WorkstationApps.h"
#include "gui/devices/WorkstationDialog.h"
#include "gui/devices/WorkstationPages.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

namespace WorkstationDialogCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// Fixture with helpers only; it keeps no PC or window, so each test places its own and passes it
// along.
class WorkstationDialogTest : public CDeviceWindowTest
{
protected:
    // Null if nothing was placed or the device is not a CPc.
    Device::CPc* placePc(const QPointF& at)
    {
        return dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", at));
    }
    // Null when no workstation window is registered for the device after the click. The window is
    // made active by hand, so that focus and keys have somewhere to go even if the platform does
    // not activate it.
    CWorkstationDialog* open(Device::CDevice* pc)
    {
        clickIcon(pc);
        auto* dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        if (dialog)
            QApplication::setActiveWindow(dialog);
        return dialog;
    }
    // Takes port 0 as the PC's network card; null if another kind of port sits there.
    static Port::CHostPort* portOf(Device::CDevice* pc)
    {
        return dynamic_cast<Port::CHostPort*>(pc->getPortAt(0));
    }
    void toDesktop(CWorkstationDialog* dialog)
    {
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
    }
    // T is the program the caller expects. The result is null when another program is open or none
    // is; callers that expect a refusal pass QWidget and check application() themselves.
    template <class T> T* clickDesktop(CWorkstationDialog* dialog, const char* button)
    {
        toDesktop(dialog);
        auto* icon = dialog->desktopFrame()->findChild<QPushButton*>(QString::fromLatin1(button));
        // An ASSERT cannot be used in a function that returns a value, so a missing icon is
        // reported here and the click is left out.
        EXPECT_NE(icon, nullptr) << button;
        if (icon)
            QTest::mouseClick(icon, Qt::LeftButton);
        return qobject_cast<T*>(dialog->application());
    }
    // Types the text into the field as the user does, then Tab to leave it.
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    static std::string addressOf(Device::CDevice* pc)
    {
        Port::CHostPort* port = portOf(pc);
        return port->getIpAddress().isValid() ? port->getIpAddress().toString() + "/" + port->getSubnetMask().toString()
                                              : std::string("unset");
    }
    // Writes straight to the port under the engine lock, going round the pages, so a page that
    // shows the address must have read it from the port.
    void setAddress(Device::CDevice* pc, const char* address, const char* mask)
    {
        Simulation::CEngineLock lock;
        portOf(pc)->setIpAddress(CIpAddress(address), CIpAddress(mask));
    }
    bool promptIdle(Device::CDevice* pc)
    {
        return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(consoleOf(pc)->getKeyListener()) != nullptr;
    }
};

} // namespace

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
    EXPECT_EQ(dialog->m_cliTab, nullptr);

    QStringList rows;
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    // The exact order matters to the rest of the test, which takes Settings as entry 1 and
    // FastEthernet as entry 3.
    EXPECT_EQ(rows, (QStringList { "GLOBAL", "Settings", "INTERFACE", "FastEthernet" }));
    ASSERT_NE(dialog->globalSettingsPage(), nullptr);
    EXPECT_EQ(dialog->globalSettingsPage()->objectName(), "m_workstationGlobalCfg");
    EXPECT_EQ(dialog->globalSettingsPage()->m_hostNameEdit->text(), pc->getName());
    // The PC was given no address yet, so this is the setting it starts with.
    EXPECT_TRUE(dialog->globalSettingsPage()->radioStatic->isChecked());

    // The interface entry shows the port's page; Settings brings the kept Global page back.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    setAddress(pc, "10.0.0.7", "255.0.0.0");
    QTreeWidget* column = dialog->configColumn();
    QTreeWidgetItem* portRow = dialog->pageTree()[3]->item;
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(portRow).center());
    // The address was set after the window opened but before this page was shown, so both fields
    // prove that the page reads the port when it comes up.
    auto* page = qobject_cast<CPcFastEth*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_ipAddrEdit->text(), "10.0.0.7");
    EXPECT_EQ(page->m_subnetEdit->text(), "255.0.0.0");
    QTreeWidgetItem* settingsRow = dialog->pageTree()[1]->item;
    QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(settingsRow).center());
    // The same object as before and not a new page of the same kind.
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
    EXPECT_EQ(dialog->desktopFrame()->findChild<QPushButton*>("m_ftpClientButton"), nullptr);
}

TEST_F(WorkstationDialogTest, APcThatIsOffRefusesConfigAndDesktopAndPowerOffClosesTheProgram)
{
    Device::CPc* pc = placePc(QPointF(200, 200));
    CWorkstationDialog* dialog = open(pc);
    ASSERT_NE(dialog, nullptr);
    auto* prompt = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(prompt, nullptr);
    // Turns null by itself when the widget is deleted, so it can be asked safely after the program
    // is gone.
    QPointer<QWidget> watched = prompt;
    dialog->c_physicalTab->setCurrentWidget(dialog->m_physicalTab);
    dialog->powerStateChanged(false);
    // Deferred deletions normally wait for the event loop, which the test does not return to, so
    // they are delivered here by hand. Without this the pointer would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull()) << "switching off closes the open program";
    EXPECT_EQ(dialog->application(), nullptr);
    EXPECT_FALSE(dialog->m_DeskTopTab->isEnabled());
    EXPECT_FALSE(dialog->m_menuCfgTab->isEnabled());
    EXPECT_FALSE(pc->isPowerOn());
    // setCurrentWidget asks for each tab from code, as a click would. The window goes back to
    // Physical and raises one error each time; takeErrors hands over that error and leaves the
    // list ready for the next round.
    for (QWidget* tab : { dialog->m_menuCfgTab, dialog->m_DeskTopTab }) {
        dialog->c_physicalTab->setCurrentWidget(tab);
        EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
        EXPECT_EQ(takeErrors(), std::vector<QString> { "Device must be powered on." });
    }
    // Power alone makes the tabs usable again; the program that was closed is not expected to
    // return.
    dialog->powerStateChanged(true);
    EXPECT_TRUE(dialog->m_DeskTopTab->isEnabled());
    toDesktop(dialog);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_DeskTopTab);
}

TEST_F(WorkstationDialogTest, OneProgramAtATimeHiddenOffTheDesktopAndTheLaunchersChecks)
{
    Device::CPc* pc = placePc(QPointF(200, 200));
    CWorkstationDialog* dialog = open(pc);
    auto* settings = clickDesktop<CWorkstationIPSettings>(dialog, "m_ipconfigButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->objectName(), "ip settings");
    EXPECT_EQ(settings->pos(), QPoint(18, 50));
    // Watches the first program, to tell below whether it was really deleted or just hidden.
    QPointer<QWidget> first = settings;

    // Another tab hides the program without closing it.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    EXPECT_FALSE(settings->isVisible());
    toDesktop(dialog);
    EXPECT_TRUE(settings->isVisible());
    // The hidden program was kept, so coming back shows the same object with its state.
    EXPECT_EQ(dialog->application(), settings);

    // The Command Prompt replaces it, sized to the window, and follows the window's size.
    auto* cmd = clickDesktop<CWorkstationCommandPrompt>(dialog, "m_commandPromptButton");
    ASSERT_NE(cmd, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The prompt leaves 40 pixels of the window's width and 75 of its height. In a window of 700
    // by 600 it would be 660 by 525, and after growing by 60 and 30, 720 by 555.
    EXPECT_EQ(cmd->size(), QSize(dialog->width() - 40, dialog->height() - 75));
    dialog->resize(dialog->width() + 60, dialog->height() + 30);
    EXPECT_EQ(cmd->size(), QSize(dialog->width() - 40, dialog->height() - 75));
    EXPECT_EQ(cmd->findChild<QTextEdit*>("m_cmdPromptEdit"), nullptr) << "the form's own box is gone";

    // PC Wireless wants the wireless card: refused, the open program stays.
    prompt.calls.clear();
    clickDesktop<QWidget>(dialog, "m_PCWirelessButton");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "A ZanTrix PC Wireless Interface is required to connect." });
    // The check for the wireless card comes before the open program is touched, unlike dial-up
    // below, which closes it first.
    EXPECT_EQ(dialog->application(), cmd);

    // Dial-up wants a modem on port 0: the program closes first, then the warning.
    QPointer<QWidget> watched = cmd;
    clickDesktop<QWidget>(dialog, "m_dialupButton");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    // The list was emptied before the wireless step, so a count of one also shows that the
    // wireless refusal did not come through here but only as an error.
    ASSERT_EQ(prompt.calls.size(), 1u);
    EXPECT_EQ(prompt.calls[0].kind, "warning");
    EXPECT_EQ(prompt.calls[0].caption, "No Modem");
    EXPECT_EQ(prompt.calls[0].text, "A modem interface is required to dial out.");
}

} // namespace WorkstationDialogCases
