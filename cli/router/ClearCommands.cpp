/*
 * Resets router state and prints access lists for the privileged EXEC mode. addClearCommands hangs
 * the handlers in the command tree; when one runs, it gets the typed words and the line, finds the
 * router behind that line and casts the process it needs out of it. Nothing is stored here:
 * routes, translations, map entries and match counts belong to the router's own processes. On a
 * device that is not a router, or without the wanted process, a handler finishes without an error
 * message.
 */
#include "cli/router/ClearCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/sets/ExecCommands.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/framerelay/DlciTable.h"
#include "engine/protocols/framerelay/FrameRelayProcess.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <string>

namespace CommandSet {
namespace {

// Null when the line's device is not a router, so callers test the result before using it.
Device::CRouter* routerOf(CLine& line)
{
    return dynamic_cast<Device::CRouter*>(line.getDevice());
}

// One null covers two cases, no router and no access-list process; callers need a single test.
Acl::CAclProcess* accessLists(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    return router ? dynamic_cast<Acl::CAclProcess*>(router->getAclProcess()) : nullptr;
}

// Takes a reference, so the caller must have checked that the list exists.
void printAccessList(CLine& line, const Acl::CAccessList& list)
{
    line.println(list.getHeaderText());
    for (int i = 0; i < list.getStatementCount(); ++i) {
        const Acl::CAclStatement* statement = list.getStatementAt(i);
        // The count is added only when it is not 0: a statement matched 3 times ends in " (3
        // match(es))", an unmatched one shows its text alone.
        std::string text = "    " + statement->getText();
        if (statement->getMatchCount() != 0)
            text += " (" + std::to_string(statement->getMatchCount()) + " match(es))";
        line.println(text);
    }
}

// Looks the keyword up first, so that a node put there by another builder is extended and not
// added a second time.
CCommand* clearNode(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

} // namespace

void clearFrameRelayInarpCallBack(const CWords&, CLine& line)
{
    line.println("");
    Device::CRouter* router = routerOf(line);
    // The router is tested in the loop condition: without one the loop runs no round.
    for (int i = 0; router && i < router->getPortCount(); ++i) {
        auto* port = dynamic_cast<Port::CRouterPort*>(router->getPortAt(i));
        if (!port || !port->isSerial())
            continue;
        // A serial port with another encapsulation fails this cast and is passed over, as it has
        // no DLCI table to clear.
        auto* frameRelay = dynamic_cast<FrameRelay::CFrameRelayProcess*>(port->getEncapsulationProcess());
        if (FrameRelay::CDlciTable* table = frameRelay ? frameRelay->getTable() : nullptr)
            table->removeDynamicEntries(nullptr);
    }
}

void clearIpNatTranslationCallBack(const CWords&, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    if (auto* nat = router ? dynamic_cast<Nat::CNatProcess*>(router->getNatProcess()) : nullptr)
        nat->clearTranslations();
}

void clearIpRouteCallBack(const CWords& words, CLine& line)
{
    Device::CRouter* router = routerOf(line);
    auto* routing = router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
    if (!routing || words.size() < 4)
        return;
    if (words[3] == "*") {
        routing->clearRoutes();
        return;
    }
    const CIpAddress address(words[3]);
    const CIpAddress mask = words.size() > 4 ? CIpAddress(words[4]) : address.getClassfulMask();
    routing->clearRoute(address, mask);
}

void showAccessListsCallBack(const CWords&, CLine& line)
{
    Acl::CAclProcess* lists = accessLists(line);
    for (int i = 0; lists && i < lists->getAccessListCount(); ++i)
        printAccessList(line, *lists->getAccessListAt(i));
}

void showAccessListsWordCallBack(const CWords& words, CLine& line)
{
    // The last word is read instead of a fixed position because this handler serves two paths: the
    // list is words[2] in "show access-lists 10" but words[3] in "show ip access-lists 10". A list
    // that is not found prints nothing.
    Acl::CAclProcess* lists = accessLists(line);
    if (const Acl::CAccessList* list = lists && !words.empty() ? lists->findAccessList(words.back()) : nullptr)
        printAccessList(line, *list);
}

void clearAccessListCountersCallBack(const CWords&, CLine& line)
{
    // Without a list named, every list is meant.
    Acl::CAclProcess* lists = accessLists(line);
    for (int i = 0; lists && i < lists->getAccessListCount(); ++i)
        lists->getAccessListAt(i)->clearMatchCounts();
}

// Numbers and names both arrive as the last word, which lets the two number ranges and WORD share
// this handler.
void clearAccessListCountersNumberCallBack(const CWords& words, CLine& line)
{
    Acl::CAclProcess* lists = accessLists(line);
    if (Acl::CAccessList* list = lists && !words.empty() ? lists->findAccessList(words.back()) : nullptr)
        list->clearMatchCounts();
}

void addClearCommands(CCommandMode* mode)
{
    // Just "clear", "show" and the "ip" below "show" are looked up first; the other words are
    // added outright, so this should run once per mode.
    CCommand* clear = clearNode(mode, "clear", "Reset functions");
    CCommand* counters = clear->addCommand("access-list", "Clear access list statistical information")
                             ->addCommand("counters", "Clear access list counters");
    // The node has a handler and children: "counters" alone resets every list, with an argument
    // the one named.
    counters->setEnterHandler(&clearAccessListCountersCallBack);
    counters->addCommand("<1-199>", "Access list number")->setEnterHandler(&clearAccessListCountersNumberCallBack);
    counters->addCommand("<1300-2699>", "Access list number (expanded range)")
        ->setEnterHandler(&clearAccessListCountersNumberCallBack);
    counters->addCommand("WORD", "Access list name")->setEnterHandler(&clearAccessListCountersNumberCallBack);
    clear->addCommand("arp-cache", "Clear the entire ARP cache")->setEnterHandler(&clearArpCacheCallBack);
    clear->addCommand("frame-relay", "Clear Frame Relay information")
        ->addCommand("inarp", "Clear inverse ARP entries from the map table")
        ->setEnterHandler(&clearFrameRelayInarpCallBack);
    CCommand* ip = clear->addCommand("ip", "IP");
    ip->addCommand("nat", "Clear NAT")
        ->addCommand("translation", "Clear dynamic translation")
        ->addCommand("*", "Deletes all dynamic translations")
        ->setEnterHandler(&clearIpNatTranslationCallBack);
    // The three nodes below share one handler, which tells "*", an address, and an address with
    // mask apart by the words it gets.
    CCommand* route = ip->addCommand("route", "Delete route table entries");
    route->addCommand("*", "Delete all routes")->setEnterHandler(&clearIpRouteCallBack);
    CCommand* network = route->addCommand("A.B.C.D", "Destination network route to delete");
    network->setEnterHandler(&clearIpRouteCallBack);
    network->addCommand("A.B.C.D", "Destination network mask")->setEnterHandler(&clearIpRouteCallBack);
    clear->addCommand("lnq", "Reset lnq information")
        ->addCommand("table", "Clear lnq table")
        ->setEnterHandler(&clearLnqTableCallBack);

    // In the privileged mode "show" exists by now, because addDebugCommands has run and put
    // "debugging" under it.
    CCommand* show = clearNode(mode, "show", "Show running system information");
    CCommand* lists = show->addCommand("access-lists", "List access lists");
    lists->setEnterHandler(&showAccessListsCallBack);
    lists->addCommand("<1-199>", "ACL number")->setEnterHandler(&showAccessListsWordCallBack);
    lists->addCommand("WORD", "ACL name")->setEnterHandler(&showAccessListsWordCallBack);
    // The very node, so both paths run one handler.
    clearNode(show, "ip", "IP information")->addChild(lists);
}

} // namespace CommandSet
