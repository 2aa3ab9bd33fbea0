#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <array>

class CLostFocusLineEdit;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSignalMapper;
class QTextBrowser;
namespace Device {
class CDevice;
}
namespace Port {
class CPort;
}

// The home router's Setup > Basic Setup web page: the form, every widget at its fixed place in the automatic
// (DHCP) arrangement, where the DHCP block covers the static Internet rows.
class CBaseSetup : public QWidget
{
    Q_OBJECT
public:
    CBaseSetup(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    // The four boxes of one address, left to right.
    using Group = std::array<CLostFocusLineEdit*, 4>;

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* textLabel4;
    QLabel* label1_2_3;
    QLabel* label1_2;
    QLabel* label2;
    QLabel* textLabel1;
    QLabel* label2_2;
    QLabel* textLabel2;
    QFrame* line3_2_2_2;
    QLabel* textLabel5;
    QComboBox* comboConnectionType;
    Group m_editStaticIP;
    Group m_editStaticMask;
    Group m_editGateway;
    Group m_editDNS1;
    Group m_editDNS2;
    Group m_editDNS3;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QLabel* labelStaticIP;
    QLabel* labelStaticMask;
    QLabel* labelStaticGateway;
    QLabel* labelStaticIPDNS1;
    QLabel* labelStaticIPDNS2;
    QLabel* labelStaticIPDNS3;
    QFrame* frameDHCP;
    QFrame* line3;
    QLabel* labelHostName;
    CLostFocusLineEdit* m_editHostName;
    QLabel* labelDomainName;
    CLostFocusLineEdit* m_editDomainName;
    QLabel* labelMTU;
    QComboBox* comboMTU;
    QLabel* labelSize;
    CLostFocusLineEdit* m_editSize;
    QFrame* line3_2;
    QLabel* labelIP;
    Group m_editIP;
    QLabel* labelMask;
    QComboBox* comboMask;
    QFrame* line3_2_2;
    QLabel* labelDHCP;
    QGroupBox* grpBtnRadioDHCP;
    QRadioButton* radioDHCPEnable;
    QRadioButton* radioDHCPDisable;
    QPushButton* btnDHCPReservation;
    QLabel* labelStartIP;
    QLabel* labelfirstIP;
    CLostFocusLineEdit* m_editStartIP;
    QLabel* labelMaxUsers;
    CLostFocusLineEdit* m_editMaxUsers;
    QLabel* labelIPRange;
    QLabel* lblIPRange;
    QLabel* lblStartIpRange;
    QLabel* textLabel2_3;
    QLabel* lblEndIpRange;
    QLabel* labelLeaseTime;
    CLostFocusLineEdit* m_editLeaseTime;
    QLabel* labelUnits;
    QLabel* labelStaticDNS1;
    QLabel* labelStaticDNS2;
    QLabel* labelStaticDNS3;
    QLabel* labelWNS;
    Group m_editStaticDNS1;
    Group m_editStaticDNS2;
    Group m_editStaticDNS3; // the last box is named m_editStaticDNS4Four
    Group m_editWINS;
    QLabel* textLabel6;
    QTextBrowser* m_txtHelp;

public slots:
    virtual void slotConnectionType(const QString& text);
    virtual void slotLinkClicked(const QString& link);

protected slots:
    virtual void languageChange();

private:
    Group makeGroup(QWidget* parent, const char* stem, const std::array<int, 4>& xs, int y, const char* fourth = nullptr);
};

// The Basic Setup page: loads the Internet connection, the LAN address and the DHCP server with its pool
// "zantrixPool" from the home router, checks what is typed and applies it all at once on Save.
class CZanTrixBasicSetup : public CBaseSetup
{
    Q_OBJECT
public:
    CZanTrixBasicSetup(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);

    void setDevice(Device::CDevice* device);
    void refresh();
    QString getRouterIpPrefix() const { return m_routerIpPrefix; }
    bool isDhcpArrangement() const { return m_isDhcp; }

    virtual bool checkPortAddress(QString address, QString mask, Port::CPort* port);
    virtual bool isAddressAllowed(QString address, QString mask, Port::CPort* port);
    virtual bool checkIpOverlap(QString address, QString mask, Port::CPort* port);

    // The group's four texts joined with ".".
    static QString groupText(const Group& group);

public slots:
    void slotConnectionType(const QString& text) override;
    void saveChanges();
    void cancelChanges();
    // The Internet address, the Internet mask and the LAN address checked against their ports as the last box
    // of each is left; the port check tells the user and the entry waits for Save.
    void ipLostFocus();
    void subnetLostFocus();
    void ipHostLostFocus();
    bool gateChanged();
    void validateUsers();
    void validateStartIP();
    bool validateIPOctet(int index);

signals:
    void updateRouterIp(QString& prefix);
    void updateStatus();

private:
    CLostFocusLineEdit* octetBox(int index) const;
    static bool isComplete(const Group& group);
    Port::CPort* portNamed(const char* name) const;
    void showPrefix();
    void showRangeEnd();

    Device::CDevice* m_device;
    QWidget* m_window;
    bool m_isDhcp = true;
    QString m_routerIpPrefix;
    QSignalMapper* m_octetMapper;
};
