// The home wireless router's Internet, LAN and Wireless pages of the router window. The router has no
// command line: every change goes straight into the router, its ports and its processes.

#include "gui/devices/frame/FamilyDialogs.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/homerouter/HomeRouterForms.h"
#include "gui/devices/lan/LanDialogs.h"
#include "gui/devices/lan/LanPages.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/simulation/SimulationPanel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QRadioButton>

namespace {

// Lies between QEvent::User (1000) and QEvent::MaxUser (65535), the range Qt leaves to
// applications, so it cannot collide with Qt's own events. The sender has to post the same number.
constexpr int kDhcpEvent = 4001;

QString dotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// A null address is shown as an empty field.
QString dottedOrEmpty(const CIpAddress& address)
{
    const QString text = dotted(address);
    return text == QLatin1String("0.0.0.0") ? QString() : text;
}

// Gives null when the device is of another class or its process is not a DNS client, so callers
// test the result before use.
Dns::CDnsClient* dnsClientOf(Device::CDevice* device)
{
    auto* router = dynamic_cast<Device::CHalvoDevice*>(device);
    return router ? dynamic_cast<Dns::CDnsClient*>(router->getDnsClient()) : nullptr;
}

// Null in the same cases as above, but the process is looked up through CRouter instead of
// CHalvoDevice.
Dhcp::CDhcpClientProcess* dhcpClientOf(Device::CDevice* device)
{
    auto* router = dynamic_cast<Device::CRouter*>(device);
    return router ? dynamic_cast<Dhcp::CDhcpClientProcess*>(router->getDhcpClientProcess()) : nullptr;
}

} // namespace

// Returning true ends the handling of the DHCP event here; all others go on to the base dialog.
// The event may arrive while another page is open, which refreshInternetPage() checks itself.
bool CRouterDialog::event(QEvent* event)
{
    if (static_cast<int>(event->type()) == kDhcpEvent) {
        refreshInternetPage();
        return true;
    }
    return CFamilyDialog::event(event);
}

// The last step of the three display methods, called once the form is filled and connected. It
// records which page is open, shows the form and gives it the focus. The form's own margins of 11
// pixels become 15 here.
void CRouterDialog::showHomeRouterPage(EConfigPage kind, QWidget* form)
{
    m_pageKind = kind;
    form->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_currentIfPage = form;
    showConfigPage(form, false);
    form->setFocus();
    if (QLayout* layout = form->layout())
        layout->setContentsMargins(15, 15, 15, 15);
}

// --- Internet ---------------------------------------------------------------------------------------------

void CRouterDialog::displayInternetPage()
{
    auto* form = new CZanTrixInternetCfg(m_menuCfgTab, "m_internetCfg");
    form->hide();
    auto* router = dynamic_cast<Device::CWirelessRouter*>(m_device);
    Dhcp::CDhcpClientProcess* client = dhcpClientOf(m_device);
    bool dhcp = false;
    {
        // The lock covers just the reading of the router's state and is gone before the widgets
        // are filled; fillInternetFields() takes its own.
        Simulation::CEngineLock lock;
        // ipLostFocus() later writes to this port, so a page has to set it before its fields are
        // connected.
        m_currentPort = m_device->getPort("Internet");
        if (router && m_currentPort)
            dhcp = router->getInternetConnectionType() == Device::CWirelessRouter::eDhcp
                || (client && client->isEnabledOnPort(m_currentPort));
    }
    // Has to be set before fillInternetFields(), which finds the form through this member and
    // returns at once when it holds no Internet form.
    m_currentIfPage = form;
    // Filled before it listens: looking at the page starts no DHCP request and changes nothing.
    if (router && m_currentPort) {
        (dhcp ? form->radioDHCP : form->radioStatic)->setChecked(true);
        // With DHCP chosen but no valid address yet, this leaves the new form's fields empty.
        fillInternetFields(dhcp);
        for (QLineEdit* field : { static_cast<QLineEdit*>(form->m_gatewayEdit), static_cast<QLineEdit*>(form->m_IPEdit),
                 static_cast<QLineEdit*>(form->m_maskEdit), static_cast<QLineEdit*>(form->m_DNSEdit) })
            field->setEnabled(!dhcp);
    }
    // One choice by the user raises two signals, true from the button chosen and false from the
    // one given up, so both slots run on a change.
    connect(form->radioDHCP, &QRadioButton::toggled, this, &CRouterDialog::internetDHCPtoggled);
    connect(form->radioStatic, &QRadioButton::toggled, this, &CRouterDialog::internetStatictoggled);
    connect(form->m_IPEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::ipLostFocus);
    connect(form->m_maskEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::subnetLostFocus);
    connect(form->m_DNSEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::dnsChanged);
    connect(form->m_gatewayEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::gateChanged);
    showHomeRouterPage(EConfigPage::eInternet, form);
}

