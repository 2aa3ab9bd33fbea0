#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Switching {

// The switching engine's start-up registrations: switch ports make the engine's port security.
void addSwitchingStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Switching
