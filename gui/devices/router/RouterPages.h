#pragma once

#include "gui/forms/BaseRouterRipCfg.h"
#include "gui/forms/BaseRouterStaticCfg.h"
#include "gui/forms/ConsoleSettings.h"
#include "gui/forms/RouterGlobalSettings.h"
#include "gui/forms/SwitchVlanConfig.h"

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

// INTERFACE > Console of a router: fills the console page from the console line and sets each choice on the
// line, typing it in the line's own mode ("line console 0"). It lives as the page's child.
class CConsoleLineBinding : public QObject
{
    Q_OBJECT
public:
    CConsoleLineBinding(Device::CDevice* device, CCommandLine* view, CConsoleSettings* page);

public slots:
    void consoleUpdateSettings();

private:
    void type(const QString& text);

    Device::CDevice* m_device; // not owned
    CCommandLine* m_view; // the window's command view, not owned
    CConsoleSettings* m_page; // the parent
};

// Brings the console line into global configuration mode, RIP router configuration mode ("router rip") or
// VLAN database mode, typing every step into the command view.
void walkRouterConsoleToGlobal(Device::CDevice* device, CCommandLine* view);
void walkConsoleToRip(Device::CDevice* device, CCommandLine* view);
void walkConsoleToVlanDatabase(Device::CDevice* device, CCommandLine* view);
void walkConsoleToLineConsole(Device::CDevice* device, CCommandLine* view);
