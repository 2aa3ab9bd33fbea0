#include "cli/engine/ConsoleLine.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/catalogue/FlowChartNode.h"
#include "engine/core/FrameInstance.h"
#include "engine/devices/Bridge.h"
#include "engine/devices/HostServices.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "engine/protocols/ip/HostIp.h"
#include "tests/support/TypedConsole.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace DhcpRoadCases {

namespace {

using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// A device's console as the student types at it: keys in, the screen read back.
class CConsole : public ::Test::CTypedConsole
{
public:
    using CTypedConsole::CTypedConsole;
    // Back at the command prompt, not waiting for a DHCP answer.
    bool idle() const
    {
        return dynamic_cast<CommandSet::CCommandPromptKeyListener*>(m_line->getKeyListener()) != nullptr;
    }
    // Puts the line into the mode as the commands before it would, with nothing on the screen.
    void enter(const std::string& mode, const std::string& port = std::string())
    {
        if (!port.empty())
            m_line->interfacePorts().assign(1, port);
        m_line->setMode(mode, true);
        m_line->discardOutput();
        take();
    }
};

// The events recorded at each device, in order, as "<device>: <step> <step> ...".
std::vector<std::string> recordedHops(const Simulation::CSimulation& simulation)
{
    std::vector<std::string> hops;
    for (const Traffic::CEvent* event : simulation.getAllEvents()) {
        const auto* frame = dynamic_cast<const Traffic::CFrameInstance*>(event);
        if (!frame || !frame->getDevice())
            continue;
        std::string line = frame->getDevice()->getName().toStdString() + ":";
        for (int i = 0; i < frame->getDecisionCount(); ++i)
            line += " " + frame->getDecisionAt(i)->getNode()->getName();
        hops.push_back(line);
    }
    return hops;
}

// The hops that contain the step, in order.
std::vector<std::string> hopsWith(const std::vector<std::string>& hops, const std::string& step)
{
    std::vector<std::string> found;
    std::copy_if(hops.begin(), hops.end(), std::back_inserter(found),
        [&step](const std::string& hop) { return hop.find(" " + step) != std::string::npos; });
    return found;
}

Port::CHostPort* hostPort(Device::CDevice* device, const char* name)
{
    return dynamic_cast<Port::CHostPort*>(device->getPort(name));
}

// Switch0 joins R1's Fa0/0 192.168.1.1/24, the server 192.168.1.2/24 and PC0; Switch1 joins R1's Fa1/0
// 10.0.0.1/24, PC1 and PC2. R1's pool and excluded ranges are typed at its console.
class DhcpRoad : public ::testing::Test
{
protected:
    CWiredNetwork net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CSwitch* sw0 = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    Device::CSwitch* sw1 = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch1");
    Device::CServer* server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CPc* pc2 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC2");
    CConsole r1Console { r1 };

