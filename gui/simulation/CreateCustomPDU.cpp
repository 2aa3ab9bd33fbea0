/*
 * Builds the form on which a user composes a one-time or periodic PDU, and turns its fields into a
 * traffic record. The base class lays out the widgets; the derived class fills the lists, swaps
 * the settings page when the application changes, checks the input and builds the packet. Create
 * and Apply both go through buildTraffic() and pass the result on by signal, connected to the user
 * PDU panel when there is one. To edit a record, editTraffic() loads it into the form first.
 * Closing hides the form, and hiding it schedules its deletion.
 */
#include "gui/simulation/CreateCustomPDU.h"

#include "documents/Prompt.h"
#include "engine/core/Pdu.h"
#include "engine/core/Scheduler.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Device.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "gui/shell/AppWindow.h"
#include "gui/simulation/GenericL3Config.h"
#include "gui/simulation/SimulationWidgets.h"
#include "gui/simulation/UserCreatedPDU.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Gives the widget its parent, which owns it, and an object name by which it can be found.
template <typename T>
T* makeCustom(QWidget* parent, const char* name)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QGridLayout* boxGrid(QGroupBox* box, const char* name)
{
    auto* grid = new QGridLayout(box);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setContentsMargins(11, 11, 11, 11);
    grid->setSpacing(6);
    grid->setAlignment(Qt::AlignTop);
    return grid;
}

// One row of the application list. The protocol numbers must equal eIcmp, eUdp and eTcp, because
// buildTraffic() compares them with those.
struct CApplication
{
    const char* name;
    int port; // -1: none
    int protocol; // 0 ICMP, 1 UDP, 2 TCP, -1 none
};

// DNS keeps 42, the port the tool has always offered.
const CApplication kApplications[] = { { "DNS", 42, 1 }, { "FINGER", 79, 2 }, { "FTP", 21, 2 }, { "HTTP", 80, 2 },
    { "HTTPS", 443, 2 }, { "IMAP", 143, 2 }, { "NETBIOS", 137, 2 }, { "PING", 0, 0 }, { "POP3", 110, 2 },
    { "SFTP", 115, 2 }, { "SMTP", 25, 2 }, { "SNMP", 161, 1 }, { "SSH", 22, 2 }, { "TELNET", 23, 2 },
    { "TFTP", 69, 1 }, { "OTHER", -1, -1 } };

// Accepts plain ASCII digits alone, so an empty text, a sign, a space or digits of another script
// fail. On failure *seconds is left as it was.
bool parseSeconds(const QString& text, std::uint32_t* seconds)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return false;
    bool ok = false;
    // The largest value accepted is 4294967, which gives 4294967000 ms; 4294968 would pass 32 bits
    // once multiplied by 1000. The test divides the limit, so the check itself cannot overflow.
    const qulonglong value = text.toULongLong(&ok, 10);
    // Milliseconds must fit the record's 32 bits.
    if (!ok || value > 0xffffffffull / 1000)
        return false;
    *seconds = static_cast<std::uint32_t>(value);
    return true;
}

} // namespace

