#pragma once

#include "gui/forms/SwitchGlobalSettings.h"
#include "gui/forms/SwitchVlanConfig.h"

#include <QtWidgets/QWidget>

class CCommandLine;
class CFamilyDialog;
class CLostFocusLineEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
namespace Device {
class CDevice;
}

// Brings the device's console line to privileged mode ("enable") or to global configuration mode, typing
// every step into the command view.
void walkConsoleToEnable(Device::CDevice* device, CCommandLine* view);
void walkConsoleToGlobal(Device::CDevice* device, CCommandLine* view);

// A host name the command line takes as one word or one quoted text: printable characters, no "?" (the
// line's help), no double quote (it would end the quoted name) and no blank directly before "s/".
bool isValidHostName(const QString& name);

// GLOBAL > Settings of a switch: the display name, the host name (typed as "hostname"), the startup and
// running configurations as text files, and NVRAM.
class CSwitchGlobal : public CSwitchGlobalSettings
{
    Q_OBJECT
public:
    CSwitchGlobal(Device::CDevice* device, CFamilyDialog* window, QWidget* parent, const char* name);

public slots:
    void updateHostname();
    void hostNameChanged();
    void cliSetHostname();
    void loadStartupConfig();
    void loadRunningConfig();
    void saveRunningConfig();
    void saveStartupConfig();
    void saveNvram();
    void eraseNvram();

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void nameChanged(Device::CDevice* device);

private:
    Device::CDevice* m_device;
    CFamilyDialog* m_window; // the owner, whose command view the page types into
};

// SWITCH > VLAN Database: the switch's VLANs, added, renamed and removed by typed "vlan", "name" and
// "no vlan" commands.
class CSwitchVlanCfg : public CSwitchVlanConfig
{
    Q_OBJECT
public:
    CSwitchVlanCfg(Device::CDevice* device, CFamilyDialog* window, QWidget* parent, const char* name);

public slots:
    void populateVlanList();
    void updateSelection();
    void addVlan();
    void deleteVlan();

private:
    void type(const QString& text);

    Device::CDevice* m_device;
    CFamilyDialog* m_window; // the owner, whose command view the page types into
};
