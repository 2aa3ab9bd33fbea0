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

// Interface and EXEC handlers (stand-ins).
void showVersionCallBack(const CWords& words, CLine& line);
void descriptionCallBack(const CWords& words, CLine& line);
void duplexCallBack(const CWords& words, CLine& line);
void speedCallBack(const CWords& words, CLine& line);
void macAddressCallBack(const CWords& words, CLine& line);
void shutdownCallBack(const CWords& words, CLine& line);
// "exit" of the configuration sub-modes: back to global configuration.
void extNaclExitCallBack(const CWords& words, CLine& line);

// Opening a telnet session (stand-in until the Telnet client exists; the PC's "telnet WORD" runs it too).
void telnetCallBack(const CWords& words, CLine& line);

// ROM monitor (stand-ins, but the entry callback, which does nothing).
void rommonEnterCallBack(CLine& line);
void rommonBootCallBack(const CWords& words, CLine& line);
void rommonResetCallBack(const CWords& words, CLine& line);
void rommonSetCallBack(const CWords& words, CLine& line);
void rommonUnsetCallBack(const CWords& words, CLine& line);
void rommonUnknownCommandCallBack(const CWords& words, CLine& line);
void rommonConfregCallBack(const CWords& words, CLine& line);
void rommonDirCallBack(const CWords& words, CLine& line);
void rommonHelpCallBack(const CWords& words, CLine& line);
void rommonTftpdnldCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
