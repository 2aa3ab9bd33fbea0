#include "engine/protocols/ethernet/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/ethernet/CsmaCdProcess.h"
#include "engine/protocols/ethernet/EthernetEncapProcess.h"

namespace Ethernet {

void registerProcessClasses()
{
    Device::registerProcessClass("Ethernet::CCsmaCdProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CCsmaCdProcess(device); });
    Device::registerProcessClass("Ethernet::CEthernetEncapProcess",
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CEthernetEncapProcess(device); });
}

void addEthernetStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "Ethernet processes", &registerProcessClasses);
}

} // namespace Ethernet
