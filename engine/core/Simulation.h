#pragma once

#include "engine/core/FrameInstance.h"
#include "engine/core/Timer.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

class CScenario;

namespace Port {
class CPortBase;
}
namespace Traffic {
class CFilterList;
class CUserTraffic;
} // namespace Traffic

namespace Simulation {

// The process-wide controller of the two modes the network runs in. In real-time mode it keeps the registry
// of frame instances and the reference counts of the traffic records they name. In simulation mode it also
// records every hop as a time-stamped event, keeps the part of that record that the filters let through, and
// moves simulated time forward when the user steps.
//
// Threads and locks. The GUI entry points (mode, stepping, filter, reset, user traffic) run on the GUI thread
// under the controller's recursive lock, which is taken before the scheduler's state lock; in simulation mode
// the scheduler is paused and everything runs on the GUI thread. The registry and reference operations are
// also called from timer callbacks on the scheduler thread in real-time mode: they take only a mutex of their
// own, never the controller's lock, and delete nothing while holding it. Protocol code reads the mode and the
// constant-delay flag on either thread without a lock.
class CSimulation
{
public:
    static constexpr int kMaxEvents = 2000;
    // Entering simulation mode first lets everything due this soon happen unrecorded.
    static constexpr std::uint32_t kSettleTime = 10000;
    // Capture / Forward gives up after this much simulated time, or after this many firings that record
    // nothing.
    static constexpr std::uint64_t kCaptureTimeLimit = 150000;
    static constexpr int kCaptureFiringLimit = 1000;

    CSimulation();
    CSimulation(const CSimulation&) = delete;
    CSimulation& operator=(const CSimulation&) = delete;
    // Frees the frame instances marked deleted; deletes no other instance, no record and no timer.
    ~CSimulation();

    // GUI entry points.

    // Entering pauses the current scheduler and starts recording; leaving frees what was recorded, cancels
    // the waiting one-time traffic and resumes the scheduler, unless told to leave it standing still: a
    // caller that entered only to step a scheduler which stood still before, so that no wall time reaches
    // its clock.
    void setSimulationMode(bool on, bool resumeOnLeaving = true);
    bool isSimulationMode() const { return m_simulationMode.load(std::memory_order_acquire); }
    // Starts the recording again from the current network state (the scheduler is already paused): everything
    // due within kSettleTime happens unrecorded, the lists are emptied and the scenario's traffic is
    // restarted.
    void enterSimulationMode();
    void leaveSimulationMode();
    // Power-cycles the powered devices of the installed document and starts the recording again, without the
    // settling time. The caller has paused the scheduler.
    void resetSimulation();
    // Moves to the next time group of visible events, firing timers until one is recorded when none is yet.
    void captureForward();
    void stepBack();
    void goToFirstEvent();
    // Moves to the first event of the index's time group; an index outside the visible list changes nothing.
    void setCurrentEventIndex(int index);
    int getCurrentEventIndex() const { return m_currentEventIndex; }
    // Null accepts every event. The list is not owned; its document sets null before deleting it.
    void setEventFilter(Traffic::CFilterList* filter);
    Traffic::CFilterList* getEventFilter() const { return m_eventFilter; }
    // The visible events of the current time group.
    Traffic::CEventList getCurrentEvents() const;
    // The frame instances on a link at the current moment: visible ones, then pending ones.
    Traffic::CEventList getEventsInTransit() const;
    // Creation time plus delay of the current event; 0 without visible events.
    std::uint64_t getCurrentEventTime() const;
    // The current scheduler's clock since simulation mode was entered or reset.
    std::uint64_t getSimulationTime() const;
    std::uint64_t getStartTime() const { return m_startTime; }
    // True when the event's device, its previous device or a device beyond its outgoing ports is on screen.
    bool isEventVisible(const Traffic::CEvent* event) const;
    // Adds a record the user created to the current scenario and starts it as the mode asks. False, leaving
    // the record to the caller, when there is no current scenario.
    bool scheduleUserTraffic(Traffic::CUserTraffic* traffic);
    // The callback of the timers that start one-time traffic in simulation mode.
    void userTrafficTimerExpired(Traffic::CUserTraffic* traffic);
    int getUserTrafficTimerCount() const;

    bool isCaptureStopped() const { return m_captureStopped; }
    bool isEventListFull() const { return m_eventListFull; }
    // While set in simulation mode, ports give every frame a transmission delay of 1 ms.
    bool isConstantDelay() const { return m_constantDelay.load(std::memory_order_acquire); }
    void setConstantDelay(bool on) { m_constantDelay.store(on, std::memory_order_release); }
    const Traffic::CEventList& getAllEvents() const { return m_allEvents; }
    const Traffic::CEventList& getVisibleEvents() const { return m_visibleEvents; }
    const Traffic::CEventList& getPendingEvents() const { return m_pendingEvents; }

