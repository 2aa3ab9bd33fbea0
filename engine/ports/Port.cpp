/*
 * Runs the physical end of an interface: it derives the link and line protocol state and moves
 * frames between the higher process and the link. A send marks the port busy and starts a timer,
 * whose callback ends the transmission and tells the higher process. A reception has two halves,
 * beginReceive and endReceive, and the signal and frame instance are held in members between them.
 * Settings such as bandwidth, duplex and clock rate end in updateStatus, which compares old and
 * new state, raises events and wakes the cable peer. Traffic counts go into totals and into
 * per-second samples for the rates.
 */
#include "engine/ports/Port.h"

#include "engine/core/Exception.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/Antenna.h"
#include "engine/ports/FrameHops.h"
#include "engine/ports/Link.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortServices.h"

#include <algorithm>
#include <atomic>

namespace Port {
namespace {

// Stored with release and loaded with acquire, so a thread that sees the pointer also sees what
// was written to the notifier before it was installed. It is null until set, and the methods here
// test for that.
std::atomic<CWorkspaceNotifier*> g_workspaceNotifier { nullptr };

constexpr std::uint64_t kRateWindow = 300; // seconds

bool isRouterDevice(const Device::CDevice* device)
{
    const int type = device ? device->getDeviceType() : -1;
    return type == Device::eRouter || type == Device::eWirelessRouter;
}

int deviceTypeOf(const Device::CDevice* device)
{
    // The -1 for a missing device lets callers compare types without a null test of their own.
    return device ? device->getDeviceType() : -1;
}

bool isPoweredDevice(const Device::CDevice* device)
{
    return device && device->isPowerOn();
}

} // namespace

void setWorkspaceNotifier(CWorkspaceNotifier* notifier)
{
    g_workspaceNotifier.store(notifier, std::memory_order_release);
}

CWorkspaceNotifier* workspaceNotifier()
{
    return g_workspaceNotifier.load(std::memory_order_acquire);
}

// The burned-in address copies m_macAddress, which works because that member is declared, and so
// initialised, first. Both then hold the same random address until one is set.
CPort::CPort(int type)
    : m_type(type)
    , m_bandwidth(portTypeInfo(type).defaultBandwidth)
    , m_fullDuplex(portTypeInfo(type).defaultFullDuplex)
    , m_macAddress(CMacAddress::generateRandom())
    , m_burnedInAddress(m_macAddress)
{
    // A wireless port is its own link: m_link points to the antenna from the start, and later
    // tests of m_link == m_antenna tell this case from an attached link.
    if (isWireless()) {
        m_antenna = new Link::COmniDirectional(this, Link::COmniDirectional::kDefaultRange);
        m_link = m_antenna;
    }
}

CPort::~CPort()
{
    // The timer's callback runs on this port, so it goes before anything else is taken apart.
    m_transmitTimer.cancel();
    dropIncoming();
    if (m_antenna) {
        // The antenna leaves every list of its medium as it goes.
        if (m_link == m_antenna)
            m_link = nullptr;
        delete std::exchange(m_antenna, nullptr);
    }
    if (Link::CLink* link = m_link) {
        // Forget this end without being called back, then let the installed network delete the cable, which
        // takes the far end with it. A cable that network does not list stays with its owner.
        link->detachPort(this);
        m_link = nullptr;
        if (CNetwork* network = CNetwork::currentNetwork())
            network->removeLink(link);
    }
}

void CPort::init()
{
    // getHigherProcess takes the front of the list, so a second higher process would be silently
    // passed over.
    if (m_higherProcesses.size() != 1)
        throw Util::CEngineException("CPort does not have one higher process.");
    if (!m_lowerProcesses.empty())
        throw Util::CEngineException("CPort has lower processes.");
}

bool CPort::processReceive(
    Traffic::CSignal* signal, CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    flashLinkLight();
    CProcess* higher = getHigherProcess();
    return higher && higher->processReceive(signal, port, param, this, frame);
}

bool CPort::processSend(
    Traffic::CSignal* signal, CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!signal)
        return false;
    // A hub's signal is no PDU: the cheap test first, the cross-cast only for what is left.
    if (!signal->asPdu() && dynamic_cast<CRepeatedSignal*>(signal)) {
        // A repeated signal skips startTransmission: it does not mark the port as sending, starts
        // no timer and raises no end event, but goes straight to the far end.
        if (!m_link || !m_linkUp)
            return false;
        m_link->deliverToPeer(this, signal, frame);
        return true;
    }
    return startTransmission(signal, nullptr, frame);
}

