#pragma once

#include "gui/devices/frame/DeviceDialog.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

#include <optional>
#include <vector>

class CCommandLine;
class QLineEdit;
class CRouterRipCfg;
class CRouterStaticCfg;
class CZanTrixGUI;
class QTreeWidget;
class QTreeWidgetItem;

// The page a window's Config tab shows, kept so that the tab shows that page again, read afresh from the
// device, whenever it becomes current. Each page of every window has a kind of its own, so that no window
// can take another window's page for one of its own.
enum class EConfigPage {
    eGlobal = 0,
    eRip = 1,
    eStatic = 2,
    eInterface = 3, // the page of the current port
    eInternet = 4,
    eLan = 5,
    eWireless = 6,
    eVlanDatabase = 7,
    eHttp,
    eDhcp,
    eTftp,
    eDns,
    eFtp,
    eFrameRelay,
    eDsl,
    eCable,
};

// One row of a window's Config column: a section header or an entry. Its position in the window's list is
// its id.
struct SDialogConfg {
    explicit SDialogConfg(Port::CPort* rowPort = nullptr)
        : port(rowPort)
    {
    }
    QTreeWidgetItem* item = nullptr; // a row of the Config column
    QWidget* widget = nullptr; // a card of the MODULES list
    bool isExpanded = false;
    bool isHeader = false;
    int section = -1;
    int kind = -1;
    Port::CPort* port = nullptr;
    std::optional<EConfigPage> page; // the page an entry shows; none on headers and cards
};

// A page of a heading and the device's display name: the Global Settings of a device kind without a window of
// its own, and the interface page of a port in such a window.
class CStandInPage : public QWidget
{
    Q_OBJECT
public:
    CStandInPage(const QString& heading, Device::CDevice* device, QWidget* parent, const char* name);
    QLabel* m_widgetHeading;
};

// The frame that the router, switch and the other device windows share: the Config column of sections and
// page entries beside the page area, the page switching, the command view on the console line (routers and
// switches), the tab and power handling and the painted backgrounds.
class CFamilyDialog : public CDeviceDialog
{
    Q_OBJECT
public:
    ~CFamilyDialog() override;

    QTreeWidget* configColumn() const { return m_configColumn; }
    const std::vector<SDialogConfg*>& pageTree() const { return m_pageTree; }
    int interfaceRowCount() const { return m_interfaceRowCount; }
    QWidget* currentPage() const { return m_currentPage; }
    QWidget* globalPage() const { return m_globalPage; }
    Port::CPort* currentPort() const { return m_currentPort; }
    EConfigPage pageKind() const { return m_pageKind; }
    CCommandLine* commandView() const { return m_commandView; }
    CCommandLine* terminal() const { return m_terminal; }

    void createInterfaceList(Port::CModule* module) override;
    void layoutInterfaceSection() override;
    void createModulesPage() override;
    const std::vector<SDialogConfg*>& moduleList() const { return m_moduleList; }
    // Brought up again by a click on its device: an end device's Config page shows the device's values as
    // they are now, whatever changed them while the window stood open.
    void raisedAgain();

public slots:
    void confButtonClicked(int id);
    void displayGlobalPage();
    // A port's page; families with pages of their own show theirs.
    virtual void displayIfPage(Port::CPort* port);
    virtual void powerStateChanged(bool on);
    void displayQELCommands(const QString& text);
    void currentPageChanged(int page);
    void currentTabChanged() override;
    void physButtonClicked(int id) override;

protected:
    // The section kinds, in section order, and their entries (literal and slot), as each class builds them.
    struct SEntry {
        const char* literal;
        void (CFamilyDialog::*slot)();
        EConfigPage page;
    };
    CFamilyDialog(Device::CDevice* device, QWidget* parent);
    // Builds the window; the class's constructor calls it once its own members are set.
    void build();
    // Listens to tab changes, once the class has removed the tabs it does not show.
    void connectTabs();
    // The windows with only Physical and Config: errors in a box, the other tabs gone, then the tabs heard.
    void keepPhysicalAndConfig();
    virtual void buildSections() = 0;
    virtual QWidget* makeGlobalPage() = 0;
    // The kind of the INTERFACE header; -1 for a class without one.
    virtual int interfaceKind() const = 0;
    virtual int fixedRowCount() const = 0;
    // Routers and switches keep a terminal and a command view on the console line.
    virtual bool hasConsoleViews() const { return false; }
    virtual bool prepareConsoleLine() { return true; }
    // Brings the console line back to a command prompt of its own, typing into the command view; false,
    // with the message shown, when the device cannot be configured now.
    bool prepareManagedConsole();
    // The Config tab shown again, rebuilt from the device.
    virtual void refreshConfigTab();
    // The windows whose Config pages hold the device's addressing in boxes.
    virtual bool refreshesWhenRaised() const { return false; }
    // The tabs that follow the power switch besides Config.
    virtual QWidget* poweredTab() const { return nullptr; }

