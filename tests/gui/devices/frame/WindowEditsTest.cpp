/*
 * Drives device windows by simulated mouse and keys and checks what reaches the device behind
 * them. The shared fixture places devices on the workspace and opens their windows; the helpers
 * here bring a window to its Config tab, pick a row, then type into a field and leave it, because
 * the fields hand over their text when the keyboard leaves them. Each test then reads both sides,
 * the widget and the engine object, and collects the error boxes through takeErrors. Simulation
 * mode is global to the program, so the fixture switches it off again after a test, while engine
 * changes made directly by a test are done under the engine lock.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/ActivityFile.h"
#include "documents/NetworkFile.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Console.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"
#include "gui/devices/server/ServerDialog.h"
#include "gui/devices/server/ServerPages.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/shell/AppWindow.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QWhatsThis>

#include <algorithm>
#include <functional>
#include <string>

namespace WindowEditsCases {

namespace {

class WindowEditsTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // The mode belongs to the global simulation and would outlive the test, so it is left before
    // the base class takes down the window and the network. The null check covers a test that ends
    // without a simulation.
    void TearDown() override
    {
        if (Simulation::CSimulation* simulation = Simulation::getSimulation(); simulation && simulation->isSimulationMode())
            simulation->setSimulationMode(false);
        DeviceWindowKit::CDeviceWindowTest::TearDown();
    }

    // Gives null when the click opened no window, so callers assert on the result before using it.
    // The window is made the active one because Qt gives keyboard focus, and with it the focus-out
    // a field waits for, to widgets of the active window.
    CFamilyDialog* openOnConfig(Device::CDevice* device)
    {
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        if (dialog) {
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
            QApplication::setActiveWindow(dialog);
        }
        return dialog;
    }

    // The text must match one row in full, at any depth of the tree: "FastEthernet" does not find
    // "FastEthernet1". No match or two matches fail the test, but the assertion ends only this
    // helper and the caller goes on.
    static void clickRow(CFamilyDialog* dialog, const QString& text)
    {
        QTreeWidget* tree = dialog->configColumn();
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // The row is scrolled into view first, since its rectangle is given in viewport
        // coordinates and a click on a row outside the visible part would miss it.
        tree->scrollToItem(found.front());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }

    // Replaces the text as a user would: keys into the emptied field, then Tab, which moves the
    // focus away and so makes the field take its entry. With an empty text no key is sent, and the
    // field is left empty.
    static void typeAndTab(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // The shorter way to leave a field: the text is set at once and a focus-out event is handed to
    // the field directly, so the real focus need not be there and does not move. Whatever the
    // field posted in answer is delivered before the helper returns, so the caller can check the
    // result at once.
    static void leave(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
        QCoreApplication::sendPostedEvents();
    }

    // Clicks near the left edge at half height, where the indicator is. The middle of a wide box
    // can lie beyond its label, where Qt does not count the click.
    static void tick(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }

    // Simulation mode, as Shift+S on the main window gives it.
    void enterSimulationMode()
    {
        // The shortcut is the main window's, so that window has to be active before the key is
        // sent; a device window opened earlier may have taken its place.
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ShiftModifier);
        ASSERT_TRUE(window->isSimulationToolbarShown());
    }

    // An event the device records of its own, as a ping it starts would.
    static int recordEvent(Device::CDevice* device)
    {
        // The frame is opened for the device, given its packet and then closed, in that order,
        // with the packet alive throughout. The count returned lets the caller assert that there
        // is something to clear.
        const Traffic::CPdu packet;
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(device, Traffic::eIcmpTraffic, 0x00ff00);
        frame->setInboundPdu(&packet);
        Traffic::closeOwnEvent(frame);
        return Simulation::getSimulation()->getAllEvents().getCount();
    }

    static int recordedEvents() { return Simulation::getSimulation()->getAllEvents().getCount(); }

    // Swaps the device's host module for the model, with the device off and its window closed.
    void refit(Device::CDevice* device, const char* model)
    {
        // The order matters: window closed, power off, slot 0 emptied, new module in, power on.
        // The lock is held from the first engine change to the return. If the model does not go
        // into the slot, the assertion leaves the helper with the device still off.
        closeDeviceDialog(device);
        Simulation::CEngineLock lock;
        device->setPower(false);
        Port::CModule* root = device->getModuleTree();
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, model), 0));
        device->setPower(true);
    }

    // The popup of the what's-this text, when one is shown.
    static bool whatsThisShown()
    {
        // The popup is a top-level widget of a class private to Qt, so it cannot be named as a
        // type here and is recognised by its class name instead.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("QWhatsThat") && widget->isVisible())
                return true;
        return false;
    }
};

// Before a window changes its device, the events recorded in simulation mode go: they describe the network
// as it was. Every kind of change, in each window that makes it.
TEST_F(WindowEditsTest, EachChangeAWindowMakesClearsTheRecordedEventsInSimulationMode)
{
    Device::CServer* server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", QPointF(300, 200)));
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(100, 300));
    Device::CRouter* router = bootedRouter(QPointF(500, 300));
    Device::CDevice* printer = place(Device::ePrinter, "Printer-CX", QPointF(100, 100));
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(500, 100));
    ASSERT_TRUE(server && pc && router && printer && hub);
    // One row of the table: a label for the failure trace, the device whose window is opened, and
    // the single edit made in it. The edit gets the base dialog and casts it to the kind that the
    // device's window has.
    struct CChange
    {
        const char* what;
        Device::CDevice* device;
        std::function<void(CFamilyDialog*)> make;
    };
    // The rows run in this order on the same devices, so their changes pile up. The server's
    // gateway and name rows pick nothing in the column and rely on the global settings page being
    // shown, which is why they stand ahead of the rows that move to another page.
    const CChange changes[] = {
        { "server gateway", server,
            [](CFamilyDialog* d) {
                typeAndTab(static_cast<CServerDialog*>(d)->serverGlobalPage()->m_gatewayEdit, QStringLiteral("10.0.0.1"));
            } },
        { "server name", server,
            [](CFamilyDialog* d) {
                QTest::keyClicks(static_cast<CServerDialog*>(d)->serverGlobalPage()->m_hostNameEdit, QStringLiteral("X"));
            } },
        { "server HTTP off", server,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("HTTP"));
                QTest::mouseClick(static_cast<CServerDialog*>(d)->httpPage()->m_HttpOff, Qt::LeftButton);
            } },
        { "server TFTP off", server,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("TFTP"));
                QTest::mouseClick(static_cast<CServerDialog*>(d)->tftpPage()->m_TftpOff, Qt::LeftButton);
            } },
        { "server DHCP on", server,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("DHCP"));
                QTest::mouseClick(static_cast<CServerDialog*>(d)->dhcpPage()->m_DhcpOn, Qt::LeftButton);
            } },
        { "server DNS off", server,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("DNS"));
                tick(static_cast<CServerDialog*>(d)->dnsPage()->m_DnsServiceOff);
            } },
        { "server port status", server,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("FastEthernet"));
                tick(static_cast<CServerDialog*>(d)->ifPage()->m_portStatusCheckBox);
            } },
        { "server address", server,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("FastEthernet"));
                CHostPortPage* page = static_cast<CServerDialog*>(d)->ifPage();
                page->m_subnetEdit->setText(QStringLiteral("255.255.255.0"));
                typeAndTab(page->m_ipAddrEdit, QStringLiteral("10.0.0.10"));
            } },
        { "PC name", pc,
            [](CFamilyDialog* d) {
                QTest::keyClicks(static_cast<CWorkstationDialog*>(d)->globalSettingsPage()->m_hostNameEdit, QStringLiteral("Y"));
            } },
        { "printer name", printer,
            [](CFamilyDialog* d) {
                QTest::keyClicks(static_cast<CPrinterDialog*>(d)->printerGlobalPage()->m_hostNameEdit, QStringLiteral("P"));
            } },
        { "hub name", hub,
            [](CFamilyDialog* d) {
                // The name field is found by its object name, with no cast to a dialog class. Were
                // it missing, the assertion would leave just this function, and the recorded event
                // would still be counted as a failure by the loop.
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("m_hostNameEdit"));
                ASSERT_NE(name, nullptr);
                QTest::keyClicks(name, QStringLiteral("H"));
            } },
        { "router port address", router,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("FastEthernet0/0"));
                auto* page = CPortPage::of(d->currentPage());
                ASSERT_NE(page, nullptr);
                leave(page->m_ipAddrEdit, QStringLiteral("10.1.1.1"));
            } },
        { "router port status", router,
            [](CFamilyDialog* d) {
                clickRow(d, QStringLiteral("FastEthernet0/0"));
                auto* page = CPortPage::of(d->currentPage());
                ASSERT_NE(page, nullptr);
                tick(page->m_portStatusCheckBox);
            } },
    };
    // The mode stays on for the whole loop, so the rows differ in nothing but the device and the
    // edit. TearDown switches it off.
    enterSimulationMode();
    for (const CChange& change : changes) {
        SCOPED_TRACE(change.what);
        CFamilyDialog* dialog = openOnConfig(change.device);
        ASSERT_NE(dialog, nullptr);
        // A fresh event is recorded for each row, after its window is open. The zero expected
        // below is then the work of the edit, not of opening the window or of the row before.
        ASSERT_GT(recordEvent(change.device), 0);
        change.make(dialog);
        EXPECT_EQ(recordedEvents(), 0);
        EXPECT_TRUE(takeErrors().empty());
    }
}

// In real time the windows leave the simulation alone: nothing is recorded, and nothing is started.
TEST_F(WindowEditsTest, InRealTimeAChangeLeavesTheSimulationAlone)
{
    Device::CServer* server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", QPointF(300, 200)));
    ASSERT_NE(server, nullptr);
    auto* dialog = dynamic_cast<CServerDialog*>(openOnConfig(server));
    ASSERT_NE(dialog, nullptr);
    // The clock is read once the window is open, so that nothing but the edit lies between the two
    // readings.
    const std::uint64_t before = window->getNetworkFile()->getScheduler()->currentTime();
    typeAndTab(dialog->serverGlobalPage()->m_gatewayEdit, QStringLiteral("10.0.0.1"));
    // Shows that the edit did reach the server; without this an unchanged clock would prove
    // nothing.
    EXPECT_EQ(server->getDefaultGateway().toString(), "10.0.0.1");
    EXPECT_FALSE(Simulation::getSimulation()->isSimulationMode());
    EXPECT_EQ(window->getNetworkFile()->getScheduler()->currentTime(), before);
}

// A click in the display name of a server or a PC warns, while an activity is open, that renaming may change
// the score; in a plain network nothing shows.
TEST_F(WindowEditsTest, AClickInTheDisplayNameWarnsOfTheScoreOnlyInAnActivity)
{
    // The name field sits on a different page class for each kind of device, so each row brings
    // its own way to reach it. The same rows serve both halves of the test, first in the plain
    // network and then in the activity.
    struct CKind
    {
        int type;
        const char* model;
        std::function<QLineEdit*(CFamilyDialog*)> nameField;
    };
    const CKind kinds[] = {
        { Device::eServer, "Server-CX",
            [](CFamilyDialog* d) { return static_cast<CServerDialog*>(d)->serverGlobalPage()->m_hostNameEdit; } },
        { Device::ePc, "PC-CX",
            [](CFamilyDialog* d) {
                return static_cast<QLineEdit*>(static_cast<CWorkstationDialog*>(d)->globalSettingsPage()->m_hostNameEdit);
            } },
    };
    for (const CKind& kind : kinds) {
        SCOPED_TRACE(kind.model);
        Device::CDevice* device = place(kind.type, kind.model, QPointF(200, 200));
        ASSERT_NE(device, nullptr);
        CFamilyDialog* dialog = openOnConfig(device);
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(kind.nameField(dialog), Qt::LeftButton);
        EXPECT_FALSE(whatsThisShown());
        closeDeviceDialog(device);
    }

    // Remembered so that the main window can be given it back before the activity is destroyed.
    CNetworkFile* plain = window->getNetworkFile();
    {
        // The activity installs itself in the main window, showing its user network.
        CActivityFile activity;
        // Constructing the activity is enough to replace the window's network file, so the devices
        // placed from here on go into the activity's network.
        ASSERT_EQ(window->getNetworkFile(), &activity);
        for (const CKind& kind : kinds) {
            SCOPED_TRACE(kind.model);
            Device::CDevice* device = place(kind.type, kind.model, QPointF(300, 250));
            ASSERT_NE(device, nullptr);
            CFamilyDialog* dialog = openOnConfig(device);
            ASSERT_NE(dialog, nullptr);
            QLineEdit* field = kind.nameField(dialog);
            const QString name = field->text();
            QTest::mouseClick(field, Qt::LeftButton);
            EXPECT_TRUE(whatsThisShown());
            // The popup is taken away before the next round, or it would still be found there and
            // pass for that round's warning.
            QWhatsThis::hideText();
            // The warning is all: the name stays.
            EXPECT_EQ(device->getName(), name);
            closeDeviceDialog(device);
        }
        // The main window is moved back while the activity still exists: its windows are reset,
        // the plain file is set, and the signals of that file's workspace are connected again. The
        // activity goes at the closing brace, when the window no longer shows it.
        window->resetWindows(false);
        window->setNetworkFile(plain);
        window->connectWorkspaceSignals(plain->getWorkspace(), true);
    }
    EXPECT_EQ(window->getNetworkFile(), plain);
}

// A server given a second port refuses an address whose network meets the other port's, naming that port,
// and the refused entry unsets the port.
TEST_F(WindowEditsTest, AServerAddressOverlappingItsOtherPortIsRefusedNamingThatPort)
{
    Device::CServer* server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", QPointF(300, 200)));
    ASSERT_NE(server, nullptr);
    // The port is built by hand and handed to the module in slot 0; the test keeps the pointer to
    // check it later and does not delete it. Its name is both what getPort looks up and what the
    // refusal must quote.
    auto* second = new Port::CHostPort(Port::eCopperFastEthernet);
    second->setName("FastEthernet1");
    {
        Simulation::CEngineLock lock;
        server->getModuleTree()->getSlotModuleAt(0)->addPort(second, 1);
    }
    ASSERT_EQ(server->getPort("FastEthernet1"), second);
    {
        Simulation::CEngineLock lock;
        second->setIpAddress(CIpAddress(std::string("10.1.0.1")), CIpAddress(std::string("255.255.0.0")));
    }
    auto* dialog = dynamic_cast<CServerDialog*>(openOnConfig(server));
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet"));
    CHostPortPage* page = dialog->ifPage();
    ASSERT_NE(page, nullptr);
    auto* first = dynamic_cast<Port::CHostPort*>(server->getPort("FastEthernet"));
    ASSERT_NE(first, nullptr);
    struct CEntry
    {
        const char* address;
        const char* mask;
        const char* refusal; // null: accepted
    };
    const CEntry entries[] = {
        // Inside the other port's network.
        { "10.1.2.3", "255.255.255.0", "10.1.2.3 255.255.255.0 overlaps with FastEthernet1" },
        // A wider network holding the other port's address.
        { "10.2.0.1", "255.0.0.0", "10.2.0.1 255.0.0.0 overlaps with FastEthernet1" },
        { "10.2.0.1", "255.255.0.0", nullptr },
    };
    for (const CEntry& entry : entries) {
        SCOPED_TRACE(entry.address + std::string(" ") + entry.mask);
        // The mask goes in first and silently, because leaving the address field is what submits
        // both values.
        page->m_subnetEdit->setText(QString::fromLatin1(entry.mask));
        typeAndTab(page->m_ipAddrEdit, QString::fromLatin1(entry.address));
        if (entry.refusal) {
            // Comparing the whole list also catches a second box for the same entry. After the
            // refusal the port has no address and both fields are blank, so the next entry starts
            // from nothing.
            EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(entry.refusal) });
            EXPECT_FALSE(first->getIpAddress().isValid());
            EXPECT_TRUE(page->m_ipAddrEdit->text().isEmpty());
            EXPECT_TRUE(page->m_subnetEdit->text().isEmpty());
        } else {
            EXPECT_TRUE(takeErrors().empty());
            EXPECT_EQ(first->getIpAddress().toString(), entry.address);
            EXPECT_EQ(first->getSubnetMask().toString(), entry.mask);
        }
        // The other port is never touched.
        EXPECT_EQ(second->getIpAddress().toString(), "10.1.0.1");
    }
}

// A PC's wireless page takes the network name and the WEP key into the wireless client's current profile; an
// emptied key is the choice of no security, without a message.
TEST_F(WindowEditsTest, APcsWirelessPageSetsTheSsidAndTheWepKeyOfTheCurrentProfile)
{
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(300, 200));
    ASSERT_NE(pc, nullptr);
    // With the wireless module in slot 0 the PC's port 0 is the wireless one, which is what the
    // page opened further down depends on.
    refit(pc, "CX-HOST-QB-1W");
    auto* client = pc->getProcess<Wireless::CWirelessClientProcess>();
    ASSERT_NE(client, nullptr);
    ASSERT_NE(client->getCurrentProfile(), nullptr);
    auto* dialog = dynamic_cast<CWorkstationDialog*>(openOnConfig(pc));
    ASSERT_NE(dialog, nullptr);
    dialog->showInterfacePage(pc->getPortAt(0));
    // The cast gives null for any other page class, so the assertion after it also proves that a
    // wireless port opens the wireless page.
    auto* page = qobject_cast<CWirelessIp*>(dialog->interfacePage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_SSIDEdit, nullptr);
    EXPECT_TRUE(page->radioDisabled->isChecked());
    EXPECT_FALSE(page->m_KeyEdit->isEnabled());

    typeAndTab(page->m_SSIDEdit, QStringLiteral("Lab"));
    EXPECT_EQ(client->getCurrentProfile()->ssid, QStringLiteral("Lab"));
    // Choosing WEP acts at once, without leaving a field: the profile's authentication type goes
    // from 0 to 1, and the key field is enabled and takes the keyboard, ready for the key.
    tick(page->radioWEP);
    EXPECT_EQ(client->getCurrentProfile()->authenticationType, 1);
    EXPECT_TRUE(page->m_KeyEdit->isEnabled());
    EXPECT_TRUE(page->m_KeyEdit->hasFocus());
    struct CKey
    {
        const char* typed;
        const char* error; // null: stored
    };
    // The first key has nine digits and fails on its length. The second has the ten characters
    // needed, so it gets past the length check and fails on the G. The good key comes last because
    // the refused ones are expected to leave the profile's key empty.
    for (const CKey& k : { CKey { "012345678", "Key should be 10 Hex digits long." },
             CKey { "01234567G9", "Key should consists of Hex digits only." }, CKey { "0123456789", nullptr } }) {
        SCOPED_TRACE(k.typed);
        typeAndTab(page->m_KeyEdit, QString::fromLatin1(k.typed));
        if (k.error) {
            EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(k.error) });
            EXPECT_TRUE(page->m_KeyEdit->text().isEmpty());
            EXPECT_TRUE(client->getCurrentProfile()->wepKey.isEmpty());
        } else {
            EXPECT_TRUE(takeErrors().empty());
            EXPECT_EQ(client->getCurrentProfile()->wepKey, QStringLiteral("0123456789"));
        }
    }
    // Shown again, the page reads the profile afresh.
    dialog->showGlobalSettings();
    dialog->showInterfacePage(pc->getPortAt(0));
    // The page is fetched again after the round trip through the global settings, and not reached
    // through the old pointer. The values below can then come from the profile and not from text
    // left in the fields.
    page = qobject_cast<CWirelessIp*>(dialog->interfacePage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_SSIDEdit->text(), QStringLiteral("Lab"));
    EXPECT_TRUE(page->radioWEP->isChecked());
    EXPECT_EQ(page->m_KeyEdit->text(), QStringLiteral("0123456789"));

    // An emptied key chooses no security, with no message.
    typeAndTab(page->m_KeyEdit, QString());
    // Emptying the key undoes the choice of WEP as a whole: the radio button goes back, the field
    // is disabled, and type and key are cleared in the profile. The network name is a separate
    // setting and has to survive.
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_TRUE(page->radioDisabled->isChecked());
    EXPECT_FALSE(page->m_KeyEdit->isEnabled());
    EXPECT_EQ(client->getCurrentProfile()->authenticationType, 0);
    EXPECT_TRUE(client->getCurrentProfile()->wepKey.isEmpty());
    EXPECT_EQ(client->getCurrentProfile()->ssid, QStringLiteral("Lab"));

    // A Fast Ethernet page has none of these fields.
    refit(pc, "CX-HOST-QB-1CFE");
    // Swapping the module closed the window, so the old dialog pointer is not used again and the
    // window is opened anew.
    dialog = dynamic_cast<CWorkstationDialog*>(openOnConfig(pc));
    ASSERT_NE(dialog, nullptr);
    dialog->showInterfacePage(pc->getPortAt(0));
    ASSERT_NE(dialog->interfacePage(), nullptr);
    EXPECT_NE(qobject_cast<CPcFastEth*>(dialog->interfacePage()), nullptr);
    EXPECT_EQ(dialog->interfacePage()->findChild<QLineEdit*>("m_SSIDEdit"), nullptr);
    EXPECT_EQ(dialog->interfacePage()->findChild<QLineEdit*>("m_KeyEdit"), nullptr);
}


// A 4375 router with a sixteen-port switch module lists the module's ports with its own, in port order, and
// each opens the switch port page filled from that port; picking one walks the console into its interface.
TEST_F(WindowEditsTest, ARoutersSwitchModuleListsItsPortsAndEachOpensTheSwitchPortPage)
{
    auto* router = dynamic_cast<Device::CRouter*>(routerWith("4375", 1, Port::eNetworkModule, "QB-KPN-735"));
    ASSERT_NE(router, nullptr);
    // The module's ports are told from the router's own by their class, not by name or slot. The
    // count of sixteen makes sure that the checks below do not run over an empty list.
    std::vector<Port::CSwitchPort*> switchPorts;
    for (int i = 0; i < router->getPortCount(); ++i)
        if (auto* port = dynamic_cast<Port::CSwitchPort*>(router->getPortAt(i)))
            switchPorts.push_back(port);
    ASSERT_EQ(switchPorts.size(), 16u);
    CFamilyDialog* dialog = openOnConfig(router);
    ASSERT_NE(dialog, nullptr);

    // One row per port, the module's after the router's own, in port order.
    std::vector<Port::CPort*> rows;
    // Records without a port are pages that belong to no port, and the console is checked by
    // itself below, so both are left out here.
    for (const SDialogConfg* record : dialog->pageTree())
        if (record->port && record->port != router->getConsolePort())
            rows.push_back(record->port);
    // The console, on no module, closes the list.
    EXPECT_EQ(dialog->pageTree().back()->port, router->getConsolePort());
    std::vector<Port::CPort*> ports;
    for (int i = 0; i < router->getPortCount(); ++i)
        ports.push_back(router->getPortAt(i));
    // This is the router's port order cut down to the ports that have a row. It equals the rows
    // only if these are in port order, without repeats and all the router's own: for ports A, B, C
    // and rows C, A it would be A, C and differ.
    std::vector<Port::CPort*> listed;
    for (Port::CPort* port : ports)
        if (std::find(rows.begin(), rows.end(), port) != rows.end())
            listed.push_back(port);
    EXPECT_EQ(listed, rows);
    // A port without a row drops out of both lists and goes unnoticed by the comparison above, so
    // the presence of the module's ports is checked separately.
    for (Port::CSwitchPort* port : switchPorts)
        EXPECT_NE(std::find(rows.begin(), rows.end(), port), rows.end()) << port->getName();
    EXPECT_NE(std::find(rows.begin(), rows.end(), router->getPort("FastEthernet0/0")), rows.end());

    // Each port's page is the switch port page, filled from that port.
    for (Port::CSwitchPort* port : { switchPorts.back(), switchPorts.front() }) {
        const QString name = QString::fromStdString(port->getName());
        SCOPED_TRACE(name.toStdString());
        clickRow(dialog, name);
        // The dialog's current page is a plain widget; this gives the port page that belongs to
        // it, or null when the row opened some other kind of page.
        auto* page = CPortPage::of(dialog->currentPage());
        ASSERT_NE(page, nullptr);
        // The form's object name is what tells the switch port page from the page of a routed
        // port, since both are reached through the same class.
        EXPECT_EQ(page->form()->objectName(), QStringLiteral("m_switchIfCfg"));
        EXPECT_EQ(page->m_widgetHeading->text(), name);
        EXPECT_EQ(page->m_trunkSelectionText->text(), QStringLiteral("Access"));
        EXPECT_EQ(page->m_vlanSelectionText->text(), QStringLiteral("1"));
        EXPECT_NE(page->m_trunkComboButton, nullptr);
        EXPECT_NE(page->m_vlanComboButton, nullptr);
    }
    // From the user prompt the first pick walks the console into the module port's interface.
    const QString walked = screen(dialog->commandView());
    // The loop above picks the last port first, so its interface is the one entered from the user
    // prompt. The line break after the name in the check keeps a longer name that merely begins
    // the same, as one ending in 15 begins like one ending in 1, from passing for it.
    const QString first = QString::fromStdString(switchPorts.back()->getName());
    EXPECT_TRUE(walked.contains(QStringLiteral("R1(config)#interface ") + first + QLatin1Char('\n')))
        << walked.toStdString();
    EXPECT_TRUE(takeErrors().empty());
}

} // namespace

} // namespace WindowEditsCases
