/*
 * Defines the explanation steps of the UDP process as shared constants and lists them for callers
 * that need the whole family. There are no check items for UDP, so that list is empty.
 */
#include "engine/catalogue/steps/Udp.h"

namespace Catalogue::Udp {

using Traffic::CFlowChartNode;
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
const CFlowChartNode CUdpProcess_send_icmp_unreachable("CUdpProcess_send_icmp_unreachable",
    "The device sends back an ICMP port unreachable message.", kOut, 4);
const CFlowChartNode CUdpProcess_encap("CUdpProcess_encap",
    "The device encapsulates the PDU into an UDP segment.", kOut, 4);
const CFlowChartNode CUdpProcess_decap("CUdpProcess_decap",
    "The device decapsulates the PDU from the UDP segment.", kIn, 4);
// Explains the incoming segment only. The ICMP message that its text mentions has its own outgoing
// step, CUdpProcess_send_icmp_unreachable.
const CFlowChartNode CUdpProcess_not_found_process("CUdpProcess_not_found_process",
    "There is no service running listening on this port. The device sends back an ICMP port unreachable message and drops this segment.", kIn, 4);
const CFlowChartNode CUdpProcess_create_segment("CUdpProcess_create_segment",
    "The device creates a UDP segment for sending.", kOut, 4);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // Holds addresses in definition order; a new step must be added in both places.
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CUdpProcess_send_icmp_unreachable,
        &CUdpProcess_encap,
        &CUdpProcess_decap,
        &CUdpProcess_not_found_process,
        &CUdpProcess_create_segment,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // An empty list, not a missing one, lets callers loop over each family alike.
    static const std::vector<const Activity::CCheckItem*> none;
    return none;
}

} // namespace Catalogue::Udp
