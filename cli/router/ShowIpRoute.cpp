/*
 * Prints the routing table, whole, by protocol or for one address or classful network. Most
 * handlers resolve the router, its routing process and its table into one view, lock the table,
 * and walk it in runs of networks that share a classful network. A filter object decides which
 * routes of a run are listed and how the text after the prefix reads, so the listings differ
 * mainly in the filter they fill in. The default route is kept out of these runs and printed last
 * by separate code. The RIP listing stands apart: it reads the RIP process's own database instead
 * of the table.
 */
#include "cli/router/ShowIpRoute.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/RouteDetail.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"

#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace CommandSet {
namespace {

using Routing::CRoutingEntry;
using Routing::CRoutingNetwork;
using Routing::CRoutingTable;

// RIP keeps at most this many equal-cost paths per network.
constexpr int kRipMaxPaths = 4;

// Once routeViewOf has returned a view, the first three pointers are set; defaults may still be
// null and is tested before use. The objects belong to the router.
struct CRouterView
{
    Device::CRouter* router = nullptr;
    Routing::CRoutingProcess* routing = nullptr;
    CRoutingTable* table = nullptr;
    Routing::CDefaultNetworks* defaults = nullptr;
};

// Gives nothing when the device is not a router or has no routing process or table. The table is
// not locked here; a caller that walks it takes the lock first.
std::optional<CRouterView> routeViewOf(CLine& line)
{
    CRouterView view;
    view.router = dynamic_cast<Device::CRouter*>(line.getDevice());
    if (!view.router)
        return std::nullopt;
    view.routing = dynamic_cast<Routing::CRoutingProcess*>(view.router->getRoutingProcess());
    if (!view.routing || !view.routing->getRoutingTable())
        return std::nullopt;
    view.table = view.routing->getRoutingTable();
    view.defaults = view.routing->getDefaultNetworks();
    return view;
}

bool isDefaultRouteNetwork(const CRoutingNetwork& network)
{
    return network.getNetworkAddress().toInt() == 0 && network.getSubnetMask().toInt() == 0;
}

// True for distance 0, and for a static route that names an exit port instead of a next hop. Such
// a static route keeps its own distance, so testing the distance alone would miss it.
bool isDirectlyConnected(const CRoutingEntry& route)
{
    return route.getAdminDistance() == 0 || (route.getType() == CRoutingEntry::kStatic && !route.hasNextHop());
}

// These are the routes that carry an age in the full listing.
bool isLearnedRoute(char code)
{
    return code == CRoutingEntry::kRip || code == CRoutingEntry::kEigrp || code == CRoutingEntry::kOspf;
}

// Empty for a route without a port, which lets callers append the result without testing first.
std::string routePortName(const CRoutingEntry& route)
{
    return route.getPort() ? route.getPort()->getName() : std::string();
}

std::string routeAgeField(int value)
{
    return padLeft(std::to_string(value), 2, '0');
}

// Time of day of the device clock less that of the route's stamp; a stamp from before midnight counts on
// into the next day rather than going negative.
std::string ageOf(const CRoutingEntry& route, const Device::CRouter& router)
{
    const QDateTime stamp = route.getTimeStamp();
    // Only the time of day is compared, so the result stays below 24 hours. A stamp of 23:59:50
    // read at 00:00:05 gives -86385, and the day added below makes it 15 seconds. An invalid stamp
    // gives 00:00:00.
    int seconds = stamp.isValid() ? stamp.time().secsTo(router.getDateTime().time()) : 0;
    if (seconds < 0)
        seconds += 24 * 3600;
    // 3725 seconds, for example, print as 01:02:05.
    return routeAgeField(seconds / 3600) + ":" + routeAgeField(seconds / 60 % 60) + ":" + routeAgeField(seconds % 60);
}

// The closing space is part of the text, so callers add "via" directly: distance 120 and metric 2
// give "[120/2] via".
std::string routeBracket(const CRoutingEntry& route)
{
    return "[" + std::to_string(route.getAdminDistance()) + "/" + std::to_string(route.getMetric()) + "] ";
}

std::string routeSlashBits(const CIpAddress& mask)
{
    return "/" + std::to_string(mask.getMaskBits());
}

// A run of networks that share one classful network, with what its header line needs.
struct CClassfulGroup
{
    // Index into the routing table, valid only while the table stays unchanged.
    int first = 0;
    int last = 0; // exclusive
    int subnets = 0;
    int masks = 0;
    bool hasHeader = false;
    bool showsBits = false; // every route line carries its prefix length
    // Width of the code column before the address: 5 for a route standing alone, 8 for routes set
    // in under a header.
    std::size_t width = 5;
    std::string header;
};

// Relies on the table keeping the networks of one class next to each other, because the run ends
// at the first network that does not belong. The network at first must exist and must not be the
// default route, or the group comes back empty.
CClassfulGroup groupAt(const CRoutingTable& table, int first, const Routing::CDefaultNetworks* defaults)
{
    CClassfulGroup group;
    group.first = first;
    const CRoutingNetwork* head = table.getNetworkAt(first);
    const CIpAddress classful = head->getNetworkAddress().getClassfulNetwork();
    const CIpAddress classMask = head->getNetworkAddress().getClassfulMask();
    std::set<unsigned int> masks;
    bool candidate = false;
    int index = first;
    for (; index < table.getNetworkCount(); ++index) {
        const CRoutingNetwork* network = table.getNetworkAt(index);
        // The default route ends a run regardless of its class, since it is printed separately.
        if (isDefaultRouteNetwork(*network) || network->getNetworkAddress().getClassfulNetwork() != classful)
            break;
        masks.insert(network->getSubnetMask().toInt());
        // One exterior network is enough to mark the header of the whole run as a candidate
        // default; so is an entry for the classful network in the default list.
        candidate = candidate || network->isExterior();
    }
    group.last = index;
    group.subnets = group.last - group.first;
    group.masks = static_cast<int>(masks.size());
    candidate = candidate || (defaults && defaults->isDefaultNetwork(classful));
    const bool classMasked = head->getSubnetMask() == classMask;
    group.hasHeader = group.subnets > 1 || !classMasked;
    group.showsBits = group.masks > 1 || (group.subnets == 1 && classMasked);
    group.width = group.hasHeader ? 8 : 5;
    if (group.hasHeader) {
        std::string text = candidate ? " *   " : "     ";
        text += classful.toString() + "/";
        if (group.masks == 1)
            text += std::to_string(head->getSubnetMask().getMaskBits()) + " is ";
        else
            text += std::to_string(classMask.getMaskBits()) + " is variably ";
        text += "subnetted, " + std::to_string(group.subnets) + " subnets";
        if (group.masks > 1)
            text += ", " + std::to_string(group.masks) + " masks";
        group.header = text;
    }
    return group;
}

// Builds the part of a route line up to and including the space after the network. Its length
// matters to callers, who indent a network's further paths by the same amount.
std::string firstPrefix(
    char code, const CRoutingNetwork& network, const CRoutingEntry& route, const CClassfulGroup& group, bool bits)
{
    std::string prefix;
    // A route type outside these five letters leaves the code column blank.
    if (code == 'C' || code == 'S' || code == 'R' || code == 'D' || code == 'O')
        prefix += code;
    if (network.isExterior())
        prefix += '*';
    prefix = padRight(prefix, group.width) + route.getNetwork().toString();
    if (bits)
        prefix += routeSlashBits(route.getSubnetMask());
    return prefix + " ";
}

std::string fullRoutePart(const CRoutingEntry& route, const Device::CRouter& router)
{
    std::string text;
    // The first matching case wins, so a connected route is never shown as a summary or as down.
    // The null-port case asks for a port first; otherwise a route without a port would match a
    // router that has no null port.
    if (isDirectlyConnected(route))
        text = "is directly connected";
    else if (route.getPort() && route.getPort() == router.getNullPort())
        text = "is a summary";
    else if (route.isPossiblyDown())
        text = "is possibly down, routing via " + route.getNextHop().toString();
    else
        text = routeBracket(route) + "via " + route.getNextHop().toString();
    // A static route through a next hop ends with the address and names no port.
    if (route.getType() == CRoutingEntry::kStatic && route.hasNextHop())
        return text;
    if (isLearnedRoute(route.getType()) && !route.isPossiblyDown())
        text += ", " + ageOf(route, router);
    return text + ", " + routePortName(route);
}

void printDefaultNetwork(const CRoutingNetwork& network, const Device::CRouter& router, CLine& line)
{
    for (int i = 0; i < network.getEntryCount(); ++i) {
        const CRoutingEntry& route = *network.getEntryAt(i);
        const char code = route.getType();
        std::string text;
        // The prefixes are written out here because printGroups skips this network. Each is 15
        // characters long, which is why further paths are indented by 15 spaces.
        if (code == CRoutingEntry::kOspf)
            text = "O*E2 0.0.0.0/0 ";
        else if (code == CRoutingEntry::kRip)
            text = "R*   0.0.0.0/0 ";
        else
            text = i == 0 ? "S*   0.0.0.0/0 " : spaces(15);
        if (route.hasNextHop()) {
            text += route.isPossiblyDown() ? "is possibly down, routing " : routeBracket(route);
            text += "via " + route.getNextHop().toString();
            // OSPF and RIP paths go on with age and port, while other types stop after the next
            // hop.
            if (code == CRoutingEntry::kOspf || code == CRoutingEntry::kRip) {
                if (!route.isPossiblyDown())
                    text += ", " + ageOf(route, router);
                text += ", " + routePortName(route);
            }
        } else {
            text += "is directly connected, " + routePortName(route);
        }
        line.println(text);
    }
}

void printLegend(CLine& line)
{
    line.println("Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP");
    line.println("       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area");
    line.println("       N1 - OSPF NSSA external type 1, N2 - OSPF NSSA external type 2");
    line.println("       E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP");
    line.println("       i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, ia - IS-IS inter area");
    line.println("       * - candidate default, U - per-user static route, o - ODR");
    line.println("       P - periodic downloaded static route");
    line.println("");
}

// One listing of the table: every group in order, each network's routes that the filter lets through.
// The full listing passes code 0 and lists everything.
struct CRouteFilter
{
    // When set, this letter is also the one printed on the lines, in place of the route's own
    // type.
    char code = 0;
    // Prints the prefix length on the route lines even where the group's header already gives it.
    bool alwaysBits = false;
    // Consulted only when code is set, so the full listing may leave it empty.
    std::function<bool(const CRoutingEntry&)> accepts;
    // Required for every listing, since it is called for each printed route and an empty
    // std::function throws when called.
    std::function<std::string(const CRoutingEntry&)> part;
};

void printGroups(const CRouterView& view, const CRouteFilter& filter, CLine& line)
{
    const CRoutingTable& table = *view.table;
    int index = 0;
    while (index < table.getNetworkCount()) {
        // This skip is needed for progress as well as layout: groupAt returns an empty run for the
        // default route, so index would stay where it is and the loop would not end.
        if (isDefaultRouteNetwork(*table.getNetworkAt(index))) {
            ++index;
            continue;
        }
        const CClassfulGroup group = groupAt(table, index, view.defaults);
        // The header waits for the first accepted route, so a filtered listing shows no header for
        // a group without matches. Its subnet and mask counts still cover the whole group.
        bool headerShown = false;
        for (int n = group.first; n < group.last; ++n) {
            const CRoutingNetwork& network = *table.getNetworkAt(n);
            std::string indent;
            bool first = true;
            for (int r = 0; r < network.getEntryCount(); ++r) {
                const CRoutingEntry& route = *network.getEntryAt(r);
                if (filter.code && !filter.accepts(route))
                    continue;
                if (group.hasHeader && !headerShown) {
                    line.println(group.header);
                    headerShown = true;
                }
                std::string prefix;
                // Tracks the first accepted route rather than the first entry. When the filter
                // drops entry 0, the next accepted one still gets the code and the network.
                if (first) {
                    const char code = filter.code ? filter.code : route.getType();
                    prefix = firstPrefix(code, network, route, group, filter.alwaysBits || group.showsBits);
                    indent = spaces(prefix.size());
                    first = false;
                } else {
                    prefix = indent;
                }
                line.println(prefix + filter.part(route));
            }
        }
        // The run holds at least the network it started from, so this moves forward on each pass.
        index = group.last;
    }
}

// Shared by the EIGRP, OSPF and static listings. The callback prints the default route in the
// protocol's own form; it runs while the table is locked, and a null one leaves the default route
// out.
void printFiltered(CLine& line, const CRouteFilter& filter,
    const std::function<void(const CRouterView&, const CRoutingNetwork&)>& defaultNetwork)
{
    const auto view = routeViewOf(line);
    if (!view)
        return;
    std::lock_guard<CRoutingTable> lock(*view->table);
    printGroups(*view, filter, line);
    if (!defaultNetwork)
        return;
    // The default route is looked up by its zero address and zero mask, because printGroups has
    // passed over it.
    if (CRoutingNetwork* network = view->table->findNetwork(CIpAddress::nullAddress(), CIpAddress::nullAddress()))
        defaultNetwork(*view, *network);
}

// The summary of one classful network and all its subnets, for "show ip route" with that network.
void printClassfulView(const CRouterView& view, int first, const CIpAddress& classful, CLine& line)
{
    const CRoutingTable& table = *view.table;
    CClassfulGroup group = groupAt(table, first, view.defaults);
    const CRoutingNetwork& head = *table.getNetworkAt(first);
    // A single network with its class mask has no subnets to summarise, so it gets the detail page
    // of an ordinary route.
    if (group.subnets == 1 && head.getSubnetMask() == classful.getClassfulMask()) {
        printRouteDetail(head, line);
        return;
    }
    const int bits = group.masks == 1 ? head.getSubnetMask().getMaskBits() : classful.getClassfulMask().getMaskBits();
    line.println("Routing entry for " + classful.toString() + "/" + std::to_string(bits) + ", "
        + std::to_string(group.subnets) + " known subnets");
    int attached = 0;
    std::string protocols;
    // Pieces begin with a comma and a space so that they can be joined as they come; the first
    // separator is cut off when the line is printed.
    const auto addOnce = [&protocols](const std::string& piece) {
        if (protocols.find(piece) == std::string::npos)
            protocols += piece;
    };
    for (int n = group.first; n < group.last; ++n) {
        const CRoutingNetwork& network = *table.getNetworkAt(n);
        for (int r = 0; r < network.getEntryCount(); ++r) {
            const CRoutingEntry& route = *network.getEntryAt(r);
            // Counts routes, not networks, so a network with two connected routes adds two.
            if (isDirectlyConnected(route))
                ++attached;
            // Each protocol is asked whether it knows the prefix, whichever source put the route
            // in the table. A connected network that RIP has in its database therefore counts as
            // redistributed via rip.
            for (int p = 0; p < view.routing->getRoutingProtocolCount(); ++p) {
                Routing::CRoutingProtocol* protocol = view.routing->getRoutingProtocolAt(p);
                if (const auto* rip = dynamic_cast<const Rip::CRipProcess*>(protocol)) {
                    if (rip->findDatabaseEntry(route.getNetwork(), route.getSubnetMask()))
                        addOnce(", rip");
                } else if (const auto* eigrp = dynamic_cast<const Eigrp::CEigrpProcess*>(protocol)) {
                    // The topology table may be absent, so it is tested before the search.
                    if (eigrp->getTopologyTable()
                        && eigrp->getTopologyTable()->findEntry(route.getNetwork(), route.getSubnetMask()))
                        addOnce(", eigrp " + std::to_string(eigrp->getAsNumber()));
                }
            }
        }
    }
    if (attached > 0)
        line.println("  Attached (" + std::to_string(attached) + " connections)");
    if (group.masks > 1)
        line.println("  Variably subnetted with " + std::to_string(group.masks) + " masks");
    if (!protocols.empty())
        line.println("  Redistributing via " + protocols.substr(2));
    group.width = 8;
    const Device::CRouter& router = *view.router;
    for (int n = group.first; n < group.last; ++n) {
        const CRoutingNetwork& network = *table.getNetworkAt(n);
        std::string indent;
        for (int r = 0; r < network.getEntryCount(); ++r) {
            const CRoutingEntry& route = *network.getEntryAt(r);
            std::string prefix = indent;
            // The prefix length is printed only when masks differ, as the title line already gives
            // a common one. Further paths of the network are indented under the first.
            if (r == 0) {
                prefix = firstPrefix(route.getType(), network, route, group, group.masks > 1);
                indent = spaces(prefix.size());
            }
            line.println(prefix + fullRoutePart(route, router));
        }
    }
}

} // namespace

