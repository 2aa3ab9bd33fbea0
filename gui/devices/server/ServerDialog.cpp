/*
 * Runs a server's window: configuration pages are built when shown, filled from the engine, and
 * written back as fields lose the focus or buttons are clicked. m_pageKind and m_currentPort
 * record what is shown, so that a refresh can rebuild it. Changes to the engine are made under its
 * lock, which is released before a message box opens. A port's address and mask are checked
 * together and set only when every check passes. An application-wide event filter runs that check
 * before the focus leaves the field, and m_inAddressCheck keeps the focus handlers from repeating
 * it meanwhile.
 */
#include "gui/devices/server/ServerDialog.h"

#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/Network.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/server/ServerPages.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

#include <functional>
#include <memory>

namespace {

// Dotted text of four numbers below 256, as the address fields take it.
bool srvParses(const QString& text, CIpAddress* address)
{
    // Empty parts are kept by the split, so "1..2.3" has four parts and fails on the empty one,
    // while "10.1.2" fails on the count.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || part.isEmpty() || value < 0 || value > 255)
            return false;
    }
    *address = CIpAddress(text.trimmed().toStdString());
    return address->isValid();
}

bool srvIsMaskRun(unsigned int mask)
{
    const unsigned int inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

} // namespace

CServerDialog::CServerDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
    // build() has to come before the connect below, which needs the page that makeGlobalPage
    // stores in m_serverGlobal.
    build();
    keepPhysicalAndConfig();
    connect(m_serverGlobal->m_gatewayEdit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::gateChanged);
    // The address checks see every key and press of the application; they act only in this window.
    qApp->installEventFilter(this);
}

CServerDialog::~CServerDialog()
{
    // closeEvent has already removed the filter when the window was closed; a second removal does
    // nothing. This one serves a dialog that is deleted without being closed.
    qApp->removeEventFilter(this);
}

Device::CServer* CServerDialog::server() const
{
    // The cast is unchecked, so this dialog must be opened for a CServer only.
    return static_cast<Device::CServer*>(m_device);
}

