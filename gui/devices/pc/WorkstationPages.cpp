/*
 * Builds the settings forms of a simulated PC in Qt code and fills them from the engine. One page
 * covers the display name, gateway and DNS server; three forms cover Fast Ethernet, wireless and
 * modem ports. Each form's constructor creates its widgets, lays them out, then calls
 * languageChange() for the texts, so a new form holds no port data. CPcInterfacePage then attaches
 * to a form as its child, looks up the controls by role and copies the port's state into them,
 * handing over to CHostPortPage where the form has one. Engine reads take the engine lock, and for
 * the forms built here it is released before widgets are touched.
 */
#include "gui/devices/pc/WorkstationPages.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Device.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Port.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/devices/Pc.h"
#include "gui/devices/frame/DisplayNameField.h"
#include "gui/devices/frame/PageFormParts.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/devices/pc/WorkstationAddressing.h"
#include "gui/forms/FormKit.h"

#include <QtGui/QFocusEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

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

    // The radios and both address edits are children of this group box rather than of the page, so
    // hiding or disabling the box takes them along.
    grpGatewayDns = new CButtonGroupBox(this, "grpGatewayDns", true);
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
    // These radios are built directly, not through groupRadio() as on the interface forms, so each
    // one has to be added to the group by hand.
    grpGatewayDns->addButton(radioDHCP);
    layout5->addWidget(radioDHCP);
    radioStatic = pf::named(new QRadioButton(grpGatewayDns), "radioStatic");
    radioStatic->setFocusPolicy(Qt::StrongFocus);
    grpGatewayDns->addButton(radioStatic);
    layout5->addWidget(radioStatic);
    inner->addLayout(layout5);
    inner->addItem(pf::vspacer(41, 16));
    // Labels go in column 0 and edits in column 1, with the gateway in row 0 and DNS in row 1. The
    // DNS edit is created first, so position comes from the row numbers here and not from creation
    // order.
    layout22 = pf::box<QGridLayout>("layout22", 0, 6);
    m_DNSServerEdit = new CLostFocusLineEdit(grpGatewayDns, "m_DNSServerEdit");
    m_DNSServerEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_DNSServerEdit->setMinimumSize(50, 20);
    layout22->addWidget(m_DNSServerEdit, 1, 1);
    m_gatewayEdit = new CLostFocusLineEdit(grpGatewayDns, "m_gatewayEdit");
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

    // This must follow the creation of the last widget, because languageChange() dereferences them
    // all. As a virtual call inside a constructor it runs this class's version, even while a
    // derived page is being built.
    languageChange();
    pf::finishPage(this, QSize(312, 411));
    // Qt's default tab order follows creation, which would reach DNS before the gateway. The chain
    // sets it to name, DHCP, Static, gateway, DNS; each call places its second widget right after
    // its first, so the calls must stay in this sequence.
    setTabOrder(m_hostNameEdit, radioDHCP);
    setTabOrder(radioDHCP, radioStatic);
    setTabOrder(radioStatic, m_gatewayEdit);
    setTabOrder(m_gatewayEdit, m_DNSServerEdit);
}

// Sets the visible texts, and also empties the gateway and DNS edits. Calling it on a filled page
// therefore wipes both addresses from view until CWorkstationGlobal::refresh() reads them again;
// the name edit keeps its text.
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

// Expects a non-null device that outlives the page, since refresh() dereferences the stored
// pointer on every call.
CWorkstationGlobal::CWorkstationGlobal(Device::CDevice* device, QWidget* parent, const char* name)
    : CWorkstationGlobalSettings(parent, name)
    , m_device(device)
{
    // The edit is filled before the name field is attached to it, so the field starts out with the
    // device's current name in place. refresh() must not use m_nameField, which is still unset at
    // this point.
    refresh();
    m_nameField = new CDisplayNameField(device, m_hostNameEdit, this);
    // A signal connected to a signal: the field's announcement leaves again as the page's own, so
    // listeners need to know only the page.
    connect(m_nameField, &CDisplayNameField::nameChanged, this, &CWorkstationGlobal::nameChanged);
}

// Reloads the name, gateway and DNS edits, overwriting whatever was typed there but not yet
// applied. The DHCP and Static radios are left as they are. The name and the addressing are read
// in two separate steps, so the engine may move on between them.
void CWorkstationGlobal::refresh()
{
    QString name;
    {
        // The lock covers just the copy of the name into a local; its scope ends before any widget
        // is changed.
        Simulation::CEngineLock lock;
        name = m_device->getName();
    }
    {
        // With signals blocked, putting the engine's name in the edit raises no textChanged, so a
        // reload is not taken for typing. The gateway and DNS edits below are set without such a
        // block.
        const QSignalBlocker quiet(m_hostNameEdit);
        m_hostNameEdit->setText(name);
    }
    const SShownAddressing shown = WorkstationAddressing::read(m_device, nullptr);
    m_gatewayEdit->setText(shown.gateway);
    m_DNSServerEdit->setText(shown.dns);
}

