/*
 * Checks the VTP steps, their check items and the group address text. The family is first measured
 * as a whole, by size, layer and column, and then sampled by rows that include both ends of the
 * list. A step added or moved shifts the positions after it, so the rows and the counts have to be
 * kept in step with the catalogue's order.
 */
#include "engine/catalogue/steps/Vtp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <cstring>

namespace VtpSteps {

using namespace CatalogueTest;
namespace C = Catalogue::Vtp;

TEST(VtpCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 32u);
    EXPECT_EQ(C::checkItems().size(), 5u);
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 2));
    // The direction is a bool, so 8 outbound steps out of 32 leave 24 inbound.
    EXPECT_EQ(countDirection(C::steps(), kOut), 8u);
}

TEST(VtpCatalogue, StepsByteForByte)
{
    // The column follows the catalogue and not the verb: position 21 says that the process sends
    // advertisements, yet it is an inbound step. Adjacent string literals join without a
    // separator, so the blank at the end of each broken line is part of the text.
    expectSteps(C::steps(),
        {
            { &C::CVtpProcess_add_subset_to_buffer, 0, "CVtpProcess_add_subset_to_buffer",
                "The Subset Advertisement is added to the buffer of expected received Subset "
                "Advertisements.",
                kIn, 2 },
            { &C::CVtpProcess_config_change, 2, "CVtpProcess_config_change",
                "The VTP process detects VTP configuration.", kOut, 2 },
            { &C::CVtpProcess_last_subset, 6, "CVtpProcess_last_subset",
                "The Subset Advertisement is the last expecting Subset Advertisement. The VTP process "
                "updates the VLAN database.",
                kIn, 2 },
            { &C::CVtpProcess_receive_vtp_frame, 19, "CVtpProcess_receive_vtp_frame",
                "The VTP process receives a VTP frame on [[PORT_NAME]].", kIn, 2 },
            { &C::CVtpProcess_send_about_update, 21, "CVtpProcess_send_about_update",
                "The VTP process sends out a Summary Advertisement and Subset Advertisements regarding the "
                "new updates.",
                kIn, 2 },
            { &C::CVtpProcess_vlan_change, 28, "CVtpProcess_vlan_change",
                "The VTP process detects a VLAN change.", kOut, 2 },
            { &C::CVtpProcess_wrong_config_in_subset, 29, "CVtpProcess_wrong_config_in_subset",
                "The Subset Advertisement contains a different config revision as expected. The VTP "
                "process drops the frame.",
                kIn, 2 },
            { &C::CVtpProcess_exceed_max_vlans, 31, "CVtpProcess_exceed_max_vlans",
                "The number of VLANs contained in the Subset Advertisement exceeds the maximum number of "
                "VLANs supported on this device. The VTP process changes to Transparent mode.",
                kIn, 2 },
        });
    EXPECT_EQ(C::steps().front(), &C::CVtpProcess_add_subset_to_buffer);
    // With 32 steps the last index is 31, so this agrees with the final row; a step appended after
    // it would fail here and in the count.
    EXPECT_EQ(C::steps().back(), &C::CVtpProcess_exceed_max_vlans);
}

TEST(VtpCatalogue, ItemsByteForByte)
{
    // All five items have rows, and key and label are the same string in each, so either one
    // drifting from the other is caught.
    expectItems(C::checkItems(),
        {
            { &C::kItemVtp, 0, "VTP", "VTP" },
            { &C::kItemDomainName, 1, "Domain Name", "Domain Name" },
            { &C::kItemVtpMode, 2, "VTP Mode", "VTP Mode" },
            { &C::kItemVtpPassword, 3, "VTP Password", "VTP Password" },
            { &C::kItemVtpVersion, 4, "VTP Version", "VTP Version" },
        });
}

TEST(VtpCatalogue, GroupAddressText)
{
    // The comparison is case-sensitive: the text uses capital letters, unlike the lower-case STP
    // group address.
    EXPECT_STREQ(C::kGroupAddressText, "0100.0CCC.CCCC");
}

} // namespace VtpSteps
