#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/Port.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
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
// hold: one per neighbour on a shortest path (the links are alike, so every shortest path costs the same).
std::string nextHopReport(const CRouterGrid& grid, char code)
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
                if (entry->getEntryAt(i)->getType() == code)
                    held.push_back(entry->getEntryAt(i)->getNextHop().toString());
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

} // namespace

// Each inner link of the 3 x 3 grid is cut and brought back: after the cut and again after the repair,
// every router holds every equal-cost path to each subnet.
TEST(EigrpChange, EveryEqualCostPathIsASuccessorAfterACutAndAfterTheRepair)
{
    for (std::size_t l = 0; l < 12; ++l) {
        SCOPED_TRACE("link " + std::to_string(l));
        CWiredNetwork net;
        CRouterGrid grid(net, 3);
        ASSERT_TRUE(grid.build());
        startEigrp(grid);
        net.time.runFor(30000);
        ASSERT_EQ(nextHopReport(grid, 'D'), "");
        grid.setLink(grid.links[l], false);
        net.time.runFor(30000);
        EXPECT_EQ(nextHopReport(grid, 'D'), "") << "after the cut";
        net.time.runFor(600000);
        EXPECT_EQ(nextHopReport(grid, 'D'), "") << "long after the cut";
        grid.setLink(grid.links[l], true);
        net.time.runFor(30000);
        EXPECT_EQ(nextHopReport(grid, 'D'), "") << "after the repair";
    }
}

} // namespace NetworkChangeCases
