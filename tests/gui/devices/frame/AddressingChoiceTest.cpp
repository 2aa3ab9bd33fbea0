/*
 * Each parameter row names a device, a window view and whether DHCP or Static is in force. The
 * fixture puts the device into that state on the engine side, by setStatic() or by a lease from a
 * server, then opens the window, walks to the view with clicks and presses the radio button that
 * is already checked. SAddressing snapshots taken from the engine objects before and after decide
 * the result, so text shown in the window's address fields is not what is compared. The helpers
 * take Simulation::CEngineLock for their own engine access, and runSeconds() lets time pass
 * between the steps.
 */
#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/Link.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/DeviceWindowRegistry.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/homerouter/HomeRouterForms.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <ostream>

// A window's DHCP or Static choice clicked again while it is the device's choice: the device keeps its address,
// mask, gateway and DNS server, and nothing reads as a failed or endless request.
namespace AddressingChoiceCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;

// The enumerators serve as indexes into devices[] in choiceName(), so their order and that array's
// must change together.
enum class EDevice { ePc, eWirelessPc, ePrinter, eHomeRouter };
// Indexes views[] in choiceName() in the same way, so a new view needs its string at the same
// position.
enum class EView { eIpConfiguration, eSettings, ePortPage, eInternetPage };

struct SChoice {
    EDevice device;
    EView view;
    bool dhcp;
};

// googletest puts the result into the test's name, so it must be unique per row and hold only
// letters, digits and underscores. The row { ePrinter, ePortPage, true } gives
// "PrinterPortPageDhcp".
std::string choiceName(const ::testing::TestParamInfo<SChoice>& info)
{
    static const char* const devices[] = { "Pc", "WirelessPc", "Printer", "HomeRouter" };
    static const char* const views[] = { "IpConfiguration", "Settings", "PortPage", "InternetPage" };
    const SChoice& row = info.param;
    return std::string(devices[static_cast<int>(row.device)]) + views[static_cast<int>(row.view)]
        + (row.dhcp ? "Dhcp" : "Static");
}

// googletest finds this overload through the argument's namespace and prints a row by name instead
// of as raw bytes. The index 0 has no effect, because choiceName() reads only info.param.
void PrintTo(const SChoice& row, std::ostream* out)
{
    *out << choiceName(::testing::TestParamInfo<SChoice>(row, 0));
}

// Lists just the pairs of device and view that showChoice() is to reach, not the full product of
// the enums. Each value of dhcp adds 3 + 1 + 2 + 1 = 7 rows, so there are 14 tests, the Static
// ones first.
std::vector<SChoice> choices()
{
    std::vector<SChoice> all;
    for (bool dhcp : { false, true }) {
        for (EView view : { EView::eIpConfiguration, EView::eSettings, EView::ePortPage })
            all.push_back({ EDevice::ePc, view, dhcp });
        all.push_back({ EDevice::eWirelessPc, EView::ePortPage, dhcp });
        for (EView view : { EView::eSettings, EView::ePortPage })
            all.push_back({ EDevice::ePrinter, view, dhcp });
        all.push_back({ EDevice::eHomeRouter, EView::eInternetPage, dhcp });
    }
    return all;
}

// The addressing a window's choice is about.
struct SAddressing {
    std::string address;
    std::string mask;
    std::string gateway;
    std::string dns;
    // Compares all four strings, so a change in any one of them fails the test.
    bool operator==(const SAddressing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SAddressing& a)
{
    return out << a.address << "/" << a.mask << " gw " << a.gateway << " dns " << a.dns;
}

class AddressingChoiceTest : public CDeviceWindowTest, public ::testing::WithParamInterface<SChoice>
{
protected:
    Device::CDevice* placeDevice(EDevice kind)
    {
        switch (kind) {
        case EDevice::ePc:
            return place(Device::ePc, "PC-CX", QPointF(150, 300));
        case EDevice::eWirelessPc:
            return wirelessPc(QPointF(150, 300));
        case EDevice::ePrinter:
            return place(Device::ePrinter, "Printer-CX", QPointF(150, 300));
        case EDevice::eHomeRouter:
            return place(Device::eWirelessRouter, "Zantrix-HKS857V", QPointF(150, 300));
        }
        // Reached only for a value outside the enumerators; the test body asserts that the device
        // is not null.
        return nullptr;
    }

    // The home router's port is looked up by name and any other device's is the one at index 0.
    // The cast gives null when that is not a host port. The other helpers use the result
    // unchecked, so the test body asserts it before calling them.
    static Port::CHostPort* portOf(Device::CDevice* device)
    {
        if (dynamic_cast<Device::CWirelessRouter*>(device))
            return dynamic_cast<Port::CHostPort*>(device->getPort("Internet"));
        return dynamic_cast<Port::CHostPort*>(device->getPortAt(0));
    }

