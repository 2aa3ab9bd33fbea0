/*
 * Drives the TCP process between two PCs on one cable, from opening and data transfer to refusal,
 * timeout and close. The applications note what TCP reports to them, the taps note what each PC
 * sends and can lose segments on purpose, and the tests advance simulated time until the expected
 * events have come. Steps and states are read from recorded events, so tests that look at them
 * switch simulation mode on first and off at the end. Some tests skip the network and hand
 * segments straight to processReceive. Sequence numbers here count segments and not bytes.
 */
#include "engine/catalogue/steps/Tcp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpUserTraffic.h"
#include "tests/engine/protocols/transport/TransportNet.h"

#include <gtest/gtest.h>

namespace TcpCases {

namespace {

using namespace TransportTest;
using Tcp::CTcpConnection;
using Tcp::CTcpEvent;

// The step expected at B when a segment whose acknowledgement was lost arrives a second time.
const std::string kOldSequence = "The TCP segment has an old sequence number. The device drops the duplicate segment.";

// Two PCs with a transport layer, a tap and an application each. The members are built in the
// order written: the hosts need the net, and the transports, taps and applications need the hosts
// and the clock, so they cannot be reordered freely.
class TcpTest : public ::testing::Test
{
protected:
    IpTest::CNet net;
    IpTest::CHost* a = net.addHost(Device::ePc, "PC0");
    IpTest::CHost* b = net.addHost(Device::ePc, "PC1");
    CTransport ta { a };
    CTransport tb { b };
    CTap tapA { a, net.time };
    CTap tapB { b, net.time };
    CApp client { a, &net.time };
    CApp server { b, &net.time };

    void SetUp() override
    {
        a->setAddress(0, "10.0.0.1", "255.255.255.0");
        b->setAddress(0, "10.0.0.2", "255.255.255.0");
        net.connect(a->port(), b->port());
        net.time.runFor(100);
    }

    // An own event of A for a call, so that its steps are recorded.
    template <class F> auto atA(F call)
    {
        // The event has to be open while the call runs and closed after it. The result is kept in
        // between, so the call must return a value; a lambda with nothing to report returns true.
        Traffic::CFrameInstance* frame = Traffic::openOwnEvent(a, Traffic::eTcpTraffic, 0);
        auto result = call(frame);
        Traffic::closeOwnEvent(frame);
        return result;
    }

    CTcpConnection* openToB(std::uint32_t port, std::uint32_t localPort = 0)
    {
        // The connect timeout of 60 s is far longer than ten retransmission periods of about 100
        // ms, so it does not disturb the tests that use this helper. Local port 0 lets TCP choose
        // a free port, beginning at 1025.
        return atA([&](Traffic::CFrameInstance* frame) {
            return ta.tcp->openConnection(CIpAddress("10.0.0.2"), port, 60000, &client, frame, localPort);
        });
    }

    bool send(CTcpConnection* connection, int size)
    {
        // The connection parameter tells the process which of its connections the data belongs to.
        // No event is passed, so no steps are noted for the call itself.
        CData data(size);
        Tcp::CTcpConnectionParam param(connection);
        return ta.tcp->processSend(&data, nullptr, &param, &client, nullptr);
    }

    // The recorded events of a device that begin with the step.
    std::vector<const Traffic::CFrameInstance*> eventsStartingWith(
        const Device::CDevice* device, const Traffic::CFlowChartNode& node)
    {
        // The count is checked before the first decision is read, since an event may have none.
        // Nodes are compared by address, so the caller has to pass the catalogue's own object and
        // not a copy.
        std::vector<const Traffic::CFrameInstance*> found;
        for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            if (frame && frame->getDevice() == device && frame->getDecisionCount() > 0
                && frame->getDecisionAt(0)->getNode() == &node)
                found.push_back(frame);
        }
        return found;
    }

    static std::string segment(const CTap::CSegment& s)
    {
        // Gives for example "PUSH+ACK 1/1 data": flags, sequence number, acknowledgement number,
        // and a mark if there is a payload. For a segment that the tap lost, the flags already
        // contain "(lost)".
        return s.flags + " " + std::to_string(s.sequence) + "/" + std::to_string(s.acknowledgement)
            + (s.payload ? " data" : "");
    }
    static std::vector<std::string> segments(const CTap& tap)
    {
        std::vector<std::string> out;
        for (const auto& s : tap.sent)
            out.push_back(segment(s));
        return out;
    }
};

TEST_F(TcpTest, AConnectionOpensCarriesDataOnceThroughALostAcknowledgementAndCloses)
{
    net.simulation.setSimulationMode(true);
    CTcpConnection* listener = tb.tcp->listen(80, &server, false, nullptr);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->getStateName(), QStringLiteral("LISTEN"));
    EXPECT_EQ(listener->getIdleTime(), 0u);

