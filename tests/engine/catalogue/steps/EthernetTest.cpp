/*
 * Checks the Ethernet catalogue, whose 16 steps cover port handling on layer 1 and framing on
 * layer 2, with no check items. Because two layers are mixed, the totals are counted in a loop
 * here. Sampled rows then fix names, texts, directions and layers. Other tests separate a step
 * from its namesake in the HDLC catalogue and fill in a subinterface name.
 */
#include "engine/catalogue/steps/Ethernet.h"
#include "engine/catalogue/steps/FrameRelay.h"
#include "engine/catalogue/steps/Hdlc.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <memory>

namespace EthernetSteps {

using namespace Catalogue::Ethernet;

namespace
{

// The rows use these names, but the loop below counts a true direction as inbound, so it relies on
// kIn being true.
constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(EthernetCatalogue, HoldsThePortAndFramingSteps)
{
    EXPECT_EQ(steps().size(), 16u);
    EXPECT_TRUE(checkItems().empty());
    // Direction and layer are counted independently: 11 of 16 are inbound, leaving 5 outbound, and
    // 7 are on layer 1, leaving 9 on other layers.
    std::size_t inbound = 0, physical = 0;
    for (const auto* step : steps()) {
        inbound += step->getDirection() ? 1 : 0;
        physical += step->getLayer() == 1 ? 1 : 0;
    }
    EXPECT_EQ(inbound, 11u);
    EXPECT_EQ(physical, 7u);
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()), (std::set<std::string> { "[[PORT_NAME]]" }));
    // Ethernet, 802.1Q, Frame Relay and HDLC are one family of 37 steps.
    EXPECT_EQ(steps().size() + Catalogue::FrameRelay::steps().size() + Catalogue::Hdlc::steps().size(), 37u);
}

// "IEEE803.1Q" is written so.
TEST(EthernetCatalogue, StepsReadTheirOwnTexts)
{
    // clang-format off
    const std::vector<CatalogueTest::StepRow> rows {
        { &CCsmaCdProcess_buffer_frame, 0, "CCsmaCdProcess_buffer_frame",
            "The port is sending another frame at this time. The device buffers the frame to be sent later.", kOut, 1 },
        { &CCsmaCdProcess_port_down_in, 2, "CCsmaCdProcess_port_down",
            "The port's line protocol is not up. The device drops the frame.", kIn, 1 },
        { &CCsmaCdProcess_port_down_out, 3, "CCsmaCdProcess_port_down",
            "The port's line protocol is not up. The device drops the frame.", kOut, 1 },
        { &CCsmaCdProcess_drop_frame_from_buffer, 5, "CCsmaCdProcess_drop_frame_from_buffer",
            "The current frame in the buffer has retransmitted 16 times without success. The device drops the frame from the buffer.", kIn, 1 },
        { &CDot1QEncap_encap, 7, "CDot1QEncap_encap",
            "The device encapsulates the PDU into an IEEE803.1Q frame.", kOut, 2 },
        { &CDot1QEncap_de_encap, 8, "CDot1QEncap_de_encap",
            "The device de-encapsulates the PDU from an IEEE803.1Q frame.", kIn, 2 },
        { &CDot1QSubIntDispatcher_has_vlan, 10, "CDot1QSubIntDispatcher_has_vlan",
            "The subinterface [[PORT_NAME]] accepts frames from this VLAN.", kIn, 2 },
        { &CEthernetEncapProcess_mac_not_match, 13, "CEthernetEncapProcess_mac_not_match",
            "The frame's destination MAC address does not match the receiving port's MAC address, the broadcast address, or any multicast address. The device drops the frame.", kIn, 2 },
        { &CHdlcProcess_no_higher_process, 15, "CHdlcProcess_no_higher_process",
            "The device does not have a service that accepts this frame. It drops the frame.", kIn, 2 },
    };
    // clang-format on
    CatalogueTest::expectSteps(steps(), rows);
}

// Ethernet framing has a step of its own under an HDLC name: the two are different constants.
TEST(EthernetCatalogue, HdlcNamedStepIsItsOwn)
{
    // The rows of both catalogues also give the same text, direction and layer, so the address is
    // what separates the two. Code that uses both namespaces has to qualify the name.
    EXPECT_NE(&CHdlcProcess_no_higher_process, &Catalogue::Hdlc::CHdlcProcess_no_higher_process);
    EXPECT_EQ(
        CHdlcProcess_no_higher_process.getName(), Catalogue::Hdlc::CHdlcProcess_no_higher_process.getName());
}

TEST(EthernetCatalogue, SubInterfaceIsNamed)
{
    std::unique_ptr<Traffic::CDecision> decision(CDot1QSubIntDispatcher_has_vlan.createDecision());
    // The port name goes in as it stands, including the ".10" of the subinterface, and the rest of
    // the sentence must stay unchanged.
    decision->addReplacement("[[PORT_NAME]]", "FastEthernet0/0.10");
    EXPECT_EQ(decision->getText().toStdString(),
        std::string("The subinterface FastEthernet0/0.10 accepts frames from this VLAN."));
}

} // namespace EthernetSteps
