/*
 * Checks the DHCP catalogue: 28 client and server steps on layer 7 and 11 check items. Step rows
 * pair a constant with its index, name, exact text, direction and layer, and are a sample of the
 * list; the item rows cover the full list. Both kinds go through the shared helpers in
 * CatalogueTest, so a step inserted in the middle shifts the indices of the rows after it. Two DNS
 * items that look alike are also compared with each other directly.
 */
#include "engine/catalogue/steps/Dhcp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace DhcpSteps {

using namespace Catalogue::Dhcp;

namespace
{

// Taken from the node class, so the rows follow its values. Direction is stored per step and can't
// be worked out from the text: two steps that drop a packet, at 14 and 27, have different
// directions.
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(DhcpCatalogue, HoldsEveryStepOnLayerSeven)
{
    // The totals match the last indices in the rows below: step 27 makes 28 steps and item 10
    // makes 11 items.
    CatalogueTest::expectShape(steps(), checkItems(), 28, 11, 21, 7);
    // No step text needs a value filled in. The pool's [[NAME]] belongs to an item label, which
    // this check does not look at.
    EXPECT_TRUE(CatalogueTest::placeholdersOf(steps()).empty());
}

TEST(DhcpCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CDhcpClientProcess_dhcp_packet, 0, "CDhcpClientProcess_dhcp_packet",
            "The packet is a DHCP packet. The DHCP client processes it.", kIn, 7 },
        { &CDhcpClientProcess_bad_dhcp_packet, 3, "CDhcpClientProcess_bad_dhcp_packet",
            "The DHCP client does not accept DHCP packets other than Offer or Ack. The client drops the packet.", kIn, 7 },
        { &CDhcpClientProcess_send_request, 8, "CDhcpClientProcess_send_request",
            "The DHCP client receives an Offer packet, constructs and sends out a Request packet.", kOut, 7 },
        { &CDhcpClientProcess_set_ip, 9, "CDhcpClientProcess_set_ip",
            "The DHCP client receives an Ack packet and sets its IP address configuration.", kIn, 7 },
        { &CDhcpServerProcess_dhcp_packet, 10, "CDhcpServerProcess_dhcp_packet",
            "The packet is a DHCP packet. The DHCP server processes it.", kIn, 7 },
        { &CDhcpServerProcess_bad_dhcp_packet, 14, "CDhcpServerProcess_bad_dhcp_packet",
            "The DHCP server does not accept DHCP packets other than Discover, Request, or Release. The server drops the packet.", kIn, 7 },
        { &CDhcpServerProcess_bind_request, 16, "CDhcpServerProcess_bind_request",
            "The DHCP server binds the requested IP address from the pool to the host's MAC address.", kIn, 7 },
        { &CDhcpServerProcess_not_dhcp, 22, "CDhcpServerProcess_not_dhcp",
            "The packet is not a DHCP packet. The DHCP process drops it.", kIn, 7 },
        { &CDhcpServerProcess_send_ack, 24, "CDhcpServerProcess_send_ack",
            "The DHCP server sends out an Ack packet to host.", kOut, 7 },
        { &CDhcpServerProcess_requested_ip_not_available, 27, "CDhcpServerProcess_requested_ip_not_available",
            "The requested IP address is not available. The DHCP server drops the packet.", kOut, 7 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

// "Max Users" shows "Max User"; the pool's "DNS Server" and the server's "DNS Server IP" are two keys with
// two labels. The pool item has no key constant: its key is the pool's name.
TEST(DhcpCatalogue, ItemsKeepTheirKeysAndLabels)
{
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemPool, 0, nullptr, "Pool [[NAME]]" },
        { &itemPoolDnsServer, 1, "DNS Server", "DNS server IP" },
        { &itemPoolIps, 2, "IPs", "Pool IPs" },
        { &itemDhcp, 3, "DHCP", "DHCP Server" },
        { &itemPools, 4, "Pools", "Pools" },
        { &itemExcludedAddresses, 5, "Excluded Addresses", "Excluded Addresses" },
        { &itemDhcpEnable, 6, "DHCP Enable", "DHCP Enable" },
        { &itemStartIpAddress, 7, "Start IP address", "Start IP address" },
        { &itemMaxUsers, 8, "Max Users", "Max User" },
        { &itemDefaultGateway, 9, "Default Gateway", "Default Gateway" },
        { &itemDnsServerIp, 10, "DNS Server IP", "DNS Server IP" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
    // The two labels, "DNS server IP" and "DNS Server IP", differ in the case of one letter, so
    // merging them as duplicates would change what one item shows.
    EXPECT_NE(itemPoolDnsServer.key(), itemDnsServerIp.key());
    EXPECT_NE(itemPoolDnsServer.labelEntry(), itemDnsServerIp.labelEntry());
}

} // namespace DhcpSteps
