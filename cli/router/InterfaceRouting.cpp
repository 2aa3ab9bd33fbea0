/*
 * Builds the command nodes for a router interface's metrics, EIGRP and OSPF settings, split
 * horizon, access lists and NAT side, and carries out the lines typed against them. The add
 * functions tie nodes to handlers while a mode is being built; later a handler gets the typed
 * words, asks routerPortOrLeave for the current port and writes the value there. Many handlers
 * serve both a command and its no form and tell them apart by the first word, so the word
 * positions they read must match the tree built here. EIGRP summaries go through the EIGRP process
 * of the typed AS when there is one.
 */
#include "cli/engine/Line.h"
#include "cli/router/InterfaceHandlers.h"
#include "cli/router/InterfaceModes.h"
#include "engine/core/Conversions.h"
#include "engine/core/Exception.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/PortType.h"
#include "engine/ports/RouterPort.h"
#include "engine/ports/SummaryAddress.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"

#include <memory>

namespace CommandSet {
namespace {

// Handlers shared by a command and its no form use this to learn which was typed, so "no" has to
// stay the first word of the list. An empty list counts as not negated.
bool routingIsNegated(const CWords& words)
{
    return !words.empty() && words.front() == "no";
}

// The last word as a number of the type; false when it is none.
template <typename T> bool lastNumber(const CWords& words, T& value)
{
    // An empty list has no last word, and back() on it would be undefined.
    if (words.empty())
        return false;
    try {
        // A failed conversion throws before the assignment, so value keeps what the caller put
        // there.
        value = fromString<T>(words.back(), true);
    } catch (const Util::CInvalidConversion&) {
        return false;
    }
    return true;
}

// Tells a numbered access list from a named one, and tests a typed distance before it is
// converted. The parsed value itself is dropped.
bool isUnsignedWord(const std::string& text)
{
    try {
        fromString<unsigned int>(text, true);
    } catch (const Util::CInvalidConversion&) {
        return false;
    }
    return true;
}

} // namespace

// The positive forms of bandwidth and delay take a value while their no forms end at the keyword,
// yet both lead to the same handler, which is why those handlers look at the first word. LNQ has a
// separate handler for each direction.
void addMetricCommands(CCommand* mode, CCommand* no, bool withLnq)
{
    const char bandwidthHelp[] = "Set bandwidth informational parameter";
    const char delayHelp[] = "Specify interface throughput delay";
    mode->addCommand("bandwidth", bandwidthHelp)
        ->addCommand("<1-10000000>", "Bandwidth in kilobits")
        ->setEnterHandler(&bandwidthCallBack);
    mode->addCommand("delay", delayHelp)
        ->addCommand("<1-16777215>", "Throughput delay (tens of microseconds)")
        ->setEnterHandler(&delayCallBack);
    no->addCommand("bandwidth", bandwidthHelp)->setEnterHandler(&bandwidthCallBack);
    no->addCommand("delay", delayHelp)->setEnterHandler(&delayCallBack);
    if (!withLnq)
        return;
    const char lnqHelp[] = "LNQ interface subcommands";
    const char enableHelp[] = "Enable LNQ on interface";
    mode->addCommand("lnq", lnqHelp)->addCommand("enable", enableHelp)->setEnterHandler(&routerLnqEnableCallBack);
    no->addCommand("lnq", lnqHelp)->addCommand("enable", enableHelp)->setEnterHandler(&routerNoLnqEnableCallBack);
}

void bandwidthCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    std::uint32_t kbps = 0;
    // The no form carries no number, so it is tested before the last word is parsed: in "no
    // bandwidth" that word is "bandwidth" itself. A value of 0, or a word that is no number,
    // leaves the port as it was.
    if (routingIsNegated(words))
        port->resetBandwidth();
    else if (lastNumber(words, kbps) && kbps >= 1)
        port->setMetricBandwidth(kbps);
}

void delayCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    std::uint32_t tens = 0;
    // The typed number counts tens of microseconds and the port is given ten times as much, so
    // "delay 100" passes 1000. The upper limit keeps the product at 167772150 or less, well inside
    // 32 bits.
    if (routingIsNegated(words))
        port->resetDelay();
    else if (lastNumber(words, tens) && tens >= 1 && tens <= 16777215u)
        port->setDelay(tens * 10u);
}

