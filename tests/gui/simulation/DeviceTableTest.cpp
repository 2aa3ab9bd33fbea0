/*
 * Opens device tables in a simulated main window the way a user does, by clicking device icons,
 * and compares the displayed rows with engine tables for routing, ARP, NAT and MAC addresses. A
 * test builds the road, opens windows through inspect(), changes engine objects under CEngineLock,
 * delivers the posted events and then reads the rows back from the tree widget. Windows go away
 * through deferred deletion, so QPointer guards watch them and the deletes are run explicitly
 * before their absence is checked. One test lets a chain of timers change the tables from the
 * scheduler's thread while the GUI thread keeps refilling the windows.
 */
#include "tests/gui/simulation/SimulationRoad.h"

#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Timer.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/ArpTable.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/shell/DeviceTableWindows.h"
#include "gui/shell/ToolBox.h"
#include "gui/simulation/DeviceTable.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTreeWidget>

#include <atomic>
#include <memory>
#include <set>

namespace DeviceTableCases {

using Rows = std::vector<QStringList>;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

class DeviceTableTest : public SimulationKit::CSimulationWindowTest
{
protected:
    // Pauses a scheduler that is still running before the base class tears down, so its thread is
    // not firing timers while the fixture is being taken apart.
    void TearDown() override
    {
        Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
        if (scheduler && !scheduler->isPaused())
            scheduler->pause();
        SimulationKit::CSimulationWindowTest::TearDown();
    }