bool CPort::sendShared(const std::shared_ptr<Traffic::CSignal>& signal, Traffic::CFrameInstance* frame)
{
    if (!signal)
        return false;
    if (!signal->asPdu())
        return processSend(signal.get(), this, nullptr, nullptr, frame);
    return startTransmission(signal.get(), &signal, frame);
}

bool CPort::startTransmission(
    Traffic::CSignal* signal, const std::shared_ptr<Traffic::CSignal>* shared, Traffic::CFrameInstance* frame)
{
    if (!isReadyToSend())
        return false;
    // The higher process gets the end event although nothing was sent, because no timer will run
    // to raise it later. A modem port is exempt and transmits regardless.
    if (!m_protocolPossible && m_type != eModem) {
        sendToHigher(eTransmissionOver);
        return false;
    }
    flashLinkLight();
    // Set before the link is called, so that on a device other than a hub a second send attempted
    // from within that call is refused by isReadyToSend.
    m_sending = true;
    if (frame)
        Hops::markSent(frame, signal, this);
    // Worked out once, so that the link and the timer below use the same duration.
    const std::int64_t time = getTransmissionTime(signal, frame);
    if (shared)
        m_link->transmitShared(this, *shared, frame, time);
    else
        m_link->transmit(this, signal, frame, time);
    if (!m_transmitTimer.start(new CTimer<CPort>(time, this, &CPort::onTransmitTimer)))
        m_sending = false; // no scheduler runs: the transmission can never end
    return true;
}

std::int64_t CPort::getTransmissionTime(Traffic::CSignal* signal, Traffic::CFrameInstance* frame) const
{
    const Traffic::CPdu* pdu = signal ? signal->asPdu() : nullptr;
    if (!pdu)
        return 0;
    const bool simulation = Hops::isSimulationMode();
    // Outside simulation mode, TCP and Telnet traffic takes no time at all, whatever the bandwidth
    // or the device's processing delay.
    if (!simulation && frame) {
        const int traffic = Hops::trafficType(frame);
        if (traffic == Traffic::eTcpTraffic || traffic == Traffic::eTelnetTraffic)
            return 0;
    }
    // With constant delay, size, bandwidth and processing delay no longer count: a PDU takes 1 ms.
    if (simulation && Hops::isConstantDelay())
        return 1;
    // A bandwidth of 0 adds no serialisation time rather than dividing by it.
    const std::uint64_t bits = static_cast<std::uint64_t>(std::max(pdu->getSize(), 0)) * 8;
    // Kilobits per second equal bits per millisecond, so the quotient is already in ms, rounded
    // down: 1500 bytes are 12000 bits, which take 7 ms at 1544 kbps and 0 ms at 100000 kbps.
    const std::int64_t serialisation = m_bandwidth ? static_cast<std::int64_t>(bits / m_bandwidth) : 0;
    std::int64_t processing = 0;
    if (auto* device = getDevice())
        processing = device->getProcessingDelay();
    return serialisation + processing;
}

void CPort::onTransmitTimer()
{
    // Leaving m_sending alone is fine here for a link that went down: updateStatus or setLinkUp
    // cleared it at the change.
    if ((!m_linkUp && m_type != eModem) || !m_link)
        return;
    m_link->endTransmit(this, nullptr, nullptr);
    // Cleared before the event, so the higher process can send its next frame while handling it.
    m_sending = false;
    sendToHigher(eTransmissionOver);
}

