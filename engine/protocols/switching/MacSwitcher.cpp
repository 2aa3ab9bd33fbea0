/*
 * Switches Ethernet frames between a device's ports by VLAN and MAC address. processReceive checks
 * a frame against its port, spanning tree and port security, learns its source, hands the higher
 * process what is meant for the switch itself and gives the rest to processSend with the switcher
 * as caller. processSend settles the VLAN, then uses that VLAN's MAC table or floods, and
 * sendOnPort fits the tag to the outgoing port. The MAC tables hang on the VLANs of the device's
 * VLAN manager, while the configured static entries are listed here and must be kept in step with
 * them.
 */
#include "engine/protocols/switching/MacSwitcher.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Switching.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Device.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/StpFrame.h"
#include "engine/protocols/switching/Vlan.h"

#include <QtCore/QCoreApplication>

namespace Switching {

namespace MacSteps = Catalogue::Switching;
using Ethernet::CEthernetHeader;
using Port::CSwitchPort;

namespace {

// Both numbers are used as Qt event types towards the table window, so they have to stay within
// Qt's range for custom events, 1000 to 65535, and match what the window handles.
constexpr int kRefreshTableEvent = 3345;
constexpr int kCloseTableEvent = 3346;

// processSend asks this before it looks in the MAC table, so these destinations are flooded even
// if an entry for them exists.
bool isFlooded(const CMacAddress& destination)
{
    return destination.isBroadcast() || destination.isReservedMulticast();
}

} // namespace

// A missing port on either side matches any port. An entry for VLAN 10 without a port equals one
// for the same address in VLAN 10 on any port, but entries on two different ports are unequal.
// Equality is therefore not transitive.
bool CStaticMacEntry::operator==(const CStaticMacEntry& other) const
{
    return m_address == other.m_address && m_vlan == other.m_vlan
        && (m_port == other.m_port || !m_port || !other.m_port);
}

// The address alone does not make a frame a BPDU; isBpdu also looks at the payload. processReceive
// sends frames for this address up and does not forward them.
const CMacAddress& CMacSwitcher::bpduAddress()
{
    static const CMacAddress address("0180.C200.0000");
    return address;
}

// Frames to this address end at the higher process: processReceive returns its answer and does not
// switch them on to other ports.
const CMacAddress& CMacSwitcher::protocolAddress()
{
    static const CMacAddress address("0100.0CCC.CCCC");
    return address;
}

CMacSwitcher::CMacSwitcher(Device::CDevice* device)
    : CPortMappedProcess(device)
{
}

CMacSwitcher::~CMacSwitcher()
{
    // sendEvent runs the window's handler before it returns, so the window has dealt with the
    // closing while the switcher still exists. A posted event would arrive after the destructor.
    // The event may live on the stack for the same reason.
    if (m_tableWindow) {
        QEvent close(static_cast<QEvent::Type>(kCloseTableEvent));
        QCoreApplication::sendEvent(m_tableWindow, &close);
    }
    reset();
}

// sendUp uses the first higher process only, so exactly one has to be attached by now; having none
// throws as well.
void CMacSwitcher::init()
{
    if (m_higherProcesses.size() != 1)
        throw Util::CEngineException("There is more than one higher process.");
}

// A null window turns off both the refresh events and the closing event.
void CMacSwitcher::setTableWindow(QObject* window)
{
    m_tableWindow = window;
}

// The table argument is not used: a change in whichever VLAN's table refreshes the same window.
void CMacSwitcher::macTableChanged(CMacTable*)
{
    notifyTableWindow();
}

void CMacSwitcher::notifyTableWindow()
{
    // postEvent only queues the event and Qt deletes it after delivery, hence the heap object. The
    // switching code does not wait for the window to redraw.
    if (m_tableWindow)
        QCoreApplication::postEvent(m_tableWindow, new Simulation::CEngineEvent(kRefreshTableEvent));
}

// Looked up afresh on each call and null without a device, so callers test the result before they
// use it.
CVlanManager* CMacSwitcher::getVlanManager() const
{
    return getDevice() ? getDevice()->getProcess<CVlanManager>() : nullptr;
}

// Gives the port only if it is a switch port that also has a process mapped to it. Callers rely on
// the second half: processReceive uses getProcessForPort on the result without a null check.
CSwitchPort* CMacSwitcher::asSwitchPort(Port::CPort* port) const
{
    auto* switchPort = dynamic_cast<CSwitchPort*>(port);
    return switchPort && getProcessForPort(switchPort) ? switchPort : nullptr;
}

// Records one decision of the simulation's flow chart on the frame. Without a frame instance it
// does nothing, so the switching code can call it unconditionally. The device and port names fill
// placeholders in the decision's text.
void CMacSwitcher::step(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const Port::CPort* port) const
{
    if (!frame)
        return;
    Traffic::CDecision* decision = frame->addNodeDecision(&node);
    if (!decision)
        return;
    if (getDevice())
        decision->addReplacement("[[DEVICE_TYPE]]", getDevice()->getTranslatedTypeName());
    if (port)
        decision->addReplacement("[[PORT_NAME]]", QString::fromStdString(port->getName()));
}

// Marks the frame instance as dropped and nothing more; the caller still has to return. The
// sending side passes the signal it failed to send, the receiving side leaves it out.
void CMacSwitcher::drop(Traffic::CFrameInstance* frame, const Traffic::CSignal* outbound) const
{
    if (frame)
        frame->setDropped(true, outbound);
}

// An access port's own VLAN wins over whatever the frame says. On a trunk the tag decides, and an
// untagged frame belongs to the native VLAN: with native VLAN 1, a frame tagged 10 gives 10 and an
// untagged one gives 1.
std::int32_t CMacSwitcher::frameVlan(const CEthernetHeader* frame, const CSwitchPort* port)
{
    if (port->isAccessMode())
        return port->getAccessVlan();
    if (auto* tagged = dynamic_cast<const CDot1qHeader*>(frame))
        return tagged->getVlan();
    return port->getNativeVlan();
}

// Access ports refuse tagged frames, even with the tag of their own VLAN. Trunks take both kinds
// as long as the resulting VLAN is allowed, so an untagged frame is refused when the native VLAN
// is not on the allowed list.
bool CMacSwitcher::isFrameValidOnPort(const CEthernetHeader* frame, const CSwitchPort* port)
{
    if (port->isAccessMode())
        return !dynamic_cast<const CDot1qHeader*>(frame);
    const std::int32_t vlan = frameVlan(frame, port);
    return vlan >= 0 && port->isVlanAllowed(static_cast<std::uint32_t>(vlan));
}

// Needs the group address, an LLC header and a spanning tree frame inside it. Other traffic to
// that address gets no exemption from the port states.
bool CMacSwitcher::isBpdu(const CEthernetHeader* frame)
{
    if (frame->getDestinationMac() != bpduAddress())
        return false;
    auto* llc = dynamic_cast<const Ethernet::CLLCHeader*>(frame->getPayload());
    return llc && dynamic_cast<const Stp::CStpFrame*>(llc->getPayload());
}

// The learning state is not blocked here, because processReceive must first learn the source
// address and only then drops the frame.
bool CMacSwitcher::isReceiveBlocked(const CEthernetHeader* frame, const CSwitchPort* port, std::int32_t vlan)
{
    const std::int32_t state = port->getStpPortState(vlan);
    if (state != CSwitchPort::eStpBlocking && state != CSwitchPort::eStpListening)
        return false;
    return !isBpdu(frame);
}

// Stricter than the receiving side: a blocking port sends nothing, not even BPDUs, while listening
// and learning ports send BPDUs only.
bool CMacSwitcher::isSendBlocked(const CEthernetHeader* frame, const CSwitchPort* port, std::int32_t vlan)
{
    switch (port->getStpPortState(vlan)) {
    case CSwitchPort::eStpBlocking:
        return true;
    case CSwitchPort::eStpListening:
    case CSwitchPort::eStpLearning:
        return !isBpdu(frame);
    default:
        return false;
    }
}

// Returns a new tagged frame that shares the payload with the original, so it has to be held in a
// CBorrowedFrame. The type field takes over the EtherType or, for an 802.3 frame, the length,
// which lets untagFrame rebuild the same kind of frame. Other frame kinds give null.
CEthernetHeader* CMacSwitcher::tagFrame(const CEthernetHeader* frame, std::int32_t vlan)
{
    std::uint16_t type = 0;
    if (auto* ethernetII = dynamic_cast<const Ethernet::CEthernetIIHeader*>(frame))
        type = ethernetII->getType();
    else if (auto* dot3 = dynamic_cast<const Ethernet::CIEEE802Dot3Header*>(frame))
        type = dot3->getLength();
    else
        return nullptr;
    return new CDot1qHeader(frame->getPayload(), frame->getSourceMac(), frame->getDestinationMac(),
        static_cast<std::uint16_t>(vlan), type);
}

// Null means there was no tag, and callers then go on with the frame they have. The copy shares
// the payload as in tagFrame.
CEthernetHeader* CMacSwitcher::untagFrame(const CEthernetHeader* frame)
{
    auto* tagged = dynamic_cast<const CDot1qHeader*>(frame);
    if (!tagged)
        return nullptr;
    // The same field holds either an EtherType or a length; values from kFirstEtherType up are
    // EtherTypes, smaller ones are lengths and give an 802.3 frame.
    if (tagged->getType() >= CDot1qHeader::kFirstEtherType)
        return new Ethernet::CEthernetIIHeader(tagged->getPayload(), tagged->getSourceMac(),
            tagged->getDestinationMac(), tagged->getType(), tagged->getFcs());
    return new Ethernet::CIEEE802Dot3Header(tagged->getPayload(), tagged->getSourceMac(),
        tagged->getDestinationMac(), tagged->getType(), tagged->getFcs());
}

void CMacSwitcher::CBorrowedFrameDeleter::operator()(CEthernetHeader* frame) const
{
    if (!frame)
        return;
    frame->detachPayload(); // the payload belongs to the frame the copy was made from
    delete frame;
}

// The result is the higher process's own answer, or false when there is none attached.
bool CMacSwitcher::sendUp(CEthernetHeader* frame, Port::CPort* port, Param::CParam* param, Traffic::CFrameInstance* instance)
{
    if (m_higherProcesses.empty())
        return false;
    return m_higherProcesses.front()->processReceive(frame, port, param, this, instance);
}

// Null covers both a port without port security and one where it is switched off, so callers need
// a single test.
CPortSecurityProcess* CMacSwitcher::enabledSecurity(const CSwitchPort* port)
{
    auto* security = dynamic_cast<CPortSecurityProcess*>(port->findPortSecurity());
    return security && security->isEnabled() ? security : nullptr;
}

// Decides whether the source address may use this port. A known address on this port passes
// without counting, a static entry on another port is a violation, and an address that is new or
// was dynamic elsewhere passes only while there is room. On refusal the frame is already marked
// dropped and the violation recorded, so the caller just returns.
bool CMacSwitcher::checkPortSecurity(CEthernetHeader* frame, CSwitchPort* port, std::int32_t vlanNumber, CVlan* vlan,
    CPortSecurityProcess* security, Traffic::CFrameInstance* instance)
{
    step(instance, MacSteps::CMacSwitcher_check_port_security);
    const CMacAddress source = frame->getSourceMac();
    // Noted before the verdict, so the last source address is kept for refused frames too.
    security->setLastSourceAddress(source, vlanNumber);
    CMacEntry* entry = vlan ? vlan->getMacTable()->findEntry(source) : nullptr;
    bool pass = false;
    if (entry && entry->getPort() == port) {
        step(instance, MacSteps::CMacSwitcher_port_has_mac);
        return true;
    }
    if (entry && !entry->isDynamic()) {
        step(instance, MacSteps::CMacSwitcher_another_port_has_static);
    } else {
        if (entry) {
            step(instance, MacSteps::CMacSwitcher_another_port_has_dynamic);
            // The address has moved, so its old entry goes before the limit is tested, whatever
            // that test then says. From here on entry only serves to pick the step to show and
            // must not be read.
            vlan->getMacTable()->removeEntry(entry);
        }
        // With a maximum of 2, counts of 0 and 1 leave room for one more address, while a count of
        // 2 refuses it.
        pass = security->getMaximum() > static_cast<std::uint32_t>(security->getTotalAddressCount());
        if (pass)
            step(instance,
                entry ? MacSteps::CMacSwitcher_pass_port_security : MacSteps::CMacSwitcher_not_in_table);
        else
            step(instance, MacSteps::CMacSwitcher_max_mac_reached);
    }
    if (pass)
        return true;
    drop(instance);
    security->recordViolation();
    return false;
}

// Updates the VLAN's table from the frame's source address; vlan must not be null. processReceive
// calls it after checkPortSecurity has let the frame through, so no limit is tested here.
void CMacSwitcher::learn(
    CEthernetHeader* frame, CSwitchPort* port, CVlan* vlan, std::int32_t state, Traffic::CFrameInstance* instance)
{
    CPortSecurityProcess* security = enabledSecurity(port);
    const bool sticky = security && security->isStickyEnabled();
    if (state != CSwitchPort::eStpForwarding && state != CSwitchPort::eStpLearning) {
        step(instance, MacSteps::CMacSwitcher_not_learning_mac);
        return;
    }
    CMacTable* table = vlan->getMacTable();
    const CMacAddress source = frame->getSourceMac();
    CMacEntry* entry = table->findEntry(source);
    // Static entries are never moved, aged or overwritten by traffic.
    if (entry && !entry->isDynamic())
        return;
    if (entry && entry->getPort() != port) {
        step(instance, MacSteps::CMacSwitcher_remove_old_add_new);
        table->removeEntry(entry);
        if (sticky) {
            security->addSecureAddress(source, CPortSecurityProcess::eSticky);
            return;
        }
    } else if (entry) {
        step(instance, MacSteps::CMacSwitcher_mac_address_exists);
        // Stopping and starting again gives the entry its full time from this frame on, so a
        // station that keeps sending does not age out. A sticky address turns static instead and
        // its timer stays off.
        entry->stopAgeing();
        if (sticky) {
            entry->setDynamic(false);
            security->addSecureAddress(source, CPortSecurityProcess::eSticky);
        } else {
            entry->startAgeing(table, CMacEntry::kAgeingTime);
        }
        return;
    } else {
        step(instance, MacSteps::CMacSwitcher_add_new_mac_add);
        if (security) {
            // Addresses learned under port security are static and never age.
            table->addEntry(new CMacEntry(port, false, source));
            if (sticky)
                security->addSecureAddress(source, CPortSecurityProcess::eSticky);
            return;
        }
    }
    // Reached by a new address on a port without port security and by an address that moved here
    // without sticky learning. The entry is put in the table before its timer starts.
    auto* learned = new CMacEntry(port, true, source);
    table->addEntry(learned);
    learned->startAgeing(table, CMacEntry::kAgeingTime);
}

// The order of the checks matters: validity, VLAN, spanning tree and port security all come before
// learning, so a refused frame leaves no new address in the table. False means the frame was
// dropped or nobody took it.
bool CMacSwitcher::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* instance)
{
    auto* frame = dynamic_cast<CEthernetHeader*>(signal);
    CSwitchPort* switchPort = dynamic_cast<CSwitchPort*>(port);
    if (!frame || !switchPort)
        return false;
    if (!isFrameValidOnPort(frame, switchPort)) {
        step(instance,
            switchPort->isAccessMode() ? MacSteps::CMacSwitcher_dot1q_on_access
                                       : MacSteps::CMacSwitcher_ethernet_on_trunk);
        step(instance, MacSteps::CMacSwitcher_drop_invalid_frame);
        drop(instance);
        return false;
    }
    const std::int32_t vlanNumber = frameVlan(frame, switchPort);
    CVlanManager* manager = getVlanManager();
    // The sign is tested before the cast, since -1 would turn into 4294967295 and be looked up as
    // a VLAN number.
    CVlan* vlan = manager && vlanNumber >= 0 ? manager->getVlan(static_cast<std::uint32_t>(vlanNumber)) : nullptr;
    // Only access ports need the VLAN to exist here. A trunk frame goes on with a null vlan, is
    // not learned and may be passed to other trunks at the end.
    if (!vlan && switchPort->isAccessMode()) {
        step(instance, MacSteps::CMacSwitcher_no_access_vlan_in);
        drop(instance);
        return false;
    }
    // Comes before port security, so frames on a blocked port neither use up addresses nor count
    // as violations.
    if (isReceiveBlocked(frame, switchPort, vlanNumber)) {
        step(instance, MacSteps::CMacSwitcher_drop_port_blocked_in, switchPort);
        drop(instance);
        return false;
    }
    if (CPortSecurityProcess* security = enabledSecurity(switchPort)) {
        if (!checkPortSecurity(frame, switchPort, vlanNumber, vlan, security, instance))
            return false;
    }
    const std::int32_t state = switchPort->getStpPortState(vlanNumber);
    if (vlan)
        learn(frame, switchPort, vlan, state, instance);
    const bool bpdu = isBpdu(frame);
    // The source has been learned by now, which is the purpose of the learning state; apart from
    // BPDUs the frame goes no further.
    if (state == CSwitchPort::eStpLearning && !bpdu) {
        step(instance, MacSteps::CMacSwitcher_drop_in_learning);
        drop(instance);
        return false;
    }
    // What goes up is untagged; the copy is gone after the hand-over.
    CBorrowedFrame untagged(untagFrame(frame));
    CEthernetHeader* local = untagged ? untagged.get() : frame;
    const CMacAddress destination = frame->getDestinationMac();
    if (destination == protocolAddress())
        return sendUp(local, switchPort, param, instance);
    // Traffic for the switch itself must match both VLAN and address of the active interface. It
    // goes up with that interface as its port instead of the physical one.
    Port::CVlanInterface* active = manager ? manager->getActiveVlanInterface() : nullptr;
    if (active && active->getVlanNumber() == vlanNumber && active->getMacAddress() == destination) {
        step(instance, MacSteps::CMacSwitcher_frame_match_vlan_int);
        return sendUp(local, active, param, instance);
    }
    if (destination == bpduAddress()) {
        // Untagging has removed the VLAN number from the frame, so it travels in the parameter.
        // The frame counts as accepted whatever the higher process answers.
        Param::CEthernetEncapParam encap(bpduAddress(), vlanNumber);
        sendUp(local, switchPort, &encap, instance);
        return true;
    }
    // A broadcast concerns the switch as well as the other ports, so there is no return here and
    // the higher process's answer does not matter.
    if (destination.isBroadcast()) {
        step(instance, MacSteps::CMacSwitcher_broadcast);
        sendUp(local, switchPort, param, instance);
    }
    // local may point to this copy and must not be used below. Forwarding takes the original frame
    // because processSend reads the VLAN from its tag again: without it, a frame tagged 10 on a
    // trunk with native VLAN 1 would move to VLAN 1.
    untagged.reset();
    // Passing the switcher as caller tells processSend that the port is where the frame came in,
    // not where it should go out.
    if (vlan)
        return processSend(frame, switchPort, param, this, instance);
    // A VLAN this switch does not have: on to the other trunks that carry it, still tagged.
    step(instance, MacSteps::CMacSwitcher_broadcast_to_all_trunk);
    bool accepted = false;
    Device::CDevice* device = getDevice();
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        CSwitchPort* out = asSwitchPort(device->getPortAt(i));
        if (!out || out == switchPort || out->isAccessMode() || vlanNumber < 0
            || !out->isVlanAllowed(static_cast<std::uint32_t>(vlanNumber))
            || out->getStpPortState(vlanNumber) != CSwitchPort::eStpForwarding)
            continue;
        // Goes straight to the port's process, not through sendOnPort, so the frame leaves as it
        // arrived. One port that accepts it is enough for success.
        if (getProcessForPort(out)->processSend(frame, out, param, this, instance))
            accepted = true;
    }
    return accepted;
}

