/*
 * Sends pings from one PC through a router to check forwarding, unreachable answers and recursive
 * static routes with the real protocol engines. An echo climbs the receiving port's stack to the
 * routing process, which picks a route and sends it down through the dispatcher and the ARP
 * look-up of the outgoing port. The ping job reports through plain callbacks that write
 * time-stamped lines into a recorder, and the tests read those lines and the router's ARP table.
 * SetUp wires PC0 to port 0 and PC1 to port 1 and lets simulated time run before a ping starts.
 */
#include "engine/core/Param.h"
#include "engine/devices/TerminalLineDevice.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/PortType.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/ArpLookUp.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/ip/PingProcess.h"
#include "engine/protocols/routing/PortDispatcher.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/engine/protocols/ip/IpTestNet.h"
#include "tests/support/TestLineDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RouterPingCases {

namespace {

using IpTest::CHost;
using IpTest::CNet;
using Ping = CPingProcess<Device::CDevice>;

// A router built as the router device stacks its engines: per Fast Ethernet interface CSMA/CD, the
// Ethernet encapsulation and an ARP look-up mapped in the port dispatcher; above the dispatcher the
// routing process with ICMP as protocol 1; one ARP process answering by proxy through the routing table.
class CRouterDevice : public Device::CTerminalLineDevice
{
public:
    CRouterDevice(const QString& name, int portCount)
        : CTerminalLineDevice(name)
    {
        // The engines shared by the ports come first, because the loop below hands pointers to the
        // dispatcher and the ARP process to the per-port engines.
        routing = std::make_unique<Routing::CRoutingProcess>(this);
        dispatcher = std::make_unique<Routing::CPortDispatcher>(this);
        routing->addLowerProcess(dispatcher.get());
        icmp = std::make_unique<Icmp::CIcmpProcess>(this);
        icmp->addLowerProcess(routing.get());
        routing->addEntryToMapTable(icmp.get(), 1);
        arp = std::make_unique<Arp::CArpProcess>(this);
        arp->setRouterLookups(routing->getArpLookups());
        addEventListener(arp.get());
        addEventListener(routing.get());
        for (int i = 0; i < portCount; ++i) {
            auto port = std::make_unique<Port::CRouterPort>(Port::eCopperFastEthernet);
            port->setName("FastEthernet0/" + std::to_string(i));
            addPort(port.get());
            auto csma = std::make_unique<Ethernet::CCsmaCdProcess>(this);
            // The sending path is linked from the bottom up: port, CSMA/CD, encapsulation, ARP
            // look-up, and last the dispatcher, which finds the look-up by its port.
            csma->addLowerProcess(port.get());
            auto encap = std::make_unique<Ethernet::CEthernetEncapProcess>(this);
            encap->addLowerProcess(csma.get());
            auto lookUp = std::make_unique<Arp::CArpLookUp>(this, arp.get());
            lookUp->addLowerProcess(encap.get());
            dispatcher->mapPort(lookUp.get(), port.get());
            arp->addLowerProcess(encap.get());
            // On receipt the encapsulation chooses by frame type: IP goes to the look-up and on
            // towards routing, ARP goes to the one ARP process that serves all ports.
            encap->addEntryToMapTable(lookUp.get(), Ethernet::ipKey());
            encap->addEntryToMapTable(arp.get(), Ethernet::arpKey());
            arp->addPort(port.get(), encap.get());
            // Initialised from the port upward, so an engine starts after the one it stands on.
            // The dispatcher, routing and ICMP follow once the loop has finished.
            port->init();
            csma->init();
            encap->init();
            lookUp->init();
            // Moving the owners into the vectors does not move the engines themselves, so the raw
            // pointers handed out above stay valid as the vectors grow.
            m_ports.push_back(std::move(port));
            m_csmas.push_back(std::move(csma));
            m_encaps.push_back(std::move(encap));
            m_lookUps.push_back(std::move(lookUp));
        }
        dispatcher->init();
        routing->init();
        icmp->init();
    }
    ~CRouterDevice() override
    {
        // Taking the device apart has a fixed order: power off, detach the listeners, take the
        // ports from the device, then free the engines. Listeners and ports must be detached while
        // they still exist.
        setPower(false);
        removeEventListener(routing.get());
        removeEventListener(arp.get());
        for (auto& port : m_ports)
            removePort(port.get());
        // Freed by hand from the top down. The default order would destroy the private vectors,
        // ports included, before the ICMP, dispatcher and routing engines that stand above them.
        icmp.reset();
        routing.reset();
        dispatcher.reset();
        // The look-ups were built with a pointer to the ARP process, so they go before it. The ARP
        // process in turn points at the encapsulations, so those go after it.
        m_lookUps.clear();
        arp.reset();
        m_encaps.clear();
        m_csmas.clear();
        m_ports.clear();
    }
    int getDeviceType() const override { return Device::eRouter; }
    std::string getTypeName() const override { return Device::deviceTypeToString(Device::eRouter); }
    QString getTranslatedTypeName() const override { return QString::fromStdString(getTypeName()); }
    void setDefaults() override { }
    std::int64_t getProcessingDelay() override { return 2; }

