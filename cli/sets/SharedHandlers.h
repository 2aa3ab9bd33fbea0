#pragma once

#include "cli/engine/Command.h"

// Handlers shared by the command sets.
namespace CommandSet {

// "exit" of the configuration sub-modes: back to global configuration.
void extNaclExitCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
