/*
 * Runs the printer's device window and the address handling it shares with other host windows.
 * CHostFamilyDialog makes the interface pages, checks typed addresses and filters application
 * events, so that a mouse press or Tab out of a field runs the check first and a refusal holds the
 * event back. CPrinterDialog adds the Global page, the DHCP or Static choice and the wireless
 * profile. Control goes from a signal or filtered event through a check to the engine under
 * CEngineLock, and then back to the fields. The steps share m_currentPort, m_ifPage and m_inCheck.
 */
#include "gui/devices/printerphonecloud/PrinterDialog.h"

#include "documents/ActivityFile.h"
#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/frame/GlobalPageActions.h"
#include "gui/devices/frame/AddressEntry.h"
#include "gui/devices/frame/DisplayNameField.h"
#include "gui/devices/frame/PageFormParts.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/devices/pc/WorkstationAddressing.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/forms/FormKit.h"
#include "gui/simulation/SimulationPanel.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWhatsThis>

#include <memory>

namespace {

template <class T> T* prtNamed(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// --- The Global page -------------------------------------------------------------------------------------

CPrinterGlobalSettings::CPrinterGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    namespace pf = PageFormParts;
    pf::startPage(this, name, "CPrinterGlobalSettings", false);
    CPrinterGlobalSettingsLayout = pf::box<QVBoxLayout>("CPrinterGlobalSettingsLayout", 5, 0, this);
    QVBoxLayout* top = CPrinterGlobalSettingsLayout;
    layout20 = pf::box<QHBoxLayout>("layout20", 0, 6);
    layout20->addItem(pf::hspacer(44, 10));
    textLabel1_4 = pf::label(this, "textLabel1_4");
    pf::font(textLabel1_4, "Verdana", 12);
    textLabel1_4->setMargin(0);
    layout20->addWidget(textLabel1_4);
    layout20->addItem(pf::hspacer(55, 9));
    top->addLayout(layout20);
    line5 = pf::line(this, "line5");
    top->addWidget(line5);
    layout11 = pf::box<QHBoxLayout>("layout11", 4, 6);
    m_deviceTypeLabel = pf::label(this, "m_deviceTypeLabel");
    pf::foreground(m_deviceTypeLabel, QColor(0, 0, 0));
    pf::font(m_deviceTypeLabel, "Verdana", 10);
    m_deviceTypeLabel->setAlignment(Qt::AlignVCenter);
    layout11->addWidget(m_deviceTypeLabel);
    m_hostNameEdit = pf::named(new QLineEdit(this), "m_hostNameEdit");
    m_hostNameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hostNameEdit->setMinimumSize(200, 20);
    layout11->addWidget(m_hostNameEdit);
    top->addLayout(layout11);
    line6 = pf::line(this, "line6");
    top->addWidget(line6);

    grpGatewayDns = new CButtonGroupBox(this, "grpGatewayDns", true);
    grpGatewayDns->setFocusPolicy(Qt::ClickFocus);
    pf::font(grpGatewayDns, "Verdana", 10);
    auto* column = new QVBoxLayout(grpGatewayDns);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(6);
    auto* inner = new QVBoxLayout();
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    layout5 = pf::box<QVBoxLayout>("layout5", 0, 6);
    radioDHCP = pf::named(new QRadioButton(grpGatewayDns), "radioDHCP");
    radioDHCP->setFocusPolicy(Qt::StrongFocus);
    pf::font(radioDHCP, "MS Shell Dlg");
    // getGlobalIp() reads id 0 as DHCP and id 1 as Static, the order in which the two buttons are
    // added here. Keep both in step.
    grpGatewayDns->addButton(radioDHCP);
    layout5->addWidget(radioDHCP);
    radioStatic = pf::named(new QRadioButton(grpGatewayDns), "radioStatic");
    radioStatic->setFocusPolicy(Qt::StrongFocus);
    pf::font(radioStatic, "Verdana", 10);
    grpGatewayDns->addButton(radioStatic);
    layout5->addWidget(radioStatic);
    inner->addLayout(layout5);
    inner->addItem(pf::vspacer(41, 16));
    layout11_2 = pf::box<QGridLayout>("layout11_2", 0, 6);
    m_DNSServerEdit = new CLostFocusLineEdit(grpGatewayDns, "m_DNSServerEdit");
    m_DNSServerEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_DNSServerEdit->setMinimumSize(50, 20);
    layout11_2->addWidget(m_DNSServerEdit, 1, 1);
    m_hostNameLabel_2 = pf::label(grpGatewayDns, "m_hostNameLabel_2", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_hostNameLabel_2->setMaximumSize(150, 32767);
    m_hostNameLabel_2->setAlignment(Qt::AlignVCenter);
    pf::foreground(m_hostNameLabel_2, QColor(0, 0, 0));
    pf::font(m_hostNameLabel_2, "Verdana", 10);
    layout11_2->addWidget(m_hostNameLabel_2, 0, 0);
    m_gatewayEdit = new CLostFocusLineEdit(grpGatewayDns, "m_gatewayEdit");
    m_gatewayEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_gatewayEdit->setMinimumSize(50, 20);
    layout11_2->addWidget(m_gatewayEdit, 0, 1);
    m_DNSServerLabel = pf::label(grpGatewayDns, "m_DNSServerLabel");
    layout11_2->addWidget(m_DNSServerLabel, 1, 0);
    inner->addLayout(layout11_2);
    inner->addItem(pf::vspacer(20, 21));
    top->addWidget(grpGatewayDns);
    top->addItem(pf::vspacer(41, 60));

    // Needs the widgets made above. It also empties the gateway and DNS fields, so values can go
    // in only afterwards, as the CPrinterGlobal constructor does.
    languageChange();
    pf::finishPage(this, QSize(345, 398));
    // The DNS field is made before the gateway field but drawn below it.
    FormKit::tabOrder({ m_hostNameEdit, radioDHCP, radioStatic, m_gatewayEdit, m_DNSServerEdit });
}

void CPrinterGlobalSettings::languageChange()
{
    setWindowTitle(tr("Printer Global Settings"));
    textLabel1_4->setText(tr("Global Settings"));
    m_deviceTypeLabel->setText(tr("Display Name"));
    grpGatewayDns->setTitle(tr("Gateway/DNS"));
    radioDHCP->setText(tr("DHCP"));
    radioStatic->setText(tr("Static"));
    m_DNSServerEdit->setText(QString());
    m_hostNameLabel_2->setText(tr("Gateway"));
    m_gatewayEdit->setText(QString());
    m_DNSServerLabel->setText(tr("DNS Server"));
}

CPrinterGlobal::CPrinterGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CPrinterGlobalSettings(parent, name)
    , m_device(device)
{
    // No port is passed because this page shows only the gateway and the DNS server, not the
    // address and mask of a port.
    const SShownAddressing shown = WorkstationAddressing::read(device, nullptr);
    m_gatewayEdit->setText(shown.gateway);
    m_DNSServerEdit->setText(shown.dns);
    m_nameField = new CDisplayNameField(device, m_hostNameEdit, this);
    connect(m_nameField, &CDisplayNameField::nameChanged, this, &CPrinterGlobal::nameChanged);
}

void CPrinterGlobal::hostNameChanged()
{
    m_nameField->hostNameChanged();
}

// --- The window ------------------------------------------------------------------------------------------

CHostFamilyDialog::CHostFamilyDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
}

CHostFamilyDialog::~CHostFamilyDialog()
{
    // The derived windows install the filter in their constructors. It comes off here so that no
    // event reaches eventFilter() while the base classes are torn down. After closeEvent() has
    // removed it already, this second removal does nothing.
    qApp->removeEventFilter(this);
}

CPrinterDialog::CPrinterDialog(Device::CDevice* device, QWidget* parent)
    : CHostFamilyDialog(device, parent)
{
    // Has to come first, because makeGlobalPage() sets m_printerGlobal, which the connections
    // below use.
    build();
    keepPhysicalAndConfig();
    // Set after build(), since layoutInterfaceSection() clears the current port when there is a
    // module tree. refreshGlobalPage() below needs a host port here to read the DHCP state.
    m_currentPort = device->getPortCount() > 0 ? device->getPortAt(0) : nullptr;
    CPrinterGlobal* global = m_printerGlobal;
    // A refusal opens a message and moves the focus, which makes the field lose it again. The
    // m_inCheck test keeps that from starting a second check inside the first.
    connect(global->m_gatewayEdit, &CLostFocusLineEdit::lostFocus, this, [this] {
        if (!m_inCheck)
            gateChanged();
    });
    connect(global->m_DNSServerEdit, &CLostFocusLineEdit::lostFocus, this, [this] {
        if (!m_inCheck)
            dnsChanged();
    });
    // A click changes the engine through getGlobalIp(). The toggle slots also run when code checks
    // a radio, so they touch nothing but the fields.
    connect(global->grpGatewayDns, &CButtonGroupBox::clicked, this, &CPrinterDialog::getGlobalIp);
    connect(global->radioDHCP, &QRadioButton::toggled, this, &CPrinterDialog::globalPageDHCPtoggled);
    connect(global->radioStatic, &QRadioButton::toggled, this, &CPrinterDialog::globalPageStatictoggled);
    // Comes after the connections, so that checking a radio here also greys or frees the address
    // fields.
    refreshGlobalPage();
    // The address checks see every press and Tab of the program; they act only in this window.
    qApp->installEventFilter(this);
}

void CPrinterDialog::buildSections()
{
    using Self = CFamilyDialog;
    // The cast turns a CPrinterDialog method into a pointer to a base class method. That is valid
    // as long as it is called on a CPrinterDialog, which this window is.
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (Self::*)()>(&CPrinterDialog::displaySettingsPage),
            EConfigPage::eGlobal } });
    addSection("INTERFACE", tr("INTERFACE"), 1, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CPrinterDialog::makeGlobalPage()
{
    m_printerGlobal = new CPrinterGlobal(m_device, m_menuCfgTab, "m_PrinterGlobalCfg");
    return m_printerGlobal;
}

void CPrinterDialog::layoutInterfaceSection()
{
    CFamilyDialog::layoutInterfaceSection();
    // With a module tree no port is chosen until the user picks one. Until then refreshConfigTab()
    // goes to the Global page, and refreshGlobalPage() leaves the radios as they are.
    if (m_device->getModuleTree())
        m_currentPort = nullptr;
}

void CPrinterDialog::refreshConfigTab()
{
    // displayIfPage() makes a new page, so the fields are read from the engine again and text not
    // yet applied in the old page is not carried over.
    if (m_pageKind == EConfigPage::eInterface && m_currentPort) {
        displayIfPage(m_currentPort);
        return;
    }
    // Shown again, the page shows the printer's gateway and DNS server as they are now.
    if (m_currentPage == m_printerGlobal)
        showGlobalValues();
    displaySettingsPage();
}

void CPrinterDialog::displaySettingsPage()
{
    // The radios and fields are read anew only when coming from another page. If the Global page
    // is already shown, this step leaves them alone.
    if (m_currentPage != m_printerGlobal)
        refreshGlobalPage();
    displayGlobalPage();
}

void CPrinterDialog::refreshGlobalPage()
{
    CPrinterGlobal* global = m_printerGlobal;
    // A printer without ports has nothing to run DHCP on and shows Static. With ports, the state
    // is read from the current port, and a current port that is null or no host port leaves the
    // page unchanged.
    if (m_device->getPortCount() == 0) {
        global->radioStatic->setChecked(true);
        return;
    }
    auto* port = dynamic_cast<Port::CHostPort*>(m_currentPort);
    if (!port)
        return;
    bool dhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
        dhcp = client && client->isEnabledOnPort(port);
    }
    if (dhcp) {
        global->radioDHCP->setChecked(true);
        // Takes the same path as a click on DHCP: startOnPort() is called again, and the Global
        // page is noted as the one waiting for the result.
        getGlobalIp(0);
        return;
    }
    // When this turns DHCP off, globalPageDHCPtoggled(false) empties both fields, so the values
    // have to be written after it.
    global->radioStatic->setChecked(true);
    showGlobalValues();
}

