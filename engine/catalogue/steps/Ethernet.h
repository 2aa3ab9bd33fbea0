#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of Ethernet ports, Ethernet framing and 802.1Q.
namespace Catalogue::Ethernet {

// Bottom process of an Ethernet port: half-duplex buffer and collisions.
extern const Traffic::CFlowChartNode CCsmaCdProcess_buffer_frame;
extern const Traffic::CFlowChartNode CCsmaCdProcess_send_frame;
extern const Traffic::CFlowChartNode CCsmaCdProcess_port_down_in;
extern const Traffic::CFlowChartNode CCsmaCdProcess_port_down_out;
extern const Traffic::CFlowChartNode CCsmaCdProcess_back_off;
extern const Traffic::CFlowChartNode CCsmaCdProcess_drop_frame_from_buffer;
extern const Traffic::CFlowChartNode CCsmaCdProcess_receive_collided_frame;

// Ethernet and 802.1Q framing, and the hand-over to sub-interfaces.
extern const Traffic::CFlowChartNode CDot1QEncap_encap;
extern const Traffic::CFlowChartNode CDot1QEncap_de_encap;
extern const Traffic::CFlowChartNode CDot1QSubIntDispatcher_no_vlan;
extern const Traffic::CFlowChartNode CDot1QSubIntDispatcher_has_vlan;
extern const Traffic::CFlowChartNode CEthernetEncapProcess_encap;
extern const Traffic::CFlowChartNode CEthernetEncapProcess_decap;
extern const Traffic::CFlowChartNode CEthernetEncapProcess_mac_not_match;
extern const Traffic::CFlowChartNode CEthernetEncapProcess_mac_match;
// Bears an HDLC name but is the Ethernet framing's own step: no higher process takes the frame's type.
extern const Traffic::CFlowChartNode CHdlcProcess_no_higher_process;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Ethernet
