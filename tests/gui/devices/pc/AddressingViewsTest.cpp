#include "tests/gui/devices/DeviceWindowKit.h"

#include "engine/core/Scheduler.h"
#include "engine/devices/Network.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpPool.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "gui/devices/frame/FamilyDialogs.h"
#include "gui/devices/frame/HostPortPages.h"
#include "gui/devices/pc/WorkstationApps.h"
#include "gui/devices/pc/WorkstationDialog.h"
#include "gui/devices/pc/WorkstationPages.h"
#include "gui/devices/printerphonecloud/PrinterDialog.h"
#include "gui/shell/AppWindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>

#include <ostream>

// Every view of a PC's, laptop's or printer's addressing (IP Configuration, Settings, the port's page) shows
// what the device has at the same moment, an address that is not set as an empty field: after a lease from a
// pool without gateway and DNS server, after save and open, and right after a DHCP or Static choice on any
// view.
namespace AddressingViewsCases {

namespace {

using DeviceWindowKit::CDeviceWindowTest;
using DeviceWindowKit::typeAndTab;

enum class EDevice { ePc, eLaptop, ePrinter };
enum class EView { eIpConfiguration, eSettings, ePortPage };

const char* const kDeviceNames[] = { "Pc", "Laptop", "Printer" };
const char* const kViewNames[] = { "IpConfiguration", "Settings", "PortPage" };

struct SRow
{
    EDevice device;
    EView view; // the view the choices are made on
};

std::string rowName(const ::testing::TestParamInfo<SRow>& info)
{
    return std::string(kDeviceNames[static_cast<int>(info.param.device)])
        + kViewNames[static_cast<int>(info.param.view)];
}

void PrintTo(const SRow& row, std::ostream* out)
{
    *out << rowName(::testing::TestParamInfo<SRow>(row, 0));
}

// What one view shows: its choice, whether its fields take typing, and the four fields (a view without a
// field shows it as "-").
struct SShown
{
    std::string view;
    bool dhcp = false;
    bool editable = false;
    std::string address;
    std::string mask;
    std::string gateway;
    std::string dns;
    bool operator==(const SShown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SShown& s)
{
    return out << s.view << (s.dhcp ? " DHCP" : " Static") << (s.editable ? " editable" : " greyed") << " ["
               << s.address << "] [" << s.mask << "] gw [" << s.gateway << "] dns [" << s.dns << "]";
}

// An address the device does not have shows as an empty field.
std::string shownAddress(const CIpAddress& address)
{
    const std::string text = address.toString();
    return !address.isValid() || text == "0.0.0.0" ? std::string() : text;
}

class AddressingViewsTest : public CDeviceWindowTest, public ::testing::WithParamInterface<SRow>
{
protected:
    Device::CDevice* placeDevice(EDevice kind)
    {
        if (kind == EDevice::eLaptop)
            return wirelessPc(QPointF(150, 300));
        if (kind == EDevice::ePrinter)
            return place(Device::ePrinter, "Printer-CX", QPointF(150, 300));
        return place(Device::ePc, "PC-CX", QPointF(150, 300));
    }

    static Port::CHostPort* portOf(Device::CDevice* device)
    {
        return dynamic_cast<Port::CHostPort*>(device->getPortAt(0));
    }

    // A server whose pool leases 10.9.9.100 and up with no gateway and no DNS server (its fields left empty),
    // reached through a switch (a laptop's through an access point on the switch).
    void poolWithoutGatewayAndDns(Device::CDevice* device, EDevice kind)
    {
        Device::CServer* server = leasingServer(QPointF(500, 300), "", "");
        Device::CDevice* sw = place(Device::eSwitch, "7134-86", QPointF(330, 200));
        ASSERT_TRUE(server && sw);
        autoCable(server, sw);
        if (kind == EDevice::eLaptop) {
            Device::CDevice* ap = place(Device::eAccessPoint, "AccessPoint-CX", QPointF(300, 420));
            ASSERT_NE(ap, nullptr);
            autoCable(ap, sw);
        } else {
            autoCable(device, sw);
        }
        // The switch's ports come up.
        runSeconds(40);
    }

