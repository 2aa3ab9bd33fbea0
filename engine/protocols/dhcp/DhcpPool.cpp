/*
 * Hands out addresses from one pool by moving a cursor through its range, and keeps the list of
 * which hardware address holds which address. Asking for the next address moves only the cursor;
 * an address counts as taken once addBinding records it, and releaseBinding frees it again. The
 * settings can be saved to and read from XML, but bindings and cursor are not part of that. The
 * same object also builds, checks and fills the assessment tree for its settings.
 */
#include "engine/protocols/dhcp/DhcpPool.h"

#include "engine/catalogue/steps/Dhcp.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Dhcp {

using Activity::CTreeNode;
using namespace Catalogue::Dhcp;

void CDhcpPool::setStartIp(const CIpAddress& address)
{
    m_startIp = address;
    m_nextIp = address;
}

void CDhcpPool::setStartHandedOutFirst(const CIpAddress& address)
{
    setStartIp(address);
    // Zero is left out because subtracting 1 would wrap to 0xFFFFFFFF; the cursor then stays on
    // the start address.
    if (address.isValid() && address.toInt() > 0)
        m_nextIp = CIpAddress(address.toInt() - 1u);
}

CDhcpBinding CDhcpPool::getBindingAt(int index) const
{
    if (index < 0 || index >= getBindingCount())
        throw std::out_of_range("DHCP binding index");
    return m_bindings[static_cast<std::size_t>(index)];
}

bool CDhcpPool::isBound(const CIpAddress& address) const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(),
        [&](const CDhcpBinding& binding) { return binding.address.toInt() == address.toInt(); });
}

CIpAddress CDhcpPool::getNextAddress()
{
    // The addresses that may be handed out: the start-to-end range cut to the pool's network.
    const std::uint32_t mask = m_mask.toInt();
    const std::uint32_t network = m_network.toInt() & mask;
    const std::uint32_t broadcast = network | ~mask;
    const std::uint32_t low = std::max(m_startIp.toInt(), network);
    const std::uint32_t high = std::min(m_endIp.toInt(), broadcast);
    if (low > high)
        return CIpAddress();
    // Counted in 64 bits because a range over the whole address space has 2^32 entries, which
    // would become 0 in 32 bits.
    const std::uint64_t size = std::uint64_t(high) - low + 1;
    std::uint32_t candidate = m_nextIp.toInt();
    // One pass at most, so that a pool with nothing free ends.
    for (std::uint64_t tried = 0; tried < size; ++tried) {
        // The step comes before the test, so the cursor's own address is tried last in a full
        // pass. A cursor below the range lands on low, which is how setStartHandedOutFirst gets
        // the start address given out first.
        candidate = (candidate >= high || candidate < low) ? low : candidate + 1;
        if (candidate == network || candidate == broadcast)
            continue;
        const CIpAddress address(candidate);
        if (isBound(address))
            continue;
        m_nextIp = address;
        return address;
    }
    return CIpAddress();
}

void CDhcpPool::addBinding(const CIpAddress& address, const CMacAddress& macAddress)
{
    // Keeps at most one binding per hardware address. Whether another client holds the address is
    // not checked here; the caller has to look that up first.
    releaseBinding(macAddress);
    m_bindings.push_back(CDhcpBinding { address, macAddress });
}

void CDhcpPool::releaseBinding(const CMacAddress& macAddress)
{
    for (auto it = m_bindings.begin(); it != m_bindings.end(); ++it) {
        if (it->macAddress.toString() != macAddress.toString())
            continue;
        const std::uint32_t before = it->address.toInt() - 1;
        m_bindings.erase(it);
        if (before >= m_startIp.toInt() && before <= m_endIp.toInt())
            m_nextIp = CIpAddress(before);
        return;
    }
}

CMacAddress CDhcpPool::getBoundMacAddress(const CIpAddress& address) const
{
    for (const CDhcpBinding& binding : m_bindings) {
        // The valid flag is compared too, so an unset address does not match a binding that merely
        // has the same number.
        if (binding.address.toInt() == address.toInt() && binding.address.isValid() == address.isValid())
            return binding.macAddress;
    }
    return CMacAddress(std::string());
}

