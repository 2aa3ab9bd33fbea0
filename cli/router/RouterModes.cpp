#include "cli/router/RouterModes.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/router/DhcpMode.h"
#include "cli/router/GlobalCommands.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/RouterPing.h"
#include "cli/router/RoutingCommands.h"
#include "cli/sets/Histories.h"
#include "cli/sets/StandIns.h"

#include <string>

namespace CommandSet {
namespace {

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

void addPing(CCommandMode* mode, bool withExtended)
{
    CCommand* ping = mode->addCommand("ping", "Send echo messages");
    if (withExtended)
        ping->setEnterHandler(notBuilt("extended ping"));
    ping->addCommand("WORD", "Ping destination address or hostname")->setEnterHandler(&pingCallBack);
}

} // namespace

CCommandMode* buildRouterUserMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "user", "[[NAME]]>", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addPing(mode, false);
    return mode;
}

CCommandMode* buildRouterEnableMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "enable", "[[NAME]]#", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addPing(mode, true);
    return mode;
}

CCommandMode* buildRouterGlobalMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "global", "[[NAME]](config)#", "Configure commands:");
    mode->setEnterCallBack(&globalEnterCallBack);
    addDhcpServerCommands(mode);
    addRouterGlobalCommands(mode);
    addRoutingEntryCommands(mode);
    return mode;
}

CCommandMode* buildRouterIntEMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intE", "[[NAME]](config-if)#");
    addIpAddressDhcpCommands(mode, &ipAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildRouterIntFMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intF", "[[NAME]](config-if)#");
    addIpAddressDhcpCommands(mode, &ipAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildRouterIntGMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intG", "[[NAME]](config-if)#");
    addIpAddressDhcpCommands(mode, &ipAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildRouterIntSMode(CCommandSet* set)
{
    return newMode(set, "intS", "[[NAME]](config-if)#");
}

CCommandMode* buildRouterSubIntEMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntE", "[[NAME]](config-subif)#");
    addIpAddressDhcpCommands(mode, &subInterfaceIpAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildRouterSubIntFMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntF", "[[NAME]](config-subif)#");
    addIpAddressDhcpCommands(mode, &subInterfaceIpAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildRouterSubIntGMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "subIntG", "[[NAME]](config-subif)#");
    addIpAddressDhcpCommands(mode, &subInterfaceIpAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildRouterSubIntSMode(CCommandSet* set)
{
    return newMode(set, "subIntS", "[[NAME]](config-subif)#");
}

CCommandMode* buildRouterIntLoopbackMode(CCommandSet* set)
{
    return newMode(set, "intLoopback", "[[NAME]](config-if)#");
}

CCommandMode* buildRouterLineConMode(CCommandSet* set)
{
    return newMode(set, "lineCon", "[[NAME]](config-line)#", "Line configuration commands:");
}

CCommandMode* buildRouterLineVtyMode(CCommandSet* set)
{
    return newMode(set, "lineVty", "[[NAME]](config-line)#", "Virtual Line configuration commands:");
}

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

CCommandMode* buildRouterStdNaclMode(CCommandSet* set)
{
    return newMode(set, "stdNacl", "[[NAME]](config-std-nacl)#");
}

CCommandMode* buildRouterExtNaclMode(CCommandSet* set)
{
    return newMode(set, "extNacl", "[[NAME]](config-ext-nacl)#");
}

} // namespace CommandSet
