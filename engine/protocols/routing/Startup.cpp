/*
 * Ties the routing code into the engine start-up: addRoutingStartupHooks only queues a callback,
 * and once its stage runs, registerProcessClasses gives the factory a creator per class name.
 */
#include "engine/protocols/routing/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/routing/PortDispatcher.h"
#include "engine/protocols/routing/RouterPortStacks.h"
#include "engine/protocols/routing/RoutingProcess.h"

namespace Routing {

void registerProcessClasses()
{
    // The creator ignores the port argument, since a process is built for the device as a whole.
    Device::registerProcessClass("Routing::CRoutingProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CRoutingProcess(device); });
    Device::registerProcessClass("Routing::CPortDispatcher",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CPortDispatcher(device); });
    Device::setRouterPortStacks(&ethernetPortStacks());
}

void addRoutingStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "routing processes", &registerProcessClasses);
}

} // namespace Routing
