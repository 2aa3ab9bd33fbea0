#include "gui/devices/pc/WorkstationApps.h"

#include "gui/devices/frame/AddressEntry.h"

#include "cli/engine/ConsoleLine.h"
#include "documents/NetworkFile.h"
#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/CommandLine.h"
#include "gui/devices/pc/WorkstationAddressing.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtGui/QShowEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>

namespace {

// Returns the object with its own type, so that a widget can be made, named and assigned in one
// expression.
template <class T> T* namedInApp(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// Only trims and converts. Text that is no address is not reported here, so callers test the
// result or check the text first.
CIpAddress parsedInApp(const QString& text)
{
    return CIpAddress(text.trimmed().toStdString());
}

// Null when there is no main window or it has no network file; the checks for an address already
// in use are then skipped.
CNetwork* currentNetworkInApp()
{
    CAppWindow* window = mainWindow();
    return window && window->getNetworkFile() ? window->getNetworkFile()->getNetwork() : nullptr;
}

void paintBackgroundInApp(QWidget* widget)
{
    // A child widget does not paint its palette's Window colour unless auto fill is on, so the
    // colour set below depends on this.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(248, 248, 248));
    widget->setPalette(palette);
}

} // namespace

// --- Address checks --------------------------------------------------------------------------------------

namespace PcAddressEntry {

QString checkPair(const CIpAddress& address, const CIpAddress& mask)
{
    const std::uint32_t a = address.toInt();
    const std::uint32_t m = mask.toInt();
    if ((a | m) == 0xFFFFFFFFu || (a & m) == a)
        return QCoreApplication::translate("CWorkstationIPSettings", "Invalid IP for this subnet mask entered.");
    return QString();
}

// Returns the message to show, or an empty string when the pair is accepted. maskText is also an
// output: a blank one is filled with the mask of the address's class, even if a later check then
// refuses. The function takes no engine lock, though it searches the network's ports, so its
// caller holds one.
QString checkAddress(const QString& addressText, QString& maskText, Port::CHostPort* self)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CWorkstationIPSettings", text); };
    if (!CIpAddress::isValidAddress(addressText.trimmed().toStdString()))
        return tr("Invalid IP address entered.");
    const CIpAddress address = parsedInApp(addressText);
    if (address.toInt() == 0 || !address.isValidHost())
        return tr("This is an invalid IP address.");
    if (maskText.trimmed().isEmpty())
        maskText = QString::fromStdString(address.getClassfulMask().toString());
    const CIpAddress mask = parsedInApp(maskText);
    if (CNetwork* network = currentNetworkInApp()) {
        // The port being edited may keep its own address; only a different owner counts as a
        // duplicate.
        Port::CHostPort* owner = network->findHostPortByIp(address);
        if (owner && owner != self)
            return tr("IP Address is already used on another port entered.");
    }
    if (!mask.isValid() || !mask.isValidMask() || mask.toInt() < address.getClassfulMask().toInt())
        return tr("Invalid subnet mask entered.");
    return checkPair(address, mask);
}

// Checks a mask against the address typed beside it, using the two texts alone and nothing from
// the engine. Each kind of failure has its own message, and subnetChanged() chooses its reaction
// by that message.
QString checkMask(const QString& maskText, const QString& addressText)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CWorkstationIPSettings", text); };
    const CIpAddress mask = parsedInApp(maskText);
    if (!mask.isValid() || !mask.isValidMask())
        return tr("Invalid subnet address entered.");
    const CIpAddress address = parsedInApp(addressText);
    if (address.toString() == "127.0.0.1")
        return tr("Invalid IP Address entered.");
    if (mask.toInt() < address.getClassfulMask().toInt())
        return tr("Invalid subnet mask entered.");
    // With no usable address there is no pair to test, and the mask is accepted on its own.
    if (address.isValid())
        return checkPair(address, mask);
    return QString();
}


