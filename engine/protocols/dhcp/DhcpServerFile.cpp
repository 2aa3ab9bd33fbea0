/*
 * Saves and loads the DHCP server's switch and pools as XML, and turns its settings into a tree
 * that can be checked against an answer or used to fill in a set-up. compare builds the tree in
 * one of two shapes: five plain values, four of them from the first pool, for a server or wireless
 * router, and lists of pools and excluded ranges for other devices. compareWith and populate do
 * not ask for the device again but go by the key of each node, so a key added in compare has to be
 * handled there too.
 */
#include "engine/catalogue/steps/Dhcp.h"
#include "engine/devices/Server.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/dhcp/DhcpServer.h"

#include <set>

namespace Dhcp {

using Activity::CTreeNode;
using namespace Catalogue::Dhcp;

namespace {

QString text(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

CTreeNode* leaf(const Activity::CCheckItem& item, const QString& value)
{
    return new CTreeNode(0, item.label(), item.key(), value, true);
}

std::uint32_t maxUsers(const CDhcpPool* pool)
{
    return pool ? pool->getEndIp().toInt() - pool->getStartIp().toInt() + 1 : 0;
}

// "low" or "low high" into the two ends.
std::pair<CIpAddress, CIpAddress> splitRange(const QString& range)
{
    // value() gives an empty string past the end of the list instead of failing, and parts after
    // the second are ignored.
    const QStringList parts = range.split(QLatin1Char(' '));
    const CIpAddress low(parts.value(0).toStdString());
    if (parts.size() < 2)
        return { low, low };
    return { low, CIpAddress(parts.value(1).toStdString()) };
}

// Writes a range in the form splitRange reads, so the text of an excluded node can be turned back
// into the same two ends. A single address is written once, not as a pair.
QString rangeText(const std::pair<CIpAddress, CIpAddress>& range)
{
    if (range.first == range.second)
        return text(range.first);
    return text(range.first) + QLatin1Char(' ') + text(range.second);
}

} // namespace

// Decides which of the two trees compare builds. A null device fails the cast and is tested before
// getDeviceType, so it counts as no server.
bool CDhcpServerProcess::isServerForm() const
{
    return dynamic_cast<const Device::CServer*>(m_device) != nullptr
        || (m_device && m_device->getDeviceType() == Device::eWirelessRouter);
}

QDomElement CDhcpServerProcess::serialize(QDomDocument& doc) const
{
    // ENABLED must stay first and POOLS second, because deserialize finds them by position and not
    // by tag name.
    QDomElement element = doc.createElement(QStringLiteral("DHCP_SERVER"));
    QDomElement enabled = doc.createElement(QStringLiteral("ENABLED"));
    enabled.appendChild(doc.createTextNode(m_enabled ? QStringLiteral("1") : QStringLiteral("0")));
    element.appendChild(enabled);
    QDomElement pools = doc.createElement(QStringLiteral("POOLS"));
    for (const auto& pool : m_pools)
        pools.appendChild(pool->serialize(doc));
    element.appendChild(pools);
    return element;
}

// Duplicates are looked for in a pass of their own before anything is changed, so a false return
// leaves the switch and the pools as they were. Pools held already under names the element does
// not list are kept.
bool CDhcpServerProcess::deserialize(const QDomElement& element, QString* error)
{
    const QDomElement enabled = element.firstChildElement();
    const QDomElement pools = enabled.isNull() ? QDomElement() : enabled.nextSiblingElement();
    // A pool named twice would keep only the last of them.
    std::set<QString> names;
    // Without a second child element pools is null and has no children, so both loops are skipped.
    for (QDomElement child = pools.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.firstChildElement().text();
        if (!names.insert(name).second) {
            Util::setReadError(
                error, QStringLiteral("DHCP_SERVER element: the pool \"%1\" is listed twice.").arg(name));
            return false;
        }
    }
    // A missing element, empty text and text that is no number all switch the server off, since
    // toUInt gives 0 for such text.
    setEnabled(!enabled.isNull() && enabled.text().trimmed().toUInt() != 0);
    for (QDomElement child = pools.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        auto pool = std::make_unique<CDhcpPool>();
        pool->deserialize(child);
        // A server's own pool hands out its start address first, as its page set it before saving.
        if (dynamic_cast<const Device::CServer*>(m_device) && pool->getName() == "serverPool")
            pool->setStartHandedOutFirst(pool->getStartIp());
        // Replaces a pool of the same name instead of adding a second one. The order of the file
        // is kept, which matters because the front pool is the one the server form shows.
        removePool(pool->getName());
        m_pools.push_back(std::move(pool));
    }
    return true;
}

CTreeNode* CDhcpServerProcess::compare()
{
    auto* root = new CTreeNode(0, itemDhcp.label(), itemDhcp.key());
    if (isServerForm()) {
        // Only the front pool counts in this form; with no pool the addresses stay empty and the
        // number of users is 0.
        const CDhcpPool* pool = m_pools.empty() ? nullptr : m_pools.front().get();
        root->addChild(leaf(itemDhcpEnable, QString::number(m_enabled ? 1 : 0)));
        root->addChild(leaf(itemStartIpAddress, pool ? text(pool->getStartIp()) : QString()));
        root->addChild(leaf(itemMaxUsers, QString::number(maxUsers(pool))));
        root->addChild(leaf(itemDefaultGateway, pool ? text(pool->getDefaultRouter()) : QString()));
        root->addChild(leaf(itemDnsServerIp, pool ? text(pool->getDnsServer()) : QString()));
        return root;
    }
    auto* pools = new CTreeNode(0, itemPools.label(), itemPools.key());
    for (const auto& pool : m_pools)
        pools->addChild(pool->compare());
    root->addChild(pools);
    auto* excluded = new CTreeNode(0, itemExcludedAddresses.label(), itemExcludedAddresses.key());
    // The range text serves as label, key and value, so compareWith reads the same range whichever
    // of them it falls back on.
    for (const auto& range : m_excluded) {
        const QString name = rangeText(range);
        excluded->addChild(new CTreeNode(0, name, name, name, true));
    }
    root->addChild(excluded);
    return root;
}

// Marks the nodes in place. A null node, or another object that is no DHCP server process, ends
// the call with nothing marked.
void CDhcpServerProcess::compareWith(CTreeNode* node, Activity::CComparable* other)
{
    auto* answer = dynamic_cast<CDhcpServerProcess*>(other);
    if (!node || !answer)
        return;
    const CDhcpPool* mine = m_pools.empty() ? nullptr : m_pools.front().get();
    const CDhcpPool* theirs = answer->m_pools.empty() ? nullptr : answer->m_pools.front().get();
    // A value in the node is what is expected and is matched against this process; only when it
    // resolves to nothing does equality with the answer decide.
    auto check = [](CTreeNode* item, const QString& own, bool equal) {
        const QString expected = item->getResolvedValue();
        item->setChecked(expected.isEmpty() ? equal : Activity::compareWithVariable(expected, own));
    };
    // A missing pool gives a default address, so two servers without pools compare as equal
    // instead of reading through null. The lambdas passed as get must capture nothing, or they
    // would not convert to a plain function pointer.
    auto address = [&](const CDhcpPool* pool, CIpAddress (*get)(const CDhcpPool&)) {
        return pool ? get(*pool) : CIpAddress();
    };
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == itemDhcpEnable.key()) {
            check(child, QString::number(m_enabled ? 1 : 0), m_enabled == answer->m_enabled);
        } else if (key == itemStartIpAddress.key()) {
            auto get = [](const CDhcpPool& p) { return p.getStartIp(); };
            check(child, text(address(mine, get)), address(mine, get) == address(theirs, get));
        } else if (key == itemMaxUsers.key()) {
            check(child, QString::number(maxUsers(mine)), maxUsers(mine) == maxUsers(theirs));
        } else if (key == itemDefaultGateway.key()) {
            auto get = [](const CDhcpPool& p) { return p.getDefaultRouter(); };
            check(child, text(address(mine, get)), address(mine, get) == address(theirs, get));
        } else if (key == itemDnsServerIp.key()) {
            auto get = [](const CDhcpPool& p) { return p.getDnsServer(); };
            check(child, text(address(mine, get)), address(mine, get) == address(theirs, get));
        } else if (key == itemPools.key()) {
            // An empty group asks for nothing, so it is marked as met.
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* poolNode = child->getChild(j);
                const QString value = poolNode->getResolvedValue();
                const std::string name = (value.isEmpty() ? poolNode->getText() : value).toStdString();
                CDhcpPool* own = findPool(name);
                CDhcpPool* other = answer->findPool(name);
                if (own && other)
                    own->compareWith(poolNode, other);
            }
        } else if (key == itemExcludedAddresses.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* rangeNode = child->getChild(j);
                const QString value = rangeNode->getResolvedValue();
                const auto range = splitRange(value.isEmpty() ? rangeNode->getText() : value);
                bool found = false;
                for (const auto& own : m_excluded)
                    found = found || (own.first == range.first && own.second == range.second);
                rangeNode->setChecked(found);
            }
        }
    }
}

