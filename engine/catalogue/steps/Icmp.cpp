#include "engine/catalogue/steps/Icmp.h"

namespace Catalogue::Icmp {

using Traffic::CFlowChartNode;
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
const CFlowChartNode CIcmpProcess_icmp_packet("CIcmpProcess_icmp_packet",
    "The packet is an ICMP packet. The ICMP process processes it.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_ttl_exceeded("CIcmpProcess_icmp_ttl_exceeded",
    "The ICMP process received a TTL Exceeded message.", kIn, 3);
// One name, two steps: an unexpected answer dropped, and a send refused.
const CFlowChartNode CIcmpProcess_icmp_no_identification_in("CIcmpProcess_icmp_no_identification",
    "The ICMP process has not sent an ICMP message with this identification recently. It drops the message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_no_identification_out("CIcmpProcess_icmp_no_identification",
    "The ICMP process has not sent an ICMP message with this identification recently. It drops the message.", kOut, 3);
const CFlowChartNode CIcmpProcess_icmp_echo_reply("CIcmpProcess_icmp_echo_reply",
    "The ICMP process received an Echo Reply message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_network_unreachable("CIcmpProcess_icmp_network_unreachable",
    "The ICMP process received a Network Unreachable message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_host_unreachable("CIcmpProcess_icmp_host_unreachable",
    "The ICMP process received a Host Unreachable message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_protocol_unreachable("CIcmpProcess_icmp_protocol_unreachable",
    "The ICMP process received a Protocol Unreachable message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_port_unreachable("CIcmpProcess_icmp_port_unreachable",
    "The ICMP process received a Port Unreachable message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_echo_request("CIcmpProcess_icmp_echo_request",
    "The ICMP process received an Echo Request message.", kIn, 3);
const CFlowChartNode CIcmpProcess_icmp_set_reply("CIcmpProcess_icmp_set_reply",
    "The ICMP process replies to the Echo Request by setting ICMP type to Echo Reply.", kOut, 3);
const CFlowChartNode CIcmpProcess_icmp_send_down("CIcmpProcess_icmp_send_down",
    "The ICMP process sends an Echo Reply.", kOut, 3);
const CFlowChartNode CIcmpProcess_invalid_icmp("CIcmpProcess_invalid_icmp",
    "The ICMP process received an invalid ICMP message.", kIn, 3);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CIcmpProcess_icmp_packet,
        &CIcmpProcess_icmp_ttl_exceeded,
        &CIcmpProcess_icmp_no_identification_in,
        &CIcmpProcess_icmp_no_identification_out,
        &CIcmpProcess_icmp_echo_reply,
        &CIcmpProcess_icmp_network_unreachable,
        &CIcmpProcess_icmp_host_unreachable,
        &CIcmpProcess_icmp_protocol_unreachable,
        &CIcmpProcess_icmp_port_unreachable,
        &CIcmpProcess_icmp_echo_request,
        &CIcmpProcess_icmp_set_reply,
        &CIcmpProcess_icmp_send_down,
        &CIcmpProcess_invalid_icmp,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> none;
    return none;
}

} // namespace Catalogue::Icmp
