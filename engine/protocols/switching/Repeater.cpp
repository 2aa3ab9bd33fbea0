/*
 * Relays signals between the ports of repeating devices. CRepeaterProcess copies what arrives on
 * one port to the lower processes of the other linked ports, but first shows a CHubSignal to the
 * CLoopBreaker above it, whose answer decides whether the probe travels on. CLoopBreaker sends its
 * probes down through the repeater and cuts a ring by taking power from a port. On a hub,
 * overlapping frames gather in two lists until a timer answers them with one jam.
 * CForwardingProcess copies signals without loop check or collisions. init must run after the
 * processes are connected, since repeater and loop breaker find each other there.
 */
#include "engine/protocols/switching/Repeater.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Repeating.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Simulation.h"
#include "engine/devices/Device.h"
#include "engine/ports/FrameHops.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"

#include <iostream>
#include <utility>

namespace Repeating {

namespace Steps = Catalogue::Repeating;

namespace {

[[noreturn]] void fail(const std::string& text)
{
    std::cerr << text << '\n';
    throw Util::CEngineException(text);
}

QString deviceTypeText(const Device::CDevice* device)
{
    return device ? device->getTranslatedTypeName() : QString();
}

QString portName(const Port::CPort* port)
{
    return port ? QString::fromStdString(port->getName()) : QString();
}

} // namespace

CRepeaterProcess::CRepeaterProcess(Device::CDevice* device)
    : CProcess(device)
{
}

// The timer goes first, since a later firing would call onJamTimer on a destroyed object. Frames
// taken from the ports and still waiting for a jam are handed back here instead.
CRepeaterProcess::~CRepeaterProcess()
{
    m_jamTimer.cancel();
    for (Traffic::CFrameInstance* collided : m_collided)
        Port::Hops::handBack(collided);
}

// Having no higher process fails just like having two. Both failures throw, so after a normal
// return m_loopBreaker is set.
void CRepeaterProcess::init()
{
    if (m_higherProcesses.size() != 1)
        fail("There is more than one higher process.");
    m_loopBreaker = dynamic_cast<CLoopBreaker*>(m_higherProcesses.front());
    if (!m_loopBreaker)
        fail("The process at location 0 is not a CLoopBreaker");
}

// A null port, or an index without a lower process, gives null, which the callers take as nothing
// to send through.
CProcess* CRepeaterProcess::lowerFor(const Port::CPort* port) const
{
    if (!port)
        return nullptr;
    const int index = port->getIndex();
    if (index < 0 || index >= getLowerProcessCount())
        return nullptr;
    return m_lowerProcesses[static_cast<std::size_t>(index)];
}

bool CRepeaterProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // A probe is judged before it is repeated: when the loop breaker answers false, it must not
    // travel any further from here. Other signals skip this test.
    if (dynamic_cast<CHubSignal*>(signal)) {
        if (m_loopBreaker && !m_loopBreaker->processReceive(signal, port, param, this, frame))
            return false;
    }
    Device::CDevice* device = getDevice();
    bool used = false;
    const int count = device ? device->getPortCount() : 0;
    for (int i = 0; i < count; ++i) {
        Port::CPort* out = device->getPortAt(i);
        // Leaving out the arrival port keeps a signal from being echoed to its sender.
        if (!out || out == port || !out->isLinkUp())
            continue;
        if (CProcess* lower = lowerFor(out)) {
            lower->processSend(signal, port, param, this, frame);
            // One linked port with a lower process is enough to count as forwarded; the result of
            // its processSend is not looked at.
            used = true;
        }
    }
    if (frame) {
        if (used) {
            if (Traffic::CDecision* decision = frame->addNodeDecision(&Steps::CRepeaterProcess_no_loop_forward_packet))
                decision->addReplacement("[[PORT_NAME]]", portName(port))
                    .addReplacement("[[DEVICE_TYPE]]", deviceTypeText(device));
        } else {
            // No other linked port could take the signal. The cast gives null for a signal that is
            // not a PDU.
            frame->setNotForwarded(true, dynamic_cast<Traffic::CPdu*>(signal));
            const auto& step = Steps::CRepeaterProcess_no_loop_not_forward_packet;
            if (Traffic::CDecision* decision = frame->addNodeDecision(&step))
                decision->addReplacement("[[DEVICE_TYPE]]", deviceTypeText(device));
        }
    }
    return used;
}

