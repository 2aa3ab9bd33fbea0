#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/RouterGraph.h"
#include "tests/support/RouterGrid.h"
#include "tests/support/SteppedRuns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NetworkChangeCases {

namespace {

using Test::CRouterGraph;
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

void startEigrp(CRouterGraph& grid)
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

void startOspf(CRouterGraph& grid)
{
    for (Device::CRouter* router : grid.routers) {
        auto* main = dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess());
        ASSERT_TRUE(main->addProcess(1));
        ospf(router)->addNetwork({ CIpAddress(0u), CIpNetwork(ip("0.0.0.0"), ip("255.255.255.255")) });
    }
}

// What each router's table holds for every /30: the cut one must be gone from all but its own ends.
std::string cutSubnetReport(const CRouterGraph& grid, const CRouterGraph::CLinkEnds& cut)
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

Device::CRouter* routerOf(const CRouterGraph& graph, int index)
{
    return graph.routers[static_cast<std::size_t>(index)];
}

// What a protocol's route to a destination `hops` links away should cost: over the graph's links, all
// alike, to a /30 (its own link counted) or to a router's loopback.
struct CCosts
{
    char code;
    std::uint32_t (*toLink)(const CRouterGraph& graph, int hops);
    std::uint32_t (*toLoopback)(const CRouterGraph& graph, int hops);
    // The loopback's route: its /24, or the host route of its address.
    bool loopbackAsHost;
};

Port::CRouterPort* portOf(Device::CRouter* router, const std::string& name)
{
    return dynamic_cast<Port::CRouterPort*>(router->getPort(name));
}

// A loopback of the graph, all alike: the first router's that is on.
const Port::CRouterPort* aLoopback(const CRouterGraph& graph)
{
    for (Device::CRouter* router : graph.routers) {
        if (const Port::CRouterPort* loopback = portOf(router, "Loopback0"))
            return loopback;
    }
    return nullptr;
}

// The composite metric of a path: the lowest bandwidth and the sum of the delays of its ports.
std::uint32_t eigrpMetric(std::uint32_t bandwidth, std::uint64_t delay)
{
    return static_cast<std::uint32_t>(256 * (10000000 / bandwidth + delay / 10));
}

std::uint32_t eigrpToLink(const CRouterGraph& graph, int hops)
{
    const Port::CRouterPort* link = portOf(graph.links[0].a, graph.links[0].portA);
    return eigrpMetric(link->getMetricBandwidth(), std::uint64_t(link->getDelay()) * static_cast<unsigned>(hops + 1));
}

std::uint32_t eigrpToLoopback(const CRouterGraph& graph, int hops)
{
    const Port::CRouterPort* link = portOf(graph.links[0].a, graph.links[0].portA);
    const Port::CRouterPort* loopback = aLoopback(graph);
    return eigrpMetric(std::min(link->getMetricBandwidth(), loopback->getMetricBandwidth()),
        loopback->getDelay() + std::uint64_t(link->getDelay()) * static_cast<unsigned>(hops));
}

std::uint32_t ospfToLink(const CRouterGraph& graph, int hops)
{
    return portOf(graph.links[0].a, graph.links[0].portA)->getOspfCost() * static_cast<std::uint32_t>(hops + 1);
}

std::uint32_t ospfToLoopback(const CRouterGraph& graph, int hops)
{
    return portOf(graph.links[0].a, graph.links[0].portA)->getOspfCost() * static_cast<std::uint32_t>(hops)
        + aLoopback(graph)->getOspfCost();
}

const CCosts eigrpCosts { 'D', &eigrpToLink, &eigrpToLoopback, false };
const CCosts ospfCosts { 'O', &ospfToLink, &ospfToLoopback, true };

// Every router against a shortest-path computation over the links that are up, for every /30 and every
// loopback: no route where the destination is out of reach, otherwise one route per neighbour on a
// shortest path, through that neighbour's address, at the cost of that many links. One line per router and
// destination that differ.
std::string shortestPathReport(const CRouterGraph& graph, const CCosts& costs)
{
    struct CTarget
    {
        std::string network;
        std::string mask;
        std::vector<int> attached;
        bool loopback;
    };
    std::vector<CTarget> targets;
    for (const CRouterGraph::CLinkEnds& link : graph.links) {
        if (link.up)
            targets.push_back(
                { link.subnet, "255.255.255.252", { graph.indexOf(link.a), graph.indexOf(link.b) }, false });
    }
    for (std::size_t i = 0; i < graph.routers.size(); ++i) {
        targets.push_back({ "10.200." + std::to_string(i) + (costs.loopbackAsHost ? ".1" : ".0"),
            costs.loopbackAsHost ? "255.255.255.255" : "255.255.255.0", { static_cast<int>(i) }, true });
    }
    std::string report;
    for (const CTarget& target : targets) {
        const std::vector<int> distance = graph.distancesFrom(target.attached);
        for (int here = 0; here < static_cast<int>(graph.routers.size()); ++here) {
            const int hops = distance[static_cast<std::size_t>(here)];
            if (hops == 0)
                continue;
            std::vector<std::string> expected;
            if (hops > 0) {
                const std::uint32_t metric
                    = target.loopback ? costs.toLoopback(graph, hops) : costs.toLink(graph, hops);
                for (const CRouterGraph::CLinkEnds* link : graph.linksTowards(here, distance))
                    expected.push_back(
                        graph.addressOf(*link, graph.farEnd(*link, here)) + " " + std::to_string(metric));
            }
            Device::CRouter* router = routerOf(graph, here);
            auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
            const Routing::CRoutingNetwork* entry
                = routing->getRoutingTable()->findNetwork(ip(target.network), ip(target.mask));
            std::vector<std::string> held;
            for (int i = 0; entry && i < entry->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = entry->getEntryAt(i);
                if (route->getType() == costs.code)
                    held.push_back(route->getNextHop().toString() + " " + std::to_string(route->getMetric()));
            }
            std::sort(expected.begin(), expected.end());
            std::sort(held.begin(), held.end());
            if (held == expected)
                continue;
            std::string line = router->getName().toStdString() + " " + target.network + ": holds";
            for (const std::string& hop : held)
                line += " [" + hop + "]";
            line += ", should hold";
            for (const std::string& hop : expected)
                line += " [" + hop + "]";
            report += line + "\n";
        }
    }
    return report;
}

