/*
 * Feeds hand-made DHCP messages to a server process and checks the flow-chart steps it records,
 * whether the frame is dropped and what the pool has bound afterwards. The fixture wires up a
 * router and a PC, waits for the router to boot, gives both addresses and creates the pool. Its
 * receive helper sends one message through processReceive and returns the server's own steps,
 * while offer asks chooseAddress directly. Pool and excluded ranges are kept between calls within
 * a test, so the order of messages matters. The last test looks at a server device, whose pool
 * takes its values from the port.
 */
#include "engine/catalogue/steps/Dhcp.h"
#include "engine/core/FrameInstance.h"
#include "engine/core/Param.h"
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/dhcp/DhcpPacket.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace DhcpServerCases {

namespace {

using namespace Catalogue::Dhcp;
using Dhcp::CDhcpPacket;
using Dhcp::CDhcpPool;
using Dhcp::CDhcpServerProcess;
using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// The router's server answering on Fa0/0 10.0.0.1/24 from a pool of 10.0.0.0/24; a PC of the same network
// holds 10.0.0.3 statically.
class DhcpServerTest : public ::testing::Test
{
protected:
    // The network must be declared before the devices, because their initialisers call net.add.
    CWiredNetwork net;
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CPc* pc = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC");
    CDhcpServerProcess* server = nullptr;
    Port::CHostPort* port = nullptr;
    CDhcpPool* pool = nullptr;

    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use these
    // pointers without checking them again.
    void SetUp() override
    {
        ASSERT_NE(r1, nullptr);
        // Simulated time has to run until the router has booted; the limit makes a router that
        // stays in its boot fail the test instead of hanging it.
        ASSERT_TRUE(net.time.runUntilDone([this] { return !r1->isBooting(); }, 60000));
        server = dynamic_cast<CDhcpServerProcess*>(r1->getDhcpServerProcess());
        ASSERT_NE(server, nullptr);
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc, "FastEthernet", "10.0.0.3", "255.255.255.0"));
        port = dynamic_cast<Port::CHostPort*>(r1->getPort("FastEthernet0/0"));
        ASSERT_NE(port, nullptr);
        // The fixture keeps the pointer that createPool returns. Tests that call removePool or
        // reset do not use it afterwards.
        pool = server->createPool("LAN");
        pool->setNetwork(ip("10.0.0.0"));
        pool->setMask(ip("255.255.255.0"));
        // With the cursor on the network address the search begins at .1, which is the router
        // itself.
        pool->setNextIp(ip("10.0.0.0"));
        pool->setDefaultRouter(ip("10.0.0.1"));
    }

    // The steps the server added for one message.
    std::vector<const Traffic::CFlowChartNode*> receive(
        std::uint8_t op, const char* client, const char* yiaddr = "0.0.0.0", bool* droppedOut = nullptr)
    {
        CDhcpPacket packet;
        packet.setOp(op);
        packet.setClientHardwareAddress(CMacAddress(std::string(client)));
        packet.setYourAddress(ip(yiaddr));
        Param::CUdpParam param(ip("0.0.0.0"), CIpAddress::broadcastAddress(), 68, 67);
        Traffic::CFrameInstance frame(nullptr, r1, nullptr, nullptr, nullptr, port, 0);
        server->processReceive(&packet, port, &param, nullptr, &frame);
        std::vector<const Traffic::CFlowChartNode*> steps;
        // The layers below add their own steps to a sent answer.
        const auto& own = Catalogue::Dhcp::steps();
        // Steps are kept in the order they were recorded. The pointers refer to the catalogue's
        // nodes and not to the local frame, so they can be compared after this method returns.
        for (int i = 0; i < frame.getDecisionCount(); ++i) {
            const Traffic::CFlowChartNode* node = frame.getDecisionAt(i)->getNode();
            if (std::find(own.begin(), own.end(), node) != own.end())
                steps.push_back(node);
        }
        if (droppedOut)
            *droppedOut = frame.isDropped();
        return steps;
    }
    // The address the server would offer next to that client, without moving anything else.
    CIpAddress offer(const char* client = "00aa.0000.0001")
    {
        // The search moves the pool's cursor, so two calls in a row can give different addresses.
        // Tests that need a certain starting point call setNextIp first.
        return server->chooseAddress(CIpAddress(), *pool, client);
    }
};

