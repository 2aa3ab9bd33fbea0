#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the DHCP client and server.
namespace Catalogue::Dhcp {

// DHCP client.
extern const Traffic::CFlowChartNode CDhcpClientProcess_dhcp_packet;
extern const Traffic::CFlowChartNode CDhcpClientProcess_dhcp_offer;
extern const Traffic::CFlowChartNode CDhcpClientProcess_dhcp_ack;
extern const Traffic::CFlowChartNode CDhcpClientProcess_bad_dhcp_packet;
extern const Traffic::CFlowChartNode CDhcpClientProcess_not_dhcp;
extern const Traffic::CFlowChartNode CDhcpClientProcess_not_mine;
extern const Traffic::CFlowChartNode CDhcpClientProcess_send_discover;
extern const Traffic::CFlowChartNode CDhcpClientProcess_send_release;
extern const Traffic::CFlowChartNode CDhcpClientProcess_send_request;
extern const Traffic::CFlowChartNode CDhcpClientProcess_set_ip;

// DHCP server.
extern const Traffic::CFlowChartNode CDhcpServerProcess_dhcp_packet;
extern const Traffic::CFlowChartNode CDhcpServerProcess_dhcp_discover;
extern const Traffic::CFlowChartNode CDhcpServerProcess_dhcp_request;
extern const Traffic::CFlowChartNode CDhcpServerProcess_dhcp_release;
extern const Traffic::CFlowChartNode CDhcpServerProcess_bad_dhcp_packet;
extern const Traffic::CFlowChartNode CDhcpServerProcess_bind_available;
extern const Traffic::CFlowChartNode CDhcpServerProcess_bind_request;
extern const Traffic::CFlowChartNode CDhcpServerProcess_has_binding_already;
extern const Traffic::CFlowChartNode CDhcpServerProcess_has_binding_to_someone_else;
extern const Traffic::CFlowChartNode CDhcpServerProcess_no_available_ip;
extern const Traffic::CFlowChartNode CDhcpServerProcess_no_binding;
extern const Traffic::CFlowChartNode CDhcpServerProcess_no_pool;
extern const Traffic::CFlowChartNode CDhcpServerProcess_not_dhcp;
extern const Traffic::CFlowChartNode CDhcpServerProcess_release_lease;
extern const Traffic::CFlowChartNode CDhcpServerProcess_send_ack;
extern const Traffic::CFlowChartNode CDhcpServerProcess_send_offer;
extern const Traffic::CFlowChartNode CDhcpServerProcess_offer_another_ip;
extern const Traffic::CFlowChartNode CDhcpServerProcess_requested_ip_not_available;

// Check items.
// Root of one pool's subtree: the key is the pool's name.
extern const Activity::CCheckItem itemPool;
extern const Activity::CCheckItem itemPoolDnsServer;
extern const Activity::CCheckItem itemPoolIps;
// Root of a device's DHCP server subtree.
extern const Activity::CCheckItem itemDhcp;
// A router's server only.
extern const Activity::CCheckItem itemPools;
// A router's server only.
extern const Activity::CCheckItem itemExcludedAddresses;
// A server's or home wireless router's single pool.
extern const Activity::CCheckItem itemDhcpEnable;
extern const Activity::CCheckItem itemStartIpAddress;
extern const Activity::CCheckItem itemMaxUsers;
extern const Activity::CCheckItem itemDefaultGateway;
extern const Activity::CCheckItem itemDnsServerIp;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Dhcp