// The Internet port's address, the gateway and the DNS server. A static page shows null addresses empty;
// after a lease the fields show what DHCP gave, "0.0.0.0" included.
void CRouterDialog::fillInternetFields(bool fromLease)
{
    // The casts serve as guards: on another page, with another kind of router or with a port that
    // has no address of its own, the method ends without touching a field.
    auto* form = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data());
    auto* router = dynamic_cast<Device::CWirelessRouter*>(m_device);
    auto* port = dynamic_cast<Port::CHostPort*>(m_currentPort);
    if (!form || !router || !port)
        return;
    CIpAddress address;
    CIpAddress mask;
    CIpAddress gateway;
    CIpAddress dns;
    {
        // All four values are copied under a single lock, so they belong to the same moment; the
        // widgets are changed after its release.
        Simulation::CEngineLock lock;
        address = port->getIpAddress();
        mask = port->getSubnetMask();
        gateway = router->getDefaultGateway();
        if (Dns::CDnsClient* client = dnsClientOf(m_device))
            dns = client->getServerAddress();
    }
    // DHCP has not delivered an address yet, so the fields stay as they are instead of filling
    // with zeros.
    if (fromLease && !address.isValid())
        return;
    auto text = [fromLease](const CIpAddress& value) { return fromLease ? dotted(value) : dottedOrEmpty(value); };
    form->m_gatewayEdit->setText(text(gateway));
    form->m_IPEdit->setText(text(address));
    form->m_maskEdit->setText(text(mask));
    form->m_DNSEdit->setText(fromLease ? (dns.isValid() ? dotted(dns) : QString()) : dottedOrEmpty(dns));
}

// Switching DHCP on locks the four fields and tells the router, but writes no address into them:
// the values arrive later, through the DHCP event and refreshInternetPage(). Switching it off just
// unlocks the fields; the change of type is left to internetStatictoggled().
void CRouterDialog::internetDHCPtoggled(bool on)
{
    auto* form = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data());
    auto* router = dynamic_cast<Device::CWirelessRouter*>(m_device);
    if (!form)
        return;
    for (QLineEdit* field : { static_cast<QLineEdit*>(form->m_gatewayEdit), static_cast<QLineEdit*>(form->m_IPEdit),
             static_cast<QLineEdit*>(form->m_maskEdit), static_cast<QLineEdit*>(form->m_DNSEdit) })
        field->setEnabled(!on);
    if (!on || !router)
        return;
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    router->setInternetConnectionType(Device::CWirelessRouter::eDhcp);
}

// The counterpart of internetDHCPtoggled(). Choosing static empties the fields, so leased values
// do not linger as if typed. That concerns the text alone: an address typed afterwards is applied
// when its field loses the focus.
void CRouterDialog::internetStatictoggled(bool on)
{
    auto* form = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data());
    auto* router = dynamic_cast<Device::CWirelessRouter*>(m_device);
    if (!form)
        return;
    for (CLostFocusLineEdit* field : { form->m_gatewayEdit, form->m_IPEdit, form->m_maskEdit, form->m_DNSEdit }) {
        field->setEnabled(on);
        if (on)
            field->clear();
    }
    if (!on || !router)
        return;
    Simulation::CEngineLock lock;
    router->setInternetConnectionType(Device::CWirelessRouter::eStatic);
}

