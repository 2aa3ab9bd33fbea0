/*
 * Builds the windows for access points, bridges, hubs and repeaters and carries edits on their
 * port pages straight into the running device. A picked port reaches displayIfPage, which first
 * offers it to showWirelessPage and otherwise makes the designed form for its kind, fills it and
 * places it as the current page. The wired slots find their widgets again through m_currentIfPage
 * and write to m_currentPort under the engine lock, so both must be set before an edit can take
 * effect. The wireless slots write to the wireless server process instead, then restart its port.
 */
#include "gui/devices/lan/LanDialogs.h"

#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/lan/LanPages.h"
#include "gui/devices/frame/ModuleViews.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/forms/BridgeHubEth.h"
#include "gui/forms/BridgeHubFastEth.h"
#include "gui/forms/BridgeHubFiberFastEth.h"
#include "gui/forms/BridgeHubFiberGigEth.h"
#include "gui/forms/BridgeHubGigEth.h"
#include "gui/simulation/SimulationPanel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>


namespace {

// The widgets of a port page, one of the five designed LAN-device port forms, found by their names; those the
// form's kind lacks stay null, and `form` is null for any other page.
struct SLanPortForm : SPortFormWidgets {
    // Null marks a result with no widgets in it. Test it before isFibre(), which also answers
    // false for an empty result and would make it look like a copper page.
    QWidget* form = nullptr;

    bool isFibre() const { return m_bandwidthRadio != nullptr; }
    // The Ethernet page: one speed, no choice.
    bool isEthernet() const { return m_ethRadio && !m_fastEthRadio; }
};

// Looked up afresh by each slot instead of being stored, so no widget pointer outlives its page. A
// null page or the wireless page gives an empty result.
SLanPortForm lanPortForm(QWidget* page)
{
    SLanPortForm form;
    if (!page
        || !(qobject_cast<CBridgeHubEth*>(page) || qobject_cast<CBridgeHubFastEth*>(page)
            || qobject_cast<CBridgeHubGigEth*>(page) || qobject_cast<CBridgeHubFiberFastEth*>(page)
            || qobject_cast<CBridgeHubFiberGigEth*>(page)))
        return form;
    form.form = page;
    form.findIn(page);
    return form;
}

// The designed port form of the port's kind; null for a kind without one.
QWidget* makeLanPortForm(int type, QWidget* parent, const char* name)
{
    // A form class added here must also join the casts in lanPortForm. Otherwise the page would be
    // made but not recognised, and displayIfPage would connect signals of null widgets.
    switch (type) {
    case Port::eCopperEthernet:
        return new CBridgeHubEth(parent, name);
    case Port::eCopperFastEthernet:
        return new CBridgeHubFastEth(parent, name);
    case Port::eCopperGigabitEthernet:
        return new CBridgeHubGigEth(parent, name);
    case Port::eFiberFastEthernet:
        return new CBridgeHubFiberFastEth(parent, name);
    case Port::eFiberGigabitEthernet:
        return new CBridgeHubFiberGigEth(parent, name);
    default:
        return nullptr;
    }
}

QString portNameOf(Port::CPort* port)
{
    // Takes the lock itself; showWirelessPage calls it only after its own locked block has ended.
    Simulation::CEngineLock lock;
    return QString::fromStdString(port->getName());
}

} // namespace

// Tries the device's process list first, then the server that an access point or home router hands
// out. The dynamic_cast turns a server of another class into null, so callers must be ready for
// null even with a wireless device.
Wireless::CWirelessServerProcess* wirelessServerOf(Device::CDevice* device)
{
    if (!device)
        return nullptr;
    if (auto* process = device->getProcess<Wireless::CWirelessServerProcess>())
        return process;
    if (auto* ap = dynamic_cast<Device::CAccessPoint*>(device))
        return dynamic_cast<Wireless::CWirelessServerProcess*>(ap->getWirelessServer());
    if (auto* home = dynamic_cast<Device::CWirelessRouter*>(device))
        return dynamic_cast<Wireless::CWirelessServerProcess*>(home->getWirelessServer());
    return nullptr;
}

// --- The frame -------------------------------------------------------------------------------------------

CLanDeviceDialog* CLanDeviceDialog::create(Device::CDevice* device)
{
    // The device is dereferenced at once and must not be null. A type without its own case gets
    // the repeater window, so a window is made for whatever type comes in.
    switch (device->getDeviceType()) {
    case Device::eAccessPoint:
        return new CAPDialog(device, nullptr);
    case Device::eBridge:
        return new CBridgeDialog(device, nullptr);
    case Device::eHub:
        return new CHubDialog(device, nullptr);
    default:
        return new CRepeaterDialog(device, nullptr);
    }
}

