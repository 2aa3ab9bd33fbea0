/*
 * Tests the controller that switches between real-time and simulation mode and records frame hops
 * as a list of events to step through. The fixture joins a document, a scheduler, the controller
 * and two fake devices, and its helpers register, record and hand back a frame, at once or from a
 * timer. In simulation mode the scheduler is paused, so time moves through captureForward, runFor
 * and the ten seconds run on entering, and event times are exact. Handed-back frames are freed at
 * once in real-time mode but kept for the list in simulation mode; the m_framesDeleted counter
 * shows which of the two happened.
 */
#include "engine/core/Simulation.h"
#include "engine/core/EventFilter.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "tests/engine/core/EngineFakes.h"
#include "tests/engine/core/TimerProbe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SimulationCases {

using Simulation::CSimulation;
using Test::CFakeDevice;
using Test::CFakePort;
using Test::CProbe;
using Traffic::CEvent;
using Traffic::CFrameInstance;
using Traffic::COneTimeTraffic;
using Traffic::CPdu;
using Traffic::CUserTraffic;

namespace {

// A frame instance whose deletion the test can see.
class CTrackedFrame : public CFrameInstance
{
public:
    // Keeps a reference to the counter, which therefore has to outlive the frame, also when the
    // controller frees the frame late.
    CTrackedFrame(int& deleted, CUserTraffic* traffic, Device::CDeviceBase* device, std::uint32_t delay = 0)
        : CFrameInstance(traffic, device, nullptr, nullptr, nullptr, nullptr, delay)
        , m_deleted(deleted)
    {
    }
    ~CTrackedFrame() override { ++m_deleted; }
    int& m_deleted;
};

class SimulationTest : public ::testing::Test
{
public:
    SimulationTest()
    {
        // The order of adding matters to the reset test, which expects devices to be switched in
        // document order.
        m_pc = m_world.m_document.addDevice(QStringLiteral("PC0"));
        m_switch = m_world.m_document.addDevice(QStringLiteral("Switch0"));
    }

    CSimulation& simulation() { return m_world.m_simulation; }
    ::Test::CSimTime& time() { return m_world.m_time; }
    CScenario* scenario() { return m_world.m_document.scenario(); }

    // A hop at the device, recorded and handed back as a process does it.
    CFrameInstance* record(CFakeDevice* device, CUserTraffic* traffic = nullptr)
    {
        auto* frame = new CTrackedFrame(m_framesDeleted, traffic, device);
        simulation().registerFrameInstance(frame);
        simulation().addEvent(frame);
        simulation().deleteFrameInstance(frame);
        // The pointer is good for use in simulation mode only; in real-time mode the frame has
        // already been freed by the line above.
        return frame;
    }
    // A timer that records a hop at the device when it fires.
    void recordLater(std::int64_t delay, CFakeDevice* device, CUserTraffic* traffic = nullptr)
    {
        // The hop is created when the timer fires, so it carries that time and follows the mode in
        // force then.
        m_probe.actionTimer(delay, [this, device, traffic] { record(device, traffic); })->start();
    }
    std::vector<std::string> currentDevices()
    {
        std::vector<std::string> names;
        // The current events are the whole group that shares the current event's time. The cast
        // holds because these tests record nothing but frame instances.
        for (CEvent* event : simulation().getCurrentEvents())
            names.push_back(static_cast<CFrameInstance*>(event)->getDevice()->getName().toStdString());
        return names;
    }

    int m_framesDeleted = 0; // before the world, whose controller frees the frames that count here
    ::Test::CEngineWorld m_world;
    CFakeDevice* m_pc;
    CFakeDevice* m_switch;
    CProbe m_probe;
};

} // namespace

TEST_F(SimulationTest, StartsInRealTimeModeWithConstantDelayAndNothingRecorded)
{
    EXPECT_FALSE(simulation().isSimulationMode());
    EXPECT_TRUE(simulation().isConstantDelay());
    EXPECT_TRUE(simulation().getAllEvents().isEmpty());
    EXPECT_EQ(simulation().getCurrentEventTime(), 0u);
    record(m_pc); // real-time mode records nothing and frees at once
    EXPECT_EQ(m_framesDeleted, 1);
    EXPECT_TRUE(simulation().getAllEvents().isEmpty());
}

