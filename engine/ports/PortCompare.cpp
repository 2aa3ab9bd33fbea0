// The port's part of an activity's check tree and initial set-up. The port kinds handle these nodes first
// and then their own.
#include "engine/catalogue/steps/Port.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Device.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

namespace Port {
namespace {

// Placeholders inside catalogue labels. linkNode() replaces them with a real name for display,
// while the keys get the name appended at the end instead.
const QString kDeviceNameToken = QStringLiteral("[[DEVICE_NAME]]");
const QString kPortNameToken = QStringLiteral("[[PORT_NAME]]");

// Builds the node for one setting. The key is what compareWith() and populate() later match on; an
// empty value means that no expected value is stored in the node itself.
Activity::CTreeNode* itemNode(
    int nodeClass, const Activity::CCheckItem& item, const QString& value = QString(), bool variable = true)
{
    return new Activity::CTreeNode(nodeClass, item.label(), item.key(), value, variable);
}

// A container of the link subtree: the label's placeholder and the key's tail carry the name.
Activity::CTreeNode* linkNode(
    const Activity::CCheckItem& item, const QString& token, const QString& name, const QString& keyTail)
{
    // A copy, so the shared catalogue item keeps its placeholder for the next port.
    QString label = item.label();
    if (!token.isEmpty())
        label.replace(token, name);
    return new Activity::CTreeNode(Activity::eOtherClass, label, item.key() + keyTail);
}

// The type node and the connection node to the far port.
void addLinkChildren(Activity::CTreeNode* node, const CPort& far)
{
    // The type node has to come first: when a link is missing, compareLink() marks only the first
    // child of a cable's node.
    node->addChild(linkNode(Catalogue::Port::itemType, QString(), QString(), QString()));
    const QString portName = QString::fromStdString(far.getName());
    node->addChild(linkNode(Catalogue::Port::itemConnectsTo, kPortNameToken, portName, portName));
}

// Gives an empty name for a null port and for a port outside any device, so callers can compare
// names without checking either pointer.
QString deviceNameOf(const CPort* port)
{
    const Device::CDevice* device = port ? port->getDevice() : nullptr;
    return device ? device->getName() : QString();
}

// A missing device becomes type -1 and is meant to match neither kind, so compare() still adds a
// MAC address node for an Ethernet port without a device.
bool isHubOrRepeater(const Device::CDevice* device)
{
    const int type = device ? device->getDeviceType() : -1;
    return type == Device::eHub || type == Device::eRepeater;
}

bool hasDescriptionItem(const Device::CDevice* device)
{
    const int type = device ? device->getDeviceType() : -1;
    return type == Device::eRouter || type == Device::eSwitch;
}

// Set-up values are numbers: "1" is true and "0" is false. Text that is no number converts to 0
// and therefore counts as false.
bool isTrue(const QString& value)
{
    return value.toInt() != 0;
}

// Two missing links do not count as the same type; both have to exist.
bool sameLinkType(const Link::CLink* a, const Link::CLink* b)
{
    return a && b && a->getLinkType() == b->getLinkType();
}

// Far port of a cable, seen from `port`; null when the cable has a free end.
const CPort* cableFarPort(const Link::CCable* cable, const CPort* port)
{
    const CPort* far = cable ? cable->getOtherPort(port) : nullptr;
    // A cable that hands back the asking port itself is treated like one with a free end.
    return far != port ? far : nullptr;
}

void compareWirelessLink(Activity::CTreeNode* node, const CPort& port, const CPort& answer);

// The link subtree: whether both ports are linked, to the same far port, by the same kind of link.
void compareLink(Activity::CTreeNode* node, const CPort& port, const CPort& answer)
{
    const Link::CLink* mine = port.getLink();
    // A link node without children has nothing that could differ, so it passes.
    if (node->getChildCount() == 0) {
        node->setChecked(true);
        return;
    }
    const Link::CLink* theirs = answer.getLink();
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        // Passes only if neither port has a link. If the answer is cabled and this port is not, or
        // the other way round, the child fails.
        if (!mine || !theirs) {
            // Only the first child tells whether a link is there at all.
            child->setChecked(!mine && !theirs);
            return;
        }
        // Names are appended to these keys, hence contains() and not equality. The connection keys
        // are tested before the type key, so a device or port name that happens to contain the
        // type key cannot send a connection node into the type branch.
        const QString& key = child->getText();
        if (key.contains(Catalogue::Port::itemConnectsTo.key())
            || key.contains(Catalogue::Port::itemWirelessLinkTo.key())) {
            // Both far ends are taken from the live cables, not from the key. A free end on either
            // side fails, and so does an answer link that is no cable. With far ports "Fa0/1" on
            // "S1" and "Fa0/1" on "S2", the port names agree but the device names do not, so the
            // child fails.
            if (const auto* cable = dynamic_cast<const Link::CCable*>(mine)) {
                const auto* answerCable = dynamic_cast<const Link::CCable*>(theirs);
                const CPort* far = cableFarPort(cable, &port);
                const CPort* answerFar = cableFarPort(answerCable, &answer);
                child->setChecked(far && answerFar && far->getName() == answerFar->getName()
                    && deviceNameOf(far) == deviceNameOf(answerFar));
            } else if (mine->getLinkType() == Link::eOmnidirectional) {
                // Here the child is one association of the wireless group, with its own type and
                // connection nodes below it, so the check goes one level deeper.
                compareWirelessLink(child, port, answer);
            }
        } else if (key.contains(Catalogue::Port::itemType.key())) {
            // For copper the link type alone is not enough: two copper cables of different copper
            // types fail although both are eCopper.
            bool same = sameLinkType(mine, theirs);
            if (same && mine->getLinkType() == Link::eCopper) {
                const auto* copper = dynamic_cast<const Link::CCopper*>(mine);
                const auto* answerCopper = dynamic_cast<const Link::CCopper*>(theirs);
                same = copper && answerCopper && copper->getCopperType() == answerCopper->getCopperType();
            }
            child->setChecked(same);
        }
    }
}

// Checks one association of the answer against all the peers this port has now. The caller has
// made sure that both ports have a link and that this port's link is omnidirectional.
void compareWirelessLink(Activity::CTreeNode* node, const CPort& port, const CPort& answer)
{
    // The key holds the answer's association: "Wireless Link to ,<device>,<port>".
    const QStringList fields = node->getText().split(QLatin1Char(','));
    // compare() wrote the key with two commas, so a tail of ",AP1,Port 1" gives "AP1" as field 1
    // and "Port 1" as field 2. value() returns an empty string for a field that is not there.
    const QString deviceName = fields.value(1);
    const QString portName = fields.value(2);
    const std::vector<CPort*> associations = port.getLink()->getPeerPorts(&port);
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key.contains(Catalogue::Port::itemConnectsTo.key())) {
            // Peers come in no order that matters, so the wanted one may sit anywhere in the list.
            for (const CPort* far : associations) {
                const bool match
                    = QString::fromStdString(far->getName()) == portName && deviceNameOf(far) == deviceName;
                child->setChecked(match);
                // Stops at the match, since the next peer would overwrite the result. With peers
                // A, B and C and B wanted, the child is set to false, then to true, and C is not
                // looked at.
                if (match)
                    break;
            }
        } else if (key.contains(Catalogue::Port::itemType.key())) {
            child->setChecked(sameLinkType(port.getLink(), answer.getLink()));
        }
    }
}

} // namespace

