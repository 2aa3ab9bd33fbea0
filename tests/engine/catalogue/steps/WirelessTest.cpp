/*
 * Holds the wireless steps and check items of the catalogue against literal tables, so that a
 * changed key, sentence or label fails a test. Each test takes its input from steps(),
 * checkItems() or the step objects themselves and keeps no state, so the tests can run in any
 * order.
 */
#include "engine/catalogue/steps/Wireless.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <gtest/gtest.h>

namespace WirelessSteps {

using namespace Catalogue::Wireless;
using namespace CatalogueTest;

TEST(WirelessSteps, FamilyAddsUp)
{
    expectShape(steps(), checkItems(), { 7, 2, { 1 }, 4 });
}

TEST(WirelessSteps, TellingStepsMatchByteForByte)
{
    // clang-format off
    expectSteps(steps(), {
        { &CAccessPointSwitcher_drop_collided, 0, "CAccessPointSwitcher_drop_collided",
          "The access point drops the collided frame.", kIn, 1 },
        { &CAccessPointSwitcher_forward_to_wireless, 2, "CAccessPointSwitcher_forward_to_wireless",
          "The access point forwards the frame to the wireless port.", kOut, 1 },
        { &CCsmaCaProcess_buffer_frame, 3, "CCsmaCaProcess_buffer_frame",
          "The port is sending another frame at this time. The device buffers the frame to be sent later.", kOut, 1 },
        { &CCsmaCaProcess_port_down_in, 5, "CCsmaCaProcess_port_down",
          "The port's line protocol is not up. The device drops the frame.", kIn, 1 },
        { &CCsmaCaProcess_port_down_out, 6, "CCsmaCaProcess_port_down",
          "The port's line protocol is not up. The device drops the frame.", kOut, 1 },
    });
    // clang-format on
}

TEST(WirelessSteps, CheckItemsKeepTheirKeysAndLabels)
{
    // Only the last row has two different strings, "Wep Key" and "WEP Key", so neither may be
    // replaced by the other.
    expectItems(checkItems(),
        {
            { &kWirelessItem, 0, "Wireless", "Wireless" },
            { &kSsidItem, 1, "SSID", "SSID" },
            { &kSecurityModeItem, 2, "Security Mode", "Security Mode" },
            { &kWepKeyItem, 3, "Wep Key", "WEP Key" },
        });
}

TEST(WirelessSteps, PortDownStepsShareTheirSentence)
{
    // Both steps carry the same key and sentence, but they must stay two objects because one is
    // listed as kIn and the other as kOut.
    EXPECT_NE(&CCsmaCaProcess_port_down_in, &CCsmaCaProcess_port_down_out);
    EXPECT_EQ(*CCsmaCaProcess_port_down_in.getText(), *CCsmaCaProcess_port_down_out.getText());
}

} // namespace WirelessSteps
