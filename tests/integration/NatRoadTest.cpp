/*
 * Sends pings and a Telnet attempt through a router that filters inbound traffic and translates
 * addresses, then checks the translation rows and the match counters of the access lists. SetUp
 * configures hosts, lists and translation rules before it plugs in the cables, so no traffic meets
 * a half-configured router. The tests read their results through statement() and rows(), which
 * look into the router's live lists and table. The last test leaves traffic aside and carries the
 * same settings through an activity tree to a second router.
 */
#include "engine/devices/Pc.h"
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/devices/Switch.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"
#include "engine/protocols/transport/TcpConnection.h"
#include "engine/protocols/transport/TcpProcess.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace NatRoadCases {

namespace {

using Test::CPingRecorder;
using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// Accepts nothing and hears everything; stands for the applications above TCP.
class CQuiet : public CProcess
{
public:
    explicit CQuiet(Device::CDevice* device)
        : CProcess(device)
    {
    }
    void init() override { }
    // Returns true whatever arrives, without looking at it, so the Telnet test has to judge by
    // TCP's connection count and the list's counters.
    bool processReceive(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return true;
    }
    bool processSend(Traffic::CSignal*, Port::CPort*, Param::CParam*, CProcess*, Traffic::CFrameInstance*) override
    {
        return false;
    }
    void processEvent(Device::CDeviceEvent*) override { }
};

// PC0 192.168.1.10 and PC1 192.168.1.11 on a switch behind R1's FastEthernet0/0 192.168.1.1/24 (inside, list
// 101 inbound); R1's FastEthernet1/0 200.0.0.1/24 (outside) leads to the server 200.0.0.10. PC0 maps
// statically to 200.0.0.2, and list 1 drives an overload rule on the outside interface.
class NatRoad : public ::testing::Test
{
protected:
    // Declared first because the device initialisers below call net.add, and members are
    // initialised in declaration order.
    CWiredNetwork net;
    Device::CPc* pc0 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC0");
    Device::CPc* pc1 = net.add<Device::CPc>(Device::ePc, "PC-CX", "PC1");
    Device::CServer* server = net.add<Device::CServer>(Device::eServer, "Server-CX", "Server0");
    Device::CSwitch* sw = net.add<Device::CSwitch>(Device::eSwitch, "7134-86", "Switch0");
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Acl::CAclProcess* acl = nullptr;
    Nat::CNatProcess* nat = nullptr;

    // The setup sits here and not in a constructor because ASSERT macros need a function returning
    // void. A fatal failure here also keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(pc0 && pc1 && server && sw && r1);
        // The router is given up to 60000 ms to finish booting before its processes and ports are
        // used.
        ASSERT_TRUE(net.time.runUntilDone([this] { return !r1->isBooting(); }, 60000));
        acl = dynamic_cast<Acl::CAclProcess*>(r1->getAclProcess());
        nat = dynamic_cast<Nat::CNatProcess*>(r1->getNatProcess());
        ASSERT_TRUE(acl && nat);
        ASSERT_TRUE(net.settle(sw));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc0, "FastEthernet", "192.168.1.10", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(pc1, "FastEthernet", "192.168.1.11", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(server, "FastEthernet", "200.0.0.10", "255.255.255.0"));
        pc0->setDefaultGateway(ip("192.168.1.1"));
        pc1->setDefaultGateway(ip("192.168.1.1"));
        server->setDefaultGateway(ip("200.0.0.1"));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet0/0", "192.168.1.1", "255.255.255.0"));
        ASSERT_TRUE(CWiredNetwork::setAddress(r1, "FastEthernet1/0", "200.0.0.1", "255.255.255.0"));
        inside = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet0/0"));
        outside = dynamic_cast<Port::CRouterPort*>(r1->getPort("FastEthernet1/0"));
        ASSERT_TRUE(inside && outside);
        inside->setPower(true);
        outside->setPower(true);
        inside->setNatSide(Port::CRouterPort::eNatInside);
        outside->setNatSide(Port::CRouterPort::eNatOutside);
        // The port refers to the list by name, and the list itself is added further down; both are
        // in place before the first cable.
        inside->setInboundAccessList("101");

        const CIpAddress any("0.0.0.0");
        const CIpAddress wild("255.255.255.255");
        auto* list101 = new Acl::CAccessList("101", true);
        // The first argument false makes this a deny. It is added first, so the tests find it at
        // index 0 and the ICMP permit at index 1.
        auto* telnet = new Acl::CExtTcpStatement(false, any, wild, any, wild);
        telnet->setDestinationPortRange(Acl::eEq, 23, 23);
        list101->addStatement(telnet);
        list101->addStatement(new Acl::CExtIcmpStatement(true, any, wild, any, wild));
        ASSERT_TRUE(acl->addAccessList("101", list101));
        auto* list1 = new Acl::CAccessList("1", false);
        list1->addStatement(new Acl::CStdIpStatement(true, ip("192.168.1.0"), ip("0.0.0.255")));
        ASSERT_TRUE(acl->addAccessList("1", list1));
        // Inside local address first, inside global second. The two empty addresses are the
        // outside pair, which the table prints as "---".
        ASSERT_TRUE(nat->addStaticEntry(new Nat::CNatEntry(ip("192.168.1.10"), ip("200.0.0.2"), CIpAddress(), CIpAddress())));
        // The rule takes its global address from the outside port, so PC1 appears as 200.0.0.1.
        nat->addRule(new Nat::CNatListInterface(nat, acl, "1", outside, true));

