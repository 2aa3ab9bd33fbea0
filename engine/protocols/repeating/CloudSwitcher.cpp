/*
 * Switches whatever reaches the cloud from one port to another. processReceive picks a path by
 * port type, and for some ports by the signalling layer that called; each path finds an outgoing
 * port, and sendOut hands the signal to the lower process with that port's index. The cloud device
 * holds the shared state: learned MAC addresses, modem connections and current calls. Calls are
 * set up and ended by dial frames in signalCall, and processEvent ends one whose port loses its
 * link.
 */
#include "engine/protocols/repeating/CloudSwitcher.h"

#include "engine/catalogue/steps/Repeating.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Cloud.h"
#include "engine/ports/CloudPorts.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/framerelay/FrameRelayFrames.h"
#include "engine/protocols/ppp/PppFrames.h"

#include <iostream>

namespace Repeating {

namespace Steps = Catalogue::Repeating;

CCloudSwitcher::CCloudSwitcher(Device::CDevice* device)
    : CProcess(device)
{
}

void CCloudSwitcher::init()
{
    if (!m_higherProcesses.empty() || m_lowerProcesses.empty()) {
        const char* text = "Invalid number of higher and/or lower processes.";
        std::cerr << text << '\n';
        throw Util::CEngineException(text);
    }
}

// The port index doubles as the lower process index, so the two lists must keep the same order.
// With four lower processes, index 3 is the last one accepted; a null port or an index outside the
// list gives false.
bool CCloudSwitcher::sendOut(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame)
{
    if (!port || port->getIndex() < 0 || port->getIndex() >= getLowerProcessCount())
        return false;
    return getLowerProcessAt(port->getIndex())->processSend(signal, port, param, this, frame);
}

bool CCloudSwitcher::switchFrameRelay(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<FrameRelay::CFrameRelayHeader*>(signal);
    if (!header) {
        Traffic::dropWithStep(frame, Steps::CCloudSwitcher_otherlink_set_find_port_in);
        return false;
    }
    Traffic::addStep(frame, Steps::CCloudSwitcher_lookup_dlci);
    // processReceive has already checked the port's type, which the cast relies on.
    const auto* serial = static_cast<Port::CCloudSerialPort*>(port);
    const Port::CSubLink* near = serial->findSubLinkByDlci(header->getDlci());
    const Port::CSubLink* far = near ? near->getPeer() : nullptr;
    Port::CPort* out = far ? far->getPort() : nullptr;
    if (!out) {
        Traffic::dropWithStep(frame, Steps::CCloudSwitcher_no_outport, header);
        return false;
    }
    Traffic::addStep(frame, Steps::CCloudSwitcher_change_dlci);
    // The DLCI has meaning only on its own link, so the header is rewritten in place before
    // leaving. A frame arriving on DLCI 102, whose sub-link is paired with one numbered 201, goes
    // out on the other port as 201.
    header->setDlci(static_cast<std::uint16_t>(far->getDlci()));
    return sendOut(header, out, param, frame);
}

bool CCloudSwitcher::toEthernet(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame)
{
    auto* cloud = static_cast<Device::CCloud*>(getDevice());
    // The sender is learned before the outgoing port is looked up, so its address is known even if
    // this frame is dropped. fromEthernet depends on these entries to find the modem port for a
    // reply.
    if (const auto* ethernet = dynamic_cast<const Ethernet::CEthernetHeader*>(signal))
        cloud->learnMac(ethernet->getSourceMac().toString(), port);
    Port::CPort* out = cloud->getConnectedModemPort(port);
    if (!out) {
        Traffic::dropWithStep(frame, Steps::CCloudSwitcher_no_connection);
        return false;
    }
    return sendOut(signal, out, param, frame);
}

bool CCloudSwitcher::fromEthernet(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* frame)
{
    const auto* ethernet = dynamic_cast<const Ethernet::CEthernetHeader*>(signal);
    if (!ethernet)
        return false;
    auto* cloud = static_cast<Device::CCloud*>(getDevice());
    const bool dsl = cloud->getModemConnectionType(port);
    const bool broadcast = ethernet->getDestinationMac().isBroadcast();
    // Broadcasts, and everything from a port that is not DSL, go to each modem port joined to this
    // Ethernet port. With pairs (A, X), (B, X) and (C, Y), a frame arriving on X is sent to A and
    // B but not C.
    if (broadcast || !dsl) {
        if (cloud->getModemConnectionCount() == 0) {
            Traffic::dropWithStep(frame, Steps::CCloudSwitcher_no_connection);
            return !broadcast ? false : true;
        }
        for (int i = 0; i < cloud->getModemConnectionCount(); ++i) {
            const Device::CCloud::CPortPair pair = cloud->getModemConnectionAt(i);
            if (pair.second == port && pair.first)
                sendOut(signal, pair.first, param, frame);
        }
        return broadcast;
    }
    // DSL unicast follows the learned addresses. An unknown destination is dropped, not flooded,
    // so a host behind a modem must have sent something first.
    Port::CPort* out = cloud->findPortByMac(ethernet->getDestinationMac().toString());
    if (!out) {
        Traffic::dropWithStep(frame, Steps::CCloudSwitcher_no_connection);
        return false;
    }
    return sendOut(signal, out, param, frame);
}

// Handles one dial frame from a telephone port. The casts rely on processReceive having checked
// the frame, the port and the device.
bool CCloudSwitcher::signalCall(Traffic::CSignal* signal, Port::CPort* port)
{
    auto* dial = static_cast<Ppp::CDialFrame*>(signal);
    auto* cloud = static_cast<Device::CCloud*>(getDevice());
    auto* pots = static_cast<Port::CCloudPotsPort*>(port);
    Port::CCloudPotsPort* partner = cloud->getCallPartner(pots);
    switch (dial->getStatus()) {
    case Ppp::CDialFrame::eConnected:
        if (!partner)
            return false;
        // Both ends get their link before the answer is relayed to the partner.
        port->setLinkUp(true);
        partner->setLinkUp(true);
        dial->setFromModem(false);
        return sendOut(dial, partner, nullptr, nullptr);
    case Ppp::CDialFrame::eHangUp:
        if (!partner)
            return false;
        // The call is removed before the links go down, so a link-down event finds no partner in
        // processEvent and sends no second hang-up. The partner gets the hang-up while its link
        // has not yet been lowered here.
        cloud->removeCall(pots, partner);
        dial->setFromModem(false);
        sendOut(dial, partner, nullptr, nullptr);
        port->setLinkUp(false);
        partner->setLinkUp(false);
        return true;
    case Ppp::CDialFrame::eCallRequest: {
        // A port without a phone number cannot place calls.
        if (pots->getPhoneNumber().empty())
            return false;
        Port::CCloudPotsPort* called = cloud->findPortByPhoneNumber(dial->getNumber());
        if (!called) {
            Ppp::CDialFrame answer(false, std::string(), Ppp::CDialFrame::eNotFound, std::string());
            return sendOut(&answer, port, nullptr, nullptr);
        }
        // Dialling one's own number counts as busy, as does a port that already has a partner.
        if (called == pots || cloud->getCallPartner(called)) {
            Ppp::CDialFrame answer(false, std::string(), Ppp::CDialFrame::eBusy, std::string());
            return sendOut(&answer, port, nullptr, nullptr);
        }
        // Recorded while still ringing: the called port is busy to others from now on, and the
        // later connected frame finds its partner through this entry. The caller is told it is
        // ringing, then the request itself goes on to the called port.
        cloud->addCall(pots, called);
        Ppp::CDialFrame ringing(false, dial->getNumber(), Ppp::CDialFrame::eRinging, std::string());
        sendOut(&ringing, port, nullptr, nullptr);
        dial->setFromModem(false);
        return sendOut(dial, called, nullptr, nullptr);
    }
    default:
        return false;
    }
}

bool CCloudSwitcher::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    Device::CDevice* device = getDevice();
    // Establishes that the device is a cloud, which the static casts in the helpers depend on.
    if (!signal || !port || !device || !device->isPowered() || !dynamic_cast<Device::CCloud*>(device))
        return false;
    if (dynamic_cast<Port::CCloudSerialPort*>(port))
        return switchFrameRelay(signal, port, param, frame);
    if (port->getType() == Port::eCopperCoaxial)
        return dynamic_cast<CCableSignaling*>(caller) ? toEthernet(signal, port, param, frame) : false;
    if (port->isCopperEthernet())
        return fromEthernet(signal, port, param, frame);
    if (auto* pots = dynamic_cast<Port::CCloudPotsPort*>(port)) {
        if (dynamic_cast<Ppp::CDialFrame*>(signal))
            return signalCall(signal, port);
        // CCableSignaling derives from CDslSignaling, so the first cast matches both, and the
        // second is needed to keep cable out.
        if (dynamic_cast<CDslSignaling*>(caller) && !dynamic_cast<CCableSignaling*>(caller))
            return toEthernet(signal, port, param, frame);
        Traffic::addStep(frame, Steps::CCloudSwitcher_otherlink_set_find_port_out);
        auto* cloud = static_cast<Device::CCloud*>(device);
        // Other traffic on a telephone port is dial-up data and goes to the other end of the call,
        // if there is one.
        if (Port::CCloudPotsPort* partner = cloud->getCallPartner(pots))
            return sendOut(signal, partner, nullptr, frame);
        return false;
    }
    return false;
}

