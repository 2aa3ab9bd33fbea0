/*
 * Prints a summary of the routing processes on a router, in the fixed order EIGRP, RIP, OSPF. The
 * handler collects the router's ports once and passes that list to one printer per protocol, which
 * uses it to find the passive ports. Each printer reads its process object directly and writes
 * straight to the line, without changing anything. EIGRP and OSPF may have several processes and
 * print a page for each, while RIP has one page at most. A protocol that is absent, or a RIP
 * process without networks, leaves no trace in the output.
 */
#include "cli/router/ShowIpProtocols.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "cli/router/RouteDetail.h"
#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpNeighbor.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/protocols/routing/RoutingEntry.h"

#include <functional>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

const char kQuote = '"';

// Ports that are not CRouterPort objects are left out, since the passive flags are asked of that
// class. The pointers are borrowed from the router and serve for the length of one command.
std::vector<Port::CRouterPort*> routerPortsOf(const Device::CRouter& router)
{
    std::vector<Port::CRouterPort*> ports;
    for (int i = 0; i < router.getPortCount(); ++i)
        if (auto* port = dynamic_cast<Port::CRouterPort*>(router.getPortAt(i)))
            ports.push_back(port);
    return ports;
}

// "  Passive Interface(s): " with the passive ports below it, when there is a default or a passive port.
void printPassive(const std::vector<Port::CRouterPort*>& ports, bool passiveDefault,
    const std::function<bool(const Port::CRouterPort&)>& passive, CLine& line)
{
    // The names are collected before anything is printed, because the heading depends on whether
    // there are any.
    std::vector<std::string> names;
    for (const Port::CRouterPort* port : ports)
        if (passive(*port))
            names.push_back(port->getName());
    // With the passive default on, the heading appears even when no port is passive; with it off,
    // an empty list prints nothing at all.
    if (!passiveDefault && names.empty())
        return;
    line.println("  Passive Interface(s): ");
    for (const std::string& name : names)
        line.println("    " + name);
}

void printEigrp(const Eigrp::CEigrpProcess& eigrp, const std::vector<Port::CRouterPort*>& ports, CLine& line)
{
    const std::string as = std::to_string(eigrp.getAsNumber());
    line.println("");
    line.println(std::string("Routing Protocol is ") + kQuote + "eigrp  " + as + " " + kQuote + " ");
    line.println("  Outgoing update filter list for all interfaces is not set ");
    line.println("  Incoming update filter list for all interfaces is not set ");
    line.println("  Default networks flagged in outgoing updates  ");
    line.println("  Default networks accepted from incoming updates ");
    line.println("  EIGRP metric weight K1=" + std::to_string(eigrp.getK1()) + ", K2=" + std::to_string(eigrp.getK2())
        + ", K3=" + std::to_string(eigrp.getK3()) + ", K4=" + std::to_string(eigrp.getK4())
        + ", K5=" + std::to_string(eigrp.getK5()));
    line.println("  EIGRP maximum hopcount 100");
    line.println("  EIGRP maximum metric variance " + std::to_string(eigrp.getVariance()));
    line.println("  Redistributing: eigrp " + as);
    if (eigrp.getAutoSummary()) {
        line.println("  Automatic network summarization is in effect  ");
        line.println("  Automatic address summarization: ");
    } else {
        line.println("  Automatic network summarization is not in effect  ");
    }
    line.println("  Maximum path: 4");
    line.println("  Routing for Networks:  ");
    for (int i = 0; i < eigrp.getNetworkCount(); ++i) {
        const CIpNetwork statement = eigrp.getNetworkAt(i);
        const CIpAddress mask = ~statement.getMask();
        std::string text = "     " + statement.getAddress().toString();
        if (mask != statement.getAddress().getClassfulMask())
            text += "/" + std::to_string(mask.getMaskBits());
        line.println(text);
    }
    // A port is asked about its passive state by AS number, so it may be listed for one EIGRP
    // process and not for another.
    const auto number = static_cast<std::int32_t>(eigrp.getAsNumber());
    printPassive(ports, eigrp.getPassiveDefault(),
        [number](const Port::CRouterPort& port) { return port.isEigrpPassive(number); }, line);
    line.println("  Routing Information Sources:  ");
    line.println("    Gateway         Distance      Last Update ");
    // Without a neighbor table the column headings stand alone, with no rows below them.
    if (const Eigrp::CEigrpNeighborTable* neighbors = eigrp.getNeighborTable()) {
        for (int i = 0; i < neighbors->getNeighborCount(); ++i) {
            const Eigrp::CEigrpNeighbor& neighbor = *neighbors->getNeighborAt(i);
            // Each neighbor's row shows the distance of the process for internal routes, not a
            // value of the neighbor's own.
            line.println("    " + padRight(neighbor.getAddress().toString(), 16)
                + padRight(std::to_string(eigrp.getInternalDistance()), 14)
                + padRight(std::to_string(static_cast<std::uint32_t>(neighbor.getUpSince())), 11));
        }
    }
    line.println("  Distance: internal " + std::to_string(eigrp.getInternalDistance()) + " external "
        + std::to_string(eigrp.getExternalDistance()));
}