void showIpRouteWordCallBack(const CWords& words, CLine& line)
{
    const std::string& word = words.back();
    const CIpAddress address(word);
    // A word that is not an address is treated as a host name. No lookup is made; the two lines
    // are fixed text around the word.
    if (!address.isValid()) {
        line.println("Translating \"" + word + "\"...domain server (255.255.255.255)");
        line.println("% Invalid input detected");
        return;
    }
    const auto view = routeViewOf(line);
    if (!view) {
        line.println("% Network not in table");
        return;
    }
    std::lock_guard<CRoutingTable> lock(*view->table);
    const CIpAddress classful = address.getClassfulNetwork();
    int found = -1;
    bool subnetFound = false;
    // Stops at the first network of the address's class. That index is the start of the run, which
    // printClassfulView needs to cover the whole group.
    for (int i = 0; i < view->table->getNetworkCount(); ++i) {
        const CRoutingNetwork& network = *view->table->getNetworkAt(i);
        if (network.getNetworkAddress().getClassfulNetwork() != classful)
            continue;
        found = i;
        const CIpAddress mask = network.getSubnetMask();
        subnetFound = (address & mask) == (network.getNetworkAddress() & mask) || address == classful;
        break;
    }
    if (found < 0) {
        line.println("% Network not in table");
        return;
    }
    if (address == classful) {
        printClassfulView(*view, found, classful, line);
        return;
    }
    const CRoutingNetwork* best = view->table->getBestNetwork(address);
    if (best && best->getNetworkAddress().toInt() != 0)
        printRouteDetail(*best, line);
    else if (!subnetFound)
        line.println("% Subnet not in table");
}

