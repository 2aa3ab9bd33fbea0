#include "engine/core/Scheduler.h"

#include "engine/core/Exception.h"

#include <QtCore/QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>

#ifdef CX_LOCK_ORDER_CHECK
#include <execinfo.h>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#define CX_SANITIZER_STACK 1
#endif

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#endif

namespace Simulation {
namespace {

Q_LOGGING_CATEGORY(lcScheduler, "cx.engine.scheduler", QtWarningMsg)

std::atomic<CScheduler*> g_currentScheduler { nullptr };
// The scheduler of the document this thread works on when that is not the installed one; null otherwise.
thread_local CScheduler* t_workingScheduler = nullptr;
std::atomic<std::uint64_t> g_nextLockSerial { 1 };

#ifdef CX_LOCK_ORDER_CHECK
struct SHeldLock
{
    CStateLock* lock;
    int depth;
};
thread_local std::vector<SHeldLock> t_heldLocks;
std::mutex g_lockOrdersGuard;
// (taken first, taken while holding it) for every pair of state locks one thread has held together.
std::set<std::pair<std::uint64_t, std::uint64_t>> g_lockOrders;

[[noreturn]] void lockOrderBroken(const char* what, const CStateLock& held, const CStateLock& taken)
{
    std::fprintf(stderr,
        "Engine lock order broken: %s (holding scheduler #%llu's lock, taking scheduler #%llu's).\n", what,
        static_cast<unsigned long long>(held.serial()), static_cast<unsigned long long>(taken.serial()));
#ifdef CX_SANITIZER_STACK
    __sanitizer_print_stack_trace();
#else
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), 2);
#endif
    std::fflush(stderr);
    std::abort();
}

// Before a blocking lock: the pairs it makes with the locks this thread holds already.
void checkLockOrder(CStateLock& taken)
{
    for (const SHeldLock& held : t_heldLocks) {
        if (held.lock == &taken)
            return;
    }
    if (t_heldLocks.empty())
        return;
    if (taken.owner() == g_currentScheduler.load(std::memory_order_acquire)) {
        lockOrderBroken("the installed document's engine lock taken while another document's is held",
            *t_heldLocks.back().lock, taken);
    }
    std::lock_guard<std::mutex> guard(g_lockOrdersGuard);
    for (const SHeldLock& held : t_heldLocks) {
        if (g_lockOrders.count({ taken.serial(), held.lock->serial() }))
            lockOrderBroken("two documents' engine locks taken in the order opposite to an earlier one", *held.lock,
                taken);
    }
    for (const SHeldLock& held : t_heldLocks)
        g_lockOrders.insert({ held.lock->serial(), taken.serial() });
}

void noteLocked(CStateLock& taken)
{
    for (SHeldLock& held : t_heldLocks) {
        if (held.lock == &taken) {
            ++held.depth;
            return;
        }
    }
    t_heldLocks.push_back({ &taken, 1 });
}

void noteUnlocked(CStateLock& released)
{
    for (auto it = t_heldLocks.begin(); it != t_heldLocks.end(); ++it) {
        if (it->lock == &released) {
            if (--it->depth == 0)
                t_heldLocks.erase(it);
            return;
        }
    }
}
#endif

// The longest single wait; the run loop decides again on waking, so this only keeps the deadline in range.
constexpr std::uint64_t kLongestWait = 24ULL * 60 * 60 * 1000;

std::uint64_t steadyMilliseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::mutex g_defaultWallClockLock;
CScheduler::WallClock g_defaultWallClock;

CScheduler::WallClock defaultWallClock()
{
    std::lock_guard<std::mutex> guard(g_defaultWallClockLock);
    return g_defaultWallClock;
}

} // namespace

CStateLock::CStateLock(const CScheduler* owner)
    : m_owner(owner)
    , m_serial(g_nextLockSerial.fetch_add(1, std::memory_order_relaxed))
{
}

void CStateLock::lock()
{
#ifdef CX_LOCK_ORDER_CHECK
    checkLockOrder(*this);
    m_mutex.lock();
    noteLocked(*this);
#else
    m_mutex.lock();
#endif
}

void CStateLock::unlock()
{
#ifdef CX_LOCK_ORDER_CHECK
    noteUnlocked(*this);
#endif
    m_mutex.unlock();
}

bool CStateLock::try_lock()
{
    if (!m_mutex.try_lock())
        return false;
#ifdef CX_LOCK_ORDER_CHECK
    noteLocked(*this);
#endif
    return true;
}

