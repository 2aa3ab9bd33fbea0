/*
 * Builds and runs the configuration window of a PC: a Config tab with global settings and a page
 * for one port, and a desktop whose icons open one program at a time. An edit goes from a field
 * through a slot into the engine under CEngineLock, and the views that show the same addressing
 * are then refilled from the engine. Settings, the IP Configuration program and the interface page
 * can show one address at once, so requestDhcp and useStaticIp change the engine first and the
 * views after. The engine answers with posted events, which event() passes to dhcpFinished or to
 * the open program. m_entryChecking keeps an address check from starting inside another, and
 * m_dhcpPending with m_dhcpRequester ties an answer to the request that waits for it.
 */
#include "gui/devices/pc/WorkstationDialog.h"

#include "documents/NetworkFile.h"
#include "documents/Options.h"
#include "documents/Prompt.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Pc.h"
#include "engine/ports/HostPort.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Module.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/ppp/PhoneSignaling.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/frame/AddressEntry.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/pc/WorkstationAddressing.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationBrowser.h"
#include "gui/devices/pc/WorkstationDialup.h"
#include "gui/devices/pc/WorkstationTerminal.h"
#include "gui/devices/wireless/WirelessClient.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/CoveredKeys.h"
#include "gui/shell/GuiSeam.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/simulation/SimulationPanel.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

// A null page gives a null form, so callers can hand the result straight to qobject_cast or
// compare it with m_currentPage.
QWidget* formOf(CPcInterfacePage* page)
{
    return page ? page->form() : nullptr;
}

// The open file's options win. The shared instance is the fallback when there is no main window,
// no file in it, or a file without options, so the result is always a usable reference.
const COptions& windowOptionsOfPc()
{
    if (CAppWindow* window = mainWindow())
        if (CNetworkFile* file = window->getNetworkFile(); file && file->getOptions())
            return *file->getOptions();
    return COptions::instance();
}

// The desktop's icons, drawn by the program: a screen, a telephone, a terminal, a prompt, a globe, a card.
QPixmap desktopIconOfPc(int which)
{
    // The drawing coordinates below assume a square of 72 by 72, the icon size that buildDesktop
    // sets. The fill is needed because a new QPixmap starts with undefined contents.
    QPixmap pixmap(72, 72);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor frame(70, 70, 80);
    // Leaves its own pen and brush set on the painter, so the cases that call it choose a new pen
    // before drawing on the glass. The glass spans x 11 to 61 and y 13 to 47.
    const auto screen = [&](const QColor& glass) {
        p.setPen(QPen(frame, 2));
        p.setBrush(QColor(200, 200, 205));
        p.drawRoundedRect(QRectF(6, 8, 60, 44), 5, 5);
        p.setBrush(glass);
        p.drawRect(QRectF(11, 13, 50, 34));
        p.setBrush(QColor(150, 150, 155));
        p.drawRect(QRectF(28, 52, 16, 6));
        p.drawRoundedRect(QRectF(18, 58, 36, 6), 2, 2);
    };
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    // The numbers are row positions in the icon table of buildDesktop. Moving a row there without
    // moving its case here gives a button another program's picture.
    switch (which) {
    case 0: // IP Configuration: a screen with an address sheet
        screen(QColor(235, 242, 255));
        p.setPen(QPen(QColor(40, 90, 200), 2));
        // Draws three lines, at y 20, 27 and 34; the next step, 41, is past the limit.
        for (int y = 20; y <= 40; y += 7)
            p.drawLine(16, y, 56, y);
        break;
    case 1: { // Dial-up: a telephone handset
        p.setPen(QPen(frame, 2));
        p.setBrush(QColor(60, 60, 70));
        QPainterPath handset;
        handset.moveTo(12, 28);
        // The first curve is the outer arch from (12, 28) to (60, 28), the second the inner arch
        // back from (50, 32) to (22, 32). Closing the path joins the two ends into one shape that
        // can be filled.
        handset.cubicTo(12, 10, 60, 10, 60, 28);
        handset.lineTo(50, 32);
        handset.cubicTo(46, 22, 26, 22, 22, 32);
        handset.closeSubpath();
        p.drawPath(handset);
        p.setBrush(QColor(220, 220, 225));
        p.drawRoundedRect(QRectF(16, 34, 40, 28), 6, 6);
        p.setBrush(QColor(60, 60, 70));
        // Nine keys, centred at x 26, 36, 46 and y 40, 48, 56, which keeps them inside the body
        // drawn above from (16, 34) to (56, 62).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawEllipse(QPointF(26 + c * 10, 40 + r * 8), 2.5, 2.5);
        break;
    }
    case 2: // Terminal: a screen with a console cable
        screen(QColor(20, 20, 20));
        p.setPen(QPen(QColor(80, 220, 80), 2));
        p.drawLine(16, 22, 30, 22);
        p.drawLine(16, 30, 40, 30);
        p.setPen(QPen(QColor(90, 170, 230), 3));
        // Starts on the frame, whose right edge is at x 66, and runs out to 70, so the cable is
        // seen leaving the screen.
        p.drawLine(62, 30, 70, 30);
        break;
    case 3: // Command Prompt: a black window with a prompt
        screen(Qt::black);
        p.setPen(Qt::white);
        font.setPointSize(10);
        p.setFont(font);
        p.drawText(QRectF(13, 15, 46, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("C:\\>_"));
        break;
    case 4: { // Web Browser: a globe
        p.setPen(QPen(QColor(20, 70, 150), 2));
        p.setBrush(QColor(90, 160, 230));
        p.drawEllipse(QRectF(10, 8, 52, 52));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(24, 8, 24, 52));
        p.drawLine(10, 34, 62, 34);
        p.drawLine(14, 22, 58, 22);
        p.drawLine(14, 46, 58, 46);
        p.drawLine(36, 8, 36, 60);
        break;
    }
    default: // PC Wireless: a card with waves
        p.setPen(QPen(frame, 2));
        p.setBrush(QColor(230, 200, 90));
        p.drawRoundedRect(QRectF(8, 38, 44, 24), 3, 3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(40, 90, 200), 3));
        // Radii 10, 18 and 26 around the same centre, (52, 30). Qt counts arc angles in sixteenths
        // of a degree from three o'clock, anticlockwise, so 90 * 16 is the upper right quarter.
        for (int r = 10; r <= 26; r += 8)
            p.drawArc(QRectF(52 - r, 30 - r, 2 * r, 2 * r), 0 * 16, 90 * 16);
        break;
    }
    return pixmap;
}

// A desktop icon: a flat button, which the style draws without a focus frame, marked as a desktop marks the
// icon the keyboard is on.
class CDesktopIcon : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    // The button paints itself first, so the mark lies over the picture. The painter is made after
    // the base call has returned, because a widget can have one active painter at a time.
    void paintEvent(QPaintEvent* event) override
    {
        QPushButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
        // height, hence 3 on the right and bottom against 2 on the left and top. On a button of
        // 100 pixels the mark covers 2 to 97, two pixels from either edge.
        const QRect mark = rect().adjusted(2, 2, -3, -3);
        // An alpha of 70 out of 255 lightens the icon and leaves it readable.
        painter.fillRect(mark, QColor(255, 255, 255, 70));
        painter.setPen(QPen(QColor(20, 40, 90), 1, Qt::DotLine));
        painter.drawRect(mark);
    }
};

} // namespace

// The order matters: build() comes before the steps that use its tabs and the Settings page, and
// the event filter goes in last, when the members it reads are set up.
CWorkstationDialog::CWorkstationDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
    // Null on a device without ports. applyAddressingChoice reads it below, before the user has
    // opened an interface page.
    m_currentPort = device->getPortAt(0);
    build();
    connect(this, &CDeviceDialog::ErrorMessage, this, &CDeviceDialog::ShowMessage);
    // The PC window does without these two tabs. The pointers are nulled with them, m_consoleText
    // too, so that a later test for a console finds none instead of a dangling pointer.
    delete m_cliTab;
    m_cliTab = nullptr;
    m_consoleText = nullptr;
    delete m_guiTab;
    m_guiTab = nullptr;
    buildDesktop();
    // Sets the starting state only; later changes of power come through powerStateChanged.
    if (!device->isPowerOn())
        m_DeskTopTab->setDisabled(true);
    // Needs the Settings page to exist, since it writes to m_workstationGlobal without testing it.
    applyAddressingChoice();
    connectTabs();
    // Addresses on the interface pages apply when the user leaves their field (Tab or a click).
    qApp->installEventFilter(this);
}

