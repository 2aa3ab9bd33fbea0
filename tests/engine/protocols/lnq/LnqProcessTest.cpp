/*
 * Runs LNQ inside simulated switches and a router, and checks what each device learns about its
 * neighbour, how long entries live, what the console reports and how the check tree grades the
 * running flag. The base fixture boots and cables two switches; its tests then advance simulated
 * time so that periodic advertisements cross the cable, and read the neighbour tables afterwards.
 * A derived fixture leaves out the wire and hands built frames to processReceive, where the result
 * can be read at once.
 */
#include "cli/engine/ConsoleLine.h"
#include "engine/core/Assessment.h"
#include "engine/devices/Router.h"
#include "engine/devices/Switch.h"
#include "engine/ports/PortEvent.h"
#include "engine/ports/SwitchPort.h"
#include "engine/protocols/lnq/LnqProcess.h"
#include "tests/support/FakeActivity.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace LnqProcessCases {

namespace {

using namespace Lnq;

// Two booted catalogue switches, S1 Fa0/1 to S2 Fa0/1 by a cross-over cable.
class LnqPair : public ::testing::Test
{
protected:
    // A failed ASSERT here ends the set-up and keeps GoogleTest from running the test body, so the
    // tests may use all four pointers without checking them again.
    void SetUp() override
    {
        s1 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S1");
        s2 = net.add<Device::CSwitch>(Device::eSwitch, "Switch-CX", "S2");
        ASSERT_NE(s1, nullptr);
        ASSERT_NE(s2, nullptr);
        ASSERT_TRUE(net.settle(s1));
        ASSERT_TRUE(net.settle(s2));
        ASSERT_NE(net.cable(s1, "FastEthernet0/1", s2, "FastEthernet0/1", true), nullptr);
        lnq1 = dynamic_cast<CLnqProcess*>(s1->getLnq());
        lnq2 = dynamic_cast<CLnqProcess*>(s2->getLnq());
        ASSERT_NE(lnq1, nullptr);
        ASSERT_NE(lnq2, nullptr);
    }

    // Walks the table and returns the first entry with this device id, or null. The entry belongs
    // to the table and can expire, so look it up again after time has run instead of keeping the
    // pointer.
    static const CLnqNeighbor* find(const CLnqProcess* lnq, const std::string& deviceId)
    {
        const CLnqNeighborTable& table = lnq->getNeighborTable();
        for (int i = 0; i < table.getNeighborCount(); ++i) {
            if (table.getNeighborAt(i)->getDeviceId() == deviceId)
                return table.getNeighborAt(i);
        }
        return nullptr;
    }

    // Gives the whole screen text, or an empty string when the device has no console line of the
    // expected type.
    static std::string console(Device::CSwitch* sw)
    {
        auto* line = dynamic_cast<CommandSet::CConsoleLine*>(sw->getConsoleLine());
        return line ? line->getScreenText() : std::string();
    }

    ::Test::CWiredNetwork net;
    Device::CSwitch* s1 = nullptr;
    Device::CSwitch* s2 = nullptr;
    CLnqProcess* lnq1 = nullptr;
    CLnqProcess* lnq2 = nullptr;
};

TEST_F(LnqPair, BootedSwitchesRunItAndHearEachOtherWithinTheInterval)
{
    EXPECT_TRUE(lnq1->isRunning());
    EXPECT_EQ(lnq1->getAdvertisementInterval(), 60000);
    // The hold time is three intervals of 60 s, so an entry outlives two missed advertisements.
    EXPECT_EQ(lnq1->getHoldTime(), 180000);
    // The advertisement at line protocol up meets a port still learning; the periodic one crosses.
    net.time.runFor(130000);
    // At 60 s intervals, 130 s leaves room for two periodic advertisements.
    const CLnqNeighbor* heard = find(lnq2, "S1");
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->getRemotePortId(), "FastEthernet0/1");
    EXPECT_EQ(heard->getLocalPort(), s2->getPort("FastEthernet0/1"));
    EXPECT_EQ(heard->getPlatform(), "CX3000") << "the model's platform text";
    EXPECT_EQ(heard->getCapabilities(), CLnqCapability::kSwitch);
    EXPECT_EQ(heard->getNativeVlan(), 1);
    EXPECT_EQ(heard->getVersion(), 2);
    // The frame carries the hold time in seconds: 180000 ms becomes 180.
    EXPECT_EQ(heard->getTimeToLive(), 180);
    EXPECT_EQ(heard->getNumberOfAddresses(), 0u) << "no address on the management interface";
    ASSERT_NE(find(lnq1, "S2"), nullptr);

