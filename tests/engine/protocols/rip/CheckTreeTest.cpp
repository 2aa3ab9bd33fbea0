/*
 * Tests how RIP and static-route configuration is turned into check trees, graded and set up. A
 * tree comes from compare() on the answer router's process, and compareWith() on the user's
 * process then marks its nodes On or Off. In the other direction, populate() reads a tree of
 * set-up items into the user's process. Both routers live in one simulated network, and each test
 * starts once they have booted.
 */
#include "engine/core/Assessment.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "engine/protocols/routing/RoutingTable.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace CheckTreeCases {

namespace {

using Activity::CTreeNode;
using Activity::ECheckType;
using Rip::CRipProcess;
using ::Test::CWiredNetwork;

CIpAddress ip(const char* text)
{
    return CIpAddress(std::string(text));
}

// A set-up or answer item whose value comes from the activity (a plain text stands for itself).
CTreeNode* item(const char* key, const char* value = nullptr)
{
    auto* node = new CTreeNode(Activity::eRoutingClass, key, key);
    // Without a value the variable name stays unset, which suits group nodes such as "Networks"
    // and also gives a test its valueless entry.
    if (value)
        node->setVariableName(value);
    return node;
}

class CheckTrees : public ::testing::Test
{
protected:
    // Must stay declared before the two routers: members are initialised in declaration order, and
    // both initialisers call net.add().
    CWiredNetwork net;
    Device::CRouter* user = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "User");
    Device::CRouter* answer = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "Answer");
    ::Test::CFakeActivity activity;

    void SetUp() override
    {
        ASSERT_NE(user, nullptr);
        ASSERT_NE(answer, nullptr);
        // Booting takes simulated time, so the clock is driven until both routers are up. A failed
        // ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(net.time.runUntilDone([this] { return !user->isBooting() && !answer->isBooting(); }, 60000));
        ASSERT_TRUE(CWiredNetwork::setAddress(user, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
        // Only the user's port gets an address and power here; a test that needs the answer's port
        // powers it itself.
        user->getPort("FastEthernet0/0")->setPower(true);
    }
    static CRipProcess* rip(Device::CRouter* router) { return dynamic_cast<CRipProcess*>(router->getRipProcess()); }
    static Routing::CRoutingProcess* routing(Device::CRouter* router)
    {
        return dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess());
    }
};

TEST_F(CheckTrees, TheRipTreeHoldsTheSettingsAndGradesThem)
{
    rip(answer)->start();
    rip(answer)->setVersion(2);
    rip(answer)->addNetwork(ip("10.0.0.0"));
    std::unique_ptr<CTreeNode> tree(rip(answer)->compare());
    ASSERT_EQ(tree->getText(), QStringLiteral("RIP"));
    // The first four children are read by position, so their order is checked too; the later
    // groups are looked up by key.
    ASSERT_EQ(tree->getChildCount(), 6);
    EXPECT_EQ(tree->getChild(0)->getText(), QStringLiteral("Version"));
    EXPECT_EQ(tree->getChild(0)->getNodeValue(), QStringLiteral("2"));
    EXPECT_EQ(tree->getChild(1)->getNodeValue(), QStringLiteral("1"));
    EXPECT_EQ(tree->getChild(2)->getNodeValue(), QStringLiteral("0"));
    EXPECT_EQ(tree->getChild(3)->getName(), QStringLiteral("Timers Basic"));
    ASSERT_EQ(tree->findChild("Networks")->getChildCount(), 1);
    EXPECT_EQ(tree->findChild("Networks")->getChild(0)->getText(), QStringLiteral("10.0.0.0"));
    EXPECT_EQ(tree->findChild("Passive Interface")->getChild(0)->getText(), QStringLiteral("Default"));

    // The user's process: version 1, no network, default timers given explicitly.
    rip(user)->start();
    rip(user)->setVersion(1);
    // Milliseconds: 30, 180, 180 and 240 s. The answer never sets its timers, yet "Timers" must
    // still grade On, because equal values count as a match.
    rip(user)->setTimers(30000, 180000, 180000, 240000);
    rip(user)->setTimersBasicSet(true);
    // The grades are written into the answer's tree itself, so the second compareWith() below has
    // to replace the Off marks left by this one.
    rip(user)->compareWith(tree.get(), rip(answer));
    EXPECT_EQ(tree->findChild("Version")->getCheckType(), ECheckType::Off);
    EXPECT_EQ(tree->findChild("Auto Summary")->getCheckType(), ECheckType::On);
    EXPECT_EQ(tree->findChild("Timers")->getCheckType(), ECheckType::On);
    EXPECT_EQ(tree->findChild("Networks")->getChild(0)->getCheckType(), ECheckType::Off);
    EXPECT_EQ(tree->findChild("Passive Interface")->findChild("FastEthernet0/0")->getCheckType(), ECheckType::On);
    rip(user)->addNetwork(ip("10.9.9.9"));
    rip(user)->setVersion(2);
    rip(user)->compareWith(tree.get(), rip(answer));
    EXPECT_EQ(tree->findChild("Version")->getCheckType(), ECheckType::On);
    EXPECT_EQ(tree->findChild("Networks")->getChild(0)->getCheckType(), ECheckType::On);
}

