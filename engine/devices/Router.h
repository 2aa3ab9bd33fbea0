#pragma once

#include "engine/devices/HalvoDevice.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Loopback {
class CLoopback;
class CLoopbackManager;
} // namespace Loopback
namespace Port {
class CRouterNullPort;
class CSubInterface;
} // namespace Port

namespace Device {

// A router (type code 0): the operating-system device with the null interface, loopbacks, sub-interfaces,
// the local user list and its own boot with the ROM monitor. The protocol engines hang their processes on
// it as they arrive.
class CRouter : public CHalvoDevice, public Port::CSubInterfaceOwner, public Port::CVlanDatabaseHolder
{
public:
    static constexpr char kDefaultImage[] = "4370_31.8";
    static constexpr std::uint16_t kDefaultConfigRegister = 0x2102;

    struct CUserEntry
    {
        std::string password;
        int type = 0; // 0 as typed, 7 the reversible encoding
    };

    explicit CRouter(const QString& name);
    ~CRouter() override;

    int getDeviceType() const override { return eRouter; }
    std::string getTypeName() const override { return "Router"; }
    QString getTranslatedTypeName() const override;
    void setDefaults() override;
    // Interfaces start shut down; switching on boots.
    void setPower(bool on) override;
    // A loopback port gets the process that turns its packets back.
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;
    // The module ports, then the loopbacks in number order, then (with switching) the VLAN interfaces.
    void rebuildPortList() override;
    // Module ports are named by type, module level and count: FastEthernet0/1, Serial0/1/0.
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override;
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;
    // The 3.x layout: the base part, then the startup and running configurations as children 14 and 15.
    bool deserialize32(const QDomElement& element, QString* error = nullptr) override;
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    void boot(bool fromRomMonitor, const std::string& imageName) override;
    // The image to boot: the named one, the "boot system flash" lines, then the first good image in flash.
    COsImage* bootImage(const std::string& imageName);
    void abortBoot() override;
    void loadVlanDatabase() override;

    // A sub-interface of the parent under the number, named "<parent>.<number>"; null when the number is
    // taken. A serial parent running Frame Relay gets a Frame Relay sub-interface of the kind.
    Port::CSubInterface* createSubInterface(Port::CRouterPort* parent, std::int32_t number, bool pointToPoint);
    // Replaces the encapsulation stack of a serial port (0 HDLC, 1 PPP, 2 Frame Relay) or the tagging of an
    // Ethernet sub-interface (3 off, 4 on). Leaving Frame Relay deletes the port's sub-interfaces. False for
    // a kind the port does not take, or when no link layer builds stacks.
    bool setSerialEncapsulation(Port::CPort* port, int kind);
    // Takes a sub-interface (or any port) down, out of its parent's table and the router, and deletes it.
    void deletePort(Port::CPort* port) override;

    // The IP processes every router has, by class name from the process factory: the routing process
    // ("Routing::CRoutingProcess") above the port dispatcher ("Routing::CPortDispatcher"), ICMP (protocol 1
    // of the routing process) and ARP. Never null; stand-ins where the families are not registered.
    CProcess* getRoutingProcess() const { return m_routing.get(); }
    CProcess* getTcpProcess() const { return m_tcp.get(); }
    CProcess* getUdpProcess() const { return m_udp.get(); }
    // The RIP process, when its class is registered; null otherwise.
    CProcess* getRipProcess() const { return m_rip.get(); }
    CProcess* getPortDispatcher() const { return m_dispatcher.get(); }
    CProcess* getIcmp() const { return m_icmp.get(); }
    CProcess* getArp() const { return m_arp.get(); }
    // Between the routing process and the port dispatcher, when their classes are registered: the NAT
    // process ("Nat::CNatProcess") above the access-list process ("Acl::CAclProcess"); null otherwise.
    CProcess* getAclProcess() const { return m_acl.get(); }
    CProcess* getNatProcess() const { return m_nat.get(); }
    // The EIGRP demultiplexer ("Eigrp::CEigrpMainProcess"), protocol 88 of the routing process.
    CProcess* getEigrpMainProcess() const { return m_eigrp.get(); }
    // Neighbour discovery, a port-mapped process; null until its family registers.
    CProcess* getLnq() const { return m_lnq.get(); }
    CProcess* getNeighbourDiscovery() const override { return m_lnq.get(); }
    // The switching part's MAC switcher; null before switching is enabled.
    CProcess* getMacSwitcher() const override { return m_switcher.get(); }
    // The OSPF demultiplexer ("Ospf::COspfMainProcess"), protocol 89, when its class is registered.
    CProcess* getOspfMainProcess() const { return m_ospf.get(); }
    // The port's stack processes, which the router keeps until the port leaves it (the link layers'
    // buildStack hands them over here).
    void ownPortProcess(Port::CPort* port, CProcess* process);
    // Deletes the port's stack processes (each unlinks itself from its neighbours).
    void deletePortStack(Port::CPort* port);
    const std::vector<std::unique_ptr<CProcess>>* getPortStack(Port::CPort* port) const;