void routerLnqEnableCallBack(const CWords&, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    // Loopback ports are turned away with a message before the flag is touched. The no form makes
    // no such test and clears the flag on whatever router port it gets.
    if (port->getType() == Port::eLoopback) {
        line.println("% LNQ is not supported on this interface, or for this encapsulation");
        return;
    }
    port->setLnqEnabled(true);
}

void routerNoLnqEnableCallBack(const CWords&, CLine& line)
{
    if (Port::CRouterPort* port = routerPortOrLeave(line))
        port->setLnqEnabled(false);
}

// Where a no form needs fewer words than the positive one, it gets its own shorter chain of nodes.
// Split-horizon and summary-address take the same words in both forms and share their nodes.
void addRoutingProtocolCommands(CCommand* ip, CCommand* noIp)
{
    const char eigrpHelp[] = "Enhanced Interior Gateway Routing Protocol (EIGRP)";
    const char asHelp[] = "Autonomous system number";
    const char helloHelp[] = "Configures IP-EIGRP hello interval";
    ip->addCommand("hello-interval", helloHelp)
        ->addCommand("eigrp", eigrpHelp)
        ->addCommand("<1-65535>", asHelp)
        ->addCommand("<1-65535>", "Seconds between hello transmissions")
        ->setEnterHandler(&ipHelloIntervalEigrpCallBack);
    // The no form stops at the AS number, so the last word is the AS here but the seconds in the
    // positive form. The handler depends on that difference.
    noIp->addCommand("hello-interval", helloHelp)
        ->addCommand("eigrp", eigrpHelp)
        ->addCommand("<1-65535>", asHelp)
        ->setEnterHandler(&ipHelloIntervalEigrpCallBack);

    const char ospfHelp[] = "OSPF interface commands";
    const char authenticationHelp[] = "Enable authentication";
    const char keyHelp[] = "Authentication password (key)";
    const char costHelp[] = "Interface cost";
    const char deadHelp[] = "Interval after which a neighbor is declared dead";
    const char helloIntervalHelp[] = "Time between HELLO packets";
    const char digestHelp[] = "Message digest authentication password (key)";
    const char priorityHelp[] = "Router priority";
    CCommand* ospf = ip->addCommand("ospf", ospfHelp);
    // Plain "authentication" is a complete command and also has two children, so the same handler
    // sits on three nodes and finds the variant from the last word.
    CCommand* authentication = ospf->addCommand("authentication", authenticationHelp);
    authentication->setEnterHandler(&ipOspfAuthenticationCallBack);
    authentication->addCommand("message-digest", "Use message-digest authentication")
        ->setEnterHandler(&ipOspfAuthenticationCallBack);
    authentication->addCommand("null", "Use no authentication")->setEnterHandler(&ipOspfAuthenticationCallBack);
    ospf->addCommand("authentication-key", keyHelp)
        ->addCommand("LINE", "The OSPF password (key) (maximum 8 characters)")
        ->setEnterHandler(&ipOspfAuthenticationKeyCallBack);
    ospf->addCommand("cost", costHelp)->addCommand("<1-65535>", "Cost")->setEnterHandler(&ipOspfCostCallBack);
    ospf->addCommand("dead-interval", deadHelp)
        ->addCommand("<1-65535>", "Seconds")
        ->setEnterHandler(&ipOspfDeadIntervalCallBack);
    ospf->addCommand("hello-interval", helloIntervalHelp)
        ->addCommand("<1-65535>", "Seconds")
        ->setEnterHandler(&ipOspfHelloIntervalCallBack);
    ospf->addCommand("message-digest-key", digestHelp)
        ->addCommand("<1-255>", "Key ID")
        ->addCommand("md5", "Use MD5 algorithm")
        ->addCommand("LINE", "The OSPF password (key) (maximum 16 characters)")
        ->setEnterHandler(&ipOspfMessageDigestKeyMd5CallBack);
    ospf->addCommand("priority", priorityHelp)
        ->addCommand("<0-255>", "Priority")
        ->setEnterHandler(&ipOspfPriorityCallBack);

    CCommand* noOspf = noIp->addCommand("ospf", ospfHelp);
    noOspf->addCommand("authentication", authenticationHelp)->setEnterHandler(&ipOspfAuthenticationCallBack);
    noOspf->addCommand("authentication-key", keyHelp)->setEnterHandler(&ipOspfAuthenticationKeyCallBack);
    noOspf->addCommand("cost", costHelp)->setEnterHandler(&ipOspfCostCallBack);
    noOspf->addCommand("dead-interval", deadHelp)->setEnterHandler(&ipOspfDeadIntervalCallBack);
    noOspf->addCommand("hello-interval", helloIntervalHelp)->setEnterHandler(&ipOspfHelloIntervalCallBack);
    // Removing a key takes its ID but not the md5 part or the password.
    noOspf->addCommand("message-digest-key", digestHelp)
        ->addCommand("<1-255>", "Key ID")
        ->setEnterHandler(&ipOspfMessageDigestKeyMd5CallBack);
    noOspf->addCommand("priority", priorityHelp)->setEnterHandler(&ipOspfPriorityCallBack);

    // Shared with the negated branch: one node, one handler that reads the "no".
    CCommand* splitHorizon = ip->addCommand("split-horizon", "Perform split horizon");
    splitHorizon->setEnterHandler(&ipSplitHorizonCallBack);
    CCommand* summary = ip->addCommand("summary-address", "Perform address summarization");
    // The handler sits on both the mask and the distance because the distance may be left out.
    CCommand* mask = summary->addCommand("eigrp", eigrpHelp)
                         ->addCommand("<1-65535>", asHelp)
                         ->addCommand("A.B.C.D", "IP address")
                         ->addCommand("A.B.C.D", "IP network mask");
    mask->setEnterHandler(&ipSummaryAddressEigrpCallBack);
    mask->addCommand("<1-255>", "Administrative distance")->setEnterHandler(&ipSummaryAddressEigrpCallBack);
    // Both branches now hold the same nodes, so a change to either subtree shows in the positive
    // and the negated form alike.
    noIp->addChild(splitHorizon);
    noIp->addChild(summary);
}

