/*
 * Answers name look-ups for a device, from its own host table or by asking a name server through a
 * resolver job. A job lives in m_pending from before it starts until it has ended; on ending it
 * queues itself in m_finished, and a short timer then deletes it. m_finished holds bare pointers
 * into m_pending, so the two lists have to be emptied together, as reset does. The rest saves the
 * name server and builds, checks and applies the settings tree.
 */
#include "engine/protocols/dns/DnsClient.h"

#include "engine/catalogue/steps/Dns.h"
#include "engine/core/Exception.h"
#include "engine/ports/SavedElement.h"
#include "engine/protocols/dns/DnsMessages.h"
#include "engine/protocols/dns/DnsResolver.h"

#include <QtXml/QDomDocument>

#include <algorithm>
#include <iterator>

namespace Dns {

CDnsClient::CDnsClient(Device::CDevice* device)
    : CProcess(device)
{
}

CDnsClient::~CDnsClient()
{
    // Has to happen while the members are still alive, because each aborted job calls back into
    // deleteResolverLater.
    reset();
}

void CDnsClient::reset()
{
    m_hosts.clear();
    m_domainLookup = true;
    m_server = CIpAddress();
    m_deletionTimer.cancel();
    // Aborting a job queues it again; the whole list goes here.
    std::vector<std::unique_ptr<CDnsResolverProcess>> pending = std::move(m_pending);
    // The list is empty before the first job is told, so getPendingCount already gives 0 while the
    // abort callbacks run.
    m_pending.clear();
    for (auto& job : pending)
        job->finish();
    // Each finish above went through stop, which queued the job and may have started the timer
    // again. The jobs die with the local list on return, so pointers left in m_finished would
    // dangle.
    m_deletionTimer.cancel();
    m_finished.clear();
}

void CDnsClient::deleteResolverLater(CDnsResolverProcess* resolver)
{
    m_finished.push_back(resolver);
    // A timer already pending takes whatever is queued by the time it fires, so several jobs
    // ending together share one.
    if (!m_deletionTimer.isPending())
        m_deletionTimer.start(new CTimer<CDnsClient>(1, this, &CDnsClient::deleteFinishedResolvers, false));
}

void CDnsClient::deleteFinishedResolvers()
{
    std::vector<CDnsResolverProcess*> finished = std::move(m_finished);
    m_finished.clear();
    for (CDnsResolverProcess* job : finished) {
        // Only the pointer value is compared and the job is not read through it, so a second entry
        // for a job just erased simply finds nothing.
        const auto it = std::find_if(
            m_pending.begin(), m_pending.end(), [job](const auto& pending) { return pending.get() == job; });
        if (it != m_pending.end())
            m_pending.erase(it);
    }
}

// The host table is asked before the look-up switch, so fixed names resolve even with look-up off.
// When null is returned no job holds the callback; it is handed to one only in start.
CJob* CDnsClient::resolve(const std::string& name, CDnsCallback* callback)
{
    if (!callback)
        return nullptr;
    const auto it = m_hosts.find(name);
    if (it != m_hosts.end()) {
        callback->onLookupSucceeded(it->second);
        return nullptr;
    }
    if (!m_domainLookup) {
        callback->onLookupFailed(name, 2);
        return nullptr;
    }
    // With no valid name server the query is broadcast; the resolver recognises this address and
    // sends from each usable host port.
    const CIpAddress server = m_server.isValid() ? m_server : CIpAddress(std::string("255.255.255.255"));
    auto job = std::make_unique<CDnsResolverProcess>(getDevice(), this, server);
    job->init();
    if (!job->isBound()) {
        // No UDP port to ask from: say so now, or the asking line would wait for ever.
        callback->onLookupFailed(name, 3);
        return nullptr;
    }
    // The job must be in m_pending before it starts, since that is where the deletion later looks
    // for it. The callback learns its look-up first, so it is known by the time onLookupStart
    // runs. Should the look-up end within start, the pointer returned is still good, because
    // deletion waits for the timer.
    CDnsResolverProcess* started = job.get();
    m_pending.push_back(std::move(job));
    callback->setLookup(started);
    started->start(name, callback);
    return started;
}

bool CDnsClient::addHost(const std::string& name, const CIpAddress& address)
{
    // Checked before the table is touched: operator[] below creates the entry, and a refused name
    // must not leave an empty one behind.
    if (!isValidHostName(name))
        return false;
    std::vector<CIpAddress>& addresses = m_hosts[name];
    if (std::find(addresses.begin(), addresses.end(), address) != addresses.end())
        return false;
    addresses.push_back(address);
    return true;
}

void CDnsClient::removeHost(const std::string& name)
{
    m_hosts.erase(name);
}

void CDnsClient::removeHostAddress(const std::string& name, const CIpAddress& address)
{
    const auto it = m_hosts.find(name);
    if (it == m_hosts.end())
        return;
    auto& addresses = it->second;
    const auto found = std::find(addresses.begin(), addresses.end(), address);
    if (found != addresses.end())
        addresses.erase(found);
    // resolve takes any entry as a success, so a name left without addresses would be answered
    // with an empty list instead of being looked up.
    if (addresses.empty())
        m_hosts.erase(it);
}

bool CDnsClient::hasHostAddress(const std::string& name, const CIpAddress& address) const
{
    const auto it = m_hosts.find(name);
    return it != m_hosts.end() && std::find(it->second.begin(), it->second.end(), address) != it->second.end();
}

std::vector<CIpAddress> CDnsClient::getHostAddressList(const std::string& name) const
{
    const auto it = m_hosts.find(name);
    return it == m_hosts.end() ? std::vector<CIpAddress>() : it->second;
}

CDnsHostEntry CDnsClient::getHostAt(int index) const
{
    // std::next does no range check of its own, so the index is tested first. Entries come in name
    // order, not in the order they were added, and an index may shift when a host is added or
    // removed.
    if (index < 0 || index >= getHostCount())
        throw Util::CEngineException("out of range exception.");
    const auto it = std::next(m_hosts.begin(), index);
    return CDnsHostEntry { it->first, it->second };
}

std::string CDnsClient::getHostNameAt(int index) const
{
    return getHostAt(index).name;
}

QDomElement CDnsClient::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(QStringLiteral("DNS_CLIENT"));
    QDomElement server = doc.createElement(QStringLiteral("SERVER_IP"));
    // With no server set the element is still written, but empty, and deserialize takes empty text
    // as no change.
    if (m_server.isValid() && m_server.toString() != "0.0.0.0")
        server.appendChild(doc.createTextNode(QString::fromStdString(m_server.toString())));
    element.appendChild(server);
    return element;
}

