/*
 * Drives a hub, a repeater and a modem-style relay with frames and loop probes, and checks what
 * the attached hosts record. A test first builds the device with its hosts, then plugs in cables,
 * sends or injects a frame, and usually runs the simulated clock before it counts receptions. Some
 * tests call the processes directly instead, and read the return value and the decisions written
 * to the event. The processes are stacked with the ports at the bottom, the repeater above them
 * and the loop breaker on top. The fixture swaps the global simulation and network for its own and
 * puts the old ones back afterwards.
 */
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Network.h"
#include "engine/ports/Link.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/switching/Repeater.h"
#include "tests/engine/protocols/ethernet/EthernetPair.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace RepeaterCases {

using namespace Repeating;

namespace {

// A test device of the hub or repeater type carrying the two processes as the hub builds them.
struct CRepeatingStack
{
    // Wires the stack from the bottom up and initialises it only when the links between the
    // processes exist. The breaker is registered with the device by its address, so the device has
    // to outlive this object.
    CRepeatingStack(::Test::CTestDevice* device, int ports)
        : repeater(device)
        , breaker(device)
        , device(device)
    {
        for (int i = 0; i < ports; ++i) {
            Port::CPort* port = device->createPort(Port::eCopperFastEthernet, "FastEthernet" + std::to_string(i));
            port->setWiringClass(false); // a hub's ports take straight-through cables from hosts
            // The port becomes a lower process of the repeater before its own init, so it already
            // has its place in the stack when it starts.
            repeater.addLowerProcess(port);
            port->init();
        }
        // Has to come before both init calls below: the repeater refuses to start without a
        // CLoopBreaker above it, and the breaker refuses without a process below it, as
        // WiringChecks shows.
        breaker.addLowerProcess(&repeater);
        repeater.init();
        breaker.init();
        device->addEventListener(&breaker);
    }
    // The breaker is a member and dies with this object, so the device must drop its pointer first
    // or it would notify a destroyed listener.
    ~CRepeatingStack() { device->removeEventListener(&breaker); }

    Port::CPort* port(int index) const { return device->getPortAt(index); }

    CRepeaterProcess repeater;
    CLoopBreaker breaker;
    ::Test::CTestDevice* device;
};

// One hub (or repeater) with three ports and a host with a recording process on each, on simulated time.
class RepeatingFixture : public ::testing::Test
{
protected:
    // Call once per test, before connect. The type decides whether the device behaves as a hub,
    // which can collide and jam, or as a repeater, which does not. No cables are plugged in here,
    // so a test chooses which ports have a link.
    void build(int type)
    {
        // The fixture's simulation and network become the current ones before the first device is
        // created, so what the devices look up globally belongs to this test.
        Simulation::setSimulation(&simulation);
        CNetwork::setCurrentNetwork(&network);
        hubDevice = new ::Test::CTestDevice(type, "Hub0");
        network.addDevice(hubDevice);
        hubDevice->setFixedProcessingDelay(1);
        // Three hub ports match the three hosts below, which lets connect use one index for both
        // ends.
        hub = std::make_unique<CRepeatingStack>(hubDevice, 3);
        hubDevice->setPower(true);
        for (int i = 0; i < 3; ++i) {
            auto* host = new ::Test::CTestDevice(Device::ePc, QString("PC%1").arg(i));
            network.addDevice(host);
            host->setFixedProcessingDelay(1);
            Port::CPort* port = host->createPort(Port::eCopperFastEthernet, "FastEthernet0");
            hosts.push_back(std::make_unique<::Test::CRecordingProcess>(host));
            hosts.back()->addLowerProcess(port);
            port->init();
            host->setPower(true);
            // Kept in step with hosts: entry i is the port under the recording process of host i.
            hostPorts.push_back(port);
        }
    }
    // Joins hub port i to host i, after build. The straight-through cable suits the pair because
    // the hub's ports were given the other wiring class from the hosts' ports.
    void connect(int index)
    {
        auto* cable = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        cable->connectPorts(hub->port(index), hostPorts[static_cast<std::size_t>(index)]);
        network.addLink(cable);
    }

    // Builds a broadcast frame around a payload of the given size. The size is that of the payload
    // alone: with the default of 64, the frame is measured as 82 at the receiving host.
    Ethernet::CEthernetIIHeader frame(int size = 64)
    {
        return Ethernet::CEthernetIIHeader(
            new ::Test::CSizedPdu(size), CMacAddress("0001.0000.0001"), CMacAddress("FFFF.FFFF.FFFF"), 0x0800, 0);
    }

