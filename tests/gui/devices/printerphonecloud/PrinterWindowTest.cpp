/*
 * Drives a printer's configuration window with mouse and key events and checks what reaches the
 * simulated printer: address, mask, MAC address, gateway, DNS server, DHCP and link settings. A
 * test places a printer, opens its window by clicking the icon, picks a page in the column and
 * edits fields; leaving a field is what applies it. Refusals are collected through takeErrors,
 * which the tests call both to compare messages and to drop old ones before the next step. Direct
 * changes to ports and typing at a console happen under CEngineLock, and that lock is released
 * before runSeconds lets simulated time pass.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/AddressEntry.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"

#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <string>

namespace PrinterWindowCases {

namespace {

// The text must not be null, because std::string cannot be built from a null pointer. The case
// table below has null stored masks in its refused rows, so only its accepted branch may pass them
// here.
CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// Adds the printer's own steps to the shared window kit and keeps no state itself. Several helpers
// use ASSERT, which returns from the helper alone: a failed step is recorded, but the calling test
// carries on.
class PrinterWindowTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // Gives null when nothing was placed or the placed device is no printer, so callers assert the
    // result before using it. Tests that need two printers at once give the second its own point,
    // away from the default one.
    Device::CPrinter* placePrinter(const QPointF& point = QPointF(300, 200))
    {
        return dynamic_cast<Device::CPrinter*>(place(Device::ePrinter, "Printer-CX", point));
    }

    // Finds the window through the registry after the click instead of building one, so the icon's
    // own path is tested too. The result is null when no window is registered for the device or
    // when it is of another class.
    CPrinterDialog* open(Device::CDevice* device)
    {
        clickIcon(device);
        auto* dialog = dynamic_cast<CPrinterDialog*>(::getDeviceDialog(device));
        if (dialog) {
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
            // Qt gives the keyboard focus only to a widget in the active window. Without this,
            // setFocus on a field would not take hold, and the focus change that applies the field
            // would not come.
            QApplication::setActiveWindow(dialog);
        }
        return dialog;
    }

    // Exactly one row may carry the text. With none or several the click is left out, and the page
    // shown before stays current.
    static void clickRow(CPrinterDialog* dialog, const QString& text)
    {
        QTreeWidget* tree = dialog->configColumn();
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // Item views take mouse events on their viewport, and visualItemRect answers in viewport
        // coordinates, so the click goes there and not to the tree itself.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }

    // Types into the field, replacing its text, and leaves it with Tab.
    static void typeAndTab(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // keyClicks with an empty text sends no key at all, and the selected old text would stay.
        // Emptying the field needs a call of its own.
        if (text.isEmpty())
            edit->clear();
        else
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // A press on the widget as the window receives it, before the focus moves.
    static void pressInWindow(CPrinterDialog* dialog, QWidget* target)
    {
        // A widget has a window handle only once its native window exists, so the window must have
        // been shown before this is called.
        ASSERT_NE(dialog->windowHandle(), nullptr);
        // The event goes to the native window, which finds the widget under the point itself, as
        // with a real press. That is why the box's point is first mapped from the target's
        // coordinates to the dialog's.
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, target->mapTo(dialog, boxPoint(target)));
    }

    // On a check box's square, which is all of it that takes a click.
    static QPoint boxPoint(QWidget* box) { return QPoint(8, box->height() / 2); }
    // Sends the click straight to the widget, without the detour through the native window that
    // pressInWindow takes.
    static void clickBox(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, boxPoint(box)); }

    // The row is clicked before the page is asked for, so the returned page is the one on show.
    // Callers check it for null.
    CHostPortPage* fastEthernetPage(CPrinterDialog* dialog)
    {
        clickRow(dialog, QStringLiteral("FastEthernet"));
        return dialog->interfacePage();
    }

    // The cast gives null if the first port is of another kind. Most callers use the result
    // unchecked, so pass only devices whose port 0 is a host port.
    static Port::CHostPort* portOf(Device::CDevice* device)
    {
        return dynamic_cast<Port::CHostPort*>(device->getPortAt(0));
    }

    // Empties the console screen, types the command with its Return, lets the given simulated
    // seconds pass and returns what the screen then holds. Because of the emptying, the text
    // belongs to this command alone; seconds must be long enough for the command to finish. A
    // device without a console line gives an empty string.
    std::string typeAtPrompt(Device::CDevice* pc, const std::string& command, int seconds)
    {
        CommandSet::CConsoleLine* line = consoleOf(pc);
        if (!line)
            return std::string();
        {
            // This lock ends with the block. The second one below is taken only after the
            // simulated time has run, so the engine is free in between.
            Simulation::CEngineLock lock;
            line->setScreenText(std::string());
            for (const char key : command + "\r") {
                // The cast keeps a character above 127 from turning into a huge value where char
                // is signed.
                const auto code = static_cast<unsigned char>(key);
                // Control characters carry the Ctrl flag: Return is 13, below 32, and gets kCtrl,
                // while the p of ping is 112 and gets 0.
                line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
            }
        }
        runSeconds(seconds);
        Simulation::CEngineLock lock;
        // The returned string is made before the lock is destroyed, so the screen is not read
        // while the engine may be writing to it.
        return line->getScreenText();
    }
};

// Each search starts one character after the last match, so overlapping matches count: "aa" in
// "aaa" gives 2. An empty part matches at every position and at the end, so "ab" would give 3.
int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Pins the window of a freshly placed printer: two tabs, the column's rows, the page shown first,
// and a port that is static and switched on. The other tests build on this starting state.
TEST_F(PrinterWindowTest, TheWindowHasPhysicalAndConfigWithGlobalAndInterfaceEntries)
{
    Device::CPrinter* printer = placePrinter();
    ASSERT_NE(printer, nullptr);
    CPrinterDialog* dialog = open(printer);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->c_physicalTab->count(), 2);
    EXPECT_EQ(dialog->c_physicalTab->tabText(0), QStringLiteral("Physical"));
    EXPECT_EQ(dialog->c_physicalTab->tabText(1), QStringLiteral("Config"));
    // The group headings are records of the page tree too. Comparing the whole list therefore
    // fixes the order of the rows as well as their names.
    QStringList rows;
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    EXPECT_EQ(rows, (QStringList { "GLOBAL", "Settings", "INTERFACE", "FastEthernet" }));
    EXPECT_EQ(dialog->currentPage(), dialog->printerGlobalPage());
    EXPECT_EQ(dialog->printerGlobalPage()->objectName(), QStringLiteral("m_PrinterGlobalCfg"));
    EXPECT_TRUE(dialog->printerGlobalPage()->radioStatic->isChecked());
    // An assertion and not an expectation, since front() on an empty list is undefined.
    ASSERT_FALSE(dialog->moduleList().empty());
    EXPECT_EQ(dialog->moduleList().front()->widget->objectName(), QStringLiteral("MODULES"));
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->form()->objectName(), QStringLiteral("m_serverIfCfg"));
    EXPECT_EQ(page->m_widgetHeading->text(), QStringLiteral("FastEthernet"));
    EXPECT_TRUE(page->radioStatic->isChecked());
    EXPECT_TRUE(page->m_portStatusCheckBox->isChecked());
    clickRow(dialog, QStringLiteral("Settings"));
    EXPECT_EQ(dialog->currentPage(), dialog->printerGlobalPage());
}

// PC0 at its prompt and Printer0 on a switch: the printer's address comes from its window.
TEST_F(PrinterWindowTest, TheFastEthernetPageTakesAClassfulMaskRefusesAShortOneAndThePrinterAnswersPings)
{
    Device::CDevice* sw = place(Device::eSwitch, "7134-86", QPointF(330, 200));
    auto* pc0 = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(200, 350)));
    Device::CPrinter* printer = placePrinter(QPointF(450, 350));
    // All three are needed for the cabling, so the test stops here if one of them was not placed.
    ASSERT_TRUE(sw && pc0 && printer);
    autoCable(pc0, sw);
    autoCable(printer, sw);
    runSeconds(35);
    // The screen was emptied before typing, so a prompt found afterwards was printed once the
    // command had finished.
    EXPECT_NE(typeAtPrompt(pc0, "ipconfig 192.168.1.2 255.255.255.0", 1).find("PC>"), std::string::npos);

    CPrinterDialog* dialog = open(printer);
    ASSERT_NE(dialog, nullptr);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(portOf(printer)->getIpAddress(), ip("192.168.1.10"));
    EXPECT_EQ(portOf(printer)->getSubnetMask(), ip("255.255.255.0"));
    EXPECT_EQ(page->m_subnetEdit->text(), QStringLiteral("255.255.255.0"));

    // A mask shorter than the classful one: one message, the click held back, both fields and the port unset.
    page->m_subnetEdit->setFocus();
    page->m_subnetEdit->selectAll();
    QTest::keyClicks(page->m_subnetEdit, QStringLiteral("255.255.0.0"));
    // The state is kept from before the press, because a held back click must leave the box as it
    // was, whichever way that is.
    const bool wasOn = page->m_portStatusCheckBox->isChecked();
    pressInWindow(dialog, page->m_portStatusCheckBox);
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid subnet mask entered.") });
    EXPECT_EQ(page->m_portStatusCheckBox->isChecked(), wasOn);
    EXPECT_TRUE(page->m_ipAddrEdit->text().isEmpty());
    EXPECT_TRUE(page->m_subnetEdit->text().isEmpty());
    // The port is looked at besides the fields: an emptied field alone would not show that the old
    // address is gone from the printer.
    EXPECT_FALSE(portOf(printer)->getIpAddress().isValid());
    EXPECT_FALSE(portOf(printer)->getSubnetMask().isValid());

    // The address goes first. Leaving it fills in the class mask, which the mask typed next then
    // confirms; a mask left before any address would have nothing to be judged against.
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("192.168.1.10"));
    typeAndTab(page->m_subnetEdit, QStringLiteral("255.255.255.0"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(portOf(printer)->getIpAddress(), ip("192.168.1.10"));
    EXPECT_EQ(portOf(printer)->getSubnetMask(), ip("255.255.255.0"));
    // The switch's first flooding costs a first ping its first reply; the next has all four.
    EXPECT_NE(typeAtPrompt(pc0, "ping 192.168.1.10", 10).find("Reply from 192.168.1.10"), std::string::npos);
    // The first ping only has to bring some reply. This second one must bring four, and the
    // address is part of the text counted, so a line that times out adds nothing.
    const std::string pings = typeAtPrompt(pc0, "ping 192.168.1.10", 10);
    EXPECT_EQ(countOf(pings, "Reply from 192.168.1.10"), 4) << pings;

    // With an accepted mask in the focused field, the same press goes through.
    page->m_subnetEdit->setFocus();
    pressInWindow(dialog, page->m_portStatusCheckBox);
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_FALSE(page->m_portStatusCheckBox->isChecked());
    EXPECT_FALSE(printer->getPortAt(0)->getPower());
}

// The address, mask and port checks, case by case, as the Tab out of the address field runs them.
TEST_F(PrinterWindowTest, AddressesAndMasksAreCheckedInTheirOrder)
{
    Device::CPrinter* printer = placePrinter();
    Device::CPrinter* other = placePrinter(QPointF(500, 300));
    ASSERT_TRUE(printer && other);
    {
        Simulation::CEngineLock lock;
        portOf(other)->setIpAddress(ip("10.9.9.9"), ip("255.0.0.0"));
    }
    CPrinterDialog* dialog = open(printer);
    ASSERT_NE(dialog, nullptr);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    // One entry for the two fields and what must follow. storedMask is read for accepted rows only
    // and is null in the others. The kept flags matter for refused rows only and say whether a
    // field still shows its text afterwards.
    struct SCase {
        const char* address;
        const char* mask;
        const char* message; // empty: accepted
        const char* storedMask;
        bool addressKept;
        bool maskKept;
    };
    const SCase cases[] = {
        { "10.1.1.1", "", "", "255.0.0.0", true, true },
        { "172.16.0.5", "", "", "255.255.0.0", true, true },
        { "192.168.1.10", "255.255.255.128", "", "255.255.255.128", true, true },
        { "1.2.3", "", "Invalid IP address entered.", nullptr, false, true },
        { "1.2.3.4.", "", "Invalid IP address entered.", nullptr, false, true },
        { "1a.2.3.4", "", "Invalid IP address entered.", nullptr, false, true },
        { "1.2.3.256", "", "Invalid IP address entered.", nullptr, false, true },
        { "1.2.3.4", "255.255.255.1", "Invalid subnet address entered.", nullptr, true, false },
        { "127.0.0.1", "", "This is an invalid IP address.", nullptr, false, false },
        { "224.0.0.1", "", "This is an invalid IP address.", nullptr, false, false },
        { "1.2.3.4", "255.0.255.0", "Invalid subnet mask entered.", nullptr, false, false },
        { "192.168.1.0", "255.255.255.0", "Invalid IP for this subnet mask entered.", nullptr, false, false },
        { "192.168.1.255", "255.255.255.0", "Invalid IP for this subnet mask entered.", nullptr, false, false },
        { "10.9.9.9", "255.0.0.0", "This IP address is assigned to another port.", nullptr, false, false },
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.mask);
        // Leaving the mask field of the case before applies it again, quietly.
        page->m_ipAddrEdit->setFocus();
        // Drops whatever the previous case may still report, so that the errors taken below belong
        // to this case alone.
        takeErrors();
        // The mask is set while the address field has the focus, so it is not checked by itself.
        // It is judged together with the address when that field is left.
        page->m_subnetEdit->setText(QString::fromLatin1(c.mask));
        typeAndTab(page->m_ipAddrEdit, QString::fromLatin1(c.address));
        const std::vector<QString> errors = takeErrors();
        // An empty message has the terminating zero as its first character, which marks the row as
        // accepted.
        if (!*c.message) {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(portOf(printer)->getIpAddress(), ip(c.address));
            EXPECT_EQ(portOf(printer)->getSubnetMask(), ip(c.storedMask));
            EXPECT_EQ(page->m_subnetEdit->text(), QString::fromLatin1(c.storedMask));
            continue;
        }
        EXPECT_EQ(errors, std::vector<QString> { QString::fromLatin1(c.message) });
        EXPECT_EQ(page->m_ipAddrEdit->text().isEmpty(), !c.addressKept);
        // A row without a mask started with an empty mask field, so kept and emptied would look
        // the same. The flag is checked only where a mask was given.
        if (*c.mask) {
            EXPECT_EQ(page->m_subnetEdit->text().isEmpty(), !c.maskKept);
        }
        // A refused address, a full stop of the Tab: the focus stays in the page.
        EXPECT_NE(QApplication::focusWidget(), page->m_subnetEdit);
    }
}

// Calls the text checks directly, without a window. An empty result means accepted; otherwise the
// result is the message to show.
TEST_F(PrinterWindowTest, TheSharedFieldChecksNameTheirRefusals)
{
    EXPECT_TRUE(AddressEntry::checkIpAddress(QStringLiteral("0.0.0.0")).isEmpty());
    // Leading zeros are allowed, so three-digit parts such as 001 and 010 pass.
    EXPECT_TRUE(AddressEntry::checkIpAddress(QStringLiteral("192.168.001.010")).isEmpty());
    // One entry for each kind of bad text: nothing, a part too few, an empty part, a dot at the
    // end, a sign, a blank, and a number too large for 32 bits that must not wrap round to a valid
    // one.
    for (const char* bad : { "", "1.2.3", "1..2.3", "1.2.3.4.", "+1.2.3.4", " 1.2.3.4", "99999999999.1.1.1" })
        EXPECT_EQ(AddressEntry::checkIpAddress(QString::fromLatin1(bad)), QStringLiteral("Invalid IP address entered."))
            << bad;
    EXPECT_TRUE(AddressEntry::checkSubnetMask(QStringLiteral("255.255.255.0")).isEmpty());
    EXPECT_EQ(AddressEntry::checkSubnetMask(QString()), QStringLiteral("Invalid subnet address entered."));
    EXPECT_TRUE(AddressEntry::checkMacAddress(QStringLiteral("1.2.3")).isEmpty());
    // All zeros is no address, and 0100.0000.0001 has the group bit set in its first byte. The
    // rest fail on form: five digits in a group, four groups, and a letter outside the hexadecimal
    // digits.
    for (const char* bad : { "", "0000.0000.0000", "0100.0000.0001", "12345.0.0", "1.2.3.4", "1.2.G" })
        EXPECT_EQ(AddressEntry::checkMacAddress(QString::fromLatin1(bad)), QStringLiteral("Invalid MAC address entered."))
            << bad;
}

// checkIpAddress refuses an empty text, yet emptying the field must raise no message. The page
// therefore has to treat it apart from a wrong address, as the wish to have none.
TEST_F(PrinterWindowTest, AnEmptiedAddressUnsetsThePortQuietlyAndEmptiesTheMask)
{
    Device::CPrinter* printer = placePrinter();
    ASSERT_NE(printer, nullptr);
    {
        Simulation::CEngineLock lock;
        // Set before the window opens, so the page has an address to show and there is something
        // to take away.
        portOf(printer)->setIpAddress(ip("10.0.0.1"), ip("255.0.0.0"));
    }
    CPrinterDialog* dialog = open(printer);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_ipAddrEdit->text(), QStringLiteral("10.0.0.1"));
    typeAndTab(page->m_ipAddrEdit, QString());
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_FALSE(portOf(printer)->getIpAddress().isValid());
    EXPECT_TRUE(page->m_subnetEdit->text().isEmpty());
    EXPECT_FALSE(page->m_ipAddrEdit->hasFocus());
}

TEST_F(PrinterWindowTest, MacAddressesAreCheckedAndPutBackWhenRefused)
{
    Device::CPrinter* printer = placePrinter();
    ASSERT_NE(printer, nullptr);
    CPrinterDialog* dialog = open(printer);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    // Read before the first attempt, since every refused text must bring exactly this address back
    // into the field.
    const QString own = QString::fromStdString(printer->getPortAt(0)->getMacAddress().toString());
    for (const char* bad : { "0000.0000.0000", "0100.0000.0001", "12345.1.1", "1.2.3.4", "1.2.X", "" }) {
        SCOPED_TRACE(bad);
        typeAndTab(page->m_macAddrEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid MAC address entered.") });
        EXPECT_EQ(page->m_macAddrEdit->text(), own);
    }
    // Short groups are accepted. The port gives them back padded, 0001.0002.0003, while the field
    // keeps the text as typed.
    typeAndTab(page->m_macAddrEdit, QStringLiteral("1.2.3"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(printer->getPortAt(0)->getMacAddress().toString(), "0001.0002.0003");
    EXPECT_EQ(page->m_macAddrEdit->text(), QStringLiteral("1.2.3"));
}

// The name applies with each change of its text, while gateway and DNS server apply when their
// field is left or the window closes.
TEST_F(PrinterWindowTest, TheGlobalPageRenamesAndAppliesGatewayAndDns)
{
    Device::CPrinter* printer = placePrinter();
    Device::CPrinter* other = placePrinter(QPointF(500, 300));
    ASSERT_TRUE(printer && other);
    CPrinterDialog* dialog = open(printer);
    ASSERT_NE(dialog, nullptr);
    CPrinterGlobal* global = dialog->printerGlobalPage();
    // No focus change is needed here. The blanks around the name are cut off before it reaches the
    // printer and the window title.
    global->m_hostNameEdit->setText(QStringLiteral("  Lab Printer  "));
    EXPECT_EQ(printer->getName(), QStringLiteral("Lab Printer"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Lab Printer"));
    // Blanks are no name, and another device's name is refused in red.
    global->m_hostNameEdit->setText(QStringLiteral("   "));
    EXPECT_EQ(printer->getName(), QStringLiteral("Lab Printer"));
    global->m_hostNameEdit->setText(other->getName());
    EXPECT_EQ(printer->getName(), QStringLiteral("Lab Printer"));
    EXPECT_EQ(global->m_hostNameEdit->palette().color(QPalette::Text), QColor(255, 0, 0));

    typeAndTab(global->m_gatewayEdit, QStringLiteral("10.0.0.254"));
    EXPECT_EQ(printer->getDefaultGateway(), ip("10.0.0.254"));
    typeAndTab(global->m_gatewayEdit, QStringLiteral("10.0.0"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    // A refused gateway empties the field but leaves the printer's old gateway in force. The DNS
    // server below differs: there a refused text unsets the stored server as well.
    EXPECT_EQ(printer->getDefaultGateway(), ip("10.0.0.254"));
    EXPECT_TRUE(global->m_gatewayEdit->text().isEmpty());

    typeAndTab(global->m_DNSServerEdit, QStringLiteral("10.0.0.53"));
    EXPECT_EQ(printer->getDnsServer(), ip("10.0.0.53"));
    typeAndTab(global->m_DNSServerEdit, QStringLiteral("1.2.3"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    EXPECT_FALSE(printer->getDnsServer().isValid());

    // Closing the window applies what the user typed into the gateway field and did not leave.
    global->m_gatewayEdit->setFocus();
    global->m_gatewayEdit->selectAll();
    QTest::keyClicks(global->m_gatewayEdit, QStringLiteral("10.0.0.1"));
    // The field still has the focus, so no Tab or click has applied its text. Closing must do it,
    // and the printer itself is asked for the result.
    dialog->close();
    EXPECT_EQ(printer->getDefaultGateway(), ip("10.0.0.1"));
}

// Static chosen, a gateway typed and Tab: the keyboard is in the DNS Server field beneath, so the DNS server
// typed next goes in. A refused gateway keeps the Tab from leaving: the box, and no DNS field.
TEST_F(PrinterWindowTest, TabFromTheGatewayGoesToTheDnsServerBeneathUnlessTheGatewayIsRefused)
{
    struct SRow {
        const char* gateway;
        bool accepted;
    };
    for (const SRow& row : { SRow { "10.0.0.1", true }, SRow { "10.0.0", false } }) {
        SCOPED_TRACE(row.gateway);
        // Each row gets a printer of its own. The refused row expects no gateway at all, which the
        // one accepted in the row before would spoil.
        Device::CPrinter* printer = placePrinter();
        ASSERT_NE(printer, nullptr);
        CPrinterDialog* dialog = open(printer);
        ASSERT_NE(dialog, nullptr);
        clickRow(dialog, QStringLiteral("Settings"));
        CPrinterGlobal* global = dialog->printerGlobalPage();
        ASSERT_EQ(dialog->currentPage(), global);
        QTest::mouseClick(global->radioStatic, Qt::LeftButton, {}, boxPoint(global->radioStatic));
        ASSERT_TRUE(global->radioStatic->isChecked());
        QTest::mouseClick(global->m_gatewayEdit, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), global->m_gatewayEdit);
        QTest::keyClicks(global->m_gatewayEdit, QString::fromLatin1(row.gateway));
        // The keys go to whichever widget has the focus, as at a real keyboard. If the Tab led
        // elsewhere, the DNS text would land there and the checks below would fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (!row.accepted) {
            EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
            EXPECT_NE(QApplication::focusWidget(), global->m_DNSServerEdit);
            EXPECT_FALSE(printer->getDefaultGateway().isValid());
            dialog->close();
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), global->m_DNSServerEdit);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.0.0.53"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(takeErrors().empty());
        EXPECT_EQ(printer->getDefaultGateway(), ip("10.0.0.1"));
        EXPECT_EQ(printer->getDnsServer(), ip("10.0.0.53"));
        EXPECT_EQ(global->m_DNSServerEdit->text(), QStringLiteral("10.0.0.53"));
        dialog->close();
    }
}

// Switching to DHCP and back must reach the DHCP client on the port, the page's own fields and the
// global page, although that page is not the one on show.
TEST_F(PrinterWindowTest, StaticOnTheInterfacePageClearsTheAddressingAndTheGlobalPageFollows)
{
    Device::CPrinter* printer = placePrinter();
    ASSERT_NE(printer, nullptr);
    CPrinterDialog* dialog = open(printer);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    clickBox(page->radioDHCP);
    auto* dhcp = printer->getProcess<Dhcp::CDhcpClientProcess>();
    ASSERT_NE(dhcp, nullptr);
    EXPECT_TRUE(dhcp->isEnabledOnPort(printer->getPortAt(0)));
    EXPECT_FALSE(page->m_ipAddrEdit->isEnabled());
    EXPECT_FALSE(page->m_subnetEdit->isEnabled());
    // Going back to Static turns the client off for this port and frees the address field again.
    clickBox(page->radioStatic);
    EXPECT_FALSE(dhcp->isEnabledOnPort(printer->getPortAt(0)));
    EXPECT_TRUE(page->m_ipAddrEdit->isEnabled());
    EXPECT_TRUE(dialog->printerGlobalPage()->radioStatic->isChecked());
    EXPECT_TRUE(dialog->printerGlobalPage()->m_gatewayEdit->isEnabled());
    EXPECT_FALSE(printer->getDefaultGateway().isValid());
}

TEST_F(PrinterWindowTest, PortSettingsApplyAtOnceAndAutoNegotiationIsOneSwitch)
{
    Device::CPrinter* printer = placePrinter();
    ASSERT_NE(printer, nullptr);
    CPrinterDialog* dialog = open(printer);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    Port::CPort* port = printer->getPortAt(0);
    // The test does not rely on how the box starts. It is switched on only if needed, as a blind
    // click could turn it off.
    if (!page->m_bandwidthCheckBox->isChecked())
        clickBox(page->m_bandwidthCheckBox);
    EXPECT_TRUE(port->isAutoNegotiateBandwidth());
    EXPECT_TRUE(port->isAutoNegotiateDuplex());
    EXPECT_FALSE(page->m_ethRadio->isEnabled());
    // One click on the duplex box must also clear the bandwidth box and turn off both settings on
    // the port. Only then can the speed radio be used.
    clickBox(page->m_duplexCheckBox);
    EXPECT_FALSE(port->isAutoNegotiateBandwidth());
    EXPECT_FALSE(page->m_bandwidthCheckBox->isChecked());
    EXPECT_TRUE(page->m_ethRadio->isEnabled());
    clickBox(page->m_ethRadio);
    EXPECT_EQ(port->getBandwidth(), 10000u);
    clickBox(page->m_halfDuplexRadio);
    EXPECT_FALSE(port->isFullDuplex());
    // The click below toggles the box, so it must be on first for the port to end up without
    // power.
    ASSERT_TRUE(page->m_portStatusCheckBox->isChecked());
    clickBox(page->m_portStatusCheckBox);
    EXPECT_FALSE(page->m_portStatusCheckBox->isChecked());
    EXPECT_FALSE(port->getPower());
}

TEST_F(PrinterWindowTest, PictureOfThePrinterWindowOnItsInterfacePageIsNotBlank)
{
    Device::CPrinter* printer = placePrinter();
    ASSERT_NE(printer, nullptr);
    CPrinterDialog* dialog = open(printer);
    CHostPortPage* page = fastEthernetPage(dialog);
    ASSERT_NE(page, nullptr);
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("192.168.1.10"));
    dialog->resize(760, 560);
    // Lets the pending resize and layout events run, so the picture shows the window at its new
    // size.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QSet<QRgb> colours;
    // Every second pixel in each direction is enough to count colours and takes a quarter of the
    // work: for 760 by 560 that is 380 by 280, or 106400 samples.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    // The picture is written only if this variable names a file; unset and empty both mean no.
    // QImage picks the format from the name's ending.
    const QString target = qEnvironmentVariable("CX_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }
}

} // namespace

} // namespace PrinterWindowCases