void CServerDialog::buildSections()
{
    using Self = CFamilyDialog;
    // The section entries hold pointers to members of the base class. The conversion is valid
    // because the object they are called on is a CServerDialog.
    auto slot = [](void (CServerDialog::*method)()) { return static_cast<void (Self::*)()>(method); };
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", slot(&CServerDialog::displaySettingsPage), EConfigPage::eGlobal } });
    addSection("SERVICES", tr("SERVICES"), 1,
        { { "HTTP", slot(&CServerDialog::displayHttpPage), EConfigPage::eHttp },
            { "DHCP", slot(&CServerDialog::displayDHCPPage), EConfigPage::eDhcp },
            { "TFTP", slot(&CServerDialog::displayTftpPage), EConfigPage::eTftp },
            { "DNS", slot(&CServerDialog::displayDNSPage), EConfigPage::eDns } });
    // The section starts without entries; the interface list, made from the module tree, fills it.
    addSection("INTERFACE", tr("INTERFACE"), 2, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

void CServerDialog::layoutInterfaceSection()
{
    CFamilyDialog::layoutInterfaceSection();
    // Forgets the port chosen before the new layout. refreshConfigTab then falls back to the
    // settings page instead of showing that port again.
    if (m_device->getModuleTree())
        m_currentPort = nullptr;
}

QWidget* CServerDialog::makeGlobalPage()
{
    m_serverGlobal = new CServerGlobal(server(), m_menuCfgTab, "m_serverGlobalCfg");
    return m_serverGlobal;
}

void CServerDialog::displaySettingsPage()
{
    m_serverGlobal->refreshGateway();
    displayGlobalPage();
}

// Builds the page of the present kind once more, which brings its fields up to date with the
// engine. An interface page needs a port; without one the settings page takes its place.
void CServerDialog::refreshConfigTab()
{
    switch (m_pageKind) {
    case EConfigPage::eHttp:
        displayHttpPage();
        break;
    case EConfigPage::eDhcp:
        displayDHCPPage();
        break;
    case EConfigPage::eTftp:
        displayTftpPage();
        break;
    case EConfigPage::eDns:
        displayDNSPage();
        break;
    case EConfigPage::eFtp:
        displayFtpPage();
        break;
    case EConfigPage::eInterface:
        if (m_currentPort) {
            displayIfPage(m_currentPort);
            break;
        }
        [[fallthrough]];
    default:
        displaySettingsPage();
        break;
    }
}

bool CServerDialog::event(QEvent* event)
{
    if (event->type() == static_cast<QEvent::Type>(Device::eTftpFilesChangedEvent)) {
        // The page is rebuilt only while it is the one shown. The event counts as handled either
        // way, since displayTftpPage builds a new page on the next visit.
        if (m_tftpPage && m_currentPage == m_tftpPage)
            displayTftpPage();
        return true;
    }
    return CFamilyDialog::event(event);
}

void CServerDialog::keyPressEvent(QKeyEvent* event)
{
    // Keys no child takes stop here.
    event->accept();
}

void CServerDialog::closeEvent(QCloseEvent* event)
{
    // Pending entries go in while the window is whole: their messages may run a loop of their own. The
    // address checks stop here, before deletion begins.
    qApp->removeEventFilter(this);
    // Only boxes the user edited: one not touched may show what the server had before it changed elsewhere.
    if (m_ifPage && m_currentPage == m_ifPage->form() && !m_ifPage->m_subnetEdit->text().isEmpty()
        && (m_ifPage->m_ipAddrEdit->isUserEdit() || m_ifPage->m_subnetEdit->isUserEdit()))
        subnetChanged();
    // The gateway field is applied if the user edited it, except while the whole application is
    // closing. Without a main window it is applied too.
    CAppWindow* app = mainWindow();
    if ((!app || !app->isClosing()) && m_serverGlobal->m_gatewayEdit->isUserEdit())
        gateChanged();
    CFamilyDialog::closeEvent(event);
}

// --- Global ------------------------------------------------------------------------------------------------

void CServerDialog::gateChanged()
{
    clearSimulationEventList();
    CLostFocusLineEdit* edit = m_serverGlobal->m_gatewayEdit;
    edit->markTaken();
    const QString text = edit->text().trimmed();
    // An empty field leaves this address unset, and setting it below removes the gateway. Only
    // text that is present and does not parse is refused.
    CIpAddress gateway;
    if (!text.isEmpty() && !srvParses(text, &gateway)) {
        // The box's loop moves the focus: the field must not run this again meanwhile. The gateway stays.
        disconnect(edit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::gateChanged);
        emit ErrorMessage(tr("Invalid IP address entered."));
        edit->clear();
        connect(edit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::gateChanged);
        return;
    }
    {
        // The block releases the lock before changeProfile takes it again.
        Simulation::CEngineLock lock;
        server()->setDefaultGateway(gateway);
    }
    // A server on the air keeps its gateway in the wireless profile too.
    if (m_device->getPortCount() > 0 && m_device->getPortAt(0) && m_device->getPortAt(0)->isHostWireless())
        changeProfile([gateway](Wireless::CProfile& profile) { profile.defaultGateway = gateway; });
}

// --- Pages -------------------------------------------------------------------------------------------------

void CServerDialog::displayHttpPage()
{
    // Recorded so that refreshConfigTab comes back to this page. The other display methods do the
    // same with their own kind.
    m_pageKind = EConfigPage::eHttp;
    m_httpPage = new CServerHttp(server(), m_menuCfgTab, "m_httpPage");
    m_httpPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showConfigPage(m_httpPage, false);
}

void CServerDialog::displayTftpPage()
{
    m_pageKind = EConfigPage::eTftp;
    m_tftpPage = new CServerTftp(server(), m_menuCfgTab, "m_tftpPage");
    m_tftpPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showConfigPage(m_tftpPage, false);
}

void CServerDialog::displayFtpPage()
{
    m_pageKind = EConfigPage::eFtp;
    m_ftpPage = new CServerFtp(server(), m_menuCfgTab, "m_ftpPage");
    m_ftpPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_ftpPage->layout()->setContentsMargins(15, 15, 15, 15);
    showConfigPage(m_ftpPage, false);
}

void CServerDialog::displayDNSPage()
{
    m_pageKind = EConfigPage::eDns;
    m_dnsPage = new CServerDns(server(), m_menuCfgTab, "m_DnsPage");
    m_dnsPage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    showConfigPage(m_dnsPage, false);
}

// --- DHCP --------------------------------------------------------------------------------------------------

Dhcp::CDhcpServerProcess* CServerDialog::dhcpServer() const
{
    // Null when the server has no DHCP process of this type; callers then leave the engine
    // untouched.
    return dynamic_cast<Dhcp::CDhcpServerProcess*>(server()->getDhcpServer());
}

// Finds the one pool this page edits, by its fixed name. Callers hold the engine lock, both for
// the lookup and for the use of the pointer.
Dhcp::CDhcpPool* CServerDialog::serverPool() const
{
    Dhcp::CDhcpServerProcess* dhcp = dhcpServer();
    return dhcp ? dhcp->findPool("serverPool") : nullptr;
}

void CServerDialog::displayDHCPPage()
{
    m_pageKind = EConfigPage::eDhcp;
    auto* page = new CServerServiceDhcp(m_menuCfgTab, "m_DhcpPage");
    m_dhcpPage = page;
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // clicked is sent for the user's clicks and not for setChecked, so filling the page below does
    // not switch the DHCP service.
    connect(page->m_DhcpOn, &QRadioButton::clicked, this, &CServerDialog::DhcpOn);
    connect(page->m_DhcpOff, &QRadioButton::clicked, this, &CServerDialog::DhcpOff);
    connect(page->m_gatewayEdit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::gateDhcpChanged);
    connect(page->m_DNSEdit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::dnsDhcpChanged);
    connect(page->m_editStartIPOne, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::validateIP1);
    connect(page->m_editStartIPTwo, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::validateIP2);
    connect(page->m_editStartIPThree, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::validateIP3);
    // Qt runs slots in the order they were connected. The digits of the fourth octet are therefore
    // checked, and replaced by "0" if need be, before dhcpIpChanged reads all four fields.
    connect(page->m_editStartIPFour, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::validateIP4);
    connect(page->m_editStartIPFour, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::dhcpIpChanged);
    connect(page->m_editMaxUsers, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::dhcpMaxUsersChanged);
    {
        Simulation::CEngineLock lock;
        if (Dhcp::CDhcpServerProcess* dhcp = dhcpServer()) {
            page->m_DhcpOn->setChecked(dhcp->isEnabled());
            page->m_DhcpOff->setChecked(!dhcp->isEnabled());
            if (Dhcp::CDhcpPool* pool = dhcp->findPool("serverPool")) {
                auto dotted = [](const CIpAddress& a) { return a.isValid() ? QString::fromStdString(a.toString()) : QString(); };
                page->m_gatewayEdit->setText(dotted(pool->getDefaultRouter()));
                page->m_DNSEdit->setText(dotted(pool->getDnsServer()));
                const CIpAddress start = pool->getStartIp();
                const int first = start.isValid() ? start.getOctet(0) : 0;
                CLostFocusLineEdit* octets[] = { page->m_editStartIPOne, page->m_editStartIPTwo, page->m_editStartIPThree,
                    page->m_editStartIPFour };
                const int fixed = first == 0 ? 0 : first < 128 ? 1 : first < 192 ? 2 : 3;
                for (int i = 0; i < 4; ++i) {
                    octets[i]->setEnabled(i >= fixed);
                    octets[i]->setText(QString::number(start.isValid() ? start.getOctet(i) : 0));
                }
                const unsigned int users = pool->getEndIp().toInt() - start.toInt() + 1u;
                page->m_editMaxUsers->setText(QString::number(users));
            }
        }
    }
    showConfigPage(page, false);
}

void CServerDialog::DhcpOn()
{
    clearSimulationEventList();
    if (!m_dhcpPage)
        return;
    // Both buttons are set here, so the page is right even when the slot is not run by a click.
    // setChecked sends no clicked signal, so this does not call itself.
    m_dhcpPage->m_DhcpOn->setChecked(true);
    m_dhcpPage->m_DhcpOff->setChecked(false);
    Simulation::CEngineLock lock;
    if (Dhcp::CDhcpServerProcess* dhcp = dhcpServer())
        dhcp->setEnabled(true);
}

void CServerDialog::DhcpOff()
{
    clearSimulationEventList();
    if (!m_dhcpPage)
        return;
    m_dhcpPage->m_DhcpOn->setChecked(false);
    m_dhcpPage->m_DhcpOff->setChecked(true);
    Simulation::CEngineLock lock;
    if (Dhcp::CDhcpServerProcess* dhcp = dhcpServer())
        dhcp->setEnabled(false);
}

void CServerDialog::gateDhcpChanged()
{
    dhcpAddressChanged(true);
}

void CServerDialog::dnsDhcpChanged()
{
    dhcpAddressChanged(false);
}

// Serves both the gateway and the DNS field of the pool. Empty or refused text stores an unset
// address, so the pool loses its old value, whereas gateChanged keeps the server's gateway when
// the text is refused.
void CServerDialog::dhcpAddressChanged(bool gateway)
{
    clearSimulationEventList();
    if (!m_dhcpPage)
        return;
    CLostFocusLineEdit* edit = gateway ? m_dhcpPage->m_gatewayEdit : m_dhcpPage->m_DNSEdit;
    // The same member pointer is used to disconnect and to connect again, which keeps the field
    // tied to exactly one slot.
    const auto slot = gateway ? &CServerDialog::gateDhcpChanged : &CServerDialog::dnsDhcpChanged;
    // The message box takes the focus: the field must not run this again meanwhile.
    disconnect(edit, &CLostFocusLineEdit::lostFocus, this, slot);
    CIpAddress address;
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        edit->clear();
    } else if (!srvParses(text, &address)) {
        showMessage(tr("Invalid IP address entered."), 1, nullptr);
        edit->clear();
        address = CIpAddress();
    }
    {
        Simulation::CEngineLock lock;
        if (Dhcp::CDhcpPool* pool = serverPool()) {
            if (gateway)
                pool->setDefaultRouter(address);
            else
                pool->setDnsServer(address);
        }
    }
    connect(edit, &CLostFocusLineEdit::lostFocus, this, slot);
}

// The index runs from 0 to 3. Only the characters are checked: an empty field passes, and so does
// "300", which dhcpIpChanged refuses later when it parses the joined address.
void CServerDialog::validateOctet(int index)
{
    if (!m_dhcpPage)
        return;
    CLostFocusLineEdit* octets[] = { m_dhcpPage->m_editStartIPOne, m_dhcpPage->m_editStartIPTwo,
        m_dhcpPage->m_editStartIPThree, m_dhcpPage->m_editStartIPFour };
    CLostFocusLineEdit* edit = octets[index];
    const QString text = edit->text();
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            showMessage(tr("Have illegal characters, must be [0-9]"), 1, nullptr);
            edit->setText(QStringLiteral("0"));
            edit->setFocus();
            // Stops at the first wrong character, so one entry brings up one message.
            return;
        }
}

