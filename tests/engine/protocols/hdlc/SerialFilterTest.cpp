/*
 * Checks that the ICMP, TCP, UDP and RIP filters find their packets beneath serial link headers,
 * first on hand-built PDUs and then on live telnet traffic. The first test wraps packets in link
 * headers and asks the filters through a bare frame instance. The filters depend on link header
 * peelers held in shared state, so the test empties those slots before it registers the real ones.
 * The second test runs telnet between two routers in simulation mode, once per encapsulation, and
 * compares the recorded TCP hops with those left visible by the standard filters.
 */
#include "engine/core/EventFilter.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/hdlc/Startup.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/ip/PacketFilters.h"
#include "engine/protocols/ppp/PppFrames.h"
#include "engine/protocols/rip/RipFilter.h"
#include "engine/protocols/rip/RipPacket.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TransportFilters.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "engine/ports/RouterPort.h"
#include "tests/engine/protocols/hdlc/SerialPair.h"
#include "tests/support/TypedConsole.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SerialFilterCases {

namespace {

// The filters that look into a packet's chain of headers, each with a packet it is after.
enum EChain { eIcmp, eTcp, eUdp, eRip, eChainCount };

// eRip takes the default branch, so a value added to EChain needs its own case here and in
// packetFor(), and a look at carries() if one protocol rides on another.
std::unique_ptr<Traffic::CFilter> chainFilter(EChain chain)
{
    switch (chain) {
    case eIcmp:
        return std::make_unique<Icmp::CIcmpPacketFilter>();
    case eTcp:
        return std::make_unique<Tcp::CTcpFilter>();
    case eUdp:
        return std::make_unique<Udp::CUdpSegmentFilter>();
    default:
        return std::make_unique<Rip::CRipPacketFilter>();
    }
}

// The caller owns the returned header: the tests either hand it to a wrapping frame or hold it in
// a unique_ptr. The first argument is the IP protocol number, 1 for ICMP, 6 for TCP and 17 for
// both UDP and RIP.
Ip::CIpHeader* packetFor(EChain chain)
{
    const CIpAddress from("10.0.0.1");
    const CIpAddress to("10.0.0.2");
    switch (chain) {
    case eIcmp:
        return new Ip::CIpHeader(1, from, to, new Icmp::CIcmpMessage(8, 0, 0));
    case eTcp:
        return new Ip::CIpHeader(6, from, to, new Tcp::CTcpHeader(nullptr, 1025, 23, 1, 0, 2));
    case eUdp:
        // A plain PDU sent to port 69 gives the RIP filter nothing to match, which keeps this case
        // apart from the RIP one.
        return new Ip::CIpHeader(17, from, to, new Udp::CUdpHeader(new Traffic::CPdu, 1025, 69));
    default:
        return new Ip::CIpHeader(17, from, to, new Udp::CUdpHeader(new Rip::CRipPacket(2), 520, 520));
    }
}

// A RIP message is a UDP datagram too.
bool carries(EChain filter, EChain packet)
{
    // The relation runs one way: the UDP filter takes a RIP packet, but the RIP filter must refuse
    // the plain UDP packet.
    return filter == packet || (filter == eUdp && packet == eRip);
}

// The frame instance carries nothing but the PDU, so the answer cannot depend on devices, ports or
// traffic. It points at the caller's PDU, which has to live until accepts() returns.
bool accepted(const Traffic::CFilter& filter, const Traffic::CSignal& pdu)
{
    Traffic::CFrameInstance frame(nullptr, nullptr, nullptr, &pdu, nullptr, nullptr, 0);
    return filter.accepts(&frame);
}

} // namespace

