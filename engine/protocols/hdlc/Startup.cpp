#include "engine/protocols/hdlc/Startup.h"

#include "engine/core/Engine.h"
#include "engine/devices/RouterStacks.h"
#include "engine/protocols/hdlc/SerialStacks.h"

namespace Hdlc {

void registerProcessClasses()
{
    CSerialPortStacks& stacks = serialPortStacks();
    Device::CRouterPortStacks* installed = Device::routerPortStacks();
    if (installed != &stacks)
        stacks.setNext(installed);
    Device::setRouterPortStacks(&stacks);
}

void addHdlcStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eProcessClasses, "HDLC and serial stacks", &registerProcessClasses);
}

} // namespace Hdlc
