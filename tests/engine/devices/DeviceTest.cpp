/*
 * Checks what devices have in common on a bare test device: power and clock, ports and modules,
 * listeners, processes and the engine lock. Power governs much of it: switching on starts the
 * clock, switching off applies the defaults, a change of state re-evaluates the ports, and
 * listeners are reached while the device is on, with the removal of a port announced even when it
 * is off. Where a test needs time it creates the simulated clock before the device and moves it by
 * hand, so exact milliseconds can be expected. Ports put on a device get their index from their
 * place in its list, and the tests check that the two stay in step.
 */
#include "engine/devices/Device.h"
#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <QtCore/QTimeZone>

#include <memory>
#include <thread>

namespace DeviceCases {

namespace {

using ::Test::CRecordingProcess;
using ::Test::CTestDevice;

// Fixed to UTC, so the expected times do not depend on the time zone or the daylight saving of the
// machine.
QDateTime at(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), QTimeZone::utc());
}

// Counts the port re-evaluations that a power change causes.
class CCountingPort : public Port::CPort
{
public:
    using Port::CPort::CPort;
    // Counts and then runs the real update, so the port behaves as usual under test.
    void updateStatus() override
    {
        ++updates;
        Port::CPort::updateStatus();
    }
    int updates = 0;
};

TEST(DeviceTypeNames, ConvertBothWaysAndFallBackToRouter)
{
    // The position in this list is the type number, so the order has to follow the device type
    // values.
    const char* names[] = { "Router", "Switch", "Cloud", "Bridge", "Hub", "Repeater", "AccessPoint", "Pc",
        "Server", "Printer", "WirelessRouter", "IpPhone", "DslModem", "CableModem" };
    for (int type = 0; type < Device::kDeviceTypeCount; ++type) {
        SCOPED_TRACE(names[type]);
        EXPECT_EQ(Device::deviceTypeToString(type), names[type]);
        EXPECT_EQ(Device::stringToDeviceType(names[type]), type);
    }
    EXPECT_EQ(Device::stringToDeviceType("router"), Device::eRouter);
    // The space makes this an unknown name, which gives the router and not the access point.
    EXPECT_EQ(Device::stringToDeviceType("Access Point"), Device::eRouter);
    // The fourteen names fill 0 to 13, so 14 and -1 are the nearest values outside the range.
    EXPECT_EQ(Device::deviceTypeToString(14), "Router");
    EXPECT_EQ(Device::deviceTypeToString(-1), "Router");
}

TEST(DevicePower, SwitchingOnStartsTheClockAtTheFirstOfMarch1993)
{
    ::Test::CSimTime sim;
    // Time passes before the device exists, so an up time counted from the start of the simulation
    // would give 12345 and not 0.
    sim.runFor(12345);
    CTestDevice device(Device::eRouter, "R1");
    EXPECT_FALSE(device.isPowerOn());

    device.setPower(true);
    EXPECT_TRUE(device.isPowerOn());
    EXPECT_EQ(device.getUpTime(), 0u);
    EXPECT_EQ(device.getDateTime(), at(1993, 3, 1, 0, 0, 0));

    // 61500 ms are one minute and 1.5 seconds, hence 00:01:01.500 on the first day.
    sim.runFor(61500);
    EXPECT_EQ(device.getUpTime(), 61500u);
    EXPECT_EQ(device.getDateTime(), at(1993, 3, 1, 0, 1, 1, 500));

    // A day and a bit carries into the date.
    sim.runFor(24 * 3600 * 1000);
    EXPECT_EQ(device.getDateTime(), at(1993, 3, 2, 0, 1, 1, 500));
}

