#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of a switch's switching process and port security.
namespace Catalogue::Switching {

// Frames coming in on a switch port: VLAN checks, destination, MAC learning, port states.
// Named without its ending, like CMacSwitcher_drop_port_blocked_in and both _out twins below.
extern const Traffic::CFlowChartNode CMacSwitcher_no_access_vlan_in;
extern const Traffic::CFlowChartNode CMacSwitcher_dot1q_on_access;
extern const Traffic::CFlowChartNode CMacSwitcher_ethernet_on_trunk;
extern const Traffic::CFlowChartNode CMacSwitcher_drop_invalid_frame;
extern const Traffic::CFlowChartNode CMacSwitcher_frame_match_vlan_int;
extern const Traffic::CFlowChartNode CMacSwitcher_broadcast;
extern const Traffic::CFlowChartNode CMacSwitcher_broadcast_to_all_trunk;
extern const Traffic::CFlowChartNode CMacSwitcher_mac_address_exists;
extern const Traffic::CFlowChartNode CMacSwitcher_add_new_mac_add;
extern const Traffic::CFlowChartNode CMacSwitcher_drop_port_blocked_in;
extern const Traffic::CFlowChartNode CMacSwitcher_remove_old_add_new;
extern const Traffic::CFlowChartNode CMacSwitcher_drop_in_learning;
extern const Traffic::CFlowChartNode CMacSwitcher_not_learning_mac;

// Port security of the receiving port.
extern const Traffic::CFlowChartNode CMacSwitcher_another_port_has_dynamic;
extern const Traffic::CFlowChartNode CMacSwitcher_another_port_has_static;
extern const Traffic::CFlowChartNode CMacSwitcher_check_port_security;
extern const Traffic::CFlowChartNode CMacSwitcher_max_mac_reached;
extern const Traffic::CFlowChartNode CMacSwitcher_not_in_table;
extern const Traffic::CFlowChartNode CMacSwitcher_pass_port_security;
extern const Traffic::CFlowChartNode CMacSwitcher_port_has_mac;

// Forwarding: VLAN of the outgoing frame, table look-up, outgoing ports.
extern const Traffic::CFlowChartNode CMacSwitcher_no_access_vlan_out;
extern const Traffic::CFlowChartNode CMacSwitcher_unicast_frame_to_access_port;
extern const Traffic::CFlowChartNode CMacSwitcher_active_vlan_interface_is_vlan_number;
extern const Traffic::CFlowChartNode CMacSwitcher_first_vlan_number_in_trunk_is_vlan_number;
extern const Traffic::CFlowChartNode CMacSwitcher_drop_frame_no_active_vlan_exist;
extern const Traffic::CFlowChartNode CMacSwitcher_use_active_vlan_number_as_outgoing_vlan;
extern const Traffic::CFlowChartNode CMacSwitcher_unicast_to_process_in;
extern const Traffic::CFlowChartNode CMacSwitcher_unicast_to_process_out;
extern const Traffic::CFlowChartNode CMacSwitcher_drop_frame_going_and_coming_port_same;
extern const Traffic::CFlowChartNode CMacSwitcher_unicast_to_the_access_port;
extern const Traffic::CFlowChartNode CMacSwitcher_unicast_to_the_trunk_port;
extern const Traffic::CFlowChartNode CMacSwitcher_broadcast_to_process;
extern const Traffic::CFlowChartNode CMacSwitcher_drop_port_blocked_out;
extern const Traffic::CFlowChartNode CMacSwitcher_unicast_to_the_trunk_port_vlan_not_allowed;
extern const Traffic::CFlowChartNode CMacSwitcher_dst_not_in_table;

// Check items.
// Root of a switch port's port-security subtree.
extern const Activity::CCheckItem itemPortSecurity;
// One per static or sticky address: the key is the address text, "[[MAC]]" its label's placeholder.
extern const Activity::CCheckItem itemSecureMacAddress;
extern const Activity::CCheckItem itemStaticMacs;
extern const Activity::CCheckItem itemMaxSecureMac;
extern const Activity::CCheckItem itemViolation;
extern const Activity::CCheckItem itemEnabled;
extern const Activity::CCheckItem itemStickyEnabled;
extern const Activity::CCheckItem itemStickyMacs;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Switching
