/*
 * Sends and receives Ethernet frames for one port with collision back-off. An outgoing frame is
 * copied into a queue and stays at its head while it is on the wire; the port's transmission-over
 * event removes it, unless a collision was flagged. A collided reception starts a random back-off
 * for the head frame or, after too many attempts, drops it. Queue, attempt count, collision flag
 * and timer belong together, and a link or medium going down resets them all. init must run first,
 * as it sets the port.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"

#include "engine/catalogue/steps/Ethernet.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Pdu.h"
#include "engine/core/Random.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"

#include <iostream>
#include <typeinfo>

namespace Ethernet {

namespace Steps = Catalogue::Ethernet;

CCsmaCdProcess::CCsmaCdProcess(Device::CDevice* device)
    : CPortKeepAliveProcess(device)
{
}

CCsmaCdProcess::~CCsmaCdProcess()
{
    // Cancels the timer, whose callback points at this object, and releases the traffic references
    // of queued frames.
    reset();
}

void CCsmaCdProcess::init()
{
    auto fail = [](const std::string& text) {
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    };
    if (m_higherProcesses.size() != 1)
        fail("Exception in CCsmaCdProcess::init() : higher process count is not equal to 1");
    if (m_lowerProcesses.size() != 1)
        fail("Exception in CCsmaCdProcess::init() : lower process count is not equal to 1");
    // Null when the lower process is not a port; sending then returns false.
    m_port = dynamic_cast<Port::CPort*>(m_lowerProcesses.front());
}

bool CCsmaCdProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!signal || !m_port)
        return false;
    if (!m_port->isProtocolUp()) {
        Traffic::addStep(frame, Steps::CCsmaCdProcess_port_down_out);
        if (frame)
            frame->setDropped(true, signal);
        return false;
    }
    if (m_queue.size() > kQueueLimit)
        return false;
    CEntry entry;
    // The queue keeps its own copy, because the frame may have to be sent again after a collision.
    entry.frame = Traffic::share(signal->clone());
    entry.traffic = frame ? frame->getUserTraffic() : nullptr;
    // Remembers whether a reference was really taken, so that popFront releases only those.
    if (Simulation::CSimulation* simulation = Simulation::getSimulation())
        entry.counted = simulation->addReference(entry.traffic);
    m_queue.push_back(std::move(entry));
    // A queue of one means this frame is the head. With more, an older frame is still being sent
    // or waiting and must go first.
    if (m_port->isReadyToSend() && !m_backOffTimer.isPending() && m_queue.size() == 1) {
        m_attemptCount = 1;
        return m_port->sendShared(m_queue.front().frame, frame);
    }
    Traffic::addStep(frame, Steps::CCsmaCdProcess_buffer_frame);
    if (frame)
        frame->setBuffered(true, signal);
    // False here means the frame is waiting in the queue, not that it is lost.
    return false;
}

bool CCsmaCdProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    const bool jam = signal && typeid(*signal) == typeid(CJamSignal);
    if (jam || (frame && (frame->isCollision() || frame->isCollided()))) {
        Traffic::addStep(frame, Steps::CCsmaCdProcess_receive_collided_frame);
        if (frame)
            frame->setDropped(true);
        // With nothing queued there is nothing to send again, so the collision needs no back-off.
        if (m_queue.empty())
            return true;
        if (m_attemptCount <= kMaxAttempts) {
            Traffic::addStep(frame, Steps::CCsmaCdProcess_back_off);
            startBackOff();
            return true;
        }
        Traffic::addStep(frame, Steps::CCsmaCdProcess_drop_frame_from_buffer);
        // The next frame at the head starts its own count of attempts.
        m_attemptCount = 0;
        popFront();
        return false;
    }
    if (!Util::typeCast<CEthernetHeader>(signal))
        return true;
    if (m_port && m_port->isProtocolUp()) {
        if (m_higherProcesses.empty())
            return false;
        return m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
    }
    Traffic::addStep(frame, Steps::CCsmaCdProcess_port_down_in);
    if (frame)
        frame->setDropped(true);
    return false;
}

// Spreads the draw over 2^attempt steps: attempt 3 and draw 20000 give 160000 / 32768, so 4. The
// shift comes before the division, which would otherwise turn every draw below 32768 into 0.
std::uint64_t CCsmaCdProcess::backOffDelay(std::uint32_t attempt, int draw)
{
    const std::uint64_t r = static_cast<std::uint64_t>(draw < 0 ? 0 : draw);
    // 2^n overflows nothing below 48 attempts; the count stops at 17 anyway.
    return (r << std::min<std::uint32_t>(attempt, 47)) / 32768;
}

void CCsmaCdProcess::startBackOff()
{
    // Counted before the delay is drawn, so the first collision of a frame already uses attempt 2,
    // and each further one doubles the range.
    ++m_attemptCount;
    const std::uint64_t delay = backOffDelay(m_attemptCount, Util::random());
    // Another collision during a back-off replaces the running timer, so only one resend is
    // pending.
    m_backOffTimer.cancel();
    m_backOffTimer.start(
        new CTimer<CCsmaCdProcess>(static_cast<std::int64_t>(delay), this, &CCsmaCdProcess::onBackOffTimer, true));
}

void CCsmaCdProcess::onBackOffTimer()
{
    // If the port is busy now, nothing is sent, and the next transmission-over or reception-over
    // event tries again.
    if (!m_queue.empty())
        sendNextFrame();
}

bool CCsmaCdProcess::sendNextFrame()
{
    if (!m_port || !m_port->isReadyToSend() || m_queue.empty() || m_backOffTimer.isPending())
        return false;
    // A frame that comes to the head fresh is on its first transmission, as one sent at once is.
    if (m_attemptCount == 0)
        m_attemptCount = 1;
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    Traffic::CFrameInstance* instance = nullptr;
    const CEntry& front = m_queue.front();
    // Each transmission gets a frame instance of its own, so a resend is recorded as a separate
    // event. Frames without user traffic go out unrecorded.
    if (front.traffic) {
        instance = new Traffic::CFrameInstance(front.traffic, getDevice(), nullptr, nullptr, nullptr, nullptr, 0,
            Traffic::isRecordingFrames());
        if (simulation)
            simulation->registerFrameInstance(instance);
        Traffic::addStep(instance, Steps::CCsmaCdProcess_send_frame);
    }
    const bool sent = m_port->sendShared(front.frame, instance);
    if (instance) {
        if (simulation) {
            // The event is added before the instance is given up; without a simulation it is
            // deleted here.
            simulation->addEvent(instance);
            simulation->deleteFrameInstance(instance);
        } else {
            delete instance;
        }
    }
    return sent;
}

void CCsmaCdProcess::popFront()
{
    if (m_queue.empty())
        return;
    CEntry entry = std::move(m_queue.front());
    m_queue.pop_front();
    if (entry.counted) {
        if (Simulation::CSimulation* simulation = Simulation::getSimulation())
            simulation->releaseReference(entry.traffic);
    }
}

void CCsmaCdProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = Util::typeCast<Port::CPortEvent>(event);
    if (!portEvent || !m_port || portEvent->getPort() != m_port)
        return;
    switch (portEvent->getKind()) {
    case Port::eTransmissionOver:
        // After a collision the head frame stays queued and keeps its attempt count for the
        // resend. The flag is cleared below so that it covers one transmission only.
        if (!m_collision) {
            popFront();
            m_attemptCount = 0;
        }
        m_collision = false;
        // A back-off that ran out while the collided frame was still going out found the port busy: the
        // resend is due now. While the back-off still runs, or a frame arrives, this sends nothing.
        if (!m_queue.empty())
            sendNextFrame();
        break;
    case Port::eReceptionOver:
        if (!m_queue.empty())
            sendNextFrame();
        break;
    case Port::eMediumUp:
        // With keep-alive on, the protocol comes up only if both ends of the link match; with it
        // off, no check is made.
        m_port->setProtocolUp(isKeepAliveEnabled() ? isLinkCompatible() : true);
        break;
    case Port::eLinkDown:
    case Port::eMediumDown:
        reset();
        break;
    default:
        break;
    }
}

void CCsmaCdProcess::reset()
{
    m_backOffTimer.cancel();
    m_collision = false;
    m_attemptCount = 0;
    // Emptied through popFront, not cleared at once, so that each counted traffic reference is
    // released.
    while (!m_queue.empty())
        popFront();
}

void CCsmaCdProcess::setKeepAliveEnabled(bool enabled)
{
    CPortKeepAliveProcess::setKeepAliveEnabled(enabled);
    if (m_port)
        m_port->setLinkUp(enabled);
}

void CCsmaCdProcess::setCollisionDetected()
{
    // Has to be set before the port reports the end of the transmission, or the collided frame
    // leaves the queue as if it had been delivered.
    m_collision = true;
}

bool CCsmaCdProcess::isLinkCompatible() const
{
    if (!m_port)
        return false;
    auto* cable = dynamic_cast<Link::CCable*>(m_port->getLink());
    if (!cable)
        return false;
    const Port::CPort* other = cable->getOtherPort(m_port);
    if (!other || !other->getPower() || !other->getDevice() || !other->getDevice()->isPowered())
        return false;
    if (m_port->isCopperEthernet()) {
        auto* copper = dynamic_cast<Link::CCopper*>(cable);
        if (!copper || !copper->hasCorrectWiring())
            return false;
    }
    // Both have to agree: full duplex against half duplex fails even at equal bandwidth.
    return m_port->getBandwidth() == other->getBandwidth() && m_port->isFullDuplex() == other->isFullDuplex();
}

} // namespace Ethernet
