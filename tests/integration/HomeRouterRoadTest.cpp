/*
 * Runs a small home network on a simulated clock: a PC or a laptop behind a wireless router, with
 * a server playing the provider on the router's Internet side. The fixture wires and configures
 * the devices, then each test advances net.time until a lease, an association or a page report
 * arrives and checks what the devices ended up with. Order matters: tests with a wired PC first
 * wait 35000 ms for the LAN ports to forward, and NAT needs the Internet lease. The last two tests
 * also save the network and read it into a second one, which must be the current network while it
 * is read and run.
 */
#include "engine/devices/NetworkWorkspace.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/devices/home/WirelessRouter.h"
#include "engine/devices/home/ZantrixPages.h"
#include "engine/ports/HostPort.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/dns/DnsClient.h"
#include "engine/protocols/http/HttpClient.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/http/HttpServer.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <string>
#include <vector>

namespace HomeRouterRoadCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// Accepts every view element and keeps nothing.
class CNoViews : public CNetworkWorkspace
{
public:
    // Gives the serializer a minimal workspace element with an empty LOGICAL and a PHYSICAL child,
    // while the two bool hooks below report success. One object can therefore serve both saving
    // and reopening without any real view.
    QDomElement createWorkspaceElement(QDomDocument& doc, Device::CDevice*) override
    {
        QDomElement workspace = doc.createElement("WORKSPACE");
        workspace.appendChild(doc.createElement("LOGICAL"));
        QDomElement physical = doc.createElement("PHYSICAL");
        physical.setAttribute("translate", "true");
        workspace.appendChild(physical);
        return workspace;
    }
    bool deserializeDeviceItem(const QDomElement&, Device::CDevice*) override { return true; }
    bool placeDevice(const QString&, Device::CDevice*) override { return true; }
    void forgetDevice(Device::CDevice*) override { }
    void connection(Link::CCable*) override { }
    int getSelectedItemCount() const override { return 0; }
};

// PC0 on the home router's "Ethernet 1"; the router's "Internet" port takes its address by DHCP from
// Server0 200.0.0.10/24, whose pool names itself as router and name server.
class HomeRouterRoad : public ::testing::Test
{
protected:
    // Must stay the first member: the device pointers below are initialized in declaration order
    // by calling net.add.
    CWiredNetwork net;
    Device::CWirelessRouter* home
        = net.add<Device::CWirelessRouter>(Device::eWirelessRouter, "Zantrix-HKS857V", "Home");
    Device::CPc* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CServer* server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");

    // A failed ASSERT here makes gtest skip the test body, so the tests use the three devices
    // without checking them again. No clock is run, which lets a test still change the server's
    // pool before the router asks for its lease.
    void SetUp() override
    {
        ASSERT_TRUE(home && pc && server);
        ASSERT_TRUE(CWiredNetwork::setAddress(server, "FastEthernet", "200.0.0.10", "255.255.255.0"));
        auto* dhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(server->getDhcpServer());
        ASSERT_NE(dhcp, nullptr);
        Dhcp::CDhcpPool* pool = dhcp->findPool("serverPool");
        ASSERT_NE(pool, nullptr);
        pool->setDefaultRouter(ip("200.0.0.10"));
        pool->setDnsServer(ip("200.0.0.10"));
        // The final true asks for a crossover cable, since server and Internet port are like ends.
        // The PC's cable to the LAN port leaves it out.
        ASSERT_NE(net.cable(server->getPort("FastEthernet"), home->getPort("Internet"), true), nullptr);
        ASSERT_NE(net.cable(pc->getPort("FastEthernet"), home->getPort("Ethernet 1")), nullptr);
    }

    // Reads the NAT table as text, one row per entry in table order. Without a NAT process the
    // loop never starts and the result is empty, so a comparison fails rather than crashes.
    std::vector<std::string> translations() const
    {
        std::vector<std::string> rows;
        auto* nat = dynamic_cast<Nat::CNatProcess*>(home->getNatProcess());
        for (int i = 0; nat && i < nat->getTranslationTable()->getEntryCount(); ++i)
            rows.push_back(nat->getTranslationTable()->getEntryAt(i)->formatTranslation());
        return rows;
    }
};

