#pragma once

#include "tests/support/WiredNetwork.h"

#include <string>
#include <vector>

namespace Device {
class CRouter;
}

namespace Test {

// A side x side grid of catalogue routers joined by /30 links 10.1.<n>.0 (east on Fast Ethernet 0/0 - 1/0
// over copper, south on 4/0 - 5/0 over fiber, the lower address west or north), each router R<i> with a
// loopback 10.200.<i>.1/24 as its stub network. The routers have booted; no routing protocol runs yet.
struct CRouterGrid
{
    struct CLinkEnds
    {
        Device::CRouter* a;
        const char* portA;
        Device::CRouter* b;
        const char* portB;
        std::string subnet; // the /30's network address
        bool up = true;
    };

    CRouterGrid(CWiredNetwork& network, int side);
    // False, with a failure recorded, when a device, address or cable could not be made.
    bool build();

    Device::CRouter* at(int row, int column) const { return routers[static_cast<std::size_t>(row * side + column)]; }
    int indexOf(const Device::CRouter* router) const;
    // "shutdown" or "no shutdown" on both ends of the link.
    void setLink(CLinkEnds& link, bool up);
    // Hops from the router to the nearer end of the link over the links that are up; -1 when unreachable.
    int hopsTo(const Device::CRouter* router, const CLinkEnds& link) const;
    // The neighbours of the router that lie one hop nearer to the link: its equal-cost next routers.
    std::vector<Device::CRouter*> nextRouters(const Device::CRouter* router, const CLinkEnds& link) const;
    // Per router, "R<i>: " and what its routing table holds for the /30: "-", or each route as its code
    // letter and metric ("?" when possibly down) in table order, space-separated.
    std::string view(const std::string& subnet) const;

    CWiredNetwork& net;
    int side;
    std::vector<Device::CRouter*> routers;
    std::vector<CLinkEnds> links;

private:
    bool join(Device::CRouter* a, const char* portA, Device::CRouter* b, const char* portB, bool fiber);
    std::vector<int> distancesFrom(const CLinkEnds& link) const;
    // The index of the router at the link's other end from router `here`; -1 when the link is down or
    // does not touch it.
    int farEnd(const CLinkEnds& link, int here) const;
};

} // namespace Test
