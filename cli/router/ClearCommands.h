#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;

// The clear commands of a router's privileged EXEC mode and its access-list displays.

// An empty line; then every mapping learned by inverse ARP goes from the Frame Relay interfaces.
void clearFrameRelayInarpCallBack(const CWords& words, CLine& line);
// Every translation goes; the configured static ones are entered again.
void clearIpNatTranslationCallBack(const CWords& words, CLine& line);
// "*": every learned network; an address (and mask, classful by default): the learned networks inside it.
// The routing protocols enter their routes again at once.
void clearIpRouteCallBack(const CWords& words, CLine& line);
// Every access list with its statements and match counts.
void showAccessListsCallBack(const CWords& words, CLine& line);
// The list named or numbered by the last word; nothing when there is none.
void showAccessListsWordCallBack(const CWords& words, CLine& line);
// "clear access-list counters": the counts of every list back to 0.
void clearAccessListCountersCallBack(const CWords& words, CLine& line);
// "clear access-list counters" with a number or name: that list's counts only.
void clearAccessListCountersNumberCallBack(const CWords& words, CLine& line);

// "clear" under the mode root (with "clear arp-cache" and "clear lnq table"), and "show access-lists",
// shared as "show ip access-lists".
void addClearCommands(CCommandMode* mode);

} // namespace CommandSet