    // Counts a window as open only while it follows its table. A closed one can remain a child of
    // the main window until its deferred delete runs, so findChildren alone would still report it.
    std::set<CDeviceTable*> openTables() const
    {
        std::set<CDeviceTable*> open;
        for (CDeviceTable* table : window->findChildren<CDeviceTable*>())
            if (table->isFollowing())
                open.insert(table);
        return open;
    }
    // A click with the inspect tool on the device's icon, answering its menu with `choice` (empty: the menu
    // is dismissed); the table window it opened, or null.
    CDeviceTable* inspect(Device::CDevice* device, const QString& choice = QString())
    {
        // The new window is recognised by difference: the set taken before the click is compared
        // with the one taken after it, so windows left open by earlier calls are not returned.
        const std::set<CDeviceTable*> before = openTables();
        view()->doInspect();
        // The answer is queued before the click, because the menu asks for it while mouseClick is
        // still being handled.
        if (!choice.isEmpty())
            seam.menuChoices.push_back(choice);
        CComponentItem* icon = view()->findComponentItem(device);
        if (!icon)
            return nullptr;
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(icon->centrePoint()));
        // An answer nobody took, as when the device opens its table without a menu, must not be
        // left to answer the menu of a later call.
        seam.menuChoices.clear();
        for (CDeviceTable* table : openTables())
            if (!before.count(table))
                return table;
        return nullptr;
    }
    static QStringList headers(const CDeviceTable* table)
    {
        QStringList names;
        for (int i = 0; i < table->CDeviceTblVW->columnCount(); ++i)
            names << table->CDeviceTblVW->headerItem()->text(i);
        return names;
    }
    // Reads the cells as the user sees them, in display order and from top-level items alone, so
    // tests compare formatted text and not engine values.
    static Rows rowsOf(const CDeviceTable* table)
    {
        Rows rows;
        const QTreeWidget* list = table->CDeviceTblVW;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QStringList row;
            for (int j = 0; j < list->columnCount(); ++j)
                row << list->topLevelItem(i)->text(j);
            rows.push_back(row);
        }
        return rows;
    }
    // Matches a complete row: each cell must be equal and the number of columns must be the same.
    static bool hasRow(const CDeviceTable* table, const QStringList& row)
    {
        const Rows rows = rowsOf(table);
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    static void runDeferredDeletes()
    {
        // Pending events go first, since handling them may itself request deletions. processEvents
        // does not carry out a deleteLater called outside a running event loop, so the
        // DeferredDelete events are then sent by type, for all receivers.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Needs a living router. A test that deletes it sets the pointer to null and must not call
    // this, or nat(), afterwards.
    Routing::CRoutingProcess* routing() const
    {
        return dynamic_cast<Routing::CRoutingProcess*>(dynamic_cast<Device::CRouter*>(router)->getRoutingProcess());
    }
    // Tries a PC, then a switch, and takes anything else for a router without checking the cast,
    // so the device has to be one of these three.
    Arp::CArpProcess* arpOf(Device::CDevice* device) const
    {
        if (auto* pc = dynamic_cast<Device::CPc*>(device))
            return dynamic_cast<Arp::CArpProcess*>(pc->getArp());
        if (auto* box = dynamic_cast<Device::CSwitch*>(device))
            return dynamic_cast<Arp::CArpProcess*>(box->getArp());
        return dynamic_cast<Arp::CArpProcess*>(dynamic_cast<Device::CRouter*>(device)->getArp());
    }
    Nat::CNatProcess* nat() const
    {
        return dynamic_cast<Nat::CNatProcess*>(dynamic_cast<Device::CRouter*>(router)->getNatProcess());
    }
    // Compares the whole name, so "FastEthernet" finds a PC's port but not "FastEthernet0/0".
    // Returns null when no port matches.
    Port::CPort* port(Device::CDevice* device, const char* name) const
    {
        for (int i = 0; i < device->getPortCount(); ++i)
            if (device->getPortAt(i)->getName() == name)
                return device->getPortAt(i);
        return nullptr;
    }
    // The name of the device's port cabled to the other device.
    static QString portTo(Device::CDevice* device, Device::CDevice* other)
    {
        for (int i = 0; i < device->getPortCount(); ++i) {
            // A port without a link, or with a link that is no cable, leaves `cable` null and is
            // passed over. Both ends are compared because the other device may sit at either the
            // from or the to end, depending on how the cable was laid.
            Link::CLink* link = device->getPortAt(i)->getLink();
            if (auto* cable = dynamic_cast<Link::CCable*>(link);
                cable && (cable->getFromPort()->getDevice() == other || cable->getToPort()->getDevice() == other))
                return text(device->getPortAt(i)->getName());
        }
        return QString();
    }
    // An absent port gives an empty string, so the comparison in the calling test fails with
    // readable output instead of dereferencing null.
    QString mac(Device::CDevice* device, const char* portName) const
    {
        Port::CPort* found = port(device, portName);
        return found ? text(found->getMacAddress().toString()) : QString();
    }
};

TEST_F(DeviceTableTest, TheRoutingTableOfRouter0FollowsTheRoutingCoreAndClosesWhenTheRouterIsDeleted)
{
    buildRoad();
    // The seam records each menu shown. Comparing the count with this one proves that the click
    // raised exactly one menu, and not that an older record is being read.
    const std::size_t menus = seam.menus.size();
    QPointer<CDeviceTable> table = inspect(router, QStringLiteral("Routing Table"));
    ASSERT_FALSE(table.isNull());
    ASSERT_EQ(seam.menus.size(), menus + 1);
    EXPECT_EQ(seam.menus.back(), (QStringList { "Routing Table", "ARP Table", "NAT Table" }));
    EXPECT_EQ(seam.menuNames.back(), QStringLiteral("InspectMenu"));
    EXPECT_EQ(table->windowTitle(), QStringLiteral("Routing Table for Router0"));
    EXPECT_EQ(table->objectName(), QStringLiteral("DeviceTable"));
    EXPECT_EQ(headers(table), (QStringList { "Type", "Network", "Port", "Next Hop IP", "Metric" }));
    // The dock gets a guard of its own: the table and the dock window around it are separate
    // objects, and both have to be gone at the end.
    QPointer<QDockWidget> dock = qobject_cast<QDockWidget*>(table->parentWidget());
    ASSERT_FALSE(dock.isNull());
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetClosable);
    EXPECT_EQ(dock->windowTitle(), table->windowTitle());
    EXPECT_EQ(dock->objectName(), QStringLiteral("DeviceTable"));
    // Both connected networks are there from the start. The mask is shown as a prefix length, an
    // absent next hop as dashes, and the last cell holds distance and metric.
    EXPECT_EQ(rowsOf(table),
        (Rows { { "C", "10.0.0.0/24", "FastEthernet0/0", "---", "0/0" },
            { "C", "192.168.1.0/24", "FastEthernet1/0", "---", "0/0" } }));

    // A static route added while it is open appears without reopening; so does a learned route, with its
    // next hop, distance and metric.
    auto learned = std::make_unique<Routing::CRoutingEntry>(Routing::CRoutingEntry::kRip, ip("172.16.0.0"),
        ip("255.255.0.0"), 1, ip("192.168.1.2"), port(router, "FastEthernet1/0"), 120);
    {
        // The engine is changed under its lock, as its scheduler can work on the same objects from
        // another thread. The lock's scope ends before any events are delivered.
        Simulation::CEngineLock lock;
        routing()->addStaticRoute(
            new Routing::CStaticRoute(ip("192.168.2.0"), ip("255.255.255.0"), ip("10.0.0.2"), nullptr, 1));
        routing()->addRoute(learned.get());
    }
    EXPECT_EQ(rowsOf(table).size(), 2u) << "changes reach the window as posted events";
    // Delivers the refreshes that the two route changes posted; until then the window still shows
    // the old two rows.
    QCoreApplication::sendPostedEvents();
    const Rows rows = rowsOf(table);
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_TRUE(hasRow(table, { "S", "192.168.2.0/24", "---", "10.0.0.2", "1/0" }));
    EXPECT_TRUE(hasRow(table, { "R", "172.16.0.0/16", "FastEthernet1/0", "192.168.1.2", "120/1" }));

    // Deleting the router with a refresh still on its way closes the window and its dock window.
    {
        Simulation::CEngineLock lock;
        // The test owns the learned route through its unique_ptr, so the route must leave the
        // routing process before that pointer frees it. The removal also leaves a refresh queued
        // while the router is being deleted.
        routing()->removeRoute(learned.get());
    }
    view()->doDelete();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(router)->centrePoint()));
    // The device is gone from here on; clearing the fixture's pointer keeps later code from using
    // it.
    router = nullptr;
    ASSERT_EQ(network()->getNumberOfDevices(), 3u);
    // Either outcome is accepted at this point: the window is already deleted, or it still exists
    // but is hidden. Only after the deferred deletes must both guards be null.
    EXPECT_FALSE(!table.isNull() && table->isVisible());
    runDeferredDeletes();
    EXPECT_TRUE(table.isNull());
    EXPECT_TRUE(dock.isNull());
}

