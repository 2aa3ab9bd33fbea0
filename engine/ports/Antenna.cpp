/*
 * Models the shared wireless medium: which antennas hear each other, which are associated, and how
 * signals reach them. Joining a network or moving stores the position, recomputes the in-range
 * lists and then lets the port re-evaluate itself. Hosts do the range computation and write both
 * sides of it, while an access point makes the hosts redo theirs. One recursive lock guards the
 * lists of all antennas and is taken after the engine lock where both are needed. Sending copies
 * the receiver list under that lock and delivers after releasing it.
 */
#include "engine/ports/Antenna.h"

#include "engine/core/Param.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/FrameHops.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortServices.h"
#include "engine/ports/WirelessEvent.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Link {
namespace {

constexpr int kWirelessConnectionType = 8109;

using CMediumGuard = std::lock_guard<std::recursive_mutex>;

bool contains(const std::vector<CAntenna*>& list, const CAntenna* antenna)
{
    return std::find(list.begin(), list.end(), antenna) != list.end();
}

Device::CDevice* deviceOf(const CAntenna* antenna)
{
    return antenna && antenna->getPort() ? antenna->getPort()->getDevice() : nullptr;
}

// An antenna without a port or device counts as down, so callers need no null check of their own.
bool isUp(const CAntenna* antenna)
{
    const Device::CDevice* device = deviceOf(antenna);
    return device && device->isPowerOn() && antenna->getPort()->isLinkUp();
}

// Any signal that is not a wireless frame counts as non-data and therefore goes to everyone in
// range.
bool isDataFrame(const Traffic::CSignal* signal)
{
    const auto* frame = dynamic_cast<const Port::CWirelessFrame*>(signal);
    return frame && frame->isDataFrame();
}

} // namespace

std::recursive_mutex& CAntenna::mediumLock()
{
    static std::recursive_mutex lock;
    return lock;
}

CAntenna::CAntenna(Port::CPort* port)
    : m_port(port)
{
}

CAntenna::~CAntenna()
{
    leaveNetwork();
}

// Returns a copy, empty when there is no network. The callers hold the medium lock, which guards
// m_network.
std::vector<CAntenna*> CAntenna::networkAntennas() const
{
    std::vector<CAntenna*> antennas;
    if (!m_network)
        return antennas;
    const unsigned int count = m_network->getNumberOfAntennas();
    antennas.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        antennas.push_back(m_network->getAntennaAt(i));
    return antennas;
}

// A null network only takes the antenna out of its present one and stores the position.
void CAntenna::joinNetwork(CNetwork* network, const CPoint3D& position)
{
    Simulation::CEngineLock engine;
    if (m_network != network)
        leaveNetwork();
    if (network) {
        {
            CMediumGuard medium(mediumLock());
            m_network = network;
        }
        network->addAntenna(this);
        network->addLink(this);
    }
    // Must come last: hosts find an access point by walking the network's list, so an antenna not
    // yet listed there would not be heard.
    setPosition(position);
}

void CAntenna::leaveNetwork()
{
    Simulation::CEngineLock engine;
    CNetwork* network = nullptr;
    {
        CMediumGuard medium(mediumLock());
        // Every antenna of the medium forgets this one, also those whose port is down and that kept their
        // association list: none of them may reach this antenna after it is gone.
        for (CAntenna* other : networkAntennas()) {
            if (other == this)
                continue;
            // Drops only the other side's entry; this antenna's own list is cleared as a whole
            // below.
            if (other->isAssociated(this))
                other->removeAssociation(this);
            std::erase(other->m_inRange, this);
        }
        // The connections must be reported before the list is cleared, since it is the only record
        // of them here.
        for (CAntenna* other : m_associations)
            drawConnection(other, false);
        m_associations.clear();
        m_inRange.clear();
        // Cleared only now because networkAntennas needs it above. A second call, as when the
        // destructor follows detachPort, finds a null network and empty lists and does nothing.
        network = std::exchange(m_network, nullptr);
    }
    if (network) {
        network->removeAntenna(this);
        network->removeLink(this);
    }
}

