#include "engine/catalogue/steps/Lnq.h"
#include "engine/catalogue/steps/Repeating.h"
#include "engine/catalogue/steps/Switching.h"

#include "tests/engine/catalogue/CatalogueRows.h"

#include <memory>
#include <string>

using namespace Catalogue;

namespace {

constexpr bool kIn = Traffic::CFlowChartNode::kIn;
constexpr bool kOut = Traffic::CFlowChartNode::kOut;

} // namespace

TEST(SwitchingCatalogue, CountsOfStepsAndItems)
{
    EXPECT_EQ(Switching::steps().size(), 35u);
    EXPECT_EQ(Repeating::steps().size(), 10u);
    EXPECT_EQ(Lnq::steps().size(), 13u);
    EXPECT_EQ(Switching::steps().size() + Repeating::steps().size() + Lnq::steps().size(), 58u);

    EXPECT_EQ(Switching::checkItems().size(), 8u);
    EXPECT_TRUE(Repeating::checkItems().empty());
    EXPECT_EQ(Lnq::checkItems().size(), 2u);

    Rows::expectWellFormed(Switching::steps());
    Rows::expectWellFormed(Repeating::steps());
    Rows::expectWellFormed(Lnq::steps());
}

TEST(SwitchingCatalogue, MacSwitcherSteps)
{
    // clang-format off
    Rows::expectStepRows(Switching::steps(), {
        {&Switching::stepMacSwitcherNoAccessVlanIn, 0, "CMacSwitcher_no_access_vlan",
         "The access VLAN for this port is deleted. The device drops the frame.",
         kIn, 2},
        {&Switching::stepMacSwitcherAddNewMacAdd, 8, "CMacSwitcher_add_new_mac_add",
         "The frame source MAC address does not exist in the MAC table of [[DEVICE_TYPE]]. [[DEVICE_TYPE]] adds a new MAC entry to its table.",
         kIn, 2},
        {&Switching::stepMacSwitcherDropPortBlockedIn, 9, "CMacSwitcher_drop_port_blocked",
         "[[PORT_NAME]] is blocked by STP. The device drops the frame.",
         kIn, 2},
        {&Switching::stepMacSwitcherAnotherPortHasDynamic, 13, "CMacSwitcher_another_port_has_dynamic",
         "Another port has a dynamic MAC entry for this MAC address on the same VLAN. The device removes the dynamic entry.",
         kIn, 2},
        {&Switching::stepMacSwitcherNoAccessVlanOut, 20, "CMacSwitcher_no_access_vlan",
         "The access VLAN for this port is deleted. The device drops the frame.",
         kOut, 2},
        {&Switching::stepMacSwitcherUnicastToProcessIn, 26, "CMacSwitcher_unicast_to_process_in",
         "This is a unicast frame. [[DEVICE_TYPE]] looks up its MAC table for the destination MAC address.",
         kIn, 2},
        {&Switching::stepMacSwitcherUnicastToProcessOut, 27, "CMacSwitcher_unicast_to_process_out",
         "This is a unicast frame. [[DEVICE_TYPE]] looks up its MAC table for the destination MAC address.",
         kOut, 2},
        {&Switching::stepMacSwitcherDropPortBlockedOut, 32, "CMacSwitcher_drop_port_blocked",
         "[[PORT_NAME]] is blocked by STP. The device drops the frame.",
         kOut, 2},
        {&Switching::stepMacSwitcherDstNotInTable, 34, "CMacSwitcher_dst_not_in_table",
         "The frame destination MAC address is not in the MAC table. The [[DEVICE_TYPE]] floods the frame to all ports in the same VLAN except the receiving port.",
         kOut, 2},
    });
    // clang-format on
}

TEST(SwitchingCatalogue, CloudAndRepeaterSteps)
{
    // clang-format off
    Rows::expectStepRows(Repeating::steps(), {
        {&Repeating::stepCloudSwitcherLookupDlci, 0, "CCloudSwitcher_lookup_dlci",
         "The cloud looks up the DLCI number on the frame for the connected sublink.",
         kIn, 2},
        {&Repeating::stepCloudSwitcherOtherlinkSetFindPortOut, 3, "CCloudSwitcher_otherlink_set_find_port",
         "The cloud sends the frame out to the phone port connected to the receiving port.",
         kOut, 1},
        {&Repeating::stepCloudSwitcherOtherlinkSetFindPortIn, 4, "CCloudSwitcher_otherlink_set_find_port",
         "The frame is not a Frame Relay frame. The device drops the frame.",
         kIn, 2},
        {&Repeating::stepCloudSwitcherNoConnection, 5, "CCloudSwitcher_no_connection",
         "The cloud does not have a connection to an outgoing port. It drops the frame.",
         kIn, 1},
        {&Repeating::stepRepeaterProcessNoLoopForwardPacket, 6, "CRepeaterProcess_no_loop_forward_packet",
         "The [[DEVICE_TYPE]] forwards the frame to all ports except [[PORT_NAME]].",
         kOut, 1},
        {&Repeating::stepRepeaterProcessDropPacket, 9, "CRepeaterProcess_drop_packet",
         "[[DEVICE_TYPE]] can not send the packet to [[PORT_NAME]]. It drops the frame.",
         kOut, 1},
    });
    // clang-format on
}

