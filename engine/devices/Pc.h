#pragma once

#include "engine/core/IpAddress.h"
#include "engine/devices/TerminalLineDevice.h"

#include <memory>
#include <vector>

namespace Port {
class CRs232;
}

namespace Device {

// The image id under which the PC's command prompt is registered (with the PC's type code).
inline constexpr char kPcImageId[] = "1.0";

// The end host: one network interface (Ethernet, wireless or dial-up, as its module provides), an RS-232 port
// for a console cable, the IP host stack, a DHCP client, a DNS resolver, a web-browser client and a wireless
// client with the profile "Default". No boot: powering on puts the command prompt into its first mode.
class CPc : public CTerminalLineDevice
{
public:
    explicit CPc(const QString& name = QString());
    ~CPc() override;

    // The line's items, then RS232 (not on printers and servers), Default Gateway, DNS Server (servers) and
    // the wireless client's items (with a wireless first port).
    Activity::CTreeNode* compare() override;
    void compareWith(Activity::CTreeNode* node, Activity::CComparable* other) override;
    void populate(Activity::CTreeNode* node) override;

    int getDeviceType() const override { return ePc; }
    std::string getTypeName() const override { return "Pc"; }
    QString getTranslatedTypeName() const override;
    // The factory state. A PC that used DHCP asks again once it is on; a static DNS server stays.
    void setDefaults() override;
    void setPower(bool on) override;
    void addPort(Port::CPort* port) override;
    void removePort(Port::CPort* port) override;
    // Also the RS-232 port, which is in no port list.
    Port::CPort* getPort(const std::string& name) const override;
    // A single wireless port's antenna moves along.
    void setPosition(const CPoint3D& position) override;
    // The single port of the single slot is named by its type ("FastEthernet").
    void assignModulePortNames(Port::CModule* root, const std::string& prefix) override;

    // The common element, then GATEWAY, DNS_CLIENT, WIRELESS_CLIENT and DHCP_CLIENT.
    QDomElement serialize(QDomDocument& doc) const override;
    bool deserialize(const QDomElement& engine, QString* error = nullptr) override;
    bool deserialize32(const QDomElement& element, QString* error = nullptr) override;

    Port::CRs232* getRs232() const { return m_rs232.get(); }
    CProcess* getHostIp() const { return m_hostIp.get(); }
    CProcess* getIcmp() const { return m_icmp.get(); }
    CProcess* getArp() const { return m_arp.get(); }
    CProcess* getTcp() const { return m_tcp.get(); }
    CProcess* getUdp() const { return m_udp.get(); }
    CProcess* getDhcpClient() const { return m_dhcpClient.get(); }
    CProcess* getWirelessClient() const { return m_wirelessClient.get(); }
    CProcess* getHttpClient() const { return m_httpClient.get(); }
    CProcess* getDnsClient() const { return m_dnsClient.get(); }

    // The host IP layer's default gateway (not valid when it has none).
    CIpAddress getDefaultGateway() const;
    void setDefaultGateway(const CIpAddress& gateway);
    CIpAddress getDnsServer() const;

protected:
    // The file elements of the PC's own processes, in the order written.
    void appendOwnElements(QDomDocument& doc, QDomElement& engine) const;

private:
    void registerProcess(CProcess* process);
    void unwirePort(Port::CPort* port);
    void deleteStackProcess(CProcess* process);

    std::unique_ptr<Port::CRs232> m_rs232;
    std::unique_ptr<CProcess> m_hostIp;
    std::unique_ptr<CProcess> m_icmp;
    std::unique_ptr<CProcess> m_arp;
    std::unique_ptr<CProcess> m_tcp;
    std::unique_ptr<CProcess> m_udp;
    std::unique_ptr<CProcess> m_dhcpClient;
    std::unique_ptr<CProcess> m_wirelessClient;
    std::unique_ptr<CProcess> m_httpClient;
    std::unique_ptr<CProcess> m_dnsClient;
    std::vector<std::unique_ptr<CProcess>> m_stackProcesses; // the per-port stacks
    // Set while the PC goes off after using DHCP: the request goes out once it is on again.
    bool m_restartDhcp = false;
};

// A PC under another type code and name; its check tree has no RS-232 item.
class CPrinter : public CPc
{
public:
    explicit CPrinter(const QString& name = QString());
    ~CPrinter() override;

    int getDeviceType() const override { return ePrinter; }
    std::string getTypeName() const override { return "Printer"; }
    QString getTranslatedTypeName() const override;
};

} // namespace Device
