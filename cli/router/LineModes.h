#pragma once

namespace CommandSet {

class CCommand;

// The command trees of the router's line configuration modes. The two trees share no node; their "no" and
// "default" branches repeat the keywords and help texts with nodes of their own.
void addRouterLineConCommands(CCommand* mode);
void addRouterLineVtyCommands(CCommand* mode);

} // namespace CommandSet
