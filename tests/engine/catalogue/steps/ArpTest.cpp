#include "engine/catalogue/steps/Arp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>
#include <memory>

namespace ArpSteps {

using namespace Catalogue::Arp;
using namespace CatalogueTest;

TEST(ArpSteps, FamilyAddsUp)
{
    expectShape(steps(), checkItems(), { 35, 22, { 2 }, 0 });
}

TEST(ArpSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CArpLookUp_broadcast, 0, "CArpLookUp_broadcast",
          "The next-hop IP address is broadcast. The ARP process sets the frame's destination MAC address to the broadcast MAC address.", kOut, 2 },
        { &CArpLookUp_not_found_drop, 3, "CArpLookUp_not_found_drop",
          "The next-hop IP address is not in the ARP table. The ARP process tries to send an ARP request for that IP address and drops this packet.", kOut, 2 },
        { &CArpLookUp_not_found_buffer, 4, "CArpLookUp_not_found_buffer",
          "The next-hop IP address is not in the ARP table. The ARP process tries to send an ARP request for that IP address and buffers this packet.", kOut, 2 },
        { &CArpProcess_active_vlan_int_down, 6, "CArpProcess_active_vlan_int_down",
          "The active VLAN interface is not up. The ARP process ignores the frame.", kIn, 2 },
        { &CArpProcess_replying, 20, "CArpProcess_replying",
          "The ARP process replies to the request with the receiving port's MAC address.", kOut, 2 },
        { &CArpProcess_arp_broadcast_reply, 27, "CArpProcess_arp_broadcast_reply",
          "The [[DEVICE_TYPE]] broadcasts a gratuitous ARP of its own IP and MAC address. ", kOut, 2 },
        { &CArpProcess_arp_source_in_table, 32, "CArpProcess_arp_source_in_table",
          "The source IP address is in the ARP table. The ARP process updates the ARP table with received information.", kIn, 2 },
        { &CArpProcess_drop_buffered, 34, "CArpProcess_drop_buffered",
          "The ARP request times out. The ARP process drops this buffered packet.", kOut, 2 },
    });
    // clang-format on
}

TEST(ArpSteps, GratuitousAnnouncementNamesTheDeviceTypeAndKeepsItsTrailingBlank)
{
    std::unique_ptr<Traffic::CDecision> decision(CArpProcess_arp_broadcast_reply.createDecision());
    decision->addReplacement("[[DEVICE_TYPE]]", "Router");
    EXPECT_EQ(decision->getText().toStdString(),
        "The Router broadcasts a gratuitous ARP of its own IP and MAC address. ");
}

} // namespace ArpSteps