    // An index out of range throws std::out_of_range instead of reading past the vector.
    Port::CRouterPort* port(int index) const { return m_ports.at(index).get(); }
    void setAddress(int index, const char* address, const char* mask)
    {
        port(index)->setIpAddress(CIpAddress(address), CIpAddress(mask));
    }

    std::unique_ptr<Routing::CRoutingProcess> routing;
    std::unique_ptr<Routing::CPortDispatcher> dispatcher;
    std::unique_ptr<Icmp::CIcmpProcess> icmp;
    std::unique_ptr<Arp::CArpProcess> arp;

private:
    std::vector<std::unique_ptr<Port::CRouterPort>> m_ports;
    std::vector<std::unique_ptr<Ethernet::CCsmaCdProcess>> m_csmas;
    std::vector<std::unique_ptr<Ethernet::CEthernetEncapProcess>> m_encaps;
    std::vector<std::unique_ptr<Arp::CArpLookUp>> m_lookUps;
};

// Collects what one ping job reports. It is passed to the job as the user pointer, so it must
// outlive the job's callbacks, and time must be set before the first add. The reply and finish
// callbacks also read job, so that has to be set before the job starts.
struct CRecorder
{
    Test::CSimTime* time = nullptr;
    Ping* job = nullptr;
    std::vector<std::string> lines;
    bool finished = false;
    void add(const std::string& text) { lines.push_back(std::to_string(time->now()) + " " + text); }
};

void onReply(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    r->add("reply " + r->job->getReplyAddress().toString() + " TTL=" + std::to_string(r->job->getLastTtl()));
}
void onTimeout(void* user)
{
    static_cast<CRecorder*>(user)->add("timeout");
}
void onUnreachable(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    // The address is that of the device that answered, which is the router and not the ping's
    // target.
    r->add("unreachable " + r->job->getReplyAddress().toString());
}
void onFinished(void* user)
{
    auto* r = static_cast<CRecorder*>(user);
    r->add("finished received=" + std::to_string(r->job->getReceivedCount()));
    r->finished = true;
}
void onAbort(void* user)
{
    // An abort writes no line but still sets finished; otherwise the waiting loop in ping would
    // run to its time limit.
    static_cast<CRecorder*>(user)->finished = true;
}

class RouterPing : public ::testing::Test
{
protected:
    ::Test::CFakeLineFactory lines;
    CNet net;
    // The hosts are created by net, so net has to be declared before them.
    CHost* a = net.addHost(Device::ePc, "PC0");
    CHost* b = net.addHost(Device::ePc, "PC1");
    CRouterDevice* router = nullptr;
    CRecorder recorder;