// The hop at 3000 falls into the ten seconds run on entering: it is made and freed but not listed.
// The one at 12000 is still queued afterwards and becomes the first event.
TEST_F(SimulationTest, EnteringFiresTheNextTenSecondsUnrecordedAndStartsTheClockThere)
{
    recordLater(3000, m_pc);
    recordLater(12000, m_switch);
    simulation().setSimulationMode(true);

    EXPECT_TRUE(time().scheduler().isPaused());
    EXPECT_EQ(simulation().getStartTime(), 10000u) << "the ten seconds have passed";
    EXPECT_TRUE(simulation().getAllEvents().isEmpty()) << "events of the settling time are discarded";
    EXPECT_EQ(m_framesDeleted, 1) << "and their instances freed";

    // The first Capture / Forward on an empty list shows the first event, not the second.
    recordLater(9500, m_pc);
    simulation().captureForward();
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0);
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "Switch0" }));
    // Event times count from the start of the recording: 12000 - 10000 = 2000.
    EXPECT_EQ(simulation().getAllEvents().getEventAt(0)->getTime(), 2000u);
    EXPECT_FALSE(simulation().isCaptureStopped());

    // No recorded group lies ahead, so this call fires timers until the hop due at 10000 + 9500 =
    // 19500 is recorded.
    simulation().captureForward();
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "PC0" }));
    EXPECT_EQ(simulation().getCurrentEventIndex(), 1);
}

// Two events at one time and a third 5 ms later make the groups 0 to 1 and 2. A step goes from
// group to group, so forward lands on 2 and back on 0.
TEST_F(SimulationTest, CaptureForwardMovesToARecordedLaterGroupWithoutFiring)
{
    simulation().setSimulationMode(true);
    record(m_pc);
    record(m_switch);
    time().runFor(5);
    record(m_pc);
    bool fired = false;
    // Due before any further event, so it would fire if the call advanced the clock instead of
    // just moving the index.
    m_probe.actionTimer(1, [&] { fired = true; })->start();

    simulation().captureForward();
    EXPECT_EQ(simulation().getCurrentEventIndex(), 2);
    EXPECT_FALSE(fired);
    simulation().stepBack();
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0) << "back to the start of the previous group";
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "PC0", "Switch0" }));
}

TEST_F(SimulationTest, EventsOfTheCurrentTimeJoinTheCurrentGroup)
{
    simulation().setSimulationMode(true);
    record(m_pc);
    // Zero-delay work started by the last event records at the same time.
    recordLater(0, m_switch);
    // The firing records an event at the time already shown. It widens the current group to two
    // events, and the index stays at the group's start.
    simulation().captureForward();
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0);
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "PC0", "Switch0" }));
}

// Each row meets one of the limits that end a capture without an event. All of them report a
// stopped capture, and none reports a full list.
TEST_F(SimulationTest, CaptureForwardGivesUp)
{
    struct Row
    {
        const char* name;
        std::function<void(SimulationTest&)> arrange;
        bool stopped;
        bool full;
        // Milliseconds from the end of the settling time to where the capture leaves the clock.
        std::uint64_t clockAfter;
    };
    const std::vector<Row> rows = {
        { "no timers at all", [](SimulationTest&) {}, true, false, 0 },
        { "1000 firings that record nothing",
            [](SimulationTest& t) {
                // One timer more than the limit: the capture stops after the firing at 1000 and
                // leaves the one at 1001 queued.
                for (int i = 1; i <= 1001; ++i)
                    t.m_probe.actionTimer(i, [] {})->start();
            },
            true, false, 1000 },
        { "the next timer is over 150 s away and no traffic is to come",
            [](SimulationTest& t) { t.recordLater(150001, t.m_pc); }, true, false, 0 },
        { "150 s of simulated time pass",
            [](SimulationTest& t) {
                // No single wait is over 150 s, since 100000 to 150001 is 50001, so the total
                // decides. The firing at 150001 passes it, and the hop due one millisecond later
                // is not reached.
                t.m_probe.actionTimer(100000, [] {})->start();
                t.m_probe.actionTimer(150001, [] {})->start();
                t.recordLater(150002, t.m_pc);
            },
            true, false, 150001 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SimulationTest& t = *this;
        // Drops what the previous row left queued, such as its hop at 150002, which could
        // otherwise fire in this row.
        t.time().scheduler().clearTimers();
        t.simulation().setSimulationMode(true);
        // Taken after entering, so the ten seconds of settling are not part of the difference.
        const std::uint64_t start = t.time().now();
        row.arrange(t);
        t.simulation().captureForward();
        EXPECT_EQ(t.simulation().isCaptureStopped(), row.stopped);
        EXPECT_EQ(t.simulation().isEventListFull(), row.full);
        EXPECT_EQ(t.time().now() - start, row.clockAfter);
        EXPECT_TRUE(t.simulation().getVisibleEvents().isEmpty());
        // Back to real-time mode, because asking for simulation mode while already in it would do
        // nothing in the next row.
        t.simulation().setSimulationMode(false);
    }
}

TEST_F(SimulationTest, TrafficStillToComeKeepsCaptureGoingPastALongGap)
{
    simulation().setSimulationMode(true);
    // The last argument is the start time. The wait of 160000 is over the limit that stops a
    // capture in the table above, but a record still due at 400000 keeps this one going until the
    // hop is recorded.
    scenario()->addUserTraffic(new COneTimeTraffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr, 400000));
    recordLater(160000, m_pc);
    simulation().captureForward();
    EXPECT_FALSE(simulation().isCaptureStopped());
    EXPECT_EQ(simulation().getVisibleEvents().getCount(), 1);
}