    void SetUp() override
    {
        ASSERT_TRUE(r1 && sw0 && sw1 && server && pc0 && pc1 && pc2);
        ASSERT_TRUE(net.settle(sw0) && net.settle(sw1) && net.settle(r1));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet0/0", "192.168.1.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet1/0", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(server, "FastEthernet", "192.168.1.2", "255.255.255.0"));
        r1->getPort("FastEthernet0/0")->setPower(true);
        r1->getPort("FastEthernet1/0")->setPower(true);

        auto* serverDhcp = dynamic_cast<Dhcp::CDhcpServerProcess*>(server->getDhcpServer());
        ASSERT_NE(serverDhcp, nullptr);
        Dhcp::CDhcpPool* serverPool = serverDhcp->findPool("serverPool");
        ASSERT_NE(serverPool, nullptr);
        serverPool->setDefaultRouter(ip("192.168.1.1"));
        serverPool->setDnsServer(ip("192.168.1.2"));

        ASSERT_TRUE(r1Console.valid());
        r1Console.enter("global");
        r1Console.type(
            "ip dhcp pool LAN\rnetwork 10.0.0.0 255.255.255.0\rdefault-router 10.0.0.1\r"
            "dns-server 192.168.1.2\rexit\r"
            "ip dhcp excluded-address 10.0.0.1 10.0.0.10\rip dhcp excluded-address 10.0.0.12 10.0.0.254\r");
        ASSERT_EQ(r1Console.take(),
            "ip dhcp pool LAN\n"
            "Router(dhcp-config)#network 10.0.0.0 255.255.255.0\n"
            "Router(dhcp-config)#default-router 10.0.0.1\n"
            "Router(dhcp-config)#dns-server 192.168.1.2\n"
            "Router(dhcp-config)#exit\n"
            "Router(config)#ip dhcp excluded-address 10.0.0.1 10.0.0.10\n"
            "Router(config)#ip dhcp excluded-address 10.0.0.12 10.0.0.254\n"
            "Router(config)#");

        ASSERT_TRUE(net.cable(r1->getPort("FastEthernet0/0"), ::Test::switchPortAt(sw0, 0)));
        ASSERT_TRUE(net.cable(server->getPort("FastEthernet"), ::Test::switchPortAt(sw0, 1)));
        ASSERT_TRUE(net.cable(pc0->getPort("FastEthernet"), ::Test::switchPortAt(sw0, 2)));
        ASSERT_TRUE(net.cable(r1->getPort("FastEthernet1/0"), ::Test::switchPortAt(sw1, 0)));
        ASSERT_TRUE(net.cable(pc1->getPort("FastEthernet"), ::Test::switchPortAt(sw1, 1)));
        ASSERT_TRUE(net.cable(pc2->getPort("FastEthernet"), ::Test::switchPortAt(sw1, 2)));
        // The spanning-tree delay.
        net.time.runFor(35000);
    }
};

} // namespace

