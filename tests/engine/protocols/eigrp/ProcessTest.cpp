/*
 * Drives one EIGRP process, AS 100 on two ports, by handing it packets as if neighbours had sent
 * them and by moving a simulated clock. The results are read from four places: the topology table,
 * the routing table, the packets captured on the ports and the console text. Most tests first form
 * an adjacency, because updates, queries and replies count only from a known neighbour, and then
 * number that neighbour's packets upwards. What the process sends reliably stays in the
 * neighbour's queue until it is acknowledged, so tests empty that queue where a waiting packet
 * would hide or delay the next one.
 */
#include "engine/catalogue/steps/Eigrp.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SummaryAddress.h"
#include "tests/engine/protocols/eigrp/EigrpFixture.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/InstalledSimulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProcessCases {

namespace {

using Eigrp::CEigrpPacket;
using Eigrp::CEigrpProcess;
using Test::CEigrpFixture;
using Test::ip;

// GoogleTest builds a new object for each test, so the router, its neighbours and the sequence
// numbers start afresh and no test depends on another.
class EigrpProcess : public ::testing::Test, public CEigrpFixture
{
protected:
    // An update from the neighbour with the route TLVs, numbered as given.
    bool update(int portIndex, const char* source, std::uint32_t sequence, std::vector<Eigrp::CEigrpInternal*> tlvs,
        std::uint32_t flags = 0)
    {
        auto made = packet(CEigrpPacket::kUpdate, sequence, 0, flags);
        // The packet takes over the raw pointers, so a TLV made for one call must not be passed to
        // a second one.
        for (Eigrp::CEigrpInternal* tlv : tlvs)
            made->addTlv(tlv);
        return deliver(*made, portIndex, source);
    }
    std::string table(const char* network)
    {
        Routing::CRoutingNetwork* held = installed(network);
        std::string text;
        for (int i = 0; held && i < held->getEntryCount(); ++i) {
            const Routing::CRoutingEntry* route = held->getEntryAt(i);
            text += (text.empty() ? "" : "; ") + std::string(1, route->getType()) + " via "
                + route->getNextHop().toString() + " [" + std::to_string(route->getAdminDistance()) + "/"
                + std::to_string(route->getMetric()) + "]";
        }
        return text;
    }
    // Looks the network up with a fixed /24 mask, so it finds nothing for a destination held with
    // another length. The result is null when there is no entry; tests that expect one must be
    // sure of it before they read through the pointer.
    Eigrp::CEigrpTopologyEntry* entry(const char* network)
    {
        return process()->getTopologyTable()->findEntry(ip(network), ip("255.255.255.0"));
    }
};

TEST_F(EigrpProcess, DefaultsAndTheConnectedNetworksOfItsPorts)
{
    CEigrpProcess* p = process();
    EXPECT_EQ(p->getK1(), 1);
    EXPECT_EQ(p->getK3(), 1);
    EXPECT_TRUE(p->hasDefaultMetricWeights());
    EXPECT_EQ(p->getVariance(), 1u);
    EXPECT_TRUE(p->getAutoSummary());
    EXPECT_EQ(p->getInternalDistance(), 90u);
    EXPECT_EQ(p->getExternalDistance(), 170u);
    EXPECT_EQ(p->getEigrpPortCount(), 2);
    EXPECT_EQ(p->getHelloSenderCount(), 2);
    ASSERT_NE(entry("10.0.0.0"), nullptr);
    // The port's own cost: 256 * (10000000 / 100000 + 100 / 10) = 256 * 110 = 28160. The reported
    // distance below is 0 because no neighbour told us of a connected network.
    EXPECT_EQ(entry("10.0.0.0")->getFeasibleDistance(), 28160u);
    EXPECT_EQ(entry("10.0.0.0")->getEigrpRoutingEntryAt(0)->getAdminDistance(), 0u);
    EXPECT_EQ(entry("10.0.0.0")->getEigrpRoutingEntryAt(0)->getReportedDistance(), 0u);
    // The first hello goes out at once, multicast with the port's hold time.
    std::vector<CIpAddress> destinations;
    const auto sent = sentOn(0, &destinations);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(destinations[0], ip("224.0.0.10"));
    const auto* parameters = dynamic_cast<Eigrp::CEigrpParameters*>(sent[0]->getTlvAt(0));
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->getHoldTime(), 15000);

    // The same statement again changes nothing; the stored statement is shown with its wildcard.
    p->addNetwork(CIpNetwork(ip("10.7.7.77"), ip("0.255.255.255")));
    EXPECT_EQ(p->getNetworkCount(), 2);
    p->addNetwork(CIpNetwork(ip("192.168.1.77"), ip("0.0.0.255")));
    EXPECT_EQ(p->getNetworkAt(2).getAddress(), ip("192.168.1.0"));
    EXPECT_EQ(p->getNetworkAt(2).getMask(), ip("0.0.0.255"));
    p->setMetricWeights(1, 0, 1, 0, 1);
    EXPECT_FALSE(p->hasDefaultMetricWeights());
    // A reset takes away the networks, ports, weights and counters and starts the sequence numbers
    // at 1 again, but the process keeps its AS number.
    p->reset();
    EXPECT_EQ(p->getNetworkCount(), 0);
    EXPECT_EQ(p->getEigrpPortCount(), 0);
    EXPECT_TRUE(p->hasDefaultMetricWeights());
    EXPECT_EQ(p->getAsNumber(), 100u);
    EXPECT_EQ(p->getNextSequenceNumber(), 1u);
    EXPECT_EQ(p->getCounter(CEigrpProcess::eHellosSent), 0u);
}

TEST_F(EigrpProcess, HellosEveryFourAndAQuarterToFiveSeconds)
{
    // The draws are the two ends and the middle of a 15-bit random number. The interval is
    // shortened by at most 15 percent: 5000 * 0.85 = 4250.
    for (int draw : { 0, 16384, 32767 }) {
        const std::int64_t delay = Eigrp::CEigrpHelloProtocol::nextDelay(5000, draw);
        EXPECT_GE(delay, 4250);
        EXPECT_LE(delay, 5000);
    }
    capture(0).sent.clear();
    time.runFor(10001);
    // A hello was already scheduled when the window opened, so the first may come at any point in
    // it. At 5000 apart at least two fall into 10001; at 4250 apart a third fits when the first
    // comes early, as at 100, 4350 and 8600.
    const int hellos = countSent(0, CEigrpPacket::kHello);
    EXPECT_GE(hellos, 2);
    EXPECT_LE(hellos, 3);
}