        ASSERT_NE(net.cable(pc0->getPort("FastEthernet"), switchPort(0)), nullptr);
        ASSERT_NE(net.cable(pc1->getPort("FastEthernet"), switchPort(1)), nullptr);
        ASSERT_NE(net.cable(inside, switchPort(2)), nullptr);
        // Server and router are joined directly, so this cable is a crossover; those to the switch
        // are not.
        ASSERT_NE(net.cable(server->getPort("FastEthernet"), outside, true), nullptr);
        // The switch ports pass the spanning tree's listening and learning states first.
        net.time.runFor(35000);
    }

    // Returns the n-th switch port, counted from 0, or null if there are fewer.
    Port::CSwitchPort* switchPort(int n) const
    {
        for (int i = 0; i < sw->getOrderedPortCount(); ++i) {
            // The cast is tested first, so n drops only on real switch ports. With n = 2 the first
            // two lower it to 0 and the third is returned.
            if (auto* port = dynamic_cast<Port::CSwitchPort*>(sw->getOrderedPortAt(i)); port && n-- == 0)
                return port;
        }
        return nullptr;
    }

    // The list must exist, as the result of findAccessList is used without a null check.
    Acl::CAclStatement* statement(const char* list, int index) const
    {
        return acl->findAccessList(list)->getStatementAt(index);
    }

    // Gives the translation table as text, one string per row in table order; the tests rely on
    // that order to find the static row last.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        Nat::CNatTable* table = nat->getTranslationTable();
        for (int i = 0; i < table->getEntryCount(); ++i)
            texts.push_back(table->getEntryAt(i)->formatTranslation());
        return texts;
    }

    Port::CRouterPort* inside = nullptr;
    Port::CRouterPort* outside = nullptr;
};

TEST_F(NatRoad, BothPcsPingTheServerThroughTheirTranslations)
{
    CPingRecorder ping0(net.time);
    ASSERT_TRUE(ping0.start(pc0, "200.0.0.10", 4));
    ASSERT_TRUE(ping0.runToEnd());
    ASSERT_EQ(ping0.lines.size(), 5u);
    // The first echo may be lost while the addresses are resolved; R1 answers the server's ARP for 200.0.0.2.
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping0.lines[i].find("reply 200.0.0.10"), std::string::npos) << ping0.lines[i];
    // The static translation serves PC0: no dynamic row, no match on list 1.
    EXPECT_EQ(rows(), (std::vector<std::string> { "---  200.0.0.2         192.168.1.10       ---                ---" }));
    // PC0's address would match list 1, so a count of 0 shows that the static entry was used
    // before the list was ever consulted.
    EXPECT_EQ(statement("1", 0)->getMatchCount(), 0u);

    CPingRecorder ping1(net.time);
    ASSERT_TRUE(ping1.start(pc1, "200.0.0.10", 4));
    ASSERT_TRUE(ping1.runToEnd());
    for (int i = 1; i < 4; ++i)
        EXPECT_NE(ping1.lines[i].find("reply 200.0.0.10"), std::string::npos) << ping1.lines[i];
    const std::vector<std::string> table = rows();
    // The static row plus at least three echo rows, which again allows for one lost echo.
    ASSERT_GE(table.size(), 4u);
    // Each echo of PC1 has its row, ahead of the static one.
    EXPECT_EQ(table.back(), "---  200.0.0.2         192.168.1.10       ---                ---");
    const std::size_t echoes = table.size() - 1;
    for (std::size_t i = 0; i < echoes; ++i)
        EXPECT_EQ(table[i].rfind("icmp 200.0.0.1:", 0), 0u) << table[i];
    // The columns are protocol, inside global, inside local and the outside pair. The number after
    // the colon is 1 on both sides, so the overload kept PC1's own value where it was free.
    EXPECT_NE(std::find(table.begin(), table.end(),
                  "icmp 200.0.0.1:1       192.168.1.11:1     200.0.0.10:1       200.0.0.10:1"),
        table.end());
    // One match of list 1 per new translation; every echo request counted on the permit statement.
    EXPECT_EQ(statement("1", 0)->getMatchCount(), echoes);
    // Two pings of four make eight requests; the bound of 7 lets one go missing before it reaches
    // the list.
    EXPECT_GE(statement("101", 1)->getMatchCount(), 7u);
    EXPECT_EQ(statement("101", 0)->getMatchCount(), 0u);

    // A minute after its last packet each echo row goes; the static stays.
    net.time.runFor(61000);
    EXPECT_EQ(rows(), (std::vector<std::string> { "---  200.0.0.2         192.168.1.10       ---                ---" }));
    EXPECT_TRUE(nat->getTranslationTable()->hasInsideGlobal(ip("200.0.0.2")));
    EXPECT_FALSE(nat->getTranslationTable()->hasInsideGlobal(ip("200.0.0.1")));
}

