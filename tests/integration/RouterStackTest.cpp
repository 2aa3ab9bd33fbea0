/*
 * Drives a simulated router wired between two PCs through pings, ARP, NAT, static routes,
 * sub-interfaces and closed transport ports, then checks that a router model with switch modules
 * keeps its VLAN and trunking state. The RouterStack fixture builds and addresses the network anew
 * for each of its tests. A test changes the configuration, advances the simulated clock in
 * net.time, and reads the outcome from ping lines, ARP tables, the routing table, packet counters
 * or recorded frames. Changes to cabling and port state need a run of the clock before their
 * effect on the line protocol and routes can be checked.
 */
#include "engine/core/Assessment.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/UserTraffic.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/ports/Link.h"
#include "engine/ports/Port.h"
#include "engine/ports/SubInterface.h"
#include "engine/protocols/ethernet/Dot1Q.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/IcmpProcess.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/routing/PortDispatcher.h"
#include "engine/protocols/routing/RouterPortStacks.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "engine/protocols/switching/MacSwitcher.h"
#include "engine/protocols/switching/Stp.h"
#include "engine/protocols/switching/Vlan.h"
#include "engine/protocols/vtp/VtpProcess.h"
#include "engine/protocols/ethernet/EthernetHeaders.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "engine/protocols/ip/IpHeader.h"
#include "engine/protocols/transport/TcpHeader.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "engine/protocols/transport/UdpHeader.h"
#include "engine/protocols/transport/UdpProcess.h"
#include "tests/support/WiredNetwork.h"

#include <QtXml/QDomDocument>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RouterStackCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

// PC0 10.0.0.2/24 - FastEthernet0/0 10.0.0.1/24, router, FastEthernet1/0 192.168.1.1/24 - PC1 192.168.1.2/24.
class RouterStack : public ::testing::Test
{
protected:
    // Must stay the first member: members are built in declaration order, the device initialisers
    // below add to net, and ping takes its clock.
    CWiredNetwork net;
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Router0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    CPingRecorder ping { net.time };

    void SetUp() override
    {
        ASSERT_NE(pc0, nullptr);
        ASSERT_NE(router, nullptr);
        ASSERT_NE(pc1, nullptr);
        // Without an operating-system image the router stops in the ROM monitor at once; with one it boots
        // first. Its interfaces start shut down either way.
        ASSERT_TRUE(net.time.runUntilDone([this] { return !router->isBooting(); }, 60000));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.2", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "192.168.1.2", "255.255.255.0"));
        // Each gateway is the router's own address on that PC's subnet, so traffic for the other
        // subnet is handed to the router.
        pc0->setDefaultGateway(CIpAddress("10.0.0.1"));
        pc1->setDefaultGateway(CIpAddress("192.168.1.1"));
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet1/0", "192.168.1.1", "255.255.255.0"));
        router->getPort("FastEthernet0/0")->setPower(true);
        router->getPort("FastEthernet1/0")->setPower(true);
        // This cable is kept in toPc0 because ConnectedRoutesFollowTheLineProtocol pulls it out
        // again; the one to PC1 only has to exist.
        toPc0 = net.cable(pc0, "FastEthernet", router, "FastEthernet0/0", true);
        ASSERT_NE(toPc0, nullptr);
        ASSERT_NE(net.cable(pc1, "FastEthernet", router, "FastEthernet1/0", true), nullptr);
        // Lets the line protocol come up and the connected routes appear. Tests check both as
        // their first step, with no wait of their own.
        net.time.runFor(100);
    }

    // Relies on the routing process being a CRoutingProcess, which the first test below checks.
    Routing::CRoutingTable* table() const
    {
        return dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess())->getRoutingTable();
    }
    bool hasConnectedRoute(const char* network) const
    {
        return table()->findNetwork(CIpAddress(network), CIpAddress("255.255.255.0")) != nullptr;
    }

    // Reads the line protocol rather than the power switch, so it also needs a working cable.
    // Pings from PC0 depend on it.
    bool fa00Up() const { return router->getPort("FastEthernet0/0")->isProtocolUp(); }

    Link::CCopper* toPc0 = nullptr;
};

