/*
 * Checks the UDP process from port allocation and binding up to datagrams between two cabled hosts
 * and the ICMP answer for a closed port. Applications are joined above a UDP process and bound to
 * a port, after which datagrams for that port reach them. User-created datagrams enter through
 * processUserTraffic and are judged by their record's state. What happened on the devices is read
 * from the simulation's recorded events by two helper functions. Some tests use a UDP process of
 * their own, apart from the hosts' stacks, to look at one rule alone.
 */
#include "engine/catalogue/steps/Udp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "tests/engine/protocols/transport/TransportNet.h"

#include <gtest/gtest.h>

namespace UdpCases {

namespace {

using namespace TransportTest;

// The ICMP answers that reached the device: IP header, ICMP message, offending IP header.
struct CUnreachable
{
    // These pointers look into PDUs held by the recorded events and own nothing, so they must not
    // be used once the events are gone.
    const Ip::CIpHeader* ip;
    const Icmp::CIcmpMessage* icmp;
    // Null when the ICMP message does not carry an IP header.
    const Ip::CIpHeader* offending;
};
// Each cast runs only if the one before it succeeded, so a frame at another device, or one that is
// not IP or ICMP, falls through as null and is skipped.
std::vector<CUnreachable> icmpArrivals(const Simulation::CSimulation& simulation, const Device::CDevice* device)
{
    std::vector<CUnreachable> found;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        const auto* eth = frame && frame->getDevice() == device
            ? dynamic_cast<const Ethernet::CEthernetIIHeader*>(frame->getInboundPdu())
            : nullptr;
        const auto* ip = eth ? dynamic_cast<const Ip::CIpHeader*>(eth->getPayload()) : nullptr;
        const auto* icmp = ip ? dynamic_cast<const Icmp::CIcmpMessage*>(ip->getPayload()) : nullptr;
        if (icmp)
            found.push_back({ ip, icmp, dynamic_cast<const Ip::CIpHeader*>(icmp->getPayload()) });
    }
    return found;
}

// The events that a device opened itself with the port-unreachable step.
std::vector<const Traffic::CFrameInstance*> unreachableEvents(const Simulation::CSimulation& simulation,
    const Device::CDevice* device)
{
    std::vector<const Traffic::CFrameInstance*> found;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // The count is tested before decision 0 is read. Requiring the step to be the first one is
        // what singles out events that began with the answer, as opposed to those in which the
        // datagram arrived.
        if (frame && frame->getDevice() == device && frame->getDecisionCount() > 0
            && frame->getDecisionAt(0)->getNode() == &Catalogue::Udp::CUdpProcess_send_icmp_unreachable)
            found.push_back(frame);
    }
    return found;
}

// Simulation mode stays off here; the tests that read recorded events switch it on and off
// themselves.
class UdpTest : public ::testing::Test
{
protected:
    IpTest::CNet net;
    IpTest::CHost* a = net.addHost(Device::ePc, "PC0");
    IpTest::CHost* b = net.addHost(Device::ePc, "PC1");
    CTransport ta { a };
    CTransport tb { b };

    void SetUp() override
    {
        a->setAddress(0, "10.0.0.1", "255.255.255.0");
        b->setAddress(0, "10.0.0.2", "255.255.255.0");
        net.connect(a->port(), b->port());
        net.time.runFor(100);
    }

    // A user-created datagram from A, as the PDU panel makes it.
    Traffic::CUserTraffic* userDatagram(const char* destination, std::uint32_t port)
    {
        // The UDP header gets an empty PDU as payload because processReceive refuses a datagram
        // that has none.
        auto* pdu = new Ip::CIpHeader(17, CIpAddress("10.0.0.1"), CIpAddress(destination),
            new Udp::CUdpHeader(new Traffic::CPdu, 1025, port));
        pdu->setTtl(32);
        auto* traffic = new Traffic::CUserTraffic(0x00FF00, Traffic::eUdpTraffic, a, b, destination, nullptr, a->port());
        traffic->setOwnedPdu(std::unique_ptr<Traffic::CPdu>(pdu));
        net.simulation.registerObject(traffic);
        // No TearDown releases this reference, so each test that calls this must release the
        // record itself.
        net.simulation.addReference(traffic);
        return traffic;
    }
};

