#pragma once

// Explanation steps of the ping and traceroute jobs.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Ping {

extern const Traffic::CFlowChartNode CPingProcess_ttl_exceeded;
extern const Traffic::CFlowChartNode CPingProcess_echo_reply;
extern const Traffic::CFlowChartNode CTraceRouteProcess_trace_finished;
extern const Traffic::CFlowChartNode CTraceRouteProcess_echo_reply;
extern const Traffic::CFlowChartNode CPingProcess_echo_request;
extern const Traffic::CFlowChartNode CPingProcess_next_ping;
extern const Traffic::CFlowChartNode CTraceRouteProcess_echo_request;
extern const Traffic::CFlowChartNode CTraceRouteProcess_next_trace;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Ping
