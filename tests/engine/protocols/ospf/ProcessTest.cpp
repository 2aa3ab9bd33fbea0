/*
 * Exercises OSPF processes on a simulated router: how a process gets and gives back its router ID,
 * its settings and their reset, the check tree used for comparing and set-up, and the errors
 * raised for wrong wiring. The fixture builds a network with one router, settles it before each
 * test and reaches the processes by number through the router's main process. Tests that add a
 * process first give a port an address and switch it on, because adding fails without an eligible
 * address. The wiring test uses no router and constructs its processes directly.
 */
#include "engine/core/Assessment.h"
#include "engine/core/Exception.h"
#include "engine/devices/Router.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/Port.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/TestLineDevices.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ProcessCases {

namespace {

using namespace Ospf;
using ::Test::CWiredNetwork;

class OspfProcesses : public ::testing::Test
{
protected:
    // Has to be declared before router, whose initializer calls net.add: members are constructed
    // in the order of their declaration.
    CWiredNetwork net;
    ::Test::CFakeLineFactory lines;
    Device::CRouter* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");

    // A fatal failure here keeps the test body from running, so the tests can use router and
    // main() without checking them for null again.
    void SetUp() override
    {
        ASSERT_NE(router, nullptr);
        ASSERT_TRUE(net.settle(router));
        ASSERT_NE(main(), nullptr) << "every router carries the OSPF demultiplexer";
    }
    COspfMainProcess* main() const { return dynamic_cast<COspfMainProcess*>(router->getOspfMainProcess()); }
    // Gives the port its address before switching it on, so it is an eligible candidate as soon as
    // it is up. The EXPECT only records a failed address, and the port is still returned; the
    // result is null when the router has no port of that name.
    Port::CPort* up(const std::string& name, const char* address)
    {
        EXPECT_TRUE(CWiredNetwork::setAddress(router, name, address, "255.255.255.0"));
        Port::CPort* port = router->getPort(name);
        if (port)
            port->setPower(true);
        return port;
    }
    // An unknown process number yields the text "none", so a missing process shows up as a
    // readable mismatch instead of a null dereference.
    std::string routerIdOf(std::uint32_t id) const
    {
        COspfProcess* process = main()->findProcess(id);
        return process ? process->getRouterId().toString() : "none";
    }
};

TEST_F(OspfProcesses, RouterIdPrefersTheHighestLoopback)
{
    EXPECT_FALSE(main()->addProcess(1)) << "no switched-on port with an address";
    // A refused add must not leave a process behind in the count.
    EXPECT_EQ(main()->getProcessCount(), 0);

    up("FastEthernet0/0", "192.168.200.1");
    // The loopback is created first, because up() looks for a port named Loopback0.
    ASSERT_TRUE(router->getLoopbackManager()->addLoopback(0));
    up("Loopback0", "10.9.9.9");
    ASSERT_TRUE(main()->addProcess(1));
    EXPECT_EQ(routerIdOf(1), "10.9.9.9");

    ASSERT_TRUE(main()->addProcess(2));
    EXPECT_EQ(routerIdOf(2), "192.168.200.1") << "two processes never share a router ID";
    EXPECT_FALSE(main()->addProcess(3)) << "every eligible address is taken";

    EXPECT_TRUE(main()->removeProcess(1));
    // The first removal already dropped the number, so the second finds nothing and reports false.
    EXPECT_FALSE(main()->removeProcess(1));
    ASSERT_TRUE(main()->addProcess(3));
    EXPECT_EQ(routerIdOf(3), "10.9.9.9") << "a removed process hands its router ID back";
}

TEST_F(OspfProcesses, ShutDownPortsAreNotCandidates)
{
    Port::CPort* port = up("FastEthernet0/0", "192.168.200.1");
    ASSERT_NE(port, nullptr);
    // The address stays on the port and just the power changes, so the refused add below comes
    // from the port being off.
    port->setPower(false);
    EXPECT_FALSE(main()->addProcess(1));
    port->setPower(true);
    EXPECT_TRUE(main()->addProcess(1));
    EXPECT_FALSE(main()->addProcess(1)) << "an existing ID changes nothing";
    // The count and the router ID show that the refused second add left the first process as it
    // was.
    EXPECT_EQ(main()->getProcessCount(), 1);
    EXPECT_EQ(routerIdOf(1), "192.168.200.1");
}

// Runs in stages that depend on each other: the defaults of a new process, one passive interface
// with its debug output, changed settings undone by the process's reset, and finally the reset of
// the main process, which drops the process itself.
TEST_F(OspfProcesses, SettingsAndReset)
{
    up("FastEthernet0/0", "10.0.0.1");
    ASSERT_TRUE(main()->addProcess(7));
    COspfProcess* process = main()->findProcess(7);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->getProcessId(), 7u);
    EXPECT_EQ(process->getAdminDistance(), 110);
    EXPECT_EQ(process->getProtocolType(), 2);
    EXPECT_EQ(process->getMainProcess(), main());
    EXPECT_EQ(process->getLogAdjacencyChanges(), COspfProcess::kLogOn);
    EXPECT_EQ(process->getDefaultInformationOriginate(), COspfProcess::kDefaultOff);
    EXPECT_FALSE(process->isPassiveInterfaceDefault());
    // Taking a number also advances the counter, 1 and then 2, so the 1 read after the reset
    // further down proves that the counter was set back.
    EXPECT_EQ(process->takeCryptoSequenceNumber(), 1u);
    EXPECT_EQ(process->takeCryptoSequenceNumber(), 2u);

