/*
 * Tests a port from its type table up to its behaviour on a cable: names and default values,
 * wiring to other processes, link and line protocol state, MAC changes, traffic rates and the
 * lights drawn in the views. The link tests share a fixture that builds two powered devices with
 * one port each and joins them with the cable under test, after which both ends are examined. Link
 * and line protocol are kept apart throughout: a link may be up while the protocol is impossible,
 * as with a router port without a cable. A recording notifier stands in for the views in the light
 * tests.
 */
#include "engine/ports/Port.h"
#include "engine/core/Exception.h"
#include "engine/devices/Device.h"
#include "engine/ports/Link.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortServices.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace PortCases {

namespace {

using ::Test::CRecordingProcess;
using ::Test::CSizedPdu;
using ::Test::CTestDevice;

// A port takes its names, speed and duplex from the table row of its type. The null interface and
// the unknown type -1 share an answer of empty texts, zero speeds and full duplex, so a port can
// be built even from a code outside the table.
TEST(PortTypes, TheTableDecidesNamesSpeedsAndKinds)
{
    const struct
    {
        int type;
        const char* text;
        const char* prefix;
        const char* shortPrefix;
        std::uint32_t bandwidth;
        bool full;
        std::uint32_t max;
    } rows[] = {
        { Port::eConsole, "eConsole", "Console", "Con", 0, true, 10000 },
        { Port::eCopperEthernet, "eCopperEthernet", "Ethernet", "Eth", 10000, false, 10000 },
        { Port::eCopperFastEthernet, "eCopperFastEthernet", "FastEthernet", "Fa", 100000, false, 100000 },
        { Port::eFiberGigabitEthernet, "eFiberGigabitEthernet", "GigabitEthernet", "Gig", 1000000, false,
            1000000 },
        { Port::eSmartSerial, "eSmartSerial", "Serial", "Ser", 1544, true, 10000 },
        { Port::eAccessPointWirelessN, "eAccessPointWirelessN", "Wireless", "Wi", 11000, false, 270000 },
        { Port::eHostWirelessG, "eHostWirelessG", "Wireless", "Wi", 11000, false, 54000 },
        { Port::eSubInterface, "eSubInterface", "", "", 0, true, 10000 },
        { Port::eModem, "eModem", "Modem", "Modem", 56, true, 10000 },
        { Port::eCopperCoaxial, "eCopperCoaxial", "Coaxial", "Coax", 1544, true, 10000 },
        { Port::eNullInterface, "", "", "", 0, true, 0 },
        { -1, "", "", "", 0, true, 0 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const Port::CPortTypeInfo& info = Port::portTypeInfo(row.type);
        EXPECT_STREQ(info.enumText, row.text);
        Port::CPort port(row.type);
        EXPECT_EQ(port.getTypeName(), row.prefix);
        EXPECT_EQ(port.getShortTypeName(), row.shortPrefix);
        EXPECT_EQ(port.getBandwidth(), row.bandwidth);
        EXPECT_EQ(port.isFullDuplex(), row.full);
        EXPECT_EQ(port.getMaxBandwidth(), row.max);
    }

    const struct
    {
        // The expected kinds are listed as bare numbers, so reordering the type enumeration makes
        // this test fail instead of passing unnoticed.
        bool (*predicate)(int);
        std::vector<int> codes;
    } kinds[] = {
        { Port::isSerialType, { 7, 8, 18 } },
        { Port::isSerialOrModemType, { 7, 8, 16, 18 } },
        { Port::isCopperEthernetType, { 2, 3, 4 } },
        { Port::isFiberEthernetType, { 5, 6 } },
        { Port::isEthernetType, { 2, 3, 4, 5, 6 } },
        { Port::isWirelessType, { 9, 10, 11, 12 } },
        { Port::isAccessPointWirelessType, { 9, 10 } },
        { Port::isHostWirelessType, { 11, 12 } },
    };
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        // Going through the whole range 0 to 20 also checks that a predicate says no to the codes
        // not in its list, including those beyond the last listed one, 18.
        for (int code = 0; code <= 20; ++code) {
            SCOPED_TRACE(testing::Message() << "predicate " << k << ", code " << code);
            const bool expected
                = std::find(kinds[k].codes.begin(), kinds[k].codes.end(), code) != kinds[k].codes.end();
            EXPECT_EQ(kinds[k].predicate(code), expected);
        }
    }
    // Three codes, 13 to 15, are not physical; the other codes in the range, 20 among them, count
    // as physical.
    for (int code = 0; code <= 20; ++code)
        EXPECT_EQ(Port::isPhysicalType(code), code != 13 && code != 14 && code != 15) << code;
}

TEST(PortConstruction, StartsOnWithTheBurnedInAddress)
{
    ::Test::seedRandom(3);
    // The random numbers are seeded before the first port is built, so that anything the
    // constructors draw repeats from run to run and the comparison of two burned-in addresses
    // below cannot fail by chance.
    Port::CPort port(Port::eCopperFastEthernet);
    EXPECT_EQ(port.getName(), "Port");
    // An index of -1 marks a port that no device has numbered yet.
    EXPECT_EQ(port.getIndex(), -1);
    EXPECT_TRUE(port.getPower());
    EXPECT_TRUE(port.getWiringClass());
    EXPECT_EQ(port.getMacAddress(), port.getBurnedInAddress());
    EXPECT_EQ(port.getLink(), nullptr);
    EXPECT_FALSE(port.isLinkUp());
    EXPECT_EQ(port.getLinkLight(), Port::CPort::eLightOff);
    Port::CPort other(Port::eCopperFastEthernet);
    EXPECT_NE(other.getBurnedInAddress(), port.getBurnedInAddress());
}

// A port sits at the bottom of the process stack: init refuses it with no higher process, with two
// of them, or with a process below it. The exceptions are caught by hand where the message text
// matters, and FAIL catches an init that returns normally.
TEST(PortWiring, InitWantsOneHigherProcessAndNoLower)
{
    Port::CPort port(Port::eCopperFastEthernet);
    try {
        port.init();
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "CPort does not have one higher process.");
    }
    CRecordingProcess first;
    CRecordingProcess second;
    // Adding the port as a lower process makes the caller its higher process, which is what init
    // counts.
    first.addLowerProcess(&port);
    EXPECT_NO_THROW(port.init());
    second.addLowerProcess(&port);
    EXPECT_THROW(port.init(), Util::CEngineException);
    // Back to one higher process, so that the lower process added next is the sole reason for the
    // last refusal.
    second.removeLowerProcess(&port);

