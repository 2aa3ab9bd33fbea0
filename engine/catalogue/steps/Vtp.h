#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of VLAN trunking (VTP).
namespace Catalogue::Vtp {

// Check items: the root of the VTP subtree and its children.
extern const Activity::CCheckItem kItemVtp;
extern const Activity::CCheckItem kItemDomainName;
extern const Activity::CCheckItem kItemVtpMode;
extern const Activity::CCheckItem kItemVtpPassword;
extern const Activity::CCheckItem kItemVtpVersion;

// Steps of the VTP process.
extern const Traffic::CFlowChartNode CVtpProcess_add_subset_to_buffer;
extern const Traffic::CFlowChartNode CVtpProcess_client_mode;
extern const Traffic::CFlowChartNode CVtpProcess_config_change;
extern const Traffic::CFlowChartNode CVtpProcess_equal_config_revision;
extern const Traffic::CFlowChartNode CVtpProcess_greater_config_revision;
extern const Traffic::CFlowChartNode CVtpProcess_has_followers;
extern const Traffic::CFlowChartNode CVtpProcess_last_subset;
extern const Traffic::CFlowChartNode CVtpProcess_lower_config_revision;
extern const Traffic::CFlowChartNode CVtpProcess_md5_mismatch;
extern const Traffic::CFlowChartNode CVtpProcess_mismatch_domain;
extern const Traffic::CFlowChartNode CVtpProcess_new_version;
extern const Traffic::CFlowChartNode CVtpProcess_no_followers;
extern const Traffic::CFlowChartNode CVtpProcess_not_expecting_subset;
extern const Traffic::CFlowChartNode CVtpProcess_null_domain;
extern const Traffic::CFlowChartNode CVtpProcess_port_up;
extern const Traffic::CFlowChartNode CVtpProcess_receive_on_access_port;
extern const Traffic::CFlowChartNode CVtpProcess_receive_request;
extern const Traffic::CFlowChartNode CVtpProcess_receive_subset;
extern const Traffic::CFlowChartNode CVtpProcess_receive_summary;
extern const Traffic::CFlowChartNode CVtpProcess_receive_vtp_frame;
extern const Traffic::CFlowChartNode CVtpProcess_reply_to_request;
extern const Traffic::CFlowChartNode CVtpProcess_send_about_update;
extern const Traffic::CFlowChartNode CVtpProcess_send_request;
extern const Traffic::CFlowChartNode CVtpProcess_send_subset;
extern const Traffic::CFlowChartNode CVtpProcess_send_summary;
extern const Traffic::CFlowChartNode CVtpProcess_server_mode;
extern const Traffic::CFlowChartNode CVtpProcess_transparent_mode;
extern const Traffic::CFlowChartNode CVtpProcess_updating;
extern const Traffic::CFlowChartNode CVtpProcess_vlan_change;
extern const Traffic::CFlowChartNode CVtpProcess_wrong_config_in_subset;
extern const Traffic::CFlowChartNode CVtpProcess_wrong_sequence_in_subset;
extern const Traffic::CFlowChartNode CVtpProcess_exceed_max_vlans;

// The group address that VTP frames are sent to; the VTP process keeps its own
// MAC address value made from this text.
inline constexpr char kGroupAddressText[] = "0100.0CCC.CCCC";

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Vtp
