#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextBrowser;
class QTimer;
namespace Device {
class CDevice;
}
namespace Wireless {
class CProfile;
class CWirelessClientProcess;
}
class CPCWirelessClientCfg;

// A page of the wireless utility: a frame carrying the page's picture, which the program draws (title,
// tabs, captions and button faces), flat hot spots without text over the drawn faces, and white value labels.
class CWirelessPage : public QWidget
{
    Q_OBJECT
public:
    enum EDrawnKind { eText, eBoldText, eFace, eCurrentTab, eTitle, eCloseFace };
    // A piece of the picture: a text in its box, or a button face with its text.
    struct SDrawn {
        QRect rect;
        QString text;
        EDrawnKind kind;
    };

    // `tab`: the utility tab the page belongs to (0 Link Information, 1 Connect, 2 Profiles), -1 for none.
    CWirelessPage(QWidget* parent, const char* name, const char* frameName, const QString& heading, int tab);

    QFrame* frame() const { return m_frame; }
    const std::vector<SDrawn>& drawn() const { return m_drawn; }
    // The font the piece's text is drawn with: the page's size, smaller where the text would not fit its box.
    QFont drawnFont(const SDrawn& drawn) const;
    CPCWirelessClientCfg* utility() const;
    Wireless::CWirelessClientProcess* client() const;
    // The value labels' accessible names, their captions followed by their texts, when the option asks.
    void renewAccessibleNames();
    // Tab walks the frame, then what it holds as drawn: row by row from the top, each row from the left.
    void chainTabsAsDrawn();

protected:
    QPushButton* addHotSpot(const char* name, const QRect& rect, const QString& face, const QString& accessible);
    // The spot over the close face in the title strip.
    QPushButton* addCloseSpot(const QString& accessible);
    QLabel* addValue(const char* name, const QRect& rect, const QString& caption);
    void addText(const QRect& rect, const QString& text, bool bold = false);
    void addTab(int index, const QRect& rect);
    bool eventFilter(QObject* watched, QEvent* event) override;
    static bool accessible();

private:
    QFrame* m_frame;
    std::vector<SDrawn> m_drawn;
    std::vector<std::pair<QLabel*, QString>> m_values;
    QString m_heading;
};

class CPCWirelessAssociation : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessAssociation(QWidget* parent, const char* name);
    QPushButton* m_btnConnect;
    QPushButton* m_btnProfiles;
    QPushButton* m_btnClose;
    QPushButton* m_btnMoreInfo;
};

class CPCWirelessNoAssociation : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessNoAssociation(QWidget* parent, const char* name);
    QPushButton* m_btnConnect;
    QPushButton* m_btnProfiles;
    QPushButton* m_btnClose;
};

// The Connect tab: the networks of the last scan and the selected one's details.
class CPCWirelessConnectionInfo : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessConnectionInfo(QWidget* parent, const char* name);
    void refreshSiteList();
    int selectedRow() const;
    // A copy of the site the current row shows, found by its access point and network name; null for none.
    std::unique_ptr<Wireless::CProfile> selectedSite() const;

    QPushButton* m_btnConnect;
    QPushButton* m_btnLinkInfo;
    QPushButton* m_btnProfiles;
    QPushButton* m_btnClose;
    QTableWidget* tblNetworks;
    QPushButton* m_btnHeader1;
    QPushButton* m_btnHeader2;
    QPushButton* m_btnHeader3;
    QPushButton* m_btnRefresh;
    QTextBrowser* txtInactive;
    QLabel* lblSecurity;
    QLabel* lblMac;
    QLabel* lblMode;
    QLabel* lblNetworkType;
    QLabel* lblRadioBand;

public slots:
    void sortColumn(int column);
    void showSiteInfo();
};

// The WEP key prompt over the Connect page or the wizard's site list.
class CPCWirelessSecuredConnWEP : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessSecuredConnWEP(QWidget* parent, const char* name);
    QPushButton* m_btnConnect;
    QPushButton* m_btnCancel;
    QComboBox* comboWEP;
    QLineEdit* m_editPassPhrase;
    QLineEdit* m_editKey;
};

class CPCWirelessNetworkStats : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessNetworkStats(QWidget* parent, const char* name);
    void refresh();
    QPushButton* m_btnClose;
    QPushButton* m_btnConnect;
    QPushButton* m_btnProfiles;
    QPushButton* m_btnBack;
    QPushButton* m_btnStatus;
    QPushButton* m_btnSave;
    QPushButton* m_btnRefresh;
    QLabel* lblTransmitRate;
    QLabel* lblReceiveRate;
    QLabel* lblPktsReceived;
    QLabel* lblPktsTransmitted;
    QLabel* lblBytesReceived;
    QLabel* lblBytesTransmitted;
    QLabel* lblVersion;
    QLabel* lblNoiseLevel;
    QLabel* lblSignalStrength;
    QLabel* lblPower;
    QLabel* lblUpTime;
    QLabel* lblTotalUpTime;
};