TEST_F(EigrpProcess, AHelloFormsTheAdjacencyAndAFullUpdateFollows)
{
    // Drops what was printed and sent while the fixture was set up, so that the exact comparisons
    // below see only the effect of this hello.
    takeOutput();
    capture(0).sent.clear();
    EXPECT_TRUE(deliver(*hello(), 0, "10.0.0.2"));
    EXPECT_EQ(takeOutput(),
        "\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.0.2 (FastEthernet0/0) is up: new adjacency");
    Eigrp::CEigrpNeighbor* added = neighbor("10.0.0.2");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getHoldTime(), 15000u);
    EXPECT_TRUE(added->isInitPending());
    // The full update to it carries the init flag and the networks but the one it was heard on.
    ASSERT_EQ(added->getPacketInQueueCount(), 1);
    CEigrpPacket* full = added->getPacketInQueueAt(0)->getPacket();
    EXPECT_EQ(full->getOpcode(), CEigrpPacket::kUpdate);
    EXPECT_EQ(full->getFlags(), CEigrpPacket::kInitFlag);
    ASSERT_EQ(full->getTlvCount(), 1);
    EXPECT_EQ(static_cast<Eigrp::CEigrpInternal*>(full->getTlvAt(0))->getDestination(), ip("20.0.0.0"));
    std::vector<CIpAddress> destinations;
    ASSERT_EQ(sentOn(0, &destinations).size(), 1u);
    EXPECT_EQ(destinations[0], ip("10.0.0.2"));
    // Its acknowledgement clears init pending and the queue.
    auto ack = packet(CEigrpPacket::kHello, 0, full->getSequence());
    // An acknowledgement is a hello with a non-zero ack number and no sequence number of its own.
    // The number is read from the queued packet beforehand, since this delivery takes that packet
    // out of the queue.
    EXPECT_TRUE(deliver(*ack, 0, "10.0.0.2"));
    EXPECT_FALSE(added->isInitPending());
    EXPECT_EQ(added->getPacketInQueueCount(), 0);
    EXPECT_EQ(process()->getCounter(CEigrpProcess::eAcksReceived), 1u);
}

TEST_F(EigrpProcess, AdjacenciesEndOnMismatchHoldExpiryAndAnIgnoredQueue)
{
    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    // The second value given to route() is the delay and the third the bandwidth. The port adds
    // its own delay of 100, so the metric is 256 * (100 + (100 + 100) / 10) = 30720; 90 is the
    // distance of internal routes.
    EXPECT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
    takeOutput();
    // The hello is accepted as a packet even though it ends the adjacency, so the return value
    // does not tell whether the neighbour is still there.
    EXPECT_TRUE(deliver(*hello(1), 0, "10.0.0.2"));
    EXPECT_EQ(takeOutput(),
        "\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.0.2 (FastEthernet0/0) is down: K-value mismatch");
    EXPECT_EQ(neighbor("10.0.0.2"), nullptr);
    EXPECT_EQ(table("30.0.0.0"), "");
    // A mismatching stranger makes nothing.
    EXPECT_TRUE(deliver(*hello(1), 0, "10.0.0.3"));
    EXPECT_EQ(neighbor("10.0.0.3"), nullptr);

    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 2, { route("30.0.0.0", 100) }));
    EXPECT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
    // An unanswered packet left in the queue would reach the retry limit before the hold time ran
    // out, and the neighbour would go down for the wrong reason.
    drain("10.0.0.2");
    takeOutput();
    // Just past the hold time of 15000 that the neighbour's hello announced, with no further hello
    // in between.
    time.runFor(15010);
    EXPECT_NE(takeOutput().find(
                  "\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.0.2 (FastEthernet0/0) is down: holding time expired"),
        std::string::npos);
    EXPECT_EQ(neighbor("10.0.0.2"), nullptr);
    EXPECT_EQ(table("30.0.0.0"), "");
}

TEST_F(EigrpProcess, TheRetryLimitTakesTheNeighboursRoutesDownWithIt)
{
    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    ASSERT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
    Eigrp::CEigrpNeighbor* silent = neighbor("10.0.0.2");
    // A change on the other port goes to it reliably; it never answers, but keeps saying hello.
    process()->deleteInterface(ports[1], CIpAddress(), CIpAddress());
    // The rest of the test needs a packet that waits for an acknowledgement. The pointer is not
    // used after this, because the neighbour is about to be removed; later checks look it up again
    // by address.
    ASSERT_GT(silent->getPacketInQueueCount(), 0);
    capture(0).sent.clear();
    takeOutput();
    // The hellos renew the hold time, so the retry limit is the only timer that can run out here.
    // The loop has to stop once the neighbour is gone, since one more hello would form the
    // adjacency again.
    for (int i = 0; i < 10 && neighbor("10.0.0.2"); ++i) {
        deliver(*hello(), 0, "10.0.0.2");
        time.runFor(1000);
    }
    EXPECT_EQ(neighbor("10.0.0.2"), nullptr);
    EXPECT_NE(takeOutput().find(
                  "\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.0.2 (FastEthernet0/0) is down: retry limit exceeded"),
        std::string::npos);
    int updates = 0;
    // Only updates are counted, as the port also sends its periodic hellos. The capture was
    // cleared before the loop, so what was sent earlier is not in the count.
    for (CEigrpPacket* sent : sentOn(0))
        updates += sent->getOpcode() == CEigrpPacket::kUpdate;
    EXPECT_GE(updates, 16);
    // Gone from both tables, not left behind for good.
    EXPECT_EQ(table("30.0.0.0"), "");
    EXPECT_EQ(entry("30.0.0.0"), nullptr);
}

