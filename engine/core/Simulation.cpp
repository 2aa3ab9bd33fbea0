/*
 * Records what happens in a simulated network as events in time order and lets the user walk
 * through them by groups, a group being the visible events of one time. A travelling frame
 * instance waits in the pending list and moves to the full list on arrival; the visible list is
 * the filtered part of that. Capturing fires the scheduler's timers one by one until something new
 * is visible. Instances handed back in simulation mode are only marked, since the lists still name
 * them, and are freed once the lists let go. Locks are taken in one order: the controller's, the
 * scheduler's state lock, then the registry mutex, outside which records and instances are
 * deleted.
 */
#include "engine/core/Simulation.h"

#include "engine/core/DeviceBase.h"
#include "engine/core/EventFilter.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/NetworkDocument.h"
#include "engine/core/Scenario.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"

#include <vector>

namespace Simulation {
namespace {

std::atomic<CSimulation*> g_simulation { nullptr };

using Guard = std::lock_guard<std::recursive_mutex>;
using RegistryGuard = std::lock_guard<std::mutex>;

// Asked anew on each use: inside an engine lock of a document that is not installed, clock and
// timers are that document's. Callers allow for null.
CScheduler* scheduler()
{
    return CScheduler::currentScheduler();
}

} // namespace

CSimulation* getSimulation()
{
    // Pairs with the release store below: a thread that sees the pointer also sees what was
    // written before it was installed.
    return g_simulation.load(std::memory_order_acquire);
}

void setSimulation(CSimulation* simulation)
{
    g_simulation.store(simulation, std::memory_order_release);
}

CSimulation::CSimulation() = default;

CSimulation::~CSimulation()
{
    // The lists go first, so that none still names an instance freed by the next call.
    emptyEventLists();
    freeMarkedFrameInstances(nullptr);
    // Instances still on their way are not this controller's to delete; they only forget the registry.
    RegistryGuard guard(m_registryMutex);
    // The next pointer is read before the links are cleared, or the walk would end at the first
    // instance.
    for (Traffic::CFrameInstance* frame = m_registryHead; frame;) {
        Traffic::CFrameInstance* next = frame->m_registryNext;
        frame->m_registry = nullptr;
        frame->m_registrationSequence = 0;
        frame->m_registryPrevious = frame->m_registryNext = nullptr;
        frame = next;
    }
    m_registryHead = m_registryTail = nullptr;
    m_registryCount = 0;
    // Clears the global pointer only while it still names this controller; one installed since
    // stays. A local copy is needed because a failed exchange writes the value it found into it.
    CSimulation* self = this;
    g_simulation.compare_exchange_strong(self, nullptr);
}

// ---- Modes
// -------------------------------------------------------------------------------------------------

void CSimulation::setSimulationMode(bool on, bool resumeOnLeaving)
{
    Guard guard(m_lock);
    // Asking for the mode already set changes nothing, so recorded events and the scheduler's
    // state survive a repeated call.
    if (on == isSimulationMode())
        return;
    CScheduler* current = scheduler();
    if (on) {
        // Paused before the mode changes, so that no callback on the scheduler thread ever sees simulation
        // mode.
        if (current)
            current->pause();
        // The mode is on before the entry work, because addEvent and addPendingEvent ignore
        // everything outside it and the restarted traffic may already produce events.
        m_simulationMode.store(true, std::memory_order_release);
        enterSimulationMode();
    } else {
        // Resuming comes last: callbacks on the scheduler's thread then find the lists empty and
        // the mode off. Without resumeOnLeaving the scheduler stays paused.
        leaveSimulationMode();
        m_simulationMode.store(false, std::memory_order_release);
        if (current && resumeOnLeaving)
            current->resume();
    }
}

// Brings the network to a defined starting point: user traffic stops, kSettleTime of simulated
// time runs off, and only then does the recording begin. The lock is recursive, so taking it again
// under setSimulationMode does no harm.
void CSimulation::enterSimulationMode()
{
    Guard guard(m_lock);
    cancelUserTrafficTimers();
    stopPatternedTraffic();
    CScheduler* current = scheduler();
    if (current)
        current->advance(kSettleTime);
    // Read after the settling, so that simulated time starts at 0 here: with the clock at 8000
    // now, an event at clock 8250 gets time 250.
    m_startTime = current ? current->currentTime() : 0;
    m_currentEventIndex = 0;
    m_captureStopped = false;
    m_eventListFull = false;
    // Drops whatever was recorded while settling. The lists must be empty before the marked
    // instances are freed, since null spares none of them.
    emptyEventLists();
    freeMarkedFrameInstances(nullptr);
    restartTraffic();
}

void CSimulation::leaveSimulationMode()
{
    Guard guard(m_lock);
    emptyEventLists();
    freeMarkedFrameInstances(nullptr);
    cancelUserTrafficTimers();
}

// Starts again without touching the scheduler's clock: only the start time moves up to it. Devices
// that were off stay off.
void CSimulation::resetSimulation()
{
    Guard guard(m_lock);
    // The powered devices are noted before any is switched, because afterwards isPowered no longer
    // tells which ones to bring back.
    std::vector<Device::CDeviceBase*> powered;
    if (CNetworkDocument* document = currentDocument()) {
        for (int i = 0; i < document->getDeviceCount(); ++i) {
            Device::CDeviceBase* device = document->getDeviceByIndex(i);
            if (device && device->isPowered())
                powered.push_back(device);
        }
    }
    for (Device::CDeviceBase* device : powered)
        device->setPower(false);
    cancelUserTrafficTimers();
    stopPatternedTraffic();
    CScheduler* current = scheduler();
    m_startTime = current ? current->currentTime() : 0;
    m_currentEventIndex = 0;
    m_captureStopped = false;
    m_eventListFull = false;
    // Emptied between switching off and switching on: events caused by the shutdown are dropped,
    // while those of the start are kept and timed from the new start.
    emptyEventLists();
    freeMarkedFrameInstances(nullptr);
    for (Device::CDeviceBase* device : powered)
        device->setPower(true);
    restartTraffic();
}

// ---- Stepping
// ----------------------------------------------------------------------------------------------

std::uint32_t CSimulation::timeAt(int visibleIndex) const
{
    // The event is used unchecked, so the index must lie within the visible list; callers test for
    // an empty list or the bound first.
    return m_visibleEvents.getEventAt(visibleIndex)->getTime();
}

// Moves to the next group of visible events. If it is recorded already, only the index moves;
// otherwise timers are fired until a visible event appears or a limit ends the capture.
void CSimulation::captureForward()
{
    Guard guard(m_lock);
    m_captureStopped = false;
    m_eventListFull = false;
    const int remembered = m_currentEventIndex;
    const bool startedEmpty = m_visibleEvents.isEmpty();
    if (!startedEmpty) {
        const std::uint32_t time = timeAt(m_currentEventIndex);
        // Walks past the current group. With times 5, 5, 9 and index 0 it stops at index 2 and
        // returns there; with 5, 5 alone it stops at index 1, the last event, and new ones must be
        // captured.
        while (m_currentEventIndex + 1 < m_visibleEvents.getCount() && timeAt(m_currentEventIndex) == time)
            ++m_currentEventIndex;
        if (timeAt(m_currentEventIndex) != time)
            return; // the next group is recorded already
    }

    // With nothing visible yet, the first event recorded is the one to show: it sits at index 0, not after
    // it.
    const auto visibleAfterIndex = [&] {
        return startedEmpty ? !m_visibleEvents.isEmpty()
                            : m_visibleEvents.getCount() > m_currentEventIndex + 1;
    };

    CScheduler* current = scheduler();
    std::unique_lock<CStateLock> schedulerLock;
    // Held over the whole loop, so that no other thread changes the queue between looking at the
    // next timer and firing it. The lock is recursive, so the scheduler's own methods can take it
    // again.
    if (current)
        schedulerLock = std::unique_lock<CStateLock>(current->stateLock());
    const int rememberedCount = m_allEvents.getCount();
    const std::uint64_t rememberedClock = current ? current->currentTime() : 0;
    int firings = 0;
    for (;;) {
        // The firing limit ends the loop only while nothing at all was recorded; events hidden by
        // the filter keep it going until another limit is met.
        if (firings >= kCaptureFiringLimit && m_allEvents.getCount() == rememberedCount)
            break;
        if (visibleAfterIndex())
            break;
        // Measured in simulated time from the start of this capture, not from the start of the
        // simulation.
        if (current && current->currentTime() > rememberedClock + kCaptureTimeLimit) {
            m_captureStopped = true;
            break;
        }
        // addEvent drops events beyond this count, so firing on could never make another one
        // visible.
        if (m_allEvents.getCount() >= kMaxEvents) {
            m_eventListFull = true;
            break;
        }
        if (!current || current->isEmpty()) {
            m_captureStopped = true;
            break;
        }
        // A next timer further off than the limit is worth firing only when the scenario still
        // reports traffic to come; otherwise the capture ends without moving the clock.
        if (current->getRemainingTime(current->peekNextTimer()) > kCaptureTimeLimit) {
            CScenario* scenario = currentScenario();
            if (!scenario || !scenario->hasTrafficAfter(getSimulationTime(), false)) {
                m_captureStopped = true;
                break;
            }
        }
        current->fireNextTimer();
        ++firings;
    }
    if (firings >= kCaptureFiringLimit)
        m_captureStopped = true;

    // Nothing new to show: the index returns from the end of its group to where it stood before
    // the call.
    if (!visibleAfterIndex()) {
        m_currentEventIndex = remembered;
        return;
    }
    if (startedEmpty) {
        m_currentEventIndex = 0;
        return;
    }
    // Continuing with times 5, 5, remembered index 0 and current index 1: a new event at 5 leaves
    // the index at 0, so the group of three is shown whole; one at 9 moves it to 2.
    const int next = m_currentEventIndex + 1;
    // New events of the current time joined its group; otherwise the next group begins there.
    m_currentEventIndex = timeAt(next) == timeAt(remembered) ? remembered : next;
}

void CSimulation::stepBack()
{
    Guard guard(m_lock);
    if (m_visibleEvents.isEmpty() || m_currentEventIndex <= 0)
        return;
    // From the first event of a group this lands on the last one of the group before, and the loop
    // goes on to its first: with times 5, 5, 9, index 2 becomes 1, then 0.
    --m_currentEventIndex;
    m_captureStopped = false;
    m_eventListFull = false;
    while (m_currentEventIndex > 0 && timeAt(m_currentEventIndex - 1) == timeAt(m_currentEventIndex))
        --m_currentEventIndex;
}

void CSimulation::goToFirstEvent()
{
    Guard guard(m_lock);
    if (!m_visibleEvents.isEmpty())
        setCurrentEventIndex(0);
}

// An index inside a group is moved to the group's first event, since getCurrentEvents collects
// only from the index onwards. An index out of range is ignored.
void CSimulation::setCurrentEventIndex(int index)
{
    Guard guard(m_lock);
    if (index < 0 || index >= m_visibleEvents.getCount())
        return;
    m_currentEventIndex = index;
    while (m_currentEventIndex > 0 && timeAt(m_currentEventIndex - 1) == timeAt(m_currentEventIndex))
        --m_currentEventIndex;
}

// Rebuilds the visible list from the full one, so events hidden by the old filter can come back
// without a new capture. The index returns to 0.
void CSimulation::setEventFilter(Traffic::CFilterList* filter)
{
    Guard guard(m_lock);
    m_eventFilter = filter;
    m_currentEventIndex = 0;
    m_visibleEvents.clear();
    // Instances on their way stay pending: they are recorded when they arrive, whatever is shown now.
    std::unordered_set<const Traffic::CEvent*> recorded(m_pendingEvents.begin(), m_pendingEvents.end());
    for (Traffic::CEvent* event : m_allEvents) {
        recorded.insert(event);
        if (passesFilter(event) && isEventVisible(event))
            m_visibleEvents.append(event);
    }
    // Frees marked instances that neither list holds, such as one that arrived when the full list
    // had no room. Hidden events are kept, as a later filter may show them.
    freeMarkedFrameInstances(&recorded);
}

Traffic::CEventList CSimulation::getCurrentEvents() const
{
    Guard guard(m_lock);
    Traffic::CEventList events;
    if (m_currentEventIndex >= m_visibleEvents.getCount())
        return events;
    // The visible list is in time order, so the group ends at the first event with another time.
    const std::uint32_t time = timeAt(m_currentEventIndex);
    for (int i = m_currentEventIndex; i < m_visibleEvents.getCount() && timeAt(i) == time; ++i)
        events.append(m_visibleEvents.getEventAt(i));
    return events;
}

// Collects the frames that are on a link at the time of the current group: recorded ones that
// arrived later, and pending ones that have not arrived yet.
Traffic::CEventList CSimulation::getEventsInTransit() const
{
    Guard guard(m_lock);
    Traffic::CEventList events;
    if (m_currentEventIndex >= m_visibleEvents.getCount())
        return events;
    const std::uint32_t now = timeAt(m_currentEventIndex);
    const auto shown
        = [this](const Traffic::CEvent* event) { return passesFilter(event) && isEventVisible(event); };
    for (Traffic::CEvent* event : m_visibleEvents) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // The time is the arrival, and time less delay the departure. A frame with time 30 and
        // delay 10 counts at 21 to 29, but not at 20 or 30.
        if (frame && frame->getTime() - frame->getDelay() < now && now < frame->getTime() && shown(frame))
            events.append(event);
    }
    for (Traffic::CEvent* event : m_pendingEvents) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // Only the departure is tested, as a pending frame has no arrival behind it. After
        // stepping back, frames that left later than the group shown are kept out.
        if (frame && frame->getTime() - frame->getDelay() < now && shown(frame))
            events.append(event);
    }
    return events;
}