TEST(SerialChainFilters, FindTheirPacketUnderHdlcPppAndFrameRelayOnceTheirPeelersAreRegistered)
{
    struct SCase {
        const char* what;
        // Lambdas without captures convert to this function pointer. The result is the outermost
        // header, which the caller deletes.
        Traffic::CSignal* (*wrap)(Ip::CIpHeader* packet);
        // False where the filters must give up on the wrapping, even for a packet they would take
        // when it stands alone.
        bool carried;
    };
    const SCase cases[] = {
        { "HDLC", [](Ip::CIpHeader* p) -> Traffic::CSignal* { return new Hdlc::CHdlcFrame(0x0F, 0x0800, p); }, true },
        { "PPP", [](Ip::CIpHeader* p) -> Traffic::CSignal* { return new Ppp::CPppFrame(0xFF, 0x0021, p); }, true },
        { "Frame Relay",
            [](Ip::CIpHeader* p) -> Traffic::CSignal* { return new FrameRelay::CFrameRelayHeader(102, false, 0x0800, p); },
            true },
        // At most one header of each kind.
        { "HDLC in HDLC",
            [](Ip::CIpHeader* p) -> Traffic::CSignal* {
                return new Hdlc::CHdlcFrame(0x0F, 0x0800, new Hdlc::CHdlcFrame(0x0F, 0x0800, p));
            },
            false },
    };

    // Null empties the slots, so the refusals below hold even if something earlier in the process
    // had registered peelers.
    Ip::registerLinkHeaderPeeler(Ip::eHdlcHeader, nullptr);
    Ip::registerLinkHeaderPeeler(Ip::ePppHeader, nullptr);
    Ip::registerLinkHeaderPeeler(Ip::eFrameRelayHeader, nullptr);
    for (int f = 0; f < eChainCount; ++f) {
        const std::unique_ptr<Traffic::CFilter> filter = chainFilter(static_cast<EChain>(f));
        // Each filter gets the very packet it looks for, so the link header is the one thing that
        // can make it refuse.
        const std::unique_ptr<Traffic::CSignal> hdlc(cases[0].wrap(packetFor(static_cast<EChain>(f))));
        EXPECT_FALSE(accepted(*filter, *hdlc)) << filter->getName().toStdString() << " without peelers";
    }

    // The test does not take these registrations back, so the peelers stay in place for whatever
    // runs later in the process.
    Hdlc::registerSerialHeaderPeelers();
    for (int f = 0; f < eChainCount; ++f) {
        const std::unique_ptr<Traffic::CFilter> filter = chainFilter(static_cast<EChain>(f));
        SCOPED_TRACE(filter->getName().toStdString());
        for (int p = 0; p < eChainCount; ++p) {
            const EChain packet = static_cast<EChain>(p);
            SCOPED_TRACE(chainFilter(packet)->getName().toStdString() + " packet");
            for (const SCase& c : cases) {
                const std::unique_ptr<Traffic::CSignal> pdu(c.wrap(packetFor(packet)));
                // For example, the UDP filter must accept a RIP packet in PPP (true and true),
                // while the TCP filter must refuse a TCP packet in HDLC in HDLC (false and true).
                EXPECT_EQ(accepted(*filter, *pdu), c.carried && carries(static_cast<EChain>(f), packet)) << c.what;
            }
            // The IP packet alone.
            EXPECT_EQ(accepted(*filter, *std::unique_ptr<Ip::CIpHeader>(packetFor(packet))),
                carries(static_cast<EChain>(f), packet));
        }
        // An empty serial frame carries nothing; a jam signal stands for every chain filter.
        EXPECT_FALSE(accepted(*filter, Ppp::CPppFrame(0xFF, 0x0021, nullptr)));
        EXPECT_TRUE(accepted(*filter, Ethernet::CJamSignal()));
    }
    // An out-of-range slot changes nothing.
    Ip::registerLinkHeaderPeeler(Ip::eLinkHeaderCount, nullptr);
    // A TCP packet under HDLC is still found, which shows that the HDLC slot kept its peeler.
    const std::unique_ptr<Traffic::CSignal> hdlc(cases[0].wrap(packetFor(eTcp)));
    EXPECT_TRUE(accepted(Tcp::CTcpFilter(), *hdlc));
}

