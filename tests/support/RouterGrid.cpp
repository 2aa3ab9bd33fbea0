/*
 * Numbers a square of routers row by row and hands the base class the edges between neighbours,
 * with their ports named outright.
 */
#include "tests/support/RouterGrid.h"

namespace Test {

// edges() is static, so it can run before the base class and `side` are set up.
CRouterGrid::CRouterGrid(CWiredNetwork& network, int sideLength)
    : CRouterGraph(network, sideLength * sideLength, edges(sideLength), "Router-CX")
    , side(sideLength)
{
}

std::vector<CRouterGraph::CEdge> CRouterGrid::edges(int side)
{
    std::vector<CEdge> edges;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int here = row * side + column;
            // The last column has no east link and the last row no south link: side 3 gives 12
            // edges, with router 4 joined to 5 and 7.
            if (column + 1 < side)
                edges.push_back({ here, here + 1, "FastEthernet0/0", "FastEthernet1/0", false });
            if (row + 1 < side)
                edges.push_back({ here, here + side, "FastEthernet4/0", "FastEthernet5/0", true });
        }
    }
    return edges;
}

} // namespace Test