// Uses two counters, the runs of the defaults and the port's updates, to tell a real change of
// state from a repeated one.
TEST(DevicePower, RepeatingTheStateChangesNothing)
{
    ::Test::CSimTime sim;
    CTestDevice device(Device::ePc, "PC");
    CCountingPort port(Port::eCopperFastEthernet);
    device.addPort(&port);

    // A new device is already off, so this is a repetition and must not apply the defaults.
    device.setPower(false);
    EXPECT_EQ(device.getDefaultsCount(), 0);
    EXPECT_EQ(port.updates, 0);

    device.setPower(true);
    EXPECT_EQ(port.updates, 1);
    sim.runFor(5000);
    device.setPower(true);
    EXPECT_EQ(port.updates, 1);
    EXPECT_EQ(device.getUpTime(), 5000u) << "a second switch-on must not restart the clock";

    // A real switch-off: the defaults run once and the port is evaluated a second time, the first
    // having been at switch-on.
    device.setPower(false);
    EXPECT_EQ(device.getDefaultsCount(), 1);
    EXPECT_EQ(port.updates, 2);
    device.setPower(false);
    EXPECT_EQ(device.getDefaultsCount(), 1);
    EXPECT_EQ(port.updates, 2);

    // Switching on again restarts the calendar.
    sim.runFor(7000);
    device.setPower(true);
    EXPECT_EQ(device.getDateTime(), at(1993, 3, 1, 0, 0, 0));
    // The port is a local declared after the device and so dies first; it has to leave the device
    // before that.
    device.removePort(&port);
}

// The calendar and the up time are kept apart: setting the one must not shift the other.
TEST(DeviceClock, SettingTheClockKeepsTheUpTime)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    device.setPower(true);
    sim.runFor(5 * 60 * 1000 + 250);

    // The arguments are hour, minute, second, day, month and year. The time is given in whole
    // seconds, so the 250 ms of the running clock stay: the up time is 300250 ms and the calendar
    // shows 10:00:00.250.
    ASSERT_TRUE(device.setDateTime(10, 0, 0, 14, 7, 2004));
    EXPECT_EQ(device.getDateTime(), at(2004, 7, 14, 10, 0, 0, 250));
    sim.runFor(30000);
    EXPECT_EQ(device.getDateTime(), at(2004, 7, 14, 10, 0, 30, 250));
    EXPECT_EQ(device.getUpTime(), 5u * 60 * 1000 + 250 + 30000);

    // The values are checked as a date and a time, not just by range: day 30 is refused for
    // February, and hours 24 and -1 are refused on an otherwise valid day.
    EXPECT_FALSE(device.setDateTime(10, 0, 0, 30, 2, 2004)) << "30 February";
    EXPECT_FALSE(device.setDateTime(24, 0, 0, 1, 1, 2004));
    EXPECT_FALSE(device.setDateTime(-1, 0, 0, 1, 1, 2004));
    EXPECT_EQ(device.getDateTime(), at(2004, 7, 14, 10, 0, 30, 250)) << "a refused value changes nothing";
}

// Tests the formula at its exact borders first and then the live draw, for which only the range
// can be stated.
TEST(DeviceProcessingDelay, FollowsTheDrawOfTheRandomSource)
{
    // The rows fit 1 + random * 3 / 32767 in whole numbers. For 10922 the product is 32766, which
    // divides to 0 and gives 1; for 10923 it is 32769, which gives 2. Only the top value 32767
    // reaches 4.
    const struct
    {
        int random;
        std::int64_t delay;
    } rows[]
        = { { 0, 1 }, { 10922, 1 }, { 10923, 2 }, { 21844, 2 }, { 21845, 3 }, { 32766, 3 }, { 32767, 4 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.random);
        EXPECT_EQ(Device::CDevice::processingDelayFor(row.random), row.delay);
    }

    ::Test::CSimTime sim(7);
    CTestDevice device;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t delay = device.getProcessingDelay();
        ASSERT_GE(delay, 1);
        ASSERT_LE(delay, 4);
    }
}

