#include "cli/switch/SwitchHandlers.h"

#include "cli/router/GlobalCommands.h"
#include "cli/router/InterfaceAddress.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/LnqShows.h"
#include "cli/router/ExtendedPing.h"
#include "cli/router/RouterPing.h"
#include "cli/router/RouterTraceroute.h"
#include "cli/sets/Banner.h"
#include "cli/sets/ExecCommands.h"
#include "cli/sets/FlashCommands.h"
#include "cli/sets/GlobalConfig.h"
#include "cli/sets/LineHandlers.h"
#include "cli/sets/SetupDialogue.h"
#include "cli/sets/ShowCommands.h"
#include "cli/sets/SharedHandlers.h"
#include "cli/sets/TelnetCommands.h"
#include "cli/sets/TftpCopy.h"
#include "cli/switch/SwitchCommands.h"
#include "engine/core/Exception.h"

#include <map>
#include <string>
#include <vector>

namespace CommandSet {
namespace {

const std::map<std::string, Handler>& bindings()
{
    static const std::map<std::string, Handler> table = [] {
        std::map<std::string, Handler> map;
        const auto bind = [&map](const char* name, Handler handler) { map[name] = std::move(handler); };
        // The switch's own handlers and those it shares with the routers.
        bind("arpTimeoutCallBack", &arpTimeoutCallBack);
        bind("bannerMotdCallBack", &bannerMotdCallBack);
        bind("bootSystemCallBack", &bootSystemCallBack);
        bind("clearMacAddressTableDynamicCallBack", &clearMacAddressTableDynamicCallBack);
        bind("clearVtpCountersCallBack", &clearVtpCountersCallBack);
        bind("clockTimezoneCallBack", &clockTimezoneCallBack);
        bind("configureCallBack", &configureCallBack);
        bind("configureTerminalCallBack", &configureTerminalCallBack);
        bind("copyRunningConfigStartupConfigCallBack", &copyRunningConfigStartupConfigCallBack);
        bind("copyStartupConfigRunningConfigCallBack", &copyStartupConfigRunningConfigCallBack);
        bind("debugSwVlanPacketsCallBack", &debugSwVlanPacketsCallBack);
        bind("debugSwVlanVtpEventsCallBack", &debugSwVlanVtpEventsCallBack);
        bind("defaultDatabitsCallBack", &defaultDatabitsCallBack);
        bind("defaultFlowcontrolCallBack", &defaultFlowcontrolCallBack);
        bind("defaultHistorySizeCallBack", &defaultHistorySizeCallBack);
        bind("defaultParityCallBack", &defaultParityCallBack);
        bind("defaultSpeedCallBack", &defaultSpeedCallBack);
        bind("defaultStopbitsCallBack", &defaultStopbitsCallBack);
        bind("descriptionCallBack", &descriptionCallBack);
        bind("disableCallBack", &disableCallBack);
        bind("disconnectCallBack", &disconnectCallBack);
        bind("duplexCallBack", &duplexCallBack);
        bind("enableCallBack", &enableCallBack);
        bind("enablePassword7CallBack", &enablePassword7CallBack);
        bind("enablePasswordCallBack", &enablePasswordCallBack);
        bind("enableSecret5CallBack", &enableSecret5CallBack);
        bind("enableSecretCallBack", &enableSecretCallBack);
        bind("endCallBack", &endCallBack);
        bind("eraseStartupConfigCallBack", &eraseStartupConfigCallBack);
        bind("exitCallBack", &exitCallBack);
        bind("extNaclExitCallBack", &extNaclExitCallBack);
        bind("globalVlanCallBack", &globalVlanCallBack);
        bind("historyCallBack", &historyCallBack);
        bind("hostnameCallBack", &hostnameCallBack);
        bind("intVNoShutdownCallBack", &intVNoShutdownCallBack);
        bind("intVShutdownCallBack", &intVShutdownCallBack);
        bind("interfaceVlanCallBack", &interfaceVlanCallBack);
        bind("ipAddressCallBack", &ipAddressCallBack);
        bind("ipAddressDhcpCallBack", &ipAddressDhcpCallBack);
        bind("ipDefaultGatewayCallBack", &ipDefaultGatewayCallBack);
        bind("ipDomainLookupCallBack", &ipDomainLookupCallBack);
        bind("ipHostCallBack", &ipHostCallBack);
        bind("ipNameServerCallBack", &ipNameServerCallBack);
        bind("lineCallBack", &lineCallBack);
        bind("lineConAccessClassCallBack", &lineConAccessClassCallBack);
        bind("lineConAccessClassNameCallBack", &lineConAccessClassNameCallBack);
        bind("lineConDatabitsCallBack", &lineConDatabitsCallBack);
        bind("lineConExitCallBack", &lineConExitCallBack);
        bind("lineConFlowcontrolCallBack", &lineConFlowcontrolCallBack);
        bind("lineConHistorySizeCallBack", &lineConHistorySizeCallBack);
        bind("lineConLoginLocalCallBack", &lineConLoginLocalCallBack);
        bind("lineConMotdBannerCallBack", &lineConMotdBannerCallBack);
        bind("lineConParityCallBack", &lineConParityCallBack);
        bind("lineConPassword7CallBack", &lineConPassword7CallBack);
        bind("lineConPasswordCallBack", &lineConPasswordCallBack);
        bind("lineConSpeedCallBack", &lineConSpeedCallBack);
        bind("lineConStopbitsCallBack", &lineConStopbitsCallBack);
        bind("lineConsoleCallBack", &lineConsoleCallBack);
        bind("lineVtyAccessClassCallBack", &lineVtyAccessClassCallBack);
        bind("lineVtyAccessClassNameCallBack", &lineVtyAccessClassNameCallBack);
        bind("lineVtyCallBack", &lineVtyCallBack);
        bind("lineVtyDatabitsCallBack", &lineVtyDatabitsCallBack);
        bind("lineVtyExitCallBack", &lineVtyExitCallBack);
        bind("lineVtyFlowcontrolCallBack", &lineVtyFlowcontrolCallBack);
        bind("lineVtyHistorySizeCallBack", &lineVtyHistorySizeCallBack);
        bind("lineVtyLoginLocalCallBack", &lineVtyLoginLocalCallBack);
        bind("lineVtyMotdBannerCallBack", &lineVtyMotdBannerCallBack);
        bind("lineVtyParityCallBack", &lineVtyParityCallBack);
        bind("lineVtyPassword7CallBack", &lineVtyPassword7CallBack);
        bind("lineVtyPasswordCallBack", &lineVtyPasswordCallBack);
        bind("lineVtySpeedCallBack", &lineVtySpeedCallBack);
        bind("lineVtyStopbitsCallBack", &lineVtyStopbitsCallBack);
        bind("macAddressCallBack", &macAddressCallBack);
        bind("macAddressTableStaticVlanInterfaceCallBack", &macAddressTableStaticVlanInterfaceCallBack);
        bind("noDatabitsCallBack", &noDatabitsCallBack);
        bind("noDebugAllCallBack", &noDebugAllCallBack);
        bind("noEnablePasswordCallBack", &noEnablePasswordCallBack);
        bind("noEnableSecretCallBack", &noEnableSecretCallBack);
        bind("noFlowcontrolCallBack", &noFlowcontrolCallBack);
        bind("noHostnameCallBack", &noHostnameCallBack);
        bind("noInterfaceVlanCallBack", &noInterfaceVlanCallBack);
        bind("noIpDefaultGatewayCallBack", &noIpDefaultGatewayCallBack);
        bind("noIpDomainLookupCallBack", &noIpDomainLookupCallBack);
        bind("noIpHostCallBack", &noIpHostCallBack);
        bind("noIpNameServerCallBack", &noIpNameServerCallBack);
        bind("noParityCallBack", &noParityCallBack);
        bind("noSpanningTreeVlanPriorityCallBack", &noSpanningTreeVlanPriorityCallBack);
        bind("noSpeedCallBack", &noSpeedCallBack);
        bind("noStopbitsCallBack", &noStopbitsCallBack);
        bind("noSwitchportAccessVlanCallBack", &noSwitchportAccessVlanCallBack);
        bind("noSwitchportModeCallBack", &noSwitchportModeCallBack);
        bind("noSwitchportPortSecurityCallBack", &noSwitchportPortSecurityCallBack);
        bind("noSwitchportVoiceVlanCallBack", &noSwitchportVoiceVlanCallBack);
        bind("noVlanNameCallBack", &noVlanNameCallBack);
        bind("pingCallBack", &pingCallBack);
        bind("reloadCallBack", &reloadCallBack);
        bind("resumeCallBack", &resumeCallBack);
        bind("resumeNameCallBack", &resumeNameCallBack);
        bind("resumeSessionNumberCallBack", &resumeSessionNumberCallBack);
        bind("servicePasswordEncryptionCallBack", &servicePasswordEncryptionCallBack);
        bind("setupCallBack", &setupCallBack);
        bind("showArpCallBack", &showArpCallBack);
        bind("showBootCallBack", &showBootCallBack);
        bind("showClockCallBack", &showClockCallBack);
        bind("showDtpCallBack", &showDtpCallBack);
        bind("showHistoryCallBack", &showHistoryCallBack);
        bind("showHostsCallBack", &showHostsCallBack);
        bind("showInterfacesSwitchportCallBack", &showInterfacesSwitchportCallBack);
        bind("showInterfacesTrunkCallBack", &showInterfacesTrunkCallBack);
        bind("showIpInterfaceVlanCallBack", &showIpInterfaceVlanCallBack);
        bind("showMacAddressTableCallBack", &showMacAddressTableCallBack);
        bind("showMacAddressTableStaticCallBack", &showMacAddressTableStaticCallBack);
        bind("showPortSecurityCallBack", &showPortSecurityCallBack);
        bind("showPortSecurityInterfaceAddressCallBack", &showPortSecurityInterfaceAddressCallBack);
        bind("showPortSecurityInterfaceCallBack", &showPortSecurityInterfaceCallBack);
        bind("showRunningConfigCallBack", &showRunningConfigCallBack);
        bind("showSessionsCallBack", &showSessionsCallBack);
        bind("showSpanningTreeCallBack", &showSpanningTreeCallBack);
        bind("showSpanningTreeVlanCallBack", &showSpanningTreeVlanCallBack);
        bind("showStartupConfigCallBack", &showStartupConfigCallBack);
        bind("showSwitchIpInterface", &showSwitchIpInterface);
        bind("showSwitchPortInterface", &showSwitchPortInterface);
        bind("showTcpBriefCallBack", &showTcpBriefCallBack);
        bind("showTcpCallBack", &showTcpCallBack);
        bind("showUsersCallBack", &showUsersCallBack);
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
        bind("telnetPromptCallBack", &telnetPromptCallBack);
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
        bind("clearArpCacheCallBack", &clearArpCacheCallBack);
        bind("clearLnqTableCallBack", &clearLnqTableCallBack);
        bind("clockSetCallBack", &clockSetCallBack);
        bind("clockSetMonthFirstCallBack", &clockSetMonthFirstCallBack);
        bind("copyRunningConfigTftpCallBack", &copyRunningConfigTftpCallBack);
        bind("copyStartupConfigTftpCallBack", &copyStartupConfigTftpCallBack);
        bind("copyTftpFlashCallBack", &copyTftpFlashCallBack);
        bind("copyTftpRunningConfigCallBack", &copyTftpRunningConfigCallBack);
        bind("copyTftpStartupConfigCallBack", &copyTftpStartupConfigCallBack);
        bind("deleteCallBack", &deleteCallBack);
        bind("dirCallBack", &dirCallBack);
        bind("extendedPingCallBack", &extendedPingCallBack);
        bind("extendedTracerouteCallBack", &extendedTracerouteCallBack);
        bind("tracerouteCallBack", &tracerouteCallBack);

        // The neighbour-discovery listings, shared with the routers.
        bind("showLnqCallBack", &showLnqCallBack);
        bind("showLnqEntryAllCallBack", &showLnqEntryAllCallBack);
        bind("showLnqEntryProtocolAllCallBack", &showLnqEntryProtocolAllCallBack);
        bind("showLnqEntryProtocolWordCallBack", &showLnqEntryProtocolWordCallBack);
        bind("showLnqEntryVersionAllCallBack", &showLnqEntryVersionAllCallBack);
        bind("showLnqEntryVersionWordCallBack", &showLnqEntryVersionWordCallBack);
        bind("showLnqEntryWordCallBack", &showLnqEntryWordCallBack);
        bind("showLnqInterfaceCallBack", &showLnqInterfaceCallBack);
        bind("showLnqInterfaceEthernetCallBack", &showLnqInterfaceEthernetCallBack);
        bind("showLnqNeighborsCallBack", &showLnqNeighborsCallBack);
        bind("showLnqNeighborsDetailCallBack", &showLnqNeighborsDetailCallBack);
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
    return found->second;
}

} // namespace CommandSet