QString checkIpAddressText(const QString& text)
{
    return AddressEntry::checkIpAddress(text);
}

QString checkSubnetMaskText(const QString& text)
{
    return AddressEntry::checkSubnetMask(text);
}

// Returns true with address and the effective mask filled in, leaving it to the caller to write
// them to the port. On false the port has already lost its address and mask, and refusal holds the
// message. The port must not be null, while a null device only skips the overlap test. No engine
// lock is taken here.
bool checkPortIpAndMask(Device::CDevice* device, Port::CHostPort* port, const QString& addressText, const QString& maskText, CIpAddress& address,
    CIpAddress& mask, QString& refusal)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CDeviceDialog", text); };
    address = parsedInApp(addressText);
    mask = maskText.trimmed().isEmpty() ? CIpAddress() : parsedInApp(maskText);
    // Each failure goes through here, so a refused entry does not leave the port's earlier address
    // in force.
    const auto refuse = [&](const QString& text) {
        port->setIpAddress(CIpAddress(), CIpAddress());
        refusal = text;
        return false;
    };
    // An emptied address is no error: the port is cleared and false is returned with an empty
    // refusal, so there is no message to show.
    if (addressText.trimmed().isEmpty())
        return refuse(QString());
    const std::uint32_t first = address.toInt() >> 24;
    if (first == 0 || first == 127 || first >= 224)
        return refuse(tr("This is an invalid IP address."));
    if (maskText.trimmed().isEmpty()) {
        const CIpAddress current = port->getSubnetMask();
        if (current.toInt() != 0
            && (address.getNetworkAddress(current) == address || address.getBroadcastAddress(current) == address))
            return refuse(tr("Invalid subnet mask entered."));
    } else if (!mask.isValid() || !mask.isValidMask() || mask.toInt() < address.getClassfulMask().toInt()) {
        return refuse(tr("Invalid subnet mask entered."));
    }
    if (mask.isValid() && !PcAddressEntry::checkPair(address, mask).isEmpty())
        return refuse(tr("Invalid IP for this subnet mask entered."));
    const CIpAddress newMask = mask.isValid() ? mask : address.getClassfulMask();
    if (device) {
        for (int i = 0; i < device->getPortCount(); ++i) {
            auto* other = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
            // Ports that are not host ports, the port being edited and ports without an address
            // have nothing to overlap with.
            if (!other || other == port || !other->getIpAddress().isValid() || newMask.toInt() == 0)
                continue;
            if (other->getIpAddress().isSameNetwork(address, newMask)
                || address.isSameNetwork(other->getIpAddress(), other->getSubnetMask()))
                return refuse(QString::fromStdString(address.toString() + " " + newMask.toString() + " overlaps with "
                    + other->getName()));
        }
    }
    if (CNetwork* network = currentNetworkInApp()) {
        Port::CHostPort* owner = network->findHostPortByIp(address);
        if (owner && owner != port)
            return refuse(tr("This IP address is assigned to another port."));
    }
    mask = newMask;
    return true;
}


// Holds a flag at true for the length of a scope. It keeps a reference, so the flag must outlive
// the guard.
CEntryGuard::CEntryGuard(bool& checking)
    : m_checking(checking)
{
    m_checking = true;
}

// Sets false rather than the earlier value, so a guard must not be nested in another on the same
// flag. The handlers ensure this by returning early when the flag is already set.
CEntryGuard::~CEntryGuard()
{
    m_checking = false;
}
} // namespace PcAddressEntry

// --- The title strip -------------------------------------------------------------------------------------

