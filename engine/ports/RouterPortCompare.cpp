// The router port's part of an activity's check tree and initial set-up, after the host port's. The items of
// the encapsulations (PPP, Frame Relay, 802.1Q) are their processes' to add (CEncapsulationCheckItems).
#include "engine/catalogue/steps/Port.h"
#include "engine/core/Assessment.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SummaryAddress.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace Port {
namespace {

using namespace Catalogue::Port;

// The key, not the label, is what compareWith() and populate() match a child by, so a key must
// stay the same from building the tree to reading it. A node made with an empty value and variable
// false is a group that only holds children.
Activity::CTreeNode* node(int nodeClass, const Activity::CCheckItem& item, const QString& value, bool variable)
{
    return new Activity::CTreeNode(nodeClass, item.label(), item.key(), value, variable);
}

// A child keyed by a number, labelled by the item's text with the number for its placeholder.
Activity::CTreeNode* numberedNode(int nodeClass, const Activity::CCheckItem& item, const char* token,
    std::int64_t number, const QString& value, bool variable)
{
    // The number goes into the label for the reader and stands alone as the key, so that later
    // passes can parse it back. For AS 100 the "[[AS]]" in the label becomes 100 and the key is
    // "100".
    QString label = item.label();
    label.replace(QLatin1String(token), QString::number(number));
    return new Activity::CTreeNode(nodeClass, label, QString::number(number), value, variable);
}

// Booleans travel through the tree as "1" and "0"; populate() reads them back with toInt() and
// takes anything above 0 as on.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString summaryText(const Eigrp::CSummaryAddress& entry)
{
    return QString::fromStdString(entry.getNetwork().toString() + " " + entry.getMask().toString() + " "
        + std::to_string(entry.getDistance()));
}

// For items whose key repeats their value, such as summary addresses, digest key ids and DLCIs:
// when the value resolves to nothing, the key still tells which entry is meant.
QString valueOrKey(const Activity::CTreeNode* child)
{
    const QString value = child->getResolvedValue();
    return value.isEmpty() ? child->getText() : value;
}

// Compares the class of the two processes, not their settings. Two ports without a process agree;
// a port with one and a port without do not.
bool sameEncapsulation(const CPort& a, const CPort& b)
{
    const CProcess* x = a.getEncapsulationProcess();
    const CProcess* y = b.getEncapsulationProcess();
    // Must come before the typeid below, which throws std::bad_typeid when it is given a
    // dereferenced null pointer.
    if (!x || !y)
        return !x && !y;
    return typeid(*x) == typeid(*y);
}

// Null both when the port has no encapsulation process and when its process does not implement the
// check items, so callers have to test the result. The pointer is not const even for a const port,
// which lets populate() use the same lookup.
CEncapsulationCheckItems* encapsulationItems(const CPort& port)
{
    return dynamic_cast<CEncapsulationCheckItems*>(port.getEncapsulationProcess());
}

// Tells a process's own node from the port's plain items, whichever process the port runs now.
// compareWith() relies on this to fail a node that belongs to another encapsulation.
bool isEncapsulationKey(const QString& key)
{
    return key == itemPpp.key() || key == itemFrameRelayRouter.key() || key == itemDot1q.key();
}

// A serial port qualifies by itself; otherwise only a sub-interface under an Ethernet parent does.
// A sub-interface without a parent has no encapsulation item.
bool hasEncapsulationItem(const CRouterPort& port)
{
    if (port.isSerial())
        return true;
    const auto* sub = dynamic_cast<const CSubInterface*>(&port);
    return port.getType() == eSubInterface && sub && sub->getParentPort() && sub->getParentPort()->isEthernet();
}

} // namespace