    CTcpConnection* connection = openToB(80);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->getSocketPair().localPort, 1025u);
    EXPECT_EQ(connection->getStateName(), QStringLiteral("SYN_SENT"));
    // The server is the last to be established, as it waits for the final ACK of the handshake.
    // Once it has its event, the client has its own as well.
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 1; }, 1000));
    EXPECT_EQ(client.events, std::vector<int> { CTcpEvent::eEstablished });
    EXPECT_EQ(server.events, std::vector<int> { CTcpEvent::eEstablished });
    EXPECT_EQ(connection->getStateName(), QStringLiteral("ESTABLISHED"));
    // Established, the connection is known under its local address too.
    EXPECT_EQ(connection->getSocketPair().localAddress, CIpAddress("10.0.0.1"));
    EXPECT_EQ(ta.tcp->findConnection(connection->getSocketPair()), connection);
    // Accepting makes a new connection for the pair of addresses and ports, while the listener
    // stays in LISTEN for further callers. That is why B has two connections from here on.
    CTcpConnection* accepted = tb.tcp->lookupConnection(CIpAddress("10.0.0.2"), 80, CIpAddress("10.0.0.1"), 1025);
    ASSERT_NE(accepted, nullptr);
    ASSERT_NE(accepted, listener);
    EXPECT_EQ(accepted->getStateName(), QStringLiteral("ESTABLISHED"));
    // The SYN takes number 0 and is acknowledged with 1. The ACK that ends the handshake carries 1
    // but uses up no number, so the first data below goes out as 1 again.
    EXPECT_EQ(segments(tapA), (std::vector<std::string> { "SYN 0/0", "ACK 1/1" }));
    EXPECT_EQ(segments(tapB), (std::vector<std::string> { "SYN+ACK 0/1" }));
    EXPECT_EQ(statesAt(net.simulation, a), (std::vector<std::string> { "SYN_SENT", "ESTABLISHED" }));
    EXPECT_EQ(statesAt(net.simulation, b), (std::vector<std::string> { "SYN_RECEIVED", "ESTABLISHED" }));
    // The opener's own event: the attempt, the SYN, the IP layer's steps, then the state.
    const std::vector<std::string> opening = stepTextsAt(net.simulation, a);
    ASSERT_GE(opening.size(), 3u);
    EXPECT_EQ(opening[0], "The device tries to make a TCP connection to 10.0.0.2 on port 80.");
    EXPECT_EQ(opening[1], "The device sends a TCP SYN segment.");
    EXPECT_TRUE(contains(opening, "The device sets the connection state to SYN_SENT."));

    // 100 bytes; B's first acknowledgement is lost on the cable.
    tapB.dropPureAcks = 1;
    const std::uint64_t sentAt = net.time.now();
    send(connection, 100);
    // 300 ms are enough for one expiry, the repeated segment and its acknowledgement. B must hand
    // the data up once, drop the repeat as old, and still acknowledge it, or A would go on
    // sending.
    net.time.runFor(300);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].size, 100);
    EXPECT_EQ(server.received[0].connection, accepted);
    EXPECT_EQ(segments(tapA),
        (std::vector<std::string> { "SYN 0/0", "ACK 1/1", "PUSH+ACK 1/1 data", "PUSH+ACK 1/1 data" }));
    // The 100 bytes use up one number: the data has 1 and is acknowledged with 2. The second ACK
    // repeats the lost one unchanged.
    EXPECT_EQ(segments(tapB), (std::vector<std::string> { "SYN+ACK 0/1", "ACK (lost) 1/2", "ACK 1/2" }));
    const auto expiries = eventsStartingWith(a, Catalogue::Tcp::CTcpConnection_retransmission_timeout);
    ASSERT_EQ(expiries.size(), 1u);
    // The timer is 100 ms less up to 15 %, plus up to 4 ms, which gives the range from 85 to 104.
    const std::uint64_t after = expiries[0]->getCreationTime() - sentAt;
    EXPECT_GE(after, 85u);
    EXPECT_LE(after, 104u);
    EXPECT_EQ(expiries[0]->getDecisionAt(0)->getText(),
        QStringLiteral("The retransmission timer expires for a TCP connection to 10.0.0.2 on port 80."));
    EXPECT_EQ(expiries[0]->getDecisionAt(1)->getText(), QStringLiteral("TCP retransmits the segment again."));
    EXPECT_TRUE(contains(stepTextsAt(net.simulation, b), kOldSequence));
    EXPECT_EQ(connection->getSendQueueLength(), 0u);
    EXPECT_FALSE(connection->isRetransmissionTimerRunning());
    EXPECT_GT(connection->getIdleTime(), 0u);

    // A closes; each end is deleted 10 s (less up to 15 %, plus up to 4 ms) after its close timer started.
    const std::uint64_t closedAt = net.time.now();
    atA([&](Traffic::CFrameInstance* frame) { return connection->close(frame); });
    std::uint64_t goneA = 0, goneB = 0;
    // Each time is taken once, at the first moment the count has fallen; 0 stands for not yet,
    // which works because the clock is well past 0. B keeps one connection, its listener, so its
    // count goes down to 1 and not to 0.
    ASSERT_TRUE(net.time.runUntilDone(
        [&] {
            if (!goneA && ta.tcp->getConnectionCount() == 0)
                goneA = net.time.now();
            if (!goneB && tb.tcp->getConnectionCount() == 1)
                goneB = net.time.now();
            return goneA && goneB;
        },
        20000));
    const std::vector<std::string> statesA = statesAt(net.simulation, a);
    const std::vector<std::string> statesB = statesAt(net.simulation, b);
    // The last three states are compared, as the earlier ones were checked after the handshake. A
    // closes first and so ends in TIMED_WAIT, while B goes through CLOSE_WAIT and LAST_ACK.
    EXPECT_EQ(std::vector<std::string>(statesA.end() - 3, statesA.end()),
        (std::vector<std::string> { "FIN_WAIT_1", "FIN_WAIT_2", "TIMED_WAIT" }));
    EXPECT_EQ(std::vector<std::string>(statesB.end() - 3, statesB.end()),
        (std::vector<std::string> { "CLOSE_WAIT", "LAST_ACK", "CLOSED" }));
    EXPECT_EQ(server.events, (std::vector<int> { CTcpEvent::eEstablished, CTcpEvent::eClosedByPeer }));
    // 85 % of 10000 ms is 8500, and the full time plus 4 ms is 10004. A is measured from the call
    // to close, B from the moment its application heard of the peer's close.
    EXPECT_GE(goneA - closedAt, 8500u);
    EXPECT_LE(goneA - closedAt, 10004u);
    EXPECT_GE(goneB - server.eventTimes.back(), 8500u);
    EXPECT_LE(goneB - server.eventTimes.back(), 10004u);
    EXPECT_EQ(tb.tcp->getConnectionAt(0), listener);
    EXPECT_EQ(listener->getStateName(), QStringLiteral("LISTEN"));
    // The port chosen for the client is given back with its connection. Port 80 stays taken,
    // because the listener lives on.
    EXPECT_FALSE(ta.tcp->isPortUsed(1025));
    EXPECT_TRUE(tb.tcp->isPortUsed(80));
    net.simulation.setSimulationMode(false);
}

