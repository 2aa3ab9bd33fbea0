#pragma once

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
}

// A line edit that says when it loses the keyboard focus, the moment the PC's pages apply what was typed.
class CWorkstationLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    CWorkstationLineEdit(QWidget* parent, const char* name);

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// The form of the PC's Global settings page.
class CWorkstationGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    CWorkstationGlobalSettings(QWidget* parent, const char* name);

    QLabel* textLabel1_4;
    QLabel* m_deviceTypeLabel;
    QLineEdit* m_hostNameEdit;
    QGroupBox* m_gatewayBox;
    QButtonGroup* grpGatewayDns;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QLabel* m_GatewayLabel;
    CWorkstationLineEdit* m_gatewayEdit;
    QLabel* m_DNSServerLabel;
    CWorkstationLineEdit* m_DNSServerEdit;

public slots:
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
    void hostNameChanged();

signals:
    void nameChanged(Device::CDevice* device);

protected:
    // In an activity a click in the name field warns that renaming may change the score.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Device::CDevice* m_device; // not owned
};

// The interface page of a PC's Fast Ethernet or wireless port: its address and mask, statically or by DHCP.
// The class name tells the kinds apart, as the window and the DHCP result handling need.
class CPcInterfacePage : public QWidget
{
    Q_OBJECT
public:
    CPcInterfacePage(Port::CPort* port, QWidget* parent, const char* name);

    Port::CPort* port() const { return m_port; }
    // Every control again from the port.
    void refresh();
    // The speed and duplex choices follow the port (greyed while negotiated).
    void refreshSpeedAndDuplex();

    QLabel* m_widgetHeading;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QGroupBox* m_bandwidthBox;
    QCheckBox* m_bandwidthCheckBox;
    QRadioButton* m_ethRadio;
    QRadioButton* m_fastEthRadio;
    QGroupBox* m_duplexBox;
    QCheckBox* m_duplexCheckBox;
    QRadioButton* m_fullDuplexRadio;
    QRadioButton* m_halfDuplexRadio;
    QLabel* m_macLabel;
    CWorkstationLineEdit* m_macAddrEdit;
    QGroupBox* m_ipBox;
    QButtonGroup* grpIPSettings;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QLabel* m_ipAddrLabel;
    CWorkstationLineEdit* m_ipAddrEdit;
    QLabel* m_subnetLabel;
    CWorkstationLineEdit* m_subnetEdit;
    // Wireless ports only (null otherwise): the network's name and its security.
    CWorkstationLineEdit* m_SSIDEdit = nullptr;
    QRadioButton* radioDisabled = nullptr;
    QRadioButton* radioWEP = nullptr;
    CWorkstationLineEdit* m_KeyEdit = nullptr;

private:
    Port::CPort* m_port; // not owned; the page goes with the port's module (the window rebuilds it)
};

class CPcFastEth : public CPcInterfacePage
{
    Q_OBJECT
public:
    using CPcInterfacePage::CPcInterfacePage;
};

class CWirelessIp : public CPcInterfacePage
{
    Q_OBJECT
public:
    using CPcInterfacePage::CPcInterfacePage;
};

// Any other port of a PC (a modem): its name and status.
class CPotsIp : public CPcInterfacePage
{
    Q_OBJECT
public:
    using CPcInterfacePage::CPcInterfacePage;
};