bool CDnsClient::deserialize(const QDomElement& element, QString* error)
{
    if (element.tagName() != QLatin1String("DNS_CLIENT")) {
        if (error)
            *error = QStringLiteral("A DNS_CLIENT element was expected, not %1.").arg(element.tagName());
        return false;
    }
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting)) {
        if (error)
            *error = Util::nestingError(QStringLiteral("DNS_CLIENT"));
        return false;
    }
    // The server is read from the first child element, whatever its tag. Empty text keeps the
    // present server, while text that is no valid address clears it.
    const QString text = Util::elementText(element.firstChildElement()).trimmed();
    if (!text.isEmpty()) {
        const std::string dotted = text.toStdString();
        m_server = CIpAddress::isValidAddress(dotted) ? CIpAddress(dotted) : CIpAddress();
    }
    return true;
}

namespace {

// Gives empty text for an invalid address, so an unset name server shows as no value in the tree.
QString dotted(const CIpAddress& address)
{
    return address.isValid() ? QString::fromStdString(address.toString()) : QString();
}

} // namespace

Activity::CTreeNode* CDnsClient::compare()
{
    using namespace Catalogue::Dns;
    auto* root = new Activity::CTreeNode(Activity::eOtherClass, kItemDns.label(), kItemDns.key(), QString(), false);
    root->addChild(new Activity::CTreeNode(Activity::eOtherClass, kItemIpDomainLookup.label(),
        kItemIpDomainLookup.key(), m_domainLookup ? QStringLiteral("1") : QStringLiteral("0"), true));
    root->addChild(new Activity::CTreeNode(
        Activity::eOtherClass, kItemIpNameServer.label(), kItemIpNameServer.key(), dotted(m_server), true));
    auto* hosts = new Activity::CTreeNode(Activity::eOtherClass, kItemIpHost.label(), kItemIpHost.key(), QString(), false);
    // A host node carries only the name. Its addresses are not in the tree, so compareWith fetches
    // them from both tables.
    for (const auto& [name, addresses] : m_hosts) {
        const QString text = QString::fromStdString(name);
        QString label = kItemHost.label();
        label.replace(QLatin1String("[[HOST]]"), text);
        hosts->addChild(new Activity::CTreeNode(Activity::eOtherClass, label, text, text, true));
    }
    root->addChild(hosts);
    return root;
}

// A node with a value is judged against that value, one without against the answer's setting. Host
// nodes differ: their value or text only names the host, and the answer's table always decides.
void CDnsClient::compareWith(Activity::CTreeNode* node, Activity::CComparable* other)
{
    using namespace Catalogue::Dns;
    auto* answer = dynamic_cast<CDnsClient*>(other);
    if (!node || !answer)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        const QString& key = child->getText();
        const QString expected = child->getResolvedValue();
        if (key == kItemIpDomainLookup.key()) {
            child->setChecked(expected.isEmpty()
                    ? m_domainLookup == answer->m_domainLookup
                    : Activity::compareWithVariable(expected, m_domainLookup ? "1" : "0"));
        } else if (key == kItemIpNameServer.key()) {
            child->setChecked(expected.isEmpty() ? m_server == answer->m_server
                                                 : Activity::compareWithVariable(expected, dotted(m_server)));
        } else if (key == kItemIpHost.key()) {
            if (child->getChildCount() == 0)
                child->setChecked(true);
            for (int j = 0; j < child->getChildCount(); ++j) {
                Activity::CTreeNode* host = child->getChild(j);
                QString name = host->getResolvedValue();
                if (name.isEmpty())
                    name = host->getText();
                const auto mine = m_hosts.find(name.toStdString());
                const auto theirs = answer->m_hosts.find(name.toStdString());
                bool same = mine != m_hosts.end() && theirs != answer->m_hosts.end()
                    && mine->second.size() == theirs->second.size();
                for (std::size_t k = 0; same && k < mine->second.size(); ++k)
                    same = std::find(theirs->second.begin(), theirs->second.end(), mine->second[k]) != theirs->second.end();
                host->setChecked(same);
            }
        }
    }
}

void CDnsClient::populate(Activity::CTreeNode* node)
{
    using namespace Catalogue::Dns;
    for (int i = 0; node && i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        // An empty value leaves the setting alone, but a name server value that is no valid
        // address clears the server.
        const QString value = child->getResolvedValue();
        if (value.isEmpty())
            continue;
        if (child->getText() == kItemIpDomainLookup.key())
            m_domainLookup = value.toInt() > 0;
        else if (child->getText() == kItemIpNameServer.key())
            m_server = CIpAddress::isValidAddress(value.trimmed().toStdString())
                ? CIpAddress(value.trimmed().toStdString())
                : CIpAddress();
    }
}

} // namespace Dns