TEST_F(TcpTest, ASegmentForNoConnectionIsRefusedWithRstAck)
{
    CTcpConnection* connection = openToB(23);
    ASSERT_NE(connection, nullptr);
    net.time.runFor(100);
    // The refused SYN had number 0, so the answer acknowledges 1. The ACK is what ties the RST to
    // the opener's attempt.
    EXPECT_EQ(segments(tapB), std::vector<std::string> { "RST+ACK 0/1" });
    EXPECT_EQ(client.events, std::vector<int> { CTcpEvent::eReset });
    EXPECT_EQ(connection->getStateName(), QStringLiteral("CLOSED"));

    // A RST for no connection is dropped without an answer.
    Tcp::CTcpHeader rst(nullptr, 1030, 23, 5, 0, Tcp::CTcpHeader::eRst);
    Param::CIpParam from;
    from.setSource(CIpAddress("10.0.0.1"));
    from.setDestination(CIpAddress("10.0.0.2"));
    EXPECT_FALSE(tb.tcp->processReceive(&rst, nullptr, &from, b->ip.get(), nullptr));
    net.time.runFor(50);
    EXPECT_EQ(tapB.sent.size(), 1u);
}

TEST_F(TcpTest, SegmentsToBroadcastOrGroupAddressesAreNeverAnswered)
{
    // This TCP process sits on an IP layer that just records, so whatever it tries to send can be
    // counted without a network.
    CRecordingIp ip(b);
    Tcp::CTcpProcess tcp(b);
    tcp.addLowerProcess(&ip);
    CApp app(b);
    ASSERT_NE(tcp.listen(80, &app, false, nullptr), nullptr);
    for (const char* destination : { "255.255.255.255", "10.0.0.255", "224.0.0.10" }) {
        // Port 80 listens and would answer a SYN with SYN+ACK; port 81 has no listener and would
        // answer with a RST. Neither answer may go out when the destination is a broadcast or
        // group address.
        for (std::uint32_t port : { 80u, 81u }) {
            SCOPED_TRACE(std::string(destination) + ":" + std::to_string(port));
            Tcp::CTcpHeader syn(nullptr, 1025, port, 0, 0, Tcp::CTcpHeader::eSyn);
            Param::CIpParam from;
            from.setSource(CIpAddress("10.0.0.1"));
            from.setDestination(CIpAddress(destination));
            Traffic::CFrameInstance frame(nullptr, b, nullptr, nullptr, nullptr, nullptr, 0);
            EXPECT_FALSE(tcp.processReceive(&syn, nullptr, &from, &ip, &frame));
            EXPECT_TRUE(frame.isDropped());
        }
    }
    EXPECT_TRUE(ip.sent.empty());
    // The one connection is the listener: none of the SYNs to port 80 may have made a new one.
    EXPECT_EQ(tcp.getConnectionCount(), 1u);
}