CDesktopTitleBar::CDesktopTitleBar(QWidget* parent, const QString& title)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("m_titleBar"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setFixedHeight(25);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(0);
    m_titleLabel = namedInApp(new QLabel(title, this), "m_titleLabel");
    QFont font = m_titleLabel->font();
    font.setPointSize(14);
    m_titleLabel->setFont(font);
    // A click only: a title draws no focus, and a Tab stop there shows the keyboard nowhere.
    m_titleLabel->setFocusPolicy(Qt::ClickFocus);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(m_titleLabel, 1);
    // The button has no action here. The panel that owns the bar connects it to its own
    // killWindow().
    m_closeButton = namedInApp(new QPushButton(QStringLiteral("X"), this), "m_closeButton");
    QFont small = m_closeButton->font();
    small.setPointSize(11);
    m_closeButton->setFont(small);
    m_closeButton->setFixedSize(30, 25);
    m_closeButton->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_closeButton);
}

// --- IP Configuration ------------------------------------------------------------------------------------

CWorkstationIPConfigBase::CWorkstationIPConfigBase(QWidget* parent, const char* name)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    paintBackgroundInApp(this);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSize(10);
    setFont(verdana);
    auto* layout = namedInApp(new QVBoxLayout(this), "CWorkstationIPConfigBaseLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The title is left empty because languageChange() sets it, through the label pointer copied
    // just below.
    m_titleBar = new CDesktopTitleBar(this, QString());
    m_titleBar->setMinimumWidth(485);
    m_titleLabel = m_titleBar->m_titleLabel;
    m_closeButton = m_titleBar->m_closeButton;
    layout->addWidget(m_titleBar);

    grpIPConfig = namedInApp(new QWidget(this), "grpIPConfig");
    grpIPConfig->setMinimumSize(485, 100);
    auto* column = new QVBoxLayout(grpIPConfig);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(6);
    column->setAlignment(Qt::AlignTop);
    auto* choiceRow = new QHBoxLayout();
    grpBtnDhcp = namedInApp(new QWidget(grpIPConfig), "grpBtnDhcp");
    grpBtnDhcp->setMinimumSize(85, 50);
    m_dhcpGroup = new QButtonGroup(grpBtnDhcp);
    m_dhcpGroup->setObjectName(QStringLiteral("grpBtnDhcp"));
    radioDHCP = namedInApp(new QRadioButton(grpBtnDhcp), "radioDHCP");
    radioStatic = namedInApp(new QRadioButton(grpBtnDhcp), "radioStatic");
    // The radio buttons are placed by hand, as their box has no layout. The lower one ends at 30 +
    // 20 = 50 pixels, the minimum height given to the box, so moving one means changing the other.
    radioDHCP->setGeometry(10, 0, 65, 20);
    radioStatic->setGeometry(10, 30, 65, 20);
    // The ids are what getIp() receives: 0 for DHCP, 1 for Static.
    m_dhcpGroup->addButton(radioDHCP, 0);
    m_dhcpGroup->addButton(radioStatic, 1);
    m_statusMessage = namedInApp(new QLabel(grpIPConfig), "m_statusMessage");
    m_statusMessage->setMinimumSize(250, 50);
    m_statusMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    choiceRow->addWidget(grpBtnDhcp);
    choiceRow->addWidget(m_statusMessage, 1);
    column->addLayout(choiceRow);
    m_ipConfigDialogUpperLine = namedInApp(new QFrame(grpIPConfig), "m_ipConfigDialogUpperLine");
    m_ipConfigDialogUpperLine->setFrameShape(QFrame::HLine);
    m_ipConfigDialogUpperLine->setFrameShadow(QFrame::Sunken);
    m_ipConfigDialogUpperLine->setMinimumWidth(400);
    column->addWidget(m_ipConfigDialogUpperLine);
    auto* grid = new QGridLayout();
    grid->setSpacing(6);
    // Label and edit are taken as references to pointers, so each call fills two members. Column 1
    // holds only a spacer between them.
    const auto row = [&](int index, QLabel*& label, CLostFocusLineEdit*& edit, const char* labelName,
                         const char* editName) {
        label = namedInApp(new QLabel(grpIPConfig), labelName);
        edit = new CLostFocusLineEdit(grpIPConfig, editName);
        grid->addWidget(label, index, 0);
        grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), index, 1);
        grid->addWidget(edit, index, 2);
    };
    row(0, m_ipAddressLabel, m_ipAddressEdit, "m_ipAddressLabel", "m_ipAddressEdit");
    row(1, m_subnetLabel, m_subnetEdit, "m_subnetLabel", "m_subnetEdit");
    row(2, m_gateLabel, m_gatewayEdit, "m_gateLabel", "m_gatewayEdit");
    row(3, m_dnsLabel, m_dnsServeredit, "m_dnsLabel", "m_dnsServeredit");
    column->addLayout(grid);
    layout->addWidget(grpIPConfig);
    // Each call places its second widget after its first, so the calls form one chain and must
    // stay in this order.
    setTabOrder(m_closeButton, radioDHCP);
    setTabOrder(radioDHCP, radioStatic);
    setTabOrder(radioStatic, m_ipAddressEdit);
    setTabOrder(m_ipAddressEdit, m_subnetEdit);
    setTabOrder(m_subnetEdit, m_gatewayEdit);
    setTabOrder(m_gatewayEdit, m_dnsServeredit);
    // Comes after all the widgets are made, since it writes to the labels and radio buttons
    // without testing them for null.
    CWorkstationIPConfigBase::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(487, 247)));
}