    auto* port = dynamic_cast<Port::CRouterPort*>(router->getPort("FastEthernet0/0"));
    ASSERT_NE(port, nullptr);
    // Event debugging has to be on before the passive setting changes, since the message is
    // expected on the console line as a result of that change.
    main()->setEventsDebug(true);
    auto* console = ::Test::CFakeLineFactory::line(*router, 0);
    ASSERT_NE(console, nullptr);
    // Emptied so that the search below sees just what the next call wrote.
    console->screen.clear();
    process->setPassiveInterface(port, true);
    EXPECT_TRUE(port->isOspfPassive(7));
    EXPECT_NE(console->screen.find(" OSPF: Interface FastEthernet0/0 going Up"), std::string::npos)
        << console->screen;
    console->screen.clear();
    process->setPassiveInterface(port, true);
    EXPECT_EQ(console->screen, "") << "an equal value writes nothing";
    main()->setEventsDebug(false);
    EXPECT_FALSE(port->isOspfPassive(8)) << "passive is per process";

    // Each of these four settings is moved off its default first; otherwise the checks after
    // reset() would pass even if it did nothing.
    process->setAdminDistance(90);
    process->setLogAdjacencyChanges(COspfProcess::kLogDetail);
    process->setDefaultInformationOriginate(COspfProcess::kDefaultAlways);
    process->setPassiveInterfaceDefault(true);
    process->reset();
    EXPECT_EQ(process->getAdminDistance(), 110);
    EXPECT_EQ(process->getLogAdjacencyChanges(), COspfProcess::kLogOn);
    EXPECT_EQ(process->getDefaultInformationOriginate(), COspfProcess::kDefaultOff);
    EXPECT_FALSE(process->isPassiveInterfaceDefault());
    EXPECT_EQ(process->getCryptoSequenceNumber(), 1u);
    EXPECT_EQ(routerIdOf(7), "10.0.0.1") << "the router ID survives a reset";

    main()->setEventsDebug(true);
    main()->setAdjacencyDebug(true);
    EXPECT_TRUE(main()->isEventsDebugOn());
    EXPECT_TRUE(main()->isAdjacencyDebugOn());
    // SPF debugging was not touched, so the switches are independent of each other.
    EXPECT_FALSE(main()->isSpfDebugOn());

    main()->reset();
    EXPECT_EQ(main()->getProcessCount(), 0);
    // The router has a single address, so this add can succeed just because the reset released it.
    EXPECT_TRUE(main()->addProcess(7)) << "the reset gave the router ID back";
}