    // Static, with an address, mask, gateway and DNS server the user set.
    static void setStatic(Device::CDevice* device)
    {
        Simulation::CEngineLock lock;
        if (auto* client = device->getProcess<Dhcp::CDhcpClientProcess>())
            client->stopOnPort(portOf(device));
        portOf(device)->setIpAddress(CIpAddress("10.9.9.7"), CIpAddress("255.255.255.0"));
        if (auto* pc = dynamic_cast<Device::CPc*>(device))
            pc->setDefaultGateway(CIpAddress("10.9.9.1"));
        if (auto* dns = device->getProcess<Dns::CDnsClient>())
            dns->setServerAddress(CIpAddress("10.9.9.53"));
    }

    // The view as the device has it now, with the fields that view has.
    static SShown expectedOf(Device::CDevice* device, const SShown& view)
    {
        Simulation::CEngineLock lock;
        SShown expected = view;
        auto* client = device->getProcess<Dhcp::CDhcpClientProcess>();
        expected.dhcp = client && client->isEnabledOnPort(portOf(device));
        expected.editable = !expected.dhcp;
        const std::string address = shownAddress(portOf(device)->getIpAddress());
        if (view.address != "-") {
            expected.address = address;
            expected.mask = address.empty() ? std::string() : shownAddress(portOf(device)->getSubnetMask());
        }
        if (view.gateway != "-") {
            auto* pc = dynamic_cast<Device::CPc*>(device);
            expected.gateway = pc ? shownAddress(pc->getDefaultGateway()) : std::string();
            auto* dns = device->getProcess<Dns::CDnsClient>();
            expected.dns = dns ? shownAddress(dns->getServerAddress()) : std::string();
        }
        return expected;
    }

    static std::string text(const QLineEdit* edit) { return edit->text().toStdString(); }

    // Every view of the window that stands now: an open IP Configuration (shown or not), Settings (kept while
    // another page is shown) and the port's page while it is the page shown.
    static std::vector<SShown> viewsOf(CFamilyDialog* dialog)
    {
        std::vector<SShown> views;
        if (auto* pc = dynamic_cast<CWorkstationDialog*>(dialog)) {
            if (auto* ip = qobject_cast<CWorkstationIPSettings*>(pc->application()))
                views.push_back({ "IP Configuration", ip->radioDHCP->isChecked(),
                    ip->m_ipAddressEdit->isEnabled() && ip->m_dnsServeredit->isEnabled(),
                    text(ip->m_ipAddressEdit), text(ip->m_subnetEdit), text(ip->m_gatewayEdit),
                    text(ip->m_dnsServeredit) });
            CWorkstationGlobal* global = pc->globalSettingsPage();
            views.push_back({ "Settings", global->radioDHCP->isChecked(),
                global->m_gatewayEdit->isEnabled() && global->m_DNSServerEdit->isEnabled(), "-", "-",
                text(global->m_gatewayEdit), text(global->m_DNSServerEdit) });
            if (CPcInterfacePage* page = CPcInterfacePage::of(pc->interfacePage());
                page && pc->currentPage() == pc->interfacePage())
                views.push_back({ "port page", page->radioDHCP->isChecked(),
                    page->m_ipAddrEdit->isEnabled() && page->m_subnetEdit->isEnabled(),
                    text(page->m_ipAddrEdit), text(page->m_subnetEdit), "-", "-" });
        } else if (auto* printer = dynamic_cast<CPrinterDialog*>(dialog)) {
            CPrinterGlobal* global = printer->printerGlobalPage();
            views.push_back({ "Settings", global->radioDHCP->isChecked(),
                global->m_gatewayEdit->isEnabled() && global->m_DNSServerEdit->isEnabled(), "-", "-",
                text(global->m_gatewayEdit), text(global->m_DNSServerEdit) });
            if (CHostPortPage* page = printer->interfacePage();
                page && printer->currentPage() == page->form())
                views.push_back({ "port page", page->radioDHCP->isChecked(),
                    page->m_ipAddrEdit->isEnabled() && page->m_subnetEdit->isEnabled(),
                    text(page->m_ipAddrEdit), text(page->m_subnetEdit), "-", "-" });
        }
        return views;
    }

    // Each view standing shows what the device has.
    void expectViewsShowTheDevice(CFamilyDialog* dialog, const std::string& when, std::size_t atLeast)
    {
        SCOPED_TRACE(when);
        const std::vector<SShown> views = viewsOf(dialog);
        EXPECT_GE(views.size(), atLeast);
        for (const SShown& view : views)
            EXPECT_EQ(view, expectedOf(dialog->getDevice(), view));
    }