void CPrinterDialog::showGlobalValues()
{
    showAddressing(m_printerGlobal);
}

void CPrinterDialog::showAddressing(QWidget* page)
{
    // The Global page gets gateway and DNS server, an interface page the address and mask of the
    // current port. The null test keeps a missing page from matching a Global page pointer that is
    // null too.
    if (page && page == m_printerGlobal) {
        const SShownAddressing shown = WorkstationAddressing::read(m_device, nullptr);
        m_printerGlobal->m_gatewayEdit->setText(shown.gateway);
        m_printerGlobal->m_DNSServerEdit->setText(shown.dns);
    } else if (CHostPortPage* ifPage = CHostPortPage::of(page)) {
        const SShownAddressing shown
            = WorkstationAddressing::read(m_device, dynamic_cast<Port::CHostPort*>(m_currentPort));
        ifPage->m_ipAddrEdit->setText(shown.address);
        ifPage->m_subnetEdit->setText(shown.mask);
    }
}

void CPrinterDialog::showChoice(bool dhcp)
{
    // The choice belongs to the printer, so both pages are set whichever one was clicked. Without
    // an interface page the second entry is null and is skipped. An interface page takes part only
    // if its DHCP radio is enabled, which displayIfPage() does for Fast Ethernet and wireless
    // ports. Checking the radios emits no clicked signal, so no new request starts from here.
    QWidget* pages[] = { m_printerGlobal, m_ifPage ? m_ifPage->form() : nullptr };
    for (QWidget* page : pages) {
        QRadioButton* dhcpRadio = nullptr;
        QRadioButton* staticRadio = nullptr;
        QLineEdit* fields[2] = {};
        if (page == m_printerGlobal) {
            dhcpRadio = m_printerGlobal->radioDHCP;
            staticRadio = m_printerGlobal->radioStatic;
            fields[0] = m_printerGlobal->m_gatewayEdit;
            fields[1] = m_printerGlobal->m_DNSServerEdit;
        } else if (m_ifPage && page && m_ifPage->radioDHCP && m_ifPage->radioDHCP->isEnabled()) {
            dhcpRadio = m_ifPage->radioDHCP;
            staticRadio = m_ifPage->radioStatic;
            fields[0] = m_ifPage->m_ipAddrEdit;
            fields[1] = m_ifPage->m_subnetEdit;
        } else {
            continue;
        }
        (dhcp ? dhcpRadio : staticRadio)->setChecked(true);
        for (QLineEdit* field : fields)
            field->setEnabled(!dhcp);
        // Has to be last: checking Static above can run a toggle slot that empties the fields just
        // before.
        showAddressing(page);
    }
}

