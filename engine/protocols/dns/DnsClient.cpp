#include "engine/protocols/dns/DnsClient.h"

#include "engine/core/Exception.h"
#include "engine/protocols/dns/DnsMessages.h"

#include <QtXml/QDomDocument>

#include <algorithm>
#include <iterator>

namespace Dns {

CDnsClient::CDnsClient(Device::CDevice* device)
    : CProcess(device)
{
}

CDnsClient::~CDnsClient() = default;

void CDnsClient::reset()
{
    m_hosts.clear();
    m_domainLookup = true;
    m_server = CIpAddress();
}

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
    // No query can travel yet: the asking line hears at once that no answer will come, rather than waiting.
    callback->onLookupFailed(name, 3);
    return nullptr;
}

bool CDnsClient::addHost(const std::string& name, const CIpAddress& address)
{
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
    const QString text = element.firstChildElement().text().trimmed();
    if (!text.isEmpty()) {
        const std::string dotted = text.toStdString();
        m_server = CIpAddress::isValidAddress(dotted) ? CIpAddress(dotted) : CIpAddress();
    }
    return true;
}

} // namespace Dns
