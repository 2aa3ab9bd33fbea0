#pragma once

#include "engine/core/SmallBlocks.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace Simulation {
class CScheduler;
}

class CTimerHandle;

// A one-shot timer on the simulated clock of a scheduler. Once started it belongs to the scheduler, which
// fires it when due (unless cancelled) and deletes it afterwards; timers are therefore always made with new.
// Owners keep a CTimerHandle rather than the raw pointer, so that nothing can reach a fired or deleted timer.
class CNTTimer
{
public:
    // A frame on a link alone takes three timers.
    CX_SMALL_BLOCKS

    CNTTimer(std::uint64_t delay, bool cancelled, bool jitter);
    CNTTimer(const CNTTimer&) = delete;
    CNTTimer& operator=(const CNTTimer&) = delete;
    virtual ~CNTTimer();

    // Hands the timer to the current scheduler, adding the jitter first when asked for. True when queued;
    // false when it was already started (nothing changes) or when there is no running scheduler to take it,
    // in which case the timer has been deleted.
    bool start();
    // Marks the timer cancelled (once) and counts it on its scheduler; it stays queued and is dropped
    // unfired.
    void cancel();
    void addJitter();

    std::uint64_t getRemainingTime() const;
    std::uint64_t getDelay() const { return m_delay; }
    std::uint64_t getStartTime() const { return m_startTime; }
    std::uint64_t getDueTime() const { return m_startTime + m_delay; }
    std::uint64_t getSequenceNumber() const { return m_sequenceNumber; }
    bool isCancelled() const { return m_cancelled; }
    bool hasJitter() const { return m_jitter; }
    void setStartTime(std::uint64_t startTime) { m_startTime = startTime; }

    // Called by the scheduler, with its state lock held, when the timer is due and not cancelled.
    virtual void fire() { }

    // Delays are given as signed numbers of milliseconds; a negative one means "now".
    static std::uint64_t clampDelay(std::int64_t delay)
    {
        return delay < 0 ? 0 : static_cast<std::uint64_t>(delay);
    }

private:
    friend class Simulation::CScheduler;
    friend class CTimerHandle;

    bool startOn(Simulation::CScheduler* scheduler);
    Simulation::CScheduler* owningScheduler() const;
    void detachHandle();
    // A fresh place among timers due at the same time, as a newly made timer gets.
    void renumber();

    std::uint64_t m_delay;
    std::uint64_t m_startTime = 0;
    bool m_cancelled;
    bool m_jitter;
    std::uint64_t m_sequenceNumber;
    std::uint64_t m_queuedDue = 0; // the due time its queue entry has
    std::atomic<Simulation::CScheduler*> m_scheduler { nullptr }; // set once, when queued
    CTimerHandle* m_handle = nullptr; // guarded by the scheduler's state lock
};

// The owner's reference to its pending timer. It is cleared when the timer fires (before the callback runs,
// so a callback may start the next timer through the same handle), when it is cancelled and when it is
// deleted; destroying the handle cancels the timer, so that no callback reaches a destroyed owner. Starting a
// timer through a handle that still tracks one cancels the old one first.
class CTimerHandle
{
public:
    CTimerHandle() = default;
    CTimerHandle(const CTimerHandle&) = delete;
    CTimerHandle& operator=(const CTimerHandle&) = delete;
    CTimerHandle(CTimerHandle&& other) noexcept;
    CTimerHandle& operator=(CTimerHandle&& other) noexcept;
    ~CTimerHandle();

    // Takes ownership of the timer and starts it on the current scheduler. True when it is now pending; when
    // no running scheduler took it, it has been deleted and the handle stays empty.
    bool start(CNTTimer* timer);
    // Gives the pending timer a new delay from now, with the same result as cancelling it and starting an
    // equal new one, without making one. False, with nothing changed, when none is pending or it cannot be
    // moved in place (the caller then starts a new timer).
    bool restart(std::int64_t delay);
    void cancel();
    bool isPending() const { return m_timer.load(std::memory_order_acquire) != nullptr; }
    // The pending timer's remaining time, 0 when none is pending.
    std::uint64_t getRemainingTime() const;
    // The pending timer, or null. Only valid while holding the engine lock.
    CNTTimer* get() const { return m_timer.load(std::memory_order_acquire); }

private:
    friend class CNTTimer;

    void takeFrom(CTimerHandle& other);

    std::atomic<CNTTimer*> m_timer { nullptr };
    std::atomic<Simulation::CScheduler*> m_scheduler { nullptr };
};

