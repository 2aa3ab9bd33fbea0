/*
 * Builds the global command nodes for routing and runs the entry and removal of RIP, EIGRP and
 * OSPF processes. The tree is built once per global mode, and each node reaches a handler that
 * finds the router through its line. Entering a process creates or starts it if needed, switches
 * the line's mode and, for EIGRP and OSPF, records a text key. Later commands of the mode look the
 * process up by that key, so the key format must match what the lookup expects.
 */
#include "cli/router/RoutingCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/core/Conversions.h"
#include "engine/devices/Router.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/rip/RipProcess.h"

#include <string>

namespace CommandSet {
namespace {

using RoutingCli::routerOf;

// The modular router image's set; the images derived from it share its modes.
constexpr char kModularRouterSet[] = "4370_31.8";

// An existing node is returned as it is and its help text is kept, so the given help counts only
// for a new node. Going through here for shared keywords keeps a second branch of the same name
// from being added.
CCommand* findOrAddNode(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

// The number is the last word typed, which holds for both "router ospf 1" and "no router ospf 1".
// An empty list gives 0, which lies outside the 1-65535 the tree accepts.
unsigned int processNumberOf(const CWords& words)
{
    return words.empty() ? 0 : fromString<unsigned int>(words.back(), true);
}

// Null when the line has no router or the router has no EIGRP main process of this type, so
// callers must test the result. The OSPF and RIP lookups below follow the same pattern.
Eigrp::CEigrpMainProcess* eigrpMainOf(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    return router ? dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess()) : nullptr;
}

Ospf::COspfMainProcess* ospfMainOf(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    return router ? dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess()) : nullptr;
}

Rip::CRipProcess* ripOfLine(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    return router ? dynamic_cast<Rip::CRipProcess*>(router->getRipProcess()) : nullptr;
}

void addRouterCommands(CCommand* global, CCommand* no)
{
    CCommand* router = findOrAddNode(global, "router", "Enable a routing process");
    findOrAddNode(findOrAddNode(router, "eigrp", "Enhanced Interior Gateway Routing Protocol (EIGRP)"),
        "<1-65535>", "Autonomous system number")
        ->setEnterHandler(&routerEigrpCallBack);
    findOrAddNode(findOrAddNode(router, "ospf", "Open Shortest Path First (OSPF)"), "<1-65535>", "Process ID")
        ->setEnterHandler(&routerOspfCallBack);
    findOrAddNode(router, "rip", "Routing Information Protocol (RIP)")->setEnterHandler(&routerRipCallBack);

    CCommand* noRouter = findOrAddNode(no, "router", "Enable a routing process");
    findOrAddNode(findOrAddNode(noRouter, "eigrp", "Enhanced Interior Routing Protocol (EIGRP)"), "<1-65535>",
        "Autonomous system number")
        ->setEnterHandler(&noRouterEigrpCallBack);
    findOrAddNode(
        findOrAddNode(noRouter, "ospf", "Open Shortest Path First (OSPF)"), "<1-65535>", "Process ID")
        ->setEnterHandler(&noRouterOspfCallBack);
    findOrAddNode(noRouter, "rip", "Routing Information Protocol (RIP)")
        ->setEnterHandler(&noRouterRipCallBack);
}

// The distance is an optional last word: the parent node has its own enter handler, and this child
// adds a second place where the command may end.
void addRouteDistance(CCommand* node, const Handler& handler)
{
    node->addCommand("<1-255>", "Distance metric for this route")->setEnterHandler(handler);
}

// The modular router names the ports of its interface cards slot/sub-slot/port (Serial0/0/0): below the
// route anchors its port number may be followed by one more "/" level.
void allowThreeLevelNames(CCommand* anchor)
{
    // The children looked up here are made by addInterfaceNames and addRouteDistance and are used
    // without a null test, so both must have run on this anchor first, with these exact keywords.
    for (const char* type : { "Ethernet", "FastEthernet", "GigabitEthernet", "Serial" }) {
        CCommand* slot = anchor->findChild(type)->findChild("<0-9>");
        CCommand* port = slot->findChild("<0-24>");
        const CCommand* sub = port->findChild("<0-4294967295>");
        slot->setAllowSlash(true);
        CCommand* last
            = port->addCommandDotted("<0-24>", port->getHelp())->addCommand("<0-4294967295>", sub->getHelp());
        // The longer form hands its words to the two-level node's handler, so "Serial", "0/",
        // "0/", "0" runs the same code as "Serial", "0/", "0". The captured pointers need the
        // original nodes to live as long as the new ones.
        last->setEnterHandler([sub](const CWords& words, CLine& line) { sub->enter(words, line); });
        const CCommand* distance = sub->findChild("<1-255>");
        last->addCommand("<1-255>", distance->getHelp())
            ->setEnterHandler([distance](const CWords& words, CLine& line) { distance->enter(words, line); });
    }
}

void addRouteCommands(CCommand* ip, CCommand* noIp, bool modular)
{
    // Another part of the global tree may have made the path's first nodes already.
    CCommand* mask = findOrAddNode(
        findOrAddNode(findOrAddNode(ip, "route", "Establish static routes"), "A.B.C.D", "Destination prefix"),
        "A.B.C.D", "Destination prefix mask");
    CCommand* nextHop = findOrAddNode(mask, "A.B.C.D", "Forwarding router's address");
    nextHop->setEnterHandler(&ipRouteCallBack);
    addRouteDistance(nextHop, &ipRouteCallBack);
    RoutingCli::addInterfaceNames(mask, RoutingCli::globalInterfaceHelp(), &ipRouteInterfaceCallBack,
        [](CCommand* last) { addRouteDistance(last, &ipRouteInterfaceDistanceCallBack); });

    CCommand* noMask = findOrAddNode(findOrAddNode(findOrAddNode(noIp, "route", "Establish static routes"),
                                         "A.B.C.D", "Destination prefix"),
        "A.B.C.D", "Destination prefix mask");
    // The removal may stop at the mask, go on to a distance, or name a next hop or interface.
    // Thus, unlike the mask of "ip route", this one has an enter handler.
    noMask->setEnterHandler(&noIpRouteCallBack);
    addRouteDistance(noMask, &noIpRouteCallBack);
    CCommand* noNextHop = findOrAddNode(noMask, "A.B.C.D", "Forwarding router's address");
    noNextHop->setEnterHandler(&noIpRouteNextHopCallBack);
    addRouteDistance(noNextHop, &noIpRouteNextHopCallBack);
    RoutingCli::addInterfaceNames(noMask, RoutingCli::globalInterfaceHelp(), &noIpRouteInterfaceCallBack,
        [](CCommand* last) { addRouteDistance(last, &noIpRouteInterfaceDistanceCallBack); });

    // This has to follow both addInterfaceNames calls, because it extends the nodes they made.
    if (modular) {
        allowThreeLevelNames(mask);
        allowThreeLevelNames(noMask);
    }

    for (CCommand* parent : { ip, noIp })
        findOrAddNode(
            findOrAddNode(parent, "default-network", "Flags networks as candidates for default routes"),
            "A.B.C.D", "IP address of default network")
            ->setEnterHandler(&ipDefaultNetworkCallBack);
}

} // namespace