void CHostFamilyDialog::clearEvents()
{
    clearSimulationEventList();
}

Port::CHostPort* CPrinterDialog::firstHostPort() const
{
    // DHCP requests and releases act on port 0, even when another port's page is shown. Null if
    // there is no port or port 0 is no host port, and then requestDhcp() and useStaticIp() leave
    // the engine alone.
    return m_device->getPortCount() > 0 ? dynamic_cast<Port::CHostPort*>(m_device->getPortAt(0)) : nullptr;
}

bool CPrinterDialog::firstPortWireless() const
{
    Port::CPort* first = m_device->getPortCount() > 0 ? m_device->getPortAt(0) : nullptr;
    return first && first->isHostWireless();
}

CHostFamilyDialog::EPage CHostFamilyDialog::ifPageKind() const
{
    CHostPortPage* page = m_ifPage;
    // m_ifPage can still be set while the Global page is shown. Comparing it with the current page
    // keeps entries of a page out of sight from being checked and applied.
    if (!page || m_currentPage != page->form())
        return EPage::eNone;
    const int type = page->portType();
    if (type == Port::eCopperFastEthernet)
        return EPage::eFastEthernet;
    if (Port::isHostWirelessType(type))
        return EPage::eWireless;
    if (type == Port::eModem)
        return EPage::eModem;
    return EPage::eOther;
}

// --- Interface pages -------------------------------------------------------------------------------------

CHostPortPage* CHostFamilyDialog::interfacePage() const
{
    return m_ifPage;
}

