#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of a router's access lists.
namespace Catalogue::Acl {

// "[[ACL_ID]]" is the ID configured on the port, "[[STATEMENT]]" the matching statement.
extern const Traffic::CFlowChartNode CAclProcess_has_in_acl;
// Its text ends in a blank; the outbound twin's does not.
extern const Traffic::CFlowChartNode CAclProcess_acl_not_found_in;
extern const Traffic::CFlowChartNode CAclProcess_packet_is_permitted_in;
extern const Traffic::CFlowChartNode CAclProcess_packet_is_denied_in;
extern const Traffic::CFlowChartNode CAclProcess_no_match_in_acl_in;
// Despite its name: the outgoing port has an outbound access list.
extern const Traffic::CFlowChartNode CAclProcess_has_no_acl_out;
extern const Traffic::CFlowChartNode CAclProcess_acl_not_found_out;
extern const Traffic::CFlowChartNode CAclProcess_packet_is_permitted_out;
extern const Traffic::CFlowChartNode CAclProcess_packet_is_denied_out;
extern const Traffic::CFlowChartNode CAclProcess_no_match_in_acl_out;
extern const Traffic::CFlowChartNode CAclProcess_locally_generated_packet;

// Check items.
// Root of a router's access-list subtree.
extern const Activity::CCheckItem itemAcl;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Acl
