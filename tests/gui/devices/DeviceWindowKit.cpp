/*
 * Supplies the fixture and helpers with which device window tests build a network, open windows
 * and read results. A test places a device, bare, with another card or booted from a startup
 * config, clicks its icon and then reaches the dialog, terminal or prompts through lookup helpers
 * that return null when something is absent. Devices are changed under the engine lock, and
 * simulated time moves only when runSeconds() advances the scheduler. The free functions at the
 * end imitate typing and dropping, and check that a page respects the engine lock.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HalvoDevice.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/shell/DeviceWindows.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtGui/QDragEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <atomic>
#include <ostream>
#include <thread>

namespace DeviceWindowKit {

// GoogleTest finds this overload through the namespace of SWindow and uses it to print a test
// parameter by name instead of as raw bytes.
void PrintTo(const SWindow& row, std::ostream* out)
{
    *out << row.name;
}

// One row for each window that placeWindow() can build. A new kind needs both a row here and a
// case there. The list is built on the first call and then shared, so the returned reference stays
// valid.
const std::vector<SWindow>& everyDeviceWindow()
{
    static const std::vector<SWindow> windows { { "Printer", EWindow::ePrinter },
        { "PrinterWireless", EWindow::ePrinterWireless }, { "Pc", EWindow::ePc }, { "Laptop", EWindow::eLaptop },
        { "PcModem", EWindow::ePcModem }, { "Server", EWindow::eServer },
        { "ServerWireless", EWindow::eServerWireless }, { "IpPhone", EWindow::ePhone },
        { "AccessPoint", EWindow::eAccessPoint }, { "Bridge", EWindow::eBridge }, { "Hub", EWindow::eHub },
        { "Repeater", EWindow::eRepeater }, { "Cloud", EWindow::eCloud }, { "DslModem", EWindow::eDslModem },
        { "CableModem", EWindow::eCableModem }, { "HomeRouter", EWindow::eHomeRouter },
        { "Router", EWindow::eRouter }, { "RouterSerial", EWindow::eRouterSerial },
        { "RouterSwitchModule", EWindow::eRouterSwitchModule }, { "Switch", EWindow::eSwitch },
        { "SwitchLayerThree", EWindow::eSwitchLayerThree } };
    return windows;
}

void CDeviceWindowTest::SetUp()
{
    CShownWindowTest::SetUp();
    installDeviceWindows();
    // As at start: no window has closed yet.
    forgetDeviceWindowGeometry();
}

// Dialogs are closed while the devices and the main window they belong to still exist; the base
// class then takes those down, and the device window hook is cleared last.
void CDeviceWindowTest::TearDown()
{
    closeAllDeviceDialogs();
    CShownWindowTest::TearDown();
    setDeviceWindows(nullptr);
}

// Looks the model up in the catalogue and drops it on the workspace. An unknown type and model
// pair gives null, which the helpers built on this one pass on.
Device::CDevice* CDeviceWindowTest::place(int type, const std::string& model, const QPointF& point)
{
    Device::CDeviceDescriptor* descriptor = Device::findDeviceDescriptor(type, model);
    if (!descriptor)
        return nullptr;
    return view()->placeDevice(point, QPixmap(), descriptor);
}

// Null passes through the whole chain: without a device withCard() returns null, and the cast of
// null is null again.
Device::CPc* CDeviceWindowTest::wirelessPc(const QPointF& point)
{
    return dynamic_cast<Device::CPc*>(withCard(place(Device::ePc, "PC-CX", point), "Zantrix-HJB857V"));
}

// The device is placed before the lock is taken; the lock then covers all the wireless settings,
// so engine timers see them together. Null means the device or its wireless server was not there.
Device::CAccessPoint* CDeviceWindowTest::wepAccessPoint(const QPointF& point)
{
    auto* ap = dynamic_cast<Device::CAccessPoint*>(place(Device::eAccessPoint, "AccessPoint-CX", point));
    if (!ap)
        return nullptr;
    Simulation::CEngineLock lock;
    auto* server = dynamic_cast<Wireless::CWirelessServerProcess*>(ap->getWirelessServer());
    if (!server)
        return nullptr;
    server->setSsid("lab");
    server->setAuthenticationType(1);
    server->getWepProcess()->setKey("0123456789");
    return ap;
}

// Sets up a server that leases .100 to .149 of its /24 network, fifty addresses, while its own
// address .2 lies outside that range. An empty gateway or DNS text leaves that option at a
// default-constructed address.
Device::CServer* CDeviceWindowTest::leasingServer(
    const QPointF& point, const std::string& gateway, const std::string& dns)
{
    auto* server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", point));
    if (!server)
        return nullptr;
    Simulation::CEngineLock lock;
    auto* port = dynamic_cast<Port::CHostPort*>(server->getPortAt(0));
    auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(server->getDhcpServer());
    // The pool is looked up by name and not created here. A pool found also means that dhcp is not
    // null, so the check below covers all three pointers.
    Dhcp::CDhcpPool* pool = dhcp ? dhcp->findPool("serverPool") : nullptr;
    if (!port || !pool)
        return nullptr;
    port->setIpAddress(CIpAddress("10.9.9.2"), CIpAddress("255.255.255.0"));
    pool->setNetwork(CIpAddress("10.9.9.0"));
    pool->setMask(CIpAddress("255.255.255.0"));
    pool->setStartHandedOutFirst(CIpAddress("10.9.9.100"));
    pool->setEndIp(CIpAddress("10.9.9.149"));
    pool->setDefaultRouter(gateway.empty() ? CIpAddress() : CIpAddress(gateway));
    pool->setDnsServer(dns.empty() ? CIpAddress() : CIpAddress(dns));
    // Leasing is switched on last, after the range, mask and options are in place.
    dhcp->setEnabled(true);
    return server;
}

Device::CRouter* CDeviceWindowTest::bootedRouter(const QPointF& point)
{
    return dynamic_cast<Device::CRouter*>(
        bootedDevice(Device::eRouter, "Router-CX", { "hostname Router" }, point));
}

// Restarts a freshly placed device so that it boots with the given config lines, then runs
// simulated time until booting ends. The result is null only if the device could not be placed or
// is not of this family.
Device::CHalvoDevice* CDeviceWindowTest::bootedDevice(
    int type, const std::string& model, const std::vector<std::string>& startup, const QPointF& point)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(place(type, model, point));
    if (!device)
        return nullptr;
    {
        // Power off, an emptied screen, the new config and power on happen under one lock, so no
        // timer runs between them. The block ends before the clock is advanced, which releases the
        // lock.
        Simulation::CEngineLock lock;
        device->setPower(false);
        consoleOf(device)->setScreenText(std::string());
        device->setStartupConfig(startup);
        device->setPower(true);
    }
    // Advances one second at a time and stops as soon as booting ends, with 120 simulated seconds
    // as the limit so that a device that never finishes cannot hang the test.
    for (int i = 0; i < 120 && device->isBooting(); ++i)
        runSeconds(1);
    runSeconds(2);
    return device;
}

// Swaps the module in slot 0 of the device for the named host card. The device is off during the
// swap, and the old module is taken out first because the new one goes into the same slot. Null
// comes back when there is no device or the card does not go in.
Device::CDevice* CDeviceWindowTest::withCard(Device::CDevice* device, const char* card)
{
    if (!device)
        return nullptr;
    Simulation::CEngineLock lock;
    device->setPower(false);
    Port::CModule* root = device->getModuleTree();
    root->removeModule(0);
    if (!root->insertModule(Port::createModule(Port::eCxHostModule, card), 0))
        return nullptr;
    device->setPower(true);
    return device;
}

// Places a router, adds one module while it is off, then boots it with a one-line config. The
// power stays off between the two locked blocks, so the module is there when the router starts.
Device::CDevice* CDeviceWindowTest::routerWith(const char* model, int bay, int moduleType, const char* module)
{
    Device::CDevice* router = place(Device::eRouter, model, QPointF(300, 200));
    if (!router)
        return nullptr;
    {
        Simulation::CEngineLock lock;
        router->setPower(false);
        Port::CModule* root = router->getModuleTree();
        // A negative bay means slot 0 of the root's first slot module; any other value is a slot
        // of the root itself. So -1 with "KRD-2G" goes one level down, while 1 with "QB-KPN-735"
        // goes straight into the root's slot 1.
        Port::CModule* into = bay < 0 ? root->getSlotModuleAt(0) : root;
        if (!into || !into->insertModule(Port::createModule(moduleType, module), bay < 0 ? 0 : bay))
            return nullptr;
    }
    auto* halvo = dynamic_cast<Device::CHalvoDevice*>(router);
    {
        Simulation::CEngineLock lock;
        consoleOf(halvo)->setScreenText(std::string());
        halvo->setStartupConfig({ "hostname R1" });
        halvo->setPower(true);
    }
    for (int i = 0; i < 120 && halvo->isBooting(); ++i)
        runSeconds(1);
    runSeconds(2);
    return router;
}

// Turns a window kind into a ready device at one fixed point. Kinds that need a card go through
// withCard(), wirelessPc() or routerWith(), and the routers and switches come back already booted.
// Null means the device or its module could not be made.
Device::CDevice* CDeviceWindowTest::placeWindow(EWindow window)
{
    const QPointF at(300, 200);
    switch (window) {
    case EWindow::ePrinter:
        return place(Device::ePrinter, "Printer-CX", at);
    case EWindow::ePrinterWireless:
        return withCard(place(Device::ePrinter, "Printer-CX", at), "CX-HOST-QB-1W");
    case EWindow::ePc:
        return place(Device::ePc, "PC-CX", at);
    case EWindow::eLaptop:
        return wirelessPc(at);
    case EWindow::ePcModem:
        return withCard(place(Device::ePc, "PC-CX", at), "CX-HOST-QB-1AM");
    case EWindow::eServer:
        return place(Device::eServer, "Server-CX", at);
    case EWindow::eServerWireless:
        return withCard(place(Device::eServer, "Server-CX", at), "CX-HOST-QB-1W");
    case EWindow::ePhone:
        return place(Device::eIpPhone, "3815", at);
    case EWindow::eAccessPoint:
        return place(Device::eAccessPoint, "AccessPoint-CX", at);
    case EWindow::eBridge:
        return place(Device::eBridge, "Bridge-CX", at);
    case EWindow::eHub:
        return place(Device::eHub, "Hub-CX", at);
    case EWindow::eRepeater:
        return place(Device::eRepeater, "Repeater-CX", at);
    case EWindow::eCloud:
        return place(Device::eCloud, "Cloud-CX", at);
    case EWindow::eDslModem:
        return place(Device::eDslModem, "DSL-Modem-CX", at);
    case EWindow::eCableModem:
        return place(Device::eCableModem, "Cable-Modem-CX", at);
    case EWindow::eHomeRouter:
        return place(Device::eWirelessRouter, "Zantrix-HKS857V", at);
    case EWindow::eRouter:
        return bootedRouter(at);
    case EWindow::eRouterSerial:
        return routerWith("5453QV", -1, Port::eInterfaceCard, "KRD-2G");
    case EWindow::eRouterSwitchModule:
        return routerWith("4375", 1, Port::eNetworkModule, "QB-KPN-735");
    case EWindow::eSwitch:
        return bootedDevice(Device::eSwitch, "7134-86", { "hostname S1" }, at);
    case EWindow::eSwitchLayerThree:
        return bootedDevice(Device::eSwitch, "Switch-CX", { "hostname S1" }, at);
    }
    return nullptr;
}

// The scheduler counts in milliseconds, so 2 becomes 2000. Events posted while the time ran are
// then delivered, so widgets have caught up when this returns.
void CDeviceWindowTest::runSeconds(int seconds)
{
    window->getNetworkFile()->getScheduler()->advance(static_cast<std::uint32_t>(seconds) * 1000);
    QCoreApplication::sendPostedEvents();
}

// Clicks the icon's centre in the workspace as a user would, which goes through the view's own
// mouse handling. A missing icon fails the test but returns only from this helper.
void CDeviceWindowTest::clickIcon(Device::CDevice* device)
{
    CComponentItem* icon = view()->findComponentItem(device);
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->centrePoint()));
}

// Null when the device has no open dialog or when its dialog is not a family dialog.
CFamilyDialog* CDeviceWindowTest::windowOf(Device::CDevice* device) const
{
    return dynamic_cast<CFamilyDialog*>(getDeviceDialog(device));
}

// The text has to match exactly one row at any depth. The row is scrolled into view first, since
// the click lands at viewport coordinates.
void CDeviceWindowTest::clickConfigRow(CFamilyDialog* dialog, const QString& text)
{
    QTreeWidget* tree = dialog->configColumn();
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    tree->scrollToItem(found.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
}

// The terminal and the command view share one object name, so the tab searched decides which is
// found: the CLI tab here, the config tab in commandViewOf(). Null when there is no dialog, no
// such tab or no such child.
CCommandLine* CDeviceWindowTest::terminalOf(Device::CDevice* device) const
{
    CFamilyDialog* dialog = windowOf(device);
    return dialog && dialog->m_cliTab ? dialog->m_cliTab->findChild<CCommandLine*>(QStringLiteral("m_consoleText"))
                                      : nullptr;
}

CCommandLine* CDeviceWindowTest::commandViewOf(Device::CDevice* device) const
{
    CFamilyDialog* dialog = windowOf(device);
    return dialog ? dialog->m_menuCfgTab->findChild<CCommandLine*>(QStringLiteral("m_consoleText")) : nullptr;
}

CommandSet::CConsoleLine* CDeviceWindowTest::consoleOf(Device::CDevice* device)
{
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    return lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
}

QString CDeviceWindowTest::screen(CCommandLine* view)
{
    // Output may still wait as posted events, so these are delivered before the text is read.
    QCoreApplication::sendPostedEvents();
    return view ? view->toPlainText() : QString();
}

// Returns the critical prompts in the order they came and forgets every recorded call, other kinds
// included. A second call straight after gives an empty list.
std::vector<QString> CDeviceWindowTest::takeErrors()
{
    std::vector<QString> errors;
    for (const auto& call : prompt.calls)
        if (call.kind == "critical")
            errors.push_back(call.text);
    prompt.calls.clear();
    return errors;
}

// Replaces the field's text with real key presses, so validators and edit signals act as they do
// for a user, then leaves the field with Tab.
void typeAndTab(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty string would send no keys and keep the old text, so the selected text is
    // deleted instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Sends the enter event before the drop, as a real drag does, so the target can accept the data
// first. Both go straight to the widget at its centre; a 200 by 100 widget gets them at (100, 50).
void dropOn(QWidget* target, const QMimeData* data)
{
    const QPoint centre(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Checks that input() waits for the engine lock or puts its change off. A second thread holds the
// lock and keeps comparing read() with its first value while input() runs on the calling thread.
// The reads argument sets how long the lock is held, so it must be large enough for the input to
// fall within the loop.
void expectChangedUnderEngineLock(const std::function<void()>& input, const std::function<QString()>& read, int reads)
{
    std::atomic<bool> held { false };
    std::atomic<bool> changedWhileHeld { false };
    QString before;
    std::thread engine([&] {
        Simulation::CEngineLock lock;
        before = read();
        // Set only after the lock is taken and the starting value is stored, so the input cannot
        // begin early and spoil the value it is compared with.
        held = true;
        for (int i = 0; i < reads && !changedWhileHeld; ++i)
            if (read() != before)
                changedWhileHeld = true;
    });
    while (!held)
        std::this_thread::yield();
    input();
    // Joining ends the other thread's use of before and guarantees that its lock is released, so
    // the lock can be taken here for the last read.
    engine.join();
    EXPECT_FALSE(changedWhileHeld) << "the page changed the engine while a timer held the lock";
    Simulation::CEngineLock lock;
    // Without this check an input that did nothing at all would pass as well.
    EXPECT_NE(read(), before) << "the change was applied";
}

} // namespace DeviceWindowKit
