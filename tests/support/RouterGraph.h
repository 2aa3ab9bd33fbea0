#pragma once

#include "tests/support/WiredNetwork.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Device {
class CRouter;
}

namespace Test {

// Catalogue routers R0, R1, ... on any graph: each edge a /30 link 10.1.<n>.0 (n the edge's place in the
// list, the lower address at the edge's first router), each router R<i> with a loopback 10.200.<i>.1/24 as
// its stub network. The routers have booted; no routing protocol runs yet.
struct CRouterGraph
{
    // An edge between the routers of indices a and b. Without port names each end takes the router's next
    // free Fast Ethernet port, FastEthernet<k>/0, a copper module fitted in bay k when the bay is empty (up
    // to ten links a router); named ports are used as they are, joined by fiber when `fiber` is set.
    struct CEdge
    {
        int a;
        int b;
        std::string portA = {};
        std::string portB = {};
        bool fiber = false;
    };
    struct CLinkEnds
    {
        Device::CRouter* a;
        std::string portA;
        Device::CRouter* b;
        std::string portB;
        std::string subnet; // the /30's network address
        bool up = true;
        int indexA = -1; // the routers' places in `routers`
        int indexB = -1;
    };

    // The routers of the model, with empty module bays by default.
    CRouterGraph(CWiredNetwork& network, int routerCount, std::vector<CEdge> edges,
        std::string model = "Router-CX-Empty");
    virtual ~CRouterGraph() = default;

    // 0-1, 1-2, ..., (n-1)-0.
    static std::vector<CEdge> ring(int n);
    // A connected graph of n routers and n - 1 + extra edges, the same for the same seed: a random tree, each
    // router joined to an earlier one, then extra edges between routers not yet joined, at most `maxDegree`
    // links a router.
    static std::vector<CEdge> randomConnected(int n, int extra, std::uint32_t seed, int maxDegree = 10);

    // False, with a failure recorded, when a device, module, address or cable could not be made.
    bool build();

    int indexOf(const Device::CRouter* router) const;
    // "shutdown" or "no shutdown" on both ends of the link.
    void setLink(CLinkEnds& link, bool up);
    // Hops from each router to the nearest of the sources over the links that are up; -1 when unreachable.
    std::vector<int> distancesFrom(const std::vector<int>& sources) const;
    // Hops from the router to the nearer end of the link over the links that are up; -1 when unreachable.
    int hopsTo(const Device::CRouter* router, const CLinkEnds& link) const;
    // The neighbours of the router that lie one hop nearer to the link: its equal-cost next routers.
    std::vector<Device::CRouter*> nextRouters(const Device::CRouter* router, const CLinkEnds& link) const;
    // The neighbours of router `here` one hop nearer to the sources, as the links to them, in link order.
    std::vector<const CLinkEnds*> linksTowards(int here, const std::vector<int>& distance) const;
    // Per router, "R<i>: " and what its routing table holds for the /30: "-", or each route as its code
    // letter and metric ("?" when possibly down) in table order, space-separated.
    std::string view(const std::string& subnet) const;
    // The index of the router at the link's other end from router `here`; -1 when the link is down or
    // does not touch it.
    int farEnd(const CLinkEnds& link, int here) const;
    // The address of the router's end of the link ("10.1.<n>.1" or ".2").
    std::string addressOf(const CLinkEnds& link, int here) const;

    CWiredNetwork& net;
    std::vector<Device::CRouter*> routers;
    std::vector<CLinkEnds> links;

private:
    bool join(const CEdge& edge);
    // The router's next free Fast Ethernet port, its module fitted when the bay is empty; empty when none.
    std::string freePort(int router);

    int m_count;
    std::vector<CEdge> m_edges;
    std::string m_model;
    std::vector<int> m_nextBay;
};

} // namespace Test