void CPort::setDefaultSettings()
{
    const CPortTypeInfo& info = portTypeInfo(m_type);
    m_power = true;
    m_bandwidth = info.defaultBandwidth;
    m_fullDuplex = info.defaultFullDuplex;
    m_autoNegotiate = false;
    m_autoNegotiateBandwidth = false;
    m_autoNegotiateDuplex = false;
    // Assigned directly rather than through setMacAddress, so listeners get no address change
    // event.
    m_macAddress = m_burnedInAddress;
    m_clockRate = 0;
    m_description.clear();
    m_sending = false;
    m_receiving = false;
    // The frame instance must be handed back here; clearing m_receiving alone would leave it held
    // by the port.
    dropIncoming();
    m_transmitTimer.cancel();
    m_interfaceResets = 0;
    m_inputPackets = 0;
    m_outputPackets = 0;
    m_inputBytes = 0;
    m_outputBytes = 0;
    m_collisions = 0;
    m_inputBroadcasts = 0;
    m_inputPacketSamples.clear();
    m_outputPacketSamples.clear();
    m_inputBitSamples.clear();
    m_outputBitSamples.clear();
}

void CPort::setLink(Link::CLink* link, bool update)
{
    Simulation::CEngineLock lock;
    // Without the update, the link and protocol flags keep describing the previous link until the
    // caller re-evaluates them.
    m_link = link;
    if (update)
        updateStatus();
}

Link::CCable* CPort::getCable() const
{
    return dynamic_cast<Link::CCable*>(m_link);
}

CPort* CPort::getCablePeer() const
{
    const Link::CCable* cable = getCable();
    if (!cable)
        return nullptr;
    CPort* peer = cable->getOtherPort(this);
    // A cable that answers this very port counts as having no peer; otherwise the port would
    // negotiate with itself and updateStatus would call itself.
    return peer != this ? peer : nullptr;
}

bool CPort::computeLinkUp()
{
    Device::CDevice* device = getDevice();
    if (!isPoweredDevice(device) || !m_power)
        return false;
    if (m_type == eLoopback)
        return true;
    // A router's copper Ethernet port is up on power alone, with or without a cable; wiring,
    // bandwidth and duplex are left to computeProtocolUp. Both ends negotiate here because this
    // early return skips the negotiation further down.
    if (isCopperEthernet() && isRouterDevice(device)) {
        if (getCable()) {
            negotiateWithPeer();
            if (CPort* peer = getCablePeer())
                peer->negotiateWithPeer();
        }
        return true;
    }
    if (!m_link)
        return false;
    CPort* peer = getCablePeer();
    if (peer && peer->m_power && isPoweredDevice(peer->getDevice())) {
        const int here = deviceTypeOf(device);
        const int there = deviceTypeOf(peer->getDevice());
        if (isCopperEthernet()) {
            const auto* copper = dynamic_cast<const Link::CCopper*>(m_link);
            if (!copper || !copper->hasCorrectWiring())
                return false;
            // Negotiation changes m_bandwidth and m_fullDuplex, so both ends must have had their
            // turn before the comparison below.
            if (m_autoNegotiateBandwidth || m_autoNegotiateDuplex)
                negotiateWithPeer();
            if (peer->m_autoNegotiateBandwidth || peer->m_autoNegotiateDuplex)
                peer->negotiateWithPeer();
            return m_bandwidth == peer->m_bandwidth && m_fullDuplex == peer->m_fullDuplex;
        }
        if (isFiberEthernet())
            return peer->m_type == m_type;
        if (isSerial())
            return true;
        if (m_type == eModem) {
            if (here == Device::eDslModem && there == Device::eCloud)
                return true;
            // Evaluating a cloud's modem port has a side effect: the cloud is told whether a DSL
            // modem is at the far end. If it is not, the case falls through to the last return.
            if (here == Device::eCloud) {
                auto* cloud = dynamic_cast<CPotsPortSwitching*>(device);
                const bool dsl = there == Device::eDslModem;
                if (cloud)
                    cloud->setPotsPortDsl(this, dsl);
                if (dsl)
                    return true;
            }
        } else if (m_type == eCopperCoaxial) {
            if ((here == Device::eCableModem && there == Device::eCloud)
                || (here == Device::eCloud && there == Device::eCableModem))
                return true;
        }
    }
    // Reached by a wireless port, whose link is its own antenna, and by a cabled port whose far
    // end is missing, unpowered or of a kind that does not fit. For the cabled port the link type
    // makes the answer false.
    return m_link->getLinkType() == Link::eOmnidirectional;
}

