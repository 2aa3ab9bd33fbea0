/*
 * Checks what routers print about OSPF, EIGRP, NAT and their protocols after real configuration
 * lines have been typed and the routers have talked to each other. The base fixture wires two
 * routers over Ethernet in a simulated network; derived fixtures add OSPF, EIGRP or a serial link
 * and run the clock until the neighbours are up. Tests then send a command through a router's
 * console and compare the captured screen. Ages, timers and packet counts in the expected texts
 * depend on how long the fixtures run the clock, so changing a wait changes those texts too.
 */
#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "tests/cli/engine/CliTestSupport.h"
#include "tests/cli/router/RouterKit.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ShowRoutingProtocolsCases {

namespace {

// One router with its console and the screen that records it. The name has to match the router's
// hostname, because show() builds the expected prompt from it.
struct COspfShowRouter
{
    Device::CRouter* router = nullptr;
    CliTest::CScreen screen;
    std::string name;

    // Needs a router whose console line is a CConsoleLine: the cast is dereferenced unchecked.
    // TearDown therefore tests the router pointer before it calls this.
    CommandSet::CConsoleLine& console()
    {
        return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
    }
    std::string type(const std::string& line)
    {
        // Throws away output left from earlier steps, so that the returned text starts with the
        // echo of this line.
        screen.take();
        CliTest::type(console(), line + "\r");
        return screen.take();
    }
    // Discards what the router answers. A refused configuration line is not noticed here but shows
    // up later as a missing neighbour or route.
    void typeAll(const std::vector<std::string>& lines)
    {
        for (const std::string& line : lines)
            type(line);
    }
    // The output of a privileged EXEC command, without its echo and the next prompt.
    std::string show(const std::string& command, const char* mode = "enable")
    {
        // The mode is forced on each call, so a test can switch between user and privileged EXEC
        // without typing "enable" or "exit".
        console().setMode(mode, true);
        const std::string screenText = type(command);
        const std::string echo = command + "\n";
        // User mode prompts with "R1>", privileged mode with "R1#". The prompt is stripped from
        // the end just as the echo is from the front, so an empty result means no output at all.
        const std::string prompt = name + (std::string(mode) == "user" ? ">" : "#");
        EXPECT_EQ(screenText.substr(0, echo.size()), echo) << screenText;
        EXPECT_GE(screenText.size(), echo.size() + prompt.size());
        EXPECT_EQ(screenText.substr(screenText.size() - prompt.size()), prompt) << screenText;
        // Leaves the console in global configuration, where the fixtures' typeAll() lines have to
        // start. A test may therefore show something and then configure without changing the mode
        // itself.
        console().setMode("global", true);
        return screenText.substr(echo.size(), screenText.size() - echo.size() - prompt.size());
    }
};

// Router-CX R1 and R2: R1 FastEthernet0/0 10.0.0.1/24 to R2 FastEthernet0/0 10.0.0.2/24, R2 Loopback0
// 2.2.2.2/24, and both typed into OSPF process 1, area 0, once the fixture's tests ask.
class ShowOspfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouterKit::registerOnce();
        const char* names[] = { "R1", "R2" };
        for (int i = 0; i < 2; ++i) {
            r[i].name = names[i];
            r[i].router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", names[i]);
            ASSERT_NE(r[i].router, nullptr);
            // A new router has to settle before its loopback, ports and console are used below.
            ASSERT_TRUE(net.settle(r[i].router));
        }
        // Must precede the address loop, which looks up "Loopback0" on the second router by name.
        ASSERT_TRUE(r[1].router->getLoopbackManager()->addLoopback(0));
        const struct
        {
            int router;
            const char* port;
            const char* address;
        } addresses[] = { { 0, "FastEthernet0/0", "10.0.0.1" }, { 1, "FastEthernet0/0", "10.0.0.2" },
            { 1, "Loopback0", "2.2.2.2" } };
        for (const auto& row : addresses) {
            ASSERT_TRUE(::Test::CWiredNetwork::setAddress(
                r[row.router].router, row.port, row.address, "255.255.255.0"));
            // Switches the port on. With its power off a port is listed as administratively down
            // and the neighbours would never meet over it.
            r[row.router].router->getPort(row.port)->setPower(true);
        }
        ASSERT_NE(net.cable(r[0].router, "FastEthernet0/0", r[1].router, "FastEthernet0/0", true), nullptr);
        // Simulated time is in milliseconds, so this gives the fresh cable a tenth of a second
        // before the consoles are used.
        net.time.runFor(100);
        for (int i = 0; i < 2; ++i) {
            // From here on the console writes to this fixture's screen object. Output from before
            // this point is not recorded.
            r[i].console().setDisplay(&r[i].screen);
            r[i].console().setMode("global", true);
            r[i].console().setScreenLength(1000);
            // Typed at the console so that the prompts become "R1#" and "R2#", which show() checks
            // for.
            r[i].type(std::string("hostname ") + names[i]);
        }
    }
    void TearDown() override
    {
        // The screens sit in an array declared after the network, so they are destroyed while the
        // routers still exist. Detaching them first keeps a console from writing to a dead screen.
        // The pointer check covers a SetUp that stopped before both routers were made.
        for (COspfShowRouter& each : r)
            if (each.router)
                each.console().setDisplay(nullptr);
    }
    // Kept out of SetUp so that tests of a router without OSPF can use the same wiring. R2 also
    // covers its loopback network, which gives it two OSPF interfaces against R1's one. The
    // closing "exit" returns to global configuration.
    void typeOspf()
    {
        r[0].typeAll({ "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "exit" });
        r[1].typeAll({ "router ospf 1", "network 10.0.0.0 0.0.0.255 area 0", "network 2.2.2.0 0.0.0.255 area 0",
            "exit" });
    }
    // Simulated time until both routers hold their neighbour FULL, at most two minutes.
    bool full()
    {
        // The limit is 120000 ms. The state is tested every 100 ms, so the clock stops at most one
        // such step after both sides are FULL, which keeps the timers in the expected texts
        // repeatable. The check after the loop catches a state reached in the last step.
        const std::uint64_t end = net.time.now() + 120000;
        while (net.time.now() < end) {
            if (allFull())
                return true;
            net.time.runFor(100);
        }
        return allFull();
    }
    bool allFull()
    {
        for (COspfShowRouter& each : r) {
            auto* main = dynamic_cast<Ospf::COspfMainProcess*>(each.router->getOspfMainProcess());
            const Ospf::COspfProcess* process = main ? main->findProcess(1) : nullptr;
            // Requires exactly one neighbour in process 1. The count is tested first, so that
            // getNeighborAt(0) has an entry to return; a router without the process simply counts
            // as not ready.
            if (!process || process->getNeighborCount() != 1 || process->getNeighborAt(0)->getStateName() != "FULL")
                return false;
        }
        return true;
    }

    ::Test::CWiredNetwork net;
    std::array<COspfShowRouter, 2> r;
};

// R1's router ID is its Ethernet address, as it has no loopback. The three LSAs are those of
// kR2Database, and the sum is that of their checksums: 0x5cb6 + 0xc95e + 0x73bf = 0x199d3. A
// change to one LSA thus has to be carried into both texts.
const std::string kR1Summary = " Routing Process \"ospf 1\" with ID 10.0.0.1\n"
                                " Supports only single TOS(TOS0) routes\n"
                                " Supports opaque LSA\n"
                                " SPF schedule delay 5 secs, Hold time between two SPFs 10 secs\n"
                                " Minimum LSA interval 5 secs. Minimum LSA arrival 1 secs\n"
                                " Number of external LSA 0. Checksum Sum 0x000000\n"
                                " Number of opaque AS LSA 0. Checksum Sum 0x000000\n"
                                " Number of DCbitless external and opaque AS LSA 0\n"
                                " Number of DoNotAge external and opaque AS LSA 0\n"
                                " Number of areas in this router is 1. 1 normal 0 stub 0 nssa\n"
                                " External flood list length 0\n"
                                "    Area BACKBONE(0)\n"
                                "        Number of interfaces in this area is 1\n"
                                "        Area has no authentication\n"
                                "        SPF algorithm executed 2 times\n"
                                "        Area ranges are\n"
                                "        Number of LSA 3. Checksum Sum 0x0199d3\n"
                                "        Number of opaque link LSA 0. Checksum Sum 0x000000\n"
                                "        Number of DCbitless LSA 0\n"
                                "        Number of indication LSA 0\n"
                                "        Number of DoNotAge LSA 0\n"
                                "        Flood list length 0\n"
                                "\n";

// The age of 20 comes from the twenty seconds that ShowOspfFull waits after the neighbours are
// full. R2 has a link count of 2, for the LAN and the loopback, and R1 has 1. The network LSA
// carries the designated router's address, 10.0.0.1. The blank line under the first section's
// title has no counterpart under the second.
const std::string kR2Database = "            OSPF Router with ID (2.2.2.2) (Process ID 1)\n"
                                "\n"
                                "                Router Link States (Area 0)\n"
                                "\n"
                                "Link ID         ADV Router      Age         Seq#       Checksum Link count\n"
                                "2.2.2.2         2.2.2.2         20          0x80000003 0x005cb6 2\n"
                                "10.0.0.1        10.0.0.1        20          0x80000002 0x00c95e 1\n"
                                "\n"
                                "                Net Link States (Area 0)\n"
                                "Link ID         ADV Router      Age         Seq#       Checksum\n"
                                "10.0.0.1        10.0.0.1        20          0x80000001 0x0073bf\n";

// The timers fit together: the next hello is due in 4 of 10 seconds, so 6 have passed since the
// last one, and the dead time in the neighbour listings likewise reads 40 - 6 = 34. Both values
// move if the fixture's waits change.
const std::string kR2Ethernet = "FastEthernet0/0 is up, line protocol is up\n"
                                "  Internet address is 10.0.0.2/24, Area 0\n"
                                "  Process ID 1, Router ID 2.2.2.2, Network Type BROADCAST, Cost: 1\n"
                                "  Transmit Delay is 1 sec, State BDR, Priority 1\n"
                                "  Designated Router (ID) 10.0.0.1, Interface address 10.0.0.1\n"
                                "  Backup Designated Router (ID) 2.2.2.2, Interface address 10.0.0.2\n"
                                "  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5\n"
                                "    Hello due in 00:00:04\n"
                                "  Index 1/1, flood queue length 0\n"
                                "  Next 0x0(0)/0x0(0)\n"
                                "  Last flood scan length is 1, maximum is 1\n"
                                "  Last flood scan time is 0 msec, maximum is 0 msec\n"
                                "  Neighbor Count is 1, Adjacent neighbor count is 1\n"
                                "    Adjacent with neighbor 10.0.0.1  (Designated Router)\n"
                                "  Suppress hello for 0 neighbor(s)\n";

// The loopback's block, the second port of the area: its index counts the first.
const std::string kR2Loopback = "Loopback0 is up, line protocol is up\n"
                                "  Internet address is 2.2.2.2/24, Area 0\n"
                                "  Process ID 1, Router ID 2.2.2.2, Network Type LOOPBACK, Cost: 1\n"
                                "  Loopback interface is treated as a stub Host\n";

// Kept apart from the rows so that tests can put their own row after it, and so that the serial
// test can use its length to find where the row starts.
const std::string kNeighborHeader = "Neighbor ID     Pri   State           Dead Time   Address         Interface\n";

const std::string kR1NeighborDetail = " Neighbor 2.2.2.2, interface address 10.0.0.2\n"
                                      "    In the area 0 via interface FastEthernet0/0\n"
                                      "    Neighbor priority is 1, State is FULL, 6 state changes\n"
                                      "    DR is 10.0.0.1 BDR is 10.0.0.2\n"
                                      "    Options is 0x00\n"
                                      "    Dead timer due in 00:00:34\n"
                                      "    Neighbor is up for 00:01:05\n"
                                      "    Index 1/1, retransmission queue length 0, number of retransmission 1\n"
                                      "    First 0x0(0)/0x0(0) Next 0x0(0)/0x0(0)\n"
                                      "    Last retransmission scan length is 0, maximum is 0\n"
                                      "    Last retransmission scan time is 0 msec, maximum is 0 msec\n";

// Both routers full and twenty seconds on, so that ages and timers stand still for the texts.
class ShowOspfFull : public ShowOspfTest
{
protected:
    void SetUp() override
    {
        // The order matters: wiring, then configuration, then the wait for FULL. The further
        // twenty seconds count from that point, which is where the age of 20 in the database text
        // comes from.
        ShowOspfTest::SetUp();
        typeOspf();
        ASSERT_TRUE(full());
        net.time.runFor(20000);
    }
};

TEST_F(ShowOspfTest, WithoutOspfEveryListingIsEmpty)
{
    for (const char* command : { "show ip ospf", "show ip ospf database", "show ip ospf interface",
             "show ip ospf neighbor", "show ip ospf neighbor detail" }) {
        SCOPED_TRACE(command);
        // A router without an OSPF process stays silent in both modes, with no header and no error
        // message.
        EXPECT_EQ(r[0].show(command), "");
        EXPECT_EQ(r[0].show(command, "user"), "");
    }
}

TEST_F(ShowOspfFull, SummaryOfEveryProcessOrTheOneNamed)
{
    EXPECT_EQ(r[0].show("show ip ospf"), kR1Summary);
    EXPECT_EQ(r[0].show("show ip ospf 1", "user"), kR1Summary);
    // A process number that does not exist gives no output here, whereas the database and
    // interface listings below answer it with an error line.
    EXPECT_EQ(r[0].show("show ip ospf 2"), "");
}

TEST_F(ShowOspfFull, DatabaseByProcessAndArea)
{
    for (const char* command : { "show ip ospf database", "show ip ospf 1 database", "show ip ospf 1 0 database",
             "show ip ospf 1 0.0.0.0 database" }) {
        SCOPED_TRACE(command);
        EXPECT_EQ(r[1].show(command), kR2Database);
    }
    EXPECT_EQ(r[1].show("show ip ospf 2 database"), "%OSPF: No router process 2\n");
    EXPECT_EQ(r[1].show("show ip ospf 1 7 database"), "%OSPF: No area 7 for process 1\n");
    EXPECT_EQ(r[1].show("show ip ospf 1 0.0.0.7 database"), "%OSPF: No area 0.0.0.7 for process 1\n");
}

TEST_F(ShowOspfFull, InterfacesWithTheirRolesAndTheLoopbackStub)
{
    // The blocks follow one another without a separating line, Ethernet first and loopback second.
    EXPECT_EQ(r[1].show("show ip ospf interface"), kR2Ethernet + kR2Loopback);
    EXPECT_EQ(r[1].show("show ip ospf 1 0 interface Loopback0"), kR2Loopback);
    EXPECT_EQ(r[1].show("show ip ospf interface fa0/0", "user"), kR2Ethernet);
    // A port that exists but takes no part in OSPF gives an empty listing. One that the router
    // lacks, such as FastEthernet9/0, is refused with an error.
    EXPECT_EQ(r[1].show("show ip ospf interface FastEthernet1/0"), "");
    EXPECT_EQ(r[1].show("show ip ospf interface FastEthernet9/0"), "%Invalid interface type and number\n");
    EXPECT_EQ(r[1].show("show ip ospf 3 interface"), "%OSPF: No router process 3\n");
}

TEST_F(ShowOspfFull, NeighboursInOneLineAndInDetail)
{
    // R1 is the designated router and R2 the backup, so R1 lists its neighbour as FULL/BDR and R2
    // lists its own as FULL/DR.
    const std::string row = "2.2.2.2           1   FULL/BDR        00:00:34    10.0.0.2        FastEthernet0/0\n";
    EXPECT_EQ(r[0].show("show ip ospf neighbor"), kNeighborHeader + row);
    EXPECT_EQ(r[1].show("show ip ospf neighbor"),
        kNeighborHeader + "10.0.0.1          1   FULL/DR         00:00:34    10.0.0.1        FastEthernet0/0\n");
    EXPECT_EQ(r[0].show("show ip ospf 1 0 neighbor FastEthernet0/0", "user"), kNeighborHeader + row);
    // The word "detail" may stand before or after the interface, and a process number may precede
    // "neighbor". With a single neighbour all four forms give the same block.
    for (const char* command : { "show ip ospf neighbor detail", "show ip ospf neighbor detail FastEthernet0/0",
             "show ip ospf neighbor FastEthernet0/0 detail", "show ip ospf 1 neighbor detail" }) {
        SCOPED_TRACE(command);
        EXPECT_EQ(r[0].show(command), kR1NeighborDetail);
    }
    // A port that hears no neighbour lists none, not even the header.
    EXPECT_EQ(r[0].show("show ip ospf neighbor FastEthernet1/0"), "");
    EXPECT_EQ(r[0].show("show ip ospf 1 4 neighbor"), "%OSPF: No area 4 for process 1\n");
}

// An interface the router lacks is refused, as the interface listing does, not taken for "every neighbour".
TEST_F(ShowOspfFull, NeighboursOfAMissingInterfaceAreRefused)
{
    // The three commands cover the word orders with and without "detail", and a loopback as well
    // as hardware ports. Compare FastEthernet1/0 in the test above, which exists and therefore
    // gives an empty answer.
    for (const char* command : { "show ip ospf neighbor FastEthernet9/0", "show ip ospf neighbor detail Serial9/9",
             "show ip ospf neighbor Loopback5 detail" }) {
        SCOPED_TRACE(command);
        EXPECT_EQ(r[0].show(command), "%Invalid interface type and number\n");
    }
}

// Both EXEC modes carry the same OSPF and EIGRP branches; "?" shows its levels, and incomplete or out-of-range words are refused.
TEST_F(ShowOspfTest, TheBranchIsTheSameInBothExecModes)
{
    // Each row pairs a line ending in a question mark with the help it must produce. With a space
    // before the mark the help lists the next words; after "FastEthernet0/1." there is no space,
    // and it describes the number still to be typed.
    const struct
    {
        const char* typed;
        const char* listing;
    } cases[] = {
        { "show ip ospf ?",
            "  <1-65535>  Process ID number\n"
            "  database   Database summary\n"
            "  interface  Interface information\n"
            "  neighbor   Neighbor list\n" },
        { "show ip ospf 1 ?",
            "  <0-4294967295>  OSPF area ID as a decimal number\n"
            "  A.B.C.D         OSPF area ID in IP address format\n"
            "  database        Database summary\n"
            "  interface       Interface information\n"
            "  neighbor        Neighbor list\n" },
        { "show ip ospf 1 0 neighbor ?",
            "  Ethernet         IEEE 802.3\n"
            "  FastEthernet     FastEthernet IEEE 802.3\n"
            "  GigabitEthernet  GigabitEthernet IEEE 802.3z\n"
            "  Loopback         Loopback interface\n"
            "  Serial           Serial\n"
            "  detail           detail of all neighbors\n" },
        { "show ip ospf interface FastEthernet0/1.?", "  <0-4294967295>  Ethernet interface number\n" },
        { "show ip eigrp topology ?",
            "  <1-65535>  AS Number\n"
            "  A.B.C.D    Network to display information about\n"
            "  all-links  Show all links in topology table\n" },
        { "show ip eigrp topology 10 ?", "  A.B.C.D  Network to display information about\n" },
        { "show ip eigrp topology 10.0.0.0 ?", "  A.B.C.D  Network mask\n" },
    };
    for (const char* mode : { "user", "enable" }) {
        for (const auto& each : cases) {
            SCOPED_TRACE(std::string(mode) + ": " + each.typed);
            r[0].console().setMode(mode, true);
            // Clears leftover output, since the search for "?" below has to find the echo of this
            // case.
            r[0].screen.take();
            // Sent without Return because the question mark alone triggers the help, so neither
            // type() nor show() fits here.
            CliTest::type(r[0].console(), each.typed);
            const std::string text = r[0].screen.take();
            const std::string typed = each.typed;
            // The listing begins right after the echoed question mark and its newline, hence the
            // offset of 2. Just the listing's own length is compared, which leaves out whatever
            // the console writes after the help.
            const std::size_t at = text.find("?\n");
            ASSERT_NE(at, std::string::npos) << text;
            EXPECT_EQ(text.substr(at + 2, std::string(each.listing).size()), each.listing) << text;
            // Help leaves the half-typed command on the line. The control character, Ctrl-U,
            // erases it and Return then gives a fresh prompt, so that the next case does not start
            // behind old text.
            CliTest::type(r[0].console(), "\x15\r");
        }
        // Naming an area without saying what to list, or an interface type without its number,
        // leaves the command incomplete.
        for (const char* wrong : { "show ip ospf 1 0", "show ip ospf 1 0.0.0.0", "show ip ospf interface Serial" }) {
            SCOPED_TRACE(wrong);
            EXPECT_EQ(r[0].show(wrong, mode), "% Incomplete command.\n");
        }
    }
}

// EIGRP 10 on both routers, with R2's loopback network, until R1 has learned it.
class ShowEigrpTest : public ShowOspfTest
{
protected:
    void SetUp() override
    {
        ShowOspfTest::SetUp();
        r[0].typeAll({ "router eigrp 10", "network 10.0.0.0", "exit" });
        r[1].typeAll({ "router eigrp 10", "network 10.0.0.0", "network 2.0.0.0", "exit" });
        // A fixed wait of thirty seconds and not a wait for a state. The up time, hold time and
        // packet counts expected below are those at this moment.
        net.time.runFor(30000);
    }
};

// Two lines, the second holding the units. As in the OSPF texts, the header is separate from the
// row it is joined with.
const std::string kEigrpNeighborHeader = "H   Address         Interface      Hold Uptime    SRTT   RTO   Q   Seq\n"
                                        "                                   (sec)          (ms)        Cnt  Num\n";

const std::string kEigrpTopologyHead = "IP-EIGRP Topology Table for AS 10\n"
                                       "\n"
                                       "Codes: P - Passive, A - Active, U - Update, Q - Query, R - Reply,\n"
                                       "       r - Reply status\n"
                                       "\n";

TEST_F(ShowEigrpTest, NeighboursOfEveryProcessOrTheOneNamed)
{
    // The neighbour has been up for 29 of the 30 seconds that the fixture waits. The interface
    // name is shortened to Fa0/0 here, while the topology listing spells it out. The block ends in
    // a blank line.
    const std::string block = "IP-EIGRP neighbors for process 10\n" + kEigrpNeighborHeader
        + "0   10.0.0.2        Fa0/0          12   00:00:29  40     500   0   1\n\n";
    EXPECT_EQ(r[0].show("show ip eigrp neighbors"), block);
    EXPECT_EQ(r[0].show("show ip eigrp neighbors 10", "user"), block);
    // An unknown process number gives an empty text, not an error.
    EXPECT_EQ(r[0].show("show ip eigrp neighbors 20"), "");
}

TEST_F(ShowEigrpTest, TopologyWithConnectedLearnedAndSummaryPaths)
{
    const std::string r1 = kEigrpTopologyHead
        + "P 10.0.0.0/24, 1 successors, FD is 28160\n"
          "         via Connected, FastEthernet0/0\n"
          "P 2.0.0.0/8, 1 successors, FD is 156160\n"
          "         via 10.0.0.2 (156160/128256), FastEthernet0/0\n";
    EXPECT_EQ(r[0].show("show ip eigrp topology"), r1);
    EXPECT_EQ(r[0].show("show ip eigrp topology all-links"), r1);
    EXPECT_EQ(r[0].show("show ip eigrp topology 10", "user"), r1);
    EXPECT_EQ(r[1].show("show ip eigrp topology"),
        kEigrpTopologyHead
            + "P 10.0.0.0/24, 1 successors, FD is 28160\n"
              "         via Connected, FastEthernet0/0\n"
              "P 2.2.2.0/24, 1 successors, FD is 128256\n"
              "         via Connected, Loopback0\n"
              "P 10.0.0.0/8, 1 successors, FD is 28160\n"
              "         via Summary (28160/0), Null0\n"
              "P 2.0.0.0/8, 1 successors, FD is 128256\n"
              "         via Summary (128256/0), Null0\n");
}

TEST_F(ShowEigrpTest, OneTopologyEntryByNetworkAndMask)
{
    // The delay of 5100 microseconds is 100 for the Ethernet link and 5000 for the loopback behind
    // it. The bandwidth is the smallest on the path, so the Ethernet's 100000 Kbit decides.
    const std::string learned = "IP-EIGRP (AS 10): Topology entry for 2.0.0.0/8\n"
                                "  State is Passive, Query origin flag is 1, 1 Successor(s), FD is 156160\n"
                                "  Routing Descriptor Blocks:\n"
                                "  10.0.0.2 (FastEthernet0/0), from 10.0.0.2, Send flag is 0x0\n"
                                "      Composite metric is (156160/128256), Route is Internal\n"
                                "      Vector metric:\n"
                                "        Minimum bandwidth is 100000 Kbit\n"
                                "        Total delay is 5100 microseconds\n"
                                "        Reliability is 255/255\n"
                                "        Load is 1/255\n"
                                "        Minimum MTU is 1500\n"
                                "        Hop count is 1\n";
    // No mask, or a mask of 0.0.0.0, means the classful one.
    for (const char* command : { "show ip eigrp topology 2.0.0.0", "show ip eigrp topology 2.0.0.0 0.0.0.0",
             "show ip eigrp topology 10 2.0.0.0 255.0.0.0" }) {
        SCOPED_TRACE(command);
        EXPECT_EQ(r[0].show(command), learned);
    }
    EXPECT_EQ(r[0].show("show ip eigrp topology 2.2.2.2 255.255.255.0"),
        "% IP-EIGRP (AS 10): Route not in topology table\n");
    EXPECT_EQ(r[0].show("show ip eigrp topology 20 2.0.0.0"), "");
    EXPECT_EQ(r[1].show("show ip eigrp topology 10.0.0.0"),
        "IP-EIGRP (AS 10): Topology entry for 10.0.0.0/8\n"
        "  State is Passive, Query origin flag is 1, 1 Successor(s), FD is 28160\n"
        "  Routing Descriptor Blocks:\n"
        "  0.0.0.0 (Null0), from 0.0.0.0, Send flag is 0x0\n"
        "      Composite metric is (28160/0), Route is Internal\n"
        "      Vector metric:\n"
        "        Minimum bandwidth is 100000 Kbit\n"
        "        Total delay is 100 microseconds\n"
        "        Reliability is 255/255\n"
        "        Load is 1/255\n"
        "        Minimum MTU is 1500\n"
        "        Hop count is 0\n");
}

TEST_F(ShowEigrpTest, InterfacesWithTheirPeersAndTraffic)
{
    EXPECT_EQ(r[1].show("show ip eigrp interfaces"),
        "IP-EIGRP interfaces for process 10\n"
        "\n"
        "                        Xmit Queue   Mean   Pacing Time   Multicast    Pending\n"
        "Interface        Peers  Un/Reliable  SRTT   Un/Reliable   Flow Timer   Routes\n"
        "Fa0/0              1        0/0      1236       0/10           0           0\n"
        "Lo0                0        0/0      1236       0/10           0           0\n");
    // The packet counts belong to the fixture's thirty seconds of simulated time. The double
    // spaces after the colon in the replies and acks lines are part of the compared text.
    EXPECT_EQ(r[0].show("show ip eigrp traffic 10"),
        "IP-EIGRP Traffic Statistics for process 10\n"
        "  Hellos sent/received: 7/7\n"
        "  Updates sent/received: 3/1\n"
        "  Queries sent/received: 0/0\n"
        "  Replies sent/received:  0/0\n"
        "  Acks sent/received:  1/2\n"
        "  Input queue high water mark 1, 0 drops\n"
        "  SIA-Queries sent/received: 0/0\n"
        "  SIA-Replies sent/received: 0/0\n"
        "\n");
    EXPECT_EQ(r[0].show("show ip eigrp interfaces 99"), "");
    EXPECT_EQ(r[0].show("show ip eigrp traffic 99"), "");
}

TEST_F(ShowOspfTest, WithoutEigrpEveryListingIsEmpty)
{
    // Built on the plain wiring fixture, so that no routing protocol has been configured. "show ip
    // protocols" is among the commands because it too stays silent until there is one.
    for (const char* command : { "show ip eigrp neighbors", "show ip eigrp topology", "show ip eigrp topology 10.0.0.0",
             "show ip eigrp interfaces", "show ip eigrp traffic", "show ip protocols" }) {
        SCOPED_TRACE(command);
        EXPECT_EQ(r[0].show(command), "");
    }
}

// The EIGRP section of a live neighbour, with a passive interface listed under its heading.
TEST_F(ShowEigrpTest, ProtocolsShowTheEigrpSectionWithItsSources)
{
    r[1].typeAll({ "router eigrp 10", "passive-interface Loopback0", "exit" });
    EXPECT_EQ(r[1].show("show ip protocols"),
        "\n"
        "Routing Protocol is \"eigrp  10 \" \n"
        "  Outgoing update filter list for all interfaces is not set \n"
        "  Incoming update filter list for all interfaces is not set \n"
        "  Default networks flagged in outgoing updates  \n"
        "  Default networks accepted from incoming updates \n"
        "  EIGRP metric weight K1=1, K2=0, K3=1, K4=0, K5=0\n"
        "  EIGRP maximum hopcount 100\n"
        "  EIGRP maximum metric variance 1\n"
        "  Redistributing: eigrp 10\n"
        "  Automatic network summarization is in effect  \n"
        "  Automatic address summarization: \n"
        "  Maximum path: 4\n"
        "  Routing for Networks:  \n"
        "     10.0.0.0\n"
        "     2.0.0.0\n"
        "  Passive Interface(s): \n"
        "    Loopback0\n"
        "  Routing Information Sources:  \n"
        "    Gateway         Distance      Last Update \n"
        "    10.0.0.1        90            10188      \n"
        "  Distance: internal 90 external 170\n"
        "\n");
}

// The OSPF section once the neighbours are full: networks with their decimal areas, a passive port, the source.
TEST_F(ShowOspfFull, ProtocolsShowTheOspfSectionWithItsSources)
{
    r[1].typeAll({ "router ospf 1", "passive-interface Loopback0", "exit" });
    // Networks appear in typing order with their wildcard masks. The source's last update, 17
    // seconds ago, falls within the twenty seconds that the fixture waits after the neighbours
    // became full.
    EXPECT_EQ(r[1].show("show ip protocols"),
        "\n"
        "Routing Protocol is \"ospf 1\"\n"
        "  Outgoing update filter list for all interfaces is not set \n"
        "  Incoming update filter list for all interfaces is not set \n"
        "  Router ID 2.2.2.2\n"
        "  Number of areas in this router is 1. 1 normal 0 stub 0 nssa\n"
        "  Maximum path: 4\n"
        "  Routing for Networks:\n"
        "    10.0.0.0 0.0.0.255 area 0\n"
        "    2.2.2.0 0.0.0.255 area 0\n"
        "  Passive Interface(s): \n"
        "    Loopback0\n"
        "  Routing Information Sources:  \n"
        "    Gateway         Distance      Last Update \n"
        "    10.0.0.1             110      00:00:17\n"
        "  Distance: (default is 110)\n"
        "\n");
}

// Each interface block ends in a paging stop; Space goes on to the next.
TEST_F(ShowOspfTest, ProtocolsListEveryInterfaceWithItsStateAndAddress)
{
    // Gives the listing one port that is switched off and has no address, for the administratively
    // down case below.
    r[1].router->getPort("FastEthernet1/0")->setPower(false);
    r[1].console().setMode("enable", true);
    // Uses type() because the listing halts at its first paging stop, where show() would already
    // look for the final prompt.
    std::string text = r[1].type("show protocols");
    // Pages on with Space until the prompt returns. The limit of 20 ends the loop if it never
    // does, and the size test keeps the subtraction from running below zero on a short text.
    for (int i = 0; i < 20 && text.size() >= 3 && text.substr(text.size() - 3) != "R2#"; ++i) {
        CliTest::type(r[1].console(), " ");
        text += r[1].screen.take();
    }
    EXPECT_EQ(text.substr(text.size() - 3), "R2#");
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with these lines.
    EXPECT_EQ(text.rfind("show protocols\nGlobal values:\n  Internet Protocol routing is enabled\n --More-- ", 0), 0u)
        << text;
    // The screen writes each next block over the erased prompt, so the blocks are found by their ends.
    EXPECT_NE(text.find(" is up, line protocol is up\n  Internet address is 10.0.0.2/24\n --More-- "), std::string::npos)
        << text;
    // A port switched off is administratively down and, without an address, shows its status line alone.
    EXPECT_NE(text.find("et1/0 is administratively down, line protocol is down\n --More-- "), std::string::npos) << text;
    // The loopback comes last, after the six module ports.
    EXPECT_EQ(text.substr(text.size() - 64), " is up, line protocol is up\n  Internet address is 2.2.2.2/24\nR2#")
        << text;
    // One stop after the global lines and one after each of the seven ports but the last.
    std::size_t stops = 0;
    // Counts the paging prompts in the collected text. One follows the global lines and six follow
    // ports, since the last of the seven ends at the router prompt: 1 + 6 = 7.
    for (std::size_t at = text.find("--More--"); at != std::string::npos; at = text.find("--More--", at + 1))
        ++stops;
    EXPECT_EQ(stops, 7u) << text;
}

// On a console of 24 lines the listing halts after the global lines, although the screen is not full.
TEST_F(ShowOspfTest, ProtocolsStopAfterTheGlobalValues)
{
    r[1].console().setScreenLength(24);
    r[1].console().setMode("enable", true);
    const std::string text = r[1].type("show protocols");
    EXPECT_EQ(text, "show protocols\nGlobal values:\n  Internet Protocol routing is enabled\n --More-- ") << text;
    // Leaves the halted listing, so that the console is no longer waiting at the paging prompt
    // when the test ends.
    r[1].type("q");
}

TEST_F(ShowOspfTest, NatTranslationsUnderTheirHeaderAndNothingWithoutAny)
{
    // With no translations even the header is left out, so an empty text is expected before the
    // entry is added.
    EXPECT_EQ(r[0].show("show ip nat translations"), "");
    auto* nat = dynamic_cast<Nat::CNatProcess*>(r[0].router->getNatProcess());
    ASSERT_NE(nat, nullptr);
    // The first address is the inside local one and the second the inside global one; the listing
    // prints them the other way round. The two default-constructed outside addresses come out as
    // "---", as does the protocol column.
    ASSERT_TRUE(nat->addStaticEntry(
        new Nat::CNatEntry(CIpAddress(std::string("192.168.1.10")), CIpAddress(std::string("200.0.0.1")), CIpAddress(), CIpAddress())));
    const std::string text = r[0].show("show ip nat translations", "user");
    EXPECT_EQ(text,
        "Pro  Inside global     Inside local       Outside local      Outside global\n"
        "---  200.0.0.1         192.168.1.10       ---                ---\n"
        "\n");
}

// The two routers also joined by a serial cable, R1's end DCE: Serial2/0 10.2.2.1/30 and 10.2.2.2/30, typed, in
// OSPF with the LAN; R1 also takes a default route towards R2.
class ShowOspfSerial : public ShowOspfTest
{
protected:
    void SetUp() override
    {
        ShowOspfTest::SetUp();
        auto* cable = new Link::CSerial(0);
        // The cable is connected before it joins the network, and the DCE end is chosen last. R1
        // has that end, which is why "clock rate" is typed on R1 and not on R2.
        ASSERT_TRUE(cable->connectPorts(r[0].router->getPort("Serial2/0"), r[1].router->getPort("Serial2/0")));
        net.network.addLink(cable);
        cable->setDcePort(r[0].router->getPort("Serial2/0"));
        r[0].typeAll({ "interface Serial2/0", "ip address 10.2.2.1 255.255.255.252", "clock rate 64000", "no shutdown",
            "exit", "ip route 0.0.0.0 0.0.0.0 10.2.2.2" });
        r[1].typeAll({ "interface Serial2/0", "ip address 10.2.2.2 255.255.255.252", "no shutdown", "exit" });
        r[0].typeAll({ "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0", "exit" });
        r[1].typeAll({ "router ospf 1", "network 10.2.2.0 0.0.0.3 area 0", "network 2.2.2.0 0.0.0.255 area 0",
            "exit" });
        // Waits in steps of one second, for at most 120, until R1 lists a full neighbour without a
        // role. Running out of time raises no failure here; the test's own checks on the neighbour
        // row would report it.
        const std::uint64_t end = net.time.now() + 120000;
        while (net.time.now() < end && r[0].show("show ip ospf neighbor").find("FULL/-") == std::string::npos)
            net.time.runFor(1000);
        net.time.runFor(5000);
    }
};

TEST_F(ShowOspfSerial, APointToPointNeighbourIsFullWithoutARole)
{
    const std::string neighbors = r[0].show("show ip ospf neighbor");
    ASSERT_EQ(neighbors.rfind(kNeighborHeader, 0), 0u) << neighbors;
    const std::string row = neighbors.substr(kNeighborHeader.size());
    // The row is cut by column: the first 38 characters hold ID, priority and state, the next 12
    // the dead time, and the address starts at 50. On a point-to-point link there is no designated
    // router, so a dash stands after FULL.
    EXPECT_EQ(row.substr(0, 38), "2.2.2.2           1   FULL/-          ") << row;
    EXPECT_EQ(row.substr(50), "10.2.2.2        Serial2/0\n") << row;
    const std::string dead = row.substr(38, 12);
    // The dead time is checked loosely, as any value from 00:00:30 to 00:00:39 padded with four
    // spaces, since the fixture stops at no exact point between two hellos.
    EXPECT_TRUE(dead.rfind("00:00:3", 0) == 0 && dead.substr(8) == "    ") << dead;

    const std::string block = r[0].show("show ip ospf interface Serial2/0");
    EXPECT_EQ(block.substr(0, block.find("    Hello due in ")),
        "Serial2/0 is up, line protocol is up\n"
        "  Internet address is 10.2.2.1/30, Area 0\n"
        "  Process ID 1, Router ID 10.2.2.1, Network Type POINT-TO-POINT, Cost: 781\n"
        "  Transmit Delay is 1 sec, State POINT-TO-POINT,\n"
        "  Timer intervals configured, Hello 10, Dead 40, Wait 40, Retransmit 5\n")
        << block;
    EXPECT_NE(block.find("  Index 1/1, flood queue length 0\n"), std::string::npos) << block;
    EXPECT_NE(block.find("  Neighbor Count is 1 , Adjacent neighbor count is 1\n"
                         "    Adjacent with neighbor 10.2.2.2\n"
                         "  Suppress hello for 0 neighbor(s)\n"),
        std::string::npos)
        << block;
    const std::string route = r[0].show("show ip route 2.2.2.2");
    EXPECT_EQ(route.rfind("Routing entry for 2.2.2.2/32\n", 0), 0u) << route;
    EXPECT_NE(route.find("Known via \"ospf 1\", distance 110, metric 782, type intra area\n"), std::string::npos)
        << route;
}

} // namespace

} // namespace ShowRoutingProtocolsCases
