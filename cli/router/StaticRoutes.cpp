/*
 * Adds and removes static routes and default networks from typed commands. Each route handler
 * copies the words and takes them off the back in reverse typing order: distance, then next hop or
 * interface, then mask, then destination. The pop helpers shorten the shared copy, so their call
 * order is the grammar and must not change. Removal turns the parsed values into a test that
 * removeMatchingRoutes applies to each configured route.
 */
#include "cli/router/RoutingCommands.h"

#include "cli/engine/Line.h"
#include "engine/core/Conversions.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/HostPort.h"
#include "engine/protocols/routing/DefaultNetworks.h"
#include "engine/protocols/routing/RoutingEntry.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <functional>

namespace CommandSet {
namespace {

using RoutingCli::isNumberWord;
using RoutingCli::routerOf;

// Null when the device is no router or its routing process is of another type; the handlers then
// end silently.
Routing::CRoutingProcess* routingProcessOfLine(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    return router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
}

// Removes the last word and returns it, or returns an empty string when none are left, so callers
// need no count check first.
std::string popRouteWord(CWords& words)
{
    if (words.empty())
        return std::string();
    std::string word = words.back();
    words.pop_back();
    return word;
}

// The distance when the last word is a number (taken), else the fallback.
int popRouteDistance(CWords& words, int fallback)
{
    // The word stays in place when it is not a number, so the next pop finds the next hop, or the
    // mask in the short "no" form.
    if (words.empty() || !isNumberWord(words.back()))
        return fallback;
    return static_cast<int>(fromString<unsigned int>(popRouteWord(words), true));
}

// Takes mask and destination; false (with the message printed) when they do not go together. The destination
// comes back without its host bits.
bool popRouteDestination(CWords& words, CLine& line, CIpAddress& destination, CIpAddress& mask)
{
    // The mask was typed after the destination, so it comes off first.
    mask = CIpAddress(popRouteWord(words));
    destination = CIpAddress(popRouteWord(words));
    if (!mask.isValidMask() || (mask.toInt() == 0 && destination.toInt() != 0)) {
        line.println("%Inconsistent address and mask");
        return false;
    }
    destination = destination.getNetworkAddress(mask);
    return true;
}

// Ports without a valid address are passed over, so an unset address never counts as the router's
// own.
bool isOwnRouterAddress(const Device::CRouter& router, const CIpAddress& address)
{
    for (int i = 0; i < router.getPortCount(); ++i) {
        const auto* port = dynamic_cast<const Port::CHostPort*>(router.getPortAt(i));
        if (port && port->getIpAddress().isValid() && port->getIpAddress() == address)
            return true;
    }
    return false;
}

// Removes every configured route the test picks; says so when there was none.
void removeMatchingRoutes(Routing::CRoutingProcess& routing, CLine& line,
    const std::function<bool(const Routing::CStaticRoute&)>& matches)
{
    bool removed = false;
    // There is no step in the loop head: after a removal the next route moves into index i and has
    // to be tested there, otherwise the second of two adjacent matches would be missed.
    for (int i = 0; i < routing.getStaticRouteCount();) {
        const Routing::CStaticRoute* route = routing.getStaticRouteAt(i);
        if (matches(*route)) {
            // A separate description is passed, so the removal does not work from a reference to
            // the very object it takes out of the list.
            const Routing::CStaticRoute description(route->getNetwork(), route->getSubnetMask(),
                route->getNextHop(), route->getPort(), static_cast<int>(route->getAdminDistance()));
            // When the process refuses the removal, control falls through to the increment;
            // without that the loop would test the same route forever.
            if (routing.removeStaticRoute(description)) {
                removed = true;
                continue;
            }
        }
        ++i;
    }
    if (!removed)
        line.println("%No matching route to delete");
}

// Distance 0 stands for any distance, which is why the "no" handlers use it as their fallback. A
// typed 5 matches only routes of distance 5.
bool routeDistanceMatches(const Routing::CStaticRoute& route, int distance)
{
    return distance == 0 || route.getAdminDistance() == static_cast<unsigned int>(distance);
}

} // namespace

void ipRouteCallBack(const CWords& typed, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    Routing::CRoutingProcess* routing = routingProcessOfLine(line);
    if (!router || !routing)
        return;
    CWords words = typed;
    const int distance = popRouteDistance(words, 1);
    const CIpAddress nextHop(popRouteWord(words));
    CIpAddress destination;
    CIpAddress mask;
    if (!popRouteDestination(words, line, destination, mask))
        return;
    // Checked after the mask, so a command with both mistakes reports only the mask. A route
    // through the router's own address would lead nowhere.
    if (isOwnRouterAddress(*router, nextHop)) {
        line.println("%Invalid next hop address (it's this router)");
        return;
    }
    routing->addStaticRoute(new Routing::CStaticRoute(destination, mask, nextHop, nullptr, distance));
}

void ipRouteInterfaceCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    // An explicit distance has to follow the interface, because a bare interface number at the end
    // would itself be taken as the distance. 1 is the same default as in ipRouteCallBack.
    words.push_back("1");
    ipRouteInterfaceDistanceCallBack(words, line);
}

