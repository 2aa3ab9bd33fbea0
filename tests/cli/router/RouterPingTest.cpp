#include "cli/engine/CommandSet.h"
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace RouterPingCases {

namespace {

// PC0 10.0.0.2/24 cabled to FastEthernet0/0 10.0.0.1/24 of a 5453QV router that boots the base image.
class RouterPingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterKit::registerOnce();
        ASSERT_NE(pc, nullptr);
        ASSERT_NE(router, nullptr);
        ASSERT_TRUE(net.time.runUntilDone([this] { return !router->isBooting(); }, 60000));
        ASSERT_TRUE(::Test::CWiredNetwork::setAddress(pc, "FastEthernet", "10.0.0.2", "255.255.255.0"));
        ASSERT_TRUE(
            ::Test::CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
        router->getPort("FastEthernet0/0")->setPower(true);
        ASSERT_NE(net.cable(pc, "FastEthernet", router, "FastEthernet0/0", true), nullptr);
        net.time.runFor(100);
        console().setDisplay(&screen);
        console().setMode("enable", true);
        console().showPrompt();
        screen.take();
    }
    void TearDown() override { console().setDisplay(nullptr); }

    CommandSet::CConsoleLine& console()
    {
        return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
    }
    // Types the ping and runs simulated time until the line takes commands again.
    std::string ping(const std::string& target)
    {
        CliTest::type(console(), "ping " + target + "\r");
        EXPECT_TRUE(net.time.runUntilDone([this] { return console().getJob() == nullptr; }, 20000));
        return screen.take();
    }
    static std::string sending(const std::string& target)
    {
        return "ping " + target + "\n\nType escape sequence to abort.\nSending 5, 100-byte ICMP Echos to "
            + target + ", timeout is 2 seconds:\n";
    }

    ::Test::CWiredNetwork net;
    Device::CPc* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "5453QV", "Router0");
    CliTest::CScreen screen;
};

TEST_F(RouterPingTest, ARouterPingsItsNeighbourWithTheMarksAndTheStatistics)
{
    const std::string figures = "round-trip min/avg/max = [0-9]+/[0-9]+/[0-9]+ ms\n\nRouter#";
    // The first echo may go while the router still resolves the PC's address; the rest come back.
    const std::string first = ping("10.0.0.2");
    EXPECT_TRUE(std::regex_match(first,
        std::regex(sending("10.0.0.2") + "(!!!!!\nSuccess rate is 100 percent \\(5/5\\)|"
            + "\\.!!!!\nSuccess rate is 80 percent \\(4/5\\)), " + figures)))
        << first;
    // Now the address is known: every echo comes back.
    const std::string second = ping("10.0.0.2");
    EXPECT_TRUE(std::regex_match(
        second, std::regex(sending("10.0.0.2") + "!!!!!\nSuccess rate is 100 percent \\(5/5\\), " + figures)))
        << second;
    // A ping of the router's own address goes through its own IP input and is answered by the router.
    const std::string own = ping("10.0.0.1");
    EXPECT_TRUE(std::regex_match(
        own, std::regex(sending("10.0.0.1") + "!!!!!\nSuccess rate is 100 percent \\(5/5\\), " + figures)))
        << own;
}

TEST_F(RouterPingTest, NobodyAnswersGivesADotPerEchoAfterTwoSecondsEach)
{
    const std::uint64_t start = net.time.now();
    const std::string text = ping("10.0.0.99");
    EXPECT_EQ(text, sending("10.0.0.99") + ".....\nSuccess rate is 0 percent (0/5)\n\nRouter#");
    EXPECT_GE(net.time.now() - start, 5u * 2000u);
}

TEST_F(RouterPingTest, SwitchingTheRouterOffEndsARunningPing)
{
    CliTest::type(console(), "ping 10.0.0.99\r");
    net.time.runFor(2500);
    ASSERT_NE(console().getJob(), nullptr);
    router->setPower(false);
    EXPECT_EQ(console().getJob(), nullptr);
    // The line was reset with the device: the ping's end writes nothing on it.
    EXPECT_EQ(screen.take().find("Router#"), std::string::npos);
    net.time.runFor(20000);
    EXPECT_EQ(console().getJob(), nullptr);
    // Back on, it boots and pings again.
    router->setPower(true);
    ASSERT_TRUE(net.time.runUntilDone([this] { return !router->isBooting(); }, 60000));
    console().setMode("enable", true);
    screen.take();
    EXPECT_EQ(ping("10.0.0.1").find("% Unrecognized"), std::string::npos);
}

// The shared ping road: its router's own image is not registered yet, so its console runs the base set.
TEST(RouterPingRoad, TheRouterPingsBothPcsAcrossTheSwitchAndItsOwnLink)
{
    RouterKit::registerOnce();
    ::Test::CWiredNetwork net;
    const ::Test::CPingRoad road = ::Test::buildPingRoad(net);
    ASSERT_TRUE(road.complete());
    net.time.runFor(31000); // the switch port forwards
    road.router->setCurrentCommandSet(CommandSet::CCommandSet::getCommandSet(Device::eRouter, "5450_31.6"));
    auto& console = *dynamic_cast<CommandSet::CConsoleLine*>(road.router->getConsoleLine());
    CliTest::CScreen screen;
    console.setDisplay(&screen);
    console.setMode("enable", true);
    const auto ping = [&](const std::string& target) {
        screen.take();
        CliTest::type(console, "ping " + target + "\r");
        EXPECT_TRUE(net.time.runUntilDone([&] { return console.getJob() == nullptr; }, 20000));
        return screen.take();
    };
    for (const char* target : { "10.0.0.2", "192.168.1.2" }) {
        SCOPED_TRACE(target);
        ping(target); // the first may lose an echo to address resolution
        const std::string text = ping(target);
        EXPECT_NE(text.find("\n!!!!!\nSuccess rate is 100 percent (5/5), round-trip min/avg/max = "),
            std::string::npos)
            << text;
    }
    console.setDisplay(nullptr);
}

} // namespace

} // namespace RouterPingCases
