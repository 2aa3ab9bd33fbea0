/*
 * Runs one spanning tree per VLAN. CStpMainProcess owns a CStpProcess for each VLAN, hands
 * arriving BPDUs to the one for their VLAN, turns port and VLAN events into ports joining or
 * leaving, and encapsulates what the instances send. An instance keeps, per port, the best
 * configuration known on that segment. A change there runs configurationUpdate, which picks the
 * root and the designated ports, and then portStateSelection, which moves the ports; the order
 * matters, as each step reads the results of the one before. Timers drive hellos, ageing, state
 * delays and topology change notices.
 */
#include "engine/protocols/switching/Stp.h"

#include "engine/catalogue/FlowChartNode.h"
#include "engine/catalogue/steps/Stp.h"
#include "engine/core/EngineEvents.h"
#include "engine/core/Exception.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Device.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/Vlan.h"

#include <algorithm>
#include <iostream>
#include <tuple>

namespace Stp {

namespace StpSteps = Catalogue::Stp;
using Port::CSwitchPort;

namespace {

constexpr int kStpTrafficType = 11;
constexpr std::uint32_t kStpColour = 0xFF8EE0; // 255, 142, 224

[[noreturn]] void failStp(const std::string& text)
{
    std::cerr << text << '\n';
    throw Util::CEngineException(text);
}

// The switch port's code for a record state: forwarding is 0 there.
std::int32_t portCode(int state)
{
    return state == CStpPortData::eForwarding ? CSwitchPort::eStpForwarding : state;
}

} // namespace

const char* CStpPortData::stateText(int state)
{
    switch (state) {
    case eDisabled:
        return "DIS";
    case eBlocking:
        return "BLK";
    case eListening:
        return "LSN";
    case eLearning:
        return "LRN";
    case eForwarding:
        return "FWD";
    default:
        return "UNK";
    }
}

QString CStpPortData::toString() const
{
    return QStringLiteral("(") + stateText(state) + "/Mycost:" + QString::number(pathCost)
        + "/MyRPC:" + QString::number(designatedCost)
        + "/D-Root:" + QString::fromStdString(designatedRoot.getMacAddress().toString())
        + "/D-Bridge:" + QString::fromStdString(designatedBridge.getMacAddress().toString()) + "/"
        + QString::number(portId) + "/" + QString::number(designatedPort) + ")";
}

// The VLAN number is part of the bridge priority, so VLAN 10 starts with 32768 + 10 = 32778.
CStpProcess::CStpProcess(Device::CDevice* device, int vlan)
    : CProcess(device)
    , m_vlan(vlan)
    , m_bridgePriority(32768 + vlan)
{
}

// reset stops the timers, which hold a pointer to this object, and takes this VLAN's state off the
// ports.
CStpProcess::~CStpProcess()
{
    reset();
}

// The bandwidth is in kbit/s: 100000, a 100 Mbit/s port, costs 19. Values not listed give 0.
int CStpProcess::pathCostFor(std::uint32_t bandwidth)
{
    switch (bandwidth) {
    case 10000:
        return 100;
    case 100000:
        return 19;
    case 1000000:
        return 4;
    default:
        return 0;
    }
}

// Expects to be connected to its one lower process already, and throws otherwise. The bridge
// starts by taking itself for the root.
void CStpProcess::init()
{
    if (!m_higherProcesses.empty())
        failStp("Exception in CStpProcess::init() : there should not be a higher process connection");
    if (m_lowerProcesses.size() != 1)
        failStp("Exception in CStpProcess::init() : lower process count is not equal to 1");
    // Must come before getBridgeId, which takes the bridge's MAC address from the main process.
    m_main = dynamic_cast<CStpMainProcess*>(m_lowerProcesses.front());
    m_rootId = getBridgeId();
    m_tcnTimer.cancel();
    m_topologyChangeTimer.cancel();
    generateConfiguration(nullptr);
    startHello();
}

// Timers are stopped before the records are destroyed, because their callbacks receive a pointer
// to the record. The instance can be used again after init.
void CStpProcess::reset()
{
    for (auto& [index, record] : m_ports) {
        stopTimers(*record);
        // The state goes with the record, so that the port shows nothing stale for this VLAN.
        if (record->port)
            record->port->clearStpPortState(m_vlan);
    }
    m_ports.clear();
    m_rootPort = nullptr;
    m_helloTimer.cancel();
    m_tcnTimer.cancel();
    m_topologyChangeTimer.cancel();
}

// Put together on each call, so it follows a change of priority or base address at once.
// setPriority therefore has to fetch the old identifier before it changes anything.
CStpId CStpProcess::getBridgeId() const
{
    return CStpId(static_cast<std::uint32_t>(m_bridgePriority), m_main ? m_main->getBaseMacAddress() : CMacAddress(std::string()));
}

// The index alone is not enough: the stored pointer must match too, so a different port object
// with the same index is not taken for the recorded one.
CStpPortData* CStpProcess::find(const Port::CPort* port) const
{
    if (!port)
        return nullptr;
    const auto it = m_ports.find(port->getIndex());
    return it != m_ports.end() && it->second->port == port ? it->second.get() : nullptr;
}

bool CStpProcess::hasPort(const Port::CPort* port) const
{
    return find(port) != nullptr;
}

const CStpPortData* CStpProcess::getPortData(const Port::CPort* port) const
{
    return find(port);
}

// A port is designated when its record names this bridge and this very port, which is what
// becomeDesignated writes. No separate flag is kept, so changing the record changes the role.
bool CStpProcess::isDesignated(const CStpPortData& record) const
{
    return record.designatedBridge == getBridgeId() && record.designatedPort == record.portId;
}

Traffic::CFrameInstance* CStpProcess::openEvent()
{
    return Traffic::openOwnEvent(getDevice(), kStpTrafficType, kStpColour, QStringLiteral("STP Multicast Address"));
}

// Counterpart of openEvent, for frames this process opened itself; a frame received from a caller
// must not be closed here.
void CStpProcess::closeEvent(Traffic::CFrameInstance* frame)
{
    Traffic::closeOwnEvent(frame);
    Simulation::postEngineEvent(Simulation::eRefreshEventListEvent);
}

void CStpProcess::addStep(Traffic::CFrameInstance* frame, const Traffic::CFlowChartNode& node, const Port::CPort* port)
{
    Traffic::CDecision* decision = Traffic::addStep(frame, node);
    if (decision && port)
        decision->addReplacement("[[PORT_NAME]]", QString::fromStdString(port->getName()));
}

// False means the signal was not taken: the line protocol is down, it is no STP frame, or the port
// is unknown here or disabled. Notifications and configurations then go separate ways.
bool CStpProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess*, Traffic::CFrameInstance* frame)
{
    if (!port || !port->isProtocolUp())
        return false;
    auto* bpdu = dynamic_cast<CStpFrame*>(signal);
    CStpPortData* record = find(port);
    if (!bpdu || !record || record->state == CStpPortData::eDisabled)
        return false;
    addStep(frame, StpSteps::CStpProcess_receive_stp_frame, port);
    if (bpdu->isTcn()) {
        addStep(frame, StpSteps::CStpProcess_receive_tcn_bpdu);
        receivedTcn(*record, frame);
        return true;
    }
    addStep(frame, StpSteps::CStpProcess_receive_config_bpdu);
    if (bpdu->isTopologyChangeAck())
        addStep(frame, StpSteps::CStpProcess_receive_topology_change_ack_flag_set);
    if (bpdu->isTopologyChange()) {
        addStep(frame, StpSteps::CStpProcess_receive_topology_change_flag_set);
        shortenAgeing();
    }
    receivedConfiguration(*bpdu, *record, frame);
    return true;
}