TEST_F(TcpTest, ListeningChecksItsPortAndHigherProcess)
{
    // A port outside 1 to 65535 or a missing higher process throws. A port in use is different: it
    // is an ordinary outcome of the simulation, reported by a null result and a step on the event.
    EXPECT_THROW(tb.tcp->listen(0, &server, false, nullptr), Util::CEngineException);
    EXPECT_THROW(tb.tcp->listen(65536, &server, false, nullptr), Util::CEngineException);
    EXPECT_THROW(tb.tcp->listen(80, nullptr, false, nullptr), Util::CEngineException);
    CTcpConnection* first = tb.tcp->listen(80, &server, false, nullptr);
    ASSERT_NE(first, nullptr);
    Traffic::CFrameInstance frame(nullptr, b, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(tb.tcp->listen(80, &server, false, &frame), nullptr);
    ASSERT_EQ(frame.getDecisionCount(), 1);
    EXPECT_EQ(frame.getDecisionAt(0)->getText(),
        QStringLiteral("The requested port 80 is already in use. The server port failed."));
    // A closed listener gives its port up at once.
    first->close(nullptr);
    EXPECT_EQ(first->getStateName(), QStringLiteral("CLOSED"));
    CTcpConnection* again = tb.tcp->listen(80, &server, false, nullptr);
    ASSERT_NE(again, nullptr);
    // The closed listener has left the process by now, so the count of 1 is the new one. The old
    // pointer is not used after this point.
    EXPECT_EQ(tb.tcp->getConnectionCount(), 1u);
    EXPECT_THROW(tb.tcp->getConnectionAt(1), Util::CEngineException);
    EXPECT_EQ(tb.tcp->getConnectionAt(0), again);
}

TEST_F(TcpTest, OpeningChecksTheDestinationAndTheLocalPort)
{
    // Loopback, unspecified and multicast addresses cannot be the far end of a connection. The
    // last row has a good address but a port above 65535.
    const struct {
        const char* address;
        std::uint32_t localPort;
        const char* step;
    } rows[] = {
        { "127.0.0.1", 0, "The destination IP address is not valid. The connection failed." },
        { "0.0.0.0", 0, "The destination IP address is not valid. The connection failed." },
        { "224.0.0.5", 0, "The destination IP address is not valid. The connection failed." },
        { "10.0.0.2", 70000, "The requested local TCP port is not available. The connection failed." },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        Traffic::CFrameInstance frame(nullptr, a, nullptr, nullptr, nullptr, nullptr, 0);
        EXPECT_EQ(ta.tcp->openConnection(CIpAddress(row.address), 80, 1000, &client, &frame, row.localPort), nullptr);
        // The first step is the attempt itself and is noted even when the open fails; the reason
        // comes second.
        ASSERT_EQ(frame.getDecisionCount(), 2);
        EXPECT_EQ(frame.getDecisionAt(1)->getText().toStdString(), row.step);
        EXPECT_TRUE(frame.isDropped());
    }
    // Without a higher process an open returns null, where listen throws.
    EXPECT_EQ(ta.tcp->openConnection(CIpAddress("10.0.0.2"), 80, 1000, nullptr, nullptr), nullptr);
    ASSERT_NE(openToB(80, 2000), nullptr);
    Traffic::CFrameInstance frame(nullptr, a, nullptr, nullptr, nullptr, nullptr, 0);
    // The remote port differs, so the socket pairs would differ too. The open still fails, because
    // a local port in use cannot be asked for again.
    EXPECT_EQ(ta.tcp->openConnection(CIpAddress("10.0.0.2"), 81, 1000, &client, &frame, 2000), nullptr);
    EXPECT_EQ(frame.getDecisionAt(1)->getText(),
        QStringLiteral("The requested local TCP port is not available. The connection failed."));
    EXPECT_EQ(ta.tcp->getConnectionCount(), 1u);
}

TEST_F(TcpTest, FreePortsWrapOnceAndRunOut)
{
    Tcp::CTcpProcess& tcp = *ta.tcp;
    // Asking for a free port moves the search on but does not reserve the port, which is why 1025
    // comes up again after the wrap further down. Ports that reservePort has taken are passed
    // over.
    EXPECT_EQ(tcp.getFreePort(), 1025u);
    EXPECT_EQ(tcp.getFreePort(), 1026u);
    tcp.reservePort(1027);
    EXPECT_EQ(tcp.getFreePort(), 1028u);
    for (std::uint32_t port = 1029; port <= 65535; ++port)
        ASSERT_EQ(tcp.getFreePort(), port);
    // Past the end the search starts again at 1025, skipping the reserved port.
    EXPECT_EQ(tcp.getFreePort(), 1025u);
    for (std::uint32_t port = 1025; port <= 65535; ++port)
        tcp.reservePort(port);
    // With every port from 1025 to 65535 reserved, one full round finds nothing and the result is
    // 0, which is no usable port.
    EXPECT_EQ(tcp.getFreePort(), 0u);
    Traffic::CFrameInstance frame(nullptr, a, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(tcp.openConnection(CIpAddress("10.0.0.2"), 80, 1000, &client, &frame), nullptr);
    EXPECT_EQ(frame.getDecisionAt(1)->getText(),
        QStringLiteral("The device does not have any more available TCP ports. The connection failed."));
    // Releasing reports whether the port was reserved, so the second call for the same port gives
    // false. The freed port is then the one port the search can find.
    EXPECT_TRUE(tcp.releasePort(4000));
    EXPECT_FALSE(tcp.releasePort(4000));
    EXPECT_EQ(tcp.getFreePort(), 4000u);
}

TEST_F(TcpTest, AnUnansweredSegmentIsSentTenTimesThenTheConnectionTimesOut)
{
    net.simulation.setSimulationMode(true);
    tapA.dropAll = true;
    CTcpConnection* connection = openToB(80);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(net.time.runUntilDone([&] { return !client.events.empty(); }, 2000));
    EXPECT_EQ(client.events, std::vector<int> { CTcpEvent::eTimedOut });
    // The first SYN and nine repeats make ten. Nine expiries send again and the tenth gives up
    // with a RST, so there are ten expiries for ten SYNs.
    std::vector<std::string> expected(10, "SYN (lost) 0/0");
    expected.push_back("RST (lost) 0/0");
    EXPECT_EQ(segments(tapA), expected);
    // Compares neighbouring SYNs; the RST at index 10 is left out. Ten such gaps take 850 to 1040
    // ms, within the 2000 ms allowed above.
    for (std::size_t i = 1; i < 10; ++i) {
        const std::uint64_t gap = tapA.sent[i].time - tapA.sent[i - 1].time;
        EXPECT_GE(gap, 85u);
        EXPECT_LE(gap, 104u);
    }
    const auto expiries = eventsStartingWith(a, Catalogue::Tcp::CTcpConnection_retransmission_timeout);
    ASSERT_EQ(expiries.size(), 10u);
    EXPECT_EQ(expiries.back()->getDecisionAt(1)->getText(),
        QStringLiteral("The connection has reached the maximum number of retransmissions. The connection times out."));
    EXPECT_EQ(connection->getStateName(), QStringLiteral("CLOSED"));
    net.simulation.setSimulationMode(false);
}

TEST_F(TcpTest, TheConnectAndIdleTimersAbort)
{
    // Nothing answers: the connect timer (85-100 % of 500 ms) gives up before the tenth expiry.
    tapA.dropAll = true;
    const std::uint64_t openedAt = net.time.now();
    ASSERT_NE(atA([&](Traffic::CFrameInstance* frame) {
        return ta.tcp->openConnection(CIpAddress("10.0.0.2"), 80, 500, &client, frame);
    }), nullptr);
    ASSERT_TRUE(net.time.runUntilDone([&] { return !client.events.empty(); }, 2000));
    EXPECT_EQ(client.events, std::vector<int> { CTcpEvent::eTimedOut });
    // 85 % of 500 is 425, and 500 plus 4 ms is 504. Ten retransmission expiries would need at
    // least 850 ms, so this timeout can only be the connect timer.
    EXPECT_GE(client.eventTimes[0] - openedAt, 425u);
    EXPECT_LE(client.eventTimes[0] - openedAt, 504u);
    EXPECT_EQ(tapA.sent.back().flags, "RST (lost)");

    // An established connection that hears nothing for 300 s is given up.
    tapA.dropAll = false;
    // Clears the timeout of the first attempt, so that index 0 is the new connection's
    // establishment and index 1 its end.
    client.events.clear();
    client.eventTimes.clear();
    ASSERT_NE(tb.tcp->listen(80, &server, false, nullptr), nullptr);
    CTcpConnection* connection = openToB(80);
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 1; }, 1000));
    const std::uint64_t quietFrom = net.time.now();
    // 200 s is below the shortest idle time of 255 s, so both ends are still open when the idle
    // time is read.
    net.time.runFor(200000);
    // Read against the full 300 s although the timer runs 85-100 % of it.
    EXPECT_GE(connection->getIdleTime(), 199000u);
    // The two timers have different random lengths, so either end may be first. Both applications
    // must have been told before the events are compared.
    ASSERT_TRUE(net.time.runUntilDone([&] { return client.events.size() == 2 && server.events.size() == 2; }, 200000));
    // Whichever end's timer runs out first aborts with a RST, which resets the other.
    const bool clientFirst = client.events[1] == CTcpEvent::eTimedOut;
    EXPECT_EQ(clientFirst ? server.events[1] : client.events[1], CTcpEvent::eReset);
    EXPECT_EQ(clientFirst ? client.events[1] : server.events[1], CTcpEvent::eTimedOut);
    const std::uint64_t abortedAfter = (clientFirst ? client.eventTimes[1] : server.eventTimes[1]) - quietFrom;
    // 85 % of 300000 is 255000. The timers were set by the last segments, shortly before the time
    // was taken, hence the 10 ms of slack at the lower end.
    EXPECT_GE(abortedAfter, 255000u - 10);
    EXPECT_LE(abortedAfter, 300004u);
    EXPECT_EQ(connection->getIdleTime(), 0u); // no idle timer after CLOSED
}

