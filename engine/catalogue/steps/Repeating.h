#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of the WAN cloud's switching and of hubs and repeaters.
namespace Catalogue::Repeating {

// WAN cloud: frames coming in on a cloud port.
extern const Traffic::CFlowChartNode stepCloudSwitcherLookupDlci;
extern const Traffic::CFlowChartNode stepCloudSwitcherNoOutport;
extern const Traffic::CFlowChartNode stepCloudSwitcherChangeDlci;
extern const Traffic::CFlowChartNode stepCloudSwitcherOtherlinkSetFindPortOut;
extern const Traffic::CFlowChartNode stepCloudSwitcherOtherlinkSetFindPortIn;
extern const Traffic::CFlowChartNode stepCloudSwitcherNoConnection;

// Hubs and repeaters.
extern const Traffic::CFlowChartNode stepRepeaterProcessNoLoopForwardPacket;
extern const Traffic::CFlowChartNode stepRepeaterProcessNoLoopNotForwardPacket;
extern const Traffic::CFlowChartNode stepRepeaterProcessPacketGotOutOfPort;
extern const Traffic::CFlowChartNode stepRepeaterProcessDropPacket;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Repeating
