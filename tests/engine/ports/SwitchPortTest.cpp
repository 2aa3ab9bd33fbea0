/*
 * Checks switch ports on a simulated switch: access and trunk VLANs, spanning-tree states, port
 * security, defaults and the check tree. The fixture attaches one port to a powered device and
 * clears the recorder, so a test sees the events of its own calls. Trunk VLANs are kept as a
 * sorted list of separate ranges, which the tests rebuild through helpers and compare as a whole
 * after adding or removing.
 */
#include "engine/core/Exception.h"
#include "engine/ports/PortSecurity.h"
#include "engine/ports/SwitchPort.h"
#include "tests/support/SimTime.h"
#include "tests/support/TestDevices.h"

#include <gtest/gtest.h>

#include <memory>

namespace SwitchPortCases {

namespace {

using Port::CSwitchPort;
using Ranges = std::vector<CSwitchPort::CVlanRange>;

// Copies the ranges in the port's own order, so a comparison also checks the sorting.
Ranges rangesOf(const CSwitchPort& port)
{
    Ranges ranges;
    for (int i = 0; i < port.getTrunkVlanRangeCount(); ++i)
        ranges.push_back(port.getTrunkVlanRangeAt(i));
    return ranges;
}

// Clears the full span 1 to 1005 first, because a new port allows all of it and added ranges would
// otherwise vanish into it.
void setRanges(CSwitchPort& port, const Ranges& ranges)
{
    port.removeTrunkVlanRange(1, 1005);
    for (const auto& range : ranges)
        port.addTrunkVlanRange(range.first, range.second);
}

// Records the switching events a device passes to its listeners.
class CSwitchEvents : public ::Test::CRecordingProcess
{
public:
    void processEvent(Device::CDeviceEvent* event) override
    {
        CRecordingProcess::processEvent(event);
        if (auto* vlans = dynamic_cast<Port::CTrunkVlansChangedEvent*>(event)) {
            // The VLAN lists are overwritten by a later trunk event, while the access changes
            // below pile up.
            added = vlans->added;
            removed = vlans->removed;
        }
        if (auto* access = dynamic_cast<Port::CAccessVlanChangedEvent*>(event))
            accessChanges.push_back({ access->getPreviousVlan(), access->getNewVlan() });
    }
    std::vector<std::uint32_t> added;
    std::vector<std::uint32_t> removed;
    std::vector<std::pair<int, int>> accessChanges;
};

class SwitchPort : public ::testing::Test
{
protected:
    SwitchPort()
        : device(Device::eSwitch, QStringLiteral("S"))
    {
        device.addEventListener(&events);
        device.setPower(true);
        port = new CSwitchPort(Port::eCopperFastEthernet);
        owned.reset(port);
        port->setName("FastEthernet0/1");
        device.addPort(port);
        // Attaching the port may already have raised events; tests start from an empty list.
        events.clear();
    }
    ~SwitchPort() override
    {
        device.removeEventListener(&events);
        // The port must leave the device while both exist. The device is declared after the owner
        // and is therefore destroyed before it.
        device.removePort(port);
    }