TEST_F(DeviceTableTest, EachDeviceOffersItsTablesAndAPcOpensItsArpTableAtOnce)
{
    buildRoad();
    const std::size_t menus = seam.menus.size();
    CDeviceTable* pcTable = inspect(pc0);
    ASSERT_NE(pcTable, nullptr);
    EXPECT_EQ(seam.menus.size(), menus) << "a PC asks nothing";
    EXPECT_EQ(pcTable->windowTitle(), QStringLiteral("ARP Table for PC0"));
    EXPECT_EQ(headers(pcTable), (QStringList { "IP Address", "Hardware Address", "Interface" }));
    // Building the road has already resolved addresses, so the PC knows its gateway before the
    // test sends anything. The exact comparison also shows that it knows nothing else.
    EXPECT_EQ(rowsOf(pcTable), (Rows { { "10.0.0.1", mac(router, "FastEthernet0/0"), "FastEthernet" } }));

    CDeviceTable* macTable = inspect(sw, QStringLiteral("MAC Table"));
    ASSERT_NE(macTable, nullptr);
    EXPECT_EQ(seam.menus.back(), (QStringList { "MAC Table", "ARP Table" }));
    EXPECT_EQ(macTable->windowTitle(), QStringLiteral("MAC Table for Switch0"));
    EXPECT_EQ(headers(macTable), (QStringList { "VLAN", "Mac Address", "Port" }));
    QStringList addresses;
    // Each row must belong to VLAN 1. The addresses are collected separately because the router's
    // is checked for presence only, while the PC's is checked together with the port its cable
    // uses.
    for (const QStringList& row : rowsOf(macTable)) {
        EXPECT_EQ(row[0], QStringLiteral("1"));
        addresses << row[1];
    }
    EXPECT_TRUE(hasRow(macTable, { "1", mac(pc0, "FastEthernet"), portTo(sw, pc0) }));
    EXPECT_TRUE(addresses.contains(mac(router, "FastEthernet0/0")));

    CDeviceTable* routerArp = inspect(router, QStringLiteral("ARP Table"));
    ASSERT_NE(routerArp, nullptr);
    EXPECT_EQ(routerArp->windowTitle(), QStringLiteral("ARP Table for Router0"));
    EXPECT_TRUE(hasRow(routerArp, { "10.0.0.2", mac(pc0, "FastEthernet"), "FastEthernet0/0" }));
    EXPECT_TRUE(hasRow(routerArp, { "192.168.1.2", mac(pc1, "FastEthernet"), "FastEthernet1/0" }));

    CDeviceTable* natTable = inspect(router, QStringLiteral("NAT Table"));
    ASSERT_NE(natTable, nullptr);
    EXPECT_EQ(natTable->windowTitle(), QStringLiteral("NAT Table for Router0"));
    EXPECT_EQ(headers(natTable),
        (QStringList { "Protocol", "Inside Global", "Inside Local", "Outside Local", "Outside Global" }));
    EXPECT_TRUE(rowsOf(natTable).empty());

    // A dismissed menu opens nothing; a device without tables offers none.
    const std::size_t open = openTables().size();
    // With no choice given the menu is dismissed, so inspect() finds no new window and returns
    // null; the count then confirms that no existing window was closed by it.
    EXPECT_EQ(inspect(router), nullptr);
    EXPECT_EQ(openTables().size(), open);

    // A new document closes every table window.
    window->resetWindows(false);
    runDeferredDeletes();
    EXPECT_TRUE(window->findChildren<CDeviceTable*>().isEmpty());
}