bool CRepeaterProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    CProcess* lower = lowerFor(port);
    // The lower process gets no frame: the outcome is recorded on the frame below, once it is
    // known whether the signal left.
    const bool sent = lower && lower->processSend(signal, port, param, this, nullptr);
    if (frame) {
        if (sent) {
            if (Traffic::CDecision* decision = frame->addNodeDecision(&Steps::CRepeaterProcess_packet_got_out_of_port))
                decision->addReplacement("[[DEVICE_TYPE]]", deviceTypeText(getDevice()))
                    .addReplacement("[[PORT_NAME]]", portName(port));
        } else {
            if (Traffic::CDecision* decision = frame->addNodeDecision(&Steps::CRepeaterProcess_drop_packet))
                decision->addReplacement("[[DEVICE_TYPE]]", deviceTypeText(getDevice()))
                    .addReplacement("[[PORT_NAME]]", portName(port));
            frame->setDropped(true, dynamic_cast<Traffic::CPdu*>(signal));
        }
    }
    return sent;
}

void CRepeaterProcess::checkCollision(
    Traffic::CSignal*, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    detectCollision(port, frame);
}

// Works in two passes: the first only decides whether there is a collision, the second collects
// the frames involved and arms the jam. Devices other than hubs, and calls without a frame, report
// no collision.
bool CRepeaterProcess::detectCollision(Port::CPort* port, Traffic::CFrameInstance* frame)
{
    Device::CDevice* device = getDevice();
    if (!device || device->getDeviceType() != Device::eHub || !frame || !port)
        return true;
    const int count = device->getPortCount();
    // A list that is not empty means a jam is still due, so a frame arriving before it joins that
    // collision even if no other port is receiving now.
    bool collision = !m_collisionList.empty();
    for (int i = 0; i < count && !collision; ++i) {
        Port::CPort* other = device->getPortAt(i);
        if (other && other != port && other->isLinkUp() && other->isReceiving() && other->getReceivingStep())
            collision = true;
    }
    // The mark is set even when no other port is receiving and the method goes on to return true.
    if (port->isSending())
        frame->setCollided(true);
    if (!collision)
        return true;
    Simulation::CScheduler* scheduler = Simulation::CScheduler::currentScheduler();
    const std::uint64_t now = scheduler ? scheduler->currentTime() : 0;
    for (int i = 0; i < count; ++i) {
        Port::CPort* other = device->getPortAt(i);
        if (!other || !other->isLinkUp() || !other->isReceiving())
            continue;
        // A step created at 100 with delay 5 still counts at 104, but no longer at 105, when 100 +
        // 5 <= 105.
        Traffic::CFrameInstance* step = other->getReceivingStep();
        // Only a frame still arriving meets the new one.
        if (!step || step->getCreationTime() + step->getDelay() <= now)
            continue;
        if (Traffic::CFrameInstance* collided = other->takeCollidedFrame())
            m_collided.push_back(collided);
        m_collisionList.push_back(step);
    }
    if (Traffic::CFrameInstance* collided = port->takeCollidedFrame())
        m_collided.push_back(collided);
    m_collisionList.push_back(frame);
    // Frames that collide while the timer is pending join the same lists, so one jam answers them
    // all.
    if (!m_jamTimer.isPending())
        startJamTimer(1);
    return false;
}

void CRepeaterProcess::startJamTimer(std::int64_t delay)
{
    m_jamDelay = delay;
    m_jamTimer.start(new CTimer<CRepeaterProcess>(delay, this, &CRepeaterProcess::onJamTimer, false));
}

// For a collision at time t, the first firing comes at t + 1 with m_jamDelay 1 and rearms with 0;
// the second firing does the work below.
void CRepeaterProcess::onJamTimer()
{
    // The jam leaves from a second, zero-delay firing, after every timer already due now.
    if (m_jamDelay != 0) {
        startJamTimer(0);
        return;
    }
    Simulation::CSimulation* simulation = Simulation::getSimulation();
    // Every collected frame has its pending event committed, but the first is not dropped, because
    // it is the frame the jam is sent with.
    for (std::size_t i = 0; i < m_collisionList.size(); ++i) {
        if (simulation)
            simulation->commitPendingEvent(m_collisionList[i]);
        if (i > 0)
            m_collisionList[i]->setDropped(true);
    }
    Traffic::CFrameInstance* first = m_collisionList.empty() ? nullptr : m_collisionList.front();
    Ethernet::CJamSignal jam;
    Device::CDevice* device = getDevice();
    const int count = device ? device->getPortCount() : 0;
    for (int i = 0; i < count; ++i) {
        Port::CPort* out = device->getPortAt(i);
        if (!out || !out->isLinkUp())
            continue;
        // Calls the lower process directly, since this class's own processSend would pass null in
        // place of the frame.
        if (CProcess* lower = lowerFor(out))
            lower->processSend(&jam, out, nullptr, this, first);
    }
    // Empties the list that detectCollision reads as a collision in progress; otherwise the next
    // frame would count as collided.
    m_collisionList.clear();
    // The collided frames were recorded with the jam; the ports gave them up.
    for (Traffic::CFrameInstance* collided : std::exchange(m_collided, {}))
        Port::Hops::handBack(collided);
}