    void SetUp() override
    {
        router = new CRouterDevice(QStringLiteral("Router0"), 2);
        net.network.addDevice(router);
        router->setPower(true);
        recorder.time = &net.time;
        a->setAddress(0, "10.0.0.2", "255.255.255.0");
        // The default gateways are the router's own port addresses. Without them neither PC could
        // send to the other subnet.
        a->ip->setDefaultGateway(CIpAddress("10.0.0.1"));
        b->setAddress(0, "20.0.0.2", "255.255.255.0");
        b->ip->setDefaultGateway(CIpAddress("20.0.0.1"));
        router->setAddress(0, "10.0.0.1", "255.255.255.0");
        router->setAddress(1, "20.0.0.1", "255.255.255.0");
        net.connect(a->port(), router->port(0));
        net.connect(router->port(1), b->port());
        net.time.runFor(100);
    }

    // Runs one ping from PC0 to its end. The finished flag is not reset here, so a test calls this
    // once.
    void ping(const char* destination, int count)
    {
        CJob* job = a->icmp->startPing(CIpAddress(destination), CIpAddress(), count, &recorder, &onTimeout,
            &onReply, &onFinished, &onAbort, &onUnreachable, 5000, 1000, 100);
        // Set between creating and starting the job, because the callbacks read the job through
        // the recorder.
        recorder.job = dynamic_cast<Ping*>(job);
        job->start();
        // Fails if the job has not finished within 60000 of simulated time. A failed ASSERT leaves
        // just this helper, so the calling test still goes on to its own checks.
        ASSERT_TRUE(net.time.runUntilDone([&] { return recorder.finished; }, 60000));
    }
};

} // namespace

TEST_F(RouterPing, ForwardsBetweenTwoSubnetsWithOneHopOfTtl)
{
    ASSERT_EQ(router->routing->getRoutingTable()->getNetworkCount(), 2);
    ping("20.0.0.2", 4);
    // The router drops the first echo while it resolves PC1's address; the rest come back through it with one
    // hop taken off the time to live.
    const std::vector<std::string> expected {
        "5101 timeout",
        "6110 reply 20.0.0.2 TTL=127",
        "7120 reply 20.0.0.2 TTL=127",
        "8129 reply 20.0.0.2 TTL=127",
        "8129 finished received=3",
    };
    // The times are compared exactly, so a change to a delay in the simulated path shows up here.
    // Four echoes give one timeout and three replies, and the finish line carries the same time as
    // the last reply.
    EXPECT_EQ(recorder.lines, expected);
    EXPECT_NE(router->arp->getTable()->findEntry(CIpAddress("20.0.0.2")), nullptr);
}

TEST_F(RouterPing, NoRouteAnswersHostUnreachable)
{
    ping("30.0.0.5", 2);
    EXPECT_NE(std::find_if(recorder.lines.begin(), recorder.lines.end(),
                  [](const std::string& line) { return line.find("unreachable 10.0.0.1") != std::string::npos; }),
        recorder.lines.end())
        << ::testing::PrintToString(recorder.lines);
}

TEST_F(RouterPing, StaticRouteThroughANeighbourIsResolvedRecursively)
{
    // 30.0.0.0/8 is reached through PC1 (a host, so the echo ends there unanswered), 40.0.0.0/8 through 30.0.0.9.
    router->routing->addStaticRoute(
        new Routing::CStaticRoute(CIpAddress("40.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("30.0.0.9"), nullptr, 1));
    router->routing->addStaticRoute(
        new Routing::CStaticRoute(CIpAddress("30.0.0.0"), CIpAddress("255.0.0.0"), CIpAddress("20.0.0.2"), nullptr, 1));
    ASSERT_EQ(router->routing->getRoutingTable()->getNetworkCount(), 4);
    Routing::CRoutingEntry* route = router->routing->getRoutingTable()->getBestRoute(CIpAddress("40.1.1.1"));
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->getNextHop(), CIpAddress("30.0.0.9"));
    ping("40.1.1.1", 2);
    // The router resolved 20.0.0.2 as the next hop: PC1 is in its ARP table.
    EXPECT_NE(router->arp->getTable()->findEntry(CIpAddress("20.0.0.2")), nullptr);
}

} // namespace RouterPingCases
