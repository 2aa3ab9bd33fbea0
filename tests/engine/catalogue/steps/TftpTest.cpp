/*
 * Checks the TFTP steps and the two server items. Many steps share a name, so besides the usual
 * rows the file filters them by name and checks how each group splits into columns and texts. One
 * pair of steps is then compared directly, as it shares a text entry while remaining two objects.
 */
#include "engine/catalogue/steps/Tftp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace TftpSteps {

using namespace CatalogueTest;
namespace C = Catalogue::Tftp;

TEST(TftpCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 19u);
    EXPECT_EQ(C::checkItems().size(), 2u);
    expectDistinctSteps(C::steps());
    // expectDistinctSteps lets any layer from 1 to 7 through; this narrows it to 7.
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

TEST(TftpCatalogue, StepsByteForByte)
{
    // The endings _invalid, _not_found and _sending belong to the constants and not to the stored
    // names: positions 2, 5 and 7 all return "CTftpServer_resend_file_request". Renaming a
    // constant therefore must not change the expected name.
    expectSteps(C::steps(),
        {
            { &C::CTftpClient_start_read, 0, "CTftpClient_start_read",
                "The TFTP client starts a read session with the TFTP server.", kOut, 7 },
            { &C::CTftpServer_resend_file_request_invalid, 2, "CTftpServer_resend_file_request",
                "The received UDP segment is not a valid TFTP request. The device drops the segment.", kIn,
                7 },
            { &C::CTftpServer_resend_file_request_not_found, 5, "CTftpServer_resend_file_request",
                "The TFTP server does not have the requested file. It sends back a TFTP error message to the "
                "TFTP client.",
                kOut, 7 },
            { &C::CTftpServer_resend_file_request_sending, 7, "CTftpServer_resend_file_request",
                "The TFTP server has the requested file. It starts sending the file to the TFTP client.",
                kOut, 7 },
            { &C::CTftpSession_last_segment, 8, "CTftpSession",
                "The TFTP segment is the last one of the session.", kIn, 7 },
            { &C::CTftpSession_send_data_in, 11, "CTftpSession", "The device sends a TFTP DATA segment.", kIn,
                7 },
            { &C::CTftpSession_unexpected_request, 14, "CTftpSession",
                "The device receives a TFTP request, but it is not expecting one. It drops the segment.", kIn,
                7 },
            { &C::CTftpSession_timeout_resend, 15, "CTftpSession",
                "The device times out waiting for a TFTP reply. It resends the previous segment.", kOut, 7 },
            { &C::CTftpSession_send_data_out, 17, "CTftpSession", "The device sends a TFTP DATA segment.",
                kOut, 7 },
            { &C::CTftpSession_send_request, 18, "CTftpSession",
                "The TFTP client sends a TFTP request to the TFTP server.", kOut, 7 },
        });
}

TEST(TftpCatalogue, ElevenSessionStepsSevenInFourOut)
{
    // The match is on the full name, so steps named "CTftpServer_resend_file_request" are left
    // out.
    const auto session = named(C::steps(), "CTftpSession");
    ASSERT_EQ(session.size(), 11u);
    EXPECT_EQ(countDirection(session, kIn), 7u);
    EXPECT_EQ(countDirection(session, kOut), 4u);
    // Eleven steps give ten texts because the inbound and outbound data steps, positions 11 and
    // 17, share theirs; the other nine all differ.
    EXPECT_EQ(distinctTexts(session), 10u);
    // Together with the 11 session steps this accounts for 17 of the 19, leaving two with other
    // names.
    EXPECT_EQ(named(C::steps(), "CTftpServer_resend_file_request").size(), 6u);
}

TEST(TftpCatalogue, DataSegmentStepsAreTwoObjectsOnOneEntry)
{
    EXPECT_NE(&C::CTftpSession_send_data_in, &C::CTftpSession_send_data_out);
    // Compares the entries' addresses, which is stricter than the equal wording that distinctTexts
    // looks for.
    EXPECT_EQ(C::CTftpSession_send_data_in.getText(), C::CTftpSession_send_data_out.getText());
}

TEST(TftpCatalogue, ServerItemsKeyDiffersFromLabel)
{
    // The first item is keyed "TFTP" but labelled "TFTP Server", so changing the label must leave
    // the key alone; the second uses one string for both.
    expectItems(C::checkItems(),
        {
            { &C::kItemTftp, 0, "TFTP", "TFTP Server" },
            { &C::kItemTftpEnable, 1, "TFTP Enable", "TFTP Enable" },
        });
}

} // namespace TftpSteps