void CPrinterDialog::displayIfPage(Port::CPort* port)
{
    if (!port)
        return;
    const int type = port->getType();
    const bool fast = type == Port::eCopperFastEthernet;
    const bool wireless = Port::isHostWirelessType(type);
    CHostPortPage* page = makeIfPage(port);
    if (!page)
        return;
    auto* host = dynamic_cast<Port::CHostPort*>(port);
    bool dhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
        dhcp = host && client && client->isEnabledOnPort(port);
    }
    if (fast || wireless) {
        // An enabled DHCP radio is also the mark by which showChoice() knows that this page has a
        // DHCP or Static choice.
        page->radioDHCP->setEnabled(true);
        page->radioStatic->setEnabled(true);
        const auto dhcpToggled = fast ? &CPrinterDialog::fastEthPageDHCPtoggled : &CPrinterDialog::wirelessPageDHCPtoggled;
        const auto staticToggled
            = fast ? &CPrinterDialog::fastEthPageStatictoggled : &CPrinterDialog::wirelessPageStatictoggled;
        const auto choice = fast ? &CPrinterDialog::getFastEthIp : &CPrinterDialog::getWirelessIp;
        // The click handlers go through getFastEthIp() or getWirelessIp() to the engine, with 0
        // for DHCP and 1 for Static. The toggle slots only adjust the address fields.
        auto connectMode = [=, this] {
            connect(page->m_subnetEdit, &CLostFocusLineEdit::lostFocus, this, [this] {
                if (!m_inCheck)
                    subnetChanged();
            });
            connect(page->radioDHCP, &QRadioButton::clicked, this, [this, choice] { (this->*choice)(0); });
            connect(page->radioStatic, &QRadioButton::clicked, this, [this, choice] { (this->*choice)(1); });
            connect(page->radioDHCP, &QRadioButton::toggled, this, dhcpToggled);
            connect(page->radioStatic, &QRadioButton::toggled, this, staticToggled);
        };
        // The Fast Ethernet page loads its choice through its toggle slots, the wireless page without them.
        if (fast)
            connectMode();
        if (dhcp) {
            // setChecked() emits no clicked signal, so the request is made by hand on the next
            // line. It covers both kinds, as the wireless slots are not connected yet at this
            // point.
            page->radioDHCP->setChecked(true);
            (this->*choice)(0);
        } else {
            page->radioStatic->setChecked(true);
        }
        if (wireless)
            connectMode();
    }
    {
        Simulation::CEngineLock lock;
        auto* client = wireless ? m_device->getProcess<Wireless::CWirelessClientProcess>() : nullptr;
        // Has to follow the radio settings: on a Fast Ethernet page, switching to Static empties
        // the address and mask, and values filled in earlier would be lost. The profile is passed
        // for wireless ports only, and is null when no wireless client runs.
        page->fill(port, client ? client->getCurrentProfile() : nullptr);
    }
    if (wireless) {
        // Made after filling, so that filling runs none of them.
        connect(page->radioWEP, &QRadioButton::toggled, this, &CPrinterDialog::wirelessWEPtoggled);
        connect(page->radioDisabled, &QRadioButton::toggled, this, &CPrinterDialog::wirelessDisabletoggled);
        connect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CPrinterDialog::keyEditlostfocus);
        connect(page->m_SSIDEdit, &CLostFocusLineEdit::lostFocus, this, &CPrinterDialog::ssidEditlostfocus);
    }
    showConfigPage(page->form(), false);
    page->form()->setFocus();
}

CHostPortPage* CHostFamilyDialog::makeIfPage(Port::CPort* port)
{
    // A port of another kind has no page: the page shown stays.
    if (!port || !CHostPortPage::hasPage(port->getType()))
        return nullptr;
    // These members change only once the port is known to have a page, so a null result leaves the
    // current port and page kind as they were. The caller still has to fill the page and show it.
    m_pageKind = EConfigPage::eInterface;
    m_currentPort = port;
    CHostPortPage* page = CHostPortPage::create(port->getType(), m_menuCfgTab, "m_serverIfCfg");
    m_ifPage = page;
    page->connectPortControls(this);
    return page;
}

void CHostFamilyDialog::fillSpeedAndDuplex()
{
    if (!m_ifPage || !m_currentPort)
        return;
    Simulation::CEngineLock lock;
    m_ifPage->fillSpeedAndDuplex(m_currentPort);
}

void CHostFamilyDialog::changePortStatus()
{
    clearEvents();
    if (!m_ifPage || !m_currentPort)
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setPower(m_ifPage->m_portStatusCheckBox->isChecked());
}

void CHostFamilyDialog::changeBandwidth()
{
    clearEvents();
    // 0 means that there is nothing to set, either because no page exists or because the page
    // gives no speed, and the port keeps its bandwidth.
    const std::uint32_t kbps = m_ifPage ? m_ifPage->chosenBandwidth() : 0;
    if (!kbps || !m_currentPort)
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setBandwidth(kbps);
}

void CHostFamilyDialog::changeDuplex()
{
    clearEvents();
    // The duplex radio is read on copper pages only; on other pages the port keeps its duplex
    // setting.
    if (!m_ifPage || !m_currentPort || !m_ifPage->isCopper())
        return;
    Simulation::CEngineLock lock;
    m_currentPort->setFullDuplex(m_ifPage->m_fullDuplexRadio->isChecked());
}

void CHostFamilyDialog::changeAutoNegotiateBandwidth()
{
    clearEvents();
    if (m_ifPage && m_ifPage->isCopper())
        setAutoNegotiation(m_ifPage->m_bandwidthCheckBox->isChecked());
}

void CHostFamilyDialog::changeAutoNegotiateDuplex()
{
    clearEvents();
    if (m_ifPage && m_ifPage->isCopper())
        setAutoNegotiation(m_ifPage->m_duplexCheckBox->isChecked());
}

void CHostFamilyDialog::setAutoNegotiation(bool on)
{
    // The two Auto boxes are one switch.
    CHostPortPage* page = m_ifPage;
    if (!page || !m_currentPort)
        return;
    {
        // The lock ends with this block, before the boxes change and their signals run.
        // fillSpeedAndDuplex() takes the lock itself.
        Simulation::CEngineLock lock;
        m_currentPort->setAutoNegotiateBandwidth(on);
        m_currentPort->setAutoNegotiateDuplex(on);
    }
    page->m_bandwidthCheckBox->setChecked(on);
    page->m_duplexCheckBox->setChecked(on);
    // When Auto goes off, the radios first take the port's present speed and duplex and are then
    // enabled, so the user starts from what is in force.
    if (!on)
        fillSpeedAndDuplex();
    page->m_fullDuplexRadio->setEnabled(!on);
    page->m_halfDuplexRadio->setEnabled(!on);
    for (QRadioButton* radio : page->speedRadios())
        radio->setEnabled(!on);
}