void CAntenna::transmit(
    Port::CPort* from, Traffic::CSignal* signal, Traffic::CFrameInstance* frame, std::int64_t delay)
{
    if (!signal)
        return;
    std::vector<CAntenna*> receivers;
    {
        // A snapshot: a receiver's port may change the lists while it takes the frame.
        CMediumGuard medium(mediumLock());
        // A data frame reaches associated antennas only; other signals also reach antennas that
        // are merely in range, so they can pass before an association exists.
        receivers = isDataFrame(signal) ? m_associations : m_inRange;
    }
    Device::CDevice* sender = from ? from->getDevice() : deviceOf(this);
    for (CAntenna* receiver : receivers) {
        Port::CPort* port = receiver->getPort();
        if (!port)
            continue;
        // Each receiver gets its own clone and its own hop, whose delay includes the distance to
        // that receiver. Without a frame instance the hop stays null and only the clone is
        // delivered.
        Traffic::CSignal* copy = signal->clone();
        Traffic::CFrameInstance* next = nullptr;
        if (frame)
            next = Port::Hops::createNextHop(frame, sender, port, copy, delay + getDelayTo(receiver));
        Param::CAntennaParam param(this, port, copy, next, 0);
        port->beginReceive(copy, next, &param);
    }
}

// Uses the in-range list whatever the signal was, and relies on isReceiving to skip ports that
// took nothing. Unlike transmit, it passes on the caller's signal and frame, not copies.
void CAntenna::endTransmit(Port::CPort*, Traffic::CSignal* signal, Traffic::CFrameInstance* frame)
{
    std::vector<CAntenna*> receivers;
    {
        CMediumGuard medium(mediumLock());
        receivers = m_inRange;
    }
    for (CAntenna* receiver : receivers) {
        Port::CPort* port = receiver->getPort();
        if (!port || !port->isReceiving())
            continue;
        Param::CAntennaParam param(this, port, signal, frame, 0);
        port->endReceive(&param);
    }
}

// Reaches associated antennas only; one that is just in range is not told of the collision.
void CAntenna::collideAtPeer(Port::CPort*, int value)
{
    std::vector<CAntenna*> receivers;
    {
        CMediumGuard medium(mediumLock());
        receivers = m_associations;
    }
    for (CAntenna* receiver : receivers) {
        if (Port::CPort* port = receiver->getPort())
            port->collideFrame(value);
    }
}

std::vector<Port::CPort*> CAntenna::getPeerPorts(const Port::CPort*) const
{
    CMediumGuard medium(mediumLock());
    std::vector<Port::CPort*> ports;
    for (const CAntenna* other : m_associations) {
        if (other->getPort())
            ports.push_back(other->getPort());
    }
    return ports;
}

// The antenna's own port is not looked at, and an empty in-range list counts as idle.
bool CAntenna::isMediumIdle(const Port::CPort*) const
{
    CMediumGuard medium(mediumLock());
    for (const CAntenna* other : m_inRange) {
        const Port::CPort* port = other->getPort();
        if (port && (port->isSending() || port->isReceiving()))
            return false;
    }
    return true;
}

void CAntenna::detachPort(Port::CPort* port)
{
    if (port != m_port)
        return;
    // Has to run while m_port is still set, because reporting the ended connections looks up this
    // antenna's device through it.
    leaveNetwork();
    m_port = nullptr;
}

void CAntenna::setPosition(const CPoint3D& position)
{
    Simulation::CEngineLock engine;
    {
        CMediumGuard medium(mediumLock());
        m_position = position;
    }
    // The coverage comes before updateStatus so that the port judges its state by the new lists.
    // The medium lock is free again by then, but the engine lock is held throughout.
    updateCoverage();
    if (m_port)
        m_port->updateStatus();
}

CPoint3D CAntenna::getPosition() const
{
    CMediumGuard medium(mediumLock());
    return m_position;
}

