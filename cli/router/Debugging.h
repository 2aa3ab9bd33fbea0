#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;

// The router's debugging switches. Each topic handler turns its flag on for "debug", off for "no" and
// "undebug", and says so; the flags belong to the router's processes, not to the line.
void debugEigrpFsmCallBack(const CWords& words, CLine& line);
void debugEigrpPacketsCallBack(const CWords& words, CLine& line);
void debugIpOspfAdjCallBack(const CWords& words, CLine& line);
void debugIpOspfEventsCallBack(const CWords& words, CLine& line);
void debugIpRipCallBack(const CWords& words, CLine& line);
void debugIpRipEventsCallBack(const CWords& words, CLine& line);
void debugIpPacketCallBack(const CWords& words, CLine& line);
void debugIpRoutingCallBack(const CWords& words, CLine& line);
// "no debug all", "undebug all": every flag off, those without a command included.
void undebugAllCallBack(const CWords& words, CLine& line);
// The listed flags that are on, under "Generic IP:" and "IP routing:".
void showDebuggingCallBack(const CWords& words, CLine& line);

// "debug", "no debug" and "undebug" under the mode root, "show debugging" under its "show".
void addDebugCommands(CCommandMode* mode);

} // namespace CommandSet
