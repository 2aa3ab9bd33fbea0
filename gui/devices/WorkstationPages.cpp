/*
 * Builds the pages on which a PC's name, gateway, DNS server and port settings are shown, and
 * fills them from the simulated device. A page creates its widgets first and then calls its
 * refresh, which copies values into locals while holding the engine lock, lets the lock go, and
 * only then writes the widgets. The display name is the one value written back to the device here,
 * as the user types. The address fields just announce that they lost focus, and the button box
 * reports which button was clicked, leaving it to the listener to apply the change.
 */
#include "gui/devices/WorkstationPages.h"

#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/devices/Pc.h"
#include "gui/devices/PageFormParts.h"
#include "gui/devices/WindowEdits.h"
#include "gui/shell/AppWindow.h"
#include "gui/workspace/Workspace.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace {

// Returns the pointer it was given, so a widget can be created, named and stored in a single
// expression.
template <class T> T* namedOnPage(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The label's font is copied, changed and set again, because font() gives read-only access to the
// one in use.
QLabel* headingOnPage(QWidget* parent, const char* name)
{
    auto* label = namedOnPage(new QLabel(parent), name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(12);
    label->setFont(font);
    return label;
}

QString dottedOnPage(const CIpAddress& address, bool zeroAsEmpty)
{
    if (!address.isValid())
        return QString();
    const QString text = QString::fromStdString(address.toString());
    return zeroAsEmpty && text == QLatin1String("0.0.0.0") ? QString() : text;
}

// Null when there is no main window or it has no network file, so the caller has to test the
// result.
CNetwork* currentNetworkOnPage()
{
    CAppWindow* window = mainWindow();
    return window && window->getNetworkFile() ? window->getNetworkFile()->getNetwork() : nullptr;
}

} // namespace

CWorkstationLineEdit::CWorkstationLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent)
{
    setObjectName(QString::fromLatin1(name));
}

// The base class goes first, so the field has finished its own focus handling before a listener
// reads the text. Qt also sends this event when a popup opens or the window is deactivated, so
// listeners can be called with text that has not changed.
void CWorkstationLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit lostFocus();
}

// The button group is a child of the box and is deleted with it. Its idClicked signal is passed
// straight on as clicked(int), which hides the clicked(bool) of QGroupBox. Qt sends idClicked for
// clicks but not for setChecked(), so code that selects a button does not trigger the listeners.
CPcButtonGroup::CPcButtonGroup(QWidget* parent, const char* name, bool framed)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(name));
    setFlat(!framed);
    // The style rule selects by object name, so that group boxes placed inside this one keep their
    // own frame. The name in the rule must therefore equal the one set above.
    if (!framed)
        setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; margin: 0px; padding: 0px; }")
                          .arg(QLatin1String(name)));
    connect(m_group, &QButtonGroup::idClicked, this, &CPcButtonGroup::clicked);
}

void CPcButtonGroup::addButton(QAbstractButton* button)
{
    // The id is given explicitly because QButtonGroup would otherwise assign negative ones,
    // starting at -2. The first button gets 0 and the next 1.
    m_group->addButton(button, m_nextId++);
}

// Gives -1 while no button is checked.
int CPcButtonGroup::selectedId() const
{
    return m_group->checkedId();
}

// --- Global settings -------------------------------------------------------------------------------------