TEST_F(DhcpRoad, TheServerTheRouterAndAnExhaustedPoolAnswerTheRenewsTypedAtThePrompts)
{
    // PC0's renew, step by step: R1 has no pool for 192.168.1.0/24 and drops the Discover; the server offers,
    // PC0 requests and the server acknowledges.
    CConsole prompt0(pc0);
    ASSERT_TRUE(prompt0.valid());
    net.simulation.setSimulationMode(true);
    prompt0.take();
    prompt0.type("ipconfig /renew\r");
    for (int step = 0; step < 200 && !prompt0.idle(); ++step)
        net.simulation.captureForward();
    ASSERT_TRUE(prompt0.idle());
    EXPECT_EQ(prompt0.take(),
        "ipconfig /renew\n\n"
        "IP Address......................: 192.168.1.3\n"
        "Subnet Mask.....................: 255.255.255.0\n"
        "Default Gateway.................: 192.168.1.1\n"
        "DNS Server......................: 192.168.1.2\n\nPC>");
    const std::vector<std::string> hops = recordedHops(net.simulation);
    net.simulation.setSimulationMode(false);
    const std::vector<std::string> discover = hopsWith(hops, "CDhcpClientProcess_send_discover");
    ASSERT_EQ(discover.size(), 1u);
    EXPECT_EQ(discover[0].rfind("PC0:", 0), 0u) << discover[0];
    // R1 drops the Request as well, broadcast as it is.
    const std::vector<std::string> noPool = hopsWith(hops, "CDhcpServerProcess_no_pool");
    ASSERT_EQ(noPool.size(), 2u);
    EXPECT_EQ(noPool[0].rfind("R1:", 0), 0u) << noPool[0];
    EXPECT_NE(
        noPool[0].find("CDhcpServerProcess_dhcp_discover CDhcpServerProcess_no_pool"), std::string::npos)
        << noPool[0];
    EXPECT_NE(noPool[1].find("CDhcpServerProcess_dhcp_request CDhcpServerProcess_no_pool"), std::string::npos)
        << noPool[1];
    const std::vector<std::string> offer = hopsWith(hops, "CDhcpServerProcess_send_offer");
    ASSERT_EQ(offer.size(), 1u);
    EXPECT_EQ(offer[0].rfind("Server0:", 0), 0u) << offer[0];
    const std::vector<std::string> request = hopsWith(hops, "CDhcpClientProcess_send_request");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].rfind("PC0:", 0), 0u) << request[0];
    const std::vector<std::string> ack = hopsWith(hops, "CDhcpServerProcess_send_ack");
    ASSERT_EQ(ack.size(), 1u);
    EXPECT_EQ(ack[0].rfind("Server0:", 0), 0u) << ack[0];
    EXPECT_EQ(hopsWith(hops, "CDhcpClientProcess_set_ip").size(), 1u);
    EXPECT_EQ(pc0->getDefaultGateway(), ip("192.168.1.1"));

    // PC1 takes the one address R1's excluded ranges leave.
    CConsole prompt1(pc1);
    prompt1.take();
    prompt1.type("ipconfig /renew\r");
    ASSERT_TRUE(net.time.runUntilDone([&] { return prompt1.idle(); }, 10000));
    EXPECT_NE(prompt1.take().find("IP Address......................: 10.0.0.11\n"), std::string::npos);
    EXPECT_EQ(hostPort(pc1, "FastEthernet")->getIpAddress(), ip("10.0.0.11"));
    EXPECT_EQ(pc1->getDefaultGateway(), ip("10.0.0.1"));

    // Nothing is left for PC2: its line hears of it 5 s after the Discover, and it asks again 55 s later.
    CConsole prompt2(pc2);
    prompt2.take();
    const std::uint64_t asked = net.time.now();
    prompt2.type("ipconfig /renew\r");
    ASSERT_TRUE(net.time.runUntilDone([&] { return prompt2.idle(); }, 10000));
    const std::uint64_t failed = net.time.now();
    EXPECT_GE(failed, asked + 5000);
    EXPECT_LE(failed, asked + 5020);
    EXPECT_EQ(prompt2.take(), "ipconfig /renew\nDHCP request failed. \n\nPC>");
    auto* client2 = dynamic_cast<Dhcp::CDhcpClientProcess*>(pc2->getDhcpClient());
    ASSERT_NE(client2, nullptr);
    const Dhcp::CDhcpPortData* data = client2->getPortData(pc2->getPort("FastEthernet"));
    ASSERT_NE(data, nullptr);
    const std::uint64_t retry = failed + data->timer.getRemainingTime();
    EXPECT_GE(retry, failed + 55000);
    EXPECT_LE(retry, failed + 55020);
    net.time.runFor(61000);
    EXPECT_EQ(prompt2.take(), "DHCP request failed. \n\nPC>") << "the retry fails on the same line";
}

