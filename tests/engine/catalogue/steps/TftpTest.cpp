#include "engine/catalogue/steps/Tftp.h"

#include "AppStepRows.h"

using namespace AppSteps;
namespace C = Catalogue::Tftp;

TEST(TftpCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 19u);
    EXPECT_EQ(C::checkItems().size(), 2u);
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

TEST(TftpCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CTftpClient_start_read, "CTftpClient_start_read", kOut, 7,
                "The TFTP client starts a read session with the TFTP server." },
            { &C::CTftpServer_resend_file_request_invalid, "CTftpServer_resend_file_request", kIn, 7,
                "The received UDP segment is not a valid TFTP request. The device drops the segment." },
            { &C::CTftpServer_resend_file_request_not_found, "CTftpServer_resend_file_request", kOut, 7,
                "The TFTP server does not have the requested file. It sends back a TFTP error message to the "
                "TFTP client." },
            { &C::CTftpServer_resend_file_request_sending, "CTftpServer_resend_file_request", kOut, 7,
                "The TFTP server has the requested file. It starts sending the file to the TFTP client." },
            { &C::CTftpSession_last_segment, "CTftpSession", kIn, 7,
                "The TFTP segment is the last one of the session." },
            { &C::CTftpSession_send_data_in, "CTftpSession", kIn, 7,
                "The device sends a TFTP DATA segment." },
            { &C::CTftpSession_unexpected_request, "CTftpSession", kIn, 7,
                "The device receives a TFTP request, but it is not expecting one. It drops the segment." },
            { &C::CTftpSession_timeout_resend, "CTftpSession", kOut, 7,
                "The device times out waiting for a TFTP reply. It resends the previous segment." },
            { &C::CTftpSession_send_data_out, "CTftpSession", kOut, 7,
                "The device sends a TFTP DATA segment." },
            { &C::CTftpSession_send_request, "CTftpSession", kOut, 7,
                "The TFTP client sends a TFTP request to the TFTP server." },
        });
}

TEST(TftpCatalogue, ElevenSessionStepsSevenInFourOut)
{
    const auto session = named(C::steps(), "CTftpSession");
    ASSERT_EQ(session.size(), 11u);
    EXPECT_EQ(countDirection(session, kIn), 7u);
    EXPECT_EQ(countDirection(session, kOut), 4u);
    EXPECT_EQ(distinctTexts(session), 10u);
    EXPECT_EQ(named(C::steps(), "CTftpServer_resend_file_request").size(), 6u);
}

TEST(TftpCatalogue, DataSegmentStepsAreTwoObjectsOnOneEntry)
{
    EXPECT_NE(&C::CTftpSession_send_data_in, &C::CTftpSession_send_data_out);
    EXPECT_EQ(C::CTftpSession_send_data_in.getText(), C::CTftpSession_send_data_out.getText());
}

TEST(TftpCatalogue, ServerItemsKeyDiffersFromLabel)
{
    expectItems(C::checkItems(),
        {
            { &C::kItemTftp, "TFTP", "TFTP Server" },
            { &C::kItemTftpEnable, "TFTP Enable", "TFTP Enable" },
        });
}
