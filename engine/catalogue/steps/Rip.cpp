/*
 * Holds the wording that explains how a router handles RIP requests, responses and updates, plus
 * the check items for RIP settings. The constants are built once at program start and stay
 * unchanged afterwards. A process picks a step by naming its constant; steps() and checkItems()
 * give the same objects as lists of pointers. Some texts carry tokens in double square brackets,
 * to be replaced by values from the packet or port at hand. The column flag separates incoming
 * handling from outgoing.
 */
#include "engine/catalogue/steps/Rip.h"

namespace Catalogue::Rip {

// Globals in one source file are built in the order they are defined, so the check items exist
// before the first step. Moving a definition changes that order, and the lists at the end must
// then follow.
const Activity::CCheckItem itemRip("RIP", "RIP");
const Activity::CCheckItem itemDefaultInformationOriginate(
    "Default Information Originate", "Default Information Originate");
const Activity::CCheckItem itemVersion("Version", "Version");
const Activity::CCheckItem itemAutoSummary("Auto Summary", "Auto Summary");
const Activity::CCheckItem itemPassiveInterface("Passive Interface", "Passive Interface");
const Activity::CCheckItem itemDefault("Default", "Default");
const Activity::CCheckItem itemNetworks("Networks", "Networks");
// The one item here whose two texts differ: "Timers" and "Timers Basic". Keep them in this order,
// as both parameters take text and a swap would still compile.
const Activity::CCheckItem itemTimers("Timers", "Timers Basic");

const Traffic::CFlowChartNode CRipProcess_rip_request_send("CRipProcess_rip_request_send",
    "The router sends out a RIP REQUEST to [[PORT_NAME]].", Traffic::CFlowChartNode::kOut, 7);
const Traffic::CFlowChartNode CRipProcess_rip_request_receive(
    "CRipProcess_rip_request_receive", "The router receives a RIP REQUEST.", Traffic::CFlowChartNode::kIn, 7);
// Follows the receipt of a request when the port is passive; the exchange ends here and no
// response step belongs after it.
const Traffic::CFlowChartNode CRipProcess_rip_request_drop_by_passive_interf(
    "CRipProcess_rip_request_drop_by_passive_interf",
    "The receiving interface is a RIP passive interface. The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 7);
const Traffic::CFlowChartNode CRipProcess_rip_response_receive("CRipProcess_rip_response_receive",
    "The router receives a RIP RESPONSE.", Traffic::CFlowChartNode::kIn, 7);
// Outgoing side of answering a request. CRipProcess_rip_response_create_success has nearly the
// same text but stands in the incoming column, so the two are not interchangeable.
const Traffic::CFlowChartNode CRipProcess_rip_response_send_from_request(
    "CRipProcess_rip_response_send_from_request", "The router creates a RIP RESPONSE packet to be sent out.",
    Traffic::CFlowChartNode::kOut, 7);
const Traffic::CFlowChartNode CRipProcess_rip_response_examined("CRipProcess_rip_response_examined",
    "The router examines all of the routes in the received RIP RESPONSE.", Traffic::CFlowChartNode::kIn, 7);
const Traffic::CFlowChartNode CRipProcess_rip_response_route_examined(
    "CRipProcess_rip_response_route_examined", "The router examines the route [[IP]][[MASK]].",
    Traffic::CFlowChartNode::kIn, 7);
// RIP counts 16 as infinity, so a route with metric 15 is still reachable and one with 16 is not.
const Traffic::CFlowChartNode CRipProcess_rip_response_route_skipped_inf(
    "CRipProcess_rip_response_route_skipped_inf",
    "This route's metric is infinity. The router ignores the update.", Traffic::CFlowChartNode::kIn, 7);
// Adjacent string literals are joined with nothing between them. The space before the closing
// quote keeps "the" and "update." apart, so keep it when the text is wrapped anew.
const Traffic::CFlowChartNode CRipProcess_rip_response_route_no_afi("CRipProcess_rip_response_route_no_afi",
    "Address family identifier of the route [[ip]] is not from the IP family. This router ignores the "
    "update.",
    Traffic::CFlowChartNode::kIn, 7);
const Traffic::CFlowChartNode CRipProcess_rip_response_route_d_e_broadcast(
    "CRipProcess_rip_response_route_d_e_broadcast",
    "Network route [[ip]] is either a broadcast, class D or class E. The router ignores the update.",
    Traffic::CFlowChartNode::kIn, 7);
// One of two outcomes for a route that passes the checks: it is unknown and gets added. The next
// step covers a route the database already holds.
const Traffic::CFlowChartNode CRipProcess_rip_response_route_examined_new_add(
    "CRipProcess_rip_response_route_examined_new_add",
    "This is a new route. The router adds the route to its database and routing table.",
    Traffic::CFlowChartNode::kIn, 7);
// Says that a comparison begins, not that the stored route changes; the entry may well stay as it
// is.
const Traffic::CFlowChartNode CRipProcess_rip_response_route_examined_modified(
    "CRipProcess_rip_response_route_examined_modified",
    "This route already exists in the RIP database. The router examines it to check if it needs to be "
    "updated.",
    Traffic::CFlowChartNode::kIn, 7);
const Traffic::CFlowChartNode CRipProcess_rip_response_create_success(
    "CRipProcess_rip_response_create_success", "The router creates a RIP RESPONSE packet.",
    Traffic::CFlowChartNode::kIn, 7);
// Split horizon leaves out routes learned through the port being answered. If the sole route came
// in there, nothing remains to be sent and this step replaces the success step above.
const Traffic::CFlowChartNode CRipProcess_rip_response_create_unsuccess(
    "CRipProcess_rip_response_create_unsuccess",
    "After checking via auto-summary and split-horizon, there are no routes composed for the RIP RESPONSE. "
    "The router drops the packet.",
    Traffic::CFlowChartNode::kIn, 7);
// For updates sent on the regular timer. Updates caused by a changed route have their own step,
// CRipProcess_rip_triggered_update.
const Traffic::CFlowChartNode CRipProcess_rip_update_outport("CRipProcess_rip_update_outport",
    "The router builds a periodic RIP update packet to send out to [[PORT_NAME]].",
    Traffic::CFlowChartNode::kOut, 7);
// Names one route placed in the packet, so it can occur several times for one update. Its tokens
// are in lower case, unlike those of CRipProcess_rip_response_route_examined.
const Traffic::CFlowChartNode CRipProcess_rip_update_route("CRipProcess_rip_update_route",
    "The router adds an update route [[ip]][[mask]] to the RIP packet.", Traffic::CFlowChartNode::kOut, 7);
// Counterpart of the step above for an update into which no route was put.
const Traffic::CFlowChartNode CRipProcess_rip_update_null("CRipProcess_rip_update_null",
    "The update packet does not contain any route.", Traffic::CFlowChartNode::kOut, 7);
const Traffic::CFlowChartNode CRipProcess_rip_triggered_update("CRipProcess_rip_triggered_update",
    "One or multiple routes have been updated in the RIP database. The router sends a triggered update to "
    "[[PORT_NAME]].",
    Traffic::CFlowChartNode::kOut, 7);
// Joins two causes in one text, a bad port address and a network left out of the RIP
// configuration, so the reader cannot tell from it which one applied.
const Traffic::CFlowChartNode CRipProcess_rip_network_not_found("CRipProcess_rip_network_not_found",
    "The receiving port's IP address is invalid or its network is not configured for RIP. The router drops "
    "the packet.",
    Traffic::CFlowChartNode::kIn, 7);
const Traffic::CFlowChartNode CRipProcess_not_direct_connect("CRipProcess_not_direct_connect",
    "The RIP packet's source IP address is not from a directly connected network or is from this router. The "
    "router drops the packet.",
    Traffic::CFlowChartNode::kIn, 7);
// The token takes the version of the received packet, not the one the router is set to accept.
const Traffic::CFlowChartNode CRipProcess_wrong_version("CRipProcess_wrong_version",
    "The router is not configured to receive RIP version [[VERSION]] packet. It drops the packet.",
    Traffic::CFlowChartNode::kIn, 7);
const Traffic::CFlowChartNode CRipProcess_invalid_src_ip("CRipProcess_invalid_src_ip",
    "The packet's source IP address is not valid. The router drops the packet.", Traffic::CFlowChartNode::kIn,
    7);

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // Built on the first call and then shared by later calls. Addresses of globals are valid even
    // during start-up, but a static initialiser in another source file could reach a node that is
    // not built yet.
    static const std::vector<const Traffic::CFlowChartNode*> list { &CRipProcess_rip_request_send,
        &CRipProcess_rip_request_receive, &CRipProcess_rip_request_drop_by_passive_interf,
        &CRipProcess_rip_response_receive, &CRipProcess_rip_response_send_from_request,
        &CRipProcess_rip_response_examined, &CRipProcess_rip_response_route_examined,
        &CRipProcess_rip_response_route_skipped_inf, &CRipProcess_rip_response_route_no_afi,
        &CRipProcess_rip_response_route_d_e_broadcast, &CRipProcess_rip_response_route_examined_new_add,
        &CRipProcess_rip_response_route_examined_modified, &CRipProcess_rip_response_create_success,
        &CRipProcess_rip_response_create_unsuccess, &CRipProcess_rip_update_outport,
        &CRipProcess_rip_update_route, &CRipProcess_rip_update_null, &CRipProcess_rip_triggered_update,
        &CRipProcess_rip_network_not_found, &CRipProcess_not_direct_connect, &CRipProcess_wrong_version,
        &CRipProcess_invalid_src_ip };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Pointers to the constants above, which the list does not own. An item left out here can
    // still be used by name but is missed by code that walks the list.
    static const std::vector<const Activity::CCheckItem*> list { &itemRip, &itemDefaultInformationOriginate,
        &itemVersion, &itemAutoSummary, &itemPassiveInterface, &itemDefault, &itemNetworks, &itemTimers };
    return list;
}

} // namespace Catalogue::Rip
