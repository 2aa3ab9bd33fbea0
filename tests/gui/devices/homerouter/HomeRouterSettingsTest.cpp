/*
 * Drives the home router's device window from its Config tab, and the same forms standing alone,
 * and checks what reaches the simulated router. Most tests place a router, open its window, click
 * a row of the page tree and work on the page that becomes current. A text edit is committed by a
 * focus-out event, and the result is read back from the router, its Internet port, its DNS client
 * or its wireless server. The fixture's router pointer is set while the window is opened, so its
 * port and DNS helpers need that step first. Error messages are taken right after the step that
 * should, or should not, raise them.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/IpAddress.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/home/WirelessRouter.h"
#include "documents/NetworkFile.h"
#include "engine/devices/Network.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/homerouter/HomeRouterForms.h"
#include "gui/devices/lan/LanDialogs.h"
#include "gui/devices/frame/PortPages.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <string>

namespace HomeRouterSettingsCases {

namespace {

// Counts the DHCP client's window events (4001) that reach the window.
class CDhcpEventCounter : public QObject
{
public:
    // Open to the test so that it can be set back to 0 once earlier events are out of the way.
    int count = 0;

protected:
    // Returning false lets each event go on to the window, so counting does not change how the
    // window behaves. The type is compared as an int because 4001 is an application event number
    // with no name in QEvent::Type.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (static_cast<int>(event->type()) == 4001)
            ++count;
        return false;
    }
};

class HomeRouterSettingsTest : public DeviceWindowKit::CDeviceWindowTest
{
protected:
    // Stores the router in the fixture before the window is opened, so the port helpers work once
    // this has returned a dialog. A failed placement or a window of another class gives null,
    // which callers assert on. The Config tab is brought to the front because the rows clicked
    // later lie on it.
    CRouterDialog* openHomeRouter()
    {
        router = dynamic_cast<Device::CWirelessRouter*>(place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(300, 200)));
        if (!router)
            return nullptr;
        showDeviceDialog(router);
        auto* dialog = dynamic_cast<CRouterDialog*>(windowOf(router));
        if (dialog)
            dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        return dialog;
    }
    // Selects a page through a real mouse click on the tree, not by setting the current item. The
    // row is scrolled into view first, since its rectangle is in viewport coordinates and could
    // otherwise lie outside the visible part. Posted events are delivered before returning, so
    // callers can read the current page at once. An unknown name records a failure but does not
    // stop the test.
    static void clickRow(CFamilyDialog* dialog, const QString& text)
    {
        QTreeWidget* column = dialog->configColumn();
        for (const SDialogConfg* record : dialog->pageTree())
            if (record->item->text(0) == text) {
                column->scrollToItem(record->item);
                QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, column->visualItemRect(record->item).center());
                QCoreApplication::sendPostedEvents();
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    // Setting the text from code is not an edit by the user, so the focus-out event is what makes
    // the page take the value. The event is sent straight to the field and works without the
    // window having the keyboard.
    static void leave(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(edit, &out);
    }
    // Both helpers dereference the router, so they need a successful openHomeRouter before them.
    // Each looks its object up again on every call and gives null if it has another class.
    Port::CHostPort* internet() const { return dynamic_cast<Port::CHostPort*>(router->getPort("Internet")); }
    Dns::CDnsClient* dns() const { return dynamic_cast<Dns::CDnsClient*>(router->getDnsClient()); }
    static std::string text(const CIpAddress& address) { return address.toString(); }

    Device::CWirelessRouter* router = nullptr;
};

using DeviceWindowKit::expectChangedUnderEngineLock;

} // namespace

// The tab names and the page tree are compared as whole ordered lists, so an added, missing or
// moved entry fails. The tree's records include the headings GLOBAL and INTERFACE as well as the
// rows that open a page.
TEST_F(HomeRouterSettingsTest, TheWindowShowsItsTabsAndTheLanPageTheRoutersAddress)
{
    CRouterDialog* dialog = openHomeRouter();
    ASSERT_NE(dialog, nullptr);
    QStringList tabs;
    for (int i = 0; i < dialog->c_physicalTab->count(); ++i)
        tabs << dialog->c_physicalTab->tabText(i);
    EXPECT_EQ(tabs, (QStringList { "Physical", "Config", "GUI" }));
    QStringList rows;
    for (const SDialogConfg* record : dialog->pageTree())
        rows << record->item->text(0);
    EXPECT_EQ(rows, (QStringList { "GLOBAL", "Settings", "INTERFACE", "Internet", "LAN", "Wireless" }));

    clickRow(dialog, QStringLiteral("LAN"));
    auto* lan = qobject_cast<CZanTrixLANCfg*>(dialog->currentPage());
    ASSERT_NE(lan, nullptr);
    EXPECT_EQ(lan->objectName(), QStringLiteral("m_LANCfg"));
    EXPECT_EQ(dialog->pageKind(), EConfigPage::eLan);
    // Only the first two octets are compared, because the third depends on the routers already
    // placed: a second one in the browser tests comes up with 192.168.2.1.
    EXPECT_TRUE(lan->m_IPEdit->text().startsWith(QStringLiteral("192.168."))) << lan->m_IPEdit->text().toStdString();
    EXPECT_EQ(lan->m_maskEdit->text(), QStringLiteral("255.255.255.0"));

    // A new LAN address goes onto the router's LAN interface directly.
    leave(lan->m_IPEdit, QStringLiteral("192.168.77.1"));
    EXPECT_EQ(text(router->getLanInterface()->getIpAddress()), "192.168.77.1");
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(HomeRouterSettingsTest, AStaticInternetConnectionSetsThePortTheGatewayAndTheDnsServer)
{
    CRouterDialog* dialog = openHomeRouter();
    ASSERT_NE(dialog, nullptr);
    clickRow(dialog, QStringLiteral("Internet"));
    auto* page = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_internetCfg"));
    EXPECT_TRUE(page->radioDHCP->isChecked());
    EXPECT_FALSE(page->m_IPEdit->isEnabled());

    // This page has no Save: the click itself changes the router's connection type from DHCP, 0,
    // to static, 2, and opens the address fields.
    QTest::mouseClick(page->radioStatic, Qt::LeftButton);
    EXPECT_EQ(router->getInternetConnectionType(), 2);
    EXPECT_TRUE(page->m_IPEdit->isEnabled());
    leave(page->m_IPEdit, QStringLiteral("10.0.0.2"));
    leave(page->m_maskEdit, QStringLiteral("255.0.0.0"));
    ASSERT_NE(dns(), nullptr);
    {
        SCOPED_TRACE("gateway");
        // The first function makes the edit and the second reads the value it should change, as
        // text. Gateway and DNS server each get their own trace, so a failure tells which of the
        // two it was.
        expectChangedUnderEngineLock([&] { leave(page->m_gatewayEdit, QStringLiteral("10.0.0.1")); },
            [&] { return QString::fromStdString(text(router->getDefaultGateway())); });
    }
    {
        SCOPED_TRACE("DNS server");
        expectChangedUnderEngineLock([&] { leave(page->m_DNSEdit, QStringLiteral("10.0.0.5")); },
            [&] { return QString::fromStdString(text(dns()->getServerAddress())); });
    }
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(text(internet()->getIpAddress()), "10.0.0.2");
    EXPECT_EQ(text(internet()->getSubnetMask()), "255.0.0.0");
    EXPECT_EQ(text(router->getDefaultGateway()), "10.0.0.1");
    EXPECT_EQ(text(dns()->getServerAddress()), "10.0.0.5");
    EXPECT_EQ(router->getInternetConnectionType(), 2);

    // Shown again, the page is filled from the router and applies nothing back.
    clickRow(dialog, QStringLiteral("LAN"));
    // Visiting another row and coming back makes the page load again. The page pointer is then
    // fetched anew, so the checks do not rely on both visits using the same object.
    clickRow(dialog, QStringLiteral("Internet"));
    page = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->radioStatic->isChecked());
    EXPECT_EQ(page->m_IPEdit->text(), QStringLiteral("10.0.0.2"));
    EXPECT_EQ(page->m_gatewayEdit->text(), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(page->m_DNSEdit->text(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(text(internet()->getIpAddress()), "10.0.0.2");

    // A malformed gateway is refused with the address check's message and clears the router's gateway.
    leave(page->m_gatewayEdit, QStringLiteral("10.0.0"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("Invalid IP address entered.") });
    EXPECT_TRUE(page->m_gatewayEdit->text().isEmpty());
    EXPECT_FALSE(router->getDefaultGateway().isValid());
    // An address no port may use is refused and changes nothing.
    leave(page->m_IPEdit, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(takeErrors(), std::vector<QString> { QStringLiteral("This IP Address is not allowed for use on a port.") });
}

TEST_F(HomeRouterSettingsTest, ShowingTheInternetPageInDhcpModeSendsNoNewRequest)
{
    CRouterDialog* dialog = openHomeRouter();
    ASSERT_NE(dialog, nullptr);
    // Cabled to a hub with nobody to answer, so that a request leaves and times out.
    Device::CDevice* hub = place(Device::eHub, "Hub-CX", QPointF(100, 100));
    ASSERT_NE(hub, nullptr);
    {
        // The engine lock covers the change to the network and ends with this block, before
        // simulated time is run. The cable joins the network only after both of its ends are
        // connected.
        Simulation::CEngineLock lock;
        auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
        ASSERT_TRUE(copper->connectPorts(internet(), hub->getPortAt(0)));
        window->getNetworkFile()->getNetwork()->addLink(copper);
    }
    runSeconds(5);
    CDhcpEventCounter counter;
    dialog->installEventFilter(&counter);
    clickRow(dialog, QStringLiteral("Internet"));
    auto* page = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    // Leaving DHCP mode and letting 60 simulated seconds pass gets rid of any request made when
    // the window opened. Its timeout event would otherwise be counted together with that of the
    // request under test.
    QTest::mouseClick(page->radioStatic, Qt::LeftButton);
    runSeconds(60);
    counter.count = 0;

    // One request, one Discover out of the port; showing the page again sends none.
    const std::uint32_t before = internet()->getOutputPackets();
    // The packet count is read straight after the click with no simulated time run between, so the
    // Discover must leave within the click itself.
    QTest::mouseClick(page->radioDHCP, Qt::LeftButton);
    EXPECT_EQ(router->getInternetConnectionType(), 0);
    EXPECT_EQ(internet()->getOutputPackets(), before + 1);
    clickRow(dialog, QStringLiteral("LAN"));
    clickRow(dialog, QStringLiteral("Internet"));
    page = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->radioDHCP->isChecked());
    EXPECT_FALSE(page->m_IPEdit->isEnabled());
    EXPECT_EQ(internet()->getOutputPackets(), before + 1) << "looking at the page sent no request";
    // Unanswered, the request times out and the page stays as it is.
    runSeconds(6);
    // Exactly one event matches the one request: a second request made by reopening the page would
    // bring a second timeout.
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(page->radioDHCP->isChecked());
    EXPECT_TRUE(page->m_IPEdit->text().isEmpty());
    // The counter is a local object, so it is taken off the dialog before it goes out of scope.
    dialog->removeEventFilter(&counter);
}

// Works on the wireless server process behind the page, which is where the SSID, the security type
// and the WEP key are kept. The starting SSID is read from that process, so the test does not
// depend on a particular default.
TEST_F(HomeRouterSettingsTest, TheWirelessPageSetsTheSsidAndChecksTheWepKey)
{
    CRouterDialog* dialog = openHomeRouter();
    ASSERT_NE(dialog, nullptr);
    Wireless::CWirelessServerProcess* server = wirelessServerOf(router);
    ASSERT_NE(server, nullptr);
    const QString ssid = server->getSsid();
    clickRow(dialog, QStringLiteral("Wireless"));
    auto* page = qobject_cast<CZanTrixWirelessCfg*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("m_wirelessCfg"));
    EXPECT_EQ(page->m_SSIDEdit->text(), ssid);
    EXPECT_TRUE(page->radioDisabled->isChecked());
    EXPECT_FALSE(page->m_KeyEdit->isEnabled());

    leave(page->m_SSIDEdit, QStringLiteral("Home"));
    EXPECT_EQ(server->getSsid(), QStringLiteral("Home"));
    QTest::mouseClick(page->radioWEP, Qt::LeftButton);
    EXPECT_EQ(server->getAuthenticationType(), 1);
    EXPECT_TRUE(page->m_KeyEdit->isEnabled());
    // Each bad key breaks one rule: "12345" has five characters instead of ten, and "ABCDEFGHIJ"
    // has ten but G to J are not hex digits. Either one raises a single message and empties the
    // field.
    for (const char* bad : { "12345", "ABCDEFGHIJ" }) {
        SCOPED_TRACE(bad);
        leave(page->m_KeyEdit, QString::fromLatin1(bad));
        EXPECT_EQ(takeErrors().size(), 1u);
        EXPECT_TRUE(page->m_KeyEdit->text().isEmpty());
    }
    leave(page->m_KeyEdit, QStringLiteral("abcdef0123"));
    EXPECT_TRUE(takeErrors().empty());
    EXPECT_EQ(server->getWepProcess()->getKey(), QStringLiteral("abcdef0123"));
    // Leaving the key field empty means no WEP: the page goes back to Disabled, and the server
    // drops both the type and the stored key.
    leave(page->m_KeyEdit, QString());
    EXPECT_TRUE(page->radioDisabled->isChecked());
    EXPECT_EQ(server->getAuthenticationType(), 0);
    EXPECT_TRUE(server->getWepProcess()->getKey().isEmpty());
}

// The forms by themselves: empty fields, nothing checked, and one choice per button group.
TEST_F(HomeRouterSettingsTest, AFormAloneIsEmptyAndItsRadioButtonsExcludeEachOther)
{
    // No router and no window stand behind these forms, so nothing fills them. Their object names
    // are then the class names, while inside the router's window the same forms carry names such
    // as m_internetCfg.
    CZanTrixInternetCfg internet;
    CZanTrixWirelessCfg wireless;
    CZanTrixLANCfg lan;
    EXPECT_EQ(internet.objectName(), QStringLiteral("CZanTrixInternetCfg"));
    EXPECT_EQ(lan.windowTitle(), QStringLiteral("LAN Settings"));
    // The casts give the list one element type, which the loop needs when the fields are declared
    // with classes derived from QLineEdit.
    for (QLineEdit* edit : { static_cast<QLineEdit*>(internet.m_IPEdit), static_cast<QLineEdit*>(internet.m_DNSEdit),
             static_cast<QLineEdit*>(lan.m_maskEdit), static_cast<QLineEdit*>(wireless.m_KeyEdit) })
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(internet.radioDHCP->isChecked() || internet.radioStatic->isChecked());
    EXPECT_FALSE(wireless.radioWEP->isChecked() || wireless.radioDisabled->isChecked());
    // The second setChecked must clear the first button, which happens only if both belong to one
    // exclusive group.
    internet.radioDHCP->setChecked(true);
    internet.radioStatic->setChecked(true);
    EXPECT_FALSE(internet.radioDHCP->isChecked());
    wireless.radioDisabled->setChecked(true);
    wireless.radioWEP->setChecked(true);
    EXPECT_FALSE(wireless.radioDisabled->isChecked());
    EXPECT_GE(internet.width(), 332);
}

} // namespace HomeRouterSettingsCases