TEST_F(TcpTest, LargeDataGoesInPiecesAndQueuedDataFollowsTheAcknowledgement)
{
    net.simulation.setSimulationMode(true);
    ASSERT_NE(tb.tcp->listen(80, &server, false, nullptr), nullptr);
    CTcpConnection* connection = openToB(80);
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 1; }, 1000));
    tapA.sent.clear();
    // Sent inside an event of A, so that the pieces are recorded where they arrive.
    atA([&](Traffic::CFrameInstance* frame) {
        // 2000 bytes are 1380 and 620, so two pieces. PUSH marks the last piece, which tells B
        // that the data is complete and can be handed up.
        CData large(2000);
        Tcp::CTcpConnectionParam param(connection);
        ta.tcp->processSend(&large, nullptr, &param, &client, frame);
        EXPECT_EQ(frame->getDecisionAt(0)->getText(),
            QStringLiteral("The data is too large to be sent in one segment. The device sends part of the data now "
                           "and buffers the rest to be sent later."));
        return true;
    });
    // A second PDU waits for the acknowledgements of the first.
    Traffic::CFrameInstance frame(nullptr, a, nullptr, nullptr, nullptr, nullptr, 0);
    CData small(10);
    Tcp::CTcpConnectionParam param(connection);
    // No time has passed since the large send, so its first piece is still unacknowledged. False
    // here means not sent yet; the event is marked as buffered and not as dropped.
    EXPECT_FALSE(ta.tcp->processSend(&small, nullptr, &param, &client, &frame));
    EXPECT_TRUE(frame.isBuffered());
    EXPECT_EQ(frame.getDecisionAt(0)->getText(),
        QStringLiteral("The TCP connection is waiting for an ACK for the last sent segment. It buffers the data to be sent later."));
    net.time.runFor(200);
    // The pieces are numbered 1 and 2 and the waiting PDU follows as 3. They leave in the order of
    // the calls, so the small data does not overtake the rest of the large.
    EXPECT_EQ(segments(tapA),
        (std::vector<std::string> { "ACK 1/1 data", "PUSH+ACK 2/1 data", "PUSH+ACK 3/1 data" }));
    ASSERT_EQ(server.received.size(), 2u);
    EXPECT_EQ(server.received[0].size, 2000);
    EXPECT_EQ(server.received[1].size, 10);
    EXPECT_TRUE(contains(stepTextsAt(net.simulation, b),
        "The device receives a segmentation of data. It stores the data in the buffer."));
    net.simulation.setSimulationMode(false);
}

