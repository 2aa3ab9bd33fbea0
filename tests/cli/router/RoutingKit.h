#pragma once

#include "tests/cli/router/RouterKit.h"

#include <functional>
#include <string>
#include <vector>

namespace Eigrp {
class CEigrpMainProcess;
class CEigrpProcess;
} // namespace Eigrp
namespace Ospf {
class COspfMainProcess;
class COspfProcess;
} // namespace Ospf
namespace Port {
class CRouterPort;
}
namespace Rip {
class CRipProcess;
}
namespace Routing {
class CRoutingProcess;
}

namespace RoutingKit {

using CLines = std::vector<std::string>;

// A booted catalogue router (Router-CX unless told: FastEthernet0/0, FastEthernet1/0, Serial2/0, Serial3/0,
// FastEthernet4/0, FastEthernet5/0) whose console starts in global configuration mode.
class CRoutingConsole
{
public:
    // `beforeBoot` may insert modules while the router is still off.
    explicit CRoutingConsole(
        const std::string& model = "Router-CX", const std::function<void(Device::CRouter&)>& beforeBoot = {});

    // Types the line and Enter; what the screen shows for it (the echo, the output, the next prompt).
    std::string run(const std::string& line);
    // Types each line in turn and gives what the screen showed for all of them.
    std::string runAll(const CLines& lines);

    // Gives the port an address and switches it on; with `up` its line protocol comes up as a cable would
    // bring it.
    Port::CRouterPort* address(
        const std::string& port, const char* address, const char* mask, bool up = false);
    Port::CRouterPort* port(const std::string& name);

    Routing::CRoutingProcess& routing();
    Rip::CRipProcess& rip();
    Eigrp::CEigrpMainProcess& eigrpMain();
    Ospf::COspfMainProcess& ospfMain();
    // The configured static routes, each as "network/mask via next-hop dDistance" or "network/mask port
    // dDistance", an "auto" at the end of one the default-network logic entered.
    CLines staticRoutes();
    CLines written();

    RouterKit::CBootedRouter r;
};

// The running configuration read back: written by `from`, applied to a fresh router of the model whose ports
// carry the addresses and power of `from`'s (the interface commands are not the routing commands' to read),
// and written again.
struct CRoundTrip
{
    CLines first;
    CLines failed;
    CLines second;
};
// `beforeBoot` gives the fresh router the modules of `from`.
CRoundTrip roundTrip(CRoutingConsole& from, const std::function<void(Device::CRouter&)>& beforeBoot = {});
// The lines of the routing sections ("router ..." up to its "!", "ip route", "ip default-network") among the
// lines that failed: none when every routing command read back.
CLines failedRoutingLines(const CRoundTrip& trip);

// The lines of the section that begins with the text, up to (without) the next "!".
CLines section(const CLines& lines, const std::string& start);

} // namespace RoutingKit