CLanDeviceDialog::CLanDeviceDialog(Device::CDevice* device, QWidget* parent)
    : CFamilyDialog(device, parent)
{
}

// Called from the constructors of the concrete windows, not from this class's own. While a base
// constructor runs, virtual calls do not reach derived overrides, so makeGlobalPage and
// hasInterfaces would not yet answer for the real window.
void CLanDeviceDialog::buildLanWindow()
{
    build();
    // Deleting a page also takes it out of its tab widget. The pointers are cleared so that later
    // code sees a missing tab and not a dangling one.
    for (QWidget** tab : { &m_cliTab, &m_DeskTopTab, &m_guiTab }) {
        delete *tab;
        *tab = nullptr;
    }
    // The module picture is there even when the model offers no module; an IP phone has none.
    const bool phone = m_device->getDeviceType() == Device::eIpPhone;
    if (phone && m_moduleInfo) {
        delete m_moduleInfo;
        m_moduleInfo = nullptr;
    } else if (!phone && !m_moduleInfo) {
        // The spacer holds the place of the picture. Taking an item out of a Qt layout hands it
        // back to the caller, so it has to be deleted here as well.
        if (m_moduleInfoSpacer) {
            m_moduleInfoLayout->removeItem(m_moduleInfoSpacer);
            delete m_moduleInfoSpacer;
            m_moduleInfoSpacer = nullptr;
        }
        m_moduleInfo = new CModuleListButton(m_physicalTab, "ModuleInfo", true);
        m_moduleInfo->setFocusPolicy(Qt::StrongFocus);
        m_moduleInfoLayout->insertWidget(0, m_moduleInfo);
    }
    setPageMargin(m_globalPage);
    connectTabs();
}

void CLanDeviceDialog::buildSections()
{
    addSection("GLOBAL", tr("GLOBAL"), 0,
        { { "Settings", static_cast<void (CFamilyDialog::*)()>(&CFamilyDialog::displayGlobalPage),
            EConfigPage::eGlobal } });
    // Hubs and repeaters stop here with the GLOBAL section alone. This test must agree with
    // fixedRowCount, which counts 2 rows without interfaces and 3 with them.
    if (!hasInterfaces())
        return;
    // The section starts empty; its rows come from the module tree, so a device without a tree
    // keeps just the heading.
    addSection("INTERFACE", tr("INTERFACE"), 1, {});
    if (m_device->getModuleTree())
        createInterfaceList(m_device->getModuleTree());
}

void CLanDeviceDialog::clearSimulationEvents()
{
    clearSimulationEventList();
}

void CLanDeviceDialog::powerStateChanged(bool on)
{
    // Cleared before the base class handles the switch, so events from the old power state are
    // gone when the change happens.
    clearSimulationEvents();
    CFamilyDialog::powerStateChanged(on);
}

// --- Interface pages -------------------------------------------------------------------------------------

CLanPortDialog::CLanPortDialog(Device::CDevice* device, QWidget* parent, const char* pageName)
    : CLanDeviceDialog(device, parent)
    , m_pageName(pageName)
{
}

void CLanPortDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepting without calling the base class ends the key press here: neither the inherited
    // handler nor a parent widget gets to act on it.
    event->accept();
}

// Last step for wired and wireless pages alike. It records the page in m_currentIfPage, a QPointer
// that turns null by itself once the page is deleted, which is why the slots can test it at any
// time.
void CLanPortDialog::placeInterfacePage(QWidget* page)
{
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pageKind = EConfigPage::eInterface;
    m_currentIfPage = page;
    showConfigPage(page, false);
    page->setFocus();
    setPageMargin(page);
}

