/*
 * Builds the router's tree of "show" commands by adding keyword nodes and tying the handlers to
 * them. addRouterShowCommands first makes sure that "show" and "show ip" exist, then passes those
 * nodes to helpers that hang the route, interface and remaining branches below them. The listings
 * themselves are produced elsewhere; here it is only settled which words lead to which handler.
 * The privileged flag changes one help text and no command.
 */
#include "cli/router/ShowTrees.h"

#include "cli/engine/CommandSet.h"
#include "cli/router/InterfaceWords.h"
#include "cli/router/LnqShows.h"
#include "cli/router/ShowControllers.h"
#include "cli/router/ShowFrameRelay.h"
#include "cli/router/ShowEigrp.h"
#include "cli/router/ShowIpInterface.h"
#include "cli/router/ShowIpProtocols.h"
#include "cli/router/ShowInterfaces.h"
#include "cli/router/ShowIpRoute.h"
#include "cli/router/ShowOspf.h"
#include "cli/router/ShowProtocols.h"
#include "cli/router/ShowRouterTables.h"

#include <string>

namespace CommandSet {
namespace {

// Finds the child or adds it, so a "show" or "ip" node already made by other set-up code is
// extended and not doubled. The help text is used only when the node is new.
CCommand* showChild(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

// "show ip route" is both a complete command and a parent: its own handler prints the table, and
// each further word leads to a handler for a narrower listing.
void addIpRoute(CCommand* ip, bool privileged)
{
    CCommand* route = ip->addCommand("route", "IP routing table");
    route->setEnterHandler(&showIpRouteCallBack);
    route->addCommand("WORD", "Network to display information about or hostname")
        ->setEnterHandler(&showIpRouteWordCallBack);
    route->addCommand("connected", "Connected")->setEnterHandler(&showIpRouteConnectedCallBack);
    route->addCommand("eigrp", "Enhanced Interior Routing Protocol (EIGRP)")->setEnterHandler(&showIpRouteEigrpCallBack);
    CCommand* ospf = route->addCommand(
        "ospf", privileged ? "Open Shortest Path First (OSPF)" : "Open Shortest Path First (OSPF))");
    ospf->setEnterHandler(&showIpRouteOspfCallBack);
    // The same handler serves the form with and without a process ID, so the two differ only in
    // the words it receives.
    ospf->addCommand("<1-65535>", "Process ID")->setEnterHandler(&showIpRouteOspfCallBack);
    route->addCommand("rip", "Routing Information Protocol (RIP)")->setEnterHandler(&showIpRouteRipCallBack);
    route->addCommand("static", "Static routes")->setEnterHandler(&showIpRouteStaticCallBack);
}

void addIpInterface(CCommand* ip)
{
    CCommand* interface = ip->addCommandJoinable("interface", "IP interface status and configuration");
    interface->setEnterHandler(&showIpInterfaceCallBack);
    interface->addCommand("brief", "Brief summary of IP status and configuration")
        ->setEnterHandler(&routerShowIpInterfaceBriefCallBack);
    // The handlers are matched by position: Ethernet, loopback, serial. Swapping two would still
    // compile, since they share one signature, but would run the wrong listing. The same holds for
    // "show interfaces" below.
    addInterfaceNames(interface,
        { &showIpInterfaceEthernetCallBack, &showIpInterfaceLoopbackCallBack, &showIpInterfaceSerialCallBack });
}

// The other listings.
void addOtherListings(CCommand* show, CCommand* ip)
{
    addRouterShowControllers(show);
    CCommand* node = show->addCommand("interfaces", "Interface status and configuration");
    node->setEnterHandler(&routerShowInterfacesCallBack);
    addInterfaceNames(node,
        { &routerShowInterfacesEthernetCallBack, &showInterfacesLoopbackCallBack, &showInterfacesSerialCallBack });
    addRouterShowFrameRelay(show);
    show->addCommand("protocols", "Active network routing protocols")->setEnterHandler(&showProtocolsCallBack);
    addRouterLnqShowCommands(show);

    // "dhcp", like "eigrp", "nat" and "rip" below, gets no handler here. In these chains
    // addCommand returns the new node, so setEnterHandler applies to the last keyword, such as
    // "binding".
    ip->addCommand("dhcp", "Show items in the DHCP database")
        ->addCommand("binding", "DHCP address bindings")
        ->setEnterHandler(&showIpDhcpBindingCallBack);
    addShowIpEigrpCommands(ip->addCommand("eigrp", "IP-EIGRP show commands"));
    ip->addCommand("nat", "IP NAT information")
        ->addCommand("translations", "Translation entries")
        ->setEnterHandler(&showIpNatTranslationsCallBack);
    ip->addCommand("protocols", "IP routing protocol process parameters and statistics")
        ->setEnterHandler(&showIpProtocolsCallBack);
    ip->addCommand("rip", "IP RIP show commands")
        ->addCommand("database", "IP RIP database")
        ->setEnterHandler(&showIpRipDatabaseCallBack);
}

} // namespace

void addRouterShowCommands(CCommandMode* mode, bool privileged)
{
    // The mode is itself the root node of its commands, so it can be searched like any other
    // parent.
    CCommand* show = showChild(mode, "show", "Show running system information");
    CCommand* ip = showChild(show, "ip", "IP information");
    addIpRoute(ip, privileged);
    addIpInterface(ip);
    addOtherListings(show, ip);
    // Takes the mode and not the ip node, and works below its "show ip", so it runs after that
    // node has been made.
    buildShowIpOspf(mode);
}

} // namespace CommandSet
