/*
 * Records what happened to a packet at a device and gives the rest of the engine short helpers for
 * writing that record. Construction takes a counted reference on the traffic record, processes
 * then add steps, ports and a fate, and destruction gives the reference back if it was counted.
 * Whether an instance is recorded is fixed at construction: an unrecorded one takes fate marks and
 * ports but silently skips packet copies and node steps. The controller is looked up afresh at
 * each use and may be absent, so the helpers that open and close events have a path without it.
 * The event list stores plain pointers and compares them by address.
 */
#include "engine/core/FrameInstance.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/Exception.h"
#include "engine/core/Pdu.h"
#include "engine/core/PortBase.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/core/UserTraffic.h"

#include <algorithm>
#include <stdexcept>

namespace Traffic {
namespace {

std::unique_ptr<CSignal> cloneOf(const CSignal* signal)
{
    return std::unique_ptr<CSignal>(signal ? signal->clone() : nullptr);
}

// Without a current scheduler the time is 0, so an instance can be made outside a running
// simulation.
std::uint64_t schedulerTime()
{
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    return scheduler ? scheduler->currentTime() : 0;
}

} // namespace

CFrameInstance::CFrameInstance(CUserTraffic* traffic, Device::CDeviceBase* device,
    Device::CDeviceBase* previousDevice, const CSignal* inboundPdu, const CSignal* outboundPdu,
    Port::CPortBase* port, std::uint32_t delay, bool recorded)
    : m_userTraffic(traffic)
    , m_device(device)
    , m_previousDevice(previousDevice)
    , m_inboundPdu(recorded ? cloneOf(inboundPdu) : nullptr)
    , m_outboundPdu(recorded ? cloneOf(outboundPdu) : nullptr)
    , m_port(port)
    , m_creationTime(schedulerTime())
    , m_delay(delay)
    , m_recorded(recorded)
{
    // The result is remembered because the destructor may release only a reference that was really
    // counted.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        m_countedAtConstruction = simulation->addReference(traffic);
}

CFrameInstance::~CFrameInstance()
{
    // Deleted behind the controller's back: at least the registry must not keep it.
    if (m_registry)
        m_registry->unregisterFrameInstance(this);
    // Only a reference that was counted is given back, so that a record entered in the table after this
    // instance was made is not released once too often.
    if (m_countedAtConstruction) {
        if (Simulation::CSimulation* simulation = Simulation::getSimulation())
            simulation->releaseReference(m_userTraffic);
    }
}

void CFrameInstance::setInboundPdu(const CSignal* signal)
{
    if (!m_recorded)
        return;
    // The clone is made before the old copy is freed, so the instance's own current copy may be
    // passed in.
    m_inboundPdu = cloneOf(signal);
}

void CFrameInstance::setOutboundPdu(const CSignal* signal)
{
    if (!m_recorded)
        return;
    m_outboundPdu = cloneOf(signal);
}

// The marks are cleared even when the flag is false, so setForwarded(false) after setDropped(true)
// leaves neither set. A null signal keeps the outbound copy already held. The three setters below
// work alike.
void CFrameInstance::setForwarded(bool flag, const CSignal* signal)
{
    clearStatusMarks();
    m_forwarded = flag;
    if (signal)
        setOutboundPdu(signal);
}

void CFrameInstance::setBuffered(bool flag, const CSignal* signal)
{
    clearStatusMarks();
    m_buffered = flag;
    if (signal)
        setOutboundPdu(signal);
}

void CFrameInstance::setDropped(bool flag, const CSignal* signal)
{
    clearStatusMarks();
    m_dropped = flag;
    if (signal)
        setOutboundPdu(signal);
}

void CFrameInstance::setNotForwarded(bool flag, const CSignal* signal)
{
    clearStatusMarks();
    m_notForwarded = flag;
    if (signal)
        setOutboundPdu(signal);
}

void CFrameInstance::setAccepted(bool flag)
{
    clearStatusMarks();
    m_accepted = flag;
}

void CFrameInstance::setHeld(bool flag)
{
    clearStatusMarks();
    m_held = flag;
}

void CFrameInstance::setUnexpected(bool flag)
{
    clearStatusMarks();
    m_unexpected = flag;
}

void CFrameInstance::setCollision(bool flag)
{
    clearStatusMarks();
    m_collision = flag;
}

// Order matters: a fate set before this call is wiped, while one set after it stands beside the
// collision mark, since clearStatusMarks leaves both collision marks alone.
void CFrameInstance::setCollided(bool flag)
{
    clearStatusMarks();
    m_collided = flag;
}

void CFrameInstance::clearStatusMarks()
{
    m_forwarded = false;
    m_buffered = false;
    m_dropped = false;
    m_notForwarded = false;
    m_accepted = false;
    m_held = false;
    m_unexpected = false;
}

Port::CPortBase* CFrameInstance::getOutgoingPortAt(int index) const
{
    if (index < 0)
        throw std::out_of_range("CFrameInstance::getOutgoingPortAt");
    return m_outgoingPorts.at(static_cast<std::size_t>(index));
}

std::string CFrameInstance::getPortName() const
{
    // Empty when the instance never had a port.
    return m_port ? m_port->getName() : m_gonePortName;
}

std::string CFrameInstance::getOutgoingPortNameAt(int index) const
{
    const Port::CPortBase* port = getOutgoingPortAt(index);
    if (port)
        return port->getName();
    const auto at = static_cast<std::size_t>(index);
    // The name list may be shorter than the port list, because it grows only when a port goes; an
    // entry beyond it has no stored name and yields an empty string.
    return at < m_goneOutgoingNames.size() ? m_goneOutgoingNames[at] : std::string();
}

// Must run while the port is still alive, since its name is read here.
void CFrameInstance::forgetPort(const Port::CPortBase* port)
{
    if (!port)
        return;
    if (m_port == port) {
        m_gonePortName = port->getName();
        m_port = nullptr;
    }
    // The search goes on after a match, because the same port may have been added more than once.
    for (std::size_t i = 0; i < m_outgoingPorts.size(); ++i) {
        if (m_outgoingPorts[i] != port)
            continue;
        // Growing keeps names stored earlier. With ports A and B, losing A gives "A", ""; if C is
        // then added and lost, the list becomes "A", "", "C", still matching the port positions.
        if (m_goneOutgoingNames.size() < m_outgoingPorts.size())
            m_goneOutgoingNames.resize(m_outgoingPorts.size());
        m_goneOutgoingNames[i] = port->getName();
        m_outgoingPorts[i] = nullptr;
    }
}

CDecision* CFrameInstance::addDecision(CDecision* decision)
{
    if (!decision)
        throw Util::CEngineException("Null pointer passes into addDecision().");
    m_decisions.emplace_back(decision);
    return decision;
}

// Returns null for an unrecorded instance, so callers must check before adding replacements to the
// decision.
CDecision* CFrameInstance::addNodeDecision(const CFlowChartNode* node)
{
    if (!m_recorded)
        return nullptr;
    return addDecision(new CDecision(node));
}

CDecision* CFrameInstance::getDecisionAt(int index) const
{
    if (index < 0)
        throw std::out_of_range("CFrameInstance::getDecisionAt");
    return m_decisions.at(static_cast<std::size_t>(index)).get();
}

std::vector<Device::CDeviceBase*> CFrameInstance::getLinkedDevices() const
{
    std::vector<Device::CDeviceBase*> devices;
    for (const Port::CPortBase* port : m_outgoingPorts) {
        if (port)
            port->appendPeerDevices(devices);
    }
    return devices;
}

std::uint64_t CFrameInstance::getProgressPercent() const
{
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    const std::uint64_t now = simulation ? simulation->getCurrentEventTime() : 0;
    // This also keeps the unsigned subtraction below from wrapping and the division from dividing
    // by zero. Without a controller the time is 0, which ends here too.
    if (now <= m_creationTime || m_delay == 0)
        return 0;
    // Multiplying first keeps the fraction: created at 1000 with a delay of 200, the result is 25
    // at 1050 and 150 at 1300.
    return (now - m_creationTime) * 100 / m_delay;
}

CEvent* CEventList::getEventAt(int index) const
{
    if (index < 0)
        throw std::out_of_range("CEventList::getEventAt");
    return m_events.at(static_cast<std::size_t>(index));
}

void CEventList::insertAt(CEvent* event, int index)
{
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > getCount())
        throw std::out_of_range("CEventList::insertAt");
    m_events.insert(m_events.begin() + index, event);
}

