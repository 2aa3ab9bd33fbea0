/*
 * Builds a network of routers from a list of edges and answers graph questions about it. build()
 * has to run first: it fills `routers`, then `links` through join(), and adds the loopbacks last.
 * distancesFrom() is the one search; hopsTo() and nextRouters() start it from both ends of a link,
 * and linksTowards() reads its result. Links count only while their `up` flag is set, which
 * farEnd() checks for the searches and setLink() changes. Routers are handled by their index in
 * `routers`.
 */
#include "tests/support/RouterGraph.h"

#include "engine/devices/Router.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/Link.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/Port.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <utility>

namespace Test {

namespace {

// Bays 0 to 9 are tried on each router. A `maxDegree` above this lets randomConnected() produce
// edges for which freePort() has no port left.
constexpr int kBays = 10;

} // namespace

CRouterGraph::CRouterGraph(
    CWiredNetwork& network, int routerCount, std::vector<CEdge> edges, std::string model)
    : net(network)
    , m_count(routerCount)
    , m_edges(std::move(edges))
    , m_model(std::move(model))
    , m_nextBay(static_cast<std::size_t>(routerCount), 0)
{
}

std::vector<CRouterGraph::CEdge> CRouterGraph::ring(int n)
{
    std::vector<CEdge> edges;
    // The smaller index goes first: with n = 5 the last step joins 4 to (4 + 1) % 5 = 0 and stores
    // 0-4. With n = 2 the pair 0-1 comes out twice, as parallel links; n = 1 gives 0-0, which
    // join() refuses.
    for (int i = 0; i < n; ++i)
        edges.push_back({ std::min(i, (i + 1) % n), std::max(i, (i + 1) % n) });
    return edges;
}

std::vector<CRouterGraph::CEdge> CRouterGraph::randomConnected(
    int n, int extra, std::uint32_t seed, int maxDegree)
{
    // The engine's output is fixed by the standard; the distributions are not, so draws are taken modulo.
    std::mt19937 draw(seed);
    std::vector<CEdge> edges;
    std::set<std::pair<int, int>> joined;
    std::vector<int> degree(static_cast<std::size_t>(n), 0);
    // Refuses a router joined to itself, a pair already joined and a router with no link to spare.
    // Pairs are kept smaller index first, so 3-1 and 1-3 count as the same.
    const auto joinPair = [&](int a, int b) {
        if (a == b || joined.count({ std::min(a, b), std::max(a, b) })
            || degree[static_cast<std::size_t>(a)] >= maxDegree
            || degree[static_cast<std::size_t>(b)] >= maxDegree)
            return false;
        joined.insert({ std::min(a, b), std::max(a, b) });
        ++degree[static_cast<std::size_t>(a)];
        ++degree[static_cast<std::size_t>(b)];
        edges.push_back({ std::min(a, b), std::max(a, b) });
        return true;
    };
    for (int i = 1; i < n; ++i) {
        // The modulo keeps the pick below i, so each router hangs on an earlier one and the graph
        // stays connected. This ends only if an earlier router has room, which a `maxDegree` of 2
        // or more ensures: i routers in a tree share 2(i - 1) link ends, so one of them has fewer
        // than two.
        while (!joinPair(static_cast<int>(draw() % static_cast<std::uint32_t>(i)), i)) { }
    }
    // The limit on tries ends the loop when the graph can take no more edges, and the result is
    // then shorter than asked. With n = 4 and extra = 5 the tree has 3 of the 6 possible pairs, so
    // at most 3 are added before 6000 tries run out.
    for (int added = 0, tries = 0; added < extra && tries < 1000 * (extra + 1); ++tries) {
        // The language leaves the order of the two draws open; joinPair treats its arguments
        // alike, so the edges come out the same either way.
        if (joinPair(static_cast<int>(draw() % static_cast<std::uint32_t>(n)),
                static_cast<int>(draw() % static_cast<std::uint32_t>(n))))
            ++added;
    }
    return edges;
}

std::string CRouterGraph::freePort(int index)
{
    Device::CRouter* router = routers[static_cast<std::size_t>(index)];
    // `bay` refers to the router's place in m_nextBay, so the next call resumes where this one
    // stopped. A return skips the loop's own increment, hence the ++bay before it: the port handed
    // out has no link yet and would be found free again.
    for (int& bay = m_nextBay[static_cast<std::size_t>(index)]; bay < kBays; ++bay) {
        const std::string name = "FastEthernet" + std::to_string(bay) + "/0";
        if (Port::CPort* port = router->getPort(name)) {
            if (!port->getLink()) {
                ++bay;
                return name;
            }
            continue;
        }
        Port::CModule* root = router->getModuleTree();
        // A bay already holding a module that has no port of this name is passed over, not
        // refitted.
        if (!root || root->getSlotModuleAt(bay))
            continue;
        Port::CModule* module = Port::createModule(Port::eCxRouterModule, "CX-ROUTER-QB-1CFE");
        if (!module)
            return {};
        // A module that could not be inserted still belongs to this method and is deleted here;
        // after a successful insertion it is left to the router.
        if (!root->insertModule(module, bay)) {
            delete module;
            return {};
        }
        if (router->getPort(name)) {
            ++bay;
            return name;
        }
    }
    return {};
}

bool CRouterGraph::join(const CEdge& edge)
{
    // Checked before the indices are used on `routers`, which must already hold every router.
    if (edge.a < 0 || edge.b < 0 || edge.a >= m_count || edge.b >= m_count || edge.a == edge.b)
        return false;
    Device::CRouter* a = routers[static_cast<std::size_t>(edge.a)];
    Device::CRouter* b = routers[static_cast<std::size_t>(edge.b)];
    const std::string portA = edge.portA.empty() ? freePort(edge.a) : edge.portA;
    const std::string portB = edge.portB.empty() ? freePort(edge.b) : edge.portB;
    if (portA.empty() || portB.empty())
        return false;
    const std::size_t n = links.size();
    // The link number is split over two octets: link 5 gets 10.1.5.x, and link 300 gets 10.2.44.x,
    // as 300 / 256 = 1 and 300 % 256 = 44. `links` grows only on success and build() stops at the
    // first failure, so n is also the edge's place in the list.
    const std::string prefix = "10." + std::to_string(1 + n / 256) + "." + std::to_string(n % 256) + ".";
    if (!CWiredNetwork::setAddress(a, portA, (prefix + "1").c_str(), "255.255.255.252")
        || !CWiredNetwork::setAddress(b, portB, (prefix + "2").c_str(), "255.255.255.252"))
        return false;
    a->getPort(portA)->setPower(true);
    b->getPort(portB)->setPower(true);
    if (edge.fiber) {
        auto* link = new Link::CFiber(0);
        // The link is deleted here if it cannot connect, and otherwise handed to the network.
        if (!link->connectPorts(a->getPort(portA), b->getPort(portB))) {
            delete link;
            return false;
        }
        net.network.addLink(link);
    } else if (!net.cable(a, portA, b, portB, true)) {
        return false;
    }
    links.push_back({ a, portA, b, portB, prefix + "0", true, edge.a, edge.b });
    return true;
}

bool CRouterGraph::build()
{
    // All routers are made and settled before the first join(), since an edge may name any of
    // them. A failure returns at once and leaves what was built so far in place.
    for (int i = 0; i < m_count; ++i) {
        auto* router
            = net.add<Device::CRouter>(Device::eRouter, m_model.c_str(), ("R" + std::to_string(i)).c_str());
        if (!router || !net.settle(router)) {
            ADD_FAILURE() << "router R" << i;
            return false;
        }
        routers.push_back(router);
    }
    for (const CEdge& edge : m_edges) {
        if (!join(edge)) {
            ADD_FAILURE() << "link R" << edge.a << " - R" << edge.b;
            return false;
        }
    }
    for (std::size_t i = 0; i < routers.size(); ++i) {
        // The index fills one octet of the address, so this numbering has room for routers 0 to
        // 255.
        if (!routers[i]->getLoopbackManager()->addLoopback(0)
            || !CWiredNetwork::setAddress(
                routers[i], "Loopback0", ("10.200." + std::to_string(i) + ".1").c_str(), "255.255.255.0")) {
            ADD_FAILURE() << "loopback of R" << i;
            return false;
        }
    }
    return true;
}

int CRouterGraph::indexOf(const Device::CRouter* router) const
{
    // A router outside this graph gives routers.size(), which is no valid index; hopsTo() and
    // nextRouters() use the result unchecked.
    return static_cast<int>(std::find(routers.begin(), routers.end(), router) - routers.begin());
}

void CRouterGraph::setLink(CLinkEnds& link, bool up)
{
    link.a->getPort(link.portA)->setPower(up);
    link.b->getPort(link.portB)->setPower(up);
    // The searches read this flag, not the ports, so a port switched directly leaves the distances
    // as they were.
    link.up = up;
}

int CRouterGraph::farEnd(const CLinkEnds& link, int here) const
{
    if (!link.up)
        return -1;
    return link.indexA == here ? link.indexB : link.indexB == here ? link.indexA : -1;
}

std::string CRouterGraph::addressOf(const CLinkEnds& link, int here) const
{
    return link.subnet.substr(0, link.subnet.size() - 1) + (link.indexA == here ? "1" : "2");
}

std::vector<int> CRouterGraph::distancesFrom(const std::vector<int>& sources) const
{
    std::vector<int> distance(routers.size(), -1);
    std::deque<int> queue;
    for (const int source : sources) {
        // A breadth-first search from all sources at once. The -1 doubles as "not visited", so a
        // source given twice is queued once and the first distance found, the shortest, stays. In
        // a ring of 5 with sources 0 and 1, routers 2 and 4 get 1 and router 3 gets 2.
        if (distance[static_cast<std::size_t>(source)] < 0) {
            distance[static_cast<std::size_t>(source)] = 0;
            queue.push_back(source);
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

int CRouterGraph::hopsTo(const Device::CRouter* router, const CLinkEnds& link) const
{
    if (!link.up)
        return -1;
    return distancesFrom({ link.indexA, link.indexB })[static_cast<std::size_t>(indexOf(router))];
}

std::vector<const CRouterGraph::CLinkEnds*> CRouterGraph::linksTowards(
    int here, const std::vector<int>& distance) const
{
    std::vector<const CLinkEnds*> towards;
    for (const CLinkEnds& link : links) {
        const int other = farEnd(link, here);
        // Without the test for >= 0, an unreachable neighbour at -1 would pass as one hop nearer
        // than a router at 0.
        if (other >= 0 && distance[static_cast<std::size_t>(other)] >= 0
            && distance[static_cast<std::size_t>(other)] + 1 == distance[static_cast<std::size_t>(here)])
            towards.push_back(&link);
    }
    return towards;
}

std::vector<Device::CRouter*> CRouterGraph::nextRouters(
    const Device::CRouter* router, const CLinkEnds& target) const
{
    std::vector<Device::CRouter*> next;
    if (!target.up)
        return next;
    const int here = indexOf(router);
    // A router on the target link is at distance 0 and gets an empty list. A neighbour reached
    // over two parallel links is listed twice.
    for (const CLinkEnds* link : linksTowards(here, distancesFrom({ target.indexA, target.indexB })))
        next.push_back(routers[static_cast<std::size_t>(farEnd(*link, here))]);
    return next;
}

std::string CRouterGraph::view(const std::string& subnet) const
{
    std::string text;
    for (Device::CRouter* router : routers) {
        auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
        const Routing::CRoutingNetwork* entry = routing->getRoutingTable()->findNetwork(
            CIpAddress(subnet), CIpAddress(std::string("255.255.255.252")));
        text += router->getName().toStdString() + ":";
        // A missing network and one without entries both read as "-".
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