void CHostFamilyDialog::powerStateChanged(bool on)
{
    clearEvents();
    CFamilyDialog::powerStateChanged(on);
}

// --- DHCP or static --------------------------------------------------------------------------------------

void CPrinterDialog::fastEthPageDHCPtoggled(bool on)
{
    if (!m_ifPage)
        return;
    m_ifPage->m_ipAddrEdit->setEnabled(!on);
    m_ifPage->m_subnetEdit->setEnabled(!on);
    if (!on) {
        m_ifPage->m_ipAddrEdit->clear();
        m_ifPage->m_subnetEdit->clear();
    }
}

void CPrinterDialog::fastEthPageStatictoggled(bool on)
{
    // One click changes both radios, so the shared body runs twice. Going from DHCP to Static, the
    // DHCP radio passes false and this one turns true into false: both calls enable and empty the
    // fields, and the order does not matter.
    fastEthPageDHCPtoggled(!on);
}

void CPrinterDialog::wirelessPageDHCPtoggled(bool on)
{
    if (!m_ifPage)
        return;
    m_ifPage->m_ipAddrEdit->setEnabled(!on);
    m_ifPage->m_subnetEdit->setEnabled(!on);
}

void CPrinterDialog::wirelessPageStatictoggled(bool on)
{
    if (!m_ifPage)
        return;
    m_ifPage->m_ipAddrEdit->setEnabled(on);
    m_ifPage->m_subnetEdit->setEnabled(on);
    // On the wireless page the Static slot empties the fields; the DHCP slot only enables or greys
    // them.
    if (on) {
        m_ifPage->m_ipAddrEdit->clear();
        m_ifPage->m_subnetEdit->clear();
    }
}

void CPrinterDialog::globalPageDHCPtoggled(bool on)
{
    CPrinterGlobal* global = m_printerGlobal;
    // On the Global page this slot does the emptying, and globalPageStatictoggled() only enables
    // or greys. After a click on Static, useStaticIp() writes the values to show once the toggle
    // has run.
    if (!on) {
        global->m_gatewayEdit->clear();
        global->m_DNSServerEdit->clear();
    }
    global->m_gatewayEdit->setEnabled(!on);
    global->m_DNSServerEdit->setEnabled(!on);
}

void CPrinterDialog::globalPageStatictoggled(bool on)
{
    m_printerGlobal->m_gatewayEdit->setEnabled(on);
    m_printerGlobal->m_DNSServerEdit->setEnabled(on);
}

void CPrinterDialog::getGlobalIp(int id)
{
    // Any id other than 0 and 1 does nothing.
    if (id == 0)
        requestDhcp(m_printerGlobal);
    else if (id == 1)
        useStaticIp(m_printerGlobal);
}

void CPrinterDialog::getFastEthIp(int id)
{
    // With no interface page the request is still made, but with a null page. showDhcpResult()
    // then finds no page to refresh and returns.
    if (id == 0)
        requestDhcp(m_ifPage ? m_ifPage->form() : nullptr);
    else if (id == 1)
        useStaticIp(m_ifPage ? m_ifPage->form() : nullptr);
}

void CPrinterDialog::getWirelessIp(int id)
{
    getFastEthIp(id);
}

void CPrinterDialog::requestDhcp(QWidget* page)
{
    // Kept so that showDhcpResult() can tell, when the result comes in later, whether the page
    // that asked still exists. The request itself is made on the first host port, not on the port
    // whose page was clicked.
    m_dhcpRequestPage = page;
    Port::CHostPort* port = firstHostPort();
    if (!port)
        return;
    clearEvents();
    {
        Simulation::CEngineLock lock;
        if (auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>())
            client->startOnPort(port, nullptr);
    }
    // Both pages say DHCP at once, greyed, with what the printer has now (a request takes the address and the
    // gateway away).
    showChoice(true);
    // The wireless profile holds its own copy of the addressing. It is switched to DHCP and
    // emptied in step with the port, and edited in place so that no reconnect is made for it.
    if (firstPortWireless())
        changeProfile(
            [](Wireless::CProfile& profile) {
                profile.dhcpEnabled = true;
                profile.ipAddress = profile.subnetMask = profile.defaultGateway = profile.dnsServer = CIpAddress();
            },
            false);
}

void CPrinterDialog::useStaticIp(QWidget* page)
{
    Port::CHostPort* port = firstHostPort();
    if (!port)
        return;
    bool onDhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
        onDhcp = client && client->isEnabledOnPort(port);
    }
    // Static chosen while the printer is static already: its addressing stays, and the page shows it (a page
    // that said DHCP emptied its fields on the click).
    if (!onDhcp) {
        // On a switch from a page that still said DHCP, the toggle slots have just emptied the
        // fields. This writes back the addressing that the printer still has.
        showAddressing(page);
        return;
    }
    {
        // Address, DHCP client, gateway and DNS server change under one lock, so the simulation
        // does not run on with only part of the old lease removed.
        Simulation::CEngineLock lock;
        port->setIpAddress(CIpAddress(), CIpAddress());
        if (auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>())
            client->stopOnPort(port);
        if (auto* pc = dynamic_cast<Device::CPc*>(m_device))
            pc->setDefaultGateway(CIpAddress());
        if (auto* resolver = m_device->getProcess<Dns::CDnsClient>())
            resolver->setServerAddress(CIpAddress());
    }
    // The choice is the printer's: both pages say Static at once, with no address, gateway or DNS server.
    showChoice(false);
    // The profile has to follow, or it would still say DHCP after the client was stopped on the
    // port.
    if (firstPortWireless())
        changeProfile(
            [](Wireless::CProfile& profile) {
                profile.dhcpEnabled = false;
                profile.ipAddress = profile.subnetMask = profile.defaultGateway = profile.dnsServer = CIpAddress();
            },
            false);
}

