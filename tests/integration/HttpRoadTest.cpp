#include "engine/catalogue/steps/Arp.h"
#include "engine/catalogue/steps/Dns.h"
#include "engine/catalogue/steps/Ethernet.h"
#include "engine/catalogue/steps/Http.h"
#include "engine/catalogue/steps/Wireless.h"
#include "engine/core/EventFilter.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/LanDevices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/Port.h"
#include "engine/protocols/files/FileContent.h"
#include "engine/protocols/files/FileManager.h"
#include "engine/protocols/files/HttpPage.h"
#include "engine/protocols/http/HttpClient.h"
#include "engine/protocols/http/HttpMessages.h"
#include "engine/protocols/http/HttpServer.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/wireless/WirelessClient.h"
#include "tests/support/ServiceLan.h"

#include <QtCore/QFile>
#include <QtXml/QDomDocument>

#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace HttpRoadCases {

namespace {

using Test::CWiredNetwork;

// What the browser heard: the status and the page's text.
struct CBrowserReport
{
    int status = 0;
    int reports = 0;
    std::string page;
};

class CBrowserCallback : public Http::CHttpCallback
{
public:
    explicit CBrowserCallback(CBrowserReport& report)
        : m_report(report)
    {
    }
    CBrowserCallback* clone() const override { return new CBrowserCallback(m_report); }
    void onError(const Http::CHttpResponse& response) override
    {
        m_report.status = response.getCode();
        ++m_report.reports;
    }
    void onPageReceived(const Http::CHttpResponse& response) override
    {
        m_report.status = response.getCode();
        ++m_report.reports;
        if (const auto* page = dynamic_cast<const Http::CHttpPage*>(response.getPayload()))
            m_report.page = page->getText();
    }

private:
    CBrowserReport& m_report;
};

class HttpRoad : public ::testing::Test
{
protected:
    Http::CHttpClient* client() const { return dynamic_cast<Http::CHttpClient*>(lan.pc0->getHttpClient()); }
    Http::CHttpServer* server() const { return dynamic_cast<Http::CHttpServer*>(lan.server0->getWebServer()); }
    File::CFileManager* files() const { return dynamic_cast<File::CFileManager*>(lan.server0->getFileManager()); }

    // Browses and runs until the browser hears back; the status, 0 when nothing came.
    int browse(const std::string& url, const std::string& user = std::string(), const std::string& password = std::string())
    {
        report = CBrowserReport();
        client()->browse(url, CBrowserCallback(report), true, user, password);
        net.time.runUntilDone([this] { return report.reports > 0; }, 120000);
        return report.status;
    }

    CWiredNetwork net;
    ::Test::CServiceLan lan { net };
    CBrowserReport report;
};

std::vector<std::string> recordedSteps(const Simulation::CSimulation& simulation)
{
    std::vector<std::string> steps;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        for (int i = 0; frame && i < frame->getDecisionCount(); ++i)
            steps.push_back(frame->getDecisionAt(i)->getText().toStdString());
    }
    return steps;
}

} // namespace

TEST_F(HttpRoad, BrowsingWebLabAsksTheNameServerThenFetchesTheIndexPage)
{
    ASSERT_TRUE(lan.complete());
    ASSERT_NE(client(), nullptr);
    ASSERT_NE(server(), nullptr);
    net.simulation.setSimulationMode(true);
    client()->browse("web.lab", CBrowserCallback(report));
    for (int step = 0; step < 400 && report.reports == 0; ++step)
        net.simulation.captureForward();
    EXPECT_EQ(report.status, 3);
    EXPECT_EQ(report.page, Device::CServer::pageText(0).toStdString());

    const std::vector<std::string> steps = recordedSteps(net.simulation);
    std::size_t at = 0;
    for (const char* expected : { "The DNS client sends a DNS query to the DNS server.",
             "The DNS server finds a domain with this name. It sends back a response.",
             "The HTTP client makes a connection to the server.", "The server sends back a HTTP reply to the client." }) {
        const auto found = std::find(steps.begin() + static_cast<std::ptrdiff_t>(at), steps.end(), expected);
        ASSERT_NE(found, steps.end()) << expected << "\n" << ::testing::PrintToString(steps);
        at = static_cast<std::size_t>(found - steps.begin()) + 1;
    }
    net.simulation.setSimulationMode(false);

    EXPECT_EQ(browse("nosuch.lab"), 10);
}