TEST_F(DeviceTableTest, RowsOfTranslationsUnansweredRequestsAndTheirRefreshes)
{
    buildRoad();
    CDeviceTable* natTable = inspect(router, QStringLiteral("NAT Table"));
    CDeviceTable* routerArp = inspect(router, QStringLiteral("ARP Table"));
    CDeviceTable* pcArp = inspect(pc0);
    ASSERT_TRUE(natTable && routerArp && pcArp);
    // Taken before the pending request is added to the PC, so that a later equal count means the
    // request produced no row.
    const std::size_t pcRows = rowsOf(pcArp).size();
    {
        Simulation::CEngineLock lock;
        Nat::CNatTable* translations = nat()->getTranslationTable();
        translations->addEntry(new Nat::CNatEntry(ip("192.168.1.2"), ip("10.0.0.100"), CIpAddress(), CIpAddress()));
        translations->addEntry(new Nat::CExtNatEntry(6, ip("192.168.1.3"), 1025, ip("10.0.0.101"), 1025,
            ip("10.0.0.2"), 80, ip("10.0.0.2"), 80));
        translations->addEntry(new Nat::CExtNatEntry(17, ip("192.168.1.4"), 0, ip("10.0.0.102"), 53, CIpAddress(),
            0, CIpAddress(), 0));
        // For ICMP the number 7 is not shown even though it is not zero: the row expects bare
        // addresses, unlike the TCP row with its ":1025" and ":80".
        translations->addEntry(new Nat::CExtNatEntry(1, ip("192.168.1.5"), 7, ip("10.0.0.103"), 7, ip("10.0.0.2"),
            7, ip("10.0.0.2"), 7));
        arpOf(router)->addPendingRequest(
            new Arp::CArpPendingRequest(port(router, "FastEthernet1/0"), ip("192.168.1.99"), nullptr));
        // A request without an address must still get a row; its address cell is expected to be
        // "--".
        arpOf(router)->addPendingRequest(new Arp::CArpPendingRequest(port(router, "FastEthernet0/0"), CIpAddress(), nullptr));
        arpOf(pc0)->addPendingRequest(new Arp::CArpPendingRequest(port(pc0, "FastEthernet"), ip("10.0.0.77"), nullptr));
    }
    QCoreApplication::sendPostedEvents();
    const Rows translations = rowsOf(natTable);
    ASSERT_EQ(translations.size(), 4u);
    // Compared as sets, so the order of the translations in the window is left open. The size
    // check before it keeps duplicates from slipping through.
    const std::set<QStringList> expected {
        { "---", "10.0.0.100", "192.168.1.2", "---", "---" },
        { "tcp", "10.0.0.101:1025", "192.168.1.3:1025", "10.0.0.2:80", "10.0.0.2:80" },
        { "udp", "10.0.0.102:53", "192.168.1.4", "---", "---" },
        { "icmp", "10.0.0.103", "192.168.1.5", "10.0.0.2", "10.0.0.2" },
    };
    EXPECT_EQ(std::set<QStringList>(translations.begin(), translations.end()), expected);

    // A router lists its unanswered requests above what it knows; a PC never does.
    const Rows requests = rowsOf(routerArp);
    // Two requests plus at least the two PCs' addresses learned earlier. The requests are checked
    // by index because their place at the top, in the order they were added, is part of what is
    // tested.
    ASSERT_GE(requests.size(), 4u);
    EXPECT_EQ(requests[0], (QStringList { "192.168.1.99", "Incomplete", "FastEthernet1/0" }));
    EXPECT_EQ(requests[1], (QStringList { "--", "Incomplete", "FastEthernet0/0" }));
    EXPECT_EQ(rowsOf(pcArp).size(), pcRows);
    EXPECT_FALSE(hasRow(pcArp, { "10.0.0.77", "Incomplete", "FastEthernet" }));

    // A reset of the NAT process closes its window at once.
    QPointer<CDeviceTable> closing = natTable;
    {
        Simulation::CEngineLock lock;
        nat()->reset();
    }
    // Checked before the deferred deletes run: the window has to stop following as soon as the
    // process is reset, even if the object itself lives a little longer.
    EXPECT_FALSE(closing.isNull() && closing->isFollowing());
    runDeferredDeletes();
    EXPECT_TRUE(closing.isNull());
}