TEST_F(TcpTest, PiecesAreCountedAgainst1380Bytes)
{
    ASSERT_NE(tb.tcp->listen(80, &server, false, nullptr), nullptr);
    CTcpConnection* connection = openToB(80);
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 1; }, 1000));
    // The number of pieces is the size divided by 1380, rounded up: 2760 is exactly two, and one
    // byte more makes a third. Every row ends with PUSH, on its last piece.
    const struct {
        int size;
        std::vector<std::string> flags;
    } rows[] = {
        { 1380, { "PUSH+ACK" } },
        { 1381, { "ACK", "PUSH+ACK" } },
        { 2760, { "ACK", "PUSH+ACK" } },
        { 2761, { "ACK", "ACK", "PUSH+ACK" } },
    };
    // The server's list is not cleared between rows, so the expected count grows by one with each
    // row.
    std::size_t delivered = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        tapA.sent.clear();
        send(connection, row.size);
        net.time.runFor(100);
        std::vector<std::string> flags;
        for (const auto& s : tapA.sent) {
            EXPECT_TRUE(s.payload);
            flags.push_back(s.flags);
        }
        EXPECT_EQ(flags, row.flags);
        // Every piece carries the whole PDU; it is handed up once, with the last.
        ASSERT_EQ(server.received.size(), ++delivered);
        EXPECT_EQ(server.received.back().size, row.size);
        EXPECT_EQ(connection->getSendQueueLength(), 0u);
    }
}

