/*
 * Defines the explanation steps for access points and for sending on the wireless medium, and the
 * check items of the wireless settings. Callers name a constant directly or take the whole family
 * from steps() and checkItems(), which point at these same objects.
 */
#include "engine/catalogue/steps/Wireless.h"

namespace Catalogue::Wireless {

using Traffic::CFlowChartNode;
// Short names for the two directions, private to this source file because a constexpr at namespace
// scope has internal linkage.
constexpr bool kIn = CFlowChartNode::kIn;
constexpr bool kOut = CFlowChartNode::kOut;

// Built in this order during static initialisation.
// clang-format off
const CFlowChartNode CAccessPointSwitcher_drop_collided("CAccessPointSwitcher_drop_collided",
    "The access point drops the collided frame.", kIn, 1);
const CFlowChartNode CAccessPointSwitcher_forward_to_all("CAccessPointSwitcher_forward_to_all",
    "The access point forwards the frame to all ports.", kOut, 1);
const CFlowChartNode CAccessPointSwitcher_forward_to_wireless("CAccessPointSwitcher_forward_to_wireless",
    "The access point forwards the frame to the wireless port.", kOut, 1);
// Pairs with CCsmaCaProcess_send_frame: a frame explained by this step is waiting in the buffer,
// and the other step explains its later departure.
const CFlowChartNode CCsmaCaProcess_buffer_frame("CCsmaCaProcess_buffer_frame",
    "The port is sending another frame at this time. The device buffers the frame to be sent later.", kOut, 1);
const CFlowChartNode CCsmaCaProcess_send_frame("CCsmaCaProcess_send_frame",
    "The device takes out this frame from the buffer and sends it.", kOut, 1);
// One name and one sentence, one step for each direction.
const CFlowChartNode CCsmaCaProcess_port_down_in("CCsmaCaProcess_port_down",
    "The port's line protocol is not up. The device drops the frame.", kIn, 1);
const CFlowChartNode CCsmaCaProcess_port_down_out("CCsmaCaProcess_port_down",
    "The port's line protocol is not up. The device drops the frame.", kOut, 1);
// The key "Wep Key" is shown as "WEP Key"; saved check trees hold the key.
const Activity::CCheckItem kWirelessItem("Wireless", "Wireless");
const Activity::CCheckItem kSsidItem("SSID", "SSID");
const Activity::CCheckItem kSecurityModeItem("Security Mode", "Security Mode");
const Activity::CCheckItem kWepKeyItem("Wep Key", "WEP Key");
// clang-format on

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // Both port-down steps are entered, since each is an object of its own despite the equal name
    // and text. Leaving one out would lose a direction.
    static const std::vector<const Traffic::CFlowChartNode*> all {
        &CAccessPointSwitcher_drop_collided,
        &CAccessPointSwitcher_forward_to_all,
        &CAccessPointSwitcher_forward_to_wireless,
        &CCsmaCaProcess_buffer_frame,
        &CCsmaCaProcess_send_frame,
        &CCsmaCaProcess_port_down_in,
        &CCsmaCaProcess_port_down_out,
    };
    return all;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Kept in definition order by hand; a new item needs a line here too.
    static const std::vector<const Activity::CCheckItem*> all {
        &kWirelessItem,
        &kSsidItem,
        &kSecurityModeItem,
        &kWepKeyItem,
    };
    return all;
}

} // namespace Catalogue::Wireless
