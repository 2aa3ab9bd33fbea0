#pragma once

#include "engine/core/Timer.h"
#include "engine/protocols/routing/RoutingEntry.h"

#include <cstdint>

namespace Rip {

class CRipProcess;

// A route in RIP's database. A learned one is the same object in the routing table, so a metric or flag
// change shows there at once. It carries the invalid, flush and hold-down timers; the timers only borrow
// the process or route they are handed, and the handles cancel them when the route goes.
class CRipRoutingEntry : public Routing::CRoutingEntry
{
public:
    CRipRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask, unsigned int metric,
        const CIpAddress& nextHop, Port::CPort* port, std::uint64_t invalid, std::uint64_t flush,
        std::uint64_t holdDown);
    // The fields and what was left of each running timer; the copy runs no timers of its own.
    CRipRoutingEntry(const CRipRoutingEntry& other);
    ~CRipRoutingEntry() override;

    int compare(const Routing::CRoutingEntry* other) const override;
    // A copy knows no process that could flush it, so it starts nothing: a restored table enters the live
    // database object in its place.
    void restartTimers() override { }
    CRipRoutingEntry* clone() const override { return new CRipRoutingEntry(*this); }

    void startInvalidTimer(CRipProcess* process);
    void stopInvalidTimer() { m_invalidTimer.cancel(); }
    void prefetchInvalidTimer() const { __builtin_prefetch(m_invalidTimer.get()); }
    void startFlushTimer(CRipProcess* process);
    void stopFlushTimer() { m_flushTimer.cancel(); }
    void startHoldDownTimer();
    // Also clears the hold-down flag when a timer was running; a flag set alone stays.
    void stopHoldDownTimer();
    void stopTimers();
    bool isInHoldDown() const { return m_holdDown; }
    void setHoldDown(bool on) { m_holdDown = on; }
    bool isInvalidTimerRunning() const { return m_invalidTimer.isPending(); }
    bool isFlushTimerRunning() const { return m_flushTimer.isPending(); }
    bool isHoldDownTimerRunning() const { return m_holdDownTimer.isPending(); }
    std::uint64_t getInvalidRemaining() const { return m_invalidTimer.getRemainingTime(); }
    std::uint64_t getFlushRemaining() const { return m_flushTimer.getRemainingTime(); }
    std::uint64_t getHoldDownRemaining() const { return m_holdDownTimer.getRemainingTime(); }

    void setIntervals(std::uint64_t invalid, std::uint64_t flush, std::uint64_t holdDown);
    std::uint64_t getInvalidInterval() const { return m_invalidInterval; }
    std::uint64_t getFlushInterval() const { return m_flushInterval; }
    std::uint64_t getHoldDownInterval() const { return m_holdDownInterval; }
    // In a copy: what the original's timers had left when it was made.
    std::uint64_t getRecordedInvalid() const { return m_recordedInvalid; }
    std::uint64_t getRecordedFlush() const { return m_recordedFlush; }
    std::uint64_t getRecordedHoldDown() const { return m_recordedHoldDown; }

private:
    void onInvalidTimer(CRipProcess* process);
    void onHoldDownTimer();

    // A refresh reads the flag, the interval and the first two timers: they follow the base's fields.
    bool m_holdDown = false;
    std::uint64_t m_invalidInterval;
    CTimerHandle m_invalidTimer;
    CTimerHandle m_flushTimer;
    CTimerHandle m_holdDownTimer;
    std::uint64_t m_flushInterval;
    std::uint64_t m_holdDownInterval;
    std::uint64_t m_recordedInvalid = 0;
    std::uint64_t m_recordedFlush = 0;
    std::uint64_t m_recordedHoldDown = 0;
};

} // namespace Rip
