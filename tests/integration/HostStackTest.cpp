#include "engine/devices/LanDevices.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/Server.h"
#include "engine/devices/catalogue/Module.h"
#include "engine/devices/catalogue/ModuleDescriptor.h"
#include "engine/ports/KeepAlive.h"
#include "engine/ports/Port.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ip/ArpProcess.h"
#include "engine/protocols/ip/HostIp.h"
#include "engine/protocols/ppp/PppProcess.h"
#include "engine/protocols/switching/Repeater.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HostStackCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

class HostStack : public ::testing::Test
{
protected:
    CWiredNetwork net;
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    // Uses net's clock, so it has to be declared after net, which also makes it go first on
    // destruction.
    CPingRecorder ping { net.time };

    void SetUp() override
    {
        ASSERT_NE(pc0, nullptr);
        ASSERT_NE(pc1, nullptr);
        ASSERT_TRUE(CWiredNetwork::setAddress(pc0, "FastEthernet", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "10.0.0.2", "255.255.255.0"));
    }
};

TEST_F(HostStack, TheHostStackClassesAreTheRealOnes)
{
    for (const char* name : { "Ethernet::CCsmaCdProcess", "Ethernet::CEthernetEncapProcess",
             "Arp::CArpLookUp", "Arp::CArpProcess", "Ip::CHostIp", "Icmp::CIcmpProcess",
             "Repeating::CRepeaterProcess", "Repeating::CLoopBreaker", "Repeating::CForwardingProcess" })
        EXPECT_TRUE(Device::isProcessClassRegistered(name)) << name;
    EXPECT_NE(dynamic_cast<Ip::CHostIp*>(pc0->getHostIp()), nullptr);
    EXPECT_NE(pc0->getProcess<Arp::CArpProcess>(), nullptr);
    // The IP layer reaches the port's stack through its mapping.
    auto* ip = dynamic_cast<Ip::CHostIp*>(pc0->getHostIp());
    Port::CPort* port = pc0->getPort("FastEthernet");
    ASSERT_NE(port, nullptr);
    // The non-null check gives the next line its meaning, since two null pointers would compare
    // equal as well.
    EXPECT_NE(ip->getProcessForPort(port), nullptr);
    EXPECT_EQ(ip->lowerFor(port), ip->getProcessForPort(port));
}

TEST_F(HostStack, TwoCataloguePcsOnACrossoverCablePing)
{
    ASSERT_NE(net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true), nullptr);
    net.time.runFor(100);
    ASSERT_TRUE(pc0->getPort("FastEthernet")->isProtocolUp());
    ASSERT_TRUE(ping.start(pc0, "10.0.0.2", 4));
    ASSERT_TRUE(ping.runToEnd());
    // Catalogue PCs take 1 to 4 ms (seeded) to send each frame; the first echo also waits for ARP.
    const std::vector<std::string> expected {
        "106 reply 10.0.0.2 time=6 TTL=128",
        "1113 reply 10.0.0.2 time=4 TTL=128",
        "2119 reply 10.0.0.2 time=3 TTL=128",
        "3128 reply 10.0.0.2 time=5 TTL=128",
        "3128 finished sent=4 received=4",
    };
    EXPECT_EQ(ping.lines, expected);
    // Both ends learned each other.
    auto* arp0 = pc0->getProcess<Arp::CArpProcess>();
    // Asserted first because the next line dereferences the entry, whose MAC address must be that
    // of PC1's port.
    ASSERT_NE(arp0->getTable()->findEntry(CIpAddress("10.0.0.2")), nullptr);
    EXPECT_EQ(arp0->getTable()->findEntry(CIpAddress("10.0.0.2"))->getMacAddress(),
        pc1->getPort("FastEthernet")->getMacAddress());
}

TEST_F(HostStack, APingOffTheNetworkWithoutGatewayTimesOut)
{
    ASSERT_NE(net.cable(pc0, "FastEthernet", pc1, "FastEthernet", true), nullptr);
    net.time.runFor(100);
    ASSERT_TRUE(ping.start(pc0, "10.9.0.2", 2));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 3u);
    EXPECT_NE(ping.lines[0].find("timeout"), std::string::npos) << ping.lines[0];
    // received=0 also covers the second echo, whose own line is not checked.
    EXPECT_NE(ping.lines[2].find("finished sent=2 received=0"), std::string::npos);
}