    ::Test::CSimTime time;
    // Saves the current network and simulation in its member initialisers, when the fixture is
    // constructed and before build replaces them. It is declared ahead of the fixture's own
    // simulation and network, so its destructor runs after theirs and the next test finds the
    // earlier globals again.
    struct CRestore
    {
        CNetwork* network = CNetwork::currentNetwork();
        Simulation::CSimulation* simulation = Simulation::getSimulation();
        ~CRestore()
        {
            CNetwork::setCurrentNetwork(network);
            Simulation::setSimulation(simulation);
        }
    } restore;
    Simulation::CSimulation simulation;
    std::vector<std::unique_ptr<::Test::CRecordingProcess>> hosts;
    std::vector<Port::CPort*> hostPorts;
    CNetwork network;
    ::Test::CTestDevice* hubDevice = nullptr;
    // Declared last so that it is destroyed first. Its destructor calls into hubDevice, which was
    // added to the network above, so the network must still be there at that moment.
    std::unique_ptr<CRepeatingStack> hub;
};

} // namespace

// Builds the processes by hand without a device or build, since init checks the wiring around a
// process before it can be used. FAIL after each init catches the case where it returns without
// throwing.
TEST_F(RepeatingFixture, WiringChecks)
{
    CRepeaterProcess repeater;
    try {
        repeater.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "There is more than one higher process.");
    }
    ::Test::CRecordingProcess notABreaker;
    // Adding the repeater as a lower process also makes the recorder its higher process. The
    // repeater now has one, but of the wrong type, so init gets further and fails on the type
    // check.
    notABreaker.addLowerProcess(&repeater);
    try {
        repeater.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "The process at location 0 is not a CLoopBreaker");
    }
    CLoopBreaker breaker;
    try {
        breaker.init();
        FAIL();
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "There is more than one lower process.");
    }
}

// Covers the ordinary path through a hub: in by one port and out by the others that have a link.
TEST_F(RepeatingFixture, AFrameIsRepeatedToEveryOtherPortWithItsLinkUp)
{
    build(Device::eHub);
    connect(0);
    connect(1);
    connect(2);
    // Signals may already have reached the hosts while the cables were plugged in, so the records
    // are emptied to make the counts below cover the sent frame only.
    for (auto& host : hosts)
        host->clear();
    Ethernet::CEthernetIIHeader sent = frame();
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(hosts[0]->getDevice(), Traffic::eIcmpTraffic, 0);
    EXPECT_TRUE(hosts[0]->send(&sent, event));
    Traffic::closeOwnEvent(event);
    time.runFor(100);
    // The sender hears nothing, because the hub does not send a frame back out of the port it came
    // in by.
    EXPECT_EQ(hosts[0]->receptions.size(), 0u);
    ASSERT_EQ(hosts[1]->receptions.size(), 1u);
    ASSERT_EQ(hosts[2]->receptions.size(), 1u);
    // The 64 of payload plus 18 of Ethernet framing, a 14-byte header and a 4-byte check sequence,
    // make 82.
    EXPECT_EQ(::Test::sizeOf(hosts[1]->receptions[0].signal.get()), 82);
}

// Calls processReceive directly, so the return value and the decisions on the event can be read
// without running the clock.
TEST_F(RepeatingFixture, WithNoOtherPortUpTheFrameIsNotForwarded)
{
    build(Device::eHub);
    connect(0);
    Ethernet::CEthernetIIHeader arriving = frame();
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(hubDevice, Traffic::eIcmpTraffic, 0);
    // Port 0 is the arrival port and the only one with a cable, so no port is left to repeat to.
    // The result is false and the event is marked as not forwarded, with a single decision
    // explaining it.
    EXPECT_FALSE(hub->repeater.processReceive(&arriving, hub->port(0), nullptr, hub->port(0), event));
    EXPECT_TRUE(event->isNotForwarded());
    ASSERT_EQ(event->getDecisionCount(), 1);
    EXPECT_EQ(event->getDecisionAt(0)->getNode()->getName(), "CRepeaterProcess_no_loop_not_forward_packet");
    EXPECT_EQ(event->getDecisionAt(0)->getText(),
        "The Hub does not have any other functional ports to send. The frame is not forwarded.");
    Traffic::closeOwnEvent(event);

    // A second cable gives the same frame one way out, and the same call now succeeds. A new event
    // is opened so the earlier decision does not mix with the new ones.
    connect(1);
    event = Traffic::openOwnEvent(hubDevice, Traffic::eIcmpTraffic, 0);
    EXPECT_TRUE(hub->repeater.processReceive(&arriving, hub->port(0), nullptr, hub->port(0), event));
    // After the outgoing port's own step.
    EXPECT_EQ(event->getDecisionAt(event->getDecisionCount() - 1)->getText(),
        "The Hub forwards the frame to all ports except FastEthernet0.");
    Traffic::closeOwnEvent(event);
}