TEST_F(HttpRoad, UrlsAreSplitIntoHostPortAndPath)
{
    ASSERT_TRUE(lan.complete());
    const Http::CHttpPage mixed("<p>mixed</p>");
    ASSERT_TRUE(files()->getDirectory("http:")->addNewFile("Index.HTML", &mixed));
    EXPECT_EQ(browse("HTTP://10.0.0.3/Index.HTML"), 3);
    EXPECT_EQ(report.page, "<p>mixed</p>");
    EXPECT_EQ(client()->getServerPort(), 80);
    for (const char* url : { "10.0.0.3", "10.0.0.3/", "web.lab/" }) {
        SCOPED_TRACE(url);
        EXPECT_EQ(browse(url), 3);
        EXPECT_EQ(report.page, Device::CServer::pageText(0).toStdString());
    }
    EXPECT_EQ(browse("10.0.0.3/nothere.html"), 5);

    // Status 10 and 11 come at once, before any packet.
    struct CCase
    {
        const char* url;
        int status;
    };
    for (const CCase& c : { CCase { "http:///page", 10 }, CCase { "web1:", 11 }, CCase { "web1:70000", 11 },
             CCase { "web1:8o", 11 }, CCase { "10.0.0.3:-1/", 11 }, CCase { "10.0.0.3:+80/", 11 },
             CCase { "10.0.0.3:80 /", 11 }, CCase { "10.0.0.3:99999999999999999999/", 11 } }) {
        SCOPED_TRACE(c.url);
        report = CBrowserReport();
        EXPECT_FALSE(client()->browse(c.url, CBrowserCallback(report)));
        EXPECT_EQ(report.status, c.status);
        EXPECT_FALSE(client()->isBusy());
    }
    EXPECT_FALSE(client()->browse("", CBrowserCallback(report)));
    EXPECT_EQ(browse("10.0.0.3:00080"), 3);

    // Another port: nobody listens there, so the server resets the connection.
    EXPECT_EQ(browse("10.0.0.3:8080/a"), 8);
}

// Mutated URLs, user names and passwords: each request is refused at once or ends with one report, and the
// client is free for the next.
TEST_F(HttpRoad, MutatedUrlsEndWithOneReportOrAreRefused)
{
    ASSERT_TRUE(lan.complete());
    const char* const seeds[] = { "HTTP://10.0.0.3/Index.HTML", "web.lab/", "10.0.0.3:80/a/b.html", "http://web.lab:8080",
        "10.0.0.3/../../etc/passwd", "http://user@10.0.0.3/%00%2e%2e" };
    ::Test::CMutator random(::Test::fuzzSeed(61));
    const int rounds = ::Test::fuzzRounds(40);
    for (int round = 0; round < rounds; ++round) {
        const QByteArray seed(seeds[random.draw(sizeof seeds / sizeof seeds[0])]);
        const std::string url = random.draw(4) == 0 ? random.value().toStdString() : random.bytes(seed).toStdString();
        SCOPED_TRACE(url);
        report = CBrowserReport();
        const std::string user = random.draw(3) == 0 ? random.value().toStdString() : std::string();
        if (client()->browse(url, CBrowserCallback(report), random.draw(4) != 0, user, user)) {
            net.time.runUntilDone([this] { return report.reports > 0; }, 200000);
            EXPECT_LE(report.reports, 1);
        }
        client()->cancelRequest();
        net.time.runFor(1000);
        EXPECT_FALSE(client()->isBusy());
    }
    EXPECT_EQ(browse("10.0.0.3"), 3);
}

// A request of the kind no server answers ends with the connect time-out's report once its answer is overdue.
TEST_F(HttpRoad, ARequestNoServerAnswersEndsAsATimeOut)
{
    ASSERT_TRUE(lan.complete());
    report = CBrowserReport();
    ASSERT_TRUE(client()->browse("10.0.0.3", CBrowserCallback(report), false));
    net.time.runFor(Http::CHttpClient::kAnswerTimeout - 1000);
    EXPECT_EQ(report.reports, 0);
    EXPECT_TRUE(client()->isBusy());
    net.time.runFor(10000);
    EXPECT_EQ(report.reports, 1);
    EXPECT_EQ(report.status, Http::CHttpHeader::eRequestTimeout);
    EXPECT_FALSE(client()->isBusy());
    // The client serves the next request as before.
    EXPECT_EQ(browse("10.0.0.3"), 3);
}