TEST_F(HostStack, AHubRepeatsBetweenTwoPcs)
{
    auto* hub = net.add<Device::CHub>(Device::eHub, "Hub-CX", "Hub0");
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(dynamic_cast<Repeating::CRepeaterProcess*>(hub->getRepeaterProcess()), nullptr);
    ASSERT_NE(net.cable(pc0, "FastEthernet", hub, "Port 0"), nullptr);
    ASSERT_NE(net.cable(pc1, "FastEthernet", hub, "Port 1"), nullptr);
    net.time.runFor(100);
    // Both echoes must be answered, the first included, so 100 ms has to be enough for the hub's
    // links.
    ASSERT_TRUE(ping.start(pc0, "10.0.0.2", 2));
    ASSERT_TRUE(ping.runToEnd());
    ASSERT_EQ(ping.lines.size(), 3u);
    EXPECT_NE(ping.lines[0].find("reply 10.0.0.2"), std::string::npos) << ping.lines[0];
    EXPECT_NE(ping.lines[1].find("reply 10.0.0.2"), std::string::npos) << ping.lines[1];
    EXPECT_NE(ping.lines[2].find("finished sent=2 received=2"), std::string::npos);
}

// The program registers every class of the host stack that its end devices ask for: the stand-ins that other
// test programs install for the families they leave out are never asked for here.
TEST(HostStackClasses, EveryEndDeviceFindsEachOfItsClassesRegistered)
{
    std::vector<std::string> unregistered;
    // Called for a class that is not registered; it notes the name and supplies nothing. The hook
    // is global and refers to a local vector, so it must be cleared before the test ends. The
    // device checks are EXPECTs for that reason: a failure still reaches the reset.
    Device::setHostStandInCreator([&unregistered](const std::string& className, Device::CDevice*) {
        unregistered.push_back(className);
        return nullptr;
    });
    CWiredNetwork net;
    EXPECT_NE(net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0"), nullptr);
    EXPECT_NE(net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0"), nullptr);
    Device::setHostStandInCreator(nullptr);
    std::string names;
    for (const std::string& name : unregistered)
        names += name + " ";
    EXPECT_TRUE(unregistered.empty()) << names;
}

} // namespace

TEST_F(HostStack, EachPortNamesTheProcessThatRunsItsKeepalives)
{
    Port::CPort* ethernet = pc0->getPort("FastEthernet");
    ASSERT_NE(ethernet, nullptr);
    EXPECT_NE(dynamic_cast<Ethernet::CCsmaCdProcess*>(ethernet->getKeepAliveProcess()), nullptr);
    EXPECT_TRUE(ethernet->getKeepAliveProcess()->isKeepAliveEnabled());

    // Another interface module: PPP runs a modem's keepalives; a wireless card has no such process.
    Port::CModule* root = pc0->getModuleTree();
    const struct
    {
        const char* module;
        bool ppp;
    } rows[] = { { "CX-HOST-QB-1AM", true }, { "CX-HOST-QB-1W", false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.module);
        // The first round takes out the original Ethernet card, the second the modem of the round
        // before. The ethernet pointer belongs to that first card and is not used from here on.
        root->removeModule(0);
        ASSERT_TRUE(root->insertModule(Port::createModule(Port::eCxHostModule, row.module), 0));
        // With exactly one port, getPortAt(0) below is sure to be the new module's.
        ASSERT_EQ(pc0->getPortCount(), 1);
        Port::CPortKeepAliveProcess* keepAlive = pc0->getPortAt(0)->getKeepAliveProcess();
        if (row.ppp)
            EXPECT_NE(dynamic_cast<Ppp::CPppProcess*>(keepAlive), nullptr);
        else
            EXPECT_EQ(keepAlive, nullptr);
    }
}

} // namespace HostStackCases
