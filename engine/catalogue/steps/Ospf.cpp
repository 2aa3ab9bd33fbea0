/*
 * Defines the fixed sentences that explain how a simulated router handles an OSPF packet, and the
 * check items for its OSPF settings. Other code names these global objects directly, while steps()
 * and checkItems() hand out pointers to the same objects, so nothing is copied. The header must be
 * included: a const at namespace scope is local to its file unless an earlier extern declaration
 * gives it external linkage. A new constant needs a declaration, a definition and an entry in the
 * matching list.
 */
#include "engine/catalogue/steps/Ospf.h"

namespace Catalogue::Ospf {

// The two Hello outcomes exclude each other: a known sender only has its timers reset, an unknown
// one is added to the table. Both are kIn because they explain an arriving packet.
const Traffic::CFlowChartNode COspfArea_hello_set_timers("COspfArea_hello_set_timers",
    "The Hello packet is from an existing neighbor. The router resets the timers for this neighbor.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfArea_received_hello_add_neighbor("COspfArea_received_hello_add_neighbor",
    "The Hello packet is from a new neighbor. The router adds the new neighbor to the neighbor table.",
    Traffic::CFlowChartNode::kIn, 3);

// [[PORT_NAME]] stays in the stored text. One const object serves all ports, so the real port name
// has to be put into a text made for the single use.
const Traffic::CFlowChartNode COspfProcess_k_not_match_received_hello(
    "COspfProcess_k_not_match_received_hello",
    "The router multicasts out an OSPF Hello packet on [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 3);

// Here the process itself is missing. A port without OSPF is a different cause and has its own
// drop step below.
const Traffic::CFlowChartNode COspfMainProcess_no_id("COspfMainProcess_no_id",
    "The OSPF process for this ID is not running. The router drops the packet.", Traffic::CFlowChartNode::kIn,
    3);

// The general send step, and the only one of these five that names the port. The four after it
// describe a packet type instead; Hello is not among them because it has its own step above.
const Traffic::CFlowChartNode COspfNeighbor_send_packet("COspfNeighbor_send_packet",
    "The router sends out an OSPF packet on [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode COspfNeighbor_send_ack_packet("COspfNeighbor_send_ack_packet",
    "The router sends out an OSPF acknowledgment packet to a neighbor.", Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode COspfNeighbor_send_dd_packet("COspfNeighbor_send_dd_packet",
    "The router sends out an OSPF database description packet to form adjacency.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode COspfNeighbor_send_lsr_packet("COspfNeighbor_send_lsr_packet",
    "The router sends out an OSPF link state request packet to request the neighbor's LSAs.",
    Traffic::CFlowChartNode::kOut, 3);
const Traffic::CFlowChartNode COspfNeighbor_send_lsu_packet("COspfNeighbor_send_lsu_packet",
    "The router sends out an OSPF link state update packet to a neighbor.", Traffic::CFlowChartNode::kOut, 3);

// Flooding goes out of a port, so this text names the port, whereas the neighbor's own link state
// update step speaks of one neighbor.
const Traffic::CFlowChartNode COspfNeighborTable_send_packet("COspfNeighborTable_send_packet",
    "The router floods out an OSPF LSU packet on [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 3);

const Traffic::CFlowChartNode COspfProcess_drop_no_ospf_on_the_port("COspfProcess_drop_no_ospf_on_the_port",
    "The router does not have OSPF configured on [[PORT_NAME]]. It drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// The text says "OSPF packet" although the identifier says Hello, so what the user reads is the
// broader statement.
const Traffic::CFlowChartNode COspfProcess_drop_ospf_hello_packet_no_matched_area(
    "COspfProcess_drop_ospf_hello_packet_no_matched_area",
    "The OSPF packet comes from a neighbor that is in different area. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// In OSPF a passive interface takes no part in the Hello exchange, so no adjacency can form
// through it and an arriving packet is dropped.
const Traffic::CFlowChartNode COspfProcess_drop_passive_interface("COspfProcess_drop_passive_interface",
    "[[PORT_NAME]] is configured as an OSPF passive interface for this process. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
// This step and the next four match the five OSPF packet types: Hello, database description, link
// state request, update and acknowledgement. A packet of none of these types is covered by the
// unrecognized-packet step.
const Traffic::CFlowChartNode COspfProcess_ospf_hello_packet_received(
    "COspfProcess_ospf_hello_packet_received", "The OSPF packet is a Hello packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_ospf_dd_packet_received("COspfProcess_ospf_dd_packet_received",
    "The OSPF packet is a database description packet.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_ospf_lsr_packet_received("COspfProcess_ospf_lsr_packet_received",
    "The OSPF packet is a link state request packet.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_ospf_lsu_packet_received("COspfProcess_ospf_lsu_packet_received",
    "The OSPF packet is a link state update packet.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_ospf_ack_packet_received("COspfProcess_ospf_ack_packet_received",
    "The OSPF packet is a link state acknowledgement packet.", Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_ospf_packet_received("COspfProcess_ospf_packet_received",
    "The router receives an OSPF packet.", Traffic::CFlowChartNode::kIn, 3);
// OSPF has a separate multicast group for the designated and backup designated routers, so another
// router on the segment may see such a packet and has to discard it. The blank that ends the first
// literal matters: adjacent literals are joined without a separator.
const Traffic::CFlowChartNode COspfProcess_ospf_dr_packet_received("COspfProcess_ospf_dr_packet_received",
    "The router receives an OSPF packet for (backup) designated router, but this router is not the (backup) "
    "designated router. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_drop_unrecognized_ospf_packet(
    "COspfProcess_drop_unrecognized_ospf_packet",
    "The router receives an unrecognized OSPF packet. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 3);
const Traffic::CFlowChartNode COspfProcess_drop_ospf_auth_mismatch("COspfProcess_drop_ospf_auth_mismatch",
    "The router receives an OSPF packet that does not match the authentication configured. The router drops "
    "the packet.",
    Traffic::CFlowChartNode::kIn, 3);

// The first string is the item's key, the second the label shown for it. They may differ, so a
// label can be reworded without touching the key.
const Activity::CCheckItem itemOspf("OSPF", "OSPF");
// The null key marks an item that is made once per process. For process 10 the key becomes "10"
// and the label "Process ID 10".
const Activity::CCheckItem itemProcessId(nullptr, "Process ID [[PID]]");
const Activity::CCheckItem itemAreaAuthentication("Area Authentication", "Area Authentication");
// For area 0 the key is "0" and the label "Area 0". Area 1 and process 1 would both have the key
// "1", so the key alone does not tell the two kinds apart.
const Activity::CCheckItem itemArea(nullptr, "Area [[NUM]]");
const Activity::CCheckItem itemDefaultInformation("Default Information", "Default Information");
// Only the label has the correct spelling. Do not copy one string over the other.
const Activity::CCheckItem itemLogAdjacencyChanges("Log Adjacengy Changes", "Log Adjacency Changes");
const Activity::CCheckItem itemNetworks("Networks", "Networks");
const Activity::CCheckItem itemPassiveInterface("Passive Interface", "Passive Interface");
const Activity::CCheckItem itemDefault("Default", "Default");

// Returns a reference to one shared list, so the pointers stay valid for the whole run and callers
// must not delete them.
const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // Filled once, on the first call. Only addresses are stored, and these are fixed before any
    // constructor runs; reading the objects from another file's static initialiser is a different
    // matter, since they may not be built yet. Keep the entries in the order of the definitions
    // above, as the header promises.
    static const std::vector<const Traffic::CFlowChartNode*> list { &COspfArea_hello_set_timers,
        &COspfArea_received_hello_add_neighbor, &COspfProcess_k_not_match_received_hello,
        &COspfMainProcess_no_id, &COspfNeighbor_send_packet, &COspfNeighbor_send_ack_packet,
        &COspfNeighbor_send_dd_packet, &COspfNeighbor_send_lsr_packet, &COspfNeighbor_send_lsu_packet,
        &COspfNeighborTable_send_packet, &COspfProcess_drop_no_ospf_on_the_port,
        &COspfProcess_drop_ospf_hello_packet_no_matched_area, &COspfProcess_drop_passive_interface,
        &COspfProcess_ospf_hello_packet_received, &COspfProcess_ospf_dd_packet_received,
        &COspfProcess_ospf_lsr_packet_received, &COspfProcess_ospf_lsu_packet_received,
        &COspfProcess_ospf_ack_packet_received, &COspfProcess_ospf_packet_received,
        &COspfProcess_ospf_dr_packet_received, &COspfProcess_drop_unrecognized_ospf_packet,
        &COspfProcess_drop_ospf_auth_mismatch };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Holds the items with null keys too, so code that walks this list must expect an item without
    // a key of its own.
    static const std::vector<const Activity::CCheckItem*> list { &itemOspf, &itemProcessId,
        &itemAreaAuthentication, &itemArea, &itemDefaultInformation, &itemLogAdjacencyChanges, &itemNetworks,
        &itemPassiveInterface, &itemDefault };
    return list;
}

} // namespace Catalogue::Ospf
