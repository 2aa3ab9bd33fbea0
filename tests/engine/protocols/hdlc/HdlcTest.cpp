/*
 * Tests HDLC framing by itself, then the protocol between two routers on one serial cable in
 * simulated time. The cable goes in only when a test calls join(); from then on keepalives sent
 * every 5000 ms bring each side's line protocol up, and 15 seconds of silence take it down. Some
 * tests just let time pass, while others hand made-up frames straight to a router's HDLC process.
 * They judge the result by the port's protocol state, the return value, the dropped flag of the
 * frame instance and the length of the send queue.
 */
#include "engine/core/FrameInstance.h"
#include "engine/protocols/hdlc/HdlcFrames.h"
#include "engine/protocols/hdlc/HdlcProcess.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/lnq/LnqFrames.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "tests/engine/protocols/hdlc/SerialPair.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace HdlcCases {

namespace {

using Hdlc::CHdlcFrame;
using Hdlc::CHdlcProcess;
using Hdlc::CSlarpData;

TEST(HdlcFrames, SizesAddressesAndKinds)
{
    CHdlcFrame frame(0x33, CHdlcFrame::kSlarpType, new CSlarpData(CSlarpData::eKeepAlive, true));
    EXPECT_EQ(frame.getAddress(), 0x0F) << "any other address becomes 0x0F";
    // 0x8F is kept as given, and a frame may be built without a payload.
    EXPECT_EQ(CHdlcFrame(0x8F, 0x0800, nullptr).getAddress(), 0x8F);
    // 9 for the frame itself and 24 for the SLARP data, 33 together.
    EXPECT_EQ(frame.getSize(), 9 + 24);
    EXPECT_TRUE(frame.isSlarp());
    EXPECT_EQ(frame.getClassName(), "CHdlcFrame");
    std::unique_ptr<CHdlcFrame> copy(frame.clone());
    const auto* slarp = dynamic_cast<const CSlarpData*>(copy->getPayload());
    ASSERT_NE(slarp, nullptr);
    // The clone must carry a payload of its own; the checks below then show that the contents were
    // copied.
    EXPECT_NE(slarp, frame.getPayload());
    EXPECT_TRUE(slarp->isKeepAlive());
    EXPECT_TRUE(slarp->isLineUp());
    EXPECT_FALSE(slarp->isRequest());
    // Reliability and address were not passed to the constructor, so these are the defaults, and
    // they survive cloning.
    EXPECT_EQ(slarp->getReliability(), 0xFFFF);
    EXPECT_FALSE(slarp->getAddress().isValid());
    EXPECT_EQ(slarp->getClassName(), "CSlarpData");
}

class Hdlc : public Test::CSerialPair
{
protected:
    // Looked up on each call because changing the encapsulation changes the port's process; null
    // while the port runs something else.
    CHdlcProcess* hdlc(Port::CPort* port) const { return dynamic_cast<CHdlcProcess*>(port->getEncapsulationProcess()); }
    // Runs until the port's line protocol is as asked; the time it took, or -1.
    std::int64_t untilProtocol(Port::CPort* port, bool up, std::uint64_t limit)
    {
        const std::uint64_t start = net.time.now();
        // Tests before it steps, so a port already in the wanted state gives 0. Time is seen in
        // steps of 10 ms: counted from the start, a change after 5003 ms is reported as 5010.
        // Callers check for a result of at least 0, since -1 means the limit passed.
        for (std::uint64_t t = 0; t <= limit; t += 10) {
            if (port->isProtocolUp() == up)
                return static_cast<std::int64_t>(net.time.now() - start);
            net.time.runFor(10);
        }
        return -1;
    }
};

TEST_F(Hdlc, SerialPortsRunHdlcMappedInTheDispatcher)
{
    ASSERT_NE(hdlc(s1()), nullptr);
    // One object serves as both the encapsulation and the keepalive setting, so the two helpers
    // must return the same process.
    EXPECT_EQ(keepAlive(s1()), hdlc(s1()));
    EXPECT_EQ(hdlc(s1())->getKeepAlivePeriod(), 5000);
    EXPECT_TRUE(hdlc(s1())->isKeepAliveEnabled());
    EXPECT_EQ(hdlc(s1())->findProcessForType(CHdlcFrame::kIpType), r1->getPortDispatcher());
    // ICMP does not sit directly on HDLC, and 0 is the answer for a process without a type. IP
    // packets arrive through the port dispatcher instead.
    EXPECT_EQ(hdlc(s1())->findTypeForProcess(r1->getIcmp()), 0);
    const auto* kind = dynamic_cast<const Port::CSerialEncapsulation*>(s1()->getEncapsulationProcess());
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->getSerialEncapsulationKind(), Port::CSerialEncapsulation::eHdlc);
    EXPECT_FALSE(s1()->isProtocolUp()) << "no cable";
}

