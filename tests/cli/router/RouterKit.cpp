#include "tests/cli/router/RouterKit.h"

#include "cli/engine/Startup.h"
#include "cli/router/Startup.h"
#include "engine/core/Engine.h"
#include "engine/core/Param.h"
#include "engine/devices/catalogue/DeviceDescriptor.h"
#include "engine/devices/catalogue/Startup.h"
#include "engine/protocols/dhcp/Startup.h"
#include "engine/protocols/ip/IcmpMessage.h"

#include <gtest/gtest.h>

namespace RouterKit {

namespace {

Simulation::CEngineStartup& startup()
{
    static Simulation::CEngineStartup hooks;
    return hooks;
}

// The registered sets go at the end of the program, as the engine's shut-down deletes them.
class CShutdown : public ::testing::Environment
{
public:
    void TearDown() override { startup().runShutdown(); }
};

[[maybe_unused]] ::testing::Environment* const g_shutdown = ::testing::AddGlobalTestEnvironment(new CShutdown);

} // namespace

void registerOnce()
{
    static const bool done = [] {
        Dhcp::addDhcpStartupHooks(startup());
        Device::addCatalogueStartupHooks(startup());
        CommandSet::addCommandLineStartupHooks(startup());
        CommandSet::addRouterCommandSetStartupHooks(startup());
        startup().runStartup(1);
        return true;
    }();
    (void)done;
}

CBootedRouter::CBootedRouter(const std::string& model, bool boot)
    : m_previousSimulation(Simulation::getSimulation())
{
    registerOnce();
    Simulation::setSimulation(&simulation);
    router.reset(dynamic_cast<Device::CRouter*>(Device::createDevice(Device::eRouter, model)));
    if (!router)
        throw std::runtime_error("no router model " + model);
    console().setDisplay(&screen);
    if (boot)
        powerOnAndBoot();
}

CBootedRouter::~CBootedRouter()
{
    console().setDisplay(nullptr);
    router.reset();
    Simulation::setSimulation(m_previousSimulation);
}

void CBootedRouter::powerOnAndBoot()
{
    router->setPower(true);
    time.runFor(15000);
}

void CBootedRouter::attachEchoPeer()
{
    icmp = std::make_unique<Icmp::CIcmpProcess>(router.get());
    icmp->addLowerProcess(&peer);
    icmp->init();
    router->addProcess(icmp.get());
}

CommandSet::CConsoleLine& CBootedRouter::console()
{
    return *dynamic_cast<CommandSet::CConsoleLine*>(router->getConsoleLine());
}

void CBootedRouter::enter(const std::string& mode)
{
    console().setMode(mode, true);
    console().discardOutput();
    screen.take();
}

bool CEchoPeer::processSend(
    Traffic::CSignal* signal, Port::CPort*, Param::CParam* param, CProcess*, Traffic::CFrameInstance*)
{
    auto* echo = dynamic_cast<Icmp::CIcmpMessage*>(signal);
    auto* ip = dynamic_cast<Param::CIpParam*>(param);
    if (!echo || !ip)
        return false;
    destinations.push_back(ip->getDestination());
    lastIdentifier = echo->getIdentifier();
    lastSequence = echo->getSequenceNumber();
    return true;
}

void CEchoPeer::answer(Icmp::CIcmpProcess& icmp, const std::string& from, int type, int code)
{
    Icmp::CIcmpMessage message(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(code), 0);
    message.setIdentifier(lastIdentifier);
    message.setSequenceNumber(lastSequence);
    Param::CIpParam param;
    param.setSource(CIpAddress(from));
    icmp.processReceive(&message, nullptr, &param, this, nullptr);
}

} // namespace RouterKit