TEST_F(SimulationTest, The2001stEventIsIgnoredAndCaptureReportsAFullList)
{
    simulation().setSimulationMode(true);
    for (int i = 0; i < CSimulation::kMaxEvents; ++i)
        record(i % 2 ? m_pc : m_switch);
    // Registered and handed back like the others but refused by the list, so it is still one of
    // the kept instances counted below.
    CFrameInstance* extra = record(m_pc);
    EXPECT_EQ(simulation().getAllEvents().getCount(), CSimulation::kMaxEvents);
    EXPECT_FALSE(simulation().getAllEvents().contains(extra));

    recordLater(10, m_pc);
    simulation().captureForward();
    EXPECT_TRUE(simulation().isEventListFull());
    EXPECT_EQ(time().now(), simulation().getStartTime()) << "a full list fires nothing";

    // Clearing the list starts the recording again and frees every instance kept so far.
    simulation().enterSimulationMode();
    // The two beyond the limit are the refused frame and the hop set for 10 ms, which the settling
    // time of the new entry fires and discards.
    EXPECT_EQ(m_framesDeleted, CSimulation::kMaxEvents + 2);
    EXPECT_EQ(simulation().getRegisteredFrameInstanceCount(), 0);
    EXPECT_FALSE(simulation().isEventListFull());
}

TEST_F(SimulationTest, RecordsAnEventOnceAndKeepsRegistrationOrderWithinATime)
{
    simulation().setSimulationMode(true);
    // A local counter, so all four frames must be freed before the body ends; leaving simulation
    // mode below does that.
    int deleted = 0;
    auto* earlier = new CTrackedFrame(deleted, nullptr, m_pc);
    auto* later = new CTrackedFrame(deleted, nullptr, m_switch);
    simulation().registerFrameInstance(earlier);
    simulation().registerFrameInstance(later);

    // Recorded before the frame registered ahead of it, and twice: the second call must change
    // nothing.
    simulation().addEvent(later);
    simulation().addEvent(later);
    ASSERT_EQ(simulation().getAllEvents().getCount(), 1);
    // Same time as the event already listed, so registration order decides and this one is
    // inserted in front of it.
    simulation().addEvent(earlier);
    ASSERT_EQ(simulation().getAllEvents().getCount(), 2);
    EXPECT_EQ(simulation().getAllEvents().getEventAt(0), earlier);
    EXPECT_EQ(simulation().getVisibleEvents().getEventAt(0), earlier);
    EXPECT_EQ(simulation().getVisibleEvents().getEventAt(1), later);

    // Across times the order of recording holds, whatever the order of registration.
    auto* registeredFirst = new CTrackedFrame(deleted, nullptr, m_pc);
    simulation().registerFrameInstance(registeredFirst);
    time().runFor(1);
    auto* third = new CTrackedFrame(deleted, nullptr, m_pc);
    simulation().registerFrameInstance(third);
    simulation().addEvent(third);
    time().runFor(1);
    // Registered before third but recorded 1 ms after it, so it goes to the end: registration
    // order counts only between equal times.
    simulation().addEvent(registeredFirst);
    EXPECT_EQ(simulation().getAllEvents().getEventAt(2), third);
    EXPECT_EQ(simulation().getAllEvents().getEventAt(3), registeredFirst);

    for (CFrameInstance* frame : { earlier, later, third, registeredFirst })
        simulation().deleteFrameInstance(frame);
    EXPECT_EQ(deleted, 0) << "simulation mode keeps handed-back instances for the list";
    simulation().setSimulationMode(false);
    EXPECT_EQ(deleted, 4);
    EXPECT_TRUE(simulation().getAllEvents().isEmpty());
}