// Compares root, cost and sending bridge in that order, lower being better, and the port only for
// this bridge's own BPDUs. A neighbour repeating its recorded values also counts: with cost 19 on
// record, the same root and bridge at cost 19 gives true and so renews the message age, while cost
// 23 gives false.
bool CStpProcess::supersedes(const CStpFrame& bpdu, const CStpPortData& record) const
{
    if (bpdu.getRootId() < record.designatedRoot)
        return true;
    if (bpdu.getRootId() != record.designatedRoot)
        return false;
    if (bpdu.getRootPathCost() < record.designatedCost)
        return true;
    if (bpdu.getRootPathCost() != record.designatedCost)
        return false;
    if (bpdu.getBridgeId() < record.designatedBridge)
        return true;
    if (bpdu.getBridgeId() != record.designatedBridge)
        return false;
    if (bpdu.getBridgeId() != getBridgeId())
        return true;
    return bpdu.getPortId() <= record.designatedPort;
}

// The neighbour's values replace the record, so the port stops being designated unless the BPDU
// was its own. If no further superseding BPDU arrives within kMaxAge, onMessageAge takes the port
// back.
void CStpProcess::recordConfiguration(const CStpFrame& bpdu, CStpPortData& record)
{
    record.designatedRoot = bpdu.getRootId();
    record.designatedCost = bpdu.getRootPathCost();
    record.designatedBridge = bpdu.getBridgeId();
    record.designatedPort = bpdu.getPortId();
    record.messageAgeTimer.start(new CTimer<CStpProcess, CStpPortData>(
        kMaxAge, this, &CStpProcess::onMessageAge, borrowedData(&record), false));
}

void CStpProcess::configurationUpdate()
{
    // The root comes first, since the designated ports are judged against m_rootId and
    // m_rootPathCost.
    rootSelection();
    designatedPortSelection();
}

