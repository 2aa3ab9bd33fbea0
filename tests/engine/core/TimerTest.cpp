/*
 * Checks one-shot timers and the handles that track them against a clock the test moves by hand.
 * Cases mostly build a CSimTime, whose scheduler receives the timers on start(), take timers from
 * a CProbe, advance the time, and compare what fired with the clock and the queue. Ownership runs
 * through it all: a started timer belongs to the scheduler, a refused start() disposes of the
 * timer itself, and one that was never started must be deleted by the caller. A handle follows its
 * timer without owning it and becomes empty when the timer fires, is cancelled or is deleted.
 */
#include "engine/core/Timer.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/core/TimerProbe.h"
#include "tests/support/SimTime.h"

#include <gtest/gtest.h>

#include <set>

namespace TimerCases {

using Test::CManualWallClock;
using Test::CProbe;
using Test::CSimTime;
using Test::CTracked;

// Ties are broken by when a timer was made. Timers 1, 2 and 3 share due time 100 and are started
// as 3, 1, 2, yet fire as 1, 2, 3. Timer 0 is made last but is due at 60, so due time still counts
// first.
TEST(Timer, EqualDueTimesFireInConstructionOrderWhateverTheStartOrder)
{
    CSimTime sim;
    CProbe probe;
    CNTTimer* first = probe.noteTimer(100, 1);
    CNTTimer* second = probe.noteTimer(100, 2);
    CNTTimer* third = probe.noteTimer(100, 3);
    CNTTimer* early = probe.noteTimer(60, 0);
    third->start();
    first->start();
    early->start();
    second->start();

    sim.runFor(100);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 0, 1, 2, 3 }));
    EXPECT_TRUE(sim.isIdle());
}

TEST(Timer, JitterAddsZeroToFourMillisecondsFromTheRandomSource)
{
    CSimTime sim(11);
    CProbe probe;
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        CNTTimer* timer = probe.noteTimer(100, i, true);
        ASSERT_TRUE(timer->start());
        // The subtraction is unsigned: a delay below 100 would wrap to a huge number and fail the
        // next check as well.
        const std::uint64_t added = timer->getDelay() - 100;
        ASSERT_LE(added, 4u);
        seen.insert(added);
    }
    // With 2000 draws over five equally wide ranges, each of the values 0 to 4 is expected to turn
    // up.
    EXPECT_EQ(seen, (std::set<std::uint64_t> { 0, 1, 2, 3, 4 }));

    // The amount is floor(5 * r / 32768) of the next draw.
    for (std::uint32_t seed : { 1u, 2u, 3u }) {
        // Seeds twice: once to work out the draw, and again so that the timer gets the same draw.
        // For example, r = 6553 gives 32765 / 32768 = 0, r = 6554 gives 32770 / 32768 = 1, and the
        // largest, 32767, gives 4.
        Util::seedRandom(seed);
        const std::uint64_t expected = 5 * static_cast<std::uint64_t>(Util::random()) / 32768;
        Util::seedRandom(seed);
        CNTTimer* timer = probe.noteTimer(7, 0, true);
        ASSERT_TRUE(timer->start());
        EXPECT_EQ(timer->getDelay(), 7 + expected);
    }

    CNTTimer* plain = probe.noteTimer(100, 0);
    ASSERT_TRUE(plain->start());
    EXPECT_EQ(plain->getDelay(), 100u);
}

TEST(Timer, NegativeDelayMeansNow)
{
    CSimTime sim;
    // Moves the clock off zero, so that a due time of "now" (40) can be told from a due time of 0.
    sim.runFor(40);
    CProbe probe;
    CNTTimer* timer = probe.noteTimer(-25, 7);
    EXPECT_EQ(timer->getDelay(), 0u);
    ASSERT_TRUE(timer->start());
    EXPECT_EQ(timer->getDueTime(), 40u);
    // The delay of -25 became 0, which makes the timer due at 40 + 0. Advancing by nothing is
    // enough to fire it, and the clock stays put.
    sim.advance(0);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 7 }));
    EXPECT_EQ(sim.now(), 40u);
}

