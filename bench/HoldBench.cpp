// The hold model, the classic test of an event queue: a fixed number of timers pending, and each firing
// schedules exactly one new timer at a random delay, so that the population stays put. It runs through the
// scheduler's paused firing path and, in the same run, through a bare binary heap of heap-allocated timers
// (each one its own allocation, as the scheduler's are), and prints the ratio per population.

#include "engine/core/Scheduler.h"
#include "engine/core/Timer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <queue>
#include <vector>

namespace {

// Delays of 0..65535 ms from a fixed linear congruential sequence: both models draw the same ones.
class CHoldDelays
{
public:
    std::uint32_t next()
    {
        m_state = m_state * 1103515245u + 12345u;
        return m_state >> 16;
    }

private:
    std::uint32_t m_state = 12345;
};

class CHoldOwner
{
public:
    void fired()
    {
        ++m_fired;
        (new CTimer(m_delays.next(), this, &CHoldOwner::fired))->start();
    }
    CHoldDelays m_delays;
    std::uint64_t m_fired = 0;
};

// One timer of the bare model: its due time, its sequence number for ties, and what to call.
struct SBareTimer {
    std::uint64_t due;
    std::uint64_t sequence;
    void (*callback)(SBareTimer*, void*);
};

struct SLater {
    bool operator()(const SBareTimer* a, const SBareTimer* b) const
    {
        return a->due != b->due ? a->due > b->due : a->sequence > b->sequence;
    }
};

class CBareHold
{
public:
    void schedule(std::uint32_t delay)
    {
        m_heap.push(new SBareTimer { m_clock + delay, m_sequence++, &CBareHold::fired });
    }
    void fireNext()
    {
        SBareTimer* timer = m_heap.top();
        m_heap.pop();
        if (timer->due > m_clock)
            m_clock = timer->due;
        timer->callback(timer, this);
        delete timer;
    }
    ~CBareHold()
    {
        while (!m_heap.empty()) {
            delete m_heap.top();
            m_heap.pop();
        }
    }
    std::uint64_t m_fired = 0;

private:
    static void fired(SBareTimer*, void* self)
    {
        auto* hold = static_cast<CBareHold*>(self);
        ++hold->m_fired;
        hold->schedule(hold->m_delays.next());
    }
    std::priority_queue<SBareTimer*, std::vector<SBareTimer*>, SLater> m_heap;
    CHoldDelays m_delays;
    std::uint64_t m_clock = 0;
    std::uint64_t m_sequence = 0;
};

// Each iteration is one firing, which schedules one timer.
void holdScheduler(benchmark::State& state)
{
    const auto pending = static_cast<std::size_t>(state.range(0));
    Simulation::CScheduler scheduler; // never started: paused, stepped by this thread
    Simulation::CScheduler::setCurrentScheduler(&scheduler);
    CHoldOwner owner;
    for (std::size_t i = 0; i < pending; ++i)
        (new CTimer(owner.m_delays.next(), &owner, &CHoldOwner::fired))->start();
    for (auto _ : state)
        scheduler.fireNextTimer();
    benchmark::DoNotOptimize(owner.m_fired);
    state.SetItemsProcessed(state.iterations());
    scheduler.clearTimers();
    Simulation::CScheduler::setCurrentScheduler(nullptr);
}

void holdBareHeap(benchmark::State& state)
{
    const auto pending = static_cast<std::size_t>(state.range(0));
    CBareHold hold;
    CHoldDelays delays;
    for (std::size_t i = 0; i < pending; ++i)
        hold.schedule(delays.next());
    for (auto _ : state)
        hold.fireNext();
    benchmark::DoNotOptimize(hold.m_fired);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(holdScheduler)->Arg(1)->Arg(1000)->Arg(100000);
BENCHMARK(holdBareHeap)->Arg(1)->Arg(1000)->Arg(100000);

} // namespace