// The send flag matters only when the version is neither 1 nor 2. A version of 0, for example,
// gives "1" for sending and "any version" for receiving.
std::string versionsText(std::uint8_t version, bool send)
{
    if (version == 2)
        return "2";
    if (version == 1 || send)
        return "1";
    return "any version";
}

void printRip(const Rip::CRipProcess& rip, const Device::CRouter& router, const std::vector<Port::CRouterPort*>& ports,
    CLine& line)
{
    line.println(std::string("Routing Protocol is ") + kQuote + "rip" + kQuote);
    // The timers count in milliseconds and the division drops the fraction, so 29999 left prints
    // as 29. A stopped timer prints 0.
    const std::uint64_t left = rip.isUpdateTimerRunning() ? rip.getUpdateRemaining() / 1000 : 0;
    line.println("Sending updates every " + std::to_string(rip.getUpdateInterval() / 1000) + " seconds, next due in "
        + std::to_string(left) + " seconds");
    // These figures are shown until the database holds a route to read the real intervals from.
    std::uint64_t invalid = 180;
    std::uint64_t holdDown = 180;
    std::uint64_t flush = 240;
    // The first route of the first entry speaks for the whole process. The two count tests must
    // come before the access, as the entry and the route are fetched by index 0.
    if (rip.getDatabaseEntryCount() > 0 && rip.getDatabaseEntryAt(0)->getRouteCount() > 0) {
        if (const auto* path = dynamic_cast<const Rip::CRipRoutingEntry*>(rip.getDatabaseEntryAt(0)->getRouteAt(0))) {
            invalid = path->getInvalidInterval() / 1000;
            holdDown = path->getHoldDownInterval() / 1000;
            flush = path->getFlushInterval() / 1000;
        }
    }
    line.println("Invalid after " + std::to_string(invalid) + " seconds, hold down " + std::to_string(holdDown)
        + ", flushed after " + std::to_string(flush));
    line.println("Outgoing update filter list for all interfaces is not set");
    line.println("Incoming update filter list for all interfaces is not set");
    line.println("Redistributing: rip");
    line.println("Default version control: send version " + versionsText(rip.getVersion(), true) + ", receive "
        + versionsText(rip.getVersion(), false));
    line.println("  Interface             Send  Recv  Triggered RIP  Key-chain");
    for (int i = 0; i < rip.getInterfaceCount(); ++i) {
        const Port::CRouterPort* port = rip.getInterfaceAt(i);
        // Passive ports are left out of the version table and appear in the passive list further
        // down.
        if (!port || port->isRipPassive())
            continue;
        line.println("  " + padRight(port->getName(), 22) + padRight(port->getRipSendVersionText(), 6)
            + padRight(port->getRipReceiveVersionText(), 6));
    }
    line.println(rip.isAutoSummary() ? "Automatic network summarization is in effect"
                                     : "Automatic network summarization is not in effect");
    line.println("Maximum path: 4");
    line.println("Routing for Networks:");
    for (int i = 0; i < rip.getNetworkCount(); ++i)
        line.println("\t" + rip.getNetworkAt(i).toString());
    // Unlike printPassive, this heading is printed even when no port follows it.
    line.println("Passive Interface(s):");
    for (const Port::CRouterPort* port : ports)
        if (port->isRipPassive())
            line.println("\t" + port->getName());
    line.println("Routing Information Sources:");
    line.println("\tGateway         Distance      Last Update");
    for (const auto& [gateway, distance] : rip.getInformationSources(false)) {
        // Sixteen characters for the gateway and eight for the right-aligned distance place the
        // number under the end of "Distance" in the heading.
        std::string text = "\t" + padRight(gateway.toString(), 16) + padLeft(std::to_string(distance), 8);
        // The age comes from the first database route whose next hop is this gateway, and the flag
        // then ends both loops. A gateway that no route uses keeps its row but has no age.
        bool aged = false;
        for (int e = 0; e < rip.getDatabaseEntryCount() && !aged; ++e) {
            const Routing::CNetworkRoutes& entry = *rip.getDatabaseEntryAt(e);
            for (int r = 0; r < entry.getRouteCount() && !aged; ++r) {
                if (entry.getRouteAt(r)->getNextHop() == gateway) {
                    text += "      " + formatRouteAge(router, *entry.getRouteAt(r));
                    aged = true;
                }
            }
        }
        line.println(text);
    }
    const int distance = rip.getAdminDistance();
    // The configured distance is printed only when it differs from the default: 120 gives
    // "Distance: (default is 120)", and 90 gives "Distance: 90 (default is 120)".
    line.println("Distance: " + (distance != 120 ? std::to_string(distance) + " " : std::string()) + "(default is 120)");
}