TEST_F(EigrpProcess, ReceptionChecksSourceSequenceAndDuplicates)
{
    // The reasons for ignoring a packet are printed as debug lines, and the checks below tell one
    // refusal from another by that text.
    process()->setDebugPackets(true);
    takeOutput();
    // Wrong subnet, ourselves, an update from a stranger.
    EXPECT_FALSE(deliver(*hello(), 0, "10.0.1.2"));
    EXPECT_NE(takeOutput().find("\nEIGRP: recv packet with wrong subnet on FastEthernet0/0"), std::string::npos);
    EXPECT_FALSE(deliver(*hello(), 0, "10.0.0.1"));
    EXPECT_NE(takeOutput().find("\nEIGRP: Packet from ourselves ignored"), std::string::npos);
    Traffic::CFrameInstance frame(nullptr, router.get(), nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(update(0, "10.0.0.9", 1, { route("30.0.0.0", 100) }) || frame.isDropped());

    adjacency(0, "10.0.0.2");
    takeOutput();
    ASSERT_TRUE(update(0, "10.0.0.2", 5, { route("30.0.0.0", 100) }));
    EXPECT_EQ(neighbor("10.0.0.2")->getLastSequence(), 5u);
    drain("10.0.0.2");
    takeOutput();
    // Read after update 5 has been handled, so the duplicate alone accounts for the one
    // acknowledgement more. A duplicate must be acknowledged because the first acknowledgement may
    // have been lost; without a second one the neighbour would keep sending until its own retry
    // limit.
    const std::uint32_t acks = process()->getCounter(CEigrpProcess::eAcksSent);
    // The same number again: acknowledged, not processed.
    EXPECT_FALSE(update(0, "10.0.0.2", 5, { route("30.0.0.0", 100) }));
    EXPECT_EQ(process()->getCounter(CEigrpProcess::eAcksSent), acks + 1);
    EXPECT_NE(takeOutput().find("\nEIGRP: recv duplicate packet from on FastEthernet0/0"), std::string::npos);
    // A lower one: dropped, not acknowledged.
    EXPECT_FALSE(update(0, "10.0.0.2", 4, { route("30.0.0.0", 100) }));
    EXPECT_EQ(process()->getCounter(CEigrpProcess::eAcksSent), acks + 1);
    EXPECT_NE(takeOutput().find("\nEIGRP: recv out of sequence packet, discarded"), std::string::npos);
    // An old number without the init flag costs the packet but not the adjacency.
    EXPECT_NE(neighbor("10.0.0.2"), nullptr);
}

TEST_F(EigrpProcess, ANeighbourThatRestartedFormsTheAdjacencyAfresh)
{
    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 7, { route("30.0.0.0", 100) }));
    // Power-cycled within the hold time: its full update is numbered from 1 again.
    EXPECT_FALSE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }, CEigrpPacket::kInitFlag));
    // Number 1 is below 7 and would otherwise be discarded as out of sequence until the hold time
    // ran out. With the init flag it shows that the neighbour lost its state, so the neighbour and
    // its routes go at once, while the packet itself is still refused.
    EXPECT_EQ(neighbor("10.0.0.2"), nullptr);
    EXPECT_EQ(table("30.0.0.0"), "");
    // The hello has to come first, because an update from an address without an adjacency is
    // refused. The new neighbour has no last sequence number, so 1 is accepted this time.
    EXPECT_TRUE(deliver(*hello(), 0, "10.0.0.2"));
    ASSERT_NE(neighbor("10.0.0.2"), nullptr);
    EXPECT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }, CEigrpPacket::kInitFlag));
    EXPECT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
}

TEST_F(EigrpProcess, BadPacketsAreDroppedNotRead)
{
    CEigrpPacket bare(CEigrpPacket::kHello, 0, 0, 100);
    Traffic::CFrameInstance frame(nullptr, router.get(), nullptr, nullptr, nullptr, nullptr, 0);
    // Without a parameters TLV there are no K-values to compare and no hold time to take over, so
    // no neighbour can be made from this hello.
    EXPECT_FALSE(deliver(bare, 0, "10.0.0.2", &frame));
    EXPECT_TRUE(frame.isDropped());
    EXPECT_EQ(neighbor("10.0.0.2"), nullptr);

    adjacency(0, "10.0.0.2");
    // A reply or query without a route names no destination and is refused. An update without one,
    // further down, is accepted and changes nothing. The numbers rise from 3 to 5 so that none of
    // them fails the sequence check instead.
    EXPECT_FALSE(deliver(*packet(CEigrpPacket::kReply, 3), 0, "10.0.0.2"));
    EXPECT_FALSE(deliver(*packet(CEigrpPacket::kQuery, 4), 0, "10.0.0.2"));
    auto noRoute = packet(CEigrpPacket::kUpdate, 5);
    noRoute->addTlv(new Eigrp::CEigrpSoftwareVersion());
    EXPECT_TRUE(deliver(*noRoute, 0, "10.0.0.2"));
    EXPECT_NE(neighbor("10.0.0.2"), nullptr);

    // A packet for an AS this router does not run.
    Traffic::CFrameInstance other(nullptr, router.get(), nullptr, nullptr, nullptr, nullptr, 0);
    // The third argument is the AS number. No process runs AS 2, so the packet is dropped before a
    // process sees it, and the frame records that decision.
    EXPECT_FALSE(deliver(*hello(0, 15000, 2), 0, "10.0.0.3", &other));
    EXPECT_TRUE(other.isDropped());
    ASSERT_GT(other.getDecisionCount(), 0);
    EXPECT_EQ(other.getDecisionAt(0)->getNode(), &Catalogue::Eigrp::CEigrpMainProcess_no_as);
}

TEST_F(EigrpProcess, AWorseUpdateFromTheOnlyNeighbourKeepsTheDestinationReachable)
{
    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    ASSERT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
    // RD 256*(1000+100) is above the old FD of 30720: not feasible, and nobody else to ask.
    ASSERT_TRUE(update(0, "10.0.0.2", 2, { route("30.0.0.0", 1000, 10000) }));
    EXPECT_FALSE(entry("30.0.0.0")->isActive());
    // The path is now limited by the neighbour's bandwidth of 10000: 256 * (1000 + (1000 + 100) /
    // 10) = 284160. The destination stays passive, as an active one would wait for replies that
    // nobody can send.
    EXPECT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/284160]");
}

TEST_F(EigrpProcess, LosingTheSuccessorGoesActiveAndTheReplyEndsIt)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    // The other neighbour's path is not feasible (RD above FD).
    ASSERT_TRUE(update(1, "20.0.0.2", 1, { route("30.0.0.0", 1000, 10000) }));
    // The second path, with RD 281600 over an FD of 30720, is not even listed, so nothing is left
    // to fall back on when the first is withdrawn.
    ASSERT_EQ(entry("30.0.0.0")->getEigrpRoutingEntryCount(), 1);
    // Just one packet per neighbour is on the wire at a time. With an update still unacknowledged,
    // the query would wait behind it and would not show up in the capture.
    drain("10.0.0.2");
    drain("20.0.0.2");
    capture(1).sent.clear();
    // The successor withdraws the route: no feasible successor, so the destination goes active.
    auto withdrawn = route("30.0.0.0", 0xFFFFFFFFu, 0);
    // A route is withdrawn by sending it with the largest delay and a bandwidth of 0.
    ASSERT_TRUE(update(0, "10.0.0.2", 2, { withdrawn }));
    ASSERT_TRUE(entry("30.0.0.0")->isActive());
    EXPECT_GE(countSent(1, CEigrpPacket::kQuery), 1);
    EXPECT_GE(process()->getCounter(CEigrpProcess::eQueriesSent), 1u);
    // A query about an active destination is answered at once with what there is.
    auto reply = packet(CEigrpPacket::kReply, 2);
    reply->addTlv(route("30.0.0.0", 1000, 10000));
    EXPECT_TRUE(deliver(*reply, 1, "20.0.0.2"));
    EXPECT_FALSE(entry("30.0.0.0")->isActive());
    // The same path was refused earlier for its RD. Once the awaited reply is in, the old FD no
    // longer counts and the best path that remains is taken.
    EXPECT_EQ(table("30.0.0.0"), "D via 20.0.0.2 [90/284160]");
    // A reply nobody waits for is dropped.
    auto late = packet(CEigrpPacket::kReply, 3);
    late->addTlv(route("30.0.0.0", 1000, 10000));
    EXPECT_FALSE(deliver(*late, 1, "20.0.0.2"));
}