    Port::CPort below(Port::eCopperFastEthernet);
    port.addLowerProcess(&below);
    try {
        port.init();
        FAIL();
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "CPort has lower processes.");
    }
}

// The short name is put together from the type's short prefix and the number text, "Fa" and "0/1".
// Restoring the defaults must leave name and number alone, since they identify the port and are
// not settings.
TEST(PortNames, NumberTextMakesTheShortName)
{
    Port::CPort port(Port::eCopperFastEthernet);
    port.setName("FastEthernet0/1");
    port.setNumberText("0/1");
    EXPECT_EQ(port.getShortTypeName() + port.getNumberText(), "Fa0/1");
    port.setDefaultSettings();
    EXPECT_EQ(port.getNumberText(), "0/1");
    EXPECT_EQ(port.getName(), "FastEthernet0/1");
}

TEST(PortSettings, DefaultsRestoreTheTypeValues)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    Port::CPort* port = device.createPort(Port::eSerial, "Serial0");
    device.setPower(true);
    port->setBandwidth(64);
    port->setFullDuplex(false);
    port->setAutoNegotiate(true);
    port->setClockRate(64000);
    port->setMacAddress(CMacAddress("00D0.BA12.3456"));
    port->setDescription("to the ISP");
    // Shutting the port down while its device is on counts as an interface reset, giving the
    // counters something to lose.
    port->setPower(false);
    port->recordInputPacket(4);
    EXPECT_EQ(port->getInterfaceResets(), 1u);

    // Restoring switches the port on again and clears the counters as well. The values come from
    // the type, so this serial port returns to 1544 and full duplex, and its MAC address goes back
    // to the burned-in one.
    port->setDefaultSettings();
    EXPECT_TRUE(port->getPower());
    EXPECT_EQ(port->getBandwidth(), 1544u);
    EXPECT_TRUE(port->isFullDuplex());
    EXPECT_FALSE(port->isAutoNegotiate());
    EXPECT_FALSE(port->isAutoNegotiateBandwidth());
    EXPECT_FALSE(port->isAutoNegotiateDuplex());
    EXPECT_EQ(port->getClockRate(), 0u);
    EXPECT_EQ(port->getMacAddress(), port->getBurnedInAddress());
    EXPECT_TRUE(port->getDescription().isEmpty());
    EXPECT_EQ(port->getInterfaceResets(), 0u);
    EXPECT_EQ(port->getInputPackets(), 0u);
}

