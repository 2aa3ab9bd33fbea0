#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of OSPF.
namespace Catalogue::Ospf {

// Recorded by Ospf::COspfArea for a received Hello.
extern const Traffic::CFlowChartNode COspfArea_hello_set_timers;
extern const Traffic::CFlowChartNode COspfArea_received_hello_add_neighbor;

// Recorded by the Hello sender, despite its name.
extern const Traffic::CFlowChartNode COspfProcess_k_not_match_received_hello;

// Recorded by the main process when no process runs for the packet's ID.
extern const Traffic::CFlowChartNode COspfMainProcess_no_id;

// Recorded by Ospf::COspfNeighbor when it sends to its neighbour.
extern const Traffic::CFlowChartNode COspfNeighbor_send_packet;
extern const Traffic::CFlowChartNode COspfNeighbor_send_ack_packet;
extern const Traffic::CFlowChartNode COspfNeighbor_send_dd_packet;
extern const Traffic::CFlowChartNode COspfNeighbor_send_lsr_packet;
extern const Traffic::CFlowChartNode COspfNeighbor_send_lsu_packet;

// Recorded by Ospf::COspfNeighborTable when it floods an LSU.
extern const Traffic::CFlowChartNode COspfNeighborTable_send_packet;

// Recorded by Ospf::COspfProcess for a received packet.
extern const Traffic::CFlowChartNode COspfProcess_drop_no_ospf_on_the_port;
extern const Traffic::CFlowChartNode COspfProcess_drop_ospf_hello_packet_no_matched_area;
extern const Traffic::CFlowChartNode COspfProcess_drop_passive_interface;
extern const Traffic::CFlowChartNode COspfProcess_ospf_hello_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_ospf_dd_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_ospf_lsr_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_ospf_lsu_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_ospf_ack_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_ospf_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_ospf_dr_packet_received;
extern const Traffic::CFlowChartNode COspfProcess_drop_unrecognized_ospf_packet;
extern const Traffic::CFlowChartNode COspfProcess_drop_ospf_auth_mismatch;

// Items of the OSPF subtree. itemProcessId and itemArea have no key of their own: their key is
// the process ID or area number in decimal. The key of itemLogAdjacencyChanges is misspelt on
// purpose: saved check trees hold it.
extern const Activity::CCheckItem itemOspf;
extern const Activity::CCheckItem itemProcessId;
extern const Activity::CCheckItem itemAreaAuthentication;
extern const Activity::CCheckItem itemArea;
extern const Activity::CCheckItem itemDefaultInformation;
extern const Activity::CCheckItem itemLogAdjacencyChanges;
extern const Activity::CCheckItem itemNetworks;
extern const Activity::CCheckItem itemPassiveInterface;
extern const Activity::CCheckItem itemDefault;

// The constants above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Ospf
