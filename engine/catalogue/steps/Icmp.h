#pragma once

// Explanation steps of the ICMP process.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Icmp {

extern const Traffic::CFlowChartNode CIcmpProcess_icmp_packet;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_ttl_exceeded;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_no_identification_in;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_no_identification_out;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_echo_reply;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_network_unreachable;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_host_unreachable;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_protocol_unreachable;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_port_unreachable;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_echo_request;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_set_reply;
extern const Traffic::CFlowChartNode CIcmpProcess_icmp_send_down;
extern const Traffic::CFlowChartNode CIcmpProcess_invalid_icmp;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Icmp