CWorkstationGlobalSettings::CWorkstationGlobalSettings(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    namespace pf = PageFormParts;
    pf::startPage(this, name, "CWorkstationGlobalSettings", true);
    CWorkstationGlobalSettingsLayout = pf::box<QVBoxLayout>("CWorkstationGlobalSettingsLayout", 5, 0, this);
    QVBoxLayout* top = CWorkstationGlobalSettingsLayout;
    layout20 = pf::box<QHBoxLayout>("layout20", 0, 6);
    layout20->addItem(pf::hspacer(44, 10));
    textLabel1_4 = pf::label(this, "textLabel1_4");
    pf::font(textLabel1_4, nullptr, 12);
    textLabel1_4->setMargin(0);
    layout20->addWidget(textLabel1_4);
    layout20->addItem(pf::hspacer(55, 9));
    top->addLayout(layout20);
    line5 = pf::line(this, "line5");
    top->addWidget(line5);
    layout11 = pf::box<QHBoxLayout>("layout11", 4, 6);
    m_deviceTypeLabel = pf::label(this, "m_deviceTypeLabel");
    m_deviceTypeLabel->setAlignment(Qt::AlignVCenter);
    layout11->addWidget(m_deviceTypeLabel);
    m_hostNameEdit = pf::named(new QLineEdit(this), "m_hostNameEdit");
    m_hostNameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_hostNameEdit->setMinimumSize(200, 20);
    layout11->addWidget(m_hostNameEdit);
    top->addLayout(layout11);
    line6 = pf::line(this, "line6");
    top->addWidget(line6);

    grpGatewayDns = new CPcButtonGroup(this, "grpGatewayDns", true);
    grpGatewayDns->setFocusPolicy(Qt::ClickFocus);
    auto* column = new QVBoxLayout(grpGatewayDns);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(6);
    auto* inner = new QVBoxLayout();
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    layout5 = pf::box<QVBoxLayout>("layout5", 0, 6);
    radioDHCP = pf::named(new QRadioButton(grpGatewayDns), "radioDHCP");
    radioDHCP->setFocusPolicy(Qt::StrongFocus);
    // The order of the two addButton calls fixes the ids: DHCP comes first and gets 0, static gets
    // 1. Swapping them would swap the meaning of the number that clicked() reports.
    grpGatewayDns->addButton(radioDHCP);
    layout5->addWidget(radioDHCP);
    radioStatic = pf::named(new QRadioButton(grpGatewayDns), "radioStatic");
    radioStatic->setFocusPolicy(Qt::StrongFocus);
    grpGatewayDns->addButton(radioStatic);
    layout5->addWidget(radioStatic);
    inner->addLayout(layout5);
    inner->addItem(pf::vspacer(41, 16));
    layout22 = pf::box<QGridLayout>("layout22", 0, 6);
    m_DNSServerEdit = new CWorkstationLineEdit(grpGatewayDns, "m_DNSServerEdit");
    m_DNSServerEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_DNSServerEdit->setMinimumSize(50, 20);
    // The DNS field is created before the gateway field but sits in the row below it, as the grid
    // position and not the order of creation decides the place.
    layout22->addWidget(m_DNSServerEdit, 1, 1);
    m_gatewayEdit = new CWorkstationLineEdit(grpGatewayDns, "m_gatewayEdit");
    m_gatewayEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_gatewayEdit->setMinimumSize(100, 20);
    layout22->addWidget(m_gatewayEdit, 0, 1);
    m_GatewayLabel = pf::label(grpGatewayDns, "m_GatewayLabel", QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_GatewayLabel->setMaximumSize(150, 32767);
    m_GatewayLabel->setAlignment(Qt::AlignVCenter);
    layout22->addWidget(m_GatewayLabel, 0, 0);
    m_DNSServerLabel = pf::label(grpGatewayDns, "m_DNSServerLabel");
    layout22->addWidget(m_DNSServerLabel, 1, 0);
    inner->addLayout(layout22);
    inner->addItem(pf::vspacer(20, 21));
    top->addWidget(grpGatewayDns);
    top->addItem(pf::vspacer(20, 51));

    // Every label, button and field used by languageChange() must exist by now. As this is a
    // constructor, the call reaches this class's version even if a derived class overrides it.
    languageChange();
    pf::finishPage(this, QSize(312, 411));
    // Without these calls Tab would follow the order of creation and visit the DNS field before
    // the gateway. Each call links one widget to the next, so the pairs have to be given from
    // first to last.
    setTabOrder(m_hostNameEdit, radioDHCP);
    setTabOrder(radioDHCP, radioStatic);
    setTabOrder(radioStatic, m_gatewayEdit);
    setTabOrder(m_gatewayEdit, m_DNSServerEdit);
}

// Besides setting the captions this empties the gateway and DNS fields, so after a later call they
// stay blank until refresh() fills them again. The name field keeps its text.
void CWorkstationGlobalSettings::languageChange()
{
    setWindowTitle(tr("PC Global Settings"));
    textLabel1_4->setText(tr("Global Settings"));
    m_deviceTypeLabel->setText(tr("Display Name"));
    grpGatewayDns->setTitle(tr("Gateway/DNS"));
    radioDHCP->setText(tr("DHCP"));
    radioStatic->setText(tr("Static"));
    m_DNSServerEdit->setText(QString());
    m_gatewayEdit->setText(QString());
    m_GatewayLabel->setText(tr("Gateway"));
    m_DNSServerLabel->setText(tr("DNS Server"));
}

// The device must not be null, since refresh() uses it at once. The name field is filled before
// textChanged is connected, and the event filter is what makes that field's events pass through
// eventFilter().
CWorkstationGlobal::CWorkstationGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CWorkstationGlobalSettings(parent, name)
    , m_device(device)
{
    refresh();
    connect(m_hostNameEdit, &QLineEdit::textChanged, this, &CWorkstationGlobal::hostNameChanged);
    m_hostNameEdit->installEventFilter(this);
}

bool CWorkstationGlobal::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only looks at the event. The base class result is returned unchanged, so the
    // click still reaches the name field.
    warnOfRenameInActivity(watched, event, m_hostNameEdit);
    return CWorkstationGlobalSettings::eventFilter(watched, event);
}