// Reads the line from its end. "ip hello-interval eigrp 100 5" gives 5 seconds, turned into 5000,
// then drops that word and reads 100 as the AS. "no ip hello-interval eigrp 100" skips the first
// step and gives AS 100 the port's default interval.
void ipHelloIntervalEigrpCallBack(const CWords& typed, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    // A copy is needed because the seconds are popped off to bring the AS number to the end.
    CWords words = typed;
    // Typed in seconds, kept in milliseconds, as the EIGRP hello timer reads it.
    std::uint32_t interval = port->getDefaultEigrpHelloInterval();
    if (!routingIsNegated(words)) {
        std::uint16_t seconds = 0;
        if (!lastNumber(words, seconds))
            return;
        // The largest 16-bit value gives 65535000, which fits in 32 bits.
        interval = static_cast<std::uint32_t>(seconds) * 1000u;
        words.pop_back();
    }
    std::uint16_t as = 0;
    if (lastNumber(words, as))
        port->setEigrpHelloInterval(as, interval);
}

// Turns the words into the port's type code: 0 for null, 1 for plain authentication, 2 for
// message-digest and 3 for the no form. With a code of its own, a removed setting stays distinct
// from an explicit null.
void ipOspfAuthenticationCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    int code = 1;
    // The negated form is tested first, since its last word is "authentication" and it would
    // otherwise keep the code 1 of the plain command.
    if (routingIsNegated(words))
        code = 3;
    else if (words.back() == "null")
        code = 0;
    else if (words.back() == "message-digest")
        code = 2;
    port->setOspfAuthenticationType(code);
}

// The no form passes an empty key, because its last word is the keyword "authentication-key" and
// not a password.
void ipOspfAuthenticationKeyCallBack(const CWords& words, CLine& line)
{
    if (Port::CRouterPort* port = routerPortOrLeave(line))
        port->setOspfAuthenticationKey(routingIsNegated(words) ? std::string() : words.back());
}

// For the no form the || stops before any parsing, so cost keeps its initial 0 and the port
// receives that. In the positive form a word that does not convert leaves the port unchanged. The
// dead and hello interval handlers below work the same way.
void ipOspfCostCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    std::uint16_t cost = 0;
    if (port && (routingIsNegated(words) || lastNumber(words, cost)))
        port->setOspfCost(cost);
}

