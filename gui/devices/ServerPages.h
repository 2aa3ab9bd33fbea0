#pragma once

#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/ServerGlobalSettings.h"
#include "gui/forms/ServerServiceDns.h"
#include "gui/forms/ServerServiceHttp.h"
#include "gui/forms/ServerServiceTftp.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include <cstdint>

class CDisplayNameField;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;

namespace Device {
class CServer;
}
namespace Port {
class CPort;
}
namespace Wireless {
class CProfile;
}

// The server's Global settings: its display name and default gateway.
class CServerGlobal : public CServerGlobalSettings
{
    Q_OBJECT
public:
    CServerGlobal(Device::CServer* server, QWidget* parent, const char* name);
    // Shows the server's gateway as it is now.
    void refreshGateway();

public slots:
    // Applies the display name as every device's Global page does (CDisplayNameField).
    void hostnameChanged();

private:
    Device::CServer* m_device;
    CDisplayNameField* m_nameField; // a child of the page
};

// The HTTP page: the web service's switch and the text of "index.html", written at every keystroke.
class CServerHttp : public CServerServiceHttp
{
    Q_OBJECT
public:
    CServerHttp(Device::CServer* server, QWidget* parent, const char* name);

public slots:
    void httpOn();
    void httpOff();
    void pageContentChanged();

private:
    Device::CServer* m_device;
};

// The TFTP page: the service's switch and the files of "tftp:".
class CServerTftp : public CServerServiceTftp
{
    Q_OBJECT
public:
    CServerTftp(Device::CServer* server, QWidget* parent, const char* name);

public slots:
    void TftpOn();
    void TftpOff();

private:
    Device::CServer* m_device;
};

// The DHCP form; the window's slots act on it.
class CServerServiceDhcp : public QWidget
{
    Q_OBJECT
public:
    explicit CServerServiceDhcp(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QVBoxLayout* CServerServiceDhcpLayout;
    QGridLayout* layout12;
    QLabel* textLabel5;
    QFrame* line7_2;
    QGridLayout* layout3;
    QRadioButton* m_DhcpOn;
    QLabel* textLabel6;
    QRadioButton* m_DhcpOff;
    QFrame* line7_2_2;
    QGridLayout* layout1;
    CLostFocusLineEdit* m_DNSEdit;
    CLostFocusLineEdit* m_gatewayEdit;
    QLabel* m_DnsServer;
    QLabel* textLabel7;
    QGridLayout* layout10;
    QLabel* textLabel2_2;
    CLostFocusLineEdit* m_editStartIPTwo;
    QLabel* textLabel2_3;
    QLabel* textLabel2;
    CLostFocusLineEdit* m_editStartIPOne;
    QLabel* lblStartIP;
    CLostFocusLineEdit* m_editStartIPThree;
    CLostFocusLineEdit* m_editStartIPFour;
    QGridLayout* layout11;
    CLostFocusLineEdit* m_editMaxUsers;
    QLabel* lblMaxUsers;

protected slots:
    virtual void languageChange();
};

// The DNS page: the service's switch and its name records.
class CServerDns : public CServerServiceDns
{
    Q_OBJECT
public:
    CServerDns(Device::CServer* server, QWidget* parent, const char* name);

public slots:
    void addDns();
    void removeDns();
    void dnsOn();
    void dnsOff();

private:
    void refill();

    Device::CServer* m_device;
};

// A port's page: its status, speed, duplex and MAC address, and its address and mask, applied when the user
// leaves the field. Which controls it has follows the port's type.
class CServerIfPage : public QWidget
{
    Q_OBJECT
public:
    CServerIfPage(int portType, QWidget* parent, const char* name);

    int portType() const { return m_portType; }
    // The copper pages, whose speed and duplex the user chooses.
    bool isCopper() const { return m_ethRadio != nullptr; }
    bool isWireless() const { return m_SSIDEdit != nullptr; }
    QList<QRadioButton*> speedRadios() const;

    // The page's controls from the port, as every window that shows the page fills them: heading, status,
    // speed and duplex, MAC address, the profile's network name and security (wireless, when given) and the
    // address. The IP mode is the window's. Called with the engine lock held.
    void fill(Port::CPort* port, const Wireless::CProfile* profile);
    // The speed and duplex choices from the port, greyed while negotiated (engine lock held).
    void fillSpeedAndDuplex(Port::CPort* port);
    // The speed chosen on a copper page in kbit/s; 0 where the page offers no choice.
    std::uint32_t chosenBandwidth() const;
    // The two Auto boxes show the one switch; the radios grey with it and, switched off, follow the port
    // again (engine lock held).
    void showAutoNegotiation(Port::CPort* port, bool on);
    // The port controls to the window's slots of the same names. The address fields and the wireless
    // security are the window's own to connect.
    template <class TWindow> void connectPortControls(TWindow* window);

    QLabel* m_widgetHeading;
    QCheckBox* m_portStatusCheckBox;
    QCheckBox* m_bandwidthCheckBox = nullptr;
    QRadioButton* m_ethRadio = nullptr;
    QRadioButton* m_fastEthRadio = nullptr;
    QRadioButton* m_gigEthRadio = nullptr;
    QCheckBox* m_duplexCheckBox = nullptr;
    QRadioButton* m_fullDuplexRadio = nullptr;
    QRadioButton* m_halfDuplexRadio = nullptr;
    QRadioButton* m_bandwidthRadio = nullptr;
    QRadioButton* m_duplexRadio = nullptr;
    CLostFocusLineEdit* m_macAddrEdit = nullptr;
    // Wireless ports: the speeds, the network name and the security.
    QRadioButton* m_bandwidthRadio11 = nullptr;
    QRadioButton* m_bandwidthRadio54 = nullptr;
    QRadioButton* m_bandwidthRadio270 = nullptr;
    CLostFocusLineEdit* m_SSIDEdit = nullptr;
    QRadioButton* radioDisabled = nullptr;
    QRadioButton* radioWEP = nullptr;
    CLostFocusLineEdit* m_KeyEdit = nullptr;
    // A server's address is static: both choices are shown unchecked and greyed.
    QRadioButton* radioDHCP = nullptr;
    QRadioButton* radioStatic = nullptr;
    CLostFocusLineEdit* m_ipAddrEdit;
    CLostFocusLineEdit* m_subnetEdit;

private:
    int m_portType;
};

template <class TWindow> void CServerIfPage::connectPortControls(TWindow* window)
{
    connect(m_portStatusCheckBox, &QCheckBox::clicked, window, &TWindow::changePortStatus);
    if (isCopper()) {
        for (QRadioButton* radio : speedRadios())
            connect(radio, &QRadioButton::clicked, window, &TWindow::changeBandwidth);
        connect(m_fullDuplexRadio, &QRadioButton::clicked, window, &TWindow::changeDuplex);
        connect(m_halfDuplexRadio, &QRadioButton::clicked, window, &TWindow::changeDuplex);
        connect(m_bandwidthCheckBox, &QCheckBox::clicked, window, &TWindow::changeAutoNegotiateBandwidth);
        connect(m_duplexCheckBox, &QCheckBox::clicked, window, &TWindow::changeAutoNegotiateDuplex);
    }
    if (m_macAddrEdit)
        connect(m_macAddrEdit, &CLostFocusLineEdit::lostFocus, window, &TWindow::validMac);
}