// Sending from above names one port, unlike receiving, which floods. Only port 1 has a cable here.
TEST_F(RepeatingFixture, OneOutgoingPortOnRequest)
{
    build(Device::eRepeater);
    connect(1);
    Ethernet::CEthernetIIHeader out = frame();
    Traffic::CFrameInstance* event = Traffic::openOwnEvent(hubDevice, Traffic::eIcmpTraffic, 0);
    EXPECT_TRUE(hub->repeater.processSend(&out, hub->port(1), nullptr, nullptr, event));
    // Port 2 has no link, so the send is refused and the shared event is marked as dropped. The
    // first send added one decision and this one adds another, which gives the two read below.
    EXPECT_FALSE(hub->repeater.processSend(&out, hub->port(2), nullptr, nullptr, event));
    ASSERT_EQ(event->getDecisionCount(), 2);
    EXPECT_EQ(event->getDecisionAt(0)->getText(), "Repeater forwards the frame to FastEthernet1 ok.");
    EXPECT_EQ(
        event->getDecisionAt(1)->getText(), "Repeater can not send the packet to FastEthernet2. It drops the frame.");
    EXPECT_TRUE(event->isDropped());
    Traffic::closeOwnEvent(event);
}

// Follows a collision to its end: the frames are lost, one jam goes out, and the hub returns to
// its idle state.
TEST_F(RepeatingFixture, TwoFramesArrivingAtOnceCollideAndOneJamGoesToEveryPort)
{
    build(Device::eHub);
    connect(0);
    connect(1);
    connect(2);
    simulation.setSimulationMode(true);
    for (auto& host : hosts)
        host->clear();
    Ethernet::CEthernetIIHeader first = frame(1000);
    Ethernet::CEthernetIIHeader second = frame(1000);
    Traffic::CFrameInstance* a = Traffic::openOwnEvent(hosts[0]->getDevice(), Traffic::eIcmpTraffic, 0);
    Traffic::CFrameInstance* b = Traffic::openOwnEvent(hosts[1]->getDevice(), Traffic::eIcmpTraffic, 0);
    // Both hosts send before the clock moves, so the two frames overlap at the hub. Running time
    // between these calls could let the first frame pass before the second arrives.
    hosts[0]->send(&first, a);
    hosts[1]->send(&second, b);
    Traffic::closeOwnEvent(a);
    Traffic::closeOwnEvent(b);
    time.runFor(1000);
    // Neither frame reaches anyone; every host hears exactly one jam.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int jams = 0;
        int frames = 0;
        // Jams and Ethernet frames are counted apart. A signal of another kind, such as a loop
        // probe, falls through both casts and does not affect the result.
        for (const auto& reception : hosts[i]->receptions) {
            if (dynamic_cast<Ethernet::CJamSignal*>(reception.signal.get()))
                ++jams;
            else if (dynamic_cast<Ethernet::CEthernetHeader*>(reception.signal.get()))
                ++frames;
        }
        // Holds for the two senders and also for the third host, which sent nothing.
        EXPECT_EQ(jams, 1);
        EXPECT_EQ(frames, 0);
    }
    // Once the jam has gone out the hub must have forgotten the collision, or later frames would
    // still be treated as part of it.
    EXPECT_TRUE(hub->repeater.getCollisionList().empty());
    EXPECT_FALSE(hub->repeater.isJamPending());
}