// The seconds are handed over as typed, without the conversion to milliseconds that the EIGRP
// hello interval gets.
void ipOspfDeadIntervalCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    std::uint16_t seconds = 0;
    if (port && (routingIsNegated(words) || lastNumber(words, seconds)))
        port->setOspfDeadInterval(seconds);
}

void ipOspfHelloIntervalCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    std::uint16_t seconds = 0;
    if (port && (routingIsNegated(words) || lastNumber(words, seconds)))
        port->setOspfHelloInterval(seconds);
}

// Starts from 1 and not from 0, because 0 is a priority that can be typed: in OSPF it keeps the
// router from becoming designated router. "no ip ospf priority" therefore passes 1, while "ip ospf
// priority 0" passes 0.
void ipOspfPriorityCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    std::uint16_t priority = 1;
    if (port && (routingIsNegated(words) || lastNumber(words, priority)))
        port->setOspfPriority(static_cast<std::int16_t>(priority));
}

// The key ID is found by position, since the password follows it in the positive form. Counting
// from 0, it is word 3 in "ip ospf message-digest-key 5 md5 abc" and word 4 in "no ip ospf
// message-digest-key 5".
void ipOspfMessageDigestKeyMd5CallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    // [no] ip ospf message-digest-key <id> ...
    const std::size_t idAt = routingIsNegated(words) ? 4 : 3;
    if (words.size() <= idAt)
        return;
    std::uint16_t id = 0;
    try {
        id = fromString<std::uint16_t>(words[idAt], true);
    } catch (const Util::CInvalidConversion&) {
        return;
    }
    if (routingIsNegated(words)) {
        port->removeOspfMessageDigestKey(id);
        return;
    }
    // A false result is reported as a key ID already in use, quoted as it was typed.
    if (!port->addOspfMessageDigestKey(id, words.back()))
        line.println("OSPF: Key " + words[idAt] + " already exists");
}

// Works on a copy without the leading "no", so words 3, 4 and 5 are the AS, address and mask in
// both forms. The words are parsed and tested before the process or the port is asked for a
// change, so a line that fails a test changes no summary.
void ipSummaryAddressEigrpCallBack(const CWords& typed, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    CWords words = typed;
    const bool negated = routingIsNegated(words);
    if (negated)
        words.erase(words.begin());
    // ip summary-address eigrp <as> <address> <mask> [<distance>]
    std::uint32_t distance = 5;
    if (words.size() == 7) {
        if (!isUnsignedWord(words.back()))
            return;
        distance = fromString<unsigned int>(words.back(), true);
        words.pop_back();
    }
    // The limit of 255 also lets the distance be cast to eight bits below without loss.
    if (words.size() != 6 || distance < 1 || distance > 255)
        return;
    const CIpAddress mask(words[5]);
    if (!mask.isValidMask()) {
        line.println("IP-EIGRP: Discontiguous mask is not supported");
        return;
    }
    const CIpAddress network = CIpAddress(words[4]).getNetworkAddress(mask);
    std::uint16_t as = 0;
    try {
        as = fromString<std::uint16_t>(words[3], true);
    } catch (const Util::CInvalidConversion&) {
        return;
    }
    auto entry = std::make_unique<Eigrp::CSummaryAddress>(network, mask, static_cast<std::uint8_t>(distance));
    // A process found for this AS handles the change itself. If the device is no router, or has no
    // EIGRP main process or no process with this number, the port is given the change under the AS
    // number instead, so a summary can be typed before its process exists.
    auto* router = dynamic_cast<Device::CRouter*>(line.getDevice());
    auto* main = router ? dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess()) : nullptr;
    Eigrp::CEigrpProcess* process = main ? main->findProcess(as) : nullptr;
    // For a removal the entry merely describes what to take away; it stays owned here and is freed
    // on return.
    if (negated) {
        if (process)
            process->removeSummaryAddress(port, *entry);
        else
            port->removeEigrpSummaryAddress(as, entry.get());
        return;
    }
    const bool taken
        = process ? process->addSummaryAddress(port, entry.get()) : port->addEigrpSummaryAddress(as, entry.get());
    // Ownership passes on only when the callee reports that it took the entry. After a false
    // result the unique_ptr still deletes it, so release() has to follow the call and depend on
    // its result.
    if (taken)
        entry.release();
}

