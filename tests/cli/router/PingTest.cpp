#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "cli/router/RouterPing.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "tests/cli/router/RouterKit.h"

#include <gtest/gtest.h>

#include <string>

namespace PingCases {

namespace {

using Icmp::CIcmpMessage;

const std::string kSending5 = "\nType escape sequence to abort.\n"
                              "Sending 5, 100-byte ICMP Echos to 10.0.0.2, timeout is 2 seconds:\n";

// The ping command on the ICMP ping job, with the echoes answered by hand below the router's ICMP process.
class PingCommandTest : public ::testing::Test
{
protected:
    void reply(std::uint64_t afterMs, const char* from = "10.0.0.2")
    {
        r.time.runFor(afterMs);
        r.peer.answer(r.icmp, from, CIcmpMessage::eEchoReply);
    }
    // The job sends the next echo 100 ms (and a few ms of jitter) after an answer or a time-out; the clock
    // stops at the sending.
    void nextEcho()
    {
        const std::size_t sent = r.peer.destinations.size();
        ASSERT_TRUE(r.time.runUntilDone([&] { return r.peer.destinations.size() > sent; }, 2200));
    }

    RouterKit::CPingBench r;
};

TEST_F(PingCommandTest, FiveRepliesGiveFiveMarksAndTheRoundTripFigures)
{
    r.type("ping 10.0.0.2\r");
    EXPECT_EQ(r.screen.take(), "ping 10.0.0.2\n" + kSending5);
    EXPECT_EQ(r.console().getJob() != nullptr, true);
    const std::uint64_t delays[] = { 1, 2, 3, 4, 10 };
    for (std::uint64_t delay : delays) {
        // Keys other than the escapes do nothing while the ping runs.
        r.type("abc\r");
        reply(delay);
        if (delay != 10)
            nextEcho();
    }
    EXPECT_EQ(r.peer.destinations.size(), 5u);
    EXPECT_EQ(r.screen.take(),
        "!!!!!\nSuccess rate is 100 percent (5/5), round-trip min/avg/max = 1/4/10 ms\n\nRouter#");
    EXPECT_EQ(r.console().getJob(), nullptr);
    EXPECT_EQ(r.console().getInput(), "");
    r.type("ping 10.0.0.2\r");
    EXPECT_EQ(r.screen.take(), "ping 10.0.0.2\n" + kSending5) << "the line takes commands again";
}

TEST_F(PingCommandTest, TheRoundTripFiguresAreOfTheEchoRepliesOnly)
{
    r.type("ping 10.0.0.2\r");
    r.screen.take();
    reply(3);
    nextEcho();
    // A slow unreachable answer and a time-out count as sent, but their times are no round trips.
    r.time.runFor(1500);
    r.peer.answer(r.icmp, "10.0.0.1", CIcmpMessage::eDestinationUnreachable, CIcmpMessage::eHostUnreachable);
    nextEcho();
    nextEcho(); // after the time-out
    reply(7);
    nextEcho();
    reply(5);
    EXPECT_EQ(r.screen.take(),
        "!U.!!\nSuccess rate is 60 percent (3/5), round-trip min/avg/max = 3/5/7 ms\n\nRouter#");
}

TEST_F(PingCommandTest, NoAnswersGiveDotsAndNoFigures)
{
    r.console().setMode("user", true);
    r.type("ping 10.0.0.2\r");
    r.screen.take();
    for (int i = 0; i < 4; ++i)
        nextEcho();
    r.time.runFor(2005);
    EXPECT_EQ(r.screen.take(), ".....\nSuccess rate is 0 percent (0/5)\n\nRouter>");
}

TEST_F(PingCommandTest, CtrlCaretAbortsAndCountsTheEchoUnderWay)
{
    r.type("ping 10.0.0.2\r");
    r.screen.take();
    reply(2);
    nextEcho();
    reply(4);
    nextEcho();
    r.time.runFor(500);
    r.type("\x1e");
    EXPECT_EQ(r.screen.take(),
        "!!\nSuccess rate is 66 percent (2/3), round-trip min/avg/max = 2/3/4 ms\n\nRouter#");
    EXPECT_EQ(r.console().getJob(), nullptr);
    r.time.runFor(5000);
    EXPECT_EQ(r.screen.take(), "") << "nothing runs after the abort";
    EXPECT_EQ(r.peer.destinations.size(), 3u);
}

TEST_F(PingCommandTest, AMulticastTargetGetsOneEchoAndListsTheReplies)
{
    // A broadcast-form echo leaves every port that has an address and is up.
    auto* port = r.router.addLoosePort<Port::CRouterPort>(Port::eCopperFastEthernet, "FastEthernet0/0");
    port->setIpAddressValue(CIpAddress(std::string("10.0.0.1")));
    port->setSubnetMaskValue(CIpAddress(std::string("255.255.255.0")));
    port->setPower(true);
    port->setLinkUp(true);
    port->setProtocolUp(true);
    r.screen.take();
    r.type("ping 224.0.0.5\r");
    EXPECT_EQ(r.screen.take(),
        "ping 224.0.0.5\n\nType escape sequence to abort.\n"
        "Sending 1, 100-byte ICMP Echos to 224.0.0.5, timeout is 2 seconds:\n");
    reply(3, "10.0.0.9");
    reply(2, "10.0.0.7");
    r.time.runFor(2005);
    EXPECT_EQ(r.screen.take(),
        "\nReply to request 0 from 10.0.0.9, 3 ms\nReply to request 0 from 10.0.0.7, 5 ms\n\nRouter#");
    ASSERT_EQ(r.peer.destinations.size(), 1u);
    EXPECT_EQ(r.peer.destinations[0].toString(), "224.0.0.5");
}

TEST_F(PingCommandTest, ANameIsNotResolvedWhileTheDeviceHasNoNameClient)
{
    r.type("ping server\r");
    EXPECT_EQ(r.screen.take(),
        "ping server\nTranslating \"server\"\n% Unrecognized host or address or protocol not "
        "running.\n\nRouter#");
    EXPECT_EQ(r.console().getJob(), nullptr);
    EXPECT_TRUE(r.peer.destinations.empty());
    r.type("ping 10.0.0.2\r");
    EXPECT_EQ(r.screen.take(), "ping 10.0.0.2\n" + kSending5);
}

TEST_F(PingCommandTest, TheEndsOfANameLookUpStartTheEchoesOrGiveTheLineBack)
{
    // A found name pings its first address, shown in dotted form.
    r.console().setKeyListener(CommandSet::CBusyKeyListener::getInstance());
    CommandSet::pingLookupSucceeded(r.console(), CIpAddress(std::string("10.0.0.2")));
    EXPECT_EQ(r.screen.take(), kSending5);
    ASSERT_NE(r.console().getJob(), nullptr);
    r.type("\x03");
    EXPECT_EQ(r.screen.take(), "\nSuccess rate is 0 percent (0/1)\n\nRouter#");

    // A look-up that ran and found nothing ends the open line and shows the prompt itself.
    r.console().setKeyListener(CommandSet::CBusyKeyListener::getInstance());
    r.console().getInput() = "stale";
    CommandSet::pingLookupFailed(r.console(), "server", 3);
    EXPECT_EQ(r.screen.take(), "\n% Unrecognized host or address or protocol not running.\n\nRouter#");
    EXPECT_EQ(r.console().getInput(), "");
    EXPECT_EQ(r.console().getJob(), nullptr);
    r.type("ping 10.0.0.2\r");
    EXPECT_EQ(r.screen.take(), "ping 10.0.0.2\n" + kSending5) << "the mode's own keys are back";
}

TEST(PingCommand, ADeviceWithoutItsIpStackSaysSo)
{
    RouterKit::CPingBench r(false);
    r.type("ping 10.0.0.2\r");
    EXPECT_EQ(r.screen.take(),
        "ping 10.0.0.2\n" + kSending5 + "% Unrecognized host or address or protocol not running.\nRouter#");
    EXPECT_EQ(r.console().getJob(), nullptr);
}

} // namespace

} // namespace PingCases