// Two devices of chosen types with one port each, joined by a cable the test picks.
class PortLinkTest : public ::testing::Test
{
protected:
    // Ports and higher processes are in place before the power comes on, so they take part in the
    // first evaluation of the link. The higher processes do not raise the line protocol unless a
    // test asks for it. Before building a second time, call TearDown: assigning m_a would
    // otherwise destroy the old device while the cable still joins its port.
    void build(int typeA, int portTypeA, int typeB, int portTypeB)
    {
        m_a = std::make_unique<CTestDevice>(typeA, "A");
        m_b = std::make_unique<CTestDevice>(typeB, "B");
        m_portA = m_a->createPort(portTypeA, "A0");
        m_portB = m_b->createPort(portTypeB, "B0");
        m_upperA.setAnswersLinkUp(false);
        m_upperB.setAnswersLinkUp(false);
        m_upperA.addLowerProcess(m_portA);
        m_upperB.addLowerProcess(m_portB);
        m_a->setPower(true);
        m_b->setPower(true);
    }
    // Takes ownership of the cable before connecting it, so it is freed even if the connection is
    // refused. The assertion leaves just this helper; the calling test goes on.
    void connect(Link::CCable* cable)
    {
        m_cable.reset(cable);
        ASSERT_TRUE(m_cable->connectPorts(m_portA, m_portB));
    }
    // The cable goes first because it refers to ports owned by the devices. Tests also call this
    // between rows, and the framework's own call afterwards finds empty pointers and does nothing.
    // The raw port pointers are stale until the next build.
    void TearDown() override
    {
        m_cable.reset();
        m_a.reset();
        m_b.reset();
    }

    ::Test::CSimTime m_sim;
    // Declared before the devices and therefore destroyed after them, so the ports do not outlive
    // the processes above them.
    CRecordingProcess m_upperA;
    CRecordingProcess m_upperB;
    std::unique_ptr<CTestDevice> m_a;
    std::unique_ptr<CTestDevice> m_b;
    // Owned by the devices; valid from build until TearDown.
    Port::CPort* m_portA = nullptr;
    Port::CPort* m_portB = nullptr;
    std::unique_ptr<Link::CCable> m_cable;
};

// Without a cable, a copper port on either router type has its link up and a green light, while
// one on a PC or switch stays down and dark. The line protocol is out of reach in both cases, so a
// link that is up must not be read as a working connection.
TEST_F(PortLinkTest, ARouterCopperPortIsUpWithoutACableOthersAreNot)
{
    for (const int type : { Device::eRouter, Device::eWirelessRouter, Device::ePc, Device::eSwitch }) {
        SCOPED_TRACE(type);
        CTestDevice device(type);
        CRecordingProcess upper;
        upper.setAnswersLinkUp(false);
        Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0/0");
        upper.addLowerProcess(port);
        device.setPower(true);
        const bool router = type == Device::eRouter || type == Device::eWirelessRouter;
        EXPECT_EQ(port->isLinkUp(), router);
        EXPECT_FALSE(port->isProtocolPossible());
        EXPECT_FALSE(port->isProtocolUp());
        EXPECT_EQ(port->getLinkLight(), router ? Port::CPort::eLightGreen : Port::CPort::eLightOff);
    }
}

