#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of the WAN cloud's switching and of hubs and repeaters.
namespace Catalogue::Repeating {

// WAN cloud: frames coming in on a cloud port.
extern const Traffic::CFlowChartNode CCloudSwitcher_lookup_dlci;
extern const Traffic::CFlowChartNode CCloudSwitcher_no_outport;
extern const Traffic::CFlowChartNode CCloudSwitcher_change_dlci;
// This and the next are both named without the ending.
extern const Traffic::CFlowChartNode CCloudSwitcher_otherlink_set_find_port_out;
extern const Traffic::CFlowChartNode CCloudSwitcher_otherlink_set_find_port_in;
extern const Traffic::CFlowChartNode CCloudSwitcher_no_connection;

// Hubs and repeaters.
extern const Traffic::CFlowChartNode CRepeaterProcess_no_loop_forward_packet;
extern const Traffic::CFlowChartNode CRepeaterProcess_no_loop_not_forward_packet;
extern const Traffic::CFlowChartNode CRepeaterProcess_packet_got_out_of_port;
extern const Traffic::CFlowChartNode CRepeaterProcess_drop_packet;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Repeating