// Appends the router items to the root that the host port built and returns that same root. Order
// among the children is free, since compareWith() and populate() find them by key, but each key
// used here needs its branch in those two methods to be marked or applied.
Activity::CTreeNode* CRouterPort::compare()
{
    Activity::CTreeNode* root = CHostPort::compare();
    root->addChild(node(Activity::eAclClass, itemAccessGroupIn, QString::fromStdString(m_inboundAccessList), true));
    root->addChild(node(Activity::eAclClass, itemAccessGroupOut, QString::fromStdString(m_outboundAccessList), true));
    root->addChild(node(Activity::eOtherClass, itemLnqEnabled, flag(m_lnqEnabled), true));
    root->addChild(node(Activity::eNatClass, itemNat, QString::number(m_natSide), true));
    root->addChild(node(Activity::eOtherClass, itemBandwidthInfo, QString::number(m_metricBandwidth), true));
    root->addChild(node(Activity::eOtherClass, itemDelay, QString::number(m_delay), true));
    // A group node: it gets one child per AS that has an interval of its own, in ascending order
    // from the map. With no interval set it stays empty, which compareWith() counts as met.
    Activity::CTreeNode* hello = node(Activity::eRoutingClass, itemEigrpHelloInterval, QString(), false);
    root->addChild(hello);
    root->addChild(node(Activity::eRoutingClass, itemRipSplitHorizon, flag(m_splitHorizon), true));
    for (const auto& [as, interval] : m_eigrpHelloIntervals)
        hello->addChild(numberedNode(Activity::eRoutingClass, itemAutonomousSystem, "[[AS]]", as,
            QString::number(interval), true));
    Activity::CTreeNode* summaries = node(Activity::eRoutingClass, itemEigrpSummaryAddresses, QString(), false);
    root->addChild(summaries);
    // Three levels deep: the group, one node per AS keyed by its number, and below it one node per
    // summary entry.
    for (const auto& [as, list] : m_eigrpSummaries) {
        Activity::CTreeNode* system
            = numberedNode(Activity::eRoutingClass, itemAutonomousSystem, "[[AS]]", as, QString(), false);
        summaries->addChild(system);
        for (const Eigrp::CSummaryAddress* entry : list) {
            const QString text = summaryText(*entry);
            // The same text serves as label, key and value, so the entry can still be read from
            // its key when the value is blank.
            system->addChild(new Activity::CTreeNode(Activity::eRoutingClass, text, text, text, true));
        }
    }
    root->addChild(node(Activity::eRoutingClass, itemOspfAuthentication, QString::number(m_ospfAuthenticationType), true));
    // Taken through the getter because the field is a fixed array of eight characters, not a
    // string.
    root->addChild(node(Activity::eRoutingClass, itemOspfAuthenticationKey,
        QString::fromStdString(getOspfAuthenticationKey()), true));
    root->addChild(node(Activity::eRoutingClass, itemOspfCost, QString::number(m_ospfCost), true));
    // This and the hello interval show the stored field, not the result of the getter.
    // compareWith() reads the same fields, so both methods have to change together.
    root->addChild(node(Activity::eRoutingClass, itemOspfDeadInterval, QString::number(m_ospfDeadInterval), true));
    root->addChild(node(Activity::eRoutingClass, itemOspfHelloInterval, QString::number(m_ospfHelloInterval), true));
    Activity::CTreeNode* digests = node(Activity::eRoutingClass, itemOspfMessageDigestKey, QString(), false);
    root->addChild(digests);
    // Only the id is put into the tree, as key and as value. The key string itself never appears;
    // compareWith() fetches it from the two ports.
    for (const auto& entry : m_ospfMessageDigestKeys)
        digests->addChild(numberedNode(
            Activity::eRoutingClass, itemKeyId, "[[ID]]", entry.first, QString::number(entry.first), true));
    root->addChild(node(Activity::eRoutingClass, itemOspfPriority, QString::number(m_ospfPriority), true));
    CPortKeepAliveProcess* keepAlive = getKeepAliveProcess();
    // An Ethernet port gets the keepalive item even without a keepalive process, then with "0". A
    // serial port gets it further down, after the encapsulation item, and only when it has the
    // process.
    if (isEthernet())
        root->addChild(node(Activity::eOtherClass, itemKeepalive,
            flag(keepAlive && keepAlive->isKeepAliveEnabled()), true));
    if (!hasEncapsulationItem(*this))
        return root;
    root->addChild(node(Activity::eOtherClass, itemEncapsulation, QString(), false));
    if (isSerial() && keepAlive)
        root->addChild(node(Activity::eOtherClass, itemKeepalive, flag(keepAlive->isKeepAliveEnabled()), true));
    // The encapsulation item above has no value of its own and is marked by comparing process
    // classes. The settings inside the encapsulation come from the process, and a process without
    // check items adds no node.
    if (const CEncapsulationCheckItems* items = encapsulationItems(*this))
        root->addChild(items->compareEncapsulation(*this));
    return root;
}

