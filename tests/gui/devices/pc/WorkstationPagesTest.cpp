/*
 * Checks that what is typed or clicked on the Config tab of a PC's window reaches the simulated
 * PC, and that refused input gives its message and leaves the expected state behind. One fixture
 * opens the window of a stock PC; the other puts a chosen card in a fresh PC before opening its
 * window and finds fields by object name, because the page class differs from card to card. The
 * tests drive the widgets with Qt events and then read the port, process or wireless profile in
 * the engine. Where a test sets the engine directly and needs the page to show it, it shows or
 * refreshes the page first.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Pc.h"
#include "engine/core/MacAddress.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

namespace WorkstationPagesCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;
using DeviceWindowKit::typeAndTab;

// Gives a test a placed PC and its open window. port() looks the port up on every call and so
// follows a change of card, but dialog is a stored pointer and has to be fetched again once the
// window has been closed and reopened.
class WorkstationPagesTest : public CDeviceWindowTest
{
protected:
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(200, 200)));
        ASSERT_NE(pc, nullptr);
        clickIcon(pc);
        dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        // Qt gives keyboard focus only inside the active window. The tests rely on fields gaining
        // and losing focus, so without this setFocus() and Tab would not make the fields apply.
        QApplication::setActiveWindow(dialog);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    }
    Port::CHostPort* port() const { return dynamic_cast<Port::CHostPort*>(pc->getPortAt(0)); }
    // Clicks the row of the first port, entry 3 of the page tree, and returns the page it brings
    // up. The result is null when that page is not a CPcFastEth, as with another kind of card, so
    // callers assert on it. visualItemRect() is in viewport coordinates, which is why the click
    // goes to the viewport and not to the tree itself.
    CPcFastEth* showPortPage()
    {
        QTreeWidget* column = dialog->configColumn();
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(dialog->pageTree()[3]->item).center());
        return qobject_cast<CPcFastEth*>(dialog->currentPage());
    }

    Device::CPc* pc = nullptr;
    CWorkstationDialog* dialog = nullptr;
};

} // namespace

// The Global page: a taken name turns red and is not applied; the gateway and DNS server apply when left.
TEST_F(WorkstationPagesTest, TheGlobalPageRenamesAndSetsGatewayAndDnsWhenLeft)
{
    // The second PC is there only to own a name that the first one then tries to take.
    auto* other = place(Device::ePc, "PC-CX", QPointF(400, 200));
    ASSERT_NE(other, nullptr);
    CWorkstationGlobal* global = dialog->globalSettingsPage();
    const QString own = pc->getName();
    // Setting the text is enough to try the new name: no Tab follows, unlike the gateway and DNS
    // fields below.
    global->m_hostNameEdit->setText(other->getName());
    EXPECT_EQ(pc->getName(), own);
    EXPECT_EQ(global->m_hostNameEdit->palette().color(QPalette::Text), QColor(255, 0, 0));
    // The spaces around a name are dropped before it is applied, so "  Lab PC " becomes "Lab PC"
    // on the PC and in the window title, while the space inside stays.
    global->m_hostNameEdit->setText("  Lab PC ");
    EXPECT_EQ(pc->getName(), "Lab PC");
    EXPECT_EQ(dialog->windowTitle(), "Lab PC");

    typeAndTab(global->m_gatewayEdit, "10.0.0.254");
    EXPECT_EQ(pc->getDefaultGateway().toString(), "10.0.0.254");
    typeAndTab(global->m_DNSServerEdit, "10.0.0.10");
    EXPECT_EQ(pc->getProcess<Dns::CDnsClient>()->getServerAddress().toString(), "10.0.0.10");
    typeAndTab(global->m_gatewayEdit, "10.0.0");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid IP address entered." });
    EXPECT_FALSE(pc->getDefaultGateway().isValid());
    EXPECT_EQ(global->m_gatewayEdit->text(), "");
    // An emptied field is a valid way to remove the server, so the stored address goes and no
    // message appears.
    typeAndTab(global->m_DNSServerEdit, "");
    EXPECT_FALSE(pc->getProcess<Dns::CDnsClient>()->getServerAddress().isValid());
    EXPECT_TRUE(takeErrors().empty());
}

// The port's page: Tab out of a field applies it through the window's filter, with the port's checks; an
// emptied address leaves the port unset (not a valid 0.0.0.0 that overlaps everything).
TEST_F(WorkstationPagesTest, ThePortPageChecksEachFieldWhenLeftAndClearsAnEmptiedAddress)
{
    auto* other = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(400, 200)));
    {
        Simulation::CEngineLock lock;
        dynamic_cast<Port::CHostPort*>(other->getPortAt(0))->setIpAddress(CIpAddress("10.9.9.9"), CIpAddress("255.0.0.0"));
    }
    CPcFastEth* page = showPortPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->radioStatic->isChecked());
    // One row is one visit to a field: what both fields hold, which of them is left with Tab, and
    // what must follow. An empty error means that no message may appear.
    struct CCase {
        const char* field; // "ip" or "mask"
        const char* address;
        const char* mask;
        const char* error;
        const char* port; // afterwards: "unset", "kept" (10.200.0.1/255.0.0.0) or the pair
        const char* addressLeft;
        const char* maskLeft;
    };
    const CCase cases[] = {
        { "ip", "10.1.1.1", "", "", "10.1.1.1/255.0.0.0", "10.1.1.1", "255.0.0.0" },
        { "ip", "172.16.5.1", "", "", "172.16.5.1/255.255.0.0", "172.16.5.1", "255.255.0.0" },
        { "ip", "200.1.1.1", "", "", "200.1.1.1/255.255.255.0", "200.1.1.1", "255.255.255.0" },
        { "ip", "192.168.1.1", "255.255.0.0", "Invalid subnet mask entered.", "unset", "", "" },
        { "ip", "192.168.1.0", "255.255.255.0", "Invalid IP for this subnet mask entered.", "unset", "", "" },
        { "ip", "127.0.0.1", "", "This is an invalid IP address.", "unset", "", "" },
        { "ip", "224.0.0.5", "", "This is an invalid IP address.", "unset", "", "" },
        { "ip", "a.b.c.d", "", "Invalid IP address entered.", "kept", "", "" },
        { "ip", "1.2.3", "255.0.0.0", "Invalid IP address entered.", "kept", "", "255.0.0.0" },
        { "ip", "1.2.3.", "", "Invalid IP address entered.", "kept", "", "" },
        { "ip", "1..2.3", "", "Invalid IP address entered.", "kept", "", "" },
        { "ip", "10.9.9.9", "255.0.0.0", "This IP address is assigned to another port.", "unset", "", "" },
        { "ip", "10.200.0.1", "255.0.0.0", "", "kept", "10.200.0.1", "255.0.0.0" },
        { "mask", "10.1.1.1", "255.255.255.1", "Invalid subnet address entered.", "kept", "10.1.1.1", "" },
        { "mask", "10.1.1.1", "255.0.255.0", "Invalid subnet mask entered.", "unset", "", "" },
        { "mask", "", "255.255.0.0", "", "unset", "", "255.255.0.0" },
        { "mask", "10.1.1.1", "255.255.0.0", "", "10.1.1.1/255.255.0.0", "10.1.1.1", "255.255.0.0" },
    };
    for (const CCase& c : cases) {
        // The focus leaves the fields first: what the last case left in them applies then, not here.
        dialog->setFocus();
        // Throws away messages raised by the fields' late apply, so that they are not counted
        // against this row.
        takeErrors();
        {
            Simulation::CEngineLock lock;
            // Restores the known start for the row. It has to come after the focus change above,
            // which may itself write the port; in the other order "kept" would compare against a
            // leftover of the previous row.
            port()->setIpAddress(CIpAddress("10.200.0.1"), CIpAddress("255.0.0.0"));
        }
        const bool ip = std::string(c.field) == "ip";
        // Both fields are filled before either gets the focus, so the Tab below is what applies
        // them, with the complete pair in place.
        page->m_ipAddrEdit->setText(QString::fromLatin1(c.address));
        page->m_subnetEdit->setText(QString::fromLatin1(c.mask));
        QLineEdit* field = ip ? static_cast<QLineEdit*>(page->m_ipAddrEdit) : static_cast<QLineEdit*>(page->m_subnetEdit);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Tab);
        const std::string label = std::string(c.field) + " " + c.address + " " + c.mask;
        const std::vector<QString> errors = takeErrors();
        // Tests the first character: an empty string in the table stands for no message.
        if (*c.error)
            EXPECT_EQ(errors, std::vector<QString> { c.error }) << label;
        else
            EXPECT_TRUE(errors.empty()) << label;
        const std::string expected = std::string(c.port) == "kept" ? "10.200.0.1/255.0.0.0" : c.port;
        // Validity is asked first, so that a port without an address reads as "unset" and can
        // never match a row by the text of an invalid address.
        const std::string held = port()->getIpAddress().isValid()
            ? port()->getIpAddress().toString() + "/" + port()->getSubnetMask().toString()
            : std::string("unset");
        EXPECT_EQ(held, expected) << label;
        EXPECT_EQ(page->m_ipAddrEdit->text().toStdString(), c.addressLeft) << label;
        EXPECT_EQ(page->m_subnetEdit->text().toStdString(), c.maskLeft) << label;
    }

    // Emptying the address of a port that holds one: unset, not 0.0.0.0, and the mask field is emptied.
    {
        Simulation::CEngineLock lock;
        port()->setIpAddress(CIpAddress("10.1.1.1"), CIpAddress("255.0.0.0"));
    }
    page->m_ipAddrEdit->setText(QString());
    // The mask field is given a good mask on purpose: leaving the empty address field has to clear
    // it too, together with the mask held by the port.
    page->m_subnetEdit->setText("255.0.0.0");
    page->m_ipAddrEdit->setFocus();
    QTest::keyClick(page->m_ipAddrEdit, Qt::Key_Tab);
    EXPECT_FALSE(port()->getIpAddress().isValid());
    EXPECT_FALSE(port()->getSubnetMask().isValid());
    EXPECT_EQ(page->m_subnetEdit->text(), "");
    EXPECT_TRUE(takeErrors().empty());
}

// A mask typed but not yet applied goes in when the window closes, while the window is still whole.
TEST_F(WorkstationPagesTest, ClosingTheWindowAppliesATypedMask)
{
    CPcFastEth* page = showPortPage();
    ASSERT_NE(page, nullptr);
    {
        Simulation::CEngineLock lock;
        port()->setIpAddress(CIpAddress("10.1.1.1"), CIpAddress("255.0.0.0"));
    }
    // The port was set behind the page's back, so the page has to reload it. The mask is applied
    // together with the address field, and the table above shows that a mask beside an empty
    // address ends with the port unset.
    CPcInterfacePage::of(page)->refresh();
    // Typed, not yet left.
    page->m_subnetEdit->setFocus();
    page->m_subnetEdit->selectAll();
    // Real key presses with no Tab after them: the mask is still pending, and closing the window
    // is the only thing left that can apply it.
    QTest::keyClicks(page->m_subnetEdit, "255.255.0.0");
    dialog->close();
    // The result is read from the port, which belongs to the PC; the page's fields are not touched
    // once the window has closed.
    EXPECT_EQ(port()->getSubnetMask().toString(), "255.255.0.0");
    EXPECT_EQ(port()->getIpAddress().toString(), "10.1.1.1");
    EXPECT_TRUE(takeErrors().empty());
}

// The port's status, speed, duplex and MAC address change the port at once (the MAC when left).
TEST_F(WorkstationPagesTest, ThePortPageSwitchesThePortAndItsSpeedDuplexAndMac)
{
    CPcFastEth* page = showPortPage();
    ASSERT_NE(page, nullptr);
    // A check box takes clicks on its box and text, at its left.
    const auto tick = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); };
    EXPECT_TRUE(page->m_portStatusCheckBox->isChecked());
    tick(page->m_portStatusCheckBox);
    EXPECT_FALSE(pc->getPortAt(0)->getPower());
    tick(page->m_portStatusCheckBox);
    EXPECT_TRUE(pc->getPortAt(0)->getPower());

    // Auto off frees the radios; both Auto boxes follow the one clicked.
    if (page->m_bandwidthCheckBox->isChecked())
        tick(page->m_bandwidthCheckBox);
    EXPECT_FALSE(page->m_duplexCheckBox->isChecked());
    EXPECT_FALSE(pc->getPortAt(0)->isAutoNegotiateBandwidth());
    EXPECT_FALSE(pc->getPortAt(0)->isAutoNegotiateDuplex());
    ASSERT_TRUE(page->m_ethRadio->isEnabled());
    QTest::mouseClick(page->m_ethRadio, Qt::LeftButton, {}, QPoint(6, page->m_ethRadio->height() / 2));
    // Bandwidth is held in kilobits per second, so 10 Mbps reads as 10000.
    EXPECT_EQ(pc->getPortAt(0)->getBandwidth(), 10000u);
    QTest::mouseClick(page->m_halfDuplexRadio, Qt::LeftButton, {}, QPoint(6, page->m_halfDuplexRadio->height() / 2));
    EXPECT_FALSE(pc->getPortAt(0)->isFullDuplex());
    // Only the duplex box is clicked, yet bandwidth negotiation comes on with it and the speed
    // radios are locked again.
    tick(page->m_duplexCheckBox);
    EXPECT_TRUE(pc->getPortAt(0)->isAutoNegotiateBandwidth());
    EXPECT_FALSE(page->m_ethRadio->isEnabled());

    // Kept for the loop: after a refusal the field has to show this address again, not the bad
    // text and not an empty field.
    const QString mac = page->m_macAddrEdit->text();
    // Four ways to be refused: a group too few, a digit that is not hexadecimal, a first byte of
    // 01, whose lowest bit marks a group address, and an address of zeros.
    for (const char* bad : { "0001.0002", "zz01.0002.0003", "0100.0000.0001", "0000.0000.0000" }) {
        typeAndTab(page->m_macAddrEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid MAC address entered." }) << bad;
        EXPECT_EQ(page->m_macAddrEdit->text(), mac) << bad;
    }
    // Short groups are accepted and filled with zeros on the left to four digits: 2 becomes 0002,
    // a becomes 000A and bc becomes 00BC.
    typeAndTab(page->m_macAddrEdit, "2.a.bc");
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(pc->getPortAt(0)->getMacAddress().toString(), "0002.000A.00BC");
}

// On a wireless PC the current profile keeps what the pages set, so that applying it again (as opening a
// saved network does) gives the same addressing.
TEST_F(WorkstationPagesTest, AWirelessPcsProfileKeepsTheAddressingThePagesSet)
{
    // The window from SetUp() shows the old card's port. It is closed before the card goes, and
    // dialog must not be used again until it is fetched for the new window below.
    closeDeviceDialog(pc);
    {
        Simulation::CEngineLock lock;
        Port::CModule* root = pc->getModuleTree();
        // The new card goes into the same slot 0, so the old one has to come out first.
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1W"), 0));
    }
    ASSERT_TRUE(Port::isHostWirelessType(pc->getPortAt(0)->getType()));
    auto* wireless = pc->getProcess<Wireless::CWirelessClientProcess>();
    ASSERT_NE(wireless, nullptr);
    ASSERT_NE(wireless->getCurrentProfile(), nullptr);
    clickIcon(pc);
    dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
    ASSERT_NE(dialog, nullptr);
    QApplication::setActiveWindow(dialog);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    dialog->showInterfacePage(pc->getPortAt(0));
    auto* page = qobject_cast<CWirelessIp*>(dialog->interfacePage());
    ASSERT_NE(page, nullptr);
    // The page starts from whatever the profile says about DHCP. Choosing Static first makes the
    // address one typed by the user and has to be recorded in the profile at once.
    QTest::mouseClick(page->radioStatic, Qt::LeftButton, {}, QPoint(6, page->radioStatic->height() / 2));
    EXPECT_FALSE(wireless->getCurrentProfile()->dhcpEnabled);
    typeAndTab(page->m_ipAddrEdit, "192.168.5.20");
    EXPECT_EQ(wireless->getCurrentProfile()->ipAddress.toString(), "192.168.5.20");
    EXPECT_EQ(wireless->getCurrentProfile()->subnetMask.toString(), "255.255.255.0");
    dialog->showGlobalSettings();
    typeAndTab(dialog->globalSettingsPage()->m_gatewayEdit, "192.168.5.1");
    EXPECT_EQ(wireless->getCurrentProfile()->defaultGateway.toString(), "192.168.5.1");
    {
        Simulation::CEngineLock lock;
        // Applies an equal copy of the profile, which stands in for what loading does. The
        // unique_ptr frees the copy at the end of this block, so the pointer handed over is good
        // only until then.
        std::unique_ptr<Wireless::CProfile> again(wireless->getCurrentProfile()->clone());
        wireless->setCurrentProfile(again.get());
    }
    // These read the port and the PC, not the profile. An address or gateway that had been set on
    // them but not recorded in the profile would be lost by the step above.
    EXPECT_EQ(port()->getIpAddress().toString(), "192.168.5.20");
    EXPECT_EQ(pc->getDefaultGateway().toString(), "192.168.5.1");
    EXPECT_TRUE(takeErrors().empty());
}

} // namespace WorkstationPagesCases

namespace WorkstationPagesCases {

namespace {

// A PC whose card is swapped for another kind, its window open on the Config tab.
class WorkstationSharedPagesTest : public CDeviceWindowTest
{
protected:
    // Places a new PC, puts the given card in slot 0 and opens the window on the first port's
    // page. The card is changed before the window opens, so the page tree is built for the new
    // port. Each call points pc, and with it port(), at the newest PC; the earlier ones stay in
    // the network. A step that fails returns null, which callers have to assert on.
    CWorkstationDialog* openWithCard(const char* model)
    {
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(200, 200)));
        if (!pc)
            return nullptr;
        {
            Simulation::CEngineLock lock;
            Port::CModule* root = pc->getModuleTree();
            root->removeModule(0);
            if (!root->insertModule(Port::createModule(Port::eCxHostModule, model), 0))
                return nullptr;
        }
        clickIcon(pc);
        auto* dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        if (!dialog)
            return nullptr;
        QApplication::setActiveWindow(dialog);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        QTreeWidget* column = dialog->configColumn();
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {},
            column->visualItemRect(dialog->pageTree()[3]->item).center());
        return dialog;
    }
    // Finds a widget by type and object name anywhere below the page. A null page or a missing
    // widget both give null, so the tests also use it to show that a page does not have a certain
    // control.
    template <class T> static T* child(QWidget* page, const char* name)
    {
        return page ? page->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    static void click(QAbstractButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Selecting the old text first makes the keys replace it, and Tab then applies the field. An
    // empty text would send no keys and leave the old content, so this cannot be used to clear a
    // field.
    static void typeInto(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    Port::CHostPort* port() const { return dynamic_cast<Port::CHostPort*>(pc->getPortAt(0)); }

    Device::CPc* pc = nullptr;
};

} // namespace

// Ethernet, Gigabit Ethernet and both fibre cards show the designed page of their kind, filled from the
// port; its status, MAC address and address fields act on the PC's port.
TEST_F(WorkstationSharedPagesTest, EthernetGigabitAndFibreCardsShowTheDesignedPageOfTheirKind)
{
    struct CCase {
        const char* model;
        int type;
        const char* form;
        const char* speeds; // the speed radios the page has, or the fixed speed's text
        bool fixed;
    };
    const CCase cases[] = {
        { "CX-HOST-QB-1CE", Port::eCopperEthernet, "CRouterIntEth", "m_ethRadio", false },
        { "CX-HOST-QB-1CGE", Port::eCopperGigabitEthernet, "CRouterIntGigEth", "m_ethRadio m_fastEthRadio m_gigEthRadio",
            false },
        { "CX-HOST-QB-1FFE", Port::eFiberFastEthernet, "CRouterFiberFastEth", "100 Mbps", true },
        { "CX-HOST-QB-1FGE", Port::eFiberGigabitEthernet, "CRouterFiberGigEth", "1000 Mbps", true },
    };
    int placed = 0;
    for (const CCase& c : cases) {
        CWorkstationDialog* dialog = openWithCard(c.model);
        ASSERT_NE(dialog, nullptr) << c.model;
        ASSERT_EQ(pc->getPortAt(0)->getType(), c.type) << c.model;
        QWidget* page = dialog->currentPage();
        ASSERT_NE(page, nullptr) << c.model;
        // Compares the name of the page's exact class. A qobject_cast would also accept a class
        // derived from the expected one.
        EXPECT_STREQ(page->metaObject()->className(), c.form) << c.model;
        EXPECT_EQ(page->objectName(), "m_workstationIfCfg") << c.model;
        EXPECT_EQ(child<QLabel>(page, "m_widgetHeading")->text().toStdString(), pc->getPortAt(0)->getName()) << c.model;
        // The address is the PC's to choose on the Fast Ethernet and wireless pages only.
        EXPECT_EQ(child<QRadioButton>(page, "radioDHCP"), nullptr) << c.model;
        if (c.fixed) {
            auto* speed = child<QRadioButton>(page, "m_bandwidthRadio");
            ASSERT_NE(speed, nullptr) << c.model;
            EXPECT_EQ(speed->text(), c.speeds) << c.model;
            EXPECT_TRUE(speed->isChecked()) << c.model;
            // On a fibre card the single speed is shown checked but locked, and there is no Auto
            // box to release it.
            EXPECT_FALSE(speed->isEnabled()) << c.model;
            EXPECT_TRUE(child<QRadioButton>(page, "m_duplexRadio")->isChecked()) << c.model;
            EXPECT_EQ(child<QCheckBox>(page, "m_bandwidthCheckBox"), nullptr) << c.model;
        } else {
            for (const QString& name : QString::fromLatin1(c.speeds).split(QLatin1Char(' ')))
                EXPECT_NE(page->findChild<QRadioButton*>(name), nullptr) << c.model << " " << name.toStdString();
            // The 1000 Mbps radio must be there on the Gigabit copper card and absent on the
            // Ethernet one.
            EXPECT_EQ(child<QRadioButton>(page, "m_gigEthRadio") != nullptr, c.type == Port::eCopperGigabitEthernet);
        }

        // The port is switched off here and stays off for the rest of the pass, so the MAC and
        // address fields are also shown to work on a port without power.
        click(child<QCheckBox>(page, "m_portStatusCheckBox"));
        EXPECT_FALSE(pc->getPortAt(0)->getPower()) << c.model;
        typeInto(child<QLineEdit>(page, "m_macAddrEdit"), "0000.0000.0000");
        EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid MAC address entered." }) << c.model;
        typeInto(child<QLineEdit>(page, "m_macAddrEdit"), "1.2.3");
        EXPECT_EQ(pc->getPortAt(0)->getMacAddress().toString(), "0001.0002.0003") << c.model;
        const QString address = QStringLiteral("10.%1.1.1").arg(++placed);
        typeInto(child<QLineEdit>(page, "m_ipAddrEdit"), address);
        EXPECT_EQ(QString::fromStdString(port()->getIpAddress().toString()), address) << c.model;
        EXPECT_EQ(port()->getSubnetMask().toString(), "255.0.0.0") << c.model;
        EXPECT_EQ(child<QLineEdit>(page, "m_subnetEdit")->text(), "255.0.0.0") << c.model;
        EXPECT_TRUE(takeErrors().empty()) << c.model;

        // Shown again, the page reads what the port now holds.
        dialog->showGlobalSettings();
        dialog->showInterfacePage(pc->getPortAt(0));
        // Fetched again, because the window has shown another page in between and the earlier
        // pointer need not be the page on view.
        page = dialog->currentPage();
        EXPECT_FALSE(child<QCheckBox>(page, "m_portStatusCheckBox")->isChecked()) << c.model;
        EXPECT_EQ(child<QLineEdit>(page, "m_macAddrEdit")->text(), "0001.0002.0003") << c.model;
        EXPECT_EQ(child<QLineEdit>(page, "m_ipAddrEdit")->text(), address) << c.model;
        // Has to come before the next openWithCard(), which points pc at another PC and would
        // leave this window open.
        closeDeviceDialog(pc);
    }
}

// The modem's page is the PC's modem form, filled and wired as the server's: status, the fixed speed and
// duplex shown checked and clickable to no effect, no MAC address, and the address applied when left.
TEST_F(WorkstationSharedPagesTest, TheModemPageShowsItsFixedSpeedAndTakesAnAddress)
{
    CWorkstationDialog* dialog = openWithCard("CX-HOST-QB-1AM");
    ASSERT_NE(dialog, nullptr);
    auto* page = qobject_cast<CPotsIp*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), "m_workstationIfCfg");
    EXPECT_EQ(page->findChild<QLineEdit*>("m_macAddrEdit"), nullptr);
    EXPECT_TRUE(page->m_portStatusCheckBox->isChecked());
    // Read from the port and not written as a number: the point is that the clicks below leave it
    // alone, whatever it is.
    const std::uint32_t bandwidth = pc->getPortAt(0)->getBandwidth();
    for (QRadioButton* fixed : { page->m_bandwidthRadio, page->m_duplexRadio }) {
        EXPECT_TRUE(fixed->isChecked()) << fixed->objectName().toStdString();
        // Unlike the fibre cards' radio, these two are enabled, so a click does reach them and
        // must still change nothing.
        EXPECT_TRUE(fixed->isEnabled()) << fixed->objectName().toStdString();
        click(fixed);
    }
    EXPECT_EQ(pc->getPortAt(0)->getBandwidth(), bandwidth);
    click(page->m_portStatusCheckBox);
    EXPECT_FALSE(pc->getPortAt(0)->getPower());
    typeInto(page->m_ipAddrEdit, "172.16.0.1");
    EXPECT_EQ(port()->getIpAddress().toString(), "172.16.0.1");
    EXPECT_EQ(page->m_subnetEdit->text(), "255.255.0.0");
    EXPECT_TRUE(takeErrors().empty());
}

// A Gigabit card's speed and duplex: the port's values shown, each radio sets the port, the two Auto boxes
// are one switch, and "10 Mbps" on an Ethernet card changes nothing.
TEST_F(WorkstationSharedPagesTest, AGigabitCardsSpeedDuplexAndAutoActAsOnTheServer)
{
    CWorkstationDialog* dialog = openWithCard("CX-HOST-QB-1CGE");
    ASSERT_NE(dialog, nullptr);
    Port::CPort* gig = pc->getPortAt(0);
    {
        // Sets a known start, 1 Gbps and full duplex with negotiation off, so the checks do not
        // depend on the card's defaults. The page was filled before this, which is why it is shown
        // again below.
        Simulation::CEngineLock lock;
        gig->setAutoNegotiateBandwidth(false);
        gig->setAutoNegotiateDuplex(false);
        gig->setBandwidth(1000000);
        gig->setFullDuplex(true);
    }
    dialog->showInterfacePage(gig);
    QWidget* page = dialog->currentPage();
    auto* eth = child<QRadioButton>(page, "m_ethRadio");
    auto* fast = child<QRadioButton>(page, "m_fastEthRadio");
    auto* giga = child<QRadioButton>(page, "m_gigEthRadio");
    auto* full = child<QRadioButton>(page, "m_fullDuplexRadio");
    auto* half = child<QRadioButton>(page, "m_halfDuplexRadio");
    auto* autoSpeed = child<QCheckBox>(page, "m_bandwidthCheckBox");
    auto* autoDuplex = child<QCheckBox>(page, "m_duplexCheckBox");
    // One assertion for the whole set, since the checks that follow use these pointers freely.
    ASSERT_TRUE(eth && fast && giga && full && half && autoSpeed && autoDuplex);
    EXPECT_TRUE(giga->isChecked());
    EXPECT_TRUE(full->isChecked());
    EXPECT_FALSE(autoSpeed->isChecked());
    for (QRadioButton* radio : { eth, fast, giga, full, half })
        EXPECT_TRUE(radio->isEnabled()) << radio->objectName().toStdString();

    // The order matters: 1000 Mbps is already checked, so going to 100, then 10, then back to 1000
    // makes every click a real change of the port.
    click(fast);
    EXPECT_EQ(gig->getBandwidth(), 100000u);
    click(eth);
    EXPECT_EQ(gig->getBandwidth(), 10000u);
    click(giga);
    EXPECT_EQ(gig->getBandwidth(), 1000000u);
    click(half);
    EXPECT_FALSE(gig->isFullDuplex());

    click(autoDuplex);
    EXPECT_TRUE(gig->isAutoNegotiateBandwidth());
    EXPECT_TRUE(gig->isAutoNegotiateDuplex());
    EXPECT_TRUE(autoSpeed->isChecked());
    for (QRadioButton* radio : { eth, fast, giga, full, half })
        EXPECT_FALSE(radio->isEnabled()) << radio->objectName().toStdString();
    EXPECT_FALSE(giga->isChecked()) << "the speed radios are released while negotiated";
    // The other box is used to switch off, showing that either one governs both. The port still
    // holds 1 Gbps and the half duplex chosen above, so those two radios come back checked.
    click(autoSpeed);
    EXPECT_FALSE(gig->isAutoNegotiateBandwidth());
    EXPECT_FALSE(gig->isAutoNegotiateDuplex());
    EXPECT_FALSE(autoDuplex->isChecked());
    EXPECT_TRUE(giga->isChecked()) << "the radios follow the port again";
    EXPECT_TRUE(half->isChecked());
    EXPECT_TRUE(eth->isEnabled());
    // pc is about to be replaced by a new PC, so this window is closed while pc still names its
    // owner. From here on gig belongs to the earlier PC.
    closeDeviceDialog(pc);

    // An Ethernet card has the one speed.
    dialog = openWithCard("CX-HOST-QB-1CE");
    ASSERT_NE(dialog, nullptr);
    {
        Simulation::CEngineLock lock;
        pc->getPortAt(0)->setAutoNegotiateBandwidth(false);
        pc->getPortAt(0)->setAutoNegotiateDuplex(false);
    }
    dialog->showInterfacePage(pc->getPortAt(0));
    page = dialog->currentPage();
    // The value is taken just before the click, with negotiation already off, so a difference
    // afterwards could come only from the radio.
    const std::uint32_t before = pc->getPortAt(0)->getBandwidth();
    click(child<QRadioButton>(page, "m_ethRadio"));
    EXPECT_EQ(pc->getPortAt(0)->getBandwidth(), before);
    EXPECT_TRUE(takeErrors().empty());
}

} // namespace WorkstationPagesCases
