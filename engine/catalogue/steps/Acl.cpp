#include "engine/catalogue/steps/Acl.h"

namespace Catalogue::Acl {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CAclProcess_has_in_acl("CAclProcess_has_in_acl",
    "The receiving port has an inbound traffic access-list with an ID of [[ACL_ID]]. The router checks the packet against the access-list.",
    CFlowChartNode::kIn, 3);
const CFlowChartNode CAclProcess_acl_not_found_in("CAclProcess_acl_not_found_in",
    "The access-list with an ID of [[ACL_ID]] is not found or empty. The router permits the packet. ",
    CFlowChartNode::kIn, 3);
const CFlowChartNode CAclProcess_packet_is_permitted_in("CAclProcess_packet_is_permitted_in",
    "The packet matches the criteria of the following statement: [[STATEMENT]]. The packet is permitted.",
    CFlowChartNode::kIn, 3);
const CFlowChartNode CAclProcess_packet_is_denied_in("CAclProcess_packet_is_denied_in",
    "The packet matches the criteria of the following statement: [[STATEMENT]]. The packet is denied and dropped.",
    CFlowChartNode::kIn, 3);
const CFlowChartNode CAclProcess_no_match_in_acl_in("CAclProcess_no_match_in_acl_in",
    "The packet does not match the criteria of any statement in the access-list. The packet is denied and dropped by default.",
    CFlowChartNode::kIn, 3);
const CFlowChartNode CAclProcess_has_no_acl_out("CAclProcess_has_no_acl_out",
    "The outgoing port has an outbound traffic access-list with an ID of [[ACL_ID]]. The router checks the packet against the access-list.",
    CFlowChartNode::kOut, 3);
const CFlowChartNode CAclProcess_acl_not_found_out("CAclProcess_acl_not_found_out",
    "The access-list with an ID of [[ACL_ID]] is not found or empty. The router permits the packet.",
    CFlowChartNode::kOut, 3);
const CFlowChartNode CAclProcess_packet_is_permitted_out("CAclProcess_packet_is_permitted_out",
    "The packet matches the criteria of the following statement: [[STATEMENT]]. The packet is permitted.",
    CFlowChartNode::kOut, 3);
const CFlowChartNode CAclProcess_packet_is_denied_out("CAclProcess_packet_is_denied_out",
    "The packet matches the criteria of the following statement: [[STATEMENT]]. The packet is denied and dropped.",
    CFlowChartNode::kOut, 3);
const CFlowChartNode CAclProcess_no_match_in_acl_out("CAclProcess_no_match_in_acl_out",
    "The packet does not match the criteria of any statement in the access-list. The packet is denied and dropped by default.",
    CFlowChartNode::kOut, 3);
const CFlowChartNode CAclProcess_locally_generated_packet("CAclProcess_locally_generated_packet",
    "The outgoing port has an outbound traffic access-list with an ID of [[ACL_ID]]. But the packet is locally generated. The router permits the packet without checking against the access-list.",
    CFlowChartNode::kOut, 3);

const Activity::CCheckItem itemAcl("ACL", "ACL");

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> all {
        &CAclProcess_has_in_acl,
        &CAclProcess_acl_not_found_in,
        &CAclProcess_packet_is_permitted_in,
        &CAclProcess_packet_is_denied_in,
        &CAclProcess_no_match_in_acl_in,
        &CAclProcess_has_no_acl_out,
        &CAclProcess_acl_not_found_out,
        &CAclProcess_packet_is_permitted_out,
        &CAclProcess_packet_is_denied_out,
        &CAclProcess_no_match_in_acl_out,
        &CAclProcess_locally_generated_packet,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> all {
        &itemAcl,
    };
    return all;
}

} // namespace Catalogue::Acl