    // Repeated advertisements keep one entry.
    net.time.runFor(200000);
    EXPECT_EQ(lnq2->getNeighborTable().getNeighborCount(), 1);

    // Once S1 stops, S2's entry goes 180 s after the last advertisement.
    lnq1->stop();
    EXPECT_EQ(lnq1->getNeighborTable().getNeighborCount(), 0) << "stopping empties the table at once";
    EXPECT_FALSE(lnq1->isAdvertisementPending());
    // S2 has not been told that S1 stopped; its entry is still there and just runs out.
    heard = find(lnq2, "S1");
    ASSERT_NE(heard, nullptr);
    const std::uint64_t left = heard->getRemainingHoldTime();
    EXPECT_GT(left, 0u);
    EXPECT_LE(left, 180000u + 1000u);
    // Steps to 10 ms before the expiry and then 10 ms past it. With 170000 ms left, the checks
    // fall at 169990 and 170010.
    net.time.runFor(static_cast<std::int64_t>(left) - 10);
    EXPECT_NE(find(lnq2, "S1"), nullptr);
    net.time.runFor(20);
    EXPECT_EQ(find(lnq2, "S1"), nullptr);
}

TEST_F(LnqPair, AClearedPortFlagStopsSendingAndReceivingThere)
{
    auto* port = dynamic_cast<Port::CSwitchPort*>(s2->getPort("FastEthernet0/1"));
    ASSERT_NE(port, nullptr);
    // Clearing the flag on one end empties both tables: S1 hears nothing because S2 does not send
    // there, and S2 ignores what S1 still sends.
    port->setLnqEnabled(false);
    net.time.runFor(200000);
    EXPECT_EQ(find(lnq1, "S2"), nullptr);
    EXPECT_EQ(find(lnq2, "S1"), nullptr);
}

TEST_F(LnqPair, ANativeVlanMismatchIsReportedAtEveryAdvertisement)
{
    auto* port = dynamic_cast<Port::CSwitchPort*>(s1->getPort("FastEthernet0/1"));
    ASSERT_NE(port, nullptr);
    // Just S1's end changes, so S2's port stays in VLAN 1. The message is looked for on S2, which
    // names its own port and VLAN first and the sender's after them.
    port->setNativeVlan(10);
    net.time.runFor(130000);
    const std::string expected = "%LNQ-4-NATIVE_VLAN_MISMATCH: Native VLAN mismatch discovered on FastEthernet0/1 "
                                 "(1), with S1 FastEthernet0/1 (10).";
    const std::string first = console(s2);
    EXPECT_NE(first.find(expected), std::string::npos) << first;
    net.time.runFor(60000);
    const std::string later = console(s2);
    // The last occurrence must lie further on than before, which shows a new message and not the
    // old one found again. This needs the earlier text to stay on the screen.
    EXPECT_GT(later.rfind(expected), first.rfind(expected)) << "it repeats with the next advertisement";
}