// Checks the timing in two stages: the clock first stops as soon as the hub lists a collision,
// then runs on past the jam.
TEST_F(RepeatingFixture, TheCollidedFramesAreRecordedWithTheJamAMillisecondAfterTheCollision)
{
    build(Device::eHub);
    connect(0);
    connect(1);
    connect(2);
    simulation.setSimulationMode(true);
    for (auto& host : hosts)
        host->clear();
    Ethernet::CEthernetIIHeader first = frame(1000);
    Ethernet::CEthernetIIHeader second = frame(1000);
    Traffic::CFrameInstance* a = Traffic::openOwnEvent(hosts[0]->getDevice(), Traffic::eIcmpTraffic, 0);
    Traffic::CFrameInstance* b = Traffic::openOwnEvent(hosts[1]->getDevice(), Traffic::eIcmpTraffic, 0);
    const std::uint64_t start = time.now();
    hosts[0]->send(&first, a);
    hosts[1]->send(&second, b);
    Traffic::closeOwnEvent(a);
    Traffic::closeOwnEvent(b);
    // Run to the collision, before the jam is due.
    ASSERT_TRUE(time.runUntilDone([&] { return !hub->repeater.getCollisionList().empty(); }, 1000));
    // Taken while the clock stands at the collision, as the base for the times below. With a
    // collision at 500 and a recording that started at 0, the hops are recorded at 501 and the
    // hosts hear the jam at 502.
    const auto collisionTime = static_cast<std::uint32_t>(time.now());
    // Picks the hops at the hub that are flagged as collided out of the simulation's events. It is
    // called before and after the jam, so it searches afresh each time.
    auto collidedAtHub = [&] {
        std::vector<Traffic::CFrameInstance*> found;
        for (Traffic::CEvent* event : simulation.getAllEvents())
            if (auto* hop = dynamic_cast<Traffic::CFrameInstance*>(event);
                hop && hop->getDevice() == hubDevice && hop->isCollided())
                found.push_back(hop);
        return found;
    };
    // Nothing is recorded before the jam goes out.
    EXPECT_TRUE(collidedAtHub().empty());
    time.runFor(1000);
    const std::vector<Traffic::CFrameInstance*> recorded = collidedAtHub();
    // One hop for each of the two frames that met.
    ASSERT_EQ(recorded.size(), 2u);
    // Events count from the start of the recording.
    for (Traffic::CFrameInstance* hop : recorded)
        EXPECT_EQ(hop->getTime(), collisionTime - simulation.getStartTime() + 1);
    // The jam leaves a millisecond after the collision and reaches every host after its cable's delay.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Stays 0 if no jam is found, which makes the comparison below fail for that host.
        std::uint64_t jamTime = 0;
        for (const auto& reception : hosts[i]->receptions)
            if (dynamic_cast<Ethernet::CJamSignal*>(reception.signal.get()))
                jamTime = reception.time;
        EXPECT_EQ(jamTime, collisionTime + 2);
    }
    // Guards the base time itself: the collision cannot be earlier than the sends that caused it.
    EXPECT_GE(collisionTime, start);
}

// Repeats the collision setup with the repeater type. The same two overlapping frames must leave
// no collision and no jam.
TEST_F(RepeatingFixture, ARepeaterNeverCollides)
{
    build(Device::eRepeater);
    connect(0);
    connect(1);
    connect(2);
    simulation.setSimulationMode(true);
    for (auto& host : hosts)
        host->clear();
    Ethernet::CEthernetIIHeader first = frame(1000);
    Ethernet::CEthernetIIHeader second = frame(1000);
    hosts[0]->send(&first);
    hosts[1]->send(&second);
    // Looked at before the clock runs, so a collision noted as soon as the frames are sent would
    // show here.
    EXPECT_TRUE(hub->repeater.getCollisionList().empty());
    EXPECT_FALSE(hub->repeater.isJamPending());
    time.runFor(1000);
    // The repeater has no queue: its busy port takes the first frame only, but nothing is jammed.
    EXPECT_GE(hosts[2]->receptions.size(), 1u);
    for (auto& host : hosts) {
        for (const auto& reception : host->receptions)
            EXPECT_EQ(dynamic_cast<Ethernet::CJamSignal*>(reception.signal.get()), nullptr);
    }
}

// Checks loop detection between two hubs. The clock is never run, so the probes have to travel and
// take effect within the calls that plug and unplug the cables.
TEST_F(RepeatingFixture, TwoHubsJoinedTwiceSwitchOffOnePortUntilACableGoes)
{
    build(Device::eHub);
    auto* otherDevice = new ::Test::CTestDevice(Device::eHub, "Hub1");
    network.addDevice(otherDevice);
    auto other = std::make_unique<CRepeatingStack>(otherDevice, 2);
    otherDevice->setPower(true);
    // Both ends are hub ports of the same wiring class, so a crossover cable is needed where the
    // hosts use a straight-through one.
    auto* first = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    first->connectPorts(hub->port(0), other->port(0));
    network.addLink(first);
    // One cable forms no loop, so neither end is switched off.
    EXPECT_TRUE(hub->port(0)->getPower());
    EXPECT_TRUE(other->port(0)->getPower());
    auto* second = new Link::CCopper(Link::CCopper::eCrossOver, 0);
    second->connectPorts(hub->port(1), other->port(1));
    network.addLink(second);
    // The probe of one of the new link's ends came back through the first cable.
    const int off = (hub->port(1)->getPower() ? 0 : 1) + (other->port(1)->getPower() ? 0 : 1)
        + (hub->port(0)->getPower() ? 0 : 1) + (other->port(0)->getPower() ? 0 : 1);
    // Of the four cabled ports exactly one is off. That already breaks the ring, and a second one
    // off would cut the hubs apart if it were on the other cable.
    EXPECT_EQ(off, 1);
    // Unplugging the first cable switches every port on again.
    network.removeLink(first);
    EXPECT_TRUE(hub->port(0)->getPower());
    EXPECT_TRUE(hub->port(1)->getPower());
    EXPECT_TRUE(other->port(0)->getPower());
    EXPECT_TRUE(other->port(1)->getPower());
}