TEST_F(DeviceTableTest, OneWindowPerTableAndAClosedWindowFollowsNothingMore)
{
    buildRoad();
    QPointer<CDeviceTable> first = inspect(pc0);
    ASSERT_FALSE(first.isNull());
    QPointer<QDockWidget> firstDock = qobject_cast<QDockWidget*>(first->parentWidget());
    // Inspecting the same table again replaces its window: once the deferred deletes have run, the
    // first table and its dock are gone and a single table remains.
    QPointer<CDeviceTable> second = inspect(pc0);
    ASSERT_FALSE(second.isNull());
    runDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(firstDock.isNull()) << "the first one's dock window is deleted";
    EXPECT_EQ(window->findChildren<CDeviceTable*>().size(), 1);

    // Docking and floating again hide and show the window: it still follows its table.
    QPointer<QDockWidget> dock = qobject_cast<QDockWidget*>(second->parentWidget());
    ASSERT_FALSE(dock.isNull());
    dock->setFloating(false);
    QCoreApplication::processEvents();
    dock->setFloating(true);
    dock->show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isFollowing());
    {
        Simulation::CEngineLock lock;
        // An entry added after the docking and floating proves that the window still receives
        // changes, which isFollowing() alone would only claim.
        arpOf(pc0)->updateEntry(ip("10.0.0.40"), CMacAddress("0040.0040.0040"), port(pc0, "FastEthernet"));
    }
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(hasRow(second, { "10.0.0.40", "0040.0040.0040", "FastEthernet" }));

    // Closed by the user, it lets its table go and is not shown again.
    dock->close();
    {
        Simulation::CEngineLock lock;
        arpOf(pc0)->updateEntry(ip("10.0.0.41"), CMacAddress("0041.0041.0041"), port(pc0, "FastEthernet"));
    }
    // Gives a refresh caused by the new entry the chance to arrive. The closed window must not
    // take it in, whether it has been deleted by now or not.
    QCoreApplication::processEvents();
    EXPECT_FALSE(!second.isNull() && second->isFollowing());
    EXPECT_FALSE(!second.isNull() && hasRow(second, { "10.0.0.41", "0041.0041.0041", "FastEthernet" }));
    runDeferredDeletes();
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(dock.isNull());

    // A later inspect opens a new window that follows.
    CDeviceTable* third = inspect(pc0);
    ASSERT_NE(third, nullptr);
    // This entry was added while no window followed the table, so it can only come from the fill
    // made when the new window opens.
    EXPECT_TRUE(hasRow(third, { "10.0.0.41", "0041.0041.0041", "FastEthernet" }));

    // Hidden by anything else, it goes too.
    QPointer<CDeviceTable> hidden = inspect(sw, QStringLiteral("ARP Table"));
    ASSERT_FALSE(hidden.isNull());
    QPointer<QDockWidget> hiddenDock = qobject_cast<QDockWidget*>(hidden->parentWidget());
    // Hides the table itself and not its dock, a different path from closing the dock, yet both
    // objects must still be deleted.
    hidden->hide();
    runDeferredDeletes();
    EXPECT_TRUE(hidden.isNull());
    EXPECT_TRUE(hiddenDock.isNull());

    // A device that goes takes its window along.
    QPointer<CDeviceTable> pcWindow = third;
    view()->doDelete();
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at(view()->findComponentItem(pc0)->centrePoint()));
    pc0 = nullptr;
    runDeferredDeletes();
    EXPECT_TRUE(pcWindow.isNull());
}