// The scheduler's thread is never started here, so an overdue timer stays in the queue and can be
// asked for its remaining time. Starting from 10, the wall clock moves by 4, 6 and 50, and the
// answers are 6, 0 and 0; the last would be -50 without the lower bound.
TEST(Timer, RemainingTimeCountsDownToZeroAndNeverBelow)
{
    CManualWallClock wall;
    Simulation::CScheduler scheduler(wall.source());
    // The handle starts its timer on the current scheduler, so this has to come before
    // handle.start().
    Simulation::CScheduler::setCurrentScheduler(&scheduler);
    scheduler.resume(); // real-time mode, the clock follows the manual wall clock

    CProbe probe;
    CTimerHandle handle;
    ASSERT_TRUE(handle.start(probe.noteTimer(10, 1)));
    wall.advance(4);
    EXPECT_EQ(handle.get()->getRemainingTime(), 6u);
    EXPECT_EQ(handle.getRemainingTime(), 6u);
    wall.advance(6);
    EXPECT_EQ(handle.getRemainingTime(), 0u);
    wall.advance(50); // overdue: the thread has not got round to it
    EXPECT_EQ(handle.get()->getRemainingTime(), 0u);
    EXPECT_EQ(handle.getRemainingTime(), 0u);
    EXPECT_TRUE(probe.m_fired.empty());
    // The scheduler is a local object; leaving it current would leave a dangling pointer for the
    // next test.
    Simulation::CScheduler::setCurrentScheduler(nullptr);
}

TEST(Timer, CancelledTimerNeverFiresEvenWhenAlreadyDue)
{
    CSimTime sim;
    CProbe probe;
    int destroyed = 0;

    // Due at the moment of cancelling: a callback of the same due time, made earlier, cancels it.
    CNTTimer* victim = nullptr;
    // Captures victim by reference because it is still null here; the pointer is read when the
    // callback runs. Making killer first is what puts it ahead of victim at due time 50.
    CNTTimer* killer = probe.actionTimer(50, [&] { victim->cancel(); });
    victim = probe.trackedTimer(50, destroyed, 2);
    ASSERT_TRUE(killer->start());
    ASSERT_TRUE(victim->start());
    // Cancelled well before it is due, and cancelled twice.
    CNTTimer* later = probe.noteTimer(80, 3);
    ASSERT_TRUE(later->start());
    later->cancel();
    // Cancelling does not delete the timer at once: it stays in the queue until dropped, so this
    // second call still reaches a live object and changes nothing.
    later->cancel();

    sim.advance(1000);
    EXPECT_TRUE(probe.m_fired.empty());
    // The cancelled victim never ran, but its payload was still destroyed along with it.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(sim.isIdle());
    EXPECT_EQ(sim.now(), 1000u);
}

TEST(Timer, NullOwnerOrCallbackFiresWithoutEffect)
{
    CSimTime sim;
    CProbe probe;
    // The template arguments are written out because a null owner gives the compiler nothing to
    // deduce them from.
    auto* noOwner = new CTimer<CProbe, int>(5, nullptr, &CProbe::note, ownedData(std::make_unique<int>(1)));
    auto* noCallback = new CTimer<CProbe>(5, &probe, nullptr);
    ASSERT_TRUE(noOwner->start());
    ASSERT_TRUE(noCallback->start());
    sim.runFor(10);
    EXPECT_TRUE(sim.isIdle());
    EXPECT_EQ(sim.now(), 10u);
}

