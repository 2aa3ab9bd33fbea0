#pragma once

#include "engine/catalogue/FlowChartNode.h"

#include <vector>

namespace Activity {
class CCheckItem;
} // namespace Activity

// Explanation steps of Ethernet ports, Ethernet framing and 802.1Q.
namespace Catalogue::Ethernet {

// Bottom process of an Ethernet port: half-duplex buffer and collisions.
extern const Traffic::CFlowChartNode stepCsmaCdProcessBufferFrame;
extern const Traffic::CFlowChartNode stepCsmaCdProcessSendFrame;
extern const Traffic::CFlowChartNode stepCsmaCdProcessPortDownIn;
extern const Traffic::CFlowChartNode stepCsmaCdProcessPortDownOut;
extern const Traffic::CFlowChartNode stepCsmaCdProcessBackOff;
extern const Traffic::CFlowChartNode stepCsmaCdProcessDropFrameFromBuffer;
extern const Traffic::CFlowChartNode stepCsmaCdProcessReceiveCollidedFrame;

// Ethernet and 802.1Q framing, and the hand-over to sub-interfaces.
extern const Traffic::CFlowChartNode stepDot1QEncapEncap;
extern const Traffic::CFlowChartNode stepDot1QEncapDeEncap;
extern const Traffic::CFlowChartNode stepDot1QSubIntDispatcherNoVlan;
extern const Traffic::CFlowChartNode stepDot1QSubIntDispatcherHasVlan;
extern const Traffic::CFlowChartNode stepEthernetEncapProcessEncap;
extern const Traffic::CFlowChartNode stepEthernetEncapProcessDecap;
extern const Traffic::CFlowChartNode stepEthernetEncapProcessMacNotMatch;
extern const Traffic::CFlowChartNode stepEthernetEncapProcessMacMatch;
// Bears an HDLC name but is the Ethernet framing's own step: no higher process takes the frame's type.
extern const Traffic::CFlowChartNode stepHdlcProcessNoHigherProcess;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Ethernet