void CLanPortDialog::displayIfPage(Port::CPort* port)
{
    if (!port)
        return;
    // The wireless page gets the first say. A true result means the port is fully dealt with;
    // false sends it on to the wired forms.
    if (showWirelessPage(port))
        return;
    int type = 0;
    {
        Simulation::CEngineLock lock;
        type = port->getType();
    }
    // m_pageName is a bare pointer that is not copied, so subclasses must pass text that outlives
    // the window, as their string literals do.
    QWidget* page = makeLanPortForm(type, m_menuCfgTab, m_pageName);
    // A port kind without a form leaves the current page and m_currentPort as they were.
    if (!page)
        return;
    // Must be set before fillPortForm, which reads the port from here and not from a parameter.
    m_currentPort = port;
    page->hide();
    const SLanPortForm form = lanPortForm(page);
    // The clicked signal comes from the user and not from setChecked, so connecting before the
    // form is filled writes nothing back to the port.
    connect(form.m_portStatusCheckBox, &QCheckBox::clicked, this, &CLanPortDialog::changePortStatus);
    if (!form.isFibre()) {
        connect(form.m_fullDuplexRadio, &QRadioButton::clicked, this, &CLanPortDialog::changeDuplex);
        connect(form.m_halfDuplexRadio, &QRadioButton::clicked, this, &CLanPortDialog::changeDuplex);
        connect(form.m_bandwidthCheckBox, &QCheckBox::clicked, this, &CLanPortDialog::changeAutoNegotiateBandwidth);
        connect(form.m_duplexCheckBox, &QCheckBox::clicked, this, &CLanPortDialog::changeAutoNegotiateDuplex);
        // The Ethernet page's one speed is connected to nothing.
        if (form.m_fastEthRadio) {
            connect(form.m_ethRadio, &QRadioButton::clicked, this, &CLanPortDialog::changeBandwidth);
            connect(form.m_fastEthRadio, &QRadioButton::clicked, this, &CLanPortDialog::changeBandwidth);
        }
        if (form.m_gigEthRadio)
            connect(form.m_gigEthRadio, &QRadioButton::clicked, this, &CLanPortDialog::changeBandwidth);
    }
    fillPortForm(page);
    placeInterfacePage(page);
}

// Copies the port's state out in one locked block, then sets the widgets from those copies. It
// disables radios but does not enable copper ones again; setAutoNegotiation does that before
// calling here.
void CLanPortDialog::fillPortForm(QWidget* page)
{
    const SLanPortForm form = lanPortForm(page);
    if (!form.form)
        return;
    Port::CPort* port = m_currentPort;
    bool power = false;
    bool autoBandwidth = false;
    bool autoDuplex = false;
    bool full = false;
    std::uint32_t bandwidth = 0;
    {
        Simulation::CEngineLock lock;
        form.m_widgetHeading->setText(QString::fromStdString(port->getName()));
        power = port->getPower();
        autoBandwidth = port->isAutoNegotiateBandwidth();
        autoDuplex = port->isAutoNegotiateDuplex();
        full = port->isFullDuplex();
        bandwidth = port->getBandwidth();
    }
    form.m_portStatusCheckBox->setChecked(power);
    // A fibre page has one speed and one duplex mode, shown checked and locked. Only its status
    // box can be changed, so the rest of the method does not apply.
    if (form.isFibre()) {
        form.m_bandwidthRadio->setChecked(true);
        form.m_bandwidthRadio->setEnabled(false);
        form.m_duplexRadio->setChecked(true);
        form.m_duplexRadio->setEnabled(false);
        return;
    }
    form.m_bandwidthCheckBox->setChecked(autoBandwidth);
    // The port's bandwidth is not consulted here, since this page has a single speed to show.
    if (form.isEthernet()) {
        form.m_ethRadio->setChecked(true);
    } else {
        // A bandwidth no radio stands for checks none.
        for (QRadioButton* radio : { form.m_ethRadio, form.m_fastEthRadio, form.m_gigEthRadio })
            if (radio)
                uncheckRadio(radio);
        // For example, 100000 checks the Fast Ethernet radio. With 1000000 on a page without a
        // gigabit radio, no branch matches and all radios stay clear.
        if (bandwidth == 10000)
            form.m_ethRadio->setChecked(true);
        else if (bandwidth == 100000)
            form.m_fastEthRadio->setChecked(true);
        else if (bandwidth == 1000000 && form.m_gigEthRadio)
            form.m_gigEthRadio->setChecked(true);
    }
    form.m_duplexCheckBox->setChecked(autoDuplex);
    (full ? form.m_fullDuplexRadio : form.m_halfDuplexRadio)->setChecked(true);
    if (autoDuplex) {
        form.m_fullDuplexRadio->setEnabled(false);
        form.m_halfDuplexRadio->setEnabled(false);
    }
    if (autoBandwidth) {
        for (QRadioButton* radio : { form.m_ethRadio, form.m_fastEthRadio, form.m_gigEthRadio })
            if (radio)
                radio->setEnabled(false);
        // On an access point's Ethernet page, automatic bandwidth alone is enough to lock the
        // duplex radios too.
        if (form.isEthernet() && qobject_cast<CAPDialog*>(this)) {
            form.m_fullDuplexRadio->setEnabled(false);
            form.m_halfDuplexRadio->setEnabled(false);
        }
    }
}