// Fits the frame to the port and hands it down. Access ports get it untagged; trunks get a tag
// unless the VLAN is their native one. With native VLAN 1, an untagged frame of VLAN 10 leaves
// with tag 10 and one of VLAN 1 leaves as it is. A frame that already has a tag passes a trunk
// unchanged.
bool CMacSwitcher::sendOnPort(
    CEthernetHeader* frame, CSwitchPort* port, std::int32_t vlan, Param::CParam* param, Traffic::CFrameInstance* instance)
{
    CProcess* lower = getProcessForPort(port);
    if (!lower)
        return false;
    const bool tagged = dynamic_cast<CDot1qHeader*>(frame) != nullptr;
    CBorrowedFrame copy;
    if (port->isAccessMode()) {
        if (tagged)
            copy.reset(untagFrame(frame));
    } else if (!tagged && vlan != port->getNativeVlan()) {
        copy.reset(tagFrame(frame, vlan));
        if (!copy)
            return false;
    }
    // The copy, if one was made, is deleted when this function returns; the payload stays with the
    // original frame.
    return lower->processSend(copy ? copy.get() : frame, port, param, this, instance);
}

// Sends the frame to each linked port that carries the VLAN, except inPort, which is null for
// frames that start at the switch. Returns true if at least one port took it.
bool CMacSwitcher::flood(CEthernetHeader* frame, CSwitchPort* inPort, std::int32_t vlan, bool forwarding,
    Param::CParam* param, Traffic::CFrameInstance* instance)
{
    CVlanManager* manager = getVlanManager();
    bool accepted = false;
    Device::CDevice* device = getDevice();
    for (int i = 0; device && i < device->getPortCount(); ++i) {
        CSwitchPort* out = asSwitchPort(device->getPortAt(i));
        if (!out || out == inPort || !out->isLinkUp())
            continue;
        // Transit frames leave through forwarding ports only. The switch's own frames follow
        // isSendBlocked, which lets BPDUs out of listening and learning ports.
        if (forwarding ? out->getStpPortState(vlan) != CSwitchPort::eStpForwarding : isSendBlocked(frame, out, vlan))
            continue;
        // An access port must be in exactly this VLAN, and the VLAN must exist on the switch; a
        // trunk only has to allow it.
        if (out->isAccessMode()) {
            if (out->getAccessVlan() != vlan || !manager || !manager->getVlan(static_cast<std::uint32_t>(vlan)))
                continue;
        } else if (vlan < 0 || !out->isVlanAllowed(static_cast<std::uint32_t>(vlan))) {
            continue;
        }
        if (sendOnPort(frame, out, vlan, param, instance))
            accepted = true;
    }
    return accepted;
}

