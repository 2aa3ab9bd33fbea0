/*
 * Runs ping and tracert at a PC's prompt over a small simulated network and compares whole
 * transcripts, including the round trip times, which are repeatable because the clock is
 * simulated. The fixture cables two PCs together, and one test swaps that cable for a router with
 * a third PC behind it. transcript() is for commands that may run to their end; tests that
 * interrupt a command type it themselves, run time until a certain text appears and then send
 * Ctrl-C.
 */
#include "cli/engine/KeyListeners.h"
#include "cli/sets/PcPrompt.h"
#include "tests/cli/sets/PcTestNet.h"

#include <gtest/gtest.h>

#include <string>

namespace PcPingCases {

namespace {

using IpTest::CHost;

// PC0 (10.0.0.1/24, gateway 10.0.0.254) and PC1 (10.0.0.2/24) on one cable; PC0's prompt types.
class PcPingTest : public ::testing::Test, public PcTest::CPcFixture
{
protected:
    // The peer already exists here, because its member initializer runs before this body and the
    // network comes from a base class.
    PcPingTest()
    {
        pc->setAddress("10.0.0.1", "255.255.255.0");
        peer->setAddress(0, "10.0.0.2", "255.255.255.0");
        net.connect(pc->port(), peer->port());
        net.time.runFor(100);
        screen.take();
    }

    // Types the command, then runs simulated time until the prompt is back; answers the whole screen text
    // since the command.
    std::string transcript(const std::string& command, std::uint64_t limit = 200000)
    {
        // The end of a command is seen from the key listener: a busy line has another one, and the
        // prompt's listener returns when the command is done. If the limit passes first, the
        // expectation fails but the text so far is still returned, so the comparison shows how far
        // the command got.
        type(command + "\r");
        const bool back = net.time.runUntilDone(
            [&] { return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(console().getKeyListener()); },
            limit);
        EXPECT_TRUE(back) << "the line is still busy";
        return screen.take();
    }

