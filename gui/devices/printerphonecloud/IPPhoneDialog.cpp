/*
 * Runs an IP phone's device window with a Global page for display name and gateway and a page for
 * a chosen port. The phone is handled as a switch: its gateway sits in the switch's host IP
 * object, and its address can belong to a VLAN interface instead of the port shown.
 * CHostFamilyDialog does the address checks and the event filtering, and reaches the phone's data
 * through gatewayField(), gateChanged() and addressPort(). Engine data is read and written under
 * CEngineLock.
 */
#include "gui/devices/printerphonecloud/IPPhoneDialog.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Switch.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "gui/devices/frame/AddressEntry.h"
#include "gui/devices/frame/DisplayNameField.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/forms/LostFocusLineEdit.h"

#include <QtWidgets/QApplication>

namespace {

// Null when the device is no CSwitch, or when its host IP object is missing or holds no gateway,
// so one test at the caller covers all these cases.
Device::CDefaultGatewayHolder* phoneGateway(Device::CDevice* device)
{
    auto* phone = dynamic_cast<Device::CSwitch*>(device);
    return phone ? dynamic_cast<Device::CDefaultGatewayHolder*>(phone->getHostIp()) : nullptr;
}

} // namespace

CIPPhoneGlobal::CIPPhoneGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CIPPhoneGlobalSettings(parent, name)
    , m_device(device)
{
    CIpAddress gateway;
    {
        Simulation::CEngineLock lock;
        if (Device::CDefaultGatewayHolder* holder = phoneGateway(device))
            gateway = holder->getDefaultGateway();
    }
    // A gateway that is not valid shows as an empty field.
    m_gatewayEdit->setText(gateway.isValid() ? QString::fromStdString(gateway.toString()) : QString());
    m_nameField = new CDisplayNameField(device, m_hostNameEdit, this);
    connect(m_nameField, &CDisplayNameField::nameChanged, this, &CIPPhoneGlobal::nameChanged);
}

void CIPPhoneGlobal::hostNameChanged()
{
    m_nameField->hostNameChanged();
}

CIPPhoneDialog::CIPPhoneDialog(Device::CDevice* device, QWidget* parent)
    : CHostFamilyDialog(device, parent)
{
    // Called from this constructor because calls made from the base constructor would not reach
    // this class's buildSections() and makeGlobalPage().
    build();
    keepPhysicalAndConfig();
    // The gateway and address checks see every press and Tab of the program; they act only in this window.
    qApp->installEventFilter(this);
}

void CIPPhoneDialog::buildSections()
{
    using Self = CFamilyDialog;
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (Self::*)()>(&Self::displayGlobalPage), EConfigPage::eGlobal } });
    addSection("INTERFACE", tr("INTERFACE"), 1, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CIPPhoneDialog::makeGlobalPage()
{
    m_phoneGlobal = new CIPPhoneGlobal(m_device, m_menuCfgTab, "m_IPPhoneGlobalCfg");
    return m_phoneGlobal;
}

QLineEdit* CIPPhoneDialog::gatewayField() const
{
    return m_phoneGlobal->m_gatewayEdit;
}

void CIPPhoneDialog::layoutInterfaceSection()
{
    CFamilyDialog::layoutInterfaceSection();
    if (m_device->getModuleTree())
        m_currentPort = nullptr;
}

Port::CHostPort* CIPPhoneDialog::addressPort() const
{
    // The cast of a null current port gives null, so with no port chosen the search goes on to the
    // VLANs.
    if (auto* host = dynamic_cast<Port::CHostPort*>(m_currentPort))
        return host;
    // The phone's ports switch; its own address is its management interface's.
    auto* holder = dynamic_cast<Port::CVlanDatabaseHolder*>(m_device);
    Port::CVlanDatabase* vlans = holder ? holder->getVlanDatabase() : nullptr;
    if (!vlans)
        return nullptr;
    if (Port::CVlanInterface* active = vlans->getActiveVlanInterface())
        return active;
    // May be null as well; the callers test for it.
    return vlans->getVlanInterface(1);
}

void CIPPhoneDialog::displayIfPage(Port::CPort* port)
{
    // Also makes the port current, which addressPort() below relies on.
    CHostPortPage* page = makeIfPage(port);
    if (!page)
        return;
    {
        Simulation::CEngineLock lock;
        page->fill(port, nullptr);
        Port::CHostPort* holder = addressPort();
        if (holder && holder != port && holder->getIpAddress().isValid()) {
            page->m_ipAddrEdit->setText(QString::fromStdString(holder->getIpAddress().toString()));
            page->m_subnetEdit->setText(QString::fromStdString(holder->getSubnetMask().toString()));
        }
    }
    showConfigPage(page->form(), false);
    page->form()->setFocus();
}

bool CIPPhoneDialog::gateChanged()
{
    const QString text = m_phoneGlobal->m_gatewayEdit->text();
    clearEvents();
    // While m_inCheck is set, eventFilter() lets presses through, so the message cannot start this
    // check again.
    const CCheckScope checking(m_inCheck);
    const QString refusal = AddressEntry::checkIpAddress(text);
    if (!refusal.isEmpty()) {
        emit ErrorMessage(refusal);
        m_phoneGlobal->m_gatewayEdit->clear();
        setFocus();
        // On false eventFilter() holds the press back; the stored gateway is unchanged.
        return false;
    }
    Simulation::CEngineLock lock;
    if (Device::CDefaultGatewayHolder* holder = phoneGateway(m_device))
        holder->setDefaultGateway(CIpAddress(text.toStdString()));
    return true;
}
