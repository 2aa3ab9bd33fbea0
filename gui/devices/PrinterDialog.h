#pragma once

#include "gui/devices/FamilyDialogs.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

class CLostFocusLineEdit;
class CButtonGroupBox;
class CDisplayNameField;
class CHostPortPage;
class QButtonGroup;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
namespace Port {
class CHostPort;
}
namespace Wireless {
class CProfile;
}


// The form of the printer's Global settings page.
class CPrinterGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CPrinterGlobalSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CPrinterGlobalSettingsLayout;
    QHBoxLayout* layout20;
    QLabel* textLabel1_4;
    QFrame* line5;
    QHBoxLayout* layout11;
    QLabel* m_deviceTypeLabel;
    QLineEdit* m_hostNameEdit;
    QFrame* line6;
    CButtonGroupBox* grpGatewayDns;
    QVBoxLayout* layout5;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QGridLayout* layout11_2;
    CLostFocusLineEdit* m_DNSServerEdit;
    QLabel* m_hostNameLabel_2;
    CLostFocusLineEdit* m_gatewayEdit;
    QLabel* m_DNSServerLabel;

protected slots:
    virtual void languageChange();
};

// The printer's display name, gateway and DNS server; the printer window applies the gateway and DNS server.
class CPrinterGlobal : public CPrinterGlobalSettings
{
    Q_OBJECT
public:
    CPrinterGlobal(Device::CDevice* device, QWidget* parent, const char* name);

public slots:
    // Applies the display name as every device's Global page does (CDisplayNameField).
    void hostNameChanged();

signals:
    void nameChanged(Device::CDevice* device);

private:
    Device::CDevice* m_device; // not owned
    CDisplayNameField* m_nameField; // a child of the page
};

// A printer's window: Physical and Config, with the Global page and one page per port. Every entry applies
// when its field is left; a click or Tab that would leave a refused address field is held back.
class CPrinterDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    CPrinterDialog(Device::CDevice* device, QWidget* parent);
    ~CPrinterDialog() override;

    CPrinterGlobal* printerGlobalPage() const { return m_printerGlobal; }
    CHostPortPage* interfacePage() const;

    void displayIfPage(Port::CPort* port) override;
    void layoutInterfaceSection() override;

public slots:
    void displaySettingsPage();
    void changeAutoNegotiateBandwidth();
    void changePortStatus();
    void changeBandwidth();
    void changeDuplex();
    void changeAutoNegotiateDuplex();
    void fastEthPageDHCPtoggled(bool on);
    void fastEthPageStatictoggled(bool on);
    void globalPageStatictoggled(bool on);
    void globalPageDHCPtoggled(bool on);
    void wirelessPageStatictoggled(bool on);
    void wirelessPageDHCPtoggled(bool on);
    void getGlobalIp(int id);
    void getFastEthIp(int id);
    void getWirelessIp(int id);
    void wirelessWEPtoggled(bool on);
    void wirelessDisabletoggled(bool on);
    void keyEditlostfocus();
    void ssidEditlostfocus();
    // Each true when the entry was accepted.
    bool ipAddressChanged();
    bool subnetChanged();
    bool gateChanged();
    bool dnsChanged();
    bool validMac();
    void powerStateChanged(bool on) override;

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 1; }
    int fixedRowCount() const override { return 3; }
    void refreshConfigTab() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class EPage { eNone, eFastEthernet, eWireless, eModem, eOther };
    EPage pageKind() const;
    // The Global page again from the printer: DHCP or Static by the current port, the gateway and DNS server.
    void refreshGlobalPage();
    void clearEvents();
    Port::CHostPort* firstHostPort() const;
    bool firstPortWireless() const;
    void requestDhcp(QWidget* page);
    void useStaticIp(QWidget* page);
    void showDhcpResult();
    void fillDhcpFields(CHostPortPage* page, Port::CHostPort* port);
    // The address and mask fields' check; `mask` tells which field was left.
    bool addressEntry(bool mask);
    void setAutoNegotiation(bool on);
    void fillSpeedAndDuplex();
    // The wireless client's current profile is looked up at each use: making another current deletes it.
    void changeProfile(const std::function<void(Wireless::CProfile&)>& change, bool reapply);
    bool applyGlobalAddress(bool gateway);

    CPrinterGlobal* m_printerGlobal = nullptr;
    QPointer<CHostPortPage> m_ifPage;
    QPointer<QWidget> m_dhcpRequestPage;
    bool m_inCheck = false;
    bool m_swallowRelease = false;
};