bool CPort::computeProtocolUp()
{
    if (!m_linkUp || !m_link)
        return false;
    // The clock rate counts at the DCE end alone, whichever end asks: a rate of 64000 there brings
    // up both ends, while a rate set on the other port has no effect.
    if (isSerial()) {
        const auto* serial = dynamic_cast<const Link::CSerial*>(m_link);
        const CPort* dce = serial ? serial->getDcePort() : nullptr;
        return dce && dce->m_clockRate != 0;
    }
    if (isCopperEthernet()) {
        const auto* copper = dynamic_cast<const Link::CCopper*>(m_link);
        const CPort* peer = getCablePeer();
        // Repeats the checks of computeLinkUp because a router's port is up without them.
        return copper && copper->hasCorrectWiring() && peer && peer->m_fullDuplex == m_fullDuplex
            && peer->m_bandwidth == m_bandwidth;
    }
    return true;
}

bool CPort::announceLinkState()
{
    // For these ports the line protocol follows the link and the higher process gets no medium
    // event. A loopback without a link fails computeProtocolUp, yet this answer still brings its
    // protocol up.
    if (isWireless() || m_type == eLoopback)
        return m_linkUp;
    sendToHigher(m_linkUp ? eMediumUp : eMediumDown);
    // Read after the event, because the higher process may call setProtocolUp while handling it.
    // updateStatus then finds no difference and does not raise the protocol event again.
    return m_protocolUp;
}

void CPort::updateStatus()
{
    Simulation::CEngineLock lock;
    // Saved first, since the recomputation overwrites both and the comparisons down to the end of
    // the method need the old values.
    const bool oldLinkUp = m_linkUp;
    const bool oldPossible = m_protocolPossible;
    m_linkUp = computeLinkUp();
    m_protocolPossible = computeProtocolUp();
    setLinkLight(m_linkUp ? getLinkLightWhenUp() : eLightOff);
    if (m_linkUp != oldLinkUp) {
        // A transmission or reception under way belongs to the old link state; a flag left set
        // could keep isReadyToSend false on the new one.
        m_sending = false;
        m_receiving = false;
        // A reception the link change cut off will never end: give its frame back now.
        dropIncoming();
        if (m_antenna && m_link == m_antenna)
            m_antenna->updateCoverage();
        fireDeviceEvent(m_linkUp ? eLinkUp : eLinkDown);
        // A wireless port's medium access hears of it too: a frame it was sending will never end.
        if (isWireless())
            sendToHigher(m_linkUp ? eLinkUp : eLinkDown);
    }
    bool protocol = announceLinkState();
    // A link that is down overrides whatever announceLinkState answered, so the protocol is not
    // kept up over a dead link.
    if (!m_linkUp)
        protocol = false;
    if (protocol != m_protocolUp) {
        m_protocolUp = protocol;
        fireDeviceEvent(protocol ? eProtocolUp : eProtocolDown);
    }
    // Wakes the far end after a change here, and the far end may call back in the same way; the
    // exchange stops once a recomputation changes nothing. The second test matters for a serial
    // DCE port: setting its clock rate leaves the link as it was but decides the protocol at both
    // ends.
    if (m_linkUp != oldLinkUp || m_protocolPossible != oldPossible) {
        if (CPort* peer = getCablePeer())
            peer->updateStatus();
    }
}