    static SAddressing addressingOf(Device::CDevice* device)
    {
        // One lock spans all the reads, so the four values belong to the same moment.
        Simulation::CEngineLock lock;
        SAddressing seen;
        Port::CHostPort* port = portOf(device);
        seen.address = port->getIpAddress().toString();
        seen.mask = port->getSubnetMask().toString();
        Dns::CDnsClient* dns = nullptr;
        // A device that is neither a router nor a CPc keeps an empty gateway and DNS server, which
        // leaves its address and mask as the values really compared.
        if (auto* router = dynamic_cast<Device::CWirelessRouter*>(device)) {
            seen.gateway = router->getDefaultGateway().toString();
            dns = dynamic_cast<Dns::CDnsClient*>(router->getDnsClient());
        } else if (auto* pc = dynamic_cast<Device::CPc*>(device)) {
            seen.gateway = pc->getDefaultGateway().toString();
            dns = device->getProcess<Dns::CDnsClient>();
        }
        seen.dns = dns ? dns->getServerAddress().toString() : std::string();
        return seen;
    }

    static bool onDhcp(Device::CDevice* device)
    {
        Simulation::CEngineLock lock;
        // The router answers by its connection type. Other devices answer by whether their DHCP
        // client is enabled on the port, and one without a client counts as static.
        if (auto* router = dynamic_cast<Device::CWirelessRouter*>(device))
            return router->getInternetConnectionType() == Device::CWirelessRouter::eDhcp;
        auto* client = device->getProcess<Dhcp::CDhcpClientProcess>();
        return client && client->isEnabledOnPort(portOf(device));
    }

    // Static, with an address, mask, gateway and DNS server the user set.
    static void setStatic(Device::CDevice* device)
    {
        Simulation::CEngineLock lock;
        Port::CHostPort* port = portOf(device);
        if (auto* router = dynamic_cast<Device::CWirelessRouter*>(device)) {
            router->setInternetConnectionType(Device::CWirelessRouter::eStatic);
            router->setDefaultGateway(CIpAddress("10.1.1.1"));
            if (auto* dns = dynamic_cast<Dns::CDnsClient*>(router->getDnsClient()))
                dns->setServerAddress(CIpAddress("10.1.1.53"));
        } else if (auto* pc = dynamic_cast<Device::CPc*>(device)) {
            if (auto* client = device->getProcess<Dhcp::CDhcpClientProcess>())
                client->stopOnPort(port);
            pc->setDefaultGateway(CIpAddress("10.1.1.1"));
            if (auto* dns = device->getProcess<Dns::CDnsClient>())
                dns->setServerAddress(CIpAddress("10.1.1.53"));
        }
        // Shared by all the kinds and done last, after a router has been switched to static or a
        // PC's client has been stopped on this port.
        port->setIpAddress(CIpAddress("10.1.1.5"), CIpAddress("255.255.255.0"));
    }