CWorkstationDialog::~CWorkstationDialog()
{
    // Taken out before the programs are deleted, so that events sent during their deletion no
    // longer reach this window's filter.
    qApp->removeEventFilter(this);
    // The programs go while the window is whole (the Terminal looks at the PC as it goes), also those whose
    // deletion was only posted.
    for (QWidget* program : findChildren<CWorkstationTelnetClient*>(Qt::FindDirectChildrenOnly))
        delete program;
    // findChildren returns a list of its own, so deleting while walking it is possible. Direct
    // children are enough, as the programs are created with this window as parent.
    for (QWidget* program : findChildren<CWorkstationWebBrowser*>(Qt::FindDirectChildrenOnly))
        delete program;
    // The pages are children: they go with the window, without acting on the engine again.
    m_dhcpRequester = nullptr;
    m_ipConfigWindow = nullptr;
}

QWidget* CWorkstationDialog::interfacePage() const
{
    return ifForm();
}

// Null while there is no interface page. A form returned here need not be the one in front,
// because Settings may be shown instead; callers compare it with m_currentPage to find out.
QWidget* CWorkstationDialog::ifForm() const
{
    return formOf(m_ifPage.data());
}

// Three entries may still wait in their boxes: the address with its mask, the gateway and the DNS
// server. The address pair goes in together through subnetChanged, and only if the mask box holds
// something.
void CWorkstationDialog::closeEvent(QCloseEvent* event)
{
    // What the user typed but did not leave goes in while the window is whole. A box the user did not edit
    // stays out: the prompt, DHCP or another page may have changed the PC since the box was filled.
    if (m_ifPage && ifForm() == m_currentPage
        && (qobject_cast<CPcFastEth*>(ifForm()) || qobject_cast<CWirelessIp*>(ifForm()))
        && (m_ifPage->m_ipAddrEdit->isUserEdit() || m_ifPage->m_subnetEdit->isUserEdit())
        && !m_ifPage->m_subnetEdit->text().trimmed().isEmpty())
        subnetChanged();
    CAppWindow* main = mainWindow();
    // Under DHCP the two boxes show learned values, which must not be stored as if typed, so they
    // are taken under Static alone. They are also left out while the whole application is closing.
    if ((!main || !main->isClosing()) && m_workstationGlobal && m_workstationGlobal->radioStatic->isChecked()) {
        if (m_workstationGlobal->m_gatewayEdit->isUserEdit())
            gateChanged();
        if (m_workstationGlobal->m_DNSServerEdit->isUserEdit())
            dnsChanged();
    }
    CFamilyDialog::closeEvent(event);
}

void CWorkstationDialog::clearSimulationEvents()
{
    clearSimulationEventList();
}

// --- Config tab ------------------------------------------------------------------------------------------

void CWorkstationDialog::buildSections()
{
    using Self = CFamilyDialog;
    // The section table takes pointers to members of the base class, so the slot of this class has
    // to be cast. The call is valid because the object it is made on is a CWorkstationDialog.
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (Self::*)()>(&CWorkstationDialog::showGlobalSettings),
            EConfigPage::eGlobal } });
    // Added with no entries of its own; createInterfaceList runs afterwards and works from the
    // module tree.
    addSection("INTERFACE", tr("INTERFACE"), 1, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

QWidget* CWorkstationDialog::makeGlobalPage()
{
    m_workstationGlobal = new CWorkstationGlobal(m_device, m_menuCfgTab, "m_workstationGlobalCfg");
    connect(m_workstationGlobal->m_gatewayEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationDialog::gateChanged);
    connect(m_workstationGlobal->m_DNSServerEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationDialog::dnsChanged);
    // A radio's toggled signal also fires when code calls setChecked, so the two toggled slots
    // below touch nothing but the fields. The engine is reached through getGlobalIp, which is why
    // applyAddressingChoice calls it by hand after checking the DHCP radio.
    connect(m_workstationGlobal->grpGatewayDns, &CButtonGroupBox::clicked, this, &CWorkstationDialog::getGlobalIp);
    connect(m_workstationGlobal->radioDHCP, &QRadioButton::toggled, this, &CWorkstationDialog::globalPageDHCPtoggled);
    connect(m_workstationGlobal->radioStatic, &QRadioButton::toggled, this,
        &CWorkstationDialog::globalPageStatictoggled);
    return m_workstationGlobal;
}

// Null both when the device has no port 0 and when that port is of another kind. DHCP requests and
// the static choice act on this port, whichever interface page is in front.
Port::CHostPort* CWorkstationDialog::firstHostPort() const
{
    return dynamic_cast<Port::CHostPort*>(m_device->getPortAt(0));
}

// Brings the Settings page in line with the engine. Without a port it says Static, with DHCP
// running it goes through the request path, and otherwise it says Static and shows the stored
// values.
void CWorkstationDialog::applyAddressingChoice()
{
    if (!m_device->getPortAt(0)) {
        m_workstationGlobal->radioStatic->setChecked(true);
        return;
    }
    auto* port = dynamic_cast<Port::CHostPort*>(m_currentPort);
    if (!port)
        return;
    // The answer is copied out so that the lock covers just the read and is released before
    // widgets change.
    bool dhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
        dhcp = client && client->isEnabledOnPort(port);
    }
    if (dhcp) {
        m_workstationGlobal->radioDHCP->setChecked(true);
        // Safe to repeat on a PC that holds a lease: requestDhcp then expects no answer and simply
        // refills the views. Without a lease it asks again.
        getGlobalIp(0);
        return;
    }
    m_workstationGlobal->radioStatic->setChecked(true);
    showAddressing(m_workstationGlobal);
}

void CWorkstationDialog::showGlobalSettings()
{
    m_pageKind = EConfigPage::eGlobal;
    // Choosing Settings while it is already in front changes nothing, so text being typed there is
    // not overwritten by a refresh.
    if (m_currentPage != m_workstationGlobal) {
        showConfigPage(m_workstationGlobal, true);
        m_workstationGlobal->refresh();
        applyAddressingChoice();
    }
    update();
}

