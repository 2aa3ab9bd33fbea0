#pragma once

#include "cli/engine/Command.h"

#include <string>

namespace Port {
class CPort;
class CRouterPort;
} // namespace Port

namespace CommandSet {

// The interface-name subtree below an anchor node: Ethernet, FastEthernet, GigabitEthernet and Serial with
// "<0-9>" (slot, "/"), "<0-24>" (port, ".") and "<0-4294967295>" (sub-interface), and, unless told, Loopback
// with "<0-2147483647>". Typed names are cut into words as FastEthernet, 0/, 1., 2.
void addInterfaceNames(CCommand* anchor, bool withLoopback = true);

// The global "interface" and "no interface" commands of a router.
void addInterfaceEntryCommands(CCommand* global);

// The interface named by the words at the end of the list, which it consumes: the last word when the device
// has a port of exactly that name, else the type keyword and number words run together; a trailing ".0" is
// the interface itself.
std::string getPortNameFromWords(CWords& words, CLine& line);
// The device's port of that name, or null.
Port::CPort* findPortByName(CWords& words, CLine& line);

// Empties the line's interface list, puts the port in it and switches to its interface mode.
void enterInterfaceMode(CLine& line, Port::CPort& port);

// "interface" and "no interface" of an Ethernet-family or serial port or sub-interface.
void routerInterfaceCallBack(const CWords& words, CLine& line);
// "interface Serial<n>/<n>.<n> point-to-point|multipoint": a Frame Relay sub-interface.
void interfaceSerialMultipointOrPointToPointCallBack(const CWords& words, CLine& line);
// "[no] interface Loopback<n>".
void interfaceLoopbackCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
