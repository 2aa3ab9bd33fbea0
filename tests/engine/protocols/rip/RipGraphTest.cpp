#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/RouterGraph.h"
#include "tests/support/SteppedRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

// RIP version 2 on rings and random graphs of routers while their links are cut and repaired: every table is
// checked against hop-count shortest paths found by a breadth-first search.
namespace RipGraphCases {

namespace {

using Test::CRouterGraph;
using Test::CWiredNetwork;

constexpr std::size_t kMaximumPaths = 4;

Rip::CRipProcess* rip(Device::CRouter* router)
{
    return dynamic_cast<Rip::CRipProcess*>(router->getRipProcess());
}

Routing::CRoutingTable* tableOf(Device::CRouter* router)
{
    return dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess())->getRoutingTable();
}

void startRip(CRouterGraph& graph)
{
    for (Device::CRouter* router : graph.routers) {
        rip(router)->start();
        rip(router)->setVersion(2);
        rip(router)->setAutoSummary(false);
        rip(router)->addNetwork(CIpAddress(std::string("10.0.0.0")));
    }
}

// A destination of the graph: a link's /30 or a router's loopback, the routers it is attached to.
struct CDestination
{
    std::string network;
    std::string mask;
    std::vector<int> attached; // empty: the destination does not exist (a link that is down)
};

std::vector<CDestination> destinations(const CRouterGraph& graph)
{
    std::vector<CDestination> all;
    for (const CRouterGraph::CLinkEnds& link : graph.links) {
        CDestination d { link.subnet, "255.255.255.252", {} };
        if (link.up)
            d.attached = { link.indexA, link.indexB };
        all.push_back(d);
    }
    for (std::size_t i = 0; i < graph.routers.size(); ++i)
        all.push_back({ "10.200." + std::to_string(i) + ".0", "255.255.255.0", { static_cast<int>(i) } });
    return all;
}

std::string joined(const std::set<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

// Every route that differs from the shortest paths, one line each as "R<i> <network>: <held> instead of
// <wanted>"; empty when every table is right. A router attached to a destination holds it connected; any
// other router a RIP route whose metric is the hop count and whose next hops are the neighbours one hop
// nearer (as many as the maximum paths allow); no router holds a network that is not there.
std::string wrongRoutes(const CRouterGraph& graph)
{
    std::string report;
    const std::vector<CDestination> all = destinations(graph);
    std::vector<std::vector<int>> distances;
    for (const CDestination& d : all)
        distances.push_back(d.attached.empty() ? std::vector<int>() : graph.distancesFrom(d.attached));
    for (std::size_t r = 0; r < graph.routers.size(); ++r) {
        Device::CRouter* router = graph.routers[r];
        Routing::CRoutingTable* table = tableOf(router);
        std::lock_guard<Routing::CRoutingTable> guard(*table);
        std::set<std::string> known;
        for (std::size_t k = 0; k < all.size(); ++k) {
            const CDestination& d = all[k];
            known.insert(d.network);
            const Routing::CRoutingNetwork* network
                = table->findNetwork(CIpAddress(d.network), CIpAddress(d.mask));
            std::set<std::string> held;
            std::string heldKind;
            for (int i = 0; network && i < network->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = network->getEntryAt(i);
                heldKind = std::string(1, route->getType()) + std::to_string(route->getMetric())
                    + (route->isPossiblyDown() ? "?" : "");
                held.insert(
                    route->getType() == 'C' ? std::string("connected") : route->getNextHop().toString());
            }
            std::string wantedKind = "-";
            std::set<std::string> wanted;
            std::size_t paths = 0;
            if (!d.attached.empty()) {
                const std::vector<int>& distance = distances[k];
                const int hops = distance[r];
                if (hops == 0) {
                    wantedKind = "C0";
                    wanted.insert("connected");
                    paths = 1;
                } else if (hops > 0) {
                    wantedKind = "R" + std::to_string(hops);
                    for (const CRouterGraph::CLinkEnds* link :
                        graph.linksTowards(static_cast<int>(r), distance))
                        wanted.insert(graph.addressOf(*link, graph.farEnd(*link, static_cast<int>(r))));
                    paths = std::min(wanted.size(), kMaximumPaths);
                }
            }
            const bool sameKind = held.empty() ? wantedKind == "-" : heldKind == wantedKind;
            const bool pathsRight = held.size() == paths
                && std::includes(wanted.begin(), wanted.end(), held.begin(), held.end());
            if (!sameKind || !pathsRight)
                report += router->getName().toStdString() + " " + d.network + ": "
                    + (held.empty() ? std::string("-") : heldKind + " via " + joined(held)) + " instead of "
                    + (wanted.empty() ? std::string("-") : wantedKind + " via " + joined(wanted)) + "\n";
        }
        for (int n = 0; n < table->getNetworkCount(); ++n) {
            const Routing::CRoutingNetwork* network = table->getNetworkAt(n);
            if (network->getEntryCount() > 0 && !known.count(network->getEntryAt(0)->getNetwork().toString()))
                report += router->getName().toStdString() + " holds "
                    + network->getEntryAt(0)->getNetwork().toString() + ", which is nowhere\n";
        }
    }
    return report;
}

// What each router holds for the cut /30 while it is shut: the two ends nothing, every other router what is
// wanted ("R16? hold-down": possibly down with metric 16 in hold-down, "R16?" once the hold-down is over,
// "-" once flushed); a line per router that differs.
std::string notPoisoned(
    const CRouterGraph& graph, const CRouterGraph::CLinkEnds& cut, const std::string& others)
{
    std::string report;
    const CIpAddress network(cut.subnet);
    const CIpAddress mask(std::string("255.255.255.252"));
    for (Device::CRouter* router : graph.routers) {
        const bool end = router == cut.a || router == cut.b;
        const Routing::CRoutingNetwork* held = tableOf(router)->findNetwork(network, mask);
        const Routing::CNetworkRoutes* entry = rip(router)->findDatabaseEntry(network, mask);
        std::string state = "-";
        if (held && held->getEntryCount() > 0) {
            const Routing::CRoutingEntry* route = held->getEntryAt(0);
            const auto* known = entry && entry->getRouteCount() > 0
                ? static_cast<const Rip::CRipRoutingEntry*>(entry->getRouteAt(0))
                : nullptr;
            state = std::string(1, route->getType()) + std::to_string(route->getMetric())
                + (route->isPossiblyDown() ? "?" : "") + (known && known->isInHoldDown() ? " hold-down" : "")
                + (held->getEntryCount() > 1 ? " +" + std::to_string(held->getEntryCount() - 1) : "");
        }
        const std::string wanted = end ? "-" : others;
        if (state != wanted)
            report += router->getName().toStdString() + ": " + state + " instead of " + wanted + "\n";
    }
    return report;
}

// The routers holding the cut /30 as reachable (a finite metric): a routing loop.
std::string loops(const CRouterGraph& graph, const CRouterGraph::CLinkEnds& cut)
{
    std::string report;
    for (Device::CRouter* router : graph.routers) {
        const Routing::CRoutingNetwork* held = tableOf(router)->findNetwork(
            CIpAddress(cut.subnet), CIpAddress(std::string("255.255.255.252")));
        for (int i = 0; held && i < held->getEntryCount(); ++i) {
            if (held->getEntryAt(i)->getMetric() < Rip::CRipProcess::kInfinity)
                report += router->getName().toStdString() + " metric "
                    + std::to_string(held->getEntryAt(i)->getMetric()) + "\n";
        }
    }
    return report;
}

// The ages of every reachable RIP route, router by router, in table order; and the routes older than a
// neighbour's longest update interval (30 s, with the jitter and the links' delays).
struct CAges
{
    std::vector<qint64> ages;
    std::string stale;
};
CAges ages(const CRouterGraph& graph)
{
    CAges read;
    for (Device::CRouter* router : graph.routers) {
        const qint64 now = router->getDateTime().toMSecsSinceEpoch();
        Routing::CRoutingTable* table = tableOf(router);
        std::lock_guard<Routing::CRoutingTable> guard(*table);
        for (int n = 0; n < table->getNetworkCount(); ++n) {
            const Routing::CRoutingNetwork* network = table->getNetworkAt(n);
            for (int i = 0; i < network->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = network->getEntryAt(i);
                if (route->getType() != 'R' || route->isPossiblyDown())
                    continue;
                const qint64 age = now - route->getTimeStamp().toMSecsSinceEpoch();
                read.ages.push_back(age);
                if (age < 0 || age > 30100)
                    read.stale += router->getName().toStdString() + " " + route->getNetwork().toString()
                        + " via " + route->getNextHop().toString() + " age " + std::to_string(age) + "\n";
            }
        }
    }
    return read;
}

// Every table without ages or timers, to compare two runs that should have come to the same routes.
std::string routesWithoutAges(const CRouterGraph& graph)
{
    std::string text;
    for (Device::CRouter* router : graph.routers) {
        text += router->getName().toStdString() + "\n";
        Routing::CRoutingTable* table = tableOf(router);
        std::lock_guard<Routing::CRoutingTable> guard(*table);
        for (int n = 0; n < table->getNetworkCount(); ++n) {
            const Routing::CRoutingNetwork* network = table->getNetworkAt(n);
            std::set<std::string> paths;
            for (int i = 0; i < network->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = network->getEntryAt(i);
                paths.insert(std::string(1, route->getType()) + " " + route->getNetwork().toString() + " ["
                    + std::to_string(route->getMetric()) + "] via " + route->getNextHop().toString()
                    + (route->isPossiblyDown() ? " possibly down" : ""));
            }
            for (const std::string& path : paths)
                text += "  " + path + "\n";
        }
    }
    return text;
}

// A graph running RIP whose links are cut and repaired, each step checked against the shortest paths.
struct CRipGraphRun
{
    CRipGraphRun(int routers, std::vector<CRouterGraph::CEdge> edges)
        : graph(net, routers, std::move(edges))
    {
    }
    bool start()
    {
        if (!graph.build())
            return false;
        startRip(graph);
        net.time.runFor(240000);
        return true;
    }
    // Runs the given time in 5 s steps: no router may hold the cut /30 as reachable at any of them, and the
    // ages read every 60 s must be fresh and moving.
    void watch(const CRouterGraph::CLinkEnds& cut, std::uint64_t span)
    {
        for (std::uint64_t done = 0; done < span; done += 5000) {
            net.time.runFor(std::min<std::uint64_t>(5000, span - done));
            EXPECT_EQ(loops(graph, cut), "") << (done + 5000) / 1000 << " s after the cut";
            if ((done + 5000) % 60000 == 0)
                readAges();
        }
    }
    void readAges()
    {
        CAges now = ages(graph);
        EXPECT_EQ(now.stale, "");
        EXPECT_NE(now.ages, lastAges.ages) << "RIP stopped ageing and updating";
        lastAges = std::move(now);
    }
    // Shuts the link, checks the poison at once, the hold-down, the flush and the tables after it, then
    // brings the link back and checks the tables again.
    void cutAndRepair(CRouterGraph::CLinkEnds& cut)
    {
        SCOPED_TRACE("cut " + cut.a->getName().toStdString() + " - " + cut.b->getName().toStdString());
        ASSERT_EQ(wrongRoutes(graph), "") << "before the cut";
        graph.setLink(cut, false);
        net.time.runFor(1000);
        EXPECT_EQ(notPoisoned(graph, cut, "R16? hold-down"), "") << "a second after the cut";
        watch(cut, 236000);
        EXPECT_EQ(notPoisoned(graph, cut, "R16?"), "") << "the hold-down is over, the flush timers run 240 s";
        watch(cut, 8000);
        EXPECT_EQ(notPoisoned(graph, cut, "-"), "") << "245 s after the cut";
        EXPECT_EQ(wrongRoutes(graph), "") << "245 s after the cut";
        graph.setLink(cut, true);
        net.time.runFor(60000);
        EXPECT_EQ(wrongRoutes(graph), "") << "a minute after the repair";
        readAges();
    }

    CWiredNetwork net;
    CRouterGraph graph;
    CAges lastAges;
};

} // namespace

// A ring of five converges to the shortest paths: two ways round an even split, one elsewhere.
TEST(RipGraph, ARingOfFiveConvergesToTheShortestPaths)
{
    CWiredNetwork net;
    CRouterGraph ring(net, 5, CRouterGraph::ring(5));
    ASSERT_TRUE(ring.build());
    startRip(ring);
    net.time.runFor(120000);
    EXPECT_EQ(wrongRoutes(ring), "");
}

} // namespace RipGraphCases

