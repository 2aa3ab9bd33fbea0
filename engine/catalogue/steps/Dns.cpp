/*
 * Defines the steps and check items for DNS, with resolver and server entries mixed in one
 * construction order. C++ constructs the objects of a source file from top to bottom, so moving a
 * definition changes that order. steps() and checkItems() split the sequence by type, and each
 * keeps the relative order of its own entries. Neither names nor keys are unique here, so the C++
 * constant is what identifies an entry.
 */
#include "engine/catalogue/steps/Dns.h"

namespace Catalogue::Dns {

using Activity::CCheckItem;
using Traffic::CFlowChartNode;

// Built in this order; texts are the text table's source texts.
// clang-format off
const CCheckItem kItemDns("DNS", "DNS");
const CCheckItem kItemHost(nullptr, "Host [[HOST]]");
// The key contains a tab between IP and Host, and the label does not resemble it. Replacing the
// tab with a space would make a different key.
const CCheckItem kItemIpHost("IP\tHost Header", "IP Host");
const CCheckItem kItemIpNameServer("IP Name Server", "IP Name Server");
const CCheckItem kItemIpDomainLookup("IP Domain Lookup", "IP Domain-Lookup");
// This name is shared by the five resolver steps, so a search by name alone cannot tell a resolved
// answer from an unresolved one. The text makes the difference, and this is the only one of the
// five marked kOut.
const CFlowChartNode CDnsResolverProcess_send_url_request_send_query("CDnsResolverProcess_send_url_request", "The DNS client sends a DNS query to the DNS server.", CFlowChartNode::kOut, 7);
const CFlowChartNode CDnsResolverProcess_send_url_request_resolved("CDnsResolverProcess_send_url_request", "The received DNS response contains a resolved IP address for the queried domain.", CFlowChartNode::kIn, 7);
const CFlowChartNode CDnsResolverProcess_send_url_request_not_resolved("CDnsResolverProcess_send_url_request", "The received DNS response does not contain a resolved IP address for the queried domain.", CFlowChartNode::kIn, 7);
const CFlowChartNode CDnsResolverProcess_send_url_request_invalid_response("CDnsResolverProcess_send_url_request", "The received UDP segment is not a valid DNS response. The device drops the segment.", CFlowChartNode::kIn, 7);
const CFlowChartNode CDnsResolverProcess_send_url_request_receive_response("CDnsResolverProcess_send_url_request", "The DNS client receives a DNS response.", CFlowChartNode::kIn, 7);
// Has the same key, DNS, as kItemDns, and only the label differs. A look-up by key must therefore
// already know whether it is among resolver or server settings.
const CCheckItem kItemDnsServer("DNS", "DNS Server");
const CCheckItem kItemDnsEnable("DNS Enable", "DNS Enable");
const CCheckItem kItemDomainNames("Domain Names", "Domain Name");
const CCheckItem kItemRecordName(nullptr, "[[NAME]]");
const CFlowChartNode CDnsServerProcess_send_ip("CDnsServerProcess_send_ip", "The DNS server finds a domain with this name. It sends back a response.", CFlowChartNode::kOut, 7);
const CFlowChartNode CDnsServerProcess_send_ip_notFound("CDnsServerProcess_send_ip_notFound", "The DNS server does not have a domain with this name. It sends back an empty response.", CFlowChartNode::kOut, 7);
// Shares its name with CDnsServerProcess_receive_query_invalid, while the two reply steps above
// have a name each.
const CFlowChartNode CDnsServerProcess_receive_query_received("CDnsServerProcess_receive_query", "The DNS server receives a DNS query.", CFlowChartNode::kIn, 7);
const CFlowChartNode CDnsServerProcess_receive_query_invalid("CDnsServerProcess_receive_query", "The received UDP segment is not a valid DNS query. The device drops the segment.", CFlowChartNode::kIn, 7);
// clang-format on

const std::vector<const CFlowChartNode*>& steps()
{
    static const std::vector<const CFlowChartNode*> list {
        &CDnsResolverProcess_send_url_request_send_query,
        &CDnsResolverProcess_send_url_request_resolved,
        &CDnsResolverProcess_send_url_request_not_resolved,
        &CDnsResolverProcess_send_url_request_invalid_response,
        &CDnsResolverProcess_send_url_request_receive_response,
        &CDnsServerProcess_send_ip,
        &CDnsServerProcess_send_ip_notFound,
        &CDnsServerProcess_receive_query_received,
        &CDnsServerProcess_receive_query_invalid,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Holds addresses of the constants, not copies, and is built once, on the first call.
    static const std::vector<const CCheckItem*> list {
        &kItemDns,
        &kItemHost,
        &kItemIpHost,
        &kItemIpNameServer,
        &kItemIpDomainLookup,
        &kItemDnsServer,
        &kItemDnsEnable,
        &kItemDomainNames,
        &kItemRecordName,
    };
    return list;
}

} // namespace Catalogue::Dns
