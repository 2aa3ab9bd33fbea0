#include "tests/support/RouterGrid.h"

#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/Port.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace Test {

CRouterGrid::CRouterGrid(CWiredNetwork& network, int sideLength)
    : net(network)
    , side(sideLength)
{
}

bool CRouterGrid::join(Device::CRouter* a, const char* portA, Device::CRouter* b, const char* portB, bool fiber)
{
    const std::string prefix = "10.1." + std::to_string(links.size()) + ".";
    if (!CWiredNetwork::setAddress(a, portA, (prefix + "1").c_str(), "255.255.255.252")
        || !CWiredNetwork::setAddress(b, portB, (prefix + "2").c_str(), "255.255.255.252"))
        return false;
    a->getPort(portA)->setPower(true);
    b->getPort(portB)->setPower(true);
    if (fiber) {
        auto* link = new Link::CFiber(0);
        if (!link->connectPorts(a->getPort(portA), b->getPort(portB))) {
            delete link;
            return false;
        }
        net.network.addLink(link);
    } else if (!net.cable(a, portA, b, portB, true)) {
        return false;
    }
    links.push_back({ a, portA, b, portB, prefix + "0" });
    return true;
}

bool CRouterGrid::build()
{
    for (int i = 0; i < side * side; ++i) {
        auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", ("R" + std::to_string(i)).c_str());
        if (!router || !net.settle(router)) {
            ADD_FAILURE() << "router R" << i;
            return false;
        }
        routers.push_back(router);
    }
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (column + 1 < side && !join(at(row, column), "FastEthernet0/0", at(row, column + 1), "FastEthernet1/0", false)) {
                ADD_FAILURE() << "east link of R" << row * side + column;
                return false;
            }
            if (row + 1 < side && !join(at(row, column), "FastEthernet4/0", at(row + 1, column), "FastEthernet5/0", true)) {
                ADD_FAILURE() << "south link of R" << row * side + column;
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < routers.size(); ++i) {
        if (!routers[i]->getLoopbackManager()->addLoopback(0)
            || !CWiredNetwork::setAddress(
                routers[i], "Loopback0", ("10.200." + std::to_string(i) + ".1").c_str(), "255.255.255.0")) {
            ADD_FAILURE() << "loopback of R" << i;
            return false;
        }
    }
    return true;
}

int CRouterGrid::indexOf(const Device::CRouter* router) const
{
    return static_cast<int>(std::find(routers.begin(), routers.end(), router) - routers.begin());
}

void CRouterGrid::setLink(CLinkEnds& link, bool up)
{
    link.a->getPort(link.portA)->setPower(up);
    link.b->getPort(link.portB)->setPower(up);
    link.up = up;
}

int CRouterGrid::farEnd(const CLinkEnds& link, int here) const
{
    if (!link.up)
        return -1;
    const int a = indexOf(link.a);
    const int b = indexOf(link.b);
    return a == here ? b : b == here ? a : -1;
}

std::vector<int> CRouterGrid::distancesFrom(const CLinkEnds& target) const
{
    std::vector<int> distance(routers.size(), -1);
    std::deque<int> queue;
    if (target.up) {
        for (const Device::CRouter* end : { target.a, target.b }) {
            distance[static_cast<std::size_t>(indexOf(end))] = 0;
            queue.push_back(indexOf(end));
        }
    }
    while (!queue.empty()) {
        const int here = queue.front();
        queue.pop_front();
        for (const CLinkEnds& link : links) {
            const int other = farEnd(link, here);
            if (other >= 0 && distance[static_cast<std::size_t>(other)] < 0) {
                distance[static_cast<std::size_t>(other)] = distance[static_cast<std::size_t>(here)] + 1;
                queue.push_back(other);
            }
        }
    }
    return distance;
}

int CRouterGrid::hopsTo(const Device::CRouter* router, const CLinkEnds& link) const
{
    return distancesFrom(link)[static_cast<std::size_t>(indexOf(router))];
}

std::vector<Device::CRouter*> CRouterGrid::nextRouters(const Device::CRouter* router, const CLinkEnds& target) const
{
    const std::vector<int> distance = distancesFrom(target);
    const int here = indexOf(router);
    std::vector<Device::CRouter*> next;
    for (const CLinkEnds& link : links) {
        const int other = farEnd(link, here);
        if (other >= 0 && distance[static_cast<std::size_t>(other)] >= 0
            && distance[static_cast<std::size_t>(other)] + 1 == distance[static_cast<std::size_t>(here)])
            next.push_back(routers[static_cast<std::size_t>(other)]);
    }
    return next;
}

std::string CRouterGrid::view(const std::string& subnet) const
{
    std::string text;
    for (Device::CRouter* router : routers) {
        auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
        const Routing::CRoutingNetwork* entry
            = routing->getRoutingTable()->findNetwork(CIpAddress(subnet), CIpAddress(std::string("255.255.255.252")));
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

} // namespace Test
