/*
 * Checks the text a status listener writes on a device's terminal lines when a port of that device
 * changes state. The fixture registers the listener on a switch and prepares a port on the switch
 * and one on a PC; connect() then joins the two. Tests change the port through its cable or its
 * power, or fire events by hand, and compare the full screen text of the fake lines. Because the
 * comparison is exact, a test that calls connect() first either expects the up messages or clears
 * the screen before the step it is about.
 */
#include "engine/ports/InterfaceStatus.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"
#include "tests/support/TestLineDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace InterfaceStatusCases {

namespace {

// The expected messages begin with a line break and have none at the end, so two of them joined
// with + give the exact screen content after both were written.
const std::string kLinkUp = "\n%LINK-5-CHANGED: Interface FastEthernet0/1, changed state to up";
const std::string kLinkDown = "\n%LINK-5-CHANGED: Interface FastEthernet0/1, changed state to down";
const std::string kLinkShutdown
    = "\n%LINK-5-CHANGED: Interface FastEthernet0/1, changed state to administratively down";
const std::string kProtocolUp
    = "\n%LINEPROTO-5-UPDOWN: Line protocol on Interface FastEthernet0/1, changed state to up";
const std::string kProtocolDown
    = "\n%LINEPROTO-5-UPDOWN: Line protocol on Interface FastEthernet0/1, changed state to down";

// A switch that writes interface status messages, its port FastEthernet0/1 cabled to a PC. The processes
// above both ports bring the line protocol up when the link comes up, as an Ethernet medium access does.
class InterfaceStatusTest : public ::testing::Test
{
protected:
    InterfaceStatusTest()
        : m_previousNetwork(CNetwork::currentNetwork())
    {
        // The fixture's own network is the current one while a test runs. The destructor puts the
        // earlier one back, so no later test is left with a pointer to this destroyed network.
        CNetwork::setCurrentNetwork(&network);
        lan = new ::Test::CTestLineDevice(Device::eSwitch, QStringLiteral("Switch0"));
        pc = new ::Test::CTestDevice(Device::ePc, QStringLiteral("PC0"));
        network.addDevice(lan);
        network.addDevice(pc);
        status = std::make_unique<Port::CInterfaceStatus>(lan);
        // Registered before the ports are initialised and the power comes on, so the listener is
        // in place for whatever events those steps raise.
        lan->addEventListener(status.get());
        port = lan->addModulePort(Port::eCopperFastEthernet, "FastEthernet0/1");
        pcPort = pc->createPort(Port::eCopperFastEthernet, "FastEthernet0");
        upperSwitch.addLowerProcess(port);
        upperPc.addLowerProcess(pcPort);
        port->init();
        pcPort->init();
        // Both devices are on before connect() runs, so attaching the cable is the step that
        // raises the link and prints the messages.
        lan->setPower(true);
        pc->setPower(true);
    }
    ~InterfaceStatusTest() override { CNetwork::setCurrentNetwork(m_previousNetwork); }

    void connect()
    {
        cable = new Link::CCopper(Link::CCopper::eCrossOver, 0);
        network.addLink(cable);
        cable->connectPorts(port, pcPort);
    }

    ::Test::CFakeTerminalLine& console() { return *::Test::CFakeLineFactory::line(*lan, 0); }

