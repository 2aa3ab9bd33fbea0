/*
 * Holds outgoing signals in a queue and hands them to the port one by one. processSend appends a
 * copy and starts a timer; the timer's callback sends the head when the port is ready and restarts
 * the timer while the port is up but busy. The head stays queued until the port's
 * end-of-transmission event removes it and starts the timer for the next one. Received signals do
 * not touch the queue: they go straight up while the port's protocol is up.
 */
#include "engine/protocols/wireless/CsmaCaProcess.h"

#include "engine/catalogue/steps/Wireless.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Simulation.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"

#include <iostream>

namespace Wireless {

namespace Steps = Catalogue::Wireless;

CCsmaCaProcess::CCsmaCaProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CCsmaCaProcess::~CCsmaCaProcess()
{
    // Gives back the traffic references of the frames still queued.
    reset();
}

void CCsmaCaProcess::init()
{
    auto fail = [](const std::string& text) {
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    };
    if (m_higherProcesses.size() != 1)
        fail("Exception in CCsmaCaProcess::init() : higher process count is not equal to 1");
    if (m_lowerProcesses.size() != 1)
        fail("Exception in CCsmaCaProcess::init() : lower process count is not equal to 1");
    // Both checks above throw, so there is exactly one lower process here. If it is no port,
    // m_port stays null and processSend refuses every signal.
    m_port = dynamic_cast<Port::CPort*>(m_lowerProcesses.front());
}

bool CCsmaCaProcess::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!signal || !m_port)
        return false;
    if (!m_port->isProtocolUp()) {
        Traffic::addStep(frame, Steps::CCsmaCaProcess_port_down_out);
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    if (m_queue.size() > kQueueLimit)
        return false;
    CEntry entry;
    entry.signal.reset(signal->clone());
    entry.traffic = frame ? frame->getUserTraffic() : nullptr;
    // The entry can outlive the caller's frame, so it takes its own reference on the traffic
    // record. counted keeps the answer, and popFront releases only a reference that was really
    // taken.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        entry.counted = simulation->addReference(entry.traffic);
    m_queue.push_back(std::move(entry));
    Traffic::addStep(frame, Steps::CCsmaCaProcess_buffer_frame);
    if (frame)
        frame->setBuffered(true, signal);
    startSendTimer();
    return false;
}

bool CCsmaCaProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (m_port && m_port->isProtocolUp()) {
        if (m_higherProcesses.empty())
            return false;
        return m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
    }
    Traffic::addStep(frame, Steps::CCsmaCaProcess_port_down_in);
    if (frame)
        frame->setDropped(true);
    return false;
}

void CCsmaCaProcess::startSendTimer()
{
    // One timer serves the whole queue, so frames added while it runs do not start another.
    if (m_sendTimer.isPending())
        return;
    m_sendTimer.start(new CTimer<CCsmaCaProcess>(kPollDelay, this, &CCsmaCaProcess::onSendTimer, true));
}

void CCsmaCaProcess::onSendTimer()
{
    if (!m_port)
        return;
    // A port that is neither ready nor up ends the polling; a later processSend or port event has
    // to start it again.
    if (m_port->isReadyToSend())
        sendHead();
    else if (m_port->isProtocolUp())
        startSendTimer();
}

void CCsmaCaProcess::sendHead()
{
    if (m_queue.empty())
        return;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    Traffic::CFrameInstance* instance = nullptr;
    const CEntry& head = m_queue.front();
    if (head.traffic) {
        // The frame given to processSend is not kept, so the transmission gets a new instance
        // built from the traffic record.
        instance = new Traffic::CFrameInstance(head.traffic, getDevice(), nullptr, nullptr, nullptr, nullptr, 0,
            Traffic::isRecordingFrames());
        if (simulation)
            simulation->registerFrameInstance(instance);
        Traffic::addStep(instance, Steps::CCsmaCaProcess_send_frame);
    }
    // The entry is not removed here. eTransmissionOver pops it, and popping in both places would
    // lose the frame behind it.
    m_port->processSend(head.signal.get(), m_port, nullptr, this, instance);
    if (instance) {
        if (simulation) {
            simulation->addEvent(instance);
            // An instance registered with the simulation is also deleted through it; without a
            // simulation it is deleted directly.
            simulation->deleteFrameInstance(instance);
        } else {
            delete instance;
        }
    }
}

void CCsmaCaProcess::popFront()
{
    if (m_queue.empty())
        return;
    // Moved out before the pop, because the traffic pointer and the flag are still needed to
    // release the reference.
    CEntry entry = std::move(m_queue.front());
    m_queue.pop_front();
    if (entry.counted) {
        if (Simulation::CSimulation* simulation = Simulation::getSimulation())
            simulation->releaseReference(entry.traffic);
    }
}

void CCsmaCaProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || !m_port || portEvent->getPort() != m_port)
        return;
    switch (portEvent->getKind()) {
    case Port::eTransmissionOver:
        popFront();
        if (!m_queue.empty())
            startSendTimer();
        break;
    case Port::eLinkUp:
    case Port::eLinkDown:
    case Port::eMediumDown:
    case Port::eMediumUp:
        // A change of link or medium discards the waiting frames; they are not sent once the port
        // is back.
        reset();
        break;
    default:
        break;
    }
}

void CCsmaCaProcess::reset()
{
    m_sendTimer.cancel();
    while (!m_queue.empty())
        popFront();
}

} // namespace Wireless
