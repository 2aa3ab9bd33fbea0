/*
 * Exercises the timer scheduler: its firing order, its clock, how it drops cancelled timers, its
 * locks and its own thread. Many cases build a CSimTime, whose paused scheduler becomes the
 * current one, so timers started through a CProbe go there and time moves as the test asks. Note
 * timers append their number to the probe's m_fired, and comparing that vector checks both what
 * fired and in which order. Cases about the running clock put a hand-moved wall clock under a
 * scheduler of their own, while the SchedulerThread cases start the real thread. A test that
 * installs its own scheduler uninstalls it again before it ends.
 */
#include "engine/core/Scheduler.h"
#include "engine/core/Exception.h"
#include "engine/core/Timer.h"
#include "tests/engine/core/TimerProbe.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace SchedulerCases {

using Simulation::CEngineLock;
using Simulation::CScheduler;
using Test::CManualWallClock;
using Test::CProbe;
using Test::CSimTime;
using Test::CTracked;

// One fireNext call goes through everything due at the same time, including what a callback adds
// meanwhile. Timer 2 is due at 100 + 0 = 100 but is made while timer 1 runs, so timer 3, made
// earlier for 100, goes ahead of it.
TEST(Scheduler, ZeroDelayTimerStartedByACallbackFiresInTheSameCall)
{
    CSimTime sim;
    CProbe probe;
    probe.startAction(100, [&] {
        probe.m_fired.push_back(1);
        // Built inside the callback, so it ranks behind all timers made before the firing began.
        probe.noteTimer(0, 2)->start();
    });
    probe.noteTimer(100, 3)->start();
    probe.noteTimer(101, 4)->start();

    sim.fireNext();
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 1, 3, 2 }));
    EXPECT_EQ(sim.now(), 100u);
    ASSERT_FALSE(sim.isIdle());
    // Timer 4, one millisecond later, must still be queued: the call stops at the end of the group
    // due at 100.
    EXPECT_EQ(sim.scheduler().peekNextTimer()->getDueTime(), 101u);
}

// Timers due at once wait apart from the heaps; among every timer due at the same time they still fire in
// the order they were made, whatever the order they were started or cancelled in.
TEST(Scheduler, TimersDueAtOnceFireInConstructionOrderAmongAllDueThen)
{
    struct CCase
    {
        const char* name;
        // The handles come from the loop below rather than from setUp itself, so they still exist
        // while the timers fire.
        std::function<void(CProbe&, std::vector<CTimerHandle>&)> setUp;
        std::vector<int> fired;
    };
    const std::vector<CCase> cases = {
        { "made at 100 by a callback, after two made before for 100",
            [](CProbe& probe, std::vector<CTimerHandle>&) {
                probe.startAction(100, [&probe] {
                    probe.m_fired.push_back(1);
                    probe.noteTimer(0, 4)->start();
                    probe.noteTimer(0, 5)->start();
                });
                probe.noteTimer(100, 2)->start();
                probe.noteTimer(100, 3)->start();
            },
            { 1, 2, 3, 4, 5 } },
        { "started in the other order than made",
            [](CProbe& probe, std::vector<CTimerHandle>&) {
                // Making the timers and starting them are separate steps, which lets the case
                // reverse the second: made 1, 2, 3 and started 3, 2, 1.
                CNTTimer* first = probe.noteTimer(0, 1);
                CNTTimer* second = probe.noteTimer(0, 2);
                CNTTimer* third = probe.noteTimer(0, 3);
                third->start();
                second->start();
                first->start();
            },
            { 1, 2, 3 } },
        { "a timer with a delay made between two due at once",
            [](CProbe& probe, std::vector<CTimerHandle>&) {
                probe.noteTimer(0, 1)->start();
                // Made second but due at 1, so it fires after both timers due at 0; the order of
                // making decides only between equal due times.
                probe.noteTimer(1, 3)->start();
                probe.noteTimer(0, 2)->start();
            },
            { 1, 2, 3 } },
        // 240 of 300 cancelled: the next start sweeps the queue, and the line keeps its order.
        { "swept while most are cancelled",
            [](CProbe& probe, std::vector<CTimerHandle>& handles) {
                // Sized before the first start, so the handles stay where they are while timers
                // are attached to them.
                handles.resize(300);
                for (int i = 0; i < 300; ++i)
                    handles[i].start(probe.noteTimer(0, i));
                for (int i = 0; i < 300; ++i) {
                    // Multiples of 5 survive, 60 in all. The 240 cancelled are past both limits
                    // the purge tests below pin down: 200 cancellations and half the queue.
                    if (i % 5 != 0)
                        handles[i].cancel();
                }
                // Cancelling leaves the queue as it is; this insertion triggers the sweep, which
                // must not reorder the 60 survivors.
                probe.noteTimer(0, 1000)->start();
            },
            [] {
                // Gives 0, 5, 10 up to 295 and then 1000, 61 numbers, with the timer that caused
                // the sweep last because it was made last.
                std::vector<int> kept;
                for (int i = 0; i < 300; i += 5)
                    kept.push_back(i);
                kept.push_back(1000);
                return kept;
            }() },
    };
    for (const CCase& each : cases) {
        SCOPED_TRACE(each.name);
        CSimTime sim;
        CProbe probe;
        std::vector<CTimerHandle> handles;
        each.setUp(probe, handles);
        // Covers the latest due time in the table, which is 100, so the idle check below holds for
        // each case.
        sim.runFor(200);
        EXPECT_EQ(probe.m_fired, each.fired);
        EXPECT_TRUE(sim.isIdle());
    }
}

