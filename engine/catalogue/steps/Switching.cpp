#include "engine/catalogue/steps/Switching.h"

namespace Catalogue::Switching {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CMacSwitcher_no_access_vlan_in("CMacSwitcher_no_access_vlan",
    "The access VLAN for this port is deleted. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_dot1q_on_access("CMacSwitcher_dot1q_on_access",
    "The receiving port is an access port but the receiving frame is a Dot1q frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_ethernet_on_trunk("CMacSwitcher_ethernet_on_trunk",
    "The receiving port is a trunk port but the receiving frame is an Ethernet frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_drop_invalid_frame("CMacSwitcher_drop_invalid_frame",
    "The [[DEVICE_TYPE]] drops the invalid frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_frame_match_vlan_int("CMacSwitcher_frame_match_vlan_int",
    "The frame destination MAC address matches the MAC address of the active VLAN interface.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_broadcast("CMacSwitcher_broadcast",
    "The frame destination MAC address is broadcast. The [[DEVICE_TYPE]] processes the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_broadcast_to_all_trunk("CMacSwitcher_broadcast_to_all_trunk",
    "[[DEVICE_TYPE]] does not have the VLAN indicated on the Dot1q frame tag. It sends the frame to all other trunk ports with this VLAN allowed.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_mac_address_exists("CMacSwitcher_mac_address_exists",
    "The frame source MAC address was found in the MAC table of [[DEVICE_TYPE]].",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_add_new_mac_add("CMacSwitcher_add_new_mac_add",
    "The frame source MAC address does not exist in the MAC table of [[DEVICE_TYPE]]. [[DEVICE_TYPE]] adds a new MAC entry to its table.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_drop_port_blocked_in("CMacSwitcher_drop_port_blocked",
    "[[PORT_NAME]] is blocked by STP. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_remove_old_add_new("CMacSwitcher_remove_old_add_new",
    "The old entry in the MAC table is on a different port than the receiving port. The [[DEVICE_TYPE]] removes the old entry and adds a new one reflecting the change.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_drop_in_learning("CMacSwitcher_drop_in_learning",
    "The receiving port is in LEARNING STP state. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_not_learning_mac("CMacSwitcher_not_learning_mac",
    "The receiving port is either in BLOCKING or LISTENING STP state. The device does not learn the source MAC address of the frame.",
    CFlowChartNode::kIn, 2);

const CFlowChartNode CMacSwitcher_another_port_has_dynamic("CMacSwitcher_another_port_has_dynamic",
    "Another port has a dynamic MAC entry for this MAC address on the same VLAN. The device removes the dynamic entry.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_another_port_has_static("CMacSwitcher_another_port_has_static",
    "Another port already has a static MAC entry for this MAC address on the same VLAN. The device applies port security violation and drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_check_port_security("CMacSwitcher_check_port_security",
    "Port security is enabled on this port. The device checks the frame against port security.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_max_mac_reached("CMacSwitcher_max_mac_reached",
    "This port reaches the maximum port security MAC addresses. The device applies port security violation and drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_not_in_table("CMacSwitcher_not_in_table",
    "This MAC address is not already in the MAC table. This frame passes port security.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_pass_port_security("CMacSwitcher_pass_port_security",
    "This frame passes port security.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_port_has_mac("CMacSwitcher_port_has_mac",
    "This port already has a MAC entry for this MAC address. The frame passes port security.",
    CFlowChartNode::kIn, 2);

const CFlowChartNode CMacSwitcher_no_access_vlan_out("CMacSwitcher_no_access_vlan",
    "The access VLAN for this port is deleted. The device drops the frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_unicast_frame_to_access_port("CMacSwitcher_unicast_frame_to_access_port",
    "The [[DEVICE_TYPE]] unicasts the frame out to the access port.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_active_vlan_interface_is_vlan_number("CMacSwitcher_active_vlan_interface_is_vlan_number",
    "The [[DEVICE_TYPE]] uses the active VLAN interface number as the outgoing VLAN number in the Dot1q Header.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_first_vlan_number_in_trunk_is_vlan_number("CMacSwitcher_first_vlan_number_in_trunk_is_vlan_number",
    "The [[DEVICE_TYPE]] uses the first VLAN number used in the trunk as the outgoing VLAN number in the Dot1q Header.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_drop_frame_no_active_vlan_exist("CMacSwitcher_drop_frame_no_active_vlan_exist",
    "The [[DEVICE_TYPE]] drops the frame because there is no active VLAN interface.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_use_active_vlan_number_as_outgoing_vlan("CMacSwitcher_use_active_vlan_number_as_outgoing_vlan",
    "The [[DEVICE_TYPE]] uses the active VLAN interface as the outgoing VLAN number.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_unicast_to_process_in("CMacSwitcher_unicast_to_process_in",
    "This is a unicast frame. [[DEVICE_TYPE]] looks up its MAC table for the destination MAC address.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CMacSwitcher_unicast_to_process_out("CMacSwitcher_unicast_to_process_out",
    "This is a unicast frame. [[DEVICE_TYPE]] looks up its MAC table for the destination MAC address.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_drop_frame_going_and_coming_port_same("CMacSwitcher_drop_frame_going_and_coming_port_same",
    "The [[DEVICE_TYPE]] drops the frame because outgoing port and incoming port are the same.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_unicast_to_the_access_port("CMacSwitcher_unicast_to_the_access_port",
    "The outgoing port is an access port. [[DEVICE_TYPE]] sends the frame out that port.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_unicast_to_the_trunk_port("CMacSwitcher_unicast_to_the_trunk_port",
    "The outgoing port is a trunk port and the incoming port VLAN number allowed in the trunk. [[DEVICE_TYPE]] sends out the frame to that port.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_broadcast_to_process("CMacSwitcher_broadcast_to_process",
    "This is a broadcast frame. The [[DEVICE_TYPE]] sends out the frame to all ports in the same VLAN except the receiving port.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_drop_port_blocked_out("CMacSwitcher_drop_port_blocked",
    "[[PORT_NAME]] is blocked by STP. The device drops the frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_unicast_to_the_trunk_port_vlan_not_allowed("CMacSwitcher_unicast_to_the_trunk_port_vlan_not_allowed",
    "The outgoing port is a trunk port but the incoming port VLAN number is not allowed in the trunk. [[DEVICE_TYPE]] drops out the frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CMacSwitcher_dst_not_in_table("CMacSwitcher_dst_not_in_table",
    "The frame destination MAC address is not in the MAC table. The [[DEVICE_TYPE]] floods the frame to all ports in the same VLAN except the receiving port.",
    CFlowChartNode::kOut, 2);

const Activity::CCheckItem itemPortSecurity("Port Security", "Port Security");
const Activity::CCheckItem itemSecureMacAddress(nullptr, "[[MAC]]");
const Activity::CCheckItem itemStaticMacs("MAC", "Static MACs");
const Activity::CCheckItem itemMaxSecureMac("Max Secure Mac", "Maximum Static MACs");
const Activity::CCheckItem itemViolation("Violation", "Port Security Violation");
const Activity::CCheckItem itemEnabled("Enabled", "Enabled");
const Activity::CCheckItem itemStickyEnabled("Sticky Enabled", "Sticky Enabled");
const Activity::CCheckItem itemStickyMacs("Sticky MAC", "Sticky MACs");

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> all {
        &CMacSwitcher_no_access_vlan_in,
        &CMacSwitcher_dot1q_on_access,
        &CMacSwitcher_ethernet_on_trunk,
        &CMacSwitcher_drop_invalid_frame,
        &CMacSwitcher_frame_match_vlan_int,
        &CMacSwitcher_broadcast,
        &CMacSwitcher_broadcast_to_all_trunk,
        &CMacSwitcher_mac_address_exists,
        &CMacSwitcher_add_new_mac_add,
        &CMacSwitcher_drop_port_blocked_in,
        &CMacSwitcher_remove_old_add_new,
        &CMacSwitcher_drop_in_learning,
        &CMacSwitcher_not_learning_mac,
        &CMacSwitcher_another_port_has_dynamic,
        &CMacSwitcher_another_port_has_static,
        &CMacSwitcher_check_port_security,
        &CMacSwitcher_max_mac_reached,
        &CMacSwitcher_not_in_table,
        &CMacSwitcher_pass_port_security,
        &CMacSwitcher_port_has_mac,
        &CMacSwitcher_no_access_vlan_out,
        &CMacSwitcher_unicast_frame_to_access_port,
        &CMacSwitcher_active_vlan_interface_is_vlan_number,
        &CMacSwitcher_first_vlan_number_in_trunk_is_vlan_number,
        &CMacSwitcher_drop_frame_no_active_vlan_exist,
        &CMacSwitcher_use_active_vlan_number_as_outgoing_vlan,
        &CMacSwitcher_unicast_to_process_in,
        &CMacSwitcher_unicast_to_process_out,
        &CMacSwitcher_drop_frame_going_and_coming_port_same,
        &CMacSwitcher_unicast_to_the_access_port,
        &CMacSwitcher_unicast_to_the_trunk_port,
        &CMacSwitcher_broadcast_to_process,
        &CMacSwitcher_drop_port_blocked_out,
        &CMacSwitcher_unicast_to_the_trunk_port_vlan_not_allowed,
        &CMacSwitcher_dst_not_in_table,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> all {
        &itemPortSecurity,
        &itemSecureMacAddress,
        &itemStaticMacs,
        &itemMaxSecureMac,
        &itemViolation,
        &itemEnabled,
        &itemStickyEnabled,
        &itemStickyMacs,
    };
    return all;
}

} // namespace Catalogue::Switching
