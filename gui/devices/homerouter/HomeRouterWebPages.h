/*
 * Declares eight pages of the router's web interface, each split in two. A CBase form holds the
 * widgets as public members and a virtual languageChange(); the class derived from it adds the
 * router and window pointers and the work on them. Pages with settings to store pair refresh(),
 * saveChanges() and cancelChanges(), while the status pages offer refresh() and an updateInfo()
 * slot that calls it. The three status forms share one more base, CBaseStatusForm.
 */
#pragma once

#include <QtWidgets/QWidget>

#include <array>

// Pointers are all the classes below hold of these types, so the declarations are enough here.
// Code that calls into a widget through a page's public members must include that widget's header
// itself.
class CLostFocusLineEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;
namespace Device {
class CDevice;
}
namespace Wireless {
class CWirelessServerProcess;
}

// The forms and pages of the home router's web interface besides Basic Setup and port forwarding. Each page
// takes (hosting window or null, router or null, parent, name), keeps both pointers without owning them and
// reads the router again whenever the frame shows it.

// --- Wireless > Basic Wireless Settings ------------------------------------------------------------------

class CBaseWirelessSettings : public QWidget
{
    Q_OBJECT
public:
    // The widget pointers below have no initial value, so the constructor has to set every one of
    // them. A virtual call made from it, such as languageChange(), runs this class's version even
    // when a derived page is being built.
    CBaseWirelessSettings(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* textLabel4;
    QLabel* labelMode;
    QComboBox* comboMode;
    QLabel* labelSSID;
    CLostFocusLineEdit* m_editSSID;
    QLabel* labelBand;
    QComboBox* comboBand;
    QLabel* labelWidechannel;
    QComboBox* comboWChannel;
    QLabel* labelSChannel;
    QComboBox* comboSChannel;
    QLabel* labelSSIDBroadcast;
    QGroupBox* grpBtnSSIDBroadcast;
    QRadioButton* radioBroadcastEnabled;
    QRadioButton* radioBroadcastDisabled;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QLabel* textLabel5;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

protected slots:
    virtual void languageChange();
};

// Adds the router to the form. The widgets are inherited as public members, so a host can reach
// btnSave and btnCancel and connect them to itself.
class CWirelessSettings : public CBaseWirelessSettings
{
    Q_OBJECT
public:
    CWirelessSettings(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    // The page holds a server pointer beside the device pointer, and the two have to change
    // together: a server kept from the previous router would let the page show one router and
    // change another. Null is a valid device.
    void setDevice(Device::CDevice* device);
    void refresh();

public slots:
    // Public slots, so a host that takes over the Save and Cancel buttons can still run the page's
    // own save or cancel when it chooses.
    void saveChanges();
    void cancelChanges();

signals:
    // Carries no values: whoever listens has to read the router for itself, as the status pages do
    // in updateInfo().
    void updateStatus();

private:
    // A plain pointer that is not cleared when the router is destroyed. The page must be given
    // another router, or null, before that happens.
    Device::CDevice* m_device;
    QWidget* m_window;
    // Starts as null, unlike the two pointers above, which rely on the constructor. A page without
    // a router has no server process either, so test it before use.
    Wireless::CWirelessServerProcess* m_server = nullptr;
};

// --- Wireless > Wireless Security ------------------------------------------------------------------------

class CBaseWirelessSecurity : public QWidget
{
    Q_OBJECT
public:
    CBaseWirelessSecurity(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* textLabel4;
    QLabel* labelMode;
    QComboBox* comboMode;
    QFrame* line1;
    // Widgets that are children of this frame appear and disappear with it, so one call on the
    // frame switches them together.
    QFrame* frameWEP;
    QLabel* labelEncryption;
    QComboBox* comboEncryption;
    QLabel* labelPass;
    CLostFocusLineEdit* m_editPass;
    QPushButton* m_btnGenerate;
    QLabel* labelKey1;
    CLostFocusLineEdit* m_editKey1;
    QLabel* labelKey2;
    CLostFocusLineEdit* m_editKey2;
    QLabel* labelKey3;
    CLostFocusLineEdit* m_editKey3;
    QLabel* labelKey4;
    CLostFocusLineEdit* m_editKey4;
    QLabel* labelTxKey;
    QComboBox* comboKey;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QLabel* textLabel5;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

public slots:
    // Virtual, so a connection made in the base form reaches the override in CWirelessSecurity
    // once the page is complete. It receives a text and not an index, so any comparison with it
    // depends on the exact wording passed in.
    virtual void slotShowWEP(const QString& text);

protected slots:
    virtual void languageChange();
};

// Follows the pattern of CWirelessSettings, with its own server pointer that must match the
// router, and also replaces the form's slotShowWEP().
class CWirelessSecurity : public CBaseWirelessSecurity
{
    Q_OBJECT
public:
    CWirelessSecurity(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    void setDevice(Device::CDevice* device);
    void refresh();

public slots:
    void saveChanges();
    void cancelChanges();
    void slotShowWEP(const QString& text) override;

signals:
    void updateStatus();

private:
    Device::CDevice* m_device;
    QWidget* m_window;
    Wireless::CWirelessServerProcess* m_server = nullptr;
};

// --- Wireless > Wireless MAC Filter ----------------------------------------------------------------------

class CBaseWirelessMACFilter : public QWidget
{
    Q_OBJECT
public:
    CBaseWirelessMACFilter(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* label2;
    QLabel* label2_2;
    QLabel* textLabel4;
    QGroupBox* buttonGroup2;
    QRadioButton* radioEnable;
    QRadioButton* radioDisabled;
    QFrame* line3;
    QGroupBox* buttonGroup2_2_2;
    QRadioButton* radioPrevent;
    QRadioButton* radioPermit;
    QPushButton* btn_WirelessClientList;
    // Two arrays of the same size, labels and boxes, with indexes 0 to 49. Neither has initial
    // values, so the constructor must fill all 50 places in both, and operator[] does not check
    // the index.
    std::array<QLabel*, 50> txtMAC;
    std::array<QLineEdit*, 50> m_lineEdit;
    QLabel* textLabel5;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

protected slots:
    virtual void languageChange();
};

// The router filters no MAC address, so the page offers its controls disabled: nothing typed here could act.
class CWirelessMACFilter : public CBaseWirelessMACFilter
{
    Q_OBJECT
public:
    CWirelessMACFilter(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    // Storing the pointer is enough here, as the page has no refresh() and shows no router state
    // that a change of router would make stale.
    void setDevice(Device::CDevice* device) { m_device = device; }

private:
    Device::CDevice* m_device;
    QWidget* m_window;
};

// --- Administration > Management -------------------------------------------------------------------------

class CBaseAdminManagement : public QWidget
{
    Q_OBJECT
public:
    CBaseAdminManagement(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* textLabel1;
    QLabel* label2;
    QLabel* label2_2;
    QLabel* textLabel2;
    QLabel* textLabel2_3;
    QLabel* textLabel4;
    QLabel* labelpasswd;
    CLostFocusLineEdit* m_editPasswd;
    QLabel* labelConfirm;
    CLostFocusLineEdit* m_editConfirmPasswd;
    QLabel* labelWebAccess;
    // Qt makes radio buttons with the same parent exclude each other. Each pair therefore needs
    // its own group box as parent: placed directly on the panel, the pairs would act as one group
    // in which a single button could be on. The two check boxes are independent and may both be
    // ticked.
    QGroupBox* grpBtnWebAccess;
    QCheckBox* chkHTTP;
    QCheckBox* chkHTTPS;
    QLabel* labelWirelessAccess;
    QGroupBox* grpBtnWirelessAccess;
    QRadioButton* radioWirelessAccessEnabled;
    QRadioButton* radioWirelessAccessDisabled;
    QLabel* labelRemoteMgmt;
    QGroupBox* grpBtnRemoteMgmt;
    QRadioButton* radioRemoteMgmtEnabled;
    QRadioButton* radioRemoteMgmtDisabled;
    QLabel* labelRemoteWebAccess;
    QGroupBox* grpBtnRemoteWebAccess;
    QRadioButton* radioRemoteHTTP;
    QRadioButton* radioRemoteHTTPS;
    QLabel* labelUpgrade;
    QGroupBox* grpBtnRemoteUpgrade;
    QRadioButton* radioRemoteUpgradeEnabled;
    QRadioButton* radioRemoteUpgradeDisabled;
    QLabel* labelRemoteIP;
    QGroupBox* grpBtnRemoteIP;
    QRadioButton* radioAnyIP;
    QRadioButton* radioIP;
    CLostFocusLineEdit* m_editIPOne;
    CLostFocusLineEdit* m_editIPTwo;
    CLostFocusLineEdit* m_editIPThree;
    CLostFocusLineEdit* m_editIPFour;
    CLostFocusLineEdit* m_editIPFourTo;
    QLabel* textLabel2_2_3;
    QLabel* textLabel2_2_2_3;
    QLabel* textLabel2_2_2_2_2;
    QLabel* textLabel5_2;
    QLabel* labelRemotePort;
    CLostFocusLineEdit* m_editRemotePort;
    QLabel* labelUpnp;
    QGroupBox* grpBtnUpnp;
    QRadioButton* radioUpnpEnabled;
    QRadioButton* radioUpnpDisabled;
    QLabel* labelUserConfigure;
    QGroupBox* grpBtnConfigure;
    QRadioButton* radioConfigureEnabled;
    QRadioButton* radioConfigureDisabled;
    QLabel* labelInternetAccess;
    QGroupBox* grpBtnInternetAccess;
    QRadioButton* radioInternetAccessEnabled;
    QRadioButton* radioInternetAccessDisabled;
    QPushButton* m_btnBackup;
    QPushButton* m_btnRestore;
    QLabel* textLabel5;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

protected slots:
    virtual void languageChange();
};

class CAdminManagement : public CBaseAdminManagement
{
    Q_OBJECT
public:
    CAdminManagement(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    // The form holds password boxes, so after a change of router what stands in them must not be
    // carried over as if it belonged to the new one.
    void setDevice(Device::CDevice* device);
    void refresh();

public slots:
    // True when the two fields hold the same password and it is not empty; else says why.
    bool checkPassword();
    // checkPassword() tells the user why it fails, so a caller that gets false needs no message of
    // its own.
    void saveChanges();
    void cancelChanges();

signals:
    // The page's only signal, without a value. Unlike the two wireless pages that save, it
    // declares no updateStatus(), so a listener cannot learn of a save from here.
    void cancelClicked();

private:
    Device::CDevice* m_device;
    QWidget* m_window;
};

// --- Administration > Diagnostics ------------------------------------------------------------------------

class CBaseAdminDiagnostics : public QWidget
{
    Q_OBJECT
public:
    CBaseAdminDiagnostics(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* textLabel1;
    QLabel* label2;
    QLabel* textLabel4;
    QLabel* labelIP;
    CLostFocusLineEdit* m_editIP;
    QLabel* labelPktSize;
    CLostFocusLineEdit* m_editPktSize;
    QLabel* textLabel1_2;
    QLabel* labelPingTime;
    QComboBox* comboPingTime;
    QPushButton* m_btnPing;
    QFrame* line5_2;
    QLabel* labelIPTrace;
    CLostFocusLineEdit* m_editIPTrace;
    QPushButton* m_btnTraceroute;
    QLabel* textLabel5;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

protected slots:
    virtual void languageChange();
};

// Has neither refresh() nor a save or cancel slot: its fields are input for a single action and
// not settings of the router. They keep what was typed when the page is shown again.
class CAdminDiagnostics : public CBaseAdminDiagnostics
{
    Q_OBJECT
public:
    CAdminDiagnostics(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    // Changes the pointer and nothing else, so an address already typed stays in its box and the
    // next use applies to the new router.
    void setDevice(Device::CDevice* device) { m_device = device; }

private:
    Device::CDevice* m_device;
    QWidget* m_window;
};

// --- Status pages ----------------------------------------------------------------------------------------

// What the three status forms share: captions and plain-text values in rows 30 pixels apart.
class CBaseStatusForm : public QWidget
{
    Q_OBJECT
public:
    QFrame* m_leftPanel;
    QFrame* m_middlePanel;
    QFrame* m_rightPanel;
    QLabel* label1_2_3;
    QLabel* textLabel4;
    QLabel* textLabel5;
    QTextBrowser* m_txtHelp;
    QLabel* textLabel6;

protected:
    // Protected, so this form exists only as part of a derived one. The derived constructors let
    // name be null, and defaultName comes along for that case.
    CBaseStatusForm(QWidget* parent, const char* name, const char* defaultName, int minHeight, int panelHeight);
    // A caption "labeltitleN" and its value label at the row's height.
    QLabel* row(int number, int y, const char* valueName);
    // The captions have no members of their own; the number given to row() is what identifies
    // them, 3 standing for "labeltitle3". Numbers must therefore be unique within a form, and the
    // row must exist before its caption is asked for.
    QLabel* caption(int number) const;
    // This base declares no languageChange(), unlike the other base forms. Each status form has
    // its own, and this method covers the texts they have in common.
    void setCommonTexts();
};

class CBaseRouterStatus : public CBaseStatusForm
{
    Q_OBJECT
public:
    CBaseRouterStatus(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* label1_2_3_2;
    QFrame* line1;
    QLabel* labelVersion;
    QLabel* labelTime;
    QLabel* labelMAC;
    QLabel* labelHostName;
    QLabel* labelDomainName;
    QLabel* labelConnType;
    QLabel* labelIP;
    QLabel* labelSubnet;
    QLabel* labelGateway;
    QLabel* labelDNS1;
    QLabel* labelDNS2;
    QLabel* labelDNS3;
    QLabel* labelMTU;
    QLabel* labelLeaseTime;
    QPushButton* m_btnIPRelease;
    QPushButton* m_btnIPRenew;
    QPushButton* m_btnRefresh;

protected slots:
    virtual void languageChange();
};

class CRouterStatus : public CBaseRouterStatus
{
    Q_OBJECT
public:
    CRouterStatus(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    void setDevice(Device::CDevice* device);
    void refresh();

public slots:
    // refresh() is not declared as a slot, so this wrapper gives signals, including connections
    // made by name, something to call. It takes no arguments because the page rereads the router
    // in full.
    void updateInfo() { refresh(); }

private:
    Device::CDevice* m_device;
    QWidget* m_window;
};

class CBaseLocalNetworkStatus : public CBaseStatusForm
{
    Q_OBJECT
public:
    CBaseLocalNetworkStatus(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* label1_2_3_2;
    QFrame* line1;
    QLabel* labelMAC;
    QLabel* labelRouterIP;
    QLabel* labelSubnet;
    QLabel* labelDhcp;
    QLabel* labelStartIP;
    QLabel* labelEndIP;
    QPushButton* pushButton4;
    QLabel* labelIP;

protected slots:
    virtual void languageChange();
};

class CLocalNetworkStatus : public CBaseLocalNetworkStatus
{
    Q_OBJECT
public:
    CLocalNetworkStatus(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    void setDevice(Device::CDevice* device);
    void refresh();

public slots:
    void updateInfo() { refresh(); }

private:
    Device::CDevice* m_device;
    QWidget* m_window;
};

// Has no button of its own, unlike the other two status forms, so its values change only when
// something outside calls refresh() or updateInfo().
class CBaseWirelessNetStatus : public CBaseStatusForm
{
    Q_OBJECT
public:
    CBaseWirelessNetStatus(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* labelMAC;
    QLabel* labelMode;
    QLabel* labelSSID;
    QLabel* labelBand;
    QLabel* labelWideChannel;
    QLabel* labelSChannel;
    QLabel* labelSecurity;
    QLabel* labelSChannel_2;

protected slots:
    virtual void languageChange();
};

// Keeps no server pointer, unlike the two wireless pages that save: what it shows has to be
// reached through m_device at each refresh, so there is no second pointer to keep in step.
class CWirelessNetworkStatus : public CBaseWirelessNetStatus
{
    Q_OBJECT
public:
    CWirelessNetworkStatus(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name);
    void setDevice(Device::CDevice* device);
    void refresh();

public slots:
    void updateInfo() { refresh(); }

private:
    Device::CDevice* m_device;
    QWidget* m_window;
};
