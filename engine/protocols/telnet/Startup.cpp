/*
 * Offers the telnet server to the engine by class name: a startup hook in the process-classes
 * stage registers a factory, which builds the server from the device alone and ignores the port.
 */
#include "engine/protocols/telnet/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/ProcessFactory.h"
#include "engine/protocols/telnet/TelnetServer.h"

namespace Telnet {

void registerProcessClasses()
{
    Device::registerProcessClass(CTelnetServerProcess::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CTelnetServerProcess(device); });
}

void addTelnetStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "telnet server", &registerProcessClasses);
}

} // namespace Telnet
