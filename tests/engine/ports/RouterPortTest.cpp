/*
 * Checks router ports on a simulated device: their defaults, their OSPF, EIGRP and RIP settings,
 * sub-interfaces and the trees built for checking and setup. The fixture creates ports through a
 * helper, attaches them to a powered test device and records the device's events, so a test can
 * change a port and then compare both its getters and the old values announced. Ports are shared
 * with the device by plain pointer, so a port has to be taken off the device before it is
 * destroyed. The check-tree tests work without the fixture and do this themselves where they
 * attach a port.
 */
#include "engine/core/Exception.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SummaryAddress.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace RouterPortCases {

namespace {

using Port::CRouterPort;

// Stands for the serial encapsulations as the OSPF network type asks about them.
class CFakeEncapsulation : public ::Test::CRecordingProcess, public Port::CSerialEncapsulation
{
public:
    explicit CFakeEncapsulation(int kind)
        : m_kind(kind)
    {
    }
    int getSerialEncapsulationKind() const override { return m_kind; }

private:
    int m_kind;
};

// Records the old values that the router-port events carry.
class CValueEvents : public ::Test::CRecordingProcess
{
public:
    // The base class records the event first, so the general list stays complete. Events that are
    // not value changes fail the cast and leave the pairs alone.
    void processEvent(Device::CDeviceEvent* event) override
    {
        CRecordingProcess::processEvent(event);
        if (auto* value = dynamic_cast<Port::CPortUIValueChangedEvent*>(event))
            values.push_back({ value->getKind(), value->getPreviousValue() });
    }
    // Pairs of event kind and previous value, in order of arrival. The new value is not kept;
    // tests read it from the port.
    std::vector<std::pair<int, int>> values;
};

// Owns the ports and the device. Members are destroyed in reverse order, so the device goes before
// the ports and the event recorder; keep the recorder and the ports declared above it.
class RouterPort : public ::testing::Test
{
protected:
    RouterPort()
        : device(Device::eRouter, QStringLiteral("R"))
    {
        // Listening starts before power-on, so events of the power-on itself can already be in the
        // recorder when a test begins.
        device.addEventListener(&events);
        device.setPower(true);
    }
    ~RouterPort() override
    {
        // The listener goes first, so that detaching the ports below is not recorded.
        device.removeEventListener(&events);
        for (auto& port : ports)
            device.removePort(port.get());
    }
    // The fixture keeps ownership and the caller gets a plain pointer, valid until the ports
    // vector drops the port. The name is set before the device sees the port.
    CRouterPort* add(int type, const std::string& name)
    {
        ports.emplace_back(new CRouterPort(type));
        ports.back()->setName(name);
        device.addPort(ports.back().get());
        return ports.back().get();
    }