TEST_F(EigrpProcess, QueriesAreAnsweredFromTheTableOrWithInfinity)
{
    adjacency(0, "10.0.0.2");
    capture(0).sent.clear();
    auto unknown = packet(CEigrpPacket::kQuery, 1);
    unknown->addTlv(route("99.0.0.0", 0xFFFFFFFFu, 0));
    EXPECT_TRUE(deliver(*unknown, 0, "10.0.0.2"));
    Eigrp::CEigrpNeighbor* asker = neighbor("10.0.0.2");
    CEigrpPacket* answer = nullptr;
    // The reply is looked for in the queue and not on the wire, because it may be waiting behind
    // an earlier packet that is still unacknowledged.
    for (int i = 0; i < asker->getPacketInQueueCount() && !answer; ++i) {
        if (asker->getPacketInQueueAt(i)->getPacket()->getOpcode() == CEigrpPacket::kReply)
            answer = asker->getPacketInQueueAt(i)->getPacket();
    }
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->getTlvCount(), 1);
    const auto* tlv = static_cast<Eigrp::CEigrpInternal*>(answer->getTlvAt(0));
    EXPECT_EQ(tlv->getBandwidth(), 0u);
    EXPECT_EQ(tlv->getDelay(), 0xFFFFFFFFu);
    // Being asked about a destination must not create an entry for it.
    EXPECT_EQ(entry("99.0.0.0"), nullptr);
    auto multi = packet(CEigrpPacket::kQuery, 2);
    multi->addTlv(route("99.0.0.0", 100));
    multi->addTlv(route("98.0.0.0", 100));
    // A query is about one destination; one with two routes is refused as a whole.
    EXPECT_FALSE(deliver(*multi, 0, "10.0.0.2"));
}

TEST_F(EigrpProcess, AQueryFromTheOnlyPortWithNeighboursIsAnsweredAtOnce)
{
    // Two neighbours on one LAN port; the successor's neighbour asks about the route it gave us.
    adjacency(0, "10.0.0.2");
    adjacency(0, "10.0.0.3");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    ASSERT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
    auto query = packet(CEigrpPacket::kQuery, 2);
    query->addTlv(route("30.0.0.0", 0xFFFFFFFFu, 0));
    // The asker is also the successor and now says that the route is gone. The second neighbour is
    // on the same port as the asker, so it is not asked, and no other port has a neighbour.
    EXPECT_TRUE(deliver(*query, 0, "10.0.0.2"));
    // Nobody could answer a query of ours: the destination never stays active, and the asker gets its reply.
    EXPECT_EQ(entry("30.0.0.0"), nullptr);
    EXPECT_EQ(process()->getCounter(CEigrpProcess::eQueriesSent), 0u);
    Eigrp::CEigrpNeighbor* asker = neighbor("10.0.0.2");
    bool replied = false;
    for (int i = 0; i < asker->getPacketInQueueCount(); ++i)
        replied = replied || asker->getPacketInQueueAt(i)->getPacket()->getOpcode() == CEigrpPacket::kReply;
    EXPECT_TRUE(replied);
}

// The TLV of the last packet of that kind queued for the neighbour (unacknowledged), or null.
const Eigrp::CEigrpInternal* lastQueued(Eigrp::CEigrpNeighbor* to, std::uint8_t opcode)
{
    const Eigrp::CEigrpInternal* found = nullptr;
    // The loop runs to the end so that the newest match wins. A null neighbour gives null.
    for (int i = 0; to && i < to->getPacketInQueueCount(); ++i) {
        const CEigrpPacket* queued = to->getPacketInQueueAt(i)->getPacket();
        // Packets with several routes are passed over. The cast is unchecked, so ask only for
        // opcodes whose single TLV is a route; a hello would be misread. The pointer leads into
        // the queue, so use it before the packet is acknowledged.
        if (queued->getOpcode() == opcode && queued->getTlvCount() == 1)
            found = static_cast<const Eigrp::CEigrpInternal*>(queued->getTlvAt(0));
    }
    return found;
}

// The last packet of that kind queued for the neighbour says the destination is out of reach.
bool queuedUnreachable(Eigrp::CEigrpNeighbor* to, std::uint8_t opcode)
{
    const Eigrp::CEigrpInternal* tlv = lastQueued(to, opcode);
    // No matching packet gives false, so a missing answer is not mistaken for one that says
    // unreachable.
    return tlv && tlv->getBandwidth() == 0 && tlv->getDelay() == 0xFFFFFFFFu;
}

TEST_F(EigrpProcess, ANeighbourReportingOurOwnDistanceIsNoFeasibleSuccessor)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    // RD 256*(100+20) = 30720 is FD itself: the neighbour may be routing through us.
    ASSERT_TRUE(update(1, "20.0.0.2", 1, { route("30.0.0.0", 200) }));
    // A path whose RD equals FD is listed, unlike one with a larger RD, but it may not take over
    // without a query.
    ASSERT_EQ(entry("30.0.0.0")->getEigrpRoutingEntryCount(), 2);
    drain("10.0.0.2");
    drain("20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 2, { route("30.0.0.0", 0xFFFFFFFFu, 0) }));
    ASSERT_TRUE(entry("30.0.0.0")->isActive());
    EXPECT_EQ(table("30.0.0.0"), "");
    // The query tells the distance through the lost successor, not the one through the path in doubt.
    EXPECT_TRUE(queuedUnreachable(neighbor("20.0.0.2"), CEigrpPacket::kQuery));
    // The neighbour's reply ends it; the path keeps the distance the neighbour reported.
    auto reply = packet(CEigrpPacket::kReply, 2);
    reply->addTlv(route("30.0.0.0", 200));
    EXPECT_TRUE(deliver(*reply, 1, "20.0.0.2"));
    // 256 * (100 + (200 + 100) / 10) = 33280, the neighbour's 30720 plus the cost of the port's
    // own delay.
    EXPECT_EQ(table("30.0.0.0"), "D via 20.0.0.2 [90/33280]");
    ASSERT_EQ(entry("30.0.0.0")->getEigrpRoutingEntryCount(), 1);
    EXPECT_EQ(entry("30.0.0.0")->getEigrpRoutingEntryAt(0)->getReportedDistance(), 30720u);
}

