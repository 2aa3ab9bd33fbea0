#pragma once

#include "gui/devices/frame/FamilyDialogs.h"

#include <QtCore/QPointer>

#include <functional>

class CIpAddress;
class CServerDns;
class CServerGlobal;
class CServerHttp;
class CHostPortPage;
class CServerServiceDhcp;
class CServerFtp;
class CServerTftp;
namespace Device {
class CServer;
}
namespace Wireless {
class CProfile;
class CWirelessClientProcess;
}
namespace Dhcp {
class CDhcpPool;
class CDhcpServerProcess;
}

// A server's window: Physical and Config, with the Global settings, the HTTP, DHCP, TFTP and DNS service
// pages and one page per port. Every change acts on the server at once; there is no Apply button.
class CServerDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    CServerDialog(Device::CDevice* device, QWidget* parent);
    ~CServerDialog() override;

    Device::CServer* server() const;
    CServerGlobal* serverGlobalPage() const { return m_serverGlobal; }
    CServerHttp* httpPage() const { return m_httpPage; }
    CServerTftp* tftpPage() const { return m_tftpPage; }
    CServerFtp* ftpPage() const { return m_ftpPage; }
    CServerServiceDhcp* dhcpPage() const { return m_dhcpPage; }
    CServerDns* dnsPage() const { return m_dnsPage; }
    CHostPortPage* ifPage() const;

    void displayIfPage(Port::CPort* port) override;
    // A module change rebuilds the ports' rows; no port is current until one is chosen.
    void layoutInterfaceSection() override;

public slots:
    void displaySettingsPage();
    void displayHttpPage();
    void displayTftpPage();
    // No control shows the FTP page; the slot stands for whoever calls it.
    void displayFtpPage();
    void displayDHCPPage();
    void displayDNSPage();
    void gateChanged();
    // The DHCP page's fields, each when it loses the focus.
    void DhcpOn();
    void DhcpOff();
    void gateDhcpChanged();
    void dnsDhcpChanged();
    void validateIP1();
    void validateIP2();
    void validateIP3();
    void validateIP4();
    void dhcpIpChanged();
    void dhcpMaxUsersChanged();
    // The interface page's address and mask; false when the entry was refused.
    bool ipAddressChanged();
    bool subnetChanged();
    // The interface page's port settings, each at once.
    void changePortStatus();
    void changeBandwidth();
    void changeDuplex();
    void changeAutoNegotiateBandwidth();
    void changeAutoNegotiateDuplex();
    bool validMac();
    // A wireless port's security and network name, applied to the client's current profile.
    void wirelessWEPtoggled(bool on);
    void wirelessDisabletoggled(bool on);
    void keyEditlostfocus();
    void ssidEditlostfocus();

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 2; }
    int fixedRowCount() const override { return 8; }
    void refreshConfigTab() override;
    bool refreshesWhenRaised() const override { return true; }
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Dhcp::CDhcpServerProcess* dhcpServer() const;
    Dhcp::CDhcpPool* serverPool() const;
    void dhcpAddressChanged(bool gateway);
    void validateOctet(int index);
    bool startAddressComplete() const;
    // Sets the current port's address and mask; unset values when the entry was refused or emptied.
    void applyPortAddress(const CIpAddress& address, const CIpAddress& mask);
    bool refuseEntry(const QString& text);
    void fillSpeedAndDuplex();
    void setAutoNegotiation(bool on);
    Wireless::CWirelessClientProcess* wirelessClient() const;
    const Wireless::CProfile* currentProfile() const;
    void changeProfile(const std::function<void(Wireless::CProfile&)>& change);

    CServerGlobal* m_serverGlobal = nullptr;
    QPointer<CServerHttp> m_httpPage;
    QPointer<CServerTftp> m_tftpPage;
    QPointer<CServerFtp> m_ftpPage;
    QPointer<CServerServiceDhcp> m_dhcpPage;
    QPointer<CServerDns> m_dnsPage;
    QPointer<CHostPortPage> m_ifPage;
    bool m_inAddressCheck = false;
    bool m_swallowRelease = false;
};
