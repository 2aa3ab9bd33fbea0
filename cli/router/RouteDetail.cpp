/*
 * Prints the detailed view of one routing table network, with helpers for route age, connected
 * paths and redistribution. printRouteDetail writes the heading, then picks the "Known via" line
 * by the type of the first path. Static and connected routes go straight to the descriptor blocks,
 * while RIP, EIGRP and OSPF routes get a last-update line before them. Ages come from ageSeconds,
 * which both the printed times and the choice of the newest path use. Nothing in the table is
 * changed.
 */
#include "cli/router/RouteDetail.h"

#include "cli/engine/Line.h"
#include "cli/engine/TextHelpers.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/protocols/eigrp/EigrpPacket.h"
#include "engine/protocols/eigrp/EigrpProcess.h"
#include "engine/protocols/eigrp/EigrpTopology.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/ospf/OspfSpf.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingProtocol.h"

#include <cstdint>
#include <limits>
#include <string>

namespace CommandSet {
namespace {

using Routing::CRoutingEntry;
using Routing::CRoutingNetwork;

// Compares only the times of day, so the result lies between 0 and 86399 seconds. A path without a
// valid time stamp has age 0.
std::uint32_t ageSeconds(const Device::CDevice& device, const CRoutingEntry& path)
{
    const QDateTime stamp = path.getTimeStamp();
    int seconds = stamp.isValid() ? stamp.time().secsTo(device.getDateTime().time()) : 0;
    // A negative difference means midnight passed in between. From 23:59:50 to 00:00:10 secsTo
    // gives -86380, and adding 86400 makes 20 seconds.
    if (seconds < 0)
        seconds += 24 * 3600;
    return static_cast<std::uint32_t>(seconds);
}

std::string detailPortName(const CRoutingEntry& path)
{
    return path.getPort() ? path.getPort()->getName() : std::string();
}

// Needs at least one path, because the first one is read before the loop; printRouteDetail returns
// earlier for an empty network. The flag selects the long form with source, age and port used for
// learned routes.
void printBlocks(const CRoutingNetwork& network, const Device::CDevice& device, CLine& line, bool dynamic)
{
    const char code = network.getEntryAt(0)->getType();
    for (int i = 0; i < network.getEntryCount(); ++i) {
        const CRoutingEntry& path = *network.getEntryAt(i);
        // The first path alone gets the asterisk; the others are indented to the same width.
        const std::string prefix = i == 0 ? "  * " : "    ";
        if (!dynamic) {
            // A static route through an interface has no next hop and is shown like a connected
            // one. Only a path with a next hop and a distance above 0 prints the address.
            if (path.getAdminDistance() == 0 || !path.hasNextHop())
                line.println(prefix + "directly connected, via " + detailPortName(path));
            else
                line.println(prefix + path.getNextHop().toString());
        } else {
            CIpAddress from = path.getNextHop();
            // An OSPF path names the router its information came from, which may differ from the
            // next hop. For the other protocols the next hop serves as the source.
            if (const auto* ospf = dynamic_cast<const Ospf::COspfRoutingEntry*>(&path))
                from = ospf->getSourceRouter();
            line.println(prefix + path.getNextHop().toString() + ", from " + from.toString() + ", "
                + formatRouteAge(device, path) + " ago, via " + detailPortName(path));
        }
        line.println("      Route metric is " + std::to_string(path.getMetric()) + ", traffic share count is 1");
        // The type of the first path decides for the whole network whether the EIGRP metric lines
        // follow.
        if (code != CRoutingEntry::kEigrp)
            continue;
        const auto* eigrp = dynamic_cast<const Eigrp::CEigrpRoutingEntry*>(&path);
        // A path without EIGRP data still keeps its address and metric lines; only the component
        // lines are left out.
        if (!eigrp || !eigrp->getTlv())
            continue;
        const Eigrp::CEigrpInternal& tlv = *eigrp->getTlv();
        line.println("      Total delay is " + std::to_string(tlv.getDelay()) + " microseconds, minimum bandwidth is "
            + std::to_string(tlv.getBandwidth()) + " Kbit");
        line.println("      Reliability " + std::to_string(tlv.getReliability()) + "/255, minimum MTU "
            + std::to_string(tlv.getMtu()) + " bytes");
        line.println("      Loading " + std::to_string(tlv.getLoad()) + "/255, Hops " + std::to_string(tlv.getHopCount()));
    }
}

void printLastUpdate(const CRoutingNetwork& network, const Device::CDevice& device, CLine& line)
{
    const int newest = findNewestPath(device, network);
    // findNewestPath returns -1 only for a network without paths, which printRouteDetail has
    // already turned away.
    const CRoutingEntry& path = *network.getEntryAt(newest < 0 ? 0 : newest);
    std::string text = "  Last update from " + path.getNextHop().toString();
    if (path.getPort())
        text += " on " + path.getPort()->getName();
    line.println(text + ", " + formatRouteAge(device, path) + " ago");
}

// Yields null for a device that is no CRouter; printRouteDetail then prints no redistribution
// line.
const Routing::CRoutingProcess* routingOf(const Device::CDevice& device)
{
    if (const auto* holder = dynamic_cast<const Device::CRouter*>(&device))
        return dynamic_cast<const Routing::CRoutingProcess*>(holder->getRoutingProcess());
    return nullptr;
}

} // namespace

// Gives hours, minutes and seconds with two digits each: 3725 seconds become 01:02:05. The hours
// stay below 24 because ageSeconds does.
std::string formatRouteAge(const Device::CDevice& device, const CRoutingEntry& path)
{
    const std::uint32_t seconds = ageSeconds(device, path);
    const auto field = [](std::uint32_t value) { return padLeft(std::to_string(value), 2, '0'); };
    return field(seconds / 3600) + ":" + field(seconds / 60 % 60) + ":" + field(seconds % 60);
}

bool hasConnectedPath(const CRoutingNetwork& network)
{
    for (int i = 0; i < network.getEntryCount(); ++i) {
        const CRoutingEntry& path = *network.getEntryAt(i);
        // Distance 0 marks a connected path; a static path without a next hop counts too, whatever
        // its distance.
        if (path.getAdminDistance() == 0 || (path.getType() == CRoutingEntry::kStatic && !path.hasNextHop()))
            return true;
    }
    return false;
}

// Returns the index of the path with the smallest age, or -1 when there are no paths.
int findNewestPath(const Device::CDevice& device, const CRoutingNetwork& network)
{
    int newest = -1;
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    for (int i = 0; i < network.getEntryCount(); ++i) {
        const std::uint32_t age = ageSeconds(device, *network.getEntryAt(i));
        // The strict comparison keeps the earlier path when two have the same age.
        if (age < best) {
            best = age;
            newest = i;
        }
    }
    return newest;
}

// Collects the RIP and EIGRP processes that hold exactly this network and mask, in the order of
// the routing process's list. With both present the result is "rip, eigrp 100" followed by an
// "Advertised by rip" line; with none it is empty. Other protocols add nothing.
std::string printRouteRedistribution(
    const Routing::CRoutingProcess& routing, const CIpAddress& network, const CIpAddress& mask)
{
    std::string text;
    bool rip = false;
    for (int i = 0; i < routing.getRoutingProtocolCount(); ++i) {
        Routing::CRoutingProtocol* protocol = routing.getRoutingProtocolAt(i);
        if (const auto* ripProcess = dynamic_cast<const Rip::CRipProcess*>(protocol)) {
            if (ripProcess->findDatabaseEntry(network, mask)) {
                text += ", rip";
                rip = true;
            }
        } else if (const auto* eigrp = dynamic_cast<const Eigrp::CEigrpProcess*>(protocol)) {
            // The topology table may be missing, so it is tested before the search.
            if (eigrp->getTopologyTable() && eigrp->getTopologyTable()->findEntry(network, mask))
                text += ", eigrp " + std::to_string(eigrp->getAsNumber());
        }
    }
    // Each name was added with a leading comma and space; the first pair is cut off here.
    if (!text.empty())
        text.erase(0, 2);
    // Added after the loop so that it ends the text even when EIGRP follows RIP in the list.
    if (rip)
        text += "\n  Advertised by rip";
    return text;
}

void printRouteDetail(const CRoutingNetwork& network, CLine& line)
{
    const auto* device = dynamic_cast<const Device::CDevice*>(line.getDevice());
    if (!device)
        return;
    const bool supernet = network.getNetworkAddress().toInt() == 0;
    line.println("Routing entry for "
        + (supernet ? std::string("0.0.0.0/0, supernet")
                    : network.getNetworkAddress().toString() + "/"
                        + std::to_string(network.getSubnetMask().getMaskBits())));
    // A network without paths gets only the heading, since everything below reads the first path.
    if (network.getEntryCount() == 0)
        return;
    const CRoutingEntry& first = *network.getEntryAt(0);
    const std::string candidate = network.isExterior() || supernet ? ", candidate default path" : "";
    const std::string measure
        = ", distance " + std::to_string(first.getAdminDistance()) + ", metric " + std::to_string(first.getMetric());
    const Routing::CRoutingProcess* routing = routingOf(*device);
    // Used only for static and connected routes; the learned ones name their own protocol in the
    // switch. It prints nothing when no protocol holds the network.
    const auto redistribution = [&] {
        const std::string text = routing
            ? printRouteRedistribution(*routing, network.getNetworkAddress(), network.getSubnetMask())
            : std::string();
        if (!text.empty())
            line.println("  Redistributing via " + text);
    };
    // The type of the first path stands for the whole network. The cases that break share the tail
    // after the switch; the static and connected ones return before it, so they show no age.
    switch (first.getType()) {
    case CRoutingEntry::kStatic:
    case CRoutingEntry::kConnected:
        if (first.getType() == CRoutingEntry::kStatic)
            line.println("Known via \"static\"" + measure + (hasConnectedPath(network) ? " (connected)" : "") + candidate);
        else
            line.println("Known via \"connected\", distance 0, metric 0 (connected, via interface)" + candidate);
        redistribution();
        line.println("  Routing Descriptor Blocks:");
        printBlocks(network, *device, line, false);
        return;
    case CRoutingEntry::kRip:
        line.println("Known via \"rip\"" + measure + candidate);
        line.println("  Redistributing via rip");
        break;
    case CRoutingEntry::kEigrp: {
        const auto* eigrp = dynamic_cast<const Eigrp::CEigrpRoutingEntry*>(&first);
        // Falls back to 0 when the path is no EIGRP entry or has no process, so the line can still
        // be printed.
        const std::string as = eigrp && eigrp->getProcess() ? std::to_string(eigrp->getProcess()->getAsNumber()) : "0";
        line.println("Known via \"eigrp " + as + "\"" + measure + ", type internal" + candidate);
        line.println("  Redistributing via eigrp " + as);
        break;
    }
    case CRoutingEntry::kOspf: {
        const auto* ospf = dynamic_cast<const Ospf::COspfProcess*>(first.getOwner());
        const std::string id = ospf ? std::to_string(ospf->getProcessId()) : "0";
        // Among OSPF routes the default route alone is shown as external type 2, with its forward
        // metric; the rest are labelled intra area.
        const bool external = first.getNetwork().toInt() == 0;
        line.println("Known via \"ospf " + id + "\"" + measure + (external ? "" : ", type intra area") + candidate);
        if (external) {
            const auto* path = dynamic_cast<const Ospf::COspfRoutingEntry*>(&first);
            line.println("  Tag 1, type extern 2, forward metric " + std::to_string(path ? path->getForwardMetric() : 0));
        }
        break;
    }
    // For other types the output ends after the heading.
    default:
        return;
    }
    printLastUpdate(network, *device, line);
    line.println("  Routing Descriptor Blocks:");
    printBlocks(network, *device, line, true);
}

} // namespace CommandSet