CIpAddress CDhcpPool::getBoundIpAddress(const CMacAddress& macAddress) const
{
    for (const CDhcpBinding& binding : m_bindings) {
        if (binding.macAddress.toString() == macAddress.toString())
            return binding.address;
    }
    return CIpAddress();
}

bool CDhcpPool::isEqual(const CDhcpPool& other) const
{
    return m_name == other.m_name && m_network == other.m_network && m_defaultRouter == other.m_defaultRouter
        && m_mask == other.m_mask;
}

namespace {

QDomElement textElement(QDomDocument& doc, const char* name, const std::string& text)
{
    QDomElement element = doc.createElement(QString::fromLatin1(name));
    element.appendChild(doc.createTextNode(QString::fromStdString(text)));
    return element;
}

// An address left empty is written empty, which reads back as empty; "0.0.0.0" would read back as that
// address, which the server's page and the leases then show.
QDomElement addressElement(QDomDocument& doc, const char* name, const CIpAddress& address)
{
    return textElement(doc, name, address.isValid() ? address.toString() : std::string());
}

} // namespace

QDomElement CDhcpPool::serialize(QDomDocument& doc) const
{
    QDomElement pool = doc.createElement(QStringLiteral("POOL"));
    pool.appendChild(textElement(doc, "NAME", m_name));
    pool.appendChild(addressElement(doc, "NETWORK", m_network));
    pool.appendChild(addressElement(doc, "MASK", m_mask));
    pool.appendChild(addressElement(doc, "DEFAULT_ROUTER", m_defaultRouter));
    pool.appendChild(addressElement(doc, "START_IP", m_startIp));
    pool.appendChild(addressElement(doc, "END_IP", m_endIp));
    pool.appendChild(addressElement(doc, "DNS_SERVER", m_dnsServer));
    return pool;
}

bool CDhcpPool::deserialize(const QDomElement& element)
{
    QDomElement child = element.firstChildElement();
    // An element with no children or an empty name leaves the pool as it was.
    if (child.isNull() || child.text().isEmpty())
        return true;
    m_name = child.text().toStdString();
    // Must keep the order in which serialize writes the elements, since tag names are not looked
    // at. Once the elements run out, the remaining fields are overwritten from an empty text, the
    // default end address included.
    CIpAddress* const fields[] = { &m_network, &m_mask, &m_defaultRouter, &m_startIp, &m_endIp, &m_dnsServer };
    for (CIpAddress* field : fields) {
        child = child.isNull() ? child : child.nextSiblingElement();
        *field = CIpAddress(child.isNull() ? std::string() : child.text().toStdString());
    }
    // The cursor is not saved, so the search starts over from the start address.
    m_nextIp = m_startIp;
    return true;
}

CTreeNode* CDhcpPool::compare()
{
    const QString name = QString::fromStdString(m_name);
    QString label = itemPool.label();
    label.replace(QStringLiteral("[[NAME]]"), name);
    auto* root = new CTreeNode(0, label, name);
    // The keys given to the child nodes are what compareWith and populate later look for, so the
    // three methods must use the same ones.
    root->addChild(new CTreeNode(0, itemPoolIps.label(), itemPoolIps.key()));
    root->addChild(new CTreeNode(0, itemPoolDnsServer.label(), itemPoolDnsServer.key(),
        QString::fromStdString(m_dnsServer.toString()), true));
    return root;
}

void CDhcpPool::compareWith(CTreeNode* node, Activity::CComparable* other)
{
    auto* answer = dynamic_cast<CDhcpPool*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* child = node->getChild(i);
        if (child->getText() == itemPoolDnsServer.key()) {
            const QString expected = child->getResolvedValue();
            // A value stored in the node takes precedence over the other pool's DNS server; only
            // an empty one leads to a direct comparison.
            child->setChecked(expected.isEmpty()
                    ? m_dnsServer == answer->m_dnsServer
                    : Activity::compareWithVariable(expected, QString::fromStdString(m_dnsServer.toString())));
        } else if (child->getText() == itemPoolIps.key()) {
            child->setChecked(isEqual(*answer));
        }
    }
}

void CDhcpPool::populate(CTreeNode* node)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        // Only a non-empty DNS value is taken over; the other nodes change nothing in the pool.
        if (child->getText() == itemPoolDnsServer.key() && !value.isEmpty())
            m_dnsServer = CIpAddress(value.trimmed().toStdString());
    }
}

} // namespace Dhcp