    // Recording operations, from protocol engines, ports, links and the GUI.

    // Enters the record in the reference table with count 0; a record already entered keeps its count.
    void registerObject(Traffic::CUserTraffic* traffic);
    // Count + 1 for a record in the table; true when counted. Null and unknown records are ignored.
    bool addReference(Traffic::CUserTraffic* traffic);
    // Count - 1; at 0 the entry goes and the record is deleted, with its waiting start timers. Null and
    // unknown records are ignored.
    void releaseReference(Traffic::CUserTraffic* traffic);
    // The record's count, or -1 when it is not in the table.
    int getReferenceCount(const Traffic::CUserTraffic* traffic) const;
    // Appends the instance to the registry and counts a reference on its record. Registering twice does
    // nothing.
    void registerFrameInstance(Traffic::CFrameInstance* frame);
    // Releases the reference registration counted and takes the instance out; it is not deleted.
    void unregisterFrameInstance(Traffic::CFrameInstance* frame);
    // The instance's last stop. Real-time mode: unregistered and deleted at once. Simulation mode: marked
    // deleted and kept for the event lists (an instance still pending leaves that list: its packet will never
    // arrive); it is freed when the lists are next emptied. Null is ignored.
    void deleteFrameInstance(Traffic::CFrameInstance* frame);
    int getRegisteredFrameInstanceCount() const;
    // A port is being deleted: every frame instance that recorded it keeps its name only, so that the event
    // lists and the PDU windows never read it again.
    void forgetPort(const Port::CPortBase* port);

    // Records an event at the simulation time (simulation mode only; null, a repeat of the last event and
    // events past kMaxEvents are ignored).
    void addEvent(Traffic::CEvent* event);
    // Queues an instance whose packet is on a link, stamped with its arrival time (simulation mode only).
    void addPendingEvent(Traffic::CFrameInstance* frame);
    // Records a pending instance on arrival (simulation mode only).
    void commitPendingEvent(Traffic::CEvent* event);

private:
    struct CUserTrafficTimer
    {
        CTimerHandle timer;
        Traffic::CUserTraffic* traffic = nullptr;
    };
    using CTimerList = std::list<CUserTrafficTimer>;

    CScenario* currentScenario() const;
    bool passesFilter(const Traffic::CEvent* event) const;
    std::uint32_t timeAt(int visibleIndex) const;
    static std::uint64_t positionOf(const Traffic::CEvent* event);
    void emptyEventLists();
    // Frees every marked instance that is not in `keep` (null: every marked one).
    void freeMarkedFrameInstances(const std::unordered_set<const Traffic::CEvent*>* keep);
    void linkLocked(Traffic::CFrameInstance* frame);
    void unlinkLocked(Traffic::CFrameInstance* frame);
    void startUserTrafficTimer(Traffic::CUserTraffic* traffic, std::uint32_t delay);
    void cancelUserTrafficTimers();
    void stopPatternedTraffic();
    // Schedules the one-time traffic of the current scenario and starts its patterned traffic, then lets what
    // is due at once leave.
    void restartTraffic();

    std::atomic<bool> m_simulationMode { false };
    std::uint64_t m_startTime = 0;
    bool m_captureStopped = false;
    bool m_eventListFull = false;
    Traffic::CFilterList* m_eventFilter = nullptr;
    Traffic::CEventList m_allEvents;
    Traffic::CEventList m_visibleEvents;
    Traffic::CEventList m_pendingEvents;
    int m_currentEventIndex = 0;
    std::atomic<bool> m_constantDelay { true };
    mutable std::recursive_mutex m_lock;

    // Guarded by m_registryMutex, which is taken after every other lock and never held while deleting.
    mutable std::mutex m_registryMutex;
    Traffic::CFrameInstance* m_registryHead = nullptr;
    Traffic::CFrameInstance* m_registryTail = nullptr;
    int m_registryCount = 0;
    std::uint64_t m_nextRegistrationSequence = 0;
    std::unordered_map<const Traffic::CUserTraffic*, int> m_references;
    CTimerList m_userTrafficTimers;
};

// The process-wide controller, stored by the engine start-up; null before it.
CSimulation* getSimulation();
void setSimulation(CSimulation* simulation);

} // namespace Simulation