CScheduler::WorkScope::WorkScope(CScheduler* scheduler)
    : m_previous(t_workingScheduler)
{
    if (!scheduler)
        return;
    CScheduler* wanted = scheduler == g_currentScheduler.load(std::memory_order_acquire) ? nullptr : scheduler;
    if (wanted != t_workingScheduler) {
        t_workingScheduler = wanted;
        m_set = true;
    }
}

CScheduler::WorkScope::~WorkScope()
{
    if (m_set)
        t_workingScheduler = m_previous;
}

CScheduler::CScheduler(QObject* parent)
    : CScheduler(defaultWallClock(), parent)
{
}

void CScheduler::setDefaultWallClock(WallClock wallClock)
{
    std::lock_guard<std::mutex> guard(g_defaultWallClockLock);
    g_defaultWallClock = std::move(wallClock);
}

CScheduler::CScheduler(WallClock wallClock, QObject* parent)
    : QThread(parent)
    , m_wallClock(wallClock ? std::move(wallClock) : WallClock(&steadyMilliseconds))
    , m_reference(m_wallClock())
{
}

CScheduler::~CScheduler()
{
    CScheduler* self = this;
    g_currentScheduler.compare_exchange_strong(self, nullptr);
    stop();
    clearTimers();
}

CScheduler* CScheduler::currentScheduler()
{
    if (CScheduler* working = t_workingScheduler)
        return working;
    return g_currentScheduler.load(std::memory_order_acquire);
}

CScheduler* CScheduler::installedScheduler()
{
    return g_currentScheduler.load(std::memory_order_acquire);
}

void CScheduler::setCurrentScheduler(CScheduler* scheduler)
{
    g_currentScheduler.store(scheduler, std::memory_order_release);
}

std::uint64_t CScheduler::currentTime()
{
    StateGuard guard(*this);
    return clockLocked();
}

std::uint64_t CScheduler::clockLocked()
{
    if (!m_paused && !m_firing) {
        const std::uint64_t now = m_wallClock();
        if (now > m_reference)
            m_clock += now - m_reference;
        m_reference = now;
    }
    return m_clock;
}

bool CScheduler::schedule(CNTTimer* timer)
{
    if (!timer)
        return false;
    StateGuard guard(*this);
    if (timer->m_scheduler.load(std::memory_order_acquire))
        return false;
    if (!m_running) {
        delete timer;
        return false;
    }
    // Cancelled timers leave from the front as they fall due; the whole queue is swept only when they are
    // half of it, so a timer restarted on every update costs a push and a pop, not a share of a sweep.
    if (m_cancelledCount >= kPurgeThreshold && 2 * static_cast<std::size_t>(m_cancelledCount) >= m_queue.size())
        purgeLocked();
    timer->setStartTime(clockLocked());
    timer->m_scheduler.store(this, std::memory_order_release);
    if (timer->m_cancelled)
        ++m_cancelledCount;
    push(timer);
    // Only a new earliest timer shortens the thread's wait; while paused it waits without a time-out anyway.
    if (!m_paused && m_queue.front().get() == timer)
        m_wake.notify_all();
    return true;
}

void CScheduler::timerCancelled(CNTTimer* timer)
{
    StateGuard guard(*this);
    // Only a timer still in the queue counts: not one that was never started, nor the one firing now.
    if (timer->m_scheduler.load(std::memory_order_relaxed) == this && timer != m_current)
        ++m_cancelledCount;
}

bool CScheduler::restart(CNTTimer* timer, std::uint64_t delay)
{
    StateGuard guard(*this);
    if (timer->m_scheduler.load(std::memory_order_relaxed) != this || timer->m_cancelled || timer == m_current)
        return false;
    const std::uint64_t now = clockLocked();
    // The jitter only adds: without it the timer must not be due before its entry.
    if (now + delay < timer->m_queuedDue)
        return false;
    timer->m_delay = delay;
    if (timer->m_jitter)
        timer->addJitter();
    timer->setStartTime(now);
    timer->renumber();
    return true;
}

std::uint64_t CScheduler::getRemainingTime(const CNTTimer* timer)
{
    StateGuard guard(*this);
    return remainingLocked(timer);
}

std::uint64_t CScheduler::remainingLocked(const CNTTimer* timer)
{
    const std::uint64_t now = clockLocked();
    const std::uint64_t due = timer->getDueTime();
    return due > now ? due - now : 0;
}

void CScheduler::pause()
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    if (m_paused)
        return;
    clockLocked();
    m_paused = true;
    m_wake.notify_all();
}