// An advance steps the clock to each due time on the way and then on to the end of its span, with
// both ends counted in. From 0, advance(10000) stops at 5000 for two timers and leaves the one for
// 12000 queued.
TEST(Scheduler, AdvanceFiresWhatIsDueEachAtItsTimeAndEndsAtTheEndOfTheSpan)
{
    CSimTime sim;
    CProbe probe;
    probe.noteTimer(5000, 1)->start();
    probe.noteTimer(12000, 2)->start();
    std::uint64_t seen = 0;
    // Reads the clock from inside the firing, to tell a stop at 5000 from a jump straight to
    // 10000.
    probe.startAction(5000, [&] { seen = sim.now(); });

    sim.advance(10000);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 1 }));
    EXPECT_EQ(seen, 5000u) << "a timer fires at its own due time";
    EXPECT_EQ(sim.now(), 10000u);
    sim.advance(1000); // nothing due by 11000: the clock moves all the same
    EXPECT_EQ(sim.now(), 11000u);
    sim.advance(1000); // due exactly at the end
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(sim.now(), 12000u);
    sim.scheduler().fireNextTimer(); // empty queue: nothing happens
    EXPECT_EQ(sim.now(), 12000u);
}

// A timer that starts the next one a while after it fires, as every periodic update does: however the
// 300 s are cut into advances, the same timers fire at the same times and the clock ends at 300 s.
TEST(Scheduler, AdvancesOfAnyLengthReachTheTimeAndFiringsOfOneAdvance)
{
    // The lengths cover one single advance, even divisors of 300000, and uneven ones: 300 steps of
    // 999 reach 299700 and leave 300 ms for a shorter last step.
    const std::uint32_t steps[] = { 300000, 60000, 30000, 7000, 1000, 999 };
    for (const std::uint32_t step : steps) {
        SCOPED_TRACE("steps of " + std::to_string(step) + " ms");
        CSimTime sim;
        CProbe probe;
        std::vector<std::uint64_t> firings;
        // Captures itself by reference so that each firing can start its successor, 17 s after the
        // firing rather than after the end of the current advance.
        std::function<void()> tick = [&] {
            firings.push_back(sim.now());
            if (firings.size() < 20)
                probe.startAction(17000, tick);
        };
        probe.startAction(17000, tick);
        // The increment and the body compute the same minimum from the same value of done, so the
        // steps add up to exactly 300000 whatever the length.
        for (std::uint32_t done = 0; done < 300000; done += std::min(step, 300000 - done))
            sim.advance(std::min(step, 300000 - done));
        EXPECT_EQ(sim.now(), 300000u);
        // 17 firings end at 17 * 17000 = 289000; the 18th would be due at 306000, past the end.
        // The cap of 20 in tick is therefore not what stops the chain.
        ASSERT_EQ(firings.size(), 17u);
        for (std::size_t i = 0; i < firings.size(); ++i)
            EXPECT_EQ(firings[i], 17000u * (i + 1));
    }
}