TEST_F(HomeRouterRoad, APcOnDhcpPingsTheInternetThroughNatOverload)
{
    // The Internet port's lease: address, gateway and the provider's name server, handed on to the LAN pool.
    ASSERT_TRUE(
        net.time.runUntilDone([this] { return home->getInternetPort()->getIpAddress().isValid(); }, 10000));
    // The NAT rows further down depend on this exact address, as it is the one the PC's echoes
    // leave with.
    EXPECT_EQ(home->getInternetPort()->getIpAddress().toString(), "200.0.0.1");
    EXPECT_EQ(home->getDefaultGateway().toString(), "200.0.0.10");
    EXPECT_EQ(
        dynamic_cast<Dns::CDnsClient*>(home->getDnsClient())->getServerAddress().toString(), "200.0.0.10");

    // The LAN ports forward once their spanning tree has passed listening and learning.
    net.time.runFor(35000);
    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(pc->getDhcpClient());
    ASSERT_NE(client, nullptr);
    auto* pcPort = dynamic_cast<Port::CHostPort*>(pc->getPort("FastEthernet"));
    // The client starts only after the wait above, so the 10000 ms limit below covers the DHCP
    // exchange alone and not the time in which the LAN port does not forward yet.
    client->startOnPort(pcPort);
    ASSERT_TRUE(net.time.runUntilDone([pcPort] { return pcPort->getIpAddress().isValid(); }, 10000));
    // The pool's cursor starts on .100, so the first lease is the one after it.
    EXPECT_EQ(pcPort->getIpAddress().toString(), "192.168.1.101");
    EXPECT_EQ(pcPort->getSubnetMask().toString(), "255.255.255.0");
    EXPECT_EQ(pc->getDefaultGateway().toString(), "192.168.1.1");
    EXPECT_EQ(
        dynamic_cast<Dns::CDnsClient*>(pc->getDnsClient())->getServerAddress().toString(), "200.0.0.10");

    CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(pc, "200.0.0.10", 4));
    ASSERT_TRUE(ping.runToEnd());
    // Four echoes give one line each, and the closing summary is the fifth.
    ASSERT_EQ(ping.lines.size(), 5u);
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find("reply 200.0.0.10"), std::string::npos) << ping.lines[i];
    // Each echo of inside local 192.168.1.101 leaves as the Internet address, told apart by its number.
    EXPECT_EQ(translations(),
        (std::vector<std::string> {
            "icmp 200.0.0.1:1       192.168.1.101:1    200.0.0.10:1       200.0.0.10:1",
            "icmp 200.0.0.1:2       192.168.1.101:2    200.0.0.10:2       200.0.0.10:2",
            "icmp 200.0.0.1:3       192.168.1.101:3    200.0.0.10:3       200.0.0.10:3",
            "icmp 200.0.0.1:4       192.168.1.101:4    200.0.0.10:4       200.0.0.10:4",
        }));

    // A cable flap on the Internet side keeps the learned gateway: it is the one static route again.
    Port::CPort* serverPort = server->getPort("FastEthernet");
    serverPort->setPower(false);
    net.time.runFor(1000);
    serverPort->setPower(true);
    net.time.runFor(1000);
    EXPECT_EQ(home->getDefaultGateway().toString(), "200.0.0.10");
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(home->getRoutingProcess());
    // The learned gateway is held as a static route. A count of exactly 1 catches both a route
    // lost in the flap (0) and one added a second time when the link returned (2).
    ASSERT_EQ(routing->getStaticRouteCount(), 1);
    EXPECT_EQ(routing->getStaticRouteAt(0)->getNextHop().toString(), "200.0.0.10");
}