namespace RipGraphCases {

namespace {

struct CGraphRow
{
    const char* name;
    int routers;
    std::vector<CRouterGraph::CEdge> edges;
    std::vector<std::size_t> cuts; // the links cut one after the other, each repaired before the next
};

std::vector<std::size_t> everyLink(std::size_t count)
{
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < count; ++i)
        all.push_back(i);
    return all;
}

} // namespace

// Shutting both ends of a link: the poison reaches every router at once and holds down, no router ever
// holds the cut /30 as reachable, the flush timers take it away 240 s after the cut, every other route
// takes the shortest path left (or goes, when the cut parts the graph), the routes keep ageing and
// refreshing, and "no shutdown" brings the shortest paths back. Every link of the ring and the graph of ten
// is cut in turn, each after the repair of the one before.
TEST(RipGraph, EveryCutIsPoisonedFlushedAndRepairedOnTheShortestPaths)
{
    const std::vector<CRouterGraph::CEdge> ten = CRouterGraph::randomConnected(10, 5, 10);
    const std::vector<CGraphRow> rows {
        { "a ring of five", 5, CRouterGraph::ring(5), everyLink(5) },
        { "a random graph of ten", 10, ten, everyLink(ten.size()) },
    };
    for (const CGraphRow& row : rows) {
        SCOPED_TRACE(row.name);
        CRipGraphRun run(row.routers, row.edges);
        ASSERT_TRUE(run.start());
        for (const std::size_t l : row.cuts)
            run.cutAndRepair(run.graph.links[l]);
    }
}