    int addSection(const char* objectName, const QString& text, int kind, const std::vector<SEntry>& entries);
    // One row of the INTERFACE section under its header, for the port.
    void addInterfaceRow(QTreeWidgetItem* header, Port::CPort* port);
    // The Config column of fixed height.
    void setColumnHeight(int height);
    // Replaces the page area's page; per-use pages go when replaced, kept pages stay. The row of the page
    // kind becomes the highlighted row.
    void showConfigPage(QWidget* page, bool kept);
    // Highlights the Config column's row of the page kind (the current port's row for an interface page);
    // no row when the page has none.
    void highlightPageRow();
    bool isKeptPage(QWidget* page) const;
    void makeConsoleViews();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    QTreeWidget* m_configColumn = nullptr;
    std::vector<SDialogConfg*> m_pageTree;
    std::vector<SDialogConfg*> m_moduleList;
    QWidget* m_selectedModuleButton = nullptr;
    std::vector<QTreeWidgetItem*> m_sections;
    int m_sectionCounter = 0;
    int m_interfaceRowCount = 0;
    QWidget* m_globalPage = nullptr;
    std::vector<QWidget*> m_keptPages;
    QWidget* m_currentPage = nullptr;
    EConfigPage m_pageKind = EConfigPage::eGlobal;
    Port::CPort* m_currentPort = nullptr;
    CCommandLine* m_terminal = nullptr;
    CCommandLine* m_commandView = nullptr;
};

// Routers and the home wireless router.
class CRouterDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    CRouterDialog(Device::CDevice* device, QWidget* parent);

    void createInterfaceList(Port::CModule* module) override;
    // The console port shows the console line's page.
    void displayIfPage(Port::CPort* port) override;

public slots:
    // The home router's web page shows the router as it is now whenever its GUI tab is shown.
    void currentTabChanged() override;
    void displayRipCfgPage();
    void displayStaticCfgPage();
    void displayVtpPage();
    void displayInternetPage();
    void displayLANPage();
    void displayWirelessPage();
    // The home router's Internet, LAN and Wireless pages (HomeRouterSettings.cpp).
    void internetDHCPtoggled(bool on);
    void internetStatictoggled(bool on);
    void gateChanged();
    void dnsChanged();
    void ipLostFocus();
    void subnetLostFocus();
    void wirelessSSIDLostFocus();
    void wirelessKeyLostFocus();
    void wirelessWEPToggled(bool on);
    void wirelessDisabledToggled(bool on);
    // A DHCP answer or time-out on the Internet port (event 4001) shows what the port has now.
    void refreshInternetPage();

public:
    QWidget* currentInterfacePage() const { return m_currentIfPage; }

protected:
    bool event(QEvent* event) override;
    void showHomeRouterPage(EConfigPage kind, QWidget* form);
    void fillInternetFields(bool fromLease);
    bool applyAddressField(QLineEdit* field, bool gateway);
    QPointer<QWidget> m_currentIfPage;

    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 3; }
    int fixedRowCount() const override;
    bool hasConsoleViews() const override { return !isHomeRouter(); }
    bool prepareConsoleLine() override;
    QWidget* poweredTab() const override { return isHomeRouter() ? m_guiTab : m_cliTab; }
    bool isHomeRouter() const;
    bool hasVlanManager() const;

    void refreshConfigTab() override;

    CRouterRipCfg* m_ripPage = nullptr;
    CRouterStaticCfg* m_staticPage = nullptr;
    QPointer<CZanTrixGUI> m_webGui; // the home router's web frame in the GUI tab
};

class CSwitchDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    CSwitchDialog(Device::CDevice* device, QWidget* parent);

public slots:
    void displayVtpPage();

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 2; }
    int fixedRowCount() const override { return 5; }
    bool hasConsoleViews() const override { return true; }
    bool prepareConsoleLine() override;
    QWidget* poweredTab() const override { return m_cliTab; }
    void keyPressEvent(QKeyEvent* event) override;
    void refreshConfigTab() override;
};

// Every other device until its own window comes: Physical and Config with its Global Settings.
class CPlainDeviceDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    CPlainDeviceDialog(Device::CDevice* device, QWidget* parent);

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return m_hasInterfaces ? 1 : -1; }
    int fixedRowCount() const override { return m_hasInterfaces ? 3 : 2; }
    void powerStateChanged(bool on) override;

    bool m_hasInterfaces = false;
};
