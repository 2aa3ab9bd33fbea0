#include "engine/protocols/switching/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/switching/PortSecurity.h"
#include "engine/protocols/switching/Repeater.h"

namespace Switching {

void registerProcessClasses()
{
    Device::registerProcessClass("Repeating::CRepeaterProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new Repeating::CRepeaterProcess(device); });
    Device::registerProcessClass("Repeating::CLoopBreaker",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new Repeating::CLoopBreaker(device); });
    Device::registerProcessClass("Repeating::CForwardingProcess", [](Device::CDevice* device, Port::CPort*) -> CProcess* {
        return new Repeating::CForwardingProcess(device);
    });
}

void addSwitchingStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "switching processes", &registerProcessClasses);
    startup.addStartupHook(Simulation::EStartupStage::eModules, "port security", &registerPortSecurity);
}

} // namespace Switching
