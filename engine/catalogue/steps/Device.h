#pragma once

#include "engine/catalogue/CheckItem.h"
#include "engine/catalogue/FlowChartNode.h"

#include <vector>

// Check items of the device classes, and the name a device is read back with when its saved name is empty.
namespace Catalogue::Device {

// What a device read with an empty name element is called until the network reader renames it.
inline constexpr char kNoNameMarker[] = "_-_-_no_name_-_-_";

// Devices with an operating system. "Banner motd" keeps its lower case: saved check trees hold it.
// VTY Lines is the parent of the virtual lines' subtrees; the console line's and a PC line's roots are
// found by the line keys of TerminalLine.h.
extern const Activity::CCheckItem itemStartupConfig;
extern const Activity::CCheckItem itemHostName;
extern const Activity::CCheckItem itemVtyLines;
extern const Activity::CCheckItem itemConfigRegister;
extern const Activity::CCheckItem itemBannerMotd;
extern const Activity::CCheckItem itemEnablePassword;
extern const Activity::CCheckItem itemServicePasswordEncryption;
extern const Activity::CCheckItem itemClockTimezone;
extern const Activity::CCheckItem itemBootSystem;
extern const Activity::CCheckItem itemStaticMac;
extern const Activity::CCheckItem itemFlashFiles;

// Clouds.
extern const Activity::CCheckItem itemFrameRelayConnections;
extern const Activity::CCheckItem itemDslConnections;
extern const Activity::CCheckItem itemCableConnections;

// Every device; Ports is the parent of the ports' subtrees.
extern const Activity::CCheckItem itemPower;
extern const Activity::CCheckItem itemPorts;

// Hubs: only recognised when comparing with an answer, never built; no label.
extern const Activity::CCheckItem itemSpeed;

// PCs. The RS232 key finds the subtree the PC's terminal line builds, so it has no label of its own.
// The DNS server node is built and compared but not applied.
extern const Activity::CCheckItem itemRs232;
extern const Activity::CCheckItem itemDefaultGatewayPc;
extern const Activity::CCheckItem itemDnsServer;

// Routers.
extern const Activity::CCheckItem itemUserNames;

// Switches.
extern const Activity::CCheckItem itemVlans;
extern const Activity::CCheckItem itemVlanName;
extern const Activity::CCheckItem itemDefaultGatewaySwitch;

// Devices with terminal lines.
extern const Activity::CCheckItem itemEnableSecret;

// Wireless routers. The security mode is only recognised when applying settings, so it has no label;
// default gateway and DNS server are built and compared but not applied.
extern const Activity::CCheckItem itemRemoteManagement;
extern const Activity::CCheckItem itemPassword;
extern const Activity::CCheckItem itemNatEntry;
extern const Activity::CCheckItem itemWirelessSecurityMode;
extern const Activity::CCheckItem itemInternetConnection;
extern const Activity::CCheckItem itemDefaultGatewayWirelessRouter;
extern const Activity::CCheckItem itemDnsServerIp;

// In construction order.
const std::vector<const Traffic::CFlowChartNode*>& steps();
const std::vector<const Activity::CCheckItem*>& checkItems();

} // namespace Catalogue::Device
