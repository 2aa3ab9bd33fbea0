/*
 * Checks the LNQ family by its totals, by the wording of selected steps and by the keys and labels
 * of its check items. Steps and items are two separate lists, each with positions counted from 0.
 * Several step constants carry one name string, so the rows identify a step by its address and
 * position as well.
 */
#include "engine/catalogue/steps/Lnq.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace LnqSteps {

using namespace Catalogue::Lnq;

namespace
{

// Taken from the node class, so the rows follow its direction values instead of repeating raw
// booleans.
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(LnqCatalogue, HoldsEveryStepOnLayerTwo)
{
    // In order: 13 steps, 2 check items, 12 inbound steps, layer 2. The single outbound step is
    // CLnqProcess_lnq_type_platform_send at position 12, the last one.
    CatalogueTest::expectShape(steps(), checkItems(), 13, 2, 12, 2);
    // No sentence holds a placeholder, so a record of these steps needs no replacements.
    EXPECT_TRUE(CatalogueTest::placeholdersOf(steps()).empty());
}

// Five steps bear the platform step's name, each with a text of its own.
TEST(LnqCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CLnqProcess_lnq_frame, 0, "CLnqProcess_lnq_frame",
            "The frame is a LNQ frame. The LNQ process processes it.", kIn, 2 },
        { &CLnqProcess_lnq_type_deviceid, 2, "CLnqProcess_lnq_type_deviceid",
            "The LNQ process received a neighbor device ID.", kIn, 2 },
        { &CLnqProcess_lnq_type_platform, 6, "CLnqProcess_lnq_type_platform",
            "The LNQ process received a neighbor platform.", kIn, 2 },
        { &CLnqProcess_lnq_type_platform_address, 8, "CLnqProcess_lnq_type_platform",
            "The LNQ process received an address TLV.", kIn, 2 },
        { &CLnqProcess_lnq_type_voip_vlan, 9, "CLnqProcess_lnq_type_voip_vlan",
            "The LNQ process received an VoIP VLAN.", kIn, 2 },
        { &CLnqProcess_lnq_type_platform_known_neighbor, 10, "CLnqProcess_lnq_type_platform",
            "The neighbor is already in table. The LNQ process resets the hold timer.", kIn, 2 },
        { &CLnqProcess_lnq_type_platform_new_neighbor, 11, "CLnqProcess_lnq_type_platform",
            "The LNQ process adds the neighbor and starts the hold timer.", kIn, 2 },
        { &CLnqProcess_lnq_type_platform_send, 12, "CLnqProcess_lnq_type_platform",
            "The LNQ process constructs a LNQ frame and sends it out.", kOut, 2 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

TEST(LnqCatalogue, ItemsKeepTheirKeysAndLabels)
{
    // A row gives the constant, its position in checkItems(), its key and its label. The two rows
    // cover the whole list.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemLnq, 0, "LNQ", "LNQ" },
        { &itemLnqEnabled, 1, "LNQ Enabled", "LNQ Enabled" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

} // namespace LnqSteps
