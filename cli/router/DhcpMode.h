#pragma once

#include "cli/engine/Command.h"

#include <string>
#include <vector>

namespace Dhcp {
class CDhcpPool;
class CDhcpServerProcess;
} // namespace Dhcp

namespace CommandSet {

class CCommandMode;
class CCommandSet;

// The DHCP pool configuration mode "dhcp" ("[[NAME]](dhcp-config)#"), with no "?" header. The caller sets
// "global" as its parent and adds it to the set.
CCommandMode* buildRouterDhcpMode(CCommandSet* set);

// Adds "ip dhcp excluded-address A.B.C.D [A.B.C.D]" and "ip dhcp pool WORD", with their "no" forms, to a
// global configuration tree ("no ip dhcp" is the node "ip dhcp" itself).
void addDhcpServerCommands(CCommand* global);

// "ip dhcp excluded-address": the range from the first address typed to the last (one address: that address
// alone) is kept out of every pool; with a first word "no" the same pair is removed.
void ipDhcpExcludedAddressCallBack(const CWords& words, CLine& line);

// "ip dhcp pool WORD": the pool of that name (made when missing) becomes the line's pool, by name, and the
// line enters "dhcp"; with a first word "no" the pool is removed.
void ipDhcpPoolCallBack(const CWords& words, CLine& line);
void defaultRouterCallBack(const CWords& words, CLine& line);
void dnsServerCallBack(const CWords& words, CLine& line);
void noDnsServerCallBack(const CWords& words, CLine& line);
// Refuses a mask that is not contiguous or shorter than the network's classful mask.
void dhcpNetworkCallBack(const CWords& words, CLine& line);
void dhcpExitCallBack(const CWords& words, CLine& line);

// The pool the line configures, found again by its name on the line's router; null when it has gone.
Dhcp::CDhcpPool* currentDhcpPool(CLine& line);

// The server's lines of a router's running configuration: "!", the excluded ranges, "!", then each pool with
// the settings it has.
std::vector<std::string> dhcpServerConfigLines(const Dhcp::CDhcpServerProcess& server);

} // namespace CommandSet
