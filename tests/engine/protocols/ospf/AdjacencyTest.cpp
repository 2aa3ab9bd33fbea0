/*
 * Runs OSPF between two simulated routers joined by two Ethernet segments and checks the adjacency
 * from first hello to removal. Tests start a process on one or both routers, advance simulated
 * time in milliseconds, and then read neighbour states, link-state databases, routing tables and
 * debug output. Some tests hand a built update straight to processReceive() instead of sending it
 * over the cable. Most expectations depend on timers, so the lengths of the runFor() calls matter:
 * with a 10 s hello and a 40 s dead interval, a check can be placed just before or just after an
 * expiry.
 */
#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfDatabase.h"
#include "engine/protocols/ospf/OspfLsa.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfSpf.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/engine/protocols/ospf/OspfFixture.h"
#include "tests/support/InstalledSimulation.h"

#include <QtCore/QDateTime>

namespace AdjacencyCases {

namespace {

using namespace Ospf;
using OspfTest::ip;

// Adds text summaries to the two-router fixture, so that one string comparison covers the number,
// order and content of neighbours or routes.
class OspfAdjacency : public OspfTest::COspfPair
{
protected:
    static std::string neighborStates(COspfProcess* p)
    {
        std::string text;
        for (unsigned i = 0; i < p->getNeighborCount(); ++i) {
            const COspfNeighbor* n = p->getNeighborAt(i);
            text += (i ? " " : "") + n->getRouterId().toString() + "@" + n->getPort()->getName() + "=" + n->getStateName();
        }
        return text;
    }
    // The cast gives null if the router's process is of another type; the callers here use the
    // result directly and rely on it being a CRoutingProcess.
    static Routing::CRoutingProcess* routing(Device::CRouter* r)
    {
        return dynamic_cast<Routing::CRoutingProcess*>(r->getRoutingProcess());
    }
    // "<letter> via <next hop> <port> [<distance>/<metric>]" of each route to the network, joined by "; ".
    static std::string routes(Device::CRouter* r, const char* network, const char* mask)
    {
        // A network missing from the table gives null, the loop is skipped and the text stays
        // empty. Tests compare with "" to show that no route exists.
        Routing::CRoutingNetwork* held = routing(r)->getRoutingTable()->findNetwork(ip(network), ip(mask));
        std::string text;
        for (int i = 0; held && i < held->getEntryCount(); ++i) {
            const Routing::CRoutingEntry* route = held->getEntryAt(i);
            text += (text.empty() ? "" : "; ") + std::string(1, route->getType()) + " via "
                + route->getNextHop().toString() + " " + (route->getPort() ? route->getPort()->getName() : "-")
                + " [" + std::to_string(route->getAdminDistance()) + "/" + std::to_string(route->getMetric()) + "]";
        }
        return text;
    }
    // Finds the external LSA that the process itself advertises and copies it into out. The copy
    // does not follow later changes, so a test must call this again after each step. When nothing
    // is found it returns null and leaves out as it was.
    static const COspfAsExternalLSA* ownExternal(COspfProcess* p, COspfAsExternalLSA& out)
    {
        COspfDatabase& database = p->getAreaAt(0)->getDatabase();
        for (int i = 0; i < database.getAsExternalLsaCount(); ++i) {
            if (database.getAsExternalLsaAt(i).getAdvertisingRouter() == p->getRouterId()) {
                out = database.getAsExternalLsaAt(i);
                return &out;
            }
        }
        return nullptr;
    }
};

TEST_F(OspfAdjacency, TwoRoutersBecomeFullOnBothSegmentsWithEqualCostRoutes)
{
    // Debugging goes on before start(), because the router LSA line checked below is written while
    // the process starts, before any simulated time passes.
    main(r1)->setAdjacencyDebug(true);
    main(r2)->setAdjacencyDebug(true);
    main(r1)->setEventsDebug(true);
    COspfProcess* p1 = start(r1);
    // Detailed logging on R1 alone lets the test compare it with R2, whose log must leave out the
    // intermediate states.
    p1->setLogAdjacencyChanges(COspfProcess::kLogDetail);
    COspfProcess* p2 = start(r2);
    EXPECT_TRUE(shows(r1, " OSPF: Build router LSA for area 0, router ID 1.1.1.1, seq 0x80000001"));
    net.time.runFor(60000);

    EXPECT_EQ(neighborStates(p1), "2.2.2.2@FastEthernet0/0=FULL 2.2.2.2@FastEthernet1/0=FULL");
    EXPECT_EQ(neighborStates(p2), "1.1.1.1@FastEthernet0/0=FULL 1.1.1.1@FastEthernet1/0=FULL");
    for (Device::CRouter* r : { r1, r2 }) {
        EXPECT_EQ(port(r, "FastEthernet0/0")->getDesignatedRouterId().toString(), "2.2.2.2");
        EXPECT_EQ(port(r, "FastEthernet0/0")->getBackupDesignatedRouterId().toString(), "1.1.1.1");
    }
    EXPECT_EQ(port(r2, "FastEthernet0/0")->getOspfInterfaceStateName(), "DR");
    EXPECT_EQ(port(r1, "FastEthernet0/0")->getOspfInterfaceStateName(), "BDR");
    EXPECT_TRUE(shows(r1, "        DR: 2.2.2.2 (Id)   BDR: 1.1.1.1 (Id)"));
    EXPECT_TRUE(shows(r1, " OSPF: NBR Negotiation Done. We are the SLAVE")) << "the lower router ID is slave";
    EXPECT_TRUE(shows(r2, " OSPF: NBR Negotiation Done. We are the MASTER"));
    EXPECT_TRUE(shows(r1, " OSPF: Send DBD to 2.2.2.2 on FastEthernet0/0 seq 0x"));
    for (const char* tail : { " from DOWN to INIT, Received Hello", " from INIT to 2WAY, 2-Way Received",
             " from 2WAY to EXSTART, AdjOK?", " from EXSTART to EXCHANGE, Negotiation Done" })
        EXPECT_TRUE(shows(r1, " %OSPF-5-ADJCHG: Process 1, Nbr 2.2.2.2 on FastEthernet0/0" + std::string(tail))) << tail;
    EXPECT_FALSE(shows(r2, "from INIT to 2WAY")) << "R2 logs only the FULL changes";
    EXPECT_TRUE(shows(r2, " %OSPF-5-ADJCHG: Process 1, Nbr 1.1.1.1 on FastEthernet0/0 from "));

    // The metric of 2 is 1 for the link and 1 for the network behind R2. Both links cost the same,
    // so both next hops are kept.
    EXPECT_EQ(routes(r1, "2.2.2.2", "255.255.255.255"),
        "O via 10.0.0.2 FastEthernet0/0 [110/2]; O via 10.0.1.2 FastEthernet1/0 [110/2]")
        << "every equal-cost next hop";
    EXPECT_EQ(p1->getAreaAt(0)->getDatabase().getLsaCount(), 4) << "two router and two network LSAs";

    // A calculation that finds the same routes leaves the table's entries as they are.
    ASSERT_GT(p1->getInstalledRouteCount(), 0);
    // The pointer and the time stamp are kept for comparison after the next calculation: a
    // replaced entry would change the first, a rewritten one the second.
    const COspfRoutingEntry* first = p1->getInstalledRouteAt(0);
    const QDateTime stamp = first->getTimeStamp();
    main(r1)->setSpfDebug(true);
    p1->calculateRoutes(CIpAddress(0u));
    // Gives the requested calculation time to run; the debug line below proves that it did,
    // without which the unchanged entry would prove nothing.
    net.time.runFor(11000);
    EXPECT_TRUE(shows(r1, " OSPF: running SPF for area 0.0.0.0, SPF-type Full"));
    EXPECT_EQ(p1->getInstalledRouteAt(0), first);
    EXPECT_EQ(first->getTimeStamp(), stamp);
    main(r1)->setSpfDebug(false);
    // Equal checksum sums indicate that both routers hold the same set of LSAs.
    EXPECT_EQ(p2->getAreaAt(0)->getDatabase().getChecksumSum(), p1->getAreaAt(0)->getDatabase().getChecksumSum());

    // A cost change re-originates R1's LSA; R2 acknowledges it late, and routes follow.
    port(r1, "FastEthernet1/0")->setOspfCost(5);
    port(r2, "FastEthernet1/0")->setOspfCost(5);
    net.time.runFor(1000);
    // The counts of both neighbours are added, since the test does not depend on which segment
    // still has the LSA outstanding. One second after the change the delayed acknowledgement is
    // not yet in; after five it is.
    EXPECT_GT(p1->getNeighborAt(0)->getRetransmissionCount() + p1->getNeighborAt(1)->getRetransmissionCount(), 0)
        << "waiting for the acknowledgement";
    net.time.runFor(4000);
    EXPECT_EQ(p1->getNeighborAt(0)->getRetransmissionCount() + p1->getNeighborAt(1)->getRetransmissionCount(), 0)
        << "acknowledged by the delayed acknowledgement";
    net.time.runFor(20000);
    // The path over FastEthernet1/0 now costs 5 + 1 = 6 against 1 + 1 = 2, so the second next hop
    // is dropped.
    EXPECT_EQ(routes(r1, "2.2.2.2", "255.255.255.255"), "O via 10.0.0.2 FastEthernet0/0 [110/2]");
}

TEST_F(OspfAdjacency, ARouterAloneElectsItselfWithoutBackup)
{
    main(r1)->setEventsDebug(true);
    main(r1)->setAdjacencyDebug(true);
    start(r1, "10.0.0.0", "0.0.0.255"); // R2 runs no OSPF
    // The wait period lasts as long as the dead interval, 40 s. The state is checked at 39 s and
    // again at 41 s, on either side of its end.
    net.time.runFor(39000);
    EXPECT_EQ(port(r1, "FastEthernet0/0")->getOspfInterfaceStateName(), "WAITING");
    net.time.runFor(2000);
    EXPECT_TRUE(shows(r1, " OSPF: end of Wait on interface FastEthernet0/0"));
    EXPECT_TRUE(shows(r1, "        DR: 1.1.1.1 (Id)   BDR: none"));
    EXPECT_EQ(port(r1, "FastEthernet0/0")->getOspfInterfaceStateName(), "DR");
    // A network LSA needs at least one full neighbour, so a designated router without any
    // originates none.
    EXPECT_TRUE(shows(r1, " OSPF: No full nbrs to build Net Lsa for interface FastEthernet0/0"));
}

TEST_F(OspfAdjacency, MismatchedHellosMakeNoNeighbour)
{
    main(r1)->setEventsDebug(true);
    COspfProcess* p1 = start(r1, "10.0.0.0", "0.0.0.255");
    // Set before R2 starts, so that its very first hello already carries the wrong value. Hello
    // interval and mask still agree, which shows that the dead interval alone is enough for a
    // refusal.
    port(r2, "FastEthernet0/0")->setOspfDeadInterval(60);
    start(r2, "10.0.0.0", "0.0.0.255");
    // Longer than one 10 s hello interval, so R1 has certainly had a hello to judge.
    net.time.runFor(15000);
    EXPECT_EQ(p1->getNeighborCount(), 0u);
    EXPECT_TRUE(shows(r1, " OSPF: Mismatched hello parameters from 10.0.0.2"));
    // R is the value received from the neighbour, C the one configured on this port.
    EXPECT_TRUE(shows(r1, " OSPF: Dead R 60 C 40 Hello R 10 C 10 Mask R 255.255.255.0 C 255.255.255.0"));
}

TEST_F(OspfAdjacency, RemovingAProcessWithFullNeighboursLetsThemDie)
{
    COspfProcess* p1 = start(r1);
    start(r2);
    net.time.runFor(60000);
    ASSERT_EQ(neighborStates(p1), "2.2.2.2@FastEthernet0/0=FULL 2.2.2.2@FastEthernet1/0=FULL");
    ASSERT_NE(routes(r1, "2.2.2.2", "255.255.255.255"), "");

    // Every neighbour's last event rebuilds the router LSA while the tables go: nothing dangles.
    EXPECT_TRUE(main(r2)->removeProcess(1));
    // Checked without advancing time: R2 reports its neighbours down during the removal itself,
    // while R1 has to find out by timeout.
    EXPECT_TRUE(shows(r2, " %OSPF-5-ADJCHG: Process 1, Nbr 1.1.1.1 on FastEthernet0/0 from FULL to Down: "
                          "Interface down or detached"));
    // R2's last hello came at most 10 s before the removal, so R1's 40 s dead timers run out
    // between 30 s and 40 s after it. Both neighbours are still there at 30 s and gone at 42 s.
    net.time.runFor(30000);
    EXPECT_EQ(p1->getNeighborCount(), 2u) << "R1 still waits for hellos";
    net.time.runFor(12000);
    EXPECT_EQ(p1->getNeighborCount(), 0u);
    EXPECT_TRUE(shows(r1, " %OSPF-5-ADJCHG: Process 1, Nbr 2.2.2.2 on FastEthernet1/0 from FULL to DOWN, "
                          "Neighbor Down: Dead timer expired"));
    // Time for R1 to recalculate its routes and for the former backup to take over as designated
    // router.
    net.time.runFor(20000);
    EXPECT_EQ(routes(r1, "2.2.2.2", "255.255.255.255"), "") << "the routes through R2 went";
    EXPECT_EQ(port(r1, "FastEthernet0/0")->getOspfInterfaceStateName(), "DR");
    EXPECT_TRUE(main(r1)->removeProcess(1));
}

TEST_F(OspfAdjacency, UnknownLsasAreRefusedAndTheRestOfTheUpdateIsTaken)
{
    COspfProcess* p1 = start(r1);
    start(r2);
    net.time.runFor(60000);
    ASSERT_EQ(neighborStates(p1), "2.2.2.2@FastEthernet0/0=FULL 2.2.2.2@FastEthernet1/0=FULL");

    COspfLSUPacket update;
    update.setRouterId(ip("2.2.2.2"));
    update.setAreaId(CIpAddress(0u));
    // A bare LSA of type 3, which this implementation does not accept. It is placed first, so an
    // update abandoned at the first refusal would lose the valid LSA behind it.
    COspfLSA summary;
    summary.setType(3);
    summary.setAdvertisingRouter(ip("7.7.7.7"));
    update.addLsa(summary);
    COspfRouterLSA far;
    far.setAdvertisingRouter(ip("7.7.7.7"));
    far.setLinkStateId(ip("7.7.7.7"));
    far.setSequenceNumber(kInitialSequenceNumber);
    // Computed after the other fields are set, because the checksum has to cover their final
    // values.
    far.updateChecksum();
    update.addLsa(far);
    // The packet is delivered without a cable, so the addresses come from here: R2's address on
    // this segment as source and the all-OSPF-routers multicast group as destination.
    Param::CIpParam param;
    param.setSource(ip("10.0.0.2"));
    param.setDestination(ip("224.0.0.5"));
    EXPECT_TRUE(main(r1)->processReceive(&update, port(r1, "FastEthernet0/0"), &param, nullptr, nullptr));
    const COspfDatabase& database = p1->getAreaAt(0)->getDatabase();
    EXPECT_EQ(database.getRouterLsaCount(), 3) << "the router LSA after the unknown one is installed";
    EXPECT_EQ(database.getLsaCount(), 5);
    // Neighbour 1 is R2 on FastEthernet1/0. The update came in on FastEthernet0/0, so the accepted
    // LSA goes out on the other segment and waits there for its acknowledgement.
    EXPECT_EQ(p1->getNeighborAt(1)->getRetransmissionCount(), 1) << "only the known LSA is flooded on";

    // R1's own router LSA coming back with a higher sequence number: R1 originates above it.
    const COspfDatabase& own = p1->getAreaAt(0)->getDatabase();
    // A copy of R1's current LSA, raised by ten below to look like a leftover from an earlier run
    // that is newer than what R1 holds.
    COspfRouterLSA stale;
    for (int i = 0; i < own.getRouterLsaCount(); ++i) {
        if (own.getRouterLsaAt(i).getAdvertisingRouter() == ip("1.1.1.1"))
            stale = own.getRouterLsaAt(i);
    }
    stale.setSequenceNumber(stale.getSequenceNumber() + 10);
    // The sequence number was changed after copying, so the checksum is calculated again before
    // the LSA is sent.
    stale.updateChecksum();
    COspfLSUPacket echo;
    echo.setRouterId(ip("2.2.2.2"));
    echo.setAreaId(CIpAddress(0u));
    echo.addLsa(stale);
    net.time.runFor(2000);
    EXPECT_TRUE(main(r1)->processReceive(&echo, port(r1, "FastEthernet0/0"), &param, nullptr, nullptr));
    std::int32_t sequence = 0;
    for (int i = 0; i < own.getRouterLsaCount(); ++i) {
        if (own.getRouterLsaAt(i).getAdvertisingRouter() == ip("1.1.1.1"))
            sequence = own.getRouterLsaAt(i).getSequenceNumber();
    }
    // If R1 was at n, the echo carries n + 10 and R1 must answer with n + 11, otherwise the other
    // routers would go on preferring the stale copy.
    EXPECT_EQ(sequence, stale.getSequenceNumber() + 1);

    // Removing the area withdraws its routes at once.
    ASSERT_NE(routes(r1, "2.2.2.2", "255.255.255.255"), "");
    p1->removeArea(CIpAddress(0u));
    EXPECT_EQ(routes(r1, "2.2.2.2", "255.255.255.255"), "");
    // No simulated time has passed since removeArea(), so the withdrawal cannot have waited for a
    // scheduled calculation.
    EXPECT_EQ(p1->getInstalledRouteCount(), 0);
}

TEST_F(OspfAdjacency, DefaultInformationIsAdvertisedWithdrawnAndAdvertisedAgain)
{
    COspfProcess* p1 = start(r1);
    COspfProcess* p2 = start(r2);
    net.time.runFor(60000);
    // A local template: copies of it are added on the heap, and it is passed for removal later.
    // Removal therefore has to match by content, not by pointer.
    Routing::CStaticRoute route(ip("0.0.0.0"), ip("0.0.0.0"), ip("10.0.1.99"), nullptr, 1);
    routing(r2)->addStaticRoute(new Routing::CStaticRoute(route));
    p2->setDefaultInformationOriginate(COspfProcess::kDefaultOriginate);
    net.time.runFor(30000);
    COspfAsExternalLSA external;
    ASSERT_NE(ownExternal(p2, external), nullptr);
    // The first origination starts at the initial number; the test later uses this to tell a
    // renewed LSA from a first one.
    EXPECT_EQ(external.getSequenceNumber(), kInitialSequenceNumber);
    // The external metric stays 1 on both paths because the cost of reaching R2 is not added to
    // it. That cost is kept apart as the forward metric, checked below.
    EXPECT_EQ(routes(r1, "0.0.0.0", "0.0.0.0"), "O via 10.0.0.2 FastEthernet0/0 [110/1]; O via 10.0.1.2 FastEthernet1/0 [110/1]");
    for (int i = 0; i < p1->getInstalledRouteCount(); ++i) {
        const COspfRoutingEntry* installed = p1->getInstalledRouteAt(i);
        if (installed->getNetwork().toInt() == 0) {
            EXPECT_EQ(installed->getForwardMetric(), 1u) << "the cost to the boundary router";
            EXPECT_EQ(installed->getSourceRouter().toString(), "2.2.2.2");
        }
    }

    // The route goes: the LSA is flushed through 3599 and 3600.
    ASSERT_TRUE(routing(r2)->removeStaticRoute(route));
    ASSERT_NE(ownExternal(p2, external), nullptr);
    // Withdrawal first sets the age to one second below the maximum, and the next second of ageing
    // takes it to the maximum. That is why 1100 ms are run before the second check.
    EXPECT_EQ(external.getAge(), kMaxAge - 1);
    net.time.runFor(1100);
    ASSERT_NE(ownExternal(p2, external), nullptr) << "held until every neighbour acknowledged it";
    EXPECT_EQ(external.getAge(), kMaxAge);

    // Back while the flushed copy is held: it is advertised anew, not taken for the live one.
    routing(r2)->addStaticRoute(new Routing::CStaticRoute(route));
    ASSERT_NE(ownExternal(p2, external), nullptr);
    EXPECT_LT(external.getAge(), 10);
    // The number goes on from the flushed copy instead of restarting, so neighbours that still
    // hold the old LSA see the new one as more recent.
    EXPECT_EQ(external.getSequenceNumber(), kInitialSequenceNumber + 1);
    net.time.runFor(30000);
    EXPECT_NE(routes(r1, "0.0.0.0", "0.0.0.0"), "") << "R1 has the default again";
}

} // namespace

} // namespace AdjacencyCases

