/*
 * Boots a router for the routing tests, types into its console, gives access to its protocol
 * processes, and reads a written configuration back. The CRoutingConsole methods work on the
 * router and screen in r, which the constructor leaves booted and in global configuration.
 * roundTrip() writes one router's configuration, applies it to a fresh one and writes that one's
 * out; failedRoutingLines() and section() pick lines out of such results.
 */
#include "tests/cli/router/RoutingKit.h"

#include "cli/engine/CommandSet.h"
#include "cli/router/RunningConfig.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/ports/Loopback.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace RoutingKit {

// The router is made unbooted so that beforeBoot meets it while it is off. An empty function is
// skipped, as calling one throws.
CRoutingConsole::CRoutingConsole(
    const std::string& model, const std::function<void(Device::CRouter&)>& beforeBoot)
    : r(model, false)
{
    if (beforeBoot)
        beforeBoot(*r.router);
    r.powerOnAndBoot();
    r.enter("global");
}

std::string CRoutingConsole::run(const std::string& line)
{
    r.screen.take();
    r.type(line + "\r");
    return r.screen.take();
}

std::string CRoutingConsole::runAll(const CLines& lines)
{
    // Cleared once, before the first line, so that the result spans the whole list.
    r.screen.take();
    for (const std::string& line : lines)
        r.type(line + "\r");
    return r.screen.take();
}

Port::CRouterPort* CRoutingConsole::port(const std::string& name)
{
    auto* found = dynamic_cast<Port::CRouterPort*>(r.router->getPort(name));
    // Throwing puts the port's name into the test failure, where a null pointer would fail later
    // at its first use.
    if (!found)
        throw std::runtime_error("no router port " + name);
    return found;
}

Port::CRouterPort* CRoutingConsole::address(
    const std::string& name, const char* address, const char* mask, bool up)
{
    Port::CRouterPort* found = port(name);
    found->setIpAddress(CIpAddress(std::string(address)), CIpAddress(std::string(mask)));
    found->setPower(true);
    // No cable is involved: both states are set by hand. Without up this method leaves them alone.
    if (up) {
        found->setLinkUp(true);
        found->setProtocolUp(true);
    }
    return found;
}

Routing::CRoutingProcess& CRoutingConsole::routing()
{
    return *dynamic_cast<Routing::CRoutingProcess*>(r.router->getRoutingProcess());
}

Rip::CRipProcess& CRoutingConsole::rip()
{
    return *dynamic_cast<Rip::CRipProcess*>(r.router->getRipProcess());
}

Eigrp::CEigrpMainProcess& CRoutingConsole::eigrpMain()
{
    return *dynamic_cast<Eigrp::CEigrpMainProcess*>(r.router->getEigrpMainProcess());
}

Ospf::COspfMainProcess& CRoutingConsole::ospfMain()
{
    return *dynamic_cast<Ospf::COspfMainProcess*>(r.router->getOspfMainProcess());
}

CLines CRoutingConsole::staticRoutes()
{
    CLines lines;
    for (int i = 0; i < routing().getStaticRouteCount(); ++i) {
        const Routing::CStaticRoute* route = routing().getStaticRouteAt(i);
        std::string text = route->getNetwork().toString() + "/" + route->getSubnetMask().toString() + " ";
        text += route->hasNextHop() ? "via " + route->getNextHop().toString()
                                    : (route->getPort() ? route->getPort()->getName() : std::string("-"));
        text += " d" + std::to_string(route->getAdminDistance());
        if (route->isAutomatic())
            text += " auto";
        lines.push_back(text);
    }
    return lines;
}

CLines CRoutingConsole::written()
{
    return CommandSet::writeRouterRunningConfig(*r.router);
}

CRoundTrip roundTrip(CRoutingConsole& from, const std::function<void(Device::CRouter&)>& beforeBoot)
{
    CRoundTrip trip;
    trip.first = from.written();
    RouterKit::CBootedRouter to(from.r.router->getDescriptor()->getModel(), false);
    if (beforeBoot)
        beforeBoot(*to.router);
    to.powerOnAndBoot();
    // Loopbacks must exist before the copy below, which finds ports by name and skips missing
    // ones. "Loopback12" without its first 8 characters gives the number 12.
    const Loopback::CLoopbackManager* loopbacks = from.r.router->getLoopbackManager();
    for (int i = 0; i < loopbacks->getLoopbackCount(); ++i) {
        const std::string name = loopbacks->getLoopbackAt(i)->getName();
        to.router->getLoopbackManager()->addLoopback(static_cast<std::uint32_t>(std::stoul(name.substr(8))));
    }
    for (int i = 0; i < from.r.router->getPortCount(); ++i) {
        const auto* source = dynamic_cast<const Port::CRouterPort*>(from.r.router->getPortAt(i));
        auto* target
            = source ? dynamic_cast<Port::CRouterPort*>(to.router->getPort(source->getName())) : nullptr;
        if (!target)
            continue;
        // Done before the configuration is applied: OSPF does not start without an address on a
        // powered port, and its lines would count as failed.
        target->setIpAddress(source->getIpAddress(), source->getSubnetMask());
        target->setPower(source->getPower());
    }
    trip.failed = CommandSet::CQelCommandSet::applyStartupConfig(to.console(), trip.first);
    trip.second = CommandSet::writeRouterRunningConfig(*to.router);
    return trip;
}

CLines failedRoutingLines(const CRoundTrip& trip)
{
    std::vector<std::string> routing;
    bool inSection = false;
    for (const std::string& line : trip.first) {
        if (line.rfind("router ", 0) == 0)
            inSection = true;
        else if (line == "!")
            inSection = false;
        // The "router " line that opens a section is kept with it; the "!" that closes it is not.
        if (inSection || line.rfind("ip route ", 0) == 0 || line.rfind("ip default-network ", 0) == 0)
            routing.push_back(line);
    }
    CLines found;
    // Failed lines are matched by their text and come out in the order in which they failed.
    for (const std::string& line : trip.failed)
        if (std::find(routing.begin(), routing.end(), line) != routing.end())
            found.push_back(line);
    return found;
}

CLines section(const CLines& lines, const std::string& start)
{
    // The first line with this prefix wins, so "router ospf 1" also matches "router ospf 10". No
    // match gives an empty list, and a section without a "!" runs to the last line.
    auto it = std::find_if(
        lines.begin(), lines.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    CLines found;
    for (; it != lines.end() && *it != "!"; ++it)
        found.push_back(*it);
    return found;
}

} // namespace RoutingKit
