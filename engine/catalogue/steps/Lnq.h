#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the neighbour discovery protocol.
namespace Catalogue::Lnq {

// All but the last while an advertisement comes in; the last when one is sent.
extern const Traffic::CFlowChartNode stepLnqProcessLnqFrame;
extern const Traffic::CFlowChartNode stepLnqProcessLnqDropFrame;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypeDeviceid;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypePortid;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypeCapabilities;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypeVersion;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypePlatform;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypeNativeVlan;
// The last five steps all bear the platform step's name.
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypePlatformAddress;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypeVoipVlan;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypePlatformNeighborKnown;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypePlatformNeighborAdded;
extern const Traffic::CFlowChartNode stepLnqProcessLnqTypePlatformSend;

// Check items.
// Root of a device's neighbour discovery subtree.
extern const Activity::CCheckItem itemLnq;
extern const Activity::CCheckItem itemLnqEnabled;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Lnq
