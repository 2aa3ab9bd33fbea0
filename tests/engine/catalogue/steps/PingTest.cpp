/*
 * Checks the steps of the Ping and the Trace route process, which form one family with a single
 * run of positions. The totals come first, then selected rows compared in full; a row's class
 * prefix tells which of the two processes it belongs to.
 */
#include "engine/catalogue/steps/Ping.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace PingSteps {

using namespace Catalogue::Ping;
using namespace CatalogueTest;

TEST(PingSteps, FamilyAddsUp)
{
    // Eight steps, four of them inbound, on layer 3, and no check items.
    expectShape(steps(), checkItems(), { 8, 4, { 3 }, 0 });
}

TEST(PingSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CPingProcess_ttl_exceeded, 0, "CPingProcess_ttl_exceeded",
          "The Ping process received a TTL exceeded message. It drops the message.", kIn, 3 },
        { &CTraceRouteProcess_trace_finished, 2, "CTraceRouteProcess_trace_finished",
          "The message came from the final destination IP address. Trace completed. Drop the message.", kIn, 3 },
        { &CTraceRouteProcess_echo_reply, 3, "CTraceRouteProcess_echo_reply",
          "The Trace route process received Echo reply message.", kIn, 3 },
        { &CPingProcess_next_ping, 5, "CPingProcess_next_ping",
          "The Ping process starts next ping request.", kOut, 3 },
        { &CTraceRouteProcess_next_trace, 7, "CTraceRouteProcess_next_trace",
          "The Trace route process starts next trace.", kOut, 3 },
    });
    // clang-format on
}

} // namespace PingSteps