std::uint64_t CSimulation::getCurrentEventTime() const
{
    Guard guard(m_lock);
    if (m_currentEventIndex >= m_visibleEvents.getCount())
        return 0;
    const auto* frame
        = dynamic_cast<const Traffic::CFrameInstance*>(m_visibleEvents.getEventAt(m_currentEventIndex));
    // Only frame instances carry these values; 0 stands for an empty list as well as for an event
    // of another kind.
    return frame ? frame->getCreationTime() + frame->getDelay() : 0;
}

std::uint64_t CSimulation::getSimulationTime() const
{
    CScheduler* current = scheduler();
    const std::uint64_t clock = current ? current->currentTime() : 0;
    // Another document's scheduler may read less than the start time taken on the last one.
    return clock > m_startTime ? clock - m_startTime : 0;
}

bool CSimulation::isEventVisible(const Traffic::CEvent* event) const
{
    const CNetworkDocument* document = currentDocument();
    const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
    // Without a document, or for an event that is no frame instance, there is no device to test,
    // so the event is shown.
    if (!document || !frame)
        return true;
    const auto onScreen = [document](const Device::CDeviceBase* device) {
        return device && document->isDeviceInCurrentCluster(device);
    };
    // One end of the hop on screen is enough, so a frame crossing the edge of the current cluster
    // stays visible.
    if (onScreen(frame->getDevice()) || onScreen(frame->getPreviousDevice()))
        return true;
    for (const Device::CDeviceBase* device : frame->getLinkedDevices()) {
        if (onScreen(device))
            return true;
    }
    return false;
}

