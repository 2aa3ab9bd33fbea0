#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Eigrp {

// Registers "Eigrp::CEigrpMainProcess" with the device kinds' process factory.
void registerProcessClasses();
// Adds registerProcessClasses to the process-classes stage of the engine start-up.
void addEigrpStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Eigrp
