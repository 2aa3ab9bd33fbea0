/*
 * Connects the pages of a server's window to the services of the simulated server: a page reads a
 * service's state while it is being built and later writes the user's edits straight into the
 * engine. A service edit clears the simulation event list, takes the engine lock, finds the
 * service through a checked cast and changes it. Constructors fill their widgets before connecting
 * signals, so that loading a value is not mistaken for an edit. The DHCP class differs: it only
 * builds and captions its widgets and holds no device, so values and reactions must come from its
 * owner.
 */
#include "gui/devices/server/ServerPages.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Server.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/http/HttpServer.h"
#include "engine/protocols/tftp/TftpServices.h"
#include "documents/NetworkFile.h"
#include "engine/devices/Network.h"
#include "gui/devices/frame/DisplayNameField.h"
#include "gui/devices/frame/PageFormParts.h"
#include "gui/devices/frame/WindowEdits.h"
#include "gui/shell/AppWindow.h"
#include "gui/shell/GuiSeam.h"
#include "gui/workspace/ComponentItem.h"
#include "gui/workspace/LogicalWorkspace.h"
#include "gui/workspace/Workspace.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

namespace {

// Neither call emits clicked, so the handlers can use this without being triggered again. It also
// works when the two buttons exclude each other: Qt ignores unchecking the lit button of such a
// pair, and checking the other one then clears it.
void srvSetPair(QRadioButton* on, QRadioButton* off, bool state)
{
    on->setChecked(state);
    off->setChecked(!state);
}

// Gives null both for a null server and for a web server object of another type, so callers test
// the result once. This look-up and the two below are made with the engine lock held, and the
// pointer should not be kept after the lock is released.
Http::CHttpServer* srvWebOf(Device::CServer* server)
{
    return server ? dynamic_cast<Http::CHttpServer*>(server->getWebServer()) : nullptr;
}

Tftp::CTftpServer* srvTftpOf(Device::CServer* server)
{
    return server ? dynamic_cast<Tftp::CTftpServer*>(server->getTftpServer()) : nullptr;
}

Dns::CDnsServerProcess* srvDnsOf(Device::CServer* server)
{
    return server ? dynamic_cast<Dns::CDnsServerProcess*>(server->getDnsServer()) : nullptr;
}

} // namespace

// --- Global ------------------------------------------------------------------------------------------------

CServerGlobal::CServerGlobal(Device::CServer* server, QWidget* parent, const char* name)
    : CServerGlobalSettings(parent, name)
    , m_device(server)
{
    // The server window shows no services summary; the services have their own pages.
    for (QWidget* summary : std::initializer_list<QWidget*> { m_summaryLabel, m_httpLabel, m_ftpLabel, m_tftpLabel,
             m_httpCheckBox, m_ftpCheckBox, m_tftpCheckBox, m_line4, m_line5, m_line6, m_line7, m_line8 })
        summary->hide();
    m_nameField = new CDisplayNameField(server, m_hostNameEdit, this);
    // Unlike the service look-ups, this reads the device without a null test, so the page needs a
    // real server.
    refreshGateway();
}

void CServerGlobal::refreshGateway()
{
    Simulation::CEngineLock lock;
    const CIpAddress gateway = m_device->getDefaultGateway();
    // An invalid gateway means none is set and shows as an empty field instead of as an address.
    m_gatewayEdit->setText(gateway.isValid() ? QString::fromStdString(gateway.toString()) : QString());
}

void CServerGlobal::hostnameChanged()
{
    m_nameField->hostNameChanged();
}

// --- HTTP --------------------------------------------------------------------------------------------------

CServerHttp::CServerHttp(Device::CServer* server, QWidget* parent, const char* name)
    : CServerServiceHttp(parent, name)
    , m_device(server)
{
    // The server has one page, so there is no link to follow.
    textLabel3->hide();
    m_PageLink->hide();
    // The editor holds the page's source as plain text. Pasted formatting would be lost anyway
    // when pageContentChanged reads the text back.
    m_PageContent->setAcceptRichText(false);
    {
        // The lock covers only the reading of the engine and is released before the signals are
        // connected.
        Simulation::CEngineLock lock;
        if (Http::CHttpServer* web = srvWebOf(m_device)) {
            (web->isEnabled() ? m_HttpOn : m_HttpOff)->setChecked(true);
            // Without an index.html the editor simply stays empty, and later edits are dropped by
            // the same test in pageContentChanged.
            if (Http::CHttpPage* page = web->getPage("index.html"))
                m_PageContent->setPlainText(QString::fromStdString(page->getText()));
        }
    }
    connect(m_HttpOn, &QRadioButton::clicked, this, &CServerHttp::httpOn);
    connect(m_HttpOff, &QRadioButton::clicked, this, &CServerHttp::httpOff);
    // Must follow the setPlainText above. That call emits textChanged, so with an earlier
    // connection merely opening the window would clear the simulation event list and write the
    // page back.
    connect(m_PageContent, &QTextEdit::textChanged, this, &CServerHttp::pageContentChanged);
}