TEST_F(HomeRouterRoad, AWirelessStationJoinsTheLanThroughTheWirelessPort)
{
    // A laptop with a wireless card beside the router: its default profile looks for "Default" by DHCP.
    auto* laptop = net.add<Device::CPc>(Device::ePc, "PC-CX", "Laptop");
    ASSERT_NE(laptop, nullptr);
    laptop->setPower(false);
    Port::CModule* root = laptop->getModuleTree();
    // Slot 0 must be emptied before the wireless card can take it. The card brings its own port,
    // so the port is looked up only after the swap.
    root->removeModule(0);
    ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1W"), 0));
    home->setPosition(CPoint3D(0.0, 0.0, 0.0));
    laptop->setPosition(CPoint3D(10.0, 0.0, 0.0));
    // Power returns only once the card is in and both positions are set, so the laptop looks for
    // the router from 10 units away.
    laptop->setPower(true);
    auto* client = dynamic_cast<Wireless::CWirelessClientProcess*>(laptop->getWirelessClient());
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(net.time.runUntilDone([client] { return client->isAssociated(); }, 5000));

    Port::CHostPort* port = nullptr;
    // Stops at the first wireless port; port stays null if there is none, which the assertion
    // after the loop catches.
    for (int i = 0; i < laptop->getPortCount() && !port; ++i) {
        if (laptop->getPortAt(i)->isWireless())
            port = dynamic_cast<Port::CHostPort*>(laptop->getPortAt(i));
    }
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(net.time.runUntilDone([port] { return port->getIpAddress().isValid(); }, 120000));
    // Only the network is checked, not the exact lease: any 192.168.1.x address will do.
    EXPECT_TRUE(port->getIpAddress().isSameNetwork(ip("192.168.1.0"), ip("255.255.255.0")))
        << port->getIpAddress().toString();
    CPingRecorder ping(net.time);
    ASSERT_TRUE(ping.start(laptop, "192.168.1.1", 2));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_NE(ping.lines[1].find("reply 192.168.1.1"), std::string::npos) << ping.lines[1];
}

// What the PC's browser got from the router: the status and the configuration page, when one came.
struct CPageReport
{
    // Zero means that nothing was heard, which keeps a silent request apart from each status the
    // tests expect.
    int status = 0;
    int reports = 0;
    std::string name;
    Device::CDevice* device = nullptr;
    QString deviceName;
    bool cgi = false;
};

// Writes what the browser hears into a report owned by the test. It holds a reference, so the
// report must outlive the request.
class CPageCallback : public Http::CHttpCallback
{
public:
    explicit CPageCallback(CPageReport& report)
        : m_report(report)
    {
    }
    // The callback passed to browse is a temporary that dies with the call, so the client needs a
    // copy for later. A clone refers to the same report, and whoever asked for it has to delete
    // it.
    CPageCallback* clone() const override { return new CPageCallback(m_report); }
    void onError(const Http::CHttpResponse& response) override
    {
        m_report.status = response.getCode();
        ++m_report.reports;
    }
    void onPageReceived(const Http::CHttpResponse& response) override
    {
        m_report.status = response.getCode();
        ++m_report.reports;
        // Any other payload, or none, gives null here: the status and the count are still
        // recorded, and the page fields keep their defaults.
        if (const auto* page = dynamic_cast<const Zantrix::CZantrixConfigPage*>(response.getPayload())) {
            m_report.name = page->getText();
            m_report.device = page->getDevice();
            m_report.deviceName = page->getDeviceName();
            m_report.cgi = page->isCgi();
        }
    }

private:
    CPageReport& m_report;
};