// Swaps the Config tab to a page for the given port: decide the kind, let the old page finish,
// create the form, connect its controls, then fill in the addressing. A null port or one without a
// page returns before anything has changed.
void CWorkstationDialog::showInterfacePage(Port::CPort* port)
{
    if (!port)
        return;
    const int type = port->getType();
    const bool host = dynamic_cast<Port::CHostPort*>(port) != nullptr;
    // Ethernet, Gigabit Ethernet and the fibre ports show their designed pages, filled and wired as the server's.
    const bool sharedKind = host
        && (type == Port::eCopperEthernet || type == Port::eCopperGigabitEthernet || type == Port::eFiberFastEthernet
            || type == Port::eFiberGigabitEthernet);
    const bool wirelessKind = type == Port::eHostWirelessG || type == Port::eHostWirelessN;
    // A port that is not a host port gets the modem form as well, unless its type is wireless,
    // which is tested first when the form is chosen.
    const bool modemKind = type == Port::eModem || !host;
    // A port of another kind has no page: the page shown stays.
    if (!sharedKind && !wirelessKind && !modemKind && type != Port::eCopperFastEthernet)
        return;
    // A field of the old page that has the focus is applied to the old port first.
    setFocus();
    // Follows the focus change, because a slot run by it must still find the old page in m_ifPage
    // and apply the text to the old port.
    m_pageKind = EConfigPage::eInterface;
    m_currentPort = port;
    if (sharedKind) {
        CHostPortPage* shared = CHostPortPage::create(type, m_menuCfgTab, "m_workstationIfCfg");
        // The wrapper gives the shared form the same fields as the other pages, so eventFilter and
        // showAddressing can treat them alike. The shared page connects its own controls, and the
        // connections further down are skipped.
        m_ifPage = new CPcInterfacePage(shared->form(), port);
        shared->connectPortControls(this);
        showConfigPage(shared->form(), false);
        return;
    }
    QWidget* form = nullptr;
    if (wirelessKind)
        form = new CWirelessIp(m_menuCfgTab, "m_workstationIfCfg");
    else if (modemKind)
        form = new CPotsIp(m_menuCfgTab, "m_workstationIfCfg");
    else
        form = new CPcFastEth(m_menuCfgTab, "m_workstationIfCfg");
    auto* page = new CPcInterfacePage(form, port);
    m_ifPage = page;
    showConfigPage(form, false);
    // The clicked signal comes from the user and not from setChecked, so filling the box from the
    // port does not write the power state back.
    connect(page->m_portStatusCheckBox, &QCheckBox::clicked, this, &CWorkstationDialog::changePortStatus);
    if (qobject_cast<CPotsIp*>(form))
        return; // a modem's speed and duplex are fixed; its address applies through the window's filter
    connect(page->m_subnetEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationDialog::subnetChanged);
    connect(page->m_macAddrEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationDialog::validMac);
    if (qobject_cast<CPcFastEth*>(form)) {
        for (QRadioButton* radio : { page->m_ethRadio, page->m_fastEthRadio })
            connect(radio, &QRadioButton::clicked, this, &CWorkstationDialog::changeBandwidth);
        for (QRadioButton* radio : { page->m_fullDuplexRadio, page->m_halfDuplexRadio })
            connect(radio, &QRadioButton::clicked, this, &CWorkstationDialog::changeDuplex);
        connect(page->m_bandwidthCheckBox, &QCheckBox::clicked, this,
            &CWorkstationDialog::changeAutoNegotiateBandwidth);
        connect(page->m_duplexCheckBox, &QCheckBox::clicked, this, &CWorkstationDialog::changeAutoNegotiateDuplex);
    }
    const bool wireless = qobject_cast<CWirelessIp*>(form) != nullptr;
    // The two slots cast the form to different classes, so connecting the wrong one would hand a
    // null requester to requestDhcp or useStaticIp.
    connect(page->grpIPSettings, &CButtonGroupBox::clicked, this,
        wireless ? &CWorkstationDialog::getWirelessIp : &CWorkstationDialog::getFastEthIp);
    const auto enableFields = [page](bool dhcp) {
        page->m_ipAddrEdit->setEnabled(!dhcp);
        page->m_subnetEdit->setEnabled(!dhcp);
    };
    // The page is the context object of the connection, so the lambda is disconnected when the
    // page is destroyed and cannot run on its dead pointer.
    connect(page->radioDHCP, &QRadioButton::toggled, page, enableFields);
    bool dhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
        dhcp = client && client->isEnabledOnPort(port);
    }
    (dhcp ? page->radioDHCP : page->radioStatic)->setChecked(true);
    // Called directly because toggled is not emitted when the radio already had the wanted state,
    // and the fields would then keep whatever state they were created with.
    enableFields(dhcp);
    if (wireless)
        fillWirelessSecurity(page);
    // requestDhcp works on port 0, so opening the page of another port must not start a request.
    // This comes last, when the page is connected and can take the result.
    if (dhcp && port == m_device->getPortAt(0))
        (this->*(wireless ? &CWorkstationDialog::getWirelessIp : &CWorkstationDialog::getFastEthIp))(0);
}

// Refills the pages from the engine after a change made elsewhere. The interface page is touched
// only while it is in front.
void CWorkstationDialog::refreshConfigTab()
{
    if (m_workstationGlobal)
        m_workstationGlobal->refresh();
    // The shown page's address boxes follow the port, also when the prompt or DHCP took its address away.
    if (m_ifPage && m_currentPort && m_currentPage == ifForm()) {
        auto* port = dynamic_cast<Port::CHostPort*>(m_currentPort);
        CIpAddress address;
        CIpAddress mask;
        if (port) {
            Simulation::CEngineLock lock;
            address = port->getIpAddress();
            mask = port->getSubnetMask();
        }
        if (port) {
            // Both boxes depend on the address being valid: a port without an address shows an
            // empty mask too, whatever mask it reports.
            m_ifPage->m_ipAddrEdit->setText(address.isValid() ? QString::fromStdString(address.toString()) : QString());
            m_ifPage->m_subnetEdit->setText(address.isValid() ? QString::fromStdString(mask.toString()) : QString());
        }
    }
}

void CWorkstationDialog::currentTabChanged()
{
    CFamilyDialog::currentTabChanged();
    // The open program is a child of the window and not of the Desktop tab, so the tab widget does
    // not hide it; that has to be done here on each change of tab.
    if (m_appWindow)
        m_appWindow->setVisible(c_physicalTab->currentWidget() == m_DeskTopTab);
    if (m_workstationGlobal && c_physicalTab->currentWidget() != m_menuCfgTab)
        m_workstationGlobal->refresh();
}

bool CWorkstationDialog::applyGlobalEntry(bool gateway)
{
    // The message and setFocus below can make a box lose the focus and call this again. The flag,
    // held by the guard for the whole run, turns that inner call into a no-op.
    if (m_entryChecking || !m_workstationGlobal)
        return true;
    const PcAddressEntry::CEntryGuard done(m_entryChecking);
    // Runs on each way out, after the value has been stored, so an open IP Configuration shows the
    // result of a refusal as well as of a success. Null stands for a change that belongs to no
    // single port.
    const auto follow = qScopeGuard([this] { ipConfigurationFollows(nullptr); });
    clearSimulationEvents();
    CLostFocusLineEdit* box = gateway ? m_workstationGlobal->m_gatewayEdit : m_workstationGlobal->m_DNSServerEdit;
    box->markTaken();
    auto* pc = dynamic_cast<Device::CPc*>(m_device);
    auto* resolver = m_device->getProcess<Dns::CDnsClient>();
    // Does nothing on a device that is no CPc, or that has no DNS client. The lock lasts for one
    // store, so it is not held while the message box is open.
    const auto store = [&](const CIpAddress& value) {
        Simulation::CEngineLock lock;
        if (gateway && pc)
            pc->setDefaultGateway(value);
        else if (!gateway && resolver)
            resolver->setServerAddress(value);
    };
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        box->clear();
        store(CIpAddress());
        return false;
    }
    if (CIpAddress::isValidAddress(text.toStdString())) {
        store(CIpAddress(text.toStdString()));
        return true;
    }
    box->clear();
    store(CIpAddress());
    showMessage(tr("Invalid IP address entered."), 1, nullptr);
    setFocus();
    return false;
}

bool CWorkstationDialog::gateChanged()
{
    return applyGlobalEntry(true);
}

bool CWorkstationDialog::dnsChanged()
{
    return applyGlobalEntry(false);
}

void CWorkstationDialog::globalPageDHCPtoggled(bool on)
{
    m_workstationGlobal->m_gatewayEdit->setEnabled(!on);
    m_workstationGlobal->m_DNSServerEdit->setEnabled(!on);
    // Leaving DHCP empties the boxes and not the engine. useStaticIp decides whether the stored
    // values go, and refills the boxes afterwards with showAddressing.
    if (!on) {
        m_workstationGlobal->m_gatewayEdit->clear();
        m_workstationGlobal->m_DNSServerEdit->clear();
    }
}

// One click on the other radio runs this slot and globalPageDHCPtoggled. Both arrive at the same
// enabled state, so their order has no effect on it.
void CWorkstationDialog::globalPageStatictoggled(bool on)
{
    m_workstationGlobal->m_gatewayEdit->setEnabled(on);
    m_workstationGlobal->m_DNSServerEdit->setEnabled(on);
}

// The id is the place of the radio in its group: 0 is DHCP and 1 is Static. Other ids are ignored.
void CWorkstationDialog::getGlobalIp(int id)
{
    if (id == 0)
        requestDhcp(m_workstationGlobal);
    else if (id == 1)
        useStaticIp(m_workstationGlobal);
}