    // A server that leases 10.9.9.100 and up with gateway 10.9.9.1 and DNS server 10.9.9.53, within the
    // device's reach (a wireless PC's through an access point); the device on DHCP with its lease.
    void leaseFromServer(Device::CDevice* device, EDevice kind)
    {
        Device::CServer* server = leasingServer(QPointF(450, 300), "10.9.9.1", "10.9.9.53");
        // A failed ASSERT in a void helper returns from the helper alone, which is why the test
        // body looks at HasFatalFailure() afterwards.
        ASSERT_NE(server, nullptr);
        if (kind == EDevice::eHomeRouter) {
            // The Internet port, not a LAN port as the automatic cable would take.
            Simulation::CEngineLock lock;
            auto* copper = new Link::CCopper(Link::CCopper::eCrossOver, 0);
            ASSERT_TRUE(copper->connectPorts(portOf(device), server->getPortAt(0)));
            network()->addLink(copper);
        } else if (kind == EDevice::eWirelessPc) {
            Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 100));
            ASSERT_NE(ap, nullptr);
            autoCable(ap, server);
        } else {
            autoCable(device, server);
        }
        runSeconds(5);
        // No client is started here for the home router. Its row relies on the connection type
        // being DHCP already, which the test body asserts through onDhcp().
        if (kind != EDevice::eHomeRouter) {
            Simulation::CEngineLock lock;
            auto* client = device->getProcess<Dhcp::CDhcpClientProcess>();
            ASSERT_NE(client, nullptr);
            client->startOnPort(portOf(device), nullptr);
        }
        // Polls in one-second steps and stops as soon as the first leased address appears, after
        // at most 120 steps. Running out of steps is not an error here; the assertion after the
        // loop reports it.
        for (int i = 0; i < 120 && addressingOf(device).address != "10.9.9.100"; ++i)
            runSeconds(1);
        ASSERT_EQ(addressingOf(device).address, "10.9.9.100");
    }

    // The view of the row shown as the user reaches it, and its radio button of the choice.
    QRadioButton* showChoice(CFamilyDialog* dialog, const SChoice& row)
    {
        Device::CDevice* device = dialog->getDevice();
        const auto pick = [&row](QRadioButton* dhcp, QRadioButton* manual) { return row.dhcp ? dhcp : manual; };
        if (row.view == EView::eIpConfiguration) {
            // The unchecked cast holds because choices() pairs eIpConfiguration with ePc alone. A
            // row giving this view to a device with another dialog class would break it.
            auto* pc = static_cast<CWorkstationDialog*>(dialog);
            pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
            auto* icon = pc->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton"));
            if (!icon)
                return nullptr;
            QTest::mouseClick(icon, Qt::LeftButton);
            auto* settings = qobject_cast<CWorkstationIPSettings*>(pc->application());
            return settings ? pick(settings->radioDHCP, settings->radioStatic) : nullptr;
        }
        // The remaining views are all rows of the Config tab, so that tab is brought to the front
        // before a row is clicked.
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        switch (row.view) {
        case EView::eSettings:
            clickConfigRow(dialog, QStringLiteral("Settings"));
            // PC and printer show different page classes under the same row name, so each is tried
            // in turn. Null means that another page came up, and the test body fails on it.
            if (auto* pc = qobject_cast<CWorkstationGlobal*>(dialog->currentPage()))
                return pick(pc->radioDHCP, pc->radioStatic);
            if (auto* printer = qobject_cast<CPrinterGlobal*>(dialog->currentPage()))
                return pick(printer->radioDHCP, printer->radioStatic);
            return nullptr;
        case EView::ePortPage:
            clickConfigRow(dialog, QString::fromStdString(portOf(device)->getName()));
            if (CPcInterfacePage* page = CPcInterfacePage::of(dialog->currentPage()))
                return pick(page->radioDHCP, page->radioStatic);
            if (CHostPortPage* page = CHostPortPage::of(dialog->currentPage()))
                return pick(page->radioDHCP, page->radioStatic);
            return nullptr;
        case EView::eInternetPage:
            clickConfigRow(dialog, QStringLiteral("Internet"));
            if (auto* page = qobject_cast<CZanTrixInternetCfg*>(dialog->currentPage()))
                return pick(page->radioDHCP, page->radioStatic);
            return nullptr;
        // Handled before the switch; naming it here keeps the list of enumerators complete for the
        // compiler's switch warnings.
        case EView::eIpConfiguration:
            break;
        }
        return nullptr;
    }

    // A status line of the window telling of a request that failed or never ends.
    static QString requestShown(QWidget* dialog)
    {
        // Hidden labels are passed over, since a status text may remain in a page that is not on
        // show. With no match the null QString converts to an empty std::string, which is what the
        // test expects.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible()
                && (label->text() == QLatin1String("DHCP request failed.")
                    || label->text() == QLatin1String("Requesting IP Address")))
                return label->text();
        return QString();
    }
};

} // namespace

TEST_P(AddressingChoiceTest, ClickingTheChoiceAlreadyMadeKeepsTheAddressMaskGatewayAndDnsServer)
{
    const SChoice row = GetParam();
    Device::CDevice* device = placeDevice(row.device);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(portOf(device), nullptr);
    if (row.dhcp)
        leaseFromServer(device, row.device);
    else
        setStatic(device);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(onDhcp(device), row.dhcp);
    const SAddressing before = addressingOf(device);

    clickIcon(device);
    CFamilyDialog* dialog = windowOf(device);
    ASSERT_NE(dialog, nullptr);
    QApplication::setActiveWindow(dialog);
    QRadioButton* chosen = showChoice(dialog, row);
    ASSERT_NE(chosen, nullptr);
    ASSERT_TRUE(chosen->isChecked()) << "the view shows the device's choice";
    // Time passes with the window merely open, so a change caused by opening it is caught here and
    // not blamed on the click.
    runSeconds(10);
    ASSERT_EQ(addressingOf(device), before);

    // The click lands 6 pixels from the left edge at mid-height, on the button's indicator. The
    // default centre of a stretched radio button can fall outside the area that reacts.
    QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(6, chosen->height() / 2));
    // Gives a request started by the click time to change the addressing or to show its status
    // line before the checks.
    runSeconds(10);
    EXPECT_TRUE(chosen->isChecked());
    EXPECT_EQ(onDhcp(device), row.dhcp);
    EXPECT_EQ(addressingOf(device), before);
    EXPECT_EQ(requestShown(dialog).toStdString(), "");
    EXPECT_TRUE(takeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryAddressingChoice, AddressingChoiceTest, ::testing::ValuesIn(choices()), choiceName);

} // namespace AddressingChoiceCases
