/*
 * Opens, raises, moves, closes and retitles device windows and checks which window, tab, screen
 * text and place result. The tests touch state shared by the process: the registry of open
 * windows, the geometry left for the next window, the hide options and the lock query. Two small
 * guards set the last two for a scope and clear them when it ends. A window closed through its own
 * close() is destroyed once deferred deletes are sent, so the order of closing, event delivery and
 * check matters.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/Options.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/DeviceWindows.h"
#include "gui/shell/DeviceWindows.h"
#include "engine/devices/Network.h"
#include "engine/devices/Router.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/shell/InterfaceLocks.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QTabWidget>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <set>
#include <thread>

namespace DeviceWindowsCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// Lists the tabs that the window holds at the moment, so a tab that was removed is missing from
// the list.
QStringList tabTexts(CDeviceDialog* window)
{
    QStringList texts;
    for (int i = 0; i < window->c_physicalTab->count(); ++i)
        texts << window->c_physicalTab->tabText(i);
    return texts;
}

// Hidden top-level widgets are counted too, so a window that was closed but not yet destroyed
// still adds one.
int deviceWindowCount()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<CDeviceDialog*>(widget))
            ++count;
    return count;
}

// Answers the program's lock question while it exists. It registers its own address and sets the
// query to null at the end, so it must stay where it was built, and two must not overlap.
class CLocks : public CInterfaceLockQuery
{
public:
    CLocks() { setInterfaceLockQuery(this); }
    ~CLocks() override { setInterfaceLockQuery(nullptr); }
    // The text is written on every call, locked or not, so the pointer must not be null.
    bool isLocked(const QString& item, const QString& device, const QString&, QString* text) const override
    {
        *text = item;
        // Entries join item and device with a slash, as in "Device_Config/Router0". The unnamed
        // third argument plays no part.
        return locked.count(item + QStringLiteral("/") + device) > 0;
    }
    std::set<QString> locked;
};

// The options are the process's: each test puts back what it hides.
class CHiddenTabs
{
public:
    CHiddenTabs(bool physical, bool config, bool cli, bool desktop, bool gui)
    {
        set(physical, config, cli, desktop, gui);
    }
    // Shows the five tabs again instead of restoring earlier values, so guards must not be nested:
    // the end of an inner one would undo the outer.
    ~CHiddenTabs() { set(false, false, false, false, false); }

private:
    static void set(bool physical, bool config, bool cli, bool desktop, bool gui)
    {
        COptions& o = COptions::instance();
        o.setPhysicalHidden(physical);
        o.setConfigHidden(config);
        o.setCliHidden(cli);
        o.setDesktopHidden(desktop);
        o.setGuiHidden(gui);
    }
};

// The main road: a click opens one window on Physical; its CLI tab holds the console since power-on and
// takes keys; a second click raises the same window.
TEST_F(CDeviceWindowTest, AClickOpensTheRouterWindowWhoseCliTabIsTheLiveConsole)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    EXPECT_FALSE(router->isBooting());
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Router0"));
    EXPECT_EQ(tabTexts(dialog), (QStringList { "Physical", "Config", "CLI" }));
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
    EXPECT_TRUE(dialog->isVisible());
    // A tool window of the main window: a click on the workspace does not send it behind.
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_EQ(dialog->windowType(), Qt::Tool);

    clickIcon(router);
    // The same pointer and a count of one together rule out a second window, whether it replaced
    // the first or stands beside it.
    EXPECT_EQ(windowOf(router), dialog);
    EXPECT_EQ(deviceWindowCount(), 1);

    dialog->c_physicalTab->setCurrentWidget(dialog->m_cliTab);
    CCommandLine* terminal = terminalOf(router);
    ASSERT_NE(terminal, nullptr);
    // The terminal was made after the boot was over, so this text must come from what the console
    // had kept.
    const QString boot = screen(terminal);
    EXPECT_TRUE(boot.contains(QStringLiteral("Self decompressing the image :"))) << boot.toStdString();
    EXPECT_TRUE(boot.endsWith(QStringLiteral("Press RETURN to get started!\n\n"))) << boot.toStdString();

    QTest::keyClick(terminal, Qt::Key_Return);
    QString text = screen(terminal);
    // The text ended in two newlines, and the Return adds two more before the prompt appears.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Press RETURN to get started!\n\n\n\nRouter>"))) << text.toStdString();
    EXPECT_EQ(consoleOf(router)->getCurrentModeName(), "user");

    QTest::keyClicks(terminal, QStringLiteral("ping"));
    QTest::keyClick(terminal, Qt::Key_Return);
    text = screen(terminal);
    EXPECT_TRUE(text.endsWith(QStringLiteral("Router>ping\n% Incomplete command.\nRouter>"))) << text.toStdString();
    // Both views are drawn from one console, so keys typed in the terminal must show up in the
    // other as well.
    EXPECT_EQ(screen(commandViewOf(router)), text) << "the command view shows the same screen";
}

TEST_F(CDeviceWindowTest, AReopenedWindowShowsTheLastScreenWithWhatTheDevicePrintedMeanwhileOnTheCliTab)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    clickIcon(router);
    windowOf(router)->c_physicalTab->setCurrentWidget(windowOf(router)->m_cliTab);
    QTest::keyClick(terminalOf(router), Qt::Key_Return);
    const QString before = screen(terminalOf(router));
    // The closing window leaves its geometry for the next one.
    windowOf(router)->move(37, 41);
    windowOf(router)->resize(700, 520);
    // Read back after the move and before closing, so the comparison uses the place the window
    // really got.
    const QPoint position = windowOf(router)->pos();
    windowOf(router)->close();
    EXPECT_EQ(nextDeviceWindowPosition(), position);
    EXPECT_EQ(nextDeviceWindowSize(), QSize(700, 520));
    // close() leaves the window to a deferred delete. Until that is delivered, the registry
    // lookups below have no settled answer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windowOf(router), nullptr);
    EXPECT_EQ(Device::getDeviceDialog(router), nullptr) << "the engine posts to a closed window no more";
    // With no display attached, what is printed from here on goes to the console's own record.
    EXPECT_EQ(consoleOf(router)->getDisplay(), nullptr);

    consoleOf(router)->writeLine("%SYS-5-CONFIG_I: printed while closed");
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_cliTab);
    // The expected text is the old screen plus one line, so neither a second boot text nor a lost
    // line would pass.
    EXPECT_EQ(screen(terminalOf(router)), before + QStringLiteral("%SYS-5-CONFIG_I: printed while closed\n"));
    EXPECT_EQ(screen(commandViewOf(router)), screen(terminalOf(router)));
}

TEST_F(CDeviceWindowTest, TheLastTabComesBackOnlyWhileTheDeviceIsOn)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    showDeviceDialog(router);
    windowOf(router)->c_physicalTab->setCurrentWidget(windowOf(router)->m_cliTab);
    // Closed with CLI in front, which makes CLI the tab to come back to if the device were still
    // on.
    closeDeviceDialog(router);
    {
        // The block ends the lock before the window is opened again.
        Simulation::CEngineLock lock;
        router->setPower(false);
    }
    showDeviceDialog(router);
    CFamilyDialog* off = windowOf(router);
    ASSERT_NE(off, nullptr);
    // The remembered CLI tab is disabled while the power is off, so the window falls back to
    // Physical.
    EXPECT_EQ(off->c_physicalTab->currentWidget(), off->m_physicalTab);
    EXPECT_FALSE(off->m_cliTab->isEnabled());
    EXPECT_FALSE(off->m_menuCfgTab->isEnabled());
}

// Opening is refused for a locked device and where the activity hides every tab the window's type shows.
TEST_F(CDeviceWindowTest, OpeningIsRefusedWhenLockedOrWhenEveryTabOfTheTypeIsHidden)
{
    Device::CDevice* router = place(Device::eRouter, "Router-CX", QPointF(200, 200));
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(400, 200));
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(600, 200));
    ASSERT_TRUE(router && pc && hub);
    {
        // Lives for this block alone. If it stayed, the rows below that expect the router to open
        // would be refused by the lock.
        CLocks locks;
        locks.locked.insert(QStringLiteral("Device_Config/Router0"));
        showDeviceDialog(router);
        EXPECT_EQ(windowOf(router), nullptr);
        ASSERT_EQ(seam.informations.size(), 1u);
        EXPECT_EQ(seam.informations.back(), QStringLiteral("Interface Locked -- Corvalumenix 4.11: Device_Config is locked."));
        showDeviceDialog(pc);
        EXPECT_NE(getDeviceDialog(pc), nullptr) << "another device still opens";
        closeDeviceDialog(pc);
    }
    // A window is refused when its own tabs are hidden, whatever else is. The router has Physical,
    // Config and CLI, so leaving CLI opens it. The PC also has Desktop and opens with the other
    // three hidden. Hiding Physical and Config is enough to refuse the hub.
    const struct {
        bool physical, config, cli, desktop;
        Device::CDevice* device;
        bool opens;
    } rows[] = {
        { true, true, true, false, router, false },
        { true, true, false, false, router, true },
        { true, true, true, false, pc, true },
        { true, true, true, true, pc, false },
        { true, true, false, false, hub, false },
        { true, false, false, false, hub, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.device->getName().toStdString() + " " + std::to_string(row.physical) + std::to_string(row.config)
            + std::to_string(row.cli) + std::to_string(row.desktop));
        // Made anew for each row and gone at the end of the pass, so one row's options do not
        // reach the next.
        CHiddenTabs hidden(row.physical, row.config, row.cli, row.desktop, false);
        showDeviceDialog(row.device);
        EXPECT_EQ(getDeviceDialog(row.device) != nullptr, row.opens);
        EXPECT_EQ(takeErrors(), row.opens ? std::vector<QString> {} : std::vector<QString> { "All tabs are in Hide mode" });
        if (CDeviceDialog* dialog = getDeviceDialog(row.device)) {
            // Physical is hidden in all six rows, so it must be missing from whichever window does
            // open.
            EXPECT_EQ(dialog->c_physicalTab->indexOf(dialog->m_physicalTab), -1) << "the hidden tab is removed";
            closeDeviceDialog(row.device);
        }
    }
}

// Every kind of device window opens over the main window, or where the last one was left, and wholly on the
// free part of the screen however the main window stands.
TEST_F(CDeviceWindowTest, EveryDeviceWindowOpensWhollyOnTheScreenOverTheMainWindowOrWhereTheLastWasLeft)
{
    const QRect area = window->screen()->availableGeometry();
    // Half the screen's size and in its lower right quarter, so that centring alone would not do.
    // On an area of 1920 by 1080 the middle lies near 1440,810, and a window 1000 wide would reach
    // to 1940 and has to be pushed back to the edge.
    window->resize(area.width() / 2, area.height() / 2);
    window->move(area.left() + area.width() / 2, area.top() + area.height() / 2);
    QCoreApplication::processEvents();
    // The frame includes the title bar, and the opened windows are measured by their frames too.
    const QPoint middle = window->frameGeometry().center();
    const struct {
        int type;
        const char* model;
    } rows[] = {
        { Device::eRouter, "Router-CX" },
        { Device::eSwitch, "7134-86" },
        { Device::ePc, "PC-CX" },
        { Device::eServer, "Server-CX" },
        { Device::eWirelessRouter, "Zantrix-HKS857V" },
        { Device::eAccessPoint, "AccessPoint-CX" },
        { Device::ePrinter, "Printer-CX" },
        { Device::eIpPhone, "3815" },
        { Device::eCloud, "Cloud-CX" },
    };
    std::vector<Device::CDevice*> devices;
    // Empty in the first pass. An empty optional equals no number, so the first window must be
    // centred or stand at an edge.
    std::optional<int> lastLeft;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.model);
        Device::CDevice* device = place(row.type, row.model, QPointF(100 + 60 * devices.size(), 200));
        ASSERT_NE(device, nullptr);
        devices.push_back(device);
        showDeviceDialog(device);
        CDeviceDialog* opened = getDeviceDialog(device);
        ASSERT_NE(opened, nullptr);
        // The frame is read after the pending events, once showing the window has taken effect.
        QCoreApplication::processEvents();
        const QRect frame = opened->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " on " << area.width() << "x" << area.height();
        // Centred on the main window, unless that would take it past an edge of the screen, or where the last
        // one was left (a wider one before it may have stood further left).
        EXPECT_TRUE(std::abs(frame.center().x() - middle.x()) <= 1 || frame.right() == area.right()
            || frame.left() == area.left() || frame.left() == lastLeft)
            << frame.center().x() << " " << middle.x();
        lastLeft = frame.left();
        EXPECT_TRUE(std::abs(frame.center().y() - middle.y()) <= 1 || frame.bottom() == area.bottom()
            || frame.top() == area.top())
            << frame.center().y() << " " << middle.y();
        // Closing leaves this window's place for the next one, which is why the check above allows
        // for the last left edge.
        closeDeviceDialog(device);
    }

    // A window left partly off the screen: the next one comes back just inside it; one left on the screen
    // brings the next one to the same place.
    const QPoint corner(area.left() + 17, area.top() + 23);
    // The first place puts the window's corner 50 pixels left and 40 above the lower right end of
    // the screen, so nearly all of it is outside. The next window must then end flush with that
    // corner.
    const struct {
        QPoint leftAt;
        bool kept;
    } closings[] = { { area.bottomRight() - QPoint(50, 40), false }, { corner, true } };
    for (const auto& closing : closings) {
        showDeviceDialog(devices[0]);
        getDeviceDialog(devices[0])->move(closing.leftAt);
        getDeviceDialog(devices[0])->close();
        // Another device on purpose: the place passes from one window to the next, not just back
        // to the same device.
        showDeviceDialog(devices[2]);
        CDeviceDialog* next = getDeviceDialog(devices[2]);
        ASSERT_NE(next, nullptr);
        QCoreApplication::processEvents();
        const QRect frame = next->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
        if (closing.kept)
            EXPECT_EQ(frame.topLeft(), corner);
        else
            EXPECT_EQ(frame.bottomRight(), area.bottomRight());
        closeDeviceDialog(devices[2]);
    }
}

// The workspaces' hooks: deleting a device closes its window, New closes them all, a rename retitles.
TEST_F(CDeviceWindowTest, WindowsFollowTheirDevicesThroughDeletionRenameAndNew)
{
    Device::CDevice* a = place(Device::eSwitch, "7134-86", QPointF(200, 200));
    Device::CDevice* b = place(Device::eHub, "Hub-CX", QPointF(400, 200));
    ASSERT_TRUE(a && b);
    clickIcon(a);
    clickIcon(b);
    ASSERT_TRUE(getDeviceDialog(a) && getDeviceDialog(b));
    // A guarded pointer, because the window is destroyed further down while the test still asks
    // about it.
    QPointer<CDeviceDialog> first = getDeviceDialog(a);

    a->setName(QStringLiteral("Core"));
    // The test runs the icon's label update itself, and the title is read after it.
    view()->findComponentItem(a)->updateLabels();
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Core"));

    view()->removeDevice(view()->findComponentItem(a));
    // No deferred deletes are sent before this check, so the window must be gone by the time
    // removeDevice returns. From there on the pointer a must not be used.
    EXPECT_TRUE(first.isNull()) << "the window went before its device";
    EXPECT_EQ(network()->getNumberOfDevices(), 1u);

    QPointer<CDeviceDialog> second = getDeviceDialog(b);
    // Queued before New is called, since fileNew needs its answer before it returns.
    prompt.answers.push_back(1);
    ASSERT_TRUE(window->fileNew());
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(deviceWindowCount(), 0);
}

TEST_F(CDeviceWindowTest, EveryWindowOfAnOpenNetworkClosesAtOnceAndTheActiveOneIsFound)
{
    std::vector<Device::CDevice*> devices;
    for (int i = 0; i < 4; ++i)
        devices.push_back(place(Device::eHub, "Hub-CX", QPointF(100 + 150 * i, 200)));
    for (Device::CDevice* device : devices)
        showDeviceDialog(device);
    EXPECT_EQ(deviceWindowCount(), 4);
    // Four device windows are open at this point, yet none is the active window, so the lookup
    // must give null.
    QApplication::setActiveWindow(window.get());
    EXPECT_EQ(getActiveDeviceDialog(), nullptr) << "the main window is active";
    QApplication::setActiveWindow(getDeviceDialog(devices[2]));
    EXPECT_EQ(getActiveDeviceDialog(), getDeviceDialog(devices[2]));
    closeAllDeviceDialogs();
    // Counted without sending events first, so the windows must be destroyed within the call and
    // not merely hidden.
    EXPECT_EQ(deviceWindowCount(), 0);
    for (Device::CDevice* device : devices)
        EXPECT_EQ(getDeviceDialog(device), nullptr);
}

// The engine posts from the scheduler thread while the window closes: it reaches the window through the
// registry's post only, under its lock, so a closing window gets nothing (the sanitizer sees any late post).
TEST_F(CDeviceWindowTest, PostsFromAnotherThreadNeverReachAClosedWindow)
{
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(200, 200));
    ASSERT_NE(hub, nullptr);
    // Repeated because the moment at which a post meets the closing differs from run to run.
    for (int round = 0; round < 20; ++round) {
        showDeviceDialog(hub);
        // The thread reads this by reference, so it has to be joined before the flag goes out of
        // scope.
        std::atomic<bool> stop { false };
        std::thread engine([&] {
            while (!stop)
                Device::postToDeviceDialog(hub, Device::eRefreshTerminalEvent);
        });
        // Closes on this thread while the other keeps posting, which is the overlap under test.
        closeDeviceDialog(hub);
        // Set before the join, or the loop would not end and the join would wait for good.
        stop = true;
        engine.join();
        // After closing, a post must be turned down, and the false result shows that no window was
        // found.
        EXPECT_FALSE(Device::postToDeviceDialog(hub, Device::eRefreshTerminalEvent));
        // Delivers what is still queued, so an event left for a destroyed window would come to
        // light within this round.
        QCoreApplication::sendPostedEvents();
    }
}

// The last tab is remembered per device until its icon goes.
TEST_F(CDeviceWindowTest, TheLastTabIsForgottenWithTheDevicesIcon)
{
    Device::CRouter* router = bootedRouter();
    ASSERT_NE(router, nullptr);
    showDeviceDialog(router);
    windowOf(router)->c_physicalTab->setCurrentWidget(windowOf(router)->m_menuCfgTab);
    closeDeviceDialog(router);
    showDeviceDialog(router);
    // Shows that the tab is remembered first. Without this, the return to Physical below would
    // prove nothing.
    EXPECT_EQ(windowOf(router)->c_physicalTab->currentWidget(), windowOf(router)->m_menuCfgTab);
    closeDeviceDialog(router);
    // Takes away the icon while the device stays, so the same pointer can open a window again.
    view()->dropIcon(router);
    showDeviceDialog(router);
    EXPECT_EQ(windowOf(router)->c_physicalTab->currentWidget(), windowOf(router)->m_physicalTab);
}

TEST_F(CDeviceWindowTest, InspectTableWindowsAllCloseOnTheirEvent)
{
    struct CTable : QWidget {
        bool event(QEvent* event) override
        {
            if (event->type() == static_cast<QEvent::Type>(3346)) {
                // Counts the event and reports it as handled, so the base class does not see it.
                ++closed;
                return true;
            }
            return QWidget::event(event);
        }
        int closed = 0;
    } one, two;
    // The addresses serve as keys. The values are neither set nor read in this test.
    int keys[2];
    registerDeviceTableWindow(&keys[0], &one);
    registerDeviceTableWindow(&keys[1], &two);
    unregisterDeviceTableWindow(&keys[1]);
    // Unregistering goes by key. The address of a window is no key, so this call leaves "one"
    // registered, while the call before it took "two" out.
    unregisterDeviceTableWindow(&one);
    closeAllDeviceTableWindows();
    // Read with no turn of the event loop in between, so the event must be delivered within the
    // call.
    EXPECT_EQ(one.closed, 1);
    EXPECT_EQ(two.closed, 0);
    closeAllDeviceTableWindows();
    EXPECT_EQ(one.closed, 1) << "the map was emptied";
}

} // namespace

} // namespace DeviceWindowsCases
