/*
 * Keeps the routing settings of an interface on top of CHostPort, along with its table of
 * sub-interfaces. The port type picks the starting metrics: the constructor assigns them quietly,
 * while setDefaultSettings goes through the setters, so the device's listeners hear of a changed
 * bandwidth or delay. Bandwidth in turn feeds the OSPF cost, which is recomputed before the event
 * goes out. OSPF network type and interface state are not stored but worked out on each call from
 * the encapsulation, the link and the designated-router addresses.
 */
#include "engine/ports/RouterPort.h"

#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SummaryAddress.h"

#include <algorithm>
#include <iterator>

namespace Port {
namespace {

// These figures serve the routing metrics and are separate from the line speed in portTypeInfo:
// eSerial has a line default of 1544 kbit/s but a metric bandwidth of 128.
struct CMetricDefaults
{
    std::uint32_t bandwidth;
    std::uint32_t delay;
};

// Types without an entry keep what they have; they start with their line bandwidth and an Ethernet delay.
std::optional<CMetricDefaults> metricDefaults(int type)
{
    switch (type) {
    case eCopperEthernet:
        return CMetricDefaults { 10000, 1000 };
    case eCopperFastEthernet:
    case eFiberFastEthernet:
        return CMetricDefaults { 100000, 100 };
    case eCopperGigabitEthernet:
    case eFiberGigabitEthernet:
        return CMetricDefaults { 1000000, 10 };
    case eSerial:
        return CMetricDefaults { 128, 20000 };
    case eSmartSerial:
    case eFRSerial:
        return CMetricDefaults { 1544, 20000 };
    case eSubInterface:
        return CMetricDefaults { 100000, 100 };
    case eLoopback:
        return CMetricDefaults { 8000000, 5000 };
    case eVlan:
        return CMetricDefaults { 100000, 1000000 };
    case eNullInterface:
        return CMetricDefaults { 10000000, 0 };
    default:
        return std::nullopt;
    }
}

// Covers the types that metricDefaults leaves out: eModem takes its line speed and gets 56 and
// 1000, while eConsole, with line speed 0, gets 10000 and 1000.
CMetricDefaults initialMetrics(int type)
{
    if (const auto defaults = metricDefaults(type))
        return *defaults;
    const std::uint32_t line = portTypeInfo(type).defaultBandwidth;
    return CMetricDefaults { line ? line : 10000, 1000 };
}

std::string versionText(const std::vector<std::int32_t>& versions)
{
    std::string text;
    for (const std::int32_t version : versions) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(version);
    }
    return text;
}

void addVersion(std::vector<std::int32_t>& versions, std::int32_t version)
{
    if (std::find(versions.begin(), versions.end(), version) == versions.end())
        versions.push_back(version);
}

void removeVersion(std::vector<std::int32_t>& versions, std::int32_t version)
{
    const auto it = std::find(versions.begin(), versions.end(), version);
    if (it == versions.end())
        return;
    versions.erase(it);
    // Taking out the last version leaves a 0 in its place: {2} without 2 becomes {0}, but {1, 2}
    // without 1 becomes {2}. clearRipVersions, by contrast, leaves the lists empty.
    if (versions.empty())
        versions.push_back(0);
}

// Distance takes no part here. Adding and removing compare it themselves, because a differing
// distance means replacement in the one and no match in the other.
bool sameSummary(const Eigrp::CSummaryAddress& a, const Eigrp::CSummaryAddress& b)
{
    return a.getNetwork() == b.getNetwork() && a.getMask() == b.getMask();
}

} // namespace

std::uint16_t CRouterPort::ospfCostFor(std::uint32_t kbps)
{
    // Below 2 kbit/s the quotient would not fit the 16-bit cost: such a link gets the worst cost.
    if (kbps == 0)
        return 65535;
    // The division rounds down: 1544 gives 64, 128 gives 781, and 1000000 gives 0, which the clamp
    // raises to 1.
    const std::uint32_t cost = 100000 / kbps;
    return static_cast<std::uint16_t>(std::clamp<std::uint32_t>(cost, 1, 65535));
}

