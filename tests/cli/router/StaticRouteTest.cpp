/*
 * Checks the static route and default network commands of the global configuration mode by typing
 * them at a router's console and comparing the screen, the configured routes and the routing
 * table. Several cases walk a table of commands on one console, so what one row leaves behind is
 * what the next row starts from. The expected screen comes from answer(), and staticRoutes() gives
 * the configured list as text in its stored order. Two cases also feed the running configuration
 * back in and require the same text to come out again. The last case picks its router models
 * itself and therefore does without the fixture.
 */
#include "cli/engine/Line.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/Module.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/cli/router/RoutingKit.h"

#include <gtest/gtest.h>

#include <string>

namespace StaticRouteCases {

namespace {

using RoutingKit::CLines;
using RoutingKit::CRoutingConsole;

// The expected screens end with this prompt, so a command that left the global mode would fail the
// comparison even if its message were right.
const std::string kPrompt = "Router(config)#";

// What the screen shows for a command that prints the message (none when empty).
std::string answer(const std::string& command, const std::string& message = std::string())
{
    // An empty message adds no blank line: answer("x") is "x", a newline and the prompt, while
    // answer("x", "m") puts "m" on a line of its own between them.
    return command + "\n" + (message.empty() ? std::string() : message + "\n") + kPrompt;
}

// Router-CX with FastEthernet0/0 10.0.0.1/24 and Loopback0 172.31.0.1/32, both up.
class StaticRouteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        c.address("FastEthernet0/0", "10.0.0.1", "255.255.255.0", true);
        ASSERT_TRUE(c.r.router->getLoopbackManager()->addLoopback(0));
        c.address("Loopback0", "172.31.0.1", "255.255.255.255", true);
    }

    // Each test gets a fresh fixture object, so no route carries over from one test to another.
    CRoutingConsole c;
};

TEST_F(StaticRouteTest, EachFormStoresTheRouteWithoutItsHostBitsAndPrintsNothing)
{
    // The rows vary the target (next hop, port name in full, shortened or with a blank before the
    // number) and the distance. Without a distance the route is stored with 1.
    const struct
    {
        const char* command;
        const char* stored;
    } cases[] = {
        { "ip route 10.1.1.1 255.0.0.0 192.168.1.2", "10.0.0.0/255.0.0.0 via 192.168.1.2 d1" },
        { "ip route 0.0.0.0 0.0.0.0 10.0.0.2", "0.0.0.0/0.0.0.0 via 10.0.0.2 d1" },
        { "ip route 10.1.1.1 255.255.255.255 192.168.1.2 255",
            "10.1.1.1/255.255.255.255 via 192.168.1.2 d255" },
        { "ip route 172.16.4.1 255.255.0.0 Serial2/0", "172.16.0.0/255.255.0.0 Serial2/0 d1" },
        { "ip route 172.17.0.0 255.255.0.0 fa 1/0 7", "172.17.0.0/255.255.0.0 FastEthernet1/0 d7" },
        { "ip route 172.18.0.0 255.255.0.0 Loopback0", "172.18.0.0/255.255.0.0 Loopback0 d1" },
        { "ip route 172.19.0.0 255.255.0.0 Loopback 0 9", "172.19.0.0/255.255.0.0 Loopback0 d9" },
    };
    // Grows by one line for each row, so the comparison also shows that new routes go to the end
    // and that earlier ones stay untouched.
    CLines expected;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(c.run(row.command), answer(row.command));
        expected.push_back(row.stored);
        EXPECT_EQ(c.staticRoutes(), expected);
    }
    // A route through an exit interface is removed by naming it; the host bits do not matter there either.
    EXPECT_EQ(c.run("no ip route 172.16.9.9 255.255.0.0 Serial2/0"),
        answer("no ip route 172.16.9.9 255.255.0.0 Serial2/0"));
    EXPECT_EQ(c.staticRoutes().size(), expected.size() - 1);
    EXPECT_EQ(c.run("no ip route 10.1.1.1 255.0.0.0 192.168.1.2"),
        answer("no ip route 10.1.1.1 255.0.0.0 192.168.1.2"));
    EXPECT_EQ(c.staticRoutes().front(), "0.0.0.0/0.0.0.0 via 10.0.0.2 d1");
}

