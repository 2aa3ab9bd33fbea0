#pragma once

#include "gui/forms/APGlobalSettings.h"
#include "gui/forms/BridgeGlobalSettings.h"
#include "gui/forms/HubGlobalSettings.h"
#include "gui/forms/RepeaterGlobalSettings.h"

#include <QtWidgets/QWidget>

class CLostFocusLineEdit;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace Device {
class CDevice;
}

// GLOBAL > Settings of an access point, bridge, hub or repeater: the display name alone, given to the device
// as the user types (CDisplayNameField).
class CAPGlobal : public CAPGlobalSettings
{
    Q_OBJECT
public:
    CAPGlobal(Device::CDevice* device, QWidget* parent, const char* name);
};

class CBridgeGlobal : public CBridgeGlobalSettings
{
    Q_OBJECT
public:
    CBridgeGlobal(Device::CDevice* device, QWidget* parent, const char* name);
};

class CHubGlobal : public CHubGlobalSettings
{
    Q_OBJECT
public:
    CHubGlobal(Device::CDevice* device, QWidget* parent, const char* name);
};

class CRepeaterGlobal : public CRepeaterGlobalSettings
{
    Q_OBJECT
public:
    CRepeaterGlobal(Device::CDevice* device, QWidget* parent, const char* name);
};

// The interface page of an access point's wireless port: the port status, the SSID and the security mode,
// "Disabled" or WEP with its key. No radio button is checked until the window fills the page.
class CWireless : public QWidget
{
    Q_OBJECT
public:
    explicit CWireless(QWidget* parent = nullptr, const char* name = nullptr, Qt::WindowFlags flags = {});

    QLabel* m_widgetHeading;
    QFrame* line4;
    QLabel* m_portStatusLabel;
    QCheckBox* m_portStatusCheckBox;
    QFrame* line3;
    QLabel* m_SSIDLabel;
    CLostFocusLineEdit* m_SSIDEdit;
    QGroupBox* buttonGroup1;
    QButtonGroup* m_securityButtons;
    QRadioButton* radioDisabled;
    QRadioButton* radioWEP;
    QLabel* m_KeyLabel;
    CLostFocusLineEdit* m_KeyEdit;

protected slots:
    virtual void languageChange();
};

// Whether the key is the one WEP key these devices take: exactly 10 hexadecimal digits. Otherwise the
// message to show, translated in the context given.
QString wepKeyError(const QString& key, const char* context);
