#pragma once

// Explanation steps of access-point forwarding and wireless medium
// access, and check items of the wireless settings.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Wireless {

extern const Traffic::CFlowChartNode CAccessPointSwitcher_drop_collided;
extern const Traffic::CFlowChartNode CAccessPointSwitcher_forward_to_all;
extern const Traffic::CFlowChartNode CAccessPointSwitcher_forward_to_wireless;
extern const Traffic::CFlowChartNode CCsmaCaProcess_buffer_frame;
extern const Traffic::CFlowChartNode CCsmaCaProcess_send_frame;
extern const Traffic::CFlowChartNode CCsmaCaProcess_port_down_in;
extern const Traffic::CFlowChartNode CCsmaCaProcess_port_down_out;
extern const Activity::CCheckItem kWirelessItem;
extern const Activity::CCheckItem kSsidItem;
extern const Activity::CCheckItem kSecurityModeItem;
extern const Activity::CCheckItem kWepKeyItem;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Wireless
