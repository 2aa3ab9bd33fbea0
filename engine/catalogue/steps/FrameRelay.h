#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of Frame Relay: DLCI look-up, framing and LMI.
namespace Catalogue::FrameRelay {

// DLCI of the next hop.
extern const Traffic::CFlowChartNode CDlciLookUp_broadcast;
extern const Traffic::CFlowChartNode CDlciLookUp_dlci_not_found;
extern const Traffic::CFlowChartNode CDlciLookUp_found;
extern const Traffic::CFlowChartNode CDlciLookUp_not_found;
extern const Traffic::CFlowChartNode CDlciLookUp_unicast;

// Framing.
extern const Traffic::CFlowChartNode CFrameRelayProcess_decapsulate;
extern const Traffic::CFlowChartNode CFrameRelayProcess_no_higher_process;
extern const Traffic::CFlowChartNode CFrameRelayProcess_encapsulate;
// Named CFrameRelayProcess_no_higher_process too; for a frame that is not Frame Relay.
extern const Traffic::CFlowChartNode CFrameRelayProcess_no_higher_process_not_frame_relay;
extern const Traffic::CFlowChartNode CFrameRelayProcess_port_down_in;
extern const Traffic::CFlowChartNode CFrameRelayProcess_port_down_out;

// LMI signalling.
// Its name has a double underscore after the class, which an identifier may not have.
extern const Traffic::CFlowChartNode CLmiSignaling_add_frame_to_buffer;
extern const Traffic::CFlowChartNode CLmiSignaling_take_out_from_buffer;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::FrameRelay
