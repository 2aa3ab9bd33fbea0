/*
 * Exercises a home router as a whole: its LAN and Internet ports, DHCP pool, address translation,
 * access lists, web login and stored pages. Most tests start from one router in a wired network,
 * change a setting, and then read the effect from the process that carries it out. One derived
 * fixture saves the router to XML, in some tests spoils the elements, and reads them into a second
 * router beside the first. Another builds a check tree, compares the router with it and applies
 * values from a tree. Two tests handle a single page without a router.
 */
#include "engine/devices/home/WirelessRouter.h"
#include "engine/catalogue/FileFactory.h"
#include "engine/catalogue/steps/Device.h"
#include "engine/core/Assessment.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/home/ZantrixPages.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SavedElement.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/files/FileExceptions.h"
#include "engine/protocols/files/FileFlashStore.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/wireless/WirelessCommon.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <QtXml/QDomDocument>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WirelessRouterCases {

namespace {

using Device::CWirelessRouter;
using Device::CZantrixPortRecord;

constexpr char kModel[] = "Zantrix-HKS857V";

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

class HomeRouter : public ::testing::Test
{
protected:
    ::Test::CWiredNetwork net;
    // Members are initialised in the order they are declared, and this initialiser uses net, so
    // net has to stay above it.
    CWirelessRouter* router = net.add<CWirelessRouter>(Device::eWirelessRouter, kModel, "Home");

    // A fatal failure here makes the test framework skip the test body, which is why the tests use
    // router without checking it again.
    void SetUp() override { ASSERT_NE(router, nullptr) << "the catalogue model makes the home router kind"; }

    Acl::CAclProcess* acl() const { return dynamic_cast<Acl::CAclProcess*>(router->getAclProcess()); }
    Nat::CNatProcess* nat() const { return dynamic_cast<Nat::CNatProcess*>(router->getNatProcess()); }
    // Looks the pool up afresh on each call, so a test that switches the router off and on does
    // not hold a pointer from before. The result is null when the server process is of another
    // kind.
    Dhcp::CDhcpPool* pool() const
    {
        auto* server = dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess());
        return server ? server->findPool(CWirelessRouter::kPoolName) : nullptr;
    }
    // Gives the statements as texts in list order. A list that does not exist and a list without
    // statements both come out empty, so a test for absence has to ask findAccessList itself.
    std::vector<std::string> list(const char* name) const
    {
        std::vector<std::string> texts;
        if (Acl::CAccessList* found = acl()->findAccessList(name)) {
            for (int i = 0; i < found->getStatementCount(); ++i)
                texts.push_back(found->getStatementAt(i)->getText());
        }
        return texts;
    }
    // Trims both ends of each entry's text, so the expected strings need not repeat any padding
    // there. Blanks inside the text still count.
    std::vector<std::string> statics() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < nat()->getStaticEntryCount(); ++i)
            texts.push_back(
                QString::fromStdString(nat()->getStaticEntryAt(i)->toString()).trimmed().toStdString());
        return texts;
    }
    void setInternet(const char* address)
    {
        router->setInternetConnectionType(CWirelessRouter::eStatic);
        router->getInternetPort()->setIpAddress(ip(address), ip("255.255.255.0"));
    }
};

// Looks at a router that no test step has configured. The Internet port must be a routed port,
// while the LAN and wireless ports are switch ports in VLAN 1.
TEST_F(HomeRouter, HasItsPortsLoginPagesAndWirelessNetwork)
{
    EXPECT_EQ(router->getDeviceType(), 10);
    EXPECT_EQ(router->getTypeName(), "WirelessRouter");
    EXPECT_EQ(router->getHostName(), "");
    std::vector<std::string> names;
    for (int i = 0; i < router->getOrderedPortCount(); ++i)
        names.push_back(router->getOrderedPortAt(i)->getName());
    // The router's ordered list: the module's ports, then the LAN's VLAN interface.
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "Internet", "Ethernet 1", "Ethernet 2", "Ethernet 3", "Ethernet 4", "Wireless", "Vlan1" }));
    EXPECT_NE(router->getLanInterface(), nullptr);
    EXPECT_NE(dynamic_cast<Port::CRouterPort*>(router->getPort("Internet")), nullptr);
    auto* lanPort = dynamic_cast<Port::CSwitchPort*>(router->getPort("Ethernet 2"));
    ASSERT_NE(lanPort, nullptr);
    EXPECT_EQ(lanPort->getAccessVlan(), 1);
    EXPECT_EQ(dynamic_cast<Port::CSwitchPort*>(router->getPort("Wireless"))->getAccessVlan(), 1);

    auto* login = dynamic_cast<Device::CWebLogin*>(router->getWebServer());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getUserName(), "admin");
    EXPECT_EQ(login->getPassword(), "wexol") << "the factory setting's value";
    auto* wireless = dynamic_cast<Wireless::CWirelessServerProcess*>(router->getWirelessServer());
    ASSERT_NE(wireless, nullptr);
    EXPECT_EQ(wireless->getSsid(), "Default");

    auto* flash = dynamic_cast<File::CFileFlashStore*>(router->getFlash());
    ASSERT_NE(flash, nullptr);
    File::CDirectory* pages = flash->getFileManager().getDirectory("http:");
    ASSERT_NE(pages, nullptr);
    // Each listed page has to be a file under http: whose content is a config page with its own
    // name as text. The reported size is 100 whatever the length of the name.
    for (const char* name : CWirelessRouter::kPageNames) {
        const File::CFile* file = pages->getFile(name);
        ASSERT_NE(file, nullptr) << name;
        const auto* page = dynamic_cast<const Zantrix::CZantrixConfigPage*>(file->getContent());
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->getText(), name);
        EXPECT_EQ(page->getSize(), 100);
        // The name is turned into a std::string first, because comparing two char pointers would
        // compare addresses and not letters.
        EXPECT_EQ(page->isCgi(), std::string(name) == "apply.cgi") << name;
    }
}