CRouterPort::CRouterPort(int type)
    : CHostPort(type)
{
    // Needed before the reset, which assigns metrics only to types known to metricDefaults and
    // then derives the OSPF cost from the bandwidth it finds.
    const CMetricDefaults metrics = initialMetrics(type);
    m_metricBandwidth = metrics.bandwidth;
    m_delay = metrics.delay;
    resetRouterSettings(false);
}

CRouterPort::~CRouterPort()
{
    clearSummaries();
    auto* owner = dynamic_cast<CSubInterfaceOwner*>(getDevice());
    // Starts again at begin() each time, because a deletion may change the table and invalidate a
    // kept iterator.
    while (!m_subInterfaces.empty()) {
        CSubInterface* subInterface = m_subInterfaces.begin()->second;
        if (owner) {
            owner->deletePort(subInterface);
            // An owner that left it in the table must not make this loop forever.
            if (!m_subInterfaces.empty() && m_subInterfaces.begin()->second == subInterface)
                m_subInterfaces.erase(m_subInterfaces.begin());
        } else {
            // Unlinked on both sides before the delete, so the table never holds a freed pointer
            // and the sub-interface no longer refers to a port being destroyed.
            m_subInterfaces.erase(m_subInterfaces.begin());
            subInterface->setParentPort(nullptr);
            delete subInterface;
        }
    }
}

// The map holds owning raw pointers; clearing it alone would leak the summaries.
void CRouterPort::clearSummaries()
{
    for (auto& entry : m_eigrpSummaries) {
        for (Eigrp::CSummaryAddress* summary : entry.second)
            delete summary;
    }
    m_eigrpSummaries.clear();
}

void CRouterPort::resetRouterSettings(bool announce)
{
    m_inboundAccessList.clear();
    m_outboundAccessList.clear();
    m_natSide = eNatNone;
    m_lnqEnabled = true;
    m_ripPassive = false;
    m_splitHorizon = true;
    // The setters may fire events in mid-reset: a listener then finds the access lists and NAT
    // side already at their defaults, but the MTU and the EIGRP and OSPF timers still old.
    if (announce) {
        resetBandwidth();
        resetDelay();
    } else if (const auto defaults = metricDefaults(m_type)) {
        m_metricBandwidth = defaults->bandwidth;
        m_delay = defaults->delay;
    }
    m_mtu = 1500;
    m_reliability = 255;
    m_load = 1;
    m_defaultEigrpHelloInterval = 5000;
    m_eigrpPassive.clear();
    m_ospfPassive.clear();
    m_eigrpHelloIntervals.clear();
    m_eigrpHoldTimes.clear();
    clearSummaries();
    // Zero means not set: the getters then derive the interval from the current network type.
    m_ospfDeadInterval = 0;
    m_ospfHelloInterval = 0;
    m_ospfPriority = 1;
    // Has to follow the bandwidth reset. Both costs get the same value, which drops a cost set
    // with setOspfCost.
    m_ospfCost = ospfCostFor(m_metricBandwidth);
    m_ospfBandwidthCost = m_ospfCost;
    m_ospfAuthenticationType = 3;
    m_ospfAuthenticationKey.fill(0);
    if (announce)
        resetDesignatedRouters();
    m_ospfMessageDigestKeys.clear();
}

void CRouterPort::setDefaultSettings()
{
    CHostPort::setDefaultSettings();
    resetRouterSettings(true);
}

void CRouterPort::updateStatus()
{
    Simulation::CEngineLock lock;
    CPort::updateStatus();
    // Copied first: a listener may take a sub-interface away.
    std::vector<CSubInterface*> subInterfaces;
    for (const auto& entry : m_subInterfaces)
        subInterfaces.push_back(entry.second);
    for (CSubInterface* subInterface : subInterfaces) {
        if (getSubInterface(subInterface->getSubInterfaceNumber()) == subInterface)
            subInterface->updateStatus();
    }
}