void CServerDialog::validateIP1()
{
    validateOctet(0);
}

void CServerDialog::validateIP2()
{
    validateOctet(1);
}

void CServerDialog::validateIP3()
{
    validateOctet(2);
}

void CServerDialog::validateIP4()
{
    validateOctet(3);
}

bool CServerDialog::startAddressComplete() const
{
    return m_dhcpPage && !m_dhcpPage->m_editStartIPOne->text().isEmpty()
        && m_dhcpPage->m_editStartIPOne->text().toInt() >= 1 && !m_dhcpPage->m_editStartIPTwo->text().isEmpty()
        && !m_dhcpPage->m_editStartIPThree->text().isEmpty() && !m_dhcpPage->m_editStartIPFour->text().isEmpty();
}

namespace {

QString srvJoinedStart(const CServerServiceDhcp* page)
{
    return QStringList { page->m_editStartIPOne->text(), page->m_editStartIPTwo->text(),
        page->m_editStartIPThree->text(), page->m_editStartIPFour->text() }
        .join(QLatin1Char('.'));
}

} // namespace

// Runs when the fourth octet field loses the focus; the first three are only checked for digits
// when left. A refused address leaves the pool as it was.
void CServerDialog::dhcpIpChanged()
{
    clearSimulationEventList();
    if (!m_dhcpPage)
        return;
    if (!startAddressComplete()) {
        showMessage(tr("Invalid Start IP Address."), 1, nullptr);
        return;
    }
    CIpAddress start;
    if (!srvParses(srvJoinedStart(m_dhcpPage), &start)) {
        showMessage(tr("Invalid IP address entered."), 1, nullptr);
        for (CLostFocusLineEdit* edit : { m_dhcpPage->m_editStartIPOne, m_dhcpPage->m_editStartIPTwo,
                 m_dhcpPage->m_editStartIPThree, m_dhcpPage->m_editStartIPFour })
            edit->clear();
        return;
    }
    Simulation::CEngineLock lock;
    // The page's start address is the first one the server hands out.
    if (Dhcp::CDhcpPool* pool = serverPool())
        pool->setStartHandedOutFirst(start);
}

