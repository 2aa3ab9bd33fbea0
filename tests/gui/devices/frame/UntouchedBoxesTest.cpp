/*
 * Checks that device windows write back what the user typed and leave alone what the device took
 * by itself. rows() lists the combinations of window, field, way of change and window state, and
 * each becomes one test that runs the same course: set old values, open the window, change the
 * device, close, open again, compare. CBoxesKit supplies the steps: valueOf reads the device,
 * fieldBox finds the matching box on the page shown, and change() carries out the row's way. A
 * second, smaller suite covers the opposite case, text typed into a box that has not been left
 * yet. Because closing a window or loading a file destroys objects, the tests look up boxes,
 * windows and devices afresh instead of keeping old pointers.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"
#include "gui/devices/server/ServerDialog.h"
#include "gui/devices/server/ServerPages.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

// A device window fills its boxes from the device and writes back, when it closes, only what the user typed:
// a value the device took while the box stood untouched (at the prompt, by DHCP, from a file, on another page
// of the same window) survives the window, and the window opened again shows it.
namespace UntouchedBoxesCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// A new window kind needs a case in windowName and placeDevice; without one the name part is empty
// and no device is placed, which stops the test at its first check.
enum class EWindow { ePc, eServer, ePrinter };
enum class EField { eAddress, eMask, eGateway, eDns };
// The last two ways work inside the PC's own window and cast it to CWorkstationDialog, so they are
// valid only for ePc with the window open.
enum class EWay {
    ePrompt, // "ipconfig" at the Command Prompt
    eDhcp, // a lease from a DHCP server
    eFile, // the network saved with the value and opened again
    eIpConfiguration, // the PC's IP Configuration, while a Config page showed the old value
    eConfigPage, // a Config page, while the PC's IP Configuration showed the old value
};

// One test case. With openWhileChanged the window that read the old value stays open during the
// change; without it the window is closed first and change() gets a null dialog. For eFile the
// window goes away in both cases, and the flag decides whether change() opens a new one after
// loading.
struct SRow {
    EWindow window;
    EField field;
    EWay way;
    bool openWhileChanged;
};

const char* windowName(EWindow window)
{
    switch (window) {
    case EWindow::ePc:
        return "Pc";
    case EWindow::eServer:
        return "Server";
    case EWindow::ePrinter:
        return "Printer";
    }
    return "";
}

const char* fieldName(EField field)
{
    switch (field) {
    case EField::eAddress:
        return "Address";
    case EField::eMask:
        return "Mask";
    case EField::eGateway:
        return "Gateway";
    case EField::eDns:
        return "Dns";
    }
    return "";
}

const char* wayName(EWay way)
{
    switch (way) {
    case EWay::ePrompt:
        return "Prompt";
    case EWay::eDhcp:
        return "Dhcp";
    case EWay::eFile:
        return "File";
    case EWay::eIpConfiguration:
        return "IpConfiguration";
    case EWay::eConfigPage:
        return "ConfigPage";
    }
    return "";
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// unique, so all four members go in. A PC's gateway changed by a lease with the window open
// becomes "PcGatewayByDhcpUnderTheOpenWindow".
std::string rowName(const ::testing::TestParamInfo<SRow>& info)
{
    const SRow& row = info.param;
    return std::string(windowName(row.window)) + fieldName(row.field) + "By" + wayName(row.way)
        + (row.openWhileChanged ? "UnderTheOpenWindow" : "WhileClosed");
}

// The fields each window shows, and how each may change its device.
std::vector<SRow> rows()
{
    // add() appends every pairing of its fields and states. The calls below give 6 + 8 + 8 + 4 + 4
    // + 6 + 8 + 8 = 52 rows.
    std::vector<SRow> all;
    const auto add = [&](EWindow window, std::initializer_list<EField> fields, EWay way, std::initializer_list<bool> states) {
        for (EField field : fields)
            for (bool open : states)
                all.push_back({ window, field, way, open });
    };
    // auto deduces an initializer_list here, whose elements live as long as allFields itself, so
    // it can be handed to add() several times.
    const auto allFields = { EField::eAddress, EField::eMask, EField::eGateway, EField::eDns };
    // The ipconfig command typed in change() carries an address, a mask and a gateway but no DNS
    // server, so a DNS row would find nothing changed and fail.
    add(EWindow::ePc, { EField::eAddress, EField::eMask, EField::eGateway }, EWay::ePrompt, { true, false });
    add(EWindow::ePc, allFields, EWay::eDhcp, { true, false });
    add(EWindow::ePc, allFields, EWay::eFile, { true, false });
    // Only the open state makes sense for this way and the next, since the change itself is typed
    // into the window.
    add(EWindow::ePc, allFields, EWay::eIpConfiguration, { true });
    add(EWindow::ePc, allFields, EWay::eConfigPage, { true });
    // No DNS row for the server: fieldBox knows only a gateway box on the server's Settings page.
    add(EWindow::eServer, { EField::eAddress, EField::eMask, EField::eGateway }, EWay::eFile, { true, false });
    add(EWindow::ePrinter, allFields, EWay::eDhcp, { true, false });
    add(EWindow::ePrinter, allFields, EWay::eFile, { true, false });
    return all;
}

class CBoxesKit : public CDeviceWindowTest
{
protected:
    Device::CDevice* placeDevice(EWindow window)
    {
        switch (window) {
        case EWindow::ePc:
            return place(Device::ePc, "PC-CX", QPointF(150, 300));
        case EWindow::eServer:
            return place(Device::eServer, "Server-CX", QPointF(150, 300));
        case EWindow::ePrinter:
            return place(Device::ePrinter, "Printer-CX", QPointF(150, 300));
        }
        return nullptr;
    }

    // Null when the first port is not a host port. valueOf dereferences the result without a
    // check, so a device used with this kit must have a host port in slot 0.
    static Port::CHostPort* portOf(Device::CDevice* device)
    {
        return dynamic_cast<Port::CHostPort*>(device->getPortAt(0));
    }

    // The device's value in dotted text, empty when unset.
    static QString valueOf(Device::CDevice* device, EField field)
    {
        // Held for the whole read, so the simulation cannot change the device between looking up
        // the port or process and copying its value.
        Simulation::CEngineLock lock;
        CIpAddress value;
        switch (field) {
        case EField::eAddress:
            value = portOf(device)->getIpAddress();
            break;
        case EField::eMask:
            value = portOf(device)->getSubnetMask();
            break;
        case EField::eGateway:
            // Servers and printers take this path as well. A device that is not a CPc would read
            // as empty before and after the change, and its gateway rows would fail.
            if (auto* pc = dynamic_cast<Device::CPc*>(device))
                value = pc->getDefaultGateway();
            break;
        case EField::eDns:
            if (auto* client = device->getProcess<Dns::CDnsClient>())
                value = client->getServerAddress();
            break;
        }
        return value.isValid() && value.toString() != "0.0.0.0" ? QString::fromStdString(value.toString()) : QString();
    }

    static void setValues(Device::CDevice* device, const char* address, const char* mask, const char* gateway,
        const char* dns)
    {
        // One lock spans all the setters, so the simulation never runs with the new address and
        // the old gateway. Parts the device lacks are skipped without an error.
        Simulation::CEngineLock lock;
        if (Port::CHostPort* port = portOf(device))
            port->setIpAddress(CIpAddress(address), CIpAddress(mask));
        // An empty string for the gateway, and likewise for the DNS server below, clears the value
        // by passing a default-constructed address instead of parsing the text.
        if (auto* pc = dynamic_cast<Device::CPc*>(device))
            pc->setDefaultGateway(*gateway ? CIpAddress(gateway) : CIpAddress());
        if (auto* client = device->getProcess<Dns::CDnsClient>())
            client->setServerAddress(*dns ? CIpAddress(dns) : CIpAddress());
    }

    // The values before the change: one untouched box shows an empty gateway, the others older values.
    static void setOldValues(Device::CDevice* device) { setValues(device, "10.0.0.5", "255.0.0.0", "", "10.0.0.53"); }

    // Goes through the icon as a user does, so the same call serves a first opening and a later
    // one. The result is null if no window is registered for the device or it is of another type;
    // callers check it.
    CFamilyDialog* openWindow(Device::CDevice* device)
    {
        clickIcon(device);
        auto* dialog = dynamic_cast<CFamilyDialog*>(getDeviceDialog(device));
        // Qt gives keyboard focus only to widgets of the active window. Without this, setFocus()
        // on a box would not take effect and leaving the box could not be noticed.
        if (dialog)
            QApplication::setActiveWindow(dialog);
        return dialog;
    }

    // No event loop returns between the steps of a test, so deletions put off with deleteLater()
    // are carried out here by hand. The dialog pointer must not be used after this call.
    static void closeWindow(CFamilyDialog* dialog)
    {
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Splits the fields between two Config pages: address and mask belong to the page of the port,
    // gateway and DNS server to "Settings". showFieldPage and fieldBox both rely on it and so
    // agree on the page.
    static bool onInterfacePage(EField field) { return field == EField::eAddress || field == EField::eMask; }

    // The Config tab with the page that shows the field, as the user reaches it.
    static void showFieldPage(CFamilyDialog* dialog, EField field)
    {
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        // The row of an interface page is labelled with the port's name, so the name is taken from
        // the device rather than written out.
        Port::CPort* port = dialog->getDevice()->getPortAt(0);
        clickConfigRow(dialog, onInterfacePage(field) ? QString::fromStdString(port->getName()) : QStringLiteral("Settings"));
    }

    // The box of the field on the page shown.
    static QLineEdit* fieldBox(CFamilyDialog* dialog, EField field)
    {
        // Looks only at the page now in front, so showFieldPage must have run for the same field.
        // Asking for a box that the page does not have, or with an unknown page shown, gives null.
        if (onInterfacePage(field)) {
            // Windows use one of two interface pages: the shared one is tried first, then the
            // PC's. The cast in each return gives both branches of the conditional one pointer
            // type.
            CHostPortPage* shared = CHostPortPage::of(dialog->currentPage());
            if (shared)
                return field == EField::eAddress ? static_cast<QLineEdit*>(shared->m_ipAddrEdit) : shared->m_subnetEdit;
            CPcInterfacePage* page = CPcInterfacePage::of(dialog->currentPage());
            if (!page)
                return nullptr;
            return field == EField::eAddress ? static_cast<QLineEdit*>(page->m_ipAddrEdit) : page->m_subnetEdit;
        }
        if (auto* pc = qobject_cast<CWorkstationGlobal*>(dialog->currentPage()))
            return field == EField::eGateway ? pc->m_gatewayEdit : pc->m_DNSServerEdit;
        if (auto* printer = qobject_cast<CPrinterGlobal*>(dialog->currentPage()))
            return field == EField::eGateway ? printer->m_gatewayEdit : printer->m_DNSServerEdit;
        // The field is not looked at here: on a server's page every request that gets this far
        // returns the gateway box.
        if (auto* server = qobject_cast<CServerGlobal*>(dialog->currentPage()))
            return server->m_gatewayEdit;
        return nullptr;
    }

    // All four fields sit on one form, so unlike fieldBox this needs no particular page in front,
    // only a live settings object.
    static QLineEdit* ipConfigurationBox(CWorkstationIPSettings* settings, EField field)
    {
        switch (field) {
        case EField::eAddress:
            return settings->m_ipAddressEdit;
        case EField::eMask:
            return settings->m_subnetEdit;
        case EField::eGateway:
            return settings->m_gatewayEdit;
        case EField::eDns:
            return settings->m_dnsServeredit;
        }
        return nullptr;
    }

    // selectAll() makes the typed text replace the old one instead of joining it. The Tab moves
    // the focus away, which ends the editing and lets the window take the value.
    static void typeAndTab(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    static QString newValue(EField field)
    {
        switch (field) {
        case EField::eAddress:
            return QStringLiteral("10.1.1.5");
        case EField::eMask:
            return QStringLiteral("255.255.0.0");
        case EField::eGateway:
            return QStringLiteral("10.0.0.254");
        case EField::eDns:
            return QStringLiteral("10.0.0.99");
        }
        return QString();
    }

    // Must be given a PC's window, as the static_cast is not checked. The icon is found by its
    // object name; a missing icon or another application in front gives null.
    static CWorkstationIPSettings* openIpConfiguration(CFamilyDialog* dialog)
    {
        auto* pc = static_cast<CWorkstationDialog*>(dialog);
        pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
        auto* icon = pc->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton"));
        if (!icon)
            return nullptr;
        QTest::mouseClick(icon, Qt::LeftButton);
        return qobject_cast<CWorkstationIPSettings*>(pc->application());
    }

    // A server that leases 10.9.9.100 and up with gateway 10.9.9.1 and DNS server 10.9.9.53, cabled to the
    // device.
    void serveDhcp(Device::CDevice* device)
    {
        Device::CServer* server = leasingServer(QPointF(450, 300), "10.9.9.1", "10.9.9.53");
        ASSERT_NE(server, nullptr);
        autoCable(device, server);
        runSeconds(5);
    }

    // Runs the way of the row on the device; the window, when open, shows the field's page.
    void change(Device::CDevice*& device, CFamilyDialog*& dialog, const SRow& row)
    {
        // device and dialog are references because eFile replaces the network: the caller has to
        // go on with the device and window set here, not with those it passed in.
        switch (row.way) {
        case EWay::ePrompt:
            // The same command is entered by two routes: through the Command Prompt of the open
            // window, or straight into the console line when no window exists.
            if (dialog) {
                auto* pc = static_cast<CWorkstationDialog*>(dialog);
                pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
                auto* icon = pc->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_commandPromptButton"));
                ASSERT_NE(icon, nullptr);
                QTest::mouseClick(icon, Qt::LeftButton);
                auto* prompt = qobject_cast<CWorkstationCommandPrompt*>(pc->application());
                ASSERT_NE(prompt, nullptr);
                QTest::keyClicks(prompt->console(), "ipconfig 10.1.1.5 255.255.255.0 10.1.1.1");
                QTest::keyClick(prompt->console(), Qt::Key_Return);
            } else {
                CommandSet::CConsoleLine* line = consoleOf(device);
                ASSERT_NE(line, nullptr);
                // Direct calls on the line need the engine lock. It ends with the else block,
                // before runSeconds lets the simulation go on.
                Simulation::CEngineLock lock;
                for (const char key : std::string("ipconfig 10.1.1.5 255.255.255.0 10.1.1.1\r")) {
                    // Control characters are marked with kCtrl and printable ones with 0. In this
                    // command only the final carriage return, 13, is below 32; 'i' is 105 and gets
                    // 0.
                    const auto code = static_cast<unsigned char>(key);
                    line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
                }
            }
            runSeconds(1);
            break;
        case EWay::eDhcp: {
            {
                // The inner block gives up the lock before the wait below, which needs the
                // simulation to run for the lease to arrive.
                Simulation::CEngineLock lock;
                auto* client = device->getProcess<Dhcp::CDhcpClientProcess>();
                ASSERT_NE(client, nullptr);
                client->startOnPort(portOf(device), nullptr);
            }
            // Stops as soon as the first address of the server's range is there and gives up after
            // 30 rounds. Running out is no failure here; the test's own check that the value
            // changed catches it.
            for (int i = 0; i < 30 && valueOf(device, EField::eAddress) != "10.9.9.100"; ++i)
                runSeconds(1);
            break;
        }
        case EWay::eFile: {
            // Kept because loading the file replaces the devices; the name is what leads to the
            // new object afterwards.
            const QString name = device->getName();
            QTemporaryDir folder;
            ASSERT_TRUE(folder.isValid());
            const QString path = folder.filePath(QStringLiteral("changed.cxn"));
            // The file holds the new values, the device the old ones when it is opened.
            const QString before = valueOf(device, row.field);
            setValues(device, "10.1.1.5", "255.255.0.0", "10.1.1.1", "10.1.1.53");
            const QString saved = valueOf(device, row.field);
            ASSERT_NE(saved, before);
            ASSERT_TRUE(window->getNetworkFile()->saveFile(path));
            // Without this step the device would already hold the new value, and the test could
            // not tell whether loading the file brought it.
            setOldValues(device);
            ASSERT_EQ(valueOf(device, row.field), before);
            ASSERT_TRUE(window->fileOpen(path));
            // Finishes the put-off deletions, so the check on the top-level widgets sees the final
            // state. That check compares pointer values only and does not touch the old dialog.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            device = network()->getDevice(name);
            ASSERT_NE(device, nullptr);
            EXPECT_EQ(valueOf(device, row.field), saved) << "the file keeps the value";
            // Opening a file closes the windows of the network it replaces.
            ASSERT_EQ(QApplication::topLevelWidgets().contains(dialog), false);
            // Keeps the caller from closing a window that is gone; only an open-window row gets a
            // new one.
            dialog = nullptr;
            if (row.openWhileChanged) {
                dialog = openWindow(device);
                ASSERT_NE(dialog, nullptr);
            }
            break;
        }
        case EWay::eIpConfiguration: {
            // The Config page keeps its box with the old value behind the Desktop tab while the
            // new value is typed here. Closing the window then shows whether that stale box is
            // written back.
            CWorkstationIPSettings* settings = openIpConfiguration(dialog);
            ASSERT_NE(settings, nullptr);
            typeAndTab(ipConfigurationBox(settings, row.field), newValue(row.field));
            break;
        }
        case EWay::eConfigPage: {
            // IP Configuration is opened before the Config page is used, so its boxes are filled
            // with the old values first. The other order would leave no stale box to test.
            CWorkstationIPSettings* settings = openIpConfiguration(dialog);
            ASSERT_NE(settings, nullptr);
            showFieldPage(dialog, row.field);
            QLineEdit* box = fieldBox(dialog, row.field);
            ASSERT_NE(box, nullptr);
            typeAndTab(box, newValue(row.field));
            // Back on the Desktop, IP Configuration shows what the Config tab set, then closes with its X.
            dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
            // The application must be the same object as before, still open behind the Config tab,
            // or the boxes read next would belong to a freshly filled form.
            ASSERT_EQ(static_cast<CWorkstationDialog*>(dialog)->application(), settings);
            EXPECT_EQ(ipConfigurationBox(settings, row.field)->text(), valueOf(device, row.field));
            QTest::mouseClick(settings->m_closeButton, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        }
    }
};

// Adds the row to the kit's fixture. The two suites need separate classes because their parameter
// types differ.
class UntouchedBoxesTest : public CBoxesKit, public ::testing::WithParamInterface<SRow>
{
};

// A box typed into and not yet left, in a window brought up again by a click on its device.
struct STyped {
    EWindow window;
    EField field;
};

class TypedBoxesTest : public CBoxesKit, public ::testing::WithParamInterface<STyped>
{
};

std::string typedName(const ::testing::TestParamInfo<STyped>& info)
{
    return std::string(windowName(info.param.window)) + fieldName(info.param.field);
}

} // namespace

// Covers text that is still being edited: a click on the icon must not refill the box from the
// device, and closing must store the text although the box was never left.
TEST_P(TypedBoxesTest, WhatTheUserTypedStaysWhenTheWindowIsRaisedAndGoesInWhenItCloses)
{
    const STyped row = GetParam();
    Device::CDevice* device = placeDevice(row.window);
    ASSERT_NE(device, nullptr);
    setOldValues(device);
    CFamilyDialog* dialog = openWindow(device);
    ASSERT_NE(dialog, nullptr);
    showFieldPage(dialog, row.field);
    QLineEdit* box = fieldBox(dialog, row.field);
    ASSERT_NE(box, nullptr);
    // Typed by hand instead of with typeAndTab, whose Tab would leave the box and hand the value
    // over too early.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, newValue(row.field));

    clickIcon(device);
    // Looked up again because raising the window may show its page anew.
    box = fieldBox(dialog, row.field);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), newValue(row.field));
    closeWindow(dialog);
    // The window is closed by now, so this reads what reached the device, not what a box shows.
    EXPECT_EQ(valueOf(device, row.field), newValue(row.field));
    EXPECT_TRUE(takeErrors().empty());
}

// A pair may be listed only once, since typedName builds the test's name from the window and the
// field alone.
INSTANTIATE_TEST_SUITE_P(EveryWindowWithAddressBoxes, TypedBoxesTest,
    ::testing::Values(STyped { EWindow::ePc, EField::eAddress }, STyped { EWindow::ePc, EField::eGateway },
        STyped { EWindow::ePc, EField::eDns }, STyped { EWindow::eServer, EField::eAddress },
        STyped { EWindow::eServer, EField::eGateway }, STyped { EWindow::ePrinter, EField::eAddress },
        STyped { EWindow::ePrinter, EField::eGateway }),
    typedName);

TEST_P(UntouchedBoxesTest, AValueTheDeviceTookSurvivesTheWindowAndShowsWhenItOpensAgain)
{
    const SRow row = GetParam();
    Device::CDevice* device = placeDevice(row.window);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(portOf(device), nullptr);
    // Comes before setOldValues, so the cabling and its five seconds are over when the old values
    // go in and the window opens on those.
    if (row.way == EWay::eDhcp)
        serveDhcp(device);
    setOldValues(device);
    const QString old = valueOf(device, row.field);

    // The window shows the page with the old value in the untouched box.
    CFamilyDialog* dialog = openWindow(device);
    ASSERT_NE(dialog, nullptr);
    showFieldPage(dialog, row.field);
    QLineEdit* box = fieldBox(dialog, row.field);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), old);
    if (!row.openWhileChanged) {
        closeWindow(dialog);
        dialog = nullptr;
    }

    change(device, dialog, row);
    // A failed ASSERT inside change() leaves only that function, so the test has to ask and stop
    // before it uses a device or window that may be null.
    if (HasFatalFailure())
        return;
    const QString changed = valueOf(device, row.field);
    // Without a real change, every comparison below would pass and prove nothing.
    ASSERT_NE(changed, old) << "the way changes the field";
    // The prompt, IP Configuration and Config page ways end on the Desktop tab and skip this
    // block. A lease under the open window leaves the Config tab in front, where fieldBox can find
    // the box.
    if (dialog && dialog->c_physicalTab->currentWidget() == dialog->m_menuCfgTab) {
        // Brought up again by a click on its device, the open window shows what the device took.
        clickIcon(device);
        QLineEdit* shown = fieldBox(dialog, row.field);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), changed);
    }

    if (dialog)
        closeWindow(dialog);
    EXPECT_EQ(valueOf(device, row.field), changed) << "closing the window keeps what the device took";

    // Opened again, the field's page shows it, and closing again changes nothing.
    dialog = openWindow(device);
    ASSERT_NE(dialog, nullptr);
    showFieldPage(dialog, row.field);
    box = fieldBox(dialog, row.field);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), changed);
    // The address mode follows the device too.
    QRadioButton* dhcpMode = nullptr;
    // Both stay null when the page is neither kind of interface page, as for gateway and DNS rows,
    // and the mode is then not checked.
    QRadioButton* staticMode = nullptr;
    if (CHostPortPage* shared = CHostPortPage::of(dialog->currentPage())) {
        dhcpMode = shared->radioDHCP;
        staticMode = shared->radioStatic;
    } else if (CPcInterfacePage* page = CPcInterfacePage::of(dialog->currentPage())) {
        dhcpMode = page->radioDHCP;
        staticMode = page->radioStatic;
    }
    if (dhcpMode && staticMode) {
        // Only a lease puts the device in DHCP mode; each other way gives a fixed address, so
        // exactly one of the two buttons is expected to be on.
        EXPECT_EQ(dhcpMode->isChecked(), row.way == EWay::eDhcp);
        EXPECT_EQ(staticMode->isChecked(), row.way != EWay::eDhcp);
    }
    closeWindow(dialog);
    // This window was filled with the changed value and nobody typed in it, so a second close must
    // leave the device as it is.
    EXPECT_EQ(valueOf(device, row.field), changed);
    EXPECT_TRUE(takeErrors().empty());
}

// rowName gets one SRow at a time, so two equal rows in rows() would clash by name.
INSTANTIATE_TEST_SUITE_P(EveryWindowFieldAndWay, UntouchedBoxesTest, ::testing::ValuesIn(rows()), rowName);

}
