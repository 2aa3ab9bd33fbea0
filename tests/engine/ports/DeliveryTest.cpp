/*
 * Sends frames over a cable between two simulated devices and checks when they arrive, which
 * events the processes above the ports hear, and what becomes of a frame when a port, device or
 * link goes away. A send from `upperA` passes through `portA` onto the cable, waits there as
 * pending deliveries, and ends as a reception recorded by `upperB`. Ordinary frames move only
 * while the test advances `net.time`, so each check depends on how far the clock has run. Repeated
 * signals are the exception and arrive within the send call.
 */
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortServices.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace DeliveryCases {

namespace {

using ::Test::CSizedPdu;
using ::Test::CTwoDevices;

// The times, in simulated ms, at which a recording process heard events of one kind.
std::vector<std::uint64_t> timesOf(const ::Test::CRecordingProcess& process, int kind)
{
    std::vector<std::uint64_t> times;
    for (const ::Test::CEventRecord& event : process.events) {
        if (event.kind == kind)
            times.push_back(event.time);
    }
    return times;
}

std::vector<std::uint64_t> receptionTimes(const ::Test::CRecordingProcess& process)
{
    // Reads the signals passed up, not the reception events, so a frame that ended without being
    // handed over does not appear here.
    std::vector<std::uint64_t> times;
    for (const ::Test::CReception& reception : process.receptions)
        times.push_back(reception.time);
    return times;
}

TEST(Delivery, TakesTheTransmissionTimePlusThePropagationDelay)
{
    const struct
    {
        std::uint32_t bandwidth; // kbit/s, both ends
        int size; // bytes
        double length; // metres
        // Both expected times count from the moment of sending. They differ by the propagation
        // time alone: 1000000 m gives 14 - 9 = 5 ms.
        std::uint64_t transmissionOver; // at the sender
        std::uint64_t arrival; // at the far end
    } rows[] = {
        { 100000, 64, 0, 2, 2 }, // 512 bits take 0 ms on Fast Ethernet: the processing delay alone
        { 100000, 1500, 0, 2, 2 }, { 1544, 1500, 0, 9, 9 }, // 12000 / 1544 = 7, plus 2
        { 1544, 1500, 1000000, 9, 14 }, // 5 ms on the wire
        { 10000, 1250, 400000, 3, 5 }, // 10000 / 10000 = 1, plus 2; 2 ms on the wire
        { 0, 1500, 0, 2, 2 }, // a zero bandwidth adds nothing instead of dividing by it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
            << row.bandwidth << " kbit/s, " << row.size << " bytes, " << row.length << " m");
        CTwoDevices net;
        net.portA->setBandwidth(row.bandwidth);
        net.portB->setBandwidth(row.bandwidth);
        net.cable->setLength(row.length);
        // A port without line protocol drops what it is given, so the row would prove nothing if
        // the bandwidth changes had brought the protocol down.
        ASSERT_TRUE(net.portA->isProtocolUp());
        // The clock starts at 0, so the send below happens at 1000, the base of the expected
        // times. Clearing afterwards leaves only the events of this one frame.
        net.time.runFor(1000);
        net.upperA->clear();
        net.upperB->clear();

        CSizedPdu frame(row.size);
        ASSERT_TRUE(net.upperA->send(&frame));
        EXPECT_TRUE(net.portA->isSending());
        net.time.runFor(100);

        // Comparing the whole list also proves that the event was raised exactly once.
        EXPECT_EQ(timesOf(*net.upperA, Port::eTransmissionOver),
            std::vector<std::uint64_t> { 1000 + row.transmissionOver });
        ASSERT_EQ(net.upperB->receptions.size(), 1u);
        EXPECT_EQ(net.upperB->receptions[0].time, 1000 + row.arrival);
        EXPECT_EQ(net.upperB->receptions[0].port, net.portB);
        EXPECT_EQ(net.upperB->receptions[0].signal->getClassName(), "CSizedPdu");
        EXPECT_NE(net.upperB->receptions[0].param, nullptr) << "the delivery record comes up as parameter";
        EXPECT_EQ(
            timesOf(*net.upperB, Port::eReceptionOver), std::vector<std::uint64_t> { 1000 + row.arrival });
        EXPECT_FALSE(net.portA->isSending());
        EXPECT_FALSE(net.portB->isReceiving());
        EXPECT_EQ(net.cable->getPendingDeliveryCount(), 0);
    }
}

// A frame with a mark the receiving layer sets, as layers change what they are given.
class CMarkedPdu : public Traffic::CPdu
{
public:
    // Copies the mark too, so a receiver's copy starts from the sender's value and then goes its
    // own way.
    CMarkedPdu* clone() const override { return new CMarkedPdu(*this); }
    int getSize() const override { return 64; }
    int mark = 0;
};

// A sender that keeps its frame for a resend shares it with the cable instead of copying it. While it still
// keeps it when the frame arrives, the receiver works on a copy of its own; once it has let go, the frame
// arrives whole all the same.
TEST(Delivery, AFrameTheSenderSharesReachesTheReceiverWithoutChangingTheKeptOne)
{
    for (const bool kept : { true, false }) {
        SCOPED_TRACE(kept ? "kept by the sender" : "let go after sending");
        CTwoDevices net;
        // Writes into the received frame. If the receiver were handed the kept object itself, the
        // 2 would show up in `frame->mark`.
        net.upperB->onReceive = [](Traffic::CSignal* signal) { static_cast<CMarkedPdu*>(signal)->mark = 2; };
        auto frame = std::make_shared<CMarkedPdu>();
        frame->mark = 1;
        std::shared_ptr<Traffic::CSignal> shared = frame;
        ASSERT_TRUE(net.portA->sendShared(shared, nullptr));
        // Gives up the test's second reference, so that `frame` is the test's only remaining hold
        // on the object.
        shared.reset();
        // Must be taken before `frame` is reset, since an empty pointer leaves nothing to watch.
        std::weak_ptr<CMarkedPdu> watched = frame;
        if (!kept)
            frame.reset();
        net.time.runFor(100);

        ASSERT_EQ(net.upperB->receptions.size(), 1u);
        EXPECT_EQ(static_cast<const CMarkedPdu*>(net.upperB->receptions[0].signal.get())->mark, 2);
        if (kept) {
            EXPECT_EQ(frame->mark, 1) << "the receiver changed the sender's frame";
        }
        // When the sender let go, this also shows that the recorded reception holds a different
        // object from the one sent.
        EXPECT_EQ(watched.expired(), !kept) << "the cable keeps nothing once the frame is received";
        EXPECT_EQ(net.cable->getPendingDeliveryCount(), 0);
    }
}

TEST(Delivery, ProcessingDelayOfTheSendingDeviceCounts)
{
    // With 4 ms passed here, the 64-byte frame arrives at 4 instead of the 2 seen with the
    // fixture's default devices.
    CTwoDevices net(Device::ePc, Device::ePc, 4);
    CSizedPdu frame(64);
    ASSERT_TRUE(net.upperA->send(&frame));
    net.time.runFor(100);
    EXPECT_EQ(receptionTimes(*net.upperB), std::vector<std::uint64_t> { 4 });
}

TEST(Delivery, NoFrameIsLostWhenTheWireIsLongerThanTheFrame)
{
    CTwoDevices net;
    net.cable->setLength(2000000); // 10 ms on the wire, 2 ms to send
    // The sizes differ by one byte so that the receptions can be told apart and their order
    // checked.
    CSizedPdu first(64);
    CSizedPdu second(65);
    ASSERT_TRUE(net.upperA->send(&first));
    // The refused frame is not queued: exactly two receptions follow, one for each accepted send.
    EXPECT_FALSE(net.upperA->send(&second)) << "still sending";
    net.time.runUntil(2);
    ASSERT_EQ(timesOf(*net.upperA, Port::eTransmissionOver), std::vector<std::uint64_t> { 2 });
    ASSERT_TRUE(net.upperA->send(&second)) << "free again at the end of transmission";
    net.time.runFor(100);

    // The first frame is sent from 0 to 2 and arrives at 2 + 10 = 12. The second is sent from 2 to
    // 4 and arrives at 14, so both are on the wire between 4 and 12.
    ASSERT_EQ(receptionTimes(*net.upperB), (std::vector<std::uint64_t> { 12, 14 }));
    EXPECT_EQ(static_cast<const Traffic::CPdu*>(net.upperB->receptions[0].signal.get())->getSize(), 64);
    EXPECT_EQ(static_cast<const Traffic::CPdu*>(net.upperB->receptions[1].signal.get())->getSize(), 65);
}

TEST(Delivery, AFrameReachingAPortThatWentDownIsDropped)
{
    CTwoDevices net;
    net.cable->setLength(1000000);
    CSizedPdu frame(64);
    ASSERT_TRUE(net.upperA->send(&frame));
    // At 1 ms the frame is still being sent, well before its arrival at 2 + 5 = 7.
    net.time.runUntil(1);
    net.deviceB->setPower(false);
    net.time.runFor(100);
    EXPECT_TRUE(net.upperB->receptions.empty());
    EXPECT_EQ(net.cable->getPendingDeliveryCount(), 0);

    // A reception that the link change cuts off after it began.
    net.deviceB->setPower(true);
    net.time.runFor(10);
    ASSERT_TRUE(net.upperA->send(&frame));
    // The front of the frame reaches the far port after the 5 ms on the wire, while its end needs
    // 7. At 5 the reception has therefore begun but is not complete.
    net.time.runUntil(net.time.now() + 5);
    ASSERT_TRUE(net.portB->isReceiving());
    net.portB->setPower(false);
    EXPECT_FALSE(net.portB->isReceiving());
    net.time.runFor(100);
    EXPECT_TRUE(net.upperB->receptions.empty());
}

TEST(Delivery, AHalfDuplexPortWaitsForTheMediumAFullDuplexOneDoesNot)
{
    for (const bool full : { false, true }) {
        SCOPED_TRACE(full ? "full duplex" : "half duplex");
        CTwoDevices net;
        net.portA->setFullDuplex(full);
        net.portB->setFullDuplex(full);
        // Both ends were given the same duplex setting, because a mismatch would leave no line
        // protocol.
        ASSERT_TRUE(net.portB->isProtocolUp());
        net.cable->setLength(1000000);
        CSizedPdu frame(64);
        ASSERT_TRUE(net.upperA->send(&frame));
        net.time.runUntil(net.time.now() + 5);
        ASSERT_TRUE(net.portB->isReceiving());
        // A finished sending at 2, but B is still receiving at 5. That blocks a half-duplex port
        // and leaves a full-duplex one free.
        EXPECT_EQ(net.portB->isReadyToSend(), full);
        EXPECT_EQ(net.upperB->send(&frame), full);
        net.time.runFor(100);
        // In half duplex the refused send is not retried by the port, so A hears nothing even
        // after the medium is free.
        EXPECT_EQ(net.upperA->receptions.size(), full ? 1u : 0u);
        EXPECT_EQ(net.upperB->receptions.size(), 1u);
        EXPECT_EQ(timesOf(*net.upperB, Port::eReceptionOver).size(), 1u) << "the medium may be free";
    }
}

TEST(Delivery, APortWithoutLineProtocolDropsTheFrameAndSaysItIsFree)
{
    // Router copper ports are up whatever the far end; a duplex mismatch leaves no line protocol.
    CTwoDevices net(Device::eRouter, Device::eRouter);
    net.upperA->setAnswersLinkUp(false);
    net.portA->setFullDuplex(true);
    ASSERT_TRUE(net.portA->isLinkUp());
    ASSERT_FALSE(net.portA->isProtocolPossible());
    // Drops the events of the duplex change, so the list checked below holds just what the send
    // raises.
    net.upperA->clear();
    CSizedPdu frame(64);
    EXPECT_FALSE(net.upperA->send(&frame));
    // Raised although the send failed, so a process that waits for the port to become free is not
    // left waiting.
    EXPECT_EQ(net.upperA->eventKinds(), std::vector<int> { Port::eTransmissionOver });
    EXPECT_FALSE(net.portA->isSending());
    EXPECT_EQ(net.cable->getPendingDeliveryCount(), 0);
}

TEST(Delivery, NothingReachesADeviceThatWasDeletedMidFrame)
{
    CTwoDevices net;
    net.cable->setLength(1000000);
    CSizedPdu frame(64);
    ASSERT_TRUE(net.upperA->send(&frame));
    // Accepted because nothing from A has reached B yet at this moment.
    ASSERT_TRUE(net.upperB->send(&frame));
    net.time.runUntil(3);
    // Two frames are under way, one in each direction, and each has two deliveries outstanding at
    // 3 ms.
    ASSERT_EQ(net.cable->getPendingDeliveryCount(), 4);
    // Takes the cable away with the device, so the frame heading for the surviving device A is
    // lost as well.
    net.network.removeDevice(net.deviceB);
    EXPECT_EQ(net.network.getNumberOfLinks(), 0u);
    EXPECT_EQ(net.portA->getLink(), nullptr);
    net.time.runFor(100);
    EXPECT_TRUE(net.upperA->receptions.empty());
    EXPECT_TRUE(net.upperB->receptions.empty());
}

// What a hub repeats raw.
class CRawSignal : public Traffic::CSignal, public Port::CRepeatedSignal
{
public:
    CRawSignal* clone() const override { return new CRawSignal(*this); }
};

TEST(Delivery, RepeatedSignalsGoStraightToTheFarProcess)
{
    CTwoDevices net;
    net.cable->setLength(1000000);
    net.time.runFor(50);
    CRawSignal signal;
    EXPECT_TRUE(net.upperA->send(&signal));
    // Checked without advancing the clock: the signal arrives inside the send call, in spite of
    // the 1000000 m cable, and occupies neither the port nor the wire.
    ASSERT_EQ(net.upperB->receptions.size(), 1u);
    EXPECT_EQ(net.upperB->receptions[0].time, 50u);
    EXPECT_FALSE(net.portA->isSending());
    EXPECT_EQ(net.cable->getPendingDeliveryCount(), 0);

    net.portB->setPower(false);
    EXPECT_FALSE(net.upperA->send(&signal)) << "not on a link that is down";
}

} // namespace

} // namespace DeliveryCases