// Cancelling only marks and counts; the deletion happens at a later insertion, once the count has
// reached 200. With 200 of about 202 queued timers cancelled, the condition on half the queue,
// tested next, is met here too.
TEST(Scheduler, PurgesCancelledTimersAtTheInsertionAfterThe200thCancellation)
{
    CSimTime sim;
    CProbe probe;
    int destroyed = 0;
    std::vector<CTimerHandle> handles(201);
    // Each tracked timer adds one to destroyed when it is deleted, whether it fired or not.
    for (int i = 0; i < 201; ++i)
        ASSERT_TRUE(handles[i].start(probe.trackedTimer(1000, destroyed, i)));

    for (int i = 0; i < 199; ++i)
        handles[i].cancel();
    probe.noteTimer(1000, -1)->start();
    EXPECT_EQ(destroyed, 0) << "199 cancellations do not purge";

    handles[199].cancel();
    EXPECT_EQ(destroyed, 0) << "cancelling itself never purges";
    // This insertion finds the count at 200 and frees all cancelled timers at once, leaving the
    // one at index 200 and the two note timers.
    probe.noteTimer(1000, -2)->start();
    EXPECT_EQ(destroyed, 200);

    handles[200].cancel(); // the count starts again from 0
    probe.noteTimer(1000, -3)->start();
    EXPECT_EQ(destroyed, 200);

    // The timer cancelled last is dropped when the queue reaches its due time: it raises destroyed
    // to 201 but adds nothing to m_fired.
    sim.runFor(1000);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { -1, -2, -3 }));
    EXPECT_EQ(destroyed, 201);
}

// A timer restarted on every update must not cost a sweep of a large queue: cancelled timers are dropped as
// they reach the front, and the queue is swept only once they are half of it.
TEST(Scheduler, CancelledTimersAmongManyLeaveFromTheFrontAndSweepOnlyAtHalfTheQueue)
{
    CSimTime sim;
    CProbe probe;
    // Counts deletions among the timers for 5000, despite its name; early does the same for those
    // for 1000.
    int live = 0;
    int early = 0;
    std::vector<CTimerHandle> later(1000);
    std::vector<CTimerHandle> soon(300);
    for (CTimerHandle& handle : later)
        ASSERT_TRUE(handle.start(probe.trackedTimer(5000, live, 7)));
    for (CTimerHandle& handle : soon)
        ASSERT_TRUE(handle.start(probe.trackedTimer(1000, early)));
    for (CTimerHandle& handle : soon)
        handle.cancel();
    // 300 is over the 200 of the previous test but well under half of 1,301, so both conditions
    // are needed before an insertion sweeps.
    probe.noteTimer(1000, -1)->start();
    EXPECT_EQ(early, 0) << "300 cancelled among 1,301 stay queued";
    // At 1000 the cancelled timers come to the front and are freed one by one, which also takes
    // them off the cancellation count.
    sim.runFor(1000);
    EXPECT_EQ(early, 300) << "dropped unfired as they fell due";
    EXPECT_EQ(probe.m_fired, (std::vector<int> { -1 }));

    // Those dropped no longer count: 400 of 1,000 do not sweep, 501 of 1,001 do.
    for (int i = 0; i < 400; ++i)
        later[i].cancel();
    // If the 300 already dropped still counted, the total would be 700 and this insertion would
    // sweep.
    probe.noteTimer(1000, -2)->start();
    EXPECT_EQ(live, 0);
    for (int i = 400; i < 501; ++i)
        later[i].cancel();
    // The queue holds the 1,000 later timers and timer -2, and 501 is just over half of 1,001, so
    // this insertion sweeps.
    probe.noteTimer(1000, -3)->start();
    EXPECT_EQ(live, 501);
    // Ends at 6000, past 5000, so the remaining 499 timers fire and are freed: 501 + 499 = 1000.
    sim.runFor(5000);
    EXPECT_EQ(live, 1000);
    std::vector<int> fired = { -1, -2, -3 };
    fired.insert(fired.end(), 499, 7);
    EXPECT_EQ(probe.m_fired, fired);
}