void ipRouteInterfaceDistanceCallBack(const CWords& typed, CLine& line)
{
    Routing::CRoutingProcess* routing = routingProcessOfLine(line);
    if (!routing)
        return;
    CWords words = typed;
    const int distance = popRouteDistance(words, 1);
    // The interface words must be off the list before the mask and destination are popped.
    Port::CPort* port = RoutingCli::takePort(words, line);
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    CIpAddress destination;
    CIpAddress mask;
    if (!popRouteDestination(words, line, destination, mask))
        return;
    // The empty address marks a route that has only an exit port, the reverse of ipRouteCallBack,
    // which passes a next hop and a null port.
    routing->addStaticRoute(new Routing::CStaticRoute(destination, mask, CIpAddress(), port, distance));
}

void noIpRouteNextHopCallBack(const CWords& typed, CLine& line)
{
    Routing::CRoutingProcess* routing = routingProcessOfLine(line);
    if (!routing)
        return;
    CWords words = typed;
    const int distance = popRouteDistance(words, 0);
    const CIpAddress nextHop(popRouteWord(words));
    CIpAddress destination;
    CIpAddress mask;
    if (!popRouteDestination(words, line, destination, mask))
        return;
    // Matches only manually configured next-hop routes. Routes bound to a port and automatic ones
    // stay, even with the same network and mask.
    removeMatchingRoutes(*routing, line, [&](const Routing::CStaticRoute& route) {
        return route.getNetwork() == destination && route.getSubnetMask() == mask && route.hasNextHop()
            && route.getNextHop() == nextHop && !route.getPort() && !route.isAutomatic()
            && routeDistanceMatches(route, distance);
    });
}

void noIpRouteInterfaceCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    // Keeps the interface number from being read as a distance, as in ipRouteInterfaceCallBack,
    // but with 0, so the route is removed whatever its distance.
    words.push_back("0");
    noIpRouteInterfaceDistanceCallBack(words, line);
}

void noIpRouteInterfaceDistanceCallBack(const CWords& typed, CLine& line)
{
    Routing::CRoutingProcess* routing = routingProcessOfLine(line);
    if (!routing)
        return;
    CWords words = typed;
    const int distance = popRouteDistance(words, 0);
    Port::CPort* port = RoutingCli::takePort(words, line);
    if (!port) {
        line.println("%Invalid interface type and number");
        return;
    }
    CIpAddress destination;
    CIpAddress mask;
    if (!popRouteDestination(words, line, destination, mask))
        return;
    // The port is compared by pointer, so it must be the same port object that the route was added
    // with.
    removeMatchingRoutes(*routing, line, [&](const Routing::CStaticRoute& route) {
        return route.getNetwork() == destination && route.getSubnetMask() == mask && !route.hasNextHop()
            && route.getPort() == port && routeDistanceMatches(route, distance);
    });
}

void noIpRouteCallBack(const CWords& typed, CLine& line)
{
    Routing::CRoutingProcess* routing = routingProcessOfLine(line);
    if (!routing)
        return;
    CWords words = typed;
    const int distance = popRouteDistance(words, 0);
    CIpAddress destination;
    CIpAddress mask;
    if (!popRouteDestination(words, line, destination, mask))
        return;
    // The widest form: next hop and port are not looked at, so one command can remove several
    // routes to the same network.
    removeMatchingRoutes(*routing, line, [&](const Routing::CStaticRoute& route) {
        return route.getNetwork() == destination && route.getSubnetMask() == mask
            && routeDistanceMatches(route, distance);
    });
}

void ipDefaultNetworkCallBack(const CWords& words, CLine& line)
{
    Routing::CRoutingProcess* routing = routingProcessOfLine(line);
    if (!routing || words.empty() || !routing->getDefaultNetworks())
        return;
    const CIpAddress network(words.back());
    // One handler serves both forms; a leading "no" turns adding into removing, and the network is
    // the last word in either.
    if (words.front() == "no")
        routing->getDefaultNetworks()->removeNetwork(network);
    else
        routing->getDefaultNetworks()->addNetwork(network);
}

} // namespace CommandSet