TEST_F(HttpRoad, TheIndexFallsBackToIndexAspAndAFileThatIsNoPageIsNotFound)
{
    ASSERT_TRUE(lan.complete());
    File::CDirectory* store = files()->getDirectory("http:");
    ASSERT_TRUE(store->removeFile("index.html"));
    EXPECT_EQ(browse("10.0.0.3"), 5);
    const Http::CHttpPage asp("asp");
    ASSERT_TRUE(store->addNewFile("index.asp", &asp));
    EXPECT_EQ(browse("10.0.0.3"), 3);
    EXPECT_EQ(report.page, "asp");
    const File::CTextFileContent text("plain");
    ASSERT_TRUE(store->addNewFile("notes.txt", &text));
    EXPECT_EQ(browse("10.0.0.3/notes.txt"), 5);
}

TEST_F(HttpRoad, ALoginIsCheckedWheneverOneIsSet)
{
    ASSERT_TRUE(lan.complete());
    server()->setUserName("user1");
    server()->setPassword("secret");
    EXPECT_EQ(browse("10.0.0.3"), 4);
    EXPECT_EQ(browse("10.0.0.3", "user1", "wrong"), 4);
    EXPECT_EQ(browse("10.0.0.3", "user1", "secret"), 3);

    // A password without a user name still guards the pages (it was never checked before).
    server()->setUserName("");
    EXPECT_EQ(browse("10.0.0.3"), 4);
    EXPECT_EQ(browse("10.0.0.3", "", "secret"), 3);
    server()->setPassword("");
    EXPECT_EQ(browse("10.0.0.3"), 3);
}

TEST_F(HttpRoad, ASecondBrowseDropsTheFirstWithoutAReport)
{
    ASSERT_TRUE(lan.complete());
    CBrowserReport first;
    ASSERT_TRUE(client()->browse("web.lab", CBrowserCallback(first)));
    EXPECT_EQ(browse("10.0.0.3"), 3);
    net.time.runFor(5000);
    EXPECT_EQ(first.reports, 0);

    // A request of the second kind reaches the server, which does not answer it.
    report = CBrowserReport();
    ASSERT_TRUE(client()->browse("10.0.0.3", CBrowserCallback(report), false));
    net.time.runFor(5000);
    EXPECT_EQ(report.reports, 0);
    EXPECT_TRUE(client()->cancelRequest());
    EXPECT_FALSE(client()->cancelRequest());
}

TEST_F(HttpRoad, WithTheServiceOffTheConnectionIsRefused)
{
    ASSERT_TRUE(lan.complete());
    server()->setEnabled(false);
    // The closed listener stays in TCP's table until its close timer; afterwards the request is reset.
    net.time.runFor(11000);
    EXPECT_EQ(browse("10.0.0.3"), 8);
    server()->setEnabled(true);
    EXPECT_EQ(browse("10.0.0.3"), 3);
}

namespace {

// How the laptop reaches Switch0: over the air to AP0, or by cable to Hub0; either is cabled to the switch.
enum class EReach { Air, Cable };

struct CExchange
{
    bool ready = false;
    int status = 0;
    // Per DNS message or TCP segment, from the event list of every hop and from the visible one.
    std::vector<std::string> recorded;
    std::vector<std::string> shown;
    // On the laptop's side of the access point (or the hub): the rows that device starts itself, with the
    // steps of each, and its hops into the laptop, with the last step of each dropped one.
    int startedThere = 0;
    std::set<std::string> startSteps;
    int hopsIntoLaptop = 0;
    std::set<std::string> dropSteps;
};

void readLaptopSide(const Traffic::CEventList& events, const QString& middle, CExchange& exchange)
{
    for (const Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame || !frame->getUserTraffic() || !frame->getDevice())
            continue;
        const Device::CDeviceBase* before = frame->getPreviousDevice();
        if (!before && frame->getDevice()->getName() == middle) {
            ++exchange.startedThere;
            std::string steps;
            for (int i = 0; i < frame->getDecisionCount(); ++i)
                steps += (i ? " " : "") + frame->getDecisionAt(i)->getText().toStdString();
            exchange.startSteps.insert(steps);
        }
        if (before && before->getName() == middle && frame->getDevice()->getName() == QLatin1String("Laptop")) {
            ++exchange.hopsIntoLaptop;
            if (frame->isDropped() && frame->getDecisionCount() > 0)
                exchange.dropSteps.insert(
                    frame->getDecisionAt(frame->getDecisionCount() - 1)->getText().toStdString());
        }
    }
}