TEST_F(HomeRouter, TheFactoryPasswordIsASetting)
{
    // The setting is static and thus shared by all routers in the process. A router takes the
    // value while it is being made, so it has to be set before the next line.
    CWirelessRouter::setFactoryPassword(QStringLiteral("s3cret"));
    CWirelessRouter other;
    // Puts the shared value back before anything is checked, since other tests expect it. The
    // router just made keeps the value it was constructed with.
    CWirelessRouter::setFactoryPassword(QStringLiteral("wexol"));
    EXPECT_EQ(dynamic_cast<Device::CWebLogin*>(other.getWebServer())->getPassword(), "s3cret");
}

TEST_F(HomeRouter, TwoRoutersTakeTheFirstFreeLansAndServeThemFromTheirPool)
{
    auto* second = net.add<CWirelessRouter>(Device::eWirelessRouter, kModel, "Home2");
    ASSERT_NE(second, nullptr);
    const std::vector<std::pair<CWirelessRouter*, const char*>> expected { { router, "192.168.1.1" },
        { second, "192.168.2.1" } };
    for (const auto& [device, address] : expected) {
        Port::CVlanInterface* lan = device->getLanInterface();
        EXPECT_EQ(lan->getIpAddress().toString(), address);
        EXPECT_EQ(lan->getSubnetMask().toString(), "255.255.255.0");
        EXPECT_EQ(lan->getNatSide(), Port::CRouterPort::eNatInside);
        EXPECT_EQ(device->getInternetPort()->getNatSide(), Port::CRouterPort::eNatOutside);
    }
    ASSERT_NE(pool(), nullptr);
    // Network, range and default router all come from the LAN address. Host numbers 100 to 149
    // give a pool of 50 addresses, and the router's own address, host 1, lies outside that range.
    EXPECT_EQ(pool()->getNetwork().toString(), "192.168.1.0");
    EXPECT_EQ(pool()->getStartIp().toString(), "192.168.1.100");
    EXPECT_EQ(pool()->getEndIp().toString(), "192.168.1.149");
    EXPECT_EQ(pool()->getDefaultRouter().toString(), "192.168.1.1");
    EXPECT_EQ(list("1"), (std::vector<std::string> { "permit any" }));
    ASSERT_NE(nat()->findRule("1"), nullptr);
    // Overload lets many inside hosts share one outside address, told apart by their port numbers.
    EXPECT_TRUE(nat()->findRule("1")->isOverload());

    // Switching on again changes nothing: no second pool, rule or search.
    router->setPower(true);
    // The router was already on, so the counts have to stay at one; a setup that ran again without
    // looking would leave a second pool or rule here.
    EXPECT_EQ(dynamic_cast<Dhcp::CDhcpServerProcess*>(router->getDhcpServerProcess())->getPoolCount(), 1);
    EXPECT_EQ(nat()->getRuleCount(), 1);
}

TEST_F(HomeRouter, APowerCycleKeepsTheOwnSettingsAndRebuildsTheRest)
{
    // Each of these values differs from that of a fresh router, so a setting lost in the power
    // cycle would show up below.
    setInternet("200.0.0.2");
    router->setRemoteManagement(true);
    // The tests make records with new, hand them to the router and never delete them, here and
    // further down.
    router->addPortForwardingEntry(new CZantrixPortRecord("ftp", 21, 21, 0, ip("192.168.1.10"), true));
    router->setPower(false);
    // Off, the router loses what it derives from its settings: the NAT side of the port and list
    // 1. The settings themselves have to last, as the derived part is built from them when power
    // returns.
    EXPECT_EQ(router->getInternetPort()->getNatSide(), Port::CRouterPort::eNatNone);
    EXPECT_EQ(acl()->findAccessList("1"), nullptr) << "the router part is back to its factory state";
    router->setPower(true);
    EXPECT_EQ(router->getInternetConnectionType(), CWirelessRouter::eStatic);
    EXPECT_TRUE(router->isRemoteManagementEnabled());
    EXPECT_EQ(router->getPortForwardingCount(), 1);
    EXPECT_EQ(router->getLanInterface()->getIpAddress().toString(), "192.168.1.1");
    EXPECT_EQ(list("1"), (std::vector<std::string> { "permit any" }));
    // The forwarded port is 21, which does not claim the web port, so the deny statement comes
    // back together with the permit. Order matters in an access list: the first match decides, so
    // the deny has to stand above the permit.
    EXPECT_EQ(list("100"), (std::vector<std::string> { "deny tcp any any eq www", "permit ip any any" }));
    ASSERT_NE(pool(), nullptr);
    EXPECT_EQ(pool()->getStartIp().toString(), "192.168.1.100");
}