// The router hands its processes out through general pointers; the casts prove that the concrete
// classes stand behind them. Other tests in this fixture cast the same pointers and build on this
// result.
TEST_F(RouterStack, TheRouterRunsTheRealIpProcesses)
{
    EXPECT_NE(dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()), nullptr);
    EXPECT_NE(dynamic_cast<Routing::CPortDispatcher*>(router->getPortDispatcher()), nullptr);
    EXPECT_NE(dynamic_cast<Icmp::CIcmpProcess*>(router->getIcmp()), nullptr);
    EXPECT_NE(dynamic_cast<Arp::CArpProcess*>(router->getArp()), nullptr);
    // Look-up by type and the named getter must lead to the same object, or callers would work on
    // two different routing states.
    EXPECT_EQ(router->getProcess<Routing::CRoutingProcess>(), router->getRoutingProcess());
    // Each Ethernet port: look-up, encapsulation, 802.1Q dispatcher, CSMA/CD; a serial port its HDLC.
    Port::CPort* fa00 = router->getPort("FastEthernet0/0");
    auto* dispatcher = dynamic_cast<Routing::CPortDispatcher*>(router->getPortDispatcher());
    // Asserted rather than expected where a null would be dereferenced by a later line.
    ASSERT_NE(dispatcher->getProcessForPort(fa00), nullptr);
    ASSERT_NE(router->getPortStack(fa00), nullptr);
    EXPECT_EQ(router->getPortStack(fa00)->size(), 4u);
    EXPECT_NE(fa00->getEncapsulationProcess(), nullptr);
    EXPECT_NE(fa00->getKeepAliveProcess(), nullptr);
    // The 802.1Q dispatcher is part of the port's stack from the start: no sub-interface has been
    // created here.
    EXPECT_NE(dynamic_cast<Ethernet::CDot1QSubIntDispatcher*>(
                  dynamic_cast<Port::CRouterPort*>(fa00)->getSubInterfaceDispatcher()),
        nullptr);
    // Serial2/0 has no cable in this network, so its stack must exist without a link.
    ASSERT_NE(router->getPortStack(router->getPort("Serial2/0")), nullptr);
    EXPECT_EQ(router->getPortStack(router->getPort("Serial2/0"))->size(), 1u);
}

// The plain forwarding case: PC0 sends to its gateway, the router forwards between its two
// connected subnets, and the reply takes the same way back.
TEST_F(RouterStack, APcPingsAcrossTheRouter)
{
    ASSERT_TRUE(fa00Up());
    ASSERT_TRUE(ping.start(pc0, "192.168.1.2", 4));
    ASSERT_TRUE(ping.runToEnd());
    // One line for each echo and a closing summary: four echoes fill indexes 0 to 3 and the
    // summary is at 4. The assertion also guards the indexing below.
    ASSERT_EQ(ping.lines.size(), 5u);
    // The first echo may be lost while the router resolves the far PC; the others come back through it.
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find("reply 192.168.1.2 time="), std::string::npos) << ping.lines[i];
    // Each router on the way lowers the TTL by one, so 127 is what a reply sent with 128 shows
    // after one router. A value of 128 would mean that the reply was not routed.
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping.lines[i].find("TTL=127"), std::string::npos) << ping.lines[i];
    EXPECT_TRUE(ping.lines[0].find("timeout") != std::string::npos
        || ping.lines[0].find("reply 192.168.1.2") != std::string::npos)
        << ping.lines[0];
    EXPECT_NE(ping.lines[4].find("finished sent=4"), std::string::npos) << ping.lines[4];
}

