/*
 * Drives the PC's web browser through its own widgets against a simulated server and checks the
 * page text, URL bar, history and login dialog. The fixture cables a PC to a server, gives both
 * addresses and opens the browser by its desktop icon. A request starts from a typed URL, a link
 * or a button, but its answer needs simulated time, so settle() fires the network's timers before
 * a test reads the result. Engine state is changed in short blocks that hold the engine lock,
 * which is released again before the scheduler runs.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/Pc.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/dns/DnsServer.h"
#include "engine/protocols/http/HttpClient.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/pc/WorkstationBrowser.h"
#include "gui/devices/pc/WorkstationDialog.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>

namespace WorkstationBrowserCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// PC0 and Server0 (10.0.0.10, its web pages and a DNS service) on one cable, the browser open on PC0.
class WorkstationBrowserTest : public CDeviceWindowTest
{
protected:
    // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so the tests
    // use the four pointers without checking them again.
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(150, 300)));
        server = dynamic_cast<Device::CServer*>(place(Device::eServer, "Server-CX", QPointF(450, 300)));
        ASSERT_NE(pc, nullptr);
        ASSERT_NE(server, nullptr);
        autoCable(pc, server);
        {
            Simulation::CEngineLock lock;
            dynamic_cast<Port::CHostPort*>(pc->getPortAt(0))->setIpAddress(CIpAddress("10.0.0.2"), CIpAddress("255.255.255.0"));
            dynamic_cast<Port::CHostPort*>(server->getPortAt(0))
                ->setIpAddress(CIpAddress("10.0.0.10"), CIpAddress("255.255.255.0"));
            // This only points the client at the server; the test that browses by name enables the
            // DNS service and adds its record itself.
            pc->getProcess<Dns::CDnsClient>()->setServerAddress(CIpAddress("10.0.0.10"));
        }
        scheduler()->advance(100);
        clickIcon(pc);
        dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        // The Desktop tab has to be in front before the icon is clicked, as QTest sends the click
        // to a widget that should be showing.
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_webBrowserButton"), Qt::LeftButton);
        browser = qobject_cast<CWorkstationWebBrowser*>(dialog->application());
        ASSERT_NE(browser, nullptr);
    }
    Simulation::CScheduler* scheduler() const { return window->getNetworkFile()->getScheduler(); }
    // Runs the network until the web client is done (or a minute of simulated time has gone).
    void settle()
    {
        auto* client = pc->getProcess<Http::CHttpClient>();
        // The limit counts from the time at entry, so each call has its own allowance. Reaching it
        // is no failure here: the loop just ends, and the expectation that follows in the test has
        // to notice the absent page.
        const std::uint64_t end = scheduler()->currentTime() + 70000;
        while (client->isBusy() && !scheduler()->isEmpty() && scheduler()->currentTime() < end)
            scheduler()->fireNextTimer();
        // Delivers the Qt events that were posted while the timers fired, so the widgets are up to
        // date when the test reads them.
        QCoreApplication::sendPostedEvents();
    }
    void browse(const QString& url)
    {
        browser->m_urlEdit->setText(url);
        QTest::keyClick(browser->m_urlEdit, Qt::Key_Return);
        settle();
    }
    QString page() const { return browser->pageView()->toPlainText(); }
    // Calls the browser's slot directly, without the view's anchorClicked signal; the first test
    // emits that signal once to cover the connection too.
    void clickLink(const QString& href) { browser->slotLinkClicked(href), settle(); }

    Device::CPc* pc = nullptr;
    Device::CServer* server = nullptr;
    CWorkstationDialog* dialog = nullptr;
    CWorkstationWebBrowser* browser = nullptr;
};

} // namespace

TEST_F(WorkstationBrowserTest, PagesByAddressAndNameWithLinksAndHistory)
{
    browse("10.0.0.10");
    EXPECT_EQ(browser->m_urlEdit->text(), "http://10.0.0.10");
    EXPECT_TRUE(page().contains("Welcome to Corvalumenix 4.11, ")) << page().toStdString();
    // The view follows no link itself: the click becomes a request relative to the page's host.
    emit browser->pageView()->anchorClicked(QUrl("helloworld.html"));
    settle();
    EXPECT_EQ(browser->m_urlEdit->text(), "http://10.0.0.10/helloworld.html");
    EXPECT_TRUE(page().contains("Hello, world!")) << page().toStdString();
    QTest::mouseClick(browser->m_backButton, Qt::LeftButton);
    settle();
    EXPECT_TRUE(page().contains("Welcome to Corvalumenix 4.11, "));
    EXPECT_EQ(browser->m_urlEdit->text(), "http://10.0.0.10");
    // A new page after Back drops the entries ahead; Forward then has nowhere to go.
    clickLink("/copyrights.html");
    // Before this link the list held the start page and helloworld.html, with Back standing on the
    // start page. The new page takes the place of helloworld.html, which leaves two entries, not
    // three.
    EXPECT_EQ(browser->history(), (QStringList { "http://10.0.0.10", "http://10.0.0.10/copyrights.html" }));
    // No settle() follows, as Forward at the end of the list is expected to request nothing.
    QTest::mouseClick(browser->m_fwdButton, Qt::LeftButton);
    EXPECT_EQ(browser->m_urlEdit->text(), "http://10.0.0.10/copyrights.html");
    browse("http://10.0.0.10/copyrights.html");
    EXPECT_EQ(browser->history().size(), 2) << "the same URL twice keeps one entry";

    // Names go through the PC's DNS client to the server's DNS service.
    {
        Simulation::CEngineLock lock;
        auto* dns = dynamic_cast<Dns::CDnsServerProcess*>(server->getDnsServer());
        ASSERT_NE(dns, nullptr);
        dns->setEnabled(true);
        dns->addRecord("www.example.lab", CIpAddress("10.0.0.10"));
    }
    browse("www.example.lab");
    EXPECT_TRUE(page().contains("Welcome to Corvalumenix 4.11, ")) << page().toStdString();
    // No record was added for this name, so the lookup fails and the message is the whole page,
    // hence the exact comparison.
    browse("nosuch.lab");
    EXPECT_EQ(page(), "Host Name Unresolved");
}

TEST_F(WorkstationBrowserTest, ErrorsAreShownInThePageViewAndTheViewLoadsNothingOfItsOwn)
{
    QTest::mouseClick(browser->m_goButton, Qt::LeftButton);
    EXPECT_TRUE(browser->history().isEmpty()) << "an empty URL bar requests nothing";
    struct CCase {
        const char* url;
        const char* shown;
    };
    // The rows run in order in one browser, and the URL bar check after the loop relies on the
    // capitalised scheme being last; a row added below it would break that check.
    const CCase cases[] = {
        { "http://10.0.0.5:abc/", "Protocol Not Supported" },
        { "http://", "Host Name Unresolved" },
        { "10.0.0.10/nosuch.html", "File Not Found" },
        { "Http://10.0.0.10/helloworld.html", "Hello, world!" },
    };
    for (const CCase& c : cases) {
        browse(QString::fromLatin1(c.url));
        EXPECT_TRUE(page().contains(QString::fromLatin1(c.shown))) << c.url << ": " << page().toStdString();
    }
    EXPECT_EQ(browser->m_urlEdit->text(), "Http://10.0.0.10/helloworld.html") << "a capitalised scheme stays";
    // Pictures and style sheets of a page are never read from this machine.
    EXPECT_FALSE(browser->pageView()->loadResource(QTextDocument::ImageResource, QUrl("file:///etc/hostname")).isValid());
    // The same path without a scheme, so that refusing only file: URLs would not be enough to
    // pass.
    EXPECT_FALSE(browser->pageView()->loadResource(QTextDocument::ImageResource, QUrl("/etc/hostname")).isValid());
}

TEST_F(WorkstationBrowserTest, AServerLoginIsAskedOnceAndKeptForTheHost)
{
    {
        Simulation::CEngineLock lock;
        // The server asks for a login when its web service has one.
        auto* login = dynamic_cast<Device::CWebLogin*>(server->getWebServer());
        ASSERT_NE(login, nullptr);
        login->setUserName("admin");
        login->setPassword("secret");
    }
    browse("10.0.0.10");
    // browse() has returned with the dialog still open, so the test can press its buttons itself.
    EXPECT_TRUE(browser->authDialog()->isVisible());
    QTest::mouseClick(browser->authDialog()->btnCancel, Qt::LeftButton);
    EXPECT_EQ(page(), "Unauthorized Access");
    // A cancelled login leaves nothing to reuse, so the same address has to bring the dialog up
    // again.
    browse("10.0.0.10");
    ASSERT_TRUE(browser->authDialog()->isVisible());
    browser->authDialog()->m_editName->setText("admin");
    browser->authDialog()->m_editPasswd->setText("secret");
    QTest::mouseClick(browser->authDialog()->btnOk, Qt::LeftButton);
    // OK sends the page request again with the login, which takes simulated time; Cancel above
    // showed its message without any.
    settle();
    EXPECT_FALSE(browser->authDialog()->isVisible());
    EXPECT_TRUE(page().contains("Welcome to Corvalumenix 4.11, ")) << page().toStdString();
    // Another page of the same host, so this shows the login is kept for the host and not just for
    // the URL that asked for it.
    browse("10.0.0.10/helloworld.html");
    EXPECT_FALSE(browser->authDialog()->isVisible()) << "the login goes with later requests to the host";
    EXPECT_TRUE(page().contains("Hello, world!"));
}

} // namespace WorkstationBrowserCases
