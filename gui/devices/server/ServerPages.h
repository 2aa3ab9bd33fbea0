#pragma once

#include "gui/forms/LostFocusLineEdit.h"
#include "gui/forms/ServerGlobalSettings.h"
#include "gui/forms/ServerServiceDns.h"
#include "gui/forms/ServerServiceFtp.h"
#include "gui/forms/ServerServiceHttp.h"
#include "gui/forms/ServerServiceTftp.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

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

// The FTP page. No control of the window shows it. The server has no FTP service, so its two settings act
// on the web service: an accepted port becomes its listen port until it next starts, and the box flips it.
class CServerFtp : public CServerServiceFtp
{
    Q_OBJECT
public:
    CServerFtp(Device::CServer* server, QWidget* parent, const char* name);
    // The port the text gives (1 to 65535, at most five characters, leading digits read), else 0.
    static int acceptedPort(const QString& text);

public slots:
    void portChanged();
    void statusChanged();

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