    // Opens the window with IP Configuration open on the Desktop (a PC) and the port's page on the Config
    // tab.
    CFamilyDialog* openViews(Device::CDevice* device)
    {
        clickIcon(device);
        CFamilyDialog* dialog = windowOf(device);
        if (!dialog)
            return nullptr;
        QApplication::setActiveWindow(dialog);
        if (auto* pc = dynamic_cast<CWorkstationDialog*>(dialog)) {
            pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
            if (auto* icon = pc->desktopFrame()->findChild<QPushButton*>(QStringLiteral("m_ipconfigButton")))
                QTest::mouseClick(icon, Qt::LeftButton);
        }
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        clickConfigRow(dialog, QString::fromStdString(portOf(device)->getName()));
        return dialog;
    }

    // The row's view shown as the user reaches it, and its DHCP or Static button.
    QRadioButton* reachChoice(CFamilyDialog* dialog, EView view, bool dhcp)
    {
        const auto pick = [dhcp](QRadioButton* on, QRadioButton* off) { return dhcp ? on : off; };
        if (view == EView::eIpConfiguration) {
            auto* pc = static_cast<CWorkstationDialog*>(dialog);
            pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
            auto* ip = qobject_cast<CWorkstationIPSettings*>(pc->application());
            return ip ? pick(ip->radioDHCP, ip->radioStatic) : nullptr;
        }
        dialog->c_physicalTab->setCurrentWidget(dialog->m_menuCfgTab);
        if (view == EView::eSettings) {
            clickConfigRow(dialog, QStringLiteral("Settings"));
            if (auto* pc = qobject_cast<CWorkstationGlobal*>(dialog->currentPage()))
                return pick(pc->radioDHCP, pc->radioStatic);
            if (auto* printer = qobject_cast<CPrinterGlobal*>(dialog->currentPage()))
                return pick(printer->radioDHCP, printer->radioStatic);
            return nullptr;
        }
        clickConfigRow(dialog, QString::fromStdString(portOf(dialog->getDevice())->getName()));
        if (CPcInterfacePage* page = CPcInterfacePage::of(dialog->currentPage()))
            return pick(page->radioDHCP, page->radioStatic);
        if (CHostPortPage* page = CHostPortPage::of(dialog->currentPage()))
            return pick(page->radioDHCP, page->radioStatic);
        return nullptr;
    }


    static void click(QRadioButton* radio)
    {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }

    // Simulated time until the device holds its lease.
    void awaitLease(Device::CDevice* device)
    {
        for (int i = 0; i < 120; ++i) {
            {
                Simulation::CEngineLock lock;
                if (portOf(device)->getIpAddress().isValid())
                    break;
            }
            runSeconds(1);
        }
        runSeconds(1);
        Simulation::CEngineLock lock;
        ASSERT_EQ(portOf(device)->getIpAddress().toString(), "10.9.9.100");
    }

