#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// The controller dumps of a router's interfaces: every Ethernet and serial interface and switch-module port,
// or the one named.
void showControllersCallBack(const CWords& words, CLine& line);
void showControllersEthernetCallBack(const CWords& words, CLine& line);
void showControllersSerialCallBack(const CWords& words, CLine& line);

// "show controllers" and its interface names below a router's show command.
void addRouterShowControllers(CCommand* show);

} // namespace CommandSet
