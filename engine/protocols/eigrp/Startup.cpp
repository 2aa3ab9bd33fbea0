/*
 * Makes the EIGRP main process available to the device factory by name, through a hook that the
 * engine start-up runs in its process-classes stage.
 */
#include "engine/protocols/eigrp/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/devices/Router.h"
#include "engine/protocols/eigrp/EigrpMainProcess.h"
#include "engine/protocols/routing/RoutingProcess.h"

namespace Eigrp {

void registerProcessClasses()
{
    Device::registerProcessClass("Eigrp::CEigrpMainProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
        auto* router = dynamic_cast<Device::CRouter*>(device);
        // A device that is not a router still gets a process, only with a null routing process.
        auto* routing = router ? dynamic_cast<Routing::CRoutingProcess*>(router->getRoutingProcess()) : nullptr;
        return new CEigrpMainProcess(device, routing);
    });
}

void addEigrpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "EIGRP processes", &registerProcessClasses);
}

} // namespace Eigrp
