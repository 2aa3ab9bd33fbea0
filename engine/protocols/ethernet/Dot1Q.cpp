/*
 * Routes frames between a router Ethernet port and its VLAN sub-interfaces, and adds or strips the
 * 802.1Q tag on the way. Going up, the dispatcher picks a sub-interface from its VLAN table and
 * hands it the frame with the tag still on; CDot1QEncap then checks the address, unwraps the
 * payload and finds the higher process by frame-type key. Going down, CDot1QEncap builds the
 * frame, tagged or not, and the dispatcher passes it on unchanged. Both classes share the
 * dispatcher's native VLAN and table, so a change of VLAN number must update the encapsulation and
 * the table together.
 */
#include "engine/core/TypeCast.h"
#include "engine/protocols/ethernet/Dot1Q.h"

#include "engine/catalogue/steps/Ethernet.h"
#include "engine/catalogue/steps/Port.h"
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/Dot1qHeader.h"

#include <iostream>

namespace Ethernet {

namespace Steps = Catalogue::Ethernet;

CDot1QSubIntDispatcher::CDot1QSubIntDispatcher(Device::CDevice* device)
    : CProcess(device)
{
}

void CDot1QSubIntDispatcher::init()
{
    if (m_higherProcesses.size() != 1 || m_lowerProcesses.size() != 1)
        throw Util::CEngineException("Invalid number of higher and/or lower processes.");
}

// A null sub-interface stored here looks the same as a missing entry to getSubInterface(), so
// frames of that VLAN are dropped.
void CDot1QSubIntDispatcher::addSubInterface(std::uint16_t vlan, Port::CPort* subInterface)
{
    m_subInterfaces.insert_or_assign(vlan, subInterface);
}

void CDot1QSubIntDispatcher::removeSubInterface(std::uint16_t vlan)
{
    m_subInterfaces.erase(vlan);
}

Port::CPort* CDot1QSubIntDispatcher::getSubInterface(std::uint16_t vlan) const
{
    const auto it = m_subInterfaces.find(vlan);
    return it == m_subInterfaces.end() ? nullptr : it->second;
}

bool CDot1QSubIntDispatcher::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* tagged = Util::typeCast<Switching::CDot1qHeader>(signal);
    // A tag takes precedence over the native VLAN. With native VLAN 10, an untagged frame goes to
    // the sub-interface of 10 and a frame tagged 20 to that of 20. Only an untagged frame with no
    // native VLAN set falls through to the physical port's encapsulation below.
    if (tagged || m_nativeVlan != 0) {
        const std::int32_t vlan = tagged ? tagged->getVlan() : m_nativeVlan;
        // The native VLAN is a 32-bit value that its setter does not limit, so the range is tested
        // before the cast. Without the test 65546 would wrap to 10 and pick a sub-interface it
        // does not belong to.
        Port::CPort* subInterface
            = vlan >= 0 && vlan <= 0xFFFF ? getSubInterface(static_cast<std::uint16_t>(vlan)) : nullptr;
        // An unknown VLAN ends here and is not offered to the physical port's encapsulation. The
        // frame record may be null, hence the test before marking it.
        if (!subInterface) {
            Traffic::addStep(frame, Steps::CDot1QSubIntDispatcher_no_vlan);
            if (frame)
                frame->setDropped(true);
            return false;
        }
        if (Traffic::CDecision* step = Traffic::addStep(frame, Steps::CDot1QSubIntDispatcher_has_vlan))
            step->addReplacement("[[PORT_NAME]]", QString::fromStdString(subInterface->getName()));
        // The sub-interface replaces the physical port as the port argument, so later steps such
        // as isForPort() compare against the sub-interface's own address.
        return subInterface->processReceive(signal, subInterface, param, this, frame);
    }
    if (m_higherProcesses.empty())
        return false;
    return m_higherProcesses.front()->processReceive(signal, port, param, this, frame);
}

// Nothing is tagged here: frames from a sub-interface already carry their final header, and those
// from the physical port's encapsulation go out untagged.
bool CDot1QSubIntDispatcher::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    if (m_lowerProcesses.empty())
        return false;
    return m_lowerProcesses.front()->processSend(signal, port, param, this, frame);
}

// The dispatcher may be null. The encapsulation then has no native VLAN, tags each frame it sends,
// and keeps no table in step.
CDot1QEncap::CDot1QEncap(Device::CDevice* router, CDot1QSubIntDispatcher* dispatcher)
    : CEthernetEncapProcess(router)
    , m_dispatcher(dispatcher)
{
}