void CPort::negotiateWithPeer()
{
    if (!dynamic_cast<const Link::CCopper*>(m_link))
        return;
    const CPort* peer = getCablePeer();
    if (!peer)
        return;
    if (m_autoNegotiateBandwidth) {
        // A negotiating peer offers its maximum, because its current value may come from an
        // earlier negotiation. Maxima of 100000 and 1000000 give 100000 at both ends; against a
        // peer fixed at 10000, a 100000 port settles on 10000.
        const std::uint32_t offered
            = peer->m_autoNegotiateBandwidth ? peer->getMaxBandwidth() : peer->m_bandwidth;
        m_bandwidth = std::min(getMaxBandwidth(), offered);
    }
    // Looks at whether the peer negotiates, not at its duplex. Against a peer with fixed duplex
    // the result is half, so a peer fixed at full duplex no longer matches and the comparison in
    // computeLinkUp or computeProtocolUp fails.
    if (m_autoNegotiateDuplex)
        m_fullDuplex = peer->m_autoNegotiateDuplex;
}

void CPort::setLinkUp(bool up)
{
    Simulation::CEngineLock lock;
    const bool changed = up != m_linkUp;
    // Sets the state without computeLinkUp; the next updateStatus computes it afresh and may
    // replace it.
    m_linkUp = up;
    setLinkLight(up ? eLightGreen : eLightOff);
    if (!changed)
        return;
    // A modem port keeps its transfer going, as it may send and receive while its link is down.
    if (m_type != eModem) {
        m_sending = false;
        m_receiving = false;
        dropIncoming();
    }
    fireDeviceEvent(up ? eLinkUp : eLinkDown);
    sendToHigher(up ? eMediumUp : eMediumDown);
    // Going down takes the protocol along; going up does not raise it here.
    if (!up)
        setProtocolUp(false);
}

void CPort::setProtocolUp(bool up)
{
    Simulation::CEngineLock lock;
    if (up && !m_linkUp)
        return;
    const bool changed = up != m_protocolUp;
    m_protocolUp = up;
    if (changed && getDevice())
        fireDeviceEvent(up ? eProtocolUp : eProtocolDown);
}

bool CPort::isReadyToSend() const
{
    // A hub port may send while it is already sending or receiving, so its busy flags are not
    // consulted.
    if (deviceTypeOf(getDevice()) == Device::eHub)
        return m_linkUp && m_link;
    // Duplex plays no part on a wireless port: it waits for its own reception to end and for the
    // medium to be idle.
    if (isWireless())
        return m_linkUp && !m_sending && !m_receiving && m_link && m_link->isMediumIdle(this);
    // A half-duplex port waits while it receives; a full-duplex one is held back only by its own
    // transmission.
    return (m_linkUp || m_type == eModem) && !m_sending && (!m_receiving || m_fullDuplex) && m_link;
}

void CPort::beginReceive(Traffic::CSignal* signal, Traffic::CFrameInstance* frame, Param::CParam* delivery)
{
    beginReceive(Traffic::share(signal), frame, delivery);
}

void CPort::beginReceive(
    std::shared_ptr<Traffic::CSignal> arriving, Traffic::CFrameInstance* frame, Param::CParam*)
{
    // Taken before the pointer is moved into the member, since arriving is empty afterwards and
    // the collision check still needs the signal.
    Traffic::CSignal* signal = arriving.get();
    if (!m_linkUp && m_type != eModem) {
        arriving.reset();
        Hops::handBack(frame);
        return;
    }
    // A reception that never ended is overtaken by this one.
    dropIncoming();
    m_receiving = true;
    m_incomingSignal = std::move(arriving);
    m_incomingFrame = frame;
    // The collision checks below run in simulation mode only; otherwise the reception simply waits
    // for endReceive.
    if (!Hops::isSimulationMode())
        return;
    const int deviceType = deviceTypeOf(getDevice());
    if (deviceType == Device::eHub) {
        if (auto* domain = dynamic_cast<CCollisionDomain*>(getHigherProcess()))
            domain->checkCollision(signal, this, nullptr, this, frame);
    } else if (deviceType == Device::eAccessPoint) {
        // The access point's medium decides collisions.
    } else if (m_sending && !m_fullDuplex) {
        // A frame arriving while a half-duplex port is sending is a collision. The frame is
        // marked, and the higher process, if it senses collisions, is told so that it can react to
        // its own transmission.
        if (auto* sensing = dynamic_cast<CCollisionSensing*>(getHigherProcess())) {
            if (frame)
                Hops::markCollided(frame);
            sensing->setCollisionDetected();
        }
    }
}