TEST_F(UdpTest, PortsAreHandedOutFromTheCounterAndBindingsAreChecked)
{
    Udp::CUdpProcess& udp = *tb.udp;
    // Asking for port 0 means any port: the counter starts at 1025 and moves on by one. A wanted
    // port that is free, such as 520, is returned without touching the counter.
    EXPECT_EQ(udp.allocatePort(0), 1025u);
    EXPECT_EQ(udp.allocatePort(0), 1026u);
    EXPECT_EQ(udp.allocatePort(520), 520u);
    CApp rip(b);
    // The process must be joined above UDP before it can be bound; the unjoined stranger below
    // makes the binding throw.
    rip.addLowerProcess(&udp);
    udp.addEntryToMapTable(&rip, 520);
    // Port 520 is now bound, so the request falls back to the counter, which stands at 1027 after
    // the two calls above.
    EXPECT_EQ(udp.allocatePort(520), 1027u);
    EXPECT_EQ(udp.getProcessForPort(520), &rip);
    EXPECT_EQ(udp.getPortForProcess(&rip), 520u);
    // A second port for the same process: the process map follows the last, the first stays bound.
    udp.addEntryToMapTable(&rip, 521);
    EXPECT_EQ(udp.getPortForProcess(&rip), 521u);
    EXPECT_EQ(udp.getProcessForPort(520), &rip);
    // Removing 521 also clears the process's entry in the process map, so its port reads 0
    // although 520 still leads to it.
    udp.removeEntryFromMapTable(&rip, 521);
    EXPECT_EQ(udp.getProcessForPort(521), nullptr);
    EXPECT_EQ(udp.getPortForProcess(&rip), 0u);

    CApp stranger(b);
    EXPECT_THROW(udp.addEntryToMapTable(&stranger, 9), Util::CEngineException);
    // Reset starts the counter again and keeps the bindings.
    udp.reset();
    EXPECT_EQ(udp.allocatePort(0), 1025u);
    EXPECT_EQ(udp.getProcessForPort(520), &rip);
    // The UDP process belongs to the fixture and outlives rip, so the binding must go before rip
    // is destroyed.
    udp.removeEntryFromMapTable(&rip, 520);
}

TEST_F(UdpTest, TheCounterIsSpentAfter65535)
{
    // Handing out ports needs no lower process, so this one is neither wired nor initialised, and
    // its counter is its own.
    Udp::CUdpProcess udp(b);
    for (std::uint32_t port = 1025; port <= 65535; ++port)
        ASSERT_EQ(udp.allocatePort(0), port);
    // 0 is the sign that no port is left, after the 64511 ports from 1025 to 65535 have been
    // handed out.
    EXPECT_EQ(udp.allocatePort(0), 0u);
    EXPECT_EQ(udp.allocatePort(700), 700u); // a free wanted port needs no counter
    // 70000 is above 65535, so it cannot be granted as wanted, and the spent counter has nothing
    // to offer instead.
    EXPECT_EQ(udp.allocatePort(70000), 0u);
}

