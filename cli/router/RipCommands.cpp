/*
 * Builds the command tree of the RIP configuration mode and applies its commands to the router's
 * RIP process. addRouterRipCommands adds the positive commands and a "no" node, partly by hanging
 * the same nodes under both. Apart from "exit", the callbacks get the process from ripProcessOf,
 * return on null, and let isNoForm choose between the typed value and the default. Timers are
 * typed in seconds and stored in milliseconds.
 */
#include "cli/router/RoutingCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/core/Conversions.h"
#include "engine/core/IpAddress.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/rip/RipProcess.h"

#include <cstdint>

namespace CommandSet {
namespace {

using RoutingCli::isNoForm;

// The distance that "no distance" puts back.
constexpr int kRipDefaultDistance = 120;
// In milliseconds. Intervals are typed in whole seconds, so 0 and 1 fall below it and 2 is the
// smallest accepted.
constexpr std::uint64_t kShortestRipInterval = 2000;

// Returns null in two cases: without a RIP process the line's mode is left alone, while a stopped
// process also sends the line back to global mode. Callers need only the null test.
Rip::CRipProcess* ripProcessOf(CLine& line)
{
    Device::CRouter* router = RoutingCli::routerOf(line);
    auto* rip = router ? dynamic_cast<Rip::CRipProcess*>(router->getRipProcess()) : nullptr;
    // Another line stopped RIP ("no router rip"): as for the other routing processes, there is nothing left
    // to configure here, and nothing is set on the stopped process, which no configuration would show.
    if (rip && !rip->isRunning()) {
        line.setMode("global", false);
        return nullptr;
    }
    return rip;
}

// Called once for the mode and once for "no", since applyPassiveInterface handles both forms from
// the typed words.
void addRipPassiveInterface(CCommand* parent)
{
    CCommand* passive = parent->addCommand("passive-interface", "Suppress routing updates on an interface");
    RoutingCli::addInterfaceNames(
        passive, RoutingCli::globalInterfaceHelp(), &routerRipPassiveInterfaceCallBack);
    passive->addCommand("default", "Suppress routing updates on all interfaces")
        ->setEnterHandler(&routerRipPassiveInterfaceCallBack);
}

} // namespace

void addRouterRipCommands(CCommandMode* mode)
{
    CCommand* autoSummary = mode->addCommand("auto-summary", "Enter Address Family command mode");
    autoSummary->setEnterHandler(&routerRipAutoSummaryCallBack);
    CCommand* defaultInformation
        = mode->addCommand("default-information", "Control distribution of default information");
    defaultInformation->addCommand("originate", "Distribute a default route")
        ->setEnterHandler(&routerRipDefaultInformationOriginateCallBack);
    CCommand* distance = mode->addCommand("distance", "Define an administrative distance");
    distance->addCommand("<1-255>", "Administrative distance")->setEnterHandler(&distanceCallBack);
    mode->addCommand("exit", "Exit from routing protocol configuration mode")
        ->setEnterHandler(&routerRipExitCallBack);
    CCommand* network = mode->addCommand("network", "Enable routing on an IP network");
    network->addCommand("A.B.C.D", "Network number")->setEnterHandler(&routerRipNetworkCallBack);
    CCommand* no = mode->addCommand("no", "Negate a command or set its defaults");
    addRipPassiveInterface(no);
    // The negative form ends at "basic": it restores defaults and so needs no intervals, unlike
    // the positive branch below. "no version" likewise ends without a number.
    no->addCommand("timers", "Adjust routing timers")
        ->addCommand("basic", "Basic routing protocol update timers")
        ->setEnterHandler(&timersBasicCallBack);
    no->addCommand("version", "Set routing protocol version")->setEnterHandler(&versionCallBack);
    addRipPassiveInterface(mode);
    mode->addCommand("timers", "Adjust routing timers")
        ->addCommand("basic", "Basic routing protocol update timers")
        ->addCommand("<0-4294967295>", "Interval between updates")
        ->addCommand("<1-4294967295>", "Invalid")
        ->addCommand("<0-4294967295>", "Holddown")
        ->addCommand("<1-4294967295>", "Flush")
        ->setEnterHandler(&timersBasicCallBack);
    mode->addCommand("version", "Set routing protocol version")
        ->addCommand("<1-2>", "version")
        ->setEnterHandler(&versionCallBack);
    // The negative forms of these take exactly the positive arguments.
    for (CCommand* shared : { autoSummary, defaultInformation, distance, network })
        no->addChild(shared);
}

void routerRipExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

void routerRipAutoSummaryCallBack(const CWords& words, CLine& line)
{
    if (Rip::CRipProcess* rip = ripProcessOf(line))
        rip->setAutoSummary(!isNoForm(words));
}

void routerRipDefaultInformationOriginateCallBack(const CWords& words, CLine& line)
{
    if (Rip::CRipProcess* rip = ripProcessOf(line))
        rip->setDefaultInformationOriginate(!isNoForm(words));
}

void distanceCallBack(const CWords& words, CLine& line)
{
    Rip::CRipProcess* rip = ripProcessOf(line);
    if (!rip || words.empty())
        return;
    // The typed number does not matter here: "no distance 90" sets 120.
    if (isNoForm(words)) {
        rip->setAdminDistance(kRipDefaultDistance);
        return;
    }
    rip->setAdminDistance(static_cast<int>(fromString<unsigned int>(words.back(), true)));
}

void routerRipNetworkCallBack(const CWords& words, CLine& line)
{
    Rip::CRipProcess* rip = ripProcessOf(line);
    if (!rip || words.empty())
        return;
    // The address is the last word with or without "no" in front.
    const CIpAddress address(words.back());
    if (isNoForm(words))
        rip->removeNetwork(address);
    else
        rip->addNetwork(address);
}

void routerRipPassiveInterfaceCallBack(const CWords& typed, CLine& line)
{
    Rip::CRipProcess* rip = ripProcessOf(line);
    if (!rip)
        return;
    // The default setting goes to the process, but the setting of a single interface is kept on
    // the port itself, unlike in OSPF, where the process holds both.
    RoutingCli::applyPassiveInterface(
        typed, line, [rip](bool passive) { rip->setPassiveInterfaceDefault(passive); },
        [](Port::CRouterPort* port, bool passive) { port->setRipPassive(passive); });
}

void timersBasicCallBack(const CWords& words, CLine& line)
{
    Rip::CRipProcess* rip = ripProcessOf(line);
    if (!rip)
        return;
    if (isNoForm(words)) {
        // The defaults are 30 seconds for update, 180 for invalid and hold-down, and 240 for
        // flush. Clearing the flag records that the timers no longer come from a command.
        rip->setTimers(30000, 180000, 180000, 240000);
        rip->setTimersBasicSet(false);
        return;
    }
    // timers, basic, update, invalid, hold-down, flush (seconds).
    if (words.size() < 6)
        return;
    std::uint64_t intervals[4];
    for (int i = 0; i < 4; ++i) {
        // The cast comes before the multiplication because 4294967295 seconds in milliseconds does
        // not fit in 32 bits. For "timers basic 5 15 15 30" the loop reads words 2 to 5 and yields
        // 5000, 15000, 15000 and 30000.
        intervals[i] = std::uint64_t(fromString<unsigned int>(words[2 + i], true)) * 1000;
        // The grammar admits 0 or 1 for these values, so the lower limit is enforced here. The
        // return happens before setTimers, so one short interval leaves all four old timers in
        // place.
        if (intervals[i] < kShortestRipInterval) {
            line.println(
                "% This version of Corvalumenix supports only intervals of value greater than 1 sec for "
                "optimal performance.");
            return;
        }
    }
    rip->setTimers(intervals[0], intervals[1], intervals[2], intervals[3]);
    rip->setTimersBasicSet(true);
}

void versionCallBack(const CWords& words, CLine& line)
{
    Rip::CRipProcess* rip = ripProcessOf(line);
    if (!rip || words.empty())
        return;
    // 0 lies outside the typed range 1 to 2 and so stands for no chosen version.
    rip->setVersion(
        isNoForm(words) ? 0 : static_cast<std::uint8_t>(fromString<unsigned int>(words.back(), true)));
}

} // namespace CommandSet