// The caller decides what port means. From the switcher itself it is the port the frame came in
// on, and the way out is looked up. From a higher process it is the port to send on, or, if it is
// no usable switch port, the frame goes out in the active interface's VLAN.
bool CMacSwitcher::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* instance)
{
    auto* frame = dynamic_cast<CEthernetHeader*>(signal);
    if (!frame)
        return false;
    CVlanManager* manager = getVlanManager();
    auto exists = [manager](std::int32_t vlan) {
        return manager && vlan >= 0 && manager->getVlan(static_cast<std::uint32_t>(vlan));
    };
    CSwitchPort* inPort = caller == this ? asSwitchPort(port) : nullptr;
    CSwitchPort* outPort = caller == this ? nullptr : asSwitchPort(port);
    std::int32_t vlan = 0;
    if (outPort) {
        if (outPort->isAccessMode()) {
            vlan = outPort->getAccessVlan();
            if (!exists(vlan)) {
                step(instance, MacSteps::CMacSwitcher_no_access_vlan_out);
                drop(instance, frame);
                return false;
            }
            if (isSendBlocked(frame, outPort, vlan)) {
                step(instance, MacSteps::CMacSwitcher_drop_port_blocked_out, outPort);
                drop(instance, frame);
                return false;
            }
            step(instance, MacSteps::CMacSwitcher_unicast_frame_to_access_port);
            CProcess* lower = getProcessForPort(outPort);
            return lower && lower->processSend(frame, outPort, param, this, instance);
        }
        auto* encap = dynamic_cast<Param::CEthernetEncapParam*>(param);
        // The parameter's frame type carries the VLAN number here, as in the parameter
        // processReceive builds for BPDUs. Zero means no VLAN is chosen yet, and the steps below
        // try the active interface, the trunk's ranges and the native VLAN in that order.
        vlan = encap ? encap->getFrameType() : 0;
        Port::CVlanInterface* active = manager ? manager->getActiveVlanInterface() : nullptr;
        if (vlan == 0 && active && active->isLinkUp()) {
            vlan = active->getVlanNumber();
            step(instance, MacSteps::CMacSwitcher_active_vlan_interface_is_vlan_number);
        }
        if (vlan == 0) {
            // The first existing VLAN the trunk allows; the native VLAN when there is none.
            for (int r = 0; r < outPort->getTrunkVlanRangeCount() && vlan == 0; ++r) {
                // Both ends of a range count. With ranges 5 to 15 and 20 to 30 and existing VLANs
                // 12 and 20, v runs from 5 to 12, vlan becomes 12 and both loops stop.
                const auto [first, last] = outPort->getTrunkVlanRangeAt(r);
                for (std::uint32_t v = first; v <= last && vlan == 0; ++v) {
                    if (exists(static_cast<std::int32_t>(v)))
                        vlan = static_cast<std::int32_t>(v);
                }
            }
            if (vlan != 0)
                step(instance, MacSteps::CMacSwitcher_first_vlan_number_in_trunk_is_vlan_number);
            else
                vlan = outPort->getNativeVlan();
        }
        // Spanning tree state is kept per VLAN, so this test has to wait until the VLAN is
        // settled.
        if (isSendBlocked(frame, outPort, vlan)) {
            step(instance, MacSteps::CMacSwitcher_drop_port_blocked_out, outPort);
            drop(instance, frame);
            return false;
        }
        return sendOnPort(frame, outPort, vlan, param, instance);
    }
    const bool forwarding = inPort != nullptr;
    if (!forwarding) {
        // Without a port to go by, the active VLAN interface supplies the VLAN, and the frame is
        // dropped if there is none or its link is down.
        Port::CVlanInterface* active = manager ? manager->getActiveVlanInterface() : nullptr;
        if (!active || !active->isLinkUp()) {
            step(instance, MacSteps::CMacSwitcher_drop_frame_no_active_vlan_exist);
            drop(instance, frame);
            return false;
        }
        vlan = active->getVlanNumber();
        step(instance, MacSteps::CMacSwitcher_use_active_vlan_number_as_outgoing_vlan);
    } else {
        vlan = frameVlan(frame, inPort);
        if (inPort->isAccessMode() && !exists(vlan)) {
            step(instance, MacSteps::CMacSwitcher_no_access_vlan_out);
            drop(instance, frame);
            return false;
        }
    }
    const CMacAddress destination = frame->getDestinationMac();
    if (isFlooded(destination)) {
        step(instance, MacSteps::CMacSwitcher_broadcast_to_process);
        return flood(frame, inPort, vlan, forwarding, param, instance);
    }
    step(instance,
        forwarding ? MacSteps::CMacSwitcher_unicast_to_process_in
                   : MacSteps::CMacSwitcher_unicast_to_process_out);
    // A record is found only when the manager exists and vlan is not negative, so the cast in the
    // trunk test below is sound whenever there is an entry.
    CVlan* vlanRecord = exists(vlan) ? manager->getVlan(static_cast<std::uint32_t>(vlan)) : nullptr;
    CMacEntry* entry = vlanRecord ? vlanRecord->getMacTable()->findEntry(destination) : nullptr;
    auto* entryPort = entry ? dynamic_cast<CSwitchPort*>(entry->getPort()) : nullptr;
    // An entry whose port has no process or may not send now is treated like an unknown address,
    // and the frame is flooded.
    if (entryPort && getProcessForPort(entryPort) && !isSendBlocked(frame, entryPort, vlan)) {
        // The destination sits on the side the frame came from, so sending it back would only
        // duplicate it. Frames from the switch itself have a null inPort and never end here.
        if (entryPort == inPort) {
            step(instance, MacSteps::CMacSwitcher_drop_frame_going_and_coming_port_same);
            drop(instance, frame);
            return false;
        }
        if (entryPort->isAccessMode()) {
            if (!exists(entryPort->getAccessVlan())) {
                step(instance, MacSteps::CMacSwitcher_no_access_vlan_out);
                drop(instance, frame);
                return false;
            }
            step(instance, MacSteps::CMacSwitcher_unicast_to_the_access_port);
        } else if (entryPort->isVlanAllowed(static_cast<std::uint32_t>(vlan))) {
            step(instance, MacSteps::CMacSwitcher_unicast_to_the_trunk_port);
        } else {
            step(instance, MacSteps::CMacSwitcher_unicast_to_the_trunk_port_vlan_not_allowed);
            drop(instance, frame);
            return false;
        }
        return sendOnPort(frame, entryPort, vlan, param, instance);
    }
    step(instance, MacSteps::CMacSwitcher_dst_not_in_table);
    return flood(frame, inPort, vlan, forwarding, param, instance);
}

