#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/RouterGrid.h"
#include "tests/support/SteppedRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace NetworkChangeCases {

namespace {

using Test::CRouterGrid;
using Test::CWiredNetwork;

CIpAddress ip(const std::string& text)
{
    return CIpAddress(text);
}

Eigrp::CEigrpProcess* eigrp(Device::CRouter* router)
{
    auto* main = dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess());
    return main ? main->findProcess(100) : nullptr;
}

void startEigrp(CRouterGrid& grid)
{
    for (Device::CRouter* router : grid.routers) {
        auto* main = dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess());
        ASSERT_TRUE(main->addProcess(100));
        eigrp(router)->addNetwork(CIpNetwork(ip("10.0.0.0"), ip("0.255.255.255")));
    }
}

// Per router and /30 of the grid, the next hops its routing table holds, sorted, against those it should
// hold: one per neighbour on a shortest path (the links are alike, so every shortest path costs the same),
// each with the metric of a path that many hops long.
std::string nextHopReport(const CRouterGrid& grid, char code, std::uint32_t (*metricOf)(int hops))
{
    std::string report;
    for (const CRouterGrid::CLinkEnds& link : grid.links) {
        for (Device::CRouter* router : grid.routers) {
            const int hops = grid.hopsTo(router, link);
            if (hops == 0 || !link.up)
                continue;
            std::vector<std::string> expected;
            for (const Device::CRouter* next : grid.nextRouters(router, link)) {
                for (const CRouterGrid::CLinkEnds& each : grid.links) {
                    if (!each.up)
                        continue;
                    if (each.a == router && each.b == next)
                        expected.push_back(each.subnet.substr(0, each.subnet.size() - 1) + "2");
                    if (each.b == router && each.a == next)
                        expected.push_back(each.subnet.substr(0, each.subnet.size() - 1) + "1");
                }
            }
            std::vector<std::string> held;
            auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
            const Routing::CRoutingNetwork* entry
                = routing->getRoutingTable()->findNetwork(ip(link.subnet), ip("255.255.255.252"));
            for (int i = 0; entry && i < entry->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = entry->getEntryAt(i);
                if (route->getType() != code)
                    continue;
                held.push_back(route->getNextHop().toString());
                if (route->getMetric() != metricOf(hops))
                    held.back() += "(metric " + std::to_string(route->getMetric()) + ")";
            }
            std::sort(expected.begin(), expected.end());
            std::sort(held.begin(), held.end());
            if (expected.size() > 4)
                expected.resize(4);
            if (held != expected) {
                std::string line = router->getName().toStdString() + " " + link.subnet + ": holds";
                for (const std::string& hop : held)
                    line += " " + hop;
                line += ", should hold";
                for (const std::string& hop : expected)
                    line += " " + hop;
                report += line + "\n";
            }
        }
    }
    return report;
}

Ospf::COspfProcess* ospf(Device::CRouter* router)
{
    auto* main = dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
    return main ? main->findProcess(1) : nullptr;
}

void startOspf(CRouterGrid& grid)
{
    for (Device::CRouter* router : grid.routers) {
        auto* main = dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
        ASSERT_TRUE(main->addProcess(1));
        ospf(router)->addNetwork({ CIpAddress(0u), CIpNetwork(ip("0.0.0.0"), ip("255.255.255.255")) });
    }
}

// What each router's table holds for every /30: the cut one must be gone from all but its own ends.
std::string cutSubnetReport(const CRouterGrid& grid, const CRouterGrid::CLinkEnds& cut)
{
    std::string report;
    for (Device::CRouter* router : grid.routers) {
        auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
        const Routing::CRoutingNetwork* entry
            = routing->getRoutingTable()->findNetwork(ip(cut.subnet), ip("255.255.255.252"));
        if (entry && entry->getEntryCount() > 0)
            report += router->getName().toStdString() + " still holds " + cut.subnet + "\n";
    }
    return report;
}

} // namespace