// An active destination ends on what each neighbour said last: a reply that a later update or the loss of
// the neighbour overtook does not count, and an update from the neighbour that withdrew the route does.
struct SActiveEnd
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // What happens between the first reply and the last. It is a plain function pointer, so the
    // lambdas below cannot capture anything and get the fixture as an argument.
    void (*whileActive)(Test::CEigrpFixture&);
    // The routing table line expected at the end. An empty one also means that the topology entry
    // must be gone.
    const char* installed;
};

class EigrpActiveEnd : public EigrpProcess, public ::testing::WithParamInterface<SActiveEnd>
{
};

TEST_P(EigrpActiveEnd, WhatTheNeighboursSayLastEndsTheActivePhase)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    adjacency(1, "20.0.0.3");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    ASSERT_TRUE(update(0, "10.0.0.2", 2, { route("30.0.0.0", 0xFFFFFFFFu, 0) }));
    ASSERT_TRUE(entry("30.0.0.0")->isActive());
    auto first = packet(CEigrpPacket::kReply, 2);
    first->addTlv(route("30.0.0.0", 1000, 10000));
    ASSERT_TRUE(deliver(*first, 1, "20.0.0.2"));
    GetParam().whileActive(*this);
    ASSERT_TRUE(entry("30.0.0.0")->isActive());
    auto last = packet(CEigrpPacket::kReply, 2);
    last->addTlv(route("30.0.0.0", 0xFFFFFFFFu, 0));
    // The last reply brings no path of its own, so the outcome depends only on the first reply and
    // on what happened after it.
    ASSERT_TRUE(deliver(*last, 1, "20.0.0.3"));
    EXPECT_EQ(table("30.0.0.0"), GetParam().installed);
    EXPECT_EQ(entry("30.0.0.0") != nullptr, *GetParam().installed != 0);
}

void advertise(Test::CEigrpFixture& test, int port, const char* source, Eigrp::CEigrpInternal* tlv)
{
    // Number 3 follows the 2 that both possible senders used last. A lower or equal number would
    // be refused as old or as a duplicate, and the case would test nothing.
    auto made = Test::CEigrpFixture::packet(CEigrpPacket::kUpdate, 3);
    made->addTlv(tlv);
    test.deliver(*made, port, source);
}

// In the last case the successor comes back with a longer path: 256 * (100 + (300 + 100) / 10) =
// 35840. Its RD of 33280 is above the old FD of 30720, yet it is installed, because the old FD
// does not bind the choice that ends an active phase.
const SActiveEnd activeEnds[] = {
    { "TheReplierWithdrawsByUpdate",
        [](Test::CEigrpFixture& test) {
            advertise(test, 1, "20.0.0.2", CEigrpFixture::route("30.0.0.0", 0xFFFFFFFFu, 0));
        },
        "" },
    { "TheReplierIsLost", [](Test::CEigrpFixture& test) { test.process()->linkDown(test.neighbor("20.0.0.2")); }, "" },
    { "TheSuccessorAdvertisesItAgain",
        [](Test::CEigrpFixture& test) { advertise(test, 0, "10.0.0.2", CEigrpFixture::route("30.0.0.0", 300)); },
        "D via 10.0.0.2 [90/35840]" },
};

INSTANTIATE_TEST_SUITE_P(Cases, EigrpActiveEnd, ::testing::ValuesIn(activeEnds),
    [](const ::testing::TestParamInfo<SActiveEnd>& info) { return std::string(info.param.name); });

TEST_F(EigrpProcess, ASuccessorAskingWithAWorseDistanceKeepsItsPathAndHearsInfinityBack)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    drain("10.0.0.2");
    // RD 256*(100+100) = 51200 is above FD: the successor itself is in doubt, so the other neighbour is asked.
    auto worse = packet(CEigrpPacket::kQuery, 2);
    worse->addTlv(route("30.0.0.0", 1000));
    ASSERT_TRUE(deliver(*worse, 0, "10.0.0.2"));
    ASSERT_TRUE(entry("30.0.0.0")->isActive());
    // The asker's answer is held back while the destination is active, as the router does not yet
    // know what it can offer.
    EXPECT_EQ(lastQueued(neighbor("10.0.0.2"), CEigrpPacket::kReply), nullptr);
    auto none = packet(CEigrpPacket::kReply, 2);
    none->addTlv(route("30.0.0.0", 0xFFFFFFFFu, 0));
    ASSERT_TRUE(deliver(*none, 1, "20.0.0.2"));
    // The successor's worse path is the only one left; telling it so would hand it a path through itself.
    EXPECT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/53760]");
    EXPECT_TRUE(queuedUnreachable(neighbor("10.0.0.2"), CEigrpPacket::kReply));
}

// Word that a destination this router never reached is unreachable asks nobody: otherwise every router
// without it would ask all its neighbours in turn, and they theirs.
TEST_F(EigrpProcess, AnUnknownDestinationReportedUnreachableStartsNoQueries)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("99.0.0.0", 0xFFFFFFFFu, 0) }));
    auto asked = packet(CEigrpPacket::kQuery, 2);
    asked->addTlv(route("98.0.0.0", 0xFFFFFFFFu, 0));
    // Unlike the update before it, a query is owed a reply even if the destination is unknown.
    // Neither of them may leave an entry behind or be passed on to 20.0.0.2.
    ASSERT_TRUE(deliver(*asked, 0, "10.0.0.2"));
    EXPECT_EQ(process()->getCounter(CEigrpProcess::eQueriesSent), 0u);
    EXPECT_EQ(lastQueued(neighbor("20.0.0.2"), CEigrpPacket::kQuery), nullptr);
    EXPECT_EQ(entry("99.0.0.0"), nullptr);
    EXPECT_EQ(entry("98.0.0.0"), nullptr);
    EXPECT_TRUE(queuedUnreachable(neighbor("10.0.0.2"), CEigrpPacket::kReply));
}