// R1 telnets to R2 over the serial cable in simulation mode, under the document's standard filters.
class SerialTcpEvents : public Test::CSerialPair, public ::testing::WithParamInterface<int>
{
protected:
    // The events of TCP traffic that crossed the cable, as "<ms> <from>><to>".
    static std::vector<std::string> tcpHops(const Traffic::CEventList& events)
    {
        std::vector<std::string> rows;
        for (const Traffic::CEvent* event : events) {
            const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
            const Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
            // A null frame leaves traffic null, so the condition stops before frame is
            // dereferenced. A frame without a previous device has no sending end to print.
            if (!traffic || traffic->getType() != Traffic::eTcpTraffic || !frame->getPreviousDevice())
                continue;
            rows.push_back(std::to_string(event->getTime()) + " " + frame->getPreviousDevice()->getName().toStdString()
                + ">" + frame->getDevice()->getName().toStdString());
        }
        return rows;
    }
};

TEST_P(SerialTcpEvents, TheEventListShowsEachSegmentOnTheSerialHop)
{
    // Both ends get the same encapsulation before the cable is laid; the wait below then allows up
    // to 60000 ms of simulated time for the line protocol to come up on both.
    ASSERT_TRUE(r1->setSerialEncapsulation(s1(), GetParam()));
    ASSERT_TRUE(r2->setSerialEncapsulation(s2(), GetParam()));
    join();
    ASSERT_TRUE(net.time.runUntilDone([this] { return s1()->isProtocolUp() && s2()->isProtocolUp(); }, 60000));
    ::Test::CTypedConsole console(r1);
    ASSERT_TRUE(console.valid());
    console.type("no\r");
    // The console gets time to work through its opening input before the switch to simulation
    // mode, where the test advances with captureForward() instead.
    net.time.runFor(100);
    console.type("\r");
    net.time.runFor(100);

    // The simulation is given a pointer to this local list, so the filter has to be set back to
    // null before the test returns.
    Traffic::CFilterList filters;
    Traffic::appendStandardFilters(filters);
    net.simulation.setEventFilter(&filters);
    net.simulation.setSimulationMode(true);
    console.take();
    console.type("telnet 10.0.0.2\r");
    // The number of steps is fixed, not tied to a condition, and must be enough to reach the last
    // expected segment at 27 ms.
    for (int step = 0; step < 60; ++step)
        net.simulation.captureForward();
    // Both event lists are turned into text before simulation mode ends, so the checks below need
    // no live events.
    const std::vector<std::string> recorded = tcpHops(net.simulation.getAllEvents());
    const std::vector<std::string> shown = tcpHops(net.simulation.getVisibleEvents());
    net.simulation.setSimulationMode(false);
    net.simulation.setEventFilter(nullptr);

    // R2 has no vty password: the handshake, R2's refusal and both closings cross the cable.
    EXPECT_NE(console.take().find("[Connection to 10.0.0.2 closed by foreign host]"), std::string::npos);
    // The match is exact in time, direction and order, and one list serves both encapsulations. A
    // change to TCP timing or link delay will show up here.
    const std::vector<std::string> expected { "1 R1>R2", "2 R2>R1", "3 R1>R2", "5 R1>R2", "7 R1>R2", "24 R2>R1",
        "25 R1>R2", "26 R1>R2", "27 R2>R1" };
    EXPECT_EQ(recorded, expected);
    // If the TCP filter failed to look beneath the serial header, rows would be missing from the
    // visible list.
    EXPECT_EQ(shown, recorded);
}

INSTANTIATE_TEST_SUITE_P(Encapsulations, SerialTcpEvents,
    ::testing::Values(Port::CSerialEncapsulation::eHdlc, Port::CSerialEncapsulation::ePpp),
    [](const ::testing::TestParamInfo<int>& info) {
        // Test names must be unique within the suite, so a third encapsulation in the list above
        // needs a name of its own here.
        return info.param == Port::CSerialEncapsulation::eHdlc ? std::string("Hdlc") : std::string("Ppp");
    });

} // namespace SerialFilterCases
