#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the neighbour discovery protocol.
namespace Catalogue::Lnq {

// All but the last while an advertisement comes in; the last when one is sent.
extern const Traffic::CFlowChartNode CLnqProcess_lnq_frame;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_drop_frame;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_deviceid;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_portid;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_capabilities;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_version;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_platform;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_native_vlan;
// This and the next three are named CLnqProcess_lnq_type_platform too.
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_platform_address;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_voip_vlan;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_platform_known_neighbor;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_platform_new_neighbor;
extern const Traffic::CFlowChartNode CLnqProcess_lnq_type_platform_send;

// Check items.
// Root of a device's neighbour discovery subtree.
extern const Activity::CCheckItem itemLnq;
extern const Activity::CCheckItem itemLnqEnabled;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Lnq