TEST_F(NatRoad, TelnetFromPc0DiesAtTheInboundList)
{
    auto* serverTcp = dynamic_cast<Tcp::CTcpProcess*>(server->getTcp());
    auto* tcp = dynamic_cast<Tcp::CTcpProcess*>(pc0->getTcp());
    ASSERT_TRUE(serverTcp && tcp);
    CQuiet serverApp(server);
    CQuiet client(pc0);
    // With a listener on port 23, a missing connection can be put down to the list and not to a
    // closed port.
    ASSERT_NE(serverTcp->listen(23, &serverApp, false, nullptr), nullptr);
    Tcp::CTcpConnection* connection = tcp->openConnection(ip("200.0.0.10"), 23, 30000, &client, nullptr);
    ASSERT_NE(connection, nullptr);
    // Long enough for the client to retransmit its SYN and give up, so the denied count below is
    // final.
    net.time.runFor(120000);
    const std::uint32_t denied = statement("101", 0)->getMatchCount();
    // The first SYN and its retransmissions, and the reset that ends the connection, all die at R1.
    EXPECT_GE(denied, 3u);
    EXPECT_EQ(statement("101", 0)->getText(), "deny tcp any any eq telnet");
    EXPECT_EQ(serverTcp->getConnectionCount(), 2u); // only the listeners: this one and the web server's
    // The Telnet segments are TCP, so the ICMP permit that follows the deny must not count them.
    EXPECT_EQ(statement("101", 1)->getMatchCount(), 0u);
    // The network outlives this function, but serverApp and client do not. Both TCP processes were
    // given their addresses, so they are reset while the two objects still exist.
    tcp->reset();
    serverTcp->reset();
}

} // namespace

namespace {

TEST_F(NatRoad, TheRouterTreeHoldsItsAccessListsAndNatSettings)
{
    // The unique_ptr owns the whole tree; aclNode, natNode and the nodes found later are plain
    // pointers into it and must not be used after it is gone.
    std::unique_ptr<Activity::CTreeNode> tree(r1->compare());
    Activity::CTreeNode* aclNode = tree->findChild(QStringLiteral("ACL"));
    Activity::CTreeNode* natNode = tree->findChild(QStringLiteral("NAT"));
    ASSERT_TRUE(aclNode && natNode);
    // One child for each list, 1 and 101.
    EXPECT_EQ(aclNode->getChildCount(), 2);
    ASSERT_NE(natNode->findChild(QStringLiteral("Inside Source Static")), nullptr);
    EXPECT_EQ(natNode->findChild(QStringLiteral("Inside Source Static"))->getChild(0)->getText(),
        QStringLiteral("192.168.1.10 200.0.0.2 "));

    // Another router without the settings: its lists are missing, and populating gives it the static.
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    ASSERT_NE(r2, nullptr);
    ASSERT_TRUE(net.time.runUntilDone([r2] { return !r2->isBooting(); }, 60000));
    // compareWith writes its marks into the tree it is given. The same node therefore reads Off
    // after the comparison with the second router and On after the one with R1, so each check must
    // directly follow its own comparison.
    r2->compareWith(tree.get(), r1);
    EXPECT_EQ(aclNode->getChild(0)->getCheckType(), Activity::ECheckType::Off);
    r1->compareWith(tree.get(), r1);
    EXPECT_EQ(aclNode->getChild(0)->getCheckType(), Activity::ECheckType::On);
    auto* nat2 = dynamic_cast<Nat::CNatProcess*>(r2->getNatProcess());
    ASSERT_NE(nat2, nullptr);
    r2->populate(tree.get());
    EXPECT_EQ(nat2->getStaticEntryCount(), 0); // outside an activity no value resolves
    {
        ::Test::CFakeActivity activity;
        Activity::CTreeNode* statics = natNode->findChild(QStringLiteral("Inside Source Static"));
        // The node's own text serves as its variable name, so the value that resolves inside the
        // fake activity is the pair of addresses itself.
        statics->getChild(0)->setVariableName(statics->getChild(0)->getText());
        r2->populate(tree.get());
        // Populating a second time must change nothing; the count of 1 below would be 2 if the
        // entry were added twice.
        r2->populate(tree.get());
    }
    ASSERT_EQ(nat2->getStaticEntryCount(), 1);
    // A separate object with the same addresses: finding it shows that entries are compared by
    // value and not by pointer.
    Nat::CNatEntry probe(ip("192.168.1.10"), ip("200.0.0.2"), CIpAddress(), CIpAddress());
    EXPECT_TRUE(nat2->hasStaticEntry(probe));
    // No traffic has crossed the second router, so this one row is the static entry, which enters
    // the translation table as soon as it is added.
    EXPECT_EQ(nat2->getTranslationTable()->getEntryCount(), 1);
}

} // namespace

} // namespace NatRoadCases
