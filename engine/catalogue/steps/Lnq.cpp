#include "engine/catalogue/steps/Lnq.h"

namespace Catalogue::Lnq {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CLnqProcess_lnq_frame("CLnqProcess_lnq_frame",
    "The frame is a LNQ frame. The LNQ process processes it.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_drop_frame("CLnqProcess_lnq_drop_frame",
    "The LNQ process received an invalid frame. It drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_deviceid("CLnqProcess_lnq_type_deviceid",
    "The LNQ process received a neighbor device ID.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_portid("CLnqProcess_lnq_type_portid",
    "The LNQ process received a neighbor port ID.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_capabilities("CLnqProcess_lnq_type_capabilities",
    "The LNQ process received neighbor capabilities.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_version("CLnqProcess_lnq_type_version",
    "The LNQ process received a neighbor version.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_platform("CLnqProcess_lnq_type_platform",
    "The LNQ process received a neighbor platform.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_native_vlan("CLnqProcess_lnq_type_native_vlan",
    "The LNQ process received a neighbor native VLAN.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_platform_address("CLnqProcess_lnq_type_platform",
    "The LNQ process received an address TLV.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_voip_vlan("CLnqProcess_lnq_type_voip_vlan",
    "The LNQ process received an VoIP VLAN.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_platform_known_neighbor("CLnqProcess_lnq_type_platform",
    "The neighbor is already in table. The LNQ process resets the hold timer.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_platform_new_neighbor("CLnqProcess_lnq_type_platform",
    "The LNQ process adds the neighbor and starts the hold timer.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CLnqProcess_lnq_type_platform_send("CLnqProcess_lnq_type_platform",
    "The LNQ process constructs a LNQ frame and sends it out.",
    CFlowChartNode::kOut, 2);

const Activity::CCheckItem itemLnq("LNQ", "LNQ");
const Activity::CCheckItem itemLnqEnabled("LNQ Enabled", "LNQ Enabled");

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> all {
        &CLnqProcess_lnq_frame,
        &CLnqProcess_lnq_drop_frame,
        &CLnqProcess_lnq_type_deviceid,
        &CLnqProcess_lnq_type_portid,
        &CLnqProcess_lnq_type_capabilities,
        &CLnqProcess_lnq_type_version,
        &CLnqProcess_lnq_type_platform,
        &CLnqProcess_lnq_type_native_vlan,
        &CLnqProcess_lnq_type_platform_address,
        &CLnqProcess_lnq_type_voip_vlan,
        &CLnqProcess_lnq_type_platform_known_neighbor,
        &CLnqProcess_lnq_type_platform_new_neighbor,
        &CLnqProcess_lnq_type_platform_send,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> all {
        &itemLnq,
        &itemLnqEnabled,
    };
    return all;
}

} // namespace Catalogue::Lnq
