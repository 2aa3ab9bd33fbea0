#include "engine/ports/Link.h"

#include "engine/core/Param.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/FrameHops.h"
#include "engine/ports/Port.h"

#include <cmath>
#include <limits>

namespace Link {

// One half of a frame in flight toward one end. A begin half owns the copy until the far port takes it, and
// the far device's frame instance until it is handed on or back.
struct CCable::CDelivery
{
    CDelivery(bool isBegin, Port::CPort* from, Port::CPort* to, std::shared_ptr<Traffic::CSignal> signal,
        Traffic::CFrameInstance* frame)
        : begin(isBegin)
        , param(from, to, signal.get(), frame, 0)
        , copy(std::move(signal))
    {
    }

    bool begin;
    Param::CCableParam param;
    std::shared_ptr<Traffic::CSignal> copy; // the sender may share it
    CTimerHandle timer;
};

namespace {

// Deletes the copy and hands the frame instance of a delivery that will not arrive back.
void discard(std::shared_ptr<Traffic::CSignal>& copy, bool begin, Traffic::CFrameInstance* frame)
{
    copy.reset();
    if (begin)
        Port::Hops::handBack(frame);
}

} // namespace

CCable::CCable(double length)
{
    setLength(length);
}

CCable::~CCable()
{
    Simulation::CEngineLock lock;
    cancelPendingTimers();
    for (Port::CPort** end : { &m_endA, &m_endB }) {
        Port::CPort* port = std::exchange(*end, nullptr);
        if (port && port->getLink() == this)
            port->setLink(nullptr, true);
    }
}

void CCable::setLength(double metres)
{
    m_length = metres;
    recomputeDelay();
}

void CCable::setSpeed(std::uint32_t metresPerSecond)
{
    m_speed = metresPerSecond;
    recomputeDelay();
}

void CCable::recomputeDelay()
{
    // A zero speed, a negative or non-numeric length, or a delay past the range gives no usable value.
    const double delay = m_speed ? m_length * 1000.0 / static_cast<double>(m_speed) : 0.0;
    if (!(delay > 0.0))
        m_delay = 0;
    else if (delay >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        m_delay = std::numeric_limits<std::int32_t>::max();
    else
        m_delay = static_cast<std::int32_t>(std::trunc(delay));
}

bool CCable::attach(Port::CPort*& end, Port::CPort* port)
{
    Port::CPort*& other = &end == &m_endA ? m_endB : m_endA;
    if (port == other)
        return false;
    if (Port::CPort* previous = end) {
        dropDeliveries(previous);
        end = nullptr;
        endDetached(previous);
        if (previous->getLink() == this)
            previous->setLink(nullptr, true);
    }
    // A port belongs to one link at a time: leaving its previous one keeps that link from pointing at it
    // later.
    if (Link::CLink* previousLink = port->getLink(); previousLink && previousLink != this)
        previousLink->detachPort(port);
    end = port;
    port->setLink(this, true);
    if (other)
        other->updateStatus();
    return true;
}

bool CCable::setFromPort(Port::CPort* port)
{
    if (!port || !isPortAccepted(port))
        return false;
    Simulation::CEngineLock lock;
    return attach(m_endA, port);
}

bool CCable::setToPort(Port::CPort* port)
{
    if (!port || !m_endA)
        return false;
    if (m_endA->getDevice() && port->getDevice() == m_endA->getDevice())
        return false;
    if (!isPortAccepted(port))
        return false;
    Simulation::CEngineLock lock;
    return attach(m_endB, port);
}

bool CCable::connectPorts(Port::CPort* a, Port::CPort* b)
{
    return setFromPort(a) && setToPort(b);
}

Port::CPort* CCable::getOtherPort(const Port::CPort* port) const
{
    return port == m_endA ? m_endB : m_endA;
}

namespace {

// The far end of a cable from one of its ends, or null.
Port::CPort* peerOf(const Port::CPort* port, Port::CPort* endA, Port::CPort* endB)
{
    Port::CPort* peer = port == endA ? endB : port == endB ? endA : nullptr;
    return peer == port ? nullptr : peer;
}

} // namespace

std::vector<Port::CPort*> CCable::getPeerPorts(const Port::CPort* port) const
{
    Port::CPort* peer = peerOf(port, m_endA, m_endB);
    if (!peer)
        return {};
    return { peer };
}

void CCable::beginTransmit(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance*)
{
    Port::CPort* to = peerOf(from, m_endA, m_endB);
    if (!to || !signal)
        return;
    schedule(true, from, to, Traffic::share(signal->clone()), nullptr, 0);
}

void CCable::transmit(
    Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame, std::int64_t delay)
{
    if (signal)
        transmitShared(from, Traffic::share(signal->clone()), frame, delay);
}

void CCable::transmitShared(Port::CPort* from, const std::shared_ptr<Traffic::CSignal>& copy,
    Traffic::CFrameInstance* frame, std::int64_t delay)
{
    // Every frame passes here: the far end without a list.
    Port::CPort* to = peerOf(from, m_endA, m_endB);
    if (!to || !copy)
        return;
    Traffic::CFrameInstance* next = nullptr;
    if (frame)
        next = Port::Hops::createNextHop(frame, from->getDevice(), to, copy.get(), delay + m_delay);
    schedule(true, from, to, copy, next, m_delay);
}

void CCable::endTransmit(Port::CPort* from, Traffic::CSignal*, Traffic::CFrameInstance*)
{
    Port::CPort* to = peerOf(from, m_endA, m_endB);
    if (!to)
        return;
    // The end half carries nothing: the far port passes up what it has kept since the begin half.
    schedule(false, from, to, nullptr, nullptr, m_delay);
}

void CCable::deliverToPeer(Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame)
{
    const std::vector<Port::CPort*> peers = getPeerPorts(from);
    if (peers.empty())
        return;
    Port::CPort* to = peers.front();
    if (to->getHigherProcessCount() > 0)
        to->getHigherProcessAt(0)->processReceive(signal, to, nullptr, to, frame);
}

void CCable::collideAtPeer(Port::CPort* from, int value)
{
    const std::vector<Port::CPort*> peers = getPeerPorts(from);
    if (!peers.empty())
        peers.front()->collideFrame(value);
}

void CCable::schedule(bool begin, Port::CPort* from, Port::CPort* to, std::shared_ptr<Traffic::CSignal> copy,
    Traffic::CFrameInstance* frame, std::int64_t delay)
{
    // Kept in its list node, which never moves: the timer only borrows it.
    CDelivery* delivery = &m_deliveries.emplace_back(begin, from, to, std::move(copy), frame);
    auto* timer
        = new CTimer<CCable, CDelivery>(delay, this, &CCable::onDeliveryTimer, borrowedData(delivery));
    if (!delivery->timer.start(timer)) {
        // No scheduler runs to deliver it.
        discard(delivery->copy, begin, frame);
        m_deliveries.pop_back();
    }
}

void CCable::onDeliveryTimer(CDelivery* delivery)
{
    // Out of the list before it is handed on (the receiver may send, or drop this cable's deliveries), kept
    // alive in a list of its own until the receiver is done with its parameters.
    decltype(m_deliveries) fired;
    for (auto it = m_deliveries.begin(); it != m_deliveries.end(); ++it) {
        if (&*it == delivery) {
            fired.splice(fired.begin(), m_deliveries, it);
            break;
        }
    }
    if (fired.empty())
        return;
    CDelivery& done = fired.front();
    Port::CPort* to = done.param.getReceivingPort();
    if (done.begin)
        to->beginReceive(std::move(done.copy), done.param.getFrameInstance(), &done.param);
    else
        to->endReceive(&done.param);
}

void CCable::dropDeliveries(const Port::CPort* port)
{
    for (auto it = m_deliveries.begin(); it != m_deliveries.end();) {
        CDelivery& delivery = *it;
        if (port && delivery.param.getSendingPort() != port && delivery.param.getReceivingPort() != port) {
            ++it;
            continue;
        }
        delivery.timer.cancel();
        discard(delivery.copy, delivery.begin, delivery.param.getFrameInstance());
        it = m_deliveries.erase(it);
    }
}

void CCable::cancelPendingTimers()
{
    dropDeliveries(nullptr);
}

void CCable::detachPort(Port::CPort* port)
{
    if (!port || (port != m_endA && port != m_endB))
        return;
    Simulation::CEngineLock lock;
    dropDeliveries(port);
    Port::CPort* other = port == m_endA ? m_endB : m_endA;
    (port == m_endA ? m_endA : m_endB) = nullptr;
    endDetached(port);
    if (other && other->getLink() == this)
        other->updateStatus();
}

CCopper::CCopper(int copperType, double length)
    : CCable(length)
    , m_copperType(copperType)
{
}

bool CCopper::isPortAccepted(const Port::CPort* port) const
{
    if (!port)
        return false;
    const int type = port->getType();
    return Port::isCopperEthernetType(type) || type == Port::eConsole || type == Port::eAux
        || type == Port::eRs232;
}

bool CCopper::hasCorrectWiring() const
{
    const Port::CPort* a = getFromPort();
    const Port::CPort* b = getToPort();
    if (!a || !b)
        return false;
    return a->getWiringClass() == b->getWiringClass() ? isCrossOver() : isStraightThrough();
}

CFiber::CFiber(double length)
    : CCable(length)
{
}

bool CFiber::isPortAccepted(const Port::CPort* port) const
{
    return port && Port::isFiberEthernetType(port->getType());
}

CSerial::CSerial(double length)
    : CCable(length)
{
}

bool CSerial::isPortAccepted(const Port::CPort* port) const
{
    return port && Port::isSerialType(port->getType());
}

void CSerial::setDcePort(Port::CPort* port)
{
    if (port && port != getFromPort() && port != getToPort())
        return;
    Simulation::CEngineLock lock;
    m_dcePort = port;
    if (port)
        port->updateStatus();
}

void CSerial::endDetached(Port::CPort* port)
{
    if (port == m_dcePort)
        m_dcePort = nullptr;
}

CPhoneLine::CPhoneLine(double length)
    : CCable(length)
{
}

bool CPhoneLine::isPortAccepted(const Port::CPort* port) const
{
    return port && port->getType() == Port::eModem;
}

CCoaxialLine::CCoaxialLine(double length)
    : CCable(length)
{
}

bool CCoaxialLine::isPortAccepted(const Port::CPort* port) const
{
    return port && port->getType() == Port::eCopperCoaxial;
}

} // namespace Link
