/*
 * Keeps the VLAN, trunk, spanning-tree and security settings of a switching port, and exchanges
 * them with the activity tree. Changes to the mode, the access VLAN or the trunk list are made
 * under the engine lock and announced through the device. The trunk list is a sorted set of ranges
 * that the add and remove methods maintain; isVlanAllowed reads it for the link light and the tree
 * check alike. Spanning-tree states are kept per VLAN and decide the light's colour.
 */
#include "engine/ports/SwitchPort.h"

#include "engine/catalogue/steps/Port.h"
#include "engine/catalogue/steps/Switching.h"
#include "engine/core/Exception.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortSecurity.h"

#include <algorithm>

namespace Port {
namespace {

// Upper end of the trunk list after a reset. It is not a limit: the range methods accept higher
// numbers.
constexpr std::uint32_t kLastVlan = 1005;
const char kBadRange[] = "End vlan number smaller than start vlan number.";

// Answers -1 for a port without a device, so callers can compare types without a null test of
// their own.
int switchDeviceTypeOf(const CPort* port)
{
    const Device::CDevice* device = port->getDevice();
    return device ? device->getDeviceType() : -1;
}

// A switch, a bridge or an IP phone: the devices built on the switch.
bool isSwitchKind(int type)
{
    return type == Device::eSwitch || type == Device::eBridge || type == Device::eIpPhone;
}

QString numberText(std::int64_t value)
{
    return QString::number(value);
}

Activity::CTreeNode* portItem(int nodeClass, const Activity::CCheckItem& item, const QString& value,
    bool variable = true)
{
    return new Activity::CTreeNode(nodeClass, item.label(), item.key(), value, variable);
}

} // namespace

CSwitchPort::CSwitchPort(int type)
    : CPort(type)
{
    resetSwitchingSettings();
}

CSwitchPort::~CSwitchPort() = default;

// Writes the fields directly, without the setters, so no event is fired and the link light is not
// touched. The constructor and setDefaultSettings share it, which gives a new port and a restored
// one the same values.
void CSwitchPort::resetSwitchingSettings()
{
    m_autoNegotiate = true;
    m_autoNegotiateBandwidth = true;
    m_autoNegotiateDuplex = true;
    m_lnqEnabled = true;
    m_accessMode = true;
    m_accessVlan = 1;
    m_trunkVlans.assign(1, CVlanRange(1, kLastVlan));
    m_nativeVlan = 1;
    m_voiceVlan = 0;
    m_switchportMode = eDynamicAuto;
    m_nonegotiate = false;
    m_stpStates.clear();
}

void CSwitchPort::setDefaultSettings()
{
    CPort::setDefaultSettings();
    resetSwitchingSettings();
    // An existing record is reset in place and not replaced, so pointers handed out by
    // getPortSecurity stay valid.
    if (m_portSecurity)
        m_portSecurity->reset();
}

void CSwitchPort::announce(CPortEvent& event)
{
    if (Device::CDevice* device = getDevice())
        device->fireEvent(&event);
}

void CSwitchPort::setAccessMode(bool access)
{
    Simulation::CEngineLock lock;
    if (access == m_accessMode)
        return;
    // When a port with its protocol up turns into a trunk, the protocol goes down while the old
    // mode is still in force and comes up under the new one. Whatever reacts to the two changes
    // thus sees the mode that belongs to each. A change to access mode skips this.
    if (!access && isProtocolUp()) {
        setProtocolUp(false);
        m_accessMode = access;
        setProtocolUp(true);
    } else {
        m_accessMode = access;
    }
    if (m_accessMode)
        setAccessVlan(m_accessVlan);
    CPortEvent event(getDevice(), this, eSwitchportModeChanged);
    announce(event);
}

void CSwitchPort::setAccessVlan(std::int32_t vlan)
{
    Simulation::CEngineLock lock;
    // Setting the same VLAN again fires no event.
    if (vlan == m_accessVlan)
        return;
    // Saved before the assignment because the event carries both the old and the new number.
    const std::int32_t previous = m_accessVlan;
    m_accessVlan = vlan;
    CAccessVlanChangedEvent event(getDevice(), this, previous, vlan);
    announce(event);
}

bool CSwitchPort::isVlanAllowed(std::uint32_t vlan) const
{
    // Both ends of a range belong to it.
    return std::any_of(m_trunkVlans.begin(), m_trunkVlans.end(),
        [vlan](const CVlanRange& range) { return range.first <= vlan && vlan <= range.second; });
}

// Merges the new span into the sorted list. With 1-10 and 20-30 held, adding 11-19 finds that 1-10
// touches it, raises the end to 19, then swallows 20-30 because it starts at 19 + 1, leaving the
// single range 1-30. The event lists 11 to 19 as added.
void CSwitchPort::addTrunkVlanRange(std::uint32_t first, std::uint32_t last)
{
    if (last < first)
        throw Util::CEngineException(kBadRange);
    Simulation::CEngineLock lock;
    CTrunkVlansChangedEvent event(getDevice(), this);
    // Must run before the list changes, or every VLAN would look already allowed and added would
    // stay empty. The counter has 64 bits because a 32-bit one would wrap to 0 after a last of
    // 4294967295 and never end the loop.
    for (std::uint64_t vlan = first; vlan <= last; ++vlan) {
        if (!isVlanAllowed(static_cast<std::uint32_t>(vlan)))
            event.added.push_back(static_cast<std::uint32_t>(vlan));
    }
    // Ranges stay sorted, disjoint and apart by at least one VLAN; touching ones merge.
    const std::uint64_t a = first;
    // Held in 64 bits so that b + 1 below cannot wrap.
    const std::uint64_t b = last;
    bool placed = false;
    for (std::size_t i = 0; i < m_trunkVlans.size(); ++i) {
        CVlanRange& range = m_trunkVlans[i];
        // The + 1 keeps a range that ends right before the new span from being skipped, so that
        // the two merge.
        if (static_cast<std::uint64_t>(range.second) + 1 < a)
            continue;
        // This range starts beyond a gap, so the new span gets a place of its own in front of it.
        // Adding 10-12 to 1-5 and 20-30 passes 1-5, since 6 is below 10, and inserts before 20-30,
        // since 20 is above 13.
        if (range.first > b + 1) {
            m_trunkVlans.insert(m_trunkVlans.begin() + static_cast<std::ptrdiff_t>(i), CVlanRange(first, last));
            placed = true;
            break;
        }
        // Lowering the start cannot make this range touch its predecessor, which was skipped for
        // ending at least one VLAN short of first.
        range.first = std::min(range.first, first);
        // If the range already reaches last, the ranges after it are out of reach as well.
        // Otherwise it absorbs those that overlap or touch the new span, and the largest end among
        // them wins.
        if (range.second < last) {
            std::uint32_t end = last;
            while (i + 1 < m_trunkVlans.size() && m_trunkVlans[i + 1].first <= b + 1) {
                end = std::max(end, m_trunkVlans[i + 1].second);
                m_trunkVlans.erase(m_trunkVlans.begin() + static_cast<std::ptrdiff_t>(i + 1));
            }
            m_trunkVlans[i].second = end;
        }
        placed = true;
        break;
    }
    // Reached when the list is empty or all its ranges end before the span with a gap, so
    // appending keeps the order.
    if (!placed)
        m_trunkVlans.emplace_back(first, last);
    announce(event);
}

// Cuts the span out of the sorted list. Removing 4-25 from 1-5, 8-12 and 20-30 shortens the first
// range to 1-3, erases the second and moves the start of the third to 26. Removing 10-20 from
// 1-1005 splits it into 1-9 and 21-1005.
void CSwitchPort::removeTrunkVlanRange(std::uint32_t first, std::uint32_t last)
{
    if (last < first)
        throw Util::CEngineException(kBadRange);
    Simulation::CEngineLock lock;
    CTrunkVlansChangedEvent event(getDevice(), this);
    // Collected before the cut, while isVlanAllowed still answers for the old list.
    for (std::uint64_t vlan = first; vlan <= last; ++vlan) {
        if (isVlanAllowed(static_cast<std::uint32_t>(vlan)))
            event.removed.push_back(static_cast<std::uint32_t>(vlan));
    }
    for (std::size_t i = 0; i < m_trunkVlans.size();) {
        CVlanRange& range = m_trunkVlans[i];
        // Both ends are copied because the range is overwritten below, and an insert into the
        // vector can invalidate the reference while d is still needed.
        const std::uint32_t e = range.first;
        const std::uint32_t d = range.second;
        // The list is sorted, so no later range can overlap either.
        if (e > last)
            break;
        if (d < first) {
            ++i;
            continue;
        }
        // A range that reaches last is the final one affected, so each case in here ends the loop.
        // first - 1 cannot wrap because first is above e, and last + 1 is computed only when d
        // lies above last.
        if (d >= last) {
            if (e < first) {
                range.second = first - 1;
                if (d > last)
                    m_trunkVlans.insert(m_trunkVlans.begin() + static_cast<std::ptrdiff_t>(i + 1),
                        CVlanRange(last + 1, d));
            } else if (d == last) {
                m_trunkVlans.erase(m_trunkVlans.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                range.first = last + 1;
            }
            break;
        }
        if (e < first) {
            range.second = first - 1;
            ++i;
        } else {
            // The index stays put because the next range has moved into this slot.
            m_trunkVlans.erase(m_trunkVlans.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    announce(event);
}

void CSwitchPort::setStpPortState(std::int32_t vlan, std::int32_t state)
{
    Simulation::CEngineLock lock;
    m_stpStates[vlan] = state;
    // A single forwarding VLAN that the port still carries is enough for green.
    setLinkLight(isBlockedInAllVlans() ? eLightAmber : eLightGreen);
}

std::int32_t CSwitchPort::getStpPortState(std::int32_t vlan) const
{
    // For such a port the recorded states are ignored.
    if (isAccessPointWireless())
        return eStpForwarding;
    const auto it = m_stpStates.find(vlan);
    // A VLAN without a recorded state is reported as unknown, not as blocked.
    return it == m_stpStates.end() ? eStpUnknown : it->second;
}

void CSwitchPort::clearStpPortState(std::int32_t vlan)
{
    Simulation::CEngineLock lock;
    // The light is worked out again only if there was a state to erase.
    if (m_stpStates.erase(vlan))
        setLinkLight(isBlockedInAllVlans() ? eLightAmber : eLightGreen);
}

bool CSwitchPort::carriesVlan(std::int32_t vlan) const
{
    if (m_accessMode)
        return vlan == m_accessVlan;
    // A negative number is refused before the cast, which would turn it into a very large VLAN
    // number.
    return vlan >= 0 && isVlanAllowed(static_cast<std::uint32_t>(vlan));
}

bool CSwitchPort::isBlockedInAllVlans() const
{
    // A state left from a VLAN the port no longer carries shows nothing.
    return std::none_of(m_stpStates.begin(), m_stpStates.end(),
        [this](const auto& entry) { return entry.second == eStpForwarding && carriesVlan(entry.first); });
}

Switching::CPortSecurity* CSwitchPort::getPortSecurity()
{
    // Created on first request. compare and compareWith test the member directly, so that looking
    // at a port does not create a record.
    if (!m_portSecurity)
        m_portSecurity.reset(Switching::createPortSecurity(this));
    return m_portSecurity.get();
}

Activity::CTreeNode* CSwitchPort::compare()
{
    Activity::CTreeNode* root = CPort::compare();
    const int type = switchDeviceTypeOf(this);
    // Switches and routers report the mode, the VLANs and the trunk list; the voice VLAN,
    // negotiation and security items below are for switches only. On other devices the tree holds
    // just what the base class adds.
    if (type == Device::eSwitch || type == Device::eRouter) {
        using namespace Catalogue::Port;
        root->addChild(portItem(Activity::eOtherClass, itemPortMode, m_accessMode ? "1" : "0"));
        root->addChild(portItem(Activity::eSwitchingClass, itemAccessVlan, numberText(m_accessVlan)));
        root->addChild(portItem(Activity::eSwitchingClass, itemNativeVlanSwitch, numberText(m_nativeVlan)));
        auto* trunk = portItem(Activity::eSwitchingClass, itemTrunkVlans, QString(), false);
        for (const CVlanRange& range : m_trunkVlans) {
            // A range of one VLAN is written as a plain number, such as "5", and a longer one with
            // the key "1-1005". compareWith tells the two apart by the dash.
            if (range.first == range.second) {
                const QString text = numberText(range.first);
                trunk->addChild(new Activity::CTreeNode(Activity::eSwitchingClass, text, text, text, true));
            } else {
                const QString label = numberText(range.first) + " - " + numberText(range.second);
                const QString key = numberText(range.first) + "-" + numberText(range.second);
                trunk->addChild(new Activity::CTreeNode(Activity::eSwitchingClass, label, key, key, true));
            }
        }
        root->addChild(trunk);
    }
    if (type == Device::eSwitch) {
        using namespace Catalogue::Port;
        root->addChild(portItem(Activity::eSwitchingClass, itemVoiceVlan, numberText(m_voiceVlan)));
        root->addChild(portItem(Activity::eSwitchingClass, itemNonegotiate, m_nonegotiate ? "1" : "0"));
        root->addChild(portItem(Activity::eSwitchingClass, itemDynamicMode, numberText(m_switchportMode)));
        if (m_portSecurity)
            root->addChild(m_portSecurity->compare());
    }
    return root;
}

void CSwitchPort::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CPort::compareWith(node, other);
    // If the other object is not a switch port, only the base class comparison takes place.
    auto* answer = dynamic_cast<CSwitchPort*>(other);
    if (!node || !answer)
        return;
    using namespace Catalogue::Port;
    // With no expected value in the tree, the setting has to equal the answer port's; otherwise
    // the expected value decides and the answer port's setting is not consulted.
    const auto check = [](Activity::CTreeNode* child, const QString& expected, std::int64_t mine,
                           std::int64_t theirs) {
        child->setChecked(
            expected.isEmpty() ? mine == theirs : Activity::compareWithVariable(expected, numberText(mine)));
    };
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        // Children are matched by key, so their order does not matter and an unknown key is passed
        // over.
        const QString& key = child->getText();
        const QString expected = child->getResolvedValue();
        if (key == itemPortMode.key()) {
            check(child, expected, m_accessMode ? 1 : 0, answer->m_accessMode ? 1 : 0);
        } else if (key == itemAccessVlan.key()) {
            check(child, expected, m_accessVlan, answer->m_accessVlan);
        } else if (key == itemNativeVlanSwitch.key()) {
            check(child, expected, m_nativeVlan, answer->m_nativeVlan);
        } else if (key == itemNonegotiate.key()) {
            check(child, expected, m_nonegotiate ? 1 : 0, answer->m_nonegotiate ? 1 : 0);
        } else if (key == itemDynamicMode.key()) {
            check(child, expected, m_switchportMode, answer->m_switchportMode);
        } else if (key == itemVoiceVlan.key()) {
            if (isSwitchKind(switchDeviceTypeOf(this)))
                check(child, expected, m_voiceVlan, answer->m_voiceVlan);
        } else if (key == Catalogue::Switching::itemPortSecurity.key()) {
            if (m_portSecurity && answer->m_portSecurity)
                m_portSecurity->compareWith(child, answer->m_portSecurity.get());
        } else if (key == itemTrunkVlans.key()) {
            // Each range is checked against this port's own trunk list; the answer port's list is
            // not read.
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* range = child->getChild(j);
                QString text = range->getResolvedValue();
                if (text.isEmpty())
                    text = range->getText();
                const int dash = text.indexOf(QLatin1Char('-'));
                if (dash < 0) {
                    bool ok = false;
                    const std::uint32_t vlan = text.toUInt(&ok);
                    range->setChecked(ok && isVlanAllowed(vlan));
                    continue;
                }
                // For "10-12", a is 10 and b is 12, and the check passes only if 10, 11 and 12 are
                // all allowed. It stops at the first VLAN that is not. A reversed range or a part
                // that is no number fails outright.
                bool okFirst = false;
                bool okLast = false;
                const std::uint32_t a = text.left(dash).trimmed().toUInt(&okFirst);
                const std::uint32_t b = text.mid(dash + 1).trimmed().toUInt(&okLast);
                bool all = okFirst && okLast && a <= b;
                for (std::uint64_t vlan = a; all && vlan <= b; ++vlan)
                    all = isVlanAllowed(static_cast<std::uint32_t>(vlan));
                range->setChecked(all);
            }
        }
    }
}

void CSwitchPort::populate(Activity::CTreeNode* node)
{
    CPort::populate(node);
    if (!node)
        return;
    using namespace Catalogue::Port;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        // An empty value asks for nothing, so the port keeps its present setting.
        if (value.isEmpty())
            continue;
        const QString& key = child->getText();
        bool ok = false;
        const int number = value.toInt(&ok);
        // Handled before the number test, because this item's value need not be a number.
        if (key == Catalogue::Switching::itemPortSecurity.key()) {
            // A record is made for the set-up: it holds what the activity asks for.
            getPortSecurity()->populate(child);
            continue;
        }
        if (!ok)
            continue;
        // Any positive number selects access mode, in line with compare, which writes "1" for
        // access and "0" for trunk. A negative access VLAN matches no branch and is ignored.
        if (key == itemPortMode.key())
            setAccessMode(number > 0);
        else if (key == itemAccessVlan.key() && number >= 0)
            setAccessVlan(number);
        else if (key == itemNativeVlanSwitch.key())
            setNativeVlan(number);
        else if (key == itemNonegotiate.key())
            setNonegotiate(number > 0);
        else if (key == itemDynamicMode.key())
            setSwitchportMode(number);
        else if (key == itemVoiceVlan.key() && isSwitchKind(switchDeviceTypeOf(this)))
            setVoiceVlan(number);
    }
}

} // namespace Port