void CCloudSwitcher::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || portEvent->getKind() != Port::eLinkDown)
        return;
    auto* pots = dynamic_cast<Port::CCloudPotsPort*>(portEvent->getPort());
    auto* cloud = dynamic_cast<Device::CCloud*>(getDevice());
    Port::CCloudPotsPort* partner = pots && cloud ? cloud->getCallPartner(pots) : nullptr;
    if (!partner)
        return;
    // As with a dialled hang-up, the call is removed before the partner's link is lowered, so the
    // partner's own link-down event finds nothing left to end.
    cloud->removeCall(pots, partner);
    Ppp::CDialFrame hangUp(false, std::string(), Ppp::CDialFrame::eHangUp, std::string());
    sendOut(&hangUp, partner, nullptr, nullptr);
    partner->setLinkUp(false);
}

bool CDslSignaling::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    // Passing itself as the caller is what lets the switcher tell DSL from cable. The upper
    // process's result is ignored, and with nothing above the signal is swallowed; both cases
    // return true.
    if (!m_higherProcesses.empty())
        m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
    return true;
}

bool CDslSignaling::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    // Downwards the original caller is passed on unchanged, so the layer below sees the process
    // that really sent the signal.
    return m_lowerProcesses.empty() ? false : m_lowerProcesses.front()->processSend(signal, port, param, caller, frame);
}

} // namespace Repeating