void CScheduler::resume()
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    // Moving the reference point while running would drop the wall time since the last reading.
    if (!m_paused)
        return;
    m_paused = false;
    m_reference = m_wallClock();
    m_wake.notify_all();
}

void CScheduler::stop()
{
    {
        std::lock_guard<CStateLock> guard(m_stateLock);
        m_running = false;
        m_wake.notify_all();
    }
    if (QThread::currentThread() != this)
        wait();
}

bool CScheduler::isPaused() const
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    return m_paused;
}

void CScheduler::fireDueTimers()
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    fireDueLocked();
}

void CScheduler::fireDueLocked()
{
    // What the callbacks start and read is this scheduler's, installed or not.
    const WorkScope working(this);
    const bool wasFiring = m_firing;
    const std::thread::id outerThread = m_firingThread.load(std::memory_order_relaxed);
    std::uint64_t now = clockLocked();
    m_firing = true;
    m_firingThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    while (!m_queue.empty()) {
        const std::uint64_t due = m_queue.front().getDueTime();
        if (due > now)
            break;
        CNTTimer* timer = m_queue.front().get();
        const bool current = m_queue.front().isCurrent();
        popEarliest();
        if (!current) {
            // Restarted after it was queued: it takes its place again and the clock does not move for it.
            push(timer);
            continue;
        }
        if (timer->m_cancelled && m_cancelledCount > 0)
            --m_cancelledCount;
        CNTTimer* const outer = m_current;
        m_current = timer;
        if (!timer->m_cancelled) {
            // The handle forgets the timer first: the callback may start the next one through it.
            timer->detachHandle();
            try {
                timer->fire();
            } catch (const Util::CEngineException& e) {
                qCWarning(lcScheduler) << "Timer callback failed:" << e.what();
            } catch (const std::exception& e) {
                qCWarning(lcScheduler) << "Timer callback failed:" << e.what();
            } catch (...) {
                qCWarning(lcScheduler) << "Timer callback failed with an unknown exception";
            }
        }
        // The wall time the callback took is not counted; an overdue timer never moves the clock back.
        if (!m_paused)
            m_reference = m_wallClock();
        m_clock = std::max(m_clock, due);
        now = m_clock;
        m_current = outer;
        delete timer;
        if (!m_paused)
            break;
    }
    m_firing = wasFiring;
    m_firingThread.store(outerThread, std::memory_order_relaxed);
}

void CScheduler::fireNextTimer()
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    fireNextLocked();
}

void CScheduler::fireNextLocked()
{
    settleFront();
    if (m_queue.empty())
        return;
    clockLocked();
    m_clock = std::max(m_clock, m_queue.front().getDueTime());
    fireDueLocked();
}

void CScheduler::advance(std::uint32_t milliseconds)
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    const std::uint64_t end = clockLocked() + milliseconds;
    for (settleFront(); !m_queue.empty() && m_queue.front().getDueTime() <= end; settleFront())
        fireNextLocked();
    // The span has passed whether or not a timer fell due at its end: two advances of half the span reach
    // the same time as one advance of the whole.
    m_clock = std::max(m_clock, end);
    if (!m_paused)
        m_reference = m_wallClock();
}

CNTTimer* CScheduler::peekNextTimer() const
{
    auto* self = const_cast<CScheduler*>(this);
    StateGuard guard(*self);
    self->settleFront();
    return m_queue.empty() ? nullptr : m_queue.front().get();
}

bool CScheduler::isEmpty() const
{
    StateGuard guard(*const_cast<CScheduler*>(this));
    return m_queue.empty();
}

void CScheduler::purgeCancelledTimers()
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    purgeLocked();
}

void CScheduler::purgeLocked()
{
    std::vector<CNTTimerPointer> cancelled = m_queue.takeCancelled();
    m_cancelledCount = 0;
    for (CNTTimerPointer& entry : cancelled)
        entry.deleteTimer();
}

void CScheduler::clearTimers()
{
    std::lock_guard<CStateLock> guard(m_stateLock);
    std::vector<CNTTimerPointer> queued = m_queue.takeAll();
    m_cancelledCount = 0;
    for (CNTTimerPointer& entry : queued)
        entry.deleteTimer();
}

void CScheduler::run()
{
    std::unique_lock<CStateLock> lock(m_stateLock);
    while (m_running) {
        if (m_paused || m_queue.empty()) {
            m_wake.wait(lock);
            continue;
        }
        settleFront();
        const std::uint64_t remaining = remainingLocked(m_queue.front().get());
        if (remaining > 0) {
            m_wake.wait_for(lock, std::chrono::milliseconds(std::min(remaining, kLongestWait)));
            continue;
        }
        fireDueLocked();
        // Between two firings, let a thread that waits to pause or to enter the engine in.
        lock.unlock();
        QThread::yieldCurrentThread();
        lock.lock();
    }
}