// Walks the children the tree holds and marks each by its key, with this port as the one under
// test and the other as the answer. Neither port is changed; only the marks on the nodes are. A
// key without a branch here keeps the mark it already has.
void CRouterPort::compareWith(Activity::CTreeNode* tree, Activity::CComparable* other)
{
    CHostPort::compareWith(tree, other);
    // A null answer or one that is not a router port leaves the router items unmarked; the host
    // port's items have been dealt with by then.
    auto* answer = dynamic_cast<CRouterPort*>(other);
    if (!tree || !answer)
        return;
    // Worked out once for the two branches that need it: the encapsulation item itself and the
    // node of the encapsulation's process.
    const bool kindsAgree = sameEncapsulation(*this, *answer);
    // A value in the node takes precedence over the answer port. If the cost node resolves to
    // "64", this port's cost is tested against "64" and the answer's cost is ignored; if it
    // resolves to nothing, the two ports' costs must be equal as text.
    const auto mark = [](Activity::CTreeNode* child, const QString& mine, const QString& theirs) {
        const QString expected = child->getResolvedValue();
        child->setChecked(expected.isEmpty() ? mine == theirs : Activity::compareWithVariable(expected, mine));
    };
    for (int i = 0; i < tree->getChildCount(); ++i) {
        Activity::CTreeNode* child = tree->getChild(i);
        const QString& key = child->getText();
        if (key == itemAccessGroupIn.key()) {
            mark(child, QString::fromStdString(m_inboundAccessList), QString::fromStdString(answer->m_inboundAccessList));
        } else if (key == itemAccessGroupOut.key()) {
            mark(child, QString::fromStdString(m_outboundAccessList), QString::fromStdString(answer->m_outboundAccessList));
        } else if (key == itemRipSplitHorizon.key()) {
            mark(child, flag(m_splitHorizon), flag(answer->m_splitHorizon));
        } else if (key == itemLnqEnabled.key()) {
            mark(child, flag(m_lnqEnabled), flag(answer->m_lnqEnabled));
        } else if (key == itemNat.key()) {
            mark(child, QString::number(m_natSide), QString::number(answer->m_natSide));
        } else if (key == itemBandwidthInfo.key()) {
            mark(child, QString::number(m_metricBandwidth), QString::number(answer->m_metricBandwidth));
        } else if (key == itemDelay.key()) {
            mark(child, QString::number(m_delay), QString::number(answer->m_delay));
        } else if (key == itemKeepalive.key()) {
            CPortKeepAliveProcess* mine = getKeepAliveProcess();
            CPortKeepAliveProcess* theirs = answer->getKeepAliveProcess();
            if (mine && theirs)
                mark(child, flag(mine->isKeepAliveEnabled()), flag(theirs->isKeepAliveEnabled()));
        } else if (key == itemEigrpHelloInterval.key()) {
            // An empty group asks for nothing, so it counts as met. With children present, the
            // marks go on the children and the group's own mark is not touched here.
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* system = child->getChild(j);
                const auto as = static_cast<std::uint16_t>(system->getText().toUInt());
                mark(system, QString::number(getEigrpHelloInterval(as)),
                    QString::number(answer->getEigrpHelloInterval(as)));
            }
        } else if (key == itemEigrpSummaryAddresses.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* system = child->getChild(j);
                if (system->getChildCount() == 0)
                    system->setChecked(true);
                const auto as = static_cast<std::uint16_t>(system->getText().toUInt());
                for (int k = 0; k < system->getChildCount(); ++k) {
                    Activity::CTreeNode* entry = system->getChild(k);
                    // The entry names the wanted summary itself, so it is looked up among this
                    // port's entries alone and the answer port is not asked. Skipping empty parts
                    // lets doubled spaces pass.
                    const QStringList words = valueOrKey(entry).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    bool found = false;
                    // The word count in the condition guards the indexing below: text with fewer
                    // than three words never enters the loop and the entry is marked false.
                    // Network and mask are compared as addresses, the distance as text, so "05"
                    // does not match a distance of 5.
                    for (int n = 0; n < getEigrpSummaryAddressCount(as) && words.size() >= 3; ++n) {
                        const Eigrp::CSummaryAddress* mineEntry = getEigrpSummaryAddressAt(as, n);
                        found = found
                            || (mineEntry->getNetwork() == CIpAddress(words[0].toStdString())
                                && mineEntry->getMask() == CIpAddress(words[1].toStdString())
                                && QString::number(mineEntry->getDistance()) == words[2]);
                    }
                    entry->setChecked(found);
                }
            }
        } else if (key == itemEncapsulation.key()) {
            child->setChecked(kindsAgree);
        } else if (isEncapsulationKey(key)) {
            const CEncapsulationCheckItems* mine = encapsulationItems(*this);
            const CEncapsulationCheckItems* theirs = encapsulationItems(*answer);
            // The process may judge its node only if both ports run the same class and the node is
            // its own. With Frame Relay on both ports, a "PPP" node fails on its key; with PPP
            // here and Frame Relay on the answer, it fails on the class.
            if (kindsAgree && mine && theirs && mine->getCheckItemKey() == key)
                mine->compareEncapsulationWith(child, *this, *theirs, *answer);
            else
                child->setChecked(false);
        } else if (key == itemOspfAuthentication.key()) {
            mark(child, QString::number(m_ospfAuthenticationType), QString::number(answer->m_ospfAuthenticationType));
        } else if (key == itemOspfAuthenticationKey.key()) {
            mark(child, QString::fromStdString(getOspfAuthenticationKey()),
                QString::fromStdString(answer->getOspfAuthenticationKey()));
        } else if (key == itemOspfCost.key()) {
            mark(child, QString::number(m_ospfCost), QString::number(answer->m_ospfCost));
        } else if (key == itemOspfDeadInterval.key()) {
            mark(child, QString::number(m_ospfDeadInterval), QString::number(answer->m_ospfDeadInterval));
        } else if (key == itemOspfHelloInterval.key()) {
            mark(child, QString::number(m_ospfHelloInterval), QString::number(answer->m_ospfHelloInterval));
        } else if (key == itemOspfPriority.key()) {
            mark(child, QString::number(m_ospfPriority), QString::number(answer->m_ospfPriority));
        } else if (key == itemOspfMessageDigestKey.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* id = child->getChild(j);
                // The node supplies just the id; what is compared is the key string each port
                // holds under it.
                const auto number = static_cast<std::uint16_t>(valueOrKey(id).toUInt());
                id->setChecked(getOspfMessageDigestKey(number) == answer->getOspfMessageDigestKey(number));
            }
        }
    }
}

