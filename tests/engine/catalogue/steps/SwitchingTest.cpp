/*
 * Checks the switching steps, the replacement of their placeholders and the port security items.
 * The family's totals are checked alone and then together with the Repeating and Lnq families, so
 * moving a step between the three breaks the single count but not the sum. Several steps exist
 * once per column under one name, and the tests tie these pairs to one another as well as to their
 * rows.
 */
#include "engine/catalogue/steps/Switching.h"
#include "engine/catalogue/steps/Lnq.h"
#include "engine/catalogue/steps/Repeating.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace SwitchingSteps {

using namespace Catalogue::Switching;

namespace
{

// CatalogueTest is not opened with a using directive in this file, so the directions get short
// names of their own for the rows below.
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(SwitchingCatalogue, HoldsEveryStepOnLayerTwo)
{
    // This overload takes its numbers in another order than FamilyShape: 35 steps, 8 items, 21
    // inbound, layer 2. It also refuses two steps that share both text entry and column.
    CatalogueTest::expectShape(steps(), checkItems(), 35, 8, 21, 2);
    // Sets are compared whole, so a new token fails as surely as a lost one. The "[[MAC]]" token
    // is absent because it stands in an item's label, and only step texts are scanned.
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()),
        (std::set<std::string> { "[[DEVICE_TYPE]]", "[[PORT_NAME]]" }));
    // The switch, the cloud and repeaters, and neighbour discovery are one family of 58 steps and 10 items.
    EXPECT_EQ(steps().size() + Catalogue::Repeating::steps().size() + Catalogue::Lnq::steps().size(), 58u);
    // With 8 items here, the other two families must bring 2 between them, just as they must bring
    // 58 - 35 = 23 steps.
    EXPECT_EQ(
        checkItems().size() + Catalogue::Repeating::checkItems().size() + Catalogue::Lnq::checkItems().size(),
        10u);
}

// Positions 0 and 20, and 9 and 32, are pairs with the same name and text but opposite columns.
// Positions 26 and 27 share a text too, but their names differ by the suffix. Swapping the two
// constants of a pair would fail on the pointer and the direction.
TEST(SwitchingCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CMacSwitcher_no_access_vlan_in, 0, "CMacSwitcher_no_access_vlan",
            "The access VLAN for this port is deleted. The device drops the frame.", kIn, 2 },
        { &CMacSwitcher_add_new_mac_add, 8, "CMacSwitcher_add_new_mac_add",
            "The frame source MAC address does not exist in the MAC table of [[DEVICE_TYPE]]. [[DEVICE_TYPE]] adds a new MAC entry to its table.", kIn, 2 },
        { &CMacSwitcher_drop_port_blocked_in, 9, "CMacSwitcher_drop_port_blocked",
            "[[PORT_NAME]] is blocked by STP. The device drops the frame.", kIn, 2 },
        { &CMacSwitcher_another_port_has_dynamic, 13, "CMacSwitcher_another_port_has_dynamic",
            "Another port has a dynamic MAC entry for this MAC address on the same VLAN. The device removes the dynamic entry.", kIn, 2 },
        { &CMacSwitcher_port_has_mac, 19, "CMacSwitcher_port_has_mac",
            "This port already has a MAC entry for this MAC address. The frame passes port security.", kIn, 2 },
        { &CMacSwitcher_no_access_vlan_out, 20, "CMacSwitcher_no_access_vlan",
            "The access VLAN for this port is deleted. The device drops the frame.", kOut, 2 },
        { &CMacSwitcher_unicast_to_process_in, 26, "CMacSwitcher_unicast_to_process_in",
            "This is a unicast frame. [[DEVICE_TYPE]] looks up its MAC table for the destination MAC address.", kIn, 2 },
        { &CMacSwitcher_unicast_to_process_out, 27, "CMacSwitcher_unicast_to_process_out",
            "This is a unicast frame. [[DEVICE_TYPE]] looks up its MAC table for the destination MAC address.", kOut, 2 },
        { &CMacSwitcher_drop_port_blocked_out, 32, "CMacSwitcher_drop_port_blocked",
            "[[PORT_NAME]] is blocked by STP. The device drops the frame.", kOut, 2 },
        { &CMacSwitcher_dst_not_in_table, 34, "CMacSwitcher_dst_not_in_table",
            "The frame destination MAC address is not in the MAC table. The [[DEVICE_TYPE]] floods the frame to all ports in the same VLAN except the receiving port.", kOut, 2 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

// A frame dropped on arrival at a blocked port and one not sent out of it show in different columns.
TEST(SwitchingCatalogue, RepeatedNamesAreStepsOfTheirOwn)
{
    EXPECT_EQ(CMacSwitcher_drop_port_blocked_in.getName(), CMacSwitcher_drop_port_blocked_out.getName());
    // Equal pointers mean both steps read one entry, so a single translation serves both columns.
    EXPECT_EQ(CMacSwitcher_drop_port_blocked_in.getText(), CMacSwitcher_drop_port_blocked_out.getText());
    EXPECT_NE(
        CMacSwitcher_drop_port_blocked_in.getDirection(), CMacSwitcher_drop_port_blocked_out.getDirection());
    EXPECT_EQ(CMacSwitcher_no_access_vlan_in.getName(), CMacSwitcher_no_access_vlan_out.getName());
    EXPECT_NE(CMacSwitcher_no_access_vlan_in.getDirection(), CMacSwitcher_no_access_vlan_out.getDirection());
}

TEST(SwitchingCatalogue, DeviceTypeIsFilledWhereverItStands)
{
    // The unique_ptr takes ownership of the decision that the step creates and frees it when the
    // test ends.
    std::unique_ptr<Traffic::CDecision> learn(CMacSwitcher_add_new_mac_add.createDecision());
    learn->addReplacement("[[DEVICE_TYPE]]", "Switch");
    // The token occurs twice in this text; replacing just the first would leave "[[DEVICE_TYPE]]
    // adds" in the second sentence.
    EXPECT_EQ(learn->getText().toStdString(),
        std::string(
            "The frame source MAC address does not exist in the MAC table of Switch. Switch adds a new "
            "MAC entry to its table."));
}

// The keys differ from their labels; a saved tree is matched by the keys alone. The address item has no key
// constant: its key is the address text.
TEST(SwitchingCatalogue, PortSecurityItemsKeepTheirKeysAndLabels)
{
    // All eight positions, 0 to 7, have a row. The null key at position 1 makes expectItems demand
    // an empty key, while the label must still hold its unfilled token.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemPortSecurity, 0, "Port Security", "Port Security" },
        { &itemSecureMacAddress, 1, nullptr, "[[MAC]]" },
        { &itemStaticMacs, 2, "MAC", "Static MACs" },
        { &itemMaxSecureMac, 3, "Max Secure Mac", "Maximum Static MACs" },
        { &itemViolation, 4, "Violation", "Port Security Violation" },
        { &itemEnabled, 5, "Enabled", "Enabled" },
        { &itemStickyEnabled, 6, "Sticky Enabled", "Sticky Enabled" },
        { &itemStickyMacs, 7, "Sticky MAC", "Sticky MACs" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

} // namespace SwitchingSteps