// Unequal wiring classes need a straight-through cable and equal ones a crossover, whichever class
// the two share. Roll-over and custom copper bring no link up, not even between classes that would
// suit another cable.
TEST_F(PortLinkTest, CopperNeedsTheCableThatSuitsTheWiringClasses)
{
    const struct
    {
        bool pinsA;
        bool pinsB;
        int copperType;
        bool up;
    } rows[] = {
        { true, false, Link::CCopper::eStraightThrough, true }, // switch port to PC port
        { true, false, Link::CCopper::eCrossOver, false },
        { true, true, Link::CCopper::eCrossOver, true }, // switch to switch
        { true, true, Link::CCopper::eStraightThrough, false },
        { false, false, Link::CCopper::eCrossOver, true },
        { true, false, Link::CCopper::eRollOver, false },
        { true, true, Link::CCopper::eCustomCopper, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.pinsA << row.pinsB << " kind " << row.copperType);
        build(Device::eSwitch, Port::eCopperFastEthernet, Device::ePc, Port::eCopperFastEthernet);
        // The wiring classes are set before connecting, so that they are in force when the new
        // cable is judged.
        m_portA->setWiringClass(row.pinsA);
        m_portB->setWiringClass(row.pinsB);
        connect(new Link::CCopper(row.copperType, 0));
        EXPECT_EQ(m_portA->isLinkUp(), row.up);
        EXPECT_EQ(m_portB->isLinkUp(), row.up);
        EXPECT_EQ(m_portA->isProtocolPossible(), row.up);
        EXPECT_EQ(m_portB->getLinkLight(), row.up ? Port::CPort::eLightGreen : Port::CPort::eLightOff);
        TearDown();
    }
}

// Port A negotiates and port B is fixed at 10000 and full duplex. A can take over the speed but
// not learn the duplex, so it drops from 100000 to 10000 and assumes half, which no longer matches
// B. On switches and PCs this takes the link down; on routers the link stays up and the line
// protocol alone becomes impossible.
TEST_F(PortLinkTest, NegotiationAgainstAFixedPeerFallsBackToHalfDuplex)
{
    for (const int deviceType : { Device::eSwitch, Device::ePc, Device::eRouter }) {
        SCOPED_TRACE(deviceType);
        build(deviceType, Port::eCopperFastEthernet, deviceType, Port::eCopperEthernet);
        m_portA->setAutoNegotiate(true);
        m_portB->setBandwidth(10000);
        m_portB->setFullDuplex(true);
        connect(new Link::CCopper(Link::CCopper::eCrossOver, 0));
        EXPECT_EQ(m_portA->getBandwidth(), 10000u);
        EXPECT_FALSE(m_portA->isFullDuplex());
        const bool router = deviceType == Device::eRouter;
        EXPECT_EQ(m_portA->isLinkUp(), router) << "duplex mismatch";
        EXPECT_EQ(m_portB->isLinkUp(), router);
        EXPECT_FALSE(m_portA->isProtocolPossible());
        EXPECT_FALSE(m_portB->isProtocolPossible());
        TearDown();
    }
}

// The common speed is the smaller of 100000 and 10000. With both sides negotiating, full duplex is
// agreed although both types start at half.
TEST_F(PortLinkTest, BothNegotiatingMeetAtTheSlowerSpeedFullDuplex)
{
    build(Device::eSwitch, Port::eCopperFastEthernet, Device::eSwitch, Port::eCopperEthernet);
    m_portA->setAutoNegotiate(true);
    m_portB->setAutoNegotiate(true);
    connect(new Link::CCopper(Link::CCopper::eCrossOver, 0));
    EXPECT_EQ(m_portA->getBandwidth(), 10000u);
    EXPECT_EQ(m_portB->getBandwidth(), 10000u);
    EXPECT_TRUE(m_portA->isFullDuplex());
    EXPECT_TRUE(m_portB->isFullDuplex());
    EXPECT_TRUE(m_portA->isLinkUp());
    EXPECT_TRUE(m_portB->isProtocolPossible());
}

// A serial link is up as soon as the cable is in, but the line protocol depends on the clock: one
// end must be named as DCE and that port must have a clock rate other than zero. Setting the rate
// at B changes the answer at A as well, in both directions.
TEST_F(PortLinkTest, SerialLineProtocolNeedsTheClockOfTheDceEnd)
{
    build(Device::eRouter, Port::eSerial, Device::eRouter, Port::eSmartSerial);
    // The raw pointer remains usable for the DCE calls, since the fixture's m_cable owns the
    // object until the test ends.
    auto* serial = new Link::CSerial(0);
    connect(serial);
    EXPECT_TRUE(m_portA->isLinkUp());
    EXPECT_TRUE(m_portB->isLinkUp());
    EXPECT_FALSE(m_portA->isProtocolPossible()) << "no DCE end";
    serial->setDcePort(m_portB);
    EXPECT_FALSE(m_portA->isProtocolPossible());
    EXPECT_FALSE(m_portB->isProtocolPossible()) << "the DCE gives no clock yet";
    m_portB->setClockRate(64000);
    EXPECT_TRUE(m_portB->isProtocolPossible());
    EXPECT_TRUE(m_portA->isProtocolPossible()) << "the far end follows";
    m_portB->setClockRate(0);
    EXPECT_FALSE(m_portA->isProtocolPossible());

    Port::CPort stranger(Port::eSerial);
    // A port that is not on this cable is ignored, and the earlier choice stays in force.
    serial->setDcePort(&stranger);
    EXPECT_EQ(serial->getDcePort(), m_portB) << "only an end can be the DCE";
}