TEST(HomeRouterLan, TheSearchStaysInside192168AndTakesNoDuplicate)
{
    std::vector<std::string> probed;
    // The callback answers whether a candidate is already in use. Saying yes each time drives the
    // search through its whole range and records the order in which it asks.
    const CIpAddress none = CWirelessRouter::firstFreeLanAddress([&probed](const CIpAddress& candidate) {
        probed.push_back(candidate.toString());
        return true;
    });
    EXPECT_FALSE(none.isValid()) << "all taken: no address rather than a duplicate";
    // The third octet runs from 1 to 255 and the host stays 1, which makes 255 candidates.
    ASSERT_EQ(probed.size(), 255u);
    EXPECT_EQ(probed.front(), "192.168.1.1");
    EXPECT_EQ(probed.back(), "192.168.255.1") << "192.169.0.1 is never a candidate";
    // Octets are counted from 0, so getOctet(2) is the third. Candidates 1 to 6 are reported as
    // taken, 7 is the first that is not, and the search stops there.
    EXPECT_EQ(CWirelessRouter::firstFreeLanAddress([](const CIpAddress& c) {
        return c.getOctet(2) < 7;
    }).toString(),
        "192.168.7.1");
}

// List 100 filters what enters the Internet port. Its deny statement goes by whether a forwarding
// record uses port 80: it is there with remote management on and off, while the flag decides about
// the translation from port 8080.
TEST_F(HomeRouter, RemoteManagementRebuildsList100AndTheWebTranslation)
{
    setInternet("200.0.0.2");
    router->setRemoteManagement(true);
    EXPECT_EQ(list("100"), (std::vector<std::string> { "deny tcp any any eq www", "permit ip any any" }));
    EXPECT_EQ(router->getInternetPort()->getInboundAccessList(), "100");
    // The text gives the inside address and port first, then the outside pair. Port 8080 on the
    // Internet address leads to port 80 on the same address, which is the router's own web server.
    EXPECT_EQ(statics(), (std::vector<std::string> { "tcp 200.0.0.2 80 200.0.0.2 8080" }));

    // An enabled record on the web port claims it: only the permit statement stays.
    router->addPortForwardingEntry(new CZantrixPortRecord("web", 80, 80, 0, ip("192.168.1.20"), true));
    EXPECT_EQ(list("100"), (std::vector<std::string> { "permit ip any any" }));

    // The records are cleared first, which frees port 80 and lets the deny statement return; the
    // flag is switched off after that to see the translation go.
    router->clearPortForwarding();
    router->setRemoteManagement(false);
    EXPECT_FALSE(router->isRemoteManagementEnabled());
    EXPECT_EQ(list("100"), (std::vector<std::string> { "deny tcp any any eq www", "permit ip any any" }));
    EXPECT_TRUE(statics().empty()) << "the translation to 8080 goes";
}

TEST_F(HomeRouter, ForwardingRecordsEnterTheirTranslationsAndFollowTheLan)
{
    setInternet("200.0.0.2");
    // The arguments are name, external port, internal port, protocol, address and enabled flag.
    // Protocol 2 means both, so this one record has to yield a TCP and a UDP translation, each
    // from outside port 3000 to inside port 3001.
    router->addPortForwardingEntry(new CZantrixPortRecord("game", 3000, 3001, 2, ip("192.168.1.50"), true));
    // A disabled record is kept and counted but enters no translation, so the list below has just
    // the two of the first record.
    router->addPortForwardingEntry(new CZantrixPortRecord("off", 21, 21, 0, ip("192.168.1.60"), false));
    EXPECT_EQ(statics(),
        (std::vector<std::string> {
            "tcp 192.168.1.50 3001 200.0.0.2 3000", "udp 192.168.1.50 3001 200.0.0.2 3000" }));
    ASSERT_EQ(router->getPortForwardingCount(), 2);
    // Two records have the indexes 0 and 1; an index equal to the count has to throw and not
    // answer null.
    EXPECT_THROW(router->getPortForwardingEntryAt(2), std::out_of_range);

    router->getLanInterface()->setIpAddress(ip("10.0.0.1"), ip("255.0.0.0"));
    EXPECT_EQ(router->getPortForwardingEntryAt(0)->address.toString(), "10.0.0.50");
    EXPECT_EQ(router->getPortForwardingEntryAt(1)->address.toString(), "10.0.0.60");
    EXPECT_EQ(statics(),
        (std::vector<std::string> {
            "tcp 10.0.0.50 3001 200.0.0.2 3000", "udp 10.0.0.50 3001 200.0.0.2 3000" }));
    // The pool keeps its host numbers in the new network.
    EXPECT_EQ(pool()->getStartIp().toString(), "10.0.0.100");
    EXPECT_EQ(pool()->getEndIp().toString(), "10.0.0.149");
    EXPECT_EQ(pool()->getDefaultRouter().toString(), "10.0.0.1");
    // The next address to hand out goes back to the start of the range; otherwise the pool would
    // go on offering addresses of the network that was left.
    EXPECT_EQ(pool()->getNextIp().toString(), "10.0.0.100");

    CZantrixPortRecord* first = router->getPortForwardingEntryAt(0);
    EXPECT_TRUE(router->hasPortForwardingEntry(first));
    router->removePortForwardingEntry(first);
    EXPECT_EQ(router->getPortForwardingCount(), 1);
}