void CLanPortDialog::changePortStatus()
{
    clearSimulationEvents();
    Port::CPort* port = m_currentPort;
    QCheckBox* box = nullptr;
    // The status box is the one control that wired and wireless pages share, so both page kinds
    // are tried. If neither matches, box stays null and the port is left alone.
    if (const SLanPortForm form = lanPortForm(m_currentIfPage.data()); form.form)
        box = form.m_portStatusCheckBox;
    else if (auto* wireless = qobject_cast<CWireless*>(m_currentIfPage.data()))
        box = wireless->m_portStatusCheckBox;
    if (!port || !box)
        return;
    Simulation::CEngineLock lock;
    port->setPower(box->isChecked());
}

void CLanPortDialog::changeBandwidth()
{
    clearSimulationEvents();
    const SLanPortForm form = lanPortForm(m_currentIfPage.data());
    Port::CPort* port = m_currentPort;
    // A page without a Fast Ethernet radio offers no choice of speed, so there is nothing to
    // write.
    if (!form.form || !port || !form.m_fastEthRadio)
        return;
    // Gigabit is what remains when neither other speed applies. On a page with only two speeds,
    // anything but Ethernet counts as Fast Ethernet: with the Ethernet radio clear and no gigabit
    // radio, 100000 is written.
    std::uint32_t bandwidth = 1000000;
    if (form.m_ethRadio->isChecked())
        bandwidth = 10000;
    else if (form.m_fastEthRadio->isChecked() || !form.m_gigEthRadio)
        bandwidth = 100000;
    Simulation::CEngineLock lock;
    port->setBandwidth(bandwidth);
}

void CLanPortDialog::changeDuplex()
{
    clearSimulationEvents();
    const SLanPortForm form = lanPortForm(m_currentIfPage.data());
    Port::CPort* port = m_currentPort;
    if (!form.form || !port || form.isFibre())
        return;
    Simulation::CEngineLock lock;
    // The two radios exclude each other, so reading the full-duplex one is enough: clear means
    // half duplex.
    port->setFullDuplex(form.m_fullDuplexRadio->isChecked());
}

void CLanPortDialog::changeAutoNegotiateBandwidth()
{
    clearSimulationEvents();
    if (const SLanPortForm form = lanPortForm(m_currentIfPage.data()); form.form && !form.isFibre())
        setAutoNegotiation(form.m_bandwidthCheckBox->isChecked());
}

void CLanPortDialog::changeAutoNegotiateDuplex()
{
    clearSimulationEvents();
    if (const SLanPortForm form = lanPortForm(m_currentIfPage.data()); form.form && !form.isFibre())
        setAutoNegotiation(form.m_duplexCheckBox->isChecked());
}

// Shared by both "Auto" boxes. It writes the port first, then brings the other box and the radios
// into line. Setting the boxes here does not call the slots again, because they listen to clicked.
void CLanPortDialog::setAutoNegotiation(bool on)
{
    const SLanPortForm form = lanPortForm(m_currentIfPage.data());
    Port::CPort* port = m_currentPort;
    if (!form.form || !port)
        return;
    // Both boxes act together: speed and duplex are negotiated as one.
    {
        Simulation::CEngineLock lock;
        port->setAutoNegotiateBandwidth(on);
        port->setAutoNegotiateDuplex(on);
    }
    form.m_bandwidthCheckBox->setChecked(on);
    form.m_duplexCheckBox->setChecked(on);
    // This is the step that makes the radios usable again when negotiation is turned off;
    // refilling the form afterwards would not do it.
    for (QRadioButton* radio : { form.m_ethRadio, form.m_fastEthRadio, form.m_gigEthRadio, form.m_fullDuplexRadio,
             form.m_halfDuplexRadio })
        if (radio)
            radio->setEnabled(!on);
    if (on)
        return;
    // Back to fixed settings: the page shows what the port holds.
    if (!form.isEthernet())
        fillPortForm(form.form);
    bool full = false;
    {
        Simulation::CEngineLock lock;
        full = port->isFullDuplex();
    }
    (full ? form.m_fullDuplexRadio : form.m_halfDuplexRadio)->setChecked(true);
}

