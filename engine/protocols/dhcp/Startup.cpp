/*
 * Makes the DHCP server and client processes available by class name, through a start-up hook that
 * runs the registration.
 */
#include "engine/protocols/dhcp/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/dhcp/DhcpClient.h"
#include "engine/protocols/dhcp/DhcpServer.h"

namespace Dhcp {

void registerProcessClasses()
{
    // Both classes are built from the device alone, so the port passed to the lambda is ignored.
    Device::registerProcessClass(CDhcpServerProcess::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CDhcpServerProcess(device); });
    Device::registerProcessClass(CDhcpClientProcess::kClassName,
        [](Device::CDevice* device, Port::CPort*) -> CProcess* { return new CDhcpClientProcess(device); });
}

void addDhcpStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::ePduClasses, "DHCP server and client", &registerProcessClasses);
}

} // namespace Dhcp
