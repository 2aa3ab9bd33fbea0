/*
 * Defines the check items for the settings of cloud, host, router and switch ports, together with
 * the few steps that explain a frame passing a port or a subinterface. Items and steps are mixed
 * in the order of construction; steps() and checkItems() separate them by type, each keeping that
 * relative order. Several items share both key and label but are separate objects, so code should
 * refer to the constant it means and not search the lists by key.
 */
#include "engine/catalogue/steps/Port.h"

namespace Catalogue::Port {

const Activity::CCheckItem itemPhoneNumber("Phone Number", "Phone Number");
// Has the same key and label as itemFrameRelayRouter below. The two are distinct objects, one for
// the cloud's serial port and one for router ports, and a search by key would find this one first.
const Activity::CCheckItem itemFrameRelayCloudSerial("Frame Relay", "Frame Relay");
const Activity::CCheckItem itemLmiTypeCloudSerial("LMI Type", "LMI Type");
const Activity::CCheckItem itemSublinks("Sublinks", "Sublinks");
// Key and label differ in the blank after the slash and in the capital P of "MultiPoint".
// Comparing a stored key with the label would therefore fail.
const Activity::CCheckItem itemSubInterfaceType(
    "Type (Point-to-Point/ MultiPoint)", "Type (Point-to-Point/Multipoint)");
const Activity::CCheckItem itemDlci("DLCI", "DLCI");
// Made once per DLCI beneath itemDlci: DLCI 102 gets the key "102" and the label "DLCI 102".
const Activity::CCheckItem itemDlciNumber(nullptr, "DLCI [[NUM]]");
const Activity::CCheckItem itemIpAddress("IP Address", "IP Address");
const Activity::CCheckItem itemSubnetMask("Subnet Mask", "Subnet Mask");
const Activity::CCheckItem itemPower("Power", "Power");
// The key names the auto-negotiation setting while the label says only "Bandwidth"; the duplex
// item is built the same way. itemBandwidthInfo is a different item with its own key.
const Activity::CCheckItem itemBandwidthAutoNegotiate("Bandwidth Auto Negotiate", "Bandwidth");
const Activity::CCheckItem itemDuplexAutoNegotiate("Duplex Auto Negotiate", "Duplex");
const Activity::CCheckItem itemMacAddress("MAC Address", "MAC Address");
const Activity::CCheckItem itemClockRate("Clock Rate", "Clock Rate");
// The key ends in a blank because the peer's name is appended directly. For a peer called R1 the
// key is "Link to R1", and the label, with its placeholder filled, reads the same. Without the
// blank the key would be "Link toR1".
const Activity::CCheckItem itemLinkTo("Link to ", "Link to [[DEVICE_NAME]]");
const Activity::CCheckItem itemWirelessLinks("Wireless Links", "Wireless Links");
const Activity::CCheckItem itemWirelessLinkTo("Wireless Link to ", "Wireless Link to [[DEVICE_NAME]]");
const Activity::CCheckItem itemType("Type", "Type");
// This label takes [[PORT_NAME]], not the [[DEVICE_NAME]] of the two link items, so code that
// fills in only the device name would leave the placeholder visible.
const Activity::CCheckItem itemConnectsTo("Connects to ", "Connects to [[PORT_NAME]]");
const Activity::CCheckItem itemDescription("Description", "Description");
const Traffic::CFlowChartNode CPort_send(
    "CPort_send", "[[PORT_NAME]] sends out the frame.", Traffic::CFlowChartNode::kOut, 1);
const Traffic::CFlowChartNode CPort_receive(
    "CPort_receive", "[[PORT_NAME]] receives the frame.", Traffic::CFlowChartNode::kIn, 1);
// Marked kIn like the receive step, since a collision is recorded for a frame that has arrived.
const Traffic::CFlowChartNode CPort_collideFrame("CPort_collideFrame",
    "This frame collided with another frame at the device.", Traffic::CFlowChartNode::kIn, 1);
const Activity::CCheckItem itemRipSplitHorizon("RIP Split Horizon", "RIP Split Horizon");
// The key also says "Port", which the label omits, so the two differ in more than spelling.
const Activity::CCheckItem itemOspfAuthentication("OSPF Port Autthentication", "OSPF Authentication");
const Activity::CCheckItem itemOspfAuthenticationKey("OSPF Authentication Key", "OSPF Authentication Key");
const Activity::CCheckItem itemOspfCost("OSPF Cost", "OSPF Cost");
// The labels of the dead and hello intervals have a hyphen, their keys do not. The EIGRP hello
// interval further down has no hyphen in either string.
const Activity::CCheckItem itemOspfDeadInterval("OSPF Dead Interval", "OSPF Dead-Interval");
const Activity::CCheckItem itemOspfHelloInterval("OSPF Hello Interval", "OSPF Hello-Interval");
const Activity::CCheckItem itemOspfMessageDigestKey("OSPF Message Digest Key", "OSPF Message Digest Key");
// One node per message-digest key: key number 5 gives the key "5" and the label "Key ID 5".
const Activity::CCheckItem itemKeyId(nullptr, "Key ID [[ID]]");
const Activity::CCheckItem itemOspfPriority("OSPF Priority", "OSPF Priority");
const Activity::CCheckItem itemAccessGroupIn("Access-group In", "Access-group In");
const Activity::CCheckItem itemAccessGroupOut("Access-group Out", "Access-group Out");
const Activity::CCheckItem itemLnqEnabled("LNQ Enabled", "LNQ Enabled");
// The key is just "NAT"; "NAT Mode" is only the label.
const Activity::CCheckItem itemNat("NAT", "NAT Mode");
const Activity::CCheckItem itemBandwidthInfo("Bandwidth Info", "Bandwidth Info");
const Activity::CCheckItem itemDelay("Delay", "Delay");
const Activity::CCheckItem itemEigrpHelloInterval("EIGRP Hello Interval", "EIGRP Hello Interval");
// Autonomous system 100 gets the key "100" and the label "Autonomous System 100". The placeholder
// here is [[AS]], whereas the DLCI item uses [[NUM]] and the message-digest item [[ID]].
const Activity::CCheckItem itemAutonomousSystem(nullptr, "Autonomous System [[AS]]");
const Activity::CCheckItem itemEigrpSummaryAddresses("EIGRP Summary Addresses", "EIGRP Summary Addresses");
const Activity::CCheckItem itemEncapsulation("Encapsulation", "Encapsulation");
const Activity::CCheckItem itemPpp("PPP", "PPP");
const Activity::CCheckItem itemAuthentication("Authentication", "Authentication");
const Activity::CCheckItem itemKeepalive("Keepalive", "Keepalive");
const Activity::CCheckItem itemFrameRelayRouter("Frame Relay", "Frame Relay");
const Activity::CCheckItem itemEncapsulationType("Encapsulation Type", "Encapsulation Type");
const Activity::CCheckItem itemLmiTypeRouter("LMI Type", "LMI Type");
const Activity::CCheckItem itemIpMaps("IP Maps", "IP Maps");
const Activity::CCheckItem itemDot1q("802.1Q", "802.1Q");
const Activity::CCheckItem itemVlanId("VLAN ID", "VLAN ID");
// Shares key and label with itemNativeVlanSwitch; which constant applies depends on whether the
// port belongs to a router or a switch.
const Activity::CCheckItem itemNativeVlanRouter("Native VLAN", "Native VLAN");
// The direction is fixed when a step is built, so one text for both ways needs two objects. Their
// names end in _in and _out, which keeps them distinct by name as well.
const Traffic::CFlowChartNode CSubInterface_port_down_in("CSubInterface_port_down_in",
    "The subinterface is down. The device drops the frame.", Traffic::CFlowChartNode::kIn, 2);
const Traffic::CFlowChartNode CSubInterface_port_down_out("CSubInterface_port_down_out",
    "The subinterface is down. The device drops the frame.", Traffic::CFlowChartNode::kOut, 2);
const Activity::CCheckItem itemPortMode("Port Mode", "Port Mode");
const Activity::CCheckItem itemAccessVlan("Access VLAN", "Access VLAN");
const Activity::CCheckItem itemTrunkVlans("Trunk VLANs", "Trunk VLANs");
const Activity::CCheckItem itemNativeVlanSwitch("Native VLAN", "Native VLAN");
const Activity::CCheckItem itemNonegotiate("Nonegotiate", "Nonegotiate");
const Activity::CCheckItem itemDynamicMode("Dynamic Mode", "Dynamic Mode");
// The key and the label differ only in the case of "VLAN", so a case-sensitive comparison between
// them fails.
const Activity::CCheckItem itemVoiceVlan("Voice Vlan", "Voice VLAN");

const std::vector<const Traffic::CFlowChartNode*>& steps()
{
    // The subinterface steps follow the port steps directly here, although many check items are
    // constructed between them.
    static const std::vector<const Traffic::CFlowChartNode*> list {
        &CPort_send,
        &CPort_receive,
        &CPort_collideFrame,
        &CSubInterface_port_down_in,
        &CSubInterface_port_down_out,
    };
    return list;
}

const std::vector<const Activity::CCheckItem*>& checkItems()
{
    // Takes in the items of all port kinds, so equal keys such as "LMI Type" and "Native VLAN"
    // occur twice. A map built from this list by key would lose one of each pair, and the null
    // keys of the numbered items need care as well.
    static const std::vector<const Activity::CCheckItem*> list {
        &itemPhoneNumber,
        &itemFrameRelayCloudSerial,
        &itemLmiTypeCloudSerial,
        &itemSublinks,
        &itemSubInterfaceType,
        &itemDlci,
        &itemDlciNumber,
        &itemIpAddress,
        &itemSubnetMask,
        &itemPower,
        &itemBandwidthAutoNegotiate,
        &itemDuplexAutoNegotiate,
        &itemMacAddress,
        &itemClockRate,
        &itemLinkTo,
        &itemWirelessLinks,
        &itemWirelessLinkTo,
        &itemType,
        &itemConnectsTo,
        &itemDescription,
        &itemRipSplitHorizon,
        &itemOspfAuthentication,
        &itemOspfAuthenticationKey,
        &itemOspfCost,
        &itemOspfDeadInterval,
        &itemOspfHelloInterval,
        &itemOspfMessageDigestKey,
        &itemKeyId,
        &itemOspfPriority,
        &itemAccessGroupIn,
        &itemAccessGroupOut,
        &itemLnqEnabled,
        &itemNat,
        &itemBandwidthInfo,
        &itemDelay,
        &itemEigrpHelloInterval,
        &itemAutonomousSystem,
        &itemEigrpSummaryAddresses,
        &itemEncapsulation,
        &itemPpp,
        &itemAuthentication,
        &itemKeepalive,
        &itemFrameRelayRouter,
        &itemEncapsulationType,
        &itemLmiTypeRouter,
        &itemIpMaps,
        &itemDot1q,
        &itemVlanId,
        &itemNativeVlanRouter,
        &itemPortMode,
        &itemAccessVlan,
        &itemTrunkVlans,
        &itemNativeVlanSwitch,
        &itemNonegotiate,
        &itemDynamicMode,
        &itemVoiceVlan,
    };
    return list;
}

} // namespace Catalogue::Port