void CStpProcess::rootSelection()
{
    const CStpId bridge = getBridgeId();
    CStpPortData* best = nullptr;
    // The tuple is compared from left to right, lower winning: root, total cost, then neighbour
    // and ports as tie-breakers. For the same root, a port with designated cost 0 and path cost
    // 100 loses to one with 19 + 19 = 38.
    auto key = [](const CStpPortData& r) {
        return std::make_tuple(r.designatedRoot.getPriority(), r.designatedRoot.getMacAddress(),
            r.designatedCost + static_cast<std::uint32_t>(r.pathCost), r.designatedBridge.getPriority(),
            r.designatedBridge.getMacAddress(), r.designatedPort, r.portId);
    };
    for (auto& [index, record] : m_ports) {
        // Designated ports carry this bridge's own offer and cannot lead to the root. A root no
        // better than this bridge is ignored as well; when nothing is left, this bridge becomes
        // the root with cost 0.
        if (isDesignated(*record) || record->state == CStpPortData::eDisabled || !(record->designatedRoot < bridge))
            continue;
        if (!best || key(*record) < key(*best))
            best = record.get();
    }
    if (best) {
        m_rootPort = best->port;
        m_rootId = best->designatedRoot;
        m_rootPathCost = best->designatedCost + static_cast<std::uint32_t>(best->pathCost);
    } else {
        m_rootPort = nullptr;
        m_rootId = bridge;
        m_rootPathCost = 0;
    }
}

// Takes over each segment where this bridge offers the better path. With a root path cost of 19, a
// neighbour advertising 38 loses the segment, while one advertising 0 keeps it. At equal cost the
// lower bridge identifier decides, then the lower port. A record naming a different root is
// outdated and is overwritten; ports already designated are rewritten to pick up a new root or
// cost.
void CStpProcess::designatedPortSelection()
{
    const CStpId bridge = getBridgeId();
    for (auto& [index, record] : m_ports) {
        CStpPortData& r = *record;
        if (isDesignated(r) || r.designatedRoot != m_rootId || m_rootPathCost < r.designatedCost
            || (m_rootPathCost == r.designatedCost
                && (bridge < r.designatedBridge || (bridge == r.designatedBridge && r.portId <= r.designatedPort))))
            becomeDesignated(r);
    }
}

void CStpProcess::becomeDesignated(CStpPortData& record)
{
    record.designatedRoot = m_rootId;
    record.designatedCost = m_rootPathCost;
    record.designatedBridge = getBridgeId();
    record.designatedPort = record.portId;
}

// Turns the chosen roles into states. Only a designated port sends configurations, so a waiting
// one, or an unsent acknowledgement, is discarded on the others.
void CStpProcess::portStateSelection()
{
    for (auto& [index, record] : m_ports) {
        CStpPortData& r = *record;
        if (r.port == m_rootPort) {
            r.configPending = false;
            r.topologyChangeAck = false;
            makeForwarding(r);
        } else if (isDesignated(r)) {
            // A designated port holds this bridge's own information, which does not expire.
            r.messageAgeTimer.cancel();
            makeForwarding(r);
        } else {
            r.configPending = false;
            r.topologyChangeAck = false;
            makeBlocking(r);
        }
    }
}

// Record and port are changed together; the port uses its own numbering, hence portCode.
void CStpProcess::setState(CStpPortData& record, int state)
{
    record.state = state;
    if (record.port)
        record.port->setStpPortState(m_vlan, portCode(state));
}

// Acts only on a blocking port, so repeated role selections do not restart a delay under way. The
// port listens for one kForwardDelay, learns for a second, and only then forwards; onForwardDelay
// makes both moves.
void CStpProcess::makeForwarding(CStpPortData& record)
{
    if (record.state != CStpPortData::eBlocking)
        return;
    setState(record, CStpPortData::eListening);
    record.forwardDelayTimer.start(new CTimer<CStpProcess, CStpPortData>(
        kForwardDelay, this, &CStpProcess::onForwardDelay, borrowedData(&record), true));
}

// Only a port that was learning or forwarding can have affected the address tables, so only that
// is reported as a topology change. Cancelling the delay keeps a listening port from moving on
// after it has been blocked.
void CStpProcess::makeBlocking(CStpPortData& record)
{
    if ((record.state == CStpPortData::eForwarding || record.state == CStpPortData::eLearning)
        && record.changeDetection)
        topologyChangeDetection();
    if (record.state != CStpPortData::eBlocking)
        setState(record, CStpPortData::eBlocking);
    record.forwardDelayTimer.cancel();
}

// Called after the recalculation, when isRoot already holds. A root has no root port to notify
// through, so the repeated notices end and it announces the change in its own configurations.
void CStpProcess::becameRoot(Traffic::CFrameInstance* frame)
{
    topologyChangeDetection();
    m_tcnTimer.cancel();
    generateConfiguration(frame);
    startHello();
}