// Hands probes straight to the repeater, without an event, and expects the result at once with no
// simulated time passing.
TEST_F(RepeatingFixture, ProbesOfOtherDevicesAreRepeatedAndOwnOnesStop)
{
    build(Device::eHub);
    connect(0);
    connect(1);
    connect(2);
    for (auto& host : hosts)
        host->clear();
    ::Test::CTestDevice stranger(Device::eHub, "Other");
    // A probe that names a different device is passed on to ports 1 and 2, since it has to travel
    // through other hubs to find a loop.
    CHubSignal foreign(&stranger, nullptr);
    EXPECT_TRUE(hub->repeater.processReceive(&foreign, hub->port(0), nullptr, hub->port(0), nullptr));
    EXPECT_EQ(hosts[1]->receptions.size(), 1u);
    EXPECT_EQ(hosts[2]->receptions.size(), 1u);
    // This probe names the hub itself and the port it comes back on. It is not repeated, so the
    // count at host 1 stays at 1, and the port keeps its power.
    CHubSignal own(hubDevice, hub->port(0));
    EXPECT_FALSE(hub->repeater.processReceive(&own, hub->port(0), nullptr, hub->port(0), nullptr));
    EXPECT_TRUE(hub->port(0)->getPower());
    EXPECT_EQ(hosts[1]->receptions.size(), 1u);
    EXPECT_EQ(own.getSignalName(), "CHubSignal");
    EXPECT_EQ(own.getClassName(), "CSignal");
}

// Covers CForwardingProcess, which sits directly on the ports with no breaker above it. The
// fixture's hub is built too but stays uncabled.
TEST_F(RepeatingFixture, TheForwardingProcessCopiesToEveryOtherPortWithItsLinkUp)
{
    build(Device::eHub); // for its hosts
    auto* modem = new ::Test::CTestDevice(Device::eDslModem, "Modem0");
    network.addDevice(modem);
    modem->setFixedProcessingDelay(1);
    CForwardingProcess relay(modem);
    for (int i = 0; i < 3; ++i) {
        Port::CPort* port = modem->createPort(Port::eCopperFastEthernet, "Port" + std::to_string(i));
        port->setWiringClass(false);
        relay.addLowerProcess(port);
        port->init();
    }
    relay.init();
    modem->setPower(true);
    // Ports 0 and 1 get a cable each and port 2 is left without, to show that the relay skips a
    // port whose link is down.
    for (int i = 0; i < 2; ++i) {
        auto* cable = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        cable->connectPorts(modem->getPortAt(i), hostPorts[static_cast<std::size_t>(i)]);
        network.addLink(cable);
    }
    time.runFor(100);
    for (auto& host : hosts)
        host->clear();
    Ethernet::CEthernetIIHeader sent = frame();
    ASSERT_TRUE(hosts[0]->send(&sent));
    time.runFor(100);
    EXPECT_TRUE(hosts[0]->receptions.empty()) << "never back out of the arrival port";
    EXPECT_EQ(hosts[1]->receptions.size(), 1u);
    EXPECT_TRUE(hosts[2]->receptions.empty()) << "port 2 has no link";
    // Sending goes out of the one port asked for.
    EXPECT_TRUE(relay.processSend(&sent, modem->getPortAt(1), nullptr, nullptr, nullptr));
    // Without a port there is nothing to send to, so the call returns false rather than flooding.
    EXPECT_FALSE(relay.processSend(&sent, nullptr, nullptr, nullptr, nullptr));
    time.runFor(100);
    // One frame relayed from host 0 and one sent by request make two. The refused send adds none.
    EXPECT_EQ(hosts[1]->receptions.size(), 2u);
    EXPECT_TRUE(hosts[0]->receptions.empty());
}

} // namespace RepeaterCases
