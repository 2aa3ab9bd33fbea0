#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Simulation {
class CScheduler;
}

namespace Test {

// Seeds the project-wide random source so that jitter and random addresses repeat.
void seedRandom(std::uint32_t seed = 1);

// A wall clock that moves only when told to, for schedulers that run in real-time mode inside a test.
class CManualWallClock
{
public:
    std::uint64_t now() const { return *m_now; }
    void advance(std::uint64_t milliseconds) { *m_now += milliseconds; }
    // The source to hand to a scheduler; it stays valid as long as the scheduler needs it.
    std::function<std::uint64_t()> source() const
    {
        return [now = m_now] { return *now; };
    }

private:
    std::shared_ptr<std::uint64_t> m_now = std::make_shared<std::uint64_t>(0);
};

// Deterministic simulated time for a test: a paused scheduler whose thread never starts is made current, the
// random source is seeded, and the test drives the clock. The previous current scheduler is restored on
// destruction.
//
//     Test::CSimTime sim;
//     device.powerOn();
//     sim.runFor(5000);            // every timer due within 5 s has fired and the clock reads +5000
//     EXPECT_TRUE(sim.runUntilDone([&] { return ping.finished(); }, 10000));
class CSimTime
{
public:
    explicit CSimTime(std::uint32_t seed = 1);
    CSimTime(const CSimTime&) = delete;
    CSimTime& operator=(const CSimTime&) = delete;
    ~CSimTime();

    Simulation::CScheduler& scheduler() { return *m_scheduler; }
    std::uint64_t now();
    bool isIdle();

    // The scheduler's own stepping: fires every timer due within the span, each at its due time, and leaves
    // the clock at the end of the span.
    void advance(std::uint32_t milliseconds);
    // Fires the earliest timer and every other timer due at the same time; false when none is queued.
    bool fireNext();
    // Fires every timer due up to the given time, in order, then leaves the clock at that time (when later),
    // as if the wall clock had run there. No timer is due in between, so this is what real time would have
    // done.
    void runUntil(std::uint64_t time);
    void runFor(std::uint64_t milliseconds);
    // Fires timer after timer until done() holds or the next timer is due more than limit ms from now; the
    // clock is then left at the last due time fired. Answers done().
    bool runUntilDone(const std::function<bool()>& done, std::uint64_t limitMilliseconds);

private:
    Simulation::CScheduler* m_previous;
    CManualWallClock m_wallClock;
    std::unique_ptr<Simulation::CScheduler> m_scheduler;
};

} // namespace Test
