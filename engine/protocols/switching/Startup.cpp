#include "engine/protocols/switching/Startup.h"

#include "engine/core/Engine.h"
#include "engine/protocols/switching/PortSecurity.h"

namespace Switching {

void addSwitchingStartupHooks(Simulation::CEngineStartup& startup)
{
    startup.addStartupHook(Simulation::EStartupStage::eModules, "port security", &registerPortSecurity);
}

} // namespace Switching
