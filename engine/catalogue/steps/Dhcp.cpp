/*
 * Defines the sentences that explain DHCP traffic and the keys and labels under which DHCP
 * settings are checked. A step joins a name and a text with a direction; a check item joins a key
 * with a label. All are constants at namespace scope, visible to other source files because the
 * header declares them extern. steps() and checkItems() list them by address, so an entry reached
 * through a list is the same object that other code names directly. A new entry therefore needs a
 * declaration, a definition and a place in its list.
 */
#include "engine/catalogue/steps/Dhcp.h"

namespace Catalogue::Dhcp {

using Traffic::CFlowChartNode;

// Built in this order; each text stays on one line so that it can be found as written.
// clang-format off
const CFlowChartNode CDhcpClientProcess_dhcp_packet("CDhcpClientProcess_dhcp_packet",
    "The packet is a DHCP packet. The DHCP client processes it.",
    CFlowChartNode::kIn, 7);
// Offer and Ack are the two message types the client accepts. DHCP of another type, such as a
// Discover, belongs to CDhcpClientProcess_bad_dhcp_packet.
const CFlowChartNode CDhcpClientProcess_dhcp_offer("CDhcpClientProcess_dhcp_offer",
    "The DHCP client received a DHCP offer packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpClientProcess_dhcp_ack("CDhcpClientProcess_dhcp_ack",
    "The DHCP client received a DHCP acknowledge packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpClientProcess_bad_dhcp_packet("CDhcpClientProcess_bad_dhcp_packet",
    "The DHCP client does not accept DHCP packets other than Offer or Ack. The client drops the packet.",
    CFlowChartNode::kIn, 7);
// Three client steps end in a drop, and only the text tells why: here the packet is not DHCP, in
// CDhcpClientProcess_bad_dhcp_packet it is DHCP of an unaccepted type, and in
// CDhcpClientProcess_not_mine it is meant for another host.
const CFlowChartNode CDhcpClientProcess_not_dhcp("CDhcpClientProcess_not_dhcp",
    "The packet is not a DHCP packet. The DHCP client drops it.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpClientProcess_not_mine("CDhcpClientProcess_not_mine",
    "The DHCP packet is not destined to this host. It drops the packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpClientProcess_send_discover("CDhcpClientProcess_send_discover",
    "The DHCP client constructs a Discover packet and sends it out.",
    CFlowChartNode::kOut, 7);
const CFlowChartNode CDhcpClientProcess_send_release("CDhcpClientProcess_send_release",
    "The DHCP client constructs a Release packet and sends it out.",
    CFlowChartNode::kOut, 7);
// Covers both the Offer coming in and the Request going out, but is filed under kOut with the
// packet it produces. CDhcpClientProcess_set_ip reacts to an Ack, sends nothing and is kIn.
const CFlowChartNode CDhcpClientProcess_send_request("CDhcpClientProcess_send_request",
    "The DHCP client receives an Offer packet, constructs and sends out a Request packet.",
    CFlowChartNode::kOut, 7);
const CFlowChartNode CDhcpClientProcess_set_ip("CDhcpClientProcess_set_ip",
    "The DHCP client receives an Ack packet and sets its IP address configuration.",
    CFlowChartNode::kIn, 7);

const CFlowChartNode CDhcpServerProcess_dhcp_packet("CDhcpServerProcess_dhcp_packet",
    "The packet is a DHCP packet. The DHCP server processes it.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_dhcp_discover("CDhcpServerProcess_dhcp_discover",
    "The DHCP server received a DHCP Discover packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_dhcp_request("CDhcpServerProcess_dhcp_request",
    "The DHCP server received a DHCP Request packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_dhcp_release("CDhcpServerProcess_dhcp_release",
    "The DHCP server received a DHCP Release packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_bad_dhcp_packet("CDhcpServerProcess_bad_dhcp_packet",
    "The DHCP server does not accept DHCP packets other than Discover, Request, or Release. The server drops the packet.",
    CFlowChartNode::kIn, 7);
// The server chooses the address here; in CDhcpServerProcess_bind_request the host has named one
// and the server ties that address to the host's MAC address.
const CFlowChartNode CDhcpServerProcess_bind_available("CDhcpServerProcess_bind_available",
    "The DHCP server finds the next available IP address in the pool.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_bind_request("CDhcpServerProcess_bind_request",
    "The DHCP server binds the requested IP address from the pool to the host's MAC address.",
    CFlowChartNode::kIn, 7);
// Three steps tell apart what the server finds: a binding to this host, a binding to another host,
// which ends in a drop, and no binding, which sends the server to its pools.
const CFlowChartNode CDhcpServerProcess_has_binding_already("CDhcpServerProcess_has_binding_already",
    "The DHCP server already has an existing binding to this host.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_has_binding_to_someone_else("CDhcpServerProcess_has_binding_to_someone_else",
    "The DHCP server already has an existing binding to another host. It drops the packet.",
    CFlowChartNode::kIn, 7);
// A pool exists but is used up, whereas CDhcpServerProcess_no_pool means the receiving port has no
// pool at all. Both drop the packet, but the settings to look at differ.
const CFlowChartNode CDhcpServerProcess_no_available_ip("CDhcpServerProcess_no_available_ip",
    "The DHCP pool does not have any more available IP addresses. It drops the packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_no_binding("CDhcpServerProcess_no_binding",
    "The DHCP server does not have an existing binding to this host. It looks up DHCP pools for new IP address.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_no_pool("CDhcpServerProcess_no_pool",
    "The DHCP server does not have a pool configured for the received port. It drops the packet.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_not_dhcp("CDhcpServerProcess_not_dhcp",
    "The packet is not a DHCP packet. The DHCP process drops it.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_release_lease("CDhcpServerProcess_release_lease",
    "The DHCP server releases the lease.",
    CFlowChartNode::kIn, 7);
const CFlowChartNode CDhcpServerProcess_send_ack("CDhcpServerProcess_send_ack",
    "The DHCP server sends out an Ack packet to host.",
    CFlowChartNode::kOut, 7);
const CFlowChartNode CDhcpServerProcess_send_offer("CDhcpServerProcess_send_offer",
    "The DHCP server constructs a DHCP Offer packet and broadcasts out.",
    CFlowChartNode::kOut, 7);
// Shares its first sentence with CDhcpServerProcess_requested_ip_not_available. The second
// sentence separates them: another address is offered here, the packet is dropped there.
const CFlowChartNode CDhcpServerProcess_offer_another_ip("CDhcpServerProcess_offer_another_ip",
    "The requested IP address is not available. The DHCP server offers another available address to this host.",
    CFlowChartNode::kOut, 7);
const CFlowChartNode CDhcpServerProcess_requested_ip_not_available("CDhcpServerProcess_requested_ip_not_available",
    "The requested IP address is not available. The DHCP server drops the packet.",
    CFlowChartNode::kOut, 7);

// The key is null because a pool's node is keyed by the pool's own name, which no constant can
// hold. For a pool called LAN the key is LAN, and [[NAME]] marks where that name belongs in the
// label.
const Activity::CCheckItem itemPool(nullptr, "Pool [[NAME]]");
// Key and label are worded differently here, so neither can be derived from the other. The same
// holds for itemPoolIps, itemDhcp and itemMaxUsers.
const Activity::CCheckItem itemPoolDnsServer("DNS Server", "DNS server IP");
const Activity::CCheckItem itemPoolIps("IPs", "Pool IPs");
const Activity::CCheckItem itemDhcp("DHCP", "DHCP Server");
const Activity::CCheckItem itemPools("Pools", "Pools");
const Activity::CCheckItem itemExcludedAddresses("Excluded Addresses", "Excluded Addresses");
const Activity::CCheckItem itemDhcpEnable("DHCP Enable", "DHCP Enable");
const Activity::CCheckItem itemStartIpAddress("Start IP address", "Start IP address");
const Activity::CCheckItem itemMaxUsers("Max Users", "Max User");
const Activity::CCheckItem itemDefaultGateway("Default Gateway", "Default Gateway");
const Activity::CCheckItem itemDnsServerIp("DNS Server IP", "DNS Server IP");

// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    // Built on the first call and then kept; C++ runs this initialisation once even if several
    // threads arrive together. Filling the list needs only the addresses of the steps, but reading
    // a step through it requires that the step has been constructed.
    static const std::vector<const CFlowChartNode*> all {
        &CDhcpClientProcess_dhcp_packet,
        &CDhcpClientProcess_dhcp_offer,
        &CDhcpClientProcess_dhcp_ack,
        &CDhcpClientProcess_bad_dhcp_packet,
        &CDhcpClientProcess_not_dhcp,
        &CDhcpClientProcess_not_mine,
        &CDhcpClientProcess_send_discover,
        &CDhcpClientProcess_send_release,
        &CDhcpClientProcess_send_request,
        &CDhcpClientProcess_set_ip,
        &CDhcpServerProcess_dhcp_packet,
        &CDhcpServerProcess_dhcp_discover,
        &CDhcpServerProcess_dhcp_request,
        &CDhcpServerProcess_dhcp_release,
        &CDhcpServerProcess_bad_dhcp_packet,
        &CDhcpServerProcess_bind_available,
        &CDhcpServerProcess_bind_request,
        &CDhcpServerProcess_has_binding_already,
        &CDhcpServerProcess_has_binding_to_someone_else,
        &CDhcpServerProcess_no_available_ip,
        &CDhcpServerProcess_no_binding,
        &CDhcpServerProcess_no_pool,
        &CDhcpServerProcess_not_dhcp,
        &CDhcpServerProcess_release_lease,
        &CDhcpServerProcess_send_ack,
        &CDhcpServerProcess_send_offer,
        &CDhcpServerProcess_offer_another_ip,
        &CDhcpServerProcess_requested_ip_not_available,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // The order is kept by hand to match the definitions. An item left out would still compile and
    // work through its constant, but code that walks the list would not meet it.
    static const std::vector<const Activity::CCheckItem*> all {
        &itemPool,
        &itemPoolDnsServer,
        &itemPoolIps,
        &itemDhcp,
        &itemPools,
        &itemExcludedAddresses,
        &itemDhcpEnable,
        &itemStartIpAddress,
        &itemMaxUsers,
        &itemDefaultGateway,
        &itemDnsServerIp,
    };
    return all;
}

} // namespace Catalogue::Dhcp