// A hub-like device: a chassis with four slots, slot 2 holding a one-port module, slot 3 a two-port one.
class DeviceModulesTest : public ::testing::Test
{
protected:
    // Builds the tree completely before the device gets it, so the device takes the ports over in
    // one step. Slot 0 stays empty and slot 1 gets a module without ports, two different reasons
    // for a slot lookup to find nothing.
    void SetUp() override
    {
        auto* root = new Port::CModule(Port::eNonRemovableModule);
        m_rootPort = new Port::CPort(Port::eCopperEthernet);
        root->addPort(m_rootPort, 0);
        for (int slot = 0; slot < 4; ++slot)
            root->addSlot(Port::eNetworkModule);
        // This port is given no name here; the name it has later comes from its slot.
        auto* single = new Port::CModule(Port::eNetworkModule);
        m_single = new Port::CPort(Port::eCopperEthernet);
        single->addPort(m_single, 0);
        ASSERT_TRUE(root->insertModule(single, 2));
        auto* twin = new Port::CModule(Port::eNetworkModule);
        m_twinA = new Port::CPort(Port::eCopperFastEthernet);
        m_twinB = new Port::CPort(Port::eCopperFastEthernet);
        // The ports of the two-port module are named by hand, as the naming by slot applies to
        // modules with a single port.
        m_twinA->setName("FastEthernet3/0");
        m_twinB->setName("FastEthernet3/1");
        twin->addPort(m_twinA, 0);
        twin->addPort(m_twinB, 1);
        ASSERT_TRUE(root->insertModule(twin, 3));
        ASSERT_TRUE(root->insertModule(new Port::CModule(Port::eNetworkModule), 1)) << "a module without ports";
        // Comes last, after the modules have been plugged in 2, 3, 1 order, so the port order seen
        // by the tests is that of the slots and not that of the insertion.
        m_device.adoptModuleTree(root);
    }

    CTestDevice m_device { Device::eHub, "Hub0" };
    Port::CPort* m_rootPort = nullptr;
    Port::CPort* m_single = nullptr;
    Port::CPort* m_twinA = nullptr;
    Port::CPort* m_twinB = nullptr;
};

// Expects the chassis port first and then the ports slot by slot, the same in the plain list and
// in the ordered one.
TEST_F(DeviceModulesTest, TheTreeAddsEveryPortInModuleOrder)
{
    ASSERT_EQ(m_device.getPortCount(), 4);
    const Port::CPort* expected[] = { m_rootPort, m_single, m_twinA, m_twinB };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_device.getPortAt(i), expected[i]);
        EXPECT_EQ(m_device.getOrderedPortAt(i), expected[i]);
        EXPECT_EQ(m_device.getPortAt(i)->getIndex(), i);
        EXPECT_EQ(m_device.getPortAt(i)->getDevice(), &m_device);
    }
    EXPECT_EQ(m_device.getPortAt(4), nullptr);
    Port::CModule second(Port::eNonRemovableModule);
    // A device has one tree for good; a second one is refused by an exception and stays with the
    // caller.
    EXPECT_THROW(m_device.setModuleTree(&second), Util::CEngineException);
}

TEST_F(DeviceModulesTest, SinglePortModulesAreNamedBySlot)
{
    EXPECT_EQ(m_single->getName(), "Port 2");
    EXPECT_EQ(m_rootPort->getName(), "Port") << "ports of the chassis itself keep their names";
    EXPECT_EQ(m_twinA->getName(), "FastEthernet3/0");
}

// The lookup tries the exact port name first and then reads "Port n" as slot n, giving the first
// port of the module there.
TEST_F(DeviceModulesTest, FindsPortsByNameOrSlot)
{
    EXPECT_EQ(m_device.getPort("FastEthernet3/1"), m_twinB);
    m_single->setName("Uplink");
    EXPECT_EQ(m_device.getPort("Uplink"), m_single);
    EXPECT_EQ(m_device.getPort("Port 2"), m_single) << "the slot still finds the renamed port";
    EXPECT_EQ(m_device.getPort("Port 3"), m_twinA) << "the first port of the module";

    EXPECT_EQ(m_device.getPort("Port"), m_rootPort) << "an exact name comes first";
    // In turn: text after the number, a negative slot, no number, a plus sign, the module without
    // ports, the empty slot, a slot past the last, a number too big for 32 bits, a lower-case name
    // and an empty one.
    const char* misses[] = { "Port 2x", "Port -1", "Port ", "Port +2", "Port 1", "Port 0", "Port 4",
        "Port 99999999999", "port 2", "" };
    for (const char* name : misses) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m_device.getPort(name), nullptr);
    }
}

