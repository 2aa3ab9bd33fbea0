#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;

// The nine interface and sub-interface modes of a router.
enum class EInterfaceMode { E, F, G, Loopback, S, SubE, SubF, SubG, SubS };

// Builds the whole command tree of one interface mode on its root.
void addInterfaceModeCommands(CCommandMode* mode, EInterfaceMode kind);

// "encapsulation dot1Q <1-1005> [native]" and "no encapsulation dot1Q" on an Ethernet sub-interface.
void encapsulationDot1QCallBack(const CWords& words, CLine& line);
// "[no] ip address" on an Ethernet sub-interface: refused until it has its VLAN.
void subInterfaceIpAddressCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
