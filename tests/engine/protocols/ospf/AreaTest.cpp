/*
 * Checks OSPF areas through a router's process: which ports an area holds, what the router's own
 * LSA then lists, and how passive mode, authentication and the hold on route calculations behave.
 * Other tests cover how the link-state database accepts, replaces, ages and finds LSAs. The tests
 * use the fixture's two cabled routers, mostly R1, and add the OSPF processes themselves, since
 * the fixture runs none. Results are read from the area, its database and its neighbour tables, or
 * from debug text on the console. Timed effects are read after net.time.runFor has moved the
 * simulated clock. The last test writes the check tree, judges another router by it and applies
 * one as initial settings.
 */
#include "engine/core/Assessment.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfDebug.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "engine/protocols/ospf/OspfSpf.h"
#include "tests/engine/protocols/ospf/OspfFixture.h"
#include "tests/support/FakeActivity.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace AreaCases {

namespace {

using namespace Ospf;
using OspfTest::ip;

// Adds to the router pair a one-line text form of a router's own LSA, so that a test can compare
// all links and their order in one string.
class OspfAreas : public OspfTest::COspfPair
{
protected:
    // The links of the router's own router LSA in the area, as "type id/data" joined by blanks.
    static std::string ownLinks(COspfProcess* p, int area = 0)
    {
        COspfDatabase& database = p->getAreaAt(area)->getDatabase();
        for (int i = 0; i < database.getRouterLsaCount(); ++i) {
            const COspfRouterLSA lsa = database.getRouterLsaAt(i);
            // The database also holds LSAs learned from other routers, so the own one is found by
            // its advertising router.
            if (lsa.getAdvertisingRouter() != p->getRouterId())
                continue;
            std::string text;
            for (int j = 0; j < lsa.getLinkCount(); ++j) {
                const COspfRouterLink link = lsa.getLink(j);
                text += (j ? " " : "") + std::to_string(link.getType()) + " " + link.getLinkId().toString() + "/"
                    + link.getLinkData().toString();
            }
            return text;
        }
        // Kept apart from the empty string, which an own LSA without links would give.
        return "none";
    }
};

TEST_F(OspfAreas, StatementsAreKeptInNormalFormAndAreasOutliveThem)
{
    ASSERT_TRUE(main(r1)->addProcess(1));
    COspfProcess* p = process(r1);
    p->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.1"), ip("0.0.0.3")) });
    p->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.3")) });
    ASSERT_EQ(p->getAreaCount(), 1);
    ASSERT_EQ(p->getNetworkStatementCount(), 1) << "an equal statement in normal form is not added twice";
    const COspfNetworkStatement listed = p->getNetworkStatementAt(0);
    EXPECT_EQ(listed.network.getAddress().toString(), "10.0.0.0");
    EXPECT_EQ(listed.network.getMask().toString(), "0.0.0.3") << "listed again with the wildcard";

    // 10.0.0.1/24 is covered by the /30 statement: its mask decides, not the port's.
    COspfArea* area = p->getAreaAt(0);
    EXPECT_TRUE(area->hasPort(port(r1, "FastEthernet0/0")));
    EXPECT_FALSE(area->hasPort(port(r1, "FastEthernet1/0")));
    EXPECT_TRUE(p->isPortActive(port(r1, "FastEthernet0/0")));
    EXPECT_FALSE(p->isPortActive(port(r1, "FastEthernet1/0")));

    // Removing one of two covering statements takes the port out even though the other still covers it.
    p->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.255")) });
    p->removeNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.3")) });
    EXPECT_FALSE(area->hasPort(port(r1, "FastEthernet0/0")));
    // The area pointer is last read just above; removeArea below takes the area out of the
    // process, so it must not be used after that.
    p->removeNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.255")) });
    EXPECT_EQ(p->getNetworkStatementCount(), 0);
    EXPECT_EQ(p->getAreaCount(), 1) << "an area stays when its last statement goes";
    p->removeArea(CIpAddress(0u));
    EXPECT_EQ(p->getAreaCount(), 0);
}

TEST_F(OspfAreas, PortsJoinAndLeaveWithTheirLineProtocol)
{
    // Debugging has to be on before the process starts, because the "going Up" text is written
    // while the ports join.
    main(r1)->setEventsDebug(true);
    COspfProcess* p = start(r1);
    COspfArea* area = p->getAreaAt(0);
    Port::CRouterPort* fa0 = port(r1, "FastEthernet0/0");
    Port::CRouterPort* loop = port(r1, "Loopback0");
    // The default statement matches every address, so both FastEthernet ports and Loopback0 join.
    EXPECT_EQ(area->getPortCount(), 3);
    EXPECT_TRUE(shows(r1, " OSPF: Interface FastEthernet0/0 going Up"));
    // The two look-ups differ: getNeighborTable answers for each port in the area, findPort only
    // for ports that send hellos. A loopback therefore has a table but is not found by findPort.
    ASSERT_NE(area->getNeighborTable(fa0), nullptr);
    EXPECT_TRUE(area->getNeighborTable(fa0)->isWaitTimerRunning());
    EXPECT_NE(area->findPort(fa0), nullptr) << "a hello sender";
    ASSERT_NE(area->getNeighborTable(loop), nullptr);
    EXPECT_FALSE(area->getNeighborTable(loop)->isWaitTimerRunning()) << "no wait on a loopback";
    EXPECT_EQ(area->findPort(loop), nullptr) << "no hellos on a loopback";
    // Link type 3 is a stub network, with the network as link ID and its mask as link data. R2
    // runs no OSPF here, so there is no neighbour that could turn the Ethernet links into transit
    // links.
    EXPECT_EQ(ownLinks(p), "3 10.0.0.0/255.255.255.0 3 10.0.1.0/255.255.255.0 3 1.1.1.1/255.255.255.255")
        << "a loopback is a host stub whatever its mask";

    // The line protocol goes down: the port leaves the area and its stub leaves the LSA.
    fa0->setPower(false);
    // The port leaves when its line protocol falls, so the clock has to move before the area is
    // read.
    net.time.runFor(100);
    EXPECT_FALSE(area->hasPort(fa0));
    EXPECT_EQ(area->getNeighborTable(fa0), nullptr);
    EXPECT_EQ(ownLinks(p), "3 10.0.1.0/255.255.255.0 3 1.1.1.1/255.255.255.255");
    fa0->setPower(true);
    net.time.runFor(3000);
    EXPECT_TRUE(area->hasPort(fa0)) << "back up, it joins again";

    // A port that process 1 runs on is refused by process 2.
    ASSERT_TRUE(main(r1)->addProcess(2));
    COspfProcess* second = process(r1, 2);
    second->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.255")) });
    EXPECT_FALSE(second->runsOnPort(fa0));
    EXPECT_EQ(main(r1)->findProcessIdForPort(fa0), 1u);
    // The same process may hold it in two areas.
    p->addNetwork({ CIpAddress(1u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.255")) });
    // Position 1 is the area the statement above has just created; area 0 was created first and
    // stays at position 0.
    EXPECT_TRUE(p->getAreaAt(1)->hasPort(fa0));
}

TEST_F(OspfAreas, APassivePortIsAdvertisedAtOnceAndSendsHellosWhenPassiveGoesOff)
{
    ASSERT_TRUE(main(r1)->addProcess(1));
    COspfProcess* p = process(r1);
    Port::CRouterPort* fa0 = port(r1, "FastEthernet0/0");
    // Passive is set before any statement exists, so the port is already passive at the moment it
    // joins the area.
    p->setPassiveInterface(fa0, true);
    p->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.255")) });
    COspfArea* area = p->getAreaAt(0);
    ASSERT_TRUE(area->hasPort(fa0));
    EXPECT_EQ(area->findPort(fa0), nullptr) << "a passive port sends no hellos";
    // No time has passed since the statement was added, so the link must have been put into the
    // LSA by the joining itself and not by a timer.
    EXPECT_EQ(ownLinks(p), "3 10.0.0.0/255.255.255.0") << "the passive port's network is advertised on joining";

    start(r2, "10.0.0.0", "0.0.0.255");
    // A minute leaves room for several hello intervals, so an empty neighbour list on R2 means
    // that R1 was really silent.
    net.time.runFor(60000);
    EXPECT_EQ(process(r2)->getNeighborCount(), 0u) << "nothing heard from a passive port";

    p->setPassiveInterface(fa0, false);
    EXPECT_NE(area->findPort(fa0), nullptr) << "hellos start when passive goes off";
    // This has to be long enough for hellos both ways, the election and the database exchange, as
    // the state must have reached FULL.
    net.time.runFor(60000);
    ASSERT_EQ(p->getNeighborCount(), 1u);
    EXPECT_EQ(p->getNeighborAt(0)->getStateName(), "FULL") << "no flap needed for the adjacency";
}

TEST_F(OspfAreas, AreaAuthenticationAndHeaderStamping)
{
    ASSERT_TRUE(main(r1)->addProcess(1));
    COspfProcess* p = process(r1);
    // Kind 0 means no authentication. Clearing it for an area that does not exist reports false,
    // whereas setting kind 2 below creates the area.
    EXPECT_FALSE(p->setAreaAuthentication(CIpAddress(0u), 0)) << "no area to clear";
    EXPECT_TRUE(p->setAreaAuthentication(CIpAddress(0u), 2));
    ASSERT_EQ(p->getAreaCount(), 1) << "the setting creates the area";
    EXPECT_EQ(p->getAreaSettingsAt(0).second, 2u);
    p->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.0.0.0"), ip("0.0.0.255")) });
    // Area 1 gets no authentication setting, which makes it the contrast to area 0 when the header
    // is stamped.
    p->addNetwork({ CIpAddress(1u), CIpNetwork(ip("10.0.1.0"), ip("0.0.0.255")) });

    Port::CRouterPort* fa0 = port(r1, "FastEthernet0/0");
    COspfHelloPacket hello;
    stampPacketHeader(*p, *p->getAreaAt(0), *fa0, hello);
    EXPECT_EQ(hello.getRouterId().toString(), "1.1.1.1");
    EXPECT_EQ(hello.getAuthType(), 2) << "a port that follows its area takes the area's kind";
    // The same packet is stamped again, so the kind 2 left from area 0 must be overwritten by 0.
    // The area passed in decides, although fa0 itself belongs to area 0.
    stampPacketHeader(*p, *p->getAreaAt(1), *fa0, hello);
    EXPECT_EQ(hello.getAreaId().toInt(), 1u);
    EXPECT_EQ(hello.getAuthType(), 0);
    // Set on the port while area 0 still asks for kind 2, so a result of 1 can only come from the
    // port.
    fa0->setOspfAuthenticationType(1);
    stampPacketHeader(*p, *p->getAreaAt(0), *fa0, hello);
    EXPECT_EQ(hello.getAuthType(), 1) << "the port's own kind wins";
}

TEST_F(OspfAreas, CalculationsAreHeldForTenSeconds)
{
    COspfProcess* p = start(r1);
    COspfArea* area = p->getAreaAt(0);
    net.time.runFor(6000);
    // Taken as a base because the number of runs so far is only known to be at least one; the
    // later checks count from it.
    const unsigned runs = area->getSpfRunCount();
    EXPECT_GE(runs, 1u) << "5 s after the first LSA";
    // Two requests inside the hold must end in a single run, which is why the count below grows by
    // 1 and not by 2.
    p->calculateRoutes(CIpAddress(0u));
    p->calculateRoutes(CIpAddress(0u));
    EXPECT_TRUE(area->isSpfPending());
    EXPECT_EQ(area->getSpfRunCount(), runs) << "held";
    // With the first run at 5 s the hold ends at 15 s; the clock goes from 6 s to 16 s here, just
    // past it.
    net.time.runFor(10000);
    EXPECT_EQ(area->getSpfRunCount(), runs + 1) << "one more when the hold ends";
    EXPECT_FALSE(area->isSpfPending());
}

TEST_F(OspfAreas, TheDatabaseRefusesUnknownLsaTypesAndKeepsOneLsaPerRouter)
{
    COspfProcess* p = start(r1, "10.0.0.0", "0.0.0.255");
    COspfDatabase& database = p->getAreaAt(0)->getDatabase();
    // The router's own LSA is there as soon as the process has a port, so LSAs installed below
    // start at position 1.
    ASSERT_EQ(database.getLsaCount(), 1);
    COspfLSA summary;
    summary.setType(3);
    summary.setAdvertisingRouter(ip("9.9.9.9"));
    // Type 3 is a summary LSA, which this database does not take; the look-up after it shows that
    // nothing was stored.
    EXPECT_FALSE(database.installLsa(summary, 1));
    EXPECT_EQ(database.findLsaIndex(3, ip("9.9.9.9"), CIpAddress()), -1);
    COspfLSA bare;
    // The type number alone says router LSA, but the object is a plain COspfLSA without the links
    // of a COspfRouterLSA.
    bare.setType(kRouterLsa);
    EXPECT_FALSE(database.installLsa(bare, 1)) << "a header without its body is no router LSA";

    COspfRouterLSA other;
    other.setAdvertisingRouter(ip("9.9.9.9"));
    other.setLinkStateId(ip("9.9.9.9"));
    other.setSequenceNumber(kInitialSequenceNumber);
    EXPECT_TRUE(database.installLsa(other, 1));
    other.setSequenceNumber(kInitialSequenceNumber + 1);
    other.setLinkStateId(ip("9.9.9.8"));
    EXPECT_TRUE(database.installLsa(other, 1));
    EXPECT_EQ(database.getRouterLsaCount(), 2) << "router LSAs are told apart by their advertising router only";
    EXPECT_EQ(database.getLsaHeaderAt(1).getSequenceNumber(), kInitialSequenceNumber + 1);
    // Reading past the end is allowed and gives a header of type 0, so a caller can tell it from a
    // real LSA.
    EXPECT_EQ(database.getLsaHeaderAt(5).getType(), 0) << "an empty header past the end";

    // Rebuilding with nothing changed originates nothing.
    const std::int32_t next = database.getRouterSequence();
    database.buildRouterLsa();
    EXPECT_EQ(database.getRouterSequence(), next);

    // Ageing: another router's LSA grows one second older each second.
    const std::uint16_t age = database.getRouterLsaAt(1).getAge();
    // Three whole seconds pass, with 100 ms to spare so that the third tick is surely included.
    net.time.runFor(3100);
    EXPECT_EQ(database.getRouterLsaAt(1).getAge(), age + 3);
}

// Replacing LSAs leaves holes behind the index; each look-up, by identity or by position, must still see the
// installation order (a replaced LSA moves last) through many replacements and the closing of the holes.
TEST_F(OspfAreas, TheDatabaseFindsLsasByIdentityInInstallationOrderThroughReplacements)
{
    COspfProcess* p = start(r1, "10.0.0.0", "0.0.0.255");
    COspfDatabase& database = p->getAreaAt(0)->getDatabase();
    ASSERT_EQ(database.getRouterLsaCount(), 1);
    const auto router = [](int n) { return CIpAddress(0x09000000u + static_cast<unsigned>(n)); };
    const auto install = [&](int n, std::int32_t sequence) {
        COspfRouterLSA lsa;
        lsa.setAdvertisingRouter(router(n));
        lsa.setLinkStateId(router(n));
        lsa.setSequenceNumber(sequence);
        return database.installLsa(lsa, 1);
    };
    // The expected order after the router's own LSA, as router numbers.
    std::vector<int> order;
    for (int n = 1; n <= 40; ++n) {
        ASSERT_TRUE(install(n, kInitialSequenceNumber));
        order.push_back(n);
    }
    // Compares the database with the expected order. A failed ASSERT leaves only this lambda, so
    // the rounds after it still run.
    const auto check = [&](int round) {
        // The 40 installed routers and the router's own LSA make 41; replacing must not change
        // that.
        ASSERT_EQ(database.getRouterLsaCount(), 41) << "round " << round;
        ASSERT_EQ(database.getLsaCount(), 41);
        // By identity first, while the holes are still there.
        for (const int n : order) {
            COspfLSAHeader header;
            header.setType(kRouterLsa);
            header.setAdvertisingRouter(router(n));
            const COspfLSA* found = database.findLsaByHeader(header);
            ASSERT_NE(found, nullptr) << "round " << round << ", router " << n;
            // Odd routers are never replaced and keep the initial number; even ones carry that of
            // the latest round.
            EXPECT_EQ(found->getSequenceNumber(), n % 2 ? kInitialSequenceNumber : kInitialSequenceNumber + round);
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            // The router's own LSA was installed first and is never replaced here, so it stays at
            // 0 and the others are shifted by one.
            const int index = static_cast<int>(i) + 1;
            EXPECT_EQ(database.getLsaHeaderAt(index).getAdvertisingRouter(), router(order[i]))
                << "round " << round << ", index " << index;
            EXPECT_EQ(database.findLsaIndex(kRouterLsa, router(order[i]), CIpAddress()), index);
        }
        EXPECT_EQ(database.getRouterLsaAt(0).getAdvertisingRouter(), p->getRouterId());
    };
    // Rounds of replacements, read after the first and the last: the holes of three rounds outnumber the
    // entries on the way.
    for (int round = 1; round <= 4; ++round) {
        // Each round replaces the 20 even routers. After round 1 the order is 1, 3, ... 39, 2, 4,
        // ... 40, and later rounds end in the same order while leaving new holes.
        for (int n = 2; n <= 40; n += 2) {
            ASSERT_TRUE(install(n, kInitialSequenceNumber + round));
            // The number is in the list at all times, since it is put back at once; erase could
            // not take the end iterator that a failed find gives.
            order.erase(std::find(order.begin(), order.end(), n));
            order.push_back(n);
        }
        if (round == 1 || round == 4)
            check(round);
    }

    // Network LSAs are told apart by their link-state ID as well.
    COspfNetworkLSA network;
    network.setAdvertisingRouter(router(1));
    network.addAttachedRouter(router(1));
    for (const char* id : { "10.9.0.1", "10.9.1.1", "10.9.0.1" }) {
        network.setLinkStateId(ip(id));
        // Raised on each pass, so the repeated ID arrives with a newer sequence number than the
        // stored LSA.
        network.setSequenceNumber(network.getSequenceNumber() + 1);
        ASSERT_TRUE(database.installLsa(network, 1));
    }
    ASSERT_EQ(database.getNetworkLsaCount(), 2);
    EXPECT_EQ(database.getNetworkLsaAt(0).getLinkStateId(), ip("10.9.1.1"));
    EXPECT_EQ(database.getNetworkLsaAt(1).getLinkStateId(), ip("10.9.0.1")) << "replaced, so last";
    // Counted among network LSAs only: the 41 router LSAs installed earlier do not shift it.
    EXPECT_EQ(database.findLsaIndex(kNetworkLsa, router(1), ip("10.9.1.1")), 0) << "an index among its type";
    EXPECT_EQ(database.findLsaIndex(kNetworkLsa, router(1), ip("10.9.2.1")), -1);
}

TEST_F(OspfAreas, CheckTreeListsAreasAndStatements)
{
    COspfProcess* p = start(r1, "10.0.0.0", "0.0.0.255", 0);
    // This creates area 1 without a network statement, so the authentication list has two entries
    // and the network list just one.
    p->setAreaAuthentication(CIpAddress(1u), 1);
    std::unique_ptr<Activity::CTreeNode> tree(main(r1)->compare());
    const Activity::CTreeNode* node = tree->getChild(0);
    const Activity::CTreeNode* authentication = node->findChild("Area Authentication");
    ASSERT_EQ(authentication->getChildCount(), 2);
    EXPECT_EQ(authentication->getChild(1)->getName(), "Area 1");
    EXPECT_EQ(authentication->getChild(1)->getNodeValue(), "1");
    const Activity::CTreeNode* networks = node->findChild("Networks");
    ASSERT_EQ(networks->getChildCount(), 1);
    // The name writes the area as "area0" for display, while the text holds the bare number.
    EXPECT_EQ(networks->getChild(0)->getName(), "10.0.0.0 0.0.0.255 area0");
    EXPECT_EQ(networks->getChild(0)->getText(), "10.0.0.0 0.0.0.255 0");

    // R2 has area 1 without authentication and no statement covering 10.0.0.0.
    ASSERT_TRUE(main(r2)->addProcess(1));
    process(r2)->addNetwork({ CIpAddress(1u), CIpNetwork(ip("10.0.1.0"), ip("0.0.0.255")) });
    process(r2)->addNetwork({ CIpAddress(0u), CIpNetwork(ip("10.9.0.0"), ip("0.0.0.255")) });
    // A fresh tree of R1's settings is taken, because compareWith writes its verdicts into the
    // nodes it is given.
    std::unique_ptr<Activity::CTreeNode> answer(main(r1)->compare());
    main(r2)->compareWith(answer.get(), main(r1));
    const Activity::CTreeNode* judged = answer->getChild(0);
    EXPECT_EQ(judged->findChild("Area Authentication")->getChild(1)->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(judged->findChild("Networks")->getChild(0)->getCheckType(), Activity::ECheckType::Off)
        << "R2's area 0 does not cover 10.0.0.0";

    // Initial settings add the statements of the tree.
    ::Test::CFakeActivity activity;
    // The tree has the shape compare() gives: the process by its number, then "Networks", then one
    // node for each statement.
    Activity::CTreeNode setup(Activity::eRoutingClass, "OSPF", "OSPF");
    auto* child = new Activity::CTreeNode(Activity::eRoutingClass, "1", "1");
    auto* list = new Activity::CTreeNode(Activity::eRoutingClass, "Networks", "Networks");
    auto* item = new Activity::CTreeNode(Activity::eRoutingClass, "n", "n");
    // The statement is read from the variable name, as address, wildcard and area; the node's own
    // name "n" plays no part in it.
    item->setVariableName("10.0.1.0 0.0.0.255 2");
    list->addChild(item);
    child->addChild(list);
    setup.addChild(child);
    main(r2)->populate(&setup);
    // R2 had only areas 1 and 0 before, so area 2 must come from the tree.
    ASSERT_NE(process(r2)->findAreaByNumber(2), nullptr);
    EXPECT_TRUE(process(r2)->findAreaByNumber(2)->coversAddress(ip("10.0.1.7")));
}

} // namespace

} // namespace AreaCases
