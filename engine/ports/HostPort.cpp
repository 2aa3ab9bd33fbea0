/*
 * Keeps a port's IP address, mask and ARP time-out, and carries them through saving, loading and
 * activity grading. There are two ways to write an address: setIpAddress tells the device about
 * the change, while loading, defaults and activity set-up store the values silently. A new
 * time-out goes on to the device's ARP process, also when it comes from a file. Each override runs
 * the base port's version as well and adds only the host part.
 */
#include "engine/ports/HostPort.h"

#include "engine/catalogue/steps/Port.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <optional>

namespace Port {
namespace {

QString addressText(const CIpAddress& address)
{
    // 0.0.0.0 is no configured address and is saved empty.
    if (!address.isValid() || address.toInt() == 0)
        return QString();
    return QString::fromStdString(address.toString());
}

Activity::CTreeNode* addressNode(const Activity::CCheckItem& item, const CIpAddress& address)
{
    return new Activity::CTreeNode(
        Activity::eIpClass, item.label(), item.key(), QString::fromStdString(address.toString()), true);
}

bool sameAddress(const CIpAddress& a, const CIpAddress& b)
{
    return a == b;
}

} // namespace

CHostPort::CHostPort(int type)
    : CPort(type)
{
    // The address, mask and time-out need no lines here, as their members start at the same values
    // that setDefaultSettings restores.
    m_wiringClass = false;
    m_autoNegotiate = true;
    m_autoNegotiateBandwidth = true;
    m_autoNegotiateDuplex = true;
}

void CHostPort::setDefaultSettings()
{
    // The base runs first so that the host values below win over its own. The address is cleared
    // without an event, and the DHCP flag stays as it is.
    CPort::setDefaultSettings();
    m_wiringClass = false;
    m_autoNegotiate = true;
    m_autoNegotiateBandwidth = true;
    m_autoNegotiateDuplex = true;
    m_ipAddress = CIpAddress();
    m_subnetMask = CIpAddress();
    m_arpTimeout = kDefaultArpTimeout;
}

void CHostPort::setIpAddress(const CIpAddress& address, const CIpAddress& mask)
{
    Simulation::CEngineLock lock;
    // Setting the same pair again raises no event, so listeners see real changes only.
    if (sameAddress(address, m_ipAddress) && sameAddress(mask, m_subnetMask))
        return;
    // Copied before the members are overwritten, because the event carries the old pair while the
    // port already answers with the new one.
    const CIpAddress oldAddress = m_ipAddress;
    const CIpAddress oldMask = m_subnetMask;
    m_ipAddress = address;
    m_subnetMask = mask;
    if (Device::CDevice* device = getDevice()) {
        // The event lives on the stack for this one call, so a listener must not keep a pointer to
        // it. A port without a device just stores the values.
        CPortIpChangedEvent event(device, this, oldAddress, oldMask);
        device->fireEvent(&event);
    }
}

void CHostPort::setIpAddressValue(const CIpAddress& address)
{
    m_ipAddress = address;
}

void CHostPort::setSubnetMaskValue(const CIpAddress& mask)
{
    m_subnetMask = mask;
}

void CHostPort::setArpTimeout(std::int32_t ms)
{
    Simulation::CEngineLock lock;
    m_arpTimeout = ms;
    // The cast also gives null for a port without a device; the time-out is then stored and no
    // ageing is restarted.
    if (auto* holder = dynamic_cast<CArpAgeingHolder*>(getDevice())) {
        if (CArpAgeing* arp = holder->getArpAgeing())
            arp->restartAgeing(this, ms);
    }
}

QDomElement CHostPort::serialize(QDomDocument& doc) const
{
    QDomElement port = CPort::serialize(doc);
    Util::appendTextChild(doc, port, QStringLiteral("IP"), addressText(m_ipAddress));
    Util::appendTextChild(doc, port, QStringLiteral("SUBNET"), addressText(m_subnetMask));
    // 0 is "never age" (arp timeout 0), written like any other time-out.
    Util::appendTextChild(doc, port, QStringLiteral("TIMEOUT"), QString::number(m_arpTimeout));
    return port;
}

bool CHostPort::deserialize(const QDomElement& element, QString* error)
{
    // The host children are found from the end, so a port base's reader that is given them sees its own
    // children first.
    const QDomElement timeout = element.lastChildElement();
    // Walks backwards from the last child. With children NAME, IP, SUBNET, TIMEOUT it takes
    // TIMEOUT, SUBNET, IP and leaves NAME to the base; with only two children ip stays null and
    // the read fails.
    const QDomElement subnet = timeout.isNull() ? QDomElement() : timeout.previousSiblingElement();
    const QDomElement ip = subnet.isNull() ? QDomElement() : subnet.previousSiblingElement();
    if (ip.isNull()) {
        Util::setReadError(error, QStringLiteral("PORT element: the host port's IP, SUBNET and TIMEOUT are missing."));
        return false;
    }
    // Kept below 2^31 like the command's range; an empty TIMEOUT keeps the current time-out.
    const QString timeoutText = Util::elementText(timeout);
    // Checked before the base reads anything, so a bad time-out fails with the port unchanged.
    // 2147483647 is accepted and 2147483648 refused, which keeps the later cast to a signed value
    // in range.
    std::optional<std::uint32_t> ms;
    if (!timeoutText.isEmpty()) {
        ms = Util::readUnsigned(timeoutText);
        if (!ms || *ms > 0x7fffffffU) {
            Util::setReadError(error,
                QStringLiteral("PORT element: TIMEOUT \"%1\" is no ARP time-out in milliseconds.")
                    .arg(timeoutText));
            return false;
        }
    }
    if (!CPort::deserialize(element, error))
        return false;
    const QString ipText = Util::elementText(ip);
    const QString maskText = Util::elementText(subnet);
    // An empty text keeps the current address or mask. The plain setters are used so that loading
    // raises no address event.
    if (!ipText.isEmpty())
        setIpAddressValue(CIpAddress(ipText.toStdString()));
    if (!maskText.isEmpty())
        setSubnetMaskValue(CIpAddress(maskText.toStdString()));
    // Unlike the two values above, this goes through the full setter, which takes the engine lock
    // and restarts the ARP ageing.
    if (ms)
        setArpTimeout(static_cast<std::int32_t>(*ms));
    return true;
}

Activity::CTreeNode* CHostPort::compare()
{
    Activity::CTreeNode* root = CPort::compare();
    root->addChild(addressNode(Catalogue::Port::itemIpAddress, m_ipAddress));
    root->addChild(addressNode(Catalogue::Port::itemSubnetMask, m_subnetMask));
    return root;
}

void CHostPort::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    CPort::compareWith(node, other);
    const auto* answer = dynamic_cast<const CHostPort*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        // The node's text holds the item's key, not its label, so this is what tells the address
        // and mask nodes apart.
        const QString& key = child->getText();
        const QString expected = child->getResolvedValue();
        const CIpAddress* mine = nullptr;
        const CIpAddress* theirs = nullptr;
        if (key == Catalogue::Port::itemIpAddress.key()) {
            mine = &m_ipAddress;
            theirs = &answer->m_ipAddress;
        } else if (key == Catalogue::Port::itemSubnetMask.key()) {
            mine = &m_subnetMask;
            theirs = &answer->m_subnetMask;
        } else {
            // Other nodes keep the result the base comparison gave them.
            continue;
        }
        // With no resolved value the port is compared with the answer's port; otherwise its
        // address text is checked against that value, and the answer's address plays no part.
        child->setChecked(expected.isEmpty()
                ? sameAddress(*mine, *theirs)
                : Activity::compareWithVariable(expected, QString::fromStdString(mine->toString())));
    }
}

void CHostPort::populate(Activity::CTreeNode* node)
{
    CPort::populate(node);
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        // A node without a value leaves the port's setting alone.
        if (value.isEmpty())
            continue;
        if (child->getText() == Catalogue::Port::itemIpAddress.key())
            setIpAddressValue(CIpAddress(value.toStdString()));
        else if (child->getText() == Catalogue::Port::itemSubnetMask.key())
            setSubnetMaskValue(CIpAddress(value.toStdString()));
    }
}

} // namespace Port