TEST_F(EigrpProcess, QueriesAreAnsweredWithInfinityWhileActiveAndNeverWithAPathThroughTheAsker)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    adjacency(1, "20.0.0.3");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    // RD 256 * (100 + 20) = 30720 equals FD, so this path is listed but not feasible. It is what
    // the active entry still holds in the second half of the test.
    ASSERT_TRUE(update(1, "20.0.0.2", 1, { route("30.0.0.0", 200) }));
    // Asked by the successor about the distance it gave us: the answer would be a path through itself.
    auto same = packet(CEigrpPacket::kQuery, 2);
    same->addTlv(route("30.0.0.0", 100));
    ASSERT_TRUE(deliver(*same, 0, "10.0.0.2"));
    // The query repeats the known distance, so nothing changes and the destination stays passive.
    // The route is still in use, but its next hop is the asker itself.
    ASSERT_FALSE(entry("30.0.0.0")->isActive());
    EXPECT_TRUE(queuedUnreachable(neighbor("10.0.0.2"), CEigrpPacket::kReply));
    // Active: nothing is known until the replies are in, whatever paths the entry still lists.
    ASSERT_TRUE(update(0, "10.0.0.2", 3, { route("30.0.0.0", 0xFFFFFFFFu, 0) }));
    ASSERT_TRUE(entry("30.0.0.0")->isActive());
    auto asked = packet(CEigrpPacket::kQuery, 2);
    asked->addTlv(route("30.0.0.0", 0xFFFFFFFFu, 0));
    ASSERT_TRUE(deliver(*asked, 1, "20.0.0.3"));
    EXPECT_TRUE(queuedUnreachable(neighbor("20.0.0.3"), CEigrpPacket::kReply));
}

TEST_F(EigrpProcess, ChangingASettingResetsEveryAdjacency)
{
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    capture(0).sent.clear();
    capture(1).sent.clear();
    // Setting the value that is already there must be no change at all: it drops no neighbour and
    // sends nothing. The same holds for the default weights below.
    process()->setVariance(1);
    EXPECT_EQ(process()->getNeighborTable()->getNeighborCount(), 2);
    EXPECT_TRUE(sentOn(0).empty());
    process()->setMetricWeights(1, 0, 1, 0, 0);
    EXPECT_EQ(process()->getNeighborTable()->getNeighborCount(), 2);

    // A real change drops the neighbours on both ports, not just those with routes affected by it.
    process()->setVariance(2);
    EXPECT_EQ(process()->getNeighborTable()->getNeighborCount(), 0);
    for (int port : { 0, 1 }) {
        const auto sent = sentOn(port);
        ASSERT_EQ(sent.size(), 1u) << port;
        const auto* parameters = dynamic_cast<Eigrp::CEigrpParameters*>(sent[0]->getTlvAt(0));
        ASSERT_NE(parameters, nullptr);
        // A hello with K-values of 255 is a goodbye: the neighbours end the adjacency at once and
        // need not wait for the hold time.
        EXPECT_EQ(parameters->getK1(), 255);
        EXPECT_EQ(parameters->getK5(), 255);
    }
    adjacency(0, "10.0.0.2");
    EXPECT_TRUE(process()->addSummaryAddress(ports[0], new Eigrp::CSummaryAddress(ip("10.0.0.0"), ip("255.0.0.0"), 5)));
    EXPECT_EQ(neighbor("10.0.0.2"), nullptr);
    // The same summary again is no change: the adjacency stays.
    adjacency(0, "10.0.0.2");
    auto again = std::make_unique<Eigrp::CSummaryAddress>(ip("10.0.0.0"), ip("255.0.0.0"), 5);
    // The process owns the summary only if it accepts it. A refused one stays with the unique_ptr,
    // which frees it; releasing it regardless would leak, and not releasing an accepted one would
    // free it twice.
    if (process()->addSummaryAddress(ports[0], again.get()))
        again.release();
    EXPECT_NE(neighbor("10.0.0.2"), nullptr);
}

TEST_F(EigrpProcess, PortEventsStartAndStopTheProcess)
{
    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    takeOutput();
    ports[0]->setProtocolUp(false);
    EXPECT_NE(takeOutput().find(
                  "\n%DUAL-5-NBRCHANGE: IP-EIGRP 100: Neighbor 10.0.0.2 (FastEthernet0/0) is down: interface down"),
        std::string::npos);
    // With the port go its connected network and the route learned from the neighbour on it, so no
    // entry is left that points out of a dead port.
    EXPECT_FALSE(process()->isEigrpPort(ports[0]));
    EXPECT_EQ(entry("10.0.0.0"), nullptr);
    EXPECT_EQ(entry("30.0.0.0"), nullptr);
    ports[0]->setProtocolUp(true);
    // The network statement was kept while the port was down, so the port joins again without
    // being configured anew.
    EXPECT_TRUE(process()->isEigrpPort(ports[0]));
    EXPECT_NE(entry("10.0.0.0"), nullptr);
    // A passive port runs without hellos and drops what it hears.
    process()->setPassiveInterface(ports[1], true);
    EXPECT_EQ(process()->findHelloSender(ports[1]), nullptr);
    // The port stays part of EIGRP, as its network is still to be advertised. Without a hello
    // sender it cannot form an adjacency.
    EXPECT_TRUE(process()->isEigrpPort(ports[1]));
    EXPECT_FALSE(deliver(*hello(), 1, "20.0.0.2"));
    // The statement is given with its wildcard, as when it was added. The port belonged to the
    // process only through this statement, so it leaves even though it is up.
    process()->removeNetwork(CIpNetwork(ip("20.0.0.0"), ip("0.255.255.255")));
    EXPECT_FALSE(process()->isEigrpPort(ports[1]));
    EXPECT_EQ(entry("20.0.0.0"), nullptr);
}

TEST_F(EigrpProcess, CheckTreeComparesAndSetsUpTheVarianceUnderMetrics)
{
    const auto on = [](const Activity::CTreeNode* node) { return node->getCheckType() == Activity::ECheckType::On; };
    // A second complete router stands for the answer. Apart from the variance it is set up like
    // the first, so the variance is the one difference to be found.
    CEigrpFixture answer;
    answer.process()->setVariance(3);
    // The caller owns the tree that compare() returns.
    std::unique_ptr<Activity::CTreeNode> tree(process()->compare());
    EXPECT_EQ(tree->getText(), "100");
    EXPECT_EQ(tree->getName(), "Autonomous System 100");
    ASSERT_EQ(tree->getChildCount(), 4);
    EXPECT_EQ(tree->getChild(1)->getChildCount(), 2); // the two statements
    EXPECT_EQ(tree->getChild(1)->getChild(0)->getText(), "10.0.0.0 0.255.255.255");
    EXPECT_EQ(tree->getChild(2)->getChildCount(), 3); // "Default" and two ports
    Activity::CTreeNode* metrics = tree->getChild(3);
    ASSERT_EQ(metrics->getChildCount(), 1);
    Activity::CTreeNode* variance = metrics->getChild(0);
    EXPECT_EQ(variance->getText(), "Variance");

    process()->compareWith(tree.get(), answer.process());
    // The parent stays on although the item below it differs, so a mismatch has to be looked for
    // at the leaf.
    EXPECT_TRUE(on(metrics));
    EXPECT_FALSE(on(variance)); // 1 here, 3 in the answer
    EXPECT_TRUE(on(tree->getChild(0)));
    EXPECT_TRUE(on(tree->getChild(1)->getChild(0)));
    EXPECT_TRUE(on(tree->getChild(2)->getChild(1)));

    // Initial settings come through the activity's values; an item that does not parse is passed over.
    ::Test::CFakeActivity activity;
    // This tree comes from the answer, and the values to apply are put into the variable names of
    // its nodes. Child 0 switches automatic summary off with "0".
    std::unique_ptr<Activity::CTreeNode> wanted(answer.process()->compare());
    wanted->getChild(0)->setVariableName("0");
    wanted->getChild(1)->getChild(0)->setVariableName("30.0.0.0 0.255.255.255");
    auto* broken = new Activity::CTreeNode(Activity::eRoutingClass, "x", "x", QString(), true);
    broken->setVariableName("not an address");
    // The tree takes over the node, so it must not be deleted here.
    wanted->getChild(1)->addChild(broken);
    wanted->getChild(3)->getChild(0)->setVariableName("3");
    process()->populate(wanted.get());
    EXPECT_EQ(process()->getVariance(), 3u);
    EXPECT_FALSE(process()->getAutoSummary());
    // The two statements that were there plus 30.0.0.0. Settings are added to what exists, and the
    // broken item adds nothing.
    EXPECT_EQ(process()->getNetworkCount(), 3);
    EXPECT_EQ(process()->getNetworkAt(2).getAddress(), ip("30.0.0.0"));
}