// Shared by gateChanged() and dnsChanged(): the flag selects both the slot to silence and the
// place the value goes to. The result tells whether the entry gave a valid address; the two slots
// ignore it.
bool CRouterDialog::applyAddressField(QLineEdit* field, bool gateway)
{
    auto* router = dynamic_cast<Device::CWirelessRouter*>(m_device);
    auto* edit = qobject_cast<CLostFocusLineEdit*>(field);
    if (!router || !edit)
        return false;
    clearSimulationEventList();
    // A message box takes the focus: the field must not apply itself again meanwhile.
    const auto slot = gateway ? &CRouterDialog::gateChanged : &CRouterDialog::dnsChanged;
    disconnect(edit, &CLostFocusLineEdit::lostFocus, this, slot);
    const QString text = edit->text().trimmed();
    CIpAddress value;
    const bool refused = !text.isEmpty() && !isValidIpText(text);
    if (!text.isEmpty() && !refused)
        value = CIpAddress(text.toStdString());
    // Shown before the engine lock is taken, so the engine is not held while the box waits for the
    // user.
    if (refused)
        showMessage(QCoreApplication::translate("CDeviceDialog", "Invalid IP address entered."), 1, nullptr);
    // An empty field is no refusal: it takes the null address and the keyboard stays where the user put it,
    // in the field clicked or tabbed to. Only a refused entry takes the keyboard to the window.
    if (!value.isValid())
        edit->clear();
    if (refused)
        setFocus();
    {
        Simulation::CEngineLock lock;
        if (gateway)
            router->setDefaultGateway(value);
        else if (Dns::CDnsClient* client = dnsClientOf(m_device))
            client->setServerAddress(value);
    }
    // The unique connection keeps the slot from being attached twice, which would apply one entry
    // two times.
    connect(edit, &CLostFocusLineEdit::lostFocus, this, slot, Qt::UniqueConnection);
    return value.isValid();
}

void CRouterDialog::gateChanged()
{
    // The cast gives null once another page has taken the place of the Internet form, and the
    // signal is then ignored.
    if (auto* form = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data()))
        applyAddressField(form->m_gatewayEdit, true);
}

void CRouterDialog::dnsChanged()
{
    if (auto* form = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data()))
        applyAddressField(form->m_DNSEdit, false);
}

// Serves both the Internet and the LAN page: the form now open supplies the fields, and
// m_currentPort, set when that page was built, is the port they apply to. Address and mask are
// handed over together, so leaving either field applies both.
void CRouterDialog::ipLostFocus()
{
    auto* host = dynamic_cast<Port::CHostPort*>(m_currentPort);
    QLineEdit* ip = nullptr;
    QLineEdit* mask = nullptr;
    if (auto* internet = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data())) {
        ip = internet->m_IPEdit;
        mask = internet->m_maskEdit;
    } else if (auto* lan = qobject_cast<CZanTrixLANCfg*>(m_currentIfPage.data())) {
        ip = lan->m_IPEdit;
        mask = lan->m_maskEdit;
    }
    // On the wireless page neither cast fits and ip is still null, so nothing is applied.
    if (!host || !ip)
        return;
    // The checks' message boxes take the focus: the fields must not apply themselves again meanwhile.
    auto* ipEdit = static_cast<CLostFocusLineEdit*>(ip);
    auto* maskEdit = static_cast<CLostFocusLineEdit*>(mask);
    disconnect(ipEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::ipLostFocus);
    disconnect(maskEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::subnetLostFocus);
    clearSimulationEventList();
    applyHostPortAddress(m_device, host, ip, mask, nullptr, m_currentIfPage);
    connect(ipEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::ipLostFocus, Qt::UniqueConnection);
    connect(maskEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::subnetLostFocus, Qt::UniqueConnection);
}

