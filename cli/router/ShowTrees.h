#pragma once

namespace CommandSet {

class CCommandMode;

// The router show commands of the routing table, the interfaces and the routing protocols, hung below the
// mode's "show" (made when missing). The user EXEC mode's OSPF help keeps its doubled parenthesis.
void addRouterShowCommands(CCommandMode* mode, bool privileged);

} // namespace CommandSet
