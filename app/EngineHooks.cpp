/*
 * Collects the start-up hooks of the protocol, device and command-line layers on one startup
 * object, through one call per module in a fixed order. Nothing is started here: runProgram calls
 * this first, adds the document hooks to the same object, and only then starts the engine. A new
 * module needs its include and a call at the right place in the sequence.
 */
#include "app/EngineHooks.h"

#include "cli/engine/Startup.h"
#include "cli/router/Startup.h"
#include "cli/sets/Startup.h"
#include "cli/switch/Startup.h"
#include "engine/core/Engine.h"
#include "engine/devices/catalogue/Startup.h"
#include "engine/devices/home/Startup.h"
#include "engine/protocols/acl/Startup.h"
#include "engine/protocols/dhcp/Startup.h"
#include "engine/protocols/dns/Startup.h"
#include "engine/protocols/tftp/Startup.h"
#include "engine/protocols/http/Startup.h"
#include "engine/protocols/telnet/Startup.h"
#include "engine/protocols/eigrp/Startup.h"
#include "engine/protocols/files/Startup.h"
#include "engine/protocols/ospf/Startup.h"
#include "engine/protocols/ethernet/Startup.h"
#include "engine/protocols/framerelay/Startup.h"
#include "engine/protocols/hdlc/Startup.h"
#include "engine/protocols/ip/Startup.h"
#include "engine/protocols/dtp/Startup.h"
#include "engine/protocols/lnq/Startup.h"
#include "engine/protocols/nat/Startup.h"
#include "engine/protocols/ppp/Startup.h"
#include "engine/protocols/repeating/Startup.h"
#include "engine/protocols/rip/Startup.h"
#include "engine/protocols/routing/Startup.h"
#include "engine/protocols/switching/Startup.h"
#include "engine/protocols/transport/Startup.h"
#include "engine/protocols/vtp/Startup.h"
#include "engine/protocols/wireless/Startup.h"

namespace App {

// The caller owns the startup object; it is passed by reference from call to call and each module
// adds its own hooks to it.
void addEngineStartupHooks(Simulation::CEngineStartup& startup)
{
    Ethernet::addEthernetStartupHooks(startup);
    Ip::addIpStartupHooks(startup);
    Transport::addTransportStartupHooks(startup);
    Routing::addRoutingStartupHooks(startup);
    Rip::addRipStartupHooks(startup);
    Acl::addAclStartupHooks(startup);
    Nat::addNatStartupHooks(startup);
    Eigrp::addEigrpStartupHooks(startup);
    Ospf::addOspfStartupHooks(startup);
    // After routing: the serial stacks pass the other ports on to the Ethernet ones.
    Hdlc::addHdlcStartupHooks(startup);
    // PPP and Frame Relay belong to the serial stacks too, so the rule above about following
    // routing holds for them as well.
    Ppp::addPppStartupHooks(startup);
    FrameRelay::addFrameRelayStartupHooks(startup);
    Repeating::addCloudStartupHooks(startup);
    Device::addCatalogueStartupHooks(startup);
    Device::addHomeRouterStartupHooks(startup);
    Switching::addSwitchingStartupHooks(startup);
    Lnq::addLnqStartupHooks(startup);
    Vtp::addVtpStartupHooks(startup);
    Dtp::addDtpStartupHooks(startup);
    Dhcp::addDhcpStartupHooks(startup);
    File::addFileStartupHooks(startup);
    Dns::addDnsStartupHooks(startup);
    Tftp::addTftpStartupHooks(startup);
    Http::addHttpStartupHooks(startup);
    Telnet::addTelnetStartupHooks(startup);
    Wireless::addWirelessStartupHooks(startup);
    // The general command-line hooks go in ahead of the router, switch and PC command sets.
    CommandSet::addCommandLineStartupHooks(startup);
    // The image table's order: the router images, then the switch images, then the PC's prompt.
    CommandSet::addRouterCommandSetStartupHooks(startup);
    CommandSet::addSwitchCommandSetStartupHooks(startup);
    CommandSet::addCommandSetStartupHooks(startup);
}

} // namespace App