TEST_F(RouterStack, TheRouterAnswersArpByProxyForAnAddressItRoutesElsewhere)
{
    // PC0 takes 192.168.0.0/16 for its own subnet and has no gateway: it asks ARP for PC1 directly, and the
    // router, which routes 192.168.1.0/24 out of another port, answers with its own address.
    ASSERT_TRUE(CWiredNetwork::setAddress(pc0, "FastEthernet", "192.168.0.2", "255.255.0.0"));
    // With an empty gateway PC0 cannot fall back on the router for PC1, which leaves ARP as its
    // way to find it.
    pc0->setDefaultGateway(CIpAddress());
    ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", "192.168.0.1", "255.255.255.0"));
    net.time.runFor(100);
    ASSERT_TRUE(fa00Up());
    auto* routerArp = dynamic_cast<Arp::CArpProcess*>(router->getArp());
    ASSERT_NE(routerArp, nullptr);
    ASSERT_TRUE(ping.start(pc0, "192.168.1.2", 3));
    ASSERT_TRUE(ping.runToEnd());
    auto* pcArp = dynamic_cast<Arp::CArpProcess*>(pc0->getArp());
    ASSERT_NE(pcArp, nullptr);
    // The sign of a proxy answer is PC1's IP address paired with the MAC address of the router's
    // port in PC0's own table.
    const Arp::CArpEntry* entry = pcArp->getTable()->findEntry(CIpAddress("192.168.1.2"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getMacAddress(), router->getPort("FastEthernet0/0")->getMacAddress());
    // The replies came back through the router.
    int replies = 0;
    for (const std::string& line : ping.lines)
        replies += line.find("reply 192.168.1.2") != std::string::npos ? 1 : 0;
    // Two of three are enough, since the first echo may be lost while addresses are being
    // resolved.
    EXPECT_GE(replies, 2);
    // Nothing is answered for an address the router has no route to.
    ASSERT_TRUE(ping.start(pc0, "192.168.7.7", 1));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_EQ(pcArp->getTable()->findEntry(CIpAddress("192.168.7.7")), nullptr);
}

TEST_F(RouterStack, TheOutsidePortAnswersArpForAStaticInsideGlobalAddress)
{
    auto* nat = dynamic_cast<Nat::CNatProcess*>(router->getNatProcess());
    ASSERT_NE(nat, nullptr);
    dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"))->setNatSide(Port::CRouterPort::eNatInside);
    dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet1/0"))->setNatSide(Port::CRouterPort::eNatOutside);
    // PC0 is seen outside as 192.168.1.50, an address of PC1's own subnet: PC1 asks ARP for it directly.
    ASSERT_TRUE(nat->addStaticEntry(
        new Nat::CNatEntry(CIpAddress("10.0.0.2"), CIpAddress("192.168.1.50"), CIpAddress(), CIpAddress())));
    ASSERT_TRUE(ping.start(pc1, "192.168.1.50", 3));
    ASSERT_TRUE(ping.runToEnd());
    auto* pcArp = dynamic_cast<Arp::CArpProcess*>(pc1->getArp());
    ASSERT_NE(pcArp, nullptr);
    const Arp::CArpEntry* entry = pcArp->getTable()->findEntry(CIpAddress("192.168.1.50"));
    ASSERT_NE(entry, nullptr);
    // The MAC address must be that of the port facing PC1. PC0's own would be of no use to PC1,
    // which is on another segment.
    EXPECT_EQ(entry->getMacAddress(), router->getPort("FastEthernet1/0")->getMacAddress());
    int replies = 0;
    for (const std::string& line : ping.lines)
        replies += line.find("reply 192.168.1.50") != std::string::npos ? 1 : 0;
    EXPECT_GE(replies, 2) << ping.lines.front();
    // Another address of that subnet is nobody's: no answer.
    ASSERT_TRUE(ping.start(pc1, "192.168.1.51", 1));
    ASSERT_TRUE(ping.runToEnd());
    EXPECT_EQ(pcArp->getTable()->findEntry(CIpAddress("192.168.1.51")), nullptr);
}

TEST_F(RouterStack, RecursiveStaticRoutesForwardAndLoopingOnesAnswerUnreachable)
{
    auto* routing = dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    ASSERT_NE(routing, nullptr);
    // Gives a route by its next hop alone, so the outgoing port has to be found by looking that
    // hop up in the table. The cases below exercise that look-up.
    const auto addStatic = [routing](const char* network, const char* mask, const char* hop) {
        routing->addStaticRoute(
            new Routing::CStaticRoute(CIpAddress(network), CIpAddress(mask), CIpAddress(hop), nullptr, 1));
    };
    // 172.20.0.0/16 resolves through a second static route to PC1 on FastEthernet1/0.
    addStatic("172.20.0.0", "255.255.0.0", "10.9.9.9");
    addStatic("10.9.9.0", "255.255.255.0", "192.168.1.2");
    // Two routes whose next hops lean on each other: neither resolves.
    addStatic("172.16.0.0", "255.255.0.0", "172.17.0.1");
    addStatic("172.17.0.0", "255.255.0.0", "172.16.0.1");
    EXPECT_NE(table()->findNetwork(CIpAddress("172.20.0.0"), CIpAddress("255.255.0.0")), nullptr);
    EXPECT_EQ(table()->findNetwork(CIpAddress("172.16.0.0"), CIpAddress("255.255.0.0")), nullptr);

    // The echoes leave FastEthernet1/0 for PC1, which is not 172.20.0.5 and keeps silent.
    Port::CPort* fa10 = router->getPort("FastEthernet1/0");
    // The counter may already hold earlier traffic, so the checks compare against a reading taken
    // just before the ping.
    const std::uint32_t sentBefore = fa10->getOutputPackets();
    ASSERT_TRUE(ping.start(pc0, "172.20.0.5", 3));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(ping.lines[i].find("timeout"), std::string::npos) << ping.lines[i];
    // The timeouts alone would also fit a router that dropped the echoes. The counter shows that
    // packets really went out towards PC1; two rather than three, as the first may be lost during
    // address resolution.
    EXPECT_GE(fa10->getOutputPackets() - sentBefore, 2u);
    // No route: the router answers host unreachable from the port the echo came in on.
    const std::uint32_t sentBeforeLoop = fa10->getOutputPackets();
    ASSERT_TRUE(ping.start(pc0, "172.16.0.5", 2));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 3u);
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(ping.lines[i].find("unreachable 10.0.0.1"), std::string::npos) << ping.lines[i];
    // Strict equality: while the looping route is tried, the counter of the port towards PC1 must
    // not move at all.
    EXPECT_EQ(fa10->getOutputPackets(), sentBeforeLoop);
}

