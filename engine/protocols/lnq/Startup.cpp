#include "engine/protocols/lnq/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/lnq/LnqProcess.h"

namespace Lnq {

void registerProcessClasses()
{
    Device::registerProcessClass("Lnq::CLnqProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CLnqProcess(device); });
}

void addLnqStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "neighbour discovery", &registerProcessClasses);
}

} // namespace Lnq
