#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/devices/TerminalLine.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "tests/support/SteppedRuns.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace DhcpNetworkCases {

namespace {

using Dhcp::CDhcpClientProcess;
using Dhcp::CDhcpServerProcess;
using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// A line that keeps what it is given, each complete line with the clock, and whether it was made busy.
class CRecordingLine : public CommandSet::CTerminalLine
{
public:
    // The clock is kept by reference and read at every println, so it has to outlive the line.
    explicit CRecordingLine(::Test::CSimTime& time)
        : CTerminalLine(EKind::eConsole, 0)
        , m_time(time)
    {
    }
    void reset() override { }
    // Held back until println completes the line, so that text printed in pieces gets one time
    // stamp.
    void print(const std::string& text) override { m_pending += text; }
    void println(const std::string& text) override
    {
        // The form is the time, a space, then the text. Tests cut at the first space to get the
        // text and read the number before it as milliseconds.
        lines.push_back(std::to_string(m_time.now()) + " " + m_pending + text);
        m_pending.clear();
    }
    void flushOutput(int) override { }
    std::string getCurrentModeName() const override { return "user"; }
    // The busy flag goes up when the client takes the terminal and down when the prompt comes
    // back, which tells a test whether a command is still running.
    void setBusyKeyListener() override { busy = true; }
    void showPrompt() override { busy = false; }
    Activity::CTreeNode* compare() override { return nullptr; }
    void compareWith(Activity::CTreeNode*, Activity::CComparable*) override { }
    void populate(Activity::CTreeNode*) override { }

    std::vector<std::string> lines;
    bool busy = false;

private:
    ::Test::CSimTime& m_time;
    std::string m_pending;
};

// Null if the process is of another class. build asserts the result for all three PCs, so the
// fixture's cases use it unchecked.
CDhcpClientProcess* client(Device::CPc* pc)
{
    return dynamic_cast<CDhcpClientProcess*>(pc->getDhcpClient());
}

// The default name suits PCs, while routers need the full one, such as FastEthernet0/0.
Port::CHostPort* hostPort(Device::CDevice* device, const char* name = "FastEthernet")
{
    return dynamic_cast<Port::CHostPort*>(device->getPort(name));
}

// Switch0 joins R1's Fa0/0 192.168.1.1/24, the server 192.168.1.2/24 and PC0; Switch1 joins R1's Fa1/0
// 10.0.0.1/24, PC1 and PC2. R1's pool for 10.0.0.0/24 leaves only 10.0.0.11 free.
struct CDhcpLan
{
    explicit CDhcpLan(CWiredNetwork& network)
        : net(network)
    {
    }

    // Builds and cables everything and runs out the spanning-tree delay.
    void build()
    {
        // A failing ASSERT leaves only this function. A caller outside a fixture has to ask
        // HasFatalFailure before it goes on.
        ASSERT_TRUE(r1 && sw0 && sw1 && server && pc0 && pc1 && pc2);
        ASSERT_TRUE(net.settle(sw0) && net.settle(sw1) && net.settle(r1));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet0/0", "192.168.1.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet1/0", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(server, "FastEthernet", "192.168.1.2", "255.255.255.0"));
        r1->getPort("FastEthernet0/0")->setPower(true);
        r1->getPort("FastEthernet1/0")->setPower(true);

        auto* serverDhcp = dynamic_cast<CDhcpServerProcess*>(server->getDhcpServer());
        ASSERT_NE(serverDhcp, nullptr);
        Dhcp::CDhcpPool* serverPool = serverDhcp->findPool("serverPool");
        ASSERT_NE(serverPool, nullptr);
        serverPool->setDefaultRouter(ip("192.168.1.1"));
        serverPool->setDnsServer(ip("192.168.1.2"));

        // As "ip dhcp pool", "network", "default-router", "dns-server" and "ip dhcp excluded-address" set it.
        auto* routerDhcp = dynamic_cast<CDhcpServerProcess*>(r1->getDhcpServerProcess());
        ASSERT_NE(routerDhcp, nullptr);
        Dhcp::CDhcpPool* pool = routerDhcp->createPool("LAN");
        pool->setNetwork(ip("10.0.0.0"));
        pool->setMask(ip("255.255.255.0"));
        // The cursor starts on the network address itself, so the first candidate is 10.0.0.1.
        pool->setNextIp(ip("10.0.0.0"));
        pool->setDefaultRouter(ip("10.0.0.1"));
        pool->setDnsServer(ip("192.168.1.2"));
        routerDhcp->addExcludedRange(ip("10.0.0.1"), ip("10.0.0.10"));
        routerDhcp->addExcludedRange(ip("10.0.0.12"), ip("10.0.0.254"));

        ASSERT_TRUE(net.cable(r1->getPort("FastEthernet0/0"), ::Test::switchPortAt(sw0, 0)));
        ASSERT_TRUE(net.cable(server->getPort("FastEthernet"), ::Test::switchPortAt(sw0, 1)));
        ASSERT_TRUE(net.cable(pc0->getPort("FastEthernet"), ::Test::switchPortAt(sw0, 2)));
        ASSERT_TRUE(net.cable(r1->getPort("FastEthernet1/0"), ::Test::switchPortAt(sw1, 0)));
        // PC1 has to be on port 1 of Switch1, because the cases that take its link down switch
        // that port off by number.
        ASSERT_TRUE(net.cable(pc1->getPort("FastEthernet"), ::Test::switchPortAt(sw1, 1)));
        ASSERT_TRUE(net.cable(pc2->getPort("FastEthernet"), ::Test::switchPortAt(sw1, 2)));
        // The spanning-tree delay.
        net.time.runFor(35000);
        for (Device::CPc* pc : { pc0, pc1, pc2 })
            ASSERT_NE(client(pc), nullptr);
    }

