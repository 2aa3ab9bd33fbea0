#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of PPP: CHAP and PAP authentication, dial-up signalling and the PPP
// process.
namespace Catalogue::Ppp {

// CHAP authentication.
extern const Traffic::CFlowChartNode CChapProcess_dial_in;
extern const Traffic::CFlowChartNode CChapProcess_chap_challenge;
extern const Traffic::CFlowChartNode CChapProcess_chap_response;
extern const Traffic::CFlowChartNode CChapProcess_password_exists;
extern const Traffic::CFlowChartNode CChapProcess_start_timer;
extern const Traffic::CFlowChartNode CChapProcess_auth_success;
extern const Traffic::CFlowChartNode CChapProcess_auth_failure;
extern const Traffic::CFlowChartNode CChapProcess_chap_success;
extern const Traffic::CFlowChartNode CChapProcess_chap_failure;

// PAP authentication.
extern const Traffic::CFlowChartNode CPAPProcess_dial_in;
extern const Traffic::CFlowChartNode CPAPProcess_auth_success;
extern const Traffic::CFlowChartNode CPAPProcess_auth_failure;
extern const Traffic::CFlowChartNode CPAPProcess_pap_success;
extern const Traffic::CFlowChartNode CPAPProcess_pap_failure;

// Dial-up signalling.
extern const Traffic::CFlowChartNode CPhoneSignaling_add_frame_to_buffer;
extern const Traffic::CFlowChartNode CPhoneSignaling_take_out_from_buffer;

// The PPP process; the two port_down steps share one text, one per column.
extern const Traffic::CFlowChartNode CPppProcess_decapsulation;
extern const Traffic::CFlowChartNode CPppProcess_not_ppp_frame;
extern const Traffic::CFlowChartNode CPppProcess_no_higher_process;
extern const Traffic::CFlowChartNode CPppProcess_encapsulate;
extern const Traffic::CFlowChartNode CPppProcess_port_down_in;
extern const Traffic::CFlowChartNode CPppProcess_port_down_out;

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Ppp