void CPort::endReceive(Param::CParam* delivery)
{
    // The link change that brought a port here has already dropped the signal and frame, so
    // nothing is left to pass up.
    if (!m_linkUp && m_type != eModem)
        return;
    // Cleared before the frame goes up, so a half-duplex port can answer from within the higher
    // process's processReceive.
    m_receiving = false;
    // Taken over before passing up, so that nothing the higher process does can reach them twice.
    std::shared_ptr<Traffic::CSignal> signal = std::move(m_incomingSignal);
    // A sender that still keeps the frame (for a resend after a collision) shares it: the higher processes,
    // which may change what they are given, get a copy of their own.
    if (signal.use_count() > 1)
        signal = Traffic::share(signal->clone());
    Traffic::CFrameInstance* frame = std::exchange(m_incomingFrame, nullptr);
    if (frame)
        Hops::markReceived(frame, this);
    CProcess* higher = getHigherProcess();
    if (signal && higher)
        higher->processReceive(signal.get(), this, delivery, this, frame);
    signal.reset();
    if (frame)
        Hops::commitAndHandBack(frame);
    // Sent even when there was no signal to pass up, for example after a collision, so a higher
    // process waiting for the reception to end can go on.
    sendToHigher(eReceptionOver);
}

void CPort::collideFrame(int)
{
    // The collision is the frame's last event at this device.
    Hops::commitAndHandBack(takeCollidedFrame());
}

Traffic::CFrameInstance* CPort::takeCollidedFrame()
{
    if (!m_incomingFrame)
        return nullptr;
    Traffic::CFrameInstance* frame = std::exchange(m_incomingFrame, nullptr);
    Hops::markReceived(frame, this);
    Hops::markCollided(frame);
    ++m_collisions;
    Hops::addCollisionStep(frame, this);
    // With the signal gone and the frame taken out, a later endReceive finds nothing to deliver.
    m_incomingSignal.reset();
    m_receiving = false;
    return frame;
}

void CPort::dropIncoming()
{
    m_incomingSignal.reset();
    // The member is emptied before the frame is handed back, so calling this again does nothing.
    // That lets the destructor, the reset, a link change and the next reception all call it
    // without checking first.
    if (Traffic::CFrameInstance* frame = std::exchange(m_incomingFrame, nullptr))
        Hops::handBack(frame);
}

void CPort::setLinkLight(int light)
{
    if (light == m_linkLight)
        return;
    CWorkspaceNotifier* notifier = workspaceNotifier();
    // While the workspace closes in simulation mode the light keeps its old value, and no view is
    // asked to redraw.
    if (notifier && notifier->isClosing() && Hops::isSimulationMode())
        return;
    m_linkLight = light;
    if (!notifier)
        return;
    // The logical view takes precedence and redraws the whole link; the rack view is updated only
    // when a widget draws this port's light.
    if (notifier->isLogicalShown()) {
        if (m_link)
            notifier->updateCanvas(m_link);
    } else if (hasLightWidget() && notifier->isRackViewShown()) {
        notifier->postRackViewUpdate(getDevice(), this, light);
    }
}

void CPort::flashLinkLight()
{
    if (CWorkspaceNotifier* notifier = workspaceNotifier()) {
        if (notifier->isClosing() || notifier->isSimulationToolbarShown())
            return;
    }
    // Saved only when the light is not already showing traffic. Otherwise a second flash before
    // restoreLinkLight would save the traffic light itself, and the port would stay on it.
    if (m_linkLight != eLightTraffic)
        m_savedLight = m_linkLight;
    setLinkLight(eLightTraffic);
}

void CPort::restoreLinkLight()
{
    if (m_linkLight == eLightTraffic)
        setLinkLight(m_savedLight);
}

