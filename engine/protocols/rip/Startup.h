#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Rip {

// Registers "Rip::CRipProcess" with the device process factory: each router builds its RIP process above
// UDP and registers it with its routing process.
void registerProcessClasses();
// Adds registerProcessClasses to the process-classes stage of the engine start-up.
void addRipStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Rip