void showIpRouteCallBack(const CWords&, CLine& line)
{
    const auto view = routeViewOf(line);
    if (!view)
        return;
    // Held to the end, so that the gateway line, the groups and the default route describe the
    // same state of the table.
    std::lock_guard<CRoutingTable> lock(*view->table);
    printLegend(line);
    CIpAddress gateway;
    CIpAddress network;
    line.print("Gateway of last resort is ");
    if (view->table->getGatewayOfLastResort(gateway, network))
        line.println(gateway.toString() + " to network " + network.toString());
    else
        line.println("not set");
    line.println("");
    const Device::CRouter& router = *view->router;
    // With code left at 0, accepts is not called and may stay empty.
    CRouteFilter all;
    all.part = [&router](const CRoutingEntry& route) { return fullRoutePart(route, router); };
    printGroups(*view, all, line);
    if (CRoutingNetwork* def = view->table->findNetwork(CIpAddress::nullAddress(), CIpAddress::nullAddress()))
        printDefaultNetwork(*def, router, line);
}

void showIpRouteEigrpCallBack(const CWords&, CLine& line)
{
    CRouteFilter filter;
    filter.code = CRoutingEntry::kEigrp;
    // Prefix lengths are forced on, so each network's first line is complete in itself whether or
    // not a header stands above it.
    filter.alwaysBits = true;
    filter.accepts = [](const CRoutingEntry& route) { return route.getType() == CRoutingEntry::kEigrp; };
    filter.part = [](const CRoutingEntry& route) {
        return routeBracket(route) + "via " + route.getNextHop().toString() + ", " + routePortName(route);
    };
    // Passing nullptr makes an empty callback, so this listing ends after the groups.
    printFiltered(line, filter, nullptr);
}