TEST_F(DeviceModulesTest, UnpluggingAModuleTakesItsPortsOffTheDevice)
{
    // Both ports of the module go at once, so four ports become two and the plain and the ordered
    // list shrink together.
    m_device.getModuleTree()->removeModule(3);
    ASSERT_EQ(m_device.getPortCount(), 2);
    EXPECT_EQ(m_device.getPortAt(1), m_single);
    EXPECT_EQ(m_device.getOrderedPortCount(), 2);
    EXPECT_EQ(m_device.getPort("FastEthernet3/0"), nullptr);
    EXPECT_EQ(m_device.getPort("Port 3"), nullptr);

    auto* replacement = new Port::CModule(Port::eNetworkModule);
    auto* port = new Port::CPort(Port::eCopperEthernet);
    replacement->addPort(port, 0);
    // Plugging into the live tree reaches the device as well: the port is added at the end with
    // index 2 and gets its name from slot 3.
    ASSERT_TRUE(m_device.getModuleTree()->insertModule(replacement, 3));
    EXPECT_EQ(m_device.getPortCount(), 3);
    EXPECT_EQ(port->getName(), "Port 3");
    EXPECT_EQ(port->getIndex(), 2);
    EXPECT_FALSE(m_device.getModuleTree()->insertModule(replacement, 3)) << "the slot is taken";
}

// Slot names and the ordered list both come from the module tree, so a port created directly on
// the device is found by its own name alone.
TEST(DevicePorts, WithoutTreeOnlyNamesMatchAndTheOrderedListIsEmpty)
{
    CTestDevice device;
    Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0");
    EXPECT_EQ(device.getPort("FastEthernet0"), port);
    EXPECT_EQ(device.getPort("Port 0"), nullptr);
    EXPECT_EQ(device.getOrderedPortCount(), 0);
    EXPECT_EQ(device.getOrderedPortAt(0), nullptr);
}

TEST(DevicePorts, RemovingAPortRenumbersTheRestAndAnnouncesItOnce)
{
    ::Test::CSimTime sim;
    // The same steps with the device on and off, because the removal has to be announced in both
    // states, unlike other events.
    for (const bool on : { true, false }) {
        SCOPED_TRACE(on ? "device on" : "device off");
        CTestDevice device;
        CRecordingProcess listener;
        device.addEventListener(&listener);
        Port::CPort* ports[5];
        for (int i = 0; i < 5; ++i)
            ports[i] = device.createPort(Port::eCopperFastEthernet, "FastEthernet" + std::to_string(i));
        device.setPower(on);
        // Drops what was recorded while the ports were added and the power was set, so only the
        // removals below are counted.
        listener.clear();

        // A sixth port, added and removed again so that a second removal event is about and the
        // count has to tell the two apart.
        Port::CPort removed(Port::eCopperFastEthernet);
        device.addPort(&removed);
        device.removePort(ports[2]);
        device.removePort(&removed);

        ASSERT_EQ(device.getPortCount(), 4);
        // The gap closes: the ports with index 3 and 4 move to 2 and 3.
        const Port::CPort* remaining[] = { ports[0], ports[1], ports[3], ports[4] };
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(device.getPortAt(i), remaining[i]);
            EXPECT_EQ(device.getPortAt(i)->getIndex(), i);
        }
        // The port is still used after its removal: the device lets go of it but does not delete
        // it.
        EXPECT_EQ(ports[2]->getDevice(), nullptr);
        EXPECT_FALSE(ports[2]->getPower()) << "a removed port is switched off";
        int removals = 0;
        for (const ::Test::CEventRecord& event : listener.events)
            removals += event.kind == Port::ePortRemoved && event.port == ports[2];
        EXPECT_EQ(removals, 1) << "a device that is off still tells its processes to forget the port";

        device.removePort(ports[2]);
        EXPECT_EQ(device.getPortCount(), 4) << "a port that is not the device's is left alone";
    }
}

