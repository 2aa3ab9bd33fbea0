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

namespace CommandSet {

// Serial lines: "clock rate", "keepalive", "encapsulation hdlc|ppp|frame-relay [ietf]" and their no forms.
void addSerialLineCommands(CCommand* mode, CCommand* no);
void clockRateCallBack(const CWords& words, CLine& line);
void noClockRateCallBack(const CWords& words, CLine& line);
void keepaliveCallBack(const CWords& words, CLine& line);
void encapsulationHdlcCallBack(const CWords& words, CLine& line);
void encapsulationPppCallBack(const CWords& words, CLine& line);
void encapsulationFrameRelayCallBack(const CWords& words, CLine& line);
void encapsulationFrameRelayIetfCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
