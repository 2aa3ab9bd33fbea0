/*
 * Holds the IP steps of a host to their expected totals, positions and sentences, then checks
 * which steps share a text entry. Outbound and inbound steps stand mixed in one list, so neither
 * the position nor the order within a pair tells the direction; each row states it.
 */
#include "engine/catalogue/steps/Ip.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace IpSteps {

using namespace Catalogue::Ip;
using namespace CatalogueTest;

TEST(HostIpSteps, FamilyAddsUp)
{
    // Twenty steps, seven inbound, on layers 2 and 3, without check items. The VLAN pair alone
    // spans both layers: outbound on 3, inbound on 2.
    expectShape(steps(), checkItems(), { 20, 7, { 2, 3 }, 0 });
}

TEST(HostIpSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CHostIp_no_active_vlan_int_out, 0, "CHostIp_no_active_vlan_int",
          "The device sends an ICMP protocol unreachable message back.", kOut, 3 },
        { &CHostIp_no_active_vlan_int_in, 1, "CHostIp_no_active_vlan_int",
          "The switch does not have an active VLAN interface. It drops the packet.", kIn, 2 },
        { &CHostIp_dhcp_port_check, 7, "CHostIp_dhcp_port_check",
          "The packet payload is a DHCP UDP segment. The device sets the source address to the zero IP address.", kOut, 3 },
        { &CHostIp_check_port_ip_send, 15, "CHostIp_check_port_ip_send",
          "The destination IP address matches the port's IP address.", kOut, 3 },
        { &CHostIp_check_port_ip_receive, 16, "CHostIp_check_port_ip_receive",
          "The destination IP address matches the port's IP address.", kIn, 3 },
        { &CHostIp_match_ip_broadcast, 18, "CHostIp_match_ip_broadcast",
          "The packet's destination IP address matches the device's IP address or the broadcast address. The device de-encapsulates the packet.", kIn, 3 },
        { &CHostIp_receive_dhcp_packet, 19, "CHostIp_receive_dhcp_packet",
          "The packet's destination IP address matches the device's IP address or the broadcast address. The device de-encapsulates the packet.", kIn, 3 },
    });
    // clang-format on
}

TEST(HostIpSteps, StepsWithTheSameSentenceShareItsEntry)
{
    // These compare the entries themselves. Giving one step of a pair its own copy of the sentence
    // fails here, although the table above would still match.
    EXPECT_EQ(CHostIp_check_port_ip_send.getText(), CHostIp_check_port_ip_receive.getText());
    EXPECT_EQ(CHostIp_match_ip_broadcast.getText(), CHostIp_receive_dhcp_packet.getText());
    // One name does not imply one text: both steps are called CHostIp_no_active_vlan_int, but
    // outbound tells of the ICMP message and inbound of the drop.
    EXPECT_NE(CHostIp_no_active_vlan_int_out.getText(), CHostIp_no_active_vlan_int_in.getText());
}

} // namespace IpSteps