// Tells a configured entry from other static ones, such as those learn adds under port security. A
// configured entry without a port matches on any port. The cast only satisfies the constructor;
// the port is not changed.
bool CMacSwitcher::matchesStaticEntry(const CMacEntry& entry, std::uint32_t vlan, const CSwitchPort* port) const
{
    const CStaticMacEntry probe(entry.getMacAddress(), vlan, const_cast<CSwitchPort*>(port));
    for (const auto& configured : m_staticEntries) {
        if (*configured == probe)
            return true;
    }
    return false;
}

// Forgets what was learned on a port that went down. An access port is looked up in its own VLAN
// only, a trunk in all VLANs.
void CMacSwitcher::flushPort(CSwitchPort* port)
{
    CVlanManager* manager = getVlanManager();
    if (!manager)
        return;
    for (int i = 0; i < manager->getVlanCount(); ++i) {
        CVlan* vlan = manager->getVlanAt(i);
        if (port->isAccessMode() && static_cast<std::int32_t>(vlan->getNumber()) != port->getAccessVlan())
            continue;
        CMacTable* table = vlan->getMacTable();
        // Runs from the end so that a removal does not shift the entries still to be visited.
        for (int e = table->getEntryCount() - 1; e >= 0; --e) {
            CMacEntry* entry = table->getEntryAt(e);
            if (entry->getPort() != port)
                continue;
            // Configured entries survive the loss of the link. Static entries that came from port
            // security are removed with the dynamic ones.
            if (!entry->isDynamic() && matchesStaticEntry(*entry, vlan->getNumber(), port))
                continue;
            table->removeEntry(entry);
        }
    }
}

