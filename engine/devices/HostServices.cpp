#include "engine/devices/HostServices.h"

#include "engine/catalogue/CheckItem.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/SavedElement.h"

#include <QtXml/QDomDocument>

#include <algorithm>

namespace Device {

Activity::CTreeNode* serviceSwitchTree(const Activity::CCheckItem& root, const Activity::CCheckItem& enable, bool on)
{
    auto* node = new Activity::CTreeNode(0, root.label(), root.key());
    node->addChild(new Activity::CTreeNode(
        0, enable.label(), enable.key(), on ? QStringLiteral("1") : QStringLiteral("0"), true));
    return node;
}

void compareServiceSwitch(Activity::CTreeNode* node, const Activity::CCheckItem& enable, bool mine, bool answer)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        Activity::CTreeNode* child = node->getChild(i);
        if (child->getText() != enable.key())
            continue;
        const QString expected = child->getResolvedValue();
        child->setChecked(expected.isEmpty() ? mine == answer
                                             : Activity::compareWithVariable(expected, QString::number(mine ? 1 : 0)));
    }
}

void populateServiceSwitch(Activity::CTreeNode* node, const Activity::CCheckItem& enable, CServiceSwitch& service)
{
    if (!node)
        return;
    for (int i = 0; i < node->getChildCount(); ++i) {
        const Activity::CTreeNode* child = node->getChild(i);
        const QString value = child->getResolvedValue();
        if (child->getText() == enable.key() && !value.isEmpty())
            service.setEnabled(value.toInt() > 0);
    }
}

void mapHigherProcess(CProcess* lower, std::uint64_t key, CProcess* higher)
{
    if (auto* map = dynamic_cast<CHigherProcessMap*>(lower))
        map->mapHigherProcess(key, higher);
}

CStandInHostIp::CStandInHostIp(CDevice* device)
    : CStandInProcess("Ip::CHostIp", device)
{
}

CStandInDhcpClient::CStandInDhcpClient(CDevice* device)
    : CStandInSavedProcess("Dhcp::CDhcpClientProcess", device, QStringLiteral("DHCP_CLIENT"))
{
}

void CStandInDhcpClient::startOnPort(Port::CPort* port)
{
    if (port && std::find(m_ports.begin(), m_ports.end(), port) == m_ports.end())
        m_ports.push_back(port);
}

void CStandInDhcpClient::stopOnPort(Port::CPort* port)
{
    m_ports.erase(std::remove(m_ports.begin(), m_ports.end(), port), m_ports.end());
}

bool CStandInDhcpClient::usesDhcp(Port::CPort* port) const
{
    return port && std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end();
}

void CStandInDhcpClient::releaseAddress(Port::CPort* port)
{
    if (auto* host = dynamic_cast<Port::CHostPort*>(port))
        host->setIpAddress(CIpAddress(), CIpAddress());
    if (usesDhcp(port)) {
        if (auto* pc = dynamic_cast<CPc*>(getDevice()))
            pc->setDefaultGateway(CIpAddress());
    }
}

CStandInDnsClient::CStandInDnsClient(CDevice* device)
    : CStandInSavedProcess("Dns::CDnsClient", device, QStringLiteral("DNS_CLIENT"))
{
}

CStandInWirelessClient::CStandInWirelessClient(CDevice* device)
    : CStandInSavedProcess("Wireless::CWirelessClientProcess", device, QStringLiteral("WIRELESS_CLIENT"))
{
}

void CStandInWirelessClient::addCurrentProfile(const QString& name, const QString& ssid)
{
    m_profiles.emplace_back(name, ssid);
    m_current = static_cast<int>(m_profiles.size()) - 1;
}

CStandInService::CStandInService(
    const std::string& className, CDevice* device, const QString& elementName, bool enabled)
    : CStandInSavedProcess(className, device, elementName)
    , m_enabled(enabled)
{
}

CStandInWebServer::CStandInWebServer(CDevice* device)
    : CStandInService("Http::CHttpServer", device, QStringLiteral("HTTP_SERVER"), true)
{
}