// Brings the line protocol down in two ways, by removing a cable and by shutting a port, and
// checks that the connected route of that port follows while the table otherwise stays usable.
TEST_F(RouterStack, ConnectedRoutesFollowTheLineProtocol)
{
    EXPECT_TRUE(hasConnectedRoute("10.0.0.0"));
    EXPECT_TRUE(hasConnectedRoute("192.168.1.0"));
    net.network.removeLink(toPc0);
    net.time.runFor(100);
    EXPECT_FALSE(router->getPort("FastEthernet0/0")->isProtocolUp());
    EXPECT_FALSE(hasConnectedRoute("10.0.0.0"));
    // The loss of one link must not touch the route of the other port.
    EXPECT_TRUE(hasConnectedRoute("192.168.1.0"));
    // The new cable is not stored, so from here on toPc0 no longer stands for the link in place.
    ASSERT_NE(net.cable(pc0, "FastEthernet", router, "FastEthernet0/0", true), nullptr);
    net.time.runFor(100);
    EXPECT_TRUE(hasConnectedRoute("10.0.0.0"));
    // This time the cable stays plugged in and only the port is turned off, which must remove the
    // route just the same.
    router->getPort("FastEthernet1/0")->setPower(false); // shutdown
    net.time.runFor(100);
    EXPECT_FALSE(hasConnectedRoute("192.168.1.0"));
}

