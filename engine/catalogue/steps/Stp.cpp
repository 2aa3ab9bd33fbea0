/*
 * Provides the explanation steps for sending and receiving spanning-tree BPDUs, along with the
 * check items for its settings. The steps trace a received BPDU from the VLAN checks through its
 * kind and its comparison with known data, and a sent one through its cause and flags. All are
 * constants built once at start-up, the items first. Engines name the constants directly, while
 * steps() and checkItems() return their addresses as lists.
 */
#include "engine/catalogue/steps/Stp.h"

namespace Catalogue::Stp {

using Traffic::CFlowChartNode;
// Short forms of the two column flags. Being constexpr, they have their values before the
// constants below are constructed.
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
// The check items come before the steps.
const Activity::CCheckItem kStpItem("STP", "STP");
// One node per VLAN hangs below, keyed and labelled by its number.
const Activity::CCheckItem kVlanItem("VLAN", "VLANs");
// Both texts are the same here, unlike the VLAN item above, which has "VLAN" and "VLANs".
const Activity::CCheckItem kPriorityItem("Priority", "Priority");
// The VLAN may well run STP; it is the port that is not a member. The next step covers the other
// case, a VLAN with no STP process at all.
const CFlowChartNode CStpMainProcess_receive_mismatch_vlan("CStpMainProcess_receive_mismatch_vlan",
    "The receiving port does not belong to the VLAN specified in the STP frame.", kIn, 2);
const CFlowChartNode CStpMainProcess_receive_unknown_vlan("CStpMainProcess_receive_unknown_vlan",
    "There is no STP process running on the specified VLAN.", kIn, 2);
// One step for two causes: the switch saw the change itself, or it passes on a notification it
// received.
const CFlowChartNode CStpProcess_send_tcn_root_fwd("CStpProcess_send_tcn_root_fwd",
    "The STP process sends out a TCN frame to the root switch because of detection or receipt of notification of a topology change.", kOut, 2);
const CFlowChartNode CStpProcess_send_normal("CStpProcess_send_normal",
    "The STP process sends out a configuration BPDU.", kOut, 2);
// Opens the handling of a received BPDU. One of the next two steps then tells its kind, so they
// exclude each other for a single frame.
const CFlowChartNode CStpProcess_receive_stp_frame("CStpProcess_receive_stp_frame",
    "The STP process receives a BPDU on [[PORT_NAME]].", kIn, 2);
const CFlowChartNode CStpProcess_receive_config_bpdu("CStpProcess_receive_config_bpdu",
    "The BDPU is a Configuration BPDU.", kIn, 2);
const CFlowChartNode CStpProcess_receive_tcn_bpdu("CStpProcess_receive_tcn_bpdu",
    "The BDPU is a Topology Change Notification BPDU.", kIn, 2);
// In spanning tree the lower value wins: a BPDU naming a root with priority 4096 is superior to
// stored data with 32768. Equal information is not superior and falls under the next step.
const CFlowChartNode CStpProcess_receive_superior_bpdu("CStpProcess_receive_superior_bpdu",
    "The received BPDU contains superior information.", kIn, 2);
const CFlowChartNode CStpProcess_receive_inferior_bpdu("CStpProcess_receive_inferior_bpdu",
    "The received BDPU does not have superior information.", kIn, 2);
// Tells of a BPDU being sent yet stands in the incoming column, unlike CStpProcess_send_normal; it
// is told as part of handling the received one.
const CFlowChartNode CStpProcess_send_reply_config_bpdu("CStpProcess_send_reply_config_bpdu",
    "The port is a designated port; the STP process sends the Configuration BPDU through that port.", kIn, 2);
const CFlowChartNode CStpProcess_receive_no_longer_root("CStpProcess_receive_no_longer_root",
    "The bridge is no longer the root.", kIn, 2);
const CFlowChartNode CStpProcess_receive_tca("CStpProcess_receive_tca",
    "The received BPDU has the Topology Change Acknowledgment flag set.", kIn, 2);
// One name, two steps with different texts.
const CFlowChartNode CStpProcess_send_message_age_timeout_designated("CStpProcess_send_message_age_timeout",
    "The message age timer timed out, the port becomes designated port.", kOut, 2);
// A second result of the same timeout: the step above concerns one port's role, this one the whole
// bridge.
const CFlowChartNode CStpProcess_send_message_age_timeout_new_root("CStpProcess_send_message_age_timeout",
    "The bridge is the new root.", kOut, 2);
// Tells of answering another bridge's notification. The acknowledgment itself travels as a flag in
// a BPDU, which the next step reports.
const CFlowChartNode CStpProcess_send_ack_topology_change("CStpProcess_send_ack_topology_change",
    "Acknowledging the notification of a detected topology by another bridge via designated port.", kOut, 2);
// Same text as CStpProcess_receive_topology_change_ack_flag_set, for a BPDU being sent. The names
// differ too, so an edit to the shared wording has to be made in both.
const CFlowChartNode CStpProcess_send_topology_change_ack_flag_set("CStpProcess_send_topology_change_ack_flag_set",
    "Topology Change Acknowledgement flag is set.", kOut, 2);
const CFlowChartNode CStpProcess_send_topology_change_flag_set("CStpProcess_send_topology_change_flag_set",
    "Topology Change flag is set.", kOut, 2);
const CFlowChartNode CStpProcess_receive_topology_change_ack_flag_set("CStpProcess_receive_topology_change_ack_flag_set",
    "Topology Change Acknowledgement flag is set.", kIn, 2);
const CFlowChartNode CStpProcess_receive_topology_change_flag_set("CStpProcess_receive_topology_change_flag_set",
    "Topology Change flag is set.", kIn, 2);
// The hold timer spaces out BPDUs on a port, so this step stands for a BPDU that did not leave.
// The token names the port where the timer is still running.
const CFlowChartNode CStpProcess_send_holdtime_in_effect("CStpProcess_send_holdtime_in_effect",
    "Hold Timer is in effect on [[PORT_NAME]], transmission is cancelled.", kOut, 2);
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // Built on the first call. The two timeout steps share a name but are separate entries, so
    // turning this into a map keyed by name would lose one of them.
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CStpMainProcess_receive_mismatch_vlan,
        &CStpMainProcess_receive_unknown_vlan,
        &CStpProcess_send_tcn_root_fwd,
        &CStpProcess_send_normal,
        &CStpProcess_receive_stp_frame,
        &CStpProcess_receive_config_bpdu,
        &CStpProcess_receive_tcn_bpdu,
        &CStpProcess_receive_superior_bpdu,
        &CStpProcess_receive_inferior_bpdu,
        &CStpProcess_send_reply_config_bpdu,
        &CStpProcess_receive_no_longer_root,
        &CStpProcess_receive_tca,
        &CStpProcess_send_message_age_timeout_designated,
        &CStpProcess_send_message_age_timeout_new_root,
        &CStpProcess_send_ack_topology_change,
        &CStpProcess_send_topology_change_ack_flag_set,
        &CStpProcess_send_topology_change_flag_set,
        &CStpProcess_receive_topology_change_ack_flag_set,
        &CStpProcess_receive_topology_change_flag_set,
        &CStpProcess_send_holdtime_in_effect,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Keeps the order in which the items are defined. The nodes for single VLANs are not listed,
    // as they have no constant here.
    static const std::vector<const Activity::CCheckItem*> all {
        &kStpItem,
        &kVlanItem,
        &kPriorityItem,
    };
    return all;
}

} // namespace Catalogue::Stp