TEST_F(StaticRouteTest, ARefusedRoutePrintsItsMessageAndChangesNothing)
{
    // One route has to exist beforehand: it lets the near misses below differ from a real route in
    // just the next hop, the distance or the kind of target.
    c.run("ip route 192.168.5.0 255.255.255.0 10.0.0.2");
    const CLines before = c.staticRoutes();
    const struct
    {
        const char* command;
        const char* message;
    } cases[] = {
        { "ip route 10.0.0.0 0.0.0.0 192.168.1.2", "%Inconsistent address and mask" },
        { "ip route 10.0.0.0 255.0.255.0 192.168.1.2", "%Inconsistent address and mask" },
        { "ip route 10.0.0.0 255.0.255.0 Serial2/0", "%Inconsistent address and mask" },
        // Every port's own address counts, a loopback's too.
        { "ip route 10.9.0.0 255.255.0.0 10.0.0.1", "%Invalid next hop address (it's this router)" },
        { "ip route 10.9.0.0 255.255.0.0 172.31.0.1 5", "%Invalid next hop address (it's this router)" },
        // The port is looked up before the mask is judged.
        { "ip route 10.0.0.0 255.0.0.0 Serial9/0", "%Invalid interface type and number" },
        { "ip route 10.0.0.0 255.0.255.0 FastEthernet0/0.7", "%Invalid interface type and number" },
        { "no ip route 10.0.0.0 255.0.255.0 Loopback5", "%Invalid interface type and number" },
        { "no ip route 10.0.0.0 255.0.255.0 10.0.0.2", "%Inconsistent address and mask" },
        { "no ip route 10.0.0.0 255.0.0.0 10.0.0.2", "%No matching route to delete" },
        { "no ip route 192.168.5.0 255.255.255.0 10.0.0.3", "%No matching route to delete" },
        { "no ip route 192.168.5.0 255.255.255.0 10.0.0.2 2", "%No matching route to delete" },
        { "no ip route 192.168.5.0 255.255.255.0 FastEthernet0/0", "%No matching route to delete" },
        { "no ip route 192.168.6.0 255.255.255.0", "%No matching route to delete" },
        // The parse engine keeps what is out of range or missing away from the handlers.
        { "ip route 10.0.0.0 255.0.0.0", "% Incomplete command." },
        { "ip route 10.0.0.0 255.0.0.0 Serial2", "% Invalid input detected at '^' marker." },
    };
    // The rows share one console without a reset. That works because a refused line changes
    // nothing, which the comparison with the list taken beforehand confirms after each row.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        const std::string screen = c.run(row.command);
        // The message is searched for as a whole line instead of comparing the full screen,
        // because the parse engine prints a marker line of its own before the invalid input
        // message.
        EXPECT_NE(screen.find(std::string("\n") + row.message + "\n"), std::string::npos) << screen;
        EXPECT_EQ(screen.substr(screen.size() - kPrompt.size()), kPrompt);
        EXPECT_EQ(c.staticRoutes(), before);
    }
    // 256 is one above the highest distance the command takes; 255 is still accepted and stored.
    const std::string distance = c.run("ip route 10.0.0.0 255.0.0.0 10.0.0.2 256");
    EXPECT_NE(distance.find("% Invalid input detected at '^' marker."), std::string::npos) << distance;
    EXPECT_EQ(c.staticRoutes(), before);
}

TEST_F(StaticRouteTest, TypedAgainARouteStaysOneAndANewDistanceMovesItToTheEnd)
{
    // The third line repeats the first exactly, so the list must keep two routes in their first
    // order.
    c.runAll({ "ip route 10.0.0.0 255.0.0.0 192.168.1.2", "ip route 172.16.0.0 255.255.0.0 Serial2/0",
        "ip route 10.0.0.0 255.0.0.0 192.168.1.2" });
    EXPECT_EQ(c.staticRoutes(),
        (CLines { "10.0.0.0/255.0.0.0 via 192.168.1.2 d1", "172.16.0.0/255.255.0.0 Serial2/0 d1" }));
    // Network, mask and next hop are the same and only the distance differs, so the old entry goes
    // and the new one is appended. The route is not held twice with distances 1 and 5.
    c.run("ip route 10.0.0.0 255.0.0.0 192.168.1.2 5");
    EXPECT_EQ(c.staticRoutes(),
        (CLines { "172.16.0.0/255.255.0.0 Serial2/0 d1", "10.0.0.0/255.0.0.0 via 192.168.1.2 d5" }));
}