TEST_F(EigrpProcess, DebugLinesAreExact)
{
    process()->setDebugPackets(true);
    takeOutput();
    process()->findHelloSender(ports[0])->sendHello();
    EXPECT_EQ(takeOutput(), "\nEIGRP: Sending HELLO on FastEthernet0/0\n  AS 100, Flags 0x0, Seq 1/0 idbQ 0/0 iidbQ un/rely 0/0");
    // Packet lines would otherwise mix with the DUAL lines, which are compared as one unbroken run
    // of text below.
    process()->setDebugPackets(false);

    adjacency(0, "10.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    drain("10.0.0.2");
    process()->setDebugFsm(true);
    takeOutput();
    process()->linkDown(neighbor("10.0.0.2"));
    const std::string text = takeOutput();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(text.rfind("\nDUAL: linkdown: start - 10.0.0.2 via FastEthernet0/0", 0), 0u) << text;
    EXPECT_NE(text.find("\nDUAL: Destination 30.0.0.0/24"), std::string::npos) << text;
    // With its last neighbour gone the router has nobody to query, so the destination is removed
    // at once and never becomes active.
    EXPECT_NE(text.find("\nDUAL: Dest 30.0.0.0/24 (No peers) not entering active state.\nDUAL: Removing dest "
                        "30.0.0.0/24, nexthop 0.0.0.0\nDUAL: No routes.  Flushing dest 30.0.0.0/24"),
        std::string::npos)
        << text;
    // Compares the tail of the text. Were the text shorter than the tail, the position would wrap
    // round and substr() would throw, which also fails the test.
    EXPECT_EQ(text.substr(text.size() - std::string("\nDUAL: linkdown: finish").size()), "\nDUAL: linkdown: finish");
}

TEST_F(EigrpProcess, VarianceAddsUnequalSuccessors)
{
    // Set before the adjacencies are formed, because a changed variance resets them and their
    // routes would be lost.
    process()->setVariance(2);
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    // 256*(100+30) = 33280 is within twice 30720, and its RD 28160 is below FD.
    ASSERT_TRUE(update(1, "20.0.0.2", 1, { route("30.0.0.0", 200, 100000) }));
    // The limit is 2 * 30720 = 61440.
    ASSERT_EQ(entry("30.0.0.0")->getSuccessorCount(), 2u);
    EXPECT_EQ(entry("30.0.0.0")->getEigrpRoutingEntryAt(1)->getNextHop(), ip("20.0.0.2"));
    // Both are offered; the routing table keeps equal-cost paths only.
    EXPECT_EQ(table("30.0.0.0"), "D via 10.0.0.2 [90/30720]");
    // A path above twice FD is kept as feasible but is no successor.
    process()->setVariance(1);
    // The change back to 1 dropped both neighbours and their routes. They are new neighbours now,
    // so their updates may start at number 1 again.
    adjacency(0, "10.0.0.2");
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(0, "10.0.0.2", 1, { route("30.0.0.0", 100) }));
    ASSERT_TRUE(update(1, "20.0.0.2", 1, { route("30.0.0.0", 200, 100000) }));
    // With variance 1 the limit is FD itself, 30720, and 33280 lies above it. The path stays
    // listed but is not used.
    EXPECT_EQ(entry("30.0.0.0")->getSuccessorCount(), 1u);
    EXPECT_EQ(entry("30.0.0.0")->getEigrpRoutingEntryCount(), 2);
}

TEST_F(EigrpProcess, AddressAndMetricChangesRebuildTheConnectedNetwork)
{
    ports[0]->setIpAddress(ip("10.9.9.1"), ip("255.255.255.0"));
    EXPECT_EQ(entry("10.0.0.0"), nullptr);
    ASSERT_NE(entry("10.9.9.0"), nullptr);
    EXPECT_TRUE(process()->isEigrpPort(ports[0]));
    ports[1]->setDelay(1000);
    ASSERT_NE(entry("20.0.0.0"), nullptr);
    // The bandwidth part is 100 as before; the delay of 1000 now counts as 100 where it used to
    // count as 10. The entry has to be recomputed when the port's setting changes.
    EXPECT_EQ(entry("20.0.0.0")->getFeasibleDistance(), 256u * (100u + 100u));
}