// Passes the event on to the name field, which exists only once the constructor has finished;
// nothing may call this slot earlier.
void CWorkstationGlobal::hostNameChanged()
{
    m_nameField->hostNameChanged();
}

// --- Interface pages -------------------------------------------------------------------------------------

namespace {

// A radio button that no group ties to another.
QRadioButton* loneRadio(QWidget* parent, const char* name)
{
    auto* radio = PageFormParts::named(new QRadioButton(parent), name);
    // Qt makes radio buttons with the same parent exclusive by default. The modem form has its
    // bandwidth and duplex radios both on the page and both checked, so without this, checking the
    // second would clear the first.
    radio->setAutoExclusive(false);
    return radio;
}

using FormKit::groupRadio;

// The focus policy is the caller's choice: StrongFocus lets the box be reached by Tab and by
// click, while the wireless form passes NoFocus, so its status box is skipped by both.
QCheckBox* fixedCheckBox(QWidget* parent, const char* name, Qt::FocusPolicy focus)
{
    auto* box = PageFormParts::named(new QCheckBox(parent), name);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setFocusPolicy(focus);
    return box;
}

// The inner layout of a group that arranges its buttons itself, in Qt's column layout of the given margins.
template <class Inner> Inner* groupInner(QGroupBox* group, int margin, int spacing)
{
    // The outer column belongs to the group, and the inner layout belongs to the column once
    // added, so callers fill the returned layout but must not delete it. Top alignment keeps the
    // rows together at the upper edge when the group is taller than its contents.
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    auto* inner = new Inner();
    inner->setAlignment(Qt::AlignTop);
    column->addLayout(inner);
    return inner;
}

// The height argument also selects the width. A negative value gives a minimum of 230 by 20; zero
// or more gives 150 wide and that height. So -1 yields 230x20, 20 yields 150x20, and 0 yields
// 150x0, where a zero height makes Qt's layouts fall back on the edit's own minimum size hint.
CLostFocusLineEdit* addressEdit(QWidget* parent, const char* name, int minimumHeight)
{
    auto* edit = new CLostFocusLineEdit(parent, name);
    PageFormParts::fixedSize(edit, 0, 0);
    // Set after fixedSize(), so this is the minimum that stands.
    edit->setMinimumSize(minimumHeight < 0 ? 230 : 150, minimumHeight < 0 ? 20 : minimumHeight);
    return edit;
}

// Plain text format makes Qt show the label's characters literally; the default setting would
// render anything that looks like markup as rich text.
QLabel* plainLabel(QWidget* parent, const char* name, QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    QLabel* label = PageFormParts::label(parent, name, h, v);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The address rows' labels, vertically centred; the mask label is never taller than 50.
QLabel* addressLabel(QWidget* parent, const char* name, bool mask)
{
    QLabel* label = mask ? PageFormParts::label(parent, name)
                         : PageFormParts::label(parent, name, QSizePolicy::Minimum, QSizePolicy::Maximum);
    // Only the mask label gets the height limit. The width bound of 32767 is far beyond any real
    // page, so in practice just the 50 pixel height has an effect.
    if (mask) {
        label->setMinimumSize(0, 0);
        label->setMaximumSize(32767, 50);
    }
    label->setAlignment(Qt::AlignVCenter);
    return label;
}

} // namespace

// Builds the Fast Ethernet form from top to bottom: heading, status, bandwidth, duplex, MAC
// address, IP configuration. Nothing here knows the port; the check marks, texts and greying come
// from CPcInterfacePage::refresh(). The controls are kept in public members so that code outside
// the form can reach them.
CPcFastEth::CPcFastEth(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    namespace pf = PageFormParts;
    using QSP = QSizePolicy;
    pf::startPage(this, name, "CPcFastEth", true);
    setSizePolicy(QSP::Preferred, QSP::Preferred);
    CPcFastEthLayout = pf::box<QVBoxLayout>("CPcFastEthLayout", 0, 0, this);
    QVBoxLayout* top = CPcFastEthLayout;
    m_widgetHeading = pf::heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    m_line1 = pf::line(this, "m_line1");
    top->addWidget(m_line1);
    m_portStatusLayout = pf::box<QHBoxLayout>("m_portStatusLayout", 0, 0);
    m_portStatusLabel = plainLabel(this, "m_portStatusLabel", QSP::Expanding, QSP::Maximum);
    m_portStatusLayout->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = fixedCheckBox(this, "m_portStatusCheckBox", Qt::StrongFocus);
    m_portStatusLayout->addWidget(m_portStatusCheckBox);
    top->addLayout(m_portStatusLayout);
    m_line2 = pf::line(this, "m_line2");
    top->addWidget(m_line2);
    m_bandwidthLayout = pf::box<QHBoxLayout>("m_bandwidthLayout", 0, 0);
    m_bandwidthLabel = plainLabel(this, "m_bandwidthLabel", QSP::Expanding, QSP::Maximum);
    m_bandwidthLayout->addWidget(m_bandwidthLabel);
    m_bandwidthCheckBox = fixedCheckBox(this, "m_bandwidthCheckBox", Qt::StrongFocus);
    m_bandwidthLayout->addWidget(m_bandwidthCheckBox);
    top->addLayout(m_bandwidthLayout);
    // Bandwidth and duplex each get their own group box, so picking a speed cannot clear the
    // duplex choice. The Auto check boxes stay outside the groups, on the page itself.
    m_bandwidthButtonGroup = new CButtonGroupBox(this, "m_bandwidthButtonGroup", false);
    m_bandwidthButtonGroup->setSizePolicy(QSP::MinimumExpanding, QSP::Fixed);
    auto* bandwidthInner = groupInner<QVBoxLayout>(m_bandwidthButtonGroup, 0, 0);
    m_bandwidthButtonGroupLayout_2 = pf::box<QHBoxLayout>("m_bandwidthButtonGroupLayout_2", 0, 0);
    m_ethRadio = groupRadio(m_bandwidthButtonGroup, "m_ethRadio");
    m_bandwidthButtonGroupLayout_2->addWidget(m_ethRadio);
    m_fastEthRadio = groupRadio(m_bandwidthButtonGroup, "m_fastEthRadio");
    m_bandwidthButtonGroupLayout_2->addWidget(m_fastEthRadio);
    bandwidthInner->addLayout(m_bandwidthButtonGroupLayout_2);
    top->addWidget(m_bandwidthButtonGroup);
    m_line3 = pf::line(this, "m_line3");
    top->addWidget(m_line3);
    m_duplexLayout = pf::box<QHBoxLayout>("m_duplexLayout", 0, 0);
    m_duplexLabel = plainLabel(this, "m_duplexLabel", QSP::Expanding, QSP::Preferred);
    m_duplexLabel->setFrameShape(QFrame::NoFrame);
    m_duplexLabel->setFrameShadow(QFrame::Plain);
    m_duplexLayout->addWidget(m_duplexLabel);
    m_duplexCheckBox = fixedCheckBox(this, "m_duplexCheckBox", Qt::StrongFocus);
    m_duplexLayout->addWidget(m_duplexCheckBox);
    top->addLayout(m_duplexLayout);
    m_duplexButtonGroup = new CButtonGroupBox(this, "m_duplexButtonGroup", false);
    m_duplexButtonGroup->setSizePolicy(QSP::Expanding, QSP::Fixed);
    auto* duplexInner = groupInner<QVBoxLayout>(m_duplexButtonGroup, 0, 0);
    m_duplexButtonGroupLayout_2 = pf::box<QHBoxLayout>("m_duplexButtonGroupLayout_2", 0, 0);
    m_fullDuplexRadio = groupRadio(m_duplexButtonGroup, "m_fullDuplexRadio");
    m_fullDuplexRadio->setSizePolicy(QSP::MinimumExpanding, QSP::Fixed);
    m_duplexButtonGroupLayout_2->addWidget(m_fullDuplexRadio);
    m_duplexButtonGroupLayout_2->addItem(pf::hspacer(5, 20, QSP::Minimum, QSP::Minimum));
    m_halfDuplexRadio = groupRadio(m_duplexButtonGroup, "m_halfDuplexRadio");
    m_halfDuplexRadio->setSizePolicy(QSP::MinimumExpanding, QSP::Fixed);
    m_duplexButtonGroupLayout_2->addWidget(m_halfDuplexRadio);
    duplexInner->addLayout(m_duplexButtonGroupLayout_2);
    top->addWidget(m_duplexButtonGroup);
    m_line4 = pf::line(this, "m_line4");
    m_line4->setSizePolicy(QSP::Minimum, QSP::Fixed);
    m_line4->setMinimumSize(0, 0);
    top->addWidget(m_line4);
    m_macLayout = pf::box<QHBoxLayout>("m_macLayout", 0, 0);
    m_macAddrLabel = pf::label(this, "m_macAddrLabel", QSP::Preferred, QSP::Fixed);
    m_macLayout->addWidget(m_macAddrLabel);
    // The -1 asks for the wide edit, 230 by 20, the same as the IP address edit further down.
    m_macAddrEdit = addressEdit(this, "m_macAddrEdit", -1);
    m_macLayout->addWidget(m_macAddrEdit);
    top->addLayout(m_macLayout);

    // The address labels and edits are parented to this box and not to the form.
    // CPcInterfacePage::refresh() depends on that: it shows or hides only direct children of the
    // form, so here it switches the box and the rows follow.
    grpIPSettings = new CButtonGroupBox(this, "grpIPSettings", true);
    grpIPSettings->setMinimumSize(300, 100);
    grpIPSettings->setFocusPolicy(Qt::ClickFocus);
    // The grid has four columns, with the content in 1 and 2 and spacers on the outside. Row 0
    // holds the radios in column 1 and one spacer across columns 2 and 3; row 1 holds the address
    // rows across columns 1 and 2; row 2 takes up spare height.
    auto* grid = groupInner<QGridLayout>(grpIPSettings, 0, 0);
    layout17 = pf::box<QGridLayout>("layout17", 0, 0);
    radioDHCP = groupRadio(grpIPSettings, "radioDHCP");
    layout17->addWidget(radioDHCP, 0, 0);
    radioStatic = groupRadio(grpIPSettings, "radioStatic");
    layout17->addWidget(radioStatic, 1, 0);
    grid->addLayout(layout17, 0, 1);
    grid->addItem(pf::hspacer(40, 20), 0, 0);
    grid->addItem(pf::hspacer(210, 20), 0, 2, 1, 2);
    // An inner grid of three columns. In row 0 the address label spans columns 0 and 1 and its
    // edit sits in column 2; in row 2 the mask label has column 0 and its edit spans 1 and 2. Both
    // edits thus end at the same right edge, with row 1 as the gap.
    layout31 = pf::box<QGridLayout>("layout31", 0, 0);
    m_subnetLabel = addressLabel(grpIPSettings, "m_subnetLabel", true);
    layout31->addWidget(m_subnetLabel, 2, 0);
    layout31->addItem(pf::vspacer(20, 16), 1, 2);
    m_ipAddrLabel = addressLabel(grpIPSettings, "m_ipAddrLabel", false);
    layout31->addWidget(m_ipAddrLabel, 0, 0, 1, 2);
    m_ipAddrEdit = addressEdit(grpIPSettings, "m_ipAddrEdit", -1);
    layout31->addWidget(m_ipAddrEdit, 0, 2);
    m_subnetEdit = addressEdit(grpIPSettings, "m_subnetEdit", 0);
    // addressEdit() with height 0 gives a minimum width of 150; this widens it to 230 to match the
    // address edit and leaves the height to the size hint.
    m_subnetEdit->setMinimumSize(230, 0);
    layout31->addWidget(m_subnetEdit, 2, 1, 1, 2);
    grid->addLayout(layout31, 1, 1, 1, 2);
    grid->addItem(pf::hspacer(40, 20), 1, 0);
    grid->addItem(pf::hspacer(50, 20), 1, 3);
    grid->addItem(pf::vspacer(20, 40), 2, 2);
    top->addWidget(grpIPSettings);
    top->addItem(pf::vspacer(20, 40));

    languageChange();
    pf::finishPage(this, QSize(411, 448));
    // Fixes the order MAC address, DHCP, Static, IP address, mask, whatever order the widgets are
    // created in.
    setTabOrder(m_macAddrEdit, radioDHCP);
    setTabOrder(radioDHCP, radioStatic);
    setTabOrder(radioStatic, m_ipAddrEdit);
    setTabOrder(m_ipAddrEdit, m_subnetEdit);
}

// Touches only captions, never the edits, so unlike the Global page it can run on a filled form
// without losing addresses. The bandwidth and duplex groups get empty titles because the labels
// above them already name the choice.
void CPcFastEth::languageChange()
{
    setWindowTitle(tr("PC Interface Config"));
    m_widgetHeading->setText(tr("Interface Slot/Port"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthCheckBox->setText(tr("Auto"));
    m_bandwidthButtonGroup->setTitle(QString());
    m_ethRadio->setText(tr("10 Mbps"));
    m_fastEthRadio->setText(tr("100 Mbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexCheckBox->setText(tr("Auto"));
    m_duplexButtonGroup->setTitle(QString());
    m_fullDuplexRadio->setText(tr("Full Duplex"));
    m_halfDuplexRadio->setText(tr("Half Duplex"));
    m_macAddrLabel->setText(tr("MAC Address"));
    grpIPSettings->setTitle(tr("IP Configuration"));
    radioDHCP->setText(tr("DHCP"));
    radioStatic->setText(tr("Static"));
    m_subnetLabel->setText(tr("Subnet Mask"));
    m_ipAddrLabel->setText(tr("IP Address"));
}

// Builds the wireless form. It has no duplex or Auto controls, so the speed and duplex part of
// CPcInterfacePage does nothing for it, and its three bandwidth radios serve as a display instead
// of a choice.
CWirelessIp::CWirelessIp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    namespace pf = PageFormParts;
    using QSP = QSizePolicy;
    pf::startPage(this, name, "CWirelessIp", true);
    CWirelessIpLayout = pf::box<QVBoxLayout>("CWirelessIpLayout", 11, 0, this);
    QVBoxLayout* top = CWirelessIpLayout;
    m_widgetHeading = pf::heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    line4 = pf::line(this, "line4");
    top->addWidget(line4);
    layout2 = pf::box<QHBoxLayout>("layout2", 0, 6);
    m_portStatusLabel = plainLabel(this, "m_portStatusLabel", QSP::Minimum, QSP::Maximum);
    layout2->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = fixedCheckBox(this, "m_portStatusCheckBox", Qt::NoFocus);
    layout2->addWidget(m_portStatusCheckBox);
    top->addLayout(layout2);
    top->addItem(pf::vspacer(20, 16));
    layout9 = pf::box<QGridLayout>("layout9", 0, 6);
    // The radios are disabled because they only report the card's speed. They are also not
    // exclusive, so checking one leaves the other two as they were; whoever sets the display must
    // take care that no more than one is checked.
    const auto bandwidthRadio = [this](const char* name) {
        QRadioButton* radio = loneRadio(this, name);
        radio->setEnabled(false);
        radio->setSizePolicy(QSP::Fixed, QSP::Fixed);
        radio->setFocusPolicy(Qt::StrongFocus);
        return radio;
    };
    // Created in the order 11, 270, 54 but placed in columns 1, 3 and 2, so the row reads 11, 54,
    // 270 from left to right.
    m_bandwidthRadio11 = bandwidthRadio("m_bandwidthRadio11");
    layout9->addWidget(m_bandwidthRadio11, 0, 1);
    m_bandwidthLabel = plainLabel(this, "m_bandwidthLabel", QSP::Minimum, QSP::Maximum);
    layout9->addWidget(m_bandwidthLabel, 0, 0);
    m_bandwidthRadio270 = bandwidthRadio("m_bandwidthRadio270");
    layout9->addWidget(m_bandwidthRadio270, 0, 3);
    m_bandwidthRadio54 = bandwidthRadio("m_bandwidthRadio54");
    layout9->addWidget(m_bandwidthRadio54, 0, 2);
    top->addLayout(layout9);
    top->addItem(pf::vspacer(20, 16));
    layout97 = pf::box<QHBoxLayout>("layout97", 0, 6);
    m_macAddrLabel = pf::label(this, "m_macAddrLabel", QSP::Minimum, QSP::Maximum);
    layout97->addWidget(m_macAddrLabel);
    layout97->addItem(pf::hspacer(37, 11));
    m_macAddrEdit = addressEdit(this, "m_macAddrEdit", 0);
    layout97->addWidget(m_macAddrEdit);
    top->addLayout(layout97);
    top->addItem(pf::vspacer(20, 20));
    m_networkLayout = pf::box<QHBoxLayout>("m_networkLayout", 0, 6);
    m_SSIDLabel = pf::label(this, "m_SSIDLabel");
    m_networkLayout->addWidget(m_SSIDLabel);
    m_SSIDEdit = addressEdit(this, "m_SSIDEdit", 20);
    pf::background(m_SSIDEdit, QColor(255, 255, 255));
    m_networkLayout->addWidget(m_SSIDEdit);
    top->addLayout(m_networkLayout);
    top->addItem(pf::vspacer(20, 16));

    // The security choice and the IP configuration have separate groups, so Disabled or WEP can be
    // combined freely with DHCP or Static.
    buttonGroup1 = new CButtonGroupBox(this, "buttonGroup1", true);
    buttonGroup1->setFocusPolicy(Qt::ClickFocus);
    auto* security = groupInner<QVBoxLayout>(buttonGroup1, 11, 6);
    radioDisabled = groupRadio(buttonGroup1, "radioDisabled");
    security->addWidget(radioDisabled);
    radioWEP = groupRadio(buttonGroup1, "radioWEP");
    security->addWidget(radioWEP);
    layout15 = pf::box<QHBoxLayout>("layout15", 0, 6);
    // The fixed 14 pixel spacer indents the key row under the WEP radio it belongs to.
    layout15->addItem(pf::hspacer(14, 11, QSP::Fixed, QSP::Minimum));
    m_KeyLabel = pf::label(buttonGroup1, "m_KeyLabel");
    layout15->addWidget(m_KeyLabel);
    m_KeyEdit = addressEdit(buttonGroup1, "m_KeyEdit", 20);
    pf::background(m_KeyEdit, QColor(255, 255, 255));
    layout15->addWidget(m_KeyEdit);
    security->addLayout(layout15);
    top->addWidget(buttonGroup1);
    top->addItem(pf::vspacer(20, 16));

    // As on the Fast Ethernet form, the address rows are children of this box, so hiding the box
    // is enough to hide them.
    grpIPSettings = new CButtonGroupBox(this, "grpIPSettings", true);
    grpIPSettings->setMinimumSize(300, 100);
    grpIPSettings->setFocusPolicy(Qt::ClickFocus);
    auto* inner = groupInner<QVBoxLayout>(grpIPSettings, 11, 6);
    layout17 = pf::box<QGridLayout>("layout17", 0, 6);
    radioDHCP = groupRadio(grpIPSettings, "radioDHCP");
    layout17->addWidget(radioDHCP, 0, 0);
    radioStatic = groupRadio(grpIPSettings, "radioStatic");
    layout17->addWidget(radioStatic, 1, 0);
    inner->addLayout(layout17);
    layout98 = pf::box<QHBoxLayout>("layout98", 0, 6);
    m_ipAddrLabel = addressLabel(grpIPSettings, "m_ipAddrLabel", false);
    layout98->addWidget(m_ipAddrLabel);
    layout98->addItem(pf::hspacer(37, 11));
    m_ipAddrEdit = addressEdit(grpIPSettings, "m_ipAddrEdit", 0);
    layout98->addWidget(m_ipAddrEdit);
    inner->addLayout(layout98);
    layout99_2 = pf::box<QHBoxLayout>("layout99_2", 0, 6);
    m_subnetLabel = addressLabel(grpIPSettings, "m_subnetLabel", true);
    layout99_2->addWidget(m_subnetLabel);
    layout99_2->addItem(pf::hspacer(37, 11));
    m_subnetEdit = addressEdit(grpIPSettings, "m_subnetEdit", 0);
    layout99_2->addWidget(m_subnetEdit);
    inner->addLayout(layout99_2);
    inner->addItem(pf::vspacer(20, 16));
    top->addWidget(grpIPSettings);
    top->addItem(pf::vspacer(20, 16));

    languageChange();
    pf::finishPage(this, QSize(548, 488));
}

// The three speeds are fixed captions. Which radio is checked depends on the port's type, decided
// in CPcInterfacePage::refresh(), so a new caption here needs a matching change there.
void CWirelessIp::languageChange()
{
    setWindowTitle(tr("Wireless Config"));
    m_widgetHeading->setText(tr("Wireless"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthRadio11->setText(tr("11 Mbps"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthRadio270->setText(tr("270 Mbps"));
    m_bandwidthRadio54->setText(tr("54 Mbps"));
    m_macAddrLabel->setText(tr("MAC Address"));
    m_SSIDLabel->setText(tr("SSID"));
    buttonGroup1->setTitle(tr("Security Mode"));
    radioDisabled->setText(tr("Disabled"));
    radioWEP->setText(tr("WEP"));
    m_KeyLabel->setText(tr("Key"));
    grpIPSettings->setTitle(tr("IP Configuration"));
    radioDHCP->setText(tr("DHCP"));
    radioStatic->setText(tr("Static"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}

// Builds the modem form, the simplest of the three: no MAC address, no DHCP or Static choice and
// no group box. Code that serves all the forms has to allow for those controls being absent.
CPotsIp::CPotsIp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    namespace pf = PageFormParts;
    using QSP = QSizePolicy;
    pf::startPage(this, name, "CPotsIp", true);
    CPotsIpLayout = pf::box<QVBoxLayout>("CPotsIpLayout", 11, 0, this);
    QVBoxLayout* top = CPotsIpLayout;
    m_widgetHeading = pf::heading(this, "m_widgetHeading");
    top->addWidget(m_widgetHeading);
    line4 = pf::line(this, "line4");
    top->addWidget(line4);
    layout2 = pf::box<QHBoxLayout>("layout2", 0, 6);
    m_portStatusLabel = plainLabel(this, "m_portStatusLabel", QSP::Minimum, QSP::Maximum);
    layout2->addWidget(m_portStatusLabel);
    m_portStatusCheckBox = fixedCheckBox(this, "m_portStatusCheckBox", Qt::StrongFocus);
    layout2->addWidget(m_portStatusCheckBox);
    top->addLayout(layout2);
    line3 = pf::line(this, "line3");
    top->addWidget(line3);
    layout99 = pf::box<QHBoxLayout>("layout99", 0, 6);
    m_bandwidthLabel = plainLabel(this, "m_bandwidthLabel", QSP::Minimum, QSP::Maximum);
    layout99->addWidget(m_bandwidthLabel);
    // This radio and the duplex one start out disabled and unchecked; the first
    // CPcInterfacePage::refresh() checks and enables both.
    m_bandwidthRadio = loneRadio(this, "m_bandwidthRadio");
    m_bandwidthRadio->setEnabled(false);
    m_bandwidthRadio->setSizePolicy(QSP::Fixed, QSP::Fixed);
    layout99->addWidget(m_bandwidthRadio);
    top->addLayout(layout99);
    line2 = pf::line(this, "line2");
    top->addWidget(line2);
    layout100 = pf::box<QHBoxLayout>("layout100", 0, 6);
    m_duplexLabel = plainLabel(this, "m_duplexLabel", QSP::Preferred, QSP::Preferred);
    layout100->addWidget(m_duplexLabel);
    m_duplexRadio = loneRadio(this, "m_duplexRadio");
    m_duplexRadio->setEnabled(false);
    m_duplexRadio->setSizePolicy(QSP::Fixed, QSP::Fixed);
    pf::foreground(m_duplexRadio, QColor(0, 0, 0));
    layout100->addWidget(m_duplexRadio);
    top->addLayout(layout100);
    line2_2 = pf::line(this, "line2_2");
    top->addWidget(line2_2);
    layout98 = pf::box<QHBoxLayout>("layout98", 0, 6);
    // With no group box on this form, the address and mask widgets are direct children of the
    // page. That is what lets CPcInterfacePage::refresh() show or hide each of them individually.
    m_ipAddrLabel = addressLabel(this, "m_ipAddrLabel", false);
    layout98->addWidget(m_ipAddrLabel);
    layout98->addItem(pf::hspacer(37, 11));
    m_ipAddrEdit = addressEdit(this, "m_ipAddrEdit", 0);
    layout98->addWidget(m_ipAddrEdit);
    top->addLayout(layout98);
    layout99_2 = pf::box<QHBoxLayout>("layout99_2", 0, 6);
    m_subnetLabel = addressLabel(this, "m_subnetLabel", true);
    layout99_2->addWidget(m_subnetLabel);
    layout99_2->addItem(pf::hspacer(37, 11));
    m_subnetEdit = addressEdit(this, "m_subnetEdit", 0);
    layout99_2->addWidget(m_subnetEdit);
    top->addLayout(layout99_2);

    languageChange();
    pf::finishPage(this, QSize(486, 387));
}

// The 56 Kbps and Full Duplex captions are constants of the form and are not read from the port.
void CPotsIp::languageChange()
{
    setWindowTitle(tr("Modem Config"));
    m_widgetHeading->setText(tr("Modem"));
    m_portStatusLabel->setText(tr("Port Status"));
    m_portStatusCheckBox->setText(tr("On"));
    m_bandwidthLabel->setText(tr("Bandwidth"));
    m_bandwidthRadio->setText(tr("56 Kbps"));
    m_duplexLabel->setText(tr("Duplex"));
    m_duplexRadio->setText(tr("Full Duplex"));
    m_ipAddrLabel->setText(tr("IP Address"));
    m_subnetLabel->setText(tr("Subnet Mask"));
}

// --- What the window keeps of the shown page ----------------------------------------------------------------

CPcInterfacePage::CPcInterfacePage(QWidget* form, Port::CPort* port)
    : QObject(form)
    , m_form(form)
    , m_port(port)
{
    // Being a child of the form, the binding is deleted with it and can be found again through
    // of(). The lookup goes by type, not by this name.
    setObjectName(QStringLiteral("pcInterfacePage"));
    // The role pointers must be found before refresh(), which uses several of them without a null
    // check.
    findIn(form);
    refresh();
}

// Looks only at direct children, so a binding that belongs to a page nested deeper inside the
// given object is not returned by mistake. A null form gives null.
CPcInterfacePage* CPcInterfacePage::of(QObject* form)
{
    return form ? form->findChild<CPcInterfacePage*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Copies the port's whole state into the form, replacing unapplied input. The port must still
// exist, as it is dereferenced without a check. Signals are not blocked: a changed check box emits
// toggled and a changed edit emits textChanged, though neither clicked nor editingFinished is
// raised.
void CPcInterfacePage::refresh()
{
    // A form with a CHostPortPage is filled by that object and the function returns before any
    // role pointer is used. The lock is held throughout, since fill() is handed the port itself
    // and not copied values.
    if (CHostPortPage* shared = CHostPortPage::of(m_form)) {
        Simulation::CEngineLock lock;
        shared->fill(m_port, nullptr);
        return;
    }
    QString name;
    QString mac;
    bool on = false;
    CIpAddress address;
    CIpAddress mask;
    bool host = false;
    int type = 0;
    {
        // All values are copied in one locked block, so they belong to the same moment. The
        // widgets are updated after it ends, and their signals then run without this lock held.
        Simulation::CEngineLock lock;
        name = QString::fromStdString(m_port->getName());
        mac = QString::fromStdString(m_port->getMacAddress().toString());
        on = m_port->getPower();
        type = m_port->getType();
        // The cast tells whether the port can hold an address. If not, address and mask keep their
        // default values and host stays false, which hides the address rows below.
        if (auto* hostPort = dynamic_cast<Port::CHostPort*>(m_port)) {
            host = true;
            address = hostPort->getIpAddress();
            mask = hostPort->getSubnetMask();
        }
    }
    // The heading, status box and both address edits are taken as present on every form that gets
    // this far; the MAC edit is tested because the modem form has none.
    m_widgetHeading->setText(name);
    m_portStatusCheckBox->setChecked(on);
    if (m_macAddrEdit)
        m_macAddrEdit->setText(mac);
    // A port that holds no address shows no address rows.
    for (QWidget* row : std::initializer_list<QWidget*>{ grpIPSettings, m_ipAddrLabel, m_ipAddrEdit, m_subnetLabel,
             m_subnetEdit })
        if (row && row->parentWidget() == m_form)
            row->setVisible(host);
    // The mask follows the address: when the address has no text to show, the mask edit is emptied
    // too, even if the port holds a mask.
    const QString addressText = WorkstationAddressing::shown(address);
    m_ipAddrEdit->setText(addressText);
    m_subnetEdit->setText(addressText.isEmpty() ? QString() : WorkstationAddressing::shown(mask));
    // Type eHostWirelessN selects 270 Mbps, eHostWirelessG 54 Mbps, and every other type falls
    // through to 11 Mbps. Nothing unchecks the other two radios, so the display relies on the port
    // keeping its type for as long as the page is bound to it.
    if (auto* wireless = qobject_cast<CWirelessIp*>(m_form)) {
        // The card's own speed, shown only.
        QRadioButton* speed = type == Port::eHostWirelessN ? wireless->m_bandwidthRadio270
            : type == Port::eHostWirelessG                 ? wireless->m_bandwidthRadio54
                                                           : wireless->m_bandwidthRadio11;
        speed->setChecked(true);
    } else if (auto* modem = qobject_cast<CPotsIp*>(m_form)) {
        // As on the server's modem page: checked, and clickable to no effect.
        for (QRadioButton* fixed : { modem->m_bandwidthRadio, modem->m_duplexRadio }) {
            // Both can be checked at once only because loneRadio() turned off Qt's automatic
            // exclusivity.
            fixed->setChecked(true);
            fixed->setEnabled(true);
        }
    }
    // Called with no lock held, since it takes the engine lock itself. On the wireless and modem
    // forms it returns without doing anything.
    refreshSpeedAndDuplex();
}

// Can also be called alone to update just these controls, leaving text being typed in the address
// edits untouched.
void CPcInterfacePage::refreshSpeedAndDuplex()
{
    if (CHostPortPage* shared = CHostPortPage::of(m_form)) {
        Simulation::CEngineLock lock;
        shared->fillSpeedAndDuplex(m_port);
        return;
    }
    // One radio of each pair is tested on behalf of both: a form that has the 10 Mbps radio must
    // also have the 100 Mbps one, and likewise for full and half duplex, because the partners are
    // used below unchecked.
    if (!m_bandwidthCheckBox || !m_duplexCheckBox || !m_ethRadio || !m_fullDuplexRadio)
        return;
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
    m_bandwidthCheckBox->setChecked(autoBandwidth);
    // The radios are set even while negotiation is on, so they show the port's present values in
    // grey. A bandwidth of 10000, in kilobits per second, checks the 10 Mbps radio; any other
    // value, such as 100000, checks 100 Mbps. Only the matching radio is checked, and clearing its
    // partner is left to the group.
    m_duplexCheckBox->setChecked(autoDuplex);
    (bandwidth == 10000 ? m_ethRadio : m_fastEthRadio)->setChecked(true);
    (full ? m_fullDuplexRadio : m_halfDuplexRadio)->setChecked(true);
    // Each Auto setting greys only its own pair: with bandwidth negotiated and duplex fixed, the
    // speeds are locked while full and half duplex can still be picked.
    m_ethRadio->setEnabled(!autoBandwidth);
    m_fastEthRadio->setEnabled(!autoBandwidth);
    m_fullDuplexRadio->setEnabled(!autoDuplex);
    m_halfDuplexRadio->setEnabled(!autoDuplex);
}
