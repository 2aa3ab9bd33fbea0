/*
 * Pins the Ethernet, Frame Relay and HDLC step lists to literal expected values. Sizes and general
 * form are checked for every step, and the row tables then compare chosen steps by address, index,
 * name, text, direction and layer. Further tests cover names that occur more than once and the
 * filling of a port name through a decision. The families are kept in separate lists, so an index
 * has meaning only within its own family.
 */
#include "engine/catalogue/steps/Ethernet.h"
#include "engine/catalogue/steps/FrameRelay.h"
#include "engine/catalogue/steps/Hdlc.h"

#include "tests/engine/catalogue/CatalogueRows.h"

#include <memory>
#include <string>

using namespace Catalogue;

namespace {

// Both directions are needed to tell apart steps that otherwise carry the same values, such as the
// port-down pairs.
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(LinkLayerCatalogue, CountsOfSteps)
{
    // The row tables end at the last index of each list, 15, 12 and 7, but they skip steps in
    // between. The exact sizes catch a step appended after those rows.
    EXPECT_EQ(Ethernet::steps().size(), 16u);
    EXPECT_EQ(FrameRelay::steps().size(), 13u);
    EXPECT_EQ(Hdlc::steps().size(), 8u);
    EXPECT_EQ(Ethernet::steps().size() + FrameRelay::steps().size() + Hdlc::steps().size(), 37u);

    // These three families contribute steps only; an item added to one of them has to be reflected
    // here.
    EXPECT_TRUE(Ethernet::checkItems().empty());
    EXPECT_TRUE(FrameRelay::checkItems().empty());
    EXPECT_TRUE(Hdlc::checkItems().empty());

    // Steps that have no row below are still checked here for a text and a layer from 1 to 7.
    Rows::expectWellFormed(Ethernet::steps());
    Rows::expectWellFormed(FrameRelay::steps());
    Rows::expectWellFormed(Hdlc::steps());
}

// Nine of the sixteen steps are spelled out. Those at 2 and 3 share name, text and layer, so only
// the address and the direction reveal a swap. The layer varies within the family: the
// CCsmaCdProcess rows are on 1 and the others on 2.
TEST(LinkLayerCatalogue, EthernetSteps)
{
    // "IEEE803.1Q" is written so.
    // clang-format off
    Rows::expectStepRows(Ethernet::steps(), {
        {&Ethernet::stepCsmaCdProcessBufferFrame, 0, "CCsmaCdProcess_buffer_frame",
         "The port is sending another frame at this time. The device buffers the frame to be sent later.",
         kOut, 1},
        {&Ethernet::stepCsmaCdProcessPortDownIn, 2, "CCsmaCdProcess_port_down",
         "The port's line protocol is not up. The device drops the frame.",
         kIn, 1},
        {&Ethernet::stepCsmaCdProcessPortDownOut, 3, "CCsmaCdProcess_port_down",
         "The port's line protocol is not up. The device drops the frame.",
         kOut, 1},
        {&Ethernet::stepCsmaCdProcessDropFrameFromBuffer, 5, "CCsmaCdProcess_drop_frame_from_buffer",
         "The current frame in the buffer has retransmitted 16 times without success. The device drops the frame from the buffer.",
         kIn, 1},
        {&Ethernet::stepDot1QEncapEncap, 7, "CDot1QEncap_encap",
         "The device encapsulates the PDU into an IEEE803.1Q frame.",
         kOut, 2},
        {&Ethernet::stepDot1QEncapDeEncap, 8, "CDot1QEncap_de_encap",
         "The device de-encapsulates the PDU from an IEEE803.1Q frame.",
         kIn, 2},
        {&Ethernet::stepDot1QSubIntDispatcherHasVlan, 10, "CDot1QSubIntDispatcher_has_vlan",
         "The subinterface [[PORT_NAME]] accepts frames from this VLAN.",
         kIn, 2},
        {&Ethernet::stepEthernetEncapProcessMacNotMatch, 13, "CEthernetEncapProcess_mac_not_match",
         "The frame's destination MAC address does not match the receiving port's MAC address, the broadcast address, or any multicast address. The device drops the frame.",
         kIn, 2},
        {&Ethernet::stepHdlcProcessNoHigherProcess, 15, "CHdlcProcess_no_higher_process",
         "The device does not have a service that accepts this frame. It drops the frame.",
         kIn, 2},
    });
    // clang-format on
}

// Seven of the thirteen steps are spelled out. Those at 6 and 8 have the same name but different
// texts, so a name alone does not identify a step. The text at 11 equals that of the Ethernet step
// at 0, and both therefore point to one translation entry, although the layers are 2 and 1.
TEST(LinkLayerCatalogue, FrameRelaySteps)
{
    // The LMI buffer step's name has a double underscore.
    // clang-format off
    Rows::expectStepRows(FrameRelay::steps(), {
        {&FrameRelay::stepDlciLookUpBroadcast, 0, "CDlciLookUp_broadcast",
         "The packet is broadcast or multicast. The device sends it to all virtual circuits that support broadcast.",
         kOut, 2},
        {&FrameRelay::stepDlciLookUpDlciNotFound, 1, "CDlciLookUp_dlci_not_found",
         "The frame's DLCI number is not found in the Frame Relay map table. The device drops the packet.",
         kIn, 2},
        {&FrameRelay::stepFrameRelayProcessNoHigherProcess, 6, "CFrameRelayProcess_no_higher_process",
         "The device does not have a service that accepts this protocol. It drops the frame.",
         kIn, 2},
        {&FrameRelay::stepFrameRelayProcessNoHigherProcessNotFrameRelay, 8, "CFrameRelayProcess_no_higher_process",
         "The frame is not a Frame Relay frame. The device drops the frame.",
         kIn, 2},
        {&FrameRelay::stepFrameRelayProcessPortDownOut, 10, "CFrameRelayProcess_port_down",
         "The port's line protocol is not up. The device drops the packet.",
         kOut, 2},
        {&FrameRelay::stepLmiSignalingAddFrameToBuffer, 11, "CLmiSignaling__add_frame_to_buffer",
         "The port is sending another frame at this time. The device buffers the frame to be sent later.",
         kOut, 2},
        {&FrameRelay::stepLmiSignalingTakeOutFromBuffer, 12, "CLmiSignaling_take_out_from_buffer",
         "The device takes out this frame from the buffer and sends it.",
         kOut, 2},
    });
    // clang-format on
}

// Five of the eight steps are spelled out. The port-down wording is shorter here than in the other
// two families, so the texts are not interchangeable. The step at 7 shares its text, and so its
// translation entry, with the Frame Relay step at 12.
TEST(LinkLayerCatalogue, HdlcSteps)
{
    // clang-format off
    Rows::expectStepRows(Hdlc::steps(), {
        {&Hdlc::stepHdlcProcessNotHdlcFrame, 0, "CHdlcProcess_not_hdlc_frame",
         "The frame is not an HDLC frame. The device drops the frame.",
         kIn, 2},
        {&Hdlc::stepHdlcProcessNoHigherProcess, 2, "CHdlcProcess_no_higher_process",
         "The device does not have a service that accepts this frame. It drops the frame.",
         kIn, 2},
        {&Hdlc::stepHdlcProcessPortDownIn, 4, "CHdlcProcess_port_down",
         "The port is down. The device drops the frame.",
         kIn, 2},
        {&Hdlc::stepHdlcProcessPortDownOut, 5, "CHdlcProcess_port_down",
         "The port is down. The device drops the frame.",
         kOut, 2},
        {&Hdlc::stepHdlcProcessTakeOutFromBuffer, 7, "CHdlcProcess_take_out_from_buffer",
         "The device takes out this frame from the buffer and sends it.",
         kOut, 2},
    });
    // clang-format on
}

// Names are compared whole and counted per list. A lookup by name would find two candidates for
// several of these, so code that needs one particular step has to refer to the constant.
TEST(LinkLayerCatalogue, RepeatedNamesAreStepsOfTheirOwn)
{
    EXPECT_EQ(Rows::countNamed(Ethernet::steps(), "CCsmaCdProcess_port_down"), 2u);
    EXPECT_EQ(Rows::countNamed(FrameRelay::steps(), "CFrameRelayProcess_no_higher_process"), 2u);
    EXPECT_EQ(Rows::countNamed(FrameRelay::steps(), "CFrameRelayProcess_port_down"), 2u);
    EXPECT_EQ(Rows::countNamed(Hdlc::steps(), "CHdlcProcess_port_down"), 2u);
    // This name appears once in each of two families. Both steps also agree in text, direction and
    // layer, which leaves the address as the only way to tell them apart.
    EXPECT_EQ(Rows::countNamed(Ethernet::steps(), "CHdlcProcess_no_higher_process"), 1u);
    EXPECT_EQ(Rows::countNamed(Hdlc::steps(), "CHdlcProcess_no_higher_process"), 1u);
    EXPECT_NE(&Ethernet::stepHdlcProcessNoHigherProcess, &Hdlc::stepHdlcProcessNoHigherProcess);
}

TEST(LinkLayerCatalogue, SubInterfaceIsNamed)
{
    // The caller owns the decision, while the step constant stays unchanged and can serve further
    // decisions.
    std::unique_ptr<Traffic::CDecision> decision(Ethernet::stepDot1QSubIntDispatcherHasVlan.createDecision());
    // The value goes in as it is, slash and dot included, so the sentence shows the full
    // subinterface name.
    decision->addReplacement("[[PORT_NAME]]", "FastEthernet0/0.10");
    EXPECT_EQ(decision->getText().toStdString(),
        std::string("The subinterface FastEthernet0/0.10 accepts frames from this VLAN."));
}