TEST_F(CheckTrees, RipSetUpAppliesWholeItemsAndSkipsBadOnes)
{
    rip(user)->start();
    CTreeNode root(Activity::eRoutingClass, "RIP", "RIP");
    root.addChild(item("Version", "7")); // no such version
    root.addChild(item("Auto Summary", "0"));
    root.addChild(item("Default Information Originate", "x"));
    CTreeNode* networks = item("Networks");
    networks->addChild(item("a", "10.0.0.0"));
    // 300 does not fit in an octet and "c" has no value, so only "a" of the three networks is
    // added.
    networks->addChild(item("b", "300.1.1.1"));
    networks->addChild(item("c"));
    root.addChild(networks);
    rip(user)->populate(&root);
    // 0 is what the process holds while no version has been accepted. The rejected item does not
    // stop the valid ones after it from being applied.
    EXPECT_EQ(rip(user)->getVersion(), 0);
    EXPECT_FALSE(rip(user)->isAutoSummary());
    EXPECT_FALSE(rip(user)->isDefaultInformationOriginate());
    ASSERT_EQ(rip(user)->getNetworkCount(), 1);
    EXPECT_EQ(rip(user)->getNetworkAt(0), ip("10.0.0.0"));
    root.findChild("Version")->setVariableName("2");
    rip(user)->populate(&root);
    EXPECT_EQ(rip(user)->getVersion(), 2);
}

TEST_F(CheckTrees, TheRoutingTreeListsStaticRoutesAndDefaultNetworks)
{
    std::unique_ptr<CTreeNode> empty(routing(answer)->compare());
    ASSERT_EQ(empty->getChildCount(), 2);
    // With nothing configured on either side, both group nodes still exist and grade On.
    routing(user)->compareWith(empty.get(), routing(answer));
    EXPECT_EQ(empty->getChild(0)->getCheckType(), ECheckType::On);
    EXPECT_EQ(empty->getChild(1)->getCheckType(), ECheckType::On);

    // One route leaves by a port with a blank next hop, the other has a next hop and no port, so
    // both forms of the key are covered.
    routing(answer)->addStaticRoute(new Routing::CStaticRoute(ip("10.0.0.0"), ip("255.0.0.0"), CIpAddress(),
        answer->getPort("FastEthernet0/0"), 1));
    routing(answer)->addStaticRoute(
        new Routing::CStaticRoute(ip("172.16.0.0"), ip("255.255.0.0"), ip("192.168.1.2"), nullptr, 1));
    std::unique_ptr<CTreeNode> tree(routing(answer)->compare());
    const CTreeNode* statics = tree->findChild("Static Routes");
    ASSERT_EQ(statics->getChildCount(), 2);
    EXPECT_EQ(statics->getChild(0)->getName(), QStringLiteral("10.0.0.0/8: FastEthernet0/0(0)"));
    EXPECT_EQ(statics->getChild(0)->getText(), QStringLiteral("10.0.0.0-8-FastEthernet0/0-0"));
    EXPECT_EQ(statics->getChild(1)->getText(), QStringLiteral("172.16.0.0-16-192.168.1.2-0"));
    // The third field is empty, naming neither port nor next hop; such an item must grade Off.
    tree->findChild("Static Routes")->addChild(item("10.0.0.0-8--0"));

    routing(user)->addStaticRoute(
        new Routing::CStaticRoute(ip("172.16.0.0"), ip("255.255.0.0"), ip("192.168.1.2"), nullptr, 1));
    routing(user)->compareWith(tree.get(), routing(answer));
    EXPECT_EQ(statics->getChild(0)->getCheckType(), ECheckType::Off);
    EXPECT_EQ(statics->getChild(1)->getCheckType(), ECheckType::On);
    EXPECT_EQ(statics->getChild(2)->getCheckType(), ECheckType::Off);
}

TEST_F(CheckTrees, StaticRouteSetUpGoesThroughTheConfiguredList)
{
    CTreeNode root(Activity::eRoutingClass, "Routes", "Routes");
    CTreeNode* statics = item("Static Routes");
    // The mask may be dotted or a prefix length: "b" gives 24, which is read as 255.255.255.0.
    statics->addChild(item("a", "172.16.0.0-255.255.0.0-10.0.0.2-1"));
    statics->addChild(item("b", "192.168.5.0-24-10.0.0.2-1"));
    // The last three are dropped: "c" has an unreadable mask, "d" lacks its fourth field, and "e"
    // names neither an address nor a port of the router.
    statics->addChild(item("c", "192.168.6.0-banana-10.0.0.2-1"));
    statics->addChild(item("d", "192.168.7.0-24-10.0.0.2"));
    statics->addChild(item("e", "192.168.8.0-24-Nowhere0/0-1"));
    root.addChild(statics);
    answer->getPort("FastEthernet0/0")->setPower(true);
    ASSERT_NE(net.cable(user, "FastEthernet0/0", answer, "FastEthernet0/0", true), nullptr);
    net.time.runFor(100);
    routing(user)->populate(&root);
    ASSERT_EQ(routing(user)->getStaticRouteCount(), 2);
    EXPECT_EQ(routing(user)->getStaticRouteAt(0)->getSubnetMask(), ip("255.255.0.0"));
    EXPECT_EQ(routing(user)->getStaticRouteAt(1)->getSubnetMask(), ip("255.255.255.0"));
    // Installed in the table while the next hop is reachable.
    const Routing::CRoutingNetwork* network
        = routing(user)->getRoutingTable()->findNetwork(ip("172.16.0.0"), ip("255.255.0.0"));
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->getEntryAt(0)->getType(), 'S');
}

} // namespace

} // namespace CheckTreeCases