// Wall time counts only between resume and pause: 100 ms running, 5000 ms paused and 50 ms running
// make 150.
TEST(Scheduler, ClockFollowsTheWallClockOnlyWhileRunningAndNotFiring)
{
    CManualWallClock wall;
    CScheduler scheduler(wall.source());
    // The probe starts its timers on the current scheduler, so this one has to be installed before
    // the probe is used.
    CScheduler::setCurrentScheduler(&scheduler);
    EXPECT_TRUE(scheduler.isPaused());
    wall.advance(1000);
    EXPECT_EQ(scheduler.currentTime(), 0u) << "built paused";

    scheduler.resume();
    wall.advance(100);
    EXPECT_EQ(scheduler.currentTime(), 100u);
    scheduler.pause();
    wall.advance(5000);
    EXPECT_EQ(scheduler.currentTime(), 100u);
    scheduler.resume();
    wall.advance(50);
    EXPECT_EQ(scheduler.currentTime(), 150u);

    // A callback sees the clock as the firing began, and the wall time it takes is not counted.
    std::uint64_t seen = 0;
    CProbe probe;
    // Due at 150 + 10 = 160. The 30 ms that pass on the wall during the callback are left out, so
    // the clock reads 160 inside it and after it, and 165 five milliseconds later.
    probe.startAction(10, [&] {
        wall.advance(30);
        seen = scheduler.currentTime();
    });
    wall.advance(10);
    scheduler.fireDueTimers();
    EXPECT_EQ(seen, 160u);
    EXPECT_EQ(scheduler.currentTime(), 160u);
    wall.advance(5);
    EXPECT_EQ(scheduler.currentTime(), 165u);
    CScheduler::setCurrentScheduler(nullptr);
}

// A second resume must bank the 100 ms already run before it takes a new starting point; otherwise
// the result would be 20 instead of 120.
TEST(Scheduler, ResumeWhileNotPausedKeepsTheElapsedTime)
{
    CManualWallClock wall;
    CScheduler scheduler(wall.source());
    scheduler.resume();
    wall.advance(100);
    scheduler.resume();
    wall.advance(20);
    EXPECT_EQ(scheduler.currentTime(), 120u);
}

