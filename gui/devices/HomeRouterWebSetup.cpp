/*
 * Builds the setup page of a simulated home router, fills it from the device and writes the user's
 * edits back. The base form creates the widgets at fixed positions with default texts; the derived
 * page adds the device, the checks and the saving. refresh() copies device state into the boxes,
 * focus-loss handlers check single octets and then whole addresses, and saveChanges() repeats the
 * address checks before it applies the settings under the engine lock. The connection type chosen
 * in the combo box is kept in m_isDhcp, which decides whether the static Internet fields are
 * shown, checked and saved. Device pointers are looked up by port or process name when needed, and
 * a null result means that part of the page is skipped.
 */
#include "gui/devices/HomeRouterWebSetup.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/HomeRouterWebLook.h"
#include "gui/devices/PortPages.h"
#include "gui/shell/GuiSeam.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QSignalMapper>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextBrowser>

#include <algorithm>

namespace {
// Off below warnings unless QT_LOGGING_RULES turns it on.
Q_LOGGING_CATEGORY(lcWebSetup, "cx.gui.devices.web", QtWarningMsg)
} // namespace


namespace {

// The block colour is both the background of frameDHCP and the colour handed to the labels inside
// it, so the two have to change together or the labels stand out as patches.
const QColor kSetupButtonColour(66, 73, 140);
const QColor kSetupCaptionColour(231, 231, 230);
const QColor kSetupBlockColour(255, 255, 251);

// The LAN masks on offer run from /24 to /30. None is shorter than /24, which is what lets
// saveChanges() treat the pool start as a last octet. The spelling must match what setupDotted()
// yields, because refresh() finds the current mask by comparing texts.
const char* const kSetupMasks[] = { "255.255.255.0", "255.255.255.128", "255.255.255.192", "255.255.255.224",
    "255.255.255.240", "255.255.255.248", "255.255.255.252" };

// Does no checking of its own: the caller has to test the result with isValid(), isValidHost() or
// isValidMask() before relying on it.
CIpAddress setupParsed(const QString& text)
{
    return CIpAddress(text.toStdString());
}

QString setupDotted(const CIpAddress& address)
{
    return QString::fromStdString(address.toString());
}

// The number a box holds; 0 for a text that is no number, as the page has always read it.
unsigned setupNumber(const QString& text)
{
    // toUInt() also fails on a minus sign or an overflow, so "-5" and "" both come out as 0.
    // Callers that need a positive number can therefore refuse all of these with a single test for
    // less than 1.
    bool ok = false;
    const unsigned number = text.toUInt(&ok);
    return ok ? number : 0;
}

// An empty text passes, since the loop finds nothing to object to. validateIPOctet() relies on
// that to let the user leave a box blank for the moment.
bool setupDigitsOnly(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Splits the dotted text and spreads it over the four boxes. QStringList::value() returns an empty
// string for a missing part, so a text with fewer than four parts blanks the remaining boxes
// instead of reading past the list.
void setupFillGroup(const CBaseSetup::Group& group, const CIpAddress& address)
{
    const QStringList octets = setupDotted(address).split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        group[static_cast<std::size_t>(i)]->setText(octets.value(i));
}

// Falls back to the current network when there is no device or the device belongs to none. The
// result can still be null, so the caller tests it.
CNetwork* setupNetworkOf(Device::CDevice* device)
{
    CNetwork* network = device ? device->getNetwork() : nullptr;
    return network ? network : CNetwork::currentNetwork();
}

// A dynamic_cast of a null pointer gives null, so a missing device, a device that is no router and
// a router with another kind of server process all end in the same null result.
Dhcp::CDhcpServerProcess* setupDhcpServerOf(Device::CDevice* device)
{
    auto* router = dynamic_cast<Device::CRouter*>(device);
    return router ? dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess()) : nullptr;
}

// Looks the pool up by its fixed name each time rather than keeping a pointer. Null means either
// no DHCP server or no pool of that name; callers then leave the pool fields alone.
Dhcp::CDhcpPool* setupPoolOf(Device::CDevice* device)
{
    Dhcp::CDhcpServerProcess* server = setupDhcpServerOf(device);
    return server ? server->findPool(Device::CWirelessRouter::kPoolName) : nullptr;
}

} // namespace

// --- The form --------------------------------------------------------------------------------------------

CBaseSetup::Group CBaseSetup::makeGroup(
    QWidget* parent, const char* stem, const std::array<int, 4>& xs, int y, const char* fourth)
{
    // Box names are the stem plus one of these endings, for example m_editStaticIPOne to
    // m_editStaticIPFour. A non-null fourth argument replaces the whole name of the last box, not
    // just its ending.
    static const char* const endings[] = { "One", "Two", "Three", "Four" };
    Group group {};
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = i == 3 && fourth ? QByteArray(fourth) : QByteArray(stem) + endings[i];
        group[static_cast<std::size_t>(i)] = ZanTrixLook::edit(parent, name.constData(), QRect(xs[static_cast<std::size_t>(i)], y, 40, 21), 3);
    }
    // Three dots go between four boxes. With boxes 40 wide and starting 50 apart, a dot 5 wide at
    // x + 40 fills half of the gap: for a box at 160 the dot covers 200 to 205 and the next box
    // starts at 210.
    for (int i = 0; i < 3; ++i) {
        QLabel* dot = ZanTrixLook::label(parent, "textLabelDot", QRect(xs[static_cast<std::size_t>(i)] + 40, y, 5, 21),
            parent == frameDHCP ? kSetupBlockColour : QColor(255, 255, 254));
        dot->setText(QStringLiteral("."));
    }
    return group;
}