// Lets each VLAN interface work out its status again, as it may depend on ports and VLANs that
// have just changed.
void CMacSwitcher::updateVlanInterfaces()
{
    CVlanManager* manager = getVlanManager();
    for (int i = 0; manager && i < manager->getVlanInterfaceCount(); ++i)
        manager->getVlanInterfaceAt(i)->updateStatus();
}

void CMacSwitcher::processEvent(Device::CDeviceEvent* event)
{
    if (dynamic_cast<CVlanEvent*>(event)) {
        updateVlanInterfaces();
        return;
    }
    if (auto* vlanChange = dynamic_cast<Port::CAccessVlanChangedEvent*>(event)) {
        CVlanManager* manager = getVlanManager();
        // The stale entries are in the VLAN the port has left, so the number comes from the event
        // and not from the port. A negative number means there is no table to clear.
        CVlan* old = manager && vlanChange->getPreviousVlan() >= 0
            ? manager->getVlan(static_cast<std::uint32_t>(vlanChange->getPreviousVlan()))
            : nullptr;
        if (old)
            old->getMacTable()->removeEntriesOfPort(vlanChange->getPort());
        updateVlanInterfaces();
        return;
    }
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent)
        return;
    CSwitchPort* port = asSwitchPort(portEvent->getPort());
    if (!port)
        return;
    // Entries are removed before the interfaces are updated below. Other port events leave the MAC
    // tables alone.
    if (portEvent->getKind() == Port::eLinkDown)
        flushPort(port);
    switch (portEvent->getKind()) {
    case Port::eLinkDown:
    case Port::eProtocolUp:
    case Port::eProtocolDown:
    case Port::eSwitchportModeChanged:
        updateVlanInterfaces();
        break;
    default:
        break;
    }
}

