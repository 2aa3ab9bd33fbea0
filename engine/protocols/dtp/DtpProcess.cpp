/*
 * Negotiates whether a switch port runs as trunk or access by exchanging hellos with the
 * neighbour. A port coming up triggers sendHello, which sends one frame and arms a timer that
 * calls it again. Received hellos pass the domain and mode checks in processReceive, refresh a
 * neighbour with its own timeout, and lead to updatePortStatus, which also runs when a neighbour
 * times out. All of this hangs on one record per port: erasing the record drops its neighbours and
 * timers together.
 */
#include "engine/protocols/dtp/DtpProcess.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Dtp.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/vtp/VtpProcess.h"

#include <algorithm>
#include <iostream>

namespace Dtp {

namespace Steps = Catalogue::Dtp;
using Port::CSwitchPort;

namespace {

// A null frame is accepted and records nothing, which lets updatePortStatus run from a timeout,
// where no frame exists.
void stepWithPort(
    Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const Port::CPort* port)
{
    if (!frame)
        return;
    Traffic::CDecision* decision = frame->addNodeDecision(&node);
    if (decision && port)
        decision->addReplacement("[[PORT_NAME]]", QString::fromStdString(port->getName()));
}

void drop(Traffic::CFrameInstance* frame)
{
    if (frame)
        frame->setDropped(true);
}

// Wider than isDynamic: a port fixed in trunk mode also sends hellos unless nonegotiate is set, so
// that a dynamic neighbour can follow it, but it does not react to those it receives.
bool negotiates(const CSwitchPort* port)
{
    return port->getSwitchportMode() != CSwitchPort::eModeAccess && !port->isNonegotiate();
}

bool isDynamic(std::int32_t mode)
{
    return mode == CSwitchPort::eDynamicDesirable || mode == CSwitchPort::eDynamicAuto;
}

} // namespace

CDtpNeighbor* CDtpPortRecord::findNeighbor(const CMacAddress& address) const
{
    for (const auto& neighbor : m_neighbors) {
        if (neighbor->getMacAddress() == address)
            return neighbor.get();
    }
    return nullptr;
}

// Matches by pointer and destroys the neighbour, so the caller's pointer is dangling afterwards.
void CDtpPortRecord::removeNeighbor(CDtpNeighbor* neighbor)
{
    std::erase_if(m_neighbors,
        [neighbor](const std::unique_ptr<CDtpNeighbor>& held) { return held.get() == neighbor; });
}

CDtpProcess::CDtpProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CDtpProcess::~CDtpProcess()
{
    reset();
}

void CDtpProcess::init()
{
    // Exactly one lower process is required, because every hello is sent through it; having none
    // throws as well.
    if (m_lowerProcesses.size() != 1) {
        const std::string text = "There is more than one lower process.";
        std::cerr << text << std::endl;
        throw Util::CEngineException(text);
    }
    m_lower = m_lowerProcesses.front();
}

void CDtpProcess::reset()
{
    m_records.clear();
}

CDtpPortRecord* CDtpProcess::getPortRecord(const CSwitchPort* port) const
{
    const auto it = m_records.find(port);
    return it == m_records.end() ? nullptr : it->second.get();
}

CDtpPortRecord* CDtpProcess::addPortRecord(CSwitchPort* port)
{
    // Indexing inserts an empty entry for a new port, which is filled at once; an existing record
    // is returned with its neighbours and timers intact.
    auto& record = m_records[port];
    if (!record)
        record = std::make_unique<CDtpPortRecord>(port);
    return record.get();
}

void CDtpProcess::removePortRecord(const CSwitchPort* port)
{
    m_records.erase(port);
}

bool CDtpProcess::hasNeighbor(const CSwitchPort* port) const
{
    const CDtpPortRecord* record = getPortRecord(port);
    return record && record->getNeighborCount() > 0;
}

std::string CDtpProcess::localDomain() const
{
    Device::CDevice* device = getDevice();
    const auto* vtp = device ? device->getProcess<Vtp::CVtpProcess>() : nullptr;
    // A device without a VTP process counts as having an empty domain name, which matches only
    // hellos whose domain is empty too.
    return vtp ? vtp->getDomainName() : std::string();
}

void CDtpProcess::processEvent(Device::CDeviceEvent* event)
{
    const auto* portEvent = dynamic_cast<const Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    auto* port = dynamic_cast<CSwitchPort*>(portEvent->getPort());
    if (!port)
        return;
    if (portEvent->getKind() == Port::ePortRemoved) {
        // The record and its neighbours would keep the port.
        removePortRecord(port);
        return;
    }
    if (portEvent->getKind() == Port::eProtocolUp && negotiates(port))
        sendHello(port);
}

void CDtpProcess::sendHello(CSwitchPort* port)
{
    if (!port)
        return;
    CDtpPortRecord* record = getPortRecord(port);
    // The pending hello is cancelled first, so a call from processEvent while a timer is running
    // does not leave two hello cycles on the port.
    if (record)
        record->getHelloTimer().cancel();
    Device::CDevice* device = getDevice();
    // The port may have gone down or changed mode since the timer was set. Dropping the record
    // ends the hello cycle and forgets the neighbours; the next protocol-up event can start it
    // again.
    if (!port->isProtocolUp() || !negotiates(port) || !device) {
        if (record)
            removePortRecord(port);
        return;
    }
    CDtpFrame frame;
    frame.setVersion(1);
    frame.setNeighbor(port->getMacAddress());
    frame.setMode(port->getSwitchportMode());
    frame.setDomain(localDomain());
    frame.setStatus(port->isAccessMode() ? 1 : 0);
    // A trunk sends it on its native VLAN, which leaves it untagged.
    Param::CEthernetEncapParam encap(
        CMacAddress(std::string(kMulticastAddress)), port->isAccessMode() ? 0 : port->getNativeVlan());
    Traffic::CFrameInstance* instance = Traffic::openOwnEvent(
        device, kTrafficType, kColour, QString::fromStdString(port->getMacAddress().toString()));
    stepWithPort(instance, Steps::CDtpProcess_dtp_change_status_send, port);
    if (m_lower)
        m_lower->processSend(&frame, port, &encap, this, instance);
    Traffic::closeOwnEvent(instance);
    // The first hello on a port usually finds no record, so one is made here to hold the timer.
    // The timer only borrows the port, which is why the record must go when the port is removed.
    record = addPortRecord(port);
    record->getHelloTimer().start(new CTimer<CDtpProcess, CSwitchPort>(
        kHelloInterval, this, &CDtpProcess::sendHello, CTimerData<CSwitchPort>::borrowed(port), true));
}

bool CDtpProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* step)
{
    const auto* frame = dynamic_cast<const CDtpFrame*>(signal);
    if (!frame)
        return false;
    stepWithPort(step, Steps::CDtpProcess_dtp_change_status_receive, port);
    // The domains must be identical, so "LAB" against an empty name is a mismatch; the hello is
    // then dropped before it can create a record or a neighbour.
    if (localDomain() != frame->getDomain()) {
        Traffic::addStep(step, Steps::CDtpProcess_dtp_change_status_domain_mismatch);
        drop(step);
        return false;
    }
    auto* switchPort = dynamic_cast<CSwitchPort*>(port);
    if (!switchPort || !isDynamic(switchPort->getSwitchportMode()) || switchPort->isNonegotiate()) {
        Traffic::addStep(step, Steps::CDtpProcess_no_react_to_dtp);
        drop(step);
        return false;
    }
    Traffic::addStep(step, Steps::CDtpProcess_dtp_change_status_set_timeout);
    CDtpPortRecord* record = addPortRecord(switchPort);
    CDtpNeighbor* neighbor = record->findNeighbor(frame->getNeighbor());
    if (neighbor) {
        // Each hello restarts the full timeout: one heard at 0 s and again at 30 s moves the
        // expiry from 300 s to 330 s.
        neighbor->getTimeoutTimer().cancel();
    } else {
        neighbor = new CDtpNeighbor(frame->getNeighbor(), switchPort);
        record->addNeighbor(neighbor);
    }
    neighbor->setDomain(frame->getDomain());
    neighbor->setMode(frame->getMode());
    neighbor->setStatus(frame->getStatus());
    // The timer borrows the neighbour while the neighbour holds the timer's handle, so deleting
    // the neighbour also cancels the timer that points to it.
    neighbor->getTimeoutTimer().start(new CTimer<CDtpProcess, CDtpNeighbor>(kNeighborTimeout, this,
        &CDtpProcess::onNeighborTimeout, CTimerData<CDtpNeighbor>::borrowed(neighbor), true));
    Traffic::addStep(step, Steps::CDtpProcess_port_updates_its_status);
    const bool result = updatePortStatus(switchPort, step);
    if (step)
        step->setAccepted(true);
    return result;
}

