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

// The centre's east link is shut at both ends once RIP has converged and brought back later; every way of
// driving the clock reaches the same tables, ages and timers.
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
        to(start + 200000 + 300000 + 100000);
        return state + ::Test::networkState(net);
    };
    const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
    EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
}

} // namespace RipChangeCases