bool CSimulation::passesFilter(const Traffic::CEvent* event) const
{
    // With no filter set, every event passes.
    return !m_eventFilter || m_eventFilter->accepts(event);
}

// ---- User traffic
// ------------------------------------------------------------------------------------------

CScenario* CSimulation::currentScenario() const
{
    CNetworkDocument* document = currentDocument();
    CScenarioSet* set = document ? document->getScenarioSet() : nullptr;
    return set ? set->getCurrentScenario() : nullptr;
}

bool CSimulation::scheduleUserTraffic(Traffic::CUserTraffic* traffic)
{
    // The controller's lock comes before the engine lock, as when the mode changes; in real time the source
    // sends at once, beside the scheduler's thread.
    Guard guard(m_lock);
    CEngineLock engine;
    CScenario* scenario = currentScenario();
    // False means that nothing was added to a scenario or started.
    if (!traffic || !scenario)
        return false;
    scenario->addUserTraffic(traffic);
    // Patterned traffic is started at once in both modes; only one-time traffic waits for its
    // start time, and only in simulation mode.
    if (!isSimulationMode() || dynamic_cast<Traffic::CPatternedTraffic*>(traffic)) {
        traffic->start();
        return true;
    }
    // At simulated time 400, a start time of 1000 gets a timer of 600 and one of 400 starts at
    // once. The result is true even when the start time is past.
    if (auto* once = dynamic_cast<Traffic::COneTimeTraffic*>(traffic)) {
        const auto now = static_cast<std::uint32_t>(getSimulationTime());
        if (once->getStartTime() == now)
            once->start();
        else if (once->getStartTime() > now)
            startUserTrafficTimer(once, once->getStartTime() - now);
        // A start time already past waits for the next reset.
    }
    return true;
}

