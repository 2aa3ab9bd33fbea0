/*
 * Supplies the wording for the path of an IP packet through a router, together with the check
 * items for its routes. The steps cover local delivery, TTL handling, the table lookup, the choice
 * of next hop and the reasons for dropping. The constants are built once at start-up, and steps()
 * and checkItems() list their addresses in the same order. A routing process names the constant
 * that fits the branch it took; the column flag places the step on the incoming or outgoing side.
 */
#include "engine/catalogue/steps/Routing.h"

namespace Catalogue::Routing {

// The texts of this item and the next are also keys for the activity file reader, so changing one
// here affects more than what is displayed.
const Activity::CCheckItem itemRoutes("Routes", "Routes");
const Activity::CCheckItem itemStaticRoutes("Static Routes", "Static Routes");
const Activity::CCheckItem itemDefaultNetworks("Default Networks", "Default Networks");

// Stands in the outgoing column because the ICMP message is a new packet that the device itself
// sends, apart from the packet that caused it.
const Traffic::CFlowChartNode CRoutingProcess_icmp_host_unreachable("CRoutingProcess_icmp_host_unreachable",
    "The device sends back an ICMP host unreachable message.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_protocol_unreachable("CRoutingProcess_protocol_unreachable",
    "The device sends back an ICMP protocol unreachable message.", Traffic::CFlowChartNode::kOut, 3);
// A node's column is fixed when it is built, so a text needed on both sides takes two constants.
// In these pairs _ps is the outgoing one and _pr the incoming one; change both texts together.
const Traffic::CFlowChartNode CRoutingProcess_broadcast_multicast_check_ps(
    "CRoutingProcess_broadcast_multicast_check_ps",
    "The destination IP address is a broadcast or multicast address. The router dispatches the packet to the "
    "upper layer.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_broadcast_multicast_check_pr(
    "CRoutingProcess_broadcast_multicast_check_pr",
    "The destination IP address is a broadcast or multicast address. The router dispatches the packet to the "
    "upper layer.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CRoutingProcess_check_port_ip_ps("CRoutingProcess_check_port_ip_ps",
    "The destination IP address matches the IP address of one of the interfaces. The router dispatches the "
    "packet to the upper layer.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_check_port_ip_pr("CRoutingProcess_check_port_ip_pr",
    "The destination IP address matches the IP address of one of the interfaces. The router dispatches the "
    "packet to the upper layer.",
    Traffic::CFlowChartNode::kIn, 3);
// Covers a packet that is meant for the router itself but has no taker in the upper layer, so it
// is a failure of local delivery and not of routing.
const Traffic::CFlowChartNode CRoutingProcess_higherprocess_notset_ps(
    "CRoutingProcess_higherprocess_notset_ps",
    "The router does not have a service running that accepts this packet. It drops the packet.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_higherprocess_notset_pr(
    "CRoutingProcess_higherprocess_notset_pr",
    "The router does not have a service running that accepts this packet. It drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// A packet that arrives with TTL 1 cannot be forwarded, since lowering it gives 0. This step
// belongs to the packet that expired.
const Traffic::CFlowChartNode CRoutingProcess_invalid_ttl("CRoutingProcess_invalid_ttl",
    "The packet's TTL expires. The router sends an ICMP time exceeded message back to the sender and drops "
    "the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// Outgoing half of the same event: it describes the ICMP message, while the step above describes
// the packet that is dropped.
const Traffic::CFlowChartNode CRoutingProcess_send_ttl_expired("CRoutingProcess_send_ttl_expired",
    "The router sends an ICMP time exceeded message.", Traffic::CFlowChartNode::kOut, 3);
// This pair uses _in and _out in place of _pr and _ps, and the incoming one comes first.
const Traffic::CFlowChartNode CRoutingProcess_lookup_table_in("CRoutingProcess_lookup_table_in",
    "The router looks up the destination IP address in the routing table.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CRoutingProcess_lookup_table_out("CRoutingProcess_lookup_table_out",
    "The router looks up the destination IP address in the routing table.", Traffic::CFlowChartNode::kOut, 3);
// Has no _pr partner, and neither do the other _ps steps from here on; the result of a lookup is
// told in the outgoing column even when the lookup was shown in the incoming one.
const Traffic::CFlowChartNode CRoutingProcess_no_matching_entry_ps("CRoutingProcess_no_matching_entry_ps",
    "The routing table does not have a route to the destination IP address. The router drops the packet.",
    Traffic::CFlowChartNode::kOut, 3);
// Says just that an entry was found. One of the next three steps then tells how the next hop
// follows from the kind of route.
const Traffic::CFlowChartNode CRoutingProcess_matching_entry_ps("CRoutingProcess_matching_entry_ps",
    "The routing table finds a routing entry to the destination IP address.", Traffic::CFlowChartNode::kOut,
    3);
const Traffic::CFlowChartNode CRoutingProcess_connectedroute_set_port_ps(
    "CRoutingProcess_connectedroute_set_port_ps",
    "The destination network is directly connected. The router sets destination as the next-hop.",
    Traffic::CFlowChartNode::kOut, 3);
// A static route that names an interface and no next-hop address gives the same result as a
// connected network, but the text tells the reader which kind of entry matched.
const Traffic::CFlowChartNode CRoutingProcess_static_route_set_port_ps(
    "CRoutingProcess_static_route_set_port_ps",
    "The destination routing entry is connected static route. The router sets destination as the next-hop.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_nonstatic_notconnected_ps(
    "CRoutingProcess_nonstatic_notconnected_ps", "The destination network can be reached via [[NEXT_HOP]].",
    Traffic::CFlowChartNode::kOut, 3);
// Concerns a packet being forwarded. A packet the router creates has its TTL set instead, which is
// the text of CRoutingProcess_check_ttl_zero.
const Traffic::CFlowChartNode CRoutingProcess_decrement_ttl_ps("CRoutingProcess_decrement_ttl_ps",
    "The router decrements the TTL on the packet.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_encap_to_packet("CRoutingProcess_encap_to_packet",
    "The router encapsulates the data into an IP packet.", Traffic::CFlowChartNode::kOut, 3);
// An IP packet needs a source address, taken here from the outgoing interface; without one the
// packet cannot be completed.
const Traffic::CFlowChartNode CRoutingProcess_no_valid_sourceip("CRoutingProcess_no_valid_sourceip",
    "The outgoing interface does not have an IP address. The router drops the packet.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_check_ttl_zero("CRoutingProcess_check_ttl_zero",
    "The router sets the TTL on the packet.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CRoutingProcess_check_multicast_broadcast(
    "CRoutingProcess_check_multicast_broadcast",
    "The destination IP address is a broadcast or multicast address. The router sets the destination address "
    "as the next-hop.",
    Traffic::CFlowChartNode::kOut, 3);
// A route can point to a Null interface on purpose to discard traffic, so a match in the table
// does not mean that the packet leaves.
const Traffic::CFlowChartNode CRoutingProcess_nullport("CRoutingProcess_nullport",
    "The outgoing interface is a Null interface. The router drops the packet.", Traffic::CFlowChartNode::kOut,
    3);
// Differs from the Null case above: there an interface was chosen that discards, here none was
// chosen.
const Traffic::CFlowChartNode CRoutingProcess_no_out_port("CRoutingProcess_no_out_port",
    "The outgoing interface is not specified. The router drops the packet.", Traffic::CFlowChartNode::kOut,
    3);
const Traffic::CFlowChartNode CRoutingProcess_receive_local_packet("CRoutingProcess_receive_local_packet",
    "The source IP address of the packet matches one of this device's IP addresses. This device drops the "
    "packet.",
    Traffic::CFlowChartNode::kIn, 3);

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // Built once, on the first call, in the order of the definitions. Since C++11 the language
    // guarantees that concurrent first calls build it a single time.
    static const std::vector<const Traffic::CFlowChartNode*> list { &CRoutingProcess_icmp_host_unreachable,
        &CRoutingProcess_protocol_unreachable, &CRoutingProcess_broadcast_multicast_check_ps,
        &CRoutingProcess_broadcast_multicast_check_pr, &CRoutingProcess_check_port_ip_ps,
        &CRoutingProcess_check_port_ip_pr, &CRoutingProcess_higherprocess_notset_ps,
        &CRoutingProcess_higherprocess_notset_pr, &CRoutingProcess_invalid_ttl,
        &CRoutingProcess_send_ttl_expired, &CRoutingProcess_lookup_table_in,
        &CRoutingProcess_lookup_table_out, &CRoutingProcess_no_matching_entry_ps,
        &CRoutingProcess_matching_entry_ps, &CRoutingProcess_connectedroute_set_port_ps,
        &CRoutingProcess_static_route_set_port_ps, &CRoutingProcess_nonstatic_notconnected_ps,
        &CRoutingProcess_decrement_ttl_ps, &CRoutingProcess_encap_to_packet,
        &CRoutingProcess_no_valid_sourceip, &CRoutingProcess_check_ttl_zero,
        &CRoutingProcess_check_multicast_broadcast, &CRoutingProcess_nullport, &CRoutingProcess_no_out_port,
        &CRoutingProcess_receive_local_packet };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Holds the three route items by address. The returned reference stays valid until exit, and
    // the const element type keeps callers from altering the shared items.
    static const std::vector<const Activity::CCheckItem*> list { &itemRoutes, &itemStaticRoutes,
        &itemDefaultNetworks };
    return list;
}

} // namespace Catalogue::Routing
