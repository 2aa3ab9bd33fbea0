/*
 * Checks that a DHCP server process survives being written to an XML element and read back, and
 * that its check tree shows and compares the right values. The devices are never cabled and the
 * clock is not run: the cases work directly on the server processes of two servers and two
 * routers. Pools are found by name, so an element read into a process replaces the pool of the
 * same name and must not name one twice. Servers already have a pool called serverPool, while
 * routers begin without one.
 */
#include "engine/devices/Router.h"
#include "engine/devices/Server.h"
#include "engine/protocols/dhcp/DhcpServer.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace DhcpFileCases {

namespace {

using Activity::CTreeNode;
using Dhcp::CDhcpServerProcess;
using Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

class DhcpFileTest : public ::testing::Test
{
protected:
    // Has to come before the device pointers, whose initializers call net.add.
    CWiredNetwork net;
    Device::CServer* a = net.add<Device::CServer>(Device::eServer, "Server-CX", "A");
    Device::CServer* b = net.add<Device::CServer>(Device::eServer, "Server-CX", "B");
    Device::CRouter* r1 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    Device::CRouter* r2 = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");

    // The cast gives null if the process is of another class, so tests assert the result before
    // they use it.
    static CDhcpServerProcess* dhcp(Device::CServer* server)
    {
        return dynamic_cast<CDhcpServerProcess*>(server->getDhcpServer());
    }
    static CDhcpServerProcess* dhcp(Device::CRouter* router)
    {
        return dynamic_cast<CDhcpServerProcess*>(router->getDhcpServerProcess());
    }
};

TEST_F(DhcpFileTest, ElementRoundTripReplacesThePoolOfTheSameName)
{
    ASSERT_TRUE(a && b && dhcp(a) && dhcp(b));
    Dhcp::CDhcpPool* pool = dhcp(a)->findPool("serverPool");
    pool->setStartIp(ip("192.168.0.100"));
    pool->setEndIp(ip("192.168.0.149"));
    pool->setDnsServer(ip("192.168.0.5"));
    dhcp(a)->setEnabled(false);
    QDomDocument doc;
    // Taken after the process was switched off, so ENABLED has to be written as 0.
    const QDomElement element = dhcp(a)->serialize(doc);
    EXPECT_EQ(element.firstChildElement(QStringLiteral("ENABLED")).text(), QStringLiteral("0"));

    EXPECT_TRUE(dhcp(b)->deserialize(element, nullptr));
    EXPECT_FALSE(dhcp(b)->isEnabled());
    // B already had a serverPool. A count of 1 with the new end address shows that the pool was
    // replaced and not added beside the old one.
    ASSERT_EQ(dhcp(b)->getPoolCount(), 1);
    EXPECT_EQ(dhcp(b)->getPoolAt(0)->getEndIp(), ip("192.168.0.149"));

    // An element without its entries reads as switched off with no pools, and reports nothing.
    QDomDocument empty;
    ASSERT_TRUE(empty.setContent(QStringLiteral("<DHCP_SERVER/>")));
    // Switched on first, so that the false below can only come from reading the element.
    dhcp(b)->setEnabled(true);
    EXPECT_TRUE(dhcp(b)->deserialize(empty.documentElement(), nullptr));
    EXPECT_FALSE(dhcp(b)->isEnabled());
    // B still has its one pool, although the element lists none.
    EXPECT_EQ(dhcp(b)->getPoolCount(), 1);
}

// Two pools of one name would be read as the last of them, and the first lost on the next save.
TEST_F(DhcpFileTest, AnElementThatNamesAPoolTwiceIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(r1 && dhcp(r1));
    // The pool and the off state are there to be lost: the element would bring another pool and
    // switch the process on.
    dhcp(r1)->createPool("kept")->setStartIp(ip("10.0.0.10"));
    dhcp(r1)->setEnabled(false);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<DHCP_SERVER><ENABLED>1</ENABLED><POOLS>"
                                              "<POOL><NAME>lan</NAME><START_IP>10.0.0.1</START_IP></POOL>"
                                              "<POOL><NAME>lan</NAME><START_IP>10.0.0.2</START_IP></POOL>"
                                              "</POOLS></DHCP_SERVER>")));
    QString error;
    // The names are checked before anything is applied. ENABLED stands ahead of the pools in the
    // element, and even that is not taken over.
    EXPECT_FALSE(dhcp(r1)->deserialize(doc.documentElement(), &error));
    EXPECT_EQ(error, "DHCP_SERVER element: the pool \"lan\" is listed twice.");
    EXPECT_FALSE(dhcp(r1)->isEnabled());
    ASSERT_EQ(dhcp(r1)->getPoolCount(), 1);
    EXPECT_EQ(dhcp(r1)->getPoolAt(0)->getName(), "kept");
    EXPECT_EQ(dhcp(r1)->getPoolAt(0)->getStartIp(), ip("10.0.0.10"));
}

