#pragma once

namespace CommandSet {

class CCommandMode;
class CCommandSet;
class CLine;

// The mode "logout": no prompt, no commands; the line waits for RETURN. Routers and switches share its key
// listener and entry callback. The caller adds the mode to the set.
CCommandMode* buildLogoutMode(CCommandSet* set);
CCommandMode* buildRouterLogoutMode(CCommandSet* set);

// Forgets both histories and announces that the line is available again.
void logoutEnterCallBack(CLine& line);

} // namespace CommandSet