// Each link of the 3 x 3 grid is cut and brought back under EIGRP and under OSPF: after the cut (a new
// SPF, or DUAL's queries), long after it and again after the repair, every router holds every equal-cost
// path to each subnet over the links that are up.
TEST(NetworkChange, EveryEqualCostPathIsInstalledAfterACutAndAfterTheRepair)
{
    const struct
    {
        const char* protocol;
        void (*start)(CRouterGrid&);
        char code;
        std::uint32_t (*metricOf)(int hops);
        std::uint64_t converge;
    } rows[] = {
        // Fast Ethernet all the way: 256 * (10^7 / 100000 + 10 per hop, the /30's own included).
        { "EIGRP", &startEigrp, 'D',
            [](int hops) { return 28160u + 2560u * static_cast<std::uint32_t>(hops); }, 30000 },
        // Cost 1 per link, the /30's own included.
        { "OSPF", &startOspf, 'O', [](int hops) { return static_cast<std::uint32_t>(hops) + 1; }, 120000 },
    };
    for (const auto& row : rows) {
        for (std::size_t l = 0; l < 12; ++l) {
            SCOPED_TRACE(std::string(row.protocol) + " link " + std::to_string(l));
            CWiredNetwork net;
            CRouterGrid grid(net, 3);
            ASSERT_TRUE(grid.build());
            row.start(grid);
            net.time.runFor(row.converge);
            ASSERT_EQ(nextHopReport(grid, row.code, row.metricOf), "");
            grid.setLink(grid.links[l], false);
            net.time.runFor(30000);
            EXPECT_EQ(nextHopReport(grid, row.code, row.metricOf), "") << "after the cut";
            EXPECT_EQ(cutSubnetReport(grid, grid.links[l]), "");
            net.time.runFor(600000);
            EXPECT_EQ(nextHopReport(grid, row.code, row.metricOf), "") << "long after the cut";
            grid.setLink(grid.links[l], true);
            net.time.runFor(row.converge);
            EXPECT_EQ(nextHopReport(grid, row.code, row.metricOf), "") << "after the repair";
        }
    }
}

// EIGRP and OSPF on the grid, each with a link shut and brought back and a router switched off and on: every
// way of driving the clock reaches the same tables with the same ages.
TEST(NetworkChange, EigrpAndOspfReachTheSameStateWhateverTheStep)
{
    using CStart = void (*)(CRouterGrid&);
    const struct
    {
        const char* protocol;
        CStart start;
    } rows[] = { { "EIGRP", &startEigrp }, { "OSPF", &startOspf } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.protocol);
        const auto scenario = [&row](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
            CRouterGrid grid(net, 3);
            if (!grid.build())
                return std::string("the grid was not built");
            row.start(grid);
            const std::uint64_t start = net.time.now();
            to(start + 120000);
            grid.setLink(grid.links[7], false);
            to(start + 180000);
            std::string state = ::Test::networkState(net);
            grid.setLink(grid.links[7], true);
            to(start + 300000);
            state += ::Test::networkState(net);
            grid.at(0, 2)->setPower(false);
            to(start + 360000);
            state += ::Test::networkState(net);
            grid.at(0, 2)->setPower(true);
            to(start + 420000);
            return state + ::Test::networkState(net);
        };
        EXPECT_EQ(::Test::differencesBetweenDrives(::Test::runEveryWay(scenario)), "");
    }
}

// The ping road: a ping fills the ARP and MAC tables, the router's LAN port goes down and comes back (the
// switch's spanning tree starts that port over), a second ping, and the tables age out; every way of driving
// the clock reaches the same tables with the same ages.
TEST(NetworkChange, ArpMacAndSpanningTreeReachTheSameStateWhateverTheStep)
{
    const auto scenario = [](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
        const ::Test::CPingRoad road = ::Test::buildPingRoad(net);
        if (!road.complete())
            return std::string("the road was not built");
        const std::uint64_t start = net.time.now();
        to(start + 35000);
        ::Test::CPingRecorder first(net.time);
        first.start(road.pc0, "192.168.1.2", 4);
        to(start + 45000);
        std::string state = ::Test::networkState(net);
        for (const std::string& line : first.lines)
            state += line + "\n";
        road.router->getPort("FastEthernet0/0")->setPower(false);
        to(start + 60000);
        road.router->getPort("FastEthernet0/0")->setPower(true);
        to(start + 100000);
        ::Test::CPingRecorder second(net.time);
        second.start(road.pc1, "10.0.0.2", 4);
        to(start + 110000);
        state += ::Test::networkState(net);
        for (const std::string& line : second.lines)
            state += line + "\n";
        to(start + 500000);
        return state + ::Test::networkState(net);
    };
    EXPECT_EQ(::Test::differencesBetweenDrives(::Test::runEveryWay(scenario)), "");
}

} // namespace NetworkChangeCases