void CStpProcess::receivedConfiguration(const CStpFrame& bpdu, CStpPortData& record, Traffic::CFrameInstance* frame)
{
    // Taken before the update, so that losing the root role can be told from never having had it.
    const bool wasRoot = isRoot();
    if (supersedes(bpdu, record)) {
        addStep(frame, StpSteps::CStpProcess_receive_superior_bpdu);
        recordConfiguration(bpdu, record);
        configurationUpdate();
        portStateSelection();
        if (wasRoot && !isRoot()) {
            addStep(frame, StpSteps::CStpProcess_receive_no_longer_root);
            // A bridge that is not the root sends no hellos of its own; it passes on what arrives
            // on its root port.
            m_helloTimer.cancel();
            // A change this bridge was announcing as root now has to be reported to the new root,
            // so the notification and its repeats replace the timer.
            if (m_topologyChangeDetected) {
                m_topologyChangeTimer.cancel();
                transmitTcn();
                startTcnTimer();
            }
        }
        // Only news from the root port is passed on to the designated ports. The topology change
        // flag is copied first, so the configurations sent next carry it further.
        if (record.port == m_rootPort) {
            m_topologyChange = bpdu.isTopologyChange();
            generateConfiguration(frame);
            // The acknowledgement ends the repeated notifications started by
            // topologyChangeDetection.
            if (bpdu.isTopologyChangeAck()) {
                addStep(frame, StpSteps::CStpProcess_receive_tca);
                m_topologyChangeDetected = false;
                m_tcnTimer.cancel();
            }
        } else if (frame) {
            frame->setAccepted(true);
        }
        return;
    }
    addStep(frame, StpSteps::CStpProcess_receive_inferior_bpdu);
    // Only the designated port answers an inferior BPDU, so that its sender learns of the better
    // configuration.
    if (!isDesignated(record))
        return;
    addStep(frame, StpSteps::CStpProcess_send_reply_config_bpdu);
    // Without a running message age on a root port, as on the root itself, the full kMaxAge
    // counts. Otherwise a reply goes out only while the root port's information has at least 10000
    // left, so that nearly expired information is not spread.
    std::uint64_t left = static_cast<std::uint64_t>(kMaxAge);
    if (CStpPortData* root = find(m_rootPort); root && root->messageAgeTimer.isPending())
        left = root->messageAgeTimer.getRemainingTime();
    if (left >= 10000)
        transmitConfiguration(record, frame);
}

// Ports that are not designated ignore the notice, leaving it to the segment's designated bridge.
void CStpProcess::receivedTcn(CStpPortData& record, Traffic::CFrameInstance* frame)
{
    if (!isDesignated(record))
        return;
    if (isRoot())
        shortenAgeing();
    addStep(frame, StpSteps::CStpProcess_send_ack_topology_change);
    // On a bridge that is not the root this sends a notification of its own through the root port,
    // so the news climbs towards the root hop by hop.
    topologyChangeDetection();
    // Set before sending, as the flag is read from the record. If the hold timer delays the BPDU,
    // the flag waits there and goes out from onHold.
    record.topologyChangeAck = true;
    transmitConfiguration(record, frame);
}

// The root flags the change in its configurations until onTopologyChange. Any other bridge
// notifies through its root port and repeats that until acknowledged; m_topologyChangeDetected
// keeps further changes from starting a second round meanwhile.
void CStpProcess::topologyChangeDetection()
{
    if (isRoot()) {
        m_topologyChange = true;
        m_topologyChangeTimer.start(
            new CTimer<CStpProcess>(kTopologyChangeTime, this, &CStpProcess::onTopologyChange, true));
    } else if (!m_topologyChangeDetected) {
        transmitTcn();
        startTcnTimer();
    }
    m_topologyChangeDetected = true;
}

void CStpProcess::transmitTcn()
{
    if (!m_main || !m_rootPort)
        return;
    Traffic::CFrameInstance* frame = openEvent();
    CStpFrame tcn(m_vlan);
    addStep(frame, StpSteps::CStpProcess_send_tcn_root_fwd);
    m_main->processSend(&tcn, m_rootPort, nullptr, this, frame);
    closeEvent(frame);
}

// Cuts the remaining age of this VLAN's learned addresses to kShortAgeing, so that hosts which
// moved are soon learned anew. Entries with less time left are not prolonged, and entries that do
// not age are left alone.
void CStpProcess::shortenAgeing()
{
    Device::CDevice* device = getDevice();
    auto* manager = device ? device->getProcess<Switching::CVlanManager>() : nullptr;
    Switching::CVlan* vlan = manager && m_vlan >= 0 ? manager->getVlan(static_cast<std::uint32_t>(m_vlan)) : nullptr;
    if (!vlan)
        return;
    Switching::CMacTable* table = vlan->getMacTable();
    for (int i = 0; i < table->getEntryCount(); ++i) {
        Switching::CMacEntry* entry = table->getEntryAt(i);
        if (entry->isAgeing() && entry->getRemainingAge() > static_cast<std::uint64_t>(kShortAgeing))
            entry->startAgeing(table, kShortAgeing);
    }
}