// The data handed to a timer's callback: none, a block the timer owns (destroyed with the timer), or one it
// only borrows (never deleted by the timer).
template <class D> class CTimerData
{
public:
    CTimerData() = default;
    static CTimerData owned(std::unique_ptr<D> data) { return CTimerData(data.release(), true); }
    static CTimerData borrowed(D* data) { return CTimerData(data, false); }

    CTimerData(CTimerData&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr))
        , m_owned(std::exchange(other.m_owned, false))
    {
    }
    CTimerData& operator=(CTimerData&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_data = std::exchange(other.m_data, nullptr);
            m_owned = std::exchange(other.m_owned, false);
        }
        return *this;
    }
    CTimerData(const CTimerData&) = delete;
    CTimerData& operator=(const CTimerData&) = delete;
    ~CTimerData() { reset(); }

    D* get() const { return m_data; }
    bool isOwned() const { return m_owned; }
    // Hands an owned block back to the caller; the timer keeps only borrowing it.
    std::unique_ptr<D> release()
    {
        if (!m_owned)
            return nullptr;
        m_owned = false;
        return std::unique_ptr<D>(m_data);
    }

private:
    CTimerData(D* data, bool owned)
        : m_data(data)
        , m_owned(owned && data)
    {
    }
    void reset()
    {
        if (m_owned)
            delete m_data;
        m_data = nullptr;
        m_owned = false;
    }

    D* m_data = nullptr;
    bool m_owned = false;
};

template <class D> CTimerData<D> ownedData(std::unique_ptr<D> data)
{
    return CTimerData<D>::owned(std::move(data));
}

template <class D> CTimerData<D> borrowedData(D* data)
{
    return CTimerData<D>::borrowed(data);
}

// A timer that calls a member function of its owner, with the timer's data when D is not void.
template <class T, class D = void> class CTimer : public CNTTimer
{
public:
    using Callback = void (T::*)(D*);

    CTimer(std::int64_t delay, T* owner, Callback callback, CTimerData<D> data, bool jitter = false)
        : CNTTimer(clampDelay(delay), false, jitter)
        , m_owner(owner)
        , m_callback(callback)
        , m_data(std::move(data))
    {
    }

    void fire() override
    {
        if (m_owner && m_callback)
            (m_owner->*m_callback)(m_data.get());
    }

    D* getData() const { return m_data.get(); }
    // Replaces the data; an owned block that was there is destroyed (take it back with releaseData first).
    void setData(CTimerData<D> data) { m_data = std::move(data); }
    std::unique_ptr<D> releaseData() { return m_data.release(); }

private:
    T* m_owner;
    Callback m_callback;
    CTimerData<D> m_data;
};

template <class T> class CTimer<T, void> : public CNTTimer
{
public:
    using Callback = void (T::*)();

    CTimer(std::int64_t delay, T* owner, Callback callback, bool jitter = false)
        : CNTTimer(clampDelay(delay), false, jitter)
        , m_owner(owner)
        , m_callback(callback)
    {
    }

    void fire() override
    {
        if (m_owner && m_callback)
            (m_owner->*m_callback)();
    }

private:
    T* m_owner;
    Callback m_callback;
};

// The owner's type decides T, so that a callback inherited from a base class is accepted.
template <class T> CTimer(std::int64_t, T*, std::type_identity_t<void (T::*)()>) -> CTimer<T, void>;
template <class T> CTimer(std::int64_t, T*, std::type_identity_t<void (T::*)()>, bool) -> CTimer<T, void>;

// The scheduler's queue entry. It orders so that a max-heap has on top the timer due first and, among timers
// due at the same time, the one constructed first. It keeps the timer's due time and sequence number as they
// were when it was made (a queued timer's never change), so that ordering the queue does not visit every
// timer. It never owns the timer.
class CNTTimerPointer
{
public:
    CNTTimerPointer() = default;
    CNTTimerPointer(CNTTimer* timer)
        : m_timer(timer)
        , m_dueTime(timer ? timer->getDueTime() : 0)
        , m_sequenceNumber(timer ? timer->getSequenceNumber() : 0)
    {
    }

    CNTTimer* get() const { return m_timer; }
    CNTTimer* operator->() const { return m_timer; }
    std::uint64_t getDueTime() const { return m_dueTime; }
    // False once the timer was restarted after this entry was made.
    bool isCurrent() const
    {
        return m_timer->getSequenceNumber() == m_sequenceNumber && m_timer->getDueTime() == m_dueTime;
    }
    bool operator<(const CNTTimerPointer& other) const
    {
        return m_dueTime > other.m_dueTime
            || (m_dueTime == other.m_dueTime && m_sequenceNumber > other.m_sequenceNumber);
    }
    void deleteTimer()
    {
        delete m_timer;
        m_timer = nullptr;
    }

private:
    CNTTimer* m_timer = nullptr;
    std::uint64_t m_dueTime = 0;
    std::uint64_t m_sequenceNumber = 0;
};