TEST_F(EigrpProcess, TheProcessLeavesNoPortSettingsNorRegistrationsBehind)
{
    // These lines leave one setting of each kind on the ports, so that removing the process has
    // something to clear. They are kept per AS number, and a later process with the same number
    // would otherwise inherit them.
    process()->setPassiveInterface(ports[0], true);
    ports[0]->setEigrpHelloInterval(100, 2000);
    ports[0]->setEigrpHoldTime(100, 6000);
    EXPECT_TRUE(process()->addSummaryAddress(ports[1], new Eigrp::CSummaryAddress(ip("20.0.0.0"), ip("255.0.0.0"), 5)));
    adjacency(1, "20.0.0.2");
    ASSERT_TRUE(update(1, "20.0.0.2", 1, { route("30.0.0.0", 100) }));
    ASSERT_NE(installed("30.0.0.0"), nullptr);
    // Counted beforehand, so that the check does not depend on how many other protocols are
    // registered.
    const int protocols = routing->getRoutingProtocolCount();
    // This flag belongs to the main process and not to AS 100, so it must outlive the removal
    // below.
    main->setDebugPackets(true);
    EXPECT_TRUE(main->removeProcess(100));
    EXPECT_EQ(routing->getRoutingProtocolCount(), protocols - 1);
    EXPECT_EQ(installed("30.0.0.0"), nullptr);
    EXPECT_FALSE(ports[0]->isEigrpPassive(100));
    EXPECT_EQ(ports[0]->getEigrpHelloInterval(100), ports[0]->getDefaultEigrpHelloInterval());
    EXPECT_EQ(ports[0]->getEigrpHelloIntervalCount(), 0);
    EXPECT_EQ(ports[0]->getEigrpHoldTime(100), 15000);
    EXPECT_EQ(ports[1]->getEigrpSummaryAddressCount(100), 0);
    // A process made later takes the flags set before it.
    EXPECT_TRUE(main->addProcess(1));
    EXPECT_TRUE(main->findProcess(1)->isDebugPackets());
    main->reset();
    EXPECT_EQ(main->getProcessCount(), 0);
    // The reset takes the registration of the process for AS 1 with it, which brings the count
    // back to where it was after the first removal.
    EXPECT_EQ(routing->getRoutingProtocolCount(), protocols - 1);
    EXPECT_FALSE(main->isDebugPackets());
}

TEST_F(EigrpProcess, OnePacketAtATimeIsOnTheWire)
{
    adjacency(0, "10.0.0.2");
    Eigrp::CEigrpNeighbor* peer = neighbor("10.0.0.2");
    capture(0).sent.clear();
    CEigrpPacket first(CEigrpPacket::kUpdate, 40, 0, 100);
    CEigrpPacket second(CEigrpPacket::kUpdate, 41, 0, 100);
    Traffic::CFrameInstance frame(nullptr, router.get(), nullptr, nullptr, nullptr, nullptr, 0);
    peer->sendReliable(&first, nullptr);
    peer->sendReliable(&second, &frame);
    EXPECT_EQ(peer->getPacketInQueueCount(), 2);
    // Both packets are queued, but the second must wait until the first is acknowledged.
    ASSERT_EQ(sentOn(0).size(), 1u);
    EXPECT_EQ(frame.getDecisionAt(frame.getDecisionCount() - 1)->getNode(),
        &Catalogue::Eigrp::CEigrpNeighbor_queue_packet);
    // An acknowledgement of another number changes nothing; the head goes out again on the timer, carrying
    // the sequence number heard by then.
    peer->processAck(41, nullptr);
    // Number 41 is in the queue but not at its head and has not been sent yet, so an
    // acknowledgement of it removes nothing.
    EXPECT_EQ(peer->getPacketInQueueCount(), 2);
    peer->setLastSequence(9);
    // Long enough for one resend and no more.
    time.runFor(520);
    auto sent = sentOn(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]->getSequence(), 40u);
    // The packet was built with ack 0. The number is filled in for each transmission, so a resend
    // also acknowledges what has arrived since the first attempt.
    EXPECT_EQ(sent[1]->getAck(), 9u);
    // Acknowledging the head removes it and sends the next packet at once, without waiting for the
    // timer.
    peer->processAck(40, nullptr);
    sent = sentOn(0);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2]->getSequence(), 41u);
    // One packet is left, at index 0. The queue throws the engine's own exception for a bad index,
    // where a packet's TLV list throws std::out_of_range.
    EXPECT_THROW(peer->getPacketInQueueAt(1), Util::CEngineException);

    // A later hello with another hold time applies from then on.
    deliver(*hello(0, 6000), 0, "10.0.0.2");
    EXPECT_EQ(peer->getHoldTime(), 6000u);
    EXPECT_LE(peer->getHoldTimeRemaining(), 6004u);
    // The time left is restarted from the new 6000, neither kept from the old 15000 nor merely cut
    // down to it.
    EXPECT_GT(peer->getHoldTimeRemaining(), 5000u);
}


// A packet for a neighbour still waiting for an acknowledgement joins its queue and goes out after the one
// ahead of it, in either mode; only simulation mode keeps an event of its joining.
TEST_F(EigrpProcess, AMulticastBehindABusyQueueWaitsItsTurnInEitherMode)
{
    ::Test::CInstalledSimulation ownSimulation;
    Simulation::CSimulation& simulation = ownSimulation.simulation;
    adjacency(0, "10.0.0.2");
    Eigrp::CEigrpNeighbor* peer = neighbor("10.0.0.2");
    ASSERT_NE(peer, nullptr);
    std::uint32_t sequence = 60;
    for (const bool simulating : { false, true }) {
        SCOPED_TRACE(simulating);
        simulation.setSimulationMode(simulating);
        capture(0).sent.clear();
        // The events of the earlier round stay in the list, so steps are counted from this point
        // on.
        const int events = simulation.getAllEvents().getCount();
        CEigrpPacket first(CEigrpPacket::kUpdate, sequence, 0, 100);
        CEigrpPacket second(CEigrpPacket::kUpdate, sequence + 1, 0, 100);
        // The route lets the test check that the packet's contents, and not just its number,
        // survive the wait in the queue.
        second.addTlv(route("30.0.0.0", 100));
        peer->sendReliable(&first, nullptr);
        process()->multicastPacket(&second, {}, nullptr);
        EXPECT_EQ(peer->getPacketInQueueCount(), 2);
        ASSERT_EQ(sentOn(0).size(), 1u);
        EXPECT_EQ(::Test::countSteps(simulation, events, Catalogue::Eigrp::CEigrpProcess_unicast_to_neighbor),
            simulating ? 1 : 0);

        // Makes this the last number heard, so the second packet must carry it as its
        // acknowledgement when it leaves the queue, although it was built with 0.
        peer->setLastSequence(sequence);
        peer->processAck(sequence, nullptr);
        auto sent = sentOn(0);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1]->getSequence(), sequence + 1);
        EXPECT_EQ(sent[1]->getAck(), sequence);
        ASSERT_EQ(sent[1]->getTlvCount(), 1);
        EXPECT_EQ(static_cast<Eigrp::CEigrpInternal*>(sent[1]->getTlvAt(0))->getDestination(), ip("30.0.0.0"));
        // Empties the queue, so that the next round starts with a neighbour that waits for
        // nothing.
        peer->processAck(sequence + 1, nullptr);
        EXPECT_EQ(peer->getPacketInQueueCount(), 0);
        // Each round uses two numbers. Fresh ones keep the packets of the second mode apart from
        // those of the first.
        sequence += 2;
    }
    simulation.setSimulationMode(false);
}

} // namespace

} // namespace ProcessCases