TEST_F(HomeRouter, ThePoolFollowsOnlyTheLanAndOnlyTheExactAddressEvent)
{
    struct Case
    {
        const char* start;
        const char* end;
        const char* lan;
        const char* mask;
        const char* wantStart;
        const char* wantEnd;
    };
    for (const Case& c :
        { Case { "192.168.1.100", "192.168.1.149", "10.0.0.1", "255.255.255.0", "10.0.0.100", "10.0.0.149" },
            Case { "", "", "172.16.5.1", "255.255.0.0", "172.16.0.100", "172.16.0.149" },
            Case { "192.168.1.50", "192.168.1.99", "10.1.0.1", "255.255.0.0", "10.1.0.50", "10.1.0.99" } }) {
        pool()->setStartIp(ip(c.start));
        pool()->setEndIp(ip(c.end));
        router->getLanInterface()->setIpAddress(ip(c.lan), ip(c.mask));
        EXPECT_EQ(pool()->getStartIp().toString(), c.wantStart) << c.lan;
        EXPECT_EQ(pool()->getEndIp().toString(), c.wantEnd) << c.lan;
        EXPECT_EQ(pool()->getSubnetMask().toString(), c.mask);
    }
    const std::string before = pool()->getStartIp().toString();
    router->getInternetPort()->setIpAddress(ip("200.0.0.2"), ip("255.255.255.0"));
    EXPECT_EQ(pool()->getStartIp().toString(), before) << "the Internet side leaves the pool alone";

    // An event of a class derived from the address event is not followed.
    struct CDerived : Port::CPortIpChangedEvent
    {
        using Port::CPortIpChangedEvent::CPortIpChangedEvent;
    };
    Port::CVlanInterface* lan = router->getLanInterface();
    // This sets a new LAN address, and the derived event is then given to the handler by hand. The
    // pool has to stay where it was after both steps, so the handler must match the event's exact
    // type; a dynamic cast would accept the derived class as well.
    lan->setIpAddressValue(ip("172.20.0.1"));
    CDerived derived(router, lan, CIpAddress(), CIpAddress());
    router->getEventHandler()->processEvent(&derived);
    EXPECT_EQ(pool()->getStartIp().toString(), before);
}

TEST_F(HomeRouter, TheDefaultGatewayIsTheOneStaticRoute)
{
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    ASSERT_NE(routing, nullptr);
    router->setDefaultGateway(ip("200.0.0.1"));
    // Setting a second gateway has to replace the route of the first. If it were just added, the
    // count below would be 2 and the route at index 0 would still lead to 200.0.0.1.
    router->setDefaultGateway(ip("200.0.0.9"));
    ASSERT_EQ(routing->getStaticRouteCount(), 1);
    EXPECT_EQ(routing->getStaticRouteAt(0)->getNextHop().toString(), "200.0.0.9");
    EXPECT_EQ(routing->getStaticRouteAt(0)->getNetwork().toString(), "0.0.0.0");
    EXPECT_EQ(routing->getStaticRouteAt(0)->getAdminDistance(), 1u);
    router->setDefaultGateway(ip("0.0.0.0"));
    EXPECT_FALSE(router->getDefaultGateway().isValid()) << "0.0.0.0 is no gateway";
}

TEST_F(HomeRouter, ConnectionTypesSwitchDhcpOnTheInternetPort)
{
    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(router->getDhcpClientProcess());
    ASSERT_NE(client, nullptr);
    Port::CRouterPort* internet = router->getInternetPort();
    EXPECT_TRUE(client->isEnabledOnPort(internet)) << "DHCP from the first power-on";
    setInternet("200.0.0.2");
    router->setDefaultGateway(ip("200.0.0.1"));
    EXPECT_FALSE(client->isEnabledOnPort(internet));
    // Type 1 is stored and given back, but the port keeps the address it had under the static
    // type.
    router->setInternetConnectionType(1);
    EXPECT_EQ(router->getInternetConnectionType(), 1);
    EXPECT_EQ(internet->getIpAddress().toString(), "200.0.0.2") << "an inert type changes nothing";
    // Returns to static first, because the step checked next is the one from static to DHCP. That
    // step has to drop the address and the gateway set by hand before the client starts on the
    // port.
    router->setInternetConnectionType(CWirelessRouter::eStatic);
    router->setInternetConnectionType(CWirelessRouter::eDhcp);
    EXPECT_FALSE(internet->getIpAddress().isValid()) << "from static to DHCP starts without an address";
    EXPECT_FALSE(router->getDefaultGateway().isValid());
    EXPECT_TRUE(client->isEnabledOnPort(internet));
}

// ---- saving and loading ----

class HomeRouterFile : public HomeRouter
{
protected:
    QDomDocument doc;

    // Makes the saved element the root of the document, as in an opened file. Each test calls this
    // at most once, because a document has one root element.
    QDomElement saved()
    {
        QDomElement element = router->serialize(doc);
        doc.appendChild(element);
        return element;
    }
    // Reads the element into a new router that joins the network first. If reading fails, the
    // router is taken out again and the answer is null, so a caller can check that the number of
    // devices is unchanged. The error text is filled by deserialize alone; it stays empty when no
    // router could be made.
    CWirelessRouter* reopen(const QDomElement& element, QString* error = nullptr)
    {
        auto* copy = dynamic_cast<CWirelessRouter*>(Device::createDevice(Device::eWirelessRouter, kModel));
        if (!copy)
            return nullptr;
        net.network.addDevice(copy);
        if (!copy->deserialize(element, error)) {
            net.network.removeDevice(copy);
            return nullptr;
        }
        return copy;
    }
    // Finds an entry by its position and not by its tag name. An index past the end gives a null
    // element.
    static QDomElement forwardingEntry(QDomElement element, int index)
    {
        QDomElement entry = element.firstChildElement("SINGLE_PORT_FORWARDING").firstChildElement();
        for (int i = 0; i < index; ++i)
            entry = entry.nextSiblingElement();
        return entry;
    }
    // Although the element is passed by value, it refers to the same node, so the change reaches
    // the document. It rewrites the first child, so the element must already hold a text; an empty
    // one stays as it is.
    static void setText(QDomElement element, const QString& text) { element.firstChild().setNodeValue(text); }
};