// A null antenna gives 0, the same as one at the same spot. Points (0, 0, 0) and (3, 4, 0) are 5
// apart.
double CAntenna::getDistanceTo(const CAntenna* other) const
{
    if (!other)
        return 0.0;
    const CPoint3D a = getPosition();
    const CPoint3D b = other->getPosition();
    const double dx = a.getX() - b.getX();
    const double dy = a.getY() - b.getY();
    const double dz = a.getZ() - b.getZ();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

std::int64_t CAntenna::getDelayTo(const CAntenna* other) const
{
    // The cast drops the fraction: 300 m gives 0.001 and so 0 ms, while 450000 m gives 1.5 and so
    // 1 ms.
    return static_cast<std::int64_t>(getDistanceTo(other) * 1000.0 / m_speed);
}

void CAntenna::updateCoverage()
{
    // The engine lock first, then the medium's (the stated order), so that a recomputation started from the
    // GUI thread never meets one of the scheduler thread half way.
    Simulation::CEngineLock engine;
    CMediumGuard medium(mediumLock());
    // An access point takes this branch even when it is down: the hosts then skip it through isUp,
    // so it is not added back to their lists or its own.
    if (m_port && m_port->isAccessPointWireless())
        updateAccessPointCoverage();
    else if (isUp(this))
        updateHostCoverage();
    else
        leaveCoverage();
}

// Empties the list and lets every wireless host of the network recompute. The recursion ends
// there, since the host branches never call updateCoverage themselves.
void CAntenna::updateAccessPointCoverage()
{
    m_inRange.clear();
    for (CAntenna* other : networkAntennas()) {
        if (other != this && other->getPort() && other->getPort()->isHostWireless())
            other->updateCoverage(); // adds this antenna back when it still hears it
    }
    // Ends, on both sides, associations with antennas that did not come back into range. The index
    // stays put after a removal because the next entry moves into its place: with A, B, C and B
    // gone, C is tested at index 1.
    for (std::size_t i = 0; i < m_associations.size();) {
        if (!contains(m_inRange, m_associations[i]))
            removeAssociationAt(static_cast<int>(i));
        else
            ++i;
    }
}

void CAntenna::updateHostCoverage()
{
    std::vector<CAntenna*> heard;
    for (CAntenna* other : networkAntennas()) {
        // Hosts hear only access points that are up, never other hosts.
        if (other == this || !other->getPort() || !other->getPort()->isAccessPointWireless() || !isUp(other))
            continue;
        // Strictly above 0, so an omnidirectional antenna with range 100 does not hear one at
        // exactly 100.
        if (getSignalStrength(other) > 0.0)
            heard.push_back(other);
    }
    // An access point this host no longer hears must not keep hearing it either.
    for (CAntenna* other : std::vector<CAntenna*>(m_inRange)) {
        if (!contains(heard, other))
            other->removeInRange(this);
    }
    // Rebuilt from scratch on this side; on the other side addInRange ignores a host it already
    // lists.
    m_inRange.clear();
    for (CAntenna* other : heard) {
        addInRange(other);
        other->addInRange(this);
    }

    // The device is told when the host has no association but hears an access point, or when it
    // has just lost its association. An unassociated host is told again at each recomputation; one
    // still in range of its access point stays silent.
    bool tell = false;
    if (m_associations.empty()) {
        tell = !m_inRange.empty();
    } else if (!contains(m_inRange, m_associations.front())) {
        // Ended before the event is fired, so that handlers already find the lost association
        // gone.
        removeAssociationAt(0);
        tell = true;
    }
    if (!tell)
        return;
    if (Device::CDevice* device = deviceOf(this)) {
        // The event lives only for this call, and its handlers run with both locks held.
        Wireless::CWirelessEvent event(device, 0);
        device->fireEvent(&event);
    }
}

// Erases this antenna from its neighbours' lists, along with their associations to it, but leaves
// its own associations in place. That is why leaveNetwork searches the whole network and not just
// the in-range list.
void CAntenna::leaveCoverage()
{
    for (CAntenna* other : std::vector<CAntenna*>(m_inRange))
        other->removeInRange(this);
    m_inRange.clear();
}

int CAntenna::getAssociationCount() const
{
    CMediumGuard medium(mediumLock());
    return static_cast<int>(m_associations.size());
}

CAntenna* CAntenna::getAssociationAt(int index) const
{
    CMediumGuard medium(mediumLock());
    if (index < 0 || static_cast<std::size_t>(index) >= m_associations.size())
        return nullptr;
    return m_associations[static_cast<std::size_t>(index)];
}

bool CAntenna::isAssociated(const CAntenna* other) const
{
    CMediumGuard medium(mediumLock());
    return contains(m_associations, other);
}

void CAntenna::drawConnection(CAntenna* other, bool connected) const
{
    Port::CWorkspaceNotifier* notifier = Port::workspaceNotifier();
    if (!notifier || notifier->isClosing())
        return;
    if (connected)
        notifier->connection(deviceOf(this), deviceOf(other), kWirelessConnectionType);
    else
        notifier->disconnection(deviceOf(this), deviceOf(other));
}

// Changes this side only; a mutual association takes a call on each antenna. Null, the antenna
// itself and duplicates are ignored, so a connection is reported once per side.
void CAntenna::addAssociation(CAntenna* other)
{
    if (!other || other == this)
        return;
    CMediumGuard medium(mediumLock());
    if (contains(m_associations, other))
        return;
    m_associations.push_back(other);
    drawConnection(other, true);
}

void CAntenna::removeAssociation(CAntenna* other)
{
    CMediumGuard medium(mediumLock());
    if (!contains(m_associations, other))
        return;
    drawConnection(other, false);
    std::erase(m_associations, other);
}

void CAntenna::removeAssociationAt(int index)
{
    CMediumGuard medium(mediumLock());
    if (index < 0 || static_cast<std::size_t>(index) >= m_associations.size())
        return;
    CAntenna* other = m_associations[static_cast<std::size_t>(index)];
    drawConnection(other, false);
    // The one-sided removal, so the two antennas do not call each other back and forth.
    other->removeAssociation(this);
    std::erase(m_associations, other);
}

void CAntenna::removeAllAssociations()
{
    CMediumGuard medium(mediumLock());
    // Ends because each call erases entry 0, and addAssociation keeps the list free of duplicates.
    while (!m_associations.empty())
        removeAssociationAt(0);
}

int CAntenna::getInRangeCount() const
{
    CMediumGuard medium(mediumLock());
    return static_cast<int>(m_inRange.size());
}

CAntenna* CAntenna::getInRangeAt(int index) const
{
    CMediumGuard medium(mediumLock());
    if (index < 0 || static_cast<std::size_t>(index) >= m_inRange.size())
        return nullptr;
    return m_inRange[static_cast<std::size_t>(index)];
}

bool CAntenna::isInRange(const CAntenna* other) const
{
    CMediumGuard medium(mediumLock());
    return contains(m_inRange, other);
}

void CAntenna::addInRange(CAntenna* other)
{
    if (!other || other == this)
        return;
    CMediumGuard medium(mediumLock());
    if (!contains(m_inRange, other))
        m_inRange.push_back(other);
}

void CAntenna::removeInRange(CAntenna* other)
{
    CMediumGuard medium(mediumLock());
    std::erase(m_inRange, other);
    // Keeps the rule that an association does not outlast the range. The other antenna's lists are
    // untouched, so callers see to that side.
    removeAssociation(other);
}

COmniDirectional::COmniDirectional(Port::CPort* port, double range)
    : CAntenna(port)
    , m_range(range)
{
}

double COmniDirectional::getSignalStrength(const CAntenna* other) const
{
    const double distance = getDistanceTo(other);
    // Tested first, which avoids a division by zero and gives full strength even with a range of
    // 0. With range 100, distance 50 gives 0.02, distance 100 gives 0, and distance 0.5 gives 2.
    if (distance == 0.0)
        return 1.0;
    if (distance >= m_range)
        return 0.0;
    return 1.0 / distance;
}

} // namespace Link
