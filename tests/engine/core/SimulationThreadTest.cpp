// The few tests that run a real scheduler thread against the GUI thread (this one).

#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"
#include "tests/engine/core/EngineFakes.h"
#include "tests/engine/core/TimerProbe.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace SimulationThreadCases {

using Simulation::CScheduler;
using Simulation::CSimulation;
using Test::CFakeDevice;
using Test::CProbe;
using Traffic::CFrameInstance;
using Traffic::CUserTraffic;

namespace {

// Counts what the scheduler thread finished; the test thread waits for it with a generous time-out.
class CCountdown
{
public:
    explicit CCountdown(int count)
        : m_left(count)
    {
    }
    void done()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Notifies just on the step from one to zero. Calls beyond the count take m_left below
        // zero, which is why wait() tests for <= 0.
        if (--m_left == 0)
            m_condition.notify_all();
    }
    bool wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is checked under the mutex before sleeping, so a done() that came first is
        // not missed. After 30 seconds without success it returns false, and the caller's
        // ASSERT_TRUE fails instead of the test hanging.
        return m_condition.wait_for(lock, std::chrono::seconds(30), [this] { return m_left <= 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    int m_left;
};

// A running scheduler made current, with its own controller, for one test.
class CRealTimeEngine
{
public:
    CRealTimeEngine()
        : m_previous(CScheduler::currentScheduler())
    {
        // Must be read before setSimulation() below replaces the current controller.
        m_previousSimulation.m_simulation = Simulation::getSimulation();
        CScheduler::setCurrentScheduler(&m_scheduler);
        Simulation::setSimulation(&m_simulation);
        m_scheduler.start();
        m_scheduler.resume();
    }
    ~CRealTimeEngine()
    {
        // The thread is stopped before its queue is emptied, and both happen while this scheduler
        // is still the current one.
        m_scheduler.stop();
        m_scheduler.clearTimers();
        CScheduler::setCurrentScheduler(m_previous);
    }

    CScheduler* m_previous;
    // Puts the former controller back through member order. Members are destroyed in reverse, so
    // this one goes after m_scheduler and m_simulation, and the engine's own controller stays
    // current until both are gone. Moving it below them would change that.
    struct CRestore
    {
        ~CRestore() { Simulation::setSimulation(m_simulation); }
        CSimulation* m_simulation = nullptr;
    } m_previousSimulation;
    CScheduler m_scheduler;
    CSimulation m_simulation;
};

} // namespace

TEST(SimulationThreads, RegistryAndReferencesHoldUpUnderBothThreads)
{
    CRealTimeEngine engine;
    CSimulation& simulation = engine.m_simulation;
    CFakeDevice device(QStringLiteral("PC0"));
    // One record that hops on both threads name, held by the test throughout.
    auto* shared = new CUserTraffic(0, Traffic::eIcmpTraffic, &device, nullptr, QString(), nullptr, nullptr);
    simulation.registerObject(shared);
    // This reference keeps the record registered each time its last hop is deleted; it is the 1
    // expected at the end.
    simulation.addReference(shared);

    constexpr int kHops = 3000;
    CProbe probe;
    CCountdown countdown(kHops);
    std::atomic<bool> onSchedulerThread { true };
    for (int i = 0; i < kHops; ++i) {
        probe
            .actionTimer(i % 7,
                [&] {
                    // The flag is never set back to true, so a single firing on another thread is
                    // enough to fail the check below.
                    if (QThread::currentThread() != &engine.m_scheduler)
                        onSchedulerThread = false;
                    Traffic::closeOwnEvent(Traffic::openOwnEvent(&device, Traffic::eArpTraffic, 0));
                    auto* hop = new CFrameInstance(shared, &device, nullptr, nullptr, nullptr, nullptr, 1);
                    simulation.registerFrameInstance(hop);
                    simulation.deleteFrameInstance(hop);
                    // Comes last in the callback: once the count reaches zero, the hops made by
                    // the callbacks have been deleted too.
                    countdown.done();
                })
            ->start();
        // The GUI thread does the same meanwhile, without the engine lock: the registry guards itself.
        auto* own = new CUserTraffic(0, Traffic::eTcpTraffic, &device, nullptr, QString(), nullptr, nullptr);
        simulation.registerObject(own);
        auto* hop = new CFrameInstance(own, &device, nullptr, nullptr, nullptr, nullptr, 0);
        simulation.registerFrameInstance(hop);
        auto* sharedHop = new CFrameInstance(shared, &device, nullptr, nullptr, nullptr, nullptr, 0);
        simulation.registerFrameInstance(sharedHop);
        simulation.deleteFrameInstance(hop);
        simulation.deleteFrameInstance(sharedHop);
    }
    // Past this point neither thread has hops left to make: 3000 came from callbacks and 6000 from
    // the loop above. The counts below can therefore be read without a race.
    ASSERT_TRUE(countdown.wait());

    EXPECT_TRUE(onSchedulerThread);
    EXPECT_EQ(simulation.getRegisteredFrameInstanceCount(), 0);
    EXPECT_EQ(simulation.getReferenceCount(shared), 1);
    simulation.releaseReference(shared);
    // Releasing the last reference removes the record, and -1 is the answer for an object that is
    // not registered.
    EXPECT_EQ(simulation.getReferenceCount(shared), -1);
}

TEST(SimulationThreads, NoCallbackSeesSimulationModeWhileTheModeChanges)
{
    CRealTimeEngine engine;
    CSimulation& simulation = engine.m_simulation;
    CFakeDevice device(QStringLiteral("PC0"));
    CProbe probe;
    std::atomic<int> firedInSimulationMode { 0 };
    std::atomic<int> fired { 0 };
    std::atomic<bool> running { true };
    std::function<void()> tick;
    // Each run queues a copy of this function 5 ms ahead. The captures are references, so the
    // copies share the same counters and running flag.
    tick = [&] {
        // Real-time work on the scheduler thread: in simulation mode this thread fires nothing.
        if (QThread::currentThread() == &engine.m_scheduler && simulation.isSimulationMode())
            ++firedInSimulationMode;
        Traffic::closeOwnEvent(Traffic::openOwnEvent(&device, Traffic::eStpTraffic, 0));
        ++fired;
        if (running)
            probe.actionTimer(5, tick)->start();
    };
    probe.actionTimer(0, tick)->start();

    CCountdown started(1);
    // Made after the first tick with the same zero delay, so it fires after it; fired is at least
    // 1 when wait() returns.
    probe.actionTimer(0, [&] { started.done(); })->start();
    ASSERT_TRUE(started.wait());
    for (int i = 0; i < 20; ++i) {
        simulation.setSimulationMode(true);
        simulation.captureForward(); // the GUI thread fires now, recording what it fires
        simulation.setSimulationMode(false);
    }
    {
        Simulation::CEngineLock lock;
        // Ends the chain, but a tick that read true has already queued its successor. That one may
        // still run once, without queuing another.
        running = false;
    }
    EXPECT_EQ(firedInSimulationMode, 0);
    EXPECT_GT(fired, 0);
    // Done here and not left to the engine's destructor: probe, tick and the counters are declared
    // after engine and so are destroyed before it, while a queued tick would still refer to them.
    engine.m_scheduler.stop();
    engine.m_scheduler.clearTimers();
    EXPECT_EQ(simulation.getRegisteredFrameInstanceCount(), 0);
}

} // namespace SimulationThreadCases