class CPCWirelessNetworkStatus : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessNetworkStatus(QWidget* parent, const char* name);
    void refresh();
    QPushButton* m_btnBack;
    QPushButton* m_btnConnect;
    QPushButton* m_btnClose;
    QPushButton* m_btnStats;
    QPushButton* m_btnSave;
    QPushButton* m_btnProfiles;
    QLabel* lblRadioBand;
    QLabel* lblNetworkName;
    QLabel* lblMode;
    QLabel* lblWideChannel;
    QLabel* lblStdChannel;
    QLabel* lblSecurity;
    QLabel* lblAuthentication;
    QLabel* lblNetworkType;
    QLabel* lblIP;
    QLabel* lblSubnet;
    QLabel* lblGateway;
    QLabel* lblDNS1;
    QLabel* lblMac;
};

// The Profiles tab: the client's stored profiles.
class CPCWirelessProfiles : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessProfiles(QWidget* parent, const char* name);
    void refreshProfileList();
    // The name in column 0 of the current row; empty for none.
    QString selectedName() const;

    QPushButton* m_btnNew;
    QPushButton* m_btnEdit;
    QPushButton* m_btnImport;
    QPushButton* m_btnExport;
    QPushButton* m_btnDelete;
    QPushButton* m_btnConnect;
    QPushButton* m_btnClose;
    QPushButton* m_btnLinkInfo;
    QPushButton* m_btnConnectTab;
    QPushButton* m_btnHeader1;
    QPushButton* m_btnHeader2;
    QTableWidget* tblProfiles;
    QLabel* lblMode;
    QLabel* lblNetworkType;
    QLabel* lblRadioBand;
    QLabel* lblSecurity;
    QLabel* lblMac;
    QTextBrowser* txtInactive;

public slots:
    void sortColumn(int column);
    void showSiteInfo();
};

// The wizard's site list.
class CPCWirelessProfileEdit : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessProfileEdit(QWidget* parent, const char* name);
    void refreshSiteList();
    std::unique_ptr<Wireless::CProfile> selectedSite() const;

    QPushButton* m_btnExit;
    QPushButton* m_btnAdvSetup;
    QPushButton* m_btnRefresh;
    QPushButton* m_btnConnect;
    QPushButton* m_btnHeader1;
    QPushButton* m_btnHeader2;
    QPushButton* m_btnHeader3;
    QPushButton* m_btnHeader4;
    QTableWidget* tblNetworks;

public slots:
    void sortColumn(int column);
};

class CPCWirelessMode : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessMode(QWidget* parent, const char* name);
    QPushButton* m_btnBack;
    QPushButton* m_btnNext;
    QLineEdit* m_editNetworkName;
    QWidget* grpRadioBtn;
    QRadioButton* radioInfraStructure;
    QRadioButton* radioAdHoc;
};

class CPCWirelessAdHocSettings : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessAdHocSettings(QWidget* parent, const char* name);
    QComboBox* comboNetworkMode;
    QComboBox* comboStdChannel;
    QPushButton* m_btnBack;
    QPushButton* m_btnNext;
};

class CPCWirelessNetworkSettings : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessNetworkSettings(QWidget* parent, const char* name);
    void loadProfile(const Wireless::CProfile* profile);

    QPushButton* m_btnBack;
    QPushButton* m_btnNext;
    QLineEdit* m_editIIP;
    QLineEdit* m_editDNS1;
    QLineEdit* m_editSubnet;
    QLineEdit* m_editDNS2;
    QLineEdit* m_editGateway;
    QWidget* grpRadioBtn;
    QRadioButton* radioDHCP;
    QRadioButton* radioStatic;

public slots:
    void slotDHCPStateChanged(int state);
    void slotStaticStateChanged(int state);

private:
    void showFields(bool on);
};

class CPCWirelessSecurity : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessSecurity(QWidget* parent, const char* name);
    QPushButton* m_btnBack;
    QPushButton* m_btnNext;
    QComboBox* comboSecurity;
};

class CPCWirelessSecurityWEP : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessSecurityWEP(QWidget* parent, const char* name);
    QPushButton* m_btnBack;
    QPushButton* m_btnNext;
    QComboBox* comboWEP;
    QLineEdit* m_editPassPhrase;
    QLineEdit* m_editKey;
    QComboBox* comboTXKey;
    QComboBox* comboAuth;
};

class CPCWirelessConfirmSettings : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessConfirmSettings(QWidget* parent, const char* name);
    QLabel* lblNetworkName;
    QLabel* lblWirelessMode;
    QLabel* lblNetworkMode;
    QLabel* lblRadioBand;
    QLabel* lblWideChannel;
    QLabel* lblStdChannel;
    QLabel* lblSecurity;
    QLabel* lblAuthentication;
    QLabel* lblIP;
    QLabel* lblSubnet;
    QLabel* lblGateway;
    QLabel* lblDNS1;
    QLabel* lblDNS2;
    QPushButton* m_btnExit;
    QPushButton* m_btnBack;
    QPushButton* m_btnSave;
};

