/*
 * Builds the router's NAT configuration commands and carries them out on the NAT process of the
 * line's device. buildRouterIpNatCommands hangs the keywords below the global tree and ties their
 * ends to the callbacks. A callback then finds the NAT process, reads its arguments from the last
 * typed word backwards, and changes pools, static entries or list rules. Reading backwards lets
 * one static callback serve both the plain and the "no" form, because a leading "no" does not
 * shift the words at the end. On a device without a NAT process the callbacks return without
 * output.
 */
#include "cli/router/NatCommands.h"

#include "cli/engine/Line.h"
#include "cli/router/InterfaceEntry.h"
#include "engine/core/Conversions.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/nat/NatProcess.h"
#include "engine/protocols/nat/NatRules.h"
#include "engine/protocols/nat/NatTable.h"

#include <memory>
#include <string>

namespace CommandSet {
namespace {

// The interface types below which buildRouterIpNatCommands sets the handler for list-to-interface
// rules.
const char* const kNatInterfaceTypes[] = { "Ethernet", "FastEthernet", "GigabitEthernet", "Serial" };

// Both casts may fail: the result is null when the device is no CRouter or its process is no
// CNatProcess, so callers test it before use.
Nat::CNatProcess* natProcessOf(CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    return router ? dynamic_cast<Nat::CNatProcess*>(router->getNatProcess()) : nullptr;
}

// A null result is passed on to the new rule as it is; neither list callback tests it.
Acl::CAclProcess* natAclOf(CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    return router ? dynamic_cast<Acl::CAclProcess*>(router->getAclProcess()) : nullptr;
}

// Returns the last word and shortens the list by it, so the order of calls is the reverse of the
// typed order. Callbacks work on a copy of the typed words for this reason. An empty list gives an
// empty string and stays empty.
std::string takeLastNatWord(CWords& words)
{
    if (words.empty())
        return std::string();
    std::string word = words.back();
    words.pop_back();
    return word;
}

unsigned int natPortValue(const std::string& text)
{
    // Port numbers have at most five digits, so an empty or longer word becomes 0 without being
    // converted.
    return text.empty() || text.size() > 5 ? 0 : fromString<unsigned int>(text);
}

// "static A.B.C.D A.B.C.D" and "static tcp|udp A.B.C.D <1-65535> A.B.C.D <1-65535>".
void addNatStaticForms(CCommand* source)
{
    // The same subtree goes under the positive and the negative "source" node. Removal needs the
    // full mapping typed again, because it is matched against a complete entry.
    CCommand* staticNode = source->addCommand("static", "Specify static local->global mapping");
    staticNode->addCommand("A.B.C.D", "Inside local IP address")
        ->addCommand("A.B.C.D", "Inside global IP address")
        ->setEnterHandler(&ipNatInsideSourceStaticCallBack);
    for (const auto& [word, help] : { std::make_pair("tcp", "Transmission Control Protocol"),
             std::make_pair("udp", "User Datagram Protocol") })
        staticNode->addCommand(word, help)
            ->addCommand("A.B.C.D", "Inside local IP address")
            ->addCommand("<1-65535>", "Local UDP/TCP port")
            ->addCommand("A.B.C.D", "Inside global IP address")
            ->addCommand("<1-65535>", "Global UDP/TCP port")
            ->setEnterHandler(&ipNatInsideSourceStaticPortCallBack);
}

// Looks for the keyword first so that a node already in the tree, such as a shared "ip" or "no",
// is extended and not added a second time. The help text counts only when the node is made here.
CCommand* natChild(CCommand* parent, const std::string& keyword, const std::string& help)
{
    CCommand* node = parent->findChild(keyword);
    return node ? node : parent->addCommand(keyword, help);
}

} // namespace

void buildRouterIpNatCommands(CCommand* global)
{
    CCommand* nat = natChild(global, "ip", "Global IP configuration subcommands")
                        ->addCommand("nat", "NAT configuration commands");
    nat->addCommand("pool", "Define pool of addresses")
        ->addCommand("WORD", "Pool name")
        ->addCommand("A.B.C.D", "Start IP address")
        ->addCommand("A.B.C.D", "End IP address")
        ->addCommand("netmask", "Specify the network mask")
        ->addCommand("A.B.C.D", "Network mask")
        ->setEnterHandler(&ipNatPoolNetmaskCallBack);
    CCommand* source = nat->addCommand("inside", "Inside address translation")
                           ->addCommand("source", "Source address translation");
    CCommand* list = source->addCommand("list", "Specify access list describing local addresses");
    CCommand* number = list->addCommand("<1-199>", "Access list number for local addresses");
    CCommand* pool = number->addCommand("pool", "Name pool of global addresses")
                         ->addCommand("WORD", "Name pool of global addresses");
    // The same handler ends the form with and without "overload"; it tells them apart by the last
    // word.
    pool->setEnterHandler(&ipNatInsideSourceListPoolCallBack);
    pool->addCommand("overload", "Overload an address translation")
        ->setEnterHandler(&ipNatInsideSourceListPoolCallBack);
    CCommand* interface = number->addCommand("interface", "Specify interface for global address");
    addInterfaceNames(interface, false);
    // Walks down each type's number levels to the last one, which ends the command, and allows
    // "overload" after it.
    for (const char* type : kNatInterfaceTypes) {
        CCommand& sub = (*interface)[type]["<0-9>"]["<0-24>"]["<0-4294967295>"];
        sub.setEnterHandler(&ipNatInsideSourceListInterfaceCallBack);
        sub.addCommand("overload", "Overload an address translation")
            ->setEnterHandler(&ipNatInsideSourceListInterfaceCallBack);
    }
    // Must follow the building of the pool and interface branches under the number, so that a
    // named list is offered the same continuations as a numbered one.
    list->addCommand("WORD", "Access list name for local addresses")->addChildrenOf(*number);
    addNatStaticForms(source);

    CCommand* noNat = natChild(natChild(global, "no", "Negate a command or set its defaults"), "ip",
        "Global IP configuration subcommands")
                          ->addCommand("nat", "NAT configuration commands");
    // The pool name alone identifies the pool, so the negative form ends there and takes no
    // addresses.
    noNat->addCommand("pool", "Define pool of addresses")
        ->addCommand("WORD", "Pool name")
        ->setEnterHandler(&noIpNatPoolCallBack);
    CCommand* noSource = noNat->addCommand("inside", "Inside address translation")
                             ->addCommand("source", "Source address translation");
    CCommand* noList = noSource->addCommand("list", "Specify access list describing local addresses");
    // The negative form ends at the list, which is all removeRule is given; pool or interface are
    // not typed again.
    noList->addCommand("<1-199>", "Access list number for local addresses")
        ->setEnterHandler(&noIpNatInsideSourceListCallBack);
    noList->addCommand("WORD", "Access list name for local addresses")
        ->setEnterHandler(&noIpNatInsideSourceListCallBack);
    addNatStaticForms(noSource);
}

void ipNatPoolNetmaskCallBack(const CWords& typed, CLine& line)
{
    Nat::CNatProcess* nat = natProcessOf(line);
    if (!nat)
        return;
    CWords words = typed;
    const CIpAddress mask(takeLastNatWord(words));
    takeLastNatWord(words); // "netmask"
    const CIpAddress end(takeLastNatWord(words));
    const CIpAddress start(takeLastNatWord(words));
    const std::string name = takeLastNatWord(words);
    nat->addPool(name);
    // Looks the pool up again after addPool, so the addresses are set on whichever pool now bears
    // the name.
    if (Nat::CNatPool* pool = nat->findPool(name)) {
        pool->setStartAddress(start);
        pool->setEndAddress(end);
        pool->setNetmask(mask);
    }
}

void noIpNatPoolCallBack(const CWords& words, CLine& line)
{
    Nat::CNatProcess* nat = natProcessOf(line);
    if (!nat || words.empty())
        return;
    if (!nat->removePool(words.back()))
        line.println("%Pool " + words.back() + " not found");
}

namespace {

// Takes ownership of the entry. For a removal the entry is only a pattern to compare with and is
// freed on return.
void addOrRemoveNatStatic(std::unique_ptr<Nat::CNatEntry> entry, bool remove, CLine& line)
{
    Nat::CNatProcess* nat = natProcessOf(line);
    if (!nat)
        return;
    if (remove) {
        if (!nat->removeStaticEntry(*entry))
            line.println("%Translation not found");
    } else if (nat->addStaticEntry(entry.get())) {
        // The process holds the pointer once addStaticEntry returns true, so ownership is given up
        // here. After a false return the unique_ptr still owns the entry and frees it.
        entry.release();
    }
}

} // namespace

void ipNatInsideSourceStaticCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    // Has to look at the first word before the reads below shorten the list.
    const bool remove = !words.empty() && words.front() == "no";
    const CIpAddress global(takeLastNatWord(words));
    const CIpAddress local(takeLastNatWord(words));
    // A static mapping without ports fixes only the inside pair; the other two addresses stay
    // default-constructed.
    addOrRemoveNatStatic(std::make_unique<Nat::CNatEntry>(local, global, CIpAddress(), CIpAddress()), remove, line);
}

void ipNatInsideSourceStaticPortCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const bool remove = !words.empty() && words.front() == "no";
    const unsigned int globalPort = natPortValue(takeLastNatWord(words));
    const CIpAddress global(takeLastNatWord(words));
    const unsigned int localPort = natPortValue(takeLastNatWord(words));
    const CIpAddress local(takeLastNatWord(words));
    // 6 and 17 are the IP protocol numbers of TCP and UDP. The grammar admits just these two
    // words, so anything but "tcp" means UDP.
    const unsigned int protocol = takeLastNatWord(words) == "tcp" ? 6 : 17;
    auto entry = std::make_unique<Nat::CExtNatEntry>();
    entry->setProtocol(protocol);
    entry->setInsideLocal(local);
    entry->setInsideGlobal(global);
    entry->setInsideLocalPort(localPort);
    entry->setInsideGlobalPort(globalPort);
    addOrRemoveNatStatic(std::move(entry), remove, line);
}

void ipNatInsideSourceListInterfaceCallBack(const CWords& typed, CLine& line)
{
    Nat::CNatProcess* nat = natProcessOf(line);
    if (!nat)
        return;
    CWords words = typed;
    // "overload" is dropped before the port lookup, which expects the interface name at the end.
    // The rule is built with true in either case.
    if (!words.empty() && words.back() == "overload")
        words.pop_back();
    // The reads below count on findPortByName having taken the interface's words off the list,
    // which leaves "interface" as the last word.
    Port::CPort* port = findPortByName(words, line);
    if (!port) {
        line.println("%Invalid interface number (Slot is empty)");
        return;
    }
    takeLastNatWord(words); // "interface"
    const std::string list = takeLastNatWord(words);
    nat->addRule(new Nat::CNatListInterface(nat, natAclOf(line), list, port, true));
}

void ipNatInsideSourceListPoolCallBack(const CWords& typed, CLine& line)
{
    Nat::CNatProcess* nat = natProcessOf(line);
    if (!nat)
        return;
    CWords words = typed;
    // The optional word must be tested and removed first; otherwise it would be read as the pool
    // name.
    const bool overload = !words.empty() && words.back() == "overload";
    if (overload)
        words.pop_back();
    const std::string pool = takeLastNatWord(words);
    takeLastNatWord(words); // "pool"
    const std::string list = takeLastNatWord(words);
    nat->addRule(new Nat::CNatListPool(nat, natAclOf(line), list, pool, overload));
}

void noIpNatInsideSourceListCallBack(const CWords& words, CLine& line)
{
    Nat::CNatProcess* nat = natProcessOf(line);
    if (!nat || words.empty())
        return;
    if (!nat->removeRule(words.back()))
        line.println("%Dynamic mapping not found");
}

} // namespace CommandSet
