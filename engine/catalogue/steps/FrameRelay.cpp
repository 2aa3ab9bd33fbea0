/*
 * Defines the explanation steps for Frame Relay: looking up virtual circuits, adding and removing
 * the frame header, and buffering frames on a busy port. Outbound lookups go from IP address to
 * DLCI, while the inbound one starts from the DLCI in the frame. The constants can be used singly
 * or through steps(), which lists them in definition order; checkItems() has nothing to list.
 */
#include "engine/catalogue/steps/FrameRelay.h"

namespace Catalogue::FrameRelay {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CDlciLookUp_broadcast("CDlciLookUp_broadcast",
    "The packet is broadcast or multicast. The device sends it to all virtual circuits that support broadcast.",
    CFlowChartNode::kOut, 2);
// The only CDlciLookUp step marked kIn. A frame arriving with DLCI 102 ends here if the map table
// has no entry for 102.
const CFlowChartNode CDlciLookUp_dlci_not_found("CDlciLookUp_dlci_not_found",
    "The frame's DLCI number is not found in the Frame Relay map table. The device drops the packet.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CDlciLookUp_found("CDlciLookUp_found",
    "The packet's destination IP address is found in the Frame Relay map table.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CDlciLookUp_not_found("CDlciLookUp_not_found",
    "The packet's destination IP address is not found in the Frame Relay map table. The device drops the packet.",
    CFlowChartNode::kOut, 2);
// Describes the lookup whose two outcomes are CDlciLookUp_found and CDlciLookUp_not_found above,
// so definition order is not the order of events.
const CFlowChartNode CDlciLookUp_unicast("CDlciLookUp_unicast",
    "The packet is unicast. The device looks up in the Frame Relay map table for the DLCI number.",
    CFlowChartNode::kOut, 2);

const CFlowChartNode CFrameRelayProcess_decapsulate("CFrameRelayProcess_decapsulate",
    "The device de-encapsulates the Frame Relay frame and sends it to the upper layer.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CFrameRelayProcess_no_higher_process("CFrameRelayProcess_no_higher_process",
    "The device does not have a service that accepts this protocol. It drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CFrameRelayProcess_encapsulate("CFrameRelayProcess_encapsulate",
    "The device encapsulates the packet into a Frame Relay header.",
    CFlowChartNode::kOut, 2);
// Has the same name, direction and number as CFrameRelayProcess_no_higher_process; only the text
// and the identifier tell them apart.
const CFlowChartNode CFrameRelayProcess_no_higher_process_not_frame_relay("CFrameRelayProcess_no_higher_process",
    "The frame is not a Frame Relay frame. The device drops the frame.",
    CFlowChartNode::kIn, 2);
// Unlike the pair sharing the no_higher_process name, this constant and the next differ in
// direction and not in text.
const CFlowChartNode CFrameRelayProcess_port_down_in("CFrameRelayProcess_port_down",
    "The port's line protocol is not up. The device drops the packet.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CFrameRelayProcess_port_down_out("CFrameRelayProcess_port_down",
    "The port's line protocol is not up. The device drops the packet.",
    CFlowChartNode::kOut, 2);

// The name string has two underscores after CLmiSignaling and the identifier has one, so a search
// for one spelling misses the other.
const CFlowChartNode CLmiSignaling_add_frame_to_buffer("CLmiSignaling__add_frame_to_buffer",
    "The port is sending another frame at this time. The device buffers the frame to be sent later.",
    CFlowChartNode::kOut, 2);
// This text and the one above match those of the CCsmaCdProcess buffer steps word for word, but
// they are separate strings, and an edit to one leaves the other unchanged.
const CFlowChartNode CLmiSignaling_take_out_from_buffer("CLmiSignaling_take_out_from_buffer",
    "The device takes out this frame from the buffer and sends it.",
    CFlowChartNode::kOut, 2);

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Filled on the first call and then reused. Keep the entries in step with the definitions
    // above, since the compiler does not notice a missing or misplaced one.
    static const std::vector<const CFlowChartNode*> all {
        &CDlciLookUp_broadcast,
        &CDlciLookUp_dlci_not_found,
        &CDlciLookUp_found,
        &CDlciLookUp_not_found,
        &CDlciLookUp_unicast,
        &CFrameRelayProcess_decapsulate,
        &CFrameRelayProcess_no_higher_process,
        &CFrameRelayProcess_encapsulate,
        &CFrameRelayProcess_no_higher_process_not_frame_relay,
        &CFrameRelayProcess_port_down_in,
        &CFrameRelayProcess_port_down_out,
        &CLmiSignaling_add_frame_to_buffer,
        &CLmiSignaling_take_out_from_buffer,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // An empty list gives callers the same interface as a catalogue that does have check items.
    static const std::vector<const Activity::CCheckItem*> all;
    return all;
}

} // namespace Catalogue::FrameRelay
