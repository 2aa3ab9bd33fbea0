#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Check items, explanation steps and class names of the ports.
namespace Catalogue::Port {

// Cloud ports, the Frame Relay sub-interface and the host port. The sub-interface type key keeps its
// blank after the slash; DLCI is the parent of one node per DLCI, keyed by the DLCI in decimal.
extern const Activity::CCheckItem itemPhoneNumber;
extern const Activity::CCheckItem itemFrameRelayCloudSerial;
extern const Activity::CCheckItem itemLmiTypeCloudSerial;
extern const Activity::CCheckItem itemSublinks;
extern const Activity::CCheckItem itemSubInterfaceType;
extern const Activity::CCheckItem itemDlci;
extern const Activity::CCheckItem itemDlciNumber;
extern const Activity::CCheckItem itemIpAddress;
extern const Activity::CCheckItem itemSubnetMask;

// Every port. The link items' keys are the fixed beginnings, blank included: the port appends the peer's
// name to the key and puts it in for the label's placeholder.
extern const Activity::CCheckItem itemPower;
extern const Activity::CCheckItem itemBandwidthAutoNegotiate;
extern const Activity::CCheckItem itemDuplexAutoNegotiate;
extern const Activity::CCheckItem itemMacAddress;
extern const Activity::CCheckItem itemClockRate;
extern const Activity::CCheckItem itemLinkTo;
extern const Activity::CCheckItem itemWirelessLinks;
extern const Activity::CCheckItem itemWirelessLinkTo;
extern const Activity::CCheckItem itemType;
extern const Activity::CCheckItem itemConnectsTo;
extern const Activity::CCheckItem itemDescription;

// Steps of every port: a collided frame records the receive step, then the collision step.
extern const Traffic::CFlowChartNode CPort_send;
extern const Traffic::CFlowChartNode CPort_receive;
extern const Traffic::CFlowChartNode CPort_collideFrame;

// Port class names a port descriptor stores and creates its port by, compared in this order.
inline constexpr char kPortClassName[] = "CPort";
inline constexpr char kHostPortClassName[] = "CHostPort";
inline constexpr char kRouterPortClassName[] = "CRouterPort";
inline constexpr char kSwitchPortClassName[] = "CSwitchPort";
inline constexpr char kCloudPotsPortClassName[] = "CCloudPotsPort";
inline constexpr char kCloudSerialPortClassName[] = "CCloudSerialPort";

// Router ports. "OSPF Port Autthentication" stays misspelt: saved check trees hold it. Message-digest keys
// and EIGRP autonomous systems are keyed by their number in decimal.
extern const Activity::CCheckItem itemRipSplitHorizon;
extern const Activity::CCheckItem itemOspfAuthentication;
extern const Activity::CCheckItem itemOspfAuthenticationKey;
extern const Activity::CCheckItem itemOspfCost;
extern const Activity::CCheckItem itemOspfDeadInterval;
extern const Activity::CCheckItem itemOspfHelloInterval;
extern const Activity::CCheckItem itemOspfMessageDigestKey;
extern const Activity::CCheckItem itemKeyId;
extern const Activity::CCheckItem itemOspfPriority;
extern const Activity::CCheckItem itemAccessGroupIn;
extern const Activity::CCheckItem itemAccessGroupOut;
extern const Activity::CCheckItem itemLnqEnabled;
extern const Activity::CCheckItem itemNat;
extern const Activity::CCheckItem itemBandwidthInfo;
extern const Activity::CCheckItem itemDelay;
extern const Activity::CCheckItem itemEigrpHelloInterval;
extern const Activity::CCheckItem itemAutonomousSystem;
extern const Activity::CCheckItem itemEigrpSummaryAddresses;
extern const Activity::CCheckItem itemEncapsulation;
extern const Activity::CCheckItem itemPpp;
extern const Activity::CCheckItem itemAuthentication;
extern const Activity::CCheckItem itemKeepalive;
extern const Activity::CCheckItem itemFrameRelayRouter;
extern const Activity::CCheckItem itemEncapsulationType;
extern const Activity::CCheckItem itemLmiTypeRouter;
extern const Activity::CCheckItem itemIpMaps;
extern const Activity::CCheckItem itemDot1q;
extern const Activity::CCheckItem itemVlanId;
extern const Activity::CCheckItem itemNativeVlanRouter;

// Sub-interfaces that are down: one text, one step per direction.
extern const Traffic::CFlowChartNode CSubInterface_port_down_in;
extern const Traffic::CFlowChartNode CSubInterface_port_down_out;

// Switch ports. "Voice Vlan" is the key, "Voice VLAN" the label.
extern const Activity::CCheckItem itemPortMode;
extern const Activity::CCheckItem itemAccessVlan;
extern const Activity::CCheckItem itemTrunkVlans;
extern const Activity::CCheckItem itemNativeVlanSwitch;
extern const Activity::CCheckItem itemNonegotiate;
extern const Activity::CCheckItem itemDynamicMode;
extern const Activity::CCheckItem itemVoiceVlan;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Port