// How an owned or borrowed payload ends, whichever way its timer goes.
TEST(Timer, OwnedPayloadIsDestroyedOnceAndBorrowedNever)
{
    // The ways a timer can end. In each of them an owned payload must be destroyed exactly once
    // and a borrowed one left alone.
    enum class End {
        Fired,
        CancelledAndDropped,
        ClearedWithQueue,
        StoppedScheduler,
        NoScheduler,
        NeverStarted
    };
    struct Row
    {
        const char* name;
        End end;
    };
    const Row rows[] = {
        { "fired", End::Fired },
        { "cancelled and dropped", End::CancelledAndDropped },
        { "cleared with the queue", End::ClearedWithQueue },
        { "started on a stopped scheduler", End::StoppedScheduler },
        { "started with no scheduler", End::NoScheduler },
        { "never started", End::NeverStarted },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int ownedDestroyed = 0;
        int borrowedDestroyed = 0;
        // Declared outside the inner block so that it outlives both timers. Its own destructor
        // runs after the checks at the end of the loop body, so the count of 0 covers just what
        // the timers did.
        CTracked lent(borrowedDestroyed, 9);
        {
            // This block closes before the counts are checked, so whatever the scheduler still
            // holds is gone by then.
            CSimTime sim;
            CProbe probe;
            auto* owning = probe.trackedTimer(5, ownedDestroyed, 8);
            auto* borrowing = new CTimer(5, &probe, &CProbe::noteTracked, borrowedData(&lent));
            switch (row.end) {
            case End::Fired:
                owning->start();
                borrowing->start();
                sim.runFor(5);
                // Both are due at 5, and the owning timer was made first, hence 8 before 9.
                EXPECT_EQ(probe.m_fired, (std::vector<int> { 8, 9 }));
                break;
            case End::CancelledAndDropped:
                owning->start();
                borrowing->start();
                owning->cancel();
                borrowing->cancel();
                // Running up to the due time makes the scheduler drop the cancelled timers, which
                // is when the owned payload goes.
                sim.runFor(5);
                EXPECT_TRUE(probe.m_fired.empty());
                break;
            case End::ClearedWithQueue:
                owning->start();
                borrowing->start();
                sim.scheduler().clearTimers();
                EXPECT_TRUE(sim.isIdle());
                break;
            case End::StoppedScheduler:
                sim.scheduler().stop();
                // A refused start() still takes the timer: nothing deletes it here, yet the count
                // below must reach 1. Callers must not touch or delete the timer after a false
                // result.
                EXPECT_FALSE(owning->start());
                EXPECT_FALSE(borrowing->start());
                EXPECT_TRUE(sim.isIdle());
                break;
            case End::NoScheduler:
                // With no current scheduler there is no queue to join, and start() disposes of the
                // timer as it does for a stopped one.
                Simulation::CScheduler::setCurrentScheduler(nullptr);
                EXPECT_FALSE(owning->start());
                EXPECT_FALSE(borrowing->start());
                break;
            case End::NeverStarted:
                // Without a start() the timer is still the caller's, so this is the one case with
                // an explicit delete.
                delete owning;
                delete borrowing;
                break;
            }
        }
        EXPECT_EQ(ownedDestroyed, 1);
        EXPECT_EQ(borrowedDestroyed, 0);
    }
}

TEST(Timer, ReleasedDataBelongsToTheCallerAgain)
{
    CSimTime sim;
    CProbe probe;
    int destroyed = 0;
    auto* timer = probe.trackedTimer(5, destroyed, 4);
    ASSERT_TRUE(timer->start());
    // Ownership moves from the queued timer to the unique_ptr, so the timer's end no longer
    // destroys the payload and destroyed stays 0.
    std::unique_ptr<CTracked> kept = timer->releaseData();
    ASSERT_TRUE(kept);
    timer->cancel();
    sim.runFor(5);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(kept->m_value, 4);

    // Replacing the data destroys an owned block the timer still had.
    auto* replaced = probe.trackedTimer(5, destroyed, 5);
    // The owned payload with value 5 is destroyed on the spot, taking destroyed from 0 to 1. The
    // timer then borrows kept, records its 4 when it fires, and leaves it alive, so the count
    // stays at 1.
    replaced->setData(borrowedData(kept.get()));
    EXPECT_EQ(destroyed, 1);
    ASSERT_TRUE(replaced->start());
    sim.runFor(5);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 4 }));
    EXPECT_EQ(destroyed, 1);
}

namespace {

// Supplies a callback that belongs to a base class, to show that a derived owner can be paired
// with an inherited method.
class CBaseOwner
{
public:
    virtual ~CBaseOwner() = default;
    void onTick() { ++m_ticks; }
    int m_ticks = 0;
};

// A protocol-like owner: one handle per timer, periodic restart from the callback.
class CPeriodicOwner : public Test::CTracked, public CBaseOwner
{
public:
    explicit CPeriodicOwner(int& destroyed)
        : CTracked(destroyed)
    {
    }
    void startHello() { m_hello.start(new CTimer(100, this, &CPeriodicOwner::onHello)); }
    // The owner pointer is a CPeriodicOwner while the method is a member of CBaseOwner; the timer
    // has to accept the pair.
    void startOnce() { m_once.start(new CTimer(30, this, &CBaseOwner::onTick)); }
    void onHello()
    {
        // Records what the handle says during its own callback. It must already be empty by then,
        // or startHello() below would be replacing the timer that is firing.
        m_pendingInCallback = m_hello.isPending();
        m_hello.cancel(); // forgetting in the callback is harmless
        ++m_hellos;
        // A timer fires once, so the period comes from starting a new one here: due times run 100,
        // 200, 300 and so on.
        startHello();
    }

    CTimerHandle m_hello;
    // Being members, the handles are destroyed with the owner, and that cancels whatever they
    // still track.
    CTimerHandle m_once;
    int m_hellos = 0;
    // Starts as true so that a later false can come only from the callback.
    bool m_pendingInCallback = true;
};

} // namespace