void CSimulation::startUserTrafficTimer(Traffic::CUserTraffic* traffic, std::uint32_t delay)
{
    CScheduler* current = scheduler();
    if (!current)
        return;
    // Under the scheduler's lock the timer cannot fire before its entry exists.
    std::lock_guard<CStateLock> schedulerGuard(current->stateLock());
    CUserTrafficTimer* entry;
    {
        // The mutex is taken inside the scheduler's lock, as in the expiry callback, which already
        // runs under that lock. The opposite order could deadlock.
        RegistryGuard registryGuard(m_registryMutex);
        entry = &m_userTrafficTimers.emplace_back();
        entry->traffic = traffic;
    }
    // The entry is a list node, whose address stays valid after the mutex is released. The record
    // must outlive the timer, so releaseReference removes its entries before deleting it.
    entry->timer.start(new CTimer<CSimulation, Traffic::CUserTraffic>(
        delay, this, &CSimulation::userTrafficTimerExpired, borrowedData(traffic)));
}

void CSimulation::userTrafficTimerExpired(Traffic::CUserTraffic* traffic)
{
    CTimerList fired;
    {
        RegistryGuard guard(m_registryMutex);
        for (auto it = m_userTrafficTimers.begin(); it != m_userTrafficTimers.end(); ++it) {
            // One record may have several entries; the one no longer pending is the one that
            // fired. Splicing moves it without destroying its handle, which then goes at the end
            // of the method, outside the mutex.
            if (it->traffic == traffic && !it->timer.isPending()) {
                fired.splice(fired.end(), m_userTrafficTimers, it);
                break;
            }
        }
    }
    // Called with the mutex released: sending may register frame instances, and that mutex is not
    // recursive.
    if (traffic)
        traffic->start();
}

