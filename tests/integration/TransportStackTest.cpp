/*
 * Tests UDP and TCP between two PCs joined by one cable in a simulated network. Traffic starts
 * from a user traffic record or from direct calls to the TCP process. The clock is then run, and
 * the outcome is read from the simulation's recorded events, from a CApp standing above TCP and
 * from a CCableTap that notes or swallows segments just above the cable. Simulation mode has to be
 * on before the traffic starts, because the helpers search the event list. The last test plays one
 * scenario under different ways of driving the clock and compares the resulting texts.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Tcp.h"
#include "engine/catalogue/steps/Udp.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Pc.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "engine/protocols/transport/UdpProcess.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TransportStackCases {

namespace {

using Test::CWiredNetwork;
using Tcp::CTcpConnection;
using Tcp::CTcpEvent;

class CData : public Traffic::CPdu
{
public:
    explicit CData(int size)
        : m_size(size)
    {
    }
    CData* clone() const override { return new CData(*this); }
    int getSize() const override { return m_size; }

private:
    int m_size;
};

// An application above TCP that records its data and events.
class CApp : public CProcess
{
public:
    CApp(Device::CDevice* device, Test::CSimTime& time)
        : CProcess(device)
        , m_time(time)
    {
    }
    void init() override { }
    // Takes whatever TCP delivers and keeps its size alone. The cast result is used unchecked, so
    // the signal has to be a CPdu.
    bool processReceive(Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*,
        Traffic::CFrameInstance*) override
    {
        received.push_back(dynamic_cast<Traffic::CPdu*>(signal)->getSize());
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    // Events of other kinds are passed over. Code and time are pushed together, so eventTimes[i]
    // belongs to events[i]; the closing test relies on that to time the server's side.
    void processEvent(Device::CDeviceEvent* event) override
    {
        if (const auto* tcp = dynamic_cast<const CTcpEvent*>(event)) {
            events.push_back(tcp->getCode());
            eventTimes.push_back(m_time.now());
        }
    }
    std::vector<int> received;
    std::vector<int> events;
    std::vector<std::uint64_t> eventTimes;

private:
    Test::CSimTime& m_time;
};

// Between a port's Ethernet encapsulation and its CSMA/CD: loses the next pure acknowledgements, as a bad
// cable would, and notes every TCP segment sent.
class CCableTap : public CProcess
{
public:
    // Finds the two neighbours from the port upwards, takes them apart and links itself in
    // between. The encapsulation is initialised once its new lower process is in place, and the
    // destructor does the same after restoring the link.
    CCableTap(Port::CPort* port, Test::CSimTime& time)
        : m_csma(port->getHigherProcessAt(0))
        , m_encapsulation(m_csma->getHigherProcessAt(0))
        , m_time(time)
    {
        m_encapsulation->removeLowerProcess(m_csma);
        addLowerProcess(m_csma);
        m_encapsulation->addLowerProcess(this);
        m_encapsulation->init();
    }
    // Puts the original link back, as the stack would otherwise keep a pointer to a destroyed tap.
    // The port's processes must still exist, so a tap has to go before its PC, as a local of the
    // test body does.
    ~CCableTap() override
    {
        m_encapsulation->removeLowerProcess(this);
        removeLowerProcess(m_csma);
        m_encapsulation->addLowerProcess(m_csma);
        m_encapsulation->init();
    }
    void init() override { }
    bool processReceive(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
        Traffic::CFrameInstance* frame) override
    {
        return m_encapsulation->processReceive(signal, port, param, this, frame);
    }
    // Unwraps Ethernet, then IP, then TCP, each cast giving null for anything else, so ARP, ICMP
    // or UDP traffic goes on to the cable without being noted.
    bool processSend(Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*,
        Traffic::CFrameInstance* frame) override
    {
        const auto* ethernet = dynamic_cast<const Ethernet::CEthernetIIHeader*>(signal);
        const auto* ip = ethernet ? dynamic_cast<const Ip::CIpHeader*>(ethernet->getPayload()) : nullptr;
        if (const auto* tcp = ip ? dynamic_cast<const Tcp::CTcpHeader*>(ip->getPayload()) : nullptr) {
            // Gives flags, sequence/acknowledgement numbers and a mark for payload, for example
            // "SYN+ACK 0/1" or "PUSH+ACK 1/1 data". The tests compare these texts literally, so a
            // change of format breaks them.
            std::string text = tcp->getFlagText().toStdString() + " " + std::to_string(tcp->getSequenceNumber()) + "/"
                + std::to_string(tcp->getAcknowledgementNumber()) + (tcp->hasPayload() ? " data" : "");
            if (tcp->isPureAck() && losePureAcks > 0) {
                --losePureAcks;
                sent.push_back(text + " lost");
                // True tells the sender that the segment went out, though it is not passed on. The
                // loss then has to be noticed by the other end's retransmission timer.
                return true;
            }
            sent.push_back(text);
            if (tcp->hasPayload())
                dataTimes.push_back(m_time.now());
        }
        return m_csma->processSend(signal, port, param, this, frame);
    }
    void processEvent(Device::CDeviceEvent*) override { }

    std::vector<std::string> sent;
    std::vector<std::uint64_t> dataTimes;
    // How many of the next pure acknowledgements to swallow. It counts down to 0, at which all
    // segments pass.
    int losePureAcks = 0;

private:
    // Declared before m_encapsulation, whose initialiser reads it, because members are initialised
    // in declaration order.
    CProcess* m_csma;
    CProcess* m_encapsulation;
    Test::CSimTime& m_time;
};

class TransportStack : public ::testing::Test
{
protected:
    CWiredNetwork net;
    Device::CPc* pcA = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pcB = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Tcp::CTcpProcess* tcpA = nullptr;
    Tcp::CTcpProcess* tcpB = nullptr;
    std::vector<Traffic::CUserTraffic*> records;

    // The cable gets 100 ms to come up before simulation mode is turned on. An assertion failing
    // here skips the test body but not TearDown.
    void SetUp() override
    {
        ASSERT_NE(pcA, nullptr);
        ASSERT_NE(pcB, nullptr);
        tcpA = dynamic_cast<Tcp::CTcpProcess*>(pcA->getTcp());
        tcpB = dynamic_cast<Tcp::CTcpProcess*>(pcB->getTcp());
        ASSERT_NE(tcpA, nullptr);
        ASSERT_NE(tcpB, nullptr);
        ASSERT_NE(dynamic_cast<Udp::CUdpProcess*>(pcA->getUdp()), nullptr);
        ASSERT_TRUE(CWiredNetwork::setAddress(pcA, "FastEthernet", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pcB, "FastEthernet", "10.0.0.2", "255.255.255.0"));
        ASSERT_NE(net.cable(pcA, "FastEthernet", pcB, "FastEthernet", true), nullptr);
        net.time.runFor(100);
        net.simulation.setSimulationMode(true);
    }
    // Runs even after a failed SetUp, so either TCP pointer may still be null. The references
    // taken for the records are given back here and nowhere else.
    void TearDown() override
    {
        // The connections go before the applications they name.
        if (tcpA)
            tcpA->reset();
        if (tcpB)
            tcpB->reset();
        for (Traffic::CUserTraffic* record : records)
            net.simulation.releaseReference(record);
        net.simulation.setSimulationMode(false);
    }

    Traffic::CUserTraffic* userDatagram(const char* destination, std::uint32_t port)
    {
        auto* traffic = new Traffic::CUserTraffic(0x00FF00, Traffic::eUdpTraffic, pcA, pcB,
            QString::fromLatin1(destination), nullptr, pcA->getPort("FastEthernet"));
        traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(17, CIpAddress("10.0.0.1"), CIpAddress(destination),
            new Udp::CUdpHeader(new CData(12), 1025, port)));
        net.simulation.registerObject(traffic);
        net.simulation.addReference(traffic);
        records.push_back(traffic);
        return traffic;
    }

    // The events of a device, each as the texts of its steps.
    std::vector<std::vector<std::string>> eventsAt(const Device::CDevice* device) const
    {
        std::vector<std::vector<std::string>> out;
        for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            if (!frame || frame->getDevice() != device)
                continue;
            std::vector<std::string> steps;
            for (int i = 0; i < frame->getDecisionCount(); ++i)
                steps.push_back(frame->getDecisionAt(i)->getText().toStdString());
            out.push_back(steps);
        }
        return out;
    }

    // Collects the states a device's TCP connections entered, in the order of the event list. The
    // state name is the first replacement of the set-state steps. The list covers the whole run
    // and mixes all connections of the device, so a later phase is judged by its last entries.
    std::vector<std::string> statesAt(const Device::CDevice* device) const
    {
        std::vector<std::string> states;
        for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            for (int i = 0; frame && frame->getDevice() == device && i < frame->getDecisionCount(); ++i) {
                const Traffic::CDecision* decision = frame->getDecisionAt(i);
                if (decision->getNode() == &Catalogue::Tcp::CTcpConnection_set_state_in
                    || decision->getNode() == &Catalogue::Tcp::CTcpConnection_set_state_out)
                    states.push_back(decision->getReplacementAt(0).second.toStdString());
            }
        }
        return states;
    }

    // The ICMP messages that reached the device.
    std::vector<const Icmp::CIcmpMessage*> icmpArrivals(const Device::CDevice* device) const
    {
        // The pointers lead into the recorded frames and own nothing, so they are good only while
        // the simulation keeps those events.
        std::vector<const Icmp::CIcmpMessage*> found;
        for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            const auto* eth = frame && frame->getDevice() == device
                ? dynamic_cast<const Ethernet::CEthernetIIHeader*>(frame->getInboundPdu())
                : nullptr;
            const auto* ip = eth ? dynamic_cast<const Ip::CIpHeader*>(eth->getPayload()) : nullptr;
            if (const auto* icmp = ip ? dynamic_cast<const Icmp::CIcmpMessage*>(ip->getPayload()) : nullptr)
                found.push_back(icmp);
        }
        return found;
    }

    // B's own events that answer with a port-unreachable message.
    int unreachableAnswers() const
    {
        // Counts over the whole event list, so the result is cumulative: an unchanged 1 after a
        // second datagram means that one drew no answer.
        int count = 0;
        for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            if (frame && frame->getDevice() == pcB && frame->getDecisionCount() > 0
                && frame->getDecisionAt(0)->getNode() == &Catalogue::Udp::CUdpProcess_send_icmp_unreachable) {
                EXPECT_EQ(frame->getUserTraffic()->getColor(), 0xFF0000u);
                ++count;
            }
        }
        return count;
    }
};

// The record succeeds once the datagram has reached B, whether or not a program takes it there.
// The refusal is separate traffic: B sends ICMP type 3 code 3, carrying a copy of the header it
// refuses.
TEST_F(TransportStack, AUserDatagramToAClosedPortSucceedsWhileTheReceiverAnswersPortUnreachable)
{
    Traffic::CUserTraffic* traffic = userDatagram("10.0.0.2", 5000);
    traffic->send();
    EXPECT_EQ(traffic->getState(), Traffic::eStateInProgress);
    net.time.runFor(100);
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
    EXPECT_EQ(unreachableAnswers(), 1);
    const auto arrivals = icmpArrivals(pcA);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0]->getType(), 3);
    EXPECT_EQ(arrivals[0]->getCode(), 3);
    const auto* copy = dynamic_cast<const Ip::CIpHeader*>(arrivals[0]->getPayload());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getProtocol(), 17);
    EXPECT_EQ(copy->getDestinationAddress(), CIpAddress("10.0.0.2"));

    // To the limited broadcast: no answer.
    Traffic::CUserTraffic* broadcast = userDatagram("255.255.255.255", 5000);
    broadcast->send();
    net.time.runFor(100);
    EXPECT_EQ(broadcast->getState(), Traffic::eStateSuccessful);
    EXPECT_EQ(unreachableAnswers(), 1);
    EXPECT_EQ(icmpArrivals(pcA).size(), 1u);
    net.time.runFor(3000); // the records' time-outs find them decided
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
}

// The record holds a bare SYN, yet a full connection is opened for it and closed again: the server
// hears of both without a further call from the test.
TEST_F(TransportStack, AUserSegmentOpensARealConnection)
{
    CApp server(pcB, net.time);
    ASSERT_NE(tcpB->listen(80, &server, false, nullptr), nullptr);
    auto* traffic = new Traffic::CUserTraffic(0x0000FF, Traffic::eTcpTraffic, pcA, pcB, QStringLiteral("10.0.0.2"),
        nullptr, pcA->getPort("FastEthernet"));
    traffic->setOwnedPdu(std::make_unique<Ip::CIpHeader>(6, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"),
        new Tcp::CTcpHeader(nullptr, 1030, 80, 0, 0, Tcp::CTcpHeader::eSyn)));
    net.simulation.registerObject(traffic);
    net.simulation.addReference(traffic);
    records.push_back(traffic);
    EXPECT_TRUE(traffic->send());
    EXPECT_EQ(traffic->getState(), Traffic::eStateInProgress);
    net.time.runFor(200);
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
    EXPECT_EQ(server.events, (std::vector<int> { CTcpEvent::eEstablished, CTcpEvent::eClosedByPeer }));

    // Nobody listens on 81: refused, and the record fails.
    auto* refused = new Traffic::CUserTraffic(0x0000FF, Traffic::eTcpTraffic, pcA, pcB, QStringLiteral("10.0.0.2"),
        nullptr, pcA->getPort("FastEthernet"));
    refused->setOwnedPdu(std::make_unique<Ip::CIpHeader>(6, CIpAddress("10.0.0.1"), CIpAddress("10.0.0.2"),
        new Tcp::CTcpHeader(nullptr, 1031, 81, 0, 0, Tcp::CTcpHeader::eSyn)));
    net.simulation.registerObject(refused);
    net.simulation.addReference(refused);
    records.push_back(refused);
    // send() returns true here as well: it tells that the traffic started, and the refusal shows
    // in the state after the clock has run.
    EXPECT_TRUE(refused->send());
    net.time.runFor(200);
    EXPECT_EQ(refused->getState(), Traffic::eStateFailed);
}

TEST_F(TransportStack, AConnectionOpensCarriesDataOnceThroughALostAcknowledgementAndCloses)
{
    CApp client(pcA, net.time), server(pcB, net.time);
    CCableTap tapA(pcA->getPort("FastEthernet"), net.time), tapB(pcB->getPort("FastEthernet"), net.time);
    CTcpConnection* listener = tcpB->listen(80, &server, false, nullptr);
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->getStateName(), QStringLiteral("LISTEN"));

    // The steps of a direct call need an event to be recorded in, so openOwnEvent and
    // closeOwnEvent bracket the opening, the sending and the closing.
    Traffic::CFrameInstance* opening = Traffic::openOwnEvent(pcA, Traffic::eTcpTraffic, 0);
    CTcpConnection* connection = tcpA->openConnection(CIpAddress("10.0.0.2"), 80, 60000, &client, opening);
    Traffic::closeOwnEvent(opening);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->getSocketPair().localPort, 1025u);
    EXPECT_EQ(connection->getStateName(), QStringLiteral("SYN_SENT"));
    // The server's event comes at the end of the handshake: A is established on the SYN+ACK, B
    // only on the ACK that follows. Once B reports, both lists of states are complete.
    ASSERT_TRUE(net.time.runUntilDone([&] { return server.events.size() == 1; }, 1000));
    EXPECT_EQ(statesAt(pcA), (std::vector<std::string> { "SYN_SENT", "ESTABLISHED" }));
    EXPECT_EQ(statesAt(pcB), (std::vector<std::string> { "SYN_RECEIVED", "ESTABLISHED" }));
    EXPECT_EQ(tapA.sent, (std::vector<std::string> { "SYN 0/0", "ACK 1/1" }));
    EXPECT_EQ(tapB.sent, (std::vector<std::string> { "SYN+ACK 0/1" }));

    // Set after the handshake so that it hits the acknowledgement of the data.
    tapB.losePureAcks = 1;
    Traffic::CFrameInstance* sending = Traffic::openOwnEvent(pcA, Traffic::eTcpTraffic, 0);
    CData data(100);
    Tcp::CTcpConnectionParam param(connection);
    tcpA->processSend(&data, nullptr, &param, &client, sending);
    Traffic::closeOwnEvent(sending);
    net.time.runFor(300);
    EXPECT_EQ(server.received, std::vector<int> { 100 });
    // Both copies carry 1/1, as the retransmission repeats the segment, yet the application got
    // the data once. The acknowledgement number goes from 1 to 2 for 100 bytes, so it counts
    // segments and not bytes.
    EXPECT_EQ(tapA.sent,
        (std::vector<std::string> { "SYN 0/0", "ACK 1/1", "PUSH+ACK 1/1 data", "PUSH+ACK 1/1 data" }));
    EXPECT_EQ(tapB.sent, (std::vector<std::string> { "SYN+ACK 0/1", "ACK 1/2 lost", "ACK 1/2" }));
    ASSERT_EQ(tapA.dataTimes.size(), 2u);
    EXPECT_GE(tapA.dataTimes[1] - tapA.dataTimes[0], 85u);
    EXPECT_LE(tapA.dataTimes[1] - tapA.dataTimes[0], 104u);
    bool expired = false, duplicate = false;
    for (const auto& steps : eventsAt(pcA)) {
        if (steps.size() >= 2 && steps[0] == "The retransmission timer expires for a TCP connection to 10.0.0.2 on port 80."
            && steps[1] == "TCP retransmits the segment again.")
            expired = true;
    }
    for (const auto& steps : eventsAt(pcB)) {
        for (const std::string& step : steps)
            duplicate = duplicate
                || step == "The TCP segment has an old sequence number. The device drops the duplicate segment.";
    }
    EXPECT_TRUE(expired);
    EXPECT_TRUE(duplicate);

    const std::uint64_t closedAt = net.time.now();
    Traffic::CFrameInstance* closing = Traffic::openOwnEvent(pcA, Traffic::eTcpTraffic, 0);
    connection->close(closing);
    Traffic::closeOwnEvent(closing);
    std::uint64_t goneA = 0, goneB = 0;
    ASSERT_TRUE(net.time.runUntilDone(
        [&] {
            // The first moment is kept for each side. A is done at 0 connections, B at 1, because
            // the listener stays.
            if (!goneA && tcpA->getConnectionCount() == 0)
                goneA = net.time.now();
            if (!goneB && tcpB->getConnectionCount() == 1)
                goneB = net.time.now();
            return goneA && goneB;
        },
        20000));
    const std::vector<std::string> statesB = statesAt(pcB);
    // The lists still hold the states of the opening, so the last three entries are compared. A's
    // list ends with TIMED_WAIT: its connection goes away after that without another state step.
    EXPECT_EQ(std::vector<std::string>(statesB.end() - 3, statesB.end()),
        (std::vector<std::string> { "CLOSE_WAIT", "LAST_ACK", "CLOSED" }));
    const std::vector<std::string> statesA = statesAt(pcA);
    EXPECT_EQ(std::vector<std::string>(statesA.end() - 3, statesA.end()),
        (std::vector<std::string> { "FIN_WAIT_1", "FIN_WAIT_2", "TIMED_WAIT" }));
    EXPECT_GE(goneA - closedAt, 8500u);
    EXPECT_LE(goneA - closedAt, 10004u);
    ASSERT_EQ(server.events, (std::vector<int> { CTcpEvent::eEstablished, CTcpEvent::eClosedByPeer }));
    // B's time runs from the moment its application heard of the close, which is the second event;
    // the assertion above makes sure index 1 exists.
    EXPECT_GE(goneB - server.eventTimes[1], 8500u);
    EXPECT_LE(goneB - server.eventTimes[1], 10004u);
    EXPECT_EQ(tcpB->getConnectionAt(0), listener);
    EXPECT_EQ(listener->getStateName(), QStringLiteral("LISTEN"));
}

} // namespace

} // namespace TransportStackCases

namespace TransportStackCases {

// A connection opens, a pure acknowledgement is lost and the data retransmitted, in simulation mode: every way
// of driving the clock sends the same segments at the same times and records the same events.
TEST(TransportChange, ALostAcknowledgementReachesTheSameStateWhateverTheStep)
{
    // Plays the whole scenario in a given network and returns what happened as text. The parameter
    // to runs the clock to an absolute time and is the part that differs from run to run, so
    // nothing else here may depend on how time advances.
    const auto scenario = [](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
        auto* pcA = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
        auto* pcB = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
        // A failed set-up is returned as text too, and the last assertion of the test catches it.
        // The explicit std::string gives both returns one type, as the lambda's deduced return
        // type requires.
        if (!pcA || !pcB || !CWiredNetwork::setAddress(pcA, "FastEthernet", "10.0.0.1", "255.255.255.0")
            || !CWiredNetwork::setAddress(pcB, "FastEthernet", "10.0.0.2", "255.255.255.0")
            || !net.cable(pcA, "FastEthernet", pcB, "FastEthernet", true))
            return std::string("the network was not built");
        auto* tcpA = dynamic_cast<Tcp::CTcpProcess*>(pcA->getTcp());
        auto* tcpB = dynamic_cast<Tcp::CTcpProcess*>(pcB->getTcp());
        const std::uint64_t start = net.time.now();
        to(start + 100);
        net.simulation.setSimulationMode(true);
        CApp client(pcA, net.time), server(pcB, net.time);
        CCableTap tapA(pcA->getPort("FastEthernet"), net.time), tapB(pcB->getPort("FastEthernet"), net.time);
        tcpB->listen(80, &server, false, nullptr);
        Traffic::CFrameInstance* opening = Traffic::openOwnEvent(pcA, Traffic::eTcpTraffic, 0);
        CTcpConnection* connection = tcpA->openConnection(CIpAddress("10.0.0.2"), 80, 60000, &client, opening);
        Traffic::closeOwnEvent(opening);
        // Fixed times are used instead of waiting for a condition, so that all drives stop at the
        // same points. 20000 ms leaves the opening ample time to finish.
        to(start + 20000);
        tapB.losePureAcks = 1;
        Traffic::CFrameInstance* sending = Traffic::openOwnEvent(pcA, Traffic::eTcpTraffic, 0);
        CData data(100);
        Tcp::CTcpConnectionParam param(connection);
        tcpA->processSend(&data, nullptr, &param, &client, sending);
        Traffic::closeOwnEvent(sending);
        to(start + 40000);
        // Starts with the network's state and adds the segments, the times of the data and the
        // steps of the events, so a difference in any of them shows in the text.
        std::string state = ::Test::networkState(net);
        for (const std::string& line : tapA.sent)
            state += "A sent " + line + "\n";
        for (const std::string& line : tapB.sent)
            state += "B sent " + line + "\n";
        for (std::uint64_t at : tapA.dataTimes)
            state += "A data at " + std::to_string(at) + "\n";
        for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            state += "event " + std::to_string(event->getTime());
            if (frame && frame->getDevice())
                state += " " + frame->getDevice()->getName().toStdString();
            for (int i = 0; frame && i < frame->getDecisionCount(); ++i)
                state += " | " + frame->getDecisionAt(i)->getText().toStdString();
            state += "\n";
        }
        // The connections are reset while client, server and the taps still exist; these locals
        // are destroyed when the lambda returns.
        tcpA->reset();
        tcpB->reset();
        net.simulation.setSimulationMode(false);
        return state;
    };
    const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
    EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
    // Equal texts alone prove little, since all runs could have failed in the same way. Finding
    // the lost acknowledgement shows that the scenario really took place.
    EXPECT_NE(runs.front().state.find("B sent ACK 1/2 lost\n"), std::string::npos) << runs.front().state;
}

} // namespace TransportStackCases
