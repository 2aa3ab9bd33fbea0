/*
 * Moves a learned route from current to lost by means of three timers. Each refresh restarts the
 * invalid timer and cancels any pending flush. When the invalid timer expires, the process may
 * delete this path because others remain; otherwise the route stays, possibly down at metric 16,
 * until the flush timer calls back into the process. Hold-down has its own flag and timer, which
 * neither of the other two timers starts or stops.
 */
#include "engine/protocols/rip/RipRoute.h"

#include "engine/protocols/rip/RipProcess.h"

namespace Rip {

CRipRoutingEntry::CRipRoutingEntry(char code, const CIpAddress& network, const CIpAddress& mask,
    unsigned int metric, const CIpAddress& nextHop, Port::CPort* port, std::uint64_t invalid, std::uint64_t flush,
    std::uint64_t holdDown)
    : CRoutingEntry(code, network, mask, static_cast<int>(metric), nextHop, port, 120)
    , m_invalidInterval(invalid)
    , m_flushInterval(flush)
    , m_holdDownInterval(holdDown)
{
    setMetric(metric);
}

// Timer handles are not copied, only the time they had left. A copy made during hold-down keeps
// the flag set with no timer to clear it.
CRipRoutingEntry::CRipRoutingEntry(const CRipRoutingEntry& other)
    : CRoutingEntry(other)
    , m_holdDown(other.m_holdDown)
    , m_invalidInterval(other.m_invalidInterval)
    , m_flushInterval(other.m_flushInterval)
    , m_holdDownInterval(other.m_holdDownInterval)
    , m_recordedInvalid(other.m_invalidTimer.getRemainingTime())
    , m_recordedFlush(other.m_flushTimer.getRemainingTime())
    , m_recordedHoldDown(other.m_holdDownTimer.getRemainingTime())
{
}

CRipRoutingEntry::~CRipRoutingEntry()
{
    stopTimers();
}

int CRipRoutingEntry::compare(const Routing::CRoutingEntry* other) const
{
    return CRoutingEntry::compare(other);
}

// Running timers keep the delay they were started with; new values count from the next start or
// restart.
void CRipRoutingEntry::setIntervals(std::uint64_t invalid, std::uint64_t flush, std::uint64_t holdDown)
{
    m_invalidInterval = invalid;
    m_flushInterval = flush;
    m_holdDownInterval = holdDown;
}

void CRipRoutingEntry::startInvalidTimer(CRipProcess* process)
{
    // Comes before both ways of restarting below, so a route heard again cannot still be flushed
    // by an earlier expiry.
    stopFlushTimer();
    // Every update that repeats the route restarts this timer: it moves in place when it can.
    using InvalidTimer = CTimer<CRipRoutingEntry, CRipProcess>;
    // The cast holds because this method alone fills m_invalidTimer, and with this type. A timer
    // moved in place keeps its callback argument, so another process needs a new timer.
    const auto* pending = static_cast<const InvalidTimer*>(m_invalidTimer.get());
    if (pending && pending->getData() == process
        && m_invalidTimer.restart(static_cast<std::int64_t>(m_invalidInterval)))
        return;
    stopInvalidTimer();
    m_invalidTimer.start(new CTimer<CRipRoutingEntry, CRipProcess>(static_cast<std::int64_t>(m_invalidInterval),
        this, &CRipRoutingEntry::onInvalidTimer, borrowedData(process), true));
}

void CRipRoutingEntry::startFlushTimer(CRipProcess* process)
{
    stopFlushTimer();
    // Without a process there is nobody to call back: the old flush timer stays cancelled and no
    // new one runs.
    if (!process)
        return;
    m_flushTimer.start(new CTimer<CRipProcess, CRipRoutingEntry>(
        static_cast<std::int64_t>(m_flushInterval), process, &CRipProcess::onFlushTimer, borrowedData(this), true));
}

void CRipRoutingEntry::startHoldDownTimer()
{
    m_holdDown = true;
    if (m_holdDownTimer.restart(static_cast<std::int64_t>(m_holdDownInterval)))
        return;
    m_holdDownTimer.start(new CTimer(
        static_cast<std::int64_t>(m_holdDownInterval), this, &CRipRoutingEntry::onHoldDownTimer, true));
}

void CRipRoutingEntry::stopHoldDownTimer()
{
    if (m_holdDownTimer.isPending()) {
        m_holdDownTimer.cancel();
        m_holdDown = false;
    }
}

void CRipRoutingEntry::stopTimers()
{
    stopInvalidTimer();
    stopFlushTimer();
    stopHoldDownTimer();
}

void CRipRoutingEntry::onInvalidTimer(CRipProcess* process)
{
    // One of several paths has stopped coming while the others still do: only that path goes, and this
    // route with it.
    if (process && process->dropExpiredPath(this))
        return;
    // Reached only while the route exists: dropExpiredPath() returning true means this object is
    // already deleted, so that branch must not touch a member.
    setPossiblyDown(true);
    setMetric(CRipProcess::kInfinity);
    startFlushTimer(process);
}

void CRipRoutingEntry::onHoldDownTimer()
{
    m_holdDown = false;
}

} // namespace Rip