void CPrinterDialog::showDhcpResult()
{
    // A request page that went (a replaced interface page) is refreshed no more.
    if (!m_dhcpRequestPage)
        return;
    Port::CHostPort* port = firstHostPort();
    {
        Simulation::CEngineLock lock;
        // Without a valid address there is no lease to show, and the pages keep what requestDhcp()
        // put there.
        if (!port || !port->getIpAddress().isValid())
            return;
    }
    // Both pages show the lease, an unset gateway or DNS server as an empty field.
    showChoice(true);
}

bool CPrinterDialog::event(QEvent* event)
{
    // 4001 lies in Qt's range for application-defined events, 1000 to 65535. The event is used up
    // here; others go on to the base class. The sender has to use the same number.
    if (static_cast<int>(event->type()) == 4001) {
        showDhcpResult();
        return true;
    }
    return CFamilyDialog::event(event);
}

// --- Wireless --------------------------------------------------------------------------------------------

void CPrinterDialog::changeProfile(const std::function<void(Wireless::CProfile&)>& change, bool reapply)
{
    // The lock is held while the change function runs, so that function should only assign profile
    // fields and never open a message. Addressing changes pass reapply as false and edit the
    // current profile in place. Authentication, key and SSID changes pass true: they edit a clone,
    // which is handed to the client to connect with. Without a client or a current profile nothing
    // happens.
    Simulation::CEngineLock lock;
    auto* client = m_device->getProcess<Wireless::CWirelessClientProcess>();
    Wireless::CProfile* current = client ? client->getCurrentProfileForEdit() : nullptr;
    if (!current)
        return;
    if (!reapply) {
        change(*current);
        return;
    }
    // The client keeps a copy of what it is given.
    std::unique_ptr<Wireless::CProfile> changed(current->clone());
    change(*changed);
    client->connectWithProfile(changed.get());
}

void CPrinterDialog::wirelessWEPtoggled(bool on)
{
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    m_ifPage->m_KeyEdit->setEnabled(on);
    if (!on)
        m_ifPage->m_KeyEdit->clear();
    // The type is 1 with WEP on and 0 with it off. Turning WEP off also removes the key from the
    // profile, so the emptied field and the stored key agree. Turning it on keeps the stored key
    // until a new one is entered.
    changeProfile(
        [on](Wireless::CProfile& profile) {
            profile.authenticationType = on ? 1 : 0;
            if (!on)
                profile.wepKey.clear();
        },
        true);
}

void CPrinterDialog::wirelessDisabletoggled(bool on)
{
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    m_ifPage->m_KeyEdit->setEnabled(!on);
    if (on)
        m_ifPage->m_KeyEdit->clear();
    // When Disabled goes off the type is left as it is, and wirelessWEPtoggled() sets it when WEP
    // goes on. The profile is handed to the client in both cases.
    changeProfile(
        [on](Wireless::CProfile& profile) {
            if (on)
                profile.authenticationType = 0;
        },
        true);
}

void CPrinterDialog::keyEditlostfocus()
{
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    const QString key = m_ifPage->m_KeyEdit->text();
    QString error;
    // Ten hex digits make a 40-bit WEP key. The length is tested first: "12G" gets the length
    // message although G is wrong too, while "12345ABCDG" passes the length test and fails on its
    // last character. An empty field has length 0 and is refused as well.
    if (key.size() != 10) {
        error = tr("Key should be 10 Hex digits long.");
    } else {
        for (const QChar c : key)
            if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                error = tr("Key should consists of Hex digits only.");
    }
    if (!error.isEmpty()) {
        // A refused key is removed from the field only; the profile keeps the key it had.
        m_ifPage->m_KeyEdit->clear();
        showMessage(error, 1, nullptr);
        return;
    }
    changeProfile([key](Wireless::CProfile& profile) { profile.wepKey = key; }, true);
}

void CPrinterDialog::ssidEditlostfocus()
{
    if (!m_ifPage || !m_ifPage->isWireless())
        return;
    // Losing the focus is enough to get here, so the client is given the profile again even when
    // the text has not changed.
    const QString ssid = m_ifPage->m_SSIDEdit->text();
    changeProfile([ssid](Wireless::CProfile& profile) { profile.ssid = ssid; }, true);
}

// --- Address entries -------------------------------------------------------------------------------------

bool CHostFamilyDialog::ipAddressChanged()
{
    return addressEntry(false);
}

bool CHostFamilyDialog::subnetChanged()
{
    return addressEntry(true);
}

