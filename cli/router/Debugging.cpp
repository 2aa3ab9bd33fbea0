/*
 * Turns the debug flags of a router's routing, RIP, EIGRP and OSPF processes on and off, and lists
 * flags that are on. addDebugCommands builds the same topic nodes under "debug" and "no debug" and
 * shares the latter with "undebug", so a handler learns the direction from the first word typed.
 * Each topic handler passes its process, a setter and a topic name to switchTopic. Because the
 * flags sit in the processes, lines on the same router see and change the same switches.
 */
#include "cli/router/Debugging.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/devices/Router.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

#include <string>
#include <vector>

namespace CommandSet {
namespace {

// The accessor is a pointer to a const CRouter method returning the base CProcess*, so one
// template serves four processes; the cast then gives the concrete type. The result is null
// without a router or when the process is absent or of another type.
template <class T> T* routerProcess(CLine& line, CProcess* (Device::CRouter::*accessor)() const)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    // The parentheses around router->*accessor are required, since a call binds tighter than ->*.
    return router ? dynamic_cast<T*>((router->*accessor)()) : nullptr;
}

// These four wrappers pair each type with its accessor in one place; a wrong pairing would still
// compile and just yield null.
Routing::CRoutingProcess* routing(CLine& line)
{
    return routerProcess<Routing::CRoutingProcess>(line, &Device::CRouter::getRoutingProcess);
}
Rip::CRipProcess* rip(CLine& line)
{
    return routerProcess<Rip::CRipProcess>(line, &Device::CRouter::getRipProcess);
}
Eigrp::CEigrpMainProcess* eigrp(CLine& line)
{
    return routerProcess<Eigrp::CEigrpMainProcess>(line, &Device::CRouter::getEigrpMainProcess);
}
Ospf::COspfMainProcess* ospf(CLine& line)
{
    return routerProcess<Ospf::COspfMainProcess>(line, &Device::CRouter::getOspfMainProcess);
}

// The first word decides: "debug ip rip" is on, "no debug ip rip" and "undebug ip rip" are off. An
// empty word list counts as on.
bool turnsOn(const CWords& words)
{
    return words.empty() || (words.front() != "no" && words.front() != "undebug");
}

// Sets one flag and names the topic's new state.
template <class T, class Setter>
void switchTopic(const CWords& words, CLine& line, T* process, Setter set, const std::string& topic)
{
    // Worked out once, so the flag and the printed state cannot differ. The topic is the start of
    // the sentence: "RIP event" becomes "RIP event debugging is on".
    const bool on = turnsOn(words);
    if (process)
        (process->*set)(on);
    line.println(topic + (on ? " debugging is on" : " debugging is off"));
}

// The topic nodes below "debug" or "no debug".
void addTopics(CCommand* debug)
{
    // Runs once for "debug" and once for "no debug"; a topic added here therefore appears in both
    // forms, and its handler must ask turnsOn which one was typed.
    CCommand* eigrpNode = debug->addCommand("eigrp", "EIGRP Protocol information");
    eigrpNode->addCommand("fsm", "EIGRP Dual Finite State Machine events/actions")
        ->setEnterHandler(&debugEigrpFsmCallBack);
    eigrpNode->addCommand("packets", "EIGRP packets")->setEnterHandler(&debugEigrpPacketsCallBack);
    CCommand* ip = debug->addCommand("ip", "IP information");
    CCommand* ospfNode = ip->addCommand("ospf", "OSPF information");
    ospfNode->addCommand("adj", "OSPF adjacency events")->setEnterHandler(&debugIpOspfAdjCallBack);
    ospfNode->addCommand("events", "OSPF events")->setEnterHandler(&debugIpOspfEventsCallBack);
    ip->addCommand("packet", "Packet information")->setEnterHandler(&debugIpPacketCallBack);
    CCommand* ripNode = ip->addCommand("rip", "RIP protocol transactions");
    // "rip" is a full command and also the parent of "events"; the two set separate flags, so
    // turning one off leaves the other alone.
    ripNode->setEnterHandler(&debugIpRipCallBack);
    ripNode->addCommand("events", "RIP protocol events")->setEnterHandler(&debugIpRipEventsCallBack);
    ip->addCommand("routing", "Routing table events")->setEnterHandler(&debugIpRoutingCallBack);
}

// Finds "no" or "show" if another builder has already made it, so its commands stay together under
// one node.
CCommand* findOrAdd(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

} // namespace

void debugEigrpFsmCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, eigrp(line), &Eigrp::CEigrpMainProcess::setDebugFsm, "EIGRP FSM Events/Actions");
}

void debugEigrpPacketsCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, eigrp(line), &Eigrp::CEigrpMainProcess::setDebugPackets, "EIGRP Packets");
    // The packet types are listed only when the topic goes on; turning it off prints the state
    // line alone.
    if (turnsOn(words))
        line.println("    (UPDATE, REQUEST, QUERY, REPLY, HELLO, ACK )");
}

void debugIpOspfAdjCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, ospf(line), &Ospf::COspfMainProcess::setAdjacencyDebug, "OSPF adjacency events");
}

void debugIpOspfEventsCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, ospf(line), &Ospf::COspfMainProcess::setEventsDebug, "OSPF events");
}

void debugIpRipCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, rip(line), &Rip::CRipProcess::setDebug, "RIP protocol");
}

void debugIpRipEventsCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, rip(line), &Rip::CRipProcess::setDebugEvents, "RIP event");
}

// Packet and routing-table debugging are both flags of the routing process, unlike the protocol
// topics, which have a process each.
void debugIpPacketCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, routing(line), &Routing::CRoutingProcess::setDebugPacket, "Packet");
}

void debugIpRoutingCallBack(const CWords& words, CLine& line)
{
    switchTopic(words, line, routing(line), &Routing::CRoutingProcess::setDebugRouting, "IP routing");
}

// Calls the setters directly and not through switchTopic, to print one closing line instead of one
// per topic. A flag added to a process has to be added here by hand.
void undebugAllCallBack(const CWords&, CLine& line)
{
    if (Routing::CRoutingProcess* process = routing(line)) {
        process->setDebugPacket(false);
        process->setDebugRouting(false);
    }
    // Each process is tested on its own, so one that is missing does not keep the others from
    // being reset.
    if (Rip::CRipProcess* process = rip(line)) {
        process->setDebug(false);
        // The database and trigger flags have no topic node in addTopics; they are cleared here
        // all the same, as is the SPF flag of OSPF below.
        process->setDebugDatabase(false);
        process->setDebugEvents(false);
        process->setDebugTrigger(false);
    }
    if (Eigrp::CEigrpMainProcess* process = eigrp(line)) {
        process->setDebugFsm(false);
        process->setDebugPackets(false);
    }
    if (Ospf::COspfMainProcess* process = ospf(line)) {
        process->setAdjacencyDebug(false);
        process->setEventsDebug(false);
        process->setSpfDebug(false);
    }
    line.println("All possible debugging has been turned off");
}

void showDebuggingCallBack(const CWords&, CLine& line)
{
    // Collected first because the heading "IP routing:" is printed only if at least one line
    // follows it.
    std::vector<std::string> routingLines;
    if (Ospf::COspfMainProcess* process = ospf(line)) {
        if (process->isAdjacencyDebugOn())
            routingLines.emplace_back("  OSPF adjacency events debugging is on");
        if (process->isEventsDebugOn())
            routingLines.emplace_back("  OSPF events debugging is on");
    }
    if (Rip::CRipProcess* process = rip(line)) {
        if (process->isDebug())
            routingLines.emplace_back("  RIP protocol debugging is on");
        if (process->isDebugEvents())
            routingLines.emplace_back("  RIP event debugging is on");
    }
    Routing::CRoutingProcess* process = routing(line);
    if (process && process->isDebugRouting())
        routingLines.emplace_back("  IP routing debugging is on");
    // Printed at once while the other lines wait, so "Generic IP:" comes out above "IP routing:"
    // although its flag is tested last.
    if (process && process->isDebugPacket()) {
        line.println("Generic IP:");
        line.println("  IP packet debugging is on");
    }
    if (routingLines.empty())
        return;
    line.println("IP routing:");
    for (const std::string& text : routingLines)
        line.println(text);
}

void addDebugCommands(CCommandMode* mode)
{
    addTopics(mode->addCommand("debug", "Debugging functions (see also 'undebug')"));
    CCommand* noDebug = findOrAdd(mode, "no", "Disable debugging informations")
                            ->addCommand("debug", "Debugging functions (see also 'undebug')");
    noDebug->addCommand("all", "Enable all debugging")->setEnterHandler(&undebugAllCallBack);
    // "no debug" has to be filled, "all" included, before its children are handed on to "undebug"
    // below.
    addTopics(noDebug);
    // The very nodes of "no debug", so both forms run one handler per topic.
    mode->addCommand("undebug", "Disable debugging functions (see also 'debug')")->addChildrenOf(*noDebug);
    // The privileged mode calls the clear commands and device displays after this function, and
    // they look "show" up and extend this node.
    findOrAdd(mode, "show", "Show running system information")
        ->addCommand("debugging", "State of each debugging option")
        ->setEnterHandler(&showDebuggingCallBack);
}

} // namespace CommandSet
