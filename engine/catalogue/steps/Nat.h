#pragma once

// Explanation steps and check items of address translation.
// Engines name these constants directly; names repeat and are never looked up.

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Catalogue::Nat {

extern const Traffic::CFlowChartNode CNatProcess_add_new_entry;
extern const Traffic::CFlowChartNode CNatProcess_inside_local_not_found;
extern const Traffic::CFlowChartNode CNatProcess_list_no_match;
extern const Traffic::CFlowChartNode CNatProcess_nat_found_global;
extern const Traffic::CFlowChartNode CNatProcess_nat_inside;
extern const Traffic::CFlowChartNode CNatProcess_nat_match;
extern const Traffic::CFlowChartNode CNatProcess_nat_no_global_entry;
extern const Traffic::CFlowChartNode CNatProcess_nat_outside;
extern const Traffic::CFlowChartNode CNatProcess_no_trans;
extern const Traffic::CFlowChartNode CNatProcess_no_available_ip;
extern const Activity::CCheckItem kNatItem;
extern const Activity::CCheckItem kPoolsItem;
extern const Activity::CCheckItem kInsideSourceListItem;
extern const Activity::CCheckItem kInsideSourceStaticItem;

// Every step and every check item above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Nat