void CWorkstationDialog::getFastEthIp(int id)
{
    // Null if the form in front of the wrapper is of another class. requestDhcp and useStaticIp
    // accept that: they still act on the engine, with no requester to update.
    QWidget* page = qobject_cast<CPcFastEth*>(ifForm());
    if (id == 0)
        requestDhcp(page);
    else if (id == 1)
        useStaticIp(page);
}

void CWorkstationDialog::getWirelessIp(int id)
{
    QWidget* page = qobject_cast<CWirelessIp*>(ifForm());
    if (id == 0)
        requestDhcp(page);
    else if (id == 1)
        useStaticIp(page);
}

// Takes the address box, with the mask beside it, into the page's port. The texts are checked one
// by one, then as a pair against the device, and are stored together. False means refused, and
// eventFilter then swallows the key or click that would have left the box.
bool CWorkstationDialog::ipAddressChanged()
{
    clearSimulationEvents();
    CPcInterfacePage* page = m_ifPage;
    auto* port = page ? dynamic_cast<Port::CHostPort*>(page->port()) : nullptr;
    // True here means "nothing to object to": the page is not in front, has no host port, or a
    // check is already running, so the caller's event may pass.
    if (!port || formOf(page) != m_currentPage || m_entryChecking)
        return true;
    // While the slot runs (its boxes take the focus), the mask's lost focus does nothing.
    const PcAddressEntry::CEntryGuard done(m_entryChecking);
    const auto follow = qScopeGuard([this, port] { ipConfigurationFollows(port); });
    page->m_ipAddrEdit->markTaken();
    page->m_subnetEdit->markTaken();
    // Decides where the keyboard goes after a refusal: back into the address box on Fast Ethernet
    // and wireless pages, and to the window itself for a refused address text on other pages.
    const bool addressFocus = qobject_cast<CPcFastEth*>(formOf(page)) || qobject_cast<CWirelessIp*>(formOf(page));
    const QString addressText = page->m_ipAddrEdit->text();
    if (const QString refusal = PcAddressEntry::checkIpAddressText(addressText); !refusal.isEmpty()) {
        emit ErrorMessage(refusal);
        page->m_ipAddrEdit->clear();
        if (addressFocus)
            page->m_ipAddrEdit->setFocus();
        else
            setFocus();
        return false;
    }
    const QString maskText = page->m_subnetEdit->text();
    // An empty mask is no error here. It is passed on to checkPortIpAndMask, whose resulting mask
    // is stored and, at the end, written into the empty box.
    if (!maskText.isEmpty()) {
        if (const QString refusal = PcAddressEntry::checkSubnetMaskText(maskText); !refusal.isEmpty()) {
            emit ErrorMessage(refusal);
            page->m_subnetEdit->clear();
            setFocus();
            return false;
        }
    }
    CIpAddress address;
    CIpAddress mask;
    QString refusal;
    bool accepted = false;
    {
        // The check and the store share one lock, so the engine cannot change between them and
        // make the accepted pair wrong. The message for a refusal waits until the lock is
        // released.
        Simulation::CEngineLock lock;
        accepted = PcAddressEntry::checkPortIpAndMask(m_device, port, addressText, maskText, address, mask, refusal);
        if (accepted)
            port->setIpAddress(address, mask);
    }
    if (!accepted) {
        page->m_ipAddrEdit->clear();
        page->m_subnetEdit->clear();
        if (!refusal.isEmpty())
            showMessage(refusal, 1, nullptr);
        if (addressFocus)
            page->m_ipAddrEdit->setFocus();
        return false;
    }
    if (maskText.isEmpty())
        page->m_subnetEdit->setText(QString::fromStdString(mask.toString()));
    return true;
}

// The counterpart of ipAddressChanged for leaving the mask box. It checks the same pair in the
// same way, but lets two empty boxes pass, and a refused mask text does not move the focus.
bool CWorkstationDialog::subnetChanged()
{
    clearSimulationEvents();
    CPcInterfacePage* page = m_ifPage;
    auto* port = page ? dynamic_cast<Port::CHostPort*>(page->port()) : nullptr;
    if (!port || formOf(page) != m_currentPage || m_entryChecking)
        return true;
    const PcAddressEntry::CEntryGuard done(m_entryChecking);
    const auto follow = qScopeGuard([this, port] { ipConfigurationFollows(port); });
    page->m_ipAddrEdit->markTaken();
    page->m_subnetEdit->markTaken();
    const bool fastEthernet = qobject_cast<CPcFastEth*>(formOf(page)) != nullptr;
    const bool addressFocus = fastEthernet || qobject_cast<CWirelessIp*>(formOf(page));
    const QString maskText = page->m_subnetEdit->text();
    const QString addressText = page->m_ipAddrEdit->text();
    // Both fields empty: no box, and the keyboard stays where the user put it.
    if (AddressEntry::takeEmptyEntry(port, addressText, maskText))
        return true;
    if (const QString refusal = PcAddressEntry::checkSubnetMaskText(maskText); !refusal.isEmpty()) {
        emit ErrorMessage(refusal);
        page->m_subnetEdit->clear();
        return false;
    }
    CIpAddress address;
    CIpAddress mask;
    QString refusal;
    bool accepted = false;
    {
        Simulation::CEngineLock lock;
        accepted = PcAddressEntry::checkPortIpAndMask(m_device, port, addressText, maskText, address, mask, refusal);
        if (accepted)
            port->setIpAddress(address, mask);
    }
    if (!accepted) {
        if (!fastEthernet || !addressText.isEmpty())
            page->m_subnetEdit->clear();
        page->m_ipAddrEdit->clear();
        if (!refusal.isEmpty())
            showMessage(refusal, 1, nullptr);
        if (addressFocus)
            page->m_ipAddrEdit->setFocus();
        return false;
    }
    return true;
}

// Installed on the application, so it sees the events of all its widgets and must sort out the
// irrelevant ones quickly. Returning true stops an event, which keeps the user in a field whose
// text was refused.
bool CWorkstationDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A mouse press anywhere counts as leaving, as do Tab and Backtab. Other keys, Enter included,
    // do not apply the address here.
    bool leaving = type == QEvent::MouseButtonPress;
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        leaving = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
    CPcInterfacePage* page = m_ifPage;
    if (!leaving || !page || formOf(page) != m_currentPage)
        return CFamilyDialog::eventFilter(watched, event);
    // The field being left is the one that has the focus. The watched object may be something
    // else, such as the button just pressed.
    QWidget* focus = QApplication::focusWidget();
    CLostFocusLineEdit* address = page->m_ipAddrEdit;
    CLostFocusLineEdit* mask = page->m_subnetEdit;
    if (focus == address && !address->text().isEmpty())
        return ipAddressChanged() ? CFamilyDialog::eventFilter(watched, event) : true;
    if (focus == address) {
        // An emptied address leaves the port without one; a valid 0.0.0.0 would overlap every other port.
        if (auto* port = dynamic_cast<Port::CHostPort*>(page->port())) {
            clearSimulationEvents();
            Simulation::CEngineLock lock;
            if (port->getIpAddress().toString() != "0.0.0.0")
                port->setIpAddress(CIpAddress(), CIpAddress());
        }
        ipConfigurationFollows(page->port());
        mask->clear();
        address->markTaken();
        return CFamilyDialog::eventFilter(watched, event);
    }
    if (focus == mask && !mask->text().isEmpty())
        return subnetChanged() ? CFamilyDialog::eventFilter(watched, event) : true;
    // The mask is still empty but an address is there. ipAddressChanged runs first and fills in
    // the mask if it accepts, so that subnetChanged then checks a complete pair. If the address is
    // refused, the second check does not run and the event is stopped.
    if (focus == mask && !address->text().isEmpty())
        return ipAddressChanged() && subnetChanged() ? CFamilyDialog::eventFilter(watched, event) : true;
    return CFamilyDialog::eventFilter(watched, event);
}

void CWorkstationDialog::changePortStatus()
{
    CPcInterfacePage* page = m_ifPage;
    // The slot may run when the page or its port is gone, so both are tested before the device is
    // touched.
    if (!page || !page->port())
        return;
    clearSimulationEvents();
    Simulation::CEngineLock lock;
    page->port()->setPower(page->m_portStatusCheckBox->isChecked());
}