// Builds a new tree describing this port, with nodes only for the settings that apply to its type
// and device. compareWith() and populate() walk the same tree and find each setting by its key, so
// a node added here needs a branch there to have an effect.
Activity::CTreeNode* CPort::compare()
{
    const QString name = QString::fromStdString(m_name);
    auto* root = new Activity::CTreeNode(Activity::eOtherClass, name, name);
    const Device::CDevice* device = getDevice();

    // Console, auxiliary and RS-232 ports get no power node.
    if (m_type != eConsole && m_type != eAux && m_type != eRs232) {
        root->addChild(itemNode(Activity::ePhysicalClass, Catalogue::Port::itemPower,
            m_power ? QStringLiteral("1") : QStringLiteral("0")));
    }
    // These two nodes carry no value. As long as none is resolved for them, compareWith() measures
    // the port against the answer port.
    if (isCopperEthernet()) {
        root->addChild(itemNode(
            Activity::ePhysicalClass, Catalogue::Port::itemBandwidthAutoNegotiate, QString(), false));
        root->addChild(
            itemNode(Activity::ePhysicalClass, Catalogue::Port::itemDuplexAutoNegotiate, QString(), false));
    }
    // Ethernet ports of hubs and repeaters get no MAC address node; wireless ports get one
    // whatever their device is.
    if ((isEthernet() && !isHubOrRepeater(device)) || isWireless()) {
        root->addChild(itemNode(Activity::ePhysicalClass, Catalogue::Port::itemMacAddress,
            QString::fromStdString(m_macAddress.toString())));
    }
    if (isSerial()) {
        root->addChild(
            itemNode(Activity::ePhysicalClass, Catalogue::Port::itemClockRate, QString::number(m_clockRate)));
    }
    // Only ports of routers and switches offer a description to check.
    if (hasDescriptionItem(device))
        root->addChild(itemNode(Activity::eOtherClass, Catalogue::Port::itemDescription, m_description));

    // Without a link the tree has no link node at all, so compareWith() has nothing to check about
    // links on this port.
    if (!m_link)
        return root;
    if (m_link->getLinkType() == Link::eOmnidirectional) {
        auto* group = new Activity::CTreeNode(Activity::eOtherClass,
            Catalogue::Port::itemWirelessLinks.label(), Catalogue::Port::itemWirelessLinks.key());
        root->addChild(group);
        // One node for each peer, since an omnidirectional link can join this port to several
        // others.
        for (const CPort* far : m_link->getPeerPorts(this)) {
            const QString deviceName = deviceNameOf(far);
            // The commas are part of the format: compareWirelessLink() splits the key at them to
            // get the device and port names back.
            const QString keyTail
                = QLatin1Char(',') + deviceName + QLatin1Char(',') + QString::fromStdString(far->getName());
            Activity::CTreeNode* node
                = linkNode(Catalogue::Port::itemWirelessLinkTo, kDeviceNameToken, deviceName, keyTail);
            addLinkChildren(node, *far);
            group->addChild(node);
        }
    } else if (const CPort* far = cableFarPort(dynamic_cast<const Link::CCable*>(m_link), this)) {
        // A cable with a free end joins nothing yet and has no link to check.
        const QString deviceName = deviceNameOf(far);
        // A cable's key ends in the far device's name, which is why compareWith() looks for it
        // with startsWith().
        Activity::CTreeNode* node
            = linkNode(Catalogue::Port::itemLinkTo, kDeviceNameToken, deviceName, deviceName);
        addLinkChildren(node, *far);
        root->addChild(node);
    }
    return root;
}

