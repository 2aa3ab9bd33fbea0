/*
 * Checks the steps of devices that pass frames on: the cloud's switching steps and those of the
 * repeater. The totals are counted here directly, then selected rows are compared in full, and
 * finally one step is turned into a decision to show how its placeholders are filled. The step
 * keeps the template, while the decision made from it takes the actual device and port names.
 */
#include "engine/catalogue/steps/Repeating.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace RepeatingSteps {

using namespace Catalogue::Repeating;

namespace
{

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(RepeatingCatalogue, HoldsTheCloudAndRepeaterSteps)
{
    EXPECT_EQ(steps().size(), 10u);
    EXPECT_TRUE(checkItems().empty());
    // The family mixes directions and layers, so both are tallied in one pass over the list.
    std::size_t inbound = 0, physical = 0;
    for (const auto* step : steps()) {
        // kIn is the true value of the direction flag, so this counts inbound steps.
        inbound += step->getDirection() ? 1 : 0;
        physical += step->getLayer() == 1 ? 1 : 0;
    }
    // The three inbound steps are those at positions 0, 4 and 5, so the steps the table below
    // passes over are all outbound.
    EXPECT_EQ(inbound, 3u);
    EXPECT_EQ(physical, 6u);
    // The set stands in parentheses because the preprocessor would take the comma between the two
    // strings for a macro argument separator; braces do not protect it.
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()),
        (std::set<std::string> { "[[DEVICE_TYPE]]", "[[PORT_NAME]]" }));
}

// The two steps of one name stand in different columns and on different layers.
TEST(RepeatingCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CCloudSwitcher_lookup_dlci, 0, "CCloudSwitcher_lookup_dlci",
            "The cloud looks up the DLCI number on the frame for the connected sublink.", kIn, 2 },
        { &CCloudSwitcher_change_dlci, 2, "CCloudSwitcher_change_dlci",
            "The cloud changes the frame's DLCI number to the outgoing sublink's DLCI number.", kOut, 2 },
        { &CCloudSwitcher_otherlink_set_find_port_out, 3, "CCloudSwitcher_otherlink_set_find_port",
            "The cloud sends the frame out to the phone port connected to the receiving port.", kOut, 1 },
        { &CCloudSwitcher_otherlink_set_find_port_in, 4, "CCloudSwitcher_otherlink_set_find_port",
            "The frame is not a Frame Relay frame. The device drops the frame.", kIn, 2 },
        { &CCloudSwitcher_no_connection, 5, "CCloudSwitcher_no_connection",
            "The cloud does not have a connection to an outgoing port. It drops the frame.", kIn, 1 },
        { &CRepeaterProcess_no_loop_forward_packet, 6, "CRepeaterProcess_no_loop_forward_packet",
            "The [[DEVICE_TYPE]] forwards the frame to all ports except [[PORT_NAME]].", kOut, 1 },
        { &CRepeaterProcess_drop_packet, 9, "CRepeaterProcess_drop_packet",
            "[[DEVICE_TYPE]] can not send the packet to [[PORT_NAME]]. It drops the frame.", kOut, 1 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

TEST(RepeatingCatalogue, RepeaterStepNamesThePort)
{
    // createDecision() hands over a new object, and the unique_ptr deletes it at the end of the
    // test.
    std::unique_ptr<Traffic::CDecision> forward(CRepeaterProcess_no_loop_forward_packet.createDecision());
    // addReplacement() can be chained. Both tokens need a value, since one without a replacement
    // would stay in the sentence.
    forward->addReplacement("[[DEVICE_TYPE]]", "Hub").addReplacement("[[PORT_NAME]]", "Port 2");
    EXPECT_EQ(forward->getText().toStdString(),
        std::string("The Hub forwards the frame to all ports except Port 2."));
}

} // namespace RepeatingSteps
