#pragma once

#include "cli/engine/Command.h"

namespace Dhcp {
class CDhcpPool;
}

namespace CommandSet {

class CCommandMode;
class CCommandSet;

// The DHCP pool configuration mode "dhcp" ("[[NAME]](dhcp-config)#"), with no "?" header. The caller sets
// "global" as its parent and adds it to the set.
CCommandMode* buildRouterDhcpMode(CCommandSet* set);

// Adds "ip dhcp pool WORD" and "no ip dhcp pool WORD" to a global configuration tree ("no ip dhcp" is the
// node "ip dhcp" itself).
void addDhcpPoolCommands(CCommand* global);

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

} // namespace CommandSet