TEST_F(HomeRouterFile, EverySettingSurvivesSavingAndReopening)
{
    setInternet("200.0.0.2");
    router->setDefaultGateway(ip("200.0.0.1"));
    router->setRemoteManagement(true);
    // External and internal port differ, so a mix-up of the two in saving or reading would be
    // noticed. The second record differs in protocol and enabled flag for the same reason.
    router->addPortForwardingEntry(new CZantrixPortRecord("ftp", 21, 2121, 0, ip("192.168.1.10"), true));
    router->addPortForwardingEntry(new CZantrixPortRecord("voice", 5060, 5060, 2, ip("192.168.1.11"), false));
    dynamic_cast<Device::CWebLogin*>(router->getWebServer())->setPassword("letmein");
    dynamic_cast<Wireless::CWirelessServerProcess*>(router->getWirelessServer())->setSsid("Lab");

    const QDomElement element = saved();
    QStringList tail;
    // Collects the tag names from WIRELESS_SERVER to the end, so the comparison fixes the order of
    // these elements as well as their presence. What comes before them is not compared.
    for (QDomElement child = element.firstChildElement("WIRELESS_SERVER"); !child.isNull();
         child = child.nextSiblingElement())
        tail << child.tagName();
    EXPECT_EQ(tail,
        QStringList({ "WIRELESS_SERVER", "INTERNET_CONNECTION_TYPE", "DEFAULT_GATEWAY", "LAN_IP_ADDRESS",
            "LAN_SUBNET_MASK", "REMOTE_MANAGEMENT", "DHCP_SERVER", "DNS_CLIENT", "HTTP_SERVER",
            "SINGLE_PORT_FORWARDING" }));

    QString error;
    CWirelessRouter* copy = reopen(element, &error);
    ASSERT_NE(copy, nullptr) << error.toStdString();
    EXPECT_EQ(copy->getInternetConnectionType(), CWirelessRouter::eStatic);
    EXPECT_EQ(copy->getInternetPort()->getIpAddress().toString(), "200.0.0.2");
    EXPECT_EQ(copy->getDefaultGateway().toString(), "200.0.0.1");
    // This is the saved address, although the first router in the same network uses it too;
    // reading a file must not start a search for a free LAN.
    EXPECT_EQ(copy->getLanInterface()->getIpAddress().toString(), "192.168.1.1");
    EXPECT_TRUE(copy->isRemoteManagementEnabled());
    EXPECT_EQ(dynamic_cast<Device::CWebLogin*>(copy->getWebServer())->getPassword(), "letmein");
    EXPECT_EQ(dynamic_cast<Wireless::CWirelessServerProcess*>(copy->getWirelessServer())->getSsid(), "Lab");
    ASSERT_EQ(copy->getPortForwardingCount(), 2);
    const CZantrixPortRecord* ftp = copy->getPortForwardingEntryAt(0);
    EXPECT_EQ(ftp->name, "ftp");
    EXPECT_EQ(ftp->externalPort, 21u);
    EXPECT_EQ(ftp->internalPort, 2121u);
    EXPECT_EQ(ftp->protocol, 0);
    EXPECT_TRUE(ftp->enabled);
    EXPECT_EQ(copy->getPortForwardingEntryAt(1)->protocol, 2);
    EXPECT_FALSE(copy->getPortForwardingEntryAt(1)->enabled);
    auto* copyNat = dynamic_cast<Nat::CNatProcess*>(copy->getNatProcess());
    EXPECT_TRUE(copyNat->hasStaticEntry(Nat::CExtNatEntry(
        6, ip("192.168.1.10"), 2121, ip("200.0.0.2"), 21, CIpAddress(), 0, CIpAddress(), 0)));
}

TEST_F(HomeRouterFile, LenientFieldsReadAsTheFileFormatAllows)
{
    router->addPortForwardingEntry(new CZantrixPortRecord("a", 1, 1, 0, ip("192.168.1.5"), true));
    QDomElement element = saved();
    QDomElement entry = forwardingEntry(element, 0);
    entry.setTagName("SOMETHING_ELSE");
    // The parts of an entry are read by position: 3 is the protocol and 5 the enabled flag. The
    // record was saved with protocol 0, so the 2 expected below can come only from the 7 written
    // here.
    setText(entry.childNodes().at(3).toElement(), "7");
    setText(entry.childNodes().at(5).toElement(), "TRUE");
    setText(element.firstChildElement("DEFAULT_GATEWAY"), "0.0.0.0");
    CWirelessRouter* copy = reopen(element);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getPortForwardingCount(), 1) << "an entry of another name is read all the same";
    EXPECT_EQ(copy->getPortForwardingEntryAt(0)->protocol, 2) << "7 means both";
    EXPECT_FALSE(copy->getPortForwardingEntryAt(0)->enabled) << "only the exact text true";
    EXPECT_FALSE(copy->getDefaultGateway().isValid());
}

