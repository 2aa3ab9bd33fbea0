/*
 * Sets up the state a line rests in between sessions: a mode with an empty prompt and its own key
 * listener, whose entry callback clears the line's histories and prints the start screen.
 */
#include "cli/sets/LogoutMode.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/engine/Line.h"
#include "engine/devices/TerminalLineDevice.h"

namespace CommandSet {

CCommandMode* buildLogoutMode(CCommandSet* set)
{
    auto* mode = new CCommandMode("logout");
    mode->setCommandSet(set);
    mode->setPrompt("");
    mode->setKeyListener(new CLogoutKeyListener);
    mode->setEnterCallBack(&logoutEnterCallBack);
    return mode;
}

CCommandMode* buildRouterLogoutMode(CCommandSet* set)
{
    return buildLogoutMode(set);
}

void logoutEnterCallBack(CLine& line)
{
    line.getExecHistory().clear();
    line.getConfigHistory().clear();
    // Without a device the host name is empty, and the line still prints its announcement.
    const std::string host = line.getDevice() ? line.getDevice()->getHostName() : std::string();
    line.writeLine("\n\n\n\n\n\n\n\n\n" + host + " " + line.getName() + " is now available\n");
    line.writeLine("\n\n\n\n\nPress RETURN to get started.\n");
    line.writeLine("\n\n\n\n\n\n\n\n\n");
}

} // namespace CommandSet