// Sends one configuration out of a port, at most one per hold time. Without a frame it opens an
// event of its own and closes it again; a frame passed in stays the caller's to close.
void CStpProcess::transmitConfiguration(CStpPortData& record, Traffic::CFrameInstance* frame)
{
    if (record.holdTimer.isPending()) {
        addStep(frame, StpSteps::CStpProcess_send_holdtime_in_effect, record.port);
        if (frame)
            frame->setDropped(true);
        // However many requests come in during the hold time, they leave a single mark, and onHold
        // sends one BPDU with the values current by then.
        record.configPending = true;
        return;
    }
    if (!m_main)
        return;
    const bool opened = !frame;
    if (opened)
        frame = openEvent();
    addStep(frame, StpSteps::CStpProcess_send_normal);
    if (record.topologyChangeAck)
        addStep(frame, StpSteps::CStpProcess_send_topology_change_ack_flag_set);
    if (m_topologyChange) {
        addStep(frame, StpSteps::CStpProcess_send_topology_change_flag_set);
        if (isRoot())
            shortenAgeing();
    }
    CStpFrame bpdu(m_rootId, m_rootPathCost, getBridgeId(), static_cast<std::uint16_t>(record.portId),
        record.topologyChangeAck, m_topologyChange, 0, m_vlan);
    // Cleared only after the BPDU has copied the flag, so that an acknowledgement is sent once.
    record.topologyChangeAck = false;
    record.configPending = false;
    m_main->processSend(&bpdu, record.port, nullptr, this, frame);
    record.holdTimer.start(
        new CTimer<CStpProcess, CStpPortData>(kHoldTime, this, &CStpProcess::onHold, borrowedData(&record), true));
    if (opened)
        closeEvent(frame);
}

// Sends on all designated ports within one event: a frame opened here is shared by them instead of
// each opening its own.
void CStpProcess::generateConfiguration(Traffic::CFrameInstance* frame)
{
    const bool opened = !frame;
    if (opened)
        frame = openEvent();
    bool sent = false;
    for (auto& [index, record] : m_ports) {
        if (isDesignated(*record) && record->state != CStpPortData::eDisabled) {
            transmitConfiguration(*record, frame);
            sent = true;
        }
    }
    // A received frame that leads to no sending, as on a bridge without designated ports, ends
    // here as accepted.
    if (!opened && !sent && frame)
        frame->setAccepted(true);
    if (opened)
        closeEvent(frame);
}

void CStpProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    auto* port = portEvent ? dynamic_cast<CSwitchPort*>(portEvent->getPort()) : nullptr;
    if (!port)
        return;
    if (portEvent->getKind() == Port::eProtocolUp)
        portJoins(port);
    else if (portEvent->getKind() == Port::eProtocolDown)
        portLeaves(port);
}

// The new port starts as designated for its segment with the current root, and blocked.
// portStateSelection then moves it to listening, and a better BPDU can still take the role away. A
// second up event for a known port changes nothing.
void CStpProcess::portJoins(CSwitchPort* port)
{
    if (find(port))
        return;
    auto record = std::make_unique<CStpPortData>();
    record->port = port;
    record->pathCost = pathCostFor(port->getBandwidth());
    record->portId = static_cast<std::uint32_t>(port->getIndex());
    record->designatedRoot = m_rootId;
    record->designatedCost = m_rootPathCost;
    record->designatedBridge = getBridgeId();
    record->designatedPort = record->portId;
    record->state = CStpPortData::eBlocking;
    port->setStpPortState(m_vlan, CSwitchPort::eStpBlocking);
    m_ports[port->getIndex()] = std::move(record);
    portStateSelection();
}

void CStpProcess::stopTimers(CStpPortData& record)
{
    record.messageAgeTimer.cancel();
    record.forwardDelayTimer.cancel();
    record.holdTimer.cancel();
}

// Forgets the port and computes the tree again without it. If it was the only way to a better
// root, this bridge becomes the root itself.
void CStpProcess::portLeaves(CSwitchPort* port)
{
    CStpPortData* record = find(port);
    if (!record)
        return;
    const bool wasRoot = isRoot();
    // The timers go before the record they point to; record is invalid after the erase.
    stopTimers(*record);
    m_ports.erase(port->getIndex());
    port->clearStpPortState(m_vlan);
    if (m_rootPort == port)
        m_rootPort = nullptr;
    configurationUpdate();
    portStateSelection();
    if (!wasRoot && isRoot())
        becameRoot(nullptr);
}

// Expects the priority without the VLAN number: 4096 in VLAN 10 is stored as 4106.
bool CStpProcess::setPriority(int priority)
{
    const int next = priority + m_vlan;
    if (next == m_bridgePriority)
        return true;
    const bool wasRoot = isRoot();
    const CStpId old = getBridgeId();
    const CStpId updated(static_cast<std::uint32_t>(next), m_main ? m_main->getBaseMacAddress() : CMacAddress(std::string()));
    // The records of this bridge's own ports carry the old identifier. They are renamed before the
    // priority changes, since otherwise isDesignated would take them for another bridge's.
    for (auto& [index, record] : m_ports) {
        if (record->designatedBridge == old && record->designatedPort == record->portId)
            record->designatedBridge = updated;
    }
    // The root identifier was ours: it follows.
    if (wasRoot)
        m_rootId = updated;
    m_bridgePriority = next;
    configurationUpdate();
    portStateSelection();
    if (!wasRoot && isRoot())
        becameRoot(nullptr);
    return true;
}

void CStpProcess::startHello()
{
    m_helloTimer.start(new CTimer<CStpProcess>(kHelloTime, this, &CStpProcess::onHello, true));
}

void CStpProcess::startTcnTimer()
{
    m_tcnTimer.start(new CTimer<CStpProcess>(kHelloTime, this, &CStpProcess::onTcn, true));
}