class CPCWirelessProfileSaved : public CWirelessPage
{
    Q_OBJECT
public:
    CPCWirelessProfileSaved(QWidget* parent, const char* name);
    QPushButton* m_btnProfiles;
    QPushButton* m_btnConnect;
};

// The question for a new profile's name.
class CBaseInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseInputDialog(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
        Qt::WindowFlags flags = {});
    QLineEdit* txtName;
    QLabel* textLabel1;
    QPushButton* btnOk;
    QPushButton* btnCancel;

public slots:
    virtual void btnOk_clicked();

protected slots:
    virtual void languageChange();
};

// The form of the utility: one fixed-size frame the pages cover.
class CPCBaseWirelessClientCfg : public QWidget
{
    Q_OBJECT
public:
    CPCBaseWirelessClientCfg(QWidget* parent, const char* name, Qt::WindowFlags flags);
    QFrame* m_placeHolder;

public slots:
    virtual void languageChange();
};

// The PC wireless client utility on the PC's desktop: link information, the networks in range with
// connecting, and the profiles with their wizard. It works on the PC's wireless client, which it looks up at
// each use; the engine reaches it through the PC window (events 4004 and 9001).
class CPCWirelessClientCfg : public CPCBaseWirelessClientCfg
{
    Q_OBJECT
public:
    CPCWirelessClientCfg(QWidget* parent, const char* name, Qt::WindowFlags flags, Device::CDevice* pc);
    ~CPCWirelessClientCfg() override;

    Wireless::CWirelessClientProcess* clientProcess() const;
    Device::CDevice* device() const { return m_device; }
    QWidget* currentPage() const { return m_currentPage; }
    bool isAssociated() const { return m_associated; }
    const Wireless::CProfile* pendingProfile() const { return m_pendingProfile.get(); }

    // The association state again, and the current tab shown again.
    void refreshCurrentTab();
    // The scan has ended: the list shown is filled again.
    void scanFinished();

    // Asks the name of a new profile; false when cancelled. Tests replace it.
    using CNameQuestion = std::function<bool(QWidget* parent, QString& name)>;
    static void setNameQuestion(CNameQuestion question);

    CPCWirelessAssociation* m_association;
    CPCWirelessNoAssociation* m_noAssociation;
    CPCWirelessSecurity* m_security;
    CPCWirelessAdHocSettings* m_adHocSettings;
    CPCWirelessConfirmSettings* m_confirmSettings;
    CPCWirelessConnectionInfo* m_connectionInfo;
    CPCWirelessMode* m_mode;
    CPCWirelessNetworkSettings* m_networkSettings;
    CPCWirelessNetworkStats* m_networkStats;
    CPCWirelessNetworkStatus* m_networkStatus;
    CPCWirelessProfileEdit* m_profileEdit;
    CPCWirelessProfileSaved* m_profileSaved;
    CPCWirelessProfiles* m_profiles;
    CPCWirelessSecuredConnWEP* m_securedConnWEP;
    CPCWirelessSecurityWEP* m_securityWEP;

public slots:
    void linkInfoTab();
    void connectTab();
    void profilesTab();
    void closeApp();
    void assocMoreInfo();
    void showStatus();
    void statsSave() { }
    void statusRefresh();
    void showStats();
    void statusSave() { }
    void connRefresh();
    void connConnect();
    void profilesConnect();
    void profilesNew();
    void profilesEdit();
    void profilesDelete();
    void adHocBack();
    void adHocNext();
    void confirmBack();
    void confirmSave();
    void confirmExit();
    void modeBack();
    void modeNext();
    void netSettingBack();
    void netSettingNext();
    void profileEditConnect();
    void profileEditRefresh();
    void profileEditExit() { }
    void profileEditAdvSetup();
    void profileSavedProfiles() { }
    void profileSavedConnect();
    void securedConnWEPCancel();
    void securedConnWEPConnect();
    void securityBack();
    void securityNext();
    void securityWEPBack();
    void securityWEPNext();
    void connectTimeOut();

private:
    void showPage(QWidget* page);
    void startScan();
    void computeAssociation();
    void showConfirmPage();
    void information(const QString& caption, const QString& text);
    // The key's checks; the refusal shown and false when refused.
    bool checkWepKey(const QString& key);

    Device::CDevice* m_device; // not owned
    QWidget* m_currentPage = nullptr;
    // The profile the wizard builds; the client takes it when it is saved.
    std::unique_ptr<Wireless::CProfile> m_pendingProfile;
    QString m_savedProfileName;
    // The network the WEP prompt connects to, copied when the prompt opened.
    std::unique_ptr<Wireless::CProfile> m_promptSite;
    bool m_associated = false;
    QTimer* m_connectTimer;
    QProgressBar* m_progressBar;
};