// The reverse of compare(): carries the tree's values into this port through its setters. Groups
// and process nodes are handled first and leave through continue, because the blank-value test
// further down would otherwise skip them.
void CRouterPort::populate(Activity::CTreeNode* tree)
{
    CHostPort::populate(tree);
    if (!tree)
        return;
    for (int i = 0; i < tree->getChildCount(); ++i) {
        Activity::CTreeNode* child = tree->getChild(i);
        const QString& key = child->getText();
        const QString value = child->getResolvedValue();
        if (key == itemEigrpHelloInterval.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* system = child->getChild(j);
                if (!system->getResolvedValue().isEmpty())
                    setEigrpHelloInterval(static_cast<std::uint16_t>(system->getText().toUInt()), m_defaultEigrpHelloInterval);
            }
            continue;
        }
        if (key == itemEigrpSummaryAddresses.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* system = child->getChild(j);
                const auto as = static_cast<std::uint16_t>(system->getText().toUInt());
                for (int k = 0; k < system->getChildCount(); ++k) {
                    const QStringList words
                        = system->getChild(k)->getResolvedValue().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    // Fewer than three words cannot give network, mask and distance, so such an
                    // entry is passed over and the rest of the list still goes in.
                    if (words.size() < 3)
                        continue;
                    // Allocated here because the port keeps pointers to its entries. Once the port
                    // has accepted it the entry must not be touched again; a refused one is
                    // deleted below, or it would leak.
                    auto* entry = new Eigrp::CSummaryAddress(CIpAddress(words[0].toStdString()),
                        CIpAddress(words[1].toStdString()), static_cast<std::uint8_t>(words[2].toUInt()));
                    if (!addEigrpSummaryAddress(as, entry))
                        delete entry;
                }
            }
            continue;
        }
        if (key == itemOspfMessageDigestKey.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString id = child->getChild(j)->getResolvedValue();
                if (id.isEmpty())
                    continue;
                const auto number = static_cast<std::uint16_t>(id.toUInt());
                // The tree carries no key string, so the one passed on is what the port already
                // returns for this id. Id 0 skips that lookup and passes an empty string.
                addOspfMessageDigestKey(number, number ? getOspfMessageDigestKey(number) : std::string());
            }
            continue;
        }
        if (isEncapsulationKey(key)) {
            // The tree can hold the node of an encapsulation this port does not run; its values
            // are then left unused. The matching process must already be on the port, as it is not
            // created here.
            if (CEncapsulationCheckItems* items = encapsulationItems(*this); items && items->getCheckItemKey() == key)
                items->populateEncapsulation(child, *this);
            continue;
        }
        // Blank means "leave the setting alone". Without this test an empty text would convert to
        // 0 and switch flags off or overwrite numbers.
        if (value.isEmpty())
            continue;
        // toInt() gives 0 for text that is not a number, so such text turns a flag off. Bandwidth
        // and delay are parsed on their own as unsigned values, and 0 or unreadable text is stored
        // there as 1.
        const int number = value.toInt();
        if (key == itemAccessGroupIn.key())
            setInboundAccessList(value.toStdString());
        else if (key == itemAccessGroupOut.key())
            setOutboundAccessList(value.toStdString());
        else if (key == itemRipSplitHorizon.key())
            setSplitHorizon(number > 0);
        else if (key == itemLnqEnabled.key())
            setLnqEnabled(number > 0);
        else if (key == itemNat.key())
            setNatSide(number);
        else if (key == itemBandwidthInfo.key())
            setMetricBandwidth(value.toUInt() ? value.toUInt() : 1);
        else if (key == itemDelay.key())
            setDelay(value.toUInt() ? value.toUInt() : 1);
        else if (key == itemKeepalive.key() && getKeepAliveProcess())
            getKeepAliveProcess()->setKeepAliveEnabled(number > 0);
        else if (key == itemOspfAuthentication.key())
            setOspfAuthenticationType(number);
        else if (key == itemOspfAuthenticationKey.key())
            setOspfAuthenticationKey(value.toStdString());
        else if (key == itemOspfCost.key())
            setOspfCost(static_cast<std::uint16_t>(value.toUInt()));
        else if (key == itemOspfDeadInterval.key())
            setOspfDeadInterval(static_cast<std::uint16_t>(value.toUInt()));
        else if (key == itemOspfHelloInterval.key())
            setOspfHelloInterval(static_cast<std::uint16_t>(value.toUInt()));
        else if (key == itemOspfPriority.key())
            setOspfPriority(static_cast<std::int16_t>(number));
    }
}