void CScheduler::push(CNTTimer* timer)
{
    timer->m_queuedDue = timer->getDueTime();
    m_queue.push(timer);
}

void CScheduler::settleFront()
{
    // A timer moved later keeps its old entry until the entry reaches the front, cancelled or not: a
    // cancelled one left there would show its own, later due time and hide the timers due before it.
    while (!m_queue.empty()) {
        const CNTTimerPointer& front = m_queue.front();
        CNTTimer* timer = front.get();
        if (front.isCurrent())
            return;
        m_queue.pop();
        push(timer);
    }
}

void CScheduler::popEarliest()
{
    m_queue.pop();
    // The next timer to fire is cold in a large queue; fetch it while this one fires.
    if (!m_queue.empty())
        __builtin_prefetch(m_queue.front().get());
}

void CScheduler::CQueue::push(CNTTimer* timer)
{
    const CNTTimerPointer entry(timer);
    // Only in order behind the line's last: then the line stays in firing order without a heap.
    if (timer->getDelay() == 0 && (m_nowHead == m_now.size() || entry < m_now.back())) {
        if (m_nowHead == m_now.size()) {
            m_now.clear();
            m_nowHead = 0;
        }
        m_now.push_back(entry);
        return;
    }
    std::vector<CNTTimerPointer>& heap = timer->getDelay() >= kLongDelay ? m_long : m_short;
    heap.push_back(entry);
    std::push_heap(heap.begin(), heap.end());
}

void CScheduler::CQueue::pop()
{
    const CNTTimerPointer* top = first();
    if (!top)
        return;
    if (m_nowHead < m_now.size() && top == &m_now[m_nowHead]) {
        // The line is left behind by its front: the vector is emptied when the line is.
        if (++m_nowHead == m_now.size()) {
            m_now.clear();
            m_nowHead = 0;
        }
        return;
    }
    std::vector<CNTTimerPointer>& heap = !m_long.empty() && top == &m_long.front() ? m_long : m_short;
    std::pop_heap(heap.begin(), heap.end());
    heap.pop_back();
}

std::vector<CNTTimerPointer> CScheduler::CQueue::takeCancelled()
{
    std::vector<CNTTimerPointer> cancelled;
    const auto live = [](const CNTTimerPointer& entry) { return !entry->isCancelled(); };
    for (std::vector<CNTTimerPointer>* heap : { &m_short, &m_long }) {
        const auto dropped = std::partition(heap->begin(), heap->end(), live);
        cancelled.insert(cancelled.end(), dropped, heap->end());
        heap->erase(dropped, heap->end());
        std::make_heap(heap->begin(), heap->end());
    }
    // The line keeps its order.
    m_now.erase(m_now.begin(), m_now.begin() + static_cast<std::ptrdiff_t>(m_nowHead));
    m_nowHead = 0;
    const auto dropped = std::stable_partition(m_now.begin(), m_now.end(), live);
    cancelled.insert(cancelled.end(), dropped, m_now.end());
    m_now.erase(dropped, m_now.end());
    return cancelled;
}

std::vector<CNTTimerPointer> CScheduler::CQueue::takeAll()
{
    std::vector<CNTTimerPointer> all;
    all.swap(m_short);
    all.insert(all.end(), m_long.begin(), m_long.end());
    all.insert(all.end(), m_now.begin() + static_cast<std::ptrdiff_t>(m_nowHead), m_now.end());
    m_long.clear();
    m_now.clear();
    m_nowHead = 0;
    return all;
}

CEngineLock::CEngineLock(Mode mode)
    : CEngineLock(CScheduler::currentScheduler(), mode)
{
}

CEngineLock::CEngineLock(CScheduler* scheduler, Mode mode)
    : m_scheduler(scheduler)
{
    if (!scheduler)
        return;
    if (mode == Lock) {
        m_lock = std::unique_lock<CStateLock>(scheduler->stateLock());
        m_scope.emplace(scheduler);
        return;
    }
    if (QThread::currentThread() == scheduler)
        return;
    std::lock_guard<CStateLock> guard(scheduler->stateLock());
    if (!scheduler->isPaused()) {
        scheduler->pause();
        m_paused = true;
    }
}

CEngineLock::~CEngineLock()
{
    if (m_paused && m_scheduler)
        m_scheduler->resume();
}

} // namespace Simulation