void CWorkstationDialog::changeBandwidth()
{
    CPcInterfacePage* page = m_ifPage;
    // A page found here belongs to one of the shared kinds and knows its own speeds; the Fast
    // Ethernet form is handled below by its two radios.
    if (CHostPortPage* shared = CHostPortPage::of(formOf(page))) {
        clearSimulationEvents();
        // Nothing to choose on an Ethernet port's one speed.
        if (const std::uint32_t kbps = shared->chosenBandwidth()) {
            Simulation::CEngineLock lock;
            page->port()->setBandwidth(kbps);
        }
        return;
    }
    if (!qobject_cast<CPcFastEth*>(formOf(page)))
        return;
    clearSimulationEvents();
    Simulation::CEngineLock lock;
    // The unit is kilobits per second: 10000 is 10 Mbit/s and 100000 is 100 Mbit/s.
    page->port()->setBandwidth(page->m_ethRadio->isChecked() ? 10000 : 100000);
}

void CWorkstationDialog::changeDuplex()
{
    CPcInterfacePage* page = m_ifPage;
    // A page without duplex radios has a null pointer here and is left alone.
    if (!page || !page->m_fullDuplexRadio)
        return;
    clearSimulationEvents();
    Simulation::CEngineLock lock;
    page->port()->setFullDuplex(page->m_fullDuplexRadio->isChecked());
}

void CWorkstationDialog::setAutoNegotiation(bool on)
{
    CPcInterfacePage* page = m_ifPage;
    // A shared page that is not copper skips this branch and goes on to the Fast Ethernet test
    // below.
    if (CHostPortPage* shared = CHostPortPage::of(formOf(page)); shared && shared->isCopper()) {
        clearSimulationEvents();
        Simulation::CEngineLock lock;
        page->port()->setAutoNegotiateBandwidth(on);
        page->port()->setAutoNegotiateDuplex(on);
        shared->showAutoNegotiation(page->port(), on);
        return;
    }
    if (!qobject_cast<CPcFastEth*>(formOf(page)))
        return;
    clearSimulationEvents();
    {
        // The two Auto boxes are one switch.
        Simulation::CEngineLock lock;
        page->port()->setAutoNegotiateBandwidth(on);
        page->port()->setAutoNegotiateDuplex(on);
    }
    // Runs after both settings are stored and the lock is released, so that the speed and duplex
    // controls show the new state.
    page->refreshSpeedAndDuplex();
}

void CWorkstationDialog::changeAutoNegotiateBandwidth()
{
    CPcInterfacePage* page = m_ifPage;
    // The box that was clicked gives the value for bandwidth and duplex alike, through
    // setAutoNegotiation.
    if (page && page->m_bandwidthCheckBox)
        setAutoNegotiation(page->m_bandwidthCheckBox->isChecked());
}

void CWorkstationDialog::changeAutoNegotiateDuplex()
{
    CPcInterfacePage* page = m_ifPage;
    if (page && page->m_duplexCheckBox)
        setAutoNegotiation(page->m_duplexCheckBox->isChecked());
}

// Checks the form of the address, then that it is unicast, and only then writes it. On a refusal
// the box goes back to the port's present address, so a bad text never reaches the port.
bool CWorkstationDialog::validMac()
{
    CPcInterfacePage* page = m_ifPage;
    if (!page || !page->m_macAddrEdit)
        return true;
    const QString text = page->m_macAddrEdit->text();
    const QStringList groups = text.split(QLatin1Char('.'));
    // Three groups split by dots, with one to four characters each, which toUInt must read in base
    // 16. "0001.42AB.0C3D" fits; "00:01:42:AB:0C:3D" has no dot, counts as one group and is
    // refused.
    bool good = groups.size() == 3;
    for (const QString& group : groups) {
        bool hex = false;
        group.toUInt(&hex, 16);
        good = good && !group.isEmpty() && group.size() <= 4 && hex;
    }
    // The && keeps CMacAddress from being built out of a text that has already failed the test of
    // its form.
    good = good && CMacAddress(text.toStdString()).isUnicast();
    std::string current;
    {
        Simulation::CEngineLock lock;
        current = page->port()->getMacAddress().toString();
    }
    if (!good) {
        emit ErrorMessage(tr("Invalid MAC address entered."));
        page->m_macAddrEdit->setText(QString::fromStdString(current));
        return false;
    }
    // Leaving the box with its text unchanged writes nothing and keeps the event list.
    if (text.toStdString() != current) {
        {
            Simulation::CEngineLock lock;
            page->port()->setMacAddress(CMacAddress(text.toStdString()));
        }
        clearSimulationEvents();
    }
    return true;
}

// --- Wireless security ------------------------------------------------------------------------------------

void CWorkstationDialog::fillWirelessSecurity(CPcInterfacePage* page)
{
    // A page without an SSID box is no wireless page and has none of the fields used below.
    if (!page->m_SSIDEdit)
        return;
    QString ssid;
    QString key;
    bool wep = false;
    {
        // The client replaces its profile whenever another becomes current: it is read afresh here.
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Wireless::CWirelessClientProcess>();
        if (const Wireless::CProfile* profile = client ? client->getCurrentProfile() : nullptr) {
            ssid = profile->ssid;
            // Type 1 is shown as WEP and any other type as Disabled. With no client or no current
            // profile the page shows an empty SSID, Disabled and no key.
            wep = profile->authenticationType == 1;
            key = profile->wepKey;
        }
    }
    page->m_SSIDEdit->setText(ssid);
    (wep ? page->radioWEP : page->radioDisabled)->setChecked(true);
    page->m_KeyEdit->setText(wep ? key : QString());
    page->m_KeyEdit->setEnabled(wep);
    // Made after filling, so that filling runs none of them.
    connect(page->radioWEP, &QRadioButton::toggled, this, &CWorkstationDialog::wirelessWEPtoggled);
    connect(page->radioDisabled, &QRadioButton::toggled, this, &CWorkstationDialog::wirelessDisabletoggled);
    connect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationDialog::keyEditlostfocus);
    connect(page->m_SSIDEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationDialog::ssidEditlostfocus);
}

// Edits a copy of the current profile and connects with it; without a current profile the change
// is dropped. The lock is held from reading the profile to connecting, so the pointer stays good
// in between. The callback runs under that lock and should do no more than set fields.
void CWorkstationDialog::changeProfile(const std::function<void(Wireless::CProfile&)>& change)
{
    clearSimulationEvents();
    Simulation::CEngineLock lock;
    auto* client = m_device->getProcess<Wireless::CWirelessClientProcess>();
    const Wireless::CProfile* current = client ? client->getCurrentProfile() : nullptr;
    if (!current)
        return;
    // The clone belongs to this method and is destroyed when it returns.
    std::unique_ptr<Wireless::CProfile> changed(current->clone());
    change(*changed);
    client->connectWithProfile(changed.get());
}

// Going from WEP to Disabled runs this slot with false and wirelessDisabletoggled with true. Both
// write type 0 and an empty key, so the order in which they run does not matter.
void CWorkstationDialog::wirelessWEPtoggled(bool on)
{
    CPcInterfacePage* page = m_ifPage;
    if (!page || !page->m_KeyEdit)
        return;
    page->m_KeyEdit->setEnabled(on);
    if (on)
        page->m_KeyEdit->setFocus();
    else
        page->m_KeyEdit->clear();
    // Turning WEP on sets the type alone. The key follows when the user leaves the key box,
    // through keyEditlostfocus.
    changeProfile([on](Wireless::CProfile& profile) {
        profile.authenticationType = on ? 1 : 0;
        if (!on)
            profile.wepKey.clear();
    });
}

void CWorkstationDialog::wirelessDisabletoggled(bool on)
{
    CPcInterfacePage* page = m_ifPage;
    if (!page || !page->m_KeyEdit)
        return;
    page->m_KeyEdit->setEnabled(!on);
    // Switching Disabled off only enables the key box here; the profile is changed by
    // wirelessWEPtoggled.
    if (!on)
        return;
    page->m_KeyEdit->clear();
    changeProfile([](Wireless::CProfile& profile) {
        profile.authenticationType = 0;
        profile.wepKey.clear();
    });
}

