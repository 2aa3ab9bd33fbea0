#pragma once

#include "cli/engine/Command.h"

#include <string>
#include <vector>

namespace CommandSet {

// The handler that the switch trees bind under a handler's name: the switch's own handlers, the ones it
// shares with the routers, and a "not built yet" stand-in for each that is still to come. The stand-ins are
// all bound in this one table. An unknown name throws: it is a fault of the trees' fixed data.
Handler switchHandler(const std::string& name);

// The names that are bound to stand-ins, in name order.
std::vector<std::string> switchStandInNames();

} // namespace CommandSet