void CDhcpServerProcess::populate(CTreeNode* node)
{
    if (!node)
        return;
    // May be null. The switch and the two lists are still applied then, and the address and user
    // items are skipped.
    CDhcpPool* pool = m_pools.empty() ? nullptr : m_pools.front().get();
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        if (key == itemPools.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                CTreeNode* poolNode = child->getChild(j);
                if (CDhcpPool* named = findPool(poolNode->getResolvedValue().toStdString()))
                    named->populate(poolNode);
            }
            continue;
        }
        if (key == itemExcludedAddresses.key()) {
            for (int j = 0; j < child->getChildCount(); ++j) {
                const QString value = child->getChild(j)->getResolvedValue();
                if (!value.isEmpty()) {
                    const auto range = splitRange(value);
                    addExcludedRange(range.first, range.second);
                }
            }
            continue;
        }
        const QString value = child->getResolvedValue().trimmed();
        if (value.isEmpty())
            continue;
        if (key == itemDhcpEnable.key())
            setEnabled(value.toInt() > 0);
        else if (!pool)
            continue;
        else if (key == itemStartIpAddress.key())
            pool->setStartIp(CIpAddress(value.toStdString()));
        else if (key == itemMaxUsers.key())
            pool->setEndIp(CIpAddress(pool->getStartIp().toInt() + value.toUInt() - 1));
        else if (key == itemDefaultGateway.key())
            pool->setDefaultRouter(CIpAddress(value.toStdString()));
        else if (key == itemDnsServerIp.key())
            pool->setDnsServer(CIpAddress(value.toStdString()));
    }
}

} // namespace Dhcp