void CServerDialog::dhcpMaxUsersChanged()
{
    clearSimulationEventList();
    // An incomplete start address or an empty field ends this without a message.
    if (!m_dhcpPage || !startAddressComplete() || m_dhcpPage->m_editMaxUsers->text().isEmpty())
        return;
    CLostFocusLineEdit* edit = m_dhcpPage->m_editMaxUsers;
    bool ok = false;
    const qlonglong users = edit->text().trimmed().toLongLong(&ok);
    CIpAddress first;
    // The upper limit keeps the count within the 32 bits it is cast to below.
    if (!ok || users < 1 || users > 0xFFFFFFFFLL || !srvParses(srvJoinedStart(m_dhcpPage), &first)) {
        // Cleared before the message: the box takes the focus, and if that runs this slot again,
        // it finds the field empty and returns at once.
        edit->clear();
        showMessage(tr("Invalid max number of users."), 1, nullptr);
        return;
    }
    const CIpAddress last(static_cast<unsigned int>(first.toInt() + static_cast<unsigned int>(users) - 1u));
    if (last.getClassfulNetwork().toInt() != first.getClassfulNetwork().toInt()) {
        edit->clear();
        showMessage(tr("Invalid max number of users."), 1, nullptr);
        return;
    }
    Simulation::CEngineLock lock;
    if (Dhcp::CDhcpPool* pool = serverPool())
        pool->setEndIp(last);
}

