/*
 * Provides the test benches for router consoles. CBootedRouter builds a catalogue router and can
 * boot it to its prompt, while CPingBench sets up a router without a boot and can attach ICMP
 * above a CEchoPeer, which records requests and makes up replies. Each bench makes its own
 * simulation current and restores the former one at its end, so benches may be nested but must be
 * destroyed in reverse order.
 */
#include "tests/cli/router/RouterKit.h"

#include "cli/engine/CommandSet.h"
#include "engine/core/Param.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/protocols/ip/IcmpMessage.h"
#include "tests/support/WiredNetwork.h"

#include <gtest/gtest.h>

namespace RouterKit {

void registerOnce()
{
    Test::startWiredEngine();
}

CBootedRouter::CBootedRouter(const std::string& model, bool boot)
    : m_previousSimulation(Simulation::getSimulation())
{
    registerOnce();
    Simulation::setSimulation(&simulation);
    router.reset(dynamic_cast<Device::CRouter*>(Device::createDevice(Device::eRouter, model)));
    if (!router)
        throw std::runtime_error("no router model " + model);
    // Attached before the boot, so that the boot text reaches the screen.
    console().setDisplay(&screen);
    if (boot)
        powerOnAndBoot();
}

CBootedRouter::~CBootedRouter()
{
    console().setDisplay(nullptr);
    // The router is destroyed while its own simulation is still the current one.
    router.reset();
    Simulation::setSimulation(m_previousSimulation);
}

void CBootedRouter::powerOnAndBoot()
{
    router->setPower(true);
    time.runFor(15000);
    // A router without a saved configuration boots into the setup dialogue; the kit declines it.
    if (console().getPrompt() == "Continue with configuration dialog? [yes/no]: ")
        type("no\r");
}

CommandSet::CConsoleLine& CBootedRouter::console()
{
    return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
}

void CBootedRouter::enter(const std::string& mode)
{
    console().setMode(mode, true);
    // Output still waiting in the console is dropped first, then what is already on the screen.
    console().discardOutput();
    screen.take();
}

// The comma expression registers the engine during member initialisation, before the body looks up
// a command set.
CPingBench::CPingBench(bool withIcmp)
    : m_registered((registerOnce(), true))
    , m_previousSimulation(Simulation::getSimulation())
{
    Simulation::setSimulation(&simulation);
    router.setCurrentCommandSet(CommandSet::CCommandSet::getCommandSet(Device::eRouter, "5450_31.6"));
    router.setPower(true);
    if (withIcmp) {
        icmp.setDevice(&router);
        icmp.addLowerProcess(&peer);
        icmp.init();
        router.addProcess(&icmp);
    }
    console().setDisplay(&screen);
    console().setMode("enable", true);
    console().showPrompt();
    screen.take();
}

CPingBench::~CPingBench()
{
    console().setDisplay(nullptr);
    Simulation::setSimulation(m_previousSimulation);
}

CommandSet::CConsoleLine& CPingBench::console()
{
    return *dynamic_cast<CommandSet::CConsoleLine*>(router.getLineAt(0));
}

bool CEchoPeer::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    auto* echo = dynamic_cast<Icmp::CIcmpMessage*>(signal);
    auto* ip = dynamic_cast<Param::CIpParam*>(param);
    if (!echo || !ip)
        return false;
    // Only echo messages with IP parameters are recorded; others return false and leave the record
    // unchanged.
    destinations.push_back(ip->getDestination());
    lastIdentifier = echo->getIdentifier();
    lastSequence = echo->getSequenceNumber();
    return true;
}

void CEchoPeer::answer(Icmp::CIcmpProcess& icmp, const std::string& from, int type, int code)
{
    Icmp::CIcmpMessage message(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(code), 0);
    // The reply carries the numbers of the last recorded request, so a request has to be sent
    // first.
    message.setIdentifier(lastIdentifier);
    message.setSequenceNumber(lastSequence);
    Param::CIpParam param;
    param.setSource(CIpAddress(from));
    icmp.processReceive(&message, nullptr, &param, this, nullptr);
}

} // namespace RouterKit
