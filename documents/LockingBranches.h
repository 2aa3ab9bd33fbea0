#pragma once

#include "engine/devices/Device.h"

#include <cstring>

// The items of an activity's locking tree that are built per device, per port and per scenario of its initial
// network: their text, their identifier and the fixed item whose tick a newly built item takes. The wizard's
// tree and the saved tree of an opened activity build the same branches from these.
namespace Locking {

struct CBranchItem {
    const char* text;
    const char* id;
    const char* master;
};

inline constexpr CBranchItem kDeviceItems[] = { { "Add/Change Interfaces", "Change Interface", "Change Interface" },
    { "Remove", "Device_Remove", "Remove Devices" }, { "Toggle Power", "Device_Toggle", "Toggle Power" },
    { "Configure", "Device_Config", "Configure Devices" }, { "Move", "Device Move", "Move Devices" },
    { "Use CLI Tab", "Device Use CLI Tab", "Use CLI Tab" },
    { "Use Desktop Tab", "Device Use Desktop Tab", "Use Desktop Tab" },
    { "Use Config Tab", "Device Use Config Tab", "Use Config Tab" },
    { "Device Tooltip", "Device Tooltip", "Global Tooltip" } };

inline constexpr CBranchItem kPortItems[] = { { "Remove", "Port_Remove", "Remove Interface" },
    { "Connect", "Port_Connect", "Connect Links" }, { "Disconnect", "Port_Disconnect", "Disconnect Links" } };

inline constexpr CBranchItem kScenarioItems[] = { { "Remove Scenario", "Remove Scenario", "Remove Scenarios" },
    { "Rename Scenario", "Rename Scenario", "Rename Scenarios" },
    { "Create Simple PDU", "Create Simple Packet", "Create Simple Packets" },
    { "Create Custom PDU", "Create Complex Packet", "Create Complex Packets" },
    { "Remove PDU", "Remove Packet", "Remove Packets" } };

// "PDU Info" of a scenario and its children.
inline constexpr CBranchItem kPduInfoItem = { "PDU Info", "PDU Info", "All PDU Info" };
inline constexpr CBranchItem kPduInfoItems[] = { { "Open PDU Info", "Open PDU Info", "Open All PDU Info" },
    { "View OSI Model Detail", "Open OSI PDU Info", "Open All OSI PDU Info" },
    { "View Inbound Detail", "Open InBound PDU Info", "Open All InBound PDU Info" },
    { "View Outbound Detail", "Open OutBound PDU Info", "Open All OutBound PDU Info" } };

// A device's branch has the CLI tab item only on routers and switches, the desktop item only on PCs.
inline bool deviceHasItem(int deviceType, const CBranchItem& item)
{
    if (std::strcmp(item.id, "Device Use CLI Tab") == 0)
        return deviceType == Device::eRouter || deviceType == Device::eSwitch;
    if (std::strcmp(item.id, "Device Use Desktop Tab") == 0)
        return deviceType == Device::ePc;
    return true;
}

} // namespace Locking
