/*
 * Checks the TELNET steps, first as a family and then one by one for selected steps. The family
 * has no check items, so an empty list is the expected result and no item rows follow. Counts,
 * distinct objects and the layer are checked over all steps, while the rows fix name, text and
 * column.
 */
#include "engine/catalogue/steps/Telnet.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace TelnetSteps {

using namespace CatalogueTest;
namespace C = Catalogue::Telnet;

TEST(TelnetCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(C::steps().size(), 8u);
    EXPECT_TRUE(C::checkItems().empty());
    // Accepts layers 1 to 7, so the next check is the one that pins the family to layer 7.
    expectDistinctSteps(C::steps());
    // An empty list would pass here; the count of 8 above rules that out.
    EXPECT_TRUE(allOnLayer(C::steps(), 7));
}

// Two texts keep two blanks between their sentences.
TEST(TelnetCatalogue, StepsByteForByte)
{
    // Six of the eight steps have rows; positions 1 and 6 are covered by the family checks alone.
    // Texts are compared with their blanks, so tidying the spacing in a row makes it fail.
    expectSteps(C::steps(),
        {
            { &C::CTelnetClientProcess_connection_request, 0, "CTelnetClientProcess_connection_request",
                "A TELNET client process is started, the client makes a connection request to the server.",
                kOut, 7 },
            { &C::CTelnetClientProcess_unknown_packet, 2, "CTelnetClientProcess_unknown_packet",
                "The TELNET client does not recognize the packet.  The client drops the packet.", kIn, 7 },
            { &C::CTelnetClientProcess_recv_data, 3, "CTelnetClientProcess_recv_data",
                "The TELNET client receives server data. It prints out the data.", kIn, 7 },
            { &C::CTelnetServerProcess_send_data, 4, "CTelnetServerProcess_send_data",
                "The TELNET server sends data to the TELNET client.", kOut, 7 },
            { &C::CTelnetServerProcess_unknown_connection, 5, "CTelnetServerProcess_unknown_connection",
                "The TELNET server does not recognize the connection.  The server drops the packet.", kIn,
                7 },
            { &C::CTelnetServerProcess_recv_user_data, 7, "CTelnetServerProcess_recv_user_data",
                "The TELNET server processes received client data.", kIn, 7 },
        });
}

} // namespace TelnetSteps
