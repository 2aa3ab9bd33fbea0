/*
 * Lets the device layer create three process classes from their names, once the startup hook added
 * here has run for the process-class stage; addCloudStartupHooks passes the function's address on
 * rather than calling it.
 */
#include "engine/protocols/repeating/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/repeating/CloudSwitcher.h"

namespace Repeating {

void registerProcessClasses()
{
    // The lambda drops the port argument and returns a bare new, which the caller receives.
    Device::registerProcessClass("Repeating::CCloudSwitcher",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CCloudSwitcher(device); });
    Device::registerProcessClass("Repeating::CDslSignaling",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CDslSignaling(device); });
    Device::registerProcessClass("Repeating::CCableSignaling",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CCableSignaling(device); });
}

void addCloudStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "cloud processes", &registerProcessClasses);
}

} // namespace Repeating
