#pragma once

#include "engine/core/SmallBlocks.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Device {
class CDeviceBase;
}
namespace Port {
class CPortBase;
}
namespace Simulation {
class CSimulation;
}

namespace Traffic {

class CDecision;
class CFlowChartNode;
class CSignal;
class CUserTraffic;

// An entry of the simulation's event lists: a time in milliseconds since simulation mode began, stamped by
// the simulation controller when it records the event or queues it as pending.
class CEvent
{
public:
    CEvent() = default;
    CEvent(const CEvent&) = delete;
    CEvent& operator=(const CEvent&) = delete;
    virtual ~CEvent() = default;

    std::uint32_t getTime() const { return m_time; }
    void setTime(std::uint32_t time) { m_time = time; }

private:
    std::uint32_t m_time = 0;
};

// One packet at one device at one moment. It travels with the packet through the processes of the device, and
// every process writes its explanation steps and the packet's fate into it. It is made by the process that
// starts a packet or by the link that carries it, registered with the simulation controller and handed back
// to it (deleteFrameInstance), which alone deletes it: at once in real-time mode, later in simulation mode,
// where it stays as an event.
class CFrameInstance : public CEvent
{
public:
    // One per hop of every frame, also where nothing records it.
    CX_SMALL_BLOCKS

    // Clones the given packets (the caller keeps its own), reads the creation time from the current scheduler
    // and takes a counted reference on the traffic record through the simulation controller.
    // An instance made unrecorded keeps no packet copies and no steps: nothing will show it.
    CFrameInstance(CUserTraffic* traffic, Device::CDeviceBase* device, Device::CDeviceBase* previousDevice,
        const CSignal* inboundPdu, const CSignal* outboundPdu, Port::CPortBase* port, std::uint32_t delay,
        bool recorded = true);
    // Releases the reference it took; the controller deletes the record when it was the last.
    ~CFrameInstance() override;

    CUserTraffic* getUserTraffic() const { return m_userTraffic; }
    Device::CDeviceBase* getDevice() const { return m_device; }
    void setDevice(Device::CDeviceBase* device) { m_device = device; }
    // Null for an event that starts inside a device.
    Device::CDeviceBase* getPreviousDevice() const { return m_previousDevice; }
    void setPreviousDevice(Device::CDeviceBase* device) { m_previousDevice = device; }
    // The packet as it arrived, and as it left or stood when its fate was decided; either may be null.
    CSignal* getInboundPdu() const { return m_inboundPdu.get(); }
    CSignal* getOutboundPdu() const { return m_outboundPdu.get(); }
    // Keep a clone of the signal in place of the copy held so far; null leaves no copy.
    void setInboundPdu(const CSignal* signal);
    void setOutboundPdu(const CSignal* signal);
    // The port at which the packet arrived; null once that port is gone.
    Port::CPortBase* getPort() const { return m_port; }
    void setPort(Port::CPortBase* port) { m_port = port; }
    // Its name, also after it went.
    std::string getPortName() const;
    std::uint64_t getCreationTime() const { return m_creationTime; }
    // Transmission plus propagation on the link into this event; 0 for an event created inside a device.
    std::uint32_t getDelay() const { return m_delay; }

    // A fate replaces the fate an earlier process recorded: each of these clears the status marks first
    // (the two collision marks excepted). A non-null signal also replaces the outbound copy.
    void setForwarded(bool flag, const CSignal* signal = nullptr);
    void setBuffered(bool flag, const CSignal* signal = nullptr);
    void setDropped(bool flag, const CSignal* signal = nullptr);
    void setNotForwarded(bool flag, const CSignal* signal = nullptr);
    void setAccepted(bool flag);
    void setHeld(bool flag);
    void setUnexpected(bool flag);
    // Carried over the link from a sending instance that had a collision mark.
    void setCollision(bool flag);
    // The packet collided at this device.
    void setCollided(bool flag);
    void clearStatusMarks();

    bool isForwarded() const { return m_forwarded; }
    bool isBuffered() const { return m_buffered; }
    bool isDropped() const { return m_dropped; }
    bool isNotForwarded() const { return m_notForwarded; }
    bool isAccepted() const { return m_accepted; }
    bool isCollision() const { return m_collision; }
    bool isCollided() const { return m_collided; }
    bool isHeld() const { return m_held; }
    bool isUnexpected() const { return m_unexpected; }

    void addOutgoingPort(Port::CPortBase* port) { m_outgoingPorts.push_back(port); }
    int getOutgoingPortCount() const { return static_cast<int>(m_outgoingPorts.size()); }
    // std::out_of_range past the end; null once that port is gone.
    Port::CPortBase* getOutgoingPortAt(int index) const;
    // Its name, also after it went; std::out_of_range past the end.
    std::string getOutgoingPortNameAt(int index) const;
    // The port is being deleted: the instance keeps its name only.
    void forgetPort(const Port::CPortBase* port);

