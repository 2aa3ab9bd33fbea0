/*
 * Builds the command trees for numbered and named IP access lists and carries out the entries
 * typed through them. The builders make each address, port and message form once and hand the
 * finished nodes to the other words that accept the same tail. The entry handlers copy the typed
 * words and read them from the right end, so that once a statement is parsed only a list number,
 * or nothing, decides which list it belongs to. The parsed statement then goes to the device's
 * access list process, which is looked up again for each command. In a named mode the line carries
 * just the list's name, set on entering the mode, so an entry can find that its list has gone.
 */
#include "cli/router/AccessListCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "cli/sets/SharedHandlers.h"
#include "engine/core/Conversions.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/protocols/acl/AccessList.h"
#include "engine/protocols/acl/AclProcess.h"
#include "engine/protocols/acl/ExtStatements.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace CommandSet {
namespace {

using CAclWordList = std::vector<std::pair<const char*, const char*>>;

// A word offered here or in the UDP list also has to be known to isAclPortWord and
// portNameToNumber. A word the first one lacks would be taken for part of an address, and one the
// second lacks would become port 0.
const CAclWordList kAclTcpPortWords = { { "<0-65535>", "Port number" }, { "ftp", "File Transfer Protocol (21)" },
    { "pop3", "Post Office Protocol v3 (110)" }, { "smtp", "Simple Mail Transport Protocol (25)" },
    { "telnet", "Telnet (23)" }, { "www", "World Wide Web (HTTP, 80)" } };
const CAclWordList kAclUdpPortWords = { { "<0-65535>", "Port number" },
    { "bootpc", "Bootstrap Protocol (BOOTP) client (68)" }, { "bootps", "Bootstrap Protocol (BOOTP) server (67)" },
    { "domain", "Domain Name Service (DNS, 53)" }, { "snmp", "Simple Network Management Protocol (161)" },
    { "tftp", "Trivial File Transfer Protocol (69)" } };
const CAclWordList kAclSinglePortTests = { { "gt", "Match only packets with a greater port number" },
    { "lt", "Match only packets with a lower port number" },
    { "neq", "Match only packets not on a given port number" } };
const char* const kAclEqHelp = "Match only packets on a given port number";
const char* const kAclRangeHelp = "Match only packets in the range of port numbers";
// Each word needs a row in the table of aclIcmpTypeAndCode. Without one, the entry handler would
// find neither a code nor a number and build the statement for type 0.
const char* const kAclIcmpMessages[] = { "echo", "echo-reply", "host-unreachable", "net-unreachable",
    "port-unreachable", "protocol-unreachable", "ttl-exceeded", "unreachable" };

// The destination forms of one protocol; the nodes that complete a destination carry the handler.
struct CAclDestination
{
    CCommand* wildcard = nullptr; // "A.B.C.D A.B.C.D"
    CCommand* any = nullptr;
    CCommand* hostAddress = nullptr; // the address after "host"
};

// Adds the three ways to write a destination and returns their last nodes, so that the caller can
// hang optional tails on them. The handler sits on those last nodes, which lets a command end
// right after the destination.
CAclDestination addAclDestination(CCommand* parent, const Handler& handler)
{
    CAclDestination destination;
    destination.wildcard = parent->addCommand("A.B.C.D", "Destination address")
                               ->addCommand("A.B.C.D", "Destination wildcard bits");
    destination.wildcard->setEnterHandler(handler);
    destination.any = parent->addCommand("any", "Any destination host");
    destination.any->setEnterHandler(handler);
    destination.hostAddress = parent->addCommand("host", "A single destination host")
                                  ->addCommand("A.B.C.D", "Destination address");
    destination.hostAddress->setEnterHandler(handler);
    return destination;
}

// The three source forms under the protocol word; returns the source wildcard node, whose children the
// other two forms receive once the caller has built them.
CCommand* addAclSource(CCommand* protocol, CCommand** any, CCommand** hostAddress)
{
    CCommand* wildcard
        = protocol->addCommand("A.B.C.D", "Source address")->addCommand("A.B.C.D", "Source wildcard bits");
    *any = protocol->addCommand("any", "Any source host");
    *hostAddress = protocol->addCommand("host", "A single source host")->addCommand("A.B.C.D", "Source address");
    return wildcard;
}

// "icmp" (and "ip" of the named mode): source, destination, an optional ICMP message.
void buildAclIcmpProtocol(CCommand* protocol, const Handler& handler, bool messages)
{
    CCommand* sourceAny = nullptr;
    CCommand* sourceHost = nullptr;
    CCommand* sourceWildcard = addAclSource(protocol, &sourceAny, &sourceHost);
    const CAclDestination destination = addAclDestination(sourceWildcard, handler);
    if (messages) {
        // The range goes one past the largest ICMP type that fits in a byte. The entry handler
        // treats 256 as a case of its own.
        destination.wildcard->addCommand("<0-256>", "type-num")->setEnterHandler(handler);
        for (const char* message : kAclIcmpMessages)
            destination.wildcard->addCommand(message, message)->setEnterHandler(handler);
        // The message words are complete on the wildcard form by now, so the "any" and "host"
        // forms receive the whole set.
        destination.any->addChildrenOf(*destination.wildcard);
        destination.hostAddress->addChildrenOf(*destination.wildcard);
    }
    // This comes last because the source wildcard node now holds the full destination tree, which
    // the other two source forms take over.
    sourceAny->addChildrenOf(*sourceWildcard);
    sourceHost->addChildrenOf(*sourceWildcard);
}

// The port-word nodes of one port test under "eq"; "gt", "lt" and "neq" share them and "range" has its own
// first ports, each followed by them.
void addAclPortTests(CCommand* parent, const CAclWordList& ports, const Handler& handler,
    std::vector<CCommand*>* singlePorts)
{
    CCommand* eq = parent->addCommand("eq", kAclEqHelp);
    for (const auto& [word, help] : ports) {
        CCommand* port = eq->addCommand(word, help);
        // Source ports are built with an empty handler: a command cannot end there, since a
        // destination has to follow.
        if (handler)
            port->setEnterHandler(handler);
        // The caller receives the port nodes under "eq" to extend them. The other tests are given
        // these same nodes as children, so a tail added later is meant to show up behind them too.
        singlePorts->push_back(port);
    }
    for (const auto& [word, help] : kAclSinglePortTests)
        parent->addCommand(word, help)->addChildrenOf(*eq);
    CCommand* range = parent->addCommand("range", kAclRangeHelp);
    // The first port of a range gets the children of "eq" as its second port, so "range 20 25"
    // ends on the same "25" node as "eq 25" and has the same tails and handler.
    for (const auto& [word, help] : ports)
        range->addCommand(word, help)->addChildrenOf(*eq);
}

// "tcp" and "udp": source, optional source port test, destination, optional tail.
void buildAclPortProtocol(CCommand* protocol, const CAclWordList& ports, bool tcp, const Handler& handler)
{
    CCommand* sourceAny = nullptr;
    CCommand* sourceHost = nullptr;
    CCommand* sourceWildcard = addAclSource(protocol, &sourceAny, &sourceHost);
    const CAclDestination destination = addAclDestination(sourceWildcard, handler);

    std::vector<CCommand*> destinationPorts;
    // Port tests go on the wildcard form first; the "any" and "host" forms take them over below,
    // once "established" has been added as well.
    addAclPortTests(destination.wildcard, ports, handler, &destinationPorts);
    if (tcp) {
        // "established" may follow the bare destination or a finished port test, so it is added in
        // both places, and just for TCP.
        destination.wildcard->addCommand("established", "established")->setEnterHandler(handler);
        for (CCommand* port : destinationPorts)
            port->addCommand("established", "established")->setEnterHandler(handler);
    }
    destination.any->addChildrenOf(*destination.wildcard);
    destination.hostAddress->addChildrenOf(*destination.wildcard);

    // After a source port test only the three destination forms follow.
    std::vector<CCommand*> sourcePorts;
    // The source tests are added after the destination forms, beside them under the source
    // wildcard node. That makes the source port test optional: after the source, either a port
    // test or a destination may come.
    addAclPortTests(sourceWildcard, ports, Handler(), &sourcePorts);
    CCommand* first = sourcePorts.front();
    // Only the first address word is new here. The wildcard node below it is the one built above,
    // so a destination after a source port keeps its handler, port tests and "established".
    first->addCommand("A.B.C.D", "Destination address")->addChild(destination.wildcard);
    CCommand* afterPortAny = first->addCommand("any", "Any destination host");
    afterPortAny->setEnterHandler(handler);
    afterPortAny->addChildrenOf(*destination.any);
    first->addCommand("host", "A single destination host")->addChild(destination.hostAddress);
    // The first port node now has the full destination tail and serves as the pattern for the
    // remaining ones, hence the start at 1.
    for (std::size_t i = 1; i < sourcePorts.size(); ++i)
        sourcePorts[i]->addChildrenOf(*first);

    sourceAny->addChildrenOf(*sourceWildcard);
    sourceHost->addChildrenOf(*sourceWildcard);
}

// The standard entry words after "deny" of a standard list.
void buildAclStandardEntry(CCommand* deny)
{
    CCommand* address = deny->addCommand("A.B.C.D", "Address to match");
    // A bare address has no wildcard word behind it and needs a handler of its own. The general
    // handler would take the word before it, "deny" or "permit", for the address.
    address->setEnterHandler(&standardAccessListHostEntryCallBack);
    address->addCommand("A.B.C.D", "Wildcard bits")->setEnterHandler(&standardAccessListEntryCallBack);
    deny->addCommand("any", "Any source host")->setEnterHandler(&standardAccessListEntryCallBack);
    deny->addCommand("host", "A single host address")
        ->addCommand("A.B.C.D", "Host address")
        ->setEnterHandler(&standardAccessListEntryCallBack);
}

void addAclRemark(CCommand* parent)
{
    parent->addCommand("remark", "Access list entry comment")
        ->addCommand("LINE", "Comment up to 100 characters")
        ->setEnterHandler(&remarkCallBack);
}

// "default" and "no" of a named mode reach the very "deny" and "permit" nodes.
void addAclPrefixes(CCommandMode* mode)
{
    // Both nodes are looked up by name, so the mode must already have its "deny" and "permit" when
    // this runs. Remarks are not put under the prefixes.
    CCommand* byDefault = mode->addCommand("default", "Set a command to its defaults");
    byDefault->addChild(&(*mode)["deny"]);
    byDefault->addChild(&(*mode)["permit"]);
    mode->addCommand("no", "Negate a command or set its defaults")->addChildrenOf(*byDefault);
    mode->addCommand("exit", "Exit from access-list configuration mode")->setEnterHandler(&extNaclExitCallBack);
}

// Gives null when the line's device is not a router or its process is of another type; callers
// then drop the command without a message.
Acl::CAclProcess* aclStore(CLine& line)
{
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    return router ? dynamic_cast<Acl::CAclProcess*>(router->getAclProcess()) : nullptr;
}

bool isAclNumberText(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a list number, or 0 when it is too long to be one.
unsigned int aclNumberValue(const std::string& text)
{
    // The length limit keeps the conversion small, and 0 lies outside both number ranges. "0100"
    // still gives 100, while "00100" gives 0. The text must consist of digits.
    return text.size() > 4 ? 0 : fromString<unsigned int>(text);
}

// Gives an empty string when no words are left, so a handler can go on taking words from a command
// that is too short.
std::string takeLastAclWord(CWords& words)
{
    if (words.empty())
        return std::string();
    std::string word = words.back();
    words.pop_back();
    return word;
}

// Drops a leading "no" or "default"; true when there was one.
bool takeAclRemovalPrefix(CWords& words)
{
    if (!words.empty() && (words.front() == "no" || words.front() == "default")) {
        words.erase(words.begin());
        return true;
    }
    return false;
}

struct CAclAddress
{
    CIpAddress address;
    CIpAddress wildcard;
};

CAclAddress takeAclAddress(CWords& words)
{
    const std::string last = takeLastAclWord(words);
    // "any" must be recognised before a second word is taken, or the word in front of it, which
    // belongs to the previous part of the entry, would be lost.
    if (last == "any")
        return { CIpAddress("255.255.255.255"), CIpAddress("255.255.255.255") };
    const std::string before = takeLastAclWord(words);
    if (before == "host")
        return { CIpAddress(last), CIpAddress("0.0.0.0") };
    return { CIpAddress(before), CIpAddress(last) };
}

bool isAclPortWord(const std::string& word)
{
    static const char* const names[]
        = { "ftp", "pop3", "smtp", "telnet", "www", "bootpc", "bootps", "domain", "snmp", "tftp" };
    return isAclNumberText(word) || std::find(std::begin(names), std::end(names), word) != std::end(names);
}

// A port test as typed. With eNoOperator there was none and the ports mean nothing; for a single
// port, low and high are equal.
struct CAclPortTest
{
    std::int32_t op = Acl::eNoOperator;
    unsigned int low = 0;
    unsigned int high = 0;
};

// Takes an optional port test from the end of the words and leaves them untouched when the last
// word is no port. "eq www" gives eEq with 80 and 80. In "range 20 25" the word before 25 is
// itself a port, which marks a range, and the result is eRange with 20 and 25.
CAclPortTest takeAclPortTest(CWords& words)
{
    CAclPortTest test;
    if (words.empty() || !isAclPortWord(words.back()))
        return test;
    const std::string high = takeLastAclWord(words);
    const std::string before = takeLastAclWord(words);
    if (isAclPortWord(before)) {
        takeLastAclWord(words); // "range"
        return { Acl::eRange, portNameToNumber(before), portNameToNumber(high) };
    }
    static const std::map<std::string, std::int32_t> operators
        = { { "eq", Acl::eEq }, { "lt", Acl::eLt }, { "gt", Acl::eGt }, { "neq", Acl::eNeq } };
    const auto it = operators.find(before);
    test.op = it == operators.end() ? Acl::eEq : it->second;
    test.low = test.high = portNameToNumber(high);
    return test;
}

// The list an entry works on: the numbered one (made when missing) or the line's named list, which another
// line may have removed; then null, after saying so.
Acl::CAccessList* findOrCreateAccessList(CWords& words, CLine& line)
{
    Acl::CAclProcess* store = aclStore(line);
    if (!store)
        return nullptr;
    // In global configuration the words left over are "access-list 101", so the last one is the
    // number. In a named mode nothing is left, and the line's current list is used.
    if (!words.empty() && isAclNumberText(words.back())) {
        const std::string number = words.back();
        words.pop_back();
        if (Acl::CAccessList* list = store->findAccessList(number))
            return list;
        // The number alone sets the kind of a new list: 99 makes a standard one, 100 an extended
        // one.
        auto list = std::make_unique<Acl::CAccessList>(number, aclNumberValue(number) >= 100);
        // The plain pointer is kept before release() hands the list to the store, because the
        // unique_ptr is empty afterwards.
        Acl::CAccessList* kept = list.get();
        store->addAccessList(number, list.release());
        return kept;
    }
    Acl::CAccessList* list = store->findAccessList(line.currentAccessList());
    if (!list)
        line.println("% Access list " + line.currentAccessList() + " does not exist any more.");
    return list;
}

// Adds or removes the statement on the list of the words; a named list of the wrong kind counts as gone.
void applyAclStatement(std::unique_ptr<Acl::CAclStatement> statement, bool remove, bool extended, CWords& words,
    CLine& line)
{
    Acl::CAccessList* list = findOrCreateAccessList(words, line);
    // The line holds a name, not the list itself. Another line may have removed that list and made
    // one of the other kind under the same name while this line stayed in its mode.
    if (list && list->isExtended() != extended) {
        line.println("% Access list " + list->getName() + " does not exist any more.");
        list = nullptr;
    }
    if (!list)
        return;
    // For a removal the statement serves just as a pattern to compare with, and it is destroyed on
    // return.
    if (remove) {
        list->removeStatement(*statement);
    } else if (list->addStatement(statement.get())) {
        // The list holds the statement once addStatement has returned true, so ownership is given
        // up here. On false the unique_ptr still owns it and deletes it.
        statement.release();
    }
}

struct CAclIcmpCode
{
    std::uint8_t type;
    std::uint8_t code;
};

// The ICMP type and code of a message word with a code of its own; the other numbers are types alone.
bool aclIcmpTypeAndCode(const std::string& word, CAclIcmpCode* result)
{
    // Some numbers stand here beside the words so that they get a code as well: "8" gives type 8
    // with code 0, just like "echo". A number such as "3" has no row, and the caller then selects
    // by type alone.
    static const std::map<std::string, CAclIcmpCode> table = { { "echo", { 8, 0 } }, { "echo-reply", { 0, 0 } },
        { "host-unreachable", { 3, 1 } }, { "net-unreachable", { 3, 0 } }, { "port-unreachable", { 3, 3 } },
        { "protocol-unreachable", { 3, 2 } }, { "ttl-exceeded", { 11, 0 } }, { "unreachable", { 3, 0 } },
        { "8", { 8, 0 } }, { "0", { 0, 0 } }, { "11", { 11, 0 } } };
    const auto it = table.find(word);
    if (it == table.end())
        return false;
    *result = it->second;
    return true;
}

bool isAclIcmpMessage(const std::string& word)
{
    return isAclNumberText(word)
        || std::find(std::begin(kAclIcmpMessages), std::end(kAclIcmpMessages), word) != std::end(kAclIcmpMessages);
}

} // namespace

// Port words are looked up and digits are converted; everything else gives 0, which cannot be told
// from a typed "0". At most five digits are converted, which rules out overflow but not values
// above 65535: "70000" gives 70000. The ICMP handler uses this for its type numbers too.
unsigned int portNameToNumber(const std::string& word)
{
    static const std::map<std::string, unsigned int> ports = { { "ftp", 21 }, { "pop3", 110 }, { "smtp", 25 },
        { "telnet", 23 }, { "www", 80 }, { "bootpc", 68 }, { "bootps", 67 }, { "domain", 53 }, { "snmp", 161 },
        { "tftp", 69 } };
    const auto it = ports.find(word);
    if (it != ports.end())
        return it->second;
    return isAclNumberText(word) && word.size() <= 5 ? fromString<unsigned int>(word) : 0;
}

// Must run before buildRouterAccessListPortCommands, which looks up the extended nodes made here.
// The extended "permit" and "remark" stay without children until then, because "permit" is to
// receive the tree of "deny" with "tcp" in it.
void buildRouterAccessListCommands(CCommand* global)
{
    CCommand* accessList = global->addCommand("access-list", "Add an access list entry");
    CCommand* standard = accessList->addCommand("<1-99>", "IP standard access list");
    CCommand* standardDeny = standard->addCommand("deny", "Specify packets to reject");
    buildAclStandardEntry(standardDeny);
    standard->addCommand("permit", "Specify packets to forward")->addChildrenOf(*standardDeny);
    addAclRemark(standard);

    CCommand* extended = accessList->addCommand("<100-199>", "IP extended access list");
    CCommand* deny = extended->addCommand("deny", "Specify packets to reject");
    extended->addCommand("permit", "Specify packets to forward");
    extended->addCommand("remark", "Access list entry comment");
    buildAclIcmpProtocol(
        deny->addCommand("icmp", "Internet Control Message Protocol"), &extendedAccessListIcmpEntryCallBack, true);
    buildAclIcmpProtocol(deny->addCommand("ip", "Any Internet Protocol"), &extendedAccessListIpEntryCallBack, false);
    buildAclPortProtocol(deny->addCommand("udp", "User Datagram Protocol"), kAclUdpPortWords, false,
        &extendedAccessListTcpEntryCallBack);
}

void buildRouterAccessListPortCommands(CCommand* global)
{
    CCommand& extended = (*global)["access-list"]["<100-199>"];
    CCommand& deny = extended["deny"];
    buildAclPortProtocol(deny.addCommand("tcp", "Transmission Control Protocol"), kAclTcpPortWords, true,
        &extendedAccessListTcpEntryCallBack);
    // "tcp" was the last protocol to be added under "deny", so "permit" now receives all four.
    extended["permit"].addChildrenOf(deny);
    extended["remark"].addCommand("LINE", "Comment up to 100 characters")->setEnterHandler(&remarkCallBack);
}

void addNamedAccessListCommands(CCommand* global)
{
    // "no" and "ip" may already be there from other command groups; they are reused so that each
    // word has one node under its parent.
    CCommand* no = global->findChild("no");
    if (!no)
        no = global->addCommand("no", "Negate a command or set its defaults");
    CCommand* noList = no->addCommand("access-list", "Add an access list entry");
    noList->addCommand("<1-99>", "IP standard access list")->setEnterHandler(&noAccessListCallBack);
    noList->addCommand("<100-199>", "IP extended access list")->setEnterHandler(&noAccessListCallBack);

    // Both passes build the same words. Under the global "ip" they open a list, under "no ip" they
    // remove one.
    for (const bool positive : { true, false }) {
        CCommand* parent = positive ? global : no;
        CCommand* ip = parent->findChild("ip");
        if (!ip)
            ip = parent->addCommand("ip", "Global IP configuration subcommands");
        const Handler handler = positive ? Handler(&ipAccessListCallBack) : Handler(&noAccessListCallBack);
        CCommand* kinds = ip->addCommand("access-list", "Named access-list");
        CCommand* standard = kinds->addCommand("standard", "Standard Access List");
        standard->addCommand("<1-99>", "Standard IP access-list number")->setEnterHandler(handler);
        standard->addCommand("WORD", "Access-list name")->setEnterHandler(handler);
        CCommand* extended = kinds->addCommand("extended", "Extended Access List");
        extended->addCommand("<100-199>", "Extended IP access-list number")->setEnterHandler(handler);
        // The positive form's help text has its own leading blank.
        extended->addCommand("WORD", positive ? " name" : "Access-list name")->setEnterHandler(handler);
    }
}

void addRouterStdNaclCommands(CCommandMode* mode)
{
    CCommand* deny = mode->addCommand("deny", "Specify packets to reject");
    buildAclStandardEntry(deny);
    mode->addCommand("permit", "Specify packets to forward")->addChildrenOf(*deny);
    addAclPrefixes(mode);
    addAclRemark(mode);
}

void addRouterExtNaclCommands(CCommandMode* mode)
{
    CCommand* deny = mode->addCommand("deny", "Specify packets to reject");
    CCommand* icmp = deny->addCommand("icmp", "Internet Control Message Protocol");
    buildAclIcmpProtocol(icmp, &extendedAccessListIcmpEntryCallBack, true);
    // Here "ip" takes over the children of "icmp" and with them the ICMP handler, which tells the
    // two apart by the protocol word. The numbered "ip" entries have a tree and a handler of their
    // own, without messages.
    deny->addCommand("ip", "Any Internet Protocol")->addChildrenOf(*icmp);
    buildAclPortProtocol(deny->addCommand("tcp", "Transmission Control Protocol"), kAclTcpPortWords, true,
        &extendedAccessListTcpEntryCallBack);
    buildAclPortProtocol(deny->addCommand("udp", "User Datagram Protocol"), kAclUdpPortWords, false,
        &extendedAccessListTcpEntryCallBack);
    // All protocols must be under "deny" before "permit" takes them over, and both words must
    // exist before the prefixes are added.
    mode->addCommand("permit", "Specify packets to forward")->addChildrenOf(*deny);
    addAclPrefixes(mode);
    addAclRemark(mode);
}

void standardAccessListHostEntryCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const bool remove = takeAclRemovalPrefix(words);
    const CIpAddress address(takeLastAclWord(words));
    // Words are taken strictly from right to left, so the order of these lines is the grammar read
    // backwards. Whatever is not "permit" counts as deny.
    const bool permit = takeLastAclWord(words) == "permit";
    applyAclStatement(std::make_unique<Acl::CStdIpStatement>(permit, address, CIpAddress("0.0.0.0")), remove, false,
        words, line);
}

void standardAccessListEntryCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const bool remove = takeAclRemovalPrefix(words);
    const CAclAddress source = takeAclAddress(words);
    const bool permit = takeLastAclWord(words) == "permit";
    applyAclStatement(std::make_unique<Acl::CStdIpStatement>(permit, source.address, source.wildcard), remove, false,
        words, line);
}

void extendedAccessListIpEntryCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const bool remove = takeAclRemovalPrefix(words);
    // The destination is typed last and therefore has to be taken first; swapping the two lines
    // would exchange source and destination.
    const CAclAddress destination = takeAclAddress(words);
    const CAclAddress source = takeAclAddress(words);
    takeLastAclWord(words); // "ip"
    const bool permit = takeLastAclWord(words) == "permit";
    applyAclStatement(std::make_unique<Acl::CExtIpStatement>(permit, source.address, source.wildcard,
                          destination.address, destination.wildcard),
        remove, true, words, line);
}

void extendedAccessListIcmpEntryCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const bool remove = takeAclRemovalPrefix(words);
    std::string message;
    // A number here is a message only when a whole destination stands before it.
    if (!words.empty() && isAclIcmpMessage(words.back()) && words.back() != "any")
        message = takeLastAclWord(words);
    const CAclAddress destination = takeAclAddress(words);
    const CAclAddress source = takeAclAddress(words);
    const bool icmp = takeLastAclWord(words) == "icmp";
    const bool permit = takeLastAclWord(words) == "permit";

    std::unique_ptr<Acl::CExtIpStatement> statement;
    CAclIcmpCode code {};
    // Each message word has a code in the table, so what remains without one is a number. The
    // limit of 256 folds larger values into the single case handled at the end: "300" becomes 256.
    const bool hasCode = !message.empty() && aclIcmpTypeAndCode(message, &code);
    const unsigned int number = !message.empty() && !hasCode && isAclNumberText(message)
        ? static_cast<unsigned int>(std::min<std::size_t>(portNameToNumber(message), 256))
        : 0;
    // Without a message the statement covers the whole protocol, with a known code it selects type
    // and code, and otherwise the type alone. For "ip" entries the same three cases are built on
    // the plain IP statement.
    if (icmp) {
        if (message.empty())
            statement = std::make_unique<Acl::CExtIcmpStatement>(
                permit, source.address, source.wildcard, destination.address, destination.wildcard);
        else if (hasCode)
            statement = std::make_unique<Acl::CExtIcmpStatement>(permit, source.address, source.wildcard,
                destination.address, destination.wildcard, code.type, code.code, message);
        else
            statement = std::make_unique<Acl::CExtIcmpStatement>(permit, source.address, source.wildcard,
                destination.address, destination.wildcard, static_cast<std::uint8_t>(number & 0xff), message);
    } else if (message.empty()) {
        statement = std::make_unique<Acl::CExtIpStatement>(
            permit, source.address, source.wildcard, destination.address, destination.wildcard);
    } else if (hasCode) {
        statement = std::make_unique<Acl::CExtIpStatement>(permit, source.address, source.wildcard,
            destination.address, destination.wildcard, code.type, code.code, message);
    } else {
        // A type the table lacks takes any code.
        statement = std::make_unique<Acl::CExtIpStatement>(
            permit, source.address, source.wildcard, destination.address, destination.wildcard);
        statement->selectIcmpType(static_cast<std::uint8_t>(number & 0xff), message);
    }
    // Masked to a byte, 256 has become type 0 above, which is echo-reply. This call replaces that
    // selection, so it must come after the statement is built and before it is applied.
    if (number > 255)
        statement->selectNoIcmpType(message);
    applyAclStatement(std::move(statement), remove, true, words, line);
}

void extendedAccessListTcpEntryCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const bool remove = takeAclRemovalPrefix(words);
    bool established = false;
    if (!words.empty() && words.back() == "established") {
        established = true;
        words.pop_back();
    }
    const CAclPortTest destinationPorts = takeAclPortTest(words);
    const CAclAddress destination = takeAclAddress(words);
    const CAclPortTest sourcePorts = takeAclPortTest(words);
    const CAclAddress source = takeAclAddress(words);
    const bool tcp = takeLastAclWord(words) == "tcp";
    const bool permit = takeLastAclWord(words) == "permit";

    std::unique_ptr<Acl::CExtTcpStatement> statement;
    // The UDP statement derives from the TCP one, so both go through the same port setters below.
    // The grammar offers "established" for TCP alone.
    if (tcp)
        statement = std::make_unique<Acl::CExtTcpStatement>(
            permit, source.address, source.wildcard, destination.address, destination.wildcard, established);
    else
        statement = std::make_unique<Acl::CExtUdpStatement>(
            permit, source.address, source.wildcard, destination.address, destination.wildcard);
    // The setters are called just for tests that were typed; otherwise the statement keeps the
    // port state its constructor gave it.
    if (sourcePorts.op != Acl::eNoOperator)
        statement->setSourcePortRange(sourcePorts.op, sourcePorts.low, sourcePorts.high);
    if (destinationPorts.op != Acl::eNoOperator)
        statement->setDestinationPortRange(destinationPorts.op, destinationPorts.low, destinationPorts.high);
    applyAclStatement(std::move(statement), remove, true, words, line);
}

void remarkCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const std::string text = takeLastAclWord(words);
    takeLastAclWord(words); // "remark"
    // Remarks skip applyAclStatement, so the kind of the list is not checked: they fit standard
    // and extended lists alike.
    Acl::CAccessList* list = findOrCreateAccessList(words, line);
    if (!list)
        return;
    // A running configuration replayed over itself brings its remarks again: each text is kept once.
    for (int i = 0; i < list->getRemarkCount(); ++i) {
        if (list->getRemarkAt(i) == text)
            return;
    }
    list->addRemark(text);
}

void ipAccessListCallBack(const CWords& typed, CLine& line)
{
    CWords words = typed;
    const std::string name = takeLastAclWord(words);
    const bool extended = takeLastAclWord(words) == "extended";
    if (name.empty())
        return;
    if (isAclNumberText(name)) {
        const unsigned int value = aclNumberValue(name);
        // "standard 150" and "extended 50" are refused here, as is a number too long to convert,
        // since it counts as 0. A name that is not all digits skips this check.
        const bool inRange = extended ? value >= 100 && value <= 199 : value >= 1 && value <= 99;
        if (!inRange) {
            line.println("% Invalid access list name.");
            return;
        }
    }
    Acl::CAclProcess* store = aclStore(line);
    if (!store)
        return;
    Acl::CAccessList* list = store->findAccessList(name);
    if (!list) {
        auto made = std::make_unique<Acl::CAccessList>(name, extended);
        list = made.get();
        store->addAccessList(name, made.release());
    }
    // This can fail just for a list that existed before, as a new one was made with the requested
    // kind. The line's current list and mode stay as they were on refusal.
    if (list->isExtended() != extended) {
        line.println("Access-list type conflicts with prior definition");
        line.print("% A named ");
        line.print(list->isExtended() ? "extended" : "standard");
        line.println(" IP access list with this name already exists");
        return;
    }
    // The entry handlers of the mode find their list through this name, so it is set before the
    // mode changes.
    line.currentAccessList() = name;
    line.setMode(extended ? "extNacl" : "stdNacl", false);
}

void noAccessListCallBack(const CWords& words, CLine& line)
{
    if (words.empty())
        return;
    // Only the last word counts, so "no access-list 10" and "no ip access-list standard 10" do the
    // same. A line still in the mode of the removed list is told so at its next entry.
    if (Acl::CAclProcess* store = aclStore(line))
        store->removeAccessList(words.back());
}

} // namespace CommandSet