// Follows one sub-interface through tagging, refused settings, removal of the tag and deletion.
// After each change, both its own encapsulation and the VLAN table of the parent's dispatcher must
// agree.
TEST_F(RouterStack, ASubInterfaceGetsAnOnePointQStack)
{
    auto* parent = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    Port::CSubInterface* sub = router->createSubInterface(parent, 10, false);
    ASSERT_NE(sub, nullptr);
    auto* encap = dynamic_cast<Ethernet::CDot1QEncap*>(sub->getEncapsulationProcess());
    ASSERT_NE(encap, nullptr);
    EXPECT_TRUE(Routing::setSubInterfaceVlan(*router, *sub, 10, false));
    EXPECT_EQ(encap->getVlan(), 10);
    // The dispatcher hands incoming tagged frames over by VLAN number, so it has to map 10 to this
    // very sub-interface.
    EXPECT_EQ(encap->getDispatcher()->getSubInterface(10), sub);
    // 4095 fits the 12-bit VLAN field but is reserved by 802.1Q; usable numbers end at 4094.
    EXPECT_FALSE(Routing::setSubInterfaceVlan(*router, *sub, 4095, false));
    EXPECT_FALSE(Routing::setSubInterfaceVlan(*router, *parent, 10, false))
        << "no 802.1Q stack on the parent";
    // Tagging off takes it out of the parent's VLAN table; deleting it leaves nothing behind.
    EXPECT_TRUE(router->setSerialEncapsulation(sub, 3));
    // Zero stands for no VLAN here, as it does for the native VLAN further down.
    EXPECT_EQ(encap->getVlan(), 0);
    // Fetched before the deletion on purpose: the dispatcher belongs to the parent's stack and is
    // still read after the sub-interface is gone, while encap must not be used then.
    Ethernet::CDot1QSubIntDispatcher* tags = encap->getDispatcher();
    EXPECT_EQ(tags->getSubInterface(10), nullptr);
    // Tagged again, now as the native VLAN, so that the deletion has two things to clear: the
    // entry for 20 and the native setting.
    ASSERT_TRUE(Routing::setSubInterfaceVlan(*router, *sub, 20, true));
    router->deletePort(sub);
    EXPECT_EQ(tags->getSubInterface(20), nullptr);
    EXPECT_EQ(tags->getNativeVlan(), 0);
    EXPECT_EQ(tags->getHigherProcessCount(), 1);
}

} // namespace

namespace {

// What reached PC0 from the router above IP: "icmp <type>/<code>" or "tcp <flags>".
std::vector<std::string> answersAtPc0(const CWiredNetwork& net, const Device::CDevice* pc0)
{
    // Reads the whole event list on each call, so the result is cumulative and in list order. A
    // second call repeats the earlier answers before the new ones.
    std::vector<std::string> found;
    for (const Traffic::CEvent* event : net.simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        // Only frames that PC0 received count. A failed step leaves a null pointer that the next
        // ones pass on, so events of other kinds drop out at the address test.
        const auto* eth = frame && frame->getDevice() == pc0
            ? dynamic_cast<const Ethernet::CEthernetIIHeader*>(frame->getInboundPdu())
            : nullptr;
        const auto* ip = eth ? dynamic_cast<const Ip::CIpHeader*>(eth->getPayload()) : nullptr;
        if (!ip || ip->getSourceAddress() != CIpAddress("10.0.0.1"))
            continue;
        if (const auto* icmp = dynamic_cast<const Icmp::CIcmpMessage*>(ip->getPayload()))
            found.push_back("icmp " + std::to_string(icmp->getType()) + "/" + std::to_string(icmp->getCode()));
        else if (const auto* tcp = dynamic_cast<const Tcp::CTcpHeader*>(ip->getPayload()))
            found.push_back("tcp " + tcp->getFlagText().toStdString());
    }
    return found;
}

} // namespace

