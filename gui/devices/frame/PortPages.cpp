/*
 * Builds the settings page of one port and turns edits on it into commands typed at the device's
 * console. CPortPage::create picks the form for the port's type, binds its widgets, then fills
 * them from the port. After that, user signals lead to handlers that type a command, set the port
 * directly, or do both. Typing assumes that walkConsoleToInterface has already brought the console
 * into the port's configuration mode. Address entry is shared with other pages through
 * applyHostPortAddress. Handlers release the engine lock before they type, and vlanText expects
 * its caller to hold it.
 */
#include "gui/devices/frame/PortPages.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/core/MacAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/switching/Vlan.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/forms/RouterFiberFastEth.h"
#include "gui/forms/RouterFiberGigEth.h"
#include "gui/forms/RouterIntEth.h"
#include "gui/forms/RouterIntFastEth.h"
#include "gui/forms/RouterIntGigEth.h"
#include "gui/forms/RouterIntModem.h"
#include "gui/forms/RouterIntSerial.h"
#include "gui/forms/SwitchFiberFastEth.h"
#include "gui/forms/SwitchFiberGigEth.h"
#include "gui/forms/SwitchIntEth.h"
#include "gui/forms/SwitchIntFastEth.h"
#include "gui/forms/SwitchIntGigEth.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/simulation/SimulationPanel.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <QtCore/QCoreApplication>

#include <algorithm>

namespace {

CommandSet::CConsoleLine* portPageConsole(Device::CDevice* device)
{
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    return lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
}

std::string currentModeOf(CommandSet::CConsoleLine* line)
{
    // The lock lasts until the function returns, so the name is copied into the result while the
    // engine is still held off.
    Simulation::CEngineLock lock;
    return line->getCurrentModeName();
}

// The line forced into a mode without its entry prompt: a fresh line and prompt follow.
void forceMode(CommandSet::CConsoleLine* line, const char* mode)
{
    Simulation::CEngineLock lock;
    line->setMode(mode);
    line->println(std::string());
    line->showPrompt();
}

QString addressText(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}



} // namespace

bool isValidIpText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        // Long runs of digits would wrap around; no octet needs more than three.
        if (part.isEmpty() || part.size() > 3)
            return false;
        // isDigit also accepts digits of other scripts. Those lie above '9' in Unicode, so the
        // second test leaves just 0 to 9.
        for (const QChar c : part)
            if (!c.isDigit() || c.unicode() > '9')
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

// Brings the console from whatever mode it is in to the port's own configuration mode. From
// "user", for instance, it types enable, configure terminal and then interface with the port's
// name. The commands typed later by the page carry no interface name, so they act on the port only
// while the console stays where this leaves it.
void walkConsoleToInterface(Device::CDevice* device, Port::CPort* port, CCommandLine* view)
{
    CommandSet::CConsoleLine* line = portPageConsole(device);
    if (!line || !view || !port)
        return;
    view->typeText(QString(QChar(27)) + QLatin1Char('\r'));
    // The mode is read after the escape and return have been typed, since that input may itself
    // change where the line stands.
    std::string mode = currentModeOf(line);
    if (mode == "logout") {
        forceMode(line, "user");
        mode = "user";
    }
    if (mode == "user") {
        view->typeText(QStringLiteral("enable\r"));
        // With a password set, the typed enable would stop at a password prompt, and the next
        // commands would be taken as answers to it. Forcing the mode gets past that prompt.
        auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
        // The window configures the device as its owner: no enable password is asked.
        if (lines && (!lines->getEnableSecret().empty() || !lines->getEnablePassword().empty()))
            forceMode(line, "enable");
        mode = "enable";
    }
    // Each branch aims at global configuration mode. VLAN database mode is entered from enable
    // mode, so it takes an exit and then configure terminal. Any other mode is taken to lie one
    // level below global and gets a single exit, while global itself needs nothing.
    if (mode == "enable") {
        view->typeText(QStringLiteral("configure terminal\r"));
    } else if (mode == "vlanDatabase") {
        view->typeText(QStringLiteral("exit\r"));
        view->typeText(QStringLiteral("configure terminal\r"));
    } else if (mode != "global") {
        view->typeText(QStringLiteral("exit\r"));
    }
    // The console's settings are commands of the line's own mode, not of an interface.
    if (port->getType() == Port::eConsole)
        view->typeText(QStringLiteral("line console 0\r"));
    else if (port->getType() != Port::eModem)
        view->typeText(QStringLiteral("interface ") + QString::fromStdString(port->getName()) + QLatin1Char('\r'));
    view->toEnd();
}

// --- Building the page -----------------------------------------------------------------------------------