// The timer is due at 10 but the clock already reads 50. Each way of firing must run it at 50,
// because setting the clock to the due time would take it back by 40 ms.
TEST(Scheduler, FiringAnOverdueTimerNeverMovesTheClockBack)
{
    enum class Path { FireNextAfterPause, AdvanceAfterPause, FireDueWhileRunning };
    struct Row
    {
        const char* name;
        Path path;
    };
    const Row rows[] = {
        { "fireNextTimer after a pause", Path::FireNextAfterPause },
        { "advance after a pause", Path::AdvanceAfterPause },
        { "fireDueTimers while running", Path::FireDueWhileRunning },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CManualWallClock wall;
        CScheduler scheduler(wall.source());
        CScheduler::setCurrentScheduler(&scheduler);
        scheduler.resume();
        CProbe probe;
        std::uint64_t seen = 0;
        probe.actionTimer(10, [&] { seen = scheduler.currentTime(); })->start();
        wall.advance(50); // the thread is late: the timer is overdue by 40 ms
        switch (row.path) {
        case Path::FireNextAfterPause:
            scheduler.pause();
            scheduler.fireNextTimer();
            break;
        case Path::AdvanceAfterPause:
            scheduler.pause();
            // A span of zero still fires what is overdue and ends where the clock already stands.
            scheduler.advance(0);
            break;
        case Path::FireDueWhileRunning:
            scheduler.fireDueTimers();
            break;
        }
        EXPECT_EQ(seen, 50u);
        EXPECT_EQ(scheduler.currentTime(), 50u);
        EXPECT_TRUE(scheduler.isEmpty());
        CScheduler::setCurrentScheduler(nullptr);
    }
}

// schedule takes ownership even when it refuses: it returns false and has already deleted the
// timer, so a caller must not touch the timer afterwards.
TEST(Scheduler, StoppedSchedulerDeletesTimersHandedToIt)
{
    CScheduler scheduler;
    scheduler.stop(); // its thread never ran: returns at once
    int destroyed = 0;
    CProbe probe;
    EXPECT_FALSE(scheduler.schedule(probe.trackedTimer(5, destroyed)));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(scheduler.isEmpty());
}

namespace {

// Collects the engine's log lines while a test runs.
class CLogCapture
{
public:
    // Qt has one message handler for the whole process. The constructor keeps the one it replaces
    // and the destructor puts it back, so captures have to end in the reverse order of their
    // making.
    CLogCapture() { m_previous = qInstallMessageHandler(&CLogCapture::handler); }
    ~CLogCapture() { qInstallMessageHandler(m_previous); }
    // Static because Qt calls a plain function pointer, with no object to reach. The list
    // therefore outlives each capture, and a test has to clear it before counting.
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        // Keeps messages of every type and passes none on, so the count a test checks is
        // everything logged.
        lines().append(message);
    }
    QtMessageHandler m_previous;
};

} // namespace