// Two fiber ports of different speeds get no link at all, where copper ports could still settle on
// a common speed by negotiating.
TEST_F(PortLinkTest, FiberNeedsTheSameType)
{
    build(Device::eSwitch, Port::eFiberFastEthernet, Device::eSwitch, Port::eFiberGigabitEthernet);
    connect(new Link::CFiber(0));
    EXPECT_FALSE(m_portA->isLinkUp());
    EXPECT_FALSE(m_portB->isLinkUp());
    TearDown();
    build(Device::eSwitch, Port::eFiberGigabitEthernet, Device::eSwitch, Port::eFiberGigabitEthernet);
    connect(new Link::CFiber(0));
    EXPECT_TRUE(m_portA->isLinkUp());
    EXPECT_TRUE(m_portA->isProtocolPossible());
}

// A cloud that records how its telephone ports are switched.
class CTestCloud : public CTestDevice, public Port::CPotsPortSwitching
{
public:
    CTestCloud()
        : CTestDevice(Device::eCloud, "Cloud0")
    {
    }
    void setPotsPortDsl(Port::CPort* port, bool dsl) override { switched.emplace_back(port, dsl); }
    // Kept in call order, so the last entry is the latest decision for a port.
    std::vector<std::pair<Port::CPort*, bool>> switched;
};

// The cloud's modem port comes up at once against a DSL modem and is switched to DSL. Against a PC
// it is switched away from DSL and both ends stay down until the PC's link is raised. A coaxial
// link works between the cloud and a cable modem but not with a PC at the end.
TEST_F(PortLinkTest, ModemAndCoaxialLinksDependOnTheDevicesAtBothEnds)
{
    {
        CTestCloud cloud;
        Port::CPort* cloudPort = cloud.createPort(Port::eModem, "Modem0");
        CTestDevice dsl(Device::eDslModem);
        Port::CPort* dslPort = dsl.createPort(Port::eModem, "Port 0");
        CTestDevice pc(Device::ePc);
        Port::CPort* pcPort = pc.createPort(Port::eModem, "Modem0");
        cloud.setPower(true);
        dsl.setPower(true);
        pc.setPower(true);

        // The cables are declared after the devices in both blocks, so they are destroyed first
        // and let go of ports that still exist.
        Link::CPhoneLine toModem(0);
        ASSERT_TRUE(toModem.connectPorts(cloudPort, dslPort));
        EXPECT_TRUE(dslPort->isLinkUp());
        EXPECT_TRUE(cloudPort->isLinkUp());
        // Guards the call of back below, which is undefined on an empty vector.
        ASSERT_FALSE(cloud.switched.empty());
        EXPECT_EQ(cloud.switched.back(), std::make_pair(cloudPort, true));

        Link::CPhoneLine toPc(0);
        Port::CPort* secondCloudPort = cloud.createPort(Port::eModem, "Modem1");
        ASSERT_TRUE(toPc.connectPorts(secondCloudPort, pcPort));
        EXPECT_FALSE(pcPort->isLinkUp()) << "a PC's modem waits for the dial-up";
        EXPECT_FALSE(secondCloudPort->isLinkUp());
        EXPECT_EQ(cloud.switched.back(), std::make_pair(secondCloudPort, false));
        // Raising the link by hand plays the part of a completed dial-up.
        pcPort->setLinkUp(true);
        EXPECT_TRUE(pcPort->isLinkUp());
    }
    {
        CTestDevice cloud(Device::eCloud);
        CTestDevice modem(Device::eCableModem);
        CTestDevice pc(Device::ePc);
        Port::CPort* cloudPort = cloud.createPort(Port::eCopperCoaxial, "Coaxial0");
        Port::CPort* modemPort = modem.createPort(Port::eCopperCoaxial, "Port 0");
        Port::CPort* pcPort = pc.createPort(Port::eCopperCoaxial, "Coaxial0");
        cloud.setPower(true);
        modem.setPower(true);
        pc.setPower(true);
        Link::CCoaxialLine line(0);
        ASSERT_TRUE(line.connectPorts(modemPort, cloudPort));
        EXPECT_TRUE(modemPort->isLinkUp());
        EXPECT_TRUE(cloudPort->isLinkUp());
        // Moves the cable's second end from the cloud to the PC. The cloud port has to notice that
        // it lost its cable, and not just the PC that it gained one.
        ASSERT_TRUE(line.setToPort(pcPort));
        EXPECT_FALSE(pcPort->isLinkUp());
        EXPECT_FALSE(cloudPort->isLinkUp()) << "the cloud's old end was let go";
    }
}