void showIpRouteOspfCallBack(const CWords& words, CLine& line)
{
    std::optional<std::uint32_t> processId;
    // A fifth word is the process number, as in "show ip route ospf 1". It must be numeric and in
    // range by this point, because std::stoul throws on anything else.
    if (words.size() == 5)
        processId = static_cast<std::uint32_t>(std::stoul(words.back()));
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    if (!router)
        return;
    CRouteFilter filter;
    filter.code = CRoutingEntry::kOspf;
    filter.alwaysBits = true;
    filter.accepts = [processId](const CRoutingEntry& route) {
        if (route.getType() != CRoutingEntry::kOspf)
            return false;
        // A route whose owner is missing or is not an OSPF process cannot be matched to a number,
        // so it is listed for any process asked for.
        const auto* owner = dynamic_cast<const Ospf::COspfProcess*>(route.getOwner());
        return !processId || !owner || owner->getProcessId() == *processId;
    };
    filter.part = [router](const CRoutingEntry& route) {
        return routeBracket(route) + "via " + route.getNextHop().toString() + ", " + ageOf(route, *router) + ", "
            + routePortName(route);
    };
    // The default route is checked for its type alone; the process number given on the command
    // line plays no part here.
    printFiltered(line, filter, [&line](const CRouterView& view, const CRoutingNetwork& network) {
        for (int i = 0; i < network.getEntryCount(); ++i) {
            const CRoutingEntry& route = *network.getEntryAt(i);
            if (route.getType() != CRoutingEntry::kOspf)
                continue;
            std::string text = "O*E2 0.0.0.0/0 ";
            if (route.hasNextHop())
                text += routeBracket(route) + "via " + route.getNextHop().toString() + ", "
                    + ageOf(route, *view.router) + ", " + routePortName(route);
            line.println(text);
        }
    });
}

