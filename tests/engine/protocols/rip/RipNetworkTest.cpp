/*
 * Runs RIP on a simulated chain of three routers and checks what they learn, announce, hold down
 * and forget. The fixture boots, addresses and cables the devices but leaves RIP idle, so a test
 * chooses when the processes start and in what order they get their networks. Tests then move the
 * simulated clock and look at the result in the routing table, the RIP database or the console
 * text. Timing is the core of it: waits are chosen around the update, invalid, hold-down and flush
 * intervals. A few tests skip the network and hand packets straight to a process, or ask it for
 * the updates it would send.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/catalogue/steps/Rip.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "tests/support/InstalledSimulation.h"
#include "tests/support/WiredNetwork.h"

#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include <memory>
#include <string>

namespace RipNetworkCases {

namespace {

using Rip::CRipProcess;
using Rip::CRipRoutingEntry;
using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// What a router's table holds for a /24: "[distance/metric] via next hop", " possibly down" when so, or "none".
std::string routeText(Device::CRouter* router, const char* network, const char* mask = "255.255.255.0")
{
    // The cast result is used unchecked, so the router passed in must have a routing process of
    // this type.
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    const Routing::CRoutingNetwork* entry = routing->getRoutingTable()->findNetwork(ip(network), ip(mask));
    // A network that is absent and one left without entries both read as "none", so tests need not
    // tell them apart.
    if (!entry || entry->getEntryCount() == 0)
        return "none";
    const Routing::CRoutingEntry* route = entry->getEntryAt(0);
    return std::string(1, route->getType()) + " [" + std::to_string(route->getAdminDistance()) + "/"
        + std::to_string(route->getMetric()) + "] via " + route->getNextHop().toString()
        + (route->isPossiblyDown() ? " possibly down" : "");
}

// R1 (Fa0/0 10.0.0.1/24, Fa1/0 192.168.1.1/24) - R2 (Fa0/0 10.0.0.2/24, Fa1/0 10.0.1.1/24) -
// R3 (Fa0/0 10.0.1.2/24, Fa1/0 192.168.3.1/24), a PC on each LAN. RIP is not started yet.
class RipNetwork : public ::testing::Test
{
protected:
    // Must stay the first member: the device pointers below are initialised from it, and members
    // are initialised in the order they are declared.
    CWiredNetwork net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    Device::CRouter* r3 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R3");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CPc* pc2 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC2");
    Device::CPc* pc3 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC3");
    // Kept so that a test can pull this cable later.
    Link::CCopper* r3Lan = nullptr;

    void SetUp() override
    {
        for (Device::CRouter* router : { r1, r2, r3 }) {
            ASSERT_NE(router, nullptr);
            // A router has to finish booting before its ports are configured; the wait is in
            // simulated time and gives up after 60 seconds.
            ASSERT_TRUE(net.time.runUntilDone([router] { return !router->isBooting(); }, 60000));
            ASSERT_NE(rip(router), nullptr);
        }
        address(r1, "10.0.0.1", "192.168.1.1");
        address(r2, "10.0.0.2", "10.0.1.1");
        address(r3, "10.0.1.2", "192.168.3.1");
        ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "192.168.1.2", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc3, "FastEthernet", "192.168.3.2", "255.255.255.0"));
        ASSERT_NE(net.cable(r1, "FastEthernet0/0", r2, "FastEthernet0/0", true), nullptr);
        ASSERT_NE(net.cable(r2, "FastEthernet1/0", r3, "FastEthernet0/0", true), nullptr);
        ASSERT_NE(net.cable(pc1, "FastEthernet", r1, "FastEthernet1/0", true), nullptr);
        r3Lan = net.cable(pc3, "FastEthernet", r3, "FastEthernet1/0", true);
        ASSERT_NE(r3Lan, nullptr);
        // Gives the freshly cabled links a moment of simulated time to settle before a test starts
        // RIP.
        net.time.runFor(100);
    }

    // Gives null when the router has no such process; SetUp asserts against that once, so the
    // tests use the result directly.
    static CRipProcess* rip(Device::CRouter* router) { return dynamic_cast<CRipProcess*>(router->getRipProcess()); }
    static void address(Device::CRouter* router, const char* first, const char* second)
    {
        // A fatal assertion in this helper leaves the helper alone; SetUp carries on, and the test
        // has still been marked as failed.
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", first, "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet1/0", second, "255.255.255.0"));
        router->getPort("FastEthernet0/0")->setPower(true);
        router->getPort("FastEthernet1/0")->setPower(true);
    }
    void startVersion2()
    {
        // The process starts before it gets its networks here; the opposite order has a test of
        // its own.
        for (Device::CRouter* router : { r1, r2, r3 }) {
            rip(router)->start();
            rip(router)->setVersion(2);
        }
        rip(r1)->addNetwork(ip("10.0.0.0"));
        rip(r1)->addNetwork(ip("192.168.1.0"));
        rip(r2)->addNetwork(ip("10.0.0.0"));
        rip(r3)->addNetwork(ip("10.0.0.0"));
        rip(r3)->addNetwork(ip("192.168.3.0"));
    }
    CRipRoutingEntry* databaseRoute(Device::CRouter* router, const char* network)
    {
        // Looks for a /24 and nothing else, so a summary or a default route needs
        // findDatabaseEntry. Fetch the pointer again after running the clock past a flush, since
        // the entry leaves the database then.
        const Routing::CNetworkRoutes* entry = rip(router)->findDatabaseEntry(ip(network), ip("255.255.255.0"));
        return entry && entry->getRouteCount() > 0 ? static_cast<CRipRoutingEntry*>(entry->getRouteAt(0)) : nullptr;
    }
    static std::string screen(Device::CRouter* router, bool clear = true)
    {
        auto* line = dynamic_cast<CommandSet::CConsoleLine*>(router->getLineAt(0));
        const std::string text = line ? line->getScreenText() : std::string();
        if (line && clear)
            line->setScreenText(std::string());
        return text;
    }
};

TEST_F(RipNetwork, ANewProcessIsIdleWithTheDefaults)
{
    CRipProcess* process = rip(r1);
    EXPECT_FALSE(process->isRunning());
    // Version 0 means that none was configured. Such a process sends version 1 to the broadcast
    // address, as the port text and the update destination below show.
    EXPECT_EQ(process->getVersion(), 0);
    EXPECT_TRUE(process->isAutoSummary());
    EXPECT_EQ(process->getAdminDistance(), 120);
    EXPECT_EQ(process->getUpdateInterval(), 30000u);
    EXPECT_EQ(process->getInvalidInterval(), 180000u);
    EXPECT_EQ(process->getHolddownInterval(), 180000u);
    EXPECT_EQ(process->getFlushInterval(), 240000u);
    EXPECT_EQ(process->getMaximumPaths(), 4);
    EXPECT_EQ(process->getProtocolType(), 0);
    EXPECT_EQ(r1->getProcess<CRipProcess>(), process);
    EXPECT_EQ(process->getUpdateDestination(), CIpAddress::broadcastAddress());

    // Networks keep classful, sorted and unique; an idle process only remembers them.
    process->start();
    process->addNetwork(ip("172.16.5.1"));
    process->addNetwork(ip("10.1.2.3"));
    process->addNetwork(ip("10.0.0.0"));
    ASSERT_EQ(process->getNetworkCount(), 2);
    EXPECT_EQ(process->getNetworkAt(0), ip("10.0.0.0"));
    EXPECT_EQ(process->getNetworkAt(1), ip("172.16.0.0"));
    EXPECT_TRUE(process->hasNetwork(ip("10.200.0.1")));
    EXPECT_EQ(process->getInterfaceCount(), 1); // Fa0/0 in 10.0.0.0
    auto* fa00 = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet0/0"));
    EXPECT_EQ(fa00->getRipSendVersionText(), std::string("1"));
    process->setVersion(2);
    // Choosing a version on the process reaches the ports already in RIP, for sending and for
    // receiving, and moves updates from broadcast to multicast.
    EXPECT_TRUE(fa00->hasRipSendVersion(2));
    EXPECT_TRUE(fa00->hasRipReceiveVersion(2));
    EXPECT_FALSE(fa00->hasRipReceiveVersion(1));
    EXPECT_EQ(process->getUpdateDestination(), ip("224.0.0.9"));

    // "no router rip" forgets everything.
    process->stop();
    // Stopping clears the configuration along with the routes, so a test that restarts a process
    // must set the version and the networks again.
    EXPECT_EQ(process->getNetworkCount(), 0);
    EXPECT_EQ(process->getInterfaceCount(), 0);
    EXPECT_EQ(process->getDatabaseEntryCount(), 0);
    EXPECT_EQ(process->getVersion(), 0);
}

TEST_F(RipNetwork, TheUpdateTimerComesBetween85And100PercentOfTheInterval)
{
    CRipProcess* process = rip(r1);
    // Each restart sets the timer anew, so twenty rounds sample the range instead of trusting one
    // value. 85 percent of 30000 ms is 25500 ms; the upper bound leaves 4 ms above the full
    // interval.
    for (int i = 0; i < 20; ++i) {
        process->stop();
        process->start();
        ASSERT_TRUE(process->isUpdateTimerRunning());
        EXPECT_GE(process->getUpdateRemaining(), 25500u);
        EXPECT_LE(process->getUpdateRemaining(), 30004u);
    }
}

TEST_F(RipNetwork, LargeTimersStay64BitForTheUpdateAndTheRoutes)
{
    startVersion2();
    net.time.runFor(35000);
    ASSERT_NE(databaseRoute(r1, "10.0.1.0"), nullptr);
    // "timers basic 4294967295 ..." in milliseconds: far past 32 bits.
    const std::uint64_t big = 4294967295ull * 1000ull;
    // The timers are set while the process is stopped, so start() already uses them for the first
    // update. Version and network have to be given again because stop() dropped them.
    rip(r1)->stop();
    rip(r1)->setTimers(big, big, big, big);
    rip(r1)->start();
    rip(r1)->setVersion(2);
    rip(r1)->addNetwork(ip("10.0.0.0"));
    // 85 percent of 4294967295000 ms is 3650722200750 ms. Cut to 32 bits the interval would be
    // 4294966296 ms, about 49.7 days, and this bound would fail.
    EXPECT_GE(rip(r1)->getUpdateRemaining(), big * 85 / 100);
    // R2 still runs on 30-second timers, so R1 learns the route from it within this time although
    // R1's own next update is ages away.
    net.time.runFor(35000);
    CRipRoutingEntry* learned = databaseRoute(r1, "10.0.1.0");
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->getInvalidInterval(), big);
    // At most 35 seconds can have passed since the route was learned, so a margin of 60 seconds is
    // enough.
    EXPECT_GT(learned->getInvalidRemaining(), big - 60000);
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "R [120/1] via 10.0.0.2");
}

TEST_F(RipNetwork, RoutersConvergePrintTheDebugLinesAndAgeOutALanNoLongerAnnounced)
{
    startVersion2();
    // 30004 ms is the upper bound of the update timer, so the first periodic updates are out by
    // now. R3's LAN has metric 1 at R2 and 2 at R1, one more for each router passed.
    net.time.runFor(30004);
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "R [120/1] via 10.0.0.2");
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    EXPECT_EQ(routeText(r3, "192.168.1.0"), "R [120/2] via 10.0.1.1");
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "R [120/1] via 10.0.1.2");
    // The learned route is one object in the database and the table.
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(r1->getRoutingProcess());
    // Compares pointers, not contents: a change RIP makes to its database route must show in the
    // routing table without being copied over.
    EXPECT_EQ(routing->getRoutingTable()->findNetwork(ip("192.168.3.0"), ip("255.255.255.0"))->getEntryAt(0),
        databaseRoute(r1, "192.168.3.0"));

    rip(r1)->setDebug(true);
    // Throws away the text printed so far, so that the next read holds debug lines alone.
    screen(r1);
    net.time.runFor(31000);
    const std::string text = screen(r1);
    EXPECT_NE(text.find("RIP: sending  v2 update to 224.0.0.9 via FastEthernet0/0 (10.0.0.1)\n"
                        "RIP: build update entries\n"
                        "      192.168.1.0/24 via 0.0.0.0, metric 1, tag 0\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("RIP: received v2 update from 10.0.0.2 on FastEthernet0/0\n"
                        "      10.0.1.0/24 via 0.0.0.0 in 1 hops\n"
                        "      192.168.3.0/24 via 0.0.0.0 in 2 hops\n"),
        std::string::npos)
        << text;
    rip(r1)->setDebug(false);

    // Every hold-down has ended; R3 stops announcing its LAN, without a word.
    net.time.runFor(180000);
    CRipRoutingEntry* atR2 = databaseRoute(r2, "192.168.3.0");
    ASSERT_NE(atR2, nullptr);
    EXPECT_FALSE(atR2->isInHoldDown());
    rip(r3)->removeNetwork(ip("192.168.3.0"));
    // The remaining time is turned into an absolute moment before the clock moves, so the checks
    // can sit 5 ms on either side of it. R3 no longer announces the LAN, so nothing restarts R2's
    // invalid timer.
    const std::uint64_t invalidAt = net.time.now() + atR2->getInvalidRemaining();
    net.time.runUntil(invalidAt - 5);
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "R [120/1] via 10.0.1.2");
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    net.time.runUntil(invalidAt + 5);
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "R [120/16] via 10.0.1.2 possibly down");
    // No triggered update: R1 hears of it only with R2's next periodic update.
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    // The flush timer starts when the route becomes invalid, not when it was last heard. A silent
    // loss thus takes 180 s to turn possibly down and another 240 s to disappear, 420 s after the
    // last update.
    const std::uint64_t flushAt = net.time.now() + databaseRoute(r2, "192.168.3.0")->getFlushRemaining();
    EXPECT_GE(flushAt - invalidAt, 240000u - 5);
    EXPECT_LE(flushAt - invalidAt, 240000u + 5);
    // Read before the clock runs on, because sending the update sets the timer again; the extra 10
    // ms leave time for delivery to R1.
    const std::uint64_t nextUpdate = net.time.now() + rip(r2)->getUpdateRemaining();
    net.time.runUntil(nextUpdate + 10);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/16] via 10.0.0.2 possibly down");
    CRipRoutingEntry* atR1 = databaseRoute(r1, "192.168.3.0");
    ASSERT_NE(atR1, nullptr);
    // Unreachable through its only next hop: R1's flush timer runs from now.
    EXPECT_FALSE(atR1->isInvalidTimerRunning());
    ASSERT_TRUE(atR1->isFlushTimerRunning());
    // The 20 ms of slack cover the delivery time and the 10 ms run past R2's update.
    EXPECT_GE(atR1->getFlushRemaining(), 240000u - 20);
    const std::uint64_t r1FlushAt = net.time.now() + atR1->getFlushRemaining();

    net.time.runUntil(flushAt - 5);
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "R [120/16] via 10.0.1.2 possibly down");
    net.time.runUntil(flushAt + 5);
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "none");
    EXPECT_EQ(rip(r2)->findDatabaseEntry(ip("192.168.3.0"), ip("255.255.255.0")), nullptr);
    // R1 forgets the LAN later than R2, because its flush timer began with R2's update and not
    // when R2's route became invalid.
    net.time.runUntil(r1FlushAt + 10);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "none");
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "R [120/1] via 10.0.0.2");
}

// A pulled LAN is a port whose line went down: R3 announces the LAN unreachable at once, R2 passes it on, and
// each of them forgets it when its flush timer ends.
TEST_F(RipNetwork, APulledLanIsPoisonedAtOnceAndFlushedWhenItsFlushTimerEnds)
{
    startVersion2();
    // Up to about 30 s to learn the routes and 180 s of hold-down make 210 s; one second more and
    // no route is still held down when the cable is pulled.
    net.time.runFor(211000);
    ASSERT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    net.network.removeLink(r3Lan);
    net.time.runFor(100);
    // R3's own connected network is removed outright, while the routers that learned it keep it
    // with metric 16 until the flush.
    EXPECT_EQ(rip(r3)->findDatabaseEntry(ip("192.168.3.0"), ip("255.255.255.0")), nullptr);
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "R [120/16] via 10.0.1.2 possibly down");
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/16] via 10.0.0.2 possibly down");
    for (Device::CRouter* router : { r1, r2 }) {
        SCOPED_TRACE(router->getName().toStdString());
        CRipRoutingEntry* poisoned = databaseRoute(router, "192.168.3.0");
        ASSERT_NE(poisoned, nullptr);
        // A poisoned route skips the invalid stage: hold-down and flush run from the moment the
        // bad news arrives, so it lives 240 s and not 420 s.
        EXPECT_TRUE(poisoned->isHoldDownTimerRunning());
        EXPECT_FALSE(poisoned->isInvalidTimerRunning());
        EXPECT_GE(poisoned->getFlushRemaining(), 240000u - 100);
        EXPECT_LE(poisoned->getFlushRemaining(), 240000u + 5);
    }
    // The periodic updates in between carry it with metric 16 and bring nothing back.
    net.time.runFor(239000);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/16] via 10.0.0.2 possibly down");
    net.time.runFor(1000);
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "none");
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "none");
    EXPECT_EQ(rip(r1)->findDatabaseEntry(ip("192.168.3.0"), ip("255.255.255.0")), nullptr);
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "R [120/1] via 10.0.0.2");
}

// Networks an activity or a configuration read back gives before the process starts are announced once it
// runs, as if they had come after; on R2 the process starts first and its network comes later.
TEST_F(RipNetwork, NetworksAddedBeforeTheProcessStartsAreAnnouncedOnceItRuns)
{
    rip(r1)->addNetwork(ip("10.0.0.0"));
    rip(r1)->addNetwork(ip("192.168.1.0"));
    rip(r3)->addNetwork(ip("10.0.0.0"));
    rip(r3)->addNetwork(ip("192.168.3.0"));
    // Running the clock before start() shows that remembered networks alone bring no port into
    // RIP.
    net.time.runFor(1000);
    EXPECT_EQ(rip(r1)->getInterfaceCount(), 0); // idle: only remembered
    rip(r1)->start();
    rip(r2)->start();
    rip(r2)->addNetwork(ip("10.0.0.0"));
    rip(r3)->start();
    EXPECT_EQ(rip(r1)->getInterfaceCount(), 2);
    EXPECT_EQ(rip(r3)->getInterfaceCount(), 2);
    net.time.runFor(30004);
    // No version is set in this test, so updates go out as version 1 without masks, and the routes
    // must still be found as /24.
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "R [120/1] via 10.0.0.2");
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    EXPECT_EQ(routeText(r3, "192.168.1.0"), "R [120/2] via 10.0.1.1");
    EXPECT_EQ(routeText(r2, "192.168.3.0"), "R [120/1] via 10.0.1.2");
}

TEST_F(RipNetwork, NoRouterRipWithdrawsEveryLearnedRoute)
{
    startVersion2();
    net.time.runFor(30004);
    ASSERT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    rip(r1)->setAdminDistance(99);
    // The new distance reaches routes already in the table at once, with no update needed.
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [99/2] via 10.0.0.2");
    rip(r1)->stop();
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "none");
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "none");
    // Stopping also puts the administrative distance back from 99 to its default.
    EXPECT_EQ(rip(r1)->getAdminDistance(), 120);
    net.time.runFor(60000); // R2's updates reach no RIP on R1 any more
    EXPECT_EQ(routeText(r1, "10.0.1.0"), "none");
}

TEST_F(RipNetwork, WithdrawingADefaultThatWasNeverOriginatedChangesNothing)
{
    startVersion2();
    net.time.runFor(30004);
    // The count is taken first so that withdrawing something absent can be seen to add and remove
    // nothing.
    const int entries = rip(r1)->getDatabaseEntryCount();
    rip(r1)->setDefaultInformationOriginate(false);
    EXPECT_EQ(rip(r1)->getDatabaseEntryCount(), entries);
    rip(r1)->removeRouteOf(ip("172.16.0.0"), ip("255.255.0.0"), true);
    EXPECT_EQ(rip(r1)->getDatabaseEntryCount(), entries);
    rip(r1)->setDefaultInformationOriginate(true);
    // 100 ms is far shorter than an update interval, so the default route has to travel in an
    // update sent on the change.
    net.time.runFor(100);
    EXPECT_EQ(routeText(r2, "0.0.0.0", "0.0.0.0"), "R [120/1] via 10.0.0.1");
    rip(r1)->setDefaultInformationOriginate(false);
    EXPECT_EQ(rip(r1)->findDatabaseEntry(CIpAddress(0u), CIpAddress(0u)), nullptr);
}

TEST_F(RipNetwork, AnAddressChangeOnADownPortDoesNotJoinRip)
{
    startVersion2();
    rip(r1)->addNetwork(ip("172.16.0.0"));
    auto* serial = dynamic_cast<Port::CRouterPort*>(r1->getPort("Serial2/0"));
    ASSERT_NE(serial, nullptr);
    // Nothing is cabled to this serial port, so it stays down even with an address inside a
    // configured network.
    ASSERT_FALSE(serial->isProtocolUp());
    ASSERT_TRUE(CWiredNetwork::setAddress(r1, "Serial2/0", "172.16.0.1", "255.255.0.0"));
    net.time.runFor(100);
    EXPECT_FALSE(rip(r1)->hasInterface(serial));
    EXPECT_EQ(rip(r1)->findDatabaseEntry(ip("172.16.0.0"), ip("255.255.0.0")), nullptr);
    net.time.runFor(31000);
    EXPECT_EQ(routeText(r2, "172.16.0.0", "255.255.0.0"), "none");
}

TEST_F(RipNetwork, ARestoredTableHoldsRipsOwnRoutesWhichStillAgeOut)
{
    startVersion2();
    net.time.runFor(30004);
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(r1->getRoutingProcess());
    std::unique_ptr<Routing::CRoutingTable> saved = routing->getRoutingTable()->snapshot();
    routing->replaceTable(*saved);
    // The snapshot is destroyed before anything is checked, so a table that still pointed into it
    // would be caught here.
    saved.reset();
    CRipRoutingEntry* live = databaseRoute(r1, "192.168.3.0");
    ASSERT_NE(live, nullptr);
    // Replacing the table must put RIP's own live objects back in place of the copies. The timers
    // belong to those, and a copied entry would stay in the table for good.
    EXPECT_EQ(routing->getRoutingTable()->findNetwork(ip("192.168.3.0"), ip("255.255.255.0"))->getEntryAt(0), live);
    // Silence R2: the restored route must still go when its timers run out.
    rip(r2)->stop();
    // Enough for the worst case: the full 180 s until the route is invalid, 240 s until it is
    // flushed and a second to spare.
    net.time.runFor(180000 + 240000 + 1000);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "none");
}

TEST_F(RipNetwork, ASnapshotFromAnotherThreadWhileRoutesChangeTakesTheEngineLockFirst)
{
    // The thread-sanitizer check (scripts/tsan.sh) reports a lock-order inversion here if a snapshot took the
    // table's lock before the engine lock that cloning a RIP route takes.
    startVersion2();
    net.time.runFor(30004);
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(r1->getRoutingProcess());
    ASSERT_NE(databaseRoute(r1, "192.168.3.0"), nullptr);
    // Atomic because the reader sets it while this thread polls it.
    std::atomic<bool> done { false };
    std::thread reader([&] {
        for (int i = 0; i < 200; ++i)
            EXPECT_NE(routing->getRoutingTable()->snapshot(), nullptr);
        done = true;
    });
    // Meanwhile routes go and come on this thread: a LAN port switched off and on again, and RIP's updates.
    Port::CPort* lan = r1->getPort("FastEthernet1/0");
    // Keeps changing routes until the reader has finished, so that the two really overlap. Even
    // rounds switch the port off and odd ones on.
    for (int i = 0; !done; ++i) {
        {
            // The lock covers only the port change and is released before the clock runs, so the
            // reader gets its turns.
            Simulation::CEngineLock engine;
            lan->setPower(i % 2 == 1);
        }
        net.time.runFor(50);
    }
    // The reader uses the routing process of this fixture, so it must end before the test does;
    // destroying a thread that was not joined would end the program.
    reader.join();
}

TEST_F(RipNetwork, ADatagramOnPort520WithoutARipMessageIsDroppedWithAStep)
{
    startVersion2();
    net.time.runFor(30004);
    const int entries = rip(r2)->getDatabaseEntryCount();
    Port::CPort* fa00 = r2->getPort("FastEthernet0/0");
    Traffic::CPdu empty;
    Param::CUdpParam param(ip("10.0.0.1"), ip("10.0.0.2"), 520, 520);
    Traffic::CFrameInstance frame(nullptr, r2, nullptr, nullptr, nullptr, fa00, 0);
    // The source address and both ports are right, so the payload, a plain PDU, is the sole reason
    // for the refusal.
    EXPECT_FALSE(rip(r2)->processReceive(&empty, fa00, &param, nullptr, &frame));
    ASSERT_EQ(frame.getDecisionCount(), 1);
    // Steps are compared by the address of their catalogue entry, not by their text.
    EXPECT_EQ(frame.getDecisionAt(0)->getNode(), &Catalogue::Rip::CRipProcess_wrong_version);
    EXPECT_TRUE(frame.isDropped());
    EXPECT_EQ(rip(r2)->getDatabaseEntryCount(), entries);

    // A real response from a stranger outside the port's subnet is dropped too.
    Rip::CRipPacket response(2);
    response.setCommand(Rip::CRipPacket::kResponse);
    response.addRoute(new Rip::CRipRoutePacket(2, 0, ip("172.20.0.0"), ip("255.255.0.0"), CIpAddress(0u), 1));
    Param::CUdpParam stranger(ip("10.9.9.9"), ip("10.0.0.2"), 520, 520);
    Traffic::CFrameInstance second(nullptr, r2, nullptr, nullptr, nullptr, fa00, 0);
    EXPECT_FALSE(rip(r2)->processReceive(&response, fa00, &stranger, nullptr, &second));
    EXPECT_EQ(second.getDecisionAt(0)->getNode(), &Catalogue::Rip::CRipProcess_not_direct_connect);
    EXPECT_EQ(rip(r2)->getDatabaseEntryCount(), entries);
    // From the neighbour it is learned, with metric 17 entries skipped.
    response.addRoute(new Rip::CRipRoutePacket(2, 0, ip("172.21.0.0"), ip("255.255.0.0"), CIpAddress(0u), 17));
    // A new frame instance per delivery keeps the recorded steps and the dropped state of one case
    // out of the next.
    Traffic::CFrameInstance third(nullptr, r2, nullptr, nullptr, nullptr, fa00, 0);
    EXPECT_TRUE(rip(r2)->processReceive(&response, fa00, &param, nullptr, &third));
    // Metric 1 in the message stays 1 in the table, because the sender has already counted the
    // hop. Metric 17 lies beyond RIP's infinity of 16, so that entry is passed over without losing
    // the rest of the message.
    EXPECT_EQ(routeText(r2, "172.20.0.0", "255.255.0.0"), "R [120/1] via 10.0.0.1");
    EXPECT_EQ(routeText(r2, "172.21.0.0", "255.255.0.0"), "none");
}

TEST_F(RipNetwork, UpdatesSplitTheHorizonSummariseAndHoldAtMost25Entries)
{
    startVersion2();
    net.time.runFor(30004);
    CRipProcess* process = rip(r1);
    auto* fa00 = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet0/0"));
    auto* fa10 = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet1/0"));
    for (int i = 0; i < 30; ++i)
        process->addLocalNetwork(ip(("10.2." + std::to_string(i) + ".0").c_str()), ip("255.255.255.0"), fa10, 1);
    const auto entriesOf = [](const std::vector<Rip::CRipPacket*>& messages) {
        std::vector<std::string> out;
        for (Rip::CRipPacket* message : messages) {
            for (int i = 0; i < message->getRouteCount(); ++i) {
                const Rip::CRipRoutePacket* entry = message->getRouteAt(i);
                out.push_back(entry->getNetwork().toString() + "/" + std::to_string(entry->getSubnetMask().getMaskBits())
                    + " " + std::to_string(entry->getMetric()) + " " + entry->getNextHop().toString());
            }
            delete message;
        }
        return out;
    };
    // Version 2 with auto-summary off: every subnet with its mask, none of those learned on the port itself.
    process->setAutoSummary(false);
    std::vector<Rip::CRipPacket*> messages = process->buildUpdatePackets(nullptr, fa00, nullptr);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->getRouteCount(), 25);
    EXPECT_EQ(messages[1]->getRouteCount(), 6);
    std::vector<std::string> entries = entriesOf(messages);
    // Entries come in address order and name the sending port's own address as next hop.
    EXPECT_EQ(entries.front(), "10.2.0.0/24 1 10.0.0.1");
    EXPECT_EQ(entries.back(), "192.168.1.0/24 1 10.0.0.1");
    for (const std::string& entry : entries)
        EXPECT_EQ(entry.find("192.168.3.0"), std::string::npos) << entry;
    // Out of the other major network they summarise to 10.0.0.0/8.
    process->setAutoSummary(true);
    entries = entriesOf(process->buildUpdatePackets(nullptr, fa10, nullptr));
    EXPECT_EQ(entries, (std::vector<std::string> { "10.0.0.0/8 1 192.168.1.1", "192.168.3.0/24 3 192.168.1.1" }));
    // Version 1: no masks, no next hop.
    process->setVersion(1);
    entries = entriesOf(process->buildUpdatePackets(nullptr, fa10, nullptr));
    // A version 1 entry has no mask field in use, so the mask reads as zero bits and prints as
    // "/0".
    EXPECT_EQ(entries, (std::vector<std::string> { "10.0.0.0/0 1 0.0.0.0", "192.168.3.0/0 3 0.0.0.0" }));
    // Only the whole-table request is answered.
    std::unique_ptr<Rip::CRipPacket> request(Rip::CRipPacket::wholeTableRequest(1));
    EXPECT_EQ(entriesOf(process->buildUpdatePackets(request.get(), fa10, nullptr)).size(), 2u);
    request->getRouteAt(0)->setAddressFamily(2);
    // With a family set, the entry asks for one network instead of the whole table, and the answer
    // is an empty list.
    EXPECT_TRUE(process->buildUpdatePackets(request.get(), fa10, nullptr).empty());
}

TEST_F(RipNetwork, HoldDownIgnoresWorseNewsFromTheSameNeighbour)
{
    startVersion2();
    net.time.runFor(30004);
    Port::CPort* fa00 = r1->getPort("FastEthernet0/0");
    // Delivers a response as if R2 had sent it, without running the clock. R2's real updates
    // therefore cannot restore metric 2 between two calls. The null frame shows that a message is
    // also processed when no event is recorded.
    const auto hear = [&](unsigned int metric) {
        Rip::CRipPacket response(2);
        response.setCommand(Rip::CRipPacket::kResponse);
        response.addRoute(
            new Rip::CRipRoutePacket(2, 0, ip("192.168.3.0"), ip("255.255.255.0"), CIpAddress(0u), metric));
        Param::CUdpParam param(ip("10.0.0.2"), ip("224.0.0.9"), 520, 520);
        rip(r1)->processReceive(&response, fa00, &param, nullptr, nullptr);
    };
    // A newly learned route starts out held down, so metric 5 cannot replace metric 2 at first.
    ASSERT_TRUE(databaseRoute(r1, "192.168.3.0")->isInHoldDown());
    hear(5);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    // One second longer than the 180 s hold-down.
    net.time.runFor(181000);
    ASSERT_FALSE(databaseRoute(r1, "192.168.3.0")->isInHoldDown());
    hear(5);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/5] via 10.0.0.2");
    // Accepting the worse metric starts a new hold-down, which is why 7 is ignored right after 5
    // was taken.
    EXPECT_TRUE(databaseRoute(r1, "192.168.3.0")->isHoldDownTimerRunning());
    hear(7);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/5] via 10.0.0.2");
    // Better news still applies.
    hear(2);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
}

TEST_F(RipNetwork, APassivePortSendsNoUpdatesAndAVersion1ProcessIgnoresVersion2)
{
    startVersion2();
    net.time.runFor(30004);
    // A passive port stops sending but goes on listening, as the received line further down
    // confirms.
    dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet0/0"))->setRipPassive(true);
    rip(r1)->setDebug(true);
    screen(r1);
    net.time.runFor(31000);
    std::string text = screen(r1);
    // "via" appears with the port name in lines about sending, while received updates say "on
    // FastEthernet0/0", so this search does not trip over them.
    EXPECT_EQ(text.find("via FastEthernet0/0"), std::string::npos) << text;
    EXPECT_NE(text.find("RIP: sending  v2 update to 224.0.0.9 via FastEthernet1/0 (192.168.1.1)"), std::string::npos)
        << text;
    EXPECT_NE(text.find("RIP: received v2 update from 10.0.0.2 on FastEthernet0/0"), std::string::npos) << text;
    rip(r1)->setVersion(1);
    // Empties the screen so that the ignored-packet line must come from after the change to
    // version 1.
    screen(r1);
    net.time.runFor(31000);
    text = screen(r1);
    EXPECT_NE(text.find("RIP: ignored v2 packet from 10.0.0.2 (illegal version)\n"), std::string::npos) << text;
}

TEST_F(RipNetwork, APortGoingDownPoisonsItsRoutesAndAnAddressChangeMovesThePort)
{
    startVersion2();
    net.time.runFor(30004);
    ASSERT_EQ(routeText(r3, "192.168.1.0"), "R [120/2] via 10.0.1.1");
    // While R3 holds its route down, worse news is ignored; afterwards it is taken at once.
    ASSERT_TRUE(databaseRoute(r3, "192.168.1.0")->isInHoldDown());
    net.time.runFor(181000);
    // R2's link to R1 goes down: what it learned there is poisoned and announced to R3 at once.
    r2->getPort("FastEthernet0/0")->setPower(false);
    net.time.runFor(100);
    CRipRoutingEntry* poisoned = databaseRoute(r2, "192.168.1.0");
    ASSERT_NE(poisoned, nullptr);
    // The learned route stays in the database with metric 16, while the connected network of the
    // same port, checked below, is removed at once.
    EXPECT_EQ(poisoned->getMetric(), 16u);
    EXPECT_TRUE(poisoned->isPossiblyDown());
    EXPECT_TRUE(poisoned->isHoldDownTimerRunning());
    EXPECT_EQ(rip(r2)->findDatabaseEntry(ip("10.0.0.0"), ip("255.255.255.0")), nullptr);
    EXPECT_FALSE(rip(r2)->hasInterface(dynamic_cast<Port::CRouterPort*>(r2->getPort("FastEthernet0/0"))));
    EXPECT_EQ(routeText(r3, "192.168.1.0"), "R [120/16] via 10.0.1.1 possibly down");

    // R3's LAN moves into a network RIP does not run: it leaves RIP and its old network is gone.
    ASSERT_TRUE(CWiredNetwork::setAddress(r3, "FastEthernet1/0", "172.30.0.1", "255.255.0.0"));
    net.time.runFor(100);
    auto* lan = dynamic_cast<Port::CRouterPort*>(r3->getPort("FastEthernet1/0"));
    EXPECT_FALSE(rip(r3)->hasInterface(lan));
    EXPECT_EQ(rip(r3)->findDatabaseEntry(ip("192.168.3.0"), ip("255.255.255.0")), nullptr);
    // Back into a configured network, on a running line: it joins at once.
    rip(r3)->addNetwork(ip("172.30.0.0"));
    // No clock runs between addNetwork and this check: a port that is up joins during the call
    // itself.
    EXPECT_TRUE(rip(r3)->hasInterface(lan));
    ASSERT_TRUE(CWiredNetwork::setAddress(r3, "FastEthernet1/0", "192.168.3.1", "255.255.255.0"));
    net.time.runFor(100);
    EXPECT_TRUE(rip(r3)->hasInterface(lan));
    EXPECT_NE(rip(r3)->findDatabaseEntry(ip("192.168.3.0"), ip("255.255.255.0")), nullptr);
    EXPECT_EQ(rip(r3)->findDatabaseEntry(ip("172.30.0.0"), ip("255.255.0.0")), nullptr);
}

// Real-time mode shows no event, so an update travels without one; simulation mode records each hop with its
// steps.
TEST_F(RipNetwork, UpdatesCarryEventsOnlyInSimulationMode)
{
    ::Test::CInstalledSimulation ownSimulation;
    Simulation::CSimulation& simulation = ownSimulation.simulation;
    startVersion2();
    net.time.runFor(35000);
    ASSERT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    // 35 seconds of updates have passed in real-time mode without a single registered frame.
    EXPECT_EQ(simulation.getRegisteredFrameInstanceCount(), 0);

    for (const bool simulating : { false, true }) {
        SCOPED_TRACE(simulating);
        simulation.setSimulationMode(simulating);
        // Remembers where the event list ends, so that countSteps looks just at what this round
        // adds.
        const int events = simulation.getAllEvents().getCount();
        rip(r2)->sendPeriodicUpdate();
        // Has to be checked before the clock runs, while the update is still on its way.
        EXPECT_EQ(simulation.getRegisteredFrameInstanceCount() > 0, simulating) << "the frames on the cables";
        net.time.runFor(100);
        // R2 sends out of both of its ports; R1 and R3 each examine what came.
        EXPECT_EQ(::Test::countSteps(simulation, events, Catalogue::Rip::CRipProcess_rip_update_outport),
            simulating ? 2 : 0);
        EXPECT_EQ(::Test::countSteps(simulation, events, Catalogue::Rip::CRipProcess_rip_response_examined),
            simulating ? 2 : 0);
    }
    // Back in real-time mode the routes must be unchanged, so recording events had no effect on
    // the routing itself.
    simulation.setSimulationMode(false);
    net.time.runFor(1000);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    EXPECT_EQ(routeText(r3, "192.168.1.0"), "R [120/2] via 10.0.1.1");
}

} // namespace

// R3's LAN shut as in the guide's RIP lab, the clock driven as the program's windows and scripts drive it:
// by the scheduler's own advances, of the whole span at once or of a few seconds each. Every way R1 still
// holds the LAN possibly down 237 s after the cut, has flushed it 243 s after, and learns it back at once
// when the port comes up again.
class RipNetworkAdvances : public RipNetwork, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
    void advanceBy(std::uint32_t span)
    {
        // Condition, step and body work from the same value of done, so the pieces add up to
        // exactly the span. A span of 6000 with a step of 5000 gives 5000 and then 1000; with
        // 400000 it is a single advance of 6000. A step of zero would never finish.
        for (std::uint32_t done = 0; done < span; done += std::min(GetParam(), span - done))
            net.time.advance(std::min(GetParam(), span - done));
    }
};

TEST_P(RipNetworkAdvances, AShutLanIsFlushedFourMinutesAfterTheCutHoweverTheClockIsAdvanced)
{
    startVersion2();
    advanceBy(120000);
    ASSERT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
    const std::uint64_t cut = net.time.now();
    r3->getPort("FastEthernet1/0")->setPower(false);
    advanceBy(237000);
    // The clock must land on the exact millisecond whatever the step, or the two checks around the
    // flush time would mean different things for different steps.
    EXPECT_EQ(net.time.now(), cut + 237000);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/16] via 10.0.0.2 possibly down");
    // Takes the total to 243 s after the cut, 3 s past the 240 s flush time, as the check before
    // lay 3 s short of it.
    advanceBy(6000);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "none");
    r3->getPort("FastEthernet1/0")->setPower(true);
    // One second is far below the shortest update delay of 25.5 s, so the LAN has to come back
    // through updates sent on the change.
    advanceBy(1000);
    EXPECT_EQ(routeText(r1, "192.168.3.0"), "R [120/2] via 10.0.0.2");
}

// 400000 is longer than any span used above, so that case makes one jump per call, while 1000
// makes the most steps. The lambda puts the step into the test name, as in "5000ms", so a failure
// tells which one broke.
INSTANTIATE_TEST_SUITE_P(Steps, RipNetworkAdvances, ::testing::Values(400000u, 60000u, 30000u, 5000u, 1000u),
    [](const ::testing::TestParamInfo<std::uint32_t>& info) { return std::to_string(info.param) + "ms"; });

} // namespace RipNetworkCases