const char* trafficName(int type)
{
    switch (type) {
    case Traffic::eTcpTraffic:
        return "TCP";
    case Traffic::eHttpTraffic:
        return "HTTP";
    case Traffic::eDnsTraffic:
        return "DNS";
    default:
        return nullptr;
    }
}

// The DNS messages and TCP segments of the events, in the order they were first sent, each as
// "<traffic> [<flags>]: <from>><to> ..." with its hops in list order; "(dropped)" marks a hop whose device
// dropped the packet.
std::vector<std::string> segmentHops(const Traffic::CEventList& events)
{
    std::vector<std::pair<std::string, std::string>> segments; // what tells it apart, its row
    for (const Traffic::CEvent* event : events) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        const Traffic::CUserTraffic* traffic = frame ? frame->getUserTraffic() : nullptr;
        const char* name = traffic ? trafficName(traffic->getType()) : nullptr;
        if (!name || !frame->getPreviousDevice())
            continue;
        const Ip::CIpHeader* packet = nullptr;
        const Tcp::CTcpHeader* segment = nullptr;
        for (const auto* header = dynamic_cast<const Traffic::CHeader*>(Traffic::CPacketFilter::getFramePdu(event));
             header; header = dynamic_cast<const Traffic::CHeader*>(header->getPayload())) {
            packet = packet ? packet : dynamic_cast<const Ip::CIpHeader*>(header);
            segment = segment ? segment : dynamic_cast<const Tcp::CTcpHeader*>(header);
        }
        if (!packet)
            continue;
        std::string key = std::string(name) + " " + packet->getSourceAddress().toString() + ">"
            + packet->getDestinationAddress().toString();
        std::string label = name;
        if (segment) {
            key += " " + std::to_string(segment->getFlags()) + " " + std::to_string(segment->getSequenceNumber())
                + " " + std::to_string(segment->getAcknowledgementNumber());
            label += " " + segment->getFlagText().toStdString();
        }
        auto found = std::find_if(
            segments.begin(), segments.end(), [&key](const auto& known) { return known.first == key; });
        if (found == segments.end())
            found = segments.insert(segments.end(), { key, label + ":" });
        found->second += " " + frame->getPreviousDevice()->getName().toStdString() + ">"
            + frame->getDevice()->getName().toStdString() + (frame->isDropped() ? "(dropped)" : "");
    }
    std::vector<std::string> rows;
    for (const auto& segment : segments)
        rows.push_back(segment.second);
    return rows;
}

