/*
 * Checks the simulated-time helper: running to a given time, running until a condition holds, and
 * which scheduler is current meanwhile. Probe timers go to the scheduler of the innermost
 * CSimTime, and the clock moves through the run calls. Destroying a CSimTime makes the previous
 * scheduler current again, so instances have to nest.
 */
#include "tests/support/SimTime.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "tests/engine/core/TimerProbe.h"

#include <gtest/gtest.h>

namespace SimTimeCases {

using Test::CProbe;
using Test::CSimTime;

TEST(SimTime, RunUntilFiresEverythingDueAndLeavesTheClockThere)
{
    CSimTime sim;
    CProbe probe;
    probe.noteTimer(300, 1)->start();
    probe.startAction(1000, [&] {
        probe.m_fired.push_back(2);
        probe.noteTimer(0, 3)->start(); // due at the end time, made after the run began
    });
    probe.noteTimer(1001, 4)->start();

    sim.runUntil(1000);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(sim.now(), 1000u);

    sim.runFor(500);
    EXPECT_EQ(probe.m_fired, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(sim.now(), 1500u);
    sim.runUntil(200); // an earlier time leaves the clock alone
    EXPECT_EQ(sim.now(), 1500u);
    EXPECT_TRUE(sim.isIdle());
}

TEST(SimTime, RunUntilDoneIsBoundedBySimulatedTime)
{
    CSimTime sim;
    CProbe probe;
    int ticks = 0;
    std::function<void()> tick = [&] {
        ++ticks;
        probe.actionTimer(1000, tick)->start();
    };
    probe.actionTimer(1000, tick)->start();

    EXPECT_TRUE(sim.runUntilDone([&] { return ticks == 3; }, 60000));
    EXPECT_EQ(sim.now(), 3000u);
    // From 3000 the limit is 7500. The ticks at 4000 to 7000 fire and the next is due at 8000, so
    // the run gives up with the clock at the last firing, not at the limit.
    EXPECT_FALSE(sim.runUntilDone([] { return false; }, 4500));
    EXPECT_EQ(sim.now(), 7000u);
    EXPECT_EQ(ticks, 7);
    sim.scheduler().clearTimers();
    EXPECT_FALSE(sim.runUntilDone([] { return false; }, 1000)) << "no timer left";
}

TEST(SimTime, MakesItsSchedulerCurrentAndRestoresThePreviousOne)
{
    Simulation::CScheduler* before = Simulation::CScheduler::currentScheduler();
    {
        CSimTime outer;
        EXPECT_EQ(Simulation::CScheduler::currentScheduler(), &outer.scheduler());
        EXPECT_TRUE(outer.scheduler().isPaused());
        {
            CSimTime inner(5);
            EXPECT_EQ(Simulation::CScheduler::currentScheduler(), &inner.scheduler());
        }
        EXPECT_EQ(Simulation::CScheduler::currentScheduler(), &outer.scheduler());
    }
    EXPECT_EQ(Simulation::CScheduler::currentScheduler(), before);

    // Two instances with the same seed must give the same three numbers, so the constructor has to
    // reseed the shared random source.
    const auto draws = [] {
        CSimTime sim(5);
        return std::vector<int> { Util::random(), Util::random(), Util::random() };
    };
    EXPECT_EQ(draws(), draws());
}

} // namespace SimTimeCases