    ::Test::CSimTime time;
    CSwitchEvents events;
    std::unique_ptr<CSwitchPort> owned;
    ::Test::CTestDevice device;
    CSwitchPort* port;
};

TEST_F(SwitchPort, StartsAsAnAccessPortOfVlanOneAllowingEveryVlan)
{
    EXPECT_TRUE(port->isAccessMode());
    EXPECT_EQ(port->getAccessVlan(), 1);
    EXPECT_EQ(port->getNativeVlan(), 1);
    EXPECT_EQ(port->getVoiceVlan(), 0);
    EXPECT_EQ(port->getSwitchportMode(), CSwitchPort::eDynamicAuto);
    EXPECT_TRUE(port->isLnqEnabled());
    EXPECT_TRUE(port->getWiringClass());
    EXPECT_TRUE(port->isAutoNegotiateBandwidth());
    EXPECT_EQ(rangesOf(*port), (Ranges { { 1, 1005 } }));
    // The find call creates nothing: it gives null until port security has been asked for through
    // its other getter.
    EXPECT_EQ(port->findPortSecurity(), nullptr);
}

TEST_F(SwitchPort, AddingRangesMergesTouchingOnes)
{
    struct Row
    {
        Ranges before;
        CSwitchPort::CVlanRange added;
        Ranges after;
    };
    // Ranges merge when they touch, not just when they overlap. 6-10 closes the gap between 5 and
    // 11 and gives 1-20, while 6-9 leaves 10 out and joins the left range alone. In the last row
    // 2-25 swallows 5-6 and 8-9 and reaches into 20-30, giving 2-30.
    const std::vector<Row> rows {
        { { { 1, 5 }, { 11, 20 } }, { 6, 10 }, { { 1, 20 } } },
        { { { 1, 5 }, { 11, 20 } }, { 6, 9 }, { { 1, 9 }, { 11, 20 } } },
        { { { 1, 5 }, { 9, 20 } }, { 7, 7 }, { { 1, 5 }, { 7, 7 }, { 9, 20 } } },
        { { { 10, 20 } }, { 1, 3 }, { { 1, 3 }, { 10, 20 } } },
        { { { 1, 3 } }, { 10, 20 }, { { 1, 3 }, { 10, 20 } } },
        { { { 5, 6 }, { 8, 9 }, { 20, 30 } }, { 2, 25 }, { { 2, 30 } } },
    };
    for (const Row& row : rows) {
        setRanges(*port, row.before);
        port->addTrunkVlanRange(row.added.first, row.added.second);
        EXPECT_EQ(rangesOf(*port), row.after) << row.added.first << "-" << row.added.second;
    }
}

TEST_F(SwitchPort, RemovingRangesCutsAndReportsTheVlans)
{
    setRanges(*port, { { 1, 5 }, { 10, 20 } });
    // Cuts the end off 1-5 and the start off 10-20. The event lists the VLANs that were really
    // allowed before, so 6 to 9 are missing from it.
    port->removeTrunkVlanRange(3, 12);
    EXPECT_EQ(rangesOf(*port), (Ranges { { 1, 2 }, { 13, 20 } }));
    EXPECT_EQ(events.removed, (std::vector<std::uint32_t> { 3, 4, 5, 10, 11, 12 }));

    // A cut inside one range splits it: 13-20 becomes 13-14 and 17-20.
    port->removeTrunkVlanRange(15, 16);
    EXPECT_EQ(rangesOf(*port), (Ranges { { 1, 2 }, { 13, 14 }, { 17, 20 } }));

    port->removeTrunkVlanRange(1, 1005);
    EXPECT_TRUE(rangesOf(*port).empty());
    EXPECT_FALSE(port->isVlanAllowed(1));

    events.clear();
    port->addTrunkVlanRange(1, 1005);
    port->addTrunkVlanRange(4, 8);
    EXPECT_EQ(events.eventKinds(), (std::vector<int> { Port::eTrunkVlansChanged, Port::eTrunkVlansChanged }))
        << "an add that changes nothing is announced too";
    // The recorder holds the list of the second add, which is empty because 4-8 already lay within
    // 1-1005.
    EXPECT_TRUE(events.added.empty());

    // The inner handler checks the message and throws again, so that the outer macro can still
    // check the exception type.
    EXPECT_THROW(
        {
            try {
                port->addTrunkVlanRange(10, 5);
            } catch (const Util::CEngineException& e) {
                EXPECT_STREQ(e.what(), "End vlan number smaller than start vlan number.");
                throw;
            }
        },
        Util::CEngineException);
    EXPECT_THROW(port->removeTrunkVlanRange(10, 5), Util::CEngineException);
    // Refused calls must leave the ranges untouched.
    EXPECT_EQ(rangesOf(*port), (Ranges { { 1, 1005 } }));
}

TEST_F(SwitchPort, AccessVlanAndModeChangesAreAnnounced)
{
    // The port is already in VLAN 1, so nothing is announced.
    port->setAccessVlan(1);
    EXPECT_TRUE(events.events.empty());
    port->setAccessVlan(10);
    EXPECT_EQ(events.accessChanges, (std::vector<std::pair<int, int>> { { 1, 10 } }));

    events.clear();
    port->setAccessMode(false);
    EXPECT_EQ(events.eventKinds(), std::vector<int> { Port::eSwitchportModeChanged })
        << "the line protocol was down";

    // Back to access mode, so that the next switch to trunk mode is a real change, this time with
    // the line protocol up.
    port->setAccessMode(true);
    port->setLinkUp(true);
    port->setProtocolUp(true);
    events.clear();
    port->setAccessMode(false);
    // A mode change takes a running line protocol down and up again before the mode itself is
    // announced.
    EXPECT_EQ(events.eventKinds(),
        (std::vector<int> { Port::eProtocolDown, Port::eProtocolUp, Port::eSwitchportModeChanged }));
}

TEST_F(SwitchPort, SpanningTreeStatesDecideTheLight)
{
    EXPECT_EQ(port->getStpPortState(1), CSwitchPort::eStpUnknown);
    // A port without any recorded state counts as blocked.
    EXPECT_TRUE(port->isBlockedInAllVlans());
    port->setStpPortState(1, CSwitchPort::eStpForwarding);
    port->setStpPortState(10, CSwitchPort::eStpBlocking);
    // One forwarding VLAN is enough for green, although VLAN 10 is blocking. Once VLAN 1 only
    // listens, none forwards and the light turns amber.
    EXPECT_EQ(port->getLinkLight(), Port::CPort::eLightGreen);
    port->setStpPortState(1, CSwitchPort::eStpListening);
    EXPECT_EQ(port->getLinkLight(), Port::CPort::eLightAmber);

    CSwitchPort wireless(Port::eAccessPointWirelessG);
    wireless.setStpPortState(1, CSwitchPort::eStpBlocking);
    // On this wireless type the blocking state does not take hold; the port still reports
    // forwarding.
    EXPECT_EQ(wireless.getStpPortState(1), CSwitchPort::eStpForwarding);
}

TEST_F(SwitchPort, DefaultsKeepTheErrorFlagAndResetThePortSecurity)
{
    port->setAccessVlan(20);
    port->setNonegotiate(true);
    port->setDefaultSwitchportMode(CSwitchPort::eModeAccess);
    port->setErrorDisabled(true);
    port->getPortSecurity()->setEnabled(true);
    port->setStpPortState(1, 0);
    port->removeTrunkVlanRange(5, 5);
    // Resets the VLANs, the ranges and the spanning-tree states, but leaves the error flag and the
    // default switchport mode as they were.
    port->setDefaultSettings();
    EXPECT_EQ(port->getAccessVlan(), 1);
    EXPECT_FALSE(port->isNonegotiate());
    EXPECT_EQ(rangesOf(*port), (Ranges { { 1, 1005 } }));
    EXPECT_EQ(port->getStpPortState(1), CSwitchPort::eStpUnknown);
    EXPECT_TRUE(port->isErrorDisabled());
    EXPECT_EQ(port->getDefaultSwitchportMode(), CSwitchPort::eModeAccess);
    // The port security object survives the reset and is merely switched off.
    ASSERT_NE(port->findPortSecurity(), nullptr);
    EXPECT_FALSE(port->findPortSecurity()->isEnabled());
}

TEST_F(SwitchPort, CheckTreeListsTheTrunkRangesAndChecksEachOne)
{
    setRanges(*port, { { 1, 10 }, { 20, 20 } });
    std::unique_ptr<Activity::CTreeNode> tree(port->compare());
    Activity::CTreeNode* trunk = tree->findChild("Trunk VLANs");
    ASSERT_NE(trunk, nullptr);
    ASSERT_EQ(trunk->getChildCount(), 2);
    EXPECT_EQ(trunk->getChild(0)->getName(), "1 - 10");
    EXPECT_EQ(trunk->getChild(0)->getText(), "1-10");
    // A range of one VLAN is written as a single number, without a dash.
    EXPECT_EQ(trunk->getChild(1)->getText(), "20");
    EXPECT_NE(tree->findChild("Voice Vlan"), nullptr);
    EXPECT_NE(tree->findChild("Dynamic Mode"), nullptr);

    CSwitchPort answer(Port::eCopperFastEthernet);
    // The tree was built before this change, so it still asks for 1-10 while the port now allows
    // 1-9. The range is marked as a whole, so one lost VLAN turns it Off.
    port->removeTrunkVlanRange(10, 10);
    port->compareWith(tree.get(), &answer);
    EXPECT_EQ(trunk->getChild(0)->getCheckType(), Activity::ECheckType::Off) << "10 is no longer allowed";
    EXPECT_EQ(trunk->getChild(1)->getCheckType(), Activity::ECheckType::On);
    EXPECT_EQ(tree->findChild("Port Mode")->getCheckType(), Activity::ECheckType::On);
}

} // namespace

} // namespace SwitchPortCases