TEST_F(SimulationTest, MovingThroughTheListStaysWithinIt)
{
    simulation().setSimulationMode(true);
    // On an empty list each of these moves leaves the index at 0 and yields empty groups.
    simulation().stepBack();
    simulation().goToFirstEvent();
    simulation().setCurrentEventIndex(0);
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0);
    EXPECT_TRUE(simulation().getCurrentEvents().isEmpty());
    EXPECT_TRUE(simulation().getEventsInTransit().isEmpty());

    record(m_pc);
    time().runFor(2);
    record(m_pc);
    record(m_switch);
    // The list holds one event at 0 and two at 2 ms, so index 2 is the second of its group and
    // moves to the group's start, 1.
    simulation().setCurrentEventIndex(2);
    EXPECT_EQ(simulation().getCurrentEventIndex(), 1) << "the first event of the index's group";
    // With three events, 3 and -1 are just outside the valid range of 0 to 2; both are ignored and
    // the index stays.
    simulation().setCurrentEventIndex(3);
    simulation().setCurrentEventIndex(-1);
    EXPECT_EQ(simulation().getCurrentEventIndex(), 1);
    simulation().stepBack();
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0);
    simulation().stepBack();
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0);
}

TEST_F(SimulationTest, PendingEventsAreRecordedOnArrivalAndDrawnOnTheLink)
{
    simulation().setSimulationMode(true);
    // In simulation mode the hop is freed with the controller, after this body: the fixture's counter
    // outlives it.
    auto* hop = new CTrackedFrame(m_framesDeleted, nullptr, m_switch, 8);
    simulation().registerFrameInstance(hop);
    // A pending event is known but not yet in the list. It is stamped with now + delay, here 0 +
    // 8, and enters the list when it is committed.
    simulation().addPendingEvent(hop);
    EXPECT_EQ(hop->getTime(), 8u) << "stamped with its arrival";
    time().runFor(3);
    record(m_pc); // the current event, at 3
    // The current event is at 3, between the hop's departure at 0 and its arrival at 8, so the hop
    // counts as moving.
    EXPECT_EQ(simulation().getEventsInTransit().getCount(), 1);

    m_probe
        .actionTimer(5,
            [&] {
                // Runs at 3 + 5 = 8, the hop's arrival, and moves it from the pending events to
                // the recorded ones.
                simulation().commitPendingEvent(hop);
                simulation().commitPendingEvent(hop); // no longer pending: nothing
                simulation().deleteFrameInstance(hop);
            })
        ->start();
    simulation().captureForward();
    EXPECT_TRUE(simulation().getPendingEvents().isEmpty());
    EXPECT_EQ(simulation().getAllEvents().getCount(), 2);
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "Switch0" }));
    EXPECT_TRUE(simulation().getEventsInTransit().isEmpty())
        << "at its own arrival the hop is no longer moving";
    simulation().stepBack();
    ASSERT_EQ(simulation().getEventsInTransit().getCount(), 1)
        << "seen from the event before, it is on the link";
    // The hop is no longer pending here, so the events in transit are also worked out from
    // recorded ones, as seen from the current event's time.
    EXPECT_EQ(simulation().getEventsInTransit().getEventAt(0), hop);
}