// The service LAN with a laptop at 10.0.0.4/24 (name server 10.0.0.3) on Switch0's fourth port; its
// browser asks for web.lab in simulation mode under the standard filters, stepped with Capture / Forward.
CExchange browseWebLabFromLaptop(EReach reach)
{
    CExchange exchange;
    CWiredNetwork net;
    ::Test::CServiceLan lan { net };
    auto* laptop = net.add<Device::CPc>(Device::ePc, "PC-CX", "Laptop");
    if (!lan.complete() || !laptop)
        return exchange;
    if (reach == EReach::Air) {
        auto* ap = net.add<Device::CAccessPoint>(Device::eAccessPoint, "AccessPoint-CX", "AP0");
        Port::CPort* wired = ap ? ap->getPortAt(0) : nullptr;
        if (!wired || !wired->isEthernet() || !net.cable(wired, ::Test::switchPortAt(lan.sw, 3)))
            return exchange;
        laptop->setPower(false);
        Port::CModule* root = laptop->getModuleTree();
        root->removeModule(0);
        if (!root->insertModule(Port::createModule(Port::eCxHostModule, "CX-HOST-QB-1W"), 0))
            return exchange;
        ap->setPosition(CPoint3D(0.0, 0.0, 0.0));
        laptop->setPosition(CPoint3D(10.0, 0.0, 0.0));
        auto* client = dynamic_cast<Wireless::CWirelessClientProcess*>(laptop->getWirelessClient());
        if (!client || !client->getCurrentProfile())
            return exchange;
        // The default profile finds the access point's default network; the address is fixed.
        Wireless::CProfile fixed(*client->getCurrentProfile());
        fixed.dhcpEnabled = false;
        fixed.ipAddress = CIpAddress(std::string("10.0.0.4"));
        fixed.subnetMask = CIpAddress(std::string("255.255.255.0"));
        fixed.dnsServer = CIpAddress(std::string("10.0.0.3"));
        if (!client->setCurrentProfile(&fixed))
            return exchange;
        laptop->setPower(true);
        if (!net.time.runUntilDone([client] { return client->isAssociated(); }, 5000))
            return exchange;
    } else {
        auto* hub = net.add<Device::CHub>(Device::eHub, "Hub-CX", "Hub0");
        auto* dns = dynamic_cast<Device::CDnsClientService*>(laptop->getDnsClient());
        if (!hub || !dns || !net.cable(hub->getPort("Port 0"), ::Test::switchPortAt(lan.sw, 3), true)
            || !net.cable(hub, "Port 1", laptop, "FastEthernet")
            || !CWiredNetwork::setAddress(laptop, "FastEthernet", "10.0.0.4", "255.255.255.0"))
            return exchange;
        dns->setServerAddress(CIpAddress(std::string("10.0.0.3")));
    }
    // Past the spanning-tree delay of the new switch port.
    net.time.runFor(31000);
    auto* browser = dynamic_cast<Http::CHttpClient*>(laptop->getHttpClient());
    if (!browser)
        return exchange;

    Traffic::CFilterList filters;
    Traffic::appendStandardFilters(filters);
    net.simulation.setEventFilter(&filters);
    net.simulation.setSimulationMode(true);
    CBrowserReport report;
    browser->browse("web.lab", CBrowserCallback(report));
    // The connection has closed well within a simulated second.
    for (int step = 0; step < 400 && (report.reports == 0 || net.simulation.getSimulationTime() < 1000); ++step)
        net.simulation.captureForward();
    exchange.status = report.status;
    exchange.recorded = segmentHops(net.simulation.getAllEvents());
    exchange.shown = segmentHops(net.simulation.getVisibleEvents());
    readLaptopSide(net.simulation.getAllEvents(), reach == EReach::Air ? QStringLiteral("AP0") : QStringLiteral("Hub0"),
        exchange);
    net.simulation.setSimulationMode(false);
    net.simulation.setEventFilter(nullptr);
    exchange.ready = true;
    return exchange;
}

} // namespace