int CSimulation::getUserTrafficTimerCount() const
{
    RegistryGuard guard(m_registryMutex);
    return static_cast<int>(m_userTrafficTimers.size());
}

void CSimulation::cancelUserTrafficTimers()
{
    CTimerList timers;
    {
        RegistryGuard guard(m_registryMutex);
        timers.swap(m_userTrafficTimers);
    }
    // The handles cancel their timers as they go, outside the registry mutex.
}

void CSimulation::stopPatternedTraffic()
{
    // One-time traffic is left out here; its timers are ended by cancelUserTrafficTimers.
    CScenario* scenario = currentScenario();
    if (!scenario)
        return;
    for (int i = 0; i < scenario->getUserTrafficCount(); ++i) {
        if (auto* patterned = dynamic_cast<Traffic::CPatternedTraffic*>(scenario->getUserTrafficAt(i)))
            patterned->stop();
    }
}

// Expects the start time to have just been set to now, as entering the mode and resetting do: each
// one-time source then waits its full start time.
void CSimulation::restartTraffic()
{
    if (CScenario* scenario = currentScenario()) {
        for (int i = 0; i < scenario->getUserTrafficCount(); ++i) {
            Traffic::CUserTraffic* traffic = scenario->getUserTrafficAt(i);
            if (auto* once = dynamic_cast<Traffic::COneTimeTraffic*>(traffic))
                startUserTrafficTimer(once, once->getStartTime());
            else if (auto* patterned = dynamic_cast<Traffic::CPatternedTraffic*>(traffic))
                patterned->start();
        }
    }
    CScheduler* current = scheduler();
    if (!current)
        return;
    // Fires a timer that is due right now, so that traffic starting at time 0 need not wait for
    // the first capture. The lock keeps the timer found valid until it is fired.
    std::lock_guard<CStateLock> schedulerGuard(current->stateLock());
    CNTTimer* next = current->peekNextTimer();
    if (next && current->getRemainingTime(next) == 0)
        current->fireNextTimer();
}

