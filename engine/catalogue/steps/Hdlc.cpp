#include "engine/catalogue/steps/Hdlc.h"

namespace Catalogue::Hdlc {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CHdlcProcess_not_hdlc_frame("CHdlcProcess_not_hdlc_frame",
    "The frame is not an HDLC frame. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CHdlcProcess_decapsulate("CHdlcProcess_decapsulate",
    "The device de-encapsulates the payload from the HDLC frame and sends it to the upper layer.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CHdlcProcess_no_higher_process("CHdlcProcess_no_higher_process",
    "The device does not have a service that accepts this frame. It drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CHdlcProcess_encapsulate("CHdlcProcess_encapsulate",
    "The device encapsulates the packet into an HDLC frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CHdlcProcess_port_down_in("CHdlcProcess_port_down",
    "The port is down. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CHdlcProcess_port_down_out("CHdlcProcess_port_down",
    "The port is down. The device drops the frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CHdlcProcess_add_frame_to_buffer("CHdlcProcess_add_frame_to_buffer",
    "The port is sending another frame at this time. The device buffers the frame to be sent later.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CHdlcProcess_take_out_from_buffer("CHdlcProcess_take_out_from_buffer",
    "The device takes out this frame from the buffer and sends it.",
    CFlowChartNode::kOut, 2);

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> all {
        &CHdlcProcess_not_hdlc_frame,
        &CHdlcProcess_decapsulate,
        &CHdlcProcess_no_higher_process,
        &CHdlcProcess_encapsulate,
        &CHdlcProcess_port_down_in,
        &CHdlcProcess_port_down_out,
        &CHdlcProcess_add_frame_to_buffer,
        &CHdlcProcess_take_out_from_buffer,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> all;
    return all;
}

} // namespace Catalogue::Hdlc