    // Declared before the device pointers, since their initializers use it.
    CWiredNetwork& net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CSwitch* sw0 = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    Device::CSwitch* sw1 = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch1");
    Device::CServer* server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CPc* pc2 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC2");
};

// Member order matters: lan needs net, and the pointers copy from lan. build runs in SetUp, where
// a fatal failure keeps the test body from running.
class DhcpNetwork : public ::testing::Test
{
protected:
    CWiredNetwork net;
    CDhcpLan lan { net };
    Device::CRouter* r1 = lan.r1;
    Device::CSwitch* sw0 = lan.sw0;
    Device::CSwitch* sw1 = lan.sw1;
    Device::CServer* server = lan.server;
    Device::CPc* pc0 = lan.pc0;
    Device::CPc* pc1 = lan.pc1;
    Device::CPc* pc2 = lan.pc2;

    void SetUp() override { lan.build(); }
};

TEST_F(DhcpNetwork, RenewTakesAddressesFromTheServerAndTheRouter)
{
    CRecordingLine line(net.time);
    const std::string start = std::to_string(net.time.now());
    client(pc0)->startOnPort(pc0->getPort("FastEthernet"), &line);
    // The line is busy as soon as the request starts, before the clock has moved.
    EXPECT_TRUE(line.busy);
    net.time.runFor(3000);
    EXPECT_FALSE(line.busy);
    ASSERT_EQ(line.lines.size(), 6u);
    EXPECT_EQ(line.lines[1].substr(line.lines[1].find(' ') + 1), "IP Address......................: 192.168.1.3");
    EXPECT_EQ(line.lines[2].substr(line.lines[2].find(' ') + 1), "Subnet Mask.....................: 255.255.255.0");
    EXPECT_EQ(line.lines[3].substr(line.lines[3].find(' ') + 1), "Default Gateway.................: 192.168.1.1");
    EXPECT_EQ(line.lines[4].substr(line.lines[4].find(' ') + 1), "DNS Server......................: 192.168.1.2");
    EXPECT_EQ(hostPort(pc0)->getIpAddress(), ip("192.168.1.3"));
    EXPECT_EQ(pc0->getDefaultGateway(), ip("192.168.1.1"));
    EXPECT_TRUE(hostPort(pc0)->isDhcpEnabled());

    // A null line is allowed: the client then works without a terminal.
    client(pc1)->startOnPort(pc1->getPort("FastEthernet"), nullptr);
    net.time.runFor(3000);
    EXPECT_EQ(hostPort(pc1)->getIpAddress(), ip("10.0.0.11"));
    EXPECT_EQ(pc1->getDefaultGateway(), ip("10.0.0.1"));

    // Nothing is left for PC2: the router drops its Discover, the line hears of it 5 s later, and the next
    // Discover follows 55 s after that.
    CRecordingLine failed(net.time);
    // Noted before the start, so that the failure and the retry can be measured from the Discover.
    const std::uint64_t discover = net.time.now();
    client(pc2)->startOnPort(pc2->getPort("FastEthernet"), &failed);
    // Just past the 5 s at which the failure is reported, leaving 100 ms for the 20 ms of slack
    // allowed below.
    net.time.runFor(5100);
    // A failure prints two lines, the message and one more, and the count after the retry builds
    // on that.
    ASSERT_EQ(failed.lines.size(), 2u);
    const std::uint64_t failedAt = std::stoull(failed.lines[0]);
    EXPECT_GE(failedAt, discover + 5000);
    EXPECT_LE(failedAt, discover + 5020);
    EXPECT_EQ(failed.lines[0].substr(failed.lines[0].find(' ') + 1), "DHCP request failed. ");
    EXPECT_FALSE(hostPort(pc2)->getIpAddress().isValid());
    Dhcp::CDhcpPortData* data = client(pc2)->getPortData(pc2->getPort("FastEthernet"));
    ASSERT_NE(data, nullptr);
    // The timer gives the time left, so the current time is added to get a point on the clock that
    // can be compared with failedAt.
    const std::uint64_t retryAt = net.time.now() + data->timer.getRemainingTime();
    EXPECT_GE(retryAt, failedAt + 55000);
    EXPECT_LE(retryAt, failedAt + 55020);
    // The retry fails again on the same line.
    net.time.runFor(61000);
    // The second Discover goes out about 60 s after the first and fails 5 s later, at about 65 s.
    // The clock now stands at about 66 s, so exactly two failures of two lines each were printed.
    EXPECT_EQ(failed.lines.size(), 4u);
}

TEST_F(DhcpNetwork, ReleaseGivesTheAddressBackAndACableFlapKeepsTheGateway)
{
    client(pc1)->startOnPort(pc1->getPort("FastEthernet"), nullptr);
    net.time.runFor(3000);
    ASSERT_EQ(hostPort(pc1)->getIpAddress(), ip("10.0.0.11"));

    // The line protocol goes down and comes back: the address stays and so does the learned gateway.
    Port::CPort* switchSide = ::Test::switchPortAt(sw1, 1);
    // The far end of the cable is switched off, not the PC's own port, so the client only sees its
    // line protocol go down.
    switchSide->setPower(false);
    net.time.runFor(1000);
    // The gateway is withdrawn while the line is down, but the address is not.
    EXPECT_FALSE(pc1->getDefaultGateway().isValid());
    EXPECT_EQ(hostPort(pc1)->getIpAddress(), ip("10.0.0.11"));
    switchSide->setPower(true);
    net.time.runFor(1000);
    EXPECT_EQ(hostPort(pc1)->getIpAddress(), ip("10.0.0.11"));
    // Only 1 s has passed since the port came back and it does not forward yet, so the gateway was
    // remembered by the client and not learned from a new exchange.
    EXPECT_EQ(pc1->getDefaultGateway(), ip("10.0.0.1"));
    // The switch port needs 30 s before it forwards again. Without the wait the Release below
    // would not reach the router.
    net.time.runFor(35000);

    // The Release frees 10.0.0.11 for PC2.
    client(pc1)->stopOnPort(pc1->getPort("FastEthernet"));
    // The PC drops its address at once, without waiting for the clock.
    EXPECT_FALSE(hostPort(pc1)->getIpAddress().isValid());
    EXPECT_FALSE(hostPort(pc1)->isDhcpEnabled());
    // Gives the Release time to reach R1. If PC2 asked first, the pool would still be empty.
    net.time.runFor(1000);
    client(pc2)->startOnPort(pc2->getPort("FastEthernet"), nullptr);
    net.time.runFor(3000);
    EXPECT_EQ(hostPort(pc2)->getIpAddress(), ip("10.0.0.11"));
}

// PC1 takes the only free address and PC2's requests fail and are retried; PC1's switch port goes down and
// back, PC1 gives the address back once the port forwards again and PC2's next retry takes it. Every way of driving the clock reaches the
// same addresses, gateways, retry timers and tables.
TEST(DhcpChange, AFailedRequestItsRetryAndAReleaseReachTheSameStateWhateverTheStep)
{
    // Adds to the general network state one line per PC with its address, its gateway and the time
    // left on its retry timer. A client without data for the port shows "-".
    const auto state = [](CDhcpLan& lan) {
        std::string text = ::Test::networkState(lan.net);
        for (Device::CPc* pc : { lan.pc0, lan.pc1, lan.pc2 }) {
            Port::CPort* port = pc->getPort("FastEthernet");
            const Dhcp::CDhcpPortData* data = client(pc)->getPortData(port);
            text += pc->getName().toStdString() + " " + hostPort(pc)->getIpAddress().toString() + " gateway "
                + pc->getDefaultGateway().toString() + " retry "
                + (data ? std::to_string(data->timer.getRemainingTime()) : std::string("-")) + "\n";
        }
        return text;
    };
    // Each run gets a new network and a function that moves the clock to a given time. Scenario
    // code must use only that function to advance, or the ways of driving the clock would no
    // longer be comparable.
    const auto scenario = [&state](CWiredNetwork& net, const std::function<void(std::uint64_t)>& to) {
        CDhcpLan lan(net);
        lan.build();
        // build may have stopped halfway without stopping this lambda, and going on would use
        // devices that were not set up.
        if (::testing::Test::HasFatalFailure())
            return std::string("the network was not built");
        // Building uses up simulated time, so the steps are counted from here.
        const std::uint64_t start = net.time.now();
        client(lan.pc1)->startOnPort(lan.pc1->getPort("FastEthernet"), nullptr);
        to(start + 3000);
        client(lan.pc2)->startOnPort(lan.pc2->getPort("FastEthernet"), nullptr);
        // PC2 asked at 3 s and failed at about 8 s, so the state taken now contains a running
        // retry timer.
        to(start + 20000);
        std::string text = state(lan);
        ::Test::switchPortAt(lan.sw1, 1)->setPower(false);
        to(start + 25000);
        ::Test::switchPortAt(lan.sw1, 1)->setPower(true);
        to(start + 40000);
        // Appended to the earlier text, so a difference at an intermediate point shows even if the
        // runs agree at the end.
        text += state(lan);
        // Once the switch port forwards again, 30 s after it came back.
        to(start + 70000);
        client(lan.pc1)->stopOnPort(lan.pc1->getPort("FastEthernet"));
        // PC2's Discovers follow about 60 s apart, at 3, 63 and 123 s. At 63 s PC1 still holds the
        // address, it is released at 70 s, and the Discover at 123 s gets it, well before 190 s.
        to(start + 190000);
        return text + state(lan);
    };
    const std::vector<::Test::CDrivenState> runs = ::Test::runEveryWay(scenario);
    // Empty text means that every way of driving the clock gave the same three states.
    EXPECT_EQ(::Test::differencesBetweenDrives(runs), "");
    // Equal runs could still all be wrong, so one of them is checked for the expected lease. PC2
    // can have it only in the last of the three states.
    EXPECT_NE(runs.front().state.find("PC2 10.0.0.11 gateway 10.0.0.1"), std::string::npos) << runs.front().state;
}

TEST_F(DhcpNetwork, ClientElementNamesItsPortsAndRefusesUnknownOnes)
{
    CDhcpClientProcess* dhcp = client(pc0);
    // The clock is not run: starting on the port is enough for the element to contain it.
    dhcp->startOnPort(pc0->getPort("FastEthernet"), nullptr);
    QDomDocument doc;
    const QDomElement element = dhcp->serialize(doc);
    EXPECT_EQ(element.tagName(), QStringLiteral("DHCP_CLIENT"));
    // The three steps go down through the map and its entry to the port, which is stored by name.
    EXPECT_EQ(element.firstChildElement().firstChildElement().firstChildElement().text(),
        QStringLiteral("FastEthernet"));

    CDhcpClientProcess* other = client(pc1);
    // The name is looked up on the device that reads the element, so what PC0 wrote also fits
    // PC1's port.
    EXPECT_TRUE(other->deserialize(element, nullptr));
    EXPECT_TRUE(other->isEnabledOnPort(pc1->getPort("FastEthernet")));

    QDomDocument bad;
    ASSERT_TRUE(bad.setContent(QStringLiteral("<DHCP_CLIENT><PORT_DATA_MAP><PORT_DATA_ENTRY><PORT>Gig9/9</PORT>"
                                              "</PORT_DATA_ENTRY></PORT_DATA_MAP></DHCP_CLIENT>")));
    QString error;
    EXPECT_FALSE(client(pc2)->deserialize(bad.documentElement(), &error));
    EXPECT_FALSE(error.isEmpty());
    // The refused element leaves no port entry behind.
    EXPECT_EQ(client(pc2)->getPortCount(), 0);
}

} // namespace