// A listener that takes itself off the list while it handles an event.
class CLeavingListener : public CRecordingProcess
{
public:
    // Records the event before leaving, so exactly one event is kept. The removal happens while
    // the device is going through its listeners.
    void processEvent(Device::CDeviceEvent* event) override
    {
        CRecordingProcess::processEvent(event);
        getDevice()->removeEventListener(this);
    }
    // The device is needed by getDevice, through which the listener takes itself off.
    CLeavingListener(Device::CDevice* device)
        : CRecordingProcess(device)
    {
    }
};

TEST(DeviceEvents, ReachTheListenersInOrderOnlyWhileOn)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    CLeavingListener first(&device);
    CRecordingProcess second;
    device.addEventListener(&first);
    device.addEventListener(&second);
    // Adding the same listener again must not enter it twice, or it would see each event two
    // times.
    device.addEventListener(&second);
    EXPECT_EQ(device.getEventListenerCount(), 2);

    Port::CPortEvent event(&device, nullptr, Port::eLinkUp);
    // Same event as below but with the power off, so neither listener may see it.
    device.fireEvent(&event);
    EXPECT_TRUE(first.events.empty());
    EXPECT_TRUE(second.events.empty()) << "a device that is off passes nothing on";

    device.setPower(true);
    // The first listener leaves during this call. The second one moves up in the list at that
    // moment and must not be skipped.
    device.fireEvent(&event);
    EXPECT_EQ(first.events.size(), 1u);
    EXPECT_EQ(second.events.size(), 1u) << "the listener after one that left is still reached";
    device.fireEvent(&event);
    EXPECT_EQ(first.events.size(), 1u);
    EXPECT_EQ(second.events.size(), 2u);
    device.removeEventListener(&second);
    device.fireEvent(&event);
    EXPECT_EQ(second.events.size(), 2u);
}

// Adds nothing; it exists to be a class of its own between the recording process and CDerivedTcp.
class CTcpLike : public CRecordingProcess
{
};
class CDerivedTcp : public CTcpLike
{
};

// Processes are kept by their exact class, so a base and a class derived from it can be on one
// device side by side, while two of the same class cannot.
TEST(DeviceProcesses, OnePerExactClass)
{
    CTestDevice device;
    CTcpLike tcp;
    CTcpLike second;
    CDerivedTcp derived;
    device.addProcess(&tcp);
    // Written as try and catch because the message is checked as well; its two spaces before
    // "added" are part of the expected text.
    try {
        device.addProcess(&second);
        FAIL() << "a second process of one class was accepted";
    } catch (const Util::CEngineException& e) {
        EXPECT_STREQ(e.what(), "A process of the same type already  added to device.");
    }
    EXPECT_EQ(device.getProcess<CTcpLike>(), &tcp);
    // Asked before the derived process is added: the base process that is there must not answer
    // for the derived class.
    EXPECT_EQ(device.getProcess<CDerivedTcp>(), nullptr);
    device.addProcess(&derived);
    EXPECT_EQ(device.getProcess<CDerivedTcp>(), &derived);
    EXPECT_EQ(device.getProcess<CTcpLike>(), &tcp);
    EXPECT_EQ(device.getProcess<CRecordingProcess>(), nullptr) << "a subclass is not found under its base";
}

// Injects user-created PDUs and answers as told.
class CInjector : public CRecordingProcess
{
public:
    explicit CInjector(bool answer)
        : m_answer(answer)
    {
    }
    // Notes the record and gives the answer chosen at construction, so a test can tell a process
    // that refused from one that was never asked.
    bool processUserTraffic(Traffic::CUserTraffic* traffic) override
    {
        served.push_back(traffic);
        return m_answer;
    }
    std::vector<Traffic::CUserTraffic*> served;

private:
    bool m_answer;
};

