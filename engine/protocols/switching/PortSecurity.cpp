/*
 * Keeps a switch port's list of secure MAC addresses and mirrors it as static entries into the MAC
 * table of the port's access or native VLAN. The list is the lasting record: entries can be
 * installed only while the port's protocol is up, so both enabling security and the protocol-up
 * event go through the list again. The process listens to its device for that event from being
 * enabled until it is disabled, reset or destroyed. The last part writes the settings to a check
 * tree, grades a tree against them and loads settings from one.
 */
#include "engine/protocols/switching/PortSecurity.h"

#include "engine/catalogue/steps/Switching.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/MacTable.h"
#include "engine/protocols/switching/Vlan.h"

namespace Switching {

namespace {

CVlanManager* managerOf(const Port::CSwitchPort* port)
{
    Device::CDevice* device = port ? port->getDevice() : nullptr;
    return device ? device->getProcess<CVlanManager>() : nullptr;
}

} // namespace

CPortSecurityProcess::CPortSecurityProcess(Port::CSwitchPort* port)
    : CPortSecurity(port)
    , CProcess(port ? port->getDevice() : nullptr)
{
}

CPortSecurityProcess::~CPortSecurityProcess()
{
    stopListening();
}

void CPortSecurityProcess::stopListening()
{
    // The device it registered with, even when the port has left that device since.
    if (m_listeningTo)
        m_listeningTo->removeEventListener(this);
    m_listeningTo = nullptr;
}

CPortSecurity* CPortSecurityProcess::create(Port::CSwitchPort* port)
{
    return new CPortSecurityProcess(port);
}

void registerPortSecurity()
{
    setPortSecurityCreator(&CPortSecurityProcess::create);
}

// Without a port or device managerOf() gives null, so m_port is not dereferenced. A negative VLAN
// number also yields null; cast to unsigned, -1 would become 4294967295.
CVlan* CPortSecurityProcess::securedVlan() const
{
    CVlanManager* manager = managerOf(m_port);
    if (!manager)
        return nullptr;
    const std::int32_t vlan = m_port->isAccessMode() ? m_port->getAccessVlan() : m_port->getNativeVlan();
    return vlan >= 0 ? manager->getVlan(static_cast<std::uint32_t>(vlan)) : nullptr;
}

// An access port yields at most its access VLAN. In another mode the result is the manager's VLANs
// that the port allows, which may leave out the native VLAN that securedVlan() returns.
std::vector<CVlan*> CPortSecurityProcess::getPortVlans() const
{
    std::vector<CVlan*> vlans;
    CVlanManager* manager = managerOf(m_port);
    if (!manager)
        return vlans;
    if (m_port->isAccessMode()) {
        if (CVlan* vlan = securedVlan())
            vlans.push_back(vlan);
        return vlans;
    }
    for (int i = 0; i < manager->getVlanCount(); ++i) {
        if (m_port->isVlanAllowed(manager->getVlanAt(i)->getNumber()))
            vlans.push_back(manager->getVlanAt(i));
    }
    return vlans;
}

void CPortSecurityProcess::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    Device::CDevice* device = m_port ? m_port->getDevice() : nullptr;
    if (on && device && !m_listeningTo) {
        device->addEventListener(this);
        m_listeningTo = device;
    } else if (!on) {
        stopListening();
    }
    // With the protocol down the tables are left alone; processEvent() installs the list when it
    // comes up.
    if (!m_port || !m_port->isProtocolUp())
        return;
    for (CVlan* vlan : getPortVlans())
        vlan->getMacTable()->removeEntriesOfPort(m_port);
    if (on && securedVlan()) {
        // The keys are copied first because a refused address is erased from m_secure inside the
        // loop, which would invalidate an iterator standing on it.
        std::vector<CMacAddress> addresses;
        for (const auto& [address, kind] : m_secure)
            addresses.push_back(address);
        for (const CMacAddress& address : addresses) {
            if (!installSecureAddress(address))
                m_secure.erase(address);
        }
    }
}

bool CPortSecurityProcess::setMaximum(std::uint32_t maximum)
{
    // With 3 addresses counted, a limit of 2 is refused and 3 is accepted. While the port is up
    // the count includes learned addresses, not just the secure list.
    if (maximum < static_cast<std::uint32_t>(getTotalAddressCount()))
        return false;
    m_maximum = maximum;
    return true;
}

bool CPortSecurityProcess::addSecureAddress(const CMacAddress& address, int kind)
{
    if (m_secure.count(address))
        return false;
    // Recorded before installing, because installSecureAddress() looks the kind up in m_secure. If
    // the port is down the result is false, but the address stays listed and the next protocol-up
    // event tries it again.
    m_secure.emplace(address, kind);
    return m_enabled ? installSecureAddress(address) : true;
}