// Sends hand-built packets to ports of the router where nothing listens and checks that its own
// transport processes refuse them, UDP through ICMP and TCP through a reset.
TEST_F(RouterStack, TheRouterAnswersClosedTransportPortsItself)
{
    ASSERT_NE(dynamic_cast<Tcp::CTcpProcess*>(router->getTcpProcess()), nullptr);
    ASSERT_NE(dynamic_cast<Udp::CUdpProcess*>(router->getUdpProcess()), nullptr);
    EXPECT_EQ(router->getProcess<Udp::CUdpProcess>(), router->getUdpProcess());
    // The answers are read from the simulation's event list, so this mode stays on for both
    // exchanges.
    net.simulation.setSimulationMode(true);
    std::vector<Traffic::CUserTraffic*> records;
    // Takes ownership of the packet, which moves into the traffic record, so callers pass a fresh
    // object and do not delete it.
    const auto send = [&](Ip::CIpHeader* pdu, int kind) {
        auto* traffic = new Traffic::CUserTraffic(0x00FF00, kind, pc0, router, QStringLiteral("10.0.0.1"), nullptr,
            pc0->getPort("FastEthernet"));
        traffic->setOwnedPdu(std::unique_ptr<Ip::CIpHeader>(pdu));
        net.simulation.registerObject(traffic);
        // Holds the record beyond the end of its journey, because its state is read later. Each
        // reference is given back in the loop at the end.
        net.simulation.addReference(traffic);
        records.push_back(traffic);
        // The return value is ignored because the first packet may have to wait for ARP. The run
        // that follows leaves time for the address, the packet and its answer.
        traffic->send(); // false while the PC still resolves the router's address
        net.time.runFor(200);
    };
    // Protocol 17 is UDP. For a datagram to closed port 5000 the expected answer is ICMP type 3,
    // code 3, port unreachable.
    send(new Ip::CIpHeader(17, CIpAddress("10.0.0.2"), CIpAddress("10.0.0.1"), new Udp::CUdpHeader(new Traffic::CPdu, 1025, 5000)),
        Traffic::eUdpTraffic);
    EXPECT_EQ(answersAtPc0(net, pc0), std::vector<std::string> { "icmp 3/3" });
    // Protocol 6 is TCP. A SYN to a port with no listener is answered by RST+ACK, which refuses
    // the connection at once.
    send(new Ip::CIpHeader(6, CIpAddress("10.0.0.2"), CIpAddress("10.0.0.1"),
             new Tcp::CTcpHeader(nullptr, 1030, 81, 0, 0, Tcp::CTcpHeader::eSyn)),
        Traffic::eTcpTraffic);
    EXPECT_EQ(answersAtPc0(net, pc0), (std::vector<std::string> { "icmp 3/3", "tcp RST+ACK" }));
    // Index 1 is the TCP record, the second one sent: a refused connection must mark its traffic
    // as failed.
    EXPECT_EQ(records[1]->getState(), Traffic::eStateFailed);
    for (Traffic::CUserTraffic* record : records)
        net.simulation.releaseReference(record);
    net.simulation.setSimulationMode(false);
}

