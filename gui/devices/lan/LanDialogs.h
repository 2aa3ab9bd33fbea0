#pragma once

#include "gui/devices/frame/FamilyDialogs.h"

#include <QtCore/QPointer>

class CWireless;
namespace Wireless {
class CWirelessServerProcess;
}

// The windows of the devices without a command line: Physical and Config only, and pages that set the
// device, its ports and its processes directly. Coming back to the Config tab shows the pages as they were.
class CLanDeviceDialog : public CFamilyDialog
{
    Q_OBJECT
public:
    // The window of an access point, bridge, hub or repeater (also IP phones and modems, which use the
    // repeater's window).
    static CLanDeviceDialog* create(Device::CDevice* device);

public slots:
    void powerStateChanged(bool on) override;
    // No routing pages on these devices.
    void displayRipCfgPage() { }
    void displayStaticCfgPage() { }

protected:
    CLanDeviceDialog(Device::CDevice* device, QWidget* parent);
    // Builds the frame, removes the tabs these windows do not show and makes the module picture.
    void buildLanWindow();
    void buildSections() override;
    int interfaceKind() const override { return hasInterfaces() ? 1 : -1; }
    int fixedRowCount() const override { return hasInterfaces() ? 3 : 2; }
    void refreshConfigTab() override { }
    virtual bool hasInterfaces() const { return false; }
    // Drops what was queued for simulation mode before a change, so that no captured event predates it.
    void clearSimulationEvents();
};

// Access points and bridges: an INTERFACE row per port, whose page sets the port's status, bandwidth and
// duplex; the two "Auto" boxes act on bandwidth and duplex together.
class CLanPortDialog : public CLanDeviceDialog
{
    Q_OBJECT
public:
    QWidget* currentInterfacePage() const { return m_currentIfPage; }

public slots:
    void displayIfPage(Port::CPort* port) override;
    void changePortStatus();
    void changeBandwidth();
    void changeDuplex();
    void changeAutoNegotiateBandwidth();
    void changeAutoNegotiateDuplex();

protected:
    CLanPortDialog(Device::CDevice* device, QWidget* parent, const char* pageName);
    bool hasInterfaces() const override { return true; }
    void keyPressEvent(QKeyEvent* event) override;
    // The wireless page, where the window has one; false when the port's kind has no page here.
    virtual bool showWirelessPage(Port::CPort*) { return false; }
    void placeInterfacePage(QWidget* page);
    // Fills one of the five designed port forms from the current port.
    void fillPortForm(QWidget* page);
    void setAutoNegotiation(bool on);

    const char* m_pageName;
    QPointer<QWidget> m_currentIfPage;
};

class CAPDialog : public CLanPortDialog
{
    Q_OBJECT
public:
    CAPDialog(Device::CDevice* device, QWidget* parent);
    ~CAPDialog() override;

    Wireless::CWirelessServerProcess* wirelessServer() const { return m_wirelessServer; }

public slots:
    void wirelessWEPtoggled(bool on);
    void wirelessDisabletoggled(bool on);
    void keyEditlostfocus();
    void ssidEditlostfocus();

protected:
    QWidget* makeGlobalPage() override;
    bool showWirelessPage(Port::CPort* port) override;
    CWireless* wirelessPage() const;
    void chooseSecurity(bool wep, bool focusKey);

    Wireless::CWirelessServerProcess* m_wirelessServer = nullptr; // the device's, never owned; may be null
};

class CBridgeDialog : public CLanPortDialog
{
    Q_OBJECT
public:
    CBridgeDialog(Device::CDevice* device, QWidget* parent);

protected:
    QWidget* makeGlobalPage() override;
};

class CHubDialog : public CLanDeviceDialog
{
    Q_OBJECT
public:
    CHubDialog(Device::CDevice* device, QWidget* parent);

protected:
    QWidget* makeGlobalPage() override;
};

// Repeaters, and the IP phones, DSL and cable modems that have no window of their own.
class CRepeaterDialog : public CLanDeviceDialog
{
    Q_OBJECT
public:
    CRepeaterDialog(Device::CDevice* device, QWidget* parent);

protected:
    QWidget* makeGlobalPage() override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The wireless server process of an access point or home router, or null.
Wireless::CWirelessServerProcess* wirelessServerOf(Device::CDevice* device);