void CWorkstationIPConfigBase::languageChange()
{
    setWindowTitle(tr("IP Config"));
    m_titleLabel->setText(tr("IP Configuration"));
    radioDHCP->setText(tr("DHCP"));
    radioStatic->setText(tr("Static"));
    m_ipAddressLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
    m_gateLabel->setText(tr("Default Gateway"));
    m_dnsLabel->setText(tr("DNS Server"));
}

// Sets the starting state before connecting anything, so that checking a radio button here runs no
// handler; the two toggle handlers are called by hand instead. For a static host, staticToggled()
// empties the boxes filled by readEngine(), and showEvent() fills them again when the panel
// appears.
CWorkstationIPSettings::CWorkstationIPSettings(CWorkstationDialog* window, const char* name)
    : CWorkstationIPConfigBase(window, name)
    , m_window(window)
{
    readEngine(true);
    bool dhcp = false;
    {
        Simulation::CEngineLock lock;
        auto* client = m_window->getDevice()->getProcess<Dhcp::CDhcpClientProcess>();
        dhcp = client && firstPort() && client->isEnabledOnPort(firstPort());
    }
    radioDHCP->setChecked(dhcp);
    radioStatic->setChecked(!dhcp);
    dhcpToggled(dhcp);
    staticToggled(!dhcp);
    // idClicked comes from a click only, not from setChecked(), so a choice made in code does not
    // start a DHCP request through this connection.
    connect(m_dhcpGroup, &QButtonGroup::idClicked, this, &CWorkstationIPSettings::getIp);
    connect(radioDHCP, &QRadioButton::toggled, this, &CWorkstationIPSettings::dhcpToggled);
    connect(radioStatic, &QRadioButton::toggled, this, &CWorkstationIPSettings::staticToggled);
    connect(m_closeButton, &QPushButton::clicked, this, &CWorkstationIPSettings::killWindow);
    connect(m_gatewayEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationIPSettings::gatewayChanged);
    connect(m_subnetEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationIPSettings::subnetChanged);
    connect(m_ipAddressEdit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationIPSettings::ipChanged);
    connect(m_dnsServeredit, &CLostFocusLineEdit::lostFocus, this, &CWorkstationIPSettings::dnsChanged);
}

// Null when port 0 is not a host port, a case the callers have to handle.
Port::CHostPort* CWorkstationIPSettings::firstPort() const
{
    return dynamic_cast<Port::CHostPort*>(m_window->getDevice()->getPortAt(0));
}

