#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of Frame Relay: DLCI look-up, framing and LMI.
namespace Catalogue::FrameRelay {

// DLCI of the next hop.
extern const Traffic::CFlowChartNode stepDlciLookUpBroadcast;
extern const Traffic::CFlowChartNode stepDlciLookUpDlciNotFound;
extern const Traffic::CFlowChartNode stepDlciLookUpFound;
extern const Traffic::CFlowChartNode stepDlciLookUpNotFound;
extern const Traffic::CFlowChartNode stepDlciLookUpUnicast;

// Framing.
extern const Traffic::CFlowChartNode stepFrameRelayProcessDecapsulate;
extern const Traffic::CFlowChartNode stepFrameRelayProcessNoHigherProcess;
extern const Traffic::CFlowChartNode stepFrameRelayProcessEncapsulate;
// Bears the name of stepFrameRelayProcessNoHigherProcess; for a frame that is not Frame Relay.
extern const Traffic::CFlowChartNode stepFrameRelayProcessNoHigherProcessNotFrameRelay;
extern const Traffic::CFlowChartNode stepFrameRelayProcessPortDownIn;
extern const Traffic::CFlowChartNode stepFrameRelayProcessPortDownOut;

// LMI signalling.
extern const Traffic::CFlowChartNode stepLmiSignalingAddFrameToBuffer;
extern const Traffic::CFlowChartNode stepLmiSignalingTakeOutFromBuffer;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::FrameRelay
