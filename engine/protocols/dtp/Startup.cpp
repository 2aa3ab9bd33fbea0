/*
 * Ties the DTP process class into engine startup: the hook runs registerProcessClasses in the
 * process-class stage, where a factory lambda is registered that ignores its port argument.
 */
#include "engine/protocols/dtp/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/dtp/DtpProcess.h"

namespace Dtp {

void registerProcessClasses()
{
    Device::registerProcessClass("Dtp::CDtpProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CDtpProcess(device); });
}

void addDtpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "trunk negotiation", &registerProcessClasses);
}

} // namespace Dtp