// The timer is started again after each firing; receivedConfiguration cancels it when the root
// role is lost.
void CStpProcess::onHello()
{
    generateConfiguration(nullptr);
    startHello();
}

// The neighbour has fallen silent, so its information is dropped by making this port designated.
// The values written may still name the lost root; configurationUpdate then picks a new one and
// rewrites the designated ports with it.
void CStpProcess::onMessageAge(CStpPortData* record)
{
    Traffic::CFrameInstance* frame = openEvent();
    addStep(frame, StpSteps::CStpProcess_send_message_age_timeout_designated);
    record->messageAgeTimer.cancel();
    const bool wasRoot = isRoot();
    becomeDesignated(*record);
    configurationUpdate();
    portStateSelection();
    if (!wasRoot && isRoot()) {
        addStep(frame, StpSteps::CStpProcess_send_message_age_timeout_new_root);
        becameRoot(frame);
    }
    closeEvent(frame);
}

// Fires twice on the way up: from listening to learning, which starts a second delay, and from
// learning to forwarding.
void CStpProcess::onForwardDelay(CStpPortData* record)
{
    record->forwardDelayTimer.cancel();
    if (record->state == CStpPortData::eListening) {
        setState(*record, CStpPortData::eLearning);
        record->forwardDelayTimer.start(new CTimer<CStpProcess, CStpPortData>(
            kForwardDelay, this, &CStpProcess::onForwardDelay, borrowedData(record), true));
    } else if (record->state == CStpPortData::eLearning) {
        setState(*record, CStpPortData::eForwarding);
        const CStpId bridge = getBridgeId();
        // A bridge that is designated on no port has nobody behind it, so its new forwarding port
        // is not reported as a topology change.
        bool designatedSomewhere = false;
        for (auto& [index, other] : m_ports)
            designatedSomewhere = designatedSomewhere || other->designatedBridge == bridge;
        if (designatedSomewhere && record->changeDetection)
            topologyChangeDetection();
    }
}

void CStpProcess::onHold(CStpPortData* record)
{
    // Cancelled first, because transmitConfiguration would postpone the BPDU again if it still
    // found the hold timer pending.
    record->holdTimer.cancel();
    if (record->configPending)
        transmitConfiguration(*record, nullptr);
}

// Repeats the notification until an acknowledgement arrives on the root port or this bridge
// becomes the root; both cancel the timer.
void CStpProcess::onTcn()
{
    transmitTcn();
    startTcnTimer();
}

// Ends the period in which the root flags the change, so its next configurations go out without
// the flag.
void CStpProcess::onTopologyChange()
{
    m_topologyChangeDetected = false;
    m_topologyChange = false;
}

QString CStpProcess::formatPortLine() const
{
    QString text;
    for (const auto& [index, record] : m_ports) {
        // Whatever is neither designated nor the root port is shown as an alternate.
        const char* role = isDesignated(*record) ? "Desg" : (record->port == m_rootPort ? "Root" : "Altn");
        text += QStringLiteral("Fa") + QString::fromStdString(record->port->getNumberText())
            + QStringLiteral("            ") + role + " " + CStpPortData::stateText(record->state) + " "
            + QString::number(record->pathCost) + QStringLiteral("        ") + QStringLiteral("128.3    Shr") + "\n";
    }
    return text;
}

CStpMainProcess::CStpMainProcess(Device::CDevice* device)
    : CProcess(device)
{
}

CStpMainProcess::~CStpMainProcess()
{
    reset();
}

void CStpMainProcess::init()
{
    if (m_lowerProcesses.size() != 1)
        failStp("Exception in CStpProcess::init() : lower process count is not equal to 1");
    m_encapsulation = dynamic_cast<Ethernet::CEthernetEncapProcess*>(m_lowerProcesses.front());
}

// Destroying the instances stops their timers and clears their states on the ports. The configured
// priorities go too, so they must be set again.
void CStpMainProcess::reset()
{
    m_vlanOf.clear();
    m_instances.clear();
    m_priorities.clear();
}

// An address set from outside wins; otherwise the first port's burned-in address identifies the
// bridge.
CMacAddress CStpMainProcess::getBaseMacAddress() const
{
    if (!m_baseMac.toString().empty())
        return m_baseMac;
    Device::CDevice* device = getDevice();
    Port::CPort* first = device ? device->getPortAt(0) : nullptr;
    return first ? first->getBurnedInAddress() : CMacAddress(std::string());
}

// Only VLANs with a configured priority get a node; one running on the default does not appear.
// The caller receives a newly allocated tree.
Activity::CTreeNode* CStpMainProcess::compare()
{
    auto* root = new Activity::CTreeNode(
        Activity::eSwitchingClass, StpSteps::kStpItem.label(), StpSteps::kStpItem.key());
    auto* vlans = new Activity::CTreeNode(
        Activity::eSwitchingClass, StpSteps::kVlanItem.label(), StpSteps::kVlanItem.key());
    root->addChild(vlans);
    for (const auto& [vlan, priority] : m_priorities) {
        const QString number = QString::number(vlan);
        auto* node = new Activity::CTreeNode(Activity::eSwitchingClass, number, number);
        node->addChild(new Activity::CTreeNode(
            Activity::eSwitchingClass, StpSteps::kPriorityItem.label(), StpSteps::kPriorityItem.key()));
        vlans->addChild(node);
    }
    return root;
}

void CStpMainProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    auto* answer = dynamic_cast<CStpMainProcess*>(other);
    Activity::CTreeNode* vlans = node ? node->findChild(StpSteps::kVlanItem.key()) : nullptr;
    if (!answer || !vlans)
        return;
    // An answer that asks for nothing is counted as met, both for the whole list and for a single
    // VLAN below.
    if (vlans->getChildCount() == 0)
        vlans->setChecked(true);
    for (int i = 0; i < vlans->getChildCount(); ++i) {
        Activity::CTreeNode* vlanNode = vlans->getChild(i);
        bool ok = false;
        const int vlan = vlanNode->getText().toInt(&ok);
        if (vlanNode->getChildCount() == 0) {
            vlanNode->setChecked(true);
            continue;
        }
        for (int c = 0; c < vlanNode->getChildCount(); ++c) {
            Activity::CTreeNode* item = vlanNode->getChild(c);
            if (!item->getResolvedValue().isEmpty() || item->getText() != StpSteps::kPriorityItem.key())
                continue;
            // An unset priority comes back as -1 and is raised to 0, so unset on both sides
            // matches. A node whose text is not a number never does.
            const int mine = ok ? std::max(getVlanPriority(vlan), 0) : 0;
            const int theirs = ok ? std::max(answer->getVlanPriority(vlan), 0) : 0;
            item->setChecked(ok && mine == theirs);
        }
    }
}

CStpProcess* CStpMainProcess::getProcess(int vlan) const
{
    const auto it = m_instances.find(vlan);
    return it == m_instances.end() ? nullptr : it->second.get();
}

// Gives -1 for a null or unknown process, on which processSend refuses to send.
int CStpMainProcess::getVlanOfProcess(const CStpProcess* process) const
{
    const auto it = m_vlanOf.find(process);
    return it == m_vlanOf.end() ? -1 : it->second;
}

// Only stores the value, without the VLAN number added. A running instance is not touched;
// getOrCreate applies the value when it creates one.
void CStpMainProcess::setVlanPriority(int vlan, int priority)
{
    m_priorities[vlan] = priority;
}

int CStpMainProcess::getVlanPriority(int vlan) const
{
    const auto it = m_priorities.find(vlan);
    return it == m_priorities.end() ? -1 : it->second;
}

void CStpMainProcess::removeVlanPriority(int vlan)
{
    m_priorities.erase(vlan);
}

// Hands a BPDU to the instance of the VLAN it names, provided the arrival port belongs to that
// instance. Otherwise the frame is dropped, and the step tells an instance without this port from
// a missing one. param is only tested for being there.
bool CStpMainProcess::processReceive(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam* param, CProcess* caller, Traffic::CFrameInstance* frame)
{
    if (!param)
        return false;
    auto* bpdu = dynamic_cast<CStpFrame*>(signal);
    CStpProcess* instance = bpdu ? getProcess(bpdu->getVlan()) : nullptr;
    if (instance && instance->hasPort(port))
        return instance->processReceive(bpdu, port, nullptr, caller, frame);
    Traffic::addStep(frame,
        instance ? StpSteps::CStpMainProcess_receive_mismatch_vlan
                 : StpSteps::CStpMainProcess_receive_unknown_vlan);
    if (frame)
        frame->setDropped(true);
    return false;
}

// The VLAN is found from the calling instance, so only a registered CStpProcess can send through
// here.
bool CStpMainProcess::processSend(
    Traffic::CSignal* signal, Port::CPort* port, Param::CParam*, CProcess* caller, Traffic::CFrameInstance* frame)
{
    const int vlan = getVlanOfProcess(dynamic_cast<CStpProcess*>(caller));
    if (vlan < 0 || !m_encapsulation)
        return false;
    Param::CEthernetEncapParam encap(Switching::CMacSwitcher::bpduAddress(), vlan);
    return m_encapsulation->processSend(signal, port, &encap, this, frame);
}

CStpProcess* CStpMainProcess::getOrCreate(int vlan)
{
    if (CStpProcess* existing = getProcess(vlan))
        return existing;
    auto instance = std::make_unique<CStpProcess>(getDevice(), vlan);
    CStpProcess* raw = instance.get();
    // The connection and the m_vlanOf entry come before init: init insists on one lower process,
    // and processSend has to recognise the instance by its entry.
    raw->addLowerProcess(this);
    m_vlanOf[raw] = vlan;
    m_instances[vlan] = std::move(instance);
    raw->init();
    const int priority = getVlanPriority(vlan);
    // Applied after init, when the instance has its bridge address and takes itself for the root,
    // so its root identifier follows the new priority.
    if (priority != -1)
        raw->setPriority(priority);
    return raw;
}