// Without withDns the DNS box keeps its text while the other three are overwritten.
void CWorkstationIPSettings::readEngine(bool withDns)
{
    const SShownAddressing shown = WorkstationAddressing::read(m_window->getDevice(), firstPort());
    m_gatewayEdit->setText(shown.gateway);
    m_subnetEdit->setText(shown.mask);
    m_ipAddressEdit->setText(shown.address);
    if (withDns)
        m_dnsServeredit->setText(shown.dns);
}

// QWidget::show() is not virtual, so this runs only for calls made through this class. It
// refreshes address, mask and gateway even in DHCP mode, where showEvent() leaves the boxes alone.
void CWorkstationIPSettings::show()
{
    QWidget::show();
    readEngine(false);
}

void CWorkstationIPSettings::showEvent(QShowEvent* event)
{
    CWorkstationIPConfigBase::showEvent(event);
    // Shown again with the Desktop tab: the Config tab or the prompt may have changed the PC meanwhile. While
    // a request runs its answer fills the boxes.
    if (event->spontaneous() || !radioStatic->isChecked())
        return;
    readEngine(true);
}

void CWorkstationIPSettings::setEditsEnabled(bool on)
{
    for (QLineEdit* edit : { static_cast<QLineEdit*>(m_subnetEdit), static_cast<QLineEdit*>(m_gatewayEdit),
             static_cast<QLineEdit*>(m_ipAddressEdit), static_cast<QLineEdit*>(m_dnsServeredit) })
        edit->setEnabled(on);
}

void CWorkstationIPSettings::dhcpToggled(bool on)
{
    setEditsEnabled(!on);
}

// Runs for both directions of the switch, but empties the boxes only when Static becomes chosen.
// The engine's values are not touched here; that step is left to the window through useStatic().
void CWorkstationIPSettings::staticToggled(bool on)
{
    setEditsEnabled(on);
    if (!on)
        return;
    m_checking = true;
    for (QLineEdit* edit : { static_cast<QLineEdit*>(m_subnetEdit), static_cast<QLineEdit*>(m_gatewayEdit),
             static_cast<QLineEdit*>(m_ipAddressEdit), static_cast<QLineEdit*>(m_dnsServeredit) })
        edit->clear();
    // Still under m_checking, so that a box losing focus meanwhile does not have its emptied text
    // taken as an entry.
    m_statusMessage->clear();
    m_checking = false;
}

void CWorkstationIPSettings::getIp(int id)
{
    if (id == 0)
        useDhcp();
    else if (id == 1)
        useStatic();
}

void CWorkstationIPSettings::useDhcp()
{
    m_window->requestDhcp(this);
}

void CWorkstationIPSettings::useStatic()
{
    m_window->useStaticIp(this);
}

void CWorkstationIPSettings::clearPort()
{
    Simulation::CEngineLock lock;
    if (Port::CHostPort* port = firstPort())
        port->setIpAddress(CIpAddress(), CIpAddress());
}

// Takes both address and mask from the port whatever the flags say; the flags decide only which
// boxes are emptied. The result is false each time, so that a handler can end with "return
// refuse(...)". Handlers call it with m_checking set, so the focus change at the end starts no
// second check.
bool CWorkstationIPSettings::refuse(const QString& text, bool emptyAddress, bool emptyMask, QWidget* focus)
{
    clearPort();
    if (emptyAddress)
        m_ipAddressEdit->clear();
    if (emptyMask)
        m_subnetEdit->clear();
    showMessage(text, 1, nullptr);
    if (focus)
        focus->setFocus();
    return false;
}

