/*
 * Checks the PPP family, in which the CHAP, PAP, phone signaling and PPP process steps follow one
 * another in one list. After the totals come selected rows in full, then two properties that
 * single rows do not show: the authentication steps form an unbroken inbound run with no repeated
 * sentence, and the two port-down steps share one text entry. The alias C keeps the catalogue's
 * names qualified, apart from the test helpers that are imported whole.
 */
#include "engine/catalogue/steps/Ppp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace PppSteps {

using namespace CatalogueTest;
namespace C = Catalogue::Ppp;

TEST(PppCatalogue, CountsOfStepsAndItems)
{
    // Positions run from 0 to 21; the last row of the table below, CPppProcess_port_down_out, is
    // therefore the end of the list.
    EXPECT_EQ(C::steps().size(), 22u);
    EXPECT_TRUE(C::checkItems().empty());
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 2));
}

TEST(PppCatalogue, StepsByteForByte)
{
    // The last two rows have the same name string and sentence although their constants differ;
    // address, position and direction distinguish them.
    expectSteps(C::steps(),
        {
            { &C::CChapProcess_dial_in, 0, "CChapProcess_dial_in",
                "If the CHAP process receives a dial-in, send out CHAP Challenge with a random number.", kIn,
                2 },
            { &C::CChapProcess_chap_response, 2, "CChapProcess_chap_response",
                "If this is a Response packet, encrypt it and compare with encrypted string in the Response "
                "packet.",
                kIn, 2 },
            { &C::CChapProcess_chap_failure, 8, "CChapProcess_chap_failure",
                "If the packet is CHAP Failure packet, cancel the previous timer and start a new "
                "reauthentication timer.",
                kIn, 2 },
            { &C::CPAPProcess_dial_in, 9, "CPAPProcess_dial_in",
                "If the PAP process receives an Authenticate-Request, compare the received username and "
                "password with the ones in the user database.",
                kIn, 2 },
            { &C::CPAPProcess_auth_success, 10, "CPAPProcess_auth_success",
                "If the username and password match, the port is authenticated. Send PAP Authenticate-Ack "
                "message.",
                kIn, 2 },
            { &C::CPAPProcess_auth_failure, 11, "CPAPProcess_auth_failure",
                "If the username and password do not match, the port is not authenticated. Send PAP "
                "Authenticate-Nak message.",
                kIn, 2 },
            { &C::CPAPProcess_pap_success, 12, "CPAPProcess_pap_success",
                "If the packet is PAP Authenticate-Ack packet, the port is authenticated.", kIn, 2 },
            { &C::CPAPProcess_pap_failure, 13, "CPAPProcess_pap_failure",
                "If the packet is PAP Authenticate-Nak packet, the port is not authenticated.", kIn, 2 },
            { &C::CPhoneSignaling_add_frame_to_buffer, 14, "CPhoneSignaling_add_frame_to_buffer",
                "The port is sending another frame at this time. The device buffers the frame to be sent "
                "later.",
                kOut, 2 },
            { &C::CPppProcess_encapsulate, 19, "CPppProcess_encapsulate",
                "The device encapsulates the packet into a PPP frame.", kOut, 2 },
            { &C::CPppProcess_port_down_in, 20, "CPppProcess_port_down",
                "The port's line protocol is not up. The device drops the packet.", kIn, 2 },
            { &C::CPppProcess_port_down_out, 21, "CPppProcess_port_down",
                "The port's line protocol is not up. The device drops the packet.", kOut, 2 },
        });
}

TEST(PppCatalogue, AuthenticationStepsAreAllInbound)
{
    // Copies the pointers at positions 0 to 13 and leaves the other eight steps out. The list must
    // hold at least 14 steps for this range to be valid.
    const std::vector<const Traffic::CFlowChartNode*> chapAndPap(C::steps().begin(), C::steps().begin() + 14);
    // The two ends fix the limits of the run: a step inserted before or among the CHAP and PAP
    // steps pushes CPAPProcess_pap_failure past position 13, and the check of back() fails.
    EXPECT_EQ(chapAndPap.front(), &C::CChapProcess_dial_in);
    EXPECT_EQ(chapAndPap.back(), &C::CPAPProcess_pap_failure);
    // Fourteen inbound out of fourteen, so replies such as the PAP Authenticate-Ack are told by
    // inbound steps too.
    EXPECT_EQ(countDirection(chapAndPap, kIn), 14u);
    // As many distinct texts as steps means that no two of them share a sentence.
    EXPECT_EQ(distinctTexts(chapAndPap), 14u);
}

TEST(PppCatalogue, PortDownStepsAreTwoObjectsOnOneEntry)
{
    // Two constants are needed because a step has a single direction; the shared text keeps their
    // wording the same.
    EXPECT_NE(&C::CPppProcess_port_down_in, &C::CPppProcess_port_down_out);
    EXPECT_EQ(C::CPppProcess_port_down_in.getText(), C::CPppProcess_port_down_out.getText());
}

} // namespace PppSteps