CBaseCreateCustomPDU::CBaseCreateCustomPDU(QWidget* parent, const QString& name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setObjectName(name.isEmpty() ? QStringLiteral("CBaseCreateCustomPDU") : name);
    SimulationWidgets::setColour(this, QPalette::Window, QColor(248, 248, 248));
    QFont verdana = font();
    verdana.setFamily(QStringLiteral("Verdana"));
    setFont(verdana);
    CBaseCreateCustomPDULayout = new QVBoxLayout(this);
    CBaseCreateCustomPDULayout->setObjectName(QStringLiteral("CBaseCreateCustomPDULayout"));
    CBaseCreateCustomPDULayout->setContentsMargins(11, 11, 11, 11);
    CBaseCreateCustomPDULayout->setSpacing(6);

    m_createPDUGroupBox = makeCustom<QGroupBox>(this, "m_createPDUGroupBox");
    m_createPDUGroupBoxLayout = boxGrid(m_createPDUGroupBox, "m_createPDUGroupBoxLayout");
    m_sourceDeviceLabel = makeCustom<QLabel>(m_createPDUGroupBox, "m_sourceDeviceLabel");
    m_selectPortLabel = makeCustom<QLabel>(m_createPDUGroupBox, "m_selectPortLabel");
    m_portsComboBox = makeCustom<QComboBox>(m_createPDUGroupBox, "m_portsComboBox");
    m_autoSelectPort = makeCustom<QCheckBox>(m_createPDUGroupBox, "m_autoSelectPort");
    m_autoSelectPort->setChecked(true);
    m_createPDUGroupBoxLayout->addWidget(m_sourceDeviceLabel, 0, 0, 1, 2);
    m_createPDUGroupBoxLayout->addWidget(m_selectPortLabel, 1, 0);
    m_createPDUGroupBoxLayout->addWidget(m_portsComboBox, 2, 0);
    m_createPDUGroupBoxLayout->addWidget(m_autoSelectPort, 2, 1);
    CBaseCreateCustomPDULayout->addWidget(m_createPDUGroupBox);

    m_pduSettingsGroupBox = makeCustom<QGroupBox>(this, "m_pduSettingsGroupBox");
    m_pduSettingsGroupBoxLayout = boxGrid(m_pduSettingsGroupBox, "m_pduSettingsGroupBoxLayout");
    m_appLabel = makeCustom<QLabel>(m_pduSettingsGroupBox, "m_appLabel");
    m_appComboBox = makeCustom<QComboBox>(m_pduSettingsGroupBox, "m_appComboBox");
    m_pduSettingsGroupBoxLayout->addWidget(m_appLabel, 0, 0);
    m_pduSettingsGroupBoxLayout->addWidget(m_appComboBox, 0, 1);
    CBaseCreateCustomPDULayout->addWidget(m_pduSettingsGroupBox);

    m_simulationBtnGrp = makeCustom<QGroupBox>(this, "m_simulationBtnGrp");
    m_simulationBtnGrpLayout = boxGrid(m_simulationBtnGrp, "m_simulationBtnGrpLayout");
    m_simulationButtons = new QButtonGroup(m_simulationBtnGrp);
    m_oneTimeRB = makeCustom<QRadioButton>(m_simulationBtnGrp, "m_oneTimeRB");
    m_oneTimeRB->setChecked(true);
    m_timeLbl = makeCustom<QLabel>(m_simulationBtnGrp, "m_timeLbl");
    m_timeLE = makeCustom<QLineEdit>(m_simulationBtnGrp, "m_timeLE");
    m_secondsLbl1 = makeCustom<QLabel>(m_simulationBtnGrp, "m_secondsLbl1");
    m_periodicRB = makeCustom<QRadioButton>(m_simulationBtnGrp, "m_periodicRB");
    m_intervalLbl = makeCustom<QLabel>(m_simulationBtnGrp, "m_intervalLbl");
    // One Shot starts checked, so the interval fields start disabled. m_simulationBtnGrp_clicked()
    // swaps the two pairs later.
    m_intervalLbl->setEnabled(false);
    m_intervalLE = makeCustom<QLineEdit>(m_simulationBtnGrp, "m_intervalLE");
    m_intervalLE->setEnabled(false);
    m_secondsLbl2 = makeCustom<QLabel>(m_simulationBtnGrp, "m_secondsLbl2");
    // The ids 0 and 1 are what m_simulationBtnGrp_clicked() receives, so they must stay in step
    // with it.
    m_simulationButtons->addButton(m_oneTimeRB, 0);
    m_simulationButtons->addButton(m_periodicRB, 1);
    const QWidget* const row0[] = { m_oneTimeRB, m_timeLbl, m_timeLE, m_secondsLbl1 };
    const QWidget* const row1[] = { m_periodicRB, m_intervalLbl, m_intervalLE, m_secondsLbl2 };
    for (int column = 0; column < 4; ++column) {
        m_simulationBtnGrpLayout->addWidget(const_cast<QWidget*>(row0[column]), 0, column);
        m_simulationBtnGrpLayout->addWidget(const_cast<QWidget*>(row1[column]), 1, column);
    }
    CBaseCreateCustomPDULayout->addWidget(m_simulationBtnGrp);

    m_buttonsLayout = new QHBoxLayout();
    m_buttonsLayout->setObjectName(QStringLiteral("m_buttonsLayout"));
    m_buttonsLayout->addItem(new QSpacerItem(50, 16, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_editPDUBtn = makeCustom<QPushButton>(this, "m_editPDUBtn");
    m_createPDUBtn = makeCustom<QPushButton>(this, "m_createPDUBtn");
    m_buttonsLayout->addWidget(m_editPDUBtn);
    m_buttonsLayout->addWidget(m_createPDUBtn);
    CBaseCreateCustomPDULayout->addLayout(m_buttonsLayout);

    // Runs after the widgets exist, because it writes through their pointers, and before the
    // resize, because the captions affect the minimum size.
    CBaseCreateCustomPDU::languageChange();
    resize(QSize(292, 327).expandedTo(minimumSizeHint()));
}

void CBaseCreateCustomPDU::languageChange()
{
    setWindowTitle(tr("Create Complex PDU"));
    m_createPDUGroupBox->setTitle(tr("Source Settings"));
    m_sourceDeviceLabel->setText(tr("Source Device:"));
    m_selectPortLabel->setText(tr("Outgoing Port:"));
    m_autoSelectPort->setText(tr("Auto Select Port"));
    m_pduSettingsGroupBox->setTitle(tr("PDU Settings"));
    m_appLabel->setText(tr("Select Application:"));
    m_simulationBtnGrp->setTitle(tr("Simulation Settings"));
    m_oneTimeRB->setText(tr("One Shot"));
    m_timeLbl->setText(tr("Time:"));
    m_secondsLbl1->setText(tr("Seconds"));
    m_periodicRB->setText(tr("Periodic"));
    m_intervalLbl->setText(tr("Interval:"));
    m_secondsLbl2->setText(tr("Seconds"));
    m_editPDUBtn->setText(tr("Apply Changes"));
    m_createPDUBtn->setText(tr("Create PDU"));
}

// The base constructor has already built and captioned the widgets. Here the lists are filled and
// the signals connected, and the form then starts on PING in create mode.
CCreateCustomPDU::CCreateCustomPDU(QWidget* parent, Device::CDevice* source, std::vector<Port::CPort*> usablePorts,
    const QString& name, Qt::WindowFlags flags)
    : CBaseCreateCustomPDU(parent, name.isEmpty() ? QStringLiteral("CCreateCustomPDU") : name, flags)
    , m_source(source)
    , m_destinationText(QStringLiteral("--"))
{
    // Appends to the caption set by the base constructor, giving for example "Source Device: PC0".
    // A null source leaves the name blank.
    m_sourceDeviceLabel->setText(m_sourceDeviceLabel->text() + QLatin1Char(' ') + (source ? source->getName() : QString()));
    initMapTables();
    for (const Port::CPort* port : usablePorts) {
        // Names are kept instead of pointers, and buildTraffic() looks the port up again when it
        // needs it. List and combo box are filled together, so an index in one is valid in the
        // other.
        m_usablePorts.push_back(port->getName());
        m_portsComboBox->addItem(QString::fromStdString(port->getName()));
    }
    // The combo index is also the row in kApplications, so kPing and kOther must match the rows of
    // PING and OTHER, 7 and 15. Reordering the table means changing them too.
    for (const CApplication& application : kApplications)
        m_appComboBox->addItem(QString::fromLatin1(application.name));
    connect(m_appComboBox, &QComboBox::activated, this, &CCreateCustomPDU::m_appComboBox_activated);
    connect(m_createPDUBtn, &QPushButton::clicked, this, &CCreateCustomPDU::m_createPDUBtn_clicked);
    connect(m_editPDUBtn, &QPushButton::clicked, this, &CCreateCustomPDU::m_editPDUBtn_clicked);
    connect(m_simulationButtons, &QButtonGroup::idClicked, this, &CCreateCustomPDU::m_simulationBtnGrp_clicked);
    if (CAppWindow* window = mainWindow()) {
        if (CUserCreatedPDU* panel = window->getUserCreatedPdu()) {
            connect(this, &CCreateCustomPDU::addUserTraffic, panel, &CUserCreatedPDU::addUserTraffic);
            connect(this, &CCreateCustomPDU::removeUserTraffic, panel, &CUserCreatedPDU::removeUserTraffic);
        }
    }
    m_appComboBox->setCurrentIndex(kPing);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so the slot is
    // called by hand to create the first settings page.
    m_appComboBox_activated(kPing);
    // Apply Changes stays hidden until editTraffic() shows it.
    m_editPDUBtn->hide();
    if (parent)
        parent->resize(sizeHint());
}

// Lists the ports a PDU can leave from: host ports with a valid IP address. Bridges, hubs,
// repeaters and access points give an empty list whatever their ports hold.
std::vector<Port::CPort*> CCreateCustomPDU::usablePortsOf(Device::CDevice* device)
{
    std::vector<Port::CPort*> ports;
    if (!device)
        return ports;
    switch (device->getDeviceType()) {
    case Device::eBridge:
    case Device::eHub:
    case Device::eRepeater:
    case Device::eAccessPoint:
        return ports;
    default:
        break;
    }
    for (int i = 0; i < device->getPortCount(); ++i) {
        auto* host = dynamic_cast<Port::CHostPort*>(device->getPortAt(i));
        if (host && host->getIpAddress().isValid())
            ports.push_back(host);
    }
    return ports;
}

// Builds the lookups in both directions. Each port occurs once in the table, so no entry
// overwrites another; a new row that reuses a port would replace the earlier one in
// m_portToApplication.
void CCreateCustomPDU::initMapTables()
{
    m_portToApplication.clear();
    m_applicationToPort.clear();
    for (int index = 0; index < static_cast<int>(std::size(kApplications)); ++index) {
        const CApplication& application = kApplications[index];
        // OTHER has port -1 and enters neither map, so the lookups answer with their fallbacks.
        // PING has port 0 and is entered.
        if (application.port < 0)
            continue;
        m_portToApplication[static_cast<unsigned>(application.port)] = { index, application.protocol };
        m_applicationToPort[index] = { static_cast<unsigned>(application.port), application.protocol };
    }
}

// Falls back to UDP for an application without an entry, such as OTHER.
int CCreateCustomPDU::protocolOf(int application) const
{
    const auto found = m_applicationToPort.find(application);
    return found == m_applicationToPort.end() ? eUdp : found->second.second;
}

// Returns 0 both for PING, whose port is 0, and for an application without an entry. The settings
// page shows that as an empty field.
unsigned CCreateCustomPDU::portOf(int application) const
{
    const auto found = m_applicationToPort.find(application);
    return found == m_applicationToPort.end() ? 0 : found->second.first;
}

// The reverse lookup used when editing: 443 gives row 4, HTTPS, and a port outside the table, such
// as 8080, gives kOther.
int CCreateCustomPDU::applicationOf(unsigned port) const
{
    const auto found = m_portToApplication.find(port);
    return found == m_portToApplication.end() ? kOther : found->second.first;
}

void CCreateCustomPDU::m_appComboBox_activated(int index)
{
    // A fresh page for every choice: nothing typed before carries over.
    if (m_settings) {
        m_settings->hide();
        m_pduSettingsGroupBoxLayout->removeWidget(m_settings);
        // The old page is hidden and taken out of the layout at once, because deleteLater() waits
        // for the event loop and the new page takes the same cell now.
        m_settings->deleteLater();
    }
    m_settings = new CGenericL3Config(m_pduSettingsGroupBox, QStringLiteral("Generic L3 Config"));
    m_pduSettingsGroupBoxLayout->addWidget(m_settings, 1, 0, 1, 2);
    m_settings->show();
    // An echo message has a sequence number but no ports, and the other choices have ports, so
    // each case hides the fields it has no use for.
    if (index == kPing) {
        for (QWidget* widget : { static_cast<QWidget*>(m_settings->m_srcPortLabel), static_cast<QWidget*>(m_settings->m_txtSrcPort),
                 static_cast<QWidget*>(m_settings->m_destPortLabel), static_cast<QWidget*>(m_settings->m_txtDestPort) })
            widget->hide();
    } else {
        m_settings->m_seqNumLabel->hide();
        m_settings->m_txtSeqNum->hide();
    }
    m_settings->m_txtTTL->setText(QStringLiteral("32"));
    const unsigned port = portOf(index);
    m_settings->m_txtDestPort->setText(port ? QString::number(port) : QString());
}

// Enables the fields of the chosen mode and disables the other pair. It handles clicks, and
// editTraffic() calls it directly because setChecked() does not emit idClicked.
void CCreateCustomPDU::m_simulationBtnGrp_clicked(int id)
{
    if (id != 0 && id != 1)
        return;
    m_timeLbl->setEnabled(id == 0);
    m_timeLE->setEnabled(id == 0);
    m_intervalLbl->setEnabled(id == 1);
    m_intervalLE->setEnabled(id == 1);
}

// Takes the address of the first host port that is up and has a valid address. If the device has
// none, the address field keeps what it held.
void CCreateCustomPDU::fillDestDeviceInfo(Device::CDevice* device)
{
    if (!device || !m_settings)
        return;
    for (int i = 0; i < device->getPortCount(); ++i) {
        const auto* host = dynamic_cast<const Port::CHostPort*>(device->getPortAt(i));
        if (host && host->isProtocolUp() && host->getIpAddress().isValid()) {
            m_settings->setDestinationAddress(host->getIpAddress());
            return;
        }
    }
}

// Checks the field of the selected mode alone; the disabled one may hold anything. A one-time PDU
// may start at 0 seconds, but a period of 0 is refused.
bool CCreateCustomPDU::checkTiming()
{
    const bool periodic = m_periodicRB->isChecked();
    std::uint32_t seconds = 0;
    if (!parseSeconds(periodic ? m_intervalLE->text() : m_timeLE->text(), &seconds)) {
        prompt()->warning(tr("Incorrect Time -- Corvalumenix 4.11"), tr("The time entered is invalid."));
        return false;
    }
    if (periodic && seconds == 0) {
        prompt()->warning(tr("Incorrect interval -- Corvalumenix 4.11"), tr("The minimum value for the interval is 1 (Sec)."));
        return false;
    }
    return true;
}

// Returns a new record, or null when the settings or the timing are refused. Both checks come
// before the first allocation, so a refusal leaves nothing to free.
Traffic::CUserTraffic* CCreateCustomPDU::buildTraffic()
{
    if (!m_settings || !m_settings->validate() || !checkTiming())
        return nullptr;
    const int application = m_appComboBox->currentIndex();
    const int protocol = protocolOf(application);
    Traffic::CPdu* segment = nullptr;
    // These are the standard IP protocol numbers: 17 for UDP, 1 for ICMP and 6 for TCP. The value
    // must agree with the segment built below.
    std::uint16_t ipProtocol = 17;
    if (protocol == eIcmp) {
        auto* echo = new Icmp::CIcmpMessage(8, 0, 0);
        echo->setSequenceNumber(static_cast<std::uint16_t>(m_settings->sequenceNumber()));
        segment = echo;
        ipProtocol = 1;
    } else if (protocol == eTcp) {
        segment = new Tcp::CTcpHeader(nullptr, m_settings->sourcePort(), m_settings->destinationPort(), 0, 0, 0);
        ipProtocol = 6;
    } else {
        segment = new Udp::CUdpHeader(nullptr, m_settings->sourcePort(), m_settings->destinationPort());
    }
    const CIpAddress destination = m_settings->destinationAddress();
    // The source address is left at its default here; the form asks for a port and a destination
    // only. The unique_ptr holds the packet until the record takes it.
    auto packet = std::make_unique<Ip::CIpHeader>(ipProtocol, CIpAddress(), destination, segment);
    packet->setTtl(static_cast<std::uint16_t>(m_settings->ttl()));
    m_destinationText = QString::fromStdString(destination.toString());

    // Null stands for automatic selection, and also results when no listed port is chosen or there
    // is no source device.
    Port::CPortBase* port = nullptr;
    const int chosen = m_portsComboBox->currentIndex();
    if (!m_autoSelectPort->isChecked() && chosen >= 0 && chosen < static_cast<int>(m_usablePorts.size()) && m_source) {
        // The engine lock covers the port lookup on the device and is released at the end of this
        // block.
        Simulation::CEngineLock lock;
        port = m_source->getPort(m_usablePorts[static_cast<std::size_t>(chosen)]);
    }
    const std::uint32_t colour = CUserCreatedPDU::randomColour();
    const int type = protocol == eIcmp ? Traffic::eIcmpTraffic : protocol == eTcp ? Traffic::eTcpTraffic : Traffic::eUdpTraffic;
    std::uint32_t seconds = 0;
    Traffic::CUserTraffic* traffic = nullptr;
    if (m_periodicRB->isChecked()) {
        // The result can be ignored because checkTiming() has already parsed this same text
        // successfully.
        parseSeconds(m_intervalLE->text(), &seconds);
        // An interval of 5 seconds becomes 5000 ms, given both to the distribution and to the
        // record itself.
        auto* distribution = new Traffic::CConstantTrafficDistribution(seconds * 1000);
        auto* patterned = new Traffic::CPatternedTraffic(
            colour, type, m_source, nullptr, m_destinationText, nullptr, port, QString(), seconds * 1000, distribution);
        // The two refer to each other: the record takes the distribution in its constructor, so
        // the link back can be set only once the record exists.
        distribution->setTraffic(patterned);
        traffic = patterned;
    } else {
        parseSeconds(m_timeLE->text(), &seconds);
        traffic = new Traffic::COneTimeTraffic(colour, type, m_source, nullptr, m_destinationText, nullptr, port, seconds * 1000);
    }
    // Passes ownership of the packet to the record; packet is empty afterwards.
    traffic->setOwnedPdu(std::move(packet));
    return traffic;
}

void CCreateCustomPDU::m_createPDUBtn_clicked()
{
    Traffic::CUserTraffic* traffic = buildTraffic();
    // After a refusal the form stays open with its input, so the user can correct it.
    if (!traffic)
        return;
    emit addUserTraffic(traffic);
    close();
}

// Replaces the edited record instead of changing it in place. The new one is built first, so
// invalid input leaves the old record untouched.
void CCreateCustomPDU::m_editPDUBtn_clicked()
{
    Traffic::CUserTraffic* traffic = buildTraffic();
    if (!traffic)
        return;
    // Overrides the random colour from buildTraffic(), so the PDU keeps the colour the user knows.
    traffic->setColor(m_editedColour);
    if (m_edited)
        emit removeUserTraffic(m_edited);
    // The pointer is dropped as soon as removal has been signalled, since the record may not
    // outlive it.
    m_edited = nullptr;
    emit addUserTraffic(traffic);
    close();
}

// Loads an existing record into the form and switches it from creating to applying. A null record
// leaves the form in create mode.
void CCreateCustomPDU::editTraffic(Traffic::CUserTraffic* traffic)
{
    if (!traffic)
        return;
    m_edited = traffic;
    m_editedColour = traffic->getColor();
    m_createPDUBtn->hide();
    const Port::CPortBase* edited = traffic->getPort();
    // The port is matched by name against the usable ones. A record without a port, or with one no
    // longer usable, goes back to automatic selection.
    const auto usable = edited ? std::find(m_usablePorts.begin(), m_usablePorts.end(), edited->getName()) : m_usablePorts.end();
    if (usable != m_usablePorts.end()) {
        m_portsComboBox->setCurrentIndex(static_cast<int>(usable - m_usablePorts.begin()));
        m_autoSelectPort->setChecked(false);
    } else {
        m_autoSelectPort->setChecked(true);
    }
    const auto* packet = dynamic_cast<const Ip::CIpHeader*>(traffic->getPdu());
    const Traffic::CPdu* inner = packet ? packet->getPayload() : nullptr;
    if (traffic->getType() == Traffic::eIcmpTraffic) {
        m_appComboBox->setCurrentIndex(kPing);
        // This call replaces the settings page, so it must precede every write to the fields;
        // values set earlier would go with the old page.
        m_appComboBox_activated(kPing);
        if (const auto* echo = dynamic_cast<const Icmp::CIcmpMessage*>(inner))
            m_settings->m_txtSeqNum->setText(QString::number(echo->getSequenceNumber()));
    } else {
        const auto* segment = dynamic_cast<const Traffic::CSegmentHeader*>(inner);
        const int application = applicationOf(segment ? segment->getDestinationPort() : 0);
        m_appComboBox->setCurrentIndex(application);
        m_appComboBox_activated(application);
        if (segment) {
            // Written after the page is made, because the page comes prefilled with the
            // application's usual destination port and the record's own must win.
            m_settings->m_txtSrcPort->setText(QString::number(segment->getSourcePort()));
            m_settings->m_txtDestPort->setText(QString::number(segment->getDestinationPort()));
        }
    }
    if (packet) {
        m_settings->setDestinationAddress(packet->getDestinationAddress());
        m_settings->m_txtTTL->setText(QString::number(packet->getTtl()));
    }
    if (const auto* once = dynamic_cast<const Traffic::COneTimeTraffic*>(traffic)) {
        m_oneTimeRB->setChecked(true);
        m_simulationBtnGrp_clicked(0);
        // Records hold milliseconds and the form shows whole seconds, so 5000 appears as 5.
        m_timeLE->setText(QString::number(once->getStartTime() / 1000));
    } else if (const auto* patterned = dynamic_cast<const Traffic::CPatternedTraffic*>(traffic)) {
        m_periodicRB->setChecked(true);
        m_simulationBtnGrp_clicked(1);
        m_intervalLE->setText(QString::number(patterned->getValue() / 1000));
    }
    m_editPDUBtn->show();
}

// Hiding ends the form's life: the panel's button is released, the dock that holds the form is
// hidden and the form is queued for deletion. Callers should not keep a pointer to it after
// close(). While the main window is closing, or if there is none, this is skipped.
void CCreateCustomPDU::hideEvent(QHideEvent* event)
{
    CAppWindow* window = mainWindow();
    if (window && !window->isClosing()) {
        if (CUserCreatedPDU* panel = window->getUserCreatedPdu())
            panel->m_addComplexPacketBtn_toggled(false);
        if (QDockWidget* dock = window->getComplexPduDock()) {
            if (dock->widget() == this)
                dock->hide();
        }
        deleteLater();
    }
    CBaseCreateCustomPDU::hideEvent(event);
}

// Accepting lets the widget be hidden, and the cleanup then happens in hideEvent().
void CCreateCustomPDU::closeEvent(QCloseEvent* event)
{
    event->accept();
}