// Returns false only when the entry was refused; killWindow() uses that to decide whether to go on
// to the mask.
bool CWorkstationIPSettings::ipChanged()
{
    if (m_checking)
        return true;
    const PcAddressEntry::CEntryGuard done(m_checking);
    // Declared after the guard and therefore destroyed before it: the other views are refreshed
    // while m_checking is still set. It runs on every return below, refusals included.
    const auto follow = qScopeGuard([this] { m_window->othersShowAddressing(this); });
    m_ipAddressEdit->markTaken();
    m_subnetEdit->markTaken();
    m_window->clearSimulationEvents();
    Port::CHostPort* port = firstPort();
    if (!port)
        return true;
    // An emptied address also takes away the mask, but only if the port had an address. Otherwise
    // a mask typed first stays in its box, waiting for the address.
    if (m_ipAddressEdit->text().trimmed().isEmpty()) {
        bool had = false;
        {
            Simulation::CEngineLock lock;
            had = port->getIpAddress().isValid();
            if (had)
                port->setIpAddress(CIpAddress(), CIpAddress());
        }
        if (had) {
            m_ipAddressEdit->clear();
            m_subnetEdit->clear();
        }
        return true;
    }
    QString mask = m_subnetEdit->text();
    QString refusal;
    {
        Simulation::CEngineLock lock;
        refusal = PcAddressEntry::checkAddress(m_ipAddressEdit->text(), mask, port);
    }
    if (mask != m_subnetEdit->text() && m_subnetEdit->text().trimmed().isEmpty())
        m_subnetEdit->setText(mask);
    if (!refusal.isEmpty()) {
        // The refusal is recognised by its translated text, so this literal must stay identical to
        // the one in checkAddress(), which translates in the same context. Text that is no address
        // leaves the mask box alone; any other refusal empties both boxes.
        const bool addressOnly = refusal == tr("Invalid IP address entered.");
        return refuse(refusal, true, !addressOnly, m_ipAddressEdit);
    }
    {
        Simulation::CEngineLock lock;
        port->setIpAddress(parsedInApp(m_ipAddressEdit->text()), parsedInApp(mask));
    }
    return true;
}

bool CWorkstationIPSettings::subnetChanged()
{
    if (m_checking)
        return true;
    const PcAddressEntry::CEntryGuard done(m_checking);
    const auto follow = qScopeGuard([this] { m_window->othersShowAddressing(this); });
    m_ipAddressEdit->markTaken();
    m_subnetEdit->markTaken();
    m_window->clearSimulationEvents();
    Port::CHostPort* port = firstPort();
    if (!port)
        return true;
    // Emptying the mask clears the address as well, provided the port had a valid mask.
    if (m_subnetEdit->text().trimmed().isEmpty()) {
        bool had = false;
        {
            Simulation::CEngineLock lock;
            had = port->getSubnetMask().isValidMask();
            if (had)
                port->setIpAddress(CIpAddress(), CIpAddress());
        }
        if (had) {
            m_ipAddressEdit->clear();
            m_subnetEdit->clear();
        }
        return true;
    }
    // Needs no engine lock, because checkMask() works on the two texts only.
    const QString refusal = PcAddressEntry::checkMask(m_subnetEdit->text(), m_ipAddressEdit->text());
    if (refusal == tr("Invalid subnet address entered."))
        return refuse(refusal, false, true, nullptr);
    if (refusal == tr("Invalid IP Address entered."))
        return refuse(refusal, true, false, m_ipAddressEdit);
    if (refusal == tr("Invalid subnet mask entered."))
        return refuse(refusal, false, false, m_subnetEdit);
    if (!refusal.isEmpty())
        return refuse(refusal, false, true, m_ipAddressEdit);
    {
        Simulation::CEngineLock lock;
        port->setIpAddress(parsedInApp(m_ipAddressEdit->text()), parsedInApp(m_subnetEdit->text()));
    }
    return true;
}

