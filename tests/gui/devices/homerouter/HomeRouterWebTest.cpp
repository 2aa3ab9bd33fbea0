/*
 * Tests the home router's web pages in three places: in a frame standing alone, in the GUI tab of
 * the router's window, and in the web browser of a PC cabled to the router. A page is chosen by
 * its link name, its fields are edited and its Save or Cancel is clicked; the result is read from
 * the router's ports, address pool, wireless server, forwarding records and web login. In the
 * browser each link and button is an HTTP exchange, so simulated time must run before the result
 * is checked. Much of the scrolling check is shared by the window and the browser, which differ in
 * how they open a page and what follows a click. The separate frame of the fixture is not the one
 * inside a window, though both are bound to the same router.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "documents/NetworkFile.h"
#include "engine/core/Scheduler.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/devices/home/ZantrixPages.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/http/HttpClient.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/homerouter/HomeRouterForms.h"
#include "gui/devices/homerouter/HomeRouterWebFrame.h"
#include "gui/devices/frame/PortPages.h"
#include "gui/devices/pc/WorkstationBrowser.h"
#include "gui/devices/pc/WorkstationDialog.h"

#include <QtCore/QLoggingCategory>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>

#include <functional>
#include <memory>

namespace HomeRouterWebCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// A Qt message handler is a plain function and can capture nothing, so the list it fills is
// reached through this pointer. Null means that nothing is being recorded.
std::vector<QString>* g_debugLines = nullptr;

// Keeps debug lines and drops every other kind of message while it is installed, so it should stay
// in place only around the calls being watched.
void recordDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (g_debugLines && type == QtDebugMsg)
        g_debugLines->push_back(text);
}

// Spreads a dotted address over the four boxes of a group. QStringList::value gives an empty
// string for a missing part, so "" clears all four boxes and "10..1.1" leaves the second one
// blank. The boxes' lost-focus checks do not run here; a test emits that signal itself or clicks
// Save.
void setGroup(const CBaseSetup::Group& group, const QString& address)
{
    const QStringList octets = address.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        group[static_cast<std::size_t>(i)]->setText(octets.value(i));
}

QString text(const QLabel* label)
{
    return label->text();
}

// A powered home router on the workspace and a frame bound to it, shown, in simulated time.
class HomeRouterWebTest : public CDeviceWindowTest
{
protected:
    // The base set-up comes first because placing a device needs its workspace. One simulated
    // second passes before the frame is made, as the frame reads the router's values when it is
    // built. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        CDeviceWindowTest::SetUp();
        router = dynamic_cast<Device::CWirelessRouter*>(
            place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(400, 200)));
        ASSERT_NE(router, nullptr);
        runSeconds(1);
        frame = std::make_unique<CZanTrixGUI>(nullptr, router, nullptr, "ZanTrixGUI");
        frame->show();
    }
    void TearDown() override
    {
        // The frame holds a pointer to the router, so it is destroyed before the base class takes
        // the workspace down.
        frame.reset();
        CDeviceWindowTest::TearDown();
    }
    CZanTrixBasicSetup* setup() const { return frame->m_basicSetup; }
    // Calls the slot behind a header link directly, so the page changes without a click and
    // without an HTTP request.
    void follow(const QString& link) { frame->slotLinkClicked(link); }
    // Looks the pool up by name each time and keeps no pointer, so a check after a save reads what
    // the server holds then. Gives null if the server has another class.
    Dhcp::CDhcpPool* pool() const
    {
        auto* server = dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess());
        return server ? server->findPool("zantrixPool") : nullptr;
    }
    Port::CHostPort* internet() const { return dynamic_cast<Port::CHostPort*>(router->getPort("Internet")); }
    // The LAN side is the port named Vlan1, the name that appears in the messages about
    // overlapping networks.
    Port::CHostPort* lan() const { return dynamic_cast<Port::CHostPort*>(router->getPort("Vlan1")); }
    Wireless::CWirelessServerProcess* wireless() const
    {
        return router->getProcess<Wireless::CWirelessServerProcess>();
    }
    void chooseStatic()
    {
        // Setting the index from code does not emit the signals a user's choice does, so the slot
        // is called by hand to rearrange the page. Nothing reaches the router until Save is
        // clicked.
        setup()->comboConnectionType->setCurrentIndex(1);
        setup()->slotConnectionType(QStringLiteral("Static IP"));
    }
    // Types into a cell of the forwarding table through its editor, then leaves the cell.
    void typeCell(int row, int column, const QString& typed)
    {
        QTableWidget* table = frame->m_appAndGaming->tblAppList;
        table->setCurrentCell(row, column);
        // Making a cell current opens its editor, which is found in the viewport by its object
        // name. A cell that offers no such editor fails here, with its row and column in the
        // message.
        auto* editor = table->viewport()->findChild<QLineEdit*>(QStringLiteral("LineEdit"));
        ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << column;
        editor->setText(typed);
        // With no cell current the open editor closes and its text is checked and taken over, or
        // refused.
        table->setCurrentCell(-1, -1);
        // The closed editor goes now, so that the next cell's editor is the only one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The widget is where a student reaches it: scrolled into the view, whole inside it, not cut off by the
    // page or the frame around it, and the thing under the mouse at its middle (for a strip, it or a button of
    // its panel lying on it).
    static void expectReachable(QScrollArea* view, QWidget* widget, bool strip = false)
    {
        // With margins of 0 the view scrolls just far enough to show the widget. The pending
        // events are handled before any position is read, since moving and laying out may still be
        // queued.
        view->ensureWidgetVisible(widget, 0, 0);
        QCoreApplication::processEvents();
        QWidget* port = view->viewport();
        // The rectangle is in the viewport's coordinates. QRect::bottom is the last row inside,
        // top + height - 1, so a strip 20 pixels high at 280 in a viewport of 300 ends at 299 and
        // just passes.
        const QRect inPort(widget->mapTo(port, QPoint(0, 0)), widget->size());
        EXPECT_GE(inPort.top(), 0) << widget->objectName().toStdString();
        EXPECT_LE(inPort.bottom(), port->height() - 1)
            << widget->objectName().toStdString() << " at " << inPort.top() << " in " << port->height() << " px";
        // The visible region is clipped by every parent, so it becomes lower than the widget when
        // a frame around it cuts it off. Being inside the viewport alone would not show that.
        EXPECT_EQ(widget->visibleRegion().boundingRect().height(), widget->height())
            << widget->objectName().toStdString() << " cut off inside a frame of " << widget->window()->height();
        // childAt gives the topmost child at that point, so something lying over the widget is
        // noticed even when the position is right.
        QWidget* under = port->childAt(inPort.center());
        // A button on the same panel may cover the middle of a strip, which is accepted when both
        // have the same parent. If nothing is found at the point, the other branch runs and fails.
        if (strip && under && under != widget)
            EXPECT_EQ(under->parentWidget(), widget->parentWidget()) << widget->objectName().toStdString();
        else
            EXPECT_EQ(under, widget) << widget->objectName().toStdString();
    }

    // Every page of the frame in a host: each page opened as the host opens it, its foot strip and its foot
    // buttons scrolled to, and the button that acts clicked; the round makes each click change something.
    void scrollToEveryFootAndClick(QScrollArea* view, CZanTrixGUI* gui, const std::function<void(const char*)>& open,
        const std::function<void()>& afterClick, int round)
    {
        using Edit = std::function<void(CZanTrixGUI*)>;
        using Check = std::function<void(CZanTrixGUI*)>;
        // One visit to a page: how to change it and what the router or the page must hold after
        // the click. Rows with a null button also have a null edit and check, which the loop must
        // not call, since calling an empty std::function throws.
        struct SFootRow {
            const char* link;
            const char* button; // the foot button clicked, or null where the page's foot holds none that acts
            Edit edit;
            Check check;
        };
        // The round goes into the values, so the second pass cannot succeed on what the first one
        // left: start address 120 and then 121, SSID "Attic0" and then "Attic1".
        const QString start = QString::number(120 + round);
        const QString ssid = QStringLiteral("Attic%1").arg(round);
        // Even rounds turn WEP on and odd ones turn it off, so round 1 undoes what round 0 set.
        // Remote management follows the same switch.
        const bool wep = round % 2 == 0;
        const char* application = round % 2 == 0 ? "FTP" : "Telnet";
        // The order of the first two rows counts. Save stores the start address, for example 120,
        // and the next row types 77 over it and expects Cancel to bring 120 back from the router.
        const SFootRow rows[] = {
            { "index.asp", "btnSave", [&](CZanTrixGUI* g) { g->m_basicSetup->m_editStartIP->setText(start); },
                [&](CZanTrixGUI*) { EXPECT_EQ(pool()->getStartIp().toString(), "192.168.1." + start.toStdString()); } },
            { "index.asp", "btnCancel", [](CZanTrixGUI* g) { g->m_basicSetup->m_editStartIP->setText("77"); },
                [&](CZanTrixGUI* g) { EXPECT_EQ(g->m_basicSetup->m_editStartIP->text(), start); } },
            { "Wireless_Basic.asp", "btnSave", [&](CZanTrixGUI* g) { g->m_wirelessSettings->m_editSSID->setText(ssid); },
                [&](CZanTrixGUI*) { EXPECT_EQ(wireless()->getSsid(), ssid); } },
            { "WL_WPATable.asp", "btnSave",
                [&](CZanTrixGUI* g) {
                    // The signal is emitted by hand because setting the index from code does not
                    // send it, and the page shows or hides its key rows on it. The key is emptied
                    // when security goes to Disabled.
                    CWirelessSecurity* page = g->m_wirelessSecurity;
                    page->comboMode->setCurrentIndex(wep ? 1 : 0);
                    emit page->comboMode->textActivated(page->comboMode->currentText());
                    page->m_editKey1->setText(wep ? "AbCdEf0123" : "");
                },
                [&](CZanTrixGUI*) { EXPECT_EQ(wireless()->getAuthenticationType(), wep ? 1 : 0); } },
            { "Wireless_MAC.asp", nullptr, nullptr, nullptr },
            { "SingleForward.asp", "btnSave",
                [&](CZanTrixGUI* g) {
                    // The page fills in the row's ports when an application is activated, a signal
                    // that setting the text from code does not emit.
                    QComboBox* box = g->m_appAndGaming->comboApp[0];
                    box->setCurrentText(QString::fromLatin1(application));
                    emit box->activated(box->currentIndex());
                },
                [&](CZanTrixGUI*) { EXPECT_EQ(router->getPortForwardingEntryAt(0)->name, application); } },
            { "Management.asp", "btnSave",
                [&](CZanTrixGUI* g) { (wep ? g->m_adminManagement->radioRemoteMgmtEnabled
                                          : g->m_adminManagement->radioRemoteMgmtDisabled)->setChecked(true); },
                [&](CZanTrixGUI*) { EXPECT_EQ(router->isRemoteManagementEnabled(), wep); } },
            { "Diagnostics.asp", nullptr, nullptr, nullptr },
            { "Status_Router.asp", nullptr, nullptr, nullptr },
            { "Status_Lan.asp", nullptr, nullptr, nullptr },
            { "Status_Wireless.asp", nullptr, nullptr, nullptr },
        };
        for (const SFootRow& row : rows) {
            SCOPED_TRACE(std::string(row.link) + " " + (row.button ? row.button : "foot"));
            open(row.link);
            QWidget* page = gui->pageOf(QString::fromLatin1(row.link));
            // A failed assertion leaves this helper only, not the test that called it, so the rest
            // of that test still runs.
            ASSERT_EQ(gui->currentPage(), page);
            ASSERT_TRUE(page->isVisible());
            // The three strips make up the foot and are looked for on each page, also on those
            // with no button that acts. The flag allows a button of the panel to lie over a
            // strip's middle.
            for (const char* strip : { "textLabel4", "textLabel5", "textLabel6" })
                expectReachable(view, page->findChild<QLabel*>(QString::fromLatin1(strip)), true);
            // A page may lack one or both of these buttons; those it has must be reachable even if
            // this row clicks neither.
            for (const char* name : { "btnSave", "btnCancel" })
                if (auto* button = page->findChild<QPushButton*>(QString::fromLatin1(name)))
                    expectReachable(view, button);
            if (!row.button)
                continue;
            auto* button = page->findChild<QPushButton*>(QString::fromLatin1(row.button));
            ASSERT_NE(button, nullptr);
            row.edit(gui);
            // The loop above may have ended at the other button, so the view is brought back to
            // the one to be clicked, after the edit has been made.
            expectReachable(view, button);
            QTest::mouseClick(button, Qt::LeftButton);
            // Lets the host finish before errors and results are read: the window's tab has
            // nothing left to do, while the browser must still wait for its HTTP answer.
            afterClick();
            EXPECT_EQ(takeErrors(), std::vector<QString> {});
            row.check(gui);
        }
    }

    Device::CWirelessRouter* router = nullptr;
    // Made in SetUp and bound to the router. Tests that open the router's window work with the
    // frame found inside that window instead.
    std::unique_ptr<CZanTrixGUI> frame;
};

} // namespace

// The scenario, from the first look at Basic Setup to the wireless status.
TEST_F(HomeRouterWebTest, BasicSetupWirelessSecurityAndStatusPagesWorkTogether)
{
    // The defaults hang together: a start of 100 with 50 users ends at 100 + 50 - 1 = 149.
    EXPECT_EQ(setup()->comboConnectionType->currentText(), "Automatic Configuration - DHCP");
    EXPECT_EQ(setup()->m_editStartIP->text(), "100");
    EXPECT_EQ(setup()->m_editMaxUsers->text(), "50");
    EXPECT_EQ(text(setup()->lblIPRange), "192.168.1.");
    EXPECT_EQ(text(setup()->lblStartIpRange), "100");
    EXPECT_EQ(text(setup()->lblEndIpRange), "149");
    EXPECT_EQ(frame->m_appAndGaming->routerIpPrefix(), "192.168.1.");

    setGroup(setup()->m_editIP, "10.0.0.1");
    setup()->comboMask->setCurrentIndex(0);
    setup()->m_editStartIP->setText("20");
    setup()->m_editMaxUsers->setText("30");
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    ASSERT_NE(pool(), nullptr);
    EXPECT_EQ(pool()->getNetwork().toString(), "10.0.0.0");
    EXPECT_EQ(pool()->getSubnetMask().toString(), "255.255.255.0");
    EXPECT_EQ(pool()->getStartIp().toString(), "10.0.0.20");
    EXPECT_EQ(pool()->getEndIp().toString(), "10.0.0.49");
    EXPECT_EQ(pool()->getDefaultRouter().toString(), "10.0.0.1");
    // The next address to lease starts over at the new range and does not stay in the old network.
    EXPECT_EQ(pool()->getNextIp().toString(), "10.0.0.20");
    EXPECT_EQ(lan()->getIpAddress().toString(), "10.0.0.1");
    EXPECT_EQ(text(setup()->lblEndIpRange), "49");

    // The status page was not shown during the save, yet must show the new values, the header file
    // changing along with the page.
    follow("Status_Lan.asp");
    EXPECT_EQ(frame->currentPage(), frame->m_localNetStatus);
    EXPECT_EQ(frame->headerFile(), "../art/html/zantrix/LocalNetworkStatus.html");
    EXPECT_EQ(text(frame->m_localNetStatus->labelRouterIP), "10.0.0.1");
    EXPECT_EQ(text(frame->m_localNetStatus->labelSubnet), "255.255.255.0");
    EXPECT_EQ(text(frame->m_localNetStatus->labelStartIP), "10.0.0.20");
    EXPECT_EQ(text(frame->m_localNetStatus->labelEndIP), "10.0.0.49");
    EXPECT_EQ(text(frame->m_localNetStatus->labelDhcp), "Enabled");
    EXPECT_EQ(text(frame->m_localNetStatus->labelMAC), QString::fromStdString(lan()->getMacAddress().toString()));

    follow("SingleForward.asp");
    // Every row of the forwarding table starts with the LAN's first three octets, so the save on
    // Basic Setup must have reached this page too.
    for (int row = 0; row < CAppAndGaming::kRows; ++row)
        EXPECT_EQ(frame->m_appAndGaming->addressCell(row)->text(), "10.0.0.") << row;

    follow("WL_WPATable.asp");
    CWirelessSecurity* security = frame->m_wirelessSecurity;
    EXPECT_EQ(security->comboMode->currentText(), "Disabled");
    EXPECT_FALSE(security->frameWEP->isVisible());
    // The key rows appear on the list's textActivated signal, which is emitted here because
    // setting the index from code does not send it.
    security->comboMode->setCurrentIndex(1);
    emit security->comboMode->textActivated("WEP");
    EXPECT_TRUE(security->frameWEP->isVisible());
    // Nine digits are one short. The refused save empties the key field and leaves the router
    // without security, although WEP is chosen on the page.
    security->m_editKey1->setText("123456789");
    QTest::mouseClick(security->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Key should be 10 Hex digits long." });
    EXPECT_EQ(security->m_editKey1->text(), "");
    EXPECT_EQ(wireless()->getAuthenticationType(), 0);
    // The mixed case must come back exactly as typed: the key is stored without changing its
    // letters.
    security->m_editKey1->setText("AbCdEf0123");
    QTest::mouseClick(security->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    EXPECT_EQ(wireless()->getAuthenticationType(), 1);
    EXPECT_EQ(wireless()->getWepProcess()->getKey(), "AbCdEf0123");
    follow("Status_Wireless.asp");
    EXPECT_EQ(text(frame->m_wirelessNetStatus->labelSecurity), "WEP");
    EXPECT_EQ(text(frame->m_wirelessNetStatus->labelSSID), "Default");
    EXPECT_EQ(text(frame->m_wirelessNetStatus->labelMAC),
        QString::fromStdString(router->getPort("Wireless")->getMacAddress().toString()));

    // An edit on Basic Setup stays while another page is shown, and goes when the page is loaded again.
    follow("index.asp");
    // Only typed, not saved, so 77 lives in the field alone. Loading the page again replaces it
    // with 20, the start address saved earlier.
    setup()->m_editStartIP->setText("77");
    follow("Status_Lan.asp");
    EXPECT_FALSE(setup()->isVisible());
    EXPECT_EQ(setup()->m_editStartIP->text(), "77");
    follow("index.asp");
    EXPECT_EQ(setup()->m_editStartIP->text(), "20");

    // A name in other letters is no page: the header and the page stay.
    std::vector<QString> lines;
    // The list is local to this test, so the pointer is set back to null further down, before the
    // list goes away.
    g_debugLines = &lines;
    // The frame's debug lines are off unless the rules turn them on.
    QLoggingCategory::setFilterRules(QStringLiteral("cx.gui.devices.web.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(recordDebug);
    // Page names are compared with their case, so "INDEX.ASP" matches nothing, and neither does a
    // null string. Each call leaves one debug line, hence the two equal entries expected below.
    follow("INDEX.ASP");
    follow(QString());
    qInstallMessageHandler(previous);
    // An empty rule string takes the logging rules back to their defaults, so later tests do not
    // run with the category turned on.
    QLoggingCategory::setFilterRules(QString());
    g_debugLines = nullptr;
    EXPECT_EQ(lines, (std::vector<QString> { "shouldnt be here", "shouldnt be here" }));
    EXPECT_EQ(frame->currentPage(), setup());
    EXPECT_EQ(frame->headerFile(), "../art/html/zantrix/BasicSetup.html");
}

TEST_F(HomeRouterWebTest, AFrameWithoutRouterShowsTheFormsAndBindsOneLater)
{
    // A null router is allowed: the frame then shows its own starting texts, with empty address
    // prefixes and an empty mask list, instead of values read from a device.
    CZanTrixGUI empty(nullptr, nullptr, nullptr, "ZanTrixGUI");
    EXPECT_EQ(empty.objectName(), "ZanTrixGUI");
    EXPECT_EQ(empty.currentPage(), empty.m_basicSetup);
    EXPECT_EQ(empty.headerFile(), "../art/html/zantrix/BasicSetup.html");
    // A minimum of at least 620 and a maximum of 620 together fix the width, which the tests of
    // the window's size and the scrolling build on.
    EXPECT_GE(empty.minimumWidth(), 620);
    EXPECT_EQ(empty.maximumWidth(), 620);
    EXPECT_EQ(empty.m_basicSetup->getRouterIpPrefix(), "");
    EXPECT_EQ(empty.m_appAndGaming->routerIpPrefix(), "");
    EXPECT_EQ(empty.m_basicSetup->comboConnectionType->count(), 2);
    EXPECT_EQ(empty.m_basicSetup->comboMask->count(), 0);
    EXPECT_EQ(empty.m_wirelessSettings->m_editSSID->text(), "zantrix");
    EXPECT_EQ(text(empty.m_routerStatus->labelVersion), "v0.93.3 Jun. 1, 2006");
    EXPECT_EQ(text(empty.m_routerStatus->labelIP), "");
    // Every page is a child of the frame; only Basic Setup stands in its layout.
    for (const char* name : { "WirelessMACFilter", "BasicSetup", "AdminManagement", "ApplAndGaming", "RouterStatus",
             "AdminDiagnostics", "BasicWirelessSettings", "WirelessSecurity", "WirelessNetStatus", "LocalNetStatus" })
        EXPECT_NE(empty.findChild<QWidget*>(name), nullptr) << name;
    EXPECT_TRUE(empty.m_placeHolder->isHidden());
    EXPECT_TRUE(empty.m_routerStatus->isHidden());

    // The page is changed before a router is bound. Binding then fills all pages, including the
    // hidden ones checked below, but leaves the current page alone.
    empty.slotLinkClicked("Status_Router.asp");
    empty.setDevice(router);
    EXPECT_EQ(empty.currentPage(), empty.m_routerStatus) << "binding keeps the page shown";
    EXPECT_EQ(text(empty.m_routerStatus->labelConnType), "Automatic Configuration - DHCP");
    EXPECT_EQ(text(empty.m_routerStatus->labelMAC),
        QString::fromStdString(internet()->getMacAddress().toString()));
    EXPECT_EQ(empty.m_basicSetup->getRouterIpPrefix(), "192.168.1.");
    EXPECT_EQ(empty.m_appAndGaming->routerIpPrefix(), "192.168.1.");
    EXPECT_EQ(empty.m_appAndGaming->addressCell(3)->text(), "192.168.1.");
    EXPECT_EQ(empty.m_wirelessSettings->m_editSSID->text(), "Default");
    // The mask list is filled on binding, going from no entries to seven.
    EXPECT_EQ(empty.m_basicSetup->comboMask->count(), 7);
}

// Every field is checked before anything is applied: a refusal leaves the connection type and the Internet
// port as they were.
TEST_F(HomeRouterWebTest, AStaticSaveThatIsRefusedChangesNothingAndOneThatPassesAppliesItAll)
{
    const CIpAddress before = internet()->getIpAddress();
    // From here on the form says static while the router still says DHCP, which lets each refused
    // save show that the router was not touched.
    chooseStatic();
    EXPECT_TRUE(setup()->m_editStaticIP[0]->isEnabled());
    // The static arrangement puts the frame with the DHCP settings at a fixed place of its own.
    EXPECT_EQ(setup()->frameDHCP->geometry(), QRect(11, 250, 370, 620));
    EXPECT_EQ(router->getInternetConnectionType(), 0) << "choosing only rearranges the page";
    setGroup(setup()->m_editStaticIP, "192.168.1.20");
    setGroup(setup()->m_editStaticMask, "255.255.255.0");
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "192.168.1.20 255.255.255.0 overlaps with Vlan1" });
    EXPECT_EQ(router->getInternetConnectionType(), 0);
    EXPECT_EQ(internet()->getIpAddress(), before);

    setGroup(setup()->m_editStaticIP, "10.1.1.2");
    setGroup(setup()->m_editGateway, "10.2.1.1");
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "IP address and gateway is not at the same subnet mask!" });
    setGroup(setup()->m_editGateway, "10.1.1.1");
    // Clearing a single box makes the DNS address incomplete. The address, mask and gateway are
    // right by now, so this fault alone must stop the whole save.
    setup()->m_editDNS1[2]->setText("");
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Invalid DNS Server IP." });
    EXPECT_EQ(router->getInternetConnectionType(), 0);
    EXPECT_EQ(internet()->getIpAddress(), before);

    // With the last fault gone, the same click applies the connection type, address, mask, gateway
    // and DNS server together.
    setGroup(setup()->m_editDNS1, "10.1.1.53");
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    EXPECT_EQ(router->getInternetConnectionType(), 2);
    EXPECT_EQ(internet()->getIpAddress().toString(), "10.1.1.2");
    EXPECT_EQ(internet()->getSubnetMask().toString(), "255.255.255.0");
    EXPECT_EQ(router->getDefaultGateway().toString(), "10.1.1.1");
    EXPECT_EQ(router->getProcess<Dns::CDnsClient>()->getServerAddress().toString(), "10.1.1.53");
    // The router status page had the save at once, though it was not shown.
    EXPECT_EQ(text(frame->m_routerStatus->labelConnType), "Static IP");
    EXPECT_EQ(text(frame->m_routerStatus->labelIP), "10.1.1.2");
    EXPECT_EQ(text(frame->m_routerStatus->labelGateway), "10.1.1.1");
    EXPECT_EQ(text(frame->m_routerStatus->labelDNS1), "10.1.1.53");

    // A new frame loads the static arrangement from the router.
    CZanTrixGUI again(nullptr, router, nullptr, "ZanTrixGUI");
    // The arrangement comes from the connection type stored in the router, not from anything the
    // first frame remembers.
    EXPECT_FALSE(again.m_basicSetup->isDhcpArrangement());
    EXPECT_EQ(CZanTrixBasicSetup::groupText(again.m_basicSetup->m_editStaticIP), "10.1.1.2");
    EXPECT_EQ(CZanTrixBasicSetup::groupText(again.m_basicSetup->m_editGateway), "10.1.1.1");
    EXPECT_EQ(CZanTrixBasicSetup::groupText(again.m_basicSetup->m_editDNS1), "10.1.1.53");

    // Back to DHCP: the static address goes, the LAN side stays.
    setup()->comboConnectionType->setCurrentIndex(0);
    setup()->slotConnectionType(QStringLiteral("Automatic Configuration - DHCP"));
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(router->getInternetConnectionType(), 0);
    // The Internet port has no cable in this test, so no lease can arrive to replace the static
    // address that was dropped.
    EXPECT_FALSE(internet()->getIpAddress().isValid());
    EXPECT_EQ(lan()->getIpAddress().toString(), "192.168.1.1");
}

// The port address rules, on the Internet port of the router (Vlan1 at 192.168.1.1/24).
TEST_F(HomeRouterWebTest, PortAddressChecksFollowTheHostAndMaskRulesAndTheWholeNetwork)
{
    // One call of the address check. clearsPort marks the refusals that also take the port's
    // present address away, while the others leave it as it was.
    struct Case {
        const char* address;
        const char* mask;
        const char* message; // empty: accepted
        bool clearsPort;
    };
    const QString refused = "This IP Address is not allowed for use on a port.";
    const Case cases[] = {
        { "...", "255.255.255.0", "This IP Address is not allowed for use on a port.", true },
        { "127.0.0.1", "255.0.0.0", "This IP Address is not allowed for use on a port.", true },
        { "0.0.0.5", "255.0.0.0", "This IP Address is not allowed for use on a port.", true },
        { "224.0.0.1", "255.255.255.0", "This IP Address is not allowed for use on a port.", true },
        { "192.168.5.1", "255.255.0.0", "This IP Address is not allowed for use on a port.", false },
        { "192.168.5.0", "255.255.255.0", "This IP Address is not allowed for use on a port.", false },
        { "192.168.5.255", "255.255.255.0", "This IP Address is not allowed for use on a port.", false },
        { "192.168.1.20", "255.255.255.0", "192.168.1.20 255.255.255.0 overlaps with Vlan1", false },
        { "192.168.1.20", "", "192.168.1.20 255.255.255.0 overlaps with Vlan1", false },
        { "10.1.1.1", "255.255.255.0", "", false },
        { "192.168.5.254", "255.255.255.0", "", false },
        { "", "", "", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        {
            // Every case starts from the same address on the port, because an earlier case may
            // have cleared it, and without one the check of clearsPort would mean nothing.
            Simulation::CEngineLock lock;
            internet()->setIpAddress(CIpAddress("172.16.0.9"), CIpAddress("255.255.0.0"));
        }
        const bool accepted = setup()->checkPortAddress(c.address, c.mask, internet());
        EXPECT_EQ(accepted, QString(c.message).isEmpty());
        const std::vector<QString> expected = QString(c.message).isEmpty() ? std::vector<QString> {}
                                                                           : std::vector<QString> { c.message };
        EXPECT_EQ(takeErrors(), expected);
        EXPECT_EQ(internet()->getIpAddress().isValid(), !c.clearsPort);
    }
    // The LAN may not fall inside the Internet port's network under that port's own mask.
    {
        Simulation::CEngineLock lock;
        internet()->setIpAddress(CIpAddress("10.0.0.1"), CIpAddress("255.0.0.0"));
    }
    EXPECT_FALSE(setup()->checkPortAddress("10.1.1.1", "255.255.255.0", lan()));
    EXPECT_EQ(takeErrors(), std::vector<QString> { "10.1.1.1 255.255.255.0 overlaps with Internet" });

    // An address another device holds.
    auto* pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(200, 300)));
    ASSERT_NE(pc, nullptr);
    {
        Simulation::CEngineLock lock;
        // The PC is not cabled to the router, so the check has to look through the devices of the
        // network and not just along links.
        dynamic_cast<Port::CHostPort*>(pc->getPortAt(0))->setIpAddress(CIpAddress("172.20.0.7"), CIpAddress("255.255.0.0"));
    }
    EXPECT_FALSE(setup()->checkPortAddress("172.20.0.7", "255.255.0.0", internet()));
    EXPECT_EQ(takeErrors(), std::vector<QString> { "This IP address is assigned to another port." });
    // The port under check already holds this address. It must be left out of the search, or
    // saving a page without changes would be refused.
    EXPECT_TRUE(setup()->checkPortAddress("192.168.1.1", "255.255.255.0", lan())) << "its own address";
}

// The pool stays inside the LAN under the chosen mask: the faulty range is refused, the router untouched.
TEST_F(HomeRouterWebTest, APoolOutsideTheLanIsRefusedWithTheStartAndUsersTexts)
{
    // Unlike the address cases, each row here is refused, so there is no empty message and one
    // error is expected every time.
    struct Case {
        const char* mask;
        const char* start;
        const char* users;
        const char* message;
    };
    const Case cases[] = {
        { "255.255.255.252", "100", "2", "The value should be between [1 - 254]." },
        { "255.255.255.0", "0", "10", "The value should be between [1 - 254]." },
        { "255.255.255.0", "300", "10", "The value should be between [1 - 254]." },
        { "255.255.255.128", "100", "50", "The value out of range." },
        { "255.255.255.0", "100", "0", "The value out of range." },
        { "255.255.255.0", "200", "80", "The value out of range." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " " + c.start + " " + c.users);
        // All four settings are entered again in each round, so no case depends on what the one
        // before it left in the fields.
        setGroup(setup()->m_editIP, "10.0.0.1");
        setup()->comboMask->setCurrentText(c.mask);
        setup()->m_editStartIP->setText(c.start);
        setup()->m_editMaxUsers->setText(c.users);
        QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
        EXPECT_EQ(takeErrors(), std::vector<QString> { c.message });
        // The LAN address typed is valid in every row, yet it is not applied either: a faulty pool
        // holds back the whole save.
        EXPECT_EQ(lan()->getIpAddress().toString(), "192.168.1.1");
        EXPECT_EQ(pool()->getStartIp().toString(), "192.168.1.100");
    }
    // A /30 with its two hosts is a pool.
    setup()->comboMask->setCurrentText("255.255.255.252");
    setup()->m_editStartIP->setText("1");
    setup()->m_editMaxUsers->setText("2");
    QTest::mouseClick(setup()->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    EXPECT_EQ(pool()->getNetwork().toString(), "10.0.0.0");
    EXPECT_EQ(pool()->getStartIp().toString(), "10.0.0.1");
    EXPECT_EQ(pool()->getEndIp().toString(), "10.0.0.2");
    EXPECT_EQ(pool()->getSubnetMask().toString(), "255.255.255.252");
}

TEST_F(HomeRouterWebTest, FieldsAreCheckedWhenTheyLoseTheFocus)
{
    // One octet box stands for the octet fields. Emitting its signal runs the check without moving
    // the keyboard focus.
    CLostFocusLineEdit* box = setup()->m_editIP[2];
    // Anything but digits is illegal, a leading space and a minus sign included, so "-5" gets the
    // message about characters and not the one about the range. The box is set to "0" after each
    // refusal.
    for (const char* typed : { "1a", " 1", "-5" }) {
        box->setText(typed);
        emit box->lostFocus();
        EXPECT_EQ(takeErrors(), std::vector<QString> { "Have illegal characters, must be [0-9]" }) << typed;
        EXPECT_EQ(box->text(), "0");
    }
    box->setText("256");
    emit box->lostFocus();
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Value is out of range [0-255]" });
    EXPECT_EQ(box->text(), "0");
    // 255 is the upper limit and still passes. A blank box passes too, so a user can leave it and
    // come back; what a missing octet means is decided when the whole address is checked.
    for (const char* fine : { "255", "" }) {
        box->setText(fine);
        emit box->lostFocus();
        EXPECT_EQ(takeErrors(), std::vector<QString> {}) << fine;
    }
    // The length limit also holds for text set from code, so "1234" is cut and not refused.
    box->setText("1234");
    EXPECT_EQ(box->text(), "123") << "three characters at most";

    // The start address allows 1 to 254, tighter than an octet, because 0 and 255 are not hosts
    // under 255.255.255.0. A blank field passes. Only the number of messages is checked here, not
    // their text.
    for (const auto& [start, warns] : std::vector<std::pair<const char*, bool>> {
             { "255", true }, { "0", true }, { "254", false }, { "1", false }, { "", false } }) {
        setup()->m_editStartIP->setText(start);
        emit setup()->m_editStartIP->lostFocus();
        EXPECT_EQ(takeErrors().size(), warns ? 1u : 0u) << start;
    }
    // 200 + 55 - 1 = 254 is the last host, so 55 users fit. One more would end at 255 and is
    // refused.
    setup()->m_editStartIP->setText("200");
    setup()->m_editMaxUsers->setText("55");
    emit setup()->m_editMaxUsers->lostFocus();
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    setup()->m_editMaxUsers->setText("56");
    emit setup()->m_editMaxUsers->lostFocus();
    EXPECT_EQ(takeErrors(), std::vector<QString> { "The value out of range." });
}

// Leaving the last box of the Internet address, of its mask or of the LAN address checks the octet and then
// the whole address against its port; the settings still wait for Save.
TEST_F(HomeRouterWebTest, TheLastBoxOfEachAddressChecksItAgainstItsPortWhenLeft)
{
    // The Internet boxes are worked on in the static arrangement; choosing it does not change the
    // router.
    chooseStatic();
    // The group is held by pointer, so the loop can also tell from it which kind of address the
    // row is about. An empty list of messages means that leaving the box says nothing.
    struct Case {
        const char* what;
        const CBaseSetup::Group* group;
        int box;
        const char* address;
        const char* mask;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        { "internet refused", &setup()->m_editStaticIP, 3, "127.0.0.1", "", { "This IP Address is not allowed for use on a port." } },
        { "internet overlapping the LAN", &setup()->m_editStaticIP, 3, "192.168.1.20", "",
            { "192.168.1.20 255.255.255.0 overlaps with Vlan1" } },
        { "internet bad octet", &setup()->m_editStaticIP, 3, "10.1.1.300", "", { "Value is out of range [0-255]" } },
        { "internet fine", &setup()->m_editStaticIP, 3, "10.1.1.1", "", {} },
        { "internet half typed", &setup()->m_editStaticIP, 3, "10..1.1", "", {} },
        { "mask too short", &setup()->m_editStaticMask, 3, "192.168.5.1", "255.255.0.0",
            { "This IP Address is not allowed for use on a port." } },
        { "mask fine", &setup()->m_editStaticMask, 3, "192.168.5.1", "255.255.255.0", {} },
        { "lan over the internet's", &setup()->m_editIP, 3, "172.16.3.3", "", { "172.16.3.3 255.255.255.0 overlaps with Internet" } },
        { "lan bad octet", &setup()->m_editIP, 3, "192.168.1.x", "", { "Have illegal characters, must be [0-9]" } },
        { "lan fine", &setup()->m_editIP, 3, "192.168.1.1", "", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Simulation::CEngineLock lock;
            internet()->setIpAddress(CIpAddress("172.16.0.9"), CIpAddress("255.255.0.0"));
        }
        setup()->comboMask->setCurrentText(QStringLiteral("255.255.255.0"));
        const bool mask = c.group == &setup()->m_editStaticMask;
        setGroup(setup()->m_editStaticIP, mask ? QString::fromLatin1(c.address) : QStringLiteral("10.1.1.1"));
        setGroup(setup()->m_editStaticMask, mask ? QString::fromLatin1(c.mask) : QStringLiteral("255.255.255.0"));
        if (!mask)
            setGroup(*c.group, QString::fromLatin1(c.address));
        // Only the last box sends the signal. The boxes before it were filled without their checks
        // running, so the messages come from this one event.
        emit (*c.group)[static_cast<std::size_t>(c.box)]->lostFocus();
        EXPECT_EQ(takeErrors(), c.messages);
    }
    // Nothing was saved: the LAN keeps its address.
    EXPECT_EQ(lan()->getIpAddress().toString(), "192.168.1.1");
}

TEST_F(HomeRouterWebTest, WirelessPagesSetTheSsidAndSecurityAndShowWhatTheRouterHolds)
{
    follow("Wireless_Basic.asp");
    CWirelessSettings* settings = frame->m_wirelessSettings;
    EXPECT_EQ(settings->m_editSSID->text(), "Default");
    // The list has a single mode and the broadcast choice is disabled, so the SSID is what this
    // test changes on the page.
    EXPECT_EQ(settings->comboMode->count(), 1);
    EXPECT_FALSE(settings->grpBtnSSIDBroadcast->isEnabled());
    // The same edit is made twice: Cancel must drop it and load the router's SSID again, and only
    // then does Save store it.
    settings->m_editSSID->setText("Home Net");
    QTest::mouseClick(settings->btnCancel, Qt::LeftButton);
    EXPECT_EQ(settings->m_editSSID->text(), "Default");
    settings->m_editSSID->setText("Home Net");
    QTest::mouseClick(settings->btnSave, Qt::LeftButton);
    EXPECT_EQ(wireless()->getSsid(), "Home Net");
    EXPECT_EQ(text(frame->m_wirelessNetStatus->labelSSID), "Home Net");
    EXPECT_TRUE(router->getPort("Wireless")->getPower()) << "restarted, not left off";

    CWirelessSecurity* security = frame->m_wirelessSecurity;
    follow("WL_WPATable.asp");
    // The list and the slot are both needed: the list holds the choice that Save reads, and the
    // slot shows the key rows.
    security->comboMode->setCurrentIndex(1);
    security->slotShowWEP("WEP");
    // Each key breaks one rule: eleven digits are one too many, while the other two have ten
    // characters with a space or a G among them. The field is emptied each time, so no bad key
    // stays for the next save.
    for (const auto& [key, message] : std::vector<std::pair<const char*, const char*>> {
             { "12345678901", "Key should be 10 Hex digits long." },
             { "12345 7890", "Key should consists of Hex digits only." },
             { "123456789G", "Key should consists of Hex digits only." } }) {
        security->m_editKey1->setText(key);
        QTest::mouseClick(security->btnSave, Qt::LeftButton);
        EXPECT_EQ(takeErrors(), std::vector<QString> { message }) << key;
        EXPECT_EQ(security->m_editKey1->text(), "");
    }
    // WEP without a key is left unsaved without a message, so the router keeps type 0 although the
    // page says WEP.
    security->m_editKey1->clear();
    QTest::mouseClick(security->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {}) << "an empty key is not saved and says nothing";
    EXPECT_EQ(wireless()->getAuthenticationType(), 0);

    // Cancel on a router without WEP shows "Disabled" again, the key rows hidden and empty.
    security->m_editKey1->setText("0123456789");
    // The router has no WEP at this point, so loading its state hides the key rows and drops the
    // key just typed.
    QTest::mouseClick(security->btnCancel, Qt::LeftButton);
    EXPECT_EQ(security->comboMode->currentText(), "Disabled");
    EXPECT_FALSE(security->frameWEP->isVisible());
    EXPECT_EQ(security->m_editKey1->text(), "");

    security->comboMode->setCurrentIndex(1);
    security->slotShowWEP("WEP");
    security->m_editKey1->setText("0123456789");
    QTest::mouseClick(security->btnSave, Qt::LeftButton);
    EXPECT_EQ(wireless()->getWepProcess()->getKey(), "0123456789");
    // Going away and back loads the page again, this time from a router that has WEP, so the list
    // and the key must both come from the server.
    follow("Status_Router.asp");
    follow("WL_WPATable.asp");
    EXPECT_EQ(security->comboMode->currentText(), "WEP");
    EXPECT_EQ(security->m_editKey1->text(), "0123456789");
    // Saving Disabled also erases the stored key, so turning WEP on later starts without the old
    // one.
    security->comboMode->setCurrentIndex(0);
    security->slotShowWEP("Disabled");
    QTest::mouseClick(security->btnSave, Qt::LeftButton);
    EXPECT_EQ(wireless()->getAuthenticationType(), 0);
    EXPECT_EQ(wireless()->getWepProcess()->getKey(), "");
    EXPECT_EQ(text(frame->m_wirelessNetStatus->labelSecurity), "Disabled");
}

TEST_F(HomeRouterWebTest, ForwardingRowsBecomeRecordsAndCellsRefuseBadInput)
{
    follow("SingleForward.asp");
    CAppAndGaming* page = frame->m_appAndGaming;
    QTableWidget* table = page->tblAppList;
    // The first rows pick an application from a list of nine entries, with "---" in the port cells
    // while none is chosen. Row 6 is of the other kind: its ports are typed, its protocol is
    // chosen and its name has a field of its own.
    EXPECT_EQ(page->comboApp[0]->count(), 9);
    EXPECT_EQ(table->item(0, 0)->text(), "---");
    EXPECT_EQ(table->item(6, 0)->text(), "0");
    EXPECT_EQ(page->protocolCell(6)->currentText(), "Both");
    EXPECT_EQ(page->addressCell(6)->text(), "192.168.1.");

    page->comboApp[1]->setCurrentText("Telnet");
    // Only the last octet is typed, and the cell puts the LAN's prefix in front of it, giving
    // 192.168.1.100.
    typeCell(1, 3, "100");
    EXPECT_EQ(page->addressCell(1)->text(), "192.168.1.100");
    table->item(1, 4)->setCheckState(Qt::Checked);
    page->m_editApp[1]->setText("a-name-of-13c");
    EXPECT_EQ(page->m_editApp[1]->text(), "a-name-of-13") << "twelve characters at most";
    // This field names the record of row 6: the numbering of the name fields runs five behind that
    // of the table rows.
    page->m_editApp[1]->setText("web");
    // Column 0 holds the external port, column 1 the internal one, column 3 the last octet and
    // column 4 the check box that turns the row on.
    typeCell(6, 0, "8080");
    typeCell(6, 1, "80");
    typeCell(6, 3, "20");
    table->item(6, 4)->setCheckState(Qt::Checked);

    // Refused entries keep the cell's text; a port's editor then starts from "0".
    typeCell(7, 0, "1a");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Have illegal characters, must be [0-9]" });
    EXPECT_EQ(table->item(7, 0)->text(), "0");
    // Row 6 already holds 80, so a refusal can be told from a reset: the cell still shows 80,
    // while the value its editor will start from has become "0".
    typeCell(6, 1, "70000");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Value is out of range [0-65535]" });
    EXPECT_EQ(table->item(6, 1)->text(), "80");
    EXPECT_EQ(static_cast<CustomLineEditTableItem*>(table->item(6, 1))->value(), "0");
    // The address cell takes one octet, so its limit is 255 where a port's is 65535. After the
    // refusal only the prefix is left.
    typeCell(8, 3, "256");
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Value is out of range [0-255]" });
    EXPECT_EQ(page->addressCell(8)->text(), "192.168.1.");
    typeCell(8, 0, "65535");
    EXPECT_EQ(takeErrors(), std::vector<QString> {});

    {
        Simulation::CEngineLock lock;
        internet()->setIpAddress(CIpAddress("172.16.0.2"), CIpAddress("255.255.0.0"));
    }
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    // The save writes one record for each of the fifteen rows, unused ones included, so a record's
    // index is its row in the table.
    ASSERT_EQ(router->getPortForwardingCount(), 15);
    const Device::CZantrixPortRecord* telnet = router->getPortForwardingEntryAt(1);
    // Choosing Telnet gave port 23 on both sides and protocol 0, though neither was typed. The row
    // named "web" has protocol 2, which stands for both TCP and UDP.
    EXPECT_EQ(telnet->name, "Telnet");
    EXPECT_EQ(telnet->externalPort, 23u);
    EXPECT_EQ(telnet->internalPort, 23u);
    EXPECT_EQ(telnet->protocol, 0);
    EXPECT_EQ(telnet->address.toString(), "192.168.1.100");
    EXPECT_TRUE(telnet->enabled);
    const Device::CZantrixPortRecord* web = router->getPortForwardingEntryAt(6);
    EXPECT_EQ(web->name, "web");
    EXPECT_EQ(web->externalPort, 8080u);
    EXPECT_EQ(web->internalPort, 80u);
    EXPECT_EQ(web->protocol, 2);
    EXPECT_EQ(web->address.toString(), "192.168.1.20");
    // A row with no application and no last octet becomes a record with an empty name, no valid
    // address and forwarding off.
    const Device::CZantrixPortRecord* none = router->getPortForwardingEntryAt(0);
    EXPECT_EQ(none->name, "");
    EXPECT_FALSE(none->address.isValid());
    EXPECT_FALSE(none->enabled);
    EXPECT_EQ(router->getPortForwardingEntryAt(8)->externalPort, 65535u);
    auto* nat = dynamic_cast<Nat::CNatProcess*>(router->getNatProcess());
    ASSERT_NE(nat, nullptr);
    EXPECT_GE(nat->getStaticEntryCount(), 3) << "Telnet over TCP, web over TCP and UDP";

    // Loaded again from the router.
    follow("Status_Router.asp");
    follow("SingleForward.asp");
    EXPECT_EQ(page->comboApp[1]->currentText(), "Telnet");
    EXPECT_EQ(page->addressCell(1)->text(), "192.168.1.100");
    EXPECT_EQ(table->item(6, 0)->text(), "8080");
    EXPECT_EQ(page->protocolCell(6)->currentText(), "Both");
    EXPECT_EQ(table->item(6, 4)->checkState(), Qt::Checked);
    // Loading the page again selects from the list and does not fill it a second time, so there
    // are still nine entries.
    EXPECT_EQ(page->comboApp[1]->count(), 9);
}

// Records the table cannot show (past fifteen, or a name no list offers) survive a save from the page.
TEST_F(HomeRouterWebTest, ForwardingRecordsTheTableCannotShowAreKept)
{
    {
        // The records are built directly in the router, since the page could not produce them.
        // "Game" is a name the list of row 0 does not offer, and its two ports differ, which makes
        // a loss easy to see.
        Simulation::CEngineLock lock;
        router->clearPortForwarding();
        router->addPortForwardingEntry(
            new Device::CZantrixPortRecord("Game", 3000, 3001, 1, CIpAddress("192.168.1.9"), false));
        // Adds records 1 to 16, so with "Game" there are 17 while the table has fifteen rows.
        // Indexes 15 and 16 cannot be shown at all; the last one has external port 1000 + 16 =
        // 1016.
        for (int i = 1; i < 17; ++i)
            router->addPortForwardingEntry(new Device::CZantrixPortRecord(
                "r" + std::to_string(i), 1000 + i, 2000 + i, 0, CIpAddress("192.168.1.50"), false));
    }
    follow("SingleForward.asp");
    CAppAndGaming* page = frame->m_appAndGaming;
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    // The page must keep the records after its last row and also those whose row it could not
    // display, so an untouched save changes neither their number nor their contents.
    ASSERT_EQ(router->getPortForwardingCount(), 17);
    const Device::CZantrixPortRecord* game = router->getPortForwardingEntryAt(0);
    EXPECT_EQ(game->name, "Game");
    EXPECT_EQ(game->externalPort, 3000u);
    EXPECT_EQ(game->internalPort, 3001u);
    EXPECT_EQ(game->protocol, 1);
    EXPECT_EQ(game->address.toString(), "192.168.1.9");
    EXPECT_EQ(router->getPortForwardingEntryAt(15)->name, "r15");
    EXPECT_EQ(router->getPortForwardingEntryAt(16)->externalPort, 1016u);
    EXPECT_EQ(router->getPortForwardingEntryAt(7)->name, "r7");

    // Choosing an application in the row replaces the stored one.
    page->comboApp[0]->setCurrentText("FTP");
    emit page->comboApp[0]->activated(page->comboApp[0]->currentIndex());
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(router->getPortForwardingEntryAt(0)->name, "FTP");
    EXPECT_EQ(router->getPortForwardingEntryAt(0)->externalPort, 21u);
}

TEST_F(HomeRouterWebTest, ManagementSavesOnlyAConfirmedPasswordAndSetsRemoteManagement)
{
    auto* login = dynamic_cast<Device::CWebLogin*>(router->getWebServer());
    ASSERT_NE(login, nullptr);
    // The first password is read from the router instead of being written here, and later serves
    // to show that refused saves did not replace it.
    const QString factory = login->getPassword();
    follow("Management.asp");
    CAdminManagement* page = frame->m_adminManagement;
    EXPECT_EQ(page->m_editPasswd->text(), factory);
    EXPECT_EQ(page->m_editConfirmPasswd->text(), factory);
    EXPECT_EQ(page->m_editRemotePort->text(), "8080");
    EXPECT_TRUE(page->radioRemoteMgmtDisabled->isChecked());
    EXPECT_FALSE(page->m_editRemotePort->isEnabled());
    EXPECT_FALSE(page->m_btnBackup->isEnabled());

    // The missing password is reported when the confirmation field is left, and once more by Save,
    // so each step has one message.
    page->m_editPasswd->clear();
    page->m_editConfirmPasswd->setText("x");
    emit page->m_editConfirmPasswd->lostFocus();
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Enter Password." });
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Enter Password." });
    // The two texts differ in one letter's case, which counts as a mismatch. Remote management is
    // switched on in the same save, and must stay off in the router because the password was
    // refused.
    page->m_editPasswd->setText("Secret");
    page->m_editConfirmPasswd->setText("secret");
    page->radioRemoteMgmtEnabled->setChecked(true);
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> { "Re-Enter Confirm Password." });
    EXPECT_EQ(login->getPassword(), factory);
    EXPECT_FALSE(router->isRemoteManagementEnabled());

    page->m_editConfirmPasswd->setText("Secret");
    QTest::mouseClick(page->btnSave, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    EXPECT_EQ(login->getPassword(), "Secret");
    EXPECT_TRUE(router->isRemoteManagementEnabled());
    // Both edits are dropped by Cancel, which loads the password and the remote management setting
    // that the last good save stored.
    page->m_editPasswd->setText("other");
    page->radioRemoteMgmtDisabled->setChecked(true);
    QTest::mouseClick(page->btnCancel, Qt::LeftButton);
    EXPECT_EQ(page->m_editPasswd->text(), "Secret");
    EXPECT_TRUE(page->radioRemoteMgmtEnabled->isChecked());
}

// The router filters no MAC address and runs no diagnostics: those pages show their controls and act on nothing.
TEST_F(HomeRouterWebTest, MacFilterAndDiagnosticsPagesOfferNothingThatCouldAct)
{
    follow("Wireless_MAC.asp");
    CWirelessMACFilter* filter = frame->m_wirelessMACFilter;
    EXPECT_EQ(frame->currentPage(), filter);
    // The numbers in the labels are padded to two digits and run to 50, matching the fifty address
    // boxes.
    EXPECT_EQ(filter->findChild<QLabel*>("txtMAC_1")->text(), "MAC 01:");
    EXPECT_EQ(filter->findChild<QLabel*>("txtMAC_50")->text(), "MAC 50:");
    EXPECT_EQ(filter->findChild<QLineEdit*>("m_lineEdit29")->geometry(), QRect(250, 270, 100, 20));
    EXPECT_EQ(filter->findChild<QLineEdit*>("m_lineEdit25")->geometry().topLeft(), QPoint(70, 900));
    EXPECT_EQ(filter->m_lineEdit[0]->text(), "00:00:00:00:00:00");
    // The list names its element type because the controls have different classes and no common
    // type could be deduced from them.
    for (QWidget* control : std::initializer_list<QWidget*> { filter->radioEnable, filter->radioPrevent,
             filter->btn_WirelessClientList, filter->btnSave, filter->btnCancel, filter->m_lineEdit[49] })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();

    follow("Diagnostics.asp");
    CAdminDiagnostics* diagnostics = frame->m_adminDiagnostics;
    EXPECT_EQ(frame->currentPage(), diagnostics);
    EXPECT_EQ(frame->headerFile(), "../art/html/zantrix/AdminDiagnostics.html");
    // An address is entered first, so the buttons have something they could act on. Neither click
    // may raise a message or change the page.
    diagnostics->m_editIP->setText("192.168.1.100");
    QTest::mouseClick(diagnostics->m_btnPing, Qt::LeftButton);
    QTest::mouseClick(diagnostics->m_btnTraceroute, Qt::LeftButton);
    EXPECT_EQ(takeErrors(), std::vector<QString> {});
    EXPECT_EQ(diagnostics->comboPingTime->count(), 0);
    follow("Status_Lan.asp");
    follow("Diagnostics.asp");
    // Unlike Basic Setup, this page does not load anything when it is shown again, so the typed
    // address is still there.
    EXPECT_EQ(diagnostics->m_editIP->text(), "192.168.1.100") << "never refreshed";
}

// At the size the window opens at, every page of the frame shows its whole width: no sideways scrolling, the
// tab bar's last tab and the banner's model name inside the view.
TEST_F(HomeRouterWebTest, TheWindowOpensWideEnoughForTheWholePageOnEveryTab)
{
    // Clicking the device's icon opens its window, which has a frame of its own, separate from the
    // one the fixture made. It is found by its object name.
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    auto* embedded = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    auto* view = dialog->findChild<QScrollArea*>("m_webGuiView");
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(view, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    // The size is noted before any page is shown, because a wide page must not pass the test by
    // making the window grow.
    const QSize opened = dialog->size();
    for (const char* link : { "index.asp", "Wireless_Basic.asp", "SingleForward.asp", "Management.asp",
             "Status_Router.asp", "Status_Lan.asp" }) {
        SCOPED_TRACE(link);
        embedded->slotLinkClicked(QString::fromLatin1(link));
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->size(), opened);
        QWidget* port = view->viewport();
        // A maximum of 0 means the horizontal scroll bar has nowhere to go, so the content fits
        // the width. The message gives both widths when it does not.
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << port->width() << " px for " << embedded->width();
        EXPECT_LE(embedded->width(), port->width());
        // The view itself inside its tab and the window, its scroll bar included.
        const QRect inTab(view->mapTo(dialog->m_guiTab, QPoint(0, 0)), view->size());
        EXPECT_TRUE(dialog->m_guiTab->rect().contains(inTab));
        EXPECT_TRUE(dialog->rect().contains(QRect(view->mapTo(dialog, QPoint(0, 0)), view->size())));
        // The banner, whose right end names the model.
        const QRect banner(embedded->frameLogo->mapTo(port, QPoint(0, 0)), embedded->frameLogo->size());
        EXPECT_GE(banner.left(), 0);
        EXPECT_LE(banner.right(), port->width() - 1);
        // The Status tab of the tab bar.
        CZanTrixHeaderView* header = embedded->m_TabHeader;
        // The search returns a null cursor if the word is missing. Otherwise the cursor selects
        // the word and stands at its end, so its rectangle marks the right edge of the last tab.
        const QTextCursor status = header->document()->find(QStringLiteral("Status"));
        ASSERT_FALSE(status.isNull());
        const QRect inHeader = header->cursorRect(status);
        EXPECT_LE(inHeader.right(), header->viewport()->width() - 1);
        // The header could itself be cut off, so the same point is also measured in the scroll
        // area's viewport, not just inside the header.
        EXPECT_LE(header->viewport()->mapTo(port, inHeader.topRight()).x(), port->width() - 1);
    }
}

// Every page of the frame in the router's GUI tab scrolls to its foot, at the window's opening size and at a
// small one: the strips and buttons at the page's foot come into view and the buttons act when clicked.
TEST_F(HomeRouterWebTest, EveryPageScrollsToItsFootButtonsInTheGuiTab)
{
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    auto* embedded = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    auto* view = dialog->findChild<QScrollArea*>("m_webGuiView");
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(view, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    // Emits the header's own signal, which is what a clicked link sends, so the connection from
    // the header to the frame is tested as well.
    const auto open = [&](const char* link) {
        emit embedded->m_TabHeader->linkClicked(QString::fromLatin1(link));
        QCoreApplication::processEvents();
    };
    {
        SCOPED_TRACE("opening size");
        // Nothing is needed after a click, as the frame in the window acts on the router within
        // the click itself.
        scrollToEveryFootAndClick(view, embedded, open, [] {}, 0);
    }
    // The window goes to its minimum size; the bound of one pixel keeps the request valid if no
    // minimum is set. Round 1 then works with other values than round 0.
    dialog->resize(dialog->minimumSize().expandedTo(QSize(1, 1)));
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height()).toStdString());
        scrollToEveryFootAndClick(view, embedded, open, [] {}, 1);
    }
}

// The wheel turned over a list of a page, to scroll the page, scrolls it and leaves the list's value as it was;
// once the list has the keyboard the wheel chooses in it.
TEST_F(HomeRouterWebTest, TheWheelOverAnUnfocusedListScrollsThePageAndLeavesTheListAsItWas)
{
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    auto* embedded = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    auto* view = dialog->findChild<QScrollArea*>("m_webGuiView");
    ASSERT_NE(embedded, nullptr);
    ASSERT_NE(view, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    dialog->resize(dialog->minimumSize().expandedTo(QSize(1, 1)));
    QCoreApplication::processEvents();
    QComboBox* mask = embedded->m_basicSetup->findChild<QComboBox*>("comboMask");
    ASSERT_NE(mask, nullptr);
    // Without room to scroll, the later check that the page moved could not succeed, so the small
    // window is a condition of this test.
    ASSERT_GT(view->verticalScrollBar()->maximum(), 0);
    // Sends one notch of the wheel, -120, towards the user at the middle of the widget. A wheel
    // event the list does not accept is passed on to its parents, which is how it reaches the
    // scroll area.
    const auto turn = [](QWidget* widget) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
    };
    const int chosen = mask->currentIndex();
    const int scrolled = view->verticalScrollBar()->value();
    turn(mask);
    EXPECT_EQ(mask->currentIndex(), chosen);
    EXPECT_GT(view->verticalScrollBar()->value(), scrolled);

    // A widget has the keyboard focus only inside the active window, so the window is made active
    // before the list asks for it.
    QApplication::setActiveWindow(dialog);
    mask->setFocus();
    ASSERT_TRUE(mask->hasFocus());
    // The same turn now goes to the list and moves its choice, so the earlier result was not just
    // a list that ignores the wheel.
    turn(mask);
    EXPECT_NE(mask->currentIndex(), chosen);
}

// A field that takes no keys looks greyed wherever it stands, on the web pages' own colours too, and one that
// takes keys stays white: the web pages in the router's GUI tab, the router's Config > Wireless page, the
// access point's Port 1 and a PC's wireless card, each with Security "Disabled".
TEST_F(HomeRouterWebTest, FieldsThatTakeNoKeysLookGreyedAndTheOthersStayWhite)
{
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    auto* embedded = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    ASSERT_NE(embedded, nullptr);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    CZanTrixBasicSetup* basic = embedded->m_basicSetup;
    CWirelessSecurity* security = embedded->m_wirelessSecurity;
    CAdminManagement* management = embedded->m_adminManagement;

    // A page of a device window's Config tab, by its row.
    const auto configPage = [this](Device::CDevice* device, const QString& row) -> QWidget* {
        // Opens the device's window, brings its Config tab forward and clicks the row. Without a
        // window the result is null, which the lookups on the page allow for, and the loop then
        // fails on the missing field.
        clickIcon(device);
        CFamilyDialog* window = windowOf(device);
        if (!window)
            return nullptr;
        window->c_physicalTab->setCurrentWidget(window->m_menuCfgTab);
        clickConfigRow(window, row);
        return window->currentPage();
    };
    // Accepts a null page, so a window that did not open ends as a failed assertion in the loop
    // and not as a crash here.
    const auto keyBox = [](QWidget* page) { return page ? page->findChild<QLineEdit*>("m_KeyEdit") : nullptr; };
    Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 100));
    ASSERT_NE(ap, nullptr);
    Device::CPc* laptop = wirelessPc(QPointF(500, 300));
    ASSERT_NE(laptop, nullptr);
    QString card;
    // The row to click is named after the PC's wireless port, so the name is looked up from the
    // ports and not written into the table.
    for (int i = 0; i < laptop->getPortCount(); ++i)
        if (laptop->getPortAt(i)->isHostWireless())
            card = QString::fromStdString(laptop->getPortAt(i)->getName());

    using Field = std::function<QWidget*()>;
    // Wraps a field that exists already, so that it fits beside the rows whose page must first be
    // opened. Those are looked up when their row comes up, not when the table is built.
    const auto shown = [](QWidget* widget) { return [widget] { return widget; }; };
    // One field and the look expected of it. takesKeys stands both for being enabled and for being
    // white.
    struct SFieldRow {
        const char* where;
        const char* link; // the web page to show first, or null for a window's Config tab
        Field field;
        bool takesKeys;
    };
    const SFieldRow rows[] = {
        { "Basic Setup Host Name", "index.asp", shown(basic->m_editHostName), false },
        { "Basic Setup Domain Name", "index.asp", shown(basic->m_editDomainName), false },
        { "Basic Setup MTU size", "index.asp", shown(basic->m_editSize), false },
        { "Basic Setup lease time", "index.asp", shown(basic->m_editLeaseTime), false },
        { "Basic Setup Static DNS 1", "index.asp", shown(basic->m_editStaticDNS1[0]), false },
        { "Basic Setup WINS", "index.asp", shown(basic->m_editWINS[3]), false },
        { "Basic Setup router address", "index.asp", shown(basic->m_editIP[0]), true },
        { "Basic Setup start address", "index.asp", shown(basic->m_editStartIP), true },
        { "Basic Setup users", "index.asp", shown(basic->m_editMaxUsers), true },
        { "Wireless SSID", "Wireless_Basic.asp", shown(embedded->m_wirelessSettings->m_editSSID), true },
        { "Wireless Security key 1", "WL_WPATable.asp", shown(security->m_editKey1), true },
        { "Wireless Security key 2", "WL_WPATable.asp", shown(security->m_editKey2), false },
        { "Wireless Security passphrase", "WL_WPATable.asp", shown(security->m_editPass), false },
        { "MAC filter box", "Wireless_MAC.asp", shown(embedded->m_wirelessMACFilter->m_lineEdit[0]), false },
        { "Management password", "Management.asp", shown(management->m_editPasswd), true },
        { "Management remote port", "Management.asp", shown(management->m_editRemotePort), false },
        { "Forwarding application name", "SingleForward.asp", shown(embedded->m_appAndGaming->m_editApp[0]), true },
        { "Diagnostics address", "Diagnostics.asp", shown(embedded->m_adminDiagnostics->m_editIP), true },
        { "router Config Wireless key", nullptr, [&] { return keyBox(configPage(router, "Wireless")); }, false },
        { "access point Port 1 key", nullptr, [&] { return keyBox(configPage(ap, "Port 1")); }, false },
        { "access point Port 1 SSID", nullptr,
            [&] {
                QWidget* page = configPage(ap, "Port 1");
                return page ? page->findChild<QLineEdit*>("m_SSIDEdit") : nullptr;
            },
            true },
        { "PC wireless key", nullptr, [&] { return keyBox(configPage(laptop, card)); }, false },
    };
    for (const SFieldRow& row : rows) {
        SCOPED_TRACE(row.where);
        if (row.link) {
            emit embedded->m_TabHeader->linkClicked(QString::fromLatin1(row.link));
            // The key rows show with WEP chosen.
            security->comboMode->setCurrentIndex(1);
            // Loading the page takes the list back to the router's "Disabled", so WEP is chosen
            // again for each row. It is not saved, and the router's Config page therefore still
            // finds security off.
            emit security->comboMode->textActivated(QStringLiteral("WEP"));
        }
        // Called after the link was followed, because for the Config rows this call opens another
        // window and page.
        QWidget* field = row.field();
        ASSERT_NE(field, nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->isEnabled(), row.takesKeys) << "the page keeps which fields it disables";
        // The field is drawn into an image, since the palette alone would not show a style that
        // paints another colour.
        const QImage shot = field->grab().toImage();
        ASSERT_FALSE(shot.isNull());
        // Inside the box, right of any text it holds.
        const QColor inside = shot.pixelColor(shot.width() - 6, shot.height() / 2);
        const QColor base = field->palette().color(QPalette::Base);
        // White has a grey value of 255, so the limit of 245 turns down near-whites: a box of 250
        // fails and one of 240 passes. The drawn pixel and the palette colour are both checked.
        if (row.takesKeys) {
            EXPECT_EQ(inside, QColor(Qt::white)) << inside.name().toStdString();
            EXPECT_EQ(base, QColor(Qt::white)) << base.name().toStdString();
        } else {
            // Greyed, not a near-white of the page's own.
            EXPECT_LT(qGray(inside.rgb()), 245) << inside.name().toStdString();
            EXPECT_LT(qGray(base.rgb()), 245) << base.name().toStdString();
        }
    }
}

// The Internet connection set to Static on the window's Config tab: the GUI tab opened afterwards shows Basic
// Setup with "Static IP" and the values typed there, not what the page read when the window opened.
TEST_F(HomeRouterWebTest, BasicSetupShowsTheStaticInternetTheConfigTabSetWhenTheGuiTabIsOpened)
{
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    // The fields are filled with real key presses further down, and those need the focus of an
    // active window.
    QApplication::setActiveWindow(dialog);
    auto* embedded = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    ASSERT_NE(embedded, nullptr);
    CZanTrixBasicSetup* basic = embedded->m_basicSetup;
    // Fixes the starting state: the frame has already loaded DHCP when the Config tab changes the
    // router behind it.
    ASSERT_EQ(embedded->currentPage(), basic);
    ASSERT_EQ(basic->comboConnectionType->currentText().toStdString(), "Automatic Configuration - DHCP");

    dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
    clickConfigRow(dialog, QStringLiteral("Internet"));
    auto* internetPage = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage());
    ASSERT_NE(internetPage, nullptr);
    // The click is aimed at the left end, where the button's circle is, because the widget can be
    // wider than the part that reacts.
    QTest::mouseClick(internetPage->radioStatic, Qt::LeftButton, {}, QPoint(6, internetPage->radioStatic->height() / 2));
    ASSERT_TRUE(internetPage->radioStatic->isChecked());
    const std::pair<QLineEdit*, const char*> typed[] = { { internetPage->m_IPEdit, "10.0.0.2" },
        { internetPage->m_maskEdit, "255.0.0.0" }, { internetPage->m_gatewayEdit, "10.0.0.1" },
        { internetPage->m_DNSEdit, "10.0.0.5" } };
    // Typing the keys and leaving with Tab takes the way a user would, including the real change
    // of focus that commits each field.
    for (const auto& [edit, text] : typed) {
        edit->setFocus();
        QTest::keyClicks(edit, QString::fromLatin1(text));
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    EXPECT_TRUE(takeErrors().empty());
    // These stop the test if the Config tab did not change the router, since the page could not
    // show the new values then.
    ASSERT_EQ(internet()->getIpAddress().toString(), "10.0.0.2");
    ASSERT_EQ(router->getInternetConnectionType(), Device::CWirelessRouter::eStatic);

    // Changing the tab is the only step between the router's change and the checks, so the frame
    // must load again when its tab is opened.
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    EXPECT_EQ(embedded->currentPage(), basic);
    EXPECT_EQ(basic->comboConnectionType->currentText().toStdString(), "Static IP");
    EXPECT_FALSE(basic->isDhcpArrangement());
    EXPECT_EQ(CZanTrixBasicSetup::groupText(basic->m_editStaticIP).toStdString(), "10.0.0.2");
    EXPECT_EQ(CZanTrixBasicSetup::groupText(basic->m_editStaticMask).toStdString(), "255.0.0.0");
    EXPECT_EQ(CZanTrixBasicSetup::groupText(basic->m_editGateway).toStdString(), "10.0.0.1");
    EXPECT_EQ(CZanTrixBasicSetup::groupText(basic->m_editDNS1).toStdString(), "10.0.0.5");
    EXPECT_TRUE(basic->m_editStaticIP[0]->isEnabled());
}

// The home router's window carries the frame in its GUI tab; a picture of it on Basic Setup, at the window's
// opening size, is not blank.
TEST_F(HomeRouterWebTest, PictureOfTheWebFrameOnBasicSetupInTheRouterWindowIsNotBlank)
{
    clickIcon(router);
    CFamilyDialog* dialog = windowOf(router);
    ASSERT_NE(dialog, nullptr);
    auto* embedded = dialog->findChild<CZanTrixGUI*>("ZanTrixGUI");
    ASSERT_NE(embedded, nullptr);
    // The frame in the window is bound to the router whose icon was clicked, so its values can be
    // expected on the page.
    EXPECT_EQ(embedded->getDevice(), router);
    dialog->c_physicalTab->setCurrentWidget(dialog->m_guiTab);
    EXPECT_EQ(dialog->c_physicalTab->currentWidget(), dialog->m_guiTab);
    EXPECT_EQ(embedded->currentPage(), embedded->m_basicSetup);
    EXPECT_EQ(CZanTrixBasicSetup::groupText(embedded->m_basicSetup->m_editIP), "192.168.1.1");
    // At the size the window opens at.
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // A blank or evenly filled picture has very few colours, so asking for more than 20 shows that
    // something was drawn without fixing what it looks like.
    EXPECT_GT(GuiKit::colourCount(shot, 2), 20);
    EXPECT_TRUE(GuiKit::saveWhereAsked(shot, "CX_SCREENSHOT"));
}

} // namespace HomeRouterWebCases

namespace HomeRouterWebCases {

namespace {

// PC0 on the home router's first LAN port, its web browser open.
class HomeRouterBrowserTest : public HomeRouterWebTest
{
protected:
    void SetUp() override
    {
        HomeRouterWebTest::SetUp();
        pc = dynamic_cast<Device::CPc*>(place(Device::ePc, "PC-CX", QPointF(150, 300)));
        ASSERT_NE(pc, nullptr);
        {
            Simulation::CEngineLock lock;
            auto* copper = new Link::CCopper(Link::CCopper::eStraightThrough, 0);
            // If the ports do not connect, the set-up ends here and the test body does not run;
            // the lock is released on that way out too.
            ASSERT_TRUE(copper->connectPorts(pc->getPortAt(0), router->getPort("Ethernet 1")));
            network()->addLink(copper);
            dynamic_cast<Port::CHostPort*>(pc->getPortAt(0))
                ->setIpAddress(CIpAddress("192.168.1.10"), CIpAddress("255.255.255.0"));
        }
        runSeconds(40);
        clickIcon(pc);
        auto* dialog = dynamic_cast<CWorkstationDialog*>(getDeviceDialog(pc));
        ASSERT_NE(dialog, nullptr);
        dialog->c_physicalTab->setCurrentWidget(dialog->m_DeskTopTab);
        QTest::mouseClick(dialog->desktopFrame()->findChild<QPushButton*>("m_webBrowserButton"), Qt::LeftButton);
        browser = qobject_cast<CWorkstationWebBrowser*>(dialog->application());
        ASSERT_NE(browser, nullptr);
    }
    // Fires the simulation's timers one by one while the PC's HTTP client is waiting. It stops
    // when the answer is in, when no timer is left, or once 70000 ticks of the scheduler have
    // passed, so a lost request cannot hang the test. Events posted on the way are then delivered,
    // and the browser shows the result. Running out of time is not reported here; the caller's
    // checks must notice.
    void settle()
    {
        auto* client = pc->getProcess<Http::CHttpClient>();
        Simulation::CScheduler* scheduler = window->getNetworkFile()->getScheduler();
        const std::uint64_t end = scheduler->currentTime() + 70000;
        while (client->isBusy() && !scheduler->isEmpty() && scheduler->currentTime() < end)
            scheduler->fireNextTimer();
        QCoreApplication::sendPostedEvents();
    }
    // Enters the address as a user does, with Return, and comes back when the exchange is over.
    void browse(const QString& url)
    {
        browser->m_urlEdit->setText(url);
        QTest::keyClick(browser->m_urlEdit, Qt::Key_Return);
        settle();
    }
    // The first request is answered by asking for a login, and the password is read from the
    // router. The second wait covers the request sent again with it. A failed assertion leaves
    // only this helper, so tests check the router view or frame themselves.
    void logIn()
    {
        browse("192.168.1.1");
        ASSERT_TRUE(browser->authDialog()->isVisible());
        browser->authDialog()->m_editName->setText("admin");
        browser->authDialog()->m_editPasswd->setText(
            dynamic_cast<Device::CWebLogin*>(router->getWebServer())->getPassword());
        QTest::mouseClick(browser->authDialog()->btnOk, Qt::LeftButton);
        settle();
    }

    // Asks the browser each time and keeps no pointer, as the frame is there only after the
    // browser has shown a router page.
    CZanTrixGUI* gui() const { return browser->zanTrixGui(); }

    Device::CPc* pc = nullptr;
    CWorkstationWebBrowser* browser = nullptr;
};

} // namespace

TEST_F(HomeRouterBrowserTest, TheBrowserShowsTheRoutersPagesFollowsTheirLinksAndSendsTheirForms)
{
    logIn();
    CZanTrixGUI* gui = browser->zanTrixGui();
    ASSERT_NE(gui, nullptr);
    EXPECT_TRUE(browser->zanTrixView()->isVisible());
    EXPECT_FALSE(browser->pageView()->isVisible());
    // The browser is given an address, not a device, so the frame's router must have come from the
    // answer.
    EXPECT_EQ(gui->getDevice(), router);
    EXPECT_EQ(gui->currentPage(), gui->m_basicSetup);
    EXPECT_EQ(CZanTrixBasicSetup::groupText(gui->m_basicSetup->m_editIP), "192.168.1.1");

    // A header link is a request to the router; its answer switches the page.
    emit gui->m_TabHeader->linkClicked("Wireless_Basic.asp");
    // The page does not change with the click. It waits for the router's answer, so nothing may be
    // checked before the simulation has run.
    settle();
    EXPECT_EQ(browser->m_urlEdit->text(), "http://192.168.1.1/Wireless_Basic.asp");
    EXPECT_EQ(gui->currentPage(), gui->m_wirelessSettings);
    gui->m_wirelessSettings->m_editSSID->setText("Attic");
    QTest::mouseClick(gui->m_wirelessSettings->btnSave, Qt::LeftButton);
    settle();
    // Save asks for the router's form address, and the answer takes the place of the router view
    // in the browser.
    EXPECT_EQ(browser->m_urlEdit->text(), "http://192.168.1.1/apply.cgi");
    EXPECT_EQ(wireless()->getSsid(), "Attic");
    EXPECT_TRUE(browser->pageView()->toPlainText().contains("Settings are successful.")) << browser->pageView()->toPlainText().toStdString();
    EXPECT_FALSE(browser->zanTrixView()->isVisible());
    // "Continue" goes back to the page.
    browser->slotLinkClicked("javascript:history(-1);");
    settle();
    EXPECT_TRUE(browser->zanTrixView()->isVisible());
    EXPECT_EQ(gui->currentPage(), gui->m_wirelessSettings);
    EXPECT_EQ(gui->m_wirelessSettings->m_editSSID->text(), "Attic");

    // Cancel asks for the page again, which shows the router's values.
    gui->m_wirelessSettings->m_editSSID->setText("Cellar");
    QTest::mouseClick(gui->m_wirelessSettings->btnCancel, Qt::LeftButton);
    settle();
    EXPECT_EQ(gui->m_wirelessSettings->m_editSSID->text(), "Attic");
    EXPECT_EQ(wireless()->getSsid(), "Attic");

    // The CGI answer while no router page is shown saves nothing.
    browse("192.168.1.1/nosuch.html");
    // The page before this one was not found, so no form is on show whose values could be saved,
    // and the answer is treated as an error.
    browse("192.168.1.1/apply.cgi");
    EXPECT_EQ(browser->pageView()->toPlainText(), "Server Error");
}

// The same pages in a PC's web browser, whose header links and Save and Cancel go to the router: at the PC
// window's opening size and at a small one, each page's foot comes into view and its buttons act.
TEST_F(HomeRouterBrowserTest, EveryRouterPageScrollsToItsFootButtonsInTheBrowser)
{
    logIn();
    ASSERT_TRUE(browser->zanTrixView()->isVisible());
    // Besides handling widget events, opening a page here includes the whole HTTP exchange, which
    // the same step in the router's own window does not have.
    const auto open = [&](const char* link) {
        emit gui()->m_TabHeader->linkClicked(QString::fromLatin1(link));
        settle();
        QCoreApplication::processEvents();
    };
    const auto afterClick = [&] {
        settle();
        // Save answers with the success page; its Continue goes back to the page.
        if (!browser->zanTrixView()->isVisible()) {
            EXPECT_TRUE(browser->pageView()->toPlainText().contains("Settings are successful."));
            browser->slotLinkClicked("javascript:history(-1);");
            settle();
        }
        EXPECT_TRUE(browser->zanTrixView()->isVisible());
    };
    // The browser sits inside the PC's window, so that window is the one to make small.
    QWidget* pcWindow = browser->window();
    {
        SCOPED_TRACE("opening size");
        scrollToEveryFootAndClick(browser->zanTrixView(), gui(), open, afterClick, 0);
    }
    pcWindow->resize(pcWindow->minimumSize().expandedTo(QSize(1, 1)));
    QCoreApplication::processEvents();
    {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(pcWindow->width()).arg(pcWindow->height()).toStdString());
        // Round 1 uses new values, so a save at the small size cannot pass on what was stored at
        // the opening size.
        scrollToEveryFootAndClick(browser->zanTrixView(), gui(), open, afterClick, 1);
    }
}

// An answer naming another router than the one that owns the address asked for is no page of it.
TEST_F(HomeRouterBrowserTest, APageFromAnotherRouterThanTheAddressOwnerIsAServerError)
{
    logIn();
    auto* other = dynamic_cast<Device::CWirelessRouter*>(
        place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(600, 200)));
    ASSERT_NE(other, nullptr);
    runSeconds(1);
    // Makes an answer by hand and gives it straight to the browser, as no router on the network
    // would send one in another's name. The event can be a local object because sendEvent handles
    // it before returning. The flag marks the answer to a form, as opposed to a page to show.
    const auto answer = [&](Device::CDevice* device, const char* name, bool cgi) {
        auto* response = new Http::CHttpResponse(Http::CHttpHeader::eFound);
        auto* page = new Zantrix::CZantrixConfigPage(name, device, device->getName());
        page->setCgi(cgi);
        response->setPayload(page);
        UpdateBrowserEvent event(response);
        QCoreApplication::sendEvent(browser, &event);
    };
    answer(other, "Wireless_Basic.asp", false);
    EXPECT_EQ(browser->pageView()->toPlainText(), "Server Error");
    EXPECT_EQ(browser->zanTrixGui()->getDevice(), router);
    browse("192.168.1.1");
    ASSERT_TRUE(browser->zanTrixView()->isVisible());
    // An unsaved value waits in the form, so a wrongly accepted answer would show: the start
    // address would become 120 instead of staying at 100.
    gui()->m_basicSetup->m_editStartIP->setText("120");
    answer(other, "apply.cgi", true);
    EXPECT_EQ(browser->pageView()->toPlainText(), "Server Error");
    EXPECT_EQ(pool()->getStartIp().toString(), "192.168.1.100") << "nothing saved";

    // A host by name owns no address to check; the answer must still come from a home router.
    browse("homegate.lab");
    // The PC is not a home router, so its answer is refused although the name gives no address to
    // compare with.
    answer(pc, "index.asp", false);
    EXPECT_EQ(browser->pageView()->toPlainText(), "Server Error");
    EXPECT_EQ(browser->zanTrixGui()->getDevice(), router);
    answer(other, "Status_Lan.asp", false);
    EXPECT_TRUE(browser->zanTrixView()->isVisible());
    // With a host name the other router's page is accepted, and the frame is bound to that router
    // and shows its LAN address.
    EXPECT_EQ(browser->zanTrixGui()->getDevice(), other);
    EXPECT_EQ(text(gui()->m_localNetStatus->labelRouterIP), "192.168.2.1");
}

} // namespace HomeRouterWebCases