// Each removal form takes its own kind of route and every one of them; the table of the steps shows what is
// left after each.
TEST_F(StaticRouteTest, EachRemovalFormTakesItsKindOfRouteWhateverItsDistance)
{
    // 10.1.0.0 as a default network lies in the connected 10.0.0.0/8 network's class only when the table
    // holds a subnet of it: FastEthernet0/0's 10.0.0.0/24 makes the default-network logic enter 10.0.0.0/8
    // via it.
    c.runAll({ "ip route 10.0.0.0 255.0.0.0 192.168.1.2 3", "ip route 10.0.0.0 255.0.0.0 192.168.1.3 5",
        "ip route 10.0.0.0 255.0.0.0 Serial2/0 4", "ip route 10.0.0.0 255.0.0.0 Serial3/0",
        "ip default-network 10.0.0.77" });
    // The steps below count on this exact start, so a difference ends the test here. The entry
    // marked auto was made by the default network command, typed last, and not by an ip route
    // line.
    ASSERT_EQ(c.staticRoutes(),
        (CLines { "10.0.0.0/255.0.0.0 via 192.168.1.2 d3", "10.0.0.0/255.0.0.0 via 192.168.1.3 d5",
            "10.0.0.0/255.0.0.0 Serial2/0 d4", "10.0.0.0/255.0.0.0 Serial3/0 d1",
            "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" }));
    // The steps form one sequence and can't be reordered: the number of routes goes from 5 to 4,
    // 4, 3, 3, 3, 2 and 0. A removal without a distance matches whatever distance is stored, as
    // the first step does with 3, but a distance that is given must match. The last form names
    // neither target nor distance and takes the auto route too.
    const struct
    {
        const char* command;
        const char* message;
        CLines left;
    } steps[] = {
        { "no ip route 10.0.0.0 255.0.0.0 192.168.1.2", "",
            { "10.0.0.0/255.0.0.0 via 192.168.1.3 d5", "10.0.0.0/255.0.0.0 Serial2/0 d4",
                "10.0.0.0/255.0.0.0 Serial3/0 d1", "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" } },
        { "no ip route 10.0.0.0 255.0.0.0 192.168.1.3 1", "%No matching route to delete",
            { "10.0.0.0/255.0.0.0 via 192.168.1.3 d5", "10.0.0.0/255.0.0.0 Serial2/0 d4",
                "10.0.0.0/255.0.0.0 Serial3/0 d1", "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" } },
        { "no ip route 10.0.0.0 255.0.0.0 Serial2/0", "",
            { "10.0.0.0/255.0.0.0 via 192.168.1.3 d5", "10.0.0.0/255.0.0.0 Serial3/0 d1",
                "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" } },
        { "no ip route 10.0.0.0 255.0.0.0 Serial3/0 2", "%No matching route to delete",
            { "10.0.0.0/255.0.0.0 via 192.168.1.3 d5", "10.0.0.0/255.0.0.0 Serial3/0 d1",
                "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" } },
        // The next-hop form never takes the default network's own route.
        { "no ip route 10.0.0.0 255.0.0.0 10.0.0.77", "%No matching route to delete",
            { "10.0.0.0/255.0.0.0 via 192.168.1.3 d5", "10.0.0.0/255.0.0.0 Serial3/0 d1",
                "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" } },
        { "no ip route 10.0.0.0 255.0.0.0 5", "",
            { "10.0.0.0/255.0.0.0 Serial3/0 d1", "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" } },
        { "no ip route 10.0.0.0 255.0.0.0", "", {} },
    };
    // These checks don't stop the loop, so one wrong step can make the later ones fail as well;
    // the first reported command is the one to look at.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        EXPECT_EQ(c.run(step.command), answer(step.command, step.message));
        EXPECT_EQ(c.staticRoutes(), step.left);
    }
}