    static std::size_t viewCount(EDevice kind, EView view)
    {
        // IP Configuration and Settings always stand on a PC; the page shown on the Config tab may be the
        // port's.
        if (kind == EDevice::ePrinter)
            return 1;
        return view == EView::eSettings ? 2 : 3;
    }
};

class AddressingViewsFileTest : public AddressingViewsTest
{
};

class AddressingViewsEntryTest : public AddressingViewsTest
{
};

std::vector<SRow> rows()
{
    std::vector<SRow> all;
    for (EDevice device : { EDevice::ePc, EDevice::eLaptop, EDevice::ePrinter })
        for (EView view : { EView::eIpConfiguration, EView::eSettings, EView::ePortPage })
            if (device != EDevice::ePrinter || view != EView::eIpConfiguration)
                all.push_back({ device, view });
    return all;
}

} // namespace

// Static with a gateway and DNS server, then DHCP chosen on the row's view: the other views follow at once,
// and the lease from a pool without gateway and DNS server leaves those fields empty in every view; then
// Static.
TEST_P(AddressingViewsTest, EveryViewShowsTheSameAddressingAfterEachChoiceAndTheLease)
{
    const SRow row = GetParam();
    Device::CDevice* device = placeDevice(row.device);
    ASSERT_NE(device, nullptr);
    poolWithoutGatewayAndDns(device, row.device);
    if (HasFatalFailure())
        return;
    setStatic(device);
    CFamilyDialog* dialog = openViews(device);
    ASSERT_NE(dialog, nullptr);
    expectViewsShowTheDevice(dialog, "opened on a static device", 2);

    QRadioButton* dhcp = reachChoice(dialog, row.view, true);
    ASSERT_NE(dhcp, nullptr);
    expectViewsShowTheDevice(dialog, "the view reached", viewCount(row.device, row.view));
    click(dhcp);
    ASSERT_TRUE(dhcp->isChecked());
    expectViewsShowTheDevice(dialog, "right after DHCP is chosen", viewCount(row.device, row.view));

    awaitLease(device);
    expectViewsShowTheDevice(dialog, "after the lease", viewCount(row.device, row.view));
    for (const SShown& view : viewsOf(dialog)) {
        if (view.gateway != "-") {
            EXPECT_EQ(view.gateway + "|" + view.dns, "|") << view;
        }
    }

    QRadioButton* manual = reachChoice(dialog, row.view, false);
    ASSERT_NE(manual, nullptr);
    click(manual);
    ASSERT_TRUE(manual->isChecked());
    expectViewsShowTheDevice(dialog, "right after Static is chosen", viewCount(row.device, row.view));
    EXPECT_TRUE(takeErrors().empty());
}

// A lease from a pool without gateway and DNS server, then File > Save As, New and Open: the reopened
// device's views show the same empty gateway and DNS server as before.
TEST_P(AddressingViewsFileTest, EveryViewShowsTheSameAddressingAfterSaveAndOpen)
{
    const SRow row = GetParam();
    Device::CDevice* device = placeDevice(row.device);
    ASSERT_NE(device, nullptr);
    poolWithoutGatewayAndDns(device, row.device);
    if (HasFatalFailure())
        return;
    {
        Simulation::CEngineLock lock;
        device->getProcess<Dhcp::CDhcpClientProcess>()->startOnPort(portOf(device), nullptr);
    }
    awaitLease(device);
    if (HasFatalFailure())
        return;
    CFamilyDialog* dialog = openViews(device);
    ASSERT_NE(dialog, nullptr);
    expectViewsShowTheDevice(dialog, "leased", viewCount(row.device, EView::ePortPage));
    clickConfigRow(dialog, QStringLiteral("Settings"));
    expectViewsShowTheDevice(dialog, "leased, on Settings", viewCount(row.device, EView::eSettings));

    const QString name = device->getName();
    const QString path
        = QDir::temp().filePath(QStringLiteral("cx-addressing-views-%1-%2.cxn")
                                    .arg(QCoreApplication::applicationPid())
                                    .arg(QString::fromLatin1(kDeviceNames[static_cast<int>(row.device)])));
    QFile::remove(path);
    seam.fileNames = { path };
    ASSERT_TRUE(window->fileSaveAs());
    ASSERT_TRUE(window->fileNew());
    ASSERT_TRUE(window->fileOpen(path));
    QFile::remove(path);
    Device::CDevice* reopened = network()->getDevice(name);
    ASSERT_NE(reopened, nullptr);
    runSeconds(40);
    awaitLease(reopened);
    if (HasFatalFailure())
        return;
    CFamilyDialog* again = openViews(reopened);
    ASSERT_NE(again, nullptr);
    expectViewsShowTheDevice(again, "reopened", viewCount(row.device, EView::ePortPage));
    clickConfigRow(again, QStringLiteral("Settings"));
    expectViewsShowTheDevice(again, "reopened, on Settings", viewCount(row.device, EView::eSettings));
    for (const SShown& view : viewsOf(again)) {
        if (view.gateway != "-") {
            EXPECT_EQ(view.gateway + "|" + view.dns, "|") << view;
        }
    }
    EXPECT_TRUE(takeErrors().empty());
}

// A static PC's gateway, DNS server and address typed on the Config tab while IP Configuration stands open on
// the Desktop: IP Configuration shows each at once, and each emptied field as empty; and what is typed in IP
// Configuration shows at once on Settings and on the port's page.
TEST_P(AddressingViewsEntryTest, IpConfigurationShowsWhatIsTypedOnSettingsAndThePortPageAtOnce)
{
    const SRow row = GetParam();
    Device::CDevice* device = placeDevice(row.device);
    ASSERT_NE(device, nullptr);
    {
        // Static, with nothing set yet.
        Simulation::CEngineLock lock;
        device->getProcess<Dhcp::CDhcpClientProcess>()->stopOnPort(portOf(device));
        portOf(device)->setIpAddress(CIpAddress(), CIpAddress());
    }
    CFamilyDialog* dialog = openViews(device);
    ASSERT_NE(dialog, nullptr);
    auto* pc = dynamic_cast<CWorkstationDialog*>(dialog);
    ASSERT_NE(pc, nullptr);
    ASSERT_NE(qobject_cast<CWorkstationIPSettings*>(pc->application()), nullptr);
    CPcInterfacePage* page = CPcInterfacePage::of(pc->interfacePage());
    ASSERT_NE(page, nullptr);
    typeAndTab(page->m_ipAddrEdit, QStringLiteral("10.9.9.7"));
    typeAndTab(page->m_subnetEdit, QStringLiteral("255.255.255.0"));
    {
        Simulation::CEngineLock lock;
        EXPECT_EQ(portOf(device)->getIpAddress().toString(), "10.9.9.7");
    }
    expectViewsShowTheDevice(dialog, "address typed on the port page", 3);

    clickConfigRow(dialog, QStringLiteral("Settings"));
    CWorkstationGlobal* global = pc->globalSettingsPage();
    typeAndTab(global->m_gatewayEdit, QStringLiteral("10.9.9.1"));
    typeAndTab(global->m_DNSServerEdit, QStringLiteral("10.9.9.53"));
    {
        Simulation::CEngineLock lock;
        EXPECT_EQ(dynamic_cast<Device::CPc*>(device)->getDefaultGateway().toString(), "10.9.9.1");
        EXPECT_EQ(device->getProcess<Dns::CDnsClient>()->getServerAddress().toString(), "10.9.9.53");
    }
    expectViewsShowTheDevice(dialog, "gateway and DNS server typed on Settings", 2);
    typeAndTab(global->m_gatewayEdit, QString());
    typeAndTab(global->m_DNSServerEdit, QString());
    expectViewsShowTheDevice(dialog, "gateway and DNS server emptied on Settings", 2);

    clickConfigRow(dialog, QString::fromStdString(portOf(device)->getName()));
    page = CPcInterfacePage::of(pc->interfacePage());
    ASSERT_NE(page, nullptr);
    typeAndTab(page->m_ipAddrEdit, QString());
    expectViewsShowTheDevice(dialog, "address emptied on the port page", 3);
    {
        Simulation::CEngineLock lock;
        EXPECT_FALSE(portOf(device)->getIpAddress().isValid());
    }

    // And the other way: typed in IP Configuration, shown at once on Settings and the port's page.
    pc->c_physicalTab->setCurrentWidget(pc->m_DeskTopTab);
    auto* ip = qobject_cast<CWorkstationIPSettings*>(pc->application());
    ASSERT_NE(ip, nullptr);
    typeAndTab(ip->m_ipAddressEdit, QStringLiteral("10.9.9.8"));
    typeAndTab(ip->m_subnetEdit, QStringLiteral("255.255.255.0"));
    typeAndTab(ip->m_gatewayEdit, QStringLiteral("10.9.9.1"));
    typeAndTab(ip->m_dnsServeredit, QStringLiteral("10.9.9.53"));
    {
        Simulation::CEngineLock lock;
        EXPECT_EQ(portOf(device)->getIpAddress().toString(), "10.9.9.8");
    }
    expectViewsShowTheDevice(dialog, "typed in IP Configuration", 3);
    typeAndTab(ip->m_ipAddressEdit, QString());
    expectViewsShowTheDevice(dialog, "address emptied in IP Configuration", 3);
    EXPECT_TRUE(takeErrors().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryDeviceAndView, AddressingViewsTest, ::testing::ValuesIn(rows()), rowName);
INSTANTIATE_TEST_SUITE_P(EveryDevice, AddressingViewsFileTest,
    ::testing::Values(SRow { EDevice::ePc, EView::ePortPage }, SRow { EDevice::eLaptop, EView::ePortPage },
        SRow { EDevice::ePrinter, EView::ePortPage }),
    rowName);
INSTANTIATE_TEST_SUITE_P(PcAndLaptop, AddressingViewsEntryTest,
    ::testing::Values(SRow { EDevice::ePc, EView::ePortPage }, SRow { EDevice::eLaptop, EView::ePortPage }),
    rowName);

} // namespace AddressingViewsCases