// Creates every widget first, then sets texts, signals and tab order, since those steps
// dereference the widget pointers. Creation order matters too: among sibling widgets the later one
// is drawn on top.
CBaseSetup::CBaseSetup(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(QString::fromLatin1(name ? name : "CBaseSetup"));
    setMinimumSize(600, 960);
    const ZanTrixLook::SPanels panels = ZanTrixLook::threePanels(this, { 132, 132, 370, 495, 90, 90, 900 });
    m_leftPanel = panels.left;
    m_middlePanel = panels.middle;
    m_rightPanel = panels.right;

    textLabel4 = ZanTrixLook::strip(m_leftPanel, "textLabel4", QRect(0, 920, 140, 40), Qt::black);
    label1_2_3 = ZanTrixLook::heading(m_leftPanel, "label1_2_3", QRect(0, 0, 132, 31));
    label1_2 = ZanTrixLook::heading(m_leftPanel, "label1_2", QRect(0, 200, 132, 31));
    label2 = ZanTrixLook::label(m_leftPanel, "label2", QRect(10, 90, 120, 80), kSetupCaptionColour);
    textLabel1 = ZanTrixLook::label(m_leftPanel, "textLabel1", QRect(10, 40, 120, 40), kSetupCaptionColour);
    label2_2 = ZanTrixLook::label(m_leftPanel, "label2_2", QRect(40, 240, 90, 30), kSetupCaptionColour);
    textLabel2 = ZanTrixLook::label(m_leftPanel, "textLabel2", QRect(30, 310, 100, 40), kSetupCaptionColour);

    QWidget* middle = m_middlePanel;
    line3_2_2_2 = ZanTrixLook::line(middle, "line3_2_2_2", QRect(10, 660, 350, 21));
    textLabel5 = ZanTrixLook::strip(middle, "textLabel5", QRect(0, 920, 410, 40), QColor(102, 102, 204));
    // makeGroup() compares its parent with frameDHCP to pick the dot colour, so the pointer needs
    // a definite value before the first group is made. Null differs from the middle panel, which
    // gives these rows the panel's colour.
    frameDHCP = nullptr;
    const std::array<int, 4> xs { 160, 210, 260, 310 };
    m_editStaticIP = makeGroup(middle, "m_editStaticIP", xs, 70);
    m_editStaticMask = makeGroup(middle, "m_editStaticMask", xs, 100);
    m_editGateway = makeGroup(middle, "m_editGateway", xs, 130);
    m_editDNS1 = makeGroup(middle, "m_editDNS1", xs, 160);
    m_editDNS2 = makeGroup(middle, "m_editDNS2", xs, 190);
    m_editDNS3 = makeGroup(middle, "m_editDNS3", xs, 220);
    comboConnectionType = new QComboBox(middle);
    comboConnectionType->setObjectName(QStringLiteral("comboConnectionType"));
    comboConnectionType->setGeometry(10, 30, 240, 21);
    comboConnectionType->setEditable(false);
    btnSave = ZanTrixLook::webButton(middle, "btnSave", QRect(110, 930, 110, 21), kSetupButtonColour);
    btnCancel = ZanTrixLook::webButton(middle, "btnCancel", QRect(230, 930, 120, 21), kSetupButtonColour);
    labelStaticMask = ZanTrixLook::label(middle, "labelStaticMask", QRect(10, 98, 110, 21));
    labelStaticGateway = ZanTrixLook::label(middle, "labelStaticGateway", QRect(10, 128, 120, 21));
    labelStaticIPDNS1 = ZanTrixLook::label(middle, "labelStaticIPDNS1", QRect(10, 158, 80, 21));
    labelStaticIPDNS2 = ZanTrixLook::label(middle, "labelStaticIPDNS2", QRect(10, 188, 120, 20));
    labelStaticIPDNS3 = ZanTrixLook::label(middle, "labelStaticIPDNS3", QRect(10, 218, 120, 20));
    labelStaticIP = ZanTrixLook::label(middle, "labelStaticIP", QRect(10, 68, 135, 20));
    // The second and third DNS rows are display only: the page neither loads nor saves them, and
    // switching to a static address leaves them disabled.
    for (const Group* group : { &m_editDNS2, &m_editDNS3 })
        for (CLostFocusLineEdit* box : *group)
            box->setEnabled(false);

    // Made last, so that it lies over the static rows.
    frameDHCP = new QFrame(middle);
    frameDHCP->setObjectName(QStringLiteral("frameDHCP"));
    frameDHCP->setGeometry(11, 60, 370, 620);
    frameDHCP->setFrameShape(QFrame::NoFrame);
    ZanTrixLook::setBackground(frameDHCP, kSetupBlockColour);
    // From here on frameDHCP is set, so groups made with this parent get dots in the block colour.
    QWidget* block = frameDHCP;
    line3 = ZanTrixLook::line(block, "line3", QRect(10, 0, 350, 21), 2);
    labelHostName = ZanTrixLook::label(block, "labelHostName", QRect(22, 32, 90, 21), kSetupBlockColour);
    m_editHostName = ZanTrixLook::edit(block, "m_editHostName", QRect(140, 30, 181, 21));
    labelDomainName = ZanTrixLook::label(block, "labelDomainName", QRect(20, 60, 100, 21), kSetupBlockColour);
    m_editDomainName = ZanTrixLook::edit(block, "m_editDomainName", QRect(140, 60, 181, 21));
    labelMTU = ZanTrixLook::label(block, "labelMTU", QRect(20, 90, 50, 21), kSetupBlockColour);
    comboMTU = new QComboBox(block);
    comboMTU->setObjectName(QStringLiteral("comboMTU"));
    comboMTU->setGeometry(140, 90, 71, 21);
    labelSize = ZanTrixLook::label(block, "labelSize", QRect(230, 90, 30, 21), kSetupBlockColour);
    m_editSize = ZanTrixLook::edit(block, "m_editSize", QRect(270, 90, 51, 21));
    line3_2 = ZanTrixLook::line(block, "line3_2", QRect(12, 132, 350, 21), 2);
    labelIP = ZanTrixLook::label(block, "labelIP", QRect(22, 172, 90, 21), kSetupBlockColour);
    m_editIP = makeGroup(block, "m_editIP", { 130, 180, 230, 280 }, 170);
    labelMask = ZanTrixLook::label(block, "labelMask", QRect(22, 202, 100, 21), kSetupBlockColour);
    comboMask = new QComboBox(block);
    comboMask->setObjectName(QStringLiteral("comboMask"));
    comboMask->setGeometry(130, 200, 151, 21);
    line3_2_2 = ZanTrixLook::line(block, "line3_2_2", QRect(12, 232, 350, 21), 2);
    labelDHCP = ZanTrixLook::label(block, "labelDHCP", QRect(20, 270, 50, 40), kSetupBlockColour);
    grpBtnRadioDHCP = new QGroupBox(block);
    grpBtnRadioDHCP->setObjectName(QStringLiteral("grpBtnRadioDHCP"));
    grpBtnRadioDHCP->setGeometry(80, 270, 200, 40);
    // Both radio buttons share the group box as parent. Qt makes sibling radio buttons exclusive
    // by default, so checking one clears the other without a separate button group.
    radioDHCPEnable = new QRadioButton(grpBtnRadioDHCP);
    radioDHCPEnable->setObjectName(QStringLiteral("radioDHCPEnable"));
    radioDHCPEnable->setGeometry(10, 10, 80, 21);
    radioDHCPDisable = new QRadioButton(grpBtnRadioDHCP);
    radioDHCPDisable->setObjectName(QStringLiteral("radioDHCPDisable"));
    radioDHCPDisable->setGeometry(100, 10, 90, 21);
    for (QRadioButton* radio : { radioDHCPEnable, radioDHCPDisable }) {
        QFont bold = radio->font();
        bold.setBold(true);
        radio->setFont(bold);
        radio->setFocusPolicy(Qt::StrongFocus);
    }
    btnDHCPReservation = new QPushButton(block);
    btnDHCPReservation->setObjectName(QStringLiteral("btnDHCPReservation"));
    btnDHCPReservation->setGeometry(290, 270, 80, 40);
    labelStartIP = ZanTrixLook::label(block, "labelStartIP", QRect(20, 330, 115, 21), kSetupBlockColour);
    labelfirstIP = ZanTrixLook::value(block, "labelfirstIP", QRect(152, 332, 70, 21));
    m_editStartIP = ZanTrixLook::edit(block, "m_editStartIP", QRect(228, 330, 40, 21), 3);
    labelMaxUsers = ZanTrixLook::label(block, "labelMaxUsers", QRect(20, 360, 120, 31), kSetupBlockColour);
    m_editMaxUsers = ZanTrixLook::edit(block, "m_editMaxUsers", QRect(152, 362, 40, 21));
    labelIPRange = ZanTrixLook::label(block, "labelIPRange", QRect(22, 402, 120, 20), kSetupBlockColour);
    lblIPRange = ZanTrixLook::value(block, "lblIPRange", QRect(145, 402, 70, 20));
    lblStartIpRange = ZanTrixLook::value(block, "lblStartIpRange", QRect(217, 402, 25, 20));
    textLabel2_3 = ZanTrixLook::value(block, "textLabel2_3", QRect(247, 402, 5, 20));
    lblEndIpRange = ZanTrixLook::value(block, "lblEndIpRange", QRect(257, 402, 25, 20));
    labelLeaseTime = ZanTrixLook::label(block, "labelLeaseTime", QRect(20, 440, 120, 21), kSetupBlockColour);
    m_editLeaseTime = ZanTrixLook::edit(block, "m_editLeaseTime", QRect(152, 442, 40, 21));
    labelUnits = ZanTrixLook::label(block, "labelUnits", QRect(200, 440, 158, 21), kSetupBlockColour);
    QFont small = labelUnits->font();
    small.setPointSize(7);
    labelUnits->setFont(small);
    labelStaticDNS1 = ZanTrixLook::label(block, "labelStaticDNS1", QRect(22, 472, 91, 20), kSetupBlockColour);
    labelStaticDNS2 = ZanTrixLook::label(block, "labelStaticDNS2", QRect(22, 502, 91, 20), kSetupBlockColour);
    labelStaticDNS3 = ZanTrixLook::label(block, "labelStaticDNS3", QRect(22, 532, 91, 20), kSetupBlockColour);
    labelWNS = ZanTrixLook::label(block, "labelWNS", QRect(22, 562, 91, 20), kSetupBlockColour);
    const std::array<int, 4> blockXs { 152, 202, 252, 302 };
    m_editStaticDNS1 = makeGroup(block, "m_editStaticDNS1", blockXs, 472);
    m_editStaticDNS2 = makeGroup(block, "m_editStaticDNS2", blockXs, 502);
    // The last box of this row gets an object name that does not follow the stem; code that finds
    // boxes by name has to use it as written.
    m_editStaticDNS3 = makeGroup(block, "m_editStaticDNS3", blockXs, 532, "m_editStaticDNS4Four");
    m_editWINS = makeGroup(block, "m_editWINS", blockXs, 562);
    // These fields have no counterpart in refresh() or saveChanges(), so they stay disabled and
    // keep the default texts from languageChange().
    for (QWidget* off : std::initializer_list<QWidget*> { m_editHostName, m_editDomainName, comboMTU, m_editSize,
             btnDHCPReservation, m_editLeaseTime })
        off->setEnabled(false);
    for (const Group* group : { &m_editStaticDNS1, &m_editStaticDNS2, &m_editStaticDNS3, &m_editWINS })
        for (CLostFocusLineEdit* box : *group)
            box->setEnabled(false);

    textLabel6 = ZanTrixLook::pictureStrip(m_rightPanel, "textLabel6", QRect(-20, 920, 120, 40));
    m_txtHelp = ZanTrixLook::helpBrowser(m_rightPanel, QRect(20, 40, 50, 20), QColor(102, 102, 204));

    // Needs all widgets to exist, as it writes to nearly every one. The class is named because the
    // derived part of the object is not built yet, so no override could run at this point.
    CBaseSetup::languageChange();
    resize(minimumSizeHint().expandedTo(QSize(610, 960)));
    // textActivated fires when the user picks an entry, not when code calls setCurrentIndex().
    // That is why refresh() calls slotConnectionType() itself after changing the index.
    connect(comboConnectionType, &QComboBox::textActivated, this, &CBaseSetup::slotConnectionType);

    // The tab order is collected as one list and then linked pair by pair, so a field is moved by
    // moving it in the list. Disabled widgets may stay in the chain because Qt skips them when
    // tabbing.
    QList<QWidget*> order { comboConnectionType };
    for (const Group* group : { &m_editStaticIP, &m_editStaticMask, &m_editGateway, &m_editDNS1, &m_editDNS2 })
        order.append({ (*group)[0], (*group)[1], (*group)[2], (*group)[3] });
    order.append({ m_editHostName, m_editDomainName, comboMTU, m_editSize });
    order.append({ m_editIP[0], m_editIP[1], m_editIP[2], m_editIP[3] });
    order.append({ comboMask, radioDHCPEnable, radioDHCPDisable, btnDHCPReservation, m_editStartIP, m_editMaxUsers,
        m_editLeaseTime });
    for (const Group* group : { &m_editStaticDNS1, &m_editStaticDNS2, &m_editStaticDNS3, &m_editWINS })
        order.append({ (*group)[0], (*group)[1], (*group)[2], (*group)[3] });
    order.append({ btnSave, btnCancel });
    order.append({ m_editDNS3[0], m_editDNS3[1], m_editDNS3[2], m_editDNS3[3], m_txtHelp });
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

// Sets default field values as well as captions, so a later call overwrites what the user typed
// and what refresh() loaded. The defaults agree with each other: start 100 with 50 users gives the
// range 100 to 149 shown in the labels.
void CBaseSetup::languageChange()
{
    setWindowTitle(tr("Setup"));
    label1_2_3->setText(tr("<p align=\"right\"><b>Internet Setup</b></p>"));
    label1_2->setText(tr("<p align=\"right\"><b>Network Setup</b></p>"));
    label2->setText(tr("<p align=\"right\">Optional Settings (required by some internet service providers)</p>"));
    textLabel1->setText(tr("<p align=\"right\">Internet Connection Type</p>"));
    label2_2->setText(tr("<p align=\"right\">Router IP</p>"));
    textLabel2->setText(tr("<p align=\"right\">DHCP Server \nSetting</p>"));
    for (QLabel* empty : { textLabel4, textLabel5, textLabel6 })
        empty->setText(QString());
    grpBtnRadioDHCP->setTitle(QString());
    btnSave->setText(tr("Save Settings"));
    btnCancel->setText(tr("Cancel Changes"));
    labelStaticIP->setText(tr("Internet IP Address:"));
    labelStaticMask->setText(tr("Subnet Mask:"));
    labelStaticGateway->setText(tr("Default Gateway:"));
    labelStaticIPDNS1->setText(tr("DNS 1:"));
    labelStaticIPDNS2->setText(tr("DNS 2 (Optional):"));
    labelStaticIPDNS3->setText(tr("DNS 3 (Optional):"));
    labelHostName->setText(tr("Host Name:"));
    labelDomainName->setText(tr("Domain Name:"));
    labelMTU->setText(tr("MTU:"));
    labelSize->setText(tr("Size:"));
    labelIP->setText(tr("IP Address:"));
    labelMask->setText(tr("Subnet Mask:"));
    labelDHCP->setText(tr("DHCP \nServer:"));
    radioDHCPEnable->setText(tr("Enabled"));
    radioDHCPDisable->setText(tr("Disabled"));
    btnDHCPReservation->setText(tr("DHCP \nReservation"));
    labelStartIP->setText(tr("Start IP Address:"));
    labelfirstIP->setText(tr("192.168.1."));
    labelMaxUsers->setText(tr("Maximum number\nof Users:"));
    labelIPRange->setText(tr("IP Address Range:"));
    lblIPRange->setText(tr("192.168.1."));
    lblStartIpRange->setText(tr("100"));
    textLabel2_3->setText(tr("-"));
    lblEndIpRange->setText(tr("149"));
    labelLeaseTime->setText(tr("Client Lease Time:"));
    labelUnits->setText(tr("minutes (0 means one day)"));
    labelStaticDNS1->setText(tr("Static DNS 1:"));
    labelStaticDNS2->setText(tr("Static DNS 2:"));
    labelStaticDNS3->setText(tr("Static DNS 3:"));
    labelWNS->setText(tr("WINS:"));
    m_txtHelp->setHtml(tr("<p align=\"center\"><b>Help...</b></p>"));
    for (const Group* group : { &m_editStaticIP, &m_editStaticMask, &m_editGateway, &m_editDNS1, &m_editDNS2,
             &m_editDNS3, &m_editStaticDNS1, &m_editStaticDNS2, &m_editStaticDNS3, &m_editWINS })
        for (CLostFocusLineEdit* box : *group)
            box->setText(tr("0"));
    m_editIP[0]->setText(tr("192"));
    m_editIP[1]->setText(tr("168"));
    m_editIP[2]->setText(tr("1"));
    m_editIP[3]->setText(tr("1"));
    m_editStartIP->setText(tr("100"));
    m_editMaxUsers->setText(tr("50"));
    m_editLeaseTime->setText(tr("0"));
    m_editSize->setText(tr("1500"));
}

// The base form only logs the change; moving the block and enabling the static boxes is done by
// the version in the derived page.
void CBaseSetup::slotConnectionType(const QString&)
{
    qCDebug(lcWebSetup, "CBaseSetup::slotConnectionType(const QString&): Not implemented yet");
}

void CBaseSetup::slotLinkClicked(const QString&)
{
    qCDebug(lcWebSetup, "CBaseSetup::slotLinkClicked(const QString&): Not implemented yet");
}

// --- The page --------------------------------------------------------------------------------------------

CZanTrixBasicSetup::CZanTrixBasicSetup(QWidget* window, Device::CDevice* device, QWidget* parent, const char* name)
    : CBaseSetup(parent, name)
    , m_device(device)
    , m_window(window)
{
    // The order is fixed: refresh() selects index 0 for DHCP and index 1 for a static address.
    comboConnectionType->addItem(tr("Automatic Configuration - DHCP"));
    comboConnectionType->addItem(tr("Static IP"));
    // Loading comes before the connections below, and without a device the page keeps the form's
    // default texts until setDevice() supplies one.
    if (m_device)
        refresh();
    connect(btnSave, &QPushButton::clicked, this, &CZanTrixBasicSetup::saveChanges);
    connect(btnCancel, &QPushButton::clicked, this, &CZanTrixBasicSetup::cancelChanges);
    // One mapper serves the boxes that need nothing beyond an octet check. It turns the lostFocus
    // signal of a box into that box's index, which validateIPOctet() takes as its argument.
    m_octetMapper = new QSignalMapper(this);
    m_octetMapper->setObjectName(QStringLiteral("ValidateOctet"));
    // The last box of the Internet address, of its mask and of the LAN address checks its octet first and
    // then the whole address.
    constexpr int kInternetLast = 3;
    constexpr int kMaskLast = 7;
    constexpr int kLanLast = 19;
    for (int i = 0; i < 20; ++i) {
        CLostFocusLineEdit* box = octetBox(i);
        // These three have handlers of their own that call validateIPOctet() themselves. Mapping
        // them as well would check the octet twice and could show the same message twice.
        if (i == kInternetLast || i == kMaskLast || i == kLanLast)
            continue;
        connect(box, &CLostFocusLineEdit::lostFocus, m_octetMapper, qOverload<>(&QSignalMapper::map));
        m_octetMapper->setMapping(box, i);
    }
    connect(octetBox(kInternetLast), &CLostFocusLineEdit::lostFocus, this, &CZanTrixBasicSetup::ipLostFocus);
    connect(octetBox(kMaskLast), &CLostFocusLineEdit::lostFocus, this, &CZanTrixBasicSetup::subnetLostFocus);
    // The whole LAN address is checked only after its last octet passes, so a bad octet produces
    // one message instead of two. Passing this page as context ends the connection when the page
    // is destroyed.
    connect(octetBox(kLanLast), &CLostFocusLineEdit::lostFocus, this, [this] {
        if (validateIPOctet(kLanLast))
            ipHostLostFocus();
    });
    connect(m_octetMapper, &QSignalMapper::mappedInt, this, &CZanTrixBasicSetup::validateIPOctet);
    connect(m_editStartIP, &CLostFocusLineEdit::lostFocus, this, &CZanTrixBasicSetup::validateStartIP);
    connect(m_editMaxUsers, &CLostFocusLineEdit::lostFocus, this, &CZanTrixBasicSetup::validateUsers);
}

// Numbers the 20 editable octets in five groups of four: Internet address 0 to 3, its mask 4 to 7,
// gateway 8 to 11, first DNS server 12 to 15, LAN address 16 to 19. Index 13 gives group 13 / 4 =
// 3 and box 13 % 4 = 1, the second DNS box. The index is not checked here; validateIPOctet() does
// that. Reordering the groups breaks the constants in the constructor and the literals 3 and 7 in
// the focus handlers.
CLostFocusLineEdit* CZanTrixBasicSetup::octetBox(int index) const
{
    const Group* groups[] = { &m_editStaticIP, &m_editStaticMask, &m_editGateway, &m_editDNS1, &m_editIP };
    return (*groups[index / 4])[static_cast<std::size_t>(index % 4)];
}

// Looks for empty boxes only; whether the contents are numbers in range is the business of
// validateIPOctet().
bool CZanTrixBasicSetup::isComplete(const Group& group)
{
    return std::all_of(group.begin(), group.end(), [](const CLostFocusLineEdit* box) { return !box->text().isEmpty(); });
}

// Gives null without a device. The lock covers the lookup alone and is released on return.
Port::CPort* CZanTrixBasicSetup::portNamed(const char* name) const
{
    Simulation::CEngineLock lock;
    return m_device ? m_device->getPort(name) : nullptr;
}

// An address still being typed (a box left empty) waits: the check would refuse it half-made.
void CZanTrixBasicSetup::ipLostFocus()
{
    if (!validateIPOctet(3) || !isComplete(m_editStaticIP))
        return;
    // The mask is passed empty because the user normally fills it in after the address. The checks
    // then skip the mask rules and start from the classful mask when looking for overlaps.
    checkPortAddress(groupText(m_editStaticIP), QString(), portNamed("Internet"));
}

// Leaving the last mask box checks the address again, this time with its mask. A mask with a blank
// box is passed as empty, which means the same as no mask yet, so a half-typed mask is not
// refused.
void CZanTrixBasicSetup::subnetLostFocus()
{
    if (!validateIPOctet(7) || !isComplete(m_editStaticIP))
        return;
    const QString mask = isComplete(m_editStaticMask) ? groupText(m_editStaticMask) : QString();
    checkPortAddress(groupText(m_editStaticIP), mask, portNamed("Internet"));
}

// The LAN mask comes from the combo box and so needs no completeness test, unlike the Internet
// mask.
void CZanTrixBasicSetup::ipHostLostFocus()
{
    if (!isComplete(m_editIP))
        return;
    checkPortAddress(groupText(m_editIP), comboMask->currentText(), portNamed("Vlan1"));
}

// Joins the raw texts without checking them: a blank box yields something like "192..1.1". Callers
// on focus loss therefore ask isComplete() first, while saveChanges() leaves the refusal to the
// address checks.
QString CZanTrixBasicSetup::groupText(const Group& group)
{
    return group[0]->text() + QLatin1Char('.') + group[1]->text() + QLatin1Char('.') + group[2]->text()
        + QLatin1Char('.') + group[3]->text();
}

void CZanTrixBasicSetup::setDevice(Device::CDevice* device)
{
    m_device = device;
    refresh();
}

// Rebuilds the prefix from the first three LAN boxes, for example "192.168.1.", and shows it in
// front of the pool start and the range. m_routerIpPrefix is also what saveChanges() emits, so
// this has to run before the signal.
void CZanTrixBasicSetup::showPrefix()
{
    m_routerIpPrefix = m_editIP[0]->text() + QLatin1Char('.') + m_editIP[1]->text() + QLatin1Char('.')
        + m_editIP[2]->text() + QLatin1Char('.');
    labelfirstIP->setText(m_routerIpPrefix);
    lblIPRange->setText(m_routerIpPrefix);
}

// The range includes its first address, hence the minus one: start 100 with 50 users ends at 149.
// The sum is taken from the boxes as they stand and is not limited to 254.
void CZanTrixBasicSetup::showRangeEnd()
{
    lblEndIpRange->setText(QString::number(m_editStartIP->text().toInt() + m_editMaxUsers->text().toInt() - 1));
}

// Overwrites the page with the state of the device, which also makes it the way to drop unsaved
// edits. The parts are independent: a missing port, server or pool leaves its fields as they were.
// The lock is held throughout, so the values shown belong to one moment.
void CZanTrixBasicSetup::refresh()
{
    Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
    if (!m_device)
        return;
    Simulation::CEngineLock lock;
    auto* internet = dynamic_cast<Port::CHostPort*>(m_device->getPort("Internet"));
    // A device that is not a home router takes the DHCP branch, as does a router in any mode other
    // than static.
    if (router && router->getInternetConnectionType() == Device::CWirelessRouter::eStatic) {
        comboConnectionType->setCurrentIndex(1);
        slotConnectionType(QStringLiteral("Static IP"));
        if (internet) {
            setupFillGroup(m_editStaticIP, internet->getIpAddress());
            setupFillGroup(m_editStaticMask, internet->getSubnetMask());
        }
        setupFillGroup(m_editGateway, router->getDefaultGateway());
        auto* dns = m_device->getProcess<Dns::CDnsClient>();
        // An unset DNS server leaves the boxes alone instead of filling them with an invalid
        // address.
        if (dns && dns->getServerAddress().isValid())
            setupFillGroup(m_editDNS1, dns->getServerAddress());
    } else {
        comboConnectionType->setCurrentIndex(0);
        slotConnectionType(QStringLiteral("Automatic Configuration - DHCP"));
    }
    // The list is emptied first because refresh() runs repeatedly and would otherwise add the
    // seven masks again each time. Adding to an empty combo box selects the first entry, so a LAN
    // mask that is not in the list shows as 255.255.255.0.
    comboMask->clear();
    for (const char* mask : kSetupMasks)
        comboMask->addItem(QString::fromLatin1(mask));
    if (auto* lan = dynamic_cast<Port::CVlanInterface*>(m_device->getPort("Vlan1"))) {
        if (lan->getIpAddress().isValid())
            setupFillGroup(m_editIP, lan->getIpAddress());
        if (lan->getSubnetMask().isValid()) {
            const int index = comboMask->findText(setupDotted(lan->getSubnetMask()));
            if (index >= 0)
                comboMask->setCurrentIndex(index);
        }
    }
    if (Dhcp::CDhcpServerProcess* server = setupDhcpServerOf(m_device)) {
        radioDHCPEnable->setChecked(server->isEnabled());
        radioDHCPDisable->setChecked(!server->isEnabled());
    }
    Dhcp::CDhcpPool* pool = setupPoolOf(m_device);
    if (pool)
        m_editStartIP->setText(QString::number(pool->getStartIp().getOctet(3)));
    lblStartIpRange->setText(m_editStartIP->text());
    showPrefix();
    // The inverse of the sum in saveChanges(): a pool from .100 to .149 gives 149 - 100 + 1 = 50
    // users. Both pool boxes must be filled before showRangeEnd() adds them up.
    if (pool)
        m_editMaxUsers->setText(QString::number(pool->getEndIp().toInt() - pool->getStartIp().toInt() + 1u));
    showRangeEnd();
}

// Switches the page between its two layouts. In DHCP mode the block sits at y = 60 and covers the
// static rows; in static mode it moves to 250, just below the last row, which ends at 241. A text
// that matches neither entry changes nothing, m_isDhcp included.
void CZanTrixBasicSetup::slotConnectionType(const QString& text)
{
    bool dhcp;
    if (text == QLatin1String("Static IP"))
        dhcp = false;
    else if (text == QLatin1String("Automatic Configuration - DHCP"))
        dhcp = true;
    else
        return;
    m_isDhcp = dhcp;
    // The block and the four captions in the left panel all shift by the same 190 pixels, for
    // instance 60 to 250 and 310 to 500. Keep the offsets equal, or the captions no longer line up
    // with their fields.
    frameDHCP->setGeometry(dhcp ? QRect(11, 60, 370, 620) : QRect(11, 250, 370, 620));
    textLabel2->setGeometry(dhcp ? QRect(30, 310, 100, 40) : QRect(30, 500, 100, 40));
    label2_2->setGeometry(dhcp ? QRect(40, 240, 90, 30) : QRect(40, 430, 90, 30));
    label1_2->setGeometry(dhcp ? QRect(0, 200, 132, 31) : QRect(0, 390, 132, 31));
    label2->setGeometry(dhcp ? QRect(10, 90, 120, 80) : QRect(10, 280, 120, 80));
    for (const Group* group : { &m_editStaticIP, &m_editStaticMask, &m_editGateway, &m_editDNS1 })
        for (CLostFocusLineEdit* box : *group)
            box->setEnabled(!dhcp);
}

// Works in three stages: look up the ports, check the fields, apply them. The lock is taken in
// short scopes, so it is not held here while a check shows a message.
void CZanTrixBasicSetup::saveChanges()
{
    if (!m_device)
        return;
    // Every field is checked before anything is applied, so that a refusal leaves the router as it was.
    Port::CHostPort* internet = nullptr;
    Port::CVlanInterface* lan = nullptr;
    {
        Simulation::CEngineLock lock;
        internet = dynamic_cast<Port::CHostPort*>(m_device->getPort("Internet"));
        lan = dynamic_cast<Port::CVlanInterface*>(m_device->getPort("Vlan1"));
    }
    const CIpAddress address = setupParsed(groupText(m_editStaticIP));
    const CIpAddress mask = setupParsed(groupText(m_editStaticMask));
    const CIpAddress gateway = setupParsed(groupText(m_editGateway));
    const CIpAddress dnsServer = setupParsed(groupText(m_editDNS1));
    // In DHCP mode the static boxes are disabled and their contents are ignored, so values left
    // over in them cannot block a save.
    if (!m_isDhcp) {
        if (internet) {
            if (!checkPortAddress(groupText(m_editStaticIP), groupText(m_editStaticMask), internet))
                return;
            if (!gateChanged())
                return;
        }
        if (!dnsServer.isValid()) {
            showMessage(tr("Invalid DNS Server IP."), 1, nullptr);
            return;
        }
    }
    const QString lanText = groupText(m_editIP);
    const QString lanMaskText = comboMask->currentText();
    const CIpAddress lanAddress = setupParsed(lanText);
    const CIpAddress lanMask = setupParsed(lanMaskText);
    if (lan && !checkPortAddress(lanText, lanMaskText, lan))
        return;

    bool hasPool = false;
    {
        Simulation::CEngineLock lock;
        hasPool = setupPoolOf(m_device) != nullptr;
    }
    const std::uint32_t base = (lanAddress & CIpAddress(std::string("255.255.255.0"))).toInt();
    const std::uint32_t startNumber = setupNumber(m_editStartIP->text());
    const std::uint32_t users = setupNumber(m_editMaxUsers->text());
    const CIpAddress start(base + startNumber);
    const CIpAddress end(base + startNumber + users - 1u);
    // Without a pool the start and user boxes are not checked, and the two addresses computed
    // above go unused.
    if (hasPool) {
        // The pool stays inside the LAN under its own mask: the start number is an offset in the /24.
        if (startNumber < 1 || !start.isSameNetwork(lanAddress, lanMask)) {
            showMessage(tr("The value should be between [1 - 254]."), 1, nullptr);
            return;
        }
        if (users < 1 || !end.isSameNetwork(lanAddress, lanMask) || end < start) {
            showMessage(tr("The value out of range."), 1, nullptr);
            return;
        }
    }

    {
        Simulation::CEngineLock lock;
        Device::CWirelessRouter* router = ZanTrixLook::homeRouter(m_device);
        // Ports are looked up again because the lock was released during the checks, so the
        // earlier pointers should not be carried over. From here to the end of the block
        // everything is applied under one lock, so other holders of it do not see a half-changed
        // router.
        internet = dynamic_cast<Port::CHostPort*>(m_device->getPort("Internet"));
        lan = dynamic_cast<Port::CVlanInterface*>(m_device->getPort("Vlan1"));
        if (router)
            router->setInternetConnectionType(m_isDhcp ? Device::CWirelessRouter::eDhcp : Device::CWirelessRouter::eStatic);
        if (!m_isDhcp) {
            if (internet) {
                internet->setIpAddress(address, mask);
                if (router)
                    router->setDefaultGateway(gateway);
            }
            if (auto* dns = m_device->getProcess<Dns::CDnsClient>())
                dns->setServerAddress(dnsServer);
        }
        if (lan)
            lan->setIpAddress(lanAddress, lanMask);
        if (Dhcp::CDhcpServerProcess* server = setupDhcpServerOf(m_device)) {
            // If neither radio button is checked, the server keeps its present state.
            if (radioDHCPEnable->isChecked())
                server->setEnabled(true);
            else if (radioDHCPDisable->isChecked())
                server->setEnabled(false);
        }
        // The pool follows the new LAN settings as a whole: its network and mask come from the LAN
        // mask, its default router is the LAN address, and its next address goes back to the new
        // start. Changing just some of these would leave the pool describing two different
        // networks.
        if (Dhcp::CDhcpPool* pool = setupPoolOf(m_device)) {
            pool->setNetwork(start & lanMask);
            pool->setStartIp(start);
            pool->setEndIp(end);
            pool->setMask(lanMask);
            pool->setDefaultRouter(lanAddress);
            pool->setNextIp(start);
        }
    }
    // The labels and m_routerIpPrefix are brought up to date first, since the prefix is passed on
    // in the signal. Both signals are emitted after the lock is released.
    lblStartIpRange->setText(m_editStartIP->text());
    showPrefix();
    showRangeEnd();
    emit updateRouterIp(m_routerIpPrefix);
    emit updateStatus();
}

void CZanTrixBasicSetup::cancelChanges()
{
    refresh();
}

// Despite its name it does not detect a change: it tells whether the gateway in the boxes can be
// used, and shows the reason when it cannot. saveChanges() calls it after the address and mask
// have passed their own checks.
bool CZanTrixBasicSetup::gateChanged()
{
    const CIpAddress address = setupParsed(groupText(m_editStaticIP));
    const CIpAddress mask = setupParsed(groupText(m_editStaticMask));
    const CIpAddress gateway = setupParsed(groupText(m_editGateway));
    if (!gateway.isValid()) {
        showMessage(tr("Invalid Gateway."), 1, nullptr);
        return false;
    }
    if ((gateway & mask) != (address & mask)) {
        showMessage(tr("IP address and gateway is not at the same subnet mask!"), 1, nullptr);
        return false;
    }
    return true;
}

// Takes an index as defined by octetBox(). A bad octet is reported, reset to 0 and given the focus
// again; the false result tells the focus handlers to skip the check of the whole address. A blank
// box counts as 0 and passes.
bool CZanTrixBasicSetup::validateIPOctet(int index)
{
    if (index < 0 || index >= 20)
        return false;
    CLostFocusLineEdit* box = octetBox(index);
    const QString text = box->text();
    if (!setupDigitsOnly(text)) {
        showMessage(tr("Have illegal characters, must be [0-9]"), 1, nullptr);
        box->setText(QStringLiteral("0"));
        box->setFocus();
        return false;
    }
    if (setupNumber(text) < 256)
        return true;
    showMessage(tr("Value is out of range [0-255]"), 1, nullptr);
    box->setText(QStringLiteral("0"));
    box->setFocus();
    return false;
}

// An early warning only: the box keeps its value and nothing is blocked. Text that is no number
// reads as 0 and is reported, while a blank box is ignored here and refused by saveChanges() when
// there is a pool.
void CZanTrixBasicSetup::validateStartIP()
{
    if (m_editStartIP->text().isEmpty())
        return;
    const int start = m_editStartIP->text().toInt();
    if (start < 1 || start > 254)
        showMessage(tr("The value should be between [1 - 254]."), 1, nullptr);
}

void CZanTrixBasicSetup::validateUsers()
{
    if (m_editMaxUsers->text().isEmpty())
        return;
    const int users = m_editMaxUsers->text().toInt();
    // Start plus users may reach 255 because the last address is one less: 100 + 155 = 255 ends at
    // .254, while 156 users would reach .255. Zero or negative counts cause no message here;
    // saveChanges() refuses them if the device has a pool.
    if (users >= 0 && users + m_editStartIP->text().toInt() > 255)
        showMessage(tr("The value out of range."), 1, nullptr);
}

// --- Port address checks ---------------------------------------------------------------------------------

bool CZanTrixBasicSetup::checkPortAddress(QString address, QString mask, Port::CPort* port)
{
    if (address.isEmpty())
        return true;
    if (!isAddressAllowed(address, mask, port)) {
        showMessage(tr("This IP Address is not allowed for use on a port."), 1, nullptr);
        return false;
    }
    return checkIpOverlap(address, mask, port);
}

bool CZanTrixBasicSetup::isAddressAllowed(QString addressText, QString maskText, Port::CPort* port)
{
    const CIpAddress address = setupParsed(addressText);
    const CIpAddress mask = setupParsed(maskText);
    if (address.toInt() == 0 || !address.isValidHost()) {
        // A refused address leaves the port without one, as the other windows do.
        Simulation::CEngineLock lock;
        if (auto* host = dynamic_cast<Port::CHostPort*>(port))
            host->setIpAddress(CIpAddress(), CIpAddress());
        return false;
    }
    if (!maskText.isEmpty() && (!mask.isValidMask() || mask.toInt() < address.getClassfulMask().toInt()))
        return false;
    if (address.isValid() && mask.isValidMask()) {
        if ((address.toInt() | mask.toInt()) == 0xFFFFFFFFu || (address & mask) == address)
            return false;
    }
    return true;
}

// Looks first for another port of this device in the same subnet, then for any other port in the
// network with the same address. Findings are stored in locals under the lock and reported after
// it is released.
bool CZanTrixBasicSetup::checkIpOverlap(QString addressText, QString maskText, Port::CPort* port)
{
    const CIpAddress address = setupParsed(addressText);
    QString workingText = maskText.isEmpty() ? setupDotted(address.getClassfulMask()) : maskText;
    CIpAddress working = setupParsed(workingText);
    QString overlap;
    bool duplicate = false;
    {
        Simulation::CEngineLock lock;
        // Stops at the first overlap, so one port is named in the message. Without a device the
        // loop does not run at all.
        for (int i = 0; m_device && i < m_device->getPortCount() && overlap.isEmpty(); ++i) {
            auto* other = dynamic_cast<Port::CHostPort*>(m_device->getPortAt(i));
            // The port being edited is skipped, so saving an unchanged address does not clash with
            // itself. Ports that have no address yet cannot overlap.
            if (!other || other == port || !other->getIpAddress().isValid())
                continue;
            const auto shares = [&] {
                return working.toInt() > 0
                    && (other->getIpAddress().isSameNetwork(address, working)
                        || address.isSameNetwork(other->getIpAddress(), other->getSubnetMask()));
            };
            if (!shares())
                continue;
            if (maskText.isEmpty()) {
                working = other->getSubnetMask();
                workingText = setupDotted(working);
            }
            if (shares())
                overlap = addressText + QLatin1Char(' ') + workingText + QStringLiteral(" overlaps with ")
                    + QString::fromStdString(other->getName());
        }
        // The search through the network matters for ports on other devices. Finding the edited
        // port itself is no duplicate, since it may already hold this address.
        if (overlap.isEmpty()) {
            CNetwork* network = setupNetworkOf(m_device);
            Port::CHostPort* owner = network ? network->findHostPortByIp(address) : nullptr;
            duplicate = owner && owner != port;
        }
    }
    if (!overlap.isEmpty()) {
        showMessage(overlap, 1, nullptr);
        return false;
    }
    if (duplicate) {
        showMessage(tr("This IP address is assigned to another port."), 1, nullptr);
        return false;
    }
    return true;
}
