#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

class CCommandMode;
class CCommandSet;

// The ROM monitor of routers ("rommon 1 > ") and the boot loader of switches ("switch: "): plain sets named
// "rom" with the single mode "rommon", where a router or switch sits while it loads an image and stays when
// none loads or the boot is broken with Ctrl-C. The variables, registers and flash they act on belong to the
// device, so every router shares one set and every switch the other.

// Build the set with its mode; the caller registers it under the kind's type code and "rom".
CCommandSet* createRouterRommonCommandSet();
CCommandSet* createSwitchRommonCommandSet();
CCommandMode* buildRouterRommonMode(CCommandSet* set);
CCommandMode* buildSwitchRommonMode(CCommandSet* set);

// Entering the monitor does nothing of its own.
void rommonEnterCallBack(CLine& line);
// boot [file]: resets the simulation's event list, then boots the device, the named image first.
void rommonBootCallBack(const CWords& words, CLine& line);
// reset: resets the event list, then powers the device off and on.
void rommonResetCallBack(const CWords& words, CLine& line);
// set: every monitor variable as NAME=value, in name order.
void rommonSetCallBack(const CWords& words, CLine& line);
void rommonUnsetCallBack(const CWords& words, CLine& line);
// Anything else: NAME=value sets a variable, the rest is an unknown command.
void rommonUnknownCommandCallBack(const CWords& words, CLine& line);
// confreg number: both configuration registers from a 16-bit hexadecimal number.
void rommonConfregCallBack(const CWords& words, CLine& line);
void rommonHelpCallBack(const CWords& words, CLine& line);
void switchRommonHelpCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
