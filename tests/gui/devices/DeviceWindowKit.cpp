#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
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
#include <thread>

namespace DeviceWindowKit {

void CDeviceWindowTest::SetUp()
{
    CShownWindowTest::SetUp();
    installDeviceWindows();
    // As at start: no window has closed yet.
    forgetDeviceWindowGeometry();
}

void CDeviceWindowTest::TearDown()
{
    closeAllDeviceDialogs();
    CShownWindowTest::TearDown();
    setDeviceWindows(nullptr);
}

Device::CDevice* CDeviceWindowTest::place(int type, const std::string& model, const QPointF& point)
{
    Device::CDeviceDescriptor* descriptor = Device::findDeviceDescriptor(type, model);
    if (!descriptor)
        return nullptr;
    return view()->placeDevice(point, QPixmap(), descriptor);
}

Device::CPc* CDeviceWindowTest::wirelessPc(const QPointF& point)
{
    auto* pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", point));
    if (!pc)
        return nullptr;
    Simulation::CEngineLock lock;
    pc->setPower(false);
    Port::CModule* root = pc->getModuleTree();
    root->removeModule(0);
    if (!root->insertModule(Port::createModule(Port::eCxHostModule, "Zantrix-HJB857V"), 0))
        return nullptr;
    pc->setPower(true);
    return pc;
}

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

Device::CServer* CDeviceWindowTest::leasingServer(
    const QPointF& point, const std::string& gateway, const std::string& dns)
{
    auto* server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", point));
    if (!server)
        return nullptr;
    Simulation::CEngineLock lock;
    auto* port = dynamic_cast<Port::CHostPort*>(server->getPortAt(0));
    auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(server->getDhcpServer());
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
    dhcp->setEnabled(true);
    return server;
}

Device::CRouter* CDeviceWindowTest::bootedRouter(const QPointF& point)
{
    return dynamic_cast<Device::CRouter*>(
        bootedDevice(Device::eRouter, "Router-CX", { "hostname Router" }, point));
}

Device::CHalvoDevice* CDeviceWindowTest::bootedDevice(
    int type, const std::string& model, const std::vector<std::string>& startup, const QPointF& point)
{
    auto* device = dynamic_cast<Device::CHalvoDevice*>(place(type, model, point));
    if (!device)
        return nullptr;
    {
        Simulation::CEngineLock lock;
        device->setPower(false);
        consoleOf(device)->setScreenText(std::string());
        device->setStartupConfig(startup);
        device->setPower(true);
    }
    for (int i = 0; i < 120 && device->isBooting(); ++i)
        runSeconds(1);
    runSeconds(2);
    return device;
}

void CDeviceWindowTest::runSeconds(int seconds)
{
    window->getNetworkFile()->getScheduler()->advance(static_cast<std::uint32_t>(seconds) * 1000);
    QCoreApplication::sendPostedEvents();
}

void CDeviceWindowTest::clickIcon(Device::CDevice* device)
{
    CComponentItem* icon = view()->findComponentItem(device);
    ASSERT_NE(icon, nullptr);
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->centrePoint()));
}

CFamilyDialog* CDeviceWindowTest::windowOf(Device::CDevice* device) const
{
    return dynamic_cast<CFamilyDialog*>(getDeviceDialog(device));
}

void CDeviceWindowTest::clickConfigRow(CFamilyDialog* dialog, const QString& text)
{
    QTreeWidget* tree = dialog->configColumn();
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    tree->scrollToItem(found.front());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
}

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
    QCoreApplication::sendPostedEvents();
    return view ? view->toPlainText() : QString();
}

std::vector<QString> CDeviceWindowTest::takeErrors()
{
    std::vector<QString> errors;
    for (const auto& call : prompt.calls)
        if (call.kind == "critical")
            errors.push_back(call.text);
    prompt.calls.clear();
    return errors;
}

void typeAndTab(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void dropOn(QWidget* target, const QMimeData* data)
{
    const QPoint centre(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(centre, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void expectChangedUnderEngineLock(const std::function<void()>& input, const std::function<QString()>& read, int reads)
{
    std::atomic<bool> held { false };
    std::atomic<bool> changedWhileHeld { false };
    QString before;
    std::thread engine([&] {
        Simulation::CEngineLock lock;
        before = read();
        held = true;
        for (int i = 0; i < reads && !changedWhileHeld; ++i)
            if (read() != before)
                changedWhileHeld = true;
    });
    while (!held)
        std::this_thread::yield();
    input();
    engine.join();
    EXPECT_FALSE(changedWhileHeld) << "the page changed the engine while a timer held the lock";
    Simulation::CEngineLock lock;
    EXPECT_NE(read(), before) << "the change was applied";
}

} // namespace DeviceWindowKit