TEST_F(SimulationTest, AFilterChangedWhileAHopIsOnItsWayStillRecordsItOnArrival)
{
    simulation().setSimulationMode(true);
    auto* hop = new CTrackedFrame(m_framesDeleted, nullptr, m_switch, 8);
    simulation().registerFrameInstance(hop);
    simulation().addPendingEvent(hop);
    time().runFor(3);
    // Holds no filters at all. Setting it and then removing it rebuilds what is shown twice while
    // the hop is still pending.
    Traffic::CFilterList none;
    simulation().setEventFilter(&none);
    simulation().setEventFilter(nullptr);
    ASSERT_EQ(simulation().getPendingEvents().getCount(), 1) << "what is shown never changes what is recorded";
    m_probe
        .actionTimer(5,
            [&] {
                simulation().commitPendingEvent(hop);
                simulation().deleteFrameInstance(hop);
            })
        ->start();
    simulation().captureForward();
    EXPECT_EQ(simulation().getAllEvents().getCount(), 1);
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "Switch0" }));
    EXPECT_EQ(m_framesDeleted, 0) << "a recorded hop lives until the lists are emptied";
}

// An event is visible if the device, the one it came from or one that an outgoing port leads to is
// on screen.
TEST_F(SimulationTest, OnlyEventsOnScreenAreVisible)
{
    CFakeDevice* server = m_world.m_document.addDevice(QStringLiteral("Server0"));
    m_world.m_document.m_hidden = { m_switch, server };
    CFakePort toServer("Fa0", { server });
    simulation().setSimulationMode(true);

    // These frames live on the stack, so they must not be registered or handed to the controller,
    // which would delete them.
    CFrameInstance hidden(nullptr, m_switch, nullptr, nullptr, nullptr, nullptr, 0);
    CFrameInstance fromPc(nullptr, m_switch, m_pc, nullptr, nullptr, nullptr, 0);
    CFrameInstance toHidden(nullptr, m_switch, nullptr, nullptr, nullptr, nullptr, 0);
    // The switch and the server behind this port are both hidden. Showing the server alone is
    // enough to make the event visible.
    toHidden.addOutgoingPort(&toServer);
    EXPECT_FALSE(simulation().isEventVisible(&hidden));
    EXPECT_TRUE(simulation().isEventVisible(&fromPc));
    EXPECT_FALSE(simulation().isEventVisible(&toHidden));
    m_world.m_document.m_hidden.erase(server);
    EXPECT_TRUE(simulation().isEventVisible(&toHidden));

    Simulation::setCurrentDocument(nullptr);
    EXPECT_TRUE(simulation().isEventVisible(&hidden)) << "without a document every device is on screen";
    Simulation::setCurrentDocument(&m_world.m_document);
}

TEST_F(SimulationTest, AFilterRefillsTheVisibleListFromEveryRecordedEvent)
{
    CPdu packet;
    auto* icmp = new CUserTraffic(0, Traffic::eIcmpTraffic, m_pc, nullptr, QString(), nullptr, nullptr);
    auto* arp = new CUserTraffic(0, Traffic::eArpTraffic, m_pc, nullptr, QString(), nullptr, nullptr);
    // Several frames below share each record. Registering the records gives them counted
    // references, so they go when the last holder does.
    simulation().registerObject(icmp);
    simulation().registerObject(arp);
    simulation().setSimulationMode(true);
    // Records ICMP at 1 ms, ARP at 2 and ICMP at 3, so the filter below has to remove the middle
    // event.
    for (CUserTraffic* traffic : { icmp, arp, icmp }) {
        time().runFor(1);
        auto* frame = new CFrameInstance(traffic, m_pc, nullptr, &packet, nullptr, nullptr, 0);
        simulation().registerFrameInstance(frame);
        simulation().addEvent(frame);
        simulation().deleteFrameInstance(frame);
    }
    ASSERT_EQ(simulation().getVisibleEvents().getCount(), 3);

    Traffic::CFilterList filters;
    Traffic::appendStandardFilters(filters, nullptr, nullptr, nullptr);
    // Leaves just the ICMP filter enabled.
    for (int i = 0; i < filters.getCount(); ++i)
        filters.getFilterAt(i)->setEnabled(filters.getFilterAt(i)->getName() == QStringLiteral("ICMP"));
    simulation().setCurrentEventIndex(1);
    // The current event is the ARP one, which drops out of the visible list; the index goes to 0
    // and the complete list keeps all three.
    simulation().setEventFilter(&filters);
    EXPECT_EQ(simulation().getCurrentEventIndex(), 0);
    EXPECT_EQ(simulation().getVisibleEvents().getCount(), 2);
    EXPECT_EQ(simulation().getAllEvents().getCount(), 3);

    // Later events are filtered as they are recorded.
    auto* frame = new CFrameInstance(arp, m_pc, nullptr, &packet, nullptr, nullptr, 0);
    simulation().addEvent(frame);
    simulation().deleteFrameInstance(frame);
    EXPECT_EQ(simulation().getVisibleEvents().getCount(), 2);
    simulation().setEventFilter(nullptr);
    // All four events show again, including the ARP one recorded while the filter hid it.
    EXPECT_EQ(simulation().getVisibleEvents().getCount(), 4);
    simulation().setSimulationMode(false); // frees the instances, and with them both records (ASan checks)
}

