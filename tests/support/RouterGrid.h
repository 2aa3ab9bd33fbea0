#pragma once

#include "tests/support/RouterGraph.h"

namespace Device {
class CRouter;
}

namespace Test {

// A side x side grid of catalogue routers joined by /30 links 10.1.<n>.0 (east on Fast Ethernet 0/0 - 1/0
// over copper, south on 4/0 - 5/0 over fiber, the lower address west or north), each router R<i> with a
// loopback 10.200.<i>.1/24 as its stub network. The routers have booted; no routing protocol runs yet.
struct CRouterGrid : CRouterGraph
{
    CRouterGrid(CWiredNetwork& network, int side);

    Device::CRouter* at(int row, int column) const
    {
        return routers[static_cast<std::size_t>(row * side + column)];
    }

    int side;

private:
    static std::vector<CEdge> edges(int side);
};

} // namespace Test
