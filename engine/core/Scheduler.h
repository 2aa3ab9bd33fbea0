#pragma once

#include "engine/core/Timer.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Simulation {

class CScheduler;

// A scheduler's state lock: a recursive mutex. In the test builds it also keeps the order in which each thread
// takes two documents' locks, and stops the program at once, naming both, when a thread takes the installed
// document's lock while it holds another document's, or takes two documents' locks in the order opposite to
// one seen before: such a pair deadlocks as soon as the two orders meet on two threads.
class CStateLock
{
public:
    explicit CStateLock(const CScheduler* owner);
    CStateLock(const CStateLock&) = delete;
    CStateLock& operator=(const CStateLock&) = delete;

    void lock();
    void unlock();
    bool try_lock();

    const CScheduler* owner() const { return m_owner; }
    // A number of its own, never reused: the order check keeps pairs of these.
    std::uint64_t serial() const { return m_serial; }

private:
    std::recursive_mutex m_mutex;
    const CScheduler* m_owner;
    std::uint64_t m_serial;
};

// Keeps the simulated time of one network document and fires its timers. The clock counts milliseconds from 0
// and follows the wall clock while the scheduler runs; it stands still while paused or firing. A scheduler
// starts paused: its thread then fires nothing and the GUI thread steps time with fireNextTimer and advance.
//
// The state lock is the engine lock: it is held for the whole of every firing, so every timer callback runs
// under it, and other threads take it (through CEngineLock) before touching engine state.
class CScheduler : public QThread
{
public:
    // Milliseconds of a monotonic wall clock; replaceable so that real-time behaviour is testable.
    using WallClock = std::function<std::uint64_t()>;

    explicit CScheduler(QObject* parent = nullptr);
    explicit CScheduler(WallClock wallClock, QObject* parent = nullptr);
    ~CScheduler() override;

    // The wall clock of the schedulers made from now on without one of their own (a document's); an empty
    // one gives the steady clock back. Tests set it before opening the documents whose clocks they watch.
    static void setDefaultWallClock(WallClock wallClock);

    // The scheduler of the network this thread works on, on which timers start and whose clock the engine
    // reads: inside an engine lock of a document that is not installed (saving, digesting or comparing an
    // activity's answer network) and while a scheduler fires its timers, that one; otherwise the installed
    // document's.
    static CScheduler* currentScheduler();
    // The installed document's, whatever this thread works on.
    static CScheduler* installedScheduler();
    static void setCurrentScheduler(CScheduler* scheduler);

    CStateLock& stateLock() { return m_stateLock; }

    // Makes a scheduler that is not installed this thread's current one for its life; nothing for the
    // installed one or none.
    class WorkScope
    {
    public:
        explicit WorkScope(CScheduler* scheduler);
        WorkScope(const WorkScope&) = delete;
        WorkScope& operator=(const WorkScope&) = delete;
        ~WorkScope();

    private:
        CScheduler* m_previous;
        bool m_set = false;
    };

    // Holds the state lock for its life, unless the calling thread is firing this scheduler's timers and so
    // holds it already: timer callbacks start and cancel timers all the time.
    class StateGuard
    {
    public:
        explicit StateGuard(CScheduler& scheduler)
            : m_lock(scheduler.isFiringHere() ? nullptr : &scheduler.m_stateLock)
        {
            if (m_lock)
                m_lock->lock();
        }
        StateGuard(const StateGuard&) = delete;
        StateGuard& operator=(const StateGuard&) = delete;
        ~StateGuard()
        {
            if (m_lock)
                m_lock->unlock();
        }

    private:
        CStateLock* m_lock;
    };
    // True on the thread that fires this scheduler's timers now (with the state lock held).
    bool isFiringHere() const
    {
        return m_firingThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
    }

    std::uint64_t currentTime();
    // Takes ownership of the timer. True when queued; when stopped, the timer is deleted and false returned.
    // A timer that was already started is left alone (false).
    bool schedule(CNTTimer* timer);
    void timerCancelled(CNTTimer* timer);
    // Moves a queued, uncancelled timer to a new delay from now (adding a fresh jitter when it has one), as
    // cancelling it and starting an equal new timer would, but in place: its queue entry is put right when
    // it reaches the front. False, with nothing changed, when the timer is not queued here, is cancelled or
    // would fall due before its queue entry.
    bool restart(CNTTimer* timer, std::uint64_t delay);
    std::uint64_t getRemainingTime(const CNTTimer* timer);

