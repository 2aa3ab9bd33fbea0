/*
 * Builds the command tree of the OSPF configuration mode and applies its commands to the process
 * being configured. addRouterOspfCommands adds nearly the same branches to the mode and to its
 * "no" node, with shared callbacks that use isNoForm to choose between setting and undoing. Except
 * for "exit", a callback first asks currentOspfProcess for its target and stops on null. Area IDs
 * pass through readOspfAreaId, and the authentication and network commands go on only for area 0.
 */
#include "cli/router/RoutingCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/core/Conversions.h"
#include "engine/core/IpAddress.h"
#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/ospf/OspfArea.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/ospf/OspfProcess.h"

#include <cstdint>
#include <string>

namespace CommandSet {
namespace {

using RoutingCli::isNoForm;

// An area ID typed as one number keeps that form for the running configuration.
CIpAddress readOspfAreaId(const std::string& word)
{
    if (word.find('.') != std::string::npos)
        return CIpAddress(word);
    CIpAddress area(fromString<unsigned int>(word, true));
    area.setDecimalForm(true);
    return area;
}

bool isBackboneArea(const CIpAddress& area, CLine& line)
{
    if (area.toInt() == 0)
        return true;
    line.println("Only AREA 0 is supported");
    return false;
}

void addAreaAuthentication(CCommand* area)
{
    // The plain and the message-digest form end in one handler, which tells them apart by the
    // number of words.
    CCommand* authentication = area->addCommand("authentication", "Enable authentication");
    authentication->setEnterHandler(&areaAuthenticationCallBack);
    authentication->addCommand("message-digest", "Use message-digest authentication")
        ->setEnterHandler(&areaAuthenticationCallBack);
}

// area <0-4294967295>|A.B.C.D authentication [message-digest]; the "no" tree also ends at the area ID.
void addOspfArea(CCommand* parent, bool negative)
{
    CCommand* area = parent->addCommand("area", "OSPF area parameters");
    for (CCommand* id : { area->addCommand("<0-4294967295>", "OSPF area ID as a decimal value"),
             area->addCommand("A.B.C.D", "OSPF area ID in IP address format") }) {
        // Only "no area ID" is complete at the ID and removes the area; the positive tree needs
        // "authentication" to follow.
        if (negative)
            id->setEnterHandler(&noAreaCallBack);
        addAreaAuthentication(id);
    }
}

// The grammar is the same for both forms, so "no network" needs the full statement, including the
// area.
void addOspfNetworkArea(CCommand* parent)
{
    CCommand* area = parent->addCommand("network", "Enable routing on an IP network")
                         ->addCommand("A.B.C.D", "Network number")
                         ->addCommand("A.B.C.D", "OSPF wild card bits")
                         ->addCommand("area", "Set the OSPF area ID");
    area->addCommand("<0-4294967295>", "OSPF area ID as a decimal value")
        ->setEnterHandler(&networkAreaCallBack);
    area->addCommand("A.B.C.D", "OSPF area ID in IP address format")->setEnterHandler(&networkAreaCallBack);
}

void addOspfOriginationAndLogging(CCommand* parent)
{
    // Both option pairs below share one handler per pair, and the last node reached decides how
    // many words arrive.
    CCommand* originate = parent->addCommand("default-information", "Control distribution of default information")
                              ->addCommand("originate", "Distribute a default route");
    originate->setEnterHandler(&routerOspfDefaultInformationOriginateCallBack);
    // The running configuration writes the "always" form; replaying it reads it back.
    originate->addCommand("always", "Always advertise default route")
        ->setEnterHandler(&routerOspfDefaultInformationOriginateCallBack);
    CCommand* logging = parent->addCommand("log-adjacency-changes", "Log changes in adjacency state");
    logging->setEnterHandler(&logAdjacencyChangesCallBack);
    logging->addCommand("detail", "Log all state changes")->setEnterHandler(&logAdjacencyChangesCallBack);
}

} // namespace

namespace RoutingCli {

// Resolves the process from the line's current routing process on each call, so no pointer
// outlives a command. The number is parsed from that text and looked up in the router's main
// process. A null result has already moved the line to global mode, so callers only have to
// return.
Ospf::COspfProcess* currentOspfProcess(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    auto* main = router ? dynamic_cast<Ospf::COspfMainProcess*>(router->getOspfMainProcess()) : nullptr;
    unsigned int number = 0;
    Ospf::COspfProcess* process = nullptr;
    if (main && processNumberOf(line.currentRoutingProcess(), "ospf", number))
        process = main->findProcess(number);
    // The process went (another line removed it): there is nothing left to configure here.
    if (!process)
        line.setMode("global", false);
    return process;
}

} // namespace RoutingCli

void addRouterOspfCommands(CCommandMode* mode)
{
    addOspfArea(mode, false);
    addOspfOriginationAndLogging(mode);
    mode->addCommand("exit", "Exit from routing protocol configuration mode")
        ->setEnterHandler(&routerOspfExitCallBack);
    addOspfNetworkArea(mode);
    // Everything hung below this node reaches its callback with "no" as the first word, which is
    // what isNoForm relies on. The exit command is left out of it.
    CCommand* no = mode->addCommand("no", "Negate a command or set its defaults");
    addOspfArea(no, true);
    addOspfOriginationAndLogging(no);
    addOspfNetworkArea(no);
    RoutingCli::addPassiveInterface(no, &routerOspfPassiveInterfaceCallBack);
    RoutingCli::addPassiveInterface(mode, &routerOspfPassiveInterfaceCallBack);
}

void routerOspfExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

void areaAuthenticationCallBack(const CWords& words, CLine& line)
{
    Ospf::COspfProcess* ospf = RoutingCli::currentOspfProcess(line);
    if (!ospf)
        return;
    // area, ID, authentication, [message-digest]; or no, area, ID, authentication, [message-digest].
    const bool no = isNoForm(words);
    // The shortest complete forms are "area 0 authentication" with three words and "no area 0
    // authentication" with four; the check also keeps the index below in range.
    if (words.size() < (no ? 4u : 3u))
        return;
    const CIpAddress area = readOspfAreaId(words[no ? 2 : 1]);
    if (!isBackboneArea(area, line))
        return;
    // 0 clears authentication, 1 is the plain form and 2 is message-digest. "area 0
    // authentication" has three words and gives 1; with "message-digest" it has four and gives 2.
    // The negative form gives 0 whether or not "message-digest" follows.
    const std::uint32_t kind = no ? 0 : (words.size() == 3 ? 1 : 2);
    ospf->setAreaAuthentication(area, kind);
}

void noAreaCallBack(const CWords& words, CLine& line)
{
    Ospf::COspfProcess* ospf = RoutingCli::currentOspfProcess(line);
    if (!ospf || words.empty())
        return;
    // The ID is the last word here because the command ends at it.
    const CIpAddress area = readOspfAreaId(words.back());
    const Ospf::COspfArea* found = ospf->findArea(area);
    if (!found) {
        line.println("OSPF: Specified area is not configured");
        return;
    }
    // An area still used by network statements is kept, so those statements have to go first.
    if (found->getNetworkCount() > 0) {
        line.println("OSPF: Area "
            + (area.isDecimalForm() ? toString<unsigned int>(area.toInt()) : area.toString())
            + " cannot be deleted before its network command is removed");
        return;
    }
    ospf->removeArea(area);
}

void routerOspfDefaultInformationOriginateCallBack(const CWords& words, CLine& line)
{
    // There are three states. "no" switches origination off even when "always" follows it, so
    // isNoForm has to be tested before the last word.
    if (Ospf::COspfProcess* ospf = RoutingCli::currentOspfProcess(line))
        ospf->setDefaultInformationOriginate(isNoForm(words) ? Ospf::COspfProcess::kDefaultOff
                : !words.empty() && words.back() == "always" ? Ospf::COspfProcess::kDefaultAlways
                                                              : Ospf::COspfProcess::kDefaultOriginate);
}

void logAdjacencyChangesCallBack(const CWords& words, CLine& line)
{
    Ospf::COspfProcess* ospf = RoutingCli::currentOspfProcess(line);
    if (!ospf)
        return;
    // The positive forms have one or two words, the negative ones two or three; "detail" is the longer one.
    const bool detail = words.size() == (isNoForm(words) ? 3u : 2u);
    // "no log-adjacency-changes detail" steps down to plain logging, and only the shorter "no
    // log-adjacency-changes" turns logging off. The positive forms give plain or detailed logging.
    if (isNoForm(words))
        ospf->setLogAdjacencyChanges(detail ? Ospf::COspfProcess::kLogOn : Ospf::COspfProcess::kLogOff);
    else
        ospf->setLogAdjacencyChanges(detail ? Ospf::COspfProcess::kLogDetail : Ospf::COspfProcess::kLogOn);
}

void networkAreaCallBack(const CWords& typed, CLine& line)
{
    Ospf::COspfProcess* ospf = RoutingCli::currentOspfProcess(line);
    // [no], network, address, wildcard or mask, area, area ID.
    if (!ospf || typed.size() < 5)
        return;
    const bool no = isNoForm(typed);
    const std::size_t n = typed.size();
    const CIpAddress area = readOspfAreaId(typed[n - 1]);
    if (!isBackboneArea(area, line))
        return;
    CIpAddress wildcard;
    // The third word from the end may be a wildcard or a mask; wildcardOf delivers the wildcard
    // used below, or false for a pattern that is neither. Nothing has been changed on the process
    // by then.
    if (!RoutingCli::wildcardOf(CIpAddress(typed[n - 3]), wildcard)) {
        line.println("OSPF: Invalid address/mask combination (discontiguous mask)");
        return;
    }
    CIpAddress network(typed[n - 4]);
    // The network address carries the decimal flag of the area ID as well.
    network.setDecimalForm(area.isDecimalForm());
    // The statement is built in the same way for both forms, so a removal passes the same values
    // as the addition it undoes.
    Ospf::COspfNetworkStatement statement;
    statement.areaId = area;
    statement.network = CIpNetwork(network, wildcard);
    if (no)
        ospf->removeNetwork(statement);
    else
        ospf->addNetwork(statement);
}

void routerOspfPassiveInterfaceCallBack(const CWords& typed, CLine& line)
{
    Ospf::COspfProcess* ospf = RoutingCli::currentOspfProcess(line);
    if (!ospf)
        return;
    // The first function receives the setting for "default", the second the one for a single port.
    // For OSPF both are stored on the process, so two processes can differ on the same port.
    RoutingCli::applyPassiveInterface(
        typed, line, [ospf](bool passive) { ospf->setPassiveInterfaceDefault(passive); },
        [ospf](Port::CRouterPort* port, bool passive) { ospf->setPassiveInterface(port, passive); });
}

} // namespace CommandSet
