/*
 * Checks the two texts that OSPF debug and show output put time in: the device clock after a line
 * break, and a length of time as hours, minutes and seconds.
 */
#include "engine/protocols/ospf/OspfDebug.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

namespace DebugTextCases {

namespace {

TEST(OspfDebugText, TimestampIsTheDeviceClockWithALeadingBreak)
{
    ::Test::CSimTime sim;
    ::Test::CTestDevice device;
    device.setPower(true);
    ASSERT_TRUE(device.setDateTime(9, 5, 7, 1, 3, 1993));
    EXPECT_EQ(Ospf::formatDebugTimestamp(device), "\n09:05:07:");
    ASSERT_TRUE(device.setDateTime(0, 0, 0, 2, 3, 1993));
    EXPECT_EQ(Ospf::formatDebugTimestamp(device), "\n00:00:00:");
    // From midnight, 61.5 s give 00:01:01: the half second is cut off, not rounded.
    sim.runFor(61500);
    EXPECT_EQ(Ospf::formatDebugTimestamp(device), "\n00:01:01:");
}

TEST(OspfDebugText, DurationsWrapAtADay)
{
    // 4000 s are 3600 + 360 + 40, hence 01:06:40.
    const std::pair<long long, const char*> cases[] = {
        { 0, "00:00:00" },
        { 35, "00:00:35" },
        { 4000, "01:06:40" },
        { 86399, "23:59:59" },
        { 86400, "00:00:00" },
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Ospf::formatDuration(seconds), text) << seconds;
}

} // namespace

} // namespace DebugTextCases