void CWorkstationDialog::keyEditlostfocus()
{
    CPcInterfacePage* page = m_ifPage;
    // A box that is disabled while it has the focus loses it and may end up here. Its text is then
    // no entry of the user and is ignored.
    if (!page || !page->m_KeyEdit || !page->m_KeyEdit->isEnabled())
        return;
    const QString key = page->m_KeyEdit->text();
    // On a PC an empty key is the choice of no security, not an error.
    if (key.isEmpty()) {
        // Checking the radio runs wirelessDisabletoggled, which writes the change to the profile,
        // so nothing more is done here.
        page->radioDisabled->setChecked(true);
        return;
    }
    QString error;
    // "01234ABCDE" passes, "01234" fails for its length, and "01234ABCXY" has the right length but
    // fails on X and Y. The digits are looked at only when the length is right.
    if (key.size() != 10)
        error = tr("Key should be 10 Hex digits long.");
    else
        for (const QChar c : key)
            if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                error = tr("Key should consists of Hex digits only.");
    if (!error.isEmpty()) {
        // The box is emptied, but the profile keeps the key it had, because changeProfile is not
        // reached.
        page->m_KeyEdit->clear();
        showMessage(error, 1, nullptr);
        return;
    }
    changeProfile([key](Wireless::CProfile& profile) { profile.wepKey = key; });
}

void CWorkstationDialog::ssidEditlostfocus()
{
    CPcInterfacePage* page = m_ifPage;
    if (!page || !page->m_SSIDEdit)
        return;
    const QString ssid = page->m_SSIDEdit->text();
    // The name is taken as typed, also when it is empty or unchanged, so leaving the box always
    // goes through changeProfile.
    changeProfile([ssid](Wireless::CProfile& profile) { profile.ssid = ssid; });
}

// --- Power and events ------------------------------------------------------------------------------------

void CWorkstationDialog::powerStateChanged(bool on)
{
    clearSimulationEvents();
    {
        Simulation::CEngineLock lock;
        CFamilyDialog::powerStateChanged(on);
    }
    // Programs do not outlive the power: the open one is closed, outside the lock, and switching
    // on again does not bring it back.
    if (!on)
        closeApplication();
}

bool CWorkstationDialog::event(QEvent* event)
{
    // Cast to int because the program's own event numbers are not enumerators of QEvent::Type. A
    // case that returns true ends the event here, while one that breaks hands it on to the base
    // class. News for a program that is not the open one is dropped, as the cast of m_appWindow
    // gives null.
    switch (static_cast<int>(event->type())) {
    case eDhcpFinished:
        dhcpFinished();
        return true;
    case eWirelessChanged:
        if (auto* wireless = qobject_cast<CPCWirelessClientCfg*>(m_appWindow.data()))
            wireless->refreshCurrentTab();
        return true;
    case Wireless::eScanFinishedEvent:
        if (auto* wireless = qobject_cast<CPCWirelessClientCfg*>(m_appWindow.data()))
            wireless->scanFinished();
        return true;
    case eRs232Changed:
        if (auto* terminal = qobject_cast<CWorkstationTelnetClient*>(m_appWindow.data()))
            terminal->checkTerminalSettings();
        break;
    case eDialupStatus:
        if (auto* status = dynamic_cast<Ppp::CDialStatusEvent*>(event))
            forwardDialupStatus(status->getText(), status->isActive());
        return true;
    // The prompt, the browser and the terminal fill the window, so they follow its size with the
    // margins used when they were opened: a window of 700 by 600 gives them 660 by 525. Other
    // programs keep their own size.
    case QEvent::Resize:
        if (qobject_cast<CWorkstationCommandPrompt*>(m_appWindow.data())
            || qobject_cast<CWorkstationWebBrowser*>(m_appWindow.data())
            || qobject_cast<CWorkstationTelnetClient*>(m_appWindow.data()))
            m_appWindow->setFixedSize(width() - 40, height() - 75);
        break;
    default:
        break;
    }
    return CFamilyDialog::event(event);
}

// --- DHCP ------------------------------------------------------------------------------------------------

void CWorkstationDialog::requestDhcp(QWidget* requester)
{
    // First half of a DHCP exchange: start the client on port 0 and switch the views to DHCP. The
    // second half is dhcpFinished, which uses the requester kept here to tell whether the answer
    // still has a view to go to.
    m_dhcpRequester = requester;
    Port::CHostPort* port = firstHostPort();
    if (!port)
        return;
    clearSimulationEvents();
    // A 4001 still queued tells of what came before this request (a release at the prompt, an earlier
    // answer): it must not be taken for this request's answer.
    QCoreApplication::removePostedEvents(this, eDhcpFinished);
    bool held = false;
    {
        Simulation::CEngineLock lock;
        if (auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>()) {
            // A released lease is no address the port holds: it is asked for again.
            if (client->isEnabledOnPort(port) && !port->getIpAddress().isValid())
                client->clearLearnedSettings(port);
            client->startOnPort(port, nullptr);
            // A port that holds its learned address sends nothing, and no answer will come.
            const Dhcp::CDhcpPortData* data = client->getPortData(port);
            held = data && data->ipAddress.isValid() && data->subnetMask.isValidMask();
            m_dhcpPending = data && !held;
        }
    }
    if (auto* ip = qobject_cast<CWorkstationIPSettings*>(requester); ip && !held)
        ip->m_statusMessage->setText(tr("Requesting IP Address"));
    // Every view says DHCP at once, greyed, with what the PC has now: a request has taken the address and the
    // gateway away, a lease the client holds stays.
    std::vector<QWidget*> views = addressingViews();
    // addressingViews leaves out some forms, so a requester that is not among them is added to get
    // the same treatment.
    if (requester && std::find(views.begin(), views.end(), requester) == views.end())
        views.push_back(requester);
    for (QWidget* view : views) {
        checkChoice(view, true);
        greyFields(view, true);
        showAddressing(view);
    }
}

// Sets the radio to match the engine and does not itself start or stop DHCP. The toggled slots
// still run and may empty or grey fields, so callers fill in the addresses afterwards. Pages
// without the two radios are skipped.
void CWorkstationDialog::checkChoice(QWidget* view, bool dhcp)
{
    if (auto* ip = qobject_cast<CWorkstationIPSettings*>(view))
        (dhcp ? ip->radioDHCP : ip->radioStatic)->setChecked(true);
    else if (auto* global = qobject_cast<CWorkstationGlobal*>(view))
        (dhcp ? global->radioDHCP : global->radioStatic)->setChecked(true);
    else if (auto* page = CPcInterfacePage::of(view); page && page->radioDHCP && page->radioStatic)
        (dhcp ? page->radioDHCP : page->radioStatic)->setChecked(true);
}

void CWorkstationDialog::greyFields(QWidget* view, bool grey)
{
    // Stays empty for a view of another kind, and the loop below then has nothing to do.
    std::vector<QLineEdit*> fields;
    if (auto* ip = qobject_cast<CWorkstationIPSettings*>(view))
        fields = { ip->m_ipAddressEdit, ip->m_subnetEdit, ip->m_gatewayEdit, ip->m_dnsServeredit };
    else if (auto* global = qobject_cast<CWorkstationGlobal*>(view))
        fields = { global->m_gatewayEdit, global->m_DNSServerEdit };
    else if (auto* page = CPcInterfacePage::of(view))
        fields = { page->m_ipAddrEdit, page->m_subnetEdit };
    for (QLineEdit* field : fields)
        field->setEnabled(!grey);
}

// Gives zero to three views: the form of the interface page is of one class, so at most one of the
// two casts succeeds. Modem and shared forms are not included.
std::vector<QWidget*> CWorkstationDialog::addressingViews() const
{
    QWidget* const all[] = { m_ipConfigWindow.data(), m_workstationGlobal,
        qobject_cast<CPcFastEth*>(ifForm()), qobject_cast<CWirelessIp*>(ifForm()) };
    std::vector<QWidget*> views;
    for (QWidget* view : all)
        if (view)
            views.push_back(view);
    return views;
}