void CPort::deleteLink()
{
    Link::CCable* cable = getCable();
    if (!cable)
        return;
    Simulation::CEngineLock lock;
    CWorkspaceNotifier* notifier = workspaceNotifier();
    // Told before the removal, while the cable can still name the device at its far end.
    if (notifier && !notifier->isClosing()) {
        CPort* peer = getCablePeer();
        notifier->disconnection(getDevice(), peer ? peer->getDevice() : nullptr);
    }
    if (CNetwork* network = CNetwork::currentNetwork())
        network->removeLink(cable);
    // A cable the installed network does not list is not ours to delete: only leave it.
    if (m_link == cable) {
        cable->detachPort(this);
        m_link = nullptr;
        updateStatus();
    }
}

std::vector<CPort*> CPort::getLinkedPorts() const
{
    if (!m_link)
        return {};
    return m_link->getPeerPorts(this);
}

void CPort::appendPeerDevices(std::vector<Device::CDeviceBase*>& devices) const
{
    // Ports without a device are skipped, and a device reached through two ports is added twice.
    for (const CPort* peer : getLinkedPorts()) {
        if (Device::CDevice* device = peer->getDevice())
            devices.push_back(device);
    }
}

void CPort::setPower(bool on)
{
    Simulation::CEngineLock lock;
    // Counts only a change from on to off; switching off a port that is already off adds nothing.
    if (m_power && !on)
        ++m_interfaceResets;
    m_power = on;
    updateStatus();
    // updateStatus refreshes the coverage only when the link state changed, so it is done here for
    // a power change that leaves the link as it was.
    if (m_antenna && m_link == m_antenna)
        m_antenna->updateCoverage();
}

void CPort::setBandwidth(std::uint32_t kbps)
{
    Simulation::CEngineLock lock;
    m_bandwidth = kbps;
    updateStatus();
}

void CPort::setFullDuplex(bool full)
{
    Simulation::CEngineLock lock;
    m_fullDuplex = full;
    updateStatus();
}

void CPort::setAutoNegotiate(bool on)
{
    Simulation::CEngineLock lock;
    // The link computation reads the other two flags, not this one. Switching negotiation off
    // keeps the bandwidth and duplex last negotiated.
    m_autoNegotiate = on;
    m_autoNegotiateBandwidth = on;
    m_autoNegotiateDuplex = on;
    updateStatus();
}

void CPort::setAutoNegotiateBandwidth(bool on)
{
    Simulation::CEngineLock lock;
    m_autoNegotiateBandwidth = on;
    updateStatus();
}

void CPort::setAutoNegotiateDuplex(bool on)
{
    Simulation::CEngineLock lock;
    m_autoNegotiateDuplex = on;
    updateStatus();
}

void CPort::setClockRate(std::uint32_t rate)
{
    Simulation::CEngineLock lock;
    m_clockRate = rate;
    updateStatus();
}

void CPort::setMacAddress(const CMacAddress& address)
{
    Simulation::CEngineLock lock;
    if (address == m_macAddress)
        return;
    // Built while m_macAddress still holds the old address, but fired after the assignment, so a
    // listener that asks the port gets the new one.
    CPortMacChangedEvent event(getDevice(), this, m_macAddress, address);
    m_macAddress = address;
    if (Device::CDevice* device = getDevice())
        device->fireEvent(&event);
}

void CPort::setDescription(const QString& description)
{
    Simulation::CEngineLock lock;
    m_description = description;
}

void CPort::fireDeviceEvent(int kind)
{
    if (Device::CDevice* device = getDevice()) {
        // The event lives on the stack for the length of the call, so a listener must not keep a
        // pointer to it.
        CPortEvent event(device, this, kind);
        device->fireEvent(&event);
    }
}

void CPort::sendToHigher(int kind)
{
    if (CProcess* higher = getHigherProcess()) {
        CPortEvent event(getDevice(), this, kind);
        higher->processEvent(&event);
    }
}

std::uint64_t CPort::currentSecond() const
{
    const Device::CDevice* device = getDevice();
    // Uptime is in ms. Without a device the second stays 0, and all samples fall into that one
    // entry.
    return device ? device->getUpTime() / 1000 : 0;
}

