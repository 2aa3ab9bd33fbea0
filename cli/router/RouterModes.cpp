/*
 * Assembles the router's command modes. A builder calls newMode for the frame (name, set, prompt,
 * key listener and, where given, a help heading), then lets add functions declared elsewhere hang
 * command trees on it. It therefore decides which trees a mode carries, not what a command does.
 * User, enable and global modes also get an enter callback. The interface builders share one tree
 * builder steered by an EInterfaceMode value, so a mode's name, prompt and value have to be
 * changed together.
 */
#include "cli/router/RouterModes.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/router/AccessListCommands.h"
#include "cli/router/DhcpMode.h"
#include "cli/router/ExecModes.h"
#include "cli/router/GlobalCommands.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/InterfaceEntry.h"
#include "cli/router/InterfaceModes.h"
#include "cli/router/LineModes.h"
#include "cli/router/RouterPing.h"
#include "cli/router/RoutingCommands.h"
#include "cli/router/ShowTrees.h"
#include "cli/sets/Histories.h"

#include <string>

namespace CommandSet {
namespace {

// Makes the frame the builders below fill and hands it over as a raw pointer; nothing here keeps
// it. With an empty header, the default, setHelpHeader is not called and the mode keeps the
// heading it was constructed with; the interface, routing and access-list modes are built that
// way.
CCommandMode* newMode(CCommandSet* set, const std::string& name, const std::string& prompt,
    const std::string& header = std::string())
{
    auto* mode = new CCommandMode(name);
    mode->setCommandSet(set);
    mode->setPrompt(prompt);
    mode->setKeyListener(new CCommandLineKeyListener);
    if (!header.empty())
        mode->setHelpHeader(header);
    return mode;
}

} // namespace

// The false given to addRouterShowCommands is what sets this show tree apart from that of the
// enable mode, which passes true. Both modes run the same enter callback.
CCommandMode* buildRouterUserMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "user", "[[NAME]]>", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addRouterUserCommands(mode);
    addRouterShowCommands(mode, false);
    return mode;
}

CCommandMode* buildRouterEnableMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "enable", "[[NAME]]#", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addRouterEnableCommands(mode);
    addRouterShowCommands(mode, true);
    return mode;
}

// Four trees meet on this one mode: DHCP, the global settings, and the entries into the interface
// and routing modes.
CCommandMode* buildRouterGlobalMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "global", "[[NAME]](config)#", "Configure commands:");
    mode->setEnterCallBack(&globalEnterCallBack);
    addDhcpServerCommands(mode);
    addRouterGlobalCommands(mode);
    addInterfaceEntryCommands(mode);
    addRoutingEntryCommands(mode);
    return mode;
}

// The four port-type modes show the same prompt, so a user cannot tell them apart by it; the mode
// name and the enum value carry the difference.
CCommandMode* buildRouterIntEMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intE", "[[NAME]](config-if)#");
    addInterfaceModeCommands(mode, EInterfaceMode::E);
    return mode;
}

CCommandMode* buildRouterIntFMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intF", "[[NAME]](config-if)#");
    addInterfaceModeCommands(mode, EInterfaceMode::F);
    return mode;
}

CCommandMode* buildRouterIntGMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intG", "[[NAME]](config-if)#");
    addInterfaceModeCommands(mode, EInterfaceMode::G);
    return mode;
}

CCommandMode* buildRouterIntSMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intS", "[[NAME]](config-if)#");
    addInterfaceModeCommands(mode, EInterfaceMode::S);
    return mode;
}

// A sub-interface mode is a mode of its own with its own enum value, which lets
// addInterfaceModeCommands tell it from the mode of the parent port.
CCommandMode* buildRouterSubIntEMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntE", "[[NAME]](config-subif)#");
    addInterfaceModeCommands(mode, EInterfaceMode::SubE);
    return mode;
}

CCommandMode* buildRouterSubIntFMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntF", "[[NAME]](config-subif)#");
    addInterfaceModeCommands(mode, EInterfaceMode::SubF);
    return mode;
}

CCommandMode* buildRouterSubIntGMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntG", "[[NAME]](config-subif)#");
    addInterfaceModeCommands(mode, EInterfaceMode::SubG);
    return mode;
}

CCommandMode* buildRouterSubIntSMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntS", "[[NAME]](config-subif)#");
    addInterfaceModeCommands(mode, EInterfaceMode::SubS);
    return mode;
}

// Loopback uses the plain interface prompt and has no sub-interface partner among these builders.
CCommandMode* buildRouterIntLoopbackMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intLoopback", "[[NAME]](config-if)#");
    addInterfaceModeCommands(mode, EInterfaceMode::Loopback);
    return mode;
}

// Console and virtual lines share a prompt, but each has its own heading and tree.
CCommandMode* buildRouterLineConMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "lineCon", "[[NAME]](config-line)#", "Line configuration commands:");
    addRouterLineConCommands(mode);
    return mode;
}

CCommandMode* buildRouterLineVtyMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "lineVty", "[[NAME]](config-line)#", "Virtual Line configuration commands:");
    addRouterLineVtyCommands(mode);
    return mode;
}

// No enum value is passed for the routing modes: the choice of add function alone fixes the
// protocol.
CCommandMode* buildRouterRipMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "routerRip", "[[NAME]](config-router)#");
    addRouterRipCommands(mode);
    return mode;
}

CCommandMode* buildRouterEigrpMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "routerEigrp", "[[NAME]](config-router)#");
    addRouterEigrpCommands(mode);
    return mode;
}

CCommandMode* buildRouterOspfMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "routerOspf", "[[NAME]](config-router)#");
    addRouterOspfCommands(mode);
    return mode;
}

// Here the prompt does tell the two kinds of list apart, std-nacl against ext-nacl.
CCommandMode* buildRouterStdNaclMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "stdNacl", "[[NAME]](config-std-nacl)#");
    addRouterStdNaclCommands(mode);
    return mode;
}

CCommandMode* buildRouterExtNaclMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "extNacl", "[[NAME]](config-ext-nacl)#");
    addRouterExtNaclCommands(mode);
    return mode;
}

} // namespace CommandSet
