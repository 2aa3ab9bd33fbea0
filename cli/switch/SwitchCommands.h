#pragma once

#include "cli/engine/Command.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Device {
class CSwitch;
}
namespace Switching {
class CVlanManager;
}
namespace Vtp {
class CVtpProcess;
}

// The switch's own command handlers: VLANs, VTP, the VLAN and switch-port interface modes and their show
// output. Each finds the line's switch afresh; on another device it does nothing.
namespace CommandSet {

// Whether the command is the "no" form.
inline bool isNoForm(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}
// A word of decimal digits as a number; none for anything else.
std::optional<std::uint32_t> numberWord(const std::string& word);

Switching::CVlanManager* lineVlanManager(CLine& line);
Vtp::CVtpProcess* lineVtp(CLine& line);

// VLANs: "vlan database" and its mode, global "[no] vlan <n>", "[no] name" of the VLAN mode.
void vlanDatabaseCallBack(const CWords& words, CLine& line);
void vlanDatabaseExitCallBack(const CWords& words, CLine& line);
void globalVlanCallBack(const CWords& words, CLine& line);
void vlanModeNameCallBack(const CWords& words, CLine& line);
void vlanDatabaseVlanCallBack(const CWords& words, CLine& line);
void vlanNameCallBack(const CWords& words, CLine& line);
void noVlanNameCallBack(const CWords& words, CLine& line);

// VTP settings and views.
void vtpDomainCallBack(const CWords& words, CLine& line);
void vtpModeCallBack(const CWords& words, CLine& line);
void vlanDatabaseVtpModeCallBack(const CWords& words, CLine& line);
void vtpPasswordCallBack(const CWords& words, CLine& line);
void vtpVersionCallBack(const CWords& words, CLine& line);
void vtpV2ModeCallBack(const CWords& words, CLine& line);
void clearVtpCountersCallBack(const CWords& words, CLine& line);
void showVtpPasswordCallBack(const CWords& words, CLine& line);
void showVtpCountersCallBack(const CWords& words, CLine& line);
void showVtpStatusCallBack(const CWords& words, CLine& line);

// "show vlan" and its brief, id and name forms.
void showVlanCallBack(const CWords& words, CLine& line);
void showVlanBriefCallBack(const CWords& words, CLine& line);
void showVlanIdCallBack(const CWords& words, CLine& line);
void showVlanNameCallBack(const CWords& words, CLine& line);

// Entering the port and VLAN interface modes; "no interface Vlan <n>"; the VLAN interface's shutdown.
void switchInterfaceCallBack(const CWords& words, CLine& line);
void interfaceVlanCallBack(const CWords& words, CLine& line);
void noInterfaceVlanCallBack(const CWords& words, CLine& line);
void intVShutdownCallBack(const CWords& words, CLine& line);
void intVNoShutdownCallBack(const CWords& words, CLine& line);

// The switchport family and "[no] lnq enable" of the Ethernet port modes.
void switchportModeAccessCallBack(const CWords& words, CLine& line);
void switchportModeTrunkCallBack(const CWords& words, CLine& line);
void switchportModeDynamicAutoCallBack(const CWords& words, CLine& line);
void switchportModeDynamicDesirableCallBack(const CWords& words, CLine& line);
void noSwitchportModeCallBack(const CWords& words, CLine& line);
void switchportNonegotiateCallBack(const CWords& words, CLine& line);
void switchportAccessVlanCallBack(const CWords& words, CLine& line);
void noSwitchportAccessVlanCallBack(const CWords& words, CLine& line);
void switchportTrunkAllowedVlanCallBack(const CWords& words, CLine& line);
void switchportTrunkAllowedVlanAddCallBack(const CWords& words, CLine& line);
void switchportTrunkAllowedVlanAllCallBack(const CWords& words, CLine& line);
void switchportTrunkAllowedVlanExceptCallBack(const CWords& words, CLine& line);
void switchportTrunkAllowedVlanNoneCallBack(const CWords& words, CLine& line);
void switchportTrunkAllowedVlanRemoveCallBack(const CWords& words, CLine& line);
void switchportNativeVlanCallBack(const CWords& words, CLine& line);
void switchportVoiceVlanCallBack(const CWords& words, CLine& line);
void noSwitchportVoiceVlanCallBack(const CWords& words, CLine& line);
void switchLnqEnableCallBack(const CWords& words, CLine& line);
void switchNoLnqEnableCallBack(const CWords& words, CLine& line);

// "show boot".
void showBootCallBack(const CWords& words, CLine& line);

} // namespace CommandSet