// A link is up when the devices and the ports at both ends are on. Port A is never switched itself
// here, so its link and light have to follow changes that happen at the far end.
TEST_F(PortLinkTest, LinksAndLightsFollowThePowerOfBothEnds)
{
    build(Device::ePc, Port::eCopperFastEthernet, Device::ePc, Port::eCopperFastEthernet);
    connect(new Link::CCopper(Link::CCopper::eCrossOver, 0));
    ASSERT_TRUE(m_portA->isLinkUp());
    ASSERT_TRUE(m_portB->isLinkUp());

    m_b->setPower(false);
    EXPECT_FALSE(m_portA->isLinkUp());
    EXPECT_EQ(m_portA->getLinkLight(), Port::CPort::eLightOff);
    m_b->setPower(true);
    EXPECT_TRUE(m_portA->isLinkUp());
    EXPECT_EQ(m_portA->getLinkLight(), Port::CPort::eLightGreen);

    // Now the port alone is switched while its device stays on. The whole cycle of off and on
    // counts as one reset, not two.
    m_portB->setPower(false); // shutdown
    EXPECT_FALSE(m_portA->isLinkUp());
    EXPECT_FALSE(m_portB->isLinkUp());
    m_portB->setPower(true);
    EXPECT_TRUE(m_portA->isLinkUp());
    EXPECT_EQ(m_portB->getInterfaceResets(), 1u);

    // Destroying the cable clears the link pointer of the ports, so they do not keep the address
    // of a deleted object.
    m_cable.reset();
    EXPECT_EQ(m_portA->getLink(), nullptr);
    EXPECT_FALSE(m_portA->isLinkUp());
    EXPECT_FALSE(m_portB->isLinkUp());
}

TEST_F(PortLinkTest, LineProtocolIsTheEncapsulationsChoiceButNeverUpWhileTheLinkIsDown)
{
    build(Device::ePc, Port::eCopperFastEthernet, Device::ePc, Port::eCopperFastEthernet);
    // The higher processes now answer a link that comes up by raising the line protocol, which the
    // other tests of this fixture leave off.
    m_upperA.setAnswersLinkUp(true);
    m_upperB.setAnswersLinkUp(true);
    // The process is a listener and the higher process at once. Events for both audiences thus
    // land in one list, and their order relative to each other can be checked.
    m_a->addEventListener(&m_upperA);
    m_upperA.clear();
    connect(new Link::CCopper(Link::CCopper::eCrossOver, 0));
    EXPECT_TRUE(m_portA->isProtocolUp());
    EXPECT_TRUE(m_portB->isProtocolUp());
    // The listeners hear the link come up first, then the line protocol that the higher process brought up on
    // hearing "link up".
    std::vector<int> heard;
    for (const int kind : m_upperA.eventKinds()) {
        // Keeps the link and protocol kinds, which rely on being numbered up to eProtocolDown,
        // together with eMediumUp. Other events that connecting may raise are left out of the
        // comparison.
        if (kind <= Port::eProtocolDown || kind == Port::eMediumUp)
            heard.push_back(kind);
    }
    // eMediumUp appears twice: once after the link comes up and again after the line protocol has
    // followed.
    const std::vector<int> expected = { Port::eLinkUp, Port::eMediumUp, Port::eProtocolUp, Port::eMediumUp };
    EXPECT_EQ(heard, expected);

    m_upperA.clear();
    m_portA->setLinkUp(false);
    // Taking the link down takes the protocol with it, without anyone asking for that. This list
    // is compared unfiltered, so an additional event would fail the test.
    const std::vector<int> down = { Port::eLinkDown, Port::eMediumDown, Port::eProtocolDown };
    EXPECT_EQ(m_upperA.eventKinds(), down);
    EXPECT_FALSE(m_portA->isProtocolUp());
    EXPECT_EQ(m_portA->getLinkLight(), Port::CPort::eLightOff);

    m_upperA.clear();
    // With the link down the request is dropped silently: no state change and no event.
    m_portA->setProtocolUp(true);
    EXPECT_FALSE(m_portA->isProtocolUp());
    EXPECT_TRUE(m_upperA.events.empty());
}

