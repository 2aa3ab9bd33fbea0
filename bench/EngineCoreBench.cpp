// Timer throughput through the scheduler's stepping path, against the bare cost of the same number of pushes
// and pops on a priority queue of (due time, sequence) pairs, and the hold model (HoldBench.cpp) against a bare
// heap of heap-allocated timers. The last lines print the ratio per queue size (the median's, with
// --benchmark_repetitions).

#include "engine/core/Scheduler.h"
#include "engine/core/Timer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

class COwner
{
public:
    void tick() { ++m_ticks; }
    std::uint64_t m_ticks = 0;
};

// Delays of 0..65535 ms, the same sequence for every benchmark. Each iteration takes the next ones from a
// pool far larger than a queue, so that the branch predictor cannot learn one iteration's order of
// comparisons.
class CDelays
{
public:
    explicit CDelays(std::size_t perIteration)
        : m_pool(std::size_t(1) << 21)
        , m_perIteration(perIteration)
    {
        std::uint32_t state = 12345;
        for (std::uint32_t& delay : m_pool) {
            state = state * 1103515245u + 12345u;
            delay = state >> 16;
        }
    }
    const std::uint32_t* next()
    {
        if (m_offset + m_perIteration > m_pool.size())
            m_offset = 0;
        const std::uint32_t* delays = m_pool.data() + m_offset;
        m_offset += m_perIteration;
        return delays;
    }

private:
    std::vector<std::uint32_t> m_pool;
    std::size_t m_perIteration;
    std::size_t m_offset = 0;
};

void timerStartFire(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    CDelays delays(count);
    Simulation::CScheduler scheduler; // never started: paused, stepped by this thread
    Simulation::CScheduler::setCurrentScheduler(&scheduler);
    COwner owner;
    for (auto _ : state) {
        const std::uint32_t* delay = delays.next();
        for (std::size_t i = 0; i < count; ++i)
            (new CTimer(delay[i], &owner, &COwner::tick))->start();
        while (!scheduler.isEmpty())
            scheduler.fireNextTimer();
    }
    benchmark::DoNotOptimize(owner.m_ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Simulation::CScheduler::setCurrentScheduler(nullptr);
}

// Owners' usual life: start through a handle, cancel every second timer, fire the rest.
void timerHandleStartCancelFire(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    CDelays delays(count);
    Simulation::CScheduler scheduler;
    Simulation::CScheduler::setCurrentScheduler(&scheduler);
    COwner owner;
    std::vector<CTimerHandle> handles(count);
    for (auto _ : state) {
        const std::uint32_t* delay = delays.next();
        for (std::size_t i = 0; i < count; ++i)
            handles[i].start(new CTimer(delay[i], &owner, &COwner::tick));
        for (std::size_t i = 0; i < count; i += 2)
            handles[i].cancel();
        while (!scheduler.isEmpty())
            scheduler.fireNextTimer();
    }
    benchmark::DoNotOptimize(owner.m_ticks);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Simulation::CScheduler::setCurrentScheduler(nullptr);
}

void priorityQueuePushPop(benchmark::State& state)
{
    const std::size_t count = static_cast<std::size_t>(state.range(0));
    CDelays delays(count);
    using Entry = std::pair<std::uint64_t, std::uint64_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    std::uint64_t clock = 0;
    std::uint64_t sequence = 0;
    for (auto _ : state) {
        const std::uint32_t* delay = delays.next();
        for (std::size_t i = 0; i < count; ++i)
            queue.emplace(clock + delay[i], sequence++);
        while (!queue.empty()) {
            clock = queue.top().first;
            queue.pop();
        }
    }
    benchmark::DoNotOptimize(clock);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(timerStartFire)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(timerHandleStartCancelFire)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(priorityQueuePushPop)->Arg(1000)->Arg(10000)->Arg(100000);

// Keeps each run's time per iteration so that the ratios can be printed after the table.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions, the median stands for the benchmark; without, its only run.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.run_name.function_name;
            const std::string size = run.run_name.args;
            if (median || !m_fromMedian.count(name + size))
                m_times[size][name] = run.GetAdjustedRealTime();
            if (median)
                m_fromMedian.insert(name + size);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        // Each model against the bare structure that does the same work in the same run.
        static const std::map<std::string, std::pair<std::string, const char*>> baselines {
            { "timerStartFire", { "priorityQueuePushPop", "the bare priority queue" } },
            { "timerHandleStartCancelFire", { "priorityQueuePushPop", "the bare priority queue" } },
            { "holdScheduler", { "holdBareHeap", "a bare heap of heap-allocated timers (hold model)" } },
        };
        for (const auto& [size, times] : m_times) {
            for (const auto& [name, time] : times) {
                const auto pairing = baselines.find(name);
                if (pairing == baselines.end())
                    continue;
                const auto baseline = times.find(pairing->second.first);
                if (baseline == times.end() || baseline->second <= 0)
                    continue;
                std::printf("%s/%s: %.2fx %s\n", name.c_str(), size.c_str(), time / baseline->second,
                    pairing->second.second);
            }
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times; // size -> benchmark -> time per iteration
    std::set<std::string> m_fromMedian;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatios();
    return 0;
}
