#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the IP routing process.
namespace Catalogue::Routing {

// Items of the routing subtree. The activity file reader also adds a "Routes" node above a lone
// "Static Routes" node, so both keys are shared with it.
extern const Activity::CCheckItem itemRoutes;
extern const Activity::CCheckItem itemStaticRoutes;
extern const Activity::CCheckItem itemDefaultNetworks;

// Steps of Routing::CRoutingProcess. Pairs ending in _ps and _pr (and _out and _in) share a
// text and differ only in their column. [[NEXT_HOP]] is the route's next-hop address.
extern const Traffic::CFlowChartNode CRoutingProcess_icmp_host_unreachable;
extern const Traffic::CFlowChartNode CRoutingProcess_protocol_unreachable;
extern const Traffic::CFlowChartNode CRoutingProcess_broadcast_multicast_check_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_broadcast_multicast_check_pr;
extern const Traffic::CFlowChartNode CRoutingProcess_check_port_ip_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_check_port_ip_pr;
extern const Traffic::CFlowChartNode CRoutingProcess_higherprocess_notset_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_higherprocess_notset_pr;
extern const Traffic::CFlowChartNode CRoutingProcess_invalid_ttl;
extern const Traffic::CFlowChartNode CRoutingProcess_send_ttl_expired;
extern const Traffic::CFlowChartNode CRoutingProcess_lookup_table_in;
extern const Traffic::CFlowChartNode CRoutingProcess_lookup_table_out;
extern const Traffic::CFlowChartNode CRoutingProcess_no_matching_entry_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_matching_entry_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_connectedroute_set_port_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_static_route_set_port_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_nonstatic_notconnected_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_decrement_ttl_ps;
extern const Traffic::CFlowChartNode CRoutingProcess_encap_to_packet;
extern const Traffic::CFlowChartNode CRoutingProcess_no_valid_sourceip;
extern const Traffic::CFlowChartNode CRoutingProcess_check_ttl_zero;
extern const Traffic::CFlowChartNode CRoutingProcess_check_multicast_broadcast;
extern const Traffic::CFlowChartNode CRoutingProcess_nullport;
extern const Traffic::CFlowChartNode CRoutingProcess_no_out_port;
extern const Traffic::CFlowChartNode CRoutingProcess_receive_local_packet;

// The constants above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Routing
