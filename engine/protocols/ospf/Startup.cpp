/*
 * Lets the engine build an OSPF main process from its class name: the startup hook runs
 * registerProcessClasses at the process-class stage, and that registers the factory.
 */
#include "engine/protocols/ospf/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/Router.h"
#include "engine/protocols/ospf/OspfMainProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

namespace Ospf {

void registerProcessClasses()
{
    Device::registerProcessClass(
        "Ospf::COspfMainProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
            // A device that is not a router gives a null routing process, which the constructor
            // still receives.
            auto* router = dynamic_cast<Device::CRouter*>(device);
            auto* routing
                = router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
            return new COspfMainProcess(device, routing);
        });
}

void addOspfStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "OSPF processes", &registerProcessClasses);
}

} // namespace Ospf