TEST_F(HomeRouterRoad, APcBrowsesTheRoutersPagesWithItsLogin)
{
    auto* web = dynamic_cast<Http::CHttpServer*>(home->getWebServer());
    ASSERT_NE(web, nullptr);
    const QString user = web->getUserName();
    const QString password = web->getPassword();
    // One non-empty value is enough, because the server checks a login as soon as either part is
    // set. With both empty, the refusals below could not happen.
    ASSERT_FALSE(user.isEmpty() && password.isEmpty());

    // A fixed address in the router's own /24 does without DHCP and without a gateway.
    ASSERT_TRUE(CWiredNetwork::setAddress(pc, "FastEthernet", "192.168.1.10", "255.255.255.0"));
    net.time.runFor(35000);
    auto* browser = dynamic_cast<Http::CHttpClient*>(pc->getHttpClient());
    ASSERT_NE(browser, nullptr);
    CPageReport report;
    // Returns the status of one request: 3 for a page, 4 for a refused login, 5 for an unknown
    // page, 0 if nothing came within 120000 ms. The report is cleared first; otherwise a request
    // without an answer would return the status of the one before.
    auto browse = [&](const std::string& url, const QString& u, const QString& p) {
        report = CPageReport();
        // The true picks the kind of request that servers answer; with false it would end in a
        // time-out.
        browser->browse(url, CPageCallback(report), true, u.toStdString(), p.toStdString());
        net.time.runUntilDone([&report] { return report.reports > 0; }, 120000);
        return report.status;
    };

    // No login, or a wrong one, is refused.
    EXPECT_EQ(browse("192.168.1.1", QString(), QString()), 4);
    // Appending a character makes the password wrong whatever the router's default is.
    EXPECT_EQ(browse("192.168.1.1", user, password + QStringLiteral("x")), 4);

    // The empty path reaches index.asp; each page names the router that served it, under its current name.
    EXPECT_EQ(browse("192.168.1.1", user, password), 3);
    EXPECT_EQ(report.name, "index.asp");
    EXPECT_EQ(report.device, home);
    EXPECT_EQ(report.deviceName, QStringLiteral("Home"));
    EXPECT_FALSE(report.cgi);

    home->setName(QStringLiteral("Den"));
    EXPECT_EQ(browse("192.168.1.1/apply.cgi", user, password), 3);
    EXPECT_EQ(report.name, "apply.cgi");
    EXPECT_TRUE(report.cgi);
    EXPECT_EQ(report.deviceName, QStringLiteral("Den"));

    EXPECT_EQ(browse("192.168.1.1/nosuch.asp", user, password), 5);

    // A changed password takes over at once.
    web->setPassword(QStringLiteral("newpass"));
    // The local password is a copy taken before the change, so this is the old login on the same
    // page that the new one opens next.
    EXPECT_EQ(browse("192.168.1.1/Status_Router.asp", user, password), 4);
    EXPECT_EQ(browse("192.168.1.1/Status_Router.asp", user, QStringLiteral("newpass")), 3);
    EXPECT_EQ(report.name, "Status_Router.asp");
}

// With no name server from the provider, the LAN's leases name none, and after save and open they still name
// none rather than 0.0.0.0.
TEST_F(HomeRouterRoad, LeasesWithoutANameServerNameNoneAfterSaveAndOpen)
{
    dynamic_cast<Dhcp::CDhcpServerProcess*>(server->getDhcpServer())
        ->findPool("serverPool")
        ->setDnsServer(CIpAddress());
    // Gets PC0 of the given network a lease and returns its name server, or "none" if that address
    // is not valid. The network passed in must be the current one, as the clock is run here.
    auto leaseOf = [this](CNetwork& network) {
        SCOPED_TRACE(&network == &net.network ? "as set" : "reopened");
        auto* lanPc = dynamic_cast<Device::CPc*>(network.getDevice("PC0"));
        auto* port = dynamic_cast<Port::CHostPort*>(lanPc->getPort("FastEthernet"));
        // The LAN ports forward once their spanning tree has passed listening and learning.
        net.time.runFor(35000);
        // A reopened PC may already have DHCP switched on from the saved state, and then its
        // client is not started again.
        if (!port->isDhcpEnabled())
            dynamic_cast<Dhcp::CDhcpClientProcess*>(lanPc->getDhcpClient())->startOnPort(port);
        // EXPECT is needed because gtest's ASSERT macros return without a value, which a lambda
        // returning a string does not allow.
        EXPECT_TRUE(net.time.runUntilDone([port] { return port->getIpAddress().isValid(); }, 60000));
        const CIpAddress dns = dynamic_cast<Dns::CDnsClient*>(lanPc->getDnsClient())->getServerAddress();
        return dns.isValid() ? dns.toString() : std::string("none");
    };
    EXPECT_EQ(leaseOf(net.network), "none");

    QDomDocument doc;
    CNoViews views;
    const QDomElement saved = net.network.serialize(doc, &views);
    CNetwork back;
    CNetwork::setCurrentNetwork(&back);
    QString error;
    const bool read = back.deserialize(saved, &views, &error);
    EXPECT_TRUE(read) << error.toStdString();
    // A plain if and not an ASSERT, which would leave the test before the current network is put
    // back below.
    if (read) {
        EXPECT_EQ(leaseOf(back), "none");
    }
    // The local network back is destroyed at the end of the test, so it must not remain the
    // current one.
    CNetwork::setCurrentNetwork(&net.network);
}