TEST_F(Hdlc, BothSidesComeUpAtTheFirstKeepaliveAndAPingCrosses)
{
    join();
    // The link follows the cable at once, but the line protocol has to wait for a keepalive from
    // the other side.
    EXPECT_TRUE(s1()->isLinkUp());
    EXPECT_FALSE(s1()->isProtocolUp());
    // The keepalives sent as the cable went in found no clock yet; the next ones, one period later, bring
    // each side up as they arrive.
    EXPECT_GE(untilProtocol(s1(), true, 6000), 0);
    // The short limit counts from the moment R1 came up, so both sides must follow the same round
    // of keepalives.
    EXPECT_GE(untilProtocol(s2(), true, 100), 0);
    // At least one full period shows that the first keepalives did not count. The 100 ms above it
    // leave room for jitter, transmission and the 10 ms polling.
    EXPECT_GE(net.time.now() - joinedAt, 5000u);
    EXPECT_LT(net.time.now() - joinedAt, 5100u);
    // Twelve keepalive periods, well past the 15 seconds after which a silent line would drop.
    net.time.runFor(60000);
    EXPECT_TRUE(s1()->isProtocolUp());
    EXPECT_TRUE(s2()->isProtocolUp());
    ::Test::CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(r1, "10.0.0.2", 5));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_FALSE(ping.lines.empty());
    EXPECT_NE(ping.lines.back().find("finished sent=5 received=5"), std::string::npos) << ping.lines.back();
    EXPECT_EQ(hdlc(s1())->getQueueSize(), 0u);
}

TEST_F(Hdlc, ShuttingOneSideTakesBothDown)
{
    join();
    net.time.runFor(6000);
    ASSERT_TRUE(s1()->isProtocolUp());
    s2()->setPower(false); // shutdown: the far end loses its link as well
    // No time has passed since the shutdown, so this is the lost link at work and not the receive
    // timer.
    EXPECT_FALSE(s1()->isProtocolUp());
    EXPECT_FALSE(hdlc(s1())->isRunning());
    s2()->setPower(true);
    EXPECT_GE(untilProtocol(s1(), true, 6000), 0);
    EXPECT_TRUE(s2()->isProtocolUp());
}

TEST_F(Hdlc, KeepaliveOffOnOneSideKeepsThatSideUpAndTheOtherDown)
{
    join();
    net.time.runFor(6000);
    keepAlive(s2())->setKeepAliveEnabled(false);
    ASSERT_TRUE(s1()->isProtocolUp());
    ASSERT_TRUE(s2()->isProtocolUp());
    const std::uint64_t before = net.time.now();
    // R1 hears nothing more and goes down 15 s (plus jitter) after R2's last keepalive; R2 keeps receiving
    // R1's keepalives, which must not start a receive timer there.
    ASSERT_GE(untilProtocol(s1(), false, 30000), 0);
    // R2's last keepalive went out some time before this measurement began, so the wait may be
    // shorter than 15 seconds. Only the upper bound, 15000 ms plus 100 for jitter and polling, can
    // be checked.
    EXPECT_LE(net.time.now() - before, 15100u);
    net.time.runFor(60000);
    EXPECT_FALSE(s1()->isProtocolUp());
    EXPECT_TRUE(s2()->isProtocolUp()) << "with keepalive off the line protocol follows the link";
    EXPECT_FALSE(hdlc(s2())->isReceiveTimerPending());
    // On again: down until the next keepalive from R1 arrives.
    keepAlive(s2())->setKeepAliveEnabled(true);
    // Switching keepalive on drops the state that merely followed the link, even though R1 was
    // sending all along.
    EXPECT_FALSE(s2()->isProtocolUp());
    EXPECT_GE(untilProtocol(s2(), true, 6000), 0);
    // R1 recovers as well, because R2 is sending keepalives again.
    EXPECT_GE(untilProtocol(s1(), true, 6000), 0);
}

