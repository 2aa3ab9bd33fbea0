/*
 * Supplies the sentences that explain how a router handles EIGRP packets, and the keys and labels
 * under which EIGRP settings are checked. The steps cover Hellos and neighbors, acknowledged
 * delivery through each neighbor's output queue, and the updates, queries and replies that move a
 * network between ACTIVE and PASSIVE. Many steps share a name, so the C++ constant, not the name,
 * identifies a step. steps() and checkItems() hand out the same objects by address, each list in
 * definition order.
 */
#include "engine/catalogue/steps/Eigrp.h"

namespace Catalogue::Eigrp {

// Has the same name as CEigrpProcess_k_not_match_received_hello_in, which is defined much further
// down. This one is the Hello sent out, that one the received Hello whose K-values differ.
const Traffic::CFlowChartNode CEigrpProcess_k_not_match_received_hello_out(
    "CEigrpProcess_k_not_match_received_hello",
    "The router multicasts out an EIGRP Hello packet on [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 3);

const Activity::CCheckItem itemEigrp("EIGRP", "EIGRP");

const Traffic::CFlowChartNode CEigrpMainProcess_no_as("CEigrpMainProcess_no_as",
    "The EIGRP process for this AS is not running. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);

// Acknowledges with a packet of its own. CEigrpNeighbor_piggyback_seq_number is the other way,
// which puts the last-heard sequence number on a packet that is going out anyway.
const Traffic::CFlowChartNode CEigrpNeighbor_send_ack_packet("CEigrpNeighbor_send_ack_packet",
    "The router sends an EIGRP Acknowledgment packet to [[NEIGHBOR_IP]].", Traffic::CFlowChartNode::kOut, 3);
// An acknowledgment is compared with the head of the queue only. With packets 15 and 16 waiting,
// an acknowledgment of 15 fits CEigrpNeighbor_ack_removes_first_in_queue, while one of 16 lands
// here and removes nothing.
const Traffic::CFlowChartNode CEigrpNeighbor_ack_number_not_match("CEigrpNeighbor_ack_number_not_match",
    "The packet's acknowledgment number does not match the first packet in the neighbor's output queue. The "
    "router ignores the acknowledgement.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpNeighbor_ack_removes_first_in_queue(
    "CEigrpNeighbor_ack_removes_first_in_queue",
    "The acknowledgment removes the first packet in the neighbor's output queue.",
    Traffic::CFlowChartNode::kIn, 3);
// Joining the queue and being sent are separate events. A packet that is not first in the queue
// has to wait, which CEigrpNeighbor_queue_packet explains.
const Traffic::CFlowChartNode CEigrpNeighbor_add_packet_to_queue("CEigrpNeighbor_add_packet_to_queue",
    "The router adds the packet to the neighbor's output queue.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpNeighbor_piggyback_seq_number("CEigrpNeighbor_piggyback_seq_number",
    "The router piggybacks the last-heard sequence number from the neighbor on the packet.",
    Traffic::CFlowChartNode::kOut, 3);
// C++ joins adjacent literals into one text without adding anything, so the space that ends the
// first piece is needed; without it the words would run together as "besent".
const Traffic::CFlowChartNode CEigrpNeighbor_queue_packet("CEigrpNeighbor_queue_packet",
    "The packet is not the first packet in the neighbor's output queue. The router queues the packet to be "
    "sent later.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpNeighbor_send_first_packet("CEigrpNeighbor_send_first_packet",
    "The router sends the first packet in the output queue of the neighbor [[NEIGHBOR_IP]].",
    Traffic::CFlowChartNode::kOut, 3);
// If the queue holds 15 and 16 and 15 is acknowledged, 16 becomes the first packet and is the next
// to go. An empty queue has nothing to send, so this text does not apply to it.
const Traffic::CFlowChartNode CEigrpNeighbor_send_next_packet("CEigrpNeighbor_send_next_packet",
    "There are outstanding packets in the neighbor's output queue. The router sends the next packet from the "
    "queue.",
    Traffic::CFlowChartNode::kOut, 3);

// The null key leaves this item with only a label. [[AS]] marks where the number belongs, so for
// AS 100 the label would read Autonomous System 100.
const Activity::CCheckItem itemAutonomousSystem(nullptr, "Autonomous System [[AS]]");
// From here to itemVariance key and label are the same words, yet they remain separate arguments:
// rewording a label does not require touching the key.
const Activity::CCheckItem itemAutoSummary("Auto Summary", "Auto Summary");
const Activity::CCheckItem itemPassiveInterface("Passive Interface", "Passive Interface");
const Activity::CCheckItem itemDefault("Default", "Default");
const Activity::CCheckItem itemNetworks("Networks", "Networks");
const Activity::CCheckItem itemMetrics("Metrics", "Metrics");
const Activity::CCheckItem itemVariance("Variance", "Variance");

// K-values are the weights in the EIGRP metric. Routers with different weights would rank the same
// paths differently, so the neighbor is removed instead of kept.
const Traffic::CFlowChartNode CEigrpProcess_k_not_match_received_hello_in(
    "CEigrpProcess_k_not_match_received_hello",
    "The Hello packet has K-values that do not match this EIGRP process' K-values. The router removes "
    "neighbor that sent the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// A known sender only has its timers reset, while a new one is added by way of
// CEigrpProcess_received_hello_add_neighbor. Without the reset, a neighbor that still sends Hellos
// would time out.
const Traffic::CFlowChartNode CEigrpProcess_hello_set_timers("CEigrpProcess_hello_set_timers",
    "The Hello packet is from an existing neighbor. The router resets the timers for this neighbor.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_received_hello_add_neighbor(
    "CEigrpProcess_received_hello_add_neighbor",
    "The Hello packet is from a new neighbor. The router adds the new neighbor to the neighbor table.",
    Traffic::CFlowChartNode::kIn, 3);
// A new neighbor has learned nothing from this router yet, so it gets the whole topology table and
// not just the changes.
const Traffic::CFlowChartNode CEigrpProcess_send_init_update("CEigrpProcess_send_init_update",
    "The router sends a full update of its topology table to the new neighbor.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_update_topology_table("CEigrpProcess_update_topology_table",
    "The updates its topology table with TLVs in the packet.", Traffic::CFlowChartNode::kIn, 3);
// The limit is one entry for each Query. A packet that asks about two networks is dropped whole,
// so neither entry is processed.
const Traffic::CFlowChartNode CEigrpProcess_drop_packet_more_than_one_query_entry(
    "CEigrpProcess_drop_packet_more_than_one_query_entry",
    "The Query packet has more than one query entry. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// Infinity is an answer, not a refusal: it says the network is unreachable from here. The neighbor
// that asked is waiting for a Reply and could not settle its route if none came.
const Traffic::CFlowChartNode CEigrpProcess_no_entry_in_topology_table_infinity_reply(
    "CEigrpProcess_no_entry_in_topology_table_infinity_reply",
    "The router does not have a route to the network. It replies with infinity.",
    Traffic::CFlowChartNode::kOut, 3);
// Two steps drop an unwanted Reply. Here the network is not active, so no reply is awaited at all;
// in CEigrpProcess_drop_reply_is_not_expecting this particular neighbor was never queried.
const Traffic::CFlowChartNode CEigrpProcess_drop_reply_for_not_active_route(
    "CEigrpProcess_drop_reply_for_not_active_route",
    "The network is not active and the router is not expecting a reply. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_drop_reply_is_not_expecting(
    "CEigrpProcess_drop_reply_is_not_expecting",
    "This router did not send a query to the neighbor. It drops the packet.", Traffic::CFlowChartNode::kIn,
    3);
const Traffic::CFlowChartNode CEigrpProcess_set_route_to_passive("CEigrpProcess_set_route_to_passive",
    "The router sets the network back to PASSIVE in the topology table.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_eigrp_packet_received("CEigrpProcess_eigrp_packet_received",
    "The router receives an EIGRP packet.", Traffic::CFlowChartNode::kIn, 3);
// Three conditions of the receiving port lead to a drop, each with its own text: no EIGRP for this
// AS, a sender outside the port's subnet, and a passive interface.
const Traffic::CFlowChartNode CEigrpProcess_drop_no_eigrp_on_the_port(
    "CEigrpProcess_drop_no_eigrp_on_the_port",
    "The router does not have EIGRP configured for this AS on [[PORT_NAME]]. It drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_drop_subnet_does_not_match(
    "CEigrpProcess_drop_subnet_does_not_match",
    "The EIGRP packet does not come from the same subnet as [[PORT_NAME]] is configured with. The router "
    "drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_drop_passive_interface("CEigrpProcess_drop_passive_interface",
    "[[PORT_NAME]] is configured as an EIGRP passive interface for this AS. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_eigrp_hello_packet_received(
    "CEigrpProcess_eigrp_hello_packet_received", "The EIGRP packet is a Hello packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_drop_eigrp_hello_packet_no_matched_neighbor(
    "CEigrpProcess_drop_eigrp_hello_packet_no_matched_neighbor",
    "The EIGRP packet comes from a neighbor that is not in the neighbor table. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_eigrp_ack_packet_received(
    "CEigrpProcess_eigrp_ack_packet_received", "The EIGRP packet is an Acknowledgment packet.",
    Traffic::CFlowChartNode::kIn, 3);
// With 20 stored for the neighbor, 21 is larger and replaces it, while 19 is smaller and is
// dropped under CEigrpProcess_out_of_order_packet. A repeated packet has its own step,
// CEigrpProcess_drop_duplicate_packet.
const Traffic::CFlowChartNode CEigrpProcess_update_seq_number("CEigrpProcess_update_seq_number",
    "The EIGRP packet has a larger sequence number than what is stored for the neighbor. The router updates "
    "the sequence number for the neighbor.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_out_of_order_packet("CEigrpProcess_out_of_order_packet",
    "The EIGRP packet's sequence number is smaller than what is stored for the neighbor. It is an "
    "out-of-order packet. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_eigrp_ack_piggyback_received(
    "CEigrpProcess_eigrp_ack_piggyback_received", "The EIGRP packet piggybacks an acknowledgment.",
    Traffic::CFlowChartNode::kIn, 3);
// The neighbor's output queue decides how to acknowledge: if it is empty a separate packet is
// sent, and if something is waiting CEigrpProcess_sends_piggyback_ack_packet spares that extra
// packet. Both steps are kIn, filed with the received packet that needs the acknowledgment.
const Traffic::CFlowChartNode CEigrpProcess_sends_ack_packet("CEigrpProcess_sends_ack_packet",
    "There are no outstanding packets in the neighbor's output queue. The router sends an acknowledge packet "
    "back to the neighbor.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_sends_piggyback_ack_packet(
    "CEigrpProcess_sends_piggyback_ack_packet",
    "There are outstanding packets in the neighbor's output queue. The router piggybacks an acknowledgment "
    "in the next packet to the neighbor.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_drop_duplicate_packet("CEigrpProcess_drop_duplicate_packet",
    "The EIGRP packet is a duplicate packet. The router drops the packet.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_eigrp_update_packet_received(
    "CEigrpProcess_eigrp_update_packet_received", "The EIGRP packet is an Update packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_eigrp_query_packet_received(
    "CEigrpProcess_eigrp_query_packet_received",
    "The EIGRP packet is a Query packet for [[NETWORK]]/[[MASK_BITS]].", Traffic::CFlowChartNode::kIn, 3);
// Describes a received packet, as the text and kIn show: a Reply for one network, the counterpart
// of CEigrpProcess_eigrp_query_packet_received. Go by the text, not by the constant's name, when
// choosing this step.
const Traffic::CFlowChartNode CEigrpProcess_sends_eigrp_packet_out_to_port(
    "CEigrpProcess_sends_eigrp_packet_out_to_port",
    "The EIGRP packet is a Reply packet for [[NETWORK]]/[[MASK_BITS]].", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_build_full_update_packet("CEigrpProcess_build_full_update_packet",
    "The router builds a full update packet to send to neighbor [[NEIGHBOR_IP]].",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_add_route_to_packet("CEigrpProcess_add_route_to_packet",
    "The router adds the route [[NETWORK]]/[[MASK_BITS]] to the update packet.",
    Traffic::CFlowChartNode::kOut, 3);
// From here to CEigrpProcess_k_value_mismatch_hello all 37 steps carry the bare name
// CEigrpProcess_. A search by name cannot separate them; the constant does, or the text taken
// together with the direction.
const Traffic::CFlowChartNode CEigrpProcess_better_or_equal_metric("CEigrpProcess_",
    "After updating the topology table, the network has a better or equal metric as the old route. The "
    "router updates the routing table with the new information.",
    Traffic::CFlowChartNode::kIn, 3);
// Poison reverse advertises a route as unreachable on the interface it was learned from, so that
// neighbors there do not send traffic for it back through this router and form a loop.
const Traffic::CFlowChartNode CEigrpProcess_create_poison_reverse_update("CEigrpProcess_",
    "The router creates a poison reverse Update packet to be sent out on the interface where the route is "
    "learned.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_create_query(
    "CEigrpProcess_", "The router creates a Query packet.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_create_update(
    "CEigrpProcess_", "The router creates an Update packet.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_reply_table_best_route("CEigrpProcess_",
    "The reply table has a best route. The router takes it out.", Traffic::CFlowChartNode::kIn, 3);
// An ACTIVE network is still waiting for replies to settle its route, so an update arriving
// meanwhile does not change it.
const Traffic::CFlowChartNode CEigrpProcess_active_ignore_update("CEigrpProcess_",
    "The network is ACTIVE. The router ignores the update.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_no_other_neighbors_stop_multicast("CEigrpProcess_",
    "The router has no other neighbors. It stops the multicast.", Traffic::CFlowChartNode::kOut, 3);
// One of three outcomes of a topology table update, beside a better or equal metric and a worse
// one. Without a feasible successor there is no alternative known to be free of loops, which is
// when EIGRP queries its neighbors.
const Traffic::CFlowChartNode CEigrpProcess_unreachable_or_no_feasible_successor("CEigrpProcess_",
    "After updating topology table, the network becomes unreachable or there is no feasible successor to the "
    "network.",
    Traffic::CFlowChartNode::kIn, 3);
// A lower EIGRP metric is better, so a change from 100 to 150 is worse and belongs here, while
// staying at 100 counts as better or equal. The network is still reachable and keeps successors to
// install.
const Traffic::CFlowChartNode CEigrpProcess_worse_metric("CEigrpProcess_",
    "After updating topology table, the network has a worse metric. The router adds the all the new "
    "successors to the routing table.",
    Traffic::CFlowChartNode::kIn, 3);
// Counterpart of CEigrpProcess_reply_table_best_route. When the replies yield no route, infinity
// takes the place of the best one, so the network is treated as unreachable.
const Traffic::CFlowChartNode CEigrpProcess_reply_table_no_best_route("CEigrpProcess_",
    "The reply table does not have a best route. The router uses infinity for the best route.",
    Traffic::CFlowChartNode::kIn, 3);
// Has the same name and text as the constant after it, and only kIn against kOut tells them apart.
// Choosing the wrong one would show the right sentence for the wrong direction. The
// active_stop_query and query_neighbors pairs work the same way.
const Traffic::CFlowChartNode CEigrpProcess_no_neighbors_to_query_in(
    "CEigrpProcess_", "The router has no neighbors to query.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_no_neighbors_to_query_out(
    "CEigrpProcess_", "The router has no neighbors to query.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_active_stop_query_in(
    "CEigrpProcess_", "The network is ACTIVE. The router stops the query.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_active_stop_query_out(
    "CEigrpProcess_", "The network is ACTIVE. The router stops the query.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_has_route_reply("CEigrpProcess_",
    "The router has a route to the network. It replies with the information in the route.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_query_neighbors_in("CEigrpProcess_",
    "The router queries its neighbors for the network [[NETWORK]]/[[MASK_BITS]].",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_query_neighbors_out("CEigrpProcess_",
    "The router queries its neighbors for the network [[NETWORK]]/[[MASK_BITS]].",
    Traffic::CFlowChartNode::kOut, 3);
// The router has to hear from the neighbors it queried before it can settle the route. With two
// replies outstanding, the second to arrive is the last. Losing the last awaited neighbor ends the
// wait as well, and CEigrpProcess_last_neighbor_removed explains that case.
const Traffic::CFlowChartNode CEigrpProcess_last_expected_reply(
    "CEigrpProcess_", "The Reply packet is the last expected reply.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_last_neighbor_removed("CEigrpProcess_",
    "The neighbor [[NEIGHBOR_IP]] is removed from the neighbor table and it is the last neighbor expected to "
    "reply to a request.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_remove_network("CEigrpProcess_",
    "The router removes the network from the EIGRP topology table and routing table.",
    Traffic::CFlowChartNode::kIn, 3);
// The reply table keeps the best route while replies come in. If it holds a metric of 300, a reply
// with 200 replaces it and one with 400 does not fit this text.
const Traffic::CFlowChartNode CEigrpProcess_better_reply_route("CEigrpProcess_",
    "The reply route is better than the best route in the reply table. The router replaces the best route in "
    "the reply table.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_reply_no_route_drop("CEigrpProcess_",
    "The router does not have a route to the network. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// The plural matters: more than one neighbor may have asked about the same route, and each of them
// waits for its own Reply.
const Traffic::CFlowChartNode CEigrpProcess_send_reply_to_queriers("CEigrpProcess_",
    "The router sends a Reply packet back to the neighbors that have queried for this route.",
    Traffic::CFlowChartNode::kOut, 3);
// A single multicast serves everyone only if no neighbor has older packets pending. Queue lengths
// of 0, 0 and 0 fit this step; 0, 2 and 0 fit CEigrpProcess_queues_not_empty_unicast. The packet
// still enters each queue, where the neighbor's acknowledgment is matched against it.
const Traffic::CFlowChartNode CEigrpProcess_queues_empty_multicast("CEigrpProcess_",
    "All of the neighbors' output queues are empty. The router adds the packet to each neighbor's output "
    "queue and multicasts the packet to each interface.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_queues_not_empty_unicast("CEigrpProcess_",
    "Not all of the neighbors' output queues are empty. The router unicasts the packet to each neighbor.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_multicast_on_port("CEigrpProcess_",
    "The router multicasts an EIGRP packet on [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_send_reply_best_route("CEigrpProcess_",
    "The router sends a Reply packet with the best route on [[NETWORK]]/[[MASK_BITS]] to the neighbor "
    "[[NEIGHBOR_IP]].",
    Traffic::CFlowChartNode::kOut, 3);
// Opens the period in which updates for the network are ignored and further queries stopped, as
// the two ACTIVE texts above say. CEigrpProcess_set_route_to_passive closes it.
const Traffic::CFlowChartNode CEigrpProcess_set_active(
    "CEigrpProcess_", "The router sets the network to ACTIVE.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_update_neighbors("CEigrpProcess_",
    "The router updates its neighbors with the new route information on network [[NETWORK]]/[[MASK_BITS]].",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_process_update("CEigrpProcess_",
    "The router processes the update for [[NETWORK]]/[[MASK_BITS]].", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_no_neighbors_stop_update("CEigrpProcess_",
    "The router does not have any neighbors. It stops the update.", Traffic::CFlowChartNode::kOut, 3);
// The sender's figures describe the route as seen from the sender. This router's own link has to
// be taken into account before the metric can be compared with others.
const Traffic::CFlowChartNode CEigrpProcess_update_with_local_info("CEigrpProcess_",
    "The router updates the received route with local information.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode CEigrpProcess_unicast_to_neighbor("CEigrpProcess_",
    "The router unicasts an EIGRP packet to [[NEIGHBOR_IP]].", Traffic::CFlowChartNode::kOut, 3);
// Three steps give the scope of a multicast: all EIGRP interfaces, all except a named port, or one
// port. Their texts say that the router tries, so they do not promise a sent packet;
// CEigrpProcess_multicast_on_port reports the multicast itself.
const Traffic::CFlowChartNode CEigrpProcess_multicast_all_interfaces("CEigrpProcess_",
    "The router tries to multicast the packet to all EIGRP interfaces.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_multicast_all_interfaces_except("CEigrpProcess_",
    "The router tries to multicast the packet to all EIGRP interfaces except [[PORT_NAME]].",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_multicast_to_port("CEigrpProcess_",
    "The router tries to multicast the packet to [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode CEigrpProcess_k_value_mismatch_hello("CEigrpProcess_",
    "The router multicasts out an EIGRP K-value Mismatch Hello packet on [[PORT_NAME]].",
    Traffic::CFlowChartNode::kOut, 3);
// Keeps a router from treating its own packet as one from a neighbor. Unlike the 37 steps before
// it, this one has a name of its own.
const Traffic::CFlowChartNode CEigrpProcess_receive_local_packet("CEigrpProcess_receive_local_packet",
    "The EIGRP packet is from this router. The router drops the packet.", Traffic::CFlowChartNode::kIn, 3);

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // The 76 steps stand in definition order, without the check items that are defined among them.
    // The compiler does not notice a forgotten step, because its constant still works by itself,
    // so compare this list with the definitions after adding or moving one.
    static const std::vector<const Traffic::CFlowChartNode*> list {
        &CEigrpProcess_k_not_match_received_hello_out, &CEigrpMainProcess_no_as,
        &CEigrpNeighbor_send_ack_packet, &CEigrpNeighbor_ack_number_not_match,
        &CEigrpNeighbor_ack_removes_first_in_queue, &CEigrpNeighbor_add_packet_to_queue,
        &CEigrpNeighbor_piggyback_seq_number, &CEigrpNeighbor_queue_packet, &CEigrpNeighbor_send_first_packet,
        &CEigrpNeighbor_send_next_packet, &CEigrpProcess_k_not_match_received_hello_in,
        &CEigrpProcess_hello_set_timers, &CEigrpProcess_received_hello_add_neighbor,
        &CEigrpProcess_send_init_update, &CEigrpProcess_update_topology_table,
        &CEigrpProcess_drop_packet_more_than_one_query_entry,
        &CEigrpProcess_no_entry_in_topology_table_infinity_reply,
        &CEigrpProcess_drop_reply_for_not_active_route, &CEigrpProcess_drop_reply_is_not_expecting,
        &CEigrpProcess_set_route_to_passive, &CEigrpProcess_eigrp_packet_received,
        &CEigrpProcess_drop_no_eigrp_on_the_port, &CEigrpProcess_drop_subnet_does_not_match,
        &CEigrpProcess_drop_passive_interface, &CEigrpProcess_eigrp_hello_packet_received,
        &CEigrpProcess_drop_eigrp_hello_packet_no_matched_neighbor, &CEigrpProcess_eigrp_ack_packet_received,
        &CEigrpProcess_update_seq_number, &CEigrpProcess_out_of_order_packet,
        &CEigrpProcess_eigrp_ack_piggyback_received, &CEigrpProcess_sends_ack_packet,
        &CEigrpProcess_sends_piggyback_ack_packet, &CEigrpProcess_drop_duplicate_packet,
        &CEigrpProcess_eigrp_update_packet_received, &CEigrpProcess_eigrp_query_packet_received,
        &CEigrpProcess_sends_eigrp_packet_out_to_port, &CEigrpProcess_build_full_update_packet,
        &CEigrpProcess_add_route_to_packet, &CEigrpProcess_better_or_equal_metric,
        &CEigrpProcess_create_poison_reverse_update, &CEigrpProcess_create_query,
        &CEigrpProcess_create_update, &CEigrpProcess_reply_table_best_route,
        &CEigrpProcess_active_ignore_update, &CEigrpProcess_no_other_neighbors_stop_multicast,
        &CEigrpProcess_unreachable_or_no_feasible_successor, &CEigrpProcess_worse_metric,
        &CEigrpProcess_reply_table_no_best_route, &CEigrpProcess_no_neighbors_to_query_in,
        &CEigrpProcess_no_neighbors_to_query_out, &CEigrpProcess_active_stop_query_in,
        &CEigrpProcess_active_stop_query_out, &CEigrpProcess_has_route_reply,
        &CEigrpProcess_query_neighbors_in, &CEigrpProcess_query_neighbors_out,
        &CEigrpProcess_last_expected_reply, &CEigrpProcess_last_neighbor_removed,
        &CEigrpProcess_remove_network, &CEigrpProcess_better_reply_route, &CEigrpProcess_reply_no_route_drop,
        &CEigrpProcess_send_reply_to_queriers, &CEigrpProcess_queues_empty_multicast,
        &CEigrpProcess_queues_not_empty_unicast, &CEigrpProcess_multicast_on_port,
        &CEigrpProcess_send_reply_best_route, &CEigrpProcess_set_active, &CEigrpProcess_update_neighbors,
        &CEigrpProcess_process_update, &CEigrpProcess_no_neighbors_stop_update,
        &CEigrpProcess_update_with_local_info, &CEigrpProcess_unicast_to_neighbor,
        &CEigrpProcess_multicast_all_interfaces, &CEigrpProcess_multicast_all_interfaces_except,
        &CEigrpProcess_multicast_to_port, &CEigrpProcess_k_value_mismatch_hello,
        &CEigrpProcess_receive_local_packet
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Skips the steps that separate itemEigrp from the other items in the definitions, but keeps
    // their order. Like steps(), it is filled on the first call and returned by const reference,
    // so callers share one list they cannot change.
    static const std::vector<const Activity::CCheckItem*> list { &itemEigrp, &itemAutonomousSystem,
        &itemAutoSummary, &itemPassiveInterface, &itemDefault, &itemNetworks, &itemMetrics, &itemVariance };
    return list;
}

} // namespace Catalogue::Eigrp
