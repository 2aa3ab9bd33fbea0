/*
 * Defines the explanation steps for frames on Ethernet ports, from buffering and collisions to
 * framing and VLAN hand-over. Each constant combines a name, a text, a direction and a number, and
 * the header's extern declarations make it visible to other files. Code can use a constant
 * directly or reach it through steps(), while checkItems() returns an empty list. Nothing ties the
 * definitions to the list, so a new step has to be added to the header, to the definitions and to
 * the list.
 */
#include "engine/catalogue/steps/Ethernet.h"

namespace Catalogue::Ethernet {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CCsmaCdProcess_buffer_frame("CCsmaCdProcess_buffer_frame",
    "The port is sending another frame at this time. The device buffers the frame to be sent later.",
    CFlowChartNode::kOut, 1);
const CFlowChartNode CCsmaCdProcess_send_frame("CCsmaCdProcess_send_frame",
    "The device takes out this frame from the buffer and sends it.",
    CFlowChartNode::kOut, 1);
// Shares its name and text with the next constant; only the direction differs. A lookup by name
// therefore needs the direction too.
const CFlowChartNode CCsmaCdProcess_port_down_in("CCsmaCdProcess_port_down",
    "The port's line protocol is not up. The device drops the frame.",
    CFlowChartNode::kIn, 1);
const CFlowChartNode CCsmaCdProcess_port_down_out("CCsmaCdProcess_port_down",
    "The port's line protocol is not up. The device drops the frame.",
    CFlowChartNode::kOut, 1);
const CFlowChartNode CCsmaCdProcess_back_off("CCsmaCdProcess_back_off",
    "The device backs off for a random period of time before retransmitting the frame in the buffer.",
    CFlowChartNode::kIn, 1);
// The 16 is fixed wording and is not filled in from a retry limit, so the text has to be changed
// by hand if that limit changes.
const CFlowChartNode CCsmaCdProcess_drop_frame_from_buffer("CCsmaCdProcess_drop_frame_from_buffer",
    "The current frame in the buffer has retransmitted 16 times without success. The device drops the frame from the buffer.",
    CFlowChartNode::kIn, 1);
const CFlowChartNode CCsmaCdProcess_receive_collided_frame("CCsmaCdProcess_receive_collided_frame",
    "The port receives a collided frame. The device drops the frame.",
    CFlowChartNode::kIn, 1);

// The last argument is 2 from here on, and 1 for all the CCsmaCdProcess steps above.
const CFlowChartNode CDot1QEncap_encap("CDot1QEncap_encap",
    "The device encapsulates the PDU into an IEEE803.1Q frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CDot1QEncap_de_encap("CDot1QEncap_de_encap",
    "The device de-encapsulates the PDU from an IEEE803.1Q frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CDot1QSubIntDispatcher_no_vlan("CDot1QSubIntDispatcher_no_vlan",
    "There is no subinterface with this VLAN enabled. The device drops the frame.",
    CFlowChartNode::kIn, 2);
// The marker [[PORT_NAME]] is stored literally. This one const object serves all sub-interfaces,
// so it cannot hold the name of a particular port.
const CFlowChartNode CDot1QSubIntDispatcher_has_vlan("CDot1QSubIntDispatcher_has_vlan",
    "The subinterface [[PORT_NAME]] accepts frames from this VLAN.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CEthernetEncapProcess_encap("CEthernetEncapProcess_encap",
    "The device encapsulates the PDU into an Ethernet frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CEthernetEncapProcess_decap("CEthernetEncapProcess_decap",
    "The device decapsulates the PDU from the Ethernet frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CEthernetEncapProcess_mac_not_match("CEthernetEncapProcess_mac_not_match",
    "The frame's destination MAC address does not match the receiving port's MAC address, the broadcast address, or any multicast address. The device drops the frame.",
    CFlowChartNode::kIn, 2);
// The opposite outcome of the step above. A broadcast frame belongs here whatever the port's own
// address is.
const CFlowChartNode CEthernetEncapProcess_mac_match("CEthernetEncapProcess_mac_match",
    "The frame's destination MAC address matches the receiving port's MAC address, the broadcast address, or a multicast address.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CHdlcProcess_no_higher_process("CHdlcProcess_no_higher_process",
    "The device does not have a service that accepts this frame. It drops the frame.",
    CFlowChartNode::kIn, 2);

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Built once, on the first call. It stores only addresses, so building it does not depend on
    // the constants having been constructed already. The entries repeat the definition order,
    // which the header promises to callers; a constant left out here still compiles but is absent
    // from the list.
    static const std::vector<const CFlowChartNode*> all {
        &CCsmaCdProcess_buffer_frame,
        &CCsmaCdProcess_send_frame,
        &CCsmaCdProcess_port_down_in,
        &CCsmaCdProcess_port_down_out,
        &CCsmaCdProcess_back_off,
        &CCsmaCdProcess_drop_frame_from_buffer,
        &CCsmaCdProcess_receive_collided_frame,
        &CDot1QEncap_encap,
        &CDot1QEncap_de_encap,
        &CDot1QSubIntDispatcher_no_vlan,
        &CDot1QSubIntDispatcher_has_vlan,
        &CEthernetEncapProcess_encap,
        &CEthernetEncapProcess_decap,
        &CEthernetEncapProcess_mac_not_match,
        &CEthernetEncapProcess_mac_match,
        &CHdlcProcess_no_higher_process,
    };
    // The vector is static, so the returned reference outlives the call.
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Stays empty, so a loop over it runs zero times and callers need no special case. The
    // header's forward declaration of CCheckItem is enough because only pointers are held.
    static const std::vector<const Activity::CCheckItem*> all;
    return all;
}

} // namespace Catalogue::Ethernet
