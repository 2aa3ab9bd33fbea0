#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Check items of the network.
namespace Catalogue::Network {

// Root of the network's check tree; its children are the devices' subtrees.
extern const Activity::CCheckItem itemNetwork;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Network
