#pragma once

#include "cli/engine/Command.h"

namespace CommandSet {

// Opens a telnet session to the host named by the last word (an address, or a name looked up first); the
// PC's "telnet WORD" and the telnet commands of routers and switches run it.
void telnetCallBack(const CWords& words, CLine& line);

} // namespace CommandSet