TEST(PortMacAddress, AnnouncesOnlyARealChange)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    CRecordingProcess listener;
    device.addEventListener(&listener);
    Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0");
    device.setPower(true);
    listener.clear();

    // Setting the address already held is no change and must not wake the listeners.
    port->setMacAddress(port->getMacAddress());
    EXPECT_TRUE(listener.events.empty());

    const CMacAddress before = port->getMacAddress();
    // Copies what it needs while the event is being handled and also asks the port for its address
    // at that moment. That is how the test sees whether the port is updated before or after the
    // announcement.
    struct CMacListener : CRecordingProcess
    {
        void processEvent(Device::CDeviceEvent* event) override
        {
            if (auto* changed = dynamic_cast<Port::CPortMacChangedEvent*>(event)) {
                previous = changed->getPreviousAddress().toString();
                current = changed->getNewAddress().toString();
                held = changed->getPort()->getMacAddress().toString();
            }
            // Passing the event on keeps the recording of the base class, which the checks on
            // macListener.events need.
            CRecordingProcess::processEvent(event);
        }
        std::string previous, current, held;
    } macListener;
    device.addEventListener(&macListener);
    // Given in lower case and expected back in upper case, so the address is compared in its
    // normalised text form.
    port->setMacAddress(CMacAddress("00e0.f7aa.bb01"));
    ASSERT_EQ(macListener.events.size(), 1u);
    EXPECT_EQ(macListener.events[0].kind, Port::eMacChanged);
    EXPECT_EQ(macListener.events[0].className, "CPortMacChangedEvent");
    EXPECT_EQ(macListener.previous, before.toString());
    EXPECT_EQ(macListener.current, "00E0.F7AA.BB01");
    EXPECT_EQ(macListener.held, "00E0.F7AA.BB01") << "the port holds the new address when it announces it";
}

// Rates are averaged over a fixed window of 300 seconds, not over the time the device has been on.
// After 10 seconds, 300 packets therefore give 300 / 300 = 1 per second and not 30. Recording
// bytes does not count a packet, which leaves the output packet rate at zero.
TEST(PortRates, FiveMinuteAverages)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0");
    device.setPower(true);
    sim.runFor(10000);
    for (int i = 0; i < 300; ++i)
        port->recordInputPacket(1);
    port->recordOutputBytes(1500);
    port->recordOutputBytes(1500);
    EXPECT_EQ(port->getInputPackets(), 300u);
    EXPECT_EQ(port->getOutputBytes(), 3000u);
    EXPECT_EQ(port->getInputPacketRate(), 1u);
    EXPECT_EQ(port->getOutputBitRate(), 80u) << "3000 bytes * 8 / 300 s";
    EXPECT_EQ(port->getOutputPacketRate(), 0u);

    // The traffic was recorded at 10 seconds. Now, at 310, it is exactly 300 seconds old and still
    // counts; one second later it has left the window. The totals have no window and keep their
    // value.
    sim.runFor(300 * 1000);
    EXPECT_EQ(port->getInputPacketRate(), 1u) << "still within five minutes";
    sim.runFor(1000);
    EXPECT_EQ(port->getInputPacketRate(), 0u);
    EXPECT_EQ(port->getInputPackets(), 300u) << "totals stay";
}

} // namespace

namespace {

// Records what the ports ask the views to draw.
class CRecordingNotifier : public Port::CWorkspaceNotifier
{
public:
    // Registers itself as the one notifier of the ports and sets it back to null on destruction,
    // so a pointer to a dead object is not left behind. Two of these must not overlap, because the
    // first to go would unregister the other. Tests declare it before the network, so it is still
    // there while the network is taken down.
    CRecordingNotifier() { Port::setWorkspaceNotifier(this); }
    ~CRecordingNotifier() override { Port::setWorkspaceNotifier(nullptr); }

