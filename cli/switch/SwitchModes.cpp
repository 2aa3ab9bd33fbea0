#include "cli/switch/SwitchModes.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/KeyListeners.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/RouterPing.h"
#include "cli/sets/Histories.h"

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

void addPing(CCommandMode* mode)
{
    CCommand* ping = mode->addCommand("ping", "Send echo messages");
    ping->addCommand("WORD", "Ping destination address or hostname")->setEnterHandler(&pingCallBack);
}

} // namespace

CCommandMode* buildSwitchUserMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "user", "[[NAME]]>", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addPing(mode);
    return mode;
}

CCommandMode* buildSwitchEnableMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "enable", "[[NAME]]#", "Exec commands:");
    mode->setEnterCallBack(&execEnterCallBack);
    addPing(mode);
    return mode;
}

CCommandMode* buildSwitchVlanDatabaseMode(CCommandSet* set)
{
    return newMode(set, "vlanDatabase", "[[NAME]](vlan)#", "VLAN database editing buffer manipulation commands:");
}

CCommandMode* buildSwitchGlobalMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "global", "[[NAME]](config)#", "Configure commands:");
    mode->setEnterCallBack(&globalEnterCallBack);
    return mode;
}

CCommandMode* buildSwitchIntEMode(CCommandSet* set)
{
    return newMode(set, "intE", "[[NAME]](config-if)#");
}

CCommandMode* buildSwitchIntFMode(CCommandSet* set)
{
    return newMode(set, "intF", "[[NAME]](config-if)#");
}

CCommandMode* buildSwitchIntGMode(CCommandSet* set)
{
    return newMode(set, "intG", "[[NAME]](config-if)#");
}

CCommandMode* buildSwitchIntVMode(CCommandSet* set)
{
    CCommandMode* mode = newMode(set, "intV", "[[NAME]](config-if)#", "Interface configuration commands:");
    addIpAddressDhcpCommands(mode, &ipAddressDhcpCallBack);
    return mode;
}

CCommandMode* buildSwitchLineConMode(CCommandSet* set)
{
    return newMode(set, "lineCon", "[[NAME]](config-line)#", "Line configuration commands:");
}

CCommandMode* buildSwitchLineVtyMode(CCommandSet* set)
{
    return newMode(set, "lineVty", "[[NAME]](config-line)#", "Virtual Line configuration commands:");
}

CCommandMode* buildSwitchVlanMode(CCommandSet* set)
{
    return newMode(set, "vlan", "[[NAME]](config-vlan)#");
}

} // namespace CommandSet
