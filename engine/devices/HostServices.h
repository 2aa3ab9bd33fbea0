#pragma once

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/devices/ProcessFactory.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CJob;
namespace CommandSet {
class CTerminalLine;
}
namespace Port {
class CPort;
}

namespace Dns {

// What a name look-up tells the command that asked for it. Codes of a failure: 2 name look-ups are off (the
// answer comes at once), 3 the name server gave no address or never answered.
class CDnsCallback
{
public:
    virtual ~CDnsCallback() = default;
    virtual void onLookupStart() { }
    virtual void onLookupFailed(const std::string& name, int code) { }
    virtual void onLookupSucceeded(const std::vector<CIpAddress>& addresses) { }
    virtual void onLookupAborted() { }
    // The look-up that drives the callback; null until one starts.
    CJob* getLookup() const { return m_lookup; }
    void setLookup(CJob* lookup) { m_lookup = lookup; }

private:
    CJob* m_lookup = nullptr;
};

} // namespace Dns

namespace Activity {
class CCheckItem;
}

namespace Device {

// What the end devices set on the processes of the host stack, which their families implement beside the
// process itself.

// The host IP layer's default gateway.
class CDefaultGatewayHolder
{
public:
    virtual ~CDefaultGatewayHolder() = default;
    virtual CIpAddress getDefaultGateway() const = 0;
    virtual void setDefaultGateway(const CIpAddress& gateway) = 0;
};

// Neighbour discovery as the device kinds start and stop it while they boot and power off.
class CNeighbourDiscovery
{
public:
    virtual ~CNeighbourDiscovery() = default;
    virtual void startDiscovery() = 0;
    virtual void stopDiscovery() = 0;
};

// The static entries of a MAC switcher ("mac-address-table static"), as the device's check tree reads and
// sets them.
class CStaticMacTable
{
public:
    struct CEntry
    {
        CMacAddress address;
        std::uint32_t vlan = 0;
        Port::CPort* port = nullptr; // null: any port
    };

    virtual ~CStaticMacTable() = default;
    virtual int getStaticMacCount() const = 0;
    virtual CEntry getStaticMacAt(int index) const = 0;
    // Records the entry and installs it in the VLAN's MAC table; false when the port is no switch port.
    virtual bool addStaticMac(const CMacAddress& address, std::uint32_t vlan, Port::CPort* port) = 0;
};

// A demultiplexer that hands what comes up to one of its higher processes by a key: an IP protocol number, a
// UDP port, a PPP protocol number, or an Ethernet frame-type key packed by ethernetTypeKey.
class CHigherProcessMap
{
public:
    virtual ~CHigherProcessMap() = default;
    virtual void mapHigherProcess(std::uint64_t key, CProcess* higher) = 0;
};

// The key (kind, type code, DSAP, SSAP) of an Ethernet encapsulation's map, packed for CHigherProcessMap.
constexpr std::uint64_t ethernetTypeKey(
    std::uint32_t kind, std::uint32_t type, std::uint32_t dsap, std::uint32_t ssap)
{
    return (static_cast<std::uint64_t>(kind) << 32) | (static_cast<std::uint64_t>(type & 0xFFFF) << 16)
        | ((dsap & 0xFF) << 8) | (ssap & 0xFF);
}

// A process that takes its device's base MAC address (a switch's VLAN database and spanning tree).
class CBaseMacAddressUser
{
public:
    virtual ~CBaseMacAddressUser() = default;
    virtual void setBaseMacAddress(const CMacAddress& address) = 0;
};

// The VLAN trunking process of a switch (or of a router's switching part) as the device drives it: the
// VLAN database file in its flash, and the spans in which VLAN changes are not the user's own.
class CVlanDatabaseKeeper
{
public:
    virtual ~CVlanDatabaseKeeper() = default;
    // Reads "flash:/vlan.dat" into the VLAN database and the trunking settings; false, changing nothing,
    // when there is no such file or it holds something else.
    virtual bool loadVlanDatabaseFile() = 0;
    // While loading (a file read, the factory reset), VLAN changes neither raise the revision nor save.
    virtual void beginLoading() = 0;
    virtual void endLoading() = 0;
};

// Holds a keeper in its loading state for a scope; null is allowed.
class CVlanDatabaseLoading
{
public:
    explicit CVlanDatabaseLoading(CVlanDatabaseKeeper* keeper)
        : m_keeper(keeper)
    {
        if (m_keeper)
            m_keeper->beginLoading();
    }
    CVlanDatabaseLoading(const CVlanDatabaseLoading&) = delete;
    CVlanDatabaseLoading& operator=(const CVlanDatabaseLoading&) = delete;
    ~CVlanDatabaseLoading()
    {
        if (m_keeper)
            m_keeper->endLoading();
    }

private:
    CVlanDatabaseKeeper* m_keeper;
};

// Maps the key on `lower` when it keeps such a map; a stand-in keeps none.
void mapHigherProcess(CProcess* lower, std::uint64_t key, CProcess* higher);

// The DHCP client: one record per port it asks an address for.
class CDhcpClientService
{
public:
    virtual ~CDhcpClientService() = default;
    virtual void startOnPort(Port::CPort* port) = 0;
    // As startOnPort, for a command typed on the line: the request's result is reported there.
    virtual void startOnPort(Port::CPort* port, CommandSet::CTerminalLine* line) { startOnPort(port); }
    virtual void stopOnPort(Port::CPort* port) = 0;
    virtual int getPortDataCount() const = 0;
    // Whether the port has a record, that is, takes its address by DHCP.
    virtual bool usesDhcp(Port::CPort* port) const { return false; }
    // Forgets the address, mask and gateway learned for the port, so that the next request asks anew.
    virtual void clearLearnedSettings(Port::CPort* port) { }
    // Gives the lease back: the port loses its address and mask, the device its default gateway; the port
    // keeps using DHCP.
    virtual void releaseAddress(Port::CPort* port) { }
};

// The DNS resolver's server address.
class CDnsClientService
{
public:
    virtual ~CDnsClientService() = default;
    virtual CIpAddress getServerAddress() const = 0;
    virtual void setServerAddress(const CIpAddress& address) = 0;
};

// The wireless client of a host: the port it serves and its profiles.
class CWirelessClientService
{
public:
    virtual ~CWirelessClientService() = default;
    virtual void setServedPort(Port::CPort* port) = 0;
    // Adds a profile with that network name (SSID) and makes it the current one.
    virtual void addCurrentProfile(const QString& name, const QString& ssid) = 0;
};

// The DNS resolver's look-ups, as the commands that resolve a name use them.
class CDnsResolver
{
public:
    virtual ~CDnsResolver() = default;
    // The started look-up, which owns the callback from then on and is the job that the asking line's busy
    // keys abort; null when the answer was given at once, inside this call (the callback stays the caller's).
    virtual CJob* resolve(const std::string& name, Dns::CDnsCallback* callback) = 0;
};

// Makes what stands in for a host-stack class whose family is not registered; null leaves it to the factory's
// plain stand-in. The program registers every family; a test that builds end devices without them sets one
// that keeps the values above.
using HostStandInCreator = std::function<CProcess*(const std::string& className, CDevice* device)>;
void setHostStandInCreator(HostStandInCreator creator);

// The end device's process of that class: the registered class, else the set creator's, else the factory's
// plain stand-in; never null.
CProcess* createHostProcess(const std::string& className, CDevice* device);

} // namespace Device