// Takes the tree through its three uses: compare() builds it from the live processes, populate()
// applies a set-up tree to them, and compareWith() marks another router's tree with check results.
// Later steps rely on the modes that populate() left behind.
TEST_F(OspfProcesses, CheckTreeCarriesTheModesAsNumbers)
{
    up("FastEthernet0/0", "10.0.0.1");
    ASSERT_TRUE(main()->addProcess(5));
    COspfProcess* process = main()->findProcess(5);
    process->setLogAdjacencyChanges(COspfProcess::kLogDetail);
    process->setDefaultInformationOriginate(COspfProcess::kDefaultOriginate);

    // The caller owns the tree that compare() returns, hence the unique_ptr.
    std::unique_ptr<Activity::CTreeNode> tree(main()->compare());
    EXPECT_EQ(tree->getText(), "OSPF");
    ASSERT_EQ(tree->getChildCount(), 1);
    const Activity::CTreeNode* node = tree->getChild(0);
    EXPECT_EQ(node->getText(), "5");
    EXPECT_EQ(node->getName(), "Process ID 5");
    const Activity::CTreeNode* log = node->findChild("Log Adjacengy Changes");
    ASSERT_NE(log, nullptr) << "the saved key keeps its spelling";
    EXPECT_EQ(log->getNodeValue(), "2") << "the value is the mode, not the key";
    EXPECT_EQ(node->findChild("Default Information")->getNodeValue(), "1");
    const Activity::CTreeNode* passive = node->findChild("Passive Interface");
    ASSERT_NE(passive, nullptr);
    // The default switch comes first under this node, and the ports are found beside it by name.
    EXPECT_EQ(passive->getChild(0)->getText(), "Default");
    EXPECT_NE(passive->findChild("FastEthernet0/0"), nullptr);

    // A set-up tree with the modes as values applies them to the existing process only.
    ::Test::CFakeActivity activity;
    Activity::CTreeNode setup(Activity::eRoutingClass, "OSPF", "OSPF");
    // Process 5 exists and 6 does not, so the second entry shows that an unknown number is passed
    // over.
    for (const char* id : { "5", "6" }) {
        auto* child = new Activity::CTreeNode(Activity::eRoutingClass, id, id);
        auto* item = new Activity::CTreeNode(Activity::eRoutingClass, "Log", "Log Adjacengy Changes");
        // The mode travels in the node's variable name: "0" here becomes kLogOff and "2" below
        // becomes kDefaultAlways.
        item->setVariableName("0");
        child->addChild(item);
        auto* info = new Activity::CTreeNode(Activity::eRoutingClass, "Info", "Default Information");
        info->setVariableName("2");
        child->addChild(info);
        setup.addChild(child);
    }
    main()->populate(&setup);
    EXPECT_EQ(process->getLogAdjacencyChanges(), COspfProcess::kLogOff);
    EXPECT_EQ(process->getDefaultInformationOriginate(), COspfProcess::kDefaultAlways);
    EXPECT_EQ(main()->getProcessCount(), 1) << "populate creates no process";

    // Comparing with a second router: equal modes are On, different ones Off.
    Device::CRouter* other = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R2");
    ASSERT_TRUE(net.settle(other));
    ASSERT_TRUE(CWiredNetwork::setAddress(other, "FastEthernet0/0", "10.0.0.2", "255.255.255.0"));
    other->getPort("FastEthernet0/0")->setPower(true);
    auto* otherMain = dynamic_cast<COspfMainProcess*>(other->getOspfMainProcess());
    ASSERT_TRUE(otherMain->addProcess(5));
    // After populate() the first router's process has kLogOff and kDefaultAlways. This one gets
    // kLogOff and keeps its default kDefaultOff, so the log node must be judged On and the default
    // information node Off.
    otherMain->findProcess(5)->setLogAdjacencyChanges(COspfProcess::kLogOff);
    std::unique_ptr<Activity::CTreeNode> answer(main()->compare());
    // The tree describes the first router; the second router's main process writes its verdicts
    // into that same tree.
    otherMain->compareWith(answer.get(), main());
    const Activity::CTreeNode* judged = answer->getChild(0);
    EXPECT_EQ(judged->findChild("Log Adjacengy Changes")->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(judged->findChild("Default Information")->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(judged->findChild("Networks")->getCheckType(), Activity::ECheckType::On) << "no statements";
    EXPECT_EQ(judged->findChild("Passive Interface")->findChild("FastEthernet0/0")->getCheckType(),
        Activity::ECheckType::On);
}

// Each init() is expected to throw, so reaching ADD_FAILURE means the wiring was accepted. The
// messages are compared in full, which ties this test to their exact wording.
TEST(OspfWiring, WrongWiringIsReported)
{
    COspfProcess lonely(nullptr, 1, nullptr);
    try {
        lonely.init();
        ADD_FAILURE() << "no lower process";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "There is more than one lower process.");
    }
    COspfProcess other(nullptr, 2, nullptr);
    // Now there is exactly one lower process, at index 0, but its class is wrong, which leads to
    // the second message.
    lonely.addLowerProcess(&other);
    try {
        lonely.init();
        ADD_FAILURE() << "a lower process of the wrong class";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "The process at location 0 is not a COspfMainProcess");
    }
    // Detached while both objects exist: other is declared later and therefore destroyed before
    // lonely, which would otherwise keep a pointer to it.
    lonely.removeLowerProcess(&other);

    COspfMainProcess demultiplexer(nullptr, nullptr);
    try {
        demultiplexer.init();
        ADD_FAILURE() << "no lower process";
    } catch (const Util::CEngineException& error) {
        EXPECT_STREQ(error.what(), "Ospf::COspfMainProcess has more than one lower process.");
    }
}

} // namespace

} // namespace ProcessCases