namespace CommandSet {

// VTP debugging, the default gateway and neighbour discovery.
void debugSwVlanPacketsCallBack(const CWords& words, CLine& line);
void debugSwVlanVtpEventsCallBack(const CWords& words, CLine& line);
void noDebugAllCallBack(const CWords& words, CLine& line);
void ipDefaultGatewayCallBack(const CWords& words, CLine& line);
void noIpDefaultGatewayCallBack(const CWords& words, CLine& line);
// "boot system WORD" replaces the boot list with the ";"-separated names; "no boot system" empties it.
void bootSystemCallBack(const CWords& words, CLine& line);
void switchLnqRunCallBack(const CWords& words, CLine& line);
void switchNoLnqRunCallBack(const CWords& words, CLine& line);

// Spanning-tree priorities and views.
void showSpanningTreeCallBack(const CWords& words, CLine& line);
void showSpanningTreeVlanCallBack(const CWords& words, CLine& line);
void spanningTreeVlanPriorityCallBack(const CWords& words, CLine& line);
void noSpanningTreeVlanPriorityCallBack(const CWords& words, CLine& line);

// Static MAC entries, clearing the learnt ones and the table views.
void macAddressTableStaticVlanInterfaceCallBack(const CWords& words, CLine& line);
void clearMacAddressTableDynamicCallBack(const CWords& words, CLine& line);
void showMacAddressTableCallBack(const CWords& words, CLine& line);
void showMacAddressTableStaticCallBack(const CWords& words, CLine& line);

} // namespace CommandSet

namespace CommandSet {

// Port security of the Ethernet port modes and its view.
void switchportPortSecurityCallBack(const CWords& words, CLine& line);
void noSwitchportPortSecurityCallBack(const CWords& words, CLine& line);
void switchportPortSecurityMaximumCallBack(const CWords& words, CLine& line);
void switchportPortSecurityViolationShutdownCallBack(const CWords& words, CLine& line);
void switchportPortSecurityMacAddressCallBack(const CWords& words, CLine& line);
void switchportPortSecurityMacAddressStickyCallBack(const CWords& words, CLine& line);
void switchportPortSecurityMacAddressStickyMacCallBack(const CWords& words, CLine& line);
void showPortSecurityCallBack(const CWords& words, CLine& line);
void showPortSecurityInterfaceCallBack(const CWords& words, CLine& line);
void showPortSecurityInterfaceAddressCallBack(const CWords& words, CLine& line);

} // namespace CommandSet

namespace CommandSet {

// The views of the switch ports and the VLAN interfaces.
void showDtpCallBack(const CWords& words, CLine& line);
void switchShowInterfacesEthernetCallBack(const CWords& words, CLine& line);
void showInterfacesSwitchportCallBack(const CWords& words, CLine& line);
// "show interfaces <port> switchport" on a router with a switch module.
void showInterfacesInterfaceCallBack(const CWords& words, CLine& line);
void showInterfacesTrunkCallBack(const CWords& words, CLine& line);
void switchShowInterfacesCallBack(const CWords& words, CLine& line);
void showSwitchPortInterface(const CWords& words, CLine& line);
void showVlanInterface(const CWords& words, CLine& line);
void showSwitchIpInterface(const CWords& words, CLine& line);
void showIpInterfaceVlanCallBack(const CWords& words, CLine& line);
void switchShowIpInterfaceBriefCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
