/*
 * Defines the explanation steps of the VTP process and the check items of its settings. The steps
 * cover what can be said about a received frame, from its arrival through the checks on domain,
 * digest and revision to the handling of subsets, and what can be said about frames the device
 * sends. No decision is taken here: the VTP process chooses a constant and the text goes with it.
 * steps() and checkItems() give the same objects as lists of addresses, which are kept in step
 * with the definitions by hand.
 */
#include "engine/catalogue/steps/Vtp.h"

namespace Catalogue::Vtp {

using Activity::CCheckItem;
using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CCheckItem kItemVtp("VTP", "VTP");
// The VTP items use the same text for key and label. If a label is ever reworded, change the
// second argument only, because the key is what identifies the item.
const CCheckItem kItemDomainName("Domain Name", "Domain Name");
const CCheckItem kItemVtpMode("VTP Mode", "VTP Mode");
const CCheckItem kItemVtpPassword("VTP Password", "VTP Password");
const CCheckItem kItemVtpVersion("VTP Version", "VTP Version");
// The steps run alphabetically by name, apart from the last one. Each name string equals the name
// of its constant, unlike in the TFTP family, where several steps share a name.
const CFlowChartNode CVtpProcess_add_subset_to_buffer("CVtpProcess_add_subset_to_buffer", "The Subset Advertisement is added to the buffer of expected received Subset Advertisements.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_client_mode("CVtpProcess_client_mode", "The VTP process is in Client mode.", CFlowChartNode::kOut, 2);
const CFlowChartNode CVtpProcess_config_change("CVtpProcess_config_change", "The VTP process detects VTP configuration.", CFlowChartNode::kOut, 2);
// One of three outcomes of comparing revisions, together with the greater and lower steps. With a
// local revision of 7, a summary carrying 7 belongs here, one carrying 9 is greater and one
// carrying 4 is lower.
const CFlowChartNode CVtpProcess_equal_config_revision("CVtpProcess_equal_config_revision", "The config revision in the Summary Advertisement is equal to the local config revision.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_greater_config_revision("CVtpProcess_greater_config_revision", "The config revision in the Summary Advertisement is greater than the local config revision.", CFlowChartNode::kIn, 2);
// Counterpart of CVtpProcess_no_followers: this text says the process waits for the subsets, the
// other that it asks for them with a request.
const CFlowChartNode CVtpProcess_has_followers("CVtpProcess_has_followers", "The Summary Advertisement indicates there are Subset Advertisements following it. The VTP process waits for the Subset Advertisements.", CFlowChartNode::kIn, 2);
// Closes the series that CVtpProcess_add_subset_to_buffer describes: the text ties the update of
// the VLAN database to the last expected subset, not to each one as it arrives.
const CFlowChartNode CVtpProcess_last_subset("CVtpProcess_last_subset", "The Subset Advertisement is the last expecting Subset Advertisement. The VTP process updates the VLAN database.", CFlowChartNode::kIn, 2);
// An incoming step although the text speaks of sending, because it explains what the received
// summary leads to. The outgoing summary has its own step, CVtpProcess_send_summary.
const CFlowChartNode CVtpProcess_lower_config_revision("CVtpProcess_lower_config_revision", "The config revision in the Summary Advertisement is lower than the local config revision. The VTP process sends a Summary Advertisement containing the higher config revision.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_md5_mismatch("CVtpProcess_md5_mismatch", "The MD5 digest in the Summary Advertisement does not match the calculated MD5 digest. The VTP process drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_mismatch_domain("CVtpProcess_mismatch_domain", "The domain name in the Summary Advertisement does not match the configured domain name. The VTP process drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_new_version("CVtpProcess_new_version", "The Summary Advertisement contains a new version. The VTP process uses the new version.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_no_followers("CVtpProcess_no_followers", "The Summary Advertisement does not have Subset Advertisements following it. The VTP process sends a request.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_not_expecting_subset("CVtpProcess_not_expecting_subset", "The VTP process is not expecting a Subset Advertisement. It drops the frame.", CFlowChartNode::kIn, 2);
// Differs from CVtpProcess_mismatch_domain in its result: with no local domain name the one in the
// summary is adopted, whereas a configured name that differs gets the frame dropped.
const CFlowChartNode CVtpProcess_null_domain("CVtpProcess_null_domain", "The VTP domain name is not configured. The VTP process takes the domain name in the Summary Advertisement.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_port_up("CVtpProcess_port_up", "The VTP process detects a trunk port coming up.", CFlowChartNode::kOut, 2);
const CFlowChartNode CVtpProcess_receive_on_access_port("CVtpProcess_receive_on_access_port", "The VTP frame is received on a non-trunk port. The VTP process drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_receive_request("CVtpProcess_receive_request", "The VTP frame is an Advertisement Request.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_receive_subset("CVtpProcess_receive_subset", "The VTP frame is a Subset Advertisement.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_receive_summary("CVtpProcess_receive_summary", "The VTP frame is a Summary Advertisement.", CFlowChartNode::kIn, 2);
// The only VTP text with a token in it. [[PORT_NAME]] stands where the port's name belongs, so the
// sentence is not complete as stored.
const CFlowChartNode CVtpProcess_receive_vtp_frame("CVtpProcess_receive_vtp_frame", "The VTP process receives a VTP frame on [[PORT_NAME]].", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_reply_to_request("CVtpProcess_reply_to_request", "The VTP process replies to the Advertisement Request by sending out a Summary Advertisement and Subset Advertisements about its VLAN database.", CFlowChartNode::kIn, 2);
// Incoming, like CVtpProcess_reply_to_request, although both texts describe sending. The steps for
// the single outgoing frames are the three that follow.
const CFlowChartNode CVtpProcess_send_about_update("CVtpProcess_send_about_update", "The VTP process sends out a Summary Advertisement and Subset Advertisements regarding the new updates.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_send_request("CVtpProcess_send_request", "The VTP process sends out an Advertisement Request.", CFlowChartNode::kOut, 2);
const CFlowChartNode CVtpProcess_send_subset("CVtpProcess_send_subset", "The VTP process sends out a Subset Advertisement.", CFlowChartNode::kOut, 2);
const CFlowChartNode CVtpProcess_send_summary("CVtpProcess_send_summary", "The VTP process sends out a Summary Advertisement.", CFlowChartNode::kOut, 2);
// The Server and Client mode steps are outgoing, but the Transparent mode step below is incoming,
// as its text is about forwarding a received frame. Do not assume one direction for all three.
const CFlowChartNode CVtpProcess_server_mode("CVtpProcess_server_mode", "The VTP process is in Server mode.", CFlowChartNode::kOut, 2);
const CFlowChartNode CVtpProcess_transparent_mode("CVtpProcess_transparent_mode", "The VTP process is in Transparent mode. It forwards the frame to all other trunk ports.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_updating("CVtpProcess_updating", "The VTP process is currently updating. It does not start updating from the Summary Advertisement.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_vlan_change("CVtpProcess_vlan_change", "The VTP process detects a VLAN change.", CFlowChartNode::kOut, 2);
// This step and the next split the two ways a subset can fail to fit the series being collected:
// the wrong revision, or the right series but the wrong sequence number. Both texts end in a drop.
const CFlowChartNode CVtpProcess_wrong_config_in_subset("CVtpProcess_wrong_config_in_subset", "The Subset Advertisement contains a different config revision as expected. The VTP process drops the frame.", CFlowChartNode::kIn, 2);
const CFlowChartNode CVtpProcess_wrong_sequence_in_subset("CVtpProcess_wrong_sequence_in_subset", "The Subset Advertisement contains a different sequence number as expected. The VTP process drops the frame.", CFlowChartNode::kIn, 2);
// Stands last, outside the alphabetical order, and the list below ends with it too. Moving it here
// means moving it there as well.
const CFlowChartNode CVtpProcess_exceed_max_vlans("CVtpProcess_exceed_max_vlans", "The number of VLANs contained in the Subset Advertisement exceeds the maximum number of VLANs supported on this device. The VTP process changes to Transparent mode.", CFlowChartNode::kIn, 2);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Created on the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The order repeats that of the definitions, which is what the header
    // promises.
    static const std::vector<const CFlowChartNode*> list {
        &CVtpProcess_add_subset_to_buffer,
        &CVtpProcess_client_mode,
        &CVtpProcess_config_change,
        &CVtpProcess_equal_config_revision,
        &CVtpProcess_greater_config_revision,
        &CVtpProcess_has_followers,
        &CVtpProcess_last_subset,
        &CVtpProcess_lower_config_revision,
        &CVtpProcess_md5_mismatch,
        &CVtpProcess_mismatch_domain,
        &CVtpProcess_new_version,
        &CVtpProcess_no_followers,
        &CVtpProcess_not_expecting_subset,
        &CVtpProcess_null_domain,
        &CVtpProcess_port_up,
        &CVtpProcess_receive_on_access_port,
        &CVtpProcess_receive_request,
        &CVtpProcess_receive_subset,
        &CVtpProcess_receive_summary,
        &CVtpProcess_receive_vtp_frame,
        &CVtpProcess_reply_to_request,
        &CVtpProcess_send_about_update,
        &CVtpProcess_send_request,
        &CVtpProcess_send_subset,
        &CVtpProcess_send_summary,
        &CVtpProcess_server_mode,
        &CVtpProcess_transparent_mode,
        &CVtpProcess_updating,
        &CVtpProcess_vlan_change,
        &CVtpProcess_wrong_config_in_subset,
        &CVtpProcess_wrong_sequence_in_subset,
        &CVtpProcess_exceed_max_vlans,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // The root item comes first and its children follow, but the list itself is flat: nothing in
    // it marks which item is the parent.
    static const std::vector<const CCheckItem*> list {
        &kItemVtp,
        &kItemDomainName,
        &kItemVtpMode,
        &kItemVtpPassword,
        &kItemVtpVersion,
    };
    return list;
}

} // namespace Catalogue::Vtp