struct CGraphCase
{
    const char* name;
    std::unique_ptr<CRouterGraph> (*make)(CWiredNetwork& net);
    // The link cut and the router switched off when the clock is driven every way.
    std::size_t cut;
    std::size_t switchedOff;
};

const CGraphCase gridCase { "the 3 x 3 grid", [](CWiredNetwork& net) -> std::unique_ptr<CRouterGraph> {
    return std::make_unique<CRouterGrid>(net, 3);
}, 7, 2 };
const CGraphCase graphCases[] = {
    { "a ring of five",
        [](CWiredNetwork& net) { return std::make_unique<CRouterGraph>(net, 5, CRouterGraph::ring(5)); }, 1, 2 },
    { "a random connected graph of ten",
        [](CWiredNetwork& net) {
            return std::make_unique<CRouterGraph>(net, 10, CRouterGraph::randomConnected(10, 6, 11));
        },
        1, 2 },
};

struct CProtocolCase
{
    const char* name;
    void (*start)(CRouterGraph&);
    const CCosts* costs;
    std::uint64_t converge;
};

const CProtocolCase protocolCases[] = {
    { "EIGRP", &startEigrp, &eigrpCosts, 30000 },
    { "OSPF", &startOspf, &ospfCosts, 120000 },
};

} // namespace

// On a ring and on a random connected graph, under EIGRP and under OSPF, each link in turn is cut (both ends
// shut) and repaired on one running network: after each cut and each repair every router's table is the
// shortest-path one, every equal-cost path included, and the cut /30 is nowhere.
TEST(NetworkChange, EveryTableFollowsEachCutAndRepairOnARingAndARandomGraph)
{
    for (const CProtocolCase& protocol : protocolCases) {
        for (const CGraphCase& shape : graphCases) {
            SCOPED_TRACE(std::string(protocol.name) + " on " + shape.name);
            CWiredNetwork net;
            const std::unique_ptr<CRouterGraph> made = shape.make(net);
            CRouterGraph& graph = *made;
            ASSERT_TRUE(graph.build());
            protocol.start(graph);
            net.time.runFor(protocol.converge);
            ASSERT_EQ(shortestPathReport(graph, *protocol.costs), "");
            for (CRouterGraph::CLinkEnds& link : graph.links) {
                SCOPED_TRACE("link " + link.subnet);
                graph.setLink(link, false);
                net.time.runFor(30000);
                EXPECT_EQ(shortestPathReport(graph, *protocol.costs), "") << "after the cut";
                EXPECT_EQ(cutSubnetReport(graph, link), "");
                graph.setLink(link, true);
                net.time.runFor(protocol.converge);
                EXPECT_EQ(shortestPathReport(graph, *protocol.costs), "") << "after the repair";
            }
        }
    }
}

// Each link of the 3 x 3 grid is cut and brought back under EIGRP and under OSPF: after the cut (a new
// SPF, or DUAL's queries), long after it and again after the repair, every router holds every equal-cost
// path to each subnet over the links that are up.
TEST(NetworkChange, EveryEqualCostPathIsInstalledAfterACutAndAfterTheRepair)
{
    const struct
    {
        const char* protocol;
        void (*start)(CRouterGraph&);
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

// EIGRP and OSPF on the grid, a ring and a random graph, each with a link shut and brought back and a router
// switched off and on: every way of driving the clock reaches the same tables with the same ages.
TEST(NetworkChange, EigrpAndOspfReachTheSameStateWhateverTheStep)
{
    std::vector<const CGraphCase*> shapes { &gridCase };
    for (const CGraphCase& shape : graphCases)
        shapes.push_back(&shape);
    for (const CProtocolCase& protocol : protocolCases) {
        for (const CGraphCase* shape : shapes) {
            SCOPED_TRACE(std::string(protocol.name) + " on " + shape->name);
            const auto scenario = [&](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
                const std::unique_ptr<CRouterGraph> graph = shape->make(net);
                if (!graph->build())
                    return std::string("the routers were not built");
                protocol.start(*graph);
                const std::uint64_t start = net.time.now();
                to(start + 120000);
                graph->setLink(graph->links[shape->cut], false);
                to(start + 180000);
                std::string state = ::Test::networkState(net);
                graph->setLink(graph->links[shape->cut], true);
                to(start + 300000);
                state += ::Test::networkState(net);
                graph->routers[shape->switchedOff]->setPower(false);
                to(start + 360000);
                state += ::Test::networkState(net);
                graph->routers[shape->switchedOff]->setPower(true);
                to(start + 420000);
                return state + ::Test::networkState(net);
            };
            EXPECT_EQ(::Test::differencesBetweenDrives(::Test::runEveryWay(scenario)), "");
        }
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