namespace Device {

// A service that the server's window switches on and off (TFTP, DNS, web).
class CServiceSwitch
{
public:
    virtual ~CServiceSwitch() = default;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;
};

// The web server's management login (the home router's pages): user name, password and its TCP port.
class CWebLogin
{
public:
    virtual ~CWebLogin() = default;
    virtual void setUserName(const QString& name) = 0;
    virtual QString getUserName() const = 0;
    virtual void setPassword(const QString& password) = 0;
    virtual QString getPassword() const = 0;
    virtual std::uint32_t getPort() const { return 80; }
};

// A device that keeps one default gateway of its own, as a static route (the home router): the DHCP client
// of its Internet port hands it the lease's gateway.
class CGatewayKeeper
{
public:
    virtual ~CGatewayKeeper() = default;
    // 0.0.0.0 or a not-valid address: no gateway.
    virtual void setDefaultGateway(const CIpAddress& gateway) = 0;
    virtual CIpAddress getDefaultGateway() const = 0;
    // The lease's DNS server: the device's DNS client takes it, and so does the pool it serves its LAN from.
    virtual void setLearnedDnsServer(const CIpAddress& server) = 0;
};

// The DHCP server's pools.
class CDhcpPoolHolder
{
public:
    virtual ~CDhcpPoolHolder() = default;
    // The pool of that name, made with the pool defaults when missing.
    virtual void addPool(const std::string& name) = 0;
};

// The device file system, as far as a new device fills it: stores, operating-system images and web pages.
class CFileStoreBuilder
{
public:
    virtual ~CFileStoreBuilder() = default;
    virtual void addFileSystem(const std::string& name, std::uint64_t capacity) = 0;
    // A file in the store's root directory holding the image that installs the command set of that id.
    virtual bool addImageFile(
        const std::string& store, const std::string& fileName, int deviceType, const std::string& imageId)
        = 0;
    // A web page ("CHttpPage") in the store's root directory.
    virtual bool addPage(const std::string& store, const std::string& fileName, const QString& html) = 0;
};

// The check subtree of a service with one switch: the root item holding the switch item, "1" or "0".
Activity::CTreeNode* serviceSwitchTree(const Activity::CCheckItem& root, const Activity::CCheckItem& enable, bool on);
// Marks each child of the switch item: against its resolved value when it has one, else whether both
// services are in the same state.
void compareServiceSwitch(Activity::CTreeNode* node, const Activity::CCheckItem& enable, bool mine, bool answer);
// Switches the service for each child of the switch item with a resolved value (on when above 0).
void populateServiceSwitch(Activity::CTreeNode* node, const Activity::CCheckItem& enable, CServiceSwitch& service);

} // namespace Device