TEST_F(DhcpServerTest, OffersTheNextAddressSkippingUsedAndExcluded)
{
    // .1 is the router's own address and .3 the PC's; .2 is excluded.
    server->addExcludedRange(ip("10.0.0.2"), ip("10.0.0.2"));
    // From .0 the search passes .1, .2 and .3, each for a different reason, and stops at .4.
    EXPECT_EQ(offer(), ip("10.0.0.4"));
    // The asking client's own address is no obstacle.
    pool->setNextIp(ip("10.0.0.2"));
    // The cursor is set back to .2, so .3 is tried first. It is in use by the PC, but the PC's own
    // hardware address is the one asking.
    EXPECT_EQ(server->chooseAddress(CIpAddress(), *pool, pc->getPort("FastEthernet")->getMacAddress().toString()),
        ip("10.0.0.3"));
    // A range given low above high excludes nothing; the same pair twice is listed once.
    server->addExcludedRange(ip("10.0.0.9"), ip("10.0.0.5"));
    server->addExcludedRange(ip("10.0.0.2"), ip("10.0.0.2"));
    // Three calls leave two entries: the reversed range is still listed, and the repeated pair is
    // not added again.
    EXPECT_EQ(server->getExcludedRangeCount(), 2);
    EXPECT_EQ(offer(), ip("10.0.0.4"));
}

TEST_F(DhcpServerTest, FreeAddressesAllExcludedEndsWithNoAvailableIp)
{
    // The pool has no bindings, so for the pool itself these addresses are free and it would go on
    // handing them out. The server has to notice that none is usable and end the search: .1 is the
    // router's and .2 to .254 are excluded.
    server->addExcludedRange(ip("10.0.0.2"), ip("10.0.0.254"));
    bool dropped = false;
    const auto steps = receive(Dhcp::eDiscover, "00aa.0000.0001", "0.0.0.0", &dropped);
    const std::vector<const Traffic::CFlowChartNode*> expected { &CDhcpServerProcess_dhcp_packet,
        &CDhcpServerProcess_dhcp_discover, &CDhcpServerProcess_no_binding, &CDhcpServerProcess_no_available_ip };
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(dropped);
}

TEST_F(DhcpServerTest, AReleasedAddressBelowTheCursorIsOfferedAgain)
{
    // With .4 to .254 excluded, .1 on the router and .3 on the PC, .2 is the one address left to
    // give.
    server->addExcludedRange(ip("10.0.0.4"), ip("10.0.0.254"));
    // A Request is bound without a Discover before it.
    receive(Dhcp::eRequest, "00aa.0000.0001", "10.0.0.2");
    EXPECT_EQ(pool->getBoundIpAddress(CMacAddress(std::string("00aa.0000.0001"))), ip("10.0.0.2"));
    pool->setNextIp(ip("10.0.0.250"));
    EXPECT_FALSE(offer("00aa.0000.0002").isValid());
    // The message names no address; the binding is found by the client's hardware address.
    receive(Dhcp::eRelease, "00aa.0000.0001");
    EXPECT_EQ(pool->getBindingCount(), 0);
    // Releasing moves the cursor to just below the freed address, so it is set high again. The
    // search then has to pass the excluded .251 to .254 and go round to reach .2.
    pool->setNextIp(ip("10.0.0.250"));
    EXPECT_EQ(offer("00aa.0000.0002"), ip("10.0.0.2"));
}

TEST_F(DhcpServerTest, DiscoverRequestAndReleaseSteps)
{
    using Steps = std::vector<const Traffic::CFlowChartNode*>;
    // Starts as true so that the false expected below must come from the call.
    bool dropped = true;
    EXPECT_EQ(receive(Dhcp::eDiscover, "00aa.0000.0001", "0.0.0.0", &dropped),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_discover, &CDhcpServerProcess_no_binding,
            &CDhcpServerProcess_bind_available, &CDhcpServerProcess_send_offer }));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(pool->getBindingCount(), 0); // a Discover binds nothing

    EXPECT_EQ(receive(Dhcp::eRequest, "00aa.0000.0001", "10.0.0.2"),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_request, &CDhcpServerProcess_bind_request,
            &CDhcpServerProcess_send_ack }));
    // The same client asking for the address it holds is acknowledged again and not treated as a
    // conflict.
    EXPECT_EQ(receive(Dhcp::eRequest, "00aa.0000.0001", "10.0.0.2"),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_request,
            &CDhcpServerProcess_has_binding_already, &CDhcpServerProcess_send_ack }));
    // An address bound to another client brings no answer at all: there is no send step and the
    // frame is dropped.
    EXPECT_EQ(receive(Dhcp::eRequest, "00aa.0000.0002", "10.0.0.2", &dropped),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_request,
            &CDhcpServerProcess_has_binding_to_someone_else }));
    EXPECT_TRUE(dropped);
    // Another device's address, and one outside the pool's network.
    for (const char* taken : { "10.0.0.3", "10.9.9.9" }) {
        EXPECT_EQ(receive(Dhcp::eRequest, "00aa.0000.0002", taken),
            (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_request,
                &CDhcpServerProcess_requested_ip_not_available }))
            << taken;
    }
    // A bound client asking again keeps its address until it is excluded.
    EXPECT_EQ(receive(Dhcp::eDiscover, "00aa.0000.0001"),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_discover,
            &CDhcpServerProcess_has_binding_already, &CDhcpServerProcess_send_offer }));
    // Excluding a bound address changes the answer to the client's next Discover: it takes the
    // branch for another address instead of getting its old one confirmed.
    server->addExcludedRange(ip("10.0.0.2"), ip("10.0.0.2"));
    EXPECT_EQ(receive(Dhcp::eDiscover, "00aa.0000.0001"),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_discover,
            &CDhcpServerProcess_offer_another_ip, &CDhcpServerProcess_send_offer }));

    // A Release removes the binding and sends nothing back, so no send step follows.
    EXPECT_EQ(receive(Dhcp::eRelease, "00aa.0000.0001"),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_release,
            &CDhcpServerProcess_release_lease }));
    EXPECT_EQ(pool->getBindingCount(), 0);
}