CLoopBreaker::CLoopBreaker(Device::CDevice* device)
    : CProcess(device)
{
}

void CLoopBreaker::init()
{
    if (m_lowerProcesses.size() != 1)
        fail("There is more than one lower process.");
    m_repeater = dynamic_cast<CRepeaterProcess*>(m_lowerProcesses.front());
    if (!m_repeater)
        fail("The process at location 0 is not a CRepeaterProcess");
}

// Going through the repeater's processSend sends the probe out of this one port only. The port
// also travels in the signal as its origin, to be compared when the probe returns. Before init
// nothing is sent.
void CLoopBreaker::probe(Port::CPort* port, std::uint8_t reprobe)
{
    if (!m_repeater)
        return;
    CHubSignal signal(getDevice(), port, reprobe);
    m_repeater->processSend(&signal, port, nullptr, this, nullptr);
}

// True lets the repeater pass the signal on: for signals that are not probes, and for another
// device's probe with reprobe 0, which has to travel round a ring to get back to its origin.
bool CLoopBreaker::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance*)
{
    auto* probeSignal = dynamic_cast<CHubSignal*>(signal);
    if (!probeSignal)
        return true;
    Device::CDevice* device = getDevice();
    if (probeSignal->getOriginDevice() != device) {
        if (probeSignal->getReprobe() == 0)
            return true;
        // Another device's probe with a reprobe other than 0 makes this device test its own ports
        // again: those without power get it back, the others send a fresh probe. The incoming
        // probe ends here.
        const int count = device ? device->getPortCount() : 0;
        for (int i = 0; i < count; ++i) {
            Port::CPort* each = device->getPortAt(i);
            if (!each)
                continue;
            if (!each->getPower())
                each->setPower(true);
            else
                probe(each, 1);
        }
        return false;
    }
    // Our own probe came back: through another port it closed a ring.
    if (port != probeSignal->getOriginPort() && probeSignal->getOriginPort())
        probeSignal->getOriginPort()->setPower(false);
    // An own probe ends here in either case. One that returns through the port it left from proves
    // no ring, so no port loses power.
    return false;
}

void CLoopBreaker::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || !portEvent->getPort())
        return;
    Port::CPort* port = portEvent->getPort();
    if (portEvent->getKind() == Port::eLinkUp) {
        probe(port, 0);
    } else if (portEvent->getKind() == Port::eLinkDown) {
        // The port lost its link while switched off: with no cable there is no ring left to cut,
        // so it gets its power back. A port without power that still has a link stays off.
        if (!port->getPower() && !port->getLink()) {
            port->setPower(true);
        } else if (port->getPower()) {
            // A powered port going down may have opened the ring, so ports switched off earlier
            // are tried again. If their link comes up, the eLinkUp branch probes them and can cut
            // a remaining ring anew.
            Device::CDevice* device = getDevice();
            const int count = device ? device->getPortCount() : 0;
            for (int i = 0; i < count; ++i) {
                Port::CPort* other = device->getPortAt(i);
                if (other && other != port && !other->getPower())
                    other->setPower(true);
            }
        }
    }
}

CForwardingProcess::CForwardingProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CProcess* CForwardingProcess::lowerFor(const Port::CPort* port) const
{
    if (!port)
        return nullptr;
    const int index = port->getIndex();
    if (index < 0 || index >= getLowerProcessCount())
        return nullptr;
    return m_lowerProcesses[static_cast<std::size_t>(index)];
}

// Unlike the repeater, it records no step on the frame and gives no sign when no port could take
// the signal.
bool CForwardingProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    Device::CDevice* device = getDevice();
    const int count = device ? device->getPortCount() : 0;
    for (int i = 0; i < count; ++i) {
        Port::CPort* out = device->getPortAt(i);
        if (!out || out == port || !out->isLinkUp())
            continue;
        if (CProcess* lower = lowerFor(out))
            lower->processSend(signal, out, param, this, frame);
    }
    return true;
}

// False when the port has no lower process or that process fails to send. The caller's frame is
// not passed down.
bool CForwardingProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    CProcess* lower = lowerFor(port);
    return lower && lower->processSend(signal, port, param, this, nullptr);
}

} // namespace Repeating