// The device picks the process by traffic type and returns that process's own answer.
TEST(DeviceProcesses, UserTrafficGoesToTheProcessOfItsType)
{
    CTestDevice device;
    CInjector icmp(true);
    CInjector udp(false);
    device.setUserTrafficProcess(Traffic::eIcmpTraffic, &icmp);
    device.setUserTrafficProcess(Traffic::eUdpTraffic, &udp);
    EXPECT_EQ(device.getUserTrafficProcess(Traffic::eIcmpTraffic), &icmp);
    EXPECT_EQ(device.getUserTrafficProcess(Traffic::eTcpTraffic), nullptr);

    Traffic::CUserTraffic ping(0, Traffic::eIcmpTraffic, &device, nullptr, QString(), nullptr, nullptr);
    Traffic::CUserTraffic query(0, Traffic::eUdpTraffic, &device, nullptr, QString(), nullptr, nullptr);
    Traffic::CUserTraffic session(0, Traffic::eTcpTraffic, &device, nullptr, QString(), nullptr, nullptr);
    EXPECT_TRUE(device.sendUserTraffic(&ping));
    EXPECT_FALSE(device.sendUserTraffic(&query)) << "the process's answer";
    // Also false, but for another reason than the line above: the lists at the end show that the
    // UDP process was asked, while TCP has no process at all.
    EXPECT_FALSE(device.sendUserTraffic(&session)) << "no process for TCP";
    EXPECT_TRUE(ping.send()) << "the record reaches its source device";
    // The ping appears twice, once from the direct call and once through its own send.
    EXPECT_EQ(icmp.served, (std::vector<Traffic::CUserTraffic*> { &ping, &ping }));
    EXPECT_EQ(udp.served, std::vector<Traffic::CUserTraffic*> { &query });
}

// Works through a const reference to the base, so the answers have to be reachable without the
// full device class.
TEST(DeviceBase, AnswersTheCoreThroughItsInterface)
{
    CTestDevice device(Device::eSwitch, "Switch0");
    Port::CPort* port = device.createPort(Port::eCopperFastEthernet, "FastEthernet0/1");
    device.setSaveOrder(3);
    const Device::CDeviceBase& base = device;
    EXPECT_EQ(base.getName(), "Switch0");
    EXPECT_EQ(base.getPortByName("FastEthernet0/1"), port);
    EXPECT_EQ(base.getPortByName("FastEthernet0/2"), nullptr);
    EXPECT_EQ(base.getSaveOrder(), 3);
    EXPECT_FALSE(base.isPowered());
}

// Checks, from another thread, whether the engine lock is free while a device handles an event.
class CLockProbe : public CRecordingProcess
{
public:
    // Runs the probe inside the event, the only moment at which the lock is of interest. It waits
    // for the other thread, so the device's work stands still until the result is known.
    void processEvent(Device::CDeviceEvent* event) override
    {
        CRecordingProcess::processEvent(event);
        // Fetched on the event's own thread, before the other thread starts.
        Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
        bool free = false;
        // The probe needs a thread of its own: on the thread that holds the lock, try_lock would
        // succeed for a recursive mutex and be undefined for a plain one.
        std::thread other([&] {
            if (scheduler->stateLock().try_lock()) {
                free = true;
                scheduler->stateLock().unlock();
            }
        });
        // Has to come before free is read, and the lambda uses these locals by reference.
        other.join();
        // Once true it stays true, so a single event with the lock free is enough to fail the
        // test.
        lockFreeDuringEvent = lockFreeDuringEvent || free;
    }
    bool lockFreeDuringEvent = false;
};

// Calls the device and the port without taking the lock, so the lock seen during the events must
// have been taken by the calls themselves.
TEST(DeviceConcurrency, PowerAndPortSettingsHoldTheEngineLock)
{
    ::Test::CSimTime sim;
    CTestDevice device;
    CLockProbe probe;
    device.addEventListener(&probe);
    Port::CPort* port = device.createPort(Port::eLoopback, "Loopback0");
    device.setPower(true);
    // Without an event the probe never runs and the check after it would pass for nothing.
    ASSERT_FALSE(probe.events.empty()) << "the loopback's link came up";
    EXPECT_FALSE(probe.lockFreeDuringEvent);

    probe.clear();
    port->setPower(false);
    port->setPower(true);
    port->setMacAddress(CMacAddress("0001.0002.0003"));
    // Three changes need at least three events, again so that the lock check rests on real probes.
    ASSERT_GE(probe.events.size(), 3u);
    EXPECT_FALSE(probe.lockFreeDuringEvent);
}

} // namespace

} // namespace DeviceCases