void CPort::recordSample(std::vector<CRateSample>& samples, std::uint64_t amount)
{
    recordSample(samples, amount, currentSecond());
}

void CPort::recordSample(std::vector<CRateSample>& samples, std::uint64_t amount, std::uint64_t now)
{
    // Samples go in by time, so this second's is the last one; expired ones leave when a second begins
    // (and whenever the rate is read).
    if (!samples.empty() && samples.back().second == now) {
        samples.back().amount += amount;
        return;
    }
    bool found = false;
    for (auto it = samples.begin(); it != samples.end();) {
        if (it->second == now) {
            it->amount += amount;
            found = true;
            break;
        }
        // A sample from second 100 survives up to second 400 and leaves at 401. Adding to the
        // sample's second avoids now - second, which would wrap in unsigned arithmetic for a
        // sample later than now.
        if (it->second + kRateWindow < now)
            it = samples.erase(it);
        else
            ++it;
    }
    if (!found)
        samples.push_back(CRateSample { amount, now });
}

std::uint32_t CPort::rateOf(std::vector<CRateSample>& samples)
{
    const std::uint64_t now = currentSecond();
    std::uint64_t sum = 0;
    for (auto it = samples.begin(); it != samples.end();) {
        if (it->second + kRateWindow < now) {
            it = samples.erase(it);
            continue;
        }
        sum += it->amount;
        ++it;
    }
    // Divides by the whole window however short the history is: 3000 packets in a single second
    // read as 10 packets/s until that sample expires.
    return static_cast<std::uint32_t>(sum / kRateWindow);
}

void CPort::addInputBroadcasts(std::uint32_t count)
{
    m_inputBroadcasts += count;
}

void CPort::recordInputPacket(std::uint32_t count)
{
    recordSample(m_inputPacketSamples, count);
    m_inputPackets += count;
}

void CPort::recordOutputPacket(std::uint32_t count)
{
    recordSample(m_outputPacketSamples, count);
    m_outputPackets += count;
}

void CPort::recordInputBytes(std::uint32_t bytes)
{
    // Widened before multiplying, since 600000000 bytes are 4800000000 bits, more than 32 bits
    // hold.
    recordSample(m_inputBitSamples, static_cast<std::uint64_t>(bytes) * 8);
    m_inputBytes += bytes;
}

void CPort::recordOutputBytes(std::uint32_t bytes)
{
    recordSample(m_outputBitSamples, static_cast<std::uint64_t>(bytes) * 8);
    m_outputBytes += bytes;
}

void CPort::recordInputFrame(std::uint32_t bytes)
{
    recordFrame(m_inputBitSamples, m_inputPacketSamples, m_inputBytes, m_inputPackets, bytes);
}

void CPort::recordOutputFrame(std::uint32_t bytes)
{
    recordFrame(m_outputBitSamples, m_outputPacketSamples, m_outputBytes, m_outputPackets, bytes);
}

void CPort::recordFrame(std::vector<CRateSample>& bitSamples, std::vector<CRateSample>& packetSamples,
    std::uint32_t& byteCount, std::uint32_t& packetCount, std::uint32_t bytes)
{
    const std::uint64_t now = currentSecond();
    // A frame of 1500 bytes adds 12000 to the bit sample and 1500 to the byte count, then 1 to the
    // packet sample and the packet count. The references choose the direction, so input and output
    // share this code.
    recordSample(bitSamples, static_cast<std::uint64_t>(bytes) * 8, now);
    byteCount += bytes;
    recordSample(packetSamples, 1, now);
    ++packetCount;
}

std::uint32_t CPort::getInputPacketRate()
{
    return rateOf(m_inputPacketSamples);
}

std::uint32_t CPort::getOutputPacketRate()
{
    return rateOf(m_outputPacketSamples);
}

std::uint32_t CPort::getInputBitRate()
{
    return rateOf(m_inputBitSamples);
}

std::uint32_t CPort::getOutputBitRate()
{
    return rateOf(m_outputBitSamples);
}

} // namespace Port