TEST_F(SimulationTest, OneTimeTrafficLeavesAtItsStartTime)
{
    scenario()->addUserTraffic(new COneTimeTraffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr, 0));
    scenario()->addUserTraffic(
        new COneTimeTraffic(0, 0, m_switch, nullptr, QString(), nullptr, nullptr, 4000));
    // Entering schedules the scenario's records: the one for 0 is sent at once, and the one for
    // 4000 gets a timer.
    simulation().setSimulationMode(true);
    EXPECT_EQ(m_pc->m_sent.size(), 1u) << "start time 0 leaves at once";
    EXPECT_TRUE(m_switch->m_sent.empty());
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 1);

    // Makes the fake device record a hop when it sends, so that the capture has an event to stop
    // at.
    m_switch->m_onSend = [this](CUserTraffic* traffic) { record(m_switch, traffic); };
    simulation().captureForward();
    EXPECT_EQ(m_switch->m_sent.size(), 1u);
    EXPECT_EQ(simulation().getSimulationTime(), 4000u);
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 0);
    EXPECT_EQ(currentDevices(), (std::vector<std::string> { "Switch0" }));
}

// Real-time mode ignores the start time. Simulation mode compares it with the simulated time: an
// earlier one is held but not sent, an equal one is sent at once, and a later one gets a timer.
TEST_F(SimulationTest, ScheduledUserTrafficStartsAsTheModeAsks)
{
    auto* now = new COneTimeTraffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr, 3000);
    EXPECT_TRUE(simulation().scheduleUserTraffic(now));
    EXPECT_EQ(m_pc->m_sent.size(), 1u) << "real-time mode sends at once";
    EXPECT_EQ(simulation().getReferenceCount(now), 1) << "the scenario holds it";

    simulation().setSimulationMode(true); // the recorded one-time record waits for 3000 ms
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 1);
    time().runFor(2000);
    auto* past = new COneTimeTraffic(0, 0, m_switch, nullptr, QString(), nullptr, nullptr, 1000);
    auto* due = new COneTimeTraffic(0, 0, m_switch, nullptr, QString(), nullptr, nullptr, 2000);
    auto* ahead = new COneTimeTraffic(0, 0, m_switch, nullptr, QString(), nullptr, nullptr, 2500);
    for (CUserTraffic* traffic : { past, due, ahead })
        EXPECT_TRUE(simulation().scheduleUserTraffic(traffic));
    EXPECT_EQ(m_switch->m_sent, (std::vector<CUserTraffic*> { due }));
    // The two timers are for the starts at 3000 and 2500. The record for 1000 has none, as its
    // time passed before it was added.
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 2);
    EXPECT_EQ(scenario()->getUserTrafficCount(), 4);

    simulation().resetSimulation(); // the past record starts again with the rest
    EXPECT_EQ(m_switch->m_sent.size(), 1u);
    // The reset takes simulated time back to 0, so all four starts, at 3000, 1000, 2000 and 2500,
    // lie ahead again.
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 4);
    time().runFor(1000);
    EXPECT_EQ(m_switch->m_sent, (std::vector<CUserTraffic*> { due, past }));

    Simulation::setCurrentDocument(nullptr);
    // On the stack because a refused record is not taken over: it still belongs to the caller when
    // the call returns false.
    CUserTraffic orphan;
    EXPECT_FALSE(simulation().scheduleUserTraffic(&orphan)) << "no scenario to hold it";
    Simulation::setCurrentDocument(&m_world.m_document);
}

