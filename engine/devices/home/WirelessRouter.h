#pragma once

#include "engine/core/IpAddress.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Router.h"
#include "engine/ports/SubInterface.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zantrix {
class CZantrixRouterEventHandler;
}

namespace Device {

// One single-port forwarding rule of the home router: traffic to the external port of the Internet address
// goes to the internal port of a LAN host.
struct CZantrixPortRecord
{
    enum EProtocol : std::int32_t { eTcp = 0, eUdp = 1, eBoth = 2 };

    CZantrixPortRecord() = default;
    CZantrixPortRecord(const std::string& name, std::uint32_t externalPort, std::uint32_t internalPort,
        std::int32_t protocol, const CIpAddress& address, bool enabled)
        : name(name)
        , externalPort(externalPort)
        , internalPort(internalPort)
        , protocol(protocol)
        , address(address)
        , enabled(enabled)
    {
    }

    std::string name;
    std::uint32_t externalPort = 0;
    std::uint32_t internalPort = 0;
    std::int32_t protocol = eTcp;
    CIpAddress address;
    bool enabled = false;
};

// The home wireless router (type code 10): a router without command line or boot, configured through its
// web pages. Its LAN is VLAN 1 of four Ethernet switch ports and an access-point wireless port, carried by
// "Vlan1"; its "Internet" port takes its address by DHCP or statically. At power-on it finds a free
// 192.168.n.1/24 for the LAN, serves the pool "zantrixPool" there and translates the LAN onto the Internet
// address with overload.
class CWirelessRouter : public CRouter, public CGatewayKeeper
{
public:
    enum EConnectionType : std::int32_t { eDhcp = 0, eStatic = 2 };
    static constexpr char kPoolName[] = "zantrixPool";
    static constexpr std::uint32_t kRemoteManagementPort = 8080;
    static constexpr std::uint32_t kHttpCapacity = 100000000;
    static const char* const kPageNames[11];

    CWirelessRouter();
    ~CWirelessRouter() override;

    // The password a new home router's web login starts with ("wexol" unless the program sets another).
    static void setFactoryPassword(const QString& password);
    static QString factoryPassword();
    static constexpr char kLoginUser[] = "admin";

    int getDeviceType() const override { return eWirelessRouter; }
    std::string getTypeName() const override { return "WirelessRouter"; }
    QString getTranslatedTypeName() const override;
    void setDefaults() override;
    // Never boots: switching on sets up the LAN, its pool and the translation, and asks DHCP for the
    // Internet address when the connection type says so.
    void setPower(bool on) override;
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;
    void setPosition(const CPoint3D& position) override;
    // The router's names, then "Internet", "Ethernet <position>" and "Wireless" by position in the module.
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override;

    QDomElement serialize(QDomDocument& doc) const override;
    // By position, the connection type first; false with a message, the network unchanged, for a malformed
    // element.
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;
    bool deserialize32(const QDomElement& element, QString* error = nullptr) override;
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    Activity::CTreeNode* getPopulateTree() override { return nullptr; }
    void populate(Activity::CTreeNode* node) override;

    // 0 DHCP, 2 static; other values are kept and do nothing. Without an "Internet" port nothing is kept.
    void setInternetConnectionType(std::int32_t type);
    std::int32_t getInternetConnectionType() const { return m_connectionType; }
    // A valid address other than 0.0.0.0 becomes the one static route 0.0.0.0/0; anything else clears the
    // routes learned and installed.
    void setDefaultGateway(const CIpAddress& gateway) override;
    CIpAddress getDefaultGateway() const override { return m_defaultGateway; }
    // The DNS client and the pool "zantrixPool" take the Internet lease's DNS server.
    void setLearnedDnsServer(const CIpAddress& server) override;
    // Rebuilds access list "100" from scratch and applies it inbound on "Internet"; on, the web pages answer
    // from the Internet side on port 8080.
    void setRemoteManagement(bool enabled);
    bool isRemoteManagementEnabled() const { return m_remoteManagement; }

    // Takes the record; an enabled one with valid addresses enters its translations at once.
    void addPortForwardingEntry(CZantrixPortRecord* record);
    void removePortForwardingEntry(CZantrixPortRecord* record);
    bool hasPortForwardingEntry(const CZantrixPortRecord* record) const;
    void clearPortForwarding();
    // The LAN address changed: every record moves into the LAN's /24 and the translations are entered anew.
    void refreshPortForwarding();
    int getPortForwardingCount() const { return static_cast<int>(m_forwarding.size()); }
    // Throws std::out_of_range past the end.
    CZantrixPortRecord* getPortForwardingEntryAt(int index) const;

    Port::CRouterPort* getInternetPort() const;
    Port::CVlanInterface* getLanInterface() const;
    CProcess* getWirelessServer() const { return m_wirelessServer.get(); }
    CProcess* getWebServer() const { return m_webServer.get(); }
    Zantrix::CZantrixRouterEventHandler* getEventHandler() const { return m_eventHandler.get(); }
    // The web port: the web server's, 80 without one.
    std::uint32_t getWebPort() const;

    // The first of 192.168.1.1, 192.168.2.1 ... 192.168.255.1 that is not taken; not valid when all are.
    static CIpAddress firstFreeLanAddress(const std::function<bool(const CIpAddress&)>& taken);

private:
    void addSwitchPort(Port::CPort* port);
    void addVlanInterface(Port::CVlanInterface* port);
    void addWirelessPort(Port::CPort* port);
    void enterTranslations(const CZantrixPortRecord& record, const CIpAddress& internet);
    void clearStaticTranslations();
    void joinAntenna(Port::CPort* port);

    std::int32_t m_connectionType = eDhcp;
    std::vector<std::unique_ptr<CZantrixPortRecord>> m_forwarding;
    CIpAddress m_defaultGateway;
    bool m_remoteManagement = false;
    std::unique_ptr<CProcess> m_wirelessServer;
    std::unique_ptr<CProcess> m_webServer;
    std::unique_ptr<Zantrix::CZantrixRouterEventHandler> m_eventHandler;
};

} // namespace Device
