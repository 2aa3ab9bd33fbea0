/*
 * Supplies the router configuration commands of one EIGRP process: networks, passive interfaces,
 * metric weights, variance and auto-summary. The line holds only the text naming its current
 * routing process, so the handlers that change settings start with currentEigrpProcess, which
 * turns that text into the process or sends the line back to global mode. They then read the typed
 * words, check them and call one setter. Plain and "no" forms share their handlers, and isNoForm
 * tells them apart.
 */
#include "cli/router/RoutingCommands.h"

#include "cli/engine/CommandSet.h"
#include "cli/engine/Line.h"
#include "engine/core/Conversions.h"
#include "engine/core/IpAddress.h"
#include "engine/core/IpNetwork.h"
#include "engine/devices/Router.h"
#include "engine/ports/RouterPort.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/eigrp/EigrpProcess.h"

#include <cstdint>
#include <string>

namespace CommandSet {
namespace {

using RoutingCli::isNoForm;

// The command nodes offer 0 to 256, so this limit is what turns 256 away.
constexpr unsigned int kLargestKValue = 255;

} // namespace

namespace RoutingCli {

// Finds the process anew for each command from the number in the line's text. A null result has
// already moved the line to global mode, so callers just return.
Eigrp::CEigrpProcess* currentEigrpProcess(CLine& line)
{
    Device::CRouter* router = routerOf(line);
    auto* main = router ? dynamic_cast<Eigrp::CEigrpMainProcess*>(router->getEigrpMainProcess()) : nullptr;
    unsigned int number = 0;
    Eigrp::CEigrpProcess* process = nullptr;
    // Text that does not name an EIGRP process is treated like a process that has gone: both leave
    // the pointer null.
    if (main && processNumberOf(line.currentRoutingProcess(), "eigrp", number))
        process = main->findProcess(number);
    // The process went (another line removed it): there is nothing left to configure here.
    if (!process)
        line.setMode("global", false);
    return process;
}

} // namespace RoutingCli

void addRouterEigrpCommands(CCommandMode* mode)
{
    mode->addCommand("auto-summary", "Enable automatic network number summarization")
        ->setEnterHandler(&routerEigrpAutoSummaryCallBack);
    mode->addCommand("exit", "Exit from routing protocol configuration mode")
        ->setEnterHandler(&routerEigrpExitCallBack);
    // Only the last node has a handler, so the type of service and all five weights must be typed.
    mode->addCommand("metric", "Modify IGRP routing metrics and parameters")
        ->addCommand("weights", "Modify IGRP coefficients")
        ->addCommand("<0-8>", "Type Of Service (Only TOS 0 supported)")
        ->addCommand("<0-256>", "K1 ")
        ->addCommand("<0-256>", "K2 ")
        ->addCommand("<0-256>", "K3 ")
        ->addCommand("<0-256>", "K4 ")
        ->addCommand("<0-256>", "K5 ")
        ->setEnterHandler(&metricWeightsCallBack);
    CCommand* network = mode->addCommand("network", "Enable routing on an IP network");
    CCommand* address = network->addCommand("A.B.C.D", "Network number");
    address->setEnterHandler(&routerEigrpNetworkCallBack);
    address->addCommand("A.B.C.D", "EIGRP wild card bits")->setEnterHandler(&routerEigrpNetworkCallBack);
    CCommand* no = mode->addCommand("no", "Negate a command or set its defaults");
    no->addCommand("auto-summary", "Enable automatic network number summarization")
        ->setEnterHandler(&routerEigrpAutoSummaryCallBack);
    // The "no" form stops at "weights", because it restores fixed values and needs none typed.
    no->addCommand("metric", "Modify IGRP routing metrics and parameters")
        ->addCommand("weights", "Modify IGRP coefficients")
        ->setEnterHandler(&metricWeightsCallBack);
    // The node from above is reused, so "no network" takes the same one or two addresses.
    no->addChild(network);
    RoutingCli::addPassiveInterface(no, &routerEigrpPassiveInterfaceCallBack);
    no->addCommand("variance", "Control load balancing variance")->setEnterHandler(&varianceCallBack);
    RoutingCli::addPassiveInterface(mode, &routerEigrpPassiveInterfaceCallBack);
    mode->addCommand("variance", "Control load balancing variance")
        ->addCommand("<1-128>", "Metric variance Multiplier")
        ->setEnterHandler(&varianceCallBack);
}

void routerEigrpExitCallBack(const CWords&, CLine& line)
{
    line.setMode("global", false);
}

// "no auto-summary" passes false, the plain form true.
void routerEigrpAutoSummaryCallBack(const CWords& words, CLine& line)
{
    if (Eigrp::CEigrpProcess* eigrp = RoutingCli::currentEigrpProcess(line))
        eigrp->setAutoSummary(!isNoForm(words));
}

void metricWeightsCallBack(const CWords& words, CLine& line)
{
    Eigrp::CEigrpProcess* eigrp = RoutingCli::currentEigrpProcess(line);
    if (!eigrp)
        return;
    if (isNoForm(words)) {
        // The EIGRP defaults: K1 and K3 are 1, the rest 0, which leaves bandwidth and delay in the
        // metric.
        eigrp->setMetricWeights(1, 0, 1, 0, 0);
        return;
    }
    // metric, weights, type of service, K1 to K5.
    if (words.size() < 8)
        return;
    // Gathered here first and set together below, so that a bad fifth value does not leave the
    // first four changed.
    std::uint8_t k[5];
    for (int i = 0; i < 5; ++i) {
        // Counts back from the end: with 8 words, i = 0 reads words[3], which is K1, and i = 4
        // reads words[7], K5. The type of service in words[2] is not used.
        const unsigned int value = fromString<unsigned int>(words[words.size() - 5 + i], true);
        // The weights are 8-bit: 256 would be stored as 0.
        if (value > kLargestKValue) {
            line.println("%Invalid metric weights: each K value is a number from 0 to 255");
            return;
        }
        k[i] = static_cast<std::uint8_t>(value);
    }
    eigrp->setMetricWeights(k[0], k[1], k[2], k[3], k[4]);
}

void routerEigrpNetworkCallBack(const CWords& typed, CLine& line)
{
    Eigrp::CEigrpProcess* eigrp = RoutingCli::currentEigrpProcess(line);
    if (!eigrp)
        return;
    const bool no = isNoForm(typed);
    // [no], network, the address, [the wildcard or mask].
    const std::size_t first = no ? 2 : 1;
    if (typed.size() <= first)
        return;
    const CIpAddress address(typed[first]);
    // One address alone stands for its classful network (0.0.0.0 for every address).
    CIpAddress wildcard = ~address.getClassfulMask();
    // The second address is looked at only when there is one; otherwise the classful wildcard
    // stands. wildcardOf writes its result into the variable and returns false for a pattern that
    // is not contiguous, which ends the command with nothing changed.
    if (typed.size() > first + 1 && !RoutingCli::wildcardOf(CIpAddress(typed[first + 1]), wildcard)) {
        line.println("EIGRP: Invalid address/mask combination (discontiguous mask)");
        return;
    }
    // Built the same way for both forms, so repeating the words after "no" describes the statement
    // that was added.
    const CIpNetwork statement(address, wildcard);
    if (no)
        eigrp->removeNetwork(statement);
    else
        eigrp->addNetwork(statement);
}

void routerEigrpPassiveInterfaceCallBack(const CWords& typed, CLine& line)
{
    Eigrp::CEigrpProcess* eigrp = RoutingCli::currentEigrpProcess(line);
    if (!eigrp)
        return;
    // applyPassiveInterface reads the words and picks a callback: the first sets the default for
    // all interfaces, the second a single port. Both capture the bare process pointer and must not
    // be kept beyond this call.
    RoutingCli::applyPassiveInterface(
        typed, line, [eigrp](bool passive) { eigrp->setPassiveDefault(passive); },
        [eigrp](Port::CRouterPort* port, bool passive) { eigrp->setPassiveInterface(port, passive); });
}

void varianceCallBack(const CWords& words, CLine& line)
{
    Eigrp::CEigrpProcess* eigrp = RoutingCli::currentEigrpProcess(line);
    if (!eigrp || words.empty())
        return;
    // With "no" the last word is "variance" itself, so it must not be read as a number. The value
    // 1 means that only routes of equal cost share the load.
    eigrp->setVariance(isNoForm(words) ? 1 : static_cast<int>(fromString<unsigned int>(words.back(), true)));
}

} // namespace CommandSet
