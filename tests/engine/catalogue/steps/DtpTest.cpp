#include "engine/catalogue/steps/Dtp.h"
#include "engine/catalogue/steps/Vtp.h"

#include "AppStepRows.h"

#include <string>

using namespace AppSteps;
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
            { &C::CDtpProcess_no_react_to_dtp, "CDtpProcess_no_react_to_dtp", kIn, 2,
                "The receiving port is not participating in DTP. The device drops the frame." },
            { &C::CDtpProcess_more_than_one_neighbor, "CDtpProcess_more_than_one_neighbor", kIn, 2,
                "There are zero or more than one neighbors." },
            { &C::CDtpProcess_dtp_change_status_receive, "CDtpProcess_dtp_change_status", kIn, 2,
                "The device receives a DTP frame on the [[PORT_NAME]]." },
            { &C::CDtpProcess_dtp_change_status_trunk_to_access, "CDtpProcess_dtp_change_status", kIn, 2,
                "The device sets the status of [[PORT_NAME]] from trunk to access." },
            { &C::CDtpProcess_dtp_change_status_access_to_trunk, "CDtpProcess_dtp_change_status", kIn, 2,
                "The device sets the status of [[PORT_NAME]] from access to trunk." },
            { &C::CDtpProcess_dtp_change_status_domain_mismatch, "CDtpProcess_dtp_change_status", kIn, 2,
                "The received DTP frame has a different VTP domain. It drops the frame." },
            { &C::CDtpProcess_dtp_change_status_send, "CDtpProcess_dtp_change_status", kOut, 2,
                "The device sends out a DTP frame on [[PORT_NAME]]." },
        });
}

TEST(DtpCatalogue, SevenChangeStatusStepsWithSevenTexts)
{
    const auto change = named(C::steps(), "CDtpProcess_dtp_change_status");
    ASSERT_EQ(change.size(), 7u);
    EXPECT_EQ(distinctTexts(change), 7u);
    EXPECT_EQ(countDirection(change, kOut), 1u);
}

TEST(DtpCatalogue, GroupAddressTextIsVtps)
{
    EXPECT_EQ(std::string(C::kGroupAddressText), std::string(Catalogue::Vtp::kGroupAddressText));
    EXPECT_STREQ(C::kGroupAddressText, "0100.0CCC.CCCC");
}