TEST_F(UdpTest, ServicesExchangeDatagrams)
{
    CApp server(b), client(a);
    server.addLowerProcess(tb.udp.get());
    client.addLowerProcess(ta.udp.get());
    tb.udp->addEntryToMapTable(&server, 69);
    const std::uint32_t clientPort = ta.udp->allocatePort(0);
    ta.udp->addEntryToMapTable(&client, clientPort);

    Traffic::CPdu request;
    // The parameter takes the destination address, then the source port, then the destination
    // port: here from 1025 to 69.
    Param::CUdpParam to(CIpAddress("10.0.0.2"), static_cast<int>(clientPort), 69);
    // The first datagram waits for ARP.
    ta.udp->processSend(&request, nullptr, &to, &client, nullptr);
    net.time.runFor(50);
    ASSERT_EQ(server.received.size(), 1u);
    EXPECT_EQ(server.received[0].from, "10.0.0.1:1025");
    EXPECT_EQ(server.received[0].size, 0);

    Traffic::CPdu answer;
    Param::CUdpParam back(CIpAddress("10.0.0.1"), 69, 1025);
    // The first exchange has resolved the addresses, so this send can report success at once,
    // whereas the result of the first one is left unchecked.
    EXPECT_TRUE(tb.udp->processSend(&answer, nullptr, &back, &server, nullptr));
    // Without a UDP parameter there are no ports to put in the header, so the send is refused.
    Param::CIpParam notUdp;
    EXPECT_FALSE(tb.udp->processSend(&answer, nullptr, &notUdp, &server, nullptr));
    net.time.runFor(50);
    ASSERT_EQ(client.received.size(), 1u);
    EXPECT_EQ(client.received[0].from, "10.0.0.2:69");

    // What the IP layer hands up that is no datagram, or a datagram without a payload, reaches no one.
    Param::CIpParam from;
    from.setSource(CIpAddress("10.0.0.1"));
    from.setDestination(CIpAddress("10.0.0.2"));
    Traffic::CPdu notADatagram;
    Udp::CUdpHeader empty(nullptr, 1025, 69);
    // A frame built by hand lets the test see the drop mark without a simulation event.
    Traffic::CFrameInstance frame(nullptr, b, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(tb.udp->processReceive(&notADatagram, nullptr, &from, b->ip.get(), &frame));
    EXPECT_TRUE(frame.isDropped());
    // For a datagram without a payload, the frame and even the parameter may be null; the call
    // must still just return false.
    EXPECT_FALSE(tb.udp->processReceive(&empty, nullptr, &from, b->ip.get(), nullptr));
    EXPECT_FALSE(tb.udp->processReceive(&empty, nullptr, nullptr, b->ip.get(), nullptr));
    EXPECT_EQ(server.received.size(), 1u);
    // Both applications are local while the UDP processes live in the fixture, so they are unbound
    // before they go out of scope.
    tb.udp->removeEntryFromMapTable(&server, 69);
    ta.udp->removeEntryFromMapTable(&client, clientPort);
}

TEST_F(UdpTest, AUserDatagramToAClosedPortSucceedsAndIsAnsweredInAnEventOfItsOwn)
{
    net.simulation.setSimulationMode(true);
    Traffic::CUserTraffic* traffic = userDatagram("10.0.0.2", 5000);
    // The result is not checked, since the datagram is still waiting for address resolution; the
    // record's state tells the outcome later.
    ta.udp->processUserTraffic(traffic); // waits for ARP
    EXPECT_EQ(traffic->getState(), Traffic::eStateInProgress);
    net.time.runFor(50);
    // A UDP user record counts as successful once its datagram has reached the device, even though
    // no process listens on port 5000.
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);

    const auto answers = unreachableEvents(net.simulation, b);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->getDecisionAt(0)->getText(),
        QStringLiteral("The device sends back an ICMP port unreachable message."));
    // The answer travels under a new record with its own colour and with A as its destination, so
    // it cannot change the state of the user's record.
    EXPECT_EQ(answers[0]->getUserTraffic()->getColor(), 0xFF0000u);
    EXPECT_NE(answers[0]->getUserTraffic(), traffic);
    EXPECT_EQ(answers[0]->getUserTraffic()->getDestinationDevice(), a);

    const auto arrivals = icmpArrivals(net.simulation, a);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].ip->getProtocol(), 1);
    EXPECT_EQ(arrivals[0].ip->getSourceAddress(), CIpAddress("10.0.0.2"));
    // Type 3 with code 3 is ICMP's "destination unreachable, port unreachable".
    EXPECT_EQ(arrivals[0].icmp->getType(), 3);
    EXPECT_EQ(arrivals[0].icmp->getCode(), 3);
    ASSERT_NE(arrivals[0].offending, nullptr);
    // The message must quote the datagram that caused it, with its original addresses and the UDP
    // header, so that the sender can tell which port was closed.
    EXPECT_EQ(arrivals[0].offending->getProtocol(), 17);
    EXPECT_EQ(arrivals[0].offending->getSourceAddress(), CIpAddress("10.0.0.1"));
    EXPECT_EQ(arrivals[0].offending->getDestinationAddress(), CIpAddress("10.0.0.2"));
    const auto* copy = dynamic_cast<const Udp::CUdpHeader*>(arrivals[0].offending->getPayload());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getDestinationPort(), 5000u);

    // The time-out of the record finds it decided already.
    net.time.runFor(3000);
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
    net.simulation.releaseReference(traffic);
    net.simulation.setSimulationMode(false);
}

