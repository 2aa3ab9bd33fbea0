#include "engine/catalogue/steps/Dns.h"

#include "AppStepRows.h"

using namespace AppSteps;
namespace C = Catalogue::Dns;

TEST(DnsCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 9u);
    EXPECT_EQ(C::checkItems().size(), 9u);
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

TEST(DnsCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CDnsResolverProcess_send_url_request_send_query, "CDnsResolverProcess_send_url_request",
                kOut, 7, "The DNS client sends a DNS query to the DNS server." },
            { &C::CDnsResolverProcess_send_url_request_not_resolved, "CDnsResolverProcess_send_url_request",
                kIn, 7,
                "The received DNS response does not contain a resolved IP address for the queried domain." },
            { &C::CDnsResolverProcess_send_url_request_receive_response,
                "CDnsResolverProcess_send_url_request", kIn, 7, "The DNS client receives a DNS response." },
            { &C::CDnsServerProcess_send_ip_notFound, "CDnsServerProcess_send_ip_notFound", kOut, 7,
                "The DNS server does not have a domain with this name. It sends back an empty response." },
            { &C::CDnsServerProcess_receive_query_received, "CDnsServerProcess_receive_query", kIn, 7,
                "The DNS server receives a DNS query." },
            { &C::CDnsServerProcess_receive_query_invalid, "CDnsServerProcess_receive_query", kIn, 7,
                "The received UDP segment is not a valid DNS query. The device drops the segment." },
        });
    EXPECT_EQ(named(C::steps(), "CDnsResolverProcess_send_url_request").size(), 5u);
}

// Keys differ from labels, one key holds a tab, two items have no key of their own.
TEST(DnsCatalogue, ItemsByteForByte)
{
    expectItems(C::checkItems(),
        {
            { &C::kItemDns, "DNS", "DNS" },
            { &C::kItemHost, nullptr, "Host [[HOST]]" },
            { &C::kItemIpHost, "IP\tHost Header", "IP Host" },
            { &C::kItemIpNameServer, "IP Name Server", "IP Name Server" },
            { &C::kItemIpDomainLookup, "IP Domain Lookup", "IP Domain-Lookup" },
            { &C::kItemDnsServer, "DNS", "DNS Server" },
            { &C::kItemDnsEnable, "DNS Enable", "DNS Enable" },
            { &C::kItemDomainNames, "Domain Names", "Domain Name" },
            { &C::kItemRecordName, nullptr, "[[NAME]]" },
        });
    EXPECT_EQ(C::kItemIpHost.key().at(2), QChar(u'\t'));
    EXPECT_TRUE(C::kItemHost.key().isEmpty());
}

TEST(DnsCatalogue, ResolverAndServerRootsAreTwoItemsWithOneKey)
{
    EXPECT_NE(&C::kItemDns, &C::kItemDnsServer);
    EXPECT_EQ(C::kItemDns.key(), C::kItemDnsServer.key());
    EXPECT_NE(C::kItemDns.label(), C::kItemDnsServer.label());
}
