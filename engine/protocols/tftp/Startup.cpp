/*
 * Makes the TFTP client and server available to the engine by class name. One startup hook in the
 * process-classes stage registers both factories, and each builds its process from the device and
 * ignores the port.
 */
#include "engine/protocols/tftp/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/tftp/TftpServices.h"

namespace Tftp {

void registerProcessClasses()
{
    Device::registerProcessClass(CTftpClient::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CTftpClient(device); });
    Device::registerProcessClass(CTftpServer::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CTftpServer(device); });
}

void addTftpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "TFTP client and server", &registerProcessClasses);
}

} // namespace Tftp