void CPortSecurityProcess::removeTableEntry(const CMacAddress& address)
{
    if (CVlan* vlan = securedVlan()) {
        if (CMacEntry* entry = vlan->getMacTable()->findEntry(address))
            vlan->getMacTable()->removeEntry(entry);
    }
}

bool CPortSecurityProcess::removeSecureAddress(const CMacAddress& address)
{
    if (!m_secure.erase(address))
        return false;
    removeTableEntry(address);
    return true;
}

int CPortSecurityProcess::getSecureAddressKind(const CMacAddress& address) const
{
    const auto it = m_secure.find(address);
    return it == m_secure.end() ? 0 : it->second;
}

void CPortSecurityProcess::removeStickyAddresses()
{
    for (auto it = m_secure.begin(); it != m_secure.end();) {
        if (it->second == eSticky) {
            // Copied because erase() destroys the node that holds the key, and the table lookup
            // still needs the address.
            const CMacAddress address = it->first;
            it = m_secure.erase(it);
            removeTableEntry(address);
        } else {
            ++it;
        }
    }
}

// A static address gives way to an entry already in the table, whichever port that entry belongs
// to. A sticky one takes its place: a dynamic entry is removed here, a static one by addEntry().
bool CPortSecurityProcess::installSecureAddress(const CMacAddress& address)
{
    CVlan* vlan = securedVlan();
    if (!vlan || !m_port->isProtocolUp())
        return false;
    CMacTable* table = vlan->getMacTable();
    if (CMacEntry* existing = table->findEntry(address)) {
        // The count() test matters because getSecureAddressKind() also returns 0 for an unlisted
        // address.
        if (getSecureAddressKind(address) == eStatic && m_secure.count(address))
            return false;
        if (existing->isDynamic())
            table->removeEntry(existing);
    }
    table->addEntry(new CMacEntry(m_port, false, address));
    return true;
}

int CPortSecurityProcess::getTotalAddressCount() const
{
    // The list stands in for the tables while the port is down. When it is up, entries are counted
    // per VLAN, learned ones included: a trunk with 2 entries in one VLAN and 1 in another gives
    // 3, even if an address appears in both.
    if (!m_port || !m_port->isProtocolUp())
        return static_cast<int>(m_secure.size());
    int count = 0;
    for (CVlan* vlan : getPortVlans()) {
        const CMacTable* table = vlan->getMacTable();
        for (int i = 0; i < table->getEntryCount(); ++i)
            count += table->getEntryAt(i)->getPort() == m_port ? 1 : 0;
    }
    return count;
}

void CPortSecurityProcess::recordViolation()
{
    ++m_violationCount;
    // Mode 0 powers the port off and marks it error-disabled until processEvent() clears the mark;
    // other modes just count.
    if (m_violationMode != 0 || !m_port)
        return;
    m_port->setPower(false);
    m_port->setErrorDisabled(true);
}

void CPortSecurityProcess::processEvent(Device::CDeviceEvent* event)
{
    auto* portEvent = dynamic_cast<Port::CPortEvent*>(event);
    if (!portEvent || portEvent->getPort() != m_port || portEvent->getKind() != Port::eProtocolUp)
        return;
    m_port->setErrorDisabled(false);
    m_violationCount = 0;
    CVlan* vlan = securedVlan();
    if (!vlan)
        return;
    std::vector<std::pair<CMacAddress, int>> addresses(m_secure.begin(), m_secure.end());
    for (const auto& [address, kind] : addresses) {
        // Tested before installing, so that a static address already in the table is dropped from
        // the list and not merely refused. It is dropped even when the device has no terminal
        // lines to print the message on.
        if (kind == eStatic && vlan->getMacTable()->findEntry(address)) {
            m_secure.erase(address);
            if (auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(m_port->getDevice()))
                lines->printToLines("%HPSECURE-6-ADDR_REMOVED: Address <" + address.toString() + "> on port "
                    + m_port->getName() + " cannot be added on " + lines->getName().toStdString()
                    + " and has been removed.");
            continue;
        }
        installSecureAddress(address);
    }
}

void CPortSecurityProcess::reset()
{
    m_enabled = false;
    m_maximum = 1;
    m_violationMode = 0;
    m_violationCount = 0;
    m_lastSource = { CMacAddress("0000.0000.0000"), 0 };
    m_sticky = false;
    m_secure.clear();
    // Clearing m_enabled does not unregister the listener. This also nulls m_listeningTo, which
    // lets a later setEnabled(true) register again.
    stopListening();
}

