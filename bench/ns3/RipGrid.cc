// ns-3's IPv4 RIP on the grid bench_engine_protocols --only=rip builds, over the same fixed span, timed the
// same way (real seconds of the run alone, after building), printed in the same style.
//
//     rip_grid_ns3                 a 10 x 10 grid, each neighbour pair on a two-node CSMA segment
//     rip_grid_ns3 --link=p2p      point-to-point links instead
//     rip_grid_ns3 --side=3        a smaller grid
//
// Every router joins its east neighbour on 10.row.column.0/24 and its south neighbour on
// 10.100+row.column.0/24 (the west or north router .1, the other .2): 2 x side x (side - 1) subnets.

#include "ns3/core-module.h"
#include "ns3/csma-module.h"
#include "ns3/internet-module.h"
#include "ns3/network-module.h"
#include "ns3/point-to-point-module.h"
#include "ns3/rip-helper.h"
#include "ns3/rip.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>

using namespace ns3;

namespace {

// Kept out of line under the same name as the engine driver's, so that callgrind can count both alike.
[[gnu::noinline]] double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string address(int a, int b, int c, int d)
{
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}

// The subnets a node's RIP table holds: every destination of a route that is up, read from its printed table.
std::set<std::string> subnetsHeld(Ptr<Node> node)
{
    Ptr<Rip> rip = DynamicCast<Rip>(node->GetObject<Ipv4>()->GetRoutingProtocol());
    std::set<std::string> held;
    if (!rip)
        return held;
    std::ostringstream text;
    rip->PrintRoutingTable(Create<OutputStreamWrapper>(&text));
    std::istringstream lines(text.str());
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, gateway, mask, flags;
        if (!(fields >> destination >> gateway >> mask >> flags))
            continue;
        if (destination.rfind("10.", 0) == 0 && flags.find('U') != std::string::npos)
            held.insert(destination);
    }
    return held;
}

// The subnets within RIP's reach of the router at row, column. ns-3 counts a connected subnet as metric 1
// and 16 as unreachable, so a subnet is held when the nearer of its two routers is at most 14 hops away.
std::set<std::string> subnetsInReach(int side, int row, int column)
{
    const auto hops = [&](int r, int c) { return std::abs(r - row) + std::abs(c - column); };
    std::set<std::string> reach;
    for (int r = 0; r < side; ++r) {
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side && std::min(hops(r, c), hops(r, c + 1)) <= 14)
                reach.insert(address(10, r, c, 0));
            if (r + 1 < side && std::min(hops(r, c), hops(r + 1, c)) <= 14)
                reach.insert(address(10, 100 + r, c, 0));
        }
    }
    return reach;
}

} // namespace

int main(int argc, char** argv)
{
    int side = 10;
    double span = 60.0;
    bool p2p = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--side=", 7) == 0)
            side = std::atoi(argv[i] + 7);
        else if (std::strncmp(argv[i], "--span=", 7) == 0)
            span = std::atof(argv[i] + 7);
        else if (std::strcmp(argv[i], "--link=p2p") == 0)
            p2p = true;
        else if (std::strcmp(argv[i], "--link=csma") == 0)
            p2p = false;
        else {
            std::fprintf(stderr, "usage: %s [--side=N] [--span=SECONDS] [--link=csma|p2p]\n", argv[0]);
            return 2;
        }
    }
    if (side < 2 || side > 100 || span <= 0) {
        std::fprintf(stderr, "side must be 2 to 100 and the span positive\n");
        return 2;
    }

    NodeContainer nodes;
    nodes.Create(side * side);
    const auto at = [&](int row, int column) { return nodes.Get(row * side + column); };

    // RIP alone routes on every node: its table holds the connected subnets and the learned ones.
    RipHelper rip;
    InternetStackHelper stack;
    stack.SetIpv6StackInstall(false);
    stack.SetRoutingHelper(rip);
    stack.Install(nodes);

    CsmaHelper csma;
    csma.SetChannelAttribute("DataRate", DataRateValue(DataRate("100Mbps")));
    csma.SetChannelAttribute("Delay", TimeValue(MicroSeconds(1)));
    PointToPointHelper line;
    line.SetDeviceAttribute("DataRate", DataRateValue(DataRate("100Mbps")));
    line.SetChannelAttribute("Delay", TimeValue(MicroSeconds(1)));
    Ipv4AddressHelper addresses;
    const auto join = [&](Ptr<Node> first, Ptr<Node> second, const std::string& subnet) {
        NodeContainer pair(first, second);
        addresses.SetBase(subnet.c_str(), "255.255.255.0");
        addresses.Assign(p2p ? line.Install(pair) : csma.Install(pair));
    };
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (column + 1 < side)
                join(at(row, column), at(row, column + 1), address(10, row, column, 0));
            if (row + 1 < side)
                join(at(row, column), at(row + 1, column), address(10, 100 + row, column, 0));
        }
    }

    Simulator::Stop(Seconds(span));
    const double real = seconds([] { Simulator::Run(); });

    // A 10 x 10 grid is 18 hops across: RIP's 16 leaves the far corners' subnets out of the corner routers'
    // tables, so each table is checked against the subnets in its reach, and all of them where all are.
    const int subnets = 2 * side * (side - 1);
    long held = 0;
    int full = 0;
    int asExpected = 0;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const std::set<std::string> table = subnetsHeld(at(row, column));
            held += static_cast<long>(table.size());
            full += static_cast<int>(table.size()) == subnets ? 1 : 0;
            asExpected += table == subnetsInReach(side, row, column) ? 1 : 0;
        }
    }
    Simulator::Destroy();

    const double filled = static_cast<double>(held) / (static_cast<double>(subnets) * side * side);
    const std::string name = "ns-3 RIP " + std::to_string(side) + "x" + std::to_string(side) + " fixed span";
    std::printf("%-34s %8.3f s real for %7.1f s simulated: real/simulated %.4f, tables %3.0f%% full\n",
        name.c_str(), real, span, real / span, 100.0 * filled);
    std::printf(
        "%d of %d nodes hold all %d subnets, %d hold every subnet in RIP's reach (%ld routes, %s links)\n",
        full, side * side, subnets, asExpected, held, p2p ? "point-to-point" : "CSMA");
    return asExpected == side * side ? 0 : 1;
}