    // Takes ownership of the decision and returns it. A null decision throws Util::CEngineException
    // "Null pointer passes into addDecision()." and changes nothing.
    CDecision* addDecision(CDecision* decision);
    // A new decision of the step, without replacements yet, appended and returned so that the caller can add
    // them.
    CDecision* addNodeDecision(const CFlowChartNode* node);
    int getDecisionCount() const { return static_cast<int>(m_decisions.size()); }
    // std::out_of_range past the end.
    CDecision* getDecisionAt(int index) const;

    // The devices at the far ends of the outgoing ports' links, port by port; a device reached through two
    // ports is listed twice.
    std::vector<Device::CDeviceBase*> getLinkedDevices() const;
    // How far the packet has travelled at the simulation's current event, in percent (not limited to 100);
    // 0 before this instance was created and for a zero delay.
    std::uint64_t getProgressPercent() const;

    bool isDeleted() const { return m_deleted; }
    // Whether packet copies and steps are kept: off for an instance made in real-time mode, whose steps no
    // event list will show, so that what only the lists read is never built.
    bool isRecorded() const { return m_recorded; }

private:
    friend class Simulation::CSimulation;

    CUserTraffic* m_userTraffic;
    Device::CDeviceBase* m_device;
    Device::CDeviceBase* m_previousDevice;
    std::unique_ptr<CSignal> m_inboundPdu;
    std::unique_ptr<CSignal> m_outboundPdu;
    Port::CPortBase* m_port;
    std::vector<Port::CPortBase*> m_outgoingPorts;
    // The names of ports that went, set only then: every hop of every frame makes an instance.
    std::string m_gonePortName;
    std::vector<std::string> m_goneOutgoingNames;
    std::vector<std::unique_ptr<CDecision>> m_decisions;
    bool m_forwarded = false;
    bool m_buffered = false;
    bool m_dropped = false;
    bool m_notForwarded = false;
    bool m_accepted = false;
    bool m_collision = false;
    bool m_collided = false;
    bool m_held = false;
    bool m_unexpected = false;
    std::uint64_t m_creationTime;
    std::uint32_t m_delay;

    // Kept by the simulation controller. The registry is a list threaded through its instances, in
    // registration order; the sequence number orders two instances without walking it (0: not registered).
    bool m_deleted = false;
    bool m_recorded = true;
    bool m_countedAtConstruction = false; // the reference the constructor took was counted
    bool m_countedAtRegistration = false; // the same for the one registration took
    std::uint64_t m_registrationSequence = 0;
    Simulation::CSimulation* m_registry = nullptr; // the controller whose registry holds it
    CFrameInstance* m_registryPrevious = nullptr;
    CFrameInstance* m_registryNext = nullptr;
};

// An ordered list of events; it never owns them.
class CEventList
{
public:
    int getCount() const { return static_cast<int>(m_events.size()); }
    bool isEmpty() const { return m_events.empty(); }
    // std::out_of_range past the end.
    CEvent* getEventAt(int index) const;
    CEvent* last() const { return m_events.empty() ? nullptr : m_events.back(); }
    void append(CEvent* event) { m_events.push_back(event); }
    // Before the entry at the index (0..count).
    void insertAt(CEvent* event, int index);
    void assign(const CEventList& other) { m_events = other.m_events; }
    void clear() { m_events.clear(); }
    // Removes the first entry that is this very event; false when there is none.
    bool remove(const CEvent* event);
    bool contains(const CEvent* event) const;
    // The frame instances of the list at the device, in list order.
    CEventList getFrameInstancesAt(const Device::CDeviceBase* device) const;

    std::vector<CEvent*>::const_iterator begin() const { return m_events.begin(); }
    std::vector<CEvent*>::const_iterator end() const { return m_events.end(); }

private:
    std::vector<CEvent*> m_events;
};

// A send that no received frame caused (a timer, a command, a port event) opens an event of its own: a new
// traffic record of the protocol's type and colour from the device, and a frame instance for it at the
// device, both registered with the simulation controller. The record lives as long as the instance (and any
// other counted reference) does.
// An unrecorded instance (see isRecordingFrames) keeps no steps.
CFrameInstance* openOwnEvent(Device::CDeviceBase* device, int type, std::uint32_t color,
    const QString& destinationText = QString(), bool recorded = true);
// Records the event (addEvent) and hands the instance back (deleteFrameInstance). Null is ignored.
void closeOwnEvent(CFrameInstance* frame);
// Adds the step to the frame instance, when there is one; the decision, for replacements, or null.
CDecision* addStep(CFrameInstance* frame, const CFlowChartNode& node);
// Whether an instance the engine makes now is recorded: in simulation mode, or with no controller at all.
bool isRecordingFrames();
// Adds the step and marks the frame instance dropped with the signal it was carrying, when there is one.
void dropWithStep(CFrameInstance* frame, const CFlowChartNode& node, const CSignal* signal = nullptr);

} // namespace Traffic