TEST_F(LnqPair, ARouterPortAdvertisesItsAddressAndHearsTheSwitch)
{
    auto* router = net.add<Device::CRouter>(Device::eRouter, "Router-CX", "R1");
    ASSERT_NE(router, nullptr);
    ASSERT_TRUE(net.settle(router));
    ASSERT_TRUE(::Test::CWiredNetwork::setAddress(router, "FastEthernet0/0", "10.0.0.1", "255.255.255.0"));
    router->getPort("FastEthernet0/0")->setPower(true);
    ASSERT_NE(net.cable(::Test::switchPortAt(s1, 1), router->getPort("FastEthernet0/0")), nullptr);
    auto* lnq = dynamic_cast<CLnqProcess*>(router->getLnq());
    ASSERT_NE(lnq, nullptr);
    EXPECT_TRUE(lnq->isRunning());
    net.time.runFor(130000);
    const CLnqNeighbor* heard = find(lnq1, "R1");
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->getRemotePortId(), "FastEthernet0/0");
    EXPECT_EQ(heard->getCapabilities(), CLnqCapability::kRouter);
    ASSERT_EQ(heard->getAddressCount(), 1);
    // The address comes from the port that sends the advertisement, so it has to be set before
    // time runs.
    EXPECT_EQ(heard->getAddressAt(0)->getAddress(), "10.0.0.1");
    EXPECT_EQ(heard->getNativeVlan(), 0) << "a router port advertises none";
    const CLnqNeighbor* back = find(lnq, "S1");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getLocalPort(), router->getPort("FastEthernet0/0"));
    // The router hears and sends through each port's own encapsulation.
    EXPECT_NE(lnq->getProcessForPort(router->getPort("FastEthernet0/0")), nullptr);
}

// Advertisements handed straight to the process, as the port's stack would.
class LnqReceive : public LnqPair
{
protected:
    // Builds the smallest advertisement these tests need: a device id and a port id, with the
    // version and time to live that a live switch sends. It has no address or native VLAN record;
    // a test adds what it needs. The caller owns the frame.
    static CLnqFrame* advertisement(const std::string& device, const std::string& port)
    {
        auto* frame = new CLnqFrame;
        frame->setVersion(2);
        frame->setTimeToLive(180);
        frame->addTlv(new CLnqDeviceId(device));
        frame->addTlv(new CLnqPortId(port));
        return frame;
    }
};

TEST_F(LnqReceive, AnAddressCountPastItsEntriesGetsTheEntriesPresent)
{
    std::unique_ptr<CLnqFrame> frame(advertisement("R1", "FastEthernet0/0"));
    auto* addresses = new CLnqAddress;
    addresses->addAddress(new CLnqAddressPacket("10.0.0.1"));
    // The count claims 5 entries where one is present. A loop bounded by the count would run past
    // the list, so the neighbour must keep the two numbers apart: 5 as advertised, 1 stored.
    addresses->setNumberOfAddresses(5);
    frame->addTlv(addresses);
    Port::CPort* port = ::Test::switchPortAt(s1, 1);
    ASSERT_NE(port, nullptr);
    // The test still owns the frame after the call, so the process must not delete it or keep
    // pointers into it.
    ASSERT_TRUE(lnq1->processReceive(frame.get(), port, nullptr, nullptr, nullptr));
    const CLnqNeighbor* heard = find(lnq1, "R1");
    ASSERT_NE(heard, nullptr);
    EXPECT_EQ(heard->getNumberOfAddresses(), 5u);
    ASSERT_EQ(heard->getAddressCount(), 1);
    EXPECT_EQ(heard->getAddressAt(0)->getAddress(), "10.0.0.1");
    EXPECT_EQ(heard->getNativeVlan(), 0) << "none advertised";
    // A native VLAN of 0 means that none was advertised. It differs from the port's own VLAN but
    // must not be reported as a mismatch.
    EXPECT_EQ(console(s1).find("NATIVE_VLAN_MISMATCH"), std::string::npos);
}