TEST_F(TcpTest, DataOutsideEstablishedIsDroppedAndAGoneConnectionIsNeverRead)
{
    CTcpConnection* connection = openToB(80); // nobody listens: refused
    net.time.runFor(100);
    Traffic::CFrameInstance frame(nullptr, a, nullptr, nullptr, nullptr, nullptr, 0);
    CData data(10);
    Tcp::CTcpConnectionParam param(connection);
    // The refused connection is CLOSED but not yet deleted, so it can still be found and the data
    // is dropped with a reason.
    EXPECT_FALSE(ta.tcp->processSend(&data, nullptr, &param, &client, &frame));
    EXPECT_TRUE(frame.isDropped());
    EXPECT_EQ(frame.getDecisionAt(0)->getText(),
        QStringLiteral("The TCP connection is not in ESTABLISHED state. The device drops the data."));
    // The close timer deletes it; an application that still holds the pointer gets false.
    net.time.runFor(11000);
    EXPECT_EQ(ta.tcp->getConnectionCount(), 0u);
    // The parameter still holds the old pointer. The process may compare it with its own
    // connections but must not read through it, since the object is gone.
    EXPECT_FALSE(ta.tcp->processSend(&data, nullptr, &param, &client, nullptr));
    Tcp::CTcpConnectionParam none(nullptr);
    // A null connection and a missing parameter end the same way, with false and no exception.
    EXPECT_FALSE(ta.tcp->processSend(&data, nullptr, &none, &client, nullptr));
    EXPECT_FALSE(ta.tcp->processSend(&data, nullptr, nullptr, &client, nullptr));
}

TEST_F(TcpTest, RetransmittedControlSegmentsKeepTheirFlags)
{
    ASSERT_NE(tb.tcp->listen(80, &server, false, nullptr), nullptr);
    tapA.dropPureAcks = 1; // A's answer to the SYN+ACK
    CTcpConnection* connection = openToB(80);
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 1; }, 1000));
    // B repeats its SYN+ACK with the same numbers because the ACK was lost, and A must answer the
    // repeat even though it is already established. Otherwise B would not leave SYN_RECEIVED.
    EXPECT_EQ(segments(tapB), (std::vector<std::string> { "SYN+ACK 0/1", "SYN+ACK 0/1" }));

    // Nothing of B's reaches A any more: A's FIN goes again as FIN+ACK with the same number.
    tapB.dropAll = true;
    tapA.sent.clear();
    connection->close(nullptr);
    // The first expiry comes after 85 to 104 ms and the second after 170 ms at the earliest, so
    // 150 ms shows exactly one repeat.
    net.time.runFor(150);
    EXPECT_EQ(segments(tapA), (std::vector<std::string> { "FIN+ACK 1/1", "FIN+ACK 1/1" }));
    EXPECT_EQ(connection->getStateName(), QStringLiteral("FIN_WAIT_1"));
}

TEST_F(TcpTest, ClosingAListenerClosesEveryConnectionOnItsPort)
{
    CTcpConnection* listener = tb.tcp->listen(80, &server, false, nullptr);
    openToB(80);
    openToB(80);
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 2; }, 1000));
    // The three are the listener and one accepted connection for each open.
    ASSERT_EQ(tb.tcp->getConnectionsOnPort(80).size(), 3u);
    listener->close(nullptr);
    EXPECT_EQ(listener->getStateName(), QStringLiteral("CLOSED"));
    // No time has run since the close, so the accepted connections have sent their FIN but cannot
    // have an answer yet. The listener has no peer and goes straight to CLOSED.
    for (CTcpConnection* connection : tb.tcp->getConnectionsOnPort(80)) {
        if (connection != listener) {
            EXPECT_EQ(connection->getStateName(), QStringLiteral("FIN_WAIT_1"));
        }
    }
    // A non-SYN segment to a listening port is answered by a RST to its sender.
    CTcpConnection* web = tb.tcp->listen(8080, &server, false, nullptr);
    ASSERT_NE(web, nullptr);
    // Lets the FIN exchange of the closed connections pass before the tap is emptied, so that the
    // count of 1 below covers the reply alone.
    net.time.runFor(20);
    tapB.sent.clear();
    Tcp::CTcpHeader ack(nullptr, 3000, 8080, 4, 9, Tcp::CTcpHeader::eAck);
    Param::CIpParam from;
    from.setSource(CIpAddress("10.0.0.1"));
    from.setDestination(CIpAddress("10.0.0.2"));
    EXPECT_FALSE(tb.tcp->processReceive(&ack, nullptr, &from, b->ip.get(), nullptr));
    net.time.runFor(20);
    ASSERT_EQ(tapB.sent.size(), 1u);
    // The reply is a plain RST with both numbers 0, unlike the RST+ACK that a SYN to an unused
    // port gets.
    EXPECT_EQ(segment(tapB.sent[0]), "RST 0/0");
    EXPECT_EQ(tapB.sent[0].to, "10.0.0.1");
    // A reset to a listener is not answered with another.
    Tcp::CTcpHeader rst(nullptr, 3000, 8080, 4, 9, Tcp::CTcpHeader::eRst);
    EXPECT_FALSE(tb.tcp->processReceive(&rst, nullptr, &from, b->ip.get(), nullptr));
    net.time.runFor(20);
    EXPECT_EQ(tapB.sent.size(), 1u);
}