TEST(TimerHandle, RestartsFromTheCallbackAndCancelsOnOwnerDestruction)
{
    CSimTime sim;
    int destroyed = 0;
    auto owner = std::make_unique<CPeriodicOwner>(destroyed);
    owner->startHello();
    owner->startOnce();
    EXPECT_TRUE(owner->m_hello.isPending());
    // Hello fires at 100, 200 and 300, and the next is due at 400, which leaves 50 at time 350.
    // The single timer fires at 30 and is not renewed.
    sim.runFor(350);
    EXPECT_EQ(owner->m_hellos, 3);
    EXPECT_FALSE(owner->m_pendingInCallback);
    EXPECT_EQ(owner->m_ticks, 1);
    EXPECT_FALSE(owner->m_once.isPending());
    EXPECT_TRUE(owner->m_hello.isPending());
    EXPECT_EQ(owner->m_hello.getRemainingTime(), 50u);

    // The hello timer due at 400 is still queued here. Destroying the owner destroys the handle,
    // which cancels it.
    owner.reset();
    EXPECT_EQ(destroyed, 1);
    sim.runFor(1000); // a callback into the destroyed owner would be caught by the sanitizer
    EXPECT_TRUE(sim.isIdle());
}

TEST(TimerHandle, StartWhilePendingReplacesAndMoveKeepsTracking)
{
    CSimTime sim;
    CProbe probe;
    CTimerHandle handle;
    ASSERT_TRUE(handle.start(probe.noteTimer(10, 1)));
    ASSERT_TRUE(handle.start(probe.noteTimer(20, 2))); // the first is cancelled

    // Moving has to redirect the timer's link to the new handle as well as empty the old one. The
    // check after the run shows it: firing empties assigned, the handle that holds the timer by
    // then.
    CTimerHandle moved(std::move(handle));
    EXPECT_FALSE(handle.isPending());
    EXPECT_TRUE(moved.isPending());
    CTimerHandle assigned;
    assigned = std::move(moved);
    EXPECT_TRUE(assigned.isPending());

    // Reaches both due times: the replaced timer at 10 stays silent and the one at 20 fires.
    sim.runFor(20);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 2 }));
    EXPECT_FALSE(assigned.isPending());

    ASSERT_TRUE(assigned.start(probe.noteTimer(5, 3)));
    assigned.cancel();
    EXPECT_FALSE(assigned.isPending());
    // Cancelling an empty handle does nothing.
    assigned.cancel();
    sim.runFor(10);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 2 }));
}

TEST(TimerHandle, EmptyWhenNoRunningSchedulerTakesTheTimerAndSafeAfterTheSchedulerGoes)
{
    CProbe probe;
    CTimerHandle outlives;
    {
        CSimTime sim;
        sim.scheduler().stop();
        // The timer is disposed of by the failed start, so the handle must not keep a pointer to
        // it.
        EXPECT_FALSE(outlives.start(probe.noteTimer(5, 1)));
        EXPECT_FALSE(outlives.isPending());
    }
    {
        CSimTime sim;
        ASSERT_TRUE(outlives.start(probe.noteTimer(5, 2)));
        // The scheduler deletes its queued timers and so clears the handle.
    }
    // The handle was emptied when the scheduler went, so the calls below reach neither a deleted
    // timer nor the old scheduler.
    EXPECT_FALSE(outlives.isPending());
    EXPECT_EQ(outlives.getRemainingTime(), 0u);
    outlives.cancel();
    EXPECT_TRUE(probe.m_fired.empty());
}