// ---- References and the frame-instance registry
// ------------------------------------------------------------

void CSimulation::registerObject(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return;
    RegistryGuard guard(m_registryMutex);
    // A record entered again keeps its count: resetting it would free the record under its holders.
    m_references.try_emplace(traffic, 0);
}

bool CSimulation::addReference(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return false;
    RegistryGuard guard(m_registryMutex);
    const auto it = m_references.find(traffic);
    // False for a record never registered or already freed: no reference was taken, so the caller
    // must not release one.
    if (it == m_references.end())
        return false;
    ++it->second;
    return true;
}

void CSimulation::releaseReference(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return;
    CTimerList orphaned;
    {
        RegistryGuard guard(m_registryMutex);
        const auto it = m_references.find(traffic);
        // The count drops inside the condition: from 2 to 1 the method returns, from 1 to 0 it
        // goes on to free the record. An unknown record is ignored.
        if (it == m_references.end() || --it->second != 0)
            return;
        m_references.erase(it);
        for (auto timer = m_userTrafficTimers.begin(); timer != m_userTrafficTimers.end();) {
            auto entry = timer++;
            if (entry->traffic == traffic)
                orphaned.splice(orphaned.end(), m_userTrafficTimers, entry);
        }
    }
    // No start timer may outlive the record it would send; both go outside the mutex.
    orphaned.clear();
    delete traffic;
}

int CSimulation::getReferenceCount(const Traffic::CUserTraffic* traffic) const
{
    RegistryGuard guard(m_registryMutex);
    const auto it = m_references.find(traffic);
    // Here -1 means not registered, while 0 means registered but not yet held by anyone.
    return it == m_references.end() ? -1 : it->second;
}

// Needs the registry mutex held and an instance in no registry. Appending at the tail with a
// rising number keeps the list in registration order, on which addEvent's ordering rests.
void CSimulation::linkLocked(Traffic::CFrameInstance* frame)
{
    frame->m_registry = this;
    frame->m_registrationSequence = ++m_nextRegistrationSequence;
    frame->m_registryPrevious = m_registryTail;
    frame->m_registryNext = nullptr;
    if (m_registryTail)
        m_registryTail->m_registryNext = frame;
    else
        m_registryHead = frame;
    m_registryTail = frame;
    ++m_registryCount;
}

// Needs the registry mutex held and an instance of this registry. The links are cleared, so a
// caller walking the list must read the next instance beforehand.
void CSimulation::unlinkLocked(Traffic::CFrameInstance* frame)
{
    if (frame->m_registryPrevious)
        frame->m_registryPrevious->m_registryNext = frame->m_registryNext;
    else
        m_registryHead = frame->m_registryNext;
    if (frame->m_registryNext)
        frame->m_registryNext->m_registryPrevious = frame->m_registryPrevious;
    else
        m_registryTail = frame->m_registryPrevious;
    frame->m_registry = nullptr;
    frame->m_registrationSequence = 0;
    frame->m_registryPrevious = frame->m_registryNext = nullptr;
    --m_registryCount;
}

void CSimulation::registerFrameInstance(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    RegistryGuard guard(m_registryMutex);
    // An instance already in a registry is left alone, so it is neither linked nor counted twice.
    if (frame->m_registry)
        return;
    linkLocked(frame);
    const auto it = m_references.find(frame->getUserTraffic());
    if (it != m_references.end()) {
        ++it->second;
        // Notes that a reference was really taken, so that exactly this one is given back later;
        // without a registered record there is none.
        frame->m_countedAtRegistration = true;
    }
}

