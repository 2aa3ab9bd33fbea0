/*
 * Defines the explanation steps for trunk negotiation and lists them by address in definition
 * order. The texts follow a DTP frame from its arrival on a port, through the reasons to drop it
 * and the neighbor's timer, to the resulting port status and the frame sent out. Every step is kIn
 * except the last, which reports that outgoing frame.
 */
#include "engine/catalogue/steps/Dtp.h"

namespace Catalogue::Dtp {

using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CFlowChartNode CDtpProcess_no_react_to_dtp("CDtpProcess_no_react_to_dtp", "The receiving port is not participating in DTP. The device drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CDtpProcess_port_updates_its_status("CDtpProcess_port_updates_its_status", "The device updates the port's operational mode based on the received DTP port status.", CFlowChartNode::kIn, 2);
// One text covers two situations: it fits zero neighbors and it fits two, but not exactly one. The
// constant's name mentions only the second.
const CFlowChartNode CDtpProcess_more_than_one_neighbor("CDtpProcess_more_than_one_neighbor", "There are zero or more than one neighbors.", CFlowChartNode::kIn, 2);
// First of the seven steps with a common name. The endings that tell the constants apart are not
// part of that name, so a search by name finds the whole group.
const CFlowChartNode CDtpProcess_dtp_change_status_receive("CDtpProcess_dtp_change_status", "The device receives a DTP frame on the [[PORT_NAME]].", CFlowChartNode::kIn, 2);
const CFlowChartNode CDtpProcess_dtp_change_status_set_timeout("CDtpProcess_dtp_change_status", "The device sets a new timeout timer for the neighbor.", CFlowChartNode::kIn, 2);
// A port's status has three possible results, each with its own step: trunk to access, access to
// trunk, and no change.
const CFlowChartNode CDtpProcess_dtp_change_status_trunk_to_access("CDtpProcess_dtp_change_status", "The device sets the status of [[PORT_NAME]] from trunk to access.", CFlowChartNode::kIn, 2);
const CFlowChartNode CDtpProcess_dtp_change_status_access_to_trunk("CDtpProcess_dtp_change_status", "The device sets the status of [[PORT_NAME]] from access to trunk.", CFlowChartNode::kIn, 2);
const CFlowChartNode CDtpProcess_dtp_change_status_domain_mismatch("CDtpProcess_dtp_change_status", "The received DTP frame has a different VTP domain. It drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CDtpProcess_dtp_change_status_no_change("CDtpProcess_dtp_change_status", "The device does not change the status of [[PORT_NAME]].", CFlowChartNode::kIn, 2);
const CFlowChartNode CDtpProcess_dtp_change_status_send("CDtpProcess_dtp_change_status", "The device sends out a DTP frame on [[PORT_NAME]].", CFlowChartNode::kOut, 2);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> list {
        &CDtpProcess_no_react_to_dtp,
        &CDtpProcess_port_updates_its_status,
        &CDtpProcess_more_than_one_neighbor,
        &CDtpProcess_dtp_change_status_receive,
        &CDtpProcess_dtp_change_status_set_timeout,
        &CDtpProcess_dtp_change_status_trunk_to_access,
        &CDtpProcess_dtp_change_status_access_to_trunk,
        &CDtpProcess_dtp_change_status_domain_mismatch,
        &CDtpProcess_dtp_change_status_no_change,
        &CDtpProcess_dtp_change_status_send,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // DTP contributes no check items, so this list stays empty and a loop over it does nothing.
    // Callers get a valid reference, as they do from the other families.
    static const std::vector<const Activity::CCheckItem*> list;
    return list;
}

} // namespace Catalogue::Dtp
