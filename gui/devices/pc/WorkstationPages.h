#pragma once

#include "gui/devices/frame/HostPortPages.h"
#include "gui/forms/ButtonGroupBox.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

class CDisplayNameField;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
}

// The form of the PC's Global settings page.
class CWorkstationGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    explicit CWorkstationGlobalSettings(
        QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CWorkstationGlobalSettingsLayout;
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
    QGridLayout* layout22;
    CLostFocusLineEdit* m_DNSServerEdit;
    CLostFocusLineEdit* m_gatewayEdit;
    QLabel* m_GatewayLabel;
    QLabel* m_DNSServerLabel;

protected slots:
    virtual void languageChange();
};

// The PC's display name, gateway and DNS server. The PC window applies the gateway and DNS entries.
class CWorkstationGlobal : public CWorkstationGlobalSettings
{
    Q_OBJECT
public:
    CWorkstationGlobal(Device::CDevice* device, QWidget* parent, const char* name);

    // The three boxes again from the engine.
    void refresh();

public slots:
    // Applies the display name as every device's Global page does (CDisplayNameField).
    void hostNameChanged();

signals:
    void nameChanged(Device::CDevice* device);

private:
    Device::CDevice* m_device; // not owned
    CDisplayNameField* m_nameField; // a child of the page
};

// The form of a PC's copper Fast Ethernet port: status, bandwidth, duplex, MAC address and IP configuration.
class CPcFastEth : public QWidget
{
    Q_OBJECT
public:
    explicit CPcFastEth(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CPcFastEthLayout;
    QLabel* m_widgetHeading;
    QFrame* m_line1;
    QHBoxLayout* m_portStatusLayout;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* m_line2;
    QHBoxLayout* m_bandwidthLayout;
    QLabel* m_bandwidthLabel;
    QCheckBox* m_bandwidthCheckBox;
    CButtonGroupBox* m_bandwidthButtonGroup;
    QHBoxLayout* m_bandwidthButtonGroupLayout_2;
    QRadioButton* m_ethRadio;
    QRadioButton* m_fastEthRadio;
    QFrame* m_line3;
    QHBoxLayout* m_duplexLayout;
    QLabel* m_duplexLabel;
    QCheckBox* m_duplexCheckBox;
    CButtonGroupBox* m_duplexButtonGroup;
    QHBoxLayout* m_duplexButtonGroupLayout_2;
    QRadioButton* m_fullDuplexRadio;
    QRadioButton* m_halfDuplexRadio;
    QFrame* m_line4;
    QHBoxLayout* m_macLayout;
    QLabel* m_macAddrLabel;
    CLostFocusLineEdit* m_macAddrEdit;
    CButtonGroupBox* grpIPSettings;
    QGridLayout* layout17;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QGridLayout* layout31;
    QLabel* m_subnetLabel;
    QLabel* m_ipAddrLabel;
    CLostFocusLineEdit* m_ipAddrEdit;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    virtual void languageChange();
};

// The form of a PC's wireless port: status, the card's bandwidth (shown only), MAC address, SSID, security
// and IP configuration.
class CWirelessIp : public QWidget
{
    Q_OBJECT
public:
    explicit CWirelessIp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CWirelessIpLayout;
    QLabel* m_widgetHeading;
    QFrame* line4;
    QHBoxLayout* layout2;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QGridLayout* layout9;
    QRadioButton* m_bandwidthRadio11;
    QLabel* m_bandwidthLabel;
    QRadioButton* m_bandwidthRadio270;
    QRadioButton* m_bandwidthRadio54;
    QHBoxLayout* layout97;
    QLabel* m_macAddrLabel;
    CLostFocusLineEdit* m_macAddrEdit;
    QHBoxLayout* m_networkLayout;
    QLabel* m_SSIDLabel;
    CLostFocusLineEdit* m_SSIDEdit;
    CButtonGroupBox* buttonGroup1;
    QRadioButton* radioDisabled;
    QRadioButton* radioWEP;
    QHBoxLayout* layout15;
    QLabel* m_KeyLabel;
    CLostFocusLineEdit* m_KeyEdit;
    CButtonGroupBox* grpIPSettings;
    QGridLayout* layout17;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QHBoxLayout* layout98;
    QLabel* m_ipAddrLabel;
    CLostFocusLineEdit* m_ipAddrEdit;
    QHBoxLayout* layout99_2;
    QLabel* m_subnetLabel;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    virtual void languageChange();
};

// The form of a PC's modem port: status, the fixed bandwidth and duplex (shown only), address and mask.
class CPotsIp : public QWidget
{
    Q_OBJECT
public:
    explicit CPotsIp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CPotsIpLayout;
    QLabel* m_widgetHeading;
    QFrame* line4;
    QHBoxLayout* layout2;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line3;
    QHBoxLayout* layout99;
    QLabel* m_bandwidthLabel;
    QRadioButton* m_bandwidthRadio;
    QFrame* line2;
    QHBoxLayout* layout100;
    QLabel* m_duplexLabel;
    QRadioButton* m_duplexRadio;
    QFrame* line2_2;
    QHBoxLayout* layout98;
    QLabel* m_ipAddrLabel;
    CLostFocusLineEdit* m_ipAddrEdit;
    QHBoxLayout* layout99_2;
    QLabel* m_subnetLabel;
    CLostFocusLineEdit* m_subnetEdit;

protected slots:
    virtual void languageChange();
};

// What the PC window keeps of the interface page it shows: the port, and the page's widgets by their roles
// (null where the page has none, as a modem has no MAC address). It lives as a child of the page, the
// designed form of the port's kind.
class CPcInterfacePage : public QObject, public SHostFormWidgets
{
    Q_OBJECT
public:
    CPcInterfacePage(QWidget* form, Port::CPort* port);

    // The binding of a page, or null for any other widget.
    static CPcInterfacePage* of(QObject* form);

    QWidget* form() const { return m_form; }
    Port::CPort* port() const { return m_port; }
    // Every control again from the port.
    void refresh();
    // The speed and duplex choices follow the port (greyed while negotiated).
    void refreshSpeedAndDuplex();

private:
    QWidget* m_form; // the parent
    Port::CPort* m_port; // not owned; the page goes with the port's module (the window rebuilds it)
};
