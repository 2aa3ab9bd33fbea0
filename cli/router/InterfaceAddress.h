#pragma once

#include "cli/engine/Command.h"

#include <string>

namespace Port {
class CHostPort;
class CPort;
} // namespace Port

namespace CommandSet {

class CCommandMode;

// Adds "ip address dhcp" and "no ip address dhcp" to an interface mode's tree (the router's Ethernet
// interface modes and the switch's VLAN interface mode), under the mode's "ip address" and "no ip address"
// nodes, which are made when missing.
void addIpAddressDhcpCommands(CCommandMode* mode, const Handler& handler);

// "ip address dhcp": a router or switch starts its DHCP client on the port the line configures, reporting on
// the line; the "no" form gives the lease back and leaves the port off DHCP. Other devices do nothing.
void ipAddressDhcpCallBack(const CWords& words, CLine& line);
// The same on an Ethernet sub-interface, refused until the sub-interface has its 802.1Q VLAN.
void subInterfaceIpAddressDhcpCallBack(const CWords& words, CLine& line);

// The port the line's interface mode configures, or null when it is gone. A name ending in sub-interface
// ".0" is the interface itself.
Port::CPort* configuredPort(CLine& line);

// The address line of an interface in the running configuration: " ip address dhcp" while the port takes its
// address by DHCP (never on a serial port), " no ip address" without an address, else the address and mask.
std::string interfaceAddressLine(const Port::CHostPort& port);

} // namespace CommandSet