// Marks each node of a tree made by compare(), with this port as the one under test and `other` as
// the answer. A node that resolves to a value is tested against that value, otherwise against the
// answer port's current setting. If `other` is no CPort, the nodes keep the state they had.
void CPort::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    const auto* answer = dynamic_cast<const CPort*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        const QString expected = child->getResolvedValue();
        const bool given = !expected.isEmpty();
        if (key == Catalogue::Port::itemPower.key()) {
            child->setChecked(
                given ? Activity::compareBoolean(expected, m_power) : m_power == answer->m_power);
        } else if (key == Catalogue::Port::itemBandwidthAutoNegotiate.key()) {
            const bool negotiation = given ? Activity::compareBoolean(expected, m_autoNegotiateBandwidth)
                                           : m_autoNegotiateBandwidth == answer->m_autoNegotiateBandwidth;
            // The bandwidth must equal the answer's even when an expected flag is given. Two ports
            // that both negotiate but run at 100000 and 10000 still fail.
            child->setChecked(m_bandwidth == answer->m_bandwidth && negotiation);
        } else if (key == Catalogue::Port::itemDuplexAutoNegotiate.key()) {
            const bool negotiation = given ? Activity::compareBoolean(expected, m_autoNegotiateDuplex)
                                           : m_autoNegotiateDuplex == answer->m_autoNegotiateDuplex;
            // As with the bandwidth, the duplex mode in effect has to agree as well as the flag.
            child->setChecked(negotiation && m_fullDuplex == answer->m_fullDuplex);
        } else if (key == Catalogue::Port::itemMacAddress.key()) {
            // An expected value is compared as text, so the address is first put into its printed
            // form; without one, the addresses are compared directly.
            const QString mine = QString::fromStdString(m_macAddress.toString());
            child->setChecked(
                given ? Activity::compareWithVariable(expected, mine) : m_macAddress == answer->m_macAddress);
        } else if (key == Catalogue::Port::itemClockRate.key()) {
            child->setChecked(given ? Activity::compareWithVariable(expected, QString::number(m_clockRate))
                                    : m_clockRate == answer->m_clockRate);
        } else if (key == Catalogue::Port::itemDescription.key()) {
            child->setChecked(given ? Activity::compareWithVariable(expected, m_description)
                                    : m_description == answer->m_description);
        } else if (key.startsWith(Catalogue::Port::itemLinkTo.key())
            || key == Catalogue::Port::itemWirelessLinks.key()) {
            compareLink(child, *this, *answer);
        }
    }
}

// Writes the values of a set-up tree into this port through its setters, in the order of the
// nodes. Keys without a branch here, such as those of the link nodes, are passed over.
void CPort::populate(Activity::CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        // An empty value means "not given", so the port keeps its present setting and is not reset
        // to zero or to an empty text.
        if (value.isEmpty())
            continue;
        const QString& key = child->getText();
        if (key == Catalogue::Port::itemPower.key()) {
            setPower(value.toUInt() != 0);
        } else if (key == Catalogue::Port::itemBandwidthAutoNegotiate.key()) {
            setAutoNegotiate(isTrue(value));
        } else if (key == Catalogue::Port::itemDuplexAutoNegotiate.key()) {
            setAutoNegotiateDuplex(isTrue(value));
        } else if (key == Catalogue::Port::itemMacAddress.key()) {
            const std::string text = value.toStdString();
            // The text is tested before an address is made from it; a bad one is logged and the
            // old address stays.
            if (CMacAddress::isValid(text))
                setMacAddress(CMacAddress(text));
            else
                qWarning().noquote() << "Initial set-up: ignoring the MAC address" << value << "of"
                                     << QString::fromStdString(m_name);
        } else if (key == Catalogue::Port::itemClockRate.key()) {
            // Both a failed conversion and a negative number are refused, so "64000" is set while
            // "fast" and "-5" are only logged. The sign test also keeps the cast to unsigned from
            // turning -5 into a huge rate.
            bool ok = false;
            const int rate = value.toInt(&ok, 10);
            if (ok && rate >= 0)
                setClockRate(static_cast<std::uint32_t>(rate));
            else
                qWarning().noquote() << "Initial set-up: ignoring the clock rate" << value << "of"
                                     << QString::fromStdString(m_name);
        } else if (key == Catalogue::Port::itemDescription.key()) {
            setDescription(value);
        }
    }
}

} // namespace Port
