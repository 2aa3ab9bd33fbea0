#include "engine/catalogue/steps/Ip.h"

namespace Catalogue::Ip {

using Traffic::CFlowChartNode;
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
// One name, two steps: the protocol-unreachable answer, and a switch without
// an active VLAN interface.
const CFlowChartNode CHostIp_no_active_vlan_int_out("CHostIp_no_active_vlan_int",
    "The device sends an ICMP protocol unreachable message back.", kOut, 3);
const CFlowChartNode CHostIp_no_active_vlan_int_in("CHostIp_no_active_vlan_int",
    "The switch does not have an active VLAN interface. It drops the packet.", kIn, 2);
const CFlowChartNode CHostIp_dest_add_valid("CHostIp_dest_add_valid",
    "The destination IP is not the broadcast address and it does not match the port's IP address. The device drops the packet.", kIn, 3);
const CFlowChartNode CHostIp_dhcp_ip_address_check("CHostIp_dhcp_ip_address_check",
    "The port does not have an IP address set. The device drops the packet.", kIn, 3);
const CFlowChartNode CHostIp_no_higher_process("CHostIp_no_higher_process",
    "The device does not have a service that accepts this protocol. It drops the packet.", kIn, 3);
const CFlowChartNode CHostIp_port_count("CHostIp_port_count",
    "The device does not have any ports. It drops the packet.", kOut, 3);
const CFlowChartNode CHostIp_src_address_not_valid("CHostIp_src_address_not_valid",
    "The port does not have an IP address.", kOut, 3);
const CFlowChartNode CHostIp_dhcp_port_check("CHostIp_dhcp_port_check",
    "The packet payload is a DHCP UDP segment. The device sets the source address to the zero IP address.", kOut, 3);
const CFlowChartNode CHostIp_dhcp_ports_invalid("CHostIp_dhcp_ports_invalid",
    "The device drops the packet.", kOut, 3);
const CFlowChartNode CHostIp_src_address_invalid("CHostIp_src_address_invalid",
    "The source IP address is not specified. The device sets it to the port's IP address.", kOut, 3);
const CFlowChartNode CHostIp_dest_address_check("CHostIp_dest_address_check",
    "The destination IP address is not in the same subnet and is not the broadcast address.", kOut, 3);
const CFlowChartNode CHostIp_default_gateway("CHostIp_default_gateway",
    "The default gateway is set. The device sets the next-hop to default gateway.", kOut, 3);
const CFlowChartNode CHostIp_default_gateway_not_set("CHostIp_default_gateway_not_set",
    "The default gateway is not set. The device drops the packet.", kOut, 3);
const CFlowChartNode CHostIp_set_next_hop("CHostIp_set_next_hop",
    "The destination IP address is in the same subnet. The device sets the next-hop to destination.", kOut, 3);
const CFlowChartNode CHostIp_set_ttl("CHostIp_set_ttl",
    "The device sets TTL in the packet header.", kOut, 3);
const CFlowChartNode CHostIp_check_port_ip_send("CHostIp_check_port_ip_send",
    "The destination IP address matches the port's IP address.", kOut, 3);
const CFlowChartNode CHostIp_check_port_ip_receive("CHostIp_check_port_ip_receive",
    "The destination IP address matches the port's IP address.", kIn, 3);
const CFlowChartNode CHostIp_check_loopback_ip("CHostIp_check_loopback_ip",
    "The destination IP address matches the loopback IP address.", kOut, 3);
// The same sentence for ordinary and for DHCP packets.
const CFlowChartNode CHostIp_match_ip_broadcast("CHostIp_match_ip_broadcast",
    "The packet's destination IP address matches the device's IP address or the broadcast address. The device de-encapsulates the packet.", kIn, 3);
const CFlowChartNode CHostIp_receive_dhcp_packet("CHostIp_receive_dhcp_packet",
    "The packet's destination IP address matches the device's IP address or the broadcast address. The device de-encapsulates the packet.", kIn, 3);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CHostIp_no_active_vlan_int_out,
        &CHostIp_no_active_vlan_int_in,
        &CHostIp_dest_add_valid,
        &CHostIp_dhcp_ip_address_check,
        &CHostIp_no_higher_process,
        &CHostIp_port_count,
        &CHostIp_src_address_not_valid,
        &CHostIp_dhcp_port_check,
        &CHostIp_dhcp_ports_invalid,
        &CHostIp_src_address_invalid,
        &CHostIp_dest_address_check,
        &CHostIp_default_gateway,
        &CHostIp_default_gateway_not_set,
        &CHostIp_set_next_hop,
        &CHostIp_set_ttl,
        &CHostIp_check_port_ip_send,
        &CHostIp_check_port_ip_receive,
        &CHostIp_check_loopback_ip,
        &CHostIp_match_ip_broadcast,
        &CHostIp_receive_dhcp_packet,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> none;
    return none;
}

} // namespace Catalogue::Ip
