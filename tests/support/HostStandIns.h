#pragma once

#include "engine/devices/HostServices.h"
#include "engine/devices/ProcessFactory.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Test {

// Processes that stand in for the host stack's families in tests that build end devices without them: each
// keeps just what the device sets on it (a gateway, the DHCP ports, a DNS server, wireless profiles, the
// services' switches, the web login, DHCP pools, the stores and files of a new server) and saves its element
// unchanged.

// Stands in for a saved process: it keeps the element it last read and writes it back unchanged, so that a
// file passes through a test without losing what the missing family would read; before any read it writes an empty
// element of its name. Its check subtree is empty.
class CStandInSavedProcess : public Device::CStandInProcess, public Device::CSavedProcess
{
public:
    CStandInSavedProcess(const std::string& className, Device::CDevice* device, const QString& elementName);

    QDomElement serialize(QDomDocument& doc) const override;
    // Any element of its name is kept; another name is refused.
    bool deserialize(const QDomElement& element, QString* error) override;
    const QString& getElementName() const { return m_elementName; }

private:
    QString m_elementName;
    QDomDocument m_kept;
};

// The wireless server's stand-in: its SSID and port as settings, saved in its element.
class CStandInWirelessServer : public CStandInSavedProcess, public Device::CWirelessServerSettings
{
public:
    explicit CStandInWirelessServer(Device::CDevice* device);

    void setSsid(const QString& ssid) override { m_ssid = ssid; }
    QString getSsid() const override { return m_ssid; }
    void setServedPort(CProcess* port) override { m_port = port; }
    CProcess* getServedPort() const { return m_port; }

    // WIRELESS_SERVER with its SSID first; what else was read is kept.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& element, QString* error) override;

private:
    QString m_ssid;
    CProcess* m_port = nullptr; // not owned
};

class CStandInHostIp : public Device::CStandInProcess, public Device::CDefaultGatewayHolder
{
public:
    explicit CStandInHostIp(Device::CDevice* device);
    CIpAddress getDefaultGateway() const override { return m_gateway; }
    void setDefaultGateway(const CIpAddress& gateway) override { m_gateway = gateway; }
    void reset() override { m_gateway = CIpAddress(); }

private:
    CIpAddress m_gateway;
};

class CStandInDhcpClient : public CStandInSavedProcess, public Device::CDhcpClientService
{
public:
    explicit CStandInDhcpClient(Device::CDevice* device);
    using Device::CDhcpClientService::startOnPort;
    void startOnPort(Port::CPort* port) override;
    void stopOnPort(Port::CPort* port) override;
    int getPortDataCount() const override { return static_cast<int>(m_ports.size()); }
    bool usesDhcp(Port::CPort* port) const override;
    void releaseAddress(Port::CPort* port) override;
    void reset() override { m_ports.clear(); }
    // As the real client: a port that goes is forgotten.
    void processEvent(Device::CDeviceEvent* event) override;

private:
    std::vector<Port::CPort*> m_ports; // not owned
};

class CStandInDnsClient : public CStandInSavedProcess, public Device::CDnsClientService
{
public:
    explicit CStandInDnsClient(Device::CDevice* device);
    CIpAddress getServerAddress() const override { return m_server; }
    void setServerAddress(const CIpAddress& address) override { m_server = address; }
    void reset() override { m_server = CIpAddress(); }

private:
    CIpAddress m_server;
};

class CStandInWirelessClient : public CStandInSavedProcess, public Device::CWirelessClientService
{
public:
    explicit CStandInWirelessClient(Device::CDevice* device);
    void setServedPort(Port::CPort* port) override { m_port = port; }
    Port::CPort* getServedPort() const { return m_port; }
    void addCurrentProfile(const QString& name, const QString& ssid) override;
    const std::vector<std::pair<QString, QString>>& getProfiles() const { return m_profiles; }
    int getCurrentProfile() const { return m_current; }

private:
    Port::CPort* m_port = nullptr; // not owned
    std::vector<std::pair<QString, QString>> m_profiles; // name, SSID
    int m_current = -1;
};

class CStandInService : public CStandInSavedProcess, public Device::CServiceSwitch
{
public:
    CStandInService(const std::string& className, Device::CDevice* device, const QString& elementName, bool enabled);
    void setEnabled(bool on) override { m_enabled = on; }
    bool isEnabled() const override { return m_enabled; }

private:
    bool m_enabled;
};

class CStandInDhcpServer : public CStandInSavedProcess, public Device::CDhcpPoolHolder
{
public:
    explicit CStandInDhcpServer(Device::CDevice* device);
    void addPool(const std::string& name) override;
    const std::vector<std::string>& getPools() const { return m_pools; }

private:
    std::vector<std::string> m_pools;
};

// Keeps the list of what a new device put into its stores.
class CStandInFileManager : public CStandInSavedProcess, public Device::CFileStoreBuilder
{
public:
    struct CEntry
    {
        std::string store;
        std::string fileName;
        int deviceType; // -1 for a page
        std::string imageId;
        QString html;
    };

    explicit CStandInFileManager(Device::CDevice* device);
    void addFileSystem(const std::string& name, std::uint64_t capacity) override;
    bool addImageFile(const std::string& store, const std::string& fileName, int deviceType,
        const std::string& imageId) override;
    bool addPage(const std::string& store, const std::string& fileName, const QString& html) override;

    const std::vector<std::pair<std::string, std::uint64_t>>& getFileSystems() const { return m_fileSystems; }
    const std::vector<CEntry>& getEntries() const { return m_entries; }

private:
    bool hasStore(const std::string& name) const;

    std::vector<std::pair<std::string, std::uint64_t>> m_fileSystems;
    std::vector<CEntry> m_entries;
};

// The stand-in of a host-stack class by its name; null for a class without one.
CProcess* createHostStandIn(const std::string& className, Device::CDevice* device);

// Makes the end devices built from now on take these stand-ins for the families that are not registered, and
// the access points the wireless server's stand-in while the wireless family is not registered.
void installHostStandIns();

} // namespace Test