    ::Test::CSimTime time;
    CValueEvents events;
    std::vector<std::unique_ptr<CRouterPort>> ports;
    ::Test::CTestDevice device;
};

TEST_F(RouterPort, NewPortsHaveTheDefaultsOfTheirType)
{
    CRouterPort* fast = add(Port::eCopperFastEthernet, "FastEthernet0/0");
    EXPECT_EQ(fast->getMetricBandwidth(), 100000u);
    EXPECT_EQ(fast->getDelay(), 100u);
    // The cost is 100000 divided by the bandwidth, here 100000 / 100000 = 1.
    EXPECT_EQ(fast->getOspfCost(), 1);
    EXPECT_EQ(fast->getOspfNetworkType(), CRouterPort::eOspfBroadcast);
    EXPECT_EQ(fast->getOspfHelloInterval(), 10);
    // The dead interval is four times the hello interval: 4 x 10 here, and 4 x 30 = 120 on
    // non-broadcast links further down.
    EXPECT_EQ(fast->getOspfDeadInterval(), 40);
    EXPECT_EQ(fast->getOspfPriority(), 1);
    EXPECT_EQ(fast->getOspfAuthenticationType(), 3);
    EXPECT_TRUE(fast->isLnqEnabled());
    EXPECT_TRUE(fast->getSplitHorizon());
    EXPECT_EQ(fast->getNatSide(), 0);
    EXPECT_EQ(fast->getMtu(), 1500);
    // No hello interval has been set for autonomous system 100, so the getter answers with a
    // default instead of failing.
    EXPECT_EQ(fast->getEigrpHelloInterval(100), 5000);

    struct Row
    {
        int type;
        std::uint32_t bandwidth;
        std::uint32_t delay;
    };
    for (const Row& row : std::vector<Row> { { Port::eCopperEthernet, 10000, 1000 },
             { Port::eCopperGigabitEthernet, 1000000, 10 }, { Port::eSerial, 128, 20000 },
             { Port::eSmartSerial, 1544, 20000 }, { Port::eLoopback, 8000000, 5000 },
             { Port::eVlan, 100000, 1000000 }, { Port::eNullInterface, 10000000, 0 } }) {
        // These ports never join the device, which shows that the defaults come from the port type
        // alone.
        CRouterPort port(row.type);
        EXPECT_EQ(port.getMetricBandwidth(), row.bandwidth) << row.type;
        EXPECT_EQ(port.getDelay(), row.delay) << row.type;
    }
}

TEST_F(RouterPort, SerialCostsFollowTheBandwidthUntilACostIsConfigured)
{
    CRouterPort* serial = add(Port::eSerial, "Serial0/0");
    CFakeEncapsulation hdlc(Port::CSerialEncapsulation::eHdlc);
    serial->setEncapsulationProcess(&hdlc);
    // 100000 / 128 is 781.25, and the fraction is dropped.
    EXPECT_EQ(serial->getOspfCost(), 781);
    EXPECT_EQ(serial->getOspfNetworkType(), CRouterPort::eOspfPointToPoint);
    EXPECT_EQ(serial->getOspfHelloInterval(), 10);

    // No cost is configured yet, so the cost moves with the bandwidth: 100000 / 64 = 1562.5, cut
    // to 1562.
    serial->setMetricBandwidth(64);
    EXPECT_EQ(serial->getOspfCost(), 1562);
    serial->setOspfCost(20);
    EXPECT_EQ(serial->getOspfCost(), 20);
    // A cost of 0 means "not configured": it removes the 20 and lets the bandwidth decide again.
    serial->setOspfCost(0);
    EXPECT_EQ(serial->getOspfCost(), 1562);
    // Setting the same bandwidth again must stay silent. A second bandwidth event would show up
    // below as an extra pair.
    serial->setMetricBandwidth(64);
    EXPECT_EQ(events.values, (std::vector<std::pair<int, int>> {
                                 { Port::eBandwidthChanged, 128 },
                                 { Port::eOspfCostChanged, 781 },
                                 { Port::eOspfCostChanged, 20 } }));

    CFakeEncapsulation frameRelay(Port::CSerialEncapsulation::eFrameRelay);
    serial->setEncapsulationProcess(&frameRelay);
    // Swapping the encapsulation is enough to change the network type and both timers, because
    // none of them was configured on the port.
    EXPECT_EQ(serial->getOspfNetworkType(), CRouterPort::eOspfNonBroadcast);
    EXPECT_EQ(serial->getOspfHelloInterval(), 30);
    EXPECT_EQ(serial->getOspfDeadInterval(), 120);
    // The port belongs to the fixture and outlives the local encapsulations, so it must let go of
    // the pointer before they are destroyed.
    serial->setEncapsulationProcess(nullptr);
}

TEST_F(RouterPort, TheOspfCostOfASlowLinkFitsSixteenBits)
{
    CRouterPort* serial = add(Port::eSerial, "Serial0/1");
    serial->setMetricBandwidth(1);
    EXPECT_EQ(serial->getOspfCost(), 65535) << "100000 / 1 does not fit 16 bits";
    serial->setMetricBandwidth(2);
    // 100000 / 2 = 50000 is below the limit of 65535, so this value passes through uncapped.
    EXPECT_EQ(serial->getOspfCost(), 50000);
    // A bandwidth of 0 cannot be used as a divisor and gives the highest cost.
    EXPECT_EQ(CRouterPort::ospfCostFor(0), 65535);
    // 100000 / 100000000 would be 0 in whole numbers; the result is raised to 1, since 0 stands
    // for "no cost configured" in the setter.
    EXPECT_EQ(CRouterPort::ospfCostFor(100000000), 1);
}

TEST_F(RouterPort, EigrpAndOspfTablesKeepTheirEntries)
{
    CRouterPort* port = add(Port::eCopperFastEthernet, "FastEthernet0/1");
    port->setEigrpHelloInterval(100, 10);
    port->setEigrpHelloInterval(200, 20);
    // A known autonomous system is updated in place: 100 keeps index 0 with the new value 15, and
    // no third entry appears.
    port->setEigrpHelloInterval(100, 15);
    EXPECT_EQ(port->getEntryAs2helloIntAt(0), (std::pair<std::uint16_t, std::uint32_t>(100, 15)));
    EXPECT_EQ(port->getEntryAs2helloIntAt(1), (std::pair<std::uint16_t, std::uint32_t>(200, 20)));
    // Two entries occupy the indexes 0 and 1, so index 2 is the first one out of range.
    EXPECT_THROW(port->getEntryAs2helloIntAt(2), Util::CEngineException);

    const CIpAddress network("10.0.0.0");
    const CIpAddress mask("255.0.0.0");
    // An accepted summary is handed over to the port, which is why a bare new is passed here.
    EXPECT_TRUE(port->addEigrpSummaryAddress(100, new Eigrp::CSummaryAddress(network, mask, 5)));
    auto again = std::make_unique<Eigrp::CSummaryAddress>(network, mask, 5);
    // An identical summary is refused and stays with the caller, so the unique_ptr still has to
    // free it.
    EXPECT_FALSE(port->addEigrpSummaryAddress(100, again.get()));
    // The same network and mask with another distance replaces the stored summary: the count stays
    // 1 and the distance goes from 5 to 90.
    EXPECT_TRUE(port->addEigrpSummaryAddress(100, new Eigrp::CSummaryAddress(network, mask, 90)));
    ASSERT_EQ(port->getEigrpSummaryAddressCount(100), 1);
    EXPECT_EQ(port->getEigrpSummaryAddressAt(100, 0)->getDistance(), 90);
    EXPECT_EQ(port->getEigrpSummaryAsAt(0), 100);
    // The removal has to match more than network and mask: this object carries distance 5 while
    // the stored one now has 90, so nothing is removed.
    EXPECT_FALSE(port->removeEigrpSummaryAddress(100, again.get()));

    // Twelve characters go in and the first eight are kept.
    port->setOspfAuthenticationKey("abcdefghijkl");
    EXPECT_EQ(port->getOspfAuthenticationKey(), "abcdefgh");
    port->setOspfAuthenticationKey("");
    EXPECT_EQ(port->getOspfAuthenticationKey(), "");
    EXPECT_TRUE(port->addOspfMessageDigestKey(1, "first"));
    // A key ID that is already taken is refused, and the first text survives. Unlike the summaries
    // above, the new value does not replace the old one.
    EXPECT_FALSE(port->addOspfMessageDigestKey(1, "second"));
    EXPECT_EQ(port->getOspfMessageDigestKey(1), "first");

    port->addRipSendVersion(1);
    port->addRipSendVersion(2);
    // Adding version 1 twice leaves a single entry, so the text reads "1 2" and one removal is
    // enough to get rid of it.
    port->addRipSendVersion(1);
    EXPECT_EQ(port->getRipSendVersionText(), "1 2");
    port->removeRipSendVersion(1);
    port->removeRipSendVersion(2);
    // With no version left the text is "0", not an empty string.
    EXPECT_EQ(port->getRipSendVersionText(), "0");

    port->setDefaultSettings();
    EXPECT_EQ(port->getEigrpSummaryAddressCount(100), 0);
    EXPECT_EQ(port->getEigrpHelloIntervalCount(), 0);
    EXPECT_EQ(port->getOspfMessageDigestKeyCount(), 0);
    EXPECT_EQ(port->getRipSendVersionText(), "0") << "the RIP versions stay";
}

TEST_F(RouterPort, InterfaceStateFollowsTheDesignatedRouters)
{
    CRouterPort* port = add(Port::eCopperFastEthernet, "FastEthernet0/0");
    EXPECT_EQ(port->getOspfInterfaceStateName(), "DOWN");
    port->setLinkUp(true);
    port->setIpAddressValue(CIpAddress("10.0.0.1"));
    // The state is worked out from the link and the designated routers. With the link up and the
    // routers reset, the port reports that it is waiting.
    port->resetDesignatedRouters();
    EXPECT_EQ(port->getOspfInterfaceStateName(), "WAITING");
    port->setDesignatedRouter(CIpAddress("1.1.1.1"), CIpAddress("10.0.0.1"));
    EXPECT_EQ(port->getOspfInterfaceStateName(), "DR");
    port->setDesignatedRouter(CIpAddress("2.2.2.2"), CIpAddress("10.0.0.2"));
    EXPECT_EQ(port->getOspfInterfaceStateName(), "DROTHER");
    port->setBackupDesignatedRouter(CIpAddress("1.1.1.1"), CIpAddress("10.0.0.1"));
    EXPECT_EQ(port->getOspfInterfaceStateName(), "BDR");
}

TEST_F(RouterPort, SubInterfacesFollowTheirParent)
{
    CRouterPort* parent = add(Port::eCopperFastEthernet, "FastEthernet0/0");
    auto* sub = new Port::CSubInterface();
    sub->setSubInterfaceNumber(10);
    sub->setParentPort(parent);
    sub->setName("FastEthernet0/0.10");
    // After a successful add the parent owns the sub-interface, so nothing here deletes it.
    EXPECT_TRUE(parent->addSubInterface(sub));
    device.addPort(sub);
    ::Test::CRecordingProcess upper(&device);
    ::Test::CRecordingProcess lower(&device);
    // The sub-interface sits between two recorders: what it passes up lands in the upper one, and
    // the lower one plays the sender from below.
    upper.addLowerProcess(sub);
    sub->addLowerProcess(&lower);
    EXPECT_NO_THROW(sub->init());
    // The parent's update hands its MAC address and link state down to the sub-interface.
    parent->updateStatus();
    EXPECT_EQ(sub->getMacAddress(), parent->getMacAddress());
    EXPECT_TRUE(parent->isLinkUp()) << "a router's copper port is up without a cable";
    EXPECT_TRUE(sub->isLinkUp());

    auto duplicate = std::make_unique<Port::CSubInterface>();
    duplicate->setSubInterfaceNumber(10);
    // Number 10 is taken, so the parent refuses the second object and the unique_ptr keeps it. The
    // first one stays at index 0.
    EXPECT_FALSE(parent->addSubInterface(duplicate.get()));
    EXPECT_EQ(parent->getSubInterfaceAt(0), sub);
    EXPECT_THROW(parent->getSubInterfaceAt(1), Util::CEngineException);

    parent->setProtocolUp(true);
    parent->updateStatus();
    EXPECT_TRUE(sub->isProtocolUp());
    // Dropping the earlier events makes sure that the link-down event found below comes from the
    // power-off.
    events.clear();
    parent->setPower(false);
    EXPECT_FALSE(sub->isLinkUp());
    EXPECT_FALSE(sub->isProtocolUp());
    std::vector<std::pair<int, Port::CPort*>> seen;
    for (const auto& event : events.events)
        seen.push_back({ event.kind, event.port });
    // The test looks for one event and ignores the others and their order. The casts give the pair
    // the exact types of the vector's elements, which the comparison in find needs.
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(int(Port::eLinkDown), static_cast<Port::CPort*>(sub))), seen.end());

    // A down sub-interface drops what it is given.
    ::Test::CSizedPdu pdu(64);
    EXPECT_FALSE(sub->processSend(&pdu, sub, nullptr, &upper, nullptr));
    EXPECT_FALSE(sub->processReceive(&pdu, parent, nullptr, &lower, nullptr));
    EXPECT_TRUE(upper.receptions.empty());
    parent->setPower(true);
    // The line protocol is set again and passed on with an update, because the sub-interface must
    // be up before it accepts a packet.
    parent->setProtocolUp(true);
    parent->updateStatus();
    EXPECT_TRUE(sub->processReceive(&pdu, parent, nullptr, &lower, nullptr));
    ASSERT_EQ(upper.receptions.size(), 1u);
    EXPECT_EQ(upper.receptions[0].port, sub) << "the packet comes up from the sub-interface";
    sub->setPower(false);
    EXPECT_TRUE(parent->isLinkUp()) << "shutting the sub-interface down leaves the parent up";

    // The parent goes with its sub-interfaces; the device has nobody to hand them to.
    upper.removeLowerProcess(sub);
    // Both recorders are locals of this test, so the sub-interface is unhooked from them before
    // they go out of scope.
    sub->removeLowerProcess(&lower);
    // The device holds plain pointers, so both ports leave it before clearing the vector destroys
    // the parent. The emptied vector also leaves the fixture's destructor nothing to detach a
    // second time.
    device.removePort(sub);
    device.removePort(parent);
    ports.clear();
}