// Reads name, gateway and DNS server in one locked step, so the three belong to the same moment. A
// device that is not a CPc, or that runs no DNS client, leaves the matching address as it was
// default-constructed.
void CWorkstationGlobal::refresh()
{
    QString name;
    CIpAddress gateway;
    CIpAddress dns;
    {
        Simulation::CEngineLock lock;
        name = m_device->getName();
        if (auto* pc = dynamic_cast<Device::CPc*>(m_device))
            gateway = pc->getDefaultGateway();
        if (auto* client = m_device->getProcess<Dns::CDnsClient>())
            dns = client->getServerAddress();
    }
    {
        // Setting the text would otherwise emit textChanged and run hostNameChanged(), which would
        // clear the event list and rename the device to the name it already has.
        const QSignalBlocker quiet(m_hostNameEdit);
        m_hostNameEdit->setText(name);
    }
    m_gatewayEdit->setText(dottedOnPage(gateway, true));
    m_DNSServerEdit->setText(dottedOnPage(dns, false));
}

// Runs at each change of the text and not just at the end of typing: entering "PC1" in an empty
// field tries "P", then "PC", then "PC1" as the device's name.
void CWorkstationGlobal::hostNameChanged()
{
    const QString name = m_hostNameEdit->text().trimmed();
    // A field that is empty or holds only spaces leaves the device with its last accepted name,
    // and no signal is sent.
    if (m_hostNameEdit->text().isEmpty() || name.isEmpty())
        return;
    // This comes before the test for a duplicate, so the call is made even when the new name is
    // then refused.
    clearSimulationEventList();
    CNetwork* network = currentNetworkOnPage();
    bool taken = false;
    {
        // The lookup and the renaming share one lock, so no other holder of it can take the name
        // in between. Finding this device itself is no conflict: typing a space after "PC0" trims
        // back to "PC0", which is its own name. With no network open the name counts as free.
        Simulation::CEngineLock lock;
        Device::CDevice* other = network ? network->getDevice(name) : nullptr;
        taken = other && other != m_device;
        if (!taken)
            m_device->setName(name);
    }
    // Red text marks a name that another device holds. The colour is set on success too, since
    // otherwise the field would stay red after the conflict is gone.
    QPalette palette = m_hostNameEdit->palette();
    palette.setColor(QPalette::Text, taken ? QColor(255, 0, 0) : QColor(0, 0, 0));
    m_hostNameEdit->setPalette(palette);
    if (taken)
        return;
    // The label under the icon is updated only if the logical workspace is the one on display and
    // has an item for this device.
    if (CAppWindow* window = mainWindow())
        if (auto* logical = dynamic_cast<CLogicalWorkspace*>(window->currentWorkspace()))
            if (CComponentItem* item = logical->findComponentItem(m_device))
                item->updateLabels();
    // The title of the surrounding window follows the name. If the page is itself the top-level
    // window, window() returns the page, and its own title is kept.
    if (QWidget* top = window())
        if (top != this && top->isWindow())
            top->setWindowTitle(name);
    // Reached only after a successful renaming, so listeners can read the new name from the
    // device.
    emit nameChanged(m_device);
}

// --- Interface pages -------------------------------------------------------------------------------------