    bool isClosing() const override { return closing; }
    bool isSimulationToolbarShown() const override { return simulationToolbar; }
    bool isLogicalShown() const override { return logical; }
    bool isRackViewShown() const override { return rack; }
    void updateCanvas(Link::CLink* link) override { canvasUpdates.push_back(link); }
    void postRackViewUpdate(Device::CDevice*, Port::CPort* port, int light) override
    {
        rackUpdates.emplace_back(port, light);
    }
    void disconnection(Device::CDevice* first, Device::CDevice* second) override
    {
        disconnections.emplace_back(first, second);
    }

    // The tests set these flags directly to choose what the views claim to show; by default the
    // window is open with the logical view in front.
    bool closing = false;
    bool simulationToolbar = false;
    bool logical = true;
    bool rack = false;
    std::vector<Link::CLink*> canvasUpdates;
    std::vector<std::pair<Port::CPort*, int>> rackUpdates;
    std::vector<std::pair<Device::CDevice*, Device::CDevice*>> disconnections;
};

TEST(PortLights, RedrawTheLogicalViewOrTheRackView)
{
    CRecordingNotifier views;
    ::Test::CTwoDevices net;
    // Building the network may already have drawn the cable, so the count starts afresh here.
    views.canvasUpdates.clear();

    net.portA->flashLinkLight();
    EXPECT_EQ(net.portA->getLinkLight(), Port::CPort::eLightTraffic);
    EXPECT_EQ(views.canvasUpdates, std::vector<Link::CLink*> { net.cable });
    // A second flash draws nothing, and it must not remember the traffic light as the one to
    // return to. The green after restoreLinkLight shows that the light from before the first flash
    // was kept.
    net.portA->flashLinkLight();
    EXPECT_EQ(views.canvasUpdates.size(), 1u) << "the light shown already is not drawn again";
    net.portA->restoreLinkLight();
    EXPECT_EQ(net.portA->getLinkLight(), Port::CPort::eLightGreen) << "the light before the flash";

    views.simulationToolbar = true;
    net.portA->flashLinkLight();
    EXPECT_EQ(net.portA->getLinkLight(), Port::CPort::eLightGreen) << "no traffic flash in simulation mode";

    views.logical = false;
    views.rack = true;
    views.canvasUpdates.clear();
    // Shutting B down darkens both ends, but neither port has a light widget yet, so the rack view
    // is not asked to draw anything.
    net.portB->setPower(false);
    EXPECT_TRUE(views.rackUpdates.empty()) << "only a port whose light is drawn in the rack view";
    QObject widget;
    // Port A alone gets a widget. Switching B on turns A green again through the link, and that
    // change now reaches the rack view, while the hidden logical view gets no update.
    net.portA->setLightWidget(&widget);
    net.portB->setPower(true);
    ASSERT_FALSE(views.rackUpdates.empty());
    // The light is converted to int because the recorded pairs hold an int, and make_pair would
    // otherwise produce a pair of another type.
    EXPECT_EQ(views.rackUpdates.back(), std::make_pair(net.portA, int(Port::CPort::eLightGreen)));
    EXPECT_TRUE(views.canvasUpdates.empty());
}

// Removing the cable itself works the same either way: it leaves the network and both ports forget
// it. The views are told about the disconnection of the two devices only while the window is not
// closing.
TEST(PortLights, DeletingTheLinkRemovesTheDrawingUnlessTheWindowCloses)
{
    for (const bool closing : { false, true }) {
        SCOPED_TRACE(closing ? "closing" : "open");
        CRecordingNotifier views;
        ::Test::CTwoDevices net;
        // Set after the network is built, so that just the deletion sees the closing state.
        views.closing = closing;
        net.portA->deleteLink();
        EXPECT_EQ(net.network.getNumberOfLinks(), 0u) << "the installed network deleted the cable";
        EXPECT_EQ(net.portA->getLink(), nullptr);
        EXPECT_EQ(net.portB->getLink(), nullptr);
        EXPECT_EQ(views.disconnections.size(), closing ? 0u : 1u);
        // When closing, the list is empty and must not be indexed.
        if (!closing) {
            EXPECT_EQ(views.disconnections[0].first, net.deviceA);
            EXPECT_EQ(views.disconnections[0].second, net.deviceB);
        }
    }
}

} // namespace

} // namespace PortCases