TEST_F(StaticRouteTest, ADefaultNetworkIsListedOnceAndItsNoFormTakesItsRouteAlong)
{
    Routing::CDefaultNetworks& defaults = *c.routing().getDefaultNetworks();
    EXPECT_EQ(c.run("ip default-network 10.0.0.77"), answer("ip default-network 10.0.0.77"));
    EXPECT_EQ(c.run("ip default-network 10.0.0.77"), answer("ip default-network 10.0.0.77"));
    // The network may be held in either of the two lists. Adding their sizes checks that typing it
    // twice gave one entry without fixing which list holds it.
    EXPECT_EQ(defaults.getConfiguredNetworks().size() + defaults.getSubnetDefaults().size(), 1u);
    EXPECT_EQ(c.staticRoutes(), CLines { "10.0.0.0/255.0.0.0 via 10.0.0.77 d1 auto" });
    EXPECT_EQ(c.run("no ip default-network 10.9.9.0"), answer("no ip default-network 10.9.9.0"));
    EXPECT_EQ(c.staticRoutes().size(), 1u);
    EXPECT_EQ(c.run("no ip default-network 10.0.0.77"), answer("no ip default-network 10.0.0.77"));
    EXPECT_TRUE(defaults.getConfiguredNetworks().empty());
    EXPECT_TRUE(defaults.getSubnetDefaults().empty());
    EXPECT_TRUE(c.staticRoutes().empty());
}

// Only a usable route enters the table, never one of distance 255; the next best takes over when the better
// one goes.
TEST_F(StaticRouteTest, TheTableTakesTheBestUsableRouteAndTheNextOneWhenItGoes)
{
    // Here the routing table is examined, not the configured list: a route can be configured and
    // still be absent from the table.
    Routing::CRoutingTable& table = *c.routing().getRoutingTable();
    const CIpAddress network(std::string("192.168.9.0"));
    const CIpAddress mask(std::string("255.255.255.0"));
    // Looks the network up afresh on each call, because a pointer kept from before a command might
    // no longer fit the table. A missing network and one without entries both give "none";
    // otherwise the first entry's distance is given, such as "d20".
    const auto installed = [&]() -> std::string {
        const Routing::CRoutingNetwork* found = table.findNetwork(network, mask);
        if (!found || found->getEntryCount() == 0)
            return "none";
        return "d" + std::to_string(found->getEntryAt(0)->getAdminDistance());
    };
    // The next hop is in the connected network and no other route competes, so the distance of 255
    // alone keeps this route out.
    c.run("ip route 192.168.9.0 255.255.255.0 10.0.0.2 255");
    EXPECT_EQ(installed(), "none");
    c.run("ip route 192.168.9.0 255.255.255.0 10.0.0.3 20");
    EXPECT_EQ(installed(), "d20");
    // Typed without a distance, this route has 1 and displaces the one with 20, which stays
    // configured as the next best.
    c.run("ip route 192.168.9.0 255.255.255.0 10.0.0.4");
    EXPECT_EQ(installed(), "d1");
    // No network of the table leads to 10.5.0.1: not usable.
    c.run("ip route 192.168.8.0 255.255.255.0 10.5.0.1");
    EXPECT_EQ(table.findNetwork(CIpAddress(std::string("192.168.8.0")), mask), nullptr);
    // With the distance 1 route gone, the choice is between 20 and 255, and 20 comes back without
    // being typed again.
    c.run("no ip route 192.168.9.0 255.255.255.0 10.0.0.4");
    EXPECT_EQ(installed(), "d20");
}

