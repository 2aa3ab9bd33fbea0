#pragma once

#include "gui/devices/PrinterDialog.h"
#include "gui/forms/IPPhoneGlobalSettings.h"

class CDisplayNameField;

// The IP phone's display name and default gateway; the phone's window applies the gateway.
class CIPPhoneGlobal : public CIPPhoneGlobalSettings
{
    Q_OBJECT
public:
    CIPPhoneGlobal(Device::CDevice* device, QWidget* parent, const char* name);

public slots:
    void hostNameChanged();

signals:
    void nameChanged(Device::CDevice* device);

private:
    Device::CDevice* m_device; // not owned
    CDisplayNameField* m_nameField; // a child of the page
};

// An IP phone's window: the printer's twin without its address modes and wireless profile. The phone's
// address is its management interface's, whichever port's page shows it; the gateway applies when a click
// or Tab leaves its field.
class CIPPhoneDialog : public CHostFamilyDialog
{
    Q_OBJECT
public:
    CIPPhoneDialog(Device::CDevice* device, QWidget* parent);

    CIPPhoneGlobal* phoneGlobalPage() const { return m_phoneGlobal; }

    void displayIfPage(Port::CPort* port) override;
    void layoutInterfaceSection() override;

public slots:
    bool gateChanged() override;

protected:
    void buildSections() override;
    QWidget* makeGlobalPage() override;
    int interfaceKind() const override { return 1; }
    int fixedRowCount() const override { return 3; }
    QLineEdit* gatewayField() const override;
    bool guardsAddressFields() const override { return false; }
    Port::CHostPort* addressPort() const override;

private:
    CIPPhoneGlobal* m_phoneGlobal = nullptr;
};
