/*
 * Checks the TCP steps, which carry nothing but a class prefix as their name, and the table of
 * connection state names. Since the names do not tell the steps apart, the rows rely on the
 * constant's address, its position and its text. The last test joins the two parts by putting a
 * state name into the step that announces a state change.
 */
#include "engine/catalogue/steps/Tcp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace TcpSteps {

using namespace Catalogue::Tcp;
using namespace CatalogueTest;

TEST(TcpSteps, FamilyAddsUp)
{
    // 38 steps with 21 inbound leave 17 outbound, all on layer 4; the final 0 says that the family
    // has no check items.
    expectShape(steps(), checkItems(), { 38, 21, { 4 }, 0 });
}

// Each row carries its own position, so rows may stand in any order, as 20 before 17 does here.
// Position 23 speaks of sending but belongs to the inbound column.
TEST(TcpSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CTcpConnection_request_accepted, 0, "CTcpConnection_",
          "The connection request is accepted.", kIn, 4 },
        { &CTcpConnection_retransmit, 20, "CTcpConnection_",
          "TCP retransmits the segment again.", kOut, 4 },
        { &CTcpConnection_receive_segment_connection, 17, "CTcpConnection_",
          "The device receives a TCP [[FLAGS]] segment on the connection to [[IP]] on port [[PORT]].", kIn, 4 },
        { &CTcpConnection_send_next_segment, 23, "CTcpConnection_",
          "The buffer has more segments to send. The device sends the next segment in the buffer.", kIn, 4 },
        { &CTcpConnection_set_state_in, 26, "CTcpConnection_",
          "The device sets the connection state to [[STATE]].", kIn, 4 },
        { &CTcpConnection_set_state_out, 27, "CTcpConnection_",
          "The device sets the connection state to [[STATE]].", kOut, 4 },
        { &CTcpConnection_store_segment, 30, "CTcpConnection_",
          "The device receives a segmentation of data. It stores the data in the buffer.", kIn, 4 },
        { &CTcpProcess_connect, 31, "CTcpProcess_",
          "The device tries to make a TCP connection to [[IP]] on port [[PORT]].", kOut, 4 },
        { &CTcpProcess_no_connection, 33, "CTcpProcess_",
          "The requesting port or connection does not exist on this device. TCP sends back a RST+ACK and drops the segment.", kIn, 4 },
        { &CTcpProcess_port_in_use, 37, "CTcpProcess_",
          "The requested port [[PORT]] is already in use. The server port failed.", kOut, 4 },
    });
    // clang-format on
}

TEST(TcpSteps, EveryStepBearsItsClassNameOnly)
{
    const auto& all = steps();
    // The boundary of 31 used below holds for this exact size: 31 connection steps and 7 process
    // steps.
    ASSERT_EQ(all.size(), 38u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 30 is the last connection step and index 31, CTcpProcess_connect, the first
        // process step; a step inserted before it moves the boundary.
        EXPECT_EQ(all[i]->getName(), i < 31 ? "CTcpConnection_" : "CTcpProcess_");
    }
}

TEST(TcpSteps, StateNamesFillTheStateStepInBothColumns)
{
    // The order matters as much as the spelling, because state names are picked by index: 6 must
    // give "TIMED_WAIT".
    const std::array<std::string, 11> expected { "CLOSED", "SYN_SENT", "SYN_RECEIVED", "ESTABLISHED",
        "LISTEN", "FIN_WAIT_1", "TIMED_WAIT", "CLOSE_WAIT", "FIN_WAIT_2", "LAST_ACK", "CLOSING" };
    // Runs over the eleven expected names, so kStateNames must hold at least that many.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(kStateNames[i], expected[i]) << i;

    EXPECT_EQ(CTcpConnection_set_state_in.getText(), CTcpConnection_set_state_out.getText());
    std::unique_ptr<Traffic::CDecision> decision(CTcpConnection_set_state_out.createDecision());
    decision->addReplacement("[[STATE]]", kStateNames[6]);
    EXPECT_EQ(decision->getText().toStdString(), "The device sets the connection state to TIMED_WAIT.");
}

} // namespace TcpSteps
