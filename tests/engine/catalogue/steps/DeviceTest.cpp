/*
 * Checks the device catalogue, which holds check items and no steps. The tests call checkItems()
 * and compare it with rows that give a constant, its place in the list, its key and its label,
 * with nullptr standing for an absent label. A second group compares constants by address, because
 * several items share a key and sometimes a label, so neither is enough to identify one. A new,
 * removed or moved item means updating the rows and the total together.
 */
#include "engine/catalogue/steps/Device.h"
#include "engine/catalogue/steps/TerminalLine.h"

#include "tests/engine/catalogue/steps/StepRows.h"

#include <cstring>

namespace DeviceSteps {

using namespace Catalogue::Device;

TEST(DeviceCatalogue, HoldsItemsOnly)
{
    // The 32 is the item total and agrees with the last row's index, 31, counted from 0.
    CatalogueTest::expectShape(steps(), checkItems(), { 0, 0, {}, 32 });
}

// First and last, every key that differs from its label, and the repeated keys.
TEST(DeviceCatalogue, ItemsKeepTheirKeysAndLabels)
{
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemStartupConfig, 0, "Startup Config", "Startup Config" },
        { &itemVtyLines, 2, "VTY Lines", "VTY Lines" },
        { &itemConfigRegister, 3, "Config-Register", "Config-Register" },
        { &itemBannerMotd, 4, "Banner motd", "Banner MOTD" },
        { &itemBootSystem, 8, "Boot System", "Boot System Files" },
        { &itemFlashFiles, 10, "Flash Files", "Flash Files" },
        { &itemFrameRelayConnections, 11, "Frame Relay Connections", "Frame-Relay Connections" },
        { &itemPower, 14, "Power", "Power" },
        { &itemPorts, 15, "Ports", "Ports" },
        { &itemDefaultGatewayPc, 18, "Default Gateway", "Default Gateway" },
        { &itemDnsServer, 19, "DNS Server", "DNS Server IP" },
        { &itemVlans, 21, "VLANS", "VLANS" },
        { &itemDefaultGatewaySwitch, 23, "Default Gateway", "Default Gateway" },
        { &itemEnableSecret, 24, "Enable Secret", "Enable Secret" },
        { &itemPassword, 26, "Password", "Password" },
        { &itemNatEntry, 27, "NAT Entry", "Single Port Forwarding" },
        { &itemDefaultGatewayWirelessRouter, 30, "Default Gateway", "Default Gateway" },
        { &itemDnsServerIp, 31, "DNS Server IP", "DNS Server IP" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

// Items that are only recognised in a saved tree: a key to match, nothing to show.
TEST(DeviceCatalogue, RecognisedOnlyItemsHaveNoLabel)
{
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemSpeed, 16, "Speed", nullptr },
        { &itemRs232, 17, "RS232", nullptr },
        { &itemWirelessSecurityMode, 28, "Wireless Security Mode", nullptr },
    };
    CatalogueTest::expectItems(checkItems(), rows);
    // Walks the whole list and not just the three rows, so a further item without a label makes
    // the count 4 and fails until it gets a row here.
    std::size_t unlabelled = 0;
    for (const auto* item : checkItems())
        unlabelled += item->hasLabel() ? 0 : 1;
    EXPECT_EQ(unlabelled, rows.size());
}

// One constant per class that uses the key; the PC's RS232 key finds the subtree its line builds.
TEST(DeviceCatalogue, RepeatedKeysAreSeparateConstants)
{
    EXPECT_NE(&itemDefaultGatewayPc, &itemDefaultGatewaySwitch);
    EXPECT_NE(&itemDefaultGatewaySwitch, &itemDefaultGatewayWirelessRouter);
    // Two separate items may still share one label entry, so changing that shared label would
    // affect both the PC's and the wireless router's gateway.
    EXPECT_EQ(itemDefaultGatewayPc.labelEntry(), itemDefaultGatewayWirelessRouter.labelEntry());
    EXPECT_EQ(itemPassword.key(), Catalogue::TerminalLine::itemPassword.key());
    EXPECT_NE(&itemPassword, &Catalogue::TerminalLine::itemPassword);
    EXPECT_EQ(itemRs232.key(), Catalogue::TerminalLine::itemRs232.key());
    EXPECT_EQ(itemSpeed.key(), Catalogue::TerminalLine::itemSpeed.key());
}

TEST(DeviceCatalogue, NoNameMarker)
{
    EXPECT_STREQ(kNoNameMarker, "_-_-_no_name_-_-_");
    // The length is 5 + 7 + 5 = 17 characters, without the terminating null.
    EXPECT_EQ(std::strlen(kNoNameMarker), 17u);
}

} // namespace DeviceSteps