// Changes the router's ARP and NAT tables and the switch's MAC table on every firing, from the scheduler's
// thread, one millisecond apart; the last firing resets the NAT process there.
class CChurn : public CNTTimer
{
public:
    // Shared by the whole chain of timers and by the test, and has to outlive them all. The
    // counters are plain integers because the scheduler's thread alone uses them while firings go
    // on; the two flags are atomic because the GUI thread may read them meanwhile. The pointers
    // are borrowed.
    struct CState
    {
        Arp::CArpProcess* arp;
        Port::CPort* arpPort;
        Nat::CNatProcess* nat;
        Switching::CMacTable* macs;
        Port::CPort* macPort;
        int firings = 0;
        int limit = 0;
        std::atomic<int> done { 0 };
        std::atomic<bool> onSchedulerThread { true };
    };

    explicit CChurn(CState* state)
        : CNTTimer(1, false, false)
        , m_state(state)
    {
    }
    // Each firing toggles one ARP entry and one MAC entry, adds or removes one translation, and
    // then either starts the next timer or ends the run.
    void fire() override
    {
        CState& s = *m_state;
        // n counts from zero while `firings` already includes this one. With a limit of 200 the
        // last firing has n = 199 and finds firings at 200, so it starts no successor.
        const int n = s.firings++;
        // The flag starts true and is only ever lowered, so a single firing on a wrong thread
        // stays visible at the end.
        if (QThread::currentThread() != Simulation::CScheduler::currentScheduler())
            s.onSchedulerThread = false;
        const CIpAddress address(0x0A000A00u + static_cast<unsigned>(n % 50));
        if (Arp::CArpEntry* known = s.arp->getTable()->findEntry(address))
            s.arp->entryExpired(known);
        else
            s.arp->updateEntry(address, CMacAddress("00AA.0000.0001"), s.arpPort);
        // The remainder is written as four hexadecimal digits: n = 39 gives 00BB.0000.0027. With
        // 40 addresses, 200 firings make five passes that alternately add and remove, so the last
        // pass adds and leaves rows for the final comparison.
        const CMacAddress station(QStringLiteral("00BB.0000.%1").arg(n % 40, 4, 16, QLatin1Char('0')).toUpper().toStdString());
        if (Switching::CMacEntry* entry = s.macs->findEntry(station))
            s.macs->removeEntry(entry);
        else
            s.macs->addEntry(new Switching::CMacEntry(s.macPort, true, station));
        Nat::CNatTable* translations = s.nat->getTranslationTable();
        // Even firings add and odd ones take the first translation out. The port 1000 + n differs
        // on every firing, so translations stay distinct although the inside address repeats after
        // 30.
        if (n % 2 == 0) {
            translations->addEntry(new Nat::CExtNatEntry(6, CIpAddress(0xC0A80100u + static_cast<unsigned>(n % 30)),
                1000 + static_cast<std::uint32_t>(n), ip("10.0.0.100"), 1000 + static_cast<std::uint32_t>(n),
                ip("10.0.0.2"), 80, ip("10.0.0.2"), 80));
        } else if (Nat::CNatEntry* entry = translations->getEntryAt(0)) {
            // Taken out of the table before it is freed, so the table never holds a pointer to a
            // deleted entry.
            translations->removeEntry(entry);
            delete entry;
        }
        if (s.firings < s.limit) {
            (new CChurn(m_state))->start();
            return;
        }
        // The reset comes before the flag, because the GUI thread stops waiting once it sees
        // `done` and then expects the NAT window to be closed.
        s.nat->reset();
        s.done = 1;
    }

private:
    CState* m_state;
};