// Works on the device rather than a port, and does nothing for one that is not a CPc. Only the
// form of the address is checked, not whether it lies in the port's network. The window's global
// settings page, if there is one, has its gateway box kept in step by hand.
bool CWorkstationIPSettings::gatewayChanged()
{
    if (m_checking)
        return true;
    const PcAddressEntry::CEntryGuard done(m_checking);
    const auto follow = qScopeGuard([this] { m_window->othersShowAddressing(this); });
    m_gatewayEdit->markTaken();
    m_window->clearSimulationEvents();
    auto* pc = dynamic_cast<Device::CPc*>(m_window->getDevice());
    if (!pc)
        return true;
    CWorkstationGlobal* global = m_window->globalSettingsPage();
    const QString text = m_gatewayEdit->text().trimmed();
    if (text.isEmpty()) {
        bool had = false;
        {
            Simulation::CEngineLock lock;
            had = pc->getDefaultGateway().isValid();
            if (had)
                pc->setDefaultGateway(CIpAddress());
        }
        if (had) {
            m_gatewayEdit->clear();
            if (global)
                global->m_gatewayEdit->clear();
        }
        return true;
    }
    if (!CIpAddress::isValidAddress(text.toStdString())) {
        {
            // A refused gateway removes the earlier one too, so the engine agrees with the emptied
            // boxes.
            Simulation::CEngineLock lock;
            pc->setDefaultGateway(CIpAddress());
        }
        m_gatewayEdit->clear();
        if (global)
            global->m_gatewayEdit->clear();
        showMessage(tr("Invalid gateway entered."), 1, nullptr);
        return false;
    }
    {
        Simulation::CEngineLock lock;
        pc->setDefaultGateway(parsedInApp(text));
    }
    if (global)
        global->m_gatewayEdit->setText(m_gatewayEdit->text());
    return true;
}

// Follows the same pattern as gatewayChanged(), but the value belongs to the device's DNS client
// process; a device without one ignores the entry.
bool CWorkstationIPSettings::dnsChanged()
{
    if (m_checking)
        return true;
    const PcAddressEntry::CEntryGuard done(m_checking);
    const auto follow = qScopeGuard([this] { m_window->othersShowAddressing(this); });
    m_dnsServeredit->markTaken();
    m_window->clearSimulationEvents();
    auto* client = m_window->getDevice()->getProcess<Dns::CDnsClient>();
    const QString text = m_dnsServeredit->text().trimmed();
    if (!client)
        return true;
    CWorkstationGlobal* global = m_window->globalSettingsPage();
    // An emptied field takes the server away, as the gateway's does: an author can strip it from a network.
    if (text.isEmpty()) {
        bool had = false;
        {
            Simulation::CEngineLock lock;
            had = client->getServerAddress().isValid();
            if (had)
                client->setServerAddress(CIpAddress());
        }
        if (had && global)
            global->m_DNSServerEdit->clear();
        return true;
    }
    if (!CIpAddress::isValidAddress(text.toStdString())) {
        {
            // The lock covers just the engine write and ends before the boxes change and the
            // message is shown.
            Simulation::CEngineLock lock;
            client->setServerAddress(CIpAddress());
        }
        setFocus();
        m_dnsServeredit->clear();
        if (global)
            global->m_DNSServerEdit->clear();
        showMessage(tr("Invalid DNS entered."), 1, nullptr);
        return false;
    }
    {
        Simulation::CEngineLock lock;
        client->setServerAddress(parsedInApp(text));
    }
    if (global)
        global->m_DNSServerEdit->setText(m_dnsServeredit->text());
    return true;
}

// Takes over typed entries, then closes the panel whether or not they were accepted. m_checking is
// set after the checks because each CEntryGuard leaves it false, and it then stays set.
void CWorkstationIPSettings::killWindow()
{
    // Only what the user typed goes in: a box not touched may show what the PC had before the Config tab or
    // the prompt changed it.
    const bool addressTyped = m_ipAddressEdit->isUserEdit() || m_subnetEdit->isUserEdit();
    // The chain stops at the first refusal: a typed gateway that is refused skips the address, and
    // a refused address skips the mask. An untouched gateway counts as accepted.
    if ((!m_gatewayEdit->isUserEdit() || gatewayChanged()) && addressTyped && ipChanged())
        subnetChanged();
    // The panel goes now: no check of it may run while it is being taken apart.
    m_checking = true;
    m_window->closeApplication();
}

