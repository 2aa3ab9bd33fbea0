/*
 * Defines the fixed explanation texts for a WAN cloud switching frames and for a repeating device
 * passing them between ports. Each node is a constant built once at start-up from a name, a text,
 * a column flag and a number. Code can name a constant directly, while steps() gives pointers to
 * the same objects in construction order. The header has to be included here: its extern
 * declarations give these const objects external linkage, which a const at namespace scope lacks
 * by default.
 */
#include "engine/catalogue/steps/Repeating.h"

namespace Catalogue::Repeating {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CCloudSwitcher_lookup_dlci("CCloudSwitcher_lookup_dlci",
    "The cloud looks up the DLCI number on the frame for the connected sublink.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CCloudSwitcher_no_outport("CCloudSwitcher_no_outport",
    "The cloud does not have a virtual circuit on the receiving port for this DLCI number. It drops the frame.",
    CFlowChartNode::kOut, 2);
const CFlowChartNode CCloudSwitcher_change_dlci("CCloudSwitcher_change_dlci",
    "The cloud changes the frame's DLCI number to the outgoing sublink's DLCI number.",
    CFlowChartNode::kOut, 2);
// Shares its name text with the next node, so a search by name cannot tell the two apart; the
// constant, the text and the column can.
const CFlowChartNode CCloudSwitcher_otherlink_set_find_port_out("CCloudSwitcher_otherlink_set_find_port",
    "The cloud sends the frame out to the phone port connected to the receiving port.",
    CFlowChartNode::kOut, 1);
const CFlowChartNode CCloudSwitcher_otherlink_set_find_port_in("CCloudSwitcher_otherlink_set_find_port",
    "The frame is not a Frame Relay frame. The device drops the frame.",
    CFlowChartNode::kIn, 2);
const CFlowChartNode CCloudSwitcher_no_connection("CCloudSwitcher_no_connection",
    "The cloud does not have a connection to an outgoing port. It drops the frame.",
    CFlowChartNode::kIn, 1);

// With Hub and Port 1 filled in, this reads "The Hub forwards the frame to all ports except Port
// 1." The device type must come without an article, since two later texts open with it.
const CFlowChartNode CRepeaterProcess_no_loop_forward_packet("CRepeaterProcess_no_loop_forward_packet",
    "The [[DEVICE_TYPE]] forwards the frame to all ports except [[PORT_NAME]].",
    CFlowChartNode::kOut, 1);
const CFlowChartNode CRepeaterProcess_no_loop_not_forward_packet("CRepeaterProcess_no_loop_not_forward_packet",
    "The [[DEVICE_TYPE]] does not have any other functional ports to send. The frame is not forwarded.",
    CFlowChartNode::kOut, 1);
const CFlowChartNode CRepeaterProcess_packet_got_out_of_port("CRepeaterProcess_packet_got_out_of_port",
    "[[DEVICE_TYPE]] forwards the frame to [[PORT_NAME]] ok.",
    CFlowChartNode::kOut, 1);
const CFlowChartNode CRepeaterProcess_drop_packet("CRepeaterProcess_drop_packet",
    "[[DEVICE_TYPE]] can not send the packet to [[PORT_NAME]]. It drops the frame.",
    CFlowChartNode::kOut, 1);

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Filled on the first call and kept until exit. It holds addresses, not copies, so a new
    // constant stays out of the list until it is added here as well.
    static const std::vector<const CFlowChartNode*> all {
        &CCloudSwitcher_lookup_dlci,
        &CCloudSwitcher_no_outport,
        &CCloudSwitcher_change_dlci,
        &CCloudSwitcher_otherlink_set_find_port_out,
        &CCloudSwitcher_otherlink_set_find_port_in,
        &CCloudSwitcher_no_connection,
        &CRepeaterProcess_no_loop_forward_packet,
        &CRepeaterProcess_no_loop_not_forward_packet,
        &CRepeaterProcess_packet_got_out_of_port,
        &CRepeaterProcess_drop_packet,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Empty rather than absent, so a caller can loop over it as over the other catalogues' lists.
    // The header's forward declaration of CCheckItem is enough because the vector stores pointers.
    static const std::vector<const Activity::CCheckItem*> all;
    return all;
}

} // namespace Catalogue::Repeating