CPcInterfacePage::CPcInterfacePage(Port::CPort* port, QWidget* parent, const char* name)
    : QWidget(parent)
    , m_port(port)
{
    setObjectName(QString::fromLatin1(name));
    const int type = port->getType();
    const bool copper = type == Port::eCopperFastEthernet;
    auto* layout = new QVBoxLayout(this);
    m_widgetHeading = headingOnPage(this, "m_widgetHeading");
    layout->addWidget(m_widgetHeading);
    auto* status = new QHBoxLayout();
    m_portStatusLabel = namedOnPage(new QLabel(tr("Port Status"), this), "m_portStatusLabel");
    m_portStatusCheckBox = namedOnPage(new QCheckBox(tr("On"), this), "m_portStatusCheckBox");
    status->addWidget(m_portStatusLabel);
    status->addStretch();
    status->addWidget(m_portStatusCheckBox);
    layout->addLayout(status);

    // Radio buttons with the same parent exclude each other. Giving speed and duplex a group box
    // each keeps the two choices independent.
    m_bandwidthBox = namedOnPage(new QGroupBox(tr("Bandwidth"), this), "m_bandwidthBox");
    auto* speed = new QHBoxLayout(m_bandwidthBox);
    m_bandwidthCheckBox = namedOnPage(new QCheckBox(tr("Auto"), m_bandwidthBox), "m_bandwidthCheckBox");
    m_ethRadio = namedOnPage(new QRadioButton(tr("10 Mbps"), m_bandwidthBox), "m_ethRadio");
    m_fastEthRadio = namedOnPage(new QRadioButton(tr("100 Mbps"), m_bandwidthBox), "m_fastEthRadio");
    speed->addWidget(m_bandwidthCheckBox);
    speed->addWidget(m_ethRadio);
    speed->addWidget(m_fastEthRadio);
    layout->addWidget(m_bandwidthBox);
    m_duplexBox = namedOnPage(new QGroupBox(tr("Duplex"), this), "m_duplexBox");
    auto* duplex = new QHBoxLayout(m_duplexBox);
    m_duplexCheckBox = namedOnPage(new QCheckBox(tr("Auto"), m_duplexBox), "m_duplexCheckBox");
    m_fullDuplexRadio = namedOnPage(new QRadioButton(tr("Full Duplex"), m_duplexBox), "m_fullDuplexRadio");
    m_halfDuplexRadio = namedOnPage(new QRadioButton(tr("Half Duplex"), m_duplexBox), "m_halfDuplexRadio");
    duplex->addWidget(m_duplexCheckBox);
    duplex->addWidget(m_fullDuplexRadio);
    duplex->addWidget(m_halfDuplexRadio);
    layout->addWidget(m_duplexBox);
    // Both boxes are built for every type of port and merely hidden on other types, so
    // refreshSpeedAndDuplex() can set their controls without testing for null.
    m_bandwidthBox->setVisible(copper);
    m_duplexBox->setVisible(copper);

    auto* mac = new QHBoxLayout();
    m_macLabel = namedOnPage(new QLabel(tr("MAC Address"), this), "m_macLabel");
    m_macAddrEdit = new CWorkstationLineEdit(this, "m_macAddrEdit");
    mac->addWidget(m_macLabel);
    mac->addWidget(m_macAddrEdit, 1);
    layout->addLayout(mac);
    // The MAC row is also hidden and not left out, because refresh() writes the field whatever the
    // type is.
    m_macLabel->setVisible(type != Port::eModem);
    m_macAddrEdit->setVisible(type != Port::eModem);

    if (Port::isHostWirelessType(type)) {
        // The network's name and its security go to the wireless client's current profile.
        auto* grid = new QGridLayout();
        grid->addWidget(namedOnPage(new QLabel(tr("SSID"), this), "m_SSIDLabel"), 0, 0);
        m_SSIDEdit = new CWorkstationLineEdit(this, "m_SSIDEdit");
        grid->addWidget(m_SSIDEdit, 0, 1);
        // The two security buttons get a parent of their own, so they form one exclusive pair
        // within a single grid cell.
        auto* security = namedOnPage(new QWidget(this), "m_securityBox");
        auto* securityLine = new QHBoxLayout(security);
        securityLine->setContentsMargins(0, 0, 0, 0);
        radioDisabled = namedOnPage(new QRadioButton(tr("Disabled"), security), "radioDisabled");
        radioWEP = namedOnPage(new QRadioButton(tr("WEP"), security), "radioWEP");
        securityLine->addWidget(radioDisabled);
        securityLine->addWidget(radioWEP);
        securityLine->addStretch();
        grid->addWidget(namedOnPage(new QLabel(tr("Authentication"), this), "m_securityLabel"), 1, 0);
        grid->addWidget(security, 1, 1);
        grid->addWidget(namedOnPage(new QLabel(tr("WEP Key"), this), "m_KeyLabel"), 2, 0);
        m_KeyEdit = new CWorkstationLineEdit(this, "m_KeyEdit");
        grid->addWidget(m_KeyEdit, 2, 1);
        layout->addLayout(grid);
    }

    m_ipBox = namedOnPage(new QGroupBox(tr("IP Configuration"), this), "m_ipBox");
    auto* box = new QGridLayout(m_ipBox);
    // The explicit group gives the buttons fixed ids, 0 for DHCP and 1 for static, the same
    // numbering as in the global page's box.
    grpIPSettings = new QButtonGroup(m_ipBox);
    grpIPSettings->setObjectName(QStringLiteral("grpIPSettings"));
    radioDHCP = namedOnPage(new QRadioButton(tr("DHCP"), m_ipBox), "radioDHCP");
    radioStatic = namedOnPage(new QRadioButton(tr("Static"), m_ipBox), "radioStatic");
    grpIPSettings->addButton(radioDHCP, 0);
    grpIPSettings->addButton(radioStatic, 1);
    box->addWidget(radioDHCP, 0, 0);
    box->addWidget(radioStatic, 0, 1);
    m_ipAddrLabel = namedOnPage(new QLabel(tr("IP Address"), m_ipBox), "m_ipAddrLabel");
    m_ipAddrEdit = new CWorkstationLineEdit(m_ipBox, "m_ipAddrEdit");
    m_subnetLabel = namedOnPage(new QLabel(tr("Subnet Mask"), m_ipBox), "m_subnetLabel");
    m_subnetEdit = new CWorkstationLineEdit(m_ipBox, "m_subnetEdit");
    box->addWidget(m_ipAddrLabel, 1, 0);
    box->addWidget(m_ipAddrEdit, 1, 1);
    box->addWidget(m_subnetLabel, 2, 0);
    box->addWidget(m_subnetEdit, 2, 1);
    layout->addWidget(m_ipBox);
    layout->addStretch();
    // Must stay last, as it writes to widgets created above.
    refresh();
}