// Thirty routers and 44 links: four cuts, one of them (R12 - R19) parting R19 from the rest.
TEST(RipGraph, CutsOfARandomGraphOfThirtyAreFlushedAndRepairedOnTheShortestPaths)
{
    CRipGraphRun run(30, CRouterGraph::randomConnected(30, 15, 30));
    ASSERT_TRUE(run.start());
    ASSERT_EQ(run.graph.links.size(), 44u);
    for (const std::size_t l : std::vector<std::size_t> { 3, 18, 36, 0 })
        run.cutAndRepair(run.graph.links[l]);
}

// R3 stops sending updates to R0 over their link (a passive port), the link staying up: R0's paths through
// R3 expire; where R0 has other paths of the same metric the expired one goes at once instead of staying
// possibly down beside them, and once R3 is heard again every equal-cost path through it comes back.
TEST(RipGraph, APathThatStopsBeingHeardLeavesItsNetworkToTheOtherPathsAndComesBack)
{
    CRipGraphRun run(10, CRouterGraph::randomConnected(10, 5, 10));
    ASSERT_TRUE(run.start());
    CRouterGraph::CLinkEnds& link = run.graph.links[2];
    ASSERT_EQ(link.indexA, 0);
    ASSERT_EQ(link.indexB, 3);
    auto* silent = dynamic_cast<Port::CRouterPort*>(link.b->getPort(link.portB));
    ASSERT_NE(silent, nullptr);
    silent->setRipPassive(true);
    run.net.time.runFor(200000);
    std::string throughR3;
    Routing::CRoutingTable* table = tableOf(link.a);
    for (int n = 0; n < table->getNetworkCount(); ++n) {
        const Routing::CRoutingNetwork* network = table->getNetworkAt(n);
        for (int i = 0; i < network->getEntryCount(); ++i) {
            if (network->getEntryAt(i)->getNextHop().toString() == run.graph.addressOf(link, 3))
                throughR3 += network->getEntryAt(i)->getNetwork().toString() + "\n";
        }
    }
    EXPECT_EQ(throughR3, "") << "R0 sends nothing to a neighbour it no longer hears";
    silent->setRipPassive(false);
    run.net.time.runFor(60000);
    EXPECT_EQ(wrongRoutes(run.graph), "");
}