void CSimulation::unregisterFrameInstance(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    bool counted = false;
    {
        RegistryGuard guard(m_registryMutex);
        if (frame->m_registry != this)
            return;
        unlinkLocked(frame);
        counted = frame->m_countedAtRegistration;
        frame->m_countedAtRegistration = false;
    }
    // Released only after the mutex is free, because releaseReference locks it again.
    if (counted)
        releaseReference(frame->getUserTraffic());
}

void CSimulation::deleteFrameInstance(Traffic::CFrameInstance* frame)
{
    if (!frame)
        return;
    // Outside simulation mode no event list names the instance, so it can be deleted at once; in
    // the mode it is only marked and waits for freeMarkedFrameInstances.
    if (!isSimulationMode()) {
        // What unregistering it and then deleting it do, in one pass under the mutex (every hop of every
        // frame comes here): out of the registry, and both of its references on the record given back.
        if ((frame->m_registry == this || !frame->m_registry) && getSimulation() == this) {
            // Read now, because the instance is gone by the time the record may have to be
            // deleted.
            Traffic::CUserTraffic* traffic = frame->getUserTraffic();
            Traffic::CUserTraffic* last = nullptr;
            CTimerList orphaned;
            {
                RegistryGuard guard(m_registryMutex);
                int releases = 0;
                if (frame->m_registry == this) {
                    unlinkLocked(frame);
                    releases += frame->m_countedAtRegistration ? 1 : 0;
                    frame->m_countedAtRegistration = false;
                }
                releases += frame->m_countedAtConstruction ? 1 : 0;
                // Cleared so that deleting the instance does not give the same reference back
                // again.
                frame->m_countedAtConstruction = false;
                const auto it = traffic && releases > 0 ? m_references.find(traffic) : m_references.end();
                // As one release after the other: the first to reach zero frees the record.
                for (int release = 0; it != m_references.end() && release < releases; ++release) {
                    // With both references held, a count of 3 falls to 1 and the record stays; a
                    // count of 2 falls to 0, and the record leaves the map with its start timers.
                    if (--it->second == 0) {
                        m_references.erase(it);
                        for (auto timer = m_userTrafficTimers.begin(); timer != m_userTrafficTimers.end();) {
                            auto entry = timer++;
                            if (entry->traffic == traffic)
                                orphaned.splice(orphaned.end(), m_userTrafficTimers, entry);
                        }
                        last = traffic;
                        break;
                    }
                }
            }
            // Timers first, then the instance that refers to the record, then the record itself.
            // When other holders remain, last is null and deleting it does nothing.
            orphaned.clear();
            delete frame;
            delete last;
            return;
        }
        unregisterFrameInstance(frame);
        delete frame;
        return;
    }
    frame->m_deleted = true;
    // Handed back while still on a link, it will never arrive: it must not stay drawn there.
    m_pendingEvents.remove(frame);
    // An instance nobody registered is entered now, so that it is freed with the others.
    RegistryGuard guard(m_registryMutex);
    // Entered this way it takes no reference on its record, so freeing it later gives none back
    // for the registration.
    if (!frame->m_registry)
        linkLocked(frame);
}

void CSimulation::forgetPort(const Port::CPortBase* port)
{
    if (!port)
        return;
    // The lists (filled only in simulation mode, where everything runs on the GUI thread) hold registered
    // instances and travelling ones that may not be registered yet.
    for (const Traffic::CEventList* list : { &m_allEvents, &m_pendingEvents })
        for (Traffic::CEvent* event : *list)
            if (auto* frame = dynamic_cast<Traffic::CFrameInstance*>(event))
                frame->forgetPort(port);
    RegistryGuard guard(m_registryMutex);
    // The mutex stays held for the walk so that the links cannot change; what is called here must
    // therefore not register or release anything.
    for (Traffic::CFrameInstance* frame = m_registryHead; frame; frame = frame->m_registryNext)
        frame->forgetPort(port);
}

