/*
 * Gives a test its own scheduler and moves the clock by firing timers. The constructor makes that
 * scheduler current and the destructor puts the former one back, so nested objects must end in
 * reverse order of their making.
 */
#include "tests/support/SimTime.h"

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Timer.h"

#include <atomic>

namespace Test {

void seedRandom(std::uint32_t seed)
{
    Util::seedRandom(seed);
}

CTickingWallClocks::CTickingWallClocks()
{
    // Read from a scheduler's own thread too, when one runs.
    auto now = std::make_shared<std::atomic<std::uint64_t>>(0);
    // Each reading is one more than the last: 1, 2, 3. The function shares ownership of the
    // counter, so a scheduler may still call it after this object is gone.
    Simulation::CScheduler::setDefaultWallClock([now] { return ++*now; });
}

CTickingWallClocks::~CTickingWallClocks()
{
    Simulation::CScheduler::setDefaultWallClock({});
}

CSimTime::CSimTime(std::uint32_t seed)
    : m_previous(Simulation::CScheduler::currentScheduler())
    , m_scheduler(std::make_unique<Simulation::CScheduler>(m_wallClock.source()))
{
    seedRandom(seed);
    Simulation::CScheduler::setCurrentScheduler(m_scheduler.get());
}

CSimTime::~CSimTime()
{
    // Done before the members are destroyed, so the current scheduler is never one already
    // deleted.
    Simulation::CScheduler::setCurrentScheduler(m_previous);
}

std::uint64_t CSimTime::now()
{
    return m_scheduler->currentTime();
}

bool CSimTime::isIdle()
{
    return m_scheduler->isEmpty();
}

void CSimTime::advance(std::uint32_t milliseconds)
{
    m_scheduler->advance(milliseconds);
}

bool CSimTime::fireNext()
{
    if (m_scheduler->isEmpty())
        return false;
    m_scheduler->fireNextTimer();
    return true;
}

void CSimTime::runUntil(std::uint64_t time)
{
    Simulation::CScheduler& scheduler = *m_scheduler;
    std::lock_guard<Simulation::CStateLock> guard(scheduler.stateLock());
    const std::uint64_t clock = scheduler.currentTime();
    // A last, empty timer due at the given time carries the clock there; it fires after the timers already
    // due then, since it was made after them.
    if (time > clock)
        scheduler.schedule(new CNTTimer(time - clock, false, false));
    // The next timer is looked up afresh each time, since a fired one may have queued another
    // within the limit. Timers due exactly at `time` still fire.
    while (CNTTimer* next = scheduler.peekNextTimer()) {
        if (next->getDueTime() > time)
            break;
        scheduler.fireNextTimer();
    }
}

void CSimTime::runFor(std::uint64_t milliseconds)
{
    runUntil(now() + milliseconds);
}

bool CSimTime::runUntilDone(const std::function<bool()>& done, std::uint64_t limitMilliseconds)
{
    // The limit is fixed at the start. done() is asked before each firing, so a condition that
    // already holds fires nothing.
    const std::uint64_t end = now() + limitMilliseconds;
    while (!done()) {
        CNTTimer* next = m_scheduler->peekNextTimer();
        if (!next || next->getDueTime() > end)
            return false;
        m_scheduler->fireNextTimer();
    }
    return true;
}

} // namespace Test
