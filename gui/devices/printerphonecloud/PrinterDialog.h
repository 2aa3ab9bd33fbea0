#pragma once

#include "gui/devices/frame/FamilyDialogs.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>

class CIpAddress;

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

// The frame the printer and IP phone windows share: one page per port beside the Global page, the port
// controls, and the address entries that apply when their field is left, a click or Tab that would leave a
// refused address field being held back.
class CHostFamilyDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    ~CHostFamilyDialog() override;

    CHostPortPage* interfacePage() const;

public slots:
    void changeAutoNegotiateBandwidth();
    void changePortStatus();
    void changeBandwidth();
    void changeDuplex();
    void changeAutoNegotiateDuplex();
    // Each true when the entry was accepted.
    bool ipAddressChanged();
    bool subnetChanged();
    virtual bool gateChanged() = 0;
    // The MAC field left: a refusal puts the port's address back.
    bool validMac();
    // The same check for callers that want the field emptied on a refusal.
    bool macChanged();
    void powerStateChanged(bool on) override;

protected:
    enum class EPage { eNone, eFastEthernet, eWireless, eModem, eOther };

    CHostFamilyDialog(Device::CDevice* device, QWidget* parent);
    EPage ifPageKind() const;
    void clearEvents();
    // The port's page, its port controls and MAC field connected; null for a kind without a page.
    CHostPortPage* makeIfPage(Port::CPort* port);
    // The address and mask fields' check; `mask` tells which field was left.
    bool addressEntry(bool mask);
    void setAutoNegotiation(bool on);
    void fillSpeedAndDuplex();
    // The Global page's gateway field, which the filter watches.
    virtual QLineEdit* gatewayField() const = 0;
    // Whether the Fast Ethernet and wireless pages send a refused address back into its field.
    virtual bool guardsAddressFields() const = 0;
    // The port that holds the address the page's fields show.
    virtual Port::CHostPort* addressPort() const;
    virtual void addressApplied(EPage, const CIpAddress&, const CIpAddress&) { }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Marks a check in progress, so that the field's own loss of focus does not check again while a message
    // box or a focus move runs.
    struct CCheckScope {
        explicit CCheckScope(bool& flag)
            : m_flag(flag)
            , m_was(flag)
        {
            flag = true;
        }
        ~CCheckScope() { m_flag = m_was; }
        bool& m_flag;
        bool m_was;
    };

    QPointer<CHostPortPage> m_ifPage;
    bool m_inCheck = false;
    bool m_swallowRelease = false;
};

// A printer's window: Physical and Config, with the Global page and one page per port. Every entry applies
// when its field is left.
class CPrinterDialog : public CHostFamilyDialog
{
    Q_OBJECT
public:
    CPrinterDialog(Device::CDevice* device, QWidget* parent);

    CPrinterGlobal* printerGlobalPage() const { return m_printerGlobal; }

    void displayIfPage(Port::CPort* port) override;
    void layoutInterfaceSection() override;

public slots:
    void displaySettingsPage();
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
    bool gateChanged() override;
    bool dnsChanged();

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 1; }
    int fixedRowCount() const override { return 3; }
    void refreshConfigTab() override;
    bool refreshesWhenRaised() const override { return true; }
    QLineEdit* gatewayField() const override;
    bool guardsAddressFields() const override { return true; }
    void addressApplied(EPage kind, const CIpAddress& address, const CIpAddress& mask) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The Global page again from the printer: DHCP or Static by the current port, the gateway and DNS server.
    void refreshGlobalPage();
    // The gateway and DNS boxes from the printer, the address mode left as it is.
    void showGlobalValues();
    Port::CHostPort* firstHostPort() const;
    bool firstPortWireless() const;
    void requestDhcp(QWidget* page);
    void useStaticIp(QWidget* page);
    void showDhcpResult();
    // The page's address fields, or its gateway and DNS server, as the printer has them now, unset as empty.
    void showAddressing(QWidget* page);
    // Both pages' DHCP or Static choice checked without a request, their fields greyed for DHCP and filled.
    void showChoice(bool dhcp);
    // The wireless client's current profile is looked up at each use: making another current deletes it.
    void changeProfile(const std::function<void(Wireless::CProfile&)>& change, bool reapply);
    bool applyGlobalAddress(bool gateway);

    CPrinterGlobal* m_printerGlobal = nullptr;
    QPointer<QWidget> m_dhcpRequestPage;
};
