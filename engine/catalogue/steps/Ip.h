#pragma once

// Explanation steps of the host IP layer.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Ip {

extern const Traffic::CFlowChartNode CHostIp_no_active_vlan_int_out;
extern const Traffic::CFlowChartNode CHostIp_no_active_vlan_int_in;
extern const Traffic::CFlowChartNode CHostIp_dest_add_valid;
extern const Traffic::CFlowChartNode CHostIp_dhcp_ip_address_check;
extern const Traffic::CFlowChartNode CHostIp_no_higher_process;
extern const Traffic::CFlowChartNode CHostIp_port_count;
extern const Traffic::CFlowChartNode CHostIp_src_address_not_valid;
extern const Traffic::CFlowChartNode CHostIp_dhcp_port_check;
extern const Traffic::CFlowChartNode CHostIp_dhcp_ports_invalid;
extern const Traffic::CFlowChartNode CHostIp_src_address_invalid;
extern const Traffic::CFlowChartNode CHostIp_dest_address_check;
extern const Traffic::CFlowChartNode CHostIp_default_gateway;
extern const Traffic::CFlowChartNode CHostIp_default_gateway_not_set;
extern const Traffic::CFlowChartNode CHostIp_set_next_hop;
extern const Traffic::CFlowChartNode CHostIp_set_ttl;
extern const Traffic::CFlowChartNode CHostIp_check_port_ip_send;
extern const Traffic::CFlowChartNode CHostIp_check_port_ip_receive;
extern const Traffic::CFlowChartNode CHostIp_check_loopback_ip;
extern const Traffic::CFlowChartNode CHostIp_match_ip_broadcast;
extern const Traffic::CFlowChartNode CHostIp_receive_dhcp_packet;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Ip