// --- Interfaces --------------------------------------------------------------------------------------------

CHostPortPage* CServerDialog::ifPage() const
{
    return m_ifPage;
}

// Builds the page for a port and ties its fields to this dialog. A port type that has no page is
// ignored, and the page shown before stays.
void CServerDialog::displayIfPage(Port::CPort* port)
{
    if (!port || !CHostPortPage::hasPage(port->getType()))
        return;
    // A field of the old page that has the focus is applied to the old port first.
    setFocus();
    m_pageKind = EConfigPage::eInterface;
    // Both pointers change only after the focus has moved. The old page's handlers work on
    // m_currentPort and m_ifPage, so changing these earlier would send the old page's text to the
    // new port.
    m_currentPort = port;
    CHostPortPage* page = CHostPortPage::create(port->getType(), m_menuCfgTab, "m_serverIfCfg");
    m_ifPage = page;
    {
        Simulation::CEngineLock lock;
        // The client replaces its profile whenever another becomes current: it is read afresh here.
        page->fill(port, page->isWireless() ? currentProfile() : nullptr);
    }
    // A server has no DHCP client: its address is static, which the page says without offering a choice.
    if (page->radioStatic)
        page->radioStatic->setChecked(true);
    page->connectPortControls(this);
    // The event filter may be in the middle of checking this same field when its message box takes
    // the focus. The flag keeps that loss of focus from starting a second check.
    connect(page->m_ipAddrEdit, &CLostFocusLineEdit::lostFocus, this, [this] {
        if (!m_inAddressCheck)
            ipAddressChanged();
    });
    // An empty mask is let go without a message, so the user can leave the field and fill it in
    // later. The event filter and closeEvent treat it the same way.
    connect(page->m_subnetEdit, &CLostFocusLineEdit::lostFocus, this, [this] {
        if (!m_inAddressCheck && m_ifPage && !m_ifPage->m_subnetEdit->text().isEmpty())
            subnetChanged();
    });
    if (page->isWireless()) {
        // Made after filling, so that filling runs none of them.
        connect(page->radioWEP, &QRadioButton::toggled, this, &CServerDialog::wirelessWEPtoggled);
        connect(page->radioDisabled, &QRadioButton::toggled, this, &CServerDialog::wirelessDisabletoggled);
        connect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::keyEditlostfocus);
        connect(page->m_SSIDEdit, &CLostFocusLineEdit::lostFocus, this, &CServerDialog::ssidEditlostfocus);
    }
    showConfigPage(page->form(), false);
}

// Null when the server has no wireless client, in which case the profile methods below do nothing.
Wireless::CWirelessClientProcess* CServerDialog::wirelessClient() const
{
    return dynamic_cast<Wireless::CWirelessClientProcess*>(server()->getWirelessClient());
}

// The pointer must be used while the engine lock is held and not kept, as the client may make
// another profile current.
const Wireless::CProfile* CServerDialog::currentProfile() const
{
    Wireless::CWirelessClientProcess* client = wirelessClient();
    return client ? client->getCurrentProfile() : nullptr;
}