TEST_F(DhcpServerTest, WrongKindsAndPortsAreDropped)
{
    using Steps = std::vector<const Traffic::CFlowChartNode*>;
    // The general packet step is recorded before the kind is looked at, so it comes first even for
    // a kind the server refuses.
    for (std::uint8_t op : { std::uint8_t(2), std::uint8_t(5), std::uint8_t(9) }) {
        bool dropped = false;
        EXPECT_EQ(receive(op, "00aa.0000.0001", "0.0.0.0", &dropped),
            (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_bad_dhcp_packet }));
        EXPECT_TRUE(dropped);
    }
    // A PDU that is not a DHCP packet is refused with false. The UDP param is null here, so the
    // type has to be checked before anything reads it.
    Traffic::CPdu other;
    Traffic::CFrameInstance frame(nullptr, r1, nullptr, nullptr, nullptr, port, 0);
    EXPECT_FALSE(server->processReceive(&other, port, nullptr, nullptr, &frame));
    EXPECT_TRUE(frame.isDropped());

    // Without a pool the server still recognises the Discover and stops at the missing pool,
    // before it looks for a binding.
    server->removePool("LAN");
    EXPECT_EQ(receive(Dhcp::eDiscover, "00aa.0000.0001"),
        (Steps { &CDhcpServerProcess_dhcp_packet, &CDhcpServerProcess_dhcp_discover, &CDhcpServerProcess_no_pool }));
    EXPECT_THROW(server->getPoolAt(0), std::out_of_range);
}

TEST_F(DhcpServerTest, ResetForgetsPoolsAndRanges)
{
    server->addExcludedRange(ip("10.0.0.2"), ip("10.0.0.3"));
    server->reset();
    EXPECT_EQ(server->getPoolCount(), 0);
    EXPECT_EQ(server->getExcludedRangeCount(), 0);
    // Resetting clears the configuration but leaves the service switched on.
    EXPECT_TRUE(server->isEnabled());
}

// A server device's "serverPool" follows its port.
TEST(DhcpServerDevice, ServerPoolFollowsThePortAndSkipsItsOwnAddress)
{
    CWiredNetwork net;
    auto* srv = net.add<Device::CServer>(Device::eServer, "Server-CX", "S");
    ASSERT_NE(srv, nullptr);
    ASSERT_TRUE(CWiredNetwork::setAddress(srv, "FastEthernet", "192.168.1.2", "255.255.255.0"));
    auto* server = dynamic_cast<CDhcpServerProcess*>(srv->getDhcpServer());
    ASSERT_NE(server, nullptr);
    CDhcpPool* pool = server->findPool("serverPool");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->getNetwork(), ip("192.168.1.0"));
    EXPECT_EQ(pool->getStartIp(), ip("192.168.1.0"));
    EXPECT_EQ(pool->getEndIp(), ip("192.168.1.255"));
    // The range runs from the network address to the broadcast address, yet .0 is not offered. The
    // first client gets .1, and the second gets .3 because .2 is the server's own port.
    EXPECT_EQ(server->chooseAddress(CIpAddress(), *pool, "00aa.0000.0001"), ip("192.168.1.1"));
    EXPECT_EQ(server->chooseAddress(CIpAddress(), *pool, "00aa.0000.0002"), ip("192.168.1.3"));
}

} // namespace

} // namespace DhcpServerCases
