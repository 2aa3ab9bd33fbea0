#include "engine/catalogue/steps/Telnet.h"

#include "AppStepRows.h"

using namespace AppSteps;
namespace C = Catalogue::Telnet;

TEST(TelnetCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 8u);
    EXPECT_TRUE(C::checkItems().empty());
    expectDistinctSteps(C::steps());
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

// Two texts keep two blanks between their sentences.
TEST(TelnetCatalogue, StepsByteForByte)
{
    expectSteps(C::steps(),
        {
            { &C::CTelnetClientProcess_connection_request, "CTelnetClientProcess_connection_request", kOut, 7,
                "A TELNET client process is started, the client makes a connection request to the server." },
            { &C::CTelnetClientProcess_unknown_packet, "CTelnetClientProcess_unknown_packet", kIn, 7,
                "The TELNET client does not recognize the packet.  The client drops the packet." },
            { &C::CTelnetClientProcess_recv_data, "CTelnetClientProcess_recv_data", kIn, 7,
                "The TELNET client receives server data. It prints out the data." },
            { &C::CTelnetServerProcess_send_data, "CTelnetServerProcess_send_data", kOut, 7,
                "The TELNET server sends data to the TELNET client." },
            { &C::CTelnetServerProcess_unknown_connection, "CTelnetServerProcess_unknown_connection", kIn, 7,
                "The TELNET server does not recognize the connection.  The server drops the packet." },
            { &C::CTelnetServerProcess_recv_user_data, "CTelnetServerProcess_recv_user_data", kIn, 7,
                "The TELNET server processes received client data." },
        });
}