// Copies the current profile, lets the caller alter the copy and connects with it, all under one
// lock. Without a current profile nothing happens and the callback is not run. The callback runs
// with the lock held, so it should do no more than set fields; a message box has no place in it.
void CServerDialog::changeProfile(const std::function<void(Wireless::CProfile&)>& change)
{
    Simulation::CEngineLock lock;
    Wireless::CWirelessClientProcess* client = wirelessClient();
    const Wireless::CProfile* current = client ? client->getCurrentProfile() : nullptr;
    if (!current)
        return;
    // The client keeps a copy of what it is given.
    std::unique_ptr<Wireless::CProfile> changed(current->clone());
    change(*changed);
    client->connectWithProfile(changed.get());
}

// Turning WEP off also empties the key, in the field and in the profile, so an old key does not
// come back when WEP is turned on again.
void CServerDialog::wirelessWEPtoggled(bool on)
{
    clearSimulationEventList();
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    m_ifPage->m_KeyEdit->setEnabled(on);
    if (!on)
        m_ifPage->m_KeyEdit->clear();
    changeProfile([on](Wireless::CProfile& profile) {
        profile.authenticationType = on ? 1 : 0;
        if (!on)
            profile.wepKey.clear();
    });
}

void CServerDialog::wirelessDisabletoggled(bool on)
{
    clearSimulationEventList();
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    m_ifPage->m_KeyEdit->setEnabled(!on);
    if (on) {
        m_ifPage->m_KeyEdit->clear();
        changeProfile([](Wireless::CProfile& profile) { profile.authenticationType = 0; });
    } else {
        // Connects again with the profile unchanged. The authentication type is left to
        // wirelessWEPtoggled, which gets its own signal when WEP becomes the choice.
        changeProfile([](Wireless::CProfile&) { });
    }
}

// A key is exactly ten hex digits, in upper or lower case, which makes 40 bits. A refused key
// empties the field but leaves the one in the profile.
void CServerDialog::keyEditlostfocus()
{
    clearSimulationEventList();
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    const QString key = m_ifPage->m_KeyEdit->text();
    QString error;
    if (key.size() != 10)
        error = tr("Key should be 10 Hex digits long.");
    else
        for (const QChar c : key)
            if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                error = tr("Key should consists of Hex digits only.");
    if (!error.isEmpty()) {
        m_ifPage->m_KeyEdit->clear();
        showMessage(error, 1, nullptr);
        return;
    }
    changeProfile([key](Wireless::CProfile& profile) { profile.wepKey = key; });
}

// The text goes into the profile as typed, an empty one included.
void CServerDialog::ssidEditlostfocus()
{
    clearSimulationEventList();
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    const QString ssid = m_ifPage->m_SSIDEdit->text();
    changeProfile([ssid](Wireless::CProfile& profile) { profile.ssid = ssid; });
}

void CServerDialog::fillSpeedAndDuplex()
{
    // Called with the engine lock held.
    if (m_ifPage)
        m_ifPage->fillSpeedAndDuplex(m_currentPort);
}

void CServerDialog::changePortStatus()
{
    clearSimulationEventList();
    if (!m_ifPage || !m_currentPort)
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setPower(m_ifPage->m_portStatusCheckBox->isChecked());
}

void CServerDialog::changeBandwidth()
{
    clearSimulationEventList();
    // Speed can be chosen on copper ports only, and not on every port type among them.
    if (!m_ifPage || !m_currentPort || !m_ifPage->isCopper() || m_ifPage->portType() == 2)
        return;
    // Read from the page before the lock is taken, so the lock covers only the change to the port.
    const std::uint32_t kbps = m_ifPage->chosenBandwidth();
    Simulation::CEngineLock lock;
    m_currentPort->setBandwidth(kbps);
}

void CServerDialog::changeDuplex()
{
    clearSimulationEventList();
    if (!m_ifPage || !m_currentPort || !m_ifPage->isCopper())
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setFullDuplex(m_ifPage->m_fullDuplexRadio->isChecked());
}

void CServerDialog::changeAutoNegotiateBandwidth()
{
    // Both Auto boxes end in setAutoNegotiation, each passing on its own state.
    if (m_ifPage && m_ifPage->isCopper())
        setAutoNegotiation(m_ifPage->m_bandwidthCheckBox->isChecked());
}

void CServerDialog::changeAutoNegotiateDuplex()
{
    if (m_ifPage && m_ifPage->isCopper())
        setAutoNegotiation(m_ifPage->m_duplexCheckBox->isChecked());
}