TEST_F(LnqReceive, TheSameNeighbourOnTwoPortsIsTwoEntriesAndARemovedPortTakesItsEntriesAlong)
{
    std::unique_ptr<CLnqFrame> frame(advertisement("R1", "FastEthernet0/0"));
    Port::CPort* a = ::Test::switchPortAt(s1, 1);
    Port::CPort* b = ::Test::switchPortAt(s1, 2);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // An entry is identified by device and local port together. The three calls give one entry for
    // port a, one for port b, and then a refresh of the second, so the count is 2 and not 3.
    ASSERT_TRUE(lnq1->processReceive(frame.get(), a, nullptr, nullptr, nullptr));
    ASSERT_TRUE(lnq1->processReceive(frame.get(), b, nullptr, nullptr, nullptr));
    ASSERT_TRUE(lnq1->processReceive(frame.get(), b, nullptr, nullptr, nullptr));
    ASSERT_EQ(lnq1->getNeighborTable().getNeighborCount(), 2);

    // The event is made by hand and the port itself stays, so what is tested is the process's
    // reaction to it: entries heard on b go, the one on a remains.
    Port::CPortEvent removed(s1, b, Port::ePortRemoved);
    s1->fireEvent(&removed);
    ASSERT_EQ(lnq1->getNeighborTable().getNeighborCount(), 1);
    EXPECT_EQ(lnq1->getNeighborTable().getNeighborAt(0)->getLocalPort(), a);
}

TEST_F(LnqReceive, OtherFramesAreDroppedAndNothingIsHeardWhileStopped)
{
    Traffic::CPdu other;
    Port::CPort* port = ::Test::switchPortAt(s1, 1);
    ASSERT_NE(port, nullptr);
    // The return value tells whether the frame was taken; a plain PDU is not an LNQ frame and
    // gives false.
    EXPECT_FALSE(lnq1->processReceive(&other, port, nullptr, nullptr, nullptr));
    lnq1->stop();
    std::unique_ptr<CLnqFrame> frame(advertisement("R1", "FastEthernet0/0"));
    EXPECT_FALSE(lnq1->processReceive(frame.get(), port, nullptr, nullptr, nullptr));
    EXPECT_EQ(lnq1->getNeighborTable().getNeighborCount(), 0);
    lnq1->start();
    // Starting schedules an advertisement straight away, before any simulated time has passed.
    EXPECT_TRUE(lnq1->isAdvertisementPending());
}

TEST_F(LnqPair, TheDevicesCheckTreeHoldsWhetherItRuns)
{
    // The caller owns the tree that compare() builds. compareWith() writes its result into the
    // nodes of that same tree, so each call below overwrites the check type left by the one
    // before.
    std::unique_ptr<Activity::CTreeNode> tree(s1->compare());
    Activity::CTreeNode* item = nullptr;
    // The item is found by its text, so the test does not depend on its place among the device's
    // other items.
    for (int i = 0; i < tree->getChildCount(); ++i) {
        if (tree->getChild(i)->getText() == "LNQ")
            item = tree->getChild(i);
    }
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->getChildCount(), 1);
    Activity::CTreeNode* enabled = item->getChild(0);
    EXPECT_EQ(enabled->getText(), "LNQ Enabled");

    s1->compareWith(tree.get(), s2);
    EXPECT_EQ(enabled->getCheckType(), Activity::ECheckType::On) << "both run it";
    lnq2->stop();
    s1->compareWith(tree.get(), s2);
    // S1 runs and S2 does not, so the two flags differ.
    EXPECT_EQ(enabled->getCheckType(), Activity::ECheckType::Off);

    // An expected value is the running flag as "0" or "1".
    ::Test::CFakeActivity activity;
    enabled->setVariableName("0");
    // With an expected value set, the device called is measured against that value and not against
    // the other device: stopped S2 matches "0" although S1 runs, and running S1 then fails it.
    s2->compareWith(tree.get(), s1);
    EXPECT_EQ(enabled->getCheckType(), Activity::ECheckType::On);
    s1->compareWith(tree.get(), s2);
    EXPECT_EQ(enabled->getCheckType(), Activity::ECheckType::Off);
}

} // namespace

} // namespace LnqProcessCases