    Port::CRouterNullPort* getNullPort() const { return m_nullPort.get(); }
    Loopback::CLoopbackManager* getLoopbackManager() const { return m_loopbackManager.get(); }
    // The DHCP server with the router's pools; null when no DHCP server class is registered.
    CProcess* getDhcpServerProcess() const { return m_dhcpServer.get(); }
    // Null until the DHCP family is registered.
    CProcess* getDhcpClientProcess() const { return m_dhcpClient.get(); }

    // Builds the switching part once; later calls do nothing.
    void enableSwitching();
    bool isSwitchingEnabled() const { return m_switchingEnabled; }
    // The VLAN manager of the switching part; null before switching is enabled.
    CProcess* getVlanManager() const { return m_vlanManager.get(); }
    // The same, as its VLAN interfaces ask it whether their VLAN exists.
    Port::CVlanDatabase* getVlanDatabase() const override
    {
        return dynamic_cast<Port::CVlanDatabase*>(m_vlanManager.get());
    }
    // The switching part's Ethernet encapsulation and ARP look-up, which serve its switch-module ports and
    // VLAN interfaces; null before switching is enabled.
    CProcess* getSwitchEncapsulation() const { return m_switchEncap.get(); }
    CProcess* getSwitchArpLookUp() const { return m_switchLookUp.get(); }
    // VLAN trunking of the switching part; null before switching is enabled.
    CProcess* getVtp() const { return m_vtp.get(); }
    // The spanning tree of a router with switch modules; null without them.
    CProcess* getStpProcess() const { return m_stp.get(); }

    // The local user list, by name.
    void setUserPassword(const std::string& name, const std::string& password, int type);
    void removeUser(const std::string& name) { m_users.erase(name); }
    bool hasUser(const std::string& name) const { return m_users.count(name) != 0; }
    // Decoded when stored in the reversible encoding.
    std::string getUserPassword(const std::string& name) const;
    // A local user with this clear password (a stored encoded one is decoded first).
    bool acceptsLocalLogin(const std::string& user, const std::string& password) const override;
    std::string getRawUserPassword(const std::string& name) const;
    int getUserPasswordType(const std::string& name) const;
    int getUserCount() const { return static_cast<int>(m_users.size()); }
    // "CRouter::getUsePassEntryAt(): out of bound" at or past the count.
    CUserEntry getUsePassEntryAt(int index) const;
    std::string getUsePassEntryTextAt(int index) const;
    std::string getUserNameAt(int index) const;

    // The reversible line-password encoding; false for a malformed text.
    static bool decodeType7Password(const std::string& encoded, std::string* plain);
    static std::string encodeType7Password(const std::string& plain, int seed);

protected:
    bool runsSetupWithoutConfig() const override { return true; }
    void baseMacAddressChanged() override;

private:
    const std::pair<const std::string, CUserEntry>& userAt(int index) const;
    // The process whose subtree the check item of this key is ("Routes", "RIP" ...); null for other keys.
    CProcess* processOfCheckItem(const QString& key) const;

    std::map<std::string, CUserEntry> m_users;
    std::unique_ptr<Port::CRouterNullPort> m_nullPort;
    std::unique_ptr<Loopback::CLoopbackManager> m_loopbackManager;
    std::unique_ptr<CProcess> m_dhcpServer;
    std::unique_ptr<CProcess> m_dhcpClient;
    std::map<Port::CPort*, std::unique_ptr<Loopback::CLoopback>> m_loopbackProcesses;
    bool m_switchingEnabled = false;
    // The switching part; the VLAN manager last, so its VLAN interfaces leave first.
    std::unique_ptr<CProcess> m_switcher;
    std::unique_ptr<CProcess> m_switchEncap;
    std::unique_ptr<CProcess> m_stp;
    std::unique_ptr<CProcess> m_switchLookUp;
    std::unique_ptr<CProcess> m_vtp;
    std::unique_ptr<CProcess> m_vlanManager;
    std::unique_ptr<CProcess> m_routing;
    std::unique_ptr<CProcess> m_dispatcher;
    std::unique_ptr<CProcess> m_icmp;
    std::unique_ptr<CProcess> m_arp;
    std::unique_ptr<CProcess> m_acl;
    std::unique_ptr<CProcess> m_nat;
    std::unique_ptr<CProcess> m_tcp;
    std::unique_ptr<CProcess> m_udp;
    std::unique_ptr<CProcess> m_rip;
    std::unique_ptr<CProcess> m_eigrp; // before the routing process goes: it withdraws its routes there
    std::unique_ptr<CProcess> m_lnq;
    std::unique_ptr<CProcess> m_ospf; // likewise
    std::map<Port::CPort*, std::vector<std::unique_ptr<CProcess>>> m_portStacks;
};

} // namespace Device
