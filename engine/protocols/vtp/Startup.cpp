#include "engine/protocols/vtp/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/vtp/VtpProcess.h"

namespace Vtp {

void registerProcessClasses()
{
    // The device's VLAN manager is found through the device when first needed.
    Device::registerProcessClass("Vtp::CVtpProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CVtpProcess(device, nullptr); });
}

void addVtpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "VLAN trunking", &registerProcessClasses);
}

} // namespace Vtp
