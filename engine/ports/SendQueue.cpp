/*
 * Holds copies of frames for a port and feeds them out oldest first. send queues a copy, then
 * either passes the original straight to the port or marks it buffered; sendFront later offers the
 * front copy in a fresh frame instance. An entry stays at the front while it is on the line, and
 * popFront removes it afterwards. m_frontOnLine ties the two steps together, so a clear in between
 * does not make popFront discard a newer frame.
 */
#include "engine/ports/SendQueue.h"

#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Process.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/ports/Port.h"

namespace Port {

CPortSendQueue::CPortSendQueue(
    CProcess& owner, const Traffic::CFlowChartNode& bufferStep, const Traffic::CFlowChartNode& takeOutStep)
    : m_owner(owner)
    , m_bufferStep(bufferStep)
    , m_takeOutStep(takeOutStep)
{
}

CPortSendQueue::~CPortSendQueue()
{
    // The deque would free the copies by itself, but not release the references counted on their
    // traffic records.
    clear();
}

bool CPortSendQueue::send(CPort& port, const Traffic::CSignal& signal, Traffic::CFrameInstance* frame)
{
    CEntry entry;
    entry.frame.reset(signal.clone());
    entry.traffic = frame ? frame->getUserTraffic() : nullptr;
    // The entry remembers whether a reference was taken, so that dropFront releases only what was
    // counted.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        entry.counted = simulation->addReference(entry.traffic);
    m_entries.push_back(std::move(entry));
    auto* original = const_cast<Traffic::CSignal*>(&signal);
    // A size of 1 means the queue was empty before this call, so no older frame is overtaken. The
    // flag is set before processSend, so that a popFront reached during that call already takes
    // effect.
    if (m_entries.size() == 1 && port.isReadyToSend()) {
        m_frontOnLine = true;
        return port.processSend(original, &port, nullptr, &m_owner, frame);
    }
    Traffic::addStep(frame, m_bufferStep);
    if (frame)
        frame->setBuffered(true, original);
    // If the port is free while older frames wait, the oldest goes now. Its result is not
    // returned, because the answer here concerns the new frame, which is waiting.
    sendFront(&port);
    return false;
}

bool CPortSendQueue::sendFront(CPort* port)
{
    if (!port || !port->isReadyToSend() || m_entries.empty())
        return false;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    Traffic::CFrameInstance* instance = nullptr;
    const CEntry& front = m_entries.front();
    if (front.traffic) {
        instance =
            new Traffic::CFrameInstance(front.traffic, m_owner.getDevice(), nullptr, nullptr, nullptr, nullptr, 0,
                Traffic::isRecordingFrames());
        if (simulation)
            simulation->registerFrameInstance(instance);
        Traffic::addStep(instance, m_takeOutStep);
    }
    m_frontOnLine = true;
    const bool sent = port->processSend(front.frame.get(), port, nullptr, &m_owner, instance);
    if (instance) {
        if (simulation) {
            simulation->addEvent(instance);
            simulation->deleteFrameInstance(instance);
        } else {
            delete instance;
        }
    }
    return sent;
}

void CPortSendQueue::popFront()
{
    if (!m_frontOnLine)
        return;
    // Cleared first, so a second popFront without another send in between drops nothing.
    m_frontOnLine = false;
    dropFront();
}

void CPortSendQueue::dropFront()
{
    if (m_entries.empty())
        return;
    // Moved out before the pop, so the traffic pointer is still at hand for the release; the
    // copied frame is freed when entry goes out of scope.
    CEntry entry = std::move(m_entries.front());
    m_entries.pop_front();
    if (entry.counted) {
        if (Simulation::CSimulation* simulation = Simulation::getSimulation())
            simulation->releaseReference(entry.traffic);
    }
}

void CPortSendQueue::clear()
{
    while (!m_entries.empty())
        dropFront();
    m_frontOnLine = false;
}

} // namespace Port