TEST_F(RouterPort, FrameRelaySubInterfaceKinds)
{
    // Declared before the sub-interfaces, so it is still alive when they are destroyed.
    CFakeEncapsulation frameRelay(Port::CSerialEncapsulation::eFrameRelay);
    Port::CFRSubInterface pointToPoint;
    pointToPoint.setEncapsulationProcess(&frameRelay);
    pointToPoint.setSubInterfaceType(Port::CFRSubInterface::ePointToPoint);
    EXPECT_EQ(pointToPoint.getType(), Port::eFRSerial);
    // The point-to-point kind wins over the encapsulation, which by itself would give a
    // non-broadcast network; the hello interval follows with 10 instead of 30.
    EXPECT_EQ(pointToPoint.getOspfNetworkType(), CRouterPort::eOspfPointToPoint);
    EXPECT_EQ(pointToPoint.getOspfHelloInterval(), 10);
    EXPECT_EQ(pointToPoint.getOspfDeadInterval(), 40);
    Port::CFRSubInterface multipoint;
    multipoint.setEncapsulationProcess(&frameRelay);
    multipoint.setSubInterfaceType(Port::CFRSubInterface::eMultipoint);
    EXPECT_EQ(multipoint.getOspfNetworkType(), CRouterPort::eOspfNonBroadcast);
    EXPECT_EQ(multipoint.getOspfHelloInterval(), 30);
    EXPECT_EQ(multipoint.getOspfDeadInterval(), 120);
}

} // namespace