void addRoutingEntryCommands(CCommandMode* global)
{
    CCommand* no = findOrAddNode(global, "no", "Negate a command or set its defaults");
    addRouterCommands(global, no);
    // A mode without a command set counts as not modular and keeps the two-level interface names.
    const CCommandSet* set = global->getCommandSet();
    addRouteCommands(findOrAddNode(global, "ip", "Global IP configuration subcommands"),
        findOrAddNode(no, "ip", "Global IP configuration subcommands"),
        set && set->getName() == kModularRouterSet);
}

void routerRipCallBack(const CWords&, CLine& line)
{
    // The mode changes even when no RIP process is found. One that already runs is left alone, so
    // typing "router rip" again does not restart it.
    line.setMode("routerRip", false);
    if (Rip::CRipProcess* rip = ripOfLine(line); rip && !rip->isRunning())
        rip->start();
}

void noRouterRipCallBack(const CWords&, CLine& line)
{
    if (Rip::CRipProcess* rip = ripOfLine(line); rip && rip->isRunning())
        rip->stop();
}

void routerEigrpCallBack(const CWords& words, CLine& line)
{
    Eigrp::CEigrpMainProcess* main = eigrpMainOf(line);
    if (!main)
        return;
    const unsigned int as = processNumberOf(words);
    // A known number just reopens the existing process with its settings; a new one is created
    // first.
    if (!main->findProcess(as))
        main->addProcess(as);
    line.setMode("routerEigrp", false);
    line.currentRoutingProcess() = "eigrp " + std::to_string(as);
}

void noRouterEigrpCallBack(const CWords& words, CLine& line)
{
    if (Eigrp::CEigrpMainProcess* main = eigrpMainOf(line))
        main->removeProcess(processNumberOf(words));
}

void routerOspfCallBack(const CWords& words, CLine& line)
{
    Ospf::COspfMainProcess* main = ospfMainOf(line);
    if (!main)
        return;
    const unsigned int id = processNumberOf(words);
    // The process is added before the line changes mode, so a refused start prints the message and
    // leaves both the mode and the routing key as they were.
    if (!main->findProcess(id) && !main->addProcess(id)) {
        line.println("OSPF process " + std::to_string(id)
            + " cannot start. There must be at least one \"up\" IP interface");
        return;
    }
    line.setMode("routerOspf", false);
    // A key is kept instead of a pointer because another line may remove the process while this
    // one is still in its mode.
    line.currentRoutingProcess() = "ospf " + std::to_string(id);
}

void noRouterOspfCallBack(const CWords& words, CLine& line)
{
    if (Ospf::COspfMainProcess* main = ospfMainOf(line))
        main->removeProcess(processNumberOf(words));
}

} // namespace CommandSet