TEST(SwitchingCatalogue, LnqSteps)
{
    // clang-format off
    Rows::expectStepRows(Lnq::steps(), {
        {&Lnq::stepLnqProcessLnqFrame, 0, "CLnqProcess_lnq_frame",
         "The frame is a LNQ frame. The LNQ process processes it.",
         kIn, 2},
        {&Lnq::stepLnqProcessLnqTypePlatform, 6, "CLnqProcess_lnq_type_platform",
         "The LNQ process received a neighbor platform.",
         kIn, 2},
        {&Lnq::stepLnqProcessLnqTypePlatformAddress, 8, "CLnqProcess_lnq_type_platform",
         "The LNQ process received an address TLV.",
         kIn, 2},
        {&Lnq::stepLnqProcessLnqTypeVoipVlan, 9, "CLnqProcess_lnq_type_voip_vlan",
         "The LNQ process received an VoIP VLAN.",
         kIn, 2},
        {&Lnq::stepLnqProcessLnqTypePlatformNeighborKnown, 10, "CLnqProcess_lnq_type_platform",
         "The neighbor is already in table. The LNQ process resets the hold timer.",
         kIn, 2},
        {&Lnq::stepLnqProcessLnqTypePlatformNeighborAdded, 11, "CLnqProcess_lnq_type_platform",
         "The LNQ process adds the neighbor and starts the hold timer.",
         kIn, 2},
        {&Lnq::stepLnqProcessLnqTypePlatformSend, 12, "CLnqProcess_lnq_type_platform",
         "The LNQ process constructs a LNQ frame and sends it out.",
         kOut, 2},
    });
    // clang-format on
}

TEST(SwitchingCatalogue, RepeatedNamesAreStepsOfTheirOwn)
{
    EXPECT_EQ(Rows::countNamed(Switching::steps(), "CMacSwitcher_no_access_vlan"), 2u);
    EXPECT_EQ(Rows::countNamed(Switching::steps(), "CMacSwitcher_drop_port_blocked"), 2u);
    EXPECT_EQ(Rows::countNamed(Repeating::steps(), "CCloudSwitcher_otherlink_set_find_port"), 2u);
    EXPECT_EQ(Rows::countNamed(Lnq::steps(), "CLnqProcess_lnq_type_platform"), 5u);

    // A frame dropped on arrival and one not sent out show in different columns.
    EXPECT_NE(Switching::stepMacSwitcherDropPortBlockedIn.getDirection(),
        Switching::stepMacSwitcherDropPortBlockedOut.getDirection());
}

TEST(SwitchingCatalogue, PlaceholdersAreFilledPerStepRecord)
{
    std::unique_ptr<Traffic::CDecision> forward(
        Repeating::stepRepeaterProcessNoLoopForwardPacket.createDecision());
    forward->addReplacement("[[DEVICE_TYPE]]", "Hub").addReplacement("[[PORT_NAME]]", "Port 2");
    EXPECT_EQ(forward->getText().toStdString(),
        std::string("The Hub forwards the frame to all ports except Port 2."));

    std::unique_ptr<Traffic::CDecision> learn(Switching::stepMacSwitcherAddNewMacAdd.createDecision());
    learn->addReplacement("[[DEVICE_TYPE]]", "Switch");
    EXPECT_EQ(learn->getText().toStdString(),
        std::string("The frame source MAC address does not exist in the MAC table of "
                    "Switch. Switch adds a new MAC entry to its table."));
}

TEST(SwitchingCatalogue, PortSecurityAndLnqItems)
{
    // Keys differ from labels ("MAC" against "Static MACs"); the address item has only a label.
    Rows::expectItemRows(Switching::checkItems(),
        {
            { &Switching::itemPortSecurity, 0, "Port Security", "Port Security" },
            { &Switching::itemSecureMacAddress, 1, nullptr, "[[MAC]]" },
            { &Switching::itemStaticMacs, 2, "MAC", "Static MACs" },
            { &Switching::itemMaxSecureMac, 3, "Max Secure Mac", "Maximum Static MACs" },
            { &Switching::itemViolation, 4, "Violation", "Port Security Violation" },
            { &Switching::itemEnabled, 5, "Enabled", "Enabled" },
            { &Switching::itemStickyEnabled, 6, "Sticky Enabled", "Sticky Enabled" },
            { &Switching::itemStickyMacs, 7, "Sticky MAC", "Sticky MACs" },
        });
    Rows::expectItemRows(Lnq::checkItems(),
        {
            { &Lnq::itemLnq, 0, "LNQ", "LNQ" },
            { &Lnq::itemLnqEnabled, 1, "LNQ Enabled", "LNQ Enabled" },
        });
}
