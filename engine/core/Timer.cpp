/*
 * Hands timers to a scheduler and lets a handle follow a timer it does not own. Timer and handle
 * point at each other, and cutting that link clears both pointers in the handle, so a handle whose
 * timer is gone does nothing. A handle loads its scheduler without a lock, takes that scheduler's
 * state lock, and only then loads the timer, which may have gone meanwhile. Handle methods call
 * timer methods that take the same lock again, so it must allow re-entry by its holder.
 */
#include "engine/core/Timer.h"

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"

#include <mutex>

namespace {

std::atomic<std::uint64_t> g_nextSequenceNumber { 0 };

} // namespace

CNTTimer::CNTTimer(std::uint64_t delay, bool cancelled, bool jitter)
    : m_delay(delay)
    , m_cancelled(cancelled)
    , m_jitter(jitter)
    , m_sequenceNumber(g_nextSequenceNumber.fetch_add(1, std::memory_order_relaxed))
{
}

CNTTimer::~CNTTimer()
{
    // The scheduler deletes started timers under its state lock; an unstarted one has no handle.
    detachHandle();
}

bool CNTTimer::start()
{
    return startOn(Simulation::CScheduler::currentScheduler());
}

bool CNTTimer::startOn(Simulation::CScheduler* scheduler)
{
    if (m_scheduler.load(std::memory_order_acquire))
        return false;
    // With no scheduler to take it, the timer is deleted here, so the caller must not use the
    // pointer afterwards. A timer refused above for being started already is left alone.
    if (!scheduler) {
        delete this;
        return false;
    }
    // Not visible to any other thread until it is queued.
    if (m_jitter)
        addJitter();
    return scheduler->schedule(this);
}

Simulation::CScheduler* CNTTimer::owningScheduler() const
{
    if (Simulation::CScheduler* scheduler = m_scheduler.load(std::memory_order_acquire))
        return scheduler;
    return Simulation::CScheduler::currentScheduler();
}

void CNTTimer::cancel()
{
    Simulation::CScheduler* scheduler = owningScheduler();
    if (!scheduler) {
        m_cancelled = true;
        return;
    }
    Simulation::CScheduler::StateGuard guard(*scheduler);
    // A repeated cancel stops here, before the scheduler is told again.
    if (m_cancelled)
        return;
    m_cancelled = true;
    detachHandle();
    scheduler->timerCancelled(this);
}

void CNTTimer::addJitter()
{
    const std::uint64_t r = static_cast<std::uint64_t>(Util::random());
    // Adds 0 to 4: with r at half its range, 5 * r / (kRandomMax + 1) is 2.5, cut to 2.
    m_delay += 5 * r / (Util::kRandomMax + 1);
}

std::uint64_t CNTTimer::getRemainingTime() const
{
    if (Simulation::CScheduler* scheduler = owningScheduler())
        return scheduler->getRemainingTime(this);
    return getDueTime();
}

void CNTTimer::renumber()
{
    m_sequenceNumber = g_nextSequenceNumber.fetch_add(1, std::memory_order_relaxed);
}

void CNTTimer::detachHandle()
{
    if (!m_handle)
        return;
    m_handle->m_timer.store(nullptr, std::memory_order_release);
    m_handle->m_scheduler.store(nullptr, std::memory_order_release);
    m_handle = nullptr;
}

CTimerHandle::CTimerHandle(CTimerHandle&& other) noexcept
{
    takeFrom(other);
}

CTimerHandle& CTimerHandle::operator=(CTimerHandle&& other) noexcept
{
    if (this != &other) {
        // The timer followed so far is cancelled first; otherwise it would run on, still pointing
        // at a handle that follows another timer.
        cancel();
        takeFrom(other);
    }
    return *this;
}

CTimerHandle::~CTimerHandle()
{
    cancel();
}

void CTimerHandle::takeFrom(CTimerHandle& other)
{
    Simulation::CScheduler* scheduler = other.m_scheduler.load(std::memory_order_acquire);
    if (!scheduler)
        return;
    Simulation::CScheduler::StateGuard guard(*scheduler);
    CNTTimer* timer = other.m_timer.load(std::memory_order_acquire);
    if (!timer)
        return;
    // The timer's back pointer moves too, or a later detach would write into the old handle, which
    // may no longer exist.
    timer->m_handle = this;
    m_timer.store(timer, std::memory_order_release);
    m_scheduler.store(scheduler, std::memory_order_release);
    other.m_timer.store(nullptr, std::memory_order_release);
    other.m_scheduler.store(nullptr, std::memory_order_release);
}

bool CTimerHandle::start(CNTTimer* timer)
{
    // The previous timer is cancelled even when the new one is null or gets refused.
    cancel();
    if (!timer)
        return false;
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    if (!scheduler)
        return timer->startOn(nullptr);
    // Held from queuing until the links are set: otherwise the timer could fire and be deleted on
    // the scheduler's thread before the handle is tied to it.
    Simulation::CScheduler::StateGuard guard(*scheduler);
    // Another handle's or an already queued timer is not ours to track.
    if (!timer->startOn(scheduler))
        return false;
    timer->m_handle = this;
    m_timer.store(timer, std::memory_order_release);
    m_scheduler.store(scheduler, std::memory_order_release);
    return true;
}

bool CTimerHandle::restart(std::int64_t delay)
{
    Simulation::CScheduler* scheduler = m_scheduler.load(std::memory_order_acquire);
    if (!scheduler)
        return false;
    Simulation::CScheduler::StateGuard guard(*scheduler);
    CNTTimer* timer = m_timer.load(std::memory_order_acquire);
    return timer && scheduler->restart(timer, CNTTimer::clampDelay(delay));
}

void CTimerHandle::cancel()
{
    Simulation::CScheduler* scheduler = m_scheduler.load(std::memory_order_acquire);
    if (!scheduler)
        return;
    Simulation::CScheduler::StateGuard guard(*scheduler);
    if (CNTTimer* timer = m_timer.load(std::memory_order_acquire))
        timer->cancel(); // clears this handle
}

std::uint64_t CTimerHandle::getRemainingTime() const
{
    Simulation::CScheduler* scheduler = m_scheduler.load(std::memory_order_acquire);
    if (!scheduler)
        return 0;
    Simulation::CScheduler::StateGuard guard(*scheduler);
    if (CNTTimer* timer = m_timer.load(std::memory_order_acquire))
        return scheduler->getRemainingTime(timer);
    return 0;
}