// The access point repeats a station's frame back onto the air, where the station drops it: that hop aside,
// the air carries every segment as a cable does. The TCP filter does not look under the 802.11 header, so the
// visible list hides the TCP segments on the air and keeps the HTTP and DNS ones.
TEST(HttpOverTheAir, EverySegmentCrossesTheAirBothWaysInTheEventListAsOverACable)
{
    struct CSegment
    {
        const char* recorded;
        const char* shown;
    };
    const CSegment air[] = {
        { "DNS: Laptop>AP0 AP0>Switch0 AP0>Laptop(dropped) Switch0>Server0",
            "DNS: Laptop>AP0 AP0>Switch0 AP0>Laptop(dropped) Switch0>Server0" },
        { "DNS: Server0>Switch0 Switch0>AP0 AP0>Laptop", "DNS: Server0>Switch0 Switch0>AP0 AP0>Laptop" },
        { "TCP SYN: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)",
            "TCP SYN: AP0>Switch0 Switch0>Server0" },
        { "TCP SYN+ACK: Server0>Switch0 Switch0>AP0 AP0>Laptop", "TCP SYN+ACK: Server0>Switch0 Switch0>AP0" },
        { "TCP ACK: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)",
            "TCP ACK: AP0>Switch0 Switch0>Server0" },
        { "HTTP PUSH+ACK: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)",
            "HTTP PUSH+ACK: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)" },
        { "TCP ACK: Server0>Switch0 Switch0>AP0 AP0>Laptop", "TCP ACK: Server0>Switch0 Switch0>AP0" },
        { "HTTP PUSH+ACK: Server0>Switch0 Switch0>AP0 AP0>Laptop",
            "HTTP PUSH+ACK: Server0>Switch0 Switch0>AP0 AP0>Laptop" },
        { "TCP ACK: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)",
            "TCP ACK: AP0>Switch0 Switch0>Server0" },
        { "TCP FIN+ACK: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)",
            "TCP FIN+ACK: AP0>Switch0 Switch0>Server0" },
        { "TCP ACK: Server0>Switch0 Switch0>AP0 AP0>Laptop", "TCP ACK: Server0>Switch0 Switch0>AP0" },
        { "TCP FIN+ACK: Server0>Switch0 Switch0>AP0 AP0>Laptop", "TCP FIN+ACK: Server0>Switch0 Switch0>AP0" },
        { "TCP ACK: Laptop>AP0 AP0>Switch0 Switch0>Server0 AP0>Laptop(dropped)",
            "TCP ACK: AP0>Switch0 Switch0>Server0" },
    };
    std::vector<std::string> recorded, shown, cabled;
    for (const CSegment& segment : air) {
        recorded.emplace_back(segment.recorded);
        shown.emplace_back(segment.shown);
        // Over the cable: the hub in the access point's place, and nothing comes back to the sender.
        QString wired = QString::fromLatin1(segment.recorded).remove(" AP0>Laptop(dropped)");
        cabled.push_back(wired.replace("AP0", "Hub0").toStdString());
    }

    const CExchange overTheAir = browseWebLabFromLaptop(EReach::Air);
    ASSERT_TRUE(overTheAir.ready);
    EXPECT_EQ(overTheAir.status, 3);
    EXPECT_EQ(overTheAir.recorded, recorded);
    EXPECT_EQ(overTheAir.shown, shown);

    const CExchange overACable = browseWebLabFromLaptop(EReach::Cable);
    ASSERT_TRUE(overACable.ready);
    EXPECT_EQ(overACable.status, 3);
    EXPECT_EQ(overACable.recorded, cabled);
    EXPECT_EQ(overACable.shown, cabled);
}

