/*
 * Hooks the LMI process into engine startup, so that it can be built by its class name.
 */
#include "engine/protocols/framerelay/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/framerelay/LmiSignaling.h"

namespace FrameRelay {

void registerProcessClasses()
{
    // The factory receives the device first, whereas the constructor takes the port first.
    Device::registerProcessClass("FrameRelay::CLmiSignaling",
        [](Device::CDevice* device, Port::CPort* port) -> CProcess* { return new CLmiSignaling(port, device); });
}

void addFrameRelayStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(
        Simulation::EStartupStage::eProcessClasses, "Frame Relay processes", &registerProcessClasses);
}

} // namespace FrameRelay
