/*
 * Drives the CSMA/CD process of one side of a connected Ethernet pair and watches its queue,
 * attempt counter, back-off and recorded steps. A frame sent from the upper process enters the
 * queue and stays at its head until its transmission ends; on the other side the upper process
 * records what arrives. Collisions are produced by handing a jam signal straight to the process,
 * which counts an attempt and starts a back-off. Nothing moves until a test advances the pair's
 * clock, so the state between two steps can be checked exactly.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Ethernet.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "tests/engine/protocols/ethernet/EthernetPair.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace CsmaCdCases {

using namespace Ethernet;

namespace {

// The size is that of the payload. Ethernet adds 14 bytes of header and 4 of checksum, so 100
// arrives as 118 and 50 as 68, which lets a test tell frames apart on reception.
CEthernetIIHeader makeFrame(int size = 100)
{
    return CEthernetIIHeader(
        new ::Test::CSizedPdu(size), CMacAddress("0001.0001.0001"), CMacAddress("FFFF.FFFF.FFFF"), 0x0800, 0);
}

// Collects the names of the steps in the order they were recorded. Different nodes can share a
// name, so tests that care which node it was also compare node addresses.
std::vector<std::string> stepNames(const Traffic::CFrameInstance* frame)
{
    std::vector<std::string> names;
    for (int i = 0; i < frame->getDecisionCount(); ++i)
        names.push_back(frame->getDecisionAt(i)->getNode()->getName());
    return names;
}

} // namespace

TEST(CsmaCd, WiringChecks)
{
    CCsmaCdProcess csma;
    try {
        // Neither neighbor is attached yet and the complaint is about the higher one, so that side
        // is checked first.
        csma.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Exception in CCsmaCdProcess::init() : higher process count is not equal to 1");
    }
    ::Test::CRecordingProcess above;
    // This one call also registers the higher process with csma, as the next init gets past the
    // first check.
    above.addLowerProcess(&csma);
    try {
        csma.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Exception in CCsmaCdProcess::init() : lower process count is not equal to 1");
    }
}

// Each block builds its own pair, so a change to cable, keepalive or bandwidth does not carry over
// to the next.
TEST(CsmaCd, TheLineProtocolNeedsACompatibleLink)
{
    {
        ::Test::CEthernetPair pair;
        EXPECT_TRUE(pair.portA->isProtocolUp());
        EXPECT_TRUE(pair.portB->isProtocolUp());
        EXPECT_TRUE(pair.csmaA->isLinkCompatible());
        // Keepalive off takes the link down, on brings it back.
        pair.csmaA->setKeepAliveEnabled(false);
        EXPECT_FALSE(pair.portA->isLinkUp());
        pair.csmaA->setKeepAliveEnabled(true);
        EXPECT_TRUE(pair.portA->isLinkUp());
        EXPECT_TRUE(pair.portA->isProtocolUp());
    }
    {
        // Two ports of one wiring class need a cross-over cable.
        ::Test::CEthernetPair pair(Link::CCopper::eStraightThrough);
        EXPECT_FALSE(pair.portA->isProtocolUp());
        EXPECT_FALSE(pair.csmaA->isLinkCompatible());
    }
    {
        ::Test::CEthernetPair pair;
        // Only one end changes its bandwidth, and the other end must notice the mismatch.
        pair.portB->setBandwidth(10000);
        EXPECT_FALSE(pair.csmaA->isLinkCompatible());
    }
}

// The parameter is the simulation mode: false runs in real time, true records events.
class CsmaCdModes : public ::testing::TestWithParam<bool>
{
};

TEST_P(CsmaCdModes, AFrameSentWhileThePortIsBusyIsBufferedAndGoesOutNext)
{
    const bool simulationMode = GetParam();
    ::Test::CEthernetPair pair;
    pair.simulation.setSimulationMode(simulationMode);
    CEthernetIIHeader first = makeFrame();
    CEthernetIIHeader second = makeFrame(50);
    Traffic::CFrameInstance* firstEvent = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
    Traffic::CFrameInstance* secondEvent = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
    EXPECT_TRUE(pair.upperA->send(&first, firstEvent));
    // The first transmission already counts as attempt 1.
    EXPECT_EQ(pair.csmaA->getAttemptCount(), 1u);
    // False here means that the frame did not go out at once, not that it was lost: it waits in
    // the buffer.
    EXPECT_FALSE(pair.upperA->send(&second, secondEvent));
    EXPECT_EQ(stepNames(secondEvent), (std::vector<std::string> { "CCsmaCdProcess_buffer_frame" }));
    EXPECT_TRUE(secondEvent->isBuffered());
    // The frame being sent still counts, as it leaves the queue only when its transmission is
    // over.
    EXPECT_EQ(pair.csmaA->getQueueSize(), 2u);
    // Both events are closed before the clock runs, so the queue must hold references of its own
    // for the records to last until the frames leave.
    Traffic::closeOwnEvent(firstEvent);
    Traffic::closeOwnEvent(secondEvent);

    pair.time.runFor(1000);
    ASSERT_EQ(pair.upperB->receptions.size(), 2u);
    // The sizes 118 and 68 prove that the frames arrived in the order they were sent.
    EXPECT_EQ(::Test::sizeOf(pair.upperB->receptions[0].signal.get()), 118);
    EXPECT_EQ(::Test::sizeOf(pair.upperB->receptions[1].signal.get()), 68);
    EXPECT_NE(pair.upperB->receptions[1].frame, nullptr);
    EXPECT_EQ(pair.csmaA->getQueueSize(), 0u);
    EXPECT_EQ(pair.csmaA->getAttemptCount(), 0u);
    if (simulationMode) {
        // The buffered frame left with an event of its own that took it out of the buffer.
        int takenOut = 0;
        for (Traffic::CEvent* event : pair.simulation.getAllEvents()) {
            auto* instance = dynamic_cast<Traffic::CFrameInstance*>(event);
            // The decision count is tested first because an event without steps has no decision at
            // index 0. Nodes are compared by address, which is exact where names may repeat.
            if (instance && instance->getDecisionCount() > 0
                && instance->getDecisionAt(0)->getNode() == &Catalogue::Ethernet::CCsmaCdProcess_send_frame)
                ++takenOut;
        }
        EXPECT_EQ(takenOut, 1);
    } else {
        // Every reference the queue held has been given back: no record outlives its frames.
        EXPECT_EQ(pair.simulation.getRegisteredFrameInstanceCount(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RealTimeAndSimulation, CsmaCdModes, ::testing::Values(false, true));

TEST(CsmaCd, ADownLineProtocolDropsBothWays)
{
    ::Test::CEthernetPair pair(Link::CCopper::eStraightThrough);
    // The wrong cable keeps the line protocol down, so sending and receiving must both refuse the
    // frame and leave a step on the event.
    CEthernetIIHeader frame = makeFrame();
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
    EXPECT_FALSE(pair.upperA->send(&frame, event));
    EXPECT_FALSE(pair.csmaA->processReceive(&frame, pair.portA, nullptr, pair.portA, event));
    EXPECT_EQ(stepNames(event),
        (std::vector<std::string> { "CCsmaCdProcess_port_down", "CCsmaCdProcess_port_down" }));
    // Both steps have the same name; only the node shows whether the frame was dropped on its way
    // out or in.
    EXPECT_EQ(event->getDecisionAt(0)->getNode(), &Catalogue::Ethernet::CCsmaCdProcess_port_down_out);
    EXPECT_EQ(event->getDecisionAt(1)->getNode(), &Catalogue::Ethernet::CCsmaCdProcess_port_down_in);
    EXPECT_TRUE(event->isDropped());
    Traffic::closeOwnEvent(event);
    EXPECT_EQ(pair.csmaA->getQueueSize(), 0u);
}

TEST(CsmaCd, TheQueueRefusesThe102ndFrameWithoutAStep)
{
    ::Test::CEthernetPair pair;
    CEthernetIIHeader frame = makeFrame();
    // The clock stands still, so no frame leaves: one is in transmission and 100 wait behind it,
    // which fills the queue.
    for (int i = 0; i < 101; ++i)
        pair.upperA->send(&frame);
    EXPECT_EQ(pair.csmaA->getQueueSize(), 101u);
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
    // A full queue also returns false, as buffering does. The difference is that no step is added
    // and the queue size stays the same.
    EXPECT_FALSE(pair.upperA->send(&frame, event));
    EXPECT_EQ(event->getDecisionCount(), 0);
    Traffic::closeOwnEvent(event);
    EXPECT_EQ(pair.csmaA->getQueueSize(), 101u);
}

TEST(CsmaCd, AJamWithAnEmptyQueueOnlyAddsItsStep)
{
    ::Test::CEthernetPair pair;
    CJamSignal jam;
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
    // With no frame at the head there is nothing to retry, so no back-off starts, and the jam is
    // not passed up to the higher process.
    EXPECT_TRUE(pair.csmaA->processReceive(&jam, pair.portA, nullptr, pair.portA, event));
    EXPECT_EQ(stepNames(event), (std::vector<std::string> { "CCsmaCdProcess_receive_collided_frame" }));
    EXPECT_TRUE(event->isDropped());
    Traffic::closeOwnEvent(event);
    EXPECT_FALSE(pair.csmaA->isBackingOff());
    EXPECT_EQ(pair.upperA->receptions.size(), 0u);
}

TEST(CsmaCd, BackOffDelaysFollowTheFormulaInSixtyFourBits)
{
    // The delay is r * 2^n / 32768, rounded down: 32767 * 4 / 32768 is just below 4 and gives 3,
    // while 16384 * 4 / 32768 is exactly 2.
    EXPECT_EQ(CCsmaCdProcess::backOffDelay(2, 32767), 3u);
    EXPECT_EQ(CCsmaCdProcess::backOffDelay(2, 0), 0u);
    EXPECT_EQ(CCsmaCdProcess::backOffDelay(2, 16384), 2u);
    EXPECT_EQ(CCsmaCdProcess::backOffDelay(10, 32767), 1023u);
    // The sixteenth back-off of a frame (attempt 17): 32767 * 2^17 / 32768.
    EXPECT_EQ(CCsmaCdProcess::backOffDelay(17, 32767), 131068u);
    // The exponent is the attempt number, and 17 is the highest that a back-off can reach.
    for (std::uint32_t n = 1; n <= 17; ++n) {
        for (int r : { 0, 1, 12345, 32767 }) {
            const std::uint64_t expected = (static_cast<std::uint64_t>(r) * (std::uint64_t(1) << n)) / 32768;
            EXPECT_EQ(CCsmaCdProcess::backOffDelay(n, r), expected) << n << " " << r;
            // A draw is at most 32767, less than the divisor, so the delay stays below 2^n.
            EXPECT_LT(CCsmaCdProcess::backOffDelay(n, r), std::uint64_t(1) << n);
        }
    }
}

namespace {

// Seventeen collisions on the frame at the head: sixteen back-offs, then the frame leaves the queue.
void expectSixteenBackOffs(::Test::CEthernetPair& pair, std::size_t queuedBefore)
{
    // Expects the head frame to be on attempt 1 and queuedBefore to count that frame too.
    CJamSignal jam;
    // Each jam raises the attempt by one, from 2 after the first collision to 17 after the
    // sixteenth. The clock is not advanced in between, so a jam that arrives during a back-off
    // counts as well.
    for (int collision = 1; collision <= 16; ++collision) {
        SCOPED_TRACE(collision);
        Traffic::CFrameInstance* event = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
        EXPECT_TRUE(pair.csmaA->processReceive(&jam, pair.portA, nullptr, pair.portA, event));
        EXPECT_EQ(stepNames(event),
            (std::vector<std::string> { "CCsmaCdProcess_receive_collided_frame", "CCsmaCdProcess_back_off" }));
        Traffic::closeOwnEvent(event);
        EXPECT_EQ(pair.csmaA->getAttemptCount(), static_cast<std::uint32_t>(collision + 1));
        EXPECT_TRUE(pair.csmaA->isBackingOff());
    }
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(pair.deviceA, Traffic::eIcmpTraffic, 0);
    // The seventeenth jam gives up on the frame: the call returns false, the attempt counter goes
    // back to 0 and the queue shrinks by one.
    EXPECT_FALSE(pair.csmaA->processReceive(&jam, pair.portA, nullptr, pair.portA, event));
    EXPECT_EQ(stepNames(event),
        (std::vector<std::string> {
            "CCsmaCdProcess_receive_collided_frame", "CCsmaCdProcess_drop_frame_from_buffer" }));
    Traffic::closeOwnEvent(event);
    EXPECT_EQ(pair.csmaA->getAttemptCount(), 0u);
    EXPECT_EQ(pair.csmaA->getQueueSize(), queuedBefore - 1);
}

} // namespace

TEST(CsmaCd, SeventeenCollisionsOfAFrameSentAtOnce)
{
    ::Test::CEthernetPair pair;
    CEthernetIIHeader frame = makeFrame();
    pair.upperA->send(&frame);
    // The helper relies on this starting value, since it expects attempt 2 after its first jam.
    EXPECT_EQ(pair.csmaA->getAttemptCount(), 1u);
    expectSixteenBackOffs(pair, 1);
}

TEST(CsmaCd, AFrameThatComesToTheHeadFromTheQueueStartsAtAttemptOne)
{
    ::Test::CEthernetPair pair;
    CEthernetIIHeader frame = makeFrame();
    pair.upperA->send(&frame);
    pair.upperA->send(&frame);
    // The first transmission ends; the buffered frame is taken out and sent.
    ASSERT_TRUE(pair.time.runUntilDone([&] { return pair.csmaA->getQueueSize() == 1; }, 1000));
    EXPECT_TRUE(pair.portA->isSending());
    // The counter must start over for the new head; a value left from the first frame would
    // shorten its series of back-offs.
    EXPECT_EQ(pair.csmaA->getAttemptCount(), 1u);
    expectSixteenBackOffs(pair, 1);
}

TEST(CsmaCd, ACollisionKeepsTheFrameAndTheBackOffSendsItAgain)
{
    ::Test::CEthernetPair pair;
    CEthernetIIHeader frame = makeFrame();
    pair.upperA->send(&frame);
    // The flag marks the running transmission as collided. Without it, the end of the transmission
    // would take the frame out of the queue and leave nothing to resend.
    pair.csmaA->setCollisionDetected();
    CJamSignal jam;
    pair.csmaA->processReceive(&jam, pair.portA, nullptr, pair.portA, nullptr);
    EXPECT_TRUE(pair.csmaA->isBackingOff());
    // The end of the collided transmission keeps the frame at the head.
    ASSERT_TRUE(pair.time.runUntilDone([&] { return !pair.portA->isSending(); }, 1000));
    EXPECT_EQ(pair.csmaA->getQueueSize(), 1u);
    // The flag is used up by the end of that transmission, so it cannot make the resend count as
    // collided too.
    EXPECT_FALSE(pair.csmaA->isCollisionFlagSet());
    // The back-off (at most 3 ms plus up to 4 ms of jitter) sends it again; then it leaves the queue.
    pair.time.runFor(1000);
    EXPECT_EQ(pair.csmaA->getQueueSize(), 0u);
    // The collision is only signalled to the sender, so the other side receives the first
    // transmission as well as the resend.
    EXPECT_EQ(pair.upperB->receptions.size(), 2u);
}

TEST(CsmaCd, EachBackOffWaitsTheDelayOfItsOwnDraw)
{
    // On attempt 2 a draw r waits r * 4 / 32768 ms of back-off plus the timer's jitter of 5 * r / 32768 ms:
    // both come from the same fixed draw.
    for (const auto& [draw, wait] : { std::pair { 32767, 7 }, std::pair { 0, 0 }, std::pair { 16384, 4 } }) {
        SCOPED_TRACE(draw);
        ::Test::CEthernetPair pair;
        // The init-capture is needed because draw is a structured binding, which a C++17 lambda
        // cannot capture by name.
        Util::CScopedRandomSource fixed([draw = draw] { return draw; });
        CEthernetIIHeader frame = makeFrame();
        pair.upperA->send(&frame);
        // A collision during the first transmission: the back-off of attempt 2 is drawn now.
        pair.csmaA->setCollisionDetected();
        CJamSignal jam;
        pair.csmaA->processReceive(&jam, pair.portA, nullptr, pair.portA, nullptr);
        pair.time.runFor(0); // what is due now fires
        int waited = 0;
        // Steps of 1 ms make the counter a time in milliseconds, and the limit of 100 ends the
        // loop if the back-off does not.
        while (pair.csmaA->isBackingOff() && waited < 100) {
            pair.time.runFor(1);
            ++waited;
        }
        EXPECT_EQ(waited, wait);
    }
}

TEST(CsmaCd, ABackOffThatRunsOutBeforeTheCollidedTransmissionEndsResendsAtItsEnd)
{
    // The collided frame takes 2 ms to go out. A draw of 0 backs off 0 ms with no jitter, so the back-off
    // runs out while the port still sends; one of 32767 waits 3 + 4 ms, after the transmission.
    const struct
    {
        int draw;
        // With draw 0 the resend starts when the collided transmission ends: 2 + 2 = 4 ms. With
        // 32767 it starts after the back-off: 7 + 2 = 9 ms.
        std::uint64_t done; // when the resend has gone out, from the first send
    } rows[] = { { 0, 4 }, { 32767, 9 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.draw);
        ::Test::CEthernetPair pair;
        Util::CScopedRandomSource fixed([draw = row.draw] { return draw; });
        // Taken before the first send, so the measured time includes the collided transmission.
        const std::uint64_t start = pair.time.now();
        CEthernetIIHeader frame = makeFrame();
        pair.upperA->send(&frame);
        pair.csmaA->setCollisionDetected();
        CJamSignal jam;
        pair.csmaA->processReceive(&jam, pair.portA, nullptr, pair.portA, nullptr);
        pair.time.runFor(0);
        EXPECT_TRUE(pair.portA->isSending());
        // At time 0 a draw of 0 has already used up its back-off while the port is busy, so the
        // resend has to be triggered by the end of the transmission.
        EXPECT_EQ(pair.csmaA->isBackingOff(), row.draw != 0);
        ASSERT_TRUE(pair.time.runUntilDone([&] { return pair.csmaA->getQueueSize() == 0; }, 1000));
        EXPECT_EQ(pair.time.now() - start, row.done);
        EXPECT_EQ(pair.csmaA->getAttemptCount(), 0u);
        EXPECT_EQ(pair.upperB->receptions.size(), 2u);
    }
}

TEST(CsmaCd, LinkDownEmptiesTheQueue)
{
    ::Test::CEthernetPair pair;
    CEthernetIIHeader frame = makeFrame();
    // One frame is in transmission and one waits; losing the link must clear both.
    pair.upperA->send(&frame);
    pair.upperA->send(&frame);
    // Switching off the far port takes the link down for this side too.
    pair.portB->setPower(false);
    EXPECT_EQ(pair.csmaA->getQueueSize(), 0u);
    EXPECT_FALSE(pair.portA->isProtocolUp());
    pair.portB->setPower(true);
    EXPECT_TRUE(pair.portA->isProtocolUp());
}

} // namespace CsmaCdCases