// Takes ownership of the entry in every case and fails only for null. An entry already in the
// table for the same address and VLAN is replaced: if an address configured on one port is
// configured again on another, the first is taken off both the table and the list.
bool CMacSwitcher::addStaticEntry(CStaticMacEntry* entry)
{
    if (!entry)
        return false;
    std::unique_ptr<CStaticMacEntry> owned(entry);
    CVlanManager* manager = getVlanManager();
    CVlan* vlan = manager ? manager->getVlan(entry->getVlan()) : nullptr;
    if (vlan) {
        CMacTable* table = vlan->getMacTable();
        if (CMacEntry* existing = table->findEntry(entry->getMacAddress())) {
            const CStaticMacEntry same(
                entry->getMacAddress(), entry->getVlan(), dynamic_cast<CSwitchPort*>(existing->getPort()));
            for (auto it = m_staticEntries.begin(); it != m_staticEntries.end(); ++it) {
                if (**it == same) {
                    // Erasing invalidates the iterator, so the loop must end here.
                    m_staticEntries.erase(it);
                    break;
                }
            }
            table->removeEntry(existing);
        }
        table->addEntry(new CMacEntry(entry->getPort(), false, entry->getMacAddress()));
    }
    // The entry is listed even if its VLAN does not exist; in that case no MAC table has been
    // touched.
    m_staticEntries.push_back(std::move(owned));
    return true;
}

