#include "cli/engine/Line.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace TracerouteCases {
namespace {

// The ping bench: the router's probes go to a peer that the test answers.
class Traceroute : public ::testing::Test
{
protected:
    std::string run(const std::string& keys)
    {
        b.type(keys);
        return b.screen.take();
    }
    // Waits for the probe with that number (1 for the first) and answers it from the address.
    void answerProbe(std::size_t number, const std::string& from, int type)
    {
        for (int i = 0; i < 10000 && b.peer.destinations.size() < number; ++i)
            b.time.runFor(1);
        ASSERT_EQ(b.peer.destinations.size(), number);
        b.peer.answer(b.icmp, from, type);
    }

    RouterKit::CPingBench b;
};

TEST_F(Traceroute, ANeighbourAnswersEveryProbeOfTheFirstHop)
{
    EXPECT_EQ(run("traceroute 10.0.0.2\r"),
        "traceroute 10.0.0.2\nType escape sequence to abort.\nTracing the route to 10.0.0.2\n\n  1   ");
    for (std::size_t probe = 1; probe <= 3; ++probe)
        answerProbe(probe, "10.0.0.2", 0);
    b.time.runFor(1000);
    EXPECT_EQ(run(""), "10.0.0.2        0 msec    0 msec    0 msec    \nRouter#");
    EXPECT_EQ(b.console().getJob(), nullptr);
}

TEST_F(Traceroute, ATimedOutFirstProbeLeavesTheAddressOut)
{
    run("traceroute 10.0.0.9\r");
    answerProbe(2, "10.0.0.1", 11);
    answerProbe(3, "10.0.0.1", 11);
    b.time.runFor(200);
    EXPECT_EQ(run(""), "*     0 msec    0 msec    ");
    // Ctrl-C during the second hop ends the trace with a line end and the prompt.
    b.time.runFor(1000);
    EXPECT_EQ(run("\x03"), "\n  2   \nRouter#");
    EXPECT_EQ(b.console().getJob(), nullptr);
}

TEST_F(Traceroute, TheExtendedDialogueSetsTimeoutAndTtlRange)
{
    EXPECT_EQ(run("traceroute\r"), "traceroute\nProtocol [ip]: ");
    EXPECT_EQ(run("\r"), "\nTarget IP address: ");
    EXPECT_EQ(run("10.0.0.2\r"), "10.0.0.2\nSource address: ");
    EXPECT_EQ(run("10.9.9.9\r"), "10.9.9.9\n% Invalid source address\nSource address: ");
    EXPECT_EQ(run("\r"), "\nNumeric display [n]: ");
    EXPECT_EQ(run("whatever\r"), "whatever\nTimeout in seconds [3]: ");
    EXPECT_EQ(run("3601\r"), "3601\n% A decimal number between 0 and 3600.\nTimeout in seconds [3]: ");
    EXPECT_EQ(run("1\r"), "1\nProbe count [3]: ");
    EXPECT_EQ(run("0\r"), "0\n% A decimal number between 1 and 65535.\nProbe count [3]: ");
    EXPECT_EQ(run("1\r"), "1\nMinimum Time to Live [1]: ");
    EXPECT_EQ(run("256\r"), "256\n% A decimal number between 1 and 255.\nMinimum Time to Live [1]: ");
    EXPECT_EQ(run("3\r"), "3\nMaximum Time to Live [30]: ");
    EXPECT_EQ(run("4\r"), "4\nType escape sequence to abort.\nTracing the route to 10.0.0.2\n");
    // A time-out of 1000 ms makes the time fields 10 wide; the echo reply at TTL 3 ends the trace.
    answerProbe(1, "10.0.0.2", 0);
    b.time.runFor(200);
    EXPECT_EQ(run(""), "\n  3   10.0.0.2        0 msec    \nRouter#");
}

TEST_F(Traceroute, AWrongProtocolOrTargetOrCtrlCEndsTheDialogue)
{
    EXPECT_EQ(run("traceroute\rx\r"),
        "traceroute\nProtocol [ip]: x\n% Unknown protocol - \"x\", type \"ping ?\" for help\n\nRouter#");
    EXPECT_EQ(run("traceroute\r\rr2\r"),
        "traceroute\nProtocol [ip]: \nTarget IP address: r2\n% Bad IP address or host name\n\nRouter#");
    EXPECT_EQ(run("traceroute\r\r10.0.0.2\r\r\r\r\x03"),
        "traceroute\nProtocol [ip]: \nTarget IP address: 10.0.0.2\nSource address: \nNumeric display [n]: \n"
        "Timeout in seconds [3]: \nProbe count [3]: \nRouter#");
    EXPECT_TRUE(b.peer.destinations.empty());
}

} // namespace
} // namespace TracerouteCases