TEST_F(DhcpRoad, ASwitchTakesItsManagementAddressAndGatewayByDhcp)
{
    // Switch1's management interface, as "ip address dhcp" on Vlan1 sets it: the last free address of R1's
    // pool and R1 as its default gateway.
    CConsole console(sw1);
    ASSERT_TRUE(console.valid());
    sw1->getPort("Vlan1")->setPower(true);
    net.time.runFor(1000);
    console.enter("intV", "Vlan1");
    console.type("ip address dhcp\r");
    net.time.runFor(3000);
    Port::CHostPort* vlan1 = hostPort(sw1, "Vlan1");
    ASSERT_NE(vlan1, nullptr);
    EXPECT_TRUE(vlan1->isDhcpEnabled());
    EXPECT_EQ(vlan1->getIpAddress(), ip("10.0.0.11"));
    EXPECT_EQ(vlan1->getSubnetMask(), ip("255.255.255.0"));
    auto* gateway = dynamic_cast<Device::CDefaultGatewayHolder*>(sw1->getHostIp());
    ASSERT_NE(gateway, nullptr);
    EXPECT_EQ(gateway->getDefaultGateway(), ip("10.0.0.1"));
    auto* names = dynamic_cast<Device::CDnsClientService*>(sw1->getDnsClient());
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->getServerAddress(), ip("192.168.1.2")) << "the switch's name client takes the lease's server";

    // Shut down, the interface forgets its learned address; brought up again, it asks anew.
    vlan1->setPower(false);
    net.time.runFor(1000);
    EXPECT_FALSE(vlan1->getIpAddress().isValid());
    EXPECT_FALSE(gateway->getDefaultGateway().isValid());
    vlan1->setPower(true);
    net.time.runFor(3000);
    EXPECT_EQ(vlan1->getIpAddress(), ip("10.0.0.11"));
    EXPECT_EQ(gateway->getDefaultGateway(), ip("10.0.0.1"));

    // The lease goes back with the "no" form: the address and the gateway go, and PC1 gets the address.
    console.type("no ip address dhcp\r");
    EXPECT_FALSE(vlan1->isDhcpEnabled());
    EXPECT_FALSE(vlan1->getIpAddress().isValid());
    EXPECT_FALSE(gateway->getDefaultGateway().isValid());
    net.time.runFor(1000);
    CConsole prompt1(pc1);
    prompt1.type("ipconfig /renew\r");
    ASSERT_TRUE(net.time.runUntilDone([&] { return prompt1.idle(); }, 10000));
    EXPECT_EQ(hostPort(pc1, "FastEthernet")->getIpAddress(), ip("10.0.0.11"));

    // Switched off, the switch gives every lease back and keeps no DHCP port.
    console.type("ip address dhcp\r");
    sw1->setPower(false);
    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(sw1->getDhcpClient());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->getPortCount(), 0);
}

// A phone on a router's port: the first advertised voice VLAN finds no addressed interface, so the phone
// asks for an address there; once it has one, the same VLAN advertised again changes nothing.
TEST(DhcpPhone, ThePhoneAsksForAnAddressInItsVoiceVlanOnce)
{
    CWiredNetwork net;
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    auto* phone = net.add<Device::CIPPhone>(Device::eIpPhone, "3815", "Phone0");
    auto* bridge = net.add<Device::CBridge>(Device::eBridge, "Bridge-CX", "Bridge0");
    ASSERT_TRUE(router && phone && bridge && net.settle(router));
    phone->setPower(true);
    bridge->setPower(true);
    ASSERT_TRUE(CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
    router->getPort("FastEthernet0/0")->setPower(true);
    CConsole console(router);
    console.enter("global");
    console.type("ip dhcp pool VOICE\rnetwork 10.0.0.0 255.255.255.0\rdefault-router 10.0.0.1\r");
    ASSERT_TRUE(net.cable(router, "FastEthernet0/0", phone, "Switch"));
    net.time.runFor(35000);

    auto* client = dynamic_cast<Dhcp::CDhcpClientProcess*>(phone->getDhcpClient());
    ASSERT_NE(client, nullptr);
    EXPECT_NE(dynamic_cast<Dhcp::CDhcpClientProcess*>(bridge->getDhcpClient()), nullptr)
        << "a bridge carries the client too";
    phone->setVoiceVlan(1);
    net.time.runFor(3000);
    Port::CHostPort* vlan1 = hostPort(phone, "Vlan1");
    ASSERT_NE(vlan1, nullptr);
    EXPECT_TRUE(client->isEnabledOnPort(vlan1));
    EXPECT_EQ(vlan1->getIpAddress(), ip("10.0.0.2"));
    auto* gateway = dynamic_cast<Device::CDefaultGatewayHolder*>(phone->getHostIp());
    ASSERT_NE(gateway, nullptr);
    EXPECT_EQ(gateway->getDefaultGateway(), ip("10.0.0.1"));

    phone->setVoiceVlan(1);
    EXPECT_FALSE(client->getPortData(vlan1)->timer.isPending()) << "no new request";
    EXPECT_EQ(vlan1->getIpAddress(), ip("10.0.0.2"));
}

} // namespace DhcpRoadCases