namespace AdjacencyCases {

namespace {

// In real-time mode no event list shows a packet, so an OSPF packet travels without a frame instance; in
// simulation mode it still leaves its event with the send steps. The adjacency forms alike in either mode.
TEST_F(OspfAdjacency, PacketsCarryEventsOnlyInSimulationMode)
{
    ::Test::CInstalledSimulation ownSimulation;
    Simulation::CSimulation& simulation = ownSimulation.simulation;
    COspfProcess* p1 = start(r1);
    start(r2);
    net.time.runFor(60000);
    ASSERT_EQ(neighborStates(p1), "2.2.2.2@FastEthernet0/0=FULL 2.2.2.2@FastEthernet1/0=FULL");
    // A whole minute of hellos and database exchange in real-time mode must leave no frame
    // instance behind.
    EXPECT_EQ(simulation.getRegisteredFrameInstanceCount(), 0);

    COspfNeighbor* peer = p1->getNeighborAt(0);
    // Taken by value from the first router LSA. Its content does not matter, as it only gives
    // sendAck() something to acknowledge.
    const COspfLSAHeader header = p1->getAreaAt(0)->getDatabase().getRouterLsaAt(0).getHeader();
    for (const bool simulating : { false, true }) {
        SCOPED_TRACE(simulating);
        simulation.setSimulationMode(simulating);
        // The event count before sending is the starting point for countSteps(), so earlier events
        // are not counted.
        const int events = simulation.getAllEvents().getCount();
        peer->sendAck(header);
        // Checked before time advances, while the frame is still on its way.
        EXPECT_EQ(simulation.getRegisteredFrameInstanceCount() > 0, simulating) << "the frame on the cable";
        net.time.runFor(100);
        // The leading :: is required: inside a test body a plain Test would name the googletest
        // base class, not the namespace.
        EXPECT_EQ(::Test::countSteps(simulation, events, Catalogue::Ospf::COspfNeighbor_send_ack_packet),
            simulating ? 1 : 0);
    }
    simulation.setSimulationMode(false);
    net.time.runFor(1000);
    // Neither the extra acknowledgements nor the changes of mode may disturb the adjacency.
    EXPECT_EQ(neighborStates(p1), "2.2.2.2@FastEthernet0/0=FULL 2.2.2.2@FastEthernet1/0=FULL");
}

} // namespace

} // namespace AdjacencyCases
