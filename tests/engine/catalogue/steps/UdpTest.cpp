/*
 * Checks the UDP steps, a family small enough for every step to have its own row. The shape test
 * still adds the total, so a sixth step would be noticed although no row mentions it.
 */
#include "engine/catalogue/steps/Udp.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace UdpSteps {

using namespace Catalogue::Udp;
using namespace CatalogueTest;

TEST(UdpSteps, FamilyAddsUp)
{
    // Of the 5 steps, the rows at positions 2 and 3 are the 2 inbound ones; the other three are
    // outbound. The family has no check items.
    expectShape(steps(), checkItems(), { 5, 2, { 4 }, 0 });
}

TEST(UdpSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CUdpProcess_send_icmp_unreachable, 0, "CUdpProcess_send_icmp_unreachable",
          "The device sends back an ICMP port unreachable message.", kOut, 4 },
        { &CUdpProcess_encap, 1, "CUdpProcess_encap",
          "The device encapsulates the PDU into an UDP segment.", kOut, 4 },
        { &CUdpProcess_decap, 2, "CUdpProcess_decap",
          "The device decapsulates the PDU from the UDP segment.", kIn, 4 },
        { &CUdpProcess_not_found_process, 3, "CUdpProcess_not_found_process",
          "There is no service running listening on this port. The device sends back an ICMP port unreachable message and drops this segment.", kIn, 4 },
        { &CUdpProcess_create_segment, 4, "CUdpProcess_create_segment",
          "The device creates a UDP segment for sending.", kOut, 4 },
    });
    // clang-format on
}

} // namespace UdpSteps
