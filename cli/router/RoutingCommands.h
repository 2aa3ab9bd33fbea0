#pragma once

#include "cli/engine/Command.h"

#include <functional>
#include <string>

class CIpAddress;

namespace Device {
class CRouter;
}
namespace Eigrp {
class CEigrpProcess;
}
namespace Ospf {
class COspfProcess;
}
namespace Port {
class CPort;
class CRouterPort;
}

namespace CommandSet {

class CCommandMode;

// Routing from the command line: the global "router rip|eigrp|ospf", "ip route" and "ip default-network"
// commands with their "no" forms, and the commands of the three routing-process modes.

// Adds the global commands to the global configuration tree, finding the shared "ip", "no" and "router" nodes
// or creating them.
void addRoutingEntryCommands(CCommandMode* global);
// The trees of "routerRip", "routerEigrp" and "routerOspf".
void addRouterRipCommands(CCommandMode* mode);
void addRouterEigrpCommands(CCommandMode* mode);
void addRouterOspfCommands(CCommandMode* mode);

// Entering and removing routing processes. The line keeps the EIGRP or OSPF process it configures by key
// ("eigrp 10", "ospf 1") and finds it again on every command.
void routerRipCallBack(const CWords& words, CLine& line);
void noRouterRipCallBack(const CWords& words, CLine& line);
void routerEigrpCallBack(const CWords& words, CLine& line);
void noRouterEigrpCallBack(const CWords& words, CLine& line);
void routerOspfCallBack(const CWords& words, CLine& line);
void noRouterOspfCallBack(const CWords& words, CLine& line);

// Static routes and default networks.
void ipRouteCallBack(const CWords& words, CLine& line);
void ipRouteInterfaceCallBack(const CWords& words, CLine& line);
void ipRouteInterfaceDistanceCallBack(const CWords& words, CLine& line);
void noIpRouteNextHopCallBack(const CWords& words, CLine& line);
void noIpRouteInterfaceCallBack(const CWords& words, CLine& line);
void noIpRouteInterfaceDistanceCallBack(const CWords& words, CLine& line);
void noIpRouteCallBack(const CWords& words, CLine& line);
void ipDefaultNetworkCallBack(const CWords& words, CLine& line);

// "routerRip".
void routerRipExitCallBack(const CWords& words, CLine& line);
void routerRipAutoSummaryCallBack(const CWords& words, CLine& line);
void routerRipDefaultInformationOriginateCallBack(const CWords& words, CLine& line);
void distanceCallBack(const CWords& words, CLine& line);
void routerRipNetworkCallBack(const CWords& words, CLine& line);
void routerRipPassiveInterfaceCallBack(const CWords& words, CLine& line);
void timersBasicCallBack(const CWords& words, CLine& line);
void versionCallBack(const CWords& words, CLine& line);

// "routerEigrp".
void routerEigrpExitCallBack(const CWords& words, CLine& line);
void routerEigrpAutoSummaryCallBack(const CWords& words, CLine& line);
void metricWeightsCallBack(const CWords& words, CLine& line);
void routerEigrpNetworkCallBack(const CWords& words, CLine& line);
void routerEigrpPassiveInterfaceCallBack(const CWords& words, CLine& line);
void varianceCallBack(const CWords& words, CLine& line);

// "routerOspf".
void routerOspfExitCallBack(const CWords& words, CLine& line);
void areaAuthenticationCallBack(const CWords& words, CLine& line);
void noAreaCallBack(const CWords& words, CLine& line);
void routerOspfDefaultInformationOriginateCallBack(const CWords& words, CLine& line);
void logAdjacencyChangesCallBack(const CWords& words, CLine& line);
void networkAreaCallBack(const CWords& words, CLine& line);
void routerOspfPassiveInterfaceCallBack(const CWords& words, CLine& line);

// Helpers the routing commands share.
namespace RoutingCli {

// The router that owns the line, or null.
Device::CRouter* routerOf(CLine& line);

// Takes the interface words (the type keyword and its numbers, a final sub-interface "0" standing for the
// interface itself) from the end of the list and gives the port name they spell: "FastEthernet", "0/", "1.",
// "0" give "FastEthernet0/1"; "Serial", "0/", "0/", "0.", "5" give "Serial0/0/0.5"; "Loopback", "0" give
// "Loopback0".
std::string takePortName(CWords& words);
// The router's port of the interface words at the end of the list (taken from it), or null.
Port::CPort* takePort(CWords& words, CLine& line);

// The help texts of one interface-name subtree: each physical type with its own, and the loopback's.
struct CInterfaceHelp
{
    const char* ethernet;
    const char* ethernetNumber;
    const char* fastEthernet;
    const char* fastEthernetSlot;
    const char* fastEthernetNumber;
    const char* gigabitEthernet;
    const char* gigabitEthernetNumber;
};
// Ethernet, FastEthernet, GigabitEthernet and Serial with slot/port(.sub), and Loopback with its number,
// below the anchor (marked joinable). The handler runs at each last number; `below`, when given, adds the
// same continuation under each of those nodes.
void addInterfaceNames(CCommand* anchor, const CInterfaceHelp& help, const Handler& handler,
    const std::function<void(CCommand*)>& below = {});
// The texts of the global configuration mode and of the RIP mode, and those of the EIGRP and OSPF modes.
const CInterfaceHelp& globalInterfaceHelp();
const CInterfaceHelp& eigrpOspfInterfaceHelp();

// The wildcard of a network statement's second operand: a contiguous mask other than 0.0.0.0 gives its
// complement, a wildcard whose complement is a contiguous mask is itself; false for anything else.
bool wildcardOf(const CIpAddress& operand, CIpAddress& wildcard);

// The EIGRP or OSPF process the line configures, looked up by the line's key. When it is gone the line goes
// back to global configuration and the answer is null.
Eigrp::CEigrpProcess* currentEigrpProcess(CLine& line);
Ospf::COspfProcess* currentOspfProcess(CLine& line);

// Whether the command is a negative form.
bool isNoForm(const CWords& words);
// Whether the whole text is an unsigned number.
bool isNumberWord(const std::string& text);
// The process number of a line's routing-process key ("eigrp 10", "ospf 1") of that kind; false when the key
// is of another kind.
bool processNumberOf(const std::string& key, const std::string& kind, unsigned int& number);
// "passive-interface" with the interface names and "default", all reaching the handler.
void addPassiveInterface(CCommand* parent, const Handler& handler);
// "[no] passive-interface default|<interface>" of a routing process: `setDefault` takes the new default and
// `setPort` each port it applies to (every router port for "default"); a missing interface is refused.
void applyPassiveInterface(const CWords& typed, CLine& line, const std::function<void(bool)>& setDefault,
    const std::function<void(Port::CRouterPort*, bool)>& setPort);

} // namespace RoutingCli

} // namespace CommandSet