void CRouterDialog::subnetLostFocus()
{
    // A mask means nothing without its address, so leaving the mask field takes the same path as
    // leaving the address field.
    ipLostFocus();
}

void CRouterDialog::refreshInternetPage()
{
    auto* host = dynamic_cast<Port::CHostPort*>(m_currentPort);
    auto* form = qobject_cast<CZanTrixInternetCfg*>(m_currentIfPage.data());
    // The last test drops an event that arrives while the Internet form is not the page the window
    // shows.
    if (!host || !form || m_currentIfPage != m_currentPage)
        return;
    bool hasAddress = false;
    {
        // Just the test runs under this lock; fillInternetFields() reads the values again under
        // its own.
        Simulation::CEngineLock lock;
        hasAddress = host->getIpAddress().isValid();
    }
    // A request just sent or one that failed leaves the page as it is.
    if (!hasAddress)
        return;
    // Only a page in DHCP mode shows a lease; a static page keeps what the user typed.
    if (form->radioDHCP->isChecked())
        fillInternetFields(true);
}

// --- LAN ------------------------------------------------------------------------------------------------

void CRouterDialog::displayLANPage()
{
    auto* form = new CZanTrixLANCfg(m_menuCfgTab, "m_LANCfg");
    form->hide();
    m_currentIfPage = form;
    auto* router = dynamic_cast<Device::CWirelessRouter*>(m_device);
    {
        Simulation::CEngineLock lock;
        // The LAN's address is on the router's VLAN interface; a router without one offers its first port.
        Port::CPort* lan = router ? static_cast<Port::CPort*>(router->getLanInterface()) : nullptr;
        // ipLostFocus() writes to the port chosen here, so edits on this page reach the same
        // interface the fields were read from.
        m_currentPort = lan ? lan : m_device->getPortAt(0);
        if (auto* host = dynamic_cast<Port::CHostPort*>(m_currentPort)) {
            form->m_IPEdit->setText(dotted(host->getIpAddress()));
            form->m_maskEdit->setText(dotted(host->getSubnetMask()));
        }
    }
    connect(form->m_IPEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::ipLostFocus);
    connect(form->m_maskEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::subnetLostFocus);
    showHomeRouterPage(EConfigPage::eLan, form);
}

// --- Wireless -------------------------------------------------------------------------------------------

void CRouterDialog::displayWirelessPage()
{
    auto* form = new CZanTrixWirelessCfg(m_menuCfgTab, "m_wirelessCfg");
    form->hide();
    m_currentIfPage = form;
    // Without a wireless server neither button is checked and the fields stay empty; the slots
    // below return early in that case too.
    if (Wireless::CWirelessServerProcess* server = wirelessServerOf(m_device)) {
        Simulation::CEngineLock lock;
        form->m_SSIDEdit->setText(server->getSsid());
        // The value 1 is what wirelessWEPToggled() stores and 0 what wirelessDisabledToggled()
        // stores; whatever is not 1 appears here as Disabled.
        if (server->getAuthenticationType() == 1) {
            if (Wireless::CWEPProcess* wep = server->getWepProcess())
                form->m_KeyEdit->setText(wep->getKey());
            form->radioWEP->setChecked(true);
        } else {
            form->radioDisabled->setChecked(true);
            // Has to be done by hand, because the slot that locks the key field is not connected
            // yet.
            form->m_KeyEdit->setEnabled(false);
        }
    }
    // Connected once filled, so that showing the page restarts nothing.
    connect(form->m_SSIDEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::wirelessSSIDLostFocus);
    connect(form->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::wirelessKeyLostFocus);
    connect(form->radioDisabled, &QRadioButton::toggled, this, &CRouterDialog::wirelessDisabledToggled);
    connect(form->radioWEP, &QRadioButton::toggled, this, &CRouterDialog::wirelessWEPToggled);
    showHomeRouterPage(EConfigPage::eWireless, form);
}

