/*
 * Implements small processes that record what a device sets on them, plus the factory and the
 * installer that hand them to devices. Those with a saved element share one base, which stores a
 * private copy of the element it reads and returns a copy on saving; only the wireless server
 * edits that copy, to put its own SSID in. Ports, pools and stores live in plain vectors searched
 * linearly. Installation has to come before the devices are built, because the factory is asked
 * for processes by class name.
 */
#include "tests/support/HostStandIns.h"

#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SavedElement.h"

#include <algorithm>

namespace Test {

CStandInSavedProcess::CStandInSavedProcess(
    const std::string& className, Device::CDevice* device, const QString& elementName)
    : Device::CStandInProcess(className, device)
    , m_elementName(elementName)
{
}

QDomElement CStandInSavedProcess::serialize(QDomDocument& doc) const
{
    // A null root means that nothing has been read yet. Otherwise the element is imported deeply,
    // since it belongs to another document, and the caller may edit the result without touching
    // the kept one.
    const QDomElement kept = m_kept.documentElement();
    if (kept.isNull())
        return doc.createElement(m_elementName);
    return doc.importNode(kept, true).toElement();
}

bool CStandInSavedProcess::deserialize(const QDomElement& element, QString* error)
{
    // Both checks come before m_kept is assigned, so a refused element leaves the one read earlier
    // in place.
    if (element.tagName() != m_elementName) {
        Util::setReadError(error,
            QStringLiteral("A %1 element was expected, not %2.").arg(m_elementName, element.tagName()));
        return false;
    }
    // Depth is tested before the deep copy, so a tree that nests too far is turned away without
    // being copied.
    if (Util::nestsDeeperThan(element, Util::kMaxElementNesting)) {
        Util::setReadError(error,
            QStringLiteral("%1 element: elements nest deeper than %2 levels.")
                .arg(m_elementName)
                .arg(Util::kMaxElementNesting));
        return false;
    }
    // A new document holds exactly one root. Appending to m_kept instead would meet the root of an
    // earlier read, and the copy must not depend on the caller's document.
    QDomDocument kept;
    kept.appendChild(kept.importNode(element, true));
    m_kept = kept;
    return true;
}

CStandInWirelessServer::CStandInWirelessServer(Device::CDevice* device)
    : CStandInSavedProcess("Wireless::CWirelessServerProcess", device, QStringLiteral("WIRELESS_SERVER"))
{
}

QDomElement CStandInWirelessServer::serialize(QDomDocument& doc) const
{
    // WIRELESS_SERVER > WIRELESS_COMMON > SSID, AUTHEN_TYPE, WEP_PROCESS > KEY; only the SSID is ours.
    QDomElement element = CStandInSavedProcess::serialize(doc);
    // Children are found by position, not by tag name: the first child element is taken as the
    // common block and its first child element as the SSID.
    QDomElement common = element.firstChildElement();
    // The skeleton is built only when the element has no child element, as before any read. A
    // block that was read keeps its other children, and gains an SSID element below if it is
    // empty.
    if (common.isNull()) {
        common = doc.createElement(QStringLiteral("WIRELESS_COMMON"));
        element.appendChild(common);
        common.appendChild(doc.createElement(QStringLiteral("SSID")));
        Util::appendTextChild(doc, common, QStringLiteral("AUTHEN_TYPE"), QStringLiteral("0"));
        QDomElement wep = doc.createElement(QStringLiteral("WEP_PROCESS"));
        common.appendChild(wep);
        wep.appendChild(doc.createElement(QStringLiteral("KEY")));
    }
    QDomElement ssid = common.firstChildElement();
    if (ssid.isNull()) {
        ssid = doc.createElement(QStringLiteral("SSID"));
        common.appendChild(ssid);
    }
    // Old text goes first, so a kept "old" and a new "lab" are saved as "lab" and not "oldlab". An
    // empty SSID leaves the element without text.
    while (ssid.hasChildNodes())
        ssid.removeChild(ssid.firstChild());
    if (!m_ssid.isEmpty())
        ssid.appendChild(doc.createTextNode(m_ssid));
    return element;
}

bool CStandInWirelessServer::deserialize(const QDomElement& element, QString* error)
{
    if (!CStandInSavedProcess::deserialize(element, error))
        return false;
    // Calling firstChildElement on a null element gives null again, so a missing common block
    // needs no check of its own. Without an SSID element the current m_ssid stays as it was.
    const QDomElement ssid = element.firstChildElement().firstChildElement();
    if (!ssid.isNull())
        m_ssid = Util::elementText(ssid);
    return true;
}

CStandInHostIp::CStandInHostIp(Device::CDevice* device)
    : Device::CStandInProcess("Ip::CHostIp", device)
{
}

CStandInDhcpClient::CStandInDhcpClient(Device::CDevice* device)
    : CStandInSavedProcess("Dhcp::CDhcpClientProcess", device, QStringLiteral("DHCP_CLIENT"))
{
}

void CStandInDhcpClient::startOnPort(Port::CPort* port)
{
    // Null and repeated ports are ignored, so getPortDataCount counts a port once however often it
    // is started.
    if (port && std::find(m_ports.begin(), m_ports.end(), port) == m_ports.end())
        m_ports.push_back(port);
}

void CStandInDhcpClient::stopOnPort(Port::CPort* port)
{
    m_ports.erase(std::remove(m_ports.begin(), m_ports.end(), port), m_ports.end());
}

void CStandInDhcpClient::processEvent(Device::CDeviceEvent* event)
{
    // The list holds bare pointers, so a removed port must leave it before anything compares or
    // counts it again. Other events change nothing.
    if (auto* portEvent = dynamic_cast<Port::CPortEvent*>(event); portEvent && portEvent->getKind() == Port::ePortRemoved)
        stopOnPort(portEvent->getPort());
}

bool CStandInDhcpClient::usesDhcp(Port::CPort* port) const
{
    return port && std::find(m_ports.begin(), m_ports.end(), port) != m_ports.end();
}

void CStandInDhcpClient::releaseAddress(Port::CPort* port)
{
    // Any host port loses its address, whether or not it is in the DHCP list. The gateway is
    // cleared only for a listed port on a CPc, and the port stays listed afterwards.
    if (auto* host = dynamic_cast<Port::CHostPort*>(port))
        host->setIpAddress(CIpAddress(), CIpAddress());
    if (usesDhcp(port)) {
        if (auto* pc = dynamic_cast<Device::CPc*>(getDevice()))
            pc->setDefaultGateway(CIpAddress());
    }
}

CStandInDnsClient::CStandInDnsClient(Device::CDevice* device)
    : CStandInSavedProcess("Dns::CDnsClient", device, QStringLiteral("DNS_CLIENT"))
{
}

CStandInWirelessClient::CStandInWirelessClient(Device::CDevice* device)
    : CStandInSavedProcess("Wireless::CWirelessClientProcess", device, QStringLiteral("WIRELESS_CLIENT"))
{
}

void CStandInWirelessClient::addCurrentProfile(const QString& name, const QString& ssid)
{
    m_profiles.emplace_back(name, ssid);
    // The newest profile becomes the current one: the first moves the index from -1 to 0, the
    // second to 1. Repeated names are kept as separate entries.
    m_current = static_cast<int>(m_profiles.size()) - 1;
}

CStandInService::CStandInService(
    const std::string& className, Device::CDevice* device, const QString& elementName, bool enabled)
    : CStandInSavedProcess(className, device, elementName)
    , m_enabled(enabled)
{
}

CStandInDhcpServer::CStandInDhcpServer(Device::CDevice* device)
    : CStandInSavedProcess("Dhcp::CDhcpServerProcess", device, QStringLiteral("DHCP_SERVER"))
{
}

void CStandInDhcpServer::addPool(const std::string& name)
{
    if (std::find(m_pools.begin(), m_pools.end(), name) == m_pools.end())
        m_pools.push_back(name);
}

CStandInFileManager::CStandInFileManager(Device::CDevice* device)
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
    // Adding a store again is ignored, so its first capacity stands.
    if (!hasStore(name))
        m_fileSystems.emplace_back(name, capacity);
}

bool CStandInFileManager::addImageFile(
    const std::string& store, const std::string& fileName, int deviceType, const std::string& imageId)
{
    // A store has to be added before its files; otherwise nothing is recorded and the caller gets
    // false. Capacity is not consulted, and a repeated file name adds another entry.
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

// Names must match exactly, and each match creates a new object. The three plain services share
// one class and differ in element name and initial switch: HTTP starts enabled, TFTP and DNS
// disabled. The wireless server's name gives null here because it goes through the process
// registry instead.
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
    const std::string wireless = "Wireless::CWirelessServerProcess";
    if (!Device::isProcessClassRegistered(wireless))
        Device::registerProcessClass(
            wireless, [](Device::CDevice* device, Port::CPort*) { return new CStandInWirelessServer(device); });
}

} // namespace Test