void ipSplitHorizonCallBack(const CWords& words, CLine& line)
{
    if (Port::CRouterPort* port = routerPortOrLeave(line))
        port->setSplitHorizon(!routingIsNegated(words));
}

void addAccessGroupAndNatCommands(CCommand* ip, CCommand* noIp, bool withAccessGroups)
{
    if (withAccessGroups) {
        const char groupHelp[] = "Specify access control for packets";
        const char numberHelp[] = "IP access list (standard or extended)";
        const char nameHelp[] = "Access-list name";
        CCommand* group = ip->addCommand("access-group", groupHelp);
        CCommand* number = group->addCommand("<1-199>", numberHelp);
        number->addCommand("in", "inbound packets")->setEnterHandler(&ipAccessGroupCallBack);
        number->addCommand("out", "outbound packets")->setEnterHandler(&ipAccessGroupCallBack);
        // The WORD node gets the in and out children of the number node, so those two have to be
        // added before this line.
        group->addCommand("WORD", nameHelp)->addChildrenOf(*number);
        CCommand* noGroup = noIp->addCommand("access-group", groupHelp);
        // The no form needs in and out nodes of its own because they lead to a different handler.
        for (CCommand* list : { noGroup->addCommand("<1-199>", numberHelp), noGroup->addCommand("WORD", nameHelp) }) {
            list->addCommand("in", "inbound packets")->setEnterHandler(&noIpAccessGroupCallBack);
            list->addCommand("out", "outbound packets")->setEnterHandler(&noIpAccessGroupCallBack);
        }
    }
    const char natHelp[] = "NAT interface commands";
    const char insideHelp[] = "Inside interface for address translation";
    const char outsideHelp[] = "Outside interface for address translation";
    CCommand* nat = ip->addCommand("nat", natHelp);
    nat->addCommand("inside", insideHelp)->setEnterHandler(&ipNatInsideCallBack);
    nat->addCommand("outside", outsideHelp)->setEnterHandler(&ipNatOutsideCallBack);
    CCommand* noNat = noIp->addCommand("nat", natHelp);
    noNat->addCommand("inside", insideHelp)->setEnterHandler(&ipNatInsideCallBack);
    noNat->addCommand("outside", outsideHelp)->setEnterHandler(&ipNatOutsideCallBack);
}

// The list is the word before the direction: "101" in "ip access-group 101 in". A word that reads
// as a number must lie between 1 and 199; another word is taken as a name. The range is tested
// here as well as in the tree, since a number outside it could otherwise pass as a name.
void ipAccessGroupCallBack(const CWords& words, CLine& line)
{
    if (words.size() < 2)
        return;
    std::string list = words[words.size() - 2];
    if (isUnsignedWord(list)) {
        const auto number = fromString<unsigned int>(list, true);
        if (number < 1 || number > 199) {
            line.println("% Invalid access list name.");
            return;
        }
        // Writing the number back from its value gives the port one spelling for each numbered
        // list.
        list = std::to_string(number);
    }
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    if (words.back() == "in")
        port->setInboundAccessList(list);
    else
        port->setOutboundAccessList(list);
}

// Clears the list of the given direction by setting an empty name. The list word in the command is
// not compared with the one in place.
void noIpAccessGroupCallBack(const CWords& words, CLine& line)
{
    Port::CRouterPort* port = routerPortOrLeave(line);
    if (!port)
        return;
    if (words.back() == "in")
        port->setInboundAccessList(std::string());
    else
        port->setOutboundAccessList(std::string());
}

// The port is given a single side value, so choosing inside replaces outside, and the other way
// round.
void ipNatInsideCallBack(const CWords& words, CLine& line)
{
    if (Port::CRouterPort* port = routerPortOrLeave(line))
        port->setNatSide(routingIsNegated(words) ? Port::CRouterPort::eNatNone : Port::CRouterPort::eNatInside);
}

void ipNatOutsideCallBack(const CWords& words, CLine& line)
{
    if (Port::CRouterPort* port = routerPortOrLeave(line))
        port->setNatSide(routingIsNegated(words) ? Port::CRouterPort::eNatNone : Port::CRouterPort::eNatOutside);
}

} // namespace CommandSet