bool CEventList::remove(const CEvent* event)
{
    const auto it = std::find(m_events.begin(), m_events.end(), event);
    if (it == m_events.end())
        return false;
    m_events.erase(it);
    return true;
}

bool CEventList::contains(const CEvent* event) const
{
    return std::find(m_events.begin(), m_events.end(), event) != m_events.end();
}

CEventList CEventList::getFrameInstancesAt(const Device::CDeviceBase* device) const
{
    CEventList list;
    for (CEvent* event : m_events) {
        // Events of other kinds, and null entries, fail the cast and are left out. The returned
        // list shares the event pointers with this one.
        const auto* frame = dynamic_cast<const CFrameInstance*>(event);
        if (frame && frame->getDevice() == device)
            list.append(event);
    }
    return list;
}

CFrameInstance* openOwnEvent(
    Device::CDeviceBase* device, int type, std::uint32_t color, const QString& destinationText, bool recorded)
{
    auto* traffic = new CUserTraffic(color, type, device, nullptr, destinationText, nullptr, nullptr);
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // The record is registered before the instance is made, so that the reference taken in the
    // instance's constructor can be counted against it.
    if (simulation)
        simulation->registerObject(traffic);
    auto* frame = new CFrameInstance(traffic, device, nullptr, nullptr, nullptr, nullptr, 0, recorded);
    // Without a controller nothing counts references: closeOwnEvent then deletes both itself.
    if (simulation)
        simulation->registerFrameInstance(frame);
    return frame;
}

void closeOwnEvent(CFrameInstance* frame)
{
    if (!frame)
        return;
    if (Simulation::CSimulation* simulation = Simulation::getSimulation()) {
        // Recording comes first, because handing the instance back may delete it at once; the
        // caller must not use the pointer afterwards.
        simulation->addEvent(frame);
        simulation->deleteFrameInstance(frame);
        return;
    }
    // The record is reached through the instance, so it goes first. The instance's destructor
    // finds no controller and therefore does not touch the deleted record.
    delete frame->getUserTraffic();
    delete frame;
}

CDecision* addStep(CFrameInstance* frame, const CFlowChartNode& node)
{
    return frame ? frame->addNodeDecision(&node) : nullptr;
}

bool isRecordingFrames()
{
    const Simulation::CSimulation* simulation = Simulation::getSimulation();
    return !simulation || simulation->isSimulationMode();
}

void dropWithStep(CFrameInstance* frame, const CFlowChartNode& node, const CSignal* signal)
{
    if (!frame)
        return;
    // On an unrecorded instance the step and the packet copy are skipped, but the dropped mark is
    // still set.
    frame->addNodeDecision(&node);
    frame->setDropped(true, signal);
}

} // namespace Traffic