TEST_F(HomeRouterRoad, ASavedNetworkReopensWithTheHomeRoutersSettings)
{
    ASSERT_TRUE(
        net.time.runUntilDone([this] { return home->getInternetPort()->getIpAddress().isValid(); }, 10000));
    home->setRemoteManagement(true);
    dynamic_cast<Http::CHttpServer*>(home->getWebServer())->setPassword(QStringLiteral("saved-pw"));
    home->addPortForwardingEntry(
        new Device::CZantrixPortRecord("web", 80, 8000, 0, ip("192.168.1.20"), true));
    QDomDocument doc;
    CNoViews views;
    const QDomElement saved = net.network.serialize(doc, &views);

    CNetwork back;
    CNetwork::setCurrentNetwork(&back);
    QString error;
    const bool read = back.deserialize(saved, &views, &error);
    // Put back before the assertion, so a failed read cannot leave the current network pointing at
    // a destroyed object. The lease below is handled the same way, with its result kept in a
    // variable.
    CNetwork::setCurrentNetwork(&net.network);
    ASSERT_TRUE(read) << error.toStdString();
    auto* copy = dynamic_cast<Device::CWirelessRouter*>(back.getDevice("Home"));
    ASSERT_NE(copy, nullptr) << "the reader makes the home router kind from the catalogue";
    EXPECT_EQ(copy->getLanInterface()->getIpAddress().toString(), "192.168.1.1");
    EXPECT_EQ(copy->getInternetConnectionType(), Device::CWirelessRouter::eDhcp);
    // The Internet address is a lease: the reopened router asks the reopened server again.
    CNetwork::setCurrentNetwork(&back);
    const bool leased
        = net.time.runUntilDone([copy] { return copy->getInternetPort()->getIpAddress().isValid(); }, 10000);
    CNetwork::setCurrentNetwork(&net.network);
    ASSERT_TRUE(leased);
    EXPECT_EQ(copy->getInternetPort()->getIpAddress().toString(), "200.0.0.1");
    EXPECT_EQ(copy->getDefaultGateway().toString(), "200.0.0.10");
    EXPECT_TRUE(copy->isRemoteManagementEnabled());
    // The real web server's login and the pages, apply.cgi still the only form handler.
    auto* web = dynamic_cast<Http::CHttpServer*>(copy->getWebServer());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getPassword(), QStringLiteral("saved-pw"));
    EXPECT_TRUE(web->isEnabled());
    for (const char* name : { "index.asp", "Status_Lan.asp", "apply.cgi" }) {
        const auto* page = dynamic_cast<const Zantrix::CZantrixConfigPage*>(web->getPage(name));
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->getText(), name);
        EXPECT_EQ(page->isCgi(), std::string(name) == "apply.cgi") << name;
    }
    ASSERT_EQ(copy->getPortForwardingCount(), 1);
    EXPECT_EQ(copy->getPortForwardingEntryAt(0)->internalPort, 8000u);
    auto* nat = dynamic_cast<Nat::CNatProcess*>(copy->getNatProcess());
    EXPECT_TRUE(nat->hasStaticEntry(Nat::CExtNatEntry(
        6, ip("192.168.1.20"), 8000, ip("200.0.0.1"), 80, CIpAddress(), 0, CIpAddress(), 0)));
    // Goes with the remote management switched on before saving: port 8080 on the Internet address
    // leads to port 80 of the router itself.
    EXPECT_TRUE(nat->hasStaticEntry(
        Nat::CExtNatEntry(6, ip("200.0.0.1"), 80, ip("200.0.0.1"), 8080, CIpAddress(), 0, CIpAddress(), 0)));
}

} // namespace

} // namespace HomeRouterRoadCases