TEST_F(HomeRouterFile, MalformedElementsAnswerFalseWithAMessage)
{
    router->addPortForwardingEntry(new CZantrixPortRecord("a", 1, 1, 0, ip("192.168.1.5"), true));
    struct Case
    {
        const char* what;
        std::function<void(QDomElement)> spoil;
        const char* message;
    };
    // Each row spoils one part of a good element and names a piece of the error text that must
    // result. The numbers lie just past the limits: type 2 is still read as static while 3 is
    // refused, and 65536 is one more than the largest port.
    const Case cases[] = {
        { "type out of range",
            [](QDomElement e) { setText(e.firstChildElement("INTERNET_CONNECTION_TYPE"), "3"); },
            "INTERNET_CONNECTION_TYPE" },
        { "type no number",
            [](QDomElement e) { setText(e.firstChildElement("INTERNET_CONNECTION_TYPE"), "dhcp"); },
            "INTERNET_CONNECTION_TYPE" },
        { "port above 65535",
            [](QDomElement e) { setText(forwardingEntry(e, 0).childNodes().at(1).toElement(), "65536"); },
            "0..65535" },
        { "port no number",
            [](QDomElement e) { setText(forwardingEntry(e, 0).childNodes().at(2).toElement(), "x"); },
            "0..65535" },
        { "part missing",
            [](QDomElement e) {
                // Removing the last part leaves five, so the entry has to be refused and not
                // filled up with a default.
                QDomElement entry = forwardingEntry(e, 0);
                entry.removeChild(entry.lastChild());
            },
            "instead of six" },
        { "part in excess",
            [](QDomElement e) {
                QDomElement entry = forwardingEntry(e, 0);
                // The clone is needed: appending the node itself would only move it to the end and
                // the entry would still have six parts.
                entry.appendChild(entry.firstChild().cloneNode());
            },
            "instead of six" },
    };
    for (const Case& c : cases) {
        // A fresh document for each row keeps the damage of one row out of the next.
        QDomDocument own;
        QDomElement element = router->serialize(own);
        c.spoil(element);
        QString error;
        // Taken before the attempt, because reopen adds the new router to the network before it
        // reads. An equal count afterwards shows that the failed router was removed.
        const unsigned devices = net.network.getNumberOfDevices();
        EXPECT_EQ(reopen(element, &error), nullptr) << c.what;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(net.network.getNumberOfDevices(), devices) << c.what;
    }
    // The type is applied first: static in the file stops DHCP before the router part reads the port.
    QDomElement element = saved();
    // The saved router still had its DHCP type, so the 2 written here is the one thing in the file
    // that asks for static.
    setText(element.firstChildElement("INTERNET_CONNECTION_TYPE"), "2");
    CWirelessRouter* copy = reopen(element);
    ASSERT_NE(copy, nullptr);
    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(copy->getDhcpClientProcess());
    EXPECT_FALSE(client->isEnabledOnPort(copy->getInternetPort()));
}

// The saved content element of the page with this name, in the router's element.
QDomElement savedPage(const QDomElement& element, const QString& name)
{
    // Searches the whole subtree, so it does not matter how deep in the file manager the page
    // lies. Both the class and the text must match, as other contents may use the same tag.
    const QDomNodeList contents = element.elementsByTagName(QStringLiteral("FILE_CONTENT"));
    for (int i = 0; i < contents.count(); ++i) {
        QDomElement content = contents.at(i).toElement();
        if (content.attribute("class") == QLatin1String("CZantrixConfigPage")
            && Util::elementText(content.firstChildElement("TEXT")) == name)
            return content;
    }
    // A null element tells the caller that no such page was saved; the caller has to test for it
    // before changing anything.
    return QDomElement();
}

// The router saves its file manager and reads back the pages it holds, which replace those it was made with;
// before, the pages were not saved at all.
TEST_F(HomeRouterFile, ThePagesAreSavedAndReadBackWithTheirFormHandlerFlag)
{
    auto* flash = dynamic_cast<File::CFileFlashStore*>(router->getFlash());
    ASSERT_NE(flash, nullptr);
    File::CDirectory* http = flash->getFileManager().getDirectory("http:");
    // One page is taken away and one is added. The copy starts with its own set of pages, so the
    // missing page shows that the saved set replaces that one and is not merged into it.
    ASSERT_TRUE(http->removeFile("Diagnostics.asp"));
    Zantrix::CZantrixConfigPage extra("Extra.cgi");
    extra.setCgi(true);
    ASSERT_TRUE(http->addNewFile("Extra.cgi", &extra));

    QDomElement element = saved();
    ASSERT_FALSE(element.firstChildElement("FILE_MANAGER").isNull());
    QString error;
    CWirelessRouter* copy = reopen(element, &error);
    ASSERT_NE(copy, nullptr) << error.toStdString();
    File::CFileManager& files = dynamic_cast<File::CFileFlashStore*>(copy->getFlash())->getFileManager();
    EXPECT_THROW(files.getFile("http:Diagnostics.asp"), File::CFileNotExistException);
    for (const char* name : { "index.asp", "apply.cgi", "Extra.cgi" }) {
        const auto* page = dynamic_cast<const Zantrix::CZantrixConfigPage*>(
            files.getFile(std::string("http:") + name)->getContent());
        ASSERT_NE(page, nullptr) << name;
        EXPECT_EQ(page->getText(), name);
        // Extra.cgi is not among the router's own pages, so its flag can have come only from the
        // file. The page index.asp shows that the flag is not simply set for each page read.
        EXPECT_EQ(page->isCgi(), std::string(name) != "index.asp") << name;
    }
}