// Keeps the instance as long as one port of the device is still recorded in it.
void CStpMainProcess::removeIfEmpty(int vlan)
{
    const auto it = m_instances.find(vlan);
    if (it == m_instances.end())
        return;
    for (int i = 0; getDevice() && i < getDevice()->getPortCount(); ++i) {
        if (it->second->hasPort(getDevice()->getPortAt(i)))
            return;
    }
    // The lookup entry goes first, as its key is read from the instance that the next line
    // destroys.
    m_vlanOf.erase(it->second.get());
    m_instances.erase(it);
}

// create is meant for ports coming up; for a port going down, a missing instance means there is
// nothing to leave. The instance may be gone after a down event, so it must not be used past that
// point.
void CStpMainProcess::passEvent(int vlan, CSwitchPort* port, int kind, bool create)
{
    CStpProcess* instance = create ? getOrCreate(vlan) : getProcess(vlan);
    if (!instance)
        return;
    Port::CPortEvent event(getDevice(), port, kind);
    instance->processEvent(&event);
    if (kind == Port::eProtocolDown)
        removeIfEmpty(vlan);
}

// Spreads one port event over the VLANs concerned: an access port counts in its access VLAN, if
// that exists, and a trunk in each existing VLAN below 1002 that it allows.
void CStpMainProcess::portEvent(CSwitchPort* port, int kind)
{
    Device::CDevice* device = getDevice();
    auto* manager = device ? device->getProcess<Switching::CVlanManager>() : nullptr;
    if (!manager)
        return;
    const bool up = kind == Port::eProtocolUp;
    if (port->isAccessMode()) {
        if (port->getAccessVlan() >= 0 && manager->getVlan(static_cast<std::uint32_t>(port->getAccessVlan())))
            passEvent(port->getAccessVlan(), port, kind, up);
        return;
    }
    for (int i = 0; i < manager->getVlanCount(); ++i) {
        const std::uint32_t vlan = manager->getVlanAt(i)->getNumber();
        if (vlan < 1002 && port->isVlanAllowed(vlan))
            passEvent(static_cast<int>(vlan), port, kind, up);
    }
}

void CStpMainProcess::processEvent(Device::CDeviceEvent* event)
{
    Device::CDevice* device = getDevice();
    auto* manager = device ? device->getProcess<Switching::CVlanManager>() : nullptr;
    if (auto* vlanEvent = dynamic_cast<Switching::CVlanEvent*>(event)) {
        const int vlan = static_cast<int>(vlanEvent->getVlan());
        for (int i = 0; device && i < device->getPortCount(); ++i) {
            auto* port = dynamic_cast<CSwitchPort*>(device->getPortAt(i));
            if (!port || port->isAccessPointWireless())
                continue;
            const bool member = !port->isAccessMode() || port->getAccessVlan() == vlan;
            if (!member)
                continue;
            if (vlanEvent->getKind() == Switching::CVlanEvent::eCreated && port->isProtocolUp())
                passEvent(vlan, port, Port::eProtocolUp, true);
            else if (vlanEvent->getKind() == Switching::CVlanEvent::eRemoved && getProcess(vlan)) {
                // Sent straight to the instance and not through passEvent, which could remove it
                // between ports; removeIfEmpty follows after the loop.
                Port::CPortEvent down(device, port, Port::eProtocolDown);
                getProcess(vlan)->processEvent(&down);
            }
        }
        if (vlanEvent->getKind() == Switching::CVlanEvent::eRemoved)
            removeIfEmpty(vlan);
        return;
    }
    if (auto* vlanChange = dynamic_cast<Port::CAccessVlanChangedEvent*>(event)) {
        auto* port = dynamic_cast<CSwitchPort*>(vlanChange->getPort());
        if (!port || !port->isLinkUp() || !port->isAccessMode() || !manager)
            return;
        if (port->getAccessVlan() >= 0 && manager->getVlan(static_cast<std::uint32_t>(port->getAccessVlan()))) {
            // The port leaves its previous VLAN before it joins the new one, and no instance is
            // created just for leaving.
            passEvent(vlanChange->getPreviousVlan(), port, Port::eProtocolDown, false);
            portEvent(port, Port::eProtocolUp);
        }
        return;
    }
    auto* portEventRecord = dynamic_cast<Port::CPortEvent*>(event);
    auto* port = portEventRecord ? dynamic_cast<CSwitchPort*>(portEventRecord->getPort()) : nullptr;
    if (!port || port->isAccessPointWireless())
        return;
    switch (portEventRecord->getKind()) {
    case Port::eProtocolUp:
    case Port::eProtocolDown:
        portEvent(port, portEventRecord->getKind());
        break;
    case Port::eSwitchportModeChanged:
        if (port->isAccessMode() && manager) {
            // The numbers are copied first, since passEvent can erase an instance from m_instances
            // while the list is being walked. Instances that do not know the port ignore the
            // event, and the port then joins its access VLAN alone.
            std::vector<int> vlans;
            for (const auto& [vlan, instance] : m_instances)
                vlans.push_back(vlan);
            for (int vlan : vlans)
                passEvent(vlan, port, Port::eProtocolDown, false);
            portEvent(port, Port::eProtocolUp);
        }
        break;
    default:
        break;
    }
}

} // namespace Stp