// --- Access points ---------------------------------------------------------------------------------------

CAPDialog::CAPDialog(Device::CDevice* device, QWidget* parent)
    : CLanPortDialog(device, parent, "m_apIfCfg")
{
    buildLanWindow();
    // May be null. The wireless page then opens with its network fields unfilled, and edits change
    // the widgets only.
    m_wirelessServer = wirelessServerOf(device);
}

CAPDialog::~CAPDialog()
{
    // An edit still in the wireless page's fields is applied as if the field had been left.
    if (CWireless* page = wirelessPage()) {
        // Both signals are cut before the slots are called by hand, so the message box that a bad
        // key raises cannot run the SSID slot a second time.
        disconnect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CAPDialog::keyEditlostfocus);
        disconnect(page->m_SSIDEdit, &CLostFocusLineEdit::lostFocus, this, &CAPDialog::ssidEditlostfocus);
        // Empty fields are skipped. An empty key would otherwise select Disabled and switch the
        // device's security off just because the window closed.
        if (!page->m_SSIDEdit->text().isEmpty())
            ssidEditlostfocus();
        if (!page->m_KeyEdit->text().isEmpty())
            keyEditlostfocus();
    }
}

QWidget* CAPDialog::makeGlobalPage()
{
    return new CAPGlobal(m_device, m_menuCfgTab, "m_apGlobalCfg");
}

CWireless* CAPDialog::wirelessPage() const
{
    // An interface page counts only while it is also the page on show. Once another page has
    // replaced it, the wireless slots get null and do nothing.
    if (!m_currentIfPage || m_currentIfPage != m_currentPage)
        return nullptr;
    return qobject_cast<CWireless*>(m_currentIfPage.data());
}

bool CAPDialog::showWirelessPage(Port::CPort* port)
{
    int type = 0;
    bool power = false;
    {
        Simulation::CEngineLock lock;
        type = port->getType();
        power = port->getPower();
    }
    // Returning before anything is touched lets displayIfPage go on with a wired form for the same
    // port.
    if (type != Port::eAccessPointWirelessG && type != Port::eAccessPointWirelessN)
        return false;
    m_currentPort = port;
    auto* page = new CWireless(m_menuCfgTab, m_pageName);
    page->hide();
    page->m_widgetHeading->setText(portNameOf(port));
    page->m_portStatusCheckBox->setChecked(power);
    if (m_wirelessServer) {
        Simulation::CEngineLock lock;
        page->m_SSIDEdit->setText(m_wirelessServer->getSsid());
        // Type 1 is shown as WEP and any other value as Disabled, matching the 1 and 0 that
        // chooseSecurity writes.
        if (m_wirelessServer->getAuthenticationType() == 1) {
            page->radioWEP->setChecked(true);
            if (Wireless::CWEPProcess* wep = m_wirelessServer->getWepProcess())
                page->m_KeyEdit->setText(wep->getKey());
        } else {
            page->radioDisabled->setChecked(true);
            page->m_KeyEdit->setEnabled(false);
        }
    }
    // Connected only once filled, so that filling applies nothing.
    connect(page->m_portStatusCheckBox, &QCheckBox::clicked, this, &CLanPortDialog::changePortStatus);
    // Unlike clicked, toggled also fires when code changes a radio. keyEditlostfocus relies on
    // this when it checks Disabled itself.
    connect(page->radioWEP, &QRadioButton::toggled, this, &CAPDialog::wirelessWEPtoggled);
    connect(page->radioDisabled, &QRadioButton::toggled, this, &CAPDialog::wirelessDisabletoggled);
    connect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CAPDialog::keyEditlostfocus);
    connect(page->m_SSIDEdit, &CLostFocusLineEdit::lostFocus, this, &CAPDialog::ssidEditlostfocus);
    placeInterfacePage(page);
    return true;
}

// The two radios form one choice, so each choice runs both slots; they agree, each restarting the port once.
void CAPDialog::wirelessWEPtoggled(bool on)
{
    // Picking WEP fires this with true and the other slot with false, so both ask for WEP, but
    // only this one moves the focus to the key field.
    chooseSecurity(on, on);
}

void CAPDialog::wirelessDisabletoggled(bool on)
{
    chooseSecurity(!on, false);
}