namespace {

Activity::CTreeNode* itemNode(const Activity::CCheckItem& item, const QString& value = QString())
{
    return new Activity::CTreeNode(Activity::eSwitchingClass, item.label(), item.key(), value);
}

QString macText(const CMacAddress& address)
{
    return QString::fromStdString(address.toString());
}

// The address a list child names: its value, else its key.
QString childAddress(const Activity::CTreeNode* child)
{
    const QString value = child->getResolvedValue();
    return value.isEmpty() ? child->getText() : value;
}

} // namespace

Activity::CTreeNode* CPortSecurityProcess::compare()
{
    using namespace Catalogue::Switching;
    Activity::CTreeNode* root = itemNode(itemPortSecurity);
    root->addChild(itemNode(itemEnabled, m_enabled ? QStringLiteral("1") : QStringLiteral("0")));
    Activity::CTreeNode* statics = itemNode(itemStaticMacs);
    Activity::CTreeNode* stickies = itemNode(itemStickyMacs);
    // A kind other than sticky is listed as static. The address text is both key and value, so
    // childAddress() finds it even if the value is blank.
    for (const auto& [address, kind] : m_secure) {
        const QString text = macText(address);
        QString label = itemSecureMacAddress.label();
        label.replace(QStringLiteral("[[MAC]]"), text);
        (kind == eSticky ? stickies : statics)
            ->addChild(new Activity::CTreeNode(Activity::eSwitchingClass, label, text, text));
    }
    root->addChild(statics);
    root->addChild(itemNode(itemViolation, QString::number(m_violationMode)));
    root->addChild(itemNode(itemMaxSecureMac, QString::number(m_maximum)));
    root->addChild(itemNode(itemStickyEnabled, m_sticky ? QStringLiteral("1") : QStringLiteral("0")));
    root->addChild(stickies);
    return root;
}

void CPortSecurityProcess::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    auto* answer = dynamic_cast<CPortSecurityProcess*>(other);
    if (!node || !answer)
        return;
    using namespace Catalogue::Switching;
    // A value in the tree takes precedence over the answer's setting. With a blank node, a maximum
    // of 1 here against 2 in the answer leaves the node unchecked.
    const auto check = [](Activity::CTreeNode* child, std::int64_t mine, std::int64_t theirs) {
        const QString expected = child->getResolvedValue();
        child->setChecked(expected.isEmpty() ? mine == theirs
                                             : Activity::compareWithVariable(expected, QString::number(mine)));
    };
    // Grades the addresses the tree names without consulting the answer's list. Each must be held
    // here with the same kind; extra addresses on this port do not fail the list, and an empty
    // list passes.
    const auto checkList = [this](Activity::CTreeNode* list, int kind) {
        bool all = true;
        for (int i = 0; i < list->getChildCount(); ++i) {
            Activity::CTreeNode* child = list->getChild(i);
            const std::string text = childAddress(child).toStdString();
            const auto it = !CMacAddress::isValid(text) ? m_secure.end() : m_secure.find(CMacAddress(text));
            const bool ok = it != m_secure.end() && it->second == kind;
            child->setChecked(ok);
            all = all && ok;
        }
        list->setChecked(all);
    };
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == itemEnabled.key())
            check(child, m_enabled ? 1 : 0, answer->m_enabled ? 1 : 0);
        else if (key == itemStickyEnabled.key())
            check(child, m_sticky ? 1 : 0, answer->m_sticky ? 1 : 0);
        else if (key == itemMaxSecureMac.key())
            check(child, m_maximum, answer->m_maximum);
        else if (key == itemViolation.key())
            check(child, m_violationMode, answer->m_violationMode);
        else if (key == itemStaticMacs.key())
            checkList(child, eStatic);
        else if (key == itemStickyMacs.key())
            checkList(child, eSticky);
    }
}

void CPortSecurityProcess::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    using namespace Catalogue::Switching;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        bool ok = false;
        const std::int64_t number = child->getResolvedValue().toLongLong(&ok, 10);
        if (key == itemMaxSecureMac.key()) {
            // The range is checked before the cast, which would turn 4294967296 into 0. Blank or
            // non-numeric text leaves the maximum as it is, and so does a number that setMaximum()
            // refuses.
            if (ok && number >= 0 && number <= UINT32_MAX)
                setMaximum(static_cast<std::uint32_t>(number));
        } else if (key == itemViolation.key()) {
            if (ok && number >= INT32_MIN && number <= INT32_MAX)
                m_violationMode = static_cast<std::int32_t>(number);
        } else if (key == itemStaticMacs.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const std::string text = childAddress(child->getChild(j)).toStdString();
                if (CMacAddress::isValid(text))
                    addSecureAddress(CMacAddress(text), eSticky);
            }
        }
    }
}

} // namespace Switching
