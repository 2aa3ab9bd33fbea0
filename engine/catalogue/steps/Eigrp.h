/*
 * Declares the explanation steps and check items of EIGRP as shared constants, together with two
 * functions that return them as lists of pointers. Code can refer to one constant by its
 * identifier or walk a whole set through steps() or checkItems(). A const object at namespace
 * scope has internal linkage by default, so the extern on each declaration is what makes all
 * including files refer to the same object. The declarations are grouped by topic and do not show
 * the order in which a packet meets the steps.
 */
#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of EIGRP.
namespace Catalogue::Eigrp {

// Recorded by the Hello sender. Its name is shared with the inbound K-value step below.
extern const Traffic::CFlowChartNode CEigrpProcess_k_not_match_received_hello_out;

// Root item of the EIGRP subtree.
extern const Activity::CCheckItem itemEigrp;

// Recorded by the main process when no process runs for the packet's AS.
extern const Traffic::CFlowChartNode CEigrpMainProcess_no_as;

// Steps of a neighbour's reliable transport.
extern const Traffic::CFlowChartNode CEigrpNeighbor_send_ack_packet;
// An EIGRP acknowledgement names the sequence number it confirms. If packet 12 is outstanding, an
// ack of 12 matches and an ack of 11 does not.
extern const Traffic::CFlowChartNode CEigrpNeighbor_ack_number_not_match;
// EIGRP keeps at most one unacknowledged reliable packet per neighbour, which is why an ack
// concerns the head of the queue and not a later entry.
extern const Traffic::CFlowChartNode CEigrpNeighbor_ack_removes_first_in_queue;
extern const Traffic::CFlowChartNode CEigrpNeighbor_add_packet_to_queue;
// A unicast packet that is due anyway can carry the acknowledgement in its header, which saves a
// separate ack packet.
extern const Traffic::CFlowChartNode CEigrpNeighbor_piggyback_seq_number;
// Distinct from CEigrpNeighbor_add_packet_to_queue despite the similar name. Both have the same
// type, so using one for the other compiles without complaint.
extern const Traffic::CFlowChartNode CEigrpNeighbor_queue_packet;
extern const Traffic::CFlowChartNode CEigrpNeighbor_send_first_packet;
extern const Traffic::CFlowChartNode CEigrpNeighbor_send_next_packet;

// Items of one AS's subtree. The root has no key of its own: its key is the AS number in
// decimal. The other keys equal RIP's but are separate constants.
extern const Activity::CCheckItem itemAutonomousSystem;
extern const Activity::CCheckItem itemAutoSummary;
extern const Activity::CCheckItem itemPassiveInterface;
extern const Activity::CCheckItem itemDefault;
extern const Activity::CCheckItem itemNetworks;
extern const Activity::CCheckItem itemMetrics;
// Variance is a multiplier on the best metric. With a best metric of 1000 and a variance of 2, a
// feasible successor with metric 1900 is used as well, and one with 2100 is not.
extern const Activity::CCheckItem itemVariance;

// Steps of Eigrp::CEigrpProcess.
extern const Traffic::CFlowChartNode CEigrpProcess_k_not_match_received_hello_in;
// In EIGRP the hold time applied to a neighbour is the one that neighbour advertises in its Hello,
// not the receiver's own setting.
extern const Traffic::CFlowChartNode CEigrpProcess_hello_set_timers;
extern const Traffic::CFlowChartNode CEigrpProcess_received_hello_add_neighbor;
extern const Traffic::CFlowChartNode CEigrpProcess_send_init_update;
extern const Traffic::CFlowChartNode CEigrpProcess_update_topology_table;
extern const Traffic::CFlowChartNode CEigrpProcess_drop_packet_more_than_one_query_entry;
// An infinite metric is how EIGRP says "no route". The answer still has to be sent, because the
// querier waits for a reply from every neighbour it asked.
extern const Traffic::CFlowChartNode CEigrpProcess_no_entry_in_topology_table_infinity_reply;
extern const Traffic::CFlowChartNode CEigrpProcess_drop_reply_for_not_active_route;
extern const Traffic::CFlowChartNode CEigrpProcess_drop_reply_is_not_expecting;
// Passive is the stable state of an EIGRP route; active means that queries are still unanswered.
extern const Traffic::CFlowChartNode CEigrpProcess_set_route_to_passive;
extern const Traffic::CFlowChartNode CEigrpProcess_eigrp_packet_received;
extern const Traffic::CFlowChartNode CEigrpProcess_drop_no_eigrp_on_the_port;
extern const Traffic::CFlowChartNode CEigrpProcess_drop_subnet_does_not_match;
// A passive interface in EIGRP forms no neighbours at all, unlike RIP, where it still takes in
// updates.
extern const Traffic::CFlowChartNode CEigrpProcess_drop_passive_interface;
extern const Traffic::CFlowChartNode CEigrpProcess_eigrp_hello_packet_received;
extern const Traffic::CFlowChartNode CEigrpProcess_drop_eigrp_hello_packet_no_matched_neighbor;
// On the wire an EIGRP ack is a Hello without data whose acknowledgement number is not zero, so
// that number tells the two apart.
extern const Traffic::CFlowChartNode CEigrpProcess_eigrp_ack_packet_received;
extern const Traffic::CFlowChartNode CEigrpProcess_update_seq_number;
extern const Traffic::CFlowChartNode CEigrpProcess_out_of_order_packet;
extern const Traffic::CFlowChartNode CEigrpProcess_eigrp_ack_piggyback_received;
extern const Traffic::CFlowChartNode CEigrpProcess_sends_ack_packet;
extern const Traffic::CFlowChartNode CEigrpProcess_sends_piggyback_ack_packet;
// A repeated packet often means that its ack was lost, and the sender goes on repeating it until
// an ack arrives.
extern const Traffic::CFlowChartNode CEigrpProcess_drop_duplicate_packet;
extern const Traffic::CFlowChartNode CEigrpProcess_eigrp_update_packet_received;
extern const Traffic::CFlowChartNode CEigrpProcess_eigrp_query_packet_received;
extern const Traffic::CFlowChartNode CEigrpProcess_sends_eigrp_packet_out_to_port;
extern const Traffic::CFlowChartNode CEigrpProcess_build_full_update_packet;
extern const Traffic::CFlowChartNode CEigrpProcess_add_route_to_packet;

// These steps, up to CEigrpProcess_k_value_mismatch_hello, are all named just "CEigrpProcess_";
// their identifiers come from their texts. Those ending in _in and _out share a text: _in for a
// frame instance that holds a received packet, _out otherwise.
extern const Traffic::CFlowChartNode CEigrpProcess_better_or_equal_metric;
// Poison reverse advertises a route with an infinite metric back towards where it was learned, so
// that the neighbour there does not route through this device.
extern const Traffic::CFlowChartNode CEigrpProcess_create_poison_reverse_update;
extern const Traffic::CFlowChartNode CEigrpProcess_create_query;
extern const Traffic::CFlowChartNode CEigrpProcess_create_update;
extern const Traffic::CFlowChartNode CEigrpProcess_reply_table_best_route;
extern const Traffic::CFlowChartNode CEigrpProcess_active_ignore_update;
extern const Traffic::CFlowChartNode CEigrpProcess_no_other_neighbors_stop_multicast;
// A feasible successor must report a distance strictly below the feasible distance. With a
// feasible distance of 1000, a neighbour reporting 900 qualifies and one reporting 1000 does not.
extern const Traffic::CFlowChartNode CEigrpProcess_unreachable_or_no_feasible_successor;
extern const Traffic::CFlowChartNode CEigrpProcess_worse_metric;
extern const Traffic::CFlowChartNode CEigrpProcess_reply_table_no_best_route;
extern const Traffic::CFlowChartNode CEigrpProcess_no_neighbors_to_query_in;
extern const Traffic::CFlowChartNode CEigrpProcess_no_neighbors_to_query_out;
extern const Traffic::CFlowChartNode CEigrpProcess_active_stop_query_in;
extern const Traffic::CFlowChartNode CEigrpProcess_active_stop_query_out;
extern const Traffic::CFlowChartNode CEigrpProcess_has_route_reply;
extern const Traffic::CFlowChartNode CEigrpProcess_query_neighbors_in;
extern const Traffic::CFlowChartNode CEigrpProcess_query_neighbors_out;
// With three neighbours queried, two replies still leave the route active; the third allows a new
// best route to be chosen.
extern const Traffic::CFlowChartNode CEigrpProcess_last_expected_reply;
// A neighbour that disappears can no longer answer, so a route waiting for its reply would
// otherwise stay active.
extern const Traffic::CFlowChartNode CEigrpProcess_last_neighbor_removed;
extern const Traffic::CFlowChartNode CEigrpProcess_remove_network;
extern const Traffic::CFlowChartNode CEigrpProcess_better_reply_route;
extern const Traffic::CFlowChartNode CEigrpProcess_reply_no_route_drop;
extern const Traffic::CFlowChartNode CEigrpProcess_send_reply_to_queriers;
extern const Traffic::CFlowChartNode CEigrpProcess_queues_empty_multicast;
// One multicast serves all neighbours on a link, whereas three neighbours need three unicasts.
extern const Traffic::CFlowChartNode CEigrpProcess_queues_not_empty_unicast;
extern const Traffic::CFlowChartNode CEigrpProcess_multicast_on_port;
extern const Traffic::CFlowChartNode CEigrpProcess_send_reply_best_route;
extern const Traffic::CFlowChartNode CEigrpProcess_set_active;
extern const Traffic::CFlowChartNode CEigrpProcess_update_neighbors;
extern const Traffic::CFlowChartNode CEigrpProcess_process_update;
extern const Traffic::CFlowChartNode CEigrpProcess_no_neighbors_stop_update;
extern const Traffic::CFlowChartNode CEigrpProcess_update_with_local_info;
extern const Traffic::CFlowChartNode CEigrpProcess_unicast_to_neighbor;
extern const Traffic::CFlowChartNode CEigrpProcess_multicast_all_interfaces;
extern const Traffic::CFlowChartNode CEigrpProcess_multicast_all_interfaces_except;
extern const Traffic::CFlowChartNode CEigrpProcess_multicast_to_port;
// EIGRP routers become neighbours only if their K-values are equal. This step ends the group with
// the shared name, so a lookup by name alone cannot single it out.
extern const Traffic::CFlowChartNode CEigrpProcess_k_value_mismatch_hello;

// Stands after the group with the shared name, so what is said there about names does not cover
// it.
extern const Traffic::CFlowChartNode CEigrpProcess_receive_local_packet;

// The constants above, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
// Both lists hold plain pointers to the constants, so a caller must not delete what they point to.
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Eigrp
