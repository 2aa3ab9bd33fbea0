#pragma once

#include "cli/engine/Command.h"

namespace Port {
class CPort;
}

namespace CommandSet {

// The port of the line's device that the interface words at the end of the list spell (a type keyword, then
// its numbers as the command engine hands them), a sub-interface number 0 meaning the main interface; null
// when there is no such port.
Port::CPort* findPortFromWords(const CWords& words, CLine& line);

// The interface-name nodes below a show command: the three Ethernet types with slot, port and sub-interface
// numbers (the handler on the last), Loopback with its number, and Serial with slot and port and an optional
// sub-interface number.
struct CInterfaceHandlers
{
    Handler ethernet;
    Handler loopback;
    Handler serial;
};
void addInterfaceNames(CCommand* parent, const CInterfaceHandlers& handlers);

} // namespace CommandSet