TEST_F(StaticRouteTest, StaticRoutesAndDefaultNetworksComeBackTheSameFromTheRunningConfiguration)
{
    // Mixes next hops, a serial port, an Ethernet port and a loopback, with and without a
    // distance, so that each way of writing a route passes through the configuration text.
    c.runAll({ "ip route 0.0.0.0 0.0.0.0 10.0.0.2", "ip route 172.16.0.0 255.255.0.0 10.0.0.3 200",
        "ip route 172.17.0.0 255.255.0.0 Serial2/0", "ip route 172.18.0.0 255.255.0.0 FastEthernet1/0 30",
        "ip route 172.19.0.0 255.255.0.0 Loopback0", "ip default-network 192.168.100.0" });
    const RoutingKit::CRoundTrip trip = RoutingKit::roundTrip(c);
    // A distance of 1 is left out of the written line, but the blank before it stays, hence the
    // trailing blanks in these strings. The default network is written ahead of the routes even
    // though it was typed last.
    EXPECT_EQ(RoutingKit::section(trip.first, "ip classless"),
        (CLines { "ip classless", "ip default-network 192.168.100.0", "ip route 0.0.0.0 0.0.0.0 10.0.0.2 ",
            "ip route 172.16.0.0 255.255.0.0 10.0.0.3 200", "ip route 172.17.0.0 255.255.0.0 Serial2/0 ",
            "ip route 172.18.0.0 255.255.0.0 FastEthernet1/0 30",
            "ip route 172.19.0.0 255.255.0.0 Loopback0 " }));
    EXPECT_EQ(RoutingKit::failedRoutingLines(trip), CLines {});
    EXPECT_EQ(trip.second, trip.first);
}

// The modular router names the ports of its interface cards with three numbers; the base image has two.
TEST(StaticRouteNames, TheModularImageTakesThreeLevelNamesAndTheBaseImageTwo)
{
    // A serial card in the first card slot of the 4375's board: Serial0/0/0.
    const auto serialCard = [](Device::CRouter& router) {
        // A failed assertion in here leaves only the lambda, not the test that uses it; the port
        // check after the console is built stops the test in that case.
        Port::CModule* board = router.getModuleTree()->getSlotModuleAt(0);
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->insertModule(Port::createModule(Port::eInterfaceCard, "KRD-1G"), 0));
    };
    CRoutingConsole modular("4375", serialCard);
    ASSERT_NE(modular.r.router->getPort("Serial0/0/0"), nullptr);
    // The order matters: the last row removes the route added by the second. It names the port as
    // Serial0/0/0.0 and gives no distance, yet it must find the route stored with Serial0/0/0 and
    // 40. Serial0/0/1 is well formed but doesn't exist, so it passes the parser and is refused by
    // the port lookup.
    const struct
    {
        const char* command;
        const char* message;
    } cases[] = {
        { "ip route 10.1.1.1 255.0.0.0 Serial0/0/0", "" },
        { "ip route 10.2.0.0 255.255.0.0 Serial 0/0/0 40", "" },
        { "ip route 10.3.0.0 255.255.0.0 FastEthernet0/0", "" },
        { "ip route 10.4.0.0 255.255.0.0 Serial0/0/1", "%Invalid interface type and number" },
        { "no ip route 10.2.0.0 255.255.0.0 Serial0/0/0.0", "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(modular.run(row.command), answer(row.command, row.message));
    }
    EXPECT_EQ(modular.staticRoutes(),
        (CLines { "10.0.0.0/255.0.0.0 Serial0/0/0 d1", "10.3.0.0/255.255.0.0 FastEthernet0/0 d1" }));
    // The card is handed over again because the route through Serial0/0/0 can be read back only
    // where that port exists.
    const RoutingKit::CRoundTrip trip = RoutingKit::roundTrip(modular, serialCard);
    EXPECT_EQ(RoutingKit::failedRoutingLines(trip), CLines {});
    EXPECT_EQ(trip.second, trip.first);

    CRoutingConsole base("5453QV");
    const std::string refused = base.run("ip route 10.1.1.1 255.0.0.0 Serial0/0/0");
    // On this image the third number is already refused by the parser, unlike the absent port on
    // the modular router, which got the message about the interface.
    EXPECT_NE(refused.find("% Invalid input detected at '^' marker."), std::string::npos) << refused;
    EXPECT_TRUE(base.staticRoutes().empty());
}

} // namespace

} // namespace StaticRouteCases
