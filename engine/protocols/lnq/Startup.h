#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Lnq {

// Registers "Lnq::CLnqProcess" with the device process factory.
void registerProcessClasses();
// Adds registerProcessClasses to the process-classes stage of the engine start-up.
void addLnqStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Lnq
