/*
 * Checks the STP steps and check items against fixed expectations: first the totals of the whole
 * family, then selected steps in full, then the items and the group address. The totals cover
 * steps that have no row of their own, so a changed catalogue usually needs both the counts and
 * the positions updated.
 */
#include "engine/catalogue/steps/Stp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace StpSteps {

using namespace Catalogue::Stp;
using namespace CatalogueTest;

TEST(StpSteps, FamilyAddsUp)
{
    // The braces read steps, inbound, layers, items: 20 steps, of which 12 are inbound and so 8
    // outbound, all on layer 2, and 3 items.
    expectShape(steps(), checkItems(), { 20, 12, { 2 }, 3 });
}

// Positions 12 and 13 carry the same name, so the constant's address and the text tell them apart.
// The column cannot be guessed from the wording: the reply at position 9 is sent, yet stands in
// the inbound column.
TEST(StpSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CStpMainProcess_receive_mismatch_vlan, 0, "CStpMainProcess_receive_mismatch_vlan",
          "The receiving port does not belong to the VLAN specified in the STP frame.", kIn, 2 },
        { &CStpProcess_receive_config_bpdu, 5, "CStpProcess_receive_config_bpdu",
          "The BDPU is a Configuration BPDU.", kIn, 2 },
        { &CStpProcess_receive_inferior_bpdu, 8, "CStpProcess_receive_inferior_bpdu",
          "The received BDPU does not have superior information.", kIn, 2 },
        { &CStpProcess_send_reply_config_bpdu, 9, "CStpProcess_send_reply_config_bpdu",
          "The port is a designated port; the STP process sends the Configuration BPDU through that port.", kIn, 2 },
        { &CStpProcess_send_message_age_timeout_designated, 12, "CStpProcess_send_message_age_timeout",
          "The message age timer timed out, the port becomes designated port.", kOut, 2 },
        { &CStpProcess_send_message_age_timeout_new_root, 13, "CStpProcess_send_message_age_timeout",
          "The bridge is the new root.", kOut, 2 },
        { &CStpProcess_receive_topology_change_ack_flag_set, 17, "CStpProcess_receive_topology_change_ack_flag_set",
          "Topology Change Acknowledgement flag is set.", kIn, 2 },
        { &CStpProcess_send_holdtime_in_effect, 19, "CStpProcess_send_holdtime_in_effect",
          "Hold Timer is in effect on [[PORT_NAME]], transmission is cancelled.", kOut, 2 },
    });
    // clang-format on
}

TEST(StpSteps, CheckItemsKeepTheirKeysAndLabels)
{
    expectItems(checkItems(),
        {
            { &kStpItem, 0, "STP", "STP" },
            { &kVlanItem, 1, "VLAN", "VLANs" },
            { &kPriorityItem, 2, "Priority", "Priority" },
        });
}

TEST(StpSteps, GroupAddressIsKeptAsItsText)
{
    // Compares characters and not pointers, and case counts, so the "c" must stay lower case.
    EXPECT_STREQ(kGroupAddress, "0180.c200.0000");
}

} // namespace StpSteps
