#pragma once

// Check items and explanation steps of spanning tree.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Stp {

// The spanning-tree group address as text; the MAC address type sits above
// this layer and upper-cases it to 0180.C200.0000.
inline constexpr char kGroupAddress[] = "0180.c200.0000";

extern const Activity::CCheckItem kStpItem;
extern const Activity::CCheckItem kVlanItem;
extern const Activity::CCheckItem kPriorityItem;
extern const Traffic::CFlowChartNode CStpMainProcess_receive_mismatch_vlan;
extern const Traffic::CFlowChartNode CStpMainProcess_receive_unknown_vlan;
extern const Traffic::CFlowChartNode CStpProcess_send_tcn_root_fwd;
extern const Traffic::CFlowChartNode CStpProcess_send_normal;
extern const Traffic::CFlowChartNode CStpProcess_receive_stp_frame;
extern const Traffic::CFlowChartNode CStpProcess_receive_config_bpdu;
extern const Traffic::CFlowChartNode CStpProcess_receive_tcn_bpdu;
extern const Traffic::CFlowChartNode CStpProcess_receive_superior_bpdu;
extern const Traffic::CFlowChartNode CStpProcess_receive_inferior_bpdu;
extern const Traffic::CFlowChartNode CStpProcess_send_reply_config_bpdu;
extern const Traffic::CFlowChartNode CStpProcess_receive_no_longer_root;
extern const Traffic::CFlowChartNode CStpProcess_receive_tca;
extern const Traffic::CFlowChartNode CStpProcess_send_message_age_timeout_designated;
extern const Traffic::CFlowChartNode CStpProcess_send_message_age_timeout_new_root;
extern const Traffic::CFlowChartNode CStpProcess_send_ack_topology_change;
extern const Traffic::CFlowChartNode CStpProcess_send_topology_change_ack_flag_set;
extern const Traffic::CFlowChartNode CStpProcess_send_topology_change_flag_set;
extern const Traffic::CFlowChartNode CStpProcess_receive_topology_change_ack_flag_set;
extern const Traffic::CFlowChartNode CStpProcess_receive_topology_change_flag_set;
extern const Traffic::CFlowChartNode CStpProcess_send_holdtime_in_effect;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Stp
