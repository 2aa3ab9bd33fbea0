#pragma once

namespace CommandSet {

class CCommandMode;

// The command trees of a router's "user" and "enable" modes, added to the mode roots. Both create their
// "show" and "show ip" nodes find-or-create, so the show displays of other families hang below the same nodes.
void addRouterUserCommands(CCommandMode* mode);
void addRouterEnableCommands(CCommandMode* mode);

} // namespace CommandSet
