#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of HDLC framing.
namespace Catalogue::Hdlc {

extern const Traffic::CFlowChartNode CHdlcProcess_not_hdlc_frame;
extern const Traffic::CFlowChartNode CHdlcProcess_decapsulate;
// Same name and text as the Ethernet framing's step, yet a step of its own.
extern const Traffic::CFlowChartNode CHdlcProcess_no_higher_process;
extern const Traffic::CFlowChartNode CHdlcProcess_encapsulate;
extern const Traffic::CFlowChartNode CHdlcProcess_port_down_in;
extern const Traffic::CFlowChartNode CHdlcProcess_port_down_out;
extern const Traffic::CFlowChartNode CHdlcProcess_add_frame_to_buffer;
extern const Traffic::CFlowChartNode CHdlcProcess_take_out_from_buffer;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Hdlc
