/*
 * Checks cables as objects joined to ports, without any XML: the propagation delay, which port
 * types each kind takes, and what happens to both sides when an end is attached, replaced or
 * destroyed. Cable and port point at each other, and the tests look at both pointers after a
 * change, along with the link state of the port at the far end. End A has to be attached before
 * end B, and a port belongs to one cable at a time.
 */
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace LinkCases {

namespace {

using ::Test::CRecordingProcess;
using ::Test::CSizedPdu;
using ::Test::CTestDevice;

TEST(CableDelay, IsTheTruncatedPropagationTime)
{
    const struct
    {
        double length;
        // Length * 1000 / speed in milliseconds, cut off: 1999999 m at 200000000 m/s is 9.99 and
        // gives 9. A negative length or one that is not a number gives 0, and a huge one stops at
        // the largest 32-bit value instead of overflowing.
        std::int32_t delay;
    } rows[] = { { 0, 0 }, { 1, 0 }, { 199999, 0 }, { 200000, 1 }, { 1000000, 5 }, { 1999999, 9 }, { -5, 0 },
        { std::nan(""), 0 }, { 1e300, std::numeric_limits<std::int32_t>::max() } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.length);
        Link::CCopper cable(Link::CCopper::eCrossOver, row.length);
        EXPECT_EQ(cable.getSpeed(), 200000000u);
        EXPECT_EQ(cable.getDelay(), row.delay);
    }
    Link::CSerial serial(0);
    EXPECT_EQ(serial.getDelay(), 0);
    // The delay follows later changes of length and speed: 1000000 m takes 5 ms at the default
    // speed and 10 ms at half of it.
    serial.setLength(1000000);
    EXPECT_EQ(serial.getDelay(), 5);
    serial.setSpeed(100000000);
    EXPECT_EQ(serial.getDelay(), 10);
    serial.setSpeed(0);
    EXPECT_EQ(serial.getDelay(), 0) << "no speed gives no usable delay, not a division by zero";
}

TEST(CablePorts, EachKindTakesItsPortTypes)
{
    Link::CCopper copper(Link::CCopper::eStraightThrough, 0);
    Link::CFiber fiber(0);
    Link::CSerial serial(0);
    Link::CPhoneLine phone(0);
    Link::CCoaxialLine coaxial(0);
    const struct
    {
        Link::CCable* cable;
        // The complete list for the kind: any port type from 0 to 20 that is not in it must be
        // refused.
        std::vector<int> accepted;
    } rows[] = {
        { &copper,
            { Port::eConsole, Port::eAux, Port::eCopperEthernet, Port::eCopperFastEthernet,
                Port::eCopperGigabitEthernet, Port::eRs232 } },
        { &fiber, { Port::eFiberFastEthernet, Port::eFiberGigabitEthernet } },
        { &serial, { Port::eSerial, Port::eSmartSerial, Port::eFRSerial } },
        { &phone, { Port::eModem } },
        { &coaxial, { Port::eCopperCoaxial } },
    };
    for (const auto& row : rows) {
        for (int type = 0; type <= 20; ++type) {
            SCOPED_TRACE(
                testing::Message() << "link type " << row.cable->getLinkType() << ", port type " << type);
            // The port belongs to no device, so the answer has to come from its type alone.
            Port::CPort port(type);
            const bool expected
                = std::find(row.accepted.begin(), row.accepted.end(), type) != row.accepted.end();
            EXPECT_EQ(row.cable->isPortAccepted(&port), expected);
        }
    }
    EXPECT_EQ(copper.getLinkType(), Link::eCopper);
    EXPECT_EQ(fiber.getLinkType(), Link::eFiber);
    EXPECT_EQ(serial.getLinkType(), Link::eSerial);
    EXPECT_EQ(phone.getLinkType(), Link::ePhoneLine);
    EXPECT_EQ(coaxial.getLinkType(), Link::eCoaxial);
}

class CableAttachTest : public ::testing::Test
{
protected:
    ::Test::CSimTime m_sim;
    CTestDevice m_a { Device::eSwitch, "A" };
    CTestDevice m_b { Device::eSwitch, "B" };
    CTestDevice m_c { Device::eSwitch, "C" };
    // Members are initialised in the order they are declared, so the devices must stay above the
    // ports created on them.
    Port::CPort* m_a0 = m_a.createPort(Port::eCopperFastEthernet, "Fa0/1");
    // A second port on the same device, needed to try a cable with both ends on one device.
    Port::CPort* m_a1 = m_a.createPort(Port::eCopperFastEthernet, "Fa0/2");
    Port::CPort* m_b0 = m_b.createPort(Port::eCopperFastEthernet, "Fa0/1");
    Port::CPort* m_c0 = m_c.createPort(Port::eCopperFastEthernet, "Fa0/1");
    Port::CPort* m_fiber = m_b.createPort(Port::eFiberFastEthernet, "Fa0/3");
};

TEST_F(CableAttachTest, RefusesForeignTypesAndTheSameDevice)
{
    Link::CCopper cable(Link::CCopper::eCrossOver, 0);
    EXPECT_FALSE(cable.setToPort(m_b0)) << "end A comes first";
    EXPECT_FALSE(cable.setFromPort(m_fiber));
    EXPECT_EQ(m_fiber->getLink(), nullptr);
    ASSERT_TRUE(cable.setFromPort(m_a0));
    EXPECT_EQ(m_a0->getLink(), &cable);
    EXPECT_FALSE(cable.setToPort(m_a1)) << "both ends on one device";
    EXPECT_EQ(cable.getToPort(), nullptr);
    EXPECT_FALSE(cable.setToPort(m_fiber));
    ASSERT_TRUE(cable.setToPort(m_b0));
    // End B is already taken here; a refused replacement must not detach the port that was there
    // before.
    EXPECT_FALSE(cable.setToPort(m_a1));
    EXPECT_EQ(cable.getToPort(), m_b0) << "a refused end B leaves the old one";
    EXPECT_EQ(cable.getOtherPort(m_a0), m_b0);
    EXPECT_EQ(cable.getOtherPort(m_b0), m_a0);
    // A port that is on neither end gets end A back, not null, so callers cannot use the result to
    // test whether a port belongs to the cable.
    EXPECT_EQ(cable.getOtherPort(m_c0), m_a0);
    EXPECT_EQ(m_a0->getLinkedPorts(), std::vector<Port::CPort*> { m_b0 });
}

TEST_F(CableAttachTest, ANewEndLetsTheOldPortGo)
{
    m_a.setPower(true);
    m_b.setPower(true);
    m_c.setPower(true);
    Link::CCopper cable(Link::CCopper::eCrossOver, 0);
    ASSERT_TRUE(cable.connectPorts(m_a0, m_b0));
    ASSERT_TRUE(m_b0->isLinkUp());
    // Replacing one end is enough to move the link: the old port goes down, the new one comes up,
    // and end B needs no reconnecting.
    ASSERT_TRUE(cable.setFromPort(m_c0));
    EXPECT_EQ(m_a0->getLink(), nullptr);
    EXPECT_FALSE(m_a0->isLinkUp());
    EXPECT_TRUE(m_c0->isLinkUp());
    EXPECT_TRUE(m_b0->isLinkUp());

    // A port joins one cable at a time: the cable it had lets it go instead of keeping a stale end.
    Link::CCopper second(Link::CCopper::eCrossOver, 0);
    // Attaching the port here pulls it off the first cable, which keeps its end A on device C but
    // has no far end any more, so that port goes down.
    ASSERT_TRUE(second.connectPorts(m_b0, m_a1));
    EXPECT_EQ(cable.getToPort(), nullptr);
    EXPECT_FALSE(m_c0->isLinkUp());
    EXPECT_TRUE(m_a1->isLinkUp());
}

TEST_F(CableAttachTest, CopperWiringDependsOnTheClassesOfBothEnds)
{
    const struct
    {
        bool pinsA;
        bool pinsB;
        int kind;
        // Ends of the same class need a cross-over cable, ends of different classes a
        // straight-through one. Roll-over and custom cables are tried between equal classes and
        // count as wrong there.
        bool correct;
    } rows[] = {
        { false, false, Link::CCopper::eCrossOver, true },
        { false, false, Link::CCopper::eStraightThrough, false },
        { false, false, Link::CCopper::eRollOver, false },
        { false, false, Link::CCopper::eCustomCopper, false },
        { true, false, Link::CCopper::eStraightThrough, true },
        { false, true, Link::CCopper::eStraightThrough, true },
        { false, true, Link::CCopper::eCrossOver, false },
        { true, true, Link::CCopper::eCrossOver, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pinsA << row.pinsB << " kind " << row.kind);
        m_a0->setWiringClass(row.pinsA);
        m_b0->setWiringClass(row.pinsB);
        // Destroyed at the end of each pass, so both ports are free again for the next row.
        Link::CCopper cable(row.kind, 0);
        ASSERT_TRUE(cable.setFromPort(m_a0));
        // With one end free the wiring is never correct, even for a kind that will suit both ends
        // a moment later.
        EXPECT_FALSE(cable.hasCorrectWiring()) << "one end free";
        ASSERT_TRUE(cable.setToPort(m_b0));
        EXPECT_EQ(cable.hasCorrectWiring(), row.correct);
        EXPECT_EQ(cable.isStraightThrough(), row.kind == Link::CCopper::eStraightThrough);
        EXPECT_EQ(cable.isCrossOver(), row.kind == Link::CCopper::eCrossOver);
    }
}

TEST_F(CableAttachTest, DeletingTheCableDetachesBothEndsAndEndsEveryDelivery)
{
    m_a.setPower(true);
    m_b.setPower(true);
    CRecordingProcess upperA;
    CRecordingProcess upperB;
    upperA.addLowerProcess(m_a0);
    upperB.addLowerProcess(m_b0);
    // At 1000000 m a frame needs 5 ms to arrive, so both frames are still under way when the cable
    // is deleted below.
    auto cable = std::make_unique<Link::CCopper>(Link::CCopper::eCrossOver, 1000000);
    ASSERT_TRUE(cable->connectPorts(m_a0, m_b0));
    ASSERT_TRUE(m_a0->isProtocolUp());

    CSizedPdu frame(100);
    ASSERT_TRUE(upperA.send(&frame));
    ASSERT_TRUE(upperB.send(&frame));
    // One delivery for each direction; the two ends send at the same time without replacing each
    // other's frame.
    EXPECT_EQ(cable->getPendingDeliveryCount(), 2);
    // Drops what was recorded up to now, so anything found later comes from the deletion or from a
    // delivery that outlived the cable.
    upperA.clear();
    upperB.clear();

    cable.reset();
    EXPECT_EQ(m_a0->getLink(), nullptr);
    EXPECT_EQ(m_b0->getLink(), nullptr);
    EXPECT_FALSE(m_a0->isSending()) << "the link change ends the transmission";
    // Lets time run on, so that a delivery still scheduled for the deleted cable would show up in
    // the checks below.
    m_sim.runFor(1000);
    EXPECT_TRUE(upperA.receptions.empty());
    EXPECT_TRUE(upperB.receptions.empty());
    for (const auto* upper : { &upperA, &upperB }) {
        for (const ::Test::CEventRecord& event : upper->events)
            EXPECT_NE(event.kind, Port::eTransmissionOver) << "no end of transmission on a link that is gone";
    }
}

TEST_F(CableAttachTest, APortThatGoesAwayLeavesACableNoNetworkOwns)
{
    m_a.setPower(true);
    m_c.setPower(true);
    Link::CCopper cable(Link::CCopper::eCrossOver, 0);
    // Made by hand rather than with createPort(), because the test takes it off the device and
    // deletes it itself; removePort() leaves the port alive.
    auto* port = new Port::CPort(Port::eCopperFastEthernet);
    m_a.addPort(port);
    ASSERT_TRUE(cable.connectPorts(port, m_c0));
    ASSERT_TRUE(m_c0->isLinkUp());
    m_a.removePort(port);
    EXPECT_EQ(port->getLink(), nullptr);
    EXPECT_EQ(cable.getFromPort(), nullptr);
    EXPECT_FALSE(m_c0->isLinkUp());

    // The port has no device now but can still be end A. The cable kept device C's port as end B
    // throughout, and it must survive the deletion of the port as well.
    ASSERT_TRUE(cable.setFromPort(port));
    delete port;
    EXPECT_EQ(cable.getFromPort(), nullptr) << "the cable must not keep a deleted port";
    EXPECT_EQ(cable.getToPort(), m_c0);
}

TEST_F(CableAttachTest, SerialDceFollowsItsEnd)
{
    CTestDevice r1(Device::eRouter, "R1");
    CTestDevice r2(Device::eRouter, "R2");
    Port::CPort* s1 = r1.createPort(Port::eSerial, "Serial0/0");
    Port::CPort* s2 = r2.createPort(Port::eSerial, "Serial0/0");
    Port::CPort* s3 = r2.createPort(Port::eSerial, "Serial0/1");
    Link::CSerial serial(0);
    ASSERT_TRUE(serial.connectPorts(s1, s2));
    serial.setDcePort(s2);
    EXPECT_EQ(serial.getDcePort(), s2);
    // The new end is on the same device, yet the DCE role does not pass to it: the role belongs to
    // the port that left, so it is cleared and has to be set again.
    ASSERT_TRUE(serial.setToPort(s3));
    EXPECT_EQ(serial.getDcePort(), nullptr) << "the DCE end was let go";
}

} // namespace

} // namespace LinkCases