TEST_F(HomeRouterFile, HostilePagesFailTheReadAndLeaveTheNetworkAsItWas)
{
    // Builds 80 elements, one inside the other, to go past the depth the reader accepts. They are
    // well-formed XML, so the parser takes them and the refusal has to come from the router's own
    // reading.
    QString deep;
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("<X>");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("</X>");
    QDomDocument nested;
    ASSERT_TRUE(nested.setContent(QStringLiteral("<TEXT>") + deep + QStringLiteral("</TEXT>")));
    struct Case
    {
        const char* what;
        std::function<void(QDomElement)> spoil;
        const char* message;
    };
    const Case cases[] = {
        { "unknown page class", [](QDomElement page) { page.setAttribute("class", "CNoSuchPage"); },
            "no id found." },
        { "empty page class", [](QDomElement page) { page.setAttribute("class", ""); }, "no id found." },
        { "deep nesting",
            [&nested](QDomElement page) {
                // A node belongs to the document that made it, so the nested one is imported, with
                // its whole subtree, before it can take the place of the page's first child.
                page.replaceChild(
                    page.ownerDocument().importNode(nested.documentElement(), true), page.firstChild());
            },
            "nest deeper" },
        { "a page without a name",
            [](QDomElement page) {
                // The file's name is kept beside the content, in the parent element. Removing its
                // text leaves a NAME element that is present but empty.
                QDomElement name = page.parentNode().toElement().firstChildElement("NAME");
                name.removeChild(name.firstChild());
            },
            "FILE_MANAGER" },
    };
    for (const Case& c : cases) {
        QDomDocument own;
        QDomElement element = router->serialize(own);
        QDomElement page = savedPage(element, QStringLiteral("apply.cgi"));
        // Makes sure there is a page to spoil; otherwise the row would damage nothing and fail
        // further down for a misleading reason.
        ASSERT_FALSE(page.isNull()) << c.what;
        c.spoil(page);
        QString error;
        const unsigned devices = net.network.getNumberOfDevices();
        EXPECT_EQ(reopen(element, &error), nullptr) << c.what;
        EXPECT_TRUE(error.contains(c.message)) << c.what << ": " << error.toStdString();
        EXPECT_EQ(net.network.getNumberOfDevices(), devices) << c.what;
    }
}

TEST(ZantrixPage, TheFormHandlerFlagIsOnlyANumberOtherThanZero)
{
    ::Test::startWiredEngine();
    // 1 and 7 set the flag. 0, -1, a word, a nested element, a missing IS_CGI and an empty page
    // element leave it clear, and none of them may stop the page from being made.
    const struct
    {
        const char* element;
        bool cgi;
    } cases[] = {
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT><IS_CGI>1</IS_CGI></FILE_CONTENT>",
            true },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT><IS_CGI>7</IS_CGI></FILE_CONTENT>",
            true },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT><IS_CGI>0</IS_CGI></FILE_CONTENT>",
            false },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT><IS_CGI>yes</IS_CGI></FILE_CONTENT>",
            false },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT><IS_CGI>-1</IS_CGI></FILE_CONTENT>",
            false },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT><IS_CGI><X>1</X></IS_CGI></FILE_CONTENT>",
            false },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"><TEXT>a</TEXT></FILE_CONTENT>", false },
        { "<FILE_CONTENT class=\"CZantrixConfigPage\"/>", false },
    };
    for (const auto& item : cases) {
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(QString::fromLatin1(item.element))) << item.element;
        std::unique_ptr<File::CFileContent> made;
        // If create throws, the assignment does not happen and made stays null, so the ASSERT_NE
        // below ends the test before the page is used.
        EXPECT_NO_THROW(made = File::getContentFactoryMap().create(
                            QStringLiteral("CZantrixConfigPage"), doc.documentElement()))
            << item.element;
        auto* page = dynamic_cast<Zantrix::CZantrixConfigPage*>(made.get());
        ASSERT_NE(page, nullptr) << item.element;
        EXPECT_EQ(page->isCgi(), item.cgi) << item.element;
        EXPECT_EQ(page->getSize(), 100) << item.element;
        EXPECT_EQ(page->getClassName(), "CZantrixConfigPage");
    }
}

// ---- check tree ----

class HomeRouterCheck : public HomeRouter
{
protected:
    // Looks through the direct children only, by their shown text, and returns the first match or
    // null.
    static Activity::CTreeNode* child(Activity::CTreeNode* node, const QString& key)
    {
        for (int i = 0; i < node->getChildCount(); ++i) {
            if (node->getChild(i)->getText() == key)
                return node->getChild(i);
        }
        return nullptr;
    }
};

TEST_F(HomeRouterCheck, BuildsComparesAndSetsUpItsEightItems)
{
    router->addPortForwardingEntry(new CZantrixPortRecord("ftp", 21, 21, 0, ip("192.168.1.10"), true));
    // This record has no address at all and the next has 0.0.0.0. Both are enabled, so it must be
    // the address that keeps them out of the tree.
    router->addPortForwardingEntry(new CZantrixPortRecord("none", 22, 22, 0, CIpAddress(), true));
    router->addPortForwardingEntry(new CZantrixPortRecord("zero", 23, 23, 0, ip("0.0.0.0"), true));
    router->setRemoteManagement(true);
    std::unique_ptr<Activity::CTreeNode> tree(router->compare());
    QStringList keys;
    // Starts at 2 because the first two children are not among the router's eight items.
    for (int i = 2; i < tree->getChildCount(); ++i)
        keys << tree->getChild(i)->getText();
    EXPECT_EQ(keys,
        QStringList({ "Internet Connection", "Default Gateway", "DNS Server IP", "DHCP", "Wireless",
            "NAT Entry", "Password", "Remote Management" }));
    EXPECT_EQ(child(tree.get(), "DHCP")->getChildCount(), 5) << "the server form of the DHCP items";
    Activity::CTreeNode* entries = child(tree.get(), "NAT Entry");
    ASSERT_EQ(entries->getChildCount(), 1) << "records without a real address have no item";
    // The item's text is the whole record: name, external port, internal port, protocol, address
    // and state. A change in one of these parts therefore makes a different item.
    EXPECT_EQ(entries->getChild(0)->getText(), "ftp 21 21 TCP 192.168.1.10 Enable");
    EXPECT_EQ(child(tree.get(), "Password")->getNodeValue(), "wexol");
    EXPECT_EQ(child(tree.get(), "Remote Management")->getNodeValue(), "1");
    EXPECT_EQ(router->getPopulateTree(), nullptr);

    // Compared with itself everything matches; a disabled record no longer matches its item.
    router->compareWith(tree.get(), router);
    for (const char* key : { "Internet Connection", "Default Gateway", "Password", "Remote Management" })
        EXPECT_EQ(child(tree.get(), key)->getCheckType(), Activity::ECheckType::On) << key;
    EXPECT_EQ(entries->getChild(0)->getCheckType(), Activity::ECheckType::On);
    // The second tree is built while the record is still enabled, so its item ends in Enable. The
    // flag is then changed directly in the record, and the comparison must find that no record
    // matches the item any more.
    std::unique_ptr<Activity::CTreeNode> again(router->compare());
    router->getPortForwardingEntryAt(0)->enabled = false;
    router->compareWith(again.get(), router);
    EXPECT_EQ(child(again.get(), "NAT Entry")->getChild(0)->getCheckType(), Activity::ECheckType::Off);
}