void CServerDialog::setAutoNegotiation(bool on)
{
    clearSimulationEventList();
    // The two Auto boxes are one switch.
    CHostPortPage* page = m_ifPage;
    if (!page || !m_currentPort)
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setAutoNegotiateBandwidth(on);
    m_currentPort->setAutoNegotiateDuplex(on);
    // Shown while the lock is still held, since the page is given the port itself.
    page->showAutoNegotiation(m_currentPort, on);
}

// Answers false only for a refused entry; a page without a MAC field, or no port at all, counts as
// valid. The address must be well formed and unicast, because a group address cannot name a single
// port.
bool CServerDialog::validMac()
{
    clearSimulationEventList();
    if (!m_ifPage || !m_ifPage->m_macAddrEdit || !m_currentPort)
        return true;
    const std::string typed = m_ifPage->m_macAddrEdit->text().trimmed().toStdString();
    if (!CMacAddress::isValid(typed) || !CMacAddress(typed).isUnicast()) {
        {
            // The field returns to the port's own address. The lock's block ends before the
            // message goes out.
            Simulation::CEngineLock lock;
            m_ifPage->m_macAddrEdit->setText(QString::fromStdString(m_currentPort->getMacAddress().toString()));
        }
        emit ErrorMessage(tr("Invalid MAC address entered."));
        return false;
    }
    Simulation::CEngineLock lock;
    // The port is left alone when the text already matches its address.
    if (typed != m_currentPort->getMacAddress().toString())
        m_currentPort->setMacAddress(CMacAddress(typed));
    return true;
}

// Installed on the application, so it sees the events of every object and must pass on what it
// does not handle. It checks a port's address or mask while that field still has the focus. If the
// entry is accepted the event goes on its way; if refused it is used up, and the focus stays.
bool CServerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A Tab out of, or a press outside, a refused address or mask stays in the field: the event is used up.
    const QEvent::Type type = event->type();
    // The release of a press used up goes too, so that no click is made of it.
    if (m_swallowRelease && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        // The second press of a double click is swallowed too, but only the release ends the
        // waiting.
        if (type == QEvent::MouseButtonRelease)
            m_swallowRelease = false;
        return true;
    }
    if (m_ifPage && !m_inAddressCheck && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress)
        && QApplication::activeWindow() == this) {
        QWidget* focus = QApplication::focusWidget();
        const bool inAddress = focus == m_ifPage->m_ipAddrEdit;
        const bool inMask = focus == m_ifPage->m_subnetEdit;
        bool check = false;
        // The same key press passes through the filter for other objects as well; comparing with
        // the focus widget makes it count once.
        if (type == QEvent::KeyPress && watched == focus && (inAddress || inMask)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return and Enter do nothing in these two fields.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
            check = key == Qt::Key_Tab || key == Qt::Key_Backtab;
        } else if (type == QEvent::MouseButtonPress && watched == windowHandle() && (inAddress || inMask)
            && !static_cast<QLineEdit*>(focus)->text().trimmed().isEmpty()) {
            // Seen at the window, before the press moves the focus.
            check = true;
        }
        if (check) {
            // Set around the whole check, because a refusal opens a message box whose events come
            // through this filter and whose focus change reaches the fields' handlers.
            m_inAddressCheck = true;
            const bool accepted = inMask
                ? (m_ifPage->m_subnetEdit->text().isEmpty() ? true : subnetChanged())
                : ipAddressChanged();
            m_inAddressCheck = false;
            if (!accepted) {
                // Only a press is followed by a release that has to go with it; after a key
                // nothing is left to swallow.
                m_swallowRelease = type == QEvent::MouseButtonPress;
                return true;
            }
        }
    }
    return CFamilyDialog::eventFilter(watched, event);
}

// A pair of unset addresses removes the port's address. The dynamic_cast answers null for a null
// port and for one that is no host port, and then nothing is set.
void CServerDialog::applyPortAddress(const CIpAddress& address, const CIpAddress& mask)
{
    Simulation::CEngineLock lock;
    if (auto* host = dynamic_cast<Port::CHostPort*>(m_currentPort))
        host->setIpAddress(address, mask);
}

// Answers false in every case, so that a check can end with "return refuseEntry(...)".
bool CServerDialog::refuseEntry(const QString& text)
{
    // The port is unset before the box shows: the message's loop must find the engine consistent.
    applyPortAddress(CIpAddress(), CIpAddress());
    if (m_ifPage) {
        m_ifPage->m_ipAddrEdit->clear();
        m_ifPage->m_subnetEdit->clear();
    }
    showMessage(text, 1, nullptr);
    return false;
}

