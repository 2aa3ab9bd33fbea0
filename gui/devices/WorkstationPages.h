#pragma once

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

class QAbstractButton;
class QButtonGroup;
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

// A box of buttons, framed with its title or bare, that numbers them 0, 1, ... in the order they are added and
// reports the number of the one clicked: the windows read 0 as DHCP and 1 as static.
class CPcButtonGroup : public QGroupBox
{
    Q_OBJECT
public:
    CPcButtonGroup(QWidget* parent, const char* name, bool framed);

    // Numbers the button with the next id; the radio buttons of one box exclude each other.
    void addButton(QAbstractButton* button);
    int selectedId() const;
    QButtonGroup* group() const { return m_group; }

signals:
    void clicked(int id);

private:
    QButtonGroup* m_group;
    int m_nextId = 0;
};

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
    CPcButtonGroup* grpGatewayDns;
    QVBoxLayout* layout5;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;
    QGridLayout* layout22;
    CWorkstationLineEdit* m_DNSServerEdit;
    CWorkstationLineEdit* m_gatewayEdit;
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
