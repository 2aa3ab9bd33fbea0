/*
 * Makes the RIP check items and explanation steps available as shared constants. The extern
 * declarations refer to one object per name, defined in the source file, so a step's address is
 * the same wherever it is used. Code names a constant for a single step and calls steps() or
 * checkItems() to walk the full set. Reading a constant from another file's static initialiser is
 * unreliable, since the order of construction between source files is not fixed.
 */
#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of RIP.
namespace Catalogue::Rip {

// Items of the RIP subtree.
extern const Activity::CCheckItem itemRip;
extern const Activity::CCheckItem itemDefaultInformationOriginate;
extern const Activity::CCheckItem itemVersion;
extern const Activity::CCheckItem itemAutoSummary;
extern const Activity::CCheckItem itemPassiveInterface;
extern const Activity::CCheckItem itemDefault;
extern const Activity::CCheckItem itemNetworks;
extern const Activity::CCheckItem itemTimers;

// Steps of Rip::CRipProcess. [[IP]][[MASK]] and [[ip]][[mask]] are different tokens: fill exactly
// the ones the step's text holds.
extern const Traffic::CFlowChartNode CRipProcess_rip_request_send;
extern const Traffic::CFlowChartNode CRipProcess_rip_request_receive;
extern const Traffic::CFlowChartNode CRipProcess_rip_request_drop_by_passive_interf;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_receive;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_send_from_request;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_examined;
// Takes the upper-case tokens [[IP]] and [[MASK]]; filling the lower-case ones would leave this
// text unchanged.
extern const Traffic::CFlowChartNode CRipProcess_rip_response_route_examined;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_route_skipped_inf;
// Holds [[ip]] alone, with no mask token; the same goes for the next step.
extern const Traffic::CFlowChartNode CRipProcess_rip_response_route_no_afi;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_route_d_e_broadcast;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_route_examined_new_add;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_route_examined_modified;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_create_success;
extern const Traffic::CFlowChartNode CRipProcess_rip_response_create_unsuccess;
extern const Traffic::CFlowChartNode CRipProcess_rip_update_outport;
// Takes the lower-case pair [[ip]] and [[mask]].
extern const Traffic::CFlowChartNode CRipProcess_rip_update_route;
extern const Traffic::CFlowChartNode CRipProcess_rip_update_null;
extern const Traffic::CFlowChartNode CRipProcess_rip_triggered_update;
extern const Traffic::CFlowChartNode CRipProcess_rip_network_not_found;
extern const Traffic::CFlowChartNode CRipProcess_not_direct_connect;
extern const Traffic::CFlowChartNode CRipProcess_wrong_version;
extern const Traffic::CFlowChartNode CRipProcess_invalid_src_ip;

// The constants above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
// Returns a reference to a list that lives until exit, so callers may keep it and must not delete
// what it points to.
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Rip
