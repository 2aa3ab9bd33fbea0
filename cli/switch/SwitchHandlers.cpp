#include "cli/switch/SwitchHandlers.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/RouterPing.h"
#include "cli/sets/GlobalConfig.h"
#include "cli/sets/ShowCommands.h"
#include "cli/sets/StandIns.h"
#include "cli/sets/TelnetCommands.h"
#include "cli/router/GlobalCommands.h"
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
        const auto bind = [&map](const char* name, Handler handler) { map[name] = CBinding { std::move(handler), false }; };
        // Still to come from the engineers who build them: each answers "not built yet" until swapped here.
        const auto standIn = [&map](const char* name, const char* what) { map[name] = CBinding { notBuilt(what), true }; };
        bind("clearVtpCountersCallBack", &clearVtpCountersCallBack);
        bind("clockTimezoneCallBack", &clockTimezoneCallBack);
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
        bind("ipDomainLookupCallBack", &ipDomainLookupCallBack);
        bind("ipHostCallBack", &ipHostCallBack);
        bind("ipNameServerCallBack", &ipNameServerCallBack);
        bind("macAddressCallBack", &macAddressCallBack);
        bind("noEnablePasswordCallBack", &noEnablePasswordCallBack);
        bind("noEnableSecretCallBack", &noEnableSecretCallBack);
        bind("noHostnameCallBack", &noHostnameCallBack);
        bind("noInterfaceVlanCallBack", &noInterfaceVlanCallBack);
        bind("noIpDomainLookupCallBack", &noIpDomainLookupCallBack);
        bind("noIpHostCallBack", &noIpHostCallBack);
        bind("noIpNameServerCallBack", &noIpNameServerCallBack);
        bind("noSwitchportAccessVlanCallBack", &noSwitchportAccessVlanCallBack);
        bind("noSwitchportModeCallBack", &noSwitchportModeCallBack);
        bind("noSwitchportVoiceVlanCallBack", &noSwitchportVoiceVlanCallBack);
        bind("noVlanNameCallBack", &noVlanNameCallBack);
        bind("pingCallBack", &pingCallBack);
        bind("servicePasswordEncryptionCallBack", &servicePasswordEncryptionCallBack);
        bind("showBootCallBack", &showBootCallBack);
        bind("showVersionCallBack", &showVersionCallBack);
        bind("showVlanBriefCallBack", &showVlanBriefCallBack);
        bind("showVlanCallBack", &showVlanCallBack);
        bind("showVlanIdCallBack", &showVlanIdCallBack);
        bind("showVlanNameCallBack", &showVlanNameCallBack);
        bind("showVtpCountersCallBack", &showVtpCountersCallBack);
        bind("showVtpPasswordCallBack", &showVtpPasswordCallBack);
        bind("showVtpStatusCallBack", &showVtpStatusCallBack);
        bind("shutdownCallBack", &shutdownCallBack);
        bind("speedCallBack", &speedCallBack);
        bind("switchInterfaceCallBack", &switchInterfaceCallBack);
        bind("switchLnqEnableCallBack", &switchLnqEnableCallBack);
        bind("switchNoLnqEnableCallBack", &switchNoLnqEnableCallBack);
        bind("switchportAccessVlanCallBack", &switchportAccessVlanCallBack);
        bind("switchportModeAccessCallBack", &switchportModeAccessCallBack);
        bind("switchportModeDynamicAutoCallBack", &switchportModeDynamicAutoCallBack);
        bind("switchportModeDynamicDesirableCallBack", &switchportModeDynamicDesirableCallBack);
        bind("switchportModeTrunkCallBack", &switchportModeTrunkCallBack);
        bind("switchportNativeVlanCallBack", &switchportNativeVlanCallBack);
        bind("switchportNonegotiateCallBack", &switchportNonegotiateCallBack);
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
        standIn("arpTimeoutCallBack", "arp timeout");
        standIn("bannerMotdCallBack", "banner motd");
        standIn("bootSystemCallBack", "boot system");
        standIn("clearArpCacheCallBack", "clear arp cache");
        standIn("clearLnqTableCallBack", "clear lnq table");
        bind("clearMacAddressTableDynamicCallBack", &clearMacAddressTableDynamicCallBack);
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
        bind("debugSwVlanPacketsCallBack", &debugSwVlanPacketsCallBack);
        bind("debugSwVlanVtpEventsCallBack", &debugSwVlanVtpEventsCallBack);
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
        bind("ipDefaultGatewayCallBack", &ipDefaultGatewayCallBack);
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
        bind("macAddressTableStaticVlanInterfaceCallBack", &macAddressTableStaticVlanInterfaceCallBack);
        standIn("noDatabitsCallBack", "no databits");
        bind("noDebugAllCallBack", &noDebugAllCallBack);
        standIn("noFlowcontrolCallBack", "no flowcontrol");
        bind("noIpDefaultGatewayCallBack", &noIpDefaultGatewayCallBack);
        standIn("noParityCallBack", "no parity");
        bind("noSpanningTreeVlanPriorityCallBack", &noSpanningTreeVlanPriorityCallBack);
        standIn("noSpeedCallBack", "no speed");
        standIn("noStopbitsCallBack", "no stopbits");
        bind("noSwitchportPortSecurityCallBack", &noSwitchportPortSecurityCallBack);
        standIn("reloadCallBack", "reload");
        standIn("resumeCallBack", "resume");
        standIn("resumeNameCallBack", "resume name");
        standIn("resumeSessionNumberCallBack", "resume session number");
        standIn("setupCallBack", "setup");
        standIn("showArpCallBack", "show arp");
        standIn("showClockCallBack", "show clock");
        bind("showDtpCallBack", &showDtpCallBack);
        standIn("showHistoryCallBack", "show history");
        standIn("showHostsCallBack", "show hosts");
        bind("showInterfacesSwitchportCallBack", &showInterfacesSwitchportCallBack);
        bind("showInterfacesTrunkCallBack", &showInterfacesTrunkCallBack);
        bind("showIpInterfaceVlanCallBack", &showIpInterfaceVlanCallBack);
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
        bind("showMacAddressTableCallBack", &showMacAddressTableCallBack);
        bind("showMacAddressTableStaticCallBack", &showMacAddressTableStaticCallBack);
        bind("showPortSecurityCallBack", &showPortSecurityCallBack);
        bind("showPortSecurityInterfaceAddressCallBack", &showPortSecurityInterfaceAddressCallBack);
        bind("showPortSecurityInterfaceCallBack", &showPortSecurityInterfaceCallBack);
        standIn("showRunningConfigCallBack", "show running config");
        standIn("showSessionsCallBack", "show sessions");
        bind("showSpanningTreeCallBack", &showSpanningTreeCallBack);
        bind("showSpanningTreeVlanCallBack", &showSpanningTreeVlanCallBack);
        standIn("showStartupConfigCallBack", "show startup config");
        bind("showSwitchIpInterface", &showSwitchIpInterface);
        bind("showSwitchPortInterface", &showSwitchPortInterface);
        standIn("showTcpBriefCallBack", "show tcp brief");
        standIn("showTcpCallBack", "show tcp");
        standIn("showUsersCallBack", "show users");
        bind("showVlanInterface", &showVlanInterface);
        bind("spanningTreeVlanPriorityCallBack", &spanningTreeVlanPriorityCallBack);
        bind("switchLnqRunCallBack", &switchLnqRunCallBack);
        bind("switchNoLnqRunCallBack", &switchNoLnqRunCallBack);
        bind("switchShowInterfacesCallBack", &switchShowInterfacesCallBack);
        bind("switchShowInterfacesEthernetCallBack", &switchShowInterfacesEthernetCallBack);
        bind("switchShowIpInterfaceBriefCallBack", &switchShowIpInterfaceBriefCallBack);
        bind("switchportPortSecurityCallBack", &switchportPortSecurityCallBack);
        bind("switchportPortSecurityMacAddressCallBack", &switchportPortSecurityMacAddressCallBack);
        bind("switchportPortSecurityMacAddressStickyCallBack", &switchportPortSecurityMacAddressStickyCallBack);
        bind("switchportPortSecurityMacAddressStickyMacCallBack", &switchportPortSecurityMacAddressStickyMacCallBack);
        bind("switchportPortSecurityMaximumCallBack", &switchportPortSecurityMaximumCallBack);
        bind("switchportPortSecurityViolationShutdownCallBack", &switchportPortSecurityViolationShutdownCallBack);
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