TEST_F(TcpTest, AListenerThatAsksCanRefuse)
{
    server.acceptRequests = false;
    // With true, the listener asks its application before it accepts. The application here says
    // no, so it sees the request but no established event.
    ASSERT_NE(tb.tcp->listen(23, &server, true, nullptr), nullptr);
    net.simulation.setSimulationMode(true);
    CTcpConnection* connection = openToB(23);
    ASSERT_TRUE(net.time.runUntilDone([&] { return !client.events.empty(); }, 1000));
    EXPECT_EQ(server.events, std::vector<int> { CTcpEvent::eConnectionRequest });
    EXPECT_EQ(client.events, std::vector<int> { CTcpEvent::eReset });
    EXPECT_EQ(connection->getStateName(), QStringLiteral("CLOSED"));
    EXPECT_TRUE(contains(stepTextsAt(net.simulation, b), "The calling process refuses the connection request."));
    // A refusal by the application is a RST without the ACK flag, though it carries the
    // acknowledgement number 1. The client is reset just as if nobody listened.
    EXPECT_EQ(segments(tapB), std::vector<std::string> { "RST 0/1" });
    net.simulation.setSimulationMode(false);
}

TEST_F(TcpTest, WhatIsNoSegmentIsDropped)
{
    Param::CIpParam from;
    from.setSource(CIpAddress("10.0.0.1"));
    from.setDestination(CIpAddress("10.0.0.2"));
    // A plain PDU is not a TCP header, so it is dropped with the invalid header step before ports
    // or connections matter. A null PDU is refused as well.
    Traffic::CPdu notASegment;
    Traffic::CFrameInstance frame(nullptr, b, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(tb.tcp->processReceive(&notASegment, nullptr, &from, b->ip.get(), &frame));
    EXPECT_TRUE(frame.isDropped());
    EXPECT_EQ(frame.getDecisionAt(0)->getNode(), &Catalogue::Tcp::CTcpProcess_invalid_header);
    EXPECT_FALSE(tb.tcp->processReceive(nullptr, nullptr, &from, b->ip.get(), nullptr));
    // A segment with no control flag at all, for a port that listens.
    ASSERT_NE(tb.tcp->listen(80, &server, false, nullptr), nullptr);
    // PUSH by itself neither opens, acknowledges nor resets, so even a listening port has no use
    // for the segment, and it ends as an invalid header.
    Tcp::CTcpHeader bare(nullptr, 1025, 80, 0, 0, Tcp::CTcpHeader::ePsh);
    Traffic::CFrameInstance second(nullptr, b, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(tb.tcp->processReceive(&bare, nullptr, &from, b->ip.get(), &second));
    EXPECT_EQ(second.getDecisionAt(0)->getNode(), &Catalogue::Tcp::CTcpProcess_invalid_header);
    // This process was given no lower process with addLowerProcess, and init refuses to go on
    // without one.
    Tcp::CTcpProcess lonely(a);
    EXPECT_THROW(lonely.init(), Util::CEngineException);
}

TEST(TcpStates, NamesFollowTheStateNumbers)
{
    EXPECT_EQ(CTcpConnection::stateName(6), QStringLiteral("TIMED_WAIT"));
    EXPECT_EQ(CTcpConnection::stateName(10), QStringLiteral("CLOSING"));
    // 10 is the last state number; beyond it the name is empty and nothing is thrown.
    EXPECT_EQ(CTcpConnection::stateName(11), QString());
    const Tcp::CSocketPair open(CIpAddress(), 1025, CIpAddress("10.0.0.2"), 80);
    const Tcp::CSocketPair established(CIpAddress("10.0.0.1"), 1025, CIpAddress("10.0.0.2"), 80);
    const Tcp::CSocketPair zero(CIpAddress::nullAddress(), 1025, CIpAddress("10.0.0.2"), 80);
    // While a connection is opening its local address is not known yet, so its key differs from
    // the established one. The unspecified address sorts before a real one, and the order holds in
    // one direction only, as a sorted container requires.
    EXPECT_TRUE(open < established);
    EXPECT_FALSE(established < open);
    // The unspecified address and 0.0.0.0 are different keys.
    EXPECT_TRUE(open < zero || zero < open);
    EXPECT_NE(open, zero);
}

} // namespace

} // namespace TcpCases
