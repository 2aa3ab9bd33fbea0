#include "engine/catalogue/steps/Arp.h"

namespace Catalogue::Arp {

using Traffic::CFlowChartNode;
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
const CFlowChartNode CArpLookUp_broadcast("CArpLookUp_broadcast",
    "The next-hop IP address is broadcast. The ARP process sets the frame's destination MAC address to the broadcast MAC address.", kOut, 2);
const CFlowChartNode CArpLookUp_multicast("CArpLookUp_multicast",
    "The next-hop IP address is multicast. The ARP process sets the frame's destination MAC address to a multicast MAC address.", kOut, 2);
const CFlowChartNode CArpLookUp_unicast("CArpLookUp_unicast",
    "The next-hop IP address is unicast. The ARP process looks it up in the ARP table.", kOut, 2);
const CFlowChartNode CArpLookUp_not_found_drop("CArpLookUp_not_found_drop",
    "The next-hop IP address is not in the ARP table. The ARP process tries to send an ARP request for that IP address and drops this packet.", kOut, 2);
const CFlowChartNode CArpLookUp_not_found_buffer("CArpLookUp_not_found_buffer",
    "The next-hop IP address is not in the ARP table. The ARP process tries to send an ARP request for that IP address and buffers this packet.", kOut, 2);
const CFlowChartNode CArpLookUp_found("CArpLookUp_found",
    "The next-hop IP address is in the ARP table. The ARP process sets the frame's destination MAC address to the one found in the table.", kOut, 2);
const CFlowChartNode CArpProcess_active_vlan_int_down("CArpProcess_active_vlan_int_down",
    "The active VLAN interface is not up. The ARP process ignores the frame.", kIn, 2);
const CFlowChartNode CArpProcess_add_to_table("CArpProcess_add_to_table",
    "The ARP process updates the ARP table with received information.", kIn, 2);
const CFlowChartNode CArpProcess_arp_frame("CArpProcess_arp_frame",
    "The frame is an ARP frame. The ARP process processes it.", kIn, 2);
const CFlowChartNode CArpProcess_check_nat("CArpProcess_check_nat",
    "The receiving port is a NAT outside port. The ARP process checks the NAT table for the requested IP address.", kIn, 2);
const CFlowChartNode CArpProcess_check_routing_table("CArpProcess_check_routing_table",
    "The ARP process checks the routing table whether the requested IP address is reachable.", kIn, 2);
const CFlowChartNode CArpProcess_different_network("CArpProcess_different_network",
    "The ARP request's sender IP address is in a different network than the receiving port.", kIn, 2);
const CFlowChartNode CArpProcess_drop("CArpProcess_drop",
    "The ARP process drops the frame.", kIn, 2);
const CFlowChartNode CArpProcess_match_ip("CArpProcess_match_ip",
    "The ARP request's target IP address matches the receiving port's IP address.", kIn, 2);
const CFlowChartNode CArpProcess_nat_found("CArpProcess_nat_found",
    "The requested IP address is in the NAT table.", kIn, 2);
const CFlowChartNode CArpProcess_nat_not_found("CArpProcess_nat_not_found",
    "The requested IP address is not in the NAT table.", kIn, 2);
const CFlowChartNode CArpProcess_no_ip("CArpProcess_no_ip",
    "The receiving port does not have an IP address.", kIn, 2);
const CFlowChartNode CArpProcess_no_request("CArpProcess_no_request",
    "The ARP process has not sent a request for the replied IP address recently. The ARP process drops the frame.", kIn, 2);
const CFlowChartNode CArpProcess_not_match("CArpProcess_not_match",
    "The ARP request's target IP address does not match the receiving port's IP address.", kIn, 2);
const CFlowChartNode CArpProcess_reply("CArpProcess_reply",
    "The ARP frame is a reply.", kIn, 2);
const CFlowChartNode CArpProcess_replying("CArpProcess_replying",
    "The ARP process replies to the request with the receiving port's MAC address.", kOut, 2);
const CFlowChartNode CArpProcess_request("CArpProcess_request",
    "The ARP frame is a request.", kIn, 2);
const CFlowChartNode CArpProcess_construct_request("CArpProcess_construct_request",
    "The ARP process constructs a request for the target IP address.", kOut, 2);
const CFlowChartNode CArpProcess_down("CArpProcess_down",
    "The sending port is down or it does not have an IP address.", kOut, 2);
const CFlowChartNode CArpProcess_sent_already("CArpProcess_sent_already",
    "The ARP process has sent a request to the same target IP address recently. It does not send out another.", kOut, 2);
const CFlowChartNode CArpProcess_take_out_from_buffer("CArpProcess_take_out_from_buffer",
    "The ARP process takes out and sends buffer packets waiting for this ARP reply.", kIn, 2);
const CFlowChartNode CArpProcess_resend("CArpProcess_resend",
    "The ARP process takes out this packet from the buffer and resends it.", kOut, 2);
// The text ends in a blank.
const CFlowChartNode CArpProcess_arp_broadcast_reply("CArpProcess_arp_broadcast_reply",
    "The [[DEVICE_TYPE]] broadcasts a gratuitous ARP of its own IP and MAC address. ", kOut, 2);
const CFlowChartNode CArpProcess_arp_found_on_receiving_port("CArpProcess_arp_found_on_receiving_port",
    "The requested IP address is reachable on the receiving port.", kIn, 2);
const CFlowChartNode CArpProcess_arp_gratuitous("CArpProcess_arp_gratuitous",
    "The ARP frame is a gratuitous ARP.", kIn, 2);
const CFlowChartNode CArpProcess_arp_routing_table_found("CArpProcess_arp_routing_table_found",
    "The requested IP address is in the routing table.", kIn, 2);
const CFlowChartNode CArpProcess_arp_routing_table_not_found("CArpProcess_arp_routing_table_not_found",
    "The requested IP address is not in the routing table.", kIn, 2);
const CFlowChartNode CArpProcess_arp_source_in_table("CArpProcess_arp_source_in_table",
    "The source IP address is in the ARP table. The ARP process updates the ARP table with received information.", kIn, 2);
const CFlowChartNode CArpProcess_arp_source_not_in_table("CArpProcess_arp_source_not_in_table",
    "The source IP address is not in the ARP table.", kIn, 2);
const CFlowChartNode CArpProcess_drop_buffered("CArpProcess_drop_buffered",
    "The ARP request times out. The ARP process drops this buffered packet.", kOut, 2);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CArpLookUp_broadcast,
        &CArpLookUp_multicast,
        &CArpLookUp_unicast,
        &CArpLookUp_not_found_drop,
        &CArpLookUp_not_found_buffer,
        &CArpLookUp_found,
        &CArpProcess_active_vlan_int_down,
        &CArpProcess_add_to_table,
        &CArpProcess_arp_frame,
        &CArpProcess_check_nat,
        &CArpProcess_check_routing_table,
        &CArpProcess_different_network,
        &CArpProcess_drop,
        &CArpProcess_match_ip,
        &CArpProcess_nat_found,
        &CArpProcess_nat_not_found,
        &CArpProcess_no_ip,
        &CArpProcess_no_request,
        &CArpProcess_not_match,
        &CArpProcess_reply,
        &CArpProcess_replying,
        &CArpProcess_request,
        &CArpProcess_construct_request,
        &CArpProcess_down,
        &CArpProcess_sent_already,
        &CArpProcess_take_out_from_buffer,
        &CArpProcess_resend,
        &CArpProcess_arp_broadcast_reply,
        &CArpProcess_arp_found_on_receiving_port,
        &CArpProcess_arp_gratuitous,
        &CArpProcess_arp_routing_table_found,
        &CArpProcess_arp_routing_table_not_found,
        &CArpProcess_arp_source_in_table,
        &CArpProcess_arp_source_not_in_table,
        &CArpProcess_drop_buffered,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> none;
    return none;
}

} // namespace Catalogue::Arp