bool CHostFamilyDialog::addressEntry(bool maskLeft)
{
    // Returns false only for a refused entry, and eventFilter() then holds the press or Tab back.
    // True also covers the cases with nothing to check, such as a page no longer shown or a port
    // without an address of its own. maskLeft says that the user is leaving the mask field.
    clearEvents();
    const EPage kind = ifPageKind();
    CHostPortPage* page = m_ifPage;
    Port::CHostPort* port = addressPort();
    if (kind == EPage::eNone || !page || !port)
        return true;
    // Set until the method returns. Messages below run event loops, and without this mark a press
    // or lost focus during them would start another check.
    const CCheckScope checking(m_inCheck);
    page->m_ipAddrEdit->markTaken();
    page->m_subnetEdit->markTaken();
    // On a guarded page the keyboard goes back to the address field after a refused address or a
    // refused pair; otherwise it goes to the window.
    const bool guarded = guardsAddressFields() && (kind == EPage::eFastEthernet || kind == EPage::eWireless);
    // Leaving the mask on a wireless or modem page skips the separate address check, and the mask
    // must then be filled in. On a Fast Ethernet page both are looked at, and an empty mask passes
    // at this stage.
    const bool maskOnly = maskLeft && (kind == EPage::eWireless || kind == EPage::eModem);
    const QString addressText = page->m_ipAddrEdit->text();
    const QString maskText = page->m_subnetEdit->text();
    // Both fields empty: no box, and the keyboard stays where the user put it.
    if (AddressEntry::takeEmptyEntry(port, addressText, maskText))
        return true;
    auto focusAfter = [&](bool toAddress) {
        if (!page)
            return;
        if (toAddress)
            page->m_ipAddrEdit->setFocus();
        else
            setFocus();
    };
    QString refusal;
    if (!maskOnly) {
        refusal = AddressEntry::checkIpAddress(addressText);
        if (!refusal.isEmpty()) {
            emit ErrorMessage(refusal);
            if (page)
                page->m_ipAddrEdit->clear();
            focusAfter(guarded && !maskLeft);
            return false;
        }
    }
    if (maskOnly || !maskText.isEmpty()) {
        refusal = AddressEntry::checkSubnetMask(maskText);
        if (!refusal.isEmpty()) {
            emit ErrorMessage(refusal);
            if (page)
                page->m_subnetEdit->clear();
            // After a mask-only check the focus is not moved.
            if (!maskOnly)
                focusAfter(false);
            return false;
        }
    }
    CIpAddress address;
    CIpAddress mask;
    // Each text may be fine alone and still not fit the other or the device, so the pair is
    // checked together. This call also supplies the parsed address and mask. On failure both
    // fields are emptied and the port keeps its old values; a failure without text brings no
    // message.
    if (!AddressEntry::checkPortIpAndMask(m_device, port, addressText, maskText, address, mask, refusal)) {
        if (!refusal.isEmpty())
            emit ErrorMessage(refusal);
        if (page) {
            page->m_ipAddrEdit->clear();
            page->m_subnetEdit->clear();
            if (guarded)
                page->m_ipAddrEdit->setFocus();
        }
        return false;
    }
    {
        Simulation::CEngineLock lock;
        port->setIpAddress(address, mask);
    }
    // An address typed alone gets the mask that the check produced, and the field shows what the
    // port was really given.
    if (maskText.isEmpty() && page)
        page->m_subnetEdit->setText(QString::fromStdString(mask.toString()));
    // Called after the port is set and the lock released. The printer uses it to copy the pair
    // into its wireless profile.
    addressApplied(kind, address, mask);
    return true;
}

Port::CHostPort* CHostFamilyDialog::addressPort() const
{
    // By default the port shown holds its own address. A window whose address lives elsewhere
    // overrides this. Null makes addressEntry() return without a check.
    return dynamic_cast<Port::CHostPort*>(m_currentPort);
}

void CPrinterDialog::addressApplied(EPage kind, const CIpAddress& address, const CIpAddress& mask)
{
    if (kind == EPage::eWireless)
        changeProfile(
            [address, mask](Wireless::CProfile& profile) {
                profile.ipAddress = address;
                profile.subnetMask = mask;
            },
            false);
}

QLineEdit* CPrinterDialog::gatewayField() const
{
    return m_printerGlobal->m_gatewayEdit;
}

bool CPrinterDialog::applyGlobalAddress(bool gateway)
{
    clearEvents();
    CLostFocusLineEdit* field = gateway ? m_printerGlobal->m_gatewayEdit : m_printerGlobal->m_DNSServerEdit;
    const QString text = field->text();
    field->markTaken();
    const CCheckScope checking(m_inCheck);
    // The gateway is stored only if the device is a CPc, and the DNS server only if a DNS client
    // runs; otherwise the call changes nothing.
    auto store = [this, gateway](const CIpAddress& address) {
        Simulation::CEngineLock lock;
        if (gateway) {
            if (auto* pc = dynamic_cast<Device::CPc*>(m_device))
                pc->setDefaultGateway(address);
        } else if (auto* resolver = m_device->getProcess<Dns::CDnsClient>()) {
            resolver->setServerAddress(address);
        }
    };
    // An emptied field is no refusal: the address goes and the focus goes where the user sent it.
    if (text.isEmpty()) {
        store(CIpAddress());
        // False here does not hold a press back, because eventFilter() calls gateChanged() only
        // for a field with text in it.
        return false;
    }
    const QString refusal = AddressEntry::checkIpAddress(text);
    if (!refusal.isEmpty()) {
        emit ErrorMessage(refusal);
        field->clear();
        // A refused DNS server goes; a refused gateway stays as it was.
        if (!gateway)
            store(CIpAddress());
        // Takes the keyboard out of the field; m_inCheck is still set, so the lost focus does not
        // start the check again.
        setFocus();
        return false;
    }
    const CIpAddress address(text.toStdString());
    store(address);
    // On a wireless printer the profile gets the same gateway or DNS server, so that it matches
    // the device. It is edited in place, without a reconnect.
    if (firstPortWireless())
        changeProfile(
            [address, gateway](Wireless::CProfile& profile) {
                (gateway ? profile.defaultGateway : profile.dnsServer) = address;
            },
            false);
    return true;
}

bool CPrinterDialog::gateChanged()
{
    return applyGlobalAddress(true);
}

bool CPrinterDialog::dnsChanged()
{
    return applyGlobalAddress(false);
}