// The text is passed on as typed, without a check and even when unchanged, so leaving the field
// restarts the port each time. The restart follows the new SSID so that the port comes up with it.
void CRouterDialog::wirelessSSIDLostFocus()
{
    auto* form = qobject_cast<CZanTrixWirelessCfg*>(m_currentIfPage.data());
    Wireless::CWirelessServerProcess* server = wirelessServerOf(m_device);
    if (!form || !server)
        return;
    Simulation::CEngineLock lock;
    server->setSsid(form->m_SSIDEdit->text());
    server->restartPort();
}

// Leaving the key field has three outcomes: an empty key turns security off, a faulty one is
// reported and cleared, and a good one is stored before the port restarts.
void CRouterDialog::wirelessKeyLostFocus()
{
    auto* form = qobject_cast<CZanTrixWirelessCfg*>(m_currentIfPage.data());
    if (!form)
        return;
    const QString key = form->m_KeyEdit->text();
    if (key.isEmpty()) {
        // Checking the button does the rest: its toggled signal runs wirelessDisabledToggled(),
        // which updates the server. If it is checked already, no signal comes and nothing
        // restarts.
        form->radioDisabled->setChecked(true);
        return;
    }
    const QString error = wepKeyError(key, "CRouterDialog");
    if (!error.isEmpty()) {
        // The slot is detached while the message box and the calls after it move the focus,
        // otherwise the same faulty key could be reported again. It is attached again last, when
        // the empty field has the focus.
        disconnect(form->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::wirelessKeyLostFocus);
        showMessage(error, 1, nullptr);
        form->m_KeyEdit->clear();
        form->m_KeyEdit->setFocus();
        connect(form->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CRouterDialog::wirelessKeyLostFocus,
            Qt::UniqueConnection);
        return;
    }
    Wireless::CWirelessServerProcess* server = wirelessServerOf(m_device);
    if (!server)
        return;
    Simulation::CEngineLock lock;
    if (Wireless::CWEPProcess* wep = server->getWepProcess())
        wep->setKey(key);
    server->restartPort();
}

// Switching WEP off here just locks the key field; the server is changed by
// wirelessDisabledToggled(), which the same click triggers.
void CRouterDialog::wirelessWEPToggled(bool on)
{
    auto* form = qobject_cast<CZanTrixWirelessCfg*>(m_currentIfPage.data());
    if (!form)
        return;
    form->m_KeyEdit->setEnabled(on);
    if (!on)
        return;
    // Must come after the field is enabled, since a disabled widget cannot take the focus.
    form->m_KeyEdit->setFocus();
    Wireless::CWirelessServerProcess* server = wirelessServerOf(m_device);
    if (!server)
        return;
    // Type and key are both set before the restart, so the port comes up with the two of them in
    // place.
    Simulation::CEngineLock lock;
    server->setAuthenticationType(1);
    if (Wireless::CWEPProcess* wep = server->getWepProcess())
        wep->setKey(form->m_KeyEdit->text());
    server->restartPort();
}

void CRouterDialog::wirelessDisabledToggled(bool on)
{
    auto* form = qobject_cast<CZanTrixWirelessCfg*>(m_currentIfPage.data());
    if (!form)
        return;
    if (!on) {
        // wirelessWEPToggled() also unlocks the field when WEP is chosen, so the result does not
        // depend on which of the two signals comes first.
        form->m_KeyEdit->setEnabled(true);
        return;
    }
    form->m_KeyEdit->clear();
    form->m_KeyEdit->setEnabled(false);
    Wireless::CWirelessServerProcess* server = wirelessServerOf(m_device);
    if (!server)
        return;
    Simulation::CEngineLock lock;
    server->setAuthenticationType(0);
    // The key is removed from the server as well as from the field, so building the page again
    // does not bring the old one back.
    if (Wireless::CWEPProcess* wep = server->getWepProcess())
        wep->setKey(QString());
    server->restartPort();
}
