/*
 * Sends user-created TCP segments from host A through CTcpProcess::processUserTraffic and checks
 * how each record ends. The fixture cables A straight to B, puts a TCP and UDP layer on both and a
 * tap under each Ethernet encapsulation, so a test can compare the record's state with the
 * segments that really left. A record goes to "in progress" when its connection starts to open,
 * and later to "successful" or "failed" as the handshake ends. Simulated time moves only in
 * runFor, so whatever is checked before the next runFor happened inside the call itself.
 */
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpUserTraffic.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "tests/engine/protocols/transport/TransportNet.h"

#include <gtest/gtest.h>

namespace TcpUserTrafficCases {

namespace {

using namespace TransportTest;

class TcpUserTrafficTest : public ::testing::Test
{
protected:
    // Declaration order matters: members are destroyed in reverse, so the taps restore the wiring
    // while the transports and the hosts held by net still exist.
    IpTest::CNet net;
    IpTest::CHost* a = net.addHost(Device::ePc, "PC0");
    IpTest::CHost* b = net.addHost(Device::ePc, "PC1");
    CTransport ta { a };
    CTransport tb { b };
    CTap tapA { a, net.time };
    CTap tapB { b, net.time };
    CApp server { b, &net.time };
    std::vector<Traffic::CUserTraffic*> records;

    void SetUp() override
    {
        a->setAddress(0, "10.0.0.1", "255.255.255.0");
        b->setAddress(0, "10.0.0.2", "255.255.255.0");
        net.connect(a->port(), b->port());
        net.time.runFor(100);
        net.simulation.setSimulationMode(true);
    }
    void TearDown() override
    {
        // Gives back the one reference that userSegment took for each record, while net is still
        // alive.
        for (Traffic::CUserTraffic* record : records)
            net.simulation.releaseReference(record);
        net.simulation.setSimulationMode(false);
    }