void CAPDialog::chooseSecurity(bool wep, bool focusKey)
{
    // Without the wireless page on show, neither the widgets nor the server are changed.
    CWireless* page = wirelessPage();
    if (!page)
        return;
    if (wep) {
        page->m_KeyEdit->setEnabled(true);
        if (focusKey)
            page->m_KeyEdit->setFocus();
    } else {
        page->m_KeyEdit->clear();
        page->m_KeyEdit->setEnabled(false);
    }
    if (!m_wirelessServer)
        return;
    Simulation::CEngineLock lock;
    m_wirelessServer->setAuthenticationType(wep ? 1 : 0);
    // WEP keeps the key it holds; turning security off forgets it.
    if (!wep)
        if (Wireless::CWEPProcess* key = m_wirelessServer->getWepProcess())
            key->setKey(QString());
    // Restarted last, when the type and the key are both in place.
    m_wirelessServer->restartPort();
}

void CAPDialog::keyEditlostfocus()
{
    CWireless* page = wirelessPage();
    if (!page)
        return;
    const QString key = page->m_KeyEdit->text();
    if (key.isEmpty()) {
        // Checking the radio runs chooseSecurity, which clears the stored key and restarts the
        // port, so nothing more is needed here. Leaving the key field blank after picking WEP
        // therefore goes back to Disabled.
        page->radioDisabled->setChecked(true);
        return;
    }
    const QString error = wepKeyError(key, "CAPDialog");
    if (!error.isEmpty()) {
        // The box takes the focus: the field must not check itself again meanwhile.
        disconnect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CAPDialog::keyEditlostfocus);
        // Shown before any engine lock is taken, so the engine is not held while the user reads
        // the message.
        showMessage(error, 1, nullptr);
        page->m_KeyEdit->clear();
        page->m_KeyEdit->setFocus();
        // The field is now empty and focused, so leaving it again without typing selects Disabled.
        // The unique flag keeps a second connection from being added, which would run the slot
        // twice.
        connect(page->m_KeyEdit, &CLostFocusLineEdit::lostFocus, this, &CAPDialog::keyEditlostfocus,
            Qt::UniqueConnection);
        return;
    }
    if (!m_wirelessServer)
        return;
    Simulation::CEngineLock lock;
    if (Wireless::CWEPProcess* wep = m_wirelessServer->getWepProcess())
        wep->setKey(key);
    m_wirelessServer->restartPort();
}

void CAPDialog::ssidEditlostfocus()
{
    CWireless* page = wirelessPage();
    if (!page || !m_wirelessServer)
        return;
    Simulation::CEngineLock lock;
    // The server must have the new name before the restart on the next line.
    m_wirelessServer->setSsid(page->m_SSIDEdit->text());
    m_wirelessServer->restartPort();
}

// --- Bridges, hubs and repeaters -------------------------------------------------------------------------

CBridgeDialog::CBridgeDialog(Device::CDevice* device, QWidget* parent)
    : CLanPortDialog(device, parent, "m_bridgeIfCfg")
{
    buildLanWindow();
    // Despite its name, c_physicalTab is the tab widget, not a page. Passing this as the context
    // ends the connection together with the window.
    connect(c_physicalTab, &QTabWidget::currentChanged, this, [this] { repaint(); });
}

QWidget* CBridgeDialog::makeGlobalPage()
{
    return new CBridgeGlobal(m_device, m_menuCfgTab, "m_bridgeGlobalCfg");
}

CHubDialog::CHubDialog(Device::CDevice* device, QWidget* parent)
    : CLanDeviceDialog(device, parent)
{
    // hasInterfaces is not overridden for hubs, so this window gets no INTERFACE section and no
    // port pages.
    buildLanWindow();
    connect(c_physicalTab, &QTabWidget::currentChanged, this, [this] { repaint(); });
}

QWidget* CHubDialog::makeGlobalPage()
{
    return new CHubGlobal(m_device, m_menuCfgTab, "m_hubGlobalCfg");
}

CRepeaterDialog::CRepeaterDialog(Device::CDevice* device, QWidget* parent)
    : CLanDeviceDialog(device, parent)
{
    buildLanWindow();
    connect(c_physicalTab, &QTabWidget::currentChanged, this, [this] { repaint(); });
}

QWidget* CRepeaterDialog::makeGlobalPage()
{
    return new CRepeaterGlobal(m_device, m_menuCfgTab, "m_repeaterGlobalCfg");
}

void CRepeaterDialog::keyPressEvent(QKeyEvent* event)
{
    // Swallows keys as CLanPortDialog does; the repeater window does not derive from that class
    // and needs its own override.
    event->accept();
}
