#pragma once

// Explanation steps of the UDP process.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Udp {

extern const Traffic::CFlowChartNode CUdpProcess_send_icmp_unreachable;
extern const Traffic::CFlowChartNode CUdpProcess_encap;
extern const Traffic::CFlowChartNode CUdpProcess_decap;
extern const Traffic::CFlowChartNode CUdpProcess_not_found_process;
extern const Traffic::CFlowChartNode CUdpProcess_create_segment;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Udp