    void pause();
    void resume();
    // Ends the run loop and waits for it (except on its own thread). The loop needs the state lock to end, so
    // other threads call this without holding it.
    void stop();
    bool isPaused() const;

    void fireDueTimers();
    void fireNextTimer();
    // Fires every timer due within the given time, one due time after the other, each at its due time; the
    // clock then stands at the end of the span.
    void advance(std::uint32_t milliseconds);

    CNTTimer* peekNextTimer() const;
    bool isEmpty() const;
    void purgeCancelledTimers();
    void clearTimers();

protected:
    void run() override;

private:
    static constexpr int kPurgeThreshold = 200;

    // The same operations with the state lock already held.
    std::uint64_t clockLocked();
    std::uint64_t remainingLocked(const CNTTimer* timer);
    void fireDueLocked();
    void fireNextLocked();
    void purgeLocked();
    void popEarliest();
    void push(CNTTimer* timer);
    // A timer moved later by restart still has its old entry: the front always holds a current one.
    void settleFront();

    WallClock m_wallClock;
    bool m_running = true;
    bool m_firing = false;
    bool m_paused = true;
    // Two heaps, earliest due on top of each: short timers (frames on their way) pop from a small one, not
    // from under the many long ones (route ageing) that rarely fall due. Timers due at once (a frame's halves
    // on a cable without length) are made in the order they fall due, so they wait in a line of their own:
    // made later than every timer in it, each goes to its end and leaves from its front without a heap.
    class CQueue
    {
    public:
        static constexpr std::uint64_t kLongDelay = 5000;

        bool empty() const { return m_short.empty() && m_long.empty() && m_nowHead == m_now.size(); }
        std::size_t size() const { return m_short.size() + m_long.size() + (m_now.size() - m_nowHead); }
        const CNTTimerPointer& front() const { return *first(); }
        void push(CNTTimer* timer);
        void pop();
        // Takes out the cancelled timers, for the caller to delete.
        std::vector<CNTTimerPointer> takeCancelled();
        std::vector<CNTTimerPointer> takeAll();

    private:
        // The entry due first of the three tops (a max-heap's order: a < b when a falls due after b).
        const CNTTimerPointer* first() const
        {
            const CNTTimerPointer* best = m_nowHead < m_now.size() ? &m_now[m_nowHead] : nullptr;
            if (!m_short.empty() && (!best || *best < m_short.front()))
                best = &m_short.front();
            if (!m_long.empty() && (!best || *best < m_long.front()))
                best = &m_long.front();
            return best;
        }

        std::vector<CNTTimerPointer> m_short;
        std::vector<CNTTimerPointer> m_long;
        std::vector<CNTTimerPointer> m_now; // in firing order from m_nowHead on
        std::size_t m_nowHead = 0;
    };
    CQueue m_queue;
    int m_cancelledCount = 0; // cancelled timers still queued
    CNTTimer* m_current = nullptr; // the timer firing now, already out of the queue
    std::atomic<std::thread::id> m_firingThread {}; // set while firing, by the thread that fires
    std::uint64_t m_reference; // wall-clock reading at the last reference point
    std::uint64_t m_clock = 0;
    std::condition_variable_any m_wake;
    mutable CStateLock m_stateLock { this };
};

// Entry into engine state from any thread. Lock mode holds the current scheduler's state lock for the guard's
// life; given a document's scheduler that is not installed, it also makes that one this thread's current
// scheduler meanwhile, so that what the network's devices lock, read and start inside is their own. Pause mode is for structural changes (deleting devices or links, opening and closing documents): it
// pauses the scheduler when it runs and resumes it at the end only when this guard paused it; it holds no
// lock, so that a scheduler may be stopped and deleted inside it. On the scheduler's own thread (a callback)
// the lock is held already and pause mode does nothing, since pausing from there would stall the caller.
class CEngineLock
{
public:
    enum Mode { Lock, Pause };

    explicit CEngineLock(Mode mode = Lock);
    CEngineLock(CScheduler* scheduler, Mode mode);
    CEngineLock(const CEngineLock&) = delete;
    CEngineLock& operator=(const CEngineLock&) = delete;
    ~CEngineLock();

    CScheduler* scheduler() const { return m_scheduler; }
    bool hasPaused() const { return m_paused; }

private:
    QPointer<CScheduler> m_scheduler;
    std::unique_lock<CStateLock> m_lock;
    std::optional<CScheduler::WorkScope> m_scope;
    bool m_paused = false;
};

} // namespace Simulation