namespace {

// The distance-254 default route via the learned gateway, as "[distance] via next hop [shown]", or "none".
std::string defaultRoute(Device::CRouter* router)
{
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    // A router without a routing process falls straight through to "none".
    for (int i = 0; routing && i < routing->getStaticRouteCount(); ++i) {
        const Routing::CStaticRoute* route = routing->getStaticRouteAt(i);
        // The null network marks a default route, and the first one found is reported.
        if (route->getNetwork() == CIpAddress::nullAddress())
            return "[" + std::to_string(route->getAdminDistance()) + "] via " + route->getNextHop().toString()
                + (route->isInRunningConfig() ? " shown" : "");
    }
    return "none";
}

TEST(DhcpRouterClient, LearnsADefaultRouteThatOutlivesACableFlap)
{
    CWiredNetwork net;
    auto* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    auto* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    ASSERT_TRUE(r1 && r2 && net.settle(r1) && net.settle(r2));
    ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
    r1->getPort("FastEthernet0/0")->setPower(true);
    r2->getPort("FastEthernet0/0")->setPower(true);
    auto* server = dynamic_cast<CDhcpServerProcess*>(r1->getDhcpServerProcess());
    ASSERT_NE(server, nullptr);
    Dhcp::CDhcpPool* pool = server->createPool("LAN");
    pool->setNetwork(ip("10.0.0.0"));
    pool->setMask(ip("255.255.255.0"));
    pool->setNextIp(ip("10.0.0.0"));
    pool->setDefaultRouter(ip("10.0.0.1"));
    ASSERT_TRUE(net.cable(r1, "FastEthernet0/0", r2, "FastEthernet0/0", true));
    // One second is enough here, because the routers are cabled directly and no switch port has to
    // start forwarding.
    net.time.runFor(1000);

    // As "ip address dhcp" on R2's Fa0/0 does.
    auto* dhcp = dynamic_cast<CDhcpClientProcess*>(r2->getDhcpClientProcess());
    ASSERT_NE(dhcp, nullptr);
    dhcp->startOnPort(r2->getPort("FastEthernet0/0"), nullptr);
    net.time.runFor(3000);
    EXPECT_EQ(hostPort(r2, "FastEthernet0/0")->getIpAddress(), ip("10.0.0.2"));
    // The text has no " shown" at its end, so the check also covers that the learned route is kept
    // out of the running configuration.
    EXPECT_EQ(defaultRoute(r2), "[254] via 10.0.0.1");

    // The far end goes down and comes back: the route goes with the line protocol and comes back with it,
    // with no new Discover (the address stayed).
    Port::CPort* far = r1->getPort("FastEthernet0/0");
    // R1's end is switched off, so R2 loses the line protocol while its own port stays on.
    far->setPower(false);
    net.time.runFor(1000);
    EXPECT_EQ(defaultRoute(r2), "none");
    EXPECT_EQ(hostPort(r2, "FastEthernet0/0")->getIpAddress(), ip("10.0.0.2"));
    far->setPower(true);
    net.time.runFor(1000);
    EXPECT_EQ(defaultRoute(r2), "[254] via 10.0.0.1");
    // With no timer pending, the client is neither retrying nor waiting: the route came back from
    // what it had kept.
    EXPECT_FALSE(dhcp->getPortData(r2->getPort("FastEthernet0/0"))->timer.isPending());

    // Switching DHCP off gives the lease back and takes the route away.
    dhcp->releasePort(r2->getPort("FastEthernet0/0"));
    // The route and the address go at once, before the clock moves.
    EXPECT_EQ(defaultRoute(r2), "none");
    EXPECT_FALSE(hostPort(r2, "FastEthernet0/0")->getIpAddress().isValid());
    net.time.runFor(1000);
    // R1 forgets the binding only when the Release has crossed the link, hence the second of
    // running time before the check.
    EXPECT_EQ(pool->getBindingCount(), 0);
}

} // namespace

} // namespace DhcpNetworkCases
