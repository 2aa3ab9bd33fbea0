/*
 * Types show commands at a simulated router's console and compares the printed text, mostly
 * character for character. The fixture boots a router, puts connected, static and learned routes
 * straight into its routing table, and strips echo and prompt from what the screen caught, so that
 * a test sees the bare listing. Simulated time is moved by hand between steps, which makes the
 * route ages in the expected texts exact. Learned routes stay owned by the fixture and must leave
 * the table before they are destroyed. Later cases read the RIP database, DHCP bindings, the
 * protocol summary and interface listings from state set directly on processes and ports.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/TextHelpers.h"
#include "engine/devices/Router.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/rip/RipRoute.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/cli/router/RouterKit.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace ShowIpRouteCases {

namespace {

using Routing::CRoutingEntry;

// Printed before the gateway line by the unfiltered listing. It ends in a blank line, so a test
// appends the gateway line directly. Filtered listings and single-network entries come without it.
const std::string kLegend = "Codes: C - connected, S - static, I - IGRP, R - RIP, M - mobile, B - BGP\n"
                            "       D - EIGRP, EX - EIGRP external, O - OSPF, IA - OSPF inter area\n"
                            "       N1 - OSPF NSSA external type 1, N2 - OSPF NSSA external type 2\n"
                            "       E1 - OSPF external type 1, E2 - OSPF external type 2, E - EGP\n"
                            "       i - IS-IS, L1 - IS-IS level-1, L2 - IS-IS level-2, ia - IS-IS inter area\n"
                            "       * - candidate default, U - per-user static route, o - ODR\n"
                            "       P - periodic downloaded static route\n\n";

// A booted two-port router at "Router#" whose table the tests fill by hand, so that each layout rule is seen alone.
class ShowIpRouteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A long screen keeps listings from halting at a "--More--" prompt. show() needs the whole
        // output in one piece, ending in the router's prompt; the paging test sets 24 lines again
        // for itself.
        r.console().setScreenLength(1000);
        // show() expects the prompt "Router#", so the console has to be in privileged mode before
        // the first command.
        r.enter("enable");
    }
    void TearDown() override
    {
        // Protocol routes stay their protocol's: take them out of the table before they go.
        for (const auto& route : learned)
            table().removeEntry(route.get());
    }

    // Dereferences the cast without a check, so the router's routing process must be a
    // CRoutingProcess. The reference is to the live table: an entry added here appears in the next
    // listing without any protocol running.
    Routing::CRoutingTable& table()
    {
        return *dynamic_cast<Routing::CRoutingProcess*>(r.router->getRoutingProcess())->getRoutingTable();
    }
    Port::CPort* port(const std::string& name) { return r.router->getPort(name); }
    // Adds a directly connected network, code C with metric 0 and no next hop. The assertion
    // leaves only this helper when it fails; the calling test goes on with the failure recorded.
    void connected(const std::string& network, const std::string& mask, const std::string& portName)
    {
        ASSERT_TRUE(table().addEntry(
            new CRoutingEntry('C', CIpAddress(network), CIpAddress(mask), 0, port(portName))));
    }
    // Adds a static route through a next hop, an exit port, or both. Without a port name the entry
    // gets a null port. The metric 0 and the final argument 1 come out as "[1/0]", distance before
    // metric, when the route has a next hop.
    void staticRoute(const std::string& network, const std::string& mask, const std::string& nextHop,
        const std::string& portName = std::string())
    {
        auto* route = new CRoutingEntry('S', CIpAddress(network), CIpAddress(mask), 0, CIpAddress(nextHop),
            portName.empty() ? nullptr : port(portName), 1);
        ASSERT_TRUE(table().addEntry(route));
    }
    // Adds a route as a protocol would have learned it. The fixture's vector owns the entry and
    // the table holds the same pointer, so a test can still change the returned route, for example
    // its time stamp, and see the change in the next listing. A non-void function cannot use
    // ASSERT_TRUE, hence the EXPECT_TRUE below.
    CRoutingEntry* learnedRoute(char code, const std::string& network, const std::string& mask, int metric,
        const std::string& nextHop, const std::string& portName, int distance)
    {
        learned.push_back(std::make_unique<CRoutingEntry>(
            code, CIpAddress(network), CIpAddress(mask), metric, CIpAddress(nextHop), port(portName), distance));
        CRoutingEntry* route = learned.back().get();
        // The age in a listing counts from this stamp, on the router's own clock. A route added
        // here and followed by runFor(7000) therefore shows 00:00:07.
        route->setTimeStamp(r.router->getDateTime());
        EXPECT_TRUE(table().addEntry(route));
        return route;
    }
    // Runs one command and returns what was printed between its echo and the next prompt. For
    // "show ip route static" the first 21 characters (20 typed and the newline) and the last 7
    // ("Router#") are checked and cut off. An empty result thus means that the command printed
    // nothing. The command has to finish on one page, since a paging stop would leave no prompt at
    // the end.
    std::string show(const std::string& command)
    {
        r.type(command + "\r");
        const std::string screen = r.screen.take();
        const std::string echo = command + "\n";
        const std::string prompt = "Router#";
        EXPECT_EQ(screen.substr(0, echo.size()), echo);
        EXPECT_GE(screen.size(), echo.size() + prompt.size());
        EXPECT_EQ(screen.substr(screen.size() - prompt.size()), prompt);
        return screen.substr(echo.size(), screen.size() - echo.size() - prompt.size());
    }

    RouterKit::CBootedRouter r { "5457QV" };
    // Declared after the router, so it is destroyed before it. That is why TearDown takes the
    // entries out first: otherwise the router's table would hold pointers to freed routes while
    // the router itself is being destroyed.
    std::vector<std::unique_ptr<CRoutingEntry>> learned;
};

TEST_F(ShowIpRouteTest, AnEmptyTableIsTheLegendAndAGatewayNotSet)
{
    // Even with no routes the gateway line is printed, and the blank line after it ends the
    // output.
    EXPECT_EQ(show("show ip route"), kLegend + "Gateway of last resort is not set\n\n");
}

TEST_F(ShowIpRouteTest, ClassfulGroupsHeadersAndPrefixes)
{
    connected("192.168.1.0", "255.255.255.0", "FastEthernet0/0"); // one class C network: no header
    connected("10.1.1.0", "255.255.255.0", "FastEthernet0/1"); // one subnet of a class A network
    connected("172.16.1.0", "255.255.255.0", "FastEthernet0/0"); // two masks
    connected("172.16.2.0", "255.255.255.252", "FastEthernet0/1");
    EXPECT_EQ(show("show ip route"),
        kLegend
            + "Gateway of last resort is not set\n\n"
              "     10.0.0.0/24 is subnetted, 1 subnets\n"
              "C       10.1.1.0 is directly connected, FastEthernet0/1\n"
              "     172.16.0.0/16 is variably subnetted, 2 subnets, 2 masks\n"
              "C       172.16.1.0/24 is directly connected, FastEthernet0/0\n"
              "C       172.16.2.0/30 is directly connected, FastEthernet0/1\n"
              "C    192.168.1.0/24 is directly connected, FastEthernet0/0\n");
}

TEST_F(ShowIpRouteTest, EqualCostPathsStandUnderOneAnotherWithTheirAge)
{
    // Two paths to one network with equal distance and metric, learned five seconds apart. After
    // two more seconds their ages are 5 + 2 = 7 and 2 seconds. The second row leaves out code and
    // network and is padded so that the brackets line up.
    learnedRoute('R', "192.168.3.0", "255.255.255.0", 1, "10.0.0.2", "FastEthernet0/0", 120);
    r.time.runFor(5000);
    learnedRoute('R', "192.168.3.0", "255.255.255.0", 1, "10.0.1.2", "FastEthernet0/1", 120);
    r.time.runFor(2000);
    EXPECT_EQ(show("show ip route"),
        kLegend
            + "Gateway of last resort is not set\n\n"
              "R    192.168.3.0/24 [120/1] via 10.0.0.2, 00:00:07, FastEthernet0/0\n"
              "                    [120/1] via 10.0.1.2, 00:00:02, FastEthernet0/1\n");
    learned.front()->setPossiblyDown(true);
    // The offset 35 skips "Gateway of last resort is not set" (33 characters) and its two
    // newlines. A path marked possibly down loses its distance, metric and age but still names its
    // next hop and port; the other path's row is unchanged.
    EXPECT_EQ(show("show ip route").substr(kLegend.size() + 35),
        "R    192.168.3.0/24 is possibly down, routing via 10.0.0.2, FastEthernet0/0\n"
        "                    [120/1] via 10.0.1.2, 00:00:02, FastEthernet0/1\n");
}

TEST_F(ShowIpRouteTest, StaticDefaultRoutesAndTheGateway)
{
    connected("10.0.0.0", "255.255.255.0", "FastEthernet0/0");
    staticRoute("0.0.0.0", "0.0.0.0", "10.0.0.2");
    staticRoute("192.168.9.0", "255.255.255.0", "", "FastEthernet0/1");
    EXPECT_EQ(show("show ip route"),
        kLegend
            + "Gateway of last resort is 10.0.0.2 to network 0.0.0.0\n\n"
              "     10.0.0.0/24 is subnetted, 1 subnets\n"
              "C       10.0.0.0 is directly connected, FastEthernet0/0\n"
              "S    192.168.9.0/24 is directly connected, FastEthernet0/1\n"
              "S*   0.0.0.0/0 [1/0] via 10.0.0.2\n");
    // Filtering by kind drops the legend and the gateway line, but the default route keeps its
    // star.
    EXPECT_EQ(show("show ip route static"),
        "S    192.168.9.0/24 is directly connected, FastEthernet0/1\n"
        "S*   0.0.0.0/0 [1/0] via 10.0.0.2\n");
}

TEST_F(ShowIpRouteTest, ADefaultRouteToAnInterfaceShowsZeroGateway)
{
    staticRoute("0.0.0.0", "0.0.0.0", "", "FastEthernet0/0");
    EXPECT_EQ(show("show ip route"),
        kLegend
            + "Gateway of last resort is 0.0.0.0 to network 0.0.0.0\n\n"
              "S*   0.0.0.0/0 is directly connected, FastEthernet0/0\n");
}

TEST_F(ShowIpRouteTest, FilteredListingsShowOnlyTheirKindAndTheirGroupsHeaders)
{
    connected("10.0.0.0", "255.255.255.0", "FastEthernet0/0");
    learnedRoute('D', "10.9.0.0", "255.255.0.0", 30720, "10.0.0.2", "FastEthernet0/0", 90);
    learnedRoute('O', "172.20.0.0", "255.255.0.0", 2, "10.0.0.3", "FastEthernet0/0", 110);
    r.time.runFor(3000);
    // The header counts the whole group, 2 subnets and 2 masks, although the connected one is
    // filtered out of the rows. The EIGRP row carries no age, while the OSPF row below shows the
    // three seconds that have passed.
    EXPECT_EQ(show("show ip route eigrp"),
        "     10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks\n"
        "D       10.9.0.0/16 [90/30720] via 10.0.0.2, FastEthernet0/0\n");
    EXPECT_EQ(show("show ip route ospf"), "O    172.20.0.0/16 [110/2] via 10.0.0.3, 00:00:03, FastEthernet0/0\n");
    // The process number after "ospf" does not narrow the listing: 7 gives the same rows as no
    // number. The OSPF route is a whole class B network and so has no group header.
    EXPECT_EQ(show("show ip route ospf 7"), show("show ip route ospf"));
    EXPECT_EQ(show("show ip route static"), "");
}

TEST_F(ShowIpRouteTest, UserModeHasTheListingAndTheDoubledOspfHelp)
{
    r.enter("user");
    // Help answers the question mark at once, without Return. The text is taken from the screen
    // directly because show() would send a Return and look for the privileged prompt.
    r.type("show ip route ?");
    const std::string help = r.screen.take();
    // The second closing bracket belongs to the expected text. The line is compared exactly, so it
    // must not be tidied here alone.
    EXPECT_NE(help.find("  ospf       Open Shortest Path First (OSPF))\n"), std::string::npos) << help;
    EXPECT_NE(help.find("  static     Static routes\n"), std::string::npos) << help;
}

TEST_F(ShowIpRouteTest, OneAddressShowsItsNetworksEntryOrWhyNot)
{
    connected("10.1.1.0", "255.255.255.0", "FastEthernet0/0");
    // A default route is present so that the lookups below show that it is not used as an answer
    // for an address without a closer entry.
    staticRoute("0.0.0.0", "0.0.0.0", "10.1.1.2");
    EXPECT_EQ(show("show ip route 10.1.1.77"),
        "Routing entry for 10.1.1.0/24\n"
        "Known via \"connected\", distance 0, metric 0 (connected, via interface)\n"
        "  Routing Descriptor Blocks:\n"
        "  * directly connected, via FastEthernet0/0\n"
        "      Route metric is 0, traffic share count is 1\n");
    EXPECT_EQ(show("show ip route 10.9.9.9"), "% Subnet not in table\n");
    EXPECT_EQ(show("show ip route 192.168.9.9"), "% Network not in table\n");
    // A word that is not a full dotted address is taken for a host name. That includes "10.1.1",
    // which has three numbers instead of four.
    for (const char* word : { "fileserver", "10.1.1" })
        EXPECT_EQ(show(std::string("show ip route ") + word),
            std::string("Translating \"") + word + "\"...domain server (255.255.255.255)\n% Invalid input detected\n");
}

TEST_F(ShowIpRouteTest, ALearnedNetworksEntryNamesItsNewestUpdateAndEachPath)
{
    learnedRoute('R', "192.168.3.0", "255.255.255.0", 1, "10.0.0.2", "FastEthernet0/0", 120);
    r.time.runFor(5000);
    learnedRoute('R', "192.168.3.0", "255.255.255.0", 1, "10.0.1.2", "FastEthernet0/1", 120);
    r.time.runFor(2000);
    EXPECT_EQ(show("show ip route 192.168.3.9"),
        "Routing entry for 192.168.3.0/24\n"
        "Known via \"rip\", distance 120, metric 1\n"
        "  Redistributing via rip\n"
        "  Last update from 10.0.1.2 on FastEthernet0/1, 00:00:02 ago\n"
        "  Routing Descriptor Blocks:\n"
        "  * 10.0.0.2, from 10.0.0.2, 00:00:07 ago, via FastEthernet0/0\n"
        "      Route metric is 1, traffic share count is 1\n"
        "    10.0.1.2, from 10.0.1.2, 00:00:02 ago, via FastEthernet0/1\n"
        "      Route metric is 1, traffic share count is 1\n");
}

// Ages are differences of the time of day: a path learned before midnight is older, never negative, and the
// newest update is the one after midnight.
TEST_F(ShowIpRouteTest, AgesAcrossMidnightCountOnAndTheNewestPathIsAfterIt)
{
    // Sets the router's clock just past midnight so that the stamps below fall on both sides of
    // it. The returned text is not needed, but show() still checks echo and prompt.
    show("clock set 00:00:05 2 March 2000");
    const QDate day = r.router->getDateTime().date();
    // The helper stamps the route with the present time and the chained call overwrites that. At
    // 00:00:05, a stamp of 23:59:55 the day before gives an age of 10 seconds and one of 00:00:03
    // gives 2. By time of day alone the first would be 5 - 86395 = -86390 seconds; adding a day of
    // 86400 makes it 10.
    learnedRoute('R', "192.168.3.0", "255.255.255.0", 1, "10.0.0.2", "FastEthernet0/0", 120)
        ->setTimeStamp(QDateTime(day.addDays(-1), QTime(23, 59, 55)));
    learnedRoute('R', "192.168.3.0", "255.255.255.0", 1, "10.0.1.2", "FastEthernet0/1", 120)
        ->setTimeStamp(QDateTime(day, QTime(0, 0, 3)));
    EXPECT_EQ(show("show ip route"),
        kLegend
            + "Gateway of last resort is not set\n\n"
              "R    192.168.3.0/24 [120/1] via 10.0.0.2, 00:00:10, FastEthernet0/0\n"
              "                    [120/1] via 10.0.1.2, 00:00:02, FastEthernet0/1\n");
    // The newest update must be the path stamped 00:00:03, although 23:59:55 is the later time of
    // day when the date is ignored.
    const std::string entry = show("show ip route 192.168.3.0");
    EXPECT_NE(entry.find("  Last update from 10.0.1.2 on FastEthernet0/1, 00:00:02 ago\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("  * 10.0.0.2, from 10.0.0.2, 00:00:10 ago, via FastEthernet0/0\n"), std::string::npos)
        << entry;
}

TEST_F(ShowIpRouteTest, AClassfulNetworkSummarisesItsSubnets)
{
    connected("10.1.1.0", "255.255.255.0", "FastEthernet0/0");
    learnedRoute('R', "10.2.0.0", "255.255.0.0", 1, "10.1.1.2", "FastEthernet0/0", 120);
    learnedRoute('R', "10.3.0.0", "255.255.0.0", 2, "10.1.1.2", "FastEthernet0/0", 120);
    // Asking for the classful address gives a summary when the table holds subnets of it. Here
    // there are three, one of them attached, with the masks /24 and /16. The rows carry their own
    // prefixes and, unlike the full listing, no group header.
    EXPECT_EQ(show("show ip route 10.0.0.0"),
        "Routing entry for 10.0.0.0/8, 3 known subnets\n"
        "  Attached (1 connections)\n"
        "  Variably subnetted with 2 masks\n"
        "C       10.1.1.0/24 is directly connected, FastEthernet0/0\n"
        "R       10.2.0.0/16 [120/1] via 10.1.1.2, 00:00:00, FastEthernet0/0\n"
        "R       10.3.0.0/16 [120/2] via 10.1.1.2, 00:00:00, FastEthernet0/0\n");
    connected("192.168.1.0", "255.255.255.0", "FastEthernet0/1");
    // The /24 is the class C network's own mask, so the same kind of query yields the detailed
    // entry. Its first line ends after the prefix, without a count of known subnets.
    const std::string detail = show("show ip route 192.168.1.0");
    EXPECT_EQ(detail.substr(0, detail.find('\n')), "Routing entry for 192.168.1.0/24");
}

TEST_F(ShowIpRouteTest, ConnectedRoutesAndTheRipDatabase)
{
    connected("10.1.1.0", "255.255.255.0", "FastEthernet0/0");
    // This filter has a layout of its own: a space before the code and two spaces after the
    // prefix, with no classful header.
    EXPECT_EQ(show("show ip route connected"), " C   10.1.1.0/24  is directly connected, FastEthernet0/0\n");

    auto* rip = dynamic_cast<Rip::CRipProcess*>(r.router->getRipProcess());
    ASSERT_NE(rip, nullptr);
    auto* own = new Routing::CNetworkRoutes(CIpAddress("10.1.1.0"), CIpAddress("255.255.255.0"));
    // The router's own network, entered with metric 0 and a default-constructed next hop. It
    // prints on one line as directly connected, without metric or age.
    own->addRoute(new Rip::CRipRoutingEntry('R', CIpAddress("10.1.1.0"), CIpAddress("255.255.255.0"), 0,
        CIpAddress(), port("FastEthernet0/0"), 180000, 240000, 180000));
    rip->insertDatabaseEntry(own);
    auto* learnedNet = new Routing::CNetworkRoutes(CIpAddress("192.168.3.0"), CIpAddress("255.255.255.0"));
    // Six paths: the one of metric 16 is shown and not counted, and the four after it fill the limit.
    const int metrics[] = { 16, 1, 1, 1, 1, 1 };
    for (int i = 0; i < 6; ++i) {
        auto* path = new Rip::CRipRoutingEntry('R', CIpAddress("192.168.3.0"), CIpAddress("255.255.255.0"),
            metrics[i], CIpAddress("10.1.1." + std::to_string(i + 2)), port("FastEthernet0/0"), 180000, 240000,
            180000);
        path->setTimeStamp(r.router->getDateTime());
        learnedNet->addRoute(path);
    }
    rip->insertDatabaseEntry(learnedNet);
    r.time.runFor(12000);
    const std::string out = show("show ip rip database");
    // The output is captured before the entries are taken out and compared afterwards, so the
    // database no longer holds the test's entries when the comparison runs.
    rip->removeDatabaseEntry(own);
    rip->removeDatabaseEntry(learnedNet);
    EXPECT_EQ(out,
        "10.1.1.0/24       directly connected, FastEthernet0/0\n"
        "192.168.3.0/24    \n"
        "    [16] is possibly down, via 10.1.1.2, 00:00:12, FastEthernet0/0\n"
        "    [1] via 10.1.1.3, 00:00:12, FastEthernet0/0\n"
        "    [1] via 10.1.1.4, 00:00:12, FastEthernet0/0\n"
        "    [1] via 10.1.1.5, 00:00:12, FastEthernet0/0\n"
        "    [1] via 10.1.1.6, 00:00:12, FastEthernet0/0\n");
}

TEST_F(ShowIpRouteTest, DhcpBindingsOfEveryPoolInOrder)
{
    auto* server = dynamic_cast<Dhcp::CDhcpServerProcess*>(r.router->getDhcpServerProcess());
    ASSERT_NE(server, nullptr);
    const std::string header = "IP address       Client-ID/              Lease expiration        Type\n"
                               "                 Hardware address\n";
    // Unlike the NAT listing, this one prints its two header lines even when there are no
    // bindings.
    EXPECT_EQ(show("show ip dhcp binding"), header);
    server->createPool("a")->addBinding(CIpAddress("192.168.100.200"), CMacAddress(std::string("0001.42AB.CDEF")));
    server->createPool("b")->addBinding(CIpAddress("10.0.0.5"), CMacAddress(std::string("0002.0000.0001")));
    EXPECT_EQ(show("show ip dhcp binding"),
        header
            + "192.168.100.200  0001.42AB.CDEF           --                     Automatic\n"
              "10.0.0.5         0002.0000.0001           --                     Automatic\n");
}

TEST_F(ShowIpRouteTest, ProtocolsShowRipWithItsNetworksAndDistance)
{
    // Until a network is added to RIP there is nothing to report, so this check has to come before
    // addNetwork().
    EXPECT_EQ(show("show ip protocols"), "");
    auto* rip = dynamic_cast<Rip::CRipProcess*>(r.router->getRipProcess());
    ASSERT_NE(rip, nullptr);
    rip->addNetwork(CIpAddress("10.0.0.0"));
    rip->setVersion(2);
    dynamic_cast<Port::CRouterPort*>(port("FastEthernet0/1"))->setRipPassive(true);
    rip->setAdminDistance(100);
    const std::string out = show("show ip protocols");
    const std::string head = "Routing Protocol is \"rip\"\nSending updates every 30 seconds, next due in ";
    EXPECT_EQ(out.substr(0, head.size()), head);
    // The seconds until the next update are not fixed by the test, so they are cut out. The search
    // finds the end of that line, and 9 skips " seconds" and its newline, so that the comparison
    // starts at "Invalid".
    const std::string rest = out.substr(out.find(" seconds\nInvalid") + 9);
    // The version, passive port and distance set above appear here: version 2 in both directions,
    // FastEthernet0/1 as passive, and 100 beside the default of 120. The interface table is
    // expected to have its heading and no rows.
    EXPECT_EQ(rest,
        "Invalid after 180 seconds, hold down 180, flushed after 240\n"
        "Outgoing update filter list for all interfaces is not set\n"
        "Incoming update filter list for all interfaces is not set\n"
        "Redistributing: rip\n"
        "Default version control: send version 2, receive 2\n"
        "  Interface             Send  Recv  Triggered RIP  Key-chain\n"
        "Automatic network summarization is in effect\n"
        "Maximum path: 4\n"
        "Routing for Networks:\n"
        "\t10.0.0.0\n"
        "Passive Interface(s):\n"
        "\tFastEthernet0/1\n"
        "Routing Information Sources:\n"
        "\tGateway         Distance      Last Update\n"
        "Distance: 100 (default is 120)\n");
}

// Interface listings read the ports' own state.
class ShowIpInterfaceTest : public ShowIpRouteTest
{
};

TEST_F(ShowIpInterfaceTest, BriefTableIsDoubleSpacedInItsColumns)
{
    auto* fa = dynamic_cast<Port::CHostPort*>(port("FastEthernet0/0"));
    ASSERT_NE(fa, nullptr);
    fa->setIpAddress(CIpAddress("192.168.1.1"), CIpAddress("255.255.255.0"));
    const std::string out = show("show ip interface brief");
    EXPECT_EQ(out.substr(0, out.find('\n') + 1),
        "Interface              IP-Address      OK? Method Status                Protocol\n");
    // Rows are separated by a line holding a single space, hence the newline, space and newline
    // before the name. The name is padded to 23 columns and the address, or "unassigned", to 16.
    // Searching for rows leaves other ports free to appear in the listing.
    EXPECT_NE(out.find("\n \nFastEthernet0/0        192.168.1.1     YES manual administratively down down\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("\n \nFastEthernet0/1        unassigned      YES manual administratively down down\n"),
        std::string::npos)
        << out;
}

TEST_F(ShowIpInterfaceTest, OneInterfacesBlock)
{
    auto* fa = dynamic_cast<Port::CRouterPort*>(port("FastEthernet0/0"));
    ASSERT_NE(fa, nullptr);
    // Without an address the block is just two lines. The address is set after this check, because
    // the longer block appears once there is one.
    EXPECT_EQ(show("show ip interface fa0/0"),
        "FastEthernet0/0 is administratively down, line protocol is down (disabled)\n"
        "  Internet protocol processing disabled\n");
    fa->setIpAddress(CIpAddress("192.168.1.1"), CIpAddress("255.255.255.0"));
    fa->setInboundAccessList("101");
    const std::string out = show("show ip interface FastEthernet 0/0");
    // Compares the part before the helper line exactly. The access list lines are then searched
    // for, and the count of 32 newlines catches a line lost or added in the text that is not
    // spelled out here.
    EXPECT_EQ(out.substr(0, out.find("  Helper")),
        "FastEthernet0/0 is administratively down, line protocol is down (disabled)\n"
        "  Internet address is 192.168.1.1/24\n"
        "  Broadcast address is 255.255.255.255\n"
        "  Address determined by setup command\n"
        "  MTU is 1500 bytes\n");
    EXPECT_NE(out.find("  Outgoing access list is not set\n  Inbound  access list is 101\n"), std::string::npos);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 32);
    EXPECT_EQ(show("show ip interface Serial9/9"), "%Invalid interface type and number\n");
}

TEST_F(ShowIpInterfaceTest, AnEthernetInterfacesTextWithItsLiveValues)
{
    auto* fa = dynamic_cast<Port::CRouterPort*>(port("FastEthernet0/0"));
    ASSERT_NE(fa, nullptr);
    fa->setIpAddress(CIpAddress("10.1.1.1"), CIpAddress("255.255.255.0"));
    // The listing prints the hardware address in lower case, so the port's own value is converted
    // before it goes into the expected text. It appears there twice, as current and as burned-in
    // address.
    const std::string mac = CommandSet::toLower(fa->getMacAddress().toString());
    const std::string out = show("show interfaces fa0/0");
    // The hardware address and the number of interface resets are read from the port, so neither
    // is tied to a fixed value. The remaining counters and times are literal text.
    EXPECT_EQ(out,
        "FastEthernet0/0 is administratively down, line protocol is down (disabled)\n"
        "  Hardware is Lance, address is " + mac + " (bia " + mac + ")\n"
        "  Internet address is 10.1.1.1/24\n"
        "  MTU 1500 bytes, BW 100000 Kbit, DLY 100 usec, rely 255/255, load 1/255\n"
        "  Encapsulation ARPA, loopback not set\n"
        "  ARP type: ARPA, ARP Timeout 04:00:00, \n"
        "  Last input 00:00:08, output 00:00:05, output hang never\n"
        "  Last clearing of \"show interface\" counters never\n"
        "  Queueing strategy: fifo\n"
        "  Output queue :0/40 (size/max)\n"
        "  5 minute input rate 0 bits/sec, 0 packets/sec\n"
        "  5 minute output rate 0 bits/sec, 0 packets/sec\n"
        "     0 packets input, 0 bytes, 0 no buffer\n"
        "     Received 0 broadcasts, 0 runts, 0 giants, 0 throttles\n"
        "     0 input errors, 0 CRC, 0 frame, 0 overrun, 0 ignored, 0 abort\n"
        "     0 input packets with dribble condition detected\n"
        "     0 packets output, 0 bytes, 0 underruns\n"
        "     0 output errors, 0 collisions, " + std::to_string(fa->getInterfaceResets()) + " interface resets\n"
        "     0 babbles, 0 late collision, 0 deferred\n"
        "     0 lost carrier, 0 no carrier\n"
        "     0 output buffer failures, 0 output buffers swapped out\n");
    // Subinterface number 0 means the port itself, so the text has to be identical to the one
    // above.
    EXPECT_EQ(show("show interfaces FastEthernet0/0.0"), out);
    EXPECT_EQ(show("show interfaces Loopback 9"), "%Invalid interface type and number\n");
}

TEST_F(ShowIpInterfaceTest, TheFullListingPausesAfterEachRouterPort)
{
    // Overrides the long screen of SetUp. The command is then typed directly, because show() would
    // expect a prompt where this listing stops.
    r.console().setScreenLength(24);
    r.type("show interfaces\r");
    const std::string first = r.screen.take();
    EXPECT_NE(first.find("FastEthernet0/0 is administratively down"), std::string::npos);
    EXPECT_EQ(first.find("FastEthernet0/1 is"), std::string::npos) << first;
    // The last 10 characters are the paging prompt with the space on either side of it. Together
    // with the check above, this shows that the stop comes after the first port and before the
    // second.
    EXPECT_EQ(first.substr(first.size() - 10), " --More-- ");
    r.type(" ");
    const std::string second = r.screen.take();
    // The prompt is wiped as the next page is written over it.
    EXPECT_NE(second.find("0/1 is administratively down, line protocol is down (disabled)"), std::string::npos)
        << second;
}

} // namespace

} // namespace ShowIpRouteCases
