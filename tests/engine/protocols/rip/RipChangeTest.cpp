#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/Port.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/SteppedRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// A side x side grid of routers joined by /30 links (east on Fast Ethernet 0/0 - 1/0, south on 4/0 - 5/0),
// each with a loopback 10.200.<n>.1/24 as its stub network, all running RIP version 2 on 10.0.0.0 without
// summarising.
struct CRipGrid
{
    static constexpr int kSide = 3;
    CWiredNetwork& net;
    std::vector<Device::CRouter*> routers;
    struct CCut
    {
        Device::CRouter* a;
        const char* portA;
        Device::CRouter* b;
        const char* portB;
        std::string subnet; // the /30
    };
    std::vector<CCut> links;

    explicit CRipGrid(CWiredNetwork& network)
        : net(network)
    {
    }
    Device::CRouter* at(int row, int column) const { return routers[row * kSide + column]; }

    void join(Device::CRouter* a, const char* portA, Device::CRouter* b, const char* portB, bool fiber)
    {
        const int n = static_cast<int>(links.size());
        const std::string prefix = "10.1." + std::to_string(n) + ".";
        ASSERT_TRUE(CWiredNetwork::setAddress(a, portA, (prefix + "1").c_str(), "255.255.255.252"));
        ASSERT_TRUE(CWiredNetwork::setAddress(b, portB, (prefix + "2").c_str(), "255.255.255.252"));
        a->getPort(portA)->setPower(true);
        b->getPort(portB)->setPower(true);
        if (fiber) {
            auto* link = new Link::CFiber(0);
            ASSERT_TRUE(link->connectPorts(a->getPort(portA), b->getPort(portB)));
            net.network.addLink(link);
        } else {
            ASSERT_NE(net.cable(a, portA, b, portB, true), nullptr);
        }
        links.push_back({ a, portA, b, portB, prefix + "0" });
    }

    void build()
    {
        for (int i = 0; i < kSide * kSide; ++i) {
            auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", ("R" + std::to_string(i)).c_str());
            ASSERT_NE(router, nullptr);
            routers.push_back(router);
            ASSERT_TRUE(net.settle(router));
        }
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (column + 1 < kSide)
                    join(at(row, column), "FastEthernet0/0", at(row, column + 1), "FastEthernet1/0", false);
                if (row + 1 < kSide)
                    join(at(row, column), "FastEthernet4/0", at(row + 1, column), "FastEthernet5/0", true);
            }
        }
        for (std::size_t i = 0; i < routers.size(); ++i) {
            Device::CRouter* router = routers[i];
            ASSERT_TRUE(router->getLoopbackManager()->addLoopback(0));
            ASSERT_TRUE(CWiredNetwork::setAddress(
                router, "Loopback0", ("10.200." + std::to_string(i) + ".1").c_str(), "255.255.255.0"));
        }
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
    void setLink(const CCut& link, bool up)
    {
        link.a->getPort(link.portA)->setPower(up);
        link.b->getPort(link.portB)->setPower(up);
    }
    // Every router's RIP view of a subnet: "-" when absent, else the metrics and next hops of the table.
    std::string view(const std::string& subnet, const char* mask = "255.255.255.252") const
    {
        std::string text;
        for (Device::CRouter* router : routers) {
            auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
            const Routing::CRoutingNetwork* entry = routing->getRoutingTable()->findNetwork(ip(subnet), ip(mask));
            text += router->getName().toStdString() + ":";
            if (!entry || entry->getEntryCount() == 0)
                text += " -";
            for (int i = 0; entry && i < entry->getEntryCount(); ++i) {
                const Routing::CRoutingEntry* route = entry->getEntryAt(i);
                text += std::string(" ") + route->getType() + std::to_string(route->getMetric())
                    + (route->isPossiblyDown() ? "?" : "");
            }
            text += "\n";
        }
        return text;
    }
};

} // namespace

// The centre's east link is shut at both ends once RIP has converged and brought back later, then a corner
// router is switched off and on; every way of driving the clock reaches the same tables, ages and timers.
TEST(RipChange, ACutAndARepairReachTheSameStateWhateverTheStep)
{
    const auto scenario = [](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) -> std::string {
        CRipGrid grid(net);
        grid.build();
        grid.startRip();
        const std::uint64_t start = net.time.now();
        to(start + 200000);
        const CRipGrid::CCut& cut = grid.links[7];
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
    const auto index = [&](const Device::CRouter* router) {
        return static_cast<int>(std::find(grid.routers.begin(), grid.routers.end(), router) - grid.routers.begin());
    };
    const auto distance = [](int from, int to) {
        return std::abs(from / CRipGrid::kSide - to / CRipGrid::kSide) + std::abs(from % CRipGrid::kSide - to % CRipGrid::kSide);
    };
    std::string text;
    for (Device::CRouter* router : grid.routers) {
        const int hops = std::min(distance(index(router), index(link.a)), distance(index(router), index(link.b)));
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
        grid.build();
        grid.startRip();
        const CRipGrid::CCut& link = grid.links[static_cast<std::size_t>(l)];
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