    CHost* peer = net.addHost(Device::ePc, "PC1");
};

} // namespace

TEST_F(PcPingTest, FourRepliesAndTheStatistics)
{
    // The times 8, 4, 4 and 4 add up to 20, and 20 / 4 gives the average of 5.
    EXPECT_EQ(transcript("ping 10.0.0.2"),
        "ping 10.0.0.2\n"
        "\n"
        "Pinging 10.0.0.2 with 32 bytes of data:\n"
        "\n"
        "Reply from 10.0.0.2: bytes=32 time=8ms TTL=128\n"
        "Reply from 10.0.0.2: bytes=32 time=4ms TTL=128\n"
        "Reply from 10.0.0.2: bytes=32 time=4ms TTL=128\n"
        "Reply from 10.0.0.2: bytes=32 time=4ms TTL=128\n"
        "\n"
        "Ping statistics for 10.0.0.2:\n"
        "    Packets: Sent = 4, Received = 4, Lost = 0 (0% loss),\n"
        "Approximate round trip times in milli-seconds:\n"
        "    Minimum = 4ms, Maximum = 8ms, Average = 5ms\n"
        "\n"
        "PC>");
    EXPECT_EQ(console().getJob(), nullptr);
}

TEST_F(PcPingTest, TheCountBeforeOrAfterTheTarget)
{
    for (const char* command : { "ping -n 2 10.0.0.2", "ping 10.0.0.2 -n 2" }) {
        SCOPED_TRACE(command);
        const std::string text = transcript(command);
        EXPECT_NE(text.find("Packets: Sent = 2, Received = 2, Lost = 0 (0% loss),"), std::string::npos) << text;
    }
}

TEST_F(PcPingTest, AnUnansweredPingTimesOutEveryEcho)
{
    // Nobody has 10.0.0.99. Without a reply there are no times to sum up, so the round trip
    // section is left out.
    EXPECT_EQ(transcript("ping -n 2 10.0.0.99"),
        "ping -n 2 10.0.0.99\n"
        "\n"
        "Pinging 10.0.0.99 with 32 bytes of data:\n"
        "\n"
        "Request timed out.\n"
        "Request timed out.\n"
        "\n"
        "Ping statistics for 10.0.0.99:\n"
        "    Packets: Sent = 2, Received = 0, Lost = 2 (100% loss),\n"
        "\n"
        "PC>");
}

TEST_F(PcPingTest, ABroadcastPingShowsTheRepliesWithoutStatistics)
{
    // The reply carries the address of the PC that answered, not the broadcast address that was
    // pinged.
    EXPECT_EQ(transcript("ping -n 1 10.0.0.255"),
        "ping -n 1 10.0.0.255\n"
        "\n"
        "Pinging 10.0.0.255 with 32 bytes of data:\n"
        "\n"
        "Reply from 10.0.0.2: bytes=32 time=8ms TTL=128\n"
        "\n"
        "\n"
        "PC>");
}

TEST_F(PcPingTest, CtrlCStopsThePingWithTheStatisticsSoFar)
{
    type("ping 10.0.0.2\r");
    // Stops at the first reply, so the statistics after Ctrl-C count one echo sent and one
    // received, out of the usual four.
    ASSERT_TRUE(net.time.runUntilDone([&] { return screen.text().find("Reply") != std::string::npos; }, 10000));
    type("ls\r"); // ignored while busy
    type("\x03");
    EXPECT_EQ(screen.take(),
        "ping 10.0.0.2\n"
        "\n"
        "Pinging 10.0.0.2 with 32 bytes of data:\n"
        "\n"
        "Reply from 10.0.0.2: bytes=32 time=8ms TTL=128\n"
        "\n"
        "Ping statistics for 10.0.0.2:\n"
        "    Packets: Sent = 1, Received = 1, Lost = 0 (0% loss),\n"
        "Approximate round trip times in milli-seconds:\n"
        "    Minimum = 8ms, Maximum = 8ms, Average = 8ms\n"
        "\n"
        "Control-C\n"
        "^C\n"
        "PC>");
    EXPECT_EQ(console().getJob(), nullptr);
    // The keys typed while busy were dropped, not kept for the prompt.
    EXPECT_EQ(console().getInput(), "");
    // Nothing of the aborted ping follows, and the prompt works again.
    net.time.runFor(20000);
    EXPECT_EQ(screen.take(), "");
    EXPECT_EQ(run("ping"), "ping\nCorvalumenix PC Ping\n\nUsage: ping [-n count] target\n\nPC>");
}

TEST_F(PcPingTest, ANameThatCannotBeResolvedGivesThePromptBackOnce)
{
    // No resolver answers at once, inside the command: the prompt is shown once, by the command's listener.
    EXPECT_EQ(run("ping server"),
        "ping server\nPing request could not find host server. Please check the name and try again.\nPC>");
    // A question mark after ping is taken as a host name and does not bring up help.
    EXPECT_EQ(run("ping ?"), "ping ?\nPing request could not find host ?. Please check the name and try again.\nPC>");
    EXPECT_EQ(run("tracert server"), "tracert server\nUnable to resolve target system name server.\nPC>");
    EXPECT_EQ(console().getJob(), nullptr);
    EXPECT_NE(dynamic_cast<CommandSet::CCommandPromptKeyListener*>(console().getKeyListener()), nullptr);
}

TEST_F(PcPingTest, ATraceThroughARouterListsBothHops)
{
    // PC0 — R (10.0.0.254, 192.168.1.254) — PC2 (192.168.1.2).
    CHost* router = net.addHost(Device::eRouter, "R", 2);
    CHost* far = net.addHost(Device::ePc, "PC2");
    router->setAddress(0, "10.0.0.254", "255.255.255.0");
    router->setAddress(1, "192.168.1.254", "255.255.255.0");
    far->setAddress(0, "192.168.1.2", "255.255.255.0");
    far->ip->setDefaultGateway(CIpAddress("192.168.1.254"));
    // PC0's port is still cabled to PC1 from the fixture, so that link has to go before the port
    // is joined to the router.
    net.network.removeLink(pc->port()->getLink());
    net.connect(pc->port(), router->port(0));
    net.connect(router->port(1), far->port(0));
    net.time.runFor(100);
    EXPECT_EQ(run("ipconfig 10.0.0.1 255.255.255.0 10.0.0.254"), "ipconfig 10.0.0.1 255.255.255.0 10.0.0.254\nPC>");

    // A hop gets three probes and one address. Hop 1 answers with the router's address on PC0's
    // side, and hop 2 is the target itself, which ends the trace far below the limit of 30.
    EXPECT_EQ(transcript("tracert 192.168.1.2"),
        "tracert 192.168.1.2\n"
        "\n"
        "Tracing route to 192.168.1.2 over a maximum of 30 hops: \n"
        "\n"
        "  1   8 ms      4 ms      4 ms      10.0.0.254\n"
        // The router drops the first probe while it resolves PC2's address.
        "  2   *         8 ms      8 ms      192.168.1.2\n"
        "\n"
        "Trace complete.\n"
        "\n"
        "PC>");

    // A silent hop: three stars and the time-out text, then the trace goes on.
    far->setPower(false);
    type("tracert 192.168.1.2\r");
    // The start of row 3 proves that row 2 is complete. Waiting for that and then interrupting
    // saves running through the remaining silent hops.
    ASSERT_TRUE(net.time.runUntilDone([&] { return screen.text().find("  3   ") != std::string::npos; }, 60000));
    type("\x03");
    const std::string text = screen.take();
    // Compares parts of the text, as how much of row 3 is printed depends on the moment of the
    // interruption.
    EXPECT_NE(text.find("  2   *         *         *         Request timed out.\n  3   "), std::string::npos) << text;
    EXPECT_NE(text.find("\nControl-C\n^C\nPC>"), std::string::npos) << text;
    EXPECT_EQ(console().getJob(), nullptr);
}

} // namespace PcPingCases