    // A TCP PDU the user created on A, held by the test as its scenario would hold it.
    Traffic::CUserTraffic* userSegment(std::uint32_t sourcePort, std::uint32_t destinationPort,
        Traffic::CPdu* transport = nullptr)
    {
        // The default segment is a bare SYN with sequence and acknowledgement number 0.
        if (!transport)
            transport = new Tcp::CTcpHeader(nullptr, sourcePort, destinationPort, 0, 0, Tcp::CTcpHeader::eSyn);
        auto* traffic = new Traffic::CUserTraffic(
            0x0000FF, Traffic::eTcpTraffic, a, b, QStringLiteral("10.0.0.2"), nullptr, a->port());
        // The IP header says protocol 6 whatever transport is passed in, so a UDP header given
        // here can be told from TCP only by its type.
        traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(6, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"), transport));
        net.simulation.registerObject(traffic);
        net.simulation.addReference(traffic);
        records.push_back(traffic);
        return traffic;
    }

    static std::vector<std::string> flags(const CTap& tap)
    {
        std::vector<std::string> out;
        for (const auto& s : tap.sent)
            out.push_back(s.flags);
        return out;
    }
};

TEST_F(TcpUserTrafficTest, AUserSegmentToAListenerOpensAConnectionAndSucceeds)
{
    // The server's acceptRequests is true by default, so it accepts the connection request when
    // the event arrives.
    ASSERT_NE(tb.tcp->listen(80, &server, false, nullptr), nullptr);
    Traffic::CUserTraffic* traffic = userSegment(1030, 80);
    EXPECT_TRUE(ta.tcp->processUserTraffic(traffic));
    EXPECT_EQ(traffic->getState(), Traffic::eStateInProgress);
    EXPECT_EQ(ta.tcp->getUserTrafficProcess()->getPendingCount(), 1u);
    net.time.runFor(100);
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
    EXPECT_EQ(ta.tcp->getUserTrafficProcess()->getPendingCount(), 0u);
    // The connection is closed again at once: handshake, then the FIN exchange.
    EXPECT_EQ(flags(tapA), (std::vector<std::string> { "SYN", "ACK", "FIN+ACK", "ACK" }));
    // B acknowledges A's FIN first and sends its own FIN in a separate segment, hence three
    // entries.
    EXPECT_EQ(flags(tapB), (std::vector<std::string> { "SYN+ACK", "ACK", "FIN+ACK" }));
    EXPECT_EQ(tapA.sent[0].sequence, 0u);
    // A closed first, so its end is the one that waits in TIMED_WAIT. It is gone after another
    // 11000 time units, and the record keeps its result.
    ASSERT_EQ(ta.tcp->getConnectionCount(), 1u);
    EXPECT_EQ(ta.tcp->getConnectionAt(0)->getSocketPair().localPort, 1030u);
    EXPECT_EQ(ta.tcp->getConnectionAt(0)->getStateName(), QStringLiteral("TIMED_WAIT"));
    net.time.runFor(11000);
    EXPECT_EQ(ta.tcp->getConnectionCount(), 0u);
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
}

TEST_F(TcpUserTrafficTest, AUserSegmentWithoutAListenerIsRefusedAndFails)
{
    Traffic::CUserTraffic* traffic = userSegment(1030, 80);
    EXPECT_TRUE(ta.tcp->processUserTraffic(traffic));
    net.time.runFor(100);
    // With no listener on port 80, B's whole answer to the SYN is one reset.
    EXPECT_EQ(flags(tapB), std::vector<std::string> { "RST+ACK" });
    EXPECT_EQ(traffic->getState(), Traffic::eStateFailed);
    EXPECT_EQ(ta.tcp->getUserTrafficProcess()->getPendingCount(), 0u);
}

TEST_F(TcpUserTrafficTest, BadOrUnopenableUserSegmentsFailAtOnce)
{
    // Each row breaks one condition: port 1030 is already listening on A, 70000 and 65536 exceed
    // the 16-bit maximum of 65535, and the last row carries a UDP header. The ports 0, 0 of that
    // row go unused because a transport header is supplied.
    ASSERT_NE(ta.tcp->listen(1030, &server, false, nullptr), nullptr); // the source port is taken
    const struct {
        const char* what;
        Traffic::CUserTraffic* traffic;
    } rows[] = {
        { "source port in use", userSegment(1030, 80) },
        { "source port out of range", userSegment(70000, 80) },
        { "destination port out of range", userSegment(1031, 65536) },
        { "not a TCP PDU", userSegment(0, 0, new Udp::CUdpHeader(nullptr, 1, 2)) },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // No time runs in this test, so the refusal and the failed state must both come from the
        // call itself, with nothing pending and nothing sent.
        EXPECT_FALSE(ta.tcp->processUserTraffic(row.traffic));
        EXPECT_EQ(row.traffic->getState(), Traffic::eStateFailed);
    }
    EXPECT_EQ(ta.tcp->getUserTrafficProcess()->getPendingCount(), 0u);
    EXPECT_TRUE(tapA.sent.empty());
}

TEST_F(TcpUserTrafficTest, ResetLetsGoOfPendingRecords)
{
    // The SYN is recorded by the tap but never reaches B, which keeps the connection half open and
    // the record pending.
    tapA.dropAll = true;
    Traffic::CUserTraffic* traffic = userSegment(1030, 80);
    EXPECT_TRUE(ta.tcp->processUserTraffic(traffic));
    // The recorded events hold references of their own.
    const int held = net.simulation.getReferenceCount(traffic);
    ta.tcp->reset();
    EXPECT_EQ(ta.tcp->getUserTrafficProcess()->getPendingCount(), 0u);
    EXPECT_EQ(ta.tcp->getConnectionCount(), 0u);
    // Reset drops exactly the one reference the pending list held. The record stays in progress,
    // because reset lets go of it without deciding it.
    EXPECT_EQ(net.simulation.getReferenceCount(traffic), held - 1);
    EXPECT_EQ(traffic->getState(), Traffic::eStateInProgress);
    EXPECT_FALSE(ta.tcp->isPortUsed(1030));
    net.time.runFor(2000); // no timer of the deleted connection fires
    EXPECT_EQ(tapA.sent.size(), 1u);
}

TEST_F(TcpUserTrafficTest, AnUnansweredUserSegmentFailsWhenItsConnectionGivesUp)
{
    // With every segment lost no answer can come, so only A's own timers can end the attempt. The
    // last thing it tries to send is a reset, which the tap marks as lost too.
    tapA.dropAll = true;
    Traffic::CUserTraffic* traffic = userSegment(1030, 80);
    EXPECT_TRUE(ta.tcp->processUserTraffic(traffic));
    net.time.runFor(1100);
    EXPECT_EQ(traffic->getState(), Traffic::eStateFailed);
    EXPECT_EQ(flags(tapA).back(), "RST (lost)");
}

} // namespace

} // namespace TcpUserTrafficCases
