/*
 * Puts each host card in turn into a server, a printer and a PC, opens the device's window on that
 * card's configuration page and works the page with mouse and keyboard. openOnCard does the swap
 * and the navigation; the test then compares the page's class, name and heading with its two
 * tables. The status box and address field are driven through expectChangedUnderEngineLock, which
 * receives the gesture and a reading of the port value it should change. One device carries all
 * the cards of its model, so a round starts by closing the window of the round before.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortType.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/HostPortPages.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

namespace HostPortPagesCases {

namespace {

using DeviceWindowKit::expectChangedUnderEngineLock;

class HostPortPagesTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // The device's card swapped for the model, its window open on the Config tab with the card's page shown.
    CFamilyDialog* openOnCard(Device::CDevice* device, const char* card, Port::CHostPort*& port)
    {
        // The old window is closed before its card is replaced, so the tree searched below belongs
        // to the window that the click opens after the swap.
        closeDeviceDialog(device);
        if (!withCard(device, card))
            return nullptr;
        // The cast gives null when port 0 is of another class; that case returns null below, so a
        // caller holding a dialog also holds a valid port.
        port = dynamic_cast<Port::CHostPort*>(device->getPortAt(0));
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        if (!dialog || !port)
            return nullptr;
        // Qt gives keyboard focus only to widgets of the active window, and the test later relies
        // on an address field gaining and losing focus.
        QApplication::setActiveWindow(dialog);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        // The row is found by port pointer, not by its text. If none matches, nothing is clicked
        // and the dialog is still returned, leaving the caller's page checks to notice.
        for (const SDialogConfg* record : dialog->pageTree())
            if (record->port == port) {
                QTreeWidget* column = dialog->configColumn();
                // The row has to be in view first: visualItemRect answers in viewport coordinates,
                // and a click on a point scrolled out of sight would miss.
                column->scrollToItem(record->item);
                QTest::mouseClick(
                    column->viewport(), Qt::LeftButton, {}, column->visualItemRect(record->item).center());
            }
        return dialog;
    }
};

} // namespace

// Each port of a server, printer or PC shows the designed form of its kind under the window's page name; its
// status and its address, the field left with Tab, reach the port under the engine lock.
TEST_F(HostPortPagesTest, EachPortKindShowsItsDesignedFormWhoseChangesReachThePort)
{
    const struct {
        int type;
        const char* model;
        const char* pageName;
    } windows[] = {
        { Device::eServer, "Server-CX", "m_serverIfCfg" },
        { Device::ePrinter, "Printer-CX", "m_serverIfCfg" },
        { Device::ePc, "PC-CX", "m_workstationIfCfg" },
    };
    // The expected form follows from the card alone, so the same table serves all three models,
    // giving 21 rounds.
    const struct {
        const char* card;
        int portType;
        const char* form;
    } cards[] = {
        { "CX-HOST-QB-1CE", Port::eCopperEthernet, "CRouterIntEth" },
        { "CX-HOST-QB-1CFE", Port::eCopperFastEthernet, "CPcFastEth" },
        { "CX-HOST-QB-1CGE", Port::eCopperGigabitEthernet, "CRouterIntGigEth" },
        { "CX-HOST-QB-1FFE", Port::eFiberFastEthernet, "CRouterFiberFastEth" },
        { "CX-HOST-QB-1FGE", Port::eFiberGigabitEthernet, "CRouterFiberGigEth" },
        { "CX-HOST-QB-1W", Port::eHostWirelessG, "CWirelessIp" },
        { "CX-HOST-QB-1AM", Port::eModem, "CPotsIp" },
    };
    int network = 0;
    int placed = 0;
    for (const auto& w : windows) {
        Device::CDevice* device = place(w.type, w.model, QPointF(150 + 150 * placed++, 200));
        ASSERT_NE(device, nullptr) << w.model;
        for (const auto& c : cards) {
            SCOPED_TRACE(std::string(w.model) + " " + c.card);
            Port::CHostPort* port = nullptr;
            CFamilyDialog* dialog = openOnCard(device, c.card, port);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(port->getType(), c.portType);
            QWidget* page = dialog->currentPage();
            ASSERT_NE(page, nullptr);
            EXPECT_STREQ(page->metaObject()->className(), c.form);
            EXPECT_EQ(page->objectName(), QString::fromLatin1(w.pageName));
            EXPECT_EQ(page->findChild<QLabel*>("m_widgetHeading")->text().toStdString(), port->getName());
            // The server's, printer's and the PC's shared kinds are bound by one page object.
            const bool pcOwnForm = w.type == Device::ePc
                && (c.portType == Port::eCopperFastEthernet || c.portType == Port::eHostWirelessG
                    || c.portType == Port::eModem);
            // For example, CX-HOST-QB-1CFE expects an object in the server but null in the PC,
            // while CX-HOST-QB-1CGE expects one in both.
            EXPECT_EQ(CHostPortPage::of(page) != nullptr, !pcOwnForm);

            auto* status = page->findChild<QCheckBox*>("m_portStatusCheckBox");
            ASSERT_NE(status, nullptr);
            EXPECT_TRUE(status->isChecked());
            // The click lands near the left edge, on the box itself, since a wide check box does
            // not react to clicks beyond its label. Having started checked, one click switches the
            // port off, and it stays off for the address steps below.
            expectChangedUnderEngineLock(
                [&] { QTest::mouseClick(status, Qt::LeftButton, {}, QPoint(8, status->height() / 2)); },
                [&] { return QString::number(port->getPower()); }, 300000);
            EXPECT_FALSE(port->getPower());

            // Where the page offers DHCP, a static address is the user's choice first.
            if (auto* manual = page->findChild<QRadioButton*>("radioStatic");
                manual && manual->isEnabled() && !manual->isChecked())
                QTest::mouseClick(manual, Qt::LeftButton, {}, QPoint(8, manual->height() / 2));
            auto* address = page->findChild<QLineEdit*>("m_ipAddrEdit");
            ASSERT_NE(address, nullptr);
            ASSERT_TRUE(address->isEnabled());
            const QString typed = QStringLiteral("10.%1.0.1").arg(++network);
            expectChangedUnderEngineLock(
                [&] {
                    address->setFocus();
                    // Selecting everything makes the typed address replace the field's old content
                    // instead of being added to it.
                    address->selectAll();
                    QTest::keyClicks(address, typed);
                    QTest::keyClick(address, Qt::Key_Tab);
                },
                [&] { return QString::fromStdString(port->getIpAddress().toString()); }, 300000);
            EXPECT_EQ(QString::fromStdString(port->getIpAddress().toString()), typed);
            EXPECT_EQ(port->getSubnetMask().toString(), "255.0.0.0");
            EXPECT_EQ(page->findChild<QLineEdit*>("m_subnetEdit")->text(), QStringLiteral("255.0.0.0"));
            EXPECT_TRUE(takeErrors().empty());
        }
        closeDeviceDialog(device);
    }
}

} // namespace HostPortPagesCases
