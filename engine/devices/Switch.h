#pragma once

#include "engine/devices/HalvoDevice.h"
#include "engine/ports/SubInterface.h"

#include <map>
#include <memory>
#include <string>

namespace Device {

class CVlanDatabaseKeeper;

// A LAN switch (type code 1) that runs the operating system: its boot loader with the flash listing, its
// image check and the switch ports coming up after the boot. Its processes come from the process factory by
// class name: the MAC switcher ("Switching::CMacSwitcher") with each switch port's CSMA/CD mapped below it,
// the switch's Ethernet encapsulation above it carrying the spanning tree ("Stp::CStpMainProcess"), the
// VLAN database ("Switching::CVlanManager") and the management stack (host IP layer, ARP look-up, ARP,
// ICMP, UDP with the DHCP client on port 68) that runs through the active VLAN interface.
class CSwitch : public CHalvoDevice, public Port::CVlanDatabaseHolder
{
public:
    static constexpr std::uint16_t kDefaultConfigRegister = 0x000F;
    static constexpr std::uint32_t kFlashCapacity = 32'514'048;

    explicit CSwitch(const QString& name);
    ~CSwitch() override;

    int getDeviceType() const override { return eSwitch; }
    std::string getTypeName() const override { return "Switch"; }
    QString getTranslatedTypeName() const override;
    void setDefaults() override;
    // The ports start off; the boot switches the switch ports on.
    void setPower(bool on) override;

    void boot(bool explicitBoot, const std::string& imageName) override;
    COsImage* bootImage(bool explicitBoot, const std::string& imageName);
    void abortBoot() override;
    // Switches the switch ports on again, and Vlan1 when a startup configuration applies.
    void loadVlanDatabase() override;
    // A switch port gets its CSMA/CD under the MAC switcher.
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;
    // The module ports, then the VLAN interfaces in VLAN order.
    void rebuildPortList() override;
    // Ports are named by type, module level and a count from 1: FastEthernet0/1, GigabitEthernet0/1.
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override;
    // The operating-system device's element, then the VLAN database's VLANS and the trunking settings' VTP.
    QDomElement serialize(QDomDocument& doc) const override;
    // VLANS (when present) before and after the operating-system device's part, then VTP; none of it counts
    // as the user's VLAN change.
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;
    // After the operating-system device's items: the VLANs, the default gateway and the spanning tree.
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    // The VLAN manager, when its family is registered.
    Port::CVlanDatabase* getVlanDatabase() const override;
    CProcess* getSwitcher() const { return m_switcher.get(); }
    CProcess* getVlanManager() const { return m_vlanManager.get(); }
    CProcess* getSpanningTree() const { return m_stp.get(); }
    CProcess* getHostIp() const { return m_hostIp.get(); }
    CProcess* getIcmp() const { return m_icmp.get(); }
    CProcess* getTcp() const { return m_tcp.get(); }
    CProcess* getUdp() const { return m_udp.get(); }
    CProcess* getArp() const { return m_arp.get(); }
    CProcess* getDhcpClient() const { return m_dhcpClient.get(); }
    // Neighbour discovery; a bridge has it too but never starts it, as it never boots.
    CProcess* getLnq() const { return m_lnq.get(); }
    // VLAN trunking and trunk negotiation; stand-ins when their families are not registered.
    CProcess* getVtp() const { return m_vtp.get(); }
    CProcess* getDtp() const { return m_dtp.get(); }
    // The trunking process as the keeper of vlan.dat, or null.
    CVlanDatabaseKeeper* getVlanDatabaseKeeper() const;
    CProcess* getNeighbourDiscovery() const override;
    CProcess* getMacSwitcher() const override { return m_switcher.get(); }
    // The port's CSMA/CD process, or null.
    CProcess* getPortAccess(Port::CPort* port) const;

protected:
    void baseMacAddressChanged() override;

private:
    std::unique_ptr<CProcess> m_switcher;
    std::unique_ptr<CProcess> m_vlanManager;
    std::unique_ptr<CProcess> m_encap;
    std::unique_ptr<CProcess> m_stp;
    std::unique_ptr<CProcess> m_arp;
    std::unique_ptr<CProcess> m_lookUp;
    std::unique_ptr<CProcess> m_hostIp;
    std::unique_ptr<CProcess> m_icmp;
    std::unique_ptr<CProcess> m_tcp;
    std::unique_ptr<CProcess> m_udp;
    std::unique_ptr<CProcess> m_lnq;
    std::unique_ptr<CProcess> m_dhcpClient;
    std::unique_ptr<CProcess> m_dtp;
    std::unique_ptr<CProcess> m_vtp;
    std::map<Port::CPort*, std::unique_ptr<CProcess>> m_portAccess;
};

} // namespace Device