// The server's page makes its start address the first handed out; a saved network keeps that, while a
// router's pool read from the same element has its cursor at the start.
TEST_F(DhcpFileTest, ASavedServerPoolStillHandsOutItsStartAddressFirst)
{
    ASSERT_TRUE(a && b && r1 && dhcp(a) && dhcp(b) && dhcp(r1));
    Dhcp::CDhcpPool* pool = dhcp(a)->findPool("serverPool");
    pool->setNetwork(ip("192.168.0.0"));
    pool->setMask(ip("255.255.255.0"));
    // Unlike setStartIp, it places the cursor so that the start address itself is the next one
    // given.
    pool->setStartHandedOutFirst(ip("192.168.0.100"));
    pool->setEndIp(ip("192.168.0.149"));
    QDomDocument doc;
    const QDomElement element = dhcp(a)->serialize(doc);
    // Comes after serialize on purpose, because getNextAddress moves the cursor and the element
    // has to hold the position before the first address went out.
    EXPECT_EQ(pool->getNextAddress(), ip("192.168.0.100"));

    ASSERT_TRUE(dhcp(b)->deserialize(element, nullptr));
    Dhcp::CDhcpPool* read = dhcp(b)->findPool("serverPool");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNextAddress(), ip("192.168.0.100"));
    // The second call shows that the cursor goes on from the start address and does not stay on
    // it.
    EXPECT_EQ(read->getNextAddress(), ip("192.168.0.101"));

    ASSERT_TRUE(dhcp(r1)->deserialize(element, nullptr));
    Dhcp::CDhcpPool* routers = dhcp(r1)->findPool("serverPool");
    ASSERT_NE(routers, nullptr);
    // Here the cursor stands on the start address. getNextAddress steps forward before it gives an
    // address, so .101 comes out first, where the server's pool gave .100.
    EXPECT_EQ(routers->getNextIp(), ip("192.168.0.100"));
    EXPECT_EQ(routers->getNextAddress(), ip("192.168.0.101"));
}

TEST_F(DhcpFileTest, ServerFormShowsMaxUsersAndAppliesIt)
{
    ASSERT_TRUE(a && dhcp(a));
    Dhcp::CDhcpPool* pool = dhcp(a)->findPool("serverPool");
    pool->setStartIp(ip("192.168.0.100"));
    pool->setEndIp(ip("192.168.0.149"));
    std::unique_ptr<CTreeNode> tree(dhcp(a)->compare());
    EXPECT_EQ(tree->getText(), QStringLiteral("DHCP"));
    ASSERT_EQ(tree->getChildCount(), 5);
    // Derived from the range, both ends included: 149 - 100 + 1 = 50.
    EXPECT_EQ(tree->findChild(QStringLiteral("Max Users"))->getNodeValue(), QStringLiteral("50"));
    EXPECT_EQ(tree->findChild(QStringLiteral("Start IP address"))->getNodeValue(), QStringLiteral("192.168.0.100"));

    // B gets the same range, so it also comes to 50 users and the node is marked On.
    dhcp(b)->findPool("serverPool")->setStartIp(ip("192.168.0.100"));
    dhcp(b)->findPool("serverPool")->setEndIp(ip("192.168.0.149"));
    dhcp(a)->compareWith(tree.get(), dhcp(b));
    EXPECT_EQ(tree->findChild(QStringLiteral("Max Users"))->getCheckType(), Activity::ECheckType::On);
}

TEST_F(DhcpFileTest, RouterFormListsPoolsAndExcludedRanges)
{
    ASSERT_TRUE(r1 && r2 && dhcp(r1) && dhcp(r2));
    std::unique_ptr<CTreeNode> bare(dhcp(r1)->compare());
    // The nodes for pools and excluded addresses are there even when both are empty.
    ASSERT_EQ(bare->getChildCount(), 2);
    dhcp(r1)->compareWith(bare.get(), dhcp(r2));
    // Neither router has excluded ranges yet, which counts as a match.
    EXPECT_EQ(bare->findChild(QStringLiteral("Excluded Addresses"))->getCheckType(), Activity::ECheckType::On);

    dhcp(r1)->addExcludedRange(ip("10.1.1.1"), ip("10.1.1.10"));
    // A range that starts and ends on the same address prints as that one address.
    dhcp(r1)->addExcludedRange(ip("10.1.1.20"), ip("10.1.1.20"));
    dhcp(r1)->addPool("A");
    // R2 gets no pool of this name, so the nodes below it have nothing to match and are marked
    // Off.
    dhcp(r1)->addPool("OnlyHere");
    dhcp(r2)->addPool("A");
    std::unique_ptr<CTreeNode> tree(dhcp(r1)->compare());
    CTreeNode* excluded = tree->findChild(QStringLiteral("Excluded Addresses"));
    ASSERT_EQ(excluded->getChildCount(), 2);
    EXPECT_EQ(excluded->getChild(0)->getText(), QStringLiteral("10.1.1.1 10.1.1.10"));
    EXPECT_EQ(excluded->getChild(1)->getText(), QStringLiteral("10.1.1.20"));

    dhcp(r1)->compareWith(tree.get(), dhcp(r2));
    CTreeNode* pools = tree->findChild(QStringLiteral("Pools"));
    ASSERT_EQ(pools->getChildCount(), 2);
    EXPECT_EQ(pools->getChild(0)->findChild(QStringLiteral("IPs"))->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(pools->getChild(1)->findChild(QStringLiteral("IPs"))->getCheckType(), Activity::ECheckType::Off);
    // The ranges are looked up in the process that compareWith is called on. R1 has this range
    // itself, so the mark is On even though R2 has none.
    EXPECT_EQ(excluded->getChild(0)->getCheckType(), Activity::ECheckType::On);
    // The other router's ranges are not consulted.
    dhcp(r2)->compareWith(tree.get(), dhcp(r1));
    // Called on R2, which has no ranges, the same tree gets Off.
    EXPECT_EQ(excluded->getChild(0)->getCheckType(), Activity::ECheckType::Off);
}

} // namespace

} // namespace DhcpFileCases
