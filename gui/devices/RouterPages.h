#pragma once

#include <QtWidgets/QWidget>

class CCommandLine;
class CFamilyDialog;
class CLostFocusLineEdit;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
namespace Device {
class CDevice;
class CRouter;
}

// --- The forms: the widgets with their names and texts ---------------------------------------------------

class CRouterGlobalSettings : public QWidget
{
    Q_OBJECT
public:
    CRouterGlobalSettings(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetLabel;
    QLabel* m_hostNameLabel;
    QLineEdit* m_hostNameEdit; // the display name
    QLabel* m_hostNameLabel_2;
    CLostFocusLineEdit* m_QELHostnameEdit; // the host name
    QLabel* m_widgetLabel_2_2_2;
    QPushButton* m_loadRunButton;
    QPushButton* m_saveRunButton;
    QLabel* m_widgetLabel_2_3;
    QPushButton* m_loadStartButton;
    QPushButton* m_saveStartButton;
    QLabel* m_nvramLabel;
    QPushButton* m_nvramSaveBtn;
    QPushButton* m_nvramEraseBtn;
    QFrame* m_line1;
    QFrame* line8;
};

class CBaseRouterRipCfg : public QWidget
{
    Q_OBJECT
public:
    CBaseRouterRipCfg(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetLabel;
    QLabel* m_networkLabel;
    QLineEdit* m_networkEdit;
    QPushButton* m_addButton;
    QTreeWidget* m_networkListView;
    QPushButton* m_removeButton;
    QFrame* m_line1;
    QFrame* m_line2;
};

class CBaseRouterStaticCfg : public QWidget
{
    Q_OBJECT
public:
    CBaseRouterStaticCfg(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetLabel;
    QLabel* m_gatewayLabel;
    QLineEdit* m_gatewayEdit;
    QLabel* m_networkLabel;
    QLineEdit* m_networkEdit;
    QLabel* m_maskLabel;
    QLineEdit* m_maskEdit;
    QLabel* m_nextHopLable;
    QLineEdit* m_nextHopEdit;
    QPushButton* m_addButton;
    QTreeWidget* m_networkListView;
    QPushButton* m_removeButton;
    QFrame* m_line1;
    QFrame* m_line2;
};

class CSwitchVlanConfig : public QWidget
{
    Q_OBJECT
public:
    CSwitchVlanConfig(QWidget* parent, const char* name);
    virtual void languageChange();

    QLabel* m_widgetHeading;
    QLabel* m_vlanNameLabel;
    QLineEdit* m_vlanNameEdit;
    QLabel* m_vlanNumberLabel;
    QLineEdit* m_vlanNumberEdit;
    QPushButton* m_addButton;
    QPushButton* m_removeButton;
    QTreeWidget* m_vlanTable;
    QFrame* m_line1;
    QFrame* m_line2;
    QFrame* m_line3;
    QFrame* m_line4;
};

// --- The pages -------------------------------------------------------------------------------------------

// GLOBAL > Settings of a router: the display name, the host name, the configurations as text files and
// NVRAM; the home wireless router shows only its display name.
class CRouterGlobal : public CRouterGlobalSettings
{
    Q_OBJECT
public:
    CRouterGlobal(CFamilyDialog* window, Device::CDevice* device, QWidget* parent, const char* name);

    virtual void refreshHostname();

public slots:
    virtual void hostNameChanged();
    void loadStartupConfig();
    void loadRunningConfig();
    void saveRunningConfig();
    void saveStartupConfig();
    void saveNvram();
    void eraseNvram();
    void cliSetHostname();

signals:
    void nameChanged(Device::CDevice* device);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CCommandLine* commandView() const;

    CFamilyDialog* m_window; // not owned
    Device::CDevice* m_device; // not owned
};

// ROUTING > RIP: the RIP process's networks, added and removed in the process and by typed "network".
class CRouterRipCfg : public CBaseRouterRipCfg
{
    Q_OBJECT
public:
    CRouterRipCfg(CFamilyDialog* window, Device::CDevice* device, QWidget* parent, const char* name);

    // The heading with the process's version, " (v1)" or " (v2)".
    void showVersion();

public slots:
    virtual void addRipNetwork();
    virtual void removeRipNetwork();
    // Appends the process's networks; the window empties the list first.
    virtual void populateRipTable();
    void updateSelection();

private:
    void type(const QString& text);

    CFamilyDialog* m_window; // not owned
    Device::CDevice* m_device; // not owned
};

// ROUTING > Static: the routing process's static routes, added by typed "ip route" and removed by
// "no ip route".
class CRouterStaticCfg : public CBaseRouterStaticCfg
{
    Q_OBJECT
public:
    CRouterStaticCfg(CFamilyDialog* window, Device::CDevice* device, QWidget* parent, const char* name);

public slots:
    virtual void addStaticNetwork();
    virtual void removeStaticNetwork();
    // Rebuilds the list from the routing process, row i for static route i.
    virtual void populateStaticTable();

private:
    void type(const QString& text);

    CFamilyDialog* m_window; // not owned
    Device::CDevice* m_device; // not owned
};

// SWITCHING > VLAN Database of a router with a switch module: its VLANs, added, renamed and deleted.
class CRouterVlanCfg : public CSwitchVlanConfig
{
    Q_OBJECT
public:
    CRouterVlanCfg(Device::CDevice* device, QWidget* parent, const char* name);

public slots:
    void addVlan();
    void deleteVlan();
    void populateVlanList(Device::CRouter* router);
    void updateSelection();

private:
    // The router window's command view, found up the parents.
    CCommandLine* commandView() const;
    void type(const QString& text);

    Device::CDevice* m_device; // not owned
};

// INTERFACE > Console of a router: the console line's speed, data bits, parity, stop bits and flow control,
// each set on the line and typed in the line's own mode ("line console 0").
class CConsoleSettings : public QWidget
{
    Q_OBJECT
public:
    CConsoleSettings(Device::CDevice* device, CCommandLine* view, QWidget* parent, const char* name);

    QLabel* m_widgetHeading;
    QComboBox* m_speedCombo;
    QComboBox* m_databitsCombo;
    QComboBox* m_parityCombo;
    QComboBox* m_stopBitsCombo;
    QComboBox* m_flowCtrlCombo;

public slots:
    void consoleUpdateSettings();

private:
    void type(const QString& text);

    Device::CDevice* m_device; // not owned
    CCommandLine* m_view; // the window's command view, not owned
};

// Brings the console line into global configuration mode, RIP router configuration mode ("router rip") or
// VLAN database mode, typing every step into the command view.
void walkRouterConsoleToGlobal(Device::CDevice* device, CCommandLine* view);
void walkConsoleToRip(Device::CDevice* device, CCommandLine* view);
void walkConsoleToVlanDatabase(Device::CDevice* device, CCommandLine* view);
void walkConsoleToLineConsole(Device::CDevice* device, CCommandLine* view);