bool CHostFamilyDialog::validMac()
{
    CHostPortPage* page = m_ifPage;
    if (!page || !page->m_macAddrEdit || !m_currentPort)
        return true;
    const QString typed = page->m_macAddrEdit->text();
    const QString refusal = AddressEntry::checkMacAddress(typed);
    if (!refusal.isEmpty()) {
        emit ErrorMessage(refusal);
        if (page && m_currentPort) {
            Simulation::CEngineLock lock;
            // Unlike macChanged(), which empties the field, this puts the port's own address back
            // after a refusal.
            page->m_macAddrEdit->setText(QString::fromStdString(m_currentPort->getMacAddress().toString()));
        }
        return false;
    }
    {
        Simulation::CEngineLock lock;
        // The text is compared with the port's address as the engine writes it. If they are equal
        // nothing is set, and the simulation's event list is kept; clearEvents() runs only after a
        // real change.
        if (typed.toStdString() == m_currentPort->getMacAddress().toString())
            return true;
        m_currentPort->setMacAddress(CMacAddress(typed.toStdString()));
    }
    clearEvents();
    return true;
}

bool CHostFamilyDialog::macChanged()
{
    clearEvents();
    CHostPortPage* page = m_ifPage;
    // Only the page in view is checked. True here means that there was nothing to refuse.
    if (!page || m_currentPage != page->form() || !page->m_macAddrEdit || !m_currentPort)
        return true;
    const QString typed = page->m_macAddrEdit->text();
    const QString refusal = AddressEntry::checkMacAddress(typed);
    if (!refusal.isEmpty()) {
        emit ErrorMessage(refusal);
        if (page)
            page->m_macAddrEdit->clear();
        setFocus();
        return false;
    }
    Simulation::CEngineLock lock;
    m_currentPort->setMacAddress(CMacAddress(typed.toStdString()));
    return true;
}

// --- Leaving a field -------------------------------------------------------------------------------------

bool CHostFamilyDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The release of a press that was held back goes too, so that no click is made of it.
    if (m_swallowRelease && (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        // A double-click is dropped but leaves the mark on, because a release still follows it;
        // that release ends the holding back.
        if (type == QEvent::MouseButtonRelease)
            m_swallowRelease = false;
        return true;
    }
    // The filter sits on the application, so it also sees the events of message boxes that a check
    // opens. With m_inCheck set they pass untouched, and the box can be answered.
    if (m_inCheck || !m_currentPage || (type != QEvent::MouseButtonPress && type != QEvent::KeyPress))
        return CFamilyDialog::eventFilter(watched, event);
    QWidget* focus = QApplication::focusWidget();
    bool trigger = false;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt sends a key press to the window first and then to the focus widget, and both pass
        // this filter. Asking for the focus widget itself runs the check once for each press.
        trigger = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && focus && watched == focus && focus->window() == this;
    } else {
        // Seen at this window before the press moves the focus; presses in other windows are theirs.
        trigger = windowHandle() && watched == windowHandle();
    }
    if (!trigger || !focus)
        return CFamilyDialog::eventFilter(watched, event);
    bool accepted = true;
    if (m_currentPage == m_globalPage) {
        QLineEdit* gateway = gatewayField();
        // The gateway alone is checked here before the focus moves. The printer's DNS field is
        // applied by its lostFocus signal, as is an emptied gateway there.
        if (focus == gateway && !gateway->text().isEmpty())
            accepted = gateChanged();
    } else if (CHostPortPage* page = m_ifPage; page && m_currentPage == page->form()) {
        QLineEdit* address = page->m_ipAddrEdit;
        QLineEdit* mask = page->m_subnetEdit;
        // The cases split by the field being left and by what is filled in. Both fields empty
        // while leaving the mask matches none of them, and the event goes on.
        if (focus == address && !address->text().isEmpty()) {
            accepted = ipAddressChanged();
        } else if (focus == address) {
            // An emptied address leaves the port without one; no message.
            if (Port::CHostPort* port = addressPort()) {
                Simulation::CEngineLock lock;
                if (port->getIpAddress().toString() != "0.0.0.0")
                    port->setIpAddress(CIpAddress(), CIpAddress());
            }
            mask->clear();
        } else if (focus == mask && !mask->text().isEmpty()) {
            accepted = subnetChanged();
        } else if (focus == mask && !address->text().isEmpty()) {
            // The mask is empty here. The first call checks the address and fills in a mask, so
            // the second has a full pair to check. If the address is refused, the && stops there
            // and the user gets one message instead of two.
            accepted = ipAddressChanged() && subnetChanged();
        }
    }
    if (!accepted) {
        // Only a mouse press has a release that must be dropped too; after a held Tab the mark
        // stays off. Returning true keeps the event from its target, so the press itself does not
        // move the focus.
        m_swallowRelease = type == QEvent::MouseButtonPress;
        return true;
    }
    return CFamilyDialog::eventFilter(watched, event);
}

void CPrinterDialog::closeEvent(QCloseEvent* event)
{
    // Pending entries go in while the window is whole, and no longer as a filter: their messages run loops
    // of their own.
    qApp->removeEventFilter(this);
    const EPage kind = ifPageKind();
    // Only what the user typed: a box not touched may show what the printer had before it changed elsewhere.
    if ((kind == EPage::eFastEthernet || kind == EPage::eWireless) && m_ifPage
        && !m_ifPage->m_subnetEdit->text().isEmpty()
        && (m_ifPage->m_ipAddrEdit->isUserEdit() || m_ifPage->m_subnetEdit->isUserEdit()))
        subnetChanged();
    // Gateway and DNS entries are not applied while the whole program is closing. A missing main
    // window counts as not closing.
    CAppWindow* app = mainWindow();
    // Under DHCP the fields show what the client learned: nothing to apply.
    if ((!app || !app->isClosing()) && !m_printerGlobal->radioDHCP->isChecked()) {
        if (m_printerGlobal->m_gatewayEdit->isUserEdit())
            gateChanged();
        if (m_printerGlobal->m_DNSServerEdit->isUserEdit())
            dnsChanged();
    }
    // The results of the checks above are not used: a refused entry brings its message, and the
    // close still goes on to the base class.
    CFamilyDialog::closeEvent(event);
}
