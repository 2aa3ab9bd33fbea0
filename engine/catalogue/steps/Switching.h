#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Explanation steps and check items of a switch's switching process and port security.
namespace Catalogue::Switching {

// Frames coming in on a switch port: VLAN checks, destination, MAC learning, port states.
extern const Traffic::CFlowChartNode stepMacSwitcherNoAccessVlanIn;
extern const Traffic::CFlowChartNode stepMacSwitcherDot1qOnAccess;
extern const Traffic::CFlowChartNode stepMacSwitcherEthernetOnTrunk;
extern const Traffic::CFlowChartNode stepMacSwitcherDropInvalidFrame;
extern const Traffic::CFlowChartNode stepMacSwitcherFrameMatchVlanInt;
extern const Traffic::CFlowChartNode stepMacSwitcherBroadcast;
extern const Traffic::CFlowChartNode stepMacSwitcherBroadcastToAllTrunk;
extern const Traffic::CFlowChartNode stepMacSwitcherMacAddressExists;
extern const Traffic::CFlowChartNode stepMacSwitcherAddNewMacAdd;
extern const Traffic::CFlowChartNode stepMacSwitcherDropPortBlockedIn;
extern const Traffic::CFlowChartNode stepMacSwitcherRemoveOldAddNew;
extern const Traffic::CFlowChartNode stepMacSwitcherDropInLearning;
extern const Traffic::CFlowChartNode stepMacSwitcherNotLearningMac;

// Port security of the receiving port.
extern const Traffic::CFlowChartNode stepMacSwitcherAnotherPortHasDynamic;
extern const Traffic::CFlowChartNode stepMacSwitcherAnotherPortHasStatic;
extern const Traffic::CFlowChartNode stepMacSwitcherCheckPortSecurity;
extern const Traffic::CFlowChartNode stepMacSwitcherMaxMacReached;
extern const Traffic::CFlowChartNode stepMacSwitcherNotInTable;
extern const Traffic::CFlowChartNode stepMacSwitcherPassPortSecurity;
extern const Traffic::CFlowChartNode stepMacSwitcherPortHasMac;

// Forwarding: VLAN of the outgoing frame, table look-up, outgoing ports.
extern const Traffic::CFlowChartNode stepMacSwitcherNoAccessVlanOut;
extern const Traffic::CFlowChartNode stepMacSwitcherUnicastFrameToAccessPort;
extern const Traffic::CFlowChartNode stepMacSwitcherActiveVlanInterfaceIsVlanNumber;
extern const Traffic::CFlowChartNode stepMacSwitcherFirstVlanNumberInTrunkIsVlanNumber;
extern const Traffic::CFlowChartNode stepMacSwitcherDropFrameNoActiveVlanExist;
extern const Traffic::CFlowChartNode stepMacSwitcherUseActiveVlanNumberAsOutgoingVlan;
extern const Traffic::CFlowChartNode stepMacSwitcherUnicastToProcessIn;
extern const Traffic::CFlowChartNode stepMacSwitcherUnicastToProcessOut;
extern const Traffic::CFlowChartNode stepMacSwitcherDropFrameGoingAndComingPortSame;
extern const Traffic::CFlowChartNode stepMacSwitcherUnicastToTheAccessPort;
extern const Traffic::CFlowChartNode stepMacSwitcherUnicastToTheTrunkPort;
extern const Traffic::CFlowChartNode stepMacSwitcherBroadcastToProcess;
extern const Traffic::CFlowChartNode stepMacSwitcherDropPortBlockedOut;
extern const Traffic::CFlowChartNode stepMacSwitcherUnicastToTheTrunkPortVlanNotAllowed;
extern const Traffic::CFlowChartNode stepMacSwitcherDstNotInTable;

// Check items.
// Root of a switch port's port-security subtree.
extern const Activity::CCheckItem itemPortSecurity;
// One per static or sticky address: the key is the address text, "[[MAC]]" its label's placeholder.
extern const Activity::CCheckItem itemSecureMacAddress;
extern const Activity::CCheckItem itemStaticMacs;
extern const Activity::CCheckItem itemMaxSecureMac;
extern const Activity::CCheckItem itemViolation;
extern const Activity::CCheckItem itemEnabled;
extern const Activity::CCheckItem itemStickyEnabled;
extern const Activity::CCheckItem itemStickyMacs;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Switching