// Returns false for null or for a number already in the table, whose entry stays. A sub-interface
// still in the table when the port is destroyed is deleted with it.
bool CRouterPort::addSubInterface(CSubInterface* subInterface)
{
    if (!subInterface)
        return false;
    return m_subInterfaces.emplace(subInterface->getSubInterfaceNumber(), subInterface).second;
}

// Unlinks without deleting. The pointer test spares a different sub-interface registered under the
// same number.
void CRouterPort::removeSubInterface(CSubInterface* subInterface)
{
    if (!subInterface)
        return;
    const auto it = m_subInterfaces.find(subInterface->getSubInterfaceNumber());
    if (it != m_subInterfaces.end() && it->second == subInterface)
        m_subInterfaces.erase(it);
}

CSubInterface* CRouterPort::getSubInterface(std::int32_t number) const
{
    const auto it = m_subInterfaces.find(number);
    return it == m_subInterfaces.end() ? nullptr : it->second;
}

CSubInterface* CRouterPort::getSubInterfaceByIndex(int index) const
{
    if (index < 0 || index >= getSubInterfaceCount())
        throw Util::CEngineException("out of range");
    // Counts from the start of the table, so an index holds only until a sub-interface is added or
    // removed.
    return std::next(m_subInterfaces.begin(), index)->second;
}

CPort* CRouterPort::getSubInterfaceAt(int index) const
{
    return getSubInterfaceByIndex(index);
}

void CRouterPort::addRipSendVersion(std::int32_t version)
{
    addVersion(m_ripSendVersions, version);
}

void CRouterPort::addRipReceiveVersion(std::int32_t version)
{
    addVersion(m_ripReceiveVersions, version);
}

bool CRouterPort::hasRipSendVersion(std::int32_t version) const
{
    return std::find(m_ripSendVersions.begin(), m_ripSendVersions.end(), version) != m_ripSendVersions.end();
}

bool CRouterPort::hasRipReceiveVersion(std::int32_t version) const
{
    return std::find(m_ripReceiveVersions.begin(), m_ripReceiveVersions.end(), version)
        != m_ripReceiveVersions.end();
}

void CRouterPort::removeRipSendVersion(std::int32_t version)
{
    removeVersion(m_ripSendVersions, version);
}

void CRouterPort::removeRipReceiveVersion(std::int32_t version)
{
    removeVersion(m_ripReceiveVersions, version);
}

void CRouterPort::clearRipVersions()
{
    m_ripSendVersions.clear();
    m_ripReceiveVersions.clear();
}

std::string CRouterPort::getRipSendVersionText() const
{
    return versionText(m_ripSendVersions);
}

std::string CRouterPort::getRipReceiveVersionText() const
{
    return versionText(m_ripReceiveVersions);
}

void CRouterPort::fireValueChanged(int kind, std::int32_t previous)
{
    if (Device::CDevice* device = getDevice()) {
        // The event lives on this call's stack, so a listener must copy what it needs later.
        // Without a device the value changes silently.
        CPortUIValueChangedEvent event(device, this, kind, previous);
        device->fireEvent(&event);
    }
}

void CRouterPort::setMetricBandwidth(std::uint32_t kbps)
{
    Simulation::CEngineLock lock;
    if (kbps == m_metricBandwidth)
        return;
    const std::uint32_t previous = m_metricBandwidth;
    m_metricBandwidth = kbps;
    // Done before the event, so a listener that calls getOspfCost does not get a cost based on the
    // old bandwidth.
    updateOspfCostFromBandwidth();
    fireValueChanged(eBandwidthChanged, static_cast<std::int32_t>(previous));
}