int CSimulation::getRegisteredFrameInstanceCount() const
{
    RegistryGuard guard(m_registryMutex);
    return m_registryCount;
}

// Frees the instances marked as deleted, except those in keep; null spares none. Callers empty the
// event lists first or pass what these still hold, or the lists would name freed instances.
void CSimulation::freeMarkedFrameInstances(const std::unordered_set<const Traffic::CEvent*>* keep)
{
    std::vector<Traffic::CFrameInstance*> doomed;
    {
        RegistryGuard guard(m_registryMutex);
        for (Traffic::CFrameInstance* frame = m_registryHead; frame;) {
            Traffic::CFrameInstance* next = frame->m_registryNext;
            // Only unlinked and collected here: releaseReference below locks the same mutex, which
            // is not recursive. Unmarked instances stay registered.
            if (frame->m_deleted && !(keep && keep->count(frame))) {
                unlinkLocked(frame);
                doomed.push_back(frame);
            }
            frame = next;
        }
    }
    // In registry order; the references go, and with the last of them the records, outside the mutex.
    for (Traffic::CFrameInstance* frame : doomed) {
        if (frame->m_countedAtRegistration) {
            frame->m_countedAtRegistration = false;
            releaseReference(frame->getUserTraffic());
        }
        delete frame;
    }
}

void CSimulation::emptyEventLists()
{
    // The lists only name their events, so clearing them frees nothing; freeMarkedFrameInstances
    // does that afterwards.
    m_allEvents.clear();
    m_visibleEvents.clear();
    m_pendingEvents.clear();
}

// ---- Recording
// ---------------------------------------------------------------------------------------------

std::uint64_t CSimulation::positionOf(const Traffic::CEvent* event)
{
    const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
    // Unregistered instances and other events give 0, the lowest position.
    return frame ? frame->m_registrationSequence : 0;
}

void CSimulation::addEvent(Traffic::CEvent* event)
{
    if (!isSimulationMode() || !event)
        return;
    Traffic::CEvent* last = m_allEvents.last();
    // The same event twice in a row is recorded once, and a full list takes no more.
    if (last == event || m_allEvents.getCount() >= kMaxEvents)
        return;
    event->setTime(static_cast<std::uint32_t>(getSimulationTime()));
    const bool shown = passesFilter(event) && isEventVisible(event);
    // With the last event at time 250 and number 7, an event of the same time with number 4 goes
    // in before it. Only the last event is compared, so an event moves up by one place at most.
    if (last && getRegisteredFrameInstanceCount() > 0 && last->getTime() == event->getTime()
        && positionOf(event) < positionOf(last)) {
        // Events of one time keep the order in which their instances were registered.
        const bool lastIsShown = m_visibleEvents.last() == last;
        m_allEvents.insertAt(event, m_allEvents.getCount() - 1);
        if (shown) {
            // The visible list needs the swap only when it ends with that same last event; if that
            // one is hidden, appending already gives the right order.
            if (lastIsShown)
                m_visibleEvents.insertAt(event, m_visibleEvents.getCount() - 1);
            else
                m_visibleEvents.append(event);
        }
        return;
    }
    m_allEvents.append(event);
    if (shown)
        m_visibleEvents.append(event);
}

void CSimulation::addPendingEvent(Traffic::CFrameInstance* frame)
{
    if (!isSimulationMode() || !frame)
        return;
    // Stamped with the arrival ahead of time: sent at 250 with a delay of 10 it carries 260, from
    // which getEventsInTransit works out the departure. addEvent sets the time again on arrival.
    frame->setTime(static_cast<std::uint32_t>(getSimulationTime() + frame->getDelay()));
    m_pendingEvents.append(frame);
}

void CSimulation::commitPendingEvent(Traffic::CEvent* event)
{
    if (!isSimulationMode() || !event)
        return;
    // Only an instance still pending is recorded: one handed back on its way has left the list, so
    // its arrival adds nothing.
    if (m_pendingEvents.remove(event))
        addEvent(event);
}

} // namespace Simulation
