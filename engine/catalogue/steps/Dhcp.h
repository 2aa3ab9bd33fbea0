#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of the DHCP client and server.
namespace Catalogue::Dhcp {

// DHCP client.
extern const Traffic::CFlowChartNode stepDhcpClientProcessDhcpPacket;
extern const Traffic::CFlowChartNode stepDhcpClientProcessDhcpOffer;
extern const Traffic::CFlowChartNode stepDhcpClientProcessDhcpAck;
extern const Traffic::CFlowChartNode stepDhcpClientProcessBadDhcpPacket;
extern const Traffic::CFlowChartNode stepDhcpClientProcessNotDhcp;
extern const Traffic::CFlowChartNode stepDhcpClientProcessNotMine;
extern const Traffic::CFlowChartNode stepDhcpClientProcessSendDiscover;
extern const Traffic::CFlowChartNode stepDhcpClientProcessSendRelease;
extern const Traffic::CFlowChartNode stepDhcpClientProcessSendRequest;
extern const Traffic::CFlowChartNode stepDhcpClientProcessSetIp;

// DHCP server.
extern const Traffic::CFlowChartNode stepDhcpServerProcessDhcpPacket;
extern const Traffic::CFlowChartNode stepDhcpServerProcessDhcpDiscover;
extern const Traffic::CFlowChartNode stepDhcpServerProcessDhcpRequest;
extern const Traffic::CFlowChartNode stepDhcpServerProcessDhcpRelease;
extern const Traffic::CFlowChartNode stepDhcpServerProcessBadDhcpPacket;
extern const Traffic::CFlowChartNode stepDhcpServerProcessBindAvailable;
extern const Traffic::CFlowChartNode stepDhcpServerProcessBindRequest;
extern const Traffic::CFlowChartNode stepDhcpServerProcessHasBindingAlready;
extern const Traffic::CFlowChartNode stepDhcpServerProcessHasBindingToSomeoneElse;
extern const Traffic::CFlowChartNode stepDhcpServerProcessNoAvailableIp;
extern const Traffic::CFlowChartNode stepDhcpServerProcessNoBinding;
extern const Traffic::CFlowChartNode stepDhcpServerProcessNoPool;
extern const Traffic::CFlowChartNode stepDhcpServerProcessNotDhcp;
extern const Traffic::CFlowChartNode stepDhcpServerProcessReleaseLease;
extern const Traffic::CFlowChartNode stepDhcpServerProcessSendAck;
extern const Traffic::CFlowChartNode stepDhcpServerProcessSendOffer;
extern const Traffic::CFlowChartNode stepDhcpServerProcessOfferAnotherIp;
extern const Traffic::CFlowChartNode stepDhcpServerProcessRequestedIpNotAvailable;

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