void CWorkstationDialog::useStaticIp(QWidget* requester)
{
    Port::CHostPort* port = firstHostPort();
    if (!port)
        return;
    // Read before anything is changed, because it decides between two outcomes: keep the static
    // addressing as it is, or release the lease and start from nothing.
    bool onDhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
        onDhcp = client && client->isEnabledOnPort(port);
    }
    // Static chosen while the PC is static already: the addressing the user set stays, and the view shows it
    // (a view that said DHCP emptied its fields on the click).
    if (!onDhcp) {
        if (requester)
            showAddressing(requester);
        return;
    }
    clearSimulationEvents();
    // The release's answer ends no request of this window.
    m_dhcpPending = false;
    {
        // One lock covers the address, the client, the gateway and the DNS server, so the engine
        // does not run in between with a learned gateway and no address.
        Simulation::CEngineLock lock;
        port->setIpAddress(CIpAddress(), CIpAddress());
        if (auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>())
            client->stopOnPort(port);
        if (auto* pc = dynamic_cast<Device::CPc*>(m_device))
            pc->setDefaultGateway(CIpAddress());
        if (auto* resolver = m_device->getProcess<Dns::CDnsClient>())
            resolver->setServerAddress(CIpAddress());
    }
    // Without a requester the release in the engine is complete, and no view is touched.
    if (!requester)
        return;
    if (auto* ip = qobject_cast<CWorkstationIPSettings*>(requester))
        ip->m_statusMessage->clear();
    // May hold null pointers, which both loops below test for.
    const std::vector<QWidget*> views = { m_ipConfigWindow.data(), m_workstationGlobal, ifForm() };
    for (QWidget* view : views) {
        // The requester already has its radio set by the user's click, and a modem page is left
        // out of the choice. Both are still refilled by the second loop.
        if (!view || view == requester || qobject_cast<CPotsIp*>(view))
            continue;
        checkChoice(view, false);
        if (auto* ip = qobject_cast<CWorkstationIPSettings*>(view))
            ip->m_statusMessage->clear();
    }
    // Every view, the one clicked included, shows what the PC has now: no address, gateway or DNS server.
    for (QWidget* view : views)
        if (view)
            showAddressing(view);
}

// Fills a view from the engine and writes nothing back. The kind of the view is found by casting:
// IP Configuration gets four values, Settings the gateway and DNS server, an interface page the
// address and mask. An unknown view, or a port that is no host port, leaves the fields as they
// are.
void CWorkstationDialog::showAddressing(QWidget* view)
{
    auto* ip = qobject_cast<CWorkstationIPSettings*>(view);
    auto* global = qobject_cast<CWorkstationGlobal*>(view);
    CPcInterfacePage* page = ip || global ? nullptr : CPcInterfacePage::of(view);
    // An interface page shows its own port; the programs and Settings show port 0's.
    auto* port = dynamic_cast<Port::CHostPort*>(page ? page->port() : m_device->getPortAt(0));
    if ((!ip && !global && !page) || !port)
        return;
    const SShownAddressing shown = WorkstationAddressing::read(m_device, port);
    if (ip) {
        ip->m_ipAddressEdit->setText(shown.address);
        ip->m_subnetEdit->setText(shown.mask);
        ip->m_gatewayEdit->setText(shown.gateway);
        ip->m_dnsServeredit->setText(shown.dns);
    } else if (global) {
        global->m_gatewayEdit->setText(shown.gateway);
        global->m_DNSServerEdit->setText(shown.dns);
    } else {
        page->m_ipAddrEdit->setText(shown.address);
        page->m_subnetEdit->setText(shown.mask);
    }
}

// The given view is left out so that its own fields are not overwritten; with null, all present
// views are refilled.
void CWorkstationDialog::othersShowAddressing(QWidget* view)
{
    QWidget* const all[] = { m_ipConfigWindow.data(), m_workstationGlobal, ifForm() };
    for (QWidget* other : all)
        if (other && other != view)
            showAddressing(other);
}

// Keeps the open IP Configuration program up to date after an edit elsewhere. It shows port 0, so
// a change on another port is none of its concern; a null port stands for the gateway or DNS
// server, which it does show.
void CWorkstationDialog::ipConfigurationFollows(Port::CPort* port)
{
    if (m_ipConfigWindow && (!port || port == m_device->getPortAt(0)))
        showAddressing(m_ipConfigWindow);
}

void CWorkstationDialog::dhcpFinished()
{
    Port::CHostPort* port = firstHostPort();
    // The event can also arrive with no request open, for instance after useStaticIp has released
    // a lease, and must then change nothing.
    if (!port || !m_dhcpPending)
        return;
    bool leased = false;
    {
        Simulation::CEngineLock lock;
        // Success is judged by what the port holds now, as the event itself brings no result
        // along.
        leased = port->getIpAddress().isValid();
    }
    QWidget* requester = m_dhcpRequester.data();
    const std::vector<QWidget*> views = addressingViews();
    // An answer to a requester that went changes no view.
    if (!requester || std::find(views.begin(), views.end(), requester) == views.end())
        return;
    if (!leased) {
        // The client tries again later: the request stays pending.
        if (m_ipConfigWindow)
            m_ipConfigWindow->m_statusMessage->setText(tr("DHCP request failed."));
    } else {
        m_dhcpPending = false;
        if (auto* ip = qobject_cast<CWorkstationIPSettings*>(requester))
            ip->m_statusMessage->setText(tr("DHCP request successful."));
    }
    // Every view says DHCP and shows what the PC has now, an unset gateway or DNS server as an empty field.
    for (QWidget* view : views) {
        // The radio comes before the text, because the slots that follow a toggle may empty
        // fields.
        checkChoice(view, true);
        showAddressing(view);
    }
}

// --- Desktop ---------------------------------------------------------------------------------------------

void CWorkstationDialog::buildDesktop()
{
    m_desktopFrame = new QFrame(m_DeskTopTab);
    m_desktopFrame->setObjectName(QStringLiteral("m_desktopFrame"));
    m_desktopFrame->setMinimumSize(515, 435);
    m_desktopFrame->setFrameShape(QFrame::Box);
    m_desktopFrame->setFrameShadow(QFrame::Plain);
    m_desktopFrame->setLineWidth(2);
    // Without this the frame would not paint the background colour that is set in its palette
    // below.
    m_desktopFrame->setAutoFillBackground(true);
    QPalette palette = m_desktopFrame->palette();
    palette.setColor(QPalette::Window, QColor(83, 190, 212));
    palette.setColor(QPalette::WindowText, QColor(107, 107, 107));
    m_desktopFrame->setPalette(palette);
    auto* layout = new QVBoxLayout(m_DeskTopTab);
    layout->addWidget(m_desktopFrame);

    // One row for each icon: object names, label, position, the slot that opens the program, and
    // the text for the tooltip and screen readers. The texts are marked with QT_TR_NOOP and
    // translated by tr() when they are used.
    struct CIcon {
        const char* button;
        const char* label;
        const char* text;
        QPoint at;
        void (CWorkstationDialog::*slot)();
        const char* accessible;
        bool toolTip;
    };
    // The order of the rows picks the pictures, as index counts along with the loop: row 3,
    // Command Prompt, gets case 3 of desktopIconOfPc, and row 5, PC Wireless, falls to its
    // default.
    const CIcon icons[] = {
        { "m_ipconfigButton", "m_ipConfigLbl", QT_TR_NOOP("IP\nConfiguration"), { 20, 20 },
            &CWorkstationDialog::displayIPSettings, QT_TR_NOOP("Configure IP Settings"), true },
        { "m_dialupButton", "m_dialupLbl", QT_TR_NOOP("Dial-up"), { 140, 20 }, &CWorkstationDialog::displayDialup,
            QT_TR_NOOP("Configure Dialup Settings"), true },
        { "m_terminalButton", "m_terminalLbl", QT_TR_NOOP("Terminal"), { 260, 20 },
            &CWorkstationDialog::displayTerminal, QT_TR_NOOP("Open a Terminal Window"), true },
        { "m_commandPromptButton", "m_commandPromptLbl", QT_TR_NOOP("Command Prompt"), { 380, 20 },
            &CWorkstationDialog::displayCommandPrompt, QT_TR_NOOP("Open a Host Command Line"), true },
        { "m_webBrowserButton", "m_webBrowserLbl", QT_TR_NOOP("Web Browser"), { 500, 20 },
            &CWorkstationDialog::displayWebBrowser, QT_TR_NOOP("Open Web Browser Window"), false },
        { "m_PCWirelessButton", "m_pcwirelessLbl", QT_TR_NOOP("PC Wireless"), { 20, 180 },
            &CWorkstationDialog::displayPCWirelessGUI, QT_TR_NOOP("Wireless Connection Settup"), false },
    };
    QFont labelFont(QStringLiteral("Verdana"));
    labelFont.setPointSize(10);
    labelFont.setBold(true);
    // Read once, while the desktop is built; changing the option later does not rename these
    // buttons.
    const bool accessible = windowOptionsOfPc().isAccessible();
    int index = 0;
    for (const CIcon& icon : icons) {
        auto* button = new CDesktopIcon(m_desktopFrame);
        button->setObjectName(QString::fromLatin1(icon.button));
        button->setFlat(true);
        button->setGeometry(QRect(icon.at, QSize(100, 100)));
        button->setIcon(QIcon(desktopIconOfPc(index++)));
        button->setIconSize(QSize(72, 72));
        if (icon.toolTip)
            button->setToolTip(tr(icon.accessible));
        if (accessible)
            button->setAccessibleName(tr(icon.accessible));
        connect(button, &QPushButton::clicked, this, icon.slot);
        m_desktopButtons.push_back(button);
        auto* label = new QLabel(tr(icon.text), m_desktopFrame);
        label->setObjectName(QString::fromLatin1(icon.label));
        // The label starts 105 below the top of its button, which is 100 high. For the button at y
        // 20 it covers 125 to 165 and so ends above the second row at 180.
        label->setGeometry(QRect(icon.at + QPoint(0, 105), QSize(100, 40)));
        label->setFont(labelFont);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor(58, 58, 58));
        label->setPalette(colours);
    }
}