void CRouterPort::setDelay(std::uint32_t delay)
{
    Simulation::CEngineLock lock;
    if (delay == m_delay)
        return;
    const std::uint32_t previous = m_delay;
    m_delay = delay;
    fireValueChanged(eDelayChanged, static_cast<std::int32_t>(previous));
}

// Types unknown to metricDefaults, such as eModem, keep even a changed bandwidth. For the others
// the setter fires an event if the value differs. resetDelay follows the same rule.
void CRouterPort::resetBandwidth()
{
    if (const auto defaults = metricDefaults(m_type))
        setMetricBandwidth(defaults->bandwidth);
}

void CRouterPort::resetDelay()
{
    if (const auto defaults = metricDefaults(m_type))
        setDelay(defaults->delay);
}

std::uint32_t CRouterPort::getDefaultBandwidth() const
{
    return initialMetrics(m_type).bandwidth;
}

std::uint32_t CRouterPort::getDefaultDelay() const
{
    return initialMetrics(m_type).delay;
}

bool CRouterPort::isEigrpPassive(std::int32_t as) const
{
    const auto it = m_eigrpPassive.find(as);
    return it != m_eigrpPassive.end() && it->second;
}

// An interval set for the AS wins over the port-wide default, which a reset puts at 5000.
std::uint32_t CRouterPort::getEigrpHelloInterval(std::uint16_t as) const
{
    const auto it = m_eigrpHelloIntervals.find(as);
    return it == m_eigrpHelloIntervals.end() ? m_defaultEigrpHelloInterval : it->second;
}

std::uint16_t CRouterPort::getEigrpHoldTime(std::uint16_t as) const
{
    const auto it = m_eigrpHoldTimes.find(as);
    return it == m_eigrpHoldTimes.end() ? kDefaultEigrpHoldTime : it->second;
}

std::pair<std::uint16_t, std::uint32_t> CRouterPort::getEntryAs2helloIntAt(int index) const
{
    if (index < 0 || index >= getEigrpHelloIntervalCount())
        throw Util::CEngineException("Port::getEntryAs2helloIntAt(): out of bound");
    return *std::next(m_eigrpHelloIntervals.begin(), index);
}

// Takes ownership only when it returns true; null or an entry equal in network, mask and distance
// is refused and stays with the caller. If 5 is stored and the same network and mask arrive with
// 90, the old object is deleted and the new one appended.
bool CRouterPort::addEigrpSummaryAddress(std::uint16_t as, Eigrp::CSummaryAddress* entry)
{
    if (!entry)
        return false;
    std::vector<Eigrp::CSummaryAddress*>& list = m_eigrpSummaries[as];
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!sameSummary(**it, *entry))
            continue;
        if ((*it)->getDistance() == entry->getDistance())
            return false;
        // Another distance replaces the entry, which moves to the end.
        delete *it;
        list.erase(it);
        break;
    }
    list.push_back(entry);
    return true;
}

// The argument serves as a pattern, and the stored object that matches it is deleted. A caller
// that passes the stored pointer itself must not use it afterwards. The AS stays in the map even
// when its list becomes empty.
bool CRouterPort::removeEigrpSummaryAddress(std::uint16_t as, const Eigrp::CSummaryAddress* entry)
{
    const auto found = m_eigrpSummaries.find(as);
    if (!entry || found == m_eigrpSummaries.end())
        return false;
    std::vector<Eigrp::CSummaryAddress*>& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (sameSummary(**it, *entry) && (*it)->getDistance() == entry->getDistance()) {
            delete *it;
            list.erase(it);
            return true;
        }
    }
    return false;
}

int CRouterPort::getEigrpSummaryAddressCount(std::uint16_t as) const
{
    const auto it = m_eigrpSummaries.find(as);
    return it == m_eigrpSummaries.end() ? 0 : static_cast<int>(it->second.size());
}

