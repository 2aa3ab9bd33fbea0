/*
 * Exercises the interface pages of the Config tab by comparing three things: the widgets of the
 * page, the commands that appear in the command view, and the port in the engine. A test boots a
 * device from a short startup configuration, picks a port's row and marks the end of the console
 * text; it then edits a field and reads what was typed since the mark. The boot must finish and
 * the window must be on the Config tab before a row is picked. One test builds pages directly for
 * loose ports, without a window.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/Router.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SwitchPort.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/PortPages.h"

#include <QtCore/QPointer>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace PortPagesCases {

namespace {

// Shares one router and one console mark between its helpers. Helpers that reach a port by name
// need the router set first, which routerOnConfig does.
class PortPagesTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // A device booted from the given startup configuration, its window open on the Config tab.
    CFamilyDialog* openBooted(Device::CDevice* device, const std::vector<std::string>& startup)
    {
        // A device of another class, or a null one, gives no dialog; callers assert on the result.
        auto* halvo = dynamic_cast<Device::CHalvoDevice*>(device);
        if (!halvo)
            return nullptr;
        {
            // The whole power cycle is made under one lock, and the block ends before simulated
            // time is run below.
            Simulation::CEngineLock lock;
            halvo->setPower(false);
            // Cleared while the device is off, so the console text starts with the boot that uses
            // the new configuration.
            consoleOf(halvo)->setScreenText(std::string());
            halvo->setStartupConfig(startup);
            halvo->setPower(true);
        }
        // At most 120 simulated seconds are run, so a device that never finishes booting makes the
        // test fail instead of hang.
        for (int i = 0; i < 120 && halvo->isBooting(); ++i)
            runSeconds(1);
        runSeconds(2);
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        if (dialog)
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        return dialog;
    }
    CFamilyDialog* routerOnConfig()
    {
        // The cast result is stored in the fixture for hostPort and setAddress. The host name
        // fixes the prompts that the tests compare, such as "Router#".
        router = dynamic_cast<Device::CRouter*>(place(Device::eRouter, "Router-CX", QPointF(300, 200)));
        return router ? openBooted(router, { "hostname Router" }) : nullptr;
    }
    // Picks the port's row in the Config column.
    static CPortPage* pickPort(CFamilyDialog* dialog, const QString& name)
    {
        QTreeWidget* column = dialog->findChild<QTreeWidget*>(QStringLiteral("scrollView"));
        // Rows without a port are passed over, and a name that is not found gives null. Null also
        // comes back if the page now shown is not a port page.
        for (const SDialogConfg* record : dialog->pageTree())
            if (record->port && record->item->text(0) == name) {
                // visualItemRect is measured in the viewport, so the row must be scrolled into
                // view first or the click would land outside it.
                column->scrollToItem(record->item);
                QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(record->item).center());
                return CPortPage::of(dialog->currentPage());
            }
        return nullptr;
    }
    // What the command view shows from this point on.
    void markCommands(CFamilyDialog* dialog) { mark = screen(dialog->commandView()).size(); }
    // The mark is a length in characters: with 40 characters then and 52 now, the last 12 are
    // returned. This holds as long as the console text only grows.
    QString commandsSinceMark(CFamilyDialog* dialog) const { return screen(dialog->commandView()).mid(mark); }
    static void typeAndLeave(QLineEdit* edit, const QString& text)
    {
        // setText alone does not make the page apply anything; the focus event sent next does. It
        // goes straight to the field, so the window need not have the keyboard focus.
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
        // Delivers whatever the handlers have posted, so the caller sees the finished state.
        QCoreApplication::sendPostedEvents();
    }
    // A check box takes clicks on its box and text only, not on the rest of its cell.
    static void tick(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Gives null when the router has no port of the name or the port is of another class. The
    // router itself must be set.
    Port::CHostPort* hostPort(const char* name) const
    {
        return dynamic_cast<Port::CHostPort*>(router->getPort(name));
    }
    // Writes to the engine directly under its lock: no command is typed, and a page already open
    // is not told.
    void setAddress(const char* port, const char* address, const char* mask)
    {
        Simulation::CEngineLock lock;
        hostPort(port)->setIpAddress(CIpAddress(address), CIpAddress(mask));
    }

    // Null until routerOnConfig has run; tests that place their own device do not use it.
    Device::CRouter* router = nullptr;
    // Length of the console text at the last markCommands, not a line number.
    qsizetype mark = 0;
};

// Picking a port must move the console into that interface's mode, and leaving a field must type
// the matching command. The same page is then taken through an unchanged entry, a refused one and
// a rebuild.
TEST_F(PortPagesTest, PickingARouterPortWalksTheConsoleAndTheAddressIsTypedWithItsClassfulMask)
{
    CFamilyDialog* dialog = routerOnConfig();
    ASSERT_NE(dialog, nullptr);
    // Marked before the row is picked, so the walk through the modes is part of the text read
    // below.
    markCommands(dialog);
    CPortPage* page = pickPort(dialog, QStringLiteral("FastEthernet0/0"));
    ASSERT_NE(page, nullptr);
    // The router's Fast Ethernet form itself, filled by the window.
    EXPECT_EQ(page->form(), dialog->currentPage());
    EXPECT_STREQ(page->form()->metaObject()->className(), "CRouterIntFastEth");
    EXPECT_EQ(page->form()->objectName(), QStringLiteral("m_routerIfCfg"));
    EXPECT_EQ(page->m_widgetHeading->text(), QStringLiteral("FastEthernet0/0"));
    const QString walk = commandsSinceMark(dialog);
    const int enable = walk.indexOf(QStringLiteral("Router>enable\n"));
    const int configure = walk.indexOf(QStringLiteral("Router#configure terminal\n"));
    const int interface = walk.indexOf(QStringLiteral("Router(config)#interface FastEthernet0/0\n"));
    // indexOf gives -1 for a missing command. Requiring the first to be at 0 or later and each
    // next one beyond it rules out both a missing step and a wrong order.
    EXPECT_TRUE(enable >= 0 && configure > enable && interface > configure) << walk.toStdString();
    EXPECT_TRUE(walk.endsWith(QStringLiteral("Router(config-if)#"))) << walk.toStdString();
    EXPECT_TRUE(page->m_ipAddrEdit->text().isEmpty());
    EXPECT_TRUE(page->m_macAddrEdit->text().contains(QLatin1Char('.')));

    markCommands(dialog);
    typeAndLeave(page->m_ipAddrEdit, QStringLiteral("10.1.1.1"));
    // 10 is a class A number, its first octet being below 128, so the empty mask is filled with
    // 255.0.0.0.
    EXPECT_EQ(page->m_subnetEdit->text(), QStringLiteral("255.0.0.0"));
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("ip address 10.1.1.1 255.0.0.0\n")));
    EXPECT_EQ(hostPort("FastEthernet0/0")->getIpAddress().toString(), "10.1.1.1");
    EXPECT_EQ(hostPort("FastEthernet0/0")->getSubnetMask().toString(), "255.0.0.0");
    EXPECT_TRUE(takeErrors().empty());

    // The same texts again type nothing.
    markCommands(dialog);
    // Leaving a field is no change by itself; only a difference from the port's values is typed.
    typeAndLeave(page->m_subnetEdit, QStringLiteral("255.0.0.0"));
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty());

    // A host mask is refused, and the refused entry takes the old address off the port.
    typeAndLeave(page->m_subnetEdit, QStringLiteral("255.255.255.255"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This IP Address is not allowed for use on a port.") });
    // The mark was set before the repeated mask, which typed nothing, so this text belongs to the
    // refused entry alone.
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no ip address\n")));
    EXPECT_FALSE(hostPort("FastEthernet0/0")->getIpAddress().isValid());
    EXPECT_TRUE(page->m_ipAddrEdit->text().isEmpty());
    EXPECT_TRUE(page->m_subnetEdit->text().isEmpty());

    // Back on the Config tab the page is built again from the port.
    setAddress("FastEthernet0/0", "192.168.4.1", "255.255.255.0");
    // Leaving the tab and coming back is what refreshes the page after a change made directly in
    // the engine. The page is fetched again because the earlier pointer may no longer be the one
    // shown.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    auto* again = CPortPage::of(dialog->currentPage());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_ipAddrEdit->text(), QStringLiteral("192.168.4.1"));
    EXPECT_EQ(again->m_subnetEdit->text(), QStringLiteral("255.255.255.0"));
}

// Tells two kinds of refusal apart: an unusable address is reported and clears the port, while an
// overlap is reported and leaves the port's address alone.
TEST_F(PortPagesTest, UnusableAddressesAreRefusedAndOverlapsNameTheOtherInterface)
{
    CFamilyDialog* dialog = routerOnConfig();
    ASSERT_NE(dialog, nullptr);
    CPortPage* page = pickPort(dialog, QStringLiteral("FastEthernet0/0"));
    ASSERT_NE(page, nullptr);
    const QString refused = QStringLiteral("This IP Address is not allowed for use on a port.");
    // In order: loopback, all zeros, multicast, the bare class A network, a subnet's network and
    // broadcast addresses, a mask shorter than the class B one, an octet too large for 32 bits, an
    // octet of 256 with a leading zero, and a mask with a gap in its ones. An empty mask leaves
    // the page to choose one.
    const struct {
        const char* ip;
        const char* mask;
    } cases[] = {
        { "127.0.0.1", "" },
        { "0.0.0.0", "" },
        { "224.0.0.1", "" },
        { "10.0.0.0", "" },
        { "192.168.1.0", "255.255.255.0" },
        { "192.168.1.255", "255.255.255.0" },
        { "172.16.1.1", "255.0.0.0" },
        { "1.2.3.99999999999", "" },
        { "1.2.3.0256", "" },
        { "10.1.1.1", "255.0.255.0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ip);
        // Each case starts from a valid address, so the invalid one found afterwards is the work
        // of this refusal and not left over from the case before.
        setAddress("FastEthernet0/0", "192.168.9.1", "255.255.255.0");
        // The mask is only set, not left, so address and mask are judged once as a pair and
        // exactly one error is expected.
        page->m_subnetEdit->setText(QString::fromLatin1(c.mask));
        typeAndLeave(page->m_ipAddrEdit, QString::fromLatin1(c.ip));
        EXPECT_EQ(takeErrors(), std::vector<QString> { refused });
        EXPECT_FALSE(hostPort("FastEthernet0/0")->getIpAddress().isValid());
    }

    // Another interface at 10.2.2.2/16 lends its mask to 10.1.1.1 and refuses 10.2.9.9.
    std::string otherName;
    // Takes the first other host port, whatever its name, so the test does not depend on how the
    // model names its interfaces.
    for (int i = 0; i < router->getPortCount() && otherName.empty(); ++i)
        if (auto* other = dynamic_cast<Port::CHostPort*>(router->getPortAt(i)); other && other->getName() != "FastEthernet0/0")
            otherName = other->getName();
    ASSERT_FALSE(otherName.empty());
    setAddress("FastEthernet0/0", "", "");
    // Set in the engine, so the page learns of this neighbour only when it checks the next
    // address.
    setAddress(otherName.c_str(), "10.2.2.2", "255.255.0.0");
    page->m_subnetEdit->clear();
    typeAndLeave(page->m_ipAddrEdit, QStringLiteral("10.1.1.1"));
    EXPECT_EQ(page->m_subnetEdit->text(), QStringLiteral("255.255.0.0"));
    EXPECT_EQ(hostPort("FastEthernet0/0")->getSubnetMask().toString(), "255.255.0.0");
    page->m_subnetEdit->clear();
    typeAndLeave(page->m_ipAddrEdit, QStringLiteral("10.2.9.9"));
    EXPECT_EQ(takeErrors(),
        std::vector<QString> { QStringLiteral("10.2.9.9 255.255.0.0 overlaps with ") + QString::fromStdString(otherName) });
    EXPECT_EQ(hostPort("FastEthernet0/0")->getIpAddress().toString(), "10.1.1.1") << "an overlap changes nothing";

    // A MAC address must be a unicast one in dotted form; a bad one is put back.
    const QString mac = page->m_macAddrEdit->text();
    // All zeros is no station's address, and 0100.0c12.3456 is multicast because the lowest bit of
    // its first octet, 01, is set. The other two are not addresses at all. After each the field
    // must show the old address again.
    for (const char* bad : { "0000.0000.0000", "0100.0c12.3456", "zz", "" }) {
        SCOPED_TRACE(bad);
        typeAndLeave(page->m_macAddrEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid MAC address entered.") });
        EXPECT_EQ(page->m_macAddrEdit->text(), mac);
    }
    markCommands(dialog);
    // The first octet is 00, so this is a unicast address; it is typed as a command and reaches
    // the port.
    typeAndLeave(page->m_macAddrEdit, QStringLiteral("0001.0203.0405"));
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("mac-address 0001.0203.0405\n")));
    EXPECT_EQ(router->getPort("FastEthernet0/0")->getMacAddress().toString(), "0001.0203.0405");
}

// Status, speed and duplex each follow the same path: a click on the page types a command, and the
// command changes the port. The Auto boxes also decide whether the radio buttons beside them can
// be used.
TEST_F(PortPagesTest, StatusSpeedAndDuplexAreTypedAsCommandsOnTheLine)
{
    CFamilyDialog* dialog = routerOnConfig();
    ASSERT_NE(dialog, nullptr);
    CPortPage* page = pickPort(dialog, QStringLiteral("FastEthernet0/0"));
    ASSERT_NE(page, nullptr);
    Port::CPort* port = router->getPort("FastEthernet0/0");
    // Controls that a form does not have are null pointers: the Fast Ethernet form has no gigabit
    // button.
    ASSERT_NE(page->m_fastEthRadio, nullptr);
    EXPECT_EQ(page->m_gigEthRadio, nullptr);
    EXPECT_EQ(page->m_ethRadio->isEnabled(), !port->isAutoNegotiateBandwidth());

    // "On" cleared and checked again: the commands switch the port off and on.
    ASSERT_TRUE(page->m_portStatusCheckBox->isChecked() == port->getPower());
    // Brings the port up if it starts down, so that the next click is sure to be the one that
    // shuts it.
    if (!port->getPower())
        tick(page->m_portStatusCheckBox);
    ASSERT_TRUE(port->getPower());
    markCommands(dialog);
    tick(page->m_portStatusCheckBox);
    // The mark lies right behind the prompt, so the command is the first new text. Messages of the
    // port's state change may follow it, which is why only the start is compared.
    EXPECT_TRUE(commandsSinceMark(dialog).startsWith(QStringLiteral("shutdown\n")))
        << commandsSinceMark(dialog).toStdString();
    EXPECT_FALSE(port->getPower());
    markCommands(dialog);
    tick(page->m_portStatusCheckBox);
    EXPECT_TRUE(commandsSinceMark(dialog).startsWith(QStringLiteral("no shutdown\n")));
    EXPECT_TRUE(port->getPower());

    // Bandwidth and duplex: clearing Auto fixes what the port runs at, a radio button sets another.
    page->m_bandwidthCheckBox->setChecked(true);
    // setChecked does not count as a click, so the page's handler is called by hand to bring the
    // console and the buttons into line with Auto.
    page->changeAutoNegotiateBandwidth();
    EXPECT_FALSE(page->m_fastEthRadio->isEnabled());
    markCommands(dialog);
    // Clearing Auto must not change the speed: the port runs at 100, so "speed 100" is typed and
    // the radio buttons become usable.
    tick(page->m_bandwidthCheckBox);
    EXPECT_FALSE(page->m_bandwidthCheckBox->isChecked());
    EXPECT_TRUE(page->m_ethRadio->isEnabled());
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("speed 100\n")));
    markCommands(dialog);
    tick(page->m_ethRadio);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("speed 10\n")));
    // The command counts in Mbit/s and the port in kbit/s: 10 becomes 10000.
    EXPECT_EQ(port->getBandwidth(), 10000u);

    // Auto is cleared by code and its handler called, so the half duplex button is usable for the
    // click below.
    page->m_duplexCheckBox->setChecked(false);
    page->changeAutoNegotiateDuplex();
    markCommands(dialog);
    tick(page->m_halfDuplexRadio);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("duplex half\n")));
    EXPECT_FALSE(port->isFullDuplex());
    markCommands(dialog);
    tick(page->m_duplexCheckBox);
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("duplex auto\n")));
    EXPECT_FALSE(page->m_halfDuplexRadio->isEnabled());
    // Looks only at the text since the last mark, that is at the answer to "duplex auto".
    EXPECT_FALSE(commandsSinceMark(dialog).contains(QStringLiteral("Invalid"))) << commandsSinceMark(dialog).toStdString();
}

// Takes one switch port from access mode on VLAN 1 to VLAN 7, then to a trunk that no longer
// carries VLAN 7. The mode and VLAN views are menus made on demand, and the same VLAN entry types
// a different command in each mode.
TEST_F(PortPagesTest, ASwitchPortTurnsTrunkAndItsAllowedVlansAreTypedFromTheViews)
{
    Device::CDevice* sw = place(Device::eSwitch, "Switch-CX", QPointF(300, 200));
    ASSERT_NE(sw, nullptr);
    // VLAN 7 is created at boot so that the VLAN view has an entry for it; the leading space puts
    // the name under that VLAN.
    CFamilyDialog* dialog = openBooted(sw, { "hostname S1", "vlan 7", " name Seven" });
    ASSERT_NE(dialog, nullptr);
    markCommands(dialog);
    CPortPage* page = pickPort(dialog, QStringLiteral("FastEthernet0/1"));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->form()->metaObject()->className(), "CSwitchIntFastEth");
    EXPECT_EQ(page->form()->objectName(), QStringLiteral("m_switchIfCfg"));
    EXPECT_TRUE(commandsSinceMark(dialog).endsWith(QStringLiteral("S1(config-if)#")))
        << commandsSinceMark(dialog).toStdString();
    EXPECT_EQ(page->m_trunkSelectionText->text(), QStringLiteral("Access"));
    EXPECT_EQ(page->m_vlanSelectionText->text(), QStringLiteral("1"));
    auto* port = dynamic_cast<Port::CSwitchPort*>(sw->getPort("FastEthernet0/1"));
    ASSERT_NE(port, nullptr);

    // Access VLAN 7 from the VLAN view.
    QTest::mouseClick(page->m_vlanComboButton, Qt::LeftButton);
    // The view is held by a guarded pointer and must exist once the button has been clicked.
    ASSERT_FALSE(page->m_vlanView.isNull());
    // Entries are found by object name, which for a VLAN is its number.
    QAction* seven = page->m_vlanView->findChild<QAction*>(QStringLiteral("7"));
    ASSERT_NE(seven, nullptr);
    markCommands(dialog);
    // trigger runs the entry without a mouse click on the menu, so the view is closed by hand
    // further down.
    seven->trigger();
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("switchport access vlan 7\n")));
    EXPECT_EQ(port->getAccessVlan(), 7);
    EXPECT_EQ(page->m_vlanSelectionText->text(), QStringLiteral("7"));
    page->m_vlanView->close();

    QTest::mouseClick(page->m_trunkComboButton, Qt::LeftButton);
    ASSERT_FALSE(page->m_trunkView.isNull());
    QAction* trunk = page->m_trunkView->findChild<QAction*>(QStringLiteral("Trunk"));
    ASSERT_NE(trunk, nullptr);
    markCommands(dialog);
    trunk->trigger();
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("switchport mode trunk\n")));
    EXPECT_FALSE(port->isAccessMode());
    EXPECT_EQ(page->m_trunkSelectionText->text(), QStringLiteral("Trunk"));
    // As a trunk the same field shows the list of allowed VLANs instead of the access VLAN, and
    // nothing has been taken out of it yet.
    EXPECT_EQ(page->m_vlanSelectionText->text(), QStringLiteral("1-1005"));

    QTest::mouseClick(page->m_vlanComboButton, Qt::LeftButton);
    ASSERT_FALSE(page->m_vlanView.isNull());
    // Looked up again in the view opened for trunk mode; the earlier entry belonged to the view
    // that was closed.
    seven = page->m_vlanView->findChild<QAction*>(QStringLiteral("7"));
    ASSERT_NE(seven, nullptr);
    // A check mark means the VLAN is allowed, so triggering the entry takes it off the trunk.
    EXPECT_TRUE(seven->isChecked());
    markCommands(dialog);
    seven->trigger();
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("switchport trunk allowed vlan remove 7\n")));
    // Taking 7 out of 1-1005 splits the range in two: 1-6 and 8-1005.
    EXPECT_EQ(page->m_vlanSelectionText->text(), QStringLiteral("1-6,8-1005"));
    // A guarded copy of its own, so the end of the menu can be seen whatever the page does with
    // its pointer.
    QPointer<QMenu> view = page->m_vlanView;
    view->close();
    // The closed view is deleted later, not at once, so the deferred deletion is delivered here
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view.isNull()) << "a closed view goes";
}

// Sets a clock rate, repeats it and takes it back, then toggles the port. The port's duplex is
// shown by a fixed button and must still be full at the end.
TEST_F(PortPagesTest, TheSerialPageSetsTheClockRateAndThePortStatus)
{
    CFamilyDialog* dialog = routerOnConfig();
    ASSERT_NE(dialog, nullptr);
    std::string serial;
    // The serial port's name depends on the model, so the first port of either serial type is
    // used.
    for (int i = 0; i < router->getPortCount() && serial.empty(); ++i)
        if (router->getPortAt(i)->getType() == Port::eSerial || router->getPortAt(i)->getType() == Port::eSmartSerial)
            serial = router->getPortAt(i)->getName();
    ASSERT_FALSE(serial.empty());
    CPortPage* page = pickPort(dialog, QString::fromStdString(serial));
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->form()->metaObject()->className(), "CRouterIntSerial");
    EXPECT_EQ(page->m_bandwidthCombo->count(), 20);
    Port::CPort* port = router->getPort(serial);
    ASSERT_NE(page->m_bandwidthCombo, nullptr);
    EXPECT_EQ(page->m_bandwidthCombo->currentText(), QStringLiteral("Not Set"));
    EXPECT_TRUE(page->m_duplexRadio->isChecked());
    EXPECT_FALSE(page->m_duplexRadio->isEnabled());

    // Choosing an index by code does not emit activated, which Qt sends only for a user's choice,
    // so it is emitted by hand. A text not in the list would give the index -1.
    auto choose = [page](const QString& text) {
        const int index = page->m_bandwidthCombo->findText(text);
        page->m_bandwidthCombo->setCurrentIndex(index);
        emit page->m_bandwidthCombo->activated(index);
    };
    markCommands(dialog);
    choose(QStringLiteral("64000"));
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("clock rate 64000\n")))
        << commandsSinceMark(dialog).toStdString();
    EXPECT_EQ(port->getClockRate(), 64000u);
    markCommands(dialog);
    choose(QStringLiteral("64000"));
    EXPECT_TRUE(commandsSinceMark(dialog).isEmpty()) << "the same rate types nothing";
    // The mark is still the one set before the repeated rate, which typed nothing, so the text
    // holds only this command.
    choose(QStringLiteral("Not Set"));
    EXPECT_TRUE(commandsSinceMark(dialog).contains(QStringLiteral("no clock rate\n")));
    // "Not Set" reads back from the port as rate 0.
    EXPECT_EQ(port->getClockRate(), 0u);

    // The port may start up or down, so the expected command and the final state are derived from
    // what is found.
    const bool on = port->getPower();
    markCommands(dialog);
    tick(page->m_portStatusCheckBox);
    EXPECT_TRUE(commandsSinceMark(dialog).startsWith(on ? QStringLiteral("shutdown\n") : QStringLiteral("no shutdown\n")));
    EXPECT_EQ(port->getPower(), !on);
    EXPECT_TRUE(port->isFullDuplex());
}

// Each port kind gets the designed form of its kind under the window's name, with the widgets that kind fills;
// a kind without a page gets none.
TEST_F(PortPagesTest, EachPortKindGetsTheDesignedFormOfItsKind)
{
    // The device only serves as the owner passed to the pages; the ports below are made loose and
    // never added to it.
    Device::CDevice* device = place(Device::eRouter, "Router-CX", QPointF(300, 200));
    ASSERT_NE(device, nullptr);
    const struct {
        // Chooses the class of port that is made, and with it the expected object name and whether
        // there is a trunk button.
        bool switchPort;
        int type;
        const char* form; // null: no page
        // Whether the form has an address field: the router rows with a page have one, the switch
        // rows do not.
        bool address;
        // True for the fiber types, whose speed and duplex buttons are checked but cannot be
        // changed.
        bool fixedSpeed;
    } cases[] = {
        { false, Port::eCopperEthernet, "CRouterIntEth", true, false },
        { false, Port::eCopperFastEthernet, "CRouterIntFastEth", true, false },
        { false, Port::eCopperGigabitEthernet, "CRouterIntGigEth", true, false },
        { false, Port::eFiberFastEthernet, "CRouterFiberFastEth", true, true },
        { false, Port::eFiberGigabitEthernet, "CRouterFiberGigEth", true, true },
        { false, Port::eSerial, "CRouterIntSerial", true, false },
        { false, Port::eModem, "CRouterIntModem", true, false },
        { false, Port::eConsole, nullptr, false, false },
        { true, Port::eCopperEthernet, "CSwitchIntEth", false, false },
        { true, Port::eCopperFastEthernet, "CSwitchIntFastEth", false, false },
        { true, Port::eCopperGigabitEthernet, "CSwitchIntGigEth", false, false },
        { true, Port::eFiberFastEthernet, "CSwitchFiberFastEth", false, true },
        { true, Port::eFiberGigabitEthernet, "CSwitchFiberGigEth", false, true },
    };
    // Parent of every form made below. Each form is deleted at the end of its turn and leaves the
    // parent's children then, so the parent does not delete it again.
    QWidget area;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form ? c.form : "no page");
        // Declared before the form, so the form is destroyed first and its port outlives it.
        std::unique_ptr<Port::CPort> port(c.switchPort ? static_cast<Port::CPort*>(new Port::CSwitchPort(c.type))
                                                       : new Port::CHostPort(c.type));
        std::unique_ptr<QWidget> form(CPortPage::create(device, port.get(), nullptr, &area));
        // A type without a page gives null, not an empty form; there is nothing further to
        // compare.
        if (!c.form) {
            EXPECT_EQ(form, nullptr);
            continue;
        }
        ASSERT_NE(form, nullptr);
        EXPECT_STREQ(form->metaObject()->className(), c.form);
        EXPECT_EQ(form->objectName(), QString::fromLatin1(c.switchPort ? "m_switchIfCfg" : "m_routerIfCfg"));
        CPortPage* page = CPortPage::of(form.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->form(), form.get());
        EXPECT_EQ(page->m_widgetHeading->text(), QString::fromStdString(port->getName()));
        // A control is present exactly when its pointer is set, so each pointer is compared with
        // the flag for this kind.
        EXPECT_EQ(page->m_ipAddrEdit != nullptr, c.address);
        EXPECT_EQ(page->m_trunkComboButton != nullptr, c.switchPort);
        EXPECT_EQ(page->m_bandwidthCombo != nullptr, c.type == Port::eSerial);
        if (c.fixedSpeed)
            for (QRadioButton* fixed : { page->m_bandwidthRadio, page->m_duplexRadio }) {
                ASSERT_NE(fixed, nullptr);
                EXPECT_TRUE(fixed->isChecked());
                EXPECT_FALSE(fixed->isEnabled());
            }
    }
    // A plain widget that is no port form has no page, so null is the answer and not a failed
    // lookup.
    EXPECT_EQ(CPortPage::of(&area), nullptr);
}

// The fields are filled without leaving them, so nothing has been applied when the window closes.
// Closing must do what leaving a field would have done, or the entry would be lost.
TEST_F(PortPagesTest, ClosingTheWindowAppliesAnAddressTypedButNotYetApplied)
{
    CFamilyDialog* dialog = routerOnConfig();
    ASSERT_NE(dialog, nullptr);
    CPortPage* page = pickPort(dialog, QStringLiteral("FastEthernet0/0"));
    ASSERT_NE(page, nullptr);
    page->m_ipAddrEdit->setText(QStringLiteral("172.16.1.1"));
    page->m_subnetEdit->setText(QStringLiteral("255.255.0.0"));
    dialog->close();
    QCoreApplication::sendPostedEvents();
    // The result is read from the port, since the page may be gone once the window has closed.
    EXPECT_EQ(hostPort("FastEthernet0/0")->getIpAddress().toString(), "172.16.1.1");
    EXPECT_EQ(hostPort("FastEthernet0/0")->getSubnetMask().toString(), "255.255.0.0");
}

// The router window on an interface page, its address typed; under Xvfb the picture is kept.
TEST_F(PortPagesTest, PictureOfTheRouterWindowOnAnInterfacePageIsNotBlank)
{
    CFamilyDialog* dialog = routerOnConfig();
    ASSERT_NE(dialog, nullptr);
    CPortPage* page = pickPort(dialog, QStringLiteral("FastEthernet0/0"));
    ASSERT_NE(page, nullptr);
    typeAndLeave(page->m_ipAddrEdit, QStringLiteral("192.168.1.1"));
    // Clicked only if the port is down; a click on a checked box would shut it.
    if (!page->m_portStatusCheckBox->isChecked())
        tick(page->m_portStatusCheckBox);
    dialog->resize(760, 560);
    // Lets the resize and the layout take effect before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank window would have only a few colours, so more than 20 shows that the page was
    // painted.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace

} // namespace PortPagesCases