TEST_F(SimulationTest, DeletingARecordCancelsItsStartTimer)
{
    scenario()->addUserTraffic(new COneTimeTraffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr, 500));
    simulation().setSimulationMode(true);
    ASSERT_EQ(simulation().getUserTrafficTimerCount(), 1);
    // The timer would send a record that no longer exists, so deleting the record has to cancel it
    // as well.
    scenario()->deleteUserTrafficAt(0);
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 0);
    simulation().captureForward(); // nothing left that could reach the freed record
    EXPECT_TRUE(simulation().isCaptureStopped());
    EXPECT_TRUE(m_pc->m_sent.empty());
}

TEST_F(SimulationTest, PatternedTrafficRestartsOnEnteringAndStopsOnReset)
{
    // A constant distance of 1000 ms between repeats makes the number of sends exact.
    auto* pattern = new Traffic::CPatternedTraffic(0, 0, m_pc, nullptr, QString(), nullptr, nullptr,
        QString(), 1000, new Traffic::CConstantTrafficDistribution(1000));
    EXPECT_TRUE(simulation().scheduleUserTraffic(pattern));
    EXPECT_EQ(m_pc->m_sent.size(), 1u);
    simulation().setSimulationMode(
        true); // stopped, ten seconds settle unrecorded with no repeats, started again
    // One send from scheduling and one from the restart. Had the repeats gone on through the ten
    // seconds, there would be about ten more.
    EXPECT_EQ(m_pc->m_sent.size(), 2u);
    time().runFor(1000);
    EXPECT_EQ(m_pc->m_sent.size(), 3u);
    simulation().setSimulationMode(false);
    EXPECT_FALSE(time().scheduler().isPaused());
    // Leaving simulation mode stops the repeats, so no start timer remains while the scheduler
    // runs in real time.
    EXPECT_EQ(simulation().getUserTrafficTimerCount(), 0);
}

// All powered devices go off before the first comes on again, each pass in document order. The
// switch was off before and appears in neither pass, so a reset does not turn it on.
TEST_F(SimulationTest, ResetPowerCyclesThePoweredDevicesInOrderAndRestartsRecording)
{
    std::vector<std::string> log;
    CFakeDevice* router = m_world.m_document.addDevice(QStringLiteral("Router0"));
    m_switch->m_powered = false;
    for (CFakeDevice* device : { m_pc, m_switch, router })
        device->m_powerLog = &log;
    simulation().setSimulationMode(true);
    record(m_pc);
    time().runFor(700);
    recordLater(20000, m_pc);

    simulation().resetSimulation();
    EXPECT_EQ(log, (std::vector<std::string> { "PC0 off", "Router0 off", "PC0 on", "Router0 on" }));
    // 10000 from entering plus the 700 run since; the reset begins the new recording at the
    // present time.
    EXPECT_EQ(simulation().getStartTime(), 10700u) << "no settling time on reset";
    EXPECT_TRUE(simulation().getAllEvents().isEmpty());
    EXPECT_EQ(m_framesDeleted, 1);
    EXPECT_EQ(simulation().getRegisteredFrameInstanceCount(), 0);
}

TEST_F(SimulationTest, LeavingFreesTheKeptInstancesAndResumesTheScheduler)
{
    simulation().setSimulationMode(true);
    simulation().setSimulationMode(true); // no change: nothing happens
    for (int i = 0; i < 5; ++i)
        record(m_pc);
    // A hop still on its link when the mode goes stays with its link.
    auto* inFlight = new CTrackedFrame(m_framesDeleted, nullptr, m_switch, 3);
    // Registered and pending but not handed back, unlike the five before it, so leaving the mode
    // must not free it.
    simulation().registerFrameInstance(inFlight);
    simulation().addPendingEvent(inFlight);
    EXPECT_EQ(m_framesDeleted, 0);

    simulation().setSimulationMode(false);
    EXPECT_EQ(m_framesDeleted, 5);
    EXPECT_FALSE(time().scheduler().isPaused());
    EXPECT_TRUE(simulation().getPendingEvents().isEmpty());
    // The one still registered is the hop in flight. Whoever holds it hands it back later, and by
    // then real-time mode frees it at once.
    EXPECT_EQ(simulation().getRegisteredFrameInstanceCount(), 1);
    simulation().deleteFrameInstance(inFlight); // real-time mode now: deleted at once
    EXPECT_EQ(m_framesDeleted, 6);
}

} // namespace SimulationCases