TEST_F(DeviceTableTest, TablesRefillUnderTheEngineLockWhileARealTimeSchedulerChangesThem)
{
    buildRoad();
    CDeviceTable* routerArp = inspect(router, QStringLiteral("ARP Table"));
    QPointer<CDeviceTable> natTable = inspect(router, QStringLiteral("NAT Table"));
    CDeviceTable* macTable = inspect(sw, QStringLiteral("MAC Table"));
    ASSERT_TRUE(routerArp && natTable && macTable);
    auto* vlans = dynamic_cast<Switching::CMacSwitcher*>(dynamic_cast<Device::CSwitch*>(sw)->getSwitcher())->getVlanManager();
    ASSERT_NE(vlans, nullptr);

    // Fills the five pointers in the order CState declares them; the counters and flags keep their
    // initial values. The check after it catches a port name that port() did not find.
    CChurn::CState state { arpOf(router), port(router, "FastEthernet0/0"), nat(), vlans->getVlan(1)->getMacTable(),
        port(sw, "FastEthernet0/1") };
    ASSERT_TRUE(state.arpPort && state.macPort);
    state.limit = 200;
    Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
    {
        Simulation::CEngineLock lock;
        (new CChurn(&state))->start();
    }
    // The first timer is started before the scheduler resumes.
    scheduler->resume();
    // The window's own refills, and the refreshes the engine posts from its thread, while it changes them.
    QElapsedTimer guard;
    guard.start();
    int refills = 0;
    // Ends when the last firing reports, or after 60 seconds so that a stalled scheduler fails the
    // test instead of hanging it. Handling events in each round delivers the refreshes posted from
    // the other thread.
    while (!state.done && guard.elapsed() < 60000) {
        QCoreApplication::processEvents();
        routerArp->updateTables();
        macTable->updateTables();
        // The final reset can close and delete this window during the loop, so its guard is asked
        // each time. The ARP and MAC windows are not closed by the run and are used through plain
        // pointers.
        if (!natTable.isNull())
            natTable->updateTables();
        ++refills;
    }
    // The engine tables are read directly below, without the lock, so the scheduler has to stop
    // changing them first.
    scheduler->pause();
    ASSERT_TRUE(state.done) << "the scheduler fired " << state.firings << " of " << state.limit;
    EXPECT_TRUE(state.onSchedulerThread);
    EXPECT_GT(refills, 0);

    // The reset on the scheduler's thread closed the NAT window on the GUI thread.
    runDeferredDeletes();
    EXPECT_TRUE(natTable.isNull());
    // Once it stands still, each window shows its table as it is.
    routerArp->updateTables();
    macTable->updateTables();
    Arp::CArpTable* arpTable = arpOf(router)->getTable();
    std::size_t arpRows = 0;
    for (unsigned i = 0; i < arpTable->getEntryCount(); ++i) {
        const Arp::CArpEntry* entry = arpTable->getEntryAt(i);
        EXPECT_TRUE(hasRow(routerArp, { text(entry->getIpAddress().toString()), text(entry->getMacAddress().toString()),
                                           text(entry->getPort()->getName()) }));
        ++arpRows;
    }
    // The loop proves that every entry has its row; the total proves that there are no others,
    // once the unanswered requests, which a router also lists, are counted in.
    EXPECT_EQ(rowsOf(routerArp).size(), arpRows + arpOf(router)->getPendingRequestCount());
    // Unlike the ARP check, this one expects the exact order too: VLAN by VLAN, and within each
    // the entries by index.
    Rows macRows;
    for (int i = 0; i < vlans->getVlanCount(); ++i) {
        const Switching::CMacTable* macs = vlans->getVlanAt(i)->getMacTable();
        for (int j = 0; j < macs->getEntryCount(); ++j)
            macRows.push_back({ QString::number(vlans->getVlanAt(i)->getNumber()),
                text(macs->getEntryAt(j)->getMacAddress().toString()), text(macs->getEntryAt(j)->getPort()->getName()) });
    }
    EXPECT_EQ(rowsOf(macTable), macRows);
}

