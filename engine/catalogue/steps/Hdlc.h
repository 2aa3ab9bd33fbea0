#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of HDLC framing.
namespace Catalogue::Hdlc {

extern const Traffic::CFlowChartNode stepHdlcProcessNotHdlcFrame;
extern const Traffic::CFlowChartNode stepHdlcProcessDecapsulate;
// Same name and text as the Ethernet framing's step, yet a step of its own.
extern const Traffic::CFlowChartNode stepHdlcProcessNoHigherProcess;
extern const Traffic::CFlowChartNode stepHdlcProcessEncapsulate;
extern const Traffic::CFlowChartNode stepHdlcProcessPortDownIn;
extern const Traffic::CFlowChartNode stepHdlcProcessPortDownOut;
extern const Traffic::CFlowChartNode stepHdlcProcessAddFrameToBuffer;
extern const Traffic::CFlowChartNode stepHdlcProcessTakeOutFromBuffer;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Hdlc