// The port must be the very one in the table; a null port is no wildcard in this test. The result
// says whether a configured entry went too: a static entry learned under port security leaves the
// table but can still give false.
bool CMacSwitcher::removeStaticEntry(const CStaticMacEntry& entry)
{
    CVlanManager* manager = getVlanManager();
    CVlan* vlan = manager ? manager->getVlan(entry.getVlan()) : nullptr;
    CMacEntry* existing = vlan ? vlan->getMacTable()->findEntry(entry.getMacAddress()) : nullptr;
    if (!existing || existing->isDynamic() || existing->getPort() != entry.getPort())
        return false;
    vlan->getMacTable()->removeEntry(existing);
    return eraseStaticEntry(entry);
}

// Changes the list only and leaves the MAC table to the caller. It removes the first match, and by
// the rules of operator== a null port matches any.
bool CMacSwitcher::eraseStaticEntry(const CStaticMacEntry& entry)
{
    for (auto it = m_staticEntries.begin(); it != m_staticEntries.end(); ++it) {
        if (**it == entry) {
            m_staticEntries.erase(it); // ours: it goes with its place in the list
            return true;
        }
    }
    return false;
}

// The switcher keeps ownership, so the pointer is good only until that entry is erased or reset is
// called. With three entries, 0 to 2 are valid and anything else throws.
CStaticMacEntry* CMacSwitcher::getStaticEntryAt(int index) const
{
    if (index < 0 || index >= getStaticEntryCount())
        throw Util::CEngineException("Out of bound.");
    return m_staticEntries[static_cast<std::size_t>(index)].get();
}

