/*
 * Checks the DTP catalogue, which has ten layer 2 steps and no check items. Most rows concern one
 * shared step name whose members differ by text, so a separate test counts that group as a whole.
 * The last test ties the group address text to the one in the VTP catalogue.
 */
#include "engine/catalogue/steps/Dtp.h"
#include "engine/catalogue/steps/Vtp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <string>

namespace DtpSteps {

using namespace CatalogueTest;
namespace C = Catalogue::Dtp;

TEST(DtpCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 10u);
    EXPECT_TRUE(C::checkItems().empty());
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 2));
}

TEST(DtpCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CDtpProcess_no_react_to_dtp, 0, "CDtpProcess_no_react_to_dtp",
                "The receiving port is not participating in DTP. The device drops the frame.", kIn, 2 },
            { &C::CDtpProcess_more_than_one_neighbor, 2, "CDtpProcess_more_than_one_neighbor",
                "There are zero or more than one neighbors.", kIn, 2 },
            { &C::CDtpProcess_dtp_change_status_receive, 3, "CDtpProcess_dtp_change_status",
                "The device receives a DTP frame on the [[PORT_NAME]].", kIn, 2 },
            { &C::CDtpProcess_dtp_change_status_trunk_to_access, 5, "CDtpProcess_dtp_change_status",
                "The device sets the status of [[PORT_NAME]] from trunk to access.", kIn, 2 },
            { &C::CDtpProcess_dtp_change_status_access_to_trunk, 6, "CDtpProcess_dtp_change_status",
                "The device sets the status of [[PORT_NAME]] from access to trunk.", kIn, 2 },
            { &C::CDtpProcess_dtp_change_status_domain_mismatch, 7, "CDtpProcess_dtp_change_status",
                "The received DTP frame has a different VTP domain. It drops the frame.", kIn, 2 },
            { &C::CDtpProcess_dtp_change_status_send, 9, "CDtpProcess_dtp_change_status",
                "The device sends out a DTP frame on [[PORT_NAME]].", kOut, 2 },
        });
}

TEST(DtpCatalogue, SevenChangeStatusStepsWithSevenTexts)
{
    const auto change = named(C::steps(), "CDtpProcess_dtp_change_status");
    // Stops the test here on a wrong size, since the counts below mean something only for the full
    // group of seven.
    ASSERT_EQ(change.size(), 7u);
    EXPECT_EQ(distinctTexts(change), 7u);
    // The sending step at index 9 is the one outbound member, so the two members without a row
    // must be inbound.
    EXPECT_EQ(countDirection(change, kOut), 1u);
}

TEST(DtpCatalogue, GroupAddressTextIsVtps)
{
    // Wrapping both in std::string compares characters, not pointers. The literal check after it
    // catches a change made to both constants at once.
    EXPECT_EQ(std::string(C::kGroupAddressText), std::string(Catalogue::Vtp::kGroupAddressText));
    EXPECT_STREQ(C::kGroupAddressText, "0100.0CCC.CCCC");
}

} // namespace DtpSteps
