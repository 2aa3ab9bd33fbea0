/*
 * Exercises loopback interfaces, the null interface and VLAN interfaces directly, without a
 * network around them. The loopback tests share a powered router and a manager that adds numbered
 * ports to it, and one of them hands a packet to a loop process to see it come back to its sender.
 * The VLAN test uses a switch that is its own VLAN database. It changes one condition at a time
 * and calls updateStatus after each change, before it reads the interface state.
 */
#include "engine/core/FrameInstance.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/SubInterface.h"
#include "engine/ports/SwitchPort.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace LoopbackCases {

namespace {

class Loopbacks : public ::testing::Test
{
protected:
    Loopbacks()
        : router(Device::eRouter, QStringLiteral("R"))
        , manager(&router)
    {
        router.setPower(true);
    }

    ::Test::CSimTime time;
    ::Test::CTestDevice router;
    // Declared after the router because it takes the router's address; members are built in this
    // order and destroyed in reverse, so the manager goes first.
    Loopback::CLoopbackManager manager;
};

TEST_F(Loopbacks, AreAddedInNumberOrderAndComeUpWithTheRouter)
{
    EXPECT_TRUE(manager.addLoopback(5));
    // 1 is added after 5 so that number order differs from insertion order: index 0 must be
    // Loopback1. The repeated 5 is refused and the count stays at 2.
    EXPECT_TRUE(manager.addLoopback(1));
    EXPECT_FALSE(manager.addLoopback(5));
    ASSERT_EQ(manager.getLoopbackCount(), 2);
    EXPECT_EQ(manager.getLoopbackAt(0)->getName(), "Loopback1");
    EXPECT_EQ(manager.getLoopbackAt(1)->getName(), "Loopback5");
    EXPECT_EQ(manager.getLoopbackAt(2), nullptr);
    Port::CRouterPort* loopback = manager.getLoopback(5);
    EXPECT_EQ(loopback->getType(), Port::eLoopback);
    EXPECT_EQ(loopback->getNumberText(), "5");
    EXPECT_TRUE(loopback->isLinkUp());
    EXPECT_TRUE(loopback->isProtocolUp());
    EXPECT_EQ(loopback->getDevice(), &router);
    EXPECT_EQ(loopback->getOspfNetworkType(), Port::CRouterPort::eOspfLoopback);
    EXPECT_EQ(loopback->getOspfCost(), 1);
    loopback->setMetricBandwidth(64);
    EXPECT_EQ(loopback->getOspfCost(), 1) << "a loopback's cost does not follow the bandwidth";

    EXPECT_TRUE(manager.removeLoopback(5));
    EXPECT_FALSE(manager.removeLoopback(5));
    // Two loopbacks were added and one removed, so the single port left is Loopback1.
    EXPECT_EQ(router.getPortCount(), 1) << "the removed loopback left the router";
    manager.reset();
    EXPECT_EQ(manager.getLoopbackCount(), 0);
}

TEST_F(Loopbacks, TurnPacketsBackAndDropThemWhenDown)
{
    ASSERT_TRUE(manager.addLoopback(0));
    Port::CRouterPort* port = manager.getLoopback(0);
    Loopback::CLoopback loop(&router);
    ::Test::CRecordingProcess sender(&router);
    ::Test::CSizedPdu pdu(100);
    EXPECT_TRUE(loop.processSend(&pdu, port, nullptr, &sender, nullptr));
    ASSERT_EQ(sender.receptions.size(), 1u);
    EXPECT_EQ(sender.receptions[0].port, port);

    port->setPower(false);
    Traffic::CFrameInstance frame(nullptr, &router, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_FALSE(loop.processSend(&pdu, port, nullptr, &sender, &frame))
        << "a packet lost in a down loopback is not reported as sent";
    EXPECT_TRUE(frame.isDropped());
    // Still the one reception from the first send; the dropped packet never reached the sender.
    EXPECT_EQ(sender.receptions.size(), 1u);
}

TEST_F(Loopbacks, TheNullInterfaceStaysDown)
{
    Port::CRouterNullPort null;
    EXPECT_EQ(null.getName(), "Null0");
    EXPECT_EQ(null.getType(), Port::eNullInterface);
    EXPECT_EQ(null.getMetricBandwidth(), 10000000u);
    EXPECT_EQ(null.getDelay(), 0u);
    EXPECT_EQ(null.getOspfCost(), 1);
    null.updateStatus();
    EXPECT_FALSE(null.isLinkUp());
}

// A switch with a VLAN database of its own, as the VLAN manager will give it.
class CVlanSwitch : public ::Test::CTestDevice, public Port::CVlanDatabaseHolder, public Port::CVlanDatabase
{
public:
    CVlanSwitch()
        : CTestDevice(Device::eSwitch, QStringLiteral("S"))
    {
    }
    // The switch is its own database, and the cast is needed because this const method has to
    // return a non-const pointer.
    Port::CVlanDatabase* getVlanDatabase() const override { return const_cast<CVlanSwitch*>(this); }
    bool hasVlan(std::int32_t number) const override { return vlans.count(number) != 0; }
    std::set<std::int32_t> vlans { 1, 10 };
};

TEST(VlanInterface, IsUpWhileItsVlanExistsAndCarriesAMemberWithItsLineProtocolUp)
{
    ::Test::CSimTime time;
    CVlanSwitch device;
    device.setPower(true);
    // The test owns both ports through unique_ptr and the device only gets raw pointers, hence the
    // removePort calls at the end, before the ports are destroyed.
    auto svi = std::make_unique<Port::CVlanInterface>(false);
    svi->setVlanNumber(10);
    svi->setName("Vlan10");
    device.addPort(svi.get());
    auto member = std::make_unique<Port::CSwitchPort>(Port::eCopperFastEthernet);
    device.addPort(member.get());
    svi->updateStatus();
    // VLAN 10 is in the database, which is enough for the link; the line protocol still lacks a
    // working member in that VLAN.
    EXPECT_TRUE(svi->isLinkUp());
    EXPECT_FALSE(svi->isProtocolUp());
    EXPECT_EQ(svi->getType(), Port::eVlan);
    EXPECT_FALSE(svi->isDefault());

    member->setAccessVlan(10);
    member->setLinkUp(true);
    svi->updateStatus();
    EXPECT_FALSE(svi->isProtocolUp()) << "a member whose line protocol is down carries nothing";
    member->setProtocolUp(true);
    svi->updateStatus();
    EXPECT_TRUE(svi->isProtocolUp());
    EXPECT_FALSE(svi->isProtocolPossible());

    member->setAccessMode(false);
    // With access mode off the access VLAN no longer counts, so taking 10 out of the trunk range
    // leaves the interface without a member.
    member->removeTrunkVlanRange(10, 10);
    svi->updateStatus();
    EXPECT_FALSE(svi->isProtocolUp()) << "the trunk no longer carries VLAN 10";

    device.vlans.erase(10);
    svi->updateStatus();
    EXPECT_FALSE(svi->isLinkUp());
    device.removePort(member.get());
    device.removePort(svi.get());
}

} // namespace

} // namespace LoopbackCases