// --- Command Prompt --------------------------------------------------------------------------------------

CWorkstationCommandPromptBase::CWorkstationCommandPromptBase(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CWorkstationCommandPromptBase"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    paintBackgroundInApp(this);
    CWorkstationCommandPromptBaseLayout = namedInApp(new QVBoxLayout(this), "CWorkstationCommandPromptBaseLayout");
    CWorkstationCommandPromptBaseLayout->setContentsMargins(0, 0, 0, 0);
    CWorkstationCommandPromptBaseLayout->setSpacing(0);
    m_titleBar = new CDesktopTitleBar(this, QString());
    m_titleLabel = m_titleBar->m_titleLabel;
    m_titleLabel->setMinimumWidth(400);
    // Overrides the click-only focus set by the title bar, so here the title is also a Tab stop.
    m_titleLabel->setFocusPolicy(Qt::StrongFocus);
    m_closeButton = m_titleBar->m_closeButton;
    CWorkstationCommandPromptBaseLayout->addWidget(m_titleBar);
    // A plain box that CWorkstationCommandPrompt deletes and replaces with its console.
    m_cmdPromptEdit = namedInApp(new QTextEdit(this), "m_cmdPromptEdit");
    m_cmdPromptEdit->setMinimumHeight(250);
    CWorkstationCommandPromptBaseLayout->addWidget(m_cmdPromptEdit, 1);
    CWorkstationCommandPromptBase::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(435, 281)));
}

void CWorkstationCommandPromptBase::languageChange()
{
    setWindowTitle(tr("Command Prompt"));
    m_titleLabel->setText(tr("Command Prompt"));
    // The pointer can be null: the derived constructor clears it between deleting this box and
    // setting the console.
    if (m_cmdPromptEdit)
        m_cmdPromptEdit->setPlainText(tr("Workstation>"));
}

CWorkstationCommandPrompt::CWorkstationCommandPrompt(
    Device::CDevice* device, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : CWorkstationCommandPromptBase(parent, name, flags)
    , m_device(device)
{
    // Deleting the widget also takes it out of the layout, which leaves only the title bar at
    // index 0 and makes index 1 the console's place.
    delete m_cmdPromptEdit;
    m_cmdPromptEdit = nullptr;
    auto* lines = dynamic_cast<Device::CTerminalLineDevice*>(device);
    auto* line = lines ? dynamic_cast<CommandSet::CConsoleLine*>(lines->getLineAt(0)) : nullptr;
    m_console = new CCommandLine(line, this, "m_consoleText");
    m_console->setFrameShape(QFrame::WinPanel);
    m_console->setFrameShadow(QFrame::Plain);
    m_console->setLineWidth(0);
    // Without this, Undo could take back text that the console has already printed.
    m_console->setUndoRedoEnabled(false);
    m_console->setAutoFormatting(QTextEdit::AutoNone);
    m_console->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The console keeps its own fixed-pitch font and 80-column wrap, so that columns of output line up.
    QPalette palette = m_console->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    m_console->setPalette(palette);
    // The base class reaches the text box through this pointer, so it must point to the live
    // console and not to the deleted box.
    m_cmdPromptEdit = m_console;
    CWorkstationCommandPromptBaseLayout->insertWidget(1, m_console, 1);
    m_console->show();
    connect(m_closeButton, &QPushButton::clicked, this, &CWorkstationCommandPrompt::killWindow);
    m_console->setFocus();
}

void CWorkstationCommandPrompt::killWindow()
{
    // Inside a workstation window the window closes the panel as its running application; with any
    // other parent, or none, the widget closes itself.
    if (auto* window = qobject_cast<CWorkstationDialog*>(parentWidget()))
        window->closeApplication();
    else
        close();
}