namespace {

// Collects the texts of the direct children from the given index on. Callers use the index to skip
// items that a base class has put in front.
std::vector<QString> keysOf(const Activity::CTreeNode& node, int from)
{
    std::vector<QString> keys;
    for (int i = from; i < node.getChildCount(); ++i)
        keys.push_back(node.getChild(i)->getText());
    return keys;
}

TEST(RouterPortCheckTree, ListsTheInterfaceItemsAfterTheHostPortsAndComparesThem)
{
    ::Test::CSimTime time;
    ::Test::CTestDevice device(Device::eRouter, QStringLiteral("R"));
    CRouterPort port(Port::eCopperFastEthernet);
    port.setName("FastEthernet0/0");
    device.addPort(&port);
    port.setEigrpHelloInterval(100, 10);
    port.addEigrpSummaryAddress(100, new Eigrp::CSummaryAddress(CIpAddress("10.0.0.0"), CIpAddress("255.0.0.0"), 5));
    port.addOspfMessageDigestKey(1, "k");
    std::unique_ptr<Activity::CTreeNode> tree(port.compare());
    // The qualified call bypasses the override and builds the host part alone, so its child count
    // tells where the router items begin. The temporary unique_ptr frees that tree once the count
    // is read.
    const int hostItems = std::unique_ptr<Activity::CTreeNode>(static_cast<Port::CHostPort&>(port).CHostPort::compare())->getChildCount();
    EXPECT_EQ(keysOf(*tree, hostItems),
        (std::vector<QString> { "Access-group In", "Access-group Out", "LNQ Enabled", "NAT", "Bandwidth Info", "Delay",
            "EIGRP Hello Interval", "RIP Split Horizon", "EIGRP Summary Addresses", "OSPF Port Autthentication",
            "OSPF Authentication Key", "OSPF Cost", "OSPF Dead Interval", "OSPF Hello Interval",
            "OSPF Message Digest Key", "OSPF Priority", "Keepalive" }));
    Activity::CTreeNode* hello = tree->findChild("EIGRP Hello Interval");
    ASSERT_EQ(hello->getChildCount(), 1);
    EXPECT_EQ(hello->getChild(0)->getName(), "Autonomous System 100");
    // Summaries are nested one level deeper than hello intervals: first a node for the autonomous
    // system, then one child for each summary.
    Activity::CTreeNode* summary = tree->findChild("EIGRP Summary Addresses")->getChild(0);
    ASSERT_EQ(summary->getChildCount(), 1);
    EXPECT_EQ(summary->getChild(0)->getText(), "10.0.0.0 255.0.0.0 5");
    EXPECT_EQ(tree->findChild("OSPF Message Digest Key")->getChild(0)->getName(), "Key ID 1");

    CRouterPort answer(Port::eCopperFastEthernet);
    answer.setEigrpHelloInterval(100, 10);
    answer.setMetricBandwidth(64);
    // Marks the items of the existing tree in place. The bandwidths 100000 and 64 differ, so that
    // item goes Off, while the untouched delay is equal and goes On.
    port.compareWith(tree.get(), &answer);
    EXPECT_EQ(hello->getChild(0)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(tree->findChild("Bandwidth Info")->getCheckType(), Activity::ECheckType::Off);
    EXPECT_EQ(tree->findChild("Delay")->getCheckType(), Activity::ECheckType::On);
    // The answer port was never given a summary address, so this mark does not depend on the
    // answer having one.
    EXPECT_EQ(summary->getChild(0)->getCheckType(), Activity::ECheckType::On);

    CRouterPort serial(Port::eSerial);
    std::unique_ptr<Activity::CTreeNode> serialTree(serial.compare());
    EXPECT_NE(serialTree->findChild("Encapsulation"), nullptr);
    EXPECT_EQ(serialTree->findChild("Keepalive"), nullptr) << "no keep-alive process yet";
    // The port is a local declared after the device and is destroyed first, so the device must
    // forget it here.
    device.removePort(&port);
}

TEST(RouterPortCheckTree, SetsTheInterfaceUpFromTheInitialTree)
{
    ::Test::CSimTime time;
    ::Test::CFakeActivity activity;
    CRouterPort port(Port::eSerial);
    Activity::CTreeNode setup(Activity::eOtherClass, "Serial0/0", "Serial0/0");
    // Builds one setup item. The value travels in the variable name, not in the text, and the
    // setup node takes over the new child.
    const auto item = [&setup](const char* key, const char* value) {
        auto* child = new Activity::CTreeNode(Activity::eOtherClass, key, key, "", true);
        child->setVariableName(value);
        setup.addChild(child);
    };
    item("Bandwidth Info", "0");
    item("Access-group In", "101");
    item("OSPF Cost", "20");
    item("RIP Split Horizon", "0");
    // Turns the texts into typed settings: "20" becomes the cost 20 and "0" switches split horizon
    // off, while the access list "101" stays text.
    port.populate(&setup);
    EXPECT_EQ(port.getMetricBandwidth(), 1u) << "0 becomes 1";
    EXPECT_EQ(port.getInboundAccessList(), "101");
    EXPECT_EQ(port.getOspfCost(), 20);
    EXPECT_FALSE(port.getSplitHorizon());
}

} // namespace

} // namespace RouterPortCases
