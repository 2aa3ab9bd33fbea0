#pragma once

// Explanation steps of the ARP look-up under IP and of the ARP process.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Arp {

extern const Traffic::CFlowChartNode CArpLookUp_broadcast;
extern const Traffic::CFlowChartNode CArpLookUp_multicast;
extern const Traffic::CFlowChartNode CArpLookUp_unicast;
extern const Traffic::CFlowChartNode CArpLookUp_not_found_drop;
extern const Traffic::CFlowChartNode CArpLookUp_not_found_buffer;
extern const Traffic::CFlowChartNode CArpLookUp_found;
extern const Traffic::CFlowChartNode CArpProcess_active_vlan_int_down;
extern const Traffic::CFlowChartNode CArpProcess_add_to_table;
extern const Traffic::CFlowChartNode CArpProcess_arp_frame;
extern const Traffic::CFlowChartNode CArpProcess_check_nat;
extern const Traffic::CFlowChartNode CArpProcess_check_routing_table;
extern const Traffic::CFlowChartNode CArpProcess_different_network;
extern const Traffic::CFlowChartNode CArpProcess_drop;
extern const Traffic::CFlowChartNode CArpProcess_match_ip;
extern const Traffic::CFlowChartNode CArpProcess_nat_found;
extern const Traffic::CFlowChartNode CArpProcess_nat_not_found;
extern const Traffic::CFlowChartNode CArpProcess_no_ip;
extern const Traffic::CFlowChartNode CArpProcess_no_request;
extern const Traffic::CFlowChartNode CArpProcess_not_match;
extern const Traffic::CFlowChartNode CArpProcess_reply;
extern const Traffic::CFlowChartNode CArpProcess_replying;
extern const Traffic::CFlowChartNode CArpProcess_request;
extern const Traffic::CFlowChartNode CArpProcess_construct_request;
extern const Traffic::CFlowChartNode CArpProcess_down;
extern const Traffic::CFlowChartNode CArpProcess_sent_already;
extern const Traffic::CFlowChartNode CArpProcess_take_out_from_buffer;
extern const Traffic::CFlowChartNode CArpProcess_resend;
extern const Traffic::CFlowChartNode CArpProcess_arp_broadcast_reply;
extern const Traffic::CFlowChartNode CArpProcess_arp_found_on_receiving_port;
extern const Traffic::CFlowChartNode CArpProcess_arp_gratuitous;
extern const Traffic::CFlowChartNode CArpProcess_arp_routing_table_found;
extern const Traffic::CFlowChartNode CArpProcess_arp_routing_table_not_found;
extern const Traffic::CFlowChartNode CArpProcess_arp_source_in_table;
extern const Traffic::CFlowChartNode CArpProcess_arp_source_not_in_table;
extern const Traffic::CFlowChartNode CArpProcess_drop_buffered;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Arp