bool CDtpProcess::updatePortStatus(CSwitchPort* port, Traffic::CFrameInstance* step)
{
    if (!port || !isDynamic(port->getSwitchportMode()))
        return false;
    bool access = port->isAccessMode();
    // Without a record nothing is known about the other end, and the port keeps its present state.
    if (const CDtpPortRecord* record = getPortRecord(port)) {
        // Zero neighbours and several are treated alike: only a single neighbour can make a trunk,
        // so the port falls back to access when the last one times out or a second one appears.
        if (record->getNeighborCount() != 1) {
            stepWithPort(step, Steps::CDtpProcess_more_than_one_neighbor, port);
            access = true;
        } else {
            const std::int32_t theirs = record->getNeighborAt(0)->getMode();
            const bool desirable = port->getSwitchportMode() == CSwitchPort::eDynamicDesirable;
            switch (theirs) {
            case CSwitchPort::eDynamicDesirable:
            case CSwitchPort::eModeTrunk:
                access = false;
                break;
            case CSwitchPort::eDynamicAuto:
                // Two auto ports both wait for the other, so they stay access; a desirable port
                // facing an auto one becomes a trunk. Against a desirable or trunk neighbour,
                // either dynamic mode gives a trunk.
                access = !desirable;
                break;
            case CSwitchPort::eModeAccess:
                access = true;
                break;
            default:
                // A mode no port has changes nothing.
                break;
            }
        }
    }
    // The port is touched only when the result differs from its present state, so repeated hellos
    // do not set the same mode again.
    if (access && !port->isAccessMode()) {
        stepWithPort(step, Steps::CDtpProcess_dtp_change_status_trunk_to_access, port);
        port->setAccessMode(true);
    } else if (!access && port->isAccessMode()) {
        stepWithPort(step, Steps::CDtpProcess_dtp_change_status_access_to_trunk, port);
        port->setAccessMode(false);
    } else {
        stepWithPort(step, Steps::CDtpProcess_dtp_change_status_no_change, port);
    }
    return true;
}

void CDtpProcess::onNeighborTimeout(CDtpNeighbor* neighbor)
{
    if (!neighbor)
        return;
    // The port is read before removeNeighbor deletes the neighbour, since updatePortStatus still
    // needs it afterwards.
    CSwitchPort* port = neighbor->getPort();
    CDtpPortRecord* record = getPortRecord(port);
    if (!record)
        return;
    record->removeNeighbor(neighbor);
    // The mode is decided again from the remaining neighbours: going from two to one can bring a
    // trunk back, and going from one to none gives access.
    updatePortStatus(port, nullptr);
}

} // namespace Dtp