// Adds the sub-interface's kind and its DLCIs to the router port's items. The DLCIs are held by
// the encapsulation process, not by the port; without such a process the group is still added, but
// empty.
Activity::CTreeNode* CFRSubInterface::compare()
{
    Activity::CTreeNode* root = CRouterPort::compare();
    root->addChild(node(Activity::eRoutingClass, itemSubInterfaceType, QString::number(m_kind), true));
    Activity::CTreeNode* dlcis = node(Activity::eRoutingClass, itemDlci, QString(), false);
    if (const CEncapsulationCheckItems* items = encapsulationItems(*this)) {
        for (const std::uint16_t dlci : items->getPortDlcis(*this)) {
            // DLCI 0 is left out, in line with populate(), which accepts none below 1.
            if (dlci != 0)
                dlcis->addChild(numberedNode(Activity::eRoutingClass, itemDlciNumber, "[[NUM]]", dlci,
                    QString::number(dlci), true));
        }
    }
    root->addChild(dlcis);
    return root;
}

// The two items are judged differently: DLCIs only against this port's own PVCs, the kind against
// the node's value or, if that is blank, against the answer port.
void CFRSubInterface::compareWith(Activity::CTreeNode* tree, Activity::CComparable* other)
{
    CRouterPort::compareWith(tree, other);
    auto* answer = dynamic_cast<CFRSubInterface*>(other);
    if (!tree || !answer)
        return;
    for (int i = 0; i < tree->getChildCount(); ++i) {
        Activity::CTreeNode* child = tree->getChild(i);
        if (child->getText() == itemDlci.key()) {
            const CEncapsulationCheckItems* items = encapsulationItems(*this);
            // A port without a process that keeps PVCs yields an empty list, so no DLCI can match.
            const std::vector<std::uint16_t> pvcs = items ? items->getPortDlcis(*this) : std::vector<std::uint16_t>();
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* pvc = child->getChild(j);
                bool ok = false;
                // The flag matters because toUInt() returns 0 for text it cannot parse, which must
                // not be taken for DLCI 0.
                const unsigned dlci = valueOrKey(pvc).trimmed().toUInt(&ok);
                if (ok && std::find(pvcs.begin(), pvcs.end(), dlci) != pvcs.end())
                    pvc->setChecked(true);
            }
            continue;
        }
        if (child->getText() != itemSubInterfaceType.key())
            continue;
        // The same precedence as for the router port's items: the node's value first, the answer
        // port's kind only when there is none.
        const QString expected = child->getResolvedValue();
        child->setChecked(expected.isEmpty() ? m_kind == answer->m_kind
                                             : Activity::compareWithVariable(expected, QString::number(m_kind)));
    }
}

