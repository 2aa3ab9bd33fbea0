#include "engine/catalogue/steps/FrameRelay.h"

namespace Catalogue::FrameRelay {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode stepDlciLookUpBroadcast("CDlciLookUp_broadcast",
    "The packet is broadcast or multicast. The device sends it to all virtual circuits that support broadcast.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode stepDlciLookUpDlciNotFound("CDlciLookUp_dlci_not_found",
    "The frame's DLCI number is not found in the Frame Relay map table. The device drops the packet.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode stepDlciLookUpFound("CDlciLookUp_found",
    "The packet's destination IP address is found in the Frame Relay map table.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode stepDlciLookUpNotFound("CDlciLookUp_not_found",
    "The packet's destination IP address is not found in the Frame Relay map table. The device drops the packet.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode stepDlciLookUpUnicast("CDlciLookUp_unicast",
    "The packet is unicast. The device looks up in the Frame Relay map table for the DLCI number.",
    CFlowChartNode::kOut, 2);

const CFlowChartNode stepFrameRelayProcessDecapsulate("CFrameRelayProcess_decapsulate",
    "The device de-encapsulates the Frame Relay frame and sends it to the upper layer.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode stepFrameRelayProcessNoHigherProcess("CFrameRelayProcess_no_higher_process",
    "The device does not have a service that accepts this protocol. It drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode stepFrameRelayProcessEncapsulate("CFrameRelayProcess_encapsulate",
    "The device encapsulates the packet into a Frame Relay header.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode stepFrameRelayProcessNoHigherProcessNotFrameRelay("CFrameRelayProcess_no_higher_process",
    "The frame is not a Frame Relay frame. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode stepFrameRelayProcessPortDownIn("CFrameRelayProcess_port_down",
    "The port's line protocol is not up. The device drops the packet.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode stepFrameRelayProcessPortDownOut("CFrameRelayProcess_port_down",
    "The port's line protocol is not up. The device drops the packet.",
    CFlowChartNode::kOut, 2);

const CFlowChartNode stepLmiSignalingAddFrameToBuffer("CLmiSignaling__add_frame_to_buffer",
    "The port is sending another frame at this time. The device buffers the frame to be sent later.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode stepLmiSignalingTakeOutFromBuffer("CLmiSignaling_take_out_from_buffer",
    "The device takes out this frame from the buffer and sends it.",
    CFlowChartNode::kOut, 2);

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> all {
        &stepDlciLookUpBroadcast,
        &stepDlciLookUpDlciNotFound,
        &stepDlciLookUpFound,
        &stepDlciLookUpNotFound,
        &stepDlciLookUpUnicast,
        &stepFrameRelayProcessDecapsulate,
        &stepFrameRelayProcessNoHigherProcess,
        &stepFrameRelayProcessEncapsulate,
        &stepFrameRelayProcessNoHigherProcessNotFrameRelay,
        &stepFrameRelayProcessPortDownIn,
        &stepFrameRelayProcessPortDownOut,
        &stepLmiSignalingAddFrameToBuffer,
        &stepLmiSignalingTakeOutFromBuffer,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    static const std::vector<const Activity::CCheckItem*> all;
    return all;
}

} // namespace Catalogue::FrameRelay