namespace {

// The designed form of the port's kind.
QWidget* makePortForm(int type, bool switchPort, QWidget* parent, const char* name)
{
    switch (type) {
    case Port::eCopperEthernet:
        // The two branches create unrelated classes, so one is cast to QWidget* to give the
        // conditional expression a common type.
        return switchPort ? static_cast<QWidget*>(new CSwitchIntEth(parent, name)) : new CRouterIntEth(parent, name);
    case Port::eCopperFastEthernet:
        return switchPort ? static_cast<QWidget*>(new CSwitchIntFastEth(parent, name))
                          : new CRouterIntFastEth(parent, name);
    case Port::eCopperGigabitEthernet:
        return switchPort ? static_cast<QWidget*>(new CSwitchIntGigEth(parent, name))
                          : new CRouterIntGigEth(parent, name);
    case Port::eFiberFastEthernet:
        return switchPort ? static_cast<QWidget*>(new CSwitchFiberFastEth(parent, name))
                          : new CRouterFiberFastEth(parent, name);
    case Port::eFiberGigabitEthernet:
        return switchPort ? static_cast<QWidget*>(new CSwitchFiberGigEth(parent, name))
                          : new CRouterFiberGigEth(parent, name);
    case Port::eSerial:
    case Port::eSmartSerial:
        return switchPort ? nullptr : new CRouterIntSerial(parent, name);
    case Port::eModem:
        return switchPort ? nullptr : new CRouterIntModem(parent, name);
    default:
        return nullptr;
    }
}

// Looks through the whole form for a child that matches both the type and the object name. The
// result is null if either differs, so renaming a widget in a form silently drops it from the
// page.
template <class T> T* formPart(QWidget* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// Returns the form, not the page object. The page is a child of the form and is destroyed with it,
// so the caller has just the form to look after, and of() gets back from the form to the page.
QWidget* CPortPage::create(Device::CDevice* device, Port::CPort* port, CCommandLine* view, QWidget* parent)
{
    if (!device || !port)
        return nullptr;
    const bool switchPort = dynamic_cast<Port::CSwitchPort*>(port) != nullptr;
    QWidget* form = makePortForm(port->getType(), switchPort, parent, switchPort ? "m_switchIfCfg" : "m_routerIfCfg");
    if (!form)
        return nullptr;
    auto* page = new CPortPage(device, port, view, form, switchPort);
    // bind must come first, because fill works through the widget pointers that bind looks up.
    // Filling sends no commands: clicked and activated are emitted for user actions, not for
    // setChecked or setCurrentIndex.
    page->bind();
    page->fill();
    return form;
}

CPortPage* CPortPage::of(QWidget* form)
{
    // Only direct children are searched, so a page belonging to a form nested deeper is not
    // mistaken for this form's own. The empty name matches any object name.
    return form ? form->findChild<CPortPage*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Port and form must not be null: the port's type is read here, and the form becomes the QObject
// parent that owns the page. Device, port and view are kept as plain pointers and must outlive the
// page's use of them.
CPortPage::CPortPage(Device::CDevice* device, Port::CPort* port, CCommandLine* view, QWidget* form, bool switchPort)
    : QObject(form)
    , m_device(device)
    , m_port(port)
    , m_view(view)
    , m_form(form)
    , m_type(port->getType())
    , m_switchPort(switchPort)
{
}

// The forms offer different sets of widgets, and a pointer stays null where a form lacks one. The
// rest of the page reads those nulls as a description of the form: a bandwidth combo means serial
// handling, and a trunk button means a switch port with VLAN controls.
void SPortFormWidgets::findIn(QWidget* form)
{
    m_widgetHeading = formPart<QLabel>(form, "m_widgetHeading");
    m_portStatusLabel = formPart<QLabel>(form, "m_portStatusLabel");
    m_portStatusCheckBox = formPart<QCheckBox>(form, "m_portStatusCheckBox");
    m_bandwidthCheckBox = formPart<QCheckBox>(form, "m_bandwidthCheckBox");
    m_ethRadio = formPart<QRadioButton>(form, "m_ethRadio");
    m_fastEthRadio = formPart<QRadioButton>(form, "m_fastEthRadio");
    m_gigEthRadio = formPart<QRadioButton>(form, "m_gigEthRadio");
    m_bandwidthRadio = formPart<QRadioButton>(form, "m_bandwidthRadio");
    m_duplexCheckBox = formPart<QCheckBox>(form, "m_duplexCheckBox");
    m_fullDuplexRadio = formPart<QRadioButton>(form, "m_fullDuplexRadio");
    m_halfDuplexRadio = formPart<QRadioButton>(form, "m_halfDuplexRadio");
    m_duplexRadio = formPart<QRadioButton>(form, "m_duplexRadio");
    m_macAddrEdit = formPart<CLostFocusLineEdit>(form, "m_macAddrEdit");
    m_ipAddrEdit = formPart<CLostFocusLineEdit>(form, "m_ipAddrEdit");
    m_subnetEdit = formPart<CLostFocusLineEdit>(form, "m_subnetEdit");
    m_bandwidthCombo = formPart<QComboBox>(form, "m_bandwidthCombo");
    m_trunkSelectionText = formPart<QLabel>(form, "m_trunkSelectionText");
    m_trunkComboButton = formPart<QPushButton>(form, "m_trunkComboButton");
    m_vlanSelectionText = formPart<QLabel>(form, "m_vlanSelectionText");
    m_vlanComboButton = formPart<QPushButton>(form, "m_vlanComboButton");
}

void CPortPage::bind()
{
    findIn(m_form);
    m_widgetHeading->setText(QString::fromStdString(m_port->getName()));

    // On a serial form the status box and the clock rate share one handler, which compares both
    // with the port and types just what differs.
    if (m_bandwidthCombo) {
        connect(m_portStatusCheckBox, &QCheckBox::clicked, this, &CPortPage::serialUpdateSettings);
        connect(m_bandwidthCombo, &QComboBox::activated, this, &CPortPage::serialUpdateSettings);
    } else if (m_type == Port::eModem) {
        // A modem line is up while the device is; the page has no status to set.
        m_portStatusLabel->hide();
        m_portStatusCheckBox->hide();
    } else {
        connect(m_portStatusCheckBox, &QCheckBox::clicked, this, &CPortPage::changePortStatus);
    }
    if (m_bandwidthCheckBox)
        connect(m_bandwidthCheckBox, &QCheckBox::clicked, this, &CPortPage::changeAutoNegotiateBandwidth);
    const std::vector<QRadioButton*> speeds = speedButtons();
    // A switch's only speed is no choice; the router's still takes the focus.
    if (speeds.size() > 1 || !m_switchPort)
        for (QRadioButton* radio : speeds)
            connect(radio, &QRadioButton::clicked, this, &CPortPage::changeBandwidth);
    if (m_duplexCheckBox)
        connect(m_duplexCheckBox, &QCheckBox::clicked, this, &CPortPage::changeAutoNegotiateDuplex);
    for (QRadioButton* radio : { m_fullDuplexRadio, m_halfDuplexRadio })
        if (radio)
            connect(radio, &QRadioButton::clicked, this, &CPortPage::changeDuplex);
    if (m_macAddrEdit)
        connect(m_macAddrEdit, &CLostFocusLineEdit::lostFocus, this, &CPortPage::validMac);
    if (m_ipAddrEdit && m_subnetEdit) {
        connectAddressFields(true);
        // The top-level window is looked up once, here, so the form must already sit inside its
        // final window when the page is created. A form that is its own window gets no filter.
        if (QWidget* top = m_form->window(); top && top != m_form)
            top->installEventFilter(this);
    }
    if (m_trunkComboButton) {
        connect(m_trunkComboButton, &QPushButton::clicked, this, &CPortPage::displayTrunkView);
        connect(m_vlanComboButton, &QPushButton::clicked, this, &CPortPage::displayVlanView);
    }
}

bool CPortPage::eventFilter(QObject* watched, QEvent* event)
{
    // Closing the window applies an address typed but not yet applied, before anything is deleted.
    if (event->type() == QEvent::Close && watched == m_form->window() && m_subnetEdit && !m_subnetEdit->text().isEmpty())
        applyIpSettings();
    return QObject::eventFilter(watched, event);
}

// Copies the port's present state into the widgets. One lock covers the whole pass, so the values
// belong together, and vlanText relies on it because it takes no lock of its own.
void CPortPage::fill()
{
    Simulation::CEngineLock lock;
    if (m_portStatusCheckBox)
        m_portStatusCheckBox->setChecked(m_port->getPower());
    if (m_bandwidthCheckBox) {
        m_bandwidthCheckBox->setChecked(m_port->isAutoNegotiateBandwidth());
        // A plain Ethernet port has the single speed of 10, so its button is checked without
        // asking for the bandwidth.
        if (m_type == Port::eCopperEthernet)
            m_ethRadio->setChecked(true);
        else
            checkSpeedButton(m_port->getBandwidth());
        // The speed buttons can be used only while negotiation is off;
        // changeAutoNegotiateBandwidth keeps the same rule after a click.
        for (QRadioButton* radio : speedButtons())
            radio->setEnabled(!m_port->isAutoNegotiateBandwidth());
    }
    if (m_duplexCheckBox) {
        m_duplexCheckBox->setChecked(m_port->isAutoNegotiateDuplex());
        (m_port->isFullDuplex() ? m_fullDuplexRadio : m_halfDuplexRadio)->setChecked(true);
        m_fullDuplexRadio->setEnabled(!m_port->isAutoNegotiateDuplex());
        m_halfDuplexRadio->setEnabled(!m_port->isAutoNegotiateDuplex());
    }
    // These two buttons show a value the user cannot change, so they are checked and then
    // disabled.
    for (QRadioButton* fixed : { m_bandwidthRadio, m_duplexRadio })
        if (fixed) {
            fixed->setChecked(true);
            fixed->setEnabled(false);
        }
    if (m_bandwidthCombo) {
        const QString rate = QString::number(m_port->getClockRate());
        const int index = m_bandwidthCombo->findText(rate);
        // A clock rate that the list lacks selects the last entry. With an empty list this gives
        // -1, which Qt takes as no selection.
        m_bandwidthCombo->setCurrentIndex(index >= 0 ? index : m_bandwidthCombo->count() - 1);
    }
    if (m_macAddrEdit)
        m_macAddrEdit->setText(QString::fromStdString(m_port->getMacAddress().toString()));
    if (auto* host = dynamic_cast<Port::CHostPort*>(m_port); host && m_ipAddrEdit) {
        // Both fields stay blank unless the address is valid, so a port without an address does
        // not show a leftover mask.
        const bool valid = host->getIpAddress().isValid();
        m_ipAddrEdit->setText(valid ? addressText(host->getIpAddress()) : QString());
        m_subnetEdit->setText(valid ? addressText(host->getSubnetMask()) : QString());
    }
    if (auto* switchPort = dynamic_cast<Port::CSwitchPort*>(m_port); switchPort && m_trunkSelectionText) {
        m_trunkSelectionText->setText(switchPort->isAccessMode() ? tr("Access") : tr("Trunk"));
        m_vlanSelectionText->setText(vlanText());
    }
}

std::vector<QRadioButton*> CPortPage::speedButtons() const
{
    std::vector<QRadioButton*> buttons;
    for (QRadioButton* radio : { m_ethRadio, m_fastEthRadio, m_gigEthRadio })
        if (radio)
            buttons.push_back(radio);
    return buttons;
}

// The bandwidth is in kilobits per second: 100000 is 100 Mbit/s and checks the Fast Ethernet
// button. For another value, or a button the form lacks, the present choice stays as it is.
void CPortPage::checkSpeedButton(std::uint32_t bandwidth)
{
    QRadioButton* radio = bandwidth == 10000 ? m_ethRadio
        : bandwidth == 100000                ? m_fastEthRadio
        : bandwidth == 1000000               ? m_gigEthRadio
                                             : nullptr;
    if (radio)
        radio->setChecked(true);
}

// The caller must hold the engine lock. An access port gives one number, such as "10". A trunk
// gives its ranges joined by commas, such as "1-5,20-20", where a single VLAN still appears as a
// range, and an empty text if it has none.
QString CPortPage::vlanText() const
{
    auto* port = dynamic_cast<Port::CSwitchPort*>(m_port);
    if (!port)
        return QString();
    if (port->isAccessMode())
        return QString::number(port->getAccessVlan());
    QStringList ranges;
    for (int i = 0; i < port->getTrunkVlanRangeCount(); ++i) {
        const auto range = port->getTrunkVlanRangeAt(i);
        ranges << QStringLiteral("%1-%2").arg(range.first).arg(range.second);
    }
    return ranges.join(QLatin1Char(','));
}

// Takes the lock itself, unlike vlanText. A device without a VLAN manager gives an empty list,
// which leaves the VLAN menu without entries.
std::vector<std::uint32_t> CPortPage::vlanNumbers() const
{
    Simulation::CEngineLock lock;
    if (auto* vlans = m_device->getProcess<Switching::CVlanManager>())
        return vlans->getVlanNumbers();
    return {};
}

// The text must bring its own '\r', since nothing is added here to submit the command. Without a
// view nothing is typed and the recorded simulation events are kept.
void CPortPage::type(const QString& text)
{
    if (!m_view)
        return;
    m_view->typeText(text);
    m_view->toEnd();
    // What the simulation recorded before the change no longer describes the network.
    clearSimulationEventList();
}

// --- Port settings ---------------------------------------------------------------------------------------

void CPortPage::changePortStatus()
{
    // On a router page the box takes the focus before the command is typed, so a field being
    // edited loses it first. The other handlers keep the same order.
    if (!m_switchPort)
        m_portStatusCheckBox->setFocus();
    if (m_type == Port::eModem) {
        {
            Simulation::CEngineLock lock;
            m_port->setPower(m_portStatusCheckBox->isChecked());
        }
        clearSimulationEventList();
        return;
    }
    type(m_portStatusCheckBox->isChecked() ? QStringLiteral("no shutdown\r") : QStringLiteral("shutdown\r"));
}

// Finds the chosen speed from the buttons and types it as a speed command. Port types other than
// copper Fast and Gigabit Ethernet have no speed to choose here, so they leave early, at most
// moving the focus.
void CPortPage::changeBandwidth()
{
    if (m_type != Port::eCopperFastEthernet && m_type != Port::eCopperGigabitEthernet) {
        if (m_ethRadio && !m_switchPort)
            m_ethRadio->setFocus();
        return;
    }
    // A Fast Ethernet port that is not at 10 must be at 100, so the gigabit button is considered
    // only for gigabit ports.
    QRadioButton* chosen = m_ethRadio->isChecked() ? m_ethRadio
        : (m_type == Port::eCopperFastEthernet || m_fastEthRadio->isChecked()) ? m_fastEthRadio
                                                                              : m_gigEthRadio;
    const int speed = chosen == m_ethRadio ? 10 : chosen == m_fastEthRadio ? 100 : 1000;
    if (!m_switchPort)
        chosen->setFocus();
    {
        Simulation::CEngineLock lock;
        if (m_type == Port::eCopperGigabitEthernet)
            m_port->setPower(m_portStatusCheckBox->isChecked());
        // The port counts in kilobits, so speed 100 is stored as 100000. A switch port is set
        // directly and also gets the command; a router port is set here only for Fast Ethernet at
        // 100, and otherwise just the command is typed.
        if (m_switchPort || (m_type == Port::eCopperFastEthernet && speed == 100))
            m_port->setBandwidth(static_cast<std::uint32_t>(speed) * 1000);
    }
    type(QStringLiteral("speed %1\r").arg(speed));
}

void CPortPage::changeDuplex()
{
    const bool full = m_fullDuplexRadio->isChecked();
    if (!m_switchPort)
        (full ? m_fullDuplexRadio : m_halfDuplexRadio)->setFocus();
    // A switch port's duplex is set directly as well as typed, while a router port relies on the
    // typed command alone.
    if (m_switchPort) {
        Simulation::CEngineLock lock;
        m_port->setFullDuplex(full);
    }
    type(full ? QStringLiteral("duplex full\r") : QStringLiteral("duplex half\r"));
}

void CPortPage::changeAutoNegotiateBandwidth()
{
    if (!m_bandwidthCheckBox)
        return;
    if (!m_switchPort)
        m_bandwidthCheckBox->setFocus();
    const bool automatic = m_bandwidthCheckBox->isChecked();
    std::uint32_t bandwidth = 0;
    {
        Simulation::CEngineLock lock;
        m_port->setAutoNegotiateBandwidth(automatic);
        // Read after negotiation has been switched, so this is the rate the port has under the new
        // setting.
        bandwidth = m_port->getBandwidth();
    }
    for (QRadioButton* radio : speedButtons())
        radio->setEnabled(!automatic);
    if (automatic) {
        type(QStringLiteral("speed auto\r"));
        return;
    }
    if (m_type == Port::eCopperEthernet) {
        type(QStringLiteral("speed 10\r"));
        return;
    }
    // Clearing Auto fixes the port at the speed it runs at.
    if (bandwidth == 10000 || bandwidth == 100000 || (bandwidth == 1000000 && m_gigEthRadio)) {
        checkSpeedButton(bandwidth);
        type(QStringLiteral("speed %1\r").arg(bandwidth / 1000));
    }
}

// Works like its bandwidth counterpart: clearing Auto fixes the duplex the port reports after the
// switch, and checks the matching buttons so that the page shows what was typed.
void CPortPage::changeAutoNegotiateDuplex()
{
    if (!m_duplexCheckBox)
        return;
    if (!m_switchPort)
        m_duplexCheckBox->setFocus();
    const bool automatic = m_duplexCheckBox->isChecked();
    bool full = false;
    std::uint32_t bandwidth = 0;
    {
        Simulation::CEngineLock lock;
        m_port->setAutoNegotiateDuplex(automatic);
        full = m_port->isFullDuplex();
        bandwidth = m_port->getBandwidth();
    }
    m_fullDuplexRadio->setEnabled(!automatic);
    m_halfDuplexRadio->setEnabled(!automatic);
    if (automatic) {
        type(QStringLiteral("duplex auto\r"));
        return;
    }
    type(full ? QStringLiteral("duplex full\r") : QStringLiteral("duplex half\r"));
    if (m_type != Port::eCopperEthernet)
        checkSpeedButton(bandwidth);
    (full ? m_fullDuplexRadio : m_halfDuplexRadio)->setChecked(true);
}

void CPortPage::serialUpdateSettings()
{
    m_portStatusCheckBox->setFocus();
    const bool on = m_portStatusCheckBox->isChecked();
    bool ok = false;
    // An entry that is not a number clears ok and counts as rate 0 below, which is typed as "no
    // clock rate".
    const std::uint32_t rate = m_bandwidthCombo->currentText().toUInt(&ok);
    bool power = false;
    std::uint32_t current = 0;
    {
        Simulation::CEngineLock lock;
        power = m_port->getPower();
        current = m_port->getClockRate();
    }
    // Each setting is typed only if it differs from the port. A click on the status box therefore
    // does not repeat the clock rate, and choosing the present rate again types nothing.
    if (on != power)
        type(on ? QStringLiteral("no shutdown\r") : QStringLiteral("shutdown\r"));
    const std::uint32_t wanted = ok ? rate : 0;
    if (wanted != current)
        type(wanted == 0 ? QStringLiteral("no clock rate\r") : QStringLiteral("clock rate %1\r").arg(wanted));
    Simulation::CEngineLock lock;
    m_port->setFullDuplex(true);
}

// --- Addresses -------------------------------------------------------------------------------------------

void CPortPage::connectAddressFields(bool on)
{
    if (on) {
        // Qt::UniqueConnection keeps a repeated call from connecting twice, which would apply each
        // edit twice. It works only with member function slots, so these cannot be replaced by
        // lambdas.
        connect(m_ipAddrEdit, &CLostFocusLineEdit::lostFocus, this, &CPortPage::ipLostFocus, Qt::UniqueConnection);
        connect(m_subnetEdit, &CLostFocusLineEdit::lostFocus, this, &CPortPage::subnetLostFocus,
            Qt::UniqueConnection);
    } else {
        disconnect(m_ipAddrEdit, &CLostFocusLineEdit::lostFocus, this, &CPortPage::ipLostFocus);
        disconnect(m_subnetEdit, &CLostFocusLineEdit::lostFocus, this, &CPortPage::subnetLostFocus);
    }
}

void CPortPage::ipLostFocus()
{
    applyIpSettings();
}

void CPortPage::subnetLostFocus()
{
    applyIpSettings();
}

namespace {

// One address entry: the two fields of a page and the host port they set. With a command view the change is
// typed as the router's command; without one (a modem port, the home router's pages) the port is set
// directly.
struct CAddressEntry
{
    Device::CDevice* device;
    Port::CHostPort* port;
    QLineEdit* ipEdit;
    QLineEdit* maskEdit;
    CCommandLine* view;
    // True sets the port itself even if a view is present.
    bool direct;
    // Takes the focus before an overlap message is shown; may be null.
    QWidget* focus;

    // Uses CPortPage as the translation context, so the messages are looked up together with the
    // page's own strings.
    static QString tr(const char* text) { return QCoreApplication::translate("CPortPage", text); }
    // Needs a view, so callers test for one first.
    void type(const QString& text)
    {
        view->typeText(text);
        view->toEnd();
    }
    void removeAddress();
    bool isUsable(const QString& ip, const QString& mask);
    bool checkOverlap(const QString& ip, const QString& mask);
    void fillMask(const QString& ip);
    bool apply();
};

void CAddressEntry::removeAddress()
{
    if (view && !direct) {
        type(QStringLiteral("no ip address\r"));
    } else {
        Simulation::CEngineLock lock;
        port->setIpAddress(CIpAddress(), CIpAddress());
    }
    clearSimulationEventList();
}

// Checks the entry in a fixed order: empty, usable, overlapping, mask missing, unchanged. True
// means that the fields were accepted, even if nothing had to change. False means that a message
// was shown and the entry was refused.
bool CAddressEntry::apply()
{
    const QString ip = ipEdit->text().trimmed();
    QString mask = maskEdit->text().trimmed();
    CIpAddress currentAddress;
    CIpAddress currentMask;
    {
        Simulation::CEngineLock lock;
        currentAddress = port->getIpAddress();
        currentMask = port->getSubnetMask();
    }
    // An empty address field means removing the address, whatever the mask field says. A port that
    // has none is left alone, so no needless command is typed.
    if (ip.isEmpty()) {
        if (currentAddress.isValid()) {
            removeAddress();
            clearSimulationEventList();
        }
        return true;
    }
    // An unusable entry clears both fields and also takes the present address off the port. An
    // overlap, by contrast, leaves the fields and the port as they are.
    if (!isUsable(ip, mask)) {
        showMessage(tr("This IP Address is not allowed for use on a port."), 1, nullptr);
        ipEdit->clear();
        maskEdit->clear();
        removeAddress();
        clearSimulationEventList();
        return false;
    }
    if (!checkOverlap(ip, mask))
        return false;
    // The mask is filled in only after the overlap check has passed, and is read back from the
    // field so that the port gets what the user sees.
    if (mask.isEmpty()) {
        fillMask(ip);
        mask = maskEdit->text();
    }
    // Losing the focus without an edit ends here, so moving through the fields does not type the
    // same command again.
    if (ip == addressText(currentAddress) && mask == addressText(currentMask))
        return true;
    if (direct || !view) {
        Simulation::CEngineLock lock;
        port->setIpAddress(CIpAddress(ip.toStdString()), CIpAddress(mask.toStdString()));
    } else {
        type(QStringLiteral("ip address ") + ip + QLatin1Char(' ') + mask + QLatin1Char('\r'));
    }
    clearSimulationEventList();
    return true;
}

// Decides whether a host may carry this address, without looking at other ports. Text that fails
// isValidIpText is not handed to CIpAddress. An empty mask is allowed and is judged by the
// address's class.
bool CAddressEntry::isUsable(const QString& ip, const QString& mask)
{
    const CIpAddress address(isValidIpText(ip) ? ip.toStdString() : std::string());
    const CIpAddress netmask(isValidIpText(mask) ? mask.toStdString() : std::string());
    if (address.toInt() == 0 || !address.isValidHost())
        return false;
    const bool hostBitsZero = address.getNetworkAddress(address.getClassfulMask()) == address;
    if ((netmask.toInt() == 0 || !netmask.isValidHost()) && hostBitsZero && mask.isEmpty())
        return false;
    if (!mask.isEmpty()
        && (!netmask.isValid() || !netmask.isValidMask() || netmask.toInt() < address.getClassfulMask().toInt()))
        return false;
    if (netmask.isValid() && ((address.toInt() | netmask.toInt()) == 0xFFFFFFFFu
            || (address.toInt() & netmask.toInt()) == address.toInt()))
        return false;
    return true;
}

// Looks first for another port of this device in the same network, then for any port in the whole
// network holding the same address. The mask may be empty, but the address must already have
// passed isUsable.
bool CAddressEntry::checkOverlap(const QString& ip, const QString& maskText)
{
    const CIpAddress address(ip.toStdString());
    QString message;
    {
        Simulation::CEngineLock lock;
        CIpAddress mask = maskText.isEmpty() ? address.getClassfulMask() : CIpAddress(maskText.toStdString());
        QString shown = maskText.isEmpty() ? addressText(mask) : maskText;
        for (int i = 0; i < device->getPortCount() && message.isEmpty(); ++i) {
            auto* other = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            if (!other || other == port || !other->getIpAddress().isValid())
                continue;
            const CIpAddress otherAddress = other->getIpAddress();
            const CIpAddress otherMask = other->getSubnetMask();
            auto overlaps = [&](const CIpAddress& with) {
                // Tests both ways, under the new mask and under the other port's mask, because a
                // wide network can contain a narrow one when the narrow mask alone would not show
                // it.
                return with.toInt() != 0
                    && (otherAddress.isSameNetwork(address, with) || address.isSameNetwork(otherAddress, otherMask));
            };
            if (!overlaps(mask))
                continue;
            if (maskText.isEmpty()) {
                mask = otherMask;
                shown = addressText(otherMask);
            }
            if (overlaps(mask))
                message = ip + QLatin1Char(' ') + shown + QStringLiteral(" overlaps with ")
                    + QString::fromStdString(other->getName());
        }
        if (message.isEmpty()) {
            CAppWindow* window = mainWindow();
            CNetworkFile* file = window ? window->getNetworkFile() : nullptr;
            CNetwork* network = file ? file->getNetwork() : nullptr;
            Port::CHostPort* holder = network ? network->findHostPortByIp(address) : nullptr;
            // The port's own address is not a conflict, so changing only the mask is possible.
            if (holder && holder != port)
                message = tr("This IP address is assigned to another port.");
        }
    }
    if (message.isEmpty())
        return true;
    // The message is shown after the lock's block has ended, so the engine is not held up while
    // the user reads it.
    if (focus)
        focus->setFocus();
    showMessage(message, 1, nullptr);
    return false;
}

void CAddressEntry::fillMask(const QString& ip)
{
    const CIpAddress address(ip.toStdString());
    const CIpAddress trial = address.getClassfulMask();
    QString chosen = addressText(trial);
    {
        Simulation::CEngineLock lock;
        for (int i = 0; i < device->getPortCount(); ++i) {
            auto* other = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            if (!other || other == port || !other->getIpAddress().isValid())
                continue;
            const CIpAddress otherAddress = other->getIpAddress();
            if (otherAddress.isSameNetwork(address, trial)
                || address.isSameNetwork(otherAddress, other->getSubnetMask())) {
                chosen = addressText(other->getSubnetMask());
                break;
            }
        }
    }
    maskEdit->setText(chosen);
}

} // namespace

// The entry point for pages that are not a CPortPage. A null view makes the port be set directly.
// The fields' signals are not disconnected here, so a caller that applies on lost focus must
// itself keep a message box from starting a second run.
bool applyHostPortAddress(Device::CDevice* device, Port::CHostPort* port, QLineEdit* ipEdit, QLineEdit* maskEdit,
    CCommandLine* view, QWidget* focus)
{
    if (!device || !port || !ipEdit || !maskEdit)
        return false;
    CAddressEntry entry { device, port, ipEdit, maskEdit, view, false, focus };
    return entry.apply();
}

bool CPortPage::applyIpSettings()
{
    auto* host = dynamic_cast<Port::CHostPort*>(m_port);
    if (!host || !m_ipAddrEdit)
        return false;
    // The message boxes below take the focus; the fields must not apply themselves again meanwhile.
    connectAddressFields(false);
    // The destructor reconnects the fields on every way out, so a refused entry can be corrected
    // and applied again.
    struct CReconnect {
        CPortPage* page;
        ~CReconnect() { page->connectAddressFields(true); }
    } reconnect { this };
    CAddressEntry entry { m_device, host, m_ipAddrEdit, m_subnetEdit, m_view, m_type == Port::eModem, m_form };
    return entry.apply();
}

// A malformed or non-unicast address brings a message and puts the port's present one back in the
// field. An address equal to the present one types nothing.
void CPortPage::validMac()
{
    if (!m_macAddrEdit)
        return;
    const QString text = m_macAddrEdit->text().trimmed();
    std::string current;
    {
        Simulation::CEngineLock lock;
        current = m_port->getMacAddress().toString();
    }
    const std::string typed = text.toStdString();
    // The order matters: CMacAddress is built from the text only after isValid has accepted it.
    if (text.isEmpty() || !CMacAddress::isValid(typed) || !CMacAddress(typed).isUnicast()) {
        showMessage(tr("Invalid MAC address entered."), 1, nullptr);
        m_macAddrEdit->setText(QString::fromStdString(current));
        return;
    }
    if (typed != current) {
        type(QStringLiteral("mac-address ") + text + QLatin1Char('\r'));
        clearSimulationEventList();
    }
}

// --- Switch port mode and VLANs --------------------------------------------------------------------------

void CPortPage::displayTrunkView()
{
    if (m_trunkView)
        m_trunkView->deleteLater();
    // popup() returns at once, so the menu lives on the heap and the choice arrives later through
    // triggered.
    m_trunkView = new QMenu(m_form);
    m_trunkView->setObjectName(QStringLiteral("m_trunkView"));
    QAction* access = m_trunkView->addAction(tr("Access"));
    QAction* trunk = m_trunkView->addAction(tr("Trunk"));
    access->setObjectName(QStringLiteral("Access"));
    trunk->setObjectName(QStringLiteral("Trunk"));
    connect(access, &QAction::triggered, this, [this] { setTrunkMode(false); });
    connect(trunk, &QAction::triggered, this, [this] { setTrunkMode(true); });
    // Closed by a choice, a click elsewhere or Escape; it goes later, never inside its own event.
    connect(m_trunkView, &QMenu::aboutToHide, m_trunkView, &QObject::deleteLater);
    m_trunkView->popup(m_trunkComboButton->mapToGlobal(QPoint(0, m_trunkComboButton->height())));
}

void CPortPage::setTrunkMode(bool trunk)
{
    auto* port = dynamic_cast<Port::CSwitchPort*>(m_port);
    if (!port)
        return;
    {
        Simulation::CEngineLock lock;
        port->setAccessMode(!trunk);
    }
    m_trunkSelectionText->setText(trunk ? tr("Trunk") : tr("Access"));
    // The bare return ends whatever stands on the command line, so that the mode command starts on
    // a fresh one.
    type(QStringLiteral("\r"));
    type(trunk ? QStringLiteral("switchport mode trunk\r") : QStringLiteral("switchport mode access\r"));
    // vlanText needs the lock. It is called after the mode change because the same port shows one
    // number as access and ranges as trunk.
    Simulation::CEngineLock lock;
    m_vlanSelectionText->setText(vlanText());
}

void CPortPage::displayVlanView()
{
    auto* port = dynamic_cast<Port::CSwitchPort*>(m_port);
    if (!port)
        return;
    if (m_vlanView)
        m_vlanView->deleteLater();
    m_vlanView = new QMenu(m_form);
    m_vlanView->setObjectName(QStringLiteral("m_vlanView"));
    bool access = false;
    std::int32_t accessVlan = 0;
    // The port's settings are copied under the lock, so the menu can be built from them after it
    // is released.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    {
        Simulation::CEngineLock lock;
        access = port->isAccessMode();
        accessVlan = port->getAccessVlan();
        for (int i = 0; i < port->getTrunkVlanRangeCount(); ++i)
            ranges.push_back(port->getTrunkVlanRangeAt(i));
    }
    for (const std::uint32_t number : vlanNumbers()) {
        QString name;
        {
            Simulation::CEngineLock lock;
            if (auto* vlans = m_device->getProcess<Switching::CVlanManager>())
                name = vlans->getVlanName(number);
        }
        QAction* entry = m_vlanView->addAction(QStringLiteral("%1 %2").arg(number).arg(name));
        entry->setObjectName(QString::number(number));
        entry->setCheckable(true);
        // Both ends of a range belong to it: with 1-5 allowed, VLAN 5 is checked and VLAN 6 is
        // not.
        const bool allowed = std::any_of(ranges.begin(), ranges.end(),
            [number](const auto& range) { return number >= range.first && number <= range.second; });
        entry->setChecked(access ? static_cast<std::int32_t>(number) == accessVlan : allowed);
        connect(entry, &QAction::triggered, this,
            [this, number](bool checked) { changeVlanTrunkSettings(static_cast<int>(number), checked); });
    }
    // The menu hides before the chosen entry's triggered signal arrives. Deleting it later, from
    // the event loop, keeps the entry alive until then.
    connect(m_vlanView, &QMenu::aboutToHide, m_vlanView, &QObject::deleteLater);
    m_vlanView->popup(m_vlanComboButton->mapToGlobal(QPoint(0, m_vlanComboButton->height())));
}

// For an access port the chosen VLAN becomes its VLAN, and the check state is ignored, so choosing
// the checked entry types the same VLAN again. For a trunk the new state decides: unchecking VLAN
// 20 types "switchport trunk allowed vlan remove 20".
void CPortPage::changeVlanTrunkSettings(int vlan, bool allowed)
{
    auto* port = dynamic_cast<Port::CSwitchPort*>(m_port);
    // VLAN numbers run from 1 to 4094, as 802.1Q reserves 0 and 4095.
    if (!port || vlan < 1 || vlan > 4094)
        return;
    bool access = false;
    {
        Simulation::CEngineLock lock;
        access = port->isAccessMode();
    }
    if (access)
        type(QStringLiteral("switchport access vlan %1\r").arg(vlan));
    else
        type(QStringLiteral("switchport trunk allowed vlan %1 %2\r")
                 .arg(allowed ? QStringLiteral("add") : QStringLiteral("remove"))
                 .arg(vlan));
    Simulation::CEngineLock lock;
    // Read back from the port and not from the menu, so the label shows what the port holds after
    // the command.
    m_vlanSelectionText->setText(vlanText());
}