// In a tree built by compare() the kind comes ahead of the DLCI group, so walking the children in
// order sets the kind before the first PVC is added.
void CFRSubInterface::populate(Activity::CTreeNode* tree)
{
    CRouterPort::populate(tree);
    if (!tree)
        return;
    for (int i = 0; i < tree->getChildCount(); ++i) {
        Activity::CTreeNode* child = tree->getChild(i);
        const QString value = child->getResolvedValue();
        if (child->getText() == itemSubInterfaceType.key() && !value.isEmpty())
            setSubInterfaceType(value.toInt());
        CEncapsulationCheckItems* items = encapsulationItems(*this);
        // PVCs can only be stored through the encapsulation process, so without one the DLCI group
        // is skipped.
        if (child->getText() != itemDlci.key() || !items)
            continue;
        for (int j = 0; j < child->getChildCount(); ++j) {
            bool ok = false;
            // A blank or non-numeric value clears the flag and adds nothing. "102" adds PVC 102,
            // while "1024" parses but is turned away by the range test.
            const unsigned dlci = child->getChild(j)->getResolvedValue().trimmed().toUInt(&ok);
            // A DLCI is ten bits; 0 is the signalling channel.
            if (ok && dlci >= 1 && dlci <= 1023)
                items->addPortDlci(*this, static_cast<std::uint16_t>(dlci));
        }
    }
}

} // namespace Port
