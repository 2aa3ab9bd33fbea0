#include "engine/catalogue/steps/Vtp.h"

#include "AppStepRows.h"

#include <cstring>

using namespace AppSteps;
namespace C = Catalogue::Vtp;

TEST(VtpCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 32u);
    EXPECT_EQ(C::checkItems().size(), 5u);
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 2));
    EXPECT_EQ(countDirection(C::steps(), kOut), 8u);
}

TEST(VtpCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CVtpProcess_add_subset_to_buffer, "CVtpProcess_add_subset_to_buffer", kIn, 2,
                "The Subset Advertisement is added to the buffer of expected received Subset "
                "Advertisements." },
            { &C::CVtpProcess_config_change, "CVtpProcess_config_change", kOut, 2,
                "The VTP process detects VTP configuration." },
            { &C::CVtpProcess_last_subset, "CVtpProcess_last_subset", kIn, 2,
                "The Subset Advertisement is the last expecting Subset Advertisement. The VTP process "
                "updates the VLAN database." },
            { &C::CVtpProcess_receive_vtp_frame, "CVtpProcess_receive_vtp_frame", kIn, 2,
                "The VTP process receives a VTP frame on [[PORT_NAME]]." },
            { &C::CVtpProcess_send_about_update, "CVtpProcess_send_about_update", kIn, 2,
                "The VTP process sends out a Summary Advertisement and Subset Advertisements regarding the "
                "new updates." },
            { &C::CVtpProcess_vlan_change, "CVtpProcess_vlan_change", kOut, 2,
                "The VTP process detects a VLAN change." },
            { &C::CVtpProcess_wrong_config_in_subset, "CVtpProcess_wrong_config_in_subset", kIn, 2,
                "The Subset Advertisement contains a different config revision as expected. The VTP "
                "process drops the frame." },
            { &C::CVtpProcess_exceed_max_vlans, "CVtpProcess_exceed_max_vlans", kIn, 2,
                "The number of VLANs contained in the Subset Advertisement exceeds the maximum number of "
                "VLANs supported on this device. The VTP process changes to Transparent mode." },
        });
    EXPECT_EQ(C::steps().front(), &C::CVtpProcess_add_subset_to_buffer);
    EXPECT_EQ(C::steps().back(), &C::CVtpProcess_exceed_max_vlans);
}

TEST(VtpCatalogue, ItemsByteForByte)
{
    expectItems(C::checkItems(),
        {
            { &C::kItemVtp, "VTP", "VTP" },
            { &C::kItemDomainName, "Domain Name", "Domain Name" },
            { &C::kItemVtpMode, "VTP Mode", "VTP Mode" },
            { &C::kItemVtpPassword, "VTP Password", "VTP Password" },
            { &C::kItemVtpVersion, "VTP Version", "VTP Version" },
        });
}

TEST(VtpCatalogue, GroupAddressText)
{
    EXPECT_STREQ(C::kGroupAddressText, "0100.0CCC.CCCC");
}
