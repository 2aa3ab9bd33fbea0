/*
 * Checks the Frame Relay catalogue of 13 layer 2 steps, which has no check items. The rows sample
 * the list and fix constant, index, name, text, direction and layer. Neither name nor text is
 * unique: the steps at 6 and 8 share a name but not a text, and those at 9 and 10 share both and
 * differ in direction.
 */
#include "engine/catalogue/steps/FrameRelay.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace FrameRelaySteps {

using namespace Catalogue::FrameRelay;

namespace
{

// Read from the node class, so the rows keep matching if its two values change.
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(FrameRelayCatalogue, HoldsEveryStepOnLayerTwo)
{
    // The total of 13 agrees with index 12 in the last row. The Ethernet test also adds this
    // list's size to its family total, so a new step means changing both.
    CatalogueTest::expectShape(steps(), checkItems(), 13, 0, 5, 2);
    // The texts are complete sentences as stored; a placeholder added to one would have to be
    // listed here.
    EXPECT_TRUE(CatalogueTest::placeholdersOf(steps()).empty());
}

// Two steps share the name CFrameRelayProcess_no_higher_process; the LMI buffer step's name has a double
// underscore.
TEST(FrameRelayCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CDlciLookUp_broadcast, 0, "CDlciLookUp_broadcast",
            "The packet is broadcast or multicast. The device sends it to all virtual circuits that support broadcast.", kOut, 2 },
        { &CDlciLookUp_dlci_not_found, 1, "CDlciLookUp_dlci_not_found",
            "The frame's DLCI number is not found in the Frame Relay map table. The device drops the packet.", kIn, 2 },
        { &CDlciLookUp_unicast, 4, "CDlciLookUp_unicast",
            "The packet is unicast. The device looks up in the Frame Relay map table for the DLCI number.", kOut, 2 },
        { &CFrameRelayProcess_no_higher_process, 6, "CFrameRelayProcess_no_higher_process",
            "The device does not have a service that accepts this protocol. It drops the frame.", kIn, 2 },
        { &CFrameRelayProcess_no_higher_process_not_frame_relay, 8, "CFrameRelayProcess_no_higher_process",
            "The frame is not a Frame Relay frame. The device drops the frame.", kIn, 2 },
        { &CFrameRelayProcess_port_down_in, 9, "CFrameRelayProcess_port_down",
            "The port's line protocol is not up. The device drops the packet.", kIn, 2 },
        { &CFrameRelayProcess_port_down_out, 10, "CFrameRelayProcess_port_down",
            "The port's line protocol is not up. The device drops the packet.", kOut, 2 },
        { &CLmiSignaling_add_frame_to_buffer, 11, "CLmiSignaling__add_frame_to_buffer",
            "The port is sending another frame at this time. The device buffers the frame to be sent later.", kOut, 2 },
        { &CLmiSignaling_take_out_from_buffer, 12, "CLmiSignaling_take_out_from_buffer",
            "The device takes out this frame from the buffer and sends it.", kOut, 2 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

} // namespace FrameRelaySteps
