/*
 * Checks the HDLC catalogue of eight layer 2 steps, which has no check items and no placeholders
 * in its texts. Five sampled rows fix the constant, index, name, text, direction and layer. The
 * two port-down steps, at 4 and 5, share name and text, so the direction in the row is what
 * catches a swap.
 */
#include "engine/catalogue/steps/Hdlc.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace HdlcSteps {

using namespace Catalogue::Hdlc;

namespace
{

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(HdlcCatalogue, HoldsEveryStepOnLayerTwo)
{
    // Index 7 in the last row gives the total of 8, which is also part of the family total in the
    // Ethernet test.
    CatalogueTest::expectShape(steps(), checkItems(), 8, 0, 4, 2);
    EXPECT_TRUE(CatalogueTest::placeholdersOf(steps()).empty());
}

TEST(HdlcCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CHdlcProcess_not_hdlc_frame, 0, "CHdlcProcess_not_hdlc_frame",
            "The frame is not an HDLC frame. The device drops the frame.", kIn, 2 },
        { &CHdlcProcess_no_higher_process, 2, "CHdlcProcess_no_higher_process",
            "The device does not have a service that accepts this frame. It drops the frame.", kIn, 2 },
        { &CHdlcProcess_port_down_in, 4, "CHdlcProcess_port_down",
            "The port is down. The device drops the frame.", kIn, 2 },
        { &CHdlcProcess_port_down_out, 5, "CHdlcProcess_port_down",
            "The port is down. The device drops the frame.", kOut, 2 },
        { &CHdlcProcess_take_out_from_buffer, 7, "CHdlcProcess_take_out_from_buffer",
            "The device takes out this frame from the buffer and sends it.", kOut, 2 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

} // namespace HdlcSteps
