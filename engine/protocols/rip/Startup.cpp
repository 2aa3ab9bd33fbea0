/*
 * Hooks RIP into engine start-up by registering two factories, one for the process of a device and
 * one for the packet filter; no process or filter is built until a factory is called.
 */
#include "engine/protocols/rip/Startup.h"

#include "engine/catalogue/Names.h"
#include "engine/core/Engine.h"
#include "engine/core/EventFilter.h"
#include "engine/devices/Device.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/rip/RipFilter.h"
#include "engine/protocols/rip/RipProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

namespace Rip {

void registerProcessClasses()
{
    Device::registerProcessClass("Rip::CRipProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
        // The device must already have its routing process for RIP to receive a routing table;
        // otherwise table and routing process are both passed as null.
        auto* routing = device ? device->getProcess<Routing::CRoutingProcess>() : nullptr;
        return new CRipProcess(routing ? routing->getRoutingTable() : nullptr, routing, device);
    });
}

void registerEventFilter()
{
    Traffic::registerStandardFilter(Names::kFilterRip, [] { return std::make_unique<CRipPacketFilter>(); });
}

void addRipStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "RIP event filter", &registerEventFilter);
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "RIP processes", &registerProcessClasses);
}

} // namespace Rip
