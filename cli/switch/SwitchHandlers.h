#pragma once

#include "cli/engine/Command.h"

#include <string>

namespace CommandSet {

// The handler that the switch trees bind under a handler's name: the switch's own handlers and the ones it
// shares with the routers, all bound in this one table. An unknown name throws: it is a fault of the trees'
// fixed data.
Handler switchHandler(const std::string& name);

} // namespace CommandSet