// An item whose value an activity gives.
Activity::CTreeNode* valued(const char* name, const char* key, const char* value)
{
    auto* item = new Activity::CTreeNode(Activity::eOtherClass, name, key, QString(), true);
    // The value goes into the item's variable name, which is where the values applied by populate
    // are placed in these tests; the key stays a separate text. The caller owns the item until it
    // is added to a tree.
    item->setVariableName(value);
    return item;
}

TEST_F(HomeRouterCheck, PopulateAppliesTheValues)
{
    ::Test::CFakeActivity activity;
    auto node = std::make_unique<Activity::CTreeNode>(Activity::eOtherClass, "Home", "Home");
    // Adds an item that uses the same text as name and key, and returns it so that the NAT entry
    // can be given children of its own.
    auto add = [&node](const char* key, const char* value) {
        Activity::CTreeNode* item = valued(key, key, value);
        node->addChild(item);
        return item;
    };
    add("Remote Management", "1");
    add("Password", "newpass");
    add("Internet Connection", "2");
    add("Wireless Security Mode", "3");
    Activity::CTreeNode* entries = add("NAT Entry", "");
    // Here the record text is in the value and the key is blank. The same text is added twice on
    // purpose, to see that equal records are not merged.
    for (int i = 0; i < 2; ++i)
        entries->addChild(valued("web", "", "web 80 8000 Both 192.168.1.9 Enable"));
    // The reverse case: a complete record text in the key but no value. No record may come of it,
    // which shows that the value is what gets read.
    entries->addChild(valued("skip", "skip 1 1 TCP 1.1.1.1 Enable", ""));
    router->populate(node.get());
    EXPECT_TRUE(router->isRemoteManagementEnabled());
    EXPECT_EQ(dynamic_cast<Device::CWebLogin*>(router->getWebServer())->getPassword(), "newpass");
    EXPECT_EQ(router->getInternetConnectionType(), CWirelessRouter::eStatic);
    EXPECT_EQ(
        dynamic_cast<Wireless::CWirelessServerProcess*>(router->getWirelessServer())->getAuthenticationType(),
        3);
    ASSERT_EQ(router->getPortForwardingCount(), 2)
        << "the same item twice adds two records; an empty value none";
    // The word Both becomes protocol 2. Of the two numbers in "80 8000" the second is the internal
    // port, the same order as in the record's constructor.
    EXPECT_EQ(router->getPortForwardingEntryAt(1)->protocol, 2);
    EXPECT_EQ(router->getPortForwardingEntryAt(1)->internalPort, 8000u);

    auto off = std::make_unique<Activity::CTreeNode>(Activity::eOtherClass, "Home", "Home");
    // The flag is on from the first pass, so the value -1 must really switch it off. This second
    // tree holds just the one item.
    off->addChild(valued("r", "Remote Management", "-1"));
    router->populate(off.get());
    EXPECT_FALSE(router->isRemoteManagementEnabled());
}

TEST(ZantrixPage, SavesItsFormHandlerFlagAndIsMadeAgainByItsClassName)
{
    ::Test::startWiredEngine();
    Zantrix::CZantrixConfigPage page("apply.cgi");
    page.setCgi(true);
    QDomDocument doc;
    const QDomElement element = page.serialize(doc);
    EXPECT_EQ(element.attribute("class"), "CZantrixConfigPage");
    // Starts as a default page, so the name and the flag checked below have to come from the
    // element.
    Zantrix::CZantrixConfigPage read;
    ASSERT_TRUE(read.deserialize(element));
    EXPECT_EQ(read.getText(), "apply.cgi");
    EXPECT_TRUE(read.isCgi());
    EXPECT_EQ(read.getSize(), 100);
    // The second way back, by class name through the factory, has to give the same page. The name
    // passed here equals the class attribute checked above, so a reader that meets this attribute
    // can find the right class.
    std::unique_ptr<File::CFileContent> made
        = File::getContentFactoryMap().create(QStringLiteral("CZantrixConfigPage"), element);
    auto* page2 = dynamic_cast<Zantrix::CZantrixConfigPage*>(made.get());
    ASSERT_NE(page2, nullptr);
    EXPECT_TRUE(page2->isCgi());
    EXPECT_EQ(page2->getText(), "apply.cgi");
}

} // namespace

} // namespace WirelessRouterCases