TEST_F(UdpTest, ABroadcastDatagramToAClosedPortIsNotAnswered)
{
    net.simulation.setSimulationMode(true);
    Traffic::CUserTraffic* traffic = userDatagram("255.255.255.255", 5000);
    // A broadcast needs no address resolution, so unlike the unicast datagram above it is sent
    // within the call.
    EXPECT_TRUE(ta.udp->processUserTraffic(traffic));
    net.time.runFor(50);
    EXPECT_EQ(traffic->getState(), Traffic::eStateSuccessful);
    // Checked at both ends: B opened no event for an answer, and no ICMP message arrived at A.
    EXPECT_TRUE(unreachableEvents(net.simulation, b).empty());
    EXPECT_TRUE(icmpArrivals(net.simulation, a).empty());
    net.simulation.releaseReference(traffic);
    net.simulation.setSimulationMode(false);
}

TEST_F(UdpTest, GroupAndDirectedBroadcastDatagramsAreDroppedWithoutAnswer)
{
    // A router hands these up (a RIP update where RIP does not run); the answer would come from an
    // address that is not the device's.
    CRecordingIp ip(b);
    // This process sits on a recording IP layer in place of B's real one, so an answer shows up as
    // one PDU in ip.sent and goes no further.
    Udp::CUdpProcess udp(b);
    udp.addLowerProcess(&ip);
    const struct {
        const char* destination;
        bool answered;
    } rows[] = { { "224.0.0.9", false }, { "10.0.0.255", false }, { "255.255.255.255", false },
        { "239.1.1.1", false }, { "10.0.0.2", true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.destination);
        // Only sent is cleared for each row; sources and destinations go on growing, which lets
        // the checks after the loop cover all rows together.
        ip.sent.clear();
        Param::CIpParam from;
        from.setSource(CIpAddress("10.0.0.1"));
        from.setDestination(CIpAddress(row.destination));
        Udp::CUdpHeader update(new Traffic::CPdu, 520, 520);
        Traffic::CFrameInstance frame(nullptr, b, nullptr, nullptr, nullptr, nullptr, 0);
        udp.processReceive(&update, b->port(), &from, &ip, &frame);
        // The datagram is dropped with the same single step in every row, the answered one
        // included; only the ICMP message makes the difference.
        EXPECT_TRUE(frame.isDropped());
        ASSERT_EQ(frame.getDecisionCount(), 1);
        EXPECT_EQ(frame.getDecisionAt(0)->getNode(), &Catalogue::Udp::CUdpProcess_not_found_process);
        EXPECT_EQ(ip.sent.size(), row.answered ? 1u : 0u);
    }
    ASSERT_EQ(ip.sources.size(), 1u);
    EXPECT_EQ(ip.sources[0], CIpAddress("10.0.0.2"));
    EXPECT_EQ(ip.destinations[0], CIpAddress("10.0.0.1"));
}

TEST_F(UdpTest, BadUserDatagramsFail)
{
    // Port 70000 does not fit into 16 bits, so the record fails within the call, before anything
    // is sent.
    Traffic::CUserTraffic* traffic = userDatagram("10.0.0.2", 70000);
    EXPECT_FALSE(ta.udp->processUserTraffic(traffic));
    EXPECT_EQ(traffic->getState(), Traffic::eStateFailed);
    // This record has no PDU at all. It lives on the stack and is not registered with the
    // simulation, so there is no reference to release.
    Traffic::CUserTraffic noUdp(0, Traffic::eUdpTraffic, a, b, "10.0.0.2", nullptr, a->port());
    EXPECT_FALSE(ta.udp->processUserTraffic(&noUdp));
    EXPECT_EQ(noUdp.getState(), Traffic::eStateFailed);
    // Time runs past the record's time-out while the test still holds its reference.
    net.time.runFor(3000);
    net.simulation.releaseReference(traffic);
}

TEST_F(UdpTest, TheWiringCheckWantsOneLowerProcess)
{
    Udp::CUdpProcess udp(a);
    // Nothing was joined below this process, so init must throw; CTransport avoids this by adding
    // the IP layer first.
    EXPECT_THROW(udp.init(), Util::CEngineException);
}

} // namespace

} // namespace UdpCases
