#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of a router's access lists.
namespace Catalogue::Acl {

// "[[ACL_ID]]" is the ID configured on the port, "[[STATEMENT]]" the matching statement.
extern const Traffic::CFlowChartNode stepAclProcessHasInAcl;
// Its text ends in a blank; the outbound twin's does not.
extern const Traffic::CFlowChartNode stepAclProcessAclNotFoundIn;
extern const Traffic::CFlowChartNode stepAclProcessPacketIsPermittedIn;
extern const Traffic::CFlowChartNode stepAclProcessPacketIsDeniedIn;
extern const Traffic::CFlowChartNode stepAclProcessNoMatchInAclIn;
// Despite its name: the outgoing port has an outbound access list.
extern const Traffic::CFlowChartNode stepAclProcessHasNoAclOut;
extern const Traffic::CFlowChartNode stepAclProcessAclNotFoundOut;
extern const Traffic::CFlowChartNode stepAclProcessPacketIsPermittedOut;
extern const Traffic::CFlowChartNode stepAclProcessPacketIsDeniedOut;
extern const Traffic::CFlowChartNode stepAclProcessNoMatchInAclOut;
extern const Traffic::CFlowChartNode stepAclProcessLocallyGeneratedPacket;

// Check items.
// Root of a router's access-list subtree.
extern const Activity::CCheckItem itemAcl;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Acl
