#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/RouterGrid.h"
#include "tests/support/SteppedRuns.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace RipChangeCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const std::string& text)
{
    return CIpAddress(text);
}

Rip::CRipProcess* rip(Device::CRouter* router)
{
    return dynamic_cast<Rip::CRipProcess*>(router->getRipProcess());
}

// The 3 x 3 grid running RIP version 2 on 10.0.0.0 without summarising.
struct CRipGrid : Test::CRouterGrid
{
    using CCut = CLinkEnds;
    explicit CRipGrid(CWiredNetwork& network)
        : CRouterGrid(network, 3)
    {
    }
    void startRip()
    {
        for (Device::CRouter* router : routers) {
            rip(router)->start();
            rip(router)->setVersion(2);
            rip(router)->setAutoSummary(false);
            rip(router)->addNetwork(ip("10.0.0.0"));
        }
    }
};

} // namespace

// The centre's east link is shut at both ends once RIP has converged and brought back later, then a corner
// router is switched off and on; every way of driving the clock reaches the same tables, ages and timers.
TEST(RipChange, ACutAndARepairReachTheSameStateWhateverTheStep)
{
    const auto scenario = [](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) -> std::string {
        CRipGrid grid(net);
        if (!grid.build())
            return std::string("the grid was not built");
        grid.startRip();
        const std::uint64_t start = net.time.now();
        to(start + 200000);
        CRipGrid::CCut& cut = grid.links[7];
        grid.setLink(cut, false);
        to(start + 200000 + 300000);
        std::string state = ::Test::networkState(net);
        grid.setLink(cut, true);
        to(start + 600000);
        state += ::Test::networkState(net);
        // A router that goes off and comes back forgets what it was told; the others age its routes out.
        grid.at(0, 2)->setPower(false);
        to(start + 700000);
        state += ::Test::networkState(net);
        grid.at(0, 2)->setPower(true);
        to(start + 800000);
        return state + ::Test::networkState(net);
    };
    const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
    EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
}

namespace {

// What every router of the grid should hold for a link's /30 while the link is up: the ends their connected
// route, every other router a RIP route with the hop count to the nearer end.
std::string expectedView(const CRipGrid& grid, const CRipGrid::CCut& link)
{
    std::string text;
    for (Device::CRouter* router : grid.routers) {
        const int hops = grid.hopsTo(router, link);
        text += router->getName().toStdString() + ":" + (hops == 0 ? std::string(" C0") : " R" + std::to_string(hops));
        text += "\n";
    }
    return text;
}

// The same, keeping only each router's first path: equal-cost paths come in any order.
std::string firstPaths(const std::string& view)
{
    std::string text;
    std::istringstream in(view);
    for (std::string line; std::getline(in, line);) {
        const std::size_t second = line.find(' ', line.find(' ') + 1);
        text += line.substr(0, second) + "\n";
    }
    return text;
}

// Shut both ends: the ends drop the /30, every other router holds it unreachable at once.
std::string poisonedView(const CRipGrid& grid, const CRipGrid::CCut& link)
{
    std::string text;
    for (Device::CRouter* router : grid.routers) {
        const bool end = router == link.a || router == link.b;
        text += router->getName().toStdString() + (end ? ": -\n" : ": R16?\n");
    }
    return text;
}

std::string goneView(const CRipGrid& grid)
{
    std::string text;
    for (Device::CRouter* router : grid.routers)
        text += router->getName().toStdString() + ": -\n";
    return text;
}

} // namespace

// Each of the grid's twelve links is shut at both ends, brought back and shut again: the poison reaches
// every router at once, the flush timers take the /30 away everywhere, "no shutdown" brings it back at the
// right hop counts, and a second cut after the repair goes exactly as the first.
TEST(RipChange, EveryCutOfTheGridIsPoisonedFlushedAndRepaired)
{
    for (int l = 0; l < 12; ++l) {
        SCOPED_TRACE("link " + std::to_string(l));
        CWiredNetwork net;
        CRipGrid grid(net);
        ASSERT_TRUE(grid.build());
        grid.startRip();
        CRipGrid::CCut& link = grid.links[static_cast<std::size_t>(l)];
        net.time.runFor(200000);
        ASSERT_EQ(firstPaths(grid.view(link.subnet)), expectedView(grid, link));
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE("cut " + std::to_string(round + 1));
            grid.setLink(link, false);
            net.time.runFor(1000);
            EXPECT_EQ(grid.view(link.subnet), poisonedView(grid, link));
            net.time.runFor(238000);
            EXPECT_EQ(grid.view(link.subnet), poisonedView(grid, link)) << "the flush timers run 240 s";
            net.time.runFor(2000);
            EXPECT_EQ(grid.view(link.subnet), goneView(grid));
            // Long after, nothing has learned it back.
            net.time.runFor(180000);
            EXPECT_EQ(grid.view(link.subnet), goneView(grid));
            grid.setLink(link, true);
            net.time.runFor(1000);
            EXPECT_EQ(firstPaths(grid.view(link.subnet)), expectedView(grid, link));
            net.time.runFor(240000);
            EXPECT_EQ(firstPaths(grid.view(link.subnet)), expectedView(grid, link));
        }
    }
}

} // namespace RipChangeCases