// The caller must give the result to releaseFrame() and not simply delete it, because the PDU
// inside still belongs to the sender.
CEthernetHeader* CDot1QEncap::buildTaggedFrame(
    Traffic::CPdu* pdu, const CMacAddress& destination, Port::CPort* port, const CEthernetTypeKey& key) const
{
    const CMacAddress source = port ? port->getMacAddress() : CMacAddress(std::string());
    const auto vlan = static_cast<std::uint16_t>(m_vlan);
    // An Ethernet II key needs no inner header: its type goes into the tagged header, which
    // carries the PDU directly.
    if (key.getKind() == CEthernetTypeKey::kEthernetII)
        return new Switching::CDot1qHeader(pdu, source, destination, vlan, key.getType());
    CLLCHeader* llc = key.isSnap()
        ? new CSnapLLCHeader(pdu, key.getDsap(), key.getSsap(), QStringLiteral("3"), QString(), 12, key.getType())
        : new CLLCHeader(pdu, key.getDsap(), key.getSsap(), QStringLiteral("3"), QString());
    // For 802.3 keys the type field holds the LLC length instead. With the one-character control
    // and no information that is 3, or 8 with SNAP, both below kFirstEtherType.
    return new Switching::CDot1qHeader(llc, source, destination, vlan, static_cast<std::uint16_t>(llc->getLength()));
}

bool CDot1QEncap::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    auto* encap = dynamic_cast<Param::CEthernetEncapParam*>(param);
    // Unlike the base class, which throws when the parameter is missing, this override refuses
    // quietly. VLAN 0 means not configured, and stopping here also keeps it from matching a native
    // VLAN of 0 further down.
    if (!encap || m_vlan == 0)
        return false;
    const std::optional<CEthernetTypeKey> key = findTypeKey(caller);
    if (!key)
        return false;
    if (!m_lowerProcess) {
        const std::string text = "Exception in CEthernetEncapProcess::processSend(): no lower process\n";
        std::cerr << text;
        throw Util::CEngineException(text);
    }
    auto* pdu = dynamic_cast<Traffic::CPdu*>(signal);
    if (!pdu)
        return false;
    CEthernetHeader* built = nullptr;
    // On the native VLAN the base class builds the plain frame. With native VLAN 10, a
    // sub-interface in VLAN 10 sends untagged and one in VLAN 20 sends tagged.
    if (m_dispatcher && m_dispatcher->getNativeVlan() == m_vlan) {
        Traffic::addStep(frame, Steps::CEthernetEncapProcess_encap);
        built = buildFrame(pdu, encap->getDestination(), port, *key);
    } else {
        Traffic::addStep(frame, Steps::CDot1QEncap_encap);
        built = buildTaggedFrame(pdu, encap->getDestination(), port, *key);
    }
    bool sent = false;
    try {
        // The encapsulation parameter stops here: the lower process gets null, whereas the base
        // class passes its parameter on.
        sent = m_lowerProcess->processSend(built, port, nullptr, this, frame);
    } catch (...) {
        // The headers must be freed and the sender's PDU detached on this path too, or an
        // exception from below would leak the chain.
        releaseFrame(built);
        throw;
    }
    releaseFrame(built);
    return sent;
}

