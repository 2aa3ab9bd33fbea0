#pragma once

namespace Simulation {
class CEngineStartup;
}

namespace Rip {

// Registers "Rip::CRipProcess" with the device process factory: each router builds its RIP process above
// UDP and registers it with its routing process.
void registerProcessClasses();
// Registers the RIP packet filter, the sixth of every network document's event filters.
void registerEventFilter();
// Adds registerEventFilter to the PDU stage and registerProcessClasses to the process-classes stage of the engine start-up.
void addRipStartupHooks(Simulation::CEngineStartup& startup);

} // namespace Rip