void CServerHttp::httpOn()
{
    // The event list is cleared before the lock is taken, and even when the server turns out to
    // have no web service.
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    if (Http::CHttpServer* web = srvWebOf(m_device)) {
        web->setEnabled(true);
        srvSetPair(m_HttpOn, m_HttpOff, true);
    }
}

void CServerHttp::httpOff()
{
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    if (Http::CHttpServer* web = srvWebOf(m_device)) {
        web->setEnabled(false);
        srvSetPair(m_HttpOn, m_HttpOff, false);
    }
}

// Runs on every change of the text, so each keystroke clears the event list and replaces the whole
// stored page.
void CServerHttp::pageContentChanged()
{
    clearSimulationEventList();
    // The text is taken from the editor first, so that the lock covers only the look-up and the
    // store.
    const std::string text = m_PageContent->toPlainText().toLatin1().toStdString();
    Simulation::CEngineLock lock;
    if (Http::CHttpServer* web = srvWebOf(m_device))
        if (Http::CHttpPage* page = web->getPage("index.html"))
            page->setText(text);
}

// --- FTP ---------------------------------------------------------------------------------------------------

CServerFtp::CServerFtp(Device::CServer* server, QWidget* parent, const char* name)
    : CServerServiceFtp(parent, name)
    , m_device(server)
{
}

// Returns the port named by the leading digits, or 0 when the entry is refused. "8080" gives 8080,
// "80a" gives 80, and "-1", "0" and "65536" all give 0.
int CServerFtp::acceptedPort(const QString& text)
{
    // The length is measured before trimming, so spaces count towards the five characters. The
    // limit also keeps the number at 99999 or less, which toInt can convert without overflow.
    if (text.size() > 5)
        return 0;
    const QString trimmed = text.trimmed();
    int digits = 0;
    // isDigit also accepts decimal digits of other scripts; the bound of 128 narrows the scan to 0
    // to 9.
    while (digits < trimmed.size() && trimmed.at(digits).isDigit() && trimmed.at(digits).unicode() < 128)
        ++digits;
    // A sign, or no digits at all, names no port.
    const int number = digits > 0 ? trimmed.left(digits).toInt() : 0;
    return number >= 1 && number <= 65535 ? number : 0;
}

void CServerFtp::portChanged()
{
    // The entry is checked before anything else happens, so a refused one leaves the event list
    // and the port as they were.
    const int port = acceptedPort(m_portEdit->text());
    if (port == 0)
        return;
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    if (Http::CHttpServer* web = srvWebOf(m_device))
        web->setPort(static_cast<std::uint16_t>(port));
}

void CServerFtp::statusChanged()
{
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    // The new state is derived from the engine's current one and not from a widget, so two calls
    // in a row cancel out.
    if (Http::CHttpServer* web = srvWebOf(m_device))
        web->setEnabled(!web->isEnabled());
}

// --- TFTP --------------------------------------------------------------------------------------------------

CServerTftp::CServerTftp(Device::CServer* server, QWidget* parent, const char* name)
    : CServerServiceTftp(parent, name)
    , m_device(server)
{
    {
        Simulation::CEngineLock lock;
        if (Tftp::CTftpServer* tftp = srvTftpOf(m_device))
            (tftp->isEnabled() ? m_TftpOn : m_TftpOff)->setChecked(true);
        if (auto* files = dynamic_cast<File::CFileManager*>(m_device->getFileManager())) {
            File::CDirectory* store = nullptr;
            try {
                // A failed look-up is treated like an absent directory: the list stays empty and
                // the page still opens. An exception leaving the constructor would prevent the
                // page from being created at all.
                store = files->getDirectory("tftp:");
            } catch (...) {
                store = nullptr;
            }
            // The null test on the store is part of the loop condition, so no separate branch is
            // needed. Each new item adds itself to the tree, which then owns it.
            for (int i = 0; store && i < store->getFileCount(); ++i)
                if (File::CFile* file = store->getFileAt(i))
                    new QTreeWidgetItem(m_filePathList, { QString::fromStdString(file->getName()) });
        }
    }
    connect(m_TftpOn, &QRadioButton::clicked, this, &CServerTftp::TftpOn);
    // Connected after the initial state is set. The handlers use clicked, which setChecked does
    // not emit, so only the user's own click reaches them.
    connect(m_TftpOff, &QRadioButton::clicked, this, &CServerTftp::TftpOff);
}