TEST_F(DeviceTableTest, ATableOpensOnScreenBesideTheToolBoxWithItsCloseButtonAndEscapeClosesIt)
{
    buildRoad();
    window->resize(760, 560);
    window->move(0, 0);
    QCoreApplication::processEvents();
    // Converted to screen coordinates, because the geometry of a floating dock is given in them as
    // well.
    const QRect tools(window->toolBox()->mapToGlobal(QPoint(0, 0)), window->toolBox()->size());
    for (Device::CDevice* device : { router, pc1 }) {
        const QString choice = device == router ? QStringLiteral("NAT Table") : QString();
        SCOPED_TRACE(device->getName().toStdString());
        CDeviceTable* table = inspect(device, choice);
        ASSERT_NE(table, nullptr);
        auto* dock = qobject_cast<QDockWidget*>(table->parentWidget());
        ASSERT_NE(dock, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dock->isFloating());
        EXPECT_TRUE(dock->features().testFlag(QDockWidget::DockWidgetClosable));
        // The available area leaves out space the desktop reserves, such as a task bar. The frame
        // geometry is tested against it, so the title bar with the close button has to fit as
        // well.
        const QRect area = dock->screen()->availableGeometry();
        EXPECT_TRUE(area.contains(dock->frameGeometry())) << "off the screen";
        EXPECT_FALSE(dock->frameGeometry().intersects(tools))
            << "over the tool box " << dock->frameGeometry().x() << "," << dock->frameGeometry().y() << " "
            << dock->frameGeometry().width() << "x" << dock->frameGeometry().height() << " tools " << tools.x() << ","
            << tools.y() << " " << tools.width() << "x" << tools.height();
        // Every column is in view, the NAT table's five as the ARP table's three.
        QTreeWidget* list = table->CDeviceTblVW;
        // If the column widths together do not exceed the viewport, no column needs horizontal
        // scrolling to be seen.
        int columns = 0;
        for (int i = 0; i < list->columnCount(); ++i)
            columns += list->header()->sectionSize(i);
        EXPECT_LE(columns, list->viewport()->width());

        // Guards are taken before the key press, since the dock and table may be deleted by it and
        // the plain pointers would then dangle.
        const QPointer<QDockWidget> shown(dock);
        const QPointer<CDeviceTable> following(table);
        // The key goes to the list inside the window and not to the dock, so Escape has to work
        // from the widget the user is most likely in.
        QTest::keyClick(list, Qt::Key_Escape);
        runDeferredDeletes();
        EXPECT_TRUE(!shown || shown->isHidden());
        EXPECT_TRUE(!following || !following->isFollowing());
    }
}

TEST_F(DeviceTableTest, PictureOfTheRoutingTableWindowIsNotBlank)
{
    buildRoad();
    {
        Simulation::CEngineLock lock;
        routing()->addStaticRoute(
            new Routing::CStaticRoute(ip("192.168.2.0"), ip("255.255.255.0"), ip("10.0.0.2"), nullptr, 1));
    }
    CDeviceTable* table = inspect(router, QStringLiteral("Routing Table"));
    ASSERT_NE(table, nullptr);
    auto* dock = qobject_cast<QDockWidget*>(table->parentWidget());
    ASSERT_NE(dock, nullptr);
    dock->resize(460, 160);
    QCoreApplication::processEvents();
    const QImage shot = dock->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // An evenly filled window would give one colour or very few. Text, headers and borders bring
    // in more shades, so more than eight distinct pixel values serve as a sign that something was
    // drawn, without comparing against a stored picture.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_DEVICE_TABLE_SCREENSHOT"));
}

} // namespace DeviceTableCases