void printOspf(const Ospf::COspfProcess& ospf, const std::vector<Port::CRouterPort*>& ports, CLine& line)
{
    line.println("");
    line.println(std::string("Routing Protocol is ") + kQuote + "ospf " + std::to_string(ospf.getProcessId()) + kQuote);
    line.println("  Outgoing update filter list for all interfaces is not set ");
    line.println("  Incoming update filter list for all interfaces is not set ");
    line.println("  Router ID " + ospf.getRouterId().toString());
    // The same count fills both places, since each area is reported as normal: two areas print as
    // "2. 2 normal 0 stub 0 nssa".
    const std::string areas = std::to_string(ospf.getAreaCount());
    line.println("  Number of areas in this router is " + areas + ". " + areas + " normal 0 stub 0 nssa");
    line.println("  Maximum path: 4");
    line.println("  Routing for Networks:");
    // Network statements belong to their area, so they are listed area by area. The mask is
    // printed as it is stored, without the inversion that printEigrp makes.
    for (int a = 0; a < ospf.getAreaCount(); ++a) {
        const Ospf::COspfArea& area = *ospf.getAreaAt(a);
        for (int n = 0; n < area.getNetworkCount(); ++n) {
            const CIpNetwork statement = area.getNetworkAt(n);
            line.println("    " + statement.getAddress().toString() + " " + statement.getMask().toString() + " area "
                + std::to_string(area.getAreaId().toInt()));
        }
    }
    // As with EIGRP, passive state is asked per process, here by the OSPF process number.
    const auto id = static_cast<std::int32_t>(ospf.getProcessId());
    printPassive(ports, ospf.isPassiveInterfaceDefault(),
        [id](const Port::CRouterPort& port) { return port.isOspfPassive(id); }, line);
    line.println("  Routing Information Sources:  ");
    line.println("    Gateway         Distance      Last Update ");
    for (unsigned i = 0; i < ospf.getNeighborCount(); ++i) {
        const Ospf::COspfNeighbor& neighbor = *ospf.getNeighborAt(i);
        // The widths 15 and 9 end the distance in the same column as "Distance" in the heading
        // above.
        line.println("    " + padRight(neighbor.getAddress().toString(), 15)
            + padLeft(std::to_string(ospf.getAdminDistance()), 9) + "      " + neighbor.getLastUpdateText());
    }
    line.println("  Distance: (default is " + std::to_string(ospf.getAdminDistance()) + ")");
}

} // namespace

void showIpProtocolsCallBack(const CWords&, CLine& line)
{
    const auto* router = dynamic_cast<const Device::CRouter*>(line.getDevice());
    if (!router)
        return;
    const std::vector<Port::CRouterPort*> ports = routerPortsOf(*router);
    // The cast also yields null when there is no main process, so a router without EIGRP skips
    // this part. The OSPF part below works in the same way.
    if (const auto* main = dynamic_cast<const Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess())) {
        for (int i = 0; i < main->getProcessCount(); ++i)
            printEigrp(*main->getProcessAt(i), ports, line);
        // One closing blank line for the whole group, and none when no process has printed a page.
        if (main->getProcessCount() > 0)
            line.println("");
    }
    // RIP counts as active once it has a network statement; before that its page is left out, even
    // though the process object exists.
    const auto* rip = dynamic_cast<const Rip::CRipProcess*>(router->getRipProcess());
    if (rip && rip->getNetworkCount() > 0)
        printRip(*rip, *router, ports, line);
    if (const auto* main = dynamic_cast<const Ospf::COspfMainProcess*>(router->getOspfMainProcess())) {
        for (int i = 0; i < main->getProcessCount(); ++i)
            printOspf(*main->getProcessAt(i), ports, line);
        if (main->getProcessCount() > 0)
            line.println("");
    }
}

} // namespace CommandSet