void showIpRouteStaticCallBack(const CWords&, CLine& line)
{
    // One text for ordinary and default static routes. Without a next hop the exit port is named;
    // with one, the bracket and address are enough.
    const auto staticPart = [](const CRoutingEntry& route) {
        if (!route.hasNextHop())
            return "is directly connected, " + routePortName(route);
        return routeBracket(route) + "via " + route.getNextHop().toString();
    };
    CRouteFilter filter;
    filter.code = CRoutingEntry::kStatic;
    // alwaysBits stays false here, so the prefix length appears only where the group itself calls
    // for it.
    filter.accepts = [](const CRoutingEntry& route) { return route.getType() == CRoutingEntry::kStatic; };
    filter.part = staticPart;
    printFiltered(line, filter, [&line, staticPart](const CRouterView&, const CRoutingNetwork& network) {
        for (int i = 0; i < network.getEntryCount(); ++i) {
            const CRoutingEntry& route = *network.getEntryAt(i);
            if (route.getType() == CRoutingEntry::kStatic)
                line.println((i == 0 ? std::string("S*   0.0.0.0/0 ") : spaces(15)) + staticPart(route));
        }
    });
}

// Lists the RIP database entry by entry, whether or not a route is in the routing table. There are
// no classful groups or headers, so each network's first line carries its own prefix length.
void showIpRouteRipCallBack(const CWords&, CLine& line)
{
    const auto view = routeViewOf(line);
    if (!view)
        return;
    const auto* rip = dynamic_cast<const Rip::CRipProcess*>(view->router->getRipProcess());
    if (!rip)
        return;
    for (int e = 0; e < rip->getDatabaseEntryCount(); ++e) {
        const Routing::CNetworkRoutes& entry = *rip->getDatabaseEntryAt(e);
        // The star comes from the router's list of default networks, not from the exterior flag
        // that the table listings use.
        const bool candidate = view->defaults && view->defaults->isDefaultNetwork(entry.getNetworkAddress());
        const std::string prefix = std::string(candidate ? "R*   " : "R    ") + entry.getNetworkAddress().toString()
            + routeSlashBits(entry.getSubnetMask()) + " ";
        int counted = 0;
        bool first = true;
        for (int r = 0; r < entry.getRouteCount(); ++r) {
            // The limit applies to usable paths. Once four have been printed the rest of the entry
            // is dropped, including paths that are down.
            if (counted >= kRipMaxPaths)
                break;
            const CRoutingEntry& route = *entry.getRouteAt(r);
            if (route.getAdminDistance() != 120 || route.getMetric() == 0)
                continue;
            std::string text = (first ? prefix : spaces(prefix.size())) + routeBracket(route);
            // Cleared only after a route has passed the test above, so a skipped route does not
            // use up the prefix.
            first = false;
            // Metric 16 is RIP's infinity and marks a network as unreachable. Such a path is
            // printed as possibly down and does not count towards the limit.
            if (route.isPossiblyDown() || route.getMetric() == 16)
                text += "is possibly down, ";
            else
                ++counted;
            line.println(text + "via " + route.getNextHop().toString() + ", " + routePortName(route));
        }
    }
}

} // namespace CommandSet
