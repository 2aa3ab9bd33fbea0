/*
 * Feeds hand-made OSPF packets to R1's main process and checks what becomes of them: accepted or
 * dropped, with which decision step and which debug text. The packets come from a neighbour that
 * exists only as a router ID and a source address, so a test controls each field and nothing
 * answers R1 by itself. The first tests cover packets that do not belong and the kinds of
 * authentication; the next follows accepted hellos into the election of DR and BDR and on to
 * retransmission. The last one checks the index errors of a neighbour table built by hand.
 */
#include "engine/catalogue/steps/Ospf.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfNeighbor.h"
#include "engine/protocols/ospf/OspfNeighborTable.h"
#include "engine/protocols/ospf/OspfPacket.h"
#include "tests/engine/protocols/ospf/OspfFixture.h"

#include <memory>

namespace PacketIoCases {

namespace {

using namespace Ospf;
using namespace Catalogue::Ospf;
using OspfTest::ip;

// R1 runs process 1 on 10.0.0.0/24 (FastEthernet0/0) only; packets are handed to its demultiplexer as the
// routing process would hand them.
class OspfPacketInput : public OspfTest::COspfPair
{
protected:
    COspfProcess* p = nullptr;
    Port::CRouterPort* fa0 = nullptr;

    void SetUp() override
    {
        // The base has to run first: the process can only take ports that already have their
        // addresses.
        COspfPair::SetUp();
        main(r1)->setEventsDebug(true);
        p = start(r1, "10.0.0.0", "0.0.0.255");
        fa0 = port(r1, "FastEthernet0/0");
    }
    // A hello that R1 accepts on FastEthernet0/0 as it stands, so that a test changes just the
    // field it is about.
    static std::unique_ptr<COspfHelloPacket> hello()
    {
        auto packet = std::make_unique<COspfHelloPacket>();
        packet->setRouterId(ip("9.9.9.9"));
        packet->setAreaId(CIpAddress(0u));
        packet->setNetworkMask(ip("255.255.255.0"));
        return packet;
    }
    // What came of one packet, copied out of the frame, which is gone when receive returns.
    struct CResult
    {
        bool accepted = false;
        bool dropped = false;
        std::vector<const Traffic::CFlowChartNode*> steps;
        bool has(const Traffic::CFlowChartNode& step) const
        {
            // Steps are compared by address, so the very node object from the catalogue must have
            // been recorded.
            return std::find(steps.begin(), steps.end(), &step) != steps.end();
        }
    };
    CResult receive(COspfPacket& packet, Port::CRouterPort* on, const char* destination = "224.0.0.5")
    {
        Param::CIpParam param;
        param.setSource(ip("10.0.0.9"));
        param.setDestination(ip(destination));
        Traffic::CFrameInstance frame(nullptr, r1, nullptr, nullptr, nullptr, on, 0);
        CResult result;
        result.accepted = main(r1)->processReceive(&packet, on, &param, nullptr, &frame);
        result.dropped = frame.isDropped();
        for (int i = 0; i < frame.getDecisionCount(); ++i)
            result.steps.push_back(frame.getDecisionAt(i)->getNode());
        return result;
    }
};

TEST_F(OspfPacketInput, PacketsThatDoNotBelongAreDroppedWithTheirStep)
{
    {
        auto packet = hello();
        const CResult result = receive(*packet, port(r1, "FastEthernet1/0"));
        EXPECT_FALSE(result.accepted);
        EXPECT_TRUE(result.dropped);
        EXPECT_TRUE(result.has(COspfMainProcess_no_id)) << "no process runs on that port";
    }
    {
        auto packet = hello();
        const CResult result = receive(*packet, fa0, "224.0.0.6");
        EXPECT_TRUE(result.has(COspfProcess_ospf_dr_packet_received)) << "this router is neither DR nor BDR";
        EXPECT_TRUE(result.dropped);
    }
    {
        auto packet = hello();
        packet->setAreaId(CIpAddress(5u));
        EXPECT_TRUE(receive(*packet, fa0).has(COspfProcess_drop_ospf_hello_packet_no_matched_area));
    }
    {
        auto packet = hello();
        // OSPF defines packet types 1 to 5, so 6 is the first unknown one.
        packet->setType(6);
        EXPECT_TRUE(receive(*packet, fa0).has(COspfProcess_drop_unrecognized_ospf_packet));
    }
    {
        // A request, unlike a hello, cannot create a neighbour. Its step is still recorded before
        // it is refused.
        COspfLSRPacket request;
        request.setAreaId(CIpAddress(0u));
        const CResult result = receive(request, fa0);
        EXPECT_FALSE(result.accepted) << "no such neighbour";
        EXPECT_TRUE(result.has(COspfProcess_ospf_lsr_packet_received));
    }
    {
        auto packet = hello();
        packet->setAuthType(COspfPacket::kAuthSimple);
        const CResult result = receive(*packet, fa0);
        EXPECT_TRUE(result.has(COspfProcess_drop_ospf_auth_mismatch));
        EXPECT_TRUE(shows(r1, " OSPF: Rcv pkt from  10.0.0.9, FastEthernet0/0 : Mismatch Authentication type. "
                              "Input packet specified type 1, we use type 0"));
    }
    {
        p->setPassiveInterface(fa0, true);
        auto packet = hello();
        EXPECT_TRUE(receive(*packet, fa0).has(COspfProcess_drop_passive_interface));
        p->setPassiveInterface(fa0, false);
    }
    // A plain signal is turned away even without a frame to record a step in.
    Traffic::CSignal foreign;
    Param::CIpParam param;
    EXPECT_FALSE(main(r1)->processReceive(&foreign, fa0, &param, nullptr, nullptr)) << "not an OSPF packet";
}

TEST_F(OspfPacketInput, AuthenticationIsCheckedByTheExpectedKind)
{
    // A simple password is compared on its first 8 characters.
    fa0->setOspfAuthenticationType(1);
    // The key has eleven characters; its first eight equal the password in the good packet, while
    // the bad one differs in the eighth.
    fa0->setOspfAuthenticationKey("secret12XYZ");
    auto good = hello();
    good->setAuthType(COspfPacket::kAuthSimple);
    good->setPassword("secret12");
    const CResult accepted = receive(*good, fa0);
    EXPECT_TRUE(accepted.accepted);
    EXPECT_TRUE(accepted.has(COspfArea_received_hello_add_neighbor));
    auto bad = hello();
    bad->setAuthType(COspfPacket::kAuthSimple);
    bad->setPassword("secret13");
    EXPECT_TRUE(receive(*bad, fa0).has(COspfProcess_drop_ospf_auth_mismatch));
    EXPECT_TRUE(shows(r1, " : Mismatch Authentication Key - Clear Text"));

    // Message digest follows the area; keys 1 and 5: packets are held against key 1.
    fa0->setOspfAuthenticationType(3);
    p->setAreaAuthentication(CIpAddress(0u), 2);
    // Key 5 is entered before key 1, so key 1 is not chosen for having been entered first.
    fa0->addOspfMessageDigestKey(5, "five");
    fa0->addOspfMessageDigestKey(1, "one");
    auto keyed = hello();
    keyed->setAuthType(COspfPacket::kAuthDigest);
    keyed->setCryptoAuth(5, 1);
    // The digest matches the text of key 5, which the port does hold, yet the packet is refused
    // because its key ID is not 1.
    keyed->computeDigest("five");
    EXPECT_TRUE(receive(*keyed, fa0).has(COspfProcess_drop_ospf_auth_mismatch));
    EXPECT_TRUE(shows(r1, " : Mismatch Authentication Key - No message digest key 5 on interface"));
    auto forged = hello();
    forged->setAuthType(COspfPacket::kAuthDigest);
    forged->setCryptoAuth(1, 1);
    // The key ID is right this time, so the check gets as far as the digest and fails there with
    // another text.
    forged->computeDigest("wrong");
    EXPECT_TRUE(receive(*forged, fa0).has(COspfProcess_drop_ospf_auth_mismatch));
    EXPECT_TRUE(shows(r1, " : Mismatch Authentication Key - Message Digest Key 1"));
    auto signed_ = hello();
    signed_->setAuthType(COspfPacket::kAuthDigest);
    signed_->setCryptoAuth(1, 1);
    signed_->computeDigest("one");
    EXPECT_TRUE(receive(*signed_, fa0).accepted);

    // Every digest packet the process sends takes the next sequence number.
    const std::uint32_t before = p->getCryptoSequenceNumber();
    // Two hello intervals of 10 s fit into this time, each hello taking one sequence number.
    net.time.runFor(20500);
    EXPECT_GE(p->getCryptoSequenceNumber(), before + 2) << "two hellos at least";
    EXPECT_TRUE(shows(r1, " OSPF: Send with youngest Key 1"));
}

TEST_F(OspfPacketInput, ElectionHonoursPriorityZeroAndSittingRouters)
{
    main(r1)->setAdjacencyDebug(true);
    // 9.9.9.9 has priority 0 but declares itself DR: it is still chosen as DR, and never as BDR.
    auto first = hello();
    first->setRouterPriority(0);
    // The DR is declared by its interface address, the source used by receive, while the port
    // reports it by router ID as 9.9.9.9.
    first->setDesignatedRouter(ip("10.0.0.9"));
    // Listing R1 shows that the neighbour has heard it; only with such two-way contact does a
    // neighbour count in the election.
    first->addNeighbor(ip("1.1.1.1"));
    ASSERT_TRUE(receive(*first, fa0).accepted);
    EXPECT_TRUE(shows(r1, " OSPF: Backup seen Event before WAIT timer on FastEthernet0/0"));
    EXPECT_EQ(fa0->getDesignatedRouterId().toString(), "9.9.9.9");
    EXPECT_EQ(fa0->getBackupDesignatedRouterId().toString(), "1.1.1.1");
    EXPECT_EQ(fa0->getOspfInterfaceStateName(), "BDR");
    ASSERT_EQ(p->getNeighborCount(), 1u);
    EXPECT_EQ(p->getNeighborAt(0)->getStateName(), "EXSTART") << "the BDR forms an adjacency with the DR";

    // A router of higher priority that joins later does not take over.
    auto second = hello();
    second->setRouterId(ip("8.8.8.8"));
    second->setRouterPriority(200);
    second->addNeighbor(ip("1.1.1.1"));
    // Built by hand because receive has a fixed source, and a second neighbour needs an address of
    // its own.
    Param::CIpParam param;
    param.setSource(ip("10.0.0.8"));
    param.setDestination(ip("224.0.0.5"));
    ASSERT_TRUE(main(r1)->processReceive(second.get(), fa0, &param, nullptr, nullptr));
    EXPECT_EQ(fa0->getDesignatedRouterId().toString(), "9.9.9.9");
    EXPECT_EQ(fa0->getBackupDesignatedRouterId().toString(), "1.1.1.1");

    // The silent DR's first DD is retransmitted every 5 s with a growing counter.
    main(r1)->setEventsDebug(true);
    // Covers the retransmissions at 5 s and 10 s, with 100 ms to spare.
    net.time.runFor(10100);
    EXPECT_TRUE(shows(r1, " OSPF: Retransmitting DBD to 9.9.9.9 on FastEthernet0/0 [1]"));
    EXPECT_TRUE(shows(r1, " OSPF: Retransmitting DBD to 9.9.9.9 on FastEthernet0/0 [2]"));
}

TEST(OspfNeighborTableIndex, OutOfBoundIsAnError)
{
    // Index errors raise their plain texts; nothing else in the table throws.
    ::Test::CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    ASSERT_TRUE(net.settle(router));
    auto* fa0 = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
    fa0->setPower(true);
    auto* main = dynamic_cast<COspfMainProcess*>(router->getOspfMainProcess());
    ASSERT_TRUE(main->addProcess(1));
    COspfArea area(CIpAddress(0u), main->findProcess(1));
    // The table is given the address of the local area, so the area is declared first and outlives
    // it. No packet has reached this table, so it is empty and index 0 is already out of bounds.
    COspfNeighborTable table(main->findProcess(1), &area, fa0);
    EXPECT_THROW(table.getNeighborAt(0), Util::CEngineException);
    EXPECT_THROW(table.removeNeighborAt(0), Util::CEngineException);
    table.removeNeighborByAddress(ip("10.0.0.2")); // nothing to remove: only the election runs
    EXPECT_EQ(table.getNeighborCount(), 0u);
}

} // namespace

} // namespace PacketIoCases
