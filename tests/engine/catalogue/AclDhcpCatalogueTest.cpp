/*
 * Pins the ACL and DHCP entries to literal expected values. The sizes of the lists are fixed
 * first. Then tables of rows pair a constant with its index and texts, and the Rows helpers
 * compare each row with the list entry at that index. The step tables are samples, while the item
 * tables cover both item lists completely. A last path goes from a step through a decision to the
 * finished sentence.
 */
#include "engine/catalogue/steps/Acl.h"
#include "engine/catalogue/steps/Dhcp.h"

#include "tests/engine/catalogue/CatalogueRows.h"

#include <memory>
#include <string>

using namespace Catalogue;

namespace {

// The direction is a plain bool, so a row with the wrong one still compiles and shows up only when
// the helper compares getDirection().
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(AclDhcpCatalogue, CountsOfStepsAndItems)
{
    // Exact sizes back up the row tables, which address steps by index. A step appended at the end
    // would shift no row and so would go unnoticed there. The last rows sit at size minus one: 10
    // for ACL and 27 for DHCP.
    EXPECT_EQ(Acl::steps().size(), 11u);
    EXPECT_EQ(Dhcp::steps().size(), 28u);
    EXPECT_EQ(Acl::steps().size() + Dhcp::steps().size(), 39u);

    EXPECT_EQ(Acl::checkItems().size(), 1u);
    EXPECT_EQ(Dhcp::checkItems().size(), 11u);

    // This pass visits every step, including those without a row below: distinct pointers, a text
    // that is not empty and a layer from 1 to 7.
    Rows::expectWellFormed(Acl::steps());
    Rows::expectWellFormed(Dhcp::steps());
}

// Six of the eleven steps are spelled out. Texts are compared byte for byte, so trimming the blank
// at index 1 or adding one at index 6 fails that row.
TEST(AclDhcpCatalogue, AclSteps)
{
    // The inbound "not found" text ends in a blank, its outbound twin does not.
    // clang-format off
    Rows::expectStepRows(Acl::steps(), {
        {&Acl::stepAclProcessHasInAcl, 0, "CAclProcess_has_in_acl",
         "The receiving port has an inbound traffic access-list with an ID of [[ACL_ID]]. The router checks the packet against the access-list.",
         kIn, 3},
        {&Acl::stepAclProcessAclNotFoundIn, 1, "CAclProcess_acl_not_found_in",
         "The access-list with an ID of [[ACL_ID]] is not found or empty. The router permits the packet. ",
         kIn, 3},
        {&Acl::stepAclProcessHasNoAclOut, 5, "CAclProcess_has_no_acl_out",
         "The outgoing port has an outbound traffic access-list with an ID of [[ACL_ID]]. The router checks the packet against the access-list.",
         kOut, 3},
        {&Acl::stepAclProcessAclNotFoundOut, 6, "CAclProcess_acl_not_found_out",
         "The access-list with an ID of [[ACL_ID]] is not found or empty. The router permits the packet.",
         kOut, 3},
        {&Acl::stepAclProcessPacketIsDeniedOut, 8, "CAclProcess_packet_is_denied_out",
         "The packet matches the criteria of the following statement: [[STATEMENT]]. The packet is denied and dropped.",
         kOut, 3},
        {&Acl::stepAclProcessLocallyGeneratedPacket, 10, "CAclProcess_locally_generated_packet",
         "The outgoing port has an outbound traffic access-list with an ID of [[ACL_ID]]. But the packet is locally generated. The router permits the packet without checking against the access-list.",
         kOut, 3},
    });
    // clang-format on
}

// Nine of the 28 steps are spelled out, all on layer 7. The direction cannot be read off the
// wording: the steps at 14 and 27 both drop the packet, yet the first is kIn and the second kOut.
// An index past the end stops the helper, so the rows after it are not checked.
TEST(AclDhcpCatalogue, DhcpSteps)
{
    // clang-format off
    Rows::expectStepRows(Dhcp::steps(), {
        {&Dhcp::stepDhcpClientProcessDhcpPacket, 0, "CDhcpClientProcess_dhcp_packet",
         "The packet is a DHCP packet. The DHCP client processes it.",
         kIn, 7},
        {&Dhcp::stepDhcpClientProcessSendRequest, 8, "CDhcpClientProcess_send_request",
         "The DHCP client receives an Offer packet, constructs and sends out a Request packet.",
         kOut, 7},
        {&Dhcp::stepDhcpClientProcessSetIp, 9, "CDhcpClientProcess_set_ip",
         "The DHCP client receives an Ack packet and sets its IP address configuration.",
         kIn, 7},
        {&Dhcp::stepDhcpServerProcessDhcpPacket, 10, "CDhcpServerProcess_dhcp_packet",
         "The packet is a DHCP packet. The DHCP server processes it.",
         kIn, 7},
        {&Dhcp::stepDhcpServerProcessBadDhcpPacket, 14, "CDhcpServerProcess_bad_dhcp_packet",
         "The DHCP server does not accept DHCP packets other than Discover, Request, or Release. The server drops the packet.",
         kIn, 7},
        {&Dhcp::stepDhcpServerProcessBindRequest, 16, "CDhcpServerProcess_bind_request",
         "The DHCP server binds the requested IP address from the pool to the host's MAC address.",
         kIn, 7},
        {&Dhcp::stepDhcpServerProcessNotDhcp, 22, "CDhcpServerProcess_not_dhcp",
         "The packet is not a DHCP packet. The DHCP process drops it.",
         kIn, 7},
        {&Dhcp::stepDhcpServerProcessSendAck, 24, "CDhcpServerProcess_send_ack",
         "The DHCP server sends out an Ack packet to host.",
         kOut, 7},
        {&Dhcp::stepDhcpServerProcessRequestedIpNotAvailable, 27, "CDhcpServerProcess_requested_ip_not_available",
         "The requested IP address is not available. The DHCP server drops the packet.",
         kOut, 7},
    });
    // clang-format on
}

TEST(AclDhcpCatalogue, AclIdIsShownAsConfigured)
{
    // The decision comes back as a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<Traffic::CDecision> decision(Acl::stepAclProcessAclNotFoundIn.createDecision());
    // The token is given with its brackets, because the whole of [[ACL_ID]] has to vanish from the
    // sentence.
    decision->addReplacement("[[ACL_ID]]", "101");
    // The blank at the end of the inbound text must survive the replacement too.
    EXPECT_EQ(decision->getText().toStdString(),
        std::string(
            "The access-list with an ID of 101 is not found or empty. The router permits the packet. "));
}

// Indexes 0 to 10 cover all eleven DHCP items. The pool item has a null key, for which the helper
// expects key() to be empty, and its label keeps [[NAME]] unfilled because no decision is
// involved.
TEST(AclDhcpCatalogue, CheckItems)
{
    Rows::expectItemRows(Acl::checkItems(),
        {
            { &Acl::itemAcl, 0, "ACL", "ACL" },
        });
    // "Max Users" shows "Max User"; the pool's "DNS Server" and the server's "DNS Server IP" are two keys.
    Rows::expectItemRows(Dhcp::checkItems(),
        {
            { &Dhcp::itemPool, 0, nullptr, "Pool [[NAME]]" },
            { &Dhcp::itemPoolDnsServer, 1, "DNS Server", "DNS server IP" },
            { &Dhcp::itemPoolIps, 2, "IPs", "Pool IPs" },
            { &Dhcp::itemDhcp, 3, "DHCP", "DHCP Server" },
            { &Dhcp::itemPools, 4, "Pools", "Pools" },
            { &Dhcp::itemExcludedAddresses, 5, "Excluded Addresses", "Excluded Addresses" },
            { &Dhcp::itemDhcpEnable, 6, "DHCP Enable", "DHCP Enable" },
            { &Dhcp::itemStartIpAddress, 7, "Start IP address", "Start IP address" },
            { &Dhcp::itemMaxUsers, 8, "Max Users", "Max User" },
            { &Dhcp::itemDefaultGateway, 9, "Default Gateway", "Default Gateway" },
            { &Dhcp::itemDnsServerIp, 10, "DNS Server IP", "DNS Server IP" },
        });
    EXPECT_NE(Dhcp::itemPoolDnsServer.key(), Dhcp::itemDnsServerIp.key());
    // The two labels differ only in the case of one letter, "DNS server IP" against "DNS Server
    // IP", so the translation table has to tell case apart to give them separate entries.
    EXPECT_NE(Dhcp::itemPoolDnsServer.labelEntry(), Dhcp::itemDnsServerIp.labelEntry());
}