namespace {

// A router model with switch modules: its switching part holds the VLANs, which the device element keeps.
TEST(RouterSwitching, TheVlansOfARouterWithSwitchModulesSurviveASaveAndReload)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    // The counterpart without switch modules, used to show that VLANS is written only where there
    // is a switching part.
    auto* plain = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Router1");
    ASSERT_NE(router, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_TRUE(router->isSwitchingEnabled());
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(router->getVlanManager());
    ASSERT_NE(vlans, nullptr);
    EXPECT_NE(router->getProcess<Switching::CMacSwitcher>(), nullptr);
    EXPECT_NE(router->getProcess<Stp::CStpMainProcess>(), nullptr);
    // Switching is already on, so a repeated call has to leave the manager alone; a new one would
    // lose the VLANs and leave the old pointer dangling.
    router->enableSwitching();
    EXPECT_EQ(router->getVlanManager(), vlans) << "built once";
    ASSERT_TRUE(vlans->addVlan(10, QStringLiteral("Office")));

    QDomDocument doc;
    const QDomElement saved = router->serialize(doc);
    EXPECT_FALSE(saved.firstChildElement(QStringLiteral("VLANS")).isNull());
    EXPECT_TRUE(plain->serialize(doc).firstChildElement(QStringLiteral("VLANS")).isNull())
        << "no switching part, no VLANS";

    // A fresh router that was never given VLAN 10, so the VLAN and its name can come only from the
    // saved element.
    auto* back = net.add<Device::CRouter>(Device::eRouter, "4375", "Router2");
    ASSERT_NE(back, nullptr);
    QString error;
    ASSERT_TRUE(back->deserialize(saved, &error)) << error.toStdString();
    auto* restored = dynamic_cast<Switching::CVlanManager*>(back->getVlanManager());
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(restored->getVlan(10), nullptr);
    EXPECT_EQ(restored->getVlan(10)->getName(), QStringLiteral("Office"));
}

// The switching part runs VLAN trunking: saved after VLANS, in the check tree, and kept in vlan.dat.
TEST(RouterSwitching, ItsVlanTrunkingIsSavedCheckedAndKeptAcrossAPowerCycle)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "4375", "Router0");
    auto* plain = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Router1");
    ASSERT_NE(router, nullptr);
    ASSERT_NE(plain, nullptr);
    auto* vtp = dynamic_cast<Vtp::CVtpProcess*>(router->getVtp());
    ASSERT_NE(vtp, nullptr);
    EXPECT_EQ(router->getProcess<Vtp::CVtpProcess>(), vtp);
    EXPECT_EQ(plain->getVtp(), nullptr);
    router->setStartupConfig({ "hostname Router0" });
    ASSERT_TRUE(net.settle(router));
    auto* vlans = dynamic_cast<Switching::CVlanManager*>(router->getVlanManager());
    // The domain is named before the VLAN is added. Revision 1 afterwards shows that adding the
    // VLAN counted as one change and naming the domain left nothing extra in the count.
    vtp->setDomainName("LAB");
    ASSERT_TRUE(vlans->addVlan(10, QStringLiteral("Office")));
    ASSERT_EQ(vtp->getConfigRevision(), 1u);

    QDomDocument doc;
    const QDomElement saved = router->serialize(doc);
    // Checks position as well as presence: VTP is the last child and VLANS stands directly before
    // it, so an element appended after them breaks this test.
    EXPECT_EQ(saved.lastChildElement().tagName(), QStringLiteral("VTP"));
    EXPECT_EQ(saved.lastChildElement().previousSiblingElement().tagName(), QStringLiteral("VLANS"));
    EXPECT_TRUE(plain->serialize(doc).firstChildElement(QStringLiteral("VTP")).isNull());

    // The caller owns the tree that compare() returns, hence the unique_ptr. Only the direct
    // children of the root are searched.
    const auto hasVtpItem = [](Device::CRouter* device) {
        std::unique_ptr<Activity::CTreeNode> tree(device->compare());
        for (int i = 0; i < tree->getChildCount(); ++i) {
            if (tree->getChild(i)->getText() == QStringLiteral("VTP"))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasVtpItem(router));
    EXPECT_FALSE(hasVtpItem(plain));

    router->setPower(false);
    // This check gives the later one its meaning: the VLAN is really gone from memory, so finding
    // it after the restart proves that it was read back.
    EXPECT_EQ(vlans->getVlan(10), nullptr) << "the switching part goes back to its factory state";
    router->setPower(true);
    ASSERT_TRUE(net.settle(router));
    // The same vlans and vtp pointers are used as before the power cycle, so the objects must be
    // reset and refilled, not replaced.
    ASSERT_NE(vlans->getVlan(10), nullptr);
    EXPECT_EQ(vtp->getDomainName(), "LAB");
    // Loading the kept VLANs must not count as a change; a revision of 2 here would mean that it
    // did.
    EXPECT_EQ(vtp->getConfigRevision(), 1u);
}

} // namespace

} // namespace RouterStackCases
