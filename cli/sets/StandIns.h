#pragma once

#include "cli/engine/Command.h"

#include <string>

// Handlers shared by the command sets. Those whose subsystems are not built yet answer with a clear
// "not built" line, never silently; each later issue replaces its stand-in with the real handler under the
// same name.
namespace CommandSet {

// A handler that prints "% <what> is not built yet in Corvalumenix.".
Handler notBuilt(const std::string& what);
// The text the stand-ins print.
std::string notBuiltText(const std::string& what);

// "exit" of the configuration sub-modes: back to global configuration.
void extNaclExitCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