// A route's ageing timer is restarted by every update that repeats the route: moved later in place, it fires
// where cancelling it and starting an equal new one would, among equal due times in the place of a timer made
// at the restart, and its old due time neither fires nor moves the clock.
TEST(TimerHandle, RestartMovesAPendingTimerLaterInPlaceAsANewTimerWould)
{
    CSimTime sim;
    CProbe probe;
    CTimerHandle handle;
    EXPECT_FALSE(handle.restart(1000)) << "nothing pending";
    ASSERT_TRUE(handle.start(probe.noteTimer(1000, 1)));
    // A restart can only move a timer later: 0 + 500 lies before the queued 1000. It returns false
    // and leaves the timer as it was, so the caller has to start a new one instead.
    EXPECT_FALSE(handle.restart(500)) << "earlier than its queue entry";
    EXPECT_EQ(handle.getRemainingTime(), 1000u);

    sim.runFor(400);
    probe.noteTimer(1000, 2)->start();
    // At time 400 this moves the due time from 1000 to 1400. Timers 2 and 3, also due at 1400, are
    // made just before and just after it, so the order 2, 1, 3 proves its place among equals.
    ASSERT_TRUE(handle.restart(1000));
    probe.noteTimer(1000, 3)->start();
    EXPECT_EQ(handle.getRemainingTime(), 1000u);
    // The next timer reported is due at 1400; the old entry at 1000 must not show.
    EXPECT_EQ(sim.scheduler().peekNextTimer()->getDueTime(), 1400u);

    sim.advance(999);
    EXPECT_TRUE(probe.m_fired.empty()) << "its old due time has passed";
    EXPECT_EQ(sim.now(), 1399u);
    // One call fires the whole group due at 1400, not a single timer.
    sim.scheduler().fireNextTimer();
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 2, 1, 3 }));
    EXPECT_EQ(sim.now(), 1400u);
    EXPECT_FALSE(handle.isPending());
    EXPECT_TRUE(sim.isIdle());

    // Restarted twice before its first due time, once after a cancellation: only the last start counts.
    ASSERT_TRUE(handle.start(probe.noteTimer(100, 4)));
    sim.runFor(50);
    ASSERT_TRUE(handle.restart(100));
    sim.runFor(50);
    // Timer 4 was started at 1400 for 1500 and moved at 1450 to 1550. Now, at 1500, it moves to
    // 1600, so nothing fires at 1599 and it fires one step later.
    ASSERT_TRUE(handle.restart(100));
    sim.runFor(99);
    EXPECT_EQ(probe.m_fired.size(), 3u);
    sim.runFor(1);
    EXPECT_EQ(probe.m_fired.back(), 4);
    ASSERT_TRUE(handle.start(probe.noteTimer(100, 5)));
    handle.cancel();
    // Cancelling emptied the handle, so there is nothing to move and timer 5 never fires.
    EXPECT_FALSE(handle.restart(100));
    sim.runFor(1000);
    EXPECT_EQ(probe.m_fired.size(), 4u);
}

// A timer moved later and then cancelled still has its old queue entry: the timers due before its new due
// time are not hidden behind it, and a run over them reaches its end.
TEST(TimerHandle, ACancelledRestartedTimerHidesNoTimerDueBeforeIt)
{
    CSimTime sim;
    CProbe probe;
    CTimerHandle handle;
    ASSERT_TRUE(handle.start(probe.noteTimer(1000, 1)));
    sim.runFor(500);
    // At time 500 the due time becomes 9500, while the queue entry keeps its place at 1000.
    // Cancelled next, it sits ahead of the timer due at 3500.
    ASSERT_TRUE(handle.restart(9000));
    handle.cancel();
    probe.noteTimer(3000, 2)->start();

    ASSERT_NE(sim.scheduler().peekNextTimer(), nullptr);
    EXPECT_EQ(sim.scheduler().peekNextTimer()->getDueTime(), 3500u);
    // The steps end at 1500, 2500, 3500 and 4500. The first passes the stale entry at 1000 and the
    // third fires timer 2.
    for (int step = 0; step < 4; ++step)
        sim.runFor(1000);
    EXPECT_EQ(sim.now(), 4500u);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 2 }));
    // Runs to 14500, past the cancelled due time of 9500, to show that it stays silent and leaves
    // the queue.
    sim.runFor(10000);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 2 }));
    EXPECT_TRUE(sim.isIdle());
}

TEST(TimerHandle, RestartDrawsTheJitterANewTimerWouldDraw)
{
    std::uint64_t remaining[2] = {};
    std::uint32_t nextDraw[2] = {};
    // Pass 0 replaces the timer with a new one and pass 1 restarts it in place. Both begin with
    // the same CSimTime argument, so their random draws can be compared.
    for (int inPlace = 0; inPlace < 2; ++inPlace) {
        CSimTime sim(11);
        CProbe probe;
        CTimerHandle handle;
        ASSERT_TRUE(handle.start(probe.noteTimer(1000, 1, true)));
        // Jitter puts the first due time at 1004 or earlier, and a restart at 100 aims for 1100 or
        // later, so it is never refused as too early.
        sim.runFor(100);
        if (inPlace)
            ASSERT_TRUE(handle.restart(1000));
        else
            ASSERT_TRUE(handle.start(probe.noteTimer(1000, 1, true)));
        remaining[inPlace] = handle.getRemainingTime();
        // Comparing the following draw shows that both ways use up equally many random numbers.
        // Otherwise a restart would shift the later draws of a run.
        nextDraw[inPlace] = static_cast<std::uint32_t>(Util::random());
    }
    EXPECT_EQ(remaining[0], remaining[1]);
    EXPECT_GE(remaining[1], 1000u);
    EXPECT_EQ(nextDraw[0], nextDraw[1]);
}

} // namespace TimerCases