bool CDot1QEncap::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess*, Traffic::CFrameInstance* frame)
{
    auto* header = dynamic_cast<CEthernetHeader*>(signal);
    if (!header)
        return false;
    if (!isForPort(header, port)) {
        Traffic::addStep(frame, Steps::CEthernetEncapProcess_mac_not_match);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    Traffic::addStep(frame, Steps::CEthernetEncapProcess_mac_match);
    auto* tagged = dynamic_cast<Switching::CDot1qHeader*>(header);
    Traffic::CSignal* carried = nullptr;
    std::optional<CEthernetTypeKey> key;
    // SNAP is tested before plain LLC because it derives from it; the other way round its type
    // would be lost and the key would not match. The LLC tests come before the header kinds since
    // a tagged frame can carry either an LLC header or the PDU itself. For example, a tagged frame
    // with type 0x0800 and no LLC reaches the last branch and yields the same key as ipKey().
    if (auto* snap = dynamic_cast<CSnapLLCHeader*>(header->getPayload())) {
        carried = snap->getPayload();
        key = CEthernetTypeKey(CEthernetTypeKey::kIeee8023, snap->getType(), snap->getDsap(), snap->getSsap());
    } else if (auto* llc = dynamic_cast<CLLCHeader*>(header->getPayload())) {
        carried = llc->getPayload();
        key = CEthernetTypeKey(CEthernetTypeKey::kIeee8023, 0, llc->getDsap(), llc->getSsap());
    } else if (auto* ethernetII = dynamic_cast<CEthernetIIHeader*>(header)) {
        carried = ethernetII->getPayload();
        key = CEthernetTypeKey(CEthernetTypeKey::kEthernetII, ethernetII->getType(), 0, 0);
    } else if (tagged) {
        carried = tagged->getPayload();
        key = CEthernetTypeKey(CEthernetTypeKey::kEthernetII, tagged->getType(), 0, 0);
    }
    // A frame of no known kind and one with an empty payload both end as having no higher process,
    // and are dropped.
    CProcess* higher = key && carried ? findHigherProcess(*key) : nullptr;
    if (!higher) {
        Traffic::addStep(frame, Steps::CHdlcProcess_no_higher_process);
        if (frame)
            frame->setDropped(true);
        return false;
    }
    Traffic::addStep(frame, tagged ? Steps::CDot1QEncap_de_encap : Steps::CEthernetEncapProcess_decap);
    return higher->processReceive(carried, port, param, this, frame);
}

QString CDot1QEncap::getCheckItemKey() const
{
    return Catalogue::Port::itemDot1q.key();
}

Activity::CTreeNode* CDot1QEncap::compareEncapsulation(const Port::CPort&) const
{
    using namespace Catalogue::Port;
    auto* root = new Activity::CTreeNode(Activity::eOtherClass, itemDot1q.label(), itemDot1q.key(), QString(), false);
    root->addChild(new Activity::CTreeNode(
        Activity::eOtherClass, itemVlanId.label(), itemVlanId.key(), QString::number(m_vlan), true));
    // This node carries no value, since compareEncapsulationWith() works out the native state of
    // both sides when it checks the node.
    root->addChild(new Activity::CTreeNode(
        Activity::eOtherClass, itemNativeVlanRouter.label(), itemNativeVlanRouter.key(), QString(), false));
    return root;
}

void CDot1QEncap::compareEncapsulationWith(Activity::CTreeNode* node, const Port::CPort&,
    const Port::CEncapsulationCheckItems& answer, const Port::CPort&) const
{
    using namespace Catalogue::Port;
    // If the answer uses another kind of encapsulation the cast gives null, the loop does not run
    // and the nodes keep the state they had.
    const auto* theirs = dynamic_cast<const CDot1QEncap*>(&answer);
    // The test for a non-zero VLAN matters: without it an unconfigured sub-interface (0) would
    // count as native whenever no native VLAN is set (0).
    const auto isNative = [](const CDot1QEncap& encap) {
        return encap.m_dispatcher && encap.m_vlan != 0 && encap.m_dispatcher->getNativeVlan() == encap.m_vlan;
    };
    for (int i = 0; node && theirs && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() == itemVlanId.key()) {
            const QString expected = child->getResolvedValue();
            // A value stored in the node takes precedence over the answer's VLAN, which counts
            // only when the node's value is empty.
            child->setChecked(expected.isEmpty() ? m_vlan == theirs->m_vlan
                                                 : Activity::compareWithVariable(expected, QString::number(m_vlan)));
        } else if (child->getText() == itemNativeVlanRouter.key()) {
            // Only being native or not is compared, not the numbers: native in VLAN 10 here
            // matches native in VLAN 20 in the answer.
            child->setChecked(isNative(*this) == isNative(*theirs));
        }
    }
}

void CDot1QEncap::populateEncapsulation(Activity::CTreeNode* node, Port::CPort& port)
{
    for (int i = 0; node && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        bool ok = false;
        const int vlan = child->getResolvedValue().trimmed().toInt(&ok);
        // Text that is not a number or lies outside 1 to 4094 changes nothing. " 20 " is trimmed
        // and accepted, while "4095" is skipped.
        if (child->getText() != Catalogue::Port::itemVlanId.key() || !ok || vlan < 1 || vlan > 4094)
            continue;
        // The parent's table follows, as "encapsulation dot1Q" files it.
        if (m_dispatcher && m_vlan != 0 && m_dispatcher->getSubInterface(static_cast<std::uint16_t>(m_vlan)) == &port) {
            // The old entry goes only while it still points to this port, as another sub-interface
            // may have taken over the VLAN since. This has to happen before m_vlan is overwritten,
            // which is the only record here of the old number. Moving from native VLAN 10 to 20
            // also resets the native VLAN to 0, so untagged frames then go to the physical port's
            // encapsulation.
            m_dispatcher->removeSubInterface(static_cast<std::uint16_t>(m_vlan));
            if (m_dispatcher->getNativeVlan() == m_vlan)
                m_dispatcher->setNativeVlan(0);
        }
        m_vlan = vlan;
        if (m_dispatcher)
            m_dispatcher->addSubInterface(static_cast<std::uint16_t>(vlan), &port);
    }
}

} // namespace Ethernet
