#include "tests/support/HostStandIns.h"

#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"

#include <algorithm>

namespace Test {

CStandInHostIp::CStandInHostIp(Device::CDevice* device)
    : Device::CStandInProcess("Ip::CHostIp", device)
{
}

CStandInDhcpClient::CStandInDhcpClient(Device::CDevice* device)
    : Device::CStandInSavedProcess("Dhcp::CDhcpClientProcess", device, QStringLiteral("DHCP_CLIENT"))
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
        if (auto* pc = dynamic_cast<Device::CPc*>(getDevice()))
            pc->setDefaultGateway(CIpAddress());
    }
}

CStandInDnsClient::CStandInDnsClient(Device::CDevice* device)
    : Device::CStandInSavedProcess("Dns::CDnsClient", device, QStringLiteral("DNS_CLIENT"))
{
}

CStandInWirelessClient::CStandInWirelessClient(Device::CDevice* device)
    : Device::CStandInSavedProcess("Wireless::CWirelessClientProcess", device, QStringLiteral("WIRELESS_CLIENT"))
{
}

void CStandInWirelessClient::addCurrentProfile(const QString& name, const QString& ssid)
{
    m_profiles.emplace_back(name, ssid);
    m_current = static_cast<int>(m_profiles.size()) - 1;
}

CStandInService::CStandInService(
    const std::string& className, Device::CDevice* device, const QString& elementName, bool enabled)
    : Device::CStandInSavedProcess(className, device, elementName)
    , m_enabled(enabled)
{
}

CStandInDhcpServer::CStandInDhcpServer(Device::CDevice* device)
    : Device::CStandInSavedProcess("Dhcp::CDhcpServerProcess", device, QStringLiteral("DHCP_SERVER"))
{
}

void CStandInDhcpServer::addPool(const std::string& name)
{
    if (std::find(m_pools.begin(), m_pools.end(), name) == m_pools.end())
        m_pools.push_back(name);
}

CStandInFileManager::CStandInFileManager(Device::CDevice* device)
    : Device::CStandInSavedProcess("File::CFileManager", device, QStringLiteral("FILE_MANAGER"))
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

CProcess* createHostStandIn(const std::string& className, Device::CDevice* device)
{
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
    return nullptr;
}


void installHostStandIns()
{
    Device::setHostStandInCreator(&createHostStandIn);
}

} // namespace Test