// The failing timer and a note timer are both due at 10, the failing one first. The note must
// still fire, which shows that the exception ends one callback and not the firing loop, and
// exactly one line must be logged.
TEST(Scheduler, NothingEscapesATimerCallback)
{
    struct Row
    {
        const char* name;
        std::function<void()> fail;
        QString logged;
    };
    const Row rows[] = {
        { "engine exception", [] { throw Util::CEngineException("% Invalid input detected"); },
            "% Invalid input detected" },
        { "standard exception", [] { throw std::out_of_range("index 9 out of range"); },
            "index 9 out of range" },
        { "anything else", [] { throw 42; }, "unknown exception" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CLogCapture capture;
        CLogCapture::lines().clear();
        CSimTime sim;
        CProbe probe;
        probe.actionTimer(10, row.fail)->start();
        probe.noteTimer(10, 1)->start();
        sim.runFor(10);
        EXPECT_EQ(probe.m_fired, (std::vector<int> { 1 }));
        EXPECT_TRUE(sim.isIdle());
        // Stops this test on a wrong count, because front() on the next line needs a non-empty
        // list.
        ASSERT_EQ(CLogCapture::lines().size(), 1);
        EXPECT_TRUE(CLogCapture::lines().front().contains(row.logged))
            << CLogCapture::lines().front().toStdString();
    }
}

TEST(Scheduler, CurrentSchedulerIsProcessWideAndForgetsADestroyedOne)
{
    CScheduler* previous = CScheduler::currentScheduler();
    // On the heap, so that it can be destroyed while it is still the current one.
    auto* scheduler = new CScheduler;
    CScheduler::setCurrentScheduler(scheduler);
    EXPECT_EQ(CScheduler::currentScheduler(), scheduler);
    delete scheduler;
    EXPECT_EQ(CScheduler::currentScheduler(), nullptr);
    CScheduler::setCurrentScheduler(previous);
}

TEST(EngineLock, LockModeHoldsTheStateLock)
{
    CSimTime sim;
    // Starts as true, the failing value, so the check after the block cannot pass unless the
    // thread really tried the lock.
    bool otherGotIn = true;
    {
        CEngineLock lock;
        EXPECT_EQ(lock.scheduler(), &sim.scheduler());
        // The try needs a second thread: a thread may take an engine lock it already holds, as
        // nested locks in later tests do, so a try from here would prove nothing.
        std::thread other([&] {
            otherGotIn = sim.scheduler().stateLock().try_lock();
            if (otherGotIn)
                sim.scheduler().stateLock().unlock();
        });
        // Joined inside the block, so the attempt is sure to happen while the lock is held.
        other.join();
    }
    EXPECT_FALSE(otherGotIn);
    std::thread after([&] {
        otherGotIn = sim.scheduler().stateLock().try_lock();
        if (otherGotIn)
            sim.scheduler().stateLock().unlock();
    });
    after.join();
    EXPECT_TRUE(otherGotIn);
}

// The lock remembers whether it did the pausing. If the scheduler was paused before, hasPaused is
// false and the end of the scope leaves it paused.
TEST(EngineLock, PauseModeResumesOnlyWhatItPaused)
{
    for (bool runningBefore : { true, false }) {
        SCOPED_TRACE(runningBefore ? "running before" : "paused before");
        CSimTime sim;
        if (runningBefore)
            sim.scheduler().resume();
        {
            CEngineLock lock(CEngineLock::Pause);
            EXPECT_TRUE(sim.scheduler().isPaused());
            EXPECT_EQ(lock.hasPaused(), runningBefore);
        }
        EXPECT_EQ(sim.scheduler().isPaused(), !runningBefore);
    }

    // A structural change may delete the scheduler it paused.
    auto* doomed = new CScheduler;
    doomed->resume();
    {
        CEngineLock lock(doomed, CEngineLock::Pause);
        EXPECT_TRUE(lock.hasPaused());
        // The lock outlives its scheduler here, so its destructor must not reach for the deleted
        // one in order to resume it.
        delete doomed;
    }
    CEngineLock none(nullptr, CEngineLock::Lock);
    EXPECT_EQ(none.scheduler(), nullptr);
}

// Saving, digesting or comparing a network that is not installed (an activity's answer network) happens
// inside that document's engine lock: the devices' own locks, clock readings and timers inside are then that
// document's, never the installed one's, on this thread only. A scheduler firing its timers is its callbacks'.
TEST(EngineLock, InsideTheLockOfADocumentNotInstalledTheEngineWorksOnThatDocument)
{
    CSimTime sim;
    CScheduler aside;
    // Gives this scheduler a clock of 5000 against 0 for the installed one, so a reading tells
    // which of the two answered.
    aside.advance(5000);
    CProbe probe;
    CScheduler* seenByAnotherThread = nullptr;
    CScheduler* seenFiring = nullptr;
    {
        CEngineLock lock(&aside, CEngineLock::Lock);
        EXPECT_EQ(CScheduler::currentScheduler(), &aside);
        EXPECT_EQ(CScheduler::installedScheduler(), &sim.scheduler());
        {
            // Without arguments a lock takes the current scheduler, which inside this scope is
            // aside and not the installed one.
            CEngineLock nested;
            EXPECT_EQ(nested.scheduler(), &aside);
        }
        EXPECT_EQ(CScheduler::currentScheduler()->currentTime(), 5000u);
        // Goes into aside's queue, due at 5100, which is why sim is idle after the block and aside
        // is not.
        probe.startAction(100, [&] { seenFiring = CScheduler::currentScheduler(); });
        std::thread other([&] { seenByAnotherThread = CScheduler::currentScheduler(); });
        other.join();
    }
    EXPECT_EQ(seenByAnotherThread, &sim.scheduler());
    EXPECT_EQ(CScheduler::currentScheduler(), &sim.scheduler());
    EXPECT_TRUE(sim.isIdle());
    EXPECT_FALSE(aside.isEmpty());

    // No engine lock is taken by the test here, yet the callback must see aside as current: firing
    // sets it for the duration of the callbacks.
    aside.advance(100);
    EXPECT_EQ(seenFiring, &aside);
    EXPECT_TRUE(aside.isEmpty());
    // The installed document's own lock changes nothing.
    CEngineLock installed(&sim.scheduler(), CEngineLock::Lock);
    EXPECT_EQ(CScheduler::currentScheduler(), &sim.scheduler());
}

// The test builds stop at the first lock taken out of order, on the path that takes it, whether or not another
// thread is there to deadlock with.
TEST(EngineLockOrderDeathTest, AThreadThatTakesTwoDocumentsLocksOutOfOrderStopsAtOnce)
{
#ifndef CX_LOCK_ORDER_CHECK
    GTEST_SKIP() << "the lock order is checked in the test builds only";
#else
    // The threadsafe style starts the test program afresh for the dying statement instead of only
    // forking, which matters in a process that has run other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct CCase
    {
        const char* name;
        // installed is the current scheduler of a CSimTime; first and second are never installed.
        std::function<void(CScheduler& installed, CScheduler& first, CScheduler& second)> locks;
        const char* stop; // null where the order is kept
    };
    const std::vector<CCase> cases = {
        { "the installed document's lock while another's is held",
            [](CScheduler& installed, CScheduler& first, CScheduler&) {
                CEngineLock aside(&first, CEngineLock::Lock);
                CEngineLock shown(&installed, CEngineLock::Lock);
            },
            "Engine lock order broken: the installed document's engine lock taken while another document's is held" },
        { "the installed document's pause while another's lock is held",
            [](CScheduler& installed, CScheduler& first, CScheduler&) {
                CEngineLock aside(&first, CEngineLock::Lock);
                CEngineLock pause(&installed, CEngineLock::Pause);
            },
            "the installed document's engine lock taken while another document's is held" },
        { "two documents not installed, the other way round later",
            [](CScheduler&, CScheduler& first, CScheduler& second) {
                {
                    // Both locks are released at the end of this block. The order first, then
                    // second is only remembered, and the opposite order below must stop the thread
                    // although nothing is held any more.
                    CEngineLock a(&first, CEngineLock::Lock);
                    CEngineLock b(&second, CEngineLock::Lock);
                }
                CEngineLock b(&second, CEngineLock::Lock);
                CEngineLock a(&first, CEngineLock::Lock);
            },
            "two documents' engine locks taken in the order opposite to an earlier one" },
        { "the installed document's first, then another's, twice",
            [](CScheduler& installed, CScheduler& first, CScheduler&) {
                // The second round shows that repeating an order already seen is accepted.
                for (int i = 0; i < 2; ++i) {
                    CEngineLock shown(&installed, CEngineLock::Lock);
                    CEngineLock aside(&first, CEngineLock::Lock);
                }
            },
            nullptr },
        { "a document's lock again inside it, and a default lock inside another's",
            [](CScheduler&, CScheduler& first, CScheduler&) {
                CEngineLock aside(&first, CEngineLock::Lock);
                CEngineLock again(&first, CEngineLock::Lock);
                // Both default locks resolve to first, already held here, so they bring no second
                // document into the order.
                CEngineLock nested;
                CEngineLock pause(CEngineLock::Pause);
            },
            nullptr },
        { "a try of the installed document's lock while another's is held",
            [](CScheduler& installed, CScheduler& first, CScheduler&) {
                CEngineLock aside(&first, CEngineLock::Lock);
                // A try does not wait, so it cannot take part in a deadlock and is left out of the
                // order check.
                if (installed.stateLock().try_lock())
                    installed.stateLock().unlock();
            },
            nullptr },
    };
    for (const CCase& row : cases) {
        SCOPED_TRACE(row.name);
        CSimTime sim;
        CScheduler first;
        CScheduler second;
        // EXPECT_DEATH runs the locks in a child process and matches its error output against the
        // text. Rows with a null text run in this process, where a wrong stop would end the whole
        // test program.
        if (row.stop)
            EXPECT_DEATH(row.locks(sim.scheduler(), first, second), row.stop);
        else
            row.locks(sim.scheduler(), first, second);
    }
#endif
}

namespace {

// Waits, with a generous time-out, for a condition another thread makes true.
class CSignal
{
public:
    // Sets the flag under the mutex, so a waiter cannot check it, miss the notification and then
    // sleep until the time-out.
    void raise()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_raised = true;
        m_condition.notify_all();
    }
    // Returns true at once if raise came first and false on a time-out. The predicate is checked
    // again after each wake-up, so a spurious one does not end the wait.
    bool waitFor(std::chrono::seconds timeout = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_condition.wait_for(lock, timeout, [this] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_raised = false;
};

} // namespace

// A scheduler is itself a thread, so the test compares QThread::currentThread() inside the
// callbacks with the scheduler's address. The second callback is started from the first, to show
// that such work stays on that thread.
TEST(SchedulerThread, FiresOnItsOwnThreadInRealTime)
{
    CScheduler scheduler;
    CScheduler* previous = CScheduler::currentScheduler();
    CScheduler::setCurrentScheduler(&scheduler);
    // The thread starts with the clock still paused; time begins to run at the resume below.
    scheduler.start();

    CProbe probe;
    CSignal done;
    QThread* firstOn = nullptr;
    QThread* secondOn = nullptr;
    bool pausedInCallback = true;
    CTimerHandle handle;
    {
        CEngineLock lock;
        scheduler.resume();
        handle.start(probe.actionTimer(1, [&] {
            firstOn = QThread::currentThread();
            CEngineLock pauseHere(CEngineLock::Pause); // on the scheduler's thread: does nothing
            pausedInCallback = pauseHere.hasPaused() || scheduler.isPaused();
            probe.startAction(0, [&] {
                secondOn = QThread::currentThread();
                done.raise();
            });
        }));
    }
    ASSERT_TRUE(done.waitFor());
    {
        // The signal is raised from inside a callback, so the scheduler's thread may still be
        // finishing it; the lock is taken before the results and the handle are read.
        CEngineLock lock;
        EXPECT_EQ(firstOn, &scheduler);
        EXPECT_EQ(secondOn, &scheduler);
        EXPECT_FALSE(pausedInCallback);
        EXPECT_FALSE(handle.isPending());
    }
    scheduler.stop();
    EXPECT_TRUE(scheduler.isFinished());
    CScheduler::setCurrentScheduler(previous);
}

// stop must wake the thread from both kinds of wait, the unlimited one of a paused scheduler and
// the timed one for a timer 3,600,000 ms away. The 10 s limit is loose enough for a slow machine
// and still far below the hour.
TEST(SchedulerThread, StopIsPrompt)
{
    for (bool paused : { true, false }) {
        SCOPED_TRACE(paused ? "waiting without a time-out" : "waiting for a timer an hour away");
        CScheduler scheduler;
        CScheduler::setCurrentScheduler(&scheduler);
        CProbe probe;
        scheduler.start();
        if (!paused) {
            scheduler.resume();
            probe.noteTimer(3600 * 1000, 1)->start();
        }
        const auto began = std::chrono::steady_clock::now();
        scheduler.stop();
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
        EXPECT_TRUE(scheduler.isFinished());
        EXPECT_TRUE(probe.m_fired.empty());
        CScheduler::setCurrentScheduler(nullptr);
    }
}

} // namespace SchedulerCases
