#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of trunk negotiation (DTP).
namespace Catalogue::Dtp {

// Steps of the DTP process; seven are named CDtpProcess_dtp_change_status.
extern const Traffic::CFlowChartNode CDtpProcess_no_react_to_dtp;
extern const Traffic::CFlowChartNode CDtpProcess_port_updates_its_status;
extern const Traffic::CFlowChartNode CDtpProcess_more_than_one_neighbor;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_receive;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_set_timeout;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_trunk_to_access;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_access_to_trunk;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_domain_mismatch;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_no_change;
extern const Traffic::CFlowChartNode CDtpProcess_dtp_change_status_send;

// The group address that DTP frames are sent to; the DTP process keeps its own
// MAC address value made from this text (the same text as VTP's).
inline constexpr char kGroupAddressText[] = "0100.0CCC.CCCC";

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Dtp
