/*
 * Checks what port events carry, who hears them, and how the keep-alive switch treats its period.
 * Events are built directly to test their class names and values, then raised through a port to
 * compare two audiences: the listeners registered at the device and the higher process above the
 * port. The keep-alive part needs no port and uses a stub process.
 */
#include "engine/ports/PortEvent.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Port.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

namespace PortEventCases {

namespace {

using ::Test::CRecordingProcess;
using ::Test::CTestDevice;

// The class name has to come from the actual event type, while the kind is fixed by the MAC and IP
// events themselves and passed in for the others. The port does not belong to the device here; the
// events merely hand back both pointers.
TEST(PortEvents, CarryTheirClassNameKindAndValues)
{
    CTestDevice device;
    Port::CPort port(Port::eCopperFastEthernet);
    const CMacAddress previous("0001.0001.0001");
    const CMacAddress current("0002.0002.0002");
    Port::CPortEvent plain(&device, &port, Port::eLinkUp);
    Port::CPortMacChangedEvent mac(&device, &port, previous, current);
    Port::CPortIpChangedEvent ip(&device, &port, CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    Port::CPortUIValueChangedEvent value(&device, &port, Port::eDelayChanged, 100);
    Device::CDeviceEvent bare(&device);

    EXPECT_EQ(bare.getClassName(), "CDeviceEvent");
    EXPECT_EQ(plain.getClassName(), "CPortEvent");
    EXPECT_EQ(mac.getClassName(), "CPortMacChangedEvent");
    EXPECT_EQ(ip.getClassName(), "CPortIpChangedEvent");
    EXPECT_EQ(value.getClassName(), "CPortUIValueChangedEvent");

    EXPECT_EQ(plain.getDevice(), &device);
    EXPECT_EQ(plain.getPort(), &port);
    EXPECT_EQ(mac.getKind(), Port::eMacChanged);
    EXPECT_EQ(mac.getPreviousAddress(), previous);
    EXPECT_EQ(mac.getNewAddress(), current);
    EXPECT_EQ(ip.getKind(), Port::eIpChanged);
    EXPECT_EQ(ip.getPreviousMask().toString(), "255.0.0.0");
    EXPECT_EQ(value.getKind(), Port::eDelayChanged);
    EXPECT_EQ(value.getPreviousValue(), 100);
}

TEST(PortEvents, ListenersHearNothingWhileTheDeviceIsOffTheHigherProcessAlways)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    CRecordingProcess listener;
    CRecordingProcess upper;
    // The higher process is kept from raising the line protocol when the link comes up, which
    // leaves one event per change to count.
    upper.setAnswersLinkUp(false);
    device.addEventListener(&listener);
    Port::CPort* port = device.createPort(Port::eModem, "Modem0");
    upper.addLowerProcess(port);

    port->setLinkUp(true);
    EXPECT_TRUE(listener.events.empty());
    ASSERT_EQ(upper.events.size(), 1u);
    EXPECT_EQ(upper.events[0].kind, Port::eMediumUp);
    port->setLinkUp(false);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(upper.events.size(), 2u);

    device.setPower(true);
    // Drops whatever switching the device on has recorded. The same setLinkUp call as before now
    // reaches the listener, which hears eLinkUp where the higher process heard eMediumUp.
    listener.clear();
    port->setLinkUp(true);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].kind, Port::eLinkUp);
    EXPECT_EQ(listener.events[0].port, port);
}

// The empty overrides exist to make the class usable as an object; the test touches just the
// switch and the period.
class CKeepAlive : public Port::CPortKeepAliveProcess
{
public:
    void init() override { }
    bool processReceive(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    bool processSend(
        Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    void processEvent(Device::CDeviceEvent*) override { }
};

TEST(PortKeepAlive, SwitchingOnRestoresAZeroPeriod)
{
    CKeepAlive process;
    EXPECT_TRUE(process.isKeepAliveEnabled());
    EXPECT_EQ(process.getKeepAlivePeriod(), 10000);

    process.setKeepAlivePeriod(0);
    // The process is on already, so this call changes nothing and the zero stays. It takes a real
    // step from off to on to replace zero by 10000.
    process.setKeepAliveEnabled(true);
    EXPECT_EQ(process.getKeepAlivePeriod(), 0) << "no change, no reaction";

    process.setKeepAliveEnabled(false);
    EXPECT_FALSE(process.isKeepAliveEnabled());
    process.setKeepAliveEnabled(true);
    EXPECT_TRUE(process.isKeepAliveEnabled());
    EXPECT_EQ(process.getKeepAlivePeriod(), 10000);

    // A period other than zero survives being switched off and on, so the default fills in for
    // zero alone.
    process.setKeepAlivePeriod(5000);
    process.setKeepAliveEnabled(false);
    process.setKeepAliveEnabled(true);
    EXPECT_EQ(process.getKeepAlivePeriod(), 5000);
}

} // namespace

} // namespace PortEventCases
