#include "cli/switch/SwitchHandlers.h"

#include "cli/router/GlobalCommands.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/RouterPing.h"
#include "cli/sets/GlobalConfig.h"
#include "cli/sets/ShowCommands.h"
#include "cli/sets/StandIns.h"
#include "cli/sets/TelnetCommands.h"
#include "cli/switch/SwitchCommands.h"
#include "engine/core/Exception.h"

#include <map>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

struct CBinding
{
    Handler handler;
    bool standIn = false;
};

const std::map<std::string, CBinding>& bindings()
{
    static const std::map<std::string, CBinding> table = [] {
        std::map<std::string, CBinding> map;
        const auto bind = [&map](const char* name, Handler handler) {
            map[name] = CBinding { std::move(handler), false };
        };
        const auto standIn = [&map](const char* name, const char* what) {
            map[name] = CBinding { notBuilt(what), true };
        };
        // The switch's own handlers and those it shares with the routers.
        bind("clearMacAddressTableDynamicCallBack", &clearMacAddressTableDynamicCallBack);
        bind("clearVtpCountersCallBack", &clearVtpCountersCallBack);
        bind("clockTimezoneCallBack", &clockTimezoneCallBack);
        bind("debugSwVlanPacketsCallBack", &debugSwVlanPacketsCallBack);
        bind("debugSwVlanVtpEventsCallBack", &debugSwVlanVtpEventsCallBack);
        bind("descriptionCallBack", &descriptionCallBack);
        bind("duplexCallBack", &duplexCallBack);
        bind("enablePassword7CallBack", &enablePassword7CallBack);
        bind("enablePasswordCallBack", &enablePasswordCallBack);
        bind("enableSecret5CallBack", &enableSecret5CallBack);
        bind("enableSecretCallBack", &enableSecretCallBack);
        bind("endCallBack", &endCallBack);
        bind("extNaclExitCallBack", &extNaclExitCallBack);
        bind("globalVlanCallBack", &globalVlanCallBack);
        bind("hostnameCallBack", &hostnameCallBack);
        bind("intVNoShutdownCallBack", &intVNoShutdownCallBack);
        bind("intVShutdownCallBack", &intVShutdownCallBack);
        bind("interfaceVlanCallBack", &interfaceVlanCallBack);
        bind("ipAddressDhcpCallBack", &ipAddressDhcpCallBack);
        bind("ipDefaultGatewayCallBack", &ipDefaultGatewayCallBack);
        bind("ipDomainLookupCallBack", &ipDomainLookupCallBack);
        bind("ipHostCallBack", &ipHostCallBack);
        bind("ipNameServerCallBack", &ipNameServerCallBack);
        bind("macAddressCallBack", &macAddressCallBack);
        bind("macAddressTableStaticVlanInterfaceCallBack", &macAddressTableStaticVlanInterfaceCallBack);
        bind("noDebugAllCallBack", &noDebugAllCallBack);
        bind("noEnablePasswordCallBack", &noEnablePasswordCallBack);
        bind("noEnableSecretCallBack", &noEnableSecretCallBack);
        bind("noHostnameCallBack", &noHostnameCallBack);
        bind("noInterfaceVlanCallBack", &noInterfaceVlanCallBack);
        bind("noIpDefaultGatewayCallBack", &noIpDefaultGatewayCallBack);
        bind("noIpDomainLookupCallBack", &noIpDomainLookupCallBack);
        bind("noIpHostCallBack", &noIpHostCallBack);
        bind("noIpNameServerCallBack", &noIpNameServerCallBack);
        bind("noSpanningTreeVlanPriorityCallBack", &noSpanningTreeVlanPriorityCallBack);
        bind("noSwitchportAccessVlanCallBack", &noSwitchportAccessVlanCallBack);
        bind("noSwitchportModeCallBack", &noSwitchportModeCallBack);
        bind("noSwitchportPortSecurityCallBack", &noSwitchportPortSecurityCallBack);
        bind("noSwitchportVoiceVlanCallBack", &noSwitchportVoiceVlanCallBack);
        bind("noVlanNameCallBack", &noVlanNameCallBack);
        bind("pingCallBack", &pingCallBack);
        bind("servicePasswordEncryptionCallBack", &servicePasswordEncryptionCallBack);
        bind("showBootCallBack", &showBootCallBack);
        bind("showDtpCallBack", &showDtpCallBack);
        bind("showInterfacesSwitchportCallBack", &showInterfacesSwitchportCallBack);
        bind("showInterfacesTrunkCallBack", &showInterfacesTrunkCallBack);
        bind("showIpInterfaceVlanCallBack", &showIpInterfaceVlanCallBack);
        bind("showMacAddressTableCallBack", &showMacAddressTableCallBack);
        bind("showMacAddressTableStaticCallBack", &showMacAddressTableStaticCallBack);
        bind("showPortSecurityCallBack", &showPortSecurityCallBack);
        bind("showPortSecurityInterfaceAddressCallBack", &showPortSecurityInterfaceAddressCallBack);
        bind("showPortSecurityInterfaceCallBack", &showPortSecurityInterfaceCallBack);
        bind("showSpanningTreeCallBack", &showSpanningTreeCallBack);
        bind("showSpanningTreeVlanCallBack", &showSpanningTreeVlanCallBack);
        bind("showSwitchIpInterface", &showSwitchIpInterface);
        bind("showSwitchPortInterface", &showSwitchPortInterface);
        bind("showVersionCallBack", &showVersionCallBack);
        bind("showVlanBriefCallBack", &showVlanBriefCallBack);
        bind("showVlanCallBack", &showVlanCallBack);
        bind("showVlanIdCallBack", &showVlanIdCallBack);
        bind("showVlanInterface", &showVlanInterface);
        bind("showVlanNameCallBack", &showVlanNameCallBack);
        bind("showVtpCountersCallBack", &showVtpCountersCallBack);
        bind("showVtpPasswordCallBack", &showVtpPasswordCallBack);
        bind("showVtpStatusCallBack", &showVtpStatusCallBack);
        bind("shutdownCallBack", &shutdownCallBack);
        bind("spanningTreeVlanPriorityCallBack", &spanningTreeVlanPriorityCallBack);
        bind("speedCallBack", &speedCallBack);
        bind("switchInterfaceCallBack", &switchInterfaceCallBack);
        bind("switchLnqEnableCallBack", &switchLnqEnableCallBack);
        bind("switchLnqRunCallBack", &switchLnqRunCallBack);
        bind("switchNoLnqEnableCallBack", &switchNoLnqEnableCallBack);
        bind("switchNoLnqRunCallBack", &switchNoLnqRunCallBack);
        bind("switchShowInterfacesCallBack", &switchShowInterfacesCallBack);
        bind("switchShowInterfacesEthernetCallBack", &switchShowInterfacesEthernetCallBack);
        bind("switchShowIpInterfaceBriefCallBack", &switchShowIpInterfaceBriefCallBack);
        bind("switchportAccessVlanCallBack", &switchportAccessVlanCallBack);
        bind("switchportModeAccessCallBack", &switchportModeAccessCallBack);
        bind("switchportModeDynamicAutoCallBack", &switchportModeDynamicAutoCallBack);
        bind("switchportModeDynamicDesirableCallBack", &switchportModeDynamicDesirableCallBack);
        bind("switchportModeTrunkCallBack", &switchportModeTrunkCallBack);
        bind("switchportNativeVlanCallBack", &switchportNativeVlanCallBack);
        bind("switchportNonegotiateCallBack", &switchportNonegotiateCallBack);
        bind("switchportPortSecurityCallBack", &switchportPortSecurityCallBack);
        bind("switchportPortSecurityMacAddressCallBack", &switchportPortSecurityMacAddressCallBack);
        bind("switchportPortSecurityMacAddressStickyCallBack",
            &switchportPortSecurityMacAddressStickyCallBack);
        bind("switchportPortSecurityMacAddressStickyMacCallBack",
            &switchportPortSecurityMacAddressStickyMacCallBack);
        bind("switchportPortSecurityMaximumCallBack", &switchportPortSecurityMaximumCallBack);
        bind("switchportPortSecurityViolationShutdownCallBack",
            &switchportPortSecurityViolationShutdownCallBack);
        bind("switchportTrunkAllowedVlanAddCallBack", &switchportTrunkAllowedVlanAddCallBack);
        bind("switchportTrunkAllowedVlanAllCallBack", &switchportTrunkAllowedVlanAllCallBack);
        bind("switchportTrunkAllowedVlanCallBack", &switchportTrunkAllowedVlanCallBack);
        bind("switchportTrunkAllowedVlanExceptCallBack", &switchportTrunkAllowedVlanExceptCallBack);
        bind("switchportTrunkAllowedVlanNoneCallBack", &switchportTrunkAllowedVlanNoneCallBack);
        bind("switchportTrunkAllowedVlanRemoveCallBack", &switchportTrunkAllowedVlanRemoveCallBack);
        bind("switchportVoiceVlanCallBack", &switchportVoiceVlanCallBack);
        bind("telnetCallBack", &telnetCallBack);
        bind("vlanDatabaseCallBack", &vlanDatabaseCallBack);
        bind("vlanDatabaseExitCallBack", &vlanDatabaseExitCallBack);
        bind("vlanDatabaseVlanCallBack", &vlanDatabaseVlanCallBack);
        bind("vlanDatabaseVtpModeCallBack", &vlanDatabaseVtpModeCallBack);
        bind("vlanModeNameCallBack", &vlanModeNameCallBack);
        bind("vlanNameCallBack", &vlanNameCallBack);
        bind("vtpDomainCallBack", &vtpDomainCallBack);
        bind("vtpModeCallBack", &vtpModeCallBack);
        bind("vtpPasswordCallBack", &vtpPasswordCallBack);
        bind("vtpV2ModeCallBack", &vtpV2ModeCallBack);
        bind("vtpVersionCallBack", &vtpVersionCallBack);

        // Shared handlers still being built elsewhere: each answers "not built yet" until it is bound above.
        standIn("arpTimeoutCallBack", "arp timeout");
        standIn("bannerMotdCallBack", "banner motd");
        standIn("bootSystemCallBack", "boot system");
        standIn("clearArpCacheCallBack", "clear arp cache");
        standIn("clearLnqTableCallBack", "clear lnq table");
        standIn("clockSetCallBack", "clock set");
        standIn("clockSetMonthFirstCallBack", "clock set month first");
        standIn("configureCallBack", "configure");
        standIn("configureTerminalCallBack", "configure terminal");
        standIn("copyRunningConfigStartupConfigCallBack", "copy running config startup config");
        standIn("copyRunningConfigTftpCallBack", "copy running config tftp");
        standIn("copyStartupConfigRunningConfigCallBack", "copy startup config running config");
        standIn("copyStartupConfigTftpCallBack", "copy startup config tftp");
        standIn("copyTftpFlashCallBack", "copy tftp flash");
        standIn("copyTftpRunningConfigCallBack", "copy tftp running config");
        standIn("copyTftpStartupConfigCallBack", "copy tftp startup config");
        standIn("defaultDatabitsCallBack", "default databits");
        standIn("defaultFlowcontrolCallBack", "default flowcontrol");
        standIn("defaultHistorySizeCallBack", "default history size");
        standIn("defaultParityCallBack", "default parity");
        standIn("defaultSpeedCallBack", "default speed");
        standIn("defaultStopbitsCallBack", "default stopbits");
        standIn("deleteCallBack", "delete");
        standIn("dirCallBack", "dir");
        standIn("disableCallBack", "disable");
        standIn("disconnectCallBack", "disconnect");
        standIn("enableCallBack", "enable");
        standIn("eraseStartupConfigCallBack", "erase startup config");
        standIn("exitCallBack", "exit");
        standIn("extendedPingCallBack", "extended ping");
        standIn("extendedTracerouteCallBack", "extended traceroute");
        standIn("historyCallBack", "history");
        standIn("ipAddressCallBack", "ip address");
        standIn("lineCallBack", "line");
        standIn("lineConAccessClassCallBack", "line con access class");
        standIn("lineConAccessClassNameCallBack", "line con access class name");
        standIn("lineConDatabitsCallBack", "line con databits");
        standIn("lineConExitCallBack", "line con exit");
        standIn("lineConFlowcontrolCallBack", "line con flowcontrol");
        standIn("lineConHistorySizeCallBack", "line con history size");
        standIn("lineConLoginLocalCallBack", "line con login local");
        standIn("lineConMotdBannerCallBack", "line con motd banner");
        standIn("lineConParityCallBack", "line con parity");
        standIn("lineConPassword7CallBack", "line con password 7");
        standIn("lineConPasswordCallBack", "line con password");
        standIn("lineConSpeedCallBack", "line con speed");
        standIn("lineConStopbitsCallBack", "line con stopbits");
        standIn("lineConsoleCallBack", "line console");
        standIn("lineVtyAccessClassCallBack", "line vty access class");
        standIn("lineVtyAccessClassNameCallBack", "line vty access class name");
        standIn("lineVtyCallBack", "line vty");
        standIn("lineVtyDatabitsCallBack", "line vty databits");
        standIn("lineVtyExitCallBack", "line vty exit");
        standIn("lineVtyFlowcontrolCallBack", "line vty flowcontrol");
        standIn("lineVtyHistorySizeCallBack", "line vty history size");
        standIn("lineVtyLoginLocalCallBack", "line vty login local");
        standIn("lineVtyMotdBannerCallBack", "line vty motd banner");
        standIn("lineVtyParityCallBack", "line vty parity");
        standIn("lineVtyPassword7CallBack", "line vty password 7");
        standIn("lineVtyPasswordCallBack", "line vty password");
        standIn("lineVtySpeedCallBack", "line vty speed");
        standIn("lineVtyStopbitsCallBack", "line vty stopbits");
        standIn("noDatabitsCallBack", "no databits");
        standIn("noFlowcontrolCallBack", "no flowcontrol");
        standIn("noParityCallBack", "no parity");
        standIn("noSpeedCallBack", "no speed");
        standIn("noStopbitsCallBack", "no stopbits");
        standIn("reloadCallBack", "reload");
        standIn("resumeCallBack", "resume");
        standIn("resumeNameCallBack", "resume name");
        standIn("resumeSessionNumberCallBack", "resume session number");
        standIn("setupCallBack", "setup");
        standIn("showArpCallBack", "show arp");
        standIn("showClockCallBack", "show clock");
        standIn("showHistoryCallBack", "show history");
        standIn("showHostsCallBack", "show hosts");
        standIn("showLnqCallBack", "show lnq");
        standIn("showLnqEntryAllCallBack", "show lnq entry all");
        standIn("showLnqEntryProtocolAllCallBack", "show lnq entry protocol all");
        standIn("showLnqEntryProtocolWordCallBack", "show lnq entry protocol word");
        standIn("showLnqEntryVersionAllCallBack", "show lnq entry version all");
        standIn("showLnqEntryVersionWordCallBack", "show lnq entry version word");
        standIn("showLnqEntryWordCallBack", "show lnq entry word");
        standIn("showLnqInterfaceCallBack", "show lnq interface");
        standIn("showLnqInterfaceEthernetCallBack", "show lnq interface ethernet");
        standIn("showLnqNeighborsCallBack", "show lnq neighbors");
        standIn("showLnqNeighborsDetailCallBack", "show lnq neighbors detail");
        standIn("showRunningConfigCallBack", "show running config");
        standIn("showSessionsCallBack", "show sessions");
        standIn("showStartupConfigCallBack", "show startup config");
        standIn("showTcpBriefCallBack", "show tcp brief");
        standIn("showTcpCallBack", "show tcp");
        standIn("showUsersCallBack", "show users");
        standIn("telnetPromptCallBack", "telnet prompt");
        standIn("tracerouteCallBack", "traceroute");
        return map;
    }();
    return table;
}

} // namespace

Handler switchHandler(const std::string& name)
{
    const auto found = bindings().find(name);
    if (found == bindings().end())
        throw Util::CEngineException("switchHandler: no handler named " + name);
    return found->second.handler;
}

std::vector<std::string> switchStandInNames()
{
    std::vector<std::string> names;
    for (const auto& [name, binding] : bindings()) {
        if (binding.standIn)
            names.push_back(name);
    }
    return names;
}

} // namespace CommandSet
