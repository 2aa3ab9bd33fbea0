/*
 * Defines the sentences that explain what the ping and traceroute jobs do with ICMP messages, and
 * lists them through steps(). The four incoming steps come first and the four outgoing ones after
 * them, and steps() repeats that order. The family has no check items, yet it offers the same pair
 * of functions as its sibling catalogues.
 */
#include "engine/catalogue/steps/Ping.h"

namespace Catalogue::Ping {

using Traffic::CFlowChartNode;
// Short local names for the direction argument. Being constexpr, they have their values before the
// constants below are constructed.
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
const CFlowChartNode CPingProcess_ttl_exceeded("CPingProcess_ttl_exceeded",
    "The Ping process received a TTL exceeded message. It drops the message.", kIn, 3);
const CFlowChartNode CPingProcess_echo_reply("CPingProcess_echo_reply",
    "The Ping process received an Echo reply message.", kIn, 3);
// Unlike the plain echo reply step below, this one ends the whole trace, because the answer came
// from the destination itself.
const CFlowChartNode CTraceRouteProcess_trace_finished("CTraceRouteProcess_trace_finished",
    "The message came from the final destination IP address. Trace completed. Drop the message.", kIn, 3);
const CFlowChartNode CTraceRouteProcess_echo_reply("CTraceRouteProcess_echo_reply",
    "The Trace route process received Echo reply message.", kIn, 3);
const CFlowChartNode CPingProcess_echo_request("CPingProcess_echo_request",
    "The Ping process creates an ICMP Echo Request message and sends it to the lower process.", kOut, 3);
const CFlowChartNode CPingProcess_next_ping("CPingProcess_next_ping",
    "The Ping process starts next ping request.", kOut, 3);
const CFlowChartNode CTraceRouteProcess_echo_request("CTraceRouteProcess_echo_request",
    "The Trace route process creates an ICMP Echo Request message and sends it to the lower process.", kOut, 3);
const CFlowChartNode CTraceRouteProcess_next_trace("CTraceRouteProcess_next_trace",
    "The Trace route process starts next trace.", kOut, 3);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // A constant left out here still works where it is named directly, but is missing for callers
    // that walk the list.
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CPingProcess_ttl_exceeded,
        &CPingProcess_echo_reply,
        &CTraceRouteProcess_trace_finished,
        &CTraceRouteProcess_echo_reply,
        &CPingProcess_echo_request,
        &CPingProcess_next_ping,
        &CTraceRouteProcess_echo_request,
        &CTraceRouteProcess_next_trace,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Static although empty, because the function returns a reference and a local vector would be
    // gone by then.
    static const std::vector<const Activity::CCheckItem*> none;
    return none;
}

} // namespace Catalogue::Ping
