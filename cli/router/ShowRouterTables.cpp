/*
 * Lists a router's DHCP bindings, RIP database and connected routes by walking the engine's own
 * tables at the moment of the call. Each handler gets the router through tablesRouterOf, casts one
 * of its processes to the concrete type and ends early when either is null. The rows are built as
 * text on the spot, so nothing is kept between calls. Only the connected routes are read under a
 * lock taken here.
 */
#include "cli/router/ShowRouterTables.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/RouteDetail.h"
#include "engine/devices/Router.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <mutex>
#include <string>

namespace CommandSet {
namespace {

// RIP keeps at most this many paths of one network.
constexpr int kRipDatabasePaths = 4;

// Null when the line's device is not a router; the callers test this before asking for a process.
Device::CRouter* tablesRouterOf(CLine& line)
{
    return dynamic_cast<Device::CRouter*>(line.getDevice());
}

} // namespace

void showIpDhcpBindingCallBack(const CWords&, CLine& line)
{
    // The heading goes out before the lookups, so it appears even with no DHCP server or no
    // bindings.
    line.println("IP address       Client-ID/              Lease expiration        Type");
    line.println("                 Hardware address");
    Device::CRouter* router = tablesRouterOf(line);
    const auto* server = router ? dynamic_cast<const Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess()) : nullptr;
    if (!server)
        return;
    for (int p = 0; p < server->getPoolCount(); ++p) {
        const Dhcp::CDhcpPool& pool = *server->getPoolAt(p);
        for (int b = 0; b < pool.getBindingCount(); ++b) {
            const Dhcp::CDhcpBinding binding = pool.getBindingAt(b);
            // Widths 17, 25 and 23 put the type at offset 65; the lease column is always "--".
            line.println(padRight(binding.address.toString(), 17) + padRight(binding.macAddress.toString(), 25)
                + padRight("--", 23) + "Automatic");
        }
    }
}

void showIpRipDatabaseCallBack(const CWords&, CLine& line)
{
    Device::CRouter* router = tablesRouterOf(line);
    const auto* rip = router ? dynamic_cast<const Rip::CRipProcess*>(router->getRipProcess()) : nullptr;
    if (!rip)
        return;
    for (int e = 0; e < rip->getDatabaseEntryCount(); ++e) {
        const Routing::CNetworkRoutes& entry = *rip->getDatabaseEntryAt(e);
        // Printed without a line end, because the first path decides what follows: a connected one
        // continues on this line, a learned one starts below it.
        line.print(padRight(entry.getNetworkAddress().toString() + "/"
                + std::to_string(entry.getSubnetMask().getMaskBits()),
            18));
        // Counts only the reachable learned paths. Connected paths and those at metric 16 do not
        // use up the limit of four.
        int counted = 0;
        for (int r = 0; r < entry.getRouteCount(); ++r) {
            if (counted >= kRipDatabasePaths)
                break;
            const Routing::CRoutingEntry& path = *entry.getRouteAt(r);
            const std::string port = path.getPort() ? path.getPort()->getName() : std::string();
            // Metric 0 alone is not enough; without a port the path is printed in the general form
            // below.
            if (path.getMetric() == 0 && path.getPort()) {
                line.print("directly connected, " + port + "\n");
                continue;
            }
            // Only the first path has to end the network's line. With metrics 1, 16 and 2 the
            // output is a line break, then "[1]", "[16] is possibly down" and "[2]" on lines of
            // their own, and counted ends at 2.
            std::string text = r == 0 ? "\n" : "";
            text += "    [" + std::to_string(path.getMetric()) + "] ";
            // 16 is RIP's infinity, meaning the network cannot be reached by this path.
            if (path.getMetric() == 16)
                text += "is possibly down, ";
            else
                ++counted;
            line.println(text + "via " + path.getNextHop().toString() + ", " + formatRouteAge(*router, path) + ", " + port);
        }
    }
}

void showIpRouteConnectedCallBack(const CWords&, CLine& line)
{
    Device::CRouter* router = tablesRouterOf(line);
    auto* routing = router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
    if (!routing || !routing->getRoutingTable())
        return;
    Routing::CRoutingTable& table = *routing->getRoutingTable();
    // Uses the table's own lock() and unlock() and holds them until the handler returns, so the
    // references to networks and entries taken in the loops are used, and their rows printed,
    // under the lock.
    std::lock_guard<Routing::CRoutingTable> lock(table);
    for (int n = 0; n < table.getNetworkCount(); ++n) {
        const Routing::CRoutingNetwork& network = *table.getNetworkAt(n);
        for (int r = 0; r < network.getEntryCount(); ++r) {
            const Routing::CRoutingEntry& path = *network.getEntryAt(r);
            // The table mixes all route types, so the filter is applied to each entry, not to each
            // network.
            if (path.getType() != Routing::CRoutingEntry::kConnected)
                continue;
            // The star marks a connected network that is also a default-network candidate; without
            // a default-network list no row gets one.
            const bool candidate
                = routing->getDefaultNetworks() && routing->getDefaultNetworks()->isDefaultNetwork(path.getNetwork());
            // Both code texts are four characters wide, which keeps the addresses aligned with and
            // without the star.
            line.println(std::string(" ") + (candidate ? "C*  " : "C   ") + path.getNetwork().toString() + "/"
                + std::to_string(path.getSubnetMask().getMaskBits()) + "  is directly connected, "
                + (path.getPort() ? path.getPort()->getName() : std::string()));
        }
    }
}

} // namespace CommandSet