    ::Test::CSimTime time;
    ::Test::CFakeLineFactory factory;
    ::Test::CRecordingProcess upperSwitch;
    ::Test::CRecordingProcess upperPc;
    // Declared before the network and so destroyed after it: the listener still exists while the
    // network is torn down.
    std::unique_ptr<Port::CInterfaceStatus> status;
    CNetwork network;
    ::Test::CTestLineDevice* lan;
    ::Test::CTestDevice* pc;
    Port::CPort* port;
    Port::CPort* pcPort;
    Link::CCopper* cable = nullptr;

private:
    // Initialised after the other members, but still before the constructor body replaces the
    // current network.
    CNetwork* m_previousNetwork;
};

TEST_F(InterfaceStatusTest, LinkComingUpPrintsTheLinkLineThenTheProtocolLine)
{
    connect();
    ASSERT_TRUE(port->isProtocolUp());
    EXPECT_EQ(console().screen, kLinkUp + kProtocolUp);
    // The text has to be on the screen at once, with nothing left waiting in the queue.
    EXPECT_EQ(console().queued, "");
}

TEST_F(InterfaceStatusTest, ShutdownIsAdministrativelyDown)
{
    connect();
    console().screen.clear();
    // Switching off the port, not the device, gives the "administratively down" wording. A pulled
    // cable gives plain "down", while the protocol line reads the same in both cases.
    port->setPower(false);
    EXPECT_EQ(console().screen, kLinkShutdown + kProtocolDown);
}

TEST_F(InterfaceStatusTest, PulledCableIsDown)
{
    connect();
    console().screen.clear();
    network.removeLink(cable);
    EXPECT_EQ(console().screen, kLinkDown + kProtocolDown);
}

TEST_F(InterfaceStatusTest, OnlyLinesTakingLogOutputGetTheMessages)
{
    ::Test::CFakeLineFactory::line(*lan, 2)->setLogOutput(true);
    connect();
    for (int index = 0; index < lan->getLineCount(); ++index) {
        SCOPED_TRACE(index);
        const bool logs = index == 0 || index == 2;
        EXPECT_EQ(::Test::CFakeLineFactory::line(*lan, index)->screen, logs ? kLinkUp + kProtocolUp : "");
    }
}

TEST_F(InterfaceStatusTest, NothingIsWrittenInTheRomMonitor)
{
    console().mode = "rommon";
    connect();
    // This shutdown goes unreported too, and its messages are not made up for later: after the
    // mode changes, the screen holds the two up messages and nothing else.
    port->setPower(false);
    EXPECT_EQ(console().screen, "");

    console().mode = "rommon2"; // any other mode, exactly
    port->setPower(true);
    EXPECT_EQ(console().screen, kLinkUp + kProtocolUp);
}

TEST_F(InterfaceStatusTest, OtherEventsWriteNothing)
{
    connect();
    console().screen.clear();
    port->setMacAddress(CMacAddress("0001.0002.0003"));
    for (int kind : { Port::eTransmissionOver, Port::eReceptionOver, Port::eIpChanged, Port::eMediumDown,
             Port::eMediumUp, Port::eBandwidthChanged, Port::eAccessVlanChanged, Port::ePortRemoved }) {
        // The events go through the device to its listeners, the way a registered listener gets
        // them, and concern the same port whose link changes are reported.
        Port::CPortEvent event(lan, port, kind);
        lan->fireEvent(&event);
    }
    // An event that is no CPortEvent arrives by the same route, so the listener cannot take every
    // event for one that carries a port.
    Device::CDeviceEvent plain(lan);
    lan->fireEvent(&plain);
    EXPECT_EQ(console().screen, "");
}

TEST_F(InterfaceStatusTest, DeviceSwitchedOffWritesNothing)
{
    connect();
    // The screen is deliberately not cleared after connect(): it held the up messages, so an empty
    // screen shows both the reset and that no down message followed it.
    lan->setPower(false);
    EXPECT_EQ(console().screen, "") << "the switch-off reset the line, and no event reached the listener";
    EXPECT_FALSE(port->isLinkUp());
}

TEST_F(InterfaceStatusTest, DeviceWithoutLinesIsLeftAlone)
{
    // The factory is taken away only while this device is built, which leaves it without lines,
    // and is put back straight afterwards.
    CommandSet::setTerminalLineFactory(nullptr);
    ::Test::CTestLineDevice bare(Device::eRouter, QStringLiteral("R9"));
    CommandSet::setTerminalLineFactory(&factory);
    Port::CInterfaceStatus quiet(&bare);
    bare.setPower(true);
    Port::CPortEvent event(&bare, port, Port::eLinkUp);
    // Called directly, since this listener was never registered on the device.
    quiet.processEvent(&event); // no console line to look at, nothing to write on
    EXPECT_EQ(bare.getLineCount(), 0);
}

} // namespace

} // namespace InterfaceStatusCases
