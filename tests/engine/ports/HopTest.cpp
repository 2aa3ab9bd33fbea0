/*
 * Checks the record kept for a frame on each hop: its steps, ports, times and collision marks. A
 * test opens a frame instance for the sender, sends with it and then closes its own hold, while
 * the cable carries a further instance for the far port. In real-time mode that hop is gone once
 * the receiving call returns. In simulation mode it waits among the pending events and then stays
 * in the list of all events. The recording process therefore notes a hop's values during
 * reception, where tests can still read them later.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortServices.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <vector>

namespace HopCases {

namespace {

using ::Test::CRecordingProcess;
using ::Test::CSizedPdu;
using ::Test::CTwoDevices;

using Steps = std::vector<std::string>;

// The medium access above a half-duplex Ethernet port, as far as collisions go.
class CSensingProcess : public CRecordingProcess, public Port::CCollisionSensing
{
public:
    void setCollisionDetected() override { ++detected; }
    // Not reset by `clear()`, which belongs to the base class, so it counts over the whole test.
    int detected = 0;
};

// Puts `process` above the port in place of the fixture's recording process.
void replaceUpper(CRecordingProcess& old, CProcess& process, Port::CPort* port)
{
    // Detaches the old process first, so the port ends up with just the new one above it, and that
    // one gets the receptions and collision notices.
    old.removeLowerProcess(port);
    process.addLowerProcess(port);
}

TEST(Hop, RealTimeModeRecordsEachHopAndDeletesItAtOnce)
{
    CTwoDevices net;
    net.cable->setLength(1000000); // 5 ms on the wire
    // Puts the send at 100 ms, so the arrival time (107) and the hop's own delay (7) are different
    // numbers and cannot be confused.
    net.time.runFor(100);
    CSizedPdu pdu(1500);
    Traffic::CFrameInstance* frame = net.openEvent(net.deviceA);
    ASSERT_TRUE(net.upperA->send(&pdu, frame));

    // The sending step is recorded within the send call, before the clock moves.
    ASSERT_EQ(frame->getDecisionCount(), 1);
    EXPECT_EQ(frame->getDecisionAt(0)->getNode()->getName(), "CPort_send");
    EXPECT_EQ(frame->getDecisionAt(0)->getText(), "FastEthernet0 sends out the frame.");
    EXPECT_TRUE(frame->isForwarded());
    ASSERT_NE(frame->getOutboundPdu(), nullptr);
    EXPECT_EQ(static_cast<Traffic::CPdu*>(frame->getOutboundPdu())->getSize(), 1500);
    ASSERT_EQ(frame->getOutgoingPortCount(), 1);
    EXPECT_EQ(frame->getOutgoingPortAt(0), net.portA);
    EXPECT_EQ(frame->getLinkedDevices(), std::vector<Device::CDeviceBase*> { net.deviceB });
    // Ends the test's hold on the sender's record. In real-time mode this removes it, which is why
    // the count below sees just the hop.
    Traffic::closeOwnEvent(frame);
    EXPECT_EQ(net.simulation.getRegisteredFrameInstanceCount(), 1) << "only the hop on the wire is left";

    net.time.runFor(100);
    ASSERT_EQ(net.upperB->receptions.size(), 1u);
    // These values were noted while the hop was being received. The record itself no longer exists
    // here, so `hop.frame` is compared with null and must not be followed.
    const ::Test::CReception& hop = net.upperB->receptions[0];
    EXPECT_EQ(hop.time, 107u) << "2 ms to send and 5 on the wire";
    ASSERT_NE(hop.frame, nullptr);
    EXPECT_EQ(hop.frameDelay, 7u);
    EXPECT_EQ(hop.frameDevice, net.deviceB);
    EXPECT_EQ(hop.framePreviousDevice, net.deviceA);
    EXPECT_EQ(hop.framePort, net.portB);
    EXPECT_EQ(hop.frameSteps, Steps { "CPort_receive" });
    EXPECT_EQ(hop.frameTexts, std::vector<QString> { "FastEthernet0 receives the frame." });
    EXPECT_EQ(net.simulation.getRegisteredFrameInstanceCount(), 0)
        << "deleted once its receive call returned";
    EXPECT_TRUE(net.simulation.getAllEvents().isEmpty());
}

TEST(Hop, SimulationModeKeepsEveryHopAsAnEventAtItsArrivalTime)
{
    const struct
    {
        bool constantDelay;
        double length;
        // With 1000000 m the wire adds 5 ms in either mode: 1 + 5 = 6 for constant delay and 9 + 5
        // = 14 for computed delay.
        std::uint32_t eventTime; // ms since simulation mode began
    } rows[] = {
        { true, 0, 1 }, // every PDU takes 1 ms
        { true, 1000000, 6 },
        { false, 0, 9 }, // 1500 bytes on 1544 kbit/s: 7 ms, plus the device's 2
        { false, 1000000, 14 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
            << (row.constantDelay ? "constant delay, " : "computed delay, ") << row.length);
        CTwoDevices net;
        // A slow link makes the computed delay of 9 ms stand out from the constant 1 ms.
        net.portA->setBandwidth(1544);
        net.portB->setBandwidth(1544);
        net.cable->setLength(row.length);
        net.simulation.setConstantDelay(row.constantDelay);
        net.setSimulationMode(true);
        // Event times count from the start of simulation mode while reception times are on the
        // simulated clock, so the two are compared by adding this offset.
        const std::uint64_t start = net.simulation.getStartTime();

        CSizedPdu pdu(1500);
        Traffic::CFrameInstance* frame = net.openEvent(net.deviceA);
        ASSERT_TRUE(net.upperA->send(&pdu, frame));
        Traffic::closeOwnEvent(frame);
        ASSERT_EQ(net.simulation.getPendingEvents().getCount(), 1) << "the hop is on the wire";
        // The hop carries its arrival time from the moment it is sent, before the clock has
        // advanced.
        EXPECT_EQ(net.simulation.getPendingEvents().getEventAt(0)->getTime(), row.eventTime);

        net.time.runFor(100);
        ASSERT_EQ(net.upperB->receptions.size(), 1u);
        EXPECT_EQ(net.upperB->receptions[0].time, start + row.eventTime);
        EXPECT_EQ(net.upperB->receptions[0].frameTime, row.eventTime);
        EXPECT_TRUE(net.simulation.getPendingEvents().isEmpty());
        const Traffic::CEventList& events = net.simulation.getAllEvents();
        ASSERT_EQ(events.getCount(), 2);
        // The sender's event comes first with time 0, as it was opened when simulation mode began.
        // The hop follows it.
        EXPECT_EQ(events.getEventAt(0), frame);
        EXPECT_EQ(events.getEventAt(0)->getTime(), 0u);
        auto* hop = dynamic_cast<Traffic::CFrameInstance*>(events.getEventAt(1));
        ASSERT_NE(hop, nullptr);
        // The hop can still be used after its reception here, unlike in real-time mode, because
        // the event list keeps it.
        EXPECT_EQ(hop, net.upperB->receptions[0].frame);
        EXPECT_EQ(hop->getTime(), row.eventTime);
        EXPECT_TRUE(hop->isDeleted()) << "handed back, kept for the list";
        EXPECT_EQ(hop->getUserTraffic(), frame->getUserTraffic());
    }
}

TEST(Hop, TcpAndTelnetFramesTakeNoTimeInRealTimeMode)
{
    const struct
    {
        int type;
        // A 64-byte frame takes 0 ms to transmit at the default speed, so the 2 is the processing
        // delay. TCP and Telnet frames skip even that.
        std::uint64_t arrival;
    } rows[] = { { Traffic::eTcpTraffic, 0 }, { Traffic::eTelnetTraffic, 0 }, { Traffic::eUdpTraffic, 2 },
        { Traffic::eIcmpTraffic, 2 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        CTwoDevices net;
        CSizedPdu pdu(64);
        Traffic::CFrameInstance* frame = net.openEvent(net.deviceA, row.type);
        ASSERT_TRUE(net.upperA->send(&pdu, frame));
        Traffic::closeOwnEvent(frame);
        net.time.runFor(100);
        ASSERT_EQ(net.upperB->receptions.size(), 1u);
        EXPECT_EQ(net.upperB->receptions[0].time, row.arrival);
    }
    // In simulation mode the constant delay wins.
    CTwoDevices net;
    net.setSimulationMode(true);
    CSizedPdu pdu(64);
    Traffic::CFrameInstance* frame = net.openEvent(net.deviceA, Traffic::eTelnetTraffic);
    // Asks the port for the time directly without sending. A result of 0 would mean the real-time
    // exemption for Telnet also applied in simulation mode.
    EXPECT_EQ(net.portA->getTransmissionTime(&pdu, frame), 1);
    Traffic::closeOwnEvent(frame);
}

TEST(Hop, ADroppedDeliveryLeavesTheWire)
{
    CTwoDevices net;
    net.setSimulationMode(true);
    net.cable->setLength(1000000);
    CSizedPdu pdu(64);
    Traffic::CFrameInstance* frame = net.openEvent(net.deviceA);
    ASSERT_TRUE(net.upperA->send(&pdu, frame));
    Traffic::closeOwnEvent(frame);
    ASSERT_EQ(net.simulation.getPendingEvents().getCount(), 1);
    // With 1 ms to send and 5 on the wire the hop is due at 6, so at 3 the frame is still
    // travelling when the port goes down.
    net.time.runFor(3);
    net.portB->setPower(false);
    net.time.runFor(100);
    EXPECT_TRUE(net.upperB->receptions.empty());
    EXPECT_TRUE(net.simulation.getPendingEvents().isEmpty())
        << "a frame that cannot arrive is not drawn on the wire";
    EXPECT_EQ(net.simulation.getAllEvents().getCount(), 1) << "only the sender's event";

    // The same for deliveries a deleted cable ends.
    net.portB->setPower(true);
    frame = net.openEvent(net.deviceA);
    ASSERT_TRUE(net.upperA->send(&pdu, frame));
    Traffic::closeOwnEvent(frame);
    ASSERT_EQ(net.simulation.getPendingEvents().getCount(), 1);
    // The clock is not advanced afterwards: removing the cable has to clear the pending hop by
    // itself.
    net.network.removeLink(net.cable);
    EXPECT_TRUE(net.simulation.getPendingEvents().isEmpty());
}

TEST(Hop, FramesMeetingOnAHalfDuplexWireCollide)
{
    CTwoDevices net;
    CSensingProcess sensingA;
    CSensingProcess sensingB;
    replaceUpper(*net.upperA, sensingA, net.portA);
    replaceUpper(*net.upperB, sensingB, net.portB);
    // 1500 bytes take 9 ms to send at this speed, while the other frame starts to arrive after 5.
    // The two overlap from 5 to 9.
    net.portA->setBandwidth(1544);
    net.portB->setBandwidth(1544);
    net.cable->setLength(1000000); // both frames are still being sent when the other begins to arrive
    // With the constant 1 ms, both ends would have finished sending before the other frame arrived
    // at 5, and nothing would collide.
    net.simulation.setConstantDelay(false);
    net.setSimulationMode(true);
    const std::uint64_t start = net.simulation.getStartTime();

    CSizedPdu pdu(1500);
    Traffic::CFrameInstance* fromA = net.openEvent(net.deviceA);
    Traffic::CFrameInstance* fromB = net.openEvent(net.deviceB);
    ASSERT_TRUE(sensingA.send(&pdu, fromA));
    // Accepted although the wire is half duplex, since A's frame, sent at the same instant, has
    // not reached B yet.
    ASSERT_TRUE(sensingB.send(&pdu, fromB));
    Traffic::closeOwnEvent(fromA);
    Traffic::closeOwnEvent(fromB);
    // Stops just as each frame reaches the other end, which is when both sides must have noticed
    // the collision.
    net.time.runUntil(start + 5);
    EXPECT_EQ(sensingA.detected, 1);
    EXPECT_EQ(sensingB.detected, 1);

    net.time.runFor(100);
    // The collided frame is still delivered, at 9 + 5 = 14, and carries the mark that tells the
    // process above it is damaged.
    ASSERT_EQ(sensingB.receptions.size(), 1u);
    EXPECT_TRUE(sensingB.receptions[0].frameCollided);
    EXPECT_EQ(sensingB.receptions[0].time, start + 14);

    // Full duplex: no collision.
    net.portA->setFullDuplex(true);
    net.portB->setFullDuplex(true);
    ASSERT_TRUE(net.portA->isProtocolUp());
    sensingA.clear();
    fromA = net.openEvent(net.deviceA);
    fromB = net.openEvent(net.deviceB);
    ASSERT_TRUE(sensingA.send(&pdu, fromA));
    ASSERT_TRUE(sensingB.send(&pdu, fromB));
    Traffic::closeOwnEvent(fromA);
    Traffic::closeOwnEvent(fromB);
    net.time.runFor(100);
    // Still the one collision from the half-duplex part, so the full-duplex exchange added none.
    EXPECT_EQ(sensingA.detected, 1);
    ASSERT_EQ(sensingA.receptions.size(), 1u);
    EXPECT_FALSE(sensingA.receptions[0].frameCollided);
}

TEST(Hop, ACollisionMarkCarriesToTheNextHop)
{
    for (const bool collided : { false, true }) {
        CTwoDevices net;
        CSizedPdu pdu(64);
        Traffic::CFrameInstance* frame = net.openEvent(net.deviceA);
        // Either mark on the sender's record has the same effect on the next hop, which is told of
        // a collision but does not itself count as collided.
        if (collided)
            frame->setCollided(true);
        else
            frame->setCollision(true);
        ASSERT_TRUE(net.upperA->send(&pdu, frame));
        Traffic::closeOwnEvent(frame);
        net.time.runFor(100);
        ASSERT_EQ(net.upperB->receptions.size(), 1u);
        EXPECT_TRUE(net.upperB->receptions[0].frameCollision);
        EXPECT_FALSE(net.upperB->receptions[0].frameCollided);
    }
}

TEST(Hop, AFrameCollidingOnTheMediumIsDroppedWithItsSteps)
{
    CTwoDevices net;
    net.cable->setLength(1000000);
    net.setSimulationMode(true);
    CSizedPdu pdu(64);
    Traffic::CFrameInstance* frame = net.openEvent(net.deviceA);
    ASSERT_TRUE(net.upperA->send(&pdu, frame));
    Traffic::closeOwnEvent(frame);
    // The frame starts to arrive at 5 and would be complete at 6, so this is a moment in the
    // middle of its reception.
    net.time.runUntil(net.simulation.getStartTime() + 5);
    ASSERT_TRUE(net.portB->isReceiving());

    // Names the near port, but the collision takes effect at the other end of the cable, on
    // `portB`.
    net.cable->collideAtPeer(net.portA, 0);
    EXPECT_FALSE(net.portB->isReceiving());
    EXPECT_EQ(net.portB->getCollisions(), 1u);
    const Traffic::CEventList& events = net.simulation.getAllEvents();
    ASSERT_EQ(events.getCount(), 2) << "the collision is the hop's event";
    auto* hop = dynamic_cast<Traffic::CFrameInstance*>(events.getEventAt(1));
    ASSERT_NE(hop, nullptr);
    // The collision adds its step after the receiving step already recorded, so the order tells
    // what happened to the frame.
    ASSERT_EQ(hop->getDecisionCount(), 2);
    EXPECT_EQ(hop->getDecisionAt(0)->getText(), "FastEthernet0 receives the frame.");
    EXPECT_EQ(hop->getDecisionAt(1)->getNode()->getName(), "CPort_collideFrame");
    EXPECT_EQ(hop->getDecisionAt(1)->getText(), "This frame collided with another frame at the device.");
    EXPECT_TRUE(hop->isCollided());
    EXPECT_EQ(hop->getPort(), net.portB);

    // Removes the earlier events, so the checks below see what the port does after the collision.
    net.upperB->clear();
    net.time.runFor(100);
    EXPECT_TRUE(net.upperB->receptions.empty()) << "nothing is passed up";
    // The port still announces the end of the reception although the frame was dropped.
    EXPECT_EQ(net.upperB->eventKinds(), std::vector<int> { Port::eReceptionOver });
    net.portB->collideFrame(0); // nothing being received: nothing happens
    EXPECT_EQ(net.portB->getCollisions(), 1u);
}

// The repeating process of a hub, as far as collisions go.
class CHubCollisions : public CRecordingProcess, public Port::CCollisionDomain
{
public:
    void checkCollision(Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess* caller,
        Traffic::CFrameInstance* frame) override
    {
        // Only notes the call and marks nothing, so the frame goes on to be received. The signal
        // is kept as a yes or no, as the test needs no more than its presence.
        checks.push_back({ signal != nullptr, port, caller, frame });
    }
    struct CCheck
    {
        bool signal;
        Port::CPort* port;
        CProcess* caller;
        Traffic::CFrameInstance* frame;
    };
    std::vector<CCheck> checks;
};

TEST(Hop, AHubPortLetsTheHubDecideCollisionsInSimulationMode)
{
    for (const bool simulation : { false, true }) {
        SCOPED_TRACE(simulation ? "simulation mode" : "real-time mode");
        CTwoDevices net(Device::ePc, Device::eHub);
        CHubCollisions hub;
        // The hub's collision interface has to sit directly above the port, since the fixture's
        // recording process does not offer it.
        replaceUpper(*net.upperB, hub, net.portB);
        net.setSimulationMode(simulation);
        CSizedPdu pdu(64);
        Traffic::CFrameInstance* frame = net.openEvent(net.deviceA);
        ASSERT_TRUE(net.upperA->send(&pdu, frame));
        Traffic::closeOwnEvent(frame);
        net.time.runFor(100);
        ASSERT_EQ(hub.checks.size(), simulation ? 1u : 0u);
        if (simulation) {
            EXPECT_TRUE(hub.checks[0].signal);
            EXPECT_EQ(hub.checks[0].port, net.portB);
            // The port passes itself as the caller as well as the port concerned.
            EXPECT_EQ(hub.checks[0].caller, net.portB);
            EXPECT_NE(hub.checks[0].frame, nullptr);
        }
        // The check comes in addition to the normal reception, which takes place in both modes.
        EXPECT_EQ(hub.receptions.size(), 1u);
    }
}

} // namespace

} // namespace HopCases