void CServerTftp::TftpOn()
{
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    if (Tftp::CTftpServer* tftp = srvTftpOf(m_device)) {
        tftp->setEnabled(true);
        srvSetPair(m_TftpOn, m_TftpOff, true);
    }
}

void CServerTftp::TftpOff()
{
    clearSimulationEventList();
    Simulation::CEngineLock lock;
    if (Tftp::CTftpServer* tftp = srvTftpOf(m_device)) {
        tftp->setEnabled(false);
        srvSetPair(m_TftpOn, m_TftpOff, false);
    }
}

// --- DHCP form ---------------------------------------------------------------------------------------------

CServerServiceDhcp::CServerServiceDhcp(QWidget* parent, const char* name, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    namespace pf = PageFormParts;
    using QSP = QSizePolicy;
    pf::startPage(this, name, "CServerServiceDhcp", false);
    const auto verdana10 = [](QWidget* widget) { pf::font(widget, "Verdana", 10); };
    CServerServiceDhcpLayout = pf::box<QVBoxLayout>("CServerServiceDhcpLayout", 11, 6, this);
    QVBoxLayout* top = CServerServiceDhcpLayout;
    layout12 = pf::box<QGridLayout>("layout12", 0, 6);
    // Spacers of equal width in columns 0 and 2 keep the title in column 1 centred.
    layout12->addItem(pf::hspacer(141, 20), 0, 2);
    textLabel5 = pf::named(new QLabel(this), "textLabel5");
    textLabel5->setSizePolicy(QSP::Fixed, QSP::Expanding);
    pf::font(textLabel5, "Verdana", 11);
    textLabel5->setFocusPolicy(Qt::ClickFocus);
    layout12->addWidget(textLabel5, 0, 1);
    layout12->addItem(pf::hspacer(141, 20), 0, 0);
    top->addLayout(layout12);
    top->addItem(pf::vspacer(20, 10));
    line7_2 = pf::line(this, "line7_2");
    top->addWidget(line7_2);
    layout3 = pf::box<QGridLayout>("layout3", 0, 6);
    // On and Off are no group: the window sets both.
    const auto serviceRadio = [&](const char* name) {
        auto* radio = pf::named(new QRadioButton(this), name);
        // With exclusivity off, a click toggles just the button that was hit: On can be lit
        // together with Off, and clicking a lit On clears it. Whoever handles the click must
        // therefore set both buttons every time.
        radio->setAutoExclusive(false);
        radio->setSizePolicy(QSP::Minimum, QSP::Fixed);
        verdana10(radio);
        radio->setFocusPolicy(Qt::StrongFocus);
        return radio;
    };
    m_DhcpOn = serviceRadio("m_DhcpOn");
    layout3->addWidget(m_DhcpOn, 0, 2);
    textLabel6 = pf::named(new QLabel(this), "textLabel6");
    textLabel6->setSizePolicy(QSP::Preferred, QSP::Expanding);
    verdana10(textLabel6);
    textLabel6->setFocusPolicy(Qt::ClickFocus);
    layout3->addWidget(textLabel6, 0, 0);
    m_DhcpOff = serviceRadio("m_DhcpOff");
    layout3->addWidget(m_DhcpOff, 0, 3);
    layout3->addItem(pf::hspacer(50, 20), 0, 1);
    top->addLayout(layout3);
    top->addItem(pf::vspacer(20, 10));
    line7_2_2 = pf::line(this, "line7_2_2");
    top->addWidget(line7_2_2);
    layout1 = pf::box<QGridLayout>("layout1", 0, 6);
    // The grid position and not the order of creation decides the layout: this field is made first
    // but sits in row 1, below the gateway in row 0.
    m_DNSEdit = new CLostFocusLineEdit(this, "m_DNSEdit");
    m_DNSEdit->setSizePolicy(QSP::Preferred, QSP::Fixed);
    m_DNSEdit->setMinimumSize(50, 20);
    m_DNSEdit->setFocusPolicy(Qt::StrongFocus);
    layout1->addWidget(m_DNSEdit, 1, 1);
    m_gatewayEdit = new CLostFocusLineEdit(this, "m_gatewayEdit");
    m_gatewayEdit->setSizePolicy(QSP::Preferred, QSP::Fixed);
    m_gatewayEdit->setMinimumSize(50, 20);
    layout1->addWidget(m_gatewayEdit, 0, 1);
    // Despite its name this is only the caption beside the DNS field, not a link to the DNS
    // service.
    m_DnsServer = pf::named(new QLabel(this), "m_DnsServer");
    verdana10(m_DnsServer);
    m_DnsServer->setFocusPolicy(Qt::ClickFocus);
    layout1->addWidget(m_DnsServer, 1, 0);
    textLabel7 = pf::named(new QLabel(this), "textLabel7");
    verdana10(textLabel7);
    textLabel7->setFocusPolicy(Qt::ClickFocus);
    layout1->addWidget(textLabel7, 0, 0);
    top->addLayout(layout1);
    top->addItem(pf::vspacer(20, 20));
    layout10 = pf::box<QGridLayout>("layout10", 0, 6);
    const auto dot = [this](const char* name) {
        auto* label = pf::named(new QLabel(this), name);
        label->setMaximumSize(5, 32767);
        return label;
    };
    const auto octet = [this](const char* name) {
        auto* edit = new CLostFocusLineEdit(this, name);
        edit->setMaximumSize(30, 32767);
        // Three characters still admit "999" or letters. The form does no range check, so the
        // value must be validated when the field is read.
        edit->setMaxLength(3);
        return edit;
    };
    textLabel2_2 = dot("textLabel2_2");
    layout10->addWidget(textLabel2_2, 0, 5);
    m_editStartIPTwo = octet("m_editStartIPTwo");
    layout10->addWidget(m_editStartIPTwo, 0, 4);
    textLabel2_3 = dot("textLabel2_3");
    layout10->addWidget(textLabel2_3, 0, 7);
    textLabel2 = dot("textLabel2");
    layout10->addWidget(textLabel2, 0, 3);
    m_editStartIPOne = octet("m_editStartIPOne");
    m_editStartIPOne->setSizePolicy(QSP::Fixed, QSP::Fixed);
    layout10->addWidget(m_editStartIPOne, 0, 2);
    lblStartIP = pf::named(new QLabel(this), "lblStartIP");
    verdana10(lblStartIP);
    layout10->addWidget(lblStartIP, 0, 0);
    layout10->addItem(pf::hspacer(20, 20), 0, 1);
    m_editStartIPThree = octet("m_editStartIPThree");
    layout10->addWidget(m_editStartIPThree, 0, 6);
    m_editStartIPFour = octet("m_editStartIPFour");
    layout10->addWidget(m_editStartIPFour, 0, 8);
    top->addLayout(layout10);
    top->addItem(pf::vspacer(20, 20));
    layout11 = pf::box<QGridLayout>("layout11", 0, 6);
    layout11->addItem(pf::hspacer(20, 20), 0, 1);
    m_editMaxUsers = new CLostFocusLineEdit(this, "m_editMaxUsers");
    layout11->addWidget(m_editMaxUsers, 0, 2);
    lblMaxUsers = pf::named(new QLabel(this), "lblMaxUsers");
    verdana10(lblMaxUsers);
    layout11->addWidget(lblMaxUsers, 0, 0);
    top->addLayout(layout11);
    top->addItem(pf::vspacer(20, 60));

    // Has to come after the last widget is created, because languageChange writes to the labels
    // and buttons without testing for null.
    languageChange();
    pf::finishPage(this, QSize(360, 302));
    // Creation order would put the DNS field before the gateway and the second octet before the
    // first, so the tab order is set explicitly. The loop links neighbours, 12 pairs for the 13
    // widgets. The labels at the end take focus by click only and are not tab stops.
    QWidget* const chain[] = { m_DhcpOn, m_DhcpOff, m_gatewayEdit, m_DNSEdit, m_editStartIPOne, m_editStartIPTwo,
        m_editStartIPThree, m_editStartIPFour, m_editMaxUsers, textLabel5, textLabel6, m_DnsServer, textLabel7 };
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Holds all the visible texts of the form and touches no field contents, so it can be run again
// after a change of language without losing entries.
void CServerServiceDhcp::languageChange()
{
    setWindowTitle(tr("DHCP Configuration"));
    textLabel5->setText(tr("<p align=\"center\">DHCP</p>"));
    m_DhcpOn->setText(tr("On"));
    textLabel6->setText(tr("Service"));
    m_DhcpOff->setText(tr("Off"));
    m_DnsServer->setText(tr("DNS Server"));
    textLabel7->setText(tr("Default Gateway"));
    textLabel2_2->setText(tr("."));
    textLabel2_3->setText(tr("."));
    textLabel2->setText(tr("."));
    lblStartIP->setText(tr("Start IP Address :"));
    lblMaxUsers->setText(tr("Maximum number\n of Users :"));
}

// --- DNS ---------------------------------------------------------------------------------------------------

CServerDns::CServerDns(Device::CServer* server, QWidget* parent, const char* name)
    : CServerServiceDns(parent, name)
    , m_device(server)
{
    {
        Simulation::CEngineLock lock;
        if (Dns::CDnsServerProcess* dns = srvDnsOf(m_device))
            (dns->isEnabled() ? m_DnsServiceOn : m_DnsServiceOff)->setChecked(true);
    }
    // refill takes the engine lock itself, so it is called after the block above has released it.
    // The other callers keep to the same order.
    refill();
    connect(m_DnsAdd, &QPushButton::clicked, this, &CServerDns::addDns);
    connect(m_DnsRemove, &QPushButton::clicked, this, &CServerDns::removeDns);
    connect(m_DnsServiceOn, &QRadioButton::clicked, this, &CServerDns::dnsOn);
    connect(m_DnsServiceOff, &QRadioButton::clicked, this, &CServerDns::dnsOff);
    m_DnsListView->setColumnWidth(0, 150);
    m_DnsListView->setColumnWidth(1, 150);
}

// Rebuilds the whole list from the engine's records, in their order. Without a DNS service the
// list ends up empty.
void CServerDns::refill()
{
    // This deletes the existing rows, so the selection is lost and any row pointer held by a
    // caller becomes invalid.
    m_DnsListView->clear();
    Simulation::CEngineLock lock;
    Dns::CDnsServerProcess* dns = srvDnsOf(m_device);
    for (int i = 0; dns && i < dns->getRecordCount(); ++i) {
        const auto [name, address] = dns->getRecordAt(i);
        new QTreeWidgetItem(m_DnsListView, { QString::fromStdString(name), QString::fromStdString(address.toString()) });
    }
}

void CServerDns::addDns()
{
    clearSimulationEventList();
    // Spaces around the address are forgiven, while the domain name is handed on exactly as typed.
    // The address is checked first, so when both are wrong only the address is reported.
    const CIpAddress address(m_DnsIPAdd->text().trimmed().toStdString());
    if (!address.isValid()) {
        showMessage(tr("Invalid IP Address Entered."), 1, nullptr);
        m_DnsIPAdd->setFocus();
        return;
    }
    // Carries the result out of the locked block, so that the message and the refill run with the
    // engine lock released.
    bool added = false;
    {
        Simulation::CEngineLock lock;
        if (Dns::CDnsServerProcess* dns = srvDnsOf(m_device))
            added = dns->addRecord(m_DomainNameDns->text().toStdString(), address);
        else
            return;
    }
    // A refusal by the DNS service is reported as a bad name, since the address has already passed
    // its check. Both fields keep their text so the user can correct it; they are emptied only
    // after a successful add.
    if (!added) {
        showMessage(tr("Invalid domain name Entered."), 1, nullptr);
        m_DomainNameDns->setFocus();
        return;
    }
    m_DomainNameDns->clear();
    m_DnsIPAdd->clear();
    refill();
}

void CServerDns::removeDns()
{
    clearSimulationEventList();
    QTreeWidgetItem* row = m_DnsListView->currentItem();
    // A row can be current without being selected, for example after its selection was cleared, so
    // both are required before anything is removed.
    if (!row || !row->isSelected() || row->text(0).isEmpty())
        return;
    {
        Simulation::CEngineLock lock;
        Dns::CDnsServerProcess* dns = srvDnsOf(m_device);
        if (!dns)
            return;
        // Only the name in column 0 identifies the record; the address shown beside it plays no
        // part.
        dns->removeRecord(row->text(0).toStdString());
    }
    // The row pointer must not be used from here on, because refill deletes the item.
    refill();
}

void CServerDns::dnsOn()
{
    clearSimulationEventList();
    {
        Simulation::CEngineLock lock;
        if (Dns::CDnsServerProcess* dns = srvDnsOf(m_device))
            dns->setEnabled(true);
    }
    // Set after the lock is released and whether or not a service was found, whereas the HTTP and
    // TFTP pages set their pair only when the service exists.
    srvSetPair(m_DnsServiceOn, m_DnsServiceOff, true);
}

void CServerDns::dnsOff()
{
    clearSimulationEventList();
    {
        Simulation::CEngineLock lock;
        if (Dns::CDnsServerProcess* dns = srvDnsOf(m_device))
            dns->setEnabled(false);
    }
    srvSetPair(m_DnsServiceOn, m_DnsServiceOff, false);
}
