/*
 * Drives a server's configuration window through clicks and keystrokes and checks that what is
 * entered reaches the simulated device, and that bad input is refused with the right message. A
 * test places devices, opens the window on its Config tab, picks a row in the page tree and works
 * on the page that row brings up. Results are read twice where it matters: from the widgets, and
 * from the engine's ports and services under an engine lock. Pages are fetched from the dialog
 * after their row is clicked, because choosing a service row builds its page anew. The later
 * fixture adds a PC's desktop, so that a server and its client can be compared before saving and
 * after reopening.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "cli/engine/ConsoleLine.h"
#include "cli/engine/Line.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/DeviceWindows.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/catalogue/ModuleType.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Module.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/files/File.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/http/HttpClient.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/http/HttpServer.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/server/ServerDialog.h"
#include "gui/devices/server/ServerPages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include <string>
#include <vector>

namespace ServerWindowCases {

namespace {

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// The fixture shared by the tests of the window. It adds to the device window kit the steps from a
// placed server to a typed field; errors raised on the way are collected by the kit and read with
// takeErrors(), where each check sees what was raised since the one before.
class CServerWindowTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    Device::CServer* placeServer(const QPointF& point = QPointF(300, 200))
    {
        // The cast gives null when no server was placed, so the tests assert the result before
        // using it.
        return dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", point));
    }

    // Clicks the device's icon as a user would, then asks the registry for the window that came
    // up. Returns null if there is none or it is no server window, so callers assert the result.
    CServerDialog* open(Device::CDevice* device)
    {
        clickIcon(device);
        auto* dialog = dynamic_cast<CServerDialog*>(::getDeviceDialog(device));
        if (dialog) {
            // Config is chosen here because the page tree lives on it. The window is then made
            // active, since focus checks such as hasFocus() hold only in an active window.
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
            QApplication::setActiveWindow(dialog);
        }
        return dialog;
    }

    // Finds a row of the page tree by its exact text at any depth and clicks its middle. The text
    // must match one row: with two of the same name the click could land on the wrong page. A
    // failed assertion leaves this helper only, not the calling test, which is why the tests check
    // the page pointer afterwards.
    static void clickRow(CServerDialog* dialog, const QString& text)
    {
        QTreeWidget* tree = dialog->configColumn();
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // Scrolling comes before the rectangle is taken: visualItemRect() is in viewport
        // coordinates, and a row out of view would put the click outside the viewport.
        tree->scrollToItem(found.front());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.front()).center());
    }

    // Types into the field, replacing its text, and leaves it with Tab.
    static void typeAndTab(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        // The first key replaces the selected text. With an empty text no key is sent and the old
        // text stays, so a test that wants to empty a filled field calls clear() itself.
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    // On a radio's or check box's indicator: the page's rows stretch their buttons past their texts.
    static void clickBox(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

    // The server's and the PC's built-in port share this name, so the helper serves both. It gives
    // null once the module holding that port has been swapped for another.
    static Port::CHostPort* fastEthernet(Device::CDevice* device)
    {
        return dynamic_cast<Port::CHostPort*>(device->getPort("FastEthernet"));
    }

    // Types a command at the PC's prompt, lets the given seconds run and returns the screen. The
    // seconds must cover the whole exchange, because the screen is read once, at the end.
    std::string typeAtPrompt(Device::CDevice* pc, const std::string& command, int seconds)
    {
        CommandSet::CConsoleLine* line = consoleOf(pc);
        // Without a console the text is empty, so a find() in the caller gives npos and the
        // expectation fails there instead of crashing here.
        if (!line)
            return std::string();
        {
            // This lock lives in its own block, so it is given up before runSeconds(); a second
            // one is taken to read the screen.
            Simulation::CEngineLock lock;
            // Clearing the screen keeps an earlier command's output out of the result. The same
            // name is pinged twice in one test, and the first answer must not satisfy the second
            // check.
            line->setScreenText(std::string());
            for (const char key : command + "\r") {
                // The cast keeps a character above 127 from turning negative and so passing for a
                // control key. The closing return is 13, below 32, and goes in with kCtrl; a
                // letter such as 'p', 112, goes in with 0.
                const auto code = static_cast<unsigned char>(key);
                line->keyPressed(code, code < 32 ? CommandSet::Key::kCtrl : 0);
            }
        }
        runSeconds(seconds);
        Simulation::CEngineLock lock;
        return line->getScreenText();
    }
};

// Checks the tree's shape first and its behaviour after, since the later clicks and the fixed
// indexes rely on that shape: 2 is SERVICES, 7 is INTERFACE, and the port rows start at 8.
TEST_F(CServerWindowTest, TheWindowHasPhysicalAndConfigAndThePageTreeOfItsServices)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->c_physicalTab->count(), 2);
    EXPECT_EQ(dialog->c_physicalTab->tabText(0), QStringLiteral("Physical"));
    EXPECT_EQ(dialog->c_physicalTab->tabText(1), QStringLiteral("Config"));
    QStringList rows;
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    // Only the eight fixed rows are compared in order. The port rows after them depend on the
    // modules fitted, so FastEthernet is looked for by name.
    EXPECT_EQ(rows.mid(0, 8),
        (QStringList { "GLOBAL", "Settings", "SERVICES", "HTTP", "DHCP", "TFTP", "DNS", "INTERFACE" }));
    EXPECT_TRUE(rows.contains(QStringLiteral("FastEthernet")));
    EXPECT_FALSE(rows.contains(QStringLiteral("FTP")));
    // Each record's id is its index, so the click handlers find their rows.
    for (std::size_t i = 0; i < dialog->pageTree().size(); ++i)
        EXPECT_EQ(dialog->pageTree()[i]->item->data(0, Qt::UserRole).toInt(), static_cast<int>(i));

    // The SERVICES heading folds its four entries.
    clickRow(dialog, QStringLiteral("SERVICES"));
    EXPECT_FALSE(dialog->pageTree()[2]->item->isExpanded());
    clickRow(dialog, QStringLiteral("SERVICES"));
    EXPECT_TRUE(dialog->pageTree()[2]->item->isExpanded());

    // Each service entry shows its page, built afresh.
    const std::pair<const char*, const char*> pages[] = { { "HTTP", "m_httpPage" }, { "DHCP", "m_DhcpPage" },
        { "TFTP", "m_tftpPage" }, { "DNS", "m_DnsPage" }, { "FastEthernet", "m_serverIfCfg" },
        { "Settings", "m_serverGlobalCfg" } };
    // Settings stands last so that it is reached from another page: the window opens on that page,
    // and clicking it first would prove nothing about the row.
    for (const auto& [row, name] : pages) {
        clickRow(dialog, QString::fromLatin1(row));
        ASSERT_NE(dialog->currentPage(), nullptr) << row;
        EXPECT_EQ(dialog->currentPage()->objectName(), QString::fromLatin1(name)) << row;
    }
}

// The Global, HTTP, TFTP and DNS pages are built on their designed forms; what the server has no use for (the
// services summary, the page link) is hidden.
TEST_F(CServerWindowTest, TheServicePagesStandOnTheirFormsWithWhatTheServerLacksHidden)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* row;
        const char* form;
        std::vector<const char*> hidden;
        std::vector<const char*> shown;
    } cases[] = {
        { "Settings", "CServerGlobalSettings",
            { "m_summaryLabel", "m_httpCheckBox", "m_ftpCheckBox", "m_tftpCheckBox", "m_line4", "m_line8" },
            { "m_widgetLabel", "m_hostNameEdit", "m_gatewayEdit" } },
        { "HTTP", "CServerServiceHttp", { "textLabel3", "m_PageLink" }, { "m_HttpOn", "m_HttpOff", "m_PageContent" } },
        { "TFTP", "CServerServiceTftp", {}, { "m_TftpOn", "m_TftpOff", "m_filePathList" } },
        { "DNS", "CServerServiceDns", {}, { "m_DnsServiceOn", "m_DnsServiceOff", "m_DnsListView", "m_DnsRemove" } },
    };
    // One table row per page: the row to click, the form class the page must derive from, and
    // widgets of that form by object name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        clickRow(dialog, QString::fromLatin1(c.row));
        QWidget* page = dialog->currentPage();
        ASSERT_NE(page, nullptr);
        // inherits() compares class names along the whole chain of bases, so the page may be a
        // subclass of the form and need not be the form itself.
        EXPECT_TRUE(page->inherits(c.form));
        for (const char* name : c.hidden) {
            auto* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
            // A hidden widget must still exist. Without this check a widget missing from the form,
            // or renamed, would be taken for a hidden one or crash the test.
            ASSERT_NE(widget, nullptr) << name;
            EXPECT_TRUE(widget->isHidden()) << name;
        }
        for (const char* name : c.shown) {
            auto* widget = page->findChild<QWidget*>(QString::fromLatin1(name));
            ASSERT_NE(widget, nullptr) << name;
            // isVisible() asks more than the opposite of isHidden(): the parents must be on screen
            // too, so this also shows that the page itself is up.
            EXPECT_TRUE(widget->isVisible()) << name;
        }
    }
}

// The page has no row in the tree, so it is brought up through its slot. The test then feeds its
// port field a run of texts and flips the service, watching the server's HTTP process.
TEST_F(CServerWindowTest, TheFtpPageShownByItsSlotActsOnTheWebServiceAndAcceptsOnlyPortNumbers)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->configColumn()->findItems(QStringLiteral("FTP"), Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    // The slot is called by name through the meta-object. The call returns false if no slot of
    // that name can be invoked, so a rename shows up here and not at compile time.
    ASSERT_TRUE(QMetaObject::invokeMethod(dialog, "displayFtpPage"));
    CServerFtp* page = dialog->ftpPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialog->currentPage(), page);
    EXPECT_STREQ(page->metaObject()->className(), "CServerFtp");
    EXPECT_EQ(page->objectName(), QStringLiteral("m_ftpPage"));
    EXPECT_EQ(page->layout()->contentsMargins().left(), 15);
    EXPECT_EQ(page->m_portEdit->text(), QStringLiteral("21")) << "nothing is filled in";

    auto* web = server->getProcess<Http::CHttpServer>();
    ASSERT_NE(web, nullptr);
    // The rows run in order on one service, so a refused text is expected to leave the port of the
    // row before it. That is 21 for the first six; the same refused text placed after "8080x"
    // would have to expect 8080.
    const struct {
        const char* text;
        int port; // the web service's port afterwards
    } cases[] = {
        { "21", 21 }, { "0", 21 }, { "70000", 21 }, { "123456", 21 }, { "-5", 21 }, { "abc", 21 },
        { "8080x", 8080 }, { " 443", 443 }, { "65535", 65535 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        page->m_portEdit->setText(QString::fromLatin1(c.text));
        // The handler is called directly because setText() alone does not stand for the user
        // finishing the entry. Leading blanks and trailing letters are tolerated: " 443" gives 443
        // and "8080x" gives 8080, while "abc" holds no number and is refused.
        page->portChanged();
        // Taken after portChanged() and released at the end of each round, so the page's handler
        // runs without the test holding the lock.
        Simulation::CEngineLock lock;
        EXPECT_EQ(web->getPort(), static_cast<std::uint32_t>(c.port));
    }
    // The box flips the service; starting again listens on port 80.
    ASSERT_TRUE(web->isEnabled());
    page->statusChanged();
    EXPECT_FALSE(web->isEnabled());
    EXPECT_EQ(web->getPort(), 65535u);
    page->statusChanged();
    EXPECT_TRUE(web->isEnabled());
    // Starting again does not bring back the port typed before: the last row set 65535, and the
    // service comes up on 80.
    EXPECT_EQ(web->getPort(), 80u);
}

TEST_F(CServerWindowTest, AServerSwitchedOffKeepsItsWindowOnPhysical)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    {
        Simulation::CEngineLock lock;
        server->setPower(false);
    }
    // The icon is clicked directly and not through open(), because open() would select the Config
    // tab itself and raise the refusal before the test gets to it.
    clickIcon(server);
    auto* dialog = dynamic_cast<CServerDialog*>(::getDeviceDialog(server));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_menuCfgTab->isEnabled());
    // Selecting the disabled tab from code is not blocked by Qt, so it reaches the window's own
    // check, which goes back to Physical. The comparison with a one-element vector also shows that
    // the message comes once, not twice.
    dialog->c_physicalTab->setCurrentIndex(1);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_physicalTab);
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Device must be powered on.") });
}

// PC0, PC1 and Server0 on a switch: the server is set up through its window only.
TEST_F(CServerWindowTest, TheServerConfiguredInItsWindowServesNamesPagesAndAddresses)
{
    Device::CDevice* sw = place(Device::eSwitch, "7134-86", QPointF(330, 200));
    auto* pc0 = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(200, 350)));
    auto* pc1 = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(450, 350)));
    Device::CServer* server = placeServer(QPointF(330, 60));
    // All four are needed from here on; the PC and server pointers also come out of casts that
    // give null for another type.
    ASSERT_TRUE(sw && pc0 && pc1 && server);
    autoCable(pc0, sw);
    autoCable(pc1, sw);
    autoCable(server, sw);
    runSeconds(35);
    // PC0 gets a static address in the server's network, so that names and pages can be tested
    // before the server hands out addresses. The returned prompt shows that the command has ended.
    EXPECT_NE(typeAtPrompt(pc0, "ipconfig 10.0.0.2 255.255.255.0", 1).find("PC>"), std::string::npos);
    {
        Simulation::CEngineLock lock;
        // PC0's name server is set in the engine, as the PC's own window is not under test here.
        // It is the address the server is about to be given.
        dynamic_cast<Device::CDnsClientService&>(*pc0->getDnsClient()).setServerAddress(ip("10.0.0.10"));
    }

    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet"));
    CHostPortPage* ifPage = dialog->ifPage();
    ASSERT_NE(ifPage, nullptr);
    typeAndTab(ifPage->m_ipAddrEdit, QStringLiteral("10.0.0.10"));
    typeAndTab(ifPage->m_subnetEdit, QStringLiteral("255.255.255.0"));
    EXPECT_EQ(fastEthernet(server)->getIpAddress(), ip("10.0.0.10"));
    EXPECT_EQ(fastEthernet(server)->getSubnetMask(), ip("255.255.255.0"));
    // The window may raise nothing on the way through valid values, including the moment when the
    // address stands with its classful mask.
    EXPECT_TRUE(takeErrors().empty());

    // A half-typed address: the Tab is used up, both fields empty and the port unset.
    typeAndTab(ifPage->m_ipAddrEdit, QStringLiteral("10.0.0."));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    EXPECT_TRUE(ifPage->m_ipAddrEdit->hasFocus());
    EXPECT_TRUE(ifPage->m_ipAddrEdit->text().isEmpty());
    EXPECT_TRUE(ifPage->m_subnetEdit->text().isEmpty());
    EXPECT_FALSE(fastEthernet(server)->getIpAddress().isValid());
    EXPECT_FALSE(fastEthernet(server)->getSubnetMask().isValid());
    // Typed again: an empty mask takes the classful one, then the typed mask.
    typeAndTab(ifPage->m_ipAddrEdit, QStringLiteral("10.0.0.10"));
    EXPECT_EQ(ifPage->m_subnetEdit->text(), QStringLiteral("255.0.0.0"));
    typeAndTab(ifPage->m_subnetEdit, QStringLiteral("255.255.255.0"));
    EXPECT_EQ(fastEthernet(server)->getIpAddress(), ip("10.0.0.10"));
    EXPECT_EQ(fastEthernet(server)->getSubnetMask(), ip("255.255.255.0"));

    // DNS: one record, both fields emptied.
    clickRow(dialog, QStringLiteral("DNS"));
    CServerDns* dns = dialog->dnsPage();
    ASSERT_NE(dns, nullptr);
    // The keys go to the named widget, so the two fields are filled without moving the focus by
    // Tab; the Add click below commits both at once.
    QTest::keyClicks(dns->m_DomainNameDns, QStringLiteral("www.example.lab"));
    QTest::keyClicks(dns->m_DnsIPAdd, QStringLiteral("10.0.0.10"));
    QTest::mouseClick(dns->m_DnsAdd, Qt::LeftButton);
    ASSERT_EQ(dns->m_DnsListView->topLevelItemCount(), 1);
    EXPECT_EQ(dns->m_DnsListView->topLevelItem(0)->text(0), QStringLiteral("www.example.lab"));
    EXPECT_EQ(dns->m_DnsListView->topLevelItem(0)->text(1), QStringLiteral("10.0.0.10"));
    EXPECT_TRUE(dns->m_DomainNameDns->text().isEmpty());
    EXPECT_TRUE(dns->m_DnsIPAdd->text().isEmpty());
    const std::string named = typeAtPrompt(pc0, "ping www.example.lab", 10);
    // Two things are checked: the address in the "Pinging" text shows that the name was resolved,
    // and the reply shows that the server can be reached at it.
    EXPECT_NE(named.find("Pinging 10.0.0.10 with 32 bytes of data:"), std::string::npos) << named;
    EXPECT_NE(named.find("Reply from 10.0.0.10"), std::string::npos) << named;
    // The radio stretches over its cell and takes a click on its button and text only.
    QTest::mouseClick(dns->m_DnsServiceOff, Qt::LeftButton, {}, QPoint(6, dns->m_DnsServiceOff->height() / 2));
    EXPECT_FALSE(dns->m_DnsServiceOn->isChecked());
    EXPECT_TRUE(dns->m_DnsServiceOff->isChecked());
    // The name that resolved a moment ago must now fail, so PC0 may not go on with the answer it
    // got earlier. The wait is longer than for the ping that succeeds, as the message comes only
    // once PC0 has given up.
    const std::string unnamed = typeAtPrompt(pc0, "ping www.example.lab", 30);
    EXPECT_NE(unnamed.find("Ping request could not find host www.example.lab. Please check the name and try again."),
        std::string::npos)
        << unnamed;

    // HTTP: every keystroke is the page at once; PC0's browser gets it.
    clickRow(dialog, QStringLiteral("HTTP"));
    CServerHttp* http = dialog->httpPage();
    ASSERT_NE(http, nullptr);
    // The page starts with text of its own; selecting it makes the first key replace it, so the
    // stored page is exactly what is typed.
    http->m_PageContent->selectAll();
    QTest::keyClicks(http->m_PageContent, QStringLiteral("Lab pages"));
    {
        Simulation::CEngineLock lock;
        auto* web = dynamic_cast<Http::CHttpServer*>(server->getWebServer());
        ASSERT_NE(web, nullptr);
        // The text is read from the server's own store while the editor still has the focus: no
        // Tab, button or change of page is needed to save it.
        EXPECT_EQ(web->getPage("index.html")->getText(), "Lab pages");
    }
    // Receives the outcome of a browser request and writes it into a string owned by the test.
    // Three outcomes can be told apart: the page's text, "error", or an empty string if nothing
    // came.
    struct CBrowser : Http::CHttpCallback
    {
        explicit CBrowser(std::string* text)
            : page(text)
        {
        }
        // Copies share the pointer and not the text, so whichever copy gets the answer writes to
        // the same string. That string must outlive the request.
        CBrowser* clone() const override { return new CBrowser(page); }
        void onError(const Http::CHttpResponse&) override { *page = "error"; }
        void onPageReceived(const Http::CHttpResponse& response) override
        {
            // A response whose payload is missing or is no page leaves the string as it was, so
            // the check below then fails on an empty text.
            if (const auto* received = dynamic_cast<const Http::CHttpPage*>(response.getPayload()))
                *page = received->getText();
        }
        std::string* page;
    };
    std::string browsed;
    {
        Simulation::CEngineLock lock;
        // The callback is a temporary that is gone when this statement ends, while the answer
        // arrives during runSeconds(). This is where clone() matters: what answers later is a copy
        // that still points at browsed.
        dynamic_cast<Http::CHttpClient&>(*pc0->getHttpClient()).browse("http://10.0.0.10", CBrowser(&browsed), true,
            std::string(), std::string());
    }
    runSeconds(10);
    EXPECT_EQ(browsed, "Lab pages");

    // DHCP: the pool from 10.0.0.100 for 50 users with its gateway; PC1 renews into it.
    clickRow(dialog, QStringLiteral("DHCP"));
    CServerServiceDhcp* dhcp = dialog->dhcpPage();
    ASSERT_NE(dhcp, nullptr);
    EXPECT_TRUE(dhcp->m_DhcpOn->isChecked());
    // The order of the fields counts. The first octet goes in before the other three, since a
    // start address beginning with 0 is refused, and the user count goes last, since the pool's
    // end is worked out from the start address.
    typeAndTab(dhcp->m_gatewayEdit, QStringLiteral("10.0.0.1"));
    typeAndTab(dhcp->m_DNSEdit, QStringLiteral("10.0.0.10"));
    typeAndTab(dhcp->m_editStartIPOne, QStringLiteral("10"));
    typeAndTab(dhcp->m_editStartIPTwo, QStringLiteral("0"));
    typeAndTab(dhcp->m_editStartIPThree, QStringLiteral("0"));
    typeAndTab(dhcp->m_editStartIPFour, QStringLiteral("100"));
    typeAndTab(dhcp->m_editMaxUsers, QStringLiteral("50"));
    EXPECT_TRUE(takeErrors().empty());
    {
        Simulation::CEngineLock lock;
        Dhcp::CDhcpPool* pool =
            dynamic_cast<Dhcp::CDhcpServerProcess&>(*server->getDhcpServer()).findPool("serverPool");
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->getStartIp(), ip("10.0.0.100"));
        // The end includes the start: 50 users from .100 give 100 + 50 - 1 = 149.
        EXPECT_EQ(pool->getEndIp(), ip("10.0.0.149"));
        EXPECT_EQ(pool->getDefaultRouter(), ip("10.0.0.1"));
        EXPECT_EQ(pool->getDnsServer(), ip("10.0.0.10"));
    }
    // PC1 has had no address until now, so it gets the first one of the pool, 10.0.0.100. The
    // gateway checked below can only have come with the lease, as nothing here sets it on PC1.
    const std::string renewed = typeAtPrompt(pc1, "ipconfig /renew", 10);
    EXPECT_NE(renewed.find("IP Address......................: 10.0.0.100\n"), std::string::npos) << renewed;
    EXPECT_EQ(fastEthernet(pc1)->getIpAddress(), ip("10.0.0.100"));
    EXPECT_EQ(pc1->getDefaultGateway(), ip("10.0.0.1"));
}

// Walks the page from a new pool to a valid one, with a refusal at each kind of field: an octet
// that is no number, a start address that cannot be used and a count that does not fit.
TEST_F(CServerWindowTest, TheDhcpPageRefusesBadOctetsStartsAndUserCounts)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("DHCP"));
    CServerServiceDhcp* page = dialog->dhcpPage();
    ASSERT_NE(page, nullptr);
    // A new pool: no first address, the last one 255.255.255.255.
    EXPECT_EQ(page->m_editStartIPOne->text(), QStringLiteral("0"));
    EXPECT_EQ(page->m_editMaxUsers->text(), QStringLiteral("0"));

    typeAndTab(page->m_editStartIPOne, QStringLiteral("x"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Have illegal characters, must be [0-9]") });
    // A refused octet goes back to the value it had, whereas a refused user count further down is
    // emptied.
    EXPECT_EQ(page->m_editStartIPOne->text(), QStringLiteral("0"));
    // A first octet of 0 is no start address.
    typeAndTab(page->m_editStartIPFour, QStringLiteral("10"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid Start IP Address.") });

    // With a usable first octet in place, each of the following fields can be left without a
    // message, even while the later octets are still incomplete.
    typeAndTab(page->m_editStartIPOne, QStringLiteral("192"));
    typeAndTab(page->m_editStartIPTwo, QStringLiteral("168"));
    typeAndTab(page->m_editStartIPThree, QStringLiteral("1"));
    typeAndTab(page->m_editStartIPFour, QStringLiteral("10"));
    EXPECT_TRUE(takeErrors().empty());
    struct CCount
    {
        const char* typed;
        bool accepted;
    };
    // The accepted count stands last because it changes the pool. From .10, 246 users end at 10 +
    // 246 - 1 = 255, the last value an octet can hold; 300 would end at 309.
    for (const CCount& c : { CCount { "300", false }, CCount { "0", false }, CCount { "abc", false },
             CCount { "246", true } }) {
        SCOPED_TRACE(c.typed);
        typeAndTab(page->m_editMaxUsers, QString::fromLatin1(c.typed));
        if (c.accepted) {
            EXPECT_TRUE(takeErrors().empty());
        } else {
            EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid max number of users.") });
            EXPECT_TRUE(page->m_editMaxUsers->text().isEmpty());
        }
    }
    Simulation::CEngineLock lock;
    Dhcp::CDhcpPool* pool = dynamic_cast<Dhcp::CDhcpServerProcess&>(*server->getDhcpServer()).findPool("serverPool");
    EXPECT_EQ(pool->getStartIp(), ip("192.168.1.10"));
    // The pool's end comes from the one accepted count, so none of the three refused ones has left
    // a trace in it.
    EXPECT_EQ(pool->getEndIp(), ip("192.168.1.255"));
}

// Sets the pool in the engine before the window is opened, so the page has to work out its fields
// from an existing range instead of from typing.
TEST_F(CServerWindowTest, AStartAddressShownAgainLocksItsNetworkPart)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    {
        Simulation::CEngineLock lock;
        Dhcp::CDhcpPool* pool =
            dynamic_cast<Dhcp::CDhcpServerProcess&>(*server->getDhcpServer()).findPool("serverPool");
        pool->setStartIp(ip("10.0.0.5"));
        pool->setEndIp(ip("10.0.0.104"));
    }
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("DHCP"));
    CServerServiceDhcp* page = dialog->dhcpPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_editStartIPOne->isEnabled());
    EXPECT_TRUE(page->m_editStartIPTwo->isEnabled());
    // The count is worked back from the range with both ends included: 104 - 5 + 1 = 100.
    EXPECT_EQ(page->m_editMaxUsers->text(), QStringLiteral("100"));
}

TEST_F(CServerWindowTest, TheDnsPageKeepsOneRecordPerNameAndRefusesBadEntries)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("DNS"));
    CServerDns* page = dialog->dnsPage();
    ASSERT_NE(page, nullptr);
    struct CEntry
    {
        const char* name;
        const char* address;
        const char* error;
    };
    // The rows build on each other: the second uses the first one's name and must replace its
    // record. The last row has both a bad name and a bad address and expects the address message,
    // which fixes the order of the two checks.
    const CEntry entries[] = {
        { "web1.lab", "10.0.0.5", nullptr },
        { "web1.lab", "10.0.0.6", nullptr },
        { "-web", "10.0.0.7", "Invalid domain name Entered." },
        { "web.", "10.0.0.7", "Invalid domain name Entered." },
        { "ok.lab", "10.0.0.256", "Invalid IP Address Entered." },
        { "-web", "10.0.0", "Invalid IP Address Entered." },
    };
    for (const CEntry& e : entries) {
        SCOPED_TRACE(e.name);
        // setText() replaces whatever a refused row has left in the fields, so each row starts
        // from its own two texts.
        page->m_DomainNameDns->setText(QString::fromLatin1(e.name));
        page->m_DnsIPAdd->setText(QString::fromLatin1(e.address));
        QTest::mouseClick(page->m_DnsAdd, Qt::LeftButton);
        // The errors are taken once per click and kept, because taking them empties the kit's
        // list; a second call would find nothing to compare.
        const std::vector<QString> errors = takeErrors();
        if (e.error) {
            EXPECT_EQ(errors, std::vector<QString> { QString::fromLatin1(e.error) });
            // A refused entry stays in the field for correction, unlike an accepted one, after
            // which both fields are emptied.
            EXPECT_EQ(page->m_DomainNameDns->text(), QString::fromLatin1(e.name));
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    // One record is left of six entries: the second web1.lab took the place of the first, and the
    // four bad ones added nothing.
    ASSERT_EQ(page->m_DnsListView->topLevelItemCount(), 1);
    EXPECT_EQ(page->m_DnsListView->topLevelItem(0)->text(1), QStringLiteral("10.0.0.6"));

    // Remove without a selection does nothing; with one, the record goes.
    QTest::mouseClick(page->m_DnsRemove, Qt::LeftButton);
    EXPECT_EQ(page->m_DnsListView->topLevelItemCount(), 1);
    // Sets the selection that the Remove button works on; the click before it ran without one.
    page->m_DnsListView->setCurrentItem(page->m_DnsListView->topLevelItem(0));
    QTest::mouseClick(page->m_DnsRemove, Qt::LeftButton);
    EXPECT_EQ(page->m_DnsListView->topLevelItemCount(), 0);
    Simulation::CEngineLock lock;
    // Asks the DNS process itself, so a record that had vanished from the list but stayed in the
    // service would be caught.
    EXPECT_EQ(dynamic_cast<Dns::CDnsServerProcess&>(*server->getDnsServer()).getRecordCount(), 0);
}

TEST_F(CServerWindowTest, TheHttpAndTftpPagesSwitchTheirServicesAndTheTftpListFollowsTheStore)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("HTTP"));
    CServerHttp* http = dialog->httpPage();
    ASSERT_NE(http, nullptr);
    QTest::mouseClick(http->m_HttpOff, Qt::LeftButton);
    EXPECT_FALSE(http->m_HttpOn->isChecked());
    EXPECT_TRUE(http->m_HttpOff->isChecked());
    // The radios show the page's state; this reads the service behind it, so a click that changed
    // only the picture would fail.
    EXPECT_FALSE(dynamic_cast<Http::CHttpServer&>(*server->getWebServer()).isEnabled());
    QTest::mouseClick(http->m_HttpOn, Qt::LeftButton);
    EXPECT_TRUE(dynamic_cast<Http::CHttpServer&>(*server->getWebServer()).isEnabled());

    clickRow(dialog, QStringLiteral("TFTP"));
    CServerTftp* tftp = dialog->tftpPage();
    ASSERT_NE(tftp, nullptr);
    EXPECT_TRUE(tftp->m_TftpOn->isChecked());
    auto* files = dynamic_cast<File::CFileManager*>(server->getFileManager());
    ASSERT_NE(files, nullptr);
    // The list is compared with its own earlier length, as the server's store may already hold
    // files of its own.
    const int before = tftp->m_filePathList->topLevelItemCount();
    {
        // The lock covers the change to the store and ends before the event is posted, so the
        // window rebuilds its page without the test holding the engine.
        Simulation::CEngineLock lock;
        const File::CTextFileContent content(std::string("hostname R1\n"));
        ASSERT_TRUE(files->getDirectory("tftp:")->addNewFile("r1-confg", &content));
    }
    ASSERT_TRUE(Device::postToDeviceDialog(server, Device::eTftpFilesChangedEvent));
    // Posted events wait for the event loop, which does not run inside a test body. Without this
    // call the list would still be the old one.
    QCoreApplication::sendPostedEvents();
    // The page is asked for again because the event makes the window build a new one; from here on
    // the pointer taken earlier must not be used.
    CServerTftp* rebuilt = dialog->tftpPage();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->m_filePathList->topLevelItemCount(), before + 1);
    EXPECT_EQ(rebuilt->m_filePathList->findItems(QStringLiteral("r1-confg"), Qt::MatchExactly).size(), 1);
    QTest::mouseClick(rebuilt->m_TftpOff, Qt::LeftButton);
    EXPECT_FALSE(rebuilt->m_TftpOn->isChecked());
    // Both services are read through the server's getters, but TFTP is reached through the general
    // on/off interface, as nothing else of it is needed.
    EXPECT_FALSE(dynamic_cast<Device::CServiceSwitch&>(*server->getTftpServer()).isEnabled());
}

TEST_F(CServerWindowTest, TheGlobalPageSetsTheNameAndTheGateway)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    CServerGlobal* global = dialog->serverGlobalPage();
    // No row has been clicked yet: this is the page the Config tab starts on.
    ASSERT_EQ(dialog->currentPage(), global);
    typeAndTab(global->m_hostNameEdit, QStringLiteral("Web"));
    EXPECT_EQ(server->getName(), QStringLiteral("Web"));
    // The window's title follows the device's name, so the rename has to reach the open window as
    // well as the server.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Web"));
    // Another device's name turns the box red and leaves the server's name.
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(500, 300));
    ASSERT_NE(pc, nullptr);
    // The name is taken at every keystroke: the whole name is put in at once.
    global->m_hostNameEdit->setText(pc->getName());
    // The name of another device is not taken: the box keeps showing the clash in red while the
    // server goes on as "Web".
    EXPECT_EQ(server->getName(), QStringLiteral("Web"));
    EXPECT_EQ(global->m_hostNameEdit->palette().color(QPalette::Text), QColor(255, 0, 0));

    typeAndTab(global->m_gatewayEdit, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(server->getDefaultGateway(), ip("10.0.0.1"));
    typeAndTab(global->m_gatewayEdit, QStringLiteral("10.0.0.256"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    // A refused gateway empties the field but leaves the server's value alone, so the two differ
    // here. Leaving the field once more while it is empty is what unsets the gateway.
    EXPECT_EQ(server->getDefaultGateway(), ip("10.0.0.1"));
    EXPECT_TRUE(global->m_gatewayEdit->text().isEmpty());
    typeAndTab(global->m_gatewayEdit, QString());
    EXPECT_FALSE(server->getDefaultGateway().isValid());

    // The gateway set elsewhere shows when the page is chosen again.
    {
        Simulation::CEngineLock lock;
        server->setDefaultGateway(ip("10.0.0.254"));
    }
    // A detour over another page is needed, because a change made in the engine does not show by
    // itself. The same page object is read afterwards: unlike the service pages, this one is kept
    // and refilled.
    clickRow(dialog, QStringLiteral("DNS"));
    clickRow(dialog, QStringLiteral("Settings"));
    EXPECT_EQ(global->m_gatewayEdit->text(), QStringLiteral("10.0.0.254"));
}

// An emptied address leaves the port unset: a valid 0.0.0.0 would overlap every other port's network.
TEST_F(CServerWindowTest, AnEmptiedAddressUnsetsThePortAndClosingAppliesATypedMask)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet"));
    CHostPortPage* page = dialog->ifPage();
    ASSERT_NE(page, nullptr);
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("10.0.0.10"));
    EXPECT_EQ(fastEthernet(server)->getSubnetMask(), ip("255.0.0.0"));
    page->m_ipAddrEdit->setFocus();
    // Emptied by hand and then left with Tab, since typing an empty text would send no key and
    // leave the address standing. An empty address is no error, but it takes the mask with it.
    page->m_ipAddrEdit->clear();
    QTest::keyClick(page->m_ipAddrEdit, Qt::Key_Tab);
    EXPECT_FALSE(fastEthernet(server)->getIpAddress().isValid());
    EXPECT_FALSE(fastEthernet(server)->getSubnetMask().isValid());
    EXPECT_TRUE(takeErrors().empty());

    struct CCase
    {
        const char* address;
        const char* mask;
        const char* error;
    };
    for (const CCase& c : { CCase { "127.0.0.1", "255.0.0.0", "This is an invalid IP address." },
             CCase { "192.168.1.1", "255.255.0.0", "Invalid subnet mask entered." },
             CCase { "192.168.1.255", "255.255.255.0", "Invalid IP for this subnet mask entered." } }) {
        SCOPED_TRACE(c.address);
        // The mask is put in first and anew in every round, because a refusal empties both fields.
        // Leaving the address field then checks the pair together.
        page->m_subnetEdit->setText(QString::fromLatin1(c.mask));
        typeAndTab(page->m_ipAddrEdit, QString::fromLatin1(c.address));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(c.error) });
        EXPECT_FALSE(fastEthernet(server)->getIpAddress().isValid());
        EXPECT_TRUE(page->m_ipAddrEdit->text().isEmpty());
    }

    // An address another device's port holds.
    Device::CDevice* pc = place(Device::ePc, "PC-CX", QPointF(500, 300));
    ASSERT_NE(pc, nullptr);
    {
        Simulation::CEngineLock lock;
        // The PC's port gets its address in the engine, past any page, so the server's page has to
        // find the clash by looking at the other devices.
        fastEthernet(pc)->setIpAddress(ip("10.1.1.2"), ip("255.255.255.0"));
    }
    page->m_subnetEdit->setText(QStringLiteral("255.255.255.0"));
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("10.1.1.2"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This IP address is assigned to another port.") });
    EXPECT_FALSE(fastEthernet(server)->getIpAddress().isValid());

    // A press elsewhere checks the field first; refused, the press is used up and the page stays.
    page->m_ipAddrEdit->setFocus();
    // No Tab follows: the half-typed address is still unchecked when the mouse is pressed
    // elsewhere.
    QTest::keyClicks(page->m_ipAddrEdit, QStringLiteral("10.0.0."));
    {
        // Through the window, as the window system delivers a press: before the focus moves.
        QTreeWidget* tree = dialog->configColumn();
        // value(0) gives null for an empty result, so a missing row ends in the assertion below
        // and not in an access past the list.
        QTreeWidgetItem* dnsRow = tree->findItems(QStringLiteral("DNS"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(dnsRow, nullptr);
        // The row's rectangle is in the viewport's coordinates, while a press sent to the window
        // needs the window's own.
        const QPoint point = tree->viewport()->mapTo(dialog, tree->visualItemRect(dnsRow).center());
        ASSERT_NE(dialog->windowHandle(), nullptr);
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, point);
    }
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    // The press would have opened the DNS page. That the interface page is still shown proves that
    // the refusal swallowed it.
    EXPECT_EQ(dialog->currentPage(), page->form());
    EXPECT_TRUE(page->m_ipAddrEdit->hasFocus());
    // Return in a field does nothing.
    page->m_ipAddrEdit->setText(QStringLiteral("10.0.0."));
    QTest::keyClick(page->m_ipAddrEdit, Qt::Key_Return);
    EXPECT_TRUE(takeErrors().empty());
    // The half-typed text survives Return without a message, whereas leaving the field with the
    // same text would have raised one and emptied it.
    EXPECT_EQ(page->m_ipAddrEdit->text(), QStringLiteral("10.0.0."));

    // A mask typed but not yet applied goes in as the window closes.
    page->m_ipAddrEdit->setText(QStringLiteral("172.16.0.5"));
    // Neither setText() leaves a field, so up to this point the port knows nothing of the new
    // address or mask; close() has to apply them.
    page->m_subnetEdit->setText(QStringLiteral("255.255.255.0"));
    dialog->close();
    // Deferred deletions need this explicit call when no event loop runs. After it the window is
    // gone, so dialog and page may no longer be used and the rest is read from the port.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(::getDeviceDialog(server), nullptr);
    EXPECT_EQ(fastEthernet(server)->getIpAddress(), ip("172.16.0.5"));
    EXPECT_EQ(fastEthernet(server)->getSubnetMask(), ip("255.255.255.0"));
}

TEST_F(CServerWindowTest, TheInterfacePageSetsStatusSpeedDuplexAndMac)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    Port::CHostPort* port = fastEthernet(server);
    ASSERT_NE(port, nullptr);
    {
        // The port is given fixed values before the window opens, so the page must show them as
        // found: 100000 is the Fast Ethernet radio, and the 10000 set later is the Ethernet one.
        Simulation::CEngineLock lock;
        port->setAutoNegotiateBandwidth(false);
        port->setAutoNegotiateDuplex(false);
        port->setBandwidth(100000);
        port->setFullDuplex(false);
    }
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet"));
    CHostPortPage* page = dialog->ifPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_fastEthRadio->isChecked());
    EXPECT_TRUE(page->m_halfDuplexRadio->isChecked());
    EXPECT_FALSE(page->m_bandwidthCheckBox->isChecked());
    EXPECT_TRUE(page->m_ethRadio->isEnabled());
    // The pointer is checked first because this choice is not present on every port's page; a
    // gigabit port's page has none.
    ASSERT_NE(page->radioDHCP, nullptr);
    EXPECT_FALSE(page->radioDHCP->isEnabled() || page->radioDHCP->isChecked());
    // The server's address is static and no choice is offered: Static shows checked, greyed.
    EXPECT_FALSE(page->radioStatic->isEnabled());
    EXPECT_TRUE(page->radioStatic->isChecked());

    // The radios are clicked near their left edge through clickBox(), as the middle of a stretched
    // button can lie beyond its text, where a click has no effect.
    clickBox(page->m_ethRadio);
    EXPECT_EQ(port->getBandwidth(), 10000u);
    clickBox(page->m_fullDuplexRadio);
    EXPECT_TRUE(port->isFullDuplex());
    // Either Auto box switches both.
    QTest::mouseClick(page->m_duplexCheckBox, Qt::LeftButton);
    EXPECT_TRUE(port->isAutoNegotiateBandwidth());
    EXPECT_TRUE(port->isAutoNegotiateDuplex());
    // One box was clicked and the other must follow, in the port and on the page. While both are
    // on, the manual radios are greyed; the second click goes to the other box to show that the
    // link works both ways.
    EXPECT_TRUE(page->m_bandwidthCheckBox->isChecked());
    EXPECT_FALSE(page->m_ethRadio->isEnabled());
    EXPECT_FALSE(page->m_halfDuplexRadio->isEnabled());
    QTest::mouseClick(page->m_bandwidthCheckBox, Qt::LeftButton);
    EXPECT_FALSE(port->isAutoNegotiateBandwidth());
    EXPECT_FALSE(port->isAutoNegotiateDuplex());
    EXPECT_FALSE(page->m_duplexCheckBox->isChecked());
    EXPECT_TRUE(page->m_ethRadio->isEnabled());

    QTest::mouseClick(page->m_portStatusCheckBox, Qt::LeftButton);
    // The port is compared with the box and not with a fixed value, so the check holds whichever
    // state the port started in.
    EXPECT_EQ(port->getPower(), page->m_portStatusCheckBox->isChecked());

    typeAndTab(page->m_macAddrEdit, QStringLiteral("1.2.3"));
    // Short groups are filled up with zeros on the left: 1.2.3 becomes 0001.0002.0003.
    EXPECT_EQ(port->getMacAddress().toString(), "0001.0002.0003");
    EXPECT_TRUE(takeErrors().empty());
    // Four kinds of bad address: all zeros, a group address (the lowest bit of the first byte, 01,
    // is set), too few groups, and letters that are no hex digits.
    for (const char* bad : { "0000.0000.0000", "0100.0000.0001", "12.34", "xyz.1.2" }) {
        SCOPED_TRACE(bad);
        typeAndTab(page->m_macAddrEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid MAC address entered.") });
        // A refused MAC address is replaced by the port's current one, whereas a refused IP
        // address leaves its field empty.
        EXPECT_EQ(page->m_macAddrEdit->text(), QStringLiteral("0001.0002.0003"));
        EXPECT_EQ(port->getMacAddress().toString(), "0001.0002.0003");
    }
}

// Gives the server a wireless module and then works on that port's page, where the settings belong
// to the wireless client's current profile. Each entry is therefore checked in the profile, not on
// the port.
TEST_F(CServerWindowTest, AWirelessPortTakesTheSsidAndAWepKeyIntoTheCurrentProfile)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    {
        Simulation::CEngineLock lock;
        // The module is swapped with the power off. The server is switched on again before the
        // window opens, because a server that is off does not let the user onto the Config tab.
        server->setPower(false);
        Port::CModule* root = server->getModuleTree();
        ASSERT_NE(root, nullptr);
        // The slot is emptied before the new module goes into the same position, 0. From here on
        // the port that belonged to the old module must not be used.
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1W"), 0));
        server->setPower(true);
    }
    auto* client = dynamic_cast<Wireless::CWirelessClientProcess*>(server->getWirelessClient());
    ASSERT_NE(client, nullptr);
    ASSERT_NE(client->getCurrentProfile(), nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    // The port is found by its kind, not by its name, which depends on the module. Rows without a
    // port, such as the headings, carry null and are skipped.
    Port::CPort* wireless = nullptr;
    for (const SDialogConfg* record : dialog->pageTree())
        if (record->port && record->port->isHostWireless())
            wireless = record->port;
    ASSERT_NE(wireless, nullptr);
    clickRow(dialog, QString::fromStdString(wireless->getName()));
    CHostPortPage* page = dialog->ifPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isWireless());

    typeAndTab(page->m_SSIDEdit, QStringLiteral("Lab"));
    EXPECT_EQ(client->getCurrentProfile()->ssid, QStringLiteral("Lab"));
    clickBox(page->radioWEP);
    // The profile holds the choice as a number: 1 for WEP here, and 0 after Disabled is chosen at
    // the end.
    EXPECT_EQ(client->getCurrentProfile()->authenticationType, 1);
    EXPECT_TRUE(page->m_KeyEdit->isEnabled());
    struct CKey
    {
        const char* typed;
        const char* error;
    };
    // Each refused key breaks one rule only: the first has nine digits, all valid, and the second
    // has ten characters with a G among them. The good key comes last, because the refused ones
    // expect the profile's key to be still empty.
    for (const CKey& k : { CKey { "012345678", "Key should be 10 Hex digits long." },
             CKey { "01234567G9", "Key should consists of Hex digits only." }, CKey { "0123456789", nullptr } }) {
        SCOPED_TRACE(k.typed);
        typeAndTab(page->m_KeyEdit, QString::fromLatin1(k.typed));
        if (k.error) {
            EXPECT_EQ(takeErrors(), std::vector<QString> { QString::fromLatin1(k.error) });
            EXPECT_TRUE(page->m_KeyEdit->text().isEmpty());
            EXPECT_TRUE(client->getCurrentProfile()->wepKey.isEmpty());
        } else {
            EXPECT_TRUE(takeErrors().empty());
            EXPECT_EQ(client->getCurrentProfile()->wepKey, QStringLiteral("0123456789"));
        }
    }
    // The gateway goes into the profile as well.
    clickRow(dialog, QStringLiteral("Settings"));
    typeAndTab(dialog->serverGlobalPage()->m_gatewayEdit, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(client->getCurrentProfile()->defaultGateway, ip("10.0.0.1"));
    clickRow(dialog, QString::fromStdString(wireless->getName()));
    // The page is fetched again, since going to Settings and back gives the port a new page. Its
    // fields are filled from the profile, which is what the checks below show.
    page = dialog->ifPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->radioWEP->isChecked());
    EXPECT_EQ(page->m_KeyEdit->text(), QStringLiteral("0123456789"));
    EXPECT_EQ(page->m_SSIDEdit->text(), QStringLiteral("Lab"));

    clickBox(page->radioDisabled);
    EXPECT_EQ(client->getCurrentProfile()->authenticationType, 0);
    // Switching WEP off discards the key, in the profile and in the field, so choosing WEP again
    // does not bring it back.
    EXPECT_TRUE(client->getCurrentProfile()->wepKey.isEmpty());
    EXPECT_FALSE(page->m_KeyEdit->isEnabled());
    EXPECT_TRUE(page->m_KeyEdit->text().isEmpty());
}

// Repeats by hand the steps of a module swap while the window stands on the port that is about to
// go, then checks that the tree's indexes, parents and click handling still agree.
TEST_F(CServerWindowTest, AModuleChangeRebuildsThePortRowsAfterTheFixedOnes)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet"));
    // What the module bay does when a module is swapped, with the server off.
    {
        Simulation::CEngineLock lock;
        server->setPower(false);
    }
    dialog->layoutInterfaceSection();
    {
        // Locals are destroyed in reverse order, so the plain lock is released first and the pause
        // ends last: the swap is complete before either is given up.
        Simulation::CEngineLock pause(Simulation::CEngineLock::Pause);
        Simulation::CEngineLock lock;
        Port::CModule* root = server->getModuleTree();
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1CGE"), 0));
    }
    dialog->layoutInterfaceSection();
    dialog->createInterfaceList(server->getModuleTree());
    // The chosen FastEthernet port went away with its module, so the window must have let go of
    // it: it shows the Global page and has no current port.
    EXPECT_EQ(dialog->currentPage(), dialog->serverGlobalPage());
    EXPECT_EQ(dialog->currentPort(), nullptr);
    // Eight fixed rows and the one port of the new module. The new row's id must again equal its
    // index, 8, because the click handlers find their record through it.
    ASSERT_EQ(dialog->pageTree().size(), 9u);
    EXPECT_EQ(dialog->pageTree()[8]->item->data(0, Qt::UserRole).toInt(), 8);
    Port::CPort* gigabit = dialog->pageTree()[8]->port;
    ASSERT_NE(gigabit, nullptr);
    {
        Simulation::CEngineLock lock;
        server->setPower(true);
    }
    // The tab is enabled here by the test itself, as widgets on a disabled tab take no mouse
    // clicks and the rows below could not be chosen.
    dialog->m_menuCfgTab->setEnabled(true);
    clickRow(dialog, QStringLiteral("SERVICES"));
    // SERVICES still folds its own four entries, and only those.
    EXPECT_FALSE(dialog->pageTree()[2]->item->isExpanded());
    EXPECT_EQ(dialog->pageTree()[2]->item->childCount(), 4);
    EXPECT_TRUE(dialog->pageTree()[7]->item->isExpanded());
    // The new row hangs under INTERFACE, index 7. Had it ended up under SERVICES, folding that
    // heading would hide it.
    EXPECT_EQ(dialog->pageTree()[8]->item->parent(), dialog->pageTree()[7]->item);
    clickRow(dialog, QStringLiteral("SERVICES"));
    clickRow(dialog, QString::fromStdString(gigabit->getName()));
    ASSERT_NE(dialog->ifPage(), nullptr);
    EXPECT_EQ(dialog->currentPort(), gigabit);
    EXPECT_NE(dialog->ifPage()->m_gigEthRadio, nullptr);
    // Pages differ by port: this one has the gigabit radio and no DHCP choice, so code that works
    // on several ports must check these pointers for null.
    EXPECT_EQ(dialog->ifPage()->radioDHCP, nullptr);
}

// What the server's TFTP and DHCP pages and a PC's lease from it show, as the student reads them.
struct CServicesShown
{
    bool tftpOn = false;
    bool tftpOff = false;
    QString poolGateway;
    QString poolDns;
    QString leaseAddress;
    QString leaseDns;
    // Compares every field, also one added later. The output operator below does not follow by
    // itself and has to be extended by hand.
    bool operator==(const CServicesShown&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It finds it by the argument's type,
// so the operator must stay in the same namespace as the struct.
std::ostream& operator<<(std::ostream& out, const CServicesShown& s)
{
    return out << "TFTP On " << s.tftpOn << " Off " << s.tftpOff << ", pool gateway \""
               << s.poolGateway.toStdString() << "\" DNS \"" << s.poolDns.toStdString() << "\", lease "
               << s.leaseAddress.toStdString() << " DNS \"" << s.leaseDns.toStdString() << "\"";
}

// Adds the client's side to the server fixture: a PC's IP Configuration window and a snapshot of
// what both windows show, taken the same way before saving and after reopening.
class CServerFileTest : public CServerWindowTest
{
protected:
    // The PC's Desktop > IP Configuration, on DHCP, once the answer is in.
    CWorkstationIPSettings* ipConfiguration(Device::CPc* pc, bool chooseDhcp)
    {
        // With chooseDhcp false the form is only looked at, so that after reopening a file the
        // DHCP choice has to come from the file and not from the test. The ten seconds run in both
        // cases, giving a lease time to arrive.
        clickIcon(pc);
        auto* dialog = dynamic_cast<CWorkstationDialog*>(::getDeviceDialog(pc));
        if (!dialog)
            return nullptr;
        QApplication::setActiveWindow(dialog);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        auto* icon = dialog->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton"));
        if (!icon)
            return nullptr;
        QTest::mouseClick(icon, Qt::LeftButton);
        // qobject_cast accepts null, so an application that did not open and one of another type
        // both end as a null result for the caller to check.
        auto* ip = qobject_cast<CWorkstationIPSettings*>(dialog->application());
        if (ip && chooseDhcp)
            QTest::mouseClick(ip->radioDHCP, Qt::LeftButton);
        runSeconds(10);
        return ip;
    }

    CServicesShown shown(Device::CServer* server, Device::CPc* pc)
    {
        CServicesShown seen;
        CServerDialog* dialog = open(server);
        // A function that returns a value cannot use ASSERT, hence the expectation followed by a
        // plain return. The default snapshot that comes back has both TFTP radios unset and so
        // cannot equal a real one.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return seen;
        clickRow(dialog, QStringLiteral("TFTP"));
        if (CServerTftp* tftp = dialog->tftpPage()) {
            // Both radios are kept, so that a page that never came up (neither set) differs from a
            // service switched off (Off set).
            seen.tftpOn = tftp->m_TftpOn->isChecked();
            seen.tftpOff = tftp->m_TftpOff->isChecked();
        }
        clickRow(dialog, QStringLiteral("DHCP"));
        if (CServerServiceDhcp* dhcp = dialog->dhcpPage()) {
            seen.poolGateway = dhcp->m_gatewayEdit->text();
            seen.poolDns = dhcp->m_DNSEdit->text();
        }
        // The DHCP choice is checked and not made here; a PC that had lost it would fail before
        // its address is compared.
        if (CWorkstationIPSettings* ip = ipConfiguration(pc, false)) {
            EXPECT_TRUE(ip->radioDHCP->isChecked());
            seen.leaseAddress = ip->m_ipAddressEdit->text();
            seen.leaseDns = ip->m_dnsServeredit->text();
        }
        return seen;
    }
};

// Config > TFTP > Off, a pool with a gateway and no DNS Server, a PC leasing from it, then File > Save As,
// New and Open: the reopened server's pages show what they showed, its TFTP service stays off, and the
// reopened PC's new lease shows the same empty DNS Server.
TEST_F(CServerFileTest, TheTftpSwitchAndAnEmptyPoolDnsServerShowWhatTheyDidAfterSaveNewAndOpen)
{
    Device::CServer* server = placeServer(QPointF(300, 100));
    auto* pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(300, 300)));
    ASSERT_TRUE(server && pc);
    autoCable(server, pc);
    // The names are kept because New and Open replace the whole network: the device pointers end
    // there, and the reopened devices are looked up by name.
    const QString serverName = server->getName();
    const QString pcName = pc->getName();

    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("FastEthernet"));
    ASSERT_NE(dialog->ifPage(), nullptr);
    typeAndTab(dialog->ifPage()->m_ipAddrEdit, QStringLiteral("10.0.0.10"));
    typeAndTab(dialog->ifPage()->m_subnetEdit, QStringLiteral("255.255.255.0"));
    clickRow(dialog, QStringLiteral("DHCP"));
    CServerServiceDhcp* dhcp = dialog->dhcpPage();
    ASSERT_NE(dhcp, nullptr);
    // The DNS field is passed over on purpose, leaving the pool without a DNS server. An empty
    // value has to survive the file as an empty one.
    typeAndTab(dhcp->m_gatewayEdit, QStringLiteral("10.0.0.1"));
    typeAndTab(dhcp->m_editStartIPOne, QStringLiteral("10"));
    typeAndTab(dhcp->m_editStartIPTwo, QStringLiteral("0"));
    typeAndTab(dhcp->m_editStartIPThree, QStringLiteral("0"));
    typeAndTab(dhcp->m_editStartIPFour, QStringLiteral("100"));
    typeAndTab(dhcp->m_editMaxUsers, QStringLiteral("50"));
    clickRow(dialog, QStringLiteral("TFTP"));
    ASSERT_NE(dialog->tftpPage(), nullptr);
    QTest::mouseClick(dialog->tftpPage()->m_TftpOff, Qt::LeftButton);
    ASSERT_NE(ipConfiguration(pc, true), nullptr);
    EXPECT_TRUE(takeErrors().empty());

    // In the order of the fields: TFTP On unset, Off set, the pool's gateway, no pool DNS, the
    // first leased address, no DNS in the lease.
    const CServicesShown expected { false, true, QStringLiteral("10.0.0.1"), QString(),
        QStringLiteral("10.0.0.100"), QString() };
    // The snapshot is checked before anything is saved, so a later mismatch points to saving or
    // opening and not to the setup.
    ASSERT_EQ(shown(server, pc), expected) << "as set";

    // The process id in the name keeps test runs going on at the same time from using each other's
    // file.
    const QString path = QDir::temp().filePath(
        QStringLiteral("cx-server-services-%1.cxn").arg(QCoreApplication::applicationPid()));
    QFile::remove(path);
    // fileSaveAs() takes no path, so the name the user would choose in the file dialog is laid
    // ready here.
    seam.fileNames = { path };
    ASSERT_TRUE(window->fileSaveAs());
    ASSERT_TRUE(window->fileNew());
    ASSERT_TRUE(window->fileOpen(path));
    QFile::remove(path);
    auto* reopenedServer = dynamic_cast<Device::CServer*>(network()->getDevice(serverName));
    auto* reopenedPc = dynamic_cast<Device::CPc*>(network()->getDevice(pcName));
    ASSERT_TRUE(reopenedServer && reopenedPc);
    EXPECT_EQ(shown(reopenedServer, reopenedPc), expected) << "reopened";
    // Asks the service itself, so the radio cannot merely look right while the reopened server
    // still answers TFTP requests.
    EXPECT_FALSE(dynamic_cast<Device::CServiceSwitch&>(*reopenedServer->getTftpServer()).isEnabled());
}

// The server window on its DNS page with a record is painted, not blank; under Xvfb the picture is kept.
TEST_F(CServerWindowTest, PictureOfTheServerWindowOnItsDnsPageIsNotBlank)
{
    Device::CServer* server = placeServer();
    ASSERT_NE(server, nullptr);
    CServerDialog* dialog = open(server);
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("DNS"));
    CServerDns* page = dialog->dnsPage();
    ASSERT_NE(page, nullptr);
    page->m_DomainNameDns->setText(QStringLiteral("www.example.lab"));
    page->m_DnsIPAdd->setText(QStringLiteral("10.0.0.10"));
    QTest::mouseClick(page->m_DnsAdd, Qt::LeftButton);
    // A fixed size makes the picture comparable from run to run; the events are then processed so
    // that layout and repainting are done before the window is grabbed.
    dialog->resize(760, 560);
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Every second pixel in both directions is enough, a quarter of the picture. A window left
    // blank has one colour or very few, while text, borders and icons bring the count above 20.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    // The environment decides whether the picture is written: with the variable unset or empty, no
    // file is made and the colour count alone is the test.
    const QString target = qEnvironmentVariable("CX_SCREENSHOT");
    if (!target.isEmpty()) {
        EXPECT_TRUE(shot.save(target));
    }
}

} // namespace

} // namespace ServerWindowCases
