#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of DNS look-ups, the resolver settings and the DNS server.
namespace Catalogue::Dns {

// Resolver settings of a device. The host item has only a label: its node's key is the host's name.
extern const Activity::CCheckItem kItemDns;
extern const Activity::CCheckItem kItemHost;
extern const Activity::CCheckItem kItemIpHost;
extern const Activity::CCheckItem kItemIpNameServer;
extern const Activity::CCheckItem kItemIpDomainLookup;

// One DNS look-up; all five are named CDnsResolverProcess_send_url_request.
extern const Traffic::CFlowChartNode CDnsResolverProcess_send_url_request_send_query;
extern const Traffic::CFlowChartNode CDnsResolverProcess_send_url_request_resolved;
extern const Traffic::CFlowChartNode CDnsResolverProcess_send_url_request_not_resolved;
extern const Traffic::CFlowChartNode CDnsResolverProcess_send_url_request_invalid_response;
extern const Traffic::CFlowChartNode CDnsResolverProcess_send_url_request_receive_response;

// DNS server check items. The record item has only a label: its node's key is the record's name.
extern const Activity::CCheckItem kItemDnsServer;
extern const Activity::CCheckItem kItemDnsEnable;
extern const Activity::CCheckItem kItemDomainNames;
extern const Activity::CCheckItem kItemRecordName;

// DNS server.
extern const Traffic::CFlowChartNode CDnsServerProcess_send_ip;
extern const Traffic::CFlowChartNode CDnsServerProcess_send_ip_notFound;
extern const Traffic::CFlowChartNode CDnsServerProcess_receive_query_received;
extern const Traffic::CFlowChartNode CDnsServerProcess_receive_query_invalid;

// Every step and check item of this family, in construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Dns
