/*
 * Checks the DNS catalogue of nine layer 7 steps and nine check items. Several steps share a name,
 * so the rows identify a step by its constant and index and then compare name, text, direction and
 * layer. The items are listed in full, including two whose key is empty and two that share the key
 * "DNS".
 */
#include "engine/catalogue/steps/Dns.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace DnsSteps {

using namespace CatalogueTest;
namespace C = Catalogue::Dns;

TEST(DnsCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 9u);
    EXPECT_EQ(C::checkItems().size(), 9u);
    // The size alone would still hold if one step were listed twice in place of another, hence the
    // separate check for distinct steps.
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

TEST(DnsCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CDnsResolverProcess_send_url_request_send_query, 0, "CDnsResolverProcess_send_url_request",
                "The DNS client sends a DNS query to the DNS server.", kOut, 7 },
            { &C::CDnsResolverProcess_send_url_request_not_resolved, 2,
                "CDnsResolverProcess_send_url_request",
                "The received DNS response does not contain a resolved IP address for the queried domain.",
                kIn, 7 },
            { &C::CDnsResolverProcess_send_url_request_receive_response, 4,
                "CDnsResolverProcess_send_url_request", "The DNS client receives a DNS response.", kIn, 7 },
            { &C::CDnsServerProcess_send_ip_notFound, 6, "CDnsServerProcess_send_ip_notFound",
                "The DNS server does not have a domain with this name. It sends back an empty response.",
                kOut, 7 },
            { &C::CDnsServerProcess_receive_query_received, 7, "CDnsServerProcess_receive_query",
                "The DNS server receives a DNS query.", kIn, 7 },
            { &C::CDnsServerProcess_receive_query_invalid, 8, "CDnsServerProcess_receive_query",
                "The received UDP segment is not a valid DNS query. The device drops the segment.", kIn, 7 },
        });
    // Counts over the whole list: three of the five steps with this name have a row above, so the
    // other two are covered here by name.
    EXPECT_EQ(named(C::steps(), "CDnsResolverProcess_send_url_request").size(), 5u);
}

// Keys differ from labels, one key holds a tab, two items have no key of their own.
TEST(DnsCatalogue, ItemsByteForByte)
{
    expectItems(C::checkItems(),
        {
            { &C::kItemDns, 0, "DNS", "DNS" },
            { &C::kItemHost, 1, nullptr, "Host [[HOST]]" },
            { &C::kItemIpHost, 2, "IP\tHost Header", "IP Host" },
            { &C::kItemIpNameServer, 3, "IP Name Server", "IP Name Server" },
            { &C::kItemIpDomainLookup, 4, "IP Domain Lookup", "IP Domain-Lookup" },
            { &C::kItemDnsServer, 5, "DNS", "DNS Server" },
            { &C::kItemDnsEnable, 6, "DNS Enable", "DNS Enable" },
            { &C::kItemDomainNames, 7, "Domain Names", "Domain Name" },
            { &C::kItemRecordName, 8, nullptr, "[[NAME]]" },
        });
    // Index 2 is the character right after "IP". A tab is easily turned into a space by an editor,
    // and the key would then no longer match.
    EXPECT_EQ(C::kItemIpHost.key().at(2), QChar(u'\t'));
    EXPECT_TRUE(C::kItemHost.key().isEmpty());
}

TEST(DnsCatalogue, ResolverAndServerRootsAreTwoItemsWithOneKey)
{
    // A search by the key "DNS" alone can't tell the resolver's item from the server's; the
    // address and the label do.
    EXPECT_NE(&C::kItemDns, &C::kItemDnsServer);
    EXPECT_EQ(C::kItemDns.key(), C::kItemDnsServer.key());
    EXPECT_NE(C::kItemDns.label(), C::kItemDnsServer.label());
}

} // namespace DnsSteps