// Fills heading, status, MAC address, IP address and mask, then speed and duplex. It does not set
// the DHCP or static choice or the wireless fields. Signals are not blocked, so a slot connected
// to toggled or textChanged runs when a value here differs from the one shown.
void CPcInterfacePage::refresh()
{
    QString name;
    QString mac;
    bool on = false;
    CIpAddress address;
    CIpAddress mask;
    bool host = false;
    {
        Simulation::CEngineLock lock;
        name = QString::fromStdString(m_port->getName());
        mac = QString::fromStdString(m_port->getMacAddress().toString());
        on = m_port->getPower();
        // Only a host port has an address. For other ports host stays false and the whole IP box
        // is hidden below.
        if (auto* hostPort = dynamic_cast<Port::CHostPort*>(m_port)) {
            host = true;
            address = hostPort->getIpAddress();
            mask = hostPort->getSubnetMask();
        }
    }
    m_widgetHeading->setText(name);
    m_portStatusCheckBox->setChecked(on);
    m_macAddrEdit->setText(mac);
    m_ipBox->setVisible(host);
    m_ipAddrEdit->setText(address.isValid() ? QString::fromStdString(address.toString()) : QString());
    // The mask depends on the address being valid, so a port without an address shows both fields
    // empty.
    m_subnetEdit->setText(address.isValid() ? QString::fromStdString(mask.toString()) : QString());
    refreshSpeedAndDuplex();
}

void CPcInterfacePage::refreshSpeedAndDuplex()
{
    bool autoBandwidth = false;
    bool autoDuplex = false;
    bool full = false;
    std::uint32_t bandwidth = 0;
    {
        Simulation::CEngineLock lock;
        autoBandwidth = m_port->isAutoNegotiateBandwidth();
        autoDuplex = m_port->isAutoNegotiateDuplex();
        full = m_port->isFullDuplex();
        bandwidth = m_port->getBandwidth();
    }
    // The port's bandwidth is compared in kilobits per second: 10000 checks the 10 Mbps button,
    // and any other value, such as 100000, checks the 100 Mbps one.
    m_bandwidthCheckBox->setChecked(autoBandwidth);
    m_duplexCheckBox->setChecked(autoDuplex);
    (bandwidth == 10000 ? m_ethRadio : m_fastEthRadio)->setChecked(true);
    (full ? m_fullDuplexRadio : m_halfDuplexRadio)->setChecked(true);
    // While a value is negotiated its buttons are greyed but still show the current one. Speed and
    // duplex are treated separately, so one can be automatic and the other set by hand.
    m_ethRadio->setEnabled(!autoBandwidth);
    m_fastEthRadio->setEnabled(!autoBandwidth);
    m_fullDuplexRadio->setEnabled(!autoDuplex);
    m_halfDuplexRadio->setEnabled(!autoDuplex);
}