// The same cut after an earlier cut and repair of another link ends with the same tables as in a fresh
// network.
TEST(RipGraph, ACutEndsTheSameAfterAnEarlierCutAndRepair)
{
    const std::vector<CRouterGraph::CEdge> edges = CRouterGraph::randomConnected(10, 5, 10);
    const auto endOfCut = [&](bool history) {
        CRipGraphRun run(10, edges);
        if (!run.start())
            return std::string("not built");
        if (history) {
            run.graph.setLink(run.graph.links[2], false);
            run.net.time.runFor(100000);
            run.graph.setLink(run.graph.links[2], true);
            run.net.time.runFor(50000);
        }
        run.graph.setLink(run.graph.links[6], false);
        run.net.time.runFor(300000);
        return routesWithoutAges(run.graph);
    };
    const std::string fresh = endOfCut(false);
    EXPECT_EQ(endOfCut(true), fresh);
}

// However the clock is driven, a cut and repair on the ring and on the graph of ten reach the same tables,
// ages and timers, also after an earlier cut and repair.
TEST(RipGraph, CutsAndRepairsReachTheSameStateWhateverTheStep)
{
    const std::vector<CGraphRow> rows {
        { "a ring of five", 5, CRouterGraph::ring(5), { 1, 3 } },
        { "a random graph of ten", 10, CRouterGraph::randomConnected(10, 5, 10), { 2, 6 } },
    };
    for (const CGraphRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto scenario = [&](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
            CRouterGraph graph(net, row.routers, row.edges);
            if (!graph.build())
                return std::string("not built");
            startRip(graph);
            std::uint64_t at = net.time.now() + 200000;
            to(at);
            std::string state;
            for (const std::size_t l : row.cuts) {
                graph.setLink(graph.links[l], false);
                to(at += 1000);
                state += ::Test::networkState(net);
                to(at += 250000);
                state += ::Test::networkState(net);
                graph.setLink(graph.links[l], true);
                to(at += 60000);
                state += ::Test::networkState(net);
            }
            return state;
        };
        EXPECT_EQ(::Test::differencesBetweenDrives(::Test::runEveryWay(scenario)), "");
    }
}

} // namespace RipGraphCases