Eigrp::CSummaryAddress* CRouterPort::getEigrpSummaryAddressAt(std::uint16_t as, int index) const
{
    const auto it = m_eigrpSummaries.find(as);
    if (it == m_eigrpSummaries.end() || index < 0 || index >= static_cast<int>(it->second.size()))
        return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

std::uint16_t CRouterPort::getEigrpSummaryAsAt(int index) const
{
    if (index < 0 || index >= getEigrpSummaryAsCount())
        return 0;
    return std::next(m_eigrpSummaries.begin(), index)->first;
}

bool CRouterPort::isOspfPassive(std::int32_t process) const
{
    const auto it = m_ospfPassive.find(process);
    return it != m_ospfPassive.end() && it->second;
}

void CRouterPort::setOspfCost(std::uint16_t cost)
{
    Simulation::CEngineLock lock;
    const std::uint16_t value = cost ? cost : getDefaultOspfCost();
    if (value == m_ospfCost)
        return;
    const std::uint16_t previous = m_ospfCost;
    m_ospfCost = value;
    fireValueChanged(eOspfCostChanged, previous);
}

// An eSerial port has the default 781 (100000 / 128). Lowering its bandwidth to 64 makes this
// return 1562; after setOspfCost(50) it returns 50 whatever the bandwidth.
std::uint16_t CRouterPort::getOspfCost() const
{
    // The type's default cost stands for "not configured": the cost then follows the bandwidth.
    return m_ospfCost == getDefaultOspfCost() ? m_ospfBandwidthCost : m_ospfCost;
}

std::uint16_t CRouterPort::getDefaultOspfCost() const
{
    return ospfCostFor(getDefaultBandwidth());
}

void CRouterPort::updateOspfCostFromBandwidth()
{
    // A loopback keeps the cost from its last reset: 8000000 kbit/s gives 1.
    if (m_type == eLoopback)
        return;
    m_ospfBandwidthCost = ospfCostFor(m_metricBandwidth);
}

void CRouterPort::setOspfDeadInterval(std::uint16_t seconds)
{
    m_ospfDeadInterval = seconds ? seconds : getDefaultOspfDeadInterval();
}

void CRouterPort::setOspfHelloInterval(std::uint16_t seconds)
{
    m_ospfHelloInterval = seconds ? seconds : getDefaultOspfHelloInterval();
}

// While nothing is set, the default is worked out on each call and so follows a change of
// encapsulation.
std::uint16_t CRouterPort::getOspfDeadInterval() const
{
    return m_ospfDeadInterval ? m_ospfDeadInterval : getDefaultOspfDeadInterval();
}

std::uint16_t CRouterPort::getOspfHelloInterval() const
{
    return m_ospfHelloInterval ? m_ospfHelloInterval : getDefaultOspfHelloInterval();
}

// Four times the default hello interval: 40 against 10 for point-to-point and broadcast, 120
// against 30 otherwise.
std::uint16_t CRouterPort::getDefaultOspfDeadInterval() const
{
    const int type = getOspfNetworkType();
    return type == eOspfPointToPoint || type == eOspfBroadcast ? 40 : 120;
}

std::uint16_t CRouterPort::getDefaultOspfHelloInterval() const
{
    const int type = getOspfNetworkType();
    return type == eOspfPointToPoint || type == eOspfBroadcast ? 10 : 30;
}

void CRouterPort::setOspfAuthenticationKey(const std::string& key)
{
    // Without clearing first, a shorter key would be read back with the tail of the old one. A key
    // longer than the array is cut to its size.
    m_ospfAuthenticationKey.fill(0);
    std::copy_n(key.begin(), std::min<std::size_t>(key.size(), m_ospfAuthenticationKey.size()),
        m_ospfAuthenticationKey.begin());
}

std::string CRouterPort::getOspfAuthenticationKey() const
{
    // A key that fills the array has no zero after it; the search then stops at the array's end.
    const auto end = std::find(m_ospfAuthenticationKey.begin(), m_ospfAuthenticationKey.end(), '\0');
    return std::string(m_ospfAuthenticationKey.begin(), end);
}

// An ID already in use keeps its old key, and the call returns false.
bool CRouterPort::addOspfMessageDigestKey(std::uint16_t id, const std::string& key)
{
    return m_ospfMessageDigestKeys.emplace(id, key).second;
}

std::uint16_t CRouterPort::getOspfMessageDigestKeyIdAt(int index) const
{
    if (index < 0 || index >= getOspfMessageDigestKeyCount())
        return 0;
    return std::next(m_ospfMessageDigestKeys.begin(), index)->first;
}

std::string CRouterPort::getOspfMessageDigestKey(std::uint16_t id) const
{
    const auto it = m_ospfMessageDigestKeys.find(id);
    return it == m_ospfMessageDigestKeys.end() ? std::string() : it->second;
}

int CRouterPort::getOspfNetworkType() const
{
    // Tested first, since a port that is not serial otherwise counts as broadcast.
    if (m_type == eLoopback)
        return eOspfLoopback;
    if (!isSerial())
        return eOspfBroadcast;
    const auto* encapsulation = dynamic_cast<const CSerialEncapsulation*>(getEncapsulationProcess());
    // A serial port without a serial encapsulation counts as point-to-point. Frame relay is
    // non-broadcast unless isPointToPointFrameRelay says otherwise, which also moves the default
    // hello and dead intervals from 10 and 40 to 30 and 120.
    if (!encapsulation || encapsulation->getSerialEncapsulationKind() != CSerialEncapsulation::eFrameRelay)
        return eOspfPointToPoint;
    return isPointToPointFrameRelay() ? eOspfPointToPoint : eOspfNonBroadcast;
}

// The order of the tests decides: a link that is down hides everything else, and a point-to-point
// network, which elects no designated router, is answered before those addresses are looked at.
int CRouterPort::getOspfInterfaceState() const
{
    if (!isLinkUp())
        return eOspfDown;
    if (getOspfNetworkType() == eOspfPointToPoint)
        return eOspfStatePointToPoint;
    if (m_ipAddress.isValid() && m_ipAddress == m_drAddress)
        return eOspfDr;
    if (m_ipAddress.isValid() && m_ipAddress == m_bdrAddress)
        return eOspfBdr;
    // Another router holds at least one of the two roles. With both addresses zero none is known,
    // and the port reports waiting.
    if (m_drAddress.toInt() != 0 || m_bdrAddress.toInt() != 0)
        return eOspfDrOther;
    return eOspfWaiting;
}

std::string CRouterPort::getOspfInterfaceStateName() const
{
    switch (getOspfInterfaceState()) {
    case eOspfDown:
        return "DOWN";
    case eOspfStateLoopback:
        return "LOOPBACK";
    case eOspfWaiting:
        return "WAITING";
    case eOspfStatePointToPoint:
        return "POINT-TO-POINT";
    case eOspfBdr:
        return "BDR";
    case eOspfDr:
        return "DR";
    default:
        return "DROTHER";
    }
}

void CRouterPort::setDesignatedRouter(const CIpAddress& id, const CIpAddress& address)
{
    // The state is judged by the address alone; the ID is just kept beside it.
    m_drId = id;
    m_drAddress = address;
}

void CRouterPort::setBackupDesignatedRouter(const CIpAddress& id, const CIpAddress& address)
{
    m_bdrId = id;
    m_bdrAddress = address;
}

// Zero is what getOspfInterfaceState reads as no router known, so stale addresses cannot keep the
// port in an elected role.
void CRouterPort::resetDesignatedRouters()
{
    m_drId = CIpAddress(0u);
    m_drAddress = CIpAddress(0u);
    m_bdrId = CIpAddress(0u);
    m_bdrAddress = CIpAddress(0u);
}

} // namespace Port