QDomElement CStandInWebServer::serialize(QDomDocument& doc) const
{
    QDomElement element = doc.createElement(getElementName());
    Util::appendTextChild(doc, element, QStringLiteral("ENABLED"), isEnabled() ? "1" : "0");
    Util::appendTextChild(doc, element, QStringLiteral("USERNAME"), m_user);
    Util::appendTextChild(doc, element, QStringLiteral("PASSWORD"), m_password);
    return element;
}

bool CStandInWebServer::deserialize(const QDomElement& element, QString* error)
{
    if (element.tagName() != getElementName()) {
        Util::setReadError(
            error, QStringLiteral("%1 expected, found %2.").arg(getElementName(), element.tagName()));
        return false;
    }
    const QDomElement enabled = element.firstChildElement(QStringLiteral("ENABLED"));
    const QDomElement user = element.firstChildElement(QStringLiteral("USERNAME"));
    const QDomElement password = element.firstChildElement(QStringLiteral("PASSWORD"));
    if (!enabled.isNull())
        setEnabled(Util::readUnsigned(Util::elementText(enabled)).value_or(0) != 0);
    if (!user.isNull())
        m_user = Util::elementText(user);
    if (!password.isNull())
        m_password = Util::elementText(password);
    return true;
}

CStandInDhcpServer::CStandInDhcpServer(CDevice* device)
    : CStandInSavedProcess("Dhcp::CDhcpServerProcess", device, QStringLiteral("DHCP_SERVER"))
{
}

void CStandInDhcpServer::addPool(const std::string& name)
{
    if (std::find(m_pools.begin(), m_pools.end(), name) == m_pools.end())
        m_pools.push_back(name);
}

CStandInFileManager::CStandInFileManager(CDevice* device)
    : CStandInSavedProcess("File::CFileManager", device, QStringLiteral("FILE_MANAGER"))
{
}

bool CStandInFileManager::hasStore(const std::string& name) const
{
    return std::any_of(m_fileSystems.begin(), m_fileSystems.end(),
        [&name](const auto& store) { return store.first == name; });
}

void CStandInFileManager::addFileSystem(const std::string& name, std::uint64_t capacity)
{
    if (!hasStore(name))
        m_fileSystems.emplace_back(name, capacity);
}

bool CStandInFileManager::addImageFile(
    const std::string& store, const std::string& fileName, int deviceType, const std::string& imageId)
{
    if (!hasStore(store))
        return false;
    m_entries.push_back(CEntry { store, fileName, deviceType, imageId, QString() });
    return true;
}

bool CStandInFileManager::addPage(const std::string& store, const std::string& fileName, const QString& html)
{
    if (!hasStore(store))
        return false;
    m_entries.push_back(CEntry { store, fileName, -1, std::string(), html });
    return true;
}

CProcess* createHostProcess(const std::string& className, CDevice* device)
{
    if (isProcessClassRegistered(className))
        return createProcess(className, device);
    if (className == "File::CFileManager")
        return new CStandInFileManager(device);
    if (className == "Tftp::CTftpServer")
        return new CStandInService(className, device, QStringLiteral("TFTP_SERVER"), false);
    if (className == "Http::CHttpServer")
        return new CStandInService(className, device, QStringLiteral("HTTP_SERVER"), true);
    if (className == "Dns::CDnsServerProcess")
        return new CStandInService(className, device, QStringLiteral("DNS_SERVER"), false);
    if (className == "Dhcp::CDhcpServerProcess")
        return new CStandInDhcpServer(device);
    if (className == "Ip::CHostIp")
        return new CStandInHostIp(device);
    if (className == "Dhcp::CDhcpClientProcess")
        return new CStandInDhcpClient(device);
    if (className == "Dns::CDnsClient")
        return new CStandInDnsClient(device);
    if (className == "Wireless::CWirelessClientProcess")
        return new CStandInWirelessClient(device);
    return createProcess(className, device);
}

} // namespace Device