// Returns the values in a record of its own, so the caller holds no pointer into the list. A bad
// index throws in getStaticEntryAt.
Device::CStaticMacTable::CEntry CMacSwitcher::getStaticMacAt(int index) const
{
    const CStaticMacEntry* entry = getStaticEntryAt(index);
    return { entry->getMacAddress(), entry->getVlan(), entry->getPort() };
}

// A null port fails the cast too, so an entry without a port cannot be made this way.
// addStaticEntry takes over the new object.
bool CMacSwitcher::addStaticMac(const CMacAddress& address, std::uint32_t vlan, Port::CPort* port)
{
    auto* switchPort = dynamic_cast<CSwitchPort*>(port);
    if (!switchPort)
        return false;
    return addStaticEntry(new CStaticMacEntry(address, vlan, switchPort));
}

// Compares the pointers directly, unlike operator==, so an entry without a port does not count for
// a given port.
bool CMacSwitcher::hasStaticEntryOnPort(const CSwitchPort* port) const
{
    for (const auto& entry : m_staticEntries) {
        if (entry->getPort() == port)
            return true;
    }
    return false;
}

// Frees the configured entries only; what they put into the VLANs' MAC tables stays there.
void CMacSwitcher::reset()
{
    m_staticEntries.clear();
}

} // namespace Switching