// Makes a widget the open program. The pointer to the former one is overwritten without deleting
// it, so callers run closeApplication first or, like openTerminal, dispose of the old widget
// themselves.
void CWorkstationDialog::setApplication(QWidget* application, const QRect& geometry)
{
    m_appWindow = application;
    // The icons beneath the program, those that show beside it too, are no place for keys typed for it.
    CoveredKeys::keepOffWhileShown(application, m_desktopFrame);
    application->setGeometry(geometry);
    application->show();
    application->raise();
}

void CWorkstationDialog::closeApplication()
{
    QWidget* application = m_appWindow.data();
    // The pointers are cleared before the program is hidden, so whatever hiding sets off finds no
    // open program. Clearing the requester also makes dhcpFinished ignore an answer that comes
    // after the program has gone.
    m_appWindow = nullptr;
    m_ipConfigWindow = nullptr;
    m_dhcpRequester = nullptr;
    if (!application)
        return;
    application->hide();
    // Later, not now: the program may be closing itself from its own button.
    application->deleteLater();
}

void CWorkstationDialog::displayIPSettings()
{
    if (!m_device->getPortAt(0)) {
        prompt()->warning(tr("No Interfaces"), tr("This device does not have any interfaces."));
        return;
    }
    auto* settings = new CWorkstationIPSettings(this, "ip settings");
    // Taken before setApplication gives the panel its new geometry, which is worked out from this
    // size.
    const QSize own = settings->size();
    closeApplication();
    setApplication(settings, QRect(18, 50, own.width() - 2, own.height()));
    settings->show();
    // Has to follow closeApplication, which nulls this pointer, and precede the filling below, so
    // that the new panel counts among the addressing views.
    m_ipConfigWindow = settings;
    if (auto* port = dynamic_cast<Port::CHostPort*>(m_currentPort)) {
        bool dhcp = false;
        {
            Simulation::CEngineLock lock;
            auto* client = m_device->getProcess<Dhcp::CDhcpClientProcess>();
            dhcp = client && client->isEnabledOnPort(port);
        }
        if (dhcp) {
            settings->radioDHCP->setChecked(true);
            settings->getIp(0);
        } else {
            settings->radioStatic->setChecked(true);
            showAddressing(settings);
        }
    } else if (!m_device->getPortAt(0)) {
        settings->radioStatic->setChecked(true);
    }
    // Cleared last, after getIp, so the program opens with an empty status line.
    settings->m_statusMessage->clear();
}

void CWorkstationDialog::displayWebBrowser()
{
    closeApplication();
    auto* browser = new CWorkstationWebBrowser(this, "browser");
    setApplication(browser, QRect(18, 50, width() - 40, height() - 75));
    // The same margins as in the Resize case of event(); changing one without the other would make
    // the browser jump at the first resize.
    browser->setFixedSize(width() - 40, height() - 75);
    browser->m_urlEdit->setFocus();
}

void CWorkstationDialog::displayDialup()
{
    closeApplication();
    Port::CPort* port = m_device->getPortAt(0);
    // Tested after closeApplication, so an open program is closed even when the warning appears
    // and nothing replaces it.
    if (!port || port->getType() != Port::eModem) {
        prompt()->warning(tr("No Modem"), tr("A modem interface is required to dial out."));
        return;
    }
    auto* dialup = new CWorkstationDialup(this, "dialapp");
    const QSize own = dialup->size();
    setApplication(dialup, QRect(18, 50, own.width() - 2, own.height()));
}

// The status goes to the Dial-up program if that is the open one. Otherwise it is dropped and not
// kept for the next time the program opens.
void CWorkstationDialog::forwardDialupStatus(const QString& text, bool connected)
{
    auto* dialup = qobject_cast<CWorkstationDialup*>(m_appWindow.data());
    if (!dialup)
        return;
    dialup->m_statusMessage->setText(text);
    if (connected)
        dialup->showConnected();
    else
        dialup->showDisconnected();
}

void CWorkstationDialog::displayCommandPrompt()
{
    closeApplication();
    auto* promptWindow = new CWorkstationCommandPrompt(m_device, this, "cmdprompt");
    setApplication(promptWindow, QRect(18, 50, width() - 40, height() - 75));
    promptWindow->setFixedSize(width() - 40, height() - 75);
    promptWindow->console()->setFocus();
}

void CWorkstationDialog::displayTerminal()
{
    closeApplication();
    // The icon opens the settings panel first; the terminal itself is started by openTerminal.
    auto* settings = new CWorkstationTelnetSettings(this, "terminal_settings");
    const QSize own = settings->size();
    setApplication(settings, QRect(18, 50, own.width() - 2, own.height()));
}

void CWorkstationDialog::openTerminal(QWidget* settings)
{
    // closeApplication is not called here. The panel that asked is hidden and deleted below, by
    // which time m_appWindow already points to the terminal.
    auto* terminal = new CWorkstationTelnetClient(this, "terminal");
    setApplication(terminal, QRect(18, 50, width() - 40, height() - 75));
    terminal->setFixedSize(width() - 40, height() - 75);
    if (settings) {
        // The settings panel hands over: it closes itself, from its own button.
        settings->hide();
        settings->deleteLater();
    }
}

void CWorkstationDialog::displayPCWirelessGUI()
{
    Port::CModule* root = m_device->getModuleTree();
    Port::CModule* card = root ? root->getSlotModuleAt(0) : nullptr;
    // The card must sit in slot 0 and carry exactly this model name. The test comes before
    // closeApplication, so a refusal leaves the open program where it is.
    if (!card || !card->getModel() || card->getModel()->getModelName() != "Zantrix-HJB857V") {
        showMessage(tr("A ZanTrix PC Wireless Interface is required to connect."), 1, nullptr);
        return;
    }
    closeApplication();
    auto* wireless = new CPCWirelessClientCfg(this, "PCWireless", {}, m_device);
    setApplication(wireless, QRect(18, 45, wireless->width() - 2, wireless->height()));
}
