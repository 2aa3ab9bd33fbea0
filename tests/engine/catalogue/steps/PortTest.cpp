/*
 * Checks the port family: its five steps, its much longer list of check items, and the class names
 * by which ports are created. The items of several port classes follow one another in one list, so
 * a key can occur more than once and the position tells the occurrences apart. Some keys are
 * complete, some are only a beginning to which a peer's name is added, and some items have no
 * fixed key.
 */
#include "engine/catalogue/steps/Port.h"

#include "tests/engine/catalogue/steps/StepRows.h"

namespace PortSteps {

using namespace Catalogue::Port;

using CatalogueTest::kIn;
using CatalogueTest::kOut;

TEST(PortCatalogue, HoldsEveryStepAndItem)
{
    // Five steps, three inbound, on layers 1 and 2, and 56 check items at positions 0 to 55. The
    // table of steps below is complete and gives the same counts.
    CatalogueTest::expectShape(steps(), checkItems(), { 5, 3, { 1, 2 }, 56 });
    EXPECT_EQ(CatalogueTest::placeholdersOf(steps()), (std::set<std::string> { "[[PORT_NAME]]" }));
}

TEST(PortCatalogue, StepsReadTheirOwnTexts)
{
    const std::vector<CatalogueTest::StepRow> rows {
        { &CPort_send, 0, "CPort_send", "[[PORT_NAME]] sends out the frame.", kOut, 1 },
        { &CPort_receive, 1, "CPort_receive", "[[PORT_NAME]] receives the frame.", kIn, 1 },
        { &CPort_collideFrame, 2, "CPort_collideFrame",
            "This frame collided with another frame at the device.", kIn, 1 },
        { &CSubInterface_port_down_in, 3, "CSubInterface_port_down_in",
            "The subinterface is down. The device drops the frame.", kIn, 2 },
        { &CSubInterface_port_down_out, 4, "CSubInterface_port_down_out",
            "The subinterface is down. The device drops the frame.", kOut, 2 },
    };
    CatalogueTest::expectSteps(steps(), rows);
    // Equal pointers: the two directions share one text entry, so a change of that sentence
    // reaches both.
    EXPECT_EQ(CSubInterface_port_down_in.getText(), CSubInterface_port_down_out.getText());
}

// First and last of each class's run, every key that differs from its label, the items keyed by a number.
TEST(PortCatalogue, ItemsKeepTheirKeysAndLabels)
{
    // Key and label are independent strings: the key at position 10 is "Bandwidth Auto Negotiate"
    // while the label is just "Bandwidth". Correcting a key to match its label fails here. The
    // rows with nullptr have a placeholder in the label, such as [[NUM]] or [[AS]].
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemPhoneNumber, 0, "Phone Number", "Phone Number" },
        { &itemSubInterfaceType, 4, "Type (Point-to-Point/ MultiPoint)", "Type (Point-to-Point/Multipoint)" },
        { &itemDlci, 5, "DLCI", "DLCI" },
        { &itemDlciNumber, 6, nullptr, "DLCI [[NUM]]" },
        { &itemSubnetMask, 8, "Subnet Mask", "Subnet Mask" },
        { &itemPower, 9, "Power", "Power" },
        { &itemBandwidthAutoNegotiate, 10, "Bandwidth Auto Negotiate", "Bandwidth" },
        { &itemDuplexAutoNegotiate, 11, "Duplex Auto Negotiate", "Duplex" },
        { &itemType, 17, "Type", "Type" },
        { &itemDescription, 19, "Description", "Description" },
        { &itemRipSplitHorizon, 20, "RIP Split Horizon", "RIP Split Horizon" },
        { &itemOspfAuthentication, 21, "OSPF Port Autthentication", "OSPF Authentication" },
        { &itemOspfDeadInterval, 24, "OSPF Dead Interval", "OSPF Dead-Interval" },
        { &itemOspfHelloInterval, 25, "OSPF Hello Interval", "OSPF Hello-Interval" },
        { &itemKeyId, 27, nullptr, "Key ID [[ID]]" },
        { &itemNat, 32, "NAT", "NAT Mode" },
        { &itemEigrpHelloInterval, 35, "EIGRP Hello Interval", "EIGRP Hello Interval" },
        { &itemAutonomousSystem, 36, nullptr, "Autonomous System [[AS]]" },
        { &itemEigrpSummaryAddresses, 37, "EIGRP Summary Addresses", "EIGRP Summary Addresses" },
        { &itemDot1q, 46, "802.1Q", "802.1Q" },
        { &itemNativeVlanRouter, 48, "Native VLAN", "Native VLAN" },
        { &itemPortMode, 49, "Port Mode", "Port Mode" },
        { &itemVoiceVlan, 55, "Voice Vlan", "Voice VLAN" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

TEST(PortCatalogue, RepeatedKeysAreOneConstantPerClass)
{
    // Position and address are all that separate the members of a pair: both Native VLAN items
    // have the same key and label, but the router's is at 48 and the switch's at 52. Replacing a
    // pair by one shared constant would break one of the two rows.
    const std::vector<CatalogueTest::ItemRow> rows {
        { &itemFrameRelayCloudSerial, 1, "Frame Relay", "Frame Relay" },
        { &itemLmiTypeCloudSerial, 2, "LMI Type", "LMI Type" },
        { &itemFrameRelayRouter, 42, "Frame Relay", "Frame Relay" },
        { &itemLmiTypeRouter, 44, "LMI Type", "LMI Type" },
        { &itemNativeVlanRouter, 48, "Native VLAN", "Native VLAN" },
        { &itemNativeVlanSwitch, 52, "Native VLAN", "Native VLAN" },
    };
    CatalogueTest::expectItems(checkItems(), rows);
}

// The key is only the fixed beginning, final blank included: key plus the peer's name must read as the
// label with its placeholder filled by that name.
TEST(PortCatalogue, LinkKeysAreTheLabelsFixedBeginning)
{
    struct Row
    {
        // Points at a catalogue constant; the row does not own it.
        const Activity::CCheckItem* item;
        std::size_t position;
        // Ends in a blank, which is needed: without it the key plus "Router1" would read "Link
        // toRouter1".
        const char* key;
        const char* label;
        // The one token in the label that the peer's name replaces: a device name for the first
        // two rows, a port name for the third.
        const char* placeholder;
    };
    const std::vector<Row> rows {
        { &itemLinkTo, 14, "Link to ", "Link to [[DEVICE_NAME]]", "[[DEVICE_NAME]]" },
        { &itemWirelessLinkTo, 16, "Wireless Link to ", "Wireless Link to [[DEVICE_NAME]]",
            "[[DEVICE_NAME]]" },
        { &itemConnectsTo, 18, "Connects to ", "Connects to [[PORT_NAME]]", "[[PORT_NAME]]" },
    };
    for (const auto& row : rows) {
        // Adds the label to the message of a failure inside the loop, which otherwise would not
        // show which row it came from.
        SCOPED_TRACE(row.label);
        CatalogueTest::expectItems(checkItems(), { { row.item, row.position, row.key, row.label } });
        // For position 14, "Link to " plus "Router1" and "Link to [[DEVICE_NAME]]" with its token
        // replaced both give "Link to Router1".
        EXPECT_EQ(row.item->key() + "Router1", row.item->label().replace(row.placeholder, "Router1"));
    }
}

// A port descriptor stores one of these and creates its port by it.
TEST(PortCatalogue, PortClassNames)
{
    // EXPECT_STREQ compares the characters, whereas EXPECT_EQ on C strings would compare
    // addresses.
    EXPECT_STREQ(kPortClassName, "CPort");
    EXPECT_STREQ(kHostPortClassName, "CHostPort");
    EXPECT_STREQ(kRouterPortClassName, "CRouterPort");
    EXPECT_STREQ(kSwitchPortClassName, "CSwitchPort");
    EXPECT_STREQ(kCloudPotsPortClassName, "CCloudPotsPort");
    EXPECT_STREQ(kCloudSerialPortClassName, "CCloudSerialPort");
}

} // namespace PortSteps