TEST_F(Hdlc, SlarpCodesAndFramesOfOtherKindsAndTypes)
{
    join();
    net.time.runFor(6000);
    ASSERT_TRUE(s2()->isProtocolUp());
    CHdlcProcess* p = hdlc(s2());
    Traffic::CUserTraffic* traffic = nullptr;
    struct CCase
    {
        const char* name;
        std::unique_ptr<Traffic::CSignal> signal;
        // The return value and the dropped flag are separate outcomes. A frame that is not HDLC or
        // has no process for its type returns false and is dropped, while odd SLARP content is
        // taken in, returns true and has no effect.
        bool result;
        bool dropped;
    };
    CCase cases[] = {
        { "not HDLC", std::make_unique<CSlarpData>(1, true), false, true },
        { "type without a process", std::make_unique<CHdlcFrame>(0x8F, 0x0806, new CSlarpData(1, true)), false, true },
        { "SLARP without a SLARP payload", std::make_unique<CHdlcFrame>(0x8F, 0x8035, nullptr), true, false },
        { "SLARP code outside the table", std::make_unique<CHdlcFrame>(0x8F, 0x8035, new CSlarpData(7, true)), true,
            false },
        { "SLARP reply", std::make_unique<CHdlcFrame>(0x8F, 0x8035, new CSlarpData(2, true)), true, false },
    };
    for (CCase& c : cases) {
        // A new instance for each case, so that a dropped flag set by one cannot carry over to the
        // next.
        Traffic::CFrameInstance frame(traffic, r2, nullptr, nullptr, nullptr, nullptr, 0);
        EXPECT_EQ(p->processReceive(c.signal.get(), s2(), nullptr, s2(), &frame), c.result) << c.name;
        EXPECT_EQ(frame.isDropped(), c.dropped) << c.name;
        EXPECT_TRUE(s2()->isProtocolUp()) << c.name;
    }
    // A request is answered; a keepalive without the line-up flag takes the line protocol down.
    CHdlcFrame request(0x8F, 0x8035, new CSlarpData(CSlarpData::eRequest, true));
    EXPECT_TRUE(p->processReceive(&request, s2(), nullptr, s2(), nullptr));
    // No time has passed since the request came in, and a frame counts in the queue until it has
    // been sent completely.
    EXPECT_EQ(p->getQueueSize(), 1u) << "the reply is on the wire";
    CHdlcFrame down(0x8F, 0x8035, new CSlarpData(CSlarpData::eKeepAlive, false));
    EXPECT_TRUE(p->processReceive(&down, s2(), nullptr, s2(), nullptr));
    EXPECT_FALSE(s2()->isProtocolUp());
    // Down: an IP packet is dropped on the way out, a keepalive still leaves.
    Traffic::CHeader ip; // any PDU from the IP side
    Traffic::CFrameInstance frame(traffic, r2, nullptr, nullptr, nullptr, nullptr, 0);
    // The port dispatcher is the process mapped to the IP type, so the sender is a valid one and
    // the line being down is what drops the packet.
    EXPECT_FALSE(p->processSend(&ip, s2(), nullptr, r2->getPortDispatcher(), &frame));
    EXPECT_TRUE(frame.isDropped());
    EXPECT_FALSE(p->processSend(&ip, s2(), nullptr, nullptr, nullptr)) << "no sender";
    net.time.runFor(6000);
    EXPECT_TRUE(s2()->isProtocolUp()) << "R1's next keepalive brings it back";
}

TEST_F(Hdlc, FramesLeaveInOrderAndTheQueueHoldsAtMostEleven)
{
    join();
    net.time.runFor(6000);
    ASSERT_TRUE(s1()->isProtocolUp());
    CHdlcProcess* p = hdlc(s1());
    CProcess* ipSide = r1->getPortDispatcher();
    // The first leaves at once; the rest wait behind it and none overtakes another.
    CSlarpData packet(5, true);
    EXPECT_TRUE(p->processSend(&packet, s1(), nullptr, ipSide, nullptr));
    // False here means only that the frame did not leave at once. Each one is still queued: one
    // being sent and ten waiting make eleven.
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(p->processSend(&packet, s1(), nullptr, ipSide, nullptr));
    EXPECT_EQ(p->getQueueSize(), 11u);
    // The return value is the same as for a queued frame, so only the unchanged queue length shows
    // the refusal.
    EXPECT_FALSE(p->processSend(&packet, s1(), nullptr, ipSide, nullptr));
    EXPECT_EQ(p->getQueueSize(), 11u) << "refused past the limit";
    net.time.runFor(5000);
    EXPECT_EQ(p->getQueueSize(), 0u);
}