// The access point keeps each frame for the air and sends it when the air is free: every frame it puts on the
// air is a row of its own that it starts itself, with the buffer's step, and each reaches the laptop. The
// laptop's own frames come back and, addressed to others, are dropped for their MAC address. Over the hub's
// cable nothing is kept and nothing comes back. The simulation page quotes both steps.
TEST(HttpOverTheAir, EveryFrameTheAccessPointPutsOnTheAirStartsARowAndTheLaptopDropsItsOwnComingBack)
{
    const std::string sent = Catalogue::Wireless::CCsmaCaProcess_send_frame.getText()->toStdString();
    const std::string notMine = Catalogue::Ethernet::CEthernetEncapProcess_mac_not_match.getText()->toStdString();
    const std::string ownArp = Catalogue::Arp::CArpProcess_drop.getText()->toStdString();

    const CExchange air = browseWebLabFromLaptop(EReach::Air);
    ASSERT_TRUE(air.ready);
    EXPECT_GT(air.startedThere, 0);
    EXPECT_EQ(air.startedThere, air.hopsIntoLaptop) << "one row started at AP0 for each frame it puts on the air";
    EXPECT_EQ(air.startSteps, (std::set<std::string> { sent + " Port 1 sends out the frame." }));
    EXPECT_EQ(air.dropSteps, (std::set<std::string> { notMine, ownArp }));

    const CExchange cable = browseWebLabFromLaptop(EReach::Cable);
    ASSERT_TRUE(cable.ready);
    EXPECT_EQ(cable.startedThere, 0) << "the hub keeps nothing";
    EXPECT_EQ(cable.dropSteps.count(notMine), 0u) << "nothing of the laptop's own comes back";

    QFile file(QStringLiteral(CX_HELP_DIR "/simulation.htm"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    for (const std::string& step : { sent, notMine, ownArp })
        EXPECT_TRUE(page.contains(QStringLiteral("\"%1\"").arg(QString::fromStdString(step)))) << step;
    EXPECT_TRUE(page.contains(QStringLiteral(
        "The TCP, UDP and RIP filters find their protocol inside frames on a cable or a serial link, not inside frames "
        "on the air.")));
}

TEST(HttpMessages, SizesCountTheFieldsAndThePage)
{
    EXPECT_EQ(Http::CHttpRequest(1, "a", "u", "pw").getSize(), 5);
    Http::CHttpResponse found(3);
    found.setPayload(new Http::CHttpPage(std::string(100, 'x')));
    EXPECT_EQ(found.getSize(), 101);
    EXPECT_EQ(Http::CHttpResponse(5).getSize(), 1);
}

TEST(HttpServerFile, TheElementReadsBackAndEmptyValuesKeepTheLogin)
{
    Http::CHttpServer server;
    server.setUserName("admin");
    server.setPassword("pw");
    QDomDocument doc;
    const QDomElement saved = server.serialize(doc);
    EXPECT_EQ(saved.firstChildElement("USERNAME").text(), "admin");

    Http::CHttpServer other;
    QString error;
    ASSERT_TRUE(other.deserialize(saved, &error)) << error.toStdString();
    EXPECT_EQ(other.getUserName(), "admin");
    EXPECT_EQ(other.getPassword(), "pw");

    QDomDocument empty;
    ASSERT_TRUE(empty.setContent(QStringLiteral(
        "<HTTP_SERVER><ENABLED>0</ENABLED><USERNAME></USERNAME><PASSWORD></PASSWORD></HTTP_SERVER>")));
    ASSERT_TRUE(other.deserialize(empty.documentElement(), &error));
    EXPECT_FALSE(other.isEnabled());
    EXPECT_EQ(other.getUserName(), "admin");
    EXPECT_EQ(other.getPassword(), "pw");

    QString deep = QStringLiteral("<HTTP_SERVER><ENABLED>1</ENABLED><USERNAME>");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("<X>");
    for (int i = 0; i < 80; ++i)
        deep += QStringLiteral("</X>");
    deep += QStringLiteral("</USERNAME></HTTP_SERVER>");
    for (const QString& bad : { QStringLiteral("<HTTP_SERVER><ENABLED>on</ENABLED></HTTP_SERVER>"),
             QStringLiteral("<HTTP_SERVER><ENABLED>-1</ENABLED><USERNAME>x</USERNAME></HTTP_SERVER>"),
             QStringLiteral("<HTTP_SERVER><ENABLED>4294967296</ENABLED></HTTP_SERVER>"),
             QStringLiteral("<DNS_SERVER/>"), deep }) {
        SCOPED_TRACE(bad.left(60).toStdString());
        QDomDocument broken;
        ASSERT_TRUE(broken.setContent(bad));
        error.clear();
        bool read = true;
        EXPECT_NO_THROW(read = other.deserialize(broken.documentElement(), &error));
        EXPECT_FALSE(read);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(other.isEnabled());
        EXPECT_EQ(other.getUserName(), "admin");
    }

    // Text nested in another element is not the login; a password with control characters reads back whole.
    QDomDocument nested;
    ASSERT_TRUE(nested.setContent(QStringLiteral(
        "<HTTP_SERVER><ENABLED>1</ENABLED><USERNAME><X>mallory</X></USERNAME><PASSWORD/></HTTP_SERVER>")));
    ASSERT_TRUE(other.deserialize(nested.documentElement(), &error));
    EXPECT_EQ(other.getUserName(), "admin");
    other.setPassword(QStringLiteral("p\x01w\x1b"));
    QDomDocument out;
    out.appendChild(other.serialize(out));
    QDomDocument back;
    ASSERT_TRUE(back.setContent(out.toString()));
    Http::CHttpServer third;
    ASSERT_TRUE(third.deserialize(back.documentElement(), &error)) << error.toStdString();
    EXPECT_EQ(third.getPassword(), QStringLiteral("p\x01w\x1b"));
}

} // namespace HttpRoadCases
