#include "engine/catalogue/steps/Ppp.h"

#include "AppStepRows.h"

using namespace AppSteps;
namespace C = Catalogue::Ppp;

TEST(PppCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 22u);
    EXPECT_TRUE(C::checkItems().empty());
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 2));
}

TEST(PppCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CChapProcess_dial_in, "CChapProcess_dial_in", kIn, 2,
                "If the CHAP process receives a dial-in, send out CHAP Challenge with a random number." },
            { &C::CChapProcess_chap_response, "CChapProcess_chap_response", kIn, 2,
                "If this is a Response packet, encrypt it and compare with encrypted string in the Response "
                "packet." },
            { &C::CChapProcess_chap_failure, "CChapProcess_chap_failure", kIn, 2,
                "If the packet is CHAP Failure packet, cancel the previous timer and start a new "
                "reauthentication timer." },
            { &C::CPAPProcess_dial_in, "CPAPProcess_dial_in", kIn, 2,
                "If the PAP process receives an Authenticate-Request, compare the received username and "
                "password with the ones in the user database." },
            { &C::CPAPProcess_auth_success, "CPAPProcess_auth_success", kIn, 2,
                "If the username and password match, the port is authenticated. Send PAP Authenticate-Ack "
                "message." },
            { &C::CPAPProcess_auth_failure, "CPAPProcess_auth_failure", kIn, 2,
                "If the username and password do not match, the port is not authenticated. Send PAP "
                "Authenticate-Nak message." },
            { &C::CPAPProcess_pap_success, "CPAPProcess_pap_success", kIn, 2,
                "If the packet is PAP Authenticate-Ack packet, the port is authenticated." },
            { &C::CPAPProcess_pap_failure, "CPAPProcess_pap_failure", kIn, 2,
                "If the packet is PAP Authenticate-Nak packet, the port is not authenticated." },
            { &C::CPhoneSignaling_add_frame_to_buffer, "CPhoneSignaling_add_frame_to_buffer", kOut, 2,
                "The port is sending another frame at this time. The device buffers the frame to be sent "
                "later." },
            { &C::CPppProcess_encapsulate, "CPppProcess_encapsulate", kOut, 2,
                "The device encapsulates the packet into a PPP frame." },
            { &C::CPppProcess_port_down_in, "CPppProcess_port_down", kIn, 2,
                "The port's line protocol is not up. The device drops the packet." },
            { &C::CPppProcess_port_down_out, "CPppProcess_port_down", kOut, 2,
                "The port's line protocol is not up. The device drops the packet." },
        });
}

TEST(PppCatalogue, AuthenticationStepsAreAllInbound)
{
    const std::vector<const Traffic::CFlowChartNode*> chapAndPap(C::steps().begin(), C::steps().begin() + 14);
    EXPECT_EQ(chapAndPap.front(), &C::CChapProcess_dial_in);
    EXPECT_EQ(chapAndPap.back(), &C::CPAPProcess_pap_failure);
    EXPECT_EQ(countDirection(chapAndPap, kIn), 14u);
    EXPECT_EQ(distinctTexts(chapAndPap), 14u);
}

TEST(PppCatalogue, PortDownStepsAreTwoObjectsOnOneEntry)
{
    EXPECT_NE(&C::CPppProcess_port_down_in, &C::CPppProcess_port_down_out);
    EXPECT_EQ(C::CPppProcess_port_down_in.getText(), C::CPppProcess_port_down_out.getText());
}
