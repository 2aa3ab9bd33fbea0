/*
 * Builds the command trees of a router's user and privileged EXEC modes. Both modes get the
 * connection commands and the device displays from shared helpers; the privileged one adds
 * configuration, file, clock, debug and clear commands. No command is carried out here: a node is
 * given a handler, and the handler does the work once the line is entered. A node without a
 * handler is just a step on the way to a longer command. Words are mostly looked up before being
 * added, so several builders can extend the same node.
 */
#include "cli/router/ExecModes.h"

#include "cli/engine/CommandSet.h"
#include "cli/router/ClearCommands.h"
#include "cli/router/Debugging.h"
#include "cli/router/ExtendedPing.h"
#include "cli/router/RouterPing.h"
#include "cli/router/RouterTraceroute.h"
#include "cli/sets/ExecCommands.h"
#include "cli/sets/FlashCommands.h"
#include "cli/sets/SetupDialogue.h"
#include "cli/sets/ShowCommands.h"
#include "cli/sets/TftpCopy.h"
#include "cli/sets/TelnetCommands.h"

#include <string>

namespace CommandSet {
namespace {

// Returns the existing node if there is one, else adds it; the help text is used only in the
// second case. No handler is set, so use this for words that need another word after them.
CCommand* execNode(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

// Like execNode, but the word also works as the end of a command. If the node exists, its handler
// is replaced by this one. The node is returned so that calls can be nested, the inner one making
// the parent of the outer.
CCommand* execLeaf(CCommand* parent, const std::string& keyword, const std::string& help, Handler handler)
{
    CCommand* node = execNode(parent, keyword, help);
    node->setEnterHandler(std::move(handler));
    return node;
}

// The connection commands and "enable", "exit", "logout" of both EXEC modes.
void addConnectionCommands(CCommandMode* mode)
{
    // A bare number at the prompt is a command of its own: it goes back to that session.
    execLeaf(mode, "<1-99>", "Session number to resume", &resumeSessionNumberCallBack);
    // A bare word is taken as a host to connect to. It is hidden because "?" lists commands, and
    // this entry has no keyword to show.
    execLeaf(mode, "WORD", "Open a telnet connection", &telnetCallBack)->setHiddenFromHelp(true);
    // The inner call makes "connect", which runs alone through the prompt handler; the outer call
    // puts the host word below it.
    execLeaf(execLeaf(mode, "connect", "Open a terminal connection", &telnetPromptCallBack), "WORD",
        "IP address or hostname of a remote system", &telnetCallBack);
    // execNode and not execLeaf: "disconnect" gets no handler of its own here, so the connection
    // number is needed.
    execLeaf(execNode(mode, "disconnect", "Disconnect an existing network connection"), "<1-16>",
        "The number of an active network connection", &disconnectCallBack);
    execLeaf(mode, "enable", "Turn on privileged commands", &enableCallBack);
    execLeaf(mode, "exit", "Exit from the EXEC", &exitCallBack);
    execLeaf(mode, "logout", "Exit from the EXEC", &exitCallBack);
    // One handler serves "resume" with and without a number and has to look at the words; a name
    // goes to a handler of its own.
    CCommand* resume = execLeaf(mode, "resume", "Resume an active network connection", &resumeCallBack);
    execLeaf(resume, "<1-16>", "The number of an active network connection", &resumeCallBack);
    execLeaf(resume, "WORD", "The name of an active network connection or Connection options", &resumeNameCallBack);
    execLeaf(execLeaf(mode, "telnet", "Open a telnet connection", &telnetPromptCallBack), "WORD",
        "IP address or hostname of a remote system", &telnetCallBack);
}

// The displays of the device itself that both EXEC modes show.
CCommand* addDeviceShows(CCommandMode* mode)
{
    // The node is returned because the privileged mode hangs more displays on it; the user mode
    // ignores the result.
    CCommand* show = execNode(mode, "show", "Show running system information");
    execLeaf(show, "clock", "Display the system clock", &showClockCallBack);
    execLeaf(show, "flash:", "display information about flash: file system", &showFlashCallBack);
    execLeaf(show, "history", "Display the session command history", &showHistoryCallBack);
    execLeaf(show, "hosts", "IP domain-name, lookup style, nameservers, and host table", &showHostsCallBack);
    execLeaf(show, "sessions", "Information about Telnet connections", &showSessionsCallBack);
    // "tcp" is complete by itself and is also the parent of "brief", each with its own handler.
    execLeaf(execLeaf(show, "tcp", "Status of TCP connections", &showTcpCallBack), "brief", "Brief display",
        &showTcpBriefCallBack);
    execLeaf(show, "users", "Display information about terminal lines", &showUsersCallBack);
    execLeaf(show, "version", "System hardware and software status", &showVersionCallBack);
    return show;
}

} // namespace

// The smaller set. "ping" and "traceroute" have no handler of their own here, so a destination
// must follow; the privileged mode gives the bare words one.
void addRouterUserCommands(CCommandMode* mode)
{
    addConnectionCommands(mode);
    execNode(mode, "ping", "Send echo messages");
    // Reaches the node made on the line above by its keyword, so the two strings have to match.
    execLeaf(&(*mode)["ping"], "WORD", "Ping destination address or hostname", &pingCallBack);
    execLeaf(execNode(mode, "traceroute", "Trace route to destination"), "WORD",
        "Trace route to destination address or hostname", &tracerouteCallBack);
    addDeviceShows(mode);
}

// Repeats the shared commands on this mode's own tree and then adds the privileged ones. The two
// modes have separate nodes, so a handler changed in one does not affect the other.
void addRouterEnableCommands(CCommandMode* mode)
{
    addConnectionCommands(mode);

    // "configure" runs by itself and also accepts "terminal", with a separate handler for each
    // form.
    CCommand* configure = execLeaf(mode, "configure", "Enter configuration mode", &configureCallBack);
    execLeaf(configure, "terminal", "Configure from the terminal", &configureTerminalCallBack);

    // The first word below "copy" is the source, the second the destination. The source nodes have
    // no handler, so both must be typed, and each pair offered has its own handler.
    CCommand* copy = execNode(mode, "copy", "Copy from one file to another");
    CCommand* running = execNode(copy, "running-config", "Copy from current system configuration");
    execLeaf(running, "startup-config", "Copy to startup configuration", &copyRunningConfigStartupConfigCallBack);
    execLeaf(running, "tftp:", "Copy to current system configuration", &copyRunningConfigTftpCallBack);
    CCommand* startup = execNode(copy, "startup-config", "Copy from startup configuration");
    execLeaf(startup, "running-config", "Update (merge with) current system configuration",
        &copyStartupConfigRunningConfigCallBack);
    execLeaf(startup, "tftp:", "Update (merge with) current system configuration", &copyStartupConfigTftpCallBack);
    CCommand* tftp = execNode(copy, "tftp:", "Copy from tftp: file system");
    execLeaf(tftp, "flash:", "Copy to flash: file system", &copyTftpFlashCallBack);
    execLeaf(tftp, "running-config", "Copy configuration from system", &copyTftpRunningConfigCallBack);
    execLeaf(tftp, "startup-config", "Copy startup configuration from system", &copyTftpStartupConfigCallBack);

    CCommand* clock = execNode(mode, "clock", "Manage the system clock")->addCommand("set", "Set the time and date");
    // The time node branches because the date may be typed day first or month first.
    CCommand* time = clock->addCommand("hh:mm:ss", "Current Time");
    // Each order ends in its own handler, since day and month stand at swapped positions in the
    // words. Only the year node has one, so a date cannot stop halfway.
    time->addCommand("<1-31>", "Day of the month")
        ->addCommand("MONTH", "Month of the year")
        ->addCommand("<1993-2035>", "Year")
        ->setEnterHandler(&clockSetCallBack);
    time->addCommand("MONTH", "Month of the year")
        ->addCommand("<1-31>", "Day of the month")
        ->addCommand("<1993-2035>", "Year")
        ->setEnterHandler(&clockSetMonthFirstCallBack);

    // The file is required: either a word or "flash:", both handled by the same function.
    CCommand* remove = execNode(mode, "delete", "Delete a file");
    execLeaf(remove, "WORD", "File to be deleted", &deleteCallBack);
    execLeaf(remove, "flash:", "File to be deleted", &deleteCallBack);
    // Unlike "delete", "dir" is complete without an argument; both forms run one handler.
    execLeaf(execLeaf(mode, "dir", "List files on a filesystem", &dirCallBack), "flash:", "Directory or file name",
        &dirCallBack);
    execLeaf(mode, "disable", "Turn off privileged commands", &disableCallBack);
    execLeaf(execNode(mode, "erase", "Erase a filesystem"), "startup-config", "Erase contents of configuration memory",
        &eraseStartupConfigCallBack);
    // The bare word starts the extended form and a destination after it the plain one.
    // "traceroute" below is arranged in the same way.
    CCommand* ping = execLeaf(mode, "ping", "Send echo messages", &extendedPingCallBack);
    execLeaf(ping, "WORD", "Ping destination address or hostname", &pingCallBack);
    execLeaf(mode, "reload", "Halt and perform a cold restart", &reloadCallBack);
    execLeaf(mode, "setup", "Run the SETUP command facility", &setupCallBack);
    CCommand* traceroute = execLeaf(mode, "traceroute", "Trace route to destination", &extendedTracerouteCallBack);
    execLeaf(traceroute, "WORD", "Trace route to destination address or hostname", &tracerouteCallBack);

    // "write" and "write memory" run the handler of "copy running-config startup-config", so the
    // three ways of saving cannot drift apart.
    CCommand* write = execLeaf(mode, "write", "Write running configuration to memory, network, or terminal",
        &copyRunningConfigStartupConfigCallBack);
    // Shares its handler with "erase startup-config", as "write terminal" below does with "show
    // running-config".
    execLeaf(write, "erase", "Erase NV memory", &eraseStartupConfigCallBack);
    execLeaf(write, "memory", "Write to NV memory", &copyRunningConfigStartupConfigCallBack);
    execLeaf(write, "terminal", "Write to terminal", &showRunningConfigCallBack);

    // These two builders and addDeviceShows all put displays under "show". Each looks the node up
    // before adding it, so they meet on one node whichever runs first.
    addDebugCommands(mode);
    addClearCommands(mode);

    // The displays added from here on belong to this mode only; addRouterUserCommands does not
    // offer the ARP table or the two configurations.
    CCommand* show = addDeviceShows(mode);
    execLeaf(show, "arp", "Arp table", &showArpCallBack);
    execLeaf(show, "running-config", "Current operating configuration", &showRunningConfigCallBack);
    execLeaf(show, "startup-config", "Contents of startup configuration", &showStartupConfigCallBack);
}

} // namespace CommandSet