TEST_F(Hdlc, ChangingTheEncapsulationKeepsTheKeepaliveSettingAndLinkDownResets)
{
    join();
    net.time.runFor(1000);
    keepAlive(s1())->setKeepAliveEnabled(false);
    CHdlcProcess* before = hdlc(s1());
    // To PPP and back to HDLC, so the setting has to survive two changes and pass through a
    // process of another kind.
    ASSERT_TRUE(r1->setSerialEncapsulation(s1(), 1));
    ASSERT_TRUE(r1->setSerialEncapsulation(s1(), 0));
    ASSERT_NE(hdlc(s1()), nullptr);
    EXPECT_FALSE(hdlc(s1())->isKeepAliveEnabled());
    (void)before;
    net.network.removeLink(cable);
    EXPECT_FALSE(s2()->isProtocolUp());
    // Losing the cable stops the process and leaves nothing queued, without any time passing.
    EXPECT_FALSE(hdlc(s2())->isRunning());
    EXPECT_EQ(hdlc(s2())->getQueueSize(), 0u);
}

TEST_F(Hdlc, TheRoutersHearEachOtherByNeighbourDiscoveryOverHdlcAndPpp)
{
    auto* lnq1 = dynamic_cast<Lnq::CLnqProcess*>(r1->getLnq());
    auto* lnq2 = dynamic_cast<Lnq::CLnqProcess*>(r2->getLnq());
    ASSERT_NE(lnq1, nullptr);
    ASSERT_NE(lnq2, nullptr);
    // The mapping exists before the cable goes in, so discovery needs no link event to find its
    // way to the port.
    EXPECT_EQ(lnq1->getProcessForPort(s1()), s1()->getEncapsulationProcess());
    join();
    net.time.runFor(70000);
    // Each row pairs a listener with the name and address it should have heard, which are those of
    // the other router.
    for (const auto& [lnq, name, address] :
        { std::tuple { lnq1, "R2", "10.0.0.2" }, std::tuple { lnq2, "R1", "10.0.0.1" } }) {
        SCOPED_TRACE(name);
        ASSERT_EQ(lnq->getNeighborTable().getNeighborCount(), 1);
        const Lnq::CLnqNeighbor* heard = lnq->getNeighborTable().getNeighborAt(0);
        EXPECT_EQ(heard->getDeviceId(), name);
        EXPECT_EQ(heard->getRemotePortId(), "Serial2/0");
        EXPECT_EQ(heard->getCapabilities(), Lnq::CLnqCapability::kRouter);
        EXPECT_FALSE(heard->getPlatform().empty());
        ASSERT_EQ(heard->getAddressCount(), 1);
        EXPECT_EQ(heard->getAddressAt(0)->getAddress(), address);
    }

    // The mapping follows the encapsulation, and PPP carries the advertisements too: the entries heard over
    // HDLC would have aged out by the end.
    ASSERT_TRUE(r1->setSerialEncapsulation(s1(), Port::CSerialEncapsulation::ePpp));
    // Both ends have to change, since HDLC on one side and PPP on the other would not bring the
    // line up.
    ASSERT_TRUE(r2->setSerialEncapsulation(s2(), Port::CSerialEncapsulation::ePpp));
    // Discovery must now point at the PPP process; still holding the earlier HDLC one would fail
    // here.
    EXPECT_EQ(lnq1->getProcessForPort(s1()), s1()->getEncapsulationProcess());
    net.time.runFor(250000);
    ASSERT_TRUE(s1()->isProtocolUp());
    // Exactly one also means that hearing the same router over a new encapsulation did not add a
    // second entry.
    EXPECT_EQ(lnq1->getNeighborTable().getNeighborCount(), 1);
    EXPECT_EQ(lnq2->getNeighborTable().getNeighborCount(), 1);
}

} // namespace

} // namespace HdlcCases