// Checks the address and then goes on to subnetChanged, which does the remaining checks and sets
// the port. True means the focus may leave the field.
bool CServerDialog::ipAddressChanged()
{
    clearSimulationEventList();
    if (!m_ifPage)
        return true;
    m_ifPage->m_ipAddrEdit->markTaken();
    m_ifPage->m_subnetEdit->markTaken();
    const QString text = m_ifPage->m_ipAddrEdit->text().trimmed();
    if (text.isEmpty()) {
        // An emptied address unsets the port: a valid 0.0.0.0 would overlap every other port's network.
        m_ifPage->m_subnetEdit->clear();
        applyPortAddress(CIpAddress(), CIpAddress());
        return true;
    }
    CIpAddress address;
    if (!srvParses(text, &address))
        return refuseEntry(tr("Invalid IP address entered."));
    if (m_ifPage->m_subnetEdit->text().trimmed().isEmpty())
        m_ifPage->m_subnetEdit->setText(QString::fromStdString(address.getClassfulMask().toString()));
    return subnetChanged();
}

// Runs the checks from the cheapest to the network-wide one and sets the port only after the last.
// A refusal unsets the port and empties both fields, except for a mask that does not parse: there
// only the mask is cleared and the port keeps its address.
bool CServerDialog::subnetChanged()
{
    clearSimulationEventList();
    if (!m_ifPage)
        return true;
    m_ifPage->m_ipAddrEdit->markTaken();
    m_ifPage->m_subnetEdit->markTaken();
    CIpAddress address;
    // With the address still empty there is nothing to set, and the mask alone is accepted.
    if (!srvParses(m_ifPage->m_ipAddrEdit->text(), &address))
        return m_ifPage->m_ipAddrEdit->text().trimmed().isEmpty() || refuseEntry(tr("Invalid IP address entered."));
    CIpAddress mask;
    if (!srvParses(m_ifPage->m_subnetEdit->text(), &mask)) {
        m_ifPage->m_subnetEdit->clear();
        showMessage(tr("Invalid subnet address entered."), 1, nullptr);
        return false;
    }
    // 0 and 127 are reserved for "this network" and loopback, and from 224 on come multicast and
    // reserved addresses. None of them can belong to a port.
    const int first = address.getOctet(0);
    if (first == 0 || first == 127 || first >= 224)
        return refuseEntry(tr("This is an invalid IP address."));
    if (!srvIsMaskRun(mask.toInt()) || mask.toInt() < address.getClassfulMask().toInt())
        return refuseEntry(tr("Invalid subnet mask entered."));
    const unsigned int host = address.toInt() & ~mask.toInt();
    if (host == 0 || host == ~mask.toInt())
        return refuseEntry(tr("Invalid IP for this subnet mask entered."));
    QString overlap;
    {
        Simulation::CEngineLock lock;
        // Stops at the first port that overlaps. The port being edited and ports without an
        // address are passed over.
        for (int i = 0; i < m_device->getPortCount() && overlap.isEmpty(); ++i) {
            auto* other = dynamic_cast<Port::CHostPort*>(m_device->getPortAt(i));
            if (!other || other == m_currentPort || !other->getIpAddress().isValid())
                continue;
            const unsigned int otherMask = other->getSubnetMask().toInt();
            const unsigned int otherAddress = other->getIpAddress().toInt();
            if ((otherAddress & mask.toInt()) == (address.toInt() & mask.toInt())
                || (address.toInt() & otherMask) == (otherAddress & otherMask))
                overlap = QString::fromStdString(other->getName());
        }
    }
    if (!overlap.isEmpty())
        return refuseEntry(QString::fromStdString(address.toString()) + QLatin1Char(' ')
            + QString::fromStdString(mask.toString()) + tr(" overlaps with ") + overlap);
    bool taken = false;
    {
        Simulation::CEngineLock lock;
        // Looks beyond this server, across the network it belongs to. Finding the edited port
        // itself is no conflict, so the same address can be entered again.
        if (const CNetwork* network = m_device->getNetwork()) {
            const Port::CHostPort* holder = network->findHostPortByIp(address);
            taken = holder && holder != m_currentPort;
        }
    }
    if (taken)
        return refuseEntry(tr("This IP address is assigned to another port."));
    applyPortAddress(address, mask);
    return true;
}
